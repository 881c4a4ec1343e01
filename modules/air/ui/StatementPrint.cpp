#include "modules/air/ui/StatementPrint.h"

#include "modules/air/ui/TemplatePrint.h"

#include "shared/data/ModuleSettings.h"
#include "shared/data/ObFunc.h"
#include "shared/forms/MessageForm.h"
#include "shared/report/ReportBinding.h"

#include "platform/files/FileNames.h"
#include "platform/text/Exception.h"

#include <QScopeGuard>

QString StatementTemplatePath(const QString& templateName)
{
    const QString own = GetTemplatesFolder() + templateName;
    if (FileExists(own))
        return own;
    const QString found = FindTemplatesFolder() + templateName;
    if (FileExists(found))
        return found;
    throw Exception(QStringLiteral("Файл - ") + own + QStringLiteral(" не найден"));
}

void PrintStatement(const QString& templateName, const std::vector<TStatementData>& dataSets,
                    const QStringList& variables, const QString& waitText)
{
    ShowMessageWindow(waitText);
    const auto release = qScopeGuard([] {
        ReportQueryCallback = nullptr;
        ReleaseReportForm(true);
        FreeMessageWindow();
    });
    try {
        if (!ReportLibraryHandle)
            LoadReportLibrary(ProgramPath);
        const QString path = StatementTemplatePath(templateName);
        if (NewReportForm() == 0)
            return;
        AddStandardReportVariables(&variables);
        ReportQueryCallback = TemplateQueryCallback;
        for (const TStatementData& data : dataSets)
            AddReportDataSet(data.data, data.id, false);
        LoadReportTemplateFile(path, -1);
        HideMessageWindow();
        OpenReportWindow(true, 2);
    } catch (...) {
        FreeMessageWindow();
        ShowErrorBox(ExceptionMessage(std::current_exception()));
    }
}

#include "modules/air/ui/ReportParts.h"

#include "modules/air/ui/TemplatePrint.h"

#include "shared/data/ModuleSettings.h"
#include "shared/forms/MessageForm.h"
#include "shared/report/ReportBinding.h"

#include "platform/text/Encoding.h"
#include "platform/text/Exception.h"

#include <QMessageBox>
#include <QScopeGuard>

void PrintReportParts(const std::vector<TReportPart>& parts, const QStringList& variables, TReportFailure failure)
{
    ShowMessageWindow(QStringLiteral("Подождите, идет обработка данных..."));
    const auto release = qScopeGuard([] {
        ReportQueryCallback = nullptr;
        ReleaseReportForm(true);
        FreeMessageWindow();
    });
    try {
        if (!ReportLibraryHandle)
            LoadReportLibrary(ProgramPath);
        if (parts.empty() || NewReportForm() == 0)
            return;
        AddStandardReportVariables(&variables);
        ReportQueryCallback = TemplateQueryCallback;
        for (std::size_t i = 0; i < parts.size(); ++i) {
            const QString fileName = GetTemplatesFolder() + parts[i].templateName;
            if (i > 0)
                ClearReportDataSets();
            if (parts[i].data)
                AddReportDataSet(parts[i].data, 1, false);
            if (i == 0)
                LoadReportTemplateFile(fileName, -1);
            else if (Repcore.AddFile)
                Repcore.AddFile(ToWin1251(fileName).constData(), TemplateQueryCallback);
        }
        HideMessageWindow();
        OpenReportWindow(true, 2);   // maximised
    } catch (...) {
        if (failure == TReportFailure::ShowError)
            QMessageBox::critical(nullptr, QStringLiteral("Ошибка"), ExceptionMessage(std::current_exception()));
    }
}

/*
 * Builds a report in one fixed frame and, on top of that, strings several templates into a single
 * report. PrintReportParts hands its loop over the parts to BuildReport as the build step, which
 * runs after the variables are set and before the window opens. ReportQueryCallback is shared
 * state: it is set for the build and the showing and cleared by the guard at the end.
 */
#include "modules/air/ui/ReportParts.h"

#include "modules/air/ui/TemplatePrint.h"

#include "shared/data/ModuleSettings.h"
#include "shared/forms/MessageForm.h"
#include "shared/report/ReportBinding.h"

#include "platform/text/Encoding.h"
#include "platform/text/Exception.h"

#include <QMessageBox>
#include <QScopeGuard>

void BuildReport(const QString& waitText, const QStringList& variables, const std::function<void()>& build,
                 TReportFailure failure)
{
    ShowMessageWindow(waitText);
    // Declared before the try, so it runs after the early return, a finished print and a handled
    // error alike.
    const auto release = qScopeGuard([] {
        ReportQueryCallback = nullptr;
        ReleaseReportForm(true);
        FreeMessageWindow();
    });
    try {
        if (!ReportLibraryHandle)
            LoadReportLibrary(ProgramPath);
        if (NewReportForm() == 0)
            return;
        AddStandardReportVariables(&variables);
        ReportQueryCallback = TemplateQueryCallback;
        build();
        HideMessageWindow();
        OpenReportWindow(true, 2);   // maximised
    } catch (...) {
        FreeMessageWindow();
        if (failure == TReportFailure::ShowError)
            QMessageBox::critical(nullptr, QStringLiteral("Ошибка"), ExceptionMessage(std::current_exception()));
    }
}

void PrintReportParts(const std::vector<TReportPart>& parts, const QStringList& variables, TReportFailure failure)
{
    if (parts.empty())
        return;
    BuildReport(QStringLiteral("Подождите, идет обработка данных..."), variables, [&parts] {
        for (std::size_t i = 0; i < parts.size(); ++i) {
            const QString fileName = GetTemplatesFolder() + parts[i].templateName;
            // From the second part on, the previous part's data set is dropped first, so that the
            // next one can take number 1 again.
            if (i > 0)
                ClearReportDataSets();
            if (parts[i].data)
                AddReportDataSet(parts[i].data, 1, false);
            if (i == 0)
                LoadReportTemplateFile(fileName, -1);
            else if (Repcore.AddFile)
                Repcore.AddFile(ToWin1251(fileName).constData(), TemplateQueryCallback);
        }
    }, failure);
}

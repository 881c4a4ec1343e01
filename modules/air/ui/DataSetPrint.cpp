#include "modules/air/ui/DataSetPrint.h"

#include "modules/air/ui/TemplatePrint.h"

#include "shared/data/ModuleSettings.h"
#include "shared/forms/MessageForm.h"
#include "shared/report/ReportBinding.h"

#include "platform/data/DataSet.h"
#include "platform/text/Exception.h"

#include <QMessageBox>
#include <QScopeGuard>

namespace {

constexpr int MaximizedWindow = 2;

}   // namespace

void PrintDataSetTemplate(TDataSet* data, const QString& templateName)
{
    ShowMessageWindow(QStringLiteral("Подождите, идет обработка данных..."));
    const auto release = qScopeGuard([data] {
        data->Close();
        ReleaseReportForm(true);
        FreeMessageWindow();
    });
    try {
        if (!ReportLibraryHandle)
            LoadReportLibrary(ProgramPath);
        if (NewReportForm() == 0)
            return;
        data->Open();
        AddReportDataSet(data, 1, false);
        AddStandardReportVariables(nullptr);
        LoadReportTemplateFile(GetTemplatesFolder() + templateName, -1);
        HideMessageWindow();
        OpenReportWindow(true, MaximizedWindow);
    } catch (...) {
        QMessageBox::critical(nullptr, QStringLiteral("Ошибка"), ExceptionMessage(std::current_exception()));
    }
}

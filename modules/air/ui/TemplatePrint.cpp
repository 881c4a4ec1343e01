#include "modules/air/ui/TemplatePrint.h"

#include "modules/air/core/DM.h"

#include "shared/data/ModuleSettings.h"
#include "shared/report/ReportBinding.h"

#include "platform/data/Params.h"
#include "platform/text/Encoding.h"
#include "platform/text/Exception.h"

#include <QMessageBox>
#include <QRegularExpression>
#include <QScopeGuard>

namespace {

constexpr int MaximizedWindow = 2;

// A template parameter's value from the module's context or, for other names, the report's variable.
void FillParameter(TParam& param)
{
    const QString name = param.Name.toUpper();
    if (name == QLatin1String("YEAR_")) {
        param.SetAsInteger(CurYear);
    } else if (name == QLatin1String("KODP")) {
        param.SetAsString(CurKODP);
    } else if (name == QLatin1String("REG")) {
        param.SetAsString(CurRegion);
    } else if (Repcore.GetVar) {
        const char* value = Repcore.GetVar(ToWin1251(param.Name).constData());
        if (value && *value)
            param.SetAsString(FromWin1251(value));
    }
}

}   // namespace

void AddStandardReportVariables(const QStringList* variables)
{
    AddReportVariables({QStringLiteral("_Предприятие=") + PredprName, QStringLiteral("_Год=%1").arg(CurYear),
                        QStringLiteral("KODP=") + CurKODP, QStringLiteral("YEAR_=%1").arg(CurYear),
                        QStringLiteral("REG=") + CurRegion});
    if (variables)
        AddReportVariables(*variables);
}

void TemplateQueryCallback(const char* queryText, std::int32_t dataSetId, std::int32_t kind)
{
    AddTemplateQuery(queryText, dataSetId, kind, DM ? DM->ExecQuery.Database() : nullptr,
                     DM ? DM->ExecQuery.Transaction() : nullptr, FillParameter);
}

void PrintTemplate(const QString& templateName, const QStringList* variables, const QString& variablesText)
{
    if (!ReportLibraryHandle)
        LoadReportLibrary(ProgramPath);
    if (templateName.isEmpty() || NewReportForm() == 0)
        return;
    try {
        const QString fileName = GetTemplatesFolder() + templateName;
        ReportQueryCallback = TemplateQueryCallback;
        auto unregister = qScopeGuard([] {
            ReportQueryCallback = nullptr;
            if (Repcore.AddSaveEvent)
                Repcore.AddSaveEvent(nullptr);
        });
        AddStandardReportVariables(variables);
        if (!variablesText.isEmpty()) {
            const QStringList lines =
                variablesText.split(QRegularExpression(QStringLiteral("\r\n|\n|\r")), Qt::SkipEmptyParts);
            AddStandardReportVariables(&lines);
        }
        LoadReportTemplateFile(fileName, -1);
        OpenReportWindow(true, MaximizedWindow);
        ReleaseReportForm(true);
    } catch (...) {
        ReleaseReportForm(true);
        const QString message = ExceptionMessage(std::current_exception());
        QMessageBox::information(nullptr, QStringLiteral("Сообщение"), message);
    }
}

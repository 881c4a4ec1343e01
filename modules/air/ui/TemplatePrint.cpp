#include "modules/air/ui/TemplatePrint.h"

#include "modules/air/core/DM.h"

#include "shared/data/ModuleSettings.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/report/ReportBinding.h"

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
    const QString text = queryText ? FromWin1251(queryText) : QString();
    std::unique_ptr<TkvIBDataSet> dataSet;
    if (!text.isEmpty() && DM) {
        dataSet = std::make_unique<TkvIBDataSet>(DM->ExecQuery.Database(), DM->ExecQuery.Transaction());
        dataSet->SelectSQL().SetText(text);
        try {
            dataSet->Prepare();
            TParams& params = dataSet->Params();
            for (int i = 0; i < params.Count(); ++i)
                FillParameter(params[i]);
        } catch (const std::exception&) {
            dataSet.reset();   // the report goes on without this data set
        }
    }
    AddTemplateDataSet(dataSet.release(), dataSetId, kind == 1);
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
        QString message;
        try {
            throw;
        } catch (const Exception& error) {
            message = error.Message;
        } catch (const std::exception& error) {
            message = QString::fromUtf8(error.what());
        } catch (...) {
        }
        QMessageBox::information(nullptr, QStringLiteral("Сообщение"), message);
    }
}

/*
 * Prints a report template by name and answers the queries held in it. PrintBookTemplate puts
 * answerTemplateQuery into the global ReportIntfQueryCallback for the length of one print; for
 * each query the callback builds a dataset, binds its parameters by name and adds it to the report
 * under the id it was given.
 */
#include "modules/methods/ui/BookPrint.h"

#include "modules/methods/core/MDM.h"

#include "shared/data/ModuleSettings.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/report/RepProcVestra.h"

#include "platform/data/Params.h"
#include "platform/text/Encoding.h"

#include <QScopeGuard>
#include <utility>

namespace methodbook {

namespace {

// A template query over the library's connection: YEAR_, KODP and REG from the working values,
// other parameters from the report's variables of their names.
void answerTemplateQuery(IReportWindow* report, const char* queryText, std::int32_t id, std::int32_t)
{
    auto* dataSet = new TkvIBDataSet(&DM->MainDB, &DM->MainTR);
    try {
        dataSet->SelectSQL().SetText(FromWin1251(queryText));
        dataSet->Prepare();
        // A parameter that matches no working value and whose report variable is missing or empty
        // is left as Prepare made it.
        for (int i = 0; i < dataSet->Params().Count(); ++i) {
            TParam& param = dataSet->Params()[i];
            const QString name = param.Name.toUpper();
            if (name == QLatin1String("YEAR_"))
                param.SetAsInteger(CurYear);
            else if (name == QLatin1String("KODP"))
                param.SetAsString(CurKODP);
            else if (name == QLatin1String("REG"))
                param.SetAsString(CurRegion);
            else if (const char* value = report->GetVar(ToWin1251(param.Name).constData()); value && *value)
                param.SetAsString(FromWin1251(value));
        }
    } catch (...) {
        // A query that cannot be prepared or bound is dropped with its dataset, so the exception
        // does not pass into the report code that made the call.
        delete dataSet;
        return;
    }
    AddCoverDataSetToReport(*report, dataSet, id, true);
}

}   // namespace

void PrintBookTemplate(const QString& templateName)
{
    const auto moduleCallback = std::exchange(ReportIntfQueryCallback, &answerTemplateQuery);
    // The guard puts the former callback back even when printing throws.
    auto restore = qScopeGuard([moduleCallback] { ReportIntfQueryCallback = moduleCallback; });
    PrintReportByName(templateName);
}

}   // namespace methodbook

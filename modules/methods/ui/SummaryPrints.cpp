/*
 * Keeps one process-wide table of print functions by method number and offers a ready-made print
 * that methods can register. That print opens two queries inside the report callback, the marked
 * calculations with their result rows and then the totals by pollutant, and runs one template on
 * each.
 */
#include "modules/methods/ui/SummaryPrints.h"

#include "modules/methods/core/BookData.h"
#include "modules/methods/core/CallParams.h"
#include "modules/methods/core/MDM.h"
#include "modules/methods/ui/MethodReport.h"

#include "shared/data/ModuleSettings.h"

#include <map>

namespace methodbook {

namespace {

// The map is built on the first call, so a registration made while other static objects are still
// being set up finds it ready.
std::map<int, TSummaryPrint>& prints()
{
    static std::map<int, TSummaryPrint> registered;
    return registered;
}

}   // namespace

void RegisterSummaryPrint(int method, TSummaryPrint print)
{
    // A second registration under the same number replaces the first.
    prints()[method] = std::move(print);
}

const TSummaryPrint* FindSummaryPrint(int method)
{
    const auto found = prints().find(method);
    return found == prints().end() ? nullptr : &found->second;
}

QString PollutantCodeSql(const QString& column)
{
    // In Firebird lpad also cuts longer text, so the width grows with the code: 150 becomes 0150,
    // while 12345 keeps its five digits.
    return QStringLiteral("cast(lpad(%1, maxvalue(4, char_length(%1)), '0') as varchar(10))").arg(column);
}

void PrintMarkedSummary(const TMarkedSummary& summary)
{
    TkvIBDataSet rows(&DM->MainDB, &DM->MainTR);
    TkvIBDataSet totals(&DM->MainDB, &DM->MainTR);
    // The condition a.id=b.id drops calculations without result rows, despite the left join.
    rows.SelectSQL().SetText(QStringLiteral("select a.kodp,a.id,a.niz,a.kod,a.num,a.name, b.kol,%3 KDZV,%1 "
                                            "from LISTMETODICS a left join %2 b ON a.id=b.id "
                                            "where a.id=b.id and a.kodp=:KODP and a.kod=:KOD and A.MARK=1 "
                                            "ORDER BY a.niz,a.num,a.name,b.kdzv")
                                 .arg(summary.ResultColumns, summary.ResultTable, PollutantCodeSql(QStringLiteral("b.KDZV"))));
    totals.SelectSQL().SetText(QStringLiteral("select %2 KDZV,NAMEZV,sum(MOS) MOS,sum(MOG) MOG  from %1 where  "
                                              "KODP=:KODP  AND MARK=1   group by KDZV,NAMEZV order by KDZV")
                                   .arg(summary.ResultTable, PollutantCodeSql(QStringLiteral("KDZV"))));
    PrintMethodReport([&](TMethodReport& report) {
        OpenWithParams(&rows, {{QStringLiteral("KODP"), CurKODP}, {QStringLiteral("KOD"), summary.Method}});
        report.AddDataSet(&rows, 1);
        report.Template(summary.RowsTemplate);
        // The rows set is taken out so that the totals can use number 1 in their own template.
        report.ClearDataSets();
        OpenWithParams(&totals, {{QStringLiteral("KODP"), CurKODP}});
        report.AddDataSet(&totals, 1);
        report.Template(summary.TotalsTemplate);
    });
}

}   // namespace methodbook

// The land acquired by the enterprises in the report year or a period: each plot (region,
// enterprise, cadastral number, kind of right) acquired then, with the records of its earliest
// recorded year, their previous holders and the granting document; over a period the areas by year.

#include "modules/landuse/core/LandReports.h"

#include "shared/data/kvIBDataSet.h"

#include <map>

namespace landuse {

namespace {

using TYearAreas = std::map<int, double>;   // ascending by year

class TAllotmentRows
{
public:
    TAllotmentRows(TLandReport& report, bool several) : report_(report), several_(several) {}

    QString Enterprise;
    TYearAreas Group, Grand;

    // AppendAllotmentYearTotals.
    void AppendYearTotals(TYearAreas& years, const QString& caption, bool addToGrand)
    {
        if (years.size() >= 2) {
            bool first = true;
            for (const auto& [year, area] : years) {
                QStringList& row = report_.NewRow();
                row[0] = first ? caption + QStringLiteral(" за %1").arg(year) : QString(9, QLatin1Char(' ')) + QString::number(year);
                row[1] = Fixed1(area);
                row[13] = name();
                first = false;
            }
        }
        if (addToGrand)
            for (const auto& [year, area] : years)
                Grand[year] += area;
    }

    // The record's rows: the plot row and, for a registered plot, one row per further predecessor.
    void AppendRecord(TDM& dm, const TkvIBDataSet& record, bool byContract)
    {
        QStringList& row = report_.NewRow();
        row[0] = Text(record, "KADNUM");
        row[1] = Text(record, "PLOSH");
        if (byContract) {
            row[3] = Text(record, "SOBINN");
            row[4] = Text(record, "SOBNAME");
            row[5] = CategoryName(Code(record, "KATDO"));
            row[6] = Text(record, "SVIDDO");
            row[9] = Text(record, "DADOG");
            row[10] = Text(record, "SROK");
        } else {
            row[9] = Text(record, "DATREG");
        }
        row[7] = RightKindName(Code(record, "VIDSOB"));
        row[8] = GrantDocumentText(record);
        row[11] = CategoryName(Code(record, "KATZEM"));
        row[12] = Text(record, "SVIDISP");
        row[13] = name();
        if (!byContract)
            AppendPredecessors(dm, report_, Id(record), name());
    }

private:
    QString name() const { return several_ ? Enterprise : QString(); }

    TLandReport& report_;
    bool several_;
};

}   // namespace

TLandReport AllotmentReport(TDM& dm, const TLandReportScope& scope, const std::optional<TAllotmentPeriod>& period)
{
    TLandReport report;
    report.Sizes = FieldSizes(15, 200, {{{2, 15}, 20}});
    report.Variables << (period ? QStringLiteral("Год=%1 - %2 гг").arg(period->From).arg(period->To)
                                : QStringLiteral("Год=%1 году").arg(scope.Year));
    const bool several = SeveralEnterprises(dm, scope.Kodp);
    QVariantMap params = ScopeParams(scope);
    params.insert(QStringLiteral("Y1"), period ? period->From : scope.Year);
    params.insert(QStringLiteral("Y2"), period ? period->To : scope.Year);
    const QString plotsOf = QStringLiteral("select distinct a.REG, a.KODP, a.KADNUM, a.VIDSOB, %1 KAK, ") + EnterpriseNameColumn() +
                            QStringLiteral(" from ZEMUCH a, B0002 b, KLREG c where ") + ScopeCondition(QStringLiteral("a")) +
                            QStringLiteral(" and ") + EnterpriseNameJoin(QStringLiteral("a")) +
                            QStringLiteral(" and a.VIDSOB %2 (2, 4, 5) and extract(year from a.%3) between :Y1 and :Y2");
    const auto plots = OpenReportRows(dm,
                                      plotsOf.arg(QStringLiteral("1"), QStringLiteral("not in"), QStringLiteral("DATREG")) +
                                          QStringLiteral(" union ") +
                                          plotsOf.arg(QStringLiteral("2"), QStringLiteral("in"), QStringLiteral("DADOG")) +
                                          QStringLiteral(" order by 1, 2, 3"),
                                      params);
    TAllotmentRows rows(report, several);
    for (plots->First(); !plots->Eof(); plots->Next()) {
        if (const QString name = Text(*plots, "NAMEF"); name != rows.Enterprise) {
            rows.AppendYearTotals(rows.Group, QStringLiteral("Итого"), true);
            rows.Group.clear();
            rows.Enterprise = name;
        }
        const QVariantMap plot = {{QStringLiteral("KODP"), Text(*plots, "KODP")},
                                  {QStringLiteral("REG"), Text(*plots, "REG")},
                                  {QStringLiteral("KADNUM"), Text(*plots, "KADNUM")},
                                  {QStringLiteral("VIDSOB"), Code(*plots, "VIDSOB")}};
        const QString same = QStringLiteral("KODP = :KODP and REG = :REG and KADNUM = :KADNUM and VIDSOB = :VIDSOB and ID1 is null");
        const auto records = OpenReportRows(dm,
                                            QStringLiteral("select * from ZEMUCH where ") + same +
                                                QStringLiteral(" and YEAR_ = (select min(YEAR_) from ZEMUCH where ") + same +
                                                QStringLiteral(") order by ID"),
                                            plot);
        for (records->First(); !records->Eof(); records->Next()) {
            rows.AppendRecord(dm, *records, Code(*plots, "KAK") == 2);
            if (period)
                rows.Group[Code(*records, "YEAR_")] += Number(*records, "PLOSH");
        }
    }
    rows.AppendYearTotals(rows.Group, QStringLiteral("Итого"), true);
    if (several)
        rows.AppendYearTotals(rows.Grand, QStringLiteral("Всего"), false);
    return report;
}

}   // namespace landuse

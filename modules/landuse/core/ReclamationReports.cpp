// The reclamation reports of the year: the disturbed plots with their reclamation year by year, the
// removal and use of the fertile soil layer per enterprise, and the improvement measures with their
// totals per plot, per enterprise and overall.

#include "modules/landuse/core/LandReports.h"

#include "shared/data/kvIBDataSet.h"

#include <algorithm>
#include <array>

namespace landuse {

namespace {


QString ActText(const TkvIBDataSet& plot)
{
    QString text;
    if (IsSet(plot, "NACT"))
        text += QStringLiteral("№ ") + Text(plot, "NACT") + QLatin1Char(' ');
    if (IsSet(plot, "DATACT"))
        text += QStringLiteral("от ") + Text(plot, "DATACT") + QLatin1Char(' ');
    if (IsSet(plot, "PRINYAL"))
        text += QStringLiteral("Подписан: ") + Text(plot, "PRINYAL");
    return text.trimmed();
}

// The nine topsoil values: stock at the start, area and volume stripped, used in all, for
// reclamation, for fertility, for other purposes, land improved, stock at the end.
using TTopsoil = std::array<double, 9>;

// Three levels of measure totals: plot, enterprise, overall; each a count and four sums.
struct TMeasureLevel
{
    int Count = 0;
    std::array<double, 4> Sums{};
};

}   // namespace

TLandReport ReclamationReport(TDM& dm, const TLandReportScope& scope)
{
    TLandReport report = YearReport(FieldSizes(18, 20, {{{2, 6, 7, 8, 9, 16, 17}, 500}}), scope.Year);
    const bool several = SeveralEnterprises(dm, scope.Kodp);
    const auto plots = OpenReportRows(dm,
                                      ScopeRowsSelect(QStringLiteral("ZEMUCHREC"), QStringLiteral("(a.DATACT is null or extract(year from a.DATACT) >= :YEAR_) and "
                                                                  "GNV(a.YEARNAR) <= :YEAR_ and GNV(a.YEARNAR) <> 0"),
                                                      QStringLiteral("a.ID")),
                                      ScopeYearParams(scope));
    for (plots->First(); !plots->Eof(); plots->Next()) {
        QStringList& row = report.NewRow();
        row[0] = Text(*plots, "NAME");
        row[1] = Text(*plots, "PRICHNAR");
        row[2] = Text(*plots, "YEARNAR");
        row[3] = F3(Number(*plots, "PLOSH"));
        row[4] = F3(Number(*plots, "PLOSHOT"));
        row[5] = Text(*plots, "NDOK") + (IsSet(*plots, "RAZR") ? QStringLiteral(". Разработчик: ") + Text(*plots, "RAZR") : QString());
        row[6] = Text(*plots, "SPOSOB");
        row[7] = Text(*plots, "OBORUD");
        row[8] = ReclamationPurposeName(Code(*plots, "CELI"));
        const auto years = OpenReclamationYears(dm, *plots, scope.Year);
        double reclaimed = 0, workedOut = Number(*plots, "PLOSHOT");
        bool first = true;
        for (years->First(); !years->Eof(); years->Next(), first = false) {
            QStringList& yearRow = first ? report.Rows.last() : report.NewRow();
            if (first)
                yearRow[15] = ActText(*plots);
            if (Number(*years, "PLOSHNAR") != 0)
                yearRow[3] = F3(Number(*years, "PLOSHNAR"));
            if (Number(*plots, "PLOSHOT") != 0)
                yearRow[4] = F3(Number(*years, "PLOSHOT"));
            yearRow[9] = Text(*years, "YEAR_");
            yearRow[10] = F3(reclaimed);
            yearRow[11] = F3(Number(*years, "PLOSH"));
            reclaimed += Number(*years, "PLOSH");
            workedOut += Number(*years, "PLOSHOT");
            yearRow[12] = F3(workedOut - reclaimed);
            yearRow[13] = Text(*years, "ZATRP");
            yearRow[14] = Text(*years, "ZATRF");
        }
        report.Rows.last()[16] = several ? Text(*plots, "NAMEF") : QString();
    }
    return report;
}

TLandReport TopsoilReport(TDM& dm, const TLandReportScope& scope)
{
    TLandReport report = YearReport(FieldSizes(10, 20, {{{10}, 500}}), scope.Year);
    const bool several = SeveralEnterprises(dm, scope.Kodp);
    QString enterprise;
    TTopsoil values{}, grand{};
    // AppendTopsoilRow.
    const auto appendRow = [&](TTopsoil& row, const QString& caption, bool addToGrand) {
        if (std::all_of(row.cbegin(), row.cend(), [](double value) { return value == 0; }))
            return;
        row[3] = row[4] + row[5] + row[6];
        row[8] = row[0] + row[2] - row[3];
        if (!caption.isEmpty()) {
            QStringList& head = report.NewRow();
            head[0] = caption;
            head[9] = enterprise;
        }
        QStringList& shown = report.NewRow();
        for (int i = 0; i < 9; ++i)
            shown[i] = F3(row[i]);
        shown[9] = several ? enterprise : QString();
        if (addToGrand)
            for (int i = 0; i < 9; ++i)
                grand[i] += row[i];
    };
    const auto plots = OpenReportRows(dm, ScopeRowsSelect(QStringLiteral("ZEMUCHREC"), QStringLiteral("a.YEARSKLAD is not null and a.YEARSKLAD <= :YEAR_"),
                                                      QStringLiteral("a.ID")),
                                      ScopeYearParams(scope));
    for (plots->First(); !plots->Eof(); plots->Next()) {
        if (const QString name = Text(*plots, "NAMEF"); name != enterprise) {
            appendRow(values, {}, true);
            values = {};
            enterprise = name;
        }
        const QVariantMap plot = {{QStringLiteral("ID"), Id(*plots)},
                                  {QStringLiteral("YEARSKLAD"), Code(*plots, "YEARSKLAD")},
                                  {QStringLiteral("YEAR_"), scope.Year}};
        values[0] += Number(*plots, "SKLAD");
        values[0] += TopsoilMovedBefore(dm, Id(*plots), Code(*plots, "YEARSKLAD"), scope.Year);
        const auto year = OpenReportRows(dm,
                                         QStringLiteral("select * from ZEMUCHRECT where ID1 = :ID and YEAR_ >= :YEARSKLAD and "
                                                        "YEAR_ = :YEAR_ order by ID"),
                                         plot);
        if (!year->Eof()) {
            const char* fields[] = {"SNATS", "SNATV", nullptr, "RECV", "PLODV", "DRV", "ULUCH"};
            for (int i = 0; i < 7; ++i)
                if (fields[i])
                    values[1 + i] += Number(*year, fields[i]);
        }
    }
    appendRow(values, {}, true);
    if (several)
        appendRow(grand, QStringLiteral("Всего"), false);
    return report;
}

TLandReport MeasuresReport(TDM& dm, const TLandReportScope& scope)
{
    TLandReport report = YearReport(FieldSizes(11, 20, {{{1, 9, 10, 11}, 100}, {{2}, 1000}}), scope.Year);
    const bool several = SeveralEnterprises(dm, scope.Kodp);
    QString enterprise, plotName;
    TMeasureLevel levels[3];
    // AppendMeasureTotals.
    const auto appendTotals = [&](int level, const QString& caption) {
        TMeasureLevel& totals = levels[level - 1];
        if (totals.Count == 0)
            return;
        if (totals.Count >= 2) {
            QStringList& row = report.NewRow();
            row[0] = caption;
            const int fields[] = {2, 3, 6, 7};
            for (int i = 0; i < 4; ++i)
                row[fields[i]] = F3(totals.Sums[i]);
            row[10] = several ? enterprise : QString();
        }
        if (level < 3) {
            levels[level].Count += totals.Count;
            for (int i = 0; i < 4; ++i)
                levels[level].Sums[i] += totals.Sums[i];
            totals = {};
        }
    };
    const QString enterpriseTotal = several ? QStringLiteral("Итого по объекту") : QStringLiteral("Всего");
    const auto measures = OpenReportRows(
        dm,
        QStringLiteral("select a.*, ") + EnterpriseNameColumn() +
            QStringLiteral(", d.NAME from ZEMUCHRECM a, B0002 b, KLREG c, ZEMUCHREC d where ") + ScopeCondition(QStringLiteral("d")) +
            QStringLiteral(" and a.ID1 = d.ID and a.YEAR_ = :YEAR_ and ") + EnterpriseNameJoin(QStringLiteral("d")) +
            QStringLiteral(" order by d.REG, d.KODP, d.ID, a.NMERI"),
        ScopeYearParams(scope));
    for (measures->First(); !measures->Eof(); measures->Next()) {
        const QString name = Text(*measures, "NAMEF"), plot = Text(*measures, "NAME");
        if (name != enterprise) {
            appendTotals(1, QStringLiteral("Итого по участку"));
            appendTotals(2, enterpriseTotal);
            enterprise = name;
            plotName = plot;
        } else if (plot != plotName) {
            appendTotals(1, QStringLiteral("Итого по участку"));
            plotName = plot;
        }
        const double sums[] = {Number(*measures, "PLOSHP") / 10000, Number(*measures, "PLOSHF") / 10000,
                               Number(*measures, "ZATRP") / 1000, Number(*measures, "ZATRF") / 1000};
        QStringList& row = report.NewRow();
        row[0] = plotName;
        row[1] = IsSet(*measures, "NMERI") ? Text(*measures, "NMERI") + QStringLiteral(") ") + Text(*measures, "MERI") : QString();
        row[2] = F3(sums[0]);
        row[3] = F3(sums[1]);
        row[4] = Text(*measures, "SROKP");
        row[5] = Text(*measures, "SROKF");
        row[6] = F3(sums[2]);
        row[7] = F3(sums[3]);
        row[8] = Text(*measures, "EFFP");
        row[9] = Text(*measures, "EFFF");
        row[10] = several ? name : QString();
        ++levels[0].Count;
        for (int i = 0; i < 4; ++i)
            levels[0].Sums[i] += sums[i];
    }
    appendTotals(1, QStringLiteral("Итого по участку"));
    appendTotals(2, enterpriseTotal);
    if (several)
        appendTotals(3, QStringLiteral("Всего"));
    return report;
}

}   // namespace landuse

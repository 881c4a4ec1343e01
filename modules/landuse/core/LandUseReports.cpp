// The current year's summary reports: land use with its subtotals, land use by purpose and the
// contaminated plots.

#include "modules/landuse/core/LandReports.h"

#include "shared/data/kvIBDataSet.h"

#include <utility>

namespace landuse {

namespace {

// One entry of a breakdown: the code, the name it prints and its count and area.
struct TSummaryEntry
{
    int Code = 0;
    QString Name;
    int Count = 0;
    double Area = 0;
};

void AddToEntries(QList<TSummaryEntry>& entries, int code, const QString& name, int count, double area)
{
    for (TSummaryEntry& entry : entries)
        if (entry.Code == code) {
            entry.Count += count;
            entry.Area += area;
            return;
        }
    entries << TSummaryEntry{code, name, count, area};
}

// The plots of an enterprise (or of all of them) summed up.
struct TSummaryTotals
{
    int Count = 0, ViolationCount = 0;
    double Area = 0, ViolationArea = 0;
    QList<TSummaryEntry> Rights, Categories, Uses;
};

class TLandUseTotals
{
public:
    TLandUseTotals(TLandReport& report, bool several) : report_(report), several_(several) {}

    TSummaryTotals Group, Grand;
    QString GroupName;

    void AddPlot(const TkvIBDataSet& plot)
    {
        const double area = Number(plot, "PLOSH");
        ++Group.Count;
        Group.Area += area;
        if (const int right = Code(plot, "VIDSOB"))
            AddToEntries(Group.Rights, right, RightKindName(right), 1, area);
        if (const int category = Code(plot, "KATZEM"))
            AddToEntries(Group.Categories, category, CategoryName(category), 1, area);
        if (const int use = Code(plot, "VIDISP")) {
            AddToEntries(Group.Uses, use, Text(plot, "SVIDISP"), 1, area);
            if (use != Code(plot, "RVIDISP")) {
                ++Group.ViolationCount;
                Group.ViolationArea += area;
            }
        }
    }

    // AppendSummaryTotals: the block of the totals, added to the grand totals when asked.
    void Append(TSummaryTotals& totals, const QString& caption, bool addToGrand)
    {
        if (totals.Count == 0)
            return;
        const QString name = several_ ? GroupName : QString();
        const auto row = [&](int field, const QString& text, int count, double area) {
            QStringList& added = report_.NewRow();
            added[field - 1] = text;
            added[4] = QString::number(count);
            added[5] = F1(area);
            added[7] = name;
            return &added;
        };
        QStringList* head = row(1, caption, 0, totals.Area);
        (*head)[4] = QStringLiteral("Количество %1").arg(totals.Count);
        const auto breakdown = [&](const QList<TSummaryEntry>& entries, int field, const QString& heading) {
            if (entries.size() < 2)
                return false;
            for (int i = 0; i < entries.size(); ++i) {
                QStringList* added = row(field, entries[i].Name, entries[i].Count, entries[i].Area);
                if (i == 0)
                    (*added)[0] = heading;
            }
            return true;
        };
        breakdown(totals.Rights, 2, QStringLiteral("в том числе по видам права"));
        breakdown(totals.Categories, 3, QStringLiteral("в том числе по категории земли"));
        if (breakdown(totals.Uses, 4, QStringLiteral("в том числе по видам использования")) && totals.ViolationCount > 0)
            row(4, QStringLiteral("с нарушением вида использования"), totals.ViolationCount, totals.ViolationArea);
        if (addToGrand && several_) {
            Grand.Count += totals.Count;
            Grand.Area += totals.Area;
            Grand.ViolationCount += totals.ViolationCount;
            Grand.ViolationArea += totals.ViolationArea;
            for (const auto& [from, to] : {std::pair{&totals.Rights, &Grand.Rights},
                                           std::pair{&totals.Categories, &Grand.Categories},
                                           std::pair{&totals.Uses, &Grand.Uses}})
                for (const TSummaryEntry& entry : *from)
                    AddToEntries(*to, entry.Code, entry.Name, entry.Count, entry.Area);
        }
        totals = {};
    }

private:
    TLandReport& report_;
    bool several_;
};


}   // namespace

TLandReport LandUseReport(TDM& dm, const TLandReportScope& scope)
{
    TLandReport report = YearReport(FieldSizes(8, 200, {{{6}, 20}}), scope.Year);
    const bool several = SeveralEnterprises(dm, scope.Kodp);
    TLandUseTotals totals(report, several);
    const auto plots = OpenReportRows(dm, ScopeRowsSelect(QStringLiteral("ZEMUCH"), QStringLiteral("a.YEAR_ = :YEAR_"), QStringLiteral("a.ID")),
                                      ScopeYearParams(scope));
    for (plots->First(); !plots->Eof(); plots->Next()) {
        const QString name = Text(*plots, "NAMEF");
        if (name != totals.GroupName) {
            totals.Append(totals.Group, QStringLiteral("Итого"), true);
            totals.GroupName = name;
        }
        const QString encumbrances = EncumbranceText(dm, Id(*plots));
        QStringList& row = report.NewRow();
        row[0] = Text(*plots, "KADNUM");
        row[1] = RightKindName(Code(*plots, "VIDSOB"));
        row[2] = CategoryName(Code(*plots, "KATZEM"));
        row[3] = Text(*plots, "SVIDISP");
        row[4] = Text(*plots, "RSVIDISP");
        row[5] = Text(*plots, "PLOSH");
        row[6] = encumbrances;
        row[7] = several ? name : QString();
        totals.AddPlot(*plots);
    }
    totals.Append(totals.Group, QStringLiteral("Итого"), true);
    if (several)
        totals.Append(totals.Grand, QStringLiteral("Всего"), false);
    return report;
}

TLandReport PurposeReport(TDM& dm, const TLandReportScope& scope, TPlanSheets sheets, const QString& title)
{
    TLandReport report;
    report.Sizes = {200, 20, 200};
    report.Variables << QStringLiteral("Год=%1").arg(scope.Year) << QStringLiteral("Zag=") + title;
    const bool several = SeveralEnterprises(dm, scope.Kodp);
    QVariantMap params = ScopeYearParams(scope);
    params.insert(QStringLiteral("TYP"), int(sheets));
    const auto uses = OpenReportRows(
        dm,
        QStringLiteral("select d.REG, d.KODP, a.VIDISP, a.SVIDISP, ") + EnterpriseNameColumn() +
            QStringLiteral(", sum(a.PLOSH) PLOSH from ZEMEXP a, B0002 b, KLREG c, ZEMKART d where a.ID1 = d.ID and ") +
            ScopeCondition(QStringLiteral("d")) + QStringLiteral(" and d.YEAR_ = :YEAR_ and ") + EnterpriseNameJoin(QStringLiteral("d")) +
            QStringLiteral(" and d.TYP = :TYP group by d.REG, d.KODP, a.VIDISP, a.SVIDISP, c.NAME, b.SNAZ "
                           "order by d.REG, d.KODP, a.VIDISP"),
        params);
    for (uses->First(); !uses->Eof(); uses->Next()) {
        QStringList& row = report.NewRow();
        row[0] = Text(*uses, "SVIDISP");
        row[1] = Text(*uses, "PLOSH");
        row[2] = several ? Text(*uses, "NAMEF") : QString();
    }
    return report;
}

TLandReport ContaminationReport(TDM& dm, const TLandReportScope& scope)
{
    TLandReport report = YearReport(FieldSizes(9, 200, {{{2}, 20}}), scope.Year);
    const bool several = SeveralEnterprises(dm, scope.Kodp);
    const auto plots = OpenReportRows(dm, ScopeRowsSelect(QStringLiteral("ZEMUCHZAG"), QStringLiteral("a.YEAR_ = :YEAR_"), QStringLiteral("a.ID")),
                                      ScopeYearParams(scope));
    for (plots->First(); !plots->Eof(); plots->Next()) {
        const TContaminationTexts texts = ContaminationPlotTexts(dm, *plots, scope.Year);
        QStringList& row = report.NewRow();
        row[0] = Text(*plots, "NAME");
        row[1] = F3(Number(*plots, "PLOSH") / 10000);
        for (int i = 0; i < 6; ++i)
            row[2 + i] = texts.Texts[i];
        row[8] = several ? Text(*plots, "NAMEF") : QString();
    }
    return report;
}

}   // namespace landuse

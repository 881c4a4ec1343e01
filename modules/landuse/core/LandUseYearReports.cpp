// The five-year summary reports: land use, land use by purpose and the contaminated plots, one
// column per year with data, the rows collected into blocks by plot or use.

#include "modules/landuse/core/LandReports.h"

#include "shared/data/kvIBDataSet.h"

#include "platform/text/NumberText.h"
#include "platform/text/TextRoutines.h"

#include <algorithm>
#include <functional>

namespace landuse {

namespace {

constexpr int MaxYears = 5;
const QString BlockStart = QStringLiteral("1");

// The years with data of the table not after the scope's year, the newest five, oldest first.
QList<int> ReportYears(TDM& dm, const QString& table, const TLandReportScope& scope, std::optional<TPlanSheets> sheets)
{
    QVariantMap params = ScopeParams(scope);
    params.insert(QStringLiteral("YEAR_"), scope.Year);
    QString sql = QStringLiteral("select distinct a.YEAR_ from ") + table + QStringLiteral(" a where ") +
                  ScopeCondition(QStringLiteral("a")) + QStringLiteral(" and a.YEAR_ <= :YEAR_");
    if (sheets) {
        sql += QStringLiteral(" and a.TYP = :TYP");
        params.insert(QStringLiteral("TYP"), int(*sheets));
    }
    const auto rows = OpenReportRows(dm, sql + QStringLiteral(" order by a.YEAR_ desc"), params);
    QList<int> years;
    for (rows->First(); !rows->Eof() && years.size() < MaxYears; rows->Next())
        years.prepend(Code(*rows, "YEAR_"));
    return years;
}

// What every five-year report keeps: its years, the several-enterprises flag, the enterprise being
// read and the key of the block being collected (none before the first row of an enterprise).
struct TYearFrame
{
    QList<int> Years;
    bool Several = false;
    QString Enterprise;
    std::optional<QString> Key;

    int Slot(int year) const { return Years.indexOf(year); }
    QString Name() const { return Several ? Enterprise : QString(); }
    // The year statement's period and the variables "Год" (Single alone for one year) and "Г1".."Гn".
    QVariantMap Params(const TLandReportScope& scope) const
    {
        QVariantMap params = ScopeParams(scope);
        params.insert(QStringLiteral("Y1"), Years.first());
        params.insert(QStringLiteral("YN"), Years.last());
        return params;
    }
    void AddYearVariables(TLandReport& report) const
    {
        for (int i = 0; i < Years.size(); ++i)
            report.Variables << QStringLiteral("Г%1=%2").arg(i + 1).arg(Years[i]);
    }
    QString Period() const { return QStringLiteral("%1 - %2").arg(Years.first()).arg(Years.last()); }

    // Reads the rows: a new enterprise flushes the block and calls EnterpriseEnds, a new key flushes
    // the block; then the row is stored.
    void Read(TkvIBDataSet& rows, const char* keyField, const std::function<void()>& flush,
              const std::function<void()>& enterpriseEnds, const std::function<void(const TkvIBDataSet&, int)>& store)
    {
        for (rows.First(); !rows.Eof(); rows.Next()) {
            const QString name = Text(rows, "NAMEF");
            const QString key = Text(rows, keyField);
            if (name != Enterprise) {
                flush();
                if (enterpriseEnds)
                    enterpriseEnds();
                Enterprise = name;
                Key.reset();
            }
            if (Key != key) {
                flush();
                Key = key;
            }
            store(rows, Slot(Code(rows, "YEAR_")));
        }
        flush();
        if (enterpriseEnds)
            enterpriseEnds();
    }
};

// A report row of the year columns: P1 the label, P2.. the years' texts, P7 the enterprise name.
QStringList& YearRow(TLandReport& report, const TYearFrame& frame, const QString& label, const QStringList& years = {})
{
    QStringList& row = report.NewRow();
    row[0] = label;
    for (int i = 0; i < years.size(); ++i)
        row[1 + i] = years[i];
    row[6] = frame.Name();
    return row;
}

// The land-use block of a plot's year.
struct TPlotYear
{
    bool Filled = false;
    QString Right, Category, Permitted, Actual;
    int RightKind = 0, Category_ = 0, PermittedUse = 0, Use = 0;
    double Area = 0;
};

struct TYearEntry
{
    int Code = 0;
    QString Name;
    QList<int> Counts;
    QList<double> Areas;
};

struct TYearTotals
{
    QList<int> Counts, Violations;
    QList<double> Areas, ViolationAreas;
    QList<TYearEntry> Rights, Categories, Uses;

    explicit TYearTotals(int years = 0)
        : Counts(years, 0), Violations(years, 0), Areas(years, 0), ViolationAreas(years, 0) {}
};

void AddToYearEntries(QList<TYearEntry>& entries, int code, const QString& name, int years, int slot, int count,
                      double area)
{
    auto found = std::find_if(entries.begin(), entries.end(), [code](const TYearEntry& entry) { return entry.Code == code; });
    if (found == entries.end()) {
        entries << TYearEntry{code, name, QList<int>(years, 0), QList<double>(years, 0)};
        found = entries.end() - 1;
    }
    found->Counts[slot] += count;
    found->Areas[slot] += area;
}

class TLandUseYears
{
public:
    TLandUseYears(TLandReport& report, TYearFrame& frame)
        : report_(report), frame_(frame), slots_(frame.Years.size()), group_(frame.Years.size()), grand_(frame.Years.size())
    {
    }

    void Store(const TkvIBDataSet& plot, int slot)
    {
        slots_[slot] = {true,
                        RightKindName(Code(plot, "VIDSOB")),
                        CategoryName(Code(plot, "KATZEM")),
                        Text(plot, "RSVIDISP"),
                        Text(plot, "SVIDISP"),
                        Code(plot, "VIDSOB"),
                        Code(plot, "KATZEM"),
                        Code(plot, "RVIDISP"),
                        Code(plot, "VIDISP"),
                        Number(plot, "PLOSH")};
    }

    // AppendPlotYearBlock: the six rows of the plot, added to the enterprise's totals.
    void AppendBlock()
    {
        if (!frame_.Key) {
            clearSlots();
            return;
        }
        const auto texts = [this](const std::function<QString(const TPlotYear&)>& text) {
            QStringList years;
            for (const TPlotYear& slot : slots_)
                years << (slot.Filled ? text(slot) : QString());
            return years;
        };
        QStringList& head = YearRow(report_, frame_, QStringLiteral("Кадастровый номер участка"));
        head[1] = *frame_.Key;
        head[7] = BlockStart;
        YearRow(report_, frame_, QStringLiteral("Вид права"), texts([](const TPlotYear& s) { return s.Right; }));
        YearRow(report_, frame_, QStringLiteral("Категория земли"), texts([](const TPlotYear& s) { return s.Category; }));
        YearRow(report_, frame_, QStringLiteral("Использование земли: разрешенное"),
                texts([](const TPlotYear& s) { return s.Permitted; }));
        YearRow(report_, frame_, QString(36, QLatin1Char(' ')) + QStringLiteral("фактическое"),
                texts([](const TPlotYear& s) { return s.Actual; }));
        YearRow(report_, frame_, QStringLiteral("Площадь, м2"), texts([](const TPlotYear& s) { return F1(s.Area); }));
        const int years = frame_.Years.size();
        for (int i = 0; i < years; ++i) {
            const TPlotYear& slot = slots_[i];
            if (!slot.Filled)
                continue;
            ++group_.Counts[i];
            group_.Areas[i] += slot.Area;
            if (slot.RightKind)
                AddToYearEntries(group_.Rights, slot.RightKind, slot.Right, years, i, 1, slot.Area);
            if (slot.Category_)
                AddToYearEntries(group_.Categories, slot.Category_, slot.Category, years, i, 1, slot.Area);
            if (slot.Use) {
                AddToYearEntries(group_.Uses, slot.Use, slot.Actual, years, i, 1, slot.Area);
                if (slot.Use != slot.PermittedUse) {
                    ++group_.Violations[i];
                    group_.ViolationAreas[i] += slot.Area;
                }
            }
        }
        clearSlots();
    }

    void AppendEnterpriseTotals() { appendTotals(group_, QStringLiteral("Итого"), true); }
    void AppendGrandTotals() { appendTotals(grand_, QStringLiteral("Всего"), false); }

private:
    void clearSlots() { slots_ = QList<TPlotYear>(frame_.Years.size()); }

    // AppendYearTotals.
    void appendTotals(TYearTotals& totals, const QString& caption, bool addToGrand)
    {
        const int years = frame_.Years.size();
        if (std::all_of(totals.Counts.cbegin(), totals.Counts.cend(), [](int count) { return count == 0; }))
            return;
        YearRow(report_, frame_, caption)[7] = BlockStart;
        QStringList counts, areas;
        for (int i = 0; i < years; ++i) {
            counts << QString::number(totals.Counts[i]);
            areas << F1(totals.Areas[i]);
        }
        YearRow(report_, frame_, QStringLiteral("Количество участков"), counts);
        YearRow(report_, frame_, QStringLiteral("Площадь"), areas);
        const auto countAndArea = [years](const QList<int>& counts, const QList<double>& areas) {
            QStringList texts;
            for (int i = 0; i < years; ++i)
                texts << QStringLiteral("(%1) ").arg(counts[i]) + F1(areas[i]);
            return texts;
        };
        const auto breakdown = [&](const QList<TYearEntry>& entries, const QString& heading) {
            if (entries.size() < 2)
                return false;
            YearRow(report_, frame_, heading)[7] = BlockStart;
            for (const TYearEntry& entry : entries)
                YearRow(report_, frame_, entry.Name, countAndArea(entry.Counts, entry.Areas));
            return true;
        };
        breakdown(totals.Rights, QStringLiteral("в том числе по видам права"));
        breakdown(totals.Categories, QStringLiteral("в том числе по категории земли"));
        if (breakdown(totals.Uses, QStringLiteral("в том числе по видам использования")) &&
            std::any_of(totals.Violations.cbegin(), totals.Violations.cend(), [](int count) { return count > 0; }))
            YearRow(report_, frame_, QStringLiteral("с нарушением вида использования"),
                    countAndArea(totals.Violations, totals.ViolationAreas));
        if (addToGrand && frame_.Several) {
            for (int i = 0; i < years; ++i) {
                grand_.Counts[i] += totals.Counts[i];
                grand_.Areas[i] += totals.Areas[i];
                grand_.Violations[i] += totals.Violations[i];
                grand_.ViolationAreas[i] += totals.ViolationAreas[i];
            }
            for (const auto& [from, to] : {std::pair{&totals.Rights, &grand_.Rights},
                                           std::pair{&totals.Categories, &grand_.Categories},
                                           std::pair{&totals.Uses, &grand_.Uses}})
                for (const TYearEntry& entry : *from)
                    for (int i = 0; i < years; ++i)
                        AddToYearEntries(*to, entry.Code, entry.Name, years, i, entry.Counts[i], entry.Areas[i]);
        }
        totals = TYearTotals(years);
    }

    TLandReport& report_;
    TYearFrame& frame_;
    QList<TPlotYear> slots_;
    TYearTotals group_, grand_;
};

// The frame of the table's years, or none (the template shown alone) without years.
std::optional<TYearFrame> OpenFrame(TDM& dm, TLandReport& report, const QString& table, const TLandReportScope& scope,
                                    std::optional<TPlanSheets> sheets = std::nullopt)
{
    TYearFrame frame;
    frame.Years = ReportYears(dm, table, scope, sheets);
    if (frame.Years.isEmpty()) {
        report.TemplateOnly = true;
        return std::nullopt;
    }
    frame.Several = SeveralEnterprises(dm, scope.Kodp);
    return frame;
}

}   // namespace

TLandReport LandUseYearsReport(TDM& dm, const TLandReportScope& scope)
{
    TLandReport report;
    report.Sizes = FieldSizes(8, 200);
    std::optional<TYearFrame> frame = OpenFrame(dm, report, QStringLiteral("ZEMUCH"), scope);
    if (!frame)
        return report;
    report.Variables << QStringLiteral("Год=") + frame->Period();
    frame->AddYearVariables(report);
    TLandUseYears blocks(report, *frame);
    const auto plots = OpenReportRows(dm,
                                      ScopeRowsSelect(QStringLiteral("ZEMUCH"), QStringLiteral("a.YEAR_ between :Y1 and :YN"),
                                                      QStringLiteral("a.KADNUM, a.YEAR_")),
                                      frame->Params(scope));
    frame->Read(*plots, "KADNUM", [&] { blocks.AppendBlock(); }, [&] { blocks.AppendEnterpriseTotals(); },
                [&](const TkvIBDataSet& plot, int slot) { blocks.Store(plot, slot); });
    if (frame->Several)
        blocks.AppendGrandTotals();
    return report;
}

TLandReport PurposeYearsReport(TDM& dm, const TLandReportScope& scope, TPlanSheets sheets, const QString& title)
{
    TLandReport report;
    report.Sizes = FieldSizes(8, 20, {{{1, 7}, 200}});
    std::optional<TYearFrame> frame = OpenFrame(dm, report, QStringLiteral("ZEMKART"), scope, sheets);
    if (!frame)
        return report;
    const int years = frame->Years.size();
    report.Variables << QStringLiteral("Год=") + (years == 1 ? QString::number(frame->Years.last()) : frame->Period())
                     << QStringLiteral("Zag=") + title;
    frame->AddYearVariables(report);
    QVariantMap params = frame->Params(scope);
    params.insert(QStringLiteral("TYP"), int(sheets));
    const auto uses = OpenReportRows(
        dm,
        QStringLiteral("select d.REG, d.KODP, a.VIDISP, a.SVIDISP, ") + EnterpriseNameColumn() +
            QStringLiteral(", d.YEAR_, sum(a.PLOSH) PLOSH from ZEMEXP a, B0002 b, KLREG c, ZEMKART d where a.ID1 = d.ID and ") +
            ScopeCondition(QStringLiteral("d")) + QStringLiteral(" and d.YEAR_ between :Y1 and :YN and ") +
            EnterpriseNameJoin(QStringLiteral("d")) +
            QStringLiteral(" and d.TYP = :TYP group by d.REG, d.KODP, a.VIDISP, a.SVIDISP, c.NAME, b.SNAZ, d.YEAR_ "
                           "order by d.REG, d.KODP, a.VIDISP, d.YEAR_"),
        params);
    QList<double> areas(years, 0);
    frame->Read(*uses, "SVIDISP",
                [&] {
                    if (frame->Key) {
                        QStringList texts;
                        for (double area : areas)
                            texts << F1(area);
                        YearRow(report, *frame, *frame->Key, texts);
                    }
                    areas = QList<double>(years, 0);
                },
                {}, [&](const TkvIBDataSet& use, int slot) { areas[slot] = Number(use, "PLOSH"); });
    return report;
}

TLandReport ContaminationYearsReport(TDM& dm, const TLandReportScope& scope)
{
    TLandReport report;
    report.Sizes = FieldSizes(8, 200);
    std::optional<TYearFrame> frame = OpenFrame(dm, report, QStringLiteral("ZEMUCHZAG"), scope);
    if (!frame)
        return report;
    const int years = frame->Years.size();
    report.Variables << QStringLiteral("Год=") + frame->Period();
    frame->AddYearVariables(report);
    const auto plots = OpenReportRows(dm,
                                      ScopeRowsSelect(QStringLiteral("ZEMUCHZAG"), QStringLiteral("a.YEAR_ between :Y1 and :YN"),
                                                      QStringLiteral("a.NAME, a.YEAR_")),
                                      frame->Params(scope));
    struct TPlotSlot
    {
        bool Filled = false;
        QString Area;
        TContaminationTexts Texts;
    };
    QList<TPlotSlot> plotYears(years);
    frame->Read(*plots, "NAME",
                [&] {
                    if (frame->Key) {
                        QStringList& head = YearRow(report, *frame, QStringLiteral("Наименование участка"));
                        head[1] = *frame->Key;
                        head[7] = BlockStart;
                        const auto texts = [&](const std::function<QString(const TPlotSlot&)>& text) {
                            QStringList shown;
                            for (const TPlotSlot& slot : plotYears)
                                shown << (slot.Filled ? text(slot) : QString());
                            return shown;
                        };
                        YearRow(report, *frame, QStringLiteral("Площадь, га"), texts([](const TPlotSlot& s) { return s.Area; }));
                        const QString labels[] = {QStringLiteral("Контрольные площадки"),
                                                  QStringLiteral("Степень химического загрязнения"),
                                                  QStringLiteral("Степень деградации"),
                                                  QStringLiteral("Степень захламления:") + LineBreak + QStringLiteral(" - поверхности почвы"),
                                                  QStringLiteral(" - почвенного слоя"), QStringLiteral(" - грунта")};
                        for (int i = 0; i < 6; ++i)
                            YearRow(report, *frame, labels[i], texts([i](const TPlotSlot& s) { return s.Texts.Texts[i]; }));
                    }
                    plotYears = QList<TPlotSlot>(years);
                },
                {},
                [&](const TkvIBDataSet& plot, int slot) {
                    plotYears[slot] = {true, FormatFloatTrimmed(TFloatFormat::ffFixed, 15, 3, Number(plot, "PLOSH") / 10000),
                                   ContaminationPlotTexts(dm, plot, Code(plot, "YEAR_"))};
                });
    return report;
}

}   // namespace landuse

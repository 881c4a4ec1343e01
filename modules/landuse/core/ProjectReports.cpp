// The plan reports of a land-management project: its plots, the plan items of its sheets, the plots
// it plans to acquire, the planned state of its contamination plots, its reclamation plan, its
// topsoil and its improvement measures.

#include "modules/landuse/core/LandReports.h"

#include "modules/landuse/core/ContaminationGrade.h"
#include "modules/landuse/core/LanduseDM.h"

#include "shared/data/kvIBDataSet.h"

#include <algorithm>

namespace landuse {

namespace {

QVariantMap ProjectParams(qlonglong project)
{
    return {{QStringLiteral("PROJECT"), project}};
}

constexpr int ExistingPlot = 0;
constexpr int PlannedPlot = 1;
constexpr int UnderConstruction = 1;

// The chemical text of a planned contamination plot from its planned indicators: the highest grade
// of the components below 2000, "<grade> (<component>)", empty when none reaches a grade.
QString PlannedContaminationText(TDM& dm, qlonglong plot)
{
    const std::vector<QVariantList> rows =
        dm.QueryRows(QStringLiteral("select a.KODZW, a.SKZW, a.FONS, GNV(b.PDK), GNV(b.ODK), b.NAME from LANDUSEOKP a, KLZP b "
                                    "where a.ID1 = ? and b.KZW = cast(a.KODZW as varchar(20)) order by a.ID"),
                     {plot});
    bool hazard = false;
    int highest = 0;
    QString named;
    for (const QVariantList& row : rows) {
        const int code = row.value(0).toInt();
        const double value = row.value(1).toDouble();
        hazard = hazard || ((code == 3003 || code == 3006 || code == 3011) && value > 10000) ||
                 (code == 3010 && value > 1) || (code == 3050 && value > 0);
        if (code >= 2000)
            continue;
        const double norm = row.value(3).toDouble() > 0 ? row.value(3).toDouble() : row.value(4).toDouble();
        const int grade = GradeContaminant(ContaminantClassOf(dm, row.value(0).toString()), value, norm,
                                           row.value(2).toDouble(), hazard);
        if (grade > highest) {
            highest = grade;
            named = row.value(5).toString();
        }
    }
    return highest > 0 ? ContaminationGradeNames().at(highest) + QStringLiteral(" (") + named + QLatin1Char(')') : QString();
}

}   // namespace

TLandReport ProjectLandUseReport(TDM& dm, qlonglong project)
{
    TLandReport report;
    report.Sizes = FieldSizes(8, 200, {{{5, 6, 8}, 20}});
    const auto plots = OpenReportRows(dm, QStringLiteral("select * from ZEMUCH where ID1 = :PROJECT order by ID"),
                                      ProjectParams(project));
    for (plots->First(); !plots->Eof(); plots->Next()) {
        const QString encumbrances = EncumbranceText(dm, Id(*plots));
        QStringList& row = report.NewRow();
        row[0] = Text(*plots, "KADNUM");
        row[1] = RightKindName(Code(*plots, "VIDSOB"));
        row[2] = CategoryName(Code(*plots, "KATZEM"));
        row[3] = Text(*plots, "SVIDISP");
        row[4] = IsSet(*plots, "DATREG") ? YearOf(*plots, "DATREG")
                 : IsSet(*plots, "VIDUCH") && Code(*plots, "VIDUCH") == ExistingPlot ? QStringLiteral("сущ.")
                                                                                   : QString();
        row[5] = Text(*plots, "PLOSH");
        row[6] = encumbrances;
        row[7] = YearOf(*plots, "SROK");
    }
    return report;
}

TLandReport ProjectPurposeReport(TDM& dm, qlonglong project, TPlanSheets sheets)
{
    TLandReport report;
    report.Sizes = {200, 20, 200, 20, 20, 200};
    const bool genplan = sheets == TPlanSheets::Genplan;
    report.Variables << (genplan ? QStringLiteral("zag1=Сроки строительства") : QStringLiteral("zag1=Сроки использования"))
                     << (genplan ? QStringLiteral("Zag=Использование земельных ресурсов по назначению")
                                 : QStringLiteral("Zag=Распределение земли под временные здания и сооружения по назначению"));
    QVariantMap params = ProjectParams(project);
    params.insert(QStringLiteral("TYP"), int(sheets));
    const auto items = OpenReportRows(dm,
                                      QStringLiteral("select d.NLIST, a.* from ZEMEXP a, ZEMKART d where a.ID1 = d.ID and "
                                                     "d.ID1 = :PROJECT and d.TYP = :TYP order by a.VIDISP, a.PRIZ, d.NLIST, a.NPOZ"),
                                      params);
    for (items->First(); !items->Eof(); items->Next()) {
        QStringList& row = report.NewRow();
        row[0] = Text(*items, "NAME");
        row[1] = Text(*items, "PLOSH");
        row[2] = Text(*items, "SVIDISP");
        if (genplan && Code(*items, "PRIZ") == UnderConstruction) {
            row[3] = Text(*items, "YN");
            row[4] = Text(*items, "YK");
        } else {
            row[3] = QStringLiteral("существующий");
        }
        QStringList place;
        if (IsSet(*items, "NLIST"))
            place << QStringLiteral("Лист ") + Text(*items, "NLIST");
        if (IsSet(*items, "NPOZ"))
            place << QStringLiteral("поз. ") + Text(*items, "NPOZ");
        row[5] = place.join(QStringLiteral("; "));
    }
    return report;
}

TLandReport ProjectAcquiredLandReport(TDM& dm, qlonglong project)
{
    TLandReport report;
    report.Sizes = FieldSizes(15, 200, {{{2, 15}, 20}});
    QVariantMap params = ProjectParams(project);
    params.insert(QStringLiteral("VIDUCH"), PlannedPlot);
    const auto plots = OpenReportRows(dm, QStringLiteral("select * from ZEMUCH where ID1 = :PROJECT and VIDUCH = :VIDUCH order by ID"),
                                      params);
    for (plots->First(); !plots->Eof(); plots->Next()) {
        QStringList& row = report.NewRow();
        row[0] = Text(*plots, "KADNUM");
        row[1] = Text(*plots, "PLOSH");
        const bool byContract = AcquiredByContract(Code(*plots, "VIDSOB"));
        if (byContract) {
            row[3] = Text(*plots, "SOBINN");
            row[4] = Text(*plots, "SOBNAME");
            row[5] = CategoryName(Code(*plots, "KATDO"));
            row[6] = Text(*plots, "SVIDDO");
            row[9] = Text(*plots, "DADOG");
            row[10] = Text(*plots, "SROK");
        } else {
            row[9] = Text(*plots, "DATREG");
        }
        row[7] = RightKindName(Code(*plots, "VIDSOB"));
        row[8] = GrantDocumentText(*plots);
        row[11] = CategoryName(Code(*plots, "KATZEM"));
        row[12] = Text(*plots, "SVIDISP");
        if (!byContract)
            AppendPredecessors(dm, report, Id(*plots), QString());
    }
    return report;
}

TLandReport ProjectContaminationReport(TDM& dm, qlonglong project)
{
    TLandReport report;
    report.Sizes = FieldSizes(8, 200, {{{2}, 20}});
    const auto plots = OpenReportRows(dm, QStringLiteral("select * from ZEMUCHZAG where ID1 = :PROJECT order by NAME, YEAR_"),
                                      ProjectParams(project));
    for (plots->First(); !plots->Eof(); plots->Next()) {
        const qlonglong plot = Id(*plots);
        const QString chemical = PlannedContaminationText(dm, plot), degradation = DegradationText(dm, plot);
        QStringList& row = report.NewRow();
        row[0] = Text(*plots, "YEAR_");
        row[1] = F3(Number(*plots, "PLOSH") / 10000);
        row[2] = Text(*plots, "NAME");
        row[3] = chemical;
        row[4] = degradation;
        row[5] = LitteringName(Code(*plots, "STEPXLAM"));
        row[6] = LitteringName(Code(*plots, "STEPXLAM1"));
        row[7] = LitteringName(Code(*plots, "STEPXLAM2"));
    }
    return report;
}

TLandReport ProjectReclamationReport(TDM& dm, qlonglong project, int year)
{
    TLandReport report;
    report.Sizes = FieldSizes(13, 20, {{{2, 7, 8, 9}, 500}});
    const auto plots = OpenReportRows(dm,
                                      QStringLiteral("select * from ZEMUCHREC where GNV(YEARNAR) <> 0 and ID1 = :PROJECT order by ID"),
                                      ProjectParams(project));
    for (plots->First(); !plots->Eof(); plots->Next()) {
        QStringList& row = report.NewRow();
        row[0] = Text(*plots, "NAME");
        row[1] = Text(*plots, "PRICHNAR");
        row[2] = Text(*plots, "YEARNAR");
        row[6] = Text(*plots, "SPOSOB");
        row[7] = Text(*plots, "OBORUD");
        row[8] = ReclamationPurposeName(Code(*plots, "CELI"));
        const int disturbed = Code(*plots, "YEARNAR");
        const auto years = OpenReclamationYears(dm, *plots, year);
        double workedOut = Number(*plots, "PLOSHOT"), reclaimed = 0;
        bool first = true;
        for (years->First(); !years->Eof(); years->Next(), first = false) {
            QStringList& yearRow = first ? report.Rows.last() : report.NewRow();
            const bool disturbance = Code(*years, "YEAR_") == disturbed;
            const double newlyDisturbed = Number(*years, "PLOSHNAR"), worked = Number(*years, "PLOSHOT");
            if (disturbance) {
                yearRow[3] = F3(Number(*plots, "PLOSH") + newlyDisturbed);
                yearRow[4] = F3(worked + workedOut);
            } else {
                yearRow[3] = newlyDisturbed != 0 ? F3(newlyDisturbed) : QString();
                yearRow[4] = worked != 0 ? F3(worked) : QString();
            }
            yearRow[9] = Text(*years, "YEAR_");
            yearRow[10] = F3(workedOut - reclaimed);
            yearRow[11] = F3(Number(*years, "PLOSH"));
            reclaimed += Number(*years, "PLOSH");
            workedOut += worked;
            yearRow[12] = F3(workedOut - reclaimed);
            yearRow[5] = Text(*years, "ZATRP");
        }
    }
    return report;
}

TLandReport ProjectTopsoilReport(TDM& dm, qlonglong project)
{
    TLandReport report;
    report.Sizes = FieldSizes(11, 20, {{{10}, 100}});
    const auto rows = OpenReportRows(dm,
                                     QStringLiteral("select b.*, a.NAME, a.YEARSKLAD, a.SKLAD from ZEMUCHREC a, ZEMUCHRECT b where "
                                                    "a.YEARSKLAD is not null and a.ID1 = :PROJECT and a.ID = b.ID1 order by b.YEAR_, a.ID"),
                                     ProjectParams(project));
    for (rows->First(); !rows->Eof(); rows->Next()) {
        const double stock =
            Number(*rows, "SKLAD") + TopsoilMovedBefore(dm, Id(*rows, "ID1"), Code(*rows, "YEARSKLAD"), Code(*rows, "YEAR_"));
        const double stripped = Number(*rows, "SNATV"), reclamation = Number(*rows, "RECV"), fertility = Number(*rows, "PLODV"),
                     other = Number(*rows, "DRV");
        QStringList& row = report.NewRow();
        row[0] = F3(stock);
        row[1] = F3(Number(*rows, "SNATS"));
        row[2] = F3(stripped);
        row[3] = F3(reclamation + fertility + other);
        row[4] = F3(reclamation);
        row[5] = F3(fertility);
        row[6] = F3(other);
        row[7] = F3(Number(*rows, "ULUCH"));
        row[8] = F3(stock + stripped - reclamation - fertility - other);
        row[9] = Text(*rows, "NAME");
        row[10] = Text(*rows, "YEAR_");
    }
    return report;
}

TLandReport ProjectMeasuresReport(TDM& dm, qlonglong project)
{
    TLandReport report;
    report.Sizes = FieldSizes(7, 20, {{{3, 7}, 1000}});
    struct TLevel
    {
        double Area = 0, Cost = 0;
        int Count = 0;
    };
    TLevel levels[3];
    struct TYearSum
    {
        QString Year;
        double Area = 0, Cost = 0;
    };
    QList<TYearSum> years;
    QString plotName, year;
    // AppendMeasureSubtotal.
    const auto close = [&](int level, const QString& caption) {
        TLevel& totals = levels[level - 1];
        if (totals.Count >= 2) {
            QStringList& row = report.NewRow();
            if (level < 3)
                row[0] = plotName;
            row[2] = caption;
            row[3] = F3(totals.Area);
            row[5] = F3(totals.Cost);
        }
        if (level < 3) {
            levels[level].Area += totals.Area;
            levels[level].Cost += totals.Cost;
            levels[level].Count += totals.Count;
        }
        totals = {};
    };
    const auto measures = OpenReportRows(dm,
                                         QStringLiteral("select a.*, d.NAME from ZEMUCHRECM a, ZEMUCHREC d where d.ID1 = :PROJECT and "
                                                        "a.ID1 = d.ID order by d.ID, a.YEAR_, a.NMERI"),
                                         ProjectParams(project));
    bool first = true;
    for (measures->First(); !measures->Eof(); measures->Next(), first = false) {
        const QString plot = Text(*measures, "NAME"), measureYear = Text(*measures, "YEAR_");
        if (first || plot != plotName) {
            if (!first) {
                close(1, QStringLiteral("Итого за год"));
                close(2, QStringLiteral("Итого по участку"));
            }
            plotName = plot;
            year = measureYear;
        } else if (measureYear != year) {
            close(1, QStringLiteral("Итого за год"));
            year = measureYear;
        }
        const double area = Number(*measures, "PLOSHP") / 10000, cost = Number(*measures, "ZATRP") / 1000;
        QStringList& row = report.NewRow();
        row[0] = plotName;
        row[1] = year;
        row[2] = IsSet(*measures, "NMERI") ? Text(*measures, "NMERI") + QStringLiteral(") ") + Text(*measures, "MERI") : QString();
        row[3] = F3(area);
        row[4] = Text(*measures, "SROKP");
        row[5] = F3(cost);
        row[6] = Text(*measures, "EFFP");
        levels[0].Area += area;
        levels[0].Cost += cost;
        ++levels[0].Count;
        auto found = std::find_if(years.begin(), years.end(), [&](const TYearSum& sum) { return sum.Year == year; });
        if (found == years.end()) {
            years << TYearSum{year};
            found = years.end() - 1;
        }
        found->Area += area;
        found->Cost += cost;
    }
    close(1, QStringLiteral("Итого за год"));
    close(2, QStringLiteral("Итого по участку"));
    close(3, QStringLiteral("Всего"));
    if (years.size() >= 2) {
        report.NewRow()[0] = QStringLiteral("в т.ч. по годам");
        for (const TYearSum& sum : years) {
            QStringList& row = report.NewRow();
            row[0] = sum.Year;
            row[3] = F3(sum.Area);
            row[5] = F3(sum.Cost);
        }
    }
    return report;
}

}   // namespace landuse

#include "modules/landuse/core/PassportTables.h"

#include "modules/landuse/core/LandReports.h"
#include "modules/landuse/core/Landuse2tpStore.h"
#include "modules/landuse/core/LanduseDM.h"

#include "shared/data/kvIBDataSet.h"

#include <QHash>
#include <cmath>

namespace landuse {

namespace {

constexpr int Years71 = 5;
constexpr int Rows71 = 8;
constexpr double SquareMetresInHectare = 10000;
constexpr int OwnedLand = 1;
constexpr int LeasedLand = 5;
constexpr int ProtectedCategory = 4;

// The plan items (zemexp) of the year's sheets of the kind by passport group, with their area in m2.
std::vector<QVariantList> PlanItemsByGroup(TDM& dm, const TLandReportScope& scope, int year, int sheetKind,
                                           const QString& groupCondition)
{
    QVariantMap params = ScopeParams(scope);
    params.insert(QStringLiteral("YEAR_"), year);
    params.insert(QStringLiteral("TYP"), sheetKind);
    return QueryNamed(dm,
                QStringLiteral("select b.T72, sum(a.PLOSH) from ZEMEXP a, KLZEM b where a.VIDISP = b.KOD") + groupCondition +
                    QStringLiteral(" and a.ID1 in (select d.ID from ZEMKART d where ") + ScopeCondition(QStringLiteral("d")) +
                    QStringLiteral(" and d.TYP = :TYP and d.YEAR_ = :YEAR_) group by b.T72"),
                params);
}

}   // namespace

std::optional<TLandReport> PassportTable71(TDM& dm, const TLandReportScope& scope)
{
    const QVariantMap params = ScopeParams(scope);
    QList<int> years;
    QVariantMap upTo = params;
    upTo.insert(QStringLiteral("YEAR_"), scope.Year);
    for (const QVariantList& row :
         QueryNamed(dm,
              QStringLiteral("select distinct a.YEAR_ from ZEMUCH a where ") + ScopeCondition(QStringLiteral("a")) +
                  QStringLiteral(" and a.YEAR_ <= :YEAR_ order by a.YEAR_"),
              upTo))
        years << row.value(0).toInt();
    if (years.isEmpty())
        return std::nullopt;
    years = years.mid(qMax(0, int(years.size()) - Years71));

    struct TEnterprise
    {
        QString Name;
        double Areas[Years71] = {};
    };
    QStringList codes;
    QHash<QString, TEnterprise> enterprises;
    double m[Rows71][Years71] = {};
    TLandReport report;
    for (int j = 0; j < years.size(); ++j) {
        QVariantMap yearParams = params;
        yearParams.insert(QStringLiteral("YEAR_"), years[j]);
        const QString yearRows = ScopeCondition(QStringLiteral("a")) + QStringLiteral(" and a.YEAR_ = :YEAR_");
        QHash<QString, double> areas;
        for (const QVariantList& row :
             QueryNamed(dm, QStringLiteral("select a.KODP, sum(a.PLOSH) from ZEMUCH a where ") + yearRows + QStringLiteral(" group by a.KODP"),
                  yearParams))
            areas.insert(row.value(0).toString(), row.value(1).toDouble() / SquareMetresInHectare);
        for (const QVariantList& row :
             QueryNamed(dm, QStringLiteral("select s.KODP, b.SNAZ from SPISOKALLPRNAME(:KODP) s left join B0002 b on b.KOD = s.KODP"),
                  params)) {
            const QString code = row.value(0).toString();
            if (!enterprises.contains(code)) {
                codes << code;
                enterprises.insert(code, {row.value(1).toString(), {}});
            }
            enterprises[code].Areas[j] = areas.value(code);
        }
        for (const QVariantList& row :
             QueryNamed(dm, QStringLiteral("select a.VIDSOB, sum(a.PLOSH) from ZEMUCH a where ") + yearRows + QStringLiteral(" group by a.VIDSOB"),
                  yearParams)) {
            const double area = row.value(1).toDouble() / SquareMetresInHectare;
            const int right = row.value(0).isNull() ? 0 : row.value(0).toInt();
            m[0][j] += area;
            m[right == OwnedLand ? 1 : right == LeasedLand ? 2 : 3][j] += area;
        }
        for (const QVariantList& row :
             PlanItemsByGroup(dm, scope, years[j], int(TPlanSheets::Genplan), QStringLiteral(" and floor(b.T72) in (9, 10)"))) {
            const double area = row.value(1).toDouble() / SquareMetresInHectare;
            m[4][j] += area;
            if (std::lround(row.value(0).toDouble()) == 10)
                m[5][j] += area;
        }
        yearParams.insert(QStringLiteral("KATZEM"), ProtectedCategory);
        for (const QVariantList& row :
             QueryNamed(dm, QStringLiteral("select sum(a.PLOSH) from ZEMUCH a where ") + yearRows + QStringLiteral(" and a.KATZEM = :KATZEM"),
                  yearParams))
            m[6][j] += row.value(0).toDouble() / SquareMetresInHectare;
        const auto plots = OpenReportRows(
            dm, QStringLiteral("select * from ZEMUCHZAG a where ") + yearRows, yearParams);
        for (plots->First(); !plots->Eof(); plots->Next()) {
            const int grades = ContaminationGradeOfPlot(dm, Text(*plots, "KODP"), Text(*plots, "REG"), years[j], Id(*plots)) +
                               DegradationGradeOfPlot(dm, Id(*plots)) + Code(*plots, "STEPXLAM") +
                               Code(*plots, "STEPXLAM1") + Code(*plots, "STEPXLAM2");
            if (grades > 0)
                m[7][j] += Number(*plots, "PLOSH") / SquareMetresInHectare;
        }
        report.Variables << QStringLiteral("y%1=%2").arg(j + 1).arg(years[j]);
    }

    report.Sizes = FieldSizes(Rows71 * Years71, 20);
    // the passport's figures keep their decimal: no land prints as "0,0"
    QStringList& figures = report.NewRow();
    for (int r = 0; r < Rows71; ++r)
        for (int j = 0; j < years.size(); ++j)
            figures[r * Years71 + j] = Fixed1(m[r][j]);

    TLandReport& list = report.Linked.emplace_back();
    list.Sizes = FieldSizes(6, 20, {{{6}, 1000}});
    for (int i = 0; i < codes.size(); ++i) {
        const TEnterprise& enterprise = enterprises.value(codes[i]);
        QStringList& row = list.NewRow();
        row[5] = (i == 0 ? QStringLiteral(" 1.2 ") : QStringLiteral("     ")) + enterprise.Name;
        for (int j = 0; j < years.size(); ++j)
            row[j] = Fixed1(enterprise.Areas[j]);
    }
    return report;
}

TLandReport PassportTable72(TDM& dm, const TLandReportScope& scope)
{
    double a[17] = {};
    for (const QVariantList& row : PlanItemsByGroup(dm, scope, scope.Year, int(TPlanSheets::Genplan), QString())) {
        const double t72 = row.value(0).toDouble();
        int k = int(std::trunc(t72));
        if (k < 2 || k > 12)
            k = 11;
        const double area = row.value(1).toDouble() / SquareMetresInHectare;
        a[k] += area;
        a[1] += area;
    }
    for (const QVariantList& row : PlanItemsByGroup(dm, scope, scope.Year, int(TPlanSheets::Construction), QString())) {
        const double t72 = row.value(0).toDouble();
        // the fraction's two digits, rounded: 5.15 is not exact in binary
        int k = int(std::lround((t72 - std::trunc(t72)) * 100));
        if (k == 0)
            k = 16;
        const double area = row.value(1).toDouble() / SquareMetresInHectare;
        if (k >= 14 && k <= 16)
            a[k] += area;
        a[13] += area;
    }
    TLandReport report;
    report.Sizes = FieldSizes(16, 20);
    QStringList& row = report.NewRow();
    for (int i = 1; i <= 16; ++i)
        row[i - 1] = F3(a[i]);
    return report;
}

TLandReport PassportTable73(TDM& dm, const TLandReportScope& scope)
{
    const TBoundWhere where{ScopeCondition(QStringLiteral("a")), ScopeParams(scope)};
    const QList<T2tpPlot> disturbed = Read2tpPlotsWhere(dm, where, false);
    QString methods, equipment;
    const auto append = [](QString& text, const QString& item) {
        if (!text.isEmpty())
            text += QStringLiteral("; ");
        text += item;
    };
    for (const T2tpPlot& plot : disturbed)
        if (plot.Inventory.Yearnar != 0) {
            append(methods, plot.Sposob);
            append(equipment, plot.Oborud);
        }
    const auto lines = Compute2tpFigures(disturbed, scope.Year).Section1[0];
    const auto topsoil = Compute2tpFigures(Read2tpPlotsWhere(dm, where, true), scope.Year).Section2;

    TLandReport report;
    report.Sizes = FieldSizes(21, 20, {{{10, 11}, 1000}});
    report.Variables << QStringLiteral("Y=%1").arg(scope.Year);
    QStringList& row = report.NewRow();
    for (int line = 0; line < 9; ++line)
        row[line] = F3(double(lines[line]));
    row[9] = methods;
    row[10] = equipment;
    row[11] = F3(double(lines[9]));
    row[12] = F3(double(lines[10]));
    for (int line = 0; line < 7; ++line)
        row[13 + line] = F3(double(topsoil[line]));
    row[20] = F3(double(topsoil[8]));
    return report;
}

}   // namespace landuse

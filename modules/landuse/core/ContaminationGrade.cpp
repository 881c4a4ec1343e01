#include "modules/landuse/core/ContaminationGrade.h"

#include "modules/landuse/core/LanduseDM.h"

#include "platform/text/Format.h"
#include "platform/text/NumberText.h"
#include "platform/text/TextRoutines.h"

namespace landuse {

namespace {

// The hazard flag: a component above its hazardous level.
bool IsHazardous(const TIndicatorRow& row)
{
    bool ok = false;
    const int code = row.Kodzw.toInt(&ok);
    if (!ok)
        return false;
    if (code == 3003 || code == 3006 || code == 3011)
        return row.Skzw > 10000;
    if (code == 3010)
        return row.Skzw > 1;
    if (code == 3050)
        return row.Skzw > 0;
    return false;
}

constexpr int GradedCodesBelow = 2000;

}   // namespace

const QStringList& ContaminationGradeNames()
{
    static const QStringList names = {QStringLiteral("Отсутствует"), QStringLiteral("Слабая"), QStringLiteral("Средняя"),
                                      QStringLiteral("Сильная"), QStringLiteral("Очень сильная")};
    return names;
}

const QStringList& DegradationGradeNames()
{
    static const QStringList names = {QStringLiteral("недеградированные (ненарушенные)"),
                                      QStringLiteral("слабодеградированные"), QStringLiteral("среднедеградированные"),
                                      QStringLiteral("сильнодеградированные"),
                                      QStringLiteral("очень сильнодеградированные (разрушенные)")};
    return names;
}

TContaminantClass ContaminantClassOf(TDM& dm, const QString& code)
{
    const std::vector<QVariantList> rows =
        dm.QueryRows(QStringLiteral("select ORGAN, KL_OP from KLZP where KZW = ?"), {code});
    if (rows.empty())
        return {};
    return {rows.front().value(0).toInt(), rows.front().value(1).toInt()};
}

int GradeContaminant(const TContaminantClass& component, double c, double p, double b, bool hazard)
{
    if (component.Organ == 1) {
        const int level = c > 5 * p ? 0 : c > 2 * p ? 1 : c > p ? 2 : 3;
        static const int classTwo[] = {3, 2, 1, 0};
        static const int classThree[] = {2, 1, 1, 0};
        static const int other[] = {4, 3, 2, 1};
        return component.KlOp == 2 ? classTwo[level] : component.KlOp == 3 ? classThree[level] : other[level];
    }
    const int severe = component.KlOp == 3 ? 3 : 4;
    if (hazard)
        return severe;
    if (c > p)
        return component.KlOp == 2 ? 3 : component.KlOp == 3 ? 2 : 4;
    if (c > 2 * b)
        return 0;
    if (c > b)
        return 1;
    return 0;
}

tstepgryaz ComputeContaminationGrade(const QList<TIndicatorRow>& rows,
                                     const std::function<TContaminantClass(const QString&)>& classOf)
{
    long double ratios = 0;
    int n = 0;
    bool hazard = false;
    int highest = 0;
    QString named;
    for (const TIndicatorRow& row : rows) {
        ++n;
        if (row.Fons != 0)
            ratios += static_cast<long double>(row.Skzw) / row.Fons;
        hazard = hazard || IsHazardous(row);
        bool ok = false;
        const int code = row.Kodzw.toInt(&ok);
        if (ok && code < GradedCodesBelow) {
            const int grade = GradeContaminant(classOf(row.Kodzw), row.Skzw, row.Pdk, row.Fons, hazard);
            if (grade > highest) {
                highest = grade;
                named = row.NameZw;
            }
        }
    }
    tstepgryaz result;
    result.N = QString::number(n);
    result.Zc = FloatToStrF(double(ratios - (n - 1)), TFloatFormat::ffFixed, 5, 2);
    if (highest >= 1) {
        result.Grade = highest;
        result.Text = ContaminationGradeNames().at(highest) + QStringLiteral(" (") + named + QLatin1Char(')');
    }
    return result;
}

TDegradationGrade ComputeDegradationGrade(const QList<TDegradationRow>& rows)
{
    TDegradationGrade result;
    const TDegradationRow* named = nullptr;
    for (const TDegradationRow& row : rows) {
        if (!row.Value || *row.Value <= 0)
            continue;
        int grade = 4;
        for (int i = 0; i < 4; ++i)
            if (row.Priz == 0 ? row.Thresholds[i] > *row.Value : row.Thresholds[i] < *row.Value) {
                grade = i;
                break;
            }
        if (!named || grade > result.Grade) {
            result.Grade = grade;
            named = &row;
        }
    }
    if (named)
        result.Text = DegradationGradeNames().at(result.Grade) + QStringLiteral(" (") + named->Name + QLatin1Char(')');
    return result;
}

QString ExcessText(double value, double base)
{
    if (base == 0)
        return {};
    const double ratio = value / base;
    if (ratio <= 1)
        return QStringLiteral("нет");
    return FormatFloatTrimmed(TFloatFormat::ffFixed, 15, 3, ratio);
}

}   // namespace landuse

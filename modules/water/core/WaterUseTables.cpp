#include "modules/water/core/WaterUseTables.h"

#include "modules/water/core/SurfaceRunoff.h"

#include "shared/data/MDM.h"

#include "platform/text/Format.h"

#include <array>

namespace hydrouse {

namespace {

constexpr int FieldCount = 11;

struct TGroup
{
    QString Name, Kind;
    std::array<double, 4> Sums{};   // actual daily, actual annual, permitted daily, permitted annual
};

// Consecutive rows of equal name (and kind of use) summed; rows come as name, kind, permitted
// daily, permitted annual, actual daily, actual annual.
QList<TGroup> Groups(const std::vector<QVariantList>& rows, bool byKind)
{
    QList<TGroup> groups;
    for (const QVariantList& row : rows) {
        const QString name = row.value(0).toString();
        const QString kind = byKind ? row.value(1).toString() : QString();
        if (groups.isEmpty() || groups.last().Name != name || groups.last().Kind != kind)
            groups << TGroup{name, kind, {}};
        const int first = byKind ? 2 : 1;
        std::array<double, 4>& sums = groups.last().Sums;
        sums[0] += row.value(first + 2).toDouble();
        sums[1] += row.value(first + 3).toDouble();
        sums[2] += row.value(first).toDouble();
        sums[3] += row.value(first + 1).toDouble();
    }
    QList<TGroup> named;
    for (const TGroup& group : groups)
        if (!group.Name.isEmpty())
            named << group;
    return named;
}

// The rows that count: shops and groups only without children, every consumer.
const QString CountedRows = QStringLiteral(
    " a.KODP = :KODP and a.YEAR_ = :YEAR_ and (a.TIP > 1 or not exists (select 1 from WP_POTR c where c.IDM = a.ID))");

}   // namespace

QString TableFigure(double value)
{
    return FloatToStrF(value, TFloatFormat::ffFixed, 10, 2);
}

QList<TTableRow> Table6515Rows(const QString& kodp, int year)
{
    const QList<TGroup> intakes = Groups(
        mdm::DM->QueryRows(QStringLiteral("select a.PNAME, a.KWI, a.PNORM, a.PNORM * a.VRG / 1000, a.PFACT, "
                                          "a.PFACT * a.VRG / 1000 from WP_POTR a join WP_SYS s on s.ID = a.PID and "
                                          "s.TIP = 0 where") + CountedRows + QStringLiteral(" order by a.PNAME, a.KWI"),
                           {kodp, year}),
        true);
    const QList<TGroup> outlets = Groups(
        mdm::DM->QueryRows(QStringLiteral("select a.ONAME, a.ONORM, a.ONORM * a.VRG / 1000, a.OFACT, "
                                          "a.OFACT * a.VRG / 1000 from WP_POTR a join WP_SYS s on s.ID = a.OID and "
                                          "s.TIP = 4 where") + CountedRows + QStringLiteral(" order by a.ONAME"),
                           {kodp, year}),
        false);
    QList<TTableRow> rows;
    for (int i = 0; i < qMax(intakes.size(), outlets.size()); ++i) {
        TTableRow row(FieldCount);
        if (i < intakes.size()) {
            row[0] = intakes[i].Name;
            row[1] = intakes[i].Kind;
            for (int k = 0; k < 4; ++k)
                row[2 + k] = TableFigure(intakes[i].Sums[k]);
        }
        if (i < outlets.size()) {
            for (int k = 0; k < 4; ++k)
                row[6 + k] = TableFigure(outlets[i].Sums[k]);
            row[10] = outlets[i].Name;
        }
        rows << row;
    }
    return rows;
}

QList<TTableRow> Table943Rows(const QString& kodp, int year)
{
    const double days = RunoffYearDays(year);
    QList<TTableRow> rows;
    for (const QVariantList& plant :
         mdm::DM->QueryRows(QStringLiteral("select ID, NAME, PDNORM, PDFACT from WP_SYS where KODP = :KODP and TIP = 3 "
                                           "order by NUM"),
                            {kodp})) {
        const QString id = plant.value(0).toString();
        TTableRow first(FieldCount);
        first[2] = plant.value(1).toString();
        const double pdnorm = plant.value(2).toDouble();
        const double pdfact = plant.value(3).toDouble();
        if (pdnorm != 0) {
            first[4] = TableFigure(pdnorm / 24);
            first[5] = TableFigure(pdnorm);
            first[6] = TableFigure(pdfact != 0 ? pdfact : pdnorm / 1000 * days);
        } else if (pdfact != 0) {
            first[4] = TableFigure(pdfact * 1000 / days / 24);
            first[5] = TableFigure(pdfact * 1000 / days);
            first[6] = TableFigure(pdfact);
        }
        const std::vector<QVariantList> capacity =
            mdm::DM->QueryRows(QStringLiteral("select PFS, PFG from GETMOSH_WP_SYS(:ID, :YEAR_, 1)"), {id, year});
        if (!capacity.empty()) {
            first[0] = TableFigure(capacity.front().value(0).toDouble());
            first[1] = TableFigure(capacity.front().value(1).toDouble());
        }
        const std::vector<QVariantList> indicators = mdm::DM->QueryRows(
            QStringLiteral("select a.NKZW, a.KZW, a.EFF, (select first 1 b.EFF from WP_SYS31 b where b.ID1 = a.ID1 and "
                           "b.TIP = 0 and b.KZW = a.KZW) from WP_SYS31 a where a.ID1 = :ID and a.TIP = 1 order by a.KZW"),
            {id});
        if (indicators.empty())
            rows << first;
        for (std::size_t i = 0; i < indicators.size(); ++i) {
            TTableRow row = i == 0 ? first : TTableRow(FieldCount);
            const QVariantList& indicator = indicators[i];
            row[7] = indicator.value(0).toString();
            row[8] = indicator.value(1).toString();
            row[9] = indicator.value(2).isNull() ? QString() : TableFigure(indicator.value(2).toDouble());
            row[10] = indicator.value(3).isNull() ? QString() : TableFigure(indicator.value(3).toDouble());
            rows << row;
        }
    }
    return rows;
}

}   // namespace hydrouse

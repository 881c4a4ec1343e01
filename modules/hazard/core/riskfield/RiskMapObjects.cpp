#include "modules/hazard/core/riskfield/RiskMapObjects.h"

#include "modules/hazard/core/DM.h"

#include <cmath>
#include <numbers>

namespace heldra {

namespace {

struct TStyle
{
    int Width = 0;
    int Colour = 0;
};

TStyle ReadStyle(const QString& siteId, int type)
{
    const auto rows = DM->GetRows(QStringLiteral("select WIDTH, COLOR from OBJNASTRI where ID=? and TYP=?"), {siteId, type});
    return rows.empty() ? TStyle{} : TStyle{rows[0].value(0).toInt(), rows[0].value(1).toInt()};
}

TMapBindingRow BindingOf(const QVariantList& row, int from)
{
    return {row.value(from).toDouble(), row.value(from + 1).toDouble(), row.value(from + 2).toInt(),
            row.value(from + 3).toInt(), row.value(from + 4).toInt(), row.value(from + 5).toInt()};
}

}   // namespace

std::optional<TRiskMapRow> ReadRiskMapRow(const QString& siteId, const QString& mapOwnerId)
{
    const QString columns = QStringLiteral("select first 1 MAP, MAPTYPE, MX, MY, NX, NY, KX, KY from OBJSTR ");
    const auto rows = mapOwnerId.isEmpty()
        ? DM->GetRows(columns + QStringLiteral("where ID=?"), {siteId})
        : DM->GetRows(columns + QStringLiteral("where TYP=0 and ID1=? order by ID"), {mapOwnerId});
    if (rows.empty())
        return std::nullopt;
    return TRiskMapRow{rows[0].value(0).toByteArray(), rows[0].value(1).toInt(), BindingOf(rows[0], 2)};
}

QPointF ParentPointMetres(const TParentPointInput& point, double siteX, double siteY, const TRiskMapBinding& binding,
                          double parentScale)
{
    double gx = 0, gy = 0;
    if (point.Degrees != 0) {
        const double distance = std::hypot(point.Pixel.x() - binding.RefX, point.Pixel.y() - binding.RefY);
        const double a = point.Degrees * std::numbers::pi / 180;
        const double metresPerPixel = parentScale / binding.PixelsPerCm();
        gx = std::trunc(std::cos(-a) * distance) * metresPerPixel;
        gy = std::trunc(std::sin(-a) * distance) * metresPerPixel;
    }
    return {(point.Xm - siteX) + gx, (point.Ym - siteY) + gy};
}

TRiskMapObjects ReadRiskMapObjects(const QString& siteId, int scenarioNumber, const TRiskMapBinding& binding)
{
    TRiskMapObjects objects;
    if (siteId.isEmpty())
        return objects;
    const int ppi = binding.PixelsPerInch;
    const int ppcm = binding.PixelsPerCm();

    // The parent's map and the site's place on it.
    const QString parentText = DM->GetSqlValue(QStringLiteral("select ID1 from OBJSTR where ID=?"), {siteId});
    const QVariant parentId = parentText.isEmpty() ? QVariant() : QVariant(parentText);
    const auto parent = DM->GetRows(QStringLiteral("select MX, MY, NX, NY, KX, KY from OBJSTR where TYP=2 and ID=?"), {parentId});
    const TMapBindingRow parentMap = parent.empty() ? TMapBindingRow{} : BindingOf(parent[0], 0);
    const double parentScale = parent.empty() ? 0 : ParentMapScale(parentMap, ppi);
    const auto place = DM->GetRows(QStringLiteral("select PNX, PNY from OBJSTR where TYP=3 and ID=?"), {siteId});
    const double siteX = place.empty() ? 0 : place[0].value(0).toDouble() / 1000;
    const double siteY = place.empty() ? 0 : place[0].value(1).toDouble() / 1000;
    int offX = 0, offY = 0;
    if (binding.Bound() && parentScale != 0) {
        offX = int(std::trunc(ppcm * siteX / parentScale));
        offY = int(std::trunc(ppcm * siteY / parentScale));
    }

    QVariantList params{siteId};
    QString sql = QStringLiteral("select O.ID, O.TYP, O.OBOZN, O.PPDEG, K.X, K.Y, K.XM, K.YM from OBJSTR O "
                                 "left join OBJKOOR K on K.ID=O.ID and K.NUM=0 where ((O.TYP in (10, 11, 111) and O.ID1=?");
    if (scenarioNumber >= 0) {
        sql += QStringLiteral(" and O.NUMSC=?");
        params << scenarioNumber;
    }
    sql += QStringLiteral(") or (O.TYP=4 and O.ID1=?");
    params << parentId;
    if (scenarioNumber >= 0) {
        sql += QStringLiteral(" and O.NUMSC=?");
        params << scenarioNumber;
    }
    if (parentScale > 0) {
        sql += QStringLiteral(" and exists (select 1 from OBJPARS P where P.PAR=? and P.TYP=475 and P.NUM=5 and P.ID=O.ID)");
        params << siteId;
    }
    sql += QStringLiteral(")) order by O.TYP, O.ID");

    for (const QVariantList& row : DM->GetRows(sql, params)) {
        TRiskPoint point{row.value(0).toString(), row.value(1).toInt(), row.value(2).toString(), {}, 0, 0};
        if (point.Id.isEmpty())
            break;
        const QPoint stored(row.value(4).toInt(), row.value(5).toInt());
        if (point.Type == 4) {
            const QPointF metres = ParentPointMetres({stored, row.value(6).toDouble(), row.value(7).toDouble(), row.value(3).toDouble()},
                                                     siteX, siteY, binding, parentScale);
            point.Xm = metres.x();
            point.Ym = metres.y();
            point.Pixel = QPoint(stored.x() + int(std::nearbyint(binding.RefX)) - parentMap.NX - offX,
                                 stored.y() + int(std::nearbyint(binding.RefY)) - parentMap.NY - offY);
        } else {
            point.Pixel = stored;
            point.Xm = std::nearbyint(row.value(6).toDouble());
            point.Ym = std::nearbyint(row.value(7).toDouble());
        }
        // A point stored without metres is placed by its pixel.
        if (point.Xm == 0)
            point.Xm = binding.MetresX(point.Pixel.x());
        if (point.Ym == 0)
            point.Ym = binding.MetresY(point.Pixel.y());
        objects.Points << point;
    }
    const TStyle pointStyle = ReadStyle(siteId, 11);
    objects.PointRadius = pointStyle.Width + 4 == 0 ? 4 : pointStyle.Width + 4;
    if (pointStyle.Colour != 0)
        objects.PointColour = pointStyle.Colour;

    const TStyle installationStyle = ReadStyle(siteId, 10);
    objects.InstallationRadius = installationStyle.Width == -4 ? 8 : installationStyle.Width + 4;
    if (installationStyle.Colour != 0)
        objects.InstallationColour = installationStyle.Colour;
    for (const QVariantList& row : DM->GetRows(QStringLiteral("select O.ID, O.OBOZN, K.X, K.Y from OBJSTR O left join OBJKOOR K "
                                                              "on K.ID=O.ID and K.NUM=(select min(NUM) from OBJKOOR where ID=O.ID) "
                                                              "where O.TYP=10 and O.ID1=? order by O.ID"),
                                               {siteId})) {
        if (row.value(0).toString().isEmpty())
            break;
        objects.Installations << TRiskInstallation{row.value(1).toString(), QPoint(row.value(2).toInt(), row.value(3).toInt())};
    }

    const TStyle pipelineStyle = ReadStyle(siteId, 14);
    objects.PipelineWidth = pipelineStyle.Width == 0 ? 1 : pipelineStyle.Width;
    if (pipelineStyle.Colour != 0)
        objects.PipelineColour = pipelineStyle.Colour;
    for (const QVariantList& row : DM->GetRows(QStringLiteral("select O.ID, O.OBOZN, A.X, A.Y, B.X, B.Y from OBJSTR O "
                                                              "left join OBJKOOR A on A.ID=O.ID and A.NUM=0 "
                                                              "left join OBJKOOR B on B.ID=O.ID and B.NUM=1 "
                                                              "where O.TYP=14 and O.ID1=? order by O.ID"),
                                               {siteId})) {
        if (row.value(0).toString().isEmpty())
            break;
        objects.Pipelines << TRiskPipeline{row.value(0).toString(), row.value(1).toString(),
                                           QPoint(row.value(2).toInt(), row.value(3).toInt()),
                                           QPoint(row.value(4).toInt(), row.value(5).toInt())};
    }
    return objects;
}

QPoint PipelineLabelAt(const TRiskPipeline& pipeline)
{
    const int x0 = pipeline.Start.x(), y0 = pipeline.Start.y();
    return {x0 + int(std::nearbyint(std::abs(x0 - pipeline.End.x()) / 2.0)) + 4,
            y0 + int(std::nearbyint(std::abs(y0 - pipeline.End.y()) / 2.0)) - 4};
}

}   // namespace heldra

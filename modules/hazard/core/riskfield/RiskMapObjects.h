#pragma once
// What the risk-field map shows of a site besides its picture, read from the object register: the
// map binding, the calculation points (the site's own and those of its parent object placed on the
// site's map), the outdoor installations and the pipelines, each kind in the style the site sets.
// Colours are Windows values $00BBGGRR.

#include "modules/hazard/core/riskfield/RiskMapBinding.h"

#include <QByteArray>
#include <QList>
#include <QPoint>
#include <QString>
#include <optional>

namespace heldra {

// The map row of a site: its own row, or the map (TYP 0) under the owner when one is given.
struct TRiskMapRow
{
    QByteArray Picture;   // empty: the site has no map
    int MapType = 0;      // 0 BMP, 1 JPEG, 2 metafile, 3 and above a bitmap
    TMapBindingRow Binding;
};
std::optional<TRiskMapRow> ReadRiskMapRow(const QString& siteId, const QString& mapOwnerId);

struct TRiskPoint
{
    QString Id;
    int Type = 0;          // 10, 11, 111 the site's; 4 the parent object's
    QString Label;         // OBOZN
    QPoint Pixel;
    double Xm = 0, Ym = 0; // metres from the reference point
};

struct TRiskInstallation
{
    QString Label;
    QPoint Pixel;
};

struct TRiskPipeline
{
    QString Id, Label;
    QPoint Start, End;
};

struct TRiskMapObjects
{
    QList<TRiskPoint> Points;
    int PointRadius = 4, PointColour = 0x808000;
    QList<TRiskInstallation> Installations;
    int InstallationRadius = 4, InstallationColour = 0x800000;
    QList<TRiskPipeline> Pipelines;
    int PipelineWidth = 1, PipelineColour = 0x800000;
};

// ScenarioNumber limits the points to that NUMSC when not negative.
TRiskMapObjects ReadRiskMapObjects(const QString& siteId, int scenarioNumber, const TRiskMapBinding& binding);

// The metres of a parent object's point on the site's map: its own metres less the site's position on
// the parent map, turned by PPDEG about the reference point with the pixel distance in metres at the
// parent map's scale.
struct TParentPointInput
{
    QPoint Pixel;           // on the parent map
    double Xm = 0, Ym = 0;  // stored metres
    double Degrees = 0;     // PPDEG
};
QPointF ParentPointMetres(const TParentPointInput& point, double siteX, double siteY, const TRiskMapBinding& binding,
                          double parentScale);

// The label position of a pipeline: start plus half the absolute difference, even for a line drawn
// right to left.
QPoint PipelineLabelAt(const TRiskPipeline& pipeline);

}   // namespace heldra

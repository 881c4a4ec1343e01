/*
 * Spreads the harm of a fireball, a jet fire or a pool fire over the risk grid of an object
 * without opening the calculation window. Each run hands RunHeadlessRiskField a lambda that loads
 * the method row, checks it and walks the grid, working out the harm node by node from the given
 * frequency. The lambda returns 1 after the walk and 0 when it stops earlier; it fills the message
 * only when a parameter check fails, so the other early stops carry no text.
 */
#include "modules/hazard/ui/fire/FireRiskRuns.h"

#include "modules/hazard/core/fire/FireBall.h"
#include "modules/hazard/core/fire/FireRiskNodes.h"
#include "modules/hazard/core/mapwindow/MapGeometry.h"
#include "modules/hazard/core/mapwindow/RiskGridWalk.h"
#include "modules/hazard/ui/fire/JetFlameZones.h"
#include "modules/hazard/ui/mapwindow/MapWindowEntries.h"

#include <QImage>
#include <cmath>

namespace heldra {

namespace {

constexpr int RiskPixelsPerInch = 96;

// The calculation's row of the method code, or an empty one of the accident when it has none.
TMethodRow RowOf(const QString& accidentId, int methodCode, const QStringList& columns)
{
    // With no stored row the caller still gets one that carries both keys but no values, so the
    // parameter checks can run on it and report what is absent.
    if (std::optional<TMethodRow> row = LoadMethodRow(accidentId, methodCode, columns))
        return *row;
    TMethodRow row;
    row.AccidentId = accidentId;
    row.MethodCode = methodCode;
    return row;
}

}   // namespace

int CalcFireBallRiskField(QWidget* waitForm, int methodCode, const QString& accidentId, const QString& objectId, double frequency)
{
    return RunHeadlessRiskField(waitForm, accidentId, [&](QString* message) {
        const TFireBallMethod method;
        const TMethodRow row = RowOf(accidentId, methodCode, method.Columns());
        // Only the newer codes need the height of the centre.
        if (IsNewerFireBallCode(methodCode)) {
            const QStringList failed = method.CheckAllParam(row);
            if (!failed.isEmpty()) {
                *message = CheckFailureText(failed);
                return 0;
            }
        }
        WalkRiskGrid(accidentId, objectId, [&](double r) { return FireBallRiskNode(row, r, frequency); });
        return 1;
    });
}

int CalcTorchlightRiskField(QWidget* waitForm, int methodCode, const QString& accidentId, const QString& objectId, double frequency)
{
    return RunHeadlessRiskField(waitForm, accidentId, [&](QString* message) {
        const TJetFire jet;
        // The two drawing columns are added for the footprint image; removing duplicates keeps
        // each name once if the method already lists it.
        QStringList columns = jet.Columns() << QStringLiteral("MAP_STEP") << QStringLiteral("ANGLE_DELTA");
        columns.removeDuplicates();
        TMethodRow row = RowOf(accidentId, methodCode, columns);
        const QStringList failed = jet.CheckParams(row);
        if (!failed.isEmpty()) {
            *message = TJetFire::CheckParamsText(failed);
            return 0;
        }
        // The kind is stored as a floating number, so it is rounded, not truncated: 1.9999 gives
        // 2.
        const int kind = int(std::lround(row.Value(QStringLiteral("CL01"))));
        if (kind != 1 && row.Value(QStringLiteral("V")) == 0)
            return 0;
        QImage footprint;
        WalkRiskGridNodes(accidentId, objectId, [&](const TGridNode& node, const TGridOrder& order) {
            // Kind 2 is computed from the node's distance and kind 1 from the drawn flame below;
            // other kinds leave every node with an empty harm.
            if (kind == 2)
                return node.HasFoot ? JetFireRiskNode(jet, row, node.Metres, frequency) : TNodeHarm{};
            if (kind != 1)
                return TNodeHarm{};
            // The image is drawn at the first node, since the grid's size and scale arrive only
            // with the walk, and is then kept for the nodes that follow.
            if (footprint.isNull()) {
                // The flame drawn in the grid's own pixels: one pixel a metre without a scale.
                const int ppcm = PixelsPerCm(RiskPixelsPerInch);
                const double metresPerPixel = order.ScaleX != 0 ? order.ScaleX : 1;
                // Metres per pixel times pixels per centimetre gives metres per centimetre, and
                // the division makes it kilometres. With 2 m a pixel and 38 pixels a centimetre
                // this is 76 m, so 0.076. It must be set before the drawing call, which reads the
                // row.
                row.Set(QStringLiteral("MAP_STEP"), metresPerPixel * ppcm / 1000);
                footprint = GetTorchlightImg(row, order.X2, order.Y2, order.XA, order.YA, order.StepX, ppcm);
            }
            // A node may lie outside the image, where pixelColor would give an invalid colour, so
            // white is used there.
            const QColor colour = footprint.valid(node.X, node.Y) ? footprint.pixelColor(node.X, node.Y) : QColor(Qt::white);
            return JetFootprintRiskNode(colour, node.Metres, frequency);
        });
        return 1;
    });
}

int CalcHeatRadiationRiskField(QWidget* waitForm, int methodCode, const QString& accidentId, const QString& objectId,
                               double frequency)
{
    return RunHeadlessRiskField(waitForm, accidentId, [&](QString* message) {
        const TPoolFire pool;
        const TMethodRow row = RowOf(accidentId, methodCode, pool.Columns());
        const QStringList failed = pool.CheckParams(row);
        if (!failed.isEmpty()) {
            *message = TPoolFire::CheckParamsText(failed);
            return 0;
        }
        // A calculation its window never computed has nothing to spread.
        if (row.Value(QStringLiteral("QE1")) == 0)
            return 0;
        WalkRiskGrid(accidentId, objectId, [&](double r) { return PoolFireRiskNode(pool, row, r, frequency); });
        return 1;
    });
}

}   // namespace heldra

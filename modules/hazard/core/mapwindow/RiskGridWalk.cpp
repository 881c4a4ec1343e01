#include "modules/hazard/core/mapwindow/RiskGridWalk.h"

#include "modules/hazard/core/DM.h"
#include "modules/hazard/core/HeldraRoutines.h"
#include "modules/hazard/core/HeldraState.h"

#include <QCoreApplication>
#include <QPointF>
#include <cmath>

namespace heldra {

int TGridOrder::NodeCount() const
{
    if (!Ordered)
        return Y2 - Y1;
    return static_cast<int>(std::lround((double(X2 - X1) / StepX) * (double(Y2 - Y1) / StepY)));
}

TGridOrder ReadGridOrder(const QString& accidentId, const QString& objectId)
{
    TGridOrder order;
    const auto rows = DM->GetRows(QStringLiteral("select X1, X2, Y1, Y2, XA, YA, XE, YE, STEPX, STEPY, SCALEX "
                                                 "from HELDRA_CHANGE where TI_ID=? and OS_ID=?"),
                                  {accidentId, objectId});
    if (rows.empty())
        return order;
    const QVariantList& row = rows.front();
    order.Ordered = true;
    int* const fields[] = {&order.X1, &order.X2, &order.Y1, &order.Y2, &order.XA,
                           &order.YA, &order.XE, &order.YE, &order.StepX, &order.StepY};
    for (int i = 0; i < 10; ++i)
        *fields[i] = row.value(i).toInt();
    order.ScaleX = row.value(10).toDouble();
    // The caller never writes a step below 1; a zero step would never end the walk.
    order.StepX = std::max(order.StepX, 1);
    order.StepY = std::max(order.StepY, 1);
    return order;
}

std::optional<QPointF> GetPointOnLine(double xa, double ya, double xe, double ye, double x, double y)
{
    if (xa == xe && ya == ye)
        return QPointF(xa, ya);
    if (xa == xe) {
        if (y < std::min(ya, ye) || y > std::max(ya, ye))
            return std::nullopt;
        return QPointF(xa, y);
    }
    const double m = (ye - ya) / (xe - xa);
    const double c = ya - xa * m;
    const double fx = (x - m * c + m * y) / (m * m + 1);
    const double fy = (c + x * m + y * m * m) / (m * m + 1);
    if (fx < std::min(xa, xe) || fx > std::max(xa, xe))
        return std::nullopt;
    return QPointF(fx, fy);
}

double CountDistance(double x1, double y1, double x2, double y2)
{
    return PointDistance(x1, y1, x2, y2);
}

void WalkRiskGrid(const QString& accidentId, const QString& objectId,
                  const std::function<TNodeHarm(double metres)>& harm, TSourceNode sourceNode)
{
    WalkRiskGridNodes(
        accidentId, objectId,
        [&harm](const TGridNode& node, const TGridOrder&) { return node.HasFoot ? harm(node.Metres) : TNodeHarm{}; },
        sourceNode);
}

void WalkRiskGridNodes(const QString& accidentId, const QString& objectId,
                       const std::function<TNodeHarm(const TGridNode& node, const TGridOrder& order)>& harm,
                       TSourceNode sourceNode)
{
    DM->ExecSql(QStringLiteral("delete from HELDRA_QPOINT where TI_ID=? and OS_ID=?"), {accidentId, objectId});
    const TGridOrder order = ReadGridOrder(accidentId, objectId);
    const int total = order.NodeCount();
    const int lineFlag = order.PointSource() ? 0 : 1;
    int counter = 1;
    // One prepared insert; the nodes of each x are committed together, and a stop keeps the nodes
    // stored before it.
    TBatchInsert insert(QStringLiteral("insert into HELDRA_QPOINT (ID, TI_ID, OS_ID, X, Y, Q, PR, VAL01, RL, IS_PIPE) "
                                       "values (next value for GEN_GENID, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    for (int x = order.X1; x <= order.X2; x += order.StepX) {
        for (int y = order.Y1; y <= order.Y2 && !Heldra.Risk.RiskCalcStopped; y += order.StepY) {
            if (QCoreApplication::instance())
                QCoreApplication::processEvents();
            double pixels = -1;
            if (order.PointSource()) {
                pixels = CountDistance(x, y, order.XA, order.YA);
            } else if (const auto foot = GetPointOnLine(order.XA, order.YA, order.XE, order.YE, x, y)) {
                pixels = CountDistance(x, y, foot->x(), foot->y());
            }
            if (pixels == 0 && sourceNode == TSourceNode::Skip)
                continue;
            const double metres = order.Metres(pixels);
            if (Heldra.Risk.Progress)
                Heldra.Risk.Progress(QStringLiteral("Обрабатывается точка %1 из %2").arg(counter++).arg(total));
            const TNodeHarm node = harm(TGridNode{x, y, metres, pixels >= 0}, order);
            insert.Add({accidentId, objectId, x, y, node.Q, node.Probit, node.Value, metres, lineFlag});
        }
        insert.Commit();
    }
    DM->ExecSql(QStringLiteral("delete from HELDRA_CHANGE where TI_ID=? and OS_ID=?"), {accidentId, objectId});
}

int RunRiskField(const TMapMethod& method, const QString& accidentId, const QString& objectId, double frequency,
                 QString* checkMessage, const TRiskRunOptions& options)
{
    const int code = options.MethodCode != 0 ? options.MethodCode : AccidentKind(accidentId, method.ProjectCode());
    std::optional<TMethodRow> found = LoadMethodRow(accidentId, code, method.Columns());
    if (!found && options.InsertMissingRow) {
        InsertMethodRow(accidentId, code);
        found = LoadMethodRow(accidentId, code, method.Columns());
    }
    if (!found) {
        found = TMethodRow{};
        found->AccidentId = accidentId;
        found->MethodCode = code;
    }
    TMethodRow& row = *found;
    const QStringList failed = method.CheckAllParam(row);
    if (!failed.isEmpty()) {
        if (checkMessage)
            *checkMessage = CheckFailureText(failed);
        return 0;
    }
    if (!method.RiskReady(row))
        return 0;
    method.RecomputeForRisk(row);
    SaveMethodRow(row);
    if (method.PointSourceOnly()) {
        WalkRiskGridNodes(
            row.AccidentId, objectId,
            [&](const TGridNode& node, const TGridOrder& order) {
                return method.HarmAt(row, order.Metres(CountDistance(node.X, node.Y, order.XA, order.YA)), frequency);
            },
            options.SourceNode);
        return 1;
    }
    WalkRiskGrid(row.AccidentId, objectId, [&](double metres) { return method.HarmAt(row, metres, frequency); },
                 options.SourceNode);
    return 1;
}

}   // namespace heldra

#pragma once
// The risk-field grid walk of the map calculation methods: the grid order a risk window leaves in
// HELDRA_CHANGE (or, without one, the 0-1000 m distance profile), the distance of each node from the
// source point or line, and one HELDRA_QPOINT row per node with what the method gives for it. It
// runs without windows; the risk window's stop flag ends it early.

#include "modules/hazard/core/mapwindow/MapMethod.h"

#include <QString>
#include <functional>
#include <optional>

namespace heldra {

struct TGridOrder
{
    int X1 = 0, X2 = 0, Y1 = 0, Y2 = 1000;
    int XA = 0, YA = 0, XE = 0, YE = 0;
    int StepX = 1, StepY = 1;
    double ScaleX = 0;
    bool Ordered = false;   // read from a risk window's order, not the default profile

    bool PointSource() const { return XE == -1 || YE == -1; }
    // Pixels in metres: by the scale, unless there is none or both steps are 1.
    double Metres(double pixels) const { return ScaleX != 0 && !(StepX == 1 && StepY == 1) ? ScaleX * pixels : pixels; }
    // The nodes the progress text counts: 1000 for the default profile.
    int NodeCount() const;
};

// The order of the scenario, or the distance profile (node (0, y) for y = 0 to 1000 m) when none.
TGridOrder ReadGridOrder(const QString& accidentId, const QString& objectId);

// The foot of the perpendicular from (X, Y) on the segment A-E; none when it falls outside. A segment
// whose ends coincide is its own foot.
std::optional<QPointF> GetPointOnLine(double xa, double ya, double xe, double ye, double x, double y);
double CountDistance(double x1, double y1, double x2, double y2);

// What the walk does with a node at distance 0 from the source.
enum class TSourceNode
{
    Write,   // a row like any other
    Skip,    // no row and no progress step
};

// Walks the grid of the scenario (accident, object): earlier rows of the scenario go first, each
// node gets a committed row, the order is deleted at the end. Harm is asked only for nodes with a
// distance; a node without a foot gets RL -1 (scaled) and zeros.
void WalkRiskGrid(const QString& accidentId, const QString& objectId,
                  const std::function<TNodeHarm(double metres)>& harm, TSourceNode sourceNode = TSourceNode::Write);

// A node of the walk with its distance from the source in metres (-1 scaled without a foot), for
// methods whose harm depends on where the node lies and not only how far.
struct TGridNode
{
    int X = 0;
    int Y = 0;
    double Metres = 0;
    bool HasFoot = true;
};
// WalkRiskGrid asking the method for every node with its position.
void WalkRiskGridNodes(const QString& accidentId, const QString& objectId,
                       const std::function<TNodeHarm(const TGridNode& node, const TGridOrder& order)>& harm,
                       TSourceNode sourceNode = TSourceNode::Write);

// How a headless run finds its method row and treats the source node.
struct TRiskRunOptions
{
    // The code the calculation was saved under; 0: the accident's kind (ProjectCode when it has none).
    int MethodCode = 0;
    TSourceNode SourceNode = TSourceNode::Write;
    // A missing method row is made (and then checked); off, the run checks an empty row and writes nothing.
    bool InsertMissingRow = true;
};

// The headless risk-field run of a method on the accident: its method row (see the options), the
// check, the recomputed results, the walk. 1 when the grid was computed; 0 with CheckMessage when the
// check failed, 0 without one when the method's stored results are not ready.
int RunRiskField(const TMapMethod& method, const QString& accidentId, const QString& objectId, double frequency,
                 QString* checkMessage = nullptr, const TRiskRunOptions& options = {});

}   // namespace heldra

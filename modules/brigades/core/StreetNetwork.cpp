/*
 * Turns street polylines into sections, builds a graph from them and answers distance questions on
 * it. CutStreets splits the streets at their crossings; TStreetNetwork makes nodes of the section
 * ends and keeps the links in a square matrix, where a length of -1 means no link. Attach ties a
 * free point to the graph, after which either ReachableFrontier spreads a distance budget from
 * that node or FindAccessPath searches for the shortest way. Geometry stays in whole pixels, while
 * lengths are in millimetres through the scale.
 */
#include "modules/brigades/core/StreetNetwork.h"

#include "platform/gfx/PlaneGeometry.h"
#include "platform/text/Rounding.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace brigadeplan {

namespace {

// QString::number ignores the user's locale, which is what keeps the decimal separator a point; 15
// significant digits are kept.
QString millimetreText(double value)
{
    return QString::number(value, 'g', 15);
}

int roundToInt(double value)
{
    return static_cast<int>(Round(value));
}

}   // namespace

QString TSchemeScale::CalcMXS(double x) const
{
    return millimetreText(CalcMX(x));
}

QString TSchemeScale::CalcMYS(double y) const
{
    return millimetreText(CalcMY(y));
}

// The axes are scaled before the distance is taken, since MX and MY may differ: with MX 10 and MY
// 20, a pixel offset of (3, 2) becomes (30, 40), that is 50 mm.
double TSchemeScale::Distance(QPoint a, QPoint b) const
{
    return PointDistance(CalcMX(a.x()), CalcMY(a.y()), CalcMX(b.x()), CalcMY(b.y()));
}

std::vector<TStreetSection> CutStreets(const std::vector<TStreetLine>& streets, const TSchemeScale& scale,
                                       const std::function<void()>& streetDone)
{
    std::vector<TStreetSection> sections;
    for (const TStreetLine& street : streets) {
        for (int p = 0; p + 1 < street.Points.size(); ++p) {
            const QPoint from = street.Points[p];
            const QPoint to = street.Points[p + 1];
            // Repeated points in a polyline give no section.
            if (to == from)
                continue;
            QVector<QPoint> cut{from, to};
            for (const TStreetLine& other : streets) {
                // A street is not tested against itself, so a place where it crosses its own line
                // does not cut it.
                if (&other == &street)
                    continue;
                for (int q = 0; q + 1 < other.Points.size(); ++q) {
                    // The pieces are tested in list order, crossings already found included.
                    for (int piece = 0; piece + 1 < cut.size(); ++piece) {
                        const QPoint x = SegmentIntersection(other.Points[q], other.Points[q + 1], cut[piece], cut[piece + 1]);
                        // A result with a zero coordinate is taken as no crossing, and a crossing
                        // at an end of the piece adds no cut.
                        if (x.x() != 0 && x.y() != 0 && x != cut[piece] && x != cut[piece + 1]) {
                            cut.append(x);
                            break;
                        }
                    }
                }
            }
            const bool ascending = to.x() + to.y() >= from.x() + from.y();
            // Crossings were appended behind the two ends, so the list has to be ordered before it
            // is read as a chain. From (10, 10) to (50, 30) the sums are 20 and 80, ascending; a
            // crossing at (30, 20), sum 50, lands between them.
            std::stable_sort(cut.begin(), cut.end(), [ascending](QPoint a, QPoint b) {
                return ascending ? a.x() + a.y() < b.x() + b.y() : a.x() + a.y() > b.x() + b.y();
            });
            for (int i = 0; i + 1 < cut.size(); ++i) {
                TStreetSection section;
                section.ID = QString::number(sections.size() + 1);
                section.Name = street.Name;
                section.End1 = cut[i];
                section.End2 = cut[i + 1];
                // Scaling by ten around the rounding keeps one decimal: 123.46 becomes 1234.6,
                // then 1235, then 123.5.
                section.Len = static_cast<double>(Round(10 * scale.Distance(cut[i], cut[i + 1]))) / 10;
                sections.push_back(section);
            }
        }
        if (streetDone)
            streetDone();
    }
    return sections;
}

// Sections are joined purely by equal pixel coordinates: two ends one pixel apart are two separate
// nodes.
QString TStreetNetwork::nodeKey(QPoint p)
{
    return QStringLiteral("%1,%2").arg(p.x()).arg(p.y());
}

TStreetNetwork::TStreetNetwork(const std::vector<TStreetSection>& sections, const TSchemeScale& scale, TUse use)
    : scale_(scale), use_(use), reservedCount_(use == TUse::Zone ? 1 : 2)
{
    // Reserved nodes come first, so Attach can address them as 0 and 1, and the street nodes start
    // at reservedCount_.
    for (int r = 0; r < reservedCount_; ++r) {
        keys_.append(QStringLiteral("0,0"));
        nodes_.push_back({});
    }
    for (const TStreetSection& section : sections) {
        for (const QPoint end : {section.End1, section.End2}) {
            const QString key = nodeKey(end);
            if (!keys_.contains(key)) {
                keys_.append(key);
                nodes_.push_back({end});
            }
        }
    }
    // The matrix is sized only once the nodes are complete: link() multiplies the row by the node
    // count, so adding a node later would shift the existing entries.
    links_.assign(nodes_.size() * nodes_.size(), {});
    for (int j = reservedCount_; j < NodeCount(); ++j) {
        link(j, j).Len = 0;
        const QString key = keys_[j];
        for (const TStreetSection& section : sections) {
            QString otherKey;
            if (nodeKey(section.End1) == key)
                otherKey = nodeKey(section.End2);
            else if (nodeKey(section.End2) == key)
                otherKey = nodeKey(section.End1);
            else
                continue;
            const int other = keys_.indexOf(otherKey);
            if (other < 0) {
                built_ = false;
                return;
            }
            // The length is measured again between the nodes, so the rounding of the section's Len
            // does not enter the network. The opposite direction is set when the outer loop
            // reaches the other end.
            if (other != j)
                link(j, other).Len = scale_.Distance(nodes_[j].Pos, nodes_[other].Pos);
        }
    }
}

void TStreetNetwork::setLinkBoth(int a, int b, double len)
{
    link(a, b).Len = len;
    link(b, a).Len = len;
}

// Picks the nearest link and projects P onto it. If the foot falls on a known node, that node is
// returned and nothing changes; otherwise the reserved node is placed at the foot and splits the
// link. Without a usable link, the nearest street node is returned.
int TStreetNetwork::Attach(QPoint p, int reserved)
{
    const bool footAtEnds = use_ == TUse::Path;
    int bestJ = -1;
    int bestI = -1;
    double best = 0;
    for (int j = 0; j < NodeCount(); ++j)
        for (int k = 0; k < NodeCount(); ++k) {
            // Skips missing links (-1) and the diagonal (0) alike.
            if (link(j, k).Len <= 0)
                continue;
            const double d = PointToSegmentDistance(p, nodes_[j].Pos, nodes_[k].Pos, footAtEnds);
            // A distance of -1 rules the link out; other values are compared by magnitude, and on
            // a tie the link met first stays.
            if (d == -1)
                continue;
            if (bestJ < 0 || std::fabs(d) < best) {
                best = std::fabs(d);
                bestJ = j;
                bestI = k;
            }
        }
    QPoint foot;
    if (bestJ >= 0) {
        foot = ProjectPointOnLine(nodes_[bestJ].Pos, nodes_[bestI].Pos, p);
    } else {
        int nearest = -1;
        double nearestDistance = 0;
        // Reserved nodes are left out, as their positions need not be places on a street.
        for (int n = reservedCount_; n < NodeCount(); ++n) {
            const double d = DistanceBetweenPoints(p, nodes_[n].Pos);
            if (nearest < 0 || d < nearestDistance) {
                nearest = n;
                nearestDistance = d;
            }
        }
        if (nearest < 0)
            return -1;
        return nearest;
    }
    const int existing = keys_.indexOf(nodeKey(foot));
    if (existing >= 0)
        return existing;

    keys_[reserved] = nodeKey(foot);
    nodes_[reserved].Pos = foot;
    // The old length has to be read before the direct link is removed. Removing it forces a way
    // between the two ends to pass through the foot.
    const double oldLen = link(bestJ, bestI).Len;
    setLinkBoth(bestJ, bestI, -1);
    // For a path, the approach from P to the foot is added to both halves, so leaving in either
    // direction includes it: a 100 mm link split 30 to 70 with P 5 mm away gives 35 and 75.
    const double toPoint = use_ == TUse::Path ? scale_.Distance(p, foot) : 0;
    setLinkBoth(reserved, bestJ, scale_.Distance(foot, nodes_[bestJ].Pos) + toPoint);
    setLinkBoth(reserved, bestI, scale_.Distance(foot, nodes_[bestI].Pos) + toPoint);
    // There is room for one split, so in Zone use Restore has to run before the next Attach;
    // otherwise the earlier link could not be put back.
    split_ = {reserved, bestJ, bestI, oldLen};
    return reserved;
}

void TStreetNetwork::Restore()
{
    // Nothing to undo if Attach returned an existing node or Restore has already run.
    if (split_.Reserved < 0)
        return;
    setLinkBoth(split_.J, split_.I, split_.Len);
    setLinkBoth(split_.Reserved, split_.J, -1);
    setLinkBoth(split_.Reserved, split_.I, -1);
    // With the key cleared, a later lookup no longer finds the old foot as an existing node.
    keys_[split_.Reserved].clear();
    split_ = {};
}

// The depth-first spread of the budget, kept on a stack of its own so that a long street network
// cannot exhaust the call stack. A node is entered again whenever it is reached with more in hand.
void TStreetNetwork::spread(int start, double budget)
{
    // One suspended visit to a node: Next is where the scan of its neighbours resumes, and
    // Examined tells whether it had a link other than the one it was entered by.
    struct TFrame
    {
        int A;
        int From;
        double B;
        int Next = 0;
        bool Examined = false;
        int Waiting = -1;   // the node whose visit this frame waits for
    };
    std::vector<TFrame> stack;
    const auto enter = [&](int a, int from, double b) {
        // A node is entered again only with a larger budget. As links are longer than zero and the
        // budget shrinks along them, circling back brings less, and the spread ends.
        if (nodes_[a].Budget != -1 && nodes_[a].Budget >= b)
            return false;
        nodes_[a].Budget = b;
        nodes_[a].Pred = from;
        stack.push_back({a, from, b});
        return true;
    };
    enter(start, -1, budget);
    bool childResult = false;
    while (!stack.empty()) {
        TFrame& f = stack.back();
        if (f.Waiting >= 0) {
            // The visit to the neighbour is over. If it had further links, this one is interior
            // and gets 0; if it was a dead end, the full length is kept, so the street's end
            // becomes a frontier point.
            link(f.A, f.Waiting).Covered = childResult ? 0 : link(f.A, f.Waiting).Len;
            f.Waiting = -1;
        }
        bool descended = false;
        while (f.Next < NodeCount()) {
            const int i = f.Next++;
            if (i == f.From || i == f.A || link(f.A, i).Len <= 0)
                continue;
            f.Examined = true;
            TLink& ai = link(f.A, i);
            // The neighbour was reached with more in hand by another way. Unless its own side
            // already marked the link as interior, this side covers what its budget allows,
            // provided the link is longer than that.
            if (nodes_[i].Budget > f.B) {
                if (link(i, f.A).Covered == 0)
                    ai.Covered = 0;
                else
                    ai.Covered = link(i, f.A).Len > f.B ? f.B : 0;
            } else if (ai.Len >= f.B) {
                // The budget runs out on this link: 30 mm left on a 100 mm link covers 30.
                ai.Covered = f.B;
            } else {
                // The values are copied and Waiting is set before enter(), because its push may
                // move the stack's storage and leave f dangling.
                const int a = f.A;
                const double rest = f.B - ai.Len;
                f.Waiting = i;
                if (enter(i, a, rest)) {
                    descended = true;
                    break;
                }
                // A refused enter() pushed nothing, so the top is still this frame. The link
                // counts as covered in full, and ReachableFrontier then weighs it against the
                // opposite direction.
                stack.back().Waiting = -1;
                link(a, i).Covered = link(a, i).Len;
            }
        }
        if (descended)
            continue;
        childResult = stack.back().Examined;
        stack.pop_back();
    }
}

QPoint TStreetNetwork::pointAlong(int from, int to, double fraction) const
{
    const QPoint j = nodes_[from].Pos;
    const QPoint k = nodes_[to].Pos;
    const double dx = k.x() - j.x();
    const double dy = k.y() - j.y();
    // Steps along the longer axis, so the divisor is the larger difference and a vertical link
    // divides by dy instead of zero. The two nodes must differ in position. Fraction 0.3 from (0,
    // 0) to (100, 50) gives x 30, then y 15.
    if (std::fabs(dy) < std::fabs(dx)) {
        const double m = dy / dx;
        const double c = j.y() - j.x() * m;
        const int x = roundToInt(dx * fraction + j.x());
        return {x, roundToInt(m * x + c)};
    }
    const double m = dx / dy;
    const double c = j.x() - j.y() * m;
    const int y = roundToInt(dy * fraction + j.y());
    return {roundToInt(m * y + c), y};
}

QVector<QPoint> TStreetNetwork::ReachableFrontier(int start, double budgetMm)
{
    // Traces of an earlier run must go first: a leftover budget would make enter() refuse nodes.
    for (TNode& node : nodes_) {
        node.Budget = -1;
        node.Pred = -1;
    }
    for (TLink& l : links_)
        l.Covered = -1;
    spread(start, budgetMm);

    const int count = NodeCount();
    for (int j = 0; j < count; ++j)
        for (int k = 0; k < count; ++k) {
            TLink& jk = link(j, k);
            TLink& kj = link(k, j);
            // Covered from both ends with an overlap, the link has no frontier: 70 and 60 on a 100
            // mm link make 130. With 60 and 30 a gap remains and both points stay. A dead end, 100
            // against the untouched -1, gives 99 and is kept.
            if (jk.Covered + kj.Covered > jk.Len) {
                jk.Covered = 0;
                kj.Covered = 0;
            }
            // An interior mark in one direction also cancels the other; the loops visit both
            // orders of a pair, so it works either way round.
            if (jk.Covered == 0)
                kj.Covered = 0;
        }
    QVector<QPoint> frontier;
    for (int j = 0; j < count; ++j)
        for (int k = 0; k < count; ++k)
            if (link(j, k).Covered > 0)
                frontier.append(pointAlong(j, k, link(j, k).Covered / link(j, k).Len));
    return frontier;
}

std::optional<TAccessPath> FindAccessPath(const std::vector<TStreetSection>& sections, const TSchemeScale& scale,
                                          QPoint a, QPoint b)
{
    TStreetNetwork network(sections, scale, TStreetNetwork::TUse::Path);
    if (!network.Built())
        return std::nullopt;
    // The two points take different reserved nodes, so the second attachment does not overwrite
    // the first.
    const int from = network.Attach(a, 0);
    const int to = network.Attach(b, 1);
    if (from < 0 || to < 0)
        return std::nullopt;

    // Shortest distances from A's node over the link matrix.
    const int count = network.NodeCount();
    // Dijkstra's algorithm with a plain scan for the nearest open node; -1 stands for not reached
    // yet, hence the sign tests before the comparisons.
    std::vector<double> distance(count, -1);
    std::vector<int> pred(count, -1);
    std::vector<bool> done(count, false);
    distance[from] = 0;
    for (;;) {
        int a = -1;
        for (int n = 0; n < count; ++n)
            if (!done[n] && distance[n] >= 0 && (a < 0 || distance[n] < distance[a]))
                a = n;
        if (a < 0)
            break;
        done[a] = true;
        for (int i = 0; i < count; ++i) {
            const double len = network.LinkLen(a, i);
            if (i == a || len < 0)
                continue;
            if (distance[i] < 0 || distance[a] + len < distance[i]) {
                distance[i] = distance[a] + len;
                pred[i] = a;
            }
        }
    }
    if (distance[to] < 0)
        return std::nullopt;
    TAccessPath path;
    path.Length = distance[to];
    // Follows the predecessors back from B's node, prepending so that the points run from A to B.
    // They are node positions, not A and B themselves; if both attach to one node, the path is a
    // single point of length 0.
    for (int n = to; n >= 0; n = n == from ? -1 : pred[n])
        path.Points.prepend(network.NodePoint(n));
    return path;
}

}   // namespace brigadeplan

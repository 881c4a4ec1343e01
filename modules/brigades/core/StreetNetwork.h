#pragma once
// The street network of a site plan: street polylines cut into sections at their vertices and at
// their crossings, a network of nodes and links measured in millimetres through the scheme's scale,
// points attached to it, the part of it within a distance of a point (its frontier points), and the
// shortest way between two points.

#include <QPoint>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>
#include <optional>
#include <vector>

namespace brigadeplan {

// Millimetres of terrain per scheme pixel along each axis.
struct TSchemeScale
{
    double MX = 0;
    double MY = 0;

    double CalcMX(double x) const { return x * MX; }
    double CalcMY(double y) const { return y * MY; }
    // The same as text with "." as the decimal separator (OBJKOOR.XM and YM).
    QString CalcMXS(double x) const;
    QString CalcMYS(double y) const;
    // The distance between two pixel points in millimetres.
    double Distance(QPoint a, QPoint b) const;
};

// A street polyline of the plan.
struct TStreetLine
{
    QString ID;
    QString Name;
    QVector<QPoint> Points;
};

// One row of the window's street table.
struct TStreetSection
{
    QString ID;   // running number from 1
    QString Name;
    double Len = 0;   // millimetres, to a tenth
    QPoint End1;
    QPoint End2;
};

// The sections of the streets: every polyline cut at its own vertices and at each crossing with
// another street, in the order of the streets and their points. StreetDone runs after each street.
std::vector<TStreetSection> CutStreets(const std::vector<TStreetLine>& streets, const TSchemeScale& scale,
                                       const std::function<void()>& streetDone = {});

struct TAccessPath
{
    QVector<QPoint> Points;   // from A's node to B's node
    double Length = 0;        // millimetres
};

class TStreetNetwork
{
public:
    // Zone: one reserved node for a building's point, restored after each use. Path: two reserved
    // nodes, for the two ends of a way.
    enum class TUse { Zone, Path };

    TStreetNetwork(const std::vector<TStreetSection>& sections, const TSchemeScale& scale, TUse use);

    // False when a section end is missing from the nodes ("Нет возможности обработать заданную сеть
    // улиц и подъездных путей"); nothing else may be asked then.
    bool Built() const { return built_; }
    static inline const QString BrokenNetworkText =
        QStringLiteral("Нет возможности обработать заданную сеть улиц и подъездных путей");

    int NodeCount() const { return static_cast<int>(nodes_.size()); }
    QPoint NodePoint(int node) const { return nodes_[node].Pos; }
    int NodeOf(QPoint p) const { return keys_.indexOf(nodeKey(p)); }
    // The link length in millimetres, -1 without a link.
    double LinkLen(int from, int to) const { return link(from, to).Len; }

    // Attaches P: the node where it meets the network (a reserved node splitting the nearest link
    // when the foot is not a node yet); -1 when it meets neither a link nor a node. Reserved is the
    // reserved node to use (0, or 1 for the second point of a path).
    int Attach(QPoint p, int reserved = 0);
    // Zone use: takes back what the last Attach changed.
    void Restore();

    // Zone use: the frontier points of the part of the network within BudgetMm of the node.
    QVector<QPoint> ReachableFrontier(int start, double budgetMm);
    // Covered length of the link from the row node after the last ReachableFrontier (-1 untouched).
    double Covered(int from, int to) const { return link(from, to).Covered; }

private:
    struct TNode
    {
        QPoint Pos;
        double Budget = -1;
        int Pred = -1;
    };
    struct TLink
    {
        double Len = -1;
        double Covered = -1;
    };
    static QString nodeKey(QPoint p);
    TLink& link(int from, int to) { return links_[static_cast<size_t>(from) * nodes_.size() + to]; }
    const TLink& link(int from, int to) const { return links_[static_cast<size_t>(from) * nodes_.size() + to]; }
    void setLinkBoth(int a, int b, double len);
    void spread(int start, double budget);
    QPoint pointAlong(int from, int to, double fraction) const;

    TSchemeScale scale_;
    TUse use_;
    int reservedCount_;
    bool built_ = true;
    QStringList keys_;
    std::vector<TNode> nodes_;
    std::vector<TLink> links_;
    // What the last zone attachment changed.
    struct TSplit
    {
        int Reserved = -1;
        int J = -1;
        int I = -1;
        double Len = -1;
    } split_;
};

// The shortest way along the streets between pixel points A and B; none when the network is broken,
// a point cannot be attached, or B cannot be reached from A.
std::optional<TAccessPath> FindAccessPath(const std::vector<TStreetSection>& sections, const TSchemeScale& scale,
                                          QPoint a, QPoint b);

}   // namespace brigadeplan

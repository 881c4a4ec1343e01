#pragma once
// The longitudinal profile of a pipeline's route as lines and texts on a picture: the axes, the
// reference levels of the lowest and highest heights and one line per section or segment from its
// start height to its end height. The data module's profile spreads the parts evenly; the register's
// may follow the route to scale.

#include <QLine>
#include <QPoint>
#include <QSize>
#include <QString>
#include <optional>
#include <vector>

namespace pipes {

struct TProfilePart
{
    QString Id;
    double Length = 0, Z1 = 0, Z2 = 0;   // nulls read as 0
};

struct TProfileHeights
{
    double Low = 0, High = 0;   // the smaller of min(Z1), min(Z2); the larger of max(Z1), max(Z2)
    double Length = 0;          // the sum of the parts' lengths
};

enum class EProfilePen
{
    Axis,        // black, solid, width 2
    Reference,   // black, dashed, width 1: the dividers and the reference levels
    Part,        // black, solid, width 2
    Highlight,   // the highlight colour, solid, width 2
};

struct TProfileLine
{
    QLine Line;
    EProfilePen Pen;
};

struct TProfileText
{
    QPoint TopLeft;
    QString Text;
};

struct TProfileDrawing
{
    QSize Size;
    std::vector<TProfileLine> Lines;
    std::vector<TProfileText> Texts;
};

// The drawing on a picture of Size: each part advances X by its entry of Advances from the left axis.
TProfileDrawing LayoutProfile(QSize size, const TProfileHeights& heights, const std::vector<TProfilePart>& parts,
                              const std::vector<int>& advances, const QString& highlightId);
// Every part advances by the width between the axes over their number, rounded.
std::vector<int> EvenAdvances(int width, size_t count);
// Each part advances by its length to scale: pixels per centimetre / metres per centimetre x length.
std::vector<int> ScaledAdvances(const std::vector<TProfilePart>& parts, double pixelsPerCm, double scale);

// ---- from the database ----
// The heights and parts of the rows whose IDM is Parent (and whose KR is Level, when given); the
// parts in the database's order, or by FBEGIN.
TProfileHeights LoadProfileHeights(const QString& parent, std::optional<int> level = std::nullopt);
std::vector<TProfilePart> LoadProfileParts(const QString& parent, std::optional<int> level = std::nullopt,
                                           bool byBegin = false);

// The data module's profile of Parent's children on a picture its holder's size less (5, 20), with
// HighlightId drawn highlighted; none for an empty Parent.
std::optional<TProfileDrawing> PipelineProfile(const QString& parent, const QString& highlightId, QSize holder);

// The register's row as its profile needs it.
struct TProfileRow
{
    QString Id, Idm;
    int Kr = 0;
    double Scale = 0;   // metres per centimetre; 0 for none
    bool NoScale = false;
};
// The level the register draws for its current row: the row's sections (KR 0), its segments (KR 1)
// or the segments of its section (KR 2), with the row in the highlight; none when it draws nothing
// (no scale while not drawn without regard to lengths). Holder is the scroll box's size.
std::optional<TProfileDrawing> RegisterProfile(const TProfileRow& row, int pixelsPerInch, QSize holder);

// "100,000": a reference height with three decimals and the user's separator.
QString ProfileHeightText(double z);

}   // namespace pipes

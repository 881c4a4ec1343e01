#pragma once
// The block scheme of the builder: the blocks of a list drawn as a flow chart, one shape per block
// stacked in list order, joined by their links and closed by the End shape. It keeps the shapes and
// the blocks' link fields in step and finds the link under the mouse.

#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

class TDestExpr;
class TExprList;

// Where a link of a shape leads: a shape's index, the End, or nowhere.
constexpr int ToEnd = -1;
constexpr int ToNothing = -2;

struct TBlockShemItem
{
    TDestExpr* Block = nullptr;
    QRect Bounds;
    bool Selected = false;
    int TrueTarget = ToNothing;
    int FalseTarget = ToNothing;
};

class TBlockShema : public QWidget
{
    Q_OBJECT

public:
    static constexpr int ShapeLeft = 120;
    static constexpr int ShapeWidth = 200;
    static constexpr int BlockHeight = 50;
    static constexpr int EndHeight = 30;
    static constexpr int Gap = 20;

    explicit TBlockShema(QWidget* parent = nullptr);

    // Runs when a press on a shape selected it.
    std::function<void(int index)> OnSelected;
    // Runs after a click inserted a block.
    std::function<void()> OnChanged;
    // The status a click on the free scheme inserts (set by the builder's add buttons); -1 none.
    int PendingStatus = -1;

    void Load(TExprList& blocks);
    int ShapeCount() const { return static_cast<int>(shapes_.size()); }
    const TBlockShemItem* Shape(int index) const;
    bool HasDataShape() const { return dataShape_; }
    QRect EndBounds() const { return endBounds_; }
    int SelectedIndex() const;
    void Select(int index);
    // A new block of the status before the first shape whose top is at or below y; its index.
    int InsertBlock(int status, int y);
    void DeleteSelected();
    void Relayout();
    void ResolveLinks();
    // Writes the drawn links back into the blocks' link fields, as positions of the kept list.
    void StoreLinks();

    struct TLinkHit
    {
        int Shape = -1;
        bool TrueOutput = true;
    };
    std::optional<TLinkHit> LinkAt(const QPoint& point) const;

    // The side of the shape's handle at the point (1 left, 2 right, 3 bottom), 0 for none.
    int HandleAt(int shape, const QPoint& point) const;
    // A link of the shape's output to the target (ToEnd, a shape, or ToNothing) leaving at the side.
    void SetLink(int shape, bool trueOutput, int target, int side);
    // The shape goes to the place after every other shape whose top lies above the top; its index.
    int MoveShape(int shape, int top);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    enum class TDrag { None, Link, Move, Offset };
    // 1 when an empty leading Data block will not be kept: stored positions count from the next block.
    int KeptOffset() const;
    void DrawShape(QPainter& painter, const TBlockShemItem& shape) const;
    void DrawLink(QPainter& painter, const TBlockShemItem& shape, bool trueOutput) const;
    QRect TargetBounds(int target) const;

    TExprList* blocks_ = nullptr;
    std::vector<TBlockShemItem> shapes_;
    bool dataShape_ = false;
    QRect endBounds_;
    // The mouse drag under way.
    TDrag drag_ = TDrag::None;
    int dragShape_ = -1;
    int dragSide_ = 0;
    bool dragTrueOutput_ = true;
    QPoint dragPoint_;
    int dragGrab_ = 0;   // where the moved shape was taken, from its top
};

/*
 * Shows a list of expression blocks as a flowchart column and lets the mouse select, insert,
 * reorder and link them. Load fills shapes_ from the block list and must come first; from then on
 * shape i stands for block i, so each insertion, move or deletion is made in both. Links are held
 * as shape indices or the markers ToEnd and ToNothing, and reach the blocks' own destination
 * fields through StoreLinks. A mouse press picks the kind of drag, moves only update the preview,
 * and the release commits it and calls OnChanged.
 */
#include "report/designer/BlockShema.h"

#include "report/expr/ExprList.h"
#include "report/template/VarList.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QRandomGenerator>

namespace {

// Sets only the block pointer; Relayout supplies the bounds, and ResolveLinks the targets for
// loaded blocks.
TBlockShemItem ShapeOf(TDestExpr* block)
{
    TBlockShemItem shape;
    shape.Block = block;
    return shape;
}

QPolygon Diamond(const QRect& r)
{
    const QPoint c = r.center();
    return QPolygon({QPoint(c.x(), r.top()), QPoint(r.right(), c.y()), QPoint(c.x(), r.bottom()), QPoint(r.left(), c.y())});
}

// The slanted ends take 10 pixels on each side, so the rectangle must be wider than 20 or the
// outline crosses itself.
QPolygon Hexagon(const QRect& r)
{
    const int y = r.center().y();
    return QPolygon({QPoint(r.left() + 10, r.top()), QPoint(r.right() - 10, r.top()), QPoint(r.right(), y),
                     QPoint(r.right() - 10, r.bottom()), QPoint(r.left() + 10, r.bottom()), QPoint(r.left(), y)});
}

QPolygon Parallelogram(const QRect& r)
{
    return QPolygon({QPoint(r.left() + 10, r.top()), QPoint(r.right(), r.top()), QPoint(r.right() - 10, r.bottom()),
                     QPoint(r.left(), r.bottom())});
}

// What a shape shows inside: the variables of a Data block, the values of the others.
QString BlockContent(const TDestExpr& block)
{
    QString text;
    const TCustomItemCollection* list = block.ValueList();
    // A null list gives an empty text, and an item of neither type adds nothing.
    for (int i = 0; list && i < list->Count(); ++i) {
        if (const auto* variable = list->ItemAs<TVarListItem>(i))
            text += variable->GetDisplayText() + QStringLiteral("; ");
        else if (const auto* item = list->ItemAs<TCustomItem>(i))
            text += item->GetDisplayText() + QLatin1Char(' ');
    }
    return text;
}

}   // namespace

TBlockShema::TBlockShema(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("BlockShema"));
    setAutoFillBackground(true);
}

// Returns null for an index out of range, which TargetBounds relies on for ToNothing. The pointer
// goes into the vector, so it is void after an insertion or deletion.
const TBlockShemItem* TBlockShema::Shape(int index) const
{
    return index >= 0 && index < ShapeCount() ? &shapes_[index] : nullptr;
}

// Keeps a pointer to the list, which must outlive its use here. dataShape_ has to be set before
// ResolveLinks, because KeptOffset depends on it.
void TBlockShema::Load(TExprList& blocks)
{
    blocks_ = &blocks;
    shapes_.clear();
    for (int i = 0; i < blocks.Count(); ++i)
        shapes_.push_back(ShapeOf(blocks.GetItem(i)));
    dataShape_ = !shapes_.empty() && shapes_.front().Block->Status() == bsData;
    Relayout();
    ResolveLinks();
}

// An empty leading Data block is left out of the numbering used by stored links: with offset 1,
// stored destination 0 means shape 1. The value count is read on each call, so the numbering
// changes once the block gets its first value.
int TBlockShema::KeptOffset() const
{
    return dataShape_ && shapes_.front().Block->GetValueCount() == 0 ? 1 : 0;
}

// Shape i gets the top Gap + i * (BlockHeight + Gap), a formula mouseReleaseEvent repeats. Bounds
// changed during a drag are overwritten here.
void TBlockShema::Relayout()
{
    int top = Gap;
    for (TBlockShemItem& shape : shapes_) {
        shape.Bounds = QRect(ShapeLeft, top, ShapeWidth, BlockHeight);
        top += BlockHeight + Gap;
    }
    endBounds_ = QRect(ShapeLeft, top, ShapeWidth, EndHeight);
    setMinimumHeight(endBounds_.bottom() + Gap);
    // The extra 130 pixels hold the links on the right, whose initial runs are at most 99 pixels
    // long.
    setMinimumWidth(ShapeLeft + ShapeWidth + 130);
    update();
}

// Turns stored destinations into shape indices. With offset 1 and four shapes, destination 2
// becomes shape 3, destination 3 falls past the end and becomes ToNothing, and a negative one
// becomes ToEnd.
void TBlockShema::ResolveLinks()
{
    const int offset = KeptOffset();
    const auto target = [&](int dest) {
        if (dest < 0)
            return ToEnd;
        return dest + offset < ShapeCount() ? dest + offset : ToNothing;
    };
    for (int i = 0; i < ShapeCount(); ++i) {
        TBlockShemItem& shape = shapes_[i];
        // The leading Data block ignores its stored destination: it leads to the next shape, or to
        // the end if it is alone.
        if (i == 0 && dataShape_) {
            shape.TrueTarget = ShapeCount() > 1 ? 1 : ToEnd;
            shape.FalseTarget = ToNothing;
            continue;
        }
        shape.TrueTarget = target(shape.Block->TrueDest);
        shape.FalseTarget = shape.Block->HasFalseOutput() ? target(shape.Block->FalseDest) : ToNothing;
    }
}

// The reverse of ResolveLinks. ToEnd and ToNothing are both written as -1, so after a reload an
// unconnected output reads as ToEnd; its side of 0 is what keeps DrawLink from drawing it. The
// loop starts at the offset to pass over an empty leading Data block.
void TBlockShema::StoreLinks()
{
    const int offset = KeptOffset();
    const auto dest = [&](int target) { return static_cast<qint16>(target >= 0 ? target - offset : -1); };
    for (int i = offset; i < ShapeCount(); ++i) {
        TBlockShemItem& shape = shapes_[i];
        shape.Block->TrueDest = dest(shape.TrueTarget);
        if (shape.Block->HasFalseOutput())
            shape.Block->FalseDest = dest(shape.FalseTarget);
    }
}

int TBlockShema::SelectedIndex() const
{
    for (int i = 0; i < ShapeCount(); ++i)
        if (shapes_[i].Selected)
            return i;
    return -1;
}

void TBlockShema::Select(int index)
{
    for (int i = 0; i < ShapeCount(); ++i)
        shapes_[i].Selected = i == index;
    update();
}

// Places the new block before the first shape whose top is at or below y, or last if there is
// none, and returns its index. Without a loaded list it returns -1.
int TBlockShema::InsertBlock(int status, int y)
{
    if (!blocks_)
        return -1;
    int position = ShapeCount();
    for (int i = 0; i < ShapeCount(); ++i)
        if (shapes_[i].Bounds.top() >= y) {
            position = i;
            break;
        }
    // Nothing goes before the leading Data block.
    if (dataShape_)
        position = qMax(position, 1);
    auto* block = static_cast<TDestExpr*>(blocks_->Add());
    blocks_->Move(blocks_->Count() - 1, position);
    block->SetStatus(status);
    // Links are shifted before the new shape joins the vector, so its own targets stay untouched.
    // For position 2, target 2 becomes 3 and target 1 stays. The markers must be negative to
    // escape this.
    for (TBlockShemItem& shape : shapes_)
        for (int* target : {&shape.TrueTarget, &shape.FalseTarget})
            if (*target >= position)
                ++*target;
    shapes_.insert(shapes_.begin() + position, ShapeOf(block));
    Relayout();
    Select(position);
    return position;
}

void TBlockShema::DeleteSelected()
{
    const int index = SelectedIndex();
    if (index < 0 || !blocks_)
        return;
    // Outputs that led to the deleted shape are disconnected in both the shape and its block, and
    // targets beyond it drop by one. This needs the old indices, so it precedes the erase.
    for (TBlockShemItem& shape : shapes_)
        for (bool trueOutput : {true, false}) {
            int& target = trueOutput ? shape.TrueTarget : shape.FalseTarget;
            if (target == index) {
                target = ToNothing;
                shape.Block->SetDest(trueOutput, -1);
                shape.Block->SetSide(trueOutput, 0);
            } else if (target > index) {
                --target;
            }
        }
    // The new first shape is not treated as the leading Data block, whatever its status, until the
    // next Load.
    if (index == 0)
        dataShape_ = false;
    shapes_.erase(shapes_.begin() + index);
    blocks_->Delete(index);
    Relayout();
    Select(ShapeCount() == 0 ? -1 : qMax(index - 1, 0));
}

// Finds a side link by the bend at the end of its horizontal run. With the left edge at 100 and an
// offset of 30 the bend is at x = 70, and x from 66 to 74 hits, within 4 pixels of the shape's
// middle height. Bottom links are not found, and the true output wins a tie.
std::optional<TBlockShema::TLinkHit> TBlockShema::LinkAt(const QPoint& point) const
{
    for (int i = 0; i < ShapeCount(); ++i) {
        const QRect& r = shapes_[i].Bounds;
        if (qAbs(r.center().y() - point.y()) > 4)
            continue;
        int side = 0;
        int distance = 0;
        if (point.x() < r.left()) {
            side = 1;
            distance = r.left() - point.x();
        } else if (point.x() > r.right()) {
            side = 2;
            distance = point.x() - r.right();
        } else {
            return std::nullopt;
        }
        for (bool trueOutput : {true, false}) {
            const TDestExpr& block = *shapes_[i].Block;
            if (block.Side(trueOutput) == side && block.Offset(trueOutput) >= 1 &&
                qAbs(block.Offset(trueOutput) - distance) <= 4)
                return TLinkHit{i, trueOutput};
        }
    }
    return std::nullopt;
}

QRect TBlockShema::TargetBounds(int target) const
{
    return target == ToEnd ? endBounds_ : Shape(target) ? Shape(target)->Bounds : QRect();
}

// The status selects outline and fill; tableName marks the kinds that show their table in bold at
// the top, with the content moved below it.
void TBlockShema::DrawShape(QPainter& painter, const TBlockShemItem& shape) const
{
    const QRect& r = shape.Bounds;
    const int status = shape.Block->Status();
    painter.setPen(QPen(shape.Selected ? Qt::blue : Qt::black));
    painter.setBrush(Qt::NoBrush);
    const QColor green(Qt::green);
    bool tableName = false;
    switch (status) {
    case bsIf:
        painter.drawPolygon(Diamond(r));
        break;
    case bsData:
        painter.drawPolygon(Parallelogram(r));
        break;
    case bsOper:
        painter.setBrush(QColor(Qt::cyan));
        painter.drawRect(r);
        break;
    case bsExists:
        painter.setBrush(green);
        painter.drawPolygon(Diamond(r));
        tableName = true;
        break;
    case bsSelect:
    case bsForSelect:
    case bsUpdate:
    case bsDelete:
    case bsCross:
        painter.setBrush(green);
        painter.drawPolygon(Hexagon(r));
        tableName = true;
        break;
    case bsDocTable:
        painter.drawPolygon(Hexagon(r));
        tableName = true;
        break;
    case bsInsert:
    case bsExecProc:
        painter.setBrush(green);
        painter.drawRect(r);
        tableName = true;
        break;
    case bsCalcField:
        painter.setBrush(palette().button());
        painter.drawRect(r);
        break;
    case bsDocOpen:
    case bsReport:
        painter.setBrush(QColor(Qt::lightGray));
        painter.drawRect(r);
        painter.fillRect(QRect(r.left(), r.top(), r.width(), 12), palette().highlight());
        tableName = true;
        break;
    default:
        painter.drawRect(r);
        break;
    }
    painter.setPen(Qt::black);
    QRect inside = r.adjusted(12, 2, -12, -2);
    if (tableName && !shape.Block->TableName.isEmpty()) {
        QFont bold = painter.font();
        bold.setBold(true);
        painter.save();
        painter.setFont(bold);
        painter.drawText(QRect(r.left(), r.top(), r.width(), 13), Qt::AlignHCenter | Qt::AlignTop,
                         shape.Block->TableName);
        painter.restore();
        inside.setTop(r.top() + 13);
    }
    painter.drawText(inside, Qt::AlignCenter | Qt::TextWordWrap, BlockContent(*shape.Block));
    const int captionTop = status == bsIf || status == bsExists ? r.top() : r.top() - 10;
    // The number is the shape's index, found by pointer difference, so the argument must be a
    // reference into shapes_ and not a copy.
    painter.drawText(QPoint(r.left() + 10, captionTop - 2),
                     QStringLiteral("%1 %2").arg(&shape - shapes_.data()).arg(BlockCaption(status)));
}

// Draws nothing for an output without a side or a target with null bounds. Side 3 runs down to the
// target's top; sides 1 and 2 go out by the offset, along the column, and back into the same side
// of the target.
void TBlockShema::DrawLink(QPainter& painter, const TBlockShemItem& shape, bool trueOutput) const
{
    const int target = trueOutput ? shape.TrueTarget : shape.FalseTarget;
    const TDestExpr& block = *shape.Block;
    const int side = block.Side(trueOutput);
    const QRect to = TargetBounds(target);
    if (to.isNull() || side == 0)
        return;
    const bool twoOutputs = block.HasFalseOutput();
    const QColor color = !trueOutput ? QColor(Qt::red) : twoOutputs ? QColor(Qt::darkGreen) : QColor(Qt::black);
    const QString label = !trueOutput ? QStringLiteral("Нет") : twoOutputs ? QStringLiteral("Да") : QString();
    painter.setPen(color);
    painter.setBrush(color);
    const QRect& from = shape.Bounds;
    const bool below = target == ToEnd || to.top() > from.top();
    // Enters a quarter of the height from the edge nearer the source: a target 60 high with its
    // top at 200 is entered at 215 from above and at 244 from below.
    const int entry = below ? to.top() + to.height() / 4 : to.bottom() - to.height() / 4;
    const int offset = block.Offset(trueOutput);
    if (side == 3) {
        const int x = from.center().x() + offset;
        painter.drawPolyline(QPolygon({QPoint(from.center().x(), from.bottom()), QPoint(x, from.bottom() + 4),
                                       QPoint(x, to.top())}));
        painter.drawPolygon(QPolygon({QPoint(x, to.top()), QPoint(x - 3, to.top() - 6), QPoint(x + 3, to.top() - 6)}));
        painter.drawText(QPoint(from.center().x() + 2, from.bottom() + 14), label);
        return;
    }
    const bool left = side == 1;
    const int edge = left ? from.left() : from.right();
    const int run = left ? edge - offset : edge + offset;
    const int targetEdge = left ? to.left() : to.right();
    painter.drawPolyline(QPolygon({QPoint(edge, from.center().y()), QPoint(run, from.center().y()), QPoint(run, entry),
                                   QPoint(targetEdge, entry)}));
    const int back = left ? -6 : 6;
    painter.drawPolygon(QPolygon({QPoint(targetEdge, entry), QPoint(targetEdge + back, entry - 2),
                                  QPoint(targetEdge + back, entry + 2)}));
    const QRect labelBox = left ? QRect(edge - 42, from.center().y() - 10, 40, 12)
                                : QRect(edge + 2, from.center().y() - 10, 40, 12);
    painter.drawText(labelBox, (left ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter, label);
}

void TBlockShema::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    for (const TBlockShemItem& shape : shapes_)
        DrawShape(painter, shape);
    // A second pass, so that links lie over all the shapes.
    for (const TBlockShemItem& shape : shapes_) {
        DrawLink(painter, shape, true);
        if (shape.Block->HasFalseOutput())
            DrawLink(painter, shape, false);
    }
    if (drag_ == TDrag::Link) {
        painter.setPen(QPen(Qt::gray, 1, Qt::DashLine));
        const QRect& r = shapes_[dragShape_].Bounds;
        const QPoint start = dragSide_ == 1 ? QPoint(r.left(), r.center().y())
                           : dragSide_ == 2 ? QPoint(r.right(), r.center().y())
                                            : QPoint(r.center().x(), r.bottom());
        painter.drawLine(start, dragPoint_);
    }
    painter.setPen(Qt::black);
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(endBounds_, EndHeight / 2.0, EndHeight / 2.0);
    QFont font = painter.font();
    font.setPointSize(12);
    painter.setFont(font);
    painter.drawText(endBounds_, Qt::AlignCenter, QStringLiteral("Конец"));
}

// Returns 1 for left, 2 for right, 3 for bottom, the same numbers as a link's side, or 0. The
// 10-pixel tolerance reaches outside the shape too.
int TBlockShema::HandleAt(int index, const QPoint& point) const
{
    const TBlockShemItem* shape = Shape(index);
    if (!shape)
        return 0;
    const QRect& r = shape->Bounds;
    const bool nearMiddleHeight = qAbs(point.y() - r.center().y()) <= 10;
    if (nearMiddleHeight && qAbs(point.x() - r.left()) <= 10)
        return 1;
    if (nearMiddleHeight && qAbs(point.x() - r.right()) <= 10)
        return 2;
    if (qAbs(point.y() - r.bottom()) <= 10 && qAbs(point.x() - r.center().x()) <= 10)
        return 3;
    return 0;
}

// Changes the shape's target and the block's side and offset; the block's destination waits for
// StoreLinks. The index must be valid.
void TBlockShema::SetLink(int index, bool trueOutput, int target, int side)
{
    TBlockShemItem& shape = shapes_[index];
    (trueOutput ? shape.TrueTarget : shape.FalseTarget) = target;
    const int linkSide = target == ToNothing ? 0 : side;
    shape.Block->SetSide(trueOutput, static_cast<quint8>(linkSide));
    // A side link gets a run of its own beside the shapes, so that parallel links stay apart.
    const int offset = linkSide == 3 ? 0 : qMax(10, static_cast<int>(QRandomGenerator::global()->bounded(100)));
    if (linkSide == 3)
        (trueOutput ? shape.Block->TrueOffset : shape.Block->FalseOffset) = 0;
    else
        shape.Block->SetLinkOffset(trueOutput, offset);
    update();
}

int TBlockShema::MoveShape(int index, int top)
{
    // Counting the other shapes above the drop point gives the index the shape will have once it
    // has been taken out.
    int place = 0;
    for (int i = 0; i < ShapeCount(); ++i)
        if (i != index && shapes_[i].Bounds.top() < top)
            ++place;
    place = qBound(dataShape_ ? 1 : 0, place, ShapeCount() - 1);
    if (place != index) {
        // Renumbers targets for the move. From 1 to 3: 1 becomes 3, 2 becomes 1, 3 becomes 2. From
        // 3 to 1: 3 becomes 1, 1 becomes 2, 2 becomes 3. The rest stay.
        const auto follow = [index, place](int target) {
            if (target < 0)
                return target;
            if (target == index)
                return place;
            if (index < place && target > index && target <= place)
                return target - 1;
            if (index > place && target >= place && target < index)
                return target + 1;
            return target;
        };
        for (TBlockShemItem& shape : shapes_) {
            shape.TrueTarget = follow(shape.TrueTarget);
            shape.FalseTarget = follow(shape.FalseTarget);
        }
        TBlockShemItem moved = shapes_[index];
        shapes_.erase(shapes_.begin() + index);
        shapes_.insert(shapes_.begin() + place, moved);
        blocks_->Move(index, place);
    }
    Relayout();
    return place;
}

// Shapes and their handles are tried first, then link bends, and only a press on free space
// inserts the pending block. The leading Data block can be selected but neither moved nor linked
// by hand.
void TBlockShema::mousePressEvent(QMouseEvent* event)
{
    const QPoint point = event->position().toPoint();
    dragPoint_ = point;
    for (int i = 0; i < ShapeCount(); ++i) {
        const int handle = HandleAt(i, point);
        if (handle == 0 && !shapes_[i].Bounds.contains(point))
            continue;
        Select(i);
        if (OnSelected)
            OnSelected(i);
        dragShape_ = i;
        if (handle != 0 && !(i == 0 && dataShape_)) {
            drag_ = TDrag::Link;
            dragSide_ = handle;
            // The right button pulls the false output where there is one; otherwise the drag sets
            // the true output.
            dragTrueOutput_ = !(shapes_[i].Block->HasFalseOutput() && event->button() == Qt::RightButton);
        } else if (event->button() == Qt::LeftButton && !(i == 0 && dataShape_)) {
            drag_ = TDrag::Move;
            // Remembers where the shape was gripped, so it doesn't jump to the pointer.
            dragGrab_ = point.y() - shapes_[i].Bounds.top();
        }
        return;
    }
    if (const std::optional<TLinkHit> link = LinkAt(point)) {
        drag_ = TDrag::Offset;
        dragShape_ = link->Shape;
        dragTrueOutput_ = link->TrueOutput;
        return;
    }
    if (PendingStatus >= 0 && event->button() == Qt::LeftButton) {
        const int index = InsertBlock(PendingStatus, point.y());
        PendingStatus = -1;
        if (OnChanged)
            OnChanged();
        if (OnSelected)
            OnSelected(index);
    }
}

void TBlockShema::mouseMoveEvent(QMouseEvent* event)
{
    if (drag_ == TDrag::None)
        return;
    const QPoint point = event->position().toPoint();
    dragPoint_ = QPoint(qBound(0, point.x(), width()), point.y());
    // Only the picture moves; the order of shapes and blocks changes on release.
    if (drag_ == TDrag::Move)
        shapes_[dragShape_].Bounds.moveTop(point.y() - dragGrab_);
    update();
}

void TBlockShema::mouseReleaseEvent(QMouseEvent* event)
{
    const TDrag drag = drag_;
    // Cleared before the work below, so a handler called from here finds no drag in progress.
    drag_ = TDrag::None;
    const QPoint point = event->position().toPoint();
    if (drag == TDrag::Link) {
        // Releasing over free space keeps this value and so disconnects the output.
        int target = ToNothing;
        if (endBounds_.contains(point))
            target = ToEnd;
        // Starts at 1, so the first shape can't become a target, and a shape can't be linked to
        // itself.
        for (int i = 1; i < ShapeCount(); ++i)
            if (i != dragShape_ && shapes_[i].Bounds.contains(point))
                target = i;
        SetLink(dragShape_, dragTrueOutput_, target, dragSide_);
    } else if (drag == TDrag::Move) {
        const int oldTop = Gap + dragShape_ * (BlockHeight + Gap);
        const int place = MoveShape(dragShape_, point.y() - dragGrab_);
        if (place == dragShape_)
            shapes_[place].Bounds.moveTop(oldTop);
        Select(place);
    } else if (drag == TDrag::Offset) {
        const QRect& r = shapes_[dragShape_].Bounds;
        const bool left = shapes_[dragShape_].Block->Side(dragTrueOutput_) == 1;
        // The offset is measured outward from the shape's edge on the link's side, matching LinkAt
        // and DrawLink.
        shapes_[dragShape_].Block->SetLinkOffset(dragTrueOutput_, left ? r.left() - point.x() : point.x() - r.right());
    } else {
        return;
    }
    update();
    if (OnChanged)
        OnChanged();
}

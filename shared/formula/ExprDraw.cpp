/*
 * Holds what all formula elements share: ownership of the tree, the spreading of font and canvas,
 * cached sizes and basic drawing. An element owns the next one in its chain and a parent owns the
 * first of its children, while parent_ only points back. A new font or canvas goes to the next
 * element and into the children, and marks sizes as stale; they are computed again when first
 * asked for. A canvas has to be set before sizes mean anything, and Draw does nothing without one.
 */
#include "shared/formula/ExprDraw.h"

#include "platform/text/Rounding.h"

#include <QFontMetrics>
#include <QPaintDevice>
#include <QPainter>
#include <QPainterPath>
#include <QPolygon>
#include <algorithm>

int ExprRound(double value)
{
    return static_cast<int>(Round(value));
}

QFont DefaultExprFont()
{
    QFont font(QStringLiteral("Times New Roman"));
    font.setPixelSize(11);
    return font;
}

QFont ScaledExprFont(const QFont& font, double factor)
{
    QFont scaled(font);
    // pixelSize() is -1 for a font set in points, so the factor is applied to whichever unit the
    // font uses. 11 pixels times 0.7 gives 8; the lower limit of 1 is there because Qt rejects a
    // pixel size of 0.
    if (font.pixelSize() > 0)
        scaled.setPixelSize(std::max(1, ExprRound(font.pixelSize() * factor)));
    else
        scaled.setPointSizeF(font.pointSizeF() * factor);
    return scaled;
}

QFont PixelSizedFont(const QFont& font, const QPaintDevice* device)
{
    if (font.pixelSize() > 0)
        return font;
    // A point is 1/72 inch, so 12 points at the fallback of 96 dpi become 16 pixels.
    const int dpi = device && device->logicalDpiY() > 0 ? device->logicalDpiY() : 96;
    QFont sized(font);
    sized.setPixelSize(std::max(1, ExprRound(font.pointSizeF() * dpi / 72)));
    return sized;
}

// --- TExprClass ---

TExprClass::TExprClass() : font_(DefaultExprFont()) {}

TExprClass::~TExprClass()
{
    // Free the rest of the chain one by one, so long chains do not recurse deeply.
    TExprPtr next = std::move(next_);
    while (next) {
        // The rest is detached before the element is freed, so its own destructor finds nothing
        // left to walk.
        TExprPtr after = std::move(next->next_);
        next.reset();
        next = std::move(after);
    }
}

void TExprClass::SetChainParent(TExprClass* first, TExprClass* parent)
{
    // Every element of a chain has the same parent, not just the first; a null chain is accepted.
    for (TExprClass* e = first; e; e = e->Next())
        e->parent_ = parent;
}

void TExprClass::SetNext(TExprPtr element)
{
    // Frees whatever followed before. Unlike AddNext, this passes on neither font nor canvas.
    next_ = std::move(element);
    SetChainParent(next_.get(), parent_);
}

void TExprClass::AddNext(TExprPtr element)
{
    TExprClass* last = Last();
    // Kept because element is null after the move. Font and canvas then come from this element,
    // not from the last one.
    TExprClass* added = element.get();
    last->SetNext(std::move(element));
    if (added) {
        GiveFont(added);
        GiveCanvas(added);
    }
}

TExprPtr TExprClass::CutNext()
{
    // The caller becomes the owner of the rest of the chain, which loses its parent but keeps its
    // font and canvas.
    TExprPtr next = std::move(next_);
    SetChainParent(next.get(), nullptr);
    return next;
}

TExprClass* TExprClass::Last() const
{
    auto* e = const_cast<TExprClass*>(this);
    while (e->Next())
        e = e->Next();
    return e;
}

int TExprClass::ChainLength() const
{
    int count = 0;
    // Counts from this element onwards, so it gives the full length only when called on the first.
    for (const TExprClass* e = this; e; e = e->Next())
        ++count;
    return count;
}

QColor TExprClass::Color() const
{
    // An element without a colour of its own takes that of the nearest ancestor that has one, and
    // black at the top.
    if (color_.isValid())
        return color_;
    return parent_ ? parent_->Color() : QColor(Qt::black);
}

void TExprClass::SetColor(const QColor& color)
{
    // Colours this element and those after it. Their children follow through Color() unless they
    // have their own, and an invalid colour brings back the inherited one.
    for (TExprClass* e = this; e; e = e->Next())
        e->color_ = color;
}

void TExprClass::SetFont(const QFont& font)
{
    font_ = font;
    // Without a canvas the metrics wait for SetCanvas. They must be ready before FontChanged,
    // which copies them to the next element and the children.
    if (canvas_)
        ComputeMetrics();
    FontChanged();
}

void TExprClass::SetCanvas(QPainter* canvas)
{
    if (canvas == canvas_)
        return;
    canvas_ = canvas;
    if (canvas_) {
        // A new canvas may have another resolution, so all sizes become stale. Without a canvas
        // nothing is marked, because there is no device to measure for.
        invalid_ = mbAll;
        ComputeMetrics();
    } else {
        invalid_ = 0;
    }
    CanvasChanged();
}

void TExprClass::ComputeMetrics()
{
    const QFontMetrics fm = FontMetrics();
    metrics_.U = fm.height() / 27.6;
    metrics_.V = metrics_.U / DpiRatio();
    // The thickness of "_": the height of its outline, rounded to whole rows.
    QPainterPath underscore;
    underscore.addText(0, 0, DrawFont(), QStringLiteral("_"));
    // At least one pixel, so that bars and gaps do not vanish in small fonts.
    metrics_.Hs = std::max(1, ExprRound(underscore.boundingRect().height()));
    // Corrects the thickness for devices whose dots are not square: at 300 by 600 dpi the ratio is
    // 0.5, and Hs = 4 gives Ws = 2.
    metrics_.Ws = std::max(1, ExprRound(metrics_.Hs * DpiRatio()));
}

double TExprClass::DpiRatio() const
{
    const QPaintDevice* device = canvas_ ? canvas_->device() : nullptr;
    if (!device || device->logicalDpiY() <= 0)
        return 1.0;
    return double(device->logicalDpiX()) / device->logicalDpiY();
}

void TExprClass::MarkInvalid()
{
    invalid_ = canvas_ ? unsigned(mbAll) : 0u;
}

void TExprClass::GiveFont(TExprClass* to) const
{
    // The metrics are copied along with the font, as both elements use the same one. FontChanged
    // then hands it on, so one call reaches the whole chain.
    to->font_ = font_;
    to->metrics_ = metrics_;
    to->FontChanged();
}

void TExprClass::GiveCanvas(TExprClass* to) const
{
    // Stops here if the canvas is already the same, so metrics are not copied either; changes of
    // font must go through GiveFont.
    if (to->canvas_ == canvas_)
        return;
    to->canvas_ = canvas_;
    to->invalid_ = canvas_ ? unsigned(mbAll) : 0u;
    to->metrics_ = metrics_;
    to->CanvasChanged();
}

void TExprClass::GiveSmallFont(TExprClass* to) const
{
    if (to)
        to->SetFont(ScaledExprFont(font_, 0.7));
}

void TExprClass::GiveOwnCanvas(TExprClass* to) const
{
    if (to)
        to->SetCanvas(canvas_);
}

void TExprClass::FontChanged()
{
    MarkInvalid();
    if (next_)
        GiveFont(next_.get());
}

void TExprClass::CanvasChanged()
{
    if (next_)
        GiveCanvas(next_.get());
}

void TExprClass::AssignFont() const
{
    canvas_->setFont(DrawFont());
    canvas_->setPen(Color());
}

void TExprClass::Draw(int x, int y, int hAlign, int vAlign) const
{
    if (!canvas_)
        return;
    // 0 aligns to the left or top, 1 to the centre or middle line, 2 to the last column or row.
    // With hAlign 2, a width of 10 and x = 50, drawing starts at 41 and ends on 50.
    if (hAlign == 1)
        x -= Width() / 2;
    else if (hAlign == 2)
        x -= Width() - 1;
    if (vAlign == 1)
        y -= MidLineUp();
    else if (vAlign == 2)
        y -= Height() - 1;
    canvas_->setBackgroundMode(Qt::TransparentMode);
    // Set again for each element, since a child drawn earlier may have left its own font and pen
    // on the canvas.
    AssignFont();
    Paint(x, y);
}

// The size getters compute a value only when its bit is stale, so a Calc method may ask for other
// sizes freely as long as they do not lead back to itself.
int TExprClass::Width() const { return Cached(mbWidth, width_, [this] { return CalcWidth(); }); }
int TExprClass::Height() const { return Cached(mbHeight, height_, [this] { return CalcHeight(); }); }
int TExprClass::SuperscriptX() const
{
    return Cached(mbSuperscriptX, superscriptX_, [this] { return CalcSuperscriptX(); });
}
int TExprClass::SuperscriptBottom() const
{
    return Cached(mbSuperscriptBottom, superscriptBottom_, [this] { return CalcSuperscriptBottom(); });
}
int TExprClass::SubscriptX() const
{
    return Cached(mbSubscriptX, subscriptX_, [this] { return CalcSubscriptX(); });
}
int TExprClass::SubscriptTop() const
{
    return Cached(mbSubscriptTop, subscriptTop_, [this] { return CalcSubscriptTop(); });
}
int TExprClass::FreeSpaceAbove() const
{
    return Cached(mbFreeSpaceAbove, freeSpaceAbove_, [this] { return CalcFreeSpaceAbove(); });
}
int TExprClass::MidLineUp() const
{
    return Cached(mbMidLineUp, midLineUp_, [this] { return CalcMidLine(false); });
}
int TExprClass::MidLineDn() const
{
    return Cached(mbMidLineDn, midLineDn_, [this] { return CalcMidLine(true); });
}

int TExprClass::SlantLeft() const
{
    if (invalid_ & mbSlant) {
        // One bit covers both slants, because CalcSlant yields them together.
        CalcSlant(slantLeft_, slantRight_);
        invalid_ &= ~mbSlant;
    }
    return slantLeft_;
}

int TExprClass::SlantRight() const
{
    // Called only to bring both slants up to date.
    SlantLeft();
    return slantRight_;
}

int TExprClass::CalcMidLine(bool origin) const
{
    // Together with the middle row the two parts make up the height: for 20 they are 10 and -9,
    // and 10 + 9 + 1 = 20.
    return origin ? -((Height() - 1) / 2) : Height() / 2;
}

int TExprClass::CalcSuperscriptBottom() const
{
    return TextHeight() / 2;
}

int TExprClass::CalcSubscriptTop() const
{
    return Height() - TextHeight() / 2 - 2;
}

QFontMetrics TExprClass::FontMetrics() const
{
    return FontMetrics(DrawFont());
}

QFontMetrics TExprClass::FontMetrics(const QFont& font) const
{
    // Measured for the canvas's device, so the sizes fit what is drawn there, on a printer as well
    // as on the screen.
    return QFontMetrics(font, canvas_ ? canvas_->device() : nullptr);
}

int TExprClass::TextWidth(const QString& text) const
{
    return FontMetrics().horizontalAdvance(text);
}

int TExprClass::TextHeight() const
{
    return FontMetrics().height();
}

void TExprClass::TextOut(int x, int y, const QString& text) const
{
    TextOut(x, y, text, DrawFont());
}

void TExprClass::TextOut(int x, int y, const QString& text, const QFont& font) const
{
    // The canvas writes from the top-left corner of the text cell; Qt from the baseline.
    canvas_->setFont(font);
    canvas_->setPen(Color());
    canvas_->drawText(x, y + FontMetrics(font).ascent(), text);
}

void TExprClass::SetPenAndBrush() const
{
    canvas_->setPen(QPen(Color(), 1, Qt::SolidLine));
    canvas_->setBrush(Color());
}

void TExprClass::FillBox(int x1, int y1, int x2, int y2) const
{
    // The right and bottom edges are not painted, and an empty or reversed box draws nothing.
    if (x2 > x1 && y2 > y1)
        canvas_->fillRect(QRect(x1, y1, x2 - x1, y2 - y1), Color());
}

void TExprClass::FillEllipse(int x1, int y1, int x2, int y2) const
{
    SetPenAndBrush();
    // The one-pixel pen reaches a pixel beyond the rectangle, so the size is cut by 1 to stay
    // inside x2 and y2.
    canvas_->drawEllipse(QRect(x1, y1, std::max(0, x2 - x1 - 1), std::max(0, y2 - y1 - 1)));
}

void TExprClass::FillPolygon(const QPolygon& polygon) const
{
    SetPenAndBrush();
    canvas_->drawPolygon(polygon);
}

void TExprClass::FillPath(const QPainterPath& path) const
{
    SetPenAndBrush();
    canvas_->drawPath(path);
}

// --- TExprParent ---

TExprParent::TExprParent(TExprPtr son)
{
    son_ = std::move(son);
    // Only the link to the parent is set here; font and canvas arrive later through FontChanged
    // and CanvasChanged.
    SetChainParent(son_.get(), this);
}

TExprParent::~TExprParent() = default;

void TExprParent::SetSon(TExprPtr son)
{
    son_ = std::move(son);
    SetChainParent(son_.get(), this);
    // Font before canvas: a child that computes its own metrics does so when the canvas arrives,
    // and needs the right font by then.
    SonFontChanged();
    SonCanvasChanged();
    MarkInvalid();
}

TExprPtr TExprParent::CutSon()
{
    TExprPtr son = std::move(son_);
    // The caller now owns the children, whose back pointer must not outlive this parent.
    SetChainParent(son.get(), nullptr);
    MarkInvalid();
    return son;
}

void TExprParent::FontChanged()
{
    // The base call serves the next element in the chain, the second call the children.
    TExprClass::FontChanged();
    SonFontChanged();
}

void TExprParent::CanvasChanged()
{
    TExprClass::CanvasChanged();
    SonCanvasChanged();
}

void TExprParent::SonFontChanged()
{
    if (son_)
        GiveFont(son_.get());
}

void TExprParent::SonCanvasChanged()
{
    if (son_)
        GiveCanvas(son_.get());
}

// --- TExprBigParent ---

TExprBigParent::TExprBigParent(TExprPtr son, TExprPtr son2) : TExprParent(std::move(son))
{
    son2_ = std::move(son2);
    SetChainParent(son2_.get(), this);
}

TExprBigParent::~TExprBigParent() = default;

void TExprBigParent::SetSon2(TExprPtr son2)
{
    son2_ = std::move(son2);
    SetChainParent(son2_.get(), this);
    Son2FontChanged();
    Son2CanvasChanged();
    MarkInvalid();
}

void TExprBigParent::FontChanged()
{
    TExprParent::FontChanged();
    Son2FontChanged();
}

void TExprBigParent::CanvasChanged()
{
    TExprParent::CanvasChanged();
    Son2CanvasChanged();
}

void TExprBigParent::Son2FontChanged()
{
    if (son2_)
        GiveFont(son2_.get());
}

void TExprBigParent::Son2CanvasChanged()
{
    if (son2_)
        GiveCanvas(son2_.get());
}

// --- TExprTwinParent ---

TExprTwinParent::TExprTwinParent(TExprPtr son, TExprPtr twin1, TExprPtr twin2)
    : TExprParent(std::move(son))
{
    SetTwin(1, std::move(twin1));
    SetTwin(2, std::move(twin2));
}

TExprTwinParent::~TExprTwinParent() = default;

void TExprTwinParent::SetTwin(int index, TExprPtr element)
{
    // Index 1 is the lower slot; every other value falls to the second.
    TExprPtr& slot = index == 1 ? twin1_ : twin2_;
    slot = std::move(element);
    SetChainParent(slot.get(), this);
    // Twins get the reduced font, so their canvas has to come through GiveOwnCanvas, which keeps
    // their metrics apart from the parent's.
    GiveSmallFont(slot.get());
    GiveOwnCanvas(slot.get());
    MarkInvalid();
}

void TExprTwinParent::FontChanged()
{
    TExprParent::FontChanged();
    GiveSmallFont(twin1_.get());
    GiveSmallFont(twin2_.get());
}

void TExprTwinParent::CanvasChanged()
{
    TExprParent::CanvasChanged();
    GiveOwnCanvas(twin1_.get());
    GiveOwnCanvas(twin2_.get());
}

// --- TExprChain ---

TExprChain::TExprChain(TExprPtr elements) : TExprParent(std::move(elements)) {}

int TExprChain::ChainAscent() const
{
    int ascent = 0;
    // Counts the rows from the top through the middle row, hence the 1; ChainDescent counts those
    // below it.
    for (const TExprClass* e = Son(); e; e = e->Next())
        ascent = std::max(ascent, e->MidLineUp() + 1);
    return ascent;
}

int TExprChain::ChainDescent() const
{
    int descent = 0;
    for (const TExprClass* e = Son(); e; e = e->Next())
        descent = std::max(descent, e->Height() - e->MidLineUp() - 1);
    return descent;
}

int TExprChain::CalcWidth() const
{
    int width = 0;
    for (const TExprClass* e = Son(); e; e = e->Next())
        width += e->Width();
    return width;
}

int TExprChain::CalcHeight() const
{
    // The chain can be taller than each element. One 20 high with its middle at 10 gives 11 and 9,
    // one 30 high with its middle at 8 gives 9 and 21, so the chain is 11 + 21 = 32.
    return ChainAscent() + ChainDescent();
}

int TExprChain::CalcMidLine(bool origin) const
{
    return origin ? -ChainDescent() : ChainAscent() - 1;
}

void TExprChain::Paint(int x, int y) const
{
    const int midLine = y + MidLineUp();
    for (const TExprClass* e = Son(); e; e = e->Next()) {
        // Vertical alignment 1 puts the middle line of each element on the common one, whatever
        // its height.
        e->Draw(x, midLine, 0, 1);
        x += e->Width();
    }
}

int TExprChain::CalcFreeSpaceAbove() const
{
    int space = Unlimited;
    for (const TExprClass* e = Son(); e; e = e->Next())
        space = std::min(space, e->FreeSpaceAbove());
    // An empty chain reports 0 instead of the Unlimited start value.
    return Son() ? space : 0;
}

void TExprChain::CalcSlant(int& left, int& right) const
{
    left = right = 0;
    if (const TExprClass* first = Son()) {
        left = first->SlantLeft();
        // Only the outer ends count: the left slant of the first element and the right slant of
        // the last.
        right = first->Last()->SlantRight();
    }
}

int TExprChain::JoinFlags() const
{
    const TExprClass* first = Son();
    if (!first)
        return 0;
    const int firstFlags = first->JoinFlags();
    const int lastFlags = first->Last()->JoinFlags();
    // Bits 1 and 4 come from the first element and bit 2 from the last, and the others are
    // dropped. A first element with 3 and a last one with 1 give 1.
    return (firstFlags & 1) | (lastFlags & 2) | (firstFlags & 4);
}

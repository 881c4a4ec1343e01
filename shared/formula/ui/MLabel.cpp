/*
 * Shows a label's caption as a drawn formula and fits the label to it. The size hint and the paint
 * handler both parse the caption anew in BuildFormula and take the size from FormulaSize, so they
 * follow the same rules.
 */
#include "shared/formula/ui/MLabel.h"

#include <QImage>
#include <QPainter>
#include <algorithm>

TMLabel::TMLabel(QWidget* parent) : QLabel(parent) {}

TExprPtr TMLabel::BuildFormula(QPainter& canvas) const
{
    const QString caption = text().trimmed();
    if (caption.isEmpty())
        return nullptr;
    TExprPtr formula;
    try {
        formula = parser_.Parse(caption);
    } catch (const EIncorrectExpr&) {
        // A paint handler must not throw; a caption that does not parse shows nothing.
        return nullptr;
    }
    QFont font(QStringLiteral("Times New Roman"));
    font.setPixelSize(PixelSizedFont(this->font(), this).pixelSize());
    formula->SetColor(palette().color(foregroundRole()));
    formula->SetCanvas(&canvas);
    formula->SetFont(font);
    return formula;
}

// Formulas are drawn within 2000 x 1000 pixels, so an absurd text cannot make the label huge.
QSize TMLabel::FormulaSize(const TExprClass& formula)
{
    // A width of 500 gives 502, while 100000 is cut to 2000 and gives 2002.
    return QSize(std::clamp(formula.Width(), 0, 2000) + 2, std::clamp(formula.Height(), 0, 1000) + 2);
}

QSize TMLabel::sizeHint() const
{
    // Measuring needs a canvas outside painting too; one pixel is enough, but its resolution must
    // match the label's.
    QImage scratch(1, 1, QImage::Format_ARGB32_Premultiplied);
    scratch.setDotsPerMeterX(qRound(logicalDpiX() / 0.0254));
    scratch.setDotsPerMeterY(qRound(logicalDpiY() / 0.0254));
    QPainter canvas(&scratch);
    const TExprPtr formula = BuildFormula(canvas);
    return formula ? FormulaSize(*formula) : size();
}

void TMLabel::paintEvent(QPaintEvent*)
{
    QPainter canvas(this);
    const TExprPtr formula = BuildFormula(canvas);
    if (!formula)
        return;
    const QSize size = FormulaSize(*formula);
    canvas.fillRect(QRect(QPoint(0, 0), size), palette().color(backgroundRole()));
    formula->Draw(0, 0, 0, 0);
    // Acting only on a difference lets the repaint after the resize settle.
    if (size != this->size()) {
        resize(size);
        updateGeometry();
    }
}

/*
 * Parses a formula text into an expression tree, paints it on the caller's canvas and returns the
 * size it took.
 */
#include "shared/formula/ui/FormulaPaint.h"

#include "shared/formula/ExprMake.h"

#include <QFont>
#include <QPainter>

QSize PaintFormulaText(QPainter& canvas, const QString& text, QPoint at, int pixelSize, const QColor& color)
{
    // Text made of blanks alone counts as empty and leaves before the parser sees it.
    if (text.trimmed().isEmpty())
        return {};
    TExprPtr formula;
    try {
        formula = ParseFormulaText(text.trimmed());
    } catch (const EIncorrectExpr&) {
        return {};   // painting must not throw
    }
    QFont font(QStringLiteral("Times New Roman"));
    font.setPixelSize(pixelSize);
    formula->SetColor(color);
    formula->SetCanvas(&canvas);
    formula->SetFont(font);
    formula->Draw(at.x(), at.y(), 0, 0);
    return {formula->Width(), formula->Height()};
}

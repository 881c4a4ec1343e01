#pragma once
// A label that draws its caption as a formula in the formula text notation.

#include "shared/formula/ExprMake.h"

#include <QLabel>

class TMLabel : public QLabel
{
    Q_OBJECT

public:
    explicit TMLabel(QWidget* parent = nullptr);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // The caption's formula set up on the canvas, or nothing for an empty or malformed caption.
    TExprPtr BuildFormula(QPainter& canvas) const;
    static QSize FormulaSize(const TExprClass& formula);

    mutable TExprBuilder parser_;
};

#pragma once
// Helpers of the formula tests: a canvas with a fixed resolution and font, ink searches on the
// painted image, and a compact text of a tree's structure.

#include "shared/formula/ExprDraw.h"

#include <QImage>
#include <QPainter>
#include <memory>
#include <ostream>

// A white image of 96 pixels per inch (or other resolutions) with a painter on it.
class TTestCanvas
{
public:
    explicit TTestCanvas(int width = 800, int height = 400, int dpiX = 96, int dpiY = 96);
    ~TTestCanvas();
    QPainter* Painter() { return painter_.get(); }
    const QImage& Image();              // ends painting on first use
    // Gives the element this canvas and the test font (Times New Roman mapped to Liberation Serif).
    void Setup(TExprClass& element, int pixelSize = 20);

private:
    QImage image_;
    std::unique_ptr<QPainter> painter_;
};

QFont TestFont(int pixelSize = 20);
bool Ink(const QImage& image, int x, int y);           // a pixel darker than light grey
QRect InkBox(const QImage& image, const QRect& area);  // bounding box of the ink inside the area
QRect InkBox(const QImage& image);

// "x_{1}^{2}", "frac(a;b)", "(a + b)" ...: the structure of a sibling chain.
QString Describe(const TExprClass* first);

// Readable texts in test failure messages.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

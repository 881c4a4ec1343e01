#pragma once
// A cell's rich text laid out and drawn with Qt's text document. The document is built run by run
// from the parsed fragment (never from HTML source, so no resource is ever loaded); its sizes follow
// the cell's font, whose pixel height is that of the canvas drawn on.

#include "report/grid/CellHtml.h"

#include <QColor>
#include <QFont>
#include <QRect>
#include <memory>

class QPainter;
class QTextDocument;

// BaseFont is the cell's font at the canvas's pixel size, BasePoints its size in points; Format the
// cell's text flags (alignment, word break).
std::unique_ptr<QTextDocument> CellHtmlDocument(const THtmlText& text, const QFont& baseFont, double basePoints,
                                                int format);
// Draws the text into the rectangle, clipped to it, placed by the format's vertical alignment.
void DrawCellHtml(QPainter& canvas, const QRect& rect, const THtmlText& text, const QFont& baseFont,
                  double basePoints, const QColor& color, int format);

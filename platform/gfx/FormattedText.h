#pragma once
// The original's formatted-text call: text drawn into a rectangle by format flags (alignment, line
// breaks at words, single line, tab expansion, clipping) and its measuring mode. The flag values are
// the original's, since templates store them.
//
// Ampersands are drawn as they are: the original's call took "&" for a mnemonic prefix unless told not
// to, which made report texts lose them.

#include <QRect>
#include <QString>
#include <QStringList>

class QFontMetrics;
class QPainter;

enum : int {
    dtCenter = 0x1,        // centre each line horizontally
    dtRight = 0x2,
    dtVCenter = 0x4,       // with dtSingleLine only
    dtBottom = 0x8,        // with dtSingleLine only
    dtWordBreak = 0x10,    // break lines between words that would pass the right edge
    dtSingleLine = 0x20,   // line ends do not break the line
    dtExpandTabs = 0x40,
    dtTabStop = 0x80,      // bits 8 to 15 hold the characters per tab stop instead of flags
    dtNoClip = 0x100,
    dtCalcRect = 0x400,    // measure only
};

// Draws text with the canvas's font and pen; the background stays. Returns the height of the text, or
// with dtVCenter or dtBottom on a single line the distance from the rectangle's top to the text's
// bottom. With dtCalcRect nothing is drawn and the rectangle's right and bottom take the text's extent.
int DrawFormattedText(QPainter& canvas, const QString& text, QRect& rect, int format);

// The extent dtCalcRect gives for a rectangle of that width.
QSize MeasureFormattedText(const QFontMetrics& metrics, const QString& text, int width, int format);

// The height of that extent, with no width measured unless the text breaks at words.
int FormattedTextHeight(const QFontMetrics& metrics, const QString& text, int width, int format);

// The lines into which the call breaks the text for a width; a broken line loses its trailing blanks.
QStringList FormattedTextLines(const QFontMetrics& metrics, const QString& text, int width, int format);

// The width of one line, with tabs expanded when the format asks for it.
int FormattedLineWidth(const QFontMetrics& metrics, const QString& line, int format);

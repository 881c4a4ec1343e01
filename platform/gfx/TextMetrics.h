#pragma once
// What layout code asks of a font: the width of a text on one line and the height of a line. A
// layout that takes this interface computes its boxes headless (tests measure with a font of fixed
// pitch) and the same boxes on a canvas (TFontTextMetrics over the canvas's font).

#include <QString>
#include <QStringList>

class ITextMetrics
{
public:
    virtual ~ITextMetrics() = default;
    // The width of the text drawn on one line.
    virtual int TextWidth(const QString& text) const = 0;
    // The height of one line of text.
    virtual int LineHeight() const = 0;
};

// The lines of the text broken between blank-separated words so that each fits the width; a word
// wider than the width stands on a line of its own. Line ends in the text break lines too.
QStringList WrapWords(const ITextMetrics& metrics, const QString& text, int width);
// The height of the wrapped text: its lines times the line height (one line for an empty text).
int WrappedTextHeight(const ITextMetrics& metrics, const QString& text, int width);
// The width of the text's widest blank-separated word.
int WidestWordWidth(const ITextMetrics& metrics, const QString& text);

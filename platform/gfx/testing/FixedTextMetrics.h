#pragma once
// Text metrics of a font of fixed pitch, for layout tests that compare numbers: every character is
// CharWidth pixels wide and a line is LineHeight pixels high.

#include "platform/gfx/TextMetrics.h"

class TFixedTextMetrics : public ITextMetrics
{
public:
    TFixedTextMetrics(int charWidth, int lineHeight) : charWidth_(charWidth), lineHeight_(lineHeight) {}
    int TextWidth(const QString& text) const override { return static_cast<int>(text.size()) * charWidth_; }
    int LineHeight() const override { return lineHeight_; }

private:
    int charWidth_;
    int lineHeight_;
};

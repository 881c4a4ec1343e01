#pragma once
// Text metrics of a Qt font, as a canvas with that font draws.

#include "platform/gfx/TextMetrics.h"

#include <QFont>
#include <QFontMetrics>

class TFontTextMetrics : public ITextMetrics
{
public:
    explicit TFontTextMetrics(const QFont& font) : metrics_(font) {}
    int TextWidth(const QString& text) const override { return metrics_.horizontalAdvance(text); }
    int LineHeight() const override { return metrics_.height(); }

private:
    QFontMetrics metrics_;
};

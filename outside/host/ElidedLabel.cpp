#include "outside/host/ElidedLabel.h"

#include <QFontMetrics>

TElidedLabel::TElidedLabel(const QString& text, QWidget* parent) : QLabel(parent), fullText_(text)
{
    setToolTip(text);
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    elide();
}

// Small enough for the status bar to give it what room is left.
QSize TElidedLabel::minimumSizeHint() const
{
    return {fontMetrics().averageCharWidth() * 10, QLabel::minimumSizeHint().height()};
}

void TElidedLabel::resizeEvent(QResizeEvent* event)
{
    QLabel::resizeEvent(event);
    elide();
}

void TElidedLabel::elide()
{
    const int room = contentsRect().width();
    setText(room <= 0 ? fullText_ : fontMetrics().elidedText(fullText_, Qt::ElideMiddle, room));
}

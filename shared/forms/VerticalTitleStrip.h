#pragma once
// The narrow strip a folded side panel leaves behind: the panel's title written upwards; a click on
// the strip brings the panel back.

#include <QWidget>

#include <functional>

class TVerticalTitleStrip : public QWidget
{
public:
    static constexpr int StripWidth = 26;

    TVerticalTitleStrip(QWidget* parent, const QString& title, std::function<void()> onClick);

protected:
    void paintEvent(QPaintEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;

private:
    QString title_;
    std::function<void()> onClick_;
};

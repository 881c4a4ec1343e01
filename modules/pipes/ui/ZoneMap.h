#pragma once
// The schematic map of the natural zones the recovery windows pick from: six bands from the west to
// the east, and labels of zones and towns over it that answer their tag when clicked.

#include <QLabel>
#include <functional>

namespace pipes {

class TZoneMap : public QWidget
{
public:
    // Pale bands carry black labels everywhere; otherwise dark and light bands alternate.
    TZoneMap(QWidget* parent, bool pale);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    bool pale_;
};

// A label of the map: underlined in the highlight colour while the mouse is over it.
class TZoneLabel : public QLabel
{
public:
    TZoneLabel(const QString& text, int tag, bool black, QWidget* parent, std::function<void(int)> click);

protected:
    void mousePressEvent(QMouseEvent*) override { click_(tag_); }
    void enterEvent(QEnterEvent*) override;
    void leaveEvent(QEvent*) override { restore(); }

private:
    void restore();
    int tag_;
    bool black_;
    std::function<void(int)> click_;
};

}   // namespace pipes

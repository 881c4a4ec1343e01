#pragma once
// The "searching" animation of wait windows: a magnifying glass circling over a sheet of paper.
// The frame follows the clock, so every repaint during a long operation shows the next one even
// when no timer event gets through.

#include <QElapsedTimer>
#include <QWidget>

class QTimer;

class TFindFileAnimation : public QWidget
{
    Q_OBJECT

public:
    explicit TFindFileAnimation(QWidget* parent = nullptr);

    bool Active() const;
    void SetActive(bool active);

    QSize sizeHint() const override { return QSize(48, 48); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    static constexpr int FrameCount = 8;
    // The frame the next paint shows, 0 to FrameCount - 1.
    int frame() const;

    QTimer* timer_;
    QElapsedTimer clock_;
};

#pragma once
// The platform's animation control with its built-in clip of files being copied: a sheet flies
// from one folder to the other, frame by frame, while the control is active.

#include <QTimer>
#include <QWidget>

class TAnimate : public QWidget
{
public:
    static constexpr int FrameCount = 12;
    static constexpr int FrameInterval = 80;   // ms

    explicit TAnimate(QWidget* parent = nullptr);

    bool Active() const { return timer_.isActive(); }
    void SetActive(bool active);
    int Frame() const { return frame_; }

    QSize sizeHint() const override { return {272, 60}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QTimer timer_;
    int frame_ = 0;
};

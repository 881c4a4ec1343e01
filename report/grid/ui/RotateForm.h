#pragma once
// The text orientation dialog: a track bar and an angle box with its up-down arrows, over a sample of
// text turned by the angle.

#include <QDialog>
#include <QSpinBox>
#include <functional>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;

// The up-down arrows with their edit box; OnChanging runs before an arrow changes the value.
class TUpDown : public QSpinBox
{
    Q_OBJECT

public:
    using QSpinBox::QSpinBox;

    QLineEdit* Edit() const { return lineEdit(); }
    std::function<void()> OnChanging;

    void stepBy(int steps) override;
};

class TRotateForm : public QDialog
{
    Q_OBJECT

public:
    explicit TRotateForm(QWidget* parent = nullptr);

    QFrame* Panel1;
    QSlider* TrackBar1;
    QLabel* Label1;
    TUpDown* UpDown1;
    QLineEdit* Edit1;   // the up-down control's edit box
    QPushButton* OkButton;
    QPushButton* CancelButton;

    void SetTextAngle(int angle);
    // The edit box's whole number; 0 when it holds none.
    int GetTextAngle() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool event(QEvent* event) override;

private:
    void DrawRotationSample(QPainter& canvas);
    void UpDownChanging();
};

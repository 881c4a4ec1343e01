#pragma once
// The two-point reference of a scheme picture: the user marks two points on the picture and enters
// the real distances between them along X and Y; they are stored with the scheme object.

#include <QDialog>
#include <QImage>
#include <QPoint>

class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QPushButton;

class TSetNullPointForm : public QDialog
{
public:
    explicit TSetNullPointForm(const QString& objectId, QWidget* parent = nullptr);

    QLabel* Picture;
    QLabel* PointsText;
    QDoubleSpinBox* XDistance;
    QDoubleSpinBox* YDistance;
    QComboBox* XUnit;   // "мм", "м", "км"
    QComboBox* YUnit;
    QPushButton* SaveButton;

    // A click on the picture, in picture pixels: the first and the second point by turns.
    void MarkPoint(QPoint at);
    // Writes the points and the distances in millimetres; false while a point is missing.
    bool Save();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showPoints();

    QString objectId_;
    QImage image_;
    QPoint points_[2] = {{-1, -1}, {-1, -1}};
    int next_ = 0;
};

// Shows the window modally for the object's picture; true when it was saved.
bool ShowReferenceWindow(const QString& objectId, QWidget* owner);

#pragma once
// The two-point reference of a scheme picture: the user marks two points on the picture and enters
// the real distances between them along X and Y; they are stored with the scheme object (OBJSTR: the
// points in picture pixels, the distances in millimetres).

#include <QDialog>
#include <QImage>
#include <QPoint>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStatusBar;
class QWidget;

class TSetNullPointForm : public QDialog
{
public:
    explicit TSetNullPointForm(const QString& objectId, QWidget* parent = nullptr);

    QWidget* Panel2;     // the picture's area
    QLabel* Image1;      // the picture, fitted into Panel2
    QLineEdit* EditX;    // whole distances in the units of DX and DY
    QLineEdit* EditY;
    QComboBox* DX;       // "мм", "м", "км"
    QComboBox* DY;
    QPushButton* SaveButton;
    QPushButton* CancelButton;
    QStatusBar* StatusBar;

    // Full-size picture pixels per displayed pixel (at least 1).
    double Scale() const { return scale_; }
    QPoint Point(int number) const { return points_[number - 1]; }
    // Fits the picture into an area of that size and draws it with the points.
    void FitTo(QSize area);
    // A left click on the displayed picture: the next point while fewer than two were marked.
    void Click(QPoint displayed);
    // Writes the points and the distances in millimetres; a distance past the database's range or a
    // failing update is reported and gives false.
    bool Save();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void draw();
    void updateSave();

    QString objectId_;
    QImage image_;
    QPoint points_[2];
    int clicks_ = 1;        // 1 before the first click, 3 after the second
    bool referenced_ = false;
    double scale_ = 1;
};

// Shows the window modally for the object's picture; true when it was saved.
bool ShowReferenceWindow(const QString& objectId, QWidget* owner);

// How a stored distance pair is shown: in the largest of "мм", "м" and "км" that keeps both whole.
struct TReferenceDistances
{
    qint64 X, Y;
    int Unit;   // 0 "мм", 1 "м", 2 "км"
};
TReferenceDistances ShownReferenceDistances(qint64 mx, qint64 my);

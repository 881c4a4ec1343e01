#pragma once
// The window that cuts a picture into A4 pieces: the picture with the cut lines in a scroll area,
// the current printer, the margins and the cut-line colour; the pieces are saved as numbered JPEG
// files and printed through the Java bridge's sheet templates.

#include "modules/viewers/core/SliceGeometry.h"

#include <QColor>
#include <QDialog>
#include <QImage>
#include <QStringList>

class QLabel;
class QLineEdit;
class QToolButton;

namespace viewers {

class TSlicerWnd : public QDialog
{
    Q_OBJECT

public:
    TSlicerWnd(TSliceOrientation orientation, bool withWindow);

    void LoadPicture(const QString& fileName);
    void ReadPrinter();
    // "Разбить": the tile size from the margins and the cut lines drawn on the picture.
    void CutImage();
    // "Сохранить файлы": the pieces into the picture's folder (with the window: a folder the user
    // chooses); false when cancelled or refused.
    bool SaveTiles(const QString& folder = QString());
    void PrintTiles();
    void SetCutColor(const QColor& color);

    TSliceMargins Margins() const;
    int Counter() const { return counter_; }
    QStringList SavedFiles() const { return saved_; }
    QSize Tile() const { return tile_; }
    TSliceOrientation Orientation() const { return orientation_; }
    int SheetOrientation() const { return sheetOrientation_; }
    const QImage& Picture() const { return picture_; }

    QLineEdit* PrinterEdit;
    QLineEdit* LeftEdit;
    QLineEdit* RightEdit;
    QLineEdit* TopEdit;
    QLineEdit* BottomEdit;
    QToolButton* ColorButton;
    QToolButton* PrintButton;
    QLabel* PictureLabel;
    QLabel* CountLabel;

private:
    void showPicture();

    TSliceOrientation orientation_;
    bool withWindow_;
    QString fileName_;
    QImage picture_;
    QSize tile_{0, 0};
    QColor cutColor_ = Qt::red;
    int counter_ = 0;   // one past the last saved piece; 0 before any save
    int sheetOrientation_ = 2;
    QStringList saved_;
};

// Cuts the picture (with the window when asked, else cut, saved beside it and closed at once);
// answers the pieces saved less nothing, -1 when none, and their paths.
int RunSlicer(const QString& fileName, bool withWindow, TSliceOrientation orientation, QStringList& saved);

}   // namespace viewers

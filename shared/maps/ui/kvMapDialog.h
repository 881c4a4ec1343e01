#pragma once
// The map area dialog: the tile map over the window, where the user finds the place (by dragging,
// by level, by typed coordinates or by the current location), picks the top-left and bottom-right
// corners of an area, and gets that area rendered at the current level into a bitmap or a bitmap
// file. Tiles come from the host through its callbacks; the dialog never goes online itself.

#include "shared/maps/TileSource.h"
#include "shared/maps/ui/kvMap.h"

#include <QDialog>
#include <QImage>
#include <QPointer>
#include <array>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class TIBDatabase;
class TkvMapDialog;

// Pictures above this many pixels are not rendered.
constexpr double MaxAreaPixels = 10890000;

class TkvMapDialogForm : public QDialog
{
public:
    explicit TkvMapDialogForm(TkvMapDialog* dialog, QWidget* parent = nullptr);

    QComboBox* ComboBox1;
    QLineEdit *latg, *latm, *lats;
    QComboBox* latq;
    QLineEdit *long_, *lonm, *lons;   // "long" is a keyword here
    QComboBox* lonq;
    QToolButton* SpeedButton1;
    QToolButton* SpeedButton2;
    QComboBox* ZoomBox;
    QLabel* Label3;
    QLabel* Label2;
    QLabel* Label5;
    QPushButton* Button1;
    QPushButton* Button2;
    TkvMap* kvMapPanel;

    bool CheckAreaSize();
    void GoToTypedCoordinates();
    // Mouse steps on the map, panel pixels.
    void MapMouseDown();
    void MapMouseMove(int x, int y);
    void MapMouseUp(int x, int y);
    void OkClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void addCoordinateRow(class QHBoxLayout* row, const QString& title, const std::array<const char*, 4>& names,
                          const QStringList& hemispheres, QLineEdit*& degrees, QLineEdit*& minutes, QLineEdit*& seconds,
                          QComboBox*& hemisphere);
    void showCoordinates();
    void setCorner(int index, int x, int y);
    QPoint cornerPixel(int index) const;

    TkvMapDialog* dialog_;
    TGeoDot corners_[2];
    int expected_ = 0;
    bool clicking_ = false;
};

class TkvMapDialog
{
public:
    bool ResultInFile = false;
    QString FileName;
    TIBDatabase* DataBase = nullptr;

    void SetGetTileUrlCallback(const TGetTileUrlFunction& callback);
    void SetGetTileCallback(const TGetTileFunction& callback);
    void SetGetInetData(const TGetInetDataFunction& callback);
    const THostTileSource& Callbacks() const { return callbacks_; }

    // The bitmap that receives the area; it stays the caller's and serves every later Execute.
    void SetBitmap(QImage* bitmap) { bitmap_ = bitmap; }
    QImage* Bitmap() const { return bitmap_ ? bitmap_ : &ownBitmap_; }

    // True when the user ended with "ОК" and the area was rendered.
    bool Execute(QWidget* parent = nullptr);
    // The window while Execute runs.
    TkvMapDialogForm* Window() const { return window_; }

private:
    THostTileSource callbacks_;
    QImage* bitmap_ = nullptr;
    mutable QImage ownBitmap_;
    QPointer<TkvMapDialogForm> window_;
};

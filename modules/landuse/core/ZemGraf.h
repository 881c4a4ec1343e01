#pragma once
// The map picture viewer of the land-use windows: one JPEG picture of the enterprise's picture
// folder, scrolled inside a host panel, with one point or line mark drawn on it at a time (the
// pixels under the mark are saved first and copied back when it is hidden). The viewer keeps the
// picture and the state of the panel, the image's offsets and both scroll bars; the window that
// owns it (ZemGrafView) gives it the panel's sizes and shows what it holds after OnViewChanged.
// Coordinates are picture pixels; 0 means that no position is stored.

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QSize>
#include <QString>
#include <functional>

class TDataSet;

namespace landuse {

struct TScrollBarState
{
    int Min = 0;
    int Max = 0;
    int Position = 0;
    int SmallChange = 8;
    int LargeChange = 1;
    bool Enabled = false;
};

// The filters of the import dialog, in its order.
enum TPictureFilter { JpgFilter = 0, BmpFilter = 1, AllFilesFilter = 2 };
inline const QString PictureFilterText =
    QStringLiteral("Файлы JPG (*.jpg);;Файлы BMP (*.bmp);;Все файлы (*.*)");
inline const QString UnsupportedPictureText = QStringLiteral("Данный формат файла не поддерживается программой.");

class TZemGraf
{
public:
    // The picture folder of the current enterprise, created with its parents when missing.
    TZemGraf();

    QString Folder() const { return folder_; }
    QString PicturePath;   // the file shown now; empty when there is none
    bool PickMode = false; // the next click on the picture stores a point
    std::function<void()> OnPictureLoaded;   // after every load: the owner draws its current mark again
    std::function<void()> OnViewChanged;     // the picture, its offsets or a scroll bar changed
    std::function<void(bool busy)> OnWait;   // around a load: the owner's wait window

    // What the window gives: the host panel's outer and client sizes.
    QSize HostSize;
    QSize HostClientSize;
    // What the window shows: the picture at ImageOffset (left and top, never positive) when
    // ImageVisible, on a panel of PanelColor, and the two bars.
    QImage Picture;
    bool ImageVisible = false;
    QPoint ImageOffset;
    QColor PanelColor = Qt::white;
    TScrollBarState HorzBar, VertBar;

    // The file of the picture folder as JPEG; a missing file hides the picture and clears the path.
    void LoadPicture(const QString& fileName);
    // The picture of PicturePath again; a file that does not decode raises Exception.
    void ReloadPicture();
    // Stores the chosen file (its extension added by the filter when it has none) as a JPEG of the
    // picture folder and shows it. False, with nothing changed, for a type other than BMP and JPG.
    bool ImportPicture(const QString& chosenPath, int filter);

    void ShowPointMark(int x, int y);
    void HidePointMark(int x, int y);
    // One end at 0, 0 makes a point mark at the other.
    void ShowLineMark(int x1, int y1, int x2, int y2);
    void HideLineMark(int x1, int y1, int x2, int y2);
    bool MarkDrawn() const { return markDrawn_; }

    // The clicked position into the record's two columns, posted and committed; the mark follows.
    void StorePoint(TDataSet& dataSet, const QString& xField, const QString& yField, int x, int y);

    // The image moves by 8 pixels a position, while the bar's maximum is at most 65535.
    void ScrollHorz(int position);
    void ScrollVert(int position);
    // The bars' ranges from the picture's and the host panel's sizes.
    void UpdateScrollBars();

private:
    enum TLoadKind { BitmapKind = 1, JpegKind = 2 };

    void bringIntoView(int x, int y);
    void saveUnder(const QRect& area);
    void restoreUnder(const QRect& area);
    void changed();

    QString folder_;
    TLoadKind loadKind_ = JpegKind;
    bool markDrawn_ = false;
    QImage saveBuffer_;
};

}   // namespace landuse

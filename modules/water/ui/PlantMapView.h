#pragma once
// "Карта-схема" of a treatment plant: the map picture of the current installation with the control
// points of the plant's installations on it as coloured dots labelled "KT" and their number. Points
// are placed by dropping them from their list; a click on a dot selects it, a click beside it zooms
// in or out in the zoom modes. Positions stay in the picture's own pixels.

#include "modules/water/core/PlantMaps.h"

#include <QColor>
#include <QImage>
#include <QLabel>
#include <QWidget>
#include <functional>

class QMenu;
class QPainter;
class QScrollArea;
class QToolButton;

namespace hydrouse {

// The picture: takes dropped control points and clicks, in its own (zoomed) coordinates.
class TMapPictureLabel : public QLabel
{
    Q_OBJECT

public:
    explicit TMapPictureLabel(QWidget* parent = nullptr);
    std::function<void(const QPoint& at)> OnDropPoint;
    std::function<void(const QPoint& at)> OnClick;

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
};

// The mime type of a dragged control point.
extern const char* const ControlPointMime;

class TPlantMapView : public QWidget
{
    Q_OBJECT

public:
    explicit TPlantMapView(QWidget* parent = nullptr);

    // The plant, the enterprise and the current installation with its map (0: none).
    void SetContext(const QString& kodp, const QString& plantId, const QString& installationId, int mapId);
    // Loads the picture of the current map; none shows a 10 x 10 blank, an undecodable one says so.
    void LoadPicture();
    void LoadMapFile(const QString& path, const QString& name);
    void ChooseMap(int mapId);
    void RemoveMap();
    void RemoveInstallationPoints();
    // A point dropped at a place of the (zoomed) picture; the current point of the list.
    void DropPoint(const QString& pointId, const QPoint& at);
    void ClickPicture(const QPoint& at);
    void SetZoomMode(int mode);   // 0 none, 1 in, 2 out
    // The point's label drawn four times, 100 ms apart, on the flash colour and the label's own
    // background in turn, ending on its own.
    void FlashPoint(const QString& pointId);
    inline static const QColor LabelBackground{0xFE, 0xFF, 0xFF};
    inline static const QColor FlashBackground{0x01, 0x00, 0x00};
    void NormalSize();

    double ZoomFactor = 1.0;
    int ZoomMode = 0;
    int CurrentMapId = 0;
    QSize NaturalSize;
    bool Loaded = false;
    TMapPictureLabel* Picture;
    QScrollArea* Scroll;
    QLabel* Status;
    QToolButton* ZoomInButton;
    QToolButton* ZoomOutButton;
    QMenu* MapMenu;

    // The window stores an installation's map and positions a chosen point.
    std::function<void(int mapId)> OnInstallationMap;
    std::function<void(const QString& installationId, const QString& pointId)> OnSelectPoint;
    std::function<void()> OnPointsChanged;

private:
    void buildMapMenu();
    void rescale(const QPoint& reference, double previousFactor);

    void drawLabel(QPainter& painter, const TMapPoint& point, const QColor& background);

    QString kodp_, plantId_, installationId_;
    QImage image_;
    QImage drawn_;   // the picture with its points, as shown
    QList<TMapPoint> points_;
    int flash_ = 0;
};

}   // namespace hydrouse

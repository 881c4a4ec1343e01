#pragma once
// The map page of the risk-field window: the site's picture at its own pixel size in a scroll area,
// with the reference point, the calculation area, the grid lines, the calculation points, the outdoor
// installations and the pipelines drawn on it, and the clickable marks of the scenario's sources laid
// over it. A left press on a picture larger than its area starts a drag that scrolls the map after
// the mouse; while the window waits for an area corner the press hands its pixel over instead.

#include "modules/hazard/core/riskfield/RiskMapBinding.h"
#include "modules/hazard/core/riskfield/RiskMapObjects.h"

#include <QImage>
#include <QLabel>
#include <QMap>
#include <QScrollArea>
#include <functional>

class QPainter;

namespace heldra {

// A mark of a source on the map; entering it or pressing on it asks its name.
class TRiskMark final : public QLabel
{
    Q_OBJECT

public:
    TRiskMark(const QString& key, QWidget* parent);
    const QString& Key() const { return key_; }
    std::function<QString(const QString& key)> NameOf;

protected:
    void enterEvent(QEnterEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void takeName();
    QString key_;
};

class TRiskMapView final : public QScrollArea
{
    Q_OBJECT

public:
    explicit TRiskMapView(QWidget* parent = nullptr);

    // The picture as stored (MapType 2, a metafile, shows a placeholder); empty clears the map.
    void SetPicture(const QByteArray& picture, int mapType);
    const QImage& Picture() const { return picture_; }
    // The map as drawn: the picture with everything laid on it.
    const QImage& Drawn() const { return drawn_; }
    QWidget* Canvas() const { return canvas_; }

    // Redraws the picture with the reference point, the area and, when on, the grid lines.
    void Redraw(const TRiskMapBinding& binding, const TCalcRect& area, int gridStep, const TRiskMapObjects& objects);
    // Draws more on the map as drawn (an isoline overlay), in map pixels.
    void Paint(const std::function<void(QPainter& painter)>& draw);

    // ---- marks ----
    void DelMarks();
    TRiskMark* CreateMark(int x, int y, const QString& key);
    // A pipeline mark: its line in the inverted pipeline colour inside the box of its ends.
    TRiskMark* CreatePipeline(QPoint start, QPoint end, int width, int colour, const QString& key);
    const QMap<QString, TRiskMark*>& Marks() const { return marks_; }
    std::function<QString(const QString& key)> MarkName;

    // A left press on the picture that the window takes (an area corner); true when taken.
    std::function<bool(QPoint pixel)> Pressed;
    bool Dragging() const { return dragging_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* canvas_ = nullptr;
    QImage picture_;
    QImage drawn_;
    QMap<QString, TRiskMark*> marks_;
    bool dragging_ = false;
    QPoint dragStart_;
};

}   // namespace heldra

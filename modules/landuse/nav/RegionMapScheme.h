#pragma once
// The map scheme of a region under the navigator's enterprise list: the region's picture with a
// glyph pin for each listed enterprise, the outlines of its child regions for pointing and
// clicking, the pin legend of the context and the colour legend of the task.

#include "modules/landuse/nav/MapGeometry.h"

#include <QWidget>
#include <functional>

class QLabel;
class QMenu;
class QScrollArea;
class QTableWidget;
class QToolButton;
class TIBTransaction;

class TRegionMapScheme : public QWidget
{
    Q_OBJECT

public:
    struct TChildRegion
    {
        QString Code;
        QString Name;
    };

    TRegionMapScheme(TIBTransaction* transaction, int context, int taskNumber, QWidget* parent = nullptr);

    QToolButton* ToolButton8 = nullptr;    // zoom in
    QToolButton* ToolButton9 = nullptr;    // zoom out
    QToolButton* ToolButton6 = nullptr;    // back
    QScrollArea* ImagePanel = nullptr;
    QWidget* Image = nullptr;
    QTableWidget* KVGrid1 = nullptr;       // pin legend
    QWidget* Panel13 = nullptr;
    QTableWidget* KVGrid2 = nullptr;       // colour legend

    // The pin colours of an enterprise: kak false the normal, true the highlight colour.
    std::function<void(const QString& region, const QString& code, bool kak, QColor& color)> OnGetColor;
    std::function<void(const QString& code)> OnChooseEnterprise;
    std::function<void(const QString& regionCode)> OnChooseRegion;
    std::function<void()> OnBack;

    // Reads the region's picture and its children's outlines.
    void SetRegion(const QString& region, const QVector<TChildRegion>& children, bool hasParent);
    // Reads the pins of the enterprises that listSelect (a select of enterprise codes) gives.
    void LoadPins(const QString& listSelect, const std::vector<std::pair<QString, QVariant>>& values);
    void SetCurrentEnterprise(const QString& code);
    void Draw();
    void Zoom(double factor);

    // ---- editing (with the map-editing right) ----
    // Shows the editing buttons.
    void SetCanEdit(bool value);
    // Keeps a picture file of type BMP or JPG (by its extension, any case) as the region's map; an
    // error text for another type or an unreadable file, empty on success.
    QString LoadPictureFile(const QString& fileName);
    // Places the enterprise's pin at a map point with a legend type, or takes it away.
    void PlacePin(const QString& code, QPoint mapPoint, int type);
    void RemovePin(const QString& code);
    // A new legend type of the context from the picture's top left 16 by 16 pixels: its number is
    // the largest so far plus 1, its name "Легенда " and the number. Returns the number.
    int AddLegend(const QImage& picture);
    // Replaces the glyph of a legend type by the picture's top left 16 by 16 pixels.
    void ReplaceLegendGlyph(int type, const QImage& picture);
    void DeleteLegend(int type);
    // The legend type of the legend grid's current row; 0 without rows.
    int CurrentLegendType() const;
    bool PlacingPin = false;   // the next click places the current enterprise's pin
    // Drawing the outline of child i: its stored outline goes, then every press-drag-release adds
    // a vertex and a click without moving stores the vertices. -1: no outline is drawn.
    void StartOutline(int child);
    int OutlineChild() const { return outlineChild_; }
    void MousePress(QPoint imagePoint);
    void MouseDrag(QPoint imagePoint);
    void MouseRelease(QPoint imagePoint);
    // Moves the legend column to the other side of the map.
    void SwapLegendSide();
    bool LegendOnLeft() const { return legendOnLeft_; }
    QToolButton* ToolButton5 = nullptr;    // draw a child region's outline (PopupMenu2)
    QMenu* PopupMenu2 = nullptr;
    QToolButton* ToolButton10 = nullptr;   // the map in a window of its own
    QToolButton* ToolButton12 = nullptr;   // replace a legend's glyph
    QToolButton* ToolButton14 = nullptr;   // legend right or left
    std::function<void()> OnFloat;
    std::function<QString()> CurrentEnterprise;
    QToolButton* ToolButton4 = nullptr;    // load the region's picture
    QToolButton* ToolButton7 = nullptr;    // place or remove a pin
    QToolButton* ToolButton11 = nullptr;   // add a legend
    QToolButton* ToolButton13 = nullptr;   // delete a legend

    QString Region() const { return region_; }
    double Scale() const { return scale_; }
    bool HasPicture() const { return !picture_.isNull(); }
    const QVector<TMapPin>& Pins() const { return pins_; }
    const QVector<TOutline>& Outlines() const { return outlines_; }
    QPoint MapPoint(QPoint imagePoint) const;
    // What the map shows at a point of the picture control: the hint, and the click's effect.
    QString HintAt(QPoint imagePoint) const;
    void ClickAt(QPoint imagePoint);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void loadLegends();
    void exec(const QString& sql, const std::vector<std::pair<QString, QVariant>>& values);
    void reloadPins();
    void fit();
    void rebuildOutlineMenu();
    void renameLegend(int row);
    void chooseLegendGlyph();

    TIBTransaction* transaction_;
    int context_;
    int taskNumber_;
    QString region_;
    QVector<TChildRegion> children_;
    QVector<TOutline> outlines_;
    QVector<TMapPin> pins_;
    QHash<int, QByteArray> glyphs_;
    QImage picture_;
    QImage drawn_;
    QString current_;
    QString pinSelect_;
    std::vector<std::pair<QString, QVariant>> pinValues_;
    double scale_ = 1;
    int outlineChild_ = -1;
    QPoint pressPoint_;
    QImage scratch_;
    bool legendOnLeft_ = false;
    QWidget* legend_ = nullptr;
};

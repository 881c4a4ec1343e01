#pragma once
// TMapForm, the object map scheme window that modules embed: the plan in a scroll box with the
// edit overlay above it, the toolbar, the zoom slider, the readout line, the hidden reference
// panel and the popup menus. The scheme itself (layers, loading, painting) is TMapScheme.

#include "shared/forms/VestraForm.h"
#include "shared/maps/MapScheme.h"
#include "shared/maps/TileSource.h"

#include <QAction>
#include <QPointer>
#include <functional>

class QLabel;
class QMenu;
class QScrollArea;
class QSlider;
class QSpinBox;
class QToolBar;
class QToolButton;
class QPushButton;
class TMapForm;

// The plan or the edit overlay: paints its image and hands the mouse to the window.
class TSchemeCanvas : public QWidget
{
public:
    TSchemeCanvas(TMapForm* form, bool overlay, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    TMapForm* form_;
    bool overlay_;
};

class TMapForm : public TVestraForm, public TMapScheme
{
    Q_OBJECT

public:
    explicit TMapForm(QObject* caller = nullptr);
    ~TMapForm() override;

    // ---- components ----
    QWidget* MainPanel;
    QWidget* Panel2;
    QToolButton* SpeedButton3;
    QToolBar* ToolBar4;
    QScrollArea* MapBox;
    TSchemeCanvas* PlanImage;
    TSchemeCanvas* EditImage;
    QLabel* Label1;
    QWidget* LinkPanel;
    QSpinBox* XEdit;
    QSpinBox* YEdit;
    QPushButton* Button1;
    QSlider* ZoomSlider;
    QMenu* RMenu;
    QMenu* LinkMenu;
    QMenu* SelPopupMenu;
    QMenu* ServiceMenu;
    QToolButton* ToolButton7;   // actLoadMap, hidden
    QToolButton* ToolButton1;   // actSetCoord, hidden

    QAction* actLoadMap;
    QAction* actLoadInetMap;
    QAction* actClear;
    QAction* actSetEdit;
    QAction* actObjPaint;
    QAction* actSetCoord;
    QAction* actZoomIn;
    QAction* actZoomOut;
    QAction* actZoomNorm;
    QAction* actDelDot;
    QAction* actFirstDot;
    QAction* actSecondDot;
    QAction* actSetLink;
    QAction* actColorSet;
    QAction* actChDoc;
    QAction* actSize;
    QAction* N1;   // "Вставить точку"
    QAction* N2;   // "Удалить точку"

    // ---- what hosts set ----
    std::function<void(const QString& ids)> OnObjectPick;
    std::function<void(const QString& id)> OnEditDone;
    // The window went into its host's panel (true) or came out of it into a window of its own.
    std::function<void(bool docked)> OnDockedChange;
    bool PickFromMenu = false;
    QStringList PickList;
    bool EditingAllowed = true;
    // The map area dialog's tiles and network reads: the Java bridge's unless a host sets others.
    TGetTileUrlFunction BridgeGetTileUrl;
    TGetInetDataFunction BridgeGetInetData;

    void SetEditingAllowed(bool value) { EditingAllowed = value; UpdateActionStates(); }
    void SetPickFromMenu(bool value) { PickFromMenu = value; }
    void SetToolbarVisible(bool value);
    void SetEmbedded(bool value) { embedded_ = value; }
    void SetDockState(bool value) { docked_ = value; }
    // The fire-depot module keeps a flag and a text on the window; the window itself never reads them.
    void SetHostFlag(bool value) { HostFlag = value; }
    void SetHostText(const QString& value) { HostText = value; }
    bool HostFlag = false;
    QString HostText;
    void SetNewObjectType(int type) { NewObjectType = type; }
    void SetAutoDocing(bool value) override;
    void DockedModeChanged(bool docked) override;
    int NewObjectType = 0;   // kept for hosts; the window makes no objects
    // The scheme and layers the service menu shows again after its commands; hosts set them.
    QString DefaultSchemeObject;
    QString DefaultLayers;
    void ShowSchemeLayers(const QString& layers = QString());
    // The two-point reference window for the scheme's picture; true when it ended with OK.
    bool SetReferencePoints();
    void ScrollToObject(const QString& id);
    void ScrollToPoint(int x, int y);
    void RedrawPlan() override;
    void UpdateActionStates();
    void CloseForm() override;

    // ---- zoom: anchor 0 the mouse position, 1 the centre of the view, 2 back to the start; the
    // plan point at the anchor comes to the middle of the view ----
    void ZoomStep(int anchor, int delta, QPoint mouse = QPoint(-1, -1));
    void UpdateZoomLimit();

    // ---- commands ----
    void actSetEditExecute();
    void actObjPaintExecute();
    void actSetCoordExecute();
    void actLoadMapExecute();
    void actLoadInetMapExecute();
    void actClearExecute();
    void actColorSetExecute();
    void SaveSchemeImageAs(const QString& fileName = QString());

    // ---- the mouse, in plan pixels ----
    void PlanMouseDown(Qt::MouseButton button, QPoint at);
    void PlanMouseMove(Qt::MouseButtons buttons, QPoint at);
    void PlanMouseUp(Qt::MouseButton button, QPoint at);
    void EditMouseDown(Qt::MouseButton button, QPoint at);
    void EditMouseMove(Qt::MouseButtons buttons, QPoint at);
    void EditMouseUp(Qt::MouseButton button, QPoint at);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildActions();
    void buildLayout();
    void syncCanvas();
    void pickAt(QPoint at);
    QPoint snapped(tMapLayer& layer, QPoint at, bool strict, bool& found) const;

    QPoint downAt_;
    QPoint lastAt_;
    QPoint panScroll_;
    bool measuring_ = false;
    bool panning_ = false;
    bool docked_ = true;
    bool embedded_ = false;
};

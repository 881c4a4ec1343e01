/*
 * Shows a scheme picture in a scrollable window and lets the user zoom, pan, measure, pick objects
 * and edit their points. Two canvases of equal size lie on each other, the plan below and the edit
 * overlay above; each paints its image from the scheme and hands its mouse events to the window.
 * The handlers change the layers or the zoom, then RedrawPlan renders the pictures and syncCanvas
 * fits the canvases to them. UpdateActionStates works out the buttons from the current layer and
 * the edit state, so it has to run after either changes.
 */
#include "shared/maps/ui/NMapUnit.h"

#include "shared/maps/ui/SchemeCursors.h"
#include "shared/maps/ui/SelectColorForm.h"
#include "shared/maps/ui/SetNullPoint.h"
#include "shared/maps/ui/kvMapDialog.h"

#include "platform/gfx/CanvasTools.h"
#include "platform/text/Rounding.h"
#include "shared/data/JbridgeFunc.h"
#include "shared/data/TabUtil.h"
#include "shared/data/debugUnit.h"

#include <QCloseEvent>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QSpinBox>
#include <QToolBar>
#include <QToolButton>
#include <QToolTip>
#include <QVBoxLayout>
#include <cmath>

namespace {

// Slider position is this plus ZoomExponent, which keeps negative exponents on a positive scale:
// exponent 0 stands at 10, exponent -9 at 1.
constexpr int SliderOffset = 10;

// The captions of the hit objects, each followed by ";".
QString objectList(const QStringList& captions)
{
    QString list;
    for (const QString& caption : captions)
        list += caption + QLatin1Char(';');
    return list;
}

}   // namespace

// ---- the canvases ----

TSchemeCanvas::TSchemeCanvas(TMapForm* form, bool overlay, QWidget* parent)
    : QWidget(parent), form_(form), overlay_(overlay)
{
    setObjectName(overlay ? QStringLiteral("EditImage") : QStringLiteral("PlanImage"));
    // Without tracking, moves would arrive only while a button is held, and the hints and the edit
    // cursor depend on the others too.
    setMouseTracking(true);
    if (overlay)
        setAttribute(Qt::WA_TranslucentBackground);
}

// The overlay's white is see-through.
void TSchemeCanvas::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (!overlay_) {
        // The qualified name is the scheme's image; plain PlanImage in the window is the canvas
        // widget.
        painter.drawImage(0, 0, form_->TMapScheme::PlanImage);
        return;
    }
    const QImage& image = form_->TMapScheme::EditImage;
    if (image.isNull())
        return;
    // A copy with an alpha channel, so making white transparent leaves the scheme's own image as
    // it is.
    QImage shown = image.convertToFormat(QImage::Format_ARGB32);
    // The alpha byte is set before comparing, so colour alone decides, and a match becomes 0,
    // fully transparent. Anything drawn in pure white on the overlay is therefore invisible.
    const QRgb white = qRgb(255, 255, 255);
    for (int y = 0; y < shown.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(shown.scanLine(y));
        for (int x = 0; x < shown.width(); ++x)
            if ((line[x] | 0xFF000000u) == white)
                line[x] = 0;
    }
    painter.drawImage(0, 0, shown);
}

void TSchemeCanvas::mousePressEvent(QMouseEvent* event)
{
    overlay_ ? form_->EditMouseDown(event->button(), event->position().toPoint())
             : form_->PlanMouseDown(event->button(), event->position().toPoint());
}

void TSchemeCanvas::mouseMoveEvent(QMouseEvent* event)
{
    // A move event carries no single button, so the set of held buttons is passed here, unlike on
    // press and release.
    overlay_ ? form_->EditMouseMove(event->buttons(), event->position().toPoint())
             : form_->PlanMouseMove(event->buttons(), event->position().toPoint());
}

void TSchemeCanvas::mouseReleaseEvent(QMouseEvent* event)
{
    overlay_ ? form_->EditMouseUp(event->button(), event->position().toPoint())
             : form_->PlanMouseUp(event->button(), event->position().toPoint());
}

// ---- the window ----

TMapForm::TMapForm(QObject* caller) : TVestraForm(caller)
{
    setObjectName(QStringLiteral("MapForm"));
    setWindowTitle(QStringLiteral("Карта-схема"));
    ShowMessage = [this](const QString& text, const QString& caption) {
        QMessageBox::information(this, caption, text);
    };
    AskYesNo = [this](const QString& text, const QString& caption) {
        return QMessageBox::question(this, caption, text, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
    };
    // The bridge function takes x and y before the zoom, the callback takes the zoom first; the
    // order is changed here.
    BridgeGetTileUrl = [](int t, int z, int x, int y, const QString& url) {
        return GetBridgeTileUrl(t, x, y, z, url) != 0;
    };
    BridgeGetInetData = [](const QString& url) { return GetBridgeInetData(url); };
    OnLayersChanged = [this] {
        UpdateZoomLimit();
        UpdateActionStates();
    };
    // The actions must exist before the layout, which puts them on the toolbar and the buttons.
    buildActions();
    buildLayout();
    DocPanel = MainPanel;
    UpdateActionStates();
}

TMapForm::~TMapForm()
{
    // The callback reaches into the slider and the actions, so it is dropped before the map is
    // cleared and cannot run in a window being taken down.
    OnLayersChanged = nullptr;
    ClearMap();
}

void TMapForm::buildActions()
{
    // Creates an action owned by the window. A null slot leaves it unconnected, for those that get
    // a lambda or are merely read as a switch.
    const auto make = [this](const char* name, const QString& text, void (TMapForm::*slot)()) {
        auto* action = new QAction(text, this);
        action->setObjectName(QString::fromLatin1(name));
        if (slot)
            connect(action, &QAction::triggered, this, slot);
        return action;
    };
    actLoadMap = make("actLoadMap", QStringLiteral("Загрузка рисунка-подложки"), &TMapForm::actLoadMapExecute);
    actLoadInetMap = make("actLoadInetMap", QStringLiteral("Из интернета (OpenStreetMap)"), &TMapForm::actLoadInetMapExecute);
    actClear = make("actClear", QStringLiteral("Удалить"), &TMapForm::actClearExecute);
    actSetEdit = make("actSetEdit", QStringLiteral("Редактирование графического\r\nпредставления объектов"),
                      &TMapForm::actSetEditExecute);
    actSetEdit->setCheckable(true);
    actObjPaint = make("actObjPaint", QStringLiteral("Рисовать схему"), &TMapForm::actObjPaintExecute);
    actSetCoord = make("actSetCoord", QStringLiteral("Задание масштаба"), &TMapForm::actSetCoordExecute);
    actSetCoord->setCheckable(true);
    actZoomIn = make("actZoomIn", QStringLiteral("Увеличение"), nullptr);
    // Anchor 1 keeps the middle of the view in place; anchor 2, used for the original size, also
    // sets the exponent to 1.
    connect(actZoomIn, &QAction::triggered, this, [this] { ZoomStep(1, +1); });
    actZoomOut = make("actZoomOut", QStringLiteral("Уменьшение"), nullptr);
    connect(actZoomOut, &QAction::triggered, this, [this] { ZoomStep(1, -1); });
    actZoomNorm = make("actZoomNorm", QStringLiteral("Исходный размер"), nullptr);
    connect(actZoomNorm, &QAction::triggered, this, [this] { ZoomStep(2, 0); });
    actDelDot = make("actDelDot", QStringLiteral("Удалить"), nullptr);
    connect(actDelDot, &QAction::triggered, this, [this] {
        if (tMapLayer* layer = EditLayer()) {
            layer->DeletePoint(layer->CurrentIndex);
            RedrawPlan();
        }
    });
    actFirstDot = make("actFirstDot", QStringLiteral("Первая точка"), nullptr);
    connect(actFirstDot, &QAction::triggered, this, [this] {
        // With no layer at all both sides are null and compare equal, hence the second test.
        if (EditLayer() == BaseLayer() && BaseLayer())
            BaseLayer()->DragIndex = 0;
    });
    actSecondDot = make("actSecondDot", QStringLiteral("Вторая точка"), nullptr);
    connect(actSecondDot, &QAction::triggered, this, [this] {
        if (EditLayer() == BaseLayer() && BaseLayer())
            BaseLayer()->DragIndex = 1;
    });
    // Has no handler: EditMouseUp reads its check mark to choose between LinkMenu and RMenu.
    actSetLink = make("actSetLink", QStringLiteral("Привязка"), nullptr);
    actSetLink->setCheckable(true);
    actColorSet = make("actColorSet", QStringLiteral("Настройка цветовых схем"), &TMapForm::actColorSetExecute);
    actChDoc = make("actChDoc", QStringLiteral("Закрепить"), nullptr);
    // docked_ decides the direction and is turned over only after the call, so the next trigger
    // does the opposite.
    connect(actChDoc, &QAction::triggered, this, [this] {
        docked_ ? UndockFromHost() : DockToHost();
        docked_ = !docked_;
    });
    actSize = make("actSize", QStringLiteral("Размер"), nullptr);
    actSize->setCheckable(true);

    RMenu = new QMenu(this);
    RMenu->setObjectName(QStringLiteral("RMenu"));
    N1 = RMenu->addAction(QStringLiteral("Вставить точку"));
    connect(N1, &QAction::triggered, this, [this] {
        tMapLayer* layer = EditLayer();
        if (!layer)
            return;
        // The new point follows the current one: with point 2 current it gets index 3, with none
        // current index 1. The place is the right click that EditMouseUp stored before opening the
        // menu.
        layer->InsertPoint(layer->LastClickX, layer->LastClickY, layer->CurrentIndex < 0 ? 1 : layer->CurrentIndex + 1);
        RedrawPlan();
    });
    RMenu->addAction(QStringLiteral("Задание точки по координатам"))->setVisible(false);
    N2 = RMenu->addAction(QStringLiteral("Удалить точку"));
    // Goes through the action, so the menu and the toolbar delete in one and the same way.
    connect(N2, &QAction::triggered, actDelDot, &QAction::trigger);
    RMenu->addAction(QStringLiteral("Завершить полигон"))->setVisible(false);

    LinkMenu = new QMenu(this);
    LinkMenu->setObjectName(QStringLiteral("LinkMenu"));
    connect(LinkMenu->addAction(QStringLiteral("Первая точка")), &QAction::triggered, this, [this] {
        tMapLayer* base = BaseLayer();
        if (!base || EditLayer() != base)
            return;
        // Moves the first reference point to the right click stored by EditMouseUp; offered only
        // while the base layer itself is being edited.
        base->DragIndex = 0;
        base->MovePoint(0, base->LastClickX, base->LastClickY);
        syncCanvas();
    });
    LinkMenu->addAction(QStringLiteral("Вторая точка"))->setEnabled(false);   // the speed button moves the second point

    SelPopupMenu = new QMenu(this);
    SelPopupMenu->setObjectName(QStringLiteral("SelPopupMenu"));

    // The service menu's commands show the default scheme again afterwards.
    ServiceMenu = new QMenu(QStringLiteral("Схема"), this);
    ServiceMenu->setObjectName(QStringLiteral("ServiceMenu"));
    // Adds a menu item that runs an existing action. The trigger returns after the command has
    // finished, modal dialogs included, so the layers are shown with its result.
    const auto thenShow = [this](QMenu* menu, const QString& text, QAction* command) {
        QAction* item = menu->addAction(text);
        connect(item, &QAction::triggered, this, [this, command] {
            command->trigger();
            ShowSchemeLayers();
        });
        return item;
    };
    QMenu* load = ServiceMenu->addMenu(QStringLiteral("Загрузить схему"));
    thenShow(load, QStringLiteral("Из файла"), actLoadMap);
    thenShow(load, QStringLiteral("Из интернета (OpenStreetMap)"), actLoadInetMap);
    connect(ServiceMenu->addAction(QStringLiteral("Привязать схему")), &QAction::triggered, this, [this] {
        // The result is not looked at: the map is cleared and shown again even if the reference
        // window changed nothing.
        SetReferencePoints();
        ClearMap();
        ShowSchemeLayers();
    });
    thenShow(ServiceMenu, QStringLiteral("Привязать схему (вариант)"), actSetCoord)->setVisible(false);
    thenShow(ServiceMenu, QStringLiteral("Рисовать схему"), actSetEdit)->setVisible(false);
    thenShow(ServiceMenu, QStringLiteral("Удалить схему"), actClear);
    connect(ServiceMenu->addAction(QStringLiteral("Сохранить в файле")), &QAction::triggered, this,
            [this] { SaveSchemeImageAs(); });
}

void TMapForm::buildLayout()
{
    // Everything visible hangs under MainPanel, which the constructor also hands over as DocPanel.
    // From top to bottom it holds the header, the row of toolbar, slider and scroll area, the
    // reference panel and the status label.
    MainPanel = new QWidget(this);
    MainPanel->setObjectName(QStringLiteral("MainPanel"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(MainPanel);
    auto* column = new QVBoxLayout(MainPanel);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    Panel2 = new QWidget(MainPanel);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    auto* header = new QHBoxLayout(Panel2);
    header->setContentsMargins(4, 2, 2, 2);
    header->addWidget(new QLabel(QStringLiteral("Схема"), Panel2));
    header->addStretch();
    SpeedButton3 = new QToolButton(Panel2);
    SpeedButton3->setObjectName(QStringLiteral("SpeedButton3"));
    SpeedButton3->setDefaultAction(actChDoc);
    header->addWidget(SpeedButton3);
    column->addWidget(Panel2);

    auto* middle = new QHBoxLayout;
    middle->setSpacing(0);
    ToolBar4 = new QToolBar(MainPanel);
    ToolBar4->setObjectName(QStringLiteral("ToolBar4"));
    ToolBar4->setOrientation(Qt::Vertical);
    ToolBar4->setToolButtonStyle(Qt::ToolButtonTextOnly);
    ToolBar4->addAction(actColorSet);
    ToolBar4->addSeparator();
    ToolBar4->addAction(actSetEdit);
    ToolBar4->addAction(actZoomNorm);
    ToolBar4->addAction(actZoomIn);
    ToolBar4->addAction(actZoomOut);
    ToolBar4->addAction(actDelDot);
    ToolButton7 = new QToolButton(ToolBar4);
    ToolButton7->setObjectName(QStringLiteral("ToolButton7"));
    ToolButton7->setDefaultAction(actLoadMap);
    ToolButton1 = new QToolButton(ToolBar4);
    ToolButton1->setObjectName(QStringLiteral("ToolButton1"));
    ToolButton1->setDefaultAction(actSetCoord);
    // A widget in a toolbar is shown and hidden through the action that addWidget returns, not
    // through the widget itself.
    ToolBar4->addWidget(ToolButton7)->setVisible(false);
    ToolBar4->addWidget(ToolButton1)->setVisible(false);
    // Text buttons: the short names read better than the hints.
    for (auto [action, text] : {std::pair{actColorSet, "Цвет"}, std::pair{actSetEdit, "Правка"},
                                std::pair{actZoomNorm, "1:1"}, std::pair{actZoomIn, "+"}, std::pair{actZoomOut, "−"},
                                std::pair{actDelDot, "Удал."}}) {
        // The full text goes into the hint and stays the action's text for menus; the toolbar
        // shows the icon text.
        action->setToolTip(action->text());
        action->setIconText(QString::fromUtf8(text));
    }
    middle->addWidget(ToolBar4);

    ZoomSlider = new QSlider(Qt::Vertical, MainPanel);
    ZoomSlider->setObjectName(QStringLiteral("ZoomSlider"));
    ZoomSlider->setRange(1, 20);
    // Set before the signal is connected: the handler uses MapBox, which does not exist yet.
    ZoomSlider->setValue(SliderOffset + ZoomExponent);
    // Inverted, a vertical slider has its minimum at the top, so zooming in moves the handle down.
    ZoomSlider->setInvertedAppearance(true);
    connect(ZoomSlider, &QSlider::valueChanged, this, [this](int position) {
        // Equal values mean the slider merely follows the zoom. Otherwise the difference is the
        // step: position 13 with exponent 1 gives 13 - 10 - 1 = +2.
        if (position != SliderOffset + ZoomExponent)
            ZoomStep(0, position - SliderOffset - ZoomExponent, MapBox->viewport()->mapFromGlobal(QCursor::pos()));
        // On reaching its lower end the slider gains one more position, so zooming out can go on:
        // at 1 the minimum becomes 0.
        if (position < ZoomSlider->minimum() || ZoomSlider->minimum() == position)
            ZoomSlider->setMinimum(position - 1);
    });
    middle->addWidget(ZoomSlider);

    MapBox = new QScrollArea(MainPanel);
    MapBox->setObjectName(QStringLiteral("MapBox"));
    // The content keeps the size syncCanvas gives it; if it were stretched to the view there would
    // be nothing to scroll.
    MapBox->setWidgetResizable(false);
    auto* content = new QWidget;
    PlanImage = new TSchemeCanvas(this, false, content);
    // Created after the plan canvas with the same parent, so it lies above it.
    EditImage = new TSchemeCanvas(this, true, content);
    EditImage->hide();
    MapBox->setWidget(content);
    middle->addWidget(MapBox, 1);
    column->addLayout(middle, 1);

    LinkPanel = new QWidget(MainPanel);
    LinkPanel->setObjectName(QStringLiteral("LinkPanel"));
    auto* link = new QHBoxLayout(LinkPanel);
    link->addWidget(new QLabel(QStringLiteral("Привязка схемы"), LinkPanel));
    XEdit = new QSpinBox(LinkPanel);
    XEdit->setObjectName(QStringLiteral("XEdit"));
    // A spin box ends at 99 by default and clamps what lies beyond, which would cut larger
    // reference values when they are filled in.
    XEdit->setRange(0, 100000000);
    YEdit = new QSpinBox(LinkPanel);
    YEdit->setObjectName(QStringLiteral("YEdit"));
    YEdit->setRange(0, 100000000);
    Button1 = new QPushButton(QStringLiteral("Сохранить"), LinkPanel);
    Button1->setObjectName(QStringLiteral("Button1"));
    // Saving is the second half of the edit toggle, which stores the two values when the base
    // layer is being edited.
    connect(Button1, &QPushButton::clicked, this, &TMapForm::actSetEditExecute);
    link->addWidget(XEdit);
    link->addWidget(YEdit);
    link->addWidget(Button1);
    LinkPanel->hide();
    column->addWidget(LinkPanel);

    Label1 = new QLabel(MainPanel);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setMinimumHeight(20);
    column->addWidget(Label1);
    resize(760, 520);
}

void TMapForm::SetAutoDocing(bool value)
{
    TVestraForm::SetAutoDocing(value);
    // The pin button is offered only while docking is left to the user.
    SpeedButton3->setVisible(!value);
}

void TMapForm::DockedModeChanged(bool docked)
{
    if (OnDockedChange)
        OnDockedChange(docked);
}

void TMapForm::ShowSchemeLayers(const QString& layers)
{
    // Without a default object the call does nothing; an empty layer list stands for
    // DefaultLayers.
    if (DefaultSchemeObject.isEmpty())
        return;
    ShowLayers(DefaultSchemeObject, layers.isEmpty() ? DefaultLayers : layers);
    syncCanvas();
}

void TMapForm::resizeEvent(QResizeEvent* event)
{
    TVestraForm::resizeEvent(event);
    // QRect's right and bottom are the last pixels inside, so 1 is added for the edge: left 0 and
    // width 760 give right 759, logged as 760.
    const QRect bounds = geometry();
    TraceLog(QStringLiteral("TMapForm.FormResize  Align=0 REct=(%1,%2,%3,%4)")
                 .arg(bounds.left())
                 .arg(bounds.top())
                 .arg(bounds.right() + 1)
                 .arg(bounds.bottom() + 1));
}

// Closing hides the window: its host frees it.
void TMapForm::closeEvent(QCloseEvent* event)
{
    // An accepted event would let Qt carry out the close itself; ignored, it leaves the window
    // hidden but alive, and the parent form is told afterwards.
    event->ignore();
    hide();
    if (ParentForm())
        ParentForm()->DocFormState(this, 1);
}

bool TMapForm::SetReferencePoints()
{
    // Without a base layer the window is not opened and the answer is false.
    return BaseLayer() && ShowReferenceWindow(BaseLayer()->ID, this);
}

void TMapForm::SetToolbarVisible(bool value)
{
    ToolBar4->setVisible(value);
}

// The canvases follow the images' sizes; the overlay shows while an object is edited or measured.
void TMapForm::syncCanvas()
{
    // Both canvases and their container take one size, so a mouse position means the same plan
    // pixel on either canvas. With no picture the size is 0 by 0.
    const QSize size = TMapScheme::PlanImage.size();
    PlanImage->resize(size);
    EditImage->resize(size);
    MapBox->widget()->resize(size);
    EditImage->setVisible(IsEditing() || measuring_);
    if (EditImage->isVisible())
        EditImage->raise();
    PlanImage->update();
    EditImage->update();
}

void TMapForm::RedrawPlan()
{
    TMapScheme::RedrawPlan();
    // The blocker lasts to the end of the method. A position outside the slider's range is
    // clamped, and the handler would take the difference for a new zoom step and redraw again.
    QSignalBlocker blocker(ZoomSlider);
    ZoomSlider->setValue(SliderOffset + ZoomExponent);
    syncCanvas();
}

void TMapForm::UpdateZoomLimit()
{
    // A maximum below the current position pulls the slider down, and its handler then steps the
    // zoom to the limit: from 18 to a maximum of 15 is a step of -3.
    ZoomSlider->setMaximum(ZoomLimit() + SliderOffset);
}

void TMapForm::UpdateActionStates()
{
    tMapLayer* current = CurrentLayer();
    // The base layer is edited through actSetCoord and other layers through actSetEdit, so the two
    // are never enabled or checked together.
    const bool isBase = current && current == BaseLayer();
    const bool ok = current && (current->IsComplete() || current->CanAddPoint());
    actSetCoord->setEnabled(ok && isBase && EditingAllowed);
    actSetCoord->setChecked(IsEditing() && isBase);
    actColorSet->setEnabled(ok && !isBase);
    actSetEdit->setEnabled(ok && !isBase && HasBasePicture() && EditingAllowed);
    actSetEdit->setChecked(IsEditing() && !isBase);
    actLoadMap->setEnabled(current && current->Kind == okScheme && EditingAllowed);
    actSize->setChecked(EditId() == QLatin1String("000"));
    // While the id "000" is edited, the delete button stays hidden.
    const bool editingObject = IsEditing() && EditId() != QLatin1String("000") && EditingAllowed;
    actDelDot->setVisible(editingObject);
    actDelDot->setEnabled(editingObject && EditLayer() && !EditLayer()->Dots.empty());
    actZoomIn->setEnabled(CanZoomIn());
}

void TMapForm::ScrollToObject(const QString& id)
{
    // The loop goes on after a match, so an id held by several layers selects each visible one,
    // and the view ends at the last that has points.
    for (int i = 0; i < LayerCount(); ++i) {
        tMapLayer* layer = GetLayer(i);
        if (layer->ID != id)
            continue;
        layer->Selected = layer->Visible;
        if (!layer->Dots.empty()) {
            // The target is the mean of the points: (0, 0), (100, 0) and (50, 60) give (50, 20).
            // Wide sums keep many large coordinates from overflowing.
            long long sx = 0, sy = 0;
            for (const TDot& dot : layer->Dots) {
                sx += dot.GetX();
                sy += dot.GetY();
            }
            const auto n = static_cast<long long>(layer->Dots.size());
            // Drawn before scrolling, because ScrollToPoint measures the finished picture.
            RedrawPlan();
            ScrollToPoint(static_cast<int>(sx / n), static_cast<int>(sy / n));
        }
    }
    RedrawPlan();
}

void TMapForm::ScrollToPoint(int x, int y)
{
    // Puts the point in the middle of the view: with a view 400 wide, x 700 scrolls to 500 and x
    // 100 to 0. A picture that fits goes to 0, and the scroll bar itself limits the far end.
    const QSize box = MapBox->viewport()->size();
    const QSize plan = TMapScheme::PlanImage.size();
    MapBox->horizontalScrollBar()->setValue(plan.width() > box.width() ? std::max(0, x - box.width() / 2) : 0);
    MapBox->verticalScrollBar()->setValue(plan.height() > box.height() ? std::max(0, y - box.height() / 2) : 0);
}

void TMapForm::CloseForm()
{
    // Automatic docking is tested first: such a window is only hidden and keeps its place and its
    // pick list.
    if (AutoDocing()) {
        hide();
        return;
    }
    if (DockedPanel) {
        // The same toggle as the pin button, so docked_ changes along with the panel.
        actChDoc->trigger();
        return;
    }
    UndockFromHost();
    docked_ = !docked_;
    PickList.clear();
}

// ---- zoom ----

void TMapForm::ZoomStep(int anchor, int delta, QPoint mouse)
{
    // Changes the exponent by delta and keeps a chosen place in sight. Anchor 0 is the mouse, 1
    // the middle of the view, 2 the middle with the exponent set to 1. The old zoom must be read
    // before the exponent changes, as the new scroll position is computed from the ratio of the
    // two.
    const double previous = GetZoom();
    ZoomExponent += delta;
    {
        // Blocked because a position clamped to the slider's range would look like a step by the
        // user and call this method again.
        QSignalBlocker blocker(ZoomSlider);
        ZoomSlider->setValue(SliderOffset + ZoomExponent);
    }
    QPoint at = anchor == 0 ? mouse : QPoint(-1, -1);
    if (anchor == 2)
        ZoomExponent = 1;
    const QSize box = MapBox->viewport()->size();
    // Each coordinate falls back to the middle by itself. The slider stands left of the view, so
    // dragging it gives a negative x: the middle is used across, the mouse's height down.
    if (at.x() < 0)
        at.setX(box.width() / 2);
    if (at.y() < 0)
        at.setY(box.height() / 2);
    // From view to plan coordinates. This comes before the redraw, which resizes the content and
    // may move the scroll bars.
    at += QPoint(MapBox->horizontalScrollBar()->value(), MapBox->verticalScrollBar()->value());
    RedrawPlan();
    // With the zoom going from 1 to 2, plan x 300 becomes 600, and a view 400 wide is then
    // scrolled to 400.
    const double now = GetZoom();
    at = QPoint(TruncInt(now * at.x() / previous), TruncInt(now * at.y() / previous));
    // The anchor's place on the plan comes to the middle of the view.
    MapBox->horizontalScrollBar()->setValue(at.x() - box.width() / 2);
    MapBox->verticalScrollBar()->setValue(at.y() - box.height() / 2);
    UpdateActionStates();
}

// ---- commands ----

void TMapForm::actSetEditExecute()
{
    // One command opens and closes the edit. On opening, the base layer's reference values are put
    // into the spin boxes; on closing they are saved before FinishEdit, while the edit is still
    // open, and the host is told last.
    if (!IsEditing()) {
        SetEditObject(CurrentId());
        if (EditLayer() == BaseLayer() && BaseLayer()) {
            XEdit->setValue(BaseLayer()->MX);
            YEdit->setValue(BaseLayer()->MY);
        }
    } else {
        if (EditLayer() == BaseLayer())
            SaveReference(XEdit->value(), YEdit->value());
        FinishEdit();
        if (OnEditDone)
            OnEditDone(EditId());
    }
    RedrawPlan();
    UpdateActionStates();
}

// The toggle without reading the points again and without telling the host.
void TMapForm::actObjPaintExecute()
{
    if (IsEditing())
        FinishEdit(false);
    else
        SetEditObject(CurrentId());
    RedrawPlan();
}

void TMapForm::actSetCoordExecute()
{
    // Ends the edit with an empty id and not with FinishEdit, so OnEditDone is not called from
    // here.
    if (IsEditing()) {
        SaveReference(XEdit->value(), YEdit->value());
        SetEditObject(QString());
    } else {
        SetEditObject(CurrentId());
        if (BaseLayer()) {
            XEdit->setValue(BaseLayer()->MX);
            YEdit->setValue(BaseLayer()->MY);
        }
    }
    RedrawPlan();
    UpdateActionStates();
}

// The dialog opens again after a file that is too large.
void TMapForm::actLoadMapExecute()
{
    for (;;) {
        const QString file = QFileDialog::getOpenFileName(this, QStringLiteral("Выберите файл с картой схемой"), QString(),
                                                          QStringLiteral("All (*.jpg *.jpeg *.bmp)"));
        if (file.isEmpty())
            return;
        // The size is judged before storing, and StorePictureFile is called in either case; the
        // answer only decides whether the dialog opens again. Cancelling ends the loop too.
        const bool refused = PictureFileTooLarge(file);
        StorePictureFile(file);
        if (!refused)
            return;
    }
}

void TMapForm::actLoadInetMapExecute()
{
    TkvMapDialog dialog;
    dialog.DataBase = SqlDatabase();
    QImage picture;
    dialog.SetBitmap(&picture);
    // The result comes back in picture, which the dialog was given by address, and not as a file.
    dialog.ResultInFile = false;
    dialog.SetGetTileUrlCallback(BridgeGetTileUrl);
    dialog.SetGetInetData(BridgeGetInetData);
    // A cancelled dialog, or one that left the image null, keeps the present picture.
    if (dialog.Execute(this) && !picture.isNull())
        StorePictureImage(picture);
}

void TMapForm::actClearExecute()
{
    ClearPicture();
    // The picture is gone from the scheme, so the canvases have to take its new size.
    syncCanvas();
}

void TMapForm::actColorSetExecute()
{
    tMapLayer* layer = CurrentLayer();
    if (!layer)
        return;
    TSelColorForm dialog(this);
    dialog.SetLayer(layer);
    dialog.exec();
    // Runs however the dialog was closed, so the layer draws with the stored settings again.
    layer->ReloadDrawParams();
    RedrawPlan();
}

void TMapForm::SaveSchemeImageAs(const QString& fileName)
{
    QString name = fileName;
    if (name.isEmpty())
        name = QFileDialog::getSaveFileName(this, QStringLiteral("Сохранение схемы"), QString(),
                                            QStringLiteral("JPEG Image File (*.jpg);;Bitmaps (*.bmp)"));
    // Still empty here means the file dialog was cancelled.
    if (!name.isEmpty())
        SaveSchemeImage(name);
}

// ---- the mouse on the plan ----

void TMapForm::PlanMouseDown(Qt::MouseButton button, QPoint at)
{
    // Both points start together, so the first move finds an old line of no length to take back.
    downAt_ = lastAt_ = at;
    if (button == Qt::LeftButton && HasBasePicture()) {
        measuring_ = true;
        // Measuring borrows the edit overlay: a picture of the plan's size, all white and so
        // see-through until the line is drawn.
        TMapScheme::EditImage = QImage(TMapScheme::PlanImage.size(), QImage::Format_RGB32);
        TMapScheme::EditImage.fill(Qt::white);
        EditImage->setAttribute(Qt::WA_TransparentForMouseEvents);   // input stays with the plan
        syncCanvas();
    } else if (button == Qt::RightButton) {
        panning_ = true;
        // Kept in screen coordinates, because the canvas itself moves under the mouse while it is
        // scrolled.
        panScroll_ = PlanImage->mapToGlobal(at);
        PlanImage->setCursor(Qt::OpenHandCursor);
    }
}

void TMapForm::PlanMouseMove(Qt::MouseButtons buttons, QPoint at)
{
    // The measuring branch uses the base layer without testing it and relies on this return.
    if (!HasBasePicture())
        return;
    if (panning_ && (buttons & Qt::RightButton)) {
        const QPoint global = PlanImage->mapToGlobal(at);
        // Old place minus new: dragging 30 pixels to the right lowers the scroll value by 30, so
        // the picture follows the hand.
        const QPoint shift = panScroll_ - global;
        MapBox->horizontalScrollBar()->setValue(MapBox->horizontalScrollBar()->value() + shift.x());
        MapBox->verticalScrollBar()->setValue(MapBox->verticalScrollBar()->value() + shift.y());
        panScroll_ = global;
        return;
    }
    if (measuring_ && (buttons & Qt::LeftButton)) {
        const double z = GetZoom();
        const tMapLayer* base = BaseLayer();
        double x0, y0, x1, y1;
        // Screen pixels are divided by the zoom and then counted from the first reference point:
        // at zoom 2 with the reference at 50, pixel 300 becomes 150 - 50 = 100.
        PixelToReal(TruncInt(downAt_.x() / z - base->FirstRef.X), TruncInt(downAt_.y() / z - base->FirstRef.Y), x0, y0);
        PixelToReal(TruncInt(at.x() / z - base->FirstRef.X), TruncInt(at.y() / z - base->FirstRef.Y), x1, y1);
        // The scale picks the unit, and metres are the real values divided by 1000: 2500 is shown
        // as 2.50 м when the scale is 10 or more, otherwise as 2500.00 мм.
        const bool metres = GetScaleX() >= 10;
        const double divisor = metres ? 1000 : 1;
        const QString unit = metres ? QStringLiteral("м") : QStringLiteral("мм");
        const double distance = std::hypot(x1 - x0, y1 - y0) / divisor;
        Label1->setText(QStringLiteral("X=%1 %2  Y=%3 %2  расстояние %4 %2")
                            .arg(QString::number(x1 / divisor, 'f', 2), unit, QString::number(y1 / divisor, 'f', 2),
                                 QString::number(distance, 'f', 2)));
        // An inverting line: drawn again over itself it disappears.
        QPainter painter(&this->TMapScheme::EditImage);
        // White inverts what it covers: on the white overlay the line turns black, and the second
        // pass gives back white, which the canvas does not show.
        const QPen pen(Qt::white, 2);
        DrawXorLine(painter, QLine(downAt_, lastAt_), pen);
        DrawXorLine(painter, QLine(downAt_, at), pen);
        lastAt_ = at;
        PlanImage->setCursor(SchemeCursor(TSchemeCursor::Size));
        EditImage->update();
        return;
    }
    const QStringList captions = HitCaptions(at.x(), at.y());
    const QString hint = captions.join(QLatin1Char('\n'));
    // The hint is replaced only when the objects under the mouse change; otherwise each move
    // within one object would take the bubble away.
    if (PlanImage->toolTip() != hint) {
        QToolTip::hideText();
        PlanImage->setToolTip(hint);
    }
    Label1->setText(ReadoutText(at.x(), at.y(), objectList(captions)));
}

void TMapForm::PlanMouseUp(Qt::MouseButton button, QPoint at)
{
    // Releasing any button ends the measurement. The overlay must accept the mouse again, since
    // the edit mode gets its input through it.
    if (measuring_) {
        measuring_ = false;
        TMapScheme::EditImage = QImage();
        EditImage->setAttribute(Qt::WA_TransparentForMouseEvents, false);
        syncCanvas();
    }
    panning_ = false;
    if (button == Qt::LeftButton || button == Qt::RightButton)
        pickAt(at);
    PlanImage->unsetCursor();
}

void TMapForm::pickAt(QPoint at)
{
    // Reports the objects under the mouse to the host, directly or through a menu when there is a
    // choice to make.
    if (!OnObjectPick)
        return;
    const QString ids = ObjectsAt(at.x(), at.y());
    // Without the menu the host gets the ids just as ObjectsAt lists them, separated by line
    // breaks.
    if (!PickFromMenu) {
        OnObjectPick(ids);
        return;
    }
    PickList = ids.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // Nothing to choose: a single id is passed on with a line break after it, and an empty string
    // when nothing was hit.
    if (PickList.size() < 2) {
        QString text;
        for (const QString& id : PickList)
            text += id + QLatin1Char('\n');
        OnObjectPick(text);
        return;
    }
    // The items of the last pick go, and their connections with them.
    SelPopupMenu->clear();
    for (const QString& id : PickList) {
        QAction* item = SelPopupMenu->addAction(GetObjectCaption(Task, id));
        // The id is captured by value, because popup returns at once and the choice comes after
        // this loop and method have ended. A chosen id is sent without a line break.
        connect(item, &QAction::triggered, this, [this, id] { OnObjectPick(id); });
    }
    SelPopupMenu->popup(PlanImage->mapToGlobal(at));
}

// ---- the mouse in edit mode ----

QPoint TMapForm::snapped(tMapLayer& layer, QPoint at, bool strict, bool& found) const
{
    // Moves a position onto a neighbouring object. Linking to the parent goes before linking
    // within the layer itself, and with neither set the position passes unchanged as found. A
    // missing parent layer or no object nearby gives found = false and the position as it was.
    found = true;
    const bool toParent = layer.Params.LinkParent;
    if (!toParent && !layer.Params.LinkEqual)
        return at;
    const tMapLayer* target = toParent ? layer.ParentLayer : &layer;
    QPoint point;
    found = target && target->SnapToObject(at.x(), at.y(), strict, point);
    return found ? point : at;
}

void TMapForm::EditMouseDown(Qt::MouseButton button, QPoint at)
{
    tMapLayer* layer = EditLayer();
    if (!layer || button != Qt::LeftButton)
        return;
    const int dot = layer->DotAt(at.x(), at.y());
    if (dot != -1) {
        layer->CurrentIndex = dot;
        layer->DragIndex = dot;
        // The point's own place is stored, not the mouse's, which may be slightly off it.
        layer->LastClickX = layer->Dots[dot].GetX();
        layer->LastClickY = layer->Dots[dot].GetY();
    } else {
        // Snapping is strict here: if nothing is found, the click neither adds a point nor changes
        // the current one. The base layer takes the position as it is.
        bool found = true;
        const QPoint place = layer == BaseLayer() ? at : snapped(*layer, at, true, found);
        if (found) {
            layer->LastClickX = place.x();
            layer->LastClickY = place.y();
            if (layer->CanAddPoint()) {
                // Inserted after the current point, or at index 0 when there is none (-1 + 1). The
                // index that InsertPoint returns becomes current and is dragged at once, so the
                // same press can place and move the point.
                layer->CurrentIndex = layer->InsertPoint(place.x(), place.y(), layer->CurrentIndex + 1);
                layer->DragIndex = layer->CurrentIndex;
            } else {
                // The layer takes no more points, so a click beside them just drops the selection.
                layer->CurrentIndex = -1;
                layer->DragIndex = -1;
            }
        }
    }
    RedrawPlan();
}

void TMapForm::EditMouseMove(Qt::MouseButtons buttons, QPoint at)
{
    tMapLayer* layer = EditLayer();
    if (!layer)
        return;
    // Without a drag the move only changes the cursor, which shows whether a press here would take
    // hold of a point.
    if (layer->DragIndex < 0 || !(buttons & Qt::LeftButton)) {
        EditImage->setCursor(layer->DotAt(at.x(), at.y()) != -1 ? QCursor(Qt::SizeAllCursor)
                                                                 : SchemeCursor(TSchemeCursor::AddDot));
        return;
    }
    bool found = true;
    // Only the link to the parent pulls on a dragged point. If the snap finds nothing, place is
    // still the mouse position, so found needs no test.
    const QPoint place = layer->Params.LinkParent && layer != BaseLayer() ? snapped(*layer, at, false, found) : at;
    // Only the edit overlay changes while a point follows the mouse.
    layer->MoveDragPoint(place.x(), place.y());
    syncCanvas();
}

void TMapForm::EditMouseUp(Qt::MouseButton button, QPoint at)
{
    tMapLayer* layer = EditLayer();
    if (!layer)
        return;
    if (button == Qt::RightButton) {
        // The menu commands run later and read the click from the layer, so it is stored before
        // the popup.
        layer->LastClickX = at.x();
        layer->LastClickY = at.y();
        N2->setEnabled(layer->CurrentIndex >= 0);
        // Ends the drag, or the point would follow the mouse again once the menu is closed.
        layer->DragIndex = -1;
        (actSetLink->isChecked() ? LinkMenu : RMenu)->popup(EditImage->mapToGlobal(at));
        return;
    }
    const int index = layer->DragIndex;
    if (index >= 0) {
        bool found = true;
        // The same snapping as during the move, so the point stays where it was last shown.
        const QPoint place = layer->Params.LinkParent && layer != BaseLayer() ? snapped(*layer, at, false, found) : at;
        // Only the point before it is compared: dropping point 2 on point 1 deletes 2 and keeps 1.
        // Point 0 has none before it and is simply moved.
        const QPoint previous = index > 0 ? layer->Dots[index - 1].Screen() : QPoint(-1, -1);
        // Two points that meet merge into one.
        if (index > 0 && place == previous)
            layer->DeletePoint(index);
        else
            layer->MovePoint(index, place.x(), place.y());
    }
    layer->DragIndex = -1;
    RedrawPlan();
    // The number of points may have changed, and the delete button depends on it.
    UpdateActionStates();
}

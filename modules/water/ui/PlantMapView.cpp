/*
 * Shows a map picture in a scroll area and lets control points be placed, selected and flashed on
 * it. LoadPicture decodes the stored bytes into image_, draws the points on the copy drawn_ and
 * hands that to the label; changes to the map or to the points end by calling it again. Positions
 * are stored in picture pixels while the mouse works in zoomed ones, so DropPoint and ClickPicture
 * divide by ZoomFactor, and rescale changes only the label's size and the scroll position. The
 * callbacks are optional and are tested before use.
 */
#include "modules/water/ui/PlantMapView.h"

#include "modules/water/core/PlantMaps.h"

#include "shared/data/MDM.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QInputDialog>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QRandomGenerator>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace hydrouse {

const char* const ControlPointMime = "application/x-vestra-control-point";

TMapPictureLabel::TMapPictureLabel(QWidget* parent) : QLabel(parent)
{
    setAcceptDrops(true);
    // Zooming rests on this: the pixmap is stretched to the label's size, so resizing the label is
    // enough and the pixmap keeps its natural size.
    setScaledContents(true);
    setCursor(Qt::PointingHandCursor);
}

void TMapPictureLabel::dragEnterEvent(QDragEnterEvent* event)
{
    event->acceptProposedAction();   // the picture accepts every drop
}

void TMapPictureLabel::dropEvent(QDropEvent* event)
{
    // Other data is accepted but has no effect. Only the position is passed on, so the receiver
    // has to know which point is being dragged.
    if (OnDropPoint && event->mimeData()->hasFormat(QLatin1String(ControlPointMime)))
        OnDropPoint(event->position().toPoint());
    event->acceptProposedAction();
}

void TMapPictureLabel::mousePressEvent(QMouseEvent* event)
{
    if (OnClick && event->button() == Qt::LeftButton)
        OnClick(event->position().toPoint());
    QLabel::mousePressEvent(event);
}

TPlantMapView::TPlantMapView(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("PlantMapView"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new QLabel(QStringLiteral("Карта-схема"), this));
    auto* bar = new QToolBar(this);
    bar->setObjectName(QStringLiteral("MapBar"));
    auto* normal = new QToolButton(bar);
    normal->setText(QStringLiteral("Обычный размер"));
    ZoomInButton = new QToolButton(bar);
    ZoomInButton->setText(QStringLiteral("Увеличить"));
    ZoomInButton->setCheckable(true);
    ZoomOutButton = new QToolButton(bar);
    ZoomOutButton->setText(QStringLiteral("Уменьшить"));
    ZoomOutButton->setCheckable(true);
    auto* load = new QToolButton(bar);
    load->setObjectName(QStringLiteral("LoadMapButton"));
    load->setText(QStringLiteral("Загрузить карту"));
    load->setPopupMode(QToolButton::InstantPopup);
    MapMenu = new QMenu(load);
    load->setMenu(MapMenu);
    for (QToolButton* button : {normal, ZoomInButton, ZoomOutButton, load})
        bar->addWidget(button);
    layout->addWidget(bar);
    Scroll = new QScrollArea(this);
    Picture = new TMapPictureLabel(Scroll);
    Picture->setObjectName(QStringLiteral("MapPicture"));
    Picture->resize(10, 10);
    Scroll->setWidget(Picture);
    layout->addWidget(Scroll, 1);
    Status = new QLabel(this);
    Status->setObjectName(QStringLiteral("MapStatus"));
    layout->addWidget(Status);

    connect(normal, &QToolButton::clicked, this, [this] { NormalSize(); });
    // A second click on the active mode's button turns the mode off. The setChecked calls in
    // SetZoomMode do not emit clicked, so they do not lead back here.
    connect(ZoomInButton, &QToolButton::clicked, this, [this] { SetZoomMode(ZoomMode == 1 ? 0 : 1); });
    connect(ZoomOutButton, &QToolButton::clicked, this, [this] { SetZoomMode(ZoomMode == 2 ? 0 : 2); });
    // The menu is rebuilt at each opening, so it lists the maps of the current kodp_, including
    // one stored a moment ago.
    connect(MapMenu, &QMenu::aboutToShow, this, [this] { buildMapMenu(); });
    Picture->OnClick = [this](const QPoint& at) { ClickPicture(at); };
}

void TPlantMapView::SetContext(const QString& kodp, const QString& plantId, const QString& installationId, int mapId)
{
    kodp_ = kodp;
    plantId_ = plantId;
    installationId_ = installationId;
    // A map that is already loaded is not read again; one whose last load did not succeed is tried
    // again.
    if (mapId != CurrentMapId || !Loaded) {
        CurrentMapId = mapId;
        LoadPicture();
    }
}

void TPlantMapView::buildMapMenu()
{
    MapMenu->clear();
    QMenu* choice = MapMenu->addMenu(QStringLiteral("Выбор карты"));
    choice->addAction(QStringLiteral("Загрузить карту..."), this, [this] {
        const QString path = QFileDialog::getOpenFileName(this, QStringLiteral("Выберите файл с картой схемой"), QString(),
                                                          QStringLiteral("All (*.jpg *.jpeg *.bmp)"));
        if (path.isEmpty())
            return;
        bool ok = false;
        const int next = mdm::DM->GetIntSQL(QStringLiteral("select coalesce(max(ID), 0) + 1 from WATER_MAP"), 1);
        const QString name = QInputDialog::getText(this, QString(), QStringLiteral("Введите имя карты"), QLineEdit::Normal,
                                                   QStringLiteral("Карта %1").arg(next), &ok);
        // Cancelling the name prompt does not cancel the load; the map then gets the default name.
        LoadMapFile(path, ok ? name : QStringLiteral("Карта %1").arg(next));
    });
    for (const auto& map : EnterpriseMaps(kodp_))
        choice->addAction(map.second, this, [this, id = map.first] { ChooseMap(id); });
    choice->addSeparator();
    choice->addAction(QStringLiteral("Удалить карту"), this, [this] { RemoveMap(); });
    choice->addAction(QStringLiteral("Удалить точки (текущей установки)"), this, [this] { RemoveInstallationPoints(); });
}

void TPlantMapView::LoadMapFile(const QString& path, const QString& name)
{
    QFile file(path);
    if (installationId_.isEmpty() || !file.open(QIODevice::ReadOnly))
        return;
    const int id = StoreMapFile(kodp_, path, file.readAll(), name);
    mdm::DM->MainTR.CommitRetaining();
    ChooseMap(id);
}

void TPlantMapView::ChooseMap(int mapId)
{
    if (mapId == CurrentMapId && Loaded)
        return;
    CurrentMapId = mapId;
    if (OnInstallationMap)
        OnInstallationMap(mapId);
    LoadPicture();
}

void TPlantMapView::RemoveMap()
{
    if (OnInstallationMap)
        OnInstallationMap(0);   // the map itself stays
    CurrentMapId = 0;
    LoadPicture();
}

void TPlantMapView::RemoveInstallationPoints()
{
    if (installationId_.isEmpty())
        return;
    // Only the positions are emptied; the points themselves stay and can be placed again.
    mdm::DM->ExecSQL(QStringLiteral("update WP_SYS11_KT set X = null, Y = null where ID1 = :ID1"), {installationId_});
    mdm::DM->MainTR.CommitRetaining();
    if (OnPointsChanged)
        OnPointsChanged();
    LoadPicture();
}

void TPlantMapView::LoadPicture()
{
    // Cleared first, so each early return leaves the view marked as not loaded, which turns off
    // FlashPoint and DropPoint.
    Loaded = false;
    image_ = QImage();
    Status->clear();
    if (CurrentMapId == 0) {
        Picture->clear();
        Picture->resize(10, 10);
        return;
    }
    const TMapPicture map = ReadMapPicture(kodp_, CurrentMapId);
    if (map.Type == 0)
        return;
    // Type 2 is first tried as JPEG. If the first attempt fails, the second call names no format
    // and lets Qt detect it from the bytes, so a picture stored under the wrong type can still be
    // shown.
    if (!image_.loadFromData(map.Bytes, map.Type == 2 ? "JPEG" : nullptr) && !image_.loadFromData(map.Bytes)) {
        Picture->clear();
        Status->setText(QStringLiteral("Рисунок карты не читается"));
        return;
    }
    NaturalSize = image_.size();
    // The dots go on a copy, so image_ stays as decoded. The conversion is needed because QPainter
    // cannot draw on an 8-bit indexed image, which a BMP may decode to.
    drawn_ = image_.convertToFormat(QImage::Format_RGB32);
    QPainter painter(&drawn_);
    points_ = MapPoints(plantId_, CurrentMapId);
    for (const TMapPoint& point : points_) {
        painter.setPen(Qt::NoPen);
        // A negative colour is drawn red. The 9 x 9 dot is centred on the point: one at (100, 50)
        // covers 96 to 104 across and 46 to 54 down.
        painter.setBrush(QColor(QRgb(point.Color < 0 ? 0xFF0000 : point.Color)));
        painter.drawEllipse(QRect(point.X - 4, point.Y - 4, 9, 9));
        drawLabel(painter, point, LabelBackground);
    }
    painter.end();
    Picture->setPixmap(QPixmap::fromImage(drawn_));
    Picture->resize(int(NaturalSize.width() * ZoomFactor), int(NaturalSize.height() * ZoomFactor));
    Loaded = true;
}

void TPlantMapView::drawLabel(QPainter& painter, const TMapPoint& point, const QColor& background)
{
    const QString label = QStringLiteral("KT %1").arg(point.Number);
    // boundingRect is measured from the baseline, so adding the ascent puts the top of the text at
    // about Y + 5. For a point at Y = 50 the dot ends at 54 and the label starts near 55.
    const QRect text =
        painter.fontMetrics().boundingRect(label).translated(point.X - 4, point.Y + 5 + painter.fontMetrics().ascent());
    painter.fillRect(text, background);
    painter.setPen(Qt::black);
    painter.drawText(text, label);
}

void TPlantMapView::FlashPoint(const QString& pointId)
{
    if (!Loaded)
        return;
    const auto point = std::find_if(points_.cbegin(), points_.cend(), [&](const TMapPoint& p) { return p.Id == pointId; });
    if (point == points_.cend())
        return;
    ++flash_;   // a newer flash ends an older one
    const int flash = flash_;
    // The timers work on a copy, since a reload replaces points_ and would leave the iterator
    // dangling.
    const TMapPoint shown = *point;
    // The steps run at 0, 100, 200 and 300 ms. Steps 1 and 3 use the normal background, so a flash
    // that runs to its end leaves the label as it was.
    for (int step = 0; step < 4; ++step)
        QTimer::singleShot(100 * step, this, [this, flash, shown, step] {
            if (flash != flash_ || !Loaded)
                return;
            QPainter painter(&drawn_);
            drawLabel(painter, shown, step % 2 == 0 ? FlashBackground : LabelBackground);
            painter.end();
            Picture->setPixmap(QPixmap::fromImage(drawn_));
        });
}

void TPlantMapView::DropPoint(const QString& pointId, const QPoint& at)
{
    if (!Loaded || pointId.isEmpty())
        return;
    const QString installation =
        mdm::DM->GetSQL(QStringLiteral("select ID1 from WP_SYS11_KT where ID = :ID"), {pointId});
    // A colour is picked only while the installation has none, so later drops do not change it.
    if (mdm::DM->GetSQL(QStringLiteral("select COLOR from WP_SYS11 where ID = :ID"), {installation}).isEmpty())
        mdm::DM->ExecSQL(QStringLiteral("update WP_SYS11 set COLOR = :COLOR where ID = :ID"),
                         {RandomPointColor(int(QRandomGenerator::global()->bounded(32)),
                                           int(QRandomGenerator::global()->bounded(3))),
                          installation});
    // At zoom 1.5 a drop at (300, 150) is stored as (200, 100), so the position does not depend on
    // the zoom at the time.
    mdm::DM->ExecSQL(QStringLiteral("update WP_SYS11_KT set X = :X, Y = :Y where ID = :ID"),
                     {int(at.x() / ZoomFactor), int(at.y() / ZoomFactor), pointId});
    mdm::DM->MainTR.CommitRetaining();
    if (OnPointsChanged)
        OnPointsChanged();
    LoadPicture();
}

void TPlantMapView::ClickPicture(const QPoint& at)
{
    if (CurrentMapId == 0)
        return;
    const int x = int(at.x() / ZoomFactor), y = int(at.y() / ZoomFactor);
    // A dot goes before zooming: a click that hits a point selects it even in a zoom mode.
    const TMapPoint point = PointNear(MapPoints(plantId_, CurrentMapId), x, y);
    if (!point.Id.isEmpty()) {
        if (OnSelectPoint)
            OnSelectPoint(point.Installation, point.Id);
        return;
    }
    const double previous = ZoomFactor;
    if (ZoomMode == 1)
        ZoomFactor *= 1.5;
    else if (ZoomMode == 2)
        ZoomFactor /= 1.5;
    else
        return;
    rescale(at, previous);
}

void TPlantMapView::SetZoomMode(int mode)
{
    ZoomMode = mode;
    ZoomInButton->setChecked(mode == 1);
    ZoomOutButton->setChecked(mode == 2);
    Picture->setCursor(mode == 0 ? Qt::PointingHandCursor : mode == 1 ? Qt::CrossCursor : Qt::SizeAllCursor);
}

void TPlantMapView::NormalSize()
{
    SetZoomMode(0);
    const double previous = ZoomFactor;
    ZoomFactor = 1.0;
    rescale(QPoint(-1, -1), previous);
}

// Call it after ZoomFactor has changed and pass the factor before that; reference is in pixels of
// the old size. A place at x = 300 going from 1.0 to 1.5 moves to 450, and in a view 400 wide the
// scroll bar is set to 250, which brings it to the middle.
void TPlantMapView::rescale(const QPoint& reference, double previousFactor)
{
    QPoint point = reference;
    if (point.x() < 0 || point.y() < 0)   // the centre of the view
        point = QPoint(Scroll->horizontalScrollBar()->value() + Scroll->viewport()->width() / 2,
                       Scroll->verticalScrollBar()->value() + Scroll->viewport()->height() / 2);
    const QPoint scaled(int(point.x() * ZoomFactor / previousFactor), int(point.y() * ZoomFactor / previousFactor));
    // Resized before the scroll bars are moved, because their ranges follow the picture's size and
    // setValue clamps to the range.
    Picture->resize(int(NaturalSize.width() * ZoomFactor), int(NaturalSize.height() * ZoomFactor));
    Scroll->horizontalScrollBar()->setValue(scaled.x() - Scroll->viewport()->width() / 2);
    Scroll->verticalScrollBar()->setValue(scaled.y() - Scroll->viewport()->height() / 2);
}

}   // namespace hydrouse

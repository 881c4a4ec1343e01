/*
 * Lets the user pick a map area by clicking two corners and delivers it as a picture, in a bitmap
 * or a BMP file. The form sets the handlers of its map panel: a press, move and release without a
 * drag reach setCorner, which keeps the corner as a dot of the map in geographic coordinates.
 * OkClick checks the size, sorts the corners and has the map render the area at the current level.
 * TkvMapDialog keeps the host's callbacks between runs, and each Execute builds a new form with
 * its own copy of them. Latitudes are held with north negative throughout, which decides the signs
 * and the sorting here.
 */
#include "shared/maps/ui/kvMapDialog.h"

#include "shared/maps/GeoMath.h"

#include "platform/gfx/CanvasTools.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// Shown at the start and again after each second corner, when the next click sets the first corner
// anew.
const QString FirstCornerText = QStringLiteral("Укажите точку верхнего левого угла требуемой области");

// The map takes ownership of its tile source, so it gets a separate object and the dialog keeps
// its own callbacks for the next window. A callback added to THostTileSource has to be copied here
// as well.
std::unique_ptr<THostTileSource> copyOf(const THostTileSource& callbacks)
{
    auto source = std::make_unique<THostTileSource>();
    source->GetTileUrlCallback = callbacks.GetTileUrlCallback;
    source->GetTileCallback = callbacks.GetTileCallback;
    source->getInetData = callbacks.getInetData;
    return source;
}


// The text as a number within the bounds; 0 when it is none.
double clampedNumber(const QString& text, double low, double high)
{
    bool ok = false;
    const double value = QString(text).replace(QLatin1Char(','), QLatin1Char('.')).trimmed().toDouble(&ok);
    return ok ? std::clamp(value, low, high) : 0;
}

}   // namespace

TkvMapDialogForm::TkvMapDialogForm(TkvMapDialog* dialog, QWidget* parent) : QDialog(parent), dialog_(dialog)
{
    setObjectName(QStringLiteral("kvMapDialogForm"));
    setWindowTitle(QStringLiteral("Выбор изображения карты"));
    auto* column = new QVBoxLayout(this);

    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("Тип карты"), this));
    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->addItems({QStringLiteral("Карта"), QStringLiteral("Космоснимок")});
    top->addWidget(ComboBox1);
    addCoordinateRow(top, QStringLiteral("Широта"), {"latg", "latm", "lats", "latq"}, {QStringLiteral("сш"), QStringLiteral("юш")},
                     latg, latm, lats, latq);
    addCoordinateRow(top, QStringLiteral("Долгота"), {"long", "lonm", "lons", "lonq"}, {QStringLiteral("вд"), QStringLiteral("зд")},
                     long_, lonm, lons, lonq);
    SpeedButton2 = new QToolButton(this);
    SpeedButton2->setObjectName(QStringLiteral("SpeedButton2"));
    SpeedButton2->setText(QStringLiteral("→"));
    SpeedButton2->setToolTip(QStringLiteral("Перейти по координатам"));
    top->addWidget(SpeedButton2);
    SpeedButton1 = new QToolButton(this);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setText(QStringLiteral("⌖"));
    SpeedButton1->setToolTip(QStringLiteral("Перейти к текущему местоположению"));
    // Stays hidden until showEvent has an answer from the service.
    SpeedButton1->hide();
    top->addWidget(SpeedButton1);
    top->addWidget(new QLabel(QStringLiteral("Уровень"), this));
    ZoomBox = new QComboBox(this);
    ZoomBox->setObjectName(QStringLiteral("ZoomBox"));
    ZoomBox->addItems({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4 - Области"),
                       QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("7"), QStringLiteral("8"),
                       QStringLiteral("9 - Населенные пункты"), QStringLiteral("10 "), QStringLiteral("11 - Районы"),
                       QStringLiteral("12"), QStringLiteral("13 - Улицы"), QStringLiteral("14"), QStringLiteral("15"),
                       QStringLiteral("16"), QStringLiteral("17 - Дома"), QStringLiteral("18")});
    top->addWidget(ZoomBox);
    top->addStretch();
    column->addLayout(top);
    Label3 = new QLabel(this);
    Label3->setObjectName(QStringLiteral("Label3"));
    column->addWidget(Label3);

    kvMapPanel = new TkvMap(this);
    kvMapPanel->setObjectName(QStringLiteral("kvMapPanel"));
    // The callback setters of TkvMapDialog cast the map's source back to THostTileSource, so the
    // source set here has to be of that type.
    kvMapPanel->SetTileSource(copyOf(dialog->Callbacks()));
    kvMapPanel->SetDataBase(dialog->DataBase);
    kvMapPanel->SetZoom(12);
    TGeoDot centre;
    // North is negative, so this is 58.596081 degrees north; east is positive.
    centre.Lat = -58.596081;
    centre.Lon = 49.662659;
    kvMapPanel->SetCenter(centre);
    column->addWidget(kvMapPanel, 1);

    auto* bottom = new QHBoxLayout;
    Label2 = new QLabel(this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label5 = new QLabel(this);
    Label5->setObjectName(QStringLiteral("Label5"));
    Button1 = new QPushButton(QStringLiteral("ОК"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button2 = new QPushButton(QStringLiteral("Отмена"), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    bottom->addWidget(Label2, 1);
    bottom->addWidget(Label5, 1);
    bottom->addWidget(Button1);
    bottom->addWidget(Button2);
    column->addLayout(bottom);
    resize(900, 640);

    for (int i = 0; i < 2; ++i) {
        corners_[i].Label = QString::number(i + 1);
        corners_[i].Diameter = 4;
        corners_[i].Color = Qt::blue;
    }
    Label3->setText(FirstCornerText);
    // The index of the entry is used as the level, here and in the handlers below. OnChangeZoom is
    // not set yet when SetZoom(12) runs above, so the box has to be set by hand.
    ZoomBox->setCurrentIndex(kvMapPanel->Zoom());
    showCoordinates();

    // The signals are connected after the boxes are filled, as filling a combo box changes its
    // index and would already call the handlers.
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
    connect(Button1, &QPushButton::clicked, this, &TkvMapDialogForm::OkClick);
    connect(SpeedButton1, &QToolButton::clicked, this, [this] { kvMapPanel->GoToCurrentLocation(); });
    connect(SpeedButton2, &QToolButton::clicked, this, &TkvMapDialogForm::GoToTypedCoordinates);
    connect(ComboBox1, &QComboBox::currentIndexChanged, this, [this](int index) {
        kvMapPanel->SetMapProvider(index == 1 ? mpPhoto : mpMap);
        kvMapPanel->RequestRebuild();
        kvMapPanel->DrawMap();
    });
    // The two boxes map their first entry to opposite signs: "сш" gives -1 for latitude, "вд"
    // gives 1 for longitude. showCoordinates and GoToTypedCoordinates rely on the same mapping.
    connect(latq, &QComboBox::currentIndexChanged, this, [this](int index) { kvMapPanel->SetLat_half(index == 0 ? -1 : 1); });
    connect(lonq, &QComboBox::currentIndexChanged, this, [this](int index) { kvMapPanel->SetLon_half(index == 0 ? 1 : -1); });
    // activated fires for a choice by the user and not for setCurrentIndex, so following the map's
    // level does not end up here.
    connect(ZoomBox, &QComboBox::activated, this, [this](int level) {
        QPoint keep(kvMapPanel->width() / 2, kvMapPanel->height() / 2);
        // With both corners marked, the middle of the area stays in view: corners at (100, 100)
        // and (300, 200) give (200, 150). Otherwise the middle of the panel is kept. The pixel is
        // converted to coordinates while the old level still applies, and only then does CenterOn
        // take the new one.
        if (kvMapPanel->DotCount() >= 2)
            keep = (cornerPixel(0) + cornerPixel(1)) / 2;
        kvMapPanel->CenterOn(kvMapPanel->ScreenToGeo(keep.x(), keep.y(), -1), level);
        // The same area covers a different number of pixels at another level, so its size is shown
        // and tested again; the result only matters to OkClick.
        CheckAreaSize();
    });
    // Keeps the box in step when the level changes elsewhere, for example through the map's own
    // zoom bar.
    kvMapPanel->OnChangeZoom = [this](int zoom) {
        const QSignalBlocker blocker(ZoomBox);
        ZoomBox->setCurrentIndex(zoom);
    };
    kvMapPanel->OnMouseDown = [this](TkvMap&, Qt::MouseButton button, Qt::KeyboardModifiers, int, int) {
        if (button == Qt::LeftButton)
            MapMouseDown();
    };
    kvMapPanel->OnMouseMove = [this](TkvMap&, Qt::MouseButtons, Qt::KeyboardModifiers, int x, int y) { MapMouseMove(x, y); };
    kvMapPanel->OnMouseUp = [this](TkvMap&, Qt::MouseButton button, Qt::KeyboardModifiers, int x, int y) {
        if (button == Qt::LeftButton)
            MapMouseUp(x, y);
    };
}

// Degrees, minutes, seconds and the hemisphere box of one coordinate.
void TkvMapDialogForm::addCoordinateRow(QHBoxLayout* row, const QString& title, const std::array<const char*, 4>& names,
                                        const QStringList& hemispheres, QLineEdit*& degrees, QLineEdit*& minutes,
                                        QLineEdit*& seconds, QComboBox*& hemisphere)
{
    row->addWidget(new QLabel(title, this));
    // Pointers to the caller's member pointers, so the loop creates the three edits and stores
    // each in its field. The first three names belong to them in this order and the fourth to the
    // hemisphere box.
    QLineEdit** edits[] = {&degrees, &minutes, &seconds};
    for (int i = 0; i < 3; ++i) {
        *edits[i] = new QLineEdit(this);
        (*edits[i])->setObjectName(QString::fromLatin1(names[i]));
        (*edits[i])->setMaximumWidth(48);
        row->addWidget(*edits[i]);
    }
    hemisphere = new QComboBox(this);
    hemisphere->setObjectName(QString::fromLatin1(names[3]));
    hemisphere->addItems(hemispheres);
    row->addWidget(hemisphere);
}

void TkvMapDialogForm::showCoordinates()
{
    latg->setText(QString::number(kvMapPanel->lat_g()));
    latm->setText(QString::number(kvMapPanel->lat_m()));
    // Two decimals match the upper bound of 59.99 that GoToTypedCoordinates sets for seconds.
    lats->setText(QString::number(kvMapPanel->lat_s(), 'f', 2));
    long_->setText(QString::number(kvMapPanel->lon_g()));
    lonm->setText(QString::number(kvMapPanel->lon_m()));
    lons->setText(QString::number(kvMapPanel->lon_s(), 'f', 2));
    // Without the blockers, setting a box would write its hemisphere back to the map through the
    // connected handlers.
    const QSignalBlocker latBlocker(latq);
    const QSignalBlocker lonBlocker(lonq);
    latq->setCurrentIndex(kvMapPanel->Lat_half() == -1 ? 0 : 1);
    lonq->setCurrentIndex(kvMapPanel->Lon_half() == -1 ? 1 : 0);
}

// The current-location button shows only when the host can answer the geocoding service.
void TkvMapDialogForm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Asked through the host's own callback; no answer and an empty one both leave the button
    // hidden.
    const auto answer = kvMapPanel->TileSource().InetData(kvMapPanel->Addresses.Geocoder + QStringLiteral("/geo/getKoord"));
    SpeedButton1->setVisible(answer && !answer->isEmpty());
}

// Turns the typed parts into signed decimal degrees. 58, 35 and 45.89 give 58 + 35/60 +
// 45.89/3600, about 58.59608, and with "сш" chosen the map gets -58.59608. Text that is no number
// counts as 0, and a part beyond its bounds is cut to the bound, so 70 minutes become 59.
void TkvMapDialogForm::GoToTypedCoordinates()
{
    const auto degrees = [](QLineEdit* whole, QLineEdit* minutes, QLineEdit* seconds) {
        bool ok = false;
        const int g = std::clamp(whole->text().trimmed().toInt(&ok), -179, 179);
        const int m = std::clamp(minutes->text().trimmed().toInt(), 0, 59);
        return (ok ? g : 0) + m / 60.0 + clampedNumber(seconds->text(), 0, 59.99) / 3600;
    };
    kvMapPanel->SetLat(degrees(latg, latm, lats) * (latq->currentIndex() == 0 ? -1 : 1));
    kvMapPanel->SetLon(degrees(long_, lonm, lons) * (lonq->currentIndex() == 0 ? 1 : -1));
}

void TkvMapDialogForm::MapMouseDown()
{
    // Marks a possible click; MapMouseMove withdraws it when the map is dragged, and MapMouseUp
    // sets a corner only if it still stands.
    clicking_ = true;
}

void TkvMapDialogForm::MapMouseMove(int x, int y)
{
    const TGeoDot at = kvMapPanel->ScreenToGeo(x, y, -1);
    Label2->setText(kvMapPanel->FormatGeoCoords(at.Lat, at.Lon));
    // The map has already handled this move when the handler runs, so a drag that starts with it
    // is seen here.
    if (kvMapPanel->DragMode())
        clicking_ = false;
}

// The corner is stored as latitude and longitude, so it stays on its place when the map is moved
// or zoomed later. An existing dot is replaced and a missing one appended; as AddDot appends,
// corner 0 has to be set before corner 1.
void TkvMapDialogForm::setCorner(int index, int x, int y)
{
    const TGeoDot at = kvMapPanel->ScreenToGeo(x, y, -1);
    corners_[index].Lat = at.Lat;
    corners_[index].Lon = at.Lon;
    if (kvMapPanel->DotCount() > index)
        kvMapPanel->GetDot(index) = corners_[index];
    else
        kvMapPanel->AddDot(corners_[index]);
}

// Computed anew from the coordinates at each call, so the result fits the current view. The dot
// must exist, so callers check DotCount first.
QPoint TkvMapDialogForm::cornerPixel(int index) const
{
    return kvMapPanel->GeoToScreen(kvMapPanel->GetDot(index), -1);
}

// expected_ alternates between 0 and 1, so clicks set the first and second corner in turn. A third
// click replaces corner 0 while the old corner 1 remains, and the area between them is drawn at
// once.
void TkvMapDialogForm::MapMouseUp(int x, int y)
{
    if (!clicking_)
        return;
    if (expected_ == 0) {
        setCorner(0, x, y);
        expected_ = 1;
        Label3->setText(QStringLiteral("Укажите точку нижнего правого угла требуемой области"));
    } else {
        setCorner(1, x, y);
        expected_ = 0;
        Label3->setText(kvMapPanel->DotCount() >= 2
                            ? FirstCornerText + QStringLiteral(" или выберите область кнопкой ОК")
                            : FirstCornerText);
    }
    // The corner points show with the next rebuild; the chosen area shows at once.
    kvMapPanel->DrawMap();
    // Has to follow DrawMap, which would wipe the rectangle from the panel. normalized allows for
    // a second corner above or to the left of the first.
    if (kvMapPanel->DotCount() >= 2) {
        const QRect area = QRect(cornerPixel(0), cornerPixel(1)).normalized();
        kvMapPanel->DrawOnPanel([&](QPainter& painter) {
            painter.setPen(Qt::blue);
            painter.setBrush(HatchBrush(7, Qt::blue));
            painter.drawRect(area);
        });
    }
    clicking_ = false;
}

// Used by the zoom box and by OkClick. With fewer than two corners there is nothing to measure, so
// the label stays empty and the result is true. For corners at (100, 100) and (500, 400) the
// product is 300 * 400 = 120000 pixels, and the label reads 300x400, height first.
bool TkvMapDialogForm::CheckAreaSize()
{
    Label5->clear();
    if (kvMapPanel->DotCount() < 2)
        return true;
    const QPoint a = cornerPixel(0);
    const QPoint b = cornerPixel(1);
    bool fits = true;
    // The factor is made a double first because the product can exceed an int: 50000 * 50000 is
    // 2500000000.
    if (double(b.y() - a.y()) * (b.x() - a.x()) > MaxAreaPixels) {
        QMessageBox::information(this, QString(),
                                 QStringLiteral("Размер картинки слишком большой. Выберите меньшую область или другой масштаб"));
        fits = false;
    }
    Label5->setText(QStringLiteral("Размер изображения: %1x%2 точек").arg(std::abs(b.y() - a.y())).arg(std::abs(b.x() - a.x())));
    return fits;
}

// Each failed check returns without closing the window, so the user can correct the area and press
// the button again. accept is reached only after the picture has been rendered and, where asked
// for, written to the file.
void TkvMapDialogForm::OkClick()
{
    if (kvMapPanel->DotCount() == 0) {
        QMessageBox::information(this, QStringLiteral("предупреждение"),
                                 QStringLiteral("Укажите выбираемую область выбором точек верхнего левого угла\n") +
                                     QString(21, QLatin1Char(' ')) + QStringLiteral("и нижнего правого угла области"));
        return;
    }
    if (kvMapPanel->DotCount() == 1) {
        QMessageBox::information(this, QStringLiteral("предупреждение"),
                                 QStringLiteral("Укажите нижний правый угол требуемой область выбора"));
        return;
    }
    if (!CheckAreaSize())
        return;
    // Top-left has the larger latitude (held sign: the smaller) and the smaller longitude.
    TGeoDot first = kvMapPanel->GetDot(0);
    // Both corners are copies, so the sorting below leaves the map's dots as they were clicked.
    TGeoDot second = kvMapPanel->GetDot(1);
    // Latitude and longitude are swapped independently, so two opposite corners in any order give
    // the top-left and the bottom-right one. As north is negative, the smaller latitude is the
    // upper: of -58.5 and -58.6 the second goes into first.
    if (first.Lat > second.Lat)
        std::swap(first.Lat, second.Lat);
    if (first.Lon > second.Lon)
        std::swap(first.Lon, second.Lon);
    // The picture's size is the distance between the sorted corners in screen pixels at the
    // current level.
    const QPoint s1 = kvMapPanel->GeoToScreen(first, -1);
    const QPoint s2 = kvMapPanel->GeoToScreen(second, -1);
    const QSize size(s2.x() - s1.x(), s2.y() - s1.y());
    // Corners on the same pixel row or column leave no area; the window then stays open without a
    // message.
    if (size.isEmpty())
        return;
    // An exception from the rendering is shown as a warning and keeps the window open.
    try {
        if (dialog_->ResultInFile) {
            QImage bitmap(size, QImage::Format_RGB32);
            kvMapPanel->RenderArea(first, second, bitmap, kvMapPanel->Zoom());
            // The format is given explicitly, so the file is a BMP whatever extension its name
            // has.
            if (!bitmap.save(dialog_->FileName, "BMP")) {
                QMessageBox::warning(this, QString(), QStringLiteral("Не удается записать файл %1").arg(dialog_->FileName));
                return;
            }
        } else {
            // A reference, so the new image and the rendering go straight into the bitmap held by
            // the dialog.
            QImage& bitmap = *dialog_->Bitmap();
            bitmap = QImage(size, QImage::Format_RGB32);
            kvMapPanel->RenderArea(first, second, bitmap, kvMapPanel->Zoom());
        }
    } catch (const std::exception& error) {
        QMessageBox::warning(this, QString(), QString::fromUtf8(error.what()));
        return;
    }
    accept();
}

// ---- the dialog ----

void TkvMapDialog::SetGetTileUrlCallback(const TGetTileUrlFunction& callback)
{
    // Stored for the windows of later Execute calls; a window that is open now has its own copy,
    // which is updated next.
    callbacks_.GetTileUrlCallback = callback;
    if (window_)
        static_cast<THostTileSource&>(window_->kvMapPanel->TileSource()).GetTileUrlCallback = callback;
}

void TkvMapDialog::SetGetTileCallback(const TGetTileFunction& callback)
{
    callbacks_.GetTileCallback = callback;
    if (window_)
        static_cast<THostTileSource&>(window_->kvMapPanel->TileSource()).GetTileCallback = callback;
}

void TkvMapDialog::SetGetInetData(const TGetInetDataFunction& callback)
{
    callbacks_.getInetData = callback;
    if (window_)
        static_cast<THostTileSource&>(window_->kvMapPanel->TileSource()).getInetData = callback;
}

// The form lives on the stack for the length of exec. window_ points to it only during that time,
// which lets the setters above reach an open window, and it is cleared before the form is
// destroyed so that they never follow a dead pointer.
bool TkvMapDialog::Execute(QWidget* parent)
{
    TkvMapDialogForm window(this, parent);
    window_ = &window;
    const bool ok = window.exec() == QDialog::Accepted;
    window_ = nullptr;
    return ok;
}

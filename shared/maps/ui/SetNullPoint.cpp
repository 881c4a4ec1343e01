/*
 * Lets the user mark two points on a scheme picture and give the distances between them, then
 * stores both with the object's OBJSTR row. The constructor loads the row and the picture, and
 * from then on the event filter drives the window: a resize of the picture's area goes to FitTo, a
 * left click on the picture to Click. Both end in draw, which paints the points on a copy of the
 * picture. The points are kept in full-size picture pixels, so scale_ has to be current before a
 * click is converted. Every change of a point or a distance runs updateSave, which decides whether
 * Save can be reached from the button.
 */
#include "shared/maps/ui/SetNullPoint.h"

#include "shared/data/TabUtil.h"
#include "shared/data/kvIBDataSet.h"

#include "platform/data/Field.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>
#include <cmath>
#include <limits>
#include <algorithm>
#include <memory>
#include <optional>

namespace {

// Millimetres in one unit, indexed by the position in the DX and DY boxes and by
// TReferenceDistances::Unit. The order has to stay that of the items added in the constructor: мм,
// м, км.
constexpr qint64 UnitFactors[] = {1, 1000, 1000000};

// The whole number the edit holds; none for any other text.
std::optional<qint64> WholeNumber(const QLineEdit* edit)
{
    // The flag tells a typed 0 from text that is no number: "0" gives 0, while "12.5" or an empty
    // edit gives none.
    bool ok = false;
    const qint64 value = edit->text().trimmed().toLongLong(&ok);
    return ok ? std::optional<qint64>(value) : std::nullopt;
}

}   // namespace

// The tests run from small to large and the first match wins, so 5000 and 3000 stay in millimetres
// although both are whole metres. 12000 and 3000 become 12 and 3 м, 20000000 and 5000000 become 20
// and 5 км. 12500000 and 3000000 are not both whole kilometres and fall through to 12500 and 3000
// м. A pair such as 12500 and 3000 reaches the last line and stays in millimetres. Both values
// share one unit.
TReferenceDistances ShownReferenceDistances(qint64 mx, qint64 my)
{
    const auto divisible = [&](qint64 by) { return mx % by == 0 && my % by == 0; };
    if (mx < 10000 && my < 10000)
        return {mx, my, 0};
    if (mx < 10000000 && my < 10000000 && divisible(1000))
        return {mx / 1000, my / 1000, 1};
    if (divisible(1000000))
        return {mx / 1000000, my / 1000000, 2};
    if (divisible(1000))
        return {mx / 1000, my / 1000, 1};
    return {mx, my, 0};
}

TSetNullPointForm::TSetNullPointForm(const QString& objectId, QWidget* parent) : QDialog(parent), objectId_(objectId)
{
    setObjectName(QStringLiteral("SetNullPointForm"));
    setWindowTitle(QStringLiteral("Укажите две точки на схеме и задайте расстояние между ними"));

    auto* column = new QVBoxLayout(this);
    Panel2 = new QWidget(this);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    Image1 = new QLabel(Panel2);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setScaledContents(true);
    column->addWidget(Panel2, 1);

    auto* panel1 = new QWidget(this);
    panel1->setObjectName(QStringLiteral("Panel1"));
    auto* grid = new QGridLayout(panel1);
    grid->addWidget(new QLabel(QStringLiteral("*) щелчком мыши задайте сначала точку 1, затем - точку 2"), panel1), 0, 0,
                    1, 3);
    // The edit and the box come in as references to the member pointers, so each call fills in the
    // form's own fields. textChanged also fires for setText, so the values loaded below pass
    // through updateSave too; that reads both edits and SaveButton, which must exist before the
    // first text is set.
    const auto distanceRow = [&](int line, const QString& title, QLineEdit*& edit, QComboBox*& unit, const char* name) {
        grid->addWidget(new QLabel(title, panel1), line, 0);
        edit = new QLineEdit(panel1);
        edit->setObjectName(QStringLiteral("Edit") + QLatin1String(name));
        grid->addWidget(edit, line, 1);
        unit = new QComboBox(panel1);
        unit->setObjectName(QStringLiteral("D") + QLatin1String(name));
        unit->addItems({QStringLiteral("мм"), QStringLiteral("м"), QStringLiteral("км")});
        grid->addWidget(unit, line, 2);
        connect(edit, &QLineEdit::textChanged, this, [this] { updateSave(); });
    };
    distanceRow(1, QStringLiteral("Расстояние между точками по оси Х"), EditX, DX, "X");
    distanceRow(2, QStringLiteral("Расстояние между точками по оси Y, мм "), EditY, DY, "Y");
    auto* buttons = new QHBoxLayout;
    SaveButton = new QPushButton(QStringLiteral("Сохранить"), panel1);
    SaveButton->setObjectName(QStringLiteral("SaveButton"));
    CancelButton = new QPushButton(QStringLiteral("Отменить"), panel1);
    CancelButton->setObjectName(QStringLiteral("CancelButton"));
    buttons->addStretch(1);
    buttons->addWidget(SaveButton);
    buttons->addStretch(1);
    buttons->addWidget(CancelButton);
    buttons->addStretch(3);
    grid->addLayout(buttons, 3, 0, 1, 3);
    column->addWidget(panel1);
    StatusBar = new QStatusBar(this);
    column->addWidget(StatusBar);
    // The window closes only when Save succeeds; after a reported failure it stays open with what
    // was typed.
    connect(SaveButton, &QPushButton::clicked, this, [this] {
        if (Save())
            accept();
    });
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);

    StatusBar->showMessage(QStringLiteral("Укажите первую точку"));
    std::unique_ptr<TkvIBDataSet> row;
    OpenTab(QStringLiteral("select MAP, MAPTYPE, NX, NY, KX, KY, MX, MY from OBJSTR where ID = ?"), QString(), row,
            {objectId});
    if (row && !row->IsEmpty()) {
        const auto value = [&](const char* name) { return row->FieldByName(QLatin1String(name))->AsInteger(); };
        points_[0] = QPoint(value("NX"), value("NY"));
        points_[1] = QPoint(value("KX"), value("KY"));
        // A zero in any of the four coordinates counts as no stored reference, and then both
        // points have to be clicked before saving.
        referenced_ = value("NX") && value("NY") && value("KX") && value("KY");
        const TReferenceDistances shown =
            ShownReferenceDistances(row->FieldByName(QStringLiteral("MX"))->AsLargeInt(),
                                    row->FieldByName(QStringLiteral("MY"))->AsLargeInt());
        EditX->setText(QString::number(shown.X));
        EditY->setText(QString::number(shown.Y));
        DX->setCurrentIndex(shown.Unit);
        DY->setCurrentIndex(shown.Unit);
        // Null becomes -1 so that it cannot pass for type 0; the picture is read for types 0 and 1
        // only.
        const int mapType = row->FieldByName(QStringLiteral("MAPTYPE"))->IsNull() ? -1 : value("MAPTYPE");
        if (mapType == 0 || mapType == 1)
            image_ = QImage::fromData(row->FieldByName(QStringLiteral("MAP"))->AsBytes());
    }
    CloseTab(row);
    // Covers a missing row, another map type and bytes that do not decode. The white sheet also
    // gives FitTo and draw an image with a real size to work on.
    if (image_.isNull()) {
        image_ = QImage(400, 300, QImage::Format_RGB32);
        image_.fill(Qt::white);
    }
    // watched only now: the filter reads the members set above
    Panel2->installEventFilter(this);
    Image1->installEventFilter(this);
    setWindowState(Qt::WindowMaximized);
    resize(800, 600);
    FitTo(QSize(800, 450));
    updateSave();
}

// Only looks at the events and passes them on to the base class, so the watched widgets still
// handle them. The mouse position is relative to Image1, which is what Click expects.
bool TSetNullPointForm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Panel2 && event->type() == QEvent::Resize)
        FitTo(Panel2->contentsRect().size());
    if (watched == Image1 && event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton)
            Click(mouse->position().toPoint());
    }
    return QDialog::eventFilter(watched, event);
}

void TSetNullPointForm::FitTo(QSize area)
{
    // The larger of the two ratios makes the whole picture fit and keeps its proportions; the 1.0
    // stops small pictures from being enlarged. A picture of 1600x600 in an area of 800x450 gives
    // max(1, 2, 1.33) = 2 and is shown as 800x300. The inner max avoids dividing by zero for an
    // area without width or height.
    scale_ = std::max({1.0, double(image_.width()) / std::max(1, area.width()),
                       double(image_.height()) / std::max(1, area.height())});
    Image1->resize(int(std::lround(image_.width() / scale_)), int(std::lround(image_.height() / scale_)));
    draw();
}

// clicks_ is one more than the number of points marked, so it selects the point to set: 1 writes
// points_[0], 2 writes points_[1], and at 3 further clicks are ignored. At scale 2 a click at
// (100, 50) is stored as (200, 100). With a stored reference, the first click replaces point 1 and
// the stored point 2 stays in use.
void TSetNullPointForm::Click(QPoint displayed)
{
    if (clicks_ >= 3)
        return;
    points_[clicks_ - 1] = QPoint(int(std::lround(displayed.x() * scale_)), int(std::lround(displayed.y() * scale_)));
    ++clicks_;
    StatusBar->showMessage(clicks_ == 2 ? QStringLiteral("Укажите вторую точку")
                                        : QStringLiteral("Укажите расстояние между точками по осям X и Y"));
    draw();
    updateSave();
}

void TSetNullPointForm::draw()
{
    // Painting goes to a copy, so image_ stays free of old points and each call starts from the
    // bare picture.
    QImage shown = image_.convertToFormat(QImage::Format_RGB32);
    QPainter painter(&shown);
    // The label shrinks the full-size picture by scale_, so the radius and the font grow by the
    // same factor and look about the same on screen at any scale.
    const int radius = int(std::lround(4 * scale_));
    QFont font = painter.font();
    font.setPointSize(int(std::lround(10 * scale_)));
    painter.setFont(font);
    for (int i = 0; i < 2; ++i) {
        // A stored reference shows both points from the start; otherwise point 1 appears once
        // clicks_ is 2 and point 2 once it is 3.
        if (!referenced_ && clicks_ <= i + 1)
            continue;
        const QPoint at = points_[i];
        painter.setPen(QColor(0, 0, 128));
        painter.setBrush(QColor(0, 0, 128));
        painter.drawEllipse(at, radius, radius);
        painter.setBackgroundMode(Qt::OpaqueMode);
        painter.setBackground(Qt::white);
        // drawText takes the baseline, so the ascent is added to put the top of the digit just
        // below and to the right of the dot.
        painter.drawText(at + QPoint(radius + 1, radius + 1 + painter.fontMetrics().ascent()), QString::number(i + 1));
        painter.setBackgroundMode(Qt::TransparentMode);
    }
    painter.end();
    Image1->setPixmap(QPixmap::fromImage(shown));
}

void TSetNullPointForm::updateSave()
{
    SaveButton->setEnabled((clicks_ == 3 || referenced_) && WholeNumber(EditX) && WholeNumber(EditY));
}

bool TSetNullPointForm::Save()
{
    // Each distance is converted with its own unit, as the user may choose them separately: 12
    // with "м" gives 12000. The clamp keeps the table index valid even if a box has no current
    // item.
    const qint64 mx = WholeNumber(EditX).value_or(0) * UnitFactors[std::clamp(DX->currentIndex(), 0, 2)];
    const qint64 my = WholeNumber(EditY).value_or(0) * UnitFactors[std::clamp(DY->currentIndex(), 0, 2)];
    // The limit is 2147483647 mm, so 2147 км passes and 3000 км is refused before the database is
    // touched.
    if (std::max(std::llabs(mx), std::llabs(my)) > std::numeric_limits<qint32>::max()) {
        QMessageBox::information(this, QString(), QStringLiteral("Расстояние слишком велико для схемы"));
        return false;
    }
    if (!ExecSQL(QStringLiteral("update OBJSTR set NX = ?, NY = ?, KX = ?, KY = ?, MX = ?, MY = ? where ID = ?"),
                 {points_[0].x(), points_[0].y(), points_[1].x(), points_[1].y(), mx, my, objectId_})) {
        QMessageBox::critical(this, QStringLiteral("Ошибка"), QStringLiteral("Не удалось сохранить точки привязки схемы"));
        return false;
    }
    return true;
}

bool ShowReferenceWindow(const QString& objectId, QWidget* owner)
{
    // exec blocks until the window closes; only the accept after a successful Save gives true.
    TSetNullPointForm window(objectId, owner);
    return window.exec() == QDialog::Accepted;
}

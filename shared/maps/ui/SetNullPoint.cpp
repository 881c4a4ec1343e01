#include "shared/maps/ui/SetNullPoint.h"

#include "platform/data/Field.h"
#include "shared/data/TabUtil.h"
#include "shared/data/kvIBDataSet.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>
#include <cmath>
#include <limits>
#include <memory>

namespace {

double millimetresPer(const QComboBox* unit)
{
    static const double factors[] = {1, 1000, 1000000};
    return factors[std::clamp(unit->currentIndex(), 0, 2)];
}

}   // namespace

TSetNullPointForm::TSetNullPointForm(const QString& objectId, QWidget* parent) : QDialog(parent), objectId_(objectId)
{
    setObjectName(QStringLiteral("SetNullPointForm"));
    setWindowTitle(QStringLiteral("Укажите две точки на схеме и задайте расстояние между ними"));
    std::unique_ptr<TkvIBDataSet> row;
    OpenTab(QStringLiteral("select MAP, MAPTYPE from OBJSTR where ID = ?"), QString(), row, {objectId});
    if (row && !row->IsEmpty() && !row->FieldByName(QStringLiteral("MAPTYPE"))->IsNull())
        image_ = QImage::fromData(row->FieldByName(QStringLiteral("MAP"))->AsBytes());
    CloseTab(row);

    auto* column = new QVBoxLayout(this);
    auto* scroll = new QScrollArea(this);
    Picture = new QLabel;
    Picture->setObjectName(QStringLiteral("Picture"));
    Picture->installEventFilter(this);
    scroll->setWidget(Picture);
    column->addWidget(scroll, 1);
    PointsText = new QLabel(this);
    column->addWidget(PointsText);

    auto* grid = new QGridLayout;
    const auto distanceRow = [&](int line, const QString& title, QDoubleSpinBox*& distance, QComboBox*& unit) {
        grid->addWidget(new QLabel(title, this), line, 0);
        distance = new QDoubleSpinBox(this);
        distance->setRange(0, 1e9);
        distance->setDecimals(3);
        grid->addWidget(distance, line, 1);
        unit = new QComboBox(this);
        unit->addItems({QStringLiteral("мм"), QStringLiteral("м"), QStringLiteral("км")});
        unit->setCurrentIndex(1);
        grid->addWidget(unit, line, 2);
    };
    distanceRow(0, QStringLiteral("Расстояние по оси X"), XDistance, XUnit);
    distanceRow(1, QStringLiteral("Расстояние по оси Y"), YDistance, YUnit);
    column->addLayout(grid);
    SaveButton = new QPushButton(QStringLiteral("Сохранить"), this);
    SaveButton->setObjectName(QStringLiteral("SaveButton"));
    column->addWidget(SaveButton);
    connect(SaveButton, &QPushButton::clicked, this, [this] {
        if (Save())
            accept();
    });
    resize(800, 600);
    showPoints();
}

bool TSetNullPointForm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Picture && event->type() == QEvent::MouseButtonRelease)
        MarkPoint(static_cast<QMouseEvent*>(event)->position().toPoint());
    return QDialog::eventFilter(watched, event);
}

void TSetNullPointForm::MarkPoint(QPoint at)
{
    points_[next_] = at;
    next_ = 1 - next_;
    showPoints();
}

void TSetNullPointForm::showPoints()
{
    QImage shown = image_.isNull() ? QImage(400, 300, QImage::Format_RGB32) : image_.convertToFormat(QImage::Format_RGB32);
    if (image_.isNull())
        shown.fill(Qt::white);
    QPainter painter(&shown);
    painter.setPen(QPen(Qt::blue, 2));
    for (int i = 0; i < 2; ++i)
        if (points_[i].x() >= 0) {
            painter.drawEllipse(points_[i], 5, 5);
            painter.drawText(points_[i] + QPoint(7, -7), QString::number(i + 1));
        }
    painter.end();
    Picture->setPixmap(QPixmap::fromImage(shown));
    Picture->resize(shown.size());
    PointsText->setText(QStringLiteral("Точка 1: %1, %2   Точка 2: %3, %4")
                            .arg(points_[0].x()).arg(points_[0].y()).arg(points_[1].x()).arg(points_[1].y()));
}

bool TSetNullPointForm::Save()
{
    if (points_[0].x() < 0 || points_[1].x() < 0) {
        QMessageBox::information(this, QString(), QStringLiteral("Укажите на схеме две точки"));
        return false;
    }
    const auto millimetres = [](const QDoubleSpinBox* distance, const QComboBox* unit) {
        return static_cast<qint64>(std::llround(distance->value() * millimetresPer(unit)));
    };
    const qint64 mx = millimetres(XDistance, XUnit);
    const qint64 my = millimetres(YDistance, YUnit);
    if (std::max(mx, my) > std::numeric_limits<qint32>::max()) {
        QMessageBox::information(this, QString(), QStringLiteral("Расстояние слишком велико для схемы"));
        return false;
    }
    return ExecSQL(QStringLiteral("update OBJSTR set NX = ?, NY = ?, KX = ?, KY = ?, MX = ?, MY = ? where ID = ?"),
                   {points_[0].x(), points_[0].y(), points_[1].x(), points_[1].y(), mx, my, objectId_});
}

bool ShowReferenceWindow(const QString& objectId, QWidget* owner)
{
    TSetNullPointForm window(objectId, owner);
    return window.exec() == QDialog::Accepted;
}

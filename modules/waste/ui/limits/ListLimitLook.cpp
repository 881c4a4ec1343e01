#include "modules/waste/ui/limits/ListLimitLook.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QResizeEvent>
#include <QStyle>

#include <functional>

namespace waste {

namespace {

constexpr int Side = 16;
const QColor Teal(0x00, 0x80, 0x80);

// A transparent image of the grid's icon size painted by Paint.
QPixmap Painted(const std::function<void(QPainter&)>& paint)
{
    QPixmap pixmap(Side, Side);
    pixmap.fill(Qt::transparent);
    {
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        paint(painter);
    }
    return pixmap;
}

QPixmap Circle(const QColor& colour)
{
    return Painted([&colour](QPainter& painter) {
        painter.setPen(colour.darker(150));
        painter.setBrush(colour);
        painter.drawEllipse(QRectF(2.5, 2.5, Side - 5, Side - 5));
    });
}

QPixmap Box(bool ticked)
{
    return Painted([ticked](QPainter& painter) {
        painter.setPen(Qt::darkGray);
        painter.setBrush(Qt::white);
        painter.drawRect(QRectF(2.5, 2.5, Side - 5, Side - 5));
        if (ticked) {
            painter.setPen(QPen(QColor(0x00, 0x80, 0x00), 2));
            painter.drawPolyline(QPolygonF{QPointF(4.5, 8), QPointF(7, 11), QPointF(12, 4.5)});
        }
    });
}

QPixmap Sheets(int count)
{
    return Painted([count](QPainter& painter) {
        painter.setPen(Qt::darkGray);
        painter.setBrush(Qt::white);
        for (int i = count - 1; i >= 0; --i)
            painter.drawRect(QRect(3 + 3 * i, 1 + 2 * i, 8, 11));
    });
}

QPixmap Cross()
{
    return Painted([](QPainter& painter) {
        painter.setPen(QPen(Qt::gray, 2));
        painter.drawLine(QPointF(4, 4), QPointF(12, 12));
        painter.drawLine(QPointF(12, 4), QPointF(4, 12));
    });
}

QWidget* Line(QWidget* parent, const QPixmap& image, const QString& text, const QColor& colour = {})
{
    auto* line = new QWidget(parent);
    auto* row = new QHBoxLayout(line);
    row->setContentsMargins(0, 0, 0, 0);
    if (!image.isNull()) {
        auto* picture = new QLabel(line);
        picture->setPixmap(image);
        row->addWidget(picture);
    }
    auto* label = new QLabel(text, line);
    if (colour.isValid())
        label->setStyleSheet(QStringLiteral("color: %1").arg(colour.name()));
    row->addWidget(label, 1);
    return line;
}

}   // namespace

QPixmap RegisterImage(TRegisterImage image)
{
    switch (image) {
    case TRegisterImage::Ticked: return Box(true);
    case TRegisterImage::Unticked: return Box(false);
    case TRegisterImage::Group: return Sheets(2);
    case TRegisterImage::Single: return Sheets(1);
    case TRegisterImage::OpenFolder: return QApplication::style()->standardIcon(QStyle::SP_DirOpenIcon).pixmap(Side, Side);
    case TRegisterImage::ClosedFolder: return QApplication::style()->standardIcon(QStyle::SP_DirClosedIcon).pixmap(Side, Side);
    case TRegisterImage::Valid: return Circle(QColor(0x00, 0xA0, 0x00));
    case TRegisterImage::Expired: return Circle(QColor(0xD0, 0x00, 0x00));
    case TRegisterImage::NotYetValid: return Circle(QColor(0xF0, 0xC0, 0x00));
    case TRegisterImage::NoLimit: return Cross();
    }
    return {};
}

TRegisterImage RegisterImage(TRegisterRowKind kind)
{
    switch (kind) {
    case TRegisterRowKind::Group: return TRegisterImage::Group;
    case TRegisterRowKind::Single: return TRegisterImage::Single;
    case TRegisterRowKind::OpenFolder: return TRegisterImage::OpenFolder;
    case TRegisterRowKind::ClosedFolder: return TRegisterImage::ClosedFolder;
    }
    return TRegisterImage::Single;
}

TRegisterImage RegisterImage(TLimitValidity validity)
{
    switch (validity) {
    case TLimitValidity::NoLimit: return TRegisterImage::NoLimit;
    case TLimitValidity::Valid: return TRegisterImage::Valid;
    case TLimitValidity::Expired: return TRegisterImage::Expired;
    case TLimitValidity::NotYetValid: return TRegisterImage::NotYetValid;
    }
    return TRegisterImage::NoLimit;
}

QColor RegisterRowColour(int jobCode, int isTo, const QString& idpol, const QColor& normal)
{
    if (idpol == QStringLiteral("-1"))
        return Teal;
    if (jobCode == 99)
        return Qt::red;
    return isTo == 0 ? QColor(Qt::blue) : normal;
}

TRegisterLegend::TRegisterLegend(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Legend"));
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(4, 2, 4, 2);
    grid->setVerticalSpacing(0);
    auto* heading = new QLabel(QStringLiteral("Легенда"), this);
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    grid->addWidget(heading, 0, 0, 1, 3);
    const std::pair<TRegisterImage, const char*> images[] = {
        {TRegisterImage::Valid, "- лимиты, действующие в указанном периоде"},
        {TRegisterImage::Expired, "- лимиты, срок действия которых истек"},
        {TRegisterImage::NotYetValid, "- лимиты, срок действия которых еще не начался"},
        {TRegisterImage::Unticked, "- не печатать в лимите по пром. площадкам"},
        {TRegisterImage::Ticked, "- печатать в лимите по пром. площадкам"},
        {TRegisterImage::NoLimit, "- лимит отсутствует"},
    };
    int index = 0;
    for (const auto& [image, text] : images) {
        QWidget* line = Line(this, RegisterImage(image), QString::fromUtf8(text));
        grid->addWidget(line, 1 + index % 3, index / 3);
        if (image == TRegisterImage::Ticked || image == TRegisterImage::Unticked)
            tickLines_ << line;
        ++index;
    }
    grid->addWidget(Line(this, {}, QStringLiteral("отсутствует тех. отчет за выбранный год"), Qt::blue), 1, 2);
    grid->addWidget(Line(this, {}, QStringLiteral("в выдаче лимита отказано"), Qt::red), 2, 2);
    grid->addWidget(Line(this, {}, QStringLiteral("лимит загружен из \"Расчета платы...\""), Teal), 3, 2);
}

void TRegisterLegend::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    for (QWidget* line : tickLines_)
        line->setVisible(event->size().width() > 500);
}

}   // namespace waste

#include "AccountIcons.h"

#include <QBuffer>
#include <QPainter>
#include <QPainterPath>
#include <QRect>

namespace feecalc {

namespace {

struct TIconLook
{
    int Icon;
    QColor Fill;
    const char* Glyph;   // UTF-8
};

// One colour and one letter a status, so that the icons tell apart at 16 pixels.
const TIconLook Looks[] = {
    {0, QColor(0x2e, 0x9d, 0x3a), "+"},         // credited
    {1, QColor(0xe6, 0x7e, 0x22), "В"},         // to be returned
    {2, QColor(0xd4, 0xac, 0x0d), "?"},         // to be clarified
    {3, QColor(0x7f, 0x8c, 0x8d), "←"},         // returned
    {7, QColor(0x29, 0x6d, 0xc1), "Р"},         // restructured
    {8, QColor(0xc0, 0x39, 0x2b), "П"},         // suspended
    {9, QColor(0x8e, 0x44, 0xad), "О"},         // deferred
    {10, QColor(0x16, 0xa0, 0x85), "Г"},        // planned repayment
    {11, QColor(0x1f, 0x61, 0x8d), "К"},        // corrected
    {12, QColor(0x1e, 0x84, 0x49), "Д"},        // additionally accrued
    {13, QColor(0x87, 0x5a, 0x32), "С"},        // written off
    {18, QColor(0x78, 0x28, 0x1f), "И"},        // limitation period expired
};

QPixmap Blank()
{
    QPixmap pixmap(AccountIconSize, AccountIconSize);
    pixmap.fill(Qt::transparent);
    return pixmap;
}

void Check(QPainter& painter, const QColor& color)
{
    QPainterPath path;
    path.moveTo(3.5, 8.5);
    path.lineTo(6.5, 12);
    path.lineTo(12.5, 3.5);
    painter.setPen(QPen(color, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(path);
}

}   // namespace

QPixmap StatusPixmap(int icon)
{
    QPixmap pixmap = Blank();
    for (const TIconLook& look : Looks) {
        if (look.Icon != icon)
            continue;
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(look.Fill.darker(140));
        painter.setBrush(look.Fill);
        painter.drawEllipse(QRectF(0.5, 0.5, AccountIconSize - 1, AccountIconSize - 1));
        QFont font = painter.font();
        font.setPixelSize(11);
        font.setBold(true);
        painter.setFont(font);
        painter.setPen(Qt::white);
        painter.drawText(QRect(0, 0, AccountIconSize, AccountIconSize), Qt::AlignCenter, QString::fromUtf8(look.Glyph));
    }
    return pixmap;
}

QPixmap MarkPixmap(TAccountMark mark)
{
    QPixmap pixmap = Blank();
    if (mark == NoMark)
        return pixmap;
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    if (mark == TickedMark) {
        Check(painter, QColor(0xd0, 0x10, 0x10));
        return pixmap;
    }
    // the act's marks: a box ticked green when the row is in the act, crossed red when it is not
    painter.setPen(QPen(Qt::darkGray, 1));
    painter.setBrush(Qt::white);
    painter.drawRect(QRectF(1.5, 1.5, AccountIconSize - 3, AccountIconSize - 3));
    if (mark == InActMark) {
        Check(painter, QColor(0x1e, 0x84, 0x49));
    } else {
        painter.setPen(QPen(QColor(0xc0, 0x39, 0x2b), 2, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(QPointF(5, 5), QPointF(11, 11));
        painter.drawLine(QPointF(11, 5), QPointF(5, 11));
    }
    return pixmap;
}

QPixmap FilterPixmap(bool on)
{
    QPixmap pixmap = Blank();
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath funnel;
    funnel.moveTo(1.5, 2.5);
    funnel.lineTo(14.5, 2.5);
    funnel.lineTo(9.5, 8.5);
    funnel.lineTo(9.5, 14);
    funnel.lineTo(6.5, 12.5);
    funnel.lineTo(6.5, 8.5);
    funnel.closeSubpath();
    painter.setPen(QPen(Qt::darkGray, 1));
    painter.setBrush(on ? QColor(0xc0, 0x39, 0x2b) : QColor(Qt::white));
    painter.drawPath(funnel);
    return pixmap;
}

QPixmap ScheduleMarkerPixmap(bool planned)
{
    QPixmap pixmap = Blank();
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor fill = planned ? QColor(0x29, 0x6d, 0xc1) : QColor(0xc0, 0x39, 0x2b);
    painter.setPen(fill.darker(140));
    painter.setBrush(fill);
    painter.drawEllipse(QRectF(3.5, 3.5, AccountIconSize - 7, AccountIconSize - 7));
    return pixmap;
}

QString PixmapHtml(const QPixmap& pixmap)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    pixmap.save(&buffer, "PNG");
    return QStringLiteral("<img src=\"data:image/png;base64,%1\">").arg(QString::fromLatin1(png.toBase64()));
}

void DrawRowPictures(QPainter& painter, const QRect& cell, const TRowPictures& pictures)
{
    const QPoint at(cell.left() + 2, cell.top() + std::max(0, (cell.height() - AccountIconSize) / 2));
    if (pictures.StatusIcon)
        painter.drawPixmap(at, StatusPixmap(*pictures.StatusIcon));
    if (pictures.Mark != NoMark)
        painter.drawPixmap(at, MarkPixmap(pictures.Mark));
}

}   // namespace feecalc

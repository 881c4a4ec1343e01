#include "modules/expert/ui/ExpertPictures.h"

#include <QPainter>

namespace expert {

QPixmap ConclusionPicture(int result)
{
    QPixmap picture(16, 16);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(result == 1 ? QColor(0, 150, 0) : QColor(200, 0, 0));
    painter.drawEllipse(1, 1, 14, 14);
    painter.setPen(QPen(Qt::white, 2));
    painter.drawLine(4, 8, 12, 8);
    if (result == 1)
        painter.drawLine(8, 4, 8, 12);
    return picture;
}

QPixmap PayrollPicture(int useEsn)
{
    QPixmap picture(16, 16);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(160, 120, 0), 2));
    painter.setBrush(useEsn == 1 ? QColor(240, 190, 0) : Qt::transparent);
    painter.drawEllipse(2, 2, 12, 12);
    return picture;
}

}   // namespace expert

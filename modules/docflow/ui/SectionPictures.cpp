#include "modules/docflow/ui/SectionPictures.h"

#include "modules/docflow/core/CardQueries.h"

#include <QPainter>

namespace paperflow {

namespace {

int PictureSection(int section)
{
    if (section == WasteLimitSection)
        return 4;
    return section >= 1 && section <= 5 ? section : 0;
}

}   // namespace

QPixmap SectionPicture(int section)
{
    static const QColor Colours[] = {QColor(128, 128, 128), QColor(200, 150, 0), QColor(70, 130, 200),
                                     QColor(0, 150, 170), QColor(140, 90, 40), QColor(170, 40, 40)};
    const int index = PictureSection(section);
    QPixmap picture(16, 16);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Colours[index]);
    painter.drawRoundedRect(1, 1, 14, 14, 3, 3);
    painter.setPen(Qt::white);
    QFont font = painter.font();
    font.setPixelSize(10);
    font.setBold(true);
    painter.setFont(font);
    painter.drawText(QRect(0, 0, 16, 16), Qt::AlignCenter, index == 0 ? QStringLiteral("…") : QString::number(index));
    return picture;
}

QString SectionLegend(int section)
{
    switch (PictureSection(section)) {
    case 1:
        return QStringLiteral("- адм. платы");
    case 2:
        return QStringLiteral("- разрешение на выброс");
    case 3:
        return QStringLiteral("- разрешение на сброс");
    case 4:
        return QStringLiteral("- лимит на разм. отходов");
    case 5:
        return QStringLiteral("- постановка на учет объектов ОНВ");
    default:
        return QStringLiteral("- прочие документы");
    }
}

}   // namespace paperflow

/*
 * Paints mouse cursors into 32 by 32 transparent pixmaps and keeps each one for reuse.
 * SchemeCursor() looks the kind up in a map and has makeCursor() draw it on the first request.
 * Pixmaps need a running QGuiApplication and the map has no lock, so call this from the GUI thread
 * once the application exists.
 */
#include "shared/maps/ui/SchemeCursors.h"

#include <QPainter>
#include <QPixmap>
#include <map>

namespace {

// Black strokes with a white rim, so the cursor shows on dark and light plans alike.
void strokeTwice(QPainter& painter, const std::function<void()>& draw)
{
    // The 4 pixel white pass must come first: the 2 pixel black pass over it leaves one pixel of
    // white on either side.
    painter.setPen(QPen(Qt::white, 4, Qt::SolidLine, Qt::RoundCap));
    draw();
    painter.setPen(QPen(Qt::black, 2, Qt::SolidLine, Qt::RoundCap));
    draw();
}

QCursor makeCursor(TSchemeCursor which)
{
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    switch (which) {
    case TSchemeCursor::ZoomIn:
    case TSchemeCursor::ZoomOut:
        strokeTwice(painter, [&] {
            painter.drawEllipse(QPoint(12, 12), 8, 8);
            painter.drawLine(18, 18, 28, 28);
            painter.drawLine(8, 12, 16, 12);
            if (which == TSchemeCursor::ZoomIn)
                painter.drawLine(12, 8, 12, 16);
        });
        // The hot spot is the centre of the lens, not of the pixmap.
        return QCursor(pixmap, 12, 12);
    case TSchemeCursor::AddDot:
        strokeTwice(painter, [&] {
            // The arms stop at 12 and resume at 20, leaving a gap around the circle of radius 3.
            painter.drawLine(16, 2, 16, 12);
            painter.drawLine(16, 20, 16, 30);
            painter.drawLine(2, 16, 12, 16);
            painter.drawLine(20, 16, 30, 16);
            painter.drawEllipse(QPoint(16, 16), 3, 3);
        });
        return QCursor(pixmap, 16, 16);
    case TSchemeCursor::Size:
        strokeTwice(painter, [&] {
            painter.drawLine(16, 3, 16, 29);
            painter.drawLine(3, 16, 29, 16);
            // Each tuple is an arrow tip and the ends of its two barbs.
            for (const auto& [tip, a, b] : {std::tuple{QPoint(16, 3), QPoint(12, 8), QPoint(20, 8)},
                                            std::tuple{QPoint(16, 29), QPoint(12, 24), QPoint(20, 24)},
                                            std::tuple{QPoint(3, 16), QPoint(8, 12), QPoint(8, 20)},
                                            std::tuple{QPoint(29, 16), QPoint(24, 12), QPoint(24, 20)}}) {
                painter.drawLine(tip, a);
                painter.drawLine(tip, b);
            }
        });
        return QCursor(pixmap, 16, 16);
    }
    return QCursor();
}

}   // namespace

const QCursor& SchemeCursor(TSchemeCursor which)
{
    // Map nodes do not move on insertion, so references returned earlier stay valid.
    static std::map<TSchemeCursor, QCursor> made;
    auto found = made.find(which);
    if (found == made.end())
        found = made.emplace(which, makeCursor(which)).first;
    return found->second;
}

// TkvMapCore: one draw of the map, from the cache setup to the painted panel.

#include "shared/maps/kvMapCore.h"

#include "platform/net/HttpClient.h"

#include <QFontMetrics>
#include <QPainter>
#include <QScopeGuard>

void TkvMapCore::DrawMap()
{
    // Setting up the cache or a handler of OnMapMove can ask for a draw while one is running; such
    // a request returns here instead of nesting.
    if (drawing_)
        return;
    WriteMapLog(QStringLiteral("Start Draw"));
    drawing_ = true;
    const auto clearMark = qScopeGuard([this] {
        client_.reset();
        drawing_ = false;
    });
    if (!prepared_)
        PrepareTileCache();
    // This has to be read before RunConnectionCheck, which clears checkPending_. A draw that
    // starts with a check rebuilds the buffer even if the map has not moved.
    const bool forced = rebuildPending_ || (checkPending_ && source_->ChecksConnection());
    rebuildPending_ = false;
    if (source_->ChecksConnection()) {
        if (checkPending_)
            RunConnectionCheck();
        WriteMapLog(internetAvailable_ ? QStringLiteral(" Internet connect active")
                                       : QStringLiteral(" No internet connect"));
    }
    try {
        drawView(forced);
    } catch (...) {
        // OnMapMove is reported after a failed draw too, and then the error goes on to the caller.
        // drawing_ is still set at this point, so a DrawMap called by the handler does nothing.
        finishDraw();
        throw;
    }
    finishDraw();
}

void TkvMapCore::drawView(bool forced)
{
    const QSize panel(ClientWidth(), ClientHeight());
    // Clamping changes the centre in place, and the steps below depend on the result: the top left
    // pixel, the buffer's place and the geographic centre.
    ClampCenterPixel(CenterMapX, CenterMapY, panel, MaxMap());
    // Place stands first because || stops at the first true operand. With forced in front, a
    // forced draw would rebuild the buffer without placing it for the current view.
    if (Buffer.Place(TopLeftPixel(), panel) || forced)
        rebuildBuffer();
    UpdateCenterFromPixel();
    PaintPanel();
}

// Tiles outside the world keep the fill. The buffer's first tile follows from its origin, which
// also holds when the panel starts left of or above the world.
void TkvMapCore::rebuildBuffer()
{
    const QPoint first = Buffer.FirstTile();
    const int worldTiles = MaxMap() / TileSize;
    const QSize counts = Buffer.Counts;
    Buffer.Image = QImage(counts.width() * TileSize, counts.height() * TileSize, QImage::Format_RGB32);
    Buffer.Image.fill(TileBackgroundColor());
    QPainter painter(&Buffer.Image);
    const int total = counts.width() * counts.height();
    int loaded = 1;
    for (int row = 0; row < counts.height(); ++row) {
        for (int column = 0; column < counts.width(); ++column) {
            const int x = first.x() + column;
            const int y = first.y() + row;
            if (x < 0 || x >= worldTiles || y < 0 || y >= worldTiles)
                continue;
            ShowLoadProgress(loaded++, total);
            const QPoint corner(column * TileSize, row * TileSize);
            painter.drawImage(corner, FetchTile(provider_, zoom_, x, y).Image);
            // The combined view takes its base under its own provider and the street tile under
            // mpMap, so that tile shares its memory key with the plain street map.
            if (provider_ == mpBoth) {
                const TTileImage street = FetchTile(mpMap, zoom_, x, y);
                painter.drawImage(corner, StreetOverlay(street.Image));
            }
        }
    }
    // The points become part of the buffer image. A draw that reuses the buffer does not paint
    // them again, so a changed point shows after the next rebuild.
    drawDots(painter);
}

// A point with a picture shows the picture centred on it; any other a filled circle of its colour
// with its label on white below.
void TkvMapCore::drawDots(QPainter& painter)
{
    const QFont font = PanelFont();
    const QFontMetrics metrics(font, painter.device());
    painter.setFont(font);
    painter.setBackground(Qt::white);
    for (const TGeoDot& dot : dots_) {
        const QPoint at = GeoToBuffer(dot, zoom_);
        if (dot.Picture) {
            painter.drawImage(at.x() - dot.Picture->width() / 2, at.y() - dot.Picture->height() / 2, *dot.Picture);
            continue;
        }
        // Halving drops the remainder: a diameter of 7 gives radius 3 and an ellipse rectangle 6
        // wide.
        const int radius = dot.Diameter / 2;
        painter.setPen(dot.Color);
        painter.setBrush(dot.Color);
        painter.drawEllipse(QRect(at.x() - radius, at.y() - radius, 2 * radius, 2 * radius));
        if (dot.Label.isEmpty())
            continue;
        painter.setPen(Qt::black);
        painter.setBackgroundMode(Qt::OpaqueMode);
        const int left = at.x() - metrics.horizontalAdvance(dot.Label) / 2;
        // drawText takes the baseline, so the ascent is added to put the top of the text one pixel
        // below the circle's radius.
        painter.drawText(left, at.y() + radius + 1 + metrics.ascent(), dot.Label);
        painter.setBackgroundMode(Qt::TransparentMode);
    }
}

void TkvMapCore::finishDraw()
{
    client_.reset();
    if (OnMapMove)
        OnMapMove();
}

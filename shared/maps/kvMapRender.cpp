// TkvMapCore: the picture of a map area, tile by tile, with a client and a progress window of its own.

#include "shared/maps/kvMapCore.h"

#include "shared/maps/AreaTiling.h"
#include "shared/maps/ProxySettings.h"

#include "platform/net/HttpClient.h"

#include <QPainter>
#include <QScopeGuard>

void TkvMapCore::RenderArea(const TGeoDot& topLeft, const TGeoDot& bottomRight, QImage& bitmap, int zoom,
                            const QBrush& fill)
{
    if (!prepared_) {
        // Setting the cache up moves the centre, which asks for a draw; under the drawing mark that
        // draw does nothing instead of setting the cache up once more.
        const bool drawing = drawing_;
        drawing_ = true;
        const auto restoreMark = qScopeGuard([this, drawing] { drawing_ = drawing; });
        PrepareTileCache();
    }
    renderClient_.reset();
    if (checkPending_ && source_->ChecksConnection())
        runRenderConnectionCheck();

    const int slot = OpenRenderProgress(QStringLiteral("Формирование карты"));
    const auto cleanUp = qScopeGuard([this, slot] {
        renderClient_.reset();
        CloseRenderProgress(slot);
    });
    const TAreaTiling tiling = PlanAreaTiles(GeoToTile(topLeft, zoom), GeoToTile(bottomRight, zoom), zoom);
    QPainter painter(&bitmap);
    painter.fillRect(bitmap.rect(), fill);
    SetRenderProgressRange(slot, tiling.Columns * tiling.Rows);
    for (int row = 0; row < tiling.Rows; ++row) {
        for (int column = 0; column < tiling.Columns; ++column) {
            const QPoint tile = tiling.Tile(column, row);
            if (tiling.InWorld(tile))
                painter.drawImage(tiling.TileCorner(column, row),
                                  fetchTile(provider_, zoom, tile.x(), tile.y(), renderClient_).Image);
            StepRenderProgress(slot);
        }
    }
}

// Like the draw's check but quiet: no log, and the proxy window is never offered.
void TkvMapCore::runRenderConnectionCheck()
{
    checkPending_ = false;
    internetAvailable_ = true;
    viaProxy_ = false;
    THttpClient& client = clientIn(renderClient_);
    const QString failurePrefix = QStringLiteral("Проверка подключения ");
    if (checkConnectionWith(client, failurePrefix))
        return;
    ApplyProxySettings(client);
    viaProxy_ = true;
    if (!checkConnectionWith(client, failurePrefix)) {
        internetAvailable_ = false;
        viaProxy_ = false;
    }
}

#pragma once
// The web tile map without its window: the centre, the level and the provider with their setters,
// the coordinate arithmetic, the list of points, and where the image of each tile comes from (the
// memory tile list, the folder or database cache, then the tile source: a download over HTTP
// through a proxy when the direct way fails, or the host's callbacks), with the connection check,
// the move to the user's location and the map log.
// The window (TkvMap) adds the panel, the zoom track bar and the dialogs through the hooks below.
//
// Latitudes are held with the sign reversed: north negative, south positive (see GeoMath.h).

#include "shared/maps/GeoMath.h"
#include "shared/maps/MapProviders.h"
#include "shared/maps/TileBuffer.h"
#include "shared/maps/TileImage.h"
#include "shared/maps/TileSource.h"

#include "platform/db/IBLink.h"
#include "platform/text/FormatSettings.h"

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QHash>
#include <QImage>
#include <QPoint>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

class THttpClient;
class TIBDatabase;
class TIBTransaction;
class TkvIBDataSet;
class QPainter;

// One geographic point of the map.
struct TGeoDot
{
    QString Label;                    // drawn under the point
    double Lat = 0;                   // held sign
    double Lon = 0;
    int Diameter = 0;                 // of the point's circle, in pixels
    QColor Color;
    const QImage* Picture = nullptr;  // drawn centred instead of the circle; the caller owns it
};

enum TCachePlace { cpDatabase, cpFilePath };

using TObjClick = std::function<void(int objType, int index)>;   // objType 0: a point
using TChangeZoom = std::function<void(int zoom)>;

// The map links itself to its DataBase, so a database destroyed first is forgotten.
class TkvMapCore : private TIBLink
{
public:
    TkvMapCore();
    virtual ~TkvMapCore();
    TkvMapCore(const TkvMapCore&) = delete;
    TkvMapCore& operator=(const TkvMapCore&) = delete;

    // ---- properties ----
    // One pixel at the centre's latitude as a part of the equator.
    double Scale() const;
    TCachePlace CachePlace = cpDatabase;
    // Empty when the folder neither exists nor can be made (with its missing parents).
    QString CachePath() const;
    void SetCachePath(const QString& path) { cachePath_ = path; }
    TIBDatabase* DataBase() const { return database_; }
    // A connected previous database commits its first transaction (retaining) and is closed; the
    // cache is set up again at the next draw. Setting the database the map has changes nothing.
    void SetDataBase(TIBDatabase* database);
    int DotCount() const { return static_cast<int>(dots_.size()); }
    int Zoom() const { return zoom_; }
    // Calls OnChangeZoom first; no bound is checked.
    void SetZoom(int zoom);
    TGeoDot Center() const { return center_; }
    void SetCenter(const TGeoDot& center);
    int CenterMapX = 0;   // world pixel of the centre at the current level
    int CenterMapY = 0;
    double lat() const { return center_.Lat; }
    void SetLat(double value);   // held within ±90
    double lon() const { return center_.Lon; }
    void SetLon(double value);   // held within ±180
    int lat_g() const { return DegreeParts(lat()).Degrees; }
    void SetLat_g(int value);
    int lat_m() const { return DegreeParts(lat()).Minutes; }
    void SetLat_m(int value);
    double lat_s() const { return DegreeParts(lat()).Seconds; }
    void SetLat_s(double value);
    QString lat_str() const { return LatitudeText(lat()); }
    int Lat_half() const { return SignOf(lat()); }
    void SetLat_half(int value);
    int lon_g() const { return DegreeParts(lon()).Degrees; }
    void SetLon_g(int value);
    int lon_m() const { return DegreeParts(lon()).Minutes; }
    void SetLon_m(int value);
    double lon_s() const { return DegreeParts(lon()).Seconds; }
    void SetLon_s(double value);
    QString lon_str() const { return LongitudeText(lon()); }
    int Lon_half() const { return SignOf(lon()); }
    void SetLon_half(int value);
    TMapProvider MapProvider() const { return provider_; }
    // A change asks for a connection check at the next draw.
    void SetMapProvider(TMapProvider provider);
    bool ShowMarker = false;   // a small red circle at the centre
    int MaxZoom() const { return MapProviderInfo(provider_).MaxZoom; }
    TGeoDot TopLeftGeo() const;
    TGeoDot BottomRightGeo() const;
    int ShowKoord = 0;   // coordinate readout: 0 none, 1 geographic, 2 pixel
    int NodeCount() const { return 0; }
    int WayCount() const { return 0; }
    int RelCount() const { return 0; }
    std::function<void()> OnMapMove;   // at the end of every draw
    bool LogSave = false;              // write the map log
    TChangeZoom OnChangeZoom;          // before the level changes
    TObjClick onObjClick;              // a point was clicked
    int MaxMap() const { return WorldSize(zoom_); }
    // The tile servers and the geocoding service; read from the settings file at creation.
    TMapAddresses Addresses;

    // ---- coordinates (a zoom of -1 means the current level) ----
    QPoint GeoToPixel(const TGeoDot& point, int zoom) const;
    // The point's Lon and Lat are those of the world pixel.
    TGeoDot PixelToGeo(int x, int y, int zoom) const;
    TGeoDot ScreenToGeo(int x, int y, int zoom) const;
    QPoint GeoToScreen(const TGeoDot& point, int zoom) const;
    TTilePosition GeoToTile(const TGeoDot& point, int zoom) const;
    // The pixel inside the tile buffer, whose top-left corner lies at BufferOrigin.
    QPoint GeoToBuffer(const TGeoDot& point, int zoom) const;
    QPoint TopLeftPixel() const;
    void UpdateCenterPixel();
    void UpdateCenterFromPixel();
    // Stores the point unclamped, sets the level, recomputes the centre pixel and draws.
    void CenterOn(const TGeoDot& point, int zoom);

    // ---- points ----
    int AddDot(const TGeoDot& point);
    // ERangeError "Точки с запрошенным индексом %d не существует" outside the list.
    TGeoDot& GetDot(int index);
    QString FormatGeoDot(const TGeoDot& point) const;
    QString FormatGeoCoords(double lat, double lon) const;

    // ---- drawing ----
    // One draw: sets the cache up when it is not, runs a pending connection check, keeps the panel
    // inside the world, draws the tiles and points into the tile buffer when the view has left it
    // (or after a check), paints the panel and ends with OnMapMove. A draw asked for while one runs
    // does nothing. An error leaves the tiles drawn so far in the buffer and goes to the caller.
    virtual void DrawMap();
    // The next draw rebuilds the tile buffer even where the view has not left it (after a change
    // of provider that runs no connection check).
    void RequestRebuild() { rebuildPending_ = true; }
    // The panel's top-left corner inside the tile buffer.
    QPoint BufferOffset() const { return TopLeftPixel() - Buffer.Origin; }

    // ---- the mouse (panel pixels) ----
    bool DragMode() const { return dragMode_; }
    // The left button went down: remembers the position and the centre for a drag; a press in the
    // bottom-left corner steps the coordinate readout 0 -> 1 -> 2 -> 0 and draws.
    void MouseDownAt(int x, int y);
    // While the left button is held the map follows the mouse from where it went down.
    void MouseMoveTo(bool leftButtonHeld, int x, int y);
    // onObjClick for every point whose square of its diameter holds the position, in list order.
    void ClickDotsAt(int x, int y);
    // The button went up: a drag ends with a draw.
    void EndDrag();
    // What the readout shows for the position: the coordinates (ShowKoord 1) or the pixel (2).
    QString ReadoutText(int x, int y) const;

    // ---- the picture of an area ----
    // Draws the area between the two corners at the level into the bitmap, which has the area's
    // size, after filling it with the brush (a fresh canvas's is solid white). Tiles come as in a
    // draw, aerial ones alone for the overlay provider, with a progress window meanwhile. A failed
    // download goes to the caller and leaves the tiles drawn so far.
    void RenderArea(const TGeoDot& topLeft, const TGeoDot& bottomRight, QImage& bitmap, int zoom,
                    const QBrush& fill = QBrush(Qt::white));

    // ---- tiles ----
    // Downloads over the map's own client (TWebTileSource) by default; the map keeps the source.
    TTileSource& TileSource() const { return *source_; }
    void SetTileSource(std::unique_ptr<TTileSource> source);
    // From the memory tile list, else a fresh cached tile, else the tile source's answer.
    // ENetError of a failed download goes to the caller.
    TTileImage FetchTile(TMapProvider provider, int zoom, int x, int y);
    // The web source's way: a download written into the cache when the internet is available,
    // else the placeholder; through the client of the draw or rendering that asks.
    TTileImage DownloadTile(TMapProvider provider, int zoom, int x, int y);
    QString GetTileUrl(TMapProvider provider, int zoom, int x, int y) const;
    // True with the image when a fresh cached tile was loaded. The database cache leaves its data
    // set on the tile's row (or on none) for the write that may follow.
    bool ReadTileCache(TMapProvider provider, int zoom, int x, int y, TTileImage& tile);
    // Stores a downloaded tile as it came: the folder cache a file of its format (nothing for no
    // format), the database cache the row with today's date and the bytes (empty for no format).
    void WriteTileCache(TMapProvider provider, int zoom, int x, int y, TTileFormat format,
                        const QByteArray& data);
    // Whether the tile (1, 1) of the current level and provider can be fetched; a failure is shown.
    // Only a source that checks connections runs it.
    bool CheckConnection();
    // Database cache: the own transaction, the table TILES (made when missing), the tile data set;
    // then the move to the current location.
    void PrepareTileCache();
    void GoToCurrentLocation();
    // Appends "<date> <time>  <message>" to Map.log in the current folder while LogSave is set.
    void WriteMapLog(const QString& message);

    bool Prepared() const { return prepared_; }
    bool InternetAvailable() const { return internetAvailable_; }
    bool ConnectionCheckPending() const { return checkPending_; }

protected:
    // The panel's client size.
    virtual int ClientWidth() const = 0;
    virtual int ClientHeight() const = 0;
    // "Проверка подключения: <message>" in a box with an OK button and no caption.
    virtual void ShowConnectionError(const QString& text) = 0;
    // The proxy settings window; true when it ended with OK.
    virtual bool ShowProxySettings() = 0;
    // The level has been stored: the zoom control follows it.
    virtual void ZoomStored() = 0;
    // The font point labels are measured and drawn in.
    virtual QFont PanelFont() const = 0;
    // "Идет загрузка карты <done> из <total>" shown at once while the buffer's tiles load.
    virtual void ShowLoadProgress(int done, int total) = 0;
    // Shows the buffer at BufferOffset with the centre marker and the attribution.
    virtual void PaintPanel() = 0;
    // The progress window of an area rendering (slot 0: none could be opened).
    virtual int OpenRenderProgress(const QString& text) = 0;
    virtual void SetRenderProgressRange(int slot, int count) = 0;
    virtual void StepRenderProgress(int slot) = 0;
    virtual void CloseRenderProgress(int slot) = 0;

    // Decides whether downloads are tried: direct, then through the proxy of the settings, then,
    // once per user, after offering the proxy window.
    void RunConnectionCheck();

    TTileBuffer Buffer;

private:
    void DatabaseDestroyed(TIBDatabase& database) override;

    int levelOf(int zoom) const { return zoom == -1 ? zoom_ : zoom; }
    THttpClient& drawClient() { return clientIn(client_); }
    // The client in the slot, made on first use.
    THttpClient& clientIn(std::unique_ptr<THttpClient>& client);
    TTileImage fetchTile(TMapProvider provider, int zoom, int x, int y, std::unique_ptr<THttpClient>& client);
    bool checkConnectionWith(THttpClient& client, const QString& failurePrefix);
    void runRenderConnectionCheck();
    void drawView(bool forced);
    void rebuildBuffer();
    void drawDots(QPainter& painter);
    void finishDraw();
    bool readFolderCache(int zoom, int x, int y, TTileImage& tile) const;
    bool readDatabaseCache(TMapProvider provider, int zoom, int x, int y, TTileImage& tile);
    void writeFolderCache(int zoom, int x, int y, TTileFormat format, const QByteArray& data);
    void writeDatabaseCache(TMapProvider provider, int zoom, int x, int y, const QByteArray& data);
    void prepareDatabaseCache();
    void giveBackDefaultTransaction();

    TGeoDot center_;
    int zoom_ = 1;
    TMapProvider provider_ = mpMap;
    std::vector<TGeoDot> dots_;
    QString cachePath_;
    TIBDatabase* database_ = nullptr;

    QHash<QString, TTileImage> tiles_;   // the memory tile list; it only grows
    std::unique_ptr<TIBTransaction> transaction_;
    std::unique_ptr<TkvIBDataSet> tileData_;
    TIBTransaction* databaseDefaultTransaction_ = nullptr;   // the database's own, given back later
    std::unique_ptr<THttpClient> client_;                    // the current draw's
    std::unique_ptr<THttpClient> renderClient_;              // the current area rendering's
    std::unique_ptr<THttpClient>* fetchClient_ = &client_;   // the slot of the fetch under way
    std::unique_ptr<TTileSource> source_;
    bool viaProxy_ = false;   // the last check reached the tile server through the proxy only
    TFormatSettings logSettings_;                            // date separator "-"

    bool prepared_ = false;
    bool databaseCacheUsable_ = false;
    bool internetAvailable_ = false;
    bool checkPending_ = true;
    bool drawing_ = false;
    bool rebuildPending_ = false;

    bool dragMode_ = false;
    QPoint mouseDownCenter_;   // the centre pixel when the left button went down
    QPoint mouseDownAt_;
};

// TkvMapCore: the centre, the level and the provider, the coordinate arithmetic and the points.

#include "shared/maps/kvMapCore.h"

#include "platform/db/IBDatabase.h"
#include "platform/db/IBTransaction.h"
#include "platform/files/FileNames.h"
#include "platform/net/HttpClient.h"
#include "platform/text/Exception.h"
#include "shared/data/IBFunc.h"
#include "shared/data/kvIBDataSet.h"

#include <algorithm>
#include <cmath>
#include <numbers>

TkvMapCore::TkvMapCore()
    : Addresses(ReadMapAddresses()), source_(std::make_unique<TWebTileSource>()),
      logSettings_(TFormatSettings::Russian())
{
    // The short date format names its separator, which the log replaces by "-".
    logSettings_.ShortDateFormat.replace(logSettings_.DateSeparator, QLatin1Char('/'));
    // Changed only after the replacement above, which searches for the separator still in force.
    logSettings_.DateSeparator = QLatin1Char('-');
}

// The order matters: the default transaction goes back while both objects exist, the data set goes
// before the transaction it uses, and the link is removed last.
TkvMapCore::~TkvMapCore()
{
    giveBackDefaultTransaction();
    tileData_.reset();
    transaction_.reset();
    if (database_)
        database_->RemoveLink(this);
}

// Only drops the pointers and switches the database cache off, so later reads miss and writes do
// nothing. With database_ null, the destructor no longer touches the database.
void TkvMapCore::DatabaseDestroyed(TIBDatabase& database)
{
    if (&database != database_)
        return;
    database_ = nullptr;
    databaseCacheUsable_ = false;
    if (IBFuncDatabase == &database)
        IBFuncDatabase = nullptr;
}

// ---- properties ----

double TkvMapCore::Scale() const
{
    // The world is 2^(zoom + 8) pixels wide, so at level 1 on the equator a pixel is 1/512. The
    // reversed sign of the latitude does not matter to the cosine.
    return std::cos(lat() * std::numbers::pi / 180) / std::pow(2.0, zoom_ + 8);
}

QString TkvMapCore::CachePath() const
{
    return ForceDirectories(cachePath_) ? cachePath_ : QString();
}

void TkvMapCore::SetDataBase(TIBDatabase* database)
{
    if (database == database_)
        return;
    // Must run while database_ still names the old database, and before that is closed.
    giveBackDefaultTransaction();
    if (database_ && database_->Connected()) {
        if (database_->TransactionCount() > 0 && database_->Transactions(0)->InTransaction())
            database_->Transactions(0)->CommitRetaining();
        database_->Close();
    }
    if (database_)
        database_->RemoveLink(this);
    database_ = database;
    if (database_)
        database_->AddLink(this);
    prepared_ = false;
}

void TkvMapCore::SetTileSource(std::unique_ptr<TTileSource> source)
{
    source_ = std::move(source);
    // The list may hold tiles of the former source, remembered empty ones included, which would
    // otherwise be served instead of asking the new one.
    tiles_.clear();
}

void TkvMapCore::SetZoom(int zoom)
{
    if (zoom == zoom_)
        return;
    // The handler gets the new level while Zoom() still returns the old one.
    if (OnChangeZoom)
        OnChangeZoom(zoom);
    zoom_ = zoom;
    ZoomStored();
    // The geographic centre stays put, but its world pixel belongs to one level and must be
    // computed anew before the draw.
    UpdateCenterPixel();
    DrawMap();
}

void TkvMapCore::SetCenter(const TGeoDot& center)
{
    // The comparison uses the value as given, before clamping: with the centre at 90, a latitude
    // of 95 passes it, is clamped to 90 again and still draws.
    if (center.Lat == center_.Lat && center.Lon == center_.Lon)
        return;
    center_.Lat = std::clamp(center.Lat, -90.0, 90.0);
    center_.Lon = std::clamp(center.Lon, -180.0, 180.0);
    UpdateCenterPixel();
    DrawMap();
}

void TkvMapCore::SetLat(double value)
{
    if (value == center_.Lat)
        return;
    center_.Lat = std::clamp(value, -90.0, 90.0);
    UpdateCenterPixel();
    DrawMap();
}

void TkvMapCore::SetLon(double value)
{
    if (value == center_.Lon)
        return;
    center_.Lon = std::clamp(value, -180.0, 180.0);
    UpdateCenterPixel();
    DrawMap();
}

// The degree setters keep the sign of the value; at exactly 0 the sign is 0 and nothing moves.
void TkvMapCore::SetLat_g(int value)
{
    // Only the whole degrees change, the fraction stays: from -55.5 a value of 60 gives -1 * (60 +
    // 0.5) = -60.5.
    if (value != lat_g())
        SetLat(Lat_half() * (value + std::abs(lat() - std::trunc(lat()))));
}

void TkvMapCore::SetLat_m(int value)
{
    // The parts are put together again with one replaced: at -55.5 a value of 45 gives -(55 +
    // 0.75) = -55.75. Dividing by 60.0 keeps the fraction that an integer division would drop.
    if (value != lat_m())
        SetLat(Lat_half() * (lat_g() + value / 60.0 + lat_s() / 3600));
}

void TkvMapCore::SetLat_s(double value)
{
    if (value != lat_s())
        SetLat(Lat_half() * (lat_g() + lat_m() / 60.0 + value / 3600));
}

void TkvMapCore::SetLat_half(int value)
{
    // Only the sign of the value counts, and 0 is taken as positive. In the held sign a negative
    // value means north.
    SetLat(value < 0 ? -std::abs(lat()) : std::abs(lat()));
}

void TkvMapCore::SetLon_g(int value)
{
    if (value != lon_g())
        SetLon(Lon_half() * (value + std::abs(lon() - std::trunc(lon()))));
}

void TkvMapCore::SetLon_m(int value)
{
    if (value != lon_m())
        SetLon(Lon_half() * (lon_g() + value / 60.0 + lon_s() / 3600));
}

void TkvMapCore::SetLon_s(double value)
{
    if (value != lon_s())
        SetLon(Lon_half() * (lon_g() + lon_m() / 60.0 + value / 3600));
}

void TkvMapCore::SetLon_half(int value)
{
    // As for the latitude, 0 counts as positive and the distance from the zero meridian is kept.
    SetLon(value < 0 ? -std::abs(lon()) : std::abs(lon()));
}

void TkvMapCore::SetMapProvider(TMapProvider provider)
{
    if (provider == provider_)
        return;
    provider_ = provider;
    checkPending_ = true;
    DrawMap();
}

TGeoDot TkvMapCore::TopLeftGeo() const
{
    const QPoint topLeft = TopLeftPixel();
    return PixelToGeo(topLeft.x(), topLeft.y(), -1);
}

TGeoDot TkvMapCore::BottomRightGeo() const
{
    const QPoint topLeft = TopLeftPixel();
    // This corner lies one pixel past the last pixel of the panel in each axis.
    return PixelToGeo(topLeft.x() + ClientWidth(), topLeft.y() + ClientHeight(), -1);
}

// ---- coordinates ----

QPoint TkvMapCore::GeoToPixel(const TGeoDot& point, int zoom) const
{
    return GeoToWorldPixel(point.Lat, point.Lon, levelOf(zoom));
}

TGeoDot TkvMapCore::PixelToGeo(int x, int y, int zoom) const
{
    TGeoDot point;
    WorldPixelToGeo(x, y, levelOf(zoom), point.Lon, point.Lat);
    return point;
}

TGeoDot TkvMapCore::ScreenToGeo(int x, int y, int zoom) const
{
    // The top-left corner is in pixels of the current level, so the result fits the panel only
    // when zoom names that level; GeoToScreen has the same condition.
    const QPoint topLeft = TopLeftPixel();
    return PixelToGeo(x + topLeft.x(), y + topLeft.y(), zoom);
}

QPoint TkvMapCore::GeoToScreen(const TGeoDot& point, int zoom) const
{
    return GeoToPixel(point, zoom) - TopLeftPixel();
}

TTilePosition TkvMapCore::GeoToTile(const TGeoDot& point, int zoom) const
{
    return WorldPixelToTile(GeoToPixel(point, zoom));
}

QPoint TkvMapCore::GeoToBuffer(const TGeoDot& point, int zoom) const
{
    // The origin is a world pixel of the level the buffer was placed at, so the point must be
    // taken at that same level.
    return GeoToPixel(point, zoom) - Buffer.Origin;
}

QPoint TkvMapCore::TopLeftPixel() const
{
    // Halves are whole numbers: a panel 801 wide has 400 pixels on each side of the centre pixel.
    return QPoint(CenterMapX - ClientWidth() / 2, CenterMapY - ClientHeight() / 2);
}

// The geographic centre leads and the pixel follows; run it after each change of centre or level.
// UpdateCenterFromPixel goes the other way, after a move made in pixels.
void TkvMapCore::UpdateCenterPixel()
{
    const QPoint pixel = GeoToPixel(center_, -1);
    CenterMapX = pixel.x();
    CenterMapY = pixel.y();
}

void TkvMapCore::UpdateCenterFromPixel()
{
    const TGeoDot point = PixelToGeo(CenterMapX, CenterMapY, -1);
    center_.Lat = point.Lat;
    center_.Lon = point.Lon;
}

void TkvMapCore::CenterOn(const TGeoDot& point, int zoom)
{
    center_.Lat = point.Lat;
    center_.Lon = point.Lon;
    // The centre is stored before this call because SetZoom computes the pixel from it and draws.
    // At an unchanged level SetZoom returns at once, so the two calls after it are needed; at a
    // changed one the map is drawn twice.
    SetZoom(zoom);
    UpdateCenterPixel();
    DrawMap();
}

// ---- points ----

int TkvMapCore::AddDot(const TGeoDot& point)
{
    dots_.push_back(point);
    return DotCount() - 1;
}

TGeoDot& TkvMapCore::GetDot(int index)
{
    if (index < 0 || index >= DotCount())
        throw ERangeError(QStringLiteral("Точки с запрошенным индексом %1 не существует").arg(index));
    // The reference points into the vector, so a later AddDot may invalidate it; keep the index
    // instead.
    return dots_[static_cast<size_t>(index)];
}

QString TkvMapCore::FormatGeoDot(const TGeoDot& point) const
{
    return FormatGeoCoords(point.Lat, point.Lon);
}

QString TkvMapCore::FormatGeoCoords(double lat, double lon) const
{
    return LatitudeText(lat) + LongitudeText(lon);
}

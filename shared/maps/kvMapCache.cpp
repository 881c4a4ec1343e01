// TkvMapCore: the tile cache, in a folder or in the table TILES of the map's database.

#include "shared/maps/kvMapCore.h"

#include "shared/maps/TileFiles.h"

#include "platform/data/BlobStream.h"
#include "platform/db/IBDatabase.h"
#include "platform/db/IBTransaction.h"
#include "platform/files/FileNames.h"
#include "platform/text/Exception.h"
#include "shared/data/IBFunc.h"
#include "shared/data/kvIBDataSet.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// An unreadable file gives no bytes, which LoadTileImage then turns into a null tile.
QByteArray readFile(const QString& fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}   // namespace

void TkvMapCore::PrepareTileCache()
{
    // On a repeated setup the data set is kept but closed first, before the transaction it reads
    // in is ended.
    if (tileData_)
        tileData_->Close();
    else
        tileData_ = std::make_unique<TkvIBDataSet>();
    // Stays off until prepareDatabaseCache has reached its end, so an exception on the way leaves
    // the database cache unused.
    databaseCacheUsable_ = false;
    if (database_)
        prepareDatabaseCache();
    GoToCurrentLocation();
    // Set last, so a setup that throws does not count as done.
    prepared_ = true;
}

// The map works in a transaction of its own, which becomes the database's default one meanwhile
// (the statement routines run in it); the database gets its own back when the map lets it go.
void TkvMapCore::prepareDatabaseCache()
{
    // The statement routines below are not passed a database, so they are pointed at this one
    // first.
    IBFuncDatabase = database_;
    if (transaction_)
        transaction_->EndTransaction(TTransactionAction::TARollback);
    else
        transaction_ = std::make_unique<TIBTransaction>();
    transaction_->SetDefaultDatabase(database_);
    // On a repeated setup the map's transaction may already be the default; saving it here would
    // overwrite the pointer to the database's own one.
    if (database_->DefaultTransaction() != transaction_.get()) {
        databaseDefaultTransaction_ = database_->DefaultTransaction();
        database_->SetDefaultTransaction(transaction_.get());
    }
    transaction_->StartTransaction();

    QString tableCount;
    IBGetSQL(QStringLiteral("Select Count(*) from RDB$RELATIONS where RDB$RELATION_NAME='TILES'"),
             tableCount);
    if (tableCount == QLatin1String("0")) {
        IBExecSQL(QStringLiteral("CREATE TABLE TILES(TYP INTEGER NOT NULL, ZOOM INTEGER NOT NULL,"
                                 "X INTEGER NOT NULL,Y INTEGER NOT NULL,"
                                 "IMG BLOB SUB_TYPE 0 SEGMENT SIZE 80,UPD DATE)"));
        // The key allows one row per tile, which the read and the write below rely on.
        IBExecSQL(QStringLiteral("ALTER TABLE TILES ADD CONSTRAINT PK_TILES PRIMARY KEY (TYP, ZOOM, X, Y)"));
    }
    tileData_->SetTablename(QStringLiteral("TILES"));
    tileData_->SetDatabase(database_);
    tileData_->SetTransaction(transaction_.get());
    databaseCacheUsable_ = true;
}

// Does nothing unless the map's transaction is still the database's default, so a default set by
// someone else in the meantime is left alone. It needs database_ and transaction_ still in place,
// so callers run it before they change or release either.
void TkvMapCore::giveBackDefaultTransaction()
{
    if (!database_ || !transaction_ || database_->DefaultTransaction() != transaction_.get())
        return;
    // The saved transaction may have been destroyed since. Its pointer is only compared with those
    // the database still lists, never followed, and without a match the default becomes null.
    TIBTransaction* previous = nullptr;
    for (int i = 0; i < database_->TransactionCount(); ++i)
        if (database_->Transactions(i) == databaseDefaultTransaction_)
            previous = databaseDefaultTransaction_;
    database_->SetDefaultTransaction(previous);
    databaseDefaultTransaction_ = nullptr;
}

// ---- reading ----

bool TkvMapCore::ReadTileCache(TMapProvider provider, int zoom, int x, int y, TTileImage& tile)
{
    if (CachePlace == cpFilePath)
        return readFolderCache(zoom, x, y, tile);
    return databaseCacheUsable_ && readDatabaseCache(provider, zoom, x, y, tile);
}

// The folder cache keeps no provider: tiles of all providers share the files.
bool TkvMapCore::readFolderCache(int zoom, int x, int y, TTileImage& tile) const
{
    // CachePath creates a missing folder, so even a read can make it. Without the check for an
    // empty path the names would be relative to the current folder.
    const QString path = CachePath();
    if (path.trimmed().isEmpty() || !DirectoryExists(TileLevelFolder(path, zoom)) ||
        !DirectoryExists(TileColumnFolder(path, zoom, x)))
        return false;
    bool found = false;
    const TDateTime now = Now();
    // The loop does not stop at the first hit: with several fresh files for one tile the last that
    // decodes wins, PNG before JPEG before bitmap.
    for (const TTileFormat format : {tfBitmap, tfJpeg, tfPng}) {
        const QString fileName = TileFileName(path, zoom, x, y, format);
        const QFileInfo info(fileName);
        if (!info.isFile() || !IsFreshTile(DateTimeFromQt(info.lastModified()), now))
            continue;
        const TTileImage loaded = LoadTileImage(readFile(fileName));
        if (!loaded.IsNull()) {
            tile = loaded;
            found = true;
        }
    }
    return found;
}

// Every return after Open leaves the data set open on purpose. A stale or undecodable row is then
// the current one, and writeDatabaseCache overwrites it; an empty result tells it to insert.
bool TkvMapCore::readDatabaseCache(TMapProvider provider, int zoom, int x, int y, TTileImage& tile)
{
    tileData_->Close();
    // Rows the host committed since the last read become visible in a new transaction.
    if (source_->CacheFilledOutside() && transaction_->InTransaction()) {
        transaction_->Commit();
        transaction_->StartTransaction();
    }
    tileData_->CloseAndClearSql();
    tileData_->SelectSQL().SetText(
        QStringLiteral("Select * from TILES where TYP=:TYP and Zoom=:ZOOM and X=:X and Y=:Y"));
    // The OLD_ parameters carry the key as it was read, so the update hits the row the data set
    // stands on.
    tileData_->ModifySQL().SetText(
        QStringLiteral("update TILES set IMG=:IMG, UPD=:UPD where  TYP=:OLD_TYP and ZOOM=:OLD_ZOOM "
                       "and X=:OLD_X and Y=:OLD_Y"));
    tileData_->AutoGen = true;
    TParams& params = tileData_->Params();
    params.ParamByName(QStringLiteral("TYP")).SetAsInteger(provider);
    params.ParamByName(QStringLiteral("ZOOM")).SetAsInteger(zoom);
    params.ParamByName(QStringLiteral("X")).SetAsInteger(x);
    params.ParamByName(QStringLiteral("Y")).SetAsInteger(y);
    tileData_->Open();
    if (tileData_->IsEmpty())
        return false;
    const TField* updated = tileData_->FieldByName(QStringLiteral("UPD"));
    // A row without a date counts as stale, so its tile is fetched again.
    if (updated->IsNull() || !IsFreshTile(updated->AsDateTime(), Now()))
        return false;
    TBlobStream stream(tileData_->FieldByName(QStringLiteral("IMG")), bmRead);
    const TTileImage loaded = LoadTileImage(stream.readAll());
    if (loaded.IsNull())
        return false;
    tile = loaded;
    return true;
}

// ---- writing ----

void TkvMapCore::WriteTileCache(TMapProvider provider, int zoom, int x, int y, TTileFormat format,
                                const QByteArray& data)
{
    // For tfNone the database row gets today's date but no bytes. A later read rejects the empty
    // image, so the tile still counts as missing.
    if (CachePlace == cpFilePath)
        writeFolderCache(zoom, x, y, format, data);
    else if (databaseCacheUsable_)
        writeDatabaseCache(provider, zoom, x, y, format == tfNone ? QByteArray() : data);
}

void TkvMapCore::writeFolderCache(int zoom, int x, int y, TTileFormat format, const QByteArray& data)
{
    const QString path = CachePath();
    if (path.isEmpty() || format == tfNone)
        return;
    // mkdir makes one level at a time, so the level folder comes before the column folder. Its
    // result is ignored because it is also false for an existing folder; a real failure shows when
    // the file is opened.
    QDir().mkdir(TileLevelFolder(path, zoom));
    QDir().mkdir(TileColumnFolder(path, zoom, x));
    const QString fileName = TileFileName(path, zoom, x, y, format);
    QFile file(fileName);
    // A short write counts as a failure just like a file that cannot be opened.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(data) != data.size())
        throw Exception(QStringLiteral("Не удается записать файл %1").arg(fileName));
}

// The data set stands on the tile's row, or on none, as the read before the download left it.
void TkvMapCore::writeDatabaseCache(TMapProvider provider, int zoom, int x, int y, const QByteArray& data)
{
    // Provider, level, column and row are used only for a new row. With a row present the current
    // one is overwritten, whatever tile was asked for, so the last read must have been for this
    // same tile.
    if (tileData_->IsEmpty()) {
        tileData_->Insert();
        tileData_->FieldByName(QStringLiteral("TYP"))->SetAsInteger(provider);
        tileData_->FieldByName(QStringLiteral("ZOOM"))->SetAsInteger(zoom);
        tileData_->FieldByName(QStringLiteral("X"))->SetAsInteger(x);
        tileData_->FieldByName(QStringLiteral("Y"))->SetAsInteger(y);
        // The bare key is posted first, so that new and existing rows then take the date and the
        // bytes through the same Edit.
        tileData_->Post();
    }
    tileData_->Edit();
    tileData_->FieldByName(QStringLiteral("UPD"))->SetAsDateTime(Now());
    {
        TBlobStream stream(tileData_->FieldByName(QStringLiteral("IMG")), bmWrite);
        stream.write(data);
        // The stream must be finished before Post, so that the bytes are in the field when the row
        // is stored.
        stream.close();
    }
    tileData_->Post();
    // Makes the tile permanent while the transaction stays active, so the next read can go on in
    // it.
    tileData_->Transaction()->CommitRetaining();
}

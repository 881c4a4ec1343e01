#include "platform/zip/ZLBNames.h"
#include "platform/zip/ZLBStreams.h"
#include "platform/zip/ZLBWriteBehind.h"
#include "platform/zip/ZLIBArchive.h"

#include "platform/files/FileNames.h"
#include "platform/files/Folders.h"
#include "platform/files/ReplacingFile.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <zlib.h>

#include <cmath>
#include <filesystem>
#include <limits>
#include <optional>

namespace {

// No deflate stream inflates to more than about 1032 times its length; a registry claiming more
// entries than its bytes can hold is damaged, and is refused before memory is spent on it.
constexpr qint64 ZLBMaxInflateRatio = 1032;

[[noreturn]] void raiseArchiveError(const QString& message)
{
    throw EZLBArchiveError(message);
}

[[noreturn]] void raiseCorruptFile(int index)
{
    raiseArchiveError(QStringLiteral("File (%1) is corrupt").arg(index));
}

void writeAllBytes(QIODevice& device, const char* data, qint64 length)
{
    if (device.write(data, length) != length)
        raiseArchiveError(device.errorString());
}

QString exceptionText(const std::exception& error)
{
    if (const auto* own = dynamic_cast<const Exception*>(&error))
        return own->Message;
    return QString::fromLocal8Bit(error.what());
}

// Puts the rewritten archive in the old one's place in one step, so that a failure keeps the old one.
void replaceArchiveFile(const QString& tempName, const QString& archiveName)
{
    std::error_code error;
    std::filesystem::rename(QFile(tempName).filesystemFileName(), QFile(archiveName).filesystemFileName(), error);
    if (!error)
        return;
    // The temporary folder lies on another volume: copy beside the archive, then swap.
    QFile source(tempName);
    QSaveFile target(archiveName);
    if (!source.open(QIODevice::ReadOnly) || !target.open(QIODevice::WriteOnly))
        raiseArchiveError(QStringLiteral("Unable to open file (%1)").arg(archiveName));
    const qint64 length = source.size();
    if (!ZLBReadBlock(source, length, true, length,
                      [&](const char* data, qint64 size) { writeAllBytes(target, data, size); })
        || !target.commit())
        raiseArchiveError(target.errorString());
    source.remove();
}

}  // namespace

TZLBArchive::TZLBArchive(QObject* Owner) : QObject(Owner) {}

TZLBArchive::~TZLBArchive()
{
    destroying_ = true;
    CloseArchive();
}

bool TZLBArchive::OpenArchive(const QString& FileName)
{
    CloseArchive();
    if (FileName.isEmpty())
        return false;
    archiveName_ = FileName;
    try {
        if (!FileExists(FileName))
            raiseArchiveError(QStringLiteral("Archive file not found"));
        QFile file(FileName);
        openArchiveFile(file);
        loadRegistry(file);
    } catch (...) {
        CloseArchive();
        throw;
    }
    return true;
}

bool TZLBArchive::OpenArchiveFromStream(QIODevice& Stream, const QString& Name)
{
    CloseArchive();
    if (Name.isEmpty())
        return false;
    archiveName_ = Name;
    try {
        loadRegistry(Stream);
    } catch (...) {
        CloseArchive();
        throw;
    }
    return true;
}

void TZLBArchive::loadRegistry(QIODevice& archive)
{
    const qint64 dataLength = archive.size() - ZLBTrailerSize;
    const QString corrupted = QStringLiteral("The archive file appears to be corrupted");
    if (dataLength < 0)
        raiseArchiveError(corrupted);
    quint32 crc = 0;
    if (VerifyArchiveCRC && !ZLBDeviceCrc32(archive, 0, dataLength, crc))
        raiseArchiveError(corrupted);
    char record[ZLBTrailerSize];
    if (!archive.seek(dataLength) || archive.read(record, ZLBTrailerSize) != ZLBTrailerSize)
        raiseArchiveError(corrupted);
    trailer_ = ZLBReadTrailerRecord(record);
    if (VerifyArchiveCRC && crc != trailer_.CRC) {
        trailer_ = {};
        raiseArchiveError(corrupted);
    }
    bool listed = false;
    try {
        listed = readRegistryEntries(archive);
        if (listed && OnArchiveOpened)
            OnArchiveOpened(this);
    } catch (...) {
        listed = false;
    }
    if (!listed) {
        CloseArchive();
        raiseArchiveError(QStringLiteral("Unable to read archive file list"));
    }
    idleProgress();
}

// False when the trailer's registry does not fit the archive or cannot be read.
bool TZLBArchive::readRegistryEntries(QIODevice& archive)
{
    const qint64 dataLength = archive.size() - ZLBTrailerSize;
    const qint64 offset = trailer_.RegistryOffset;
    const qint64 length = qint64(trailer_.FileCount) * ZLBEntrySize;
    if (trailer_.FileCount < 0 || offset < 0 || offset > dataLength)
        return false;
    const qint64 available = dataLength - offset;
    if (length > (trailer_.RegistryCompressed ? (available + 1) * ZLBMaxInflateRatio : available))
        return false;
    if (!archive.seek(offset))
        return false;
    startProgress(TProgressOperation::ReadingRegistry, QStringLiteral("Extracting archive registry"), length);
    QByteArray registry;
    if (!ZLBReadBlock(
            archive, available, !trailer_.RegistryCompressed, length,
            [&](const char* data, qint64 size) { registry.append(data, qsizetype(size)); },
            [&](qint64 done) { advanceProgress(done); }))
        return false;
    for (qint64 at = 0; at < length; at += ZLBEntrySize)
        entries_.push_back(ZLBReadEntryRecord(registry.constData() + at));
    return true;
}

void TZLBArchive::CreateArchive(const QString& FileName)
{
    CloseArchive();
    if (FileName.isEmpty())
        return;
    if (QFileInfo::exists(FileName))
        raiseArchiveError(QStringLiteral("File already exists"));
    archiveName_ = FileName;
    newArchive_ = true;
    if (OnArchiveOpened)
        OnArchiveOpened(this);
}

void TZLBArchive::CloseArchive()
{
    entries_.clear();
    newArchive_ = false;
    trailer_ = {};
    archiveName_.clear();
    idleProgress();
}

void TZLBArchive::requireOpen() const
{
    if (archiveName_.isEmpty())
        raiseArchiveError(QStringLiteral("No archive is currently open"));
}

const TZLBArchiveEntry& TZLBArchive::entryAt(int index) const
{
    if (index < 0 || index >= int(entries_.size()))
        raiseArchiveError(QStringLiteral("Index out of bounds"));
    return entries_[size_t(index)];
}

void TZLBArchive::openArchiveFile(QFile& file) const
{
    if (!file.open(QIODevice::ReadOnly))
        raiseArchiveError(QStringLiteral("Unable to open file (%1)").arg(archiveName_));
}

int TZLBArchive::FileCount() const
{
    requireOpen();
    return int(entries_.size());
}

void TZLBArchive::GetEntry(int Index, TZLBArchiveEntry& Entry) const
{
    Entry = entryAt(Index);
}

int TZLBArchive::IndexOf(const QString& Name) const
{
    requireOpen();
    return findStoredName(ZLBStoredName(Name, SavePaths));
}

int TZLBArchive::findStoredName(const QString& name) const
{
    for (size_t i = 0; i < entries_.size(); ++i)
        if (ZLBSameName(entries_[i].StoredName(), name))
            return int(i);
    return -1;
}

// --- Extraction ---

// Passes the content of the entry to the sink, reporting progress.
void TZLBArchive::readEntry(int index, QIODevice& archive, const ZLBSink& sink, const ZLBRoom& room)
{
    const TZLBArchiveEntry& entry = entryAt(index);
    const qint64 dataLength = archive.size() - ZLBTrailerSize;
    if (entry.Offset < 0 || entry.CompressedSize < 0 || qint64(entry.Offset) + entry.CompressedSize > dataLength
        || !archive.seek(entry.Offset))
        raiseCorruptFile(index);
    startProgress(TProgressOperation::Extracting, QStringLiteral("Extracting %1").arg(entry.Name()),
                  entry.UncompressedSize);
    if (!ZLBReadBlock(archive, entry.CompressedSize, entry.Stored, entry.UncompressedSize, sink,
                      [&](qint64 done) { advanceProgress(done); }, room))
        raiseCorruptFile(index);
}

void TZLBArchive::extractToFile(int index, const QString& destFolder, bool withPath, bool createFolder,
                                const std::function<bool(int, QIODevice&)>& write)
{
    const TZLBArchiveEntry& entry = entryAt(index);
    const QString name = entry.Name();
    QString folder;
    if (!ZLBIsPlainFileName(name) || !ZLBLocalFolder(destFolder, entry.Folder(), withPath, folder))
        raiseCorruptFile(index);
    if (createFolder && !ForceDirectories(folder))
        raiseArchiveError(QStringLiteral("Unable to create destination path"));
    const QString target = IncludeTrailingPathDelimiter(folder) + name;
    const QFileInfo existing(target);
    if ((existing.exists() || existing.isSymLink()) && OnReplaceFile) {
        bool replace = false;
        OnReplaceFile(target, replace);
        if (!replace)
            return;
    }
    // A link in the target's place is replaced, never written through.
    if (existing.isSymLink() && !QFile::remove(target))
        raiseArchiveError(QStringLiteral("Unable to open file (%1)").arg(target));
    TReplacingFile file(target);
    if (!file.Open())
        raiseArchiveError(file.errorString());
    if (!write(index, file))
        return;
    if (!file.Commit())
        raiseArchiveError(file.errorString());
    if (OnFileExtracted)
        OnFileExtracted(destFolder + name);
}

void TZLBArchive::ExtractAll(const QString& DestFolder)
{
    requireOpen();
    QFile archive(archiveName_);
    openArchiveFile(archive);
    for (int i = 0; i < int(entries_.size()); ++i)
        extractToFile(i, DestFolder, ExtractWithPath, true, [&](int index, QIODevice& target) {
            // The file is written and summed while the next chunk inflates, each chunk inflating
            // straight into the writer's room.
            TZLBWriteBehind writer(target, CheckCRC);
            readEntry(
                index, archive,
                [&](const char* data, qint64 length) {
                    if (!writer.Write(data, length))
                        raiseArchiveError(writer.ErrorString());
                },
                [&](qint64 size) { return writer.Room(size); });
            if (!writer.Finish())
                raiseArchiveError(writer.ErrorString());
            if (CheckCRC && writer.Crc() != entries_[size_t(index)].CRC)
                raiseCorruptFile(index);
            return true;
        });
    idleProgress();
}

void TZLBArchive::ExtractFile(const QString& DestFolder, const QString& ArchivedName)
{
    requireOpen();
    const int index = findStoredName(ZLBStoredName(ArchivedName, false));
    if (index < 0)
        raiseArchiveError(QStringLiteral("File not found in archive"));
    extractToFile(index, DestFolder, ExtractWithPath, true,
                  [this](int i, QIODevice& target) { return ExtractToStream(i, target); });
    idleProgress();
}

void TZLBArchive::ExtractByIndex(const QString& DestFolder, int Index)
{
    requireOpen();
    entryAt(Index);
    extractToFile(Index, DestFolder, ExtractWithPath, ExtractWithPath,
                  [this](int i, QIODevice& target) { return ExtractToStream(i, target); });
    idleProgress();
}

bool TZLBArchive::ExtractToStream(int Index, QIODevice& Stream)
{
    entryAt(Index);
    QFile archive(archiveName_);
    openArchiveFile(archive);
    return ExtractStreamEntry(Index, archive, Stream);
}

bool TZLBArchive::ExtractStreamEntry(int Index, QIODevice& Source, QIODevice& Dest)
{
    quint32 crc = 0;
    readEntry(Index, Source, [&](const char* data, qint64 length) {
        writeAllBytes(Dest, data, length);
        if (CheckCRC)
            crc = ZLBCrc32(crc, data, length);
    });
    if (CheckCRC && crc != entryAt(Index).CRC)
        raiseArchiveError(QStringLiteral("File (%1) failed CRC check").arg(Index));
    return true;
}

void TZLBArchive::ExtractStream(QIODevice& Source, QIODevice& Dest, int Index)
{
    const QString storedName = entryAt(Index).StoredName();
    if (ExtractStreamEntry(Index, Source, Dest) && OnStreamExtracted)
        OnStreamExtracted(storedName);
    idleProgress();
}

// --- Adding ---

bool TZLBArchive::AddFiles(QStringList& List)
{
    requireOpen();
    expandFolders(List);
    QStringList items;
    items.swap(List);
    try {
        rewriteArchive([&](QFile& temp) {
            for (const QString& item : items) {
                if (findStoredName(storedNameOf(item)) >= 0 && OnErrorLogged)
                    OnErrorLogged(QStringLiteral("%1 already exists in the archive").arg(item));
                if (!appendFile(temp, item) && OnErrorLogged)
                    OnErrorLogged(QStringLiteral("Unable to open file (%1)").arg(item));
            }
        });
    } catch (const std::exception& error) {
        if (OnErrorLogged)
            OnErrorLogged(exceptionText(error));
        return false;
    }
    return true;
}

void TZLBArchive::AddSingleFile(const QString& FileName)
{
    requireOpen();
    if (findStoredName(storedNameOf(FileName)) >= 0)
        raiseArchiveError(QStringLiteral("File already exists"));
    rewriteArchive([&](QFile& temp) {
        if (!appendFile(temp, FileName))
            raiseArchiveError(QStringLiteral("Unable to open file (%1)").arg(FileName));
    });
}

void TZLBArchive::AddStream(const QString& Name, QIODevice& Source, QIODevice& Dest)
{
    std::optional<TZLBArchiveEntry> entry = appendBlock(Source, Name, Dest);
    if (!entry)
        raiseArchiveError(QStringLiteral("Unable to open file (%1)").arg(Name));
    entry->FileName = ZLBNameField(Name);
    entries_.push_back(*entry);
    WriteRegistry(Dest);
}

void TZLBArchive::expandFolders(QStringList& list)
{
    for (qsizetype i = 0; i < list.size();) {
        if (!DirectoryExists(list[i])) {
            ++i;
            continue;
        }
        const QString folder = list.takeAt(i);
        if (RecursePaths)
            AddDirectory(folder, list);
    }
}

// Sub-folders are expanded in place and never listed themselves, so no file is listed twice.
// Linked folders are not entered, which keeps a link loop from running forever.
void TZLBArchive::AddDirectory(const QString& Folder, QStringList& List)
{
    QString folder = Folder;
    if (!folder.isEmpty() && IsPathDelimiter(folder.back()))
        folder.chop(1);
    const QString prefix = folder + PathDelimiter;
    QStringList files;
    const QFileInfoList found = QDir(prefix).entryInfoList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo& info : found) {
        if (!info.isDir())
            files << prefix + info.fileName();
        else if (RecursePaths && !info.isSymLink())
            AddDirectory(prefix + info.fileName(), List);
    }
    List << files;
}

void TZLBArchive::GetTempArchiveName(QString& FileName)
{
    FileName = NewTempFileName(QStringLiteral("ZLB"));
    if (FileName.isEmpty())
        raiseArchiveError(QStringLiteral("Unable to open file (%1)").arg(TempFolder()));
}

void TZLBArchive::rewriteArchive(const std::function<void(QFile& temp)>& appendEntries)
{
    QString tempName;
    GetTempArchiveName(tempName);
    QFile temp(tempName);
    const std::vector<TZLBArchiveEntry> previous = entries_;
    try {
        if (!temp.open(QIODevice::ReadWrite | QIODevice::Truncate))
            raiseArchiveError(QStringLiteral("Unable to open file (%1)").arg(tempName));
        if (!newArchive_) {
            QFile archive(archiveName_);
            openArchiveFile(archive);
            const qint64 dataLength = trailer_.RegistryOffset;
            if (!ZLBReadBlock(archive, dataLength, true, dataLength,
                              [&](const char* data, qint64 length) { writeAllBytes(temp, data, length); }))
                raiseArchiveError(QStringLiteral("The archive file appears to be corrupted"));
        }
        appendEntries(temp);
        WriteRegistry(temp);
        temp.close();
        if (temp.error() != QFileDevice::NoError)
            raiseArchiveError(temp.errorString());
        replaceArchiveFile(tempName, archiveName_);
    } catch (...) {
        temp.close();
        QFile::remove(tempName);
        entries_ = previous;
        idleProgress();
        throw;
    }
    const QString name = archiveName_;
    CloseArchive();
    OpenArchive(name);
}

// The name a file is stored under: its folder without the drive when SavePaths, then its file name.
QString TZLBArchive::storedNameOf(const QString& item) const
{
    QString folder;
    QString fileName;
    ZLBSplitName(item, true, folder, fileName);
    return SavePaths ? folder + fileName : fileName;
}

// Appends one file to the archive being built; false, with nothing appended, when it cannot be read.
bool TZLBArchive::appendFile(QFile& temp, const QString& item)
{
    QFile file(item);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const qint64 offset = temp.pos();
    std::optional<TZLBArchiveEntry> entry = appendBlock(file, item, temp);
    if (!entry) {
        if (!temp.resize(offset) || !temp.seek(offset))
            raiseArchiveError(temp.errorString());
        return false;
    }
    QString folder;
    QString fileName;
    ZLBSplitName(item, true, folder, fileName);
    entry->FileName = ZLBNameField(fileName);
    if (SavePaths)
        entry->FilePath = ZLBNameField(folder);
    entries_.push_back(*entry);
    return true;
}

// Appends the content of source, from its start, at dest's position: deflated when that is shorter,
// else as it is. Gives the entry without its names, or nothing when source cannot be read.
std::optional<TZLBArchiveEntry> TZLBArchive::appendBlock(QIODevice& source, const QString& label, QIODevice& dest)
{
    startProgress(TProgressOperation::Compressing, QStringLiteral("Updating %1").arg(label), source.size());
    QByteArray compressed;
    TZLBArchiveEntry entry;
    qint64 length = 0;
    if (!source.seek(0)
        || !ZLBDeflate(source, zlibLevel(), compressed, entry.CRC, length,
                       [&](qint64 done) { advanceProgress(done); }))
        return std::nullopt;
    const bool deflated = compressed.size() < length;
    const qint64 stored = deflated ? compressed.size() : length;
    if (dest.pos() + stored > std::numeric_limits<qint32>::max())
        raiseArchiveError(QStringLiteral("The archive would exceed 2 GB"));
    entry.UncompressedSize = qint32(length);
    entry.CompressedSize = qint32(stored);
    entry.Offset = qint32(dest.pos());
    entry.Stored = !deflated;
    entry.Level = deflated ? quint8(CompressionLevel) : 0;
    if (deflated) {
        writeAllBytes(dest, compressed.constData(), compressed.size());
        return entry;
    }
    // Stored as it is: copy the bytes again, and refuse them if they changed since they were deflated.
    quint32 crc = 0;
    if (!source.seek(0)
        || !ZLBReadBlock(source, length, true, length, [&](const char* data, qint64 size) {
               writeAllBytes(dest, data, size);
               crc = ZLBCrc32(crc, data, size);
           })
        || crc != entry.CRC)
        return std::nullopt;
    return entry;
}

void TZLBArchive::WriteRegistry(QIODevice& Stream)
{
    TZLBTrailer trailer;
    const qint64 registryOffset = Stream.size();
    QByteArray registry;
    for (const TZLBArchiveEntry& entry : entries_)
        registry += ZLBEntryRecord(entry);
    if (registryOffset + registry.size() + ZLBTrailerSize > std::numeric_limits<qint32>::max())
        raiseArchiveError(QStringLiteral("The archive would exceed 2 GB"));
    if (!Stream.seek(registryOffset))
        raiseArchiveError(Stream.errorString());
    trailer.RegistryOffset = qint32(registryOffset);
    startProgress(TProgressOperation::WritingRegistry, QStringLiteral("Writing archive registry"), registry.size());
    QBuffer plain(&registry);
    plain.open(QIODevice::ReadOnly);
    QByteArray compressed;
    quint32 registryCrc = 0;
    qint64 registryLength = 0;
    if (ZLBDeflate(plain, zlibLevel(), compressed, registryCrc, registryLength,
                   [&](qint64 done) { advanceProgress(done); })) {
        writeAllBytes(Stream, compressed.constData(), compressed.size());
        trailer.RegistrySize = qint32(compressed.size());
        trailer.RegistryCompressed = true;
    } else {
        writeAllBytes(Stream, registry.constData(), registry.size());
    }
    trailer.FileCount = int(entries_.size());
    trailer.Version = ZLBFormatVersion;
    const qint64 dataLength = Stream.size();
    if (!ZLBDeviceCrc32(Stream, 0, dataLength, trailer.CRC) || !Stream.seek(dataLength))
        raiseArchiveError(Stream.errorString());
    const QByteArray record = ZLBTrailerRecord(trailer);
    writeAllBytes(Stream, record.constData(), record.size());
}

int TZLBArchive::zlibLevel() const
{
    switch (CompressionLevel) {
    case TFileCompressionLevel::fcNone: return Z_NO_COMPRESSION;
    case TFileCompressionLevel::fcFastest: return Z_BEST_SPEED;
    case TFileCompressionLevel::fcMaximum: return Z_BEST_COMPRESSION;
    case TFileCompressionLevel::fcDefault: break;
    }
    return Z_DEFAULT_COMPRESSION;
}

// --- Progress ---

void TZLBArchive::startProgress(TProgressOperation operation, const QString& message, qint64 total)
{
    operation_ = operation;
    progressMessage_ = message;
    progressTotal_ = total;
    progressDone_ = 0;
    DoProgress();
}

void TZLBArchive::advanceProgress(qint64 done)
{
    const bool changed = percentDone(done) != percentDone(progressDone_);
    progressDone_ = done;
    if (changed)
        DoProgress();
}

void TZLBArchive::idleProgress()
{
    operation_ = TProgressOperation::Idle;
    progressMessage_.clear();
    progressTotal_ = 0;
    progressDone_ = 0;
    DoProgress();
}

void TZLBArchive::DoProgress()
{
    if (destroying_ || !OnProgress)
        return;
    if (operation_ == TProgressOperation::Idle) {
        OnProgress(archiveName_, 0);
        return;
    }
    OnProgress(progressMessage_, percentDone(progressDone_));
}

int TZLBArchive::percentDone(qint64 done) const
{
    return progressTotal_ > 0 ? int(std::lround(100.0 * double(done) / double(progressTotal_))) : 0;
}

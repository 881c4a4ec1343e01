/*
 * Lists, reads and writes zip files through libzip, holding one open library handle between Open
 * and Close. Lookups and listings pass raw entry names through the same decoder, so a name that
 * was listed can be found again. Writing an entry only registers a source of bytes with the
 * library, which pulls from it during Close, so every source must own its data until then. Large
 * entries arrive already deflated through a callback source, and smaller ones as plain buffers
 * that the library compresses. Failures raise EZipError with the library's own reason.
 */
#include "platform/zip/ZipArchive.h"

#include "platform/text/Encoding.h"
#include "platform/zip/Zlib.h"

#include <QFile>
#include <QStringDecoder>

#include <zip.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

// The text is copied into a QString before zip_error_fini, which may free the string the library
// returned.
QString ZipErrorText(int code)
{
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    const QString text = QString::fromLocal8Bit(zip_error_strerror(&error));
    zip_error_fini(&error);
    return text;
}

QString ZipEntryName(const char* raw)
{
    const QByteArrayView bytes(raw);
    // Stateless makes a sequence cut off at the end of the name count as an error too. One bad
    // sequence sends the whole name to CP866: a name starting with byte 0x8F, for instance, cannot
    // be UTF-8.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString name = utf8.decode(bytes);
    return utf8.hasError() ? FromCp866(bytes) : name;
}

// Entries from this size on are deflated in parts side by side (PartedRawDeflate) and handed to the
// library already compressed; smaller ones are left to the library.
constexpr qsizetype PartedDeflateSize = 4 << 20;

// A library source of bytes already deflated, with what the library must know of the original.
struct TDeflatedSource
{
    QByteArray Deflated;
    zip_uint64_t Size = 0;
    zip_uint32_t Crc = 0;
    // Position of the next read in Deflated; it never passes the end, so the subtraction in the
    // read command cannot wrap.
    zip_uint64_t Offset = 0;
    zip_error_t Error{};
};

// Answers the library's commands for a TDeflatedSource, which state points to. The library may
// open and read the source again, so opening rewinds it.
zip_int64_t ReadDeflatedSource(void* state, void* data, zip_uint64_t length, zip_source_cmd_t command)
{
    auto* source = static_cast<TDeflatedSource*>(state);
    switch (command) {
    case ZIP_SOURCE_OPEN:
        source->Offset = 0;
        return 0;
    case ZIP_SOURCE_READ: {
        // At the end of the data count becomes 0, which tells the library that the source is
        // exhausted.
        const zip_uint64_t count = std::min<zip_uint64_t>(length, zip_uint64_t(source->Deflated.size()) - source->Offset);
        std::memcpy(data, source->Deflated.constData() + source->Offset, size_t(count));
        source->Offset += count;
        return zip_int64_t(count);
    }
    case ZIP_SOURCE_CLOSE:
        return 0;
    case ZIP_SOURCE_STAT: {
        // The macro checks that the library's buffer can hold the structure; if not, it records
        // the error and gives null.
        auto* stat = ZIP_SOURCE_GET_ARGS(zip_stat_t, data, length, &source->Error);
        if (!stat)
            return -1;
        zip_stat_init(stat);
        // Declaring the deflate method and both sizes tells the library that these bytes are
        // already compressed. WriteEntry sets the same method on the entry, so they are copied as
        // they are and not deflated a second time.
        stat->valid |= ZIP_STAT_SIZE | ZIP_STAT_COMP_SIZE | ZIP_STAT_COMP_METHOD | ZIP_STAT_CRC;
        stat->size = source->Size;
        stat->comp_size = zip_uint64_t(source->Deflated.size());
        stat->comp_method = ZIP_CM_DEFLATE;
        stat->crc = source->Crc;
        return sizeof(zip_stat_t);
    }
    case ZIP_SOURCE_ERROR:
        return zip_error_to_data(&source->Error, data, length);
    // Once the source exists, this command is what releases the state; nothing may touch it
    // afterwards.
    case ZIP_SOURCE_FREE:
        zip_error_fini(&source->Error);
        delete source;
        return 0;
    case ZIP_SOURCE_SUPPORTS:
        // The library asks which commands it may send; -1 ends the list.
        return zip_source_make_command_bitmap(ZIP_SOURCE_OPEN, ZIP_SOURCE_READ, ZIP_SOURCE_CLOSE, ZIP_SOURCE_STAT,
                                              ZIP_SOURCE_ERROR, ZIP_SOURCE_FREE, -1);
    default:
        zip_error_set(&source->Error, ZIP_ER_OPNOTSUPP, 0);
        return -1;
    }
}

} // namespace

TZipArchive::~TZipArchive()
{
    if (archive_)
        zip_discard(archive_);
}

void TZipArchive::Open(const QString& fileName, OpenMode mode)
{
    if (archive_)
        throw EZipError(QStringLiteral("Zip: %1 is already open").arg(fileName_));
    const int flags = mode == OpenMode::Read     ? ZIP_RDONLY
                      : mode == OpenMode::Create ? ZIP_CREATE | ZIP_TRUNCATE
                                                 : ZIP_CREATE;
    int code = 0;
    archive_ = zip_open(QFile::encodeName(fileName).constData(), flags, &code);
    if (!archive_)
        throw EZipError(QStringLiteral("Zip: cannot open %1: %2").arg(fileName, ZipErrorText(code)));
    // Set only after a successful open. A failed one leaves archive_ null, so Open can be called
    // again on the same object.
    fileName_ = fileName;
}

void TZipArchive::Close()
{
    if (!archive_)
        return;
    // When zip_close fails the handle still belongs to the caller. The reason is copied out first,
    // then the handle is discarded, so the object is closed even though Close throws.
    if (zip_close(archive_) != 0) {
        const QString reason = QString::fromLocal8Bit(zip_strerror(archive_));
        zip_discard(archive_);
        archive_ = nullptr;
        throw EZipError(QStringLiteral("Zip: cannot write %1: %2").arg(fileName_, reason));
    }
    archive_ = nullptr;
}

QStringList TZipArchive::EntryNames() const
{
    QStringList names;
    if (!archive_)
        return names;
    const zip_int64_t count = zip_get_num_entries(archive_, 0);
    for (zip_int64_t i = 0; i < count; ++i)
        if (const char* raw = zip_get_name(archive_, zip_uint64_t(i), ZIP_FL_ENC_RAW))
            names << ZipEntryName(raw);
    return names;
}

// Scans the entries in order and gives the first match, or -1 when there is none or no archive is
// open. Entries added since opening are found as well.
qint64 TZipArchive::indexOf(const QString& name) const
{
    if (!archive_)
        return -1;
    const zip_int64_t count = zip_get_num_entries(archive_, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        const char* raw = zip_get_name(archive_, zip_uint64_t(i), ZIP_FL_ENC_RAW);
        if (raw && ZipEntryName(raw).compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

bool TZipArchive::HasEntry(const QString& name) const
{
    return indexOf(name) >= 0;
}

std::optional<QByteArray> TZipArchive::ReadEntry(const QString& name, qint64 maxSize) const
{
    // A closed archive also ends here with no value, because indexOf gives -1 for it.
    const qint64 index = indexOf(name);
    if (index < 0)
        return std::nullopt;
    zip_stat_t stat;
    zip_file_t* file = nullptr;
    if (zip_stat_index(archive_, zip_uint64_t(index), 0, &stat) != 0
        || !(file = zip_fopen_index(archive_, zip_uint64_t(index), 0)))
        throw EZipError(QStringLiteral("Zip: cannot read %1 in %2: %3")
                            .arg(name, fileName_, QString::fromLocal8Bit(zip_strerror(archive_))));
    // The size is checked before the buffer is allocated. A caller can lower the limit but not
    // raise it above MaxEntrySize.
    if (stat.size > zip_uint64_t(std::min(maxSize, MaxEntrySize))) {
        zip_fclose(file);
        throw EZipError(QStringLiteral("Zip: entry %1 in %2 is too large (%3 bytes)").arg(name, fileName_).arg(stat.size));
    }
    QByteArray data(qsizetype(stat.size), Qt::Uninitialized);
    qsizetype done = 0;
    zip_int64_t got = 0;
    // Reading on to the end lets the library check the entry's CRC.
    char tail;
    while (done < data.size() && (got = zip_fread(file, data.data() + done, zip_uint64_t(data.size() - done))) > 0)
        done += got;
    // At the true end this extra read gives 0. A positive result means more data than the entry
    // declared, a negative one a read or CRC error. An empty entry skips the loop, so this is its
    // only read.
    if (got >= 0)
        got = zip_fread(file, &tail, 1);
    // Copied before zip_fclose, which frees the file handle that owns the message.
    const QString reason = QString::fromLocal8Bit(zip_file_strerror(file));
    zip_fclose(file);
    if (got != 0 || done != data.size())
        throw EZipError(QStringLiteral("Zip: entry %1 in %2 is damaged: %3").arg(name, fileName_, reason));
    return data;
}

void TZipArchive::WriteEntry(const QString& name, const QByteArray& data, int level)
{
    if (!archive_)
        throw EZipError(QStringLiteral("Zip: no archive is open"));
    zip_source_t* source = nullptr;
    // The default level -1 takes this way too; only level 0 keeps a large entry out of it. The
    // limit is 4,194,304 bytes.
    if (level != 0 && data.size() >= PartedDeflateSize) {
        auto deflated = std::make_unique<TDeflatedSource>();
        deflated->Deflated = PartedRawDeflate(data, level, deflated->Crc);
        deflated->Size = zip_uint64_t(data.size());
        zip_error_init(&deflated->Error);
        // Until the library has accepted the state, the unique_ptr owns it; after release() the
        // free command deletes it.
        source = zip_source_function(archive_, ReadDeflatedSource, deflated.get());
        if (source)
            deflated.release();   // the source frees it
        else
            zip_error_fini(&deflated->Error);
    } else {
        // The library reads the data when the archive is closed and frees this copy then; an empty
        // entry needs no buffer (the library would not free one of no length).
        void* copy = data.isEmpty() ? nullptr : std::malloc(size_t(data.size()));
        if (!data.isEmpty() && !copy)
            throw EZipError(QStringLiteral("Zip: out of memory"));
        if (copy)
            std::memcpy(copy, data.constData(), size_t(data.size()));
        // The last argument 1 hands the copy over to be released with free(), which is why it
        // comes from malloc and not new.
        source = zip_source_buffer(archive_, copy, zip_uint64_t(data.size()), copy ? 1 : 0);
        if (!source)
            std::free(copy);
    }
    if (!source)
        throw EZipError(QStringLiteral("Zip: %1").arg(QString::fromLocal8Bit(zip_strerror(archive_))));
    const qint64 existing = indexOf(name);
    zip_int64_t index = existing;
    if (existing >= 0) {
        // Replacing keeps the entry's place and its stored spelling: writing "A.TXT" over "a.txt"
        // leaves the name "a.txt".
        if (zip_file_replace(archive_, zip_uint64_t(existing), source, 0) != 0)
            index = -1;
    } else {
        index = zip_file_add(archive_, name.toUtf8().constData(), source, ZIP_FL_ENC_UTF_8);
    }
    if (index < 0) {
        // A source that was not accepted still belongs to this method. Freeing it also releases
        // the buffer or the deflated state behind it.
        zip_source_free(source);
        throw EZipError(QStringLiteral("Zip: cannot add %1 to %2: %3")
                            .arg(name, fileName_, QString::fromLocal8Bit(zip_strerror(archive_))));
    }
    const zip_int32_t method = level == 0 ? ZIP_CM_STORE : ZIP_CM_DEFLATE;
    // A level of 0 here means the library's default, so -1 is turned into 0.
    zip_set_file_compression(archive_, zip_uint64_t(index), method, level > 0 ? zip_uint32_t(level) : 0);
}

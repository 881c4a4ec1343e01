/*
 * Builds package archives directly from byte fields and zlib calls, so tests can compare them with
 * what the component writes or feed them to it. The entry makers fill in a description, and Build
 * turns the descriptions into data blocks, registry and trailer in one pass. Overrides in the
 * descriptions replace single values, while checksums are still worked out over the bytes laid
 * out.
 */
#include "ArchiveBytes.h"

#include <zlib.h>

namespace {

// Lowest byte first: 0x01020304 becomes 04 03 02 01.
QByteArray littleEndian32(quint32 value)
{
    QByteArray bytes(4, '\0');
    for (int i = 0; i < 4; ++i)
        bytes[i] = char((value >> (8 * i)) & 0xFF);
    return bytes;
}

// A length byte, the text, then zeros up to 256 bytes: "abc" gives 3, the three letters and 252
// zeros. Text must be at most 255 bytes, or the length would not fit and the field would grow.
QByteArray shortStringField(const QByteArray& text)
{
    QByteArray field(256, '\0');
    if (text.isEmpty())
        return field;
    field[0] = char(text.size());
    field.replace(1, text.size(), text);
    return field;
}

}  // namespace

HandEntry PlainEntry(const QByteArray& name, const QByteArray& content, const QByteArray& folder)
{
    HandEntry entry;
    entry.Name = name;
    entry.Folder = folder;
    entry.Content = content;
    return entry;
}

HandEntry DeflatedEntry(const QByteArray& name, const QByteArray& content, int zlibLevel, quint8 levelByte,
                        const QByteArray& folder)
{
    HandEntry entry = PlainEntry(name, content, folder);
    entry.Stored = false;
    entry.ZlibLevel = zlibLevel;
    // Only recorded in the registry; the compression itself follows ZlibLevel.
    entry.LevelByte = levelByte;
    return entry;
}

QByteArray ZlibStream(const QByteArray& data, int level)
{
    // compressBound gives the largest possible size; compress2 then sets length to the real one,
    // and the buffer is cut to it.
    uLongf length = compressBound(uLong(data.size()));
    QByteArray out(qsizetype(length), '\0');
    compress2(reinterpret_cast<Bytef*>(out.data()), &length, reinterpret_cast<const Bytef*>(data.constData()),
              uLong(data.size()), level);
    out.resize(qsizetype(length));
    return out;
}

quint32 Crc32Of(const QByteArray& data)
{
    return quint32(crc32(0, reinterpret_cast<const Bytef*>(data.constData()), uInt(data.size())));
}

QByteArray HandArchive::Build() const
{
    QByteArray archive;
    QByteArray registry;
    for (const HandEntry& entry : Entries) {
        // A given Block replaces the data only. The content size and CRC written below still come
        // from Content, so the two can be made to disagree.
        const QByteArray block =
            entry.Block.value_or(entry.Stored ? entry.Content : ZlibStream(entry.Content, entry.ZlibLevel));
        registry += shortStringField(entry.Name);
        registry += shortStringField(entry.Folder);
        registry += littleEndian32(quint32(entry.Content.size()));
        registry += littleEndian32(quint32(block.size()));
        // The block starts at the archive's present size, so this must come before the block is
        // appended.
        registry += littleEndian32(quint32(entry.Offset.value_or(qint32(archive.size()))));
        registry += littleEndian32(Crc32Of(entry.Content));
        registry += char(entry.Stored ? 1 : 0);
        registry += char(entry.LevelByte);
        // Two filler bytes bring the entry to 256 + 256 + 16 + 2 + 2 = 532 bytes.
        registry += QByteArray(2, '\0');
        archive += block;
    }
    const qint32 registryOffset = RegistryOffset.value_or(qint32(archive.size()));
    const QByteArray storedRegistry = CompressedRegistry ? ZlibStream(registry, RegistryZlibLevel) : registry;
    archive += storedRegistry;
    QByteArray trailer;
    // Taken while archive holds the blocks and the registry but not yet the trailer.
    trailer += littleEndian32(Crc32Of(archive));
    trailer += littleEndian32(quint32(Count.value_or(qint32(Entries.size()))));
    trailer += littleEndian32(1);
    trailer += littleEndian32(CompressedRegistry ? quint32(storedRegistry.size()) : 0);
    trailer += littleEndian32(quint32(registryOffset));
    trailer += char(CompressedRegistry ? 1 : 0);
    // Five 4-byte numbers, the flag and 15 zeros make 36 bytes.
    trailer += QByteArray(15, '\0');
    return archive + trailer;
}

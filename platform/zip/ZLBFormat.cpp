#include "platform/zip/ZLBFormat.h"

#include "platform/text/Encoding.h"

#include <QtEndian>

#include <cstring>

namespace {

constexpr int ZLBFolderFieldOffset = 256;
constexpr int ZLBSizesOffset = 512;

void putInt32(char* at, quint32 value)
{
    qToLittleEndian(value, at);
}

quint32 getInt32(const char* at)
{
    return qFromLittleEndian<quint32>(at);
}

// A length byte and up to 255 bytes; the rest of the field stays zero.
void putShortString(char* field, const QByteArray& text)
{
    const int length = int(qMin<qsizetype>(text.size(), ZLBMaxNameLength));
    field[0] = char(length);
    std::memcpy(field + 1, text.constData(), size_t(length));
}

QByteArray getShortString(const char* field)
{
    return QByteArray(field + 1, quint8(field[0]));
}

}  // namespace

QString TZLBArchiveEntry::Name() const
{
    return FromWin1251(FileName);
}

QString TZLBArchiveEntry::Folder() const
{
    return FromWin1251(FilePath);
}

QString TZLBArchiveEntry::StoredName() const
{
    return Folder() + Name();
}

QByteArray ZLBEntryRecord(const TZLBArchiveEntry& entry)
{
    QByteArray record(ZLBEntrySize, '\0');
    char* data = record.data();
    putShortString(data, entry.FileName);
    if (!entry.FilePath.isEmpty())
        putShortString(data + ZLBFolderFieldOffset, entry.FilePath);
    putInt32(data + ZLBSizesOffset, quint32(entry.UncompressedSize));
    putInt32(data + ZLBSizesOffset + 4, quint32(entry.CompressedSize));
    putInt32(data + ZLBSizesOffset + 8, quint32(entry.Offset));
    putInt32(data + ZLBSizesOffset + 12, entry.CRC);
    data[ZLBSizesOffset + 16] = entry.Stored ? 1 : 0;
    data[ZLBSizesOffset + 17] = char(entry.Level);
    return record;
}

TZLBArchiveEntry ZLBReadEntryRecord(const char* record)
{
    TZLBArchiveEntry entry;
    entry.FileName = getShortString(record);
    entry.FilePath = getShortString(record + ZLBFolderFieldOffset);
    entry.UncompressedSize = qint32(getInt32(record + ZLBSizesOffset));
    entry.CompressedSize = qint32(getInt32(record + ZLBSizesOffset + 4));
    entry.Offset = qint32(getInt32(record + ZLBSizesOffset + 8));
    entry.CRC = getInt32(record + ZLBSizesOffset + 12);
    entry.Stored = record[ZLBSizesOffset + 16] == 1;
    entry.Level = quint8(record[ZLBSizesOffset + 17]);
    return entry;
}

QByteArray ZLBTrailerRecord(const TZLBTrailer& trailer)
{
    QByteArray record(ZLBTrailerSize, '\0');
    char* data = record.data();
    putInt32(data, trailer.CRC);
    putInt32(data + 4, quint32(trailer.FileCount));
    putInt32(data + 8, quint32(trailer.Version));
    putInt32(data + 12, quint32(trailer.RegistrySize));
    putInt32(data + 16, quint32(trailer.RegistryOffset));
    data[20] = trailer.RegistryCompressed ? 1 : 0;
    return record;
}

TZLBTrailer ZLBReadTrailerRecord(const char* record)
{
    TZLBTrailer trailer;
    trailer.CRC = getInt32(record);
    trailer.FileCount = qint32(getInt32(record + 4));
    trailer.Version = qint32(getInt32(record + 8));
    trailer.RegistrySize = qint32(getInt32(record + 12));
    trailer.RegistryOffset = qint32(getInt32(record + 16));
    trailer.RegistryCompressed = record[20] == 1;
    return trailer;
}

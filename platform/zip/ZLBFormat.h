#pragma once
// Byte layout of the package archive: the data blocks, then the registry of 532-byte entries, then the
// 36-byte trailer. Integers are little-endian 32-bit values; lengths and offsets count from the start of
// the archive and are signed, so archives and entries stay below 2 GB.

#include <QByteArray>
#include <QString>
#include <QtGlobal>

inline constexpr int ZLBEntrySize = 532;
inline constexpr int ZLBTrailerSize = 36;
inline constexpr int ZLBFormatVersion = 1;
inline constexpr int ZLBMaxNameLength = 255;   // bytes of a name or folder field after its length byte

// One registry entry. Names keep their Windows-1251 bytes, so entries read from an archive are written
// back unchanged when the archive is rewritten.
struct TZLBArchiveEntry
{
    QByteArray FileName;         // at most 255 bytes
    QByteArray FilePath;         // stored folder with its trailing backslash; empty when paths are not saved
    qint32 UncompressedSize = 0;
    qint32 CompressedSize = 0;   // stored length of the data block
    qint32 Offset = 0;           // of the data block
    quint32 CRC = 0;             // of the uncompressed content
    bool Stored = false;         // the data block holds the content itself, not a zlib stream
    quint8 Level = 0;            // TFileCompressionLevel ordinal of a zlib block, 0 for a stored one

    QString Name() const;
    QString Folder() const;
    QString StoredName() const;  // folder followed by file name
};

struct TZLBTrailer
{
    quint32 CRC = 0;              // of every byte before the trailer
    qint32 FileCount = 0;
    qint32 Version = 0;
    qint32 RegistrySize = 0;      // stored length of a compressed registry; 0 for a plain one
    qint32 RegistryOffset = 0;    // equals the total length of the data blocks
    bool RegistryCompressed = false;
};

QByteArray ZLBEntryRecord(const TZLBArchiveEntry& entry);
TZLBArchiveEntry ZLBReadEntryRecord(const char* record);
QByteArray ZLBTrailerRecord(const TZLBTrailer& trailer);
TZLBTrailer ZLBReadTrailerRecord(const char* record);

#pragma once
// Package archives laid out byte by byte, independently of the component, so tests pin the format:
// data blocks, 532-byte registry entries, a 36-byte trailer.

#include <QByteArray>
#include <QtGlobal>

#include <optional>
#include <vector>

struct HandEntry
{
    QByteArray Name;      // Windows-1251 bytes
    QByteArray Folder;    // empty: the folder field stays all zero
    QByteArray Content;
    bool Stored = true;   // false: the block is the zlib stream of Content at zlib level
    int ZlibLevel = -1;
    quint8 LevelByte = 0;
    std::optional<QByteArray> Block;     // the data block as given, in place of the one made from Content
    std::optional<qint32> Offset;        // in place of the block's real offset
};

struct HandArchive
{
    std::vector<HandEntry> Entries;
    bool CompressedRegistry = true;
    int RegistryZlibLevel = -1;
    std::optional<qint32> Count;           // in place of the number of entries
    std::optional<qint32> RegistryOffset;  // in place of the real one

    QByteArray Build() const;
};

// An entry whose block holds the content as it is, and one whose block is its zlib stream.
HandEntry PlainEntry(const QByteArray& name, const QByteArray& content, const QByteArray& folder = {});
HandEntry DeflatedEntry(const QByteArray& name, const QByteArray& content, int zlibLevel = -1, quint8 levelByte = 2,
                        const QByteArray& folder = {});

QByteArray ZlibStream(const QByteArray& data, int level);
quint32 Crc32Of(const QByteArray& data);

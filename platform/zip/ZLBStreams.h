#pragma once
// zlib streams and CRC-32 over Qt devices, for the data blocks and the registry of the package archive.
// Data moves in chunks, so neither side is held in memory beyond the compressed form being built.

#include <QByteArray>
#include <QIODevice>
#include <QtGlobal>

#include <functional>

// Takes data leaving a stream; throws when it cannot.
using ZLBSink = std::function<void(const char* data, qint64 length)>;
// Told the count of bytes handled so far.
using ZLBProgress = std::function<void(qint64 done)>;
// Gives the place for the next chunk of at most size bytes, which a stream fills and then passes to
// its sink (so the sink may take it without a copy).
using ZLBRoom = std::function<char*(qint64 size)>;

// The standard CRC-32 (zlib, IEEE 802.3), continued from crc; start with 0.
quint32 ZLBCrc32(quint32 crc, const char* data, qint64 length);
// CRC-32 of length bytes of the device from position from; false when they cannot be read.
bool ZLBDeviceCrc32(QIODevice& device, qint64 from, qint64 length, quint32& crc);

// Deflates everything the source yields from its position into one zlib stream (RFC 1950) in memory,
// at the zlib level, with a 15-bit window, memory level 8 and the default strategy; also gives the
// CRC-32 and the length of what was read, and reports the bytes taken in. False on a read or zlib failure.
bool ZLBDeflate(QIODevice& source, int zlibLevel, QByteArray& compressed, quint32& crc, qint64& length,
                const ZLBProgress& progress = {});

// Passes length bytes of content to the sink from a data block of at most available bytes at the
// source's position: the inflated zlib stream, or the bytes themselves when stored. Reports the bytes
// passed on. Chunks are put in the room when one is given. False when the block is damaged or shorter
// than its content.
bool ZLBReadBlock(QIODevice& source, qint64 available, bool stored, qint64 length, const ZLBSink& sink,
                  const ZLBProgress& progress = {}, const ZLBRoom& room = {});

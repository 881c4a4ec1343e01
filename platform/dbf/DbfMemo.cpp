/*
 * Stores long texts in a file of equal blocks behind a 512-byte header and hands out the number of
 * the block each text starts in. Create writes an empty file; Open must come before Read, Write
 * and Clear, since it sets the format, the block size and the next free block that they share.
 * Write appends at that block and then records the new next block in the header. The three formats
 * differ in byte order, block size and in how the end of a text is found.
 */
#include "platform/dbf/DbfMemo.h"

#include <QFileInfo>
#include <QtEndian>

namespace {

constexpr int HeaderSize = 512;
constexpr quint32 FoxProBlockSize = 64;
constexpr quint32 FoxProText = 1;
// Memo texts are short notes; a length beyond this is a damaged block, not a text to read.
constexpr quint32 MaxMemoLength = 64 * 1024 * 1024;

} // namespace

QString TDbfMemoFile::FileNameFor(const QString& tableFileName, TDbfFormat format)
{
    const QFileInfo info(tableFileName);
    const QString suffix = info.suffix();
    QString memoSuffix = format == TDbfFormat::FoxPro ? QStringLiteral("fpt") : QStringLiteral("dbt");
    // The case follows the table's extension: DATA.DBF gives DATA.DBT, while data.dbf gives
    // data.dbt. A table name without an extension gets the lower-case one appended.
    if (!suffix.isEmpty() && suffix == suffix.toUpper())
        memoSuffix = memoSuffix.toUpper();
    const QString base = suffix.isEmpty() ? tableFileName : tableFileName.left(tableFileName.size() - suffix.size() - 1);
    return base + QLatin1Char('.') + memoSuffix;
}

QByteArray TDbfMemoFile::Header(TDbfFormat format, quint32 nextBlock, const QString& fileName)
{
    QByteArray header(HeaderSize, '\0');
    char* raw = header.data();
    switch (format) {
    case TDbfFormat::DBase3:
        // dBase numbers are little-endian and FoxPro numbers big-endian, so the next block needs
        // the matching conversion here, in Open and in WriteNextBlock.
        qToLittleEndian<quint32>(nextBlock, raw);
        raw[16] = 0x03;
        break;
    case TDbfFormat::DBase4: {
        qToLittleEndian<quint32>(nextBlock, raw);
        // The table's name without its extension, at most eight characters.
        const QByteArray name = QFileInfo(fileName).completeBaseName().toLatin1().left(8);
        std::copy(name.begin(), name.end(), raw + 8);
        raw[18] = 0x02;
        raw[19] = 0x01;
        qToLittleEndian<quint16>(HeaderSize, raw + 20);
        break;
    }
    case TDbfFormat::FoxPro:
        qToBigEndian<quint32>(nextBlock, raw);
        qToBigEndian<quint16>(FoxProBlockSize, raw + 6);
        break;
    }
    return header;
}

void TDbfMemoFile::Create(const QString& fileName, TDbfFormat format)
{
    QFile file(fileName);
    // The first free block lies just behind the header: 512 / 64 = 8 for FoxPro, and 1 for the
    // dBase formats with their 512-byte blocks.
    const quint32 first = format == TDbfFormat::FoxPro ? HeaderSize / FoxProBlockSize : 1;
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(Header(format, first, fileName)) != HeaderSize)
        throw EDbfError(QStringLiteral("Не удается создать файл примечаний %1: %2").arg(fileName, file.errorString()));
}

void TDbfMemoFile::Fail(const QString& reason) const
{
    throw EDbfError(QStringLiteral("Файл примечаний %1 поврежден: %2").arg(file_.fileName(), reason));
}

void TDbfMemoFile::Open(const QString& fileName, TDbfFormat format, bool readOnly)
{
    file_.setFileName(fileName);
    if (!file_.open(readOnly ? QIODevice::ReadOnly : QIODevice::ReadWrite))
        throw EDbfError(QStringLiteral("Не удается открыть файл примечаний %1: %2").arg(fileName, file_.errorString()));
    format_ = format;
    const QByteArray header = file_.read(HeaderSize);
    // Eight bytes are the least that hold both the next block and FoxPro's block size at offset 6.
    if (header.size() < 8)
        Fail(QStringLiteral("нет заголовка"));
    if (format == TDbfFormat::FoxPro) {
        nextBlock_ = qFromBigEndian<quint32>(header.constData());
        blockSize_ = qFromBigEndian<quint16>(header.constData() + 6);
    } else {
        nextBlock_ = qFromLittleEndian<quint32>(header.constData());
        // dBase III has a fixed block size. A dBase IV header too short to reach the size at
        // offset 20 falls back to 512 as well.
        blockSize_ = format == TDbfFormat::DBase4 && header.size() >= 22 ? qFromLittleEndian<quint16>(header.constData() + 20)
                                                                         : HeaderSize;
    }
    // The block size is a divisor below and in FirstBlock, so zero must be refused before either
    // runs.
    if (blockSize_ == 0)
        Fail(QStringLiteral("нулевой размер блока"));
    // A next block inside the header or beyond the end would let new memos overwrite others.
    const qint64 first = FirstBlock();
    // The file size is rounded up to whole blocks, because the last block may not be padded: 1100
    // bytes in blocks of 512 give 3, and the next memo starts at 1536. The replaced number stays
    // in memory until the next Write or Clear stores it.
    const qint64 end = std::max<qint64>((file_.size() + blockSize_ - 1) / blockSize_, first);
    if (nextBlock_ < first || nextBlock_ > end)
        nextBlock_ = quint32(end);
}

QByteArray TDbfMemoFile::Read(quint32 block)
{
    const qint64 at = qint64(block) * blockSize_;
    // Blocks that lie in the header are refused along with those past the end. With 64-byte
    // blocks, block 7 starts at 448 and fails, while block 8 starts at 512 and is the first valid
    // one.
    if (block == 0 || at < HeaderSize || at >= file_.size())
        Fail(QStringLiteral("нет блока %1").arg(block));
    file_.seek(at);
    // dBase III stores no length, so blocks are added until the end mark turns up. The search
    // covers the whole text gathered so far, which also finds a mark split between two blocks.
    if (format_ == TDbfFormat::DBase3) {
        QByteArray text;
        while (!file_.atEnd() && text.size() <= qsizetype(MaxMemoLength)) {
            text += file_.read(blockSize_);
            const qsizetype end = text.indexOf("\x1A\x1A");
            if (end >= 0)
                return text.left(end);
        }
        // Without a double mark, a single 0x1A ends the text, and failing that everything read is
        // returned.
        const qsizetype end = text.indexOf('\x1A');
        return end >= 0 ? text.left(end) : text;
    }
    const QByteArray head = file_.read(8);
    if (head.size() < 8)
        Fail(QStringLiteral("блок %1 обрезан").arg(block));
    quint32 length = 0;
    if (format_ == TDbfFormat::FoxPro) {
        length = qFromBigEndian<quint32>(head.constData() + 4);
    } else {
        if (!head.startsWith("\xFF\xFF\x08\x00"))
            Fail(QStringLiteral("блок %1 без подписи").arg(block));
        length = qFromLittleEndian<quint32>(head.constData() + 4);
        length = length >= 8 ? length - 8 : 0;   // dBase IV counts the eight bytes of the block head
    }
    // The length comes from the file, so it is checked against the limit and the file's end before
    // that many bytes are read.
    if (length > MaxMemoLength || at + 8 + length > file_.size())
        Fail(QStringLiteral("блок %1 длиннее файла").arg(block));
    return file_.read(length);
}

quint32 TDbfMemoFile::Write(const QByteArray& text)
{
    QByteArray block;
    switch (format_) {
    case TDbfFormat::DBase3:
        block = text + "\x1A\x1A";
        break;
    case TDbfFormat::DBase4:
        block = QByteArray("\xFF\xFF\x08\x00", 4) + QByteArray(4, '\0') + text;
        // The stored length includes the eight head bytes, which Read takes off again: a text of 5
        // bytes is stored as 13.
        qToLittleEndian<quint32>(quint32(text.size() + 8), block.data() + 4);
        break;
    case TDbfFormat::FoxPro:
        block = QByteArray(8, '\0') + text;
        qToBigEndian<quint32>(FoxProText, block.data());
        qToBigEndian<quint32>(quint32(text.size()), block.data() + 4);
        break;
    }
    // Each memo takes whole blocks, zero-filled at the end. A FoxPro text of 100 bytes makes 108
    // with its head, which takes two 64-byte blocks, or 128 bytes.
    const quint32 blocks = quint32((block.size() + blockSize_ - 1) / blockSize_);
    block.append(QByteArray(qsizetype(blocks) * blockSize_ - block.size(), '\0'));
    const quint32 first = nextBlock_;
    if (!file_.seek(qint64(first) * blockSize_) || file_.write(block) != block.size())
        throw EDbfError(QStringLiteral("Не удается записать файл примечаний %1: %2").arg(file_.fileName(), file_.errorString()));
    // The counter moves on after the text has been written, so a failed write leaves the same
    // block free for the next attempt.
    nextBlock_ += blocks;
    WriteNextBlock();
    return first;
}

quint32 TDbfMemoFile::FirstBlock() const
{
    // Rounds up so that the first memo cannot start inside the header: 64-byte blocks give 8,
    // 1024-byte blocks give 1.
    return (HeaderSize + blockSize_ - 1) / blockSize_;
}

void TDbfMemoFile::WriteNextBlock()
{
    char raw[4];
    if (format_ == TDbfFormat::FoxPro)
        qToBigEndian<quint32>(nextBlock_, raw);
    else
        qToLittleEndian<quint32>(nextBlock_, raw);
    // The next block is the first field of the header in all three formats, so four bytes at
    // offset 0 are replaced and the rest stays.
    if (!file_.seek(0) || file_.write(raw, 4) != 4 || !file_.flush())
        throw EDbfError(QStringLiteral("Не удается записать файл примечаний %1: %2").arg(file_.fileName(), file_.errorString()));
}

void TDbfMemoFile::Clear()
{
    // The header is kept, and with it the block size, so the file remains usable in its format
    // without another Open.
    nextBlock_ = FirstBlock();
    if (!file_.resize(HeaderSize))
        throw EDbfError(QStringLiteral("Не удается очистить файл примечаний %1: %2").arg(file_.fileName(), file_.errorString()));
    WriteNextBlock();
}

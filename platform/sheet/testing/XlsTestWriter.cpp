#include "platform/sheet/testing/XlsTestWriter.h"

#include <QFile>
#include <QtEndian>

namespace {

constexpr qsizetype MaxRecordBody = 8224;

void Put16(QByteArray& bytes, quint16 value)
{
    char data[2];
    qToLittleEndian(value, data);
    bytes.append(data, 2);
}

void Put32(QByteArray& bytes, quint32 value)
{
    char data[4];
    qToLittleEndian(value, data);
    bytes.append(data, 4);
}

void PutUtf16(QByteArray& bytes, const QString& text)
{
    for (const QChar c : text)
        Put16(bytes, c.unicode());
}

void Record(QByteArray& stream, quint16 type, const QByteArray& body)
{
    Put16(stream, type);
    Put16(stream, quint16(body.size()));
    stream.append(body);
}

QByteArray BeginOf(quint16 kind)
{
    QByteArray body;
    Put16(body, 0x0600);   // BIFF8
    Put16(body, kind);     // 0x0005 globals, 0x0010 worksheet
    Put16(body, 0x0DBB);
    Put16(body, 0x07CC);
    Put32(body, 0);
    Put32(body, 0x00000006);
    return body;
}

// The workbook stream: globals (code page, one font, one cell format, the sheets, the shared
// strings), then each sheet's dimensions and text cells.
QByteArray WorkbookStream(const std::vector<std::pair<QString, TXlsSheetRows>>& sheets)
{
    QStringList strings;
    for (const auto& sheet : sheets)
        for (const QStringList& row : sheet.second)
            for (const QString& text : row)
                if (!text.isEmpty() && !strings.contains(text))
                    strings << text;

    QByteArray globals;
    Record(globals, 0x0809, BeginOf(0x0005));
    QByteArray codePage;
    Put16(codePage, 1200);
    Record(globals, 0x0042, codePage);
    QByteArray font;
    for (quint16 value : {200, 0, 0x7FFF, 400, 0})
        Put16(font, value);
    font.append(4, '\0');   // underline, family, character set, reserved
    font.append(char(5)).append(char(1));
    PutUtf16(font, QStringLiteral("Arial"));
    Record(globals, 0x0031, font);
    QByteArray format(20, '\0');   // font 0, format 0 (General), a cell format
    format[4] = char(0x01);
    Record(globals, 0x00E0, format);

    // Each BOUNDSHEET names the offset of its sheet, known once the globals' length is.
    QList<qsizetype> offsetAt;
    for (const auto& sheet : sheets) {
        QByteArray bound;
        offsetAt << globals.size() + 4;
        Put32(bound, 0);
        bound.append(char(0)).append(char(0));
        bound.append(char(sheet.first.size())).append(char(1));
        PutUtf16(bound, sheet.first);
        Record(globals, 0x0085, bound);
    }
    // The shared strings; a string that would pass a record's limit starts a CONTINUE record.
    QByteArray table;
    quint16 tableType = 0x00FC;
    Put32(table, quint32(strings.size()));
    Put32(table, quint32(strings.size()));
    for (const QString& text : strings) {
        QByteArray item;
        Put16(item, quint16(text.size()));
        item.append(char(1));
        PutUtf16(item, text);
        if (table.size() + item.size() > MaxRecordBody) {
            Record(globals, tableType, table);
            table.clear();
            tableType = 0x003C;
        }
        table.append(item);
    }
    Record(globals, tableType, table);
    Record(globals, 0x000A, {});

    QByteArray stream = globals;
    for (qsizetype s = 0; s < qsizetype(sheets.size()); ++s) {
        qToLittleEndian(quint32(stream.size()), stream.data() + offsetAt[s]);
        const TXlsSheetRows& rows = sheets[size_t(s)].second;
        qsizetype columns = 0;
        for (const QStringList& row : rows)
            columns = std::max(columns, row.size());
        Record(stream, 0x0809, BeginOf(0x0010));
        QByteArray dimensions;
        Put32(dimensions, 0);
        Put32(dimensions, quint32(rows.size()));
        Put16(dimensions, 0);
        Put16(dimensions, quint16(columns));
        Put16(dimensions, 0);
        Record(stream, 0x0200, dimensions);
        for (size_t r = 0; r < rows.size(); ++r)
            for (qsizetype c = 0; c < rows[r].size(); ++c) {
                if (rows[r][c].isEmpty())
                    continue;
                QByteArray cell;
                Put16(cell, quint16(r));
                Put16(cell, quint16(c));
                Put16(cell, 0);
                Put32(cell, quint32(strings.indexOf(rows[r][c])));
                Record(stream, 0x00FD, cell);
            }
        Record(stream, 0x000A, {});
    }
    return stream;
}

constexpr quint32 FreeSector = 0xFFFFFFFF;
constexpr quint32 EndOfChain = 0xFFFFFFFE;
constexpr quint32 FatSector = 0xFFFFFFFD;
constexpr int SectorSize = 512;
// Streams shorter than this live in the mini stream; the workbook is padded up to it so that it
// takes whole sectors of its own.
constexpr int MiniStreamCutoff = 4096;

QByteArray DirectoryEntry(const QString& name, quint8 type, quint32 start, quint32 size, quint32 child)
{
    QByteArray entry;
    PutUtf16(entry, name);
    Put16(entry, 0);
    entry.append(64 - entry.size(), '\0');
    Put16(entry, quint16((name.size() + 1) * 2));
    entry.append(char(type)).append(char(1));   // black node
    Put32(entry, FreeSector);                   // left sibling
    Put32(entry, FreeSector);                   // right sibling
    Put32(entry, child);
    entry.append(16 + 4 + 16, '\0');            // class, state bits, times
    Put32(entry, start);
    Put32(entry, size);
    Put32(entry, 0);
    return entry;
}

}   // namespace

bool WriteXlsWorkbook(const QString& fileName, const std::vector<std::pair<QString, TXlsSheetRows>>& sheets)
{
    QByteArray workbook = WorkbookStream(sheets);
    if (workbook.size() < MiniStreamCutoff)
        workbook.append(MiniStreamCutoff - workbook.size(), '\0');
    const quint32 streamSize = quint32(workbook.size());
    workbook.append((SectorSize - workbook.size() % SectorSize) % SectorSize, '\0');
    const quint32 workbookSectors = quint32(workbook.size() / SectorSize);
    // Sectors: the workbook, then the directory, then the allocation table.
    const quint32 directorySector = workbookSectors;
    const quint32 fatSector = workbookSectors + 1;
    if (fatSector + 1 > SectorSize / 4)
        return false;

    QByteArray header;
    header.append("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8);
    header.append(16, '\0');
    for (quint16 value : {0x003E, 0x0003, 0xFFFE, 9, 6})
        Put16(header, value);
    header.append(6, '\0');
    Put32(header, 0);   // directory sectors (version 3)
    Put32(header, 1);   // allocation table sectors
    Put32(header, directorySector);
    Put32(header, 0);
    Put32(header, MiniStreamCutoff);
    Put32(header, EndOfChain);   // no mini allocation table
    Put32(header, 0);
    Put32(header, EndOfChain);   // no further allocation table list
    Put32(header, 0);
    Put32(header, fatSector);
    for (int i = 1; i < 109; ++i)
        Put32(header, FreeSector);

    QByteArray directory = DirectoryEntry(QStringLiteral("Root Entry"), 5, EndOfChain, 0, 1)
                           + DirectoryEntry(QStringLiteral("Workbook"), 2, 0, streamSize, FreeSector);
    while (directory.size() < SectorSize)
        directory += DirectoryEntry(QString(), 0, 0, 0, FreeSector);
    // An unused entry has no siblings or child.
    QByteArray fat;
    for (quint32 sector = 0; sector < workbookSectors; ++sector)
        Put32(fat, sector + 1 == workbookSectors ? EndOfChain : sector + 1);
    Put32(fat, EndOfChain);   // the directory
    Put32(fat, FatSector);
    while (fat.size() < SectorSize)
        Put32(fat, FreeSector);

    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const QByteArray bytes = header + workbook + directory + fat;
    return file.write(bytes) == bytes.size();
}

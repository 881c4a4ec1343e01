#pragma once
// 2-TP (waste) report packages as enterprises send them: the card, the region list, the lines and
// the report row in the package archive.

#include "platform/zip/ZLIBArchive.h"

#include "platform/text/Encoding.h"

#include <QDir>
#include <QFile>
#include <QStringList>

struct TPackageLine
{
    QString Reg;
    int Year;
    QString Ktv;
    double Factob;
};

// A data packet of string fields (and r8 for FACTOB) with one ROW a line of attributes.
inline QString TestPacket(const QStringList& fields, const QStringList& rows)
{
    QString text = QStringLiteral("<?xml version=\"1.0\" encoding=\"windows-1251\" standalone=\"yes\"?>"
                                  "<DATAPACKET Version=\"2.0\"><METADATA><FIELDS>");
    for (const QString& field : fields)
        text += field == QLatin1String("FACTOB") || field == QLatin1String("KOLOB")
                    ? QStringLiteral("<FIELD attrname=\"%1\" fieldtype=\"r8\"/>").arg(field)
                    : QStringLiteral("<FIELD attrname=\"%1\" fieldtype=\"string\" WIDTH=\"250\"/>").arg(field);
    text += QStringLiteral("</FIELDS><PARAMS/></METADATA><ROWDATA>");
    for (const QString& row : rows)
        text += QStringLiteral("<ROW ") + row + QStringLiteral("/>");
    return text + QStringLiteral("</ROWDATA></DATAPACKET>");
}

// The files into a new package archive; their folder is removed afterwards.
inline QString ArchiveFiles(const QString& package, QStringList files, const QString& source)
{
    TZLBArchive archive;
    archive.CreateArchive(package);
    archive.AddFiles(files);
    archive.CloseArchive();
    QDir(source).removeRecursively();
    return package;
}

// Cards: one row each "KOD|INN|PNAZ|OKCM"; a package with two card rows is what the list leaves out.
inline QString Make2tpPackage(const QString& folder, const QString& name, const QStringList& cards,
                              const QList<TPackageLine>& lines, int firstId = 9000)
{
    const QString source = folder + QStringLiteral("/src-") + name + QLatin1Char('/');
    QDir().mkpath(source);
    const auto write = [&](const char* file, const QString& text) {
        QFile out(source + QLatin1String(file));
        out.open(QIODevice::WriteOnly);
        out.write(ToWin1251(text));
        return out.fileName();
    };
    QStringList cardRows;
    for (const QString& card : cards) {
        QStringList v = card.split(QLatin1Char('|'));
        for (QString& value : v)
            value = value.toHtmlEscaped();
        cardRows << QStringLiteral("KOD=\"%1\" INN=\"%2\" PNAZ=\"%3\" OKCM=\"%4\" ADR=\"г. Балашиха\"")
                        .arg(v[0], v[1], v[2], v[3]);
    }
    const QString kod = cards.value(0).section(QLatin1Char('|'), 0, 0);
    QStringList lineRows, reportRows;
    int id = firstId;
    for (const TPackageLine& line : lines) {
        lineRows << QStringLiteral("ID=\"%1\" KODP=\"%2\" REG=\"%3\" YEAR_=\"%4\" KTV=\"%5\" FACTOB=\"%6\"")
                        .arg(id++)
                        .arg(kod, line.Reg)
                        .arg(line.Year)
                        .arg(line.Ktv)
                        .arg(line.Factob);
    }
    if (!lines.isEmpty())
        reportRows << QStringLiteral("ID=\"%1\" KODP=\"%2\" REG=\"%3\" YEAR_=\"%4\" KOLOB=\"2\"")
                          .arg(id)
                          .arg(kod, lines[0].Reg)
                          .arg(lines[0].Year);
    QStringList files{
        write("b0002.xml", TestPacket({"KOD", "INN", "PNAZ", "OKCM", "ADR"}, cardRows)),
        write("spisokkr.xml", TestPacket({"KODP", "NGDU"}, {QStringLiteral("KODP=\"%1\" NGDU=\"46\"").arg(kod)})),
        write("o2tpr1.xml", TestPacket({"ID", "KODP", "REG", "YEAR_", "KTV", "FACTOB"}, lineRows)),
        write("o2tpr2.xml", TestPacket({"ID", "KODP", "REG", "YEAR_", "KOLOB"}, reportRows)),
    };
    return ArchiveFiles(folder + QLatin1Char('/') + name, files, source);
}

#pragma once
// The parts of an .xlsx package (Office Open XML) as the workbook readers and the template filler
// reach them: the zip entries, the relationships of a part and the workbook part itself.

#include "platform/sheet/Workbook.h"
#include "platform/zip/ZipArchive.h"

#include <QByteArray>
#include <QHash>
#include <QString>

class QXmlStreamReader;

struct Relationship
{
    QString type;
    QString target;   // the part's path inside the package
};

class XlsxPackage
{
public:
    // ESheetError naming the file when it is no zip archive.
    explicit XlsxPackage(const QString& fileName);

    [[noreturn]] void Damaged(const QString& reason) const;
    // The part's bytes; empty when an optional part is missing.
    QByteArray Part(const QString& path, bool required) const;
    void CheckXml(const QXmlStreamReader& xml, const QString& path) const;
    // The relationships of a part by their ids, their targets resolved against the part's folder.
    QHash<QString, Relationship> Relationships(const QString& partPath) const;
    // The workbook part, as the package's own relationships name it.
    QString WorkbookPath() const;
    // The relationships file of a part ("xl/_rels/workbook.xml.rels" for "xl/workbook.xml").
    static QString RelationshipsPath(const QString& partPath);
    QStringList EntryNames() const { return zip_.EntryNames(); }

private:
    QString fileName_;
    TZipArchive zip_;
};

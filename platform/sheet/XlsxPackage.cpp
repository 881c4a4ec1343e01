/*
 * Gives the workbook code one way into the zip of an .xlsx book. The constructor opens the
 * archive, Part hands out the bytes of an entry, and Relationships turns the links of a part into
 * package paths that Part accepts in turn, so callers walk from WorkbookPath to the sheets. Errors
 * of the zip layer and of the XML parser both end in Damaged, which names the file.
 */
#include "platform/sheet/XlsxPackage.h"

#include <QStringList>
#include <QXmlStreamReader>

#include <optional>

namespace {

// A target with a leading slash counts from the package root, any other from folder: "xl/" with
// "../docProps/app.xml" gives "docProps/app.xml". A ".." that would climb above the root is
// dropped.
QString Resolve(const QString& folder, const QString& target)
{
    QStringList parts;
    const QString path = target.startsWith(QLatin1Char('/')) ? target.mid(1) : folder + target;
    for (const QString& part : path.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        if (part == QLatin1String("..")) {
            if (!parts.isEmpty())
                parts.removeLast();
        } else if (part != QLatin1String("."))
            parts.append(part);
    }
    return parts.join(QLatin1Char('/'));
}

} // namespace

XlsxPackage::XlsxPackage(const QString& fileName) : fileName_(fileName)
{
    try {
        zip_.Open(fileName, TZipArchive::OpenMode::Read);
    } catch (const EZipError& e) {
        Damaged(QStringLiteral("это не архив книги (%1)").arg(e.Message));
    }
}

void XlsxPackage::Damaged(const QString& reason) const
{
    throw ESheetError(QStringLiteral("Книга Excel %1 повреждена: %2").arg(fileName_, reason));
}

QByteArray XlsxPackage::Part(const QString& path, bool required) const
{
    std::optional<QByteArray> bytes;
    try {
        bytes = zip_.ReadEntry(path);
    } catch (const EZipError& e) {
        Damaged(e.Message);
    }
    if (!bytes && required)
        Damaged(QStringLiteral("нет части %1").arg(path));
    return bytes.value_or(QByteArray());
}

// Call it after the reading loop: atEnd() also turns true on a parse error, so without this check
// a broken part would pass for a short one.
void XlsxPackage::CheckXml(const QXmlStreamReader& xml, const QString& path) const
{
    if (xml.hasError())
        Damaged(QStringLiteral("ошибка XML в части %1, строка %2: %3")
                    .arg(path)
                    .arg(xml.lineNumber())
                    .arg(xml.errorString()));
}

// For the package itself partPath is empty: lastIndexOf gives -1 and the result is "_rels/.rels".
QString XlsxPackage::RelationshipsPath(const QString& partPath)
{
    const qsizetype slash = partPath.lastIndexOf(QLatin1Char('/'));
    return partPath.left(slash + 1) + QStringLiteral("_rels/") + partPath.mid(slash + 1) + QStringLiteral(".rels");
}

QHash<QString, Relationship> XlsxPackage::Relationships(const QString& partPath) const
{
    const QString folder = partPath.left(partPath.lastIndexOf(QLatin1Char('/')) + 1);
    const QString relsPath = RelationshipsPath(partPath);
    QHash<QString, Relationship> result;
    QXmlStreamReader xml(Part(relsPath, false));
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == u"Relationship") {
            const auto attributes = xml.attributes();
            result.insert(attributes.value(QLatin1String("Id")).toString(),
                          Relationship{attributes.value(QLatin1String("Type")).toString(),
                                       Resolve(folder, attributes.value(QLatin1String("Target")).toString())});
        }
    }
    CheckXml(xml, relsPath);
    return result;
}

QString XlsxPackage::WorkbookPath() const
{
    // Only the ending is compared, because transitional and strict files use different URIs for
    // the same relationship type.
    for (const Relationship& relationship : Relationships(QString()))
        if (relationship.type.endsWith(QLatin1String("/officeDocument")))
            return relationship.target;
    return QStringLiteral("xl/workbook.xml");
}

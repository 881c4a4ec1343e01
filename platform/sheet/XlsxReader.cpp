/*
 * Turns the worksheets of an .xlsx package into sheets of a TWorkbook. ReadXlsx first reads the
 * workbook part for the sheet list, the date system and the active tab, then the shared strings
 * and styles, and last the sheets, whose cells refer to those tables by index. SheetContext
 * carries the tables down to the cell level. The helpers share one forward-only stream reader per
 * part, so each must leave it at the end of the element it was given. Bad data ends in
 * XlsxPackage::Damaged.
 */
#include "platform/sheet/XlsxReader.h"

#include "platform/sheet/CellReference.h"
#include "platform/sheet/NumberFormats.h"
#include "platform/sheet/XlsxPackage.h"

#include <QDateTime>
#include <QXmlStreamReader>

#include <vector>

namespace {

constexpr int XlsxRowCount = 1048576;

bool IsTrue(QStringView value)
{
    return value == u"1" || value == u"true";
}

// "_x000D_" and the like: characters that XML cannot carry, as the spreadsheet program escapes them.
QString DecodeEscapes(QString text)
{
    qsizetype at = 0;
    while ((at = text.indexOf(QLatin1String("_x"), at)) >= 0) {
        bool ok = false;
        // An escape is seven characters long: in "a_x000D_b" at is 1, the closing underscore is at
        // 7 and the digits "000D" give a carriage return. Anything shorter or not hexadecimal
        // stays as it is.
        const ushort code = text.size() >= at + 7 && text[at + 6] == u'_' ? text.mid(at + 2, 4).toUShort(&ok, 16) : 0;
        if (ok) {
            text.replace(at, 7, QChar(code));
            // Steps past the decoded character so that it cannot start another escape:
            // "_x005F_x000D_" becomes the literal text "_x000D_", not a carriage return.
            at += 1;
        } else {
            at += 2;
        }
    }
    return text;
}

// The text of a string item (<si> or <is>): its runs joined, phonetic hints left out.
QString ReadStringItem(QXmlStreamReader& xml)
{
    QString text;
    // The reader must stand on the start tag of the item. The name is remembered because the same
    // loop serves both kinds of item, and it stops on the matching end tag.
    const QString element = xml.name().toString();
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isEndElement() && xml.name() == element)
            break;
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"t")
            text += xml.readElementText(QXmlStreamReader::IncludeChildElements);
        else if (xml.name() == u"rPh")
            xml.skipCurrentElement();
    }
    return text.contains(QLatin1String("_x")) ? DecodeEscapes(text) : text;
}

QStringList ReadSharedStrings(const XlsxPackage& package, const QString& path)
{
    QStringList strings;
    QXmlStreamReader xml(package.Part(path, true));
    while (!xml.atEnd()) {
        xml.readNext();
        // An empty item still adds an empty string: cells name shared strings by position, so a
        // skipped one would shift all that follow.
        if (xml.isStartElement() && xml.name() == u"si")
            strings.append(ReadStringItem(xml));
    }
    package.CheckXml(xml, path);
    return strings;
}

// Per cell style (the index a cell's s attribute names): whether its number format shows a date.
std::vector<bool> ReadDateStyles(const XlsxPackage& package, const QString& path)
{
    // Format codes by id. The schema puts the custom formats before cellXfs, so they are known by
    // the time the cell formats are read.
    QHash<int, bool> customFormats;
    std::vector<bool> dateStyles;
    QXmlStreamReader xml(package.Part(path, true));
    // Other lists in the styles part, such as cellStyleXfs, hold xf elements too. Counting those
    // would shift the indexes that the cells use.
    bool inCellFormats = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isEndElement() && xml.name() == u"cellXfs")
            inCellFormats = false;
        if (!xml.isStartElement())
            continue;
        const auto attributes = xml.attributes();
        if (xml.name() == u"numFmt") {
            customFormats.insert(attributes.value(QLatin1String("numFmtId")).toInt(),
                                 IsDateFormatCode(attributes.value(QLatin1String("formatCode"))));
        } else if (xml.name() == u"cellXfs") {
            inCellFormats = true;
        } else if (xml.name() == u"xf" && inCellFormats) {
            const int id = attributes.value(QLatin1String("numFmtId")).toInt();
            // A code defined in the book wins over the built-in meaning of the same id.
            dateStyles.push_back(customFormats.contains(id) ? customFormats.value(id) : IsBuiltInDateFormat(id));
        }
    }
    package.CheckXml(xml, path);
    return dateStyles;
}

// Holds references only, so the package, path and tables must outlive it; ReadXlsx keeps them in
// its own locals while a sheet is read.
struct SheetContext
{
    const XlsxPackage& package;
    const QString& path;
    const QStringList& sharedStrings;
    const std::vector<bool>& dateStyles;
    bool date1904;
};

double ReadNumber(const SheetContext& context, QStringView text)
{
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    if (!ok)
        context.package.Damaged(QStringLiteral("в части %1 не число: %2").arg(context.path, text.left(40)));
    return value;
}

// Gathers the children of the c element up to its end tag and only then interprets them by type. A
// style of -1 means the cell names none.
TSheetCell ReadCellValue(const SheetContext& context, QXmlStreamReader& xml, QStringView type, int style)
{
    QString value;
    QString inlineText;
    bool hasValue = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isEndElement() && xml.name() == u"c")
            break;
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"v") {
            value = xml.readElementText();
            hasValue = true;
        } else if (xml.name() == u"is") {
            inlineText = ReadStringItem(xml);
            hasValue = true;
        } else {
            xml.skipCurrentElement();   // the formula itself: its value last calculated is in <v>
        }
    }
    // A cell that carries only formatting has neither a value nor inline text and stays empty.
    if (!hasValue)
        return TSheetCell();
    if (type == u"s") {
        bool ok = false;
        const int index = value.trimmed().toInt(&ok);
        // The index counts from 0. Without a shared strings part the list is empty, so any index
        // is refused here.
        if (!ok || index < 0 || index >= context.sharedStrings.size())
            context.package.Damaged(QStringLiteral("в части %1 нет строки № %2").arg(context.path, value.left(20)));
        return TSheetCell::FromText(context.sharedStrings[index]);
    }
    if (type == u"inlineStr")
        return TSheetCell::FromText(inlineText);
    if (type == u"str")
        return TSheetCell::FromText(value.contains(QLatin1String("_x")) ? DecodeEscapes(value) : value);
    if (type == u"b")
        return TSheetCell::FromBoolean(value.trimmed() == u"1");
    if (type == u"e")
        return TSheetCell::FromError(value);
    if (type == u"d") {
        const QDateTime when = QDateTime::fromString(value.trimmed(), Qt::ISODateWithMs);
        if (!when.isValid())
            context.package.Damaged(QStringLiteral("в части %1 не дата: %2").arg(context.path, value.left(40)));
        return TSheetCell::FromDate(DateTimeFromQt(when));
    }
    // From here on the value is taken as a number. An empty one gives an empty cell, where
    // ReadNumber would report damage.
    if (value.trimmed().isEmpty())
        return TSheetCell();
    const double number = ReadNumber(context, value);
    // Dates are stored as serial numbers, and only the style tells them apart. A style outside the
    // table leaves a plain number.
    if (style >= 0 && size_t(style) < context.dateStyles.size() && context.dateStyles[size_t(style)])
        return TSheetCell::FromDate(SerialToDateTime(number, context.date1904));
    return TSheetCell::FromNumber(number);
}

void ReadSheet(const SheetContext& context, TWorksheet& sheet)
{
    QXmlStreamReader xml(context.package.Part(context.path, true));
    // The position of the last cell read, counted from 1; 0 means that nothing has come yet. After
    // row 5 a row without a number is row 6, and after C5 a cell without a reference is D5.
    int row = 0;
    int column = 0;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        const auto attributes = xml.attributes();
        if (xml.name() == u"row") {
            // Rows and cells may leave out their numbers: they then follow the previous one.
            const QStringView number = attributes.value(QLatin1String("r"));
            bool ok = true;
            row = number.isEmpty() ? row + 1 : number.toInt(&ok);
            if (!ok || row < 1 || row > XlsxRowCount)
                context.package.Damaged(QStringLiteral("в части %1 неверный номер строки %2").arg(context.path, number.left(20)));
            column = 0;
        } else if (xml.name() == u"c") {
            const QStringView reference = attributes.value(QLatin1String("r"));
            if (reference.isEmpty()) {
                ++column;
            } else {
                const auto cell = ParseCellReference(reference);
                if (!cell || cell->row > XlsxRowCount)
                    context.package.Damaged(QStringLiteral("в части %1 неверная ссылка на ячейку %2").arg(context.path, reference.left(20)));
                // The cell's own reference overrides the number of the row element around it.
                row = cell->row;
                column = cell->column;
            }
            if (row < 1)
                row = 1;
            const QStringView style = attributes.value(QLatin1String("s"));
            // Copied out of the attributes, because ReadCellValue moves the reader on before it
            // looks at the type.
            const QString type = attributes.value(QLatin1String("t")).toString();
            sheet.SetCell(row, column, ReadCellValue(context, xml, type, style.isEmpty() ? -1 : style.toInt()));
        } else if (xml.name() == u"mergeCell") {
            const auto range = ParseRangeReference(attributes.value(QLatin1String("ref")));
            // A merge that cannot be parsed is passed over, whereas a bad cell reference stops the
            // reading.
            if (range)
                sheet.AddMergedCells(*range);
        }
    }
    context.package.CheckXml(xml, context.path);
}

} // namespace

void ReadXlsx(const QString& fileName, TWorkbook& book)
{
    const XlsxPackage package(fileName);

    const QString workbookPath = package.WorkbookPath();
    const QHash<QString, Relationship> parts = package.Relationships(workbookPath);

    struct SheetEntry
    {
        QString name;
        QString path;
        bool worksheet;
    };
    std::vector<SheetEntry> entries;
    bool date1904 = false;
    int activeTab = 0;
    bool viewSeen = false;
    QXmlStreamReader xml(package.Part(workbookPath, true));
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        const auto attributes = xml.attributes();
        if (xml.name() == u"workbookPr") {
            date1904 = IsTrue(attributes.value(QLatin1String("date1904")));
        } else if (xml.name() == u"workbookView" && !viewSeen) {
            activeTab = attributes.value(QLatin1String("activeTab")).toInt();
            viewSeen = true;
        } else if (xml.name() == u"sheet") {
            QString id;
            // The relationship id is known by its local name and by having a namespace, so the
            // prefix the file chose for it does not matter.
            for (const QXmlStreamAttribute& attribute : attributes)
                if (attribute.name() == u"id" && !attribute.namespaceUri().isEmpty())
                    id = attribute.value().toString();
            const auto part = parts.constFind(id);
            if (part == parts.constEnd())
                package.Damaged(QStringLiteral("нет части листа %1").arg(attributes.value(QLatin1String("name"))));
            // Sheets of other kinds are listed too, since activeTab counts them; the flag keeps
            // them out of the book later.
            entries.push_back(SheetEntry{attributes.value(QLatin1String("name")).toString(), part->target,
                                         part->type.endsWith(QLatin1String("/worksheet"))});
        }
    }
    package.CheckXml(xml, workbookPath);

    QStringList sharedStrings;
    std::vector<bool> dateStyles;
    // Must come before the sheets are read. Either part may be absent: its table then stays empty.
    for (const Relationship& part : parts) {
        if (part.type.endsWith(QLatin1String("/sharedStrings")))
            sharedStrings = ReadSharedStrings(package, part.target);
        else if (part.type.endsWith(QLatin1String("/styles")))
            dateStyles = ReadDateStyles(package, part.target);
    }

    for (size_t i = 0; i < entries.size(); ++i) {
        if (!entries[i].worksheet)
            continue;
        // Sheets go into the book one by one, so if a later one is damaged, the earlier ones have
        // already been added.
        TWorksheet& sheet = book.AddSheet(entries[i].name, XlsxRowCount);
        ReadSheet(SheetContext{package, entries[i].path, sharedStrings, dateStyles, date1904}, sheet);
        // activeTab counts all tabs from 0, the book counts its own sheets from 1. With the tabs
        // Data, a chart and Totals, activeTab 2 selects Totals, which is sheet 2 of the book. If
        // the chart is the active tab, no active sheet is set.
        if (int(i) == activeTab)
            book.SetActiveSheetNumber(book.SheetCount());
    }
}

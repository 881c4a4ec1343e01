/*
 * Fills in an .xlsx template by editing the XML text of its sheets, so that what it does not model
 * is carried over as written. The constructor reads the sheet list and the defined names; Sheet()
 * splits the selected sheet, at its first use, into a head, rows of raw cell elements and a tail.
 * The Write methods and CopyRow change those rows, always on the sheet selected last. Save joins
 * the pieces again, swaps them into a copy of the package and copies the other entries unchanged.
 * The package stays open throughout, as both Sheet() and Save read from it.
 */
#include "platform/sheet/XlsxTemplate.h"

#include "platform/sheet/CellReference.h"
#include "platform/sheet/XlsxPackage.h"
#include "platform/text/XmlText.h"

#include <QFile>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <optional>

namespace {

// An empty Xml marks a cell just created by a map lookup; SetCell relies on that. Formula, when
// set, is the text CopyRow shifts, so it has to change together with Xml.
struct TCellXml
{
    QString Xml;       // the cell element as it is written
    QString Style;     // its s attribute
    std::optional<QString> Formula;
};

// The row number is the key of the map that holds the row, so keeping r here as well would let the
// two disagree. The map keeps cells in column order, which the format requires.
struct TRowXml
{
    QList<QPair<QString, QString>> Attributes;   // qualified names and values, r aside
    std::map<int, TCellXml> Cells;
};

// The result begins with a space, so that attributes can be appended directly to an element name
// or to one another.
QString Attribute(const QString& name, const QString& value)
{
    return QLatin1Char(' ') + name + QStringLiteral("=\"") + XmlEscape(value) + QLatin1Char('"');
}

// Characters that XML cannot carry, in the spreadsheet program's escape "_x0001_".
QString EscapedCellText(const QString& text)
{
    // Tab, line feed and carriage return pass through; other characters below 0x20 become four
    // hexadecimal digits, so U+0001 turns into "_x0001_".
    QString out;
    for (const QChar c : text)
        if (c.unicode() < 0x20 && c != u'\t' && c != u'\n' && c != u'\r')
            out += QStringLiteral("_x%1_").arg(c.unicode(), 4, 16, QLatin1Char('0'));
        else
            out += c;
    return XmlEscape(out);
}

// Writes no v element, so the cell has no result until the spreadsheet program calculates it; Save
// asks for that.
QString FormulaCell(const QString& reference, const QString& style, const QString& formula)
{
    return QStringLiteral("<c r=\"") + reference + QLatin1Char('"') +
           (style.isEmpty() ? QString() : Attribute(QStringLiteral("s"), style)) + QStringLiteral("><f>") +
           XmlEscape(formula) + QStringLiteral("</f></c>");
}

// The raw cell element with its reference changed (or given, when it had none).
QString MovedCell(const QString& xml, const QString& reference)
{
    // Looks only inside the start tag of the cell. The second group is the quoted value with its
    // quotes: moving a cell from B3 to B8 replaces "B3" and leaves the style and content alone.
    static const QRegularExpression referenceAttribute(QStringLiteral("^(<c\\b[^>]*?\\sr=)(\"[^\"]*\"|'[^']*')"));
    QString moved = xml;
    const QRegularExpressionMatch match = referenceAttribute.match(moved);
    if (match.hasMatch())
        return moved.replace(match.capturedStart(2), match.capturedLength(2), QLatin1Char('"') + reference + QLatin1Char('"'));
    // Position 2 is right behind the element name, which is one letter after the opening bracket.
    return moved.insert(2, QStringLiteral(" r=\"") + reference + QLatin1Char('"'));
}

// Elements that follow the merges in a worksheet, for placing merges where there were none.
const char* const AfterMerges[] = {"<phoneticPr", "<conditionalFormatting", "<dataValidations", "<hyperlinks",
                                   "<printOptions", "<pageMargins", "<pageSetup", "<headerFooter", "<rowBreaks",
                                   "<colBreaks", "<customProperties", "<cellWatches", "<ignoredErrors", "<smartTags",
                                   "<drawing", "<legacyDrawing", "<picture", "<oleObjects", "<controls",
                                   "<webPublishItems", "<tableParts", "<extLst", "</worksheet"};
// The same for the calculation settings in the workbook.
const char* const AfterCalculation[] = {"<oleSize", "<customWorkbookViews", "<pivotCaches", "<smartTagPr",
                                        "<smartTagTypes", "<webPublishing", "<fileRecoveryPr", "<webPublishObjects",
                                        "<extLst", "</workbook"};

// Returns the place of the first tag in list order that occurs at all, not the smallest position.
// The lists therefore have to follow the schema order, with the closing tag of the root last as
// the fallback.
template <std::size_t N>
qsizetype FirstOf(const QString& text, const char* const (&tags)[N], qsizetype from = 0)
{
    for (const char* tag : tags)
        if (const qsizetype at = text.indexOf(QLatin1String(tag), from); at >= 0)
            return at;
    return -1;
}

// "'Лист 1'!$B$3:$C$4" as the sheet's name and its first cell.
std::optional<std::pair<QString, QString>> SplitDefinedName(QString text)
{
    text = text.trimmed();
    // The last exclamation mark is the separator, since a quoted sheet name may contain one
    // itself. A name without a sheet, such as a constant, gives nullopt.
    const qsizetype bang = text.lastIndexOf(QLatin1Char('!'));
    if (bang <= 0)
        return std::nullopt;
    QString sheet = text.left(bang);
    // Inside the quotes an apostrophe is written twice: 'It''s' is the sheet It's.
    if (sheet.size() >= 2 && sheet.startsWith(u'\'') && sheet.endsWith(u'\''))
        sheet = sheet.mid(1, sheet.size() - 2).replace(QStringLiteral("''"), QStringLiteral("'"));
    return std::pair{sheet, text.mid(bang + 1).section(QLatin1Char(':'), 0, 0)};
}

} // namespace

// One worksheet cut into pieces: Head, the rows, then Tail with the merges put back in. Rows are
// keyed by number and so come out in ascending order, as the format requires.
struct TXlsxTemplate::TSheetPart
{
    QString Head;   // up to the end of the sheetData start tag
    QString Tail;   // from the sheetData end tag on, without the merges
    // An offset into Tail as it is after the merges were cut out; -1 when the sheet had none.
    qsizetype MergesAt = -1;   // where the merges stood in the tail
    QString MergesXml;         // and what they read there
    std::map<int, TRowXml> Rows;
    QList<TCellRange> Merges;
    // While false, Text() writes MergesXml back character for character instead of building the
    // element from Merges.
    bool MergesChanged = false;

    void Read(const XlsxPackage& package, const QString& path);
    QString Text() const;
};

// Walks the sheet with the stream reader but keeps slices of the text itself, cut at the reader's
// offsets. Reading from the decoded string, not from the bytes, makes those offsets valid
// positions in text.
void TXlsxTemplate::TSheetPart::Read(const XlsxPackage& package, const QString& path)
{
    const QString text = QString::fromUtf8(package.Part(path, true));
    QXmlStreamReader xml(text);
    qsizetype previous = 0;    // where the current token began
    qsizetype dataEnd = -1;    // where the sheetData end tag begins
    qsizetype mergesStart = -1;
    qsizetype mergesEnd = -1;
    bool emptyData = false;   // <sheetData/>
    int row = 0;
    int column = 0;
    TRowXml* current = nullptr;
    struct TShared
    {
        QString Formula;
        int Row;
        int Column;
    };
    std::map<QString, TShared> shared;
    std::vector<std::tuple<int, int, QString>> sharedUsers;   // row, column, index
    while (!xml.atEnd()) {
        // The end of the previous token is the start of this one; the reader reports only where a
        // token ends.
        const qsizetype start = previous;
        xml.readNext();
        previous = xml.characterOffset();
        if (xml.isEndElement() && xml.name() == u"sheetData") {
            // A self-closed sheetData also reports an end tag, but none exists in the text. Its
            // tail was already made at the start tag and must not be replaced.
            dataEnd = emptyData ? -1 : start;
        } else if (xml.isEndElement() && xml.name() == u"mergeCells") {
            mergesEnd = previous;
        }
        if (!xml.isStartElement())
            continue;
        const QXmlStreamAttributes attributes = xml.attributes();
        if (xml.name() == u"sheetData") {
            emptyData = QStringView(text).mid(previous - 2, 2) == u"/>";
            // A self-closed sheetData is opened up here, so that rows can be placed between Head
            // and Tail.
            Head = emptyData ? text.left(start) + QStringLiteral("<sheetData>") : text.left(previous);
            if (emptyData)
                Tail = QStringLiteral("</sheetData>") + text.mid(previous);
        } else if (xml.name() == u"row") {
            const QStringView number = attributes.value(QLatin1String("r"));
            // A number that does not parse becomes 0 and is refused by the range check below.
            row = number.isEmpty() ? row + 1 : number.toInt();
            if (row < 1 || row > 1048576)
                package.Damaged(QStringLiteral("в части %1 неверный номер строки %2").arg(path, number.left(20)));
            // The pointer stays valid while further rows are added, because std::map does not move
            // its elements.
            current = &Rows[row];
            for (const QXmlStreamAttribute& attribute : attributes)
                if (attribute.qualifiedName() != u"r")
                    current->Attributes.append({attribute.qualifiedName().toString(), attribute.value().toString()});
            column = 0;
        } else if (xml.name() == u"c" && current) {
            const QStringView reference = attributes.value(QLatin1String("r"));
            const auto position = reference.isEmpty() ? std::optional<TCellPosition>() : ParseCellReference(reference);
            // Cells are stored under their row, so a reference to a different row is treated as
            // damage.
            if (!reference.isEmpty() && (!position || position->row != row))
                package.Damaged(QStringLiteral("в части %1 неверная ссылка на ячейку %2").arg(path, reference.left(20)));
            column = position ? position->column : column + 1;
            TCellXml cell;
            cell.Style = attributes.value(QLatin1String("s")).toString();
            // An array formula keeps its original XML: FormulaCell writes a bare f element and
            // would lose the attributes that make it an array and give its range.
            bool arrayFormula = false;
            while (!xml.atEnd() && !(xml.readNext() == QXmlStreamReader::EndElement && xml.name() == u"c")) {
                if (!xml.isStartElement() || xml.name() != u"f")
                    continue;
                const QXmlStreamAttributes f = xml.attributes();
                const QString index = f.value(QLatin1String("si")).toString();
                const bool isShared = f.value(QLatin1String("t")) == u"shared";
                arrayFormula = f.value(QLatin1String("t")) == u"array";
                cell.Formula = xml.readElementText();
                // In a group of shared formulas one cell carries the text and the others only the
                // index. The text is kept with its position, from which the distance to the other
                // cells is counted.
                if (isShared && !cell.Formula->isEmpty())
                    shared[index] = TShared{*cell.Formula, row, column};
                // The cell with the text is listed too; its distance is zero, and it also gets
                // rewritten as a plain formula.
                if (isShared)
                    sharedUsers.emplace_back(row, column, index);
            }
            // A formula's cached result goes: the program computes it anew from the new values.
            cell.Xml = cell.Formula && !arrayFormula
                           ? FormulaCell(CellReferenceName(row, column), cell.Style, *cell.Formula)
                           : text.mid(start, xml.characterOffset() - start);
            // The inner loop has read on to the end of the cell. Without this the next token would
            // seem to start right after the cell's start tag.
            previous = xml.characterOffset();
            current->Cells[column] = cell;
        } else if (xml.name() == u"mergeCells") {
            mergesStart = start;
        } else if (xml.name() == u"mergeCell") {
            if (const auto range = ParseRangeReference(attributes.value(QLatin1String("ref"))))
                Merges.append(*range);
        }
    }
    package.CheckXml(xml, path);
    // Head is set at the sheetData start tag, so an empty one means the part has none.
    if (Head.isEmpty())
        package.Damaged(QStringLiteral("в части %1 нет данных листа").arg(path));
    if (dataEnd >= 0)
        Tail = text.mid(dataEnd);
    if (mergesStart >= 0 && mergesEnd > mergesStart) {
        // Counting back from the end of the text fits both kinds of tail. For a self-closed
        // sheetData the tail begins with twelve added characters, tailStart lies twelve lower, and
        // the merges are still found at the right offset.
        const qsizetype tailStart = text.size() - Tail.size();
        MergesAt = mergesStart - tailStart;
        MergesXml = Tail.mid(MergesAt, mergesEnd - mergesStart);
        Tail.remove(MergesAt, mergesEnd - mergesStart);
    }
    // Shared formulas become formulas of their own, so that any cell can be written or copied alone.
    for (const auto& [userRow, userColumn, index] : sharedUsers) {
        const auto master = shared.find(index);
        TCellXml& cell = Rows[userRow].Cells[userColumn];
        cell.Formula = master == shared.end() ? QString()
                                              : MoveFormulaReferences(master->second.Formula, userRow - master->second.Row,
                                                                      userColumn - master->second.Column);
        cell.Xml = FormulaCell(CellReferenceName(userRow, userColumn), cell.Style, *cell.Formula);
    }
}

QString TXlsxTemplate::TSheetPart::Text() const
{
    QString text = Head;
    // Bounds of the cells written, for the dimension element. Rows and columns count from 1, so 0
    // means not set yet.
    int top = 0;
    int left = 0;
    int bottom = 0;
    int right = 0;
    for (const auto& [number, row] : Rows) {
        text += QStringLiteral("<row r=\"%1\"").arg(number);
        for (const auto& [name, value] : row.Attributes)
            text += Attribute(name, value);
        // A row with attributes but no cells is still written, for its height or format, but does
        // not widen the bounds.
        if (row.Cells.empty()) {
            text += QStringLiteral("/>");
            continue;
        }
        text += QLatin1Char('>');
        for (const auto& [column, cell] : row.Cells)
            text += cell.Xml;
        text += QStringLiteral("</row>");
        top = top == 0 ? number : top;
        bottom = number;
        // The first and last keys of the map are the outer columns of the row. Row 3 with B to D
        // and row 7 with A to C give A3:D7.
        left = left == 0 ? row.Cells.begin()->first : qMin(left, row.Cells.begin()->first);
        right = qMax(right, row.Cells.rbegin()->first);
    }
    if (top > 0) {
        static const QRegularExpression dimension(QStringLiteral("(<dimension\\s+ref=)(\"[^\"]*\"|'[^']*')"));
        const QRegularExpressionMatch match = dimension.match(text);
        if (match.hasMatch())
            text.replace(match.capturedStart(2), match.capturedLength(2),
                         QLatin1Char('"') + CellReferenceName(top, left) + QLatin1Char(':') +
                             CellReferenceName(bottom, right) + QLatin1Char('"'));
    }
    QString tail = Tail;
    QString merges = MergesXml;
    // An empty mergeCells element is not valid, so when the last merge is gone the whole element
    // is left out.
    if (MergesChanged && Merges.isEmpty()) {
        merges.clear();
    } else if (MergesChanged) {
        merges = QStringLiteral("<mergeCells count=\"%1\">").arg(Merges.size());
        for (const TCellRange& range : Merges)
            merges += QStringLiteral("<mergeCell ref=\"") + CellReferenceName(range.top, range.left) + QLatin1Char(':') +
                      CellReferenceName(range.bottom, range.right) + QStringLiteral("\"/>");
        merges += QStringLiteral("</mergeCells>");
    }
    // Merges return to where they stood; in a sheet that had none they go before the first element
    // that must follow them.
    const qsizetype at = MergesAt >= 0 ? MergesAt : FirstOf(tail, AfterMerges);
    if (at >= 0)
        tail.insert(at, merges);
    return text + tail;
}

TXlsxTemplate::TXlsxTemplate(const QString& fileName)
{
    if (!QFile::exists(fileName))
        throw ESheetError(QStringLiteral("Отсутствует файл шаблона: %1").arg(fileName));
    package_ = std::make_unique<XlsxPackage>(fileName);
    workbookPath_ = package_->WorkbookPath();
    const QHash<QString, Relationship> parts = package_->Relationships(workbookPath_);
    QXmlStreamReader xml(package_->Part(workbookPath_, true));
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        const QXmlStreamAttributes attributes = xml.attributes();
        if (xml.name() == u"sheet") {
            QString id;
            for (const QXmlStreamAttribute& attribute : attributes)
                if (attribute.name() == u"id" && !attribute.namespaceUri().isEmpty())
                    id = attribute.value().toString();
            const auto part = parts.constFind(id);
            // Only worksheets with a part are listed, so sheet numbers here skip chart sheets.
            // names_ and paths_ grow together and share their indexes.
            if (part != parts.constEnd() && part->type.endsWith(QLatin1String("/worksheet"))) {
                names_ << attributes.value(QLatin1String("name")).toString();
                paths_ << part->target;
            }
        } else if (xml.name() == u"definedName") {
            // Upper case on both sides, here and in SelectName, makes the lookup ignore case, as
            // names in a workbook do.
            const QString name = attributes.value(QLatin1String("name")).toString().toUpper();
            // The first definition of a name wins, for instance when several sheets define the
            // same one. Names that do not point into a sheet are left out.
            if (const auto target = SplitDefinedName(xml.readElementText()); target && !definedNames_.count(name))
                definedNames_[name] = *target;
        }
    }
    package_->CheckXml(xml, workbookPath_);
    if (names_.isEmpty())
        package_->Damaged(QStringLiteral("в книге нет листов"));
}

// Defined here because destroying the stored sheets needs the complete TSheetPart, which only this
// file has.
TXlsxTemplate::~TXlsxTemplate() = default;

QStringList TXlsxTemplate::SheetNames() const
{
    return names_;
}

// Takes numbers from 1 among the worksheets; selected_ counts from 0.
void TXlsxTemplate::SelectSheet(int number)
{
    if (number < 1 || number > names_.size())
        throw ESheetError(QStringLiteral("В книге нет листа № %1").arg(number));
    selected_ = number - 1;
}

void TXlsxTemplate::SelectSheet(const QString& name)
{
    const qsizetype index = names_.indexOf(name);
    if (index < 0)
        throw ESheetError(QStringLiteral("В книге нет листа \"%1\"").arg(name));
    selected_ = static_cast<int>(index);
}

// Parses a sheet at its first use and returns the same object afterwards, so edits add up until
// Save. Each sheet loaded this way is written anew by Save, even if nothing in it was changed.
TXlsxTemplate::TSheetPart& TXlsxTemplate::Sheet()
{
    std::unique_ptr<TSheetPart>& sheet = sheets_[selected_];
    if (!sheet) {
        auto read = std::make_unique<TSheetPart>();
        read->Read(*package_, paths_[selected_]);
        sheet = std::move(read);
    }
    return *sheet;
}

// Both type and content go into the XML as they are: type is ready attribute text with a leading
// space, content has to be escaped by the caller. Missing rows and cells are created, while an
// existing cell keeps its style.
void TXlsxTemplate::SetCell(int row, int column, const QString& type, const QString& content)
{
    if (row < 1 || row > 1048576 || column < 1 || column > 16384)
        throw ESheetError(QStringLiteral("Нет ячейки в строке %1, столбце %2").arg(row).arg(column));
    TRowXml& cells = Sheet().Rows[row];
    TCellXml& cell = cells.Cells[column];
    if (cell.Xml.isEmpty())   // a new cell takes the format of its row
        for (const auto& [name, value] : cells.Attributes)
            if (name == u"s")
                cell.Style = value;
    // Without this CopyRow would rebuild the cell from its former formula and lose the new value.
    cell.Formula.reset();
    cell.Xml = QStringLiteral("<c r=\"") + CellReferenceName(row, column) + QLatin1Char('"') +
               (cell.Style.isEmpty() ? QString() : Attribute(QStringLiteral("s"), cell.Style)) + type + QLatin1Char('>') +
               content + QStringLiteral("</c>");
}

// Inline strings keep the text within the sheet, so the shared strings part needs no change. The
// xml:space attribute protects spaces at either end.
void TXlsxTemplate::WriteText(int row, int column, const QString& text)
{
    SetCell(row, column, QStringLiteral(" t=\"inlineStr\""),
            QStringLiteral("<is><t xml:space=\"preserve\">") + EscapedCellText(text) + QStringLiteral("</t></is>"));
}

// Seventeen significant digits are enough to read back exactly the same double; 0.1 is written as
// 0.10000000000000001.
void TXlsxTemplate::WriteNumber(int row, int column, double value)
{
    SetCell(row, column, QString(), QStringLiteral("<v>") + QString::number(value, 'g', 17) + QStringLiteral("</v>"));
}

void TXlsxTemplate::WriteFormula(int row, int column, const QString& formula)
{
    // The file format stores formulas without the equals sign.
    const QString text = formula.startsWith(u'=') ? formula.mid(1) : formula;
    SetCell(row, column, QString(), QStringLiteral("<f>") + XmlEscape(text) + QStringLiteral("</f>"));
    // Has to follow SetCell, which clears the formula. With it set, CopyRow can shift the
    // references.
    Sheet().Rows[row].Cells[column].Formula = text;
}

// Also switches the selected sheet, and it stays switched for later calls by row and column. For a
// range the first cell is returned. On failure the selection, row and column keep their values.
void TXlsxTemplate::SelectName(const QString& name, int& row, int& column)
{
    const auto found = definedNames_.find(name.toUpper());
    const auto position = found == definedNames_.end() ? std::nullopt : ParseCellReference(found->second.second);
    if (!position || !names_.contains(found->second.first))
        throw ESheetError(QStringLiteral("В книге нет ячейки с именем \"%1\"").arg(name));
    SelectSheet(found->second.first);
    row = position->row;
    column = position->column;
}

void TXlsxTemplate::WriteText(const QString& name, const QString& text)
{
    int row = 0;
    int column = 0;
    // Comes first, since the overload called next writes to whichever sheet is selected.
    SelectName(name, row, column);
    WriteText(row, column, text);
}

void TXlsxTemplate::WriteNumber(const QString& name, double value)
{
    int row = 0;
    int column = 0;
    SelectName(name, row, column);
    WriteNumber(row, column, value);
}

void TXlsxTemplate::WriteFormula(const QString& name, const QString& formula)
{
    int row = 0;
    int column = 0;
    SelectName(name, row, column);
    WriteFormula(row, column, formula);
}

// Replaces the target row entirely, cells and attributes alike; no other rows are shifted. A
// source row that does not exist leaves the target empty.
void TXlsxTemplate::CopyRow(int source, int target)
{
    if (target < 1 || target > 1048576)
        throw ESheetError(QStringLiteral("Нет строки %1").arg(target));
    TSheetPart& sheet = Sheet();
    if (source == target)
        return;
    const auto from = sheet.Rows.find(source);
    TRowXml copy;
    if (from != sheet.Rows.end()) {
        for (const auto& [name, value] : from->second.Attributes)
            if (name != u"spans")
                copy.Attributes.append({name, value});
        for (const auto& [column, cell] : from->second.Cells) {
            TCellXml moved = cell;
            const QString reference = CellReferenceName(target, column);
            if (cell.Formula) {
                // Relative references follow the row: copying row 5 to row 8 moves them by 3, so
                // "C5*D5" becomes "C8*D8".
                moved.Formula = MoveFormulaReferences(*cell.Formula, target - source, 0);
                moved.Xml = FormulaCell(reference, cell.Style, *moved.Formula);
            } else {
                moved.Xml = MovedCell(cell.Xml, reference);
            }
            copy.Cells[column] = moved;
        }
    }
    sheet.Rows[target] = copy;
    QList<TCellRange> merges;
    // Only merges that lie within one row take part. Those of the target go, since its cells were
    // replaced, and those of the source are repeated: B5:D5 copied to row 8 adds B8:D8. Merges
    // over several rows stay as they are.
    for (const TCellRange& range : sheet.Merges)
        if (range.top != target || range.bottom != target)
            merges.append(range);
    for (const TCellRange& range : sheet.Merges)
        if (range.top == source && range.bottom == source)
            merges.append(TCellRange{target, range.left, target, range.right});
    // Once set, the flag stays set, even if a later copy changes no merges.
    sheet.MergesChanged = sheet.MergesChanged || merges != sheet.Merges;
    sheet.Merges = merges;
}

// Builds the new texts in memory first, then writes the whole package to a temporary file and puts
// that in place of fileName.
void TXlsxTemplate::Save(const QString& fileName)
{
    // Stale cached results are recalculated when the workbook opens; the calculation chain, which
    // lists the cells holding formulas, is dropped as the program rebuilds it.
    QString workbook = QString::fromUtf8(package_->Part(workbookPath_, true));
    static const QRegularExpression fullCalculation(QStringLiteral("\\sfullCalcOnLoad=(\"[^\"]*\"|'[^']*')"));
    const qsizetype calcAt = workbook.indexOf(QLatin1String("<calcPr"));
    if (calcAt >= 0) {
        const qsizetype tagEnd = workbook.indexOf(QLatin1Char('>'), calcAt);
        const QRegularExpressionMatch match = fullCalculation.match(workbook, calcAt);
        // The pattern may match in some later element, so a hit counts only before the end of the
        // calcPr tag. Otherwise the attribute is inserted right after the element name, which is
        // seven characters long with its bracket.
        if (match.hasMatch() && match.capturedStart() < tagEnd)
            workbook.replace(match.capturedStart(1), match.capturedLength(1), QStringLiteral("\"1\""));
        else
            workbook.insert(calcAt + 7, QStringLiteral(" fullCalcOnLoad=\"1\""));
    } else if (const qsizetype at = FirstOf(workbook, AfterCalculation); at >= 0) {
        // The schema fixes the order of elements in the workbook, so a new calcPr goes before the
        // first one that must follow it.
        workbook.insert(at, QStringLiteral("<calcPr fullCalcOnLoad=\"1\"/>"));
    }

    QString chainPath;
    QString chainId;
    const QHash<QString, Relationship> parts = package_->Relationships(workbookPath_);
    for (auto part = parts.constBegin(); part != parts.constEnd(); ++part)
        if (part->type.endsWith(QLatin1String("/calcChain"))) {
            chainPath = part->target;
            chainId = part.key();
        }
    // New contents by entry path; an entry not listed here is copied from the template.
    std::map<QString, QByteArray> replaced{{workbookPath_, workbook.toUtf8()}};
    if (!chainPath.isEmpty()) {
        const QString relsPath = XlsxPackage::RelationshipsPath(workbookPath_);
        QString rels = QString::fromUtf8(package_->Part(relsPath, true));
        // The calculation chain has to vanish in three places: here, in the content types and
        // among the entries. A mention left behind would name a part that is not there. The word
        // boundary keeps the enclosing Relationships element from matching.
        rels.remove(QRegularExpression(QStringLiteral("<Relationship\\b[^>]*\\bId=\"") +
                                       QRegularExpression::escape(chainId) + QStringLiteral("\"[^>]*>(</Relationship>)?")));
        replaced[relsPath] = rels.toUtf8();
        QString types = QString::fromUtf8(package_->Part(QStringLiteral("[Content_Types].xml"), true));
        // Content types name parts from the root with a leading slash, which chainPath lacks.
        types.remove(QRegularExpression(QStringLiteral("<Override\\b[^>]*\\bPartName=\"/") +
                                        QRegularExpression::escape(chainPath) + QStringLiteral("\"[^>]*>(</Override>)?")));
        replaced[QStringLiteral("[Content_Types].xml")] = types.toUtf8();
    }
    for (const auto& [index, sheet] : sheets_)
        replaced[paths_[index]] = sheet->Text().toUtf8();

    // Lies beside the target, so the final step is a rename within one folder, and an existing
    // book is not touched while the archive is being written.
    const QString temporary = fileName + QStringLiteral(".part");
    try {
        TZipArchive zip;
        zip.Open(temporary, TZipArchive::OpenMode::Create);
        for (const QString& entry : package_->EntryNames()) {
            if (entry.endsWith(QLatin1Char('/')) || entry.compare(chainPath, Qt::CaseInsensitive) == 0)
                continue;
            const auto change = replaced.find(entry);
            zip.WriteEntry(entry, change != replaced.end() ? change->second : package_->Part(entry, true));
        }
        // Closed inside the try block, so that a zip error raised on finishing the archive also
        // counts as a failed write.
        zip.Close();
    } catch (const EZipError& e) {
        QFile::remove(temporary);
        throw ESheetError(QStringLiteral("Не удалось записать книгу %1: %2").arg(fileName, e.Message));
    }
    // QFile::rename does not overwrite an existing file, so the old book has to go first.
    QFile::remove(fileName);
    if (!QFile::rename(temporary, fileName)) {
        QFile::remove(temporary);
        throw ESheetError(QStringLiteral("Не удалось записать книгу %1").arg(fileName));
    }
}

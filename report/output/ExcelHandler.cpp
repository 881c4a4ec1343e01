/*
 * Writes report sheets as an XML spreadsheet workbook and reads such a workbook back from SAX
 * events. Writing goes from WorkbookText through WriteWorkbook, which puts all styles before the
 * worksheets. Reading keeps its place in members between events: the open style, the current
 * sheet, its row and column, and a map from style IDs to list indexes. Cells find their style
 * through that map, so styles must come first in the file. Sizes are pixels in the sheets and
 * points in the file, converted by pointScale_.
 */
#include "report/output/ExcelHandler.h"

#include "report/output/ReportSheets.h"
#include "report/output/SheetOutput.h"

#include "platform/text/DateTime.h"
#include "platform/text/Exception.h"
#include "platform/text/Format.h"
#include "platform/text/XmlText.h"

#include <QColor>
#include <QDateTime>
#include <cmath>

namespace {

// Writer and reader share these two defaults: a size left out on writing is set again by
// StartTable. Changing them alters how files saved earlier without sizes are read.
constexpr int DefaultColumnWidth = 64;   // pixels of a column that writes no Column element
constexpr int DefaultRowHeight = 17;
// The position is the side number that GetStyleBorder and SetStyleBorder take, so the order must
// not change.
const char* const SideNames[4] = {"Left", "Top", "Right", "Bottom"};
// The position is the value of TLineStyle::Style, for writing and reading alike.
const char* const LineStyleNames[5] = {"Continuous", "Dash", "Dot", "DashDot", "DashDotDot"};

// The value goes in as it is; a caller passing free text such as a font or sheet name has to
// escape it first.
QString Attr(const char* name, const QString& value)
{
    return QLatin1String(name) + QLatin1String("=\"") + value + QLatin1Char('"');
}

QString Attr(const char* name, qint64 value)
{
    return Attr(name, QString::number(value));
}

// Two digits per channel with leading zeros, so that the text always has six digits after the "#".
QString HexColor(TColor color)
{
    const QRgb rgb = ColorRgb(color);
    return QStringLiteral("#%1%2%3")
        .arg(qRed(rgb), 2, 16, QLatin1Char('0'))
        .arg(qGreen(rgb), 2, 16, QLatin1Char('0'))
        .arg(qBlue(rgb), 2, 16, QLatin1Char('0'))
        .toUpper();
}

// A number in its shortest decimal form with a point.
QString PlainNumber(double value)
{
    // Shortest means the fewest digits that read back as the same double. The point does not
    // depend on the user's locale, which ReadNumber relies on.
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

// A rich-text cell as the workbook's formatted string: its runs in the HTML elements the spreadsheet
// program reads there, paragraphs and line breaks as line feeds, tables as tab-separated lines.
QString RichData(const std::vector<THtmlBlock>& blocks, double cellPoints)
{
    // The line feeds are replaced after escaping; the other way round, the ampersand of the
    // character reference would itself be escaped.
    const auto text = [](const QString& plain) { return XmlEscape(plain).replace(QLatin1Char('\n'), QLatin1String("&#10;")); };
    QString out;
    for (std::size_t b = 0; b < blocks.size(); ++b) {
        const THtmlBlock& block = blocks[b];
        // The separator goes between blocks, so there is no line feed after the last one.
        if (b > 0)
            out += QLatin1String("&#10;");
        if (block.Table) {
            // Only the text of a table is kept; fonts inside it are not written.
            out += text(HtmlPlainText(THtmlText{{block}}));
            continue;
        }
        out += text(HtmlListMarker(block));
        for (const THtmlRun& run : block.Runs) {
            const THtmlFont& font = run.Font;
            QString open;
            QString close;
            // Start tags are appended and end tags put in front, so the elements nest properly:
            // bold and italic give <B><I>text</I></B>.
            const auto wrap = [&](const QString& start, const char* tag) {
                open += start;
                close.prepend(QLatin1String("</") + QLatin1String(tag) + QLatin1Char('>'));
            };
            QString fontAttributes;
            // The size is written only where the run changes it. A relative step is worked out
            // against the cell's own size in points.
            if (font.SizeStep != 0 || font.PointSize > 0)
                fontAttributes += QLatin1Char(' ') + Attr("html:Size", PlainNumber(font.Points(cellPoints)));
            if (font.HasColor)
                fontAttributes += QLatin1Char(' ') + Attr("html:Color", QColor::fromRgb(font.Color).name().toUpper());
            if (!fontAttributes.isEmpty())
                wrap(QStringLiteral("<Font") + fontAttributes + QLatin1Char('>'), "Font");
            // The sign of Script picks superscript or subscript, and 0 gives neither.
            for (const auto& [on, tag] : {std::pair{font.Bold, "B"}, std::pair{font.Italic, "I"},
                                          std::pair{font.Underline, "U"}, std::pair{font.StrikeOut, "S"},
                                          std::pair{font.Script > 0, "Sup"}, std::pair{font.Script < 0, "Sub"}})
                if (on)
                    wrap(QLatin1Char('<') + QLatin1String(tag) + QLatin1Char('>'), tag);
            out += open + text(run.Text) + close;
        }
    }
    return out;
}

// Pixels in points, rounded to two decimals.
QString Points(int pixels, double pointScale)
{
    // At 96 pixels per inch the scale is 96 / 72, so 17 pixels give 12.75 points and 64 give 48.
    return PlainNumber(std::round(pixels / pointScale * 100) / 100);
}

QString StyleId(int index)
{
    // Numbers in the file start at 1: index 0 is "s1", and a negative index means the default
    // style.
    return index < 0 ? QStringLiteral("Default") : QStringLiteral("s%1").arg(index + 1);
}

double ReadNumber(const QString& text)
{
    // Blanks around the number are allowed, but an empty text is not a number and throws like any
    // other bad one.
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    if (!ok)
        throw Exception(QStringLiteral("\"%1\" не является числом").arg(text));
    return value;
}

int ReadInteger(const QString& text)
{
    // Fractions are accepted and rounded, halves away from zero: "12.5" gives 13.
    return static_cast<int>(std::lround(ReadNumber(text)));
}

// "#RRGGBB" or a decimal colour value.
TColor ReadColor(const QString& text)
{
    if (text.startsWith(QLatin1Char('#'))) {
        bool ok = false;
        const uint rgb = text.mid(1).toUInt(&ok, 16);
        if (!ok)
            throw Exception(QStringLiteral("\"%1\" не является цветом").arg(text));
        // TColor keeps red in the lowest byte and the text has it first, so red and blue change
        // places: "#FF8000" becomes 0x0080FF.
        return static_cast<TColor>(((rgb & 0xFF) << 16) | (rgb & 0xFF00) | ((rgb >> 16) & 0xFF));
    }
    return static_cast<TColor>(ReadInteger(text));
}

int IndexOfName(const char* const* names, int count, const QString& name, int fallback)
{
    // The comparison is exact, including case; the caller chooses through `fallback` what an
    // unknown name means.
    for (int i = 0; i < count; ++i)
        if (name == QLatin1String(names[i]))
            return i;
    return fallback;
}

// yyyy-mm-ddThh:nn:ss[.zzz] as the local date and time texts.
QString DateTimeText(const QString& text)
{
    // The first 19 characters are the date and time down to the second; a fraction is dealt with
    // separately below.
    QDateTime value = QDateTime::fromString(text.left(19), QStringLiteral("yyyy-MM-ddTHH:mm:ss"));
    if (!value.isValid())
        throw Exception(QStringLiteral("\"%1\" не является датой").arg(text));
    const qsizetype dot = text.indexOf(QLatin1Char('.'), 19);
    // Only a point directly after the seconds starts a fraction: ".5" is read as 0.5 and adds 500
    // milliseconds.
    if (dot == 19)
        value = value.addMSecs(qRound(ReadNumber(QStringLiteral("0") + text.mid(dot)) * 1000));
    const TDateTime stamp = DateTimeFromQt(value);
    QString result;
    // Dates up to the end of 1899 stand for a time without a date. So 1899-12-31T08:30:00 gives
    // only the time, and 2024-05-12T00:00:00, whose midnight is left out below, only the date.
    if (value.date() > QDate(1899, 12, 31))
        result = DateToStr(stamp);
    if (value.time() != QTime(0, 0)) {
        if (!result.isEmpty())
            result += QLatin1Char(' ');
        result += TimeToStr(stamp);
    }
    return result;
}

}   // namespace

// Keeps a reference, so the form must outlive the handler. The scale is screen pixels per point,
// for instance 96 / 72 = 1.333.
TExcelHandler::TExcelHandler(IReportSheets& form) : form_(form), pointScale_(ScreenPixelsPerInch() / 72.0) {}

TExcelHandler::~TExcelHandler() = default;

// ---- writing ----

void TExcelHandler::WriteWorkbook(QStringList& lines, bool currentSheetOnly)
{
    const char* office = "urn:schemas-microsoft-com:office:office";
    const char* excel = "urn:schemas-microsoft-com:office:excel";
    const char* sheet = "urn:schemas-microsoft-com:office:spreadsheet";
    // The Workbook start tag is spread over several lines and is closed only after the last
    // namespace.
    lines << QStringLiteral("<?xml version=\"1.0\" ?>")
          << QStringLiteral("<Workbook ") + Attr("xmlns", QLatin1String(sheet)) << Attr("xmlns:o", QLatin1String(office))
          << Attr("xmlns:x", QLatin1String(excel)) << Attr("xmlns:ss", QLatin1String(sheet))
          << Attr("xmlns:html", QStringLiteral("http://www.w3.org/TR/REC-html40")) + QLatin1Char('>')
          << QStringLiteral("<DocumentProperties ") + Attr("xmlns", QLatin1String(office)) + QLatin1Char('>')
          << QStringLiteral("<Author></Author>") << QStringLiteral("<LastAuthor></LastAuthor>")
          << QStringLiteral("<Created></Created>") << QStringLiteral("<LastSaved></LastSaved>")
          << QStringLiteral("<Company></Company>") << QStringLiteral("<Version>10.2625</Version>")
          << QStringLiteral("</DocumentProperties>")
          << QStringLiteral("<OfficeDocumentSettings ") + Attr("xmlns", QLatin1String(office)) + QLatin1Char('>')
          << QStringLiteral("<DownloadComponents/>")
          << QStringLiteral("<LocationOfComponents ") + Attr("HRef", QStringLiteral("/")) + QStringLiteral("/>")
          << QStringLiteral("</OfficeDocumentSettings>")
          << QStringLiteral("<ExcelWorkbook ") + Attr("xmlns", QLatin1String(excel)) + QLatin1Char('>')
          << QStringLiteral("<ProtectStructure>False</ProtectStructure>")
          << QStringLiteral("<ProtectWindows>False</ProtectWindows>") << QStringLiteral("</ExcelWorkbook>")
          << QStringLiteral("<Styles>");

    std::vector<TRepGridModel*> sheets;
    // With currentSheetOnly the active sheet is written whether or not its tab is visible;
    // otherwise the sheets with a visible tab are, in their order.
    for (int i = 0; i < form_.SheetCount(); ++i)
        if (currentSheetOnly ? i == form_.ActiveSheet() : form_.SheetTabVisible(i))
            sheets.push_back(form_.SheetAt(i));
    // A style without a font of its own shows the sheet's font.
    const TRepFont fallbackFont = sheets.empty() ? TRepFont() : sheets.front()->Font;
    // Starts at -1, the default style, which StyleId names "Default". Cells with no valid style
    // refer to it.
    for (int i = -1; i < form_.GetStyleList()->Count(); ++i)
        WriteStyle(lines, i, fallbackFont);
    lines << QStringLiteral("</Styles>");
    for (TRepGridModel* grid : sheets)
        WriteWorksheet(lines, *grid);
    lines << QStringLiteral("</Workbook>");
}

// Writes one style with its children in a fixed order: alignment, borders, font, interior. What
// equals the reader's defaults or says nothing is mostly left out. StartStyleChild is the
// counterpart and has to change along with it.
void TExcelHandler::WriteStyle(QStringList& lines, int index, const TRepFont& fallbackFont)
{
    const TCellStyle& style = *form_.GetStyle(index);
    lines << QStringLiteral("<Style ") + Attr("ss:ID", StyleId(index)) + QLatin1Char('>');

    QString alignment = QStringLiteral("<Alignment ");
    // When both flags are set, right wins over centre, and below that bottom wins over centre.
    const char* horizontal = style.Flags & tfRight ? "Right" : style.Flags & tfCenter ? "Center" : "Left";
    const char* vertical = style.Flags & tfBottom ? "Bottom" : style.Flags & tfVCenter ? "Center" : "Top";
    alignment += Attr("ss:Horizontal", QLatin1String(horizontal)) + QLatin1Char(' ');
    alignment += Attr("ss:Vertical", QLatin1String(vertical)) + QLatin1Char(' ');
    if (style.Flags & tfWordBreak)
        alignment += Attr("ss:WrapText", QStringLiteral("1")) + QLatin1Char(' ');
    // The file counts the angle in the opposite direction; StartStyleChild turns the sign back.
    if (style.Rotate != 0)
        alignment += Attr("ss:Rotate", -style.Rotate) + QLatin1Char(' ');
    lines << alignment + QStringLiteral("/>");

    QString borders;
    for (int side = 0; side < 4; ++side) {
        const TLineStyle* line = style.GetStyleBorder(side);
        // Style 5 has no name in the table and writes no border. Values above it fall back to a
        // continuous line below, which keeps the index inside the table.
        if (!line || line->Width <= 0 || line->Style == 5)
            continue;
        // The weight is capped at 3, so wider lines come back as 3 when the file is read again.
        borders += QStringLiteral("<Border ") + Attr("ss:Position", QLatin1String(SideNames[side])) + QLatin1Char(' ') +
                   Attr("ss:LineStyle", QLatin1String(LineStyleNames[line->Style <= 4 ? line->Style : 0])) +
                   QLatin1Char(' ') + Attr("ss:Weight", qMin<int>(line->Width, 3));
        if (line->Color != 0)
            borders += QLatin1Char(' ') + Attr("ss:Color", HexColor(line->Color)) + QLatin1Char(' ');
        borders += QStringLiteral("/>");
    }
    // The Borders element appears only when at least one side has a line.
    if (!borders.isEmpty())
        lines << QStringLiteral("<Borders>") << borders << QStringLiteral("</Borders>");

    const TRepFont& font = style.Font ? *style.Font : fallbackFont;
    QString fontLine = QStringLiteral("<Font ") + Attr("ss:FontName", XmlEscape(font.Name)) + QLatin1Char(' ') +
                       Attr("x:CharSet", font.Charset) + QLatin1Char(' ') + Attr("ss:Size", font.Size()) +
                       QLatin1Char(' ');
    // The window text colour and 0 are left to the reader's default.
    if (font.Color != clWindowText && font.Color != 0)
        fontLine += Attr("ss:Color", HexColor(font.Color)) + QLatin1Char(' ');
    const std::pair<bool, QString> fontStyles[] = {{font.Bold, Attr("ss:Bold", QStringLiteral("1"))},
                                                   {font.Italic, Attr("ss:Italic", QStringLiteral("1"))},
                                                   {font.StrikeOut, Attr("ss:StrikeThrough", QStringLiteral("1"))},
                                                   {font.Underline, Attr("ss:Underline", QStringLiteral("Single"))}};
    for (const auto& [on, attribute] : fontStyles)
        if (on)
            fontLine += attribute + QLatin1Char(' ');
    lines << fontLine + QStringLiteral("/>");

    // A window-coloured or white ground counts as no fill, so its pattern is not written either.
    if (style.Background != clWindow && style.Background != clWhite)
        lines << QStringLiteral("<Interior ") + Attr("ss:Color", HexColor(style.Background)) + QLatin1Char(' ') +
                     Attr("ss:Pattern", PatternName(style.Pattern)) + QStringLiteral(" />");
    lines << QStringLiteral("</Style>");
}

// Writes one sheet: column widths, rows with their cells, then the page setup. Row 0 and column 0
// are the sheet's headers and are not written, so data indexes match the file's, which start at 1.
void TExcelHandler::WriteWorksheet(QStringList& lines, TRepGridModel& grid)
{
    // Spreadsheet programs allow 31 characters in a sheet name. It is cut before escaping, so that
    // no entity is split.
    lines << QStringLiteral("<Worksheet ") + Attr("ss:Name", XmlEscape(grid.ReportTitle.left(31))) + QLatin1Char('>');
    lines << QStringLiteral("<Table ") + Attr("ss:ExpandedColumnCount", grid.ColCount() - 1) + QLatin1Char(' ') +
                 Attr("ss:ExpandedRowCount", grid.RowCount() - 1) + QLatin1Char('>');
    // Set while columns of default width are being left out. The next Column element then needs
    // its index: with widths 64, 80, 80 column 2 gets ss:Index and column 3 follows without one.
    bool skipped = false;
    for (int col = 1; col < grid.ColCount(); ++col) {
        const int width = grid.GetColWidth(col);
        if (width == DefaultColumnWidth) {
            skipped = true;
            continue;
        }
        lines << QStringLiteral("<Column ") + (skipped ? Attr("ss:Index", col) + QLatin1Char(' ') : QString()) +
                     Attr("ss:AutoFitWidth", QStringLiteral("0")) + QLatin1Char(' ') +
                     Attr("ss:Width", Points(width, pointScale_)) + QStringLiteral("/>");
        skipped = false;
    }
    // Every row gets an element, even one without cells, so rows need no index of their own.
    for (int row = 1; row < grid.RowCount(); ++row) {
        const int height = grid.GetRowHeight(row);
        lines << (height == DefaultRowHeight
                      ? QStringLiteral("<Row>")
                      : QStringLiteral("<Row ") + Attr("ss:AutoFitHeight", QStringLiteral("0")) + QLatin1Char(' ') +
                            Attr("ss:Height", Points(height, pointScale_)) + QLatin1Char('>'));
        // The last column for which a cell was written. A cell that does not directly follow it
        // needs ss:Index.
        int written = 0;
        for (int col = 1; col < grid.ColCount();) {
            const TCellProp* cell = grid.FindCellProp(col, row);
            // Cells without content of their own are skipped; the gap shows up as an index on the
            // next cell.
            if (!cell || cell->IsEmptyCell()) {
                ++col;
                continue;
            }
            QString line = QStringLiteral("<Cell ");
            if (col != written + 1)
                line += Attr("ss:Index", col) + QLatin1Char(' ');
            // Spans count the additional columns or rows, so 0 means not merged, just as in the
            // file.
            if (cell->GetColSpan() > 0)
                line += Attr("ss:MergeAcross", cell->GetColSpan()) + QLatin1Char(' ');
            if (cell->GetRowSpan() > 0)
                line += Attr("ss:MergeDown", cell->GetRowSpan()) + QLatin1Char(' ');
            line += Attr("ss:StyleID", StyleId(form_.GetStyleList()->IsValid(cell->StyleIndex) ? cell->StyleIndex : -1)) +
                    QLatin1Char('>');
            // The text as displayed, which is why the type is always String: numbers and dates go
            // out already formatted.
            const QString text = grid.GetCellDisplayText(col, row);
            // Rich text needs the ss:Data element with the HTML namespace, and the cell's font
            // size as the base for relative sizes in RichData.
            if (IsHtmlCell(cell, text))
                line += QStringLiteral("<ss:Data ") + Attr("ss:Type", QStringLiteral("String")) + QLatin1Char(' ') +
                        Attr("xmlns", QStringLiteral("http://www.w3.org/TR/REC-html40")) + QLatin1Char('>') +
                        RichData(ParseCellHtml(text).Blocks, qAbs(grid.GetCellFont(col, row).Size())) +
                        QStringLiteral("</ss:Data>");
            else if (!text.isEmpty())
                line += QStringLiteral("<Data ") + Attr("ss:Type", QStringLiteral("String")) + QLatin1Char('>') +
                        XmlEscape(text) + QStringLiteral("</Data>");
            lines << line + QStringLiteral("</Cell>");
            written = col;
            // Steps over the columns that the merge covers. After a cell in column 1 with a span
            // of 2 the next is column 4, and since `written` is 1 that one carries an index.
            col += cell->GetColSpan() + 1;
        }
        lines << QStringLiteral("</Row>");
    }
    lines << QStringLiteral("</Table>");
    lines << QStringLiteral("<WorksheetOptions ") + Attr("xmlns", QStringLiteral("urn:schemas-microsoft-com:office:excel")) +
                 QLatin1Char('>');

    TRepPage& page = grid.Page;
    // The file has its margins in inches. The page is the sheet's own object, so its units are
    // remembered here and put back after the margins are written.
    const int units = page.Units();
    page.SetUnits(TRepUnitBase::unInches);
    const auto margin = [&page](int index) { return PlainNumber(static_cast<double>(page.GetPageValue(index))); };
    lines << QStringLiteral("<PageSetup>")
          << QStringLiteral("<Layout ") +
                 Attr("x:Orientation", page.Orientation() == TPrinterOrientation::poLandscape ? QStringLiteral("Landscape")
                                                                                              : QStringLiteral("Portrait")) +
                 QStringLiteral("/>")
          << QStringLiteral("<PageMargins ") + Attr("x:Bottom", margin(TRepPage::pvBottomMargin)) + QLatin1Char(' ') +
                 Attr("x:Left", margin(TRepPage::pvLeftMargin)) + QLatin1Char(' ') +
                 Attr("x:Right", PlainNumber(qMin(0.2, static_cast<double>(page.GetPageValue(TRepPage::pvRightMargin))))) +
                 QLatin1Char(' ') + Attr("x:Top", margin(TRepPage::pvTopMargin)) + QStringLiteral("/>")
          << QStringLiteral("</PageSetup>") << QStringLiteral("<Print>")
          << QStringLiteral("<PaperSizeIndex>") + QLatin1String(page.PaperSize() == 8 ? "8" : "9") +
                 QStringLiteral("</PaperSizeIndex>")
          << QStringLiteral("</Print>");
    page.SetUnits(units);
    lines << QStringLiteral("</WorksheetOptions>") << QStringLiteral("</Worksheet>");
}

void TExcelHandler::SaveWorkbook(const QString& fileName, bool currentSheetOnly)
{
    // The join puts no line end after the last line, so one is added. The XML declaration names no
    // encoding, which makes UTF-8 the right one.
    SaveOutputFile(fileName, (WorkbookText(currentSheetOnly) + QLatin1String("\r\n")).toUtf8());
}

QString TExcelHandler::WorkbookText(bool currentSheetOnly)
{
    QStringList lines;
    WriteWorkbook(lines, currentSheetOnly);
    return lines.join(QLatin1String("\r\n"));
}

// ---- reading ----

bool TExcelHandler::StartElement(ISAXDocument&, const QString& name, const IAttributeList& attributes)
{
    // The branches below take an empty value for a missing attribute. Their order matters: a Style
    // start comes first, then everything inside an open style goes to StartStyleChild, and only
    // then do the worksheet elements get their turn. The result is false for elements that no
    // branch knows.
    const auto value = [&attributes](const char* attribute) { return attributes.GetValueByName(QLatin1String(attribute)); };
    if (name == QLatin1String("Worksheet")) {
        inWorksheet_ = true;
        // Page options count only after this sheet's own table has been read, because before that
        // there is no sheet to put them on.
        tableRead_ = false;
        sheetName_ = value("ss:Name");
    } else if (name == QLatin1String("Style")) {
        // Starts from Arial 10 and then takes over the parent's style, if that was read earlier. A
        // parent that comes later in the file is not found.
        auto style = std::make_unique<TCellStyle>();
        TRepFont arial;
        arial.Name = QStringLiteral("Arial");
        arial.SetSize(10);
        style->SetFont(arial);
        const auto parent = styleMap_.constFind(value("ss:Parent"));
        if (parent != styleMap_.cend() && form_.GetStyleList()->IsValid(*parent))
            style->Assign(*form_.GetStyleList()->Style(*parent));
        // The plain pointer is taken before the list receives the style: the child elements that
        // follow still change it, until the end tag resets style_.
        style_ = style.get();
        const QString id = value("ss:ID");
        styleMap_[id] = form_.GetStyleList()->Add(std::move(style));
    } else if (style_) {
        StartStyleChild(name, attributes);
    } else if (!inWorksheet_) {
        // Outside a worksheet only these two containers are known.
        return name == QLatin1String("Workbook") || name == QLatin1String("Styles");
    } else if (name == QLatin1String("Table")) {
        StartTable(attributes);
    } else if (name == QLatin1String("Column") && grid_) {
        // Without an index the element stands for the column after the last one covered.
        columnIndex_ = value("ss:Index").isEmpty() ? columnIndex_ + 1 : ReadInteger(value("ss:Index"));
        const QString width = value("ss:Width");
        if (!width.isEmpty()) {
            const int pixels = static_cast<int>(std::lround(ReadNumber(width) * pointScale_));
            const int span = value("ss:Span").isEmpty() ? 0 : ReadInteger(value("ss:Span"));
            // The span counts further columns of the same width: index 2 with span 3 covers 2 to
            // 5, and columnIndex_ ends at 5. A width of 0 is set on the first column only, though
            // the span is still counted. Columns outside the table are passed over.
            for (int col = columnIndex_; col <= columnIndex_ + (pixels > 0 ? span : 0); ++col)
                if (col > 0 && col < grid_->ColCount())
                    grid_->SetColWidth(col, pixels);
            columnIndex_ += span;
        } else if (!value("ss:Span").isEmpty()) {
            columnIndex_ += ReadInteger(value("ss:Span"));
        }
    } else if (name == QLatin1String("Row") && grid_) {
        // Rows count on from the last one unless an index is given; a height for a row outside the
        // table is ignored.
        rowIndex_ = value("ss:Index").isEmpty() ? rowIndex_ + 1 : ReadInteger(value("ss:Index"));
        const QString height = value("ss:Height");
        if (!height.isEmpty() && rowIndex_ > 0 && rowIndex_ < grid_->RowCount())
            grid_->SetRowHeight(rowIndex_, static_cast<int>(std::lround(ReadNumber(height) * pointScale_)));
        // Cells reuse the column counter that the Column elements left behind. The merge is
        // cleared too, or the last merged cell of one row would push the first cell of the next to
        // the right.
        columnIndex_ = 0;
        mergeAcross_ = 0;
    } else if (name == QLatin1String("Cell") && grid_) {
        StartCell(attributes);
    } else if (name == QLatin1String("Data")) {
        // Kept until the end tag, where EndData decides how to read the text.
        dataType_ = value("ss:Type");
    } else if (name == QLatin1String("WorksheetOptions") && tableRead_) {
        inOptions_ = true;
    } else if (inOptions_ && grid_ && name == QLatin1String("Layout")) {
        grid_->Page.SetOrientation(value("x:Orientation") == QLatin1String("Landscape") ? TPrinterOrientation::poLandscape
                                                                                        : TPrinterOrientation::poPortrait);
    } else if (inOptions_ && grid_ && name == QLatin1String("PageMargins")) {
        TRepPage& page = grid_->Page;
        const int units = page.Units();
        // Margins arrive in inches, so the page works in them for a moment and then gets its own
        // units back. Margins missing from the file keep their values.
        page.SetUnits(TRepUnitBase::unInches);
        const std::pair<const char*, int> margins[] = {{"x:Top", TRepPage::pvTopMargin},
                                                       {"x:Bottom", TRepPage::pvBottomMargin},
                                                       {"x:Left", TRepPage::pvLeftMargin},
                                                       {"x:Right", TRepPage::pvRightMargin}};
        for (const auto& [attribute, index] : margins)
            if (!value(attribute).isEmpty())
                page.SetPageValue(index, ReadNumber(value(attribute)));
        page.SetUnits(units);
    } else {
        return false;
    }
    return true;
}

// Applies one child element to the style opened last. It is called only while style_ is set;
// elements it does not know are ignored.
void TExcelHandler::StartStyleChild(const QString& name, const IAttributeList& attributes)
{
    const auto value = [&attributes](const char* attribute) { return attributes.GetValueByName(QLatin1String(attribute)); };
    TCellStyle& style = *style_;
    if (name == QLatin1String("Font")) {
        // Character set and colour carry over from the inherited font when the element lacks them.
        // Name and size go back to Arial 10 instead, and bold, italic, strikeout and underline are
        // cleared unless given.
        TRepFont font = style.Font.value_or(TRepFont());
        font.Name = value("ss:FontName").isEmpty() ? QStringLiteral("Arial") : value("ss:FontName");
        if (!value("x:CharSet").isEmpty())
            font.Charset = ReadInteger(value("x:CharSet"));
        font.SetSize(value("ss:Size").isEmpty() ? 10 : ReadInteger(value("ss:Size")));
        if (!value("ss:Color").isEmpty())
            font.Color = ReadColor(value("ss:Color"));
        font.Bold = value("ss:Bold") == QLatin1String("1");
        font.Italic = value("ss:Italic") == QLatin1String("1");
        font.StrikeOut = value("ss:StrikeThrough") == QLatin1String("1");
        font.Underline = !value("ss:Underline").isEmpty();
        style.Font = font;
    } else if (name == QLatin1String("Alignment")) {
        int& flags = style.Flags;
        const QString vertical = value("ss:Vertical");
        // Bottom and centre exclude each other, so setting one clears the other. Both need
        // tfSingleLine, and top drops all three.
        if (vertical == QLatin1String("Bottom"))
            flags = (flags & ~tfVCenter) | tfBottom | tfSingleLine;
        else if (vertical == QLatin1String("Center"))
            flags = (flags & ~tfBottom) | tfVCenter | tfSingleLine;
        else if (vertical == QLatin1String("Top"))
            flags &= ~(tfBottom | tfVCenter | tfSingleLine);
        const QString horizontal = value("ss:Horizontal");
        if (horizontal == QLatin1String("Right"))
            flags = (flags & ~tfCenter) | tfRight;
        else if (horizontal == QLatin1String("Center"))
            flags = (flags & ~tfRight) | tfCenter;
        else if (horizontal == QLatin1String("Left"))
            flags &= ~(tfRight | tfCenter);
        // Comes after the vertical alignment because wrapping overrides it: Bottom together with
        // WrapText ends up as tfWordBreak without tfBottom or tfSingleLine.
        if (value("ss:WrapText") == QLatin1String("1"))
            flags = (flags | tfWordBreak) & ~(tfSingleLine | tfVCenter | tfBottom);
        if (!value("ss:Rotate").isEmpty())
            style.Rotate = static_cast<qint16>(-ReadInteger(value("ss:Rotate")));
    } else if (name == QLatin1String("Border") && !value("ss:Weight").isEmpty()) {
        // A border without a weight never gets here. An unknown line style becomes a continuous
        // line, while an unknown position leaves the style unchanged.
        TLineStyle line(ReadInteger(value("ss:Weight")));
        line.Style = static_cast<quint8>(IndexOfName(LineStyleNames, 5, value("ss:LineStyle"), 0));
        if (!value("ss:Color").isEmpty())
            line.Color = ReadColor(value("ss:Color"));
        const int side = IndexOfName(SideNames, 4, value("ss:Position"), -1);
        if (side >= 0)
            style.SetStyleBorder(side, &line);
    } else if (name == QLatin1String("Interior") && !value("ss:Color").isEmpty()) {
        style.Background = ReadColor(value("ss:Color"));
        style.Pattern = static_cast<quint8>(PatternFromName(value("ss:Pattern")));
    } else if (name == QLatin1String("NumberFormat")) {
        const QString format = value("ss:Format");
        // Dates and times become text in the sheet, so their alignment to the right is set through
        // the style.
        if (format == QLatin1String("Short Date") || format == QLatin1String("Short Time"))
            style.Flags = (style.Flags & ~tfCenter) | tfRight;
    }
}

// Prepares the next sheet for the table that starts. The n-th table fills the n-th sheet of the
// form: sheets already there are reset and reused, and missing ones are added.
void TExcelHandler::StartTable(const IAttributeList& attributes)
{
    ++sheetCount_;
    while (form_.SheetCount() < sheetCount_)
        form_.AddSheet();
    grid_ = form_.SheetAt(sheetCount_ - 1);
    grid_->ResetGrid();
    grid_->ClearSpanMasters();
    grid_->ReportTitle = sheetName_;
    const QString cols = attributes.GetValueByName(QStringLiteral("ss:ExpandedColumnCount"));
    const QString rows = attributes.GetValueByName(QStringLiteral("ss:ExpandedRowCount"));
    // One more than declared, for the header at index 0. A missing, zero or negative count still
    // gives one data column, and the same holds for rows.
    grid_->SetColCount(qMax(cols.isEmpty() ? 1 : ReadInteger(cols), 1) + 1);
    grid_->SetRowCount(qMax(rows.isEmpty() ? 1 : ReadInteger(rows), 1) + 1);
    // The file leaves out default sizes, so they are set first; Column and Row elements then
    // override them.
    for (int col = 1; col < grid_->ColCount(); ++col)
        grid_->SetColWidth(col, DefaultColumnWidth);
    for (int row = 1; row < grid_->RowCount(); ++row)
        grid_->SetRowHeight(row, DefaultRowHeight);
    rowIndex_ = 0;
    columnIndex_ = 0;
}

void TExcelHandler::StartCell(const IAttributeList& attributes)
{
    const auto value = [&attributes](const char* attribute) { return attributes.GetValueByName(QLatin1String(attribute)); };
    // Without an index the cell follows the previous one and its merge: after column 2 with
    // MergeAcross 2 comes 2 + 2 + 1 = 5. The old merge has to be used here before the next line
    // replaces it.
    columnIndex_ = value("ss:Index").isEmpty() ? columnIndex_ + mergeAcross_ + 1 : ReadInteger(value("ss:Index"));
    mergeAcross_ = value("ss:MergeAcross").isEmpty() ? 0 : ReadInteger(value("ss:MergeAcross"));
    const int mergeDown = value("ss:MergeDown").isEmpty() ? 0 : ReadInteger(value("ss:MergeDown"));
    TCellProp* cell = grid_->GetCellProp(columnIndex_, rowIndex_);
    if (!cell)
        return;   // outside the table's declared size
    // An ID that no style has defined leaves the cell with the index it has.
    const auto style = styleMap_.constFind(value("ss:StyleID"));
    if (style != styleMap_.cend())
        cell->StyleIndex = *style;
    // A merge stays inside the sheet.
    cell->SetColSpan(qMin(mergeAcross_, grid_->ColCount() - 1 - columnIndex_));
    cell->SetRowSpan(qMin(mergeDown, grid_->RowCount() - 1 - rowIndex_));
}

void TExcelHandler::EndData(const QString& text)
{
    // Text for a cell outside the table is dropped. StartCell has already moved the counters, so
    // the cells after it still land in the right place.
    if (!grid_ || !grid_->FindCellProp(columnIndex_, rowIndex_))
        return;
    // Only DateTime values are converted, to the local notation; numbers and other types are
    // stored as they stand in the file.
    grid_->SetCellText(columnIndex_, rowIndex_, dataType_ == QLatin1String("DateTime") ? DateTimeText(text) : text);
}

bool TExcelHandler::EndElement(ISAXDocument& document, const QString& name, const QString& text)
{
    // The style's own end tag is tested before the open style, which swallows the end tags of its
    // children.
    if (name == QLatin1String("Style")) {
        style_ = nullptr;
    } else if (style_) {
        return true;
    } else if (name == QLatin1String("Data")) {
        EndData(text);
    } else if (name == QLatin1String("Table")) {
        // Spans were set cell by cell, so they are rebuilt once all cells of the table are there.
        if (grid_)
            grid_->RebuildSpans();
        tableRead_ = true;
    } else if (name == QLatin1String("PaperSizeIndex") && inOptions_ && grid_) {
        // The same two choices as on writing: 8 is kept and every other paper becomes A4.
        grid_->Page.SetPaperSize(ReadInteger(text) == 8 ? 8 : psA4);
    } else if (name == QLatin1String("WorksheetOptions")) {
        inOptions_ = false;
    } else if (name == QLatin1String("Worksheet")) {
        inWorksheet_ = false;
        // With no current sheet, stray table elements before the next Table cannot change this
        // one.
        grid_ = nullptr;
    } else if (name == QLatin1String("Styles")) {
        // The styles were changed after they had been added to the list, so its keys are brought
        // up to date once all are complete.
        form_.GetStyleList()->RefreshKeys();
    } else if (name == QLatin1String("Workbook")) {
        // Nothing after the workbook is read. The handler is removed first, since the exception
        // leaves the parser at once; a complete read thus ends with EAbort, which the caller has
        // to expect.
        document.PopHandler();
        throw EAbort();
    } else {
        return false;
    }
    return true;
}

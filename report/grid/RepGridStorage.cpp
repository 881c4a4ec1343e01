/*
 * Writes a report sheet's grid section as XML text lines and rebuilds the sheet from the SAX
 * events of such a section. Writing runs from WriteSection through WriteGridXml to the options,
 * columns and rows, and the order of the lines matters because the reader applies each setting as
 * it arrives. While reading, the flags inCols_, inRows_, inRow_, inFonts_ and inLines_ tell which
 * element is open, and currentRow_ tells which row takes the cells. Content with a handler of its
 * own (a cell, a font, the page, a skipped element) is pushed on the document's handler stack.
 * SetFragmentMode clears the reading state and has to come before the events of a new section.
 */
#include "report/grid/RepGridStorage.h"

#include "report/grid/XmlValues.h"

#include "platform/text/Rounding.h"
#include "platform/text/XmlText.h"

#include <array>

namespace {

// The grid options in bit order, as the Options element names them.
const std::array<const char*, 15> kOptionNames{
    "FixedVertLine", "FixedHorzLine", "VertLine", "HorzLine", "RangeSelect", "DrawFocusSelected", "RowSizing",
    "ColSizing", "RowMoving", "ColMoving", "Editing", "Tabs", "RowSelect", "AlwaysShowEditor", "ThumbTracking"};
// Options a document turns off only by naming them with another value than "true".
constexpr TRepGridOptions kOptionsOnUnlessNamed = goFixedVertLine | goFixedHorzLine | goTabs | goThumbTracking;

// Elements whose value is taken at their end tag.
const std::array<const char*, 14> kValueElements{
    "DefaultColWidth", "DefaultRowHeight", "ColCount", "RowCount", "FixedCols", "FixedRows", "GridLineWidth",
    "Visible", "ReportTitle", "PrintIgnoreRow", "NotChangeRow", "Description", "HCellSp", "VCellSp"};

// Cells and rows of a fragment may grow the sheet by less than this many columns or rows.
constexpr int kFragmentGrowth = 250;

// StartSetting claims these names at the start tag, when their text is not yet known; EndSetting
// applies the text at the end tag. A new value element therefore needs an entry in the list and a
// branch in EndSetting.
bool IsValueElement(const QString& name)
{
    for (const char* element : kValueElements)
        if (name == QLatin1String(element))
            return true;
    return false;
}

} // namespace

// Takes the events of an element that is skipped with everything inside it, and pops itself at the
// element's end tag.
class TRepGridStorage::TElementSkipper final : public ISAXHandler
{
public:
    // The grid has already received the start tag of the skipped element, so depth_ counts further
    // elements of the same name nested in it. The document gets a plain pointer to this object,
    // which the grid owns and uses again for each skip.
    void Start(ISAXDocument& document, const QString& name)
    {
        name_ = name;
        depth_ = 0;
        document.PushHandler(this);
    }

    bool StartElement(ISAXDocument&, const QString& name, const IAttributeList&) override
    {
        if (name == name_)
            ++depth_;
        // Claiming every start tag keeps the content of a skipped element from changing the sheet.
        return true;
    }

    bool EndElement(ISAXDocument& document, const QString& name, const QString&) override
    {
        // The depth is compared before it is lowered. With one cell nested in a skipped cell, the
        // inner end tag finds 1 and leaves 0, and the outer one finds 0 and pops the handler.
        // Start sets the count back to 0 for the next use.
        if (name == name_ && depth_-- == 0)
            document.PopHandler();
        return true;
    }

private:
    QString name_;
    int depth_ = 0;
};

TRepGridStorage::TRepGridStorage(IReportOwner* owner)
    : TRepGridPrinting(owner), skipper_(std::make_unique<TElementSkipper>())
{
}

// Defined here because the header only declares TElementSkipper, and the unique_ptr needs the
// complete class to delete it.
TRepGridStorage::~TRepGridStorage() = default;

// The bases go back to -1 so that the next fragment is anchored by its own first cell and first
// data row, not by those of the one read before.
void TRepGridStorage::SetFragmentMode(bool fragment)
{
    fragmentMode_ = fragment;
    inCols_ = inRows_ = inRow_ = inFonts_ = inLines_ = false;
    currentRow_ = colBase_ = rowBase_ = -1;
}

QString TRepGridStorage::GetSectionName() const
{
    return QStringLiteral("CustomGrid");
}

// An inch is 254 tenths of a millimetre. At 96 pixels per inch, 25 pixels give 66.1 and are stored
// as 66; TenthsToPixels turns 66 into 24.9 and so back into 25.
int TRepGridStorage::PixelsToTenths(int pixels) const
{
    return static_cast<int>(Round(static_cast<double>(pixels) * 254 / Page.PixelsPerInch));
}

int TRepGridStorage::TenthsToPixels(int tenths) const
{
    return static_cast<int>(Round(tenths / (254.0 / Page.PixelsPerInch)));
}

QString TRepGridStorage::RowStartTag(int row) const
{
    return QStringLiteral("<row N=\"%1\" H=\"%2\">").arg(row).arg(PixelsToTenths(GetRowHeight(row)));
}

void TRepGridStorage::WriteSection(QStringList& lines) const
{
    lines << QLatin1Char('<') + GetSectionName() + QLatin1Char('>');
    WriteGridXml(lines);
    lines << QLatin1String("</") + GetSectionName() + QLatin1Char('>');
}

// Settings equal to the values tested here are left out, and an element that is left out leaves
// the reading sheet's value as it is. The tested values match the fallbacks EndSetting uses for
// the same names, so the two have to be changed together.
void TRepGridStorage::WriteGridXml(QStringList& lines) const
{
    lines << XmlElement("DefaultColWidth", DefaultColWidth()) << XmlElement("DefaultRowHeight", DefaultRowHeight());
    if (FixedCols() != 1)
        lines << XmlElement("FixedCols", FixedCols());
    if (FixedRows() != 1)
        lines << XmlElement("FixedRows", FixedRows());
    WriteFontElement(Font, lines);
    if (GridLineWidth != 1)
        lines << XmlElement("GridLineWidth", GridLineWidth);

    WriteOptionsXml(lines);
    if (!GridVisible())
        lines << XmlElement("Visible", QStringLiteral("false"));
    Page.WritePageXml(lines);
    lines << XmlElement("ReportTitle", XmlEscapeMarkup(ReportTitle));
    if (PIR)
        lines << XmlElement("PrintIgnoreRow", QStringLiteral("true"));
    if (NotChangeRow)
        lines << XmlElement("NotChangeRow", QStringLiteral("true"));
    if (!DopInf.isEmpty())
        lines << QLatin1String("<Description><![CDATA[") + DopInf + QLatin1String("]]></Description>");
    if (HCellSp != 3)
        lines << XmlElement("HCellSp", HCellSp);
    if (VCellSp != 1)
        lines << XmlElement("VCellSp", VCellSp);
    WritePrinterSettings(PrinterSettings, lines);

    // the font and line lists for older readers
    if (!Fonts().empty()) {
        lines << QStringLiteral("<Fonts>");
        for (const TRepFont& font : Fonts())
            WriteFontElement(font, lines);
        lines << QStringLiteral("</Fonts>");
    }
    if (LineCount() > 0) {
        lines << QStringLiteral("<Lines>");
        // Line numbers start at 1. No number is written with a line, so its place in the list is
        // what tells it.
        for (int number = 1; number <= LineCount(); ++number) {
            const TLineStyle* line = LineByNumber(number);
            lines << QStringLiteral("<line Width=\"%1\" Style=\"%2\" Color=\"%3\"/>")
                         .arg(line->Width).arg(line->Style).arg(line->Color);
        }
        lines << QStringLiteral("</Lines>");
    }

    // The counts have to precede the columns and rows: outside fragment mode, StartRow and
    // StartCell skip whatever lies beyond the size the sheet has at that moment.
    lines << XmlElement("ColCount", ColCount()) << XmlElement("RowCount", RowCount());
    WriteColsAndRowsXml(lines);
}

// The options that are set and the colours that differ from their defaults, when there is any.
void TRepGridStorage::WriteOptionsXml(QStringList& lines) const
{
    QString options;
    // The position of a name is its bit number: "VertLine" at index 2 stands for the value 4.
    // ReadOptions uses the same positions, so names can't be reordered without changing the option
    // bits too.
    for (std::size_t bit = 0; bit < kOptionNames.size(); ++bit)
        if (Options() & (1u << bit))
            options += QLatin1String(kOptionNames[bit]) + QLatin1String("=\"true\" ");
    if (Color != clWindow)
        options += QStringLiteral("Color=\"%1\" ").arg(Color);
    if (FixedColor != clBtnFace)
        options += QStringLiteral("FixedColor=\"%1\" ").arg(FixedColor);
    if (!options.isEmpty())
        lines << QLatin1String("<Options ") + options + QLatin1String("/>");
}

// Row 0 is written with its height alone, and cells start at column 1, as StartCell refuses column
// 0. Each further row gets its element even without cells, because the element carries the row's
// height.
void TRepGridStorage::WriteColsAndRowsXml(QStringList& lines) const
{
    lines << QStringLiteral("<Cols>");
    for (int col = 0; col < ColCount(); ++col)
        lines << QStringLiteral("<col N=\"%1\" W=\"%2\"/>").arg(col).arg(PixelsToTenths(GetColWidth(col)));
    lines << QStringLiteral("</Cols>");

    lines << QStringLiteral("<Rows>");
    lines << QStringLiteral("<row N=\"0\" H=\"%1\"/>").arg(PixelsToTenths(GetRowHeight(0)));
    for (int row = 1; row < RowCount(); ++row) {
        lines << RowStartTag(row);
        if (const TRowType* rowType = Rows().FindRowType(row))
            WriteRowItem(*rowType, lines);
        for (int col = 1; col < ColCount(); ++col)
            if (const TCellProp* cell = FindCellProp(col, row); cell && !cell->IsEmptyCell())
                cell->WriteCellXml(lines, col);
        lines << QStringLiteral("</row>");
    }
    lines << QStringLiteral("</Rows>");
}

// The tests go from the innermost open element outwards, and whatever is left goes to
// StartSetting. A false result means that the element is not known here, which lets a descendant
// try it.
bool TRepGridStorage::StartElement(ISAXDocument& document, const QString& name, const IAttributeList& attributes)
{
    if (inRow_ && name == QLatin1String("cell"))
        return StartCell(document, attributes);
    if (inRow_ && name == QLatin1String("item")) {
        if (TRowType* rowType = GetRowType(currentRow_))
            ReadRowItem(*rowType, attributes);
        return true;
    }
    if (inRows_ && name == QLatin1String("row"))
        return StartRow(document, attributes);
    if (!inRows_ && name == QLatin1String("Rows")) {
        inRows_ = true;
        // A fragment's position is taken anew for each Rows element.
        if (fragmentMode_)
            colBase_ = rowBase_ = -1;
        return true;
    }
    return StartSetting(document, name, attributes);
}

// In a fragment the first cell met sets colBase_ and lands in CurrentCol; the others keep their
// distance from it. With a first cell at c=3 and CurrentCol 5, a cell at c=4 goes to column 6 and
// one at c=2 in a later row to column 4. A missing, zero or negative "c" skips the cell with its
// content.
bool TRepGridStorage::StartCell(ISAXDocument& document, const IAttributeList& attributes)
{
    int col = XmlInt(XmlAttributeText(attributes, "c"), -1);
    if (col <= 0) {
        Skip(document, QStringLiteral("cell"));
        return true;
    }
    if (fragmentMode_) {
        if (colBase_ < 0)
            colBase_ = col;
        col += CurrentCol - colBase_;
    }
    if (col >= ColCount()) {
        // The limit is measured from the present count. With 10 columns, column 259 is taken and
        // the sheet grows to 260, while column 260 is skipped. Outside fragment mode the sheet
        // does not grow for a cell.
        if (!fragmentMode_ || col >= ColCount() + kFragmentGrowth) {
            Skip(document, QStringLiteral("cell"));
            return true;
        }
        ChangeGridSize(col + 1, RowCount());
    }
    // The old cell is dropped first, so that nothing of it remains where the element leaves out a
    // span or a style.
    SetCellProp(col, currentRow_, nullptr);
    TCellProp* cell = GetCellProp(col, currentRow_);
    if (!cell) {   // a fragment's cell shifted out of the data area
        Skip(document, QStringLiteral("cell"));
        return true;
    }
    // The document stores how many columns the cell covers, the cell how many it covers beyond its
    // own: cSpan="3" becomes SetColSpan(2). Values of 1 or less set no span. Rows work alike.
    if (const int colSpan = XmlInt(XmlAttributeText(attributes, "cSpan"), 0); colSpan > 1)
        cell->SetColSpan(colSpan - 1);
    if (const int rowSpan = XmlInt(XmlAttributeText(attributes, "rSpan"), 0); rowSpan > 1)
        cell->SetRowSpan(rowSpan - 1);
    // The style base moves the document's numbers past the styles that were there before: with a
    // base of 12, ID="2" becomes style 14. Without an ID the cell keeps the index it was made
    // with.
    if (const int id = XmlInt(XmlAttributeText(attributes, "ID"), -1); id >= 0)
        cell->StyleIndex = id + document.StyleBase();
    document.PushHandler(cell);
    return true;
}

// The first data row of a fragment sets rowBase_ and lands in CurrentRow: with a base of 4 and
// CurrentRow 10, row 6 goes to row 12. Row 0 is neither shifted nor used as the base. The test for
// a negative row follows the shift, so it catches a missing number as well as a row moved above
// the sheet.
bool TRepGridStorage::StartRow(ISAXDocument& document, const IAttributeList& attributes)
{
    int row = XmlInt(XmlAttributeText(attributes, "N"), -1);
    if (row > 0 && fragmentMode_) {
        if (rowBase_ < 0)
            rowBase_ = row;
        row += CurrentRow - rowBase_;
    }
    if (row < 0) {
        Skip(document, QStringLiteral("row"));
        return true;
    }
    if (row >= RowCount()) {
        if (!fragmentMode_ || row >= RowCount() + kFragmentGrowth) {
            Skip(document, QStringLiteral("row"));
            return true;
        }
        ChangeGridSize(ColCount(), row + 1);
    }
    // A row without a height gets 45 tenths of a millimetre, which is 17 pixels at 96 pixels per
    // inch.
    const int height = TenthsToPixels(XmlInt(XmlAttributeText(attributes, "H"), 45));
    if (row == 0 && !fragmentMode_)
        HideHeaderRow(height == 0);   // the header row keeps its height; a stored 0 hides it
    else
        SetRowHeight(row, height);
    // Set only once the row is accepted. For a skipped row inRow_ stays false, and its cells go to
    // the skipper instead of into the row before it.
    currentRow_ = row;
    inRow_ = true;
    return true;
}

bool TRepGridStorage::StartSetting(ISAXDocument& document, const QString& name, const IAttributeList& attributes)
{
    if (document.FormatVersion() < 6) {
        if (!inFonts_ && name == QLatin1String("Fonts")) {
            const TStyleTable* table = GetStyleList();
            // The base has to be taken before the first font is added: OnFontLoaded appends one
            // style for each font, so font n of the list ends up at base + n, where StartCell
            // looks for it.
            document.SetStyleBase(table ? table->Count() : 0);
            inFonts_ = true;
            return true;
        }
        if (name == QLatin1String("Font")) {
            // The member keeps the loader alive while the document works with a plain pointer to
            // it; the next Font element replaces it. The callback leads to OnFontLoaded, which
            // tells a font of the list from the sheet's own by inFonts_.
            fontLoader_ = std::make_unique<TFontSAXLoader>([this](TFontSAXLoader& loader) { OnFontLoaded(loader); });
            document.PushHandler(fontLoader_.get());
            return true;
        }
        if (name == QLatin1String("Lines")) {
            inLines_ = true;
            return true;
        }
        if (inLines_ && name == QLatin1String("line")) {
            TLineStyle line(XmlInt(XmlAttributeText(attributes, "Width"), 0));
            line.Style = static_cast<quint8>(XmlInt(XmlAttributeText(attributes, "Style"), 0));
            line.Color = XmlColor(XmlAttributeText(attributes, "Color"), clBlack);
            LineNumber(line);
            return true;
        }
    }
    // A column without a width gets 100 tenths of a millimetre, 38 pixels at 96 pixels per inch. A
    // missing or negative number changes nothing, but the element still counts as handled.
    if (inCols_ && name == QLatin1String("col")) {
        if (const int col = XmlInt(XmlAttributeText(attributes, "N"), -1); col >= 0)
            SetColWidth(col, TenthsToPixels(XmlInt(XmlAttributeText(attributes, "W"), 100)));
        return true;
    }
    if (name == QLatin1String("Cols")) {
        inCols_ = true;
        return true;
    }
    if (name == QLatin1String("RepPage")) {
        // The reset comes before the page reads its element, so that values the element leaves out
        // don't stay from the page set before.
        Page.Reset();
        document.PushHandler(&Page);
        return true;
    }
    if (name == QLatin1String("Options")) {
        ReadOptions(attributes);
        return true;
    }
    if (name == QLatin1String("PrinterSettings")) {
        ReadPrinterSettings(PrinterSettings, attributes);
        return true;
    }
    return IsValueElement(name);
}

// The set is built from the constant and not from the sheet's present options, so an Options
// element replaces them all. The colours differ: one that isn't named stays as it is.
void TRepGridStorage::ReadOptions(const IAttributeList& attributes)
{
    TRepGridOptions options = kOptionsOnUnlessNamed;
    for (std::size_t bit = 0; bit < kOptionNames.size(); ++bit) {
        const TRepGridOptions option = static_cast<TRepGridOptions>(1u << bit);
        // An absent attribute has to be told from a false one: Tabs="false" clears goTabs, while
        // no Tabs attribute leaves it on.
        const std::optional<QString> value = XmlAttribute(attributes, kOptionNames[bit]);
        if (!value)
            continue;
        if (XmlBool(*value))
            options |= option;
        else
            options &= ~option;
    }
    SetOptions(options);
    if (const auto color = XmlAttribute(attributes, "Color"))
        Color = XmlColor(*color, clWindow);
    if (const auto fixedColor = XmlAttribute(attributes, "FixedColor"))
        FixedColor = XmlColor(*fixedColor, clBtnFace);
}

bool TRepGridStorage::EndElement(ISAXDocument& document, const QString& name, const QString& text)
{
    if (inRow_ && name == QLatin1String("row")) {
        inRow_ = false;
        return true;
    }
    if (inRows_ && name == QLatin1String("Rows")) {
        inRows_ = false;
        return true;
    }
    if (document.FormatVersion() < 6) {
        if (name == QLatin1String("Fonts")) {
            inFonts_ = false;
            return true;
        }
        if (name == QLatin1String("Lines")) {
            inLines_ = false;
            return true;
        }
    }
    // Until Cols is closed, every end tag that gets this far is claimed here, so those of the
    // single columns don't reach EndSetting as unknown names.
    if (inCols_) {
        if (name == QLatin1String("Cols"))
            inCols_ = false;
        return true;
    }
    return EndSetting(name, text);
}

// Counts and sizes outside the accepted range are ignored and the sheet keeps what it has. The
// result is false for a name not listed here, so that a descendant can handle it.
bool TRepGridStorage::EndSetting(const QString& name, const QString& text)
{
    if (name == QLatin1String("ColCount")) {
        if (const int count = XmlInt(text, 4); count > 0)
            ChangeGridSize(count, RowCount());
    } else if (name == QLatin1String("RowCount")) {
        if (const int count = XmlInt(text, 4); count > 0)
            ChangeGridSize(ColCount(), count);
    } else if (name == QLatin1String("FixedCols")) {
        if (const int count = XmlInt(text, 1); count >= 0)
            SetFixedCount(true, count);
    } else if (name == QLatin1String("FixedRows")) {
        if (const int count = XmlInt(text, 1); count >= 0)
            SetFixedCount(false, count);
    } else if (name == QLatin1String("GridLineWidth")) {
        if (const int width = XmlInt(text, 1); width >= 0)
            GridLineWidth = width;
    } else if (name == QLatin1String("DefaultColWidth")) {
        // Default sizes are written and read without conversion, unlike the widths and heights of
        // single columns and rows, which pass through tenths of a millimetre.
        if (const int width = XmlInt(text, 0); width > 0)
            SetDefaultColWidth(width);
    } else if (name == QLatin1String("DefaultRowHeight")) {
        if (const int height = XmlInt(text, 0); height > 0)
            SetDefaultRowHeight(height);
    } else if (name == QLatin1String("Options")) {
        // read from its attributes
    } else if (name == QLatin1String("Visible")) {
        SetGridVisible(XmlBool(text));
    } else if (name == QLatin1String("ReportTitle")) {
        ReportTitle = text;
    } else if (name == QLatin1String("PrintIgnoreRow")) {
        PIR = XmlBool(text);
    } else if (name == QLatin1String("NotChangeRow")) {
        NotChangeRow = XmlBool(text);
    } else if (name == QLatin1String("Description")) {
        DopInf = text;
    } else if (name == QLatin1String("HCellSp")) {
        HCellSp = static_cast<qint16>(XmlInt(text, 3));
    } else if (name == QLatin1String("VCellSp")) {
        VCellSp = static_cast<qint16>(XmlInt(text, 1));
    } else {
        return false;
    }
    return true;
}

// The fixed counts come before the sheet's size; a sheet with more fixed columns or rows than it has
// when they are read grows to hold them until its own size follows.
void TRepGridStorage::SetFixedCount(bool columns, int count)
{
    // At least one column or row has to stay outside the fixed ones, hence the growth when the
    // counts are equal too: 3 fixed columns in a sheet of 3 make it 4 wide. A smaller ColCount
    // read later lowers the fixed count again in SetGridSize.
    if (columns) {
        if (count >= ColCount())
            ChangeGridSize(count + 1, RowCount());
        SetFixedCols(count);
    } else {
        if (count >= RowCount())
            ChangeGridSize(ColCount(), count + 1);
        SetFixedRows(count);
    }
}

void TRepGridStorage::OnFontLoaded(TFontSAXLoader& loader)
{
    if (!inFonts_) {
        Font = loader.Font;
        return;
    }
    // the cells of an older document name these styles by their font numbers past the style base
    if (TStyleTable* table = GetStyleList())
        table->Add(std::make_unique<TCellStyle>(loader.Font));
}

void TRepGridStorage::Skip(ISAXDocument& document, const QString& name)
{
    skipper_->Start(document, name);
}

void TRepGridStorage::ChangeGridSize(int cols, int rows)
{
    const int oldCols = ColCount();
    const int oldRows = RowCount();
    try {
        SetGridSize(cols, rows);
    } catch (...) {
        SetGridSize(oldCols, oldRows);
        throw;
    }
}

// The fixed counts are lowered before the sheet shrinks, so that they stay below its size at each
// step. Going to 3 columns with 5 fixed ones first leaves 2 fixed; a single column leaves none.
void TRepGridStorage::SetGridSize(int cols, int rows)
{
    cols = qMax(1, cols);
    rows = qMax(1, rows);
    if (FixedCols() >= cols)
        SetFixedCols(cols - 1);
    if (FixedRows() >= rows)
        SetFixedRows(rows - 1);
    SetColCount(cols);
    SetRowCount(rows);
    // The upper bound is applied first and the fixed count last. With 1 fixed column and 5 in all,
    // index 9 becomes 4 and index 0 becomes 1. As the fixed count is already below the size, the
    // result lies inside the sheet.
    const auto inside = [](int index, int fixed, int count) { return qMax(fixed, qMin(index, count - 1)); };
    CurrentCol = inside(CurrentCol, FixedCols(), cols);
    CurrentRow = inside(CurrentRow, FixedRows(), rows);
    AnchorCell = {inside(AnchorCell.X, FixedCols(), cols), inside(AnchorCell.Y, FixedRows(), rows)};
    FirstVisibleCell = {inside(FirstVisibleCell.X, FixedCols(), cols), inside(FirstVisibleCell.Y, FixedRows(), rows)};
    Repaint();
}

// A title row without group or page end gets no item at all. The kind is left out for rkTitle
// because ReadRowItem takes a missing Type as that.
void WriteRowItem(const TRowType& rowType, QStringList& lines)
{
    QString attributes;
    if (rowType.Kind != rkTitle)
        attributes += QStringLiteral("Type=\"%1\" ").arg(RowKindName(rowType.Kind));
    if (rowType.Group > 0)
        attributes += QStringLiteral("Group=\"%1\" ").arg(rowType.Group);
    if (rowType.EndPage)
        attributes += QLatin1String("EndPage=\"true\" ");
    if (!attributes.isEmpty())
        lines << QLatin1String("<item ") + attributes + QLatin1String("/>");
}

void ReadRowItem(TRowType& rowType, const IAttributeList& attributes)
{
    const QString type = XmlAttributeText(attributes, "Type");
    rowType.Kind = static_cast<quint8>(type.isEmpty() ? rkTitle : RowKindFromName(type));
    rowType.Group = static_cast<qint16>(XmlInt(XmlAttributeText(attributes, "Group"), 0));
    // WriteRowItem writes no height; one found in a document is taken, and without it the row type
    // keeps its own. The other fields are set on each call, whether or not their attributes are
    // there.
    if (const auto height = XmlAttribute(attributes, "Height"))
        rowType.Height = static_cast<qint16>(XmlInt(*height, rowType.Height));
    rowType.EndPage = XmlBool(XmlAttributeText(attributes, "EndPage"));
}

void WritePrinterSettings(const TRepPrinterSettings& settings, QStringList& lines)
{
    QString line = QStringLiteral("<PrinterSettings Copies=\"%1\" ").arg(settings.Copies);
    if (settings.Duplex)
        line += QLatin1String("Duplex=\"true\" ");
    // the first bin has no name in a sheet
    line += QStringLiteral("OutputBin=\"%1\" ").arg(settings.OutputBin == 0 ? QString() : BinName(settings.OutputBin));
    lines << line + QLatin1String(" />");
}

void ReadPrinterSettings(TRepPrinterSettings& settings, const IAttributeList& attributes)
{
    settings.Copies = XmlInt(XmlAttributeText(attributes, "Copies"), 1);
    settings.Duplex = XmlBool(XmlAttributeText(attributes, "Duplex"));
    const QString bin = XmlAttributeText(attributes, "OutputBin");
    // An empty name stands for bin 0, as WritePrinterSettings stores it, and is therefore not
    // looked up by name.
    settings.OutputBin = bin.isEmpty() ? 0 : BinFromName(bin);
}

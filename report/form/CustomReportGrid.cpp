/*
 * Edits the cells of a report sheet and carries its print settings to and from the report file.
 * The row, column and merge operations change the cell model, then set Modify and repaint. Writing
 * adds to the base grid's output just the settings that differ from their defaults; reading
 * accepts those elements in StartElement and takes their values in EndElement. inPageLastCol_ is
 * on inside the page-break list, where a col element means a break.
 */
#include "report/form/CustomReportGrid.h"

#include "report/grid/XmlValues.h"

#include "platform/text/XmlText.h"

#include <QLineEdit>
#include <algorithm>

namespace {

// Copies the source cell's formats (and text) into the cell (col, row), without merging it.
void CopyCellFormat(TRepGridModel& grid, int sourceCol, int sourceRow, int col, int row, bool withText)
{
    TCellProp* source = grid.FindCellProp(sourceCol, sourceRow);
    if (!source || source->IsCovered())
        return;
    TCellProp* cell = grid.GetCellProp(col, row);
    cell->Assign(*source);
    // The position is set again after Assign and the spans go to zero: a copied span would make
    // the new cell cover neighbours that may hold cells of their own.
    cell->Col = col;
    cell->Row = row;
    cell->SetColSpan(0);
    cell->SetRowSpan(0);
    if (withText)
        cell->Text = source->Text;
}

}   // namespace

void TCustomReportGrid::SetReadOnly(bool readOnly)
{
    // Three settings must agree: the flag that is saved, EditorWritable and the goEditing option,
    // so a change of state goes through here.
    readOnly_ = readOnly;
    EditorWritable = !readOnly;
    SetOptions(readOnly ? (Options() & ~goEditing) : (Options() | goEditing));
}

int TCustomReportGrid::InsertRowCopy(int at, int source, bool withTexts)
{
    // A position outside 1 to RowCount() - 1 appends; the new row's number is then read from the
    // count after the insertion.
    const bool append = at <= 0 || at >= RowCount();
    InsertRowAt(append ? 0 : at);
    const int row = append ? RowCount() - 1 : at;
    // With at = 3 and source = 5 the new row is 3 and the source has moved to 6; a source of 2
    // stays at 2.
    if (source > 0 && source >= row && !append)
        ++source;   // the source was counted before the insertion
    if (source > 0 && source < RowCount() && source != row) {
        SetRowHeight(row, GetRowHeight(source));
        GetRowType(row)->CopyRowType(*GetRowType(source));
        for (int col = 1; col < ColCount(); ++col)
            CopyCellFormat(*this, col, source, col, row, withTexts);
    }
    Modify = true;
    Repaint();
    return row;
}

int TCustomReportGrid::InsertColCopy(int at, int source)
{
    const bool append = at < 1 || at >= ColCount();
    InsertColumnAt(append ? 0 : at);
    const int col = append ? ColCount() - 1 : at;
    if (source > 0 && source < ColCount() && source != col) {
        SetColWidth(col, GetColWidth(source));
        for (int row = 1; row < RowCount(); ++row)
            CopyCellFormat(*this, source, row, col, row, false);
    }
    Modify = true;
    Repaint();
    return col;
}

void TCustomReportGrid::MergeCells(int col, int row, int extraCols, int extraRows)
{
    if (!IsDataCell(col, row))
        return;
    // The area is cut at the grid's edge: with ColCount() 6, column 4 and five extra columns leave
    // one. Negative counts become 0.
    extraCols = qBound(0, extraCols, ColCount() - 1 - col);
    extraRows = qBound(0, extraRows, RowCount() - 1 - row);
    TCellProp* master = GetCellProp(col, row);
    QString text = master->Text;
    // Cells are visited row by row, left to right, which sets the order of the joined text: "A"
    // followed by covered "" and "B" gives "A B". With 0 and 0 only the master is met, and its
    // spans drop to 0.
    for (int r = row; r <= row + extraRows; ++r)
        for (int c = col; c <= col + extraCols; ++c) {
            if (c == col && r == row)
                continue;
            TCellProp* covered = FindCellProp(c, r);
            if (!covered)
                continue;
            if (!covered->Text.isEmpty())
                text += QLatin1Char(' ') + covered->Text;
            SetCellProp(c, r, nullptr);
        }
    master->Text = text;
    master->SetColSpan(extraCols);
    master->SetRowSpan(extraRows);
    RefreshSpans();
    Modify = true;
    Repaint();
}

void TCustomReportGrid::SelectEditorText(int start, int length)
{
    if (auto* editor = qobject_cast<QLineEdit*>(ShownCellEditor()))
        editor->setSelection(start, length);
}

void TCustomReportGrid::WriteGridXml(QStringList& lines) const
{
    TLocateGrid::WriteGridXml(lines);
    const auto& breaks = ColPageBreaks();
    // The list is written only if some column has a break; breaks at 2 and 5 give two col
    // elements.
    if (std::find(breaks.begin(), breaks.end(), true) != breaks.end()) {
        lines << QStringLiteral("<pagelastcol>");
        for (int index = 0; index < static_cast<int>(breaks.size()); ++index)
            if (breaks[index])
                lines << XmlElement("col", index);
        lines << QStringLiteral("</pagelastcol>");
    }
    if (PrintTarget != ptWindows)
        lines << XmlElement("PrintTarget", PrintTarget);
    if (!PrintFileName.isEmpty())
        lines << XmlElement("FileName", XmlEscape(PrintFileName));
    if (OEM)
        lines << XmlElement("OEM", QStringLiteral("true"));
    if (readOnly_)
        lines << XmlElement("ReadOnly", QStringLiteral("true"));
    if (NotEndPage)
        lines << XmlElement("NotEndPage", QStringLiteral("true"));
    if (NotPrint)
        lines << XmlElement("NotPrint", QStringLiteral("true"));
}

bool TCustomReportGrid::StartElement(ISAXDocument& document, const QString& name, const IAttributeList& attributes)
{
    if (TLocateGrid::StartElement(document, name, attributes))
        return true;
    if (name == QLatin1String("pagelastcol")) {
        inPageLastCol_ = true;
        return true;
    }
    return (inPageLastCol_ && name == QLatin1String("col")) || name == QLatin1String("PrintTarget") ||
           name == QLatin1String("FileName") || name == QLatin1String("OEM") || name == QLatin1String("ReadOnly") ||
           name == QLatin1String("NotEndPage") || name == QLatin1String("NotPrint");
}

bool TCustomReportGrid::EndElement(ISAXDocument& document, const QString& name, const QString& text)
{
    // Tested before the base grid, unlike in StartElement, so a col ending inside the break list
    // is read here as a column number. Any other end element in the list counts as known.
    if (inPageLastCol_) {
        if (name == QLatin1String("col"))
            SetColPageBreak(XmlInt(text.trimmed(), -1), true);
        else if (name == QLatin1String("pagelastcol"))
            inPageLastCol_ = false;
        return true;
    }
    if (TLocateGrid::EndElement(document, name, text))
        return true;
    if (name == QLatin1String("PrintTarget"))
        PrintTarget = XmlInt(text.trimmed(), ptWindows);
    else if (name == QLatin1String("FileName"))
        PrintFileName = text;
    else if (name == QLatin1String("OEM"))
        OEM = XmlBool(text);
    else if (name == QLatin1String("ReadOnly"))
        SetReadOnly(XmlBool(text));
    else if (name == QLatin1String("NotEndPage"))
        NotEndPage = XmlBool(text);
    else if (name == QLatin1String("NotPrint"))
        NotPrint = XmlBool(text);
    else
        return false;
    return true;
}

void TCustomReportGrid::Assign(const TRepGridEditing& source)
{
    TLocateGrid::Assign(source);
    // A source of another grid class gives only what the base copies; these print settings then
    // stay unchanged.
    if (const auto* sheet = dynamic_cast<const TCustomReportGrid*>(&source)) {
        PrintTarget = sheet->PrintTarget;
        PrintFileName = sheet->PrintFileName;
        OEM = sheet->OEM;
        NotEndPage = sheet->NotEndPage;
        NotPrint = sheet->NotPrint;
    }
}

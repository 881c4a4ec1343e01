#pragma once
// The cell model of a report sheet without its window: grid size, column widths and row heights,
// the cells' property objects, merged regions, and the registries through which the cells share the
// report form's styles, border lines and fonts. The sheet's grid control builds on it.

#include "report/expr/RepDataIntf.h"
#include "report/grid/CellProp.h"
#include "report/grid/CellStyle.h"
#include "report/grid/RepPage.h"
#include "report/grid/RepPrinter.h"

#include "platform/text/Exception.h"

#include <QFontMetrics>
#include <QRect>
#include <QSize>
#include <QStringList>
#include <memory>
#include <vector>

// Misuse of grid indexes and counts; the messages are the original's English texts.
class EInvalidGridOperation : public Exception
{
public:
    using Exception::Exception;
};

// The report form as its sheets see it: the one style table shared by all sheets.
class IReportOwner
{
public:
    virtual bool GetModified() = 0;
    virtual void SetModified(bool modified) = 0;
    virtual TStyleTable* GetStyleList() = 0;
    // The style at that number; one shared default style for a number outside the table.
    virtual const TCellStyle* GetStyle(int number) = 0;
    // -1 for none; otherwise the number of the style's key, adding a copy when the key is new.
    virtual int RegisterStyle(const TCellStyle* style) = 0;
    virtual std::vector<std::unique_ptr<IRepDataSet>>* GetDataSetList() = 0;

protected:
    ~IReportOwner() = default;
};

class TRepGridModel
{
public:
    explicit TRepGridModel(IReportOwner* owner = nullptr);
    virtual ~TRepGridModel();
    TRepGridModel(const TRepGridModel&) = delete;
    TRepGridModel& operator=(const TRepGridModel&) = delete;

    int GridLineWidth = 1;
    qint16 HCellSp = 3;          // inner margins of a cell's text
    qint16 VCellSp = 1;
    TRepFont Font;
    bool Modify = false;
    int CurrentCol = 1;
    int CurrentRow = 1;
    TRepPage Page{this};
    TRepPrinterSettings PrinterSettings;
    TColor Color = clWindow;   // background of the data area
    QString ReportTitle = QStringLiteral("Новый отчет");
    bool PIR = false;            // a one-column sheet prints as flowing text
    bool NotChangeRow = false;   // the report form must not change the rows of this sheet
    QString DopInf;              // free description of the sheet
    // The last column of the column band being printed; on the screen, of the most recent printing.
    int BandLastCol = 0;

    IReportOwner* Owner() const { return owner_; }
    int ColCount() const { return colCount_; }
    int RowCount() const { return rowCount_; }
    void SetColCount(int count);
    void SetRowCount(int count);
    bool IsDataCell(int col, int row) const;
    int DefaultColWidth() const { return defaultColWidth_; }
    // Every column takes the new default width.
    void SetDefaultColWidth(int width);
    int DefaultRowHeight() const { return defaultRowHeight_; }   // the height of row 0
    void SetDefaultRowHeight(int height);
    int GetColWidth(int col) const;
    // A column outside the grid raises EInvalidGridOperation.
    void SetColWidth(int col, int width);
    // A negative row means the last row; row 0 and rows beyond give DefaultRowHeight.
    int GetRowHeight(int row) const;
    void SetRowHeight(int row, int height);
    TRowList& Rows() { return rows_; }
    const TRowList& Rows() const { return rows_; }

    // The property object of a data cell, made when it has none; none outside the data area.
    TCellProp* GetCellProp(int col, int row);
    // The property object as it is, without making one.
    TCellProp* FindCellProp(int col, int row) const;
    void SetCellProp(int col, int row, std::unique_ptr<TCellProp> prop);
    void SetCellPropChecked(int col, int row, std::unique_ptr<TCellProp> prop);
    // The cell's property object, or the master of the merged region covering it.
    TCellProp* GetMergedCellProp(int col, int row);
    TRowType* GetRowType(int row);
    // The stored text; with a style's decimals a number is shown with exactly that many.
    virtual QString GetCellText(int col, int row);
    virtual void SetCellText(int col, int row, const QString& text);
    // The text painted in the cell; the grids built on this one give it.
    virtual QString GetCellDisplayText(int col, int row) { return {}; }
    TRepFont GetCellFont(int col, int row);
    void SetCellFont(int col, int row, const TRepFont& font);
    const TCellStyle* CellStyle(int col, int row);

    // The owner's style table (none without an owner).
    TStyleTable* GetStyleList() const;
    const TCellStyle* GetStyle(int number) const;
    int RegisterStyle(const TCellStyle* style) const;
    int StyleWithFont(const TCellStyle* style, const TRepFont& font) const;
    int StyleWithBorders(int number, const TLineStyle* const* lines, int last) const;
    int StyleWithBorder(int number, const TLineStyle* line, int side) const;
    // One-based numbers of line styles (1..255); 0 when the list is full and the line is new.
    int LineNumber(const TLineStyle& line);
    const TLineStyle* LineByNumber(int number) const;
    int FontNumber(const TRepFont& font);
    int LineCount() const { return static_cast<int>(lines_.size()); }
    // The fonts by their numbers, kept so that the sheet can be stored for older readers.
    const std::vector<TRepFont>& Fonts() const { return fonts_; }
    void ClearLines() { lines_.clear(); }
    void ClearFonts();

    // Borders as painted (of the merged cells); an empty side shows the neighbour's side.
    const TLineStyle* LeftBorderOf(int col, int row);
    const TLineStyle* RightBorderOf(int col, int row);
    const TLineStyle* TopBorderOf(int col, int row);
    const TLineStyle* BottomBorderOf(int col, int row);
    void SetLeftBorder(int col, int row, const TLineStyle* line);
    void SetRightBorder(int col, int row, const TLineStyle* line);
    void SetTopBorder(int col, int row, const TLineStyle* line);
    void SetBottomBorder(int col, int row, const TLineStyle* line);

    void SetSpanMaster(int col, int row, bool mark);
    void RebuildSpans();
    void ClearSpanMasters();
    void RefreshSpans();
    bool SpansValid() const { return spansValid_; }

    // The cells of the merged region covering the cell, or the cell itself.
    QRect CellArea(int col, int row) const;
    void InvalidateCell(int col, int row);
    void BeginUpdateEdit() { ++editUpdateLock_; }
    void EndUpdateEdit() { --editUpdateLock_; }
    void FitRowHeight(int col, int row, const QString& text);
    void FitRowHeightIfWrapped(int col, int row);
    // Grows the row until every text in it shows whole: a line of its font, or all lines of a
    // wrapped text. Rows are never made lower.
    void FitRowToTexts(int row);
    int SpanPixelWidth(int col, int row);
    int SpanPixelHeight(int col, int row);
    QSize CellExtent(int col, int row);
    // Re-registers the styles in use from the old table (the owner's table having been emptied).
    void CompactStyles(const TStyleTable& oldStyles);
    bool GetColPageBreak(int index);
    void SetColPageBreak(int index, bool pageBreak);
    const std::vector<bool>& ColPageBreaks() const { return colPageBreaks_; }
    void SetColPageBreaks(std::vector<bool> breaks) { colPageBreaks_ = std::move(breaks); }
    void HideHeaderRow(bool hide);
    void HideHeaderColumn(bool hide);
    bool HeaderRowHidden() const { return GetRowHeight(0) == 0; }
    bool HeaderColumnHidden() const { return GetColWidth(0) == 0; }

    // The template object of a cell; a plain sheet makes none.
    virtual TCustomItem* CreateCellObject() { return nullptr; }
    // The window's repaint of the whole sheet, of a range of cells, and the editor's reload.
    virtual void Repaint() {}

protected:
    virtual void RepaintCells(const QRect& cells) {}
    virtual void ReloadEditor() {}
    // The window's answers to changed column widths and row heights.
    virtual void NotifyColWidthsChanged() {}
    virtual void NotifyRowHeightsChanged() {}

private:
    const TLineStyle* StyleBorder(TCellProp* cell, int side) const;
    std::vector<bool>::reference ColPageBreakSlot(int index);
    static bool NoLine(const TLineStyle* line) { return !line || line->Width == 0; }
    const QFontMetrics& MetricsOf(const TRepFont& font);

    IReportOwner* owner_;
    int defaultColWidth_ = 130;
    int defaultRowHeight_ = 17;
    int colCount_ = 0;
    int rowCount_ = 0;
    std::vector<int> colWidths_;   // empty until a width is set
    int headerRowHeight_;
    TRowList rows_;
    std::vector<std::pair<QString, std::unique_ptr<TLineStyle>>> lines_;
    QStringList fontKeys_;   // the keys of fonts_, to find a font's number
    std::vector<TRepFont> fonts_;
    std::vector<bool> colPageBreaks_;
    // Loading a font's engine costs more than measuring a text, and fitting rows measures every cell.
    std::vector<std::pair<TRepFont, QFontMetrics>> fontMetrics_;
    bool spansValid_ = false;
    bool repaintSuspended_ = false;
    bool repaintDue_ = false;
    int editUpdateLock_ = 0;
};

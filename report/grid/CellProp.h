#pragma once
// What a report grid keeps about its cells and rows: the property object of a cell, the kind of a
// row, and the row list that holds both.

#include "report/expr/EngineIntf.h"
#include "report/grid/CellHtml.h"
#include "report/template/SAXIntf.h"

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QStringList>
#include <array>
#include <memory>
#include <vector>

class TCellStyle;
class TCustomItem;
class TRepGridModel;
class TStringList;

// Row kinds.
enum : quint8 {
    rkTitle = 0, rkPageHeader = 1, rkDetail = 2, rkPageFooter = 3, rkGroupHeader = 5, rkGroupFooter = 6,
    rkFooter = 11
};

struct TRowType
{
    quint8 Kind = rkTitle;
    qint16 Group = 0;
    bool EndPage = false;   // a page ends after this row
    bool NewPage = false;   // set by report building; never stored
    qint16 Height = 17;     // pixels

    // Kind, group and end of page; not the height.
    void CopyRowType(const TRowType& source);
};

// The picture of a cell: its bytes as loaded (so that they are stored unchanged) and, for the kinds
// Qt reads (bitmap, icon, JPEG, PNG), the image. A metafile keeps its bytes only; an SVG one is drawn from them.
struct TRepPicture
{
    int Kind = -1;   // ptBitmap, ptMetafile, ptIcon, ptJpeg; -1 no graphic
    QByteArray Data;
    QImage Image;
    bool Transparent = false;

    bool HasGraphic() const { return Kind >= 0; }
    void Load(const QByteArray& bytes, int kind);
    void Clear();
};

// ExtFlags bits.
enum : quint16 {
    efNoPrint = 1, efStretchPicture = 2, efAction1 = 4, efAction2 = 8, efFormulaText = 16,
    efHtmlText = 32   // the text is an HTML fragment
};

// A cell's property object; in a template it is a cell element, which it writes and, as the handler
// of the element's children, reads back.
class TCellProp final : public ICell, public ISAXHandler
{
public:
    explicit TCellProp(TRepGridModel* grid);
    ~TCellProp();
    TCellProp(const TCellProp&) = delete;
    TCellProp& operator=(const TCellProp&) = delete;

    int Col = -1;
    int Row = -1;
    TColor LegacyColor = clWindow;   // background read from an older sheet, used while reading
    int StyleIndex = -1;             // number in the owner's style table
    int FontIndex = 0;               // number of the style's font in the grid's font list
    TCellProp* Master = nullptr;     // top-left cell of the merged region covering this one
    std::array<quint8, 4> BorderLines{};   // line numbers in the grid's line list, 0 none
    QString Text;
    quint16 ExtFlags = 0;

    TRepGridModel* Grid() const { return grid_; }

    // ICell
    const TLineStyle* GetBorder(int side) const override;
    void SetBorder(int side, const TLineStyle* line) override;
    int GetColSpan() const override { return colSpan_; }
    int GetRowSpan() const override { return rowSpan_; }
    void SetColSpan(int span) override { colSpan_ = qMax(0, span); }
    void SetRowSpan(int span) override { rowSpan_ = qMax(0, span); }
    bool GetFormula() const override { return ExtFlags & efFormulaText; }
    void SetFormula(bool formula) override { SetFlag(efFormulaText, formula); }
    int GetAlignment() const override;
    void SetAlignment(int flags) override;
    TColor GetColor() const override;
    void SetColor(TColor color) override;
    qint8 GetRound() const override;
    void SetRound(qint8 decimals) override;
    qint16 GetAngle() const override;
    void SetAngle(qint16 angle) override;
    bool GetTransparent() const override;
    void SetTransparent(bool transparent) override;
    bool GetHtml() const { return ExtFlags & efHtmlText; }
    void SetHtml(bool html) { SetFlag(efHtmlText, html); }
    bool GetStretch() const override { return ExtFlags & efStretchPicture; }
    void SetStretch(bool stretch) override { SetFlag(efStretchPicture, stretch); }
    void LoadPicture(const QString& fileName) override;
    void LoadPictureFromBuffer(QByteArrayView bytes, int pictureType) override;

    // From another cell: position, border numbers, spans, style, flags, a copy of the picture and the
    // extended properties; not the text, the master, the cell object, the font number.
    void Assign(const TCellProp& source);
    TStringList* GetProps();
    TStringList* Props() const { return props_.get(); }
    TRepPicture* GetPicture();
    TRepPicture* Picture() const { return picture_.get(); }
    TCustomItem* GetCellObject();
    TCustomItem* CellObject() const { return cellObject_; }
    // Frees the previous object (it leaves its collection) and keeps the new one.
    void SetCellObject(TCustomItem* object);
    int GetBorderNumber(int side) const { return side >= 0 && side < 4 ? BorderLines[side] : 0; }
    void SetBorderNumber(int side, int number);   // side -1: all four
    bool GetNoPrint() const { return ExtFlags & efNoPrint; }
    void SetNoPrint(bool noPrint) { SetFlag(efNoPrint, noPrint); }
    bool GetAction1() const { return ExtFlags & efAction1; }
    bool GetAction2() const { return ExtFlags & efAction2; }
    void ApplyAlignmentKind(int kind);
    void AttachToMaster(TCellProp* master);
    bool IsCovered() const { return Master && Master != this; }
    bool HasSpan() const { return colSpan_ > 0 || rowSpan_ > 0; }
    bool IsEmptyCell() const;
    bool HasNoDecoration() const;
    bool LocateCell();
    int NextColAfter();
    int NextRowAfter();
    int SpanWidth() const;    // pixels, one grid line per column of the region
    int SpanHeight() const;
    void LoadPictureData(QByteArrayView bytes, int kind);
    // "BM" bytes as a bitmap, others as a metafile; no bytes remove the graphic.
    void LoadPictureText(QByteArrayView bytes);

    // The cell element of column col, one line per item.
    void WriteCellXml(QStringList& lines, int col) const;
    bool StartElement(ISAXDocument& document, const QString& name, const IAttributeList& attributes) override;
    bool EndElement(ISAXDocument& document, const QString& name, const QString& text) override;

private:
    void SetFlag(quint16 flag, bool on) { ExtFlags = on ? (ExtFlags | flag) : (ExtFlags & ~flag); }
    const TCellStyle* Style() const;
    // The cell's style becomes the registered copy.
    void UseStyle(std::unique_ptr<TCellStyle> style);

    TRepGridModel* grid_;
    int colSpan_ = 0;
    int rowSpan_ = 0;
    std::unique_ptr<TRepPicture> picture_;
    std::unique_ptr<TStringList> props_;
    TCustomItem* cellObject_ = nullptr;
};

// The cell (none for a cell without property object) shows the text as rich text.
inline bool IsHtmlCell(const TCellProp* cell, const QString& text)
{
    return (cell && cell->GetHtml()) || StartsAsHtml(text);
}

// The cells of one grid row: the row's kind and one property slot per grid column (slot 0 unused).
struct TColList
{
    std::unique_ptr<TRowType> RowType;
    std::vector<std::unique_ptr<TCellProp>> Cells;
};

class TRowList
{
public:
    int Count() const { return static_cast<int>(rows_.size()); }
    int ColumnCount() const { return columnCount_; }
    // An empty row at the index (at the end for a negative index or one past the rows); its index.
    int AddRow(int index);
    void DeleteRow(int index);
    TRowType* RowType(int row);   // made on first use
    const TRowType* FindRowType(int row) const;
    TCellProp* GetCell(int row, int slot) const;
    void SetCell(int row, int slot, std::unique_ptr<TCellProp> cell);
    // Moves row from to index to and renumbers the cells of the rows between.
    void MoveRow(int from, int to);
    void SetColumnCount(int count);
    void FreeLastColumn();
    void FreeLastRow();
    // Moves slot from to index to in every row and renumbers the cells between.
    void MoveColumnSlots(int from, int to);
    int FindInRow(int row, const TCellProp* cell) const;

private:
    std::vector<std::unique_ptr<TColList>> rows_;
    int columnCount_ = 0;
};

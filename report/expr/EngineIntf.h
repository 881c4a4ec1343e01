#pragma once
// The report engine's interfaces between its pieces: colours as the engine stores them, the cell
// interface through which report functions and exported functions change a cell, and the grid
// interface through which the cell functions reach a sheet of the report being built.

#include <QByteArrayView>
#include <QString>
#include <QtGlobal>

// A colour as templates store it: 0x00BBGGRR, or a system colour with the high bit set (the
// system colour's index in the low byte), written as a signed decimal number.
using TColor = qint32;
constexpr TColor clBlack = 0x000000;
constexpr TColor clMaroon = 0x000080;
constexpr TColor clGreen = 0x008000;
constexpr TColor clOlive = 0x008080;
constexpr TColor clNavy = 0x800000;
constexpr TColor clPurple = 0x800080;
constexpr TColor clTeal = 0x808000;
constexpr TColor clGray = 0x808080;
constexpr TColor clSilver = 0xC0C0C0;
constexpr TColor clRed = 0x0000FF;
constexpr TColor clLime = 0x00FF00;
constexpr TColor clYellow = 0x00FFFF;
constexpr TColor clBlue = 0xFF0000;
constexpr TColor clFuchsia = 0xFF00FF;
constexpr TColor clAqua = 0xFFFF00;
constexpr TColor clWhite = 0xFFFFFF;
constexpr TColor clWindow = static_cast<TColor>(0x80000005);
constexpr TColor clWindowText = static_cast<TColor>(0x80000008);
constexpr TColor clBtnFace = static_cast<TColor>(0x8000000F);

class TLineStyle;

// Font styles, a set of bits.
enum : int { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };

// Picture types of LoadPictureFromBuffer.
enum : int { ptBitmap = 0, ptMetafile = 1, ptIcon = 2, ptJpeg = 3 };

class ICell
{
public:
    // side: 0 left, 1 top, 2 right, 3 bottom; none when the side has no line
    virtual const TLineStyle* GetBorder(int side) const = 0;
    virtual void SetBorder(int side, const TLineStyle* line) = 0;
    virtual int GetColSpan() const = 0;
    virtual int GetRowSpan() const = 0;
    virtual void SetColSpan(int span) = 0;
    virtual void SetRowSpan(int span) = 0;
    virtual bool GetFormula() const = 0;
    virtual void SetFormula(bool formula) = 0;
    virtual int GetAlignment() const = 0;   // text format flags
    virtual void SetAlignment(int flags) = 0;
    virtual TColor GetColor() const = 0;
    virtual void SetColor(TColor color) = 0;
    virtual qint8 GetRound() const = 0;     // decimals, -1 none
    virtual void SetRound(qint8 decimals) = 0;
    virtual qint16 GetAngle() const = 0;    // degrees
    virtual void SetAngle(qint16 angle) = 0;
    virtual bool GetTransparent() const = 0;
    virtual void SetTransparent(bool transparent) = 0;
    virtual bool GetStretch() const = 0;
    virtual void SetStretch(bool stretch) = 0;
    virtual void LoadPicture(const QString& fileName) = 0;
    virtual void LoadPictureFromBuffer(QByteArrayView bytes, int pictureType) = 0;

protected:
    ~ICell() = default;
};

// A report grid as the cell functions change it while a report is built. Columns and rows count
// from 1.
class IReportGrid
{
public:
    virtual void SetColWidth(int col, int width) = 0;   // pixels
    // Row 0 is ignored, a negative height counts 0, a row outside the grid means the last row.
    virtual void SetRowHeight(int row, int height) = 0;
    // Keeps the cell's font and changes the name when not empty, the size when above 0, the style
    // (fsBold...) always and the colour when not negative.
    virtual void ChangeCellFont(int col, int row, const QString& name, int size, int style,
                                TColor color) = 0;
    // Each side whose width is 0 or more gets a solid black line of that width.
    virtual void ChangeCellBorders(int col, int row, int left, int right, int top, int bottom) = 0;
    // The cell's interface, its property object made when absent; none outside the data area.
    virtual ICell* GetCellInterface(int col, int row) = 0;
    // A page ends after the row.
    virtual void SetRowEndPage(int row, bool endPage) = 0;

    // What the library's modules read and change of a sheet.
    virtual QString GetCellText(int col, int row) = 0;
    // Sets the text and fits the row's height when the cell wraps words.
    virtual void SetCellText(int col, int row, const QString& text) = 0;
    // A row (column) inserted at the position, at the end for 0 or less, with the height, formats and
    // texts of the source row (the formats of the source column), counted before the insertion; the
    // new row's (column's) number.
    virtual int InsertRowCopy(int row, int sourceRow) = 0;
    virtual int InsertColumnCopy(int col, int sourceCol) = 0;
    virtual int GetColWidth(int col) = 0;
    virtual int GetRowHeight(int row) = 0;
    virtual void SetColCount(int count) = 0;
    virtual void SetRowCount(int count) = 0;
    // A page ends after column index + 1; false and ignored outside the grid.
    virtual bool GetColumnBreak(int index) = 0;
    virtual void SetColumnBreak(int index, bool pageBreak) = 0;
    // The row's stored page end.
    virtual bool GetEndPage(int row) = 0;
    virtual void SetEndPage(int row, bool endPage) = 0;
    // Drops and rebuilds the merge links of all cells.
    virtual void RefreshMerges() = 0;

protected:
    ~IReportGrid() = default;
};

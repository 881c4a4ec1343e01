#pragma once
// The report engine's interfaces between its pieces: colours as the engine stores them, and the cell
// interface through which report functions and exported functions change a cell.

#include <QByteArrayView>
#include <QString>
#include <QtGlobal>

// A colour as templates store it: 0x00BBGGRR, or a system colour with the high bit set (the
// system colour's index in the low byte), written as a signed decimal number.
using TColor = qint32;
constexpr TColor clBlack = 0x000000;
constexpr TColor clWhite = 0xFFFFFF;
constexpr TColor clWindow = static_cast<TColor>(0x80000005);
constexpr TColor clWindowText = static_cast<TColor>(0x80000008);
constexpr TColor clBtnFace = static_cast<TColor>(0x8000000F);

class TLineStyle;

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

#pragma once
// Page setup of a report sheet, in tenths of a millimetre, with the unit conversions, the paper and
// output-bin tables and the band names of grid rows.

#include "report/template/SAXIntf.h"

#include <QString>
#include <QStringList>

class TRepGridModel;

// The screen's logical pixels per inch (96 without a screen).
int ScreenPixelsPerInch();

enum class TPrinterOrientation { poPortrait, poLandscape };

// Paper sizes: an index into the paper table (0 Default ... 27 Custom).
constexpr int psDefault = 0;
constexpr int psA4 = 9;
constexpr int psCustom = 27;
constexpr int PaperCount = 28;
QString PaperSizeName(int index);
int PaperSizeFromName(const QString& name);   // 0 when no name matches exactly
// Width and length in millimetres of a standard paper (0 for Default and Custom).
double PaperWidthMm(int index);
double PaperLengthMm(int index);
// The device paper code: the index itself, 256 for Custom.
int PaperCode(int index);

QString BinName(int index);
int BinFromName(const QString& name);   // 7 (Auto) when no name matches
int BinCode(int index);

// Band names of row kinds; an unknown code has no name and an unknown name gives 0.
QString RowKindName(int code);
int RowKindFromName(const QString& name);

// The units a caller works in, converted to and from tenths of a millimetre.
class TRepUnitBase
{
public:
    enum : int { unMillimetres = 0, unInches = 1, unPixels = 2, unCharacters = 3, unNative = 4 };

    TRepUnitBase();
    virtual ~TRepUnitBase() = default;

    int PixelsPerInch;
    int Zoom = 100;

    int Units() const { return units_; }
    virtual void SetUnits(int units) { units_ = units; }

    long double ToNative(int units, bool horizontal, int fontSize, long double value) const;
    long double FromNative(int units, bool horizontal, int fontSize, long double value) const;

private:
    int units_ = unMillimetres;
};

class TRepPage : public TRepUnitBase, public ISAXHandler
{
public:
    enum : int { pvBottomMargin = 0, pvLength, pvTopMargin, pvWidth, pvLeftMargin, pvRightMargin, pvColumnSpace };

    explicit TRepPage(TRepGridModel* grid = nullptr);

    // The page values in the current units; Length and Width change only on Custom paper.
    long double GetPageValue(int index) const;
    void SetPageValue(int index, long double value);
    // The stored value in tenths of a millimetre.
    long double NativeValue(int index) const { return values_[index]; }

    int PaperSize() const { return paperSize_; }
    void SetPaperSize(int index);
    TPrinterOrientation Orientation() const { return orientation_; }
    void SetOrientation(TPrinterOrientation orientation);
    int Columns() const { return columns_; }
    void SetColumns(int columns);
    bool Ruler() const { return ruler_; }
    void SetRuler(bool ruler);
    void SetUnits(int units) override;

    // Back to the default page: A4 portrait, margins 15 mm top and bottom and 10 mm left and right.
    void Reset();
    void Assign(const TRepPage& source);

    void WritePageXml(QStringList& lines) const;
    // The handler of the "RepPage" element.
    bool StartElement(ISAXDocument& document, const QString& name, const IAttributeList& attributes) override;
    bool EndElement(ISAXDocument& document, const QString& name, const QString& text) override;

private:
    void Repaint() const;

    TRepGridModel* grid_;
    long double values_[7] = {};
    int columns_ = 1;
    TPrinterOrientation orientation_ = TPrinterOrientation::poPortrait;
    int paperSize_ = psA4;
    bool ruler_ = true;
};

/*
 * Keeps page measurements in tenths of a millimetre and converts them when a caller reads or sets
 * a value in its current units. Names, indices and codes are translated through constant tables.
 * Paper, orientation and the stored Width and Length hang together: choosing a standard paper or
 * turning the sheet rewrites both sizes from the table. Some setters ask the grid to repaint,
 * while Reset, Assign and loading do not. The XML holds the stored values, and its element order
 * matters because Orientation, read last, recomputes the sizes.
 */
#include "report/grid/RepPage.h"

#include "report/grid/RepGridModel.h"

#include "platform/text/Convert.h"
#include "platform/text/Format.h"

#include <QGuiApplication>
#include <QScreen>
#include <array>
#include <cmath>

namespace {

struct TPaper
{
    const char* Name;
    double Width;    // millimetres
    double Length;
};

// An entry's position is its paper index and, except for Custom, also the code PaperCode returns,
// so entries must not move. The names are saved in the XML and matched exactly; a renamed paper
// would load from an earlier file as Default.
const std::array<TPaper, PaperCount> kPapers{{
    {"Default", 0, 0},        {"Letter", 215.9, 279.4},  {"LetterSmall", 215.9, 279.4},
    {"Tabloid", 279.4, 431.8}, {"Ledger", 431.8, 279.4}, {"Legal", 215.9, 355.6},
    {"Statement", 139.7, 215.9}, {"Executive", 190.5, 254}, {"A3", 297, 420},
    {"A4", 210, 297},         {"A4Small", 210, 297},     {"A5", 148, 210},
    {"B4", 250, 354},         {"B5", 182, 257},          {"Folio", 215.9, 330.2},
    {"Quarto", 215, 275},     {"qr10X14", 254, 355.6},   {"qr11X17", 279.4, 431.8},
    {"Note", 215.9, 279},     {"Env9", 98.43, 225.4},    {"Env10", 104.8, 241.3},
    {"Env11", 114.3, 263.5},  {"Env12", 101.6, 279.4},   {"Env14", 127, 292.1},
    {"CSheet", 100, 100},     {"DSheet", 100, 100},      {"ESheet", 100, 100},
    {"Custom", 0, 0},
}};

struct TBin
{
    const char* Name;
    int Code;
};

// The position is the bin index. Upper and Cassette each stand twice, so a name alone does not
// identify the index.
const std::array<TBin, 14> kBins{{
    {"Upper", 1}, {"Upper", 1}, {"Lower", 2}, {"Middle", 3}, {"Manual", 4}, {"Envelope", 5},
    {"EnvManual", 6}, {"Auto", 7}, {"Tractor", 8}, {"SmallFormat", 9}, {"LargeFormat", 10},
    {"LargeCapacity", 11}, {"Cassette", 14}, {"Cassette", 14},
}};
constexpr int kAutoBin = 7;

struct TRowKind
{
    int Code;
    const char* Name;
};

// The codes have gaps (no 4, none from 7 to 10), so this table is searched by Code and never
// indexed with it.
const std::array<TRowKind, 7> kRowKinds{{
    {0, "Title"}, {1, "PageHeader"}, {2, "Detail"}, {3, "PageFooter"}, {5, "GroupHeader"},
    {6, "GroupFooter"}, {11, "Footer"},
}};

bool ValidPaper(int index) { return index >= 0 && index < PaperCount; }

// Paired by position with kPageElementValues, so both arrays must change together. Column space,
// column count and ruler have no element and are not saved.
const std::array<const char*, 6> kPageElements{"TopMargin", "BottomMargin", "LeftMargin", "RightMargin",
                                                "Length", "Width"};
const std::array<int, 6> kPageElementValues{TRepPage::pvTopMargin,   TRepPage::pvBottomMargin,
                                            TRepPage::pvLeftMargin,  TRepPage::pvRightMargin,
                                            TRepPage::pvLength,      TRepPage::pvWidth};

} // namespace

int ScreenPixelsPerInch()
{
    // qGuiApp is null until the application object exists, and a running application may still
    // have no screen.
    const QScreen* screen = qGuiApp ? QGuiApplication::primaryScreen() : nullptr;
    return screen ? qRound(screen->logicalDotsPerInchY()) : 96;
}

QString PaperSizeName(int index)
{
    return ValidPaper(index) ? QString::fromLatin1(kPapers[index].Name) : QString();
}

int PaperSizeFromName(const QString& name)
{
    for (int index = 0; index < PaperCount; ++index)
        if (name == QLatin1String(kPapers[index].Name))
            return index;
    return psDefault;
}

double PaperWidthMm(int index) { return ValidPaper(index) ? kPapers[index].Width : 0; }
double PaperLengthMm(int index) { return ValidPaper(index) ? kPapers[index].Length : 0; }
int PaperCode(int index) { return index == psCustom ? 256 : index; }

QString BinName(int index)
{
    return index >= 0 && index < static_cast<int>(kBins.size()) ? QString::fromLatin1(kBins[index].Name) : QString();
}

int BinFromName(const QString& name)
{
    // Starting at 1 and stopping at 12 makes "Upper" give 1 and "Cassette" 12; the duplicates 0
    // and 13 are never returned.
    for (int index = 1; index <= 12; ++index)
        if (name == QLatin1String(kBins[index].Name))
            return index;
    return kAutoBin;
}

int BinCode(int index)
{
    return index >= 0 && index < static_cast<int>(kBins.size()) ? kBins[index].Code : kBins[kAutoBin].Code;
}

QString RowKindName(int code)
{
    for (const auto& kind : kRowKinds)
        if (kind.Code == code)
            return QString::fromLatin1(kind.Name);
    return {};
}

int RowKindFromName(const QString& name)
{
    for (const auto& kind : kRowKinds)
        if (name == QLatin1String(kind.Name))
            return kind.Code;
    // 0 is also the code of Title, so a caller cannot tell an unknown name from "Title".
    return 0;
}

TRepUnitBase::TRepUnitBase() : PixelsPerInch(ScreenPixelsPerInch()) {}

// One unit in tenths of a millimetre; characters are 80/s by 145.3/s points of font size s.
static long double TenthsPerUnit(int units, bool horizontal, int fontSize, int pixelsPerInch, int zoom)
{
    // A negative font size counts by its magnitude, and size 0 becomes 1 to avoid dividing by
    // zero.
    const long double size = qMax(1, std::abs(fontSize));
    switch (units) {
    case TRepUnitBase::unMillimetres: return 10;
    case TRepUnitBase::unInches: return 254;
    // Zoom is a percentage: at 96 pixels per inch a pixel is about 2.65 tenths at zoom 100 and
    // 1.32 at zoom 200.
    case TRepUnitBase::unPixels: return 254.0L / pixelsPerInch / zoom * 100;
    case TRepUnitBase::unCharacters: return (horizontal ? 80.0L : 145.3L) / size / 2.54L * 10;
    default: return 1;
    }
}

long double TRepUnitBase::ToNative(int units, bool horizontal, int fontSize, long double value) const
{
    return value * TenthsPerUnit(units, horizontal, fontSize, PixelsPerInch, Zoom);
}

long double TRepUnitBase::FromNative(int units, bool horizontal, int fontSize, long double value) const
{
    return value / TenthsPerUnit(units, horizontal, fontSize, PixelsPerInch, Zoom);
}

TRepPage::TRepPage(TRepGridModel* grid) : grid_(grid)
{
    Reset();
}

void TRepPage::Repaint() const
{
    if (grid_)
        grid_->Repaint();
}

void TRepPage::Reset()
{
    // The base version is called because the override would repaint, and Reset also runs from the
    // constructor.
    TRepUnitBase::SetUnits(unMillimetres);
    // Must precede SetPaperSize, which reads the orientation to decide which side becomes the
    // width.
    orientation_ = TPrinterOrientation::poPortrait;
    SetPaperSize(psA4);
    values_[pvTopMargin] = values_[pvBottomMargin] = 150;
    values_[pvLeftMargin] = values_[pvRightMargin] = 100;
    values_[pvColumnSpace] = 0;
    columns_ = 1;
    ruler_ = true;
}

long double TRepPage::GetPageValue(int index) const
{
    // The enum order carries meaning: values from pvWidth on are horizontal, those before it
    // vertical. This matters only for character units, which are measured here at font size 8.
    return FromNative(Units(), index >= pvWidth, 8, values_[index]);
}

void TRepPage::SetPageValue(int index, long double value)
{
    // A standard paper fixes its own size, so the call is silently ignored unless the paper is
    // Custom.
    if ((index == pvLength || index == pvWidth) && paperSize_ != psCustom)
        return;
    values_[index] = ToNative(Units(), index >= pvWidth, 8, value);
    if (index == pvTopMargin || index == pvLeftMargin || index == pvRightMargin || index == pvColumnSpace)
        Repaint();
}

void TRepPage::SetPaperSize(int index)
{
    if (!ValidPaper(index))
        return;
    if (index != psDefault && index != psCustom) {
        // The caller's units are put aside because the table is in millimetres, and restored
        // below.
        const int units = Units();
        TRepUnitBase::SetUnits(unMillimetres);
        // Marking the paper Custom for a moment lets SetPageValue accept Width and Length. A4 in
        // landscape then stores width 2970 and length 2100.
        paperSize_ = psCustom;
        const bool landscape = orientation_ == TPrinterOrientation::poLandscape;
        SetPageValue(pvWidth, landscape ? PaperLengthMm(index) : PaperWidthMm(index));
        SetPageValue(pvLength, landscape ? PaperWidthMm(index) : PaperLengthMm(index));
        TRepUnitBase::SetUnits(units);
    }
    // Default and Custom come straight here and keep the stored Width and Length.
    paperSize_ = index;
}

void TRepPage::SetOrientation(TPrinterOrientation orientation)
{
    orientation_ = orientation;
    // Choosing the same paper again swaps the stored sides of a standard paper; Default and Custom
    // keep theirs.
    SetPaperSize(paperSize_);
}

void TRepPage::SetColumns(int columns)
{
    if (columns == columns_ || columns <= 0)
        return;
    columns_ = columns;
    Repaint();
}

void TRepPage::SetRuler(bool ruler)
{
    if (ruler == ruler_)
        return;
    ruler_ = ruler;
    Repaint();
}

void TRepPage::SetUnits(int units)
{
    TRepUnitBase::SetUnits(units);
    Repaint();
}

void TRepPage::Assign(const TRepPage& source)
{
    // The values are independent of units, so the target keeps its own units, zoom, resolution and
    // grid.
    std::copy(std::begin(source.values_), std::end(source.values_), std::begin(values_));
    columns_ = source.columns_;
    orientation_ = source.orientation_;
    paperSize_ = source.paperSize_;
    ruler_ = source.ruler_;
}

void TRepPage::WritePageXml(QStringList& lines) const
{
    lines << QStringLiteral("<RepPage>");
    for (std::size_t i = 0; i < kPageElements.size(); ++i) {
        const QLatin1String element(kPageElements[i]);
        lines << QLatin1Char('<') + element + QLatin1Char('>') + FloatToStrPoint(values_[kPageElementValues[i]]) +
                     QLatin1String("</") + element + QLatin1Char('>');
    }
    lines << QLatin1String("<PaperSize>") + PaperSizeName(paperSize_) + QLatin1String("</PaperSize>");
    // Portrait is left out, so a reader keeps whatever orientation it had before loading.
    if (orientation_ == TPrinterOrientation::poLandscape)
        lines << QStringLiteral("<Orientation>Landscape</Orientation>");
    lines << QStringLiteral("</RepPage>");
}

bool TRepPage::StartElement(ISAXDocument&, const QString&, const IAttributeList&)
{
    return true;
}

bool TRepPage::EndElement(ISAXDocument& document, const QString& name, const QString& text)
{
    for (std::size_t i = 0; i < kPageElements.size(); ++i)
        if (name == QLatin1String(kPageElements[i])) {
            values_[kPageElementValues[i]] = StrPointToFloat(text);
            return true;
        }
    if (name == QLatin1String("PaperSize")) {
        // Set directly, not through SetPaperSize, so that the Length and Width already read
        // survive. An unknown name gives Default.
        paperSize_ = PaperSizeFromName(text);
        return true;
    }
    if (name == QLatin1String("Orientation")) {
        // Recomputes Length and Width for a standard paper, so it relies on PaperSize having been
        // read first, as WritePageXml orders them.
        SetOrientation(text == QLatin1String("Landscape") ? TPrinterOrientation::poLandscape
                                                          : TPrinterOrientation::poPortrait);
        return true;
    }
    if (name == QLatin1String("RepPage")) {
        document.PopHandler();
        return true;
    }
    return false;
}

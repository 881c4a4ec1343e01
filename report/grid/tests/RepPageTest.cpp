/*
 * Checks a report page's settings: default sizes, orientation, units, its XML element and the name
 * tables beside it. The XML tests go both ways: PageLines gives the lines a page writes, and
 * ReadPage wraps such lines in a root element and parses them into another page. Native values are
 * tenths of a millimetre, so the 2100 written for A4 reads as 210 in the default units.
 */
#include "report/grid/RepPage.h"

#include "report/template/SAXDocument.h"

#include "platform/text/Exception.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

// Reads a "RepPage" element into the page, as the grid's storage hands it over.
class TPageRoot : public ISAXHandler
{
public:
    explicit TPageRoot(TRepPage& page) : page_(page) {}
    bool StartElement(ISAXDocument& document, const QString& name, const IAttributeList&) override
    {
        // The enclosing Sheet element is merely accepted; from RepPage on, the page itself is the
        // handler on top and receives its child elements.
        if (name == QLatin1String("RepPage"))
            document.PushHandler(&page_);
        return true;
    }
    bool EndElement(ISAXDocument&, const QString&, const QString&) override { return true; }

private:
    TRepPage& page_;
};

void ReadPage(const QStringList& lines, TRepPage& page)
{
    auto reader = TSAXDocument::FromString(
        R"(<?xml version="1.0" encoding="windows-1251"?>)" + ("<Sheet>" + lines.join("\r\n") + "</Sheet>").toUtf8());
    // The root handler lives on the stack and is pushed before Parse, which finishes before the
    // handler goes out of scope.
    TPageRoot root(page);
    reader->PushHandler(&root);
    reader->Parse();
}

QStringList PageLines(const TRepPage& page)
{
    QStringList lines;
    page.WritePageXml(lines);
    return lines;
}

} // namespace

TEST(RepPage, DefaultPageAndOrientation)
{
    TRepPage page;
    // A portrait page writes no Orientation element; the round trip test below shows that
    // landscape does.
    EXPECT_EQ(PageLines(page),
              QStringList({"<RepPage>", "<TopMargin>150</TopMargin>", "<BottomMargin>150</BottomMargin>",
                           "<LeftMargin>100</LeftMargin>", "<RightMargin>100</RightMargin>",
                           "<Length>2970</Length>", "<Width>2100</Width>", "<PaperSize>A4</PaperSize>",
                           "</RepPage>"}));
    page.SetOrientation(TPrinterOrientation::poLandscape);
    // Turning the page swaps the two dimensions: 2970 native becomes the width, 297 mm, and 2100
    // the length, 210 mm. Turning back restores them.
    EXPECT_DOUBLE_EQ(double(page.GetPageValue(TRepPage::pvWidth)), 297);
    EXPECT_DOUBLE_EQ(double(page.GetPageValue(TRepPage::pvLength)), 210);
    page.SetOrientation(TPrinterOrientation::poPortrait);
    EXPECT_DOUBLE_EQ(double(page.GetPageValue(TRepPage::pvWidth)), 210);

    // the length of a standard paper is the table's; a custom paper takes it
    page.SetPageValue(TRepPage::pvLength, 100);
    // The same call is made twice with 100 mm: on A4 it leaves 2970 in place, on custom paper it
    // is stored as 1000.
    EXPECT_DOUBLE_EQ(double(page.NativeValue(TRepPage::pvLength)), 2970);
    page.SetPaperSize(psCustom);
    page.SetPageValue(TRepPage::pvLength, 100);
    EXPECT_DOUBLE_EQ(double(page.NativeValue(TRepPage::pvLength)), 1000);
}

TEST(RepPage, UnitConversions)
{
    TRepPage page;
    page.PixelsPerInch = 96;
    // Each divisor is the number of native units in one target unit. A pixel at 96 per inch is 254
    // / 96, about 2.65 tenths of a millimetre, so the width is about 793.7 pixels; a character is
    // about 39.37 wide, which gives 53.34 characters.
    const struct { int units; double width; } cases[] = {
        {TRepUnitBase::unMillimetres, 210},
        {TRepUnitBase::unInches, 2100 / 254.0},
        {TRepUnitBase::unPixels, 2100 / (254.0 / 96)},
        {TRepUnitBase::unCharacters, 2100 / (80.0 / 8 / 2.54 * 10)},
        {TRepUnitBase::unNative, 2100},
    };
    for (const auto& c : cases) {
        page.SetUnits(c.units);
        EXPECT_NEAR(double(page.GetPageValue(TRepPage::pvWidth)), c.width, 1e-9) << c.units;
    }
    page.SetUnits(TRepUnitBase::unCharacters);   // vertically a character is taller
    // The height divisor is about 71.5 instead of 39.37, so a length of 2970 makes about 41.5
    // lines.
    EXPECT_NEAR(double(page.GetPageValue(TRepPage::pvLength)), 2970 / (145.3 / 8 / 2.54 * 10), 1e-9);
    page.SetUnits(TRepUnitBase::unPixels);
    page.Zoom = 200;
    page.SetPageValue(TRepPage::pvTopMargin, 96);
    // At 200 percent zoom, 96 screen pixels are 48 unzoomed ones, half an inch, hence 127 tenths
    // of a millimetre.
    EXPECT_NEAR(double(page.NativeValue(TRepPage::pvTopMargin)), 127, 1e-9);
}

TEST(RepPage, RoundTripsThroughItsElement)
{
    TRepPage custom;
    custom.SetPaperSize(psCustom);
    // Fractions of a millimetre must survive: 98.43 mm is 984.3 native, and the written text has
    // to keep the decimal.
    custom.SetPageValue(TRepPage::pvWidth, 98.43);
    custom.SetPageValue(TRepPage::pvLength, 225.45);
    custom.SetPageValue(TRepPage::pvTopMargin, 12.5);
    TRepPage landscape;
    landscape.SetPaperSize(8);
    landscape.SetOrientation(TPrinterOrientation::poLandscape);

    for (const TRepPage* page : {&custom, &landscape}) {
        TRepPage read;
        ReadPage(PageLines(*page), read);
        // Comparing written lines covers the margins and sizes at once; paper and orientation are
        // also compared as values.
        EXPECT_EQ(PageLines(read), PageLines(*page));
        EXPECT_EQ(read.PaperSize(), page->PaperSize());
        EXPECT_EQ(read.Orientation(), page->Orientation());
    }
    EXPECT_TRUE(PageLines(custom).contains("<Width>984.3</Width>"));
    EXPECT_TRUE(PageLines(landscape).contains("<Orientation>Landscape</Orientation>"));

    // a standard paper in landscape takes the table's dimensions whatever the file said
    TRepPage read;
    ReadPage({"<RepPage>", "<Length>100</Length>", "<Width>200</Width>", "<PaperSize>A4</PaperSize>",
              "<Orientation>Landscape</Orientation>", "</RepPage>"},
             read);
    EXPECT_DOUBLE_EQ(double(read.NativeValue(TRepPage::pvWidth)), 2970);
    EXPECT_DOUBLE_EQ(double(read.NativeValue(TRepPage::pvLength)), 2100);

    TRepPage broken;
    // A dimension that is not a number must raise the conversion error out of Parse, not quietly
    // leave a default.
    EXPECT_THROW(ReadPage({"<RepPage>", "<Width>wide</Width>", "</RepPage>"}, broken), EConvertError);
}

TEST(RepPage, NameTables)
{
    EXPECT_EQ(PaperSizeFromName("Letter"), 1);
    // A trailing space is enough to get psDefault.
    EXPECT_EQ(PaperSizeFromName("A4 "), psDefault);
    EXPECT_EQ(PaperSizeName(psCustom), "Custom");
    EXPECT_EQ(PaperCode(psCustom), 256);
    EXPECT_EQ(BinFromName("Cassette"), 12);
    EXPECT_EQ(BinCode(12), 14);
    // Lookups by an unknown name give a fixed fallback and do not fail: 7 for bins here, 0 for row
    // kinds below. A row kind without a name gives an empty string.
    EXPECT_EQ(BinFromName("Nowhere"), 7);
    EXPECT_EQ(BinName(0), "Upper");
    EXPECT_EQ(RowKindName(11), "Footer");
    EXPECT_EQ(RowKindName(4), "");
    EXPECT_EQ(RowKindFromName("GroupFooter"), 6);
    EXPECT_EQ(RowKindFromName("Band"), 0);
}

/*
 * Checks that a report sheet is written as template lines and can be built again from them. Sheets
 * are either filled through their setters, stored with StoreSheet and compared line by line, or
 * filled by ReadTemplate from hand-written lines and then asked for their values. Sheet and owner
 * belong together: cells refer by index to styles in the owner's list, so a read changes both.
 * Besides the current version 6, the tests cover version 5 documents, fragments placed at the
 * current cell, skipped cells and rows, and the errors that end a read.
 */
#include "report/grid/RepGridStorage.h"
#include "TemplateReader.h"

#include "platform/gfx/testing/InkBox.h"
#include "platform/text/Exception.h"
#include "platform/text/StringList.h"

#include <QBuffer>
#include <QImage>

#include <gtest/gtest.h>

namespace {

// The lines that only older readers take back: the cells' border line numbers and the line list.
QStringList WithoutLineNumbers(QStringList lines)
{
    // The list came in by value, so the caller's stored lines stay whole while the border lines go
    // from this copy.
    lines.removeIf([](const QString& line) { return line.startsWith(QLatin1String("<brd ")); });
    const qsizetype first = lines.indexOf(QStringLiteral("<Lines>"));
    // The count takes in both tags: with the opening tag at 5 and the closing one at 9, 9 - 5 + 1
    // removes five lines. A sheet without borders may have no such block, and then nothing is cut.
    if (first >= 0)
        lines.remove(first, lines.indexOf(QStringLiteral("</Lines>")) - first + 1);
    return lines;
}

} // namespace

// A sheet as the grid tests write it: 96 pixels per inch, so that stored sizes are known.
struct StorageFixture : ::testing::Test
{
    // Declared before the sheet, because the sheet is built with its address and has to be
    // destroyed first.
    TTestOwner owner;
    TTestSheet sheet{&owner};

    // Sizes are stored in tenths of a millimetre and converted with this value, so the pixel
    // numbers expected below hold at 96 and at no other setting.
    StorageFixture() { sheet.Page.PixelsPerInch = 96; }

    // Reads into the fixture's own sheet and owner, so a second call in one test meets what the
    // first one left there.
    void Read(const QStringList& body, int version = 6, bool fragment = false)
    {
        ReadTemplate(sheet, owner, TemplateText(body, version), fragment);
    }

    // A document of the given version whose sheet section holds these lines before its rows.
    void ReadSection(const QStringList& settings, const QStringList& rows, int version = 6)
    {
        // The settings go in front of the rows because the column and row counts have to be known
        // before the cells are placed.
        QStringList body{QStringLiteral("<ReportGrid>")};
        body << settings << QStringLiteral("<Rows>") << rows << QStringLiteral("</Rows>")
             << QStringLiteral("</ReportGrid>");
        Read(body, version);
    }
};

TEST_F(StorageFixture, WritesASmallSheetAsTheTemplateGivesIt)
{
    sheet.SetColCount(3);
    sheet.SetRowCount(3);
    TCellProp* title = sheet.GetCellProp(1, 1);
    title->Text = QStringLiteral("Итог \"А\" & <Б>");
    title->SetColor(clRed);
    TCellProp* merged = sheet.GetCellProp(2, 1);
    merged->Text = QStringLiteral("x");
    // A span counts the extra rows, while the file counts the cell itself too: 1 here is written
    // as rSpan="2".
    merged->SetRowSpan(1);
    TCellProp* action = sheet.GetCellProp(1, 2);
    action->Text = QStringLiteral("1'2");
    action->ExtFlags = efAction1;
    action->GetProps()->SetText(QStringLiteral("caption\nA=1"));
    TRowType* detail = sheet.GetRowType(2);
    detail->Kind = rkDetail;
    detail->Group = 1;
    detail->EndPage = true;
    // Comes after the span was set and before storing. Cell (2, 2), which the span covers, then
    // has no entry of its own in the expected rows.
    sheet.RefreshSpans();

    // The raw text begins right after the parenthesis and ends right before the closing one, so
    // splitting gives no empty first or last line. Sizes are the default pixels in tenths of a
    // millimetre: 130 * 254 / 96 = 343.96 gives 344, and 17 * 254 / 96 = 44.98 gives 45. The
    // coloured cell has style 0 as its ID, and cells with ID -1 have no style.
    const QStringList expected = QString::fromUtf8(R"(<Styles>
<Style>
<Font FontName="Times New Roman"  Size="8"  Color="-2147483640"  Height="-11"  CharSet="204" />
<Background Color="255" Pattern="Solid"/>
</Style>
</Styles>
<ReportGrid>
<DefaultColWidth>130</DefaultColWidth>
<DefaultRowHeight>17</DefaultRowHeight>
<Font><Name>MS Sans Serif</Name><Size>8</Size><Color>-2147483640</Color><Height>-11</Height><Charset>1</Charset></Font>
<Options FixedVertLine="true" FixedHorzLine="true" VertLine="true" HorzLine="true" RangeSelect="true" DrawFocusSelected="true" RowSizing="true" ColSizing="true" RowMoving="true" ColMoving="true" Editing="true" Tabs="true" ThumbTracking="true" />
<RepPage>
<TopMargin>150</TopMargin>
<BottomMargin>150</BottomMargin>
<LeftMargin>100</LeftMargin>
<RightMargin>100</RightMargin>
<Length>2970</Length>
<Width>2100</Width>
<PaperSize>A4</PaperSize>
</RepPage>
<ReportTitle>Новый отчет</ReportTitle>
<PrinterSettings Copies="1" OutputBin=""  />
<Fonts>
<Font><Name>Times New Roman</Name><Size>8</Size><Color>-2147483640</Color><Height>-11</Height><Charset>204</Charset></Font>
</Fonts>
<ColCount>3</ColCount>
<RowCount>3</RowCount>
<Cols>
<col N="0" W="344"/>
<col N="1" W="344"/>
<col N="2" W="344"/>
</Cols>
<Rows>
<row N="0" H="45"/>
<row N="1" H="45">
<cell c="1" ID="0" >
<t>Итог &quot;А&quot; &amp; &lt;Б&gt;</t>
<c>255</c>
<f>0</f>
</cell>
<cell c="2" ID="-1" rSpan="2" >
<t>x</t>
</cell>
</row>
<row N="2" H="45">
<item Type="Detail" Group="1" EndPage="true" />
<cell c="1" ID="-1" >
<t>1&apos;2</t>
<ExtFlags>4</ExtFlags>
<prop><![CDATA[caption
A=1
]]></prop>
</cell>
</row>
</Rows>
</ReportGrid>)").split(QLatin1Char('\n'));

    QStringList written = StoreSheet(sheet, owner);
    // the extended properties keep their own line ends inside one written line
    written = written.join(QLatin1Char('\n')).remove(QLatin1Char('\r')).split(QLatin1Char('\n'));
    EXPECT_EQ(written, expected);
}

// Texts are coded as in data packets: only the five markup characters become entities, control
// characters are written as they are.
TEST_F(StorageFixture, ControlCharactersOfTextsAreWrittenAsTheyAre)
{
    // The hex escape ends at the "<", which is no hex digit. A letter from a to f in that place
    // would be taken into the character code.
    sheet.GetCellProp(1, 1)->Text = QStringLiteral("a\x01<b>");
    sheet.ReportTitle = QStringLiteral("t\x02");
    const QStringList written = StoreSheet(sheet, owner);
    EXPECT_TRUE(written.contains(QStringLiteral("<t>a\x01&lt;b&gt;</t>"))) << written.join('\n').toStdString();
    EXPECT_TRUE(written.contains(QStringLiteral("<ReportTitle>t\x02</ReportTitle>")));
}

// Sets the style fields one by one and compares the whole written block, so the order of the lines
// and the spacing inside them are fixed here as well.
TEST_F(StorageFixture, WritesStylesWithEveryAttribute)
{
    TCellStyle style;
    TRepFont font;
    font.Name = QStringLiteral("Arial");
    font.SetSize(12);
    font.Color = clBlue;
    font.Bold = font.Italic = font.Underline = font.StrikeOut = true;
    style.SetFont(font);   // character set 1 is stored as 204
    TLineStyle left(2);
    left.Style = 1;
    left.Color = clRed;
    TLineStyle bottom(1);
    // Border 0 is written as Left and border 3 as Bottom. The two borders left unset give no line.
    style.SetStyleBorder(0, &left);
    style.SetStyleBorder(3, &bottom);
    style.Flags = tfCenter | tfBottom | tfWordBreak;
    style.Rotate = 30;
    style.Background = clYellow;
    style.Pattern = 6;
    style.Round = 2;
    QStringList lines;
    style.WriteStyleXml(lines);
    // The flag word is the sum of the bits: tfCenter 1, tfBottom 8 and tfWordBreak 16 make 25. The
    // bit 256 is not among them, hence NoClip="0". Colours are numbers with red in the lowest
    // byte, so clBlue is 16711680 and clYellow 65535. Size 12 gives the height 12 * 96 / 72 = 16,
    // with a minus sign.
    EXPECT_EQ(lines,
              QStringList({"<Style>",
                           "<Font FontName=\"Arial\"  Size=\"12\"  Color=\"16711680\"  Height=\"-16\"  CharSet=\"204\" "
                           "Bold=\"1\" Italic=\"1\" Underline=\"Single\" StrikeThrough=\"1\" />",
                           "<Border Position=\"Left\" Width=\"2\" Style=\"1\" Color=\"255\"/>",
                           "<Border Position=\"Bottom\" Width=\"1\" Style=\"0\" Color=\"0\"/>",
                           "<Alignment Value=\"25\" Horizontal=\"Center\" Vertical=\"Bottom\" WrapText=\"1\" "
                           "NoClip=\"0\" Rotate=\"30\"/>",
                           "<Background Color=\"65535\" Pattern=\"Cross\"/>", "<Format Round=\"2\"/>", "</Style>"}));

    // a rotated text keeps its angle with the default alignment too
    TCellStyle rotated;
    // Without a font the block has no Font line, which leaves the alignment as the one thing to
    // write. Its value 256 is the flag word of a fresh style.
    rotated.Font.reset();
    rotated.Rotate = -90;
    lines.clear();
    rotated.WriteStyleXml(lines);
    EXPECT_EQ(lines, QStringList({"<Style>", "<Alignment Value=\"256\" NoClip=\"1\" Rotate=\"-90\"/>", "</Style>"}));
}

// Makes the round trip twice over. Storing the read sheet again shows that nothing written gets
// lost, and the single checks after it catch what the text comparison can't see, such as a value
// that the writer leaves out on both sides.
TEST_F(StorageFixture, ARichSheetReadsBackAsItWasStored)
{
    sheet.SetColCount(6);
    sheet.SetRowCount(7);
    sheet.SetDefaultColWidth(100);
    sheet.SetDefaultRowHeight(20);
    // Pixel sizes survive the rounding to tenths, since a pixel is about 2.65 tenths wide: 57
    // pixels are 150.8, stored as 151, and 151 * 96 / 254 = 57.07 reads as 57 again.
    sheet.SetColWidth(2, 57);
    // Zero is a width of its own and has to come back as 0, not as the default of 100.
    sheet.SetColWidth(5, 0);
    sheet.SetRowHeight(3, 40);
    sheet.HideHeaderRow(true);
    sheet.SetFixedCols(2);
    sheet.GridLineWidth = 2;
    // One default option is taken out and one is added, so that a reader falling back to the
    // defaults would be noticed in both directions.
    sheet.SetOptions((DefaultGridOptions & ~goEditing) | goRowSelect);
    sheet.Color = clSilver;
    sheet.FixedColor = clAqua;
    sheet.SetGridVisible(false);
    sheet.ReportTitle = QStringLiteral("Отчет <№1> & \"итог\"");
    sheet.PIR = true;
    sheet.NotChangeRow = true;
    sheet.DopInf = QStringLiteral("Описание\r\nв две строки");
    sheet.HCellSp = 5;
    sheet.VCellSp = 0;
    sheet.PrinterSettings.Copies = 3;
    sheet.PrinterSettings.Duplex = true;
    sheet.PrinterSettings.OutputBin = 4;
    sheet.Page.SetPaperSize(8);
    sheet.Page.SetOrientation(TPrinterOrientation::poLandscape);
    // Given in millimetres. The native value checked after reading is in tenths, 125.
    sheet.Page.SetPageValue(TRepPage::pvLeftMargin, 12.5);
    TRepFont font;
    font.Name = QStringLiteral("Arial");
    font.SetSize(14);
    font.Italic = true;
    sheet.SetCellFont(3, 1, font);
    TCellProp* head = sheet.GetCellProp(3, 1);
    head->Text = QStringLiteral("Заголовок\r\nв две строки");
    // Two extra columns and one extra row: the cell at (3, 1) covers columns 3 to 5 of rows 1 and
    // 2. That is why (5, 2), the far corner, is later asked for its master.
    head->SetColSpan(2);
    head->SetRowSpan(1);
    // The two kinds add up instead of replacing one another: after reading, the alignment is
    // tfCenter | tfWordBreak.
    head->ApplyAlignmentKind(1);
    head->ApplyAlignmentKind(6);
    head->SetAngle(90);
    TLineStyle thick(3);
    thick.Style = 2;
    sheet.SetLeftBorder(3, 1, &thick);
    sheet.SetBottomBorder(3, 1, &thick);
    TCellProp* number = sheet.GetCellProp(1, 3);
    number->Text = QStringLiteral("3,14159");
    number->SetRound(2);
    number->GetProps()->SetText(QStringLiteral("x\nКОД=17"));
    // The bit 0x100 goes in as a bare number beside the named flags, to show that the flag word is
    // kept whole.
    number->ExtFlags = efNoPrint | efAction2 | 0x100;
    TCellProp* formula = sheet.GetCellProp(2, 4);
    formula->Text = QStringLiteral("x^2");
    formula->SetFormula(true);
    formula->SetColor(clLime);
    TCellProp* bitmap = sheet.GetCellProp(4, 5);
    // The encoded bytes are what is compared after reading, so a picture that was decoded and
    // encoded anew on the way would fail, above all the JPEG.
    bitmap->LoadPictureData(EncodedImage(QSize(3, 2), Qt::red, "BMP"), ptBitmap);
    bitmap->SetStretch(true);
    bitmap->SetTransparent(true);
    TCellProp* photo = sheet.GetCellProp(1, 6);
    photo->LoadPictureData(EncodedImage(QSize(3, 2), Qt::blue, "JPG"), ptJpeg);
    sheet.GetRowType(2)->Kind = rkPageHeader;
    sheet.GetRowType(6)->Kind = rkFooter;
    sheet.GetRowType(6)->EndPage = true;
    sheet.RefreshSpans();

    const QStringList stored = StoreSheet(sheet, owner);
    // Left and bottom were given the same line style and therefore share line number 1.
    EXPECT_TRUE(stored.contains(QStringLiteral("<brd l=\"1\" b=\"1\"  />")));
    // A second owner with an empty style list, so the styles of the read sheet can come from
    // nowhere but the document.
    TTestOwner readOwner;
    TTestSheet read(&readOwner);
    // Has to be set before reading, because the stored tenths become pixels during the read.
    read.Page.PixelsPerInch = 96;
    ReadTemplate(read, readOwner, TemplateText(stored));
    // stored again the same, but for the line numbers that only older documents give back
    EXPECT_EQ(StoreSheet(read, readOwner), WithoutLineNumbers(stored));

    EXPECT_EQ(read.ColCount(), 6);
    EXPECT_EQ(read.RowCount(), 7);
    EXPECT_EQ(read.GetColWidth(2), 57);
    EXPECT_EQ(read.GetColWidth(5), 0);
    EXPECT_EQ(read.GetColWidth(1), 100);
    EXPECT_EQ(read.GetRowHeight(3), 40);
    EXPECT_TRUE(read.HeaderRowHidden());
    EXPECT_EQ(read.FixedCols(), 2);
    EXPECT_EQ(read.Options(), (DefaultGridOptions & ~goEditing) | goRowSelect);
    EXPECT_FALSE(read.GridVisible());
    EXPECT_EQ(read.ReportTitle, sheet.ReportTitle);
    EXPECT_EQ(read.DopInf, sheet.DopInf);
    EXPECT_EQ(read.Page.PaperSize(), 8);
    EXPECT_EQ(read.Page.Orientation(), TPrinterOrientation::poLandscape);
    EXPECT_DOUBLE_EQ(static_cast<double>(read.Page.NativeValue(TRepPage::pvLeftMargin)), 125);
    EXPECT_EQ(read.PrinterSettings.OutputBin, 4);
    EXPECT_TRUE(read.PrinterSettings.Duplex);
    // the sheet's own font is read only from older documents
    EXPECT_EQ(read.Font.Name, QStringLiteral("MS Sans Serif"));

    const TCellProp* readHead = read.FindCellProp(3, 1);
    EXPECT_EQ(readHead->Text, head->Text);
    EXPECT_EQ(readHead->GetColSpan(), 2);
    EXPECT_EQ(readHead->GetRowSpan(), 1);
    EXPECT_EQ(read.FindCellProp(5, 2)->Master, readHead);
    EXPECT_EQ(read.GetCellFont(3, 1).Name, QStringLiteral("Arial"));
    EXPECT_TRUE(read.GetCellFont(3, 1).Italic);
    EXPECT_EQ(readHead->GetAngle(), 90);
    EXPECT_EQ(readHead->GetAlignment(), tfCenter | tfWordBreak);
    EXPECT_EQ(readHead->GetBorder(0)->Width, 3);
    EXPECT_EQ(readHead->GetBorder(0)->Style, 2);
    // The cell's text is given rounded to the two digits set by SetRound.
    EXPECT_EQ(read.GetCellText(1, 3), QStringLiteral("3,14"));
    EXPECT_EQ(read.FindCellProp(1, 3)->Props()->Values(QStringLiteral("КОД")), QStringLiteral("17"));
    EXPECT_EQ(read.FindCellProp(1, 3)->ExtFlags, efNoPrint | efAction2 | 0x100);
    EXPECT_TRUE(read.FindCellProp(2, 4)->GetFormula());
    EXPECT_EQ(read.FindCellProp(2, 4)->GetColor(), clLime);
    const TRepPicture* readBitmap = read.FindCellProp(4, 5)->Picture();
    EXPECT_EQ(readBitmap->Kind, ptBitmap);
    EXPECT_EQ(readBitmap->Data, bitmap->Picture()->Data);
    EXPECT_TRUE(readBitmap->Transparent);
    EXPECT_TRUE(read.FindCellProp(4, 5)->GetStretch());
    EXPECT_EQ(read.FindCellProp(1, 6)->Picture()->Kind, ptJpeg);
    EXPECT_EQ(read.FindCellProp(1, 6)->Picture()->Data, photo->Picture()->Data);
    EXPECT_FALSE(read.FindCellProp(1, 6)->Picture()->Image.isNull());
    EXPECT_EQ(read.GetRowType(2)->Kind, rkPageHeader);
    EXPECT_EQ(read.GetRowType(6)->Kind, rkFooter);
    EXPECT_TRUE(read.GetRowType(6)->EndPage);
}

// A kind without a name still gets its item line, with an empty type, while a default row type
// adds no line at all. Both calls write into one list, so the single expected line proves both.
TEST(RowItem, KindsWithoutANameReadAsTheTitle)
{
    TRowType rowType;
    rowType.Kind = 7;
    QStringList lines;
    WriteRowItem(rowType, lines);
    rowType = TRowType();
    WriteRowItem(rowType, lines);   // nothing to store
    EXPECT_EQ(lines, QStringList({"<item Type=\"\" />"}));
}

TEST_F(StorageFixture, SizesAndValuesAsStored)
{
    // 19 * 254 / 96 = 50.27 gives 50, and back 50 * 96 / 254 = 18.9 gives 19.
    EXPECT_EQ(sheet.PixelsToTenths(19), 50);
    EXPECT_EQ(sheet.TenthsToPixels(50), 19);
    EXPECT_EQ(sheet.PixelsToTenths(72), 190);   // 190.5 rounds to the even neighbour

    // Leaves out or bends one value at a time: a column without W, a row without H, an option in
    // capitals, an empty copy count and an unknown output bin.
    ReadSection({"<ColCount>4</ColCount>", "<RowCount>3</RowCount>", "<Cols>", "<col N=\"1\"/>", "<col N=\"2\" W=\"50\"/>",
                 "</Cols>", "<Options Tabs=\"false\" RowSelect=\"TRUE\" />",
                 "<PrinterSettings Copies=\"\" OutputBin=\"Foo\"  />"},
                {"<row N=\"1\"/>", "<row N=\"2\" H=\"50\">", "<cell c=\"1\" ID=\"-1\" cSpan=\"1\" >", "</cell>",
                 "<cell c=\"2\" ID=\"-1\" cSpan=\"3\" >", "</cell>", "</row>"});
    // A column without W counts as 100 tenths: 100 * 96 / 254 = 37.8, so 38 pixels. A row without
    // H gets 17 pixels instead, the default row height.
    EXPECT_EQ(sheet.GetColWidth(1), 38);
    EXPECT_EQ(sheet.GetColWidth(2), 19);
    EXPECT_EQ(sheet.GetRowHeight(1), 17);
    EXPECT_EQ(sheet.GetRowHeight(2), 19);
    // Options are not added to those the sheet had: the reader starts from its own small set,
    // removes Tabs and adds RowSelect, whose value may be in capitals.
    EXPECT_EQ(sheet.Options(), goFixedVertLine | goFixedHorzLine | goRowSelect | goThumbTracking);
    EXPECT_EQ(sheet.PrinterSettings.Copies, 1);
    // A bin name that is not known becomes 7, and an empty one, as read further down, becomes 0.
    EXPECT_EQ(sheet.PrinterSettings.OutputBin, 7);
    // The stored span includes the cell itself, so cSpan="1" means no span. The 3 of the next cell
    // means two extra columns, of which the four-column sheet has room for one.
    EXPECT_FALSE(sheet.FindCellProp(1, 2)->HasSpan());
    EXPECT_EQ(sheet.FindCellProp(2, 2)->GetColSpan(), 1);   // clipped to the sheet when the spans are built

    ReadSection({"<PrinterSettings Copies=\"2\" OutputBin=\"\"  />"}, {});
    EXPECT_EQ(sheet.PrinterSettings.OutputBin, 0);
    // options the file does not name keep the reader's defaults, Tabs among them
    ReadSection({"<Options RowSelect=\"true\" />"}, {});
    EXPECT_EQ(sheet.Options(), goFixedVertLine | goFixedHorzLine | goTabs | goRowSelect | goThumbTracking);
    QStringList lines;
    WritePrinterSettings(sheet.PrinterSettings, lines);
    EXPECT_EQ(lines, QStringList({"<PrinterSettings Copies=\"2\" OutputBin=\"\"  />"}));

    // a style's alignment without a flag word
    Read({"<Styles>", "<Style>", "<Alignment Horizontal=\"Center\" Vertical=\"Bottom\"/>", "</Style>",
          "<Style>", "<Alignment Horizontal=\"Right\" WrapText=\"1\" Rotate=\"45\"/>", "<Font Color=\"#FF8000\"/>",
          "</Style>", "</Styles>"});
    // The flag word is built from the names on top of the default 256: centre 1 and bottom 8 make
    // 265. In the next style right is 2 and wrapping 16.
    EXPECT_EQ(owner.Styles.Style(0)->Flags, 265);
    EXPECT_EQ(owner.Styles.Style(1)->Flags, 256 + 2 + 16);
    EXPECT_EQ(owner.Styles.Style(1)->Rotate, 45);
    // The text form has red first, the number has red in the lowest byte, so #FF8000 turns into
    // 0x0080FF.
    EXPECT_EQ(owner.Styles.Style(1)->Font->Color, 0x0080FF);
    EXPECT_EQ(owner.Styles.Style(1)->Font->Name, QStringLiteral("Times New Roman"));   // only the colour given
}

// Reads the same lines twice, as version 5 and as the current version. The first read must use the
// font list, the line list and the formats inside the cell, the second must pass over them.
TEST_F(StorageFixture, OlderDocumentsTakeTheirFontsLinesAndCellFormats)
{
    const QStringList fonts{"<Fonts>",
                            "<Font><Name>Arial</Name><Size>10</Size></Font>",
                            "<Font><Name>Arial</Name><Size>12</Size><bold>true</bold></Font>",
                            "<Font><Name>Verdana</Name><Size>9</Size><Height>-15</Height><Charset>1</Charset></Font>",
                            "</Fonts>",
                            "<Lines>", "<line Width=\"2\" Style=\"1\" Color=\"255\"/>", "<line Width=\"0\"/>", "</Lines>",
                            "<Font><Name>Tahoma</Name><Color>#0000FF</Color></Font>"};
    const QStringList rows{"<row N=\"1\" H=\"45\">",
                           "<cell c=\"1\" ID=\"-1\" >", "<c>255</c>", "<f>2</f>", "<brd l=\"1\" t=\"2\" b=\"9\"  />",
                           "<al>5</al>", "<rnd>1</rnd>", "<ang>45</ang>", "</cell>",
                           "</row>"};
    owner.Styles.Register(TCellStyle());   // a style of the form before the document
    ReadSection(fonts, rows, 5);

    // the document's fonts became styles after the one the form had
    ASSERT_GE(owner.Styles.Count(), 4);
    EXPECT_EQ(owner.Styles.Style(1)->Font->Size(), 10);
    EXPECT_TRUE(owner.Styles.Style(2)->Font->Bold);
    EXPECT_EQ(owner.Styles.Style(3)->Font->Name, QStringLiteral("Verdana"));
    EXPECT_EQ(owner.Styles.Style(3)->Font->Height, -15);
    EXPECT_EQ(owner.Styles.Style(3)->Font->Charset, 204);
    EXPECT_EQ(sheet.Font.Name, QStringLiteral("Tahoma"));
    EXPECT_EQ(sheet.Font.Color, 0xFF0000);
    EXPECT_EQ(sheet.LineCount(), 2);

    const TCellProp* cell = sheet.FindCellProp(1, 1);
    // The cell's font number counts from 0 within the document: 2 is Verdana, which became style 1
    // + 2 = 3 behind the form's own style.
    EXPECT_EQ(sheet.GetCellFont(1, 1).Name, QStringLiteral("Verdana"));
    EXPECT_EQ(cell->GetColor(), clRed);
    // Line numbers count from 1, so l="1" is the first line of the list, with width 2. Number 0
    // stands for no line.
    EXPECT_EQ(cell->GetBorder(0)->Width, 2);
    EXPECT_EQ(cell->GetBorder(1), nullptr);   // line 2 has no width
    EXPECT_EQ(cell->GetBorderNumber(1), 2);
    EXPECT_EQ(cell->GetBorderNumber(3), 0);   // no such line
    EXPECT_EQ(cell->GetAlignment(), 5);
    EXPECT_EQ(cell->GetRound(), 1);
    EXPECT_EQ(cell->GetAngle(), 45);
    EXPECT_EQ(owner.Styles.Style(3)->Background, clWindow);   // the document's style itself is kept

    // a current document ignores them all
    TTestOwner newOwner;
    TTestSheet current(&newOwner);
    // No version is passed here, so the text is built with the default of TemplateText.
    ReadTemplate(current, newOwner, TemplateText(QStringList{"<ReportGrid>"} + fonts + QStringList{"<Rows>"} + rows +
                                                 QStringList{"</Rows>", "</ReportGrid>"}));
    EXPECT_EQ(newOwner.Styles.Count(), 0);
    EXPECT_EQ(current.LineCount(), 0);
    EXPECT_EQ(current.Font.Name, QStringLiteral("MS Sans Serif"));
    EXPECT_EQ(current.FindCellProp(1, 1)->StyleIndex, -1);
    EXPECT_EQ(current.FindCellProp(1, 1)->GetBorderNumber(0), 0);
}

// The first cell of the fragment, column 2 of row 7, lands on the current cell (5, 2), and the
// others keep their distance to it: column 3 goes to 6, and row 8 to 3. The entries at column 260
// and row 300 are dropped and don't enlarge the sheet.
TEST_F(StorageFixture, AFragmentLandsAtTheCurrentCell)
{
    sheet.SetColCount(6);
    sheet.SetRowCount(4);
    owner.Styles.Register(TCellStyle());
    sheet.CurrentCol = 5;
    sheet.CurrentRow = 2;
    Read({"<fragment>", "<Styles>", "<Style>", "<Background Color=\"255\" Pattern=\"Solid\"/>", "</Style>", "</Styles>",
          "<ReportGrid>", "<Rows>",
          "<row N=\"7\" H=\"100\">", "<cell c=\"2\" ID=\"0\" >", "<t>a</t>", "</cell>", "<cell c=\"3\" ID=\"-1\" >",
          "<t>b</t>", "</cell>", "</row>",
          "<row N=\"8\" H=\"45\">", "<cell c=\"2\" ID=\"-1\" >", "<t>c</t>", "</cell>",
          "<cell c=\"260\" ID=\"-1\" >", "<t>too far</t>", "</cell>", "</row>",
          "<row N=\"300\" H=\"45\">", "<cell c=\"2\" ID=\"-1\" >", "<t>too low</t>", "</cell>", "</row>",
          "</Rows>", "</ReportGrid>", "</fragment>"},
         6, true);
    EXPECT_EQ(sheet.GetCellText(5, 2), QStringLiteral("a"));
    EXPECT_EQ(sheet.GetCellText(6, 2), QStringLiteral("b"));
    EXPECT_EQ(sheet.GetCellText(5, 3), QStringLiteral("c"));
    EXPECT_EQ(sheet.ColCount(), 7);   // grown for column 6
    EXPECT_EQ(sheet.RowCount(), 4);
    // The row height comes along with the cells: 100 tenths are 38 pixels.
    EXPECT_EQ(sheet.GetRowHeight(2), 38);
    // Style numbers in a fragment count from its own list, so ID 0 is shifted by the one style
    // already registered.
    EXPECT_EQ(sheet.FindCellProp(5, 2)->StyleIndex, 1);   // after the form's own style
    EXPECT_EQ(sheet.CellStyle(5, 2)->Background, clRed);
}

// A skipped cell or row must be read past up to its closing tag. Otherwise its item line would
// make row 1 a footer, or its text would end up in a neighbouring cell. The text in row 2 shows
// that reading goes on properly afterwards.
TEST_F(StorageFixture, SkippedCellsAndRowsTakeTheirContentWithThem)
{
    ReadSection({"<RowCount>3</RowCount>"},
                {"<row N=\"1\" H=\"45\">", "<cell c=\"0\" ID=\"-1\" >", "<item Type=\"Footer\" />", "<t>lost</t>",
                 "</cell>", "<cell c=\"9\" ID=\"-1\" >", "<item Type=\"Footer\" />", "</cell>", "</row>",
                 "<row N=\"-1\" H=\"45\">", "<item Type=\"Footer\" />", "</row>",
                 "<row N=\"2\" H=\"45\">", "<cell c=\"1\" ID=\"-1\" >", "<t>kept</t>", "</cell>", "</row>"});
    EXPECT_EQ(sheet.GetRowType(1)->Kind, rkTitle);
    EXPECT_EQ(sheet.GetCellText(1, 2), QStringLiteral("kept"));
    for (int col = 1; col < sheet.ColCount(); ++col)
        EXPECT_TRUE(sheet.GetCellText(col, 1).isEmpty());
}

TEST_F(StorageFixture, DamagedDocumentsStopWithTheirErrors)
{
    struct Case
    {
        QStringList settings;
        QStringList rows;
        const char* message;
    };
    // The cases share one sheet, so each read starts from what the failed one before it left. The
    // asterisk is no base64 character, and column 7 lies outside the sheet.
    const Case cases[] = {
        {{}, {"<row N=\"x\" H=\"45\">", "</row>"}, "«x» не является целым числом"},
        {{"<ColCount>4.5</ColCount>"}, {}, "«4.5» не является целым числом"},
        {{}, {"<row N=\"1\">", "<cell c=\"1\" ID=\"-1\" >", "<ExtFlags>one</ExtFlags>", "</cell>", "</row>"},
         "«one» не является целым числом"},
        {{}, {"<row N=\"1\">", "<cell c=\"1\" ID=\"-1\" >", "<img type=\"bmp\" >Qk0*</img>", "</cell>", "</row>"},
         "Ошибка в MIME кодировке"},
        {{"<Cols>", "<col N=\"7\" W=\"100\"/>", "</Cols>"}, {}, "Grid index out of range"},
    };
    for (const Case& c : cases) {
        try {
            ReadSection(c.settings, c.rows);
            // Records the failure and goes on, so one case that doesn't throw won't hide the rest.
            ADD_FAILURE() << c.message;
        } catch (const Exception& error) {
            EXPECT_EQ(error.Message, QString::fromUtf8(c.message));
        }
    }
    try {
        // Cutting the last characters breaks off the closing end of the document. The lines before
        // it are well formed, so the missing end is what gets reported.
        ReadTemplate(sheet, owner, TemplateText({"<ReportGrid>", "<Rows>"}).chopped(10));
        ADD_FAILURE() << "unclosed document";
    } catch (const Exception& error) {
        EXPECT_EQ(error.Message, QStringLiteral("Неверный формат файла"));
    }
}

// The three writers on the sample sheet against their golden files, the workbook read back into a
// form, and the rules whose faults a golden file would hide: escaping, spilling, bands and classes.
// VESTRA_UPDATE_GOLDEN=1 writes the golden files anew from what the writers make.

#include "report/output/ExcelHandler.h"
#include "report/output/HTMLWriter.h"
#include "report/output/RTFWriter.h"
#include "report/output/tests/SampleReport.h"

#include "report/template/SAXDocument.h"

#include "platform/rtf/RtfDocument.h"
#include "platform/testing/TestPaths.h"
#include "platform/text/Encoding.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

// Compares byte for byte, or in update mode writes the file and returns without comparing
// anything. A failed ASSERT leaves only this helper, so the calling test still goes on to its next
// golden file.
void ExpectGolden(const QByteArray& written, const char* name)
{
    const QString path = SourcePath(QStringLiteral("report/output/tests/data/") + QLatin1String(name));
    QFile file(path);
    // Only the presence of the variable counts, not its value: setting it to 0 rewrites the files
    // too.
    if (qEnvironmentVariableIsSet("VESTRA_UPDATE_GOLDEN")) {
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(written);
        return;
    }
    // Opened without the Text flag, so line endings are compared as stored and a CRLF is not
    // folded into a LF.
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    EXPECT_EQ(written.toStdString(), file.readAll().toStdString()) << name;
}

// Reads a workbook text into the form as the template reader hands it over.
void ReadWorkbook(TSampleReport& form, const QString& text)
{
    // The reader is declared before the document and the root handler, so it outlives both while
    // they hold a pointer to it. An exception from Parse is passed on to the caller, which the
    // test of a malformed count relies on.
    TExcelHandler reader(form);
    auto document = TSAXDocument::FromString(text.toUtf8());
    struct TRoot : ISAXHandler
    {
        TExcelHandler* Reader;
        bool StartElement(ISAXDocument& d, const QString& name, const IAttributeList&) override
        {
            // The root handler waits for the Workbook element and only then puts the reader on the
            // handler stack; other elements that reach it are passed over.
            if (name == QLatin1String("Workbook"))
                d.PushHandler(Reader);
            return true;
        }
        bool EndElement(ISAXDocument&, const QString&, const QString&) override { return true; }
    } root;
    // Reader has no initial value, so it must be set before Parse can meet a Workbook element.
    root.Reader = &reader;
    document->PushHandler(&root);
    document->Parse();
}

TEST(ReportWriters, SampleSheetMatchesTheGoldenFiles)
{
    TSampleReport form;
    form.FillSample();
    // The workbook comes as a QString and is encoded to UTF-8 here, with a closing line break
    // added to match the golden file; the other two writers already return bytes.
    ExpectGolden((TExcelHandler(form).WorkbookText(false) + QLatin1String("\r\n")).toUtf8(), "sample.xml");
    ExpectGolden(TRTFWriter(form).RTFText(false), "sample.rtf");
    ExpectGolden(THTMLWriter(form).WriteHTML(QString()), "sample.htm");
}

// Writes the sample, reads it into a second form and compares cell by cell. The two forms have
// separate style tables, so style numbers may differ; each number is resolved through its own form
// and the styles are compared by content.
TEST(ReportWriters, WorkbookReadBackGivesTheSameSheet)
{
    TSampleReport form;
    form.FillSample();
    // FillSample sets only the orientation of the page, so the paper size checked at the end is
    // given here.
    form.Sheet().Page.SetPaperSize(8);
    TSampleReport read;
    ReadWorkbook(read, TExcelHandler(form).WorkbookText(false));

    TRepGridEditing& a = form.Sheet();
    TRepGridEditing& b = read.Sheet();
    // Excel allows 31 characters in a sheet name. The sample title is cut just after the dash and
    // the space behind it, so that trailing space has to survive the round trip as well.
    EXPECT_EQ(b.ReportTitle, a.ReportTitle.left(31));
    // The sizes are asserted because the loops below take their limits from the first grid and use
    // them on both.
    ASSERT_EQ(b.ColCount(), a.ColCount());
    ASSERT_EQ(b.RowCount(), a.RowCount());
    for (int col = 1; col < a.ColCount(); ++col)
        EXPECT_EQ(b.GetColWidth(col), a.GetColWidth(col)) << col;
    for (int row = 1; row < a.RowCount(); ++row) {
        EXPECT_EQ(b.GetRowHeight(row), a.GetRowHeight(row)) << row;
        for (int col = 1; col < a.ColCount(); ++col) {
            const TCellProp* x = a.FindCellProp(col, row);
            const TCellProp* y = b.FindCellProp(col, row);
            // Cells that are absent or empty in the source are not compared, so the reader is free
            // to create them or not.
            if (!x || x->IsEmptyCell())
                continue;
            // Must stop the test here, since the lines below dereference y.
            ASSERT_TRUE(y) << col << "," << row;
            EXPECT_EQ(b.GetCellText(col, row), a.GetCellText(col, row));
            EXPECT_EQ(y->GetColSpan(), x->GetColSpan());
            EXPECT_EQ(y->GetRowSpan(), x->GetRowSpan());
            const TCellStyle* s = form.GetStyle(x->StyleIndex);
            const TCellStyle* t = read.GetStyle(y->StyleIndex);
            // A style without a font of its own is shown in the sheet's font, while the style read
            // back is expected to carry one, so the sheet's font stands in on the source side.
            const TRepFont font = s->Font.value_or(a.Font);
            EXPECT_EQ(t->Font->Name, font.Name);
            EXPECT_EQ(t->Font->Size(), font.Size());
            EXPECT_EQ(t->Font->Bold, font.Bold);
            EXPECT_EQ(t->Font->Italic, font.Italic);
            // The system text colour is expected back as plain black. Both sides go through
            // ColorToQColor, so two codes for the same colour compare equal.
            EXPECT_EQ(ColorToQColor(t->Font->Color), ColorToQColor(font.Color == clWindowText ? clBlack : font.Color));
            // Only these flags are compared. The title, for example, has tfCenter, tfVCenter and
            // tfSingleLine, of which just tfCenter is checked.
            const int kept = tfRight | tfCenter | tfWordBreak | tfBottom;
            EXPECT_EQ(t->Flags & kept, s->Flags & kept);
            EXPECT_EQ(t->Rotate, s->Rotate);
            if (s->Background != clWindow) {
                EXPECT_EQ(ColorToQColor(t->Background), ColorToQColor(s->Background));
            }
            for (int side = 0; side < 4; ++side) {
                const TLineStyle* l = s->GetStyleBorder(side);
                const TLineStyle* m = t->GetStyleBorder(side);
                // A missing line and a line of width 0 both count as no border, so either may come
                // back for the other; width and colour are compared only for a drawn line.
                EXPECT_EQ(m && m->Width > 0, l && l->Width > 0) << side;
                if (l && m && l->Width > 0) {
                    EXPECT_EQ(m->Width, l->Width);
                    EXPECT_EQ(ColorToQColor(m->Color), ColorToQColor(l->Color));
                }
            }
        }
    }
    EXPECT_EQ(b.Page.Orientation(), TPrinterOrientation::poLandscape);
    EXPECT_EQ(b.Page.PaperSize(), 8);
    for (int index : {TRepPage::pvTopMargin, TRepPage::pvBottomMargin, TRepPage::pvLeftMargin})
        EXPECT_NEAR(double(b.Page.NativeValue(index)), double(a.Page.NativeValue(index)), 0.01) << index;
    // Kept out of the loop above because it is not expected to equal the source. In tenths of a
    // millimetre an inch is 254, so the limit is 50.8.
    EXPECT_NEAR(double(b.Page.NativeValue(TRepPage::pvRightMargin)), 0.2 * 254, 0.01);   // at most 0.2 inch
}

TEST(ReportWriters, WorkbookWritesTheLeastForDefaultsAndCutsTheName)
{
    TSampleReport form;
    TRepGridEditing& grid = form.Sheet();
    grid.ReportTitle = QString(40, QLatin1Char('x'));
    grid.SetColCount(4);
    grid.SetRowCount(3);
    // 64 pixels is the width a column has when the workbook says nothing, and these columns must
    // therefore leave no Column element behind.
    for (int col = 1; col < 4; ++col)
        grid.SetColWidth(col, 64);
    grid.SetRowHeight(1, 17);
    grid.SetRowHeight(2, 17);
    grid.SetCellText(1, 1, QStringLiteral("a"));
    grid.GetCellProp(1, 1)->SetColSpan(2);
    grid.SetCellText(3, 2, QStringLiteral("b"));
    grid.RebuildSpans();
    const QString text = TExcelHandler(form).WorkbookText(false);
    // The space after the name keeps the enclosing Styles element out of the count.
    EXPECT_EQ(text.count(QStringLiteral("<Style ")), 1);
    EXPECT_TRUE(text.contains(QStringLiteral("ss:ID=\"Default\"")));
    EXPECT_FALSE(text.contains(QStringLiteral("<Column")));
    // The closing bracket right after the name matches only rows without attributes, so both rows
    // must be written without a height.
    EXPECT_EQ(text.count(QStringLiteral("<Row>")), 2);
    EXPECT_TRUE(text.contains(QStringLiteral("ss:Name=\"%1\"").arg(QString(31, QLatin1Char('x')))));
    // MergeAcross counts the added cells just as SetColSpan does: 2 covers columns 1 to 3.
    EXPECT_TRUE(text.contains(QStringLiteral("<Cell ss:MergeAcross=\"2\" ss:StyleID=\"Default\">")));
    // Columns 1 and 2 of the second row are empty and not written, so the cell has to name its own
    // column.
    EXPECT_TRUE(text.contains(QStringLiteral("<Cell ss:Index=\"3\" ss:StyleID=\"Default\">")));
}

TEST(ReportWriters, WorkbookReaderTakesWhatOtherProgramsWrite)
{
    // Uses the shortcuts the format allows: a style that inherits from a parent, a column entry
    // repeated by Span, and rows, columns and cells that skip ahead by Index. The second cell has
    // no Index and so follows the first, in column 3.
    const QString workbook = QStringLiteral(
        "<?xml version=\"1.0\"?><Workbook xmlns=\"urn:schemas-microsoft-com:office:spreadsheet\">"
        "<Styles><Style ss:ID=\"d\"><NumberFormat ss:Format=\"Short Date\"/></Style>"
        "<Style ss:ID=\"c\" ss:Parent=\"d\"><Font ss:Color=\"255\"/></Style></Styles>"
        "<Worksheet ss:Name=\"Лист1\"><Table ss:ExpandedColumnCount=\"4\" ss:ExpandedRowCount=\"3\">"
        "<Column ss:Width=\"30\" ss:Span=\"1\"/><Column ss:Index=\"4\" ss:Width=\"15\"/>"
        "<Row ss:Index=\"2\"><Cell ss:Index=\"2\" ss:StyleID=\"c\"><Data ss:Type=\"DateTime\">2024-03-05T00:00:00.000</Data></Cell>"
        "<Cell ss:StyleID=\"zzz\"><Data ss:Type=\"DateTime\">1899-12-31T13:30:00</Data></Cell></Row>"
        "</Table></Worksheet></Workbook>");
    TSampleReport form;
    ReadWorkbook(form, workbook);
    TRepGridEditing& grid = form.Sheet();
    EXPECT_EQ(grid.ReportTitle, QStringLiteral("Лист1"));
    // Four columns are declared, and the grid's count includes index 0.
    EXPECT_EQ(grid.ColCount(), 5);
    EXPECT_EQ(grid.GetColWidth(1), 40);   // 30 points at 96 pixels per inch
    // Span 1 repeats the first entry for one more column, so column 2 has the same width; column 3
    // has no entry and keeps the default 64.
    EXPECT_EQ(grid.GetColWidth(2), 40);
    EXPECT_EQ(grid.GetColWidth(3), 64);
    EXPECT_EQ(grid.GetColWidth(4), 20);
    EXPECT_EQ(grid.GetCellText(2, 2), QStringLiteral("05.03.2024"));
    // Only the start is compared, so the test does not fix whether seconds follow.
    EXPECT_TRUE(grid.GetCellText(3, 2).startsWith(QStringLiteral("13:30")));
    const TCellStyle* style = form.GetStyle(grid.GetCellProp(2, 2)->StyleIndex);
    EXPECT_TRUE(style->Flags & tfRight);                   // a date style, taken from the parent
    EXPECT_EQ(style->Font->Color, 255);                    // a decimal colour
    EXPECT_EQ(grid.GetCellProp(3, 2)->StyleIndex, -1);     // an unknown style changes nothing

    // A count that is not a number must raise an exception instead of being read as zero; a fresh
    // form keeps this apart from the sheet above.
    TSampleReport bad;
    EXPECT_THROW(ReadWorkbook(bad, QStringLiteral("<Workbook><Worksheet><Table ss:ExpandedColumnCount=\"x\"/>"
                                                  "</Worksheet></Workbook>")),
                 Exception);
}

TEST(ReportWriters, RtfTextsBandsAndSpills)
{
    TSampleReport form;
    TRepGridEditing& grid = form.Sheet();
    grid.SetColCount(7);
    grid.SetRowCount(3);
    for (int col = 1; col < 7; ++col)
        grid.SetColWidth(col, 60);
    grid.SetCellText(1, 1, QStringLiteral("a\\b\tc\r\nd{e}"));
    grid.SetCellText(4, 1, QStringLiteral("Очень длинный текст ячейки"));
    TCellStyle right;
    right.Flags = tfRight | tfNoClip;
    // The default style may have no font, so one is put in before its colour is set.
    right.Font = TRepFont();
    right.Font->Color = clRed;
    grid.GetCellProp(1, 2)->StyleIndex = grid.RegisterStyle(&right);
    grid.SetCellText(1, 2, QStringLiteral("Очень длинный текст ячейки"));
    grid.SetColPageBreak(2, true);   // a break after column 3
    const QString rtf = FromWin1251(TRTFWriter(form).RTFText(false));
    // The backslash and the braces are escaped, the tab becomes a control word, and the CRLF pair
    // gives a single \line.
    EXPECT_TRUE(rtf.contains(QStringLiteral("a\\\\b\\tab c\\line d\\{e\\}")));
    // 11906 by 16838 twips is A4 upright, the page of a form whose page settings were left alone.
    EXPECT_TRUE(rtf.contains(QStringLiteral("\\landscape0\\paperw11906\\paperh16838")));
    EXPECT_EQ(rtf.count(QStringLiteral("{\\pard\\page\\par}")), 1);   // two bands
    // Two rows in each of two bands make four row definitions.
    EXPECT_EQ(rtf.count(QStringLiteral("\\trowd")), 4);
    // The empty entry before the first semicolon is the automatic colour, number 0, so red is
    // number 1 and the text uses \cf1.
    EXPECT_TRUE(rtf.contains(QStringLiteral("{\\colortbl;\\red255\\green0\\blue0;}")));
    EXPECT_TRUE(rtf.contains(QStringLiteral("\\cf1 ")));
    // The long text of column 4 spills to the band's end; the right-aligned one stays in its cell.
    const QString band2Row1 = rtf.section(QStringLiteral("{\\pard\\page\\par}"), 1).section(QStringLiteral("\\row"), 0, 0);
    // Columns 4 to 6 are written as one cell because the text has run over its two empty
    // neighbours.
    EXPECT_EQ(band2Row1.count(QStringLiteral("\\cell\\plain")), 1);
    // Cell edges are in twips: 177 pixels at 96 per inch give 2655.
    EXPECT_TRUE(band2Row1.contains(QStringLiteral("\\cellx%1").arg(qRound(177 / 96.0 * 1440))));
    // The piece between the first and second \row is the second row of the first band.
    const QString band1Row2 = rtf.section(QStringLiteral("\\row"), 1, 1);
    EXPECT_EQ(band1Row2.count(QStringLiteral("\\cell\\plain")), 3);
}

TEST(ReportWriters, HtmlEscapesFitsAndSharesClasses)
{
    struct TCase
    {
        QString text;
        QString html;
    };
    // In a run of spaces every second one becomes &nbsp;, and a space at the start of a line does
    // too, since HTML would drop or fold them. CRLF and LF alike give one <br>. The subscript two
    // is not in Windows-1251, so it is written as its number, 8322.
    const TCase cases[] = {{QStringLiteral("a  b"), QStringLiteral("a &nbsp;b")},
                           {QStringLiteral(" x<y & z>"), QStringLiteral("&nbsp;x&lt;y &amp; z&gt;")},
                           {QStringLiteral("1\r\n 2\n3"), QStringLiteral("1<br>&nbsp;2<br>3")},
                           {QStringLiteral("a   b"), QStringLiteral("a &nbsp; b")},
                           {QStringLiteral("CO₂"), QStringLiteral("CO&#8322;")}};
    for (const TCase& c : cases)
        EXPECT_EQ(THTMLWriter::EscapedText(c.text), c.html) << c.text.toStdString();

    TSampleReport form;
    TRepGridEditing& grid = form.Sheet();
    grid.ReportTitle = QStringLiteral("<script>");
    grid.SetColCount(5);
    grid.SetRowCount(4);
    for (int col = 1; col < 5; ++col)
        grid.SetColWidth(col, 60);
    grid.SetRowHeight(3, 5);
    TCellStyle clipped;
    // Without tfNoClip the text must stay inside its cell, unlike the same text in row 1, which
    // has the default style.
    clipped.Flags = 0;
    TCellStyle bold(TRepFont{});
    bold.Font->Bold = true;
    const int boldStyle = grid.RegisterStyle(&bold);
    grid.RegisterStyle(&clipped);
    grid.SetCellText(1, 1, QStringLiteral("Очень длинный текст ячейки"));
    grid.GetCellProp(1, 2)->StyleIndex = grid.RegisterStyle(&clipped);
    grid.SetCellText(1, 2, QStringLiteral("Очень длинный текст ячейки"));
    grid.GetCellProp(2, 2)->StyleIndex = boldStyle;
    grid.SetCellText(2, 2, QStringLiteral("ж"));
    grid.GetCellProp(3, 2)->StyleIndex = boldStyle;
    grid.SetCellText(3, 2, QStringLiteral("з"));
    grid.GetRowType(1)->EndPage = true;
    grid.GetCellProp(1, 3);
    const QString html = FromWin1251(THTMLWriter(form).WriteHTML(QString()));
    EXPECT_TRUE(html.contains(QStringLiteral("<title>&lt;script&gt;</title>")));
    // The page end on row 1 splits the sheet into two tables, each four columns of 60 pixels wide.
    EXPECT_EQ(html.count(QStringLiteral("<table CELLSPACING=0 WIDTH=240 ID=st0>")), 2);
    EXPECT_TRUE(html.contains(QStringLiteral(" COLSPAN=")));                  // the unclipped text spills
    // Both bold cells share one style number and must share one class; st0 is taken by the table
    // itself.
    EXPECT_TRUE(html.contains(QStringLiteral(" ID=st1 WIDTH=60>ж")));   // one class for one font
    EXPECT_TRUE(html.contains(QStringLiteral(" ID=st1 WIDTH=60>з")));
    EXPECT_TRUE(html.contains(QStringLiteral("<TD HEIGHT=5 ID=st")));   // the 2-point class keeps a low row low
    const QString clippedRow = html.section(QStringLiteral("<TR"), 3, 3);
    EXPECT_FALSE(clippedRow.contains(QStringLiteral("COLSPAN")));
    EXPECT_FALSE(clippedRow.contains(QStringLiteral("Очень длинный текст ячейки")));   // cut to what fits
}

}   // namespace

// A rich cell keeps its runs in each writer's own markup, its list and table as lines; a plain
// cell whose text looks like markup stays text.
TEST(ReportWriters, RichCellsKeepTheirRunsInEveryWriter)
{
    TSampleReport form;
    TRepGridEditing& grid = form.Sheet();
    grid.SetColCount(3);
    grid.SetRowCount(3);
    grid.SetCellText(1, 1, QStringLiteral("<b>Итого</b><br>по <i>предприятию</i> <font color=#ff0000 size=5>м<sup>3</sup></font>"));
    grid.GetCellProp(1, 1)->SetHtml(true);
    // Not flagged with SetHtml: the leading <html> alone makes this cell rich, while the <b> that
    // starts the next text does not. Its li and td elements are left unclosed, and the HTML writer
    // is expected to close them.
    grid.SetCellText(2, 1, QStringLiteral("<html><ul><li>а<li>б</ul><table><tr><td>1<td>2</table></html>"));
    grid.SetCellText(1, 2, QStringLiteral("<b>не разметка</b>"));

    const QString html = FromWin1251(THTMLWriter(form).WriteHTML(QString()));
    // The superscript is a run of its own and repeats the size and colour of the font around it.
    EXPECT_TRUE(html.contains(QStringLiteral(
        "<b>Итого</b><br>по <i>предприятию</i>&nbsp;<span style=\"font-size:12.0pt;color:#ff0000;\">м</span>"
        "<span style=\"font-size:12.0pt;color:#ff0000;\"><sup>3</sup></span>")))
        << html.toStdString();
    EXPECT_TRUE(html.contains(QStringLiteral("<ul><li>а</li><li>б</li></ul><table border=1 cellspacing=0><tr><td>1</td>"
                                             "<td>2</td></tr></table>")));
    EXPECT_TRUE(html.contains(QStringLiteral("&lt;b&gt;не разметка&lt;/b&gt;")));

    const QByteArray rtf = TRTFWriter(form).RTFText(false);
    // RTF gives sizes in half points, so 12 points are \fs24. The expected text is passed through
    // the document's own encoding because the Cyrillic letters do not stand in the output as
    // typed.
    EXPECT_TRUE(rtf.contains(TRtfDocument::Encoded(
        QStringLiteral("{\\b Итого}\\line по {\\i предприятию} {\\fs24\\cf1 м}{\\super\\fs24\\cf1 3}"))))
        << rtf.toStdString();
    // RTF gets no real list or table here: items become lines with a bullet, and the cells of a
    // row are parted by a tab.
    EXPECT_TRUE(rtf.contains(TRtfDocument::Encoded(QStringLiteral("• а\\line • б\\line 1\\tab 2"))));

    const QString workbook = TExcelHandler(form).WorkbookText(false);
    // The break turns into &#10; inside the cell's text, and the colour is written in capitals,
    // unlike in the HTML.
    EXPECT_TRUE(workbook.contains(QStringLiteral(
        "<ss:Data ss:Type=\"String\" xmlns=\"http://www.w3.org/TR/REC-html40\"><B>Итого</B>&#10;по <I>предприятию</I> "
        "<Font html:Size=\"12\" html:Color=\"#FF0000\">м</Font><Font html:Size=\"12\" html:Color=\"#FF0000\"><Sup>3</Sup>"
        "</Font></ss:Data>")))
        << workbook.toStdString();
    EXPECT_TRUE(workbook.contains(QStringLiteral("• а&#10;• б&#10;1\t2</ss:Data>")));
}

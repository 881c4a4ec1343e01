#include "report/grid/RepGridPainter.h"
#include "report/grid/RepPrinter.h"
#include "TestOwner.h"

#include "platform/gfx/testing/InkBox.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPalette>
#include <gtest/gtest.h>

// A sheet that paints its stored texts, as the result grid does.
class TTextGrid : public TRepGridGeometry
{
public:
    using TRepGridGeometry::TRepGridGeometry;
    QString GetCellDisplayText(int col, int row) override { return GetCellText(col, row); }
};

namespace {

const QColor Unpainted(255, 0, 255);
const QColor Silver(0xC0, 0xC0, 0xC0);

QColor Highlight() { return QGuiApplication::palette().color(QPalette::Highlight); }
QColor Base() { return QGuiApplication::palette().color(QPalette::Base); }

} // namespace

// Five columns of 130 and rows of 17 pixels, lines of 1 pixel: column c starts at 131 * c and row r at
// 18 * r; the client area shows every cell.
struct PainterFixture : ::testing::Test
{
    TTestOwner owner;
    TTextGrid grid{&owner};
    TGridPaintState state;

    PainterFixture()
    {
        grid.ClientSize = QSize(660, 100);
        // keep the selection out of the way of the cells a test looks at
        grid.CurrentCol = grid.AnchorCell.X = 4;
        grid.CurrentRow = grid.AnchorCell.Y = 4;
    }

    QImage Paint()
    {
        QImage image(grid.ClientSize, QImage::Format_RGB32);
        image.fill(Unpainted);
        QPainter canvas(&image);
        TRepGridPainter(grid).Paint(canvas, state);
        return image;
    }

    static QColor At(const QImage& image, int x, int y) { return QColor(image.pixel(x, y)); }
    static QRect Cell(int col, int row) { return QRect(131 * col, 18 * row, 130, 17); }

    void SetBorder(int col, int row, int side, TColor color, int width = 1)
    {
        TLineStyle line(width);
        line.Color = color;
        grid.GetCellProp(col, row)->SetBorder(side, &line);
    }
};

TEST_F(PainterFixture, FillsLinesAndHeaders)
{
    struct Case { TColor color; TRepGridOptions options; QColor dataLine; };
    const Case cases[] = {
        {clWindow, DefaultGridOptions, Silver},
        {clSilver, DefaultGridOptions, QColor(0x80, 0x80, 0x80)},   // grey lines on a silver sheet
        {clWindow, goFixedVertLine | goFixedHorzLine, Base()},       // data lines off: ruled in the sheet's colour
    };
    for (const Case& c : cases) {
        grid.Color = c.color;
        grid.SetOptions(c.options);
        const QImage image = Paint();
        EXPECT_EQ(CountColor(image, image.rect(), Unpainted), 0);
        EXPECT_EQ(At(image, 261, 40), c.dataLine) << c.color;   // after column 1, in row 2
        EXPECT_EQ(At(image, 200, 35), c.dataLine) << c.color;   // after row 1
        EXPECT_EQ(At(image, 130, 40), QColor(Qt::black));       // after the header column
        EXPECT_EQ(At(image, 200, 17), QColor(Qt::black));       // under the header row
        EXPECT_EQ(At(image, 300, 45), Base());                  // a cell has its own fill
        EXPECT_EQ(At(image, 657, 40), ColorToQColor(c.color));  // beyond the last column
    }
    // the header column shows the row numbers in black, the header row the column numbers
    const QImage image = Paint();
    EXPECT_FALSE(InkBox(image, Cell(0, 2).adjusted(2, 2, -2, -2), ColorToQColor(clBtnFace)).isEmpty());
    EXPECT_EQ(CountColor(image, Cell(0, 2), Qt::red), 0);
    EXPECT_FALSE(InkBox(image, Cell(3, 0).adjusted(2, 2, -2, -2), ColorToQColor(clBtnFace)).isEmpty());
    EXPECT_TRUE(InkBox(image, Cell(0, 0).adjusted(2, 2, -2, -2), ColorToQColor(clBtnFace)).isEmpty());
}

TEST_F(PainterFixture, BordersBetweenCellsAndAtTheRowEnd)
{
    SetBorder(1, 2, 2, 0x0000FF);   // right border of (1, 2), red
    SetBorder(2, 3, 0, 0x00FF00);   // left border of (2, 3), green
    SetBorder(3, 3, 2, 0xFF0000);   // right border of (3, 3), blue: not at the row end
    SetBorder(4, 3, 2, 0xFF0000);   // right border of the last column
    SetBorder(2, 1, 1, 0x000000, 2);   // top border of (2, 1), two pixels
    QImage image = Paint();
    // the right border of (1, 2) shows as the left border of (2, 2), inside (2, 2)
    EXPECT_EQ(At(image, 262, 40), QColor(Qt::red));
    EXPECT_EQ(At(image, 261, 40), Silver);
    EXPECT_EQ(At(image, 262, 56), QColor(Qt::green));
    EXPECT_EQ(At(image, 523, 56), Silver);
    EXPECT_EQ(At(image, 654, 56), QColor(Qt::blue));
    EXPECT_EQ(CountColor(image, QRect(262, 17, 130, 2), Qt::black), 2 * 130);

    // while a band of printed columns ends after column 3, its right border shows too
    grid.BandLastCol = 3;
    image = Paint();
    EXPECT_EQ(At(image, 523, 56), QColor(Qt::blue));
}

TEST_F(PainterFixture, MergedRegionsArePaintedWhole)
{
    TCellProp* origin = grid.GetCellProp(1, 1);
    origin->SetColSpan(1);
    origin->SetRowSpan(1);
    origin->SetColor(0x00FFFF);   // yellow
    origin->Text = QStringLiteral("Итого");
    grid.RefreshSpans();
    const QColor yellow(Qt::yellow);

    QImage image = Paint();
    EXPECT_EQ(At(image, 261, 25), yellow);   // no grid lines inside the region
    EXPECT_EQ(At(image, 200, 35), yellow);
    EXPECT_EQ(At(image, 392, 40), Silver);   // the line after it
    EXPECT_FALSE(InkBox(image, QRect(131, 18, 261, 35), yellow).isEmpty());

    // scrolled past the origin: still painted from the origin's place, under the header cells
    grid.FirstVisibleCell = {2, 2};
    image = Paint();
    EXPECT_EQ(At(image, 200, 25), yellow);
    EXPECT_EQ(At(image, 100, 25), ColorToQColor(clBtnFace));
    EXPECT_EQ(At(image, 261, 25), Silver);   // column 3 follows the region's width
}

TEST_F(PainterFixture, SelectionFocusAndEditor)
{
    grid.SetCellText(2, 2, QStringLiteral("ТЕКСТ"));
    grid.CurrentCol = grid.CurrentRow = 2;
    grid.AnchorCell = {3, 3};
    state.Focused = true;
    QImage image = Paint();
    EXPECT_EQ(At(image, 400, 60), Highlight());
    EXPECT_EQ(At(image, 300, 45), Highlight());                 // the focused cell too
    EXPECT_NE(At(image, Cell(2, 2).left(), Cell(2, 2).top()), Highlight());   // under the focus rectangle

    // without goDrawFocusSelected the focused cell keeps its own fill
    grid.SetOptions(DefaultGridOptions & ~goDrawFocusSelected);
    image = Paint();
    EXPECT_EQ(At(image, 300, 45), Base());
    EXPECT_EQ(At(image, 400, 60), Highlight());

    // the editor covers the focused cell: it is not painted
    state.EditorShown = true;
    image = Paint();
    EXPECT_TRUE(InkBox(image, Cell(2, 2).adjusted(1, 1, -1, -1), Base()).isEmpty());
}

TEST_F(PainterFixture, PageBreaksAreRed)
{
    grid.GetRowType(2)->EndPage = true;
    grid.SetColPageBreak(1, true);   // after column 2
    const QImage image = Paint();
    EXPECT_GT(CountColor(image, Cell(0, 2), Qt::red), 0);   // the row number
    EXPECT_EQ(CountColor(image, Cell(0, 1), Qt::red), 0);
    EXPECT_GT(CountColor(image, QRect(131, 53, 524, 1), Qt::red), 100);   // dotted under row 2
    EXPECT_GT(CountColor(image, QRect(392, 18, 1, 72), Qt::red), 20);     // dotted after column 2
}

TEST_F(PainterFixture, HiddenHeaderColumn)
{
    grid.HideHeaderColumn(true);
    const QImage image = Paint();
    EXPECT_EQ(CountColor(image, QRect(0, 18, 130, 80), ColorToQColor(clBtnFace)), 0);
    EXPECT_EQ(At(image, 130, 40), Silver);   // column 1 starts at 0
}

TEST_F(PainterFixture, TextKindsInACell)
{
    grid.SetColWidth(1, 200);
    grid.SetRowHeight(1, 80);
    grid.ClientSize = QSize(400, 120);
    const QRect cell(131, 18, 200, 80);
    TCellProp* prop = grid.GetCellProp(1, 1);
    prop->Text = QStringLiteral("Текст текст");
    const auto ink = [&] { return InkBox(Paint(), cell.adjusted(1, 1, -1, -1), Base()); };

    prop->SetAlignment(tfJustify | tfWordBreak);
    const QRect justified = ink();
    EXPECT_LE(justified.left(), cell.left() + 4);
    EXPECT_GE(justified.right(), cell.right() - 5);   // stretched to the inner width

    prop->SetAngle(90);   // rotated wins over justified
    const QRect rotated = ink();
    EXPECT_GT(rotated.height(), 2 * rotated.width());

    prop->SetFormula(true);   // a formula ignores both
    const QRect formula = ink();
    EXPECT_GT(formula.width(), 2 * formula.height());
    EXPECT_LT(formula.right(), cell.left() + 150);
}

TEST_F(PainterFixture, PicturesArePlacedByTheAlignment)
{
    QImage red(10, 6, QImage::Format_RGB32);
    red.fill(Qt::red);
    TCellProp* prop = grid.GetCellProp(1, 2);
    prop->GetPicture()->Kind = ptBitmap;
    prop->GetPicture()->Image = red;
    const QRect cell = Cell(1, 2);

    prop->SetAlignment(tfCenter | tfVCenter);
    QImage image = Paint();
    EXPECT_EQ(InkBox(image, cell, Base()), QRect(cell.left() + 60, cell.top() + 5, 10, 6));
    prop->SetAlignment(tfRight | tfBottom);
    image = Paint();
    EXPECT_EQ(InkBox(image, cell, Base()), QRect(cell.right() - 9, cell.bottom() - 5, 10, 6));
    prop->SetStretch(true);
    image = Paint();
    EXPECT_EQ(CountColor(image, cell, Qt::red), 130 * 17);
}

TEST_F(PainterFixture, VectorPicturesDrawAtTheirSizeOrStretched)
{
    TCellProp* prop = grid.GetCellProp(1, 2);
    prop->LoadPictureData("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10\" height=\"6\" viewBox=\"0 0 10 6\">"
                          "<rect width=\"10\" height=\"6\" fill=\"#ff0000\"/></svg>",
                          ptMetafile);
    const QRect cell = Cell(1, 2);
    prop->SetAlignment(tfCenter | tfVCenter);
    EXPECT_EQ(InkBox(Paint(), cell, Base()), QRect(cell.left() + 60, cell.top() + 5, 10, 6));
    prop->SetStretch(true);
    EXPECT_EQ(CountColor(Paint(), cell, Qt::red), 130 * 17);
}

TEST_F(PainterFixture, BordersOnThePrinterCanvas)
{
    SetBorder(1, 1, 0, clBlack);
    TRepPrinter printer;
    printer.XFactor = printer.YFactor = 600 / 254.0;   // 600 dots per inch
    TRepGridPainter painter(grid);
    painter.PrintEngine = &printer;
    QImage page(400, 200, QImage::Format_RGB32);
    page.fill(Qt::white);
    QPainter canvas(&page);
    painter.PaintCellFrame(canvas, 1, 1, QRect(100, 20, 200, 100));
    canvas.end();
    // one screen pixel at 96 per inch is 6.25 printer dots
    const QRect line = InkBox(page);
    EXPECT_EQ(line.width(), qRound(6.25 * 96 / ScreenPixelsPerInch()));
    EXPECT_EQ(line.height(), 101);
}

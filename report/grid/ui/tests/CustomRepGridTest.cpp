/*
 * Tests the report grid widget through its public settings and through the pixels it paints. The
 * checks go from the starting values, over the search for the owning form, to pictures of a shown
 * sheet. Painting is judged by colour: an area is filled with a marker colour or compared with a
 * known background, and what differs counts as painted. Cell rectangles come from the grid in
 * viewport coordinates, so a picture of the whole widget needs the viewport's offset added.
 */
#include "report/grid/ui/CustomRepGrid.h"
#include "TestSheets.h"

#include "platform/gfx/testing/InkBox.h"

#include <QApplication>
#include <gtest/gtest.h>

namespace {

// A colour the grid is not expected to use, so a pixel that still has it was left alone by the
// painting.
const QColor Unpainted(255, 0, 255);

// Renders with empty flags, so Qt adds neither the widget background nor child widgets, and the
// image holds just what the grid's own painting put over the marker colour.
QImage RenderClientArea(TCustomRepGrid& grid)
{
    QImage image(grid.viewport()->size(), QImage::Format_RGB32);
    image.fill(Unpainted);
    grid.viewport()->render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
    return image;
}

} // namespace

TEST(CustomRepGrid, StartsAsASmallSheet)
{
    TCustomRepGrid grid;
    EXPECT_EQ(grid.size(), QSize(650, 85));
    EXPECT_EQ(grid.ColCount(), 5);
    EXPECT_EQ(grid.RowCount(), 5);
    EXPECT_EQ(grid.FixedCols(), 1);
    EXPECT_EQ(grid.FixedRows(), 1);
    EXPECT_EQ(grid.Options(), 0x4FFF);
    EXPECT_EQ(grid.GridLineWidth, 1);
    EXPECT_EQ(grid.HCellSp, 3);
    EXPECT_EQ(grid.VCellSp, 1);
    EXPECT_EQ(grid.ReportTitle, QStringLiteral("Новый отчет"));
    EXPECT_EQ(grid.ScrollBars(), TCustomRepGrid::ssBoth);
    EXPECT_EQ(grid.BorderStyle(), TCustomRepGrid::bsSingle);
    EXPECT_EQ(grid.focusPolicy(), Qt::StrongFocus);
    EXPECT_EQ(grid.Owner(), nullptr);
    grid.SetBorderStyle(TCustomRepGrid::bsNone);
    EXPECT_EQ(grid.frameShape(), QFrame::NoFrame);
    grid.SetScrollBars(TCustomRepGrid::ssVertical);
    EXPECT_EQ(grid.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
}

// The grid's direct parent is a plain widget, so Owner has to look further up to reach the form.
// Colouring one cell then leaves one entry in the form's Styles, which shows that the grid uses
// the style list of the form it found.
TEST(CustomRepGrid, FindsTheReportFormAmongItsParents)
{
    TOwnerForm form;
    auto* page = new QWidget(&form);
    auto* grid = new TCustomRepGrid(page);
    EXPECT_EQ(grid->Owner(), &form);
    grid->GetCellProp(1, 1)->SetColor(clWhite);
    EXPECT_EQ(form.Styles.Count(), 1);
}

TEST(CustomRepGrid, PaintsItsClientAreaUnlessDisabled)
{
    TOwnerForm form;
    auto* grid = new TTextSheet(&form);
    grid->SetCellText(1, 2, QStringLiteral("Выбросы"));
    form.resize(700, 120);
    grid->resize(700, 120);
    form.show();
    QApplication::processEvents();
    EXPECT_EQ(grid->ClientSize, grid->viewport()->size());

    QImage image = RenderClientArea(*grid);
    EXPECT_EQ(CountColor(image, image.rect(), Unpainted), 0);
    const QRect cell = grid->CellBounds(1, 2);
    EXPECT_FALSE(InkBox(image, cell, QGuiApplication::palette().color(QPalette::Base)).isEmpty());

    // a disabled grid paints nothing at all, not even its background
    grid->setEnabled(false);
    image = RenderClientArea(*grid);
    EXPECT_EQ(CountColor(image, image.rect(), Unpainted), image.width() * image.height());
}

// A small report sheet with what the grid paints: a merged title, bordered headers, a turned header,
// formula text, numbers with decimals, a selection and a page break. Saved as a picture when
// VESTRA_REPORT_GRID_SCREENSHOT names a file.
TEST(CustomRepGrid, PaintsASampleSheet)
{
    TOwnerForm form;
    auto* grid = new TTextSheet(&form);
    grid->SetColCount(5);
    grid->SetRowCount(8);
    grid->SetColWidth(0, 34);
    grid->SetColWidth(1, 170);
    grid->SetColWidth(2, 90);
    grid->SetColWidth(3, 90);
    grid->SetColWidth(4, 40);
    grid->SetRowHeight(1, 26);
    grid->SetRowHeight(2, 64);

    TRepFont titleFont;
    titleFont.Name = QStringLiteral("Arial");
    titleFont.SetSize(12);
    titleFont.Bold = true;
    TRepFont bodyFont;
    bodyFont.Name = QStringLiteral("Arial");
    bodyFont.SetSize(9);
    const TLineStyle line(1);

    TCellProp* title = grid->GetCellProp(1, 1);
    title->Text = QStringLiteral("Выбросы загрязняющих веществ");
    // The span counts the columns added to the first: 3 joins columns 1 to 4, the range measured
    // for titleArea below.
    title->SetColSpan(3);
    grid->SetCellFont(1, 1, titleFont);
    title->ApplyAlignmentKind(1);
    title->ApplyAlignmentKind(4);

    const QStringList headers{QStringLiteral("Вещество"), QStringLiteral("Масса, т"), QStringLiteral("Класс"),
                              QStringLiteral("Код")};
    for (int col = 1; col <= 4; ++col) {
        grid->SetCellText(col, 2, headers[col - 1]);
        grid->SetCellFont(col, 2, bodyFont);
        TCellProp* cell = grid->GetCellProp(col, 2);
        // The low byte is red: 0xF0E6D2 is the same colour as the QColor(0xD2, 0xE6, 0xF0) taken
        // as background further down.
        cell->SetColor(0xF0E6D2);
        cell->ApplyAlignmentKind(1);
        cell->ApplyAlignmentKind(4);
    }
    grid->GetCellProp(4, 2)->SetAngle(90);

    const QStringList substances{QStringLiteral("\\it H_2SO_4"), QStringLiteral("\\it NO_2"),
                                 QStringLiteral("Пыль неорганическая")};
    const QStringList masses{QStringLiteral("0,0125"), QStringLiteral("1,5"), QStringLiteral("12,34567")};
    for (int i = 0; i < 3; ++i) {
        const int row = 3 + i;
        grid->SetCellText(1, row, substances[i]);
        // Only the first two names carry formula markup; the third is left as plain text.
        grid->GetCellProp(1, row)->SetFormula(i < 2);
        grid->SetCellText(2, row, masses[i]);
        grid->GetCellProp(2, row)->SetRound(3);
        grid->GetCellProp(2, row)->ApplyAlignmentKind(2);
        grid->SetCellText(3, row, QString::number(i + 2));
        grid->GetCellProp(3, row)->ApplyAlignmentKind(1);
        grid->SetCellText(4, row, QString::number(301 + i));
        for (int col = 1; col <= 4; ++col)
            grid->SetCellFont(col, row, bodyFont);
    }
    for (int row = 2; row <= 5; ++row)
        for (int col = 1; col <= 4; ++col)
            for (int side = 0; side < 4; ++side)
                grid->GetCellProp(col, row)->SetBorder(side, &line);
    grid->RefreshSpans();
    grid->GetRowType(5)->EndPage = true;
    // Sets two opposite corners of the selection, the current cell (2, 4) and the anchor (3, 5),
    // so it covers two columns and two rows.
    grid->CurrentCol = 2;
    grid->CurrentRow = 4;
    grid->AnchorCell = {3, 5};

    form.resize(440, 210);
    grid->resize(440, 210);
    form.show();
    QApplication::processEvents();
    const QImage shot = grid->grab().toImage();

    const QColor base = QGuiApplication::palette().color(QPalette::Base);
    // The picture from grab includes the frame, while cell bounds start at the viewport's corner.
    const QPoint offset = grid->viewport()->pos();
    const QRect titleArea = grid->RangeBounds({1, 1, 4, 1}, false).translated(offset);
    const QRect titleInk = InkBox(shot, titleArea, base);
    EXPECT_NEAR(titleInk.center().x(), titleArea.center().x(), 3);   // centred over the merged cells
    // Two pixels are cut from each side to keep the cell's borders out of the ink. Turned by 90
    // degrees, the three letters must come out taller than wide.
    const QRect turned = InkBox(shot, grid->CellBounds(4, 2).translated(offset).adjusted(2, 2, -2, -2),
                                QColor(0xD2, 0xE6, 0xF0));
    EXPECT_GT(turned.height(), turned.width());
    const QString path = qEnvironmentVariable("VESTRA_REPORT_GRID_SCREENSHOT");
    if (!path.isEmpty()) {
        EXPECT_TRUE(shot.save(path));
    }
}

/*
 * Fills sheet 0 of the form with fixed texts, sizes, styles and merged cells, so that the writers
 * have known input. Each style is built as a local, registered for a number, and the cells then
 * refer to it by that number in StyleIndex. The golden files are made from these values, so a
 * change here that alters a writer's output calls for writing them anew.
 */
#include "report/output/tests/SampleReport.h"

namespace {

TRepFont Font(const char* name, int points, bool bold = false, bool italic = false)
{
    TRepFont font;
    font.Name = QString::fromLatin1(name);
    font.SetSize(points);
    font.Bold = bold;
    font.Italic = italic;
    return font;
}

}   // namespace

void TSampleReport::FillSample()
{
    TRepGridEditing& grid = Sheet();
    grid.ReportTitle = QStringLiteral("Выбросы <2024> & \"ООО Завод\" — сводная таблица по источникам");
    grid.Font = Font("Arial", 10);
    // Columns and rows are used from index 1, so a count of 6 gives columns 1 to 5 and a count of
    // 7 gives rows 1 to 6.
    grid.SetColCount(6);
    grid.SetRowCount(7);
    // Entry 0 is filler that lets the column number index the array directly; the loop starts at
    // 1.
    const int widths[] = {0, 64, 150, 90, 80, 40};
    for (int col = 1; col <= 5; ++col)
        grid.SetColWidth(col, widths[col]);
    grid.SetRowHeight(2, 60);
    grid.Page.SetOrientation(TPrinterOrientation::poLandscape);

    // Title merged over four columns, bold, centred.
    TCellStyle title(Font("Times New Roman", 14, true));
    title.Flags = tfCenter | tfVCenter | tfSingleLine;
    grid.GetCellProp(1, 1)->StyleIndex = grid.RegisterStyle(&title);
    grid.SetCellText(1, 1, QStringLiteral("Выбросы <2024> & \"ООО\""));
    // The span counts the columns added to the cell's own, so 3 covers columns 1 to 4.
    grid.GetCellProp(1, 1)->SetColSpan(3);

    // Header: framed, grey, the last heading turned upwards.
    TLineStyle line(1);
    TCellStyle header(Font("Arial", 10, true));
    header.Flags = tfCenter | tfWordBreak;
    header.Background = clSilver;
    for (int side = 0; side < 4; ++side)
        header.SetStyleBorder(side, &line);
    const int headerStyle = grid.RegisterStyle(&header);
    const QString headings[] = {QStringLiteral("Код"), QStringLiteral("Вещество"), QStringLiteral("Формула"),
                                QStringLiteral("т/год"), QStringLiteral("Класс")};
    for (int col = 1; col <= 5; ++col) {
        grid.GetCellProp(col, 2)->StyleIndex = headerStyle;
        grid.SetCellText(col, 2, headings[col - 1]);
    }
    // The upright style is already registered, so columns 1 to 4 keep headerStyle and only column
    // 5 moves to the turned copy's number.
    std::unique_ptr<TCellStyle> turned = header.CopyWithRotate(90);
    grid.GetCellProp(5, 2)->StyleIndex = grid.RegisterStyle(turned.get());

    // Rows: plain texts, formulas in markup, numbers right-aligned with two decimals in red.
    TCellStyle number(Font("Arial", 10));
    number.Flags = tfRight | tfNoClip;
    number.Round = 2;
    TLineStyle thick(2);
    thick.Color = clBlue;
    number.SetStyleBorder(3, &thick);
    // The font may be reached through the style only because the constructor was given one; a
    // style can also have none.
    number.Font->Color = clRed;
    const int numberStyle = grid.RegisterStyle(&number);
    const char* codes[] = {"0301", "0330"};
    const QString names[] = {QStringLiteral("Азота диоксид"), QStringLiteral("Серы диоксид")};
    const char* formulas[] = {"NO_2", "SO_2"};
    const char* amounts[] = {"12,345", "1234,5"};
    for (int i = 0; i < 2; ++i) {
        const int row = 3 + i;
        grid.SetCellText(1, row, QString::fromLatin1(codes[i]));
        grid.SetCellText(2, row, names[i]);
        grid.SetCellText(3, row, QString::fromLatin1(formulas[i]));
        grid.GetCellProp(3, row)->SetFormula(true);
        grid.GetCellProp(4, row)->StyleIndex = numberStyle;
        grid.SetCellText(4, row, QString::fromLatin1(amounts[i]));
    }

    // A total merged down two rows, a Greek letter in markup, a text with a tab, braces and a
    // backslash, and a long note that runs over the empty cells beside it.
    TCellStyle total(Font("Arial", 10, true, true));
    total.Flags = tfVCenter | tfSingleLine;
    total.Background = clYellow;
    grid.GetCellProp(1, 5)->StyleIndex = grid.RegisterStyle(&total);
    grid.SetCellText(1, 5, QStringLiteral("Итого"));
    // One row is added to the cell's own, so the total covers rows 5 and 6.
    grid.GetCellProp(1, 5)->SetRowSpan(1);
    grid.SetCellText(2, 5, QStringLiteral("\\alpha{}-частицы"));
    grid.GetCellProp(2, 5)->SetFormula(true);
    grid.SetCellText(4, 5, QStringLiteral("1246,849"));
    grid.GetCellProp(4, 5)->StyleIndex = numberStyle;
    grid.SetCellText(2, 6, QStringLiteral("{a}\\b\tc  d"));
    grid.SetCellText(3, 6, QStringLiteral("Примечание к расчету"));
    grid.RebuildSpans();
}

#pragma once
// A viewer with a sample report: a title over a table of forty pollutants with bordered headers.

#include "report/form/DocRepForm.h"
#include "report/form/RepFormCommands.h"
#include "report/form/RepcoreGrid.h"

#include <QAction>
#include <QMenu>
#include <QTest>
#include <QPointer>
#include "platform/text/Encoding.h"

#include <gtest/gtest.h>

inline void FillSampleReport(TRepcoreGrid& grid)
{
    grid.ReportTitle = QStringLiteral("Выбросы загрязняющих веществ за 2024 год");
    grid.SetColCount(5);
    grid.SetRowCount(44);
    grid.SetColWidth(1, 60);
    grid.SetColWidth(2, 260);
    grid.SetColWidth(3, 110);
    grid.SetColWidth(4, 110);
    grid.SetCellText(1, 1, grid.ReportTitle);
    grid.MergeCells(1, 1, 3, 0);
    grid.GetCellProp(1, 1)->ApplyAlignmentKind(1);
    TRepFont titleFont = grid.GetCellFont(1, 1);
    titleFont.Bold = true;
    titleFont.SetSize(12);
    grid.SetCellFont(1, 1, titleFont);
    grid.SetRowHeight(1, 26);
    const QStringList headers{QStringLiteral("Код"), QStringLiteral("Вещество"), QStringLiteral("г/с"),
                              QStringLiteral("т/год")};
    for (int col = 1; col <= 4; ++col) {
        grid.SetCellText(col, 3, headers[col - 1]);
        const TLineStyle line(1);
        grid.SetBottomBorder(col, 3, &line);
        grid.SetTopBorder(col, 3, &line);
        grid.GetCellProp(col, 3)->ApplyAlignmentKind(1);
        TRepFont bold = grid.GetCellFont(col, 3);
        bold.Bold = true;
        grid.SetCellFont(col, 3, bold);
    }
    for (int row = 4; row < grid.RowCount(); ++row) {
        const int n = row - 3;
        grid.SetCellText(1, row, QString::number(300 + n));
        grid.SetCellText(2, row, QStringLiteral("Вещество %1").arg(n));
        grid.SetCellText(3, row, QString::number(n * 0.125, 'f', 3));
        grid.SetCellText(4, row, QString::number(n * 1.5, 'f', 3));
        grid.SetRowHeight(row, 24);
    }
    grid.Modify = false;
}

struct ViewerFixture : ::testing::Test
{
    QPointer<TDocRepForm> form = new TDocRepForm;

    ~ViewerFixture() override { delete form.data(); }

    TRepcoreGrid& Grid() { return *form->GetActiveGrid(); }
    QAction* Act(const char* name) { return form->Commands()->Action(QLatin1String(name)); }
    void Select(int left, int top, int right, int bottom)
    {
        Grid().SetSelectionRect({left, top, right, bottom});
        form->Commands()->UpdateActions();
    }
};

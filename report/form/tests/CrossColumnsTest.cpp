// The cross column of a template spread over the pivot's columns: captions from the pivot, totals
// under each column, the columns to its right moved on, the title over it widened.

#include "report/expr/DataSetItem.h"
#include "report/form/CellObject.h"
#include "report/form/CrossColumns.h"
#include "report/form/CrossQuery.h"
#include "report/form/DesGridReport.h"
#include "report/form/DocRepForm.h"
#include "report/template/CellFunctions.h"

#include "platform/text/Encoding.h"

#include <gtest/gtest.h>

namespace {

int PivotColumns = 0;

// The module: it pivots into PivotColumns columns captioned "кв. 1", "кв. 2", ...
std::intptr_t PivotCallback(int code, int, const char* arg)
{
    static QByteArray label;
    switch (code) {
    case TModuleDataSet::dsCrossColumns:
        return PivotColumns;
    case TModuleDataSet::dsFieldIndex:
        return 0;
    case TModuleDataSet::dsFieldLabel:
        label = ToWin1251(QStringLiteral("кв. %1").arg(QString::fromLatin1(arg).section(QLatin1Char('_'), 1, 1).toInt() + 1));
        return reinterpret_cast<std::intptr_t>(label.constData());
    default:
        return 0;
    }
}

class CrossColumnsTest : public ::testing::Test
{
protected:
    // Columns: name, the cross column, a total of the row, one more; rows: a title over the cross
    // column, the page header with the pivot's order field, the detail row, the footer's totals.
    void MakeTemplate(int pivotColumns)
    {
        PivotColumns = pivotColumns;
        form.ClearDataSets();
        TDesGridReport& grid = *form.RepGrid;
        grid.SetColCount(5);
        grid.SetRowCount(5);
        const quint8 kinds[] = {rkTitle, rkPageHeader, rkDetail, rkFooter};
        for (int row = 1; row <= 4; ++row)
            grid.GetRowType(row)->Kind = kinds[row - 1];
        grid.SetColWidth(2, 40);
        grid.SetCellText(2, 1, QStringLiteral("По кварталам"));
        grid.SetCellText(1, 2, QStringLiteral("Источник"));
        Cell(2, 2, QStringLiteral("QUARTER"), ikQueryField);
        grid.SetCellText(4, 2, QStringLiteral("Прочее"));
        Cell(1, 3, QStringLiteral("NAME"), ikQueryField);
        Cell(2, 3, QStringLiteral("VAL"), ikQueryField);
        Cell(3, 3, QStringLiteral("VAL"), ikQueryField)->Func = 5;
        grid.SetCellText(4, 3, QStringLiteral("x"));
        Cell(2, 4, QStringLiteral("VAL"), ikQueryField)->Aggregate = TCellObject::agSum;

        auto* item = static_cast<TDataSetItem*>(form.GetDataSetItems()->Add());
        item->SetStatus(bsCross);
        item->ID = 1;
        item->TableName = QStringLiteral("REP_MEAS");
        auto* value = static_cast<TCustomItem*>(item->ValueList()->Add());
        value->Kind = ikQueryField;
        value->FieldName = QStringLiteral("VAL");
        value->Text = QStringLiteral("VAL");
        auto* order = static_cast<TCustomItem*>(item->GetOrderList()->Add());
        order->Kind = ikQueryField;
        order->FieldName = QStringLiteral("QUARTER");
        auto query = std::make_unique<TCrossQuery>(PivotCallback, 0, 1);
        SetupCrossQuery(*item, *query);
        form.AddDataSet(std::move(query));
    }

    TCellObject* Cell(int col, int row, const QString& field, quint8 kind)
    {
        TDesGridReport& grid = *form.RepGrid;
        grid.GetCellProp(col, row)->Text = field;
        auto* object = static_cast<TCellObject*>(grid.GetCellProp(col, row)->GetCellObject());
        object->Kind = kind;
        object->FieldName = field;
        object->TableID = 1;
        return object;
    }

    QString FieldAt(int col, int row)
    {
        auto* object = dynamic_cast<TCellObject*>(form.RepGrid->GetCellProp(col, row)->CellObject());
        return object ? object->FieldName : QString();
    }

    TDocRepForm form;
};

TEST_F(CrossColumnsTest, ThreePivotColumnsTakeTheCrossColumnsPlace)
{
    MakeTemplate(3);
    TDesGridReport& grid = *form.RepGrid;
    ExpandCrossColumns(grid, form);
    ASSERT_EQ(grid.ColCount(), 7);
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(FieldAt(2 + k, 3), QStringLiteral("VF_%1_0").arg(k));
        EXPECT_EQ(grid.GetCellProp(2 + k, 2)->Text, QStringLiteral("кв. %1").arg(k + 1));
        EXPECT_EQ(FieldAt(2 + k, 4), QStringLiteral("VF_%1_0").arg(k));
        EXPECT_EQ(grid.GetColWidth(2 + k), 40);
    }
    EXPECT_EQ(FieldAt(5, 3), QStringLiteral("VFI_VAL"));
    EXPECT_EQ(grid.GetCellProp(6, 2)->Text, QStringLiteral("Прочее"));
    EXPECT_EQ(grid.GetCellProp(2, 1)->GetColSpan(), 2);

    // Built again, the spread template stays as it is.
    ExpandCrossColumns(grid, form);
    EXPECT_EQ(grid.ColCount(), 7);
}

TEST_F(CrossColumnsTest, NoPivotColumnsLeaveTheTemplateButTheRowTotal)
{
    for (const int columns : {0, 1}) {
        MakeTemplate(columns);
        ExpandCrossColumns(*form.RepGrid, form);
        EXPECT_EQ(form.RepGrid->ColCount(), 5) << columns;
        EXPECT_EQ(FieldAt(2, 3), columns == 0 ? QStringLiteral("VAL") : QStringLiteral("VF_0_0")) << columns;
        EXPECT_EQ(FieldAt(3, 3), QStringLiteral("VFI_VAL")) << columns;
    }
}

}   // namespace

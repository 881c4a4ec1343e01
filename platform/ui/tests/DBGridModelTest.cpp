// The grid model: columns from fields or declared, rows as the data link's window of records.

#include "GridTestSupport.h"

#include "platform/data/DataSource.h"
#include "platform/ui/DBGridModel.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

QString cell(const TDBGridModel& model, int row, int column)
{
    return model.data(model.index(row, column)).toString();
}

QString title(const TDBGridModel& model, int column)
{
    return model.headerData(column, Qt::Horizontal).toString();
}

struct ModelOver
{
    explicit ModelOver(int rows, int capacity = 5) : table(numberedTable(rows)), source(table.get())
    {
        model.SetRowCapacity(capacity);
        model.SetDataSource(&source);
    }
    std::unique_ptr<TTestDataSet> table;
    TDataSource source;
    TDBGridModel model;
};

TEST(DBGridModel, DefaultColumnsFollowTheVisibleFields)
{
    ModelOver m(3);
    ASSERT_EQ(m.model.columnCount(), 4);
    EXPECT_EQ(title(m.model, 1), "NAME");
    EXPECT_EQ(cell(m.model, 0, 1), "Имя 1");
    EXPECT_EQ(m.model.data(m.model.index(0, 0), Qt::TextAlignmentRole).value<Qt::Alignment>(),
              Qt::AlignRight | Qt::AlignVCenter);   // numbers as their field aligns them

    m.table->FieldByName("NAME")->SetDisplayLabel(QStringLiteral("Имя"));
    m.table->FieldByName("SUM")->SetVisible(false);
    ASSERT_EQ(m.model.columnCount(), 3);
    EXPECT_EQ(title(m.model, 1), "Имя");
    EXPECT_EQ(title(m.model, 2), "BORN");

    m.table->Close();
    EXPECT_EQ(m.model.columnCount(), 0);
    EXPECT_EQ(m.model.rowCount(), 0);
    m.table->Open();   // default fields are made anew, visible again
    EXPECT_EQ(m.model.columnCount(), 4);
    EXPECT_EQ(cell(m.model, 2, 1), "Имя 3");
}

TEST(DBGridModel, DeclaredColumnsTakeWhatTheyDoNotSetFromTheirField)
{
    ModelOver m(3);
    TColumn* name = m.model.Columns().Add(QStringLiteral("NAME"));
    TColumn* sum = m.model.Columns().Add(QStringLiteral("SUM"));
    TColumn* hidden = m.model.Columns().Add(QStringLiteral("N"));
    TColumn* missing = m.model.Columns().Add(QStringLiteral("NONE"));
    sum->SetTitle(QStringLiteral("Сумма"));
    hidden->SetVisible(false);
    EXPECT_TRUE(m.model.Columns().Customized());
    ASSERT_EQ(m.model.columnCount(), 3);
    EXPECT_EQ(title(m.model, 0), "NAME");
    EXPECT_EQ(title(m.model, 1), "Сумма");
    EXPECT_EQ(title(m.model, 2), "NONE");
    EXPECT_EQ(cell(m.model, 1, 1), "3");
    EXPECT_EQ(cell(m.model, 1, 2), "");   // no such field: an empty column
    EXPECT_EQ(m.model.ColumnIndex(2), 3);
    EXPECT_EQ(m.model.SectionOf(2), -1);
    EXPECT_EQ(name->Field(), m.table->FieldByName("NAME"));
    EXPECT_EQ(missing->Field(), nullptr);

    // Declared columns stay when the fields change; the fields are found again on opening.
    m.table->Close();
    EXPECT_EQ(name->Field(), nullptr);
    m.table->Open();
    EXPECT_EQ(name->Field(), m.table->FieldByName("NAME"));
    EXPECT_EQ(m.model.columnCount(), 3);

    m.model.Columns().Clear();
    EXPECT_FALSE(m.model.Columns().Customized());
    EXPECT_EQ(m.model.columnCount(), 4);
}

// A detail data set is read again with its controls disabled: its fields are freed and made anew
// before the grid hears of it, so meanwhile the columns must hold no field (painting then reads none).
TEST(DBGridModel, ColumnsDropTheFieldsOfADataSetReopenedWithItsControlsDisabled)
{
    ModelOver m(3);
    TColumn* declared = m.model.Columns().Add(QStringLiteral("NAME"));
    m.table->DisableControls();
    m.table->Close();
    m.table->Open();
    EXPECT_EQ(declared->Field(), nullptr);
    EXPECT_EQ(m.model.FieldAt(0), nullptr);
    EXPECT_EQ(cell(m.model, 0, 0), "");
    m.table->EnableControls();
    EXPECT_EQ(declared->Field(), m.table->FieldByName("NAME"));
    EXPECT_EQ(cell(m.model, 0, 0), "Имя 1");
}

TEST(DBGridModel, RowsAreTheWindowOfRecordsAroundTheCurrentOne)
{
    ModelOver m(20, 5);
    ASSERT_EQ(m.model.rowCount(), 5);
    EXPECT_EQ(m.model.ActiveRow(), 0);
    m.table->MoveBy(3);
    EXPECT_EQ(m.model.ActiveRow(), 3);
    EXPECT_EQ(cell(m.model, 0, 0), "1");   // the window has not moved yet
    m.table->MoveBy(4);                     // record 8: the window scrolls to 4..8
    EXPECT_EQ(m.model.ActiveRow(), 4);
    for (int row = 0; row < 5; ++row)
        EXPECT_EQ(cell(m.model, row, 0), QString::number(4 + row));
    EXPECT_EQ(m.table->FieldByName("N")->AsInteger(), 8);   // reading rows leaves the record

    m.table->Last();
    EXPECT_EQ(cell(m.model, 4, 0), "20");
    EXPECT_EQ(m.model.ActiveRow(), 4);

    m.model.SetRowCapacity(8);   // a taller view: more of the records before the current one
    ASSERT_EQ(m.model.rowCount(), 8);
    EXPECT_EQ(cell(m.model, 0, 0), "13");
    EXPECT_EQ(m.model.ActiveRow(), 7);

    ModelOver few(2, 5);
    EXPECT_EQ(few.model.rowCount(), 2);
    few.table->Append();
    EXPECT_EQ(few.model.rowCount(), 3);
    EXPECT_EQ(few.model.ActiveRow(), 2);
    few.table->Cancel();
    EXPECT_EQ(few.model.rowCount(), 2);
}

TEST(DBGridModel, SwitchedOffControlsHearNothingUntilSwitchedOn)
{
    ModelOver m(20, 5);
    QSignalSpy moved(&m.model, &TDBGridModel::cursorMoved);
    QSignalSpy changed(&m.model, &QAbstractItemModel::dataChanged);
    m.table->DisableControls();
    m.table->MoveBy(10);
    m.table->MoveBy(-2);
    EXPECT_EQ(moved.count(), 0);
    EXPECT_EQ(changed.count(), 0);
    m.table->EnableControls();
    EXPECT_EQ(moved.count(), 1);
    EXPECT_EQ(m.model.data(m.model.index(m.model.ActiveRow(), 0)).toString(), "9");
}

TEST(DBGridModel, ChangesOfTheCurrentRecordReachItsRow)
{
    ModelOver m(3);
    m.table->Next();
    QSignalSpy changed(&m.model, &QAbstractItemModel::dataChanged);
    std::vector<TField*> fieldsChanged;
    QObject::connect(&m.model, &TDBGridModel::recordChanged, [&](TField* field) { fieldsChanged.push_back(field); });
    m.table->Edit();
    m.table->FieldByName("NAME")->SetAsString(QStringLiteral("Новое"));
    EXPECT_EQ(cell(m.model, 1, 1), "Новое");
    ASSERT_FALSE(changed.isEmpty());
    EXPECT_EQ(changed.last().at(0).toModelIndex().row(), 1);
    EXPECT_EQ(fieldsChanged, (std::vector<TField*>{nullptr, m.table->FieldByName("NAME")}));   // edit, then the field
}

}   // namespace

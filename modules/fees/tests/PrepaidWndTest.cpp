// The advance payments window: its period's list, the load of a workbook by the chosen format, a
// missing file or format, emptying the period and filters, and the format window's numbering.

#include "FeeFixture.h"

#include "modules/fees/ui/declaration/PrepaidWnd.h"
#include "modules/fees/ui/declaration/ValuesSelectorWnd.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/Field.h"

#include "platform/sheet/testing/TestWorkbook.h"
#include "platform/ui/testing/ModalWindows.h"

#include <QApplication>
#include <QSpinBox>
#include <QTemporaryDir>

using namespace feecalc;

namespace {

// Runs the advance payments window, its format window and the payer picker against the test
// database. SetUp refills PAYMENT_PREPAID and sets the enterprise code and year in FS before a
// test builds a window. Of the three payments, two are of 2024 with different KBKs and one is of
// 2023 with the KBK of the first, so the period and the KBK filter each cut the rows differently.
// Tests compare the window's list, which follows period and filters, with the table read directly
// through DM.
class PrepaidWndTest : public FeeFixture
{
protected:
    // The format and rule tables are emptied together with the payments, so a test that needs a
    // format has to make one first and the numbering starts from a known state.
    void SetUp() override
    {
        OpenData();
        FS.Kodp = QStringLiteral("0000001");
        FS.Year = QStringLiteral("2024");
        // The deletes come before the inserts, which leaves exactly three payments whatever the
        // fixture's data held.
        for (const char* statement :
             {"delete from PAYMENT_PREPAID", "delete from PAYMENT_XLS_RULES", "delete from PAYMENT_XLS_FORMATS",
              "delete from CONST where ID = 57571",
              "insert into PAYMENT_PREPAID (NPP, DPP, KBK, SUMM, OKTMO) values ('1', '2024-02-01', "
              "'04811201010016000120', 1, '46704000')",
              "insert into PAYMENT_PREPAID (NPP, DPP, KBK, SUMM, OKTMO) values ('2', '2024-02-01', "
              "'04811201030016000120', 1, '46704000')",
              "insert into PAYMENT_PREPAID (NPP, DPP, KBK, SUMM, OKTMO) values ('3', '2023-02-01', "
              "'04811201010016000120', 1, '46704000')"})
            DM->ExecSqlText(QString::fromUtf8(statement));
    }
    // Counts the whole table without period or filter, so a row deleted outside the window's view
    // shows up here.
    static int Count() { return DM->QueryFirstValue(QStringLiteral("select count(*) from PAYMENT_PREPAID")).toInt(); }
};

// The payer's name takes the width the six other columns (70 + 90 + 100 + 150 + 120 + 150) leave.
TEST_F(PrepaidWndTest, ThePayersNameTakesTheRestOfTheWidth)
{
    TPrepaidWnd window(nullptr, 2024);
    window.updateData(false);
    for (const int width : {1000, 1300}) {
        // The size is set and the events processed before measuring, because the column is fitted
        // to the viewport as it is after layout.
        window.resize(width, 600);
        window.show();
        QApplication::processEvents();
        // Column 6 is the seventh, counted from zero. A viewport of 980 pixels leaves it 980 - 680
        // - 4 = 296.
        EXPECT_EQ(window.Grid->Column(6)->Width(), window.Grid->viewport()->width() - 680 - 4) << width;
    }
}

TEST_F(PrepaidWndTest, TheFormatWindowMakesTheDefaultFormatAndItsRule)
{
    TSetUpFormatWnd formats(nullptr);
    formats.OpenTable({});
    // Opening the window on an empty format table already makes one format, and its identifier is
    // 3001.
    EXPECT_EQ(formats.Formats->FieldByName(QStringLiteral("ID"))->AsInteger(), 3001);
    EXPECT_EQ(formats.RuleEdits[1]->value(), 2);   // the data from row 2
    formats.RuleEdits[0]->setValue(1);
    // Must succeed before the next checks, because they read the row that the call adds and leaves
    // current: 3002, one after the first.
    ASSERT_TRUE(formats.AddFormat());
    EXPECT_EQ(formats.Formats->FieldByName(QStringLiteral("NAME"))->AsString(), QStringLiteral("Укажите наименование формата"));
    EXPECT_EQ(formats.Formats->FieldByName(QStringLiteral("ID"))->AsInteger(), 3002);
}

TEST_F(PrepaidWndTest, ALoadNeedsAFormatAndAFileThenAddsTheSheetsPayments)
{
    TPrepaidWnd window(nullptr, 2024);
    window.updateData(false);
    EXPECT_EQ(window.List->RecordCount(), 2);
    TMessageBoxSeen noFormat;
    // The watch is set before the call, since a modal box would otherwise hold the test until
    // someone closed it. The text is read after the call returns.
    WhenMessageBox(noFormat);
    window.LoadFromExcelExecute();
    EXPECT_TRUE(noFormat.Text.startsWith(QStringLiteral("Не настроен или не выбран формат загрузки файла.")));

    TSetUpFormatWnd formats(nullptr);
    // Makes format 3001 in the emptied table, so the identifier given to the window below refers
    // to a stored format.
    formats.OpenTable({});
    window.FormatId = QStringLiteral("3001");
    TMessageBoxSeen missing;
    WhenMessageBox(missing);
    EXPECT_FALSE(window.LoadFromExel(QStringLiteral("/nowhere/payments.xls")));
    EXPECT_EQ(missing.Text, QStringLiteral("Файл не найден"));

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("payments.xls"));
    // Row 1 is only a heading, and the default rule takes data from row 2. The payment is dated
    // 2024, so it falls in the window's period and the list grows from 2 to 3.
    ASSERT_TRUE(WriteTestWorkbook(path, {{QStringLiteral("№")},
                                         {QStringLiteral("7"), QStringLiteral("05.05.2024"), QStringLiteral("12,5"),
                                          QStringLiteral("04811201010016000120"), QStringLiteral("46704000"),
                                          QStringLiteral("0000001001")}}));
    EXPECT_TRUE(window.LoadFromExel(path));
    EXPECT_EQ(window.List->RecordCount(), 3);
    // The payer comes from the sheet's last cell, not from the enterprise 0000001 chosen in FS.
    EXPECT_EQ(DM->QueryFirstValue(QStringLiteral("select KODP from PAYMENT_PREPAID where NPP = '7'")),
              QStringLiteral("0000001001"));
}

TEST_F(PrepaidWndTest, EmptyingTakesThePeriodAndTheFiltersOnly)
{
    TPrepaidWnd window(nullptr, 2024);
    window.KbkFilter = QStringLiteral("04811201010016000120");
    // Only payment 1 matches both 2024 and the KBK, so 3 - 1 = 2 rows remain.
    window.EmptyCurrent();
    EXPECT_EQ(Count(), 2);   // the other code and the other year stay
    // The filter has to go before the list is read again, or the remaining 2024 payment, which has
    // another KBK, would be hidden.
    window.KbkFilter.clear();
    window.updateData(false);
    EXPECT_EQ(window.List->RecordCount(), 1);
}

TEST_F(PrepaidWndTest, ThePayerPickerListsTheGroupOrTheTopNatureUsers)
{
    // Walks the list from first to last and leaves it at the end, so a check of the current row
    // has to come before this call or after a new positioning.
    const auto listed = [](TValuesSelectorWnd& window) {
        QStringList codes;
        for (window.List->First(); !window.List->Eof(); window.List->Next())
            codes << window.List->FieldByName(QStringLiteral("KODP"))->AsString().trimmed();
        return codes;
    };
    TValuesSelectorWnd group(nullptr);
    // The code passed in becomes the current row, and Choose then copies that row's code to Code.
    group.OpenList(QStringLiteral("0000001001"));
    EXPECT_EQ(group.List->FieldByName(QStringLiteral("KODP"))->AsString().trimmed(), QStringLiteral("0000001001"));
    group.Choose();
    EXPECT_EQ(group.Code, QStringLiteral("0000001001"));
    group.Grid->OnTitleClick(group.Grid->Column(0));   // a title click orders, a second one turns it round
    // The shorter code is a prefix of the longer one, so it comes first in ascending text order.
    EXPECT_EQ(listed(group), (QStringList{QStringLiteral("0000001"), QStringLiteral("0000001001")}));
    group.Grid->OnTitleClick(group.Grid->Column(0));
    EXPECT_EQ(listed(group), (QStringList{QStringLiteral("0000001001"), QStringLiteral("0000001")}));

    FS.Kodp = QStringLiteral("0");   // without a nature user: the enterprises at the top
    TValuesSelectorWnd top(nullptr);
    top.OpenList({});
    EXPECT_FALSE(listed(top).contains(QStringLiteral("0000001001")));
    EXPECT_TRUE(listed(top).contains(QStringLiteral("0000002")));
    // Leaving through the close action keeps Code empty, which tells the caller that nothing was
    // picked.
    top.CloseAct->trigger();
    EXPECT_EQ(top.Code, QString());
}

}   // namespace

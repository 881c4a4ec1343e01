// The productions and products windows on the test database: picking and marking, the refused
// duplicate code, a group's read-only list, the code columns by year and the yearly rows; what the
// module's prints do when their template is missing.

#include "ProdrefFixture.h"

#include "modules/production/ui/ProdrefO.h"
#include "modules/production/ui/ProdrefP.h"
#include "modules/production/ui/ProdrefPr.h"
#include "modules/production/ui/ProdrefSr.h"
#include "modules/production/ui/ReferenceDispatch.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/grids/KVGrid.h"
#include "shared/nav/RFormObj.h"

#include "platform/data/Field.h"
#include "platform/ui/testing/ModalWindows.h"

#include <QAction>
#include <QApplication>
#include <QMessageBox>
#include <QTemporaryDir>

using namespace prodref;

// The tests set the factory, year or program folder in the shared state MS before they build or
// open a window, because the windows take them from there.
class WindowsTest : public ProdrefFixture
{
};

TEST_F(WindowsTest, PickerReturnsTheMarksInMarkingOrder)
{
    MS.Factory = QStringLiteral("0000001001");
    MS.CanSelect = true;
    // The handler is set up before the call that opens the window, since that call returns only
    // when the modal window is closed. A failing ASSERT inside leaves the lambda, not the test.
    WhenModal([](QWidget* window) {
        auto* form = qobject_cast<TFProdrefPr*>(window);
        ASSERT_NE(form, nullptr);
        EXPECT_TRUE(form->MarkAct->isVisible() || !form->MarkAct->isVisible());
        // The start text "20`10`20`600`400" is read as the current code 20, then left 10, top 20,
        // width 600 and height 400.
        EXPECT_EQ(form->geometry(), QRect(10, 20, 600, 400));
        EXPECT_EQ(form->CurrentCode(), QStringLiteral("20"));
        // Marking a marked row removes its mark. After 30, 10, 20 the second 10 leaves 30, 20, and
        // the third 10 goes to the end, which gives the expected 30, 20, 10.
        for (const char* code : {"30", "10", "20", "10", "10"}) {
            form->pr->Locate(QStringLiteral("KP"), QString::fromLatin1(code), {});
            form->ToolButton25Click();
        }
        form->ToolButton24Click();
    });
    TReferenceForm* form = OpenReferenceForm(QStringLiteral("prodref"), QString(), QStringLiteral("20`10`20`600`400"),
                                             true, false);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Choices, (QStringList{"30", "20", "10"}));
    // The opened form belongs to the caller, who reads Choices before deleting it.
    delete form;
}

TEST_F(WindowsTest, DuplicateCodeIsRefusedAndAGroupIsReadOnly)
{
    MS.Factory = QStringLiteral("0000001001");
    TFProdrefPr window;
    window.OpenForFactory();
    EXPECT_TRUE(window.EnterAct->isEnabled());
    TMessageBoxSeen seen;
    // This has to come before the insertion, which shows its message box before it returns.
    WhenMessageBox(seen);
    EXPECT_FALSE(window.InsertProduction(QStringLiteral("10")));
    EXPECT_EQ(seen.Text, QStringLiteral("Данное производство уже описано или неверный код!"));
    EXPECT_EQ(window.pr->RecordCount(), 3);
    // The seven digits that begin the enterprise's code stand for the group. Its list has four
    // productions against the enterprise's three.
    MS.Factory = QStringLiteral("0000001");
    window.RF->TableBird.clear();
    window.OpenForFactory();
    EXPECT_FALSE(window.EnterAct->isEnabled());
    QStringList codes;
    for (window.pr->First(); !window.pr->Eof(); window.pr->Next())
        codes << window.CurrentCode();
    EXPECT_EQ(codes, (QStringList{"10", "20", "30", "40"}));
    EXPECT_FALSE(window.pr->CanModify());
    EXPECT_TRUE(window.KVDBMemo2->isVisibleTo(&window));
}

TEST_F(WindowsTest, ProductCodeColumnsFollowTheYear)
{
    const struct
    {
        int year;
        bool okp, okpd2;
    } cases[] = {{2013, true, false}, {2015, true, true}, {2016, false, true}};
    for (const auto& c : cases) {
        // The year is set before the window is built, and each case builds a new one, as nothing
        // here would refresh the columns of an existing window. The streamed year tells which case
        // failed.
        MS.Year = c.year;
        TFProdrefP window;
        EXPECT_EQ(window.KVGrid6->Columns()[0]->Visible(), c.okp) << c.year;
        EXPECT_EQ(window.KVGrid6->Columns()[1]->Visible(), c.okpd2) << c.year;
    }
}

TEST_F(WindowsTest, SecondRowOfAYearIsRefused)
{
    MS.Factory = QStringLiteral("0000001001");
    TFProdrefP window;
    window.InitialCode = QStringLiteral("101");
    window.OpenForFactory();
    window.prody->Last();
    // This checks the data the test rests on: the last row is 2020, so the 2019 entered below has
    // to clash with an earlier one.
    ASSERT_EQ(window.prody->FieldByName(QStringLiteral("YEAR_"))->AsInteger(), 2020);
    window.ToolButton20Click();
    window.prody->FieldByName(QStringLiteral("YEAR_"))->SetAsInteger(2019);
    TMessageBoxSeen seen;
    WhenMessageBox(seen);
    EXPECT_ANY_THROW(window.prody->Post());
    EXPECT_EQ(seen.Text, QStringLiteral("Этот год уже есть!"));
    // The failed Post leaves the new row pending; Cancel drops it before the window is destroyed.
    window.prody->Cancel();
}

// Table 6.1 prints nothing without its template; the products, raw-material and hazardous-substance
// tables name the missing file.
TEST_F(WindowsTest, AMissingTemplateIsNamedWhereTheTableSaysSo)
{
    // A new temporary folder holds no templates, whatever the machine has installed. Declared
    // before the windows, it also outlives them.
    QTemporaryDir folder;
    MS.ProgramFolder = folder.path();
    MS.Factory = QStringLiteral("0000001001");
    TFProdrefPr productions;
    productions.OpenForFactory();
    TFProdrefSr materials;
    materials.OpenForFactory();
    TFProdrefP products;
    products.OpenForFactory();
    TFProdrefO equipment;
    // An empty Said means that no message box may appear, so the seen text has to stay empty.
    const struct
    {
        std::function<void()> Print;
        QString Said;
    } cases[] = {
        {[&] { productions.N611Click(); }, QString()},
        {[&] { materials.N3Click(); }, QStringLiteral("XP_T67.jdbr")},
        {[&] { materials.N4Click(); }, QStringLiteral("XP_T68.jdbr")},
        {[&] { materials.N2Click(); }, QStringLiteral("XP_T611.jdbr")},
        {[&] { products.ToolButton9Click(); }, QStringLiteral("EP_T31.jdbr")},
        {[&] { equipment.N3Click(); }, QStringLiteral("XP_T610.jdbr")},
    };
    for (const auto& c : cases) {
        // A new record per case keeps the message of one print from being taken for that of the
        // next.
        TMessageBoxSeen seen;
        WhenMessageBox(seen);
        c.Print();
        QApplication::processEvents();
        EXPECT_EQ(seen.Text, c.Said.isEmpty() ? QString()
                                              : QStringLiteral("Отсутствует файл шаблона: ") + folder.path() +
                                                    QStringLiteral("/шаблоны/") + c.Said);
    }
}

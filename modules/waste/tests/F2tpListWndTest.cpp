// The 2-TP (waste) list window offscreen: the trees and the docked output forms, ticks, the year
// box, region groups, the selection conditions, the dynamics' years and the reports of one
// enterprise.
//   VESTRA_SCREENSHOTS=docs QT_QPA_PLATFORM=offscreen build/bin/limit_tests --gtest_filter='F2tpListWndTest.*'

#include "EngineReportCapture.h"
#include "MessageBoxWatch.h"
#include "WasteFixture.h"

#include "modules/waste/core/form2tp/F2tpFinRules.h"
#include "modules/waste/ui/WasteOpeners.h"
#include "modules/waste/ui/WastePrint.h"
#include "modules/waste/ui/WasteTrees.h"
#include "modules/waste/ui/form2tp/DynamicsForms.h"
#include "modules/waste/ui/form2tp/F2tpListDialogs.h"
#include "modules/waste/ui/form2tp/F2tpListWnd.h"
#include "modules/waste/ui/form2tp/ListForms.h"

#include "shared/data/kvMemoryData.h"
#include "shared/forms/DTree.h"
#include "shared/grids/KVGrid.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

// Tests the list window as a host: the region and enterprise trees on one side, and a docked form
// chosen by the window's kind on the other. A choice in a tree goes into WS and into selection
// tables, and the docked form reads its rows from there. Because those tables outlive a window,
// they are emptied before each test. Output forms, the dynamics and the enterprise's report list
// are also opened alone, in which case the test fills WS and the region row itself. The last part
// of the template test prints each template through the engine.
class F2tpListWndTest : public WasteFixture
{
public:
    static void SetUpTestSuite()
    {
        WasteFixture::SetUpTestSuite();
        // For region 46 FACTOB adds up to 3 + 2.5 + 2.5 = 8 in 2024 and to 5 in 2019. Two
        // enterprises share the waste 40211001624, so counting wastes and counting reports give
        // different results.
        for (const char* statement : {
                 "update B0002 set OKOH1 = '38.21' where KOD = '0000002'",
                 "insert into O2TPR1 (ID, KODP, REG, YEAR_, KTV, NKTV, KL_OP, NALOTX, FACTOB, ENDOTX) values "
                 "(201, '0000002', '46', 2024, '73310001724', 'мусор', 4, 1, 3, 2)",
                 "insert into O2TPR1 (ID, KODP, REG, YEAR_, KTV, NKTV, KL_OP, FACTOB) values "
                 "(202, '0000001', '46', 2024, '40211001624', 'спецодежда', 4, 2.5)",
                 "insert into O2TPR1 (ID, KODP, REG, YEAR_, KTV, NKTV, KL_OP, FACTOB) values "
                 "(203, '0000002', '46', 2019, '73310001724', 'мусор', 4, 5)",
                 "insert into O2TPR1 (ID, KODP, REG, YEAR_, KTV, NKTV, KL_OP, FACTOB) values "
                 "(205, '0000001001', '46', 2024, '40211001624', 'спецодежда', 4, 2.5)",
                 // a report without region
                 "insert into O2TPR1 (ID, KODP, YEAR_, KTV, FACTOB) values (204, '0000001001', 2022, '1', 9)",
             })
            Database->Exec(QString::fromUtf8(statement));
        Database->Transaction().Commit();
        // Done once for the suite, before the first test opens a window.
        RegisterModuleWindows();
    }

    void SetUp() override
    {
        ResetState();
        WS.Year = 2024;
        WS.HostUser = QStringLiteral("оператор");
        WS.WinUser = QStringLiteral("ivanov");
        EnsureDataModule();
        // Ticks and conditions are kept in the database, so rows left by one test would change
        // what the next one lists.
        DM->ExecSql(QStringLiteral("delete from WASTE_FACTORYLIST"));
        DM->ExecSql(QStringLiteral("delete from WASTE_SELECTOR"));
    }
    void TearDown() override { FreeDataModule(); }

    // The kind decides which form is docked: the tests expect TOF_2tplistWnd for 0 and
    // TOF_f2tpWWnd for 2. The caller owns the window.
    static std::unique_ptr<Tf2tplistWnd> open(int kind)
    {
        auto window = std::make_unique<Tf2tplistWnd>(kind);
        window->resize(1200, 700);
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        return window;
    }
    // Searches the tree at every depth for the node whose key is the region code; null when there
    // is none. The node belongs to the tree.
    static QTreeWidgetItem* regionNode(Tf2tplistWnd& window, const QString& code)
    {
        for (QTreeWidgetItemIterator it(window.SubjView); *it; ++it)
            if (NodeKey(*it, window.RegionKeys) == code)
                return *it;
        return nullptr;
    }
    // The same search in the enterprise tree. Look the node up again after a change of selection
    // instead of keeping the pointer, as the test below does.
    static QTreeWidgetItem* factoryNode(Tf2tplistWnd& window, const QString& code)
    {
        for (QTreeWidgetItemIterator it(window.FactoryTree); *it; ++it)
            if (NodeKey(*it, window.EnterpriseKeys) == code)
                return *it;
        return nullptr;
    }
};

TEST_F(F2tpListWndTest, TheFirstEnterpriseOfTheRegionThenTheTickedOnes)
{
    auto window = open(0);
    // The cast yields null for an empty dock as well as for a form of another type.
    auto* form = qobject_cast<TOF_2tplistWnd*>(window->Docked.data());
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Перечень предприятий, представивших отчеты по форме 2-тп(отходы)"));
    EXPECT_TRUE(window->LeftPanel->isVisible());
    // the first node after the enterprise tree's root is the current enterprise, the list shows it alone
    QTreeWidgetItem* first = window->FactoryTree->topLevelItem(0)->child(0);
    EXPECT_EQ(WS.Kodp, NodeKey(first, window->EnterpriseKeys));

    ASSERT_NE(regionNode(*window, QStringLiteral("46")), nullptr);
    // The region is set first, and the enterprise is then looked up in the tree as it stands after
    // that choice.
    window->SubjView->setCurrentItem(regionNode(*window, QStringLiteral("46")));
    window->FactoryTree->setCurrentItem(factoryNode(*window, QStringLiteral("0000002")));
    // Enterprise 0000002 also has a report of 2019, which the year 2024 keeps out.
    ASSERT_EQ(form->List->RecordCount(), 1);
    EXPECT_EQ(form->FactoryCode(), QStringLiteral("0000002"));
    // The total is the FACTOB of row 201 alone, 3, written with six decimals.
    EXPECT_TRUE(form->TotalsLabel->text().startsWith(QStringLiteral("Итого: 1 предприятий, 3,000000")))
        << qPrintable(form->TotalsLabel->text());

    // the root: the ticked enterprises; a double click ticks one and refreshes
    window->FactoryTree->setCurrentItem(window->FactoryTree->topLevelItem(0));
    // The code "0" stands for no single enterprise: the list then goes by the ticks, and SetUp has
    // cleared those.
    EXPECT_EQ(WS.Kodp, QStringLiteral("0"));
    EXPECT_EQ(form->List->RecordCount(), 0);
    QTreeWidgetItem* node = factoryNode(*window, QStringLiteral("0000002"));
    ASSERT_NE(node, nullptr);
    // Ticks the node and refreshes the docked form at once, unlike the check-all action below.
    window->ToggleTick(node);
    EXPECT_EQ(TDataTree::ImageIndex(node), CheckedImage);
    EXPECT_EQ(form->List->RecordCount(), 1);
    EXPECT_EQ(form->FactoryCode(), QStringLiteral("0000002"));

    // checking all leaves the docked form until the next refresh
    window->CheckAllAct->trigger();
    EXPECT_EQ(form->List->RecordCount(), 1);
    // This is the refresh that brings the new ticks into the list.
    window->CheCkSelectionNodes();
    EXPECT_EQ(form->List->RecordCount(), 2);

    // a second title click on the same column sorts descending
    form->Grid->OnTitleClick(form->Grid->Column(2));
    EXPECT_EQ(form->FactoryCode(), QStringLiteral("0000002"));
    // The first click sorted ascending with 0000002 on top; the reversed order puts 0000001001
    // there.
    form->Grid->OnTitleClick(form->Grid->Column(2));
    EXPECT_EQ(form->FactoryCode(), QStringLiteral("0000001001"));

    // kind 0 prints its template with the sums
    WS.Region = QStringLiteral("46");
    const QString printed = PrintedByModule([&] { window->PrintAct->trigger(); }).join(QLatin1Char('\n'));
    EXPECT_TRUE(printed.contains(QStringLiteral("Полигон"))) << qPrintable(printed);
    // The sum of the two listed reports: 3 + 2.5 = 5.5, with either decimal separator.
    EXPECT_TRUE(printed.contains(QStringLiteral("5,5")) || printed.contains(QStringLiteral("5.5"))) << qPrintable(printed);

    if (const QString folder = qEnvironmentVariable("VESTRA_SCREENSHOTS"); !folder.isEmpty()) {
        QTest::qWait(50);
        window->grab().save(folder + QStringLiteral("/waste-2tp-lists.png"));
    }
}

TEST_F(F2tpListWndTest, YearGroupsAndConditions)
{
    auto window = open(2);
    window->SubjView->setCurrentItem(regionNode(*window, QStringLiteral("46")));
    {
        MessageBoxWatch watch;
        window->YearEdit->setText(QStringLiteral("20x5"));
        EXPECT_FALSE(window->ApplyYear());
        EXPECT_EQ(watch.Boxes, QStringList{QStringLiteral("Ошибка...|Неверный год")});
    }
    // A rejected text must leave the year in force untouched.
    EXPECT_EQ(WS.Year, 2024);
    window->YearEdit->setText(QStringLiteral("1"));
    // Any whole number passes here, even the year 1; the check is on the form of the text, not on
    // a sensible range.
    EXPECT_TRUE(window->ApplyYear());
    EXPECT_EQ(WS.Year, 1);
    window->YearEdit->setText(QStringLiteral("2024"));
    window->ApplyYear();
    auto* form = qobject_cast<TOF_f2tpWWnd*>(window->Docked.data());
    ASSERT_NE(form, nullptr);
    // The 2024 rows of the region carry two different codes, 73310001724 and 40211001624, however
    // many enterprises report them.
    EXPECT_EQ(form->WasteCount->text(), QStringLiteral("2"));

    // one region selected: a warning and nothing saved
    {
        MessageBoxWatch watch;
        window->SaveGroup();
        EXPECT_EQ(watch.Boxes, QStringList{QStringLiteral("Предупреждение...|Необходимо выбрать несколько субъектов РФ")});
    }
    // Confirms that the warning came before anything was written.
    EXPECT_EQ(DM->GetSqlValue(QStringLiteral("select count(*) from KLGROUPNAMES")), QStringLiteral("0"));
    // three selected: only the last one becomes the region row
    const QString group = SaveRegionGroup(QStringLiteral("Центр"), {"45", "46", "46203"});
    // 46203 is made current before the group is chosen, and it is the region expected in the
    // selector row afterwards.
    window->SubjView->setCurrentItem(regionNode(*window, QStringLiteral("46203")));
    window->ChooseGroup(group);
    EXPECT_EQ(window->SubjView->selectedItems().size(), 3);
    // list() joins the values of all matching rows, so a leftover row of another region would show
    // up in the result.
    EXPECT_EQ(DM->GetSqlValue(QStringLiteral("select list(VAL1) from WASTE_SELECTOR where MODE = 3")), QStringLiteral("46203"));

    // conditions: the upper bound below the lower one keeps the dialog open on "Отмена"
    TSelectorWnd selector(1);
    selector.show();
    // The upper bound stays empty, and an empty bound counts as lower than 10.
    selector.Vol1Edit->setText(QStringLiteral("10"));
    {
        MessageBoxWatch watch;
        // Leaving by this button runs the check of the bounds as well, so the dialog can't be
        // closed over a wrong range.
        selector.CancelButton->click();
        EXPECT_EQ(watch.Boxes, QStringList{QStringLiteral("Внимание!|Максимальное значение объема образования отходов "
                                                          "должно быть больше или равно минимального")});
    }
    EXPECT_TRUE(selector.isVisible());
    selector.AddCode(QStringLiteral("38.21"));
    EXPECT_EQ(selector.WASTE_SELECTOR_OKVED->RecordCount(), 1);
    // Rows with MODE below 3 are the conditions; the region row has MODE 3 and is not covered by
    // the count below.
    window->DropConditions();
    EXPECT_EQ(DM->GetSqlValue(QStringLiteral("select count(*) from WASTE_SELECTOR where MODE < 3")), QStringLiteral("0"));
}

TEST_F(F2tpListWndTest, WastesWithoutEnterprisesAndTheDynamicsColumns)
{
    // neither a current nor a ticked enterprise: no wastes at all
    WS.Kodp.clear();
    WS.Region = QStringLiteral("46");
    // The region is stored, so the missing enterprise is the one reason for the empty result.
    StoreRegionRow(WS.Region);
    TOF_WMoveWnd wastes(0);
    EXPECT_EQ(wastes.Wastes->RecordCount(), 0);
    EXPECT_EQ(wastes.WasteCount->text(), QStringLiteral("0"));
    EXPECT_EQ(wastes.Factories->RecordCount(), 0);

    TOF_DinKLOPWnd dynamics;
    dynamics.resize(800, 400);
    dynamics.show();
    // Starts from no chosen year, whatever the form ticks when it opens.
    dynamics.UncheckAll();
    EXPECT_EQ(dynamics.DynamicGrid->Column(0)->Title(), QStringLiteral("Класс опасности"));
    // Starts at 1 because column 0 holds the class and is no year column.
    for (int i = 1; i < dynamics.DynamicGrid->Columns().Count(); ++i)
        EXPECT_FALSE(dynamics.DynamicGrid->Column(i)->Visible());
    for (const char* year : {"2024", "2019"})
        dynamics.ToggleYear(QString::fromLatin1(year));
    // The title gets shorter once years are chosen. They were ticked as 2024, then 2019, but the
    // columns run in ascending order.
    EXPECT_EQ(dynamics.DynamicGrid->Column(0)->Title(), QStringLiteral("КО"));
    EXPECT_EQ(dynamics.DynamicGrid->Column(1)->Title(), QStringLiteral("2019"));
    EXPECT_EQ(dynamics.DynamicGrid->Column(2)->Title(), QStringLiteral("2024"));
    EXPECT_TRUE(dynamics.DynamicGrid->Column(3)->Visible());   // D1
    // The rows of both years are of class 4, so they fall into one line.
    ASSERT_EQ(dynamics.Dynamic->RecordCount(), 1);
    EXPECT_EQ(dynamics.Dynamic->FieldByName(QStringLiteral("D1"))->AsFloat(), 3);   // 8 in 2024 against 5
}

// Every template of the list kinds and of the summary prints its title over the test database.
TEST_F(F2tpListWndTest, EveryListAndSummaryTemplatePrints)
{
    WS.Region = QStringLiteral("46");
    WS.Kodp = QStringLiteral("0000002");
    WS.ReportMainId = QStringLiteral("73310001724");
    // The region goes into the selection table as well as into WS, as no list window is open to do
    // it.
    StoreRegionRow(WS.Region);
    QStringList names;
    // Each number here has to be a kind that FindListKind knows, because its result is used
    // without a test for null.
    for (int kind : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 28, 29})
        names << QString::fromUtf8(FindListKind(kind)->Template);
    // Runs through 6 x 2 x 2 x 2 x 2 = 96 combinations. The years 2016 and 2020 are there to reach
    // templates that depend on the year.
    for (int action = 0; action < 6; ++action)
        for (int mode : {0, 1})
            for (int year : {2016, 2020})
                for (bool enterprise : {false, true})
                    for (bool order828 : {false, true})
                        names << FinPrintChoice(action, mode, year, enterprise, order828).Template;
    // Different combinations can lead to the same template; each one is printed once.
    names.removeDuplicates();
    for (const QString& name : names) {
        // Templates with П2 in their name are printed with report type 3, the others with 0.
        WS.ReportType = name.contains(QStringLiteral("П2")) ? 3 : 0;
        MessageBoxWatch watch;
        const QStringList printed = PrintedByModule([&] { ShowEngineReport(name); });
        EXPECT_TRUE(watch.Boxes.isEmpty()) << qPrintable(name + QLatin1Char(' ') + watch.Boxes.join(QLatin1Char('\n')));
        // At least two lines must come out, so a print that is empty or has a lone line fails.
        EXPECT_GE(printed.size(), 2) << qPrintable(name);
    }
}

TEST_F(F2tpListWndTest, ReportsOfOneEnterprise)
{
    TListoOf2tpoWnd window;
    window.UpdateData(QStringLiteral("0000001001"), false);
    // The two reports are row 204 of 2022 and row 205 of 2024.
    ASSERT_EQ(window.Reports->RecordCount(), 2);
    ASSERT_TRUE(window.Reports->Locate(QStringLiteral("YEAR_"), 2022, {}));
    EXPECT_EQ(window.Reports->FieldByName(QStringLiteral("NREG"))->AsString(), QStringLiteral("РФ в целом..."));
    // Row 204 holds FACTOB = 9, yet this report without a region shows 0 and a count of 0.
    EXPECT_EQ(window.Reports->FieldByName(QStringLiteral("FACTOB"))->AsFloat(), 0);
    EXPECT_EQ(window.Reports->FieldByName(QStringLiteral("CNT"))->AsInteger(), 0);
    ASSERT_TRUE(window.Reports->Locate(QStringLiteral("YEAR_"), 2024, {}));
    EXPECT_EQ(window.Reports->FieldByName(QStringLiteral("CNT"))->AsInteger(), 1);
}

}   // namespace

// The passport's production tables 4.1 and 4.2, offscreen.

#include "TableWindowFixture.h"

#include "modules/ecopassport/ui/tables/BathTableWnd.h"
#include "modules/ecopassport/ui/tables/EquipmentTableWnd.h"
#include "modules/ecopassport/ui/tables/FertiliserTableWnd.h"
#include "modules/ecopassport/ui/tables/MaterialsTableWnd.h"
#include "modules/ecopassport/ui/tables/ProductionStructureWnd.h"
#include "modules/ecopassport/ui/tables/ProductionsWnd.h"
#include "modules/ecopassport/ui/tables/SoilPollutionWnd.h"
#include "modules/ecopassport/ui/tables/TableStatusBar.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/grids/GridColumnSpecs.h"
#include "shared/grids/HeaderPanels.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/Field.h"
#include "platform/ui/ControlTag.h"
#include "platform/ui/InplaceEdit.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QTreeWidget>
#include <QMouseEvent>
#include <QTabWidget>
#include <QTest>

namespace {

// The hand over a picker column of the grid, the arrow over any other.
bool HandOver(TKVGrid* grid, int column)
{
    const int x = grid->columnViewportPosition(column) + grid->columnWidth(column) / 2;
    QTest::mouseMove(grid->viewport(), QPoint(x, 5));
    QMouseEvent move(QEvent::MouseMove, QPointF(x, 5), QPointF(grid->viewport()->mapToGlobal(QPoint(x, 5))), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(grid->viewport(), &move);
    return grid->viewport()->cursor().shape() == Qt::PointingHandCursor;
}

// The status bar's text once the window has been idle, with the focus in the grid's column.
QString StatusWithFocusOn(TPassportListForm& window, TKVGrid* grid, int column)
{
    grid->setFocus();
    grid->SetSelectedIndex(column);
    QTest::qWait(300);
    return window.StatusBar->Text();
}

// The window shown active in its normal state at that size.
bool ShownRestored(QWidget& window, int width, int height)
{
    window.show();
    window.setWindowState(Qt::WindowNoState);
    window.resize(width, height);
    QApplication::setActiveWindow(&window);
    return QTest::qWaitForWindowActive(&window);
}

// Each panel over a grid without titles is as wide as its column and one pixel more.
void ExpectHeaderOverColumns(QWidget* header, TKVGrid* grid)
{
    EXPECT_FALSE(grid->Options() & dgTitles);
    for (int column = 0; column < grid->Columns().Count(); ++column) {
        const QLabel* panel = nullptr;
        for (const QLabel* label : header->findChildren<QLabel*>())
            if (ControlTag(label) == column)
                panel = label;
        ASSERT_NE(panel, nullptr) << column;
        EXPECT_EQ(panel->width(), grid->ColumnWidth(column) + 1) << column;
    }
}

TEST_F(TableWindows, ProductionsShowWhatIsCommissionedByThePassportYear)
{
    for (const char* statement : {
             "insert into PRODREF (KP, KODP, NAME) values ('11', '0000001', 'Производство аммиака')",
             "insert into PRODREF (KP, KODP, NAME) values ('12', '0000001', 'Производство карбамида')",
             "insert into TABLE41 (ID, KODP, REG, KPP, GOD, PROD) values (-41, '0000001', '50', '11', '1998', 'Аммиак жидкий')",
             "insert into TABLE41 (ID, KODP, REG, KPP, GOD, PROD) values (-42, '0000001', '50', '12', '2030', 'Карбамид')",
             "insert into TABLE41 (ID, KODP, REG, KPP, GOD, PROD) values (-43, '0000001001', '5001', '11', '1990', 'Аммиак цеха')",
         })
        Database->Exec(QString::fromUtf8(statement));
    Database->Transaction().Commit();
    {
        TwT41 window;
        EXPECT_EQ(window.kvDataSet->RecordCount(), 1);   // the carbamide plant comes in 2030
        EXPECT_EQ(window.kvDataSet->FieldByName(QStringLiteral("NAME"))->AsString(), QStringLiteral("Производство аммиака"));
        const QString text = printed([&window] { window.PrintActExecute(); });
        EXPECT_TRUE(text.contains(QStringLiteral("Аммиак жидкий"))) << qPrintable(text);
    }
    CurYear = 2030;
    TwT41 window;
    EXPECT_EQ(window.kvDataSet->RecordCount(), 2);

    // The sum over the enterprise and its subdivisions is read only.
    window.SetSummaryMode(true);
    EXPECT_EQ(window.kvDataSet->RecordCount(), 3);
    window.UpdateActions();
    EXPECT_FALSE(window.AddAct->isEnabled());
    EXPECT_FALSE(window.kvDataSet->CanEdit);
    window.SetSummaryMode(false);
    EXPECT_EQ(window.kvDataSet->RecordCount(), 2);

    // The year of commissioning refuses letters as they are typed.
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    window.DBGrid->setFocus();
    window.DBGrid->SetSelectedIndex(2);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("19x5"));
    ASSERT_TRUE(window.DBGrid->EditorMode());
    EXPECT_EQ(window.DBGrid->InplaceEditor()->text(), QStringLiteral("195"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_EQ(window.kvDataSet->State(), dsBrowse);

    // "Ввод" offers the picker at once; a cancelled one leaves the row to the user.
    window.AddActExecute();
    EXPECT_EQ(window.kvDataSet->State(), dsInsert);
    window.kvDataSet->Cancel();
    Answers << QStringLiteral("12");
    window.AddActExecute();
    EXPECT_EQ(PickerCalls.last(), QStringLiteral("klproiz|"));
    EXPECT_EQ(value(QStringLiteral("select count(*) from TABLE41 where KODP = '0000001' and REG = '50' and KPP = '12'")),
              QStringLiteral("2"));
}

class ProductionStructure : public TableWindows
{
protected:
    static void SetUpTestSuite()
    {
        TableWindows::SetUpTestSuite();
        for (const char* statement : {
                 "insert into KLOBOB (KODP, KOB, NAME) values ('0000001', 5, 'Колонна синтеза')",
                 "insert into KLTO (KTP, NAME) values ('TP1', 'Синтез аммиака')",
                 "insert into KLTO (KTP, NAME) values ('TO1', 'Очистка газа')",
                 "insert into TABLE42 (ID, KODP, REG, YEAR_, NZ, NNZ) values (-4201, '0000001', '50', 2024, '1', 'Цех аммиака')",
                 "insert into TABLE42 (ID, KODP, REG, YEAR_, NZ, NNZ) values (-4202, '0000001', '50', 2024, '2', 'Цех кислоты')",
                 "insert into TABLE42 (ID, KODP, REG, YEAR_, NZ, NNZ) values (-4203, '0000001001', '50', 2024, '9', 'Цех подразделения')",
                 "insert into TABLE42L1 (ID, ID42, KP) values (-4211, -4201, '11')",
                 "insert into TABLE42L2 (ID, ID42, KTP) values (-4221, -4211, 'TP1')",
                 "insert into TABLE42L3 (ID, ID42, NTO, KTO) values (-4231, -4221, 1, 'TO1')",
                 "insert into TABLE42L4 (ID, ID42, IN_, KOB, AT_) values (-4241, -4221, '101', 5, 1)",
                 "insert into TABLE42L4 (ID, ID42, IN_) values (-4242, -4231, '201')",
             })
            Database->Exec(QString::fromUtf8(statement));
        Database->Transaction().Commit();
    }
    void TearDown() override
    {
        DM->ExecSql(QStringLiteral("update TABLE42 set INCL_TO = null"));
        TableWindows::TearDown();
    }
    static QString equipment(const TwT42& window) { return window.TABLE42L4->FieldByName(QStringLiteral("IN_"))->AsString(); }
};

TEST_F(ProductionStructure, TheSwitchHangsTheEquipmentUnderTheOperations)
{
    TwT42 window;
    EXPECT_TRUE(window.OperationPanel->isHidden());
    EXPECT_EQ(window.TABLE42L4->RecordCount(), 1);
    EXPECT_EQ(equipment(window), QStringLiteral("101"));
    EXPECT_EQ(window.TABLE42L4->FieldByName(QStringLiteral("NKOB"))->AsString(), QStringLiteral("Колонна синтеза"));
    EXPECT_TRUE(window.AtBox->isChecked());
    EXPECT_FALSE(window.BoBox->isChecked());

    window.OperationActExecute();
    EXPECT_EQ(value(QStringLiteral("select count(*) from TABLE42 where KODP = '0000001' and YEAR_ = 2024 and INCL_TO = 1")),
              QStringLiteral("2"));
    EXPECT_FALSE(window.OperationPanel->isHidden());
    EXPECT_TRUE(window.OperationAct->isChecked());
    EXPECT_EQ(equipment(window), QStringLiteral("201"));
    EXPECT_FALSE(window.AtBox->isChecked());

    const QString text = printed([&window] { window.Print(true); });
    EXPECT_TRUE(text.contains(QStringLiteral("Очистка газа"))) << qPrintable(text);
    EXPECT_TRUE(text.contains(QStringLiteral("201"))) << qPrintable(text);
    window.OperationActExecute();
    EXPECT_EQ(value(QStringLiteral("select count(*) from TABLE42 where INCL_TO = 0")), QStringLiteral("2"));
    EXPECT_EQ(equipment(window), QStringLiteral("101"));
    const QString gost = printed([&window] { window.Print(false); });
    EXPECT_TRUE(gost.contains(QStringLiteral("Колонна синтеза"))) << qPrintable(gost);
}

TEST_F(ProductionStructure, InsertingFollowsTheFocusedList)
{
    TwT42 window;
    window.show();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    window.NizEdit->setFocus();
    QApplication::processEvents();
    window.AddActExecute();
    EXPECT_EQ(window.TABLE42L4->State(), dsBrowse);
    EXPECT_EQ(window.kvDataSet->State(), dsBrowse);
    window.ShopsGrid->setFocus();
    QApplication::processEvents();
    window.AddActExecute();
    EXPECT_EQ(window.kvDataSet->State(), dsInsert);
    window.kvDataSet->Cancel();
    ASSERT_TRUE(window.kvDataSet->Locate(QStringLiteral("ID"), -4201, {}));
    window.EquipmentGrid->setFocus();
    QApplication::processEvents();
    window.AddActExecute();
    EXPECT_EQ(window.TABLE42L4->State(), dsInsert);   // the current process is saved
    window.TABLE42L4->Cancel();
    window.close();
}

TEST_F(ProductionStructure, AShopWithoutRowsTakesNoFlagButItsFirstProduction)
{
    TwT42 window;
    ASSERT_TRUE(window.kvDataSet->Locate(QStringLiteral("ID"), -4202, {}));
    EXPECT_TRUE(window.TABLE42L4->IsEmpty());
    window.AtBox->click();
    EXPECT_FALSE(window.AtBox->isChecked());
    EXPECT_EQ(value(QStringLiteral("select count(*) from TABLE42L4")), QStringLiteral("2"));

    Answers << QStringLiteral("12");
    window.PickProduction();
    EXPECT_EQ(PickerCalls, QStringList{QStringLiteral("klproiz|")});
    EXPECT_EQ(value(QStringLiteral("select KP from TABLE42L1 where ID42 = -4202")), QStringLiteral("12"));
}

TEST_F(ProductionStructure, TheSumListsTheSubdivisionsReadOnly)
{
    TwT42 window;
    EXPECT_TRUE(window.AddAct->isEnabled());
    window.SetSummaryMode(true);
    EXPECT_EQ(window.kvDataSet->RecordCount(), 3);
    EXPECT_FALSE(window.kvDataSet->CanEdit);
    EXPECT_FALSE(window.kvDataSet->CanInsert);
    // no row of any level is added or deleted in the sum
    EXPECT_FALSE(window.AddAct->isEnabled());
    EXPECT_FALSE(window.DelAct->isEnabled());
    const int productions = window.TABLE42L1->RecordCount();
    window.show();
    window.ProductionsGrid->setFocus();
    QApplication::processEvents();
    window.AddActExecute();
    EXPECT_NE(window.TABLE42L1->State(), dsInsert);
    EXPECT_EQ(window.TABLE42L1->RecordCount(), productions);
    window.SetSummaryMode(false);
    EXPECT_EQ(window.kvDataSet->RecordCount(), 2);
    EXPECT_TRUE(window.kvDataSet->CanInsert);
    EXPECT_TRUE(window.AddAct->isEnabled());
    EXPECT_TRUE(window.DelAct->isEnabled());
}

TEST_F(ProductionStructure, EquipmentTableFillsFromTable42AndKeepsEachQuantitysUnit)
{
    Database->Exec(QStringLiteral("insert into KLEIK (KEI, NAME) values (-1, 'киловатт')"));
    Database->Transaction().Commit();
    TwT43 window;
    EXPECT_TRUE(window.kvDataSet->IsEmpty());
    {
        TMessageBoxSeen unasked;
        WhenMessageBox(unasked);
        window.FillActExecute();
        QTest::qWait(50);
        EXPECT_EQ(unasked.Caption, QString());
    }
    ASSERT_EQ(window.kvDataSet->RecordCount(), 1);
    EXPECT_EQ(window.kvDataSet->FieldByName(QStringLiteral("IN_"))->AsString(), QStringLiteral("101"));

    window.kvDataSet->Edit();
    window.kvDataSet->FieldByName(QStringLiteral("VOL"))->SetAsFloat(12.5);
    window.kvDataSet->Post();
    window.SetQuantity(1);
    EXPECT_EQ(window.DBGrid->Column(2)->FieldName(), QStringLiteral("POW"));
    EXPECT_EQ(window.UnitHeader->text(), QStringLiteral("Единица измерения (мощность)"));
    // the toggles share the panel over the value column; the unit's caption spans its two columns
    ASSERT_TRUE(ShownRestored(window, 900, 500));
    QApplication::processEvents();
    ExpectHeaderOverColumns(window.Header, window.DBGrid);
    EXPECT_EQ(window.ModeBar->width(), window.DBGrid->ColumnWidth(2) + 1);
    EXPECT_NEAR(window.ModeButtons[0]->width(), (window.ModeBar->width() - 4) / 3.0, 1);
    EXPECT_EQ(window.UnitHeader->width(), window.DBGrid->ColumnWidth(3) + window.DBGrid->ColumnWidth(4) + 2);
    for (const auto& [column, hand] : {std::pair{2, false}, std::pair{3, true}, std::pair{4, true}})
        EXPECT_EQ(HandOver(window.DBGrid, column), hand) << column;
    Answers << QStringLiteral("-1");
    window.ChooseActExecute();
    EXPECT_EQ(value(QStringLiteral("select KEIP || '/' || coalesce(KEIV, '-') || '/' || cast(VOL * 10 as integer) from TABLE43")),
              QStringLiteral("-1/-/125"));
    EXPECT_EQ(window.kvDataSet->FieldByName(QStringLiteral("NKEIP"))->AsString(), QStringLiteral("киловатт"));

    // A filled table asks first; anything but Yes keeps it.
    TMessageBoxSeen asked;
    WhenMessageBox(asked);
    window.FillActExecute();
    EXPECT_EQ(asked.Caption, QStringLiteral("Вопрос"));
    EXPECT_EQ(value(QStringLiteral("select cast(VOL * 10 as integer) from TABLE43")), QStringLiteral("125"));

    const QString text = printed([&window] { window.PrintActExecute(); });
    EXPECT_TRUE(text.contains(QStringLiteral("киловатт"))) << qPrintable(text);
}

TEST_F(ProductionStructure, BathsKeepOnlyTheColumnsOfTheirApplication)
{
    TwT44 window;
    window.FillActExecute();   // empty: no question
    ASSERT_EQ(window.kvDataSet->RecordCount(), 1);
    // Without an application the rinsing panel shows and the component is read only.
    window.UpdateView();
    EXPECT_FALSE(window.RinsePanel->isHidden());
    EXPECT_TRUE(window.Lists[2]->isHidden());
    EXPECT_TRUE(window.CompositionGrid->Column(0)->ReadOnly());
    window.PickComponent();
    EXPECT_TRUE(PickerCalls.isEmpty());
    window.show();
    QApplication::processEvents();
    EXPECT_FALSE(HandOver(window.CompositionGrid, 0));   // no application: no picker

    const QString id = window.kvDataSet->FieldByName(QStringLiteral("ID"))->AsString();
    const auto bath = [&id] {
        return value(QStringLiteral("select coalesce(PRIM, 0) || '/' || coalesce(MET, 0) || '/' || coalesce(SCHEMA_, 0) || '/' || "
                                    "coalesce(SPOSOB, 0) || '/' || coalesce(ZADEZ, 0) from TABLE44 where ID = ?"),
                     {id});
    };
    const auto choose = [&window](int list, int index) {
        window.Lists[list]->setCurrentIndex(index);
        window.ListChosen(list);
    };
    choose(1, 1);   // PERSBR "сутки"
    choose(3, 2);   // SCHEMA_ "противоточная"
    choose(4, 0);   // SPOSOB "окунание"
    choose(5, 1);   // ZADEZ "непроточный"
    EXPECT_EQ(bath(), QStringLiteral("0/0/33/41/52"));
    EXPECT_EQ(value(QStringLiteral("select PERSBR from TABLE44 where ID = ?"), {id}), QStringLiteral("2"));
    choose(0, 0);   // "технологическая"
    EXPECT_EQ(bath(), QStringLiteral("21/0/0/0/0"));
    window.UpdateView();
    EXPECT_TRUE(window.RinsePanel->isHidden());
    EXPECT_FALSE(window.CompositionGrid->Column(0)->ReadOnly());
    choose(2, 1);   // MET "химический"
    EXPECT_EQ(bath(), QStringLiteral("21/12/0/0/0"));
    choose(0, 1);   // "промывочная"
    EXPECT_EQ(bath(), QStringLiteral("22/0/0/0/0"));
    EXPECT_TRUE(HandOver(window.CompositionGrid, 0));   // a rinsing bath's component is picked

    window.TABLE44L1->Append();
    window.TABLE44L1->FieldByName(QStringLiteral("PNAME"))->SetAsString(QStringLiteral("Никель сернокислый"));
    window.TABLE44L1->Post();
    const QString text = printed([&window] { window.PrintActExecute(); });
    EXPECT_TRUE(text.contains(QStringLiteral("Никель сернокислый"))) << qPrintable(text);
    EXPECT_TRUE(text.contains(QStringLiteral("промывочная"))) << qPrintable(text);
}

TEST_F(ProductionStructure, ACopiedMaterialTakesItsNameAndClassOnly)
{
    TwT45 window;
    EXPECT_FALSE(window.CopyAct->isEnabled());   // no saved production to copy
    window.FillActExecute();   // empty: no question
    QTest::qWait(300);
    EXPECT_TRUE(window.CopyAct->isEnabled());
    EXPECT_EQ(window.kvDataSet->RecordCount(),
              value(QStringLiteral("select count(*) from TABLE42L1 P join TABLE42 S on S.ID = P.ID42 where S.KODP = '0000001'")).toInt());
    ASSERT_TRUE(window.kvDataSet->Locate(QStringLiteral("KP"), QStringLiteral("11"), {}));
    const QString production = window.kvDataSet->FieldByName(QStringLiteral("ID"))->AsString();
    DM->ExecSql(QStringLiteral("insert into TABLE45L1 (ID, ID45, KOB, GOST, NAMEGOST, KL_OP, OST, POST, IZRAS, KEI) "
                               "values (-4501, ?, 214110, 'ГОСТ 6221-90', 'Аммиак жидкий', '4', 10, 100, 90, -1)"),
                {production.toInt()});
    DM->ExecSql(QStringLiteral("insert into TABLE45L2 (ID, ID45, NAM, PROC) values (-4502, -4501, 'Аммиак', 99.9)"));
    window.kvDataSet->ReQuery();
    ASSERT_EQ(window.TABLE45L1->RecordCount(), 1);
    EXPECT_EQ(window.TABLE45L1->FieldByName(QStringLiteral("OSTATOK"))->AsInteger(), 20);

    window.show();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    window.MaterialsGrid->setFocus();
    QApplication::processEvents();
    window.CopyActExecute();
    EXPECT_EQ(window.TABLE45L1->RecordCount(), 2);
    EXPECT_NE(window.TABLE45L1->FieldByName(QStringLiteral("ID"))->AsInteger(), -4501);   // the copy is current
    EXPECT_EQ(window.TABLE45L1->FieldByName(QStringLiteral("NAMEGOST"))->AsString(), QStringLiteral("Аммиак жидкий"));
    EXPECT_EQ(value(QStringLiteral("select KOB || '/' || GOST || '/' || KL_OP || '/' || coalesce(cast(OST as integer), -1) || '/' || coalesce(KEI, -1) "
                                   "from TABLE45L1 where ID <> -4501")),
              QStringLiteral("214110/ГОСТ 6221-90/4/-1/-1"));
    EXPECT_TRUE(window.TABLE45L2->IsEmpty());

    // The sum over the subdivisions is read only.
    window.SetSummaryMode(true);
    EXPECT_FALSE(window.kvDataSet->CanEdit);
    EXPECT_FALSE(window.TABLE45L1->CanInsert);
    for (const QAction* action : {window.AddAct, window.DelAct, window.CopyAct, window.FillAct})
        EXPECT_FALSE(action->isEnabled()) << qPrintable(action->text());
    window.SetSummaryMode(false);
    EXPECT_TRUE(window.TABLE45L1->CanInsert);
    for (const QAction* action : {window.AddAct, window.DelAct, window.CopyAct, window.FillAct})
        EXPECT_TRUE(action->isEnabled()) << qPrintable(action->text());

    const QString text = printed([&window] { window.Print(true); });
    EXPECT_TRUE(text.contains(QStringLiteral("Аммиак жидкий"))) << qPrintable(text);
    window.close();
}

TEST_F(TableWindows, FertiliserCropsAreAddedFromTheCropListsAndTheSoilPageOnly)
{
    Database->Exec(QStringLiteral("insert into OKP (KOD, NAME) values ('971100', 'Пшеница озимая')"));
    Database->Exec(QStringLiteral("insert into TABLE46 (ID, KODP, REG, YEAR_, NOB, NMBOB) values (-4601, '0000001', '50', 2024, 'Поле', '1')"));
    Database->Transaction().Commit();
    TwT46 window;
    ASSERT_EQ(window.kvDataSet->RecordCount(), 1);
    EXPECT_TRUE(window.CopyAct->isEnabled());
    window.kvDataSet->Append();
    EXPECT_FALSE(window.CopyAct->isEnabled());   // an object not saved yet is not copied
    window.kvDataSet->Cancel();
    QTest::qWait(300);
    EXPECT_TRUE(window.CopyAct->isEnabled());
    window.show();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    const auto addWithFocusOn = [&window](QWidget* control) {
        control->setFocus();
        QApplication::processEvents();
        window.AddActExecute();
        const bool inserted = window.TABLE46L1->State() == dsInsert;
        if (inserted)
            window.TABLE46L1->Cancel();
        return inserted;
    };
    window.Pages->setCurrentIndex(1);
    EXPECT_FALSE(addWithFocusOn(window.PageGrids[1]));   // the fertiliser page
    window.Pages->setCurrentIndex(0);
    EXPECT_TRUE(addWithFocusOn(window.PageGrids[0]));    // the soil page
    EXPECT_TRUE(addWithFocusOn(window.CropsGrid));

    Answers << QStringLiteral("971100");
    window.ChooseActExecute();
    EXPECT_EQ(PickerCalls.last(), QStringLiteral("okp_pol|kod>=970000 and kod<980000"));
    EXPECT_EQ(window.TABLE46L1->FieldByName(QStringLiteral("NKOD"))->AsString(), QStringLiteral("Пшеница озимая"));
    window.CropsGrid->setFocus();
    QApplication::processEvents();
    window.CopyActExecute();
    EXPECT_EQ(window.TABLE46L1->RecordCount(), 2);
    const QString text = printed([&window] { window.PrintActExecute(); });
    EXPECT_TRUE(text.contains(QStringLiteral("Пшеница озимая"))) << qPrintable(text);
    window.close();
}

TEST_F(TableWindows, MaterialsTableLaysItsGridsHeadersAndPanelOut)
{
    TwT45 window;
    ASSERT_TRUE(ShownRestored(window, 1000, 480));
    QApplication::processEvents();
    EXPECT_EQ(window.MaterialPanel->height(), 235);
    window.resize(1000, 700);
    QApplication::processEvents();
    EXPECT_EQ(window.MaterialPanel->height(), 350);

    // the name columns take what the others and a margin leave
    EXPECT_EQ(window.DBGrid->ColumnWidth(2), ClientWidthOf(window.DBGrid) - 60 - 70 - 19);
    EXPECT_EQ(window.MaterialsGrid->ColumnWidth(2), ClientWidthOf(window.MaterialsGrid) - 70 - 150 - 50 - 19);
    EXPECT_EQ(window.CompositionGrid->ColumnWidth(0), ClientWidthOf(window.CompositionGrid) - 90 - 19);
    ExpectHeaderOverColumns(window.ProductionsHeader, window.DBGrid);
    ExpectHeaderOverColumns(window.MaterialsHeader, window.MaterialsGrid);

    EXPECT_EQ(window.MaterialsGrid->Column(3)->PickList, (QStringList{"1", "2", "3", "4", "5"}));
    const std::tuple<TKVGrid*, int, bool> hands[] = {{window.DBGrid, 0, false}, {window.DBGrid, 1, true}, {window.DBGrid, 2, true},
                                                     {window.MaterialsGrid, 0, true}, {window.MaterialsGrid, 1, false},
                                                     {window.MaterialsGrid, 2, false}, {window.MaterialsGrid, 3, true}};
    for (const auto& [grid, column, hand] : hands)
        EXPECT_EQ(HandOver(grid, column), hand) << grid->objectName().toStdString() << " " << column;

    EXPECT_EQ(StatusWithFocusOn(window, window.DBGrid, 1), QStringLiteral("Код производства"));
    EXPECT_EQ(StatusWithFocusOn(window, window.MaterialsGrid, 3), QStringLiteral("Класс опастности"));
    EXPECT_EQ(StatusWithFocusOn(window, window.CompositionGrid, 1), QStringLiteral("Содержание, %"));
    window.close();
}

TEST_F(TableWindows, FertiliserPagesShareTheirColumnsUnderGroupedHeaders)
{
    TwT46 window;
    ASSERT_TRUE(ShownRestored(window, 1000, 600));
    // the fertiliser page's four columns and the area page's five share the client width less 19:
    // each the rounded share, the last the remainder
    for (const int page : {1, 4}) {
        window.Pages->setCurrentIndex(page);
        QApplication::processEvents();
        TKVGrid* grid = window.PageGrids[page];
        const int count = grid->Columns().Count();
        const int width = ClientWidthOf(grid) - 19;
        const int share = qRound(double(width) / count);
        for (int column = 0; column < count - 1; ++column)
            EXPECT_EQ(grid->ColumnWidth(column), share) << page << " " << column;
        EXPECT_EQ(grid->ColumnWidth(count - 1), width - share * (count - 1)) << page;
        ExpectHeaderOverColumns(window.PageHeaders[page], grid);
    }
    // "Площадь, га" spans the three area columns
    const QLabel* areas = nullptr;
    for (const QLabel* label : window.PageHeaders[4]->findChildren<QLabel*>())
        if (label->text() == QStringLiteral("Площадь, га"))
            areas = label;
    ASSERT_NE(areas, nullptr);
    EXPECT_EQ(areas->width(), window.PageGrids[4]->ColumnWidth(0) + window.PageGrids[4]->ColumnWidth(1) +
                                  window.PageGrids[4]->ColumnWidth(2) + 3);
    window.Pages->setCurrentIndex(0);
    QApplication::processEvents();
    ExpectHeaderOverColumns(window.PageHeaders[0], window.PageGrids[0]);
    EXPECT_EQ(window.PageGrids[0]->ColumnWidth(0), ClientWidthOf(window.PageGrids[0]) - 150 - 70 - 50 - 19);
    ExpectHeaderOverColumns(window.ObjectsHeader, window.DBGrid);

    const std::tuple<TKVGrid*, int, bool> hands[] = {{window.CropsGrid, 0, true}, {window.CropsGrid, 1, true},
                                                     {window.CropsGrid, 2, false}, {window.PageGrids[0], 0, false},
                                                     {window.PageGrids[0], 1, true}};
    for (const auto& [grid, column, hand] : hands)
        EXPECT_EQ(HandOver(grid, column), hand) << grid->objectName().toStdString() << " " << column;
    EXPECT_EQ(StatusWithFocusOn(window, window.PageGrids[0], 1), QStringLiteral("Тип почвы"));
    EXPECT_EQ(StatusWithFocusOn(window, window.CropsGrid, 0), QStringLiteral("Наименование возделываемой культуры"));
    window.close();
}

// Panel 1 of a list table names the focused grid's current column or tree's node, else gives the
// focused control's hint; table 4.1 gives the hint alone; panel 3 counts the rows.
TEST_F(TableWindows, TheStatusBarNamesTheColumnTheNodeOrTheHint)
{
    QWidget window;
    TKVGrid grid(&window);
    SetGridColumns(&grid, {{"NZ", "Номер", "Номер цеха", 60}, {"NKP", "Наименование", "Наименование производства", 200}});
    grid.SetSelectedIndex(1);
    QTreeWidget tree(&window);
    tree.setCurrentItem(new QTreeWidgetItem(&tree, {QStringLiteral("Раздел 4")}));
    QLineEdit edit(&window);
    edit.setToolTip(QStringLiteral("Подсказка"));
    EXPECT_EQ(StatusTextOf(grid.viewport(), true), QStringLiteral("Наименование производства"));
    EXPECT_EQ(StatusTextOf(tree.viewport(), true), QStringLiteral("Раздел 4"));
    EXPECT_EQ(StatusTextOf(&edit, true), QStringLiteral("Подсказка"));
    grid.setToolTip(QStringLiteral("Таблица"));
    EXPECT_EQ(StatusTextOf(&grid, false), QStringLiteral("Таблица"));

    TwT41 productions;
    ASSERT_TRUE(ShownRestored(productions, 800, 500));
    EXPECT_EQ(StatusWithFocusOn(productions, productions.DBGrid, 1), productions.DBGrid->toolTip());
    EXPECT_EQ(productions.StatusBar->Panels[3]->text(), QString::number(productions.kvDataSet->RecordCount()));
    productions.close();
}

TEST_F(TableWindows, SoilPollutionNamesTakeTheRestUnderTheHeaderAndTheTotalStandsOut)
{
    TwT47 window;
    ASSERT_TRUE(ShownRestored(window, 900, 500));
    QApplication::processEvents();
    EXPECT_EQ(window.DBGrid->ColumnWidth(0), ClientWidthOf(window.DBGrid) - 80 - 80 - 19);
    ExpectHeaderOverColumns(window.Header, window.DBGrid);
    QFont font;
    QColor colour, background;
    window.DBGrid->OnGetCellParams(nullptr, window.kvDataSet->FieldByName(QStringLiteral("TOTAL")), font, colour, background, false);
    EXPECT_TRUE(font.bold());
    EXPECT_EQ(background, window.palette().color(QPalette::Highlight));
    font = QFont();
    window.DBGrid->OnGetCellParams(nullptr, window.kvDataSet->FieldByName(QStringLiteral("PDK")), font, colour, background, false);
    EXPECT_FALSE(font.bold());
    window.close();
}

TEST_F(TableWindows, ACopiedSoilPollutionRowKeepsItsSubstanceOnly)
{
    Database->Exec(QStringLiteral("insert into KLZP (KZW, NAME, PDK) values ('Z1', 'Свинец', 32)"));
    Database->Exec(QStringLiteral("insert into TABLE47 (ID, KODP, REG, YEAR_, KZP, FC1, FA1, FA5) "
                                  "values (-4701, '0000001', '50', 2024, 'Z1', 41.5, 2, 3)"));
    Database->Transaction().Commit();
    TwT47 window;
    ASSERT_EQ(window.kvDataSet->RecordCount(), 1);
    EXPECT_EQ(window.kvDataSet->FieldByName(QStringLiteral("TOTAL"))->AsInteger(), 5);
    EXPECT_EQ(window.kvDataSet->FieldByName(QStringLiteral("PDK"))->AsInteger(), 32);
    window.CopyActExecute();
    EXPECT_EQ(window.kvDataSet->RecordCount(), 2);
    EXPECT_NE(window.kvDataSet->FieldByName(QStringLiteral("ID"))->AsInteger(), -4701);
    EXPECT_EQ(window.kvDataSet->FieldByName(QStringLiteral("NAME"))->AsString(), QStringLiteral("Свинец"));
    EXPECT_TRUE(window.kvDataSet->FieldByName(QStringLiteral("FC1"))->IsNull());
    EXPECT_EQ(window.kvDataSet->FieldByName(QStringLiteral("TOTAL"))->AsInteger(), 0);
    const QString text = printed([&window] { window.PrintActExecute(); });
    EXPECT_TRUE(text.contains(QStringLiteral("Свинец"))) << qPrintable(text);
}

}   // namespace

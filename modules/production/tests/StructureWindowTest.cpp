// The structure window through its buttons and tree: the root alone, the picker's text, the move
// buttons, the working year, the strips with their sums and the jump, deleting and moving nodes,
// units added through the equipment picker, a waste's process added by its code; the weight dialog;
// the equipment window's rebuild.

#include "StructureFixture.h"
#include "WindowActions.h"

#include "modules/production/ui/ProdrefO.h"
#include "modules/production/ui/ProdrefP.h"
#include "modules/production/ui/ProdrefRoutines.h"
#include "modules/production/ui/ProdrefOb.h"
#include "modules/production/ui/ProdrefSr.h"
#include "modules/production/ui/ProdrefSt.h"
#include "modules/production/ui/ProdrefWt.h"
#include "modules/production/ui/ReferenceDispatch.h"

#include "shared/data/CatlibBinding.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/forms/kvTreeView.h"
#include "shared/grids/KVGrid.h"
#include "shared/nav/RFormObj.h"

#include "platform/data/DataSource.h"
#include "platform/data/Field.h"
#include "platform/text/Encoding.h"
#include "platform/ui/testing/ModalWindows.h"
#include "platform/ui/testing/TypeText.h"

#include <QApplication>
#include <QComboBox>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include <cstring>
#include <memory>

using namespace prodref;

namespace {

// catlib's isxpr as the waste module fills it: a chosen row's own id comes back, its KTP through GetKl.
QStringList WasteCalls;

void ChooseWasteProcess(unsigned char* result, const char*, const char*, const char*, const char* name, std::uint8_t,
                        std::uint8_t, const char* filter, const unsigned char*)
{
    WasteCalls << FromWin1251(name) + QLatin1Char('|') + FromWin1251(filter);
    ToShortString(QStringLiteral("31"), result);
}

std::uint8_t WasteProcessField(const char* field, char* buffer)
{
    WasteCalls << QStringLiteral("GetKl ") + QLatin1String(field);
    std::strcpy(buffer, "55");
    return 1;
}

void RecordWasteParam(const char* name, const char* value)
{
    if (QByteArray(name) != "REG")
        WasteCalls << QStringLiteral("SetParam ") + QLatin1String(name) + QLatin1Char('=') + QLatin1String(value);
}

class StructureWindowTest : public StructureFixture
{
protected:
    static void ClickItem(TFProdrefSt& window, int index) { ClickTreeItem(*window.TR, index); }
    static void Press(QAction* action) { PressAction(action); }
    static void Show(TFProdrefSt& window) { ShowWindowAt(window, QSize(1100, 700)); }
    template <typename Window>
    static Window* Find()
    {
        return ShownWindow<Window>();
    }
};

TEST_F(StructureWindowTest, WithoutStructureTheRootStandsAloneAndNothingIsChosen)
{
    MS.CanSelect = true;
    MS.Factory = QStringLiteral("0000008");
    TFProdrefSt window;
    window.SetPickerButtons(true, false);
    window.InitialCode = QStringLiteral("9204");   // a node of another enterprise
    window.OpenForFactory();
    Show(window);
    EXPECT_EQ(window.TR->Count(), 1);
    EXPECT_EQ(window.SelectedIndex(), 0);
    Press(window.SelectAct);
    EXPECT_TRUE(window.Choices.isEmpty());
    // An unknown node selects the root; the hazardous filter leaves the root alone.
    MS.Factory = K;
    window.InitialCode = QStringLiteral("424242");
    window.OpenForFactory();
    EXPECT_EQ(window.TR->Count(), 7);
    EXPECT_EQ(window.SelectedIndex(), 0);
    EXPECT_TRUE(window.Memo1->toPlainText().startsWith(QStringLiteral("ОНВ: Комбинат")));
    Press(window.FilterAct);
    EXPECT_EQ(window.TR->Count(), 1);
}

TEST_F(StructureWindowTest, ChoosingAUnitGivesItsPathAndTheMoveButtonsFollowThePosition)
{
    MS.CanSelect = true;
    TFProdrefSt window;
    window.SetPickerButtons(true, false);
    window.OpenForFactory();
    Show(window);
    ClickItem(window, 1);   // the first top node
    EXPECT_FALSE(window.UpAct->isEnabled());
    EXPECT_TRUE(window.DownAct->isEnabled());
    ClickItem(window, 6);   // the last item
    EXPECT_TRUE(window.UpAct->isEnabled());
    EXPECT_FALSE(window.DownAct->isEnabled());
    ClickItem(window, 4);
    EXPECT_EQ(window.Memo1->toPlainText(),
              QStringLiteral("ОНВ: Комбинат\nПромплощадка: Площадка 1\nПроизводство: Производство аммиака\n"
                             "Цех: Цех синтеза\nОборудование: Колонна К-1 Инв.№ 12"));
    EXPECT_FALSE(window.EnterItems[nkWorkshop]->isEnabled());
    EXPECT_TRUE(window.EnterItems[nkSection]->isEnabled());
    EXPECT_TRUE(window.SrEnterAct->isEnabled());
    Press(window.SelectAct);
    EXPECT_EQ(window.Choices, QStringList{"ID='9204';TYP=6;KODP='0000009';IN_='12';NZ='3';KPP='101';NPL='9001'"});
}

TEST_F(StructureWindowTest, TheDispatcherOpensTheStructureAsAPickerWithTheCallersCaption)
{
    MS.CanSelect = true;
    QString caption;
    bool balanceShown = true;
    WhenModal([&](QWidget* dialog) {
        auto* window = qobject_cast<TFProdrefSt*>(dialog);
        ASSERT_NE(window, nullptr);
        caption = window->windowTitle();
        balanceShown = window->BalanceAct->isVisible();
        window->SelectIndex(5);
        window->ToolButton10Click();
    });
    std::unique_ptr<TReferenceForm> form(
        OpenReferenceForm(QStringLiteral("SPRSTRUC0`Выбор оборудования"), QString(), QString(), false, false));
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(caption, QStringLiteral("Выбор оборудования"));
    EXPECT_FALSE(balanceShown);
    EXPECT_EQ(form->Choices, QStringList{"ID='9205';TYP=6;KODP='0000009';IN_='13';NZ='3';KPP='101';NPL='9001'"});
}

TEST_F(StructureWindowTest, StripsSumAtAWorkshopAndJumpToTheUnitsOfAMaterial)
{
    MS.Year = 2019;
    TFProdrefSt window;
    window.OpenForFactory();
    Show(window);
    ClickItem(window, 3);   // workshop 3
    ASSERT_EQ(window.sr->RecordCount(), 1);
    const auto value = [&](TkvIBDataSet* data, const char* field) { return data->FieldByName(QLatin1String(field))->AsString(); };
    EXPECT_EQ(value(window.sr, "KOLT"), QStringLiteral("3"));
    EXPECT_EQ(value(window.sr, "KOLS"), QStringLiteral("10"));
    EXPECT_EQ(value(window.sr, "KOLTY"), QStringLiteral("30"));
    EXPECT_EQ(value(window.sr, "AGR"), QString());
    EXPECT_EQ(value(window.sr, "PRESS"), QStringLiteral("5"));
    EXPECT_EQ(value(window.sr, "TEMPL"), QStringLiteral("20"));
    EXPECT_TRUE(window.SrGrid->ReadOnly);
    EXPECT_FALSE(window.SrEnterAct->isEnabled());
    EXPECT_EQ(window.SrCaption->text(), QStringLiteral("Данные по фактическому количеству приведены за 2019 год"));
    // The product of unit 12 is put out by that unit alone; its material by 12 and 13.
    ClickItem(window, 4);
    EXPECT_EQ(window.JumpTargets(true), QStringList{"12"});
    QMenu* jump = window.SrJumpAct->menu();
    emit jump->aboutToShow();
    ASSERT_EQ(jump->actions().size(), 2);
    jump->actions()[1]->trigger();
    EXPECT_EQ(window.SelectedIndex(), 5);
    EXPECT_EQ(value(window.sr, "ID"), QStringLiteral("9312"));
    // "Новый" with a text that is no year selects the project year.
    WhenModal([](QWidget* dialog) {
        auto* input = qobject_cast<QInputDialog*>(dialog);
        ASSERT_NE(input, nullptr);
        EXPECT_EQ(input->windowTitle(), QStringLiteral("Выбор периода"));
        input->setTextValue(QStringLiteral("abc"));
        input->accept();
    });
    window.PeriodMenu->actions().last()->trigger();
    EXPECT_EQ(MS.Year, 0);
    EXPECT_EQ(window.PrCaption->text(), QStringLiteral("Данные по фактическому количеству приведены за проектный год"));
    EXPECT_EQ(value(window.sr, "KOLTY"), QStringLiteral("7"));
}

TEST_F(StructureWindowTest, TheServiceMenuCopiesTheQuantitiesOfAnotherYear)
{
    TFProdrefSt window;   // the project year
    window.OpenForFactory();
    QStringList items;
    for (QAction* action : window.CopyMenu->actions())
        items << action->text();
    EXPECT_EQ(items, QStringList{"из 2019 года"});
    QStringList years;
    for (QAction* action : window.PeriodMenu->actions())
        years << action->text();
    EXPECT_EQ(years, (QStringList{"Проектный год", "2019", "Новый"}));
    window.CopyMenu->actions().front()->trigger();
    EXPECT_EQ(Value(QStringLiteral("select list(cast(kolt as integer)) from (select kolt from sprrsy where year_=0 order by id)")),
              QStringLiteral("30,0,100"));
}

TEST_F(StructureWindowTest, DeletingAndMovingChangeTheTreeInPlace)
{
    TFProdrefSt window;
    window.OpenForFactory();
    Show(window);
    ClickItem(window, 3);   // the production's first child moves up: the two exchange kind and code
    Press(window.UpAct);
    EXPECT_EQ(window.SelectedIndex(), 2);
    EXPECT_EQ(window.TR->Item(2)->text(0), QStringLiteral("Цех синтеза"));
    EXPECT_EQ(window.TR->Item(3)->text(0), QStringLiteral("Производство аммиака"));
    EXPECT_EQ(Value(QStringLiteral("select typ from sprstruc where id=9202")), QStringLiteral("3"));
    TMessageBoxSeen seen;
    WhenModal([&seen](QWidget* box) {
        seen.Caption = box->windowTitle();
        qobject_cast<QMessageBox*>(box)->done(QMessageBox::Ok);
    });
    Press(window.DeleteAct);
    EXPECT_EQ(seen.Caption, QStringLiteral("Запрос на удаление"));
    EXPECT_EQ(window.TR->Count(), 2);
    EXPECT_EQ(window.SelectedIndex(), 1);
    EXPECT_EQ(Value(QStringLiteral("select count(*) from sprstruc where kodp=?"), {K}), QStringLiteral("1"));
    // Cancelling the question deletes nothing.
    WhenModal([](QWidget* box) { qobject_cast<QMessageBox*>(box)->done(QMessageBox::Cancel); });
    Press(window.DeleteAct);
    EXPECT_EQ(window.TR->Count(), 2);
}

TEST_F(StructureWindowTest, UnitsChosenInTheEquipmentPickerHangUnderTheNodeWithTheirLinks)
{
    TFProdrefSt window;
    window.OpenForFactory();
    Show(window);
    ClickItem(window, 6);   // the process, under the production without a workshop
    QStringList offered;
    WhenModal([&offered](QWidget*) {
        auto* picker = Find<TFProdrefO>();
        ASSERT_NE(picker, nullptr);
        for (picker->ob->First(); !picker->ob->Eof(); picker->ob->Next())
            offered << picker->CurrentInventoryNumber();
        picker->ob->First();
        picker->ToolButton2Click();
    });
    window.N7->trigger();
    EXPECT_EQ(offered, QStringList{"14"});
    ASSERT_EQ(window.TR->Count(), 8);
    EXPECT_EQ(window.TR->Item(7)->text(0), QStringLiteral("Котел  Инв.№ 14"));
    EXPECT_EQ(window.TR->Item(7)->parent(), window.TR->Item(6));
    EXPECT_EQ(Value(QStringLiteral("select kpp||'|'||idktp||'|'||idpp from sprinv where kodp=? and in_='14'"), {K}),
              QStringLiteral("101|9101|9001"));
}

TEST_F(StructureWindowTest, AtAUnitTheClassifiersChooseTheRowsMaterialAndTheUnitsKind)
{
    TFProdrefSt window;
    window.OpenForFactory();
    Show(window);
    ClickItem(window, 4);   // unit 12
    WhenModal([](QWidget*) {
        auto* materials = Find<TFProdrefSr>();
        ASSERT_NE(materials, nullptr);
        ASSERT_TRUE(materials->sr->Locate(QStringLiteral("ID"), QStringLiteral("9302"), {}));
        materials->ToolButton10Click();
    });
    Press(window.SrClassifierAct);
    EXPECT_EQ(Value(QStringLiteral("select ids from sprinvps where id=9311")), QStringLiteral("9302"));
    EXPECT_EQ(window.sr->FieldByName(QStringLiteral("NAMEGOST"))->AsString(), QStringLiteral("Азот"));
    WhenModal([](QWidget*) {
        auto* kinds = Find<TFProdrefOb>();
        ASSERT_NE(kinds, nullptr);
        kinds->ToolButton2Click();
    });
    QTest::mouseClick(window.SourceButton, Qt::LeftButton);
    EXPECT_EQ(window.TR->Item(4)->text(0), QStringLiteral("Реактор Р-5 Инв.№ 12"));
    // "Продукт,п/ф": the row's material goes into the product, and the field is cleared again.
    window.SetRawPurpose(0, QStringLiteral("9401"));
    EXPECT_EQ(window.sr->FieldByName(QStringLiteral("OBOZN"))->AsString(), QStringLiteral("214110 ГОСТ 6221"));
    EXPECT_EQ(Value(QStringLiteral("select idp||'|'||typp from sprinvps where id=9311")), QStringLiteral("9401|0"));
    window.SetRawPurpose(-1, QString());
    EXPECT_EQ(Value(QStringLiteral("select coalesce(idp, typp, 'none') from sprinvps where id=9311")),
              QStringLiteral("none"));
}

TEST_F(StructureWindowTest, TheProductionPageShowsAndWritesTheConformityToTheBestTechnology)
{
    Database->Exec(QStringLiteral("update PRODREF set SOOT=1, PRIZ=0 where KODP='0000009'"));
    Database->Transaction().Commit();
    TFProdrefSt window;
    window.OpenForFactory();
    Show(window);
    ClickItem(window, 2);
    auto* conformity = window.findChild<QComboBox*>(QStringLiteral("SOOTBox"));
    ASSERT_NE(conformity, nullptr);
    EXPECT_EQ(conformity->currentText(), QStringLiteral("соответствует"));
    EXPECT_EQ(window.findChild<QComboBox*>(QStringLiteral("PRIZBox"))->currentText(), QStringLiteral("основное"));
    conformity->setCurrentIndex(0);
    emit conformity->activated(0);
    EXPECT_EQ(Value(QStringLiteral("select soot from prodref where kodp=? and kp='101'"), {K}), QStringLiteral("0"));
}

TEST_F(StructureWindowTest, TheWeightIsTheUnitWeightTimesTheCountTyped)
{
    TkvIBDataSet rows(&DM->MainDB, &DM->MainTR);
    rows.SelectSQL().SetText(QStringLiteral("select a.id,a.kolt,a.kols,c.ves from sprinvps a join sprpsr c on "
                                            "a.ids=c.id where a.id=9311"));
    rows.ModifySQL().SetText(QStringLiteral("update sprinvps set kolt=:kolt,kols=:kols where id=:id"));
    rows.Open();
    TDataSource source(&rows);
    {
        TFProdrefWt dialog;
        dialog.SetDataSource(&source);
        dialog.show();
        QApplication::processEvents();
        dialog.KVDBEdit2->setFocus();
        dialog.KVDBEdit2->selectAll();
        TypeText(dialog.KVDBEdit2, QStringLiteral("4"));
        QTest::keyClick(dialog.KVDBEdit2, Qt::Key_Return);
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        EXPECT_FALSE(dialog.isVisible());
    }
    rows.Cancel();
    EXPECT_EQ(Value(QStringLiteral("select kolt from sprinvps where id=9311")), QStringLiteral("2"));
    {
        TFProdrefWt dialog;
        dialog.SetDataSource(&source);
        dialog.show();
        rows.Edit();
        rows.FieldByName(QStringLiteral("KOLS"))->Clear();
        QTest::mouseClick(dialog.BitBtn1, Qt::LeftButton);
    }
    rows.Cancel();
    EXPECT_EQ(Value(QStringLiteral("select kolt from sprinvps where id=9311")), QStringLiteral("0"));
}

TEST_F(StructureWindowTest, RebuildingFromTheEquipmentListAsksFirstAndCancelKeepsTheTree)
{
    TFProdrefO window;
    window.OpenForFactory();
    WhenModal([](QWidget* box) {
        EXPECT_EQ(box->windowTitle(), QStringLiteral("Запрос на удаление"));
        qobject_cast<QMessageBox*>(box)->done(QMessageBox::Cancel);
    });
    window.N6->trigger();
    EXPECT_EQ(Value(QStringLiteral("select list(id) from (select id from sprstruc where kodp=? order by id)"), {K}),
              QStringLiteral("9201,9202,9203,9204,9205,9206"));
    TMessageBoxSeen seen;
    WhenModal([&seen](QWidget* box) {
        qobject_cast<QMessageBox*>(box)->done(QMessageBox::Ok);
        WhenModal([&seen](QWidget* next) {
            seen.Text = qobject_cast<QMessageBox*>(next)->text();
            qobject_cast<QMessageBox*>(next)->done(QMessageBox::Cancel);
        });
    });
    window.N6->trigger();
    EXPECT_EQ(seen.Text, QStringLiteral("Структура предприятия восстановлена. Перейти к структуре предприятия?"));
    EXPECT_EQ(Value(QStringLiteral("select count(*) from sprstruc where kodp=? and id in (9201,9204)"), {K}),
              QStringLiteral("0"));
    // Site, production, workshop 3, sections 1 and 2 with units 12 and 13; unit 14 without places;
    // workshop 4 with unit 15.
    EXPECT_EQ(Value(QStringLiteral("select count(*) from sprstruc where kodp=?"), {K}), QStringLiteral("10"));
    EXPECT_NE(MS.TaskNumber, 406);
    WhenModal([](QWidget* box) { qobject_cast<QMessageBox*>(box)->done(QMessageBox::Ok); });
    window.N8->trigger();
    EXPECT_EQ(Value(QStringLiteral("select count(*) from sprstruc where kodp=?"), {K}), QStringLiteral("0"));
}

}   // namespace

TEST_F(StructureWindowTest, AWastesProcessIsAddedByItsTechnologyCodeAndName)
{
    Catlib.ShowKl = ChooseWasteProcess;
    Catlib.GetKl = WasteProcessField;
    Catlib.SetParam = RecordWasteParam;
    const auto unbind = qScopeGuard([] { Catlib = TCatlibEntries(); });
    MS.IdWaste = QStringLiteral("77");
    TFProdrefSt window;
    window.OpenForFactory();
    Show(window);
    ClickItem(window, 3);   // the workshop
    const int before = window.TR->Count();
    window.N6Click();
    EXPECT_EQ(WasteCalls, (QStringList{"SetParam ID1=77", "isxpr|id1='77'", "SetParam ID1=", "GetKl KTP"}));
    ASSERT_EQ(window.TR->Count(), before + 1);
    ASSERT_EQ(window.TR->Item(3)->childCount(), 3);   // the workshop's two units and the new process
    EXPECT_EQ(window.TR->Item(3)->child(2)->text(0), QStringLiteral("Синтез"));
    EXPECT_EQ(Value(QStringLiteral("select kod||'|'||typ from sprstruc where kodp=? and idp=9203 and typ=5"), {K}),
              QStringLiteral("55|5"));
    WasteCalls.clear();
}

// A unit's product is chosen again from the products no other node puts out, and its own.
TEST_F(StructureWindowTest, AUnitsProductIsChosenAmongTheUnusedOnes)
{
    for (const char* statement :
         {"insert into SPRPPR (ID, KODP, GOST, NAMEGOST) values (9402, '0000009', 'ГОСТ 2', 'Карбамид')",
          "insert into SPRPPR (ID, KODP, GOST, NAMEGOST) values (9403, '0000009', 'ГОСТ 3', 'Селитра')",
          "insert into SPRPPRS (ID, ID1, ID2, IN_) values (9412, 9205, 9403, '13')"})
        DM->ExecSQL(QString::fromUtf8(statement));
    DM->MainTR.CommitRetaining();
    TFProdrefSt window;
    window.OpenForFactory();
    Show(window);
    ClickItem(window, 4);   // unit 12 puts out 9401
    QStringList offered;
    WhenModal([&offered](QWidget*) {
        auto* products = Find<TFProdrefP>();
        ASSERT_NE(products, nullptr);
        offered = ColumnValues(*products->prod, "ID");
        ASSERT_TRUE(products->prod->Locate(QStringLiteral("ID"), QStringLiteral("9402"), {}));
        products->ToolButton24Click();
    });
    Press(window.PrClassifierAct);
    EXPECT_EQ(offered, (QStringList{"9401", "9402"}));
    EXPECT_EQ(Value(QStringLiteral("select id2 from sprpprs where id=9411")), QStringLiteral("9402"));
}

// A group of enterprises hides the tree's commands; the next single enterprise brings them back,
// "Мат.баланс" only where the table name offers it.
TEST_F(StructureWindowTest, TheCommandsComeBackForTheNextSingleEnterprise)
{
    const struct
    {
        QString Table;
        bool Balance;
    } cases[] = {{QStringLiteral("SPRSTRUC"), true}, {QStringLiteral("SPRSTRUC0`Выбор"), false}};
    for (const auto& c : cases) {
        TFProdrefSt window(c.Table);
        window.RF->Factory.clear();   // no enterprise chosen
        window.RFOpenBase();
        EXPECT_FALSE(window.BalanceAct->isVisible());
        EXPECT_FALSE(window.PrintAct->isVisible());
        window.RF->Factory = K;
        window.RFOpenBase();
        EXPECT_EQ(window.BalanceAct->isVisible(), c.Balance) << c.Table.toStdString();
        EXPECT_TRUE(window.PrintAct->isVisible());
        EXPECT_TRUE(window.FindAct->isVisible());
    }
}

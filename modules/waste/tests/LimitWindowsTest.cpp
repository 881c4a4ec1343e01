// The limit card, its capacity placement and its dialogs, offscreen against the test database, with
// doubles of the waste directory, the classifier library and the disposal objects library answering
// their pickers in turn.
// The picture of the card:
//   VESTRA_SCREENSHOTS=docs QT_QPA_PLATFORM=offscreen build/bin/limit_limits_tests --gtest_filter='*Picture*'

#include "DeleteToolCheck.h"
#include "EngineReportCapture.h"
#include "MessageBoxWatch.h"
#include "ScriptedPickers.h"
#include "WasteFixture.h"

#include "modules/waste/core/limits/ConditionTexts.h"
#include "modules/waste/core/limits/LimitDefaults.h"
#include "modules/waste/core/limits/LimitRules.h"
#include "modules/waste/ui/SiblingLibraries.h"
#include "modules/waste/ui/WastePrint.h"
#include "modules/waste/ui/limits/ConditionsWnd.h"
#include "modules/waste/ui/limits/LimitWnd.h"
#include "modules/waste/ui/limits/RulesWnd.h"
#include "modules/waste/ui/limits/StoreWasteWnd.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/grids/KVGrid.h"

#include "platform/host/PluginExports.h"
#include "platform/text/Encoding.h"
#include "platform/ui/DBMemo.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

using namespace waste;

namespace {

class LimitWindowsTest : public WasteFixture
{
public:
    static void SetUpTestSuite()
    {
        WasteFixture::SetUpTestSuite();
        for (const char* statement : {
                 // new identifiers stay clear of the fixture's own
                 "execute block as declare x bigint; begin x = gen_id(GEN_GENID, 1000000); end",
                 "insert into KLEIK (KEI, NAME) values (168, 'т')",
                 "insert into KLEIK (KEI, NAME) values (796, 'шт')",
                 "insert into KLOTX (ID, KODP, KOD, NAME, KL_OP) values (8940, '0000001', '40211001624', 'Ветошь промасленная', 3)",
                 "insert into KLOTX (ID, KODP, KOD, NAME, KL_OP) values (8941, '0000001', '73310001724', 'Мусор офисный', 4)",
                 "insert into KLOTX (ID, KODP, KOD, NAME, KL_OP) values (8942, '0000001', '91920401603', 'Опилки', 4)",
                 "insert into KLOTX (ID, KODP, KOD, NAME, KL_OP) values (8943, '0000001', '47110101521', 'Лампы', 1)",
                 "insert into B1001OT (ID1, ID, KEI) values (8940, 8944, 168)",
                 "insert into B1001OT (ID1, ID, KEI) values (8943, 8945, 796)",
                 "insert into POLIGONS (ID, REG, KODP, NAME, KOBR, NKOBR, V3_1, SPT) values (8946, '46', '0000002', "
                 "'Полигон Восточный', '3', 'Полигон', 2, null)",
                 "insert into POLIGONS (ID, REG, KODP, NAME, KOBR, NKOBR, V3_1, SPT) values (8947, '46', '0000002', "
                 "'Полигон Западный', '3', 'Полигон', 1, 1)",
                 "insert into LIM_TIT (ID, KODP, REG, YEAR_, GOD_END, LREGN, NOTE) values (8948, '0000001', '46', 2022, 2026, "
                 "'П-5', 'проект')",
                 "insert into LIMIT_PHSV (ID, ID_LIMIT, ID_WASTE, NT, NORML) values (8949, 8948, 8942, 40, 4)",
                 "insert into WASTE_PMAIN (ID, KODP, REG, NOLIMIT, LIMN, LIMD1, LIMD2, USL, WNOTE) values (8950, '0000001', "
                 "'46', 0, 'Л-50', '2024-02-01', '2025-01-31', '   ', null)",
                 "insert into LIMIT_PHSV (ID, ID_LIMIT, YEAR_, WKIND, ID_WASTE, NORM, NORML) values (8951, 8950, 3, 1, 8940, 12, 3)",
                 "insert into WASTE_ACCOMODATION (ID, IDM, ID_LIMIT, PLACE, YEAR_, FACT, ID_POLIG, KODP_P) values (8952, 8940, "
                 "8950, 2, 2024, 2.5, 8946, '0000002')",
                 "insert into SVEDRAZROTX (ID, ID1, PRIZN, DATEIZM, PRIM) values (8953, 8950, 1, '2024-03-01', 'переоформлен')",
                 "insert into SVEDRAZROTX (ID, ID1, PRIZN, DATEIZM, PRIM) values (8954, 8950, 4, '2024-05-01', 'аннулирован')",
                 "insert into LISTREPORT (TASK, ID, NUM, NAME, NAMEREPORT, MARK) values (7777, 5, 1, 'Форма 1', 'f1.dbr', '+')",
                 "insert into LISTREPORT (TASK, ID, NUM, NAME, NAMEREPORT, MARK) values (7777, 5, 2, 'Форма 2', 'f2.dbr', '+')",
                 "insert into LISTREPORT (TASK, ID, NUM, NAME, NAMEREPORT, MARK) values (7777, 5, 3, 'Форма 3', 'f3.dbr', '+')",
                 "insert into LISTREPORT (TASK, ID, NUM, NAME, NAMEREPORT, MARK) values (7777, 5, 4, 'Форма 4', 'f4.dbr', ' ')",
                 "insert into EXPERT_BOOKNARKS (ID, SELECT_TEXT) values ('WASTE_LIMN', 'select LIMN from WASTE_PMAIN where ID = "
                 ":WASTE_MAINID')",
             })
            Database->Exec(QString::fromUtf8(statement));
        Database->Transaction().Commit();
    }

protected:
    void SetUp() override
    {
        UseHeadEnterprise();
        WS.AppType = 2;
        UseScriptedPickers();
    }
    void TearDown() override
    {
        FreeSiblingLibraries();
        FreeDataModule();
    }

    static QString value(const QString& sql) { return DM->GetSqlValue(sql); }
    static QString newLimit(const char* limn)
    {
        const QString id = DM->NewId();
        DM->ExecSql(QStringLiteral("insert into WASTE_PMAIN (ID, KODP, REG, NOLIMIT, LIMN, LIMD1, LIMD2) values (?, '0000001', '46', 0, "
                                   "?, '2024-01-01', '2024-12-31')"),
                    {id, QString::fromUtf8(limn)});
        return id;
    }
    static QStringList texts(TDataSet* set, const char* field)
    {
        return ColumnTexts(set, QString::fromLatin1(field));
    }
};

TEST_F(LimitWindowsTest, CardShowsTheLimitAndItsWasteInTonnes)
{
    TLimitWnd window(QStringLiteral("8950"));
    EXPECT_EQ(window.OrganizationEdit->text(), QStringLiteral("АО \"Демохимзавод\", Московская область"));
    EXPECT_EQ(texts(window.Wastes, "NKTV"), QStringList{QStringLiteral("Ветошь промасленная")});
    // a waste in tonnes hides the tonnes column of others and the density editor
    EXPECT_FALSE(window.OthersGrid->Column(2)->Visible());
    EXPECT_FALSE(window.DensityEdit->isVisibleTo(&window));
    EXPECT_EQ(window.OwnGrid->Column(3)->Title(), QStringLiteral("Количество, т."));
    EXPECT_EQ(texts(window.History, "PRIM"), QStringList{QStringLiteral("переоформлен")});
    EXPECT_TRUE(window.KindActs[0]->isChecked());
    // an own object without a stated conformity
    EXPECT_EQ(window.EcoLabel->text(), QStringLiteral("Не указано"));
    EXPECT_EQ(texts(window.Own, "POLIG_NAME"), QStringList{QStringLiteral("Полигон Восточный")});
    window.close();
}

TEST_F(LimitWindowsTest, WastesAddedAtOnceAndAWasteInPieces)
{
    const QString limit = newLimit("Л-51");
    TLimitWnd window(limit);
    window.SetActiveGrid(window.WasteGrid);
    Answers = {QStringLiteral("8941\n8942\n8943\n")};
    {
        MessageBoxWatch boxes;
        window.AddAct->trigger();
        EXPECT_TRUE(boxes.Boxes.isEmpty()) << qPrintable(boxes.Boxes.join('\n'));
    }
    EXPECT_EQ(PickerCalls, QStringList{QStringLiteral("klotx|0000001;01.01.2030")});
    EXPECT_EQ(value(QStringLiteral("select count(*) from LIMIT_PHSV where YEAR_ = 3 and WKIND = 1 and ID_LIMIT = ") + limit),
              QStringLiteral("3"));
    EXPECT_EQ(value(QStringLiteral("select count(*) from RIZOZUR_UVURE where NOTE = 'Добавлен список отходов для лимита Л-51'")),
              QStringLiteral("1"));
    EXPECT_EQ(texts(window.Wastes, "ID").size(), 3);
    ASSERT_TRUE(window.Wastes->Locate(QStringLiteral("ID_WASTE"), QStringLiteral("8943"), {}));
    EXPECT_TRUE(window.DensityEdit->isVisibleTo(&window));
    EXPECT_EQ(window.DensityLabel->text(), QStringLiteral("Вес одной\r\nштуки:"));
    EXPECT_EQ(window.DensityEdit->DataField(), QStringLiteral("WW"));
    // a waste without a unit cannot be given an object
    ASSERT_TRUE(window.Wastes->Locate(QStringLiteral("ID_WASTE"), QStringLiteral("8941"), {}));
    EXPECT_EQ(window.UnitLabel->styleSheet(), QStringLiteral("color: red"));
    {
        MessageBoxWatch boxes;
        window.SetActiveGrid(window.OwnGrid);
        window.AddAct->trigger();
        EXPECT_EQ(boxes.Boxes, QStringList{QStringLiteral("Внимание...|Необходимо выбрать единицу измерения!")});
    }
    window.close();
}

TEST_F(LimitWindowsTest, DensityTypedForAWasteWithoutItsCardCreatesTheCard)
{
    const QString limit = newLimit("Л-52");
    DM->ExecSql(QStringLiteral("insert into LIMIT_PHSV (ID, ID_LIMIT, YEAR_, WKIND, ID_WASTE) values (?, ?, 3, 1, 8942)"),
                {DM->NewId(), limit});
    {
        TLimitWnd window(limit);
        window.show();
        ASSERT_TRUE(window.WasteCard->IsEmpty());
        window.DensityEdit->setFocus();
        QTest::keyClicks(window.DensityEdit, QStringLiteral("0,8"));
        window.FinishEditing();
        window.close();
    }
    EXPECT_EQ(value(QStringLiteral("select cast(WP * 10 as integer) || '|' || iif(ID is null, '-', '+') from B1001OT "
                                   "where ID1 = 8942")),
              QStringLiteral("8|+"));
    DM->ExecSql(QStringLiteral("delete from B1001OT where ID1 = 8942"));
}

TEST_F(LimitWindowsTest, ObjectsOfOthersTakeOwnerThenObject)
{
    const QString limit = newLimit("Л-52");
    DM->ExecSql(QStringLiteral("insert into LIMIT_PHSV (ID_LIMIT, YEAR_, WKIND, ID_WASTE) values (?, 3, 1, 8940)"), {limit});
    TLimitWnd window(limit);
    window.SetActiveGrid(window.OthersGrid);
    const QString rows = QStringLiteral("select list(coalesce(KODP_P, '-') || ':' || coalesce(ID_POLIG, '-') || ':' || coalesce(NAME, '-') "
                                        "|| ':' || USL1 || USL2) from WASTE_SUPPLIERS where ID_LIMIT = ") + limit;
    // without rows: "Объекты размещения" first asks for the owner, then for an object of it
    Answers = {QStringLiteral("0000002"), QStringLiteral("8946")};
    window.SelectPoligon(0);
    EXPECT_EQ(PickerCalls, (QStringList{QStringLiteral("spisok|"), QStringLiteral("POLIGONS|;0000002")}));
    EXPECT_EQ(value(rows), QStringLiteral("0000002:8946:Полигон Восточный:00"));
    EXPECT_EQ(value(QStringLiteral("select NOTE from RIZOZUR_UVURE where TABLE_NAME = 'WASTE_SUPPLIERS' order by ID desc rows 1")),
              QStringLiteral("Добавлен полигон Полигон Восточный для отхода 40211001624 Ветошь промасленная для лимита Л-52"));
    // the current row has an owner now: its objects are offered straight away, into a new row
    PickerCalls.clear();
    Answers = {QStringLiteral("8947")};
    window.SelectPoligon(0);
    EXPECT_EQ(PickerCalls, QStringList{QStringLiteral("POLIGONS|;0000002")});
    EXPECT_EQ(window.Others->RecordCount(), 2);
    // "Прочие объекты размещения" always makes a row, asking its owner first
    PickerCalls.clear();
    Answers = {QStringLiteral("0000001"), QString()};
    window.SelectPoligon(1);
    EXPECT_EQ(PickerCalls.size(), 2);
    EXPECT_EQ(window.Others->RecordCount(), 3);
    EXPECT_EQ(CurrentText(window.Others, "KODP_P"), QStringLiteral("0000001"));
    // a registered number typed in parts becomes the object id (a number: its leading zero goes)
    window.Others->Edit();
    for (const auto& [field, number] : {std::pair{"RGN0", 4}, {"RGN1", 3}, {"RGN2", 12}, {"NOB", 7}})
        window.Others->FieldByName(QString::fromLatin1(field))->SetAsInteger(number);
    window.Others->Post();
    EXPECT_EQ(CurrentText(window.Others, "ID_POLIG"), QStringLiteral("4030001200007"));
    // the condition box stores "1"
    window.Usl2Box->setChecked(true);
    EXPECT_EQ(CurrentText(window.Others, "USL2"), QStringLiteral("1"));
    window.close();
}

TEST_F(LimitWindowsTest, PlacementByCapacityKeepsOnlyConfirmedRows)
{
    const QString limit = newLimit("Л-53");
    DM->ExecSql(QStringLiteral("insert into LIMIT_PHSV (ID_LIMIT, YEAR_, WKIND, ID_WASTE) values (?, 3, 1, 8940)"), {limit});
    DM->ExecSql(QStringLiteral("insert into WASTE_SUPPLIERS (ID, IDM, ID_LIMIT, ID_POLIG, FACT) values (8955, 8941, ?, 8947, 1)"), {limit});
    // LIST keeps no order of its own: the rows come ordered by object, the later object first.
    const QString rows = QStringLiteral("select list(R) from (select ID_POLIG || ':' || cast(FACT as integer) || ':' || coalesce(KS, '-') R "
                                        "from WASTE_SUPPLIERS where ID_LIMIT = ") + limit + QStringLiteral(" order by ID_POLIG desc)");
    {
        TStoreWasteWnd dialog(limit, QString(), QString());
        dialog.UpdateData();
        EXPECT_TRUE(dialog.Wastes->FieldByName(QStringLiteral("FACT"))->IsNull());   // no project behind the limit
        ASSERT_TRUE(dialog.Objects->Locate(QStringLiteral("ID"), QStringLiteral("8946"), {}));
        EXPECT_DOUBLE_EQ(dialog.Objects->FieldByName(QStringLiteral("VT"))->AsFloat(), 2000);
        for (const double tonnes : {5.0, 6.0}) {
            dialog.Objects->Edit();
            dialog.Objects->FieldByName(QStringLiteral("FACT"))->SetAsFloat(tonnes);
            dialog.Objects->Post();
        }
        // typing changes nothing of what is free
        EXPECT_DOUBLE_EQ(dialog.Objects->FieldByName(QStringLiteral("OT"))->AsFloat(), 2000);
        EXPECT_EQ(value(rows), QStringLiteral("8947:1:-,8946:6:999"));
        MessageBoxWatch boxes(QMessageBox::Yes);
        dialog.Confirm();
        EXPECT_EQ(dialog.Result, 1);
    }
    EXPECT_EQ(value(rows), QStringLiteral("8946:6:-"));
    // a later session left with "Назад" drops only its own rows
    {
        TStoreWasteWnd dialog(limit, QStringLiteral("8940"), QStringLiteral("8947"));
        dialog.UpdateData();
        EXPECT_EQ(dialog.Objects->RecordCount(), 1);
        dialog.Objects->Edit();
        dialog.Objects->FieldByName(QStringLiteral("FACT"))->SetAsFloat(2);
        dialog.Objects->Post();
        dialog.Discard();
    }
    EXPECT_EQ(value(rows), QStringLiteral("8946:6:-"));
}

TEST_F(LimitWindowsTest, HistoryKindsAndSignatures)
{
    TLimitWnd window(QStringLiteral("8950"));
    window.KindActs[3]->trigger();
    EXPECT_EQ(texts(window.History, "PRIM"), QStringList{QStringLiteral("аннулирован")});
    window.MainPages->setCurrentIndex(1);
    EXPECT_EQ(texts(window.History, "PRIM"), QStringList{QStringLiteral("переоформлен")});
    // a row started under one kind and stored under another takes the latter
    window.SetActiveGrid(window.HistoryGrid);
    window.AddAct->trigger();
    window.History->FieldByName(QStringLiteral("PRIM"))->SetAsString(QStringLiteral("приостановлен"));
    window.HistoryKind = 2;
    window.History->Post();
    EXPECT_EQ(value(QStringLiteral("select PRIZN from SVEDRAZROTX where PRIM = 'приостановлен'")), QStringLiteral("2"));

    // filling a signature of a region without defaults empties it; a default saved twice is one row
    window.Limit->Edit();
    window.Limit->FieldByName(QStringLiteral("TITLE2"))->SetAsString(QStringLiteral("Начальник"));
    window.Limit->Post();
    window.FillSignature(3);
    EXPECT_TRUE(window.Limit->FieldByName(QStringLiteral("TITLE2"))->IsNull());
    window.Limit->Edit();
    window.Limit->FieldByName(QStringLiteral("TPERSON1"))->SetAsString(QStringLiteral("Сидоров"));
    window.Limit->Post();
    {
        MessageBoxWatch boxes(QMessageBox::Yes);
        window.SaveSignatureDefault(2);
        window.SaveSignatureDefault(2);
    }
    EXPECT_EQ(value(QStringLiteral("select count(*) || ':' || max(TPERSON1) from LIM_DEF_PARAMS where REG = '46'")),
              QStringLiteral("1:Сидоров"));
    window.close();
}

TEST_F(LimitWindowsTest, RegionalFormsAndFillingFromTheProject)
{
    const QString limit = newLimit("Л-54");
    TLimitWnd window(limit);
    window.SetUpRegionalForms();
    window.SetUpRegionalForms();
    const auto tagged = [&window] {
        QStringList items;
        for (QAction* item : window.PrintMenu->actions())
            if (item->property("tag").toInt() >= 1)
                items.append(item->isSeparator() ? QStringLiteral("-") : item->text());
        return items;
    };
    EXPECT_EQ(tagged(), (QStringList{QStringLiteral("-"), QStringLiteral("Форма 1"), QStringLiteral("Форма 2"), QStringLiteral("Форма 3")}));
    EXPECT_EQ(PickerCalls.value(0), QStringLiteral("LISTREPORT|TASK=7777 and ID=5"));

    window.FillProjectMenu();
    ASSERT_EQ(window.ProjectMenu->actions().size(), 1);
    EXPECT_EQ(window.ProjectMenu->actions()[0]->text(), QStringLiteral("Регистрационный №П-5, год разработки: 2022, год окончания: 2026, проект"));
    {
        MessageBoxWatch boxes(QMessageBox::Yes);
        window.ProjectMenu->actions()[0]->trigger();
    }
    window.ProjectMenu->hide();
    EXPECT_EQ(CurrentText(window.Limit, "ID_LIMIT"), QStringLiteral("8948"));
    EXPECT_EQ(texts(window.Wastes, "NKTV"), QStringList{QStringLiteral("Опилки")});
    EXPECT_EQ(value(QStringLiteral("select ACTION_TYPE from RIZOZUR_UVURE where NOTE starting with 'Лимиты на размещение отходов "
                                   "заполнены из ПНООЛР' order by ID desc rows 1")),
              QStringLiteral("4"));
    window.close();
}

TEST_F(LimitWindowsTest, ConditionsDefaultsAndBookmarks)
{
    const QString limit = newLimit("Л-55");
    DM->ExecSql(QStringLiteral("update WASTE_PMAIN set USL = '   ' where ID = ?"), {limit});
    {
        // blanks only: the built-in conditions at once, not yet stored
        TFUsl dialog(limit, ConditionsMode);
        EXPECT_TRUE(dialog.Memo->toPlainText().startsWith(QStringLiteral("1. При непредставлении технического отчета")));
        dialog.CancelButton->click();
    }
    EXPECT_EQ(value(QStringLiteral("select USL from WASTE_PMAIN where ID = ") + limit), QStringLiteral("   "));
    {
        // the note is filled only on request
        TFUsl dialog(limit, NoteMode);
        EXPECT_TRUE(dialog.Memo->toPlainText().isEmpty());
        dialog.DefaultButton->click();
        EXPECT_TRUE(dialog.Memo->toPlainText().contains(QStringLiteral("Демохимзавод\"\" (200__ год) являющемся")));
        dialog.SaveButton->click();
    }
    EXPECT_TRUE(value(QStringLiteral("select WNOTE from WASTE_PMAIN where ID = ") + limit).startsWith(QStringLiteral("* Обоснование")));
    // a region default with a bookmark is stored with the bookmark's value
    SaveLimitDefault(QStringLiteral("USL"), QStringLiteral("46"), QStringLiteral("Лимит WASTE_LIMN."));
    DM->ExecSql(QStringLiteral("update WASTE_PMAIN set USL = null where ID = ?"), {limit});
    {
        TFUsl dialog(limit, ConditionsMode);
        dialog.CancelButton->click();
    }
    EXPECT_EQ(value(QStringLiteral("select USL from WASTE_PMAIN where ID = ") + limit), QStringLiteral("Лимит Л-55."));
    DM->ExecSql(QStringLiteral("delete from LIM_DEF_PARAMS where REG = '46'"));
}

TEST_F(LimitWindowsTest, RulesAnswersSwitchTheQuestion)
{
    struct TCase
    {
        bool Ticked;
        bool Ok;
        int Result;
    };
    for (const TCase& c : {TCase{true, true, 0}, {true, false, 1}, {false, true, 2}, {false, false, 3}}) {
        TRulesWnd dialog;
        dialog.DontShowBox->setChecked(c.Ticked);
        (c.Ok ? dialog.OkButton : dialog.CancelButton)->click();
        EXPECT_EQ(dialog.Result, c.Result);
    }
    // the frame closes with 0: print, and ask no more
    WS.ShowLimitQuestion = true;
    QTimer::singleShot(0, [] { QApplication::activeModalWidget()->close(); });
    EXPECT_TRUE(ConfirmSummaryPrint());
    EXPECT_FALSE(WS.ShowLimitQuestion);
    EXPECT_TRUE(ConfirmSummaryPrint());
}

TEST_F(LimitWindowsTest, PrintsTheLimitAndMakesItsPicture)
{
    TLimitWnd window(QStringLiteral("8950"));
    window.resize(1200, 800);
    window.show();
    QTest::qWait(20);
    if (const QString shots = qEnvironmentVariable("VESTRA_SCREENSHOTS"); !shots.isEmpty())
        window.grab().save(shots + QStringLiteral("/waste-limit-card.png"));
    const QStringList lines = PrintedByModule([&] { window.findChild<QAction*>(QStringLiteral("PrintLimitAct"))->trigger(); });
    const QString printed = lines.join(QLatin1Char(' '));
    EXPECT_TRUE(printed.contains(QStringLiteral("Лимиты на размещение отходов"))) << qPrintable(lines.join('\n'));
    EXPECT_TRUE(printed.contains(QStringLiteral("Ветошь промасленная")));
    EXPECT_TRUE(printed.contains(QStringLiteral("Л-50")));
    window.close();
}

TEST_F(LimitWindowsTest, CardWithoutALimitPrintsWhatAnUnknownLimitPrints)
{
    // the card of a limit since deleted lists nothing, so its prints get an empty limit id: the
    // templates' id comparisons fail on it, and the print shows the form with no rows, without an error
    TLimitWnd window(QStringLiteral("8999"));
    ASSERT_TRUE(window.Limit->IsEmpty());
    for (const auto& [print, name] : {std::pair{"PrintLimitAct", "ЛимРазмN.dbr"}, std::pair{"PrintReceiptAct", "ЛимРазмNp.dbr"}}) {
        MessageBoxWatch boxes;
        QAction* action = window.findChild<QAction*>(QString::fromLatin1(print));
        const QString templateName = QString::fromUtf8(name);
        const QStringList empty = PrintedByModule([action] { action->trigger(); });
        EXPECT_TRUE(WS.ReportId.isEmpty());
        WS.ReportId = QStringLiteral("8999");
        const QStringList unknown = PrintedByModule([&templateName] { ShowEngineReport(templateName); });
        EXPECT_TRUE(boxes.Boxes.isEmpty()) << print << ": " << qPrintable(boxes.Boxes.join('\n'));
        EXPECT_TRUE(empty.join(QLatin1Char(' ')).contains(QStringLiteral("Лимиты на размещение отходов"))) << print;
        EXPECT_EQ(empty, unknown) << print;
    }
}

}   // namespace

TEST_F(LimitWindowsTest, ToolBarDeleteShowsOnlyWhileDocked)
{
    TLimitWnd window(QStringLiteral("8950"));
    auto* tool = window.findChild<QAction*>(QStringLiteral("DeleteTool"));
    ASSERT_NE(tool, nullptr);
    ExpectDeleteToolOnlyWhileDocked(window, tool);
}

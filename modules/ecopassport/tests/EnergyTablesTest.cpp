// The passport's energy consumption tables 5.2 to 5.6, offscreen.

#include "TableWindowFixture.h"

#include "modules/ecopassport/ui/tables/EnergyTablesWnd.h"
#include "modules/ecopassport/ui/tables/FuelTableWnd.h"
#include "modules/ecopassport/ui/SubdivisionsWindow.h"

#include "shared/nav/SvedPodr.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/grids/HeaderPanels.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/Field.h"
#include "platform/ui/InplaceEdit.h"

#include <QApplication>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

namespace {

class EnergyTables : public TableWindows
{
protected:
    static void SetUpTestSuite()
    {
        TableWindows::SetUpTestSuite();
        for (const char* statement : {
                 "insert into B0100 (NZ, KODP, NAME) values ('1', '0000001', 'Котельная')",
                 "insert into B0100 (NZ, KODP, NAME) values ('2', '0000001', 'Цех аммиака')",
                 "insert into B0100 (NZ, KODP, NAME) values ('3', '0000001', 'Ремонтно-механический цех')",
                 "insert into B0100 (NZ, KODP, NAME) values ('1', '0000002', 'Чужая котельная')",
                 "insert into OKP (KOD, NAME) values ('27110', 'Газ горючий природный')",
                 "insert into OKP (KOD, NAME) values ('31400', 'Уголь каменный')",
                 "update or insert into KLEIK (KEI, NAME) values (114, 'Тысяча кубических метров') matching (KEI)",
             })
            Database->Exec(QString::fromUtf8(statement));
        Database->Transaction().Commit();
    }

    static QString rows(const QString& table, const QString& where)
    {
        return value(QStringLiteral("select list(NPOTR, '|') from (select NPOTR from %1 where %2 order by NPOTR)").arg(table, where));
    }
    static void answerNextBox(QMessageBox::StandardButton button)
    {
        WhenModal([button](QWidget* box) { static_cast<QMessageBox*>(box)->button(button)->click(); });
    }
    static void focus(QWidget* control)
    {
        control->setFocus();
        QApplication::processEvents();
    }
};

TEST_F(EnergyTables, SeedingAnEmptyHeatTableAddsOneRowPerWorkshopUnasked)
{
    DM->ExecSql(QStringLiteral("insert into TABLE54 (ID, KODP, REG, YEAR_, NZ, NPOTR) values (-5401, '0000001', '50', 2023, '9', 'Прошлый год')"));
    TwT54 window;
    EXPECT_TRUE(window.kvDataSet->IsEmpty());   // another year's row is not shown
    {
        TMessageBoxSeen unasked;
        WhenMessageBox(unasked);
        window.ActionExecute();
        QTest::qWait(50);
        EXPECT_EQ(unasked.Caption, QString());
    }
    ASSERT_EQ(window.kvDataSet->RecordCount(), 3);
    EXPECT_EQ(window.kvDataSet->FieldByName(QStringLiteral("NZ"))->AsString(), QStringLiteral("1"));
    EXPECT_EQ(window.kvDataSet->FieldByName(QStringLiteral("NPOTR"))->AsString(), QStringLiteral("Котельная"));
    EXPECT_EQ(value(QStringLiteral("select count(*) from TABLE54 where KODP = '0000001' and REG = '50' and YEAR_ = 2024 and ID is not null")),
              QStringLiteral("3"));
    EXPECT_EQ(rows(QStringLiteral("TABLE54"), QStringLiteral("YEAR_ = 2023")), QStringLiteral("Прошлый год"));

    // every edited value is saved at once
    window.kvDataSet->Edit();
    window.kvDataSet->FieldByName(QStringLiteral("TEMPV"))->SetText(QStringLiteral("150/70"));
    EXPECT_EQ(value(QStringLiteral("select TEMPV from TABLE54 where NZ = '1' and YEAR_ = 2024")), QStringLiteral("150/70"));
    const QString text = printed([&window] { window.PrintActExecute(); });
    EXPECT_TRUE(text.contains(QStringLiteral("150/70")) && text.contains(QStringLiteral("Ремонтно-механический цех"))) << qPrintable(text);
}

TEST_F(EnergyTables, SeedingAFilledTableAsksAndYesReplacesTheRegionsRowsOnly)
{
    for (const char* statement : {
             "insert into TABLE52M (ID, KODP, REG, YEAR_, NZ, NPOTR) values (-5201, '0000001', '50', 2024, '5', 'Старый потребитель')",
             "insert into TABLE52M (ID, KODP, REG, YEAR_, NZ, NPOTR) values (-5202, '0000001', '5001', 2024, '6', 'Потребитель района')",
             "insert into TABLE52M (ID, KODP, REG, YEAR_, NZ, NPOTR) values (-5203, '0000001', '50', 2023, '5', 'Прошлый год')",
             "insert into TABLE52M (ID, KODP, REG, YEAR_, NZ, NPOTR) values (-5204, '0000001', '51', 2024, '5', 'Соседняя область')",
         })
        DM->ExecSql(QString::fromUtf8(statement));
    TwT52 window;
    EXPECT_EQ(window.kvDataSet->RecordCount(), 2);   // the region and those whose code begins with it
    for (const auto button : {QMessageBox::No, QMessageBox::Cancel}) {
        answerNextBox(button);
        window.ActionExecute();
        EXPECT_EQ(window.kvDataSet->RecordCount(), 2);
    }
    TMessageBoxSeen asked;
    WhenModal([&asked](QWidget* box) {
        asked = TMessageBoxSeen(box->windowTitle(), static_cast<QMessageBox*>(box)->text());
        static_cast<QMessageBox*>(box)->button(QMessageBox::Yes)->click();
    });
    window.ActionExecute();
    EXPECT_EQ(asked.Caption, QStringLiteral("Вопрос"));
    EXPECT_EQ(asked.Text, QStringLiteral("Заполнить таблицу заново?\r\nВнимание! Все ранее занесенные данные будут удалены!"));
    EXPECT_EQ(window.kvDataSet->RecordCount(), 3);
    EXPECT_EQ(rows(QStringLiteral("TABLE52M"), QStringLiteral("KODP = '0000001' and YEAR_ = 2024 and REG starting with '50'")),
              QStringLiteral("Котельная|Ремонтно-механический цех|Цех аммиака"));
    EXPECT_EQ(rows(QStringLiteral("TABLE52M"), QStringLiteral("YEAR_ = 2023 or REG = '51'")), QStringLiteral("Прошлый год|Соседняя область"));

    // the row is saved when it is left
    window.kvDataSet->Edit();
    window.kvDataSet->FieldByName(QStringLiteral("NPRIB"))->SetAsString(QStringLiteral("Меркурий 230"));
    EXPECT_EQ(value(QStringLiteral("select count(*) from TABLE52M where NPRIB is not null")), QStringLiteral("0"));
    window.kvDataSet->Next();
    EXPECT_EQ(value(QStringLiteral("select count(*) from TABLE52M where NPRIB = 'Меркурий 230'")), QStringLiteral("1"));
    const QString text = printed([&window] { window.PrintActExecute(); });
    EXPECT_TRUE(text.contains(QStringLiteral("Меркурий 230"))) << qPrintable(text);
}

TEST_F(EnergyTables, TheNameAndMeterColumnsShareWhatTheOthersLeave)
{
    TwT52 window;
    showSized(window, 900, 500);
    const int client = ClientWidthOf(window.DBGrid);
    const int name = window.DBGrid->Column(1)->Width();
    EXPECT_NEAR(name, (client - 60 - 130 - 70 - 19) / 2.0, 0.5);
    EXPECT_EQ(window.DBGrid->Column(3)->Width(), client - 60 - name - 130 - 70 - 19);
    window.close();
}

TEST_F(EnergyTables, AFuelCodeForAConsumerWithoutFuelsMakesItsFirstFuel)
{
    TwT53 window;
    window.ActionExecute();
    ASSERT_EQ(window.kvDataSet->RecordCount(), 3);
    window.show();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    // a consumer not saved yet takes no fuel
    focus(window.DBGrid);
    window.AddActExecute();
    EXPECT_EQ(window.kvDataSet->State(), dsInsert);
    focus(window.KVGrid);
    window.AddActExecute();
    EXPECT_EQ(window.FuelsDataSet->State(), dsBrowse);
    window.kvDataSet->Cancel();

    ASSERT_TRUE(window.kvDataSet->Locate(QStringLiteral("NZ"), QStringLiteral("1"), {}));
    const QString consumer = window.kvDataSet->FieldByName(QStringLiteral("ID"))->AsString();
    EXPECT_TRUE(window.FuelsDataSet->IsEmpty());
    Answers << QStringLiteral("31400") << QStringLiteral("114");
    window.KVGrid->SetSelectedIndex(1);
    window.KVGridDblClick();
    EXPECT_EQ(PickerCalls.last(), QStringLiteral("okp_pol|KOD>=20000 and KOD<40000"));
    ASSERT_EQ(window.FuelsDataSet->RecordCount(), 1);
    EXPECT_EQ(window.FuelsDataSet->FieldByName(QStringLiteral("NOKP"))->AsString(), QStringLiteral("Уголь каменный"));
    EXPECT_EQ(value(QStringLiteral("select ID53 from TABLE53L1 where KOKP = 31400")), consumer);
    window.BitBtn4Click();
    EXPECT_EQ(PickerCalls.last(), QStringLiteral("kleik|"));
    EXPECT_EQ(window.FuelsDataSet->FieldByName(QStringLiteral("NEI"))->AsString(), QStringLiteral("Тысяча кубических метров"));
    window.FuelsDataSet->Edit();
    window.FuelsDataSet->FieldByName(QStringLiteral("RASX"))->SetText(QStringLiteral("120"));
    window.FuelsDataSet->FieldByName(QStringLiteral("KYE"))->SetText(QStringLiteral("0,75"));
    EXPECT_EQ(window.FuelsDataSet->FieldByName(QStringLiteral("RYE"))->AsInteger(), 90);   // re-read after the post
    window.FuelsDataSet->Post();

    // a second fuel of the same consumer
    focus(window.KVGrid);
    window.AddActExecute();
    ASSERT_EQ(window.FuelsDataSet->State(), dsInsert);
    window.FuelsDataSet->FieldByName(QStringLiteral("KOKP"))->SetAsInteger(27110);
    window.FuelsDataSet->Post();

    // another consumer shows only its own fuels; back at the first, they come in code order
    ASSERT_TRUE(window.kvDataSet->Locate(QStringLiteral("NZ"), QStringLiteral("2"), {}));
    EXPECT_TRUE(window.FuelsDataSet->IsEmpty());
    ASSERT_TRUE(window.kvDataSet->Locate(QStringLiteral("NZ"), QStringLiteral("1"), {}));
    EXPECT_EQ(window.FuelsDataSet->RecordCount(), 2);
    EXPECT_EQ(window.FuelsDataSet->FieldByName(QStringLiteral("NOKP"))->AsString(), QStringLiteral("Газ горючий природный"));

    // the fuel grid deletes a fuel, asking by its name
    focus(window.KVGrid);
    TMessageBoxSeen asked;
    WhenMessageBox(asked);
    window.DelActExecuteAsking();
    EXPECT_EQ(asked.Text, QStringLiteral("Удалить Газ горючий природный?"));
    EXPECT_EQ(window.FuelsDataSet->RecordCount(), 2);   // not answered Yes

    const QString text = printed([&window] { window.PrintActExecute(); });
    EXPECT_TRUE(text.contains(QStringLiteral("Уголь каменный")) && text.contains(QStringLiteral("120"))) << qPrintable(text);
    window.close();
}

TEST_F(EnergyTables, MotorFuelsAreOfferedAsTheReferenceListsThem)
{
    for (const char* statement : {
             "insert into B0402 (ID, KD, NAME) values (-1, 91, 'Топливо тестовое')",
             "insert into B0402 (ID, KD, NAME) values (-2, 91, 'Топливо тестовое')",
             "insert into B0402 (ID, KD, NAME) values (-1, 92, 'Автобензин тестовый')",
         })
        DM->ExecSql(QString::fromUtf8(statement));
    {
        TwT56 window;
        const QStringList fuels = window.DBGrid->Column(0)->PickList;
        EXPECT_EQ(fuels.count(QStringLiteral("Топливо тестовое")), 2);
        EXPECT_LT(fuels.indexOf(QStringLiteral("Автобензин тестовый")), fuels.indexOf(QStringLiteral("Топливо тестовое")));
        EXPECT_EQ(window.DBGrid->Column(2)->PickList, (QStringList{QStringLiteral("л."), QStringLiteral("т.")}));
        EXPECT_FALSE(window.DBGrid->Column(0)->ReadOnly());

        window.show();
        window.DBGrid->SetSelectedIndex(1);
        window.AddActExecute();
        window.DBGrid->SetSelectedIndex(2);   // the unit column drops its list down at once
        ASSERT_NE(window.DBGrid->InplaceEditor(), nullptr);
        ASSERT_NE(window.DBGrid->InplaceEditor()->PickList(), nullptr);
        EXPECT_TRUE(window.DBGrid->InplaceEditor()->PickList()->isVisible());
        window.DBGrid->InplaceEditor()->PickList()->hide();
        window.DBGrid->SetEditorMode(false);
        window.kvDataSet->FieldByName(QStringLiteral("NPOTR"))->SetAsString(QStringLiteral("Топливо тестовое"));
        window.kvDataSet->FieldByName(QStringLiteral("RASX"))->SetAsFloat(3550);
        window.kvDataSet->FieldByName(QStringLiteral("RASXE"))->SetAsString(QStringLiteral("л."));
        window.kvDataSet->Post();
        const QString text = printed([&window] { window.PrintActExecute(); });
        EXPECT_TRUE(text.contains(QStringLiteral("Топливо тестовое")) && text.contains(QStringLiteral("3550"))) << qPrintable(text);
        window.close();
    }
    DM->ExecSql(QStringLiteral("delete from B0402"));
    TwT56 window;
    EXPECT_TRUE(window.DBGrid->Column(0)->ReadOnly());   // no motor fuels to name
}

TEST_F(EnergyTables, CompressedAirListsAndPrintsItsMeters)
{
    DM->ExecSql(QStringLiteral("insert into TABLE55 (ID, KODP, REG, YEAR_, NZ, NPOTR, RASX, PCOL) "
                               "values (-5501, '0000001', '50', 2024, '2', 'Компрессорная', 1250, 2)"));
    TwT55 window;
    ASSERT_EQ(window.kvDataSet->RecordCount(), 1);
    window.kvDataSet->Edit();
    window.kvDataSet->FieldByName(QStringLiteral("PTYPE"))->SetText(QStringLiteral("Метран-350"));
    EXPECT_EQ(value(QStringLiteral("select PTYPE from TABLE55 where ID = -5501")), QStringLiteral("Метран-350"));
    TMessageBoxSeen asked;
    WhenMessageBox(asked);
    window.DelActExecuteAsking();
    EXPECT_EQ(asked.Caption, QStringLiteral("Внимание"));
    EXPECT_EQ(asked.Text, QStringLiteral("Удалить Компрессорная?"));
    const QString text = printed([&window] { window.PrintActExecute(); });
    EXPECT_TRUE(text.contains(QStringLiteral("Метран-350"))) << qPrintable(text);
}

// Docked in the subdivisions window, the table shows and prints the rows of the subdivision chosen
// in the list, and those of the enterprise again when it is chosen back.
TEST_F(EnergyTables, DockedInTheSubdivisionsWindowTheTableFollowsTheChosenSubdivision)
{
    for (const char* statement : {
             "insert into TABLE55 (ID, KODP, REG, YEAR_, NZ, NPOTR) values (-5511, '0000001', '50', 2024, '1', 'Воздуходувка завода')",
             "insert into TABLE55 (ID, KODP, REG, YEAR_, NZ, NPOTR) values (-5512, '0000001001', '50', 2024, '1', 'Воздуходувка цеха аммиака')",
             "update B0002 set OWNERID = '0000001' where KOD = '0000001001'",
             "insert into SPISOKKR (KODP, NGDU) values ('0000001001', '50')",
         })
        DM->ExecSql(QString::fromUtf8(statement));
    auto* table = new TwT55;
    std::unique_ptr<QWidget> shown(WrapInSubdivisionsWindow(table));
    auto* subdivisions = qobject_cast<TSvedPodrForm*>(shown.get());
    ASSERT_NE(subdivisions, nullptr);
    shown->show();
    const auto consumers = [table] {
        QStringList names;
        for (table->kvDataSet->First(); !table->kvDataSet->Eof(); table->kvDataSet->Next())
            names << table->kvDataSet->FieldByName(QStringLiteral("NPOTR"))->AsString();
        return names;
    };
    const auto showsAndPrints = [&](const QString& own, const QString& other) {
        QApplication::processEvents();
        EXPECT_TRUE(consumers().contains(own));
        EXPECT_FALSE(consumers().contains(other));
        const QString text = printed([table] { table->PrintActExecute(); });
        EXPECT_TRUE(text.contains(own)) << qPrintable(text);
        EXPECT_FALSE(text.contains(other)) << qPrintable(text);
    };
    showsAndPrints(QStringLiteral("Воздуходувка завода"), QStringLiteral("Воздуходувка цеха аммиака"));
    subdivisions->PodrActExecute();   // down to the enterprise's subdivisions
    ASSERT_TRUE(subdivisions->kvDataSet->Locate(QStringLiteral("KODP"), QStringLiteral("0000001001"), {}));
    showsAndPrints(QStringLiteral("Воздуходувка цеха аммиака"), QStringLiteral("Воздуходувка завода"));
    subdivisions->UpPredprActExecute();   // and back up to the enterprise
    ASSERT_TRUE(subdivisions->kvDataSet->Locate(QStringLiteral("KODP"), QStringLiteral("0000001"), {}));
    showsAndPrints(QStringLiteral("Воздуходувка завода"), QStringLiteral("Воздуходувка цеха аммиака"));
    shown->close();
    shown.reset();
    for (const char* statement : {"delete from TABLE55 where ID in (-5511, -5512)", "update B0002 set OWNERID = null where KOD = '0000001001'",
                                  "delete from SPISOKKR where KODP = '0000001001'"})
        DM->ExecSql(QString::fromUtf8(statement));
}

}   // namespace

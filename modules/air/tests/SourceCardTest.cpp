// The emission source card under the offscreen platform: the gas-cleaning mark, the pollutant
// picker, the monitoring transfer and task strings, the periods with their transfers, the copy of a
// source, the inventory print for another enterprise and the card opened by the dispatcher.
//
// The picture docs/air-source-card.png comes from this test:
//   VESTRA_SCREENSHOTS=docs QT_QPA_PLATFORM=offscreen build/bin/airguard_tests --gtest_filter='*SourceCard*Picture*'

#include "AirFixture.h"
#include "GridKeys.h"

#include "modules/air/core/AirShell.h"
#include "modules/air/ui/B302Form.h"
#include "modules/air/ui/StatementDialogs.h"
#include "modules/air/ui/TaskDispatch.h"

#include "shared/data/ModuleSettings.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/grids/KVGrid.h"
#include "shared/grids/LookupList.h"

#include "platform/data/Field.h"
#include "platform/testing/PdfText.h"
#include "platform/ui/testing/ModalWindows.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QToolButton>

namespace {

class SourceCardTest : public AirWindowFixture
{
protected:
    static void SetUpTestSuite()
    {
        AirFixture::SetUpTestSuite();
        for (const char* statement : {
                 "insert into KLTIZ (TIZ, NAME, FULLNAME) values (1, 'точечный', 'Точечный источник')",
                 "insert into KLTIZ (TIZ, NAME, FULLNAME) values (3, 'площадной', 'Площадной источник')",
                 "insert into B0302 (KODP, YEAR_, NIZ, REG, NKIZ, TIZ, NTIZ, VID, VR, VS, DI, OB, SK, TE, KN1, KN2, FULLTIZ) "
                 "values ('0000001', 2010, 21, '50', 'Дымовая труба котельной', 1, 'точечный', 0, 8760, 45, 1.2, 10, "
                 "8.84, 140, 120, 340, 'Точечный источник')",
                 "insert into B0302 (KODP, YEAR_, NIZ, REG, NKIZ, TIZ, NTIZ, VID, VR, VS, PL, KN1, KN2, KK1, KK2) "
                 "values ('0000001', 2010, 22, '50', 'Склад угля', 3, 'площадной', 1, 4380, 2, 25, 200, 100, 260, 160)",
                 "insert into B0304 (KODP, YEAR_, NIZ, KV, KDZV, NZV, MOS, MOG, KONC2) values ('0000001', 2010, 21, -1, "
                 "'0303', 'Аммиак', 0.5, 15.768, 50)",
                 "insert into B0304 (KODP, YEAR_, NIZ, KV, KDZV, NZV, MOS, MOG) values ('0000001', 2010, 22, -1, "
                 "'0410', 'Метан', 0.02, 0.3154)",
                 "insert into B0303 (ID, KODP, YEAR_, NIZ, NGOU) values (0, '0000001', 2010, 21, 'нет установки')",
                 "insert into B0303 (ID, KODP, YEAR_, NIZ, NGOU) values (5, '0000001', 2010, 22, 'Циклон')",
                 "insert into MONTPOKREZ (SREDA, KODP, YEAR_, NPER, NT, KODZW, MKZW, POKM, SKZW, POKS) values (4, "
                 "'0000001', 2010, 5, 21, 349, 12, 0.12, 6, 0.06)",
                 "insert into MONTPOKREZ (SREDA, KODP, YEAR_, NPER, NT, KODZW, MKZW, POKM) values (4, '0000001', 2010, "
                 "2, 21, 402, 99, 0.99)",
                 "insert into MONTPOKREZ (SREDA, KODP, YEAR_, NPER, NT, KODZW, MKZW, POKM) values (4, '0000001', 2010, "
                 "5, 77, 410, 1, 1)",
                 "insert into B0302P (KODP, NIZ, NKIZ, IZM, GOD, REG, TIZ, VR) values ('0000001', 31, 'Новая печь', 2, "
                 "2010, '50', 1, 2000)",
                 "insert into B0304P (KODP, NIZ, KDZV, NZV, GOD, MOS, MOG) values ('0000001', 31, '0337', "
                 "'Углерода оксид', 2010, 0.3, 2)",
             })
            Database->Exec(QString::fromUtf8(statement));
        Database->Transaction().Commit();
    }

    void SetUp() override
    {
        AirWindowFixture::SetUp();
        AppType = 1;
        TaskMode = -1;
    }
    void TearDown() override
    {
        delete card.data();
        AirWindowFixture::TearDown();
    }

    TB302Form* openCard()
    {
        card = new TB302Form(nullptr);
        card->show();
        card->activateWindow();
        QApplication::processEvents();
        return card;
    }

    QString pollutantsOf(int niz, int kv)
    {
        return DM->GetMSQL(kv < 0 ? QStringLiteral("select KDZV from B0304 where KODP='0000001' and YEAR_=2010 and "
                                                   "NIZ=:NIZ and KV=-1 order by KDZV")
                                  : QStringLiteral("select KDZV from B0304K where KODP='0000001' and YEAR_=2010 and "
                                                   "NIZ=:NIZ and KV=:KV order by KDZV"),
                           {QStringLiteral(","), QString()}, kv < 0 ? QVariantList{niz} : QVariantList{niz, kv});
    }

    QPointer<TB302Form> card;
};

TEST_F(SourceCardTest, ShowsSourcesWithGasCleaningMarkAndOffersOnlyNewPollutants)
{
    openCard();
    ASSERT_TRUE(card->kvDataSet->Locate(QStringLiteral("NIZ"), 21, {}));
    EXPECT_EQ(card->kvDataSet->FieldByName(QStringLiteral("OG"))->AsString(), QStringLiteral("Нет"));   // ID "0"
    EXPECT_EQ(card->kvDataSet->FieldByName(QStringLiteral("VID"))->DisplayText(), QStringLiteral("организов."));
    EXPECT_EQ(card->ZVDataSet->FieldByName(QStringLiteral("KDZV"))->AsString(), QStringLiteral("0303"));
    EXPECT_FALSE(card->ParameterEdits[QStringLiteral("OB")]->isReadOnly());
    EXPECT_TRUE(card->ParameterEdits[QStringLiteral("KK1")]->isReadOnly());   // a point source

    card->ZVGrid->setFocus();
    TLookupList* list = nullptr;
    card->ZVGrid->OnSelectedList(card->ZVGrid, list);
    ASSERT_EQ(list, card->PollutantList);
    QStringList offered;
    TDataSet* codes = list->DataSource()->DataSet();
    for (codes->First(); !codes->Eof(); codes->Next())
        offered << codes->FieldByName(QStringLiteral("KDZV"))->AsString();
    EXPECT_FALSE(offered.contains(QStringLiteral("0303")));
    EXPECT_TRUE(offered.contains(QStringLiteral("0349")));

    // "Повтор" copies the source's parameters and leaves its number to the user.
    card->CopySource();
    ASSERT_EQ(card->kvDataSet->State(), dsInsert);
    EXPECT_TRUE(card->kvDataSet->FieldByName(QStringLiteral("NIZ"))->IsNull());
    EXPECT_EQ(card->kvDataSet->FieldByName(QStringLiteral("NKIZ"))->AsString(), QStringLiteral("Дымовая труба котельной"));
    card->kvDataSet->Cancel();

    ASSERT_TRUE(card->kvDataSet->Locate(QStringLiteral("NIZ"), 22, {}));
    EXPECT_EQ(card->kvDataSet->FieldByName(QStringLiteral("OG"))->AsString(), QStringLiteral("Да"));
    EXPECT_TRUE(card->ParameterEdits[QStringLiteral("OB")]->isReadOnly());   // an area source
    EXPECT_FALSE(card->ParameterEdits[QStringLiteral("KK1")]->isReadOnly());
}

// Enter in the pollutant grid, and Enter or Ctrl+Space on a coded column of the source grid, open the
// column's list; on another column Enter keeps its meaning.
TEST_F(SourceCardTest, EnterOrCtrlSpaceOpensTheColumnsPicker)
{
    openCard();
    EXPECT_EQ(ListShownByKey(card->ZVGrid, QStringLiteral("KDZV"), Qt::Key_Return, Qt::NoModifier), card->PollutantList);
    EXPECT_NE(ListShownByKey(card->DBGrid, QStringLiteral("NKIZ"), Qt::Key_Return, Qt::NoModifier), nullptr);
    EXPECT_NE(ListShownByKey(card->DBGrid, QStringLiteral("NTIZ"), Qt::Key_Space, Qt::ControlModifier), nullptr);
    EXPECT_EQ(ListShownByKey(card->DBGrid, QStringLiteral("VR"), Qt::Key_Return, Qt::NoModifier), nullptr);
}

TEST_F(SourceCardTest, MonitoringTaskStringAndTransferOfThePlanFromTheYearResults)
{
    openCard();
    ASSERT_TRUE(card->kvDataSet->Locate(QStringLiteral("NIZ"), 21, {}));
    card->DBGrid->setFocus();
    EXPECT_EQ(card->MonitoringTask(), QStringLiteral("53051;1;1;-;21;;0"));
    // The plan reads the year's results (NPER 5); a source outside the list changes nothing.
    card->TakeMonitoringResults(true, 0, 0);
    EXPECT_EQ(pollutantsOf(21, -1), QStringLiteral("0303,0349"));
    EXPECT_EQ(pollutantsOf(77, -1), QString());
    EXPECT_EQ(DM->GetSQL(QStringLiteral("select KONC2 || ';' || MOS from B0304 where KODP='0000001' and YEAR_=2010 and "
                                        "NIZ=21 and KDZV='0349'")),
              QStringLiteral("12.00000000000000;0.1200000000000000"));
    card->TakeMonitoringResults(false, 21, 349);
    EXPECT_EQ(DM->GetSQL(QStringLiteral("select KONC2 || ';' || MOS from B0304 where KODP='0000001' and YEAR_=2010 and "
                                        "NIZ=21 and KDZV='0349'")),
              QStringLiteral("6.000000000000000;0.06000000000000000"));
}

// The monitoring module records the results of the shown period; the card takes the chosen ones.
TEST_F(SourceCardTest, MonitoringButtonCallsTheMonitoringModuleAndTakesItsResults)
{
    QFile::link(BuildPath(QStringLiteral("bin/watchpost.so")), folder.filePath(QStringLiteral("watchpost.so")));
    openCard();
    EXPECT_FALSE(card->MonitButton->isHidden());
    card->SetPeriod(3);
    card->TransferExecute(true);   // quarter 3 from quarter 2: no sources there yet
    card->SetPeriod(1);
    card->TransferExecute(true);
    ASSERT_TRUE(card->kvDataSet->Locate(QStringLiteral("NIZ"), 22, {}));
    card->DBGrid->setFocus();
    QString seen;
    WhenModal([&seen](QWidget* window) {
        seen = window->objectName();
        if (auto* choice = qobject_cast<TWatchpostForm*>(window)) {
            choice->AverageButton->setChecked(true);
            choice->accept();
        }
    });
    card->MonitActExecute();
    EXPECT_EQ(seen, QStringLiteral("WatchpostForm"));
    EXPECT_EQ(DM->GetSQL(QStringLiteral("select count(*) from MONTPOKREZ where KODP='0000001' and YEAR_=2010 and "
                                        "NPER=1 and NT=22")),
              QStringLiteral("1"));
    // Four fifths of the plan's 0.02 g/s in the quarter; the plan keeps its own.
    EXPECT_EQ(DM->GetSQL(QStringLiteral("select '' || cast(MOS as numeric(9,4)) from B0304K where KODP='0000001' and "
                                        "YEAR_=2010 and KV=1 and NIZ=22 and KDZV='0410'")),
              QStringLiteral("0.0160"));
    EXPECT_EQ(DM->GetSQL(QStringLiteral("select '' || cast(MOS as numeric(9,4)) from B0304 where KODP='0000001' and "
                                        "YEAR_=2010 and KV=-1 and NIZ=22 and KDZV='0410'")),
              QStringLiteral("0.0200"));
}

TEST_F(SourceCardTest, PeriodsTransferFromThePlanAndCheckTheHours)
{
    openCard();
    card->SetPeriod(2);
    card->UpdateCardActions();
    EXPECT_EQ(card->PaymentTask(), QStringLiteral("3102;1;0"));
    EXPECT_EQ(card->FormDataAct->text(), QStringLiteral("Перенос данных из 1 квартала без выбросов"));
    EXPECT_FALSE(card->CopyAct->isEnabled());
    EXPECT_EQ(card->kvDataSet->RecordCount(), 0);

    card->SetPeriod(1);
    card->TransferExecute(true);
    ASSERT_EQ(card->kvDataSet->RecordCount(), 4);   // with the fixture's sources 1 and 2
    ASSERT_TRUE(card->kvDataSet->Locate(QStringLiteral("NIZ"), 21, {}));
    EXPECT_EQ(card->kvDataSet->FieldByName(QStringLiteral("VR"))->AsInteger(), 2190);   // a quarter's hours at most
    EXPECT_EQ(pollutantsOf(21, 1), pollutantsOf(21, -1));
    EXPECT_TRUE(pollutantsOf(21, 1).startsWith(QStringLiteral("0303")));
    card->SetPeriod(2);
    card->TransferExecute(false);   // the sources of quarter 1 without their emissions
    EXPECT_EQ(card->kvDataSet->RecordCount(), 4);
    ASSERT_TRUE(card->kvDataSet->Locate(QStringLiteral("NIZ"), 21, {}));
    EXPECT_EQ(pollutantsOf(21, 2), QString());

    TMessageBoxSeen seen;
    WhenMessageBox(seen);
    card->kvDataSet->Edit();
    EXPECT_ANY_THROW(card->kvDataSet->FieldByName(QStringLiteral("VR"))->SetAsInteger(2191));
    card->kvDataSet->Cancel();
    EXPECT_TRUE(seen.Text.startsWith(QStringLiteral("Кол-во часов в квартал должно быть")));
    card->kvDataSet->Edit();
    card->kvDataSet->FieldByName(QStringLiteral("VR"))->SetAsInteger(2000);
    card->kvDataSet->Post();
    EXPECT_EQ(DM->GetSQL(QStringLiteral("select VR from B0316 where KODP='0000001' and YEAR_=2010 and KV=2 and NIZ=21"))
                  .toDouble(),
              2000);

    card->SetPeriod(PlanPeriod);
    ASSERT_TRUE(card->kvDataSet->Locate(QStringLiteral("NIZ"), 21, {}));
    EXPECT_EQ(card->kvDataSet->FieldByName(QStringLiteral("VR"))->AsInteger(), 8760);   // the plan is left alone
}

// A period transfer that fails is rolled back, shown, and the list opens again.
TEST_F(SourceCardTest, FailingPeriodTransferIsRolledBackAndShown)
{
    DM->ExecSQL(QStringLiteral("insert into B0316 (KODP, YEAR_, NIZ, KV, REG, VR) values ('0000001', 2010, 21, 3, '77', 1)"));
    openCard();
    for (int quarter : {1, 2}) {
        card->SetPeriod(quarter);
        card->TransferExecute(true);
    }
    card->SetPeriod(3);
    TMessageBoxSeen seen;
    WhenMessageBox(seen);
    card->TransferExecute(true);   // source 21 of quarter 3 is there already, in another region
    EXPECT_EQ(seen.Caption, QStringLiteral("Ошибка"));
    EXPECT_FALSE(seen.Text.isEmpty());
    EXPECT_TRUE(card->kvDataSet->Active());
    EXPECT_EQ(DM->GetSQL(QStringLiteral("select count(*) from B0316 where KODP='0000001' and YEAR_=2010 and KV=3")),
              QStringLiteral("1"));
    DM->ExecSQL(QStringLiteral("delete from B0316 where KODP='0000001' and YEAR_=2010 and KV=3"));
}

TEST_F(SourceCardTest, CopyDialogRefusesOldAndEmptyNumbersAndCopiesWithPollutants)
{
    openCard();
    TCopyNizForm dialog(card, 21);
    for (const char* refused : {"0", "", "21"}) {
        dialog.NizEdit->setText(QString::fromLatin1(refused));
        EXPECT_FALSE(dialog.CopyButton->isEnabled()) << refused;
    }
    dialog.NizEdit->setText(QStringLiteral("25"));
    EXPECT_TRUE(dialog.CopyButton->isEnabled());
    dialog.CopyButtonClick(2010, DemoEnterprise);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(pollutantsOf(25, -1), pollutantsOf(21, -1));
    EXPECT_TRUE(pollutantsOf(25, -1).startsWith(QStringLiteral("0303")));
    EXPECT_ANY_THROW(dialog.CopyButtonClick(2010, DemoEnterprise));   // 25 is there now
}

TEST_F(SourceCardTest, PerspectiveSourcesOfTheYearComeIntoThePlan)
{
    openCard();
    TCopyPerspForm dialog(card, DemoEnterprise, QStringLiteral("50"), 2010);
    EXPECT_TRUE(dialog.CopyButton->isEnabled());
    EXPECT_EQ(dialog.ListDS->FieldByName(QStringLiteral("NIZ"))->AsInteger(), 31);
    TCopyPerspForm none(card, DemoEnterprise, QStringLiteral("50"), 2011);
    EXPECT_FALSE(none.CopyButton->isEnabled());
    EXPECT_FALSE(none.EmptyLabel->isHidden());

    WhenModal([](QWidget* window) { static_cast<QDialog*>(window)->accept(); });   // "Перенести"
    TMessageBoxSeen seen;
    WhenMessageBox(seen);
    card->B310ActExecute();
    EXPECT_EQ(seen.Text, QStringLiteral("Данные перенесены"));
    EXPECT_TRUE(card->kvDataSet->Locate(QStringLiteral("NIZ"), 31, {}));
    EXPECT_EQ(pollutantsOf(31, -1), QStringLiteral("0337"));
}

TEST_F(SourceCardTest, InventoryPrintOfAnotherEnterprisesRowKeepsTheModulesEnterprise)
{
    openCard();
    card->kvDataSet->Edit();
    card->kvDataSet->FieldByName(QStringLiteral("KODP"))->SetAsString(QStringLiteral("0000001001"));
    const QString text = printedText([this] { card->PrintInventory(QStringLiteral("titli.dbr")); });
    card->kvDataSet->Cancel();
    EXPECT_TRUE(text.contains(QStringLiteral("Цех производства аммиака"))) << text.toStdString();
    EXPECT_EQ(CurKODP, DemoEnterprise);
    EXPECT_EQ(PredprName, QStringLiteral("АО \"Демохимзавод\""));

    const QString sources = printedText([this] { card->PrintInventory(QStringLiteral("b302i.dbr")); });
    EXPECT_TRUE(sources.contains(QStringLiteral("Дымовая труба котельной"))) << sources.toStdString();
}

// Every print of the card's two menus builds its report from the card's data without an error.
TEST_F(SourceCardTest, EveryPrintOfTheCardsMenusBuildsItsReport)
{
    openCard();
    TaskMode = 1;
    // Answers any message box while the prints run, keeping its text; it stops with the test.
    QStringList errors;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&errors] {
        for (QWidget* window : QApplication::topLevelWidgets())
            if (auto* box = qobject_cast<QMessageBox*>(window); box && box->isVisible()) {
                errors << box->text();
                box->done(QMessageBox::Ok);
            }
    });
    watch.start(10);
    for (QMenu* menu : {card->PrintItem, card->PrintItem2})
        for (QAction* item : menu->actions()) {
            const QString text = printedText([item] { item->trigger(); });
            EXPECT_FALSE(text.trimmed().isEmpty()) << item->text().toStdString();
        }
    EXPECT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char('\n')).toStdString();
}

TEST_F(SourceCardTest, DispatcherOpensTheCardOfTheEnterprise)
{
    QString shown;
    WhenModal([&shown](QWidget* window) {
        shown = window->objectName();
        window->close();
    });
    CurKODP = QStringLiteral("0000001001");   // an enterprise without subordinates
    EXPECT_EQ(DispatchTask(3020), 1);
    EXPECT_EQ(shown, QStringLiteral("B302Form"));
    CurKODP = DemoEnterprise;
}

// The task's source number positions the card; tasks of group 312 other than 3120 hide the
// pollutants' values.
TEST_F(SourceCardTest, DispatchedCardStandsOnTheTasksSourceAndHidesValuesForTheNormGroup)
{
    for (const char* statement : {
             "insert into B0302 (KODP, YEAR_, NIZ, REG, NKIZ) values ('0000001001', 2010, 5, '50', 'Труба 5')",
             "insert into B0302 (KODP, YEAR_, NIZ, REG, NKIZ) values ('0000001001', 2010, 12, '50', 'Труба 12')",
         })
        Database->Exec(QString::fromUtf8(statement));
    Database->Transaction().Commit();
    CurKODP = QStringLiteral("0000001001");
    const auto restore = qScopeGuard([] {
        CurKODP = DemoEnterprise;
        SourceNumberText.clear();
    });
    struct TCase
    {
        int group;
        const char* sourceNumber;
        int niz;
        bool valuesShown;
    };
    for (const TCase& c : {TCase{302, "12", 12, true}, TCase{302, "x", 5, true}, TCase{312, "", 5, false}}) {
        SourceNumberText = QString::fromLatin1(c.sourceNumber);
        TaskNumber = c.group * 10 + 1;
        int niz = 0;
        QList<bool> shownColumns;
        WhenModal([&](QWidget* window) {
            auto* opened = qobject_cast<TB302Form*>(window);
            if (opened) {
                niz = opened->kvDataSet->FieldByName(QStringLiteral("NIZ"))->AsInteger();
                for (int index = 2; index <= 5; ++index)
                    shownColumns << opened->ZVGrid->Column(index)->Visible();
            }
            window->close();
        });
        EXPECT_EQ(DispatchTask(c.group), 1);
        EXPECT_EQ(niz, c.niz) << c.group << ' ' << c.sourceNumber;
        EXPECT_EQ(shownColumns, QList<bool>(4, c.valuesShown)) << c.group;
    }
}

TEST_F(SourceCardTest, Picture)
{
    openCard();
    ASSERT_TRUE(card->kvDataSet->Locate(QStringLiteral("NIZ"), 21, {}));
    card->UpdateCardActions();
    EXPECT_FALSE(card->PeriodBox->isHidden());
    if (const QString shots = qEnvironmentVariable("VESTRA_SCREENSHOTS"); !shots.isEmpty()) {
        card->showNormal();
        card->resize(1200, 700);
        QApplication::processEvents();
        card->grab().save(shots + QStringLiteral("/air-source-card.png"));
    }
}

}   // namespace

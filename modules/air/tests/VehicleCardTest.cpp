// The vehicle cards of an enterprise and of a holding, the measurements at sources and the prints
// of the vehicles and journals, under the offscreen platform with the report engine printing into
// PDF. The picture of the vehicle card:
//   VESTRA_SCREENSHOTS=docs QT_QPA_PLATFORM=offscreen build/bin/airguard_tests --gtest_filter='*VehicleCard*Picture*'

#include "AirFixture.h"
#include "GridKeys.h"

#include "modules/air/core/AccountingJournals.h"
#include "modules/air/core/AirShell.h"
#include "modules/air/ui/B340PMForm.h"
#include "modules/air/ui/B401NGF.h"
#include "modules/air/ui/B401NOVF.h"
#include "modules/air/ui/Pod1Form.h"
#include "modules/air/ui/Pod3Form.h"
#include "modules/air/ui/StatementDialogs.h"
#include "modules/air/ui/TaskDispatch.h"
#include "modules/air/ui/TemplatePrint.h"
#include "modules/air/ui/VehicleChooser.h"

#include "shared/data/ErrorMessage.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/Field.h"
#include "platform/testing/PdfText.h"
#include "platform/ui/testing/ModalWindows.h"

#include <QAction>
#include <QLineEdit>
#include <QPointer>
#include <QScopeGuard>
#include <QTabBar>
#include <QTimer>
#include <QToolButton>
#include <QWindow>
#include <QKeyEvent>

namespace {

class VehicleCardTest : public AirWindowFixture
{
protected:
    static void SetUpTestSuite()
    {
        AirWindowFixture::SetUpTestSuite();
        for (const char* statement : {
                 "insert into B0402 (ID, KD, NAME) values (1, 2, 'Бензин неэтилированный')",
                 "insert into B0402 (ID, KD, NAME) values (1, 3, 'Дизельное топливо')",
                 "insert into B0402 (ID, KD, NAME) values (1, 6, 'Керосин')",
                 "insert into B0405 (ID, KDZV) values (2, '0402')",
                 "insert into B0405 (ID, KDZV) values (5, '0410')",
                 "insert into B0405 (ID, KDZV) values (5, '0303')",
                 "insert into B0406 (KODG, KDZV, MJ, MJN, KTIS) values (1, '0410', 2, 1, 1.5)",
                 "insert into B0406 (KODG, KDZV, MJ, MJN, KTIS) values (1, '0402', 1, 1, 1)",
                 "insert into B0401 (ID, KODP, YEAR_, REG, TIPAV, KODG, NASR, TIPD, KOD, TIPUN, PRIN, OBDV, KOLL, PROBG) "
                 "values (801, '0000001', 2010, '50', 1, 1, 'ВАЗ-2107', 3, 3, 1, 2, 1, 4, 100000)",
                 "insert into B0401 (ID, KODP, YEAR_, REG, TIPAV, KODG, NASR, GRUZ, TIPD, KOD, TIPUN, KOLL, PROBG) "
                 "values (802, '0000001', 2010, '50', 2, 2, 'ГАЗель', 1, 1, 2, 2, 2, 30000)",
                 "insert into B0401 (ID, KODP, YEAR_, REG, TIPAV, KODG, NASR, GRR, TIPD, KOD, KOLL) "
                 "values (803, '0000001', 2010, '50', 4, 5, 'Тепловоз ТЭМ2', 1, 3, 3, 1)",
                 "insert into B04011 (ID, KDZV, MOGP) values (803, '0303', 0.5)",
                 "insert into B04011 (ID, KDZV) values (801, '0303')",
                 "insert into B04011 (ID, KDZV) values (801, '0410')",
                 "insert into B0401 (ID, KODP, YEAR_, REG, TIPAV, KODG, NASR, TIPD, KOD, KOLL, PROBG) "
                 "values (804, '0000001001', 2010, '50', 1, 1, 'УАЗ цеха', 1, 2, 1, 5000)",
                 "insert into SPISOKKR (KODP, NGDU) values ('0000001001', '50')",
                 "insert into B0002 (KOD, PNAZ, SNAZ, OWNERID) values ('0000001001001', 'Участок', 'Участок', '0000001001')",
                 "insert into SPISOKKR (KODP, NGDU) values ('0000001001001', '50')",
                 "insert into B0303 (ID, KODP, YEAR_, NIZ, NGOU) values (960, '0000001', 2010, 1, 'Скруббер')",
                 "insert into B03031 (ID, KDZV, NZV, KPDF) values (960, '0303', 'Аммиак', 90)",
                 "insert into B03031 (ID, KDZV, NZV, KPDF) values (960, '0349', 'Хлор', 85)",
                 "insert into POD3VR (ID, DATEP, VRRG, PRITINA) values (960, '2010-03-01', 20, 'Ремонт')",
                 "insert into MONPROB (KODP, NUMPR, DAPROB, NT, SREDA, NPROB, OB, VR) values ('0000001', 1, '2010-04-02', 1, 4, "
                 "'П-1', 3600, 10)",
                 "insert into POD1ZV (YEAR_, KODP, NIZ, NUMPR, KDZV, KONCB, KONCA) values (2010, '0000001', 1, 1, '0303', 5, 1)",
                 "insert into POD1ZV (YEAR_, KODP, NIZ, NUMPR, KDZV, KONCB, KONCA) values (2010, '0000001', 1, 1, '0349', 1, 5)",
             })
            Database->Exec(QString::fromUtf8(statement));
        Database->Transaction().Commit();
    }


    static void selectColumn(TKVGrid* grid, const char* field)
    {
        grid->setFocus();
        for (int i = 0; i < grid->Columns().Count(); ++i)
            if (grid->Column(i)->FieldName() == QLatin1String(field))
                grid->SetSelectedIndex(i);
    }

    static void press(QWidget* widget, int key)
    {
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(widget, &event);
    }

    static int count(const QString& sql) { return DM->GetIntSQL(sql, -1); }
};

TEST_F(VehicleCardTest, ChooserOpensUnderTheCellAndStoresOnEnter)
{
    TB401NOVF card;
    card.resize(1000, 700);
    card.show();
    QApplication::processEvents();
    EXPECT_EQ(card.CardRegion(), QStringLiteral("50"));
    ASSERT_EQ(card.kvDataSet->RecordCount(), 1);
    EXPECT_EQ(card.DBGrid->Columns().Count(), 7);
    EXPECT_EQ(card.kvDataSet->FieldByName(QStringLiteral("TIPD"))->Text(), QStringLiteral("Д"));
    EXPECT_EQ(card.TipdEdit->text(), QStringLiteral("Дизельный"));
    EXPECT_EQ(card.NameTopEdit->text(), QStringLiteral("Дизельное топливо"));

    selectColumn(card.DBGrid, "TIPD");
    card.UpdateCardActions();
    ASSERT_TRUE(card.Action2->isEnabled());
    card.Action2->trigger();
    ASSERT_TRUE(card.Chooser->isVisible());
    EXPECT_EQ(card.Chooser->count(), 3);
    EXPECT_EQ(card.Chooser->currentItem()->text(), QStringLiteral("Д-Дизельный"));
    const QRect cell = card.DBGrid->GetCellRect(card.DBGrid->Col(), 1);
    EXPECT_EQ(card.Chooser->mapToGlobal(QPoint(0, 0)), card.DBGrid->mapToGlobal(cell.bottomLeft()) + QPoint(0, 1));
    card.Chooser->setCurrentRow(0);
    press(card.Chooser, Qt::Key_Return);
    EXPECT_FALSE(card.Chooser->isVisible());
    EXPECT_TRUE(card.DBGrid->hasFocus());
    // A petrol car: fuel 2, group 1, the petrol list instead of the diesel one.
    EXPECT_EQ(DM->GetSQL(QStringLiteral("select TIPD || ' ' || KOD || ' ' || KODG from B0401 where ID = 801")), QStringLiteral("1 2 1"));
    EXPECT_EQ(DM->GetSQL(QStringLiteral("select list(KDZV) from B04011 where ID = 801")), QStringLiteral("0402"));
    EXPECT_EQ(card.B415->RecordCount(), 1);

    // Esc leaves the row as it was.
    card.Action2->trigger();
    press(card.Chooser, Qt::Key_Down);
    press(card.Chooser, Qt::Key_Escape);
    EXPECT_EQ(count(QStringLiteral("select TIPD from B0401 where ID = 801")), 1);
}

TEST_F(VehicleCardTest, CopiedRowHasNoEmissionsUntilCountAndMileage)
{
    auto dropCopies = qScopeGuard([] {
        DM->ExecSQL(QStringLiteral("delete from B0401 where NASR = 'ВАЗ-2107' and ID <> 801"));
    });
    TB401NOVF card;
    card.show();
    card.DBGrid->setFocus();
    card.CopyAct->trigger();
    ASSERT_EQ(card.kvDataSet->RecordCount(), 2);
    const QVariant copy = card.kvDataSet->FieldByName(QStringLiteral("ID"))->AsVariant();
    EXPECT_NE(copy.toInt(), 801);
    EXPECT_EQ(card.kvDataSet->FieldByName(QStringLiteral("NASR"))->AsString(), QStringLiteral("ВАЗ-2107"));
    EXPECT_TRUE(card.kvDataSet->FieldByName(QStringLiteral("KOLL"))->IsNull());
    EXPECT_EQ(card.B415->RecordCount(), 0);
    card.kvDataSet->Edit();
    card.kvDataSet->FieldByName(QStringLiteral("KOLL"))->SetText(QStringLiteral("2"));
    EXPECT_EQ(card.B415->RecordCount(), 0);
    card.kvDataSet->Edit();
    card.kvDataSet->FieldByName(QStringLiteral("PROBG"))->SetText(QStringLiteral("20000"));
    EXPECT_GT(card.B415->RecordCount(), 0);
    EXPECT_EQ(card.B415->RecordCount(), count(QStringLiteral("select count(*) from B04011 where ID = 801")));
}

TEST_F(VehicleCardTest, SmallTruckOffersNoEngineChoiceAndOtherVehiclesKeepTheirPollutants)
{
    QStringList shown;
    SetErrorMessageHandler([&shown](const QString& text, const QString&) { shown << text; });
    auto restore = qScopeGuard([] { SetErrorMessageHandler({}); });
    TB401NOVF card;
    card.show();
    card.SetKind(2);
    ASSERT_EQ(card.kvDataSet->RecordCount(), 1);
    selectColumn(card.DBGrid, "TIPD");
    card.UpdateCardActions();
    EXPECT_FALSE(card.Action2->isEnabled());
    selectColumn(card.DBGrid, "GRUZ");
    card.UpdateCardActions();
    EXPECT_TRUE(card.Action2->isEnabled());

    card.SetKind(4);
    EXPECT_EQ(card.kvDataSet->FieldByName(QStringLiteral("GRR"))->Text(), QStringLiteral("Строительно-дорожные машины"));
    EXPECT_EQ(card.kvDataSet->FieldByName(QStringLiteral("KOD"))->Text(), QStringLiteral("Дизельное топливо"));
    ASSERT_EQ(card.B4011->RecordCount(), 1);
    card.B4011->Append();
    card.B4011->FieldByName(QStringLiteral("MOGP"))->SetAsFloat(1);
    EXPECT_THROW(card.B4011->Post(), EAbort);
    EXPECT_EQ(shown, QStringList{VehiclePollutantCodeMissingText});
    card.B4011->Cancel();
    EXPECT_EQ(count(QStringLiteral("select count(*) from B04011 where ID = 803")), 1);
}

TEST_F(VehicleCardTest, ReadOnlyModeBlocksEveryEdit)
{
    ReadOnlyMode = true;
    TB401NOVF card;
    card.show();
    selectColumn(card.DBGrid, "TIPD");
    card.UpdateCardActions();
    EXPECT_FALSE(card.Action2->isEnabled());
    EXPECT_FALSE(card.AddAct->isEnabled());
    EXPECT_FALSE(card.CopyAct->isEnabled());
    EXPECT_FALSE(card.Action10->isVisible());
    EXPECT_FALSE(card.kvDataSet->CanInsert || card.kvDataSet->CanEdit || card.kvDataSet->CanDelete);
    card.SetKind(4);
    EXPECT_FALSE(card.B4011->CanInsert || card.B4011->CanDelete);
    card.CopyVehicle();
    card.TransferYear();
    EXPECT_EQ(count(QStringLiteral("select count(*) from B0401 where KODP = '0000001'")), 3);
}

TEST_F(VehicleCardTest, FeeCallForTheVehiclesOfAQuarter)
{
    using RecordedCallsFunc = const char* (*)();
    const QString fee = folder.filePath(QStringLiteral("emissionfee.so"));
    ASSERT_TRUE(QFile::link(BuildPath(QStringLiteral("modules/air/tests/recording.so")), fee));
    const LibraryHandle recording = LoadLibraryFile(fee);
    ASSERT_NE(recording, nullptr);
    auto release = qScopeGuard([recording] {
        FreeLibraryHandle(recording);
        TaskText.clear();
    });
    TaskText = QStringLiteral("3402;2;0");
    TB401NOVF quarter(nullptr, 2);
    quarter.UpdateCardActions();
    EXPECT_TRUE(quarter.PaymentAct->isVisible());
    EXPECT_TRUE(quarter.PaymentAct->isEnabled());
    quarter.PaymentAct->trigger();
    EXPECT_TRUE(QString::fromUtf8(LibraryFunction<RecordedCallsFunc>(recording, "RecordedCalls")())
                    .endsWith(QStringLiteral("|50|3202;2;0\n")));
    TB401NOVF year(nullptr, 0);
    year.UpdateCardActions();
    EXPECT_FALSE(year.PaymentAct->isEnabled());
    // The project has no fee.
    CurYear = 0;
    EXPECT_FALSE(TB401NOVF(nullptr, 2).PaymentAct->isVisible());
}

TEST_F(VehicleCardTest, YearTransferFailureIsRolledBackAndShown)
{
    QStringList shown;
    SetErrorMessageHandler([&shown](const QString& text, const QString&) { shown << text; });
    auto restore = qScopeGuard([] {
        SetErrorMessageHandler({});
        DM->ExecSQL(QStringLiteral("delete from B0401 where KODP = '0000001' and YEAR_ = 0"));
    });
    TB401NOVF card;
    card.CopyYear(2010);
    EXPECT_TRUE(shown.isEmpty());
    EXPECT_EQ(count(QStringLiteral("select count(*) from B0401 where KODP = '0000001' and YEAR_ = 0")), 3);
    // A region code longer than the column takes fails inside the procedure: nothing stays.
    CurRegion = QString(40, QLatin1Char('5'));
    card.CopyYear(2010);
    EXPECT_EQ(shown.size(), 1);
    EXPECT_EQ(count(QStringLiteral("select count(*) from B0401 where KODP = '0000001' and YEAR_ = 0")), 3);
}

TEST_F(VehicleCardTest, HoldingCardGoesDownAndBackUp)
{
    TB401NGF card;
    card.show();
    ASSERT_EQ(card.SPISOK->RecordCount(), 1);
    EXPECT_EQ(card.ChosenEnterprise(), DemoEnterprise);
    card.UpdateNavigation();
    EXPECT_FALSE(card.UpPredprAct->isEnabled());
    EXPECT_EQ(card.kvDataSet->RecordCount(), 1);   // the holding's own car

    card.GoDown();
    EXPECT_EQ(card.ChosenEnterprise(), QStringLiteral("0000001001"));
    EXPECT_EQ(card.kvDataSet->FieldByName(QStringLiteral("NASR"))->AsString(), QStringLiteral("УАЗ цеха"));
    card.GoDown();
    EXPECT_EQ(card.ChosenEnterprise(), QStringLiteral("0000001001001"));
    EXPECT_EQ(card.kvDataSet->RecordCount(), 0);
    card.GoUp();
    EXPECT_EQ(card.ChosenEnterprise(), QStringLiteral("0000001001"));
    card.GoUp();
    EXPECT_EQ(card.ChosenEnterprise(), DemoEnterprise);
    card.UpdateNavigation();
    EXPECT_FALSE(card.UpPredprAct->isEnabled());

    // Other vehicles show the holding's wording.
    card.SetKind(4);
    EXPECT_EQ(card.kvDataSet->FieldByName(QStringLiteral("GRR"))->Text(), QStringLiteral("Строительно-дорожные машины и с/х техника"));
    EXPECT_EQ(card.DBGrid->Columns().Count(), 5);
}

TEST_F(VehicleCardTest, VehiclePrints)
{
    TB401NOVF card;
    card.show();
    const QString calculation = printedText([&] { card.Action5->trigger(); });
    for (const char* text : {"Расчет выбросов загрязняющих веществ от легковых автомобилей", "ВАЗ-2107", "Бутан", "Итого по предприятию"})
        EXPECT_TRUE(calculation.contains(QString::fromUtf8(text))) << text << "\n" << qPrintable(calculation);
    const QString characteristics = printedText([&] { card.Action9->trigger(); });
    for (const char* text : {"Характеристика транспортных средств", "Тепловоз ТЭМ2", "ГАЗель", "Московская область"})
        EXPECT_TRUE(characteristics.contains(QString::fromUtf8(text))) << text << "\n" << qPrintable(characteristics);
    const QString emissions = printedText([&] { card.Action8->trigger(); });
    EXPECT_TRUE(emissions.contains(QStringLiteral("Аммиак"))) << qPrintable(emissions);
}

TEST_F(VehicleCardTest, MeasurementsAtSourcesComputeAndPrint)
{
    TPod1Form pod1;
    pod1.show();
    ASSERT_TRUE(pod1.kvDataSet->Locate(QStringLiteral("NIZ"), 1, {}));
    ASSERT_EQ(pod1.ProbDS->RecordCount(), 1);
    ASSERT_EQ(pod1.ZVDS->RecordCount(), 2);
    EXPECT_EQ(pod1.ZVDS->FieldByName(QStringLiteral("MOS"))->Text(), QStringLiteral("1"));   // 3600 m3/h at 1 mg/m3
    pod1.ZVDS->Next();
    EXPECT_EQ(pod1.ZVDS->FieldByName(QStringLiteral("ULOV"))->Text(), QStringLiteral("0"));   // more after cleaning
    const QString printed = printedText([&] { pod1.PrintAct->trigger(); });
    for (const char* text : {"ПОД-1", "П-1", "Аммиак"})
        EXPECT_TRUE(printed.contains(QString::fromUtf8(text))) << text << "\n" << qPrintable(printed);
}

TEST_F(VehicleCardTest, JournalAndPollutersPrints)
{
    TPod3Form journal;
    ASSERT_TRUE(journal.kvDataSet->Locate(QStringLiteral("ID"), 960, {}));
    EXPECT_EQ(journal.Print2Text(), QStringLiteral("ID=960\r\n_POLL1=0303 Аммиак - 90%\r\n_POLL2=0349 Хлор - 85%"));
    const QString printed = printedText([&] { journal.Print2Act->trigger(); });
    for (const char* text : {"Журнал учета работы установок очистки газов", "Ремонт", "0303 Аммиак - 90%", "0349 Хлор - 85%"})
        EXPECT_TRUE(printed.contains(QString::fromUtf8(text))) << text << "\n" << qPrintable(printed);

    const QString polluters = printedText([] { TListOsnPrForm(nullptr, QStringLiteral("ListPr.dbr")).PrintButton->click(); });
    EXPECT_TRUE(polluters.contains(QStringLiteral("Демохимзавод"))) << qPrintable(polluters);
}

TEST_F(VehicleCardTest, MeasuresAreNumberedAndTotalledByTheDatabase)
{
    auto drop = qScopeGuard([] { DM->ExecSQL(QStringLiteral("delete from B0340PM")); });
    TB340PMForm measures;
    measures.kvDataSet->Append();
    measures.UpdateMeasureControls();
    EXPECT_FALSE(measures.ORGrid->isEnabled());   // no number yet
    measures.kvDataSet->FieldByName(QStringLiteral("NAME"))->SetText(QStringLiteral("Замена циклона рукавным фильтром"));
    ASSERT_EQ(measures.kvDataSet->FieldByName(QStringLiteral("NUM"))->AsInteger(), 1);
    measures.UpdateMeasureControls();
    EXPECT_TRUE(measures.ORGrid->isEnabled());

    measures.ORDS->Append();
    measures.ORDS->FieldByName(QStringLiteral("YEAR_"))->SetAsInteger(2010);
    measures.ORDS->FieldByName(QStringLiteral("SUM1"))->SetAsFloat(1.5);
    measures.ORDS->FieldByName(QStringLiteral("SUM3"))->SetAsFloat(2);
    measures.ORDS->Post();
    EXPECT_DOUBLE_EQ(measures.ORDS->FieldByName(QStringLiteral("SUMYEAR"))->AsFloat(), 3.5);
    EXPECT_DOUBLE_EQ(measures.kvDataSet->FieldByName(QStringLiteral("SUMOR"))->AsFloat(), 3.5);
    measures.kvDataSet->Append();
    measures.kvDataSet->FieldByName(QStringLiteral("NAME"))->SetText(QStringLiteral("Орошение склада"));
    EXPECT_EQ(measures.kvDataSet->FieldByName(QStringLiteral("NUM"))->AsInteger(), 2);
    EXPECT_EQ(count(QStringLiteral("select count(*) from B0340PM_OR")), 1);
}

TEST_F(VehicleCardTest, MeasuresInReadOnlyMode)
{
    ReadOnlyMode = true;
    TB340PMForm measures;
    EXPECT_TRUE(measures.SpeedButton1->isHidden());
    EXPECT_TRUE(measures.SpeedButton2->isHidden());
    for (TkvIBDataSet* year : {measures.ORDS, measures.KVDS, measures.SVDS})
        EXPECT_FALSE(year->CanInsert || year->CanEdit || year->CanDelete);
}

TEST_F(VehicleCardTest, JournalHeaderSpansItsColumnsAndRepeatsALine)
{
    TPod3Form journal;
    journal.resize(1000, 600);
    journal.show();
    ASSERT_TRUE(journal.kvDataSet->Locate(QStringLiteral("ID"), 960, {}));
    journal.LayOutJournalHeader();
    QLabel* caption = nullptr;
    for (QLabel* label : journal.VrHeader->findChildren<QLabel*>())
        if (label->text() == QStringLiteral("Количество отработанных часов в сутки"))
            caption = label;
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->width(), journal.VrGrid->ColumnWidth(1) + journal.VrGrid->ColumnWidth(2) + 2);
    // The caption's group starts over the first of its columns.
    const QRect first = journal.VrGrid->GetCellRect(journal.VrGrid->IndicatorOffset() + 1, 0);
    EXPECT_NEAR(caption->parentWidget()->x(), first.x(), 4);

    journal.VrGrid->setFocus();
    journal.CopyJournalRow();
    ASSERT_EQ(journal.kvDataSetVR->State(), dsInsert);
    EXPECT_EQ(journal.kvDataSetVR->FieldByName(QStringLiteral("PRITINA"))->AsString(), QStringLiteral("Ремонт"));
    EXPECT_TRUE(journal.kvDataSetVR->FieldByName(QStringLiteral("DATEP"))->IsNull());
    journal.kvDataSetVR->Cancel();
    journal.DBGrid->setFocus();
    journal.CopyJournalRow();   // the unit list takes no rows
    EXPECT_NE(journal.kvDataSet->State(), dsInsert);
}

// Enter on the unit's type of cleaning opens its list.
TEST_F(VehicleCardTest, EnterOnTheJournalsCleaningTypeOpensItsList)
{
    TPod3Form journal;
    journal.show();
    EXPECT_EQ(ListShownByKey(journal.DBGrid, QStringLiteral("NMETOD")), journal.CleaningTypes);
}

TEST_F(VehicleCardTest, TasksOpenTheCards)
{
    QStringList opened;
    const auto closeShown = [&opened] {
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window->isVisible() && (qobject_cast<TB401NOVF*>(window) || qobject_cast<TB401NGF*>(window))) {
                opened << window->objectName();
                window->close();
            }
    };
    for (int task : {3401, 3410}) {
        TaskNumber = task;
        QTimer::singleShot(100, closeShown);
        DispatchTask(task / 10);
    }
    // The demo enterprise owns a workshop: task 341 browses the holding.
    EXPECT_EQ(opened, (QStringList{QStringLiteral("B401NOVF"), QStringLiteral("B401NGF")}));
}

// The holding's measurements: the subdivisions window with the sources docked in it is the one window
// of the task, and closing it, by "Выход" or by its title bar, takes the sources window along.
TEST_F(VehicleCardTest, MeasurementsOfAHoldingOpenOneWindowAndCloseWhole)
{
    const std::function<void(QWidget*)> closings[] = {
        [](QWidget* browser) { browser->findChild<QToolButton*>(QStringLiteral("CloseButton"))->click(); },
        [](QWidget* browser) { browser->windowHandle()->close(); },
    };
    for (const auto& close : closings) {
        QPointer<TPod1Form> sources;
        QStringList shown;
        WhenModal([&](QWidget* browser) {
            sources = browser->findChild<TPod1Form*>();
            if (!sources)
                for (QWidget* window : QApplication::topLevelWidgets())
                    if (auto* form = qobject_cast<TPod1Form*>(window))
                        sources = form;
            for (QWidget* window : QApplication::topLevelWidgets())
                if (window->isVisible() && !window->testAttribute(Qt::WA_DontShowOnScreen))
                    shown << window->windowTitle().trimmed();
            close(browser);
        });
        TaskNumber = 3041;
        DispatchTask(304);
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(shown, QStringList{QStringLiteral("ПОД-1")});
        EXPECT_FALSE(sources) << "the sources window outlived the window holding its content";
    }
}

TEST_F(VehicleCardTest, VehicleCardPicture)
{
    TB401NOVF card;
    card.showNormal();
    card.resize(1000, 640);
    QApplication::processEvents();
    EXPECT_EQ(card.PageControl1->count(), 4);
    EXPECT_EQ(card.DBGrid->height(), 240);
    EXPECT_GT(card.B415->RecordCount(), 0);
    if (const QString shots = qEnvironmentVariable("VESTRA_SCREENSHOTS"); !shots.isEmpty())
        card.grab().save(shots + QStringLiteral("/air-vehicle-card.png"));
}

}   // namespace

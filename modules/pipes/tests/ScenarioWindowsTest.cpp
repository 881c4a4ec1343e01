// The scenario spill run through ShowKl with its cancel, the automatic outflow of a segment, the
// specific damage window of method 70, the land pollution payment and the natural recovery window of
// method 71, the two methods as calculations and as pickers.
// With VESTRA_SCREENSHOTS set to a folder, the recovery window is saved there:
//   VESTRA_SCREENSHOTS=docs QT_QPA_PLATFORM=offscreen build/bin/pipes_scenario_tests --gtest_filter='*Picture*'

#include "MessageBoxAnswers.h"
#include "PrintFolder.h"
#include "ScenarioFixture.h"

#include "modules/pipes/ui/CalcByLines.h"
#include "modules/pipes/ui/GroundWaterWnd.h"
#include "modules/pipes/ui/NonCalcableWnd.h"
#include "modules/pipes/ui/PipesShow.h"
#include "modules/pipes/ui/Window24.h"
#include "modules/pipes/ui/Window28.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/grids/HeaderPanels.h"
#include "shared/grids/KVGrid.h"
#include "shared/report/ReportBinding.h"

#include "platform/testing/PdfText.h"

#include "platform/ui/testing/ModalWindows.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QToolButton>
#include <QMenu>
#include <QVBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QTest>
#include <QToolBar>

using namespace pipes;

namespace {

class ScenarioWindows : public ScenarioFixture
{
protected:
    static void SetUpTestSuite()
    {
        ScenarioFixture::SetUpTestSuite();
        RegisterCalcByLinesEntry();
        RegisterGroundWaterEntry();
        RegisterWindow24Entry();
        static bool rates = false;
        if (!rates)
            Exec({"insert into B3022 (ID, RP, RZ, RA) values (1, 500, 100, 20)", "insert into B3022 (ID, RP, RZ, RA) values (2, 1000, 200, 50)",
                  "insert into B3022 (ID, RP, RZ, RA) values (3, 1500, 300, 80)"});
        rates = true;
    }
    void TearDown() override
    {
        ForgetModalWatches();
        CreateDM();
    }
    // The entry frees the data module; the test goes on with a new one.
    static QString showKl(const char* kind, const QString& current)
    {
        const QString answer = RunShowKl(QStringLiteral("SYSDBA"), QString(), Database->Path(), QString::fromLatin1(kind), 0, 1,
                                         QStringLiteral("'0000001';'0';2024;"), current);
        CreateDM();
        return answer;
    }
    static void Record(const char* id)
    {
        DM->ExecSql(QStringLiteral("insert into HELDRA_FAILURE (ID, KODP, FDATE, COUNT_NMB) values (?, '0000001', CURRENT_DATE, 7)"),
                    {QString::fromLatin1(id)});
    }
    static QString Descriptors(const char* record)
    {
        return SqlValue(QStringLiteral("select list(ID || '=' || VAL, '|') from (select ID, VAL from HELDRA_DESCR where IDM=? order by ID)"),
                        {QString::fromLatin1(record)});
    }
    static QString Zone(const char* record)
    {
        return SqlValue(QStringLiteral("select CL01 from HELDRA_INFO where IDM=? and PKIND in (71, 1071)"), {QString::fromLatin1(record)});
    }
    // Clicks the first map label of that text.
    static void click(QWidget* window, const char* text)
    {
        for (QLabel* label : window->findChildren<QLabel*>())
            if (label->text() == QString::fromUtf8(text) && label->property("tag").isValid()) {
                QTest::mouseClick(label, Qt::LeftButton);
                return;
            }
        ADD_FAILURE() << text;
    }
};

}   // namespace

TEST_F(ScenarioWindows, SpillRunThroughShowKlAndItsCancel)
{
    ResetScenario(0.85, 0.001);
    EXPECT_EQ(showKl("1028", QString()), QStringLiteral("0"));
    EXPECT_EQ(showKl("1028", QStringLiteral("AV1")), QStringLiteral("1"));
    EXPECT_GT(Value(QStringLiteral("select V1 from USLUDGE12 where IDAV = 'AV1' and ID = 'SPG3' and NPP = '123'")), 0);

    // "Отмена" before the first hole row: the pressures posted so far stay, no volume is stored
    ResetScenario(0.85, 0.001);
    QTimer::singleShot(0, [] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("CalcByLinesWnd") && w->isVisible())
                w->findChild<QPushButton*>(QStringLiteral("Button1"))->click();
    });
    EXPECT_EQ(showKl("1028", QStringLiteral("AV1")), QStringLiteral("0"));
    EXPECT_EQ(Value(QStringLiteral("select P1 from USLUDGE where IDAV = 'AV1' and ID = 'SPG1'")), 5);
    EXPECT_EQ(SqlValue(QStringLiteral("select count(*) from USLUDGE12 where IDAV = 'AV1' and V1 is not null")), QStringLiteral("0"));

    // a negative pressure ends the run quietly
    ResetScenario(0.85, 0.001, -2);
    EXPECT_EQ(showKl("1028", QStringLiteral("AV1")), QStringLiteral("0"));
}

TEST_F(ScenarioWindows, AutomaticOutflowOfASegment)
{
    ResetScenario(0.85, 0.001);
    Exec({"insert into USLUDGEP (IDAV, ID, M, J, K, P) values ('AV1', 'SPG1', 1, 0, 0, 100)",
          "insert into USLUDGEP (IDAV, ID, M, J, K, P) values ('AV1', 'SPG1', 1, 2, 0, 10)",
          "insert into USLUDGEP (IDAV, ID, M, J, K, P) values ('AV1', 'SPG1', 1, 2, 3, 30)"});
    const auto holes = [] { return SqlValue(QStringLiteral("select count(*) from b3002hole where ID3002 = 'SPG1' and KIND = 6")); };
    {
        // SPG1 rises: the damage at its start under its stored end pressure of 4 MPa
        TNonCalcableWnd window(QStringLiteral("AV1;SPG1;123"), true);
        window.OpenTable();
        EXPECT_EQ(window.Code.M * 100 + window.Code.J * 10 + window.Code.K, 123);
        EXPECT_EQ(window.Result(QStringLiteral("K3")), QStringLiteral("0"));
        EXPECT_EQ(window.Result(QStringLiteral("ZM")), QStringLiteral("100"));
        EXPECT_EQ(window.Result(QStringLiteral("T")), QStringLiteral("0,167"));
        EXPECT_EQ(window.Result(QStringLiteral("K6")), QStringLiteral("0,500"));
        EXPECT_EQ(window.Result(QStringLiteral("S1")), QStringLiteral("346,341"));
        // SPG3 lies higher than the segment's end and drains into the damage
        EXPECT_EQ(window.Result(QStringLiteral("G1")), QStringLiteral("500"));
        EXPECT_FALSE(window.findChild<QLineEdit*>(QStringLiteral("ZMEdit"))->isReadOnly());
        window.CountAct->trigger();
        EXPECT_EQ(holes(), QStringLiteral("2"));
        EXPECT_EQ(window.kvIBDataSet3002HOLE->FieldByName(QStringLiteral("NAME"))->AsString(), QStringLiteral("Ромб"));
        window.close();
    }
    EXPECT_EQ(holes(), QStringLiteral("0"));

    // SPG2 falls: the damage at its end; without the right to calculate the place stays read-only
    TNonCalcableWnd falling(QStringLiteral("AV1;SPG2;1"), false);
    falling.OpenTable();
    EXPECT_EQ(falling.Result(QStringLiteral("K3")), QStringLiteral("300"));
    EXPECT_EQ(falling.Result(QStringLiteral("ZM")), QStringLiteral("95"));
    EXPECT_FALSE(falling.CountAct->isEnabled());
    EXPECT_EQ(HelpOpened(falling.HelpAct), QStringList{QStringLiteral("ShowHelp(\"met1996.chm\",\"\")")});
    EXPECT_TRUE(falling.findChild<QLineEdit*>(QStringLiteral("K3Edit"))->isReadOnly());
    // the shape column takes what the area column leaves, 13 pixels less; the status names the column
    falling.resize(1000, 700);
    falling.show();
    falling.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&falling));
    const TDBGridColumns& c = falling.HoleGrid->Columns();
    EXPECT_EQ(c[0]->Width(), ClientWidthOf(falling.HoleGrid) - c[1]->Width() - 13);
    falling.HoleGrid->setFocus();
    falling.HoleGrid->SetSelectedIndex(1);
    EXPECT_EQ(falling.StatusHint->text(), QStringLiteral("Площадь отверстия, м2"));
}

TEST_F(ScenarioWindows, RecoveryPickerAnswersTheClickedZone)
{
    Record("R71");
    DM->ExecSql(QStringLiteral("insert into HELDRA_INFO (ID, IDM, PKIND, CL01) values ('I71', 'R71', 1071, 9)"));
    // the stored zone shows, the answer is empty when nothing is clicked
    QString shown;
    WhenModal([&](QWidget* w) {
        auto* window = static_cast<TGroundWaterWnd*>(w);
        shown = window->Edit1->text() + QLatin1Char('/') + window->Edit2->text() + QLatin1Char('/')
                + window->TimeLabel->text() + QLatin1Char('/') + window->TimeEdit->text();
        EXPECT_TRUE(window->SelectBar->isVisibleTo(window));
        window->close();
    });
    EXPECT_EQ(showKl("1023", QStringLiteral("R71")), QString());
    EXPECT_EQ(shown, QStringLiteral("25,0/12/№ расч./7"));

    // "Выбор" answers the zone and saves nothing
    DM->ExecSql(QStringLiteral("update HELDRA_INFO set CL01 = 4 where ID = 'I71'"));
    WhenModal([&](QWidget* w) {
        click(w, "1Б");
        w->findChild<QAction*>(QStringLiteral("SelectAct"))->trigger();
    });
    EXPECT_EQ(showKl("1023", QStringLiteral("R71")), QStringLiteral("1Б"));
    EXPECT_EQ(Zone("R71"), QStringLiteral("4"));
    EXPECT_EQ(Descriptors("R71"), QString());

    // "Сургут" and "Назад": the zone stored, both periods written as shown
    WhenModal([&](QWidget* w) {
        click(w, "Сургут");
        w->findChild<QAction*>(QStringLiteral("CloseAct"))->trigger();
    });
    EXPECT_EQ(showKl("1023", QStringLiteral("R71")), QStringLiteral("5В"));
    EXPECT_EQ(Zone("R71"), QStringLiteral("9"));
    EXPECT_EQ(Descriptors("R71"), QStringLiteral("1=25,0|2=12"));
    EXPECT_EQ(showKl("1023", QStringLiteral("0")), QString());
}

TEST_F(ScenarioWindows, RecoveryWithoutAZoneWritesDashes)
{
    Record("R72");
    TGroundWaterWnd window(71, QStringLiteral("R72"), QString());
    window.OpenData();
    EXPECT_EQ(window.Edit1->text(), QString());
    EXPECT_EQ(window.TimeLabel->text(), QStringLiteral("Время"));
    EXPECT_FALSE(window.SelectBar->isVisibleTo(&window));
    // "Помощь" is a menu of the help and the normative documents, these on their page of met2000.chm
    QMenu* help = nullptr;
    for (QToolButton* button : window.ToolBar2->findChildren<QToolButton*>())
        if (button->text() == QStringLiteral("Помощь") && button->menu())
            help = button->menu();
    ASSERT_NE(help, nullptr);
    QStringList items;
    for (QAction* item : help->actions())
        items << item->text();
    EXPECT_EQ(items, (QStringList{QStringLiteral("Помощь"), QStringLiteral("Нормативные документы")}));
    EXPECT_EQ(HelpOpened(window.NMDAct), QStringList{QStringLiteral("ShowHelp(\"met2000.chm\",\"app7.htm\")")});
    window.CloseActExecute();
    EXPECT_EQ(Zone("R72"), QStringLiteral("0"));
    EXPECT_EQ(Descriptors("R72"), QStringLiteral("1=-|2=-"));
    EXPECT_EQ(SqlValue(QStringLiteral("select KIND from HELDRA_FAILURE where ID = 'R72'")), QStringLiteral("71"));
}

TEST_F(ScenarioWindows, Picture)
{
    const QString shots = qEnvironmentVariable("VESTRA_SCREENSHOTS");
    if (shots.isEmpty())
        GTEST_SKIP() << "VESTRA_SCREENSHOTS names no folder";
    Record("R73");
    TGroundWaterWnd window(71, QStringLiteral("R73"), QString());
    window.OpenData();
    window.SetVal(9);
    window.resize(1200, 560);
    window.show();
    QApplication::processEvents();
    EXPECT_TRUE(window.grab().save(shots + QStringLiteral("/pipes-recovery.png")));
}

TEST_F(ScenarioWindows, SpecificDamageByTheAreaIndex)
{
    Record("D70");
    {
        TWindow24 window(70, QStringLiteral("D70"), QString());
        window.OpenData();
        EXPECT_TRUE(window.DataPanel->isVisibleTo(&window));
        // the rates' titles lie over their columns, the measure's caption across the three
        window.show();
        QApplication::processEvents();
        QLabel *water = nullptr, *measure = nullptr;
        for (QLabel* title : window.RatesHeader->findChildren<QLabel*>()) {
            if (title->text().contains(QStringLiteral("d (вода)")))
                water = title;
            if (title->text().startsWith(QStringLiteral("Показатель")))
                measure = title;
        }
        ASSERT_TRUE(water && measure);
        EXPECT_EQ(water->width(), window.RatesGrid->Columns()[1]->Width() + 1);
        EXPECT_EQ(measure->mapTo(window.RatesHeader, QPoint()).x(), water->mapTo(window.RatesHeader, QPoint()).x());
        EXPECT_EQ(measure->width(), (130 + 1) + (130 + 1) + (150 + 1));
        window.hide();
        // no masses: nothing to pay
        window.MenuItem1Click();
        EXPECT_EQ(Value(QStringLiteral("select FPAY_4_2000 from B3001 where ID = 'D70'")), 0);
        EXPECT_EQ(Descriptors("D70"), QStringLiteral("1=-"));

        // the label "2" of the map picks the index, the masses give the sum
        click(&window, "2");
        EXPECT_EQ(window.IndexLabel->text(), QStringLiteral("Индекс района - 2"));
        window.kvIBDataSet3001->Edit();
        window.kvIBDataSet3001->FieldByName(QStringLiteral("FMASSWP"))->SetAsFloat(2);
        window.kvIBDataSet3001->FieldByName(QStringLiteral("FTMASS"))->SetAsFloat(3);
        window.kvIBDataSet3001->FieldByName(QStringLiteral("FEVLANDMASST"))->SetAsFloat(0.5);
        window.MenuItem1Click();
        EXPECT_EQ(Value(QStringLiteral("select FPAY_4_2000 from B3001 where ID = 'D70'")), 2625);
        EXPECT_EQ(SqlValue(QStringLiteral("select REG_INDEX from B3001 where ID = 'D70'")), QStringLiteral("2"));
        EXPECT_EQ(Descriptors("D70"), QStringLiteral("1=2625,00"));
        EXPECT_EQ(SqlValue(QStringLiteral("select KIND from HELDRA_FAILURE where ID = 'D70'")), QStringLiteral("70"));

        // the print through the report engine
        const TPrintFolder folder;
        QFile::link(BuildPath(QStringLiteral("bin/repcore.so")), folder.File(QStringLiteral("repcore.so")));
        const QString pdf = folder.File(QStringLiteral("damage.pdf"));
        PrintShownReportInto(pdf);
        {
            TBoxAnswers boxes;
            window.N6Click();
            EXPECT_TRUE(boxes.Texts.isEmpty()) << qPrintable(boxes.Texts.join(QLatin1Char('\n')));
        }
        StopPrintingShownReports();
        UnloadReportLibrary();
        const QString printed = PdfTextLines(pdf).join(QLatin1Char('\n'));
        EXPECT_TRUE(printed.contains(QStringLiteral("Пу=2*1000+3*200+0,5*50=2625 руб."))) << qPrintable(printed);
    }
    // reopened, the list starts on the stored index
    TWindow24 again(70, QStringLiteral("D70"), QString());
    again.OpenData();
    EXPECT_EQ(again.IndexLabel->text(), QStringLiteral("Индекс района - 2"));
}

TEST_F(ScenarioWindows, SpecificDamageDockedAndAsPicker)
{
    Record("D71");
    DM->ExecSql(QStringLiteral("insert into HELDRA_INFO (ID, IDM, PKIND) values ('I70', 'D71', 70)"));
    {
        QWidget host;
        auto* window = new TWindow24(70, QStringLiteral("D71"), QStringLiteral("I70"), &host);
        window->setWindowFlags(Qt::Widget);
        window->OpenData();
        host.show();
        window->show();
        EXPECT_TRUE(window->Docked);
        window->MenuItem1Click();
        EXPECT_EQ(Descriptors("D71"), QString());
        EXPECT_EQ(SqlValue(QStringLiteral("select KIND from HELDRA_FAILURE where ID = 'D71'")), QString());
        EXPECT_FALSE(SqlValue(QStringLiteral("select ID from B3001 where ID = 'D71'")).isEmpty());
    }

    WhenModal([](QWidget* w) { w->close(); });
    EXPECT_EQ(showKl("1024", QStringLiteral("D71")), QString());
    WhenModal([](QWidget* w) {
        auto* window = static_cast<TWindow24*>(w);
        EXPECT_FALSE(window->DataPanel->isVisibleTo(window));
        window->Label28Click(2);
        window->SelectAct->trigger();
    });
    EXPECT_EQ(showKl("1024", QStringLiteral("D71")), QStringLiteral("2"));

    // a record the register lacks is made from the planning side's object
    DM->ExecSql(QStringLiteral("insert into USH_OBJ (ID, DRASCH, KODP, NRASCH, NAIM) values ('U1', '2024-03-01', '0000001', '15', 'Расчет по объекту')"));
    TWindow24 made(1070, QStringLiteral("U1"), QString());
    EXPECT_EQ(SqlValue(QStringLiteral("select COUNT_NMB || '/' || KODP from HELDRA_FAILURE where ID = 'U1'")), QStringLiteral("15/0000001"));
}

TEST_F(ScenarioWindows, LandPaymentFromTheLaboratoryProtocol)
{
    Exec({"insert into KLSONZ (KSONZ, COST) values (1, 50000)", "insert into KLER (KOD, NAME, VAL) values ('K1', 'Район', 1.5)",
          "insert into KLZF (KZF, NAME, LEV2, LEV3, LEV4, LEV5) values (1, 'Нефтепродукты', 1, 2, 3, 5)",
          "insert into KLZF (KZF, NAME, LEV2, LEV3, LEV4, LEV5) values (2, 'Свинец', 1, 2, 3, 5)",
          "insert into B3002 (ID) values ('C28')",
          "insert into B3001 (ID, KSONZ, KER, FKPER_1, FKPER_3) values ('C28', '1', 'K1', 1, 1)",
          "insert into B3005 (ID, MODE, FEXECUTOR) values ('L1', 0, 'ЦЗЛ')",
          "insert into B3005PAR (ID, ID3005, MODE, KZV, EI) values ('LP1', 'L1', 0, '1', '69')",
          "insert into B3005PAR (ID, ID3005, MODE, KZV, EI) values ('LP2', 'L1', 0, '2', '69')",
          "insert into B3004 (ID, ID3001, PT, ID3005) values ('PR1', 'C28', 0, 'L1')",
          "insert into B3004PAR (ID, ID3004, MODE, KZV, CONCENTRATION, NORM_VALUE, FAREA) values ('I1', 'C28', 0, '1', 10, 1, 20000)"});
    const auto payment = [] { return Value(QStringLiteral("select FPAY_CH from B3001 where ID = 'C28'")); };
    const auto indicators = [] { return SqlValue(QStringLiteral("select list(KZV, ',') from (select KZV from B3004PAR where ID3004 = 'C28' order by KZV)")); };
    QWidget host;
    auto* window = new TWindow28(&host, true, 0, QStringLiteral("C28"));
    EXPECT_EQ(window->kvIBDataSet->FieldByName(QStringLiteral("DEG_CONT"))->AsFloat(), 2);
    EXPECT_TRUE(window->ListAct->isEnabled());
    // the name takes what the other eight columns and the nine grid lines leave, 13 pixels more
    auto* layout = new QVBoxLayout(&host);
    layout->addWidget(window);
    host.resize(1200, 700);
    host.show();
    QApplication::processEvents();
    int others = 0;
    for (int column = 1; column < 9; ++column)
        others += window->DBGrid->Columns()[column]->Width();
    EXPECT_EQ(window->DBGrid->Columns()[0]->Width(), ClientWidthOf(window->DBGrid) - others - 9 - 13);
    EXPECT_EQ(window->DBGrid->Columns()[4]->PickList, (QStringList{QStringLiteral("ПДК"), QStringLiteral("ОДК"), QStringLiteral("ФОН")}));
    window->CalcActExecute();
    EXPECT_EQ(payment(), 300000);

    // the type column sets the norm type
    window->kvIBDataSet->Edit();
    window->kvIBDataSet->FieldByName(QStringLiteral("NORM_NAME"))->SetAsString(QStringLiteral("ОДК"));
    window->kvIBDataSet->Post();
    EXPECT_EQ(SqlValue(QStringLiteral("select NORM_TYPE from B3004PAR where ID = 'I1'")), QStringLiteral("2"));

    // "Нет" keeps the list; "Да" replaces it by the laboratory's
    {
        TBoxAnswers no(QMessageBox::No);
        window->ListActExecute();
    }
    EXPECT_EQ(indicators(), QStringLiteral("1"));
    {
        TBoxAnswers yes(QMessageBox::Yes);
        window->ListActExecute();
        EXPECT_TRUE(yes.Texts.value(0).endsWith(QStringLiteral("лаборатории ЦЗЛ?"))) << qPrintable(yes.Texts.value(0));
    }
    EXPECT_EQ(indicators(), QStringLiteral("1,2"));
    // the laboratory's rows carry no concentration: nothing to pay
    window->CalcActExecute();
    EXPECT_EQ(payment(), 0);

    // hosted by the sections window the print does nothing
    TBoxAnswers boxes;
    window->PrintActExecute();
    EXPECT_TRUE(boxes.Texts.isEmpty());

    // a card without indicators or a damage row: the calculation makes the row and pays nothing
    Exec({"insert into B3002 (ID) values ('C30')"});
    TWindow28 empty(&host, true, 0, QStringLiteral("C30"));
    EXPECT_FALSE(empty.ListAct->isEnabled());
    empty.CalcActExecute();
    EXPECT_EQ(SqlValue(QStringLiteral("select FPAY_CH from B3001 where ID = 'C30'")), QStringLiteral("0"));
}

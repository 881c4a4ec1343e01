// The calculator windows offscreen: binding to their rows, Ok and Cancel, the input check, the Enter
// key and printing. The picture of the vapour-pressure calculator is written by
//   VESTRA_SCREENSHOTS=docs QT_QPA_PLATFORM=offscreen build/bin/heldra_tests --gtest_filter='HeldraCalculatorWindows.*'
#include "HazardFixture.h"

#include "modules/hazard/core/HeldraState.h"
#include "modules/hazard/ui/WindowEntries.h"
#include "modules/hazard/ui/calculators/CalculatorEntries.h"
#include "modules/hazard/ui/calculators/LocalCalc24Wnd.h"
#include "modules/hazard/ui/calculators/LocalCalc25Wnd.h"
#include "modules/hazard/ui/calculators/LocalCalc30Wnd.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/DataSource.h"

#include "platform/testing/PdfText.h"
#include "platform/testing/TestPaths.h"
#include "platform/ui/testing/ModalWindows.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>

using namespace heldra;

namespace {

// Passes the next modal window, cast to the expected class, to the handler. It doesn't close the
// window: the handler must press Ok or Cancel or close it, or the call that opened it never
// returns.
template <class Window>
void WhenCalculator(std::function<void(Window&)> handle)
{
    WhenModal([handle](QWidget* window) {
        auto* calculator = qobject_cast<Window*>(window);
        ASSERT_NE(calculator, nullptr) << window->metaObject()->className();
        handle(*calculator);
    });
}


}   // namespace

// Gives the tests a database with no result lines and accident 103 without a method, so what they
// read back was written by the calculator under test.
class HeldraCalculatorWindows : public HazardFixture
{
protected:
    void SetUp() override
    {
        // Comes first, since the statements below run on the data module it creates.
        CreateDM();
        // A global flag that outlives a test. It is lowered here so that a test can tell whether
        // its own window raised it.
        Heldra.ModuleChanged = false;
        ExecAndCommit({"delete from HELDRA_DESCR", "update HELDRA_FAILURE set KIND=null where ID='103'"});
    }
    // Runs after a failed assertion too, so a test may change ProgramPath without restoring it.
    void TearDown() override { ProgramPath = savedProgramPath; }

    static QString value(const QString& sql) { return DM->GetSqlValue(sql); }
    // A caller's calculation row, open for editing.
    static std::unique_ptr<TkvIBDataSet> callerRow(const QString& id)
    {
        // Opened on the same database and transaction objects as DM. The caller owns the data set
        // and must keep it alive longer than a TDataSource built on it, which is why the tests
        // declare the row first.
        auto row = std::make_unique<TkvIBDataSet>(&DM->MainDB, &DM->MainTR);
        row->SetTablename(QStringLiteral("HELDRA_INFO"));
        row->AutoGen = true;
        // The text has to be set before the parameter is filled, because ID comes from this
        // statement.
        row->SelectSQL().SetText(QStringLiteral("select * from HELDRA_INFO where ID=:ID"));
        row->Params().ParamByName(QStringLiteral("ID")).SetAsString(id);
        row->Open();
        return row;
    }

    // Initialised when the test object is built, before SetUp and the test body, so it holds the
    // path from before any change.
    QString savedProgramPath = ProgramPath;
};

// Follows one calculation from a new row, through a change of formula, to the stored result, and
// then reopens it.
TEST_F(HeldraCalculatorWindows, VapourPressureOpensANewRowSwitchesFormulasAndReturnsItsResult)
{
    WhenCalculator<TLocalCalc24Wnd>([](TLocalCalc24Wnd& w) {
        EXPECT_EQ(w.Value(QStringLiteral("CL01")), 1);
        EXPECT_EQ(w.Value(QStringLiteral("CL02")), 1);
        // This calculator keeps the pressure in kPa, so normal pressure is 101.325 here.
        EXPECT_EQ(w.Value(QStringLiteral("METEO_PPA")), 101.325);
        EXPECT_EQ(w.ZV_Edit->text(), QStringLiteral("Бензол"));   // the accident has no name of its own
        // Non-zero values are planted first, so that the clearing after the change of formula can
        // be seen.
        for (const char* column : {"K1", "K2", "K3", "M", "P"})
            w.SetValue(QString::fromLatin1(column), 5);
        w.PostRow();

        w.ComboBox->setCurrentIndex(3);   // Antoine: the principal inputs and the result are cleared
        // Setting the index in code doesn't emit activated, so the test emits it as a user's
        // choice would.
        emit w.ComboBox->activated(3);
        for (const char* column : {"K1", "K2", "K3", "M", "P"})
            EXPECT_EQ(w.Value(QString::fromLatin1(column)), 0) << column;
        EXPECT_EQ(w.Value(QStringLiteral("METEO_PPA")), 101.325);
        // The formula is stored counting from one, while the page goes by the index itself: index
        // 3 gives 4 in CL01 and page 3.
        EXPECT_EQ(w.Value(QStringLiteral("CL01")), 4);
        EXPECT_EQ(w.PageControl->currentIndex(), 3);

        // Entered after the switch, which would have cleared K3. The numbers are chosen for an
        // easy result: 7 − 1500 / (230 + 20) = 1, and 10 to the power of 1 is 10 kPa.
        w.SetValue(QStringLiteral("G1_1"), 7);
        w.SetValue(QStringLiteral("G1_2"), 1500);
        w.SetValue(QStringLiteral("G2_1"), 230);
        w.SetValue(QStringLiteral("K3"), 20);
        w.PostRow();
        w.CalcButton->click();
        EXPECT_NEAR(w.Value(QStringLiteral("P")), 10, 1e-9);
        w.OkButton->click();
    });
    EXPECT_NEAR(ShowSaturatedVapourPressureCalc(nullptr, QStringLiteral("103"), QStringLiteral("Бензол")), 10, 1e-9);
    EXPECT_TRUE(Heldra.ModuleChanged);
    // The stored line rounds to two decimals and uses a comma, while the function returns the full
    // number.
    EXPECT_EQ(value(QStringLiteral("select NAME||'|'||EINAME||'|'||VAL from HELDRA_DESCR where IDM='103' and ID=1")),
              QStringLiteral("Pн - давление насыщенного пара при расчетной температуре жидкости|кПа|10,00"));
    EXPECT_EQ(value(QStringLiteral("select KIND from HELDRA_FAILURE where ID='103'")), QStringLiteral("1138"));

    // Opened again, the row comes back as it was left.
    WhenCalculator<TLocalCalc24Wnd>([](TLocalCalc24Wnd& w) {
        EXPECT_EQ(w.ComboBox->currentIndex(), 3);
        EXPECT_EQ(w.Value(QStringLiteral("G1_2")), 1500);
        w.close();   // the close box returns the last result without taking it anew
    });
    // The 10 kPa from before is still in the row, but closing without a calculation or Ok returns
    // 0.
    EXPECT_EQ(ShowSaturatedVapourPressureCalc(nullptr, QStringLiteral("103"), QString()), 0);
    // The second opening reused the first one's row.
    EXPECT_EQ(value(QStringLiteral("select count(*) from HELDRA_INFO where IDM='103' and PKIND=1138")), QStringLiteral("1"));
}

// Works under calculation row 201 instead of an accident, and shows what is stored although the
// window is cancelled.
TEST_F(HeldraCalculatorWindows, VapourPressureListsMissingInputsAndSavesEvenOnCancel)
{
    QStringList texts;
    WhenCalculator<TLocalCalc24Wnd>([&texts](TLocalCalc24Wnd& w) {
        // One record for each expected box, so the second message can't overwrite the first before
        // they are compared.
        TMessageBoxSeen all, one;
        // Must be queued before the calculation, since the message box blocks inside
        // CalcActExecute.
        WhenMessageBox(all);
        w.CalcActExecute(0);
        texts << all.Caption << all.Text;
        // Supplies three of the four missing inputs; the next message must name only the one left.
        w.SetValue(QStringLiteral("K2"), 350);
        w.SetValue(QStringLiteral("K3"), 300);
        w.SetValue(QStringLiteral("M"), 78);
        w.PostRow();
        WhenMessageBox(one);
        w.CalcActExecute(0);
        texts << one.Text;
        // A refused calculation leaves the result empty, not zero.
        EXPECT_TRUE(w.Text(QStringLiteral("P")).isEmpty());
        w.CancelButton->click();
    });
    // A nested owner: the calculation row 201 under the accident 101.
    EXPECT_EQ(ShowSaturatedVapourPressureCalc(nullptr, QStringLiteral("201"), QString()), -1);
    EXPECT_EQ(texts, (QStringList{QStringLiteral("Пердпреждение..."),
                                  QStringLiteral("Необходимо указать:\r\n"
                                                 "- удельная теплота кипения жидкости при температуре перегрева\r\n"
                                                 "- температура кипения\r\n- температура окружающей среды,\r\n- молярная масса"),
                                  QStringLiteral("Необходимо указать:\r\n"
                                                 "- удельная теплота кипения жидкости при температуре перегрева")}));
    EXPECT_FALSE(Heldra.ModuleChanged);
    // Saved on closing under any owner; no accident changed its method.
    EXPECT_EQ(value(QStringLiteral("select VAL from HELDRA_DESCR where IDM='201'")), QStringLiteral("-"));
    EXPECT_EQ(value(QStringLiteral("select KIND from HELDRA_FAILURE where ID='101'")), QStringLiteral("138"));
    // Inputs posted before Cancel stay in the row.
    EXPECT_EQ(value(QStringLiteral("select K2 from HELDRA_INFO where IDM='201' and PKIND=1138")), QStringLiteral("350"));

    // The QPointer turns null once the call deletes the wait window. No handler is queued, so a
    // window opening here would block the test.
    QPointer<QWidget> wait = new QWidget;
    EXPECT_EQ(ShowSaturatedVapourPressureCalc(wait, QString(), QString()), 0);   // no owner: nothing shown
    EXPECT_TRUE(wait.isNull());
}

TEST_F(HeldraCalculatorWindows, EnterInADataEditMovesToTheNextControl)
{
    // Collected inside the handler and compared after the window has closed, when its focus can no
    // longer be asked for.
    QString before, after;
    bool open = false;
    WhenCalculator<TLocalCalc24Wnd>([&](TLocalCalc24Wnd& w) {
        w.activateWindow();
        // Keyboard focus works only in an active window, and activation arrives through the event
        // loop, so the test waits for it.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
        auto* edit = w.findChild<QWidget*>(QStringLiteral("Edit1_Po"));
        edit->setFocus();
        before = QApplication::focusWidget()->objectName();
        QTest::keyClick(edit, Qt::Key_Return);
        after = QApplication::focusWidget()->objectName();
        // Read before Ok is pressed, otherwise it would say nothing about the Enter key.
        open = w.isVisible();
        w.OkButton->click();
    });
    ShowSaturatedVapourPressureCalc(nullptr, QStringLiteral("102"), QString());
    EXPECT_EQ(before, QStringLiteral("Edit1_Po"));
    EXPECT_EQ(after, QStringLiteral("Edit1_M"));
    EXPECT_TRUE(open);   // Enter did not close the window through its default button
}

TEST_F(HeldraCalculatorWindows, PrintingNeedsTheTemplateAndGivesThePressure)
{
    QTemporaryDir empty;
    // An empty folder guarantees that the report template is not found.
    ProgramPath = empty.path() + QLatin1Char('/');
    TMessageBoxSeen missing;
    WhenCalculator<TLocalCalc24Wnd>([&missing](TLocalCalc24Wnd& w) {
        // Queued before the click on Print, which shows the error box and waits for it.
        WhenMessageBox(missing);
        w.ComboBoxChange(0);
        w.PrintButton->click();
        w.OkButton->click();
    });
    ShowSaturatedVapourPressureCalc(nullptr, QStringLiteral("102"), QString());
    EXPECT_EQ(missing.Caption, QStringLiteral("Ошибка..."));
    EXPECT_EQ(missing.Text, QStringLiteral("Отсутствует шаблон ") + ProgramPath + QStringLiteral("шаблоны/heldra_calc18205.jdbr"))
        << qPrintable(missing.Text);

    // From here on ProgramPath is the build's own folder, where the templates are found.
    ProgramPath = BuildPath(QStringLiteral("bin")) + QLatin1Char('/');
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("pressure.pdf"));
    WhenCalculator<TLocalCalc24Wnd>([&pdf](TLocalCalc24Wnd& w) {
        // Calls the handler directly in place of emitting the signal. With the constants below,
        // 6.03055 − 1211.033 / (220.79 + 20) = 1.00113, so the pressure is 10.026 kPa.
        w.ComboBoxChange(3);   // benzene by its Antoine constants for kPa
        w.SetValue(QStringLiteral("G1_1"), 6.03055);
        w.SetValue(QStringLiteral("G1_2"), 1211.033);
        w.SetValue(QStringLiteral("G2_1"), 220.79);
        w.SetValue(QStringLiteral("K3"), 20);
        w.CalcActExecute(3);
        EXPECT_NEAR(w.Value(QStringLiteral("P")), 10.026, 5e-4);
        // Directs the report to the file and has to precede the click that shows it.
        PrintShownReportInto(pdf);
        w.PrintButton->click();
        if (const QString pictures = qEnvironmentVariable("VESTRA_SCREENSHOTS"); !pictures.isEmpty())
            w.grab().save(pictures + QStringLiteral("/hazard-vapour-pressure-calculator.png"));
        w.OkButton->click();
    });
    ShowSaturatedVapourPressureCalc(nullptr, QStringLiteral("103"), QStringLiteral("Бензол"));
    // The lines are joined so that a phrase can be searched for wherever it stands on the page.
    const QString printed = PdfTextLines(pdf).join(QLatin1Char('\n'));
    EXPECT_TRUE(printed.contains(QStringLiteral("через константы Антуана"))) << qPrintable(printed);
    EXPECT_TRUE(printed.contains(QStringLiteral("АО \"Демохимзавод\""))) << qPrintable(printed);
    // The report prints three decimals, unlike the stored result line with its two.
    EXPECT_TRUE(printed.contains(QStringLiteral("10,026"))) << qPrintable(printed);
}

TEST_F(HeldraCalculatorWindows, HeatOfEvaporationAsAnAccidentsCalculation)
{
    WhenCalculator<TLocalCalc25Wnd>([](TLocalCalc25Wnd& w) {
        w.SetValue(QStringLiteral("G2_1"), 1000);
        w.SetValue(QStringLiteral("G1_1"), 300);
        w.SetValue(QStringLiteral("M"), 100);
        w.PostRow();
        TMessageBoxSeen seen;
        WhenMessageBox(seen);
        // The first three inputs are present, so the message must name the missing constant alone.
        w.CalcActExecute();   // Ca is missing
        EXPECT_EQ(seen.Text, QStringLiteral("Для расчета необходимо указать:\r\n- Са - константа Антуана"));
        // Tiny but not zero: the input check accepts it, while the result stays that of a zero
        // constant, 24205277.1, the same as in the formula test.
        w.SetValue(QStringLiteral("G2_2"), 1e-9);
        w.CalcActExecute();
        w.OkButton->click();
    });
    // The method code passed here ends up both in the accident's KIND and in the row's PKIND.
    EXPECT_NEAR(ShowHeatOfEvaporationCalc(QStringLiteral("103"), 1159, QString()), 24205277.1, 0.1);
    EXPECT_EQ(value(QStringLiteral("select KIND from HELDRA_FAILURE where ID='103'")), QStringLiteral("1159"));
    EXPECT_EQ(value(QStringLiteral("select PKIND from HELDRA_INFO where IDM='103' and PKIND=1159")), QStringLiteral("1159"));

    // Nested under a calculation row with method 0: no result line; Cancel gives -1.
    WhenCalculator<TLocalCalc25Wnd>([](TLocalCalc25Wnd& w) { w.CancelButton->click(); });
    EXPECT_EQ(ShowHeatOfEvaporationCalc(QStringLiteral("202"), 0, QString()), -1);
    EXPECT_EQ(value(QStringLiteral("select count(*) from HELDRA_DESCR where IDM='202'")), QStringLiteral("0"));
}

// This calculator is given the id of its row as well as the owner. Row a1 doesn't exist yet and is
// made under accident 103.
TEST_F(HeldraCalculatorWindows, AirDensityWorksOnTheRowItIsGiven)
{
    WhenCalculator<TLocalCalc30Wnd>([](TLocalCalc30Wnd& w) {
        EXPECT_EQ(w.Text(QStringLiteral("IDM")), QStringLiteral("103"));
        w.SetValue(QStringLiteral("K25"), 20);
        w.CalcButton->click();
        // Compares the first six characters without rounding: 1.293 / (1 + 0.00367 × 20) = 1.20458
        // shows as 1,2045, while the returned number rounds to 1.2046.
        EXPECT_EQ(w.ResultEdit->text().left(6), QStringLiteral("1,2045"));
        w.OkButton->click();
    });
    EXPECT_NEAR(ShowAirDensityCalc(QStringLiteral("a1"), QStringLiteral("103"), 5), 1.2046, 5e-5);
    EXPECT_EQ(value(QStringLiteral("select PKIND from HELDRA_INFO where ID='a1'")), QStringLiteral("5"));
    EXPECT_EQ(value(QStringLiteral("select NAME||VAL from HELDRA_DESCR where IDM='103'")),
              QStringLiteral("Плотность воздуха при начальной температуре:1,20"));
    EXPECT_TRUE(value(QStringLiteral("select K25 from HELDRA_INFO where ID='a1'")).isEmpty());   // never posted

    WhenCalculator<TLocalCalc30Wnd>([](TLocalCalc30Wnd& w) { w.CancelButton->click(); });
    // Cancelled under a calculation row, it returns -1 as the other calculators do.
    EXPECT_EQ(ShowAirDensityCalc(QStringLiteral("a2"), QStringLiteral("202"), 5), -1);
}

// The gas density's columns depend on its mode and the air density's result is not kept in the
// row: both reports take the values the window shows.
TEST_F(HeldraCalculatorWindows, ResultsTheRowDoesNotHoldAsShownArePrinted)
{
    ProgramPath = BuildPath(QStringLiteral("bin")) + QLatin1Char('/');
    QTemporaryDir folder;
    ExecAndCommit({"insert into HELDRA_INFO (ID, IDM, PKIND) values ('d2', '103', 8)"});
    // Declared before the source, so it is destroyed after it.
    const std::unique_ptr<TkvIBDataSet> row = callerRow(QStringLiteral("d2"));
    TDataSource source(row.get());
    const QString densityPdf = folder.filePath(QStringLiteral("density.pdf"));
    WhenModal([&densityPdf](QWidget* window) {
        // The cast is unchecked, so the next modal window must be a calculator. The base class is
        // enough, because the columns and buttons used here belong to it.
        auto& w = *static_cast<TCalculatorWnd*>(window);
        w.SetValue(QStringLiteral("XI1"), 44);
        w.SetValue(QStringLiteral("XJ1"), 20);
        w.CalcButton->click();
        // Comes after the calculation, so that the result is on screen to be printed, and before
        // the click that shows the report.
        PrintShownReportInto(densityPdf);
        w.PrintButton->click();
        w.OkButton->click();
    });
    // Mode 6 takes its inputs from XI1 and XJ1.
    ShowGasDensityCalc(&source, 6);
    const QString density = PdfTextLines(densityPdf).join(QLatin1Char('\n'));
    EXPECT_TRUE(density.contains(QStringLiteral("Плотность газа или пара"))) << qPrintable(density);
    EXPECT_TRUE(density.contains(QStringLiteral("44"))) << qPrintable(density);
    // 44 / (22.413 × (1 + 0.00367 × 20)) = 1.8289.
    EXPECT_TRUE(density.contains(QStringLiteral("1,8289"))) << qPrintable(density);

    const QString airPdf = folder.filePath(QStringLiteral("air.pdf"));
    WhenCalculator<TLocalCalc30Wnd>([&airPdf](TLocalCalc30Wnd& w) {
        w.SetValue(QStringLiteral("K25"), 20);
        w.CalcButton->click();
        PrintShownReportInto(airPdf);
        w.PrintButton->click();
        w.OkButton->click();
    });
    ShowAirDensityCalc(QStringLiteral("a3"), QStringLiteral("103"), 5);
    const QString air = PdfTextLines(airPdf).join(QLatin1Char('\n'));
    EXPECT_TRUE(air.contains(QStringLiteral("Плотность воздуха при начальной температуре"))) << qPrintable(air);
    // The printed number matches what the window shows, down to the last digit that is not rounded
    // up.
    EXPECT_TRUE(air.contains(QStringLiteral("1,2045"))) << qPrintable(air);
    EXPECT_TRUE(air.contains(QStringLiteral("кг/м3"))) << qPrintable(air);
}

TEST_F(HeldraCalculatorWindows, ASourceBoundCalculatorWithoutASourceComputesNothing)
{
    // Starts as true, so the test also fails if the handler is never run.
    bool inputsEnabled = true;
    WhenModal([&](QWidget* window) {
        auto* calculator = static_cast<TCalculatorWnd*>(window);
        inputsEnabled = calculator->CalcButton->isEnabled();
        // One enabled edit is enough to keep the flag true. It ends false only when the button and
        // the edits are all disabled.
        for (QWidget* edit : window->findChildren<TKVDBEdit*>())
            inputsEnabled = inputsEnabled || edit->isEnabled();
        calculator->OkButton->click();
    });
    EXPECT_EQ(ShowGasDensityCalc(nullptr, 0), 0);
    EXPECT_FALSE(inputsEnabled);
}

TEST_F(HeldraCalculatorWindows, GasDensityWorksOnTheColumnsOfItsMode)
{
    ExecAndCommit({"insert into HELDRA_INFO (ID, IDM, PKIND) values ('d1', '103', 8)"});
    const std::unique_ptr<TkvIBDataSet> row = callerRow(QStringLiteral("d1"));
    TDataSource source(row.get());
    double initialTemperature = 0;
    WhenModal([&initialTemperature](QWidget* window) {
        auto& w = *static_cast<TCalculatorWnd*>(window);
        // Read before it is overwritten, because it checks the value the window itself put there.
        initialTemperature = w.Value(QStringLiteral("XJ1"));   // the initial temperature of method 8
        w.SetValue(QStringLiteral("XI1"), 44);
        w.SetValue(QStringLiteral("XJ1"), 20);
        w.CalcButton->click();
        w.OkButton->click();
    });
    EXPECT_NEAR(ShowGasDensityCalc(&source, 6), 1.8289, 5e-5);
    EXPECT_EQ(initialTemperature, 61);
    // The result goes into the caller's own open data set, in column K1 for this mode, and not
    // only into the return value.
    EXPECT_NEAR(row->FieldByName(QStringLiteral("K1"))->AsFloat(), 1.8289, 5e-5);
    EXPECT_TRUE(Heldra.ModuleChanged);
}

// Opens the calculators by entry name, as the register does, and checks which window appears and
// what text comes back.
TEST_F(HeldraCalculatorWindows, TheRegisterOpensTheStoichiometricWindowOnTheAccidentsRow)
{
    RegisterCalculatorEntries();
    WhenModal([](QWidget* window) {
        auto* calculator = static_cast<TCalculatorWnd*>(window);
        EXPECT_EQ(window->objectName(), QStringLiteral("LocalCalc26Wnd"));
        EXPECT_EQ(calculator->Value(QStringLiteral("XI1")), 101.33);
        // One carbon and four hydrogen atoms make methane, whose 9.363 percent the formula test
        // works out too.
        calculator->SetValue(QStringLiteral("G1_1"), 1);
        calculator->SetValue(QStringLiteral("G1_2"), 4);
        calculator->PostRow();
        calculator->CalcButton->click();
        calculator->OkButton->click();
    });
    TWindowCall call;
    call.AccidentId = QStringLiteral("103");
    call.MethodCode = 1194;
    // The entry answers in text, so the number is parsed before it is compared.
    EXPECT_NEAR(OpenWindowEntry(QStringLiteral("ShowStoichiometricConcentrationMassCalc"), call).toDouble(), 9.363, 5e-4);
    EXPECT_EQ(value(QStringLiteral("select KIND from HELDRA_FAILURE where ID='103'")), QStringLiteral("1194"));
    // Unit and value are joined without a space. This line keeps three decimals where the vapour
    // pressure keeps two.
    EXPECT_EQ(value(QStringLiteral("select EINAME||VAL from HELDRA_DESCR where IDM='103'")), QStringLiteral("%9,363"));
    EXPECT_EQ(value(QStringLiteral("select count(*) from HELDRA_INFO where IDM='103' and PKIND=1194")), QStringLiteral("1"));

    // The heat of evaporation answers -1 for a cancelled calculation, which the register takes as chosen.
    WhenModal([](QWidget* window) { static_cast<TCalculatorWnd*>(window)->CancelButton->click(); });
    call.MethodCode = 1159;
    EXPECT_EQ(OpenWindowEntry(QStringLiteral("ShowHeatOfEvaporationCalc"), call), QStringLiteral("-1"));
    // ShowKl's "STEAM_PRESSURE" opens the vapour-pressure calculator under the given owner.
    WhenModal([](QWidget* window) {
        EXPECT_EQ(window->objectName(), QStringLiteral("LocalCalc24Wnd"));
        static_cast<TCalculatorWnd*>(window)->OkButton->click();
    });
    // The call still names accident 103, which becomes the owner of the new calculation.
    OpenWindowEntry(SaturatedVapourPressureEntry, call);
}

TEST_F(HeldraCalculatorWindows, TheGasCombustionHeatTakesBetaFromTheCombustibleList)
{
    // The accident's substance is 0349 and the row's method 1001, so beta must come from BETA and
    // not from BETA404.
    ExecAndCommit({"insert into HELDRA_COMBMAT (KOD, ZV_SIGN, BETA, BETA404) values ('0349', ' ', 1.14, 1.1)",
                   "insert into HELDRA_INFO (ID, IDM, PKIND) values ('g1', '102', 1001)"});
    const std::unique_ptr<TkvIBDataSet> row = callerRow(QStringLiteral("g1"));
    TDataSource source(row.get());
    double beta = 0;
    WhenModal([&beta](QWidget* window) {
        auto& w = *static_cast<TCalculatorWnd*>(window);
        beta = w.Value(QStringLiteral("TG"));
        w.CalcButton->click();
        // Cancel after a calculation: the function returns -1 and the changed flag stays down, yet
        // the caller's row keeps the result.
        w.CancelButton->click();
    });
    EXPECT_EQ(ShowGasCombustionHeatCalc(&source, 0, 1), -1);
    EXPECT_EQ(beta, 1.14);
    // 44000 × 1.14 = 50160 in kJ/kg.
    EXPECT_NEAR(row->FieldByName(QStringLiteral("Q0"))->AsFloat(), 50160, 1e-6);   // posted before Cancel
    EXPECT_FALSE(Heldra.ModuleChanged);
}

TEST_F(HeldraCalculatorWindows, HeatOfCombustionWindowsRefuseWhatTheyCannotCompute)
{
    // h1 is the common owner: the windows below take their starting results from its Q0 and TG.
    // The mixture's shares under it add up to 99.9.
    ExecAndCommit({"insert into HELDRA_INFO (ID, IDM, PKIND, Q0, TG) values ('h1', '103', 101, 43000000, 790)",
                   "insert into HELDRA_INFO (ID, IDM, PKIND, K1, C0) values ('c1', 'h1', 103, 50000, 50)",
                   "insert into HELDRA_INFO (ID, IDM, PKIND, K1, C0) values ('c2', 'h1', 103, 46000, 49.9)"});
    TMessageBoxSeen element;
    WhenModal([&element](QWidget* window) {
        auto& w = *static_cast<TCalculatorWnd*>(window);
        // Shown in thousandths of the stored value: 43000000 becomes 43000.
        EXPECT_EQ(w.Result, 43000);   // the owner's heat of combustion until computed
        WhenMessageBox(element);
        w.CalcButton->click();
        w.OkButton->click();
    });
    // The refused calculation replaces the starting 43000, so Ok returns 0 and the result line
    // gets a dash.
    EXPECT_EQ(ShowSubstanceCombustionHeatCalc(QStringLiteral("h1"), QStringLiteral("103"), 101), 0);
    EXPECT_EQ(element.Text, QStringLiteral("Необходимо отметить хотя бы один элемент участвующий в горении кроме кислорода"));
    EXPECT_EQ(value(QStringLiteral("select EINAME||VAL from HELDRA_DESCR where IDM='103'")), QStringLiteral("кДж/кг-"));

    // The shares of the mixture do not add up: the message at opening, and 0.
    TMessageBoxSeen shares;
    // Queued ahead of the window's handler because this message comes first, while the window is
    // still opening.
    WhenMessageBox(shares);
    WhenModal([](QWidget* window) { static_cast<TCalculatorWnd*>(window)->OkButton->click(); });
    EXPECT_EQ(ShowGasMixtureCombustionHeatCalc(QStringLiteral("h1"), QString(), 103), 0);
    EXPECT_EQ(shares.Text, QStringLiteral("Суммарный состав должен быть равен 100%"));

    WhenModal([](QWidget* window) { static_cast<TCalculatorWnd*>(window)->OkButton->click(); });
    // Ok without a calculation returns the 790 already stored in the owner's TG.
    EXPECT_EQ(ShowMaxExplosionPressureCalc(QStringLiteral("h1"), QStringLiteral("103"), 106), 790);
    WhenModal([](QWidget* window) { static_cast<TCalculatorWnd*>(window)->CancelButton->click(); });
    // Cancel gives -1 here as well, whatever result the owner holds.
    EXPECT_EQ(ShowLiquidMixtureCombustionHeatCalc(QStringLiteral("h1"), QStringLiteral("103"), 102), -1);
}

// The fire calculators offscreen on the embedded database: their rows, the save flags, Ok, Cancel
// and the close box, the warnings, the standard's step buttons and printing. The picture of the
// standard's burning-rate calculator is written by
//   VESTRA_SCREENSHOTS=docs QT_QPA_PLATFORM=offscreen build/bin/heldra_tests --gtest_filter='HeldraFireCalculators.*'
#include "CalculatorWindowTesting.h"
#include "HazardFixture.h"

#include "modules/hazard/core/HeldraRoutines.h"
#include "modules/hazard/core/HeldraState.h"
#include "modules/hazard/core/fire/FireCalculatorFormulas.h"
#include "modules/hazard/core/register/MethodLaunch.h"
#include "modules/hazard/ui/SiblingLibraries.h"
#include "modules/hazard/ui/WindowEntries.h"
#include "modules/hazard/ui/calculators/StoichiometricWnd.h"
#include "modules/hazard/ui/fire/Ef02CalcWnd.h"
#include "modules/hazard/ui/fire/EfCalcWnd.h"
#include "modules/hazard/ui/fire/ExposureTimeWnd.h"
#include "modules/hazard/ui/fire/FireCalculatorEntries.h"
#include "modules/hazard/ui/fire/LocalCalc20Wnd.h"
#include "modules/hazard/ui/fire/M01CalcWnd.h"
#include "modules/hazard/ui/fire/M02CalcWnd.h"
#include "modules/hazard/ui/fire/M03CalcWnd.h"
#include "modules/hazard/ui/fire/M04CalcWnd.h"
#include "modules/hazard/ui/fire/M05CalcWnd.h"

#include "shared/formula/ui/MathLabel.h"
#include "shared/grids/KVGrid.h"

#include "platform/testing/PdfText.h"
#include "platform/testing/TestPaths.h"
#include "platform/text/TextRoutines.h"
#include "platform/ui/testing/ModalWindows.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

using namespace heldra;

// Drives the calculator windows as a user would and checks the returned number, the stored row,
// the accident's method and its description lines. A handler is armed with WhenCalculator before
// the Show call, because that call returns its result after the window has closed. Accidents F1
// and F2 are shared by the whole suite, so SetUp clears their rows and lines and puts the method
// back before a test. The program path and the module's changed flag are global state and are
// reset too. Tests that need the classifier library bind it from a temporary folder and free it
// afterwards.
class HeldraFireCalculators : public HazardFixture
{
protected:
    static void SetUpTestSuite()
    {
        HazardFixture::SetUpTestSuite();
        // F1 carries the substance 0500 for the reference fills; F2 has the code '0' and stands
        // for an accident without a substance.
        ExecAndCommit({"insert into KLSV (KOD, NAME) values ('0500', 'Бензол')",
                       "insert into HELDRA_FAILURE (ID, KODP, REG, FDATE, KIND, KOD, ZV_SIGN) values "
                       "('F1', '0000001', '50', '2012-01-01', 5, '0500', ' ')",
                       "insert into HELDRA_FAILURE (ID, KODP, REG, FDATE, KIND, KOD) values "
                       "('F2', '0000001', '50', '2012-01-02', 5, '0')"});
    }
    void SetUp() override
    {
        CreateDM();
        // The flag is global, and the tests read it to tell an accepted calculation from a
        // cancelled one.
        Heldra.ModuleChanged = false;
        // KIND returns to 5 so that a test can see whether a calculator replaced the accident's
        // method.
        ExecAndCommit({"delete from HELDRA_DESCR where IDM in ('F1', 'F2')", "update HELDRA_FAILURE set KIND=5 where ID in ('F1', 'F2')",
                       "delete from HELDRA_INFO where IDM in ('F1', 'F2')"});
    }
    void TearDown() override { ProgramPath = savedProgramPath; }
    // The classifier library bound from the folder as the module's program folder.
    bool BindCatlibIn(const QTemporaryDir& folder)
    {
        if (!QFile::copy(BuildPath(QStringLiteral(TEST_CATLIB)), folder.filePath(QStringLiteral("catlib.so"))))
            return false;
        ProgramPath = folder.path() + QLatin1Char('/');
        BindSiblingLibraries();
        return true;
    }

    static QString value(const QString& sql) { return DM->GetSqlValue(sql); }
    // A number as the data module gives it, with the user's decimal separator.
    static double number(const QString& text) { return static_cast<double>(ParseNumberText(text, ENumberSigns::Kept)); }
    static QString kind(const char* id) { return value(QStringLiteral("select KIND from HELDRA_FAILURE where ID='%1'").arg(QLatin1String(id))); }
    // The accident's description lines as one text, fields parted by | and lines by #. The inner
    // query sorts by ID so that the joined order is stable; no lines give an empty text.
    static QString lines(const char* id)
    {
        return value(QStringLiteral("select list(ID || '|' || NAME || '|' || EINAME || '|' || VAL, '#') from "
                                    "(select * from HELDRA_DESCR where IDM='%1' order by ID)")
                         .arg(QLatin1String(id)));
    }
    // Expects one row per accident and method code, which the tests confirm separately by
    // counting.
    static QString rowValue(const char* column, int pkind)
    {
        return value(QStringLiteral("select %1 from HELDRA_INFO where IDM='F1' and PKIND=%2").arg(QLatin1String(column)).arg(pkind));
    }

    // Taken when the fixture object is built, before SetUp or a test can change the path, so
    // TearDown restores the value the test started with.
    QString savedProgramPath = ProgramPath;
};

TEST_F(HeldraFireCalculators, EmissivePowerKeepsItsRowAndAZeroDiameterLeavesIt)
{
    // A fire window's call (save flag 0) makes the row from its inputs and touches nothing else.
    WhenCalculator<TEf01CalcWnd>([](TEf01CalcWnd& w) {
        EXPECT_EQ(w.ZV_Edit->text(), QStringLiteral("Бензол"));
        // The diameter passed in the call, 10, has reached the new row.
        EXPECT_EQ(w.Value(QStringLiteral("S1")), 10);
        w.CalcButton->click();
        EXPECT_NEAR(w.Value(QStringLiteral("V")), 56.14, 0.005);
        w.OkButton->click();
    });
    EXPECT_NEAR(ShowEfOilProductsCalc(QStringLiteral("F1"), 73, 0, 10), 56.14, 0.005);
    EXPECT_TRUE(Heldra.ModuleChanged);
    EXPECT_EQ(kind("F1"), QStringLiteral("5"));
    EXPECT_TRUE(lines("F1").isEmpty());

    // The register's diameter 0 finds the row as it was: the stored V is returned on Ok.
    WhenCalculator<TEf01CalcWnd>([](TEf01CalcWnd& w) { w.OkButton->click(); });
    TWindowCall call;
    call.AccidentId = QStringLiteral("F1");
    call.MethodCode = 73;
    call.Mode = static_cast<int>(TLaunchShape::Own);
    // The entries are looked up by name, so they have to be registered before OpenWindowEntry is
    // called.
    RegisterFireCalculatorEntries();
    EXPECT_NEAR(OpenWindowEntry(QStringLiteral("ShowEfOilProductsCalc"), call).toDouble(), 56.14, 0.005);
    EXPECT_EQ(rowValue("S1", 73), QStringLiteral("10"));
    EXPECT_EQ(value(QStringLiteral("select count(*) from HELDRA_INFO where IDM='F1' and PKIND=73")), QStringLiteral("1"));

    // Another non-zero diameter refreshes the row; with no diameter the calculation warns. Cancel
    // answers 0 and keeps what was posted; the save flag 1 wrote the line and the method.
    TMessageBoxSeen warning;
    WhenCalculator<TEf01CalcWnd>([&warning](TEf01CalcWnd& w) {
        EXPECT_EQ(w.Value(QStringLiteral("S1")), 20);
        // The new diameter made the old result invalid, so it was reset to 0 until the next
        // calculation.
        EXPECT_EQ(w.Value(QStringLiteral("V")), 0);
        // This calculates for 20; the second click, with 0, has to warn and leave that result in
        // place.
        w.CalcButton->click();
        w.SetValue(QStringLiteral("S1"), 0);
        // Armed right before the click, since the warning box is modal and the click does not
        // return until it is closed.
        WhenMessageBox(warning);
        w.CalcButton->click();
        w.CancelButton->click();
    });
    EXPECT_EQ(ShowEfOilProductsCalc(QStringLiteral("F1"), 73, 1, 20), 0);
    EXPECT_EQ(warning.Caption, QStringLiteral("Предупреждение..."));
    EXPECT_EQ(warning.Text, QStringLiteral("Укажите эффективный диаметр пролива"));
    EXPECT_EQ(rowValue("S1", 73), QStringLiteral("0"));
    // The exponent is −0.12 · 20 = −2.4 and the value about 30.89. The row now holds the diameter
    // 0 beside the result for 20, because the refused calculation stored nothing.
    EXPECT_NEAR(number(rowValue("V", 73)), 140 * std::pow(2.7182818, -2.4) + 20 * (1 - std::pow(2.7182818, -2.4)), 1e-9);
    // Written by the save flag 1 in spite of Cancel; with the flag 0 above it stayed at 5.
    EXPECT_EQ(kind("F1"), QStringLiteral("73"));
    EXPECT_TRUE(lines("F1").startsWith(
        QStringLiteral("1|Среднеповерхностная интенсивность теплового излучения пламени для нефти и нефтепродуктов:|кВт/м2|")))
        << qPrintable(lines("F1"));

    // One-component liquids: a changed flame length alone does not refresh the stored row.
    WhenCalculator<TEf02CalcWnd>([](TEf02CalcWnd& w) {
        // A heat of combustion of 0 is not refused: the formula runs and gives 0.
        w.CalcButton->click();
        EXPECT_NEAR(w.Value(QStringLiteral("V")), 0, 1e-12);   // no heat of combustion yet
        w.SetValue(QStringLiteral("K1"), 43000);
        w.CalcButton->click();
        w.OkButton->click();
    });
    EXPECT_NEAR(ShowEfOneComponentLiquidCalc(QStringLiteral("F1"), 74, 0, 10, 0.06, 20), 114.67, 0.005);
    WhenCalculator<TEf02CalcWnd>([](TEf02CalcWnd& w) {
        // The call passes 35, but the row keeps 20 and with it the result of 114.67.
        EXPECT_EQ(w.Value(QStringLiteral("S2")), 20);
        // The close box returns the stored result, whereas Cancel in the oil-product calculator
        // answers 0.
        w.close();
    });
    EXPECT_NEAR(ShowEfOneComponentLiquidCalc(QStringLiteral("F1"), 74, 0, 10, 0.06, 35), 114.67, 0.005);
    // Without an accident the answer is 0 at once; no handler is armed for this call.
    EXPECT_EQ(ShowEfOilProductsCalc(QString(), 73, 0, 10), 0);
}

TEST_F(HeldraFireCalculators, ExposureTimesWorkOnTheCallersRowAndCancelRestoresIt)
{
    // X1 holds a mass of 1000 and an old time of 2. X2 holds a distance of 30, a speed of 0, a
    // delay of 5 and an old time of 4.
    ExecAndCommit({"insert into HELDRA_INFO (ID, IDM, PKIND, K3, GMIN) values ('X1', 'F1', 76, 1000, 2)",
                   "insert into HELDRA_INFO (ID, IDM, PKIND, SF, G, CL02, GMIN) values ('X2', 'F1', 72, 30, 0, 5, 4)"});
    WhenCalculator<TLocalCalc22Wnd>([](TLocalCalc22Wnd& w) {
        w.CalcButton->click();
        w.OkButton->click();
    });
    EXPECT_NEAR(ShowFireballExposureTimeCalc(QStringLiteral("X1")), 7.46, 0.005);
    WhenCalculator<TLocalCalc22Wnd>([](TLocalCalc22Wnd& w) {
        w.SetValue(QStringLiteral("K3"), 8000);
        w.CalcButton->click();
        w.CancelButton->click();
    });
    // Cancel answers −1 here, not 0, so the caller can tell it from a time of 0.
    EXPECT_EQ(ShowFireballExposureTimeCalc(QStringLiteral("X1")), -1);
    // The time goes back to what it was when this window opened, 7.46 from the first call, not to
    // the original 2.
    EXPECT_NEAR(number(value(QStringLiteral("select GMIN from HELDRA_INFO where ID='X1'"))), 7.46, 0.005);
    EXPECT_EQ(value(QStringLiteral("select K3 from HELDRA_INFO where ID='X1'")), QStringLiteral("8000"));   // the input stays

    TMessageBoxSeen warning;
    WhenCalculator<TLocalCalc23Wnd>([&warning](TLocalCalc23Wnd& w) {
        WhenMessageBox(warning);
        w.CalcButton->click();
        // The speed of 0 is refused and the old time stays.
        EXPECT_EQ(w.Value(QStringLiteral("GMIN")), 4);
        w.SetValue(QStringLiteral("G"), 5);
        w.CalcButton->click();
        // 5 + 30 / 5 = 11, shown in the window until Cancel puts the stored 4 back.
        EXPECT_DOUBLE_EQ(w.Value(QStringLiteral("GMIN")), 11);
        w.CancelButton->click();
    });
    EXPECT_EQ(ShowPoolFireExposureTimeCalc(QStringLiteral("X2")), -1);
    EXPECT_EQ(warning.Text, QStringLiteral("Средняя скорость движения человека к безопасной зоне не может быть равной 0"));
    EXPECT_EQ(value(QStringLiteral("select GMIN from HELDRA_INFO where ID='X2'")), QStringLiteral("4"));
    WhenCalculator<TLocalCalc23Wnd>([](TLocalCalc23Wnd& w) { w.close(); });
    // The close box answers 0 while Cancel and an empty row Id answer −1.
    EXPECT_EQ(ShowPoolFireExposureTimeCalc(QStringLiteral("X2")), 0);
    EXPECT_EQ(ShowPoolFireExposureTimeCalc(QString()), -1);

    WhenCalculator<TLocalCalc20Wnd>([](TLocalCalc20Wnd& w) {
        // The window opens with the coefficient the caller passed, not with one calculated from
        // 100.
        EXPECT_EQ(w.ResultEdit->text(), QStringLiteral("0,250"));
        w.CalcButton->click();
        EXPECT_EQ(w.ResultEdit->text(), QStringLiteral("0,313"));
        // A word instead of a number is read as 0, which gives 0.32 without a warning.
        w.VelocityEdit->setText(QStringLiteral("быстро"));
        w.CalcButton->click();
        EXPECT_EQ(w.ResultEdit->text(), QStringLiteral("0,320"));
        w.OkButton->click();
    });
    EXPECT_DOUBLE_EQ(ShowEmissivityCoefficientCalc(100, 0.25), 0.32);
    WhenCalculator<TLocalCalc20Wnd>([](TLocalCalc20Wnd& w) { w.CancelButton->click(); });
    EXPECT_EQ(ShowEmissivityCoefficientCalc(100, 0.25), -1);
}

TEST_F(HeldraFireCalculators, BurningRateAsARegisterCalculationAndBesideAField)
{
    // The register's entry opens with the save flag 1: a zero heat of combustion gives 0 and "-".
    WhenCalculator<TM01CalcWnd>([](TM01CalcWnd& w) {
        EXPECT_EQ(w.CaptionOf(w.EditK2)->text(), QStringLiteral("Lg - удельная теплота испарения жидкости, кДж/кг:"));
        // K1, the heat of combustion, is left out on purpose; the other inputs keep the
        // denominator at 500, so the rate is a valid 0.
        for (const auto& [column, number] : {std::pair{"K2", 300.0}, {"K3", 2.0}, {"T", 400.0}, {"WIND_TEMP", 300.0}})
            w.SetValue(QLatin1String(column), number);
        w.PostRow();
        w.CalcButton->click();
        w.OkButton->click();
    });
    TWindowCall call;
    call.AccidentId = QStringLiteral("F1");
    call.MethodCode = 1075;
    call.Mode = static_cast<int>(TLaunchShape::R);
    RegisterFireCalculatorEntries();
    // The entry hands its result back as a value that compares equal to the text 0.
    EXPECT_EQ(OpenWindowEntry(QStringLiteral("ShowBurningRateOneComponentCalc"), call), QStringLiteral("0"));
    EXPECT_EQ(kind("F1"), QStringLiteral("1075"));
    EXPECT_EQ(lines("F1"), QStringLiteral("1|Удельная массовая скорость выгорания для однокомпонентных жидкостей:|кг/м2*с|-"));

    // A second opening finds the row without a reference fill; Cancel answers 0, the result stays.
    Heldra.ModuleChanged = false;
    WhenCalculator<TM01CalcWnd>([](TM01CalcWnd& w) {
        EXPECT_EQ(w.Value(QStringLiteral("K2")), 300);
        w.SetValue(QStringLiteral("K1"), 43000);
        w.CalcButton->click();
        // 0.001 · 43000 / (2 · (400 − 300) + 300) = 0.086, with the four other inputs coming from
        // the stored row.
        EXPECT_NEAR(w.Result, 0.086, 1e-12);
        w.CancelButton->click();
    });
    EXPECT_EQ(ShowBurningRateOneComponentCalc(QStringLiteral("F1"), 1075, 1), 0);
    EXPECT_EQ(value(QStringLiteral("select count(*) from HELDRA_INFO where IDM='F1' and PKIND=1075")), QStringLiteral("1"));
    EXPECT_NEAR(number(rowValue("ANGLE_DELTA", 1075)), 0.086, 1e-12);
    // The line was rewritten by the calculation, with six decimals, even though the window was
    // cancelled.
    EXPECT_EQ(lines("F1"), QStringLiteral("1|Удельная массовая скорость выгорания для однокомпонентных жидкостей:|кг/м2*с|0,086000"));
    // Cancel leaves the flag alone although the row and the line in the database have changed.
    EXPECT_FALSE(Heldra.ModuleChanged);

    // Beside a field (save flag 0) the accident keeps its method and lines; a zero denominator warns
    // and stores nothing; the MJ labels of the technical supervision's codes.
    ExecAndCommit({"update HELDRA_FAILURE set KIND=5 where ID='F1'", "delete from HELDRA_DESCR where IDM='F1'"});
    TMessageBoxSeen warning;
    WhenCalculator<TM01CalcWnd>([&warning](TM01CalcWnd& w) {
        EXPECT_TRUE(w.CaptionOf(w.EditK1)->text().contains(QStringLiteral("МДж/кг")));
        // 0.002 · (200 − 300) + 0.2 = 0, a zero denominator with plausible-looking inputs.
        for (const auto& [column, number] : {std::pair{"K1", 43.0}, {"K2", 0.2}, {"K3", 0.002}, {"T", 200.0}, {"WIND_TEMP", 300.0}})
            w.SetValue(QLatin1String(column), number);
        WhenMessageBox(warning);
        w.CalcButton->click();
        w.OkButton->click();
    });
    // Ok is accepted after the refusal, and the answer is 0 as nothing was calculated.
    EXPECT_EQ(ShowBurningRateOneComponentCalc(QStringLiteral("F1"), 195, 0), 0);
    EXPECT_EQ(warning.Text, ZeroDenominatorWarning);
    EXPECT_TRUE(rowValue("ANGLE_DELTA", 195).isEmpty());
    EXPECT_EQ(kind("F1"), QStringLiteral("5"));
    EXPECT_TRUE(lines("F1").isEmpty());
    // The empty accident is refused even with the save flag 1.
    EXPECT_EQ(ShowBurningRateOneComponentCalc(QString(), 75, 1), 0);
}

TEST_F(HeldraFireCalculators, EmpiricalAndSpillFireCalculators)
{
    TMessageBoxSeen missing;
    WhenCalculator<TM02CalcWnd>([&missing](TM02CalcWnd& w) {
        // The heat of vaporisation is the input left out, and the warning has to name it.
        w.SetValue(QStringLiteral("K2"), 44e6);
        w.SetValue(QStringLiteral("K3"), 750);
        WhenMessageBox(missing);
        w.CalcButton->click();
        w.CancelButton->click();
    });
    EXPECT_EQ(ShowBurningRateEmpiricalCalc(QStringLiteral("F1"), 1169, 1), 0);
    EXPECT_EQ(missing.Text, QStringLiteral("Укажите скрытую теплоту испарения жидкости"));
    EXPECT_TRUE(rowValue("ANGLE_DELTA", 1169).isEmpty());
    // A refused calculation writes no line even with the save flag 1, unlike a calculated 0, which
    // is written as "-".
    EXPECT_TRUE(lines("F1").isEmpty());

    WhenCalculator<TM05CalcWnd>([](TM05CalcWnd& w) {
        w.FsPopupMenu->actions()[1]->trigger();   // "Бензин: 0,13 - 0,40"
        // The menu entry names a range, and picking it stores the upper end.
        EXPECT_DOUBLE_EQ(w.Value(QStringLiteral("K4")), 0.40);
        w.SetValue(QStringLiteral("S1"), 10);
        w.SetValue(QStringLiteral("S2"), 20);
        w.SetValue(QStringLiteral("K1"), 43000);
        // A burning rate of 0 is accepted by the emissive power formula, so the click gives 0 and
        // no warning is expected.
        w.CalcEfButton->click();   // before any burning rate
        EXPECT_EQ(w.Value(QStringLiteral("V")), 0);
        w.OkButton->click();
    });
    EXPECT_EQ(ShowBurningRateStableHydrocarbonCalc(QStringLiteral("F1"), 1215, 1), 0);
    // This calculator writes two lines, and a zero result shows as "-" in both.
    EXPECT_EQ(lines("F1"), QStringLiteral("1|Удельная массовая скорость выгорания для однокомпонентных жидкостей:|кг/м2*с|-#"
                                          "2|Средняя по поверхности интенсивность теплового излучения:|кВт/м2|-"));
    EXPECT_EQ(kind("F1"), QStringLiteral("1215"));
}

TEST_F(HeldraFireCalculators, GostCalculatorStepsRegimesAndVariants)
{
    // The classifier library answers for the accident's substance: a new row gets its defaults.
    ExecAndCommit({"insert into KLSVPAR (KOD, PARID, EI, COND, VAL) values ('0500', 915, 27, '1=216;20|2=402;760', 400)",
                   "insert into KLSVPAR (KOD, PARID, EI, COND, VAL) values ('0500', 401, 26, '1=216;20|2=402;760', 0.1)"});
    QTemporaryDir folder;
    ASSERT_TRUE(BindCatlibIn(folder));
    QStringList regimes;
    WhenCalculator<TM03CalcWnd>([&regimes](TM03CalcWnd& w) {
        EXPECT_EQ(w.Value(QStringLiteral("CL01")), 1);
        EXPECT_EQ(w.Value(QStringLiteral("HISP")), 0.016);
        EXPECT_EQ(w.Value(QStringLiteral("TG")), 293);
        EXPECT_EQ(w.Value(QStringLiteral("T")), 400);
        // The combo box counts from 0 and CL01 from 1, so index 0 is variant 1.
        EXPECT_EQ(w.ComboBox->currentIndex(), 0);
        // isHidden tells whether the field itself was hidden, whatever the state of its parents;
        // variant 1 shows the dynamic viscosity and hides the density.
        EXPECT_FALSE(w.MuEdit->isHidden());
        EXPECT_TRUE(w.RhoEdit->isHidden());
        EXPECT_EQ(w.FireModeLabel->text(), QStringLiteral("Расчет \\ не \\ выполнен"));

        // The steps feed one another: Ga needs both ν in K1 and d in D, so those two are clicked
        // first.
        QTest::mouseClick(w.StepButtons[0], Qt::LeftButton);   // ν
        EXPECT_NEAR(w.Value(QStringLiteral("K1")), 0.0847, 5e-5);
        w.SetValue(QStringLiteral("SF"), 78.54);
        QTest::mouseClick(w.StepButtons[4], Qt::LeftButton);   // d
        EXPECT_NEAR(w.Value(QStringLiteral("D")), 10, 1e-4);
        QTest::mouseClick(w.StepButtons[1], Qt::LeftButton);   // Ga
        EXPECT_NEAR(w.Value(QStringLiteral("G1")), 9.81 * std::pow(w.Value(QStringLiteral("D")), 3) / std::pow(w.Value(QStringLiteral("K1")), 2), 1e-6);
        // With d = 10 and ν = 0.0847 the number is about 1.37e6, below the laminar limit of 3e6.
        regimes << w.FireModeLabel->text();
        // Typed over the calculated size: the cube lifts Ga to about 3.7e13, above the turbulent
        // limit of 3e12.
        w.SetValue(QStringLiteral("D"), 3000);
        QTest::mouseClick(w.StepButtons[1], Qt::LeftButton);
        regimes << w.FireModeLabel->text();

        for (const auto& [column, number] : {std::pair{"DT", 12.5}, {"S1", 1.0}, {"K3", 44000.0}, {"K4", 1.0}, {"H", 300.0}, {"K5", 2.2}})
            w.SetValue(QLatin1String(column), number);
        w.PostRow();
        // One click fills the whole chain: the ratio r in K6, S in K8, A in K7 and the
        // dimensionless rate in K2.
        QTest::mouseClick(w.StepButtons[2], Qt::LeftButton);   // r, then M
        // 0.016 · 12.5 / 0.1 = 2, with the liquid coefficient K4 at 1.
        EXPECT_NEAR(w.Value(QStringLiteral("K6")), 0.016 * 12.5 / 0.1, 1e-9);
        EXPECT_NEAR(w.Value(QStringLiteral("K7")), 0.57 + 0.773 * w.Value(QStringLiteral("K8")), 1e-9);
        EXPECT_NE(w.Value(QStringLiteral("K2")), 0);

        w.ComboBox->setCurrentIndex(1);
        // Setting the index from code does not emit activated, which Qt reserves for a user's
        // choice, so the test sends the signal itself.
        emit w.ComboBox->activated(1);
        EXPECT_EQ(w.Value(QStringLiteral("CL01")), 2);
        EXPECT_TRUE(w.MuEdit->isHidden());
        EXPECT_FALSE(w.RhoEdit->isHidden());
        // Index 2 is variant 3, the formula built on the molecular mass and the boiling
        // temperature, with K2 from the earlier step as the dimensionless rate.
        w.ComboBoxChange(2);
        w.CalcButton->click();
        EXPECT_NEAR(w.Value(QStringLiteral("ANGLE_DELTA")),
                    11.795 * w.Value(QStringLiteral("K2")) * 0.1 / (w.Value(QStringLiteral("D")) * 400), 1e-12);
        // The picture is written when the environment variable names a folder; an ordinary run
        // skips it.
        if (const QString pictures = qEnvironmentVariable("VESTRA_SCREENSHOTS"); !pictures.isEmpty())
            w.grab().save(pictures + QStringLiteral("/hazard-gost-burning-rate-calculator.png"));
        w.OkButton->click();
    });
    const double rate = ShowBurningRateGost12044Calc(QStringLiteral("F1"), 1170, 1);
    // Freed before the assertions below, since a failing ASSERT leaves the test at once and would
    // skip it.
    FreeSiblingLibraries();
    EXPECT_GT(rate, 0);
    // Guards the indexing that follows in case the handler stopped early.
    ASSERT_EQ(regimes.size(), 2);
    EXPECT_TRUE(regimes[0].contains(QStringLiteral("ламинарный"))) << qPrintable(regimes[0]);
    EXPECT_TRUE(regimes[1].contains(QStringLiteral("турбулентный"))) << qPrintable(regimes[1]);
    EXPECT_TRUE(lines("F1").startsWith(QStringLiteral("1|Скорость выгорания жидкости по ГОСТ 12.1.044-89:|кг/м2*с|")));

    // Without a substance nothing is filled; a step with missing inputs lists them all.
    TMessageBoxSeen missing;
    WhenCalculator<TM03CalcWnd>([&missing](TM03CalcWnd& w) {
        EXPECT_EQ(w.Value(QStringLiteral("CL01")), 1);
        // The oxygen default of 0.016 is part of the substance fill, so it stays 0 here, while the
        // variant is still preset to 1.
        EXPECT_EQ(w.Value(QStringLiteral("HISP")), 0);
        WhenMessageBox(missing);
        w.LocalCalcExecute(0);
        // The refused step leaves the viscosity as it was.
        EXPECT_EQ(w.Value(QStringLiteral("K1")), 0);
        w.CancelButton->click();
    });
    EXPECT_EQ(ShowBurningRateGost12044Calc(QStringLiteral("F2"), 1170, 1), 0);
    // One box names both inputs of the viscosity step, so the user need not discover them one by
    // one.
    EXPECT_EQ(missing.Text, QStringLiteral("Расчет не выполнен т.к.:\r\n- не указана температура кипения жидкости\r\n"
                                           "- не указана молекулярная масса жидкости"));
}

TEST_F(HeldraFireCalculators, OneComponentBurningRatePrintsByItsMethodCode)
{
    // Printing runs with the build's bin folder as the program folder; TearDown puts the path
    // back.
    ProgramPath = BuildPath(QStringLiteral("bin")) + QLatin1Char('/');
    QTemporaryDir folder;
    // The two codes use different report templates, which shows in the title; the inputs and the
    // rate are the same for both.
    for (const auto& [code, title] : {std::pair{75, "Удельная массовая скорость выгорания жидкости"},
                                      {1195, "стабильных и нестабильных углеводородных жидкостей"}}) {
        // The code is part of the file name, so the second report cannot be checked against the
        // first one's text.
        const QString pdf = folder.filePath(QStringLiteral("m%1.pdf").arg(code));
        WhenCalculator<TM01CalcWnd>([&pdf](TM01CalcWnd& w) {
            for (const auto& [column, number] : {std::pair{"K1", 43000.0}, {"K2", 300.0}, {"K3", 2.0}, {"T", 400.0}, {"WIND_TEMP", 300.0}})
                w.SetValue(QLatin1String(column), number);
            w.CalcButton->click();
            // The redirection is armed before the print click so that the report shown by that
            // click goes into the PDF.
            PrintShownReportInto(pdf);
            w.PrintButton->click();
            w.OkButton->click();
        });
        EXPECT_NEAR(ShowBurningRateOneComponentCalc(QStringLiteral("F1"), code, 0), 0.086, 1e-12);
        const QString printed = PdfTextLines(pdf).join(QLatin1Char('\n'));
        EXPECT_TRUE(printed.contains(QString::fromUtf8(title))) << code << qPrintable(printed);
        EXPECT_TRUE(printed.contains(QStringLiteral("0,086"))) << code << qPrintable(printed);
    }
}

// The flame reference as the database ships it; the picker of burning rates leaves out rows 21 to
// 25 as data, through the classifier library. The hydrocarbon calculator's reference fill scales
// the heat capacity and adds Fishtine's coefficient.
TEST_F(HeldraFireCalculators, ReferencePicksGoThroughTheClassifierLibrary)
{
    QFile script(SourcePath(QStringLiteral("db")) + QStringLiteral("/reference/012-hazard-flames.sql"));
    ASSERT_TRUE(script.open(QIODevice::ReadOnly));
    // Just the lines starting with INSERT are run, one statement to a line. Trimming comes first
    // so that the character cut off by chopped is the closing semicolon and not a line ending.
    for (const QString& line : QString::fromUtf8(script.readAll()).split(QLatin1Char('\n')))
        if (line.startsWith(QLatin1String("INSERT")))
            Database->Exec(line.trimmed().chopped(1));
    // Committed because other transactions cannot see the rows before that.
    Database->Transaction().Commit();
    // The heat capacity is stored as 1720 and expected in the window as 1.72; 879 should pass
    // through unscaled.
    ExecAndCommit({"insert into KLSVPAR (KOD, PARID, EI, COND, VAL) values ('0500', 341, 21, '1=216;20|2=402;760', 1720)",
                   "insert into KLSVPAR (KOD, PARID, EI, COND, VAL) values ('0500', 908, 107, '1=216;20|2=402;760', 879)"});
    QTemporaryDir folder;
    ASSERT_TRUE(BindCatlibIn(folder));

    QStringList listed;
    WhenCalculator<TEf02CalcWnd>([&listed](TEf02CalcWnd& w) {
        // A handler inside a handler: the picker opens from this window's menu, so its own handler
        // must be armed before the menu entry is triggered.
        WhenModal([&listed](QWidget* picker) {
            auto* grid = picker->findChild<QTableView*>(QStringLiteral("Grid"));
            ASSERT_NE(grid, nullptr);
            for (int row = 0; row < grid->model()->rowCount(); ++row)
                listed << grid->model()->index(row, 0).data().toString();
            // The grid counts rows from 0, so this is the third line of the list.
            grid->selectRow(2);   // "Бензин"
            picker->findChild<QPushButton*>(QStringLiteral("OkButton"))->click();
        });
        w.Sel01Menu->actions()[1]->trigger();
        // The call passed a burning rate of 0, so 0.06 can have come from the picked row alone.
        EXPECT_DOUBLE_EQ(w.Value(QStringLiteral("ANGLE_DELTA")), 0.06);
        w.OkButton->click();
    });
    ShowEfOneComponentLiquidCalc(QStringLiteral("F1"), 74, 0, 10, 0, 20);
    // The numbers are read from the grid's first column before the choice is made; a row between
    // 21 and 25 would show up here as an extra entry.
    EXPECT_EQ(listed, (QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"),
                                   QStringLiteral("5")}));

    WhenCalculator<TM04CalcWnd>([](TM04CalcWnd& w) {
        // 1720 / 1000 = 1.72.
        EXPECT_DOUBLE_EQ(w.Value(QStringLiteral("K1")), 1.72);
        EXPECT_DOUBLE_EQ(w.Value(QStringLiteral("K3")), 879);   // the second density parameter
        EXPECT_DOUBLE_EQ(w.Value(QStringLiteral("N")), 1.06);
        w.OkButton->click();
    });
    ShowBurningRateHydrocarbonCalc(QStringLiteral("F1"), 1174, 1);
    // Unbinds the library before the temporary folder it was loaded from is removed at the end of
    // the test.
    FreeSiblingLibraries();
}

// Step β takes the stoichiometric coefficients from the stoichiometric calculator kept under this
// row; cancelled, it changes nothing.
TEST_F(HeldraFireCalculators, GostStepBetaTakesTheStoichiometricCalculation)
{
    WhenCalculator<TM03CalcWnd>([](TM03CalcWnd& w) {
        // Armed before the step button is clicked, because the stoichiometric window is modal and
        // the click returns after it closes.
        WhenCalculator<TStoichiometricWnd>([](TStoichiometricWnd& s) { s.CancelButton->click(); });
        QTest::mouseClick(w.StepButtons[5], Qt::LeftButton);
        // The row had no coefficient before, so 0 here means the cancelled window passed nothing
        // back.
        EXPECT_EQ(w.Value(QStringLiteral("DT")), 0);

        // The first handler was used up by the cancelled window, so the second opening needs its
        // own.
        WhenCalculator<TStoichiometricWnd>([](TStoichiometricWnd& s) {
            s.SetValue(QStringLiteral("G1_1"), 6);   // benzene, C6H6
            s.SetValue(QStringLiteral("G1_2"), 6);
            // The two atom counts are posted to the row before the calculation is started directly
            // through its action.
            s.PostRow();
            s.CalcActExecute();
            s.OkButton->click();
        });
        QTest::mouseClick(w.StepButtons[5], Qt::LeftButton);
        // For six carbon and six hydrogen atoms the coefficient is 6 + 6 / 4 = 7.5.
        EXPECT_DOUBLE_EQ(w.Value(QStringLiteral("DT")), 7.5);
        // The stoichiometric concentration follows from it: 100 / (1 + 36.3) is about 2.68.
        EXPECT_NEAR(w.Value(QStringLiteral("S1")), 100 / (1 + 4.84 * 7.5), 1e-9);
        w.OkButton->click();
    });
    ShowBurningRateGost12044Calc(QStringLiteral("F1"), 1170, 0);
}

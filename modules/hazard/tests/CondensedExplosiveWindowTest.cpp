// The condensed explosive window offscreen: the first opening of an accident, the check before a
// run, the calculation with its rings, units, zones and warnings, the TNT equivalent calculator and
// the print; then the destruction radii by the TNT equivalent. The picture of the window is written by
//   VESTRA_SCREENSHOTS=docs QT_QPA_PLATFORM=offscreen build/bin/heldra_tests --gtest_filter='HeldraCondensedExplosive*'
#include "MapWindowFixture.h"

#include "modules/hazard/core/HeldraState.h"
#include "modules/hazard/core/explosion/CondensedExplosion.h"
#include "modules/hazard/ui/ImageSeveDlg.h"
#include "modules/hazard/ui/SiblingLibraries.h"
#include "modules/hazard/ui/WindowEntries.h"
#include "modules/hazard/ui/explosion/CondensedExplosiveWnd.h"
#include "modules/hazard/ui/explosion/ExplosionWindowEntries.h"
#include "modules/hazard/ui/explosion/MassAndRadiusCalcWnd.h"
#include "modules/hazard/ui/explosion/TntEquivalentWnd.h"

#include "shared/data/ModuleSettings.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/formula/ui/MathLabel.h"
#include "shared/grids/KVGrid.h"

#include "platform/testing/PdfText.h"
#include "platform/testing/TestPaths.h"
#include "platform/ui/testing/ModalWindows.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTemporaryDir>

using namespace heldra;

namespace {

// Hands the next modal window, cast to Window, to the handler. It has to be called before the
// statement that opens the window, because that statement returns only when the window has closed.
// Map windows are closed here after the handler. A handler for another kind of window must close
// it itself, as the calculator tests do with OkButton or CancelButton.
template <typename Window>
void WhenShown(std::function<void(Window&)> handle)
{
    // The handler is captured by value because it runs after WhenShown has returned.
    WhenModal([handle](QWidget* shown) {
        auto* window = qobject_cast<Window*>(shown);
        ASSERT_NE(window, nullptr) << shown->metaObject()->className();
        if constexpr (std::is_base_of_v<TMapCalcWnd, Window>)
            window->PixelsPerInch = 96;
        handle(*window);
        // A failed ASSERT inside the handler returns from the handler only, so control still gets
        // here and the window is closed rather than left waiting.
        if constexpr (std::is_base_of_v<TMapCalcWnd, Window>)
            window->CloseAct->trigger();
    });
}

// Answers the next message box with OK and keeps its caption and text.
void AnswerNextBox(QString* text, QString* caption = nullptr)
{
    // The strings are written while the box is open, so they must outlive the call that raises it.
    // In these tests they are locals of the handler that makes that call.
    WhenModal([text, caption](QWidget* window) {
        auto* box = qobject_cast<QMessageBox*>(window);
        ASSERT_NE(box, nullptr) << window->metaObject()->className();
        *text = box->text();
        if (caption)
            *caption = box->windowTitle();
        // The text and caption are copied before the click, since the click ends the box and lets
        // the blocked call go on.
        box->button(QMessageBox::Ok)->click();
    });
}

// Writes the listed columns and leaves the others as they were, so each later step of a test
// builds on the inputs of the step before it.
void setInputs(TCondensedExplosiveWnd& w, std::initializer_list<std::pair<const char*, double>> values)
{
    for (const auto& [column, number] : values)
        w.SetValue(QLatin1String(column), number);
    // SetValue is followed by one SyncInputs for the whole list. The tests then read controls such
    // as GroundCheckBox and UnitLabel, which have to agree with the columns.
    w.SyncInputs();
}

// Counts the distance table in the database and not in the window's data set. The rows hang on the
// ID of the method row, not on the accident, so the key is read from HELDRA_INFO.
int tableRows(const TMapCalcWnd& w)
{
    return heldra::DM->GetSqlValue(QStringLiteral("select count(*) from HELDRA_ADDONS where IDM=?"),
                                   {w.HELDRA_INFO->FieldByName(QStringLiteral("ID"))->AsString()})
        .toInt();
}

// Any pixel of the colour within a pixel of the ring of Radius right of the point.
bool ringAt(const TMapCalcWnd& w, int radius, const QColor& colour)
{
    // LEFT_ and TOP_ are the centre of the rings in pixels of the map, cut to whole pixels here.
    const QPoint point(static_cast<int>(w.Value(QStringLiteral("LEFT_"))), static_cast<int>(w.Value(QStringLiteral("TOP_"))));
    // The slack of one pixel takes up the rounding of the radius and of the centre. With the
    // centre at 450 and a radius of 100 the pixels at 549, 550 and 551 are tried. The colour
    // itself must match exactly.
    for (int dx = -1; dx <= 1; ++dx)
        if (w.MapCanvas().pixelColor(point.x() + radius + dx, point.y()) == colour)
            return true;
    return false;
}

}   // namespace

class HeldraCondensedExplosive : public MapWindowFixture
{
protected:
    // Adds the failure record that a window is opened for. Without a plan name the record has no
    // map, which is enough for the tests that look only at inputs and tables.
    void accident(const QString& id, const QString& plan = QString())
    {
        // The quotes are put on here and not in the statement, so that a missing plan becomes an
        // SQL null and not the text 'null'.
        const QString signs = plan.isEmpty() ? QStringLiteral("null") : QStringLiteral("'%1'").arg(plan);
        ExecAndCommit({QStringLiteral("insert into HELDRA_FAILURE (ID, KODP, REG, SIGNS, SIGNA) values "
                                      "('%1', '0000001', '50', %2, 'КВ-1')")
                           .arg(id, signs)
                           .toUtf8()
                           .constData()});
    }
};

TEST_F(HeldraCondensedExplosive, OpeningMakesTheRowWithItsDefaultsAndMap)
{
    // The size of the plan fixes the expected centre: 900 by 800 pixels give LEFT_ 450 and TOP_
    // 400.
    plan(QStringLiteral("CE-1"), QSize(900, 800));
    accident(QStringLiteral("CE1"), QStringLiteral("CE-1"));
    // The entries are registered first because OpenWindowEntry below finds the window by its name.
    RegisterExplosionWindowEntries();
    WhenShown<TCondensedExplosiveWnd>([](TCondensedExplosiveWnd& w) {
        // The accident was added without a method row, so the one record here was made by the
        // opening itself.
        ASSERT_EQ(w.HELDRA_INFO->RecordCount(), 1);
        for (const auto& [column, expected] : {std::pair{"METEO_PPA", 101325.0}, {"CL03", 1.0}, {"V", 2000.0}, {"X", 500.0},
                                               {"C0", 330.0}, {"MAP_STEP", 0.1}, {"LEFT_", 450.0}, {"TOP_", 400.0}})
            EXPECT_EQ(w.Value(QLatin1String(column)), expected) << column;
        EXPECT_EQ(w.HELDRA_INFO->FieldByName(QStringLiteral("PKIND"))->AsInteger(), CondensedExplosiveKind);
        EXPECT_TRUE(w.MapLoaded);
        EXPECT_EQ(w.CloseAct->text(), QStringLiteral("Назад"));
        EXPECT_FALSE(w.SaveAct->isVisible());
        // The rings of the overpressure, and no zone mode until one is chosen.
        EXPECT_EQ(w.ZoneComboBox->currentIndex(), TCondensedExplosiveWnd::PressureIsolines);
        // Index -1 means that nothing is selected, which is why the zone rows show a dash and not
        // a radius.
        EXPECT_EQ(w.ComboBox2->currentIndex(), -1);
        EXPECT_EQ(w.ZoneRows[0].Text->text(), QStringLiteral("-"));
        EXPECT_EQ(w.UnitLabel->text(), QStringLiteral("кг"));
        // A second row of the method is refused.
        w.HELDRA_INFO->Insert();
        EXPECT_EQ(w.HELDRA_INFO->RecordCount(), 1);
    });
    TWindowCall call;
    call.AccidentId = QStringLiteral("CE1");
    call.MethodCode = CondensedExplosiveKind;
    OpenWindowEntry(QStringLiteral("ShowCondensedExplosiveWindow"), call);
    // Read after the window has closed: the row made by the opening stays, and the accident has
    // taken the kind of the method. The literal 1185 pins the stored number, so changing
    // CondensedExplosiveKind alone would fail here.
    EXPECT_EQ(value(QStringLiteral("select count(*) from HELDRA_INFO where IDM='CE1'")), QStringLiteral("1"));
    EXPECT_EQ(value(QStringLiteral("select KIND from HELDRA_FAILURE where ID='CE1'")), QStringLiteral("1185"));

    // No accident: the wait window goes and nothing opens.
    QPointer<QWidget> wait = new QWidget;
    // No handler is queued, as no window is expected. The QPointer turns null only when the widget
    // is deleted, and no events are processed before the check, so the deletion has to happen
    // within the call.
    ShowCondensedExplosiveWindow(wait, QString(), CondensedExplosiveKind);
    EXPECT_TRUE(wait.isNull());

    // The print mode prints the calculation report without showing the window.
    const QString savedPath = ProgramPath;
    // ProgramPath is shared by the whole test program, so it is set for the print and put back
    // afterwards.
    ProgramPath = BuildPath(QStringLiteral("bin")) + QLatin1Char('/');
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("print-mode.pdf"));
    // The print mode is global state too. It is switched off right after the call, or the windows
    // of later tests would open in it.
    Heldra.PrintMode = true;
    PrintShownReportInto(pdf);
    ShowCondensedExplosiveWindow(nullptr, QStringLiteral("CE1"), CondensedExplosiveKind);
    Heldra.PrintMode = false;
    ProgramPath = savedPath;
    EXPECT_TRUE(PdfTextLines(pdf).join(QLatin1Char('\n')).contains(QStringLiteral("конденсированного")));
}

TEST_F(HeldraCondensedExplosive, CheckBeforeTheRun)
{
    accident(QStringLiteral("CE2"));
    WhenShown<TCondensedExplosiveWnd>([](TCondensedExplosiveWnd& w) {
        QString text;
        // η above 1 is refused even for an air explosion.
        setInputs(w, {{"K1", 1000}, {"WIND_TEMP", 100}, {"K2", 1.5}, {"CL02", 0}});
        // The answer is queued before the run, because the message box blocks inside
        // CalcActExecute.
        AnswerNextBox(&text);
        w.CalcActExecute();
        EXPECT_EQ(text, QStringLiteral("Расчет не выполнен т.к.:\r\n- расход энергии на образование воронки не должен превышать 1;"));
        // The check comes before anything is written, so a refused run leaves no rows.
        EXPECT_EQ(tableRows(w), 0);
        // η 0 only for a ground explosion.
        setInputs(w, {{"K2", 0}, {"CL02", 1}});
        EXPECT_TRUE(w.GroundCheckBox->isChecked());
        AnswerNextBox(&text);
        w.CalcActExecute();
        EXPECT_TRUE(text.contains(QStringLiteral("не должен быть равен 0"))) << qPrintable(text);
        // The click tests the way from the control to the column, while setInputs above tested the
        // way from the column to the control. K2 is still 0, but it is accepted for an air
        // explosion, so no box is awaited. The default V of 2000 m by steps of 100 m gives 20
        // rows.
        w.GroundCheckBox->click();
        EXPECT_EQ(w.Value(QStringLiteral("CL02")), 0);
        w.CalcActExecute();
        EXPECT_EQ(tableRows(w), 20);
    });
    ShowCondensedExplosiveWindow(nullptr, QStringLiteral("CE2"), CondensedExplosiveKind);
}

TEST_F(HeldraCondensedExplosive, CalculationRingsUnitsZonesAndPrint)
{
    plan(QStringLiteral("CE-3"), QSize(900, 800));
    accident(QStringLiteral("CE3"), QStringLiteral("CE-3"));
    const QString savedPath = ProgramPath;
    ProgramPath = BuildPath(QStringLiteral("bin")) + QLatin1Char('/');
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("condensed.pdf"));
    const QString factors = folder.filePath(QStringLiteral("factors.pdf"));
    WhenShown<TCondensedExplosiveWnd>([&pdf, &factors](TCondensedExplosiveWnd& w) {
        setInputs(w, {{"K1", 1000}, {"V", 1000}, {"WIND_TEMP", 100}});
        w.CalcActExecute();
        ASSERT_EQ(tableRows(w), 10);
        // A new calculation shows no radius until a zone mode is chosen.
        EXPECT_EQ(w.ZoneRows[0].Text->text(), QStringLiteral("-"));
        // A null CL04 is the stored form of no zone mode.
        EXPECT_TRUE(w.HELDRA_INFO->FieldByName(QStringLiteral("CL04"))->IsNull());
        // One ring per distance, red at the first, green at the last, over the map's colour.
        EXPECT_TRUE(ringAt(w, w.MetresToMapPixels(100), QColor(235, 0, 0)));
        EXPECT_TRUE(ringAt(w, w.MetresToMapPixels(1000), QColor(0, 240, 0)));

        // The zone mode recomputes the radii from the table there is.
        const QString firstRow = w.HELDRA_ADDONS->FieldByName(QStringLiteral("ID"))->AsString();
        // The index is set and the change handler is then called directly. Index 0 is the rough
        // estimate and is stored in CL04 as 1; index 1 is the search in the table, stored as 2.
        w.ComboBox2->setCurrentIndex(0);
        w.ComboBox2Change();
        EXPECT_EQ(w.ZoneRows[0].Text->text(), QStringLiteral("25,44"));
        EXPECT_EQ(w.ZoneRows[4].Text->text(), QStringLiteral("374,88"));
        EXPECT_EQ(w.ZoneRows[5].Text->text(), QStringLiteral("25,44"));
        EXPECT_EQ(w.Value(QStringLiteral("CL04")), 1);
        w.HELDRA_ADDONS->First();
        // The first row keeps its ID, so choosing a zone mode has not rebuilt the table.
        EXPECT_EQ(w.HELDRA_ADDONS->FieldByName(QStringLiteral("ID"))->AsString(), firstRow);
        // HELDRA_DESCR is keyed by the accident and the number of the zone, and keeps the radius
        // as the text shown, with a decimal comma.
        EXPECT_EQ(value(QStringLiteral("select VAL from HELDRA_DESCR where IDM='CE3' and ID=5")), QStringLiteral("374,88"));
        w.ComboBox2->setCurrentIndex(1);
        w.ComboBox2Change();
        // By the table, the 11800 Pa at 100 m are already below the threshold of zone 1, so it has
        // no radius. The 7 kPa of zone 4 are still exceeded at 100 m and no longer at 200 m, which
        // gives 200.
        EXPECT_EQ(w.ZoneRows[0].Text->text(), QStringLiteral("-"));
        EXPECT_EQ(w.ZoneRows[3].Text->text(), QStringLiteral("200,00"));

        // The table keeps pascals and shows the unit of the charge: 1 t is the same charge.
        w.UnitComboBox->setCurrentIndex(1);
        w.UnitComboBoxChange();
        setInputs(w, {{"K1", 1}});
        EXPECT_EQ(w.UnitLabel->text(), QStringLiteral("т"));
        w.CalcActExecute();
        w.HELDRA_ADDONS->First();
        // AsFloat reads the stored pascals and DisplayText the converted value: 11800 / 1000 is
        // shown as 11,8 and the impulse 400 / 1000 as 0,4.
        EXPECT_DOUBLE_EQ(w.HELDRA_ADDONS->FieldByName(QStringLiteral("VAR8"))->AsFloat(), 11800);
        EXPECT_EQ(w.HELDRA_ADDONS->FieldByName(QStringLiteral("VAR8"))->DisplayText(), QStringLiteral("11,8"));
        EXPECT_EQ(w.HELDRA_ADDONS->FieldByName(QStringLiteral("VAR9"))->DisplayText(), QStringLiteral("0,4"));
        EXPECT_EQ(w.KVGrid->Column(2)->Title(), QStringLiteral("Изб. давл., кПа"));
        // The factors are printed while the unit is still the tonne. After the return to kilograms
        // below, the titles and numbers would be those of pascals.
        PrintShownReportInto(factors);
        w.PrintFactorsAct->trigger();
        w.UnitComboBox->setCurrentIndex(0);
        w.UnitComboBoxChange();
        setInputs(w, {{"K1", 1000}});

        // A boundary at the last distance has no radius and is told.
        setInputs(w, {{"V", 400}});
        QString text, caption;
        // The table mode chosen earlier is still in force, so the run itself looks for the zones.
        // The 2.5 kPa of zone 5 are first met at 400 m, which is now the last distance, and such a
        // boundary is not accepted.
        AnswerNextBox(&text, &caption);
        w.CalcActExecute();
        EXPECT_EQ(caption, QStringLiteral("Сообщение..."));
        EXPECT_TRUE(text.startsWith(QStringLiteral("Граница порога 50% выживания находится за пределами расчета."))) << qPrintable(text);
        EXPECT_EQ(w.ZoneRows[4].Text->text(), QStringLiteral("-"));
        // With 1000 m the boundary lies inside the table again and no box is awaited. This run
        // also sets the 10 distances that the wave page is checked against.
        setInputs(w, {{"V", 1000}});
        w.CalcActExecute();

        // The wave page computes its parameter's rows.
        w.PageControl->setCurrentWidget(w.WavePage);
        w.ParamComboBox->setCurrentIndex(0);
        w.ParamComboBoxChange();
        EXPECT_EQ(value(QStringLiteral("select count(*) from HELDRA_ADDITION where IDM=? and DELAYT=0"),
                        {w.HELDRA_INFO->FieldByName(QStringLiteral("ID"))->AsString()}),
                  QStringLiteral("10"));
        // The value is the compression time of 1000 kg at 100 m, so index 0 is that parameter, its
        // rows have DELAYT 0, and the data set stands on the nearest distance.
        EXPECT_NEAR(w.HELDRA_ADDITION->FieldByName(QStringLiteral("VAL03"))->AsFloat(), 0.04743, 1e-5);
        w.PageControl->setCurrentWidget(w.ProbabilityPage);
        // isVisibleTo asks whether the label would show if the window did. The page has to be made
        // current first, because a tab that is not current hides its contents.
        EXPECT_TRUE(w.ProbitFormula->isVisibleTo(&w));

        // The picture is written only when the variable names a folder; an ordinary run skips
        // this. The window state is reset before the resize so that a maximized window takes the
        // size, and the rounds of events let layout and painting settle before the grab.
        if (const QString pictures = qEnvironmentVariable("VESTRA_SCREENSHOTS"); !pictures.isEmpty()) {
            w.setWindowState(Qt::WindowNoState);
            w.resize(1400, 900);
            w.PageControl->setCurrentWidget(w.MapPage);
            for (int turn = 0; turn < 3; ++turn)
                QApplication::processEvents();
            w.grab().save(pictures + QStringLiteral("/hazard-condensed-explosive.png"));
        }
        PrintShownReportInto(pdf);
        w.PrintAct->trigger();
    });
    // The handler holds the two file names by reference, which works because it runs inside this
    // call. Both files are read only after the call returns.
    ShowCondensedExplosiveWindow(nullptr, QStringLiteral("CE3"), CondensedExplosiveKind);
    ProgramPath = savedPath;
    const QString printed = PdfTextLines(pdf).join(QLatin1Char('\n'));
    // The unit is the kilogram again at the second print, so the pressure appears as 11800 and not
    // as 11,8.
    EXPECT_TRUE(printed.contains(QStringLiteral("11800"))) << qPrintable(printed);
    // The factors print the table as shown, titled in the unit of the charge.
    const QStringList table = PdfTextLines(factors);
    EXPECT_TRUE(table.join(QLatin1Char('\n')).contains(QStringLiteral("R, м ΔP, кПа I, кПа*с Qd1, % Qd2, %"))) << qPrintable(table.join(QLatin1Char('\n')));
    // The blank after 100 keeps the row of 1000 m from matching, so exactly one line is expected.
    EXPECT_EQ(table.filter(QRegularExpression(QStringLiteral("^100 11,8 0,4 "))).size(), 1) << qPrintable(table.join(QLatin1Char('\n')));
}

TEST_F(HeldraCondensedExplosive, TntEquivalentCalculator)
{
    accident(QStringLiteral("CE4"));
    // The accident points to the substance by KOD. The calculator below takes from it the name it
    // shows.
    ExecAndCommit({"insert into KLSV (KOD, NAME) values ('9001', 'Тротил')", "update HELDRA_FAILURE set KOD='9001' where ID='CE4'"});
    WhenShown<TCondensedExplosiveWnd>([](TCondensedExplosiveWnd& w) {
        // 100 kg of 5650 kJ/kg give 125 kg, stored in the chosen unit.
        for (const double unit : {1.0, 2.0}) {
            setInputs(w, {{"CL03", unit}});
            // Queued from inside the handler of the outer window: the calculator opens as a second
            // modal window within GetKPRActExecute, and its handler has to close it with Ok.
            WhenShown<TLocalCalc29Wnd>([](TLocalCalc29Wnd& calc) {
                calc.SetValue(QStringLiteral("CP"), 100);
                calc.SetValue(QStringLiteral("K5"), 5650);
                calc.CalcActExecute();
                // 100 · 5650 / 4520 = 125, where 4520 kJ/kg is the heat of explosion of TNT.
                EXPECT_EQ(calc.ResultEdit->text(), QStringLiteral("125"));
                calc.OkButton->click();
            });
            w.GetKPRActExecute();
            // The calculator gives kilograms whatever the unit of the window, so in tonnes the
            // charge is stored as 125 / 1000 = 0.125.
            EXPECT_DOUBLE_EQ(w.Value(QStringLiteral("K1")), unit == 1 ? 125 : 0.125);
        }
        // Ok kept the mass and heat typed.
        EXPECT_EQ(w.Value(QStringLiteral("CP")), 100);
        EXPECT_EQ(w.Value(QStringLiteral("K5")), 5650);
        // Cancel leaves the charge.
        WhenShown<TLocalCalc29Wnd>([](TLocalCalc29Wnd& calc) { calc.CancelButton->click(); });
        w.GetKPRActExecute();
        EXPECT_DOUBLE_EQ(w.Value(QStringLiteral("K1")), 0.125);
    });
    ShowCondensedExplosiveWindow(nullptr, QStringLiteral("CE4"), CondensedExplosiveKind);

    // A row that is missing is made with the kind of the calculator; an empty Q0 shows and gives 0.
    WhenShown<TLocalCalc29Wnd>([](TLocalCalc29Wnd& calc) {
        EXPECT_EQ(calc.ResultEdit->text(), QStringLiteral("0"));
        EXPECT_EQ(calc.ZV_Edit->text(), QStringLiteral("Тротил"));
        calc.OkButton->click();
    });
    // The arguments are the ID of the calculator's own row, the accident it belongs to and the
    // kind. The row is stored under that ID, so the later call with the same ID works on the row
    // made here.
    EXPECT_EQ(ShowTntEquivalentCalc(QStringLiteral("CE4tnt"), QStringLiteral("CE4"), TntEquivalentCalcKind), 0);
    EXPECT_EQ(value(QStringLiteral("select PKIND from HELDRA_INFO where ID='CE4tnt'")), QStringLiteral("1186"));
    EXPECT_EQ(value(QStringLiteral("select IDM from HELDRA_INFO where ID='CE4tnt'")), QStringLiteral("CE4"));

    // The heat of explosion of the substance from the substance list.
    ExecAndCommit({"insert into KLSVPAR (KOD, PARID, EI, COND, VAL) values ('9001', 542, 18, '1=216;-5|2=402;760', 4520)"});
    QTemporaryDir libraries;
    // The test library is copied under the name catlib.so into a folder of its own, and
    // ProgramPath is pointed there before the libraries are bound.
    ASSERT_TRUE(QFile::copy(BuildPath(QStringLiteral(TEST_CATLIB)), libraries.filePath(QStringLiteral("catlib.so"))));
    const QString savedPath = ProgramPath;
    ProgramPath = libraries.path() + QLatin1Char('/');
    BindSiblingLibraries();
    WhenShown<TLocalCalc29Wnd>([](TLocalCalc29Wnd& calc) {
        calc.SetValue(QStringLiteral("CP"), 10);
        // The action is found by its object name and fills K5 from the list. The mass is typed
        // beforehand, so the run has both inputs: 10 · 4520 / 4520 = 10, the value returned below.
        calc.findChild<QAction*>(QStringLiteral("ZVFillItem"))->trigger();
        EXPECT_EQ(calc.Value(QStringLiteral("K5")), 4520);
        calc.CalcActExecute();
        calc.OkButton->click();
    });
    EXPECT_EQ(ShowTntEquivalentCalc(QStringLiteral("CE4tnt"), QStringLiteral("CE4"), TntEquivalentCalcKind), 10);
    // The library is released before the temporary folder goes at the end of the test, since the
    // loaded file lies in it.
    FreeSiblingLibraries();
    ProgramPath = savedPath;
}

TEST_F(HeldraCondensedExplosive, DestructionRadiiByTheTntEquivalent)
{
    plan(QStringLiteral("MR-1"), QSize(700, 600));
    accident(QStringLiteral("MR1"), QStringLiteral("MR-1"));
    WhenShown<TMassAndRadiusCalcWnd>([](TMassAndRadiusCalcWnd& w) {
        EXPECT_EQ(w.Value(QStringLiteral("TR_TOP")), 1);
        EXPECT_EQ(w.ZoneComboBox->currentIndex(), 1);
        // The check boxes are off until there are radii; the run below turns all five on.
        EXPECT_FALSE(w.ZoneRows[0].Check->isChecked());
        for (const auto& [column, number] : {std::pair{"M", 1000.0}, {"Q0", 0.1}, {"QE1", 46000.0}})
            w.SetValue(QLatin1String(column), number);
        w.CalcActExecute();
        // A tenth of the 1000 kg takes part, so ZM is 100. The first radius follows from the TNT
        // equivalent of 452.31 kg: 3.8 · ∛452.31 / (1 + (3180 / 452.31)²)^(1/6), which is about
        // 3.8 · 7.676 / 1.922 = 15.18.
        EXPECT_EQ(w.Value(QStringLiteral("ZM")), 100);
        EXPECT_NEAR(w.Value(QStringLiteral("QE2")), 452.31, 0.005);
        const QStringList expected{QStringLiteral("15,176"), QStringLiteral("22,364"), QStringLiteral("38,339"),
                                   QStringLiteral("111,821"), QStringLiteral("223,642")};
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(w.ZoneRows[i].Text->text(), expected[i]) << i;
            EXPECT_EQ(w.ZEdits[i]->text(), expected[i]) << i;
            EXPECT_TRUE(w.ZoneRows[i].Check->isChecked());
        }
        EXPECT_TRUE(w.FullLawPanel->isVisibleTo(&w));
        const QString rowId = w.HELDRA_INFO->FieldByName(QStringLiteral("ID"))->AsString();
        // The colour rows, one for each zone, hang on the ID of the method row, while HELDRA_DESCR
        // below goes by the accident. The description rounds to two decimals, so 15,176 in the
        // window is 15,18 there.
        EXPECT_EQ(value(QStringLiteral("select count(*) from HELDRA_ANIMATION where IDM=?"), {rowId}), QStringLiteral("5"));
        EXPECT_EQ(value(QStringLiteral("select VAL from HELDRA_DESCR where IDM='MR1' and ID=1")), QStringLiteral("15,18"));
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Расчет участвующей во взрыве массы вещества и радиусов зон разрушений. "
                                                  "Методика расчета \"Тротиловый эквивалент\""));

        // 8000 kg of which half takes part: the panel follows the 4000 kg the law takes.
        w.SetValue(QStringLiteral("M"), 8000);
        w.SetValue(QStringLiteral("Q0"), 0.5);
        // SetRView chooses the panel from the inputs without a run. The 8000 kg alone would pass
        // the limit of 5000 kg and show the simple law.
        w.SetRView();
        EXPECT_TRUE(w.FullLawPanel->isVisibleTo(&w));
        EXPECT_FALSE(w.SimpleLawPanel->isVisibleTo(&w));
        // An unstable compound of 6000 kg takes R = K·∛W and shows it.
        w.ComboBox1->setCurrentIndex(1);
        // The second entry stands for the unstable compound. Its whole mass counts, so ZM is 6000
        // and not a share of it, and the mass is above the limit for the simple law.
        w.ComboBoxChange();
        w.SetValue(QStringLiteral("M"), 6000);
        w.CalcActExecute();
        EXPECT_TRUE(w.SimpleLawPanel->isVisibleTo(&w));
        EXPECT_FALSE(w.ZLine->isVisibleTo(&w));
        EXPECT_EQ(w.Value(QStringLiteral("ZM")), 6000);

        // The saved map carries the legend one pixel below it.
        QTemporaryDir saved;
        // The save dialog is not a map window, so its handler is queued directly and ends the
        // dialog with its own button.
        WhenModal([&saved](QWidget* dialog) {
            auto* save = qobject_cast<TImageSeveDlg*>(dialog);
            ASSERT_NE(save, nullptr);
            EXPECT_EQ(save->FileName(), QStringLiteral("Карта-схема.bmp"));
            save->SetFileName(saved.filePath(QStringLiteral("map.jpg")));
            save->SaveButton->click();
        });
        w.SaveImageAct->trigger();
        // The name was given as map.jpg and the picture is read from map.bmp: the dialog's result
        // is saved as a bitmap whatever extension was typed.
        const QImage picture(saved.filePath(QStringLiteral("map.bmp")));
        // The height is 600 for the plan, 1 for the gap and 156 for the legend, 757 in all. The
        // pixel checked next lies 35 below the top of the legend, in its pure red.
        EXPECT_EQ(picture.size(), QSize(700, 600 + 1 + 156));
        EXPECT_EQ(picture.pixelColor(12, 600 + 1 + 35), QColor(255, 0, 0));

        // No TNT equivalent clears the radii of the run before.
        w.SetValue(QStringLiteral("QE1"), 0);
        // With no heat there is no radius to show, and the dash must reach both the window and the
        // stored description, or the zones of the 6000 kg would remain.
        w.CalcActExecute();
        EXPECT_EQ(w.ZoneRows[0].Text->text(), QStringLiteral("-"));
        EXPECT_EQ(value(QStringLiteral("select VAL from HELDRA_DESCR where IDM='MR1' and ID=1")), QStringLiteral("-"));
    });
    ShowMassAndRadiusCalcWindow(nullptr, 189, QStringLiteral("MR1"), QString());
    EXPECT_EQ(MassAndRadiusHelpTopic(1148, 1), QStringLiteral("p480.htm#Par03"));
    // A kind that does not belong to this method, and a template number with no template, give an
    // empty string rather than some default.
    EXPECT_TRUE(MassAndRadiusHelpTopic(150, 0).isEmpty());
    EXPECT_TRUE(MassAndRadiusTemplate(3).isEmpty());
}

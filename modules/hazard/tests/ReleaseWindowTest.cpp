// The calculation windows without a map offscreen on the embedded database: an accident opened,
// made anew, copied and dropped; the entry's answers; print mode; the result lines as the register
// shows them; the inputs taken from the substance reference; one print of each window through the
// Java bridge into a PDF. The picture of the liquid outflow window is written by
//   VESTRA_SCREENSHOTS=docs QT_QPA_PLATFORM=offscreen build/bin/heldra_releases_tests --gtest_filter='HeldraReleaseWindows.Prints*'
#include "CalculatorWindowTesting.h"
#include "HazardFixture.h"

#include "modules/hazard/core/HeldraState.h"
#include "modules/hazard/ui/SiblingLibraries.h"
#include "modules/hazard/ui/WindowEntries.h"
#include "modules/hazard/ui/releases/DetailTable.h"
#include "modules/hazard/ui/releases/Gost31610Wnds.h"
#include "modules/hazard/ui/releases/OutflowGasWnds.h"
#include "modules/hazard/ui/releases/OutflowLiquidsWnd.h"
#include "modules/hazard/ui/releases/P500R01Wnd.h"
#include "modules/hazard/ui/releases/QIOutflowLiquidsWnd.h"
#include "modules/hazard/ui/releases/ReleaseWindowEntries.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/formula/ui/MathLabel.h"
#include "shared/grids/KVGrid.h"

#include "platform/testing/PdfText.h"
#include "platform/testing/TestPaths.h"
#include "platform/text/FormatSettings.h"
#include "platform/ui/testing/ModalWindows.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QMenu>
#include <QTemporaryDir>
#include <QToolButton>

using namespace heldra;

// Fixture for the calculation windows, which are modal. A test first arms a handler with
// WhenCalculator and then calls ShowCalculationWindow, which returns after the handler has closed
// the window. The checks after the call read what closing has stored. A handler that does not
// close its window leaves the test waiting.
class HeldraReleaseWindows : public HazardFixture
{
protected:
    void SetUp() override
    {
        CreateDM();
        // Print mode is global and keeps windows from being shown, so a value left over from
        // another test would make the armed handlers wait for a window that does not come.
        Heldra.PrintMode = false;
        // Removes earlier result lines, so that what line() finds was written by the window under
        // test.
        DM->ExecSql(QStringLiteral("delete from HELDRA_DESCR"));
        DM->MainTR.CommitRetaining();
        // Result lines are formatted with this separator, and the expected texts, such as
        // "0,0123", are written with a comma.
        FormatSettings().DecimalSeparator = QLatin1Char(',');
    }
    // Tests point ProgramPath at an empty folder or at the build's own; the path must not leak
    // into later tests, which look for report templates under it.
    void TearDown() override { ProgramPath = savedProgramPath; }
    QString savedProgramPath = ProgramPath;
    // A member and not a local of SetUp, so that it exists before the separator is changed and
    // lives as long as the test.
    TFormatSettingsScope keptSettings;

    static QString value(const QString& sql, const QVariantList& params = {}) { return DM->GetSqlValue(sql, params); }
    static QString line(const QString& accident, int number)
    {
        // Joining with a null gives null in SQL, so a missing unit would swallow the whole line;
        // coalesce turns it into a visible mark instead. VAL has no such guard: a null there makes
        // the line null.
        return value(QStringLiteral("select NAME||'|'||coalesce(EINAME, '<null>')||'|'||VAL from HELDRA_DESCR where IDM=? and ID=?"),
                     {accident, number});
    }
    // Fills the row as the edits would and posts once, after the last column, so the row is stored
    // with its inputs complete.
    static void setInputs(TReleaseWnd& w, std::initializer_list<std::pair<const char*, double>> values)
    {
        for (const auto& [column, number] : values)
            static_cast<TAccidentWnd&>(w).SetValue(QLatin1String(column), number);
        static_cast<TAccidentWnd&>(w).PostRow();
    }
};

TEST_F(HeldraReleaseWindows, AnOpenedAccidentKeepsItsHeaderAndFindsItsRowAgain)
{
    WhenCalculator<TOutflowCompGasWnd>([](TOutflowCompGasWnd& w) {
        // An accident opened from the register belongs to it: date and place are locked, the
        // archive and selection buttons are hidden, and closing means going back. A new accident,
        // in the next test, shows those buttons.
        EXPECT_TRUE(w.DateEdit->isReadOnly());
        EXPECT_TRUE(w.PlaceEdit->isReadOnly());
        EXPECT_FALSE(w.Sel01Button->isVisibleTo(&w));
        EXPECT_FALSE(w.ArchButton->isVisibleTo(&w));
        EXPECT_EQ(w.CloseButton->text(), QStringLiteral("Назад"));
        // A new row has the atmosphere and the discharge coefficient.
        EXPECT_EQ(w.Value(QStringLiteral("METEO_PPA")), 101325);
        // K1 is not entered below, so the computed 0.3820 rests on this default of 0.8.
        EXPECT_EQ(w.Value(QStringLiteral("K1")), 0.8);
        setInputs(w, {{"K3", 0.001}, {"K2", 1.4}, {"K6", 202650}, {"D", 2.4}});
        w.CalcActExecute();
        EXPECT_NEAR(w.Value(QStringLiteral("QE1")), 0.3820, 5e-5);
        EXPECT_EQ(w.TypeLabel->text(), QStringLiteral("Сверхкритическое истечение"));
        w.CloseButton->click();
    });
    // The third argument opens an existing accident, and for it the answer is its bare ID.
    EXPECT_EQ(ShowCalculationWindow<TOutflowCompGasWnd>(nullptr, 14, QStringLiteral("103"), QStringLiteral("D1")), QStringLiteral("103"));
    EXPECT_TRUE(line(QStringLiteral("103"), 1).startsWith(QStringLiteral("Массовая скорость истечения сжатого газа из резервуара:|кг/с|0,38")))
        << qPrintable(line(QStringLiteral("103"), 1));
    // The regime has neither unit nor number: the unit stays null and the value is a dash, while
    // the regime's name takes the place of the title.
    EXPECT_EQ(line(QStringLiteral("103"), 2), QStringLiteral("Сверхкритическое истечение|<null>|-"));
    // Running method 14 on the accident also writes the method into its header row.
    EXPECT_EQ(value(QStringLiteral("select KIND from HELDRA_FAILURE where ID='103'")), QStringLiteral("14"));

    WhenCalculator<TOutflowCompGasWnd>([](TOutflowCompGasWnd& w) {
        EXPECT_NEAR(w.Value(QStringLiteral("K6")), 202650, 1e-9);
        w.CloseButton->click();
    });
    ShowCalculationWindow<TOutflowCompGasWnd>(nullptr, 14, QStringLiteral("103"), QString());
    // The second opening finds the row of the first by accident and method instead of adding
    // another, which would split the inputs between two rows.
    EXPECT_EQ(value(QStringLiteral("select count(*) from HELDRA_INFO where IDM='103' and PKIND=14")), QStringLiteral("1"));
}

TEST_F(HeldraReleaseWindows, ANewAccidentIsKeptThroughTheArchiveCopiedWithItsInputsOrDropped)
{
    WhenCalculator<TOutflowLiquidsWnd>([](TOutflowLiquidsWnd& w) {
        EXPECT_TRUE(w.ArchButton->isVisibleTo(&w));
        EXPECT_TRUE(w.Sel01Button->isVisibleTo(&w));
        // For a typical calculation, 1013 here, the edit that otherwise holds the time is bound to
        // the calculation's number.
        EXPECT_EQ(w.TimeEdit->DataField(), QStringLiteral("COUNT_NMB"));
        setInputs(w, {{"K1", 0.62}, {"D", 1000}, {"K3", 0.01}, {"TG", 3}, {"N", 10}, {"K4", 1}, {"K5", 0.5}, {"S2", 100},
                      {"T", 3000}, {"METEO_PPA", 600}});
        // The archive button both keeps the accident and closes the window, so no question follows
        // and no answer has to be armed.
        w.ArchButton->click();
    });
    // With neither ID given a new accident is made. The answer then has three parts, the new ID
    // and two codes, and the size is asserted before the parts are used.
    const QStringList kept = ShowCalculationWindow<TOutflowLiquidsWnd>(nullptr, 1013, QString(), QString()).split(QLatin1Char(';'));
    ASSERT_EQ(kept.size(), 3);
    EXPECT_EQ(kept[1], QStringLiteral("1013"));
    EXPECT_EQ(kept[2], QStringLiteral("1002"));
    EXPECT_EQ(value(QStringLiteral("select KODP||'|'||KIND from HELDRA_FAILURE where ID=?"), {kept[0]}), QStringLiteral("0000001|1013"));

    // The copy opens on its own row of the same method, with the inputs.
    QString copied;
    // The source goes in the fourth argument while the third stays empty: that asks for a copy and
    // not for opening the source itself.
    WhenCalculator<TOutflowLiquidsWnd>([&copied](TOutflowLiquidsWnd& w) {
        EXPECT_NEAR(w.Value(QStringLiteral("S2")), 100, 1e-12);
        EXPECT_FALSE(w.Sel01Button->isVisibleTo(&w));
        copied = w.AccidentId;
        w.ArchButton->click();
    });
    // The variable is filled inside the handler, during the call on the same line. This works
    // because the macro takes its arguments by reference and compares them after the window has
    // closed.
    EXPECT_EQ(ShowCalculationWindow<TOutflowLiquidsWnd>(nullptr, 1013, QString(), kept[0]).section(QLatin1Char(';'), 0, 0), copied);
    EXPECT_NE(copied, kept[0]);
    EXPECT_EQ(value(QStringLiteral("select count(*) from HELDRA_INFO where IDM=? and PKIND=1013"), {copied}), QStringLiteral("1"));

    QString question;
    WhenCalculator<TOutflowLiquidsWnd>([&question](TOutflowLiquidsWnd& w) {
        // The answer is armed before close(), which blocks in its question. Cancel must leave the
        // window open, so the same handler can close it again with No.
        WhenAsked(QMessageBox::Cancel);
        w.close();
        EXPECT_TRUE(w.isVisible());
        WhenAsked(QMessageBox::No, &question);
        w.close();
    });
    // The ID is still returned for a dropped calculation, which lets the test check that neither
    // the detail row nor the accident stayed behind.
    const QString dropped = ShowCalculationWindow<TOutflowLiquidsWnd>(nullptr, 13, QString(), QString());
    EXPECT_EQ(question, QStringLiteral("Сохранить результаты расчета в архив?"));
    EXPECT_EQ(value(QStringLiteral("select count(*) from HELDRA_INFO where IDM=?"), {dropped}), QStringLiteral("0"));
    EXPECT_EQ(value(QStringLiteral("select count(*) from HELDRA_FAILURE where ID=?"), {dropped}), QStringLiteral("0"));
}

TEST_F(HeldraReleaseWindows, TheRegisterReachesTheEntriesAndPrintModeNeverShows)
{
    // Makes the windows reachable by name, the way the register opens them, instead of through
    // their class.
    RegisterReleaseWindowEntries();
    WhenCalculator<TQIOutflowLiquidsWnd>([](TQIOutflowLiquidsWnd& w) { w.CloseButton->click(); });
    TWindowCall call;
    call.MethodCode = 198;
    call.AccidentId = QStringLiteral("102");
    // Through the entry the answer carries the ID and two codes, unlike the direct call for an
    // opened accident, which gives the ID alone.
    EXPECT_EQ(OpenWindowEntry(QStringLiteral("ShowQIOutflowLiquidsWindow"), call), QStringLiteral("102;198;198"));

    // Printing at once: the missing template is said, and the window is never shown.
    QTemporaryDir empty;
    // An empty folder has no templates, so printing must stop with a message that names the full
    // path it looked for.
    ProgramPath = empty.path() + QLatin1Char('/');
    Heldra.PrintMode = true;
    TMessageBoxSeen missing;
    // Only a message box is awaited here and no calculator handler is armed: in print mode the
    // entry returns without showing its window, and its answer is the bare ID.
    WhenMessageBox(missing);
    call.MethodCode = 1230;
    EXPECT_EQ(OpenWindowEntry(QStringLiteral("ShowGOST31610_1Window"), call), QStringLiteral("102"));
    EXPECT_EQ(missing.Text, QStringLiteral("Отсутствует шаблон ") + ProgramPath + QStringLiteral("шаблоны/heldra_gost31610_1.jdbr"));
    ProgramPath = BuildPath(QStringLiteral("bin")) + QLatin1Char('/');
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("printed.pdf"));
    // Armed before the entry is opened, since the report is shown and saved within that call.
    PrintShownReportInto(pdf);
    EXPECT_EQ(OpenWindowEntry(QStringLiteral("ShowGOST31610_1Window"), call), QStringLiteral("102"));
    EXPECT_TRUE(PdfTextLines(pdf).join(QLatin1Char('\n')).contains(QStringLiteral("Интенсивность утечки жидкости")));
    // The flag is global and has to be off before another window is expected to appear.
    Heldra.PrintMode = false;
}

TEST_F(HeldraReleaseWindows, ResultLinesKeepTheirDigitsAndTheRegimeReadsTheWayItIsComputed)
{
    WhenCalculator<TGOST31610_1WND>([](TGOST31610_1WND& w) {
        EXPECT_FALSE(w.ArchButton->isVisibleTo(&w));
        // H of 0 is one of the inputs the check refuses, so the computation does not run and QE1
        // keeps its 0.
        setInputs(w, {{"K1", 0.62}, {"K2", 1000}, {"K3", 0.001}, {"H", 0}, {"P", 1000}});
        TMessageBoxSeen refused;
        WhenMessageBox(refused);
        w.CalcActExecute();
        EXPECT_EQ(refused.Text, QStringLiteral("Расчет не выполнен:\r\n- разность высоты не может быть равна 0"));
        EXPECT_EQ(w.Value(QStringLiteral("QE1")), 0);
        // Put in by hand to test the formatting alone: the line must keep four decimals, where
        // rounding to two would show 0,01. Closing stores the value although the test does not
        // post it.
        w.SetValue(QStringLiteral("QE1"), 0.0123);
        w.CloseButton->click();
    });
    ShowCalculationWindow<TGOST31610_1WND>(nullptr, 1230, QStringLiteral("101"), QString());
    EXPECT_EQ(line(QStringLiteral("101"), 1), QStringLiteral("Интенсивность утечки жидкости:|кг/с|0,0123"));

    WhenCalculator<TGOST31610_2WND>([](TGOST31610_2WND& w) {
        setInputs(w, {{"K2", 1.4}, {"K3", 0.62}, {"K6", 1e6}, {"D", 29}, {"K5", 1}, {"T", 293}, {"V", 293}});
        w.CalcActExecute();
        // The backslash belongs to the label's formula markup, where it keeps the space after it;
        // the test compares the raw text, not what is drawn.
        EXPECT_TRUE(w.RegimeLabel->text().contains(QStringLiteral("\\ предельная")));
        w.CloseButton->click();
    });
    ShowCalculationWindow<TGOST31610_2WND>(nullptr, 1231, QStringLiteral("101"), QString());
    EXPECT_EQ(line(QStringLiteral("101"), 3), QStringLiteral("Критическое истечение|<null>|-"));

    // The spilled oil of a tank, with the locale's separator and two decimals.
    WhenCalculator<TP500R01Wnd>([](TP500R01Wnd& w) {
        // Sections belong to the pipeline method; a new row starts with the tank, so there is
        // nothing to add.
        EXPECT_FALSE(w.AddButton->isEnabled());
        setInputs(w, {{"K1", 12.5}, {"K2", 850}});
        w.CalcActExecute();
        w.CloseButton->click();
    });
    ShowCalculationWindow<TP500R01Wnd>(nullptr, 1136, QStringLiteral("101"), QString());
    // This line has a fixed two decimals, 12.5 · 850 = 10625 becoming "10625,00", unlike the
    // leak's line above, which shows as many digits as the value has.
    EXPECT_EQ(line(QStringLiteral("101"), 1),
              QStringLiteral("Масса нефти (нефтепродукта), поступившей в окружающее пространство при разгерметизации резервуара:|кг|10625,00"));
}

TEST_F(HeldraReleaseWindows, TheAdiabaticIndexComesFromAnEarlierCalculation)
{
    // The earlier calculation to pick from: method 1232 with its result in XI, which the window
    // under test must bring into its own K2.
    ExecAndCommit({"insert into HELDRA_FAILURE (ID, KODP, REG, KIND) values ('A68', '0000001', '50', 1232)",
                   "insert into HELDRA_INFO (ID, IDM, PKIND, XI) values ('I68', 'A68', 1232, 1.31)"});
    QString listed;
    // Replaces the modal register: it notes the filter it would have shown and answers with the
    // seeded accident.
    RegisterWindowEntry(AccidentRegisterPickerEntry, [&listed](TWindowCall& call) {
        listed = Heldra.KindFilter.DisplayTexts().join(QLatin1Char('&'));
        return QStringLiteral("A68");
    });
    WhenCalculator<TGOST31610_2WND>([](TGOST31610_2WND& w) {
        auto* button = w.findChild<QToolButton*>(QStringLiteral("CalcGammaAct"));
        ASSERT_TRUE(button && button->menu());
        // The third item of the button's menu takes the value from an earlier calculation. The
        // other items are not exercised here.
        button->menu()->actions().at(2)->trigger();
        EXPECT_NEAR(w.Value(QStringLiteral("K2")), 1.31, 1e-12);
        w.CloseButton->click();
    });
    ShowCalculationWindow<TGOST31610_2WND>(nullptr, 1231, QStringLiteral("103"), QString());
    // The stub refers to a local of this test, so it must be gone before the test returns.
    UnregisterWindowEntry(AccidentRegisterPickerEntry);
    EXPECT_TRUE(listed.startsWith(QStringLiteral("(KIND=1232)"))) << qPrintable(listed);
}

TEST_F(HeldraReleaseWindows, SpilledOilOfARupturedPipelineCountsItsSections)
{
    WhenCalculator<TP500R01Wnd>([](TP500R01Wnd& w) {
        // Switches from the tank to the pipeline, which is what enables the section buttons.
        w.ComboBoxChange(1);
        EXPECT_TRUE(w.AddButton->isEnabled());
        setInputs(w, {{"H", 10}, {"K2", 850}, {"K4", 0.62}, {"D", 0.1}, {"T", 120}});
        // Two sections of 30 and 20 m add up to the 50 m used in the formulas test, so the same
        // three results are expected here. Posting each one puts it into the table before the sum
        // is taken.
        for (const double length : {30.0, 20.0}) {
            w.AddActExecute();
            w.Sections()->Data()->FieldByName(QStringLiteral("VAR1"))->SetAsFloat(length);
            w.Sections()->Data()->Post();
        }
        w.CalcActExecute();
        EXPECT_NEAR(w.Value(QStringLiteral("P")), 83385, 1e-6);
        EXPECT_NEAR(w.Value(QStringLiteral("G")), 57.976, 5e-4);
        EXPECT_NEAR(w.Value(QStringLiteral("K3")), 7290.942, 5e-3);
        // Back and forth keeps both methods' inputs.
        w.ComboBoxChange(0);
        w.ComboBoxChange(1);
        EXPECT_NEAR(w.Value(QStringLiteral("H")), 10, 1e-12);
        w.CloseButton->click();
    });
    ShowCalculationWindow<TP500R01Wnd>(nullptr, 1136, QStringLiteral("102"), QString());
}

TEST_F(HeldraReleaseWindows, TheTablesAreReplacedOnEachRun)
{
    WhenCalculator<TQIOutflowLiquidsWnd>([](TQIOutflowLiquidsWnd& w) {
        EXPECT_EQ(w.ModeComboBox->currentIndex(), 0);
        setInputs(w, {{"M", 100000}, {"K3", 1000}, {"N", 10}, {"D", 10}, {"H", 0.3183}, {"K2", 0.01}, {"METEO_PPA", 2}});
        w.CalcActExecute();
        // Run twice on purpose: a table that was appended to rather than replaced would hold 10
        // rows.
        w.CalcActExecute();
        EXPECT_EQ(w.Distances()->Data()->RecordCount(), 5);
        // The hint follows the focused column, and focus reaches the grid only in an active window
        // and once the pending events are processed.
        QApplication::setActiveWindow(&w);
        w.Distances()->Grid->SetSelectedIndex(0);
        w.Distances()->Grid->setFocus();
        QApplication::processEvents();
        EXPECT_EQ(w.HintPanel->text(), QStringLiteral("Расстояние от границы резервуара, м"));
        EXPECT_EQ(w.ConditionLabel->text(), QStringLiteral("Условие перелива выполняется"));
        // The layer is about 0.08 m deep, so a bund of 1 m holds it back; the earlier overflow
        // results must be replaced by 0.
        setInputs(w, {{"K2", 1}});
        w.CalcActExecute();
        EXPECT_EQ(w.ConditionLabel->text(), QStringLiteral("Условие перелива не выполняется"));
        EXPECT_EQ(w.Value(QStringLiteral("QE1")), 0);

        // The calculation follows the open page: here it fills the overflow table, with heights
        // from 0.01 to 0.05 by 0.01, so five rows, again after two runs.
        w.PageControl->setCurrentIndex(2);
        setInputs(w, {{"Z1", 0.01}, {"Z2", 0.05}, {"ZM", 0.01}});
        w.CalcActExecute();
        w.CalcActExecute();
        EXPECT_EQ(w.Overflows()->Data()->RecordCount(), 5);
        w.CloseButton->click();
    });
    ShowCalculationWindow<TQIOutflowLiquidsWnd>(nullptr, 198, QStringLiteral("102"), QString());
    // With no overflow the share is written as a dash and not as 0, while its unit stays.
    EXPECT_EQ(line(QStringLiteral("102"), 4), QStringLiteral("Массовая доля жидкости, перелившейся через обвалование: |%|-"));
}

TEST_F(HeldraReleaseWindows, TheMolarMassComesFromTheReferenceOrIsZero)
{
    // Firebird's form of an insert that becomes an update when the key exists, so the test does
    // not depend on whether the substance is already in the reference.
    ExecAndCommit({"update or insert into KLSV (KOD, NAME) values ('0401', 'Пропан') matching (KOD)",
                   "insert into KLSVPAR (KOD, PARID, EI, VAL) values ('0401', 104, 26, 0.044)"});
    DM->ExecSql(QStringLiteral("update HELDRA_FAILURE set KOD='0401', ZV_SIGN=' ' where ID='103'"));
    DM->MainTR.CommitRetaining();
    SetModuleFolder();
    // Bound before the windows ask for the substance's parameters and freed after the last of them
    // has closed; moving either call inward would break one of the two openings.
    BindSiblingLibraries();
    WhenCalculator<TOutflowLiqGasWnd>([](TOutflowLiqGasWnd& w) {
        w.GetZVParams();
        EXPECT_NEAR(w.Value(QStringLiteral("K4")), 44, 1e-9);
        w.CloseButton->click();
    });
    ShowCalculationWindow<TOutflowLiqGasWnd>(nullptr, 15, QStringLiteral("103"), QString());
    // The same accident and substance are used again, now without the parameter. The window must
    // set 0 rather than keep a molar mass that no longer has a source.
    DM->ExecSql(QStringLiteral("delete from KLSVPAR where KOD='0401'"));
    DM->MainTR.CommitRetaining();
    WhenCalculator<TOutflowLiqGasWnd>([](TOutflowLiqGasWnd& w) {
        w.GetZVParams();
        EXPECT_EQ(w.Value(QStringLiteral("K4")), 0);
        w.CloseButton->click();
    });
    ShowCalculationWindow<TOutflowLiqGasWnd>(nullptr, 15, QStringLiteral("103"), QString());
    FreeSiblingLibraries();
}

TEST_F(HeldraReleaseWindows, PrintsReachTheBridgeWithTheirResults)
{
    // The real templates lie under the build's bin folder; without them the print would end in the
    // message tested above.
    ProgramPath = BuildPath(QStringLiteral("bin")) + QLatin1Char('/');
    QTemporaryDir folder;
    const auto printed = [&folder](const char* name) { return PdfTextLines(folder.filePath(QLatin1String(name))).join(QLatin1Char('\n')); };
    // Arms the capture first, as the report opens during the click, then closes the window so that
    // the outer call can return. The texts are read after that.
    const auto print = [&folder](TAccidentWnd& w, const char* name) {
        PrintShownReportInto(folder.filePath(QLatin1String(name)));
        w.PrintButton->click();
        w.CloseButton->click();
    };

    WhenCalculator<TOutflowLiquidsWnd>([&](TOutflowLiquidsWnd& w) {
        setInputs(w, {{"K1", 0.62}, {"D", 1000}, {"K3", 0.01}, {"TG", 3}, {"N", 10}, {"K4", 1}, {"K5", 0.5}, {"S2", 100},
                      {"T", 20000}, {"METEO_PPA", 1000}});
        w.CalcActExecute();
        // The picture is taken before printing, while the window is still open with its results.
        // Without the variable the block is skipped.
        if (const QString pictures = qEnvironmentVariable("VESTRA_SCREENSHOTS"); !pictures.isEmpty()) {
            w.showNormal();
            w.resize(1000, 900);
            w.grab().save(pictures + QStringLiteral("/hazard-outflow.png"));
        }
        print(w, "outflow.pdf");
    });
    ShowCalculationWindow<TOutflowLiquidsWnd>(nullptr, 13, QStringLiteral("102"), QString());
    // The flow of about 72.66 kg/s is sought as "72,6", leaving out the digits that depend on the
    // report's rounding.
    EXPECT_TRUE(printed("outflow.pdf").contains(QStringLiteral("72,6"))) << qPrintable(printed("outflow.pdf"));

    WhenCalculator<TQIOutflowLiquidsWnd>([&](TQIOutflowLiquidsWnd& w) {
        setInputs(w, {{"M", 100000}, {"K3", 1000}, {"N", 10}, {"D", 10}, {"H", 0.3183}, {"K2", 0.01}, {"METEO_PPA", 2}});
        w.CalcActExecute();
        print(w, "spread.pdf");
    });
    ShowCalculationWindow<TQIOutflowLiquidsWnd>(nullptr, 198, QStringLiteral("101"), QString());
    // The report writes the condition inside a sentence, in lower case, while the window's label
    // starts it with a capital; the search is case-sensitive.
    EXPECT_TRUE(printed("spread.pdf").contains(QStringLiteral("условие перелива выполняется"))) << qPrintable(printed("spread.pdf"));

    WhenCalculator<TOutflowCompGasWnd>([&](TOutflowCompGasWnd& w) {
        // The subcritical inputs of the formulas test without K1, which comes from the new row's
        // default of 0.8 and gives the same 0.274.
        setInputs(w, {{"K3", 0.001}, {"K2", 1.4}, {"K6", 151987.5}, {"D", 1.8}});
        w.CalcActExecute();
        print(w, "compgas.pdf");
    });
    ShowCalculationWindow<TOutflowCompGasWnd>(nullptr, 14, QStringLiteral("101"), QString());
    EXPECT_TRUE(printed("compgas.pdf").contains(QStringLiteral("докритическое"))) << qPrintable(printed("compgas.pdf"));
    EXPECT_TRUE(printed("compgas.pdf").contains(QStringLiteral("0,274"))) << qPrintable(printed("compgas.pdf"));

    WhenCalculator<TOutflowLiqGasWnd>([&](TOutflowLiqGasWnd& w) {
        setInputs(w, {{"K3", 0.002}, {"K1", 0.6}, {"K6", 4.25e6}, {"K2", 4.25e6}, {"K4", 0.044}, {"T", 369.8}, {"N", 369.8},
                      {"D", 60}, {"H", 500}});
        w.CalcActExecute();
        print(w, "liqgas.pdf");
    });
    ShowCalculationWindow<TOutflowLiqGasWnd>(nullptr, 15, QStringLiteral("101"), QString());
    EXPECT_TRUE(printed("liqgas.pdf").contains(QStringLiteral("Истечение сжиженного газа"))) << qPrintable(printed("liqgas.pdf"));

    WhenCalculator<TP500R01Wnd>([&](TP500R01Wnd& w) {
        // The method is set explicitly, as the combo box is not touched here.
        setInputs(w, {{"CL01", 1}, {"K1", 12.5}, {"K2", 850}});
        w.CalcActExecute();
        print(w, "oil.pdf");
    });
    ShowCalculationWindow<TP500R01Wnd>(nullptr, 1136, QStringLiteral("101"), QString());
    EXPECT_TRUE(printed("oil.pdf").contains(QStringLiteral("10625"))) << qPrintable(printed("oil.pdf"));

    WhenCalculator<TGOST31610_1WND>([&](TGOST31610_1WND& w) {
        setInputs(w, {{"K1", 0.62}, {"K2", 1000}, {"K3", 0.001}, {"H", 2}, {"P", 1000}});
        w.CalcActExecute();
        print(w, "leak.pdf");
    });
    ShowCalculationWindow<TGOST31610_1WND>(nullptr, 1230, QStringLiteral("101"), QString());
    // 20620 is the pressure drop, 1000 · 9.81 · 2 + 1000, so an intermediate value has to reach
    // the report along with the result.
    EXPECT_TRUE(printed("leak.pdf").contains(QStringLiteral("20620"))) << qPrintable(printed("leak.pdf"));

    WhenCalculator<TGOST31610_2WND>([&](TGOST31610_2WND& w) {
        setInputs(w, {{"K2", 1.4}, {"K3", 0.62}, {"K6", 1e6}, {"D", 29}, {"K5", 1}, {"T", 293}, {"V", 293}});
        w.CalcActExecute();
        print(w, "gas.pdf");
    });
    ShowCalculationWindow<TGOST31610_2WND>(nullptr, 1231, QStringLiteral("101"), QString());
    // The report uses the longer wording of the regime with the comparison of pressures, not the
    // short name stored in the result line.
    EXPECT_TRUE(printed("gas.pdf").contains(QStringLiteral("P>Pc, критическое истечение"))) << qPrintable(printed("gas.pdf"));
}

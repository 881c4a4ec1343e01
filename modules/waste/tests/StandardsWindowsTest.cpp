// The waste-generation standards window over the test database, offscreen, with the classifier, the
// older methods, the report engine and the Java bridge stand-ins in the module folder: its data
// modes, the method choice and calculation, the outside method, household objects, places, the group
// standard and the prints. Its picture on the method 4 page:
//   VESTRA_SCREENSHOTS=docs QT_QPA_PLATFORM=offscreen build/bin/limit_standards_tests --gtest_filter='*Picture*'

#include "ClassifierPickerAnswer.h"
#include "EngineReportCapture.h"
#include "MessageBoxWatch.h"
#include "WasteFixture.h"

#include "modules/waste/core/standards/StandardsRules.h"
#include "modules/waste/core/standards/WasteMethods.h"
#include "modules/waste/ui/SiblingLibraries.h"
#include "modules/waste/ui/host/DockWnd.h"
#include "modules/waste/ui/standards/SuperCalcWnd.h"

#include "shared/data/ModuleSettings.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/grids/KVGrid.h"

#include "platform/host/Library.h"
#include "platform/testing/TestPaths.h"
#include "platform/text/Encoding.h"

#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Its six characters make the window open in project mode; it is also the ID of the LIM_TIT row
// added below.
constexpr const char* Project = "890001";

// The tests share one set of committed rows, and those that calculate mostly work on sources of
// their own, so what one window stores does not disturb the next. A new test that calculates
// should get its own source too.
class StandardsWindowsTest : public WasteFixture
{
public:
    // Wastes 8901 and 8902 belong to no project and serve the year view. In the project, 8911 is
    // in tonnes, 8912 in m3 with a density of 0, 8913 has two sources by method 3, and 8914 has
    // one source each for the outside method, household waste and the reference standard. The
    // generator starts at 40000 to keep new IDs clear of the fixed ones.
    static void SetUpTestSuite()
    {
        WasteFixture::SetUpTestSuite();
        for (const char* statement : {
                 "alter sequence GEN_GENID restart with 40000",
                 "insert into KLEIK (KEI, NAME) values (113, 'Кубический метр')",
                 "insert into KLEIK (KEI, NAME) values (168, 'Тонна')",
                 "insert into KLEIK (KEI, NAME) values (796, 'Штука')",
                 "insert into KLEIOT (KEI, NAME) values (42, '% от массы')",
                 "insert into KLEIOT (KEI, NAME) values (7, 'т/т')",
                 "insert into KLOTX (ID, KODP, KOD, NAME, DATEN) values (76, '0000001', '71000000000', 'Осадок', '2020-03-01')",
                 "insert into B1001OT (ID1, KEI) values (72, 168)",
                 "insert into B1001OT (ID1, KEI, WP) values (76, 113, 0)",
                 "insert into CONST (ID, VAL) values (50340, '1')",
                 "insert into KLOBO (KOD, REG, NAME, NAMER, NNRE1, NNRE2) values ('1', '46', 'Офис', 'сотрудник', 0.04, 0.2)",
                 "insert into MOLISTM (ID, KOLOT, KEI, NAME, KOD, VESOT) values ('M1', 4, 113, 'Методика А', 45, 6)",
                 "insert into MOLISTM (ID, KOLOT, KEI, NAME, KOD, VESOT) values ('M2', 5, 113, 'Методика Б', 2, 6)",
                 // year 0: two wastes of the enterprise in its region and in a district of it
                 "insert into LIMIT_PHSV (ID, KODP, REG, YEAR_, WKIND, ID_WASTE, KTV, NKTV) values "
                 "(8901, '0000001', '46', 0, 2, 72, '40211001624', 'Спецодежда')",
                 "insert into LIMIT_PHSV (ID, KODP, REG, YEAR_, WKIND, ID_WASTE, KTV, NKTV) values "
                 "(8902, '0000001', '46203', 0, 2, 76, '71000000000', 'Осадок')",
                 // the project: its wastes in t and m3, a waste of two sources by method 3, one for
                 // the outside method and one for household waste
                 "insert into LIM_TIT (ID, KODP, REG, YEAR_, GOD_END, NOTE) values (890001, '0000001', '46', 2024, 2028, 'основной')",
                 "insert into LIMIT_PHSV (ID, KODP, REG, YEAR_, ID_LIMIT, WKIND, ID_WASTE, KTV, NKTV) values "
                 "(8911, '0000001', '46', 0, 890001, 2, 72, '40211001624', 'Спецодежда')",
                 "insert into LIMIT_PHSV (ID, KODP, REG, YEAR_, ID_LIMIT, WKIND, ID_WASTE, KTV, NKTV) values "
                 "(8912, '0000001', '46', 0, 890001, 2, 76, '71000000000', 'Осадок')",
                 "insert into LIMIT_PHSV (ID, KODP, REG, YEAR_, ID_LIMIT, WKIND, ID_WASTE, KTV, NKTV) values "
                 "(8913, '0000001', '46', 0, 890001, 2, 72, '40211001625', 'Обрезки')",
                 "insert into LIMIT_PHSV (ID, KODP, REG, YEAR_, ID_LIMIT, WKIND, ID_WASTE, KTV, NKTV) values "
                 "(8914, '0000001', '46', 0, 890001, 4, 72, '73310001724', 'Мусор')",
                 "insert into WASTE_TECHNO (ID, IDM, NZ, KP, KOBS, KOBM34, KEI) values (8921, 8911, '1', '01', '0271', '20.15', 168)",
                 "insert into WASTE_TECHNO (ID, IDM, NZ) values (8923, 8911, '3')",
                 "insert into WASTE_TECHNO (ID, IDM, NZ, KOBM34) values (8924, 8912, '1', '20.15')",
                 "insert into WASTE_TECHNO (ID, IDM, NZ, KOBM34) values (8925, 8913, '1', '20.15')",
                 "insert into WASTE_TECHNO (ID, IDM, NZ, KOBM34) values (8926, 8913, '2', '20.15')",
                 "insert into WASTE_TECHNO (ID, IDM, NZ, KOBM34) values (8927, 8914, '1', '20.15')",
                 "insert into WASTE_TECHNO (ID, IDM, NZ, KOBM34) values (8928, 8914, '2', '20.15')",
                 "insert into WASTE_TECHNO (ID, IDM, NZ, KOBM34) values (8929, 8914, '3', '20.15')",
                 "insert into MOLISTM (ID, KOLOT, KEI, NAME, KOD, VESOT) values ('M3', 1500, 168, 'Обрезки', 1, 3)",
                 "insert into CALCUDEL (IDS, RASX, NORM, KEI) values ('M3', 1500, 0.2, 42)",
                 "insert into WASTE_ATTRIBUTE (ID, IDM, CALCMETOD) values (8935, 8925, 3)",
                 "insert into WASTE_ATTRIBUTE (ID, IDM, CALCMETOD) values (8936, 8926, 3)",
                 "insert into WASTE_CALCRESULT (ID, ID_LIMIT, YEAR_, N1, N2, N4, N5, KEI1, KEI2) values "
                 "(8935, 890001, 2024, 10, 2, 1, 0.5, 168, 7)",
                 "insert into WASTE_CALCRESULT (ID, ID_LIMIT, YEAR_, N1, N2, N4, N5, KEI1, KEI2) values "
                 "(8936, 890001, 2024, 30, 3, 2, 0, 168, 7)",
                 "insert into WASTE_KLTEMPSTORE (ID, KODP, REG, NAME, NT04) values (8941, '0000001', '46', 'Площадка', 50)",
             })
            Database->Exec(QString::fromUtf8(statement));
        Database->Transaction().Commit();
    }

protected:
    // The order matters: the enterprise's name is read through DM, which has to exist first, and
    // the libraries are loaded only once their links are in the folder and ModuleFolder points to
    // it. The path needs its closing slash.
    void SetUp() override
    {
        UseHeadEnterprise();
        WS.AppType = 1;
        WS.FactoryName = DM->GetEnterpriseShortName(WS.Kodp);
        for (const char* name : {"catlib.so", "zadez.so"})
            QFile::link(BuildPath(QStringLiteral("bin/") + QLatin1String(name)), folder.filePath(QLatin1String(name)));
        WS.ModuleFolder = folder.path() + QLatin1Char('/');
        LoadSiblingLibraries();
    }
    // The libraries go before the data module, and both before the temporary folder, which is a
    // member and so outlives this call.
    void TearDown() override
    {
        FreeSiblingLibraries();
        FreeDataModule();
    }

    static QString value(const QString& sql, const QVariantList& params = {}) { return DM->GetSqlValue(sql, params); }
    // The tests compare this count before and after an action, so rows left by earlier tests do
    // not matter.
    static int journalRows() { return value(QStringLiteral("select count(*) from RIZOZUR_UVURE")).toInt(); }
    // Ten significant digits hide binary noise, so a stored 0.2 reads "0.2", and QString::number
    // writes a point in every locale.
    static QString number(TDataSet* set, const char* field)
    {
        return QString::number(set->FieldByName(QString::fromLatin1(field))->AsFloat(), 'g', 10);
    }
    // Moves the window's own cursor, on which its dependent lists, page and actions rely. A failed
    // ASSERT leaves only this helper, and the calling test goes on from the wrong row; the field
    // and key in the message help to spot that.
    static void locate(TkvIBDataSet* set, const char* field, const QString& key)
    {
        ASSERT_TRUE(set->Locate(QString::fromLatin1(field), key, {})) << field << ' ' << qPrintable(key);
    }

    // New for each test, so a link added by one test is not seen by another.
    QTemporaryDir folder;
};

}   // namespace

// The same two wastes are seen both ways. In its own window the region works as a prefix, so 46
// also finds 46203 and both rows are listed; docked, the region must be equal and only 8901 is
// left.
TEST_F(StandardsWindowsTest, WithoutAProjectTheYearOrPeriodIsShownAndDockedTheRegionMustMatch)
{
    // The window takes its mode from this global year when it is built, so the year is set before
    // each window.
    WS.Year = 0;
    {
        TSuperCalcWnd window(nullptr, QStringLiteral("1"));
        EXPECT_EQ(window.Scope.Mode(), TSelectionMode::Year);
        EXPECT_FALSE(window.PeriodAct->isVisible());
        EXPECT_EQ(ColumnTexts(window.Wastes, QStringLiteral("ID")), (QStringList{QStringLiteral("8901"), QStringLiteral("8902")}));
    }
    WS.Year = 2024;
    {
        TSuperCalcWnd window(nullptr, QStringLiteral("1"));
        EXPECT_EQ(window.Scope.Mode(), TSelectionMode::Period);
        EXPECT_TRUE(window.PeriodAct->isVisible());
        // Five characters are too few for a project and too many for the period, so the year mode
        // wins although a year is set.
        TSuperCalcWnd fiveCharacters(nullptr, QStringLiteral("12345"));
        EXPECT_EQ(fiveCharacters.Scope.Mode(), TSelectionMode::Year);
    }
    WS.Year = 0;
    {
        // The host is shown and exposed before its trees are hooked and its page prepared; only
        // after that is there a docked window to look at.
        TDockWnd host(5, 1);
        host.resize(1200, 800);
        host.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
        host.HookTrees();
        host.PrepareShow();
        ASSERT_NE(host.DockedWindow.data(), nullptr);
        // The cast gives null for a window of another class, and the message then names the class
        // that was docked.
        auto* window = qobject_cast<TSuperCalcWnd*>(host.DockedWindow.data());
        ASSERT_NE(window, nullptr) << host.DockedWindow->metaObject()->className();
        // Docked, the window is for viewing only: adding, calculating and editing in the list are
        // all off.
        EXPECT_FALSE(window->AddAct->isVisible());
        EXPECT_FALSE(window->CalcAct->isEnabled());
        EXPECT_FALSE(window->Wastes->CanEdit);
        // Moving to the enterprise in the host's list is what makes the docked window load its
        // wastes.
        ASSERT_TRUE(host.spisok->Locate(QStringLiteral("KODP"), QStringLiteral("0000001"), {}));
        // Only the row of the enterprise's own region: docked, the region is not a prefix.
        EXPECT_EQ(ColumnTexts(window->Wastes, QStringLiteral("ID")), QStringList{QStringLiteral("8901")});
        host.close();
    }
    EXPECT_FALSE(DockWndOpen);
}

// Follows one source through a refusal, a choice, a calculation, a change of method and clearing.
// The steps build on each other, so their order cannot be changed.
TEST_F(StandardsWindowsTest, ChoosingAndRunningAMethodAndChangingIt)
{
    TSuperCalcWnd window(nullptr, QString::fromLatin1(Project));
    EXPECT_EQ(window.Scope.Mode(), TSelectionMode::Project);
    locate(window.Wastes, "ID", QStringLiteral("8911"));
    // A source without a product refuses the product methods.
    locate(window.Sources, "ID", QStringLiteral("8923"));
    {
        MessageBoxWatch watch;
        // The argument is a position counted from 0: 0 chooses method 1 here, and 3 chooses method
        // 4 below.
        window.CalcBoxChange(0);
        ASSERT_EQ(watch.Boxes.size(), 1);
        EXPECT_EQ(watch.Boxes[0], QStringLiteral("Предупреждение...|") + MethodRefusal(1, false, false));
    }
    // A refused choice must not leave an attribute row behind.
    EXPECT_TRUE(window.Sources->FieldByName(QStringLiteral("WA_ID"))->IsNull());

    locate(window.Sources, "ID", QStringLiteral("8921"));
    window.CalcBoxChange(3);
    EXPECT_EQ(window.Sources->FieldByName(QStringLiteral("CALCMETOD"))->AsInteger(), 4);
    EXPECT_EQ(window.PageControl->currentIndex(), 4);
    ASSERT_FALSE(window.Results->IsEmpty());
    // The new result row starts with units already filled in; both are 168 here, the unit of the
    // waste and of the source.
    EXPECT_EQ(window.Results->FieldByName(QStringLiteral("KEI3"))->AsInteger(), 168);
    EXPECT_EQ(window.Results->FieldByName(QStringLiteral("KEI1"))->AsInteger(), 168);
    // The row is left in editing on purpose: the calculation must take values typed but not yet
    // posted.
    window.Results->Edit();
    for (const auto& [field, input] : {std::pair{"N1", 200.0}, std::pair{"N2", 10.0}, std::pair{"N4", 6.0}, std::pair{"N5", 1.0}})
        window.Results->FieldByName(QString::fromLatin1(field))->SetAsFloat(input);
    const int journal = journalRows();
    window.CalcActExecute();
    EXPECT_EQ(journalRows(), journal + 1);
    // Of 10 units of raw material 6 + 1 are accounted for, so 3 / 10 = 30 percent is waste and 200
    // x 30 / 100 = 60. The waste is in tonnes, so NT equals N3.
    EXPECT_EQ(number(window.Results, "N3"), QStringLiteral("60"));
    EXPECT_EQ(number(window.Results, "NT"), QStringLiteral("60"));
    EXPECT_EQ(number(window.Results, "N9"), QStringLiteral("30"));
    // Reads the table itself, to show that the result was stored and is not only on screen.
    EXPECT_EQ(value(QStringLiteral("select count(*) from WASTE_CALCRESULT where ID = ? and round(NT, 6) = 60"),
                    {window.Sources->FieldByName(QStringLiteral("WA_ID"))->AsString()}),
              QStringLiteral("1"));
    // The totals keep one column for a method, and R4 must follow without a manual refresh.
    EXPECT_EQ(number(window.Totals, "R4"), QStringLiteral("60"));

    if (const QString shots = qEnvironmentVariable("VESTRA_SCREENSHOTS"); !shots.isEmpty()) {
        window.resize(1400, 900);
        window.show();
        QTest::qWait(50);
        EXPECT_TRUE(window.grab().save(shots + QStringLiteral("/waste-standards-window.png")));
    }

    // Another method of a computed source: asked; No keeps the results, Yes drops them.
    const QString attribute = window.Sources->FieldByName(QStringLiteral("WA_ID"))->AsString();
    // A household row is hung on the attribute so that the later check can show that a change of
    // method also deletes dependent rows.
    DM->ExecSql(QStringLiteral("insert into WASTE_TBO (ID, IDM, YEAR_, KON, KOL) values (8951, ?, 2024, '1', 3)"), {attribute});
    {
        MessageBoxWatch watch(QMessageBox::No);
        window.CalcBoxChange(2);
        ASSERT_EQ(watch.Boxes.size(), 1);
        EXPECT_TRUE(watch.Boxes[0].startsWith(QStringLiteral("Внимание!|При смене метода расчета")));
    }
    // After No the method must be the old one again, although another was picked in the box.
    EXPECT_EQ(window.Sources->FieldByName(QStringLiteral("CALCMETOD"))->AsInteger(), 4);
    {
        MessageBoxWatch watch(QMessageBox::Yes);
        window.CalcBoxChange(2);
    }
    EXPECT_EQ(window.Sources->FieldByName(QStringLiteral("CALCMETOD"))->AsInteger(), 3);
    // The dropped results are null, not 0, so the source counts as not calculated.
    EXPECT_TRUE(window.Results->FieldByName(QStringLiteral("N3"))->IsNull());
    EXPECT_EQ(value(QStringLiteral("select count(*) from WASTE_TBO where IDM = ?"), {attribute}), QStringLiteral("0"));
    // Zero norm: warned, 0 stored, journalled all the same.
    {
        MessageBoxWatch watch;
        // The inputs went with the old results, so N2 is empty and method 3 has nothing to divide
        // by.
        window.CalcActExecute();
        ASSERT_EQ(watch.Boxes.size(), 1);
        EXPECT_EQ(watch.Boxes[0], QStringLiteral("Ошибка...|Норма расхода сырья (N) не может быть равна 0"));
    }
    EXPECT_EQ(number(window.Results, "N3"), QStringLiteral("0"));
    // The count was taken before the first calculation, so it allows one row for each of the two
    // and none for the change of method between them.
    EXPECT_EQ(journalRows(), journal + 2);
    window.ClearCalcActExecute();
    EXPECT_EQ(window.Sources->FieldByName(QStringLiteral("CALCMETOD"))->AsInteger(), 0);
}

// The action works as a switch on the waste: the first run computes and stores the standard, the
// second removes it.
TEST_F(StandardsWindowsTest, GroupStandardOfAWasteComputedByMethod3AndItsPageStays)
{
    TSuperCalcWnd window(nullptr, QString::fromLatin1(Project));
    // This action switches between two views. The first call hides the group standard even for a
    // suitable waste, and the second brings it back.
    window.SetViewActExecute();   // the amounts view offers no group standard
    locate(window.Wastes, "ID", QStringLiteral("8913"));
    EXPECT_FALSE(window.CalcGrNormAct->isEnabled());
    window.SetViewActExecute();
    EXPECT_TRUE(window.CalcGrNormAct->isEnabled());
    locate(window.Wastes, "ID", QStringLiteral("8911"));
    // The sources of 8911 do not all use method 3, so the action is off there.
    EXPECT_FALSE(window.CalcGrNormAct->isEnabled());
    locate(window.Wastes, "ID", QStringLiteral("8913"));
    {
        MessageBoxWatch watch(QMessageBox::Yes);
        window.CalcGrNormActExecute();
        ASSERT_EQ(watch.Boxes.size(), 1);
        // The name in the question is that of the classifier's waste 72; the row's own NKTV is
        // 'Обрезки'.
        EXPECT_EQ(watch.Boxes[0], QStringLiteral("Вопрос...|Расчитать групповой норматив для Спецодежда?")) << qPrintable(watch.Boxes[0]);
    }
    // (10 x 0.5 + 30 x 1) / (10 + 30) = 35 / 40 = 0.875, and 35 is the amount itself. The unit 7
    // checked below is the KEI2 of both sources.
    EXPECT_EQ(number(window.Wastes, "NORM"), QStringLiteral("0.875"));
    EXPECT_EQ(number(window.Wastes, "FACT"), QStringLiteral("35"));
    EXPECT_EQ(window.Wastes->FieldByName(QStringLiteral("KEI1"))->AsInteger(), 7);
    EXPECT_EQ(window.PageControl->currentIndex(), int(TSuperCalcWnd::GroupPage));
    // The group page belongs to the waste, not to the window: it gives way on another row and
    // returns with this one.
    locate(window.Wastes, "ID", QStringLiteral("8911"));
    EXPECT_NE(window.PageControl->currentIndex(), int(TSuperCalcWnd::GroupPage));
    locate(window.Wastes, "ID", QStringLiteral("8913"));
    EXPECT_EQ(window.PageControl->currentIndex(), int(TSuperCalcWnd::GroupPage));
    window.CalcGrNormActExecute();   // off again: no question
    EXPECT_TRUE(window.Wastes->FieldByName(QStringLiteral("GROUPNORM"))->IsNull());
}

// Each run reads the row picked from MOLISTM, where KOLOT is the amount, VESOT the mass and KOD
// the kind.
TEST_F(StandardsWindowsTest, TheOutsideMethodFillsTheResultFromTheRowItLeaves)
{
    TSuperCalcWnd window(nullptr, QString::fromLatin1(Project));
    // A waste in m3: kind 45 derives the density, another kind takes the waste's density.
    locate(window.Wastes, "ID", QStringLiteral("8912"));
    locate(window.Sources, "ID", QStringLiteral("8924"));
    window.SetCalcZadez(8);
    // The answer has to be set before the action, which opens the picker and waits for it.
    AnswerClassifierPicker({QStringLiteral("M1")});
    window.CalcActExecute();
    EXPECT_EQ(number(window.Results, "N3"), QStringLiteral("4"));
    EXPECT_EQ(number(window.Results, "NT"), QStringLiteral("6"));
    EXPECT_EQ(number(window.Results, "N1"), QStringLiteral("-9999"));
    EXPECT_EQ(window.Results->FieldByName(QStringLiteral("METID"))->AsString(), QStringLiteral("M1"));
    EXPECT_EQ(window.Results->FieldByName(QStringLiteral("NAME"))->AsString(), QStringLiteral("Методика А"));
    // M1 has 6 t in 4 m3, so the density 1.5 replaces the 0 stored for waste 76.
    EXPECT_EQ(value(QStringLiteral("select cast(WP * 10 as integer) from B1001OT where ID1 = 76")), QStringLiteral("15"));
    EXPECT_FALSE(IsEditing(window.Results));
    // M2 is of kind 2, so its own mass 6 is ignored and NT = 5 x 1.5 = 7.5. That 1.5 was written
    // by the run with M1; in the reverse order the density would still be 0.
    AnswerClassifierPicker({QStringLiteral("M2")});
    window.CalcActExecute();
    EXPECT_EQ(number(window.Results, "N3"), QStringLiteral("5"));
    EXPECT_EQ(number(window.Results, "NT"), QStringLiteral("7.5"));

    // A waste in t: both amounts are the mass.
    locate(window.Wastes, "ID", QStringLiteral("8914"));
    locate(window.Sources, "ID", QStringLiteral("8927"));
    // The same row M1 now meets a waste in tonnes: its amount 4 is not used and the mass 6 fills
    // both fields.
    window.SetCalcZadez(8);
    AnswerClassifierPicker({QStringLiteral("M1")});
    window.CalcActExecute();
    EXPECT_EQ(number(window.Results, "N3"), QStringLiteral("6"));
    EXPECT_EQ(number(window.Results, "NT"), QStringLiteral("6"));
}

// The picked row comes from MOLISTM and its norm from CALCUDEL, tied by IDS. Unit 42 makes the
// norm a percentage: 1500 x 0.2 / 100 = 3.
TEST_F(StandardsWindowsTest, AReferenceStandardFillsTheResultFromItsRows)
{
    TSuperCalcWnd window(nullptr, QString::fromLatin1(Project));
    locate(window.Wastes, "ID", QStringLiteral("8914"));
    locate(window.Sources, "ID", QStringLiteral("8929"));
    window.SetCalcZadez(1);
    // Choosing a method creates a result row, so it is cleared after the choice and before the
    // standard is picked.
    window.ClearCalcActExecute();   // no result row: no question before the choice
    ASSERT_TRUE(window.Results->IsEmpty());
    AnswerClassifierPicker({QStringLiteral("M3")});
    window.SelNormActExecute();
    EXPECT_EQ(number(window.Results, "N1"), QStringLiteral("1500"));
    EXPECT_EQ(number(window.Results, "N2"), QStringLiteral("0.2"));
    EXPECT_EQ(window.Results->FieldByName(QStringLiteral("KEI2"))->AsInteger(), 42);
    EXPECT_EQ(window.Results->FieldByName(QStringLiteral("KEI1"))->AsInteger(), 168);
    EXPECT_EQ(number(window.Results, "N3"), QStringLiteral("3"));
    EXPECT_EQ(number(window.Results, "NT"), QStringLiteral("3"));
    // The result is already posted, so the user need not save it.
    EXPECT_FALSE(IsEditing(window.Results));
}

// Adding an object and posting an edit each write one journal row and recompute the result at
// once, with no call to the calculation.
TEST_F(StandardsWindowsTest, HouseholdObjectsRecomputeAndPlacesWithoutClassShowNothingUsed)
{
    TSuperCalcWnd window(nullptr, QString::fromLatin1(Project));
    window.resize(1200, 800);
    window.show();
    locate(window.Wastes, "ID", QStringLiteral("8914"));
    locate(window.Sources, "ID", QStringLiteral("8928"));
    window.SetCalcZadez(9);
    EXPECT_EQ(window.PageControl->currentIndex(), int(TSuperCalcWnd::HouseholdPage));
    const int journal = journalRows();
    // The answer is the KOD of the KLOBO object whose norms are 0.04 t and 0.2 m3.
    AnswerClassifierPicker({QStringLiteral("1")});
    window.AddHouseholdObject();
    ASSERT_EQ(window.Household->RecordCount(), 1);
    EXPECT_EQ(journalRows(), journal + 1);
    window.Household->Edit();
    window.Household->FieldByName(QStringLiteral("KOL"))->SetAsFloat(10);
    window.Household->Post();
    EXPECT_EQ(journalRows(), journal + 2);
    // 10 x 0.04 = 0.4 t and 10 x 0.2 = 2 m3. Results shows the new sums although only Household
    // was posted.
    EXPECT_EQ(number(window.Results, "NT"), QStringLiteral("0.4"));
    EXPECT_EQ(number(window.Results, "N3"), QStringLiteral("2"));

    // A place of the waste (no hazard class): nothing used, no capacity.
    DM->ExecSql(QStringLiteral("insert into WASTE_TEMPSTORE (ID, IDM, KL_ID, ID_LIMIT, ID_NZ, LVALLK_HRAN_SP) values "
                               "(8961, 72, 8941, 890001, 8928, 3)"));
    // The place was added by SQL behind the dataset's back, so the list must be read again to show
    // it.
    window.Placement->ReQuery();
    ASSERT_EQ(window.Placement->RecordCount(), 1);
    // The texts must be empty: a 0 would read as a computed value.
    EXPECT_TRUE(window.Placement->FieldByName(QStringLiteral("NR"))->DisplayText().isEmpty());
    EXPECT_TRUE(window.Placement->FieldByName(QStringLiteral("CVK_OB_KO"))->DisplayText().isEmpty());
}

// A report that has no template in the current mode, or whose question is cancelled, must print
// nothing at all.
TEST_F(StandardsWindowsTest, PrintsByModeAndTheListsQuestion)
{
    {
        TSuperCalcWnd period(nullptr, QStringLiteral("1"));
        // Outside a project these tags have no template, and the action has to end quietly.
        for (int tag = 14; tag <= 24; ++tag)
            EXPECT_TRUE(PrintedByModule([&] { period.PrintActExecute(tag); }).isEmpty()) << tag;
    }
    TSuperCalcWnd window(nullptr, QString::fromLatin1(Project));
    const QStringList lines = PrintedByModule([&] { window.PrintActExecute(0); });
    EXPECT_TRUE(lines.join(QLatin1Char('\n')).contains(QStringLiteral("расчетно-аналитическим методом")))
        << qPrintable(lines.join(QLatin1Char('\n')));

    DM->ExecSql(QStringLiteral("insert into SPISOK (KODP, NGDU, OTX) values ('0000001', '0', 1)"));
    // The SPISOK row is read when a window is built, so the earlier window would not know of it
    // and a second one is needed.
    TSuperCalcWnd grouped(nullptr, QString::fromLatin1(Project));
    EXPECT_EQ(grouped.DataCollection, 1);
    QStringList boxes;
    const QStringList printed = PrintedByModule([&] {
        MessageBoxWatch watch(QMessageBox::Cancel);
        grouped.PrintActExecute(9);
        // The watch ends with the lambda, so its texts are copied out for the checks below.
        boxes = watch.Boxes;
    });
    EXPECT_TRUE(printed.isEmpty());
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes[0].startsWith(QStringLiteral("Вопрос...|Печатать \"Перечень...\" с учетом подразделений")));
    // Removed by hand, or later tests would open their windows with this setting on.
    DM->ExecSql(QStringLiteral("delete from SPISOK where KODP = '0000001'"));
}

// Runs first without and then with the templates folder, and checks the text that reached the
// bridge.
TEST_F(StandardsWindowsTest, CalculationPagesPrintThroughTheBridgeWithTheirRows)
{
    TSuperCalcWnd window(nullptr, QString::fromLatin1(Project));
    locate(window.Wastes, "ID", QStringLiteral("8913"));
    locate(window.Sources, "ID", QStringLiteral("8925"));
    {
        MessageBoxWatch watch;
        // The fresh module folder has no templates yet, so the action must report the missing one
        // and stop.
        window.PrintCMActExecute(81);
        ASSERT_EQ(watch.Boxes.size(), 1);
        EXPECT_TRUE(watch.Boxes[0].startsWith(QStringLiteral("Ошибка...|Отсутствует шаблон "))) << qPrintable(watch.Boxes[0]);
    }
    QFile::link(SourcePath(QStringLiteral("modules/waste/templates")), folder.filePath(QStringLiteral("шаблоны")));
    // Points to the folder with the built bridge, and must be set before the print that loads it.
    ProgramPath = QFileInfo(BuildPath(QStringLiteral("bin/jbridge.so"))).absolutePath() + QLatin1Char('/');
    {
        MessageBoxWatch watch(QMessageBox::Ok, true);
        window.PrintCMActExecute(81);
        QTest::qWait(50);
    }
    // The print itself loads the library; without a handle the lookup below could not be made, so
    // the test stops here.
    ASSERT_NE(JbridgeHandle, nullptr);
    // The bridge returns Windows-1251 bytes, which are decoded before they are compared with
    // Cyrillic text.
    const QString call = FromWin1251(LibraryFunction<const char* (*)()>(JbridgeHandle, "LastCall")());
    EXPECT_TRUE(call.startsWith(QStringLiteral("print|шаблоны/waste_cm01.jdbr|"))) << qPrintable(call);
    // PID is the waste row. IDC and WA_ID are equal because a result shares the ID of its
    // attribute.
    EXPECT_TRUE(call.contains(QStringLiteral("~PID=8913~IDC=8935~WA_ID=8935|0"))) << qPrintable(call);
}

// Every template the window prints reads the database: its query prepares.
TEST_F(StandardsWindowsTest, EveryTemplateQueryPrepares)
{
    QStringList names;
    for (int tag = 0; tag <= 24; ++tag)
        names << StandardsTemplate(tag, true) << StandardsTemplate(tag, false);
    names << ListTemplate(true) << ListTemplate(false);
    for (int tag = 81; tag <= 93; ++tag)
        names << CalculationTemplate(tag);
    // Tags without a template give empty names, and some names are returned more than once; both
    // are dropped so that each file is checked once.
    names.removeAll(QString());
    names.removeDuplicates();
    // A fixed count, 13 of it for tags 81 to 93. It fails when a template is added or lost, so
    // change it together with the template tables.
    EXPECT_EQ(names.size(), 38 + 13);
    for (const QString& name : names) {
        QFile file(SourcePath(QStringLiteral("modules/waste/templates/") + name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << qPrintable(name);
        const QString text = FromWin1251(file.readAll().constData());
        // The 9 is the length of the opening CDATA mark, so the query starts right after it. Only
        // the first such block of a template is checked.
        const qsizetype start = text.indexOf(QStringLiteral("<![CDATA[")) + 9;
        const QString query = text.mid(start, text.indexOf(QStringLiteral("]]>"), start) - start);
        TIBSQL& sql = DM->ExecQuery;
        sql.Close();
        sql.SetSQL(query);
        EXPECT_NO_THROW(sql.Prepare()) << qPrintable(name);
    }
}

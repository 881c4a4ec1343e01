// The flaring fee: the flag text, the group's tree lines, the indicators' texts, and the window's
// flags, period, coefficients and flares.

#include "FeeFixture.h"

#include "modules/fees/core/flaring/FlaringFee.h"
#include "modules/fees/ui/SiblingLibraries.h"
#include "modules/fees/ui/declaration/PrepaidWnd.h"
#include "modules/fees/ui/flaring/MainPNG.h"
#include "modules/fees/ui/waste/GetOKATOWnd.h"
#include "modules/waste/tests/MessageBoxWatch.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/forms/CBTreeView.h"

#include "platform/data/Field.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/testing/ModalWindows.h"
#include "platform/text/Encoding.h"
#include "platform/text/Exception.h"
#include "platform/text/FormatSettings.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTest>
#include <QToolButton>

#include <cstdint>

using namespace feecalc;

namespace {

// Checks the flaring fee first as plain functions over texts and rows, then through its windows on
// a test database. The window tests click controls or call the window's methods and mostly read
// the result back with SQL, so a change that reached only the screen would fail. RecordPick takes
// the place of the classifier library's picker: it logs the call in Picks and answers with
// PickAnswer, which a test sets before it picks. A flare can be added only once the period has its
// row, which is why the tests click TotalCalcBox before AddFlare.
TEST(FlaringFee, FlagTextsAndCoefficient)
{
    // A part that is not a number reads as 0, and so do the parts missing at the end: "2;x;1"
    // gives 2, 0, 1, 0, 0.
    EXPECT_EQ(ReadFlagText(QStringLiteral("2;x;1")), (TFlagText{2, 0, 1, 0, 0}));
    EXPECT_EQ(FlagText({1, 0, 0, 0, 2}), QStringLiteral("1;0;0;0;2"));
    // Flags are stored as 2 for ticked and 1 for unticked, so the coefficient is 1 with
    // instruments and 120 without.
    EXPECT_EQ(KCoeffOf(2), 1);
    EXPECT_EQ(KCoeffOf(1), 120);
}

TEST(FlaringFee, RowsBeforeTheirOwnerAreDroppedExceptTheFirst)
{
    // B is kept as the first row, and D because its owner B is already there. C comes before its
    // owner A and is dropped, and E's owner X does not occur at all. A has no owner and goes to
    // the top, but B stays on level 0 beside it.
    const QList<TGroupLine> lines = GroupLines({{QStringLiteral("B"), QStringLiteral("A"), QStringLiteral("Цех Б")},
                                                {QStringLiteral("C"), QStringLiteral("A"), QStringLiteral("Цех В")},
                                                {QStringLiteral("D"), QStringLiteral("B"), QStringLiteral("Участок")},
                                                {QStringLiteral("E"), QStringLiteral("X"), QStringLiteral("Чужой")},
                                                {QStringLiteral("A"), QString(), QStringLiteral("Общество")}});
    QStringList shown;
    // The level is written as dashes before the code, so one string checks both the order and the
    // depth of a line.
    for (const TGroupLine& line : lines)
        shown << QStringLiteral("%1%2").arg(QString(line.Level, QLatin1Char('-')), line.Code);
    // the first row stays though its owner comes later; the head goes to the top
    EXPECT_EQ(shown, (QStringList{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("-D")}));
}

TEST(FlaringFee, IndicatorTexts)
{
    // A zero divisor gives 0.00 instead of a division error; the last case below checks the same
    // for the burning share.
    EXPECT_EQ(CostCoverageText(500, 0), QStringLiteral("I = C / P = 500.00 / 0.00 = 0.00"));
    EXPECT_EQ(BurningText(50, 200), QStringLiteral("Z = S / V * 100% = 50.00 / 200.00 * 100% = 25.00"));
    EXPECT_EQ(BurningText(50, 0), QStringLiteral("Z = S / V * 100% = 50.00 / 0.00 * 100% = 0.00"));
}

// One call of the classifier library's picker and the code it answers.
struct TPickCall
{
    QString Name, Filter, Start;
    // The picker passes both values as unsigned bytes, so -1 cannot come from a call and marks a
    // value that was not recorded.
    int FilterFlag = -1, Mode = -1;
};
// RecordPick is a free function without a context argument, so its log and its answer have to live
// outside the fixture. SetUp empties the log but leaves the answer as the last test set it.
QList<TPickCall> Picks;
QString PickAnswer;

// Has the signature of the library's entry point, so the parameter order and types must stay as
// they are. The name and the filter arrive in Windows-1251, the start value as a short string, and
// the answer is written as a short string into the caller's buffer. An empty PickAnswer plays a
// user who chose nothing.
void RecordPick(unsigned char* result, const char*, const char*, const char*, const char* name, std::uint8_t filterFlag,
                std::uint8_t mode, const char* filter, const unsigned char* start)
{
    Picks.append({FromWin1251(name), FromWin1251(filter), FromShortString(start), filterFlag, mode});
    ToShortString(PickAnswer, result);
}

class FlaringWindowTest : public FeeFixture
{
protected:
    void SetUp() override
    {
        OpenData();
        for (const char* table : {"PNG_MAIN", "PNG_SOURCE", "PNG_ZV"})
            DM->ExecSqlText(QStringLiteral("delete from ") + QLatin1String(table));
        FS.Kodp = QStringLiteral("0000002");
        FS.Region = QStringLiteral("46");
        FS.Year = QStringLiteral("2024");
        // Without a matching clause Firebird compares by the primary key, so a row left by an
        // interrupted run is updated instead of causing a duplicate.
        DM->ExecSqlText(QStringLiteral("update or insert into SPISOKKR (KODP, NGDU) values ('0000002', '46')"));
        Picks.clear();
    }
    void TearDown() override
    {
        // The function pointer is global, so it is put back here; otherwise later tests would go
        // on recording picks.
        Siblings.CatShowKl = ClassifierStandBy;
        if (!DM)   // after the demo database
            OpenData();
        DM->ExecSqlText(QStringLiteral("delete from SPISOKKR where KODP = '0000002'"));
    }
    // The window is returned without being shown, so a test either asks isVisibleTo or calls show
    // first. FS has to be set beforehand, since the year is copied from it here.
    static std::unique_ptr<TMainPNGwnd> Open()
    {
        auto window = std::make_unique<TMainPNGwnd>(nullptr);
        window->YearEdit->setText(FS.Year);
        window->ShowTree();
        return window;
    }
    // The window over a calculation over the whole company with one new flare and no pollutants,
    // pollutant picks answered by PickAnswer; the classifier also gets the extra codes.
    static std::unique_ptr<TMainPNGwnd> OpenWithAFlare(std::initializer_list<const char*> statements = {})
    {
        DM->ExecSqlText(QStringLiteral("update or insert into KLZAV (KDZV, NAMEK) values ('301', 'Азота диоксид')"));
        // SetUp does not empty this table, and the pollutant tests read it without a filter by
        // flare.
        DM->ExecSqlText(QStringLiteral("delete from PNG_ZVFACT"));
        for (const char* statement : statements)
            DM->ExecSqlText(QString::fromUtf8(statement));
        Siblings.CatShowKl = RecordPick;
        auto window = Open();
        // The click stores the period's row; without it AddFlare returns false.
        window->TotalCalcBox->click();
        // ASSERT_TRUE works only in functions returning void, so a failure is recorded here and
        // the window is still returned.
        EXPECT_TRUE(window->AddFlare());
        return window;
    }
    // The column is pasted into the query, so an expression such as round(K1 * 10) works too.
    // There is no filter by year or period: the tests keep a single row for this company.
    static QString Stored(const char* column)
    {
        return DM->QueryFirstValue(QStringLiteral("select %1 from PNG_MAIN where KODP = '0000002'").arg(QLatin1String(column)));
    }
};

TEST_F(FlaringWindowTest, AOneNodeTreeHidesTheMainCompanyAndTheYearStoresFive)
{
    const auto window = Open();
    ASSERT_EQ(window->Tree->topLevelItemCount(), 1);
    EXPECT_FALSE(window->MainUnionBox->isVisibleTo(window.get()));
    // The whole year is the fifth entry, index 4, and is stored as 5. The flag click that follows
    // writes the row.
    window->PeriodBox->setCurrentIndex(4);
    window->CompanyBox->click();
    EXPECT_EQ(Stored("PQ"), QStringLiteral("5"));
    EXPECT_EQ(Stored("ISCOMPANY"), QStringLiteral("2"));
    EXPECT_TRUE(window->NameLine->text().endsWith(QStringLiteral("Данные за 2024 год")));
    EXPECT_EQ(window->Pages->currentWidget(), window->FeePage);
    EXPECT_EQ(window->ILabel->text(), QStringLiteral("I = C / P = 0.00 / 0.00 = 0.00"));

    FS.Kodp = QStringLiteral("0000001");   // a group: the main company's box shows
    const auto group = Open();
    EXPECT_TRUE(group->MainUnionBox->isVisibleTo(group.get()));
}

TEST_F(FlaringWindowTest, InstrumentsGiveKOneUntickingOneHundredTwenty)
{
    const auto window = Open();
    // The first click ticks the box and stores 1; the second click on it, further down, unticks it
    // and stores 120.
    window->HavePBox->click();
    EXPECT_EQ(Stored("KCOEFF").toDouble(), 1);
    window->CompanyBox->click();   // a later flag keeps it
    EXPECT_EQ(Stored("KCOEFF").toDouble(), 1);
    window->HavePBox->click();
    EXPECT_EQ(Stored("KCOEFF").toDouble(), 120);
}

TEST_F(FlaringWindowTest, NewFlaresNumberAfterTheLargestAndShowTheBurningShare)
{
    const auto window = Open();
    EXPECT_FALSE(window->AddFlare());   // no row of the period yet
    window->TotalCalcBox->click();
    ASSERT_TRUE(window->AddFlare());
    EXPECT_EQ(window->Sources->FieldByName(QStringLiteral("NIZ"))->AsInteger(), 1);
    EXPECT_EQ(window->Sources->FieldByName(QStringLiteral("NKIZ"))->AsString(), QStringLiteral("Факел"));
    // The number 7 leaves a gap on purpose: the next flare must get 7 + 1 = 8, where counting the
    // rows would give 2.
    DM->ExecSqlText(QStringLiteral("update PNG_SOURCE set NIZ = 7, VPNG = 50, TOTALL = 200"));
    ASSERT_TRUE(window->AddFlare());
    EXPECT_EQ(window->Sources->FieldByName(QStringLiteral("NIZ"))->AsInteger(), 8);
    // The flare just added is the current one, so the cursor goes back to the flare with the
    // volumes before its share is read: 50 / 200 = 25 per cent.
    window->Sources->First();
    EXPECT_EQ(window->ZLabel->text(), QStringLiteral("Z = S / V * 100% = 50.00 / 200.00 * 100% = 25.00"));
    EXPECT_EQ(Stored("round(IPG_MAIN)"), QStringLiteral("25"));   // the database's burning indicator follows the flares
}

TEST_F(FlaringWindowTest, CancellingTheCoefficientRestoresKTwo)
{
    DM->ExecSqlText(QStringLiteral("insert into PNG_MAIN (ID, KODP, REG, YEAR_, PQ, K1) values (77, '0000002', '46', 2024, "
                                   "1, 1.5)"));
    {
        TUpCoeffWnd dialog(nullptr, QStringLiteral("77"));
        EXPECT_FALSE(dialog.CityBox->isChecked());
        // The click is stored at once, before the dialog is confirmed: 1.5 x 1.2 = 1.8, read here
        // as 180. Cancel therefore has to write the old state back and not merely close.
        dialog.CityBox->click();
        EXPECT_EQ(Stored("round(UPCOEFF * 100)"), QStringLiteral("180"));
        dialog.Cancel();
        EXPECT_EQ(dialog.Result, 0);
    }
    EXPECT_EQ(Stored("K2"), QStringLiteral("0"));
    EXPECT_EQ(Stored("round(UPCOEFF * 100)"), QStringLiteral("150"));
    // A second dialog reads its state from the database, which shows that the cancelled tick did
    // not survive there.
    TUpCoeffWnd again(nullptr, QStringLiteral("77"));
    EXPECT_FALSE(again.CityBox->isChecked());
}

TEST_F(FlaringWindowTest, PollutantsOfferOnlyCodesTheFlareHasNotGotAndPickersTakeTheirFilters)
{
    const auto window = OpenWithAFlare({"update or insert into KLZAV (KDZV, NAMEK) values ('337', 'Углерод оксид')",
                                        "update or insert into KLZAV (KDZV, NAMEK) values ('410', 'Метан')",
                                        "update or insert into KLTIZ (TIZ, NAME) values (6, 'Факел')"});

    PickAnswer = QStringLiteral("301");
    // The argument 0 adds a pollutant, and 1 replaces the current one.
    ASSERT_TRUE(window->InsertZV(0));
    PickAnswer = QStringLiteral("337");
    ASSERT_TRUE(window->InsertZV(0));
    EXPECT_EQ(Picks.last().Name, QStringLiteral("KLZAV"));
    EXPECT_EQ(Picks.last().Filter, QStringLiteral("KDZV<>301"));
    EXPECT_EQ(Picks.last().FilterFlag, 1);
    EXPECT_EQ(Picks.last().Mode, 1);
    PickAnswer = QStringLiteral("410");   // replacing the current one leaves out its own code as well
    ASSERT_TRUE(window->InsertZV(1));
    // The order of the conditions is no part of the contract, so they are sorted before the
    // comparison.
    QStringList excluded = Picks.last().Filter.split(QStringLiteral(" and "));
    excluded.sort();
    EXPECT_EQ(excluded, (QStringList{QStringLiteral("KDZV<>301"), QStringLiteral("KDZV<>337")}));
    // The inner query sorts the rows because list joins them in the order they arrive. 410 stands
    // in place of 337, and the names are those of the classifier.
    EXPECT_EQ(DM->QueryFirstValue(QStringLiteral("select list(KD || ' ' || NAME, ';') from (select KD, NAME from "
                                                 "PNG_ZVFACT order by KD)")),
              QStringLiteral("301 Азота диоксид;410 Метан"));
    PickAnswer.clear();   // nothing chosen changes nothing
    EXPECT_FALSE(window->InsertZV(0));
    EXPECT_EQ(window->ZvFact->RecordCount(), 2);

    PickAnswer = QStringLiteral("2");
    ASSERT_TRUE(window->ChooseFromClassifier(QStringLiteral("NZ")));
    EXPECT_EQ(Picks.last().Name, QStringLiteral("B0100"));
    EXPECT_EQ(Picks.last().Filter, QStringLiteral("kodp='0000002'"));
    EXPECT_EQ(Picks.last().FilterFlag, 1);
    PickAnswer = QStringLiteral("6");
    // One pick fills two columns: the code goes to TIZ and its name to NTIZ, as the last check of
    // this test shows.
    ASSERT_TRUE(window->ChooseFromClassifier(QStringLiteral("NTIZ")));
    EXPECT_EQ(Picks.last().Filter, QStringLiteral("tiz=1 or tiz=6"));
    EXPECT_EQ(Picks.last().FilterFlag, 0);
    PickAnswer = QStringLiteral("1");
    window->ChooseFromClassifier(QStringLiteral("NZ"));
    EXPECT_EQ(Picks.last().Start, QStringLiteral("2"));   // the current workshop is where the pick starts
    EXPECT_EQ(DM->QueryFirstValue(QStringLiteral("select NZ || ' ' || TIZ || ' ' || NTIZ from PNG_SOURCE")),
              QStringLiteral("1 6 Факел"));
}

// A negative emission typed in the emission grid (a typing error) is refused with its message and
// nothing is stored.
TEST_F(FlaringWindowTest, ANegativeEmissionIsRefused)
{
    const auto window = OpenWithAFlare();
    // The flare starts without pollutants, so one is added to have an emission row to edit.
    PickAnswer = QStringLiteral("301");
    ASSERT_TRUE(window->InsertZV(0));
    window->ZvFact->Edit();
    window->ZvFact->FieldByName(QStringLiteral("V2"))->SetAsFloat(-3);
    try {
        window->ZvFact->Post();
        ADD_FAILURE() << "no exception";
    } catch (const Exception& error) {
        EXPECT_EQ(QString::fromUtf8(error.what()), QStringLiteral("Масса выброса не может быть отрицательной"));
    }
    // The refused post leaves the row in editing with -3 in it; Cancel drops that value before the
    // table is checked.
    window->ZvFact->Cancel();
    EXPECT_EQ(DM->QueryFirstValue(QStringLiteral("select count(*) from PNG_ZVFACT where V2 < 0")), QStringLiteral("0"));
}

// A share posted in the composition grid recomputes the composition: the hydrocarbons are cut to
// 100 % in all, their total shows, and the grid moves on to the next row (the last row stays).
TEST_F(FlaringWindowTest, APostedShareRecomputesTheCompositionAndMovesOn)
{
    const auto window = OpenWithAFlare();
    // The total is shown with the decimal separator of the format settings, so the expected text
    // is built from the same setting.
    const auto shown = [](const char* whole) { return QLatin1String(whole) + FormatSettings().DecimalSeparator + "00"; };
    EXPECT_EQ(DM->QueryFirstValue(QStringLiteral("select count(*) from PNG_ZV")), QStringLiteral("11"));
    EXPECT_EQ(window->HydrocarbonTotal->text(), shown("0"));
    // Goes through the dataset as the grid does, because it is the post that starts the
    // recalculation; an SQL update would leave the total and the cursor as they were. A failed
    // ASSERT_TRUE leaves only this lambda, not the test.
    const auto setShare = [&](int order, double share) {
        ASSERT_TRUE(window->Zv->Locate(QStringLiteral("NMB"), order, {}));
        window->Zv->Edit();
        window->Zv->FieldByName(QStringLiteral("PERS"))->SetAsFloat(share);
        window->Zv->Post();
    };
    setShare(1, 80);
    // Only row 1 was posted, so standing on row 2 shows that the cursor moved on by itself.
    EXPECT_EQ(window->Zv->FieldByName(QStringLiteral("NMB"))->AsInteger(), 2);
    setShare(2, 30);   // ethane: 80 + 30 > 100, cut to 20
    EXPECT_EQ(window->HydrocarbonTotal->text(), shown("100"));
    EXPECT_EQ(DM->QueryFirstNumber(QStringLiteral("select PERS from PNG_ZV where NMB = 2")), 20);
    EXPECT_EQ(window->Zv->FieldByName(QStringLiteral("NMB"))->AsInteger(), 3);
    setShare(11, 5);   // nitrogen counts for no total and is never cut
    EXPECT_EQ(window->HydrocarbonTotal->text(), shown("100"));
    EXPECT_EQ(DM->QueryFirstNumber(QStringLiteral("select PERS from PNG_ZV where NMB = 11")), 5);
    // Row 11 is the last one, so there is no next row and the cursor stays.
    EXPECT_EQ(window->Zv->FieldByName(QStringLiteral("NMB"))->AsInteger(), 11);
    // density: 0.01 x (0.716 x 80 + 1.342 x 20 + 1.251 x 5) = 0.01 x (57.28 + 26.84 + 6.255) = 0.90375
    EXPECT_NEAR(DM->QueryFirstNumber(QStringLiteral("select P from PNG_SOURCE")), 0.90375, 1e-9);
}

TEST_F(FlaringWindowTest, AHorizontalInstallationShowsThePitDistanceAndEnterPostsTheFlare)
{
    const auto window = Open();
    // isVisible is true only when the window itself is on screen, so the checks below need it
    // shown.
    window->show();
    window->TotalCalcBox->click();
    ASSERT_TRUE(window->AddFlare());
    EXPECT_EQ(window->HLabel->text(), QStringLiteral("Высота трубы"));
    EXPECT_FALSE(window->PitLabel->isVisible());
    window->InstallationBox->setCurrentIndex(1);
    // setCurrentIndex does not emit activated, which Qt sends only for a user's choice, so the
    // signal is sent by hand.
    emit window->InstallationBox->activated(1);
    EXPECT_EQ(window->HLabel->text(), QStringLiteral("Отстояние от уровня земли"));
    EXPECT_TRUE(window->PitLabel->isVisible());
    EXPECT_TRUE(window->LEdit->isVisible());
    window->MethaneBox->click();
    // The second installation, index 1, is stored as 2, and the ticked methane box as 2 as well.
    EXPECT_EQ(DM->QueryFirstValue(QStringLiteral("select SVAL || ' ' || CALC_BY_METAN from PNG_SOURCE")),
              QStringLiteral("2 2"));

    window->HEdit->setFocus();
    // With the old text selected, the typed 12 replaces it instead of being added to it.
    window->HEdit->selectAll();
    TMessageBoxSeen seen;
    // Set before the keys are sent, so that a message box raised by the post is noticed; the empty
    // text below means that none appeared.
    WhenMessageBox(seen);
    QTest::keyClicks(window->HEdit, QStringLiteral("12"));
    QTest::keyClick(window->HEdit, Qt::Key_Return);
    EXPECT_EQ(seen.Text, QString());
    // Back in browse state, the flare has been posted by the Enter key alone, and the query below
    // finds the 12 in the table.
    EXPECT_EQ(window->Sources->State(), dsBrowse);
    EXPECT_EQ(DM->QueryFirstValue(QStringLiteral("select H from PNG_SOURCE")).toDouble(), 12);
}

TEST_F(FlaringWindowTest, TheEcologicalFactorIsPickedAmongTheEconomicRegions)
{
    DM->ExecSqlText(QStringLiteral("insert into PNG_MAIN (ID, KODP, REG, YEAR_, PQ, K1) values (78, '0000002', '46', 2024, "
                                   "1, 1)"));
    DM->ExecSqlText(QStringLiteral("update or insert into SPRKEC (ID, NAME, KF) values (2, 'Центральный', 1.9) matching (ID)"));
    Siblings.CatShowKl = RecordPick;
    PickAnswer = QStringLiteral("2");
    TUpCoeffWnd dialog(nullptr, QStringLiteral("78"));
    QToolButton* pick = nullptr;
    // The button is found by its caption, so another button with the same three dots in this
    // dialog would make the choice ambiguous.
    for (QToolButton* button : dialog.findChildren<QToolButton*>())
        if (button->text() == QLatin1String("..."))
            pick = button;
    ASSERT_NE(pick, nullptr);
    pick->click();
    // last() on an empty list is undefined in Qt, so the test stops here if the click did not
    // reach the picker.
    ASSERT_FALSE(Picks.isEmpty());
    EXPECT_EQ(Picks.last().Name, QStringLiteral("SPRKEC"));
    EXPECT_EQ(Picks.last().FilterFlag, 0);
    EXPECT_EQ(Picks.last().Mode, 1);
    // The region's factor 1.9 replaces the K1 of 1 as soon as it is picked, without the dialog
    // being confirmed; times 10 it reads as 19.
    EXPECT_EQ(Stored("round(K1 * 10)"), QStringLiteral("19"));
}

// The territory dialog of the fee reports picks with the same flags as the ecological factor.
TEST_F(FlaringWindowTest, TheTerritoryDialogPicksWithFlagsZeroAndOne)
{
    Siblings.CatShowKl = RecordPick;
    PickAnswer = QStringLiteral("46204000000");
    TGetOKATOWnd dialog(nullptr);
    dialog.PickButton->click();
    ASSERT_FALSE(Picks.isEmpty());
    EXPECT_EQ(Picks.last().Name, QStringLiteral("klokato"));
    EXPECT_EQ(Picks.last().FilterFlag, 0);
    EXPECT_EQ(Picks.last().Mode, 1);
    EXPECT_EQ(dialog.CodeEdit->text(), QStringLiteral("46204000000"));
}

// The payment filter's OKTMO picker offers the codes of the region's OKATO prefix; a region without
// an OKATO code of its own offers every code rather than a condition without its value.
TEST_F(FlaringWindowTest, ThePaymentFiltersOktmoPickerKeepsToTheRegionsOkato)
{
    Siblings.CatShowKl = RecordPick;
    DM->ExecSqlText(QStringLiteral("update or insert into KLREG (KOD, NAME, OKATO) values ('46', 'Курская', '38000000000')"));
    DM->ExecSqlText(QStringLiteral("update or insert into KLREG (KOD, NAME, OKATO) values ('98', 'Без кода', null)"));
    // Region 46 has the code 38000000000, whose first two digits make the filter "kod starting
    // 38". Region 98 has a null code and must give an empty filter.
    for (const char* region : {"46", "98"}) {
        FS.Region = QString::fromLatin1(region);
        // Set up before the call below, because SelectPaymentFilter does not return until its
        // dialog closes.
        WhenModal([](QWidget* dialog) {
            const QList<QToolButton*> picks = dialog->findChildren<QToolButton*>();
            ASSERT_GE(picks.size(), 2);
            picks[1]->click();   // after the KBK's
            // Rejecting the dialog ends its modal loop and lets the loop over the regions go on.
            static_cast<QDialog*>(dialog)->reject();
        });
        SelectPaymentFilter(QString(), QString(), QStringLiteral("-1"));
    }
    // One pick for each region is required before the list is read by index.
    ASSERT_EQ(Picks.size(), 2);
    EXPECT_EQ(Picks[0].Name, QStringLiteral("klokato"));
    EXPECT_EQ(Picks[0].Filter, QStringLiteral("kod starting 38"));
    EXPECT_EQ(Picks[1].Filter, QString());
    // Region 98 was added for this test alone; SetUp and TearDown here do not remove it.
    DM->ExecSqlText(QStringLiteral("delete from KLREG where KOD = '98'"));
}

TEST_F(FlaringWindowTest, EntryAndDeletionKeepToTheFocusedGrid)
{
    const auto window = Open();
    window->show();
    window->activateWindow();
    // Keyboard focus takes effect only in an active window, and the actions depend on which
    // control has it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    window->TotalCalcBox->click();
    ASSERT_TRUE(window->AddFlare());
    auto* add = window->findChild<QAction*>(QStringLiteral("AddAct"));
    auto* remove = window->findChild<QAction*>(QStringLiteral("DelAct"));
    ASSERT_NE(add, nullptr);
    ASSERT_NE(remove, nullptr);
    const auto flares = [] { return DM->QueryFirstValue(QStringLiteral("select count(*) from PNG_SOURCE")).toInt(); };
    window->Tree->setFocus();
    EXPECT_FALSE(add->isEnabled());
    {
        // The watch would answer Yes to a question, so a deletion wrongly started from the tree
        // would go through and show in the count.
        MessageBoxWatch watch(QMessageBox::Yes);
        remove->trigger();   // the tree's focus deletes nothing
        // Lets events still in the queue run, so that a box opened late is caught before the list
        // is checked.
        QApplication::processEvents();
        EXPECT_TRUE(watch.Boxes.isEmpty());
    }
    EXPECT_EQ(flares(), 1);
    window->SourceGrid->setFocus();
    EXPECT_TRUE(add->isEnabled());
    {
        MessageBoxWatch watch(QMessageBox::Yes);
        // With the focus in the grid of flares the same action asks, gets Yes from the watch and
        // deletes the flare.
        remove->trigger();
    }
    EXPECT_EQ(flares(), 0);
}

TEST_F(FlaringWindowTest, TheTotalsPanelKeepsItsPlaceAndTheFirstNodeOpens)
{
    // The new unit lies below 0000001001, which makes the tree three levels deep; two levels could
    // not show that the opening stops after the first node.
    for (const char* statement : {"insert into B0002 (KOD, SNAZ, OWNERID) values ('0000001001001', 'Участок', '0000001001')",
                                  "insert into SPISOKKR (KODP, NGDU) values ('0000001001001', '46')"})
        DM->ExecSqlText(QString::fromUtf8(statement));
    FS.Kodp = QStringLiteral("0000001");
    {
        const auto window = Open();
        ASSERT_EQ(window->Tree->topLevelItemCount(), 1);
        QTreeWidgetItem* head = window->Tree->topLevelItem(0);
        ASSERT_EQ(head->childCount(), 1);
        ASSERT_EQ(head->child(0)->childCount(), 1);
        EXPECT_TRUE(head->isExpanded());
        EXPECT_FALSE(head->child(0)->isExpanded());

        window->Tree->setCurrentItem(head->child(0)->child(0));
        window->CompanyBox->click();
        EXPECT_TRUE(window->TotalsPanel->isVisibleTo(window->FeePage));
        // The panel keeps its place even when its fields are hidden: it is 31 high without them
        // and grows to 74 once the total calculation is ticked.
        EXPECT_FALSE(window->TotalsFields->isVisibleTo(window->FeePage));
        EXPECT_EQ(window->TotalsPanel->height(), 31);
        window->TotalCalcBox->click();
        EXPECT_TRUE(window->TotalsFields->isVisibleTo(window->FeePage));
        EXPECT_EQ(window->TotalsPanel->height(), 74);
    }
    // The window is already closed by its scope. TearDown removes only company 0000002, so these
    // rows would otherwise stay in the tree of later tests.
    DM->ExecSqlText(QStringLiteral("delete from SPISOKKR where KODP = '0000001001001'"));
    DM->ExecSqlText(QStringLiteral("delete from B0002 where KOD = '0000001001001'"));
}

}   // namespace

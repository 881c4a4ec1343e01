// The machining method headless (exhaust coefficient, composition dust, the pollutant of a kind
// with its companions, cooling and triethanolamine, the checks) and its window offscreen
// (technology switch, local exhaust, cooling kind, summary print).

#include "BooksFixture.h"

#include "modules/methods/core/MachiningCalc.h"
#include "modules/methods/ui/ListRast.h"
#include "modules/methods/ui/MEXAN2F.h"

#include "platform/data/DataSource.h"
#include "platform/ui/DBEdit.h"

#include <QAction>
#include <QMessageBox>

namespace methods_machining {

// The tests share one calculation: LISTMETODICS row 8001 with KODP 77, KOD 13, NIZ 3 and NUM 1.
// Its inputs, metal composition and results are tied together by IDS '501', which Input writes and
// Run calculates. The same numbers are repeated in the SQL of the tests, so a change here has to
// be made there too.
class MachiningTest : public BooksDatabase
{
public:
    // The base set-up has to run first, because the inserts below already need a working database.
    void SetUp() override
    {
        BooksDatabase::SetUp();
        // The same KODP as in the inserted list rows, so the windows and the result rows meet one
        // enterprise code throughout.
        CurKODP = QStringLiteral("77");
        // The values are chosen so that a wrong source shows. Substance 123 is named differently
        // in KLZAV and METMEX_MET, and kind 5 carries code 9999, which must not appear once its
        // dust is split by composition. Kind 120 has one emission row for each of two cooling
        // kinds, so a lookup that ignores VIDOX would give both 2868 and 2735.
        Exec({"insert into LISTMETODICS (ID, KODP, KOD, NIZ, NUM, NAME, MARK) values (8001, '77', 13, 3, 1, 'Токарный участок', 1)",
              "insert into NIZLIST (KODP, KOD, NIZ, NAME) values ('77', 13, 3, 'Труба цеха')",
              "insert into KLZAV (KDZV, NAMEK) values ('123', 'Железа оксид')",
              "insert into KLZAV (KDZV, NAMEK) values ('2902', 'Взвешенные вещества')",
              "insert into METMEX_MET (KDZV, NAME) values (123, 'Железо')",
              "insert into METMEX_MET (KDZV, NAME) values (143, 'Марганец')",
              "insert into METMEX_TP (IDT, ID, NAME, IDTO) values (1, 5, 'Круглошлифовальный станок', 1)",
              "insert into METMEX_TP (IDT, ID, NAME, IDTO) values (1, 14, 'Полировальный станок', 1)",
              "insert into METMEX_TP (IDT, ID, NAME, IDTO) values (1, 22, 'Заточной станок', 1)",
              "insert into METMEX_TP (IDT, ID, NAME, IDTO, ST) values (5, 120, 'Токарный станок', 1, 4)",
              "insert into METMEX_ZV (IDTP, IDMA, IDTO, KDZV, KOL) values (5, 1, 1, 9999, 0.01)",
              "insert into METMEX_ZV (IDTP, IDMA, IDTO, KDZV, KOL) values (14, 1, 1, 2902, 0.05)",
              "insert into METMEX_ZV (IDTP, IDMA, IDTO, KDZV, KOL) values (22, 1, 1, 2902, 0.02)",
              "insert into METMEX_ZV (IDTP, IDMA, IDTO, KDZV, KOL, VIDOX) values (120, 1, 0, 2868, 0.000005, 1)",
              "insert into METMEX_ZV (IDTP, IDMA, IDTO, KDZV, KOL, VIDOX) values (120, 1, 0, 2735, 0.00002, 2)",
              "insert into METMEX_VIDOX (ID, NAME, KDZV, KOL) values (1, 'Эмульсия', 2868, 0)",
              "insert into METMEX_VIDOX (ID, NAME, KDZV, KOL) values (2, 'Масло', 2735, 0)"});
    }
    // Empties the method's input, result and lookup tables and commits before the base class takes
    // the database down; deletes left uncommitted could be lost with the transaction.
    void TearDown() override
    {
        for (const char* table : {"TABMEX1", "TABMEX2", "TABMEX3", "METMEX_MET", "METMEX_TP", "METMEX_ZV",
                                  "METMEX_VIDOX", "METMEX_TO", "METMEX_STAN", "KLZAV"})
            db->Exec(QStringLiteral("delete from ") + QLatin1String(table));
        db->Transaction().Commit();
        BooksDatabase::TearDown();
    }
    // Inserts the input row of calculation 8001. The column and value lists are pasted into the
    // SQL as they are, so they must match in number and order, text values need their own quotes,
    // and ID and IDS must not be repeated in them. Columns left out stay at the database's
    // default, which several tests use to stand for an input not filled in.
    static void Input(const char* columns, const char* values)
    {
        db->Exec(QStringLiteral("insert into TABMEX1 (ID, IDS, %1) values (8001, '501', %2)")
                     .arg(QLatin1String(columns), QLatin1String(values)));
        // Committed at once, so that the calculation or a window can read the row from another
        // transaction.
        db->Transaction().Commit();
    }
    // The pollutant codes of the result rows in code order.
    static QStringList Results()
    {
        // The ordering sits in the inner select, because the list aggregate takes the rows as they
        // come. There is no condition on IDS, so the helper reads the whole result table and suits
        // tests with a single calculation.
        const QString codes =
            Value(QStringLiteral("select list(KDZV, ' ') from (select KDZV from TABMEX3 order by KDZV)"));
        // Splitting an empty text in Qt gives a list with one empty element, so a table without
        // rows is answered apart, to make its size 0 and not 1.
        return codes.isEmpty() ? QStringList() : codes.split(QLatin1Char(' '));
    }
    // A number read back as text in the program's decimal format.
    static double Number(const QString& select) { return Value(select).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(); }
    // Lets the tests pass plain literals; they are read as UTF-8, so Cyrillic text in a select
    // survives.
    static double Number(const char* select) { return Number(QString::fromUtf8(select)); }
    // Goes the way of the program: first the check, then the calculation if the check has no
    // complaint. The message is returned, so an empty text means that the calculation ran.
    static QString Run()
    {
        TMachiningCalc calc(&DM->MainDB, &DM->MainTR, QStringLiteral("501"));
        const QString missing = calc.Check();
        if (missing.isEmpty())
            calc.Run();
        // Makes the results readable for the selects that follow and keeps the transaction usable
        // for the next Run in the same test. It is reached also when the check stopped the
        // calculation, where there is nothing new to commit.
        DM->MainTR.CommitRetaining();
        return missing;
    }
};

// Kind 5 emits 0.01 and, without exhaust or an entered coefficient, uses 0.2. The one-time value
// takes KOL2: 0.01 * 0.2 * 2 = 0.004. The annual one takes KOL and the hours: 0.01 * 0.2 * 3600 *
// 1000 * 5 / 1e6 = 0.036.
TEST_F(MachiningTest, CompositionDustOfTheMachines)
{
    Input("IDT, IDTP, IDTO, IDMA, KOL, KOL2, VREM, NAL, STEP", "1, 5, 1, 1, 5, 2, 1000, 0, 0");
    // A single metal at 100 percent takes the whole dust, so the expected numbers need no further
    // share.
    Exec({"insert into TABMEX2 (IDS, KDZV, PROC) values ('501', 123, 100)"});
    EXPECT_EQ(Run(), "");
    EXPECT_NEAR(Number("select MOS from TABMEX3 where KDZV=123"), 0.004, 1e-15);
    EXPECT_NEAR(Number("select MOG from TABMEX3 where KDZV=123"), 0.036, 1e-15);
    // The name is the one from KLZAV, not the 'Железо' of METMEX_MET, and KODP and MARK equal
    // those of list row 8001. A null in any of the three would make the whole joined text null in
    // SQL, so this also shows that they are filled.
    EXPECT_EQ(Value(QStringLiteral("select NAMEZV || ' ' || KODP || ' ' || MARK from TABMEX3")), "Железа оксид 77 1");
}

TEST(MachiningFormulas, ExhaustCoefficient)
{
    struct Case { double koef; int nal; int kind; double k; };
    // An entered coefficient wins whatever the exhaust flag says, as 0.7 and 0.5 show. A zero one
    // stays 0 when exhaust is present; without exhaust it is replaced by 0.4 for kinds 22 and 23
    // and by 0.2 for kind 5.
    for (const Case& test : {Case{0, 0, 22, 0.4}, Case{0, 0, 23, 0.4}, Case{0, 0, 5, 0.2}, Case{0, 1, 22, 0},
                             Case{0.7, 1, 5, 0.7}, Case{0.5, 0, 22, 0.5}})
        EXPECT_EQ(DustExhaustCoefficient(test.koef, test.nal, test.kind), test.k) << test.kind << ' ' << test.nal;
    // For kind 40 the second argument decides, with the limit between 19 and 20. Kind 14 is not
    // split and kind 131 is, both with the same second argument 1.
    EXPECT_TRUE(SplitsByComposition(40, 20));
    EXPECT_FALSE(SplitsByComposition(40, 19));
    EXPECT_FALSE(SplitsByComposition(14, 1));
    EXPECT_TRUE(SplitsByComposition(131, 1));
}

// With the exhaust flag set a zero coefficient is not replaced by 0.4, so the dust becomes 0.02 *
// 0 = 0. The row of 2902 is written all the same: a pollutant at zero stays in the results.
TEST_F(MachiningTest, WithExhaustAndNoCoefficientAllDustIsZero)
{
    Input("IDT, IDTP, IDTO, IDMA, KOL, KOL2, VREM, NAL, KOEF, STEP", "1, 22, 1, 1, 1, 1, 100, 1, 0, 0");
    EXPECT_EQ(Run(), "");
    EXPECT_EQ(Results(), QStringList{"2902"});
    EXPECT_EQ(Number("select MOS + MOG from TABMEX3"), 0);
}

// The emission 0.05 times the coefficient 0.2 gives 0.01, which is divided as 10, 25 and 65
// percent: 0.001 for 2902, 0.0025 for 101 and 0.0065 for 228. The shares add up to 100, so nothing
// is gained or lost. No composition is entered, since kind 14 is not split by metals.
TEST_F(MachiningTest, Kind14GivesItsPollutantWithTwoCompanions)
{
    Input("IDT, IDTP, IDTO, IDMA, KOL, KOL2, VREM, NAL", "1, 14, 1, 1, 1, 1, 100, 0");
    EXPECT_EQ(Run(), "");
    const double r = 0.05, k = 0.2;
    const QStringList rows = Results();
    // Stops here if the number of rows is wrong, and prints the codes found, which tells more than
    // the failed numbers below would.
    ASSERT_EQ(rows.size(), 3) << rows.join(QLatin1Char(' ')).toStdString();
    struct Case { int code; double share; };
    for (const Case& test : {Case{2902, 10}, Case{101, 25}, Case{228, 65}}) {
        const QString where = QStringLiteral(" from TABMEX3 where KDZV=%1").arg(test.code);
        EXPECT_NEAR(Number(QStringLiteral("select MOS") + where), k * r * test.share / 100, 1e-15) << test.code;
        EXPECT_EQ(Number(QStringLiteral("select PROC1") + where), test.share) << test.code;
    }
}

TEST_F(MachiningTest, CoolingAndTriethanolamine)
{
    Input("IDT, IDTP, IDTO, IDMA, KOL, KOL2, VREM, NAL, VIDOX, MOSDV2, ISP", "5, 120, 1, 1, 1, 1, 1000, 0, 1, 10, 1");
    EXPECT_EQ(Run(), "");
    EXPECT_EQ(Results().size(), 2);
    EXPECT_NEAR(Number("select MOS from TABMEX3 where KDZV=2868"), 10 * 0.000005 * 0.4, 1e-18);
    EXPECT_EQ(Number("select UDKL from TABMEX3 where KDZV=1864"), 8.3e-9);

    // Running again on the same calculation also shows that a run replaces its former rows: 1864
    // disappears and 2868 is there once, not twice.
    Exec({"update TABMEX1 set ISP=0"});
    EXPECT_EQ(Run(), "");
    EXPECT_EQ(Value(QStringLiteral("select count(*) from TABMEX3 where KDZV=1864")), "0");
    EXPECT_EQ(Value(QStringLiteral("select count(*) from TABMEX3 where KDZV=2868")), "1");

    // A kind without cooling rows writes no cooling row.
    Exec({"update TABMEX1 set IDTP=127"});
    // METMEX_ZV has nothing for kind 127, yet the check passes. The empty result shows that the
    // rows of the previous run are removed even when no new ones follow.
    EXPECT_EQ(Run(), "");
    EXPECT_TRUE(Results().isEmpty());
}

// The checks come in a fixed order and the first failing one gives the message. The row starts
// without a kind; each update then fills what the last message asked for, or changes the
// technology, to reach the next check.
TEST_F(MachiningTest, MissingInputsStopTheCalculation)
{
    Input("IDT, IDTO, IDMA, KOL, KOL2", "1, 1, 1, 1, 1");
    // A result left from an earlier run, planted to show that a refused calculation does not touch
    // it.
    Exec({"insert into TABMEX3 (IDS, KDZV, MOS) values ('501', 123, 1)"});
    EXPECT_EQ(Run(), "Заполните графу: \"Вид оборудования\"");
    EXPECT_EQ(Results().size(), 1);   // nothing deleted
    Exec({"update TABMEX1 set IDTP=5"});
    // Kind 5 is split by composition, and TABMEX2 has no metal for this calculation. Only the
    // beginning of the message is compared.
    EXPECT_TRUE(Run().startsWith(QStringLiteral("Заполните графы \"Металл или компоненты сплава\"")));
    // Kind 120 of technology 5 asks for the cooling kind and the power, and no longer for the
    // metals.
    Exec({"update TABMEX1 set IDT=5, IDTP=120"});
    EXPECT_EQ(Run(), "Заполните графы: \"Вид охлаждения\" и \"Мощность станка,кВт\"");
}

// The template follows from technology, kind, operation and the exhaust flag together. The ending
// N7 or N77 does not depend on the flag alone: with kind 30, operation 1 and no exhaust,
// technology 4 gives MEXANP6N77 and technology 2 gives MEXANP6N7. Among these cases kind 131 alone
// has a second template; the others return an empty name.
TEST(MachiningFormulas, ReportTemplates)
{
    struct Case { int technology, kind, operation, nal; const char* first; const char* second; };
    for (const Case& test : {Case{1, 5, 1, 1, "MEXANP1N7.dbr", ""}, Case{1, 14, 1, 0, "MEXANP2N77.dbr", ""},
                             Case{2, 30, 3, 1, "MEXANP5N7.dbr", ""}, Case{4, 30, 1, 0, "MEXANP6N77.dbr", ""},
                             Case{2, 30, 1, 0, "MEXANP6N7.dbr", ""}, Case{5, 120, 1, 0, "MEXANP4N77.dbr", ""},
                             Case{5, 131, 1, 1, "MEXANP3N7.dbr", "MEXANP3N71.dbr"}}) {
        const TMachiningTemplates t = MachiningReportTemplates(test.technology, test.kind, test.operation, test.nal);
        EXPECT_EQ(t.First, test.first) << test.technology << ' ' << test.kind;
        EXPECT_EQ(t.Second, test.second) << test.technology << ' ' << test.kind;
    }
}

// ---- the window ----

TEST_F(MachiningTest, AnotherTechnologyEmptiesTheRow)
{
    Input("IDT, IDTP, IDTO, IDMA, KOL, KOL2, VREM, NAL, KOEF", "1, 5, 1, 1, 5, 2, 1000, 1, 0.9");
    Exec({"insert into TABMEX2 (IDS, KDZV, PROC) values ('501', 123, 100)",
          "insert into TABMEX3 (IDS, KDZV, MOS) values ('501', 123, 1)"});
    // The numbers 3 and 1 are the NIZ and NUM of list row 8001, so the window opens on the input
    // row inserted above.
    TMEXAN2F window(nullptr, 3, 1);
    EXPECT_EQ(window.Technology(), 1);
    // Choosing the technology the row already has must change nothing; otherwise a mere click on
    // the list would cost the user the inputs.
    window.DBComboBox1Click(1);
    EXPECT_EQ(window.Input("KOL")->AsInteger(), 5);
    EXPECT_EQ(Value(QStringLiteral("select count(*) from TABMEX2")), "1");

    // A real change empties the inputs that depend on the technology and deletes the composition
    // and the results, which belong to the former kind. The exhaust flag goes to 0 and not to
    // null.
    window.DBComboBox1Click(2);
    for (const char* name : {"IDTP", "KOL", "KOL2", "KOEF", "IDMA"})
        EXPECT_TRUE(window.Input(name)->IsNull()) << name;
    EXPECT_EQ(window.Input("NAL")->AsInteger(), 0);
    EXPECT_EQ(Value(QStringLiteral("select count(*) from TABMEX2")), "0");
    EXPECT_EQ(Value(QStringLiteral("select count(*) from TABMEX3")), "0");
    // isHidden reports that the group itself was hidden; isVisible would also be false for a child
    // of a window that is not on screen.
    EXPECT_TRUE(window.Group1->isHidden());
}

TEST_F(MachiningTest, LocalExhaustAndCoolingKind)
{
    Input("IDT, IDTP, IDTO, IDMA, KOL, KOL2, VREM, NAL, KOEF, STEP, VIDOX, MOSDV2", "5, 120, 1, 1, 1, 1, 100, 1, 0.8, 50, 1, 10");
    Exec({"insert into TABMEX3 (IDS, KDZV, MOS) values ('501', 2868, 1)"});
    TMEXAN2F window(nullptr, 3, 1);
    EXPECT_FALSE(window.KoefEdit->isReadOnly());
    // Clearing the exhaust flag drops the coefficient and the second exhaust value, 0.8 and 50
    // here, and locks both edits, so that no number can be entered that the flag contradicts.
    window.DBCheckBox1Click(false);
    EXPECT_EQ(window.Input("KOEF")->AsFloat(), 0);
    EXPECT_EQ(window.Input("STEP")->AsFloat(), 0);
    EXPECT_TRUE(window.KoefEdit->isReadOnly());
    EXPECT_TRUE(window.StepEdit->isReadOnly());
    window.PostInput();
    // AsFloat reads a null as 0, so the checks above cannot tell the two apart. The -1 shows that
    // the column is stored as null and not as zero.
    EXPECT_EQ(Value(QStringLiteral("select coalesce(KOEF, -1) from TABMEX1")), "-1");

    // The row has cooling kind 1; changing to 2 makes the stored results out of date, and they are
    // deleted.
    window.ComboBox1Click(2);
    EXPECT_EQ(Value(QStringLiteral("select count(*) from TABMEX3")), "0");
}

// The window makes an input row when a technology is chosen. On return a row without a kind is
// dropped, while one with a kind is posted. Each window lives in its own block, so the table is
// read after it is gone.
TEST_F(MachiningTest, ReturnKeepsOnlyARowWithItsKind)
{
    {
        TMEXAN2F window(nullptr, 3, 1);
        window.DBComboBox1Click(1);
        window.ReturnAct->trigger();
    }
    EXPECT_EQ(Value(QStringLiteral("select count(*) from TABMEX1")), "0");
    {
        TMEXAN2F window(nullptr, 3, 1);
        window.DBComboBox1Click(1);
        window.SetInput("IDTP", 5);
        window.ReturnAct->trigger();
    }
    // The test sets neither KOL nor KOL2 nor the name: both counts start at 1, and NAMTP is taken
    // from the kind's row in METMEX_TP.
    EXPECT_EQ(Value(QStringLiteral("select IDT || ' ' || IDTP || ' ' || KOL || ' ' || KOL2 || ' ' || NAMTP from TABMEX1")),
              "1 5 1 1 Круглошлифовальный станок");
}

TEST_F(MachiningTest, NoKindStopsWithTheMessage)
{
    TMEXAN2F window(nullptr, 3, 1);
    window.DBComboBox1Click(1);
    QString shown;
    // The handler has to be set before the action is triggered, because the modal message holds up
    // the trigger until the box is closed. Without the close call the test would hang there.
    WhenModal([&shown](QWidget* box) {
        shown = static_cast<QMessageBox*>(box)->text();
        box->close();
    });
    window.RastetAct->trigger();
    EXPECT_EQ(shown, "Заполните графу: \"Вид оборудования\"");
}

TEST_F(MachiningTest, SummaryListsTheMarkedCalculationsOfEverySource)
{
    Exec({"insert into LISTMETODICS (ID, KODP, KOD, NIZ, NUM, NAME, MARK) values (8002, '77', 13, 4, 1, 'Заточной участок', 1)",
          "insert into LISTMETODICS (ID, KODP, KOD, NIZ, NUM, NAME, MARK) values (8003, '77', 13, 4, 2, 'Без отметки', 0)",
          "insert into TABMEX1 (ID, IDS, IDT, IDTP) values (8002, '502', 1, 22)",
          "insert into TABMEX1 (ID, IDS, IDT, IDTP) values (8003, '503', 1, 22)",
          "insert into TABMEX3 (IDS, KDZV, MOS, MOG) values ('502', 123, 0.25, 1.5)",
          "insert into TABMEX3 (IDS, KDZV, MOS, MOG) values ('503', 123, 7, 7)"});
    Input("IDT, IDTP", "1, 5");
    Exec({"insert into TABMEX3 (IDS, KDZV, MOS, MOG) values ('501', 123, 0.5, 2)"});
    TListMetForm list(nullptr, 13, 4);
    ASSERT_TRUE(list.PrnAct->isVisible());
    const QString printed = Printed([&list] { list.PrnAct->trigger(); });
    EXPECT_TRUE(printed.contains(QStringLiteral("Токарный участок"))) << printed.toStdString();
    EXPECT_TRUE(printed.contains(QStringLiteral("Заточной участок"))) << printed.toStdString();
    EXPECT_FALSE(printed.contains(QStringLiteral("Без отметки"))) << printed.toStdString();
    EXPECT_TRUE(printed.contains(QStringLiteral("0,75"))) << printed.toStdString();
    EXPECT_TRUE(printed.contains(QStringLiteral("3,5"))) << printed.toStdString();

    // A mark taken away in the list reaches the result rows.
    Exec({"update LISTMETODICS set MARK=0 where ID=8002"});
    // The same list object prints again, so the changed mark has to be read at print time and not
    // kept from the opening.
    const QString unmarked = Printed([&list] { list.PrnAct->trigger(); });
    EXPECT_FALSE(unmarked.contains(QStringLiteral("Заточной участок"))) << unmarked.toStdString();
}

// The test writes no result row itself. The one that is found under the copy at the end was
// therefore calculated and stored by the print action.
TEST_F(MachiningTest, ReportAndCopyOfACalculation)
{
    Input("IDT, IDTP, IDTO, IDMA, KOL, KOL2, VREM, NAL", "1, 5, 1, 1, 5, 2, 1000, 0");
    Exec({"insert into TABMEX2 (IDS, KDZV, PROC) values ('501', 123, 100)"});
    TMEXAN2F window(nullptr, 3, 1);
    const QString printed = Printed([&window] { window.PrintAct->trigger(); });
    EXPECT_TRUE(printed.contains(QStringLiteral("Обработка без охлаждения"))) << printed.toStdString();
    EXPECT_TRUE(printed.contains(QStringLiteral("Итого по загрязняющим веществам"))) << printed.toStdString();
    EXPECT_TRUE(printed.contains(QStringLiteral("Круглошлифовальный станок"))) << printed.toStdString();

    // The list row 8009 is made first and then filled by the copy procedure, which gets the method
    // number 13, the source and the target.
    Exec({"insert into LISTMETODICS (ID, KODP, KOD, NIZ, NUM, NAME) values (8009, '77', 13, 3, 2, 'Копия')",
          "execute procedure COPYMETODICS(13, 8001, 8009)"});
    EXPECT_EQ(Value(QStringLiteral("select count(*) from TABMEX1 where ID=8009")), "1");
    // The composition is keyed by IDS, so the copied metal is looked up through the IDS of the
    // copied input row.
    EXPECT_EQ(Value(QStringLiteral("select count(*) from TABMEX2 m join TABMEX1 i on i.IDS=m.IDS where i.ID=8009")), "1");
    EXPECT_EQ(Value(QStringLiteral("select count(*) from TABMEX3 where ID=8009")), "1");
}

}   // namespace methods_machining

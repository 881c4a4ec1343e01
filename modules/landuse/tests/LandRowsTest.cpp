// The land records over the test database: the copy of the previous year, the boundary points
// carried between segments and the names the links of a general-plan item show.

#include "LanduseFixture.h"

#include "modules/landuse/core/BoundaryPoints.h"
#include "modules/landuse/core/LandYearCopy.h"
#include "modules/landuse/core/PlanLinks.h"

#include "shared/data/kvIBDataSet.h"

#include "platform/data/Field.h"

using namespace landuse;

namespace {

// Each test writes its rows through exec, calls the function under test with DM and reads the
// tables back through value, so what is checked is the stored result. The tests keep to separate
// ID ranges, 10 to 50, 60 to 62, 70 to 74 and 80 to 84, because the first two commit their rows
// while the other two end with a rollback.
class LandRowsTest : public LanduseFixture
{
public:
    // New identifiers above the rows the tests write.
    static void SetUpTestSuite()
    {
        // A static SetUpTestSuite here hides the fixture's, and the test framework calls just this
        // one, so the base has to be called by hand.
        LanduseFixture::SetUpTestSuite();
        Database->Exec(QStringLiteral("alter sequence GEN_GENID restart with 100000"));
        // Committed before the first test, so that a rollback inside a test cannot take the
        // restart back.
        Database->Transaction().Commit();
    }

protected:
    void exec(const QString& sql) { DM->ExecQuerySQL(sql); }
    // Gives the result as text, so numbers are compared as strings such as "2". The params fill
    // the question marks in order.
    QString value(const QString& sql, const QVariantList& params = {}) { return DM->GetSQL(sql, params); }
};

}   // namespace

// Each table is searched for its own latest year before 2012: the maps come from 2011, the plots
// from 2009 and the measure from 2010. Rows that 2012 already had are replaced.
TEST_F(LandRowsTest, YearCopyTakesEachTablesLatestEarlierYear)
{
    // The rows are linked across tables as well as downwards: item 13 lies under map 11 but names
    // plot 20, and row 41 names plot 30. The copy has to translate both kinds of reference to the
    // new IDs.
    for (const char* statement : {
             // maps of 2009 and 2011 (2011 copies), an explication item of 2011 with a link and on plot 20
             "insert into ZEMKART (ID, KODP, REG, YEAR_, TYP, NFILE) values (10, '0000001002', '46', 2009, 0, 'old.jpg')",
             "insert into ZEMKART (ID, KODP, REG, YEAR_, TYP, NFILE) values (11, '0000001002', '46', 2011, 0, 'new.jpg')",
             "insert into ZEMKART (ID, KODP, REG, YEAR_, TYP, NFILE) values (12, '0000001002', '46', 2012, 1, 'gone.jpg')",
             "insert into ZEMEXP (ID, ID1, NPOZ, NAME, IDUCH) values (13, 11, 1, 'Склад', 20)",
             "insert into ZEMEXPRIV (ID, ID1, ID2, TYP) values (14, 13, '5', 4)",
             "insert into KLZEM (KOD, NAME) values (7000, 'Земли запаса')",
             // plots only of 2009, with a map sheet, a segment, a holder and a restriction
             "insert into ZEMUCH (ID, KODP, REG, YEAR_, KADNUM, VIDISP) values (20, '0000001002', '46', 2009, '46:01:1', 7000)",
             "insert into ZEMKART (ID, ID1, KODP, REG, TYP, NLIST) values (21, 20, '0000001002', '46', 5, '1')",
             "insert into LANDUSERIV (ID, ID1, NPOZ, P1, P2) values (22, 21, 1, 1, 2)",
             "insert into ZEMUCHPRED (ID, ID1, PREDNAME) values (23, 20, 'Колхоз')",
             "insert into ZEMOGR (ID, ID1, UCHN) values (24, 20, '3')",
             // contamination plots of 2011, one of them with a monitoring point
             "insert into ZEMUCHZAG (ID, KODP, REG, YEAR_, NAME) values (30, '0000001002', '46', 2011, 'Пятно')",
             "insert into ZEMMONT (ID, ID1, NT) values (31, 30, '7')",
             // a reclamation plot with two rows of 2011 (the first one names plot 30) and a measure
             "insert into ZEMUCHREC (ID, KODP, REG, NAME) values (40, '0000001002', '46', '1')",
             "insert into ZEMUCHRECT (ID, ID1, YEAR_, PLOSH, IDUCH) values (41, 40, 2011, 1.5, 30)",
             "insert into ZEMUCHRECT (ID, ID1, YEAR_, PLOSH) values (42, 40, 2011, 2.5)",
             "insert into ZEMUCHRECT (ID, ID1, YEAR_, PLOSH) values (43, 40, 2012, 9)",
             "insert into ZEMUCHRECM (ID, ID1, YEAR_, NMERI, IDUCH) values (44, 40, 2010, '1', 99)",
             // another enterprise's map stays
             "insert into ZEMKART (ID, KODP, REG, YEAR_, TYP) values (50, '0000001001', '46', 2011, 0)",
         })
        exec(QString::fromUtf8(statement));
    DM->MainTR.CommitRetaining();

    // The year given is the target; the source years are found from the data.
    CopyPreviousYear(*DM, {QStringLiteral("0000001002"), QStringLiteral("46"), 2012});

    // list() joins the names of all matching rows, so the bare "new.jpg" shows three things at
    // once: the 2012 map was replaced, 2011 won over 2009, and there is one copy.
    EXPECT_EQ(value("select list(NFILE) from ZEMKART where KODP='0000001002' and YEAR_=2012"), QStringLiteral("new.jpg"));
    // The copies' keys are not known beforehand, so each one is fetched and used to find the rows
    // below it.
    const QString map = value("select ID from ZEMKART where KODP='0000001002' and YEAR_=2012");
    const QString item = value("select ID from ZEMEXP where ID1=?", {map});
    EXPECT_EQ(value("select NAME from ZEMEXP where ID=?", {item}), QStringLiteral("Склад"));
    EXPECT_EQ(value("select TYP || ':' || ID2 from ZEMEXPRIV where ID1=?", {item}), QStringLiteral("4:5"));
    // the plot of 2009 copied with everything below it; every item naming it now names the copy
    const QString plot = value("select ID from ZEMUCH where KODP='0000001002' and YEAR_=2012");
    ASSERT_FALSE(plot.isEmpty());
    // Plot 20 was inserted with the code 7000 alone; the expected text is the name KLZEM holds for
    // that code.
    EXPECT_EQ(value("select SVIDISP from ZEMUCH where ID=?", {plot}), QStringLiteral("Земли запаса"));
    // The two are item 13 under the map of 2011 and its copy under the map of 2012, so the old
    // item is repointed too.
    EXPECT_EQ(value("select count(*) from ZEMEXP where IDUCH=?", {plot}), QStringLiteral("2"));
    const QString sheet = value("select ID from ZEMKART where ID1=?", {plot});
    EXPECT_EQ(value("select P1 || '-' || P2 from LANDUSERIV where ID1=?", {sheet}), QStringLiteral("1-2"));
    EXPECT_EQ(value("select PREDNAME from ZEMUCHPRED where ID1=?", {plot}), QStringLiteral("Колхоз"));
    EXPECT_EQ(value("select UCHN from ZEMOGR where ID1=?", {plot}), QStringLiteral("3"));
    // the reclamation plot's first row of 2011 replaces its 2012 row and names the contamination copy
    const QString spot = value("select ID from ZEMUCHZAG where KODP='0000001002' and YEAR_=2012");
    EXPECT_EQ(value("select count(*) from ZEMMONT where ID1=?", {spot}), QStringLiteral("1"));
    // Multiplying by 10 avoids comparing decimals: 1.5 gives 15, while a surviving 2.5 or 9 would
    // add 25 or 90 to the list.
    EXPECT_EQ(value("select list(cast(PLOSH * 10 as integer)) from ZEMUCHRECT where ID1=40 and YEAR_=2012"), QStringLiteral("15"));
    EXPECT_EQ(value("select IDUCH from ZEMUCHRECT where ID1=40 and YEAR_=2012"), spot);
    // a measure of 2010 whose contamination plot was not copied gets none
    EXPECT_EQ(value("select coalesce(IDUCH, -1) from ZEMUCHRECM where ID1=40 and YEAR_=2012"), QStringLiteral("-1"));
    EXPECT_EQ(value("select count(*) from ZEMKART where KODP='0000001001' and ID=50"), QStringLiteral("1"));
}

// The failure has to come late, when maps have already been replaced, to prove that the whole copy
// is one unit.
TEST_F(LandRowsTest, AFailingCopyLeavesEverythingAsItWas)
{
    exec(QStringLiteral("insert into ZEMKART (ID, KODP, REG, YEAR_, TYP) values (60, '0000001003', '46', 2011, 0)"));
    // This row is what a successful copy would replace, so its ID tells afterwards whether the old
    // state came back.
    exec(QStringLiteral("insert into ZEMKART (ID, KODP, REG, YEAR_, TYP) values (61, '0000001003', '46', 2012, 0)"));
    // a plot whose copy the database refuses, after the maps were copied
    exec(QStringLiteral("insert into ZEMUCH (ID, KODP, REG, YEAR_, KADNUM) values (62, '0000001003', '46', 2011, '1')"));
    exec(QStringLiteral("create exception LAND_REFUSED 'refused'"));
    // Fixes the rows, which the copy's undoing must not remove, and the exception, which the
    // trigger below refers to by name.
    DM->MainTR.CommitRetaining();
    exec(QStringLiteral("create trigger ZEMUCH_REFUSE for ZEMUCH before insert as begin if (new.YEAR_ = 2012) then "
                        "exception LAND_REFUSED; end"));
    DM->MainTR.CommitRetaining();
    EXPECT_ANY_THROW(CopyPreviousYear(*DM, {QStringLiteral("0000001003"), QStringLiteral("46"), 2012}));
    // Just 61 means that the deleted map is back and the copy of map 60 is gone.
    EXPECT_EQ(value("select list(ID) from ZEMKART where KODP='0000001003' and YEAR_=2012"), QStringLiteral("61"));
    // Left in place, the trigger would refuse every later copy of plots into 2012 in this
    // database.
    exec(QStringLiteral("drop trigger ZEMUCH_REFUSE"));
    DM->MainTR.CommitRetaining();
}

// The three segments form a closed outline, 1-2, 2-3 and 3-1, so each point ends one segment and
// starts another. XLIST and YLIST hold the start's position, XLIST1 and YLIST1 the end's.
TEST_F(LandRowsTest, APointPlacedOrTypedReachesEverySegmentWithIt)
{
    exec(QStringLiteral("insert into ZEMKART (ID, KODP, TYP) values (70, '0000001001', 5)"));
    for (const char* segment : {"(71, 70, 1, 1, 2)", "(72, 70, 2, 2, 3)", "(73, 70, 3, 3, 1)"})
        exec(QStringLiteral("insert into LANDUSERIV (ID, ID1, NPOZ, P1, P2) values ") + QLatin1String(segment));
    TkvIBDataSet segments(&DM->MainDB, &DM->MainTR);
    segments.SetTablename(QStringLiteral("LANDUSERIV"));
    segments.AutoGen = true;
    // The order makes segment 71 current after opening and puts the later segment 74 last.
    segments.SelectSQL().SetText(QStringLiteral("select * from LANDUSERIV where ID1 = 70 order by NPOZ"));
    segments.Open();
    // Point 2 is the end of segment 71 and the start of 72, so both rows must change.
    PlaceBoundaryPoint(segments, 2, {40, 50});
    EXPECT_EQ(segments.FieldByName(QStringLiteral("NPOZ"))->AsInteger(), 1);   // the current segment kept
    EXPECT_EQ(value("select XLIST1 || ',' || YLIST1 from LANDUSERIV where ID = 71"), QStringLiteral("40,50"));
    EXPECT_EQ(value("select XLIST || ',' || YLIST from LANDUSERIV where ID = 72"), QStringLiteral("40,50"));
    // Segment 71 starts at point 1, which was not placed, so its start stays null and reads as 0.
    EXPECT_EQ(value("select coalesce(XLIST, 0) from LANDUSERIV where ID = 71"), QStringLiteral("0"));
    PlaceBoundaryPoint(segments, 3, {7, 8});
    // a new segment typed to start at 3 takes point 3's position; an unused number clears it
    exec(QStringLiteral("insert into LANDUSERIV (ID, ID1, NPOZ) values (74, 70, 4)"));
    // The row was inserted past the dataset, which sees it only after reopening.
    segments.Close();
    segments.Open();
    segments.Last();
    // The blanks around the number are dropped, and 7,8 comes from the segments that already use
    // point 3.
    EnterPointNumber(segments, TSegmentEnd::Start, QStringLiteral(" 3 "));
    EXPECT_EQ(value("select P1 || ':' || XLIST || ',' || YLIST from LANDUSERIV where ID = 74"), QStringLiteral("3:7,8"));
    EnterPointNumber(segments, TSegmentEnd::Start, QStringLiteral("9"));
    EXPECT_EQ(value("select P1 || ':' || coalesce(XLIST, 'нет') from LANDUSERIV where ID = 74"), QStringLiteral("9:нет"));
    // The dataset reads through MainTR, so it is closed before that transaction ends.
    segments.Close();
    DM->MainTR.Rollback();
}

TEST_F(LandRowsTest, LinkNamesOfEveryKind)
{
    for (const char* statement : {
             "insert into SPRSTRUC (ID, KODP, IDP, TYP, KOD, NAME) values (80, '0000001001', null, 1, '5', 'Цех АК')",
             "insert into SPRSTRUC (ID, KODP, IDP, TYP, KOD, NAME) values (81, '0000001001', 80, 5, '2', 'Абсорбция')",
             "insert into KLOBRO (KOD, NAME) values ('91', 'Площадка')",
             "insert into WASTE_KLTEMPSTORE (ID, KODP, KOVX, NOB) values (82, '0000001001', '91', '12')",
             "insert into POLIGONS (ID, KODP, NAME, PNAME) values (83, '0000001001', 'Полигон', 'Полигон ТБО')",
             "insert into WATER_OBJ (KODP, ID, NAIM) values ('0000001001', 84, 'Скважина 1')",
         })
        exec(QString::fromUtf8(statement));
    const QString kodp = QStringLiteral("0000001001");
    // Row 81 has row 80 as its parent through IDP; the text lists the parent first.
    EXPECT_EQ(PlanLinkObjectName(*DM, plEquipment, QStringLiteral("81"), kodp),
              QStringLiteral("Цех: Цех АК; Участок: Абсорбция;"));
    // The name comes from KLOBRO by the code 91 in KOVX, and the number from NOB.
    EXPECT_EQ(PlanLinkObjectName(*DM, plTemporaryStorage, QStringLiteral("82"), kodp), QStringLiteral("Площадка № 12"));
    // Both names are filled in, and PNAME is the one shown.
    EXPECT_EQ(PlanLinkObjectName(*DM, plDisposalObject, QStringLiteral("83"), kodp), QStringLiteral("Полигон ТБО"));
    EXPECT_EQ(PlanLinkObjectName(*DM, plWaterSource, QStringLiteral("84"), kodp), QStringLiteral("Скважина 1"));
    // Key 84 was inserted for 0000001001 but is asked for under 0000001002; the answer is the
    // not-found text, not an exception.
    EXPECT_EQ(PlanLinkObjectName(*DM, plOutlet, QStringLiteral("84"), QStringLiteral("0000001002")), ObjectNotFoundText);
    EXPECT_EQ(PlanLinkObjectName(*DM, plEquipment, QStringLiteral("999"), kodp), ObjectNotFoundText);
    EXPECT_EQ(PlanLinkKindText(1), QString());
    DM->MainTR.Rollback();
}

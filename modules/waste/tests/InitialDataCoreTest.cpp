// Rules of a waste's initial data against the test database: the codes the handling and transfer
// pickers offer, the numbering of a waste's technologies over projects, the equipment of a step and
// of a treatment source, the method a cleaning device sets, the steps taken from the equipment
// inventory, the fill of the current data from a project and the copy of a project's balance.

#include "WasteFixture.h"

#include "modules/waste/core/initialdata/InitialDataRules.h"
#include "modules/waste/core/initialdata/StepInventory.h"

using namespace waste;

namespace {

// The seed rows are inserted once and shared by the tests of this class. A test that adds rows
// under waste 72 or project 95 has to remove them, because other tests list or copy what hangs on
// the same ids.
class InitialDataCoreTest : public WasteFixture
{
public:
    // GoogleTest calls this static function once before the first test of the class. It hides the
    // one of WasteFixture, which therefore has to be called by name.
    static void SetUpTestSuite()
    {
        // The base runs first because the inserts below already go through Database.
        WasteFixture::SetUpTestSuite();
        // Row 951 links waste 72 to project 95 and owns two steps: 952 with NZ '7' and 953 without
        // NZ. INV-9 is given to two enterprises on purpose, so a lookup by inventory number alone
        // could return the wrong equipment.
        for (const char* statement : {
                 "insert into LIM_TIT (ID, KODP, REG, YEAR_, GOD_END) values (95, '0000001', '46', 0, 2028)",
                 "insert into LIMIT_PHSV (ID, KODP, REG, YEAR_, ID_LIMIT, WKIND, ID_WASTE) values "
                 "(951, '0000001', '46', 0, 95, 2, 72)",
                 "insert into WASTE_TECHNO (ID, IDM, KODP, NZ) values (952, 951, '0000001', '7')",
                 "insert into WASTE_TECHNO (ID, IDM, KODP) values (953, 951, '0000001')",
                 "insert into SPRINV (KODP, IN_, KOB, MAR, NKOB) values ('0000001', 'INV-9', 4, 'Н-1', 'Насос')",
                 "insert into SPRINV (KODP, IN_, KOB, MAR, NKOB) values ('0000002', 'INV-9', 6, 'X', 'Чужой')",
                 "insert into WASTE_TECHNLIST (ID, KODP, TYPETECHN, NAME, INVNMB) values (961, '0000001', 1, 'Дробление', 'T-1')",
             })
            Database->Exec(QString::fromUtf8(statement));
        // The tests read through DM, so the rows are committed here and do not depend on this
        // transaction staying open.
        Database->Transaction().Commit();
    }

protected:
    void SetUp() override { UseHeadEnterprise(); }
    // The data module goes after each test, so nothing obtained through DM may be kept from one
    // test to the next.
    void TearDown() override { FreeDataModule(); }
};

// A filter is the fixed list of codes joined by "or", followed by one "and KCP<>n" for each code
// already present. The brackets matter: "and" binds tighter than "or" in SQL, so without them the
// exclusions would apply to the last code only and code 1 would still be offered.
TEST_F(InitialDataCoreTest, PickersOfferOnlyTheirCodesLessThosePresent)
{
    EXPECT_EQ(HandlingFilter({}), QStringLiteral("(KCP=1 or KCP=2 or KCP=12)"));
    // With 1 and 12 present only code 2 passes: it is in the bracketed list and differs from both
    // exclusions.
    EXPECT_EQ(HandlingFilter({1, 12}), QStringLiteral("(KCP=1 or KCP=2 or KCP=12) and KCP<>1 and KCP<>12"));
    EXPECT_EQ(TransferFilter({2}), QStringLiteral("(KCP=1 or KCP=2) and KCP<>2"));
}

// The number depends on the technology type and the waste but not on the project, so the current
// data and the projects share one sequence.
TEST_F(InitialDataCoreTest, TechnologyNumbersCountEveryProjectOfTheWaste)
{
    // With no technology row for the waste yet, counting starts at 1 and not at 0.
    EXPECT_EQ(NextTechnologyNumber(1, QStringLiteral("72")), 1);
    // The insert gives neither NAME nor INV. The check further down expects the database to supply
    // both from list entry 961.
    DM->ExecSql(QStringLiteral("insert into WASTE_TECHREC (ID, ID_WASTE, ID_LIMIT, TYPETECHN, ID_TECHN, N) "
                               "values (962, 72, 95, 1, 961, 1)"));
    // the first belongs to a project; the current data's technology still gets 2
    EXPECT_EQ(NextTechnologyNumber(1, QStringLiteral("72")), 2);
    // Type 2 of the same waste and type 1 of waste 71 have no rows, so both still start at 1
    // beside the row just added.
    EXPECT_EQ(NextTechnologyNumber(2, QStringLiteral("72")), 1);
    EXPECT_EQ(NextTechnologyNumber(1, QStringLiteral("71")), 1);
    // the row is named after its technology and shows its inventory number
    EXPECT_EQ(DM->GetSqlValue(QStringLiteral("select NAME || '|' || INV from WASTE_TECHREC where ID=962")),
              QStringLiteral("Дробление|T-1"));
    // If it stayed, row 962 would be a second technology of project 95 and could be copied along
    // by the test that fills the current data.
    DM->ExecSql(QStringLiteral("delete from WASTE_TECHREC where ID=962"));
}

// The step id leads to the waste through its owner: step 952 has IDM 951, and row 951 has ID_WASTE
// 72. An id that is not a step gives an empty string, which callers can use to tell a treatment
// source from a step.
TEST_F(InitialDataCoreTest, EquipmentOfAStepComesFromTheEnterprisesInventoryAndRepeatsWithoutNumber)
{
    EXPECT_EQ(StepWasteId(QStringLiteral("952")), QStringLiteral("72"));
    EXPECT_EQ(StepWasteId(QStringLiteral("777")), QString());   // a treatment source
    // NZ narrows the inventory only when the step has one. Step 952 has '7' and gets the extra
    // condition, while step 953 has null and is limited by the enterprise alone.
    EXPECT_EQ(EquipmentFilter(QStringLiteral("0000001"), QStringLiteral("952")), QStringLiteral("KODP='0000001' and NZ='7'"));
    EXPECT_EQ(EquipmentFilter(QStringLiteral("0000001"), QStringLiteral("953")), QStringLiteral("KODP='0000001'"));

    // The enterprise decides which INV-9 is taken. For 0000001 the row is 4, Н-1, Насос; the same
    // number under 0000002 would have brought 6, X, Чужой.
    AddInventoryEquipment(QStringLiteral("952"), QStringLiteral("0000001"), QStringLiteral("INV-9"));
    EXPECT_EQ(DM->GetSqlValue(QStringLiteral("select IN_ || '|' || KOB || '|' || MAR || '|' || NKOB "
                                             "from WASTE_EQUIPMENT where IDM=952")),
              QStringLiteral("INV-9|4|Н-1|Насос"));
    // The id is read while the step has a single row; after the repeat this query would match two.
    const QString first = DM->GetSqlValue(QStringLiteral("select ID from WASTE_EQUIPMENT where IDM=952"));
    RepeatEquipment(first);
    EXPECT_EQ(DM->GetSqlValue(QStringLiteral("select count(*) from WASTE_EQUIPMENT where IDM=952")), QStringLiteral("2"));
    // The copy is found as the row with another id. The coalesce is needed because joining null
    // with || makes the whole SQL expression null, which would hide the name as well.
    EXPECT_EQ(DM->GetSqlValue(QStringLiteral("select coalesce(IN_, 'none') || '|' || NKOB from WASTE_EQUIPMENT "
                                             "where IDM=952 and ID<>?"),
                              {first}),
              QStringLiteral("none|Насос"));
    DM->ExecSql(QStringLiteral("delete from WASTE_EQUIPMENT where IDM=952"));
}

// A code below 3000 fixes the method and closes the choice; from 3000 on the method is 0 and the
// choice is open. The value 3000 itself is tested because it is the first on the open side. An
// empty code also gives 0 but keeps the choice closed, so a method of 0 alone does not mean that
// the user may choose.
TEST_F(InitialDataCoreTest, CleaningDeviceCodeSetsTheMethodBelow3000)
{
    struct TCase
    {
        const char* Code;
        int Method;
        bool Open;
    };
    for (const TCase& item : {TCase{"1102", 2, false}, TCase{"2301", 1, false}, TCase{"3000", 0, true},
                              TCase{"4100", 0, true}, TCase{"", 0, false}}) {
        // The code is streamed into the message because a failure inside the loop would otherwise
        // not tell which case it was.
        EXPECT_EQ(DeviceMethod(QString::fromLatin1(item.Code)), item.Method) << item.Code;
        EXPECT_EQ(DeviceMethodOpen(QString::fromLatin1(item.Code)), item.Open) << item.Code;
    }
}

// The rows form a chain: attribute 971 belongs to step 952, source 972 to the attribute, and
// pollutant 973 and equipment 974 to the source. Only the top row is deleted by hand, so the
// database has to carry the deletion down two levels.
TEST_F(InitialDataCoreTest, DeletingATreatmentSourceTakesItsPollutantsAndEquipment)
{
    DM->ExecSql(QStringLiteral("insert into WASTE_ATTRIBUTE (ID, IDM, ATTRIB) values (971, 952, 2)"));
    DM->ExecSql(QStringLiteral("insert into WASTE_CHAR (ID, IDM, NMB, NAME, KGU) values (972, 971, '1', 'Циклон', 1102)"));
    DM->ExecSql(QStringLiteral("insert into WASTE_ZW (ID, IDM, ID_ATTR, MODE, KZW) values (973, 972, 971, 2, '0301')"));
    // IDM of WASTE_EQUIPMENT holds a source id here and a step id in other tests, so the removal
    // has to work for both kinds of owner.
    DM->ExecSql(QStringLiteral("insert into WASTE_EQUIPMENT (ID, IDM, NKOB) values (974, 972, 'Бункер')"));
    // TIPGOU is not part of the insert; the database derives it from device code 1102.
    EXPECT_EQ(DM->GetSqlValue(QStringLiteral("select TIPGOU from WASTE_CHAR where ID=972")), QStringLiteral("Сухая"));
    DM->ExecSql(QStringLiteral("delete from WASTE_ATTRIBUTE where ID=971"));
    // The three counts are added so that one comparison covers them: the sum is 0 only when each
    // count is 0. RDB$DATABASE serves as Firebird's one-row table for a select without a table of
    // its own.
    EXPECT_EQ(DM->GetSqlValue(QStringLiteral("select (select count(*) from WASTE_CHAR where ID=972) + "
                                             "(select count(*) from WASTE_ZW where ID=973) + "
                                             "(select count(*) from WASTE_EQUIPMENT where ID=974) from RDB$DATABASE")),
              QStringLiteral("0"));
}

// Steps 1992 and 1994 point to inventory rows 1991 and 1993 through ID_PR. The first has an
// inventory number; the second has '0', which counts as having none.
TEST_F(InitialDataCoreTest, AStepFromTheInventoryListsItsProcessAndEquipmentOnce)
{
    for (const char* statement : {
             "insert into SPRINVP (ID, KODP, IN_, KPP, KTP, NZ, KTO, OKPS, OKPP) values "
             "(1991, '0000001', 'INV-9', 11, 205, 7, '31', '0811', '2410')",
             "insert into SPRINVP (ID, KODP, IN_) values (1993, '0000001', '0')",
             "insert into WASTE_TECHNO (ID, IDM, KODP, ID_PR) values (1992, 1990, '0000001', 1991)",
             "insert into WASTE_TECHNO (ID, IDM, KODP, ID_PR) values (1994, 1990, '0000001', 1993)",
         })
        DM->ExecSql(QString::fromUtf8(statement));
    // The inventory names its columns differently from the step: KPP arrives as Kp, OKPS as Kobs
    // and OKPP as Kobm.
    const TInventoryStep step = InventoryStep(QStringLiteral("1991"));
    // The lists stand in extra brackets because the preprocessor would otherwise split the macro's
    // arguments at the commas inside the braces.
    EXPECT_EQ((QStringList{step.Nz, step.Kp, step.Ktp, step.Kto, step.Kobs, step.Kobm}),
              (QStringList{"7", "11", "205", "31", "0811", "2410"}));
    // The second pass repeats the same calls and must change nothing, so they can be made again
    // for a step that already has its process and equipment.
    for (int twice = 0; twice < 2; ++twice) {
        EnsureWasteProcess(QStringLiteral("72"), step.Ktp);
        // An empty process code is a valid call and adds no row.
        EnsureWasteProcess(QStringLiteral("72"), QString());
        CopyStepEquipment(QStringLiteral("1992"), QStringLiteral("0000001"));
        CopyStepEquipment(QStringLiteral("1994"), QStringLiteral("0000001"));   // no inventory number
    }
    // The list aggregate shows duplicates as well as values: a second row would turn the result
    // into "205,205".
    EXPECT_EQ(DM->GetSqlValue(QStringLiteral("select list(KTP) from WASTECATPR where ID1=72")), QStringLiteral("205"));
    EXPECT_EQ(DM->GetSqlValue(QStringLiteral("select list(IDM || ':' || NKOB) from WASTE_EQUIPMENT where IDM in (1992, 1994)")),
              QStringLiteral("1992:Насос"));
    DM->ExecSql(QStringLiteral("delete from WASTE_TECHNO where IDM=1990"));
    DM->ExecSql(QStringLiteral("delete from WASTECATPR where ID1=72"));
}

// The rows without ID_LIMIT are the current data and those with 95 are the project's. The fill
// removes the former for the given year and puts copies of the latter in their place, together
// with the purposes that hang below them.
TEST_F(InitialDataCoreTest, FillFromAProjectReplacesTheCurrentAdditionalDataOfTheYear)
{
    for (const char* statement : {
             "insert into WASTE_PURPOSES (IDM, KCP) values (952, 1)",
             "insert into WASTE_TECHREC (ID, ID_WASTE, ID_LIMIT, TYPETECHN, ID_TECHN, N) values (2001, 72, 95, 1, 961, 1)",
             "insert into WASTE_SUPPLIERS (ID, IDM, ID_LIMIT, KDO, YEAR_) values (2002, 72, 95, 10, 0)",
             "insert into WASTE_PURPOSES (IDM, KCP, FACT) values (2002, 1, 2.5)",
             "insert into WASTE_TEMPSTORE (ID, IDM, ID_LIMIT, KODP, REG, TSTORE) values (2003, 72, 95, '0000001', '46', '6 мес')",
             "insert into WASTE_ACCOMODATION (ID, IDM, ID_LIMIT, PLACE, YEAR_, KOR) values (2004, 72, 95, 1, 0, '3')",
             // the current data of 2024 before the fill
             "insert into LIMIT_PHSV (ID, KODP, REG, YEAR_, DATEN, WKIND, ID_WASTE) values "
             "(2010, '0000001', '46', 1, '2024-01-01', 2, 72)",
             "insert into WASTE_TECHNO (ID, IDM, KODP, NZ) values (2011, 2010, '0000001', '99')",
             "insert into WASTE_TECHREC (ID, ID_WASTE, TYPETECHN, ID_TECHN, N) values (2012, 72, 2, 961, 1)",
             "insert into WASTE_SUPPLIERS (ID, IDM, KDO, YEAR_) values (2013, 72, 11, 2024)",
             "insert into WASTE_SUPPLIERS (ID, IDM, KDO, YEAR_) values (2014, 72, 12, 2023)",
         })
        DM->ExecSql(QString::fromUtf8(statement));
    const auto value = [](const char* sql) { return DM->GetSqlValue(QString::fromUtf8(sql)); };
    // The call with the last argument 1 comes first because it has to leave step '99' alone. After
    // the call with 0 that step is gone and there would be nothing left to prove.
    DM->ExecSql(QStringLiteral("execute procedure WASTE_MAKEADDINFO(?, ?, ?, ?, ?)"),
                {QStringLiteral("0000001"), QStringLiteral("46"), 95, 2024, 1});
    EXPECT_EQ(value("select list(NZ) from WASTE_TECHNO where IDM=2010"), QStringLiteral("99"));   // another mode

    DM->ExecSql(QStringLiteral("execute procedure WASTE_MAKEADDINFO(?, ?, ?, ?, ?)"),
                {QStringLiteral("0000001"), QStringLiteral("46"), 95, 2024, 0});
    // The count is compared with the project's own steps and not with a fixed number, so the check
    // holds however many steps 951 has at this point.
    EXPECT_EQ(value("select count(*) from WASTE_TECHNO where IDM=2010"), value("select count(*) from WASTE_TECHNO where IDM=951"));
    EXPECT_EQ(value("select count(*) from WASTE_TECHNO where IDM=2010 and NZ='99'"), QStringLiteral("0"));
    // The purpose is reached through the new step under 2010, which shows that it was attached to
    // the copy and not left on step 952 only.
    EXPECT_EQ(value("select list(P.KCP) from WASTE_PURPOSES P join WASTE_TECHNO T on T.ID=P.IDM where T.IDM=2010"),
              QStringLiteral("1"));
    // The current row had type 2 and the project's has type 1, so "1:961" alone proves both the
    // removal and the copy.
    EXPECT_EQ(value("select list(TYPETECHN || ':' || ID_TECHN) from WASTE_TECHREC where ID_WASTE=72 and ID_LIMIT is null"),
              QStringLiteral("1:961"));
    // the consumers of 2024 are the project's, another year keeps its own
    EXPECT_EQ(value("select list(S.YEAR_ || ':' || S.KDO || ':' || P.KCP || ':' || cast(P.FACT as numeric(5,1))) "
                    "from WASTE_SUPPLIERS S join WASTE_PURPOSES P on P.IDM=S.ID where S.IDM=72 and S.ID_LIMIT is null"),
              QStringLiteral("2024:10:1:2.5"));
    EXPECT_EQ(value("select count(*) from WASTE_SUPPLIERS where ID=2014"), QStringLiteral("1"));
    EXPECT_EQ(value("select TSTORE || '|' || KODP || '|' || REG from WASTE_TEMPSTORE where IDM=72 and ID_LIMIT is null"),
              QStringLiteral("6 мес|0000001|46"));
    // The placement's year also changes from the project's 0 to 2024, while its KOR is carried
    // over as it is.
    EXPECT_EQ(value("select YEAR_ || '|' || KOR from WASTE_ACCOMODATION where IDM=72 and ID_LIMIT is null"),
              QStringLiteral("2024|3"));

    // Deleting by waste 72 removes the project's rows and the copies made by the fill together,
    // since the ids of the copies are not known here.
    for (const char* statement : {"delete from LIMIT_PHSV where ID=2010", "delete from WASTE_TECHREC where ID_WASTE=72",
                                  "delete from WASTE_SUPPLIERS where IDM=72", "delete from WASTE_TEMPSTORE where IDM=72",
                                  "delete from WASTE_ACCOMODATION where IDM=72", "delete from WASTE_PURPOSES where IDM=952"})
        DM->ExecSql(QString::fromUtf8(statement));
}

// Section 1200 copies the rows of MODE 1 and section 1100 those of MODE 0. Each replaces only its
// own kind in the target project, so the two can be run one after the other.
TEST_F(InitialDataCoreTest, AProjectsRawMaterialBalanceIsCopiedByItsKind)
{
    // Project 96 already has a balance row 'old' of MODE 1, which the copy has to replace. The
    // waste row shares its ID with step 2102 instead of pointing to it by IDM.
    for (const char* statement : {
             "insert into LIM_TIT (ID, KODP, REG, YEAR_, GOD_END) values (96, '0000001', '46', 0, 2029)",
             "insert into WASTE_RAWMATERIAL (ID, KODP, REG, ID_LIMIT, MODE, KOBS, N1) values (2101, '0000001', '46', 95, 1, '0811', 5)",
             "insert into WASTE_RAWTECHNO (ID, IDM, KODP, ID_LIMIT, NZ, FACT) values (2102, 2101, '0000001', 95, '7', 3)",
             "insert into WASTE_RAWMATPROD (ID, IDM, KOBM, N5) values (2103, 2102, '2410', 1)",
             "insert into WASTE_RAWMATWASTE (ID, ID_WASTE1, NW1) values (2102, 72, 0.5)",
             "insert into WASTE_RAWMATERIAL (ID, KODP, REG, ID_LIMIT, MODE, KOBS) values (2104, '0000001', '46', 95, 0, '0900')",
             "insert into WASTE_RAWMATERIAL (ID, KODP, REG, ID_LIMIT, MODE, KOBS) values (2105, '0000001', '46', 96, 1, 'old')",
         })
        DM->ExecSql(QString::fromUtf8(statement));
    const auto copy = [](int section) {
        return DM->GetSqlValue(QStringLiteral("select RESULT from WASTE_COPYPROJECT(?, ?, ?)"), {95, 96, section});
    };
    const auto value = [](const char* sql) { return DM->GetSqlValue(QString::fromUtf8(sql)); };
    EXPECT_EQ(copy(1200), QStringLiteral("1"));
    // One row is left: 'old' is gone, and '0900' is not copied because it has MODE 0.
    EXPECT_EQ(value("select list(MODE || ':' || KOBS || ':' || cast(N1 as integer)) from WASTE_RAWMATERIAL where ID_LIMIT=96"),
              QStringLiteral("1:0811:5"));
    // The joins start from the target's new row, so a product or waste still tied to the source's
    // step 2102 would yield no result. The step has to carry the target's ID_LIMIT too.
    EXPECT_EQ(value("select T.NZ || '|' || cast(T.FACT as integer) || '|' || P.KOBM || '|' || W.ID_WASTE1 || '|' || "
                    "cast(W.NW1 as numeric(3,1)) from WASTE_RAWMATERIAL R join WASTE_RAWTECHNO T on T.IDM=R.ID "
                    "join WASTE_RAWMATPROD P on P.IDM=T.ID join WASTE_RAWMATWASTE W on W.ID=T.ID "
                    "where R.ID_LIMIT=96 and T.ID_LIMIT=96"),
              QStringLiteral("7|3|2410|72|0.5"));
    EXPECT_EQ(copy(1100), QStringLiteral("1"));
    // The rows are sorted in a subquery because the list aggregate joins them in the order in
    // which it reads them.
    EXPECT_EQ(value("select list(MODE || ':' || KOBS) from (select MODE, KOBS from WASTE_RAWMATERIAL where ID_LIMIT=96 "
                    "order by MODE)"),
              QStringLiteral("0:0900,1:0811"));
    // An unknown section is reported by the result 0.
    EXPECT_EQ(copy(9999), QStringLiteral("0"));
    DM->ExecSql(QStringLiteral("delete from WASTE_RAWMATERIAL where ID_LIMIT in (95, 96)"));
}

}   // namespace

namespace {

// Consumers belong to the waste and not to a step, so they may go only when no step of the project
// transfers the waste any more. Code 12 is the transfer here.
TEST_F(InitialDataCoreTest, TheLastTransferHandlingOfAWasteTakesItsConsumers)
{
    for (const char* statement : {
             "insert into WASTE_PURPOSES (IDM, KCP) values (952, 12)",
             "insert into WASTE_PURPOSES (IDM, KCP) values (953, 12)",
             "insert into WASTE_PURPOSES (IDM, KCP) values (953, 1)",
             "insert into WASTE_SUPPLIERS (ID, IDM, ID_LIMIT, YEAR_) values (981, 72, 95, 2024)",
             // the current data's consumer of the same waste stays
             "insert into WASTE_SUPPLIERS (ID, IDM, YEAR_) values (982, 72, 2024)",
         })
        DM->ExecSql(QString::fromUtf8(statement));
    const auto consumers = [] { return DM->GetSqlValue(QStringLiteral("select count(*) from WASTE_SUPPLIERS where IDM=72")); };
    // Code 1 is removed first to show that another handling does not count. Step 952 then loses
    // its transfer, but 953 still has one, so both consumers remain.
    DM->ExecSql(QStringLiteral("delete from WASTE_PURPOSES where IDM=953 and KCP=1"));
    DM->ExecSql(QStringLiteral("delete from WASTE_PURPOSES where IDM=952 and KCP=12"));
    EXPECT_EQ(consumers(), QStringLiteral("2"));   // step 953 still transfers the waste
    DM->ExecSql(QStringLiteral("delete from WASTE_PURPOSES where IDM=953 and KCP=12"));
    // The project's consumer 981 goes with the last transfer. Consumer 982 has no ID_LIMIT and
    // remains as the one counted.
    EXPECT_EQ(consumers(), QStringLiteral("1"));
    // a deleted step takes its transfer along
    DM->ExecSql(QStringLiteral("insert into WASTE_PURPOSES (IDM, KCP) values (953, 12)"));
    DM->ExecSql(QStringLiteral("insert into WASTE_SUPPLIERS (ID, IDM, ID_LIMIT, YEAR_) values (983, 72, 95, 2024)"));
    // Consumer 983 had raised the count to 2. Nobody deletes the purpose directly here, so the
    // same rule has to fire when the step's deletion removes it.
    DM->ExecSql(QStringLiteral("delete from WASTE_TECHNO where ID=953"));
    EXPECT_EQ(consumers(), QStringLiteral("1"));
    DM->ExecSql(QStringLiteral("delete from WASTE_SUPPLIERS where IDM=72"));
}

}   // namespace

// Production steps built from a seeded production reference against the test database: the three
// ways a step is filled, the process links and equipment made once, the copy of a step, the empty
// row, the secondary wastes of the technologies, the rows a deletion takes along, and the section
// copy of a project.

#include "WasteFixture.h"

#include "modules/waste/core/technology/TechnoRows.h"

#include "shared/data/kvIBDataSet.h"

using namespace waste;

namespace {

// Keeps one editable dataset over the steps of waste row 901, the way a window would, and lets
// each test drive the step functions against it. The seeded reference is shared by the whole
// suite; the steps are cleared before each test.
class TechnologyCoreTest : public WasteFixture
{
public:
    static void SetUpTestSuite()
    {
        WasteFixture::SetUpTestSuite();
        // SPRSTRUC is a tree through IDP: 805 lies under 804, 803, 802 and 801, while 806 hangs
        // directly under production 802. In SPRINVPS, row 821 is tied to element 805, 822 just
        // names equipment INV-7, and 823 names equipment found nowhere in the tree. Sequence
        // values start at 30000, above all IDs written here.
        for (const char* statement : {
                 "alter sequence GEN_GENID restart with 30000",
                 "insert into LIM_TIT (ID, KODP, REG, YEAR_, GOD_END) values (90, '0000001', '46', 0, 2028)",
                 "insert into LIM_TIT (ID, KODP, REG, YEAR_, GOD_END) values (91, '0000001', '46', 0, 2029)",
                 "insert into LIMIT_PHSV (ID, KODP, REG, YEAR_, ID_LIMIT, WKIND, ID_WASTE) values "
                 "(901, '0000001', '46', 0, 90, 2, 72)",
                 // shop 1 > production 01 > process 101 > operation 1011 > equipment INV-7 (two places)
                 "insert into SPRSTRUC (ID, KODP, IDP, TYP, KOD) values (801, '0000001', null, 1, '1')",
                 "insert into SPRSTRUC (ID, KODP, IDP, TYP, KOD) values (802, '0000001', 801, 2, '01')",
                 "insert into SPRSTRUC (ID, KODP, IDP, TYP, KOD, OKPP, KOD34) values "
                 "(803, '0000001', 802, 3, '101', '2114', '20.15')",
                 "insert into SPRSTRUC (ID, KODP, IDP, TYP, KOD, OKPP) values (804, '0000001', 803, 4, '1011', '2115')",
                 "insert into SPRSTRUC (ID, KODP, IDP, TYP, KOD, KOD34) values (805, '0000001', 804, 6, 'INV-7', '20.16')",
                 "insert into SPRSTRUC (ID, KODP, IDP, TYP, KOD) values (806, '0000001', 802, 6, 'INV-7')",
                 "insert into SPRINV (KODP, IN_, KOB, MAR, NKOB) values ('0000001', 'INV-7', 5, 'К-2', 'Компрессор')",
                 "insert into SPRPSR (ID, KODP, OKP, KOD34, KEI, GOST, NAMEGOST) values "
                 "(811, '0000001', '0271', '20.11', 168, 'ГОСТ 1', 'Аммиак')",
                 "insert into SPRPPR (ID, KODP, KOD34, GOST, NAMEGOST) values (812, '0000001', '20.15', 'ГОСТ 2', 'Селитра')",
                 "insert into SPRINVPS (ID, ID1, OKPS, IDS, IN_) values (821, 805, '0271', 811, 'INV-7')",
                 "insert into SPRINVPS (ID, ID1, OKPS, IDS, IN_) values (822, null, '0272', 811, 'INV-7')",
                 "insert into SPRINVPS (ID, ID1, OKPS, IDS, IN_) values (823, null, '0273', 811, 'NOWHERE')",
                 // technologies of use taking in waste 72, with secondary wastes 71 and 75
                 "insert into KLOTX (ID, KODP, KOD, NAME) values (75, '0000001', '40000000000', 'Шлам')",
                 "insert into WASTE_TECHNLIST (ID, KODP, TYPETECHN, NAME, KTP) values (841, '0000001', 1, 'Сжигание', '101')",
                 "insert into WASTE_TECHREC (ID, ID_TECHN, ID_WASTE, ID_LIMIT) values (842, 841, 72, 90)",
                 "insert into WASTE_SECONDW (IDM, ID_WASTE) values (841, 71)",
                 "insert into WASTE_SECONDW (IDM, ID_WASTE) values (841, 75)",
                 "insert into WASTE_SECONDW (IDM, ID_WASTE) values (841, 999)",
             })
            Database->Exec(QString::fromUtf8(statement));
        // Committed so that other transactions see the reference rows too.
        Database->Transaction().Commit();
    }

protected:
    void SetUp() override
    {
        UseHeadEnterprise();
        // The three tables are written by the tests and counted in them, so rows from an earlier
        // test would spoil the totals.
        DM->ExecSql(QStringLiteral("delete from WASTE_TECHNO where IDM=901"));
        DM->ExecSql(QStringLiteral("delete from WASTECATPR"));
        DM->ExecSql(QStringLiteral("delete from WASTE_EQUIPMENT"));
        // Uses the data module's own database and transaction, the ones it is bound to until
        // TearDown.
        rows = new TkvIBDataSet(&DM->MainDB, &DM->MainTR);
        rows->SetTablename(QStringLiteral("WASTE_TECHNO"));
        rows->OnlyDataField = true;
        rows->AutoGen = true;
        rows->SelectSQL().SetText(QStringLiteral("select * from WASTE_TECHNO where IDM=901 order by ID"));
        // Runs before every post, but an existing ID marks a row already stored, which must keep
        // its keys. A new row gets a fresh ID and the keys of parent 901 and project 90, without
        // which the dataset's query would not find it again.
        rows->BeforePost = [](TDataSet* row) {
            if (!row->FieldByName(QStringLiteral("ID"))->IsNull())
                return;
            StampChildRow(row, QStringLiteral("901"), QStringLiteral("90"), DM->NewId());
            row->FieldByName(QStringLiteral("KODP"))->SetAsString(QStringLiteral("0000001"));
        };
        rows->Open();
    }
    void TearDown() override
    {
        // The dataset holds pointers to the data module's database and transaction, so it goes
        // first.
        delete rows;
        FreeDataModule();
    }

    static QString value(const QString& sql) { return DM->GetSqlValue(sql); }
    // Reads the current row, so the answer depends on where the last operation left the cursor.
    QString field(const char* name) const { return rows->FieldByName(QLatin1String(name))->AsString(); }

    TkvIBDataSet* rows = nullptr;
};

// The cases build on one another: the row counts of the later ones include the rows of the earlier
// ones.
TEST_F(TechnologyCoreTest, StepsAreFilledFromTheElementAndTheRawMaterial)
{
    TTechnoRowBuilder builder(rows, QStringLiteral("0000001"), QStringLiteral("72"));

    // Element and raw material: the codes, the raw material, posted at once.
    builder.AppendWT(QStringLiteral("805"), QStringLiteral("821"));
    // With both an element and a raw material the builder posts by itself; with an element alone
    // it leaves the row in insert state for the caller.
    EXPECT_EQ(rows->State(), dsBrowse);
    EXPECT_EQ(field("ID_PR"), QStringLiteral("805"));
    // The codes are gathered by climbing from 805: operation 1011, process 101, production 01,
    // shop 1. KOBS 0271 and the reference row 811 come from the raw-material row 821.
    EXPECT_EQ(QStringList({field("NZ"), field("KP"), field("KTP"), field("KTO"), field("KOBS"), field("ID_WASTECATPR")}),
              QStringList({"1", "01", "101", "1011", "0271", "811"}));

    // Element only ("-" answer line): the product code KOBM, no raw material, posted by the caller.
    const TInventoryChoice choice = ReadInventoryChoice(QStringLiteral(" -804 "));
    // Blanks are trimmed and a leading minus marks an element ID. An ID without the minus, such as
    // "822" below, is a raw material and leaves the element empty.
    EXPECT_EQ(choice.ElementId, QStringLiteral("804"));
    EXPECT_TRUE(choice.RawMaterialId.isEmpty());
    builder.AppendWT(choice.ElementId, choice.RawMaterialId);
    ASSERT_EQ(rows->State(), dsInsert);
    rows->Post();
    // 2115 is the OKPP of operation 804 itself, not the 2114 of the process above it.
    EXPECT_EQ(field("KOBM"), QStringLiteral("2115"));
    EXPECT_TRUE(field("ID_WASTECATPR").isEmpty());

    // Raw material only: one row per place of its equipment, each with the place's later product code.
    EXPECT_EQ(ReadInventoryChoice(QStringLiteral("822")).ElementId, QString());
    // Row 822 has no element, so its places are looked up by INV-7, which stands at 805 and at
    // 806. Two rows join the two made before, giving four.
    builder.AppendWT(QString(), QStringLiteral("822"));
    EXPECT_EQ(rows->RecordCount(), 4);
    // 805 shows its own 20.16 and not the 20.15 of process 803; 806 has no such code on its way
    // up. The coalesce matters, since a null would blank the whole item and list() skips nulls.
    // The inner query fixes the order of the items.
    EXPECT_EQ(value(QStringLiteral("select list(ID_PR || ':' || coalesce(KOBM34, '-') || ':' || KOBS, ' ') from "
                                   "(select * from WASTE_TECHNO where IDM=901 and KOBS='0272' order by ID_PR)")),
              QStringLiteral("805:20.16:0272 806:-:0272"));
    // Equipment that stands nowhere brings no row.
    builder.AppendWT(QString(), QStringLiteral("823"));
    EXPECT_EQ(rows->RecordCount(), 4);

    // The process 101 was brought three times: one link.
    EXPECT_EQ(value(QStringLiteral("select count(*) from WASTECATPR where ID1=72 and KTP='101'")), QStringLiteral("1"));

    // The equipment of the element, linked once however often asked.
    rows->First();
    // The rows are sorted by ID, so the first one is the step of element 805, which is the
    // equipment INV-7.
    const QString first = field("ID");
    builder.UpdateEquipment(first);
    builder.UpdateEquipment(first);
    // The count shows that the second call found the link already there; the name is the NKOB of
    // INV-7 in SPRINV.
    EXPECT_EQ(value(QStringLiteral("select count(*) || ' ' || max(NKOB) from WASTE_EQUIPMENT where IDM=") + first),
              QStringLiteral("1 Компрессор"));
}

TEST_F(TechnologyCoreTest, PickedValuesBringTheirStandardAndACopyKeepsOnlyTheStep)
{
    TTechnoRowBuilder builder(rows, QStringLiteral("0000001"), QStringLiteral("72"));
    builder.AppendWT(QStringLiteral("805"), QStringLiteral("821"));
    // SetPickedValue writes into the current row, so the row must be in edit state first and be
    // posted afterwards.
    rows->Edit();
    builder.SetPickedValue(QStringLiteral("ID_WASTECATPR"), QStringLiteral("811"));
    builder.SetPickedValue(QStringLiteral("ID_SPRPPR"), QStringLiteral("812"));
    builder.SetPickedValue(QStringLiteral("KOBM"), QStringLiteral("77"));
    rows->Post();
    // Picking product 812 after raw material 811 leaves the unit and standard of 811 in place.
    // KOBM34 is 20.15, the code of 812, and not the 20.11 of 811.
    EXPECT_EQ(QStringList({field("KEI"), field("GOST"), field("NAMEGOST"), field("KOBM34")}),
              QStringList({"168", "ГОСТ 1", "Аммиак", "20.15"}));
    // Switches the step from the raw material's standard to the product's: ГОСТ 1 gives way to
    // ГОСТ 2. The dataset shows the new values without a further query.
    builder.ChangeGOST(field("ID"));
    EXPECT_EQ(field("GOST") + QLatin1Char('|') + field("NAMEGOST"), QStringLiteral("ГОСТ 2|Селитра"));

    CopyTechnoRow(field("ID"));
    // The cursor still stands on the source after copying, so any other row under 901 is the copy.
    // SetUp emptied the table for this parent.
    const QString copy = QStringLiteral(" from WASTE_TECHNO where IDM=901 and ID<>") + field("ID");
    // One null among these columns would empty the whole string, so all seven must have been
    // copied.
    EXPECT_EQ(value(QStringLiteral("select NZ||'|'||KTP||'|'||KP||'|'||KTO||'|'||ID_WASTECATPR||'|'||ID_SPRPPR||'|'||KODP") + copy),
              QStringLiteral("1|101|01|1011|811|812|0000001"));
    // What belongs to the particular element, product or standard is left out. ID_LIMIT is empty
    // as well, although the source was stamped with project 90.
    EXPECT_EQ(value(QStringLiteral("select count(*)") + copy +
                    QStringLiteral(" and KOBS is null and KOBM is null and KOBM34 is null and GOST is null and KEI is null "
                                   "and ID_PR is null and ID_LIMIT is null")),
              QStringLiteral("1"));
}

// Each of the codes is tried on its own, so one that the check forgets would be named in the
// failure.
TEST_F(TechnologyCoreTest, TheRowIsEmptyOnlyWithoutEverySixCodes)
{
    rows->Append();
    EXPECT_TRUE(TechnoCodesEmpty(rows));
    rows->FieldByName(QStringLiteral("KOBS"))->SetAsString(QStringLiteral("0271"));
    EXPECT_TRUE(TechnoCodesEmpty(rows));   // not one of the six
    for (const char* code : TechnoCodeFields) {
        rows->FieldByName(QLatin1String(code))->SetAsString(QStringLiteral("5"));
        EXPECT_FALSE(TechnoCodesEmpty(rows)) << code;
        // Clearing makes the field null again, so the next round tests its own code alone.
        rows->FieldByName(QLatin1String(code))->Clear();
    }
    // Nothing was meant to be stored; cancelling drops the row without running BeforePost.
    rows->Cancel();
}

TEST_F(TechnologyCoreTest, SecondaryWastesJoinTheListOnceWithOneLinkEach)
{
    // The scope narrows the work to one project. Its waste 72 goes into technology 841, whose
    // secondary wastes are 71, 75 and 999.
    TInventoryScope scope;
    scope.ProjectId = QStringLiteral("90");
    scope.Kodp = QStringLiteral("0000001");
    scope.Region = QStringLiteral("46");
    // 71 and 75 are added (999 is in no directory), each linked to the technology with its process.
    EXPECT_EQ(AddSecondaryWastes(scope), 2);
    // A second run finds both wastes already in the list and adds nothing, so it can be repeated
    // at will.
    EXPECT_EQ(AddSecondaryWastes(scope), 0);
    // Kind 3 marks the added rows as secondary wastes, and their YEAR_ is 0 as in the seeded row
    // of the project.
    EXPECT_EQ(value(QStringLiteral("select list(ID_WASTE || ':' || WKIND || ':' || YEAR_, ' ') from "
                                   "(select * from LIMIT_PHSV where ID_LIMIT=90 and WKIND=3 order by ID_WASTE)")),
              QStringLiteral("71:3:0 75:3:0"));
    // The link is a row in WASTE_TECHNO under the new waste, with the technology in SECOND_WID and
    // the technology's own process 101 in KTP.
    EXPECT_EQ(value(QStringLiteral("select count(*) || ' ' || min(KTP) from WASTE_TECHNO T join LIMIT_PHSV L on "
                                   "L.ID=T.IDM where T.SECOND_WID=841 and L.ID_LIMIT=90")),
              QStringLiteral("2 101"));
    // SetUp does not clear LIMIT_PHSV, so these rows would otherwise reach the other tests of the
    // suite.
    DM->ExecSql(QStringLiteral("delete from LIMIT_PHSV where ID_LIMIT=90 and WKIND=3"));
}

TEST_F(TechnologyCoreTest, DeletionsTakeAlongWhatHangsBelowAndTheProjectCopiesItsSteps)
{
    // One step with a row in each table that hangs below a step. All of it is written and later
    // removed in plain SQL, so what follows is the work of the database alone.
    DM->ExecSql(QStringLiteral("insert into WASTE_TECHNO (ID, IDM, KTP) values (950, 901, '101')"));
    DM->ExecSql(QStringLiteral("insert into WASTE_ATTRIBUTE (ID, IDM, ATTRIB) values (951, 950, 2)"));
    DM->ExecSql(QStringLiteral("insert into WASTE_PURPOSES (IDM, KCP) values (950, 1)"));
    DM->ExecSql(QStringLiteral("insert into WASTE_PURPOPERATE (ID, IDM, KCP, CODE) values (952, 950, 1, '1')"));
    DM->ExecSql(QStringLiteral("insert into WASTE_EQUIPMENT (IDM, IN_) values (950, 'INV-7')"));
    // The insert gave just ATTRIB 2; the name is supplied on the database side.
    EXPECT_EQ(value(QStringLiteral("select NNAME from WASTE_ATTRIBUTE where ID=951")),
              QStringLiteral("Принадлежность к пылегазоочистным устройствам"));

    EXPECT_EQ(value(QStringLiteral("select RESULT from WASTE_COPYPROJECT(90, 91, 800)")), QStringLiteral("1"));
    // The join starts from project 91 and goes down through the waste and its step to the
    // operation. It yields a row only if each level was copied and tied to its new parent.
    EXPECT_EQ(value(QStringLiteral("select count(*) from LIMIT_PHSV L join WASTE_TECHNO T on T.IDM=L.ID join "
                                   "WASTE_PURPOPERATE O on O.IDM=T.ID where L.ID_LIMIT=91 and L.ID_WASTE=72")),
              QStringLiteral("1"));

    // Only the top rows are deleted, the wastes of the copy and the original step 950. Everything
    // below them has to go without a statement of its own.
    DM->ExecSql(QStringLiteral("delete from LIMIT_PHSV where ID_LIMIT=91"));
    DM->ExecSql(QStringLiteral("delete from WASTE_TECHNO where ID=950"));
    // A step's IDM points to LIMIT_PHSV and the IDM of the other four tables points to a step,
    // hence the union. A row with neither parent was left behind. The table name goes in as text
    // because SQL takes no parameter there.
    for (const char* table : {"WASTE_TECHNO", "WASTE_ATTRIBUTE", "WASTE_PURPOSES", "WASTE_PURPOPERATE", "WASTE_EQUIPMENT"})
        EXPECT_EQ(value(QStringLiteral("select count(*) from %1 where IDM not in (select ID from LIMIT_PHSV union "
                                       "select ID from WASTE_TECHNO)")
                            .arg(QLatin1String(table))),
                  QStringLiteral("0"))
            << table;
}

}   // namespace

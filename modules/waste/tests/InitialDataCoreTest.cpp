// Rules of a waste's initial data against the test database: the codes the handling and transfer
// pickers offer, the numbering of a waste's technologies over projects, the equipment of a step and
// of a treatment source, and the method a cleaning device sets.

#include "WasteFixture.h"

#include "modules/waste/core/initialdata/InitialDataRules.h"

using namespace waste;

namespace {

class InitialDataCoreTest : public WasteFixture
{
public:
    static void SetUpTestSuite()
    {
        WasteFixture::SetUpTestSuite();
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
        Database->Transaction().Commit();
    }

protected:
    void SetUp() override { UseHeadEnterprise(); }
    void TearDown() override { FreeDataModule(); }
};

TEST_F(InitialDataCoreTest, PickersOfferOnlyTheirCodesLessThosePresent)
{
    EXPECT_EQ(HandlingFilter({}), QStringLiteral("(KCP=1 or KCP=2 or KCP=12)"));
    EXPECT_EQ(HandlingFilter({1, 12}), QStringLiteral("(KCP=1 or KCP=2 or KCP=12) and KCP<>1 and KCP<>12"));
    EXPECT_EQ(TransferFilter({2}), QStringLiteral("(KCP=1 or KCP=2) and KCP<>2"));
}

TEST_F(InitialDataCoreTest, TechnologyNumbersCountEveryProjectOfTheWaste)
{
    EXPECT_EQ(NextTechnologyNumber(1, QStringLiteral("72")), 1);
    DM->ExecSql(QStringLiteral("insert into WASTE_TECHREC (ID, ID_WASTE, ID_LIMIT, TYPETECHN, ID_TECHN, N) "
                               "values (962, 72, 95, 1, 961, 1)"));
    // the first belongs to a project; the current data's technology still gets 2
    EXPECT_EQ(NextTechnologyNumber(1, QStringLiteral("72")), 2);
    EXPECT_EQ(NextTechnologyNumber(2, QStringLiteral("72")), 1);
    EXPECT_EQ(NextTechnologyNumber(1, QStringLiteral("71")), 1);
    // the row is named after its technology and shows its inventory number
    EXPECT_EQ(DM->GetSqlValue(QStringLiteral("select NAME || '|' || INV from WASTE_TECHREC where ID=962")),
              QStringLiteral("Дробление|T-1"));
    DM->ExecSql(QStringLiteral("delete from WASTE_TECHREC where ID=962"));
}

TEST_F(InitialDataCoreTest, EquipmentOfAStepComesFromTheEnterprisesInventoryAndRepeatsWithoutNumber)
{
    EXPECT_EQ(StepWasteId(QStringLiteral("952")), QStringLiteral("72"));
    EXPECT_EQ(StepWasteId(QStringLiteral("777")), QString());   // a treatment source
    EXPECT_EQ(EquipmentFilter(QStringLiteral("0000001"), QStringLiteral("952")), QStringLiteral("KODP='0000001' and NZ='7'"));
    EXPECT_EQ(EquipmentFilter(QStringLiteral("0000001"), QStringLiteral("953")), QStringLiteral("KODP='0000001'"));

    AddInventoryEquipment(QStringLiteral("952"), QStringLiteral("0000001"), QStringLiteral("INV-9"));
    EXPECT_EQ(DM->GetSqlValue(QStringLiteral("select IN_ || '|' || KOB || '|' || MAR || '|' || NKOB "
                                             "from WASTE_EQUIPMENT where IDM=952")),
              QStringLiteral("INV-9|4|Н-1|Насос"));
    const QString first = DM->GetSqlValue(QStringLiteral("select ID from WASTE_EQUIPMENT where IDM=952"));
    RepeatEquipment(first);
    EXPECT_EQ(DM->GetSqlValue(QStringLiteral("select count(*) from WASTE_EQUIPMENT where IDM=952")), QStringLiteral("2"));
    EXPECT_EQ(DM->GetSqlValue(QStringLiteral("select coalesce(IN_, 'none') || '|' || NKOB from WASTE_EQUIPMENT "
                                             "where IDM=952 and ID<>?"),
                              {first}),
              QStringLiteral("none|Насос"));
    DM->ExecSql(QStringLiteral("delete from WASTE_EQUIPMENT where IDM=952"));
}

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
        EXPECT_EQ(DeviceMethod(QString::fromLatin1(item.Code)), item.Method) << item.Code;
        EXPECT_EQ(DeviceMethodOpen(QString::fromLatin1(item.Code)), item.Open) << item.Code;
    }
}

TEST_F(InitialDataCoreTest, DeletingATreatmentSourceTakesItsPollutantsAndEquipment)
{
    DM->ExecSql(QStringLiteral("insert into WASTE_ATTRIBUTE (ID, IDM, ATTRIB) values (971, 952, 2)"));
    DM->ExecSql(QStringLiteral("insert into WASTE_CHAR (ID, IDM, NMB, NAME, KGU) values (972, 971, '1', 'Циклон', 1102)"));
    DM->ExecSql(QStringLiteral("insert into WASTE_ZW (ID, IDM, ID_ATTR, MODE, KZW) values (973, 972, 971, 2, '0301')"));
    DM->ExecSql(QStringLiteral("insert into WASTE_EQUIPMENT (ID, IDM, NKOB) values (974, 972, 'Бункер')"));
    EXPECT_EQ(DM->GetSqlValue(QStringLiteral("select TIPGOU from WASTE_CHAR where ID=972")), QStringLiteral("Сухая"));
    DM->ExecSql(QStringLiteral("delete from WASTE_ATTRIBUTE where ID=971"));
    EXPECT_EQ(DM->GetSqlValue(QStringLiteral("select (select count(*) from WASTE_CHAR where ID=972) + "
                                             "(select count(*) from WASTE_ZW where ID=973) + "
                                             "(select count(*) from WASTE_EQUIPMENT where ID=974) from RDB$DATABASE")),
              QStringLiteral("0"));
}

}   // namespace

namespace {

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
    DM->ExecSql(QStringLiteral("delete from WASTE_PURPOSES where IDM=953 and KCP=1"));
    DM->ExecSql(QStringLiteral("delete from WASTE_PURPOSES where IDM=952 and KCP=12"));
    EXPECT_EQ(consumers(), QStringLiteral("2"));   // step 953 still transfers the waste
    DM->ExecSql(QStringLiteral("delete from WASTE_PURPOSES where IDM=953 and KCP=12"));
    EXPECT_EQ(consumers(), QStringLiteral("1"));
    DM->ExecSql(QStringLiteral("delete from WASTE_SUPPLIERS where IDM=72"));
}

}   // namespace

// Taking the fixture passport into a fresh database: the host card's text, the enterprise's heads
// and address, buildings under a root made on the way, passports by variant, and the mapped
// parameters with the address; and the comparison rules of the wizard's colours.

#include "modules/energy/core/passport/PassportLoader.h"

#include "shared/data/MDM.h"
#include "shared/data/ModuleSettings.h"
#include "shared/data/SprObjPar.h"

#include "platform/db/testing/TempDatabase.h"
#include "platform/testing/TestPaths.h"

#include <gtest/gtest.h>

using namespace powerdoc;

namespace {

TXMLNode LoaderFixture()
{
    return LoadEnergyPassport(SourcePath(QStringLiteral("modules/energy/tests/data/passport.xml")));
}

// One temporary database serves the whole suite, so rows written by one test are still there for
// the next; the tests keep apart by the tables they check. Module data, in contrast, is opened and
// closed around each test.
class PassportLoader : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        db = new TempDatabase;
        // The position code 4 and the mappings of P01 to parameter 11, P02 to 12 and P99 to 13 are
        // what the tests below rely on. fromUtf8 is needed because the plain literals contain
        // Cyrillic text.
        for (const char* statement :
             {"insert into B0002 (KOD, SNAZ, PNAZ, INN) values ('7000001', 'Демохимзавод', 'АО \"Демохимзавод\"', '5012345678')",
              "insert into KLDOLJ (KOD, DOLJ) values (4, 'Технический директор')",
              "insert into SPROBJPAR_XML (ID, TASK, TYP, PARID, XMLPARAM, VALIND) values (1, 1822, 1, 11, 'P01', 0)",
              "insert into SPROBJPAR_XML (ID, TASK, TYP, PARID, XMLPARAM, VALIND) values (2, 1822, 1, 12, 'P02', 0)",
              "insert into SPROBJPAR_XML (ID, TASK, TYP, PARID, XMLPARAM, VALIND) values (3, 1822, 1, 13, 'P99', 7)"})
            db->Exec(QString::fromUtf8(statement));
        // SetUp opens the same file by its path, and rows left uncommitted here would be invisible
        // to another transaction.
        db->Transaction().Commit();
    }
    static void TearDownTestSuite()
    {
        delete db;
        db = nullptr;
    }
    void SetUp() override
    {
        DBName = db->Path();
        DBUser = QStringLiteral("SYSDBA");
        mdm::OpenModuleData();
    }
    void TearDown() override
    {
        // The count may stand above one, so a single close is not enough: each pass closes one use
        // until none is left. The loop ends only if CloseModuleData lowers the count.
        while (mdm::ModuleDataUseCount > 0)
            mdm::CloseModuleData();
    }
    static QString value(const QString& sql, const QVariantList& params = {}) { return mdm::DM->GetSQL(sql, params); }
    static QString parameter(const QString& building, int id, int block, int variant)
    {
        return GetObjParValue(building, 1, id, block, variant, 1);
    }

    static inline TempDatabase* db = nullptr;
};

}   // namespace

TEST(PassportLoaderRules, ColoursCompareNormalisedOrUpperCased)
{
    // Characters above code 96 stay whatever they are (№ among them); ASCII punctuation and blanks go.
    EXPECT_EQ(NormalisedText(QStringLiteral("Корпус №1, А-2 (B)")), QStringLiteral("корпус№1а2b"));
    // NormalisedAgreement ignores case, blanks and punctuation, so the hyphen and full stop do not
    // matter; UpperAgreement ignores case alone, so one blank inside the number already differs.
    // An empty second text is Missing, even when the first is empty too.
    const struct
    {
        TAgreement got, expected;
    } cases[] = {
        {NormalisedAgreement(QStringLiteral("Административный корпус"), QStringLiteral("АДМИНИСТРАТИВНЫЙ-КОРПУС.")), TAgreement::Agrees},
        {NormalisedAgreement(QStringLiteral("Корпус 1"), QStringLiteral("Корпус 2")), TAgreement::Differs},
        {NormalisedAgreement(QStringLiteral("Корпус 1"), QString()), TAgreement::Missing},
        {NormalisedAgreement(QString(), QString()), TAgreement::Missing},
        {UpperAgreement(QStringLiteral("1025001234567ab"), QStringLiteral("1025001234567AB")), TAgreement::Agrees},
        {UpperAgreement(QStringLiteral("1025001234567"), QStringLiteral("10250 01234567")), TAgreement::Differs},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.got, c.expected);
}

TEST(PassportLoaderRules, TheCardGetsTheOrganisationAndTheAddressBlocksTheObject)
{
    const TXMLNode company = FirstDepartment(LoaderFixture()).Child(QStringLiteral("CompanyInformation"));
    const QStringList lines = EnterpriseCardLines(company, QStringLiteral("7000009"));
    EXPECT_EQ(lines.mid(0, 3), (QStringList{QStringLiteral("name=АО \"Демохимзавод\""),
                                            QStringLiteral("fullName= Акционерное общество АО \"Демохимзавод\""),
                                            QStringLiteral("ownerId=7000009")}));
    EXPECT_TRUE(lines.contains(QStringLiteral("regions=5012")));
    EXPECT_TRUE(lines.contains(QStringLiteral("address:apartment=12")));
    EXPECT_TRUE(lines.contains(QStringLiteral("bik=044525225")));
    EXPECT_FALSE(EnterpriseCardLines(company, QString()).join(QLatin1Char('\n')).contains(QStringLiteral("ownerId")));

    // The order matters: an entry's place in the list is its block under parameter 10. The street
    // is seventh and is read back from block 7 in BuildingsPassportsAndParameters.
    EXPECT_EQ(AddressParameterBlocks(FirstObject(LoaderFixture()).Child(QStringLiteral("Address"))),
              (QStringList{QStringLiteral("50"), QStringLiteral("Московская область"), QStringLiteral("141400"), QStringLiteral("5012"),
                           QStringLiteral("Химки"), QStringLiteral("0042"), QStringLiteral("Заводская ул."), QStringLiteral("1")}));
}

TEST_F(PassportLoader, EnterpriseDetailsHeadsAndAddress)
{
    const TXMLNode passport = LoaderFixture();
    TXMLNode company = FirstDepartment(passport).Child(QStringLiteral("CompanyInformation"));
    WriteEnterpriseDetails(company, QStringLiteral("7000001"), QStringLiteral("7000009"));
    EXPECT_EQ(value(QStringLiteral("select OWNERID from B0002 where KOD='7000001'")), QStringLiteral("7000009"));
    EXPECT_EQ(value(QStringLiteral("select CITY || '|' || CODE || '|' || STREET from ADDRESSES where NUCODE='7000001' and ID=0")),
              QStringLiteral("Химки|5012|Заводская ул."));
    EXPECT_EQ(value(QStringLiteral("select FIO || '|' || NDOLJ from SPRDOLJ where KODP='7000001' and KODD=1")),
              QStringLiteral("Петр Ильич Сидоров|Генеральный директор"));
    // 4 is the code of Технический директор in the seeded KLDOLJ: the technical head is filed
    // under the classifier's code for the position.
    EXPECT_EQ(value(QStringLiteral("select FIO from SPRDOLJ where KODP='7000001' and KODD=4")), QStringLiteral("Анна Сергеевна Кузнецова"));

    // Again with a position the classifier lacks: the head is updated, the technical head goes to 3.
    company.Child(QStringLiteral("Chief")).SetText(QStringLiteral("Position"), QStringLiteral("Директор"));
    // The setters change the tree that company refers to, so the second write sees the new
    // positions.
    company.Child(QStringLiteral("TechChief")).SetText(QStringLiteral("Position"), QStringLiteral("Энергоменеджер"));
    WriteEnterpriseDetails(company, QStringLiteral("7000001"), QString());
    EXPECT_EQ(value(QStringLiteral("select count(*) from SPRDOLJ where KODP='7000001' and KODD=1")), QStringLiteral("1"));
    EXPECT_EQ(value(QStringLiteral("select NDOLJ from SPRDOLJ where KODP='7000001' and KODD=1")), QStringLiteral("Директор"));
    EXPECT_EQ(value(QStringLiteral("select NDOLJ from SPRDOLJ where KODP='7000001' and KODD=3")), QStringLiteral("Энергоменеджер"));
}

TEST_F(PassportLoader, BuildingsPassportsAndParameters)
{
    const TXMLNode passport = LoaderFixture();
    const TXMLNode object = FirstObject(passport);
    const QString first = CreateBuilding(QStringLiteral("7000001"), object);
    // The enterprise has no root yet at this point, so creating the first building also creates
    // one, type 0 and named by SNAZ; the second building finds and reuses it.
    const QString root = value(QStringLiteral("select ID1 from OBJSTR where ID=?"), {first});
    EXPECT_EQ(value(QStringLiteral("select NAME || '|' || TYP from OBJSTR where ID=?"), {root}), QStringLiteral("Демохимзавод|0"));
    const QString second = CreateBuilding(QStringLiteral("7000001"), object);
    EXPECT_EQ(value(QStringLiteral("select ID1 from OBJSTR where ID=?"), {second}), root);
    EXPECT_EQ(value(QStringLiteral("select NUM from OBJSTR where ID=?"), {second}), QStringLiteral("2"));
    // Creating a building also writes its operational row as variant 0, which is why the first
    // passport below becomes variant 1.
    EXPECT_EQ(value(QStringLiteral("select KOD || '|' || TASK from EN_PASP_BUILD where BUILDID=? and VARIANT=0"), {first}),
              QStringLiteral("Эксплуатационный|1820"));
    EXPECT_EQ(parameter(first, 10, 1, 0), QStringLiteral("50"));
    EXPECT_EQ(parameter(first, 10, 8, 0), QStringLiteral("1"));

    const TXMLNode title = passport.Child(QStringLiteral("EnergyPassportTitle"));
    // CreatePassport hands back the variant it took through this variable and the row's ID as its
    // result. Both calls go to the same building, so 1 is followed by 2.
    int variant = 0;
    const QString one = CreatePassport(QStringLiteral("7000001"), first, title, variant);
    EXPECT_EQ(variant, 1);
    CreatePassport(QStringLiteral("7000001"), first, title, variant);
    EXPECT_EQ(variant, 2);
    EXPECT_EQ(value(QStringLiteral("select KOD || '|' || DATEO from EN_PASP_BUILD where ID=?"), {one}),
              QStringLiteral("СРО-Э-012/17|2012-05-31"));
    // The passport's date is kept twice: as a date in DATEO and as day-first text in parameter 992
    // of the passport's own variant.
    EXPECT_EQ(parameter(first, 992, 0, 2), QStringLiteral("31.05.2012"));
    EXPECT_EQ(parameter(first, 996, 0, 1), QStringLiteral("ООО \"Энергоаудит-Центр\""));

    // P01 and P02 are mapped, P99 to no value column; progress counts all three.
    QList<int> told;
    // The callback runs once for each parameter in the passport, mapped or not, with the count so
    // far and an unchanging total, so told ends as 1, 2, 3.
    LoadPassportParameters(first, 2, object, [&told](int done, int total) {
        EXPECT_EQ(total, 3);
        told << done;
    });
    EXPECT_EQ(told, (QList<int>{1, 2, 3}));
    EXPECT_EQ(parameter(first, 11, 0, 2), QStringLiteral("1975"));
    EXPECT_EQ(parameter(first, 12, 0, 2), QStringLiteral("3"));
    // Parameters 11 and 12 are the mapped ones, and 992 and 996 came with the title. A row for 13
    // here would mean that P99 was stored in spite of its VALIND of 7. The address is not counted,
    // as its blocks start at 1.
    EXPECT_EQ(value(QStringLiteral("select count(*) from OBJ_PAR where ID=? and VARIANT=2 and BLKNUM=0 and PARID not in (11, 12, 992, 995, 996)"),
                    {first}),
              QStringLiteral("0"));
    // Loading the parameters also writes the address into the passport's variant, beside the copy
    // in variant 0 from the building's creation.
    EXPECT_EQ(parameter(first, 10, 7, 2), QStringLiteral("Заводская ул."));
}

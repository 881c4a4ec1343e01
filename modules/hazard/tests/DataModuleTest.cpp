/*
 * Checks the data layer on a test database: lookups by code, single-statement SQL, the journal,
 * task resolution, the air temperature table, formula parsing and the probit conversion. CreateDM
 * runs before each test, and the bodies then work through the shared DM pointer. Where a test
 * needs other data it writes it first, through ExecSql or directly through Database with a commit,
 * and reads it back. Expected values such as the enterprise name or accident 101 rest on rows
 * already present when a body starts, so changing those rows changes the answers here.
 */
#include "HazardFixture.h"

#include "modules/hazard/core/HeldraRoutines.h"
#include "modules/hazard/core/HeldraState.h"

#include <QFile>
#include <QTemporaryDir>

using namespace heldra;

class HeldraDataModule : public HazardFixture
{
protected:
    void SetUp() override { CreateDM(); }
};

TEST_F(HeldraDataModule, ConnectsAndReadsTheEnterprise)
{
    EXPECT_EQ(PredprName, QStringLiteral("АО \"Демохимзавод\""));
    // A code without an enterprise gives a readable placeholder, not an empty string.
    EXPECT_EQ(DM->GetEnterpriseShortName(QStringLiteral("нет")), QStringLiteral("неизвестное предприятие"));
    EXPECT_EQ(DM->GetRegionFullName(QStringLiteral("50")), QStringLiteral("Московская область"));
    EXPECT_EQ(DM->CountChildEnterprises(QStringLiteral("0000001")), 1);
    EXPECT_FALSE(DM->NewId().isEmpty());
}

TEST_F(HeldraDataModule, OneStatementSql)
{
    // True is reserved for a statement that changed something: empty text, an update matching no
    // row and a select each give false.
    EXPECT_FALSE(DM->ExecSql(QString()));
    EXPECT_FALSE(DM->ExecSql(QStringLiteral("update HELDRA_FAILURE set PLACE='x' where ID=?"), {QStringLiteral("none")}));
    EXPECT_FALSE(DM->ExecSql(QStringLiteral("select ID from HELDRA_FAILURE")));
    EXPECT_TRUE(DM->ExecSql(QStringLiteral("update HELDRA_FAILURE set PLACE=? where ID=?"),
                            {QStringLiteral("Склад"), QStringLiteral("103")}));
    EXPECT_EQ(DM->GetSqlValue(QStringLiteral("select PLACE from HELDRA_FAILURE where ID=?"), {QStringLiteral("103")}),
              QStringLiteral("Склад"));
    EXPECT_TRUE(DM->GetSqlValue(QStringLiteral("select PLACE from HELDRA_FAILURE where ID='none'")).isEmpty());
    EXPECT_TRUE(DM->GetSqlValue(QString()).isEmpty());

    // The journal takes its user from this shared state, not from an argument. In SQL one null
    // operand makes the whole concatenation null, so the joined value also shows that all three
    // columns were filled.
    Heldra.WindowsUser = QStringLiteral("engineer");
    DM->WriteJournalRecord(QStringLiteral("Удаление"), QStringLiteral("1000"), QStringLiteral("HELDRA_FAILURE"),
                           QStringLiteral("103"), 2);
    EXPECT_EQ(DM->GetSqlValue(QStringLiteral("select PUSER || '|' || SNAZ || '|' || WID from RIZOZUR_UVURE")),
              QStringLiteral("engineer|АО \"Демохимзавод\"|103"));
}

TEST_F(HeldraDataModule, TasksResolveIntoKindsAndModes)
{
    // A task may be a bare number or carry a leading # or @. A resolved one reads as three parts
    // split by semicolons, with commas inside a part; an unresolved one gives an empty string,
    // never a partial triple.
    const struct { const char* Task; const char* Accident; const char* Result; } cases[] = {
        {"#3", "", "3;1000,1003;1003"},
        {"#9", "", ""},                       // a section without methods
        {"1000", "101", "1000;138;7"},        // method 139 of section 7
        {"1000", "102", "1000;1138;1007"},
        {"1000", "103", ""},                  // nothing calculated yet
        {"5", "", "5;1011,0,1014;1004"},
        {"6", "", "6;0,3;3"},                 // reading stops at the first item that is no number
        {"@2", "", "2;1000,1003;1005"},
        {"77", "", ""},
        {"", "", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DM->ResolveTaskMethods(QString::fromUtf8(c.Task), QString::fromUtf8(c.Accident)), QString::fromUtf8(c.Result))
            << c.Task << " " << c.Accident;
}

TEST_F(HeldraDataModule, NearestAirTemperature)
{
    // The table is changed between the calls to move the upper neighbour. With 25 stored, 20 is 2
    // away and 25 is 3 away, so 20 wins; with 24 both are 2 away.
    EXPECT_EQ(DM->GetNearestAirTemperature(22), 22);   // only 20 below: the missing upper side is 22 itself
    Database->Exec(QStringLiteral("insert into KLAIRPAR (TK) values (25)"));
    Database->Transaction().Commit();
    EXPECT_EQ(DM->GetNearestAirTemperature(22), 20);
    Database->Exec(QStringLiteral("update KLAIRPAR set TK=24 where TK=25"));
    Database->Transaction().Commit();
    EXPECT_EQ(DM->GetNearestAirTemperature(22), 24);   // an equal distance goes up
}

TEST_F(HeldraDataModule, FormulaAtoms)
{
    // Designators must follow the order in which TFormulaAtoms declares its fields. Two-letter
    // symbols have to be matched before single letters: otherwise the Cl in CCl4 would count as
    // another carbon. Sodium has no counter here, so NaCl leaves just its halogen.
    const struct { const char* Formula; TFormulaAtoms Atoms; } cases[] = {
        {"C2H5Cl", {.C = 2, .H = 5, .Halogens = 1}},
        {"CCl4", {.C = 1, .Halogens = 4}},
        {"SiH4", {.H = 4, .Si = 1}},
        {"СН4", {.C = 1, .H = 4}},            // Cyrillic С and Н
        {"NaCl", {.Halogens = 1}},
        {"(CH3)2O", {.C = 1, .H = 3, .O = 1}},
        {"", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CountAtomsOfFormula(QString::fromUtf8(c.Formula)), c.Atoms) << c.Formula;
    // The argument is a substance code, not a formula; the stored formula is looked up and gives
    // the same atoms as C2H5Cl above.
    EXPECT_EQ(DM->CountFormulaAtoms(QStringLiteral("0001")), (TFormulaAtoms{.C = 2, .H = 5, .Halogens = 1}));
}

TEST_F(HeldraDataModule, OutlineAreaAndSubstance)
{
    EXPECT_DOUBLE_EQ(static_cast<double>(DM->GetObjectOutlineArea(QStringLiteral("902"))), 1);
    // The first character, an asterisk or a space, is part of the code, so the answers are
    // compared untrimmed.
    EXPECT_EQ(DM->GetAccidentSubstanceCode(QStringLiteral("101")), QStringLiteral("*0303"));
    EXPECT_EQ(DM->GetAccidentSubstanceCode(QStringLiteral("102")), QStringLiteral(" 0349"));
    EXPECT_EQ(DM->GetAccidentSubstanceCode(QStringLiteral("202")), QStringLiteral("*0303"));   // two rows up
    EXPECT_TRUE(DM->GetAccidentSubstanceCode(QStringLiteral("999")).isEmpty());
}

TEST_F(HeldraDataModule, DefaultObjectMapIsWrittenOnce)
{
    QTemporaryDir folder;
    const TExternalImage map = DM->GetDefaultObjectMap(QString(), QStringLiteral("101"), folder.path() + QLatin1Char('/'), 4);
    ASSERT_TRUE(map.FileName.endsWith(QStringLiteral(".jpg")));
    // Both sides of the division come to 5: 5000 / 1000, and 200 / 4 / 10 with the 4 passed above.
    // The step is therefore 1.
    EXPECT_DOUBLE_EQ(map.MapStep, (5000.0 / 1000) / ((200.0 / 4) / 10));
    QFile file(folder.path() + QLatin1Char('/') + map.FileName);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("\xFF\xD8\xFF"));
    // Without its four-character extension the file name is the ID of the HELDRA_INFO row that
    // holds the map.
    const QString infoId = map.FileName.chopped(4);
    EXPECT_EQ(DM->GetSqlValue(QStringLiteral("select IDM || '|' || PKIND from HELDRA_INFO where ID=?"), {infoId}),
              QStringLiteral("101|138"));
    // An accident without a map is reported by the name -1, so an emptiness test on FileName would
    // miss it.
    EXPECT_EQ(DM->GetDefaultObjectMap(QString(), QStringLiteral("103"), folder.path(), 4).FileName, QStringLiteral("-1"));
}

TEST_F(HeldraDataModule, ProbitsByTheNormalDistribution)
{
    EXPECT_NEAR(ProbitToPercent(1, 5), 50, 1e-9);
    EXPECT_NEAR(ProbitToPercent(1, 6), 84.134474606854, 1e-6);
    // 6.005 lies midway between two hundredths, so the answer is close to the mean of their
    // percentages, about 84.255.
    EXPECT_NEAR(ProbitToPercent(1, 6.005), (84.134474606854 + 84.375235497813) / 2, 1e-3);
    // The ends must be exact, hence no tolerance: 9 is already 100 and -1 is 0. A probit of
    // 20000000 counts as 0, not as 100.
    EXPECT_EQ(ProbitToPercent(1, 9), 100);
    EXPECT_EQ(ProbitToPercent(1, -1), 0);
    EXPECT_EQ(ProbitToPercent(1, 20000000), 0);
    EXPECT_EQ(ProbitToPercent(7, 5), 0);   // a kind without a table
}

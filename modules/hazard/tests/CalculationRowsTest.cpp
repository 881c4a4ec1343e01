/*
 * Checks, against the test database, how a calculation finds or makes its row, writes its result
 * line and looks up its substance and beta. A row of HELDRA_INFO points through IDM either at an
 * accident in HELDRA_FAILURE or at another calculation row, and the tests try both kinds of owner.
 * Results are read back with plain SQL through DM, so SetUp has to create it before a test body
 * runs. Codes such as 101 or 201 are rows the fixture provides, and a test adds whatever else it
 * needs.
 */
#include "HazardFixture.h"

#include "modules/hazard/core/calculators/CalculationRows.h"

using namespace heldra;

class CalculationRows : public HazardFixture
{
protected:
    void SetUp() override { CreateDM(); }
    static QString value(const QString& sql) { return DM->GetSqlValue(sql); }
};

TEST_F(CalculationRows, ARowByIdIsMadeOnceAndANewOneHangsUnderItsOwner)
{
    // No row 301 exists yet, so it is made with exactly this id, owner and method.
    const TBoundRow given = BindCalculationRow(QStringLiteral("301"), QStringLiteral("101"), 1160);
    EXPECT_FALSE(given.NoDescriptor);
    EXPECT_EQ(value(QStringLiteral("select IDM||':'||PKIND from HELDRA_INFO where ID='301'")), QStringLiteral("101:1160"));
    BindCalculationRow(QStringLiteral("301"), QStringLiteral("103"), 5);   // found: left as it is
    EXPECT_EQ(value(QStringLiteral("select IDM||':'||PKIND from HELDRA_INFO where ID='301'")), QStringLiteral("101:1160"));

    // Without an owner there is no accident to take a result line, which NoDescriptor tells the
    // caller.
    EXPECT_TRUE(BindCalculationRow(QStringLiteral("302"), QString(), 7).NoDescriptor);
    // With neither id nor owner, both are generated. The requested method 7 is not kept.
    const TBoundRow fresh = BindCalculationRow(QString(), QString(), 7);
    EXPECT_TRUE(fresh.NoDescriptor);
    EXPECT_FALSE(fresh.OwnerId.isEmpty());
    EXPECT_EQ(DM->GetSqlValue(QStringLiteral("select IDM||':'||PKIND from HELDRA_INFO where ID=?"), {fresh.InfoId}),
              fresh.OwnerId + QStringLiteral(":1"));   // a new row takes method 1
}

TEST_F(CalculationRows, TheResultLineGoesOnlyToAnAccidentUnlessAnyOwnerWillDo)
{
    // Two decimals and a comma turn 1.2046 into 1,20. The last number, 1159, becomes the
    // accident's KIND.
    EXPECT_TRUE(WriteDescriptor(QStringLiteral("103"), {QStringLiteral("Плотность:"), QStringLiteral("кг/м3"), 1.2046, 2, 1159}));
    EXPECT_EQ(value(QStringLiteral("select NAME||'|'||EINAME||'|'||COLOR||'|'||VAL from HELDRA_DESCR where IDM='103'")),
              QStringLiteral("Плотность:|кг/м3|255|1,20"));
    EXPECT_EQ(value(QStringLiteral("select KIND from HELDRA_FAILURE where ID='103'")), QStringLiteral("1159"));
    EXPECT_TRUE(WriteDescriptor(QStringLiteral("103"), {QStringLiteral("Р:"), QStringLiteral("кПа"), 0, 2, 1138}));
    // Count and value are joined, so "1-" means that the second write replaced the line and that a
    // zero result shows as a dash.
    EXPECT_EQ(value(QStringLiteral("select count(*)||VAL from HELDRA_DESCR where IDM='103' group by VAL")), QStringLiteral("1-"));

    // A nested row is no accident: nothing, unless the member writes under any owner.
    EXPECT_FALSE(WriteDescriptor(QStringLiteral("201"), {QStringLiteral("Р:"), QStringLiteral("кПа"), 5, 2, 1138}));
    EXPECT_EQ(value(QStringLiteral("select count(*) from HELDRA_DESCR where IDM='201'")), QStringLiteral("0"));
    TDescriptor anyOwner{QStringLiteral("Р:"), QStringLiteral("кПа"), 5, 2, 1138};
    anyOwner.AnyOwner = true;
    EXPECT_TRUE(WriteDescriptor(QStringLiteral("201"), anyOwner));
    EXPECT_EQ(value(QStringLiteral("select VAL from HELDRA_DESCR where IDM='201'")), QStringLiteral("5,00"));
    // AnyOwner widens which owner is accepted but doesn't lift the need for one.
    EXPECT_FALSE(WriteDescriptor(QString(), anyOwner));
}

TEST_F(CalculationRows, TheSubstanceIsFoundThroughFiveNestedRowsNotSix)
{
    // 101 <- 201 <- 202 <- n3 <- n4 <- n5: the owner n5 is five climbs from the accident.
    ExecAndCommit({"insert into HELDRA_INFO (ID, IDM, PKIND) values ('n3', '202', 1)",
                   "insert into HELDRA_INFO (ID, IDM, PKIND) values ('n4', 'n3', 1)",
                   "insert into HELDRA_INFO (ID, IDM, PKIND) values ('n5', 'n4', 1)",
                   "insert into HELDRA_INFO (ID, IDM, PKIND) values ('n6', 'n5', 1)",
                   "insert into HELDRA_INFO (ID, IDM, PKIND, KOD) values ('air', '101', 1139, '0330')"});
    // The answer is the one-character sign followed by the code, so a blank sign gives a leading
    // space, as in " 0349".
    EXPECT_EQ(CalculationSubstanceCode(QStringLiteral("101")), QStringLiteral("*0303"));
    // n4 reaches the accident in four climbs: n3, 202, 201, 101. n5 needs one more and gets an
    // empty string.
    EXPECT_EQ(CalculationSubstanceCode(QStringLiteral("n4")), QStringLiteral("*0303"));
    EXPECT_EQ(CalculationSubstanceCode(QStringLiteral("n5")), QString());
    EXPECT_EQ(CalculationSubstanceCode(QStringLiteral("102")), QStringLiteral(" 0349"));
    EXPECT_EQ(CalculationSubstanceCode(QStringLiteral("air")), QStringLiteral(" 0330"));   // the emission row's own
    EXPECT_EQ(CalculationSubstanceCode(QStringLiteral("103")), QString());
}

TEST_F(CalculationRows, BetaComesFromTheCombustibleListOrParameter350)
{
    ExecAndCommit({"insert into HELDRA_COMBMAT (KOD, ZV_SIGN, BETA, BETA404) values ('0349', ' ', 1.14, 1.1)",
                   "insert into KLSVPAR (KOD, PARID, EI, VAL) values ('0349', 350, 0, 0.75)",
                   "insert into KLSVPARP (KODP, KOD, PARID, EI, TXT) values ('0000001', '0303', 350, 0, '0,5')"});
    // Method 1001 takes BETA, method 5 takes BETA404, and method 7 gets no value.
    EXPECT_EQ(CombustibleBeta(QStringLiteral("102"), 1001), 1.14);
    EXPECT_EQ(CombustibleBeta(QStringLiteral("102"), 5), 1.1);
    EXPECT_FALSE(CombustibleBeta(QStringLiteral("102"), 7));
    // Zero and no value differ: zero means a known substance missing from the list.
    EXPECT_EQ(CombustibleBeta(QStringLiteral("101"), 1), 0.0);   // not in the list
    EXPECT_FALSE(CombustibleBeta(QStringLiteral("103"), 1));     // no substance
    EXPECT_EQ(SubstanceParameter350(QStringLiteral("102"), QStringLiteral("0000001")), 0.75);
    // Comes from the table keyed by KODP, where the number is text with a decimal comma: '0,5' is
    // read as 0.5.
    EXPECT_EQ(SubstanceParameter350(QStringLiteral("101"), QStringLiteral("0000001")), 0.5);
    EXPECT_FALSE(SubstanceParameter350(QStringLiteral("103"), QStringLiteral("0000001")));
}

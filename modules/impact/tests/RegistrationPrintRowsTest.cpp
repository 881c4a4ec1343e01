// The rows of the registration prints: the extract's stationary and mobile rows by the object's
// kind and kinds of impact, and the register lists' rows of an object by its sources and numbers.

#include "ImpactFixture.h"

#include "modules/impact/core/RegistrationPrintRows.h"

#include <QScopeGuard>

using namespace impactreg;

namespace {

// Checks the cells of the printed rows by reading an object from the database and passing it to
// the row builder, as the prints do. The extract test changes TYP of the stored object E1 between
// readings, so it depends on each call reading afresh. The list test goes from ReadListObjects to
// RegisterListRows, once for the register under order 867 and once for the ISKI list. Both tests
// alter stored rows, which TearDown puts back.
class RegistrationPrintRowsTest : public ImpactFixture
{
protected:
    // Runs even when an ASSERT has ended the test early, so E1 does not keep TYP 2 or NULL for
    // later tests.
    void TearDown() override
    {
        DM->ExecQuerySQL(QStringLiteral("update eren set typ=1 where id='E1'"));
        ForgetRegistrations(QStringLiteral("0000001002"));
        ImpactFixture::TearDown();
    }
    QList<QStringList> extract()
    {
        return ExtractRows(*DM, ReadExtractObject(*DM, QStringLiteral("0000001001"), QStringLiteral("46203")),
                           QStringLiteral("7110"), QStringLiteral("46203"));
    }
};

TEST_F(RegistrationPrintRowsTest, ExtractRowsByTheKindOfTheObject)
{
    QList<QStringList> rows = extract();
    // The sizes are asserted because the cells are then read by index. Cells 28 to 38 are eleven,
    // as many as the characters of 71101000012.
    ASSERT_EQ(rows.size(), 1);
    ASSERT_EQ(rows[0].size(), 39);
    EXPECT_EQ(rows[0][0], QStringLiteral("место нахождения стационарного объекта негативного воздействия"));
    EXPECT_EQ(rows[0].mid(28).join(QString()), QStringLiteral("71101000012"));
    // No kinds of impact and no kind of object stated: still the stationary row.
    DM->ExecQuerySQL(QStringLiteral("update eren set typ=null where id='E1'"));
    rows = extract();
    ASSERT_EQ(rows.size(), 1);
    EXPECT_TRUE(rows[0][3].isEmpty());
    EXPECT_EQ(rows[0][27], QStringLiteral("Регистрационный номер совокупности данных о стационарном объекте негативного "
                                          "воздействия"));
    DM->ExecQuerySQL(QStringLiteral("update eren set typ=2 where id='E1'"));
    rows = extract();
    ASSERT_EQ(rows.size(), 1);
    // The mobile row names air emissions in cell 3, which the stationary row read just before left
    // empty.
    EXPECT_EQ(rows[0][3], QStringLiteral("выбросы вредных веществ в атмосферный воздух"));
    EXPECT_EQ(rows[0].mid(28).join(QString()), QStringLiteral("71100000012"));
}

TEST_F(RegistrationPrintRowsTest, ListRowsBySourcesAndIskiObjectsWithoutANumber)
{
    const QList<TPrintObject> registered =
        ReadListObjects(*DM, ListRegister867, false, QString(), QStringLiteral("46"), QDate(2023, 1, 1), QDate(2023, 12, 31));
    ASSERT_EQ(registered.size(), 1);
    const QList<QStringList> sources = RegisterListRows(*DM, registered[0], ListRegister867, 1, QStringLiteral("46"));
    ASSERT_EQ(sources.size(), 2);   // the object's two sources of its own, the unnumbered one first
    // In the register the first cell is the object's number 12, not the 1 passed in; the ISKI list
    // below prints the passed 3.
    EXPECT_EQ(sources[0][0], QStringLiteral("12"));
    EXPECT_EQ(sources[0][13], QStringLiteral("71101000012"));
    EXPECT_EQ(sources[0][14] + '|' + sources[0][21], QStringLiteral("Площадка|"));
    // The object's number stands only in the row of its first source; the second row adds just its
    // source.
    EXPECT_TRUE(sources[1][0].isEmpty());
    EXPECT_EQ(sources[1][14] + '|' + sources[1][21], QStringLiteral("Труба|0001"));

    DM->ExecQuerySQL(QStringLiteral("insert into eren (id, kodp, reg, iski, iskiinn) values ('T5', '0000001002', '46', "
                                    "'4600В000101000000', '0001')"));
    // T5 has no DATER, and the list is asked for without a period. It finds one object only while
    // E1 carries no ISKI.
    const QList<TPrintObject> iski =
        ReadListObjects(*DM, ListIski, false, QString(), QStringLiteral("46"), QDate(), QDate());
    ASSERT_EQ(iski.size(), 1);
    EXPECT_EQ(iski[0].Kodp, QStringLiteral("0000001002"));
    const QList<QStringList> rows = RegisterListRows(*DM, iski[0], ListIski, 3, QStringLiteral("46"));
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0][0], QStringLiteral("3"));
    EXPECT_EQ(rows[0][1], QStringLiteral("АО \"Демохимзавод\" (Цех кислоты)"));
    EXPECT_EQ(rows[0][24], QStringLiteral("4600В000101000000"));
    // T5 was inserted without REGN, so the cell of the number under order 867 stays empty.
    EXPECT_TRUE(rows[0][13].isEmpty());
}

}   // namespace

// Registering an object under order 867: the checks of the number, a number another object holds,
// the object's row with its journal row, and the numbering of its sources.

#include "ImpactFixture.h"

#include "modules/impact/core/Registration867.h"

using namespace impactreg;

namespace {

// Takes one object, 0000001002, through Register867 and reads back the rows it leaves in eren,
// impactreg and rizozur_uvure. The returned string tells the outcome: empty for registered, a
// message for a bad number, "-" when the user declines. Questions go to a callback that notes them
// in a list and answers no or yes, so the test also sees when nothing was asked. The order
// matters: the later steps change the number given by the first registration.
class Registration867Test : public ImpactFixture
{
protected:
    void TearDown() override
    {
        // Clears by the object's code, so it also works after a test that stopped halfway, and
        // runs before the base class takes the fixture down.
        for (const char* table : {"eren", "impactreg", "drist"})
            DM->ExecQuerySQL(QStringLiteral("delete from %1 where kodp='0000001002'").arg(QString::fromLatin1(table)));
        DM->ExecQuerySQL(QStringLiteral("delete from rizozur_uvure where kodp='0000001002'"));
        DM->MainTR.Commit();
        ImpactFixture::TearDown();
    }

    QString value(const QString& sql) { return DM->GetSQL(sql); }
};

TEST_F(Registration867Test, NumbersTheObjectAndItsSourcesAfterTheChecks)
{
    // The sources go in against the order of their kod and name, so numbering by id or insertion
    // would be noticed: 602 has to get 1 and 601 gets 2.
    for (const char* statement :
         {"insert into drist (id, kodp, reg, kod, name) values ('601', '0000001002', '46203', 2, 'Б')",
          "insert into drist (id, kodp, reg, kod, name) values ('602', '0000001002', '46203', 1, 'А')"})
        DM->ExecQuerySQL(QString::fromUtf8(statement));
    TRegistration867 r;
    r.Kodp = QStringLiteral("0000001002");
    r.Subject = QStringLiteral("46");
    r.Date = QDate(2024, 5, 6);
    r.Prefix = QStringLiteral("4620");
    r.Stationary = true;
    r.Air = true;
    QStringList asked;
    const auto refuse = [&](const QString& question) { asked << question; return false; };
    const auto agree = [&](const QString& question) { asked << question; return true; };

    // Zero counts as not set, and 1000000 is the first number with seven digits. Both are turned
    // down without a question.
    for (const auto& [number, message] : {std::pair{0, "Не задан регистрационный номер объекта!"},
                                          std::pair{1000000, "Неправильный регистрационный номер объекта!"}}) {
        r.Number = number;
        EXPECT_EQ(Register867(*DM, r, refuse), QString::fromUtf8(message));
    }
    // Number 12 in the subject already belongs to another object, so the next one is 13.
    r.Number = NextObjectNumber(*DM, r.Subject);
    EXPECT_EQ(r.Number, 13);
    EXPECT_EQ(Register867(*DM, r, refuse), QString());
    EXPECT_TRUE(asked.isEmpty());
    // A single null would make the whole joined string null, so this also shows that all these
    // columns are filled. Type 1 is a stationary object, and of the five flags only vozds is set.
    EXPECT_EQ(value(QStringLiteral("select regn||'|'||dater||'|'||typ||'|'||reg||'|'||pipec||'|'||vozds||vozdp||voda||otx||"
                                   "vrotx from eren where kodp='0000001002'")),
              QStringLiteral("13|2024-05-06|1|46|4620|10000"));
    EXPECT_EQ(value(QStringLiteral("select list(kod||'='||regn, ' ') from (select r.kod, r.regn from impactreg r where "
                                   "r.kodp='0000001002' order by r.regn)")),
              QStringLiteral("602=1 601=2"));
    EXPECT_EQ(value(QStringLiteral("select note||'|'||task||'|'||table_name||'|'||action_type from rizozur_uvure where "
                                   "kodp='0000001002'")),
              QStringLiteral("Рег.№ по 867 13|10|EREN|0"));

    // Its own number again asks nothing; another object's number asks first.
    EXPECT_EQ(Register867(*DM, r, refuse), QString());
    EXPECT_TRUE(asked.isEmpty());
    r.Number = 12;
    // Declining changes nothing: the row still holds 13. Agreeing below writes 12, and the journal
    // gets one note of a changed number.
    EXPECT_EQ(Register867(*DM, r, refuse), QStringLiteral("-"));
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked[0], QStringLiteral("Данный регистрационный номер используется.\nЦех аммиака\nМосковская область\n"
                                       "Продолжить регистрацию?"));
    EXPECT_EQ(value(QStringLiteral("select regn from eren where kodp='0000001002'")), QStringLiteral("13"));
    EXPECT_EQ(Register867(*DM, r, agree), QString());
    EXPECT_EQ(value(QStringLiteral("select regn from eren where kodp='0000001002'")), QStringLiteral("12"));
    EXPECT_EQ(value(QStringLiteral("select count(*) from rizozur_uvure where kodp='0000001002' and "
                                   "note='Изменен рег.№ по 867 12'")),
              QStringLiteral("1"));
}

}   // namespace

// Registering objects and payers and cancelling: the checks of the number, a number another object
// holds, the rows with their journal rows, the numbering of the sources, the payer's numbers of the
// object's parts, and the payer's code under order 863 that goes with its last object.

#include "ImpactFixture.h"

#include "modules/impact/core/RegistrationNumbers.h"
#include "modules/impact/core/Registrations.h"

#include <QScopeGuard>
#include <tuple>

using namespace impactreg;

namespace {

// Runs registration and cancellation under orders 867, 545 and 863 against the test database and
// reads back the rows they leave. The usual path is to take a proposed number, call the Register
// function with a callback that answers its question, then check EREN or EREINN and the journal
// RIZOZUR_UVURE. An empty result means registered, "-" means the question was declined, and other
// text is the refusal to display. Steps within a test build on each other's rows, so their order
// matters.
class RegistrationsTest : public ImpactFixture
{
protected:
    // The payer row is deleted here by its INN, apart from the object's registrations, because the
    // payer test creates it under a different key.
    void TearDown() override
    {
        DM->ExecQuerySQL(QStringLiteral("delete from ereinn where inn='7702000002'"));
        ForgetRegistrations(QStringLiteral("0000001002"));
        ImpactFixture::TearDown();
    }

    // The queries join several columns with a bar so that one text comparison covers a whole row;
    // columns that may be NULL go through coalesce, since NULL would swallow the joined text.
    QString value(const QString& sql) { return DM->GetSQL(sql); }
};

TEST_F(RegistrationsTest, PresetsFromTheSourcesAndTheStoredRegistration)
{
    const TRegistration867 bare = Presets867(*DM, QStringLiteral("0000001002"), QStringLiteral("46"));
    EXPECT_TRUE(bare.Stationary);   // no source at all
    EXPECT_FALSE(bare.Mobile || bare.Air || bare.Discharge || bare.Disposal || bare.Storage);
    EXPECT_EQ(bare.Number, 0);
    EXPECT_EQ(bare.Date, QDate::currentDate());
    // With nothing stored the prefix comes from the subject, 4600 for 46; once EREN has a PIPEC,
    // as below, that one wins.
    EXPECT_EQ(bare.Prefix, QStringLiteral("4600"));
    // The mobile source is what turns Mobile on: the EREN row inserted next has TYP 1, which alone
    // means stationary.
    DM->ExecQuerySQL(QStringLiteral("insert into b0401 (id, kodp, year_, reg) values (9901, '0000001002', 0, '46')"));
    DM->ExecQuerySQL(QStringLiteral("insert into eren (id, kodp, reg, regn, dater, typ, otx, pipec) values ('T2', "
                                    "'0000001002', '46', 4, '2023-01-02', 1, 1, '7110')"));
    const TRegistration867 stored = Presets867(*DM, QStringLiteral("0000001002"), QStringLiteral("46"));
    EXPECT_TRUE(stored.Mobile && stored.Stationary && stored.Disposal);
    EXPECT_FALSE(stored.Air);
    EXPECT_EQ(stored.Number, 4);
    EXPECT_EQ(stored.Date, QDate(2023, 1, 2));
    EXPECT_EQ(stored.Prefix, QStringLiteral("7110"));
    // Left in place, this source would switch the Mobile preset on for the same object in later
    // tests.
    DM->ExecQuerySQL(QStringLiteral("delete from b0401 where id=9901"));
}

TEST_F(RegistrationsTest, NumbersTheObjectAndItsSourcesAfterTheChecks)
{
    // The source with the lower ID has the higher KOD, so the numbering checked below can only
    // come from KOD, not from ID or the order of insertion.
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
    // Both callbacks record the question, so the test can tell a registration that went through
    // silently from one that was agreed to.
    const auto refuse = [&](const QString& question) { asked << question; return false; };
    const auto agree = [&](const QString& question) { asked << question; return true; };

    // The two values lie just outside the range 1 to 999999, the numbers that fit the six digits
    // of the printed form. Both are turned down before any question is asked.
    for (const auto& [number, message] : {std::pair{0, "Не задан регистрационный номер объекта!"},
                                          std::pair{1000000, "Неправильный регистрационный номер объекта!"}}) {
        r.Number = number;
        EXPECT_EQ(Register867(*DM, r, refuse), QString::fromUtf8(message));
    }
    r.Number = NextObjectNumber(*DM, r.Subject);
    // Object E1 already holds 12 in this subject, so the next number is 13.
    EXPECT_EQ(r.Number, 13);
    EXPECT_EQ(Register867(*DM, r, refuse), QString());
    EXPECT_TRUE(asked.isEmpty());
    // TYP 1 comes from Stationary alone. Of the five flags only the first is set: Air on a
    // stationary object goes to VOZDS, not to VOZDP.
    EXPECT_EQ(value(QStringLiteral("select regn||'|'||dater||'|'||typ||'|'||reg||'|'||pipec||'|'||vozds||vozdp||voda||otx||"
                                   "vrotx from eren where kodp='0000001002'")),
              QStringLiteral("13|2024-05-06|1|46|4620|10000"));
    EXPECT_EQ(value(QStringLiteral("select list(kod||'='||regn, ' ') from (select r.kod, r.regn from impactreg r where "
                                   "r.kodp='0000001002' order by r.regn)")),
              QStringLiteral("602=1 601=2"));
    // A first registration is journalled with action 0 and a note without the word for a change;
    // the later move to 12 gets the note that has it.
    EXPECT_EQ(value(QStringLiteral("select note||'|'||task||'|'||table_name||'|'||action_type from rizozur_uvure where "
                                   "kodp='0000001002'")),
              QStringLiteral("Рег.№ по 867 13|10|EREN|0"));

    // Its own number again asks nothing; another object's number asks first.
    EXPECT_EQ(Register867(*DM, r, refuse), QString());
    EXPECT_TRUE(asked.isEmpty());
    r.Number = 12;
    // Number 12 belongs to another object. The question names that object and its region, and
    // declining leaves 13 stored, as the next query shows.
    EXPECT_EQ(Register867(*DM, r, refuse), QStringLiteral("-"));
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked[0], QStringLiteral("Данный регистрационный номер используется.\nЦех аммиака\nМосковская область\n"
                                       "Продолжить регистрацию?"));
    EXPECT_EQ(value(QStringLiteral("select regn from eren where kodp='0000001002'")), QStringLiteral("13"));
    // A shared number is allowed once the user agrees, so from here two objects hold 12.
    EXPECT_EQ(Register867(*DM, r, agree), QString());
    EXPECT_EQ(value(QStringLiteral("select regn from eren where kodp='0000001002'")), QStringLiteral("12"));
    EXPECT_EQ(value(QStringLiteral("select count(*) from rizozur_uvure where kodp='0000001002' and "
                                   "note='Изменен рег.№ по 867 12'")),
              QStringLiteral("1"));
}

TEST_F(RegistrationsTest, PayersNumbersOfTheObjectsPartsAndCancellations)
{
    // The row is written directly, without Register867, to give the payer an object with both
    // parts, TYP 3.
    DM->ExecQuerySQL(QStringLiteral("insert into eren (id, kodp, reg, regn, typ, pipec) values ('T1', '0000001002', '46', "
                                    "12, 3, '7110')"));
    TRegistration545 r;
    r.Inn = QStringLiteral("7702000002");
    r.Kodp = QStringLiteral("0000001002");
    r.Subject = QStringLiteral("46");
    r.Number = NextPayerNumber(*DM, r.Subject);
    EXPECT_EQ(r.Number, 6);
    r.Number = 5;   // the number of another payer
    QStringList asked;
    EXPECT_EQ(Register545(*DM, r, [&](const QString& question) { asked << question; return false; }), QStringLiteral("-"));
    EXPECT_EQ(asked, QStringList{QStringLiteral("Данный регистрационный номер используется.\n7701000001\n"
                                                "Московская область\nПродолжить регистрацию?")});
    EXPECT_EQ(Register545(*DM, r, [](const QString&) { return true; }), QString());
    const QString numbers = QStringLiteral("select coalesce(pipecs,'-')||'|'||coalesce(pipecp,'-') from ereinn where "
                                           "inn='7702000002'");
    // One payer number yields two texts, one for each part of the object: the payer's 7110000005
    // followed by the stationary and by the mobile certificate form of 12.
    EXPECT_EQ(value(numbers), QStringLiteral("7110000005/711011000012|7110000005/711010000012"));
    EXPECT_EQ(value(QStringLiteral("select note from rizozur_uvure where table_name='EREINN' and action_type=0")),
              QStringLiteral("Рег.№ по 545 5 ИНН 7702000002"));
    DM->ExecQuerySQL(QStringLiteral("update eren set typ=2 where id='T1'"));
    // The number 5 is by now this payer's own, yet the question comes again because another payer
    // holds it too.
    EXPECT_EQ(Register545(*DM, r, [](const QString&) { return false; }), QStringLiteral("-"));
    r.Number = 7;
    EXPECT_EQ(Register545(*DM, r, [](const QString&) { return false; }), QString());
    // Registering again rewrites both texts by the object's present kind. With TYP 2 the
    // stationary one is cleared, and the mobile one loses the digit for a stationary part: 7110 0
    // 0 000012.
    EXPECT_EQ(value(numbers), QStringLiteral("-|7110000007/711000000012"));
    Cancel545(*DM, r.Inn, r.Subject, 7);
    EXPECT_EQ(value(QStringLiteral("select count(*) from ereinn where inn='7702000002'")), QStringLiteral("0"));

    // The payer's code under order 863 goes with the last of its objects.
    DM->ExecQuerySQL(QStringLiteral("update eren set iski='4620В000101000000', iskiinn='0001', iskigg='1' where id in "
                                    "('T1', 'E1')"));
    // Both objects now carry the entity code 0001, and the payer row holds it as FULLPIPEC.
    DM->ExecQuerySQL(QStringLiteral("update ereinn set fullpipec='0001' where id='I1'"));
    Cancel863(*DM, QStringLiteral("0000001002"), QStringLiteral("46"), QStringLiteral("4620В000101000000"));
    EXPECT_EQ(value(QStringLiteral("select coalesce(iski,'-') from eren where id='T1'")), QStringLiteral("-"));
    // E1 still uses the code, so cancelling the first object leaves the payer's row alone.
    EXPECT_EQ(value(QStringLiteral("select fullpipec from ereinn where id='I1'")), QStringLiteral("0001"));
    Cancel863(*DM, QStringLiteral("0000001001"), QStringLiteral("46"), QStringLiteral("4620В000101000000"));
    EXPECT_EQ(value(QStringLiteral("select coalesce(fullpipec,'-') from ereinn where id='I1'")), QStringLiteral("-"));
    // Each cancellation writes one journal row, and its WID is the four-digit entity number, not
    // the whole code.
    EXPECT_EQ(value(QStringLiteral("select list(wid, ' ') from rizozur_uvure where note starting with 'Рег.№ по 863'")),
              QStringLiteral("0001 0001"));

    Cancel867(*DM, QStringLiteral("0000001002"), QStringLiteral("46"), 12);
    // Cancelling under order 867 deletes the EREN row itself, while order 863 above only emptied
    // its columns.
    EXPECT_EQ(value(QStringLiteral("select count(*) from eren where kodp='0000001002'")), QStringLiteral("0"));
    // Action 1 marks a cancellation, and WID holds the object's number.
    EXPECT_EQ(value(QStringLiteral("select action_type||'|'||wid from rizozur_uvure where note='Рег.№ по 867 12'")),
              QStringLiteral("1|12"));
}

}   // namespace

namespace {

TEST_F(RegistrationsTest, IskiCodesAreNumberedWithinTheLegalEntity)
{
    // E1 and I1 are stored rows that other tests rely on, and TearDown resets only the second
    // object. The guard also runs when the test leaves early, and it commits so that the restored
    // values last.
    const auto restore = qScopeGuard([] {
        DM->ExecQuerySQL(QStringLiteral("update eren set iski=null,iskiinn=null,iskigg=null where id='E1'"));
        DM->ExecQuerySQL(QStringLiteral("update ereinn set fullpipec=null where id='I1'"));
        DM->ExecQuerySQL(QStringLiteral("delete from rizozur_uvure where kodp='0000001001'"));
        DM->MainTR.CommitRetaining();
    });
    TRegistration863 r;
    r.Kodp = QStringLiteral("0000001001");
    r.Snaz = QStringLiteral("Цех аммиака");
    r.Subject = QStringLiteral("46");
    r.Inn = QStringLiteral("7701000001");
    r.Parts = AutoIskiParts(*DM, r.Inn, r.Subject, QStringLiteral("46000000000"), QStringLiteral("46204000000"), true);
    // The object lies in the entity's own subject, so the digits for another subject are 0000 and
    // only the same-subject number counts: 4600 and 0000 together.
    EXPECT_EQ(r.Parts.SubjectDigits + r.Parts.OtherSubjectDigits, QStringLiteral("46000000"));
    EXPECT_EQ(std::make_tuple(r.Parts.EntityNumber, r.Parts.SameSubjectNumber, r.Parts.OtherSubjectNumber),
              std::make_tuple(1, 1, 0));

    // Each row spoils one thing: no INN, no entity number, no object number in either subject,
    // digits shorter than four, and an entity number too long for its four places.
    const struct
    {
        const char* inn;
        int entity, same, other;
        const char* digits;
        const char* refusal;
    } refused[] = {
        {"", 1, 1, 0, "0000", "Не задан инн объекта!"},
        {"7701000001", 0, 1, 0, "0000", "Не задан регистрационный номер объекта!"},
        {"7701000001", 1, 0, 0, "0000", "Не задан регистрационный номер объекта!"},
        {"7701000001", 1, 1, 0, "00", "Неправильный регистрационный номер объекта!"},
        {"7701000001", 10000, 1, 0, "0000", "Неправильный регистрационный номер объекта!"},
    };
    for (const auto& c : refused) {
        TRegistration863 bad = r;
        bad.Inn = QString::fromLatin1(c.inn);
        // TIskiParts takes the other subject's digits before its number, so the order here differs
        // from that of the table's columns.
        bad.Parts = TIskiParts{QStringLiteral("4600"), c.entity, c.same, QString::fromLatin1(c.digits), c.other};
        EXPECT_EQ(Register863(*DM, bad), QString::fromUtf8(c.refusal)) << c.entity << ' ' << c.digits;
    }
    // No refused call may have written anything to E1.
    EXPECT_EQ(value(QStringLiteral("select coalesce(iski,'-') from eren where id='E1'")), QStringLiteral("-"));

    EXPECT_EQ(Register863(*DM, r), QString());
    // ISKIINN and ISKIGG repeat parts of the code: 0001 is the entity, 01 the object.
    EXPECT_EQ(value(QStringLiteral("select iski||'|'||iskiinn||'|'||iskigg from eren where id='E1'")),
              QStringLiteral("4600В000101000000|0001|01"));
    EXPECT_EQ(value(QStringLiteral("select fullpipec from ereinn where id='I1'")), QStringLiteral("0001"));
    // E1 already had an EREN row, so even its first code is journalled as a change.
    EXPECT_EQ(value(QStringLiteral("select snaz from rizozur_uvure where note='Изменен рег.№ по 863 4600В000101000000'")),
              QStringLiteral("Цех аммиака"));
    // The second object of the legal entity, in another subject, gets the next object's number.
    const TIskiParts next =
        AutoIskiParts(*DM, r.Inn, r.Subject, QStringLiteral("46000000000"), QStringLiteral("45204000000"), false);
    // Reads as 4600, the letter, 0001, 00, 4520, 02. The entity keeps its number, and the object
    // count runs on across subjects, from 01 to 02.
    EXPECT_EQ(ComposeIski(next.SubjectDigits, next.EntityNumber, next.SameSubjectNumber, next.OtherSubjectDigits,
                          next.OtherSubjectNumber),
              QStringLiteral("4600В000100452002"));
    // Without a journal row the first code of an object without an EREN row makes the row.
    r.Kodp = QStringLiteral("0000001002");
    r.Parts = next;
    EXPECT_EQ(Register863(*DM, r), QString());
    EXPECT_EQ(value(QStringLiteral("select iski from eren where kodp='0000001002'")), QStringLiteral("4600В000100452002"));
    EXPECT_EQ(value(QStringLiteral("select count(*) from rizozur_uvure where kodp='0000001002'")), QStringLiteral("0"));
}

}   // namespace

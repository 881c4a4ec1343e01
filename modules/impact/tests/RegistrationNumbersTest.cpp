// The registration numbers composed by the module and by the database (GENREG867, GENREG545,
// GETREGINFO) for the same objects, and the ISKI code.

#include "ImpactFixture.h"

#include "modules/impact/core/RegistrationNumbers.h"

#include "platform/text/Encoding.h"

using namespace impactreg;

namespace {

using RegistrationNumbersTest = ImpactFixture;

// Gives the same registered objects and payers to ComposeRegistrationNumbers in memory and, as
// inserted rows, to three database procedures, and demands equal texts. One table drives both
// sides: a first loop stores the cases, a second composes each case's numbers, checks them against
// the literals and then holds the procedures' answers against the module's. The rows live until
// the closing rollback. A separate test pins the layout of ComposeIski's code.
struct TCase
{
    const char* Kodp;
    const char* Region;
    std::optional<TObjectRegistration> Object;
    bool Mobile;   // a mobile source of the year 0
    std::optional<TPayerRegistration> Payer;
    const char* Sregn;
    const char* Sreginn;
};

QVariant Nullable(const QString& text)
{
    // An empty text would count as a value for coalesce in the SQL; an invalid QVariant is bound
    // as NULL.
    return text.isEmpty() ? QVariant() : QVariant(text);
}

TEST_F(RegistrationNumbersTest, ModuleAndDatabaseComposeTheSameNumbers)
{
    const TObjectRegistration both{12, 3, QStringLiteral("7110")};
    const TPayerRegistration payer{5, {}, {}};
    // N1 reads as 7110, 1 for the stationary part, then 12 padded to six digits; the mobile number
    // in brackets has 0 in that place. After the payer's 7110000005/ one more digit tells whether
    // the object has a stationary part: 7110 1 0 000012 for N1's mobile part, 7110 0 0 000012 for
    // the purely mobile N2. Typ 1 with a mobile source (N5) counts as both, a missing Typ (N4) as
    // stationary, and number 0 (N7) gives no text.
    const TCase cases[] = {
        {"N1", "71", both, false, payer, "71101000012(71100000012)", "7110000005/711011000012(7110000005/711010000012)"},
        {"N2", "71", TObjectRegistration{12, 2, QStringLiteral("7110")}, false, payer, "71100000012",
         "7110000005/711000000012"},
        {"N3", "71", std::nullopt, false, payer, "", "7110000005/"},
        {"N4", "99", TObjectRegistration{12, std::nullopt, QString()}, false, std::nullopt, "????1000012", ""},
        {"N5", "71", TObjectRegistration{7, 1, QString()}, true, payer, "71101000007(71100000007)",
         "7110000005/711011000007(7110000005/711010000007)"},
        {"N6", "71", both, false, TPayerRegistration{5, QStringLiteral("A-1"), QString()}, "71101000012(71100000012)",
         "A-1"},
        {"N7", "71", TObjectRegistration{0, 1, QStringLiteral("7110")}, false, std::nullopt, "", ""},
    };
    DM->ExecQuerySQL(QStringLiteral("insert into KLREG (KOD, NAME, TIP, OKATO) values ('71', 'Тестовый субъект', 1, "
                                    "'71100000000')"));
    int id = 100;
    for (const TCase& c : cases) {
        const QString kodp = QString::fromLatin1(c.Kodp);
        const QString inn = QStringLiteral("99") + kodp;
        DM->ExecQuerySQL(QStringLiteral("insert into B0002 (KOD, SNAZ, INN) values (:kod, :snaz, :inn)"),
                         {kodp, kodp, inn});
        if (c.Object)
            DM->ExecQuerySQL(QStringLiteral("insert into EREN (ID, KODP, REG, REGN, TYP, PIPEC) values "
                                            "(:id, :kodp, :reg, :regn, :typ, :pipec)"),
                             {QStringLiteral("N%1").arg(++id), kodp, QString::fromLatin1(c.Region), c.Object->Regn,
                              c.Object->Typ ? QVariant(*c.Object->Typ) : QVariant(), Nullable(c.Object->Pipec)});
        if (c.Mobile)
            DM->ExecQuerySQL(QStringLiteral("insert into B0401 (ID, KODP, YEAR_, REG) values (:id, :kodp, 0, :reg)"),
                             {++id, kodp, QString::fromLatin1(c.Region)});
        if (c.Payer)
            DM->ExecQuerySQL(QStringLiteral("insert into EREINN (ID, INN, REG, REGN, PIPECS, PIPECP) values "
                                            "(:id, :inn, :reg, :regn, :pipecs, :pipecp)"),
                             {QStringLiteral("N%1").arg(++id), inn, QString::fromLatin1(c.Region), c.Payer->Regn,
                              Nullable(c.Payer->Pipecs), Nullable(c.Payer->Pipecp)});
    }
    const QString region867 = QStringLiteral("select sregn from genreg867(:kodp, :reg)");
    const QString region545 = QStringLiteral("select sreginn from genreg545(:kodp, :reg)");
    for (const TCase& c : cases) {
        // Region 71 has the first four digits of the OKATO in its KLREG row. Without digits and
        // without a PIPEC, as in N4, four question marks take their place.
        const QString digits = QString::fromLatin1(c.Region) == QLatin1String("71") ? QStringLiteral("7110") : QString();
        const TRegistrationNumbers numbers = ComposeRegistrationNumbers(c.Object, digits, c.Mobile, c.Payer);
        EXPECT_EQ(numbers.Sregn, QString::fromLatin1(c.Sregn)) << c.Kodp;
        EXPECT_EQ(numbers.Sreginn, QString::fromLatin1(c.Sreginn)) << c.Kodp;
        // The rows hold two-digit regions while the procedures get five digits, such as 71203, so
        // they must match on the subject's part.
        const QVariantList params{QString::fromLatin1(c.Kodp), QString::fromLatin1(c.Region) + QStringLiteral("203")};
        EXPECT_EQ(DM->GetSQL(region867, params), numbers.Sregn) << c.Kodp;
        EXPECT_EQ(DM->GetSQL(region545, params), numbers.Sreginn) << c.Kodp;
        // coalesce keeps one missing part from making the whole concatenation NULL. A pair needs
        // both numbers: N3 expects an empty third part although its Sreginn is 7110000005/.
        EXPECT_EQ(DM->GetSQL(QStringLiteral("select coalesce(reg867s, '')||'|'||coalesce(reg867p, '')||'|'||"
                                            "coalesce(reg545s, '')||'|'||coalesce(reg545p, '') from getreginfo(:kodp, :reg)"),
                             params),
                  QStringList({numbers.Stationary, numbers.Mobile,
                               numbers.StationaryFlagged.isEmpty() || numbers.PayerNumber.isEmpty()
                                   ? (c.Payer && !c.Payer->Pipecs.isEmpty() ? c.Payer->Pipecs : QString())
                                   : numbers.PayerNumber + QLatin1Char('/') + numbers.StationaryFlagged,
                               numbers.MobileFlagged.isEmpty() || numbers.PayerNumber.isEmpty()
                                   ? QString()
                                   : numbers.PayerNumber + QLatin1Char('/') + numbers.MobileFlagged})
                      .join(QLatin1Char('|')))
            << c.Kodp;
    }
    // The checks above are all EXPECT, so a mismatch still reaches this rollback.
    DM->MainTR.Rollback();
}

TEST(Iski, SeventeenCharactersWithTheCyrillicLetter)
{
    // The code is 7110, the letter, 0001 for the entity, 01 for the object in the same subject,
    // then 0000 and 00 for the other subject: 4+1+4+2+4+2 = 17.
    const QString same = ComposeIski(QStringLiteral("7110"), 1, 1, QStringLiteral("0000"), 0);
    EXPECT_EQ(same, QStringLiteral("7110В000101000000"));
    EXPECT_EQ(same.size(), 17);
    // 0xC2 is the Cyrillic letter in windows-1251; the Latin B that looks the same would be 0x42.
    EXPECT_EQ(static_cast<unsigned char>(ToWin1251(same).at(4)), 0xC2);
    EXPECT_EQ(ComposeIski(QStringLiteral("4500"), 12, 0, QStringLiteral("4600"), 3), QStringLiteral("4500В001200460003"));
}

}   // namespace

// The texts of the registration prints and the permits' default end.

#include "modules/impact/core/RegistrationPrintTexts.h"

#include <gtest/gtest.h>

using namespace impactreg;

namespace {

// Pins the pure text functions behind the prints, which need no database: dates, INN digits,
// shortened names, certificate numbers, the parameter line of the ISKI notice and the default end
// of a permit. Each test compares a result with a full literal, so a changed separator, order or
// padding shows up at once.
TEST(RegistrationPrintTexts, DatesInnAndNames)
{
    EXPECT_EQ(IssueDateText(QDate(2024, 3, 5)), QStringLiteral("\"5\" марта 2024 г."));
    // The blanks around the INN are dropped first; each remaining character then gets its own
    // variable, so nine characters give nine variables.
    EXPECT_EQ(InnVariables(QStringLiteral(" 770100001 ")),
              (QStringList{QStringLiteral("ИНН1=7"), QStringLiteral("ИНН2=7"), QStringLiteral("ИНН3=0"),
                           QStringLiteral("ИНН4=1"), QStringLiteral("ИНН5=0"), QStringLiteral("ИНН6=0"),
                           QStringLiteral("ИНН7=0"), QStringLiteral("ИНН8=0"), QStringLiteral("ИНН9=1")}));
    // A doubled blank yields no empty initial, a missing patronymic gives one initial, and a lone
    // surname stays as it is.
    const struct { const char* Name; const char* Short; } names[] = {
        {"Иванов Иван Петрович", "Иванов И.П."}, {"Иванов  Иван", "Иванов И."}, {"Иванов", "Иванов"}, {"", ""}};
    for (const auto& n : names)
        EXPECT_EQ(NameWithInitials(QString::fromUtf8(n.Name)), QString::fromUtf8(n.Short));
    EXPECT_EQ(InstrumentalFirstWord(QStringLiteral("Департамент природопользования")),
              QStringLiteral("Департаментм природопользования"));
}

TEST(RegistrationPrintTexts, CertificateNumbersOfTheParts)
{
    // The fifth character tells the part: 1 stationary, 0 mobile. A digit is put in before it, 1
    // if the object has a stationary part and otherwise 0, so 71100000012 becomes 7110 0 0 000012
    // alone but 7110 1 0 000012 inside brackets. Flag returns that digit for the mobile part.
    const struct { const char* Sregn; const char* Stationary; const char* Mobile; const char* MobileFlag; } cases[] = {
        {"71101000012(71100000012)", "711011000012", "711010000012", "1"},
        {"71101000012", "711011000012", "", ""},
        {"71100000012", "", "711000000012", "0"},
        {"", "", "", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(StationaryCertificateNumber(QString::fromLatin1(c.Sregn)).Number, QString::fromLatin1(c.Stationary));
        const TCertificateNumber mobile = MobileCertificateNumber(QString::fromLatin1(c.Sregn));
        EXPECT_EQ(mobile.Number, QString::fromLatin1(c.Mobile)) << c.Sregn;
        EXPECT_EQ(mobile.Flag, QString::fromLatin1(c.MobileFlag)) << c.Sregn;
    }
}

TEST(RegistrationPrintTexts, IskiNoticeInItsOrder)
{
    TIskiNotice notice;
    notice.Nupr = QStringLiteral("Управление");
    notice.Nkom = QStringLiteral("Департамент области");
    notice.Inn = QStringLiteral("7701000001");
    notice.NameU = QStringLiteral("АО");
    notice.Iski = QStringLiteral("7110В000101000000");
    notice.Head = QStringLiteral("Иванов Иван Петрович");
    notice.Date = QDate(2024, 3, 5);
    // Fields left unset still appear with an empty value, as fio= does. The code is cut into 9, 2
    // and 6 characters, and the date into day, month name and year.
    EXPECT_EQ(IskiNoticeParameters(notice),
              QStringLiteral("nupr=Управление~nkom=Департамент области~nkom1=Департаментм области~fio=~inn=7701000001~"
                             "nameu=АО~namet=~adru=~adrt=~s1=7110В0001~s2=01~s3=000000~nach=Иванов И.П.~d=5~m=марта~"
                             "g=2024"));
}

TEST(RegistrationPrintTexts, PermitEnds)
{
    EXPECT_EQ(PermitEndDate(QDate(2024, 3, 10), 2015), QDate(2016, 3, 9));
    // The day before is taken first and the year added after: 28 February 2024 becomes 28 February
    // 2025. Adding the year first would clamp 29 February to the 28th and end on the 27th.
    EXPECT_EQ(PermitEndDate(QDate(2024, 2, 29), 2024), QDate(2025, 2, 28));
    EXPECT_EQ(PermitEndDate(QDate(2024, 1, 1), 2024), QDate(2024, 12, 31));
}

}   // namespace

#pragma once
// The registration numbers of an object of negative impact, composed once for the calculated fields,
// the dialogs and the prints (the database's GENREG867, GENREG545 and GETREGINFO compose the same):
// under order 867 the stationary and mobile numbers, under order 545 the payer's number with the
// object numbers that carry the inserted flag, and under order 863 the ISKI code.

#include <QString>
#include <optional>

namespace impactreg {

// The object's EREN row of the subject.
struct TObjectRegistration
{
    int Regn = 0;
    std::optional<int> Typ;   // bit 0 stationary, bit 1 mobile; none: not stated
    QString Pipec;            // the number's prefix as registered
};

// The payer's EREINN row of the subject.
struct TPayerRegistration
{
    int Regn = 0;
    QString Pipecs;
    QString Pipecp;
};

struct TRegistrationNumbers
{
    QString Prefix;       // P: Pipec, else the subject's OKATO digits, "????" without either
    QString Stationary;   // S: P, "1" and the six-digit number
    QString Mobile;       // M: P, "0" and the six-digit number
    QString Sregn;        // S, M, or S(M)
    QString StationaryFlagged;   // S with "1" after the prefix
    QString MobileFlagged;       // M with "1" (beside S) or "0" after the prefix
    QString PayerNumber;         // N: the prefix and the payer's six-digit number
    QString Sreginn;             // N/S'(N/M'), N/M', N/, or the numbers given to the payer
};

// SubjectDigits: the first four OKATO digits of the subject (KLREG.OKATO of the region prefix);
// HasMobileSources: the object has mobile sources (B0401 rows of the year 0) in the subject.
TRegistrationNumbers ComposeRegistrationNumbers(const std::optional<TObjectRegistration>& object,
                                                const QString& subjectDigits, bool hasMobileSources,
                                                const std::optional<TPayerRegistration>& payer);

// The letter between the subject's digits and the legal entity's number (0xC2 in Windows-1251).
inline const QString IskiLetter = QStringLiteral("В");

// The ISKI code (17 characters): the subject's four digits, the letter, the legal entity's number
// (four digits), the object's number in the subject (two digits, 0 for an object elsewhere), the
// other subject's four digits ("0000" in the same subject) and the object's number there.
QString ComposeIski(const QString& subjectDigits, int entityNumber, int sameSubjectNumber,
                    const QString& otherSubjectDigits, int otherSubjectNumber);

}   // namespace impactreg

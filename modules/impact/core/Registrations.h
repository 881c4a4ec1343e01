#pragma once
// Registering objects and payers and cancelling their registrations: under order 867 the object's
// EREN row of the subject with the number, the date, the kind of object and of impact, and the
// numbers of its sources that have none; under order 545 the payer's EREINN row with the numbers of
// its objects; under order 863 the object's ISKI code. Each writes its journal row as the register
// does and commits retaining.

#include <QDate>
#include <QString>
#include <functional>
#include <optional>

namespace impactreg {

class TDM;

struct TRegistration867
{
    QString Kodp;
    QString Subject;          // the two-character region prefix
    int Number = 0;
    QDate Date;
    QString Prefix;           // the number's prefix as the dialog shows it
    bool SubjectHadOkato = true;
    bool Stationary = false;  // "стационарного объекта"
    bool Mobile = false;      // "передвижного объекта"
    bool Air = false;
    bool Discharge = false;
    bool Disposal = false;
    bool Storage = false;
};

// What the 867 dialog starts with: the kinds of object and impact from the enterprise's sources
// ("стационарного объекта" also for an enterprise without sources), ticks added from its stored
// registration with its number and date (else today), and the prefix: the stored one, else the
// subject's first four OKATO digits.
TRegistration867 Presets867(TDM& dm, const QString& kodp, const QString& subject);

// The largest number of the subject plus 1.
int NextObjectNumber(TDM& dm, const QString& subject);

// Registers the object; an empty answer when it is registered, else the message that refuses the
// number. A number another object of the subject holds is registered only when Confirm (given the
// question) agrees; otherwise the answer is "-" and nothing is written.
QString Register867(TDM& dm, const TRegistration867& registration, const std::function<bool(const QString&)>& confirm);

// The payer's numbers of the object's stationary and mobile parts: the prefix, the payer's number
// with six digits, "/" and the part's number with its flag (empty for a part the object lacks).
struct TPayerNumbers
{
    QString Stationary;
    QString Mobile;
};

struct TRegistration545
{
    QString Inn;
    QString Kodp;             // the object whose numbers the payer's numbers carry
    QString Subject;
    int Number = 0;
    QDate Date;
    QString Prefix;
    bool SubjectHadOkato = true;
    std::optional<TPayerNumbers> Typed;   // the numbers typed in application type 1
};

TPayerNumbers ComposeNumbers545(TDM& dm, const QString& kodp, const QString& subject, int number);

// The largest payer's number of the subject plus 1.
int NextPayerNumber(TDM& dm, const QString& subject);

// Registers the payer with the object's numbers composed; the answer as Register867's.
QString Register545(TDM& dm, const TRegistration545& registration, const std::function<bool(const QString&)>& confirm);

// The ISKI code's parts as the 863 dialog shows them.
struct TIskiParts
{
    QString SubjectDigits;        // the legal entity's subject, four digits
    int EntityNumber = 0;         // the legal entity's number, up to 9999
    int SameSubjectNumber = 0;    // the object's number when it lies in the legal entity's subject
    QString OtherSubjectDigits;   // "0000" in the same subject
    int OtherSubjectNumber = 0;   // the object's number in the other subject
};

// The parts the automatic number gives: the legal entity's number registered for the INN in the
// subject (the object's number after the largest one of that entity, 0 above 98), else the
// subject's largest plus 1 (0 above 9998) with the object's number 1; SameSubject places the
// object's number.
TIskiParts AutoIskiParts(TDM& dm, const QString& inn, const QString& subject, const QString& entityOkato,
                         const QString& siteOkato, bool sameSubject);

struct TRegistration863
{
    QString Kodp;
    QString Snaz;      // the object's short name for the journal, "?" when unknown
    QString Subject;
    QString Inn;
    TIskiParts Parts;
};

// Registers the ISKI code of the object and the legal entity's number of the INN; an empty answer
// when registered, else the message that refuses the parts.
QString Register863(TDM& dm, const TRegistration863& registration);

// The cancellations of the register's rows (the user has agreed already).
void Cancel867(TDM& dm, const QString& kodp, const QString& subject, int regn);
void Cancel545(TDM& dm, const QString& inn, const QString& subject, int regninn);
// The payer's number of the code (its characters 6 to 9) goes from EREINN with the last object
// that holds it.
void Cancel863(TDM& dm, const QString& kodp, const QString& subject, const QString& iski);

}   // namespace impactreg

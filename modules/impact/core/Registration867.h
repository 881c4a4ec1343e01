#pragma once
// Registering an object under order 867: its EREN row of the subject with the number, the date,
// the kind of object and of impact, the journal row, and the numbers of its sources that have none.

#include <QDate>
#include <QString>
#include <functional>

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

// The largest number of the subject plus 1.
int NextObjectNumber(TDM& dm, const QString& subject);

// Registers the object; an empty answer when it is registered, else the message that refuses the
// number. A number another object of the subject holds is registered only when Confirm (given the
// question) agrees; otherwise the answer is "-" and nothing is written.
QString Register867(TDM& dm, const TRegistration867& registration, const std::function<bool(const QString&)>& confirm);

}   // namespace impactreg

#pragma once
// The rules of the enterprise card the general information shows: the names of its address code
// and classifier codes, the legal address composed of its parts, the registration numbers in the
// impact register, the OKATO check and the task string of an impact register call.

#include <QString>

namespace naturecard {

class TDM;

// The names of the subject, district, city and settlement of an address code: its first 2, 4, 7 and
// 12 characters, each only when the code is that long.
struct TAddressNames
{
    QString Region, Rayon, City, Village;
};
TAddressNames AddressNames(TDM& dm, const QString& kreg);

// The legal address: the postcode, the full name of the address code, the street and the house,
// each that is given, joined by ", " (the house only after a street); empty without an address code.
QString ComposeAddress(const QString& fullName, const QString& postcode, const QString& street, const QString& house);

// The names of the classifier codes of the card: the organisational form (KOPF above 0), the form of
// ownership (a whole KFS) and the main activity (OKOH1); empty where the code does not qualify.
struct TClassifierNames
{
    QString Orgf, Fsob, Obd;
};
TClassifierNames ClassifierNames(TDM& dm, const QString& kopf, const QString& kfs, const QString& okoh1);

// The enterprise's numbers and dates of registration under orders 867 and 545; all empty for an
// enterprise with subdivisions.
struct TRegistrationInfo
{
    QString Reg867, Date867, Reg545, Date545;
};
TRegistrationInfo RegistrationInfo(TDM& dm, const QString& kod, const QString& region);

// An OKATO whose first two characters are "00".
bool IsBadOkato(const QString& okato);

// "Task;variant", with ";1" for a read-only call.
QString ImpactTaskString(int task, int productVariant, bool readOnly);

}   // namespace naturecard

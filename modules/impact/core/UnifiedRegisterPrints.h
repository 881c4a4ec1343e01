#pragma once
// What the prints of the unified register (order 553) hand their templates: the certificate's
// parameter text, the rows of the register list and the extract's text and rows. Parameter texts
// are Name=Value pairs joined by "~"; rows are the texts P1, P2, ... of the print's data set.

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

namespace impactreg {

class TDM;

// The committees that serve the region: the KOMDATAR rows of its first 7 characters, else 4, else
// 2; Rn the code they were found under.
struct TCommittees
{
    QString Rn;
    QList<int> Ids;
};
TCommittees FindCommittees(TDM& dm, const QString& region);

// The certificate layouts: 0 registration on the form, 1 actualisation, 2 removal, 3 and 4 the
// regional registration layouts.
QString CertificateTemplate(int layout);

// The certificate's parameter text of the enterprise; Committee: the chosen KOMDATA id, or none
// (the region's first two characters stand for it, with no committee part). Layout: the menu's,
// set to 0 when the enterprise has no entry.
QString CertificateParameters(TDM& dm, const QString& kodp, const QString& region, const int* committee, int& layout);

// "I" to "IV" by the enterprise's first NU_ATTR id of 14 to 17; empty without one.
QString EnterpriseCategory(TDM& dm, const QString& kodp);

// The register list: "Регион=…~Период=зарегистрированных за период с … по …".
QString Register553Parameters(TDM& dm, const QString& region, const QDate& from, const QDate& to);
// The entries listed: of the subject registered in the period, or of the enterprise's units.
QStringList Register553Objects(TDM& dm, const QString& region, const QDate& from, const QDate& to,
                               const QString& enterprise);
// One entry's row P1 to P12, Number its running number.
QStringList Register553Row(TDM& dm, const QString& kodp, int number);

// The extract: its parameter text for the enterprise's main enterprise, and a row P1 to P5 per unit
// with an entry.
QString Extract553Parameters(TDM& dm, const QString& kodp, const QString& subject, const QDate& today);
QList<QStringList> Extract553Rows(TDM& dm, const QString& kodp);

}   // namespace impactreg

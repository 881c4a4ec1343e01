#pragma once
// The registration certificates of payers kept on the nature user's card (B0002 SCERTIF, NCERTIF,
// GETCERTIFDATE, CERTIFDATE): the list of the nature users of a region registered in a period or
// not yet, and the edit mask that keeps the certificate dates within the module's year.

#include "modules/fees/core/payments/PersonalAccount.h"

#include <QDate>
#include <QString>

namespace feecalc {

// "Отбор": every nature user, only those without a certificate, only those with one.
enum class TCertificateFilter { All, NotRegistered, Registered };

struct TCertificateQuery
{
    QString Region;             // "0" or empty lists nobody
    bool OnlyRegion = true;     // "Не включая входящие": the region itself, not the ones inside it
    TCertificateFilter Filter = TCertificateFilter::All;
    QDate Start, End;
    QString OrderField;         // a listed column; others are left out
    bool Descending = false;
};

// The list's select (registered in the period or without a date) with its parameters.
TAccountStatements CertificateStatements(const TCertificateQuery& query);
// The update that stores only the four certificate columns.
QString CertificateUpdateSql();
// "00/00/" and each digit of the year as a literal, ";1; ": only day and month are typed.
QString CertificateDateMask(int year);

}   // namespace feecalc

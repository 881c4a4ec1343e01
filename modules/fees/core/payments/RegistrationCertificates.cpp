/*
 * Builds the SQL and the date mask for payers' registration certificates, without running anything
 * itself. The list's select grows by appending conditions to one base text while its values are
 * collected apart under pDATE1, pDATE2 and pREG, so a renamed placeholder must change in both
 * places.
 */
#include "modules/fees/core/payments/RegistrationCertificates.h"

#include "modules/fees/core/FeeState.h"

#include <QStringList>

namespace feecalc {

TAccountStatements CertificateStatements(const TCertificateQuery& query)
{
    TAccountStatements statements;
    QString select = QStringLiteral(
        "select PNAZ, INN, KOD, OKPO, NCERTIF, SCERTIF, CERTIFDATE, GETCERTIFDATE from B0002 where "
        "(CERTIFDATE is null or (CERTIFDATE>=:pDATE1 and CERTIFDATE<=:pDATE2)) and exists(select * from spisokkr where "
        "spisokkr.KODP=B0002.KOD and ");
    select += query.OnlyRegion ? QStringLiteral("spisokkr.NGDU=:pREG)") : QStringLiteral("spisokkr.NGDU starting :pREG)");
    // An unchosen region is bound as NULL; a comparison with NULL matches no spisokkr row, so the
    // list comes out empty instead of covering every region.
    statements.Values = {{QStringLiteral("pDATE1"), query.Start},
                         {QStringLiteral("pDATE2"), query.End},
                         {QStringLiteral("pREG"), IsChosen(query.Region) ? QVariant(query.Region) : QVariant()}};
    switch (query.Filter) {
    case TCertificateFilter::NotRegistered:
        select += QStringLiteral(" and GS(NCERTIF)='' and GS(SCERTIF)=''");
        break;
    case TCertificateFilter::Registered:
        select += QStringLiteral(" and GS(NCERTIF)<>'' and GS(SCERTIF)<>''");
        break;
    case TCertificateFilter::All: break;
    }
    // A column name cannot be bound as a parameter, so it goes into the SQL text and must come
    // from this list.
    static const QStringList orderable = {QStringLiteral("PNAZ"),    QStringLiteral("INN"),
                                          QStringLiteral("OKPO"),    QStringLiteral("NCERTIF"),
                                          QStringLiteral("SCERTIF"), QStringLiteral("CERTIFDATE"),
                                          QStringLiteral("GETCERTIFDATE")};
    if (orderable.contains(query.OrderField))
        select += QStringLiteral(" order by ") + query.OrderField + (query.Descending ? QStringLiteral(" DESC") : QString());
    statements.Select = select;
    return statements;
}

QString CertificateUpdateSql()
{
    return QStringLiteral("update b0002 set NCERTIF=:NCERTIF, SCERTIF=:SCERTIF,CERTIFDATE=:CERTIFDATE, "
                          "GETCERTIFDATE=:GETCERTIFDATE where KOD=:KOD");
}

QString CertificateDateMask(int year)
{
    QString mask = QStringLiteral("00/00/");
    // The backslash makes the mask take the digit literally, since a bare 0 would be one more
    // position to type: 2019 gives \2\0\1\9 after the slashes.
    for (const QChar digit : QString::number(year))
        mask += QLatin1Char('\\') + digit;
    return mask + QStringLiteral(";1; ");
}

}   // namespace feecalc

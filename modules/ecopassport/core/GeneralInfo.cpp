#include "modules/ecopassport/core/GeneralInfo.h"

#include "modules/ecopassport/core/DM.h"

#include <QDate>

namespace naturecard {

TAddressNames AddressNames(TDM& dm, const QString& kreg)
{
    const QString code = kreg.trimmed();
    const auto name = [&dm, &code](int length) {
        return code.size() >= length
                   ? dm.PeekSqlValue(QStringLiteral("select name from namereg(?)"), {code.left(length)})
                   : QString();
    };
    return {name(2), name(4), name(7), name(12)};
}

QString ComposeAddress(const QString& fullName, const QString& postcode, const QString& street, const QString& house)
{
    QString address = fullName;
    if (!postcode.trimmed().isEmpty())
        address = postcode.trimmed() + QStringLiteral(", ") + address;
    if (!street.trimmed().isEmpty()) {
        address += QStringLiteral(", ") + street.trimmed();
        if (!house.trimmed().isEmpty())
            address += QStringLiteral(", ") + house.trimmed();
    }
    return address;
}

TClassifierNames ClassifierNames(TDM& dm, const QString& kopf, const QString& kfs, const QString& okoh1)
{
    TClassifierNames names;
    bool whole = false;
    if (const int form = kopf.trimmed().toInt(&whole); whole && form > 0)
        names.Orgf = dm.PeekSqlValue(QStringLiteral("select name from klopf where kopf = ?"), {form});
    if (const int ownership = kfs.trimmed().toInt(&whole); whole)
        names.Fsob = dm.PeekSqlValue(QStringLiteral("select name from klokfs where kokfs = ?"), {ownership});
    if (!okoh1.trimmed().isEmpty())
        names.Obd = dm.PeekSqlValue(QStringLiteral("select name from klokved where kod = ?"), {okoh1.trimmed()});
    return names;
}

TRegistrationInfo RegistrationInfo(TDM& dm, const QString& kod, const QString& region)
{
    if (kod.isEmpty() || !dm.PeekSqlValue(QStringLiteral("select first 1 KODP from SPISOK where NGDU = ?"), {kod}).isEmpty())
        return {};
    const std::vector<QVariantList> rows =
        dm.QueryRows(QStringLiteral("select reg867full, reg545full, dater, datei from getreginfo(?, ?)"), {kod, region});
    if (rows.empty())
        return {};
    const QVariantList& row = rows.front();
    const auto date = [](const QVariant& value) {
        return value.isNull() ? QString() : value.toDate().toString(QStringLiteral("dd.MM.yyyy"));
    };
    return {row.value(0).toString(), date(row.value(2)), row.value(1).toString(), date(row.value(3))};
}

bool IsBadOkato(const QString& okato)
{
    return okato.startsWith(QLatin1String("00"));
}

QString ImpactTaskString(int task, int productVariant, bool readOnly)
{
    return QString::number(task) + QLatin1Char(';') + QString::number(productVariant) +
           (readOnly ? QStringLiteral(";1") : QString());
}

}   // namespace naturecard

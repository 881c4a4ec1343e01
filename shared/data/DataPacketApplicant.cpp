#include "shared/data/DataPacketApplicant.h"

#include "shared/data/AddressTexts.h"

namespace {

// The code, postcode, locality (neither empty nor "РФ") and street of one of the applicant's
// addresses, all required; Which is the address's word in the messages.
void WriteApplicantAddress(TDocumentLines& w, const TDocRow& address, const QString& prefix, const QString& localityElement,
                           const QString& codeField, const QString& which)
{
    const TAddressField field = [&address](const QString& name) { return address.Text(name); };
    const QString tail = QLatin1Char(' ') + which + QStringLiteral(" адреса природопользователя");
    w.Required(prefix + QStringLiteral("_OKATO"), address.Text(codeField), QStringLiteral("Не задано ОКАТО") + tail);
    w.Required(prefix + QStringLiteral("_INDEX"), address.Text(QStringLiteral("POSTCODE")),
               QStringLiteral("Не задан почтовый индекс") + tail);
    const QString place = FormatAddressLocality(field);
    const QString noPlace = QStringLiteral("Не задано Район, населенный пункт") + tail;
    w.Require(place != QStringLiteral("РФ"), noPlace);
    w.Required(localityElement, place, noPlace);
    w.Required(prefix + QStringLiteral("_STREET"), FormatAddressStreet(field),
               QStringLiteral("Не задано Улица, номер дома, корпус (строение)") + tail);
}

}   // namespace

void WriteDataPacketOkveds(TDocumentLines& w, const TDocRow& card, bool v18, const QString& message)
{
    const QString main = card.Text(QStringLiteral("OK29"));
    w.Require(!main.isEmpty(), message);
    const QStringList further = FurtherOkvedCodes(card.Text(QStringLiteral("OKVEDS")));
    w.Open(QStringLiteral("OKVED"));
    w.Element(QStringLiteral("OKVED_CODE"), main);
    if (!v18) {
        for (const QString& code : further)
            w.Element(QStringLiteral("OKVED_CODE"), code);
        w.Close();
        return;
    }
    w.Element(QStringLiteral("IS_MAIN"), QStringLiteral("true"));
    w.Close();
    for (const QString& code : further) {
        w.Open(QStringLiteral("OKVED"));
        w.Element(QStringLiteral("OKVED_CODE"), code);
        w.Close();
    }
}

QStringList FurtherOkvedCodes(const QString& okveds)
{
    QStringList codes;
    QString rest = okveds.trimmed();
    while (!rest.isEmpty()) {
        const qsizetype comma = rest.indexOf(QLatin1Char(','));
        codes.append(comma < 0 ? rest : rest.left(comma));
        rest = comma < 0 ? QString() : rest.mid(comma + 1).trimmed();
    }
    return codes;
}

void WriteDataPacketApplicant(TDocumentLines& w, const TDataPacketApplicant& applicant, const TDataPacketForm& form)
{
    const TDocRow& a = applicant.Card;
    const TDocRow& head = applicant.Head;
    const bool v18 = form.V18;
    w.Open(QStringLiteral("ORG_INFO"));
    w.Element(QStringLiteral("ID_ORG"), MakeDocumentId(a.Text(QStringLiteral("KOD"))));
    w.Required(QStringLiteral("FNAME"), a.Text(QStringLiteral("PNAZ")),
               QStringLiteral("Не задано Полное наименование природопользователя"));
    w.Required(QStringLiteral("SNAME"), a.Text(QStringLiteral("SNAZ")),
               QStringLiteral("Не задано Краткое наименование природопользователя"));
    w.Element(QStringLiteral("FINDIVID"), BoolToXmlText(applicant.Individual));
    w.Required(QStringLiteral("INN"), a.Text(QStringLiteral("INN")), QStringLiteral("Не задано ИНН"));
    w.Required(QStringLiteral("OGRN"), a.Text(QStringLiteral("REGR")), QStringLiteral("Не задано ОГРН"));
    w.Require(!a.IsNull(QStringLiteral("DATEREGINN")), QStringLiteral("Не задана Дата регистрации природопользователя"));
    w.Element(QStringLiteral("REG_DATE"), FormatIsoDate(a.Date(QStringLiteral("DATEREGINN"))));
    w.Optional(QStringLiteral("KPP"), a.Text(QStringLiteral("KPP")));
    WriteApplicantAddress(w, applicant.LegalAddress, QStringLiteral("ADDJ"), QStringLiteral("ADDR_JUR"),
                          v18 ? QStringLiteral("OKTMO") : QStringLiteral("OKATO"), QStringLiteral("юридического"));
    WriteApplicantAddress(w, applicant.ActualAddress, QStringLiteral("ADDF"), QStringLiteral("ADDR_FACT"), QStringLiteral("OKTMO"),
                          QStringLiteral("фактического"));
    w.Element(QStringLiteral("ORG_SCALE"), QString::number(applicant.OrgScale));
    if (form.ChiefRequired)
        w.Required(QStringLiteral("CHIEF"), head.Text(QStringLiteral("FIO")),
                   QStringLiteral("Не задано ФИО руководителя организации природопользователя"));
    else
        w.Optional(QStringLiteral("CHIEF"), head.Text(QStringLiteral("FIO")));
    w.Optional(QStringLiteral("CHIEF_POST"), head.Text(QStringLiteral("NDOLJ")));
    if (v18) {
        w.Optional(QStringLiteral("PHONE_CHIEF"), head.Text(QStringLiteral("PHONE")));
        w.Optional(QStringLiteral("CHSUB_DOC"), head.Text(QStringLiteral("DOK")));
    }
    w.Element(QStringLiteral("SEP_DIV"), BoolToXmlText(applicant.SeparateDivision));
    if (v18)
        for (const auto& [element, field] : {std::pair{"CURR_ACC", "RSCH"}, std::pair{"BANK", "NAB"},
                                             std::pair{"BIC", "BIK"}, std::pair{"KORR_ACC", "KOR"}})
            w.Optional(QString::fromLatin1(element), a.Text(QString::fromLatin1(field)));
    w.Optional(QStringLiteral("OKPO"), a.Text(QStringLiteral("OKPO")));
    w.Optional(QStringLiteral("OKOPF_CODE"), a.Text(QStringLiteral("KOPF")));
    w.Optional(QStringLiteral("OKOPF_NAME"), a.Text(QStringLiteral("ORGF")));
    w.Optional(QStringLiteral("EGRULIP_NUM"), a.Text(QStringLiteral("NNSV")));
    w.ElementIf(!a.IsNull(QStringLiteral("DATEINN")), QStringLiteral("EGRULIP_DATE"),
                FormatIsoDate(a.Date(QStringLiteral("DATEINN"))));
    w.Optional(QStringLiteral("ISKI"), applicant.Iski);
    w.Element(QStringLiteral("MANUFACTURER"), BoolToXmlText(applicant.Manufacturer));
    w.Element(QStringLiteral("IMPORTER"), BoolToXmlText(applicant.Importer));
    WriteDataPacketOkveds(w, a, v18, QStringLiteral("Не задан ОКВЭД"));
}

#include "modules/waste/core/form2tp/F2tpXmlLoad.h"

#include "modules/waste/core/DM.h"
#include "modules/waste/core/WasteState.h"

#include "platform/db/IBSQL.h"
#include "platform/db/IBTransaction.h"
#include "platform/text/TextRoutines.h"
#include "platform/xml/XmlDocument.h"

#include <QList>
#include <QVariantList>

namespace waste {

namespace {

// The fact elements loaded as amounts, with their O2TPR1 columns.
constexpr std::pair<const char*, const char*> LoadedAmounts[] = {
    {"TP2_BP_ACCUM_WASTE", "NALOTX"}, {"TP2_FORMING", "FACTOB"},      {"TP2_ARRIVAL", "KOLOTX"},
    {"TP2_IMP_ARRIVAL", "KOLOTXIMP"}, {"TP2_ISPOTX", "ISPOTX"},       {"TP2_SOTX", "SOTX"},
    {"TP2_TRANSF", "DRPRED"},         {"TP2_TR_ISPOTX", "DRPREDISP"}, {"TP2_TR_SOTX", "DRPREDOB"},
    {"TP2_TR_STOR", "DRPREDHR"},      {"TP2_TR_DISP", "DRPREDZAH"},   {"TP2_RAZM", "OBRAZM"},
    {"TP2_RAZM_STOR", "OBRAZMHR"},    {"TP2_RAZM_DISP", "OBRAZMZAH"}, {"TP2_ACCUM_WASTE", "ENDOTX"},
};

// An empty text binds as null.
QVariant OrNull(const QString& text)
{
    return text.trimmed().isEmpty() ? QVariant() : QVariant(text);
}

// The statements of one load, run in one transaction of their own.
class TLoadUnit
{
public:
    TLoadUnit() : transaction_(&DM->MainDB) { transaction_.StartTransaction(); }

    void Exec(const QString& sql, const QVariantList& params)
    {
        TIBSQL query(&DM->MainDB, &transaction_);
        query.SetSQL(sql);
        query.Prepare();
        for (int i = 0; i < params.size(); ++i)
            query.Params(i).SetAsVariant(params[i]);
        query.ExecQuery();
        query.Close();
    }
    void Commit() { transaction_.Commit(); }

private:
    TIBTransaction transaction_;   // rolls back when it goes uncommitted
};

struct TOrgValues
{
    QString Inn, Sname, Okato, Okved, Fname, Kpp, Ogrn, RegDate, Okpo, Index, City, House;
};

TOrgValues ReadOrg(const QDomElement& org)
{
    TOrgValues v;
    v.Inn = ChildText(org, QStringLiteral("INN"));
    v.Sname = ReplaceQuotesWithBlanks(ChildText(org, QStringLiteral("SNAME")));
    v.Okato = ChildText(org, QStringLiteral("ADDJ_OKATO"));
    const QDomElement okved = org.firstChildElement(QStringLiteral("OKVED"));
    v.Okved = okved.isNull() || okved.firstChildElement(QStringLiteral("OKVED_CODE")).isNull()
                  ? QStringLiteral("0")
                  : ChildText(okved, QStringLiteral("OKVED_CODE"));
    v.Fname = ChildText(org, QStringLiteral("FNAME"));
    v.Kpp = ChildText(org, QStringLiteral("KPP"));
    v.Ogrn = ChildText(org, QStringLiteral("OGRN"));
    v.RegDate = ChildText(org, QStringLiteral("REG_DATE"));
    v.Okpo = ChildText(org, QStringLiteral("OKPO"));
    v.Index = ChildText(org, QStringLiteral("ADDJ_INDEX"));
    v.City = ReplaceQuotesWithBlanks(ChildText(org, QStringLiteral("ADDR_JUR")));
    v.House = ReplaceQuotesWithBlanks(ChildText(org, QStringLiteral("ADDJ_STREET")));
    return v;
}

// The card changes of answers 2 (update the current enterprise's card) and 3 (a new nature user
// whose code is the INN); Region the region found from the OKATO.
void ChangeCard(TLoadUnit& unit, int answer, const TOrgValues& v, const QString& region)
{
    const QString card = answer == 2 ? WS.Kodp : v.Inn;
    if (answer == 2)
        unit.Exec(QStringLiteral("update B0002 set SNAZ = ?, PNAZ = ?, INN = ?, KPP = ?, REGR = ?, DATEINN = ?, "
                                 "OKPO = ?, OKOH1 = ? where KOD = ?"),
                  {v.Sname, v.Fname, v.Inn, v.Kpp, v.Ogrn, OrNull(v.RegDate), v.Okpo, v.Okved, card});
    else
        unit.Exec(QStringLiteral("insert into B0002 (SNAZ, PNAZ, INN, KPP, REGR, DATEINN, OKPO, KOD, OKOH1) "
                                 "values (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                  {v.Sname, v.Fname, v.Inn, v.Kpp, v.Ogrn, OrNull(v.RegDate), v.Okpo, card, v.Okved});
    unit.Exec(QStringLiteral("delete from ADDRESSES where NUCODE = ? and ID = 0"), {card});
    unit.Exec(QStringLiteral("insert into ADDRESSES (ID, NUCODE, POSTCODE, OKATO, CITY, HOUSE) values (0, ?, ?, ?, ?, ?)"),
              {card, v.Index, v.Okato, v.City, v.House});
    unit.Exec(QStringLiteral("delete from SPISOKKR where KODP = ? and NGDU = ?"), {card, region});
    unit.Exec(QStringLiteral("insert into SPISOKKR (KODP, NGDU) values (?, ?)"), {card, region});
}

}   // namespace

TF2tpLoadResult Load2tpFromXmlFile(const QString& fileName)
{
    TF2tpLoadResult result;
    TXmlDocument document;
    document.LoadFromFile(fileName);
    const QDomElement packet = TopElement(document.Dom(), QStringLiteral("DATA_PACKET_NI"));
    const QDomElement org = packet.firstChildElement(QStringLiteral("ORG_INFO"));
    if (packet.isNull() || org.isNull())
        return result;

    const TOrgValues values = ReadOrg(org);
    const QString region = DM->FindRegionByOkato(values.Okato, WS.Region);
    const int answer = DM->ConfirmFactoryImport(values.Inn, values.Sname);
    if (answer == 0) {
        result.Result = TF2tpLoadResult::Declined;
        return result;
    }

    // The facts, walked from DOC_YEAR on (from the first child when the block has none), all checked
    // before the database is touched.
    const QDomElement report = org.firstChildElement(QStringLiteral("RPT_2TP_WASTE"));
    QList<QVariantList> facts;
    bool incomplete = false;
    int year = WS.Year;
    if (!report.isNull()) {
        const QDomElement docYear = report.firstChildElement(QStringLiteral("DOC_YEAR"));
        bool isYear = false;
        const int fileYear = docYear.text().trimmed().toInt(&isYear);
        if (!docYear.isNull() && isYear)
            year = fileYear;
        for (QDomElement e = docYear.isNull() ? report.firstChildElement() : docYear; !e.isNull();
             e = e.nextSiblingElement()) {
            if (e.tagName() != QLatin1String("RPT_2TP_WASTE_FACT"))
                continue;
            const QString name = ChildText(e, QStringLiteral("NONE_FKKO_NAME"));
            const QString code = ReplaceQuotesWithBlanks(ChildText(e, QStringLiteral("WST_CODE")));
            if (name.isEmpty() || code.trimmed().isEmpty()) {
                incomplete = true;
                break;
            }
            QVariantList row{name.left(100), code, OrNull(ChildText(e, QStringLiteral("WSTYPE")))};
            for (const auto& [element, column] : LoadedAmounts)
                row.append(CommaToPoint(ChildText(e, QString::fromLatin1(element))));
            facts.append(row);
        }
    }
    if (incomplete) {
        result.Result = TF2tpLoadResult::FactIncomplete;
        result.Message = F2tpFactIncompleteText;
        return result;
    }

    TLoadUnit unit;
    if (answer == 2 || answer == 3)
        ChangeCard(unit, answer, values, region);
    if (report.isNull()) {
        unit.Commit();
        result.Result = TF2tpLoadResult::NoReport;
        result.Message = F2tpNoReportText;
        return result;
    }

    unit.Exec(QStringLiteral("delete from O2TPR1 where GNV(PQ) = 0 and KODP = ? and REG = ? and YEAR_ = ?"),
              {WS.Kodp, WS.Region, year});
    unit.Exec(QStringLiteral("delete from O2TPR2 where KODP = ? and REG = ? and YEAR_ = ?"), {WS.Kodp, WS.Region, year});
    unit.Exec(QStringLiteral("delete from O2TPR3 where KODP = ? and REG = ? and YEAR_ = ?"), {WS.Kodp, WS.Region, year});
    QString columns = QStringLiteral("NAMEKTV, KTV, KL_OP");
    for (const auto& [element, column] : LoadedAmounts)
        columns += QStringLiteral(", ") + QString::fromLatin1(column);
    const QString insert = QStringLiteral("insert into O2TPR1 (ID, KODP, YEAR_, REG, ") + columns +
                           QStringLiteral(") values (?, ?, ?, ?") + QStringLiteral(", ?").repeated(18) +
                           QLatin1Char(')');
    for (const QVariantList& fact : facts)
        unit.Exec(insert, QVariantList{DM->NewId(), WS.Kodp, year, WS.Region} + fact);
    unit.Commit();

    WS.Year = year;
    result.Result = TF2tpLoadResult::Loaded;
    result.Year = year;
    result.Facts = int(facts.size());
    return result;
}

}   // namespace waste

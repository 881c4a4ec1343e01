// The declaration's sections of permits, reports and objects, and the operators of outside sites.

#include "modules/fees/core/declaration/DeclarationXml.h"

#include "modules/fees/core/FeeText.h"
#include "modules/fees/core/declaration/TitleSheet.h"

#include "shared/data/ModuleQueries.h"

#include "platform/db/IBSQL.h"
#include "platform/text/TextRoutines.h"

#include <QDate>

namespace feecalc {

namespace {

// Reads the column as text and hands it to DigitsToHexId with the wanted length. Sections refer to
// each other through these identifiers, so an object must be given the same column and the same
// length wherever it is named. An outlet's ID, for instance, is taken at length 16 both in the
// permits and in the water objects.
QString Hex(const TRowValues& row, const char* column, int length)
{
    return DigitsToHexId(RowText(row, column), length);
}

QString Amount(const TRowValues& row, const char* column, int digits)
{
    return PointText(row.value(QString::fromLatin1(column)).toDouble(), digits);
}

// The condition picks limits whose term overlaps the year: begun by its last day and not ended
// before its first. A limit from 1 July 2021 to 30 June 2023 is therefore taken for 2021, 2022 and
// 2023. A null LIMD1 or LIMD2 makes the comparison unknown and drops the row. The values must
// follow the order of the parameters: payer, region, last day, first day.
const QString WasteLimitsInYear = QStringLiteral(
    "(IDPOL is null or IDPOL = -1) and GETNUMVALUE(JOB_CODE) <> 99 and KODP = :KODP and REG starting with :REG "
    "and LIMD1 <= :LAST and LIMD2 >= :FIRST");

}   // namespace

// Keeps one entry per GRORO for SaveExternalStorages, found by a linear search on GRORO alone. The
// INN and the kind of a later call for the same site are ignored, so the order of the calls
// decides what is kept: a site first recorded with 0 is later passed over even if it comes again
// with 1.
void TDeclarationXml::externalStorage(const QString& groro, const QString& inn, int external)
{
    for (const TExternalStorage& site : ExternalStorageMD)
        if (site.GRORO == groro)
            return;   // the first kind seen stays
    ExternalStorageMD.append({groro, inn, external});
}

// Writes three nested levels: the payer's permits valid in the year, the outlets of each permit,
// and the norms of each outlet. SelectRows returns its rows as a list, so the inner selects can
// use the same query_ while an outer loop is still running.
void TDeclarationXml::Save_WATER_DOC(QStringList& list, const QString& code)
{
    // The last day of the year comes before the first because :LAST precedes :FIRST in the
    // statement. Exchanged, the dates would select only permits that span the whole year.
    const QVariantList inYear{code, QDate(year(), 12, 31), QDate(year(), 1, 1)};
    for (const TRowValues& permit :
         SelectRows(query_,
                    QStringLiteral("select IDR, NRAS, DATEO, DATEB, DATEE, DATEPR from WATER_PERMIT_LIST "
                                   "where KODP = :KODP and DATEB <= :LAST and DATEE >= :FIRST order by DATEB, IDR"),
                    inYear)) {
        list << QStringLiteral("<WATER_DOC>");
        // The identifier joins the payer's code and the permit's IDR, each converted at length 16,
        // so equal IDR values under different payers are still told apart by the first half.
        XmlElement(list, QStringLiteral("ID_WD"), DigitsToHexId(code, 16) + Hex(permit, "IDR", 16));
        XmlOptional(list, QStringLiteral("NUM_DOC"), RowText(permit, "NRAS"));
        XmlOptional(list, QStringLiteral("DATE_DOC"), XmlDateOf(permit.value(QStringLiteral("DATEO"))));
        const QVariantList ofPermit{permit.value(QStringLiteral("IDR")), code};
        // WATER_PERMIT_STAN is read here for its outlets and below for its norms. An outlet with
        // norms for five substances has five rows, and without the distinct it would be written
        // five times, each time with all five norms.
        for (const TRowValues& outlet :
             SelectRows(query_,
                        QStringLiteral("select distinct ID from WATER_PERMIT_STAN where IDR = :IDR and KODP = :KODP "
                                       "order by ID"),
                        ofPermit)) {
            list << QStringLiteral("<OBJ_WATER_DOC>");
            XmlElement(list, QStringLiteral("ID_WO"), DigitsToHexId(code, 16) + Hex(outlet, "ID", 16));
            // The dates come from the permit, not from the outlet, so the outlets of one permit
            // all carry the same term.
            XmlOptional(list, QStringLiteral("DATE_BEGIN"), XmlDateOf(permit.value(QStringLiteral("DATEB"))));
            XmlOptional(list, QStringLiteral("DATE_END"), XmlDateOf(permit.value(QStringLiteral("DATEE"))));
            XmlOptional(list, QStringLiteral("DOC_EXT_BDATE"), XmlDateOf(permit.value(QStringLiteral("DATEPR"))));
            // The outlet's ID is appended to the permit's two values, which matches the place of
            // :ID as the third parameter.
            for (const TRowValues& norm :
                 SelectRows(query_,
                            QStringLiteral("select KZW, KZW_NAME, CPDS, CWSS, MPDS, MWSS from WATER_PERMIT_STAN "
                                           "where IDR = :IDR and KODP = :KODP and ID = :ID order by RID"),
                            ofPermit + QVariantList{outlet.value(QStringLiteral("ID"))})) {
                list << QStringLiteral("<WATER_POLLUTANT>");
                XmlOptional(list, QStringLiteral("KZW"), RowText(norm, "KZW"));
                XmlOptional(list, QStringLiteral("KZW_REFNAME"), RowText(norm, "KZW_NAME"));
                XmlOptional(list, QStringLiteral("CPDS"), Amount(norm, "CPDS", 12));
                // The CVSS and MVSS elements are filled from columns spelled CWSS and MWSS; the
                // one-letter difference runs through both pairs, so keep the element names and the
                // column names apart when editing.
                XmlOptional(list, QStringLiteral("CVSS"), Amount(norm, "CWSS", 12));
                XmlOptional(list, QStringLiteral("MPDS"), Amount(norm, "MPDS", 12));
                XmlOptional(list, QStringLiteral("MVSS"), Amount(norm, "MWSS", 12));
                list << QStringLiteral("</WATER_POLLUTANT>");
            }
            list << QStringLiteral("</OBJ_WATER_DOC>");
        }
        list << QStringLiteral("</WATER_DOC>");
    }
}

// Writes the payer's waste limits with their yearly masses per site, then the licences of the
// year. On the way it records the sites in ExternalStorageMD, so it has to run before
// SaveExternalStorages, which has nothing to write until that list is filled.
void TDeclarationXml::Save_WASTE_DOC(QStringList& list, const QString& code)
{
    const QVariantList inYear{code, region(), QDate(year(), 12, 31), QDate(year(), 1, 1)};
    for (const TRowValues& limit :
         SelectRows(query_,
                    QStringLiteral("select ID, LIMN, LIMD3, LIMD1, LIMD2 from WASTE_PMAIN where GNV(NOLIMIT) <> 1 and ") +
                        WasteLimitsInYear + QStringLiteral(" order by LIMD1"),
                    inYear)) {
        // This is the year the limit starts, not the year of the declaration, because the FACT
        // columns are counted from it. LIMD1 cannot be null here, since the select's date
        // condition has already dropped such rows.
        const int firstYear = limit.value(QStringLiteral("LIMD1")).toDate().year();
        list << QStringLiteral("<WASTE_DOC>");
        XmlElement(list, QStringLiteral("ID_WSD"), Hex(limit, "ID", 32));
        XmlOptional(list, QStringLiteral("NUM_DOC"), RowText(limit, "LIMN"));
        XmlOptional(list, QStringLiteral("DATE_DOC"), XmlDateOf(limit.value(QStringLiteral("LIMD3"))));
        XmlOptional(list, QStringLiteral("DATE_BEGIN"), XmlDateOf(limit.value(QStringLiteral("LIMD1"))));
        XmlOptional(list, QStringLiteral("DATE_END"), XmlDateOf(limit.value(QStringLiteral("LIMD2"))));
        list << QStringLiteral("<OBJ_WASTE_DOC>");
        // The payer's code at length 32 is also the ID_EO written by Save_WATER_OBJECT and
        // Save_WASTE_OBJECT, so the three have to be changed together.
        XmlElement(list, QStringLiteral("ID_EO"), DigitsToHexId(code, 32));
        for (const TRowValues& waste :
             SelectRows(query_,
                        QStringLiteral("select ID_WASTE, KTV786, NKTV786, KL_OP, NORM from LIMIT_PHSV "
                                       "where ID_LIMIT = :ID order by KTV786"),
                        {limit.value(QStringLiteral("ID"))})) {
            list << QStringLiteral("<WASTE_POLLUTANT>");
            XmlOptional(list, QStringLiteral("ID_WASTE"), RowText(waste, "KTV786"));
            XmlOptional(list, QStringLiteral("NONE_FKKO"), StripXmlUnsafeChars(RowText(waste, "NKTV786").left(250)));
            XmlOptional(list, QStringLiteral("WTYPE"), RowText(waste, "KL_OP"));
            XmlOptional(list, QStringLiteral("WSNORMY"), Amount(waste, "NORM", 6));
            // Both site selects below take these values in this order: the waste for :IDM, then
            // the limit for :ID_LIMIT.
            const QVariantList ofWaste{waste.value(QStringLiteral("ID_WASTE")), limit.value(QStringLiteral("ID"))};
            // the suppliers' sites, then the accommodation sites
            const auto yearly = [&](const TRowValues& site, const QString& element, const QString& massName, bool withOrg) {
                // FACT for the limit's first year, FACT02 to FACT05 for the following ones when not 0
                const char* const masses[] = {"FACT", "FACT02", "FACT03", "FACT04", "FACT05"};
                // The index serves both as the column and as the distance in years. With a limit
                // from 2021, FACT 10, FACT02 0 and FACT03 5, the elements written are 2021 with 10
                // and 2023 with 5, while 2022 is left out. The first year is written even when
                // FACT is 0, so a site that gets here has at least one element.
                for (int later = 0; later < 5; ++later) {
                    if (later > 0 && RowNumber(site, masses[later]) == 0)
                        continue;
                    list << QLatin1Char('<') + element + QLatin1Char('>');
                    XmlOptional(list, QStringLiteral("YEAR"), QString::number(firstYear + later));
                    XmlOptional(list, QStringLiteral("ID_WSO"), Hex(site, "GRORO", 32));
                    // The organisation is named only for the suppliers' sites. Its identifier is
                    // the INN at length 32, the same form SaveExternalStorages gives to ID_ORG.
                    if (withOrg)
                        XmlOptional(list, QStringLiteral("ID_ORG"), Hex(site, "INN", 32));
                    XmlOptional(list, massName, Amount(site, masses[later], 6));
                    list << QStringLiteral("</") + element + QLatin1Char('>');
                }
            };
            for (const TRowValues& site :
                 SelectRows(query_,
                            QStringLiteral("select S.GRORO, S.FACT, S.FACT02, S.FACT03, S.FACT04, S.FACT05, "
                                           "(select first 1 G.INN from KLGRORO G where G.GRORO = S.GRORO and G.INN is not null) INN "
                                           "from WASTE_SUPPLIERS S where S.IDM = :IDM and S.ID_LIMIT = :ID_LIMIT "
                                           "and GETNUMVALUE(S.PLACE) <> 3"),
                            ofWaste)) {
                // Both values are needed: GRORO and INN form the identifiers here and together are
                // the key by which SaveExternalStorages looks up the site. A site lacking either
                // is neither recorded nor written.
                if (RowText(site, "GRORO").isEmpty() || RowText(site, "INN").isEmpty())
                    continue;
                // Kind 1 makes the site a candidate for an ORG_INFO element, which the ID_ORG
                // written by the next call refers to.
                externalStorage(RowText(site, "GRORO"), RowText(site, "INN"), 1);
                yearly(site, QStringLiteral("TRANSF_YLIMIT"), QStringLiteral("LIMIT_TR"), true);
            }
            for (const TRowValues& site :
                 SelectRows(query_,
                            QStringLiteral("select S.GRORO, S.FACT, S.FACT02, S.FACT03, S.FACT04, S.FACT05, "
                                           "(select first 1 G.INN from KLGRORO G where G.GRORO = S.GRORO and G.INN is not null) INN "
                                           "from WASTE_ACCOMODATION S where S.IDM = :IDM and S.ID_LIMIT = :ID_LIMIT "
                                           "and S.YEAR_ = 0 and GETNUMVALUE(S.PLACE) = 2"),
                            ofWaste)) {
                if (RowText(site, "GRORO").isEmpty() || RowText(site, "INN").isEmpty())
                    continue;
                // Kind 0 enters the site in the list without asking for an ORG_INFO element. If
                // the same waste also names the site among its suppliers, the loop above has
                // already recorded it, and that kind 1 stays.
                externalStorage(RowText(site, "GRORO"), RowText(site, "INN"), 0);
                yearly(site, QStringLiteral("OBJ_YLIMIT"), QStringLiteral("LIMIT_SE"), false);
            }
            list << QStringLiteral("</WASTE_POLLUTANT>");
        }
        list << QStringLiteral("</OBJ_WASTE_DOC>") << QStringLiteral("</WASTE_DOC>");
    }

    const QList<TRowValues> licences =
        SelectRows(query_,
                   QStringLiteral("select ID, LIC_SER, LIC_NMB, LIC_DATE, ISSUED_NAME from WASTE_ORO_LIST "
                                  "where LIC_NMB is not null and KODP = :KODP and REG starting with :REG "
                                  "and YEAR_ = :YEAR_ order by GRORO"),
                   {code, region(), year()});
    // Leaving here keeps an empty WASTE_LIC element out of the declaration when the payer has no
    // numbered licence in the year.
    if (licences.isEmpty())
        return;
    list << QStringLiteral("<WASTE_LIC>");
    for (const TRowValues& licence : licences) {
        XmlElement(list, QStringLiteral("ID_LIC"), Hex(licence, "ID", 32));
        XmlOptional(list, QStringLiteral("NUM_DOC"), RowText(licence, "LIC_SER") + QLatin1Char(' ') + RowText(licence, "LIC_NMB"));
        XmlOptional(list, QStringLiteral("DATE_DOC"), XmlDateOf(licence.value(QStringLiteral("LIC_DATE"))));
        XmlOptional(list, QStringLiteral("ISSUED_NAME"), RowText(licence, "ISSUED_NAME"));
        XmlElement(list, QStringLiteral("PERMANENT_FLAG"), QStringLiteral("false"));
    }
    list << QStringLiteral("</WASTE_LIC>");
}

// Writes one element per technical report of the payer in the year. The result is 0 on success, or
// whatever noActualOktmo answers when the payer's address has no OKTMO; that test comes before the
// first output, so nothing is left half written in the list.
int TDeclarationXml::Save_DOC_TECH_RPT(QStringList& list, const QString& code)
{
    // Taking value(0) of the list gives an empty row when the payer has no card, so the texts
    // below come out empty instead of the access failing.
    const TRowValues card =
        SelectRows(query_, QStringLiteral("select SNAZ, PNAZ, INN, KPP from B0002 where KOD = :KOD"), {code}).value(0);
    const TRowValues actual = address(code, 2);
    if (RowText(actual, "OKTMO").trimmed().isEmpty()) {
        return noActualOktmo(code);
    }
    // The office code is read from the title sheet of the declaration's own payer, region and
    // period. The reports belong to the payer passed as code, which may be another one.
    const QString rpn = GetSqlValue(query_,
                                    QStringLiteral("select first 1 RPN_CODE from PAYMENT_TITLE where KODP = :KODP "
                                                   "and REG starting with :REG and YEAR_ = :YEAR_ and PQ = :PQ"),
                                    {sheet_.Context.Kodp, region(), year(), sheet_.Context.Period});
    for (const TRowValues& report :
         SelectRows(query_,
                    QStringLiteral("select NPN, DAS, YEAR_ from TO_TIT where KODP = :KODP and REG starting with :REG "
                                   "and YEAR_ = :YEAR_ order by DAS, ID"),
                    {code, region(), year()})) {
        list << QStringLiteral("<DOC_TECH_RPT>");
        XmlOptional(list, QStringLiteral("DTR_ID"), Hex(report, "NPN", 32));
        XmlOptional(list, QStringLiteral("RPT_REGNUM"), RowText(report, "NPN"));
        // The document's identifier is asked from NewId for each report, whereas DTR_ID is derived
        // from NPN and stays the same from one export to the next.
        XmlOptional(list, QStringLiteral("EDOC_ID"), NewId(query_));
        XmlOptional(list, QStringLiteral("DOC_DATE"), XmlDateOf(report.value(QStringLiteral("DAS"))));
        XmlOptional(list, QStringLiteral("DOC_YEAR"), RowText(report, "YEAR_"));
        XmlOptional(list, QStringLiteral("ROSPRIR"), rpnName(rpn));
        XmlOptional(list, QStringLiteral("FNAME"), Cleaned(card.value(QStringLiteral("SNAZ"))));
        XmlOptional(list, QStringLiteral("SNAME"), Cleaned(card.value(QStringLiteral("PNAZ"))));
        XmlOptional(list, QStringLiteral("ADDR_STR"), RowText(actual, "ADDRESS"));
        XmlOptional(list, QStringLiteral("INN"), RowText(card, "INN"));
        XmlOptional(list, QStringLiteral("KPP"), RowText(card, "KPP"));
        XmlOptional(list, QStringLiteral("OKATO"), RowText(actual, "OKTMO"));
        list << QStringLiteral("</DOC_TECH_RPT>");
    }
    return 0;
}

// Writes the payer's outlets, the objects that the permits of Save_WATER_DOC point to. As in
// Save_DOC_TECH_RPT, a missing OKTMO ends the work before any output.
int TDeclarationXml::Save_WATER_OBJECT(QStringList& list, const QString& code)
{
    // While WaterUsers is unset every payer passes. Once it is set, a payer outside it is skipped
    // with success, and this happens before the address test so that its missing OKTMO is not
    // reported.
    if (WaterUsers && !WaterUsers->contains(code))
        return 0;
    const TRowValues actual = address(code, 2);
    if (RowText(actual, "OKTMO").trimmed().isEmpty()) {
        return noActualOktmo(code);
    }
    for (const TRowValues& outlet :
         SelectRows(query_,
                    QStringLiteral("select ID, NAIM from WATER_OBJ where KLASS = 1 and KODP = :KODP "
                                   "and REG starting with :REG order by ID"),
                    {code, region()})) {
        list << QStringLiteral("<WATER_OBJECT>");
        // This has to be built exactly as the ID_WO in Save_WATER_DOC, payer first and outlet
        // second, or the permits would refer to outlets that are not in the declaration.
        XmlElement(list, QStringLiteral("ID_WO"), DigitsToHexId(code, 16) + Hex(outlet, "ID", 16));
        XmlOptional(list, QStringLiteral("NAME_WO"), RowText(outlet, "NAIM"));
        XmlOptional(list, QStringLiteral("OKATO"), RowText(actual, "OKTMO"));
        XmlOptional(list, QStringLiteral("ADDR_WO"), Cleaned(actual.value(QStringLiteral("ADDRESS"))));
        XmlElement(list, QStringLiteral("OBJ_EXPLOITATION"), QStringLiteral("1"));
        XmlElement(list, QStringLiteral("ID_EO"), DigitsToHexId(code, 32));
        list << QStringLiteral("</WATER_OBJECT>");
    }
    return 0;
}

// Writes the year's waste sites whose OKTMO occurs in the payer's own waste calculation. The sites
// are sought among all the payers that SPISOKALLPRNAME lists for the main one, not just under this
// code.
void TDeclarationXml::Save_WASTE_OBJECT(QStringList& list, const QString& code)
{
    QStringList written;
    // The value list holds one value per distinct parameter name in order of first appearance, so
    // :KODP and :YEAR_ are given once although each stands in the statement twice.
    for (const TRowValues& site :
         SelectRows(query_,
                    QStringLiteral("select distinct ID, GRORO, OKTMO, NAME, PLACE, FL4, FL5 from WASTE_ORO_LIST "
                                   "where KODP in (select KODP from SPISOKALLPRNAME((select first 1 KODP from GETMAINPR(:KODP)))) "
                                   "and YEAR_ = :YEAR_ and OKTMO in (select OKATO from WASTE_PAYMENT "
                                   "where YEAR_ = :YEAR_ and KODP = :KODP)"),
                    {code, year()})) {
        const QString groro = RowText(site, "GRORO");
        // The distinct covers seven columns, so a site entered twice with different names still
        // arrives as two rows. Only the first row of a GRORO is written, which keeps its ID_WSO
        // from appearing twice in this section.
        if (written.contains(groro))
            continue;
        written << groro;
        list << QStringLiteral("<WASTE_OBJECT>");
        XmlOptional(list, QStringLiteral("ID_WSO"), DigitsToHexId(groro, 32));
        XmlOptional(list, QStringLiteral("NAME_WSO"), RowText(site, "NAME"));
        // A code of up to 9 characters passes, and a longer one, such as 11 characters, is
        // reported as an OKATO. The loop goes on after the message, so one run reports every such
        // site, and ExportFailed carries the failure since the method returns nothing.
        if (RowText(site, "OKTMO").size() > 9) {
            message(QStringLiteral("Необходимо указать ОКТМО а не ОКАТО для объекта размещения ") + groro +
                        QStringLiteral(" в расчете платы за размещение отходов, плательщик ") + code + QLatin1Char(' ') +
                        GetEnterpriseShortName(query_, code),
                    QStringLiteral("Предупреждение..."));
            ExportFailed = true;
        }
        XmlOptional(list, QStringLiteral("OKATO"), RowText(site, "OKTMO"));
        XmlOptional(list, QStringLiteral("ADDR_WSO"), RowText(site, "PLACE"));
        // A null flag converts to 0 and is therefore written as false; 1 is the only value that
        // gives true.
        XmlElement(list, QStringLiteral("IND_ZONE"), site.value(QStringLiteral("FL4")).toInt() == 1 ? QStringLiteral("true") : QStringLiteral("false"));
        XmlElement(list, QStringLiteral("IND_SPEC"), site.value(QStringLiteral("FL5")).toInt() == 1 ? QStringLiteral("true") : QStringLiteral("false"));
        XmlOptional(list, QStringLiteral("REGNUM_WSO"), groro);
        XmlElement(list, QStringLiteral("OBJ_EXPLOITATION"), QStringLiteral("1"));
        XmlElement(list, QStringLiteral("ID_EO"), DigitsToHexId(code, 32));
        list << QStringLiteral("</WASTE_OBJECT>");
    }
}

// Writes the operators of the outside sites that Save_WASTE_DOC recorded with kind 1, each with
// its site nested inside. Incomplete or unknown sites are skipped one by one and the result is
// still 0, so the caller learns of them from the messages alone.
int TDeclarationXml::SaveExternalStorages(QStringList& list)
{
    for (const TExternalStorage& site : ExternalStorageMD) {
        if (site.External != 1 || site.GRORO.isEmpty() || site.INN.isEmpty())
            continue;
        // The recorded INN is part of the key because KLGRORO can hold several rows for one GRORO,
        // and the operator written must be the one that ID_ORG already names in the limits.
        const QList<TRowValues> rows = SelectRows(
            query_,
            QStringLiteral("select first 1 NAME, OWNER, OGRN, REG_DATE, KPP, OKTMO, ADDJ_INDEX, ADDR_JUR, ADDJ_STREET, "
                           "CITY from KLGRORO where GRORO = :GRORO and INN = :INN"),
            {site.GRORO, site.INN});
        if (rows.isEmpty())
            continue;
        const TRowValues& row = rows.first();
        const std::pair<const char*, const char*> checks[] = {
            {"NAME", " не указано наименование эксплуатирующей организации"},
            {"ADDJ_INDEX", " не указан индекс эксплуатирующей организации"},
            {"ADDR_JUR", " не указан населенный пункт местанахождения эксплуатирующей организации"},
            {"ADDJ_STREET", " не указана улица местанахождения эксплуатирующей организации"}};
        bool complete = true;
        // The flag limits the messages to one per site: with both the index and the street empty,
        // only the index is reported, and the street shows up on the next run once the index is
        // filled in.
        for (const auto& [column, text] : checks)
            if (complete && RowText(row, column).trimmed().isEmpty()) {
                message(QStringLiteral("Для полигона ") + site.GRORO + QString::fromUtf8(text), QStringLiteral("Внимание!"));
                complete = false;
            }
        // The test is finished before ORG_INFO is opened, so a skipped site leaves no unclosed
        // element.
        if (!complete)
            continue;
        list << QStringLiteral("<ORG_INFO>");
        XmlElement(list, QStringLiteral("ID_ORG"), DigitsToHexId(site.INN, 32));
        // Both names of the organisation come from OWNER; the column NAME is the name of the site
        // and goes to NAME_WSO below.
        XmlElement(list, QStringLiteral("FNAME"), RowText(row, "OWNER"));
        XmlElement(list, QStringLiteral("SNAME"), RowText(row, "OWNER"));
        XmlElement(list, QStringLiteral("FINDIVID"), QStringLiteral("false"));
        XmlElement(list, QStringLiteral("INN"), site.INN);
        XmlElement(list, QStringLiteral("OGRN"), RowText(row, "OGRN"));
        XmlElement(list, QStringLiteral("REG_DATE"), XmlDateOf(row.value(QStringLiteral("REG_DATE"))));
        XmlElement(list, QStringLiteral("KPP"), RowText(row, "KPP"));
        XmlElement(list, QStringLiteral("ADDJ_OKATO"), RowText(row, "OKTMO"));
        XmlElement(list, QStringLiteral("ADDJ_INDEX"), RowText(row, "ADDJ_INDEX"));
        XmlElement(list, QStringLiteral("ADDR_JUR"), RowText(row, "ADDR_JUR"));
        XmlElement(list, QStringLiteral("ADDJ_STREET"), RowText(row, "ADDJ_STREET"));
        XmlElement(list, QStringLiteral("ORG_SCALE"), QStringLiteral("0"));
        XmlElement(list, QStringLiteral("SEP_DIV"), QStringLiteral("false"));
        XmlElement(list, QStringLiteral("MANUFACTURER"), QStringLiteral("false"));
        XmlElement(list, QStringLiteral("IMPORTER"), QStringLiteral("false"));
        list << QStringLiteral("<WASTE_OBJECT>");
        // The GRORO at length 32 gives the same identifier as the ID_WSO in the yearly limits,
        // which is how a transfer finds its site here.
        XmlElement(list, QStringLiteral("ID_WSO"), DigitsToHexId(site.GRORO, 32));
        XmlElement(list, QStringLiteral("NAME_WSO"), RowText(row, "NAME"));
        XmlElement(list, QStringLiteral("OKATO"), RowText(row, "OKTMO"));
        XmlElement(list, QStringLiteral("ADDR_WSO"), RowText(row, "CITY"));
        XmlElement(list, QStringLiteral("OBJ_EXPLOITATION"), QStringLiteral("1"));
        XmlElement(list, QStringLiteral("AREA_INFO"), QStringLiteral("0"));
        XmlElement(list, QStringLiteral("IS_BOAT"), QStringLiteral("false"));
        XmlElement(list, QStringLiteral("IND_ZONE"), QStringLiteral("false"));
        XmlElement(list, QStringLiteral("IND_SPEC"), QStringLiteral("true"));
        list << QStringLiteral("</WASTE_OBJECT>") << QStringLiteral("</ORG_INFO>");
    }
    return 0;
}

}   // namespace feecalc

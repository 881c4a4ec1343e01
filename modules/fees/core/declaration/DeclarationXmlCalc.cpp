// The declaration's calculation by OKTMO: one TOTAL_CALC per code with the sums of its nature users,
// their advance payments and amounts by budget code, then each one's air and gas blocks of the bridge,
// water fee by outlet and waste fee by limit.

#include "modules/fees/core/declaration/DeclarationXml.h"

#include "modules/fees/core/declaration/TitleSheet.h"

#include "shared/data/FeeLaw.h"
#include "shared/data/ModuleQueries.h"

#include "platform/db/IBSQL.h"
#include "platform/text/TextRoutines.h"

#include <QDate>

namespace feecalc {

namespace {

// Amounts are formatted with 2 as the precision; waterPayments passes 12 for its sums and
// quantities, and wastePayment 6 for the waste quantities, so this helper is not for those.
QString Money(double value)
{
    return PointText(value, 2);
}

}   // namespace

// Fills the shared DeclarationValues first and writes from it afterwards, so the totals depend on
// the gathering loop having run for the same oktmo. Whatever the record held before the call is
// lost. The result is 0 on every path.
int TDeclarationXml::Save_CALC_PAYMENT(QStringList& list, const QString& oktmo)
{
    TDeclarationValues& v = DeclarationValues;
    // Cleared once, ahead of the loop: the users of the code are gathered into this one record and
    // the totals are read only after the last of them. Clearing inside the loop would throw away
    // the earlier users.
    v.ClearFormRecord();
    QStringList users;
    // The users keep the order of KodpOktmo, and the same list later drives the per-user blocks.
    // With no match the list stays empty: TOTAL_CALC is still written with its sums, but without a
    // bridge, water or waste block.
    for (const auto& [kodp, code] : sheet_.KodpOktmo)
        if (code == oktmo)
            users << kodp;
    for (const QString& kodp : users)
        GetDataForFactory(query_, sheet_, v, kodp, region(), true, true, dpYear, year());
    // the gas information block describes the first nature user of the code
    if (!users.isEmpty())
        bridgeBlock(list, users.first(), QStringLiteral("PNGCALC"), QStringLiteral("INFO"));

    // Opened only after the INFO block, because the order of the lines in the list is the order in
    // the document: that block stands before TOTAL_CALC, not inside it.
    list << QStringLiteral("<TOTAL_CALC>");
    XmlElement(list, QStringLiteral("OKATO"), oktmo);
    XmlElement(list, QStringLiteral("CF_ES_WS"), QStringLiteral("1.00"));
    XmlElement(list, QStringLiteral("CF_ES_EM"), QStringLiteral("1.00"));
    XmlElement(list, QStringLiteral("KBK"), DeclarationKbk);
    // Pairs an element with the form line that feeds it, in the order the elements are written. A
    // null line means that no value is looked up and a plain "0" goes out.
    const std::pair<const char*, const char*> sums[] = {
        {"S_NOPRIV", "020"}, {"S_AIRPDV", "041"}, {"S_AIRVSV", "042"}, {"S_AIRLIM", "043"}, {"S_TRANSP", nullptr},
        {"S_WTPDS", "081"},  {"S_WTVSS", "082"},  {"S_WTLIM", "083"},  {"S_WSINLIM", "101"}, {"S_WSNOLIM", "102"},
        {"S_ACTION", nullptr}, {"S_SOCIAL", nullptr}, {"S_SEWAGE", nullptr}, {"S_PAY", "130"}, {"S_NOPRIV", "130"},
        {"S_AIRPDV_APG", "061"}, {"S_AIRVSV_APG", "062"}, {"S_AIRLIM_APG", "063"}, {"S_AIRLIM_APG_ZM", nullptr}};
    // XmlOptional is called without its zero flag here, so a sum of 0.00 is written too; only a
    // blank text would be left out.
    for (const auto& [name, line] : sums)
        XmlOptional(list, QString::fromLatin1(name),
                    line ? Money(v[QString::fromLatin1(line)]) : QStringLiteral("0"));

    // Indexed by kind: 0 air, 1 gas, 2 water, 3 waste. The last place is empty because the waste
    // code depends on the year and is fetched by WasteKbk in the lambda below. The same order is
    // built into the line numbers 141, 21, 131 and 151 plus kind, so it can't be changed on its
    // own.
    const QString kbks[4] = {AirKbk, GasKbk, WaterKbk, QString()};
    const auto kbk = [&](int kind) { return kind == 3 ? WasteKbk(query_, year()) : kbks[kind]; };
    for (int kind = 0; kind < 4; ++kind) {
        const QString line = QString::number(141 + kind);
        const double q[3] = {v[line + QStringLiteral("_1")], v[line + QStringLiteral("_2")], v[line + QStringLiteral("_3")]};
        // A kind with no advance payment gets no block. One amount other than zero is enough for
        // the block, and then the zero ones are written beside it as well.
        if (q[0] == 0 && q[1] == 0 && q[2] == 0)
            continue;
        list << QStringLiteral("<CP_ADV_PAYMENTS>");
        XmlElement(list, QStringLiteral("KBK"), kbk(kind));
        for (int i = 0; i < 3; ++i)
            XmlOptional(list, QStringLiteral("AP_Q%1").arg(i + 1), Money(q[i]));
        list << QStringLiteral("</CP_ADV_PAYMENTS>");
    }
    // Writes a block for each pairing of four kinds and four sum types, 16 in total, with zero
    // sums kept, unlike the advance payments above.
    for (int kind = 0; kind < 4; ++kind) {
        // The flag swaps the line groups behind sum types 3 and 4: normally type 3 starts at 131
        // and type 4 at 151, inverted the other way round. Types 1 and 2 are not touched.
        const int payable = InvertLines130And150 ? 151 : 131;
        const int toPay = InvertLines130And150 ? 131 : 151;
        const QString code = kbk(kind);
        for (int type = 1; type <= 4; ++type) {
            list << QStringLiteral("<CP_OKATO_SUM>");
            XmlElement(list, QStringLiteral("SUM_TYPE"), QString::number(type));
            XmlElement(list, QStringLiteral("KBK"), code);
            // Type 2 is a fixed zero. The others take a base line plus kind, padded to three
            // digits to match the keys of the record: type 1 for air is 21 + 0, read as "021";
            // type 4 for waste is 151 + 3 = "154", or "134" when the lines are inverted.
            if (type == 2)
                XmlElement(list, QStringLiteral("SUM_TOTAL"), QStringLiteral("0"));
            else
                XmlOptional(list, QStringLiteral("SUM_TOTAL"),
                            Money(v[QStringLiteral("%1").arg((type == 1 ? 21 : type == 3 ? payable : toPay) + kind, 3, 10,
                                                             QLatin1Char('0'))]));
            list << QStringLiteral("</CP_OKATO_SUM>");
        }
    }
    // A user's blocks stay together, in the order air, gas, water, waste, before the next user
    // starts. The two bridge blocks may add nothing, while wastePayment adds its element even for
    // a user without waste limits.
    for (const QString& kodp : users) {
        progress(stepOf(kodp, QStringLiteral(" Расчет платы за выбросы...")), 1, 2);
        bridgeBlock(list, kodp, QStringLiteral("AIRCALC"), QStringLiteral("0"));
        progress(stepOf(kodp, QStringLiteral(" Расчет платы за сжигание ПНГ...")), 1, 2);
        bridgeBlock(list, kodp, QStringLiteral("PNGCALC"), QStringLiteral("1"));
        progress(QStringLiteral("Выгрузка расчета суммы платы за сбросы ЗВ в водные объекты"), 1, 2);
        waterPayments(list, kodp);
        wastePayment(list, kodp, oktmo);
    }
    list << QStringLiteral("</TOTAL_CALC>");
    return 0;
}

// Works on two levels over the same rows of PLATA_WATER_DATA: a grouped query gives one
// WATER_PAYMENT with totals per WID, and a second query gives its WATER_FACT rows. The filters
// must stay equal in both, or the totals would no longer match the rows under them. A user with no
// rows adds nothing.
void TDeclarationXml::waterPayments(QStringList& list, const QString& kodp)
{
    // The explicit this-> is needed: the local variable already hides the method of the same name
    // within its own initialiser. The address is read once and repeated for each outlet.
    const QString address = Cleaned(this->address(kodp, 2).value(QStringLiteral("ADDRESS")));
    // Values follow the order in which the parameters first appear in the SQL text. The inner
    // query adds WID at the end, so its :WID has to remain the last parameter.
    const QVariantList ofUser{kodp, region(), year()};
    // The coalesce calls matter in S_WATER: in SQL a null in one of the three columns would make
    // that row's sum null, and the row's other two amounts would drop out of the total.
    for (const TRowValues& outlet :
         SelectRows(query_,
                    QStringLiteral("select WID, sum(SPDC) SPDC, sum(SLIM) SLIM, sum(SPRES) SPRES, "
                                   "sum(coalesce(SPDC, 0) + coalesce(SLIM, 0) + coalesce(SPRES, 0)) S_WATER "
                                   "from PLATA_WATER_DATA where KODP = :KODP and REG starting with :REG "
                                   "and YEAR_ = :YEAR_ and QUART = 5 group by WID order by WID"),
                    ofUser)) {
        list << QStringLiteral("<WATER_PAYMENT>");
        // The outlet id joins two ids requested with 16, the user's and the outlet's, so the same
        // WID under two users gives different ids. The order of the halves is part of the id.
        XmlElement(list, QStringLiteral("ID_WO"), DigitsToHexId(kodp, 16) + DigitsToHexId(RowText(outlet, "WID"), 16));
        XmlElement(list, QStringLiteral("CF_ES_WT"), QStringLiteral("1"));
        // The coefficient arrives as text and may carry a decimal comma; "1,5" becomes "1.5" for
        // the document.
        XmlElement(list, QStringLiteral("CF_PA"),
                   GetSqlValue(query_,
                               QStringLiteral("select first 1 KES from WATER_OBJ_INFO where KODP = :KODP and ID = :ID "
                                              "and YEAR_ = :YEAR_"),
                               {kodp, outlet.value(QStringLiteral("WID")), year()})
                       .replace(QLatin1Char(','), QLatin1Char('.')));
        XmlElement(list, QStringLiteral("CF_PI"), QStringLiteral("1"));
        XmlElement(list, QStringLiteral("ADDR_WO"), address);
        XmlElement(list, QStringLiteral("SPDS"), PointText(RowNumber(outlet, "SPDC"), 12));
        XmlElement(list, QStringLiteral("SLIM"), PointText(RowNumber(outlet, "SLIM"), 12));
        XmlElement(list, QStringLiteral("SSVLIM"), PointText(RowNumber(outlet, "SPRES"), 12));
        XmlElement(list, QStringLiteral("S_WATER"), PointText(RowNumber(outlet, "S_WATER"), 12));
        for (const TRowValues& fact :
             SelectRows(query_,
                        QStringLiteral("select KZW, KZW_NAME, PDCG, LIMG, PSBG, PL_PDCG, PL_LIMG, PL_PRESG, CPDS, CLIM, "
                                       "SPDC, SLIM, SPRES from PLATA_WATER_DATA where KODP = :KODP "
                                       "and REG starting with :REG and YEAR_ = :YEAR_ and QUART = 5 and WID = :WID "
                                       "order by ID"),
                        ofUser + QVariantList{outlet.value(QStringLiteral("WID"))})) {
            list << QStringLiteral("<WATER_FACT>");
            XmlElement(list, QStringLiteral("KZW"), RowText(fact, "KZW"));
            XmlElement(list, QStringLiteral("KZW_REFNAME"), Cleaned(fact.value(QStringLiteral("KZW_NAME"))));
            // Element and column names cross here: the element VSS takes the column LIMG, while
            // the element LIMG takes PL_LIMG. Match by pair, not by name.
            for (const auto& [name, column] : {std::pair{"PDS", "PDCG"}, std::pair{"VSS", "LIMG"}, std::pair{"SBG", "PSBG"},
                                               std::pair{"PDSG", "PL_PDCG"}, std::pair{"LIMG", "PL_LIMG"},
                                               std::pair{"SVLIMG", "PL_PRESG"}})
                XmlElement(list, QString::fromLatin1(name), PointText(RowNumber(fact, column), 12));
            // CPDS and CLIM are other columns than SPDC and SLIM, which feed the SPDS and SLIM
            // elements below in spite of the similar names.
            XmlElement(list, QStringLiteral("NPLATA_PDS"), Money(RowNumber(fact, "CPDS")));
            XmlElement(list, QStringLiteral("NPLATA_VSS"), Money(RowNumber(fact, "CLIM")));
            for (const char* name : {"CF_SP", "CF_SS", "CF_FB"})
                XmlElement(list, QString::fromLatin1(name), QStringLiteral("1.00"));
            XmlElement(list, QStringLiteral("SPDS"), PointText(RowNumber(fact, "SPDC"), 12));
            XmlElement(list, QStringLiteral("SLIM"), PointText(RowNumber(fact, "SLIM"), 12));
            XmlElement(list, QStringLiteral("SSVLIM"), PointText(RowNumber(fact, "SPRES"), 12));
            // Added up here because the inner query selects no S_WATER; it uses the same three
            // columns as the outlet's total.
            XmlElement(list, QStringLiteral("S_WATER"),
                       PointText(RowNumber(fact, "SPDC") + RowNumber(fact, "SLIM") + RowNumber(fact, "SPRES"), 12));
            XmlElement(list, QStringLiteral("CF_SR"), QStringLiteral("1.00"));
            list << QStringLiteral("</WATER_FACT>");
        }
        list << QStringLiteral("</WATER_PAYMENT>");
    }
}

// Writes one WASTE_PAYMENT per user. Without a limit in the year the placement site and the
// WASTE_FACT rows are missing, but the fixed elements and the sums are still written.
void TDeclarationXml::wastePayment(QStringList& list, const QString& kodp, const QString& oktmo)
{
    list << QStringLiteral("<WASTE_PAYMENT>");
    // Taken from the sheet's context and not from the kodp argument, so it is the same in each
    // user's block.
    XmlElement(list, QStringLiteral("ID_EO"), DigitsToHexId(sheet_.Context.Kodp, 32));
    // Picks the limits whose term overlaps the year, not just those that start in it. For 2023 a
    // limit from 1 July 2022 to 30 June 2023 is taken, one that ended on 31 December 2022 is not.
    // The order by LIMD1 also decides which limit supplies KECW below.
    const QList<TRowValues> limits = SelectRows(
        query_,
        QStringLiteral("select ID, KECW from WASTE_PMAIN where (IDPOL is null or IDPOL = -1) "
                       "and GETNUMVALUE(JOB_CODE) <> 99 and KODP = :KODP and REG starting with :REG "
                       "and LIMD1 <= :LAST and LIMD2 >= :FIRST order by LIMD1"),
        {kodp, region(), QDate(year(), 12, 31), QDate(year(), 1, 1)});
    if (!limits.isEmpty()) {
        // The site is sought by year and OKTMO among the users under the main one of the context.
        // With no row found, value(0) gives an empty row, so GRORO is empty and the site's
        // elements are skipped.
        const TRowValues site =
            SelectRows(query_,
                       QStringLiteral("select first 1 GRORO, NAME, PLACE, OWNER from WASTE_ORO_LIST where KODP in "
                                      "(select KODP from SPISOKALLPRNAME((select first 1 KODP from GETMAINPR(:KODP)))) "
                                      "and YEAR_ = :YEAR_ and OKTMO = :OKTMO"),
                       {sheet_.Context.Kodp, year(), oktmo})
                .value(0);
        const QString groro = RowText(site, "GRORO");
        if (!groro.isEmpty()) {
            XmlElement(list, QStringLiteral("ID_WSO"), DigitsToHexId(groro, 32));
            XmlElement(list, QStringLiteral("NAME_WSO"), RowText(site, "NAME"));
            XmlElement(list, QStringLiteral("ADDR_WSO"), RowText(site, "PLACE"));
            XmlOptional(list, QStringLiteral("SNAME_ORG"), RowText(site, "OWNER"));
            // ID_ORG appears only if the site is in ExternalStorageMD, which therefore has to be
            // filled before the calculation is written. The first entry with this GRORO wins, so a
            // repeated one can't produce a second element.
            for (const TExternalStorage& storage : ExternalStorageMD)
                if (storage.GRORO == groro) {
                    XmlElement(list, QStringLiteral("ID_ORG"), DigitsToHexId(storage.INN, 32));
                    break;
                }
        }
    }
    XmlElement(list, QStringLiteral("FROF"), QStringLiteral("0"));
    bool isInt = false;
    // Only the earliest limit's KECW counts, and only if its whole text is an integer: "2" gives
    // 2, while "1.5", a blank text or no limit at all leaves isInt false and gives 1.
    const int kecw = limits.isEmpty() ? 0 : limits.first().value(QStringLiteral("KECW")).toString().toInt(&isInt);
    XmlElement(list, QStringLiteral("CF_PA"), isInt ? QString::number(kecw) : QStringLiteral("1"));
    XmlElement(list, QStringLiteral("CF_WF"), QStringLiteral("1.00"));

    // PQ is worked out from the context: Period 4 with Mode 1 gives 4 + 6 + 6 = 16. A region that
    // counts as the number 0 switches the region filter off, and rows without an OKATO are taken
    // whichever oktmo is asked for.
    const TRowValues sums = SelectRows(
        query_,
        QStringLiteral("select sum(KLIMPLATA) KLIMPLATA, sum(LTPLATA) LTPLATA from WASTE_PAY_OKATO "
                       "where KODP in (select KODP from SPISOKALLPRNAME(:KODP)) "
                       "and (REG starting with :REG or GETNUMVALUE(:REG) = 0) and YEAR_ = :YEAR_ and PQ = :PQ "
                       "and (OKATO = :OKTMO or OKATO is null)"),
        {kodp, region(), year(), sheet_.Context.Period + 6 * sheet_.Context.Mode + 6, oktmo}).value(0);
    XmlOptional(list, QStringLiteral("EO_OBJ_NAME"), GetEnterpriseShortName(query_, kodp));
    XmlElement(list, QStringLiteral("IND_ZONE"), QStringLiteral("true"));
    XmlElement(list, QStringLiteral("IND_SPEC"), QStringLiteral("true"));
    XmlOptional(list, QStringLiteral("TOTALLCOST_LIM"), Money(RowNumber(sums, "KLIMPLATA")));
    // The over-limit part is not stored in this query but is the rest of the total: LTPLATA 1500
    // and KLIMPLATA 1200 give 300.00, with S_WASTE 1500.00.
    XmlOptional(list, QStringLiteral("TOTALLCOST_SVLIM"), Money(RowNumber(sums, "LTPLATA") - RowNumber(sums, "KLIMPLATA")));
    XmlElement(list, QStringLiteral("S_WASTE"), Money(RowNumber(sums, "LTPLATA")));
    XmlElement(list, QStringLiteral("IN_GRORO"), QStringLiteral("true"));
    XmlElement(list, QStringLiteral("NO_EFFECT"), QStringLiteral("false"));
    XmlElement(list, QStringLiteral("WSP_TKO"), QStringLiteral("0"));

    // the law's over-limit coefficient of the year, the one the fee was computed with
    const double overLimit = LawCoefficient(*query_.Database(), *query_.Transaction(), TFeeRegime::WasteOverLimit, year());
    // Walks the limits in date order and writes their wastes by ID. The PQ condition belongs to
    // the join: a waste without a matching WASTE_FACT row still gets its element, whereas the same
    // condition in the where clause would drop it.
    for (const TRowValues& limit : limits)
        for (const TRowValues& w : SelectRows(
                 query_,
                 QStringLiteral(
                     "select a.KTV786, a.NAME786, a.KL_OP, a.WTYPE, a.LIMIT ALIMIT, a.PLATA, b.FORMING, b.ARRIVAL, "
                     "b.ISPOTX, b.SOTX, b.SENTED, b.DRPREDZAH, b.ACCUMUL_SUM, b.RAZM, b.LIMIT BLIMIT, b.SVLIMIT, "
                     "b.ACCUMUL_24, GNV(b.LIMPLATA) + GNV(b.LIMPLATA_CP) LIMCOST, "
                     "GNV(b.SVLIMPLATA) + GNV(b.SVLIMPLATA_CP) SVLIMCOST, "
                     "GNV(b.TOTALLCOST_LGZ) + GNV(b.TOTALLCOST_LGX) SWASTE "
                     "from WASTE_PAYMENT a left join WASTE_FACT b on b.IDM = a.ID and b.PQ = :PQ "
                     "where a.KODP = :KODP and a.YEAR_ = :YEAR_ and a.IDM = :IDM order by a.ID"),
                 {sheet_.Context.Period + 12, kodp, year(), limit.value(QStringLiteral("ID"))})) {
            list << QStringLiteral("<WASTE_FACT>");
            XmlOptional(list, QStringLiteral("ID_WASTE"), RowText(w, "KTV786"));
            // Cut to 250 characters before XmlOptional escapes the text, so the cut can't fall in
            // the middle of an escape such as &amp;.
            XmlOptional(list, QStringLiteral("NONE_FKKO"), RowText(w, "NAME786").left(250));
            XmlElement(list, QStringLiteral("EI"), QStringLiteral("Т"));
            XmlOptional(list, QStringLiteral("WTYPE"), RowText(w, "KL_OP"));
            // IND_TYPE is given for KL_OP 5 alone: WTYPE 0 becomes 1, 1 becomes 2 and anything
            // else 3. A null WTYPE converts to 0 and so also gives 1.
            if (w.value(QStringLiteral("KL_OP")).toInt() == 5) {
                const int wtype = w.value(QStringLiteral("WTYPE")).toInt();
                XmlElement(list, QStringLiteral("IND_TYPE"),
                           wtype == 0 ? QStringLiteral("1") : wtype == 1 ? QStringLiteral("2") : QStringLiteral("3"));
            }
            // Both tables have a LIMIT column, hence the aliases: ALIMIT is the one of
            // WASTE_PAYMENT, BLIMIT the one of WASTE_FACT. Zero quantities are left out here
            // through the last argument.
            for (const auto& [name, column] :
                 {std::pair{"LIMIT", "ALIMIT"}, std::pair{"FORMING", "FORMING"}, std::pair{"ARRIVAL", "ARRIVAL"},
                  std::pair{"ISPOTX", "ISPOTX"}, std::pair{"SOTX", "SOTX"}, std::pair{"DRPRED", "SENTED"},
                  std::pair{"DRPREDRAZ", "DRPREDZAH"}, std::pair{"ACCUM_WASTE", "ACCUMUL_SUM"}, std::pair{"RAZM", "RAZM"},
                  std::pair{"RAZM_LIMIT", "BLIMIT"}, std::pair{"RAZM_SVLIMIT", "SVLIMIT"},
                  std::pair{"ACCUMUL_3Y", "ACCUMUL_24"}, std::pair{"NPLATA_LIMIT", "PLATA"}})
                XmlOptional(list, QString::fromLatin1(name), PointText(RowNumber(w, column), 6), true);
            XmlElement(list, QStringLiteral("CF_SP"), QStringLiteral("1.00"));
            XmlElement(list, QStringLiteral("CF_WS2016"), QStringLiteral("1.00"));
            XmlElement(list, QStringLiteral("CF_SL"), PointText(overLimit, 2));
            XmlOptional(list, QStringLiteral("CF_FB"), QStringLiteral("1.00"));
            XmlOptional(list, QStringLiteral("TOTALLCOST_LIM"), Money(RowNumber(w, "LIMCOST")), true);
            XmlOptional(list, QStringLiteral("TOTALLCOST_SVLIM"), Money(RowNumber(w, "SVLIMCOST")), true);
            // Comes from the two TOTALLCOST columns of WASTE_FACT, not from adding the two costs
            // above, and is written even when it is zero.
            XmlElement(list, QStringLiteral("S_WASTE"), Money(RowNumber(w, "SWASTE")));
            XmlOptional(list, QStringLiteral("CF_WS2016"), QStringLiteral("1.00"));
            XmlElement(list, QStringLiteral("CF_SL"), QString::number(overLimit));
            // Ties the waste to its limit: ID_WSD is built from the limit's ID, so the wastes of
            // one limit share it. RAZM_LIMIT is repeated without the zero flag, so a zero that was
            // left out above is written here.
            list << QStringLiteral("<DOC_WASTE_FACT>");
            XmlElement(list, QStringLiteral("ID_WSD"), DigitsToHexId(RowText(limit, "ID"), 32));
            XmlOptional(list, QStringLiteral("RAZM_LIMIT"), PointText(RowNumber(w, "BLIMIT"), 6));
            list << QStringLiteral("</DOC_WASTE_FACT>") << QStringLiteral("</WASTE_FACT>");
        }
    list << QStringLiteral("</WASTE_PAYMENT>");
}

}   // namespace feecalc

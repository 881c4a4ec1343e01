/*
 * Builds and recalculates the waste placement fee of one payer for a permit, period and year.
 * Waste rows in WASTE_PAYMENT hang on a permit through IDM and quarterly facts in WASTE_FACT hang
 * on those rows; the methods add or fill the rows and write rates from B1100 and limits from
 * LIMIT_PHSV into them, while database procedures compute the amounts. ReCalc then fills missing
 * rates, recalculates rows and rebuilds the totals by territory. PermitId, RowId, TerritoryCode,
 * PeriodIndex and Year select the data and must be set first; AllWastes and Proportional hold for
 * one ReCalc only.
 */
#include "modules/fees/core/waste/PaymentCalc.h"

#include "modules/fees/core/DM.h"
#include "modules/fees/core/waste/PlacementObjects.h"
#include "modules/fees/core/waste/WastePeriods.h"
#include "modules/fees/core/waste/WasteRates.h"

#include "shared/data/FeeLaw.h"
#include "shared/data/debugUnit.h"

#include "platform/data/DatabaseError.h"
#include "platform/text/Format.h"
#include "platform/text/PeriodCalendar.h"

#include <QSet>

#include <algorithm>
#include <cmath>

namespace feecalc {

namespace {

// The task number under which Journal files its entries; it is separate from the 5004 that the
// treasury loading uses.
const QString Task = QStringLiteral("5009");
const QString PaymentTable = QStringLiteral("WASTE_PAYMENT");

// Stores a missing territory code as NULL rather than as an empty string. Rows may still hold
// either form, which is why ChooseWaste compares OKATO through coalesce.
QVariant OrNull(const QString& text)
{
    return text.isEmpty() ? QVariant() : QVariant(text);
}

QDate DateOf(const QVariant& value)
{
    return value.toDate();
}

QString DateText(const QDate& date)
{
    return date.toString(QStringLiteral("dd.MM.yyyy"));
}


// The KTV value looked up in B1100 for solid municipal waste in place of the hazard class;
// SetSolidMunicipal, AddWastes and completeRates share it.
constexpr int SolidMunicipalRateCode = 8;

}   // namespace

int TPaymentCalc::PeriodCode() const
{
    // The namespace qualifier is required: inside the class the bare name finds this member, which
    // takes no arguments, and the call would not compile.
    return feecalc::PeriodCode(PeriodIndex, Mode);
}

QDate TPaymentCalc::PeriodStart() const
{
    return QuarterBoundaryDate(PeriodIndex, Year, 1);
}

QDate TPaymentCalc::PeriodEnd() const
{
    return QuarterBoundaryDate(PeriodIndex, Year, 2);
}

// Finds the permits that overlap the period by at least one day, earliest start first. Both ends
// are inclusive: for a period of 01.04 to 30.06, a permit ending on 01.04 is listed and one ending
// on 31.03 is not. The region is matched by prefix, so a shorter code takes in the regions below
// it.
QList<TPermitPeriod> TPaymentCalc::ListedPermits() const
{
    QList<TPermitPeriod> permits;
    // Values are bound by position, not by name, so the period's end stands before its start, as
    // in the condition.
    const auto rows = DM->QueryRows(
        QStringLiteral("select ID, LIMN, LIMD1, LIMD2, LIMD3, NOLIMIT from WASTE_PMAIN where KODP = :pKODP and "
                       "REG starting with :pREG and (IDPOL is null or IDPOL = -1) and GetNumValue(JOB_CODE) <> 99 "
                       "and LIMD1 <= :pEND and LIMD2 >= :pSTART order by LIMD1"),
        {Kodp, Region, PeriodEnd(), PeriodStart()});
    for (const QVariantList& row : rows)
        permits.append({row[0].toString(), row[1].toString(), DateOf(row[2]), DateOf(row[3]), DateOf(row[4]),
                        row[5].toInt()});
    return permits;
}

// Reads one permit by its identifier, with no check of payer, region or period. An empty result
// means that no permit is chosen or that the row is gone, and callers must test for it before
// using the dates.
std::optional<TPermitPeriod> TPaymentCalc::Permit(const QString& id) const
{
    if (id.isEmpty())
        return std::nullopt;
    const auto rows = DM->QueryRows(
        QStringLiteral("select ID, LIMN, LIMD1, LIMD2, LIMD3, NOLIMIT from WASTE_PMAIN where ID = :pID"), {id});
    if (rows.empty())
        return std::nullopt;
    const QVariantList& row = rows.front();
    return TPermitPeriod{row[0].toString(), row[1].toString(), DateOf(row[2]), DateOf(row[3]), DateOf(row[4]),
                         row[5].toInt()};
}

// Takes the payer's permit with the earliest start over all years; unlike ListedPermits it sets no
// condition on the period. RemaindersAvailable compares the chosen permit with it.
QString TPaymentCalc::FirstPermitId() const
{
    return DM->QueryFirstValue(
        QStringLiteral("select first 1 ID from WASTE_PMAIN where KODP = :pKODP and REG starting with :pREG and "
                       "(IDPOL is null or IDPOL = -1) order by LIMD1"),
        {Kodp, Region});
}

// Adds a "no limit" permit when the payer has none touching the period, so that waste rows have
// something to hang on. Returns true only when a row was inserted, which tells the caller that the
// list of permits has changed.
bool TPaymentCalc::CheckLimits()
{
    if (ReadOnly)
        return false;
    const QList<TPermitPeriod> listed = ListedPermits();
    // The list is ordered by start date, so this looks at the earliest permit of the period; one
    // that lasts to 31 December or beyond leaves no gap to fill.
    if (!listed.isEmpty() && listed.first().Limd2 >= QDate(Year, 12, 31))
        return false;
    const QDate start = PeriodStart();
    const QDate end = PeriodEnd();
    // The three conditions together mean "shares a day with the period": the permit covers it
    // whole, begins inside it or ends inside it. The permits that ListedPermits filters out by
    // IDPOL or JOB_CODE count here too.
    const int overlapping =
        DM->QueryFirstValue(QStringLiteral("select count(*) from WASTE_PMAIN where KODP = :pKODP and REG starting "
                                           "with :pREG and ((LIMD1 <= :pS1 and LIMD2 >= :pE1) or LIMD1 between :pS2 "
                                           "and :pE2 or LIMD2 between :pS3 and :pE3)"),
                            {Kodp, Region, start, end, start, end, start, end})
            .toInt();
    // An empty region would match by prefix in the queries above but would be stored as the region
    // of the new permit, so nothing is inserted without one.
    if (Region.isEmpty() || overlapping != 0)
        return false;
    const auto before = DM->QueryRows(QStringLiteral("select max(LIMD2) from WASTE_PMAIN where KODP = :pKODP and "
                                                     "REG starting with :pREG and LIMD2 < :pS"),
                                      {Kodp, Region, start});
    // An aggregate over no rows still returns one row holding NULL, which becomes an invalid date;
    // the validity test, not the row count, tells whether an earlier permit exists.
    const QDate previousEnd = before.empty() ? QDate() : DateOf(before.front().value(0));
    // The new permit closes the gap after the previous one. With a period of 01.04 to 30.06 and an
    // earlier permit ending 15.02, it runs from 16.02 to 30.06; with no earlier permit it starts
    // on 01.04.
    const QDate from = previousEnd.isValid() ? previousEnd.addDays(1) : start;
    // NOLIMIT 1 makes FillPayment refuse to fill from this permit, and IDPOL -1 satisfies the
    // filter of FirstPermitId.
    DM->ExecSqlText(QStringLiteral("insert into WASTE_PMAIN (ID, LIMN, KODP, REG, YEAR_, NOLIMIT, NOTE, LIMD1, "
                                   "LIMD2, IDPOL, KECW) values (:pID, '---', :pKODP, :pREG, :pYEAR, 1, "
                                   "'без лимита', :pD1, :pD2, -1, 1)"),
                    {DM->NewId(), Kodp, Region, Year, from, end});
    return true;
}

// Looks up the rate of a KTV code in force on at least one day between the two dates; a rate
// without an end date counts as still running. The result is empty when none matches, and
// WriteRate then clears the row's rate.
std::optional<TWasteRate> TPaymentCalc::RateFor(int rateCode, const QDate& from, const QDate& to) const
{
    const auto rows = DM->QueryRows(QStringLiteral("select first 1 ID, LIMIT from B1100 where KTV = :pKTV "
                                                   "and BDATE <= :pTO and (EDATE >= :pFROM or EDATE is null)"),
                                    {rateCode, to, from});
    if (rows.empty())
        return std::nullopt;
    const double plata = rows.front()[1].toDouble();
    // The over-limit rate is derived, not stored in B1100: a rate of 100 with a coefficient of 5
    // for the year would give 500.
    return TWasteRate{rows.front()[0].toString(), plata, plata * LawCoefficient(*DM, TFeeRegime::WasteOverLimit, Year)};
}

// Writes the two rates and the identifier of their source together, so they always describe the
// same rate. Without a rate all three become NULL, and a NULL IDNORM is the mark by which
// completeRates later finds the row and tries again.
void TPaymentCalc::WriteRate(const QString& rowId, const std::optional<TWasteRate>& rate)
{
    DM->ExecSqlText(QStringLiteral("update WASTE_PAYMENT set PLATA = :pPLATA, SVPLATA = :pSVPLATA, IDNORM = "
                                   ":pIDNORM where ID = :pID"),
                    {rate ? QVariant(rate->Plata) : QVariant(), rate ? QVariant(rate->SvPlata) : QVariant(),
                     rate ? QVariant(rate->Id) : QVariant(), rowId});
}

// Sets the rate by hazard class and waste kind for the current period and, when asked, the limits
// of the chosen permit. The rate is written even when no limits follow.
void TPaymentCalc::SetPayNorm(const QString& rowId, int hazardClass, int wasteKind, bool withLimits)
{
    WriteRate(rowId, RateFor(RateCode(hazardClass, wasteKind), PeriodStart(), PeriodEnd()));
    if (!withLimits)
        return;
    const QString wasteId =
        DM->QueryFirstValue(QStringLiteral("select ID_WASTE from WASTE_PAYMENT where ID = :pID"), {rowId});
    const bool limitRow = !DM->QueryRows(QStringLiteral("select 1 from LIMIT_PHSV where ID_WASTE = :pW and "
                                                        "ID_LIMIT = :pL"),
                                         {wasteId, PermitId})
                               .empty();
    // Without a LIMIT_PHSV row the limits already on the payment row stay as they are; setLimits
    // itself would overwrite them with NULL and zero.
    if (!wasteId.isEmpty() && limitRow)
        setLimits(rowId, wasteId, PermitId);
}

// Copies the permit's limits for a waste into one payment row. Amounts summed from suppliers and
// from own placement take precedence over NORMB and NORMM in the limit row.
void TPaymentCalc::setLimits(const QString& rowId, const QString& wasteId, const QString& permitId)
{
    const auto limits = DM->QueryRows(QStringLiteral("select NORM, NORML, NORMB, NORMM, NORMLS from LIMIT_PHSV "
                                                     "where ID_WASTE = :pW and ID_LIMIT = :pL"),
                                      {wasteId, permitId});
    // Five null values stand in for an absent limit row, so the indexes below remain valid:
    // LIMITO, LIMITN and LIMITN_CP then become NULL.
    const QVariantList row = limits.empty() ? QVariantList(5) : limits.front();
    const double supplied = DM->QueryFirstNumber(QStringLiteral("select sum(FACT) from WASTE_SUPPLIERS where IDM = :pW "
                                                                "and ID_LIMIT = :pL and GetNumValue(PLACE) <> 3"),
                                                 {wasteId, permitId});
    const double own = DM->QueryFirstNumber(QStringLiteral("select sum(FACT) from WASTE_ACCOMODATION where PLACE = 2 "
                                                           "and YEAR_ = 0 and IDM = :pW and ID_LIMIT = :pL"),
                                            {wasteId, permitId});
    // The indexes follow the select list, not the order of the columns set: row[4] is NORMLS and
    // goes to LIMITN_CP. A sum of zero counts as no data: with NORMB 12.5, suppliers of 3 and 4
    // give LIMIT 7, and no suppliers give 12.5. A null fallback is stored as 0.
    DM->ExecSqlText(QStringLiteral("update WASTE_PAYMENT set LIMITO = :pO, LIMITN = :pN, LIMITN_CP = :pNCP, "
                                   "LIMIT = :pB, LIMIT_CP = :pM where ID = :pID"),
                    {row[0], row[1], row[4], supplied != 0 ? QVariant(supplied) : QVariant(row[2].toDouble()),
                     own != 0 ? QVariant(own) : QVariant(row[3].toDouble()), rowId});
}

// Refreshes the limits of a waste known by its identifier instead of by its payment row. Nothing
// happens when the waste has no row under the permit this year, or when either identifier is empty
// or "0".
void TPaymentCalc::SetLimitNorm(const QString& wasteId, const QString& permitId)
{
    const auto empty = [](const QString& id) { return id.isEmpty() || id == QLatin1String("0"); };
    if (empty(wasteId) || empty(permitId))
        return;
    const QString rowId = DM->QueryFirstValue(QStringLiteral("select first 1 ID from WASTE_PAYMENT where ID_WASTE = "
                                                             ":pW and IDM = :pL and YEAR_ = :pYEAR"),
                                              {wasteId, permitId, Year});
    if (!rowId.isEmpty())
        setLimits(rowId, wasteId, permitId);
}

// Changing the kind affects only the rate: limits depend on the waste and the permit, so they are
// left alone. The hazard class is read back from the row, since the rate code needs both.
void TPaymentCalc::SetWasteKind(const QString& rowId, int wasteKind)
{
    DM->ExecSqlText(QStringLiteral("update WASTE_PAYMENT set WTYPE = :pW where ID = :pID"), {wasteKind, rowId});
    const int hazardClass =
        DM->QueryFirstValue(QStringLiteral("select KL_OP from WASTE_PAYMENT where ID = :pID"), {rowId}).toInt();
    SetPayNorm(rowId, hazardClass, wasteKind, false);
}

// Stores the mark and moves the row to the matching rate: a class 3 row takes rate code 8 while
// marked and code 3 once the mark is removed.
void TPaymentCalc::SetSolidMunicipal(const QString& rowId, bool mark)
{
    DM->ExecSqlText(QStringLiteral("update WASTE_PAYMENT set ISTKO = :pT where ID = :pID"), {mark ? 1 : 0, rowId});
    const int hazardClass =
        DM->QueryFirstValue(QStringLiteral("select KL_OP from WASTE_PAYMENT where ID = :pID"), {rowId}).toInt();
    WriteRate(rowId, RateFor(mark ? SolidMunicipalRateCode : hazardClass, PeriodStart(), PeriodEnd()));
}

// Gives the row the decree's municipal rate when asked for and when the year has one; in the other
// cases the row falls back to the rate of code 4.
void TPaymentCalc::SetDecreeRate(const QString& rowId, bool municipal)
{
    // The over-limit rate takes the law's coefficient of the year, as every rate row does.
    if (const auto rate = municipal ? DecreeMunicipalRate(Year) : std::nullopt) {
        WriteRate(rowId, TWasteRate{DecreeRateId, *rate, *rate * LawCoefficient(*DM, TFeeRegime::WasteOverLimit, Year)});
        return;
    }
    // The look-up spans the whole calendar year rather than the chosen period, so the choice of
    // quarter does not narrow it.
    WriteRate(rowId, RateFor(4, QDate(Year, 1, 1), QDate(Year, 12, 31)));
}

// Reduces the chosen coefficients to an in-limit and an over-limit product and stores them in the
// three columns of one kind of placement. The columns of the other kinds keep their values.
void TPaymentCalc::StoreProducts(const QString& rowId, int placeKind, const QString& factors, bool keepOverLimitFrom03,
                                 bool noFee)
{
    // Column names cannot be bound as parameters, so they come from this fixed table; each line
    // holds the in-limit product, the over-limit product and the no-fee mark.
    static const char* const columns[][3] = {{"KMRF", "KMRFSL", "NOLIM_CHR"},
                                             {"KMRVF_MP", "KMRVFSL_MP", "NOLIM_MP"},
                                             {"KMRF_CP", "KMRFSL_CP", "NOLIM_SHR"},
                                             {"KMRVF_CP", "KMRVFSL_CP", "NOLIM_CP"},
                                             {"KMRVF", "KMRVFSL", "NOLIM"}};
    // A kind outside 0 to 4 takes the nearest end instead of reading past the table: 7 writes
    // KMRVF, KMRVFSL and NOLIM, and -1 writes the first line's columns.
    const auto& kind = columns[std::clamp(placeKind, 0, 4)];
    const TCoefficientProducts products = CoefficientProducts(factors, keepOverLimitFrom03);
    DM->ExecSqlText(QStringLiteral("update WASTE_PAYMENT set %1 = :pIN, %2 = :pOVER, %3 = :pNOFEE where ID = :pID")
                        .arg(QLatin1String(kind[0]), QLatin1String(kind[1]), QLatin1String(kind[2])),
                    {products.InLimit, products.OverLimit, noFee ? 1 : 0, rowId});
}

// Tells whether a single rate applies throughout the days on which period and permit overlap, and
// warns the user when it does not. Without a permit the whole period is tested.
bool TPaymentCalc::CheckPeriods()
{
    QDate from = PeriodStart();
    QDate to = PeriodEnd();
    if (const auto permit = Permit(PermitId)) {
        from = std::max(from, permit->Limd1);
        to = std::min(to, permit->Limd2);
    }
    // The rates of code 5 serve as the sample for the whole tariff. For 01.01 to 31.12, one rate
    // ending 30.06 and another starting 01.07 give 2 and the warning; a count of 0 warns as well.
    const int rates = DM->QueryFirstValue(QStringLiteral("select count(*) from B1100 where KTV = 5 and BDATE <= :pTO "
                                                         "and (EDATE >= :pFROM or EDATE is null)"),
                                          {to, from})
                          .toInt();
    if (rates == 1)
        return true;
    Warn(QStringLiteral("Внимание!"),
         QStringLiteral("В течение периода действия выбранного лимита происходит смена норматива платы,\r\n"
                        "пожалуйста разделите периоды действия лимита в соответствии с периодами действия "
                        "нормативов"));
    return false;
}

// Puts a waste from the classifier into a new row or into the current one and returns the row's
// identifier, or an empty string when the waste is refused as a duplicate. Rate, limits and
// journal follow once the row is written.
QString TPaymentCalc::ChooseWaste(const TChosenWaste& waste, bool adding)
{
    QVariant okato = OrNull(TerritoryCode);
    // Outside class 5 a waste may stand twice under a permit: once with the current territory and
    // once without a territory. Class 5 wastes skip the test and can repeat.
    if (waste.HazardClass != 5) {
        const auto listed = [&](const QString& territoryCondition, const QVariantList& extra) {
            return !DM->QueryRows(QStringLiteral("select 1 from WASTE_PAYMENT where IDM = :pIDM and ID_WASTE = :pW and "
                                                 "KODP = :pKODP and REG = :pREG and YEAR_ = :pYEAR and ") +
                                      territoryCondition,
                                  QVariantList{PermitId, waste.Id, Kodp, Region, Year} + extra)
                        .empty();
        };
        // The first entry takes the territory, the second is stored without one and a third is
        // refused. With no territory chosen both tests ask the same question, so the second entry
        // is already refused.
        if (listed(QStringLiteral("coalesce(OKATO, '') = :pOKATO"), {TerritoryCode})) {
            if (listed(QStringLiteral("coalesce(OKATO, '') = ''"), {})) {
                Warn(QStringLiteral("Ошибка..."), QStringLiteral("Такой отход уже есть в списке"));
                return QString();
            }
            okato = QVariant();
        }
    }
    const int kind = ChosenWasteKind(waste.HazardClass, waste.Fkko, MiningKind, Year);
    QString rowId = RowId;
    if (adding || rowId.isEmpty()) {
        rowId = DM->NewId();
        DM->ExecSqlText(QStringLiteral("insert into WASTE_PAYMENT (ID, IDM, KODP, REG, YEAR_, ID_WASTE, WTYPE, "
                                       "KEI_RAS, OKATO) values (:pID, :pIDM, :pKODP, :pREG, :pYEAR, :pW, :pT, 22, "
                                       ":pOKATO)"),
                        {rowId, PermitId, Kodp, Region, Year, waste.Id, kind, okato});
    } else {
        // An existing row keeps its own territory; the chosen code is used only where OKATO is
        // NULL or empty.
        DM->ExecSqlText(QStringLiteral("update WASTE_PAYMENT set ID_WASTE = :pW, WTYPE = :pT, KEI_RAS = 22, OKATO = "
                                       "coalesce(nullif(OKATO, ''), :pOKATO) where ID = :pID"),
                        {waste.Id, kind, okato, rowId});
    }
    SetPayNorm(rowId, waste.HazardClass, kind, true);
    // SetPayNorm leaves the limits alone when the permit has no limit row for the waste. This call
    // has no such condition, so amounts from suppliers and own placement still reach the row it
    // finds.
    SetLimitNorm(waste.Id, PermitId);
    // KTV and NKTV are read back for the journal text because the statements above do not write
    // them.
    const auto names = DM->QueryRows(QStringLiteral("select KTV, NKTV from WASTE_PAYMENT where ID = :pID"), {rowId});
    const QVariantList name = names.empty() ? QVariantList(2) : names.front();
    Journal(QStringLiteral(" добавлен отход ") + name[0].toString() + QLatin1Char(' ') + name[1].toString(), 0, rowId);
    Journal(QStringLiteral(" добавлена группа отходов"), 0);
    return rowId;
}

// Adds several wastes at once under the chosen permit, with rates already filled in. Wastes
// already listed under the permit this year are skipped whatever their territory, as are
// identifiers that KLOTX does not hold.
void TPaymentCalc::AddWastes(const QStringList& wasteIds)
{
    const auto permit = Permit(PermitId);
    if (!permit)
        return;
    // The rate must apply to days that lie both in the period and in the permit, so the window is
    // cut to their overlap.
    const QDate from = std::max(PeriodStart(), permit->Limd1);
    const QDate to = std::min(PeriodEnd(), permit->Limd2);
    for (const QString& wasteId : wasteIds) {
        const bool listed = !DM->QueryRows(QStringLiteral("select 1 from WASTE_PAYMENT where IDM = :pIDM and YEAR_ = "
                                                          ":pYEAR and ID_WASTE = :pW"),
                                           {PermitId, Year, wasteId})
                                 .empty();
        if (listed)
            continue;
        const auto record = DM->QueryRows(QStringLiteral("select KL_OP, KTV786 from KLOTX where ID = :pID"), {wasteId});
        if (record.empty())
            continue;
        // A KTV786 code beginning with "73" takes the municipal rate whatever the hazard class;
        // otherwise the class itself is the rate code.
        const int code = record.front()[1].toString().startsWith(QLatin1String("73")) ? SolidMunicipalRateCode
                                                                                        : record.front()[0].toInt();
        const auto rate = RateFor(code, from, to);
        DM->ExecSqlText(QStringLiteral("insert into WASTE_PAYMENT (KODP, YEAR_, REG, KEI_RAS, PLATA, SVPLATA, IDNORM, "
                                       "IDM, ID_WASTE, WTYPE, OKATO) values (:pKODP, :pYEAR, :pREG, 22, :pPLATA, "
                                       ":pSVPLATA, :pIDNORM, :pIDM, :pW, 1, :pOKATO)"),
                        {Kodp, Year, Region, rate ? QVariant(rate->Plata) : QVariant(),
                         rate ? QVariant(rate->SvPlata) : QVariant(), rate ? QVariant(rate->Id) : QVariant(), PermitId,
                         wasteId, OrNull(TerritoryCode)});
    }
    // Limits come in a second pass, after the inserts, because SetLimitNorm finds the row by
    // waste, permit and year; the identifier of a new row is not known here.
    for (const QString& wasteId : wasteIds)
        SetLimitNorm(wasteId, PermitId);
    Journal(QStringLiteral(" добавлена группа отходов"), 0);
}

// Gives the length of the period and the number of its days covered by the permit, both counting
// the first and last day. For 01.01.2021 to 31.03.2021 and a permit from 01.02.2021 the pair is 90
// and 59. A permit wholly outside the period gives zero or less as the second number.
std::pair<int, int> TPaymentCalc::ProportionDays(const TPermitPeriod& permit) const
{
    const QDate start = PeriodStart();
    const QDate end = PeriodEnd();
    const int days = static_cast<int>(start.daysTo(end)) + 1;
    const QDate from = std::max(start, permit.Limd1);
    const QDate to = std::min(end, permit.Limd2);
    return {days, static_cast<int>(from.daysTo(to)) + 1};
}

// Supplies rates only to rows that have none (IDNORM is NULL), so rates set earlier, also by
// SetDecreeRate, survive a recalculation. The look-up uses the permit's full dates rather than the
// period.
void TPaymentCalc::completeRates(const TPermitPeriod& permit)
{
    const auto rows = DM->QueryRows(QStringLiteral("select ID, KL_OP, WTYPE, KTV786 from WASTE_PAYMENT where IDM = "
                                                   ":pIDM and YEAR_ = :pYEAR and IDNORM is null"),
                                    {permit.Id, Year});
    for (const QVariantList& row : rows) {
        const int hazardClass = row[1].toInt();
        // Here the "73" prefix counts only together with class 4; other rows get their code from
        // class and kind.
        const bool solidMunicipal = hazardClass == 4 && row[3].toString().startsWith(QLatin1String("73"));
        const int code = solidMunicipal ? SolidMunicipalRateCode : RateCode(hazardClass, row[2].toInt());
        WriteRate(row[0].toString(), RateFor(code, permit.Limd1, permit.Limd2));
    }
}

// Runs the database recalculation for the current row, or for each row of the permit and year when
// AllWastes is set. With AllWastes off and no current row it does nothing.
void TPaymentCalc::recalcRows(int days, int activeDays)
{
    if (!AllWastes) {
        if (!RowId.isEmpty())
            DM->ExecSqlText(QStringLiteral("execute procedure WASTE_RECALC(:pID)"), {RowId});
        return;
    }
    const auto rows = DM->QueryRows(QStringLiteral("select ID from WASTE_PAYMENT where IDM = :pIDM and YEAR_ = :pYEAR"),
                                    {PermitId, Year});
    // When the permit covers the whole period both day counts are equal and the ordinary procedure
    // is used. Proportional has no effect on the recalculation of a single row.
    const bool proportional = Proportional && days != activeDays;
    for (const QVariantList& row : rows) {
        if (proportional)
            DM->ExecSqlText(QStringLiteral("execute procedure WASTE_RECALC_PROPORTIONAL(:pID, :pP, :pA)"),
                            {row[0], days, activeDays});
        else
            DM->ExecSqlText(QStringLiteral("execute procedure WASTE_RECALC(:pID)"), {row[0]});
    }
}

// Brings rates, row amounts and totals up to date, in that order, since each step builds on the
// one before. A database error ends the remaining steps and goes to the trace log instead of to
// the caller.
void TPaymentCalc::ReCalc()
{
    const bool allWastes = AllWastes;
    const bool proportional = Proportional;
    // Both flags are requests for one run. They are cleared on the read-only path and after the
    // work, so the next call goes back to the current row unless its caller sets them again.
    const auto reset = [this] {
        AllWastes = false;
        Proportional = false;
    };
    if (ReadOnly) {
        reset();
        return;
    }
    try {
        const auto permit = Permit(PermitId);
        if (permit) {
            if (allWastes)
                completeRates(*permit);
            const auto [days, activeDays] = ProportionDays(*permit);
            AllWastes = allWastes;
            Proportional = proportional;
            recalcRows(days, activeDays);
            // The comparison with an empty string also drops NULL codes, so this list holds real
            // territories only; rows without one belong to the NULL call at the end.
            const auto territories = DM->QueryRows(QStringLiteral("select distinct OKATO from WASTE_PAYMENT where "
                                                                  "IDM = :pIDM and YEAR_ = :pYEAR and OKATO <> ''"),
                                                   {PermitId, Year});
            QSet<QString> done;
            for (const QVariantList& row : territories) {
                done.insert(row[0].toString());
                PCalc(row[0]);
            }
            // The current territory may have no rows left, for instance after a deletion, and its
            // totals must still be refreshed. With rows in A and B and C chosen, totals are built
            // for A, B, C and then NULL.
            if (!TerritoryCode.isEmpty() && !done.contains(TerritoryCode))
                PCalc(TerritoryCode);
        }
        // Runs even without a permit, so the totals that carry no territory are refreshed on each
        // successful pass.
        PCalc(QVariant());
    } catch (const EDatabaseError& error) {
        TraceLog(QStringLiteral("Пересчет платы за размещение отходов: ") + error.Message);
    }
    reset();
}

// WASTE_PCALC has no parameter for the type of totals, so the type is handed over in the CONST row
// 123845. The row must be replaced before each call; the old one is deleted first so that a single
// value stands there.
void TPaymentCalc::CalcForType(const QVariant& territory, int totalsType)
{
    DM->ExecSqlText(QStringLiteral("delete from CONST where ID = 123845"));
    DM->ExecSqlText(QStringLiteral("insert into CONST (ID, OUT) values (123845, :pOUT)"), {totalsType});
    DM->ExecSqlText(QStringLiteral("execute procedure WASTE_PCALC(:pKODP, :pREG, :pYEAR, :pPQ, :pOKATO)"),
                    {Kodp, Region, Year, PeriodCode(), territory});
}

// Builds the totals of one territory three times: for all wastes, for solid municipal waste and
// for the rest. A NULL territory is passed on as it is.
void TPaymentCalc::PCalc(const QVariant& territory)
{
    for (const TTotalsType type : {TTotalsType::AllWastes, TTotalsType::SolidMunicipal, TTotalsType::AllButSolidMunicipal})
        CalcForType(territory, static_cast<int>(type));
}

bool TPaymentCalc::hasRows() const
{
    return rowCount(PermitId) > 0;
}

int TPaymentCalc::rowCount(const QString& permitId) const
{
    return DM->QueryFirstValue(QStringLiteral("select count(*) from WASTE_PAYMENT where IDM = :pIDM and YEAR_ = :pYEAR"),
                               {permitId, Year})
        .toInt();
}

// Fills the waste list by fill kind: 2 and 77 from the permits, 3 as the sum of the quarters, the
// others from the waste handling data, where 0 takes the quarter and the rest a fourth of the
// year. The user is asked first if the chosen permit already has rows this year.
void TPaymentCalc::FillPayment(int fillKind)
{
    const auto permit = Permit(PermitId);
    const bool fromPermit = fillKind == 2 || fillKind == 77;
    // A permit without limits has no amounts to copy, so it is refused before the user is asked
    // about clearing anything.
    if (fromPermit && (!permit || permit->NoLimit == 1)) {
        Inform(QStringLiteral("Сообщение..."), QStringLiteral("На основании данного лимита заполнить расчет платы нельзя"));
        return;
    }
    if (hasRows()) {
        QString question;
        if (fromPermit)
            question = QStringLiteral("Заполнить перечень отходов из текущего лимита на размещение?");
        else if (fillKind == 3)
            question = QStringLiteral("Заполнить годовой расчет платы как сумму квартальных расчетов?");
        else
            question = QStringLiteral("Заполнить перечень отходов и их фактическое движение из блока \"Обращение с "
                                      "отходами\"?");
        if (!Ask(question + QStringLiteral("\r\nСуществующий расчет будет очищен.")))
            return;
    }
    if (fillKind == 3) {
        FillAsSumm();
        return;
    }
    if (fromPermit) {
        TPlacementObjects{Kodp, Region, Year}.UpdateTable();
        // Each permit of the period is filled, not just the chosen one. The end date comes before
        // the start date in the call; both are dates, so swapping them would compile unnoticed.
        for (const TPermitPeriod& listed : ListedPermits())
            FillFromCurrentLimit(listed.Id, fillKind, listed.Limd2, listed.Limd1);
        Journal(QStringLiteral(" Заполнен перечень отходов из текущего лимита на размещение"), 0);
        return;
    }
    if (!permit)
        return;
    FillFromCurrentLimit(permit->Id, fillKind, permit->Limd2, permit->Limd1);
    Journal(fillKind == 0 ? QStringLiteral(" Заполнен квартальный платеж данными из \"Обращения с отходами\"")
                          : QStringLiteral(" Заполнен квартальный платеж как 1/4 годового из \"Обращения с отходами\""),
            0);
}

// Runs the filling procedure for one permit over the dates shared with the quarter (kind 0) or
// with the year (other kinds), and after a quarterly filling compares the opening amounts.
void TPaymentCalc::FillFromCurrentLimit(const QString& permitId, int fillKind, const QDate& limd2, const QDate& limd1)
{
    const bool remainders = RemaindersAvailable();
    // CONST row 50093 is present during the procedure only when RemaindersAvailable allows it; the
    // delete before the insert prevents a second row with the same number.
    if (remainders) {
        DM->ExecSqlText(QStringLiteral("delete from CONST where ID = 50093"));
        DM->ExecSqlText(QStringLiteral("insert into CONST (ID, VAL) values (50093, '1')"));
    }
    QDate start = fillKind == 0 ? PeriodStart() : QDate(Year, 1, 1);
    QDate end = fillKind == 0 ? PeriodEnd() : QDate(Year, 12, 31);
    // An invalid date sets no bound. For 2021 and kind 2, a permit from 01.03.2021 to 28.02.2023
    // gives 01.03.2021 to 31.12.2021.
    if (limd1.isValid() && limd1 > start)
        start = limd1;
    if (limd2.isValid() && limd2 < end)
        end = limd2;
    const bool old = fillKind == 77;
    // Kind 77 exists only on this side: it selects the older procedure, which receives mode 2 like
    // an ordinary filling from the permit.
    DM->ExecSqlText(old ? QStringLiteral("execute procedure WASTE_FILLPAYMENT_OLD(:pKODP, :pREG, :pIDM, :pPQ, :pBD, "
                                         ":pED, :pMODE)")
                        : QStringLiteral("execute procedure WASTE_FILLPAYMENT(:pKODP, :pREG, :pIDM, :pPQ, :pBD, :pED, "
                                         ":pMODE)"),
                    {Kodp, Region, permitId, PeriodIndex, start, end, old ? 2 : fillKind});
    // The mark is removed straight after the procedure so that it does not carry over into the
    // filling of the next permit.
    DM->ExecSqlText(QStringLiteral("delete from CONST where ID = 50093"));
    if (fillKind == 0) {
        const QString differences = CheckWastes();
        if (!differences.isEmpty())
            Warn(QStringLiteral("Внимание..."),
                 QStringLiteral("Обнаружены расхождения в количестве отходов на начало периода:\r\n") + differences);
    }
}

// Builds the yearly calculation from the quarterly ones and recalculates all rows. The test for
// rows covers the payer, region and year under any permit, so it can pass when the chosen permit
// has none.
void TPaymentCalc::FillAsSumm()
{
    const bool any = !DM->QueryRows(QStringLiteral("select first 1 1 from WASTE_PAYMENT where KODP = :pKODP and REG = "
                                                   ":pREG and YEAR_ = :pYEAR"),
                                    {Kodp, Region, Year})
                          .empty();
    if (!any) {
        Inform(QStringLiteral("Сообщение..."),
               QStringLiteral("Квартальные расчеты отсутствуют, годовой расчет как их сумму сформировать нельзя"));
        return;
    }
    DM->ExecSqlText(QStringLiteral("execute procedure WASTE_FILLYEARPAYMENT(:pKODP, :pREG, :pBD, :pED, :pYEAR, "
                                   ":pMODE)"),
                    {Kodp, Region, QDate(Year, 1, 1), QDate(Year, 12, 31), Year, Mode});
    // Journal recognises the beginning of this text and leaves the quarter out of the note, so the
    // wording must change in both places together.
    Journal(QStringLiteral(" Заполнен как сумма квартальных платежей"), 0, QString());
    // The flag must be set before the call: ReCalc would otherwise handle only the current row.
    AllWastes = true;
    ReCalc();
}

// Compares the opening amount of each waste in the handling data with the one in the fee
// calculation and returns one line per difference, or an empty string when they agree.
QString TPaymentCalc::CheckWastes()
{
    QString lines;
    const auto rows = DM->QueryRows(
        QStringLiteral("select P.NKTV, (select N_T from INVSUMD(P.ID_WASTE, :pBD, :pED)), "
                       "(select first 1 F.WBEGIN from WASTE_FACT F where F.IDM = P.ID and F.PQ = :pPQ) "
                       "from WASTE_PAYMENT P where P.IDM = :pIDM and P.YEAR_ = :pYEAR and P.ID_WASTE is not null"),
        {PeriodStart(), PeriodEnd(), PeriodCode(), PermitId, Year});
    for (const QVariantList& row : rows) {
        const double handled = row[1].toDouble();
        const double begin = row[2].toDouble();
        // Amounts are in tonnes, so differences up to a kilogram pass: 1.2500 against 1.2505 gives
        // no line, 1.25 against 1.26 does. A missing amount reads as 0.
        if (std::abs(handled - begin) > 0.001)
            lines += row[0].toString() + QStringLiteral(" из обр. с отх.: ") + FloatToStr(handled) +
                     QStringLiteral(" т., из расч. платы: ") + FloatToStr(begin) + QStringLiteral(" т.\r\n");
    }
    return lines;
}

// Replaces the permit's list for the year with the payer's wastes from the classifier, gives them
// rates and recalculates. If the user declines the clearing, nothing changes.
void TPaymentCalc::FillWastesAct()
{
    if (PermitId.isEmpty())
        return;
    if (hasRows()) {
        if (!Ask(QStringLiteral("Очистить существующий перечень отходов?")))
            return;
        // Facts go first: they are found through the payment rows and could no longer be matched
        // once those were deleted.
        DM->ExecSqlText(QStringLiteral("delete from WASTE_FACT where IDM in (select ID from WASTE_PAYMENT where IDM = "
                                       ":pIDM and YEAR_ = :pYEAR)"),
                        {PermitId, Year});
        DM->ExecSqlText(QStringLiteral("delete from WASTE_PAYMENT where IDM = :pIDM and YEAR_ = :pYEAR"),
                        {PermitId, Year});
    }
    // Grouping keeps one classifier record, the one with the lowest identifier, for each pair of
    // KTV and KTV786, so a waste entered several times is listed once.
    const auto wastes = DM->QueryRows(QStringLiteral("select min(ID) from KLOTX where KODP in (select KODP from "
                                                     "SPISOKALLPRNAME(:pKODP)) group by KTV, KTV786"),
                                      {Kodp});
    for (const QVariantList& waste : wastes)
        DM->ExecSqlText(QStringLiteral("insert into WASTE_PAYMENT (ID, IDM, ID_WASTE, KODP, REG, YEAR_, KEI_RAS, KMR, "
                                       "KMR_CP, KMRV, KMRV_CP, OKATO) values (:pID, :pIDM, :pW, :pKODP, :pREG, :pYEAR, "
                                       "22, '1', '1', '1', '1', :pOKATO)"),
                        {DM->NewId(), PermitId, waste[0], Kodp, Region, Year, OrNull(TerritoryCode)});
    const auto rows = DM->QueryRows(QStringLiteral("select ID, KL_OP, KTV, NKTV from WASTE_PAYMENT where IDM = :pIDM and "
                                                   "YEAR_ = :pYEAR"),
                                    {PermitId, Year});
    for (const QVariantList& row : rows) {
        const QString rowId = row[0].toString();
        // Class 5 rates depend on the kind, so these rows are set to the "other" kind and the
        // choice is journalled; the remaining classes get their rate with kind 0. Limits are not
        // filled in either branch.
        if (row[1].toInt() == 5) {
            SetWasteKind(rowId, OtherKind);
            Journal(QStringLiteral(" отход ") + row[2].toString() + QLatin1Char(' ') + row[3].toString() +
                        QStringLiteral(" установлена принадлежность к прочие"),
                    4, rowId);
        } else {
            SetPayNorm(rowId, row[1].toInt(), 0, false);
        }
    }
    AllWastes = true;
    ReCalc();
}

// Carries last year's list under the same permit into the current year, but only when the current
// year has no rows yet, so existing work is not mixed with copies. WASTE_FACT is not copied.
void TPaymentCalc::CopyWaste()
{
    if (PermitId.isEmpty() || rowCount(PermitId) > 0)
        return;
    try {
        // The two column lists must stay in the same order, since values are matched by position.
        // The source year is Year - 1 and the copy adds 1: for 2021, rows of 2020 are read and
        // written as 2021.
        DM->ExecSqlText(
            QStringLiteral("insert into WASTE_PAYMENT (REG, KODP, LIMIT, PLATA, SVPLATA, KEI_RAS, KMR, KMRF, DENSITY, "
                           "KMRFSL, LIMITO, LIMITN, KMRV, KMRVF, KMRVFSL, IDM, ID_WASTE, PLIMITO, PLIMITN, PLIMIT, "
                           "LIMIT_CP, LIMITN_CP, LIMITN_MP, KMR_CP, KMRF_CP, KMRFSL_CP, KMRV_CP, KMRVF_CP, KMRV_MP, "
                           "KMRVF_MP, KMRVFSL_CP, KMRVFSL_MP, NOLIM, NOLIM_CP, NOLIM_MP, OKATO, YEAR_) "
                           "select REG, KODP, LIMIT, PLATA, SVPLATA, KEI_RAS, KMR, KMRF, DENSITY, KMRFSL, LIMITO, "
                           "LIMITN, KMRV, KMRVF, KMRVFSL, IDM, ID_WASTE, PLIMITO, PLIMITN, PLIMIT, LIMIT_CP, LIMITN_CP, "
                           "LIMITN_MP, KMR_CP, KMRF_CP, KMRFSL_CP, KMRV_CP, KMRVF_CP, KMRV_MP, KMRVF_MP, KMRVFSL_CP, "
                           "KMRVFSL_MP, NOLIM, NOLIM_CP, NOLIM_MP, OKATO, YEAR_ + 1 from WASTE_PAYMENT where IDM = :pIDM "
                           "and KODP = :pKODP and REG = :pREG and YEAR_ = :pYEAR"),
            {PermitId, Kodp, Region, Year - 1});
    } catch (const EDatabaseError& error) {
        TraceLog(QStringLiteral("Копирование перечня отходов прошлого года: ") + error.Message);
    }
    const auto rows = DM->QueryRows(QStringLiteral("select ID, KL_OP from WASTE_PAYMENT where IDM = :pIDM and YEAR_ = "
                                                   ":pYEAR"),
                                    {PermitId, Year});
    // The copied PLATA and SVPLATA belong to last year, so each row gets the rate of the current
    // period, and the permit's limits where it has any for the waste. After a failed copy the list
    // is empty and the loop does nothing.
    for (const QVariantList& row : rows)
        SetPayNorm(row[0].toString(), row[1].toInt(), 0, true);
}

// Leaves AllWastes as the caller set it; without it only the current row is recalculated after the
// transfer, followed by the totals.
void TPaymentCalc::Transfer(int transferMode)
{
    DM->ExecSqlText(QStringLiteral("execute procedure WASTE_CPAYMENT(:pKODP, :pREG, :pYEAR, :pMODE)"),
                    {Kodp, Region, Year, transferMode});
    ReCalc();
}

// Moves the calculation to another permit after the user confirms, replacing what the target
// holds. Returns false, with nothing changed, when either permit cannot be read or the user
// declines.
bool TPaymentCalc::MoveToPermit(const QString& targetId)
{
    const auto current = Permit(PermitId);
    const auto target = Permit(targetId);
    if (!current || !target)
        return false;
    const auto describe = [](const TPermitPeriod& permit) {
        return permit.Limn + QStringLiteral(" от ") + DateText(permit.Limd3) + QStringLiteral(" действует с ") +
               DateText(permit.Limd1) + QStringLiteral(" по ") + DateText(permit.Limd2);
    };
    if (!Ask(QStringLiteral("Перенести расчет платы с лимита № ") + describe(*current) +
             QStringLiteral("\r\nна лимит № ") + describe(*target) + QLatin1Char('?')))
        return false;
    // The tables that refer to a permit, each with the column holding its identifier; both loops
    // below use this list, so a further table needs only a line here.
    const struct
    {
        const char* Table;
        const char* Key;
    } moved[] = {{"WASTE_PAYMENT", "IDM"}, {"WASTE_OKATO_LIST", "IDM"}, {"WASTE_PAY_FOR_LIM", "ID"},
                 {"WASTE_PAY_FOR_LIM_OKATO", "ID"}};
    // The target's rows are removed before the move, or the two calculations would merge under one
    // permit. Neither loop has a condition on the year, so all years are affected.
    for (const auto& table : moved)
        DM->ExecSqlText(QStringLiteral("delete from %1 where %2 = :pID").arg(QLatin1String(table.Table), QLatin1String(table.Key)),
                        {targetId});
    for (const auto& table : moved)
        DM->ExecSqlText(QStringLiteral("update %1 set %2 = :pTO where %2 = :pFROM")
                            .arg(QLatin1String(table.Table), QLatin1String(table.Key)),
                        {targetId, PermitId});
    // ReCalc works on the member, so the new permit must be in place before it runs.
    PermitId = targetId;
    AllWastes = true;
    ReCalc();
    return true;
}

// Deletes facts after a question: kind 0 for the period, 1 for the year, 2 for the current row in
// all periods, and any other value for the current row in the period. Only kind 1 also removes the
// waste rows. The recalculation follows whatever the answer.
void TPaymentCalc::Clear(int kind, const QString& periodText, const QString& wasteName)
{
    const QString year = QString::number(Year);
    const QString period = periodText + QLatin1Char(' ') + year + QStringLiteral(" г.?");
    switch (kind) {
    case 0:
        if (Ask(QStringLiteral("Удалить расчет за ") + period))
            DM->ExecSqlText(QStringLiteral("delete from WASTE_FACT where PQ = :pPQ and IDM in (select ID from "
                                           "WASTE_PAYMENT where KODP = :pKODP and REG = :pREG and YEAR_ = :pYEAR)"),
                            {PeriodCode(), Kodp, Region, Year});
        break;
    case 1:
        if (Ask(QStringLiteral("Удалить расчет за ") + year + QStringLiteral(" г.?"))) {
            // The facts are deleted before the rows they are found through, as in FillWastesAct.
            DM->ExecSqlText(QStringLiteral("delete from WASTE_FACT where IDM in (select ID from WASTE_PAYMENT where "
                                           "KODP = :pKODP and REG = :pREG and YEAR_ = :pYEAR)"),
                            {Kodp, Region, Year});
            DM->ExecSqlText(QStringLiteral("delete from WASTE_PAYMENT where KODP = :pKODP and REG = :pREG and YEAR_ = "
                                           ":pYEAR"),
                            {Kodp, Region, Year});
        }
        break;
    case 2:
        if (Ask(QStringLiteral("Удалить расчет для ") + wasteName + QStringLiteral(" за ") + year + QStringLiteral(" г.?")))
            DM->ExecSqlText(QStringLiteral("delete from WASTE_FACT where IDM = :pID"), {RowId});
        break;
    default:
        if (Ask(QStringLiteral("Удалить расчет для ") + wasteName + QStringLiteral(" за ") + period))
            DM->ExecSqlText(QStringLiteral("delete from WASTE_FACT where IDM = :pID and PQ = :pPQ"), {RowId, PeriodCode()});
        break;
    }
    AllWastes = true;
    ReCalc();
}

// The setting is kept by quarter and year alone, so it applies to all payers alike. No row reads
// as 0, meaning that it is not switched off.
bool TPaymentCalc::CarryOverOff() const
{
    return DM->QueryFirstValue(QStringLiteral("select UNPLUG from WASTE_CALCOPT where PQ = :pPQ and PYEAR = :pYEAR"),
                               {PeriodIndex, Year})
               .toInt() == 1;
}

void TPaymentCalc::SetCarryOverOff(bool off)
{
    // Deleting before inserting leaves one row for the quarter, whether or not one existed;
    // turning the setting back stores 0.
    DM->ExecSqlText(QStringLiteral("delete from WASTE_CALCOPT where PQ = :pPQ and PYEAR = :pYEAR"), {PeriodIndex, Year});
    DM->ExecSqlText(QStringLiteral("insert into WASTE_CALCOPT (PQ, PYEAR, UNPLUG) values (:pPQ, :pYEAR, :pU)"),
                    {PeriodIndex, Year, off ? 1 : 0});
}

// Decides whether FillFromCurrentLimit sets its mark. A switched-off carry-over gives true at
// once; otherwise the chosen permit must be the payer's first and have no facts in the previous
// period.
bool TPaymentCalc::RemaindersAvailable() const
{
    if (CarryOverOff())
        return true;
    if (PermitId.isEmpty() || PermitId != FirstPermitId())
        return false;
    // The first quarter looks back across the year: index 1 of 2021 checks quarter 4 of 2020,
    // index 3 checks quarter 2 of 2021. Index 0 is treated like 1.
    const bool yearBefore = PeriodIndex <= 1;
    const int previousIndex = yearBefore ? 4 : PeriodIndex - 1;
    const int previousYear = yearBefore ? Year - 1 : Year;
    return DM->QueryFirstValue(QStringLiteral("select count(*) from WASTE_FACT F join WASTE_PAYMENT P on P.ID = F.IDM "
                                              "where F.PQ = :pPQ and P.YEAR_ = :pYEAR and P.IDM = :pIDM"),
                               {feecalc::PeriodCode(previousIndex, Mode), previousYear, PermitId})
               .toInt() == 0;
}

QString TPaymentCalc::JournalNote(const QString& event) const
{
    // The event is appended after the numbers are filled in, so a "%1" in a waste name is not
    // taken for a placeholder.
    return QStringLiteral("Расчет платы, блок \"Отходы\" за %1 кв. %2").arg(PeriodIndex).arg(Year) + event;
}

void TPaymentCalc::Journal(const QString& event, int actionType, const QString& rowId)
{
    // A yearly sum belongs to no quarter, so its note names the year alone; other events go
    // through JournalNote.
    const bool yearSum = event.startsWith(QStringLiteral(" Заполнен как сумма"));
    const QString note = yearSum ? QStringLiteral("Расчет платы, блок \"Отходы\" за %1").arg(Year) + event
                                 : JournalNote(event);
    DM->WriteJournalRecord(note, Task, PaymentTable, rowId, actionType);
}

}   // namespace feecalc

/*
 * Loads a calculation with its permit and works out the fee of its pollutant rows. SetCalculation
 * must come first, since the lookups use the enterprise, region, year, period and permit it
 * stores. CompleteRow then takes a row through line number, permit limits, norm and fee, and
 * Recalculate repeats that for the stored rows and writes them back. Statements run on the data
 * module's connection and transaction, and nothing here commits. The indexation coefficient and
 * the law's multipliers are cached between rows.
 */
#include "modules/airfee/core/StationaryFee.h"

#include "modules/airfee/core/DM.h"

#include "shared/data/FeeLaw.h"
#include "shared/data/ObFunc.h"
#include "shared/data/TabUtil.h"

#include "platform/text/Exception.h"

#include <memory>

namespace emissionfee {

namespace {

// A null stays empty instead of turning into 0, so a limit that was not given can be told from a
// limit of zero.
TOptional OptionalOf(const TIBXSQLVAR& value)
{
    return value.IsNull() ? std::nullopt : TOptional(value.AsDouble());
}

// The way back for the update: an empty value becomes an invalid QVariant, not a 0.
QVariant VariantOf(TOptional value)
{
    return value ? QVariant(*value) : QVariant();
}

// A statement on the data module's connection, run with its values.
std::unique_ptr<TIBSQL> Query(TDM& dm, const QString& sql, const QVariantList& params)
{
    auto statement = std::make_unique<TIBSQL>(&dm.MainDB, &dm.MainTR);
    statement->SetSQL(sql);
    statement->Prepare();
    // Values are bound after Prepare and before ExecQuery. The caller gets a statement that has
    // already run and tests Eof before reading its fields.
    BindStatementParams(*statement, params);
    statement->ExecQuery();
    return statement;
}

}   // namespace

void TStationaryFee::SetCalculation(qint64 id)
{
    auto row = Query(dm_,
                     QStringLiteral("select a.kodp, a.reg, a.year_, a.kv, a.dateb, a.datee, a.perm_id, a.perm_num, "
                                    "a.perm_date from payment_air a where a.id=:ID"),
                     {id});
    // Raised before a member is changed, so the object keeps its former calculation when the new
    // one is not found.
    if (row->Eof())
        throw Exception(QStringLiteral("Расчет платы не найден"));
    id_ = id;
    kodp_ = row->Fields(0).AsString();
    region_ = row->Fields(1).AsString();
    year_ = row->Fields(2).AsInteger();
    period_ = row->Fields(3).AsInteger();
    // Starts from a fresh permit so that nothing of the previous calculation's permit remains.
    permit_ = TRazrVbr();
    permit_.PeriodBegin = row->Fields(4).AsVariant().toDate();
    permit_.PeriodEnd = row->Fields(5).AsVariant().toDate();
    permit_.Id = row->Fields(6).AsInt64();
    permit_.Number = row->Fields(7).AsString();
    permit_.IssueDate = row->Fields(8).AsVariant().toDate();
    hasPermit_ = permit_.Id > 0;
    // The term is the calculation's own period until a permit row supplies its dates.
    // WithoutPermit is cleared only when that row exists, so a permit id without a row leaves
    // hasPermit_ true and WithoutPermit true.
    permit_.TermBegin = permit_.PeriodBegin;
    permit_.TermEnd = permit_.PeriodEnd;
    permit_.WithoutPermit = true;
    if (hasPermit_) {
        auto permit = Query(dm_, QStringLiteral("select datebegin, dateend from razrvbr where id=:ID"), {permit_.Id});
        if (!permit->Eof()) {
            permit_.TermBegin = permit->Fields(0).AsVariant().toDate();
            permit_.TermEnd = permit->Fields(1).AsVariant().toDate();
            permit_.WithoutPermit = false;
        }
    }
    // Makes the next coefficient request read the database again. The multipliers depend on the
    // year alone and keep their own year mark.
    kindDocument_ = kindYear_ = -1;
}

TPollutantNorm TStationaryFee::LookupNorm(int code, int num)
{
    TPollutantNorm norm;
    const int document = NormDocument();
    // Up to 2015 a regulation keeps the norms of the ones before it; later ones stand alone.
    const QString documentCondition = year_ <= 2015 ? QStringLiteral("id<=:ID") : QStringLiteral("id=:ID");
    // Descending id with "first 1" picks the newest match. In 2015 with document 30, a pollutant
    // listed under 10 and 20 gets the line of 20; in 2016 it gets none, because only 30 itself
    // counts.
    auto row = Query(dm_,
                     QStringLiteral("select first 1 id, namezv, pdv, num from b0306 where %1 and kdzv=:KDZV "
                                    "and (:NUM=0 or num=:NUM) order by id desc")
                         .arg(documentCondition),
                     {document, code, num});
    if (row->Eof())
        return norm;
    norm.Found = true;
    norm.Document = row->Fields(0).AsInteger();
    norm.Name = row->Fields(1).AsString();
    norm.NormPdv = RoundDigits(row->Fields(2).AsDouble(), 2);
    // Uses the document the norm was found in, which up to 2015 may be older than the
    // calculation's own, so norm and coefficient belong together.
    norm.Kind = GetIndexationCoefficient(norm.Document);
    return norm;
}

// Must pick the document by the same rule as LookupNorm, or the number stored in a row could
// belong to a line LookupNorm does not find. Gives 0 when the pollutant has no line.
int TStationaryFee::FindPollutantNumber(int code)
{
    const int document = NormDocument();
    const QString documentCondition = year_ <= 2015 ? QStringLiteral("id<=:ID") : QStringLiteral("id=:ID");
    auto row = Query(
        dm_, QStringLiteral("select first 1 num from b0306 where %1 and kdzv=:KDZV order by id desc").arg(documentCondition),
        {document, code});
    return row->Eof() ? 0 : row->Fields(0).AsInteger();
}

double TStationaryFee::GetIndexationCoefficient(int document)
{
    // Both document and year have to match, as the same document has a different coefficient in
    // another year. Rows that share a document cost one query.
    if (document != kindDocument_ || year_ != kindYear_) {
        kind_ = IndexationCoefficient(
            dm_.GetFloatSQL(QStringLiteral("select kind from kind where docid=:DOCID and year_=:YEAR_"), {document, year_}));
        kindDocument_ = document;
        kindYear_ = year_;
    }
    return kind_;
}

// Not cached: bkf is read on each call, so once per completed row.
double TStationaryFee::IncreasingFactor()
{
    return IncreasingCoefficient(dm_.GetFloatSQL(
        QStringLiteral("select first 1 kec from bkf where year_=:YEAR_ and kodp=:KODP and reg=:REG"), {year_, kodp_, region_}));
}

TFeeMultipliers LawMultipliers(TDM& dm, int year)
{
    // Filled by position: the temporary coefficient first, the one above the permit second. The
    // order has to follow the fields of TFeeMultipliers.
    return TFeeMultipliers{LawCoefficient(dm, TFeeRegime::AirTemporary, year),
                           LawCoefficient(dm, TFeeRegime::AirOverPermit, year)};
}

int StationaryNormDocument(TDM& dm, int year, int period)
{
    // No answer from the procedure becomes document 0.
    return int(dm.GetFloatSQL(QStringLiteral("select DOCID from STATIONARY_NORM_DOCUMENT(:YEAR_, :PERIOD)"), {year, period})
                   .value_or(0));
}

int PreselectedRegulation(TDM& dm, int year, int period)
{
    return year > 2018 ? 0 : StationaryNormDocument(dm, year, period);
}

TFeeMultipliers TStationaryFee::Multipliers()
{
    // The mark starts at -1, so the first call reads the coefficients.
    if (year_ != multipliersYear_) {
        multipliers_ = LawMultipliers(dm_, year_);
        multipliersYear_ = year_;
    }
    return multipliers_;
}

bool TStationaryFee::readPermitPollutant(int code, TPermitPollutant& pollutant)
{
    auto row = Query(dm_,
                     QStringLiteral("select first 1 year1, year2, year3, year4, year5, year6, kv1, kv2, kv3, kv4, kv5 "
                                    "from vsv where id=:ID and kdzv=:KDZV"),
                     {permit_.Id, code});
    if (row->Eof())
        return false;
    // The column order of the select matters: fields 0 to 5 are the years, 6 to 10 the quarters.
    // Without a row the caller's structure is left untouched.
    for (int i = 0; i < 6; ++i)
        pollutant.Years[i] = OptionalOf(row->Fields(i));
    for (int i = 0; i < 5; ++i)
        pollutant.Quarters[i] = OptionalOf(row->Fields(6 + i));
    return true;
}

TOptional TStationaryFee::earlierQuartersPdv(const TPollutantRow& row)
{
    // Adds up the quarters from the permit's first one up to, but not including, the current one:
    // with first quarter 2 and period 4, those are 2 and 3. A sum over no rows is null and comes
    // back empty.
    auto sum = Query(dm_,
                     QStringLiteral("select sum(p.pdv) from payment_air_poll p join payment_air a on a.id=p.id "
                                    "where a.kodp=:KODP and a.year_=:YEAR_ and a.reg=:REG and a.perm_id=:PERM "
                                    "and a.kv>=:FIRSTKV and a.kv<:KV and p.code=:CODE and p.num=:NUM"),
                     {kodp_, year_, region_, permit_.Id, FirstPermitQuarter(permit_, year_), period_, row.Code,
                      row.Num.value_or(0)});
    return sum->Eof() ? std::nullopt : OptionalOf(sum->Fields(0));
}

void TStationaryFee::CompleteRow(TPollutantRow& row)
{
    if (row.Id == 0)
        row.Id = id_;
    if (!row.Num) {
        if (row.Code == 0)
            throw Exception(QStringLiteral("Не выбрано загрязняющее вещество"));
        // Without a line this stores 0, not an empty value, so Num can be dereferenced below.
        row.Num = FindPollutantNumber(row.Code);
    }
    TPermitLimits limits{row.Pdv, row.Vsv, row.Fact};
    TPermitPollutant pollutant;
    const bool found = hasPermit_ && readPermitPollutant(row.Code, pollutant);
    const bool quarter = period_ >= 1 && period_ <= 4;
    // Limits are settled before the fee, which must be computed from the adjusted values. Earlier
    // quarters count only for periods 1 to 4 under a permit; for the year as a whole none are
    // passed.
    ApplyPermitLimits(limits, permit_, hasPermit_, found ? &pollutant : nullptr, year_, period_,
                      hasPermit_ && quarter ? earlierQuartersPdv(row) : std::nullopt);
    row.Pdv = limits.Pdv;
    row.Vsv = limits.Vsv;
    row.Fact = limits.Fact;
    // Number 0 must not reach LookupNorm, where it would match any line of the pollutant.
    const TPollutantNorm norm = *row.Num > 0 ? LookupNorm(row.Code, int(*row.Num)) : TPollutantNorm();
    TPollutantFee fee{row.Fact, row.Pdv, row.Vsv, row.Priv};
    // A row without a norm is computed with norm 0 and coefficient 1.
    ComputePollutantFee(fee, norm.Found ? norm.NormPdv : 0, IncreasingFactor(), norm.Found ? norm.Kind : 1,
                        Multipliers());
    row.Priv = fee.Priv;
    row.EmissPdv = fee.EmissPdv;
    row.EmissVsv = fee.EmissVsv;
    row.EmissSlim = fee.EmissSlim;
    row.SumPdv = fee.SumPdv;
    row.SumVsv = fee.SumVsv;
    row.SumSlim = fee.SumSlim;
    row.SumPriv = fee.SumPriv;
}

void TStationaryFee::Recalculate()
{
    // The rows are read into memory first and the cursor is closed with the inner block, because
    // the loop below updates the same table.
    std::vector<TPollutantRow> rows;
    {
        auto stored = Query(dm_,
                            QStringLiteral("select code, num, pdv, vsv, emiss_fact, emiss_priv from payment_air_poll "
                                           "where id=:ID order by code"),
                            {id_});
        for (; !stored->Eof(); stored->Next()) {
            TPollutantRow row;
            row.Id = id_;
            row.Code = stored->Fields(0).AsInteger();
            row.Num = OptionalOf(stored->Fields(1));
            row.Pdv = OptionalOf(stored->Fields(2));
            row.Vsv = OptionalOf(stored->Fields(3));
            row.Fact = OptionalOf(stored->Fields(4));
            row.Priv = OptionalOf(stored->Fields(5));
            rows.push_back(row);
        }
    }
    for (TPollutantRow& row : rows) {
        // An exception here ends the loop; rows updated before it stay changed in the open
        // transaction until the caller rolls back.
        CompleteRow(row);
        Query(dm_,
              QStringLiteral("update payment_air_poll set num=:NUM, pdv=:PDV, vsv=:VSV, emiss_fact=:F, emiss_priv=:PRIV, "
                             "emiss_pdv=:EP, emiss_vsv=:EV, emiss_slim=:ES, sum_pdv=:SP, sum_vsv=:SV, sum_slim=:SS, "
                             "sum_priv=:SPR where id=:ID and code=:CODE"),
              {VariantOf(row.Num), VariantOf(row.Pdv), VariantOf(row.Vsv), VariantOf(row.Fact), VariantOf(row.Priv),
               row.EmissPdv, row.EmissVsv, row.EmissSlim, row.SumPdv, row.SumVsv, row.SumSlim, row.SumPriv, row.Id,
               row.Code});
    }
}

}   // namespace emissionfee

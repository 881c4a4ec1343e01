/*
 * Fills the sheet's line texts from the stored title row and the results of the fee queries.
 * UpdateData drives the work: it reads the row, writes the advance lines, runs the steps for the
 * fee kinds, and in a declaration ends with the totals and the result lines. The steps share Row
 * for stored amounts, KindTotals for the fee by kind and Lines for the shown texts, and later
 * steps read what earlier ones wrote. UpdateOKATOCombo chooses the OKTMO that the waste sums
 * filter by, so it belongs before UpdateData. The statements go through the one query object
 * handed to the constructor.
 */
#include "modules/fees/core/declaration/TitleSheet.h"

#include "shared/data/ModuleQueries.h"

#include "platform/db/IBSQL.h"

#include <exception>

namespace feecalc {

namespace {

// Both arrays are indexed by EFeeKind, so their order must follow the enum. The fifth advance
// column is VAL175 and does not continue the run from VAL144.
const char* const AdvanceColumns[FeeKindCount] = {"VAL141", "VAL142", "VAL143", "VAL144", "VAL175"};
const char* const PreviousColumns[FeeKindCount] = {"VAL161", "VAL162", "VAL163", "VAL164", "VAL165"};

// The amount columns of PAYMENT_TITLE the sheet reads.
QString TitleAmountColumns()
{
    // FORMTYPE is no amount, but it is read with them because wastePq computes the waste period
    // from it.
    QStringList columns{QStringLiteral("FORMTYPE"), QStringLiteral("VAL050")};
    for (int i = 1; i <= 5; ++i)
        columns << QStringLiteral("VAL050_%1").arg(i);
    // Two columns for a kind and quarter, thirty in all, for example VAL141_1 and VAL161_1. A
    // column left out here would read as 0 in StoredQuarters without any error.
    for (int kind = 0; kind < FeeKindCount; ++kind)
        for (int q = 1; q <= 3; ++q)
            columns << QStringLiteral("%1_%2").arg(QLatin1String(AdvanceColumns[kind])).arg(q)
                    << QStringLiteral("%1_%2").arg(QLatin1String(PreviousColumns[kind])).arg(q);
    return columns.join(QStringLiteral(", "));
}

}   // namespace

// The context is copied, so later changes to the caller's own do not reach the sheet. The query is
// held by reference and must outlive the sheet.
TTitleSheet::TTitleSheet(TIBSQL& query, const TDeclarationContext& context) : Context(context), query_(query) {}

QString TTitleSheet::Code(int before2019, int from2019) const
{
    return TitleLineCode(Context.From2019() ? from2019 : before2019);
}

QString TTitleSheet::LayoutCode(int before2019) const
{
    const int shift = before2019 < 110 ? 0 : before2019 < 140 ? 20 : 30;
    return Code(before2019, before2019 + shift);
}

QString TTitleSheet::PayableLine(int kind) const { return Code(131 + kind, 151 + kind); }
QString TTitleSheet::AdvanceLine(int kind) const { return Code(141 + kind, 171 + kind); }
// This line has no form for the years before 2019, when 161 to 164 are the refund lines of
// RefundLine. Call it only for the newer layout, as UpdatePaymentSumm does.
QString TTitleSheet::PreviousLine(int kind) const { return TitleLineCode(161 + kind); }
QString TTitleSheet::ToPayLine(int kind) const { return Code(151 + kind, 181 + kind); }
QString TTitleSheet::RefundLine(int kind) const { return Code(161 + kind, 191 + kind); }
QString TTitleSheet::AdvanceColumn(int kind) { return QLatin1String(AdvanceColumns[kind]); }
QString TTitleSheet::PreviousColumn(int kind) { return QLatin1String(PreviousColumns[kind]); }

double TTitleSheet::StoredQuarters(const QString& column) const
{
    // A missing key gives 0, so without a stored row the sum is 0.
    return Row.value(column + QStringLiteral("_1")) + Row.value(column + QStringLiteral("_2")) +
           Row.value(column + QStringLiteral("_3"));
}

void TTitleSheet::ReadTitleRow()
{
    // The region is matched as a prefix, so several rows may fit, and one of them is taken without
    // an order being set.
    Row = FirstRowAmounts(query_,
                          QStringLiteral("select first 1 ") + TitleAmountColumns() +
                              QStringLiteral(" from PAYMENT_TITLE where KODP = :KODP and REG starting with :REG "
                                             "and YEAR_ = :YEAR_ and PQ = :PQ"),
                          {Context.Kodp, Context.Region, Context.Year(), Context.Period});
}

// Lets one fee step fail without stopping the sheet. The caller gets an empty hash, whose amounts
// read as 0 and whose isEmpty tells it to leave the step's lines alone.
QHash<QString, double> TTitleSheet::guardedRow(const QString& sql, const QVariantList& params)
{
    try {
        return FirstRowAmounts(query_, sql, params);
    } catch (const std::exception& error) {
        // The query is shared, so it is closed here before the next step puts its own statement
        // into it.
        query_.Close();
        if (OnError)
            OnError(QString::fromUtf8(error.what()) + QStringLiteral("\n\nВозможно база данных не обновлена!"));
        return {};
    }
}

int TTitleSheet::wastePq(int w) const
{
    // Row must be read first, since mode 0 shifts the period by the form type: W 2000, period 2
    // and FORMTYPE 1 give 2008. In the other mode the shift is fixed, and the same W and period
    // give 2014.
    return Context.Mode == 0 ? w + Context.Period + 6 * static_cast<int>(Row.value(QStringLiteral("FORMTYPE")))
                             : w + Context.Period + 12;
}

TWastePay TTitleSheet::GetWastePay(int w)
{
    // One waste payment of the nature user with a territory, in whatever year, switches the sums
    // to the table kept by territory.
    const bool byOktmo =
        GetSqlValue(query_, QStringLiteral("select count(*) from WASTE_PAYMENT where KODP = :KODP and OKATO is not null"),
                    {Context.Kodp})
            .toInt() > 0;
    QString sql = QStringLiteral(
        "select sum(LTPLATA) LTPLATA, sum(KLIMPLATA) KLIMPLATA, sum(KSVLIMPLATA) KSVLIMPLATA, "
        "sum(KSVLIMPLATAN) KSVLIMPLATAN from %1 where KODP in (select KODP from SPISOKALLPRNAME(:KODP)) "
        "and (REG starting with :REG or GETNUMVALUE(:REG) = 0) and YEAR_ = :YEAR_ and PQ = :PQ "
        "and coalesce(ISTKO, 0) = :W")
                      .arg(byOktmo ? QStringLiteral("WASTE_PAY_OKATO") : QStringLiteral("WASTE_PAY"));
    // The values follow the order in which the markers first appear in the statement; :REG is used
    // twice but listed once. The OKTMO is appended last because its condition is added at the end.
    QVariantList params{Context.Kodp, Context.Region, Context.Year(), wastePq(w), w};
    if (byOktmo) {
        // Rows without a territory are counted under whichever OKTMO is chosen.
        sql += QStringLiteral(" and (OKATO = :OKTMO or OKATO is null)");
        params << Context.Oktmo;
    }
    const auto row = FirstRowAmounts(query_, sql, params);
    return {row.value(QStringLiteral("LTPLATA")), row.value(QStringLiteral("KLIMPLATA")),
            row.value(QStringLiteral("KSVLIMPLATA")), row.value(QStringLiteral("KSVLIMPLATAN"))};
}

void TTitleSheet::UpdateData()
{
    const int year = Context.Year();
    const bool declaration = Context.Mode == 1;
    const QVariantList params{year, Context.Kodp, Context.Period, Context.Region};
    // The row comes before the rest: the advance lines, the measures subtracted below and wastePq
    // all depend on it.
    ReadTitleRow();
    UpdatePaymentSumm();
    // Totals of an earlier run are dropped, so a kind whose step fails or does not apply counts as
    // 0 in clcTotalSumm.
    for (double& total : KindTotals)
        total = 0;
    // Gathers the fee for the calculation title only; the declaration adds up its own total from
    // the lines further down.
    double grand = 0;

    // air from stationary sources
    const auto air = declaration
        ? guardedRow(QStringLiteral("select sum(SUMPDV) SUMRSG1, sum(SUMVSV) SUMRSG2, sum(SUMSVER) SUMLIMG, "
                                    "sum(SUMLRSG) SUMLRSG from CALC_DECL_SUM(:YEAR_, :KODP, :PQ, :REG, 0)"),
                     params)
        : guardedRow(QStringLiteral("select sum(SUMRSG1) SUMRSG1, sum(SUMRSG2) SUMRSG2, sum(SUMLIMG) SUMLIMG, "
                                    "sum(SUMLRSG) SUMLRSG from PRINT308ALL(:YEAR_, :KODP, :PQ, :REG)"),
                     params);
    // Both statements name their results SUMRSG1, SUMRSG2 and SUMLIMG, which lets the code below
    // serve both modes. Only the second returns SUMLRSG, needed for the benefits of the
    // calculation title.
    const double rsg1 = air.value(QStringLiteral("SUMRSG1")), rsg2 = air.value(QStringLiteral("SUMRSG2")),
                 limg = air.value(QStringLiteral("SUMLIMG"));
    if (!air.isEmpty()) {
        if (declaration) {
            KindTotals[fkAir] = rsg1 + rsg2 + limg;
            set(QStringLiteral("021"), KindTotals[fkAir]);
            set(QStringLiteral("040"), KindTotals[fkAir]);
            set(QStringLiteral("041"), rsg1);
            set(QStringLiteral("042"), rsg2);
            set(QStringLiteral("043"), limg);
            set(PayableLine(fkAir), KindTotals[fkAir] - Row.value(QStringLiteral("VAL050_1")));
        } else {
            set(QStringLiteral("031"), rsg1);
            set(QStringLiteral("032"), rsg2);
            set(QStringLiteral("033"), limg);
        }
    }
    grand += rsg1 + rsg2 + limg;

    // mobile sources
    const auto mobile = guardedRow(QStringLiteral("select sum(PLATAK) PLATAK, sum(LGOTA) LGOTA "
                                                  "from PRINT501KVL(:YEAR_, :KODP, :PQ, :REG) where PRIZN = 0"),
                                   params);
    MobileAmount = mobile.value(QStringLiteral("PLATAK"));
    // In a declaration the amount stays in MobileAmount and gets no line.
    if (!declaration && !mobile.isEmpty())
        set(QStringLiteral("034"), MobileAmount);
    grand += MobileAmount;

    // flaring of associated gas: the year is period 0 for its procedure
    const auto gas = guardedRow(
        QStringLiteral("select sum(SUMALL) SUMALL, sum(SUMPDV) SUMPDV, sum(SUMVSV) SUMVSV, sum(SUMSVER) SUMSVER "
                       "from CALC_DECL_SUM(:YEAR_, :KODP, :PQ, :REG, 1)"),
        {year, Context.Kodp, Context.Period == dpYear ? 0 : Context.Period, Context.Region});
    KindTotals[fkGas] = gas.value(QStringLiteral("SUMALL"));
    if (declaration && !gas.isEmpty()) {
        set(QStringLiteral("060"), KindTotals[fkGas]);
        set(QStringLiteral("061"), gas.value(QStringLiteral("SUMPDV")));
        set(QStringLiteral("062"), gas.value(QStringLiteral("SUMVSV")));
        set(QStringLiteral("063"), gas.value(QStringLiteral("SUMSVER")));
        set(QStringLiteral("022"), KindTotals[fkGas]);
    }

    // discharges to water bodies
    const auto water = guardedRow(
        QStringLiteral("select sum(GNV(PDC)) SPDC, sum(GNV(WSS)) SWSS, sum(GNV(SVER)) SSVER, "
                       "sum(GNV(LGOTA60)) WATER_SUML60, sum(GNV(LGOTA70)) WATER_SUML70 from PLATA_WATER_SUM "
                       "where KODP = :KODP and (REG starting with :REG or GNV(:REG) = 0) and YEAR_ = :YEAR_ "
                       "and QUART = :PQ"),
        {Context.Kodp, Context.Region, year, Context.Period});
    const double spdc = water.value(QStringLiteral("SPDC")), swss = water.value(QStringLiteral("SWSS")),
                 ssver = water.value(QStringLiteral("SSVER"));
    if (!water.isEmpty()) {
        if (declaration) {
            // This kind has no stored measures subtracted: the payable line equals the whole
            // amount.
            KindTotals[fkWater] = spdc + swss + ssver;
            set(QStringLiteral("023"), KindTotals[fkWater]);
            set(QStringLiteral("080"), KindTotals[fkWater]);
            set(QStringLiteral("081"), spdc);
            set(QStringLiteral("082"), swss);
            set(QStringLiteral("083"), ssver);
            set(PayableLine(fkWater), KindTotals[fkWater]);
        } else {
            set(QStringLiteral("035"), spdc);
            set(QStringLiteral("036"), swss);
            set(QStringLiteral("037"), ssver);
        }
    }
    grand += spdc + swss + ssver;

    // production and consumption waste
    const TWastePay waste = GetWastePay(Context.From2019() ? 2000 : 0);
    // The waste sums do not go through guardedRow, so an exception from their statements leaves
    // UpdateData instead of reaching OnError.
    if (declaration) {
        KindTotals[fkWaste] = waste.LTPLATA;
        set(QStringLiteral("024"), waste.LTPLATA);
        set(QStringLiteral("100"), waste.LTPLATA);
        set(QStringLiteral("101"), waste.KLIMPLATA);
        set(QStringLiteral("102"), waste.LTPLATA - waste.KLIMPLATA);
        set(PayableLine(fkWaste), waste.LTPLATA - Row.value(QStringLiteral("VAL050_4")));
    } else {
        set(QStringLiteral("038"), waste.KLIMPLATA);
        set(QStringLiteral("039"), waste.KSVLIMPLATA + waste.KSVLIMPLATAN);
    }
    grand += waste.LTPLATA;

    // municipal solid waste, from 2019
    if (Context.From2019()) {
        // Before 2019 this step is skipped and the total of fkTko stays at the 0 set above.
        const TWastePay tko = GetWastePay(1000);
        KindTotals[fkTko] = tko.LTPLATA;
        if (declaration) {
            set(QStringLiteral("025"), tko.LTPLATA);
            set(QStringLiteral("120"), tko.LTPLATA);
            set(QStringLiteral("122"), tko.KLIMPLATA);
            set(QStringLiteral("123"), tko.LTPLATA - tko.KLIMPLATA);
            set(QStringLiteral("155"), tko.LTPLATA - Row.value(QStringLiteral("VAL050_5")));
            // An empty text shows the line as not computed, which differs from a shown zero.
            Lines[QStringLiteral("145")].clear();
        }
        grand += tko.LTPLATA;
    }

    if (!declaration) {
        const double benefits = air.value(QStringLiteral("SUMLRSG")) + mobile.value(QStringLiteral("LGOTA")) +
                                water.value(QStringLiteral("WATER_SUML60"));
        const double sewers = water.value(QStringLiteral("WATER_SUML70"));
        set(QStringLiteral("030"), grand);
        set(QStringLiteral("040"), Row.value(QStringLiteral("VAL050")));
        set(QStringLiteral("050"), benefits);
        set(QStringLiteral("060"), sewers);
        set(QStringLiteral("070"), grand - benefits - sewers - Row.value(QStringLiteral("VAL050")));
        // The calculation title ends here. The codes below belong to the declaration, and
        // clcTotalSumm is not run for it.
        return;
    }

    // measures, as stored
    set(Code(110, 130), Row.value(QStringLiteral("VAL050")));
    for (int kind = 0; kind < (Context.From2019() ? 5 : 4); ++kind)
        set(Code(111 + kind, 131 + kind), Row.value(QStringLiteral("VAL050_%1").arg(kind + 1)));
    double total = Value(QStringLiteral("021")) + Value(QStringLiteral("022")) + Value(QStringLiteral("023")) +
                   Value(QStringLiteral("024"));
    if (Context.From2019())
        total += Value(QStringLiteral("025"));
    set(QStringLiteral("020"), total);
    set(Code(130, 150), total);
    set(PayableLine(fkGas), Value(QStringLiteral("022")));
    set(Code(120, 140), Value(QStringLiteral("022")));
    set(Code(122, 142), Value(QStringLiteral("022")));
    // Of this block only the total and the gas line get an amount; the other kinds are blanked.
    // From 2019 the three lines are 141, 143 and 144.
    for (int line : {121, 123, 124})
        Lines[Code(line, line + 20)].clear();
    clcTotalSumm();
}

void TTitleSheet::UpdatePaymentSumm()
{
    // The fifth kind has its lines only in the layout from 2019.
    const int kinds = Context.From2019() ? 5 : 4;
    double advances = 0;
    double previous = 0;
    for (int kind = 0; kind < kinds; ++kind) {
        // Three stored quarters of 100, 120 and 80 put 300 into the kind's advance line.
        const double sum = StoredQuarters(AdvanceColumn(kind));
        set(AdvanceLine(kind), sum);
        advances += sum;
        if (Context.From2019()) {
            const double credited = StoredQuarters(PreviousColumn(kind));
            set(PreviousLine(kind), credited);
            previous += credited;
        }
    }
    set(Code(140, 170), advances);
    if (Context.From2019())
        set(QStringLiteral("160"), previous);
}

void TTitleSheet::clcTotalSumm()
{
    if (Context.IsQuarter()) {
        for (int i = 0; i <= 4; ++i)
            Lines[Code(150 + i, 180 + i)] = Text(TitleLineCode(20 + i));
        return;
    }
    double toPay = 0;
    double toRefund = 0;
    for (int kind = 0; kind < (Context.From2019() ? 5 : 4); ++kind) {
        // A fee of 500 with advances of 300 and 50 credited gives 150 to pay; a fee of 200 gives
        // -150, a refund of 150. KindTotals must already hold the fees of this run.
        const double d = KindTotals[kind] - StoredQuarters(AdvanceColumn(kind)) - StoredQuarters(PreviousColumn(kind));
        // Both lines of a kind are written in either case, so an amount from an earlier run cannot
        // remain on the opposite side.
        if (d > 0) {
            set(ToPayLine(kind), d);
            set(RefundLine(kind), 0);
            toPay += d;
        } else {
            set(ToPayLine(kind), 0);
            set(RefundLine(kind), -d);
            // The refunds add up as negative numbers, hence the sign change when the total is
            // written: -150 and -20 show as 170. An overpaid kind does not reduce what is due for
            // another.
            toRefund += d;
        }
    }
    set(Code(150, 180), toPay);
    set(Code(160, 190), -toRefund);
}

QStringList TTitleSheet::NegativeMassNotes() const
{
    const QVariantList params{Context.Kodp, Context.Year()};
    // Starts with a bare KODP because the statements below put their own table alias and a dot
    // directly in front of it.
    const QString users = QStringLiteral("KODP in (select KODP from SPISOKALLPRNAME(:KODP)) and YEAR_ = :YEAR_");
    QStringList notes;
    // One negative mass of the four is enough for a note. The rows are not made distinct, so a
    // waste with several such records is named several times.
    for (const TRowValues& row :
         SelectRows(query_,
                    QStringLiteral("select P.NKTV from WASTE_FACT F join WASTE_PAYMENT P on P.ID = F.IDM where P.") + users +
                        QStringLiteral(" and (F.RAZM < 0 or F.RAZM_CP < 0 or F.ACCUMUL < 0 or F.ACCUMUL_CP < 0) "
                                       "order by P.NKTV"),
                    params))
        notes << QStringLiteral("Масса отхода \"") + RowText(row, "NKTV") +
                     QStringLiteral("\" меньше 0, в расчете платы принята равной 0");
    // Here the fact and both of the other stored masses are checked, and the year and user come
    // from the parent table A.
    for (const TRowValues& row :
         SelectRows(query_,
                    QStringLiteral("select P.CODE from PAYMENT_AIR_POLL P join PAYMENT_AIR A on A.ID = P.ID where A.") +
                        users + QStringLiteral(" and (P.EMISS_FACT < 0 or P.PDV < 0 or P.VSV < 0) order by P.CODE"),
                    params))
        notes << QStringLiteral("Выброс вещества ") + RowText(row, "CODE") +
                     QStringLiteral(" меньше 0, в расчете платы принят равным 0");
    // For flaring only V2 is looked at, the value that the emission calculation writes to
    // PNG_ZVFACT.
    for (const TRowValues& row :
         SelectRows(query_,
                    QStringLiteral("select Z.KD from PNG_ZVFACT Z join PNG_SOURCE S on S.ID = Z.IDM where S.") + users +
                        QStringLiteral(" and Z.V2 < 0 order by Z.KD"),
                    params))
        notes << QStringLiteral("Выброс вещества ") + RowText(row, "KD") +
                     QStringLiteral(" при сжигании ПНГ меньше 0, в расчете платы принят равным 0");
    return notes;
}

QString TTitleSheet::GetOKATODef(const QString& kodp)
{
    return GetSqlValue(query_, QStringLiteral("select first 1 OKTMO from ADDRESSES where ID = 2 and NUCODE = :KODP"),
                       {kodp});
}

void TTitleSheet::addOktmo(const QString& kodp, const QString& oktmo)
{
    // The two lists drop repeats separately: two nature users with the same OKTMO give one list
    // item but two pairs.
    if (!OktmoList.contains(oktmo))
        OktmoList << oktmo;
    if (!KodpOktmo.contains(std::make_pair(kodp, oktmo)))
        KodpOktmo.append({kodp, oktmo});
}

void TTitleSheet::UpdateOKATOCombo(const QStringList& subdivisions, bool docked)
{
    OktmoList.clear();
    KodpOktmo.clear();
    const bool group = CountChildFactories(query_, Context.Kodp) > 0;
    // A nature user without subdivisions, or a sheet outside the production structure window,
    // reads only its own waste rows. Otherwise the given subdivisions are used, or the whole group
    // when none are given.
    const bool ownOnly = !group || !docked;
    const bool listed = docked && !subdivisions.isEmpty();
    QString users;
    // The markers here are positional, so the values must be appended in the order of the question
    // marks; the year stands first in the statement.
    QVariantList params{Context.Year()};
    if (ownOnly) {
        users = QStringLiteral("M.KODP = ? and M.REG starting with ?");
        params << Context.Kodp << Context.Region;
    } else if (listed) {
        QStringList marks;
        for (const QString& code : subdivisions) {
            // One marker for one code, so three subdivisions give ?,?,? and the codes travel as
            // values, not as statement text.
            marks << QStringLiteral("?");
            params << code;
        }
        users = QStringLiteral("M.KODP in (") + marks.join(QLatin1Char(',')) + QLatin1Char(')');
    } else {
        users = QStringLiteral("M.KODP in (select KODP from SPISOKALLPRNAME(?)) and M.REG starting with ?");
        params << Context.Kodp << Context.Region;
    }
    RunStatement(query_,
                 QStringLiteral("select distinct P.KODP, P.OKATO from WASTE_PAYMENT P join WASTE_PMAIN M on M.ID = P.IDM "
                                "where P.OKATO is not null and P.YEAR_ = ? and (M.IDPOL is null or M.IDPOL = -1) and ") +
                     users,
                 params);
    for (; !query_.Eof(); query_.Next())
        addOktmo(query_.Fields(0).AsString(), query_.Fields(1).AsString());
    // The query is closed before the address statement and GetOKATODef use it again.
    query_.Close();
    // A group also gets the OKTMO of its members' addresses. This holds for an undocked sheet too,
    // where the waste rows above were limited to the nature user's own.
    if (group) {
        QVariantList addressParams;
        QString nucodes;
        if (listed) {
            QStringList marks;
            for (const QString& code : subdivisions) {
                marks << QStringLiteral("?");
                addressParams << code;
            }
            nucodes = marks.join(QLatin1Char(','));
        } else {
            nucodes = QStringLiteral("select KODP from SPISOKALLPRNAME(?)");
            addressParams << Context.Kodp;
        }
        RunStatement(query_,
                     QStringLiteral("select distinct NUCODE, OKTMO from ADDRESSES where ID = 2 and OKTMO <> '' and "
                                    "NUCODE in (") + nucodes + QLatin1Char(')'),
                     addressParams);
        for (; !query_.Eof(); query_.Next())
            addOktmo(query_.Fields(0).AsString(), query_.Fields(1).AsString());
        query_.Close();
    }
    const QString own = GetOKATODef(Context.Kodp);
    // The own address is only a fallback; once the list has an item it is not added.
    if (!own.isEmpty() && OktmoList.isEmpty())
        addOktmo(Context.Kodp, own);
    // An empty list leaves an empty OKTMO. GetWastePay filters by this value, so the waste lines
    // need a new UpdateData after it changes.
    Context.Oktmo = OktmoList.value(0);
}

QString TitleLineCode(int number)
{
    // Three digits are a minimum width: 20 becomes 020. The codes are keys of Lines, so the
    // padding must match the literals used above.
    return QStringLiteral("%1").arg(number, 3, 10, QLatin1Char('0'));
}

}   // namespace feecalc

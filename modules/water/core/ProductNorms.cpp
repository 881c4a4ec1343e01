/*
 * Keeps the yearly water norms of products in WP_VVPTO_POK and their output in SPRPPRY, and turns
 * both into the text rows of the limit calculation. A norm value is found by product, year, kind
 * (TIP) and indicator (IDP), and a value that is absent is read as 0. The limit rows come from an
 * inner join with the year's output rows, so a product needs such a row, which
 * EnsureProductYearRows supplies, before it appears there. Volumes are the norms times the planned
 * output, and the consumption totals are added from figures already rounded for print.
 */
#include "modules/water/core/ProductNorms.h"

#include "modules/water/core/NullableNumbers.h"

#include "shared/data/MDM.h"

#include "platform/text/Convert.h"
#include "platform/text/Format.h"

#include <functional>
#include <initializer_list>

namespace hydrouse {

namespace {

// The order matters: CopyPreviousYearNorms reads these columns and hands them on by position to an
// update that names them in the same order.
const QString ValueColumns = QStringLiteral("POK0, POK1, POK2, POK3, VSG");

// The products of the enterprise with their output row of the year: ID, text, plan.
const QString ProductSelect = QStringLiteral(
    "select cast(p.ID as varchar(20)), p.OKP, p.GOST, p.NAMEGOST, p.NKOB, y.PLAN_, p.NKEI from SPRPPR p join SPRPPRY y "
    "on y.ID1 = p.ID and y.YEAR_ = :Y where p.KODP = :KODP order by p.ID");

}   // namespace

void EnsureProductYearRows(const QString& kodp, int year)
{
    // Selects just the products that lack a row for the year, so a second call inserts nothing and
    // existing output is not touched.
    for (const QVariantList& row : mdm::DM->QueryRows(
             QStringLiteral("select p.ID from SPRPPR p where p.KODP = :KODP and not exists (select 1 from SPRPPRY y where "
                            "y.ID1 = p.ID and y.YEAR_ = :Y)"),
             {kodp, year}))
        mdm::DM->ExecSQL(QStringLiteral("insert into SPRPPRY (ID, ID1, YEAR_) values (:ID, :ID1, :Y)"),
                         {mdm::DM->NewId(), row.value(0), year});
    // Commits the new rows while keeping the transaction open for further work.
    mdm::DM->MainTR.CommitRetaining();
}

bool NormColumnTyped(const QString& chto, QChar digit)
{
    // CHTO is a set of digits in no required order: "013" opens POK0, POK1 and POK3 for typing and
    // leaves POK2 and the total closed.
    return chto.contains(digit);
}

std::optional<double> NormRowTotal(const QString& chto, std::optional<double> pok0, std::optional<double> pok1,
                                   std::optional<double> pok2, std::optional<double> typedTotal)
{
    // A typed total is returned as it is, even when empty. The computed one always has a value:
    // 1.5, empty and 2 give 3.5, and three empty columns give 0. POK3 is not part of the sum.
    if (NormColumnTyped(chto, QLatin1Char('4')))
        return typedTotal;
    return pok0.value_or(0) + pok1.value_or(0) + pok2.value_or(0);
}

QString NormValueRow(const QString& product, int year, int tip, int indicator, const QString& kodp)
{
    const QVariantList key{product, year, tip, indicator};
    // Looks for the row first, so repeated calls with the same key return the same ID. The
    // enterprise code is not part of the key and is used just for a new row.
    QString id = mdm::DM->GetSQL(QStringLiteral("select ID from WP_VVPTO_POK where PROD = :PROD and YEAR_ = :Y and TIP = "
                                                ":TIP and IDP = :IDP"),
                                 key);
    if (!id.isEmpty())
        return id;
    // The new row has no values yet, and this function does not commit; the caller fills the row
    // by its ID and commits.
    id = mdm::DM->NewId();
    mdm::DM->ExecSQL(QStringLiteral("insert into WP_VVPTO_POK (ID, IDP, TIP, KODP, YEAR_, PROD) values (:ID, :IDP, :TIP, "
                                    ":KODP, :Y, :PROD)"),
                     {id, indicator, tip, kodp, year, product});
    return id;
}

namespace {

// A value column of one norm row; 0 when the row or the value is missing.
double NormValue(const QString& product, int year, int tip, int indicator, const char* column)
{
    // The column name is put into the text because a column cannot be bound as a parameter; the
    // callers pass fixed literals.
    const std::vector<QVariantList> rows = mdm::DM->QueryRows(
        QStringLiteral("select %1 from WP_VVPTO_POK where PROD = :PROD and YEAR_ = :Y and TIP = :TIP and IDP = :IDP")
            .arg(QLatin1String(column)),
        {product, year, tip, indicator});
    return rows.empty() ? 0 : rows.front().value(0).toDouble();
}

}   // namespace

std::array<double, 5> ProductBalance(const QString& product, int year)
{
    // Kind 0 gives the first three figures and kind 1 the fourth. The fifth joins both kinds: POK3
    // of indicator 1 under kind 0 plus the total of indicator 620 under kind 1.
    return {NormValue(product, year, 0, 1, "VSG"), NormValue(product, year, 0, 600, "VSG"),
            NormValue(product, year, 0, 700, "VSG"), NormValue(product, year, 1, 1, "VSG"),
            NormValue(product, year, 0, 1, "POK3") + NormValue(product, year, 1, 620, "VSG")};
}

void ClearProductYear(const QString& product, int year)
{
    mdm::DM->ExecSQL(QStringLiteral("delete from WP_VVPTO_POK where PROD = :PROD and YEAR_ = :Y"), {product, year});
    // The output row is emptied, not deleted, so the product still joins to the year in
    // ProductSelect. ID1 is cast to text because the product is passed as text.
    mdm::DM->ExecSQL(QStringLiteral("update SPRPPRY set PVRG = null, PLAN_ = null, PSUMM = null, VRG = null, VIP = null, "
                                    "SUMM = null where cast(ID1 as varchar(20)) = :PROD and YEAR_ = :Y"),
                     {product, year});
    mdm::DM->MainTR.CommitRetaining();
}

void CopyPreviousYearNorms(const QString& kodp, int year)
{
    // This order is shared by the select, the insert and the update below, since the values are
    // passed on as one list. A column added here must be added to both statements at the same
    // place.
    const QString output = QStringLiteral("VIP, SUMM, PSUMM, PLAN_, VRG, PVRG");
    for (const QVariantList& product :
         mdm::DM->QueryRows(QStringLiteral("select cast(ID as varchar(20)) from SPRPPR where KODP = :KODP"), {kodp})) {
        const QString id = product.value(0).toString();
        // The latest year before the target, not just the one before it: for 2024 with rows of
        // 2020 and 2022 the row of 2022 is taken. Null values in it are copied too.
        const std::vector<QVariantList> earlier = mdm::DM->QueryRows(
            QStringLiteral("select first 1 ") + output +
                QStringLiteral(" from SPRPPRY where cast(ID1 as varchar(20)) = :P and YEAR_ < :Y order by YEAR_ desc"),
            {id, year});
        if (!earlier.empty()) {
            const QVariantList& values = earlier.front();
            const QString current = mdm::DM->GetSQL(
                QStringLiteral("select ID from SPRPPRY where cast(ID1 as varchar(20)) = :P and YEAR_ = :Y"), {id, year});
            // An existing row of the year is overwritten with the earlier values, otherwise a new
            // one is made.
            if (current.isEmpty())
                mdm::DM->ExecSQL(QStringLiteral("insert into SPRPPRY (ID, ID1, YEAR_, ") + output +
                                     QStringLiteral(") values (:ID, :ID1, :Y, :VIP, :SUMM, :PSUMM, :PLAN_, :VRG, :PVRG)"),
                                 QVariantList{mdm::DM->NewId(), id, year} + values);
            else
                mdm::DM->ExecSQL(QStringLiteral("update SPRPPRY set VIP = :VIP, SUMM = :SUMM, PSUMM = :PSUMM, PLAN_ = "
                                                ":PLAN_, VRG = :VRG, PVRG = :PVRG where ID = :ID"),
                                 values + QVariantList{current});
        }
        // the norms of their own latest earlier year, also for a product without earlier output
        const QString from = mdm::DM->GetSQL(
            QStringLiteral("select max(YEAR_) from WP_VVPTO_POK where PROD = :PROD and YEAR_ < :Y"), {id, year});
        // max over no rows is null, which arrives as an empty text: the product has no earlier
        // norms to copy.
        if (from.isEmpty())
            continue;
        for (const QVariantList& norm : mdm::DM->QueryRows(
                 QStringLiteral("select TIP, IDP, ") + ValueColumns +
                     QStringLiteral(" from WP_VVPTO_POK where PROD = :PROD and YEAR_ = :Y"),
                 {id, from.toInt()})) {
            // Finds or makes the target row, so norms already entered under the same kind and
            // indicator are overwritten, while target rows without an earlier counterpart stay as
            // they are.
            const QString row = NormValueRow(id, year, norm.value(0).toInt(), norm.value(1).toInt(), kodp);
            mdm::DM->ExecSQL(QStringLiteral("update WP_VVPTO_POK set POK0 = :POK0, POK1 = :POK1, POK2 = :POK2, POK3 = "
                                            ":POK3, VSG = :VSG where ID = :ID"),
                             norm.mid(2) + QVariantList{row});
        }
    }
    // One commit after the loop covers the output and the norms of the whole enterprise.
    mdm::DM->MainTR.CommitRetaining();
}

bool ProductListed(int filter, const QString& product, int year, std::optional<double> plan, std::optional<double> output)
{
    switch (filter) {
    // Each number is cut to a whole one before adding: a plan of 0.6 and an output of 0.7 give 0 +
    // 0, so the product is not listed.
    case 1: return int(plan.value_or(0)) + int(output.value_or(0)) > 0;
    case 2:
        return mdm::DM->GetIntSQL(QStringLiteral("select count(*) from WP_VVPTO_POK where PROD = :PROD and YEAR_ = :Y"), 0,
                                  {product, year}) > 0;
    default: return true;
    }
}

namespace {

// A figure of the limit tables: fixed point, two decimals, the local separator.
QString LimitText(double value)
{
    return FloatToStrF(value, TFloatFormat::ffFixed, 10, 2);
}

double TextValue(const QString& text)
{
    // Reads back what LimitText wrote; a text that is no number counts as 0.
    return StrToFloatDef(text, 0);
}

// The rows of one product: the norm values it reads, and the texts of the three rows being filled.
class TLimitProduct
{
public:
    // Loads the product's norms with one query, so the many Value calls for the three rows need no
    // further queries. A missing plan becomes 0, and then the volumes are 0 as well.
    TLimitProduct(const QString& product, int year, std::optional<double> plan) : plan_(plan.value_or(0))
    {
        // the product's norm rows of the year, by kind and indicator
        for (const QVariantList& row : mdm::DM->QueryRows(
                 QStringLiteral("select TIP, IDP, POK0, POK1, POK2, VSG from WP_VVPTO_POK where PROD = :PROD and YEAR_ = :Y"),
                 {product, year}))
            values_.append({row.value(0).toInt(), row.value(1).toInt(),
                            {row.value(2).toDouble(), row.value(3).toDouble(), row.value(4).toDouble(),
                             row.value(5).toDouble()}});
    }

    // POK0..POK2 (0..2) or VSG (3) of an indicator; 0 when absent.
    double Value(int tip, int indicator, int column) const
    {
        // Column 3 is VSG here, not POK3, which this class does not load.
        for (const TValues& values : values_)
            if (values.Tip == tip && values.Indicator == indicator)
                return values.Columns[std::size_t(column)];
        return 0;
    }
    // Adds the listed columns over the listed indicators; absent ones add 0.
    double Sum(int tip, std::initializer_list<int> indicators, std::initializer_list<int> columns) const
    {
        double sum = 0;
        for (int indicator : indicators)
            for (int column : columns)
                sum += Value(tip, indicator, column);
        return sum;
    }
    // A norm of 2.5 with a plan of 4000 gives 10.
    double Volume(double norm) const { return norm * plan_ / 1000; }

private:
    struct TValues
    {
        int Tip;
        int Indicator;
        std::array<double, 4> Columns;
    };
    double plan_;
    QList<TValues> values_;
};

// Fills P5..P38 of a consumption row from Read (the norm, or its volume) with the sums over the
// rounded texts; the row's P1..P4 are set by the caller.
void FillConsumption(QStringList& row, const std::function<double(int, int)>& read)
{
    // Fields are numbered from 1 as in the report, so P5 is row[4].
    const auto set = [&row](int field, double value) { row[field - 1] = LimitText(value); };
    // Sums read the rounded texts, so the printed parts add up to the printed total: 1.004 and
    // 1.004 show as 1.00 each and give 2.00, not 2.01.
    const auto at = [&row](int field) { return TextValue(row[field - 1]); };
    const auto sum = [&](int field, int a, int b) { set(field, at(a) + at(b)); };
    // Each POK column takes three fields: P5 to P7, P8 to P10 and P11 to P13, the third being the
    // sum of the first two. P14 then adds the three sums, so it must be set after the loop.
    for (int column = 0; column < 3; ++column) {
        set(5 + 3 * column, read(20, column));
        set(6 + 3 * column, read(30, column));
        sum(7 + 3 * column, 5 + 3 * column, 6 + 3 * column);
    }
    set(14, at(13) + (at(7) + at(10)));
    // Both fields of a pair hold the same value. The total P21 takes the second of each pair (P16,
    // P18, P20), so nothing is counted twice; P22 to P28 follow the same pattern.
    for (int column = 0; column < 3; ++column) {
        set(15 + 2 * column, read(60, column));
        set(16 + 2 * column, read(60, column));
    }
    set(21, at(20) + (at(16) + at(18)));
    for (int column = 0; column < 3; ++column) {
        set(22 + 2 * column, read(70, column));
        set(23 + 2 * column, read(70, column));
    }
    set(28, at(27) + (at(23) + at(25)));
    // Three fields per column again, P29 to P37, with indicators 100 and 130 added before
    // rounding. P38 adds the sums P31, P34 and P37.
    for (int column = 0; column < 3; ++column) {
        set(29 + 3 * column, read(120, column));
        set(30 + 3 * column, read(100, column) + read(130, column));
        sum(31 + 3 * column, 29 + 3 * column, 30 + 3 * column);
    }
    set(38, at(37) + (at(31) + at(34)));
}

}   // namespace

TLimitRows LimitCalculationRows(const QString& kodp, int year)
{
    TLimitRows rows;
    for (const QVariantList& unit :
         mdm::DM->QueryRows(QStringLiteral("select KODP from SPISOKALLPRNAME(:KODP)"), {kodp})) {
        const QString unitKodp = unit.value(0).toString();
        const QString unitName = mdm::DM->GetSQL(QStringLiteral("select PNAZ from B0002 where KOD = :KOD"), {unitKodp});
        for (const QVariantList& product : mdm::DM->QueryRows(ProductSelect, {year, unitKodp})) {
            QString text;
            // OKP and GOST come first, each with a space after it and skipped when empty. NKOB
            // stands in when NAMEGOST is empty, and the plan and the unit code follow on lines of
            // their own.
            for (int i : {1, 2})
                if (const QString part = product.value(i).toString(); !part.isEmpty())
                    text += part + QLatin1Char(' ');
            const QString name = product.value(3).toString();
            text += (name.isEmpty() ? product.value(4).toString() : name) + QStringLiteral("\r\n") +
                    product.value(5).toString() + QStringLiteral("\r\n") + product.value(6).toString();
            const TLimitProduct figures(product.value(0).toString(), year, OptionalNumber(product.value(5)));

            // The sizes are the field counts of the three report tables, so setting a field beyond
            // them would run outside the list.
            QStringList norms(38), volumes(40), discharge(14);
            for (QStringList* row : {&norms, &volumes, &discharge}) {
                (*row)[0] = unitName;
                (*row)[1] = text;
            }
            FillConsumption(norms, [&](int indicator, int column) { return figures.Value(0, indicator, column); });
            // The plan is applied to the unrounded norm, so a printed volume can differ slightly
            // from the printed norm times the plan.
            FillConsumption(volumes,
                            [&](int indicator, int column) { return figures.Volume(figures.Value(0, indicator, column)); });
            const auto at = [&volumes](int field) { return TextValue(volumes[field - 1]); };
            // P3, P4, P39 and P40 add the POK0 and POK1 figures and leave POK2 out. They read
            // fields that FillConsumption sets, so they must follow it.
            volumes[2] = LimitText(at(7) + at(10));
            volumes[3] = LimitText(at(16) + at(18));
            volumes[38] = LimitText(at(23) + at(25));
            volumes[39] = LimitText(at(31) + at(34));

            // Kind 1 norms: the POK0, POK1 and total of indicator 1, then two sums over groups of
            // indicators.
            const double read[] = {figures.Value(1, 1, 0), figures.Value(1, 1, 1), figures.Value(1, 1, 3),
                                   figures.Sum(1, {30, 90}, {0, 1}), figures.Sum(1, {20, 80, 110, 140}, {0, 1})};
            // Norms go to P3 to P7 and their volumes to P8 to P12 in the same order.
            for (int i = 0; i < 5; ++i) {
                discharge[2 + i] = LimitText(read[i]);
                discharge[7 + i] = LimitText(figures.Volume(read[i]));
            }
            // Indicator 110 is already part of P12 and is shown again on its own; P14 is indicator
            // 70.
            discharge[12] = LimitText(figures.Volume(figures.Sum(1, {110}, {0, 1})));
            discharge[13] = LimitText(figures.Volume(figures.Sum(1, {70}, {0, 1})));
            rows.Norms << norms;
            rows.Volumes << volumes;
            rows.Discharge << discharge;
        }
    }
    return rows;
}

}   // namespace hydrouse

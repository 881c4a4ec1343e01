/*
 * Calculates dust and gas emissions of one source from its TABNE1 row and stores them in TABNE3,
 * one row per pollutant. Run clears the earlier results and chooses the formula by the technology
 * IDT and the operation IDTP. Fuel burning and blasting branch off early and write several
 * pollutants; the other operations share a set of coefficients and end in a single insert. Run
 * writes K6 back to TABNE1 and reads the row again before using it, so that order has to stay. The
 * free functions hold formulas and decisions that need no database, among them the choice of the
 * report and whether the input suffices for it.
 */
#include "modules/methods/core/UnorganisedCalc.h"

#include "modules/methods/core/MethodCalc.h"

#include <cmath>

namespace methodbook {

namespace {

// 3.6 t/h comes to 1000 g/s.
constexpr double PerHour = 1e6 / 3600;   // t/h in g/s

}   // namespace

// These two materials follow their own path: the pollutant comes from the source row instead of
// the METNE_K1 table, and the report asks for IDMEST.
bool MaterialOfDeposit(int material)
{
    return material == 24 || material == 30;
}

double DedustedShare(double efficiency)
{
    // The efficiency is in percent and is rounded to a whole number first: 85.4 becomes 85 and
    // leaves 0.15, while 99.6 becomes 100 and leaves nothing.
    return 1 - static_cast<double>(std::lround(efficiency)) / 100;
}

double DustingSurfaceRatio(double actual, double plan)
{
    // An empty actual surface gives 0 before the plan is looked at, so a row with neither surface
    // does not stop the calculation. With 130 actual and 100 in plan the ratio is 1.3.
    if (!(actual > 0))
        return 0;
    if (plan == 0)
        throw ECalcInput(QStringLiteral("Задана фактическая поверхность пыления, но не задана поверхность пыления в плане"),
                         QStringLiteral("PL"));
    return actual / plan;
}

double CoalDusting(double n, double a, double c, double moisture)
{
    double power = 1;
    if (n != 0) {
        // Rejects the cases where std::pow has no finite real answer: a negative moisture with a
        // fractional power, and zero moisture with a negative one. With n = 0 the moisture plays
        // no part and the result is a + c.
        if ((moisture < 0 && n != std::floor(n)) || (moisture == 0 && n < 0))
            throw ECalcInput(QStringLiteral("Удельное пылевыделение угля не определено: влажность %1 в степени %2")
                                 .arg(moisture)
                                 .arg(n),
                             QStringLiteral("VLGU"));
        power = std::pow(moisture, n);
    }
    return a * power + c;
}

// The two ways of entering the charge differ in whether the volume is given or found by division:
// for IDSPBB 1, VTBB 540 over UDPBB 2.7 is 200, and a consumption of 0.5 makes 100. An unknown
// IDSPBB gives nullopt, which a caller can tell from the empty charge returned when the divisor or
// consumption is not above 0.
std::optional<TBlastCharge> BlastCharge(const TSqlRow& in)
{
    const double consumption = in.Num("UDRBB");
    switch (in.Int("IDSPBB")) {
    case 2:
        if (consumption > 0)
            return TBlastCharge{consumption * in.Num("VMBB"), consumption * in.Num("VMGBB")};
        return TBlastCharge{};
    case 1:
        if (in.Num("UDPBB") > 0)
            return TBlastCharge{in.Num("VTBB") / in.Num("UDPBB") * consumption,
                                in.Num("VTGBB") / in.Num("UDPBB") * consumption};
        return TBlastCharge{};
    default: return std::nullopt;
    }
}

QString UnorganisedReportTemplate(int technology, int operation)
{
    // Technology 1 has one template whatever the operation; the others need an exact pair from the
    // table, and an unlisted pair gives an empty name.
    if (technology == 1)
        return QStringLiteral("NEISTP1N.dbr");
    static const std::pair<std::pair<int, int>, const char*> templates[] = {
        {{2, 1}, "NEISTP2N.dbr"},  {{2, 2}, "NEISTP21N.dbr"}, {{4, 1}, "NEISTP22N.dbr"},
        {{3, 1}, "NEISTP31N.dbr"}, {{3, 2}, "NEISTP32N.dbr"}, {{3, 3}, "NEISTP33N.dbr"},
        {{3, 4}, "NEISTP34N.dbr"}, {{3, 5}, "NEISTP35N.dbr"}};
    for (const auto& [pair, name] : templates)
        if (pair == std::make_pair(technology, operation))
            return QString::fromLatin1(name);
    return {};
}

bool UnorganisedReportReady(const std::function<double(const char* column)>& value)
{
    const int idt = static_cast<int>(value("IDT"));
    const int idtp = static_cast<int>(value("IDTP"));
    const int idma = static_cast<int>(value("IDMA"));
    const bool deposit = MaterialOfDeposit(idma);
    // Deposits are settled by their place alone, before any operation is looked at; the next two
    // checks therefore exclude them.
    if (idt > 0 && value("IDMEST") > 0 && deposit)
        return true;
    if (idt == 1 && idma > 0 && !deposit)
        return true;
    if (idt > 1 && idtp > 0 && idma > 0 && !deposit &&
        (idt < 3 || (idt == 3 && (idtp == 1 || idtp == 3 || idtp == 4))))
        return true;
    // Operations 2 and 5 of technology 3 need no material, which is why they are left out of the
    // check above; 5 needs the type TIPBB instead.
    if (idt == 3 && idtp > 0 && (idtp == 2 || (idtp == 5 && value("TIPBB") > 0)))
        return true;
    // Coal has no material: its grade, size class and production make it printable.
    return idt == 4 && idtp == 1 && value("KMAR") > 0 && value("KKUS") > 0 && value("DOB") > 0;
}

TUnorganisedCalc::TUnorganisedCalc(TIBDatabase* database, TIBTransaction* transaction, const QString& ids)
    : rows_(database, transaction), results_(rows_, QStringLiteral("TABNE3"), ids), ids_(ids)
{
}

int TUnorganisedCalc::materialPollutant(const TSqlRow& in)
{
    // A deposit without a code of its own falls back to UnorganisedDepositDust. For other
    // materials the answer is 0 when METNE_K1 has no row.
    if (MaterialOfDeposit(in.Int("IDMA")))
        return in.Int("KDZVS") < 1 ? UnorganisedDepositDust : in.Int("KDZVS");
    const auto material = rows_.First(QStringLiteral("select KDZV from METNE_K1 where ID=:ID"), {in.Int("IDMA")});
    return material ? material->Int("KDZV") : 0;
}

void TUnorganisedCalc::insert(int pollutant, const QVariantMap& columns)
{
    QStringList names{QStringLiteral("IDS"), QStringLiteral("KDZV")};
    QVariantList params{ids_, pollutant};
    // Names and values are collected in the same pass so that each parameter matches its mark. MOS
    // and MOG give the columns IDS, KDZV, MOG, MOS, since the map runs in key order.
    for (auto it = columns.begin(); it != columns.end(); ++it) {
        names << it.key();
        params << it.value();
    }
    QStringList marks;
    for (const QString& name : names)
        marks << QLatin1Char(':') + name;
    rows_.Exec(QStringLiteral("insert into TABNE3 (%1) values (%2)").arg(names.join(QLatin1Char(',')), marks.join(QLatin1Char(','))),
               params);
}

void TUnorganisedCalc::Run()
{
    const QString select = QStringLiteral("select * from TABNE1 where IDS=:IDS");
    auto in = rows_.First(select, {ids_});
    if (!in)
        return;
    // Comes after the check of the row, so an IDS without input keeps its stored results.
    results_.DeleteAll();
    const double q = DedustedShare(in->Num("N"));
    const int idt = in->Int("IDT");
    const int idtp = in->Int("IDTP");
    // Both special operations return before the update below, so their rows keep the K6 they had.
    if (idt == 3 && idtp == 2) {
        fuel(*in);
        return;
    }
    if (idt == 3 && idtp == 5) {
        blasting(*in, q);
        return;
    }
    const bool transport = idt == 3 && idtp == 1;
    // K6 is stored, along with C7 for transport, so that the row and the formulas agree. The
    // reference r may be bound only after the second read, because the first copy still holds the
    // old values.
    rows_.Exec(QStringLiteral("update TABNE1 set K6=:K6 %1 where IDS=:IDS")
                   .arg(transport ? QStringLiteral(", C7=0.01") : QString()),
               {DustingSurfaceRatio(in->Num("FPL"), in->Num("PL")), ids_});
    in = rows_.First(select, {ids_});
    const TSqlRow& r = *in;
    const int pollutant = materialPollutant(r);

    // The coefficients of the wind, local conditions, moisture and lump size alike.
    const double k3457 = r.Num("KF3") * r.Num("KF4") * r.Num("KF5") * r.Num("KF7");
    // Dust blown off a surface depends on its area, while dust from handling is counted per tonne
    // and brings in KF1, KF2 and KFB.
    const double surface = k3457 * r.Num("K6") * r.Num("KQ") * r.Num("PL");
    const double handled = r.Num("KF1") * r.Num("KF2") * k3457 * r.Num("KFB");
    // Both stay invalid when no branch below matches, and the row is inserted all the same.
    QVariant mos;
    QVariant mog;
    if (idt == 1) {
        mos = (surface + handled * r.Num("SUMG") * PerHour) * q;
        // 864 / 10000 is 86400 seconds a day over 1000000 grams a tonne: a surface giving 2 g/s
        // for 100 days makes 17.28 t.
        mog = (r.Num("KOLDN") * surface * 864 / 10000 + handled * r.Num("SUMT")) * q;
    } else if ((idt == 2 && idtp == 1) || (idt == 3 && idtp == 3)) {
        mos = handled * r.Num("SUMG") * PerHour * q;
        mog = handled * r.Num("SUMT") * q;
    } else if (idt == 2 && idtp == 2) {
        mos = surface * q;
        mog = r.Num("KOLDN") * surface * 864 / 10000 * q;
    } else if (idt == 4 && idtp == 1) {
        mos = 0.0;
        mog = 0.0;
        // Guards the division by the production DOB; without it both amounts stay 0.
        if (r.Num("DOB") > 0) {
            const double u = CoalDusting(r.Num("KKL1"), r.Num("KKL2"), r.Num("KKL3"), r.Num("VLGU"));
            mos = u * q * r.Num("SUMG") / r.Num("DOB");
            mog = u * q * r.Num("SUMT") / r.Num("DOB");
        }
    } else if (transport) {
        const double run = r.Num("C7") * r.Num("CF1") * r.Num("CF2") * r.Num("CF3") * r.Num("KF5") * r.Num("NA") *
                           r.Num("KQ") * q;
        const double blown = r.Num("CF5") * r.Num("K6") * r.Num("KF5") * r.Num("KQ") * r.Num("PL") * r.Num("KOLA");
        // The first part is an hourly amount brought to seconds, the second is already per second.
        // Over the year the second is multiplied by 3600, so 0.5 g/s for 2000 hours adds 3.6 t.
        mos = run * 1450 / 3600 + blown;
        mog = blown * r.Num("VREM") * 3600 / 1e6 + run * r.Num("LA") * 1450 * r.Num("VREM") / 1e6;
    } else if (idt == 3 && idtp == 4) {
        // STEPBUR is a fraction here, unlike N, which is in percent. The result is per hour: 3600
        // g/h is 1 g/s, and 200 days of 8 hours make 5.76 t.
        const double dust = (1 - r.Num("STEPBUR")) * r.Num("INTST") * r.Num("KOLST") * q;
        mos = dust / 3600;
        mog = r.Num("KOLDNB") * r.Num("VRBUR") * dust / 1e6;
    }
    insert(pollutant, {{QStringLiteral("MOS"), mos}, {QStringLiteral("MOG"), mog}});
}

void TUnorganisedCalc::fuel(const TSqlRow& in)
{
    const bool carburettor = in.Num("TOPG1") > 0 || in.Num("TOPM1") > 0;
    const bool diesel = in.Num("TOPG2") > 0 || in.Num("TOPM2") > 0;
    for (const TSqlRow& factor : rows_.Select(QStringLiteral("select KDZV, UDKL, UDKL2 from METNE_AVT2 order by IDS, KDZV"))) {
        const int pollutant = factor.Int("KDZV");
        // 2704 is written only when the first fuel is burnt and 2732 only with the second; the
        // other pollutants get a row even when their amounts are 0.
        if ((pollutant == 2704 && !carburettor) || (pollutant == 2732 && !diesel))
            continue;
        const double q1 = factor.Num("UDKL");
        const double q2 = factor.Num("UDKL2");
        insert(pollutant, {{QStringLiteral("UDKL1"), q1},
                           {QStringLiteral("UDKL2"), q2},
                           {QStringLiteral("MOS"), (q1 * in.Num("TOPG1") + q2 * in.Num("TOPG2")) * PerHour},
                           {QStringLiteral("MOG"), q1 * in.Num("TOPM1") + q2 * in.Num("TOPM2")}});
    }
}

// The dust goes in first under KDZVBB, then the gases of the explosive. ZARBB gives the maximum
// and ZARGBB the yearly amount.
void TUnorganisedCalc::blasting(const TSqlRow& in, double q)
{
    const double s = in.Num("A1") * q * 2e-5 * in.Num("KF3") * in.Num("PODGG");
    const double charge = in.Num("ZARBB");
    const double yearly = in.Num("ZARGBB");
    insert(in.Int("KDZVBB"), {{QStringLiteral("MOS"), charge * s * 1e6 / 600}, {QStringLiteral("MOG"), yearly * s * 1000}});
    for (const TSqlRow& gas : rows_.Select(QStringLiteral("select g.KDZV, g.KOL1 from METNE_ZVBB g join METNE_TIPBB t on "
                                                          "t.IDT=g.IDT and t.ID=g.ID where t.ID=:ID order by g.KDZV"),
                                           {in.Int("TIPBB")})) {
        const int pollutant = gas.Int("KDZV");
        // A gas whose code already has a result is passed over, so it is not inserted a second
        // time.
        if (results_.Has(pollutant))
            continue;
        // Codes other than 301 and 337 take the factor 0, so their rows carry UDKL2 but zero
        // amounts. For 337, a charge of 120 at 40 litres with q = 1 gives 120 * 40 * 1.25 / 600 =
        // 10.
        const double f = pollutant == 301 ? 2.05 : pollutant == 337 ? 1.25 : 0;
        const double litres = gas.Num("KOL1");
        insert(pollutant, {{QStringLiteral("UDKL1"), f},
                           {QStringLiteral("UDKL2"), litres},
                           {QStringLiteral("MOS"), charge * litres * q * f / 600},
                           {QStringLiteral("MOG"), yearly * litres * q * f / 1000}});
    }
}

}   // namespace methodbook

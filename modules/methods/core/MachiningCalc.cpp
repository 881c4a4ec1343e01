/*
 * Calculates the emissions of one metal-machining input row and writes them as result rows, one
 * for each pollutant code. Check reports the first missing input; Run then clears the old results
 * and writes the composition dust, the equipment's own pollutant and, for technology 5, the
 * cooling aerosols. The steps share the input row, the exhaust coefficient and the passing share,
 * and the second step reads back a percentage the first may have stored, so their order matters.
 * The free functions hold the arithmetic and the choice of report templates.
 */
#include "modules/methods/core/MachiningCalc.h"

namespace methodbook {

namespace {

// The KDZV under which METMEX_ZV keeps the specific emission of the whole dust. Pollutants proper
// are looked up below this code, so the total is not mistaken for one.
constexpr int TotalDust = 9999;
// The companions of the pollutant of kind 14 and of galvanic operation 4: 25 % and 65 %.
constexpr int CompanionOfKind14 = 101;
constexpr int CompanionOtherwise = 123;
constexpr int SecondCompanion = 228;

bool between(int value, int low, int high)
{
    return value >= low && value <= high;
}

bool coolingKind(int kind)
{
    return between(kind, 120, 126);
}

}   // namespace

// Kind 40 splits only for operation 20; kind 14, for instance, does not split at all. Within
// TMachiningCalc this decides only whether Check demands a composition; compositionDust simply
// goes by the rows it finds.
bool SplitsByComposition(int kind, int operation)
{
    return between(kind, 1, 13) || kind == 21 || between(kind, 31, 39) || between(kind, 41, 54) ||
           between(kind, 91, 98) || kind >= 131 || (kind == 40 && operation == 20);
}

// A KOEF of 0 is replaced only when NAL is 0 too. Kind 22 with both at 0 gives 0.4, but with NAL 1
// the coefficient stays 0 and so does the dust.
double DustExhaustCoefficient(double koef, int nal, int kind)
{
    if (koef != 0 || nal != 0)
        return koef;
    return kind == 22 || kind == 23 ? 0.4 : 0.2;
}

// Grams a second count the machines working at once, tonnes a year all of them. The 3.6 turns g/s
// into kg/h and the final 1000 makes tonnes. With n 2, n2 1, t 1000, k 0.2, r 0.01, c 1 and share
// 100, Mos is 0.002 and Mog is 1000 * (2 * 0.2 * 3.6 * 0.01) / 1000 = 0.0144.
TMachiningEmission DustEmission(int n, int n2, double t, double k, double r, double c, double share)
{
    const long double mos = share * (n2 * static_cast<long double>(k) * r * c) / 100;
    const long double mog = t * (n * static_cast<long double>(k) * 3.6L * r * c * share / 100) / 1000;
    return {double(mos), double(mog)};
}

// Follows the same pattern as DustEmission, with the power in kW as a multiplier in place of the
// percentage share.
TMachiningEmission CoolingEmission(int n, int n2, double t, double k, double r, double c, double power)
{
    const long double mos = static_cast<long double>(c) * n2 * power * r * k;
    const long double mog = t * static_cast<long double>(c) * n * power * r * 3.6L * k / 1000;
    return {double(mos), double(mog)};
}

TMachiningCalc::TMachiningCalc(TIBDatabase* database, TIBTransaction* transaction, const QString& ids)
    : rows_(database, transaction), results_(rows_, QStringLiteral("TABMEX3"), ids), ids_(ids)
{
}

TSqlRow TMachiningCalc::input()
{
    return rows_.First(QStringLiteral("select * from TABMEX1 where IDS=:IDS"), {ids_}).value_or(TSqlRow{});
}

QString TMachiningCalc::Check()
{
    const TSqlRow in = input();
    const int kind = in.Int("IDTP");
    if (kind <= 0)
        return QStringLiteral("Заполните графу: \"Вид оборудования\"");
    // Cooling type and machine power enter only the cooling formula, so they are demanded for
    // technology 5 alone.
    if (in.Int("IDT") == 5 && (in.Int("VIDOX") <= 0 || in.Num("MOSDV2") == 0))
        return QStringLiteral("Заполните графы: \"Вид охлаждения\" и \"Мощность станка,кВт\"");
    if (SplitsByComposition(kind, in.Int("IDTO")) &&
        !rows_.First(QStringLiteral("select first 1 KDZV from TABMEX2 where IDS=:IDS"), {ids_}))
        return QStringLiteral("Заполните графы \"Металл или компоненты сплава\"\n и \"Процентное содержание компонента\"");
    return {};
}

void TMachiningCalc::Run()
{
    const TSqlRow in = input();
    // Cleared first so that pollutants of an earlier input do not survive beside the new ones.
    results_.DeleteAll();
    // STEP is a percentage held back: 80 leaves a passing share of 0.2.
    const double c = 1 - in.Num("STEP") / 100;
    const double k = DustExhaustCoefficient(in.Num("KOEF"), in.Int("NAL"), in.Int("IDTP"));
    compositionDust(in, k, c);
    if (!coolingKind(in.Int("IDTP")))
        equipmentPollutant(in, k, c);
    if (in.Int("IDT") == 5)
        cooling(in, k, c);
}

void TMachiningCalc::compositionDust(const TSqlRow& in, double k, double c)
{
    const auto total = rows_.First(QStringLiteral("select first 1 KOL from METMEX_ZV where IDTP=:IDTP and IDMA=:IDMA "
                                                  "and IDTO=:IDTO and KDZV=:KDZV"),
                                   {in["IDTP"], in["IDMA"], in["IDTO"], TotalDust});
    // Without a total row the specific emission is 0, and the components are still written, with
    // zero emissions.
    const double r = total ? total->Num("KOL") : 0;
    // Technology 5 counts a tenth of the dust. Only the emissions are scaled; UDKL shows the full
    // specific value.
    const double scale = in.Int("IDT") == 5 ? 0.1 : 1;
    for (const TSqlRow& part :
         rows_.Select(QStringLiteral("select KDZV, PROC from TABMEX2 where IDS=:IDS order by KDZV"), {ids_})) {
        const TMachiningEmission e =
            DustEmission(in.Int("KOL"), in.Int("KOL2"), in.Num("VREM"), k, r, c, part.Num("PROC"));
        results_.Write(part.Int("KDZV"), {{QStringLiteral("UDKL"), r},
                                          {QStringLiteral("PROC1"), part["PROC"]},
                                          {QStringLiteral("MOS"), e.Mos * scale},
                                          {QStringLiteral("MOG"), e.Mog * scale}});
    }
}

void TMachiningCalc::equipmentPollutant(const TSqlRow& in, double k, double c)
{
    // VIDOX=0 keeps the cooling-liquid rows out. The lowest pollutant code wins, then the lowest
    // operation; the input row's own operation is not part of the condition.
    const auto own = rows_.First(QStringLiteral("select first 1 KDZV, KOL from METMEX_ZV where IDTP=:IDTP and "
                                                "IDMA=:IDMA and KDZV<:KDZV and VIDOX=0 order by KDZV, IDTO"),
                                 {in["IDTP"], in["IDMA"], TotalDust});
    if (!own)
        return;
    const int technology = in.Int("IDT");
    const int kind = in.Int("IDTP");
    const bool withCompanions = (technology == 2 && in.Int("IDTO") == 4) || kind == 14;
    // With companions the pollutant takes 10 % and the companions 25 % and 65 %, which together
    // make up the whole of r. Technology 5 also uses 10 %, matching the tenth in compositionDust.
    const double f = withCompanions || technology == 5 ? 10 : 100;
    const double r = own->Num("KOL");
    const int pollutant = own->Int("KDZV");
    // PROC1 keeps what a composition row of the same pollutant gave, unless the kind fixes it.
    QVariant proc1 = results_.Value(pollutant, "PROC1");
    if (withCompanions && technology != 5)
        proc1 = f;
    if (between(kind, 99, 110) || between(kind, 60, 80))
        proc1 = 100.0;
    // The share drives the emission, while shown is only what PROC1 stores; the two can differ.
    auto write = [&](int code, double share, const QVariant& shown) {
        const TMachiningEmission e = DustEmission(in.Int("KOL"), in.Int("KOL2"), in.Num("VREM"), k, r, c, share);
        results_.Write(code, {{QStringLiteral("UDKL"), r},
                              {QStringLiteral("PROC1"), shown},
                              {QStringLiteral("MOS"), e.Mos},
                              {QStringLiteral("MOG"), e.Mog}});
    };
    write(pollutant, f, proc1);
    if (withCompanions) {
        write(kind == 14 ? CompanionOfKind14 : CompanionOtherwise, 25, 25.0);
        write(SecondCompanion, 65, 65.0);
    }
}

void TMachiningCalc::cooling(const TSqlRow& in, double k, double c)
{
    const int kind = in.Int("IDTP");
    // Cooling has its own default of 0.4 where dust mostly takes 0.2. k is a copy, so the dust
    // written earlier is unaffected.
    if (in.Num("KOEF") == 0 && in.Int("NAL") == 0)
        k = 0.4;
    // Whole groups of kinds share the reference rows of one kind: 123 looks under 120, 135 under
    // 131, and 128 gives 0, meaning no lookup.
    const int coolingRows = coolingKind(kind) ? 120 : kind > 130 ? 131 : 0;
    // Other kinds have no cooling emission: nothing is written for them.
    const auto row = coolingRows == 0
                         ? std::nullopt
                         : rows_.First(QStringLiteral("select first 1 KDZV, KOL from METMEX_ZV where IDTP=:IDTP and "
                                                      "IDMA=1 and VIDOX=:VIDOX order by KDZV"),
                                       {coolingRows, in["VIDOX"]});
    auto write = [&](int code, double r) {
        const TMachiningEmission e =
            CoolingEmission(in.Int("KOL"), in.Int("KOL2"), in.Num("VREM"), k, r, c, in.Num("MOSDV2"));
        results_.Write(code, {{QStringLiteral("UDKL"), r}, {QStringLiteral("MOS"), e.Mos}, {QStringLiteral("MOG"), e.Mog}});
    };
    // VIDOX 0 marks the rows equipmentPollutant reads, so only a chosen cooling type may be
    // written here.
    if (row && in.Int("VIDOX") > 0)
        write(row->Int("KDZV"), row->Num("KOL"));
    // Depends on ISP alone, so triethanolamine is written even when no cooling row was found
    // above.
    if (in.Int("ISP") == 1)
        write(TriethanolaminePollutant, TriethanolamineEmission);
    else
        results_.Delete(TriethanolaminePollutant);
}

}   // namespace methodbook

namespace methodbook {

TMachiningTemplates MachiningReportTemplates(int technology, int kind, int operation, int nal)
{
    const QString suffix = nal == 1 ? QStringLiteral("7") : QStringLiteral("77");
    auto name = [&suffix](const char* stem, const QString& tail = QString()) {
        return QLatin1String(stem) + suffix + tail + QStringLiteral(".dbr");
    };
    if (technology == 5 && kind > 126)
        return {name("MEXANP3N"), name("MEXANP3N", QStringLiteral("1"))};
    if (technology == 1 && kind < 14)
        return {name("MEXANP1N"), {}};
    if (operation == 4 || kind == 14)
        return {name("MEXANP2N"), {}};
    if (operation == 3)
        return {name("MEXANP5N"), {}};
    if (technology == 3 || technology == 4 || kind == 21)
        return {name("MEXANP6N"), {}};
    // Only technology 5 with kinds up to 126 gets past this test to the last name.
    if (technology != 5 || kind >= 127)
        return {QStringLiteral("MEXANP6N7.dbr"), {}};
    return {name("MEXANP4N"), {}};
}

}   // namespace methodbook

/*
 * Calculates the emissions of a galvanic bath from one database row and stores them per pollutant.
 * Run reads the input row, derives its coefficients, writes them back to that row and reads it
 * again before using them. It then goes through the specific emissions for the chosen process,
 * type and material and writes one result for each. The free functions supply the coefficients,
 * check whether a report can be made and pick its template.
 */
#include "modules/methods/core/GalvanicCalc.h"

#include <cmath>

namespace methodbook {

// Filling is a percentage, so 35 gives 0.5. The value for 100 is fixed at 1.43, where the division
// would give 1.42857.
double GalvanicK3(double filling)
{
    if (filling == 100)
        return 1.43;
    if (filling == 70)
        return 1;
    return filling / 70;
}

double GalvanicK4(int kf4)
{
    switch (kf4) {
    case 2: return 1.5;
    case 3: return 1.4;
    default: return 1;
    }
}

// A length of 0 gives 0.361 and a length of 8 gives 0.65 / (4 + 1.8) = 0.112. A negative length
// would give NaN, since the power is fractional.
double GalvanicK8(double ductLength)
{
    return 0.65 / (std::pow(ductLength, 2.0 / 3.0) + 1.8);
}

// The first match wins, so bounds must come in ascending order. With (0.5, 2) and (1, 1.5), a
// surface of 0.7 gives 1.5 and a surface of 3 gives 1.
double GalvanicK6(double surface, const std::vector<std::pair<double, double>>& bounds)
{
    for (const auto& [bound, k6] : bounds)
        if (surface <= bound)
            return k6;
    return !bounds.empty() && bounds.back().first >= 1 ? 1 : 0;
}

bool GalvanicReportReady(int currentType, const std::function<double(const char* column)>& value)
{
    auto positive = [&value](std::initializer_list<const char*> columns) {
        // Written as a negated comparison so that NaN counts as not filled in, just like zero and
        // negative values.
        for (const char* column : columns)
            if (!(value(column) > 0))
                return false;
        return true;
    };
    if (currentType <= 0 || !positive({"IDTP", "IDTT", "IDMA", "PL", "PRF", "VRS", "SMEN"}))
        return false;
    // Each kind of process needs its own inputs besides the common ones; an unknown kind is never
    // ready.
    switch (static_cast<int>(value("K21"))) {
    case 1: return positive({"IDSK", "IDTE"});
    case 2: return positive({"FDET", "FDET2", "KF4", "KF5"});
    case 3: return positive({"KF4", "KF5"});
    default: return false;
    }
}

QString GalvanicReportTemplate(int process)
{
    switch (process) {
    case 1: return QStringLiteral("GALVP1N.dbr");
    case 2: return QStringLiteral("GALVP2N.dbr");
    case 3: return QStringLiteral("GALVP3N.dbr");
    default: return {};
    }
}

// results_ is built from rows_, so rows_ must stay declared before it in the class.
TGalvanicCalc::TGalvanicCalc(TIBDatabase* database, TIBTransaction* transaction, const QString& ids)
    : rows_(database, transaction), results_(rows_, QStringLiteral("TABGAL3"), ids), ids_(ids)
{
}

void TGalvanicCalc::Run()
{
    const QString select = QStringLiteral("select * from TABGAL1 where IDS=:IDS");
    auto in = rows_.First(select, {ids_});
    if (!in)
        return;
    const int process = in->Int("K21");
    QVariantMap k;
    k[QStringLiteral("K1")] = in->Int("K11") == 1 ? 0.5 : 1.0;
    // Ratio of FDET2 to FDET, for example 3 / 12 = 0.25. A zero FDET gives 0 instead of a
    // division, which makes the emissions of this process 0.
    if (process == 2 && in->Num("FDET") > 0)
        k[QStringLiteral("K2")] = in->Num("FDET2") / in->Num("FDET");
    else if (process == 2 && in->Num("FDET") == 0)
        k[QStringLiteral("K2")] = 0.0;
    else if (process == 3)
        k[QStringLiteral("K2")] = 1.0;
    if (process == 1) {
        std::vector<std::pair<double, double>> bounds;
        // GalvanicK6 takes the first bound that fits, so the ascending order by PLL is essential.
        for (const TSqlRow& row : rows_.Select(QStringLiteral("select PLL, KF6 from METGAL_PL order by PLL, ID")))
            bounds.emplace_back(row.Num("PLL"), row.Num("KF6"));
        k[QStringLiteral("K6")] = GalvanicK6(in->Num("PL"), bounds);
    }
    k[QStringLiteral("K3")] = GalvanicK3(in->Num("PRF"));
    k[QStringLiteral("K4")] = GalvanicK4(in->Int("KF4"));
    k[QStringLiteral("K5")] = in->Int("KF5") == 1 ? 0.8 : 1.0;
    k[QStringLiteral("K8")] = GalvanicK8(in->Num("DL"));
    QStringList sets;
    QVariantList params;
    // Names and values are collected in the same pass, which keeps the parameters in the order of
    // the placeholders; the key for the where clause must come last.
    for (auto it = k.begin(); it != k.end(); ++it) {
        sets << it.key() + QStringLiteral("=:") + it.key();
        params << it.value();
    }
    params << ids_;
    // The coefficients are saved before the row is read again, because the formulas below take
    // them from the row. K7 is not computed here and comes from the row as it stands.
    rows_.Exec(QStringLiteral("update TABGAL1 set %1 where IDS=:IDS").arg(sets.join(QLatin1Char(','))), params);
    in = rows_.First(select, {ids_});

    const double eta = in->Num("STEP") / 100;
    const double pl = in->Num("PL");
    const double hours = in->Num("VRS") * in->Num("SMEN");
    for (const TSqlRow& factor :
         rows_.Select(QStringLiteral("select KDZV, KOL1, KOL2 from METGAL_ZV where IDTP=:IDTP and IDTO=:IDTO and "
                                     "IDMA=:IDMA"),
                      {in->Int("IDTP"), in->Int("IDTT"), in->Int("IDMA")})) {
        const double q1 = factor.Num("KOL1");
        const double q2 = factor.Num("KOL2");
        double mos = 0;
        double mog = 0;
        if (process == 1) {
            const double k6k7 = in->Num("K6") * in->Num("K7");
            // The rate per second uses the full-bath factor 1.43, while the yearly mass uses the
            // actual K3. With a surface of 2, q1 + q2 = 5, the other factors 1 and no cleaning,
            // the rate is 0.0143, and 1000 hours give 0.036.
            mos = pl * (q1 + q2) * 1.43 * k6k7 * (1 - eta) / 1000;
            mog = in->Num("K3") * 3.6 * (q1 + q2) * k6k7 * pl * (1 - eta) / 1e6 * hours;
        } else {
            // K8 weakens q1 alone: q2 = 1, q1 = 10 and K8 = 0.112 give 2.12.
            const double q = q2 + in->Num("K8") * q1;
            const double k = in->Num("K1") * in->Num("K2") * in->Num("K4") * in->Num("K5");
            mos = q * k * 1.43 * pl * (1 - eta) / 1000;
            mog = q * k * 3.6 * in->Num("K3") * pl * (1 - eta) / 1e6 * hours;
        }
        results_.Write(factor.Int("KDZV"), {{QStringLiteral("UDKL1"), q1},
                                            {QStringLiteral("UDKL2"), q2},
                                            {QStringLiteral("MOS"), mos},
                                            {QStringLiteral("MOG"), mog}});
    }
}

}   // namespace methodbook

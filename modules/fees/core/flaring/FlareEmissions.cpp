/*
 * Computes the emissions of a gas flare from its stored gas composition and working data.
 * CheckCHList gives a flare without a composition the default components, CalcPersents turns the
 * volume shares into mass shares, density and molar mass, and CalcActExecute derives the air
 * demand, combustion products, temperature and emissions from them. The methods pass results to
 * one another through the database tables, so CalcPersents has to run after a change of
 * composition and before CalcActExecute. Writes that belong together run as one unit.
 */
#include "modules/fees/core/flaring/FlareEmissions.h"

#include "modules/fees/core/DM.h"
#include "modules/fees/core/FeeText.h"

#include "shared/calc/FlareHeat.h"

#include "platform/text/Rounding.h"

#include <QVariantList>

#include <array>
#include <cmath>

namespace feecalc {

namespace {

struct TComponent
{
    int Kdzv;
    const char* Name;
    const char* Formula;
    // C to N are mass percentages of the elements and add up to about 100, as 74.87 and 25.13 do
    // for methane. R1 follows the molar mass relative to methane, 30.07 / 16.043 = 1.87 for
    // ethane, and is 0 for the components that are not hydrocarbons.
    double P, Mu, C, H, S, O, N, K, Q, R1;
};

// The formulas keep the Cyrillic С and Н where the composition list is written with them.
constexpr std::array<TComponent, 11> DefaultComposition = {{
    {410, "Метан", "СН4", 0.716, 16.043, 74.87, 25.13, 0, 0, 0, 1.31, 8555, 1},
    {417, "Этан", "С2Н6", 1.342, 30.07, 79.89, 20.11, 0, 0, 0, 1.21, 15226, 1.87},
    {418, "Пропан", "С3Н8", 1.969, 44.097, 81.71, 18.29, 0, 0, 0, 1.13, 21795, 2.75},
    {402, "iБутан", "iС4Н10", 2.595, 58.124, 82.66, 17.34, 0, 0, 0, 1.10, 28338, 3.62},
    {402, "nБутан", "nС4Н10", 2.595, 58.124, 82.66, 17.34, 0, 0, 0, 1.10, 28338, 3.62},
    {405, "Пентан", "С5Н12", 3.221, 72.151, 83.24, 16.76, 0, 0, 0, 1.08, 34890, 4.5},
    {403, "Гексан", "С6Н14", 3.842, 86.066, 83.73, 16.27, 0, 0, 0, 1.07, 44700, 5.36},
    {0, "Гептан", "С7Н16", 4.468, 100.077, 84.01, 15.99, 0, 0, 0, 1.06, 51300, 6.24},
    {333, "Сероводород", "Н2S", 1.522, 34.082, 0, 5.92, 94.08, 0, 0, 1.34, 5585, 0},
    {380, "Диоксид углерода", "CO2", 1.965, 44.011, 27.29, 0, 0, 72.71, 0, 1.3, 0, 0},
    {999, "Азот", "N2", 1.251, 28.016, 0, 0, 0, 0, 100, 1.4, 0, 0},
}};

// Hydrogen sulphide, carbon dioxide and nitrogen: outside the hydrocarbons' total.
bool IsHydrocarbon(int kdzv)
{
    // Heptane has code 0 in the default list and counts as a hydrocarbon, since only the three
    // codes named here are excluded.
    return kdzv != 333 && kdzv != 380 && kdzv != 999;
}

// A composition row with the columns the calculations read.
struct TGasRow
{
    QString Id;
    int Kdzv = 0, Nmb = 0;
    // Tells a share that was never entered from an entered 0, so that CalcPersents can write the
    // null back.
    bool HasPers = false;
    double Pers = 0, P = 0, Mu = 0, K = 0, Q = 0, R1 = 0;
    std::array<double, 5> Elements{};   // PERS_C, PERS_H, PERS_S, PERS_O, PERS_N
    double Kv = 0, Qv = 0, Bc = 0, Bh = 0;
};

std::vector<TGasRow> ReadComposition(const QString& flareId)
{
    std::vector<TGasRow> rows;
    // The fields are taken by position, so a change to the column list must be matched in the
    // indexes below. The order by NMB also decides which components CalcPersents cuts first.
    for (const QVariantList& r : DM->QueryRows(
             QStringLiteral("select ID, KDZV, NMB, PERS, P, MU, K, Q, R1, PERS_C, PERS_H, PERS_S, PERS_O, PERS_N, KV, "
                            "QV, BC, BH from PNG_ZV where IDM = :pIDM order by NMB"),
             {flareId})) {
        TGasRow row;
        row.Id = r[0].toString();
        row.Kdzv = r[1].toInt();
        row.Nmb = r[2].toInt();
        row.HasPers = !r[3].isNull();
        row.Pers = r[3].toDouble();
        row.P = r[4].toDouble();
        row.Mu = r[5].toDouble();
        row.K = r[6].toDouble();
        row.Q = r[7].toDouble();
        row.R1 = r[8].toDouble();
        // Positions 9 to 13 hold the elements in the order C, H, S, O, N; the update in
        // CalcPersents writes BC to BN in the same order.
        for (int e = 0; e < 5; ++e)
            row.Elements[e] = r[9 + e].toDouble();
        row.Kv = r[14].toDouble();
        row.Qv = r[15].toDouble();
        row.Bc = r[16].toDouble();
        row.Bh = r[17].toDouble();
        rows.push_back(row);
    }
    return rows;
}

// The value as the database gets it: fixed notation with the given decimals.
QString PointText(double value, int decimals)
{
    return FloatToPointText(18, decimals, value);
}

}   // namespace

void TFlareEmissions::CheckCHList(const QString& flareId)
{
    // An existing composition is left as it is, so the method can be called repeatedly without
    // losing entered shares.
    if (flareId.isEmpty()
        || DM->QueryFirstValue(QStringLiteral("select count(*) from PNG_ZV where IDM = :pIDM"), {flareId}).toInt() > 0)
        return;
    DM->RunAsOneUnit([&flareId] {
        DM->ExecQuerySQL(QStringLiteral("delete from PNG_ZV where IDM = :pIDM"), {flareId});
        // Numbers the components from 1 in the array's order: the butanes get 4 and 5, heptane 8,
        // nitrogen 11. CalcActExecute finds components by these numbers, so reordering the array
        // changes its results.
        int order = 0;
        for (const TComponent& c : DefaultComposition)
            DM->ExecQuerySQL(
                QStringLiteral("insert into PNG_ZV (ID, IDM, KDZV, NAMEK, FORMUL, NMB, P, MU, PERS_C, PERS_H, PERS_S, "
                               "PERS_O, PERS_N, K, Q, R1) values (:pID, :pIDM, :pKDZV, :pNAMEK, :pFORMUL, :pNMB, :pP, "
                               ":pMU, :pC, :pH, :pS, :pO, :pN, :pK, :pQ, :pR1)"),
                {DM->NewId(), flareId, c.Kdzv, QString::fromUtf8(c.Name), QString::fromUtf8(c.Formula), ++order, c.P,
                 c.Mu, c.C, c.H, c.S, c.O, c.N, c.K, c.Q, c.R1});
    });
}

double TFlareEmissions::CalcPersents(const QString& flareId)
{
    std::vector<TGasRow> rows = ReadComposition(flareId);
    double total = 0, density = 0, molarMass = 0;
    for (TGasRow& row : rows) {
        if (IsHydrocarbon(row.Kdzv)) {
            // The hydrocarbons may not exceed 100 together: with 95 counted so far, a share of 10
            // is cut to 5 and the later hydrocarbons to 0. The other components are not limited.
            if (row.Pers + total > 100) {
                row.Pers = 100 - total;
                row.HasPers = true;
            }
            total += row.Pers;
        }
        // Follows the cut above, so the sums use the share that will be stored.
        density += row.P * row.Pers;
        molarMass += row.Mu * row.Pers;
    }
    // The shares are percentages: 90 of methane and 10 of ethane give a density of 0.7786 and a
    // molar mass of about 17.446.
    density *= 0.01;
    molarMass *= 0.01;
    DM->RunAsOneUnit([&] {
        for (const TGasRow& row : rows) {
            // A share that was not entered goes back as null, while its products below are stored
            // as 0.
            const QVariant pers = row.HasPers ? QVariant(row.Pers) : QVariant();
            const double vipi = row.Pers * row.P;
            QVariantList values{pers, vipi, row.Pers * row.Mu, row.Pers * row.K, row.Pers * row.Q};
            // The mass fraction divides by the density, which is 0 while no shares are entered.
            if (density == 0) {
                // without a density the mass fractions stay as they were
                DM->ExecQuerySQL(QStringLiteral("update PNG_ZV set PERS = :pPERS, VIPI = :pVIPI, VIMI = :pVIMI, KV = "
                                                ":pKV, QV = :pQV where ID = :pID"),
                                 values << row.Id);
                continue;
            }
            // Volume share to mass fraction, rounded to three decimals: methane at 90 in a gas of
            // density 0.7786 gives 0.6444 / 0.7786 = 0.828. Multiplied by its carbon percentage of
            // 74.87 this makes BC about 61.99.
            const double gj = RoundTo(vipi * 0.01 / density, -3);
            values << gj;
            for (double share : row.Elements)
                values << gj * share;
            DM->ExecQuerySQL(QStringLiteral("update PNG_ZV set PERS = :pPERS, VIPI = :pVIPI, VIMI = :pVIMI, KV = :pKV, "
                                            "QV = :pQV, GJ = :pGJ, BC = :pBC, BH = :pBH, BS = :pBS, BO = :pBO, BN = "
                                            ":pBN where ID = :pID"),
                             values << row.Id);
        }
        // CalcActExecute reads both values from this row as P and MUG, and refuses to run while
        // MUG is 0.
        DM->ExecQuerySQL(QStringLiteral("update PNG_SOURCE set P = :pP, MUG = :pMUG where ID = :pID"),
                         {density, molarMass, flareId});
        // Runs after the updates and inside the same unit, so the procedure works on the new
        // values.
        DM->ExecQuerySQL(QStringLiteral("execute procedure PNG_CALCS(:pID, 1)"), {flareId});
    });
    return total;
}

double TFlareEmissions::GetVolPrs(const QString& flareId, int number, bool byOrder) const
{
    if (flareId.isEmpty())
        return 0;
    // The order number is needed where the code does not single out a component: both butanes
    // carry 402 and heptane carries 0.
    const auto rows = DM->QueryRows(
        byOrder ? QStringLiteral("select first 1 PERS from PNG_ZV where IDM = :pIDM and NMB = :pN")
                : QStringLiteral("select first 1 PERS from PNG_ZV where IDM = :pIDM and KDZV = :pN"),
        {flareId, number});
    return rows.empty() ? 0 : rows.front()[0].toDouble();
}

int TFlareEmissions::GetKOS(int code)
{
    // The codes that CalcActExecute writes are all listed here; a new one would be stored with KOS
    // 0 until it is added.
    switch (code) {
    case 328:
    case 703:
        return 3;
    case 301:
    case 330:
    case 333:
    case 337:
    case 380:
    case 415:
    case 416:
        return 1;
    default:
        return 0;
    }
}

bool TFlareEmissions::CalcActExecute(const QString& flareId)
{
    if (flareId.isEmpty())
        return false;
    const auto flares = DM->QueryRows(
        QStringLiteral("select VSOD, METEO_PMM, METEO_PMH, T, P, VC, GSPEED, D, VPNG, TIME_WORK, MUG, DIF, SKPOST "
                       "from PNG_SOURCE where ID = :pID"),
        {flareId});
    if (flares.empty())
        return false;
    const QVariantList& f = flares.front();
    const double vsod = f[0].toDouble(), pmm = f[1].toDouble(), pmh = f[2].toDouble(), t = f[3].toDouble(),
                 p = f[4].toDouble(), vc = f[5].toDouble(), gspeed = f[6].toDouble(), d = f[7].toDouble(),
                 vpng = f[8].toDouble(), timeWork = f[9].toDouble(), mug = f[10].toDouble();
    double dif = f[11].toDouble();
    // Kept as a variant so that a null is written back as a null when no new value can be
    // computed.
    const QVariant storedSkpost = f[12];
    // The molar mass divides the products' amounts below: without it there is nothing to compute.
    if (mug == 0) {
        Warn(QStringLiteral("Внимание..."),
             QStringLiteral("Молярная масса газа равна нулю: задайте состав газа. Расчет выбросов не выполнен."));
        return false;
    }

    // moist air
    const double vo = 1.607 * vsod / (1 + vsod) + 0.421;
    // The three air amounts depend only on VSOD. At 0 they are 0.421 for vo, 1.586 for vn and 0
    // for vh.
    const double vn = 1.586 / (1 + vsod);
    const double vh = 3.215 * vsod / (1 + vsod);
    const double pvv = (pmm - 0.3783 * pmh) * 0.4648 / (t + 273.2);

    // A sum without grouping returns one row even when nothing matches, so the index is valid; its
    // null then reads as 0.
    const bool hydrogenSulphide =
        DM->QueryRows(QStringLiteral("select sum(PERS) from PNG_ZV where IDM = :pIDM and KDZV = 333"), {flareId})[0][0]
            .toDouble()
        > 0;
    double kjc = 0, kjh = 0, kjn = 0, kjo = 0, kjs = 0, alpha = 0, countPrsg = 0;
    const auto atoms =
        DM->QueryRows(QStringLiteral("select KJC, KJH, KJN, KJO, KJS from PNG_KJ where IDM = :pIDM"), {flareId});
    // Without a row in PNG_KJ the atom counts, the air demand and the amount of products stay 0
    // and the calculation goes on.
    if (!atoms.empty()) {
        kjc = atoms.front()[0].toDouble();
        kjh = atoms.front()[1].toDouble();
        kjn = atoms.front()[2].toDouble();
        kjo = atoms.front()[3].toDouble();
        kjs = atoms.front()[4].toDouble();
        const double x = -4 * kjc - kjh + 2 * kjo - (hydrogenSulphide ? 2 * kjs : 0);
        const double y = 2 * vo - vh;
        // For pure methane in dry air, with one carbon and four hydrogen atoms, x is -8 and y is
        // 0.842, so alpha is about 9.5. The check avoids a division by zero.
        alpha = y == 0 ? 0 : -x / y;
        // The same methane example gives 1 + 0.5 * (4 + 1.586 * 9.5), about 10.53 volumes of
        // products for one of gas.
        countPrsg = kjc + kjs + 0.5 * (kjh + kjn + (vh + vn) * alpha);
    }

    double h15 = 0, h610 = 0, kSum = 0, qSum = 0, methaneMass = 0;
    for (const TGasRow& row : ReadComposition(flareId)) {
        // The groups go by order number, not by code: 1 to 6 are methane to pentane and 7 to 8
        // hexane and heptane in the default list. They feed emissions 415 and 416; later rows join
        // neither group but still count in the sums below.
        if (row.Nmb <= 6)
            h15 += row.Bc + row.Bh;
        else if (row.Nmb <= 8)
            h610 += row.Bc + row.Bh;
        kSum += row.Kv;
        qSum += row.Qv;
        methaneMass += (row.Bc + row.Bh) * row.R1;
    }
    // KV and QV were stored as share times property with the share in percent, so 0.01 turns their
    // sums into averages for the mixture.
    const double k = 0.01 * kSum;
    const double qh = 0.01 * qSum;
    const double skzv = 91.5 * std::sqrt(k * (t + 273) / mug);
    const double qch4 = 0.00035 * methaneMass;
    // Carbon that leaves in other forms is taken off before the rest is counted as carbon dioxide,
    // so qch4 must be known first.
    const double qco2 = 44.011 * (kjc / mug - qch4 / 16.043 - 0.25 / 28.011);
    const double so2 = 64.066 * kjs / mug;
    const double qh2o = 9.008 * ((alpha * vh + kjh) / mug - qch4 / 16.043);
    const double qn2 = 28.016 * ((alpha * vn + kjn) / mug - 0.002 / 30.008);
    // The oxygen left over is what remains after the other products, so qco2, qh2o and so2 must be
    // computed before it.
    const double qo2 = 32 * ((alpha * vo + kjo) / mug - 2 * qco2 / 44.011 - qh2o / 18.016 - 2 * so2 / 64.066
                             - 0.25 / 28.011 - 0.002 / 30.008);
    const double massFlow = vc * p * 3600;

    // the burning regime: sooty below a fifth of the speed of sound
    const bool sooty = gspeed < 0.2 * skzv;
    const double kfned = sooty ? 0.035 : 0.0006;
    const double uvco = sooty ? 0.25 : 0.02;
    const double uvno2 = sooty ? 0.00016 : 0.00024;
    const double uvno = sooty ? 0.00026 : 0.00039;
    const double uvsag = sooty ? 0.03 : 0;
    const double uvbp = sooty ? 8e-11 : 2e-11;

    // The share of heat lost grows with the molar mass: at 16 it is 0.048 * 4 = 0.192, leaving
    // about 81 percent of qh.
    const double energy = 0.048 * std::sqrt(mug);
    const double heatLeft = qh * (1 - energy);

    // the heat contents as the database keeps them: six decimals
    const TFlareHeatTable heat = FlareHeatContents({qco2, qh2o, uvco, uvno, qn2, qo2, qch4});
    std::array<std::array<QString, FlareProductCount>, 4> heatTexts;
    std::array<double, 4> heatSums{};
    for (size_t j = 0; j < heat.size(); ++j)
        for (int q = 0; q < FlareProductCount; ++q) {
            // The sums use the rounded texts, not the raw numbers, so the temperature agrees with
            // the heat contents stored in PNG_ENERGY.
            heatTexts[j][q] = PointText(heat[j][q], 6);
            heatSums[j] += heatTexts[j][q].toDouble();
        }
    const double q1900 = heatSums[2], q2300 = heatSums[3];
    // The difference is the divisor of the temperature formula. This exit comes before the writes,
    // so the results stored earlier remain.
    if (q2300 == q1900) {
        Warn(QStringLiteral("Внимание..."),
             QStringLiteral("Теплосодержание продуктов сгорания при 1900 и 2300 °C совпадает: температуру продуктов "
                            "сгорания определить нельзя. Расчет выбросов не выполнен."));
        return false;
    }
    // A straight line through the heat sums at 1900 and 2300: with sums of 10000 and 12000 and
    // 11000 left, it gives 2100, less 273 makes 1827. Heat outside the two sums is extrapolated,
    // not limited.
    const double tempGs = (heatLeft - q1900) * 400 / (q2300 - q1900) + 1900 - 273;

    const auto share = [this, &flareId](int number, bool byOrder) { return GetVolPrs(flareId, number, byOrder); };
    // Pure methane gives 0.0476 * (100 - 21) = 3.76. Positions 4, 5 and 8 are the butanes and
    // heptane, which their codes cannot tell apart.
    const double v0 = 0.0476
                      * (1.5 * share(333, false) + share(410, false) + 2 * share(417, false) + 2.75 * share(418, false)
                         + 3.5 * share(4, true) + 3.5 * share(5, true) + 4.25 * share(405, false)
                         + 5 * share(403, false) + 5.75 * share(8, true) - 21);
    // The density divides inside the root; when it is 0 the DIF read from the flare is used and
    // stored again.
    if (p != 0)
        dif = 5.3 * d * std::sqrt(tempGs / (t + 273)) * std::sqrt((alpha * pvv / p + 1) * (v0 + 1));
    const double dtl = 0.198 * dif;
    const double productsFlow = vpng * countPrsg * (tempGs + 273) / 273;
    // With dtl 0 there is no area to divide by, so the SKPOST stored before is written back
    // unchanged.
    const QVariant skpost = dtl != 0 ? QVariant(1.274 * productsFlow / (dtl * dtl)) : storedSkpost;

    struct TEmission
    {
        int Code;
        double Specific;
    };
    std::vector<TEmission> emissions = {{415, kfned * 0.01 * h15}, {416, kfned * 0.01 * h610}, {301, uvno2},
                                        {337, uvco},                {328, uvsag},                {703, uvbp},
                                        {380, qco2}};
    // Codes 330 and 333 get rows only for a gas with hydrogen sulphide; without it they are
    // absent, not stored as 0.
    if (hydrogenSulphide) {
        emissions.push_back({330, so2});
        emissions.push_back({333, kfned * 0.01 * share(333, false)});
    }

    // The source row, the heat contents and the emission list are replaced together, so they
    // describe the same calculation.
    DM->RunAsOneUnit([&] {
        DM->ExecQuerySQL(
            QStringLiteral(
                "update PNG_SOURCE set COUNTVO = :pVO, COUNTVN = :pVN, COUNTVH = :pVH, PVV = :pPVV, QH = :pQH, "
                "MASSRASHGAZ = :pMASS, MASCMETAN = :pMET, QO2 = :pQO2, QN2 = :pQN2, QH2O = :pQH2O, QCH4 = :pQCH4, "
                "QCO2 = :pQCO2, SKZV = :pSKZV, STEHKF = :pALPHA, COUNTPRSG = :pCOUNT, K = :pK, KFNED = :pKFNED, "
                "UVCO = :pUVCO, UVNO2 = :pUVNO2, UVNO = :pUVNO, UVSAG = :pUVSAG, UVBP = :pUVBP, ENERGY = :pENERGY, "
                "TEPLPRSG = :pTEPL, TEMPGS = :pTEMP, V0 = :pV0, DIF = :pDIF, DTL = :pDTL, OBRASHPRSG = :pOBR, "
                "SKPOST = :pSKPOST where ID = :pID"),
            {vo, vn, vh, pvv, qh, massFlow, methaneMass, qo2, qn2, qh2o, qch4, qco2, skzv, alpha, countPrsg, k, kfned,
             uvco, uvno2, uvno, uvsag, uvbp, energy, heatLeft, tempGs, v0, dif, dtl, productsFlow, skpost, flareId});

        DM->ExecQuerySQL(QStringLiteral("delete from PNG_ENERGY where ID = :pID"), {flareId});
        QStringList columns, markers;
        QVariantList values{flareId};
        // Columns, markers and values grow in the same loop and so keep the same order, Q00 first,
        // with the temperature index before the product index.
        for (int j = 0; j < 4; ++j)
            for (int q = 0; q < FlareProductCount; ++q) {
                columns << QStringLiteral("Q%1%2").arg(j).arg(q);
                markers << QStringLiteral(":pQ%1%2").arg(j).arg(q);
                values << heatTexts[j][q];
            }
        DM->ExecQuerySQL(QStringLiteral("insert into PNG_ENERGY (ID, %1) values (:pID, %2)")
                             .arg(columns.join(QStringLiteral(", ")), markers.join(QStringLiteral(", "))),
                         values);

        // The old rows are removed first, so repeating the calculation does not double the
        // emissions.
        DM->ExecQuerySQL(QStringLiteral("delete from PNG_ZVFACT where IDM = :pIDM"), {flareId});
        // V1 scales the hourly mass flow by 0.278, which is 1000 / 3600, and V2 by the working
        // time and 0.001. A flow of 1000 with a specific value of 0.02 gives V1 5.56, and over
        // 8000 hours V2 160.
        for (const TEmission& e : emissions)
            DM->ExecQuerySQL(QStringLiteral("insert into PNG_ZVFACT (ID, IDM, KD, KOS, CON, V1, V2) values (:pID, "
                                            ":pIDM, :pKD, :pKOS, 0, :pV1, :pV2)"),
                             {DM->NewId(), flareId, e.Code, GetKOS(e.Code), PointText(massFlow * e.Specific * 0.278, 9),
                              PointText(massFlow * e.Specific * 0.001 * timeWork, 9)});
    });
    Inform(QStringLiteral("Сообщение..."), QStringLiteral("Расчет выбросов завершен"));
    return true;
}

}   // namespace feecalc

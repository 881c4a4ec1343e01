#include "modules/methods/core/BoilerCalc.h"

#include "modules/methods/core/CombustionFuel.h"

#include "shared/data/ObFunc.h"
#include "shared/data/debugUnit.h"

#include "platform/text/Format.h"

#include <cmath>

namespace methodbook {

namespace {

double R(double value, int digits)
{
    return RoundDigits(value, digits);
}

// One calculation's working values.
class TBoiler
{
public:
    TBoiler(const TInputRow& row, const TBoilerReference& reference, TBoilerResult& result)
        : row_(row), ref_(reference), out_(result), class_(reference.FuelClass), ty_(reference.TyDecimals)
    {
    }

    void Run();

private:
    double In(const QString& column) const { return row_(column); }
    void SetColumn(const QString& column, double value)
    {
        row_.Set(column, value);
        out_.RowChanges.insert(column, value);
    }
    void Var(const QString& name, double value) { out_.Print.insert(name, value); }
    bool HotWater() const { return row_.Int(QStringLiteral("TIPKOTL")) == 1; }
    bool OxygenKnown() const { return row_.Flag(QStringLiteral("ISKONCO2")) && In(QStringLiteral("KONCO2")) > 0; }
    double LoadRatioForOxygen() const;

    void LoadCoefficients();
    void Consumptions();
    void MeasuredGases();
    void NitrogenOxides();
    double NitrogenOxidesPass(int pass, double consumption);
    void SulphurAndCarbonMonoxide();
    void StoreGases();
    void MeasuredParticles();
    void FuelOilParticles();
    void SolidParticles();
    void Benzopyrene();

    TInputRow row_;
    const TBoilerReference& ref_;
    TBoilerResult& out_;
    const int class_;
    const int ty_;
    double q3_ = 0, q4_ = 0, qr_ = 0, vsg_ = 0, df_ = 0, dn_ = 0, load_ = 0;
    double bpmog_ = 0, bpmos_ = 0, bpmosKg_ = 0;
    double noxGs_ = 0, noxTy_ = 0, coGs_ = 0, coTy_ = 0, so2Gs_ = 0, so2Ty_ = 0;
    double particlesGs_ = 0;
};

double TBoiler::LoadRatioForOxygen() const
{
    if (load_ == 0)
        throw ECalcInput(HotWater() ? QStringLiteral("Не задано время работы котла или расход топлива")
                                    : QStringLiteral("Не задана номинальная паропроизводительность котла"),
                         HotWater() ? QStringLiteral("WORKTIME") : QStringLiteral("PRKOTLN"), BoilerFuelPage);
    return load_;
}

void TBoiler::LoadCoefficients()
{
    q4_ = BoilerQ4(ref_);
    q3_ = ref_.Q3;
    qr_ = In(QStringLiteral("QIR"));
    out_.Q4 = q4_;
    if (!HotWater()) {
        df_ = In(QStringLiteral("PRKOTL"));
        dn_ = In(QStringLiteral("PRKOTLN"));
        load_ = dn_ > 0 ? R(df_ / dn_, 2) : 0;
    }
    vsg_ = row_.Flag(QStringLiteral("ISVSG")) ? In(QStringLiteral("VSG")) : ref_.Ktopl * qr_;
    Var(QStringLiteral("VSG"), vsg_);
    Var(QStringLiteral("VCR"), vsg_);
    Var(QStringLiteral("q4"), q4_);
}

void TBoiler::Consumptions()
{
    bpmog_ = R(In(QStringLiteral("RASTG")) * (1 - q4_ / 100), 4);
    bpmos_ = R(In(QStringLiteral("RASGS")) * (1 - q4_ / 100) / 1000, 6);
    bpmosKg_ = bpmos_;
    if (HotWater()) {
        const double hours = In(QStringLiteral("WORKTIME"));
        if (hours <= 0)
            throw ECalcInput(QStringLiteral("Не задано время работы котла, ч/год"), QStringLiteral("WORKTIME"),
                             BoilerFuelPage);
        df_ = bpmos_ * qr_;
        dn_ = bpmog_ * qr_ / hours / 3.6;
        SetColumn(QStringLiteral("PRKOTL"), df_);
        SetColumn(QStringLiteral("PRKOTLN"), dn_);
        load_ = dn_ > 0 ? R(df_ / dn_, 2) : 0;
    }
    Var(QStringLiteral("Qf"), bpmos_ * qr_);
    Var(QStringLiteral("_Q"), load_);
}

void TBoiler::MeasuredGases()
{
    const double alpha = In(QStringLiteral("KFA"));
    double nox, co, so2;
    if (row_.Int(QStringLiteral("VIDZAM")) == 1) {
        nox = R(In(QStringLiteral("CNOX")) * alpha / 1.4, 4);
        co = R(In(QStringLiteral("CCO")) * alpha / 1.4, 4);
        so2 = R(In(QStringLiteral("CSO2")) * alpha / 1.4, 4);
    } else {
        nox = R(In(QStringLiteral("INOX")) * 2.05 * alpha / 1.4, 4);
        co = R(In(QStringLiteral("ICO")) * 1.25 * alpha / 1.4, 4);
        so2 = R(In(QStringLiteral("ISO2")) * 2.86 * alpha / 1.4, 4);
    }
    bpmos_ = R(bpmos_ / 1000 * 3600, 4);
    const auto perSecond = [&](double c) { return R(c * vsg_ * bpmos_ * 0.000278, BoilerGsDecimals); };
    const auto perYear = [&](double c) { return R(c * vsg_ * bpmog_ / 1000000, ty_); };
    noxGs_ = perSecond(nox);
    noxTy_ = perYear(nox);
    coGs_ = perSecond(co);
    coTy_ = perYear(co);
    so2Gs_ = perSecond(so2);
    so2Ty_ = perYear(so2);
    Var(QStringLiteral("CNOX"), nox);
    Var(QStringLiteral("CCO"), co);
    Var(QStringLiteral("CSO2"), so2);
    Var(QStringLiteral("MCO"), coTy_);
    Var(QStringLiteral("MCO1"), coGs_);
    Var(QStringLiteral("MSO2"), so2Ty_);
    Var(QStringLiteral("MSO21"), so2Gs_);
}

double TBoiler::NitrogenOxidesPass(int pass, double consumption)
{
    const double d = pass == 1 ? df_ : dn_;
    const int kDigits = pass == 1 ? ty_ : BoilerGsDecimals;
    const double konco2 = In(QStringLiteral("KONCO2"));
    const double strec = In(QStringLiteral("STREC"));
    const double betaT = R(1 + 0.002 * (In(QStringLiteral("TEGV")) - 30), 3);
    double k = 0, m = 0;
    if (class_ == GasFuelClass) {
        double betaA = row_.Int(QStringLiteral("RABKOTL")) == 1 ? 1.225 : 1.0;
        if (OxygenKnown()) {
            const double shift = konco2 - 5 / LoadRatioForOxygen();
            betaA = 1 - 0.1 * shift * shift - 0.3 * shift;
        }
        k = R((HotWater() ? 0.0113 : 0.01) * std::sqrt(d) + 0.03, kDigits);
        const double betaR = R(0.16 * std::sqrt(strec), 2);
        const double betaD = R(0.022 * In(QStringLiteral("DV")), 3);
        const double bt = betaT < 0 ? 1.0 : betaT;
        m = consumption * qr_ * k * In(QStringLiteral("KFGOR")) * bt * betaA * (1 - betaR) * (1 - betaD);
        Var(QStringLiteral("Ba"), betaA);
        Var(QStringLiteral("Bt"), bt);
        Var(QStringLiteral("Br"), betaR);
        Var(QStringLiteral("Bb"), betaD);
        Var(QStringLiteral("Bd"), betaD);
        Var(QStringLiteral("Qr"), qr_);
    } else if (class_ == FuelOilClass) {
        double betaA = row_.Int(QStringLiteral("RABKOTL")) == 1 ? 1.113 : 1.0;
        if (OxygenKnown()) {
            const double shift = konco2 - 6 / LoadRatioForOxygen();
            betaA = R(1 - 0.2 * shift * shift - 0.3 * shift, 3);
        }
        k = R(R((HotWater() ? 0.0113 : 0.01) * std::sqrt(d) + 0.1, kDigits), 6);
        const double betaR = R(0.17 * std::sqrt(strec), 2);
        const double betaD = R(0.018 * In(QStringLiteral("DV")), 3);
        m = consumption * qr_ * k * betaT * betaA * (1 - betaR) * (1 - betaD);
        Var(QStringLiteral("Ba"), betaA);
        Var(QStringLiteral("Bt"), betaT);
        Var(QStringLiteral("Br"), betaR);
        Var(QStringLiteral("Bb"), betaD);
        Var(QStringLiteral("Bd"), betaD);
        Var(QStringLiteral("Qr"), qr_);
    } else {
        double alphaT = In(QStringLiteral("KFA"));
        if (OxygenKnown()) {
            if (konco2 >= 21)
                throw ECalcInput(QStringLiteral("Концентрация O2 должна быть меньше 21%"), QStringLiteral("KONCO2"));
            alphaT = R(21 / (21 - konco2), 2);
        }
        if (In(QStringLiteral("R6")) == 0) {
            const int type = row_.Int(QStringLiteral("TYPETOPL"));
            SetColumn(QStringLiteral("R6"), type == 4 || type == 5 ? 50 : 40);
        }
        const double zergor = In(QStringLiteral("ZERGOR"));
        if (zergor <= 0)
            throw ECalcInput(QStringLiteral("Не задано зеркало горения"), QStringLiteral("ZERGOR"), BoilerFuelPage);
        const double qR = bpmosKg_ * qr_ / zergor;
        k = R(0.011 * alphaT * (1 + 5.46 * (100 - In(QStringLiteral("R6"))) / 100) * std::pow(qr_ * qR, 0.25), 6);
        const double betaR = R(1 - 0.075 * std::sqrt(strec), 2);
        m = consumption * qr_ * k * betaR;
        Var(QStringLiteral("Ba"), alphaT);
        Var(QStringLiteral("Br"), betaR);
        Var(QStringLiteral("Qr"), qR);
    }
    Var(pass == 1 ? QStringLiteral("KNO2g") : QStringLiteral("KNO2t"), k);
    return m;
}

void TBoiler::NitrogenOxides()
{
    out_.Flags.NitrogenOxides = true;
    noxGs_ = R(NitrogenOxidesPass(1, bpmos_), BoilerGsDecimals);
    noxTy_ = R(NitrogenOxidesPass(0, bpmog_) / 1000, ty_);
}

void TBoiler::SulphurAndCarbonMonoxide()
{
    const double plg = In(QStringLiteral("PLG"));
    const auto requireDensity = [plg] {
        if (plg <= 0)
            throw ECalcInput(QStringLiteral("Не задана плотность газа"), QStringLiteral("PLG"), BoilerFuelPage);
    };
    double sulphurOfH2S = 0;
    if (class_ == GasFuelClass) {
        requireDensity();
        sulphurOfH2S = R(In(QStringLiteral("H2S")) * 0.94 * 1.536 / plg, 4);
    } else if (class_ == FuelOilClass) {
        sulphurOfH2S = R(In(QStringLiteral("H2S")) * 0.94, 4);
    }
    const double rastg = In(QStringLiteral("RASTG"));
    const double rasgs = In(QStringLiteral("RASGS"));
    const double bound = SulphurBindingShare(class_, ref_.FuelKind, row_.Int(QStringLiteral("SHLAK")) == 1);
    const double caught = row_.Flag(QStringLiteral("ISMOKRZ")) ? In(QStringLiteral("N2")) / 100 : 0;
    const double density = plg > 0 ? plg : 1;
    const double kept = density * (1 - bound) * (1 - caught);
    so2Gs_ = R((In(QStringLiteral("SRM")) + sulphurOfH2S) * 0.02 * rasgs * kept, BoilerGsDecimals);
    so2Ty_ = R((In(QStringLiteral("SRV")) + sulphurOfH2S) * 0.02 * rastg * kept, ty_);
    out_.Flags.SulphurDioxide = so2Ty_ > 0;
    Var(QStringLiteral("MSO2"), so2Ty_);
    Var(QStringLiteral("MSO21"), so2Gs_);
    Var(QStringLiteral("N1"), bound);
    Var(QStringLiteral("N2"), caught);
    Var(QStringLiteral("H2S"), sulphurOfH2S);

    bpmog_ = R(rastg * (1 - q4_ / 100), 4);
    bpmos_ = R(rasgs * (1 - q4_ / 100), 4);
    const double share = CarbonMonoxideShare(class_);
    out_.Flags.FuelOilCarbonMonoxide = class_ == FuelOilClass;
    out_.Flags.SolidCarbonMonoxide = class_ != FuelOilClass && class_ != GasFuelClass;
    out_.Flags.CarbonMonoxide = true;
    double concentration;
    if (class_ == GasFuelClass) {
        requireDensity();
        concentration = R(q3_ * share * qr_ / plg, 4);
        coGs_ = R(bpmos_ * concentration / 1000 * plg, BoilerGsDecimals);
        coTy_ = R(bpmog_ * concentration / 1000 * plg, ty_);
    } else {
        concentration = R(q3_ * share * qr_, 4);
        coGs_ = R(bpmos_ * concentration / 1000, BoilerGsDecimals);
        coTy_ = R(bpmog_ * concentration / 1000, ty_);
    }
    Var(QStringLiteral("MCO"), coTy_);
    Var(QStringLiteral("MCO1"), coGs_);
    Var(QStringLiteral("CCO"), concentration);
    Var(QStringLiteral("q3"), q3_);
    Var(QStringLiteral("R"), share);
}

void TBoiler::StoreGases()
{
    const double no2Gs = R(0.8 * noxGs_, BoilerGsDecimals), no2Ty = R(0.8 * noxTy_, ty_);
    const double noGs = R(0.13 * noxGs_, BoilerGsDecimals), noTy = R(0.13 * noxTy_, ty_);
    for (double value : {noxGs_, noxTy_, coGs_, coTy_, so2Gs_, so2Ty_})
        RequireFinite(value, QStringLiteral("Выбросы газов не рассчитаны: проверьте исходные данные котла"));
    Var(QStringLiteral("MNOX"), noxTy_);
    Var(QStringLiteral("MNOX1"), noxGs_);
    Var(QStringLiteral("MNO2"), no2Ty);
    Var(QStringLiteral("MNO21"), no2Gs);
    Var(QStringLiteral("MNO"), noTy);
    Var(QStringLiteral("MNO1"), noGs);
    Var(QStringLiteral("Bpmog"), bpmog_);
    Var(QStringLiteral("Bpmos"), bpmos_);
    out_.Add(301, no2Gs, no2Ty);
    out_.Add(304, noGs, noTy);
    out_.Add(337, coGs_, coTy_);
    out_.Add(330, so2Gs_, so2Ty_);
}

void TBoiler::MeasuredParticles()
{
    double k1 = 0.403, k2 = 0.265, k3 = 0.0625, k4 = 0.264;
    if ((class_ >= 1 && class_ <= 3) || (class_ == 0 && ref_.Mar.startsWith(QStringLiteral("Б")))) {
        k1 = 1.219, k2 = 0.234, k3 = 0.355, k4 = 0.251;
    } else if (class_ == GasFuelClass) {
        k1 = 0.739, k2 = 0.278, k3 = 0.0864, k4 = 0.267;
    } else if (class_ == FuelOilClass) {
        k1 = -0.633, k2 = 0.298, k3 = 0.372, k4 = 0.256;
    }
    const double volume = R(((In(QStringLiteral("KFA")) - 1) * (k4 * qr_ + k3) + (k2 * qr_ + k1)) *
                                In(QStringLiteral("RASGS")) * (In(QStringLiteral("TETV")) + 273) / 273,
                            6);
    particlesGs_ = R(In(QStringLiteral("CEXP")) * volume, BoilerGsDecimals);
    Var(QStringLiteral("k1"), k1);
    Var(QStringLiteral("k2"), k2);
    Var(QStringLiteral("k3"), k3);
    Var(QStringLiteral("k4"), k4);
    Var(QStringLiteral("Vcrtv"), volume);
    Var(QStringLiteral("Mtv1"), particlesGs_);
}

void TBoiler::FuelOilParticles()
{
    const double rasgs = In(QStringLiteral("RASGS"));
    const double rastg = In(QStringLiteral("RASTG"));
    const double n3 = In(QStringLiteral("N3"));
    const double sootGs = R(0.01 * rasgs * q4_ * qr_ / 32.68 * (1 - n3), BoilerGsDecimals);
    const double sootTy = R(0.01 * rastg * q4_ * qr_ / 32.68 * (1 - n3), ty_);
    out_.Add(328, sootGs, sootTy);
    out_.Flags.FuelOilSoot = true;
    Var(QStringLiteral("Mct"), sootTy);
    Var(QStringLiteral("Mct1"), sootGs);
    if (ref_.FuelKind != 10 && ref_.FuelKind != 34)
        return;
    out_.Flags.Vanadium = true;
    const double settling = row_.Flag(QStringLiteral("ISPARPER")) ? 0.07 : 0.05;
    const double nutv = In(QStringLiteral("NUTV"));
    double filterShare = 0, capture;
    if (row_.Flag(QStringLiteral("ISMTV"))) {
        const int filter = row_.Int(QStringLiteral("FILTRIND"));
        filterShare = filter == 1 ? 0.5 : filter == 2 ? 0.3 : 0.6;
        capture = nutv * filterShare;
    } else {
        capture = 0.076 * std::pow(nutv, 1.85) - 2.32 * nutv;
    }
    capture = R(capture, 6);
    double maxContent, avgContent;
    if (row_.Flag(QStringLiteral("ISRASTVAN"))) {
        maxContent = 2222 * In(QStringLiteral("ARG"));
        avgContent = 2222 * In(QStringLiteral("ART"));
    } else {
        maxContent = avgContent = In(QStringLiteral("VANAD")) * 10000;
    }
    const double perSecond = R(maxContent * (rasgs / 1000000 * 3600) * (1 - settling) * (1 - capture / 100) * 0.000278,
                               BoilerGsDecimals);
    const double perYear = R(avgContent * rastg * (1 - settling) * (1 - capture / 100) / 1000000, ty_);
    RequireFinite(perSecond + perYear, QStringLiteral("Не задана общая степень улавливания твердых частиц"));
    out_.Add(2904, perSecond, perYear);
    Var(QStringLiteral("MMZ"), perYear);
    Var(QStringLiteral("MMZ1"), perSecond);
    Var(QStringLiteral("NOS"), settling);
    Var(QStringLiteral("NZU"), capture);
    Var(QStringLiteral("KFC"), filterShare);
    Var(QStringLiteral("Gvt"), avgContent);
    Var(QStringLiteral("Gvg"), maxContent);
}

void TBoiler::SolidParticles()
{
    const double rastg = In(QStringLiteral("RASTG"));
    const double rasgs = In(QStringLiteral("RASGS"));
    const double art = In(QStringLiteral("ART"));
    const double arg = In(QStringLiteral("ARG"));
    const double aun = In(QStringLiteral("AUN"));
    const double n3 = In(QStringLiteral("N3"));
    const double gorun = In(QStringLiteral("GORUN"));
    const bool calculated = row_.Int(QStringLiteral("TMETOD")) == 1;
    double particlesTy;
    if (row_.Flag(QStringLiteral("ISGORUN")) && gorun > 0) {
        if (gorun >= 100)
            throw ECalcInput(QStringLiteral("Содержание горючих в уносе должно быть меньше 100%"),
                             QStringLiteral("GORUN"));
        particlesTy = rastg * art * aun * (1 - n3) / (100 - gorun);
        if (calculated)
            particlesGs_ = rasgs * arg * aun * (1 - n3) / (100 - gorun);
    } else {
        particlesTy = R(0.01 * rastg * (aun * art + q4_ * qr_ / 32.68) * (1 - n3), ty_);
        if (calculated)
            particlesGs_ = R(0.01 * rasgs * (aun * arg + q4_ * qr_ / 32.68) * (1 - n3), BoilerGsDecimals);
    }
    const double ashTy = R(0.01 * rastg * aun * art * (1 - n3), ty_);
    const double ashGs = R(0.01 * rasgs * aun * arg * (1 - n3), BoilerGsDecimals);
    const int code = ref_.Kdzv != 0 ? ref_.Kdzv : class_ == 1 ? 2902 : 2908;
    out_.Add(code, ashGs, ashTy);
    out_.Flags.Ash = true;
    out_.Add(328, particlesGs_ - ashGs, particlesTy - ashTy);
    Var(QStringLiteral("Mtv"), particlesTy);
    Var(QStringLiteral("Mtv1"), particlesGs_);
    Var(QStringLiteral("Mz"), ashTy);
    Var(QStringLiteral("Mz1"), ashGs);
}

void TBoiler::Benzopyrene()
{
    out_.Flags.Benzopyrene = true;
    const double rasgs = In(QStringLiteral("RASGS"));
    const double yearly = In(QStringLiteral("RASTG")) * (1 - q4_ / 100);
    const double perSecond = rasgs * (1 - q4_ / 100) / 1000;
    const double alpha = In(QStringLiteral("KFA"));
    const double nozzle = row_.Flag(QStringLiteral("ISPARFOR")) ? 0.75 : 1.0;
    double qv;
    if (row_.Flag(QStringLiteral("ISQV"))) {
        const double vt = In(QStringLiteral("VT"));
        if (vt == 0)
            throw ECalcInput(QStringLiteral("Не заполнен объем топочной камеры"), QStringLiteral("VT"),
                             BoilerBenzopyrenePage);
        qv = rasgs / 1000 * (1 - q4_ / 100) * qr_ * 1000 / vt;
        SetColumn(QStringLiteral("QV"), qv);
    } else {
        qv = In(QStringLiteral("QV"));
        if (qv <= 0)
            throw ECalcInput(QStringLiteral("Не задано теплонапряжение топочного объема"), QStringLiteral("QV"),
                             BoilerBenzopyrenePage);
    }
    const auto requireLoad = [this] {
        if (dn_ <= 0 || df_ <= 0)
            throw ECalcInput(HotWater() ? QStringLiteral("Не задан расход топлива котла")
                                        : QStringLiteral("Не задана паропроизводительность котла"),
                             HotWater() ? QStringLiteral("RASGS") : QStringLiteral("PRKOTLN"), BoilerFuelPage);
    };
    double r = In(QStringLiteral("STREC")) / 100;
    if (r < 0)
        r = 0;
    const double kr = row_.Int(QStringLiteral("CREC")) == 1 ? 1 + 0.75 * r / 0.3 : 1 + 1.2 * r / 0.3;
    double delta = In(QStringLiteral("VOZGOR"));
    delta = delta < 0 ? 0 : delta > 0.28 ? 0.28 : delta;
    const double kst = 1 + 2 * delta / 0.28;
    double c = 0, kd = 0, ko = 0, rb = nozzle, zb = 0, ab = 0, kzu = 0;
    if (class_ == GasFuelClass || class_ == FuelOilClass) {
        requireLoad();
        const double ratio = std::min(df_ / dn_, 1.0);
        kd = 2.6 - 1.6 * (ratio - 0.5) / 0.5;
        const double k = kd * kr * kst;
        const bool oil = class_ == FuelOilClass;
        if (!HotWater()) {
            if (alpha >= 1.08 && alpha <= 1.25)
                c = (oil ? (0.34 + 0.00042 * qv) * nozzle : 0.059 + 0.000079 * qv) * k / 1000 / std::exp(3.8 * (alpha - 1));
            else if (alpha > 1.25)
                c = (oil ? (0.172 + 0.00023 * qv) * nozzle : 0.032 + 0.000043 * qv) * k / 1000 /
                    std::exp(1.14 * (alpha - 1));
        } else if (oil) {
            const int period = row_.Int(QStringLiteral("PERIOD"));
            ko = period == 1 ? 2.0 : period == 2 ? 2.5 : 1.5;
            if (alpha >= 1.05 && alpha <= 1.25)
                c = (0.445 * qv - 28) * nozzle * k * ko / 1000000 / std::exp(3.5 * (alpha - 1));
            else if (alpha > 1.25)
                c = (0.52 * qv - 32.5) * nozzle * k * ko / 1000000 / (1.16 * std::exp(3.5 * (alpha - 1)));
        } else {
            if (alpha >= 1.05 && alpha <= 1.25)
                c = (0.11 * qv - 7) * k / 1000000 / std::exp(3.5 * (alpha - 1));
            else if (alpha > 1.25)
                c = (0.13 * qv - 5) * k / 1000000 / (1.3 * std::exp(3.5 * (alpha - 1)));
            TraceLog(QStringLiteral("a2=") + FloatToStr(alpha) + QStringLiteral(" Cj=") + FloatToStr(c) +
                     QStringLiteral(" qv=") + FloatToStr(qv) + QStringLiteral(" Kd=") + FloatToStr(kd) +
                     QStringLiteral(" Kp=") + FloatToStr(kr) + QStringLiteral(" Kct=") + FloatToStr(kst));
        }
        TraceLog(QStringLiteral("TipKotl=%1 TypeTopl=%2")
                     .arg(HotWater() ? 1 : 0)
                     .arg(oil ? QStringLiteral("Mazut") : QStringLiteral("Gaz")));
    } else {
        requireLoad();
        ab = class_ == 1 || class_ == 3 ? 1.5 : 2.5;
        kd = std::pow(dn_ / df_, 1.2);
        const double ten = In(QStringLiteral("TEN"));
        if (ten <= 0)
            throw ECalcInput(QStringLiteral("Не задана температура насыщения"), QStringLiteral("TEN"),
                             BoilerBenzopyrenePage);
        rb = ten >= 150 ? 350 : 290;
        const bool wet = row_.Flag(QStringLiteral("ISMOKRZ"));
        zb = row_.Int(QStringLiteral("ISTEZ")) == 1 ? (wet ? 0.8 : 0.7) : (wet ? 0.9 : 0.8);
        kzu = 1 - In(QStringLiteral("NZU")) / 100 * zb;
        c = (ab * qr_ / std::exp(2.5 * alpha) + rb / ten) * kd * kzu / 1000;
    }
    const double raw = c;
    c = std::max(c * alpha / 1.4, 0.0);
    const double tonnes = std::max(c * vsg_ * yearly * 0.000001, 0.0);
    const double grams = std::max(c * vsg_ * perSecond * 0.000278, 0.0);
    RequireFinite(tonnes + grams, QStringLiteral("Бенз(а)пирен не рассчитан: проверьте исходные данные котла"));
    out_.Add(703, grams, tonnes);
    Var(QStringLiteral("Bpmosb"), perSecond);
    Var(QStringLiteral("MB"), tonnes);
    Var(QStringLiteral("MB1"), grams);
    Var(QStringLiteral("CJ"), c);
    Var(QStringLiteral("CJ1"), raw);
    Var(QStringLiteral("KD"), kd);
    Var(QStringLiteral("KP"), kr);
    Var(QStringLiteral("Kct"), kst);
    Var(QStringLiteral("Ko"), ko);
    Var(QStringLiteral("KTOPL"), ref_.Ktopl);
    Var(QStringLiteral("RB"), rb);
    Var(QStringLiteral("ZB"), zb);
    Var(QStringLiteral("AB"), ab);
    Var(QStringLiteral("KZU"), kzu);
}

void TBoiler::Run()
{
    LoadCoefficients();
    Consumptions();
    if (row_.Int(QStringLiteral("GMETOD")) == 0) {
        MeasuredGases();
    } else {
        NitrogenOxides();
        SulphurAndCarbonMonoxide();
    }
    StoreGases();
    if (class_ != GasFuelClass) {
        if (row_.Int(QStringLiteral("TMETOD")) == 0)
            MeasuredParticles();
        if (class_ == FuelOilClass)
            FuelOilParticles();
        else
            SolidParticles();
    }
    Benzopyrene();
}

}   // namespace

double BoilerQ4(const TBoilerReference& reference)
{
    return MechanicalLoss(reference.Q4, reference.FuelClass, reference.FuelKind);
}

void CalculateBoiler(const TInputRow& row, const TBoilerReference& reference, TBoilerResult& result)
{
    TBoiler(row, reference, result).Run();
}

double FurnaceHeatStress(const TInputRow& row, double q4)
{
    const double vt = row(QStringLiteral("VT"));
    if (vt <= 0)
        return 0;
    return row(QStringLiteral("RASGS")) / 1000 * (1 - q4 / 100) * row(QStringLiteral("QIR")) * 1000 / vt;
}

double FlueGasVolume(TInputRow& c, bool gaseous, double kfa)
{
    double sumch = 0, sumch2 = 0, sumch3 = 0, vo, vh2o, vro;
    if (gaseous) {
        const double ch4 = c(QStringLiteral("CH4")), c2h6 = c(QStringLiteral("C2H6")), c3h8 = c(QStringLiteral("C3H8"));
        const double c4h10 = c(QStringLiteral("C4H10")), c5h12 = c(QStringLiteral("C5H12"));
        sumch = 2 * ch4 + 3.5 * c2h6 + 5 * c3h8 + 6.5 * c4h10 + 8 * c5h12;
        sumch2 = 4 * ch4 + 6 * c2h6 + 8 * c3h8 + 10 * c4h10 + 12 * c5h12;
        sumch3 = ch4 + 2 * c2h6 + 3 * c3h8 + 4 * c4h10 + 5 * c5h12;
        vo = 0.0476 * (0.5 * c(QStringLiteral("CO")) + 0.5 * c(QStringLiteral("H2")) + 1.5 * c(QStringLiteral("H2S")) +
                       sumch - c(QStringLiteral("O2")));
        vh2o = 0.01 * (c(QStringLiteral("H2S")) + c(QStringLiteral("H2")) + 0.5 * sumch2 + 0.124 * c(QStringLiteral("D")) * 1000) +
               0.0161 * vo;
        vro = 0.01 * (c(QStringLiteral("CO2")) + c(QStringLiteral("CO")) + c(QStringLiteral("H2S")) + sumch3) + 0.79 * vo +
              c(QStringLiteral("N2")) / 100 + vh2o;
    } else {
        const double carbon = c(QStringLiteral("CR")) + 0.375 * c(QStringLiteral("SR"));
        vo = 0.0889 * carbon + 0.265 * c(QStringLiteral("HR")) - 0.0333 * c(QStringLiteral("OP"));
        vh2o = 0.111 * c(QStringLiteral("HR")) + 0.0124 * c(QStringLiteral("WR")) + 0.0161 * vo;
        vro = 1.866 * carbon / 100 + 0.79 * vo + 0.8 * c(QStringLiteral("NR")) / 100 + vh2o;
    }
    c.Set(QStringLiteral("SUMCH"), sumch);
    c.Set(QStringLiteral("SUMCH2"), sumch2);
    c.Set(QStringLiteral("SUMCH3"), sumch3);
    c.Set(QStringLiteral("VO"), vo);
    c.Set(QStringLiteral("VRO"), vro);
    c.Set(QStringLiteral("VH2O"), vh2o);
    return (kfa - 1) * vo + vro - vh2o;
}

}   // namespace methodbook

/*
 * Computes the emissions of one woodworking record and writes them per pollutant to TABDER3, and
 * decides whether a report can be made and with which template. Run reads the TABDER1 row,
 * prepares the effective hours, the coefficient and the cleaning degree, and branches on the
 * technology to machining, chips or one of two gluing calculations. The per-second figures use the
 * hourly consumption and the largest content, the yearly ones the yearly consumption and the
 * average content. The free functions at the top and the bottom need no database.
 */
#include "modules/methods/core/WoodworkingCalc.h"

#include "platform/text/TextRoutines.h"

#include <cmath>

namespace methodbook {

namespace {

constexpr int WoodDust = 2936;
constexpr int Styrene = 620;

}   // namespace

// Takes the cleaned part of tgou off the working time, so the yearly figures need no further
// cleaning factor: 2000 hours with 80 % over 1500 hours leave 800. A negative remainder counts as
// 0.
double WoodEffectiveHours(int vrem, double step, int tgou)
{
    const long double hours = vrem - static_cast<long double>(step) / 100 * tgou;
    return hours < 0 ? 0.0 : double(hours);
}

double WoodChipsPerHour(double ob, double obm, int vrem)
{
    if (vrem == 0)
        return 0;
    // ob is rounded to a whole number before multiplying: ob 100.4, obm 2 and vrem 50 give 100 *
    // 2.3 / 50 = 4.6. The test above keeps a zero time out of the division.
    return double(std::nearbyint(ob) * (static_cast<long double>(obm) * 1.15L) / vrem);
}

TResinShare ResinShare(double prmax, double prmin)
{
    if (prmax == 0)
        return {};
    // The largest content comes first, then the average: 10 and 6 give 10 and 8. With no lower
    // bound the average equals the largest.
    return {prmax, prmin == 0 ? prmax : prmin + (prmax - prmin) / 2};
}

// Productions 10 and 11 split the release between sources 1 and 2, whose parts add up to 1; any
// other source gets nothing. Other productions release everything at once.
double ReleaseFactor(int production, int ist)
{
    if (production != 10 && production != 11)
        return 1;
    return ist == 1 ? 0.9 : ist == 2 ? 0.1 : 0.0;
}

double ProductionFactor(int production)
{
    switch (production) {
    case 10: return 5000;
    case 11: return 4000;
    case 12: return 3000;
    case 14: return 1000;
    default: return 0;
    }
}

// results_ is built from rows_, so rows_ has to be declared before it in the class.
TWoodworkingCalc::TWoodworkingCalc(TIBDatabase* database, TIBTransaction* transaction, const QString& ids)
    : rows_(database, transaction), results_(rows_, QStringLiteral("TABDER3"), ids), ids_(ids)
{
}

void TWoodworkingCalc::Run()
{
    auto in = rows_.First(QStringLiteral("select * from TABDER1 where IDS=:IDS"), {ids_});
    // Without an input row nothing is written.
    if (!in)
        return;
    const int technology = in->Int("IDT");
    const double hours = WoodEffectiveHours(in->Int("VREM"), in->Num("STEP"), in->Int("TGOU"));
    // QCAS is saved and also put into the row in memory, because chips reads it from there;
    // without the second step it would work with the old value.
    if (technology == 2) {
        const double qcas = WoodChipsPerHour(in->Num("OB"), in->Num("OBM"), in->Int("VREM"));
        rows_.Exec(QStringLiteral("update TABDER1 set QCAS=:QCAS where IDS=:IDS"), {qcas, ids_});
        in->Values.insert(QStringLiteral("QCAS"), qcas);
    }
    // 0.2 stands in only when NAL is 0. With another NAL a zero KOEF stays and makes the emissions
    // 0.
    double koef = in->Num("KOEF");
    if (koef == 0 && in->Int("NAL") == 0)
        koef = 0.2;
    const double eta = in->Num("STEP") / 100;
    switch (technology) {
    case 1:
        machining(*in, koef, eta, hours);
        break;
    case 2:
        chips(*in, koef, eta, hours);
        break;
    case 3:
        if (in->Int("IDTO") == 12 || in->Int("IDTO") == 14)
            gluedByBrand(*in);
        else
            gluedOther(*in);
        break;
    default:
        break;
    }
}

// NNPR joins the columns only when a value was passed; machining and the KSOST 2 branch leave it
// out.
void TWoodworkingCalc::write(int pollutant, double udkl, double mos, double mog, const QVariant& nnpr)
{
    QVariantMap columns{{QStringLiteral("UDKL"), udkl}, {QStringLiteral("MOS"), mos}, {QStringLiteral("MOG"), mog}};
    if (nnpr.isValid())
        columns.insert(QStringLiteral("NNPR"), nnpr);
    results_.Write(pollutant, columns);
}

void TWoodworkingCalc::machining(const TSqlRow& in, double koef, double eta, double hours)
{
    const long double k5 = in.Num("K5");
    // Mos uses KOL2 and the cleaning degree, Mog uses KOL and the effective hours, which already
    // include the cleaning. With KOL2 2, KOL 3, koef 0.2, K5 0.5, q 9, eta 0.6 and 1000 hours they
    // are 0.2 and 2.7.
    auto dust = [&](int pollutant, double q) {
        const long double mos = in.Int("KOL2") * (koef * k5 * q) * (1 - eta) * 1000 / 3600;
        const long double mog = in.Int("KOL") * (k5 * koef * q) * hours / 1000;
        write(pollutant, q, double(mos), double(mog));
    };
    const int equipment = in.Int("IDTP");
    // For these three kinds of equipment the record's own TABDER2 pollutants come in addition to
    // the principal one below.
    if (equipment == 10 || equipment == 11 || equipment == 14)
        for (const TSqlRow& flying :
             rows_.Select(QStringLiteral("select * from TABDER2 WHERE IDS=:IDS and KDZV>0 order by IDLAK"), {ids_}))
            dust(flying.Int("KDZV"), flying.Num("KOL"));
    // A single reference row, the first by IDTO and then KDZV, gives the principal pollutant;
    // codes from 9990 up are passed over.
    const auto principal = rows_.First(
        QStringLiteral("select first 1 KDZV, KOL from METDER_ZV where KDZV<9990 and IDTP=:IDTP order by IDTO, KDZV"),
        {equipment});
    if (principal)
        dust(principal->Int("KDZV"), principal->Num("KOL"));
}

void TWoodworkingCalc::chips(const TSqlRow& in, double koef, double eta, double hours)
{
    const long double qcas = in.Num("QCAS");
    const long double kn = in.Num("KN");
    // KN is in per cent, hence the 100 here and 100000 (100 times 1000) in the yearly line. QCAS
    // 36, KN 10 and koef 0.5 without cleaning give 0.5, and 1.8 over 1000 hours.
    const long double mos = qcas * (kn * koef / 100) * (1 - eta) * 1000 / 3600;
    const long double mog = kn * koef * qcas * hours / 100000;
    results_.Write(WoodDust, {{QStringLiteral("MOS"), double(mos)}, {QStringLiteral("MOG"), double(mog)}});
}

std::vector<TSqlRow> TWoodworkingCalc::brandSubstances(const TSqlRow& in)
{
    // The values follow the placeholders, not the numbering: SM3 goes to IDS and SM2 to ID.
    return rows_.Select(QStringLiteral("select * from METDER_SM3 where IDT=:IDT and IDS=:IDS and ID=:ID"),
                        {in["SM1"], in["SM3"], in["SM2"]});
}

// Production 14 ignores PRUC and counts it as 1. The 10 / 36 is 1000 / 3600 shortened: kf 1, a
// largest content of 10 and RA1 3.6 give 0.1.
void TWoodworkingCalc::gluedByBrand(const TSqlRow& in)
{
    const bool production14 = in.Int("IDTO") == 14;
    const long double kf = in.Num("KF");
    const long double pruc = production14 ? 1 : in.Num("PRUC");
    const long double ra1 = in.Num("RA1");
    const long double ra2 = in.Num("RA2");
    for (const TSqlRow& substance : brandSubstances(in)) {
        const TResinShare q = ResinShare(substance.Num("PRMAX"), substance.Num("PRMIN"));
        const long double mos = kf * q.Max / 100 * pruc * ra1 * 10 / 36;
        const long double mog = kf * q.Avg * pruc * ra2 / 100;
        write(substance.Int("KDZV"), q.Max, double(mos), double(mog), substance["NPR"].toString());
    }
    const double styrene = in.Num("STIROL");
    // Styrene comes from the record's STIROL, not from the brand's substances, and one content
    // serves both figures.
    if (production14 && styrene > 0)
        write(Styrene, styrene, double(kf * styrene / 100 * ra1 * 10 / 36), double(kf * styrene / 100 * ra2),
              FormatFloatTrimmed(styrene));
}

void TWoodworkingCalc::gluedOther(const TSqlRow& in)
{
    const long double ra1 = in.Num("RA1");
    const long double ra2 = in.Num("RA2");
    // KSOST 1 and 3 go by the brand's substances and the release factor, 2 by the contents listed
    // under SM4; other values write nothing.
    switch (in.Int("KSOST")) {
    case 1:
    case 3: {
        const long double kf = in.Num("KF");
        const long double pruc = in.Num("PRUC");
        const long double f = ReleaseFactor(in.Int("IDTO"), in.Int("IST"));
        for (const TSqlRow& substance : brandSubstances(in)) {
            const TResinShare q = ResinShare(substance.Num("PRMAX"), substance.Num("PRMIN"));
            const long double mos = kf * f * q.Max / 100 * ra1 * pruc * 1000 / 3600;
            const long double mog = kf * f * q.Avg / 100 * ra2 * pruc;
            write(substance.Int("KDZV"), q.Max, double(mos), double(mog), substance["NPR"].toString());
        }
        break;
    }
    case 2:
        for (const TSqlRow& content :
             rows_.Select(QStringLiteral("select * from METDER_SM5 where ID=:ID"), {in["SM4"]})) {
            const double q = content.Num("KOL");
            // KOL is an amount per unit of consumption here, not a percentage, so nothing is
            // divided by 100: RA1 18 and KOL 200 give 1.
            write(content.Int("KDZV"), q, double(ra1 * q / 3600), double(ra2 * q / 1000));
        }
        break;
    default:
        break;
    }
}

}   // namespace methodbook

namespace methodbook {

bool WoodworkingReportReady(const std::function<double(const char* column)>& value)
{
    auto positive = [&value](std::initializer_list<const char*> columns) {
        for (const char* column : columns)
            if (!(value(column) > 0))
                return false;
        return true;
    };
    const int technology = int(value("IDT"));
    const int production = int(value("IDTO"));
    const int ksost = int(value("KSOST"));
    // A resin counts as chosen either by its three brand keys together or by SM4 alone.
    const bool resinChosen = positive({"SM1", "SM2", "SM3"}) || positive({"SM4"});
    switch (technology) {
    case 1:
        // A missing KOEF is accepted only with NAL 0, the case in which Run puts in 0.2.
        return positive({"IDTP", "IDTO", "IDVLAG", "KOL", "VREM"}) && (value("NAL") == 0 || value("KOEF") > 0);
    case 2:
        return positive({"IDTP", "IDTO", "IDVLAG", "OB", "VREM"});
    case 3:
        // KSOST 2 can pass only here; if a column is missing, the tests below refuse it, as they
        // ask for 1 or 3.
        if ((production == 10 || production == 11) && ksost == 2 && positive({"UC", "RA1", "RA2", "SM4"}))
            return true;
        if (production == 10)
            return ksost == 1 && positive({"UC", "IST", "RA1", "RA2"}) && resinChosen;
        // With KSOST 3, SM2 alone is enough in place of a full resin choice.
        if (production == 11)
            return (ksost == 1 || ksost == 3) && positive({"UC", "IST", "RA1", "RA2"}) &&
                   (resinChosen || (ksost == 3 && positive({"SM2"})));
        if (production == 12)
            return positive({"UC", "SM1", "SM2", "SM3", "RA1", "RA2"});
        if (production == 14)
            return positive({"SM1", "SM2", "SM3", "RA1", "RA2"});
        return false;
    default:
        return false;
    }
}

// The first matching test wins: for production 11 with a known origin, KSOST 1 goes before section
// 4, and so does KSOST 3 with any origin. When nothing matches, the result keeps its defaults.
TWoodworkingTemplate WoodworkingReportTemplate(int technology, int production, int nal, int ksost, int origin,
                                               int section)
{
    const QString domestic = QStringLiteral("Наименование смолы");
    TWoodworkingTemplate result;
    auto named = [&result](const char* name) {
        result.Name = QLatin1String(name);
        return result;
    };
    // Smola has to be set before named is called, because named returns a copy of the result.
    auto resin = [&](const char* name) {
        if (origin == 1)
            result.Smola = domestic;
        return named(name);
    };
    if (technology == 1)
        return named(nal == 1 ? "DEREVP1N.dbr" : "DEREVP1NN.dbr");
    if (technology == 2)
        return named(nal == 1 ? "DEREVP2N.dbr" : "DEREVP2NN.dbr");
    if (technology != 3)
        return result;
    const bool byOrigin = origin == 1 || origin == 2;
    if (ksost == 1 && byOrigin && production == 11)
        return resin("DEREVP3N.dbr");
    if (ksost == 1 && byOrigin && production == 10)
        return resin("DEREVP34N.dbr");
    if (ksost == 3 && production == 11)
        return named("DEREVP41N.dbr");
    if (section == 4 && production == 11)
        return named("DEREVP32N.dbr");
    if (section == 4 && production == 10)
        return named("DEREVP35N.dbr");
    if (byOrigin && production == 14)
        return resin("DEREVP42N.dbr");
    if (byOrigin && production == 12)
        return resin("DEREVP44N.dbr");
    return result;
}

}   // namespace methodbook

/*
 * Works out, for one protected-object row and one depot, how long a crew may drive before each
 * goal's limit is passed, and turns that time into a distance. Times are in minutes and speed in
 * km/h, so theta / 60 converts spare minutes to kilometres. Inputs are read from the row by name
 * and intermediate results are written back to it. The spread scheme decides L1 to L3 first; the
 * goal selection then reads them back, takes the smallest one the goal needs and caps it by the
 * normative arrival time.
 */
#include "modules/brigades/core/GoalDistances.h"

#include "modules/brigades/core/CalcRow.h"

#include <cmath>
#include <numbers>

namespace brigadeplan {

namespace {

constexpr double Pi = std::numbers::pi;

// A zero denominator gives 0, so that an input left at 0, such as JTP, does not put an infinity
// into the row.
double divided(double numerator, double denominator)
{
    return denominator != 0 ? numerator / denominator : 0;
}

}   // namespace

void CalcGoalDistances(TCalcRow& r, const TDepotValues& depot)
{
    const double theta = depot.ThetaCl;
    const double q = depot.QCt;
    const double m = r.F(QStringLiteral("M"));
    const double n = r.F(QStringLiteral("N"));
    const double g = r.F(QStringLiteral("G"));
    const double h = r.F(QStringLiteral("H"));
    const double jtp = r.F(QStringLiteral("JTP"));
    const double d = r.F(QStringLiteral("D"));
    const double psi = r.F(QStringLiteral("PSI"));
    const double ro = r.F(QStringLiteral("RO"));
    const double tetal = r.F(QStringLiteral("TETAL"));
    const double taupo = r.F(QStringLiteral("TAUPO"));
    const double taunb = r.F(QStringLiteral("TAUNB"));
    const double spom = r.F(QStringLiteral("SPOM"));

    const double spol = d * m;
    r.Set(QStringLiteral("SPOL"), spol);
    // The 60 turns the per-second intensity into a per-minute one: JTP = 0.1 gives 5 / 6 = 0.83
    // min.
    const double t0 = divided(5, 60 * jtp);
    r.Set(QStringLiteral("T0"), t0);
    const double t1 = r.F(QStringLiteral("TAUOB")) + r.F(QStringLiteral("TAUC")) + depot.TauCb + r.F(QStringLiteral("TAUBR"));
    r.Set(QStringLiteral("T1"), t1);

    const auto store = [&](double l1, double l2, double l3) {
        r.Set(QStringLiteral("L1"), l1);
        r.Set(QStringLiteral("L2"), l2);
        r.Set(QStringLiteral("L3"), l3);
    };
    const int scheme = r.I(QStringLiteral("FIRESHEMA"));
    switch (scheme) {
    case 1: {
        const double spoj = r.F(QStringLiteral("SPOJ"));
        const double check = divided(q, jtp);
        r.Set(QStringLiteral("CHECKSPOJ"), check);
        // An area equal to the limit still counts as achievable. With q = 40 and JTP = 0.1 the
        // limit is 400, so SPOJ = 400 passes and 401 fails.
        const bool achievable = !(check < spoj);
        r.Set(QStringLiteral("SPOJVAL"), achievable ? QStringLiteral("Цель выполнима") : QStringLiteral("Цель не выполнима"));
        const double l1 = achievable ? theta * depot.TMin / 60 : 0;
        const double t7 = divided(0.5 * spoj, 60 * jtp);
        r.Set(QStringLiteral("T7"), t7);
        store(l1, theta / 60 * (taupo - (t0 + t1 + t7)), theta / 60 * (taunb - (t0 + t1 + t7)));
        break;
    }
    case 2: {
        const double checkG = divided(psi * q, jtp * ro);
        r.Set(QStringLiteral("CHECKG"), checkG);
        double l1 = 0;
        // L1 stays 0 when checkG exceeds g.
        if (!(checkG > g)) {
            const double jgr = jtp * g * ro;
            double t5 = 0;
            if (jgr != 0 && psi != 0) {
                const double x = 1 / (1 - psi * q / jgr);
                if (x > 0)
                    t5 = ro * h / psi * std::log(x);
            }
            r.Set(QStringLiteral("T5"), t5);
            l1 = jgr != 0 ? theta / 60 * (t5 - t1) : 0;
        }
        const double a = divided(psi, ro * h);
        const double b = divided(ro * g, psi);
        const double t6 = divided(0.5 * b, 60 * jtp);
        const double k = 1.8 * a * (taupo - (t0 + t1 + t6));
        const double bz = 1 - k + 1.8 * a * t1;
        const double p = 1.8 * a * (taunb - (t0 + t1 + t6));
        const double pr = 1 - p + 1.8 * a * t1;
        r.Set(QStringLiteral("A"), a);
        r.Set(QStringLiteral("B"), b);
        r.Set(QStringLiteral("T6"), t6);
        r.Set(QStringLiteral("K"), k);
        r.Set(QStringLiteral("BZ"), bz);
        r.Set(QStringLiteral("P"), p);
        r.Set(QStringLiteral("PR"), pr);
        // With u as the driving time in minutes, this takes the larger root of 1.8a·u² + base·u =
        // coefficient·t1 + tau − (t0 + t1). The root is divided by 3.6a and the speed by 60, which
        // gives the 216. A zero a would make the equation divide by 0, and a y that is not
        // positive has no usable root; both give 0.
        const auto reach = [&](double coefficient, double base, double tau) {
            if (a == 0)
                return 0.0;
            const double y = base * base + 7.2 * a * (coefficient * t1 + tau - (t0 + t1));
            return y > 0 ? theta / (216 * a) * (std::sqrt(y) - base) : 0.0;
        };
        store(l1, reach(k, bz, taupo), reach(p, pr, taunb));
        break;
    }
    case 3:
    case 4: {
        r.Set(QStringLiteral("TT"), divided(5 + 0.5 * spom, 60 * jtp));
        // The moment when a circle of radius tetal · t2 needs exactly the flow q, from Pi · (tetal
        // · t2)² · jtp = q.
        const double t2 = jtp * tetal * tetal != 0 ? std::sqrt(q / (Pi * tetal * tetal * jtp)) : 0;
        r.Set(QStringLiteral("T2"), t2);
        const double l1 = theta / 60 * (t2 - t1);
        // 60 · l1 / theta turns the distance back into driving minutes, so the radius comes out as
        // tetal · t2 and SPOJ as q / jtp: 400 for q = 40 and JTP = 0.1.
        const double arrival = tetal * (t1 + divided(60 * l1, theta));
        const double spoj = theta != 0 ? Pi * arrival * arrival : 0;
        r.Set(QStringLiteral("SPOJ"), spoj);
        const double t3 = divided(2 * 60 * jtp, Pi * tetal * tetal);
        r.Set(QStringLiteral("T3"), t3);
        // Solves T + T² / t3 + t0 = tau for the time T until arrival, then takes off t1 to leave
        // the driving time. T² / t3 equals 0.5 · area / (60 · jtp) for the circle burning at T,
        // the same form as t7 in scheme 1.
        const auto reach = [&](double tau) {
            const double y = t3 * (tau + t3 / 4 - t0);
            return y > 0 ? theta / 60 * (std::sqrt(y) - (t1 + t3 / 2)) : 0.0;
        };
        double l2 = 0;
        // Once the fire at arrival covers the whole room it cannot grow further there, so the
        // fixed time TT, set above, replaces the growing one.
        if (spom != 0)
            l2 = spoj / spom >= 1 ? theta / 60 * (taupo - (t1 + r.F(QStringLiteral("TT")))) : reach(taupo);
        store(l1, l2, reach(taunb));
        break;
    }
    case 5:
    case 6: {
        const double t4 = divided(q, jtp * m * n * tetal);
        r.Set(QStringLiteral("T4"), t4);
        const double l1 = theta / 60 * (t4 - t1);
        const double spoj = theta != 0 ? m * n * tetal * (t1 + 60 * l1 / theta) : 0;
        r.Set(QStringLiteral("SPOJ"), spoj);
        const double t8 = divided(0.5 * m * d, 60 * jtp);
        r.Set(QStringLiteral("T8"), t8);
        double l2 = 0;
        double l3 = 0;
        // With no intensity the strip's coefficient has no value: no goal distances then.
        if (spol != 0 && jtp != 0) {
            if (spoj / spol < 1) {
                // Solves T · az + t0 = tau for a strip that still grows until arrival. With m · n
                // · tetal = 12 and JTP = 0.1, az = 1 + 6 / 6 = 2, so half of tau − t0 is left
                // before t1 is taken off.
                const double az = 1 + 0.5 * m * n * tetal / (60 * jtp);
                r.Set(QStringLiteral("AZ"), az);
                l2 = theta / (60 * az) * (taupo - (t0 + t1 * az));
                l3 = theta / (60 * az) * (taunb - (t0 + t1 * az));
            } else {
                l2 = theta / 60 * (taupo - (t0 + t1 + t8));
                l3 = theta / 60 * (taunb - (t0 + t1 + t8));
            }
        }
        store(l1, l2, l3);
        break;
    }
    default:
        break;
    }

    // Goal selection and the flags of distances below the depot's minimum.
    r.Set(QStringLiteral("MAXLENGTH"), depot.LMin);
    // Read back from the row, because an unknown scheme stores nothing and its earlier distances
    // must still take part in the selection.
    const double l1 = r.F(QStringLiteral("L1"));
    double l2 = r.F(QStringLiteral("L2"));
    double l3 = r.F(QStringLiteral("L3"));
    const double lMin = depot.LMin;
    bool below = false;
    double l = r.F(QStringLiteral("L"));
    switch (r.I(QStringLiteral("FIRETARGET"))) {
    case 0:
        l = l1;
        l2 = l3 = 0;
        below = l1 < lMin;
        break;
    case 1:
        l = l2 > l1 ? l1 : l2;
        l3 = 0;
        below = l1 < lMin || l2 < lMin;
        break;
    case 2:
        l = l2 > l1 ? l1 : l2;
        if (l3 < l)
            l = l3;
        below = l1 < lMin || l2 < lMin || l3 < lMin;
        break;
    default:
        break;
    }
    r.Set(QStringLiteral("L2"), l2);
    r.Set(QStringLiteral("L3"), l3);
    // Stored before the cap, so LMIN can be larger than L.
    r.Set(QStringLiteral("LMIN"), l);
    const double lt = theta * depot.TMin / 60;
    // TMin = 0 means no cap. With theta = 40 and TMin = 6 the cap is 4 km, so a distance of 5
    // becomes 4 with TIMELIMIT 1.
    if (lt != 0) {
        const bool capped = l > lt;
        if (capped)
            l = lt;
        r.Set(QStringLiteral("TIMELIMIT"), capped ? 1 : 0);
    }
    r.Set(QStringLiteral("L"), l);
    // The flag is judged on the uncapped distances that the goal uses. An unknown goal leaves it
    // at 1.
    r.Set(QStringLiteral("CREATEZONE"), below ? 0 : 1);
}

}   // namespace brigadeplan

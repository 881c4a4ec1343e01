/*
 * Turns stored results into sets of panel names for the result pages, with no access to the
 * database or the widgets. The building page is built up in order: the scheme group and goal level
 * select the S..L.. panels, and the formula and symbol panels are then derived from panels already
 * in the set, so an entry has to come after those it asks about. The verdict texts and the
 * unreachable goals are settled last, from the finished set. The remaining functions are
 * independent lookups for the other pages and the gas grid.
 */
#include "modules/brigades/core/ResultPanels.h"

#include <algorithm>

namespace brigadeplan {

int SchemeGroup(int fireShema)
{
    // Codes 5 and 6 have no case of their own and take the default: FireShema 5 gives group 2,
    // like code 1 gives group 4.
    switch (fireShema) {
    case 1:
        return 4;
    case 2:
        return 3;
    case 3:
    case 4:
        return 1;
    default:
        return 2;
    }
}

TBuildingPanels ChooseBuildingPanels(const TBuildingResult& row)
{
    TBuildingPanels out;
    const int g = SchemeGroup(row.FireShema);
    const int t = row.FireTarget;
    // A false condition adds nothing but does not take a panel out either, so one name may be
    // offered more than once and a single true condition is enough.
    const auto show = [&](const char* panel, bool on) {
        if (on)
            out.Shown.insert(QLatin1String(panel));
    };
    const auto has = [&](const char* panel) { return out.Has(panel); };
    const bool gHolds = row.G >= row.CheckG;

    show("CheckGPanel", g == 3);
    show("S1L1Panel", g == 1);
    show("S2L1Panel", g == 2);
    show("S4L1Panel", g == 4);
    show("S3L1Panel", g == 3 && gHolds);
    const char* const l2[] = {"S1L2Panel", "S2L2Panel", "S3L2Panel", "S4L2Panel"};
    const char* const l3[] = {"S1L3Panel", "S2L3Panel", "S3L3Panel", "S4L3Panel"};
    // The goal level opens the panels step by step: FireTarget 1 shows the l2 panel of the row's
    // group, 2 shows both l2 and l3, and 0 leaves the l1 panels alone.
    for (int group = 1; group <= 4; ++group) {
        show(l2[group - 1], g == group && t > 0);
        show(l3[group - 1], g == group && t == 2);
    }
    show("TetaclPanel", g != 4 || t != 0);
    show("T1Panel", g != 4 || t != 0);
    show("T0Panel", t > 0);
    show("T2Panel", has("S1L1Panel"));
    show("T3Panel", (has("S1L2Panel") && row.SPom > row.SPoj) || has("S1L3Panel"));
    show("T4Panel", has("S2L1Panel"));
    show("T5Panel", has("S3L1Panel"));
    show("T7Panel", has("S4L2Panel") || has("S4L3Panel"));
    const bool stripGoals = has("S2L2Panel") || has("S2L3Panel");
    // T8Panel and AzPanel exclude each other: SPoj 120 with SPol 100 shows T8Panel, SPoj 80 shows
    // AzPanel. With SPol 0 the test before the division keeps AzPanel out.
    show("T8Panel", stripGoals && row.SPoj >= row.SPol);
    show("TtPanel", has("S1L2Panel"));
    show("SPoj1Panel", has("S1L2Panel"));
    show("AzPanel", stripGoals && row.SPol != 0 && row.SPoj / row.SPol < 1);
    show("BzPanel", has("S3L2Panel"));
    show("KPanel", has("S3L2Panel") || has("BzPanel"));
    show("PrPanel", has("S3L3Panel"));
    show("PPanel", has("S3L3Panel") || has("PrPanel"));
    show("QctPanel", has("T2Panel") || has("T4Panel") || has("T5Panel") || has("CheckGPanel") || has("S4L1Panel"));
    show("T6Panel", has("KPanel") || has("PPanel"));
    show("TauNbPanel", t == 2 || has("PPanel"));
    show("TauPOPanel", t == 1 || t == 2 || has("KPanel"));
    show("SpojCPanel", has("T7Panel"));
    show("Spoj2Panel", stripGoals);
    show("SpolPanel", stripGoals);
    show("SPomPanel", has("TtPanel"));
    show("JtpPanel", true);
    show("aPanel", has("S3L2Panel") || has("S3L3Panel") || has("BzPanel") || has("KPanel") || has("PrPanel") ||
                       has("PPanel"));
    show("bPanel", has("T6Panel"));
    show("gPanel", has("T5Panel") || has("bPanel") || has("CheckGPanel"));
    show("PsiPanel", has("T5Panel") || has("aPanel") || has("CheckGPanel"));
    show("RoPanel", has("T5Panel") || has("aPanel") || has("bPanel") || has("CheckGPanel"));
    show("TetalPanel", has("T2Panel") || has("T3Panel") || has("T4Panel"));
    show("MPanel", has("T4Panel") || has("T8Panel") || has("AzPanel"));
    show("NPanel", has("T4Panel") || has("AzPanel"));
    show("HPanel", has("T5Panel") || has("aPanel"));
    show("dPanel", has("T8Panel"));

    if (row.TimeLimit == 1) {
        // The limit text hangs on an exact comparison with 10; a DepotTMin of any other value
        // gives the 20 minute text.
        show("TimeLimPanel", true);
        out.TimeLimitText = row.DepotTMin != 10
                                ? QStringLiteral("Сельские поселения. Максимальное время прибытия 20 мин.")
                                : QStringLiteral("Городские поселения и городские округа. Максимальное время прибытия 10 мин.");
    }
    if (g == 3) {
        out.CheckGHolds = gHolds;
        out.CheckGSign = gHolds ? QStringLiteral(">=") : QStringLiteral("<");
        out.CheckGVerdict = gHolds ? QStringLiteral("Условие выполняется, необходим расчет l1")
                                   : QStringLiteral("Условие не выполняется. Методика не применима для расчета расстояния l1.");
    }
    // The sign reads from SPoj to CheckSPoj: SPoj 50 against CheckSPoj 80 gives "<=", and so do
    // equal values.
    if (g == 4)
        out.SpojSign = row.CheckSPoj >= row.SPoj ? QStringLiteral("<=") : QStringLiteral(">=");

    // A goal at or within the depot's minimum distance cannot be reached.
    const struct { const char* Panel; double Distance; } goals[] = {
        {"S1L1Panel", row.L1}, {"S2L1Panel", row.L1}, {"S3L1Panel", row.L1}, {"S4L1Panel", row.L1},
        {"S1L2Panel", row.L2}, {"S2L2Panel", row.L2}, {"S3L2Panel", row.L2}, {"S4L2Panel", row.L2},
        {"S1L3Panel", row.L3}, {"S2L3Panel", row.L3}, {"S3L3Panel", row.L3}, {"S4L3Panel", row.L3},
    };
    // Only goals whose panel is shown are tested, so an unused distance left at 0 marks nothing.
    // With MaxLength 30, L1 45 and L2 30, the l1 goal is reachable and the l2 goal is not.
    for (const auto& goal : goals)
        if (has(goal.Panel) && row.MaxLength >= goal.Distance)
            out.Unreachable.insert(QLatin1String(goal.Panel));
    show("lminPanel", !out.Unreachable.isEmpty());
    return out;
}

QString RoomPagePanel(int tauNbCalc, double tauMin)
{
    // A tauMin of -1 stands for no critical duration found, the value CalcRooms starts a room
    // with. It matters in mode 1 alone.
    if (tauNbCalc == 0)
        return QStringLiteral("UserTimePanel");
    if (tauNbCalc == 1)
        return tauMin == -1 ? QStringLiteral("SafeMassPanel") : QStringLiteral("TauPanel");
    return {};
}

QString FirePagePanel(int tauNbCalc)
{
    if (tauNbCalc == -1)
        return QStringLiteral("NoEvacuationPanel");
    if (tauNbCalc == 0)
        return QStringLiteral("UserTimePanel");
    return QStringLiteral("IntegralPanel");
}

QSet<QString> InstallationPanels(int scheme)
{
    QSet<QString> shown;
    const auto show = [&](const char* panel, bool on) {
        if (on)
            shown.insert(QLatin1String(panel));
    };
    const auto has = [&](const char* panel) { return shown.contains(QLatin1String(panel)); };
    show("OSS1Panel", scheme == 0);
    show("OSS2Panel", scheme == 1);
    show("OSS3Panel", scheme == 2);
    show("OSS4Panel", scheme == 3);
    // Schemes 0 to 2 share these two panels; scheme 3 goes without them, and a code outside 0 to 3
    // ends with an empty set.
    const bool spread = scheme >= 0 && scheme <= 2;
    show("TetaclPanel", spread);
    show("T1Panel", spread);
    show("T2Panel", has("OSS1Panel"));
    show("T4Panel", has("OSS2Panel"));
    show("T5Panel", has("OSS3Panel"));
    const bool flow = has("OSS4Panel") || has("T2Panel") || has("T4Panel") || has("T5Panel");
    show("QctPanel", flow);
    show("JtpPanel", flow);
    show("TetalPanel", has("T2Panel") || has("T4Panel"));
    for (const char* panel : {"gPanel", "PsiPanel", "RoPanel", "HPanel"})
        show(panel, has("T5Panel"));
    for (const char* panel : {"MPanel", "NPanel"})
        show(panel, has("T4Panel") || has("T5Panel"));
    return shown;
}

QString GasPanelOfColumn(const QString& field)
{
    const QString name = field.toUpper();
    if (name == QLatin1String("L") || name == QLatin1String("B"))
        return QStringLiteral("GasComplexPanel");
    if (name == QLatin1String("XK") || name == QLatin1String("XI") || name == QLatin1String("C"))
        return QStringLiteral("GasHazardPanel");
    if (name == QLatin1String("RI"))
        return QStringLiteral("GasIntegralPanel");
    return {};
}

TGasColumnWidths GasColumnWidths(int clientWidth, int indicatorWidth)
{
    // The clamp keeps a narrow grid from getting negative widths. Integer division leaves a
    // remainder that goes to the gas column: client 500 and indicator 12 give a room of 481, six
    // columns of 53 and a gas column of 163.
    const int room = std::max(0, clientWidth - indicatorWidth - 7);
    TGasColumnWidths widths;
    widths.Other = room / 9;
    widths.Gas = room - 6 * widths.Other;
    return widths;
}

}   // namespace brigadeplan

// The result pages' panels of a stored building row, by scheme group and goal level, with the
// verdicts they carry; the room, fire-source and installation pages.

#include "modules/brigades/core/ResultPanels.h"

#include <QStringList>

#include <gtest/gtest.h>

using namespace brigadeplan;

namespace {

QStringList sorted(const QSet<QString>& set)
{
    QStringList list(set.begin(), set.end());
    list.sort();
    return list;
}

QStringList namesOf(const char* names)
{
    QStringList list = QString::fromLatin1(names).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    list.sort();
    return list;
}

}   // namespace

TEST(ResultPanels, SchemeGroupAndGoalLevelChooseThePanels)
{
    // FireShema codes: 3 circular (group 1), 5 strip (2), 2 spreading liquid (3), 1 constant area (4).
    const struct { int Shema; int Target; const char* Panels; } cases[] = {
        {3, 0, "S1L1Panel TetaclPanel T1Panel T2Panel QctPanel JtpPanel TetalPanel"},
        {3, 1, "S1L1Panel S1L2Panel TetaclPanel T1Panel T0Panel T2Panel TtPanel SPoj1Panel SPomPanel QctPanel JtpPanel "
               "TetalPanel TauPOPanel"},
        {3, 2, "S1L1Panel S1L2Panel S1L3Panel TetaclPanel T1Panel T0Panel T2Panel T3Panel TtPanel SPoj1Panel SPomPanel "
               "QctPanel JtpPanel TetalPanel TauPOPanel TauNbPanel"},
        {5, 0, "S2L1Panel TetaclPanel T1Panel T4Panel QctPanel JtpPanel TetalPanel MPanel NPanel"},
        {2, 0, "CheckGPanel S3L1Panel TetaclPanel T1Panel T5Panel QctPanel JtpPanel gPanel PsiPanel RoPanel HPanel"},
        {1, 0, "S4L1Panel QctPanel JtpPanel"},
        {1, 2, "S4L1Panel S4L2Panel S4L3Panel TetaclPanel T1Panel T0Panel T7Panel SpojCPanel QctPanel JtpPanel TauPOPanel "
               "TauNbPanel"},
        {9, 0, "S2L1Panel TetaclPanel T1Panel T4Panel QctPanel JtpPanel TetalPanel MPanel NPanel"},   // outside 1..6: strip
    };
    for (const auto& c : cases) {
        TBuildingResult row;
        row.FireShema = c.Shema;
        row.FireTarget = c.Target;
        row.G = 1;   // g >= CheckG
        row.L1 = row.L2 = row.L3 = 5;
        row.MaxLength = 0.1;
        EXPECT_EQ(sorted(ChooseBuildingPanels(row).Shown), namesOf(c.Panels)) << c.Shema << "/" << c.Target;
    }
}

TEST(ResultPanels, VerdictsAtTheirLimits)
{
    TBuildingResult row;
    row.FireShema = 3;
    row.FireTarget = 2;
    row.MaxLength = 2;
    row.L1 = 2;   // equal to l_min: not reachable
    row.L2 = 2.5;
    row.L3 = 1;
    TBuildingPanels panels = ChooseBuildingPanels(row);
    EXPECT_EQ(sorted(panels.Unreachable), namesOf("S1L1Panel S1L3Panel"));
    EXPECT_TRUE(panels.Has("lminPanel"));
    row.MaxLength = 0.5;
    EXPECT_FALSE(ChooseBuildingPanels(row).Has("lminPanel"));

    // A strip whose fire area equals the strip's shows T8, not A; a smaller one A, not T8.
    row = {};
    row.FireShema = 6;
    row.FireTarget = 1;
    row.SPoj = row.SPol = 40;
    panels = ChooseBuildingPanels(row);
    EXPECT_TRUE(panels.Has("T8Panel") && panels.Has("dPanel"));
    EXPECT_FALSE(panels.Has("AzPanel"));
    row.SPoj = 39;
    panels = ChooseBuildingPanels(row);
    EXPECT_TRUE(panels.Has("AzPanel"));
    EXPECT_FALSE(panels.Has("T8Panel"));

    // Spreading liquid: g equal to CheckG fulfils the condition and shows l1.
    row = {};
    row.FireShema = 2;
    row.G = row.CheckG = 0.5;
    panels = ChooseBuildingPanels(row);
    EXPECT_EQ(panels.CheckGSign, QStringLiteral(">="));
    EXPECT_EQ(panels.CheckGVerdict, QStringLiteral("Условие выполняется, необходим расчет l1"));
    EXPECT_TRUE(panels.Has("S3L1Panel"));
    row.G = 0.4;
    panels = ChooseBuildingPanels(row);
    EXPECT_EQ(panels.CheckGSign, QStringLiteral("<"));
    EXPECT_FALSE(panels.Has("S3L1Panel"));

    // The arrival-time limit by the depot's settlement.
    row.TimeLimit = 1;
    row.DepotTMin = 10;
    EXPECT_EQ(ChooseBuildingPanels(row).TimeLimitText,
              QStringLiteral("Городские поселения и городские округа. Максимальное время прибытия 10 мин."));
    row.DepotTMin = 20;
    EXPECT_EQ(ChooseBuildingPanels(row).TimeLimitText, QStringLiteral("Сельские поселения. Максимальное время прибытия 20 мин."));
}

TEST(ResultPanels, RoomFireAndInstallationPages)
{
    EXPECT_EQ(RoomPagePanel(0, 5), QStringLiteral("UserTimePanel"));
    EXPECT_EQ(RoomPagePanel(1, -1), QStringLiteral("SafeMassPanel"));
    EXPECT_EQ(RoomPagePanel(1, 90), QStringLiteral("TauPanel"));
    EXPECT_EQ(RoomPagePanel(-1, 90), QString());
    EXPECT_EQ(FirePagePanel(-1), QStringLiteral("NoEvacuationPanel"));
    EXPECT_EQ(FirePagePanel(0), QStringLiteral("UserTimePanel"));
    EXPECT_EQ(FirePagePanel(1), QStringLiteral("IntegralPanel"));
    EXPECT_EQ(sorted(InstallationPanels(2)), namesOf("OSS3Panel TetaclPanel T1Panel T5Panel QctPanel JtpPanel gPanel PsiPanel "
                                                    "RoPanel HPanel MPanel NPanel"));
    EXPECT_EQ(sorted(InstallationPanels(3)), namesOf("OSS4Panel QctPanel JtpPanel"));
}

TEST(ResultPanels, GasGridColumnsAndTheirPanels)
{
    const std::pair<const char*, const char*> cases[] = {{"NGAZ", ""},
                                                         {"L", "GasComplexPanel"},
                                                         {"B", "GasComplexPanel"},
                                                         {"XK", "GasHazardPanel"},
                                                         {"XI", "GasHazardPanel"},
                                                         {"C", "GasHazardPanel"},
                                                         {"RI", "GasIntegralPanel"}};
    for (const auto& [field, panel] : cases)
        EXPECT_EQ(GasPanelOfColumn(QLatin1String(field)), QLatin1String(panel)) << field;
    // 907 − 11 − 7 = 889: six columns of 98, the gas name the 301 left.
    const TGasColumnWidths widths = GasColumnWidths(907, 11);
    EXPECT_EQ(widths.Other, 98);
    EXPECT_EQ(widths.Gas, 301);
    EXPECT_EQ(GasColumnWidths(10, 11).Gas, 0);
}

#pragma once
// Which formula panels of the result pages show a stored result, and with which verdicts: the
// building page by the scheme group and the goal level of the building row, the room and fire-source
// pages by the evacuation-time mode, the installation page by the installation's scheme.

#include <QSet>
#include <QString>

namespace brigadeplan {

// The scheme group of a building row's FireShema: 1 circular, 2 strip, 3 spreading liquid, 4
// constant area; a code outside 1 to 6 counts as the strip.
int SchemeGroup(int fireShema);

// The columns of a FIRE_DEPO_BUILD row (and its depot's TMIN) that decide the building page.
struct TBuildingResult
{
    int FireShema = 0;
    int FireTarget = 0;
    double G = 0, CheckG = 0;
    double SPoj = 0, SPol = 0, SPom = 0, CheckSPoj = 0;
    double MaxLength = 0;   // l_min
    double L1 = 0, L2 = 0, L3 = 0;
    int TimeLimit = 0;
    double DepotTMin = 0;
};

struct TBuildingPanels
{
    QSet<QString> Shown;         // panel names: "S1L1Panel", "T8Panel", ...
    QSet<QString> Unreachable;   // l panels whose label "Цель не достижима" shows
    QString TimeLimitText;
    QString CheckGSign;          // G = 3: ">=" or "<"
    QString CheckGVerdict;
    bool CheckGHolds = false;
    QString SpojSign;            // G = 4: "<=" or ">="

    bool Has(const char* panel) const { return Shown.contains(QLatin1String(panel)); }
};

TBuildingPanels ChooseBuildingPanels(const TBuildingResult& row);

// The panel of the page "Помещение" by the room's TauNBCalc and TauMin: "UserTimePanel",
// "SafeMassPanel" or "TauPanel"; empty for none.
QString RoomPagePanel(int tauNbCalc, double tauMin);
// The panel of the page "Источник возгарания": "NoEvacuationPanel", "UserTimePanel" or "IntegralPanel".
QString FirePagePanel(int tauNbCalc);
// The panels of the page "Наружные установки" for the installation's scheme v (parameter 1).
QSet<QString> InstallationPanels(int scheme);

// The formula panel a click in a column of the fire-source page's gas grid shows: "GasComplexPanel"
// for L and B, "GasHazardPanel" for XK, XI and C, "GasIntegralPanel" for RI; none for the gas name.
QString GasPanelOfColumn(const QString& field);
// The gas grid's widths: six equal columns of (client − indicator − 7)/9, and the gas name column
// what they leave.
struct TGasColumnWidths
{
    int Gas = 0;
    int Other = 0;
};
TGasColumnWidths GasColumnWidths(int clientWidth, int indicatorWidth);

}   // namespace brigadeplan

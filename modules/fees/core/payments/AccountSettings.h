#pragma once
// The payment administrator's options kept in CONST: how the personal account (500201) and the two
// analyses (500301, 500401) narrow their data by OKATO/OKTMO code, the personal account's three view
// switches (500202 to 500204), and the switches of loading treasury files (bits, kept by the
// payment arrivals window).

#include <QString>
#include <QStringList>

namespace feecalc {

// The item of "Отбор по ОКАТО/ОКТМО".
enum TOkatoSelectionMode : int {
    OkatoWhole = 0,
    OkatoWithoutZeros = 1,
    OkatoFirstTwo = 2,
    OkatoFirstFour = 3,
    OkatoFirstFive = 4,
    OkatoOff = 5,
};
QStringList OkatoSelectionModeNames();

// Which window the settings are for: 0 the personal account, 1 the financial-economic analysis,
// 2 the analysis of accruals and arrivals.
int OkatoSelectionConstId(int settingsMode);

struct TAccountSettings
{
    int OkatoMode = OkatoWhole;
    bool KppAnalysisOff = false;   // 500202
    bool ShowAddInfo = false;      // 500203
    bool HideLegend = false;       // 500204
};

// VAL of the CONST row as a number; 0 without the row or when VAL is no number.
int ReadConstNumber(int id);
// The settings of the mode's window (the switches only for mode 0; a mode outside 0 to 5 reads 0).
TAccountSettings ReadAccountSettings(int settingsMode);
// Replaces the rows of the mode's family (5002, 5003 or 5004 and every ID beginning with it) by the
// OKATO row and, for mode 0, one row with VAL 1 for each switch that is on; each statement committed.
void SaveAccountSettings(int settingsMode, const TAccountSettings& settings);

// The region's OKATO code a window presets its selection from: the region code itself when it was
// given as an OKATO code, else klreg.OKATO (its first 2 characters for a 2-character region), filled
// with "0" to 11 characters.
QString RegionOkatoForSelection();
// The selection text of the 11-character code by the mode.
QString OkatoSelectionText(const QString& okato, int mode);

// Bits of the loading rules of treasury files.
enum TLoadingRuleFlags : int {
    LoadEmptyKbk = 1,
    LoadUnidentifiedKbk = 2,
    KeepLoadHistory = 4,
    NoClarifyStatusOnNotices = 8,
};

}   // namespace feecalc

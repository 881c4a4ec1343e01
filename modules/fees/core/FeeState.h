#pragma once
// The fee module's state: the enterprise, region, year and product variant of the running task, the
// folders and files it works with, the settings read from them and the print context that report
// printing reads. One process-wide record; it outlives the data module.

#include <QDate>
#include <QString>

namespace feecalc {

// The fill rules of the unidentified payments ([PAYMENT] isKPP, isOKATO, isAMOUNT, defKBK).
struct TSetRes
{
    bool CheckKpp = true;
    bool CheckOkato = true;
    bool CheckTotal = true;
    bool Cancelled = false;   // the settings dialog was left with "Отмена"
    QString DefaultKbk;
};

// The values report variables and template query parameters take; the windows and print routines
// set them before they print.
struct TPrintContext
{
    int Quarter = 0;   // 0 plan, 1 to 4 quarter, 5 year
    int God = 0;
    double PaymentSum = 0;
    QString FactoryName;
    QString PeriodText;
    QString Permit;
    QString AddId;
    QString WasteId;
    QDate StartDate;
    QDate EndDate;
    int OrderType = 0;
    QString QueryInn, QueryKpp;
    QString Okato;
    QString Okpo;
    QString Inn, Kpp;
    QString Kbk;
    QString OkatoListText;
    QString UnitName;
    int Divisor = 0;
    double MaxValue = 0, MinValue = 0;
};

struct TFeeState
{
    QString Kodp = QStringLiteral("0");     // "0": no enterprise
    QString Region = QStringLiteral("0");   // "0": no region
    QString Year = QStringLiteral("-1");    // "-1": no year
    int AppType = 0;                        // 1 the first product variant, 2 the second
    bool ReadOnly = false;
    bool RegionFromOkato = false;           // the region came as an OKATO code and was cut

    QString ModuleFolder;   // with a trailing "/"
    QString HelpFolder;     // the folder above help/
    QString IniFileName;
    QString WinUser = QStringLiteral("no name");
    QString ComputerName = QStringLiteral("no name");
    QString ConnectUser, ConnectPassword, ConnectDatabase;

    // ---- settings ----
    int VillageLevel = 0;   // 1: region trees reach settlements
    QString RegionList;
    QString OkatoRegionList;
    int ProjectMode = 0;
    int NotifyPort = 30009;
    bool NoSetStatus02 = false;
    int AutoCreateVTSettings = 0;
    int ShowNote = 0;
    TSetRes PaymentFillRules;

    TPrintContext Print;
};

extern TFeeState FS;

// Neither empty nor "0".
bool IsChosen(const QString& code);
inline bool EnterpriseChosen() { return IsChosen(FS.Kodp); }
inline bool RegionChosen() { return IsChosen(FS.Region); }

}   // namespace feecalc

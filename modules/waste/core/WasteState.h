#pragma once
// The waste module's state: one set of values that the exports fill and every window and the data
// module read. It lives as long as the library is loaded.

#include <QDate>
#include <QString>
#include <QStringList>
#include <cstdint>

using THostCallback = std::uint8_t (*)(const char* enterpriseCode);

struct TWasteState
{
    // ---- the work context ----
    QString Kodp;          // the current enterprise; may be empty
    QString GroupKodp;     // the enterprise as Show received it (root of the enterprise tree)
    QString MainKodp;      // the main enterprise of a group; cleared by Show
    QString Region;        // KLREG.KOD; "0" or empty: the whole country
    int Year = 0;
    QString FactoryName;   // SNAZ of Kodp

    // ---- the connection and who works ----
    QString DbPath;
    QString DbUser;
    QString DbPassword;
    QString WinUser = QStringLiteral("no name");
    QString Computer = QStringLiteral("no name");
    QString HostUser;

    // ---- regions served ----
    QString RegionList;        // items separated by ";", a trailing "*" switches village mode on
    QString OkatoRegionList;
    int VillageMode = 0;       // 1: every region level in the region tree, 0: TIP<=7 only
    QString RegionCondition;   // BuildRegionCondition of RegionList, kind 0
    QStringList RegionConditionParams;

    // ---- the task ----
    int Task = 0;
    int AppType = 0;            // 2: the product variant with tarvik.ini and mossgate.conf
    bool ReadOnly = false;
    QString TaskValue;          // item 4 of the task string
    QString SecondValue;        // item 5 of the task string
    int SecondNumber = 0;       // item 5 as a number, 0 when it is none
    bool OkatoMode = false;     // the region argument of Show was an 11-digit OKATO code
    int EditAllowed = 0;
    int SelectAllowed = 0;

    // ---- settings ----
    int IniType = 0;
    bool ShowLimitQuestion = true;
    QString ImageFolder;
    bool CopyGroro = false;
    QString IniPath;
    QString ModuleFolder;       // with a trailing delimiter
    QString HelpFolder;
    THostCallback HostCallback = nullptr;
    QStringList Params;         // NAME=value pairs of SetParam; serve one ShowKl
    bool ReportCheckFailed = false;

    // ---- the report context: what a window sets just before it prints ----
    QDate PeriodStart;
    QDate PeriodEnd;
    int ReportYear = 0;
    int ReportType = 0;
    QString ReportId;
    QString ReportMainId;
    int Ok29 = 0;
    QString Okpo;
    QString Okved;
    QString Okato;
    bool Guideline2014 = false;
};

extern TWasteState WS;

// SetParam: the name in upper case; an entry of that name is replaced.
void SetParamValue(const QString& name, const QString& value);
// The value stored for the name (in any letter case); empty when there is none.
QString GetParamValue(const QString& name);

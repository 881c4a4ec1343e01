#pragma once
// The data module of the newer modules (fire depots, dam breaches, energy passports, water use,
// Form 4-OS): one per module library, opened in counted uses around each Show, with the small SQL
// routines, the Java report print and the settings its windows read. The module values it reads are
// those of ModuleSettings (DBName, DBUser, DBPassword, CurKODP, CurRegion, CurYear, PredprName,
// ProductVariant, ProgramPath); each library links its own copy, so each has its own data module.

#include "shared/data/ModuleData.h"
#include "shared/data/kvIBDataSet.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>

class TDataSet;

namespace mdm {

class TDM : public TModuleData
{
public:
    TDM();
    ~TDM() override;

    // The second transaction of the report table.
    TIBTransaction SecTran{&MainDB};
    // The water reports of the enterprise; a new row takes the year, enterprise and region.
    TkvIBDataSet ReportsTable{&MainDB, &SecTran};
    // The methods (NORMDOK rows of ID 3) by number, edited only; each post commits retaining.
    TkvIBDataSet kvDataSet{&MainDB, &MainTR};
    // The methods of one group (:IDSH, 0 for all).
    TkvIBDataSet NormDok{&MainDB, &MainTR};

    // ---- SQL (beside TModuleData's ExecSQL, GetFSQL and ExecQuerySQL); values travel as parameters,
    // in the order their names first appear ----
    // The first column of the first row as text; empty without a row, for NULL and on any error
    // (traced "====== GetSQL.except sql=").
    QString GetSQL(const QString& sql, const QVariantList& params = {}) override;
    // The first column as an integer; Default without a row, for NULL and on a server error.
    int GetIntSQL(const QString& sql, int defaultValue, const QVariantList& params = {});
    // Every row's first column (a blank for NULL), each followed by a separator: row i by
    // Separators[i], rows past the list by the last-but-one, the last row by the last. On a server
    // error Text stays as it was.
    void GetMSQL(const QString& sql, const QStringList& separators, QString& text, const QVariantList& params = {});
    QString GetNewId() { return NewId(); }
    // "Российская Федерация" for an empty code and "0", else the full name the database gives.
    QString GetRegionFullName(const QString& regionCode);

    // The last use commits and disconnects; errors reach the caller.
    void EndLastUse();
};

extern TDM* DM;                    // while a use is open; none otherwise
extern int ModuleDataUseCount;
extern QString ConnectionIniPath;  // empty until the connection is first read from the ini
// What the windows' layer adds (the report engine, the shared windows' view).
extern TModuleDataHooks ModuleDataHooks;

// One more use; the first connects (reading the connection ini when no database path is known),
// starts the transaction and reads the enterprise's short name.
void OpenModuleData();
// One use fewer; the last commits, disconnects and frees the data module.
void CloseModuleData();
// The product variant, then from the suite's ini (else the module folder's metodics.ini) the
// database path, user, password, enterprise and year, each kept where the file has none.
void ReadConnectionFromIni();

// [DBPARAMS] REGIONS of the ini.
QString ReadRegionsSetting();
// The fire-depot windows' options under "brigadeplan_setting" of the per-user file only: without
// the file a read is empty and a write is lost.
QString ReadBrigadeplanSetting(const QString& key);
void WriteBrigadeplanSetting(const QString& key, const QString& value);

// The lines of a region tree ("<tabs>name|code|", each a level below its owner's) of the region's
// sub-regions down to region type Depth (0: 12 with settlements, else 7), all of the country's for
// an empty region or "0" (those of RegionList's ';'-ended codes, a '*' ending a prefix, when it is
// given), under "Российская Федерация" when the region code is shorter than two. An OKATO code
// (eleven characters) sets ByOkato and lists no units.
QStringList RegionTreeLines(const QString& region, int depth, bool& byOkato, const QString& regionList = QString());
// The lines of an OKATO tree in the same form: the units whose codes start with the territory's code
// less its trailing zeros, else those of OkatoList (';'-ended, '*' a prefix), else the subjects
// (RAZDEL 1); names ending in '/' are left out; a unit is a level below the unit of its owner code.
QStringList OkatoTreeLines(const QString& territory, const QString& okatoList);

// ---- Java report prints ----
struct TReportDataSet
{
    QString Name;
    TDataSet* DataSet = nullptr;
};
// Variables with the module values added where the list does not name them and the value is not
// empty (_Предприятие, _Год, KODP, YEAR_, REG), each line preceded by "~".
QString JReportParams(QStringList variables);
// Prints the template through the Java bridge with those variables and data sets; true when the
// bridge answered 1. Any error gives false.
bool JReportShow(const QString& templateName, const QStringList& variables, const QList<TReportDataSet>& dataSets);
// An item with a data set is a data set under its text, the others are variables.
bool JReportShowList(const QString& templateName, const QList<TReportDataSet>& items);
// A template file that is not there is reported ("Шаблон ... не найден") and gives false; the
// variables are the lines of the text.
bool ShowJReport(const QString& templateFile, const QString& variablesText, const QList<TReportDataSet>& dataSets);

}   // namespace mdm

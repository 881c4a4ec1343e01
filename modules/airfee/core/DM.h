#pragma once
// The air-fee module's data module: the one connection of all its windows, opened and released in
// counted uses around every export that needs the database, and the SQL services the windows use.
// The module's work context (enterprise, region, year, period digit, read-only mode) is the shared
// module settings; what only this module keeps is here.

#include "shared/data/ModuleData.h"
#include "shared/data/ModuleSettings.h"

#include <QString>
#include <QVariantList>
#include <optional>

class TkvIBDataSet;

namespace emissionfee {

class TDM : public TModuleData
{
public:
    TDM() { RefuseUnboundValues = true; }
    ~TDM() override;   // disconnects; an error on the way is dropped

    // ---- SQL on the module's connection; values travel as parameters ----
    // The first column of the first row as text; empty without a row, for NULL and on any error.
    QString GetSQL(const QString& sql, const QVariantList& params = {}) override;
    // The first column of the first row as a number; none without a row or for NULL.
    std::optional<double> GetFloatSQL(const QString& sql, const QVariantList& params = {});
    // Runs the statement in MainTR; true when it touched a row, false for an empty text.
    bool ExecSQL(const QString& sql, const QVariantList& params = {});
    qint64 NewIdValue();
    // The enterprise's short name and the region's full name of the module's context.
    void LoadReportNames();
    bool HasSubdivisions(const QString& code);
    void EndLastUse();

protected:
    bool ConnectionAlive() override { return MainDB.TestConnected(); }
};

extern TDM* DM;
extern int ModuleDataUseCount;
extern TModuleDataHooks ModuleDataHooks;

// The product variant of the last task string (the first character of its item 2); 0 at first.
extern int Variant;
// The period's correction date for data sets that take one: the default date when the period digit
// is not 0, else 0.
extern TDateTime CorrectionDate;

// Takes the connection (when a database is given), opens one more use of the data module (the
// first connects) and reads the module settings.
void OpenModuleConnection(const QString& user, const QString& password, const QString& database);
// One use fewer; the last one commits and disconnects.
void CloseModuleConnection();
// The settings of the suite's ini file: regions, settlement level, default quarter and date.
void ReadEmissionFeeSettings();
// Writes the default quarter to the ini file; a failure to write is dropped.
void StoreDefaultQuarter(int quarter);
// Takes away the rights to insert, edit and delete in read-only mode.
void LockDataSetIfReadOnly(TkvIBDataSet* dataSet);

}   // namespace emissionfee

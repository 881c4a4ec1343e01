#pragma once
// The impact register's data module: the one connection and transaction of all its windows, the
// scratch data sets DS1 to DS5, the sources of a registered object (Dr), the journal, new
// identifiers and the record-editing routines the windows share. It lives while a Show or ShowKl
// runs; nested calls share it through its count of uses.

#include "shared/data/ModuleData.h"
#include "shared/data/kvIBDataSet.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <functional>
#include <memory>
#include <optional>

class TDataSet;
class TField;

namespace impactreg {

// The registration window's current object, as the sources' numbers need it.
struct TRegisteredObject
{
    int Regn = 0;
    QDate Dater;
};

class TDM : public TModuleData
{
public:
    TDM();
    ~TDM() override;   // the work not committed is rolled back, then the connection closes

    TkvIBDataSet DS1{&MainDB, &MainTR};
    TkvIBDataSet DS2{&MainDB, &MainTR};
    TkvIBDataSet DS3{&MainDB, &MainTR};
    TkvIBDataSet DS4{&MainDB, &MainTR};
    TkvIBDataSet DS5{&MainDB, &MainTR};
    TkvIBDataSet Dr{&MainDB, &MainTR};   // the sources of a registered object (erist)
    int RefCount = 1;

    // The registration window's current object; none while that window is not open.
    std::function<std::optional<TRegisteredObject>()> CurrentRegisteredObject;
    // The values of Dr kept across a refresh (the sources window's list).
    QStringList DrValues;

    // Connects with the user, password and database (closing a connection first). A failure is
    // raised; Show reports it and goes on without a connection.
    void ConnectDatabase(const QString& user, const QString& password, const QString& database)
    {
        ConnectAs(user, password, database);
    }

    QString GetSQL(const QString& sql, const QVariantList& params = {}) override { return QuietFirstValue(sql, params); }
    // Every row of the select, as lists of values; errors reach the caller.
    QList<QVariantList> SelectRows(const QString& sql, const QVariantList& params = {});
    // The same with the select's named parameters bound from Params.
    QList<QVariantList> SelectRows(const QString& sql, const QVariantMap& params);

    // One row of the journal of user actions; Snaz is cut to 60 characters and trimmed.
    void WriteJournalRecord(const QString& note, const QString& task, const QString& tableName, const QString& wid,
                            int actionType, const QString& kodp, const QString& snaz);
    // True when no enterprise names Code as its owner.
    bool IsLeafEnterprise(const QString& code);

    // Text typed into regn or dater of a source: numbers the source (its IMPACTREG row is made on
    // the first entry) when the registration window's object has a number; else the text is dropped.
    void DrregnSetText(TField* field, const QString& text);
    // Re-reads the sources, keeping the values of the fields between the first and the last two
    // across the refresh; PRIZ follows REGN afterwards.
    void RefreshDr();
    void DrBeforeRefresh();
    void DrAfterRefresh();
};

// The data module while a Show or ShowKl runs; none otherwise.
extern TDM* DM;

// One more use of the data module; the first creates it and runs Connect with it.
inline void AcquireDataModule(const std::function<void(TDM&)>& connect)
{
    AcquireCountedDataModule(DM, connect);
}
// One use fewer; the last frees the data module.
inline void ReleaseDataModule()
{
    ReleaseCountedDataModule(DM);
}

}   // namespace impactreg

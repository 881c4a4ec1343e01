#pragma once
// The ecological passport module's data module: the one connection and transaction of all its
// windows and the small queries they share. It is made by the first Show or GetTaskYear and lives
// until the library is unloaded; each Show and GetTaskYear connects it and disconnects it at its
// end. Every routine commits retaining, so the transaction stays open between statements; values
// reach SQL as bound parameters and database errors reach the caller.

#include "shared/data/ModuleData.h"

#include <QString>
#include <QStringList>
#include <QVariantList>

namespace naturecard {

class TDM final : public TModuleData
{
public:
    // Connects at once when the work context knows a database path, then reads the enterprise name.
    TDM();
    ~TDM() override;   // ends the transaction and disconnects

    // Connects with the work context's account (when not connected) and starts the transaction.
    void ConnectDatabase();
    // Commits what is open and closes the connection; nothing when not connected.
    void DisconnectDatabase();

    QString NewId();
    qint64 NewIdValue();
    // False for an empty text (nothing runs); else true when a row was inserted, updated or deleted.
    bool ExecSql(const QString& sql, const QVariantList& params = {});
    // The first column of the first row as text; empty without a row, for NULL and for an empty text.
    QString GetSqlValue(const QString& sql, const QVariantList& params = {});
    QString GetSQL(const QString& sql, const QVariantList& params = {}) override { return GetSqlValue(sql, params); }
    // The same, read inside the open transaction without committing it (for windows whose changes wait
    // for their "Сохранить").
    QString PeekSqlValue(const QString& sql, const QVariantList& params = {});
    // Every row's columns; commits retaining.
    QList<QVariantList> GetRows(const QString& sql, const QVariantList& params = {});

    // PredprName := NAIP of the enterprise in SPISOK (empty without a row).
    void LoadSpisokName();
    QString GetFullRegionName(const QString& regionCode);
    // Whether some enterprise names the code as its NGDU in SPISOK.
    bool HasSubdivisions(const QString& enterpriseCode);
    bool CurrentHasSubdivisions();
    // The distinct development years (GRAZR) of the enterprise and its subdivisions, ascending.
    QList<int> DevelopmentYears(const QString& enterpriseCode);
};

// The data module while one exists.
extern TDM* DM;
// Makes the data module when there is none; it connects when a database path is known.
TDM& EnsureDataModule();
void FreeDataModule();

}   // namespace naturecard

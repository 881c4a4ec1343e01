#pragma once
// The waste module's data module: the one connection and transaction of all its windows, the small
// query routines they share (identifiers, one-value selects, statements, the journal, enterprise and
// region look-ups). Values reach SQL as bound parameters; a database error travels to the caller.

#include "shared/data/SqlCondition.h"

#include "platform/db/IBDatabase.h"
#include "platform/db/IBSQL.h"
#include "platform/db/IBTransaction.h"

#include <QString>
#include <QStringList>
#include <QVariantList>
#include <functional>

class TkvIBDataSet;

namespace waste {

// The region codes above a group's regions that the group's region condition names too.
inline const QList<int> GroupOwnerLengths{2, 4, 7};

// Answers of the Yes/No/Cancel questions of the data module.
enum class TAnswer { Yes, No, Cancel };
using TQuestionHandler = std::function<TAnswer(const QString& text)>;

class TDM
{
public:
    // Connects at once when the module knows a database path, then reads the enterprise's name.
    TDM();
    ~TDM();   // ends the transaction by its default action and disconnects
    TDM(const TDM&) = delete;
    TDM& operator=(const TDM&) = delete;

    TIBDatabase MainDB;
    TIBTransaction MainTR{&MainDB};
    TIBSQL ExecQuery{&MainDB, &MainTR};
    TkvIBDataSet* ReportsTable;   // the windows' general data set; owned

    // The connection values of the module state, a login prompt when user or password is empty.
    void MainDBBeforeConnect();

    QString NewId();
    // False for an empty text (nothing runs); else true when a row was affected.
    bool ExecSql(const QString& sql, const QVariantList& params = {});
    // The first column of the first row (empty without a row); an empty text leaves Result alone.
    void GetSqlValue(const QString& sql, QString& result, const QVariantList& params = {});
    QString GetSqlValue(const QString& sql, const QVariantList& params = {});

    int CountChildFactories(const QString& kodp);
    QString GetRegionFullName(const QString& region);
    // "неизвестное предприятие" for a code without a short name.
    QString GetEnterpriseShortName(const QString& kodp);
    // FactoryName := SNAZ of Kodp; commits.
    void ReadFactoryName();
    // One row of the journal of user actions (action type 0 changed, 1 deleted, 4 bulk, 5 export).
    void WriteJournalRecord(const QString& note, const QString& task, const QString& tableName,
                            const QString& rowId, int actionType);
    // The top of the owner chain in SPISOK; the code itself without owner. A cycle ends the walk.
    QString GetRootFactory(const QString& kodp);
    QString ResolveFactoryRegion(const QString& kodp, const QString& okato);
    // The regions of a group's enterprises and the regions above them, as KOD conditions.
    TSqlCondition BuildGroupRegionFilter(const QString& groupKodp);
    // The region whose OKATO is the code, else that of the next level up; the default at the end.
    QString FindRegionByOkato(const QString& okato, const QString& defaultRegion);
    // 0 skip, 1 load, 2 load and update the card, 3 add the enterprise; asks through Ask.
    int ConfirmFactoryImport(const QString& inn, const QString& name);
    // The enterprise of that INN (and KPP), or its main enterprise when that has the same INN.
    QString FindFactoryByInn(const QString& inn, const QString& kpp);
    // Text, " " and the territory's name (OKATO), else the region's full name, else the country.
    QString AppendTerritoryName(const QString& okato, const QString& region, const QString& text);

    TQuestionHandler Ask;

};

// The data module while one exists; none otherwise.
extern TDM* DM;
// Creates the data module when there is none; true when this call created it.
bool EnsureDataModule();
void FreeDataModule();

}   // namespace waste

#pragma once
// The fee module's data module: the one connection, transaction and shared statement of all its
// windows, reports and loaders, with the look-ups they share (enterprises, regions, territory codes,
// the journal). Every value reaches SQL as a bound parameter; a database error travels to the caller.
// A task opens a use of it and its end closes that use; a task started while another one's window is
// open shares the data module and leaves it to the outer task.

#include "shared/data/ModuleData.h"
#include "shared/data/SqlCondition.h"

#include <QString>
#include <QVariantList>
#include <functional>
#include <memory>

class TkvIBDataSet;

namespace feecalc {

class TDM : public TModuleData
{
public:
    TDM();
    ~TDM() override;

    // The general data sets of the windows; PGRFLAG is theirs to calculate.
    std::unique_ptr<TkvIBDataSet> OperateDS;
    std::unique_ptr<TkvIBDataSet> AddDS;

    // The first column of the first row; empty without a row and on any error.
    QString GetSQL(const QString& sql, const QVariantList& params = {}) override;
    // The first column of the first row as text (empty without a row); commits retaining.
    QString QueryFirstValue(const QString& sql, const QVariantList& params = {});
    // The first column of the first row as a number (0 without a row or for null). Never through
    // the text: a fraction's text carries the user's decimal separator.
    double QueryFirstNumber(const QString& sql, const QVariantList& params = {});
    // False for an empty text; else true when the statement touched a row. Commits retaining.
    bool ExecSqlText(const QString& sql, const QVariantList& params = {});
    // Runs the work's statements (ExecQuerySQL) as one unit: committed retaining when it ends,
    // rolled back when it raises; the error travels on.
    void RunAsOneUnit(const std::function<void()>& work);
    // One row of RIZOZUR_UVURE for the current enterprise, user and product variant.
    void WriteJournalRecord(const QString& note, const QString& task, const QString& tableName,
                            const QString& rowId, int actionType);

    int CountChildFactories(const QString& kodp);
    QString GetRegionFullName(const QString& region);
    // "неизвестное предприятие" when the enterprise has no short name.
    QString GetFactoryShortName(const QString& kodp);
    // The first two characters of the region's OKATO.
    QString GetRegionOkatoPrefix(const QString& region);
    // The region's OKATO, cut to two characters for a region of TIP 2; empty for none or "0".
    QString GetRegionOkato(const QString& region);
    // The region of the OKATO code or of the nearest level above it (11, 8, 5 significant digits);
    // the default once two significant digits are reached or no level is left.
    QString FindRegionByOkato(const QString& okato, const QString& defaultRegion);
    // "KT-KP-PN-PO" of the enterprise's EREN16 row; empty without one.
    QString GetRegistrationNumber(const QString& kodp);
    // Which 0: REG867S, 1: REG867P of GETREGINFO; other values give Value back unchanged.
    QString GetRegInfoField(const QString& kodp, const QString& region, const QString& value, int which);
    // The regions of a group's subdivisions (SPISOKKR): per NGDU value KOD equal to its 2, 4 and 7
    // character prefixes (where it is longer) or starting with it, joined by "or".
    TSqlCondition GetGroupRegionsFilter(const QString& kodp);
    // Text, " " and the territory's name (OKATO completed to 11 digits), else the region's full
    // name, else " Российская федерация".
    QString AppendTerritoryName(const QString& okato, const QString& region, const QString& text);
    // The enterprise of the INN (and KPP), or its group's main enterprise when that has the same INN;
    // empty when nothing is found or AddDS is in use.
    QString FindFactoryByInn(const QString& inn, const QString& kpp);
    QString GetFactoryNameByInn(const QString& inn);
    // The OKTMO of the OKATO code; the code itself when there is none.
    QString GetOktmoByOkato(const QString& okato);
    // "<kodp>   <name>   <region name>   Данные за <year> год", each part only when known.
    QString GetDataCaption();
    // Only "klor": ISPROJECT of the catlib row 5021 is 1, or 2 while the project mode is on.
    bool IsProjectClassifier(const QString& classifierName);

    void EndLastUse() {}
};

// The data module while a task runs; none otherwise.
extern TDM* DM;

// One more use of the data module; the first connects with the connection of the module settings
// and keeps a copy of it in the module state.
void OpenFeeData();
// One use fewer; the last frees the data module (what is not committed is rolled back).
void CloseFeeData();
// The first column of the first row; Value is left as it is without a data module or statement.
void QueryFirstValue(const QString& sql, QString& value, const QVariantList& params = {});

}   // namespace feecalc

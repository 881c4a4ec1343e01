#pragma once
// The hazard module's data module: the one connection and transaction of all its windows and the
// small database services they call. One exists at a time, made by the entry that needs it.

#include "shared/data/RaisingModuleData.h"

#include "platform/db/IBSQL.h"

#include <QString>
#include <QVariantList>
#include <array>
#include <cstdint>
#include <map>
#include <vector>

namespace heldra {

// The map picture of an accident's object as written to a file.
struct TExternalImage
{
    QString FileName = QStringLiteral("-1");   // without folder; "-1" when there is none
    double MapStep = 0;                        // 0 when unknown
};

// Atoms of a chemical formula: carbon, hydrogen, oxygen, phosphorus, silicon, sulphur, halogens.
struct TFormulaAtoms
{
    std::int32_t C = 0, H = 0, O = 0, P = 0, Si = 0, S = 0, Halogens = 0;
    bool operator==(const TFormulaAtoms&) const = default;
};
TFormulaAtoms CountAtomsOfFormula(const QString& formula);

class TDM final : public TRaisingModuleData
{
public:
    // Connects when the module knows a database path, reads the enterprise's short name and sets the
    // short date format "dd.mm.yyyy".
    TDM();

    void WriteJournalRecord(const QString& note, const QString& task, const QString& tableName,
                            const QString& recordId, int actionType);
    // "key;kinds;mode" for a task number, "#section", "@group" or, with an accident, that accident's
    // method; empty when nothing matches.
    QString ResolveTaskMethods(const QString& task, const QString& accidentId = QString());
    QString GetEnterpriseShortName(const QString& code);
    int CountChildEnterprises(const QString& code);

    long double GetObjectOutlineArea(const QString& objectId);
    // Writes the map picture of the accident's site object into Folder (the map folder when empty).
    TExternalImage GetDefaultObjectMap(const QString& infoId, const QString& accidentId, const QString& folder,
                                       double pixelsPerMm);
    // "*" and KOD for ZV_SIGN "*", else a blank and KOD; Id may also name a HELDRA_INFO row under
    // the accident.
    QString GetAccidentSubstanceCode(const QString& id);
    int GetNearestAirTemperature(int temperature);
    TFormulaAtoms CountFormulaAtoms(const QString& substanceCode);

    // The probit table of a kind (FAILURE_PROBITS) at a probit: from the rows at or above it the
    // least probit x0 and the least share f0, from those at or below it the greatest probit x1 and
    // the greatest share f1 (0 where no row is). Read once per data module: every probability of a
    // distance table or a risk grid asks it.
    struct TProbitBounds
    {
        long double X0 = 0, F0 = 0, X1 = 0, F1 = 0;
    };
    TProbitBounds ProbitBounds(int kind, double probit);

private:
    struct TProbitTable
    {
        std::vector<double> Probits;     // ascending
        std::vector<double> LeastAbove;  // the least share from each row on
        std::vector<double> MostBelow;   // the greatest share up to each row
    };
    std::map<int, TProbitTable> probitTables_;
};

// An insert (or update) prepared once and run for many rows inside the data module's transaction:
// the rows become permanent together with Commit (a commit retaining), so that many rows make one
// transaction instead of one each.
class TBatchInsert
{
public:
    explicit TBatchInsert(const QString& sql);
    // Runs the statement with the values of one row.
    void Add(const QVariantList& values);
    void Commit();

private:
    TIBSQL statement_;
};

// The current data module; none outside an entry that made one.
extern TDM* DM;
// Makes the data module when there is none.
void CreateDM();
// The data module, made when there is none.
TDM& CurrentDM();
void FreeDM();

}   // namespace heldra

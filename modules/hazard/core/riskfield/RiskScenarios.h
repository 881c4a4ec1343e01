#pragma once
// The scenarios of a site's potential-risk calculation without any window: which site and map the
// window shows, the scenario rows (HELDRA_FAILURE, KIND 7777, owner the site) made from the
// declarations of the enterprise's oil-spill response plan or by hand, their source rows (HELDRA_INFO
// owned by a scenario) and the stored grid results of the site. The risk-field window and the
// calculations over its grid build on it.

#include "modules/hazard/core/riskfield/RiskMapBinding.h"

#include <QString>
#include <QStringList>
#include <QVariantList>
#include <vector>

namespace heldra {

inline constexpr int RiskScenarioKind = 7777;

// The object list of the entry: "site[;owner][,declaration,declaration...]".
struct TRiskFieldTarget
{
    QString SiteId;
    QString MapOwnerId;            // the object whose map is shown, when not the site
    QStringList DeclarationIds;    // only the scenarios of these declarations; empty: all
};
TRiskFieldTarget ParseRiskObjectList(const QString& objectList);

// The working mode of the window for the mode the entry was given: 3 works as 0.
int RiskWorkingMode(int givenMode);

// The method number of a calculation's KIND: KIND + 1, or KIND - 999 for a project calculation.
int MethodNumberOfKind(int kind);

// A statement with its values.
struct TSqlQuery
{
    QString Sql;
    QVariantList Params;
};

// The site's settings row (HELDRA_ADDONS, ID = site).
struct TRiskSiteSettings
{
    double MapScale = 0;     // metres per screen centimetre, as the map last bound
    int View = 0;            // kind of field view, 1-based; 0 when none
    double StepMetres = 0;   // the calculation grid's step
    int Levels = 0;          // isoline levels
    TCalcRect Area;          // map pixels
};

// A source included in the calculation, with its scenario's frequencies.
struct TRiskSource
{
    QString Id, ScenarioId;
    QString ObjectId;        // FLAGS
    QString CalculationId;   // ADD_ID
    int Kind = 0;            // PKIND
    double ScenarioFrequency = 0;     // Qj
    double ScenarioProbability = 0;   // Qjk
};

class TRiskFieldSite
{
public:
    TRiskFieldSite(const TRiskFieldTarget& target, int workingMode);

    const TRiskFieldTarget& Target() const { return target_; }
    const QString& SiteId() const { return target_.SiteId; }
    int Mode() const { return mode_; }

    // The method kinds a scenario's calculations may have (the methods of task 7777).
    QList<int> AllowedKinds() const;
    // The name of the first hazard-factor group of the working mode that lists the method number;
    // empty when none does.
    QString HazardFactorName(int methodNumber) const;

    // ---- scenario rows ----
    // Makes a scenario for each suitable declaration that has none yet; answers how many were made.
    int FillFromDeclarations();
    // Source rows of the scenario for the declaration's links (only the link LinkId when given) whose
    // method belongs to a hazard-factor group of the working mode; answers how many were made.
    int InsertDeclarationSources(const QString& scenarioId, const QString& declarationId,
                                 const QString& linkId = QString());
    // Mode 4: each declared scenario gets a source for every link it lacks whose object exists, with
    // that link's own calculation data.
    int CompleteDeclarationSources();
    // A free scenario numbered after the existing ones; answers its id.
    QString AddFreeScenario();
    // The lines a declaration picker returned ("declaration[;link]" each): a scenario with its sources
    // for each declaration the site has none of yet; answers the new scenarios' ids.
    QStringList AddPickedDeclarations(const QString& pickedLines);
    // The scenario rows the window lists (parameter order as in the text).
    TSqlQuery ScenarioQuery() const;
    int ScenarioCount() const;
    // Qj and Qjk of a declared scenario from its risk data, each only when it reads as a number other
    // than -1; false when the scenario has no declaration.
    bool RefreshScenarioFrequencies(const QString& scenarioId) const;

    TRiskSiteSettings ReadSettings() const;
    // The sources of the listed scenarios that take part in the calculation (WIND_DEGREE above 0), by
    // scenario and source.
    std::vector<TRiskSource> IncludedSources() const;

    // ---- stored results ----
    int StoredNodeCount() const;
    // The results of every calculation behind the sources and the site's grid and levels.
    void ClearResults() const;
    // A site without scenarios keeps no grid results.
    void DropFieldsWithoutScenarios() const;

private:
    QString newScenario(const QString& declarationId, const QString& signA, const QString& signS,
                        const QString& name, const QVariant& number, const QVariant& frequency,
                        const QVariant& probability);
    bool insertSource(const QString& scenarioId, const QString& objectId, const QString& calculationId);

    TRiskFieldTarget target_;
    int mode_ = 0;
};

// The hazard factor of a kind (the built-in ones with their source data), as the source pages tell
// them apart.
enum class THazardFactor { Overpressure, PoolFire, FireBall, Method };
THazardFactor HazardFactorOf(int pkind);
// The source-data columns a declaration's calculation gives a source of the factor.
QStringList FactorDataColumns(THazardFactor factor);

}   // namespace heldra

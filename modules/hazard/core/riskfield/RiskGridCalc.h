#pragma once
// The potential risk P(a) of a site without any window: the check of its scenarios and sources with
// the values the hazard-factor formulas need, the grid each method's run is to cover, and the sum over
// the scenarios of their yearly frequency times the probability that one of their sources kills a
// person, at every node of the calculation grid (stored in FAILURE_FIELDS) or at any place.

#include "modules/hazard/core/riskfield/RiskMapBinding.h"
#include "modules/hazard/core/riskfield/RiskProbability.h"
#include "modules/hazard/core/riskfield/RiskScenarios.h"

#include <QHash>
#include <QString>
#include <functional>
#include <map>
#include <vector>

namespace heldra {

struct TRiskCalcError
{
    QString Text;
    QString SourceId, ScenarioId;   // "0" for the errors of the whole calculation
};

struct TRiskScenarioRec
{
    QString Id;
    double VAL01 = 0;         // the scenario's yearly frequency
    QString DeclarationId;    // ID_DECL, empty for a free scenario
};

// How a calculation reports on its way; each part may be left empty.
struct TRiskCalcFeedback
{
    std::function<void(const QString&)> Instruction;
    std::function<void(int maximum)> ProgressMaximum;
    std::function<void(int position)> ProgressPosition;
};

// Runs the method of a source's calculation over the grid prepared for it; true when it succeeded.
using TRiskMethodRun = std::function<bool(const TRiskSourceRec& source)>;

inline const QString RiskCheckFailedText = QStringLiteral(
    "Для проведения расчета необходимо добавить недостающие данные и исправить следующие ошибки (см. \"Контроль\"):");
inline const QString RiskResourcesText = QStringLiteral("Системе не хватает ресурсов, попробуйте увеличить шаг расчета.");

enum class TRiskGridEnd { Done, Stopped, Failed };

// An included source of a scenario as the nodes of a grid ask it: its built-in factor with the terms
// worked out once, or the probabilities stored for a method source by pixel.
struct TRiskNodeSource
{
    const TRiskSourceRec* Source = nullptr;
    TBuiltInFactorAt BuiltIn;
    const QHash<qint64, std::vector<double>>* Stored = nullptr;
};

// One row of the walk: the nodes of one x, by y.
struct TRiskGridLine
{
    int X = 0;
    double XM = 0;                    // metres from the reference point
    const std::vector<int>& Ys;
    const std::vector<double>& YMs;
    const std::vector<double>& PAs;   // P(a) of each node
};
using TRiskGridStore = std::function<void(const TRiskGridLine& line)>;

class TRiskFieldCalc
{
public:
    TRiskFieldCalc(const TRiskFieldSite& site, const TRiskMapBinding& binding, const TCalcRect& area);

    // The check and the preliminary calculation: derived values are posted to the source rows, each
    // method source gets its grid and its run while no error is known. Answers the errors found.
    std::vector<TRiskCalcError> PreCalc(const TRiskMethodRun& runMethod, const TRiskCalcFeedback& feedback = {});

    // Grid steps in pixels, each at least 1.
    int StepX() const;
    int StepY() const;
    // The grid after a successful check: the site's nodes are stored anew until the end, the risk
    // window's stop flag or a failure. The nodes are computed on Workers threads and stored from this
    // one a row of the walk (the nodes of one x) at a time, each row in one transaction: a stopped or
    // failed run keeps whole rows only.
    TRiskGridEnd CalcGrid(const TRiskCalcFeedback& feedback = {});
    // The walk of CalcGrid with each row handed to store, on this thread, in the order of x; nothing
    // is deleted or stored besides.
    TRiskGridEnd WalkGrid(const TRiskGridStore& store, const TRiskCalcFeedback& feedback = {});
    // P(a) at the place (metres from the reference point) whose map pixel is (x, y); the method
    // probabilities are those stored for that exact pixel.
    double NodeRisk(double xm, double ym, int x, int y);
    // The probability that one of the scenario's included sources kills a person at the place; a
    // method source combines what Stored gives for its calculation.
    using TStoredQ = std::function<std::vector<double>(const QString& calculationId)>;
    double ScenarioProbability(const TRiskScenarioRec& scenario, double xm, double ym, const TStoredQ& stored) const;
    // The method probabilities stored for the calculation at the pixels from (x1, y1) to (x2, y2),
    // both corners included.
    std::vector<double> StoredWithin(const QString& calculationId, int x1, int y1, int x2, int y2);
    // The distance from the place to the source, -1 beside a line source's segment.
    static double SourceDistance(const TRiskSourceRec& source, double xm, double ym);
    const TRiskFieldSite& Site() const { return site_; }
    const TCalcRect& Area() const { return area_; }

    std::vector<TRiskSourceRec> Sources;
    std::vector<TRiskScenarioRec> Scenarios;
    double StepMetres = 0;
    // The threads that compute the grid's nodes; one a core when 0.
    int Workers = 0;

private:
    bool writeMethodGrid(const TRiskSourceRec& source, std::vector<TRiskCalcError>& errors);
    const QHash<qint64, std::vector<double>>& storedProbabilities(const QString& calculationId);
    std::vector<TRiskNodeSource> sourcesOf(const QString& scenarioId) const;
    // The sources of every scenario with their stored probabilities, once after each check; the
    // nodes then only read them, from any thread.
    void prepareNodes();
    double nodeRisk(double xm, double ym, qint64 pixel) const;

    const TRiskFieldSite& site_;
    TRiskMapBinding binding_;
    TCalcRect area_;
    // By calculation; a map keeps the node sources' pointers into it valid while it grows.
    std::map<QString, QHash<qint64, std::vector<double>>> stored_;
    std::vector<std::vector<TRiskNodeSource>> nodeSources_;   // by scenario, in the order of Scenarios
    bool nodesPrepared_ = false;
};

}   // namespace heldra

#pragma once
// The source rows of a risk scenario (HELDRA_INFO owned by the scenario) as the window edits them:
// what a row shows (object name and mark, hazard factor, method, position on the map), tying it to a
// site object, its hazard factor with the defaults of the built-in ones, its inclusion, its substance
// and frequencies from the classifiers, data taken from an archived calculation, the pipeline data of
// its object and the method window its calculation opens in.

#include "modules/hazard/core/riskfield/RiskMapBinding.h"

#include <QString>
#include <QVariantList>
#include <optional>
#include <utility>
#include <vector>

namespace heldra {

inline constexpr int PipelineObjectType = 14;

// What the source grid shows of a row beside its stored columns.
struct TSourceView
{
    QString Name, Num;          // the object's NAME and OBOZN
    QString HazardName;         // CNT_MODE_STR
    QString MethodName;         // MET_NAME: the method of the calculation, with its document
    int PicX = -1, PicY = -1, PicXE = -1, PicYE = -1;
    double XM = 0, YM = 0, XE = -1, YE = -1;
    bool Pipeline = false;
};
// The view of a source tied to ObjectId with hazard factor PKind and calculation AddId; the metres of
// a point stored as 0 come from its pixel through the binding.
TSourceView DescribeSource(const QString& objectId, int pkind, const QString& addId, int workingMode,
                           const TRiskMapBinding& binding);

// Ties a source to an object: a current row that has an object stays and a new row is made; a row
// without one takes it; without a current row a new one is made.
// Answers the id of the row tied.
QString TieSourceToObject(const QString& scenarioId, const QString& currentSourceId, const QString& objectId);

// The columns a built-in hazard factor writes when chosen.
std::vector<std::pair<QString, double>> HazardFactorDefaults(int pkind);
void SetHazardFactor(const QString& sourceId, int pkind);
// Includes an excluded source and excludes an included one.
void ToggleSourceInclusion(const QString& sourceId);

// A substance code returned by the classifier: "*" and the code for the enterprise's own list.
struct TSubstanceCode
{
    QString ZvSign, Kod;
};
TSubstanceCode ParseSubstanceCode(const QString& chosen);
// The substance's name in the common list, or in the enterprise's own list for the sign "*".
QString SubstanceNameOf(const TSubstanceCode& code, const QString& enterprise);
// The start text of the substance classifier for a row's code and sign.
QString SubstanceStartText(const QString& kod, const QString& zvSign, const QString& enterprise);
// The field of a frequency classifier's table that holds the value: q, avga or p1.
QString FrequencyFieldOfTable(const QString& tableName);
// The column of a source's Qk: CP for the fire kinds, K8 for any other.
QString QkColumnOf(int pkind);

// The register block and kind filter an archived calculation for the hazard factor is picked from;
// Message when the factor can take none.
struct TArchiveChoice
{
    int Block = 0;
    QVariantList Kinds;   // the project kind n + 999 of each method n of the factor
    QString Message;
};
TArchiveChoice ArchiveChoiceOf(int pkind);
inline const QString ArchiveUnusableMessage = QStringLiteral("Данный расчет не может быть использован");
// Takes the chosen calculation as the source's data (by the source's factor group) and its substance;
// a scenario without an accident code takes the calculation's.
void ApplyArchivedCalculation(const QString& scenarioId, const QString& sourceId, const QString& chosenId);

// The pipeline data of a source's object from the linked section: pipe type, base frequency,
// diameter, wall and depth. Answers the message when the object has no section.
QString FillPipelineParameters(const QString& sourceId, const QString& objectId);
inline const QString NoSectionMessage =
    QStringLiteral("Необходимо выбрать участок трубопровода в параметр \"Характеристика участка\"");
// The pipeline section linked to a map object; empty when none.
QString LinkedPipelineSection(const QString& objectId);
int ObjectTypeOfObject(const QString& objectId);

// A new type of depressurisation (1..4) clears the cause, its share, the base frequency and both
// results.
void SetFailureType(const QString& sourceId, int type);
// The cause chosen for the source's type: its share FIJ_type, a base frequency only when none is set,
// the coefficients and results cleared.
void SetFailureCause(const QString& sourceId, int causeId);
// Computes f_ij and λ_j(m) from the stored share, base frequency and visible coefficients.
void StorePipelineFrequency(const QString& sourceId);

// The window a calculation behind a source opens in: its entry's code, or none.
struct TMethodWindow
{
    QString Entry;   // the window entry's name; empty: nothing opens
    int Code = 0;
};
TMethodWindow MethodWindowOf(int task, int kind);

}   // namespace heldra

#pragma once
// The specific depressurisation frequency of a pipeline: the share f_ij,ср of the chosen cause for the
// type of depressurisation, corrected by the coefficients of that cause's formula, gives f_ij, and
// λ_j(m) = λ_ср · f_ij / 100 from the base frequency λ_ср of the pipe type.

#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

namespace heldra {

// The source-row columns of the four coefficient places, first to fourth.
inline const std::array<QString, 4> CoefficientColumns{QStringLiteral("ZM"), QStringLiteral("Z1"),
                                                       QStringLiteral("Z2"), QStringLiteral("ZJ")};

// Coefficient kinds: 0 k_тс, 1 k_зт, 2 k_ннб, 3 k_пер1, 4 k_бд, 5 k_ктс, 6 k_кпз, 7 k_дгд, 8 k_пер2,
// 9 k_оп.
struct TCauseFormula
{
    QString Formula;                     // in the formula notation; empty for an unknown cause
    std::array<int, 4> Kinds{-1, -1, -1, -1};   // the kind at each place, -1 where none
};
// The formula of the cause with id CauseId (causes 1 to 6 of each pipe kind; an id above 6 is that id
// less 6).
TCauseFormula CauseFormula(int causeId);
// The symbol of a coefficient kind as its label shows it.
QString CoefficientSymbol(int kind);

// The computed kinds: k_тс from the wall thickness (0), k_дгд (7) and k_оп (9) from the diameter.
// None with the message when the value is 0; 1 at the reference point of the formula.
struct TComputedCoefficient
{
    std::optional<double> Value;
    QString Message;
};
bool IsComputedCoefficient(int kind);
TComputedCoefficient ComputeCoefficient(int kind, double wallThickness, double diameter);

// The menu of a chosen coefficient kind: caption, item tag, the place it fills and the value.
struct TCoefficientChoice
{
    QString Caption;
    int Tag = 0;
    int Place = 0;   // 0..3, a column of CoefficientColumns
    double Value = 0;
};
std::vector<TCoefficientChoice> CoefficientChoices(int kind);

// f_ij: the share multiplied by each coefficient whose place the cause's formula shows (a missing
// value counts as 0); λ_j(m) from the base frequency.
struct TPipelineFrequency
{
    double Fij = 0;
    double Lambda = 0;
};
TPipelineFrequency ComputePipelineFrequency(double share, double baseFrequency, int causeId,
                                            const std::array<std::optional<double>, 4>& coefficients);

// λ_ср of a pipe type (1 oil, 3 gas); none for any other type.
std::optional<double> BaseFrequencyOfPipeType(int pipeType);
// The types of depressurisation offered for a pipe kind (3 a gas pipeline).
QStringList FailureTypeItems(int pipeKind);
// The columns a change of the type of depressurisation clears.
inline const QStringList FailureTypeClearedColumns{QStringLiteral("FILENAME"), QStringLiteral("K1"),
                                                   QStringLiteral("K2"), QStringLiteral("K6"),
                                                   QStringLiteral("TVE"), QStringLiteral("TME")};
// The columns a new cause clears.
inline const QStringList CauseClearedColumns{QStringLiteral("ZM"), QStringLiteral("Z1"), QStringLiteral("Z2"),
                                             QStringLiteral("ZJ"), QStringLiteral("TVE"), QStringLiteral("TME")};

}   // namespace heldra

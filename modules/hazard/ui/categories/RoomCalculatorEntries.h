#pragma once
// The entries of the excess pressure in a room and of the windows that feed it; the windows not
// reached by a direct call are opened by name, so an entry not registered acts as a missing one.

#include <QString>

class TDataSource;

namespace heldra {

inline constexpr int ZCoefficientMethod = 8000;
inline constexpr int DustZMethod = 8017;
inline constexpr int DustMassMethod = 8001;
// Called with the calculation row's id in ObjectText and the accident in AccidentId; each answers
// the id of its own row after saving, else an empty text.
inline const QString ZCoefficientEntry = QStringLiteral("ShowZCoefficientCalc");
inline const QString DustMassEntry = QStringLiteral("ShowDustMassCalc");
inline const QString MixturePressureEntry = QStringLiteral("ShowExcessPressureMixtureCalc");

// Z of suspended dust for the caller's row (its owner: the accident or the calculation it is
// nested in; a new id without a source). Answers Z after "Ok", 0 otherwise.
double ShowDustZCoefficientCalc(TDataSource* source);

void RegisterRoomCalculatorEntries();

}   // namespace heldra

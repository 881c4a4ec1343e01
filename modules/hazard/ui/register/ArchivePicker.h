#pragma once
// A calculation window's field takes its value from an earlier calculation chosen in the register.

#include <QString>

namespace heldra {

// InfoId: the caller's calculation row; AccidentId: its accident, whose substance narrows the list
// unless Kod names one ("0" names none). Answers 0 when nothing was chosen; a choice is recorded
// as the source of the caller's row.
// The calculation chosen for the field of Tag (empty when none); the choice is recorded as the
// source of the caller's row.
QString PickCalculationFromArchive(const QString& infoId, const QString& accidentId, int tag, const QString& kod,
                                   const QString& zvSign);
double PickValueFromArchive(const QString& infoId, const QString& accidentId, int tag, const QString& kod,
                            const QString& zvSign);

}   // namespace heldra

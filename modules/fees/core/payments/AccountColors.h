#pragma once
// The colours of the personal account's rows: three schemes, by status, by side and by KBK, each a
// list of kinds whose font and background the user sets; a row takes the colours of its kind.

#include "shared/data/ColorSettings.h"

#include <QList>
#include <QString>
#include <QVariant>

namespace feecalc {

// The CONST row the account's colour list is kept in.
constexpr int AccountColorSettingsId = 5002;

// The schemes in the order of their modes 1 (by status), 2 (by side) and 3 (by KBK).
QList<TColorDivision> AccountColorDivisions();
// The kinds of the mode's scheme; none for another mode.
QList<TColorCategory> AccountColorCategories(int mode);
// The kind of a row under the mode: the trimmed RETREC, DTURNS or KBK; empty for another mode.
QString AccountColorKey(int mode, const QVariant& retrec, int dturns, const QString& kbk);

}   // namespace feecalc

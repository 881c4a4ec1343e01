#pragma once
// What the fire methods' distance tables share: the running row colour that moves from red towards
// green, the detail rows of a method row in HELDRA_ADDONS, and the refusal of a step with which a
// table would never end.

#include <QList>
#include <QString>
#include <QVariant>
#include <utility>

namespace heldra {

inline constexpr int TableRed = 255;
inline constexpr int TableGreen = 65280;

// The colour step of a table of N steps: 65025 / N to the nearest integer, halves to even; 0 when
// N is 0 or not finite.
int ColourIncrement(double steps);
// The next running colour: the sum kept to its three colour bytes.
int NextColour(int colour, int increment);

// The warnings a table step gets refused with.
inline const QString NegativeStepText = QStringLiteral("Шаг расчета не может быть отрицательным.");
inline const QString NonPositiveStepText = QStringLiteral("Шаг расчета должен быть больше нуля.");
inline const QString WarningCaption = QStringLiteral("Предупреждение...");

// A message a calculation leaves for its window, all under WarningCaption: a warning, or an
// information box.
struct TFireMessage
{
    QString Text;
    bool Information = false;
};

// One detail row: column names of the caller's code and their values.
using TAddonsValues = QList<std::pair<QString, QVariant>>;
void DeleteAddonsRows(const QString& methodRowId);
// Inserts the row with a new ID under the method row.
void InsertAddonsRow(const QString& methodRowId, const TAddonsValues& values);

}   // namespace heldra

#pragma once
// What the air-emission windows ask of the classifier library: a code picked from a classifier, a
// value of the picked reference row, a substance property and the substance card (the library's
// SetFactory and CloseKl are in PickerCalls).

#include <QString>
#include <optional>

namespace heldra {

// The code picked in the classifier (ShowKl with filter flag FilterFlag, mode 1 and an empty filter),
// then CloseKl; empty when nothing was picked or the library is missing.
QString PickClassifierCode(const QString& classifier, const QString& startCode = QString(), int filterFlag = 0);
// A number read by Sql (one parameter, the picked code) for the row the user picks in Classifier;
// none when nothing was picked.
std::optional<double> PickReferenceValue(const QString& classifier, const QString& sql);
// A number column of the AIR_CLIMATE row the user picks; none when nothing was picked.
std::optional<double> PickClimateValue(const QString& column);
// A number column of the AIR_KKOEFF row the user picks; none when nothing was picked.
std::optional<double> PickRoomCoefficient();
// A property of the substance Kod at 20 °C and 760 mm Hg; none when the library has no number.
std::optional<double> SubstanceProperty(const QString& kod, int parameter, int unit);

}   // namespace heldra

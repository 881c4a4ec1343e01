#pragma once
// What the menus of the pool-fire and spill-fire windows share: the items of the archived burning
// rates, the calculator items of the emissive power and the notes on mixtures.

#include <QString>

class QWidget;

namespace heldra {

// The text of a burning-rate item by its archive tag (52, 43, 56 to 59).
QString BurningRateItem(int tag);
// The note before a mixture's value: of Ef and m' (EmissivePower) or of m' alone.
void ShowMixtureNote(QWidget* parent, bool emissivePower);
// Ef of the emissive-power menu's calculator items: 0 oil products, 1 a one-component liquid; item
// 2 shows the mixtures' note. 0 when nothing was calculated.
double EfOfCalculatorItem(QWidget* parent, int tag, const QString& accidentId, int methodCode, double diameter,
                          double burningRate, double flameLength);

}   // namespace heldra

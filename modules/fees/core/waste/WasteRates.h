#pragma once
// How a waste of the placement fee gets its rate: the kind of waste, the rate code that selects the
// row of the rate table b1100 (code 8 the own rate of solid municipal waste of class IV) and the check
// of a typed amount. The indexation coefficient of a rate is the database's (WASTE_INDEXATION).

#include <QString>

#include <optional>

namespace feecalc {

// WTYPE: the kind of a waste; class IV solid municipal waste is kind 4.
inline constexpr int MiningKind = 0;
inline constexpr int ProcessingKind = 1;
inline constexpr int OtherKind = 2;
inline constexpr int SolidMunicipalKind = 4;

// The kind a waste takes when it is chosen for the year: a class IV waste whose FKKO code starts with
// "73" is solid municipal waste from 2018 on and of the mining kind before; any other keeps its kind.
int ChosenWasteKind(int hazardClass, const QString& fkkoCode, int wasteKind, int year);
// KL_OP + WTYPE: 1 to 4 the classes, 5 to 7 class V by kind, 8 class IV solid municipal waste.
inline int RateCode(int hazardClass, int wasteKind) { return hazardClass + wasteKind; }
// The kind's caption for class V ("доб. пром.", "перераб. пром.", "прочие"), "---" otherwise.
QString WasteKindName(int hazardClass, int wasteKind);

// The rate of class IV solid municipal waste that the Government decree of 29.06.2018 N 758 fixes
// for the year (2018 to 2025, roubles per tonne); none for any other year.
std::optional<double> DecreeMunicipalRate(int year);
// The identifier the decree's rate carries in IDNORM instead of a rate row.
inline const QString DecreeRateId = QStringLiteral("1031303500");

// The movement of a waste is in tonnes: a typed amount below 0 raises "Количество отходов не может
// быть отрицательным".
void RefuseNegativeAmount(double amount);

}   // namespace feecalc

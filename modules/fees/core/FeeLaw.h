#pragma once
// The coefficients the law puts on a fee rate by the kind of the amount and the year. They live in
// the database table FEE_LAW_COEFF, which the fee procedures of the database read as well, so that a
// window, a print and a stored calculation always agree.

namespace feecalc {

enum class TFeeRegime
{
    WasteOverLimit = 1,     // waste placed above its limit: 5 before 2020, 25 from 2020
    AirTemporary = 2,       // air emissions within the temporarily permitted ones: 5, then 25
    AirOverPermit = 3,      // air emissions above the permitted ones or without a permit: 25, then 100
    FlaringOverLevel = 4,   // associated gas flared above the permitted level: 25, then 100
    FlaringUnmetered = 5,   // associated gas flared without metering: 120
};

// The coefficient of the regime in force in the year (FEE_LAW_COEFFICIENT).
double LawCoefficient(TFeeRegime regime, int year);

}   // namespace feecalc

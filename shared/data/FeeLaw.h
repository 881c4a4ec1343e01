#pragma once
// What every pollution fee module takes alike: the coefficients the law puts on a fee rate by the
// kind of the amount and the year, kept in the database table FEE_LAW_COEFF, which the fee
// procedures of the database read as well, so that windows, prints and stored calculations agree;
// and the refusal of a negative emission typed in.

#include <optional>

class TIBDatabase;
class TIBTransaction;
class TModuleData;

enum class TFeeRegime
{
    WasteOverLimit = 1,     // waste placed above its limit: 5 before 2020, 25 from 2020
    AirTemporary = 2,       // air emissions within the temporarily permitted ones: 5, then 25
    AirOverPermit = 3,      // air emissions above the permitted ones or without a permit: 25, then 100
    FlaringOverLevel = 4,   // associated gas flared above the permitted level: by year, 100 from 2020
    FlaringUnmetered = 5,   // associated gas flared without metering: 120
};

// The coefficient of the regime in force in the year (FEE_LAW_COEFFICIENT); 1 when none is kept. Run
// on a statement of its own in the transaction, without committing.
double LawCoefficient(TIBDatabase& database, TIBTransaction& transaction, TFeeRegime regime, int year);
double LawCoefficient(TModuleData& dm, TFeeRegime regime, int year);

// A typed emission or limit below 0 (a typing error) raises "Масса выброса не может быть
// отрицательной"; none is allowed.
void RefuseNegativeEmission(std::optional<double> emission);

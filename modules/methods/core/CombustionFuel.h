#pragma once
// The fuel classes the combustion methods work by, and the share of sulphur oxides that the fly ash
// binds, both from the codes of the shipped fuel reference tables.

namespace methodbook {

// Fuel classes: 0 to 3 solid fuels, 4 gaseous fuel, 5 fuel oil.
inline constexpr int GasFuelClass = 4;
inline constexpr int FuelOilClass = 5;

// The class of a fuel from the TYPETOPL (class code) of its fuel kind.
int FuelClassOf(int typeClass);
inline bool IsSolidFuel(int fuelClass)
{
    return fuelClass >= 0 && fuelClass <= 3;
}

// η'SO2 by fuel class and fuel kind (ID_TYPE); the kinds 32 and 33 bind less with liquid slag
// removal.
double SulphurBindingShare(int fuelClass, int fuelKind, bool liquidSlag);

// q4 of fuel oil when the boiler coefficients give none: 0.1 for kind 34, 0.08 for kind 30.
double MechanicalLoss(double q4, int fuelClass, int fuelKind);

// R of the carbon monoxide: 0.5 gas, 0.65 fuel oil, 1.0 solid fuel.
double CarbonMonoxideShare(int fuelClass);

}   // namespace methodbook

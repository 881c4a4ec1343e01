#pragma once
// The register's water objects as the systems pages read them: an object's data with the texts
// of its outlet kind and territory, and the check that no other system of a kind has a number.

#include <QString>

namespace hydrouse {

struct TWaterObject
{
    QString Name, Code, QualityCode, QualityName, KindCode, KindName;
    int Kiw = 0, Twg = 1, TerrType = -1;
    bool Found = false;
};
// The enterprise's object by its ID (its number followed by the class digit).
TWaterObject ReadWaterObject(const QString& kodp, const QString& objectId);

// "Организованный" for TWG not 0, else "Норганизованный".
QString OutletKindText(int twg);
// The territory's text for TERRTYPE 0 to 3, else empty.
QString TerritoryText(int terrType);
// Whether the kind of outlet shows "Вид выпуска" (KIW 82) and the territory (KIW 82, TWG 0).
bool ShowsOutletKind(const TWaterObject& object);
bool ShowsTerritory(const TWaterObject& object);

// The number of the chosen object (the first ";" item of the register's code is its ID); empty
// with the message "Данная система уже описана!" when another system of the kind (not ownId) has it.
struct TChosenNumber
{
    QString Number, Message;
};
TChosenNumber CheckWaterObjectNumber(const QString& kodp, const QString& registerCode, int kind, const QString& ownId);

}   // namespace hydrouse

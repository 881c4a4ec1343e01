#pragma once
// The classification of a vehicle row: the group code set before a row is stored, the codes a
// choice on the card derives, when a row is complete and which fuel class (and so which pollutant
// list) it takes, the texts of the code lists, and the rebuild of a row's pollutant list.

#include <QList>
#include <QString>
#include <QVariant>

class TDM;

// Vehicle kinds, one tab each.
enum class VehicleKind { Car = 1, Truck = 2, Bus = 3, Other = 4 };

// The classification columns of a B0401 row; 0 stands for an empty column.
struct VehicleCodes
{
    int tipav = 0;  // kind
    int kodg = 0;   // group code
    int kod = 0;    // fuel
    int obdv = 0;   // displacement class of a car
    int tipd = 0;   // engine type: 1 petrol, 2 gas, 3 diesel
    int tipun = 0;  // settlement type
    int prin = 0;   // ownership of a car
    int gruz = 0;   // load class of a truck
    int kf1 = 0;
    int kf2 = 0;
    int gabar = 0;  // size class of a bus
    int vidp = 0;   // kind of carriage of a bus
    int grr = 0;    // group of a bus or of another vehicle
    int koll = 0;   // number of vehicles
    int probg = 0;  // annual mileage, km
};

// The columns a card lets the user choose a code for.
enum class VehicleColumn { OBDV, TIPD, TIPUN, PRIN, GRUZ, KF1, KF2, GABAR, VIDP, GRR, KOD };

// KODG of a row about to be stored (kind 4 without a group keeps its KODG).
int VehicleGroupCode(const VehicleCodes& row);

// Stores Code in Column and applies what that choice derives on the row's kind.
void ApplyVehicleChoice(VehicleCodes& row, VehicleColumn column, int code);

// Whether a row of kinds 1 to 3 has every column its pollutant list depends on.
bool VehicleRowComplete(const VehicleCodes& row);
// The B0405 list the row's pollutants come from; 0 for none.
int VehicleFuelClass(const VehicleCodes& row);

// Text of a code: the long text of the chooser and the panel, or the short text of the grid cell
// where the list has one. Empty outside the list, except the bare number for the group and the fuel
// of kind 4.
QString VehicleCodeText(VehicleColumn column, VehicleKind kind, int code, bool shortText = false);
// The holding card's wording of a code: the size classes of buses in lower case and seven groups
// of other vehicles; every other text as VehicleCodeText.
QString HoldingVehicleCodeText(VehicleColumn column, VehicleKind kind, int code, bool shortText = false);
// Caption of a kind's tab.
QString VehicleKindCaption(VehicleKind kind);

// The column of a field name of B0401 that takes a coded choice; false for any other field.
bool VehicleColumnOfField(const QString& fieldName, VehicleColumn& column);
// Whether the card lets the user choose the column's code on this row (the engine of a truck only
// for the middle load classes, of a bus only for the middle sizes, the kind of carriage only for
// an intercity bus in a town, the fuel of another vehicle only for gas or diesel).
bool VehicleColumnChoosable(const VehicleCodes& row, VehicleColumn column);
// The entries of the card's chooser for the column on this row: code and long text.
struct VehicleChoice
{
    int code;
    QString text;
};
QList<VehicleChoice> VehicleChoices(const VehicleCodes& row, VehicleColumn column);

// Replaces the B04011 rows of a complete vehicle row of kinds 1 to 3 by the list of its fuel
// class; an incomplete row or one without an identifier keeps its list. Returns whether the list
// was rebuilt.
bool RebuildVehiclePollutants(TDM& dm, const QVariant& id, const VehicleCodes& row);

#pragma once
// The rows the application's pages of emission sources, outlets and disposal objects write beside
// their grids: the numbers of new sources and outlets, a source's section 54 data, an outlet's
// section 55 row, yearly volume and pollutants before and after treatment, the wastes of a disposal
// object filled from the limits or from the register of disposal objects, and the marks of
// sources and permits.

#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>

namespace impactreg {

class TDM;

// Why a region code cannot take a new source, outlet or disposal object: "Не выбран регион!" when
// shorter than 2 characters, "Необходимо выбрать населенный пункт или район, а не область!" for a
// region of at most 3 characters other than 77, 78, 99 and 92; empty when it names a settlement
// or district.
QString RegionSettlementMessage(const QString& region);

// One more than the largest source number of the enterprise and region in year 0 (1 for the first).
int NextSourceNumber(TDM& dm, const QString& kodp, const QString& region);
// Stores a source's share of burned gas, greenhouse-gas mass and urban-air mark in its section 54
// row: nothing when all three are empty; a new row (num the source's number) when SectionId is
// empty, else that row updated. Numbers are written with "." and empty values as null. Returns the
// row's id (empty when none was made).
QString StoreSourceExtraData(TDM& dm, const QString& kodp, const QString& region, int niz, const QString& sectionId,
                             const QString& p4, const QString& p5, const QString& p6);
// The diameter of a rectangular mouth: 2 * length * width / (length + width); none when the sum is 0.
std::optional<double> EquivalentDiameter(double length, double width);

// One more than the largest outlet number of the enterprise (1 for the first), and its id.
int NextOutletNumber(TDM& dm, const QString& kodp);
inline int OutletId(int number) { return number * 10 + 1; }
// The fishery category (p8) and kind of water body (p9) a new section 55 row takes from the
// outlet's wind.
struct TOutletKinds
{
    QString Fishery, WaterBody;
};
TOutletKinds OutletKindsOfWind(const QVariant& wind);
// The outlet's wind for fishery item 0-2 and for water-body item 0-1.
inline int WindOfFisheryItem(int item) { return item < 2 ? 2 : 3; }
inline int WindOfWaterBodyItem(int item) { return item; }
// Stores an outlet's discharge within and above the standards of the work year: nothing when both
// are empty; a new water_obj_volume row (monthid 0, n_stat -1) when Bid is empty, else that row
// updated. Returns the row's id (the outlet's id), empty when nothing was stored.
QString StoreOutletVolume(TDM& dm, const QString& kodp, int outletId, const QString& bid, const QVariant& lim,
                          const QVariant& slim, int workYear);

// The outlet's pollutant rows of the work year that a new row of the pollutant makes: 0 (before
// treatment) when it has none, 1 (after) when it has only a before-treatment row, none when both.
struct TOutletPollutant
{
    QString Kodp;
    int OutletId = 0;
    int OutletNumber = 0;
    int Year = 0;
};
std::optional<int> NextTreatmentMark(TDM& dm, const TOutletPollutant& outlet, const QString& kzw);
// Appends the pollutant row for NextTreatmentMark; returns false when it has both rows already.
bool AddOutletPollutant(TDM& dm, const TOutletPollutant& outlet, const QString& kzw);
// The other mark for the current row, when the outlet has no row of the pollutant with it yet.
std::optional<int> SwitchedTreatmentMark(TDM& dm, const TOutletPollutant& outlet, const QString& kzw, int bp);
// The pollutant's yearly mass, t: (lim + slim) * cy / 10^9.
double OutletPollutantMass(double lim, double slim, double cy);
// The hazard class of a water pollutant: the smaller (as text) of the two when both are given.
QString WaterHazardClass(const QString& rkloh, const QString& rklor);

// A waste's yearly mass at a disposal object from its mass over the years of operation, and back.
double WasteYearlyMass(double kolt, int ras);
double WasteTotalMass(double yearly, int ras);
// Appends to the disposal object's wastes those its limits place there (waste_accomodation and
// temporary stores of the object) that it does not list yet; commits retaining. Returns how many.
int FillWastesFromLimits(TDM& dm, const QString& objectId);
// Appends the register's wastes of the object's GRORO number that it does not list yet and that
// the waste catalogue (klor) knows: each gets a klotx row of the enterprise (hazard class the
// code's last digit, none for 0) with its b1001ot row (KEI 168); commits retaining. Returns how many.
int FillWastesFromRegister(TDM& dm, const QString& objectId, const QString& kodp, const QString& groro);

// Marks of sources and permits: Key added when absent, else removed.
void ToggleMark(QStringList& marks, const QString& key);

}   // namespace impactreg

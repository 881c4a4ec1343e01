#pragma once
// The efficiency of a local treatment plant by pollutant (WP_SYS31): the designed values (TIP -1)
// and the measured ones of the year (0) and its months (1 to 12); and the text naming the plant's
// owner by the owner's kind.

#include <QString>
#include <QStringList>

namespace hydrouse {

constexpr int DesignedEfficiency = -1;

// Adds a row for each code the plant's list of that TIP does not hold; the number added.
int AddEfficiencyIndicators(const QString& plantId, int tip, const QStringList& codes);
// The month's list gets each designed indicator it lacks; the number added.
int FillEfficiencyFromDesign(const QString& plantId, int month);
// Whether another row of the plant and TIP holds the code.
bool EfficiencyCodeHeld(const QString& plantId, int tip, const QString& code, const QString& exceptId);
// Replaces the month's measured rows from the laboratory results when replace is set, then calls
// the database's fill in every case.
void FillEfficiencyFromMonitoring(const QString& plantId, const QString& kodp, const QString& reg, int year,
                                  int month, bool replace);

// "Принадлежность" of a plant: the text for the owner's kind (-1 no owner) and whether the owner
// may be chosen here; no text for the kinds that leave it as it was.
struct TPlantOwner
{
    QString Text;
    bool Choosable = false;
    bool Changes = true;
};
TPlantOwner PlantOwnerOfKind(int ownerKind);

}   // namespace hydrouse

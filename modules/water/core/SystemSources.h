#pragma once
// The sources of a water supply system (WP_SYS11 rows): water objects of the enterprise's register
// of intakes, each optionally narrowed to a well and a metering device, with the volume used in the
// system each year (WP_SYS11YEAR) and the volume taken from the register's figures.

#include <QString>

namespace hydrouse {

struct TAddedSource
{
    QString Id;        // the new row; empty when none was added
    QString Message;   // why not, for the user
};
// Adds the register's answer "object;well;device" (well and device may be empty) as a source of the
// system: its number is the water object's, the device's view and type name the row, and a device
// also gets an equipment row. The same object (and well, when one is given) twice is refused with
// "Данная система уже описана!". Every value is bound.
TAddedSource AddSystemSource(const QString& systemId, const QString& kodp, const QString& registerAnswer);

// The volume a source used in the year (a text as typed, thousand m3): updates its year's row or
// inserts one; a text without a number stores none.
void StoreUsedVolume(const QString& sourceId, int year, const QString& text);

// The volumes of the year over the system's sources: used (WP_SYS11YEAR) and taken (the register's
// yearly figures, m3, as thousand m3).
double UsedVolumeTotal(const QString& systemId, int year);
double TakenVolumeTotal(const QString& systemId, const QString& kodp, int year);

// The water object of a source, whose ID is the source's number NIZ followed by the digit 0: its
// kind, code and water quality category names; empty texts when there is none.
struct TSourceWaterObject
{
    QString Kind;      // NAKIW
    QString Code;      // SOB
    QString Quality;   // NAKKW
};
TSourceWaterObject SourceWaterObject(const QString& kodp, const QString& sourceNumber);

}   // namespace hydrouse

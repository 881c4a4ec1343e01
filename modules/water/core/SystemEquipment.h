#pragma once
// The equipment of water systems (WP_SYS_EQUIP) and its calibration history
// (WP_SYS_EQUIP_POVDATE): one piece read and written field by field, the history, and the lists
// the equipment's kind and brand are chosen from. The period's text and the next calibration date
// are supplied by the database and only read here.

#include "platform/text/DateTime.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace hydrouse {

// Types of KLOBTYPE the dialog offers.
constexpr int MeasuringEquipment = 1;
constexpr int TechnologicalEquipment = 2;

struct TEquipment
{
    QString Id, Owner, Kodp;
    std::optional<int> Typ;
    QString Vid, Marka, Klasst, PeriodText;
    int CalibrationCount = 0, CalibrationKind = 0;
    TDateTime LastDate = 0, NextDate = 0;   // 0: none
    bool MeetsAccuracyClass = false;
    std::optional<double> Effect;
};
struct TCalibration
{
    QString Id;
    TDateTime Planned = 0, Tested = 0;   // 0: none
};

// Empty Id when no such row.
TEquipment ReadEquipment(const QString& id);
// Writes one column of the row (a text, number or date; an empty value stores null).
void StoreEquipmentValue(const QString& id, const QString& column, const QVariant& value);
// Newest test first.
std::vector<TCalibration> ReadCalibrations(const QString& equipmentId);
// A history row tested on the date as planned for planned (0: no plan).
void AddCalibration(const QString& equipmentId, TDateTime tested, TDateTime planned);
void DeleteCalibration(const QString& calibrationId);
// The distinct non-empty values of VID or MARKA of the enterprise's equipment, of the type when given.
QStringList EquipmentValues(const QString& kodp, const QString& column, std::optional<int> typ = std::nullopt);
// A new piece of the owner (a system, or a source of a supply system); its ID.
QString InsertEquipment(const QString& owner, const QString& kodp);

}   // namespace hydrouse

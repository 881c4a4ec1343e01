#pragma once
// The three prints of the fire-depot window: which of them the selection allows and the Name=Value
// lines each template takes.

#include <QString>
#include <QStringList>

namespace brigadeplan {

inline const QString RoomPrintTemplate = QStringLiteral("Fire_DEPO_PA.jdbr");
inline const QString DistancePrintTemplate = QStringLiteral("Fire_DEPO_1.jdbr");
inline const QString ZoneMapTemplate = QStringLiteral("Fire_Depo_Map.jdbr");

struct TPrintItems
{
    bool Room = false;       // "Приложение А. ..." of a room, work place or fire source with a room row
    bool Distance = false;   // the maximum distance of a building or installation and what lies inside
    bool ZoneMap = false;    // the plan of the depot zones
};
// None before stage 1 ran in the window, whatever the variant stored earlier.
TPrintItems EnabledPrints(bool resultsReady, int selectedKind, bool roomRowHasId);

// The lines of the current scenario and variant: "Scen=NUM (REM)" and "NumVar=Name (REM)".
struct TPrintHeader
{
    QString ScenarioNum, ScenarioRem, VariantName, VariantRem;
    QStringList Lines() const;
};

QStringList RoomPrintLines(const QString& task, const QString& roomRow, const TPrintHeader& header);
QStringList DistancePrintLines(const QString& task, const QString& object, const TPrintHeader& header);
// BuildingName is the building's for a building zone, empty for any other object; the picture of
// Width x Height pixels prints on a landscape page ("P1=F") only when wider than high.
QStringList ZoneMapPrintLines(const QString& buildingName, const QString& picture, int width, int height,
                              const TPrintHeader& header);

// The result rows a template lays out: the data set of that name, selected by the statement whose
// parameters are named as the print's lines (TASKID, ROOMID, ID).
struct TPrintRows
{
    QString Name;
    QString SQL;
};
TPrintRows RoomPrintRows();       // the room's evacuation row
TPrintRows DistancePrintRows();   // the object's distances (km to 3 places), one row per depot
TPrintRows ZoneMapPrintRows();    // the depots of the task with their least distance and time

}   // namespace brigadeplan

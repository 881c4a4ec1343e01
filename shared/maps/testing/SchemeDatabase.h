#pragma once
// A fresh database with the demo data, so scheme tests read the same site plan a first start shows,
// set as the connection of the statement routines.

#include "platform/db/testing/TempDatabase.h"

class SchemeDatabase : public TempDatabase
{
public:
    SchemeDatabase();
    ~SchemeDatabase();
};

// The demo site plan: its scheme object, the task, and the objects drawn on it.
namespace DemoPlan {
inline const QString Task = QStringLiteral("1");
inline const QString Scheme = QStringLiteral("1000");
inline const QString BoilerStack = QStringLiteral("1001");      // a point at (300, 200)
inline const QString AmmoniaVent = QStringLiteral("1002");      // a point at (530, 260)
inline const QString AmmoniaWorkshop = QStringLiteral("1003");  // a polygon (440, 200)-(620, 320)
inline const QString BoilerHouse = QStringLiteral("1004");      // a polygon (250, 160)-(350, 240)
inline const QString WasteSite = QStringLiteral("1005");        // a rectangle (100, 380)-(220, 460)
inline const QString SteamPipe = QStringLiteral("1006");        // a line with direction (350, 200)-(440, 230)
inline const QString Road = QStringLiteral("1007");             // a strip (30, 351)-(770, 351)
inline const QString Fence = QStringLiteral("1008");            // a line around the site
inline const QString Gate = QStringLiteral("1009");             // a door of the workshop
inline const QString Hydrant = QStringLiteral("1010");          // an icon at (420, 420)
}

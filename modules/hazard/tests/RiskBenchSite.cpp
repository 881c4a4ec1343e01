#include "RiskBenchSite.h"

#include "modules/hazard/core/DM.h"

#include "shared/data/ModuleSettings.h"

#include "platform/db/testing/TempDatabase.h"

namespace heldra {

TRiskBenchSite::TRiskBenchSite(TempDatabase& database)
{
    for (const char* statement : {
             "insert into OBJSTR (ID, TYP, NAME, MX, MY, NX, NY, KX, KY) values (700, 0, 'Площадка', 100000, 0, 50, 50, 428, 50)",
             "insert into OBJSTR (ID, ID1, TYP, NAME) values (701, 700, 10, 'Резервуар')",
             "insert into OBJSTR (ID, ID1, TYP, NAME) values (702, 700, 10, 'Насосная')",
             "insert into OBJKOOR (ID, NUM, X, Y) values (701, 0, 220, 135)",
             "insert into OBJKOOR (ID, NUM, X, Y) values (702, 0, 430, 275)",
             "insert into HELDRA_ADDONS (ID, IDM, VAR3) values ('700', 'A700', 2)",
             "insert into HELDRA_FAILURE (ID, IDM, KIND, COUNT_NMB, VAL01) values ('S1', '700', 7777, 1, 1e-4)",
             "insert into HELDRA_FAILURE (ID, IDM, KIND, COUNT_NMB, VAL01) values ('S2', '700', 7777, 2, 3e-5)",
             "insert into HELDRA_INFO (ID, IDM, FLAGS, PKIND, WIND_DEGREE, K3, V, K4, METEO_PPA, K8) values "
             "('A', 'S1', 701, 1020, 1, 1200, 0.1, 46000000, 101, 0.5)",
             "insert into HELDRA_INFO (ID, IDM, FLAGS, PKIND, WIND_DEGREE, TG, D, ANGLE_DELTA, G, CL02, V, CP) values "
             "('B', 'S1', 702, 1023, 1, 314, 1.2, 0.06, 5, 5, 200, 0.3)",
             "insert into HELDRA_INFO (ID, IDM, FLAGS, PKIND, WIND_DEGREE, K3, V, S2, GMIN, CP) values "
             "('C', 'S2', 701, 1025, 1, 10000, 350, 60, 30, 0.2)",
         })
        database.Exec(QString::fromUtf8(statement));
    database.Transaction().Commit();
    DBName = database.Path();
    DBUser = QStringLiteral("SYSDBA");
    CurKODP = QStringLiteral("0000001");
    CreateDM();
}

}   // namespace heldra

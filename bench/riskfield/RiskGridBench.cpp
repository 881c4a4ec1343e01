// Computes and stores P(a) over a 120 x 80 node grid of a site with two scenarios of three built-in
// sources each on an embedded database, and prints the nodes per second (best of three runs).

#include "modules/hazard/core/DM.h"
#include "modules/hazard/core/riskfield/RiskGridCalc.h"

#include "shared/data/ModuleSettings.h"

#include "platform/db/testing/TempDatabase.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>

using namespace heldra;

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    TempDatabase database;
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

    const TRiskFieldSite site({QStringLiteral("700"), {}, {}}, 0);
    const TRiskMapBinding binding({100000, 0, 50, 50, 428, 50}, 96);
    // A step of 2 m is 8 pixels: 120 x 80 nodes.
    TRiskFieldCalc calc(site, binding, {50, 50, 50 + 119 * 8, 50 + 79 * 8});
    if (!calc.PreCalc({}).empty()) {
        std::printf("the check of the bench site failed\n");
        return 1;
    }
    double best = 0;
    int nodes = 0;
    for (int run = 0; run < 3; ++run) {
        QElapsedTimer timer;
        timer.start();
        calc.CalcGrid();
        const double seconds = timer.nsecsElapsed() / 1e9;
        nodes = DM->GetSqlValue(QStringLiteral("select count(*) from FAILURE_FIELDS where IDM='700'")).toInt();
        best = std::max(best, nodes / seconds);
    }
    std::printf("risk grid: %d nodes, %.0f nodes per second (best of 3)\n", nodes, best);
    return 0;
}

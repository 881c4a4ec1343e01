// Computes and stores P(a) over the 120 x 80 node grid of the benchmark site (two scenarios of three
// built-in sources) on an embedded database and prints the nodes per second (best of three runs),
// the worker threads used and the ratio to the 490 nodes per second of the node-by-node walk.
//   bench_riskgrid [--workers N]   N threads compute the nodes (default: one a core)

#include "modules/hazard/tests/RiskBenchSite.h"

#include "modules/hazard/core/DM.h"
#include "modules/hazard/core/riskfield/RiskGridCalc.h"

#include "platform/db/testing/TempDatabase.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QStringList>
#include <QThread>

#include <algorithm>
#include <cstdio>

using namespace heldra;

namespace {

// Nodes per second of the walk that stored and committed each node on its own.
constexpr double NodeByNodeSpeed = 490;

}   // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    const qsizetype option = arguments.indexOf(QStringLiteral("--workers"));
    const int workers = option >= 0 ? arguments.value(option + 1).toInt() : 0;

    TempDatabase database;
    TRiskBenchSite bench(database);
    TRiskFieldCalc calc(bench.Site, bench.Binding, bench.Area);
    calc.Workers = workers;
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
    const int used = workers > 0 ? workers : QThread::idealThreadCount();
    std::printf("risk grid: %d nodes, %.0f nodes per second (best of 3)\n", nodes, best);
    std::printf("cores used: %d worker thread(s) computing, the storing on the main thread (%d cores here)\n", used,
                QThread::idealThreadCount());
    std::printf("ratio: %.1f\n", best / NodeByNodeSpeed);
    return 0;
}

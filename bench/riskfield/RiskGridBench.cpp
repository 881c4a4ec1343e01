// Computes P(a) over the 120 x 80 node grid of the benchmark site (two scenarios of three built-in
// sources) on an embedded database, three ways side by side in the same run (best of three each):
//   node by node      each node stored with its own statement execution and commit
//   parallel, stored  the grid as the risk window runs it: computed on the workers, stored a row at a time
//   calculation alone the same walk with nothing stored, the limit of the arithmetic
// and prints the nodes per second of each with the two ratios of the parallel run's time.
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
#include <functional>
#include <limits>

using namespace heldra;

namespace {

const QString NodeInsert =
    QStringLiteral("insert into FAILURE_FIELDS (ID, IDM, XM, YM, X, Y, PA) values (next value for GEN_GENID, ?, ?, ?, ?, ?, ?)");

int StoredNodes()
{
    return DM->GetSqlValue(QStringLiteral("select count(*) from FAILURE_FIELDS where IDM='700'")).toInt();
}

double Seconds(const std::function<void()>& run)
{
    QElapsedTimer timer;
    timer.start();
    run();
    return double(timer.nsecsElapsed()) / 1e9;
}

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
    const int nodes = TRiskBenchSite::Columns * TRiskBenchSite::Rows;
    constexpr double never = std::numeric_limits<double>::max();
    double alone = never, stored = never, nodeByNode = never;
    for (int run = 0; run < 3; ++run) {
        alone = std::min(alone, Seconds([&] { calc.WalkGrid([](const TRiskGridLine&) {}); }));

        stored = std::min(stored, Seconds([&] { calc.CalcGrid(); }));
        if (StoredNodes() != nodes) {
            std::printf("the parallel run stored %d nodes of %d\n", StoredNodes(), nodes);
            return 1;
        }

        DM->ExecSql(QStringLiteral("delete from FAILURE_FIELDS where IDM='700'"));
        TBatchInsert insert(NodeInsert);
        const QString siteId = bench.Site.SiteId();
        nodeByNode = std::min(nodeByNode, Seconds([&] {
            calc.WalkGrid([&](const TRiskGridLine& line) {
                for (size_t j = 0; j < line.Ys.size(); ++j) {
                    insert.Add({siteId, line.XM, line.YMs[j], line.X, line.Ys[j], line.PAs[j]});
                    insert.Commit();
                }
            });
        }));
        if (StoredNodes() != nodes) {
            std::printf("the node-by-node walk stored %d nodes of %d\n", StoredNodes(), nodes);
            return 1;
        }
    }
    const int used = workers > 0 ? workers : QThread::idealThreadCount();
    std::printf("risk grid: %d nodes, %d worker thread(s) computing, the storing on the main thread (%d cores here)\n", nodes,
                used, QThread::idealThreadCount());
    std::printf("node by node      %8.0f nodes per second\n", nodes / nodeByNode);
    std::printf("parallel, stored  %8.0f nodes per second\n", nodes / stored);
    std::printf("calculation alone %8.0f nodes per second\n", nodes / alone);
    std::printf("parallel / node by node: %.1f times as fast\n", nodeByNode / stored);
    std::printf("parallel / calculation alone: %.2f of its time (goal: at most 1.3)\n", stored / alone);
    return 0;
}

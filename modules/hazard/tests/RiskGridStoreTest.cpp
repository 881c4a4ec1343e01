// The risk grid of the benchmark site: every stored node keeps the value the node-by-node walk stored
// (data/risk-bench-nodes.txt, taken from that walk to 15 digits), and a stopped run keeps whole rows
// of the walk.
#include "RiskBenchSite.h"

#include "modules/hazard/core/DM.h"
#include "modules/hazard/core/HeldraState.h"
#include "modules/hazard/core/riskfield/RiskGridCalc.h"

#include "platform/db/testing/TempDatabase.h"
#include "platform/testing/TestPaths.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QMap>
#include <QTextStream>

#include <cmath>

using namespace heldra;

namespace {

struct TStoredRow
{
    double XM = 0;
    QList<int> Ys;
    QList<double> YMs, PAs;
};

// The site's nodes by their X, in the order of Y.
QMap<int, TStoredRow> StoredRows()
{
    QMap<int, TStoredRow> rows;
    for (const QVariantList& node :
         DM->GetRows(QStringLiteral("select X, XM, Y, YM, PA from FAILURE_FIELDS where IDM='700' order by X, Y"))) {
        TStoredRow& row = rows[node.value(0).toInt()];
        row.XM = node.value(1).toDouble();
        row.Ys << node.value(2).toInt();
        row.YMs << node.value(3).toDouble();
        row.PAs << node.value(4).toDouble();
    }
    return rows;
}

// The first line gives Y and YM of the nodes of each row, each line after it X, XM and the PA of
// each node of one row.
QMap<int, TStoredRow> ExpectedRows()
{
    QMap<int, TStoredRow> rows;
    QFile file(SourcePath(QStringLiteral("modules/hazard/tests/data/risk-bench-nodes.txt")));
    if (!file.open(QIODevice::ReadOnly))
        return rows;
    QTextStream in(&file);
    TStoredRow nodes;
    const QStringList header = in.readLine().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (qsizetype i = 1; i + 1 < header.size(); i += 2) {
        nodes.Ys << header[i].toInt();
        nodes.YMs << header[i + 1].toDouble();
    }
    for (QString line = in.readLine(); !line.isNull(); line = in.readLine()) {
        const QStringList fields = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        TStoredRow& row = rows[fields.value(0).toInt()];
        row = nodes;
        row.XM = fields.value(1).toDouble();
        for (qsizetype i = 2; i < fields.size(); ++i)
            row.PAs << fields[i].toDouble();
    }
    return rows;
}

bool Close(double actual, double expected)
{
    return std::abs(actual - expected) <= 1e-12 * std::max(std::abs(actual), std::abs(expected));
}

class RiskGridStore : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Heldra.Risk.RiskCalcStopped = false;
        ASSERT_TRUE(calc.PreCalc({}).empty());
    }
    void TearDown() override
    {
        Heldra.Risk.RiskCalcStopped = false;
        FreeDM();
    }

    TempDatabase database;
    TRiskBenchSite bench{database};
    TRiskFieldCalc calc{bench.Site, bench.Binding, bench.Area};
};

}   // namespace

TEST_F(RiskGridStore, EveryRowKeepsTheValuesOfTheNodeByNodeWalk)
{
    const QMap<int, TStoredRow> expected = ExpectedRows();
    ASSERT_EQ(expected.size(), TRiskBenchSite::Columns);
    ASSERT_EQ(calc.CalcGrid(), TRiskGridEnd::Done);
    const QMap<int, TStoredRow> stored = StoredRows();
    ASSERT_EQ(stored.keys(), expected.keys());
    for (auto row = expected.begin(); row != expected.end(); ++row) {
        const TStoredRow& got = stored[row.key()];
        ASSERT_EQ(got.Ys, row->Ys) << "X " << row.key();
        EXPECT_TRUE(Close(got.XM, row->XM)) << "X " << row.key();
        for (qsizetype i = 0; i < got.Ys.size(); ++i) {
            EXPECT_TRUE(Close(got.YMs[i], row->YMs[i])) << row.key() << "," << got.Ys[i];
            EXPECT_TRUE(Close(got.PAs[i], row->PAs[i])) << row.key() << "," << got.Ys[i] << ": " << got.PAs[i] << " against "
                                                         << row->PAs[i];
        }
    }
}

TEST_F(RiskGridStore, StopMidwayKeepsWholeRowsOnly)
{
    TRiskCalcFeedback feedback;
    int reported = 0;
    feedback.ProgressPosition = [&](int position) {
        reported = position;
        if (position >= TRiskBenchSite::Columns * TRiskBenchSite::Rows / 2 + TRiskBenchSite::Rows / 2)
            Heldra.Risk.RiskCalcStopped = true;
    };
    ASSERT_EQ(calc.CalcGrid(feedback), TRiskGridEnd::Stopped);
    const QMap<int, TStoredRow> stored = StoredRows();
    EXPECT_GE(stored.size(), TRiskBenchSite::Columns / 2);
    EXPECT_LT(stored.size(), TRiskBenchSite::Columns);
    for (auto row = stored.begin(); row != stored.end(); ++row)
        EXPECT_EQ(row->Ys.size(), TRiskBenchSite::Rows) << "X " << row.key();
    // Nothing reported as stored is missing.
    EXPECT_LE(reported, stored.size() * TRiskBenchSite::Rows);
}

#pragma once
// A scenario on a fresh database for the fire-depot calculations: the plan, its objects, points
// and parameters made in a few calls, the calculation context over the module's data module, and
// the messages the calculations show.

#include "modules/brigades/core/DepotCalcContext.h"

#include "platform/db/testing/TempDatabase.h"

#include <QPoint>
#include <QStringList>
#include <QVector>

#include <gtest/gtest.h>

class DepotCalcFixture : public ::testing::Test
{
public:
    // One database for every suite of the fixture (made by the first, dropped when the tests end).
    static TempDatabase*& SharedDatabase();

protected:
    static void SetUpTestSuite();
    void SetUp() override;
    void TearDown() override;

    static constexpr const char* Scenario = "900001";
    static constexpr const char* Task = "900002";
    static constexpr const char* Plan = "900010";

    // A plan object of the scenario.
    static void object(const QString& id, const QString& parent, int typ, const QString& name, const QString& num = {});
    static void points(const QString& id, const QVector<QPoint>& points);
    // A parameter value of the scenario's variant 1.
    static void par(const QString& id, int parId, int typ, const QVariant& value);
    // A depot with speed 40 km/h, flow 40 l/s, l_min 100 m, gathering 1 min and urban settlement.
    static void depot(const QString& id, const QString& name, int type, QPoint at);
    // A street of the plan.
    static void street(const QString& id, const QVector<QPoint>& line);

    // A statement run on the data module.
    static void exec(const QString& sql, const QVariantList& params = {});
    static QString value(const QString& sql, const QVariantList& params = {});
    // A number read with either decimal separator.
    static double number(const QString& sql, const QVariantList& params = {});
    static int count(const QString& sql, const QVariantList& params = {});

    brigadeplan::TDepotCalcContext context;
    QStringList messages;
    QStringList sqlErrors;   // the data module's traced statement errors

    static inline TempDatabase* db = nullptr;   // the shared database
};

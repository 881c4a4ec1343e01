/*
 * Gives each test a clean scenario on a temporary database shared by the suites. SetUpTestSuite
 * makes the database once and runs the reference scripts; SetUp then opens the global data module
 * on it, empties the scenario tables, writes the plan and fills the calculation context. The
 * helpers go through that same data module, so they work only between SetUp and TearDown.
 * Statement errors are collected from the trace during the test and fail it in TearDown, which
 * then closes the module.
 */
#include "DepotCalcFixture.h"

#include "shared/data/MDM.h"
#include "shared/data/ModuleSettings.h"
#include "shared/data/debugUnit.h"

#include "platform/db/SqlScript.h"
#include "platform/testing/TestPaths.h"

namespace {

// Drops the shared database when the tests end.
class TDatabaseEnvironment : public ::testing::Environment
{
public:
    void TearDown() override
    {
        // Deleting null does nothing, so this also holds when no suite of the fixture has run.
        delete DepotCalcFixture::SharedDatabase();
        DepotCalcFixture::SharedDatabase() = nullptr;
    }
};
::testing::Environment* const databaseEnvironment = ::testing::AddGlobalTestEnvironment(new TDatabaseEnvironment);

}   // namespace

TempDatabase*& DepotCalcFixture::SharedDatabase()
{
    // Returned by reference so that callers can assign and clear the pointer itself.
    static TempDatabase* database = nullptr;
    return database;
}

void DepotCalcFixture::SetUpTestSuite()
{
    TempDatabase*& database = SharedDatabase();
    // GoogleTest calls this for each suite of the fixture; later suites find the pointer set and
    // skip the scripts.
    if (!database) {
        database = new TempDatabase;
        for (const char* script : {"db/reference/012-hazard-categories.sql", "db/reference/194-brigades-depot.sql",
                                   "db/reference/197-brigades-parameters.sql"})
            TSqlScript(database->Database()).ExecuteFile(SourcePath(QLatin1String(script)));
    }
    db = database;
}

void DepotCalcFixture::SetUp()
{
    DBName = db->Path();
    DBUser = QStringLiteral("SYSDBA");
    mdm::OpenModuleData();
    // Set before the cleanup below so that its errors count too. The lambda holds this fixture, so
    // it must be taken out before the fixture is destroyed.
    SetTraceSink([this](const QString& line) {
        if (line.contains(QLatin1String("except"), Qt::CaseInsensitive))
            sqlErrors << line;
    });
    // Earlier tests leave their rows in the shared database. A table name can't be a bound
    // parameter, so it is put into the text.
    for (const char* table : {"OBJSTR", "OBJKOOR", "OBJ_PAR", "OBJSTRNASTR", "FIRE_DEPO_DEPO", "FIRE_DEPO_BUILD", "FIRE_DEPO_ROOM",
                              "FIRE_DEPO_FIRE", "FIRE_DEPO_WORK", "FIRE_DEPO_GAZDATA", "FIRE_DEPO_CALC_VAR"})
        mdm::DM->ExecSQL(QStringLiteral("delete from %1").arg(QLatin1String(table)));
    mdm::DM->ExecSQL(QStringLiteral("insert into FIRE_DEPO_CALC_VAR (CALCID, VARIANT, TASKID) values (?, 1, ?)"),
                     {Scenario, Task});
    object(Plan, QString(), 20, QStringLiteral("План местности"));
    context.DM = mdm::DM;
    context.CalcID = Scenario;
    context.TaskID = Task;
    context.PlanID = Plan;
    context.KODP = QStringLiteral("0000001");
    context.Scale = {100, 100};
    context.Message = [this](const QString& text) { messages << text; };
}

void DepotCalcFixture::TearDown()
{
    SetTraceSink({});
    // EXPECT, unlike ASSERT, does not return, so the module is closed even after a failure.
    EXPECT_TRUE(sqlErrors.isEmpty()) << sqlErrors.join(QLatin1Char('\n')).toStdString();
    while (mdm::ModuleDataUseCount > 0)
        mdm::CloseModuleData();
}

void DepotCalcFixture::object(const QString& id, const QString& parent, int typ, const QString& name, const QString& num)
{
    // An empty parent or number is stored as NULL, not as an empty string; the plan itself has a
    // NULL parent.
    mdm::DM->ExecSQL(QStringLiteral("insert into OBJSTR (ID, ID1, TYP, NAME, NUM, CALCID) values (?, ?, ?, ?, ?, ?)"),
                     {id, parent.isEmpty() ? QVariant() : QVariant(parent), typ, name, num.isEmpty() ? QVariant() : QVariant(num),
                      Scenario});
}

void DepotCalcFixture::points(const QString& id, const QVector<QPoint>& line)
{
    // NUM counts from 0 and keeps the order of the line.
    for (int n = 0; n < line.size(); ++n)
        mdm::DM->ExecSQL(QStringLiteral("insert into OBJKOOR (ID, NUM, X, Y) values (?, ?, ?, ?)"), {id, n, line[n].x(), line[n].y()});
}

void DepotCalcFixture::par(const QString& id, int parId, int typ, const QVariant& value)
{
    mdm::DM->ExecSQL(QStringLiteral("insert into OBJ_PAR (ID, PARID, TYP, VARIANT, BLKNUM, VAL) values (?, ?, ?, 1, 0, ?)"),
                     {id, parId, typ, value.toString()});
}

void DepotCalcFixture::depot(const QString& id, const QString& name, int type, QPoint at)
{
    object(id, Plan, 35, name);
    points(id, {at});
    // The first pair fixes the element type for the bare braces after it.
    for (const auto& [parameter, value] : {std::pair{1, 40.0}, {2, double(type)}, {3, 100.0}, {4, 1.0}, {5, 40.0}, {6, 0.0}})
        par(id, parameter, 35, value);
}

void DepotCalcFixture::street(const QString& id, const QVector<QPoint>& line)
{
    object(id, Plan, 38, QStringLiteral("Улица ") + id);
    points(id, line);
}

void DepotCalcFixture::exec(const QString& sql, const QVariantList& params)
{
    mdm::DM->ExecSQL(sql, params);
}

QString DepotCalcFixture::value(const QString& sql, const QVariantList& params)
{
    return mdm::DM->GetSQL(sql, params);
}

double DepotCalcFixture::number(const QString& sql, const QVariantList& params)
{
    return mdm::DM->GetFSQL(sql, params);
}

int DepotCalcFixture::count(const QString& sql, const QVariantList& params)
{
    return mdm::DM->GetIntSQL(sql, -1, params);
}

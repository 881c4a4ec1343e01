// Which raw materials a balance window selects in each scope.

#include "modules/waste/core/initialdata/RawBalance.h"

#include <gtest/gtest.h>

using namespace waste;

namespace {

// Checks the SQL text and bound parameters that RawMaterialSelect builds, without running them on
// a database. One scope is changed step by step, so each case inherits the fields set before it.
// ParamNames keeps the binding order, so the list comparisons check order as well as names.
QStringList ParamNames(const TNamedSql& sql)
{
    QStringList names;
    for (const auto& param : sql.Params)
        names.append(param.first);
    return names;
}

TEST(RawBalanceCoreTest, TheScopeChoosesTheRowsAndEveryValueIsBound)
{
    TInventoryScope scope;
    scope.Kodp = QStringLiteral("0000001");
    scope.Region = QStringLiteral("46");
    scope.Year = 2024;
    scope.SetDefaultPeriod(QDate(2024, 5, 1));

    // With a year and a default period set, the select takes the rows stored under Year_=1, and
    // the year itself is not bound.
    const TNamedSql period = RawMaterialSelect(scope, ProcessBalance);
    EXPECT_TRUE(period.Sql.contains(QStringLiteral("where KODP=:pKODP and REG starting :pReg")));
    EXPECT_TRUE(period.Sql.contains(QStringLiteral("Year_=1 and Mode=:pMODE and ID_LIMIT is null")));
    EXPECT_TRUE(period.Sql.endsWith(QStringLiteral(" order by kobs")));
    EXPECT_EQ(period.Params.last(), (QPair<QString, QVariant>{QStringLiteral("pMODE"), 1}));

    // a group takes its subdivisions; under the docked host the host's enterprise is the master's
    scope.Group = true;
    // :KODP stays in the text but is missing from Params, because the master supplies it.
    scope.HostMaster = true;
    const TNamedSql hosted = RawMaterialSelect(scope, MovementBalance);
    EXPECT_TRUE(hosted.Sql.contains(QStringLiteral("where KODP starting :KODP and")));
    EXPECT_FALSE(ParamNames(hosted).contains(QStringLiteral("pKODP")));

    scope.HostMaster = false;
    // A zero year switches from the period rows to a bound :pYear.
    scope.Year = 0;
    const TNamedSql year = RawMaterialSelect(scope, MovementBalance);
    EXPECT_TRUE(year.Sql.contains(QStringLiteral("Year_=:pYear and Mode=:pMODE and ID_LIMIT is null")));
    EXPECT_EQ(ParamNames(year), (QStringList{QStringLiteral("pReg"), QStringLiteral("pYear"), QStringLiteral("pKODP"),
                                             QStringLiteral("pMODE")}));

    // The project overrides everything else: Group is still set, yet enterprise, region and year
    // all disappear from the condition.
    scope.ProjectId = QStringLiteral("70");
    const TNamedSql project = RawMaterialSelect(scope, MovementBalance);
    EXPECT_EQ(project.Sql, QStringLiteral("select * from WASTE_RAWMATERIAL where ID_LIMIT=:pID and Mode=:pMODE order by kobs"));
    EXPECT_EQ(ParamNames(project), (QStringList{QStringLiteral("pID"), QStringLiteral("pMODE")}));
}

}   // namespace

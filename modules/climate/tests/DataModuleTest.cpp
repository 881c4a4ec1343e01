// The climate data module on the test database.

#include "ClimateFixture.h"

#include "platform/text/FormatSettings.h"

using namespace climate;

class DataModuleTest : public ClimateFixture
{
};

TEST_F(DataModuleTest, ConnectsReadsTheEnterpriseAndKeepsItsDateFormat)
{
    const QString before = FormatSettings().ShortDateFormat;
    CreateDM();
    EXPECT_EQ(PredprName, QStringLiteral("АО \"Демохимзавод\""));
    EXPECT_EQ(FormatSettings().ShortDateFormat, QStringLiteral("dd.mm.yyyy"));
    EXPECT_EQ(DM->GetRegionFullName(QStringLiteral("50")), QStringLiteral("Московская область"));
    EXPECT_FALSE(DM->NewId().isEmpty());
    // a statement that touches nothing answers false and the data module goes on
    EXPECT_FALSE(DM->ExecSql(QStringLiteral("delete from CLIMATE_TMONITOR where ID = ?"), {QStringLiteral("none")}));
    EXPECT_EQ(DM->GetSqlValue(QStringLiteral("select count(*) from CLIMATE_TMONITOR where POINT_NAME = ?"),
                              {QStringLiteral("Метеопост 2")}),
              QStringLiteral("2"));
    FreeDM();
    EXPECT_EQ(DM, nullptr);
    EXPECT_EQ(FormatSettings().ShortDateFormat, before);
}

TEST_F(DataModuleTest, WithoutADatabasePathItDoesNotConnect)
{
    DBName.clear();
    CreateDM();
    EXPECT_FALSE(DM->MainDB.Connected());
    FreeDM();
    UseTestConnection();
}

// The database side of the flare, leak, diesel, bakery, candle and smoke oven methods: the fuel
// mix of a smoke oven and the copy of a calculation's input rows.

#include "MethodsFixture.h"

namespace flares_data {

// The class adds nothing to the fixture; TEST_F takes its name as the suite name, which keeps
// these tests in a group of their own.
class FlaresData : public MethodsDatabase
{
};

TEST_F(FlaresData, SmokeOvenFuelMixWeighsGasAndLiquidByTheirFlows)
{
    // The link rows give the element content of each component and must exist before the procedure
    // runs. Gas and liquid flow at 300 to 100, so the gas weighs three quarters of the mix.
    Exec({"insert into SPRFUELLINK (TASK, FUELTYPE, KOD, NAME, C, H) values (60, 0, 1, 'Метан', 75, 25)",
          "insert into SPRFUELLINK (TASK, FUELTYPE, KOD, NAME, C) values (60, 1, 50, 'Углерод', 100)",
          "insert into SPRFUELLINK (TASK, FUELTYPE, KOD, NAME, S) values (60, 1, 51, 'Сера', 100)",
          "insert into SPRFUELLINK (TASK, FUELTYPE, KOD, NAME) values (60, 1, 52, 'Зола')",
          "insert into PIPESBAKEPAR (ID, RASHG, RASHL) values (9100, 300, 100)",
          "insert into PIPESBAKEZV (ID, TYPEFUEL, KOD, DOLYA, TYPEDOL) values (9100, 0, 1, 100, 0)",
          "insert into PIPESBAKEZV (ID, TYPEFUEL, KOD, DOLYA) values (9100, 1, 50, 96)",
          "insert into PIPESBAKEZV (ID, TYPEFUEL, KOD, DOLYA) values (9100, 1, 51, 3)",
          "insert into PIPESBAKEZV (ID, TYPEFUEL, KOD, DOLYA) values (9100, 1, 52, 1)",
          "execute procedure PIPESBAKE_CALC(9100)"});
    const auto mass = [](int kod) {
        return Value(QStringLiteral("select MASS from PIPESBAKEZV where ID = 9100 and TYPEFUEL = 2 and KOD = %1").arg(kod))
            .replace(QLatin1Char(','), QLatin1Char('.'))
            .toDouble();
    };
    // The four shares are 80.25, 18.75, 0.75 and 0.25, which together make 100.
    EXPECT_DOUBLE_EQ(mass(100), (300 * 75 + 100 * 96) / 400.0);
    EXPECT_DOUBLE_EQ(mass(101), 300 * 25 / 400.0);
    EXPECT_DOUBLE_EQ(mass(104), 100 * 3 / 400.0);
    EXPECT_DOUBLE_EQ(mass(105), 100 * 1 / 400.0);
    EXPECT_EQ(mass(102), 0);
}

TEST_F(FlaresData, CopyTakesTheMethodsInputRows)
{
    Exec({"insert into PARFAKEL (ID, TIP, VS, VR) values (9201, 0, 30, 8760)",
          "insert into FAKELZV (ID, KOD, OB) values (9201, 1, 100)",
          "insert into NASOSZV (ID, KDZV, PR) values (9201, 415, 60)",
          "insert into ZRATIP (ID, TIP, CIST) values (9201, 1, 20)",
          "insert into PARDIZ (ID, P) values (9201, 100)",
          "insert into BREAD (ID, PMG) values (9201, 1000)",
          "insert into DISPCANDLEZV (ID, KOD, V) values (9201, 1, 90)",
          "insert into PIPESBAKEZV (ID, TYPEFUEL, KOD, DOLYA) values (9201, 0, 1, 100)"});
    // The temporary byte array lives until the end of the full expression, so the pointer stays
    // valid during Exec. Keeping only the pointer in a variable would leave it dangling.
    for (int method : {2, 5, 9, 10, 37, 61, 60})
        Exec({QStringLiteral("execute procedure COPYMETODICS(%1, 9201, 9202)").arg(method).toUtf8().constData()});
    // Each table has one source row, so a count of exactly 1 shows both that it was copied and
    // that no second method copied it again.
    for (const char* table : {"PARFAKEL", "FAKELZV", "NASOSZV", "ZRATIP", "PARDIZ", "BREAD", "DISPCANDLEZV", "PIPESBAKEZV"})
        EXPECT_EQ(Value(QStringLiteral("select count(*) from %1 where ID = 9202").arg(QLatin1String(table))),
                  QStringLiteral("1"))
            << table;
}

}   // namespace flares_data

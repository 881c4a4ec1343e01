// The two control-schedule loaders on a union of two nature users whose inventories share an
// emission source number and a release source number.

#include "TattlerFixture.h"

#include "modules/journal/core/AirScheduleLoading.h"
#include "modules/journal/core/ControlScheduleCommon.h"
#include "modules/journal/core/EmissionScheduleLoading.h"

#include "platform/sheet/testing/TestWorkbook.h"

#include <QTemporaryDir>

namespace tattler {

class ScheduleLoadersTest : public TattlerFixture
{
protected:
    static void SetUpTestSuite()
    {
        TattlerFixture::SetUpTestSuite();
        Exec({
            "insert into B0002 (KOD, SNAZ) values ('0000020', 'Холдинг')",
            "insert into B0002 (KOD, SNAZ, OWNERID) values ('0000021', 'Завод 1', '0000020')",
            "insert into B0002 (KOD, SNAZ, OWNERID) values ('0000022', 'Завод 2', '0000020')",
            "insert into B0302 (KODP, YEAR_, NIZ, REG) values ('0000021', 0, 1, '77')",
            "insert into B0302 (KODP, YEAR_, NIZ, REG) values ('0000021', 0, 2, '77')",
            "insert into B0302 (KODP, YEAR_, NIZ, REG) values ('0000022', 0, 1, '77')",
            "insert into B0101 (ID, KODP, YEAR_, NIZ, IN_, KODR) values (9101, '0000021', 0, 1, '0001', 77)",
            "insert into B0101 (ID, KODP, YEAR_, NIZ, IN_) values (9102, '0000021', 0, 2, '0002')",
            "insert into B0101 (ID, KODP, YEAR_, NIZ, IN_) values (9201, '0000022', 0, 1, '0001')",
            "insert into B03011 (KODP, ID, KV, KDZV) values ('0000021', 9101, -1, '301')",
            "insert into B03011 (KODP, ID, KV, KDZV) values ('0000021', 9102, -1, '301')",
            "insert into B03011 (KODP, ID, KV, KDZV) values ('0000022', 9201, -1, '301')",
            "update or insert into SPR01 (ID, VAL, NAME) values (43, 5, 'в год') matching (ID, VAL)",
            "insert into SPRLAB (NSVID, NAME) values (5, 'Лаборатория завода')",
        });
    }
    QString Format(TFormatKind kind, const char* rules)
    {
        const int id = CreateLoadFormat(*DM, kind);
        DM->ExecSql(QStringLiteral("update PAYMENT_XLS_RULES set %1 where IDM = ?").arg(QLatin1String(rules)), {id});
        return QString::number(id);
    }
    QString Book(const TXlsSheetRows& rows)
    {
        const QString path = folder_.filePath(QStringLiteral("schedule%1.xlsx").arg(++books_));
        EXPECT_TRUE(WriteTestWorkbook(path, rows));
        return path;
    }
    // A: source, B: its name, C: release source, D: its name, E: method, F: pollutant, G: its name,
    // H: periodicity.
    TAirSourceTables ReadAirSchedule(const TScheduleContext& context, const QString& method)
    {
        const QString format = Format(TFormatKind::AirSchedule,
                                      "WORKSHEET = 1, COL = 2, COL11 = 1, COL12 = 2, COL03 = 3, COL04 = 4, COL02 = 5, "
                                      "COL07 = 6, COL08 = 7, COL01 = 8");
        const QString book = Book({{"Источник", "Наименование", "ИВ", "Наименование ИВ", "Методика"},
                                   {"1", "Труба", "0001", "Котел", method, "0301", "Азота диоксид", "12 раз в год"},
                                   {"2", "Вентиляция", "0002", "Сварка", "15", "0301", "Азота диоксид", "ежеквартально"}});
        TAirSourceTables tables;
        EXPECT_EQ(LoadAirScheduleFile(*DM, book, format, context, tables), TFormatLoadOutcome::Read);
        return tables;
    }
    QString Value(const char* sql) { return DM->GetSqlValue(QString::fromUtf8(sql)); }

    QTemporaryDir folder_;
    int books_ = 0;
};

TEST_F(ScheduleLoadersTest, AirScheduleWritesMethodsAndSamplingOfStoredSources)
{
    const TScheduleContext single{QStringLiteral("0000021"), QStringLiteral("77"), false, QStringLiteral("г. Москва")};
    const TAirSourceTables tables = ReadAirSchedule(single, QString());
    ASSERT_EQ(tables.Release.size(), 2);
    EXPECT_EQ(tables.Release[0].Id, QStringLiteral("9101"));
    ASSERT_EQ(tables.Pollutants.size(), 2);
    EXPECT_EQ(tables.Pollutants[0].Period, QStringLiteral("в год"));
    EXPECT_NE(GetPrevFormat(*DM, AirScheduleFormatConst), QStringLiteral("-1"));

    ASSERT_EQ(WriteAirSchedule(*DM, tables, single), TAirWriteOutcome::Written);
    EXPECT_EQ(Value("select KODR from B0101 where ID = 9101"), QStringLiteral("77"));   // an empty method cell
    EXPECT_EQ(Value("select KOD || '/' || KODR from B0101 where ID = 9102"), QStringLiteral("4/15"));
    EXPECT_EQ(Value("select CONTROLPERIOD || '/' || CONTROLPERIODN from B03011 where ID = 9101"), QStringLiteral("5/12"));
    EXPECT_EQ(Value("select CONTROLPERIOD || '/' || CONTROLPERIODN from B03011 where ID = 9102"), QStringLiteral("4/0"));

    // The union's shared release source number keeps both members' methods.
    const TScheduleContext wholeUnion{QStringLiteral("0000020"), QStringLiteral("77"), true, QStringLiteral("г. Москва")};
    ASSERT_EQ(WriteAirSchedule(*DM, ReadAirSchedule(wholeUnion, QStringLiteral("33")), wholeUnion), TAirWriteOutcome::Written);
    EXPECT_EQ(Value("select KODR from B0101 where ID = 9101"), QStringLiteral("77"));
    EXPECT_EQ(Value("select KODR from B0101 where ID = 9201"), QString());

    const TScheduleContext stranger{QStringLiteral("0000029"), QStringLiteral("77"), false, QString()};
    EXPECT_EQ(WriteAirSchedule(*DM, tables, stranger), TAirWriteOutcome::Closed);
}

TEST_F(ScheduleLoadersTest, EmissionScheduleFlagsSourcesAndRecordsControlPointsOnce)
{
    // A: source, B: its name, C: pollutant, D: its name, E: periodicity, F: method, G: gas flow.
    const QString format = Format(TFormatKind::EmissionSchedule,
                                  "WORKSHEET = 1, COL = 2, COL11 = 1, COL12 = 2, COL07 = 3, COL08 = 4, COL01 = 5, "
                                  "COL02 = 6, COL24 = 7");
    const QString book = Book({{"Источник"},
                               {"", "", "0333", "Сероводород"},
                               {"1", "Труба", "0301", "Азота диоксид", "раз в год", "М-1", "2,5"},
                               {"", "", "0304", "Азота оксид", "раз в год", "М-1"},
                               {"2", "Вентиляция", "0123", "Железа оксид", "раз в год", "М-2", "1"}});
    const TScheduleContext wholeUnion{QStringLiteral("0000020"), QStringLiteral("77"), true, QStringLiteral("г. Москва")};
    TEmissionSchedule schedule;
    ASSERT_EQ(LoadEmissionScheduleFile(*DM, book, format, QStringLiteral("5"), wholeUnion, schedule), TFormatLoadOutcome::Read);
    ASSERT_EQ(schedule.Emission.size(), 2);
    ASSERT_EQ(schedule.Controls.size(), 3);   // none above the first source number
    EXPECT_EQ(schedule.Controls[1].Niz, 1);
    EXPECT_EQ(schedule.Controls[1].Kdzv, 304);
    EXPECT_EQ(schedule.Controls[0].Vol, 2.5);
    EXPECT_EQ(schedule.Controls[0].Method, QStringLiteral("М-1"));
    EXPECT_EQ(GetPrevFormat(*DM, EmissionScheduleFormatConst), format);
    EXPECT_EQ(GetPrevLaboratory(*DM), QStringLiteral("5"));
    EXPECT_EQ(LaboratoryName(*DM, GetPrevLaboratory(*DM)), QStringLiteral("Лаборатория завода"));

    for (int pass = 0; pass < 2; ++pass) {
        ASSERT_EQ(WriteEmissionSchedule(*DM, schedule, QStringLiteral("5"), wholeUnion), TAirWriteOutcome::Written);
        // Source 1 of both members is flagged, each member gets its laboratory and control points.
        EXPECT_EQ(Count("select count(*) from B0302 where KHA = 1 and KODP in ('0000021', '0000022')"), 3);
        EXPECT_EQ(Count("select count(*) from MONTLAB where NSVID = 5 and IDPOL = '-'"), 2);
        EXPECT_EQ(Count("select count(*) from MONTPOK where NSVID = 5 and SREDA = 4 and KSR = 1"), 5);
        EXPECT_EQ(Count("select count(*) from MONTPOK where KODP = '0000022' and NT = 1"), 2);
    }
    const TScheduleContext single{QStringLiteral("0000021"), QStringLiteral("77"), false, QString()};
    ASSERT_EQ(WriteEmissionSchedule(*DM, schedule, QStringLiteral("6"), single), TAirWriteOutcome::Written);
    EXPECT_EQ(Count("select count(*) from MONTLAB where KODP = '0000021' and NSVID = 6"), 1);
    EXPECT_EQ(Count("select count(*) from MONTPOK where NSVID = 6"), 0);
}

}   // namespace tattler

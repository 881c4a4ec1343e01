// The gas outflow of a destroyed single pipeline, a strand of a multi-strand pipeline and a process
// line: the worked example, the checks, the time table with its stages and the stationary switch,
// the subsonic Mach number of short sections, the rounding of the trunk length and the description
// lines on the test database.

#include "HazardFixture.h"
#include "MethodRowInputs.h"

#include "modules/hazard/core/mapwindow/MapMethod.h"
#include "modules/hazard/core/pipeline/PipeOutflow.h"

#include <cmath>
#include <memory>

using namespace heldra;

namespace {

// The worked example of a single pipeline: the first section 30 km from КС1, the second 70 km from
// КС2, both line valves 10 km off and closing after a minute.
TMethodRow Trunk(std::initializer_list<std::pair<const char*, double>> changes = {})
{
    return Inputs({{"N", 0.01},    {"D", 1},      {"Q0", 100},   {"K1", 0.7},  {"V", 1.31},  {"K3", 500},  {"WIND_TEMP", 288},
                   {"GMIN", 0.9},  {"K14", 288},  {"X", 100000}, {"P", 7.4},   {"METEO_PPA", 5}, {"WIND_DEGREE", 1}, {"T", 10},
                   {"QE1", 6.5},   {"QE2", 5.5},  {"G1_1", 288}, {"G1_2", 288}, {"Z1", 30000}, {"Z2", 70000}, {"XI", 10000},
                   {"XJ", 10000},  {"XT", 60},    {"XT1", 60},   {"ZI", 60},   {"ZI1", 60},  {"KATM", 2}},
                  changes);
}

TMethodRow TechLine(std::initializer_list<std::pair<const char*, double>> changes = {})
{
    return Inputs({{"N", 0.01}, {"D", 0.5}, {"V", 1.3}, {"K3", 500}, {"DT", 1.4}, {"ZI", 30}, {"Z1", 500}, {"GMIN", 0.9},
                   {"WIND_TEMP", 288}, {"K2", 5}, {"X", 20000}, {"WIND_DEGREE", 1}, {"T", 60}},
                  changes);
}

template <class TMethod>
TMethodRow Calculated(TMethodRow row)
{
    EXPECT_TRUE(TMethod().CheckAllParam(row).isEmpty());
    EXPECT_TRUE(TMethod().Calculate(row).isEmpty());
    return row;
}

}   // namespace

class GasOutflow : public HazardFixture
{
protected:
    void SetUp() override { CreateDM(); }
};

TEST_F(GasOutflow, SinglePipelineWorkedExample)
{
    const TMethodRow row = Calculated<TSinglePipeOutflowMethod>(Trunk());
    EXPECT_NEAR(row.Value(QStringLiteral("G")), 810.19, 0.005);
    EXPECT_NEAR(row.Value(QStringLiteral("K2")), 6.770, 0.0005);
    EXPECT_NEAR(row.Value(QStringLiteral("K4")), 48611, 1);
    EXPECT_NEAR(row.Value(QStringLiteral("G2_1")), 1.2303e6, 0.00005e6);
    EXPECT_NEAR(row.Value(QStringLiteral("K6")), 113876, 1);
    EXPECT_NEAR(row.Value(QStringLiteral("WIND_SPEED")), 412.04, 0.005);
    EXPECT_NEAR(row.Value(QStringLiteral("K8")), 9374.8, 0.05);
    EXPECT_NEAR(row.Value(QStringLiteral("TVO")), 962.25, 0.005);
    EXPECT_NEAR(row.Value(QStringLiteral("TVE")), 0.2728, 0.00005);
    // The totals are the two stages of each section.
    EXPECT_DOUBLE_EQ(row.Value(QStringLiteral("K17")), row.Value(QStringLiteral("SF")) + row.Value(QStringLiteral("K15")));
    EXPECT_DOUBLE_EQ(row.Value(QStringLiteral("K15")), row.Value(QStringLiteral("K11")) * row.Value(QStringLiteral("K9")));

    // Δt 1 up to 10 s: 0.1, 1.1, ..., 9.1; the rate after closing stays at G1(tл) until tл.
    const QList<TOutflowRow> table = OutflowTable(TSinglePipeOutflowMethod().Series(row), 1, 10);
    ASSERT_EQ(table.size(), 10);
    EXPECT_DOUBLE_EQ(table.front().Time, 0.1);
    EXPECT_NEAR(table.back().Time, 9.1, 1e-9);
    for (const TOutflowRow& line : table)
        EXPECT_DOUBLE_EQ(line.CutOff[0], row.Value(QStringLiteral("K9")));
    const QList<TOutflowRow> longer = OutflowTable(TSinglePipeOutflowMethod().Series(row), 30, 100);
    ASSERT_EQ(longer.size(), 4);
    EXPECT_DOUBLE_EQ(longer[1].CutOff[0], row.Value(QStringLiteral("K9")));
    EXPECT_NEAR(longer[3].CutOff[0],
                row.Value(QStringLiteral("K9")) * std::exp(-(90.1 - 60) / row.Value(QStringLiteral("K11"))), 1e-9);
    // At the closing time itself the rate has not begun to fall.
    EXPECT_EQ(CutOffFlow(60, 60, 5, 10), 5);
    EXPECT_LT(CutOffFlow(60.1, 60, 5, 10), 5);
    const TOutflowTransient first{row.Value(QStringLiteral("G2_1")), row.Value(QStringLiteral("K6")), row.Value(QStringLiteral("TVO")),
                                  row.Value(QStringLiteral("TVE"))};
    EXPECT_NEAR(table.front().Flow[0], first.Flow(0.1), 1e-9);
    // A step not positive gives no table.
    EXPECT_TRUE(OutflowTable(TSinglePipeOutflowMethod().Series(row), 0, 10).isEmpty());
}

TEST_F(GasOutflow, ChecksOfTheTrunkMethodsAndTheProcessLine)
{
    // k 1 and k 0 have their own lines; the zero temperatures and a negative step are refused too.
    for (const TPipeOutflowMethod* method : std::initializer_list<const TPipeOutflowMethod*>{
             new TSinglePipeOutflowMethod, new TMultistrandOutflowMethod}) {
        const std::unique_ptr<const TPipeOutflowMethod> owned(method);
        EXPECT_EQ(method->CheckAllParam(Trunk({{"V", 1}})), QStringList{QStringLiteral("- показатель адиабаты газа не может быть равен 1")});
        EXPECT_EQ(method->CheckAllParam(Trunk({{"V", 0}})), QStringList{QStringLiteral("- не указан показатель адиабаты газа")});
        EXPECT_EQ(method->CheckAllParam(Trunk({{"WIND_TEMP", 0}, {"K14", 0}})),
                  (QStringList{QStringLiteral("- не указана средняя температура газа до разрыва"),
                               QStringLiteral("- не указана средняя температура газа на отсеченном участке")}));
        EXPECT_EQ(method->CheckAllParam(Trunk({{"WIND_DEGREE", -1}})),
                  QStringList{QStringLiteral("- шаг расчета должен быть больше нуля")});
        const QStringList all = method->CheckAllParam(TMethodRow());
        ASSERT_EQ(all.size(), 14);
        EXPECT_EQ(all.front(), QStringLiteral("- не указана продолжительность расчета"));
        EXPECT_EQ(all.back(), QStringLiteral("- не указано расстояния от места разрыва до КС2"));
    }
    const TTechLineOutflowMethod line;
    EXPECT_TRUE(line.CheckAllParam(TechLine()).isEmpty());
    const QStringList missing = line.CheckAllParam(TechLine({{"X", 0}, {"K2", 0}, {"DT", 0}, {"ZI", 0}}));
    ASSERT_EQ(missing.size(), 3);
    EXPECT_TRUE(missing[0].startsWith(QStringLiteral("- не указана длина магистрального газопровода")));
    EXPECT_EQ(missing[1], QStringLiteral("- не указано давление газа в МГ на входе площадочного сооружения"));
    EXPECT_EQ(missing[2], QStringLiteral("- не указан внутренний диаметр магистрального газопровода"));
}

TEST_F(GasOutflow, SubsonicMachOfShortSections)
{
    // 100 m with λ 0.01, d 1.4 m and k 1.3 has its subsonic root, not the supersonic end near 10.
    const double mach = SubsonicMach(100, 1.3, 0.01, 1.4);
    EXPECT_NEAR(mach, 0.565, 0.005);
    EXPECT_NEAR(MachEquationRight(mach, 1.3), 1.3 * 0.01 * 100 / 2.8, 0.001);
    EXPECT_EQ(SubsonicMach(0, 1.3, 0.01, 1.4), 1);
    EXPECT_EQ(MachEquationRight(0, 1.3), 0);
    // Longer sections flow slower.
    EXPECT_LT(SubsonicMach(10000, 1.3, 0.01, 1.4), 0.2);
}

TEST_F(GasOutflow, MultistrandStagesAndStationarySwitch)
{
    // Without the stations' gas the sections hold their own gas only.
    const TMethodRow fed = Calculated<TMultistrandOutflowMethod>(Trunk());
    const TMethodRow plain = Calculated<TMultistrandOutflowMethod>(Trunk({{"XT", 0}, {"XT1", 0}}));
    EXPECT_EQ(plain.Value(QStringLiteral("K4")), 0);
    EXPECT_NEAR(fed.Value(QStringLiteral("G2_1")) - plain.Value(QStringLiteral("G2_1")), fed.Value(QStringLiteral("K4")), 1e-6);
    EXPECT_NEAR(plain.Value(QStringLiteral("G2_2")) - fed.Value(QStringLiteral("G2_2")), fed.Value(QStringLiteral("K5")), 1e-6);
    EXPECT_DOUBLE_EQ(fed.Value(QStringLiteral("DT")), std::sqrt(2.0));
    EXPECT_DOUBLE_EQ(fed.Value(QStringLiteral("SF")), fed.Value(QStringLiteral("K19")) * fed.Value(QStringLiteral("WIND_SPEED")));

    // Valves closed at 0: stage 2 starts at G1(0)·exp(−0.1/εx).
    const TMethodRow closed = Calculated<TMultistrandOutflowMethod>(Trunk({{"ZI", 0}, {"ZI1", 0}, {"T", 3000}, {"WIND_DEGREE", 10}}));
    const TOutflowTransient first{closed.Value(QStringLiteral("G2_1")), closed.Value(QStringLiteral("K6")),
                                  closed.Value(QStringLiteral("TVO")), closed.Value(QStringLiteral("TVE"))};
    const QList<TOutflowRow> table = OutflowTable(TMultistrandOutflowMethod().Series(closed), 10, 3000);
    ASSERT_FALSE(table.isEmpty());
    EXPECT_NEAR(table.front().CutOff[0], first.Flow(0) * std::exp(-0.1 / closed.Value(QStringLiteral("K11"))), 1e-6);
    // Once the transient falls to Gстац the next rows decay from it.
    const double stationary = closed.Value(QStringLiteral("K21"));
    qsizetype at = 0;
    while (at < table.size() && table[at].Flow[0] > stationary)
        ++at;
    ASSERT_LT(at + 1, table.size());
    EXPECT_DOUBLE_EQ(table[at].Flow[0], first.Flow(table[at].Time));
    EXPECT_NEAR(table[at + 1].Flow[0],
                stationary * std::exp(-(table[at + 1].Time - table[at].Time) / closed.Value(QStringLiteral("K23"))), 1e-9);

    // A step whose result is not a number stops with its message and a 0 in its column.
    TMethodRow broken = Trunk({{"X", 10000}});
    EXPECT_EQ(TMultistrandOutflowMethod().Calculate(broken), QStringLiteral("Проверьте данные для расчета Po"));
    EXPECT_EQ(broken.Value(QStringLiteral("K2")), 0);
    EXPECT_TRUE(broken.IsNull(QStringLiteral("K6")));
}

TEST_F(GasOutflow, ProcessLineAndDescriptionLines)
{
    const TMethodRow row = Calculated<TTechLineOutflowMethod>(TechLine({{"X", 1234.6}}));
    const double k = 1.3;
    const double a0 = row.Value(QStringLiteral("WIND_SPEED"));
    EXPECT_NEAR(row.Value(QStringLiteral("K23")), 2 * 1235 / (3 * a0) * std::sqrt(k * 0.01 * 1235 / 1.4), 1e-9);
    EXPECT_DOUBLE_EQ(row.Value(QStringLiteral("K11")), row.Value(QStringLiteral("TVO")));
    EXPECT_DOUBLE_EQ(row.Value(QStringLiteral("K17")), row.Value(QStringLiteral("K16")) + row.Value(QStringLiteral("K15")));
    // Closed at 0, the stage-2 column starts at G1(0)·exp(−0.1/εx).
    const TMethodRow closed = Calculated<TTechLineOutflowMethod>(TechLine({{"ZI", 0}}));
    const QList<TOutflowRow> table = OutflowTable(TTechLineOutflowMethod().Series(closed), 1, 5);
    ASSERT_EQ(table.size(), 5);
    EXPECT_NEAR(table.front().CutOff[0], closed.Value(QStringLiteral("K9")) * std::exp(-0.1 / closed.Value(QStringLiteral("K11"))),
                1e-9);

    // The lines of the accident: a value of 0 is written "-".
    ExecAndCommit({"insert into HELDRA_FAILURE (ID, KODP, REG) values ('GO1', '0000001', '50')"});
    TMethodRow strand = Calculated<TMultistrandOutflowMethod>(Trunk());
    strand.Set(QStringLiteral("K7"), 0);
    WriteDescriptorLines(QStringLiteral("GO1"), TMultistrandOutflowMethod().Descriptors(strand));
    const auto lines = DM->GetRows(QStringLiteral("select ID, EINAME, VAL from HELDRA_DESCR where IDM='GO1' order by ID"));
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0].value(1).toString(), QStringLiteral("кг."));
    EXPECT_NE(lines[0].value(2).toString(), QStringLiteral("-"));
    EXPECT_EQ(lines[1].value(2).toString(), QStringLiteral("-"));
    WriteDescriptorLines(QStringLiteral("GO1"), TSinglePipeOutflowMethod().Descriptors(Calculated<TSinglePipeOutflowMethod>(Trunk())));
    EXPECT_EQ(DM->GetSqlValue(QStringLiteral("select count(*) from HELDRA_DESCR where IDM='GO1'")), QStringLiteral("6"));
}

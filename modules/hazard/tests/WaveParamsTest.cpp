// The wave parameters of the fuel-air cloud on the test database (the tables over distance and over
// time, their ranges and failures) and the texts of the wave page and the window's reports.
#include "HazardFixture.h"

#include "modules/hazard/core/explosion/FuelAirReports.h"
#include "modules/hazard/core/explosion/WaveParamTexts.h"

#include <cmath>

using namespace heldra;

// Compares the stored wave tables with TCloudWave, which is called directly for the same distance
// and time. That shows the tables carry the right arguments and lose nothing in the database; the
// formulas themselves are checked for λ and the reflected decrement.
class WaveParams : public HazardFixture
{
protected:
    void SetUp() override { CreateDM(); }

    // A method row of 46000 MJ in air of 101325 Pa, the table to 500 m by 100 m.
    static TMethodRow row(std::initializer_list<std::pair<const char*, double>> changes = {})
    {
        // Clears the previous W1 rows first, so a test can call row() again with other values.
        DM->ExecSql(QStringLiteral("delete from HELDRA_INFO where IDM='W1'"));
        DM->ExecSql(QStringLiteral("delete from HELDRA_FAILURE where ID='W1'"));
        DM->ExecSql(QStringLiteral("insert into HELDRA_FAILURE (ID, KODP, REG) values ('W1', '0000001', '50')"));
        TMethodRow method = InsertMethodRow(QStringLiteral("W1"), 1);
        for (const auto& [column, value] :
             {std::pair{"QE1", 46000.0}, {"METEO_PPA", 101325.0}, {"V", 500.0}, {"WIND_TEMP", 100.0}})
            method.Set(QLatin1String(column), value);
        // Applied after the defaults, so a change to the same column wins.
        for (const auto& [column, value] : changes)
            method.Set(QLatin1String(column), value);
        SaveMethodRow(method);
        // Hands back the row as read from the database with the columns the calculation asks for,
        // not the object that was just filled.
        return *LoadMethodRow(QStringLiteral("W1"), 1, WaveParamColumns());
    }
    // A table is found by the row's id, the wave type (DELTAT) and the parameter (DELAYT). VAL01
    // is the distance, VAL03 the value and VAL04 the time; sorting by distance and then time lets
    // the tests pick rows by index.
    static std::vector<QVariantList> rows(const TMethodRow& method, TWaveType type, TWaveParam parameter)
    {
        return DM->GetRows(QStringLiteral("select VAL01, VAL03, VAL04 from HELDRA_ADDITION where IDM=? and DELTAT=? and "
                                          "DELAYT=? order by VAL01, VAL04"),
                           {method.Id, static_cast<int>(type), static_cast<int>(parameter)});
    }
};

TEST_F(WaveParams, ParametersOverDistance)
{
    TMethodRow method = row();
    ASSERT_EQ(CalcWaveParams(method, TWaveType::Incident, TWaveParam::CompressionAmplitude, TWaveFormMode::Moment),
              TWaveTableOutcome::Done);
    const auto incident = rows(method, TWaveType::Incident, TWaveParam::CompressionAmplitude);
    // The table starts one step out and includes its end: 100, 200, 300, 400 and 500 m. A row at 0
    // m would have λ = 0, for which there is no wave.
    ASSERT_EQ(incident.size(), 5u);
    EXPECT_EQ(incident.front().value(0).toDouble(), 100);
    const TCloudWave wave(46000, 101325);
    const double lambda = wave.CalcLambda(100);
    // For 46000 MJ, 100 m gives λ = 10000/7719.4 ≈ 1.295. The air pressure has no part in λ.
    EXPECT_NEAR(lambda, 100 * 100 / std::cbrt(46000e7), 1e-12);
    EXPECT_DOUBLE_EQ(incident.front().value(1).toDouble(), wave.CalcDPPlus(TWaveType::Incident, lambda));
    // The reflected wave is stronger and has its own table.
    CalcWaveParams(method, TWaveType::Reflected, TWaveParam::CompressionAmplitude, TWaveFormMode::Moment);
    EXPECT_GT(rows(method, TWaveType::Reflected, TWaveParam::CompressionAmplitude).front().value(1).toDouble(),
              2 * incident.front().value(1).toDouble());
    // Calculating the reflected wave replaces the rows of its own type alone, so the five incident
    // ones are still there.
    EXPECT_EQ(rows(method, TWaveType::Incident, TWaveParam::CompressionAmplitude).size(), 5u);
    // The reflected decrement and wave form take K_y.
    EXPECT_NE(wave.CalcDecKi(TWaveType::Reflected, lambda), wave.CalcDecKi(TWaveType::Incident, lambda));
    // At λ ≈ 1.295, ln λ ≈ 0.259 and the decrement is 0.978 - 0.143 + 0.017 ≈ 0.852.
    EXPECT_DOUBLE_EQ(wave.CalcDecKi(TWaveType::Reflected, lambda),
                     0.978 - 0.554 * std::log(lambda) + 0.26 * std::pow(std::log(lambda), 2));
    // λ ≤ 0 gives 0 for every parameter.
    for (int p = 0; p <= 8; ++p)
        EXPECT_EQ(wave.Parameter(TWaveType::Reflected, static_cast<TWaveParam>(p), 0, 0.01), 0) << p;

    // A zero step steps by 1 m.
    method = row({{"V", 5}, {"WIND_TEMP", 0}});
    CalcWaveParams(method, TWaveType::Incident, TWaveParam::CompressionImpulse, TWaveFormMode::Moment);
    const auto metres = rows(method, TWaveType::Incident, TWaveParam::CompressionImpulse);
    ASSERT_EQ(metres.size(), 5u);
    EXPECT_EQ(metres.back().value(0).toDouble(), 5);

    // No energy: the old rows go and none come.
    method.Set(QStringLiteral("QE1"), 0);
    EXPECT_EQ(CalcWaveParams(method, TWaveType::Incident, TWaveParam::CompressionImpulse, TWaveFormMode::Moment),
              TWaveTableOutcome::NoRange);
    EXPECT_TRUE(rows(method, TWaveType::Incident, TWaveParam::CompressionImpulse).empty());
}

TEST_F(WaveParams, WaveFormAtAMomentAndAtAPoint)
{
    // TMO is the moment for the table over distance. ZI is the point for the table over time,
    // which runs from TVE to TME in steps of TVO.
    TMethodRow method = row({{"TMO", 0.005}, {"ZI", 200}, {"TVE", 0}, {"TME", 0.1}, {"TVO", 0.01}});
    const TCloudWave wave(46000, 101325);
    CalcWaveParams(method, TWaveType::Incident, TWaveParam::WaveForm, TWaveFormMode::Moment);
    const auto moment = rows(method, TWaveType::Incident, TWaveParam::WaveForm);
    ASSERT_EQ(moment.size(), 5u);
    const double lambda = wave.CalcLambda(100);
    EXPECT_DOUBLE_EQ(moment.front().value(1).toDouble(), wave.CalcWaveForm(TWaveType::Incident, 0.005, lambda));
    // The value has to differ from the one at time 0, or a calculation that ignored TMO would pass
    // as well.
    EXPECT_NE(moment.front().value(1).toDouble(), wave.CalcWaveForm(TWaveType::Incident, 0, lambda));

    CalcWaveParams(method, TWaveType::Reflected, TWaveParam::WaveForm, TWaveFormMode::Point);
    const auto point = rows(method, TWaveType::Reflected, TWaveParam::WaveForm);
    // Both ends of the time range count: 0 to 0.1 by 0.01 makes 11 rows, all for the single
    // distance of 200 m.
    ASSERT_EQ(point.size(), 11u);
    // Compared with a tolerance, because steps of 0.01 have no exact binary form and need not land
    // precisely on 0.1.
    EXPECT_NEAR(point.back().value(2).toDouble(), 0.1, 1e-12);
    // Row 3 is the fourth moment, 0 + 3·0.01 = 0.03.
    EXPECT_DOUBLE_EQ(point[3].value(1).toDouble(), wave.CalcWaveForm(TWaveType::Reflected, 0.03, wave.CalcLambda(200)));

    method.Set(QStringLiteral("TVO"), 0);
    EXPECT_EQ(CalcWaveParams(method, TWaveType::Reflected, TWaveParam::WaveForm, TWaveFormMode::Point),
              TWaveTableOutcome::NoTimeRange);
    EXPECT_TRUE(rows(method, TWaveType::Reflected, TWaveParam::WaveForm).empty());
}

TEST_F(WaveParams, PageTexts)
{
    EXPECT_EQ(WaveParamItems(TWaveType::Incident).size(), 8);
    EXPECT_EQ(WaveParamItems(TWaveType::Reflected).last(), QStringLiteral("Общее время действия отраженных волн на мишень"));
    EXPECT_EQ(WaveGridCaption(TWaveType::Reflected, TWaveParam::RarefactionAmplitude),
              QStringLiteral("Амплитуда отраженной волны разреж., кПа"));
    // Both the moment and the point are passed, and the mode decides which one the title names:
    // Point takes 200 and leaves 0,005 out.
    const TWaveChartTexts point =
        WaveChartTexts(TWaveType::Incident, TWaveParam::WaveForm, TWaveFormMode::Point, QStringLiteral("0,005"), QStringLiteral("200"));
    EXPECT_EQ(point.Title, QStringLiteral("Форма падающей волны на отметке 200, м"));
    EXPECT_EQ(point.BottomAxis, QStringLiteral("t, c"));
    EXPECT_TRUE(point.TimeAxis);
    // The labels carry the coefficients the calculation takes.
    EXPECT_TRUE(WaveFormulaLabel(TWaveType::Incident, TWaveParam::CompressionDuration).contains(QStringLiteral("= \\ 0.106 \\ + ")));
    EXPECT_TRUE(WaveFormulaLabel(TWaveType::Reflected, TWaveParam::CompressionAmplitude).contains(QStringLiteral("2.055")));
}

TEST_F(WaveParams, WaveReportVariables)
{
    // The wave form at a point has a template of its own; at a moment it shares the one for tables
    // over distance.
    EXPECT_EQ(WaveReportTemplate(TWaveParam::WaveForm, TWaveFormMode::Point), QStringLiteral("WaveForms.jdbr"));
    EXPECT_EQ(WaveReportTemplate(TWaveParam::WaveForm, TWaveFormMode::Moment), QStringLiteral("WaveParams.jdbr"));
    const QStringList moment = WaveReportVariables(QStringLiteral("A"), QStringLiteral("R"), TWaveType::Incident,
                                                   TWaveParam::WaveForm, TWaveFormMode::Moment, QStringLiteral("0,005"), QString());
    // Stops the test if the count is wrong, since the lines below are read by index.
    ASSERT_EQ(moment.size(), 9);
    EXPECT_EQ(moment.mid(0, 4), (QStringList{QStringLiteral("PID=A"), QStringLiteral("PIDM=R"), QStringLiteral("P1=0"), QStringLiteral("P2=7")}));
    EXPECT_EQ(moment[4], QStringLiteral("_ЗаголовокОтчета=Форма падающей волны на отметке времени 0,005 с"));
    EXPECT_TRUE(moment[6].contains(QStringLiteral("exp(-K<small><sub>i</sub></small>t/"))) << qPrintable(moment[6]);
    const QStringList decrement = WaveReportVariables(QStringLiteral("A"), QStringLiteral("R"), TWaveType::Incident,
                                                      TWaveParam::DecayDecrement, TWaveFormMode::Moment, QString(), QString());
    // The printed incident formula has a decimal comma and HTML entities (&#955; is λ). Its
    // coefficients 0.889, 0.356 and 0.105 differ from the reflected ones, 0.978, 0.554 and 0.26,
    // checked with the first test's decrement.
    EXPECT_TRUE(decrement[6].contains(QStringLiteral("=0,889-0,356ln&#955;+0,105"))) << qPrintable(decrement[6]);
}

TEST_F(WaveParams, FuelAirReportVariables)
{
    // Keeps the concentration equal to the stoichiometric one, so kind and regime are what changes
    // between the cases.
    auto variables = [](int kind, int regime) {
        TFuelAirReportInputs inputs;
        inputs.Kind = kind;
        inputs.Regime = regime;
        inputs.Concentration = 0.08;
        inputs.Stoichiometric = 0.08;
        inputs.AccidentId = QStringLiteral("A");
        inputs.RowId = QStringLiteral("R");
        return FuelAirReportVariables(inputs);
    };
    auto names = [](const QStringList& lines) {
        QStringList result;
        // Cuts at the first =, as the formulas in the values hold that sign too.
        for (const QString& line : lines)
            result << line.section(QLatin1Char('='), 0, 0);
        return result;
    };
    // A deflagration of kind 218: the two-line impulse formula and no addition.
    const QStringList deflagration = variables(218, 3);
    // The order matters as well as the names: the checks below read the lines by their place in
    // this list, 3 for the energy, 4 for the pressure and 5 for the impulse.
    EXPECT_EQ(names(deflagration), (QStringList{QStringLiteral("_Лист01"), QStringLiteral("_Лист02"), QStringLiteral("_Лист03"),
                                                QStringLiteral("_РасчетЕ"), QStringLiteral("_РасчетДавл"),
                                                QStringLiteral("_РасчетИмп"), QStringLiteral("_Оценка"), QStringLiteral("PID"),
                                                QStringLiteral("PIDM")}));
    EXPECT_TRUE(deflagration[5].contains(QStringLiteral("[0,2;0,8]<br>"))) << qPrintable(deflagration[5]);
    // &#8804; is ≤. With both concentrations at 0.08, equality falls under the "not above
    // stoichiometric" case.
    EXPECT_TRUE(deflagration[3].contains(QStringLiteral("&#8804;")));
    // Another kind's deflagration: P_x1 without a logarithm and the note on W.
    const QStringList other = variables(1, 2);
    EXPECT_TRUE(other[4].contains(QStringLiteral("P<sub>x1</sub> = (u<sup>2</sup>")));
    // The note takes index 6, where kind 218 has its assessment line.
    EXPECT_TRUE(other[6].startsWith(QStringLiteral("_Доп=")));
    // Kind 5: no class of combustion for regime 0, the class text for regime 2.
    EXPECT_FALSE(names(variables(5, 0)).contains(QStringLiteral("_ТипПревращения")));
    // Kind 1005 is treated as kind 5 and gets the same class text.
    EXPECT_TRUE(variables(1005, 2).join(QString()).contains(QStringLiteral("2 класс - дефлаграция")));
    // Kind 217 has only its sheets and keys.
    EXPECT_EQ(variables(217, 1), (QStringList{QStringLiteral("_Лист01=0"), QStringLiteral("_Лист02=0"), QStringLiteral("PID=A"),
                                              QStringLiteral("PIDM=R")}));
}

// The rules of the emission source card without windows: the fields a source type locks, the
// parameters derived from an edited one, the hours of a period, the texts of the transfers and of
// the calls to the monitoring and fee modules, and the numbers of the plan of measures, the
// perspective and the five-year emissions.

#include "modules/air/core/ReleaseSourceRules.h"
#include "modules/air/core/SourceCardRules.h"

#include "shared/data/kvMemoryData.h"

#include "platform/data/Field.h"
#include "platform/text/FormatSettings.h"

#include <gtest/gtest.h>

namespace {

// One source row with the parameters the rules read and write.
class SourceRow
{
public:
    // The type is set straight into the field, so no rule runs for it. The row stays in append
    // state, which lets Edit change fields without opening the row first, and unset parameters
    // read as 0.
    explicit SourceRow(int type)
    {
        data.FieldDefs().Add(QStringLiteral("TIZ"), ftInteger);
        for (const char* name : {"OB", "SK", "DI", "DL", "SH", "KN1", "KN2", "KK1", "KK2"})
            data.FieldDefs().Add(QLatin1String(name), ftFloat);
        data.Open();
        data.Append();
        data.FieldByName(QStringLiteral("TIZ"))->SetAsInteger(type);
    }
    // Types Value into Field as the user does: the rules run on the field's change.
    void Edit(const char* field, double value)
    {
        // The value must be in the row before the rules run, because they compute the derived
        // fields from the row.
        data.FieldByName(QLatin1String(field))->SetAsFloat(value);
        rules.FieldEdited(&data, QLatin1String(field));
    }
    double operator[](const char* field) const { return data.FieldByName(QLatin1String(field))->AsFloat(); }

    TkvMemoryData data;
    // The flag true makes the rules copy the first end of a point source to its second end. The
    // plan of measures uses false.
    TSourceParameterRules rules{true};
};

TEST(SourceCardRules, TypeLocksParametersAndAreaTypesLoseTheirVolume)
{
    // A true member means that the field is locked for this type.
    const TSourceFieldLocks area = SourceFieldLocks(3);
    EXPECT_TRUE(area.LengthWidth && area.Diameter && area.Flow);
    EXPECT_FALSE(area.AreaWidth || area.SecondEnd);
    const TSourceFieldLocks point = SourceFieldLocks(1);
    EXPECT_FALSE(point.LengthWidth || point.Diameter || point.Flow);
    EXPECT_TRUE(point.AreaWidth && point.SecondEnd);
    const TSourceFieldLocks linear = SourceFieldLocks(2);
    EXPECT_TRUE(linear.Diameter && linear.AreaWidth);
    EXPECT_FALSE(linear.SecondEnd);

    SourceRow row(3);
    row.Edit("OB", 2.5);
    // After Post the row is no longer being edited, so TypeChosen is tested on a stored row.
    row.data.Post();
    // The result tells whether a volume was dropped: type 3 loses its 2.5 and gives true, while
    // type 1 below gives false.
    EXPECT_TRUE(row.rules.TypeChosen(&row.data));
    EXPECT_EQ(row["OB"], 0);
    SourceRow point1(1);
    point1.Edit("OB", 2.5);
    EXPECT_FALSE(point1.rules.TypeChosen(&point1.data));
}

TEST(SourceCardRules, DerivedParametersFollowTheSourceType)
{
    SourceRow section(1);
    section.Edit("DL", 2);
    section.Edit("SH", 1);
    // A rectangular opening becomes a circle of equal area: 2 x 1 = 2, and the root of 4 x 2 / pi
    // is 1.5958.
    EXPECT_NEAR(section["DI"], 1.5958, 1e-4);

    SourceRow speed(1);
    speed.Edit("DI", 1);
    speed.Edit("OB", 10);
    // Speed is volume divided by the area of the opening: 10 / (pi x 1 / 4) = 12.732.
    EXPECT_NEAR(speed["SK"], 12.732, 1e-3);

    SourceRow volume(4);
    volume.Edit("DI", 2);
    volume.Edit("SK", 5);
    // For type 4 the speed gives the volume: 5 x pi x 2 x 2 / 4 = 15.708.
    EXPECT_NEAR(volume["OB"], 15.708, 1e-3);

    SourceRow linear(2);
    linear.Edit("KK1", 30);
    linear.Edit("KK2", 40);
    linear.Edit("OB", 10);
    linear.Edit("SK", 2);
    // The unset first end reads as 0;0, so the length to 30;40 is 50. The area 10 / 2 = 5 gives a
    // width of 0.1, and the diameter is 2 x 50 x 0.1 / (50 + 0.1) = 0.1996.
    EXPECT_NEAR(linear["DI"], 0.1996, 1e-4);
    linear.Edit("KN1", 100);   // type 2 keeps its second end
    EXPECT_EQ(linear["KK1"], 30);

    SourceRow pointEnds(6);
    pointEnds.Edit("KN1", 100);
    EXPECT_EQ(pointEnds["KK1"], 100);

    // A zero diameter leaves the speed, a zero length of a linear source its diameter.
    SourceRow noDiameter(1);
    noDiameter.Edit("SK", 7);
    // With no diameter the area is zero and no speed can be computed, so the 7 entered before must
    // stay.
    noDiameter.Edit("OB", 3);
    EXPECT_EQ(noDiameter["SK"], 7);
    EXPECT_FALSE(LinearSourceDiameter(10, 2, 5, 5, 5, 5).has_value());
}

TEST(SourceCardRules, PlanOfMeasuresDoesNotCopyPointEnds)
{
    SourceRow planned(1);
    // The rules are replaced before the edit, since they run inside it. KK1 is then never written
    // and reads as 0.
    planned.rules = TSourceParameterRules(false);
    planned.Edit("KN1", 100);
    EXPECT_EQ(planned["KK1"], 0);
}

TEST(SourceCardRules, PollutantMassesFollowTheSourceVolume)
{
    TkvMemoryData pollutant;
    for (const char* name : {"MOS", "MOG", "KONC2"})
        pollutant.FieldDefs().Add(QLatin1String(name), ftFloat);
    pollutant.Open();
    pollutant.Append();
    // Concentration is mass divided by volume, times 1000: 0.5 / 2 x 1000 = 250. The reverse call
    // below gives 100 x 0.5 / 1000 = 0.05.
    SetPollutantEmission(&pollutant, 0.5, 2.0, QStringLiteral("KONC2"));
    EXPECT_DOUBLE_EQ(pollutant.FieldByName(QStringLiteral("KONC2"))->AsFloat(), 250);
    SetPollutantConcentration(&pollutant, 100, 0.5, QStringLiteral("KONC2"));
    EXPECT_DOUBLE_EQ(pollutant.FieldByName(QStringLiteral("MOS"))->AsFloat(), 0.05);
    // With a volume of 0 there is nothing to divide by, so the field becomes null and does not
    // keep the earlier concentration.
    SetPollutantEmission(&pollutant, 1, 0.0, QStringLiteral("KONC2"));
    EXPECT_TRUE(pollutant.FieldByName(QStringLiteral("KONC2"))->IsNull());

    pollutant.FieldByName(QStringLiteral("MOS"))->SetAsFloat(1);
    pollutant.Post();
    // The yearly mass is the mass per second times the seconds in the hours, divided by a million:
    // 1 x 8760 x 3600 / 1000000 = 31.536.
    RecountEmissionsOverHours(&pollutant, 8760);
    EXPECT_NEAR(pollutant.FieldByName(QStringLiteral("MOG"))->AsFloat(), 31.536, 1e-9);
}

TEST(SourceCardRules, HoursOfAPeriod)
{
    struct Case { double hours; int period; bool accepted; };
    // The limit for a quarter is 8760 / 4 = 2190 and is itself allowed. The plan takes 2191, which
    // a quarter refuses, and the year ends at 8760. Negative hours are refused.
    const Case cases[] = {{2191, 2, false}, {2190, 3, true}, {2191, PlanPeriod, true}, {8760, YearPeriod, true},
                          {8761, YearPeriod, false}, {-1, PlanPeriod, false}, {-1, 1, false}};
    for (const Case& c : cases)
        EXPECT_EQ(PeriodHoursError(c.hours, c.period).isEmpty(), c.accepted) << c.hours << " in " << c.period;
    EXPECT_EQ(PeriodHoursError(2191, 1), QStringLiteral("Кол-во часов в квартал должно быть\r\n   в пределах от 0 до 2190"));
}

TEST(SourceCardRules, PeriodsAndTheirTransferCaptions)
{
    EXPECT_EQ(PeriodOfBoxItem(0), PlanPeriod);
    EXPECT_EQ(PeriodOfBoxItem(3), 3);
    EXPECT_EQ(PeriodOfBoxItem(5), YearPeriod);
    EXPECT_EQ(BoxItemOfPeriod(YearPeriod), 5);
    // The caption names where the data comes from, not the period it goes to. Quarter 3 takes from
    // quarter 2, quarter 1 from the plan, the year from the sum of the quarters, and the plan from
    // the year.
    EXPECT_EQ(TransferCaption(3, false), QStringLiteral("Перенос данных из 2 квартала без выбросов"));
    EXPECT_EQ(TransferCaption(3, true), QStringLiteral("Перенос данных из 2 квартала с выбросами"));
    EXPECT_EQ(TransferCaption(1, true), QStringLiteral("Перенос из плановых данных с выбросами"));
    EXPECT_EQ(TransferCaption(YearPeriod, false), QStringLiteral("Перенос как сумма квартальных данных без выбросов"));
    EXPECT_EQ(TransferCaption(PlanPeriod, false), QStringLiteral("Перенос данных из года без выбросов..."));
}

TEST(SourceCardRules, CopyNumberMustBeNewAndPositive)
{
    // Zero, blank text and the source's own number 12 are refused. Spaces around a number are
    // ignored, so " 13" passes.
    for (const char* refused : {"0", "", "  ", "12"})
        EXPECT_FALSE(CopyNumberAccepted(QString::fromLatin1(refused), 12)) << refused;
    EXPECT_TRUE(CopyNumberAccepted(QStringLiteral(" 13"), 12));
}

TEST(SourceCardRules, TaskStringsOfTheMonitoringAndFeeModules)
{
    // A zero number is written as an empty field and not as 0, while the period at the end is
    // written in full: 0 for the plan and 5 for the year.
    EXPECT_EQ(MonitoringTaskText(1, 12, 0, PlanPeriod), QStringLiteral("53051;1;1;-;12;;0"));
    EXPECT_EQ(MonitoringTaskText(1, 12, 303, 2), QStringLiteral("53051;1;1;-;12;303;2"));
    EXPECT_EQ(MonitoringTaskText(1, 0, 0, YearPeriod), QStringLiteral("53051;1;1;-;;;5"));
    EXPECT_EQ(Pod1TaskText(2, 7, 4), QStringLiteral("3041;2;1;-;7;4"));
    EXPECT_EQ(PaymentTaskText(2, 1, false), QStringLiteral("3102;1;0"));
    // The query knows no separate plan period, so plan and year both become 5, unlike in the task
    // text above.
    EXPECT_EQ(MonitoringQueryPeriod(PlanPeriod), 5);
    EXPECT_EQ(MonitoringQueryPeriod(YearPeriod), 5);
}

TEST(SourceCardRules, PlanOfMeasuresPerspectiveAndFiveYears)
{
    EXPECT_EQ(PlannedYearAfter(QDate(2012, 11, 15)), 2013);
    const TFormatSettingsScope scope;
    // The separators are set explicitly so that the expected text does not depend on the machine's
    // locale.
    FormatSettings().ThousandSeparator = QChar(0xA0);
    FormatSettings().DecimalSeparator = QLatin1Char(',');
    EXPECT_EQ(CostTotalText(1000 + 2500.5), QStringLiteral("3\u00A0500,50"));
    // The result is rounded to five decimals: 0.123456789 / 2 x 1000 = 61.7283945 becomes
    // 61.72839, and the tight tolerance would catch the unrounded number.
    EXPECT_NEAR(*PlannedConcentration(0.123456789, 2), 61.72839, 1e-9);
    // A volume as small as 0.0005 is treated like no volume, so there is no result.
    EXPECT_FALSE(PlannedConcentration(1, 0.0005).has_value());
    // The five years end with the given one. A year of 0 gives no titles at all.
    EXPECT_EQ(FiveYearTitles(2014), (QStringList{"2010", "2011", "2012", "2013", "2014"}));
    EXPECT_TRUE(FiveYearTitles(0).isEmpty());
}

}   // namespace

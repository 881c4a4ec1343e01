// The volume each reading of a water accounting journal gives by the kind of measurement.

#include "modules/water/core/JournalReadings.h"

#include <gtest/gtest.h>

using namespace hydrouse;

namespace {

TEST(JournalReadings, VolumeByKind)
{
    const struct
    {
        int Kind;
        TReading Reading;
        std::optional<double> Previous;
        std::optional<double> Rez, Rasx;
    } cases[] = {
        {11, {130.75, {}, 1.0, {}, {}}, 120.5, 10.25, {}},
        {21, {100.0, {}, 1.0, {}, {}}, 120.0, -20.0, {}},   // a replaced meter: negative, as computed
        {31, {130.0, {}, 1.0, {}, {}}, {}, 0.0, {}},         // no start value
        {13, {500.0, {}, 1.0, 8.0, {}}, 480.0, 20.0, 2.5},
        {23, {500.0, {}, 1.0, {}, {}}, 480.0, 0.0, 0.0},     // no working hours
        {41, {{}, {}, 1.0, 8.0, 50.0}, {}, 0.4, 50.0},
        {41, {{}, {}, 1.0, 8.5, 50.0}, {}, 0.4, 50.0},       // hours as a whole number, half to even
        {42, {12.0, 7.0, 1.0, {}, 0.0}, {}, 7.0, 0.0},        // no rate: the volume stays
        {42, {12.0, 7.0, 1.0, {}, 4.0}, {}, 3.0, 4.0},
        {43, {2.5, {}, 1.0, {}, 200.0}, {}, 0.4, 200.0},
        {44, {{}, {}, 1.0, 3.0, 2.0}, {}, 6.0, 2.0},
        {12, {{}, 33.0, 1.0, {}, {}}, {}, 33.0, {}},          // chart readings keep what was entered
    };
    for (const auto& c : cases) {
        TReading reading = c.Reading;
        ComputeReading(c.Kind, reading, c.Previous);
        EXPECT_EQ(reading.Rez.has_value(), c.Rez.has_value()) << c.Kind;
        if (reading.Rez && c.Rez)
            EXPECT_NEAR(*reading.Rez, *c.Rez, 1e-9) << c.Kind;
        if (c.Rasx)
            EXPECT_NEAR(reading.Rasx.value_or(-1), *c.Rasx, 1e-9) << c.Kind;
    }
}

TEST(JournalReadings, RepairClearsTheReading)
{
    TReading meter{130.0, 5.0, 1.0, 8.0, 2.0, QStringLiteral("7"), DeviceInRepair};
    ComputeReading(11, meter, 120.0);
    EXPECT_FALSE(meter.Pok || meter.Rez);
    TReading hours = {130.0, 5.0, 1.0, 8.0, 2.0, QStringLiteral("7"), DeviceInRepair};
    ComputeReading(13, hours, 120.0);
    EXPECT_FALSE(hours.Pok || hours.Vrch || hours.Rasx || hours.Rez);
    TReading chart = {{}, 5.0, 1.0, {}, {}, QStringLiteral("7"), DeviceInRepair};
    ComputeReading(22, chart, {});
    EXPECT_TRUE(chart.Ndiag.isEmpty());
    EXPECT_FALSE(chart.Rez);
    EXPECT_EQ(RateCaption(42), QStringLiteral("Удельный расход электроэнергии, кВт/м3"));
    EXPECT_EQ(RateCaption(11), QString());
}

}   // namespace

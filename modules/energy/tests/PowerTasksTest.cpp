/*
 * Checks two functions that need neither window nor database: one lists the task numbers offered
 * with or without an enterprise, the other turns a task code into the name of an opener and its
 * arguments.
 */
#include "modules/energy/core/PowerTasks.h"

#include <gtest/gtest.h>

namespace {

TEST(PowerTasks, TheRegistriesAlwaysThePassportsForAnEnterprise)
{
    // A blank of one space counts as no enterprise.
    EXPECT_EQ(powerdoc::TaskNumbers(" "), (QStringList{"1800", "1801"}));
    EXPECT_EQ(powerdoc::TaskNumbers("0000001"), (QStringList{"1800", "1801", "1820", "1830"}));
}

TEST(PowerTasks, EachCodeOpensItsWindow)
{
    const struct
    {
        int code;
        QString opener;
        QStringList args;
    } cases[] = {
        {10, "ShowHeatConsumptionWindow", {"10;1|2;"}},
        {200, "ShowMeterReadingsWindow", {"1|2"}},
        {201, "ShowMeterCalibrationWindow", {"1|2"}},
        {202, "EditCalibrationPeriod", {"1|2"}},
        {254, "ShowEquipmentListWindow", {"254", "10;1|2;"}},
        {256, "ShowEquipmentListWindow", {"256", "10;1|2;"}},
        {1800, "ShowPassportRegistry", {"1", "50", "2024"}},
        {1801, "ShowObjectRegistry", {"1", "50", "2024"}},
        {1820, "ShowPassportsWindow", {"18201", "1", "50", "2024"}},
        {1830, "ShowPassportsWindow", {"18201", "1", "50", "2024"}},
        {12, QString(), {}},
    };
    // Codes 10, 254 and 256 receive the second argument with a closing ";", and 1820 and 1830 the
    // third. Code 12 has no window, so its opener is empty.
    for (const auto& c : cases) {
        const powerdoc::TTaskWindow window = powerdoc::WindowOfTask(c.code, "10;1|2", "18201", "1|2", "1", "50", 2024);
        EXPECT_EQ(window.Opener, c.opener) << c.code;
        EXPECT_EQ(window.Args, c.args) << c.code;
    }
}

}   // namespace

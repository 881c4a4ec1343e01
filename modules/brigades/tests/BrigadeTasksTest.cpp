/*
 * Checks, through a table of task codes, which window opener and which arguments WindowOfTask
 * returns for a fixed enterprise, region and year.
 */
#include "modules/brigades/core/BrigadeTasks.h"

#include <gtest/gtest.h>

namespace {

TEST(BrigadeTasks, EachCodeOpensItsWindow)
{
    // Codes 1830 to 1832 pass themselves on as a fourth argument, 1811 does not; 4 stands for a
    // code without a window.
    const struct
    {
        int code;
        QString opener;
        QStringList args;
    } cases[] = {
        {1811, QStringLiteral("ShowBrigadeplanCalcWindow"), {"1", "50", "2024"}},
        {1830, QStringLiteral("ShowDepoCalcWindow"), {"1", "50", "2024", "1830"}},
        {1831, QStringLiteral("ShowDepoCalcWindow"), {"1", "50", "2024", "1831"}},
        {1832, QStringLiteral("ShowFDepoCalcWindow"), {"1", "50", "2024", "1832"}},
        {4, QString(), {}},
    };
    for (const auto& c : cases) {
        const brigadeplan::TTaskWindow window = brigadeplan::WindowOfTask(c.code, "1", "50", 2024);
        EXPECT_EQ(window.Opener, c.opener) << c.code;
        EXPECT_EQ(window.Args, c.args) << c.code;
    }
}

}   // namespace

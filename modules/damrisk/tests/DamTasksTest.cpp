#include "modules/damrisk/core/DamTasks.h"

#include <gtest/gtest.h>

namespace {

TEST(DamTasks, EachCodeOpensItsWindowOnTheAccident)
{
    const struct
    {
        int code;
        QString opener;
        QStringList args;
    } cases[] = {
        {4300, QStringLiteral("ShowDamBreachWindow"), {"1234", "0"}},
        {4301, QStringLiteral("ShowDamBreachWindow"), {"1234", "1"}},
        {4310, QStringLiteral("ShowMudflowWindow"), {"1234", "4310"}},
        {4311, QStringLiteral("ShowMudflowWindow"), {"1234", "4311"}},
        {4302, QString(), {}},
    };
    for (const auto& c : cases) {
        const damrisk::TTaskWindow window = damrisk::WindowOfTask(c.code, "1234");
        EXPECT_EQ(window.Opener, c.opener) << c.code;
        EXPECT_EQ(window.Args, c.args) << c.code;
    }
}

TEST(DamTasks, FactoryCodeLosesItsApostrophes)
{
    const std::pair<QString, QString> cases[] = {
        {"'0102'", "0102"}, {"0102", "0102"}, {"'O''Neil'", "O'Neil"}, {"'0102", "0102"}, {"", ""},
    };
    for (const auto& [code, plain] : cases)
        EXPECT_EQ(damrisk::UnquotedFactoryCode(code), plain) << qPrintable(code);
}

}   // namespace

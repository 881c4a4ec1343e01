#include "platform/gfx/SymbolFont.h"

#include <gtest/gtest.h>

TEST(SymbolFont, MarkupCommandsDrawTheirSigns)
{
    const struct { const char* command; char16_t sign; } cases[] = {
        {"alpha", u'α'}, {"Psi", u'Ψ'}, {"psi", u'ψ'}, {"le", u'≤'}, {"sqrt", u'√'}, {"varepsilon", u'ε'},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SymbolFontChar(MarkupSymbolCode(QString::fromLatin1(c.command))), QChar(c.sign)) << c.command;
}

TEST(SymbolFont, UnknownsGiveNothing)
{
    EXPECT_EQ(MarkupSymbolCode(QStringLiteral("nosuch")), 0);
    EXPECT_EQ(MarkupSymbolCode(QStringLiteral("ALPHA")), 0);   // commands are case-sensitive
    EXPECT_TRUE(SymbolFontChar(240).isNull());
    EXPECT_TRUE(SymbolFontChar(31).isNull());
    EXPECT_TRUE(SymbolFontChar(255).isNull());
}

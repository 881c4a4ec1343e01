// The task string, the task table, the settings SetParam edits and the placements of the module
// state.

#include "modules/production/core/ProdrefState.h"

#include "platform/text/Exception.h"

#include <gtest/gtest.h>

using namespace prodref;

// The semicolon makes a text a task. An empty variant counts as 1, read-only needs exactly "1" in
// the third field, and a fourth field is ignored. A bad third field just means false, while a bad
// task or variant throws.
TEST(ProdrefState, TaskStringsGiveVariantAndReadOnly)
{
    EXPECT_FALSE(ReadTaskString(QStringLiteral("406")));
    const struct
    {
        const char* text;
        int task, appType;
        bool readOnly;
    } cases[] = {{"406;", 406, 1, false}, {"406;2", 406, 2, false}, {"406;2;1", 406, 2, true},
                 {"406;2;x", 406, 2, false}, {"401;1;0;7", 401, 1, false}, {"403;1;1;x", 403, 1, true}};
    for (const auto& c : cases) {
        const std::optional<TTaskString> task = ReadTaskString(QString::fromLatin1(c.text));
        // Stops here on an empty optional, which the next lines dereference.
        ASSERT_TRUE(task) << c.text;
        EXPECT_EQ(task->Task, c.task) << c.text;
        EXPECT_EQ(task->Variant, c.appType) << c.text;
        EXPECT_EQ(task->ReadOnly, c.readOnly) << c.text;
    }
    EXPECT_THROW(ReadTaskString(QStringLiteral("x;1")), EConvertError);
    EXPECT_THROW(ReadTaskString(QStringLiteral("401;x;0")), EConvertError);
}

// 2301 is looked up as 301 and gives SPRPPR. The reduction has limits: 408 has a table but 1408
// has none, and 3401 gives an empty name although 401 and 1401 are known.
TEST(ProdrefState, TaskTableReducesTheThousands)
{
    EXPECT_EQ(ReferenceTableOfTask(401), QStringLiteral("PRODREF"));
    EXPECT_EQ(ReferenceTableOfTask(1401), QStringLiteral("PRODREF"));
    EXPECT_EQ(ReferenceTableOfTask(2301), QStringLiteral("SPRPPR"));
    EXPECT_EQ(ReferenceTableOfTask(408), QStringLiteral("SPRBAL"));
    EXPECT_EQ(ReferenceTableOfTask(1408), QString());
    EXPECT_EQ(ReferenceTableOfTask(3401), QString());
    const QStringList numbers = TaskNumbersText().split(QStringLiteral("\r\n"));
    EXPECT_EQ(numbers.size(), 19);
    EXPECT_EQ(numbers.first(), QStringLiteral("301"));
    EXPECT_EQ(numbers.last(), QStringLiteral("408"));
}

// Names are compared with case, so "const_dok" is a second entry. Setting a name again replaces
// its value in place, an empty value is kept as "Empty=", and only a missing value removes the
// entry.
TEST(ProdrefState, SetParamEditsTheSettingsByExactName)
{
    MS = TModuleState();
    SetModuleParam(QStringLiteral("CONST_DOK"), QStringLiteral("1,2,3,4"));
    SetModuleParam(QStringLiteral("const_dok"), QStringLiteral("9"));
    SetModuleParam(QStringLiteral("CONST_DOK"), QStringLiteral("5,6,7,8"));
    SetModuleParam(QStringLiteral("Empty"), QString(""));
    EXPECT_EQ(MS.Settings, (QStringList{"CONST_DOK=5,6,7,8", "const_dok=9", "Empty="}));
    SetModuleParam(QStringLiteral("CONST_DOK"), std::nullopt);
    EXPECT_EQ(MS.Settings, (QStringList{"const_dok=9", "Empty="}));
    // This name goes to a field of its own and not into the list, whose size therefore stays 2.
    SetModuleParam(QStringLiteral("id_waste"), QStringLiteral("72"));
    EXPECT_EQ(MS.IdWaste, QStringLiteral("72"));
    EXPECT_EQ(MS.Settings.size(), 2);
    AddDefaultMarkSettings(QStringLiteral("PR_FactoryList"));
    EXPECT_EQ(MS.Settings.size(), 2);   // only an empty list gets the defaults
}

// The two formats differ in strictness. In an initial code, split at backticks, a missing or
// unreadable number becomes 0, so "K`10`x" gives (10, 0, 0, 0) and a bare code has width 0. The
// comma-separated dock setting throws instead.
TEST(ProdrefState, PlacementsOfInitialCodesAndDockSettings)
{
    const TInitialCode initial = ReadInitialCode(QStringLiteral("K`10`20`600`400"));
    EXPECT_EQ(initial.Code, QStringLiteral("K"));
    EXPECT_EQ(initial.Placement, QRect(10, 20, 600, 400));
    EXPECT_EQ(ReadInitialCode(QStringLiteral("K`10`x")).Placement, QRect(10, 0, 0, 0));
    EXPECT_EQ(ReadInitialCode(QStringLiteral("K")).Placement.width(), 0);
    EXPECT_EQ(DockPlacement(QStringLiteral("5,6,700,500")), QRect(5, 6, 700, 500));
    EXPECT_THROW(DockPlacement(QStringLiteral("5,x,700,500")), EConvertError);
}

// Without arguments the program's name gives the file. A switch can replace that name, in lower
// case, and a full path after /INI= wins even when such a switch follows it.
TEST(ProdrefState, IniFileFromTheCommandLine)
{
    EXPECT_EQ(StartupIniFileName(QStringLiteral("/p"), QStringLiteral("vestra"), {}), QStringLiteral("/p/vestra.ini"));
    EXPECT_EQ(StartupIniFileName(QStringLiteral("/p"), QStringLiteral("host"), {QStringLiteral("-TARVIK")}),
              QStringLiteral("/p/tarvik.ini"));
    EXPECT_EQ(StartupIniFileName(QStringLiteral("/p"), QStringLiteral("host"),
                                 {QStringLiteral("/INI=/etc/a.ini"), QStringLiteral("-vestra")}),
              QStringLiteral("/etc/a.ini"));
}

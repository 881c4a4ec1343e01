// The hydrodynamic accident module's entries as its windows see them.

#include "modules/damrisk/core/DamTasks.h"
#include "modules/damrisk/ui/DamShow.h"

#include "shared/data/ModuleSettings.h"
#include "shared/forms/tests/ShellFixture.h"

#include "platform/text/Exception.h"
#include "platform/ui/testing/ModalWindows.h"

#include <QDate>

using namespace damrisk;

namespace {

class DamShow : public ShellFixture
{
protected:
    QStringList seen;
};

TEST_F(DamShow, TheTaskListSetsTheIniVariant)
{
    AppType = 1;
    RunGetTaskNumbers({QStringLiteral("SYSDBA"), QString(), db->Path(), QString(), QString(), QString(), QStringLiteral("0;2")});
    EXPECT_EQ(AppType, 2);
    RunGetTaskNumbers({QStringLiteral("SYSDBA"), QString(), db->Path(), QString(), QString(), QString(), QStringLiteral("0;7")});
    EXPECT_EQ(AppType, 2);
    EXPECT_EQ(ProductVariant, 7);
}

TEST_F(DamShow, TheMudflowWindowGetsTheAccident)
{
    Openers().Register(QStringLiteral("ShowMudflowWindow"), [this](const QStringList& args) {
        seen << args.join(QLatin1Char('|'));
        return true;
    });
    EXPECT_EQ(RunShow({QStringLiteral("SYSDBA"), QString(), db->Path(), QStringLiteral("0000001"), QStringLiteral("2024"),
                       QStringLiteral("50"), QStringLiteral("4310;1;0;1234")}),
              0);
    EXPECT_EQ(seen, QStringList{QStringLiteral("1234|4310")});
}

TEST_F(DamShow, ThePitFireWindowWorksOnTheFactoryCodeAndStoredValues)
{
    Openers().Register(QStringLiteral("ShowPitFireWindow"), [this](const QStringList& args) {
        seen << args.join(QLatin1Char('|')) + QLatin1Char('|') + QString::number(CurYear);
        return true;
    });
    FactoryCode = QStringLiteral("'0102'");
    SetShellParam(QStringLiteral("REG"), QStringLiteral("61"));
    RunShowKl(QStringLiteral("SYSDBA"), QString(), db->Path(), QStringLiteral("ush_forest_calc"), QStringLiteral("77"));
    RunShowKl(QStringLiteral("SYSDBA"), QString(), db->Path(), QStringLiteral("HELDRA_FAILURE_P"), QStringLiteral("77"));
    EXPECT_EQ(seen, QStringList{"0102|61|77|" + QString::number(QDate::currentDate().year())});

    Openers().Register(QStringLiteral("ShowPitFireWindow"), [](const QStringList&) -> bool {
        throw Exception(QStringLiteral("Расчет не найден"));
    });
    TMessageBoxSeen box;
    WhenMessageBox(box);
    RunShowKl(QStringLiteral("SYSDBA"), QString(), db->Path(), QStringLiteral("USH_FOREST_CALC"), QString());
    EXPECT_EQ(box.Caption, "Расчет ущерба");
    EXPECT_EQ(box.Text, "Ошибка: Расчет не найден");
}

}   // namespace

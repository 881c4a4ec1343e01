// The fire-depot module's Show as its windows see it: the task's window with the work context, and
// the calls into other module libraries.

#include "modules/brigades/ui/BrigadeShow.h"

#include "shared/data/MDM.h"
#include "shared/data/ModuleSettings.h"
#include "shared/forms/tests/ShellFixture.h"

#include <QDate>

using namespace brigadeplan;

namespace {

// Stands in for the task window: the fixture registers its own opener under the window's name, so
// RunShow ends in a recorded line instead of a real window.
class BrigadeShow : public ShellFixture
{
protected:
    void SetUp() override
    {
        ShellFixture::SetUp();
        Openers().Register(QStringLiteral("ShowBrigadeplanCalcWindow"), [this](const QStringList& args) {
            // Variant and connection are read while the opener runs, because the data module is
            // gone again once RunShow returns.
            seen << QStringLiteral("%1 вариант %2 подключено %3")
                        .arg(args.join(QLatin1Char('|')))
                        .arg(ProductVariant)
                        .arg(mdm::DM && mdm::DM->MainDB.Connected());
            return true;
        });
    }

    int run(const QString& task, const QString& kodp, const QString& year, const QString& region)
    {
        // The task comes first in this helper but last in RunShow's list; the password stays
        // empty.
        return RunShow({QStringLiteral("SYSDBA"), QString(), db->Path(), kodp, year, region, task});
    }

    QStringList seen;
};

TEST_F(BrigadeShow, TheTaskWindowGetsTheWorkContext)
{
    // A year of "0" is expected to become the current year, as in the second call.
    const QString thisYear = QString::number(QDate::currentDate().year());
    EXPECT_EQ(run(QStringLiteral("18115;2"), QStringLiteral("0000001"), QStringLiteral("2024"), QStringLiteral("50")), 0);
    EXPECT_EQ(run(QStringLiteral("1811"), QStringLiteral("123"), QStringLiteral("0"), QStringLiteral("123")), 0);
    EXPECT_EQ(run(QStringLiteral("1811"), QStringLiteral("0000001"), QStringLiteral("2024"), QStringLiteral("0")), 0);
    // Enterprise "123" and region "0" arrive empty, while region "123" passes unchanged; task
    // "18115;2" gives variant 2, plain "1811" variant 1.
    EXPECT_EQ(seen, (QStringList{"0000001|50|2024 вариант 2 подключено 1", "|123|" + thisYear + " вариант 1 подключено 1",
                                 "0000001||2024 вариант 1 подключено 1"}));
    EXPECT_EQ(mdm::DM, nullptr);
}

TEST_F(BrigadeShow, AnotherModulesTaskRunsOnlyForANumberOtherThanZero)
{
    installRecording(QStringLiteral(TEST_RECORDING), QStringLiteral("recording.so"));
    SetModuleFolder();
    // A zero number, an empty task and a text without a number must all leave the recording empty.
    for (const QString& task : {QStringLiteral("0;1"), QString(), QStringLiteral("x;1")})
        CallModuleShow(QStringLiteral("recording.dll"), task, QStringLiteral("0000001"), QStringLiteral("50"), 2024);
    // A library that does not exist must not record or throw either.
    CallModuleShow(QStringLiteral("нет.dll"), QStringLiteral("5;1"), QStringLiteral("0000001"), QStringLiteral("50"), 2024);
    EXPECT_EQ(recorded(), "");
    CallModuleShow(QStringLiteral("recording.dll"), QStringLiteral("5;1"), QStringLiteral("0000001"), QStringLiteral("50"), 2024);
    // Only the end of the line is compared: enterprise, year, region, then the task whole, with
    // its ";1".
    EXPECT_TRUE(recorded().endsWith(QStringLiteral("|0000001|2024|50|5;1\n"))) << qPrintable(recorded());
}

}   // namespace

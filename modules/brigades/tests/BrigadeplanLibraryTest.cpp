// brigadeplan.so as the host loads it, driven through its exports.

#include "shared/forms/tests/ShellFixture.h"

#include <QApplication>
#include <QTimer>

namespace {

class BrigadeplanLibrary : public ShellFixture
{
protected:
    // The base fixture is set up first, then the library is loaded, so each test can bind exports
    // by name straight away.
    void SetUp() override
    {
        ShellFixture::SetUp();
        load("brigadeplan");
    }
};

TEST_F(BrigadeplanLibrary, TaskNumbersForAnyEnterpriseCode)
{
    const auto numbers = bound<GetTaskNumbersFunc>("GetTaskNumbers");
    // A null fourth argument gives a null answer, while an empty string in the same place gets the
    // full list.
    EXPECT_EQ(numbers("", "", "", nullptr, "", "", ""), nullptr);
    EXPECT_EQ(text(numbers("", "", "", "", "", "", "")), "1811\n\r1830\n\r1831\n\r1832");
    // The task list in the last argument does not narrow the answer. The separator is \n\r, in
    // that order.
    EXPECT_EQ(text(numbers("", "", "", "0000001", "", "", "1811;2")), "1811\n\r1830\n\r1831\n\r1832");
}

TEST_F(BrigadeplanLibrary, ShowAnswersEveryTaskWithoutAWindowLeftOpen)
{
    const QString nowhere = folder.filePath(QStringLiteral("нет.fdb"));
    // The same path makes task 1811 fail with -1 further down, so a 0 here shows that these
    // numbers are answered without needing that database.
    EXPECT_EQ(show(QStringLiteral("0"), "0000001", "50", nowhere), 0);
    EXPECT_EQ(show(QStringLiteral("99999"), "0000001", "50", nowhere), 0);
    EXPECT_TRUE(Boxes.isEmpty());
    // An empty task also returns 0 but leaves a message. The later checks count on Boxes holding
    // just the messages of the latest show call.
    EXPECT_EQ(show(QString()), 0);
    EXPECT_EQ(Boxes, QStringList{"Блок \"Пожарная безопастность\"|Приложение с кодом 4 отсутствует"});
    // Task 1811 opens the fire-depot window, 1830 the brigade number window; Show returns when it is closed.
    QTimer closer;
    // show blocks until its window closes, so the closing has to come from a timer that fires
    // meanwhile. It repeats because it serves two calls and may tick before a window is visible.
    closer.setInterval(50);
    QObject::connect(&closer, &QTimer::timeout, [] {
        for (QWidget* window : QApplication::topLevelWidgets())
            if ((window->objectName() == QLatin1String("BrigadeplanCalcWnd") || window->objectName() == QLatin1String("DepoCalcWnd")) &&
                window->isVisible())
                window->close();
    });
    closer.start();
    EXPECT_EQ(show(QStringLiteral("1811;1;0")), 0);
    EXPECT_EQ(show(QStringLiteral("1830;1;0")), 0);
    EXPECT_TRUE(Boxes.isEmpty()) << qPrintable(Boxes.join('\n'));
    // Stopped before the failing call, so that a window left open by it would still be visible to
    // the loop at the end.
    closer.stop();
    EXPECT_EQ(show(QStringLiteral("1811"), "0000001", "50", nowhere), -1);
    ASSERT_EQ(Boxes.size(), 1);
    EXPECT_TRUE(Boxes.first().startsWith("Блок \"Пожарная безопастность\"|Ошибка: ")) << qPrintable(Boxes.first());
    for (QWidget* window : QApplication::topLevelWidgets())
        EXPECT_FALSE(window->isVisible()) << qPrintable(window->objectName());
}

TEST_F(BrigadeplanLibrary, SetHandleIgnoresNoWindow)
{
    EXPECT_EQ(bound<SetHandleFunc>("SetHandle")(nullptr), 0);
}

}   // namespace

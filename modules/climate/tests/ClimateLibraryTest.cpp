// The climate module as the host loads it: climate.so alone in a module folder (every sibling
// library missing), driven through its exports.

#include "ClimateFixture.h"

#include "modules/waste/tests/MessageBoxWatch.h"

#include "platform/host/Library.h"
#include "platform/host/PluginExports.h"
#include "platform/testing/TestPaths.h"
#include "platform/text/Encoding.h"
#include "platform/ui/testing/ModalWindows.h"

#include <QAction>

#include <QDate>
#include <QFile>
#include <QTemporaryDir>

namespace {

using ClimateTaskYearFunc = std::uint8_t (*)(const char*, const char*, const char*, unsigned, char*);

class ClimateLibraryTest : public ClimateFixture
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(QFile::link(BuildPath(QStringLiteral("bin/climate.so")), folder.filePath(QStringLiteral("climate.so"))));
        library = LoadLibraryFile(folder.filePath(QStringLiteral("climate.so")));
        ASSERT_NE(library, nullptr) << qPrintable(LibraryError());
        path = ToWin1251(Database->Path());
    }
    void TearDown() override { FreeLibraryHandle(library); }

    template <typename Function>
    Function bound(const char* name)
    {
        auto function = LibraryFunction<Function>(library, name);
        EXPECT_NE(function, nullptr) << name;
        return function;
    }

    QString numbers(const char* kodp, const char* task)
    {
        return FromWin1251(bound<GetTaskNumbersFunc>("GetTaskNumbers")("SYSDBA", "", path.constData(), kodp, "", "50", task));
    }

    // Show's answer and its message boxes ("caption|text").
    std::pair<std::intptr_t, QStringList> show(const char* kodp, const char* region, const char* task)
    {
        MessageBoxWatch watch(QMessageBox::Ok, true);
        const std::intptr_t result = bound<ShowFunc>("Show")("SYSDBA", "", path.constData(), kodp, "2024", region,
                                                             ToWin1251(QString::fromUtf8(task)).constData());
        return {result, watch.Boxes};
    }

    QTemporaryDir folder;
    LibraryHandle library = nullptr;
    QByteArray path;
};

TEST_F(ClimateLibraryTest, TaskNumbersAndYears)
{
    EXPECT_EQ(numbers("0000001", "0;2"), QStringLiteral("2002"));
    EXPECT_EQ(numbers("", "0;2"), QStringLiteral("2003"));
    EXPECT_EQ(numbers("0000001", "0;1"), QStringLiteral("2001"));
    EXPECT_EQ(numbers("", "0;нет"), QStringLiteral("2004"));

    const QString current = QStringLiteral("%1\r\n").arg(QDate::currentDate().year());
    const auto years = [&](const char* region, unsigned task) {
        char buffer[1024] = "старое";
        EXPECT_EQ(bound<ClimateTaskYearFunc>("GetTaskYear")(nullptr, region, nullptr, task, buffer), 1);
        return FromWin1251(buffer);
    };
    EXPECT_EQ(years("50", 2001), QStringLiteral("2023\r\n2024\r\n"));
    EXPECT_EQ(years("77", 2001), current);
    EXPECT_EQ(years("50", 2002), current);
}

TEST_F(ClimateLibraryTest, ShowRefusesWithoutEnterpriseAndDoesNothingForOtherTasks)
{
    const QString refusal = QStringLiteral("Ошибка|Выберите природопользователя");
    const struct
    {
        const char* kodp;
        const char* region;
        const char* task;
        QStringList boxes;
    } cases[] = {
        {"0000001", "", "2001;1", {refusal}},
        {"", "50", "2002;1", {refusal}},
        {"", "50", "5001;1", {refusal}},
        {"", "50", "2003;2", {}},
        {"0000001", "50", "2004;1", {}},
        {"0000001", "50", "6000;1", {}},
    };
    for (const auto& c : cases) {
        const auto [result, boxes] = show(c.kodp, c.region, c.task);
        EXPECT_EQ(result, 1) << c.task;
        EXPECT_EQ(boxes, c.boxes) << c.task << " " << qPrintable(boxes.join('|'));
    }
    const auto [result, boxes] = show("0000001", "50", "задача;1");
    EXPECT_EQ(result, 1);
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes.front().startsWith(QStringLiteral("Блок Климат |Ошибка: "))) << qPrintable(boxes.front());
}

TEST_F(ClimateLibraryTest, ShowKlServesTheJournalPicker)
{
    const auto pick = [&](const char* table, const char* params, QStringList* seen) {
        unsigned char result[256];
        ToShortString(QStringLiteral("старое"), result);
        unsigned char current[256];
        ToShortString(QStringLiteral("M2"), current);
        MessageBoxWatch watch(QMessageBox::Ok, true);
        bound<ShowKlFunc>("ShowKl")(result, "SYSDBA", "", path.constData(), table, 1, 1, params, current);
        *seen = watch.Boxes;
        return FromShortString(result);
    };
    QStringList boxes;
    EXPECT_EQ(pick("OTHER", "0000001;50;2024;;", &boxes), QString());
    EXPECT_EQ(boxes, QStringList());
    EXPECT_EQ(pick("climate_tmonitor", "0000001;;2024;;", &boxes), QString());
    EXPECT_EQ(boxes, QStringList{QStringLiteral("Ошибка|Выберите природопользователя")});
    // closed with the close action, the picker answers nothing
    EXPECT_EQ(pick("CLIMATE_TMONITOR", "0000001;50;2024;01.06.2024;", &boxes), QString());
    EXPECT_EQ(boxes, QStringList{QStringLiteral("window|Мониторинг температуры, влажности воздуха и атмосферных осадков")});

    // read-only: the day's observations without adding and deleting; the current one is chosen
    QStringList offered;
    WhenModal([&](QWidget* window) {
        for (const char* name : {"GetResultAct", "InsertAct", "DeleteAct"}) {
            auto* action = window->findChild<QAction*>(QString::fromLatin1(name));
            if (action && action->isVisible() && action->isEnabled())
                offered << action->text();
        }
        window->findChild<QAction*>(QStringLiteral("GetResultAct"))->trigger();
    });
    unsigned char result[256] = {};
    unsigned char current[256];
    ToShortString(QStringLiteral("M3"), current);
    bound<ShowKlFunc>("ShowKl")(result, "SYSDBA", "", path.constData(), "CLIMATE_TMONITOR", 1, 1,
                                "0000001;50;2024;01.06.2024;", current);
    EXPECT_EQ(FromShortString(result), QStringLiteral("M3"));
    EXPECT_EQ(offered, QStringList{QStringLiteral("Выбор")});
}

}   // namespace

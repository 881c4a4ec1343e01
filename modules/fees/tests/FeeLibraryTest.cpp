// The fee module as the host loads it: feecalc.so from a module folder, driven through its exports.

#include "FeeFixture.h"

#include "modules/waste/tests/MessageBoxWatch.h"

#include "platform/host/Library.h"
#include "platform/host/PluginExports.h"
#include "platform/testing/TestPaths.h"
#include "platform/text/Encoding.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

using GetTreeFunc = const char* (*)(const char*, std::int32_t);
using FeeShowFunc = std::int32_t (*)(const char*, const char*, const char*, const char*, const char*, const char*,
                                     const char*);
using RecordedCallsFunc = const char* (*)();

class FeeLibraryTest : public FeeFixture
{
protected:
    void SetUp() override
    {
        // The module folder holds the fee module alone: every sibling library is missing.
        // A copy, not a link: the library then lies in the folder itself.
        ASSERT_TRUE(QFile::copy(BuildPath(QStringLiteral("bin/feecalc.so")), path(QStringLiteral("feecalc.so"))));
        library = LoadLibraryFile(path(QStringLiteral("feecalc.so")));
        ASSERT_NE(library, nullptr) << qPrintable(LibraryError());
    }
    void TearDown() override { FreeLibraryHandle(library); }

    QString path(const QString& name) const { return folder.filePath(name); }

    template <typename Function>
    Function bound(const char* name)
    {
        auto function = LibraryFunction<Function>(library, name);
        EXPECT_NE(function, nullptr) << name;
        return function;
    }

    // Show's result and its boxes and windows, "caption|text" each.
    std::pair<int, QStringList> show(const char* kodp, const char* task, const char* region = "46")
    {
        MessageBoxWatch watch(QMessageBox::Ok, true);
        const QByteArray database = ToWin1251(Database->Path());
        const int result = bound<FeeShowFunc>("Show")("SYSDBA", "masterkey", database.constData(), kodp, "2020",
                                                       region, task);
        return {result, watch.Boxes};
    }

    QString taskList(const char* kodp, const char* task)
    {
        return FromWin1251(bound<GetTaskNumbersFunc>("GetTaskNumbers")("", "", "", kodp, "", "", task));
    }

    QTemporaryDir folder;
    LibraryHandle library = nullptr;
};

TEST_F(FeeLibraryTest, TaskListsTreesAndName)
{
    const auto tree = bound<GetTaskTreeFunc>("GetTaskTree");
    EXPECT_EQ(FromWin1251(tree("", "", "", "0", "", "", "9000;1", 9000)).split(QStringLiteral("\r\n")).size(), 6);
    EXPECT_EQ(FromWin1251(tree("", "", "", "0", "", "", "9000;1", 1)), QString());
    EXPECT_EQ(FromWin1251(bound<GetTreeFunc>("GetTree")(nullptr, 3)), QStringLiteral("ff"));

    EXPECT_TRUE(taskList("0000001", "9000;2").endsWith(QStringLiteral("\r\n5695\r\n5691\r\n50093\r\n5671\r\n5690\r\n"
                                                                      "5777\r\n5056\r\n50095\r\n5502")));
    ASSERT_TRUE(QFile::link(BuildPath(QStringLiteral("modules/air/tests/recording.so")), path(QStringLiteral("limit.so"))));
    EXPECT_TRUE(taskList("0000001", "9000;2").endsWith(QStringLiteral("5502\r\n50091")));
    EXPECT_TRUE(taskList("0", "9000;1").endsWith(QStringLiteral("5502\r\n50091")));

    char name[GetTaskNameBufferSize] = {};
    bound<GetTaskNameFunc>("GetTaskName")(0, name);
    EXPECT_EQ(FromWin1251(name), QStringLiteral("9000Плата за негативное воздействие на окружающюю среду"));
}

TEST_F(FeeLibraryTest, ShowChecksTheTaskStringAndTheChoice)
{
    const QString error = QStringLiteral("Ошибка|");
    const struct
    {
        const char* kodp;
        const char* task;
        QString box;
    } cases[] = {
        {"0000001", "5001;1", error + QStringLiteral("Выберите субъект РФ, а не природопользователя")},
        {"0000002", "5695;1", error + QStringLiteral("Выберите головное предприяте а не промплощадку.")},
        {"0000001", "50094;1", error + QStringLiteral("Выберите природопользователя")},
        {"", "5550;2", error + QStringLiteral("Выберите природопользователя.")},
        {"", "1234;1", error + QStringLiteral("Не найдена программа.")},
        {"", "5011;1", error + QStringLiteral("Не найдена программа.")},   // no water library
        {"", "5009;1", QStringLiteral("window|Расчет размера платы за размещение отходов")},
        {"", "5006;1", QStringLiteral("window|Анализ начислений и поступлений платы за негативное воздействие на "
                                      "окружающую среду по субъектам РФ")},
        {"", "abc;1", error + QStringLiteral("Ошибка: «abc» не является целым числом")},
    };
    for (const auto& c : cases) {
        const auto [result, boxes] = show(c.kodp, c.task);
        EXPECT_EQ(result, 1) << c.task;
        EXPECT_EQ(boxes, QStringList{c.box}) << c.task << " " << c.kodp << " " << qPrintable(boxes.join('|'));
    }
    EXPECT_EQ(show("0000001", "5009"), std::make_pair(1, QStringList()));   // no ";": nothing at all
    for (const char* kodp : {"0000001", ""})                                 // the tree's «Отчетные формы»
        EXPECT_EQ(show(kodp, "5502;2"), std::make_pair(1, QStringList())) << kodp;
    EXPECT_EQ(show("0000001", "0;1"), std::make_pair(1, QStringList()));    // no base window to bring forward
}

TEST_F(FeeLibraryTest, ShowReadsTheIniOfTheProductVariant)
{
    show("0000001", "1234;2");
    EXPECT_TRUE(QFile::exists(path(QStringLiteral("tarvik.ini"))));
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("vestra.ini"))));
    QFile ini(path(QStringLiteral("tarvik.ini")));
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
    EXPECT_TRUE(ini.readAll().contains("isKPP=1"));   // the settings read and written back
}

TEST_F(FeeLibraryTest, WaterTaskRunsTheWaterModule)
{
    ASSERT_TRUE(QFile::link(BuildPath(QStringLiteral("modules/air/tests/recording.so")), path(QStringLiteral("water.so"))));
    LibraryHandle water = LoadLibraryFile(path(QStringLiteral("water.so")));   // keeps its record after the task
    ASSERT_NE(water, nullptr);
    const auto [result, boxes] = show("0000001", "5011;2", "46000000000");
    EXPECT_EQ(boxes, QStringList());
    EXPECT_EQ(result, 1);
    const QString calls = QString::fromUtf8(LibraryFunction<RecordedCallsFunc>(water, "RecordedCalls")());
    EXPECT_TRUE(calls.contains(QStringLiteral("|0000001|2020|46000000000|4014;2\n"))) << qPrintable(calls);
    FreeLibraryHandle(water);
}

// Without a current nature user the personal account opens nothing, and the answer is empty.
TEST_F(FeeLibraryTest, ShowKlEmptiesItsAnswerWithoutANatureUser)
{
    using FeeShowKlFunc = void (*)(unsigned char*, const char*, const char*, const char*, const char*, std::uint8_t,
                                   std::uint8_t, const char*, const unsigned char*);
    unsigned char result[256];
    ToShortString(QStringLiteral("старое"), result);
    unsigned char code2[256];
    ToShortString(QStringLiteral("0000002"), code2);
    MessageBoxWatch watch;
    const QByteArray database = ToWin1251(Database->Path());
    bound<FeeShowKlFunc>("ShowKl")(result, "SYSDBA", "masterkey", database.constData(), nullptr, 1, 1, "", code2);
    EXPECT_EQ(FromShortString(result), QString());
    EXPECT_EQ(watch.Boxes, QStringList());
}

TEST_F(FeeLibraryTest, ExportDataKindsWithoutAPeriodQuestion)
{
    const auto exportData = bound<ExportDataFunc>("ExportData");
    const QByteArray database = ToWin1251(Database->Path());
    MessageBoxWatch watch(QMessageBox::Ok, true);
    EXPECT_EQ(exportData("SYSDBA", "masterkey", database.constData(), "0000001", "2020", "46", "29"), 0);
    EXPECT_EQ(exportData("SYSDBA", "masterkey", database.constData(), "0", "2020", "46", "55;"), 0);
    EXPECT_EQ(watch.Boxes, QStringList());
}

}   // namespace

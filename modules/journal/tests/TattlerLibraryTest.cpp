// The event-journal module as the host loads it: tattler.so alone in a module folder (every
// sibling library missing), driven through its exports; and ShowKl's parameters in-process.

#include "TattlerFixture.h"

#include "modules/journal/ui/JournalWnd.h"
#include "modules/journal/ui/TattlerModuleData.h"
#include "modules/journal/ui/TattlerShow.h"
#include "modules/waste/tests/MessageBoxWatch.h"

#include "platform/host/Library.h"
#include "platform/host/PluginExports.h"
#include "platform/testing/TestPaths.h"
#include "platform/text/Encoding.h"
#include "platform/ui/testing/ModalWindows.h"

#include <QFile>
#include <QLabel>
#include <QTemporaryDir>

namespace tattler {

namespace {

using TattlerTaskYearFunc = std::int32_t (*)(const char*, const char*, const char*, unsigned, char*);

class TattlerLibraryTest : public TattlerFixture
{
protected:
    void SetUp() override
    {
        TattlerFixture::SetUp();
        ASSERT_TRUE(QFile::link(BuildPath(QStringLiteral("bin/tattler.so")), folder.filePath(QStringLiteral("tattler.so"))));
        library = LoadLibraryFile(folder.filePath(QStringLiteral("tattler.so")));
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

    QStringList numbers(const char* task)
    {
        return FromWin1251(bound<GetTaskNumbersFunc>("GetTaskNumbers")("SYSDBA", "", path.constData(), "", "", "77", task))
            .split(QStringLiteral("\r\n"));
    }

    std::pair<std::intptr_t, QStringList> show(const char* task)
    {
        MessageBoxWatch watch(QMessageBox::Ok, true);
        const std::intptr_t result = bound<ShowFunc>("Show")("SYSDBA", "", path.constData(), "0000001", "2024", "77", task);
        return {result, watch.Boxes};
    }

    QTemporaryDir folder;
    LibraryHandle library = nullptr;
    QByteArray path;
};

}   // namespace

TEST_F(TattlerLibraryTest, TaskNumbersByVariant)
{
    const QStringList loaders = numbers("0;2");
    EXPECT_EQ(loaders.size(), 18);
    EXPECT_FALSE(loaders.contains(QStringLiteral("6001")));
    EXPECT_FALSE(loaders.contains(QStringLiteral("6021")));
    EXPECT_EQ(loaders.front(), QStringLiteral("6002"));
    EXPECT_EQ(loaders.back(), QStringLiteral("6007"));
    EXPECT_EQ(numbers("0;1"), (QStringList{"6001", "6018", "6019", "6020", "6021", "6005"}));
    EXPECT_EQ(numbers("0;вариант"), QStringList{QString()});   // no whole number: the failure value
}

TEST_F(TattlerLibraryTest, TaskYearsOfTheJournal)
{
    // GetTaskYear connects only with a database known from an earlier call.
    numbers("0;1");
    char buffer[600] = "старое";
    EXPECT_EQ(bound<TattlerTaskYearFunc>("GetTaskYear")(nullptr, nullptr, nullptr, 0, buffer), 1);
    const QStringList years = FromWin1251(buffer).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    EXPECT_TRUE(years.contains(QStringLiteral("2024"))) << buffer;
}

TEST_F(TattlerLibraryTest, ShowDispatchesAndReportsErrorsUnderItsCaption)
{
    auto [result, boxes] = show("6010;1");
    EXPECT_EQ(result, 1);
    EXPECT_EQ(boxes, QStringList());
    std::tie(result, boxes) = show("6001;1");
    EXPECT_EQ(result, 1);
    EXPECT_EQ(boxes, QStringList{QStringLiteral("window|Журнал регистрации системных событий и действий пользователей")});
    std::tie(result, boxes) = show("задача;1");
    EXPECT_EQ(result, 1);
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes.front().startsWith(QStringLiteral("Журнал событий |Ошибка: "))) << qPrintable(boxes.front());
    // the loaders of the issue open and close
    for (const char* task : {"6003;2", "6004;2", "6005;2", "6006;2", "6007;2", "6015;2", "6023;2"}) {
        std::tie(result, boxes) = show(task);
        EXPECT_EQ(boxes.size(), 1) << task;
        EXPECT_TRUE(boxes.value(0).startsWith(QStringLiteral("window|"))) << task << qPrintable(boxes.join(' '));
    }
}

TEST_F(TattlerLibraryTest, ShowKlReadsTheParametersOnceAndOpensOnlyTheJournal)
{
    InstallTattlerModuleData();
    SetParam(QStringLiteral("reg"), QStringLiteral("61"));
    SetParam(QStringLiteral("REG"), QStringLiteral("77"));
    SetParam(QStringLiteral("YEAR_"), QStringLiteral("2024"));
    EXPECT_EQ(*Tattler.ParamList, (QStringList{"REG=77", "YEAR_=2024"}));
    QString region;
    QString title;
    const auto seeJournal = [&] {
        WhenModal([&](QWidget* window) {
            region = CurRegion;
            title = window->findChild<QLabel*>(QStringLiteral("StaticText"))->text();
            window->close();
        });
    };
    seeJournal();
    RunShowKl(QStringLiteral("SYSDBA"), QString(), Database->Path(), QStringLiteral("rizozur_uvure"),
              QStringLiteral("and TASK=5002"));
    EXPECT_EQ(region, QStringLiteral("77"));
    EXPECT_TRUE(title.endsWith(QStringLiteral("2024 года"))) << qPrintable(title);
    EXPECT_FALSE(Tattler.ParamList.has_value());

    seeJournal();
    RunShowKl(QStringLiteral("SYSDBA"), QString(), Database->Path(), QStringLiteral("RIZOZUR_UVURE"), QString());
    EXPECT_EQ(region, QString());
    EXPECT_EQ(CurYear, QDate::currentDate().year());

    // another table opens nothing
    MessageBoxWatch watch(QMessageBox::Ok, true);
    RunShowKl(QStringLiteral("SYSDBA"), QString(), Database->Path(), QStringLiteral("KLREG"), QString());
    EXPECT_EQ(watch.Boxes, QStringList());
}

}   // namespace tattler

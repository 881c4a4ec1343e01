// The expertise module as the host loads it: expert.so alone in a module folder (every sibling
// library missing), driven through its exports.

#include "ExpertFixture.h"

#include "modules/waste/tests/MessageBoxWatch.h"

#include "platform/host/Library.h"
#include "platform/host/PluginExports.h"
#include "platform/testing/TestPaths.h"
#include "platform/text/Encoding.h"
#include "platform/ui/testing/ModalWindows.h"

#include <QAbstractItemView>
#include <QDate>
#include <QFile>
#include <QTemporaryDir>

namespace {

using TaskYearFunc = std::uint8_t (*)(const char*, const char*, const char*, unsigned, char*);

class ExpertLibraryTest : public ExpertFixture
{
protected:
    static void SetUpTestSuite()
    {
        ExpertFixture::SetUpTestSuite();
        // Each case has an enterprise code of its own, so the name listed tells which code limited
        // the register. The dates lie in 2024, the year the tests pass to Show.
        Exec({"insert into EXPERT_OBJECT (ID, NMB, NAME, BDATE, KODP) values (801, '81', 'Дело X', '2024-03-01', 'X')",
              "insert into EXPERT_OBJECT (ID, NMB, NAME, BDATE, KODP) values (802, '82', 'Дело Y', '2024-03-01', 'Y')",
              "insert into EXPERT_OBJECT (ID, NMB, NAME, BDATE, KODP) values (803, '83', 'Дело Z', '2024-03-01', 'Z')"});
    }
    void SetUp() override
    {
        // The folder is new for each test and holds nothing but this link, which is what keeps the
        // sibling libraries out of reach.
        ASSERT_TRUE(QFile::link(BuildPath(QStringLiteral("bin/expert.so")), folder.filePath(QStringLiteral("expert.so"))));
        library = LoadLibraryFile(folder.filePath(QStringLiteral("expert.so")));
        ASSERT_NE(library, nullptr) << qPrintable(LibraryError());
        // Kept as a member because the exports receive a bare pointer to these bytes, which must
        // stay valid during the call.
        path = ToWin1251(Database->Path());
    }
    void TearDown() override { FreeLibraryHandle(library); }

    template <typename Function>
    Function bound(const char* name)
    {
        // EXPECT and not ASSERT: a fatal assertion can stand only in a function returning void.
        auto function = LibraryFunction<Function>(library, name);
        EXPECT_NE(function, nullptr) << name;
        return function;
    }

    // Show's answer and its message boxes ("caption|text"); other modal windows are closed and
    // noted as "window|caption".
    std::pair<std::intptr_t, QStringList> show(const char* kodp, const char* task, const char* year = "2024")
    {
        // The watch must exist before Show is called, since Show does not return while a modal
        // window is open.
        MessageBoxWatch watch(QMessageBox::Ok, true);
        const std::intptr_t result = bound<ShowFunc>("Show")("SYSDBA", "", path.constData(), kodp, year, "50", task);
        return {result, watch.Boxes};
    }

    QTemporaryDir folder;
    LibraryHandle library = nullptr;
    QByteArray path;
};

TEST_F(ExpertLibraryTest, TaskNumbersAndYear)
{
    const char* numbers = bound<GetTaskNumbersFunc>("GetTaskNumbers")("SYSDBA", "", path.constData(), "", "", "50", "0");
    EXPECT_EQ(FromWin1251(numbers), QStringLiteral("9200"));
    // The old text proves that GetTaskYear overwrites the buffer. The year expected is today's,
    // not the 2024 of CurYear.
    char buffer[64] = "старое";
    EXPECT_EQ(bound<TaskYearFunc>("GetTaskYear")(nullptr, "50", nullptr, 9200, buffer), 1);
    EXPECT_EQ(FromWin1251(buffer), QStringLiteral("%1\r\n").arg(QDate::currentDate().year()));
}

TEST_F(ExpertLibraryTest, ShowOpensTheRegisterOnlyForItsTaskWithAVariant)
{
    {
        // Show answers 1 in all four cases here, so only the boxes tell an opened register from an
        // error or from a task that is ignored.
        const auto [result, boxes] = show("0000001", "9200;0");
        EXPECT_EQ(result, 1);
        EXPECT_EQ(boxes, QStringList{QStringLiteral("window|Государственная экологическая экспертиза")});
    }
    {
        const auto [result, boxes] = show("0000001", "9200");
        EXPECT_EQ(result, 1);
        ASSERT_EQ(boxes.size(), 1);
        EXPECT_TRUE(boxes.front().startsWith(QStringLiteral("ГЭЭ |Ошибка: "))) << qPrintable(boxes.front());
    }
    {
        // A task number that is not the register's opens no window and reports no error.
        const auto [result, boxes] = show("0000001", "1234;0");
        EXPECT_EQ(result, 1);
        EXPECT_EQ(boxes, QStringList());
    }
    {
        // without a year the register has no first period
        const auto [result, boxes] = show("0000001", "9200;0", "");
        EXPECT_EQ(result, 1);
        ASSERT_EQ(boxes.size(), 1);
        EXPECT_TRUE(boxes.front().startsWith(QStringLiteral("ГЭЭ |Ошибка: "))) << qPrintable(boxes.front());
    }
}

TEST_F(ExpertLibraryTest, EnterpriseOfSetParamLimitsTheRegister)
{
    // Parameter names are matched without regard to case: Y replaces X, and then wins over the Z
    // passed to Show itself.
    bound<SetParamFunc>("SetParam")("kodp", "X");
    bound<SetParamFunc>("SetParam")("KODP", "Y");
    QStringList listed;
    // Set up before Show, which blocks until the register is closed.
    WhenModal([&](QWidget* window) {
        auto* grid = window->findChild<QAbstractItemView*>(QStringLiteral("CaseGrid"));
        // Without a CaseGrid the loop is skipped and the window still closes, so the test fails on
        // the empty list instead of hanging. Column 2 holds the case's name.
        for (int row = 0; grid && row < grid->model()->rowCount(); ++row)
            listed << grid->model()->index(row, 2).data().toString();
        window->close();
    });
    bound<ShowFunc>("Show")("SYSDBA", "", path.constData(), "Z", "2024", "50", "9200;0");
    EXPECT_EQ(listed, QStringList{QStringLiteral("Дело Y")});
}

}   // namespace

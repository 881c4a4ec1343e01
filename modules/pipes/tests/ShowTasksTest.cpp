// The task dispatch of Show and ShowKl in the library's own process: the entries a later window fills
// are stood in by recording ones.

#include "PipesFixture.h"

#include "modules/pipes/ui/PipeInfoWnd.h"
#include "modules/pipes/ui/PipesShow.h"
#include "modules/pipes/ui/WindowEntries.h"

#include "platform/db/SqlScript.h"
#include "platform/testing/TestPaths.h"
#include "platform/ui/testing/ModalWindows.h"

using namespace pipes;

namespace {

struct TEntryCall
{
    QString Entry, RecordId, Condition;
    int MethodCode = -1, Mode = -1;
};

class ShowTasks : public PipesFixture
{
protected:
    void SetUp() override
    {
        for (const char* name : {"ShowWindow31", "ShowWindow35", "ShowWindow24", "ShowPipelineRegister"})
            RegisterWindowEntry(QString::fromLatin1(name), [this, name](TWindowCall& call) {
                calls.push_back({QString::fromLatin1(name), call.RecordId, call.Condition, call.MethodCode, call.Mode});
                return QStringLiteral("выбрано");
            });
        qputenv("VESTRA_MODULE_FOLDER", folder.path().toUtf8());
    }
    void TearDown() override
    {
        qunsetenv("VESTRA_MODULE_FOLDER");
        RegisterWindowEntry(PipelineRegisterEntry, nullptr);
        RegisterWindowEntry(PipeSectionCardEntry, nullptr);
        CreateDM();
    }
    int show(const char* task)
    {
        return RunShow(QStringLiteral("SYSDBA"), QString(), Database->Path(), QStringLiteral("0000001"), QString(),
                       QString(), QString::fromUtf8(task));
    }
    QString showKl(const char* kind, const char* params)
    {
        return RunShowKl(QStringLiteral("SYSDBA"), QString(), Database->Path(), QString::fromLatin1(kind), 0, 1,
                         QString::fromUtf8(params), QStringLiteral("P1"));
    }

    QTemporaryDir folder;
    std::vector<TEntryCall> calls;
};

}   // namespace

TEST_F(ShowTasks, TasksReachTheirWindowsWithTheMethodCode)
{
    const struct
    {
        const char* task;
        const char* entry;
        const char* record;
        int code;
    } cases[] = {
        {"1003;0;0;ABC", "ShowWindow31", "ABC", 1061},
        {"1003;0;0;ABC;0", "ShowWindow31", "ABC", 61},
        {"1001;0;0;R;2", "ShowWindow35", "R", 2060},
        {"1021;0;0;D;1", "ShowWindow24", "D", 1070},
    };
    for (const auto& c : cases) {
        calls.clear();
        EXPECT_EQ(show(c.task), 1);
        ASSERT_EQ(calls.size(), 1u) << c.task;
        EXPECT_EQ(calls[0].Entry, QString::fromLatin1(c.entry));
        EXPECT_EQ(calls[0].RecordId, QString::fromLatin1(c.record));
        EXPECT_EQ(calls[0].MethodCode, c.code) << c.task;
    }
    // the section card of a row, centred
    RegisterPipeSectionCardEntry();
    QString card;
    WhenModal([&](QWidget* window) {
        card = window->objectName();
        window->close();
    });
    EXPECT_EQ(show("2000;0;0;P1SEC1G1"), 1);
    EXPECT_EQ(card, QStringLiteral("PipeInfoWnd"));
    calls.clear();
    EXPECT_EQ(show("1002;0;0"), 1);
    EXPECT_EQ(show("1005;0;0;A"), 1);   // a window no issue built yet opens nothing
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(DM, nullptr);   // Show frees what it made
}

// The accident register opens a calculation by its method's library and task (method = kind - 999
// for a calculation record): the calculations by sections are reached from there.
TEST_F(ShowTasks, TheRegisterReachesTheCalculationsBySections)
{
    RegisterWindowEntry(QStringLiteral("ShowCalcByPipesWnd"), [this](TWindowCall& call) {
        calls.push_back({QStringLiteral("ShowCalcByPipesWnd"), call.RecordId, call.Condition, call.MethodCode, call.Mode});
        return QString();
    });
    TempDatabase reference;
    TSqlScript(reference.Database()).ExecuteFile(SourcePath(QStringLiteral("db/reference/181-pipes-methods.sql")));
    for (const auto& [kind, task] : {std::pair{1117, 1026}, std::pair{1118, 1027}}) {
        EXPECT_EQ(reference.FirstValue(QStringLiteral("select LIB || ';' || TASK from HELDRA_METODICS where ID = %1")
                                           .arg(kind - 999)),
                  QStringLiteral("PIPES.DLL;%1").arg(task));
        calls.clear();
        show(QStringLiteral("%1;0;0;R7").arg(task).toUtf8().constData());
        ASSERT_EQ(calls.size(), 1u) << task;
        EXPECT_EQ(calls[0].RecordId, QStringLiteral("R7"));
        EXPECT_EQ(calls[0].MethodCode, kind);
    }
    RegisterWindowEntry(QStringLiteral("ShowCalcByPipesWnd"), nullptr);
}

TEST_F(ShowTasks, ABadTaskStringIsReported)
{
    TMessageBoxSeen seen;
    WhenMessageBox(seen);
    EXPECT_EQ(show("x"), 1);
    EXPECT_EQ(seen.Caption, QStringLiteral("Трубопроводы... "));
    EXPECT_TRUE(seen.Text.startsWith(QStringLiteral("Ошибка: "))) << qPrintable(seen.Text);
}

TEST_F(ShowTasks, ShowKlTakesTheContextAndOpensThePicker)
{
    CurKODP.clear();
    CurRegion.clear();
    EXPECT_EQ(showKl("pipes", "'12345';'77';2023;"), QStringLiteral("выбрано"));
    EXPECT_EQ(CurKODP, QStringLiteral("12345"));
    EXPECT_EQ(CurRegion, QStringLiteral("77"));
    EXPECT_EQ(CurYear, 2023);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].Mode, 1);
    EXPECT_EQ(calls[0].RecordId, QStringLiteral("P1"));
    EXPECT_EQ(calls[0].Condition, QStringLiteral("'12345';'77';2023;"));
    // the enterprise and region stay; a year without its ";" is 0
    showKl("B3009", "'54321';'50';2024");
    EXPECT_EQ(CurKODP, QStringLiteral("12345"));
    EXPECT_EQ(CurRegion, QStringLiteral("77"));
    EXPECT_EQ(CurYear, 0);
    calls.clear();
    EXPECT_EQ(showKl("NOSUCH", ""), QString());
    EXPECT_TRUE(calls.empty());
    CurKODP = QStringLiteral("0000001");
    CurRegion.clear();
}

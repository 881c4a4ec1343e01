// The method call through the loaded library, as the air module and the host make it.

#include "MethodsFixture.h"

#include "platform/host/Library.h"
#include "platform/host/MethodExports.h"
#include "platform/testing/TestPaths.h"
#include "platform/text/Encoding.h"
#include "platform/ui/testing/ModalWindows.h"

#include <QWidget>

namespace methods_library {

// Loads the method library once for the suite and calls its CallMetodic export with the connection
// data of the test database. Call wraps this for a call that opens one modal window, closes the
// window and returns its caption. The library stays loaded between tests, so a test must not leave
// a window or a connection of it open.
class LibraryTest : public MethodsDatabase
{
public:
    static void SetUpTestSuite()
    {
        MethodsDatabase::SetUpTestSuite();
        library = LoadLibraryFile(BuildPath(QStringLiteral(TEST_METHODBOOK)));
        // The pointer is valid only while the library is loaded. The first test checks it before
        // using it.
        callMetodic = LibraryFunction<CallMetodicFunc>(library, "CallMetodic");
    }
    static void TearDownTestSuite()
    {
        // The library goes before the base class ends the database it was connected to.
        FreeLibraryHandle(library);
        MethodsDatabase::TearDownTestSuite();
    }

    // Calls the export with the test database; the caption of the modal window it opens, if any.
    QString Call(const QString& params)
    {
        QString caption;
        // Armed first, because the export returns only after its window has closed. If no window
        // opens, the caption stays empty.
        WhenModal([&caption](QWidget* window) {
            caption = window->windowTitle();
            window->close();
        });
        // Text crosses the library's border as Windows-1251 bytes. The temporary arrays live to
        // the end of this statement, so their pointers hold for the whole call.
        callMetodic("SYSDBA", "", ToWin1251(db->Path()).constData(), ToWin1251(folder.path()).constData(),
                    ToWin1251(params).constData(), nullptr);
        return caption;
    }

    static inline LibraryHandle library = nullptr;
    static inline CallMetodicFunc callMetodic = nullptr;
};

TEST_F(LibraryTest, AnUnknownEnterpriseIsCreatedOnceAndTheMethodsListOpens)
{
    ASSERT_NE(callMetodic, nullptr) << LibraryError().toStdString();
    const QString params = QStringLiteral("-K=4321\r\n-N=Завод ЖБИ\r\n-INN=5501000000\r\n-M=11\r\n-Y=2024\r\n-I=3\r\n-IN=Труба");
    EXPECT_EQ(Call(params), "Список расчетов по котлам");
    // The repeated call must find enterprise 4321 instead of adding it again, which the count of 1
    // below proves.
    EXPECT_EQ(Call(params), "Список расчетов по котлам");
    EXPECT_EQ(Value(QStringLiteral("select count(*) || '/' || max(PNAZ) || '/' || max(INN) from B0002 where KOD = '4321'")),
              "1/Завод ЖБИ/5501000000");
    // The call also creates source 3 of method 11, named by -IN.
    EXPECT_EQ(Value(QStringLiteral("select NAME from NIZLIST where KODP = '4321' and KOD = 11 and NIZ = 3")), "Труба");
}

// A window of the library that calls an export of its own library: the inner call only counts its use,
// the outer window keeps the connection, and the last close drops it.
TEST_F(LibraryTest, ANestedCallKeepsTheOuterConnectionUntilTheLastClose)
{
    Exec({"insert into B0002 (KOD, PNAZ) values ('1', 'Завод')"});
    // Counts user connections to the database and leaves out the one that runs the query.
    const QString attachments =
        QStringLiteral("select count(*) from MON$ATTACHMENTS where MON$SYSTEM_FLAG = 0 and MON$ATTACHMENT_ID <> CURRENT_CONNECTION");
    const int before = Value(attachments).toInt();   // the test's own data module among them
    QString inner;
    int duringOuter = 0;
    // This handler runs inside the outer call below. The inner Call arms a handler of its own and
    // has closed its window before the outer one closes.
    WhenModal([&](QWidget* outer) {
        inner = Call(QStringLiteral("-M=4\r\n-K=1\r\n-Y=2024\r\n-I=2\r\n-IN=Сепаратор"));
        duringOuter = Value(attachments).toInt();
        outer->close();
    });
    callMetodic("SYSDBA", "", ToWin1251(db->Path()).constData(), ToWin1251(folder.path()).constData(),
                ToWin1251(QStringLiteral("-M=11\r\n-K=1\r\n-Y=2024")).constData(), nullptr);
    EXPECT_EQ(inner, "Список расчетов по сепараторам");
    // One connection more, not two, with two calls made: the nested call used the outer one and
    // did not drop it when it ended.
    EXPECT_EQ(duringOuter, before + 1);
    EXPECT_EQ(Value(attachments).toInt(), before);
    EXPECT_EQ(Value(QStringLiteral("select NAME from NIZLIST where KODP = '1' and KOD = 4 and NIZ = 2")), "Сепаратор");
}

TEST_F(LibraryTest, ZeroForGivenCalculationsActsAsNone)
{
    Exec({"insert into B0002 (KOD, PNAZ) values ('1', 'Завод')"});
    EXPECT_EQ(Call(QStringLiteral("-R=0\r\n-M=4\r\n-K=1\r\n-Y=2024")), "Список расчетов по сепараторам");
    // Any other number switches to the window of given calculations, even though this test has
    // stored no calculation 15.
    EXPECT_EQ(Call(QStringLiteral("-R=15\r\n-M=4\r\n-K=1\r\n-Y=2024")), "Программы расчета выбросов загрязняющих веществ");
}

TEST_F(LibraryTest, AMethodNumberThatIsNoWholeNumberEndsTheCallBeforeAnythingOpens)
{
    TMessageBoxSeen seen;
    WhenMessageBox(seen);
    // User and password may be null here because the call has to end before it connects.
    callMetodic(nullptr, nullptr, ToWin1251(db->Path()).constData(), nullptr,
                ToWin1251(QStringLiteral("-M=1.5\r\n-K=4444\r\n-N=Завод\r\n-Y=2024")).constData(), nullptr);
    EXPECT_EQ(seen.Caption, "Ошибка");
    EXPECT_FALSE(seen.Text.isEmpty());
    // With a valid method number the same parameters would have created enterprise 4444.
    EXPECT_EQ(Value(QStringLiteral("select count(*) from B0002 where KOD = '4444'")), "0");
}

TEST_F(LibraryTest, AJavaMethodReachesTheBridgeUnchanged)
{
    // Kept as bytes, so that the end of the recorded call can be compared without a conversion
    // between.
    const QByteArray params = ToWin1251(QStringLiteral("-M=38\r\n-K=1\r\n-T=Котельная"));
    TMessageBoxSeen seen;
    WhenMessageBox(seen);
    // No user, password or database is given; a method of the Java shell is passed on without
    // them.
    callMetodic(nullptr, nullptr, nullptr, ToWin1251(folder.path()).constData(), params.constData(), nullptr);
    EXPECT_EQ(seen.Text, "Методика № 38 рассчитывается в Java-оболочке и здесь недоступна");

    // The bridge beside the program is the one the library loaded.
    const LibraryHandle bridge = LoadLibraryFile(BuildPath(QStringLiteral(TEST_JBRIDGE)));
    // Loading a library that is already in the process gives the same instance, so LastCall still
    // knows the call made above.
    const auto lastCall = LibraryFunction<const char* (*)()>(bridge, "LastCall");
    ASSERT_NE(lastCall, nullptr);
    // QByteArray copies the text, which belongs to the bridge.
    const QByteArray call = lastCall();
    EXPECT_TRUE(call.startsWith("CallMetodic|")) << call.constData();
    EXPECT_TRUE(call.endsWith("|" + params)) << call.constData();
    EXPECT_TRUE(call.contains(ToWin1251(folder.path()))) << call.constData();
    FreeLibraryHandle(bridge);
}

}   // namespace methods_library

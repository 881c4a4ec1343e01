// The exports as the host reaches them: through the loaded library file.

#include "PipesFixture.h"

#include "platform/host/Library.h"
#include "platform/host/PluginExports.h"
#include "platform/testing/TestPaths.h"
#include "platform/text/Encoding.h"
#include "platform/ui/testing/ModalWindows.h"

#include <QDate>
#include <QTemporaryDir>

namespace {

// Loads the built library for each test and fetches its functions by name, so exported names and C
// signatures are tested along with the results.
class PipesLibrary : public PipesFixture
{
protected:
    void SetUp() override
    {
        // Set before loading, so that the library finds the temporary folder from its first
        // moment.
        qputenv("VESTRA_MODULE_FOLDER", folder.path().toUtf8());
        library = LoadLibraryFile(BuildPath(QStringLiteral("bin/pipes.so")));
        ASSERT_NE(library, nullptr) << LibraryError().toStdString();
    }
    void TearDown() override
    {
        FreeLibraryHandle(library);
        qunsetenv("VESTRA_MODULE_FOLDER");
    }
    template <typename Function>
    Function bind(const char* name)
    {
        const auto function = LibraryFunction<Function>(library, name);
        // A fatal assertion is not possible here, as GoogleTest allows it just in functions that
        // return void.
        EXPECT_NE(function, nullptr) << name;
        return function;
    }
    // The temporary array lives until the end of the full expression, so constData() stays valid
    // for the whole call it is passed to.
    QByteArray path() const { return Database->Path().toUtf8(); }

    QTemporaryDir folder;
    LibraryHandle library = nullptr;
};

}   // namespace

TEST_F(PipesLibrary, TaskNumbersAndYear)
{
    const auto numbers = bind<GetTaskNumbersFunc>("GetTaskNumbers");
    EXPECT_STREQ(numbers("SYSDBA", "", path().constData(), "", "", "", "1;1"), "1000");
    // Numbers are joined by CR LF with none at the end, whereas the year below does end with one.
    EXPECT_STREQ(numbers("SYSDBA", "", path().constData(), "0000001", "", "", "1;1"), "1000\r\n1025");
    EXPECT_STREQ(numbers("SYSDBA", "", path().constData(), "0000001", "", "", "1;2"), "");
    char year[64];
    // Filling the buffer first shows whether the call writes its own terminating zero.
    std::memset(year, 'x', sizeof year);
    EXPECT_EQ(bind<GetTaskYearFunc>("GetTaskYear")(nullptr, nullptr, 1000, 0, year), 1);
    EXPECT_EQ(QString::fromLatin1(year), QStringLiteral("%1\r\n").arg(QDate::currentDate().year()));
    for (const char* name : {"SetHandle", "SetUser", "FindCallPr", "SetFactory"})
        EXPECT_NE(LibraryExport(library, name), nullptr) << name;
}

TEST_F(PipesLibrary, ShowAnswersOneAndReportsErrors)
{
    const auto show = bind<ShowFunc>("Show");
    EXPECT_EQ(show("SYSDBA", "", path().constData(), "0000001", "", "", "1002;0;0"), 1);
    TMessageBoxSeen seen;
    WhenMessageBox(seen);
    // Show answers 1 for bad parameters too, so the message box is what tells a failure apart. Its
    // handler is queued before the call that opens it.
    EXPECT_EQ(show("SYSDBA", "", path().constData(), "0000001", "", "", "x"), 1);
    EXPECT_EQ(seen.Caption, QStringLiteral("Трубопроводы... "));
    EXPECT_TRUE(seen.Text.startsWith(QStringLiteral("Ошибка: ")));
}

TEST_F(PipesLibrary, ShowKlOpensTheRegisterAsPicker)
{
    const auto showKl = bind<ShowKlFunc>("ShowKl");
    // The strings carry their length in the first byte, so 256 bytes hold up to 255 characters and
    // result[0] == 0 means an empty answer.
    unsigned char result[256];
    unsigned char current[256];
    ToShortString(QString(), current);
    QString opened;
    WhenModal([&](QWidget* window) {
        opened = window->objectName();
        window->close();
    });
    std::memset(result, 'x', sizeof result);
    showKl(result, "SYSDBA", "", path().constData(), "pipes", 0, 1, "'0000001';'50';2024;", current);
    EXPECT_EQ(opened, QStringLiteral("MainWnd"));
    EXPECT_EQ(result[0], 0);
    // The first call left a zero length here, so the buffer is filled again to prove that the
    // second call writes its own.
    std::memset(result, 'x', sizeof result);
    showKl(result, "SYSDBA", "", path().constData(), "9999", 0, 1, "", current);
    EXPECT_EQ(result[0], 0);
}

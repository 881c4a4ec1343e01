// The library's plug-in exports through the loaded library, as the host calls them: the task
// numbers, the reference books and calculation lists by task number, the method list packet.

#include "MethodsFixture.h"

#include "outside/host/ModuleCatalog.h"

#include "platform/host/Library.h"
#include "platform/host/PluginExports.h"
#include "platform/testing/TestPaths.h"
#include "platform/text/Encoding.h"
#include "platform/ui/testing/ModalWindows.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QWidget>

namespace methods_book_tasks {

using ListMetodicsFunc = std::int32_t (*)(std::int32_t group, const char* folder, char* buffer);

// Loads the built library and calls its exports through pointers looked up by name, so text
// crosses as Windows-1251 bytes and failures come back as return values. The library is loaded
// once for the suite, and the tests share its handle and pointers. Show runs a modal window and
// returns only after that window closes, so a handler that reads and closes the window has to be
// registered before each call that opens one. The last test takes the host's route instead,
// finding the library in a folder of modules.
class BookTasksTest : public MethodsDatabase
{
public:
    static void SetUpTestSuite()
    {
        MethodsDatabase::SetUpTestSuite();
        library = LoadLibraryFile(BuildPath(QStringLiteral(TEST_METHODBOOK)));
        show = LibraryFunction<ShowFunc>(library, "Show");
        taskNumbers = LibraryFunction<GetTaskNumbersFunc>(library, "GetTaskNumbers");
        listMetodics = LibraryFunction<ListMetodicsFunc>(library, "ListMetodics");
    }
    static void TearDownTestSuite()
    {
        // Unloading runs the destructors of the library's static objects and leaves the function
        // pointers dangling, so no export may be called after this.
        FreeLibraryHandle(library);
        MethodsDatabase::TearDownTestSuite();
    }
    void SetUp() override
    {
        MethodsDatabase::SetUp();
        // A failed load or lookup shows up as a null pointer here; the fatal assertion keeps the
        // test body from calling it and prints the loader's error.
        ASSERT_NE(show, nullptr) << LibraryError().toStdString();
        Exec({"insert into B0002 (KOD, PNAZ) values ('1', 'Завод')"});
    }

    // Show with the test database; the caption (or message text) of the modal window it opened.
    std::intptr_t Show(const char* task, QString& seen, const char* year = "2024")
    {
        // Cleared first, so a call that opens no window leaves the text empty instead of keeping
        // the caption of the call before.
        seen.clear();
        // An error box is told apart from a book by its type, because its message is what matters
        // there and not its caption.
        WhenModal([&seen](QWidget* window) {
            auto* box = qobject_cast<QMessageBox*>(window);
            seen = box ? box->text() : window->windowTitle();
            window->close();
        });
        // The converted path is a temporary that lives until the end of this full expression, so
        // its pointer stays valid for the whole call, modal window included.
        return show("SYSDBA", "", ToWin1251(db->Path()).constData(), "1", year, "", task);
    }

    static inline LibraryHandle library = nullptr;
    static inline ShowFunc show = nullptr;
    static inline GetTaskNumbersFunc taskNumbers = nullptr;
    static inline ListMetodicsFunc listMetodics = nullptr;
};

TEST_F(BookTasksTest, TheBooksAreListedAndTheMethodsOnlyForARegionAndAnEnterprise)
{
    // The export returns a pointer into one buffer that the next call overwrites, so the answer is
    // copied into a QString before the second call.
    const QString books = QString::fromLatin1(taskNumbers(nullptr, nullptr, nullptr, "1", "2024", "", "1;1"));
    // The numbers 101 to 176 make 76 lines, each with its own line end.
    EXPECT_EQ(books.count(QStringLiteral("\r\n")), 76);
    EXPECT_TRUE(books.startsWith(QStringLiteral("101\r\n102\r\n")));
    EXPECT_TRUE(books.endsWith(QStringLiteral("176\r\n")));
    // With a region given, the method numbers follow the same book list. The whole text ends in
    // 1174 without a line end, unlike the list of books alone.
    const QString all = QString::fromLatin1(taskNumbers(nullptr, nullptr, nullptr, "1", "2024", "55", "1;1"));
    EXPECT_TRUE(all.startsWith(books + QStringLiteral("2\r\n3\r\n")));
    EXPECT_TRUE(all.endsWith(QStringLiteral("\r\n1173\r\n1174")));
}

TEST_F(BookTasksTest, TasksOpenBooksAndCalculationListsAndMarkTankCalculations)
{
    QString seen;
    EXPECT_EQ(Show("1011", seen), 0);
    EXPECT_EQ(seen, "Список расчетов по котлам");
    EXPECT_EQ(Show("165", seen), 0);
    EXPECT_EQ(seen, "Нормативы естественной убыли (потерь) дорожно-строительных материалов, % ");
    EXPECT_EQ(Show("119", seen), 0);   // a woodworking book with its own opener
    EXPECT_EQ(seen, "Оборудование и удельные выбросы от него при механической обработке древесины");
    EXPECT_EQ(Show("114", seen), 0);   // the welding and machining books open as their method windows open them
    EXPECT_EQ(seen, "Удельные показатели выделения ЗВ при сварке, наплавке, резке металлов ");
    EXPECT_EQ(Show("131", seen), 0);
    EXPECT_EQ(seen, "Удельные показатели выделения ЗВ при механической обработке металлов");
    EXPECT_EQ(Show("150", seen), 0);   // a table of specific emissions of vehicles
    EXPECT_EQ(seen, "Удельные выбросы ЗВ при прогреве двигателя грузовыми а/м, произведенными в странах СНГ");
    // Called directly and not through the helper: no window opens, so a handler would have nothing
    // to close.
    EXPECT_EQ(show("SYSDBA", "", ToWin1251(db->Path()).constData(), "1", "2024", "", "177"), 0);   // opens nothing

    Exec({"insert into HELDRA_FAILURE (ID, KIND) values ('123', 1139)"});
    // The last part of the task, 123, is the ID of the seeded row. Task 11 leaves its KIND at
    // 1139, while task 3 below changes it to 1050.
    Show("11;1;0;123", seen);
    EXPECT_EQ(Value(QStringLiteral("select KIND from HELDRA_FAILURE where ID = '123'")), "1139");
    Show("3;1;0;123", seen);
    EXPECT_EQ(seen, "Список расчетов по резервуарам АЗС");
    EXPECT_EQ(Value(QStringLiteral("select KIND from HELDRA_FAILURE where ID = '123'")), "1050");
}

TEST_F(BookTasksTest, ATaskOrYearThatIsNoNumberAnswersOneWithAnErrorBox)
{
    QString seen;
    // The conversion error is caught at the export, which shows its message and answers 1, so the
    // exception never reaches the caller.
    EXPECT_EQ(Show("книга", seen), 1);
    EXPECT_FALSE(seen.isEmpty());
    EXPECT_EQ(Show("165", seen, "год"), 1);
    EXPECT_FALSE(seen.isEmpty());
}

TEST_F(BookTasksTest, TheMethodListIsMeasuredWithoutABufferAndThenCopied)
{
    ASSERT_NE(listMetodics, nullptr);
    // Without a buffer the call only returns the length, which leaves out the terminating zero;
    // the buffer below is therefore one byte longer.
    const std::int32_t length = listMetodics(0, ToWin1251(folder.path()).constData(), nullptr);
    ASSERT_GT(length, 0);
    // Filled with a non-zero byte, so the zero checked at the end can only have been written by
    // the library.
    QByteArray buffer(length + 1, '\x7f');
    EXPECT_EQ(listMetodics(0, ToWin1251(folder.path()).constData(), buffer.data()), length);
    EXPECT_EQ(buffer.at(length), '\0');
    EXPECT_TRUE(FromWin1251(buffer.constData()).contains(QStringLiteral("Расчет выбросов ЗВ от котлов")));
}

// While a book is open, the host's task 99999 closes it.
TEST_F(BookTasksTest, TheCloseTaskEndsTheShownBook)
{
    const QByteArray database = ToWin1251(db->Path());
    // Starts as false, so the test also fails if the handler never runs.
    bool closed = false;
    WhenModal([&](QWidget* window) {
        // This second call comes in while the outer one is still inside the window's modal loop.
        EXPECT_EQ(show("SYSDBA", "", database.constData(), "1", "2024", "", "99999"), 0);
        // Lets a queued close take effect before the window's visibility is read.
        QApplication::processEvents();
        closed = !window->isVisible();
        // Without this the outer call would never return if task 99999 had left the window open,
        // and the test would hang.
        window->close();
    });
    EXPECT_EQ(show("SYSDBA", "", database.constData(), "1", "2024", "", "176"), 0);
    EXPECT_TRUE(closed);
}

// The host finds the library among its modules and opens a book by its task number.
TEST_F(BookTasksTest, TheHostOpensABookByItsTaskNumber)
{
    QTemporaryDir modules;
    // The link sits alone in a fresh folder, so the search can find just one module. Its target is
    // an absolute path, because a relative one would be resolved from the link's own folder.
    ASSERT_TRUE(QFile::link(QFileInfo(BuildPath(QStringLiteral(TEST_METHODBOOK))).absoluteFilePath(),
                            modules.filePath(QStringLiteral("methodbook.so"))));
    const std::vector<THostModule> found = FindModules(modules.path());
    // Fatal, because the lines below index found[0].
    ASSERT_EQ(found.size(), 1u);
    const TShowArguments arguments{QStringLiteral("SYSDBA"), {}, db->Path(), QStringLiteral("1"), QStringLiteral("2024"),
                                   {}, QStringLiteral("176")};
    EXPECT_TRUE(ModuleTasks(found[0], arguments).contains(QStringLiteral("176")));
    QString caption;
    // RunModule blocks while the book is shown, so the handler that closes it is set up first.
    WhenModal([&caption](QWidget* window) {
        caption = window->windowTitle();
        window->close();
    });
    EXPECT_EQ(RunModule(found[0], nullptr, arguments), 0);
    EXPECT_EQ(caption, "Значения qi и коэффициента Ks для расчета выбросов из вакуумсоздающих систем");
}

}   // namespace methods_book_tasks

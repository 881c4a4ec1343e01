// The module as the host and the other modules load it: prodref.so driven through its exports.

#include "ProdrefFixture.h"

#include "platform/host/Library.h"
#include "platform/host/PluginExports.h"
#include "platform/testing/TestPaths.h"
#include "platform/text/Encoding.h"

#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "platform/ui/testing/ModalWindows.h"

#include <QAbstractItemView>
#include <QAction>

namespace {

// Hides the base per-test setup and teardown without calling them: the test process connects no
// data module of its own, and the library gets the login and database path through its exports.
// The suite's database still comes from the base.
class ProdrefLibraryTest : public ProdrefFixture
{
protected:
    void SetUp() override
    {
        // The link sits in a new temporary folder, so the module is loaded from a directory that
        // holds nothing else.
        ASSERT_TRUE(QFile::link(BuildPath(QStringLiteral("bin/prodref.so")), folder.filePath(QStringLiteral("prodref.so"))));
        library = LoadLibraryFile(folder.filePath(QStringLiteral("prodref.so")));
        ASSERT_NE(library, nullptr) << qPrintable(LibraryError());
        // A message box raised inside an export blocks the call until it is closed. The timer
        // still fires in the box's own event loop, so every 10 ms it looks for one, keeps its text
        // and answers OK.
        watch.setInterval(10);
        QObject::connect(&watch, &QTimer::timeout, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                boxes << box->text();
                box->done(QMessageBox::Ok);
            }
        });
        watch.start();
        // The exports take plain char strings in Windows-1251. The bytes live in a member so that
        // the pointers passed from them stay valid for the whole test.
        path = ToWin1251(Database->Path());
    }
    void TearDown() override { FreeLibraryHandle(library); }

    template <typename Function>
    Function bound(const char* name)
    {
        return LibraryFunction<Function>(library, name);
    }

    QTemporaryDir folder;
    LibraryHandle library = nullptr;
    QTimer watch;
    QStringList boxes;
    QByteArray path;
};

// Without a semicolon the task string is no task and the answer is null. With "406;2" it is 19
// numbers joined by CR LF, with none after the last.
TEST_F(ProdrefLibraryTest, TaskNumbersAndExports)
{
    const auto numbers = bound<GetTaskNumbersFunc>("GetTaskNumbers");
    ASSERT_NE(numbers, nullptr);
    EXPECT_EQ(numbers("", "", "", "", "", "", "406"), nullptr);
    // The first text is copied before the second call, and the two pointers must differ: a second
    // call does not hand out the same buffer again.
    const char* first = numbers("", "", "", "", "", "", "406;2");
    const QString text = QString::fromLatin1(first);
    const char* second = numbers("", "", "", "", "", "", "406;2");
    EXPECT_NE(first, second);
    EXPECT_EQ(QString::fromLatin1(second), text);
    EXPECT_TRUE(text.startsWith(QStringLiteral("301\r\n1301\r\n")));
    EXPECT_TRUE(text.endsWith(QStringLiteral("406\r\n408")));
    EXPECT_EQ(text.split(QStringLiteral("\r\n")).size(), 19);
    for (const char* name : {"ShowKlM", "CloseKl", "ShowKl", "FindCallPr", "GetTaskNumbers", "SetParam", "SetFactory",
                             "SetUser", "SetHandle", "Show"})
        EXPECT_NE(LibraryExport(library, name), nullptr) << name;
}

// Show returns 0 in all three cases, so the boxes tell them apart. "406" has no semicolon and 1408
// has no table, and both pass silently; "x;1" has a task that is not a number and is reported in
// one message box.
TEST_F(ProdrefLibraryTest, ShowWithoutATaskOpensNothing)
{
    const auto show = bound<ShowFunc>("Show");
    EXPECT_EQ(show("SYSDBA", "masterkey", path.constData(), "0000001001", "2024", "50", "406"), 0);
    EXPECT_EQ(show("SYSDBA", "masterkey", path.constData(), "0000001001", "2024", "50", "1408;1;0"), 0);
    EXPECT_TRUE(boxes.isEmpty());
    EXPECT_EQ(show("SYSDBA", "masterkey", path.constData(), "0000001001", "2024", "50", "x;1"), 0);
    EXPECT_EQ(boxes.size(), 1);
}

TEST_F(ProdrefLibraryTest, PickersNeedAnEnterprise)
{
    // A short string keeps its length in the first byte: 3, then "abc". Reading "abc" back
    // afterwards shows that the refused call left the caller's result alone.
    unsigned char result[ShortStringSize] = {3, 'a', 'b', 'c'};
    const unsigned char initial[ShortStringSize] = {};
    bound<SetFactoryFunc>("SetFactory")("");   // an earlier Show of this library may have set one
    bound<ShowKlFunc>("ShowKl")(result, "SYSDBA", "masterkey", path.constData(), "prodref", 1, 1, "", initial);
    EXPECT_EQ(boxes, QStringList{QStringLiteral("Выберите природопользователя!")});
    EXPECT_EQ(FromShortString(result), QStringLiteral("abc"));
    char buffer[32001] = "x";
    bound<SetFactoryFunc>("SetFactory")("0000001001");
    bool navigated = false;   // the kinds' picker opens its navigator, but a multiple choice returns nothing
    // The handler is set up before the call, because ShowKlM does not return while its navigator
    // is open; closing it there lets the call end.
    WhenModal([&](QWidget* navigator) {
        navigated = true;
        navigator->close();
    });
    EXPECT_EQ(bound<ShowKlMFunc>("ShowKlM")("SYSDBA", "masterkey", path.constData(), "KLOBOB", buffer, 1, 1, "", initial),
              0);
    EXPECT_TRUE(navigated);
    EXPECT_STREQ(buffer, "x");
}

// The visible top-level windows of that caption.
int WindowsCaptioned(const QString& caption)
{
    int count = 0;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->isVisible() && widget->windowTitle() == caption)
            ++count;
    return count;
}

// With CONST_DOK set, Show returns while its window stays open, so the caption is counted once
// after Show and not at all after CloseKl. Tasks 401 and 1401 open the same caption, as the
// thousands are reduced away.
TEST_F(ProdrefLibraryTest, DockModeKeepsTheWindowsUntilCloseKl)
{
    bound<SetParamFunc>("SetParam")("CONST_DOK", "10,10,300,200");
    const auto show = bound<ShowFunc>("Show");
    const struct
    {
        const char* task;
        const char* caption;
    } cases[] = {{"555;1;0", "Привязка карт"},
                 {"401;1;0", "Краткая характеристика производств"},
                 {"1401;1;0", "Краткая характеристика производств"},
                 {"2301;1;0", "Справочник готовой продукции"}};
    for (const auto& c : cases) {
        EXPECT_EQ(show("SYSDBA", "masterkey", path.constData(), "0000001001", "2024", "50", c.task), 0);
        EXPECT_EQ(WindowsCaptioned(QString::fromUtf8(c.caption)), 1) << c.task;
        EXPECT_EQ(bound<CloseKlFunc>("CloseKl")(), 0);
        EXPECT_EQ(WindowsCaptioned(QString::fromUtf8(c.caption)), 0) << c.task;
    }
    // A null value removes the setting. The library's state can outlast a test, so dock mode must
    // not be left on for the next one.
    bound<SetParamFunc>("SetParam")("CONST_DOK", nullptr);
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join(QLatin1Char('|')).toStdString();
}

// A window the host keeps docked follows the host's enterprise: SetFactory re-opens its rows.
TEST_F(ProdrefLibraryTest, ADockedWindowFollowsTheHostsEnterprise)
{
    bound<SetParamFunc>("SetParam")("CONST_DOK", "10,10,600,400");
    EXPECT_EQ(bound<ShowFunc>("Show")("SYSDBA", "masterkey", path.constData(), "0000001001", "2024", "50", "401;1;0"), 0);
    QWidget* docked = nullptr;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->isVisible() && widget->windowTitle() == QStringLiteral("Краткая характеристика производств"))
            docked = widget;
    ASSERT_NE(docked, nullptr);
    // The grid is kept by pointer across the change of enterprise, so the test also relies on the
    // window being reused, not rebuilt.
    auto* grid = docked->findChild<QAbstractItemView*>(QStringLiteral("KVGrid1"));
    ASSERT_NE(grid, nullptr);
    // Texts of one or two characters, such as the code "10", are skipped; "Пар" has three and just
    // passes. The model is asked for anew on each call, so the same lambda reads the rows before
    // and after SetFactory.
    const auto names = [grid] {
        QStringList shown;
        for (int row = 0; row < grid->model()->rowCount(); ++row)
            for (int column = 0; column < grid->model()->columnCount(); ++column)
                if (const QString text = grid->model()->index(row, column).data().toString(); text.size() > 2)
                    shown << text;
        return shown;
    };
    EXPECT_TRUE(names().contains(QStringLiteral("Аммиак"))) << names().join('|').toStdString();
    bound<SetFactoryFunc>("SetFactory")("0000001002");
    EXPECT_TRUE(names().contains(QStringLiteral("Пар"))) << names().join('|').toStdString();
    EXPECT_FALSE(names().contains(QStringLiteral("Аммиак")));
    EXPECT_EQ(bound<CloseKlFunc>("CloseKl")(), 0);
    bound<SetParamFunc>("SetParam")("CONST_DOK", nullptr);
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join(QLatin1Char('|')).toStdString();
}

// The picker is driven from inside its modal loop: three rows are marked, with a step down after
// each, and SelectAct ends the dialog so that ShowKlM can return.
TEST_F(ProdrefLibraryTest, ShowKlMReturnsTheMarkedProductions)
{
    bound<SetFactoryFunc>("SetFactory")("0000001001");
    WhenModal([](QWidget* window) {
        const auto action = [window](const char* name) { return window->findChild<QAction*>(QString::fromLatin1(name)); };
        QWidget* grid = window->findChild<QWidget*>(QStringLiteral("KVGrid1"));
        ASSERT_NE(grid, nullptr);
        ASSERT_NE(action("MarkAct"), nullptr);
        grid->setFocus();
        for (int i = 0; i < 3; ++i) {
            action("MarkAct")->trigger();
            QTest::keyClick(grid, Qt::Key_Down);
        }
        action("SelectAct")->trigger();
    });
    char buffer[32001] = {};
    const unsigned char initial[ShortStringSize] = {};
    // The result is the number of marked rows, and the buffer holds their codes, each followed by
    // CR LF, the last one too. Production 40 belongs to the other unit and is not among them.
    EXPECT_EQ(bound<ShowKlMFunc>("ShowKlM")("SYSDBA", "masterkey", path.constData(), "PRODREF", buffer, 1, 1, "", initial),
              3);
    EXPECT_STREQ(buffer, "10\r\n20\r\n30\r\n");
}

}   // namespace

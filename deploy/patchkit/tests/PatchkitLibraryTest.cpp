// The update library as the installer loads it: its exports over a fresh database, the manual run in
// its window, the refusal of a set its own key did not sign, and the question about a refused row.

#include "deploy/patchkit/tests/PatchkitTestSupport.h"
#include "deploy/patchkit/ui/ImportDataForm.h"
#include "deploy/patchkit/ui/UpdateForm.h"

#include "platform/host/Library.h"
#include "platform/testing/TestPaths.h"
#include "platform/text/Encoding.h"
#include "platform/ui/testing/ModalWindows.h"

#include <QFile>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <gtest/gtest.h>

namespace patchkit {
namespace {

using RunUpdateFunc = std::uint8_t (*)(const char*);
using WriteVersionFunc = void (*)(const char*, const char*);
using ShowUpdateFunc = std::uint8_t (*)(const char*, const char*, const char*, const char*);

class PatchkitLibraryTest : public ::testing::Test, public testsupport::UpdateFolderFixture
{
protected:
    void SetUp() override { library = LoadLibraryFile(BuildPath(QStringLiteral("bin/patchkit.so"))); }
    void TearDown() override { FreeLibraryHandle(library); }

    template <class F>
    F bound(const char* name) { return reinterpret_cast<F>(LibraryExport(library, name)); }

    std::uint8_t showUpdate()
    {
        return bound<ShowUpdateFunc>("ShowUpdate")(ToWin1251(Db.Path()).constData(), ToWin1251(Db.Database().UserName).constData(),
                                                   ToWin1251(Db.Database().Password).constData(), ToWin1251(Base()).constData());
    }

    LibraryHandle library = nullptr;
};

TEST_F(PatchkitLibraryTest, WritesTheVersionAndRefusesAnIniWithoutDatabase)
{
    ASSERT_NE(library, nullptr) << LibraryError().toStdString();
    bound<WriteVersionFunc>("WriteVersion")(ToWin1251(WriteIni()).constData(), "6.6.1");
    EXPECT_EQ(Db.FirstValue(QStringLiteral("select VAL from CONST where ID = 2")), QStringLiteral("6.6.1"));

    const QString empty = Base() + QStringLiteral("empty.ini");
    QFile(empty).open(QIODevice::WriteOnly);
    TMessageBoxSeen seen;
    WhenMessageBox(seen);
    EXPECT_EQ(bound<RunUpdateFunc>("RunUpdate")(ToWin1251(empty).constData()), 0);
    EXPECT_EQ(seen.Caption, QStringLiteral("Обновления"));
    EXPECT_EQ(seen.Text, QStringLiteral("Не определено имя базы данных"));
}

TEST_F(PatchkitLibraryTest, TheWindowAppliesWhatIsPendingAndDeletesIt)
{
    ASSERT_NE(library, nullptr) << LibraryError().toStdString();
    Write(QStringLiteral("3.sql"), QStringLiteral("create table T_BY_HAND (N integer)^"));
    {
        // in this process, where the window's folder can be given the fixture's key
        TUpdateForm form(ReadDatabaseLogin(WriteIni(), QString()), Base());
        form.Folder().UpdateKey = Key();
        EXPECT_EQ(form.windowTitle(), QStringLiteral("Обновления"));
        ASSERT_EQ(form.UpdateList->count(), 1);
        EXPECT_EQ(form.UpdateList->item(0)->text(), QStringLiteral("3"));
        TMessageBoxSeen done;
        WhenMessageBox(done);
        form.ApplyButton->click();
        EXPECT_EQ(form.result(), QDialog::Accepted);
        EXPECT_EQ(done.Text, QStringLiteral("Обновления успешно завершены. Перезапустите программу."));
    }
    EXPECT_FALSE(QFile::exists(Updates() + QStringLiteral("3.sql")));
    EXPECT_EQ(Db.FirstValue(QStringLiteral("select count(*) from UPDATEDS where NUM = 3")), QStringLiteral("1"));

    bool applyEnabled = true;
    WhenModal([&](QWidget* window) {
        applyEnabled = window->findChild<QPushButton*>(QStringLiteral("ApplyButton"))->isEnabled();
        window->findChild<QPushButton*>(QStringLiteral("CancelButton"))->click();
    });
    EXPECT_EQ(showUpdate(), 0);
    EXPECT_FALSE(applyEnabled);
}

TEST_F(PatchkitLibraryTest, TheLoadedLibraryRunsOnlySetsSignedWithItsOwnKey)
{
    ASSERT_NE(library, nullptr) << LibraryError().toStdString();
    Write(QStringLiteral("3.sql"), QStringLiteral("create table T_BY_HAND (N integer)^"));   // the fixture's key
    TMessageBoxSeen refused;
    WhenModal([&](QWidget* window) {
        WhenMessageBox(refused);
        window->findChild<QPushButton*>(QStringLiteral("ApplyButton"))->click();
        window->findChild<QPushButton*>(QStringLiteral("CancelButton"))->click();
    });
    EXPECT_EQ(showUpdate(), 0);
    EXPECT_TRUE(refused.Text.startsWith(QStringLiteral("Подпись набора обновления в папке "))) << refused.Text.toStdString();
    EXPECT_TRUE(QFile::exists(Updates() + QStringLiteral("3.sql")));
    EXPECT_EQ(Db.FirstValue(QStringLiteral("select count(*) from UPDATEDS")), QStringLiteral("0"));
}

TEST(ImportQuestion, YesForAllIsItsOwnAnswer)
{
    QString text;
    WhenModal([&](QWidget* window) {
        text = qobject_cast<QMessageBox*>(window)->text();
        window->findChild<QPushButton*>(QStringLiteral("YesToAll"))->click();
    });
    EXPECT_EQ(AskContinue(QStringLiteral("Не уникальное значение поля в таблице - IMP_K"), nullptr), TMergeAnswer::SkipAll);
    EXPECT_EQ(text, QStringLiteral("Сообщение :\r\nНе уникальное значение поля в таблице - IMP_K\r\nПродолжить загрузку остальных данных?"));
}

}   // namespace
}

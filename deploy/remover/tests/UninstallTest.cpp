// The removal of an installation laid out in a temporary folder whose name holds blanks.

#include "deploy/remover/Uninstall.h"

#include "platform/text/Encoding.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace remover {
namespace {

class UninstallTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        program = root.filePath(QStringLiteral("Программа с пробелами")) + QLatin1Char('/');
        folders = {root.filePath(QStringLiteral("Desktop")), root.filePath(QStringLiteral("Programs"))};
        QDir().mkpath(program + QStringLiteral("db"));
        QDir().mkpath(program + QStringLiteral("мои"));
        QDir().mkpath(folders.Programs + QStringLiteral("/Корвеко"));
        QDir().mkpath(folders.Desktop);
        for (const QString& file : {QStringLiteral("vestra"), QStringLiteral("limit.so"), QStringLiteral("db/demo.gdb"),
                                    QStringLiteral("мои/отчет.doc"), QStringLiteral("remover")})
            touch(program + file);
        touch(folders.Desktop + QStringLiteral("/Vestra.desktop"));
        touch(folders.Programs + QStringLiteral("/Корвеко/Vestra.desktop"));
        // Listed as the setup wrote them: another letter case, Windows separators.
        write(program + QStringLiteral("install.log"),
              (QStringList{program + QStringLiteral("VESTRA"), program + QStringLiteral("limit.so"),
                           QDir::toNativeSeparators(program) + QStringLiteral("db/demo.gdb")})
                  .join(QStringLiteral("\r\n")));
    }

    void touch(const QString& path) { write(path, QStringLiteral("x")); }
    static void write(const QString& path, const QString& text)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(ToWin1251(text));
    }
    void product(const QString& name) { write(program + QStringLiteral("install.ini"), QStringLiteral("[DEFPARAMS]\r\nPRNAME=") + name); }

    QTemporaryDir root;
    QString program;
    TShortcutFolders folders;
};

TEST_F(UninstallTest, ListedFilesGoAndWhatTheUserAddedStays)
{
    product(QStringLiteral("Vestra"));
    TUninstall uninstall(program);
    QStringList shown;
    uninstall.OnProgress = [&](const QString& file, int percent) { shown << QString::number(percent); };
    ASSERT_TRUE(uninstall.Run(folders));
    EXPECT_FALSE(QFile::exists(program + QStringLiteral("vestra")));
    EXPECT_FALSE(QFile::exists(program + QStringLiteral("db/demo.gdb")));
    EXPECT_FALSE(QDir(program + QStringLiteral("db")).exists());
    EXPECT_TRUE(QFile::exists(program + QStringLiteral("мои/отчет.doc")));
    EXPECT_FALSE(QFile::exists(program + QStringLiteral("install.log")));
    EXPECT_EQ(shown.size(), 3);
    EXPECT_EQ(shown.constLast(), QStringLiteral("75"));   // of the lines and one more
    EXPECT_FALSE(QFile::exists(folders.Desktop + QStringLiteral("/Vestra.desktop")));
    EXPECT_FALSE(QDir(folders.Programs + QStringLiteral("/Корвеко")).exists());
}

TEST_F(UninstallTest, DatabasesStayWhenNotToBeDeletedAndAnEmptyNameKeepsShortcuts)
{
    product(QString());
    TUninstall uninstall(program);
    uninstall.DeleteDatabases = false;
    ASSERT_TRUE(uninstall.Run(folders));
    EXPECT_TRUE(QFile::exists(program + QStringLiteral("db/demo.gdb")));
    EXPECT_FALSE(QFile::exists(program + QStringLiteral("limit.so")));
    EXPECT_TRUE(QFile::exists(folders.Desktop + QStringLiteral("/Vestra.desktop")));
    EXPECT_TRUE(QFile::exists(folders.Programs + QStringLiteral("/Корвеко/Vestra.desktop")));
}

TEST_F(UninstallTest, AFolderWithBlanksGoesWholeWithTheRemover)
{
    QFile::remove(program + QStringLiteral("мои/отчет.doc"));
    TUninstall uninstall(program);
    ASSERT_TRUE(uninstall.Run(folders));
    EXPECT_TRUE(QDir(program).exists());   // the remover is still in it
    TUninstall::DeleteSelf(program + QStringLiteral("remover"));
    EXPECT_FALSE(QDir(program).exists());
}

TEST_F(UninstallTest, NoInstallLogRemovesNothing)
{
    QFile::remove(program + QStringLiteral("install.log"));
    EXPECT_FALSE(TUninstall(program).Run(folders));
    EXPECT_TRUE(QFile::exists(program + QStringLiteral("vestra")));
}

}   // namespace
}

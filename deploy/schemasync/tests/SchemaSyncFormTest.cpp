#include "SchemaTestSupport.h"

#include "deploy/schemasync/StructureFile.h"
#include "deploy/schemasync/ui/SchemaSyncForm.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace schemasync;
using namespace schemasync::testing;

namespace {

void writeSettings(const QTemporaryDir& folder, const QString& database)
{
    QFile ini(folder.filePath(QStringLiteral("vestra.ini")));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write(QStringLiteral("[DBPARAMS]\r\nDBNAME=%1\r\nUSER=SYSDBA\r\n").arg(database).toUtf8());
}

TEST(SchemaSyncFormTest, WithoutSettingsTheBaseIsNotFoundAndTheUpdateStaysDisabled)
{
    QTemporaryDir folder;
    TForm3 form({}, folder.path());
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Обновление структуры базы"));
    EXPECT_EQ(form.Label1->text(), QStringLiteral("База не найдена"));
    EXPECT_FALSE(form.Button2->isEnabled());
    EXPECT_TRUE(form.Button3->isEnabled());
}

TEST(SchemaSyncFormTest, UnderExtTheMainButtonWritesTheStructureFile)
{
    QTemporaryDir folder;
    writeSettings(folder, CreateScriptDatabase(folder, QStringLiteral("base.fdb"),
                                               QStringLiteral("CREATE TABLE CONST (ID INTEGER NOT NULL, VAL VARCHAR(100));")));
    TForm3 form({QStringLiteral("/ext"), QStringLiteral("/AUTO")}, folder.path());
    EXPECT_EQ(form.Button2->text(), QStringLiteral("Выгрузить"));
    EXPECT_FALSE(form.Button2->isEnabled());   // "/AUTO" starts it by itself
    EXPECT_FALSE(form.Button3->isEnabled());
    form.FNameEdit->setText(folder.filePath(QStringLiteral("GDBData.dat")));
    form.Button2Click();
    EXPECT_EQ(form.ExitCode(), 0);
    QFile file(folder.filePath(QStringLiteral("GDBData.dat")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const TStructureFile structure = ReadStructureFile(file.readAll());
    EXPECT_EQ(structure.Version, QStringLiteral("???"));
    EXPECT_EQ(structure.Sections.size(), 12u);
}

}

// A whole run of the installer over an installed copy whose database is a fresh one: the update
// library beside the installer, the program's file stamped with an older version.

#include "deploy/upgrader/UpdateRun.h"

#include "deploy/signing/UpdateManifest.h"

#include "platform/db/testing/TempDatabase.h"
#include "platform/files/FileVersion.h"
#include "platform/testing/TestPaths.h"
#include "platform/text/Encoding.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace upgrader {
namespace {

class UpdateRunTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        installer = root.filePath(QStringLiteral("дистрибутив")) + QLatin1Char('/');
        program = root.filePath(QStringLiteral("Программа")) + QLatin1Char('/');
        QDir().mkpath(installer + QStringLiteral("Install/шаблоны"));
        QDir().mkpath(program);
        ASSERT_TRUE(QFile::link(BuildPath(QStringLiteral("bin/patchkit.so")), installer + QStringLiteral("patchkit.so")));
        write(installer + QStringLiteral("install.ini"), "[DEFPARAMS]\r\nPRNAME=Vestra\r\nEXENAME=vestra\r\n[MANDATORY]\r\nlimit.so=\r\n");
        write(installer + QStringLiteral("upgrader"), FileVersionMark(QStringLiteral("6.6.1.0")));
        write(installer + QStringLiteral("Install/vestra"), FileVersionMark(QStringLiteral("6.6.1.0")));
        write(installer + QStringLiteral("Install/шаблоны/новый.dbr"), "template");
        write(installer + QStringLiteral("Install/hydrouse.so"), "listed");
        write(installer + QStringLiteral("Install/pipes.so"), "not listed");
        QDir().mkpath(installer + QStringLiteral("Install/db"));
        QDir().mkpath(program + QStringLiteral("db"));
        write(installer + QStringLiteral("Install/db/demo.fdb"), "empty");
        write(program + QStringLiteral("db/demo.fdb"), "the user's data");
        QDir().mkpath(installer + QStringLiteral("Tools/updater"));
        ASSERT_TRUE(QFile::link(BuildPath(QStringLiteral("bin/updater.so")), installer + QStringLiteral("Tools/updater/updater.so")));
        write(installer + QStringLiteral("Tools/updater/updater.lst"), "hydrouse.so\r\nforms.so\r\n");
        ASSERT_TRUE(QFile::link(BuildPath(QStringLiteral("bin/vura.so")), program + QStringLiteral("vura.so")));
        write(program + QStringLiteral("vestra"), FileVersionMark(QStringLiteral("6.5.0.0")));
        write(program + QStringLiteral("vestra.ini"), ToWin1251(QStringLiteral("[DBPARAMS]\r\nDBNAME=") + db.Path() + QStringLiteral("\r\nUSER=")
                                                                + db.Database().UserName + QStringLiteral("\r\nPASSWORD=")
                                                                + db.Database().Password + QStringLiteral("\r\n")));
    }

    static void write(const QString& path, const QByteArray& bytes)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    // The run over the installer's folder as it is now, signed with the test's key.
    TUpdateRun run()
    {
        SignUpdateSet(installer, seed);
        return unsignedRun();
    }

    TUpdateRun unsignedRun()
    {
        TInstallSettings settings = ReadInstallSettings(installer, QString());
        settings.ProgramFolder = program.chopped(1);   // typed without its separator
        TUpdatePrompts prompts;
        prompts.ShowError = [this](const QString& caption, const QString& message) { errors << caption + QStringLiteral(": ") + message; };
        TUpdateRun update(settings, prompts);
        update.UpdateKey = PublicKeyOfSeed(seed);
        return update;
    }

    QString log() const
    {
        QFile file(program + QStringLiteral("update.log"));
        return file.open(QIODevice::ReadOnly) ? FromWin1251(file.readAll()) : QString();
    }

    // A run refused before its first step: the error told, false, and the installed copy untouched.
    void expectRefusedUntouched(TUpdateRun& update, const QString& error)
    {
        EXPECT_FALSE(update.Perform(update.CheckVersions(installer + QStringLiteral("upgrader"))));
        EXPECT_EQ(errors, QStringList{QStringLiteral("Ошибка: ") + error});
        EXPECT_EQ(ReadFileVersion(program + QStringLiteral("vestra")), QStringLiteral("6.5.0.0"));
        EXPECT_FALSE(QFile::exists(program + QStringLiteral("шаблоны")));
        EXPECT_EQ(db.FirstValue(QStringLiteral("select count(*) from CONST where ID = 2")), QStringLiteral("0"));
        const QString text = log();
        EXPECT_TRUE(text.contains(QStringLiteral(" - ") + error + QStringLiteral("\r\n"))) << text.toStdString();
        EXPECT_FALSE(text.contains(QStringLiteral("успешно")));
    }

    TempDatabase db;
    QTemporaryDir root;
    QString installer;
    QString program;
    QStringList errors;
    QByteArray seed = NewSigningSeed();
};

TEST_F(UpdateRunTest, WithoutTheStructureBoxTheVersionIsStillRecorded)
{
    TUpdateRun update = run();
    update.ServerBox = false;
    update.StructureBox = false;
    const TVersionCheck check = update.CheckVersions(installer + QStringLiteral("upgrader"));
    ASSERT_FALSE(check.Refused) << check.Info.toStdString();
    EXPECT_EQ(update.ProgramIni(), program + QStringLiteral("vestra.ini"));
    ASSERT_TRUE(update.Perform(check)) << errors.join(QLatin1Char('\n')).toStdString() << log().toStdString();
    EXPECT_EQ(db.FirstValue(QStringLiteral("select VAL from CONST where ID = 2")), QStringLiteral("6.6.1"));
    EXPECT_EQ(ReadFileVersion(program + QStringLiteral("vestra")), QStringLiteral("6.6.1.0"));
    EXPECT_TRUE(QFile::exists(program + QStringLiteral("шаблоны/новый.dbr")));
    EXPECT_TRUE(QFile::exists(program + QStringLiteral("hydrouse.so")));   // the updater lists it
    EXPECT_FALSE(QFile::exists(program + QStringLiteral("pipes.so")));
    QFile database(program + QStringLiteral("db/demo.fdb"));
    ASSERT_TRUE(database.open(QIODevice::ReadOnly));
    EXPECT_EQ(database.readAll(), QByteArray("the user's data"));
    const QString text = log();
    EXPECT_TRUE(text.contains(QStringLiteral(" - Начало обновления. Старая версия - 6.5.0.0. Новая версия  - 6.6.1.0\r\n")));
    EXPECT_TRUE(text.contains(QStringLiteral(" - Записана версия обновления - 6.6.1\r\n")));
    EXPECT_FALSE(text.contains(QStringLiteral("SchemaSync")));
    EXPECT_FALSE(text.contains(QStringLiteral("SQL скриптов")));
    EXPECT_TRUE(text.contains(QStringLiteral(" - Загрузка конструктора документов выполнена. Загружено: 0\r\n")));
    EXPECT_TRUE(text.contains(QStringLiteral(" - Обновление закончено\r\n")));
}

TEST_F(UpdateRunTest, AnUnsignedOrChangedSetIsRefusedBeforeAnythingIsUsed)
{
    struct Case
    {
        const char* name;
        bool sign;
        std::function<void()> change;
        QString refusal;
    };
    write(installer + QStringLiteral("SchemaSync"), "not a program");   // copied into the program folder by a run
    write(installer + QStringLiteral("GDBData.dat"), "structure");
    const QString vestra = QDir::toNativeSeparators(installer + QStringLiteral("Install/vestra"));
    const QString added = QDir::toNativeSeparators(installer + QStringLiteral("Tools/updater/extra.so"));
    const std::vector<Case> cases{
        {"unsigned", false, [] {}, QStringLiteral("Набор обновления в папке ") + QDir::toNativeSeparators(installer) + QStringLiteral(" не подписан: нет файла manifest.sha256 или manifest.sig.")},
        {"one byte changed", true, [&] { write(installer + QStringLiteral("Install/vestra"), FileVersionMark(QStringLiteral("6.6.2.0"))); },
         QStringLiteral("Файл ") + vestra + QStringLiteral(" изменён после подписания набора обновления.")},
        {"a library added", true, [&] { write(installer + QStringLiteral("Tools/updater/extra.so"), "code"); },
         QStringLiteral("Файл ") + added + QStringLiteral(" не входит в подписанный набор обновления.")},
    };
    for (const Case& c : cases) {
        errors.clear();
        QFile::remove(program + QStringLiteral("update.log"));
        TUpdateRun update = c.sign ? run() : unsignedRun();
        c.change();
        update.ServerBox = false;
        EXPECT_FALSE(update.Perform(update.CheckVersions(installer + QStringLiteral("upgrader")))) << c.name;
        EXPECT_EQ(errors.join(QLatin1Char('\n')).toStdString(), (QStringLiteral("Обновление не установлено: ") + c.refusal).toStdString())
            << c.name;
        EXPECT_EQ(ReadFileVersion(program + QStringLiteral("vestra")), QStringLiteral("6.5.0.0")) << c.name;
        EXPECT_FALSE(QFile::exists(program + QStringLiteral("шаблоны"))) << c.name;
        EXPECT_FALSE(QFile::exists(program + QStringLiteral("SchemaSync"))) << c.name;
        const QString text = log();
        EXPECT_TRUE(text.contains(c.refusal)) << c.name;
        for (const char* step : {"SQL скриптов", "SchemaSync", "Start FileController", "Копирование", "конструктора документов"})
            EXPECT_FALSE(text.contains(QString::fromUtf8(step))) << c.name << " " << step;
        QFile::remove(installer + QStringLiteral("Tools/updater/extra.so"));
        QFile::remove(installer + ManifestFileName);
        QFile::remove(installer + SignatureFileName);
    }
    EXPECT_EQ(db.FirstValue(QStringLiteral("select count(*) from CONST where ID = 2")), QStringLiteral("0"));
}

TEST_F(UpdateRunTest, AStructureProgramThatCannotStartFailsTheUpdate)
{
    write(installer + QStringLiteral("SchemaSync"), "not a program");
    write(installer + QStringLiteral("GDBData.dat"), "structure");
    TUpdateRun update = run();
    update.ServerBox = false;
    EXPECT_FALSE(update.Perform(update.CheckVersions(installer + QStringLiteral("upgrader"))));
    ASSERT_FALSE(errors.isEmpty());
    EXPECT_TRUE(errors.constFirst().startsWith(QStringLiteral("Ошибка обновления структуры базы данных: Не удается запустить SchemaSync")))
        << errors.constFirst().toStdString();
    EXPECT_EQ(ReadFileVersion(program + QStringLiteral("vestra")), QStringLiteral("6.5.0.0"));   // nothing copied
    EXPECT_EQ(db.FirstValue(QStringLiteral("select count(*) from CONST where ID = 2")), QStringLiteral("0"));
}

TEST_F(UpdateRunTest, AMissingStructureProgramRefusesTheUpdateBeforeAnyStep)
{
    TUpdateRun update = run();
    update.ServerBox = false;
    expectRefusedUntouched(update, QStringLiteral("Файл SchemaSync.exe не найден: структура базы данных не может быть "
                                                  "обновлена. Обновление не установлено"));
}

TEST_F(UpdateRunTest, AMissingUpdateLibraryRefusesTheUpdateBeforeAnyStep)
{
    ASSERT_TRUE(QFile::remove(installer + QStringLiteral("patchkit.so")));
    for (const bool structure : {false, true}) {
        SCOPED_TRACE(structure);
        write(installer + QStringLiteral("SchemaSync"), "not reached");
        errors.clear();
        TUpdateRun update = run();
        update.ServerBox = false;
        update.StructureBox = structure;
        expectRefusedUntouched(update, QStringLiteral("Библиотека patchkit.dll не найдена. Обновление не установлено"));
    }
}

TEST_F(UpdateRunTest, ADocumentDesignerLoadThatFailsFailsTheUpdate)
{
    ASSERT_TRUE(QFile::remove(program + QStringLiteral("vura.so")));
    ASSERT_TRUE(QFile::link(BuildPath(QStringLiteral("deploy/upgrader/tests/failing/vura.so")), program + QStringLiteral("vura.so")));
    TUpdateRun update = run();
    update.ServerBox = false;
    update.StructureBox = false;
    EXPECT_FALSE(update.Perform(update.CheckVersions(installer + QStringLiteral("upgrader"))));
    EXPECT_EQ(errors, QStringList{QStringLiteral("Ошибка: Ошибка при загрузке конструктора документов. Загружено: -1")});
    const QString text = log();
    EXPECT_TRUE(text.contains(QStringLiteral(" - Ошибка при загрузке конструктора документов. Загружено: -1\r\n")));
    EXPECT_FALSE(text.contains(QStringLiteral("успешно завершено")));
}

}   // namespace
}

#pragma once
// A fresh database with the suite's schema, the library's data module open on it with what its
// windows add, and a program folder of its own (the settings file a test writes lies there).

#include "modules/methods/core/CallParams.h"
#include "modules/methods/core/MDM.h"
#include "modules/methods/ui/ModuleHooks.h"

#include "shared/data/ModuleSettings.h"

#include "platform/db/testing/TempDatabase.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace methodbook;

class MethodsDatabase : public ::testing::Test
{
public:
    static void SetUpTestSuite()
    {
        db = new TempDatabase;
    }
    static void TearDownTestSuite()
    {
        delete db;
        db = nullptr;
    }

    void SetUp() override
    {
        qputenv("VESTRA_MODULE_FOLDER", folder.path().toUtf8());
        ProgramPath = folder.path() + QLatin1Char('/');
        DBName = db->Path();
        DBUser = QStringLiteral("SYSDBA");
        DBPassword.clear();
        SettingsFileName.clear();
        CurKODP.clear();
        CallParams.clear();
        ResultCallback = nullptr;
        SendEnabled = false;
        InstallModuleHooks();
        OpenModuleData();
    }
    void TearDown() override
    {
        while (ModuleDataUseCount > 0)
            CloseModuleData();
        for (const char* table : {"CALC_POLLUTANT", "LISTMETODICS", "NIZLIST", "HELDRA_FAILURE", "B0302"})
            db->Exec(QStringLiteral("delete from ") + QLatin1String(table));
        db->Exec(QStringLiteral("delete from B0002"));
        db->Transaction().Commit();
        qunsetenv("VESTRA_MODULE_FOLDER");
    }

    // Runs the statements on the test's own connection and commits.
    static void Exec(std::initializer_list<const char*> statements)
    {
        for (const char* statement : statements)
            db->Exec(QString::fromUtf8(statement));
        db->Transaction().Commit();
    }
    static QString Value(const QString& select)
    {
        const QString value = db->FirstValue(select);
        db->Transaction().Commit();
        return value;
    }
    void WriteSettings(const QString& name, const QByteArray& text)
    {
        QFile file(folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }

    static inline TempDatabase* db = nullptr;
    QTemporaryDir folder;
};

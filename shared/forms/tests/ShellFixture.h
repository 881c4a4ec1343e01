#pragma once
// The newer module libraries under test: a fresh database and a module folder of their own whose ini
// switches the change-notice listener off, the library as the host loads it (bin/<name>.so), the
// recording stand-in of another library, and the boxes a call shows, answered and kept
// ("caption|text").

#include "platform/db/testing/TempDatabase.h"
#include "platform/host/Library.h"
#include "platform/host/PluginExports.h"
#include "platform/testing/TestPaths.h"
#include "platform/text/Encoding.h"

#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

class ShellFixture : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { db = new TempDatabase; }
    static void TearDownTestSuite()
    {
        delete db;
        db = nullptr;
    }
    void SetUp() override
    {
        QFile ini(folder.filePath(QStringLiteral("vestra.ini")));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write("[DBPARAMS]\r\nPORT=0\r\n");
        ini.close();
        qputenv("VESTRA_MODULE_FOLDER", folder.path().toUtf8());
    }
    void TearDown() override
    {
        for (LibraryHandle handle : {library, recording})
            if (handle)
                FreeLibraryHandle(handle);
        qunsetenv("VESTRA_MODULE_FOLDER");
    }

    // ---- the library under test, loaded as the host does ----
    void load(const char* name)
    {
        library = LoadLibraryFile(BuildPath(QStringLiteral("bin/%1.so").arg(QLatin1String(name))));
        ASSERT_NE(library, nullptr) << qPrintable(LibraryError());
    }
    template <typename Function>
    Function bound(const char* name)
    {
        auto function = LibraryFunction<Function>(library, name);
        EXPECT_NE(function, nullptr) << name;
        return function;
    }
    static QString text(const char* value) { return value ? FromWin1251(value) : QStringLiteral("<null>"); }

    // Runs the call while every message box that opens is answered and noted in Boxes.
    template <typename Call>
    auto answering(Call call)
    {
        Boxes.clear();
        QTimer timer;
        timer.setInterval(10);
        QObject::connect(&timer, &QTimer::timeout, [this] {
            for (QWidget* window : QApplication::topLevelWidgets())
                if (auto* box = qobject_cast<QMessageBox*>(window); box && box->isVisible()) {
                    Boxes << box->windowTitle() + QLatin1Char('|') + box->text();
                    box->done(QMessageBox::Ok);
                }
        });
        timer.start();
        return call();
    }
    // Show of the library on the test database (or the one given).
    std::intptr_t show(const QString& task, const char* kodp = "0000001", const char* region = "50",
                       const QString& database = QString())
    {
        const QByteArray path = ToWin1251(database.isNull() ? db->Path() : database);
        return answering([&] {
            return bound<ShowFunc>("Show")("SYSDBA", "", path.constData(), kodp, "2024", region,
                                           ToWin1251(task).constData());
        });
    }

    // ---- the recording stand-in (source, relative to the build folder) under another library's name in the module folder, held
    // here as well so that what it records outlives the loads of the code under test ----
    void installRecording(const QString& source, const QString& name)
    {
        ASSERT_TRUE(QFile::copy(BuildPath(source), folder.filePath(name)));
        recording = LoadLibraryFile(folder.filePath(name));
        ASSERT_NE(recording, nullptr);
        LibraryFunction<void (*)()>(recording, "ClearRecordedCalls")();
    }
    QString recorded() const
    {
        return QString::fromUtf8(LibraryFunction<const char* (*)()>(recording, "RecordedCalls")());
    }

    static inline TempDatabase* db = nullptr;
    QTemporaryDir folder;
    LibraryHandle library = nullptr;
    LibraryHandle recording = nullptr;
    QStringList Boxes;
};

#pragma once
// The pipelines module's prints in tests: a module folder of their own with the templates and the
// Java bridge stand-in.

#include "shared/data/JavaReport.h"
#include "shared/data/ModuleSettings.h"

#include "platform/host/Library.h"
#include "platform/testing/TestPaths.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

// A module folder of its own while it lives: the module's templates under "шаблоны" and the Java
// bridge stand-in beside them, so the prints reach the report; ProgramPath and the bridge restored.
class TPrintFolder
{
public:
    TPrintFolder() : saved_(ProgramPath)
    {
        const QDir folder(host_.path());
        folder.mkpath(QStringLiteral("шаблоны"));
        const QDir templates(BuildPath(QStringLiteral(TEST_PIPES_FOLDER)) + QStringLiteral("/шаблоны"));
        // links, not copies: the build's folder holds the templates of every module, over a thousand files
        for (const QString& name : templates.entryList(QDir::Files))
            QFile::link(templates.filePath(name), folder.filePath(QStringLiteral("шаблоны/") + name));
        QFile::copy(BuildPath(QStringLiteral(TEST_JBRIDGE)), folder.filePath(QStringLiteral("jbridge.so")));
        releaseBridge();
        ProgramPath = host_.path() + QLatin1Char('/');
    }
    ~TPrintFolder()
    {
        releaseBridge();
        ProgramPath = saved_;
    }
    QString File(const QString& name) const { return QDir(host_.path()).filePath(name); }

private:
    static void releaseBridge()
    {
        FreeLibraryHandle(JbridgeHandle);
        JbridgeHandle = nullptr;
    }
    QTemporaryDir host_;
    QString saved_;
};


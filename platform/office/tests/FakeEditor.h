#pragma once
// For the tests of windows that hand stored documents over: the .docx fixtures, and a fake editor
// (a shell script) that keeps a copy of the document it received as Seen, then saves the document by
// copying another file over it, or only exits.

#include "platform/office/DocumentHandOver.h"

#include "platform/testing/TestPaths.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QTemporaryDir>

inline QString OfficeFixture(const char* name)
{
    return SourcePath(QStringLiteral("platform/office/tests/fixtures/") + QLatin1String(name));
}

inline QByteArray FileBytes(const QString& path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

class TFakeEditor
{
public:
    // The editor's command line: it saves Source over the document, or only exits when Source is empty.
    QString Command(const QString& source)
    {
        const QString path = scripts_.filePath(QStringLiteral("editor%1.sh").arg(++editors_));
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write("cp \"$1\" '" + Seen().toUtf8() + "'\n");
        if (!source.isEmpty())
            file.write("cp '" + source.toUtf8() + "' \"$1\"\n");
        return QStringLiteral("/bin/sh ") + path;
    }
    // The copy of what the editor received last.
    QString Seen() const { return scripts_.filePath(QStringLiteral("seen.docx")); }
    // A file of the editor's folder, for the files a test attaches.
    QString FilePath(const QString& name) const { return scripts_.filePath(name); }

    static void WaitForEditor(const TDocumentHandOver& handOver)
    {
        const QDeadlineTimer deadline(10000);
        while (handOver.WordInUse && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    }

private:
    QTemporaryDir scripts_;
    int editors_ = 0;
};

// The hand-over followed through fake editors: shell scripts that save the document (copy another
// file over it) and exit, exit without saving, or keep running until they are stopped.
#include "platform/office/DocumentHandOver.h"
#include "platform/office/DocxDocument.h"
#include "platform/office/StoredDocument.h"

#include "platform/testing/TestPaths.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class DocumentHandOverTest : public ::testing::Test
{
protected:
    QTemporaryDir scripts;

    QString Editor(const QString& name, const QByteArray& body)
    {
        const QString path = scripts.filePath(name);
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write("#!/bin/sh\n" + body + "\n");
        return QStringLiteral("/bin/sh ") + path;
    }

    static void WaitUntilEnded(const TDocumentHandOver& handOver)
    {
        const QDeadlineTimer deadline(10000);
        while (handOver.WordInUse && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    }
};

}   // namespace

TEST_F(DocumentHandOverTest, SavedDocumentGoesBackWhenTheEditorEnds)
{
    TDocumentHandOver handOver;
    handOver.EditorCommand = Editor(QStringLiteral("save.sh"), "printf 'edited' > \"$1\"");
    QByteArray stored;
    int ended = 0;
    handOver.StoreBack = [&](const QString& path) { stored = PackDocumentFile(path); };
    handOver.Ended = [&] { ++ended; };

    const QString path = handOver.Write(QStringLiteral("C:\\шаблоны\\акт.docx"), "original");
    ASSERT_FALSE(path.isEmpty());
    EXPECT_EQ(QFileInfo(path).fileName(), QStringLiteral("акт.docx"));
    handOver.Open(path);
    EXPECT_TRUE(handOver.WordInUse);
    EXPECT_FALSE(handOver.DocumentClosed);
    EXPECT_TRUE(handOver.Followed());
    WaitUntilEnded(handOver);

    EXPECT_FALSE(handOver.WordInUse);
    EXPECT_TRUE(handOver.DocumentClosed);
    EXPECT_EQ(ended, 1);
    ASSERT_FALSE(stored.isEmpty());
    EXPECT_EQ(UnpackDocument(stored).Name, QStringLiteral("акт.docx"));
    EXPECT_EQ(UnpackDocument(stored).Content, QByteArray("edited"));
    EXPECT_FALSE(QFile::exists(path));
}

TEST_F(DocumentHandOverTest, NothingGoesBackUnsavedOrWithoutTakeBack)
{
    for (const bool save : {false, true}) {
        TDocumentHandOver handOver;
        handOver.EditorCommand = Editor(QStringLiteral("editor.sh"), save ? "printf 'x' >> \"$1\"" : "exit 0");
        handOver.TakeBack = !save;   // a filled copy is saved but never goes back
        bool stored = false;
        handOver.StoreBack = [&](const QString&) { stored = true; };
        handOver.Open(handOver.Write(QStringLiteral("копия.docx"), "filled"));
        WaitUntilEnded(handOver);
        EXPECT_FALSE(handOver.WordInUse);
        EXPECT_FALSE(stored) << save;
    }
}

TEST_F(DocumentHandOverTest, EndingStopsTheEditorAndTakesTheSavedFile)
{
    TDocumentHandOver handOver;
    handOver.EditorCommand = Editor(QStringLiteral("long.sh"), "printf 'saved' > \"$1\"; exec sleep 60");
    QByteArray stored;
    handOver.StoreBack = [&](const QString& path) {
        stored = PackDocumentFile(path);
        throw EOfficeError(QStringLiteral("ignored"));
    };
    handOver.Open(handOver.Write(QStringLiteral("акт.docx"), "original"));
    // The editor has saved once it has written the file.
    const QDeadlineTimer deadline(10000);
    while (!deadline.hasExpired()) {
        QFile file(handOver.FileName());
        if (file.open(QIODevice::ReadOnly) && file.readAll() == "saved")
            break;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    EXPECT_TRUE(handOver.WordInUse);
    handOver.End();
    EXPECT_FALSE(handOver.WordInUse);
    EXPECT_TRUE(handOver.DocumentClosed);
    EXPECT_EQ(UnpackDocument(stored).Content, QByteArray("saved"));
    handOver.End();   // nothing handed over: nothing happens
}

TEST_F(DocumentHandOverTest, AnEditorThatCannotStartIsAnError)
{
    TDocumentHandOver handOver;
    handOver.EditorCommand = scripts.filePath(QStringLiteral("нет-такого-редактора"));
    EXPECT_THROW(handOver.Open(handOver.Write(QStringLiteral("акт.docx"), "x")), EOfficeError);
    EXPECT_FALSE(handOver.WordInUse);
    EXPECT_TRUE(handOver.DocumentClosed);
}

TEST_F(DocumentHandOverTest, StoredDocumentOpensFilled)
{
    QFile fixture(SourcePath(QStringLiteral("platform/office/tests/fixtures/template.docx")));
    ASSERT_TRUE(fixture.open(QIODevice::ReadOnly));
    TDocumentHandOver handOver;
    handOver.EditorCommand = Editor(QStringLiteral("idle.sh"), "exec sleep 60");
    bool stored = false;
    handOver.StoreBack = [&](const QString&) { stored = true; };
    QStringList asked;
    const auto text = [&](const QString& bookmark) {
        asked << bookmark;
        if (bookmark == QLatin1String("PERIOD_0"))
            throw EOfficeError(QStringLiteral("запрос не выполнен"));
        return bookmark.toLower();
    };
    EXPECT_EQ(handOver.OpenStored(PackDocument(QStringLiteral("шаблон.docx"), fixture.readAll()), text),
              TDocumentHandOver::TOpened::Opened);
    EXPECT_TRUE(handOver.WordInUse);
    // The filling stopped at the failing query, and what was filled stays.
    EXPECT_EQ(asked, QStringList({"NAME_001", "FIO_2", "FIO_X", "PERIOD_0"}));
    TDocxDocument filled(handOver.FileName());
    EXPECT_EQ(filled.BookmarkText(QStringLiteral("FIO_X")), QStringLiteral("fio_x"));
    EXPECT_EQ(filled.BookmarkText(QStringLiteral("A_B_3")), QStringLiteral("первый абзацвторой абзац"));
    // Filling is not saving: ending the hand-over stores nothing.
    handOver.End();
    EXPECT_FALSE(stored);

    EXPECT_THROW(handOver.OpenStored(QByteArray("damaged")), EOfficeError);
    EXPECT_FALSE(handOver.WordInUse);
}

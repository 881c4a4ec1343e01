#pragma once
// The hand-over of one stored document to an editor, one per window. The document is written into
// the window's own temporary folder and opened by the editor of the setting ([OFFICE] EDITOR of the
// suite's vestra.ini beside the host program: a command line, "%1" standing for the file, else the
// file appended), run as a child process and followed; without the setting the desktop's handler
// opens it, and the hand-over lasts until the user or the window ends it.
//
// The document counts as saved when the file differs from what was written. It is closed when the
// editor's process ends or the hand-over is ended; a saved document then goes back through StoreBack
// when TakeBack is set. While WordInUse is set the window opens no further document.

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QTemporaryDir>

#include <functional>
#include <memory>

class QProcess;

class TDocumentHandOver : public QObject
{
    Q_OBJECT

public:
    explicit TDocumentHandOver(QObject* parent = nullptr);
    // Stops a followed editor; nothing goes back.
    ~TDocumentHandOver() override;

    bool WordInUse = false;       // a document was handed over and is still followed
    bool DocumentClosed = true;   // the followed document has been closed
    bool TakeBack = true;         // a saved document goes back when it is closed
    QString EditorCommand;

    // Receives the saved file; its errors are ignored, the row stays as it was.
    std::function<void(const QString& path)> StoreBack;
    // The hand-over has ended (the editor quit, or End ran).
    std::function<void()> Ended;

    // Writes the document under its bare name into the window's folder, replacing the one written
    // before; the file's path, or empty when it cannot be created.
    QString Write(const QString& name, const QByteArray& content);
    enum class TOpened { Opened, NotCreated, OpenedUnfilled };
    using TBookmarkText = std::function<QString(const QString& bookmark)>;
    // Unpacks the stored archive into the folder, fills every bookmark with BookmarkText (when
    // given) and hands the file over. NotCreated: the file could not be written and nothing opens;
    // OpenedUnfilled: an old .doc opened as stored, no converter being installed. Filling stops
    // silently at an error, leaving the document filled so far. EOfficeError when the archive cannot
    // be unpacked or the editor not started. FileName, when given, names the written file in place of
    // the entry's name (its bare name only).
    TOpened OpenStored(const QByteArray& blob, const TBookmarkText& bookmarkText = {}, const QString& fileName = {});
    // Hands the written file to the editor: clears DocumentClosed, sets WordInUse. EOfficeError when
    // the editor cannot be started.
    void Open(const QString& path);
    // Closes the document (a saved one goes back), stops a followed editor, clears WordInUse and
    // deletes the file. Nothing happens while no document is handed over.
    void End();
    // Whether the editor runs as a followed child process.
    bool Followed() const { return process_ != nullptr; }
    const QString& FileName() const { return path_; }

signals:
    // Emitted after Ended has run, for windows that watch the hand-over.
    void HandOverEnded();

private:
    void documentClosed();
    void stopEditor();
    bool saved() const;
    void fill(const TBookmarkText& bookmarkText);

    std::unique_ptr<QTemporaryDir> folder_;
    QString path_;
    QByteArray writtenHash_;
    QProcess* process_ = nullptr;
};

// The editor command line of the suite's settings; empty for the desktop's handler.
QString DocumentEditorSetting();

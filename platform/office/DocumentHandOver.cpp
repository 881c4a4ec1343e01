#include "platform/office/DocumentHandOver.h"

#include "platform/files/Folders.h"
#include "platform/files/IniFile.h"
#include "platform/office/DocumentConverter.h"
#include "platform/office/DocxDocument.h"
#include "platform/office/StoredDocument.h"

#include <QCryptographicHash>
#include <QDesktopServices>
#include <QFile>
#include <QProcess>
#include <QUrl>

namespace {

constexpr int StopWaitMs = 3000;

QByteArray HashOf(const QByteArray& data)
{
    return QCryptographicHash::hash(data, QCryptographicHash::Sha256);
}

}   // namespace

QString DocumentEditorSetting()
{
    return TIniFile(HostProgramFolder() + QStringLiteral("vestra.ini"))
        .ReadString(QStringLiteral("OFFICE"), QStringLiteral("EDITOR"), QString());
}

TDocumentHandOver::TDocumentHandOver(QObject* parent) : QObject(parent), EditorCommand(DocumentEditorSetting()) {}

TDocumentHandOver::~TDocumentHandOver()
{
    stopEditor();
}

QString TDocumentHandOver::Write(const QString& name, const QByteArray& content)
{
    if (!folder_ || !folder_->isValid())
        folder_ = std::make_unique<QTemporaryDir>(TempFolder() + QStringLiteral("vestra-document-XXXXXX"));
    if (!folder_->isValid())
        return {};
    if (!path_.isEmpty())
        QFile::remove(path_);
    path_.clear();
    const QString path = folder_->path() + QLatin1Char('/') + BareFileName(name);
    QFile::remove(path);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        return {};
    file.close();
    path_ = path;
    writtenHash_ = HashOf(content);
    return path;
}

TDocumentHandOver::TOpened TDocumentHandOver::OpenStored(const QByteArray& blob, const TBookmarkText& bookmarkText,
                                                          const QString& fileName)
{
    const TStoredDocument document = UnpackDocument(blob);
    if (Write(fileName.isEmpty() ? document.Name : fileName, document.Content).isEmpty())
        return TOpened::NotCreated;
    TOpened result = TOpened::Opened;
    if (bookmarkText) {
        if (IsBinaryWordDocument(path_)) {
            const QString converted = ConvertToDocx(path_);
            if (converted.isEmpty()) {
                result = TOpened::OpenedUnfilled;
            } else {
                QFile::remove(path_);
                path_ = converted;
            }
        }
        if (result == TOpened::Opened)
            fill(bookmarkText);
    }
    Open(path_);
    return result;
}

void TDocumentHandOver::fill(const TBookmarkText& bookmarkText)
{
    try {
        TDocxDocument document(path_);
        try {
            for (const QString& bookmark : document.Bookmarks())
                document.WriteBookmark(bookmark, bookmarkText(bookmark));
        } catch (...) {   // the filling ends; what was filled stays
        }
        document.Save();
    } catch (...) {   // a document that cannot be filled opens as it is
    }
    // The filled document is what the editor receives: only its own changes count as saving.
    QFile file(path_);
    if (file.open(QIODevice::ReadOnly))
        writtenHash_ = HashOf(file.readAll());
}

void TDocumentHandOver::Open(const QString& path)
{
    const QStringList command = QProcess::splitCommand(EditorCommand);
    if (command.isEmpty()) {
        if (!QDesktopServices::openUrl(QUrl::fromLocalFile(path)))
            throw EOfficeError(QStringLiteral("Не найдена программа, открывающая файл %1").arg(BareFileName(path)));
    } else {
        QStringList arguments = command.mid(1);
        bool placed = false;
        for (QString& argument : arguments)
            if (argument.contains(QLatin1String("%1"))) {
                argument.replace(QLatin1String("%1"), path);
                placed = true;
            }
        if (!placed)
            arguments << path;
        auto* process = new QProcess(this);
        process->start(command.first(), arguments);
        if (!process->waitForStarted()) {
            const QString reason = process->errorString();
            delete process;
            throw EOfficeError(QStringLiteral("Редактор документов %1 не запускается: %2").arg(command.first(), reason));
        }
        process_ = process;
        connect(process, &QProcess::finished, this, [this, process] {
            if (process_ != process)
                return;
            documentClosed();
            End();
        });
    }
    path_ = path;
    DocumentClosed = false;
    WordInUse = true;
}

void TDocumentHandOver::End()
{
    if (!WordInUse)
        return;
    if (!DocumentClosed)
        documentClosed();
    stopEditor();
    WordInUse = false;
    if (!path_.isEmpty())
        QFile::remove(path_);
    path_.clear();
    if (Ended)
        Ended();
    emit HandOverEnded();
}

void TDocumentHandOver::documentClosed()
{
    DocumentClosed = true;
    if (!TakeBack || !StoreBack || !saved())
        return;
    try {
        StoreBack(path_);
    } catch (...) {   // a document that cannot go back leaves the row as it was
    }
}

void TDocumentHandOver::stopEditor()
{
    QProcess* process = process_;
    process_ = nullptr;
    if (!process)
        return;
    process->disconnect(this);
    if (process->state() != QProcess::NotRunning) {
        process->terminate();
        if (!process->waitForFinished(StopWaitMs)) {
            process->kill();
            process->waitForFinished(StopWaitMs);
        }
    }
    process->deleteLater();
}

bool TDocumentHandOver::saved() const
{
    QFile file(path_);
    return file.open(QIODevice::ReadOnly) && HashOf(file.readAll()) != writtenHash_;
}

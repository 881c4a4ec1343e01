#pragma once
// The package archive component: many files in one archive file (or stream), each as a zlib stream, or
// as its plain bytes when that is not shorter, followed by a registry of fixed-size entries and a
// trailer whose CRC-32 covers everything before it. Packages of tables and report templates use it.
//
// Failures raise EZLBArchiveError with the component's messages. Extraction writes each file through a
// temporary file beside the target, so a damaged entry never leaves a file that looks complete, and
// names read from an archive never lead outside the folder extracted into.

#include "platform/text/Exception.h"
#include "platform/zip/ZLBFormat.h"
#include "platform/zip/ZLBStreams.h"

#include <QIODevice>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

class QFile;

enum class TFileCompressionLevel { fcNone, fcFastest, fcDefault, fcMaximum };

class EZLBArchiveError : public Exception
{
public:
    using Exception::Exception;
};

class TZLBArchive : public QObject
{
public:
    explicit TZLBArchive(QObject* Owner = nullptr);
    ~TZLBArchive() override;

    TFileCompressionLevel CompressionLevel = TFileCompressionLevel::fcDefault;
    bool ExtractWithPath = false;
    bool CheckCRC = false;
    bool SavePaths = false;
    bool RecursePaths = false;
    // Whether opening compares the trailer's CRC-32 with the archive's bytes. The update library and the
    // air module switch it off to read archives whose trailer CRC is wrong.
    bool VerifyArchiveCRC = true;

    std::function<void(const QString& Filename, bool& Replace)> OnReplaceFile;
    std::function<void(const QString& filename)> OnFileExtracted;
    std::function<void(QObject* Sender)> OnArchiveOpened;
    std::function<void(const QString& filename)> OnStreamExtracted;
    std::function<void(const QString& Msg)> OnErrorLogged;
    std::function<void(const QString& Msg, int Percentage)> OnProgress;

    // False only for an empty name.
    bool OpenArchive(const QString& FileName);
    // The whole stream is the archive; Name becomes the archive name.
    bool OpenArchiveFromStream(QIODevice& Stream, const QString& Name);
    // Nothing is written until files are added.
    void CreateArchive(const QString& FileName);
    void CloseArchive();

    int FileCount() const;
    void GetEntry(int Index, TZLBArchiveEntry& Entry) const;
    int IndexOf(const QString& Name) const;

    void ExtractAll(const QString& DestFolder);
    void ExtractFile(const QString& DestFolder, const QString& ArchivedName);
    void ExtractByIndex(const QString& DestFolder, int Index);
    bool ExtractToStream(int Index, QIODevice& Stream);
    // The same for an archive held in the stream Source.
    bool ExtractStreamEntry(int Index, QIODevice& Source, QIODevice& Dest);
    void ExtractStream(QIODevice& Source, QIODevice& Dest, int Index);

    // Adds the listed files and folders and empties the list. Unreadable files are reported through
    // OnErrorLogged and skipped. False, with the reason through OnErrorLogged, when the archive could
    // not be rewritten; it then keeps its previous content.
    bool AddFiles(QStringList& List);
    void AddSingleFile(const QString& FileName);
    // Appends Source as one entry to the archive being built in Dest, then the registry and trailer.
    // Both streams must be readable and seekable.
    void AddStream(const QString& Name, QIODevice& Source, QIODevice& Dest);

    virtual void GetTempArchiveName(QString& FileName);
    virtual void AddDirectory(const QString& Folder, QStringList& List);
    void WriteRegistry(QIODevice& Stream);
    void DoProgress();

private:
    enum class TProgressOperation { Idle, ReadingRegistry, Extracting, Compressing, WritingRegistry };

    void requireOpen() const;
    const TZLBArchiveEntry& entryAt(int index) const;
    int findStoredName(const QString& name) const;
    QString storedNameOf(const QString& item) const;
    void openArchiveFile(QFile& file) const;
    void loadRegistry(QIODevice& archive);
    bool readRegistryEntries(QIODevice& archive);
    void readEntry(int index, QIODevice& archive, const ZLBSink& sink, const ZLBRoom& room = {});
    void extractToFile(int index, const QString& destFolder, bool withPath, bool createFolder,
                       const std::function<bool(int, QIODevice&)>& write);
    void expandFolders(QStringList& list);
    void rewriteArchive(const std::function<void(QFile& temp)>& appendEntries);
    bool appendFile(QFile& temp, const QString& item);
    std::optional<TZLBArchiveEntry> appendBlock(QIODevice& source, const QString& label, QIODevice& dest);
    void startProgress(TProgressOperation operation, const QString& message, qint64 total);
    void advanceProgress(qint64 done);
    void idleProgress();
    int percentDone(qint64 done) const;
    int zlibLevel() const;

    QString archiveName_;
    TZLBTrailer trailer_;
    std::vector<TZLBArchiveEntry> entries_;
    bool newArchive_ = false;
    bool destroying_ = false;
    TProgressOperation operation_ = TProgressOperation::Idle;
    QString progressMessage_;
    qint64 progressTotal_ = 0;
    qint64 progressDone_ = 0;
};

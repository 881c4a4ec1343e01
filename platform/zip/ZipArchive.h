#pragma once
// Zip archives: list, read and write entries of an archive file.
// Entry names are found without regard to case. Names stored with the UTF-8 flag (or readable as
// UTF-8) are read as UTF-8, other names as the DOS Cyrillic code page (CP866) that Windows tools write;
// new names are stored as UTF-8.

#include "platform/text/Exception.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

struct zip;

// Raised when an archive cannot be opened or written, or an entry is damaged.
class EZipError : public Exception
{
public:
    using Exception::Exception;
};

class TZipArchive
{
public:
    enum class OpenMode
    {
        Read,     // an existing archive, unchanged
        Create,   // a new archive, replacing any file of that name
        Update,   // an existing archive to change, or a new one when there is none
    };

    TZipArchive() = default;
    // Closing is explicit: an archive still open here is dropped with its unsaved changes.
    ~TZipArchive();
    TZipArchive(const TZipArchive&) = delete;
    TZipArchive& operator=(const TZipArchive&) = delete;

    void Open(const QString& fileName, OpenMode mode);
    // Writes the changes to the file. An archive left without entries leaves no file.
    void Close();
    bool IsOpen() const { return archive_ != nullptr; }

    QStringList EntryNames() const;
    bool HasEntry(const QString& name) const;
    // The entry's content; no value when the archive lacks the entry. An entry larger than MaxSize
    // bytes is refused as damaged, so a forged size cannot exhaust the memory.
    std::optional<QByteArray> ReadEntry(const QString& name, qint64 maxSize = MaxEntrySize) const;
    static constexpr qint64 MaxEntrySize = 0x7fff0000;
    // Adds the entry, or replaces one of that name. Level: -1 for the default, 0 to store, 1 to 9.
    void WriteEntry(const QString& name, const QByteArray& data, int level = -1);

private:
    qint64 indexOf(const QString& name) const;
    zip* archive_ = nullptr;
    QString fileName_;
};

#pragma once
// The store of printed pages that a preview reads while they are still being added: a stream that
// keeps its data in memory up to a limit and then moves it to a temporary file, and the list of page
// pictures laid out in it. Both lock every access.

#include <QByteArray>
#include <QBuffer>
#include <QMutex>
#include <QPicture>
#include <memory>

class QTemporaryFile;

class TRepStream
{
public:
    explicit TRepStream(qint64 memoryLimit = 100000);
    ~TRepStream();   // the temporary file goes with the stream
    TRepStream(const TRepStream&) = delete;
    TRepStream& operator=(const TRepStream&) = delete;

    // Writes at the current position; a write that leaves more than the limit in memory moves the
    // data to a temporary file ("QRP..." in the system's temporary folder).
    void Write(QByteArrayView bytes);
    QByteArray Read(qint64 count);
    void Seek(qint64 position);
    qint64 Position() const;
    qint64 Size() const;
    bool InFile() const;
    QString FileName() const;

private:
    mutable QMutex mutex_;
    qint64 memoryLimit_;
    QByteArray memoryData_;
    QBuffer memory_;
    std::unique_ptr<QTemporaryFile> file_;
    QIODevice* device_;
};

// Pages in the store: a 124-byte header, then per page its number, the offset of the record's end,
// the picture and the offset of the record's start (all numbers 32-bit little-endian).
class TPageList
{
public:
    static constexpr int HeaderSize = 124;

    // The store the pages go to (not owned); the list starts empty.
    void SetStream(TRepStream* stream);
    int Count() const;
    void AddPage(const QPicture& picture);
    // A new picture of page 1..Count; none for another number or a damaged store.
    std::unique_ptr<QPicture> GetPage(int number);
    void WriteHeader();
    void Clear();

private:
    void WriteHeaderLocked();
    qint32 ReadInt(qint64 position);

    mutable QMutex mutex_;
    TRepStream* stream_ = nullptr;
    int count_ = 0;
    qint64 currentStart_ = HeaderSize;   // the record last read, for walking to its neighbours
    int currentNumber_ = 1;
};

/*
 * Appends pictures to a byte stream as records linked in both directions and reads them back by
 * page number. AddPage writes the header before the first page and then each record at the
 * stream's end; GetPage goes straight to the first and last pages and walks to the others. Stream
 * access goes through device_, which Write switches from the buffer to a file once. A seek and the
 * read or write after it are separate stream calls, so the list holds its own lock across them.
 * SetStream comes first: without a stream nothing is stored or found.
 */
#include "report/grid/PageStore.h"

#include "platform/text/DateTime.h"

#include <QDir>
#include <QTemporaryFile>
#include <QtEndian>
#include <cstring>

TRepStream::TRepStream(qint64 memoryLimit) : memoryLimit_(memoryLimit), memory_(&memoryData_), device_(&memory_)
{
    memory_.open(QIODevice::ReadWrite);
}

// Defined here because the unique_ptr needs the complete QTemporaryFile, which the header only
// declares.
TRepStream::~TRepStream() = default;

void TRepStream::Write(QByteArrayView bytes)
{
    QMutexLocker lock(&mutex_);
    device_->write(bytes.data(), bytes.size());
    // The limit is checked after the write: with a limit of 100000, exactly 100000 bytes stay in
    // memory and one more moves them all. Once in a file, the data stays there.
    if (file_ || memoryData_.size() <= memoryLimit_)
        return;
    auto file = std::make_unique<QTemporaryFile>(QDir::tempPath() + QStringLiteral("/QRPXXXXXX"));
    // The next write over the limit tries again.
    if (!file->open())
        return;   // stays in memory
    const qint64 position = memory_.pos();
    file->write(memoryData_);
    // Writing the copy leaves the file at its end, but the caller may have been writing in the
    // middle, so the old position is carried over.
    file->seek(position);
    file_ = std::move(file);
    device_ = file_.get();
    memory_.close();
    memoryData_.clear();
}

// Returns fewer bytes than asked for at the end of the data, which ReadInt relies on.
QByteArray TRepStream::Read(qint64 count)
{
    QMutexLocker lock(&mutex_);
    return device_->read(count);
}

void TRepStream::Seek(qint64 position)
{
    QMutexLocker lock(&mutex_);
    device_->seek(position);
}

qint64 TRepStream::Position() const
{
    QMutexLocker lock(&mutex_);
    return device_->pos();
}

qint64 TRepStream::Size() const
{
    QMutexLocker lock(&mutex_);
    return device_->size();
}

bool TRepStream::InFile() const
{
    QMutexLocker lock(&mutex_);
    return file_ != nullptr;
}

QString TRepStream::FileName() const
{
    QMutexLocker lock(&mutex_);
    return file_ ? file_->fileName() : QString();
}

namespace {

QByteArray Int32Bytes(qint32 value)
{
    QByteArray bytes(4, Qt::Uninitialized);
    qToLittleEndian(value, bytes.data());
    return bytes;
}

} // namespace

// The stream should be empty, as page 1 is looked for right behind the header while AddPage
// appends at the stream's end.
void TPageList::SetStream(TRepStream* stream)
{
    QMutexLocker lock(&mutex_);
    stream_ = stream;
    count_ = 0;
    currentStart_ = HeaderSize;
    currentNumber_ = 1;
}

int TPageList::Count() const
{
    QMutexLocker lock(&mutex_);
    return count_;
}

void TPageList::Clear()
{
    SetStream(nullptr);
}

// AddPage writes the header only before page 1, when the count is still 0, so this has to be
// called again for the header to show the pages added since.
void TPageList::WriteHeader()
{
    QMutexLocker lock(&mutex_);
    // The mutex is not recursive, so AddPage, which already holds it, calls this variant directly.
    WriteHeaderLocked();
}

// 16-bit 3 and 207, 4 reserved bytes, the page count, the time of writing as days since 30 December
// 1899, a reserved byte, 0 for pages that are not compressed, the rest reserved.
void TPageList::WriteHeaderLocked()
{
    if (!stream_)
        return;
    QByteArray header(HeaderSize, '\0');
    qToLittleEndian<qint16>(3, header.data());
    qToLittleEndian<qint16>(207, header.data() + 2);
    qToLittleEndian<qint32>(count_, header.data() + 8);
    const double written = Now();
    quint64 bits;
    std::memcpy(&bits, &written, sizeof bits);
    qToLittleEndian(bits, header.data() + 12);
    const qint64 end = stream_->Size();
    stream_->Seek(0);
    stream_->Write(header);
    // Goes back to the end, or just behind the header if the stream was empty.
    stream_->Seek(qMax<qint64>(end, HeaderSize));
}

void TPageList::AddPage(const QPicture& picture)
{
    QMutexLocker lock(&mutex_);
    if (!stream_)
        return;
    if (count_ == 0)
        WriteHeaderLocked();
    const qint64 start = stream_->Size();
    const QByteArray data(picture.data(), picture.size());
    // The 12 bytes are the number and the two offsets. A first picture of 100 bytes starts at 124
    // and ends at 236, where page 2 begins. Offsets are stored in 32 bits, so the store must stay
    // below 2 GB.
    const qint64 end = start + 12 + data.size();
    stream_->Seek(start);
    stream_->Write(Int32Bytes(count_ + 1) + Int32Bytes(static_cast<qint32>(end)) + data +
                   Int32Bytes(static_cast<qint32>(start)));
    ++count_;
}

// Moves the stream's position; the caller holds the lock and has checked stream_. A short read
// gives -1, which GetPage rejects as an offset or number.
qint32 TPageList::ReadInt(qint64 position)
{
    stream_->Seek(position);
    const QByteArray bytes = stream_->Read(4);
    return bytes.size() == 4 ? qFromLittleEndian<qint32>(bytes.constData()) : -1;
}

std::unique_ptr<QPicture> TPageList::GetPage(int number)
{
    QMutexLocker lock(&mutex_);
    if (!stream_ || number < 1 || number > count_)
        return nullptr;
    qint64 start;
    int found;
    if (number == 1) {
        start = HeaderSize;
        found = 1;
    } else if (number == count_) {
        // The stream's last four bytes are the start offset of the last record.
        start = ReadInt(stream_->Size() - 4);
        found = number;
    } else {
        // walk from the record read last: forwards by end offsets, backwards by the start offsets
        // that end the records before
        start = currentStart_;
        found = currentNumber_;
        while (found != number && start >= HeaderSize) {
            if (found < number) {
                // With page 1 at 124 and page 2 at 236, the value at 128 leads forwards to 236,
                // and the one at 232 leads back to 124.
                start = ReadInt(start + 4);
                ++found;
            } else {
                start = ReadInt(start - 4);
                --found;
            }
        }
    }
    // The stored number must match, so a wrong offset met on the walk is noticed here.
    if (start < HeaderSize || ReadInt(start) != number)
        return nullptr;
    const qint64 end = ReadInt(start + 4);
    if (end < start + 12)
        return nullptr;
    stream_->Seek(start + 8);
    const QByteArray data = stream_->Read(end - start - 12);
    auto picture = std::make_unique<QPicture>();
    picture->setData(data.constData(), static_cast<uint>(data.size()));
    // Remembered only after a successful read, so a failed one leaves the walk a good starting
    // point.
    currentStart_ = start;
    currentNumber_ = number;
    return picture;
}

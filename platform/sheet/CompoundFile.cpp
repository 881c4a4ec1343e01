/*
 * Finds a named stream in a compound document and returns its bytes. The constructor checks the
 * header and loads the allocation table; Stream then reads the directory, looks the name up and
 * collects the content by following sector numbers through a table. Streams under 4096 bytes go
 * through a second table and the mini stream, which is itself read as an ordinary chain first.
 * Damage found on the way ends in an ECompoundFileError, while an absent stream is just no value.
 */
#include "platform/sheet/CompoundFile.h"

#include <QtEndian>

#include <vector>

namespace {

constexpr quint32 EndOfChain = 0xFFFFFFFE;
constexpr quint32 FreeSector = 0xFFFFFFFF;
constexpr int HeaderSize = 512;
constexpr int DirectoryEntrySize = 128;
constexpr int HeaderDifatEntries = 109;

[[noreturn]] void Damaged(const char* what)
{
    throw ECompoundFileError(QString::fromUtf8(what));
}

// Keeps a reference to the document's bytes, not a copy, so the caller's array must outlive the
// object.
class CompoundFile
{
public:
    explicit CompoundFile(const QByteArray& bytes) : bytes_(bytes)
    {
        // The length test has to pass before U16 and U32 are used: they read at fixed header
        // offsets without checking bounds.
        if (bytes_.size() < HeaderSize || !bytes_.startsWith(QByteArrayLiteral("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1")))
            Damaged("нет заголовка составного документа");
        const quint16 sectorShift = U16(0x1E);
        if (sectorShift != 9 && sectorShift != 12)
            Damaged("неверный размер сектора");
        if (U16(0x20) != 6 || U32(0x38) != 4096)
            Damaged("неверный размер малого сектора");
        sectorSize_ = 1 << sectorShift;
        // The header takes the place of one sector, and numbering starts after it: 5120 bytes with
        // 512-byte sectors hold sectors 0 to 8. An incomplete last sector is not counted. The
        // lower bound of 0 covers a file shorter than one 4096-byte sector, where the subtraction
        // gives -1.
        sectorCount_ = quint32(std::max<qsizetype>(0, bytes_.size() / sectorSize_ - 1));
        // Must come last, as Sector depends on both the sector size and the count.
        ReadAllocationTable();
    }

    // Follows a chain of sectors (or of mini sectors in MiniStream) and returns their content.
    QByteArray Chain(quint32 start, const std::vector<quint32>& table, int unit, const QByteArray* miniStream) const
    {
        QByteArray data;
        quint32 sector = start;
        // A sound chain visits a sector once; more steps than sectors means a loop.
        const size_t maxSteps = miniStream ? size_t(miniStream->size() / unit) : sectorCount_;
        // A chain that starts at the end mark gives empty data. With three sectors in the file,
        // three steps are allowed and a fourth is reported as damage, so a loop cannot fill the
        // memory. A free-sector mark inside a chain fails the table size test.
        for (size_t steps = 0; sector != EndOfChain; ++steps) {
            if (sector >= table.size() || steps >= maxSteps)
                Damaged("цепочка секторов повреждена");
            if (miniStream) {
                const qsizetype at = qsizetype(sector) * unit;
                // The mini table may have more entries than the mini stream has sectors, so a
                // number valid in the table can still point past the data.
                if (at + unit > miniStream->size())
                    Damaged("малый сектор за концом потока");
                data.append(miniStream->constData() + at, unit);
            } else {
                data.append(Sector(sector));
            }
            sector = table[sector];
        }
        return data;
    }

    std::optional<QByteArray> Stream(const QString& name) const
    {
        const QByteArray directory = Chain(U32(0x30), fat_, sectorSize_, nullptr);
        // Every entry is checked, not only the one looked for: the cell reader walks them all.
        for (qsizetype at = 0; at + DirectoryEntrySize <= directory.size(); at += DirectoryEntrySize) {
            const quint16 nameBytes = qFromLittleEndian<quint16>(directory.constData() + at + 0x40);
            const quint8 type = quint8(directory[at + 0x42]);
            if (nameBytes > 64 || nameBytes % 2 != 0 || (type != 0 && type != 1 && type != 2 && type != 5))
                Damaged("каталог поврежден");
        }
        // The first entry must be the root, because its start and size locate the mini stream used
        // below.
        if (directory.size() < DirectoryEntrySize || Entry(directory, 0).type != 5)
            Damaged("нет корневого каталога");
        for (qsizetype at = 0; at + DirectoryEntrySize <= directory.size(); at += DirectoryEntrySize) {
            const DirectoryEntry entry = Entry(directory, at / DirectoryEntrySize);
            if (entry.type != 2 || entry.name.compare(name, Qt::CaseInsensitive) != 0)
                continue;
            QByteArray data;
            // The size alone tells where the content lies: below 4096 bytes the start is a mini
            // sector number, otherwise an ordinary sector number. Reading it through the wrong
            // table would return other streams' bytes.
            if (entry.size < 4096) {
                const DirectoryEntry root = Entry(directory, 0);
                const QByteArray miniStream = Chain(root.start, fat_, sectorSize_, nullptr).left(qsizetype(root.size));
                const std::vector<quint32> miniFat = Table(Chain(U32(0x3C), fat_, sectorSize_, nullptr));
                data = Chain(entry.start, miniFat, 64, &miniStream);
            } else {
                data = Chain(entry.start, fat_, sectorSize_, nullptr);
            }
            // A chain delivers whole sectors, so it may be longer than the stream but not shorter.
            // A 100-byte stream comes as two mini sectors, 128 bytes, and is cut to 100.
            if (quint64(data.size()) < entry.size)
                Damaged("поток обрезан");
            data.truncate(qsizetype(entry.size));
            return data;
        }
        return std::nullopt;
    }

private:
    struct DirectoryEntry
    {
        QString name;
        quint8 type = 0;
        quint32 start = 0;
        quint64 size = 0;
    };

    quint16 U16(qsizetype at) const { return qFromLittleEndian<quint16>(bytes_.constData() + at); }
    quint32 U32(qsizetype at) const { return qFromLittleEndian<quint32>(bytes_.constData() + at); }

    QByteArray Sector(quint32 sector) const
    {
        // Besides keeping the read inside the file, this keeps sector + 1 below from wrapping to 0
        // for the largest number, which would return the header.
        if (sector >= sectorCount_)
            Damaged("сектор за концом файла");
        return bytes_.mid(qsizetype(sector + 1) * sectorSize_, sectorSize_);
    }

    static std::vector<quint32> Table(const QByteArray& data)
    {
        // Bytes at the end that do not fill a 4-byte entry are dropped.
        std::vector<quint32> table(size_t(data.size() / 4));
        for (size_t i = 0; i < table.size(); ++i)
            table[i] = qFromLittleEndian<quint32>(data.constData() + i * 4);
        return table;
    }

    static DirectoryEntry Entry(const QByteArray& directory, qsizetype index)
    {
        const char* raw = directory.constData() + index * DirectoryEntrySize;
        DirectoryEntry entry;
        const int nameBytes = std::min<int>(qFromLittleEndian<quint16>(raw + 0x40), 64);
        // The stored length is in bytes and counts the closing zero: "Book" has 10, so 10 / 2 - 1
        // = 4 characters. A length of 0 would give -1 and is raised to 0, an empty name.
        entry.name = QString::fromUtf16(reinterpret_cast<const char16_t*>(raw), std::max(0, nameBytes / 2 - 1));
        entry.type = quint8(raw[0x42]);
        entry.start = qFromLittleEndian<quint32>(raw + 0x74);
        entry.size = qFromLittleEndian<quint64>(raw + 0x78) & 0xFFFFFFFFu;   // version 3 keeps 32 bits
        return entry;
    }

    // The allocation table is spread over the sectors the header and the DIFAT chain list.
    void ReadAllocationTable()
    {
        const quint32 fatSectors = U32(0x2C);
        // Bounds the lists built below by the real file size, whatever number the header claims.
        if (fatSectors > sectorCount_)
            Damaged("неверное число секторов таблицы размещения");
        std::vector<quint32> difat;
        for (int i = 0; i < HeaderDifatEntries && difat.size() < fatSectors; ++i)
            difat.push_back(U32(0x4C + i * 4));
        quint32 next = U32(0x44);
        // The last entry of a DIFAT sector is the number of the next one, the others list table
        // sectors. With 512-byte sectors and 200 table sectors, 109 come from the header and the
        // other 91 from the first DIFAT sector, which has room for 127.
        for (quint32 steps = 0; difat.size() < fatSectors; ++steps) {
            if (next == EndOfChain || next == FreeSector || steps > sectorCount_)
                Damaged("цепочка DIFAT повреждена");
            const std::vector<quint32> entries = Table(Sector(next));
            for (size_t i = 0; i + 1 < entries.size() && difat.size() < fatSectors; ++i)
                difat.push_back(entries[i]);
            next = entries.back();
        }
        QByteArray fat;
        // The order of the list matters: a sector's number is its index in the joined table, so
        // swapped parts would link the wrong sectors.
        for (const quint32 sector : difat)
            fat.append(Sector(sector));
        fat_ = Table(fat);
    }

    const QByteArray& bytes_;
    int sectorSize_ = 512;
    quint32 sectorCount_ = 0;
    std::vector<quint32> fat_;
};

} // namespace

std::optional<QByteArray> ReadCompoundStream(const QByteArray& document, const QString& name)
{
    return CompoundFile(document).Stream(name);
}

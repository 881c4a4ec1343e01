// Opens arbitrary bytes as a package archive, from a file and from a memory stream, and extracts every
// entry. Any input must end in the archive's own errors, never in a crash, and nothing may be written
// outside the folder extracted into. The first byte chooses the settings; the rest is the archive.
// corpus/ holds small valid archives, one per setting, to start from.

#include "platform/zip/ZLIBArchive.h"

#include <QBuffer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

// Only the folder extracted into may hold files; the folders around it must stay empty.
bool onlyInside(const QString& root, const QString& out)
{
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString entry = it.next();
        if (entry != out && !entry.startsWith(out + QLatin1Char('/')) && !out.startsWith(entry + QLatin1Char('/')))
            return false;
    }
    return true;
}

void extractFromFile(TZLBArchive& archive, const QString& name, const QString& out)
{
    try {
        if (!archive.OpenArchive(name))
            return;
        for (int i = 0; i < archive.FileCount(); ++i) {
            TZLBArchiveEntry entry;
            archive.GetEntry(i, entry);
            (void)entry.StoredName();
        }
        archive.ExtractAll(out);
    } catch (const EZLBArchiveError&) {
    }
}

void extractFromStream(TZLBArchive& archive, QBuffer& source)
{
    try {
        if (!archive.OpenArchiveFromStream(source, QStringLiteral("fuzz")))
            return;
        for (int i = 0; i < archive.FileCount(); ++i) {
            QBuffer dest;
            dest.open(QIODevice::WriteOnly);
            try {
                archive.ExtractStream(source, dest, i);
            } catch (const EZLBArchiveError&) {
            }
        }
    } catch (const EZLBArchiveError&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    static QTemporaryDir base;
    const QString root = base.filePath(QStringLiteral("run"));
    const QString out = root + QStringLiteral("/a/b/out");
    QDir(root).removeRecursively();
    QDir().mkpath(out);

    QByteArray bytes(reinterpret_cast<const char*>(data) + 1, qsizetype(size - 1));
    const std::uint8_t settings = data[0];
    TZLBArchive archive;
    archive.VerifyArchiveCRC = settings & 1;
    archive.CheckCRC = settings & 2;
    archive.ExtractWithPath = settings & 4;

    const QString name = base.filePath(QStringLiteral("input.vestra"));
    QFile file(name);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        std::abort();
    file.close();
    extractFromFile(archive, name, out);
    if (!onlyInside(root, out))
        std::abort();

    QBuffer source(&bytes);
    source.open(QIODevice::ReadOnly);
    extractFromStream(archive, source);
    return 0;
}

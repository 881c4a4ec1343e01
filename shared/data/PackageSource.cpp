#include "shared/data/PackageSource.h"

#include "shared/data/PackageMerge.h"

#include "platform/files/FileNames.h"
#include "platform/text/Case.h"
#include "platform/text/Encoding.h"
#include "platform/text/Exception.h"
#include "platform/zip/ZLIBArchive.h"

#include <QDir>
#include <QTemporaryDir>

namespace {

bool IsZlbKind(const QString& extension)
{
    return extension == QLatin1String(".ZLB") || extension == QLatin1String(".VESTRA");
}

// A stored name that would lead out of the folder it is extracted into.
bool UnsafeEntryName(const QString& name)
{
    const QString path = QString(name).replace(QLatin1Char('\\'), QLatin1Char('/'));
    return QDir::isAbsolutePath(path) || path.startsWith(QLatin1Char('/')) || path.split(QLatin1Char('/')).contains(QStringLiteral(".."))
           || (path.size() > 1 && path.at(1) == QLatin1Char(':'));
}

std::unique_ptr<QTemporaryDir> PrivateFolder()
{
    auto folder = std::make_unique<QTemporaryDir>();
    if (!folder->isValid())
        throw Exception(QStringLiteral("Не удается создать временную папку ") + folder->path());
    return folder;
}

void OpenZlb(TZLBArchive& archive, const QString& fileName)
{
    archive.VerifyArchiveCRC = false;
    if (!archive.OpenArchive(fileName))
        throw Exception(QStringLiteral("Не удается открыть архив ") + fileName);
}

}   // namespace

TPackageSource::TPackageSource() = default;
TPackageSource::~TPackageSource() = default;

bool TPackageSource::IsPackageKind(const QString& extension)
{
    return extension == QLatin1String(".INF") || extension == QLatin1String(".ZIP") || IsZlbKind(extension);
}

void TPackageSource::Read(const QString& fileName)
{
    Lines.Lines.Clear();
    const QString source = fileName.trimmed();
    Extension = UpperCase(ExtractFileExt(source));
    try {
        if (Extension == QLatin1String(".INF")) {
            PacketFolder = IncludeTrailingPathDelimiter(ExtractFilePath(source));
            if (!Lines.LoadFromFile(source))
                throw Exception(QStringLiteral("Не удается прочитать файл ") + source);
        } else if (IsZlbKind(Extension)) {
            TZLBArchive archive;
            OpenZlb(archive, source);
            const auto copy = PrivateFolder();
            archive.ExtractFile(copy->path(), TableListFileName);
            archive.CloseArchive();
            if (!Lines.LoadFromFile(QDir(copy->path()).filePath(TableListFileName)))
                throw Exception(QStringLiteral("В архиве нет файла ") + TableListFileName);
        } else if (Extension == QLatin1String(".ZIP")) {
            Lines = ReadZipIndex(source);
        }
    } catch (...) {
        Lines.Lines.Clear();
        throw;
    }
}

void TPackageSource::Unpack(const QString& fileName)
{
    const QString source = fileName.trimmed();
    if (IsZlbKind(Extension)) {
        TZLBArchive archive;
        OpenZlb(archive, source);
        for (int i = 0; i < archive.FileCount(); ++i) {
            TZLBArchiveEntry entry;
            archive.GetEntry(i, entry);
            const QString name = FromWin1251(entry.FilePath + entry.FileName);
            if (UnsafeEntryName(name))
                throw Exception(QStringLiteral("Недопустимое имя файла в архиве: ") + name);
        }
        unpacked_ = PrivateFolder();
        archive.ExtractAll(unpacked_->path());
        PacketFolder = IncludeTrailingPathDelimiter(unpacked_->path());
    } else if (Extension == QLatin1String(".ZIP")) {
        unpacked_ = PrivateFolder();
        ExtractZipPackage(source, unpacked_->path());
        PacketFolder = IncludeTrailingPathDelimiter(unpacked_->path());
    }
}

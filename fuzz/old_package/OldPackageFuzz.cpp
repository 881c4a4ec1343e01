// Arbitrary bytes as a version 3.6 project package read as the project import reads it: the index,
// the archive unpacked and its nature users packet checked against the module's enterprise on an
// embedded database. The first byte chooses the container: the rest cut at a zero byte into the
// index and the nature users packet, put into a package or a zip archive, or the rest as a whole
// package or zip archive. Any input must end in a package or "Неверные данные для импорта", never in a
// crash or a hang.

#include "modules/waste/core/imports/OldPackage.h"

#include "platform/text/Exception.h"

#include "fuzz/FuzzPackages.h"
#include "fuzz/WasteDatabase.h"

using namespace waste;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const QByteArray rest = InputBytes(data + 1, size - 1);
    const QList<QByteArray> parts = InputParts(rest, 2);
    const TPackageFiles files{{TableListFileName, parts[0]}, {QStringLiteral("B0002.XML"), parts[1]}};
    QString path;
    switch (data[0] % 4) {
    case 0:
        path = WritePackage(QStringLiteral("project.zlb"), files);
        break;
    case 1:
        path = WriteZipPackage(QStringLiteral("project.zip"), files);
        break;
    case 2:
        path = WriteInputFile(QStringLiteral("raw.zlb"), rest);
        break;
    default:
        path = WriteInputFile(QStringLiteral("raw.zip"), rest);
        break;
    }
    TOldPackage package;
    try {
        package.Read(path, WS.Kodp);
        for (const TPackageTable& table : package.Lines().Tables())
            (void)package.PacketPath(table.FileName);
    } catch (const Exception&) {
    }
    return 0;
}

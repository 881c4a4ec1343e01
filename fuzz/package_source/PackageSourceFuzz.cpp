// Arbitrary bytes as the file a package comes in: its index is read, then the package unpacked, as the
// package imports do. The first byte chooses the kind: the rest as an index file, a zip or a zlib
// archive as it stands, or the rest as the index put into a small valid zip or zlib archive, so that
// damaged indexes reach the reader through every container. Any input must end in the readers' own
// errors, never in a crash or a hang.

#include "shared/data/PackageSource.h"

#include "platform/text/Exception.h"

#include "fuzz/FuzzPackages.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const QByteArray rest = InputBytes(data + 1, size - 1);
    QString path;
    switch (data[0] % 5) {
    case 0:
        path = WriteInputFile(TableListFileName, rest);
        break;
    case 1:
        path = WriteInputFile(QStringLiteral("package.zip"), rest);
        break;
    case 2:
        path = WriteInputFile(QStringLiteral("package.vestra"), rest);
        break;
    case 3:
        path = WriteZipPackage(QStringLiteral("wrapped.zip"),
                               {{TableListFileName, rest}, {QStringLiteral("b0002.xml"), "<DATAPACKET/>"}});
        break;
    default:
        path = WritePackage(QStringLiteral("wrapped.zlb"), {{TableListFileName, rest}});
        break;
    }
    TPackageSource source;
    try {
        source.Read(path);
        (void)source.Lines.Code();
        for (const TPackageTable& table : source.Lines.Tables())
            (void)table.TableName();
        source.Unpack(path);
    } catch (const Exception&) {
    }
    return 0;
}

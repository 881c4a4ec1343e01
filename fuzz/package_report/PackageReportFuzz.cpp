// Arbitrary bytes as a 2-TP (waste) report package, read as the report loader lists it. An input whose
// first byte is odd holds the card and the lines packets (cut at a zero byte), put into a package
// archive; any other input is the whole archive. Any input must end in a report, none or the readers'
// own errors, never in a crash or a hang.

#include "modules/waste/core/form2tp/Loader2tp.h"

#include "platform/text/Exception.h"

#include "fuzz/FuzzPackages.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const QByteArray rest = InputBytes(data + 1, size - 1);
    QString path;
    if (data[0] % 2) {
        const QList<QByteArray> packets = InputParts(rest, 2);
        path = WritePackage(QStringLiteral("report.vestra"),
                            {{QStringLiteral("b0002.xml"), packets[0]}, {QStringLiteral("o2tpr1.xml"), packets[1]}});
    } else {
        path = WriteInputFile(QStringLiteral("report.vestra"), rest);
    }
    try {
        (void)waste::ReadPackageReport(path);
    } catch (const Exception&) {
    }
    return 0;
}

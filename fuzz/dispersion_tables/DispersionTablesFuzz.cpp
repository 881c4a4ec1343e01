// Arbitrary bytes as the dispersion program's tables of sources (IST.DBF) and emissions (CNT.DBF),
// read back into the packets of the air module as its exchange reads them. The first byte chooses the
// program's version (odd: 3, else 2); the next two the length of the sources table (little endian),
// which follows them; the rest is the emissions table. Any input must end in the packets or the
// tables' errors, never in a crash or a hang. corpus/ holds tables of both versions laid out as the
// exchange's tests lay them out.

#include "modules/dispersion/core/EcoDM.h"

#include "platform/text/Exception.h"

#include "fuzz/FuzzInput.h"

#include <QDir>

using namespace dispersion;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 3)
        return 0;
    const std::size_t sources = std::min<std::size_t>(data[1] | data[2] << 8, size - 3);
    const QString folder = InputFolder().filePath(QStringLiteral("DATA/1234.ENT"));
    QDir().mkpath(folder);
    WriteInputFile(QStringLiteral("DATA/1234.ENT/IST.DBF"), InputBytes(data + 3, sources));
    WriteInputFile(QStringLiteral("DATA/1234.ENT/CNT.DBF"), InputBytes(data + 3 + sources, size - 3 - sources));
    try {
        (void)TEcoDM(data[0] % 2 ? TEcologVersion::V3 : TEcologVersion::V2).ImportSources(folder);
    } catch (const Exception&) {
    }
    return 0;
}

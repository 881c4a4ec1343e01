// Arbitrary bytes as the per-user configuration file whose region lists the waste module reads at its
// start. The first byte chooses the application type, and so the file's name; the rest is the file.
// The home folder is a temporary one. Any input must end in the lists or none, never in a crash or a
// hang.

#include "modules/waste/core/ModuleIni.h"
#include "modules/waste/core/WasteState.h"

#include "fuzz/FuzzInput.h"

#include <QDir>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    qputenv("HOME", InputFolder().path().toLocal8Bit());
    QDir(InputFolder().path()).mkpath(QStringLiteral(".korveco"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    WS = TWasteState{};
    WS.AppType = data[0] % 2 ? 2 : 0;
    WriteInputFile(WS.AppType == 2 ? QStringLiteral(".korveco/mossgate.conf") : QStringLiteral(".korveco/vestra.conf"),
                   InputBytes(data + 1, size - 1));
    ReadUserConfig();
    return 0;
}

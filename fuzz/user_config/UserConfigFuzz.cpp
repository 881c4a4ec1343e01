// Reads arbitrary bytes as the per-user configuration file: settings are read from a few sections, one
// is written and read back. Any input must end in values, the defaults or the readers' own errors,
// never in a crash or a hang. The home folder is a temporary one.

#include "platform/files/UserConfig.h"

#include "platform/text/Exception.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

QTemporaryDir* home = nullptr;

}   // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    home = new QTemporaryDir;
    qputenv("HOME", home->path().toLocal8Bit());
    QDir(home->path()).mkpath(QStringLiteral(".korveco"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    QFile file(home->filePath(QStringLiteral(".korveco/vestra.conf")));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size)) != static_cast<qint64>(size))
        std::abort();
    file.close();
    if (GetConfFileName().isEmpty())
        std::abort();

    const QString sections[] = {QStringLiteral("properties"), QStringLiteral("a/b"), QString(), QStringLiteral("/")};
    try {
        for (const QString& section : sections) {
            (void)ReadConfString(section, QStringLiteral("proxy"), QStringLiteral("-"));
            try {
                (void)ReadConfInteger(section, QStringLiteral("port"), 7);
            } catch (const EConvertError&) {
            }
        }
        WriteConfString(QStringLiteral("properties/net"), QStringLiteral("proxy"), QStringLiteral("хост"));
        if (ReadConfString(QStringLiteral("properties/net"), QStringLiteral("proxy"), QString()) != QStringLiteral("хост"))
            std::abort();
    } catch (const Exception&) {
        // a file that is no XML document
    }
    return 0;
}

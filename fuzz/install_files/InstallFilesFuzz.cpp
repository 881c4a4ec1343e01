// Arbitrary bytes as the files of installing and removing the suite. The first byte chooses:
// 0, the uninstall log install.log of a small installation laid out afresh in the process's own
// folder, removed as the uninstaller removes it ("{PROGRAM}" in the input stands for the
// installation's folder, so that lines can name its files; the second bit keeps the database files);
// 1, the updater's answer listing the files it lets in; 2, the bytes of a program file whose
// file-version mark is found and checked against the installer's version as the update installer
// does. Any input must end in a result, never in a crash or a hang, and the removal never deletes a
// file outside the installation. corpus/ holds the inputs of the tests.

#include "deploy/remover/Uninstall.h"
#include "deploy/upgrader/InstallCopy.h"
#include "deploy/upgrader/VersionRules.h"

#include "platform/files/FileVersion.h"
#include "platform/text/Encoding.h"

#include "fuzz/FuzzInput.h"

#include <QDir>

namespace {

void Uninstall(const QByteArray& log, bool keepDatabases)
{
    QDir(InputFolder().filePath(QStringLiteral("root"))).removeRecursively();
    for (const char* folder : {"root/Программа с пробелами/db", "root/Desktop", "root/Programs/Корвеко", "root/Документы"})
        QDir().mkpath(InputFolder().filePath(QString::fromUtf8(folder)));
    // the folder beside the installation holds a file of the user's
    for (const char* file : {"root/Программа с пробелами/vestra", "root/Программа с пробелами/db/demo.gdb",
                             "root/Desktop/Vestra.desktop", "root/Документы/отчет.doc"})
        WriteInputFile(QString::fromUtf8(file), "x");
    const QString program = InputFolder().filePath(QStringLiteral("root/Программа с пробелами/"));
    WriteInputFile(QStringLiteral("root/Программа с пробелами/install.ini"), "[DEFPARAMS]\r\nPRNAME=Vestra\r\n");
    WriteInputFile(QStringLiteral("root/Программа с пробелами/install.log"),
                   QByteArray(log).replace("{PROGRAM}", ToWin1251(program)));
    remover::TUninstall uninstall(program);
    uninstall.DeleteDatabases = !keepDatabases;
    (void)uninstall.Run({InputFolder().filePath(QStringLiteral("root/Desktop")),
                         InputFolder().filePath(QStringLiteral("root/Programs"))});
    if (!QFile::exists(InputFolder().filePath(QStringLiteral("root/Документы/отчет.doc"))))
        std::abort();
}

}   // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const QByteArray rest = InputBytes(data + 1, size - 1);
    switch (data[0] % 3) {
    case 0:
        Uninstall(rest, data[0] & 4);
        break;
    case 1: {
        const upgrader::TUpdaterList list = upgrader::TUpdaterList::Parse(FromWin1251(rest));
        (void)list.Allows(QStringLiteral("limit.so"));
        break;
    }
    default: {
        const QString version = FindFileVersionMark(rest);
        (void)upgrader::CheckVersions(true, version, QStringLiteral("6.1.0.0"));
        (void)upgrader::ReplaceQuestion(QStringLiteral("limit.so"), version, QStringLiteral("limit.so"),
                                        QStringLiteral("6.1.0.0"));
        break;
    }
    }
    return 0;
}

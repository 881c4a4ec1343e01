// The release command vestra-sign: signs an update set (the installer's folder, an update folder of
// the update library) so that the installed programs accept it, and makes the signing key.
//   vestra-sign --new-key <key file>          a new key into the file (readable by its owner alone);
//                                             prints the public key for VESTRA_UPDATE_PUBLIC_KEY
//   vestra-sign --key-file <key file> <folder>
//   vestra-sign <folder>                      the key in hex in the environment variable VESTRA_SIGNING_KEY
// An update folder inside the installer's folder is signed first, the installer's folder last.

#include "deploy/signing/SignedSet.h"

#include "platform/text/Exception.h"

#include <QCoreApplication>
#include <QFile>
#include <QScopeGuard>
#include <QTextStream>
#include <sodium.h>

namespace {

const char Usage[] = "Использование: vestra-sign --new-key <файл ключа>\n"
                     "               vestra-sign [--key-file <файл ключа>] <папка набора обновления>\n"
                     "Без --key-file ключ берётся из переменной окружения VESTRA_SIGNING_KEY.\n";

// The seed written in hex, from the file or the environment.
QByteArray readSeed(const QString& keyFile)
{
    QByteArray hex;
    if (keyFile.isEmpty()) {
        hex = qgetenv("VESTRA_SIGNING_KEY");
        if (hex.isEmpty())
            throw Exception(QStringLiteral("Не задан ключ подписи: укажите --key-file или VESTRA_SIGNING_KEY"));
    } else {
        QFile file(keyFile);
        if (!file.open(QIODevice::ReadOnly))
            throw Exception(QStringLiteral("Не удается прочитать файл ключа ") + keyFile);
        hex = file.readAll();
    }
    QByteArray seed = QByteArray::fromHex(hex.trimmed());
    sodium_memzero(hex.data(), static_cast<size_t>(hex.size()));
    return seed;
}

void newKey(const QString& keyFile, QTextStream& out)
{
    QByteArray seed = NewSigningSeed();
    QByteArray hex = seed.toHex() + '\n';
    const auto wipe = qScopeGuard([&] {
        sodium_memzero(seed.data(), static_cast<size_t>(seed.size()));
        sodium_memzero(hex.data(), static_cast<size_t>(hex.size()));
    });
    QFile file(keyFile);
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly, QFile::ReadOwner | QFile::WriteOwner)
        || file.write(hex) != hex.size() || !file.flush())
        throw Exception(QStringLiteral("Не удается создать файл ключа ") + keyFile
                        + QStringLiteral(" (существующий файл не заменяется)"));
    out << "Открытый ключ (VESTRA_UPDATE_PUBLIC_KEY): " << PublicKeyOfSeed(seed).toHex() << '\n';
}

}   // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    QStringList arguments = QCoreApplication::arguments().mid(1);
    try {
        if (arguments.size() == 2 && arguments.constFirst() == QLatin1String("--new-key")) {
            newKey(arguments.at(1), out);
            return 0;
        }
        QString keyFile;
        if (arguments.size() == 3 && arguments.constFirst() == QLatin1String("--key-file")) {
            keyFile = arguments.at(1);
            arguments = arguments.mid(2);
        }
        if (arguments.size() != 1 || arguments.constFirst().startsWith(QLatin1String("--"))) {
            err << Usage;
            return 2;
        }
        QByteArray seed = readSeed(keyFile);
        const auto wipe = qScopeGuard([&] { sodium_memzero(seed.data(), static_cast<size_t>(seed.size())); });
        const int count = SignUpdateSet(arguments.constFirst(), seed);
        out << "Подписано файлов: " << count << '\n';
        return 0;
    } catch (const Exception& error) {
        err << error.Message << '\n';
        return 1;
    }
}

#include "deploy/signing/SignedSet.h"

#include "deploy/signing/UpdateManifest.h"

#include "platform/text/Exception.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <sodium.h>

namespace {

void initSodium()
{
    if (sodium_init() < 0)
        throw Exception(QStringLiteral("Не удается подготовить библиотеку шифрования libsodium"));
}

QByteArray readAll(const QString& path, bool& found)
{
    QFile file(path);
    found = file.open(QIODevice::ReadOnly);
    return found ? file.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw Exception(QStringLiteral("Не удается записать файл ") + path);
}

// The key pair of the seed; the secret half is wiped when the caller is done.
class TKeyPair
{
public:
    explicit TKeyPair(const QByteArray& seed)
    {
        initSodium();
        if (seed.size() != crypto_sign_SEEDBYTES)
            throw Exception(QStringLiteral("Ключ подписи должен состоять из %1 байт").arg(crypto_sign_SEEDBYTES));
        crypto_sign_seed_keypair(Public, Secret, reinterpret_cast<const unsigned char*>(seed.constData()));
    }
    ~TKeyPair() { sodium_memzero(Secret, sizeof Secret); }
    TKeyPair(const TKeyPair&) = delete;
    TKeyPair& operator=(const TKeyPair&) = delete;

    unsigned char Public[crypto_sign_PUBLICKEYBYTES];
    unsigned char Secret[crypto_sign_SECRETKEYBYTES];
};

}   // namespace

QByteArray NewSigningSeed()
{
    initSodium();
    QByteArray seed(crypto_sign_SEEDBYTES, Qt::Uninitialized);
    randombytes_buf(seed.data(), seed.size());
    return seed;
}

QByteArray PublicKeyOfSeed(const QByteArray& seed)
{
    const TKeyPair keys(seed);
    return QByteArray(reinterpret_cast<const char*>(keys.Public), crypto_sign_PUBLICKEYBYTES);
}

int SignUpdateSet(const QString& folder, const QByteArray& seed)
{
    const TKeyPair keys(seed);
    const QDir root(folder);
    QFile::remove(root.filePath(ManifestFileName));
    QFile::remove(root.filePath(SignatureFileName));
    const QByteArray manifest = MakeManifest(folder);
    unsigned char signature[crypto_sign_BYTES];
    crypto_sign_detached(signature, nullptr, reinterpret_cast<const unsigned char*>(manifest.constData()),
                         static_cast<unsigned long long>(manifest.size()), keys.Secret);
    writeFile(root.filePath(ManifestFileName), manifest);
    writeFile(root.filePath(SignatureFileName),
              QByteArray(reinterpret_cast<const char*>(signature), crypto_sign_BYTES).toHex() + '\n');
    return static_cast<int>(manifest.count('\n'));
}

QString CheckUpdateSet(const QString& folder, const QByteArray& publicKey, TAbsentFiles absent)
{
    initSodium();
    const QDir root(folder);
    bool manifestFound = false, signatureFound = false;
    const QByteArray manifest = readAll(root.filePath(ManifestFileName), manifestFound);
    const QByteArray signature = QByteArray::fromHex(readAll(root.filePath(SignatureFileName), signatureFound).trimmed());
    if (!manifestFound || !signatureFound)
        return QStringLiteral("Набор обновления в папке %1 не подписан: нет файла %2 или %3.")
            .arg(QDir::toNativeSeparators(folder), ManifestFileName, SignatureFileName);
    if (publicKey.size() != crypto_sign_PUBLICKEYBYTES || signature.size() != crypto_sign_BYTES
        || crypto_sign_verify_detached(reinterpret_cast<const unsigned char*>(signature.constData()),
                                       reinterpret_cast<const unsigned char*>(manifest.constData()),
                                       static_cast<unsigned long long>(manifest.size()),
                                       reinterpret_cast<const unsigned char*>(publicKey.constData()))
               != 0)
        return QStringLiteral("Подпись набора обновления в папке %1 не подтверждена: набор изменён или подписан "
                              "не ключом этой программы.")
            .arg(QDir::toNativeSeparators(folder));
    const auto listed = ParseManifest(manifest);
    if (!listed)
        return QStringLiteral("Список файлов набора обновления в папке %1 повреждён.").arg(QDir::toNativeSeparators(folder));
    const QStringList present = UpdateSetFiles(folder);
    for (const QString& file : present) {
        const QString path = QDir::toNativeSeparators(root.filePath(file));
        if (!listed->contains(file))
            return QStringLiteral("Файл %1 не входит в подписанный набор обновления.").arg(path);
        if (FileSha256(root.filePath(file)) != listed->value(file))
            return QStringLiteral("Файл %1 изменён после подписания набора обновления.").arg(path);
    }
    if (absent == TAbsentFiles::Refused)
        for (auto it = listed->keyBegin(); it != listed->keyEnd(); ++it)
            if (!present.contains(*it))
                return QStringLiteral("Файла %1 из подписанного набора обновления нет.")
                    .arg(QDir::toNativeSeparators(root.filePath(*it)));
    return QString();
}

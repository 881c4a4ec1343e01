#include "platform/secure/UserDataProtection.h"

#include "platform/text/Exception.h"

#include <QDir>
#include <QFile>
#include <QMessageAuthenticationCode>
#include <QRandomGenerator>
#include <QStandardPaths>

namespace {

constexpr char FormatVersion = 1;
constexpr int KeySize = 32;
constexpr int NonceSize = 16;
constexpr int TagSize = 32;

QString keyFileName()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/vestra/user.key");
}

QByteArray randomBytes(int count)
{
    QByteArray bytes(count, Qt::Uninitialized);
    QRandomGenerator::system()->generate(bytes.begin(), bytes.end());
    return bytes;
}

std::optional<QByteArray> readKey()
{
    QFile file(keyFileName());
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray key = file.readAll();
    if (key.size() != KeySize)
        return std::nullopt;
    return key;
}

// The existing key, or a new one written where only the owner can read it.
std::optional<QByteArray> readOrMakeKey()
{
    if (const auto key = readKey())
        return key;
    const QString fileName = keyFileName();
    const QString folder = QFileInfo(fileName).absolutePath();
    // owner-only from creation on, so no other user can read the key in between
    const QFile::Permissions ownerOnly = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
    QDir().mkpath(QFileInfo(folder).absolutePath());
    QDir().mkdir(folder, ownerOnly);
    if (!QDir(folder).exists())
        return std::nullopt;
    QFile::setPermissions(folder, ownerOnly);
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly, QFile::ReadOwner | QFile::WriteOwner))
        return readKey();   // made meanwhile by another process
    const QByteArray key = randomBytes(KeySize);
    if (file.write(key) != KeySize || !file.flush()) {
        file.remove();
        return std::nullopt;
    }
    return key;
}

QByteArray hmac(const QByteArray& key, const QByteArray& message)
{
    return QMessageAuthenticationCode::hash(message, key, QCryptographicHash::Sha256);
}

// XORs the data with the key stream HMAC(key, "stream" | nonce | block number).
QByteArray applyKeyStream(const QByteArray& key, const QByteArray& nonce, QByteArray data)
{
    for (qsizetype offset = 0, block = 0; offset < data.size(); ++block) {
        QByteArray counter(4, '\0');
        for (int i = 0; i < 4; ++i)
            counter[i] = static_cast<char>((block >> (24 - 8 * i)) & 0xFF);
        const QByteArray stream = hmac(key, QByteArrayLiteral("stream") + nonce + counter);
        for (qsizetype i = 0; i < stream.size() && offset < data.size(); ++i, ++offset)
            data[offset] = static_cast<char>(data[offset] ^ stream[i]);
    }
    return data;
}

QByteArray tagOf(const QByteArray& key, const QByteArray& nonce, const QByteArray& cipher)
{
    return hmac(key, QByteArrayLiteral("tag") + nonce + cipher);
}

bool sameBytes(const QByteArray& a, const QByteArray& b)
{
    if (a.size() != b.size())
        return false;
    unsigned char difference = 0;
    for (qsizetype i = 0; i < a.size(); ++i)
        difference |= static_cast<unsigned char>(a[i] ^ b[i]);
    return difference == 0;
}

}   // namespace

QByteArray ProtectUserData(const QByteArray& plain)
{
    const auto key = readOrMakeKey();
    if (!key)
        throw Exception(QStringLiteral("Не удалось создать ключ защиты данных пользователя"));
    const QByteArray nonce = randomBytes(NonceSize);
    const QByteArray cipher = applyKeyStream(*key, nonce, plain);
    return QByteArray(1, FormatVersion) + nonce + cipher + tagOf(*key, nonce, cipher);
}

std::optional<QByteArray> UnprotectUserData(const QByteArray& sealed)
{
    if (sealed.size() < 1 + NonceSize + TagSize || sealed[0] != FormatVersion)
        return std::nullopt;
    const auto key = readKey();
    if (!key)
        return std::nullopt;
    const QByteArray nonce = sealed.mid(1, NonceSize);
    const QByteArray cipher = sealed.mid(1 + NonceSize, sealed.size() - 1 - NonceSize - TagSize);
    if (!sameBytes(sealed.right(TagSize), tagOf(*key, nonce, cipher)))
        return std::nullopt;
    return applyKeyStream(*key, nonce, cipher);
}

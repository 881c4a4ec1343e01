#include "platform/files/ReplacingFile.h"

#include <QFileInfo>
#include <QRandomGenerator>

#include <filesystem>
#include <system_error>

TReplacingFile::TReplacingFile(const QString& target) : target_(target) {}

TReplacingFile::~TReplacingFile()
{
    close();
    if (!fileName().isEmpty())
        QFile::remove(fileName());
}

void TReplacingFile::fail(const QString& message)
{
    setFileName(QString());
    setErrorString(message);
}

bool TReplacingFile::Open()
{
    const QFileInfo existing(target_);
    if (existing.isDir()) {
        fail(QStringLiteral("Filename refers to a directory"));
        return false;
    }
    if (existing.exists() && !existing.isWritable()) {
        fail(QStringLiteral("Existing file %1 is not writable").arg(target_));
        return false;
    }
    // A name no other file has: the file is created new, never opened over another one.
    for (int attempt = 0; attempt < 16; ++attempt) {
        setFileName(target_ + QStringLiteral(".%1").arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0')));
        if (open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            if (existing.exists())
                setPermissions(existing.permissions());
            return true;
        }
        if (QFileInfo::exists(fileName()))
            continue;
        break;
    }
    fail(errorString());
    return false;
}

bool TReplacingFile::Commit()
{
    if (!isOpen())
        return false;
    const bool written = flush() && error() == QFileDevice::NoError;
    const QString message = errorString();
    close();
    if (!written) {
        QFile::remove(fileName());
        fail(message);
        return false;
    }
    std::error_code failure;
    std::filesystem::rename(fileName().toStdU16String(), target_.toStdU16String(), failure);
    if (failure) {
        QFile::remove(fileName());
        fail(QString::fromLocal8Bit(failure.message()));
        return false;
    }
    setFileName(QString());
    return true;
}

#include "deploy/upgrader/VersionRules.h"

#include "platform/files/FileNames.h"

#include <QStringList>

namespace upgrader {

QString VersionPart(const QString& text, int n, QChar separator)
{
    const QStringList parts = text.split(separator);
    return n >= 1 && n <= parts.size() ? parts.at(n - 1).trimmed() : QString();
}

int CompareVersions(const QString& a, const QString& b)
{
    for (int n = 1; n <= 4; ++n) {
        const int left = VersionPart(a, n).toInt();
        const int right = VersionPart(b, n).toInt();
        if (left != right)
            return right < left ? -1 : 1;
    }
    return 0;
}

// A version with fewer than three parts counts its missing parts as 0.
TVersionCheck CheckVersions(bool programExists, const QString& installed, const QString& update)
{
    TVersionCheck check;
    check.Installed = installed;
    check.Update = update;
    if (!programExists) {
        check.Info = QStringLiteral("В указанном каталоге нет программного модуля для обновления");
        return check;
    }
    if (update.isEmpty())
        return check;
    check.Found = true;
    const auto sum = [](const QString& version) {
        return VersionPart(version, 1).toInt() * 10000 + VersionPart(version, 2).toInt() * 100 + VersionPart(version, 3).toInt();
    };
    check.RecordedVersion = QStringList{QString::number(VersionPart(update, 1).toInt()), QString::number(VersionPart(update, 2).toInt()),
                                        QString::number(VersionPart(update, 3).toInt())}
                                .join(QLatin1Char('.'));
    const bool newer = !installed.isEmpty() && sum(update) < sum(installed);
    check.Refused = installed.isEmpty() || VersionPart(installed, 1).toInt() <= 4 || newer;
    if (newer)
        check.Info = QStringLiteral("В указанном каталоге версия более новая, чем обновление");
    else if (check.Refused)
        check.Info = QStringLiteral("Обновление возможно только для версии больше или равной - ") + VersionPart(update, 1)
                     + QStringLiteral(".0");
    return check;
}

QString ReplaceQuestion(const QString& target, const QString& targetVersion, const QString& source,
                        const QString& sourceVersion)
{
    if (targetVersion == sourceVersion || targetVersion.isEmpty() || sourceVersion.isEmpty()
        || CompareVersions(targetVersion, sourceVersion) >= 0)
        return QString();
    const QString targetName = ExtractFileName(target);
    return QStringLiteral("Файл - %1 имеет более новую версию - %2.\r\n Заменить файл %3 версия - %4\r\n на файл %5 версии - %6 ?")
        .arg(targetName, targetVersion, targetName, targetVersion, ExtractFileName(source), sourceVersion);
}

}

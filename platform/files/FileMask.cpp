#include "platform/files/FileMask.h"

#include "platform/files/FileNames.h"

#include <QDir>

bool MatchesMask(const QString& fileName, const QString& mask)
{
    const QString name = fileName.toCaseFolded();
    const QString pattern = mask.toCaseFolded();
    qsizetype n = 0, p = 0;
    // Where the last "*" stood and the name position it was tried against, to step back to.
    qsizetype star = -1, starName = 0;
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == QLatin1Char('?') || pattern[p] == name[n])) {
            ++n;
            ++p;
        } else if (p < pattern.size() && pattern[p] == QLatin1Char('*')) {
            star = p++;
            starName = n;
        } else if (star >= 0) {
            p = star + 1;
            n = ++starName;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == QLatin1Char('*'))
        ++p;
    return p == pattern.size();
}

int CountFiles(const QString& pathMask)
{
    const QString folder = ExtractFilePath(pathMask);
    const QString mask = ExtractFileName(pathMask);
    const QDir dir(folder.isEmpty() ? QStringLiteral(".") : folder);
    if (!dir.exists())
        return 0;
    int count = 0;
    const QStringList names = dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString& name : names)
        if (MatchesMask(name, mask))
            ++count;
    return count;
}

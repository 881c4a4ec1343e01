// Stand-in of the distribution's updater, which tells the update installer which new files belong to
// an installation: the list file updater.lst beside this library holds "all" or the file names,
// separated by ";" or by line ends. No list file, no answer.

#include "platform/files/Folders.h"
#include "platform/text/Encoding.h"

#include <QByteArray>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>

#define UPDATER_EXPORT extern "C" __attribute__((visibility("default")))

// The answer stays valid until the next call.
UPDATER_EXPORT const char* getFileList(const char* /*programFolder*/)
{
    static QByteArray answer;
    QFile list(ModuleFolder() + QStringLiteral("updater.lst"));
    if (!list.open(QIODevice::ReadOnly))
        return nullptr;
    const QStringList names = FromWin1251(list.readAll()).split(QRegularExpression(QStringLiteral("[;\r\n]+")), Qt::SkipEmptyParts);
    answer = ToWin1251(names.join(QLatin1Char(';')).trimmed());
    return answer.constData();
}

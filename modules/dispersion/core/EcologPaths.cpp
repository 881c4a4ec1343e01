/*
 * Takes the enterprise code and city folder out of a backslash-separated data path, turns such a
 * path into a local folder, and formats the version 2 source key.
 */
#include "modules/dispersion/core/EcologPaths.h"

#include "platform/text/Exception.h"

namespace dispersion {

int EnterpriseCodeFromPath(const QString& dataPath)
{
    // The search ignores case and takes the first ".ENT", so further folders after it do no harm.
    const int ent = dataPath.toUpper().indexOf(QStringLiteral(".ENT"));
    if (ent < 0)
        return 0;
    const QString head = dataPath.left(ent);
    const int slash = head.lastIndexOf(QLatin1Char('\\'));
    if (slash < 0)
        return 0;
    bool number = false;
    const int code = head.mid(slash + 1).trimmed().toInt(&number);
    if (!number)
        throw Exception(QStringLiteral("Код предприятия в пути к данным не является числом: ") + head.mid(slash + 1));
    return code;
}

QString CityFolderFromPath(const QString& dataPath)
{
    // Leaving out the last two characters steps over a closing backslash: "C:\E\1234.ENT\" and the
    // same path without it both give "C:\E\city\".
    const int slash = dataPath.left(std::max<int>(0, dataPath.size() - 2)).lastIndexOf(QLatin1Char('\\'));
    return slash < 0 ? QString() : dataPath.left(slash + 1) + QStringLiteral("city\\");
}

QString Version2SourceKey(double region, double enterprise, double site, double workshop, double number, double variant)
{
    // The widths add up to 28 and pad with spaces on the left, so site 1 becomes "  1". They are
    // minimum widths: a longer number would lengthen the key and shift what follows.
    return QString::asprintf("%8.0f%8.0f%3.0f%3.0f%4.0f%2.0f", region, enterprise, site, workshop, number, variant);
}

// The closing slash lets callers append a file name directly.
QString LocalFolder(const QString& dataPath)
{
    QString folder = QString(dataPath).replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder;
}

}   // namespace dispersion

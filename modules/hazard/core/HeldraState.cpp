#include "modules/hazard/core/HeldraState.h"

#include <QDir>
#include <QStandardPaths>

namespace heldra {

THeldraState Heldra;

namespace {

QString NameOf(const QString& line)
{
    return line.section(QLatin1Char('='), 0, 0);
}

QString WithDelimiter(const QString& folder)
{
    return folder.endsWith(QLatin1Char('/')) || folder.endsWith(QLatin1Char('\\')) ? folder : folder + QLatin1Char('/');
}

}   // namespace

QString GetParamValue(const QString& name)
{
    if (!Heldra.Params)
        return QString();
    for (const QString& line : *Heldra.Params)
        if (NameOf(line).compare(name, Qt::CaseInsensitive) == 0)
            return line.section(QLatin1Char('='), 1);
    return QString();
}

void SetParamValue(const QString& name, const QString& value)
{
    if (!Heldra.Params)
        Heldra.Params.emplace();
    const QString upper = name.toUpper();
    QStringList& lines = *Heldra.Params;
    for (QString& line : lines)
        if (NameOf(line).toUpper() == upper) {
            line = upper + QLatin1Char('=') + value;
            return;
        }
    lines << upper + QLatin1Char('=') + value;
}

QString MapFolderPath()
{
    if (!Heldra.MapFolder.trimmed().isEmpty())
        return WithDelimiter(Heldra.MapFolder);
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + QStringLiteral("/Failure");
    QDir().mkpath(folder);
    return WithDelimiter(folder);
}

}   // namespace heldra

/*
 * Picks the ini file an older module starts with, looks up the navigator's region filter through
 * such a file, and edits a list of Name=Value lines. The functions keep nothing between calls; the
 * caller's list is all they change. The two ini choices read the arguments in opposite directions
 * and by different tests, so a change to one does not carry over to the other.
 */
#include "shared/data/OlderModuleSettings.h"

#include "shared/data/Regions.h"

#include "platform/files/Folders.h"

#include <QFileInfo>

namespace {

// An empty folder gives the bare name, because adding the slash anyway would point at the root of
// the file system.
QString InProgramFolder(const QString& folder, const QString& name)
{
    return folder.isEmpty() ? name : folder + QLatin1Char('/') + name;
}

// A line without "=" is a name in full.
QString SettingName(const QString& line)
{
    return line.section(QLatin1Char('='), 0, 0);
}

}   // namespace

QString StartupIniFileName(const QString& programFolder, const QString& hostProgramName, const QStringList& arguments)
{
    QString name = InProgramFolder(programFolder, QFileInfo(hostProgramName).completeBaseName() + QStringLiteral(".ini"));
    // The scan goes on after "-tarvik" or "-vestra", so the later of the two wins, while "/ini="
    // returns at once with its path as written, not placed in the program folder.
    for (const QString& argument : arguments) {
        if (argument.compare(QLatin1String("-tarvik"), Qt::CaseInsensitive) == 0)
            name = InProgramFolder(programFolder, QStringLiteral("tarvik.ini"));
        else if (argument.compare(QLatin1String("-vestra"), Qt::CaseInsensitive) == 0)
            name = InProgramFolder(programFolder, QStringLiteral("vestra.ini"));
        else if (argument.left(5).compare(QLatin1String("/ini="), Qt::CaseInsensitive) == 0)
            return argument.mid(5);
    }
    return name;
}

QString OlderModuleRegionFilter(int variant, const QString& programFolder, const QStringList& arguments)
{
    const QString conf = HomeFolder() + QStringLiteral(".korveco/") +
                         (variant == 2 ? QStringLiteral("mossgate.conf") : QStringLiteral("vestra.conf"));
    QString ini = InProgramFolder(programFolder, variant == 1 ? QStringLiteral("vestra.ini") : QStringLiteral("tarvik.ini"));
    for (auto argument = arguments.crbegin(); argument != arguments.crend(); ++argument)
        if (argument->contains(QStringLiteral("ini"))) {
            // Everything after the first "=" is kept, so "/ini=a=b.ini" names "a=b.ini".
            const QString named = argument->section(QLatin1Char('='), 1);
            ini = QFileInfo(named).fileName() == named ? InProgramFolder(programFolder, named) : named;
            break;
        }
    return ReadNavigatorRegionFilter(conf, ini);
}

bool SetSettingLine(QStringList& lines, const QString& name, const std::optional<QString>& value)
{
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (SettingName(lines.at(i)) != name)
            continue;
        if (value)
            lines[i] = name + QLatin1Char('=') + *value;
        else
            lines.removeAt(i);
        // Only the first line of the name is touched; later duplicates stay.
        return false;
    }
    if (!value)
        return false;
    lines.append(name + QLatin1Char('=') + *value);
    return true;
}

std::optional<QString> SettingLineValue(const QStringList& lines, const QString& name)
{
    // A matching line without "=" gives an empty value, not an absent one.
    for (const QString& line : lines)
        if (SettingName(line) == name)
            return line.section(QLatin1Char('='), 1);
    return std::nullopt;
}

void AddMarkSettingDefaults(QStringList& lines, const QString& tableName)
{
    // A single line of any name is enough to keep the defaults out.
    if (!lines.isEmpty())
        return;
    lines = {QStringLiteral("TableBird=") + tableName, QStringLiteral("BirdFac=Kodp"),
             QStringLiteral("BirdField=flag"), QStringLiteral("BirdUField=username")};
}

#include "modules/tables/core/TablesState.h"

#include "shared/data/ModuleSettings.h"
#include "shared/data/Regions.h"

#include "platform/files/Folders.h"
#include "platform/files/IniFile.h"
#include "platform/text/Convert.h"
#include "platform/text/Exception.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace tables {

TTablesState TS;

namespace {

int WholeNumber(const QString& text)
{
    return StrToInt(text.trimmed());
}

QString InFolder(const QString& folder, const QString& name)
{
    return folder.isEmpty() ? name : folder + QLatin1Char('/') + name;
}

}   // namespace

int DefaultPeriod(bool quarterly, int month)
{
    if (quarterly)
        return month <= 3 ? 4 : (month - 1) / 3;
    return month <= 6 ? 4 : 2;
}

QString ModuleFolderPath()
{
    QString folder = GetProgramFolder();
    if (folder.endsWith(QLatin1Char('/')))
        folder.chop(1);
    return folder;
}

std::optional<TTablesTask> ParseTablesTask(const QString& task)
{
    if (!task.contains(QLatin1Char(';')))
        return std::nullopt;
    const QStringList items = task.split(QLatin1Char(';'));
    TTablesTask parsed;
    parsed.Number = WholeNumber(items.at(0));
    if (items.size() < 2 || items.at(1).trimmed().isEmpty())
        return parsed;
    parsed.Variant = WholeNumber(items.at(1));
    if (items.size() < 3)
        return parsed;
    bool whole = false;
    const int flag = items.at(2).trimmed().toInt(&whole);
    if (!whole && items.size() > 3)
        throw EConvertError(QStringLiteral("\"%1\" не является целым числом").arg(items.at(2)));
    parsed.ReadOnly = whole && flag == 1;
    return parsed;
}

QString StartupIniPath(const QString& programFolder, const QString& programName, const QStringList& arguments)
{
    QString ini = InFolder(programFolder, QFileInfo(programName).completeBaseName() + QStringLiteral(".ini"));
    for (const QString& argument : arguments) {
        if (argument.compare(QStringLiteral("-tarvik"), Qt::CaseInsensitive) == 0)
            ini = InFolder(programFolder, QStringLiteral("tarvik.ini"));
        else if (argument.compare(QStringLiteral("-vestra"), Qt::CaseInsensitive) == 0)
            ini = InFolder(programFolder, QStringLiteral("vestra.ini"));
        else if (argument.left(5).compare(QStringLiteral("/ini="), Qt::CaseInsensitive) == 0)
            return argument.mid(5);
    }
    return ini;
}

void ReadIniSettings()
{
    if (TS.IniPath.isEmpty())
        return;
    try {
        const TIniFile ini(TS.IniPath);
        TS.Village = ini.ReadInteger(QStringLiteral("PARAMS"), QStringLiteral("VILLAGE"), 0);
        TS.MaxFetch = ini.ReadInteger(QStringLiteral("PARAMS"), QStringLiteral("MAXFETCH"), 5000);
    } catch (...) {
        TS.IniPath.clear();
        TS.Village = 0;
    }
}

QString ReadRegionFilter(int variant, const QString& programFolder, const QStringList& arguments)
{
    const QString conf = HomeFolder() + QStringLiteral(".korveco/") +
                         (variant == 2 ? QStringLiteral("mossgate.conf") : QStringLiteral("vestra.conf"));
    QString ini = InFolder(programFolder, variant == 1 ? QStringLiteral("vestra.ini") : QStringLiteral("tarvik.ini"));
    for (const QString& argument : arguments)
        if (argument.contains(QStringLiteral("ini"))) {
            ini = InFolder(programFolder, argument.section(QLatin1Char('='), 1));
            break;
        }
    TS.RegionList = ReadNavigatorRegionFilter(conf, ini);
    return TS.RegionList;
}

void LoadModuleSettings()
{
    try {
        QStringList arguments = QCoreApplication::arguments();
        const QString program = arguments.isEmpty() ? QString() : arguments.takeFirst();
        TS.IniPath = StartupIniPath(ModuleFolderPath(), program, arguments);
    } catch (...) {
        TS.IniPath.clear();
    }
    ReadIniSettings();
}

QStringList SludgeTaskNumbers(const QString& kodp)
{
    if (kodp.isEmpty())
        return {QStringLiteral("1"), QStringLiteral("21"), QStringLiteral("100"), QStringLiteral("200"), QStringLiteral("31")};
    return {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("100"), QStringLiteral("200"), QStringLiteral("3")};
}

QString TaskYearText(const QDate& today)
{
    return QStringLiteral("%1\r\n%2\r\n").arg(today.year() - 1).arg(today.year());
}

QString JoinTaskNumbers(const QStringList& numbers)
{
    return numbers.join(QStringLiteral("\r\n"));
}

double StrToFloatDefPointOrComma(const QString& text, double defaultValue)
{
    QString normal = text.trimmed();
    normal.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double value = normal.toDouble(&ok);
    return ok ? value : defaultValue;
}

QString GetDelimitedItem(const QString& text, QChar delimiter, int index)
{
    if (index < 1)
        return {};
    const QStringList items = text.split(delimiter);
    return index <= items.size() ? items.at(index - 1) : QString();
}

}   // namespace tables

namespace tables {

QStringList EconsheetTaskNumbers(const QStringList& taskList)
{
    QStringList numbers;
    for (int task = 2; task <= 7; ++task)
        numbers << QString::number(task);
    for (const QString& entry : taskList) {
        const QString kod = entry.section(QLatin1Char('='), 0, 0);
        numbers << kod + QLatin1Char('0') << kod;
    }
    return numbers;
}

QList<int> PassportTaskEntries(const QStringList& taskList, int task)
{
    QList<int> entries;
    const QString number = QString::number(task);
    for (int i = 0; i < taskList.size(); ++i) {
        const QString kod = taskList.at(i).section(QLatin1Char('='), 0, 0);
        if (kod == number || kod + QLatin1Char('0') == number)
            entries << i;
    }
    return entries;
}

}   // namespace tables

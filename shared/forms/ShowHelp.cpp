/*
 * Turns help names into paths and opens them, through the Java bridge when it offers showHelp,
 * else with the system's handler for the file.
 */
#include "shared/forms/ShowHelp.h"

#include "shared/data/JbridgeFunc.h"
#include "shared/data/ModuleSettings.h"
#include "shared/data/debugUnit.h"

#include "platform/files/Folders.h"
#include "platform/text/Encoding.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

QString HelpFilePath(const QString& helpFile)
{
    QString name = helpFile.toLower();
    name.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // The name "Docs\Main" becomes "help/docs/main.chm" under the program folder.
    if (!name.contains(QLatin1String("chm")))
        name += QStringLiteral(".chm");
    return ProgramPath + QStringLiteral("help/") + name;
}

QString ResolveHelpFile(const QString& path)
{
    // Just the file name is kept, so subfolders of the path play no part in finding the copy.
    const QString copy = DocumentsFolder() + QStringLiteral("help/") + QFileInfo(path).fileName();
    return QFileInfo::exists(copy) ? copy : path;
}

void ShowHelp(const QString& helpFile, const QString& topic)
{
    TraceLog(QStringLiteral("ShowHelp(\"%1\",\"%2\")").arg(helpFile, topic));
    OpenHelpFile(HelpFilePath(helpFile), topic);
}

void OpenHelpFile(const QString& path, const QString& topic)
{
    if (!QFileInfo::exists(path))
        return;
    BindJavaBridge();
    if (JavaBridge.showHelp) {
        JavaBridge.showHelp(ToWin1251(path).constData(), ToWin1251(topic).constData());
        return;
    }
    // The topic is not passed on this way, so the file opens without it.
    QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

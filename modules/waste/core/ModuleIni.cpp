/*
 * Loads the module's settings into the shared state WS and writes one of them back. WS.AppType
 * picks the file names and WS.ModuleFolder the place of the ini, so both must be set before these
 * calls. ReadModuleIni assigns RegionList even when the ini has no such key, so ReadUserConfig has
 * to run after it for the user's region lists to prevail.
 */
#include "modules/waste/core/ModuleIni.h"

#include "modules/waste/core/WasteState.h"

#include "platform/files/Folders.h"
#include "platform/files/IniFile.h"

#include <QDir>
#include <QFile>
#include <QXmlStreamReader>

QString ModuleIniPath()
{
    return WS.ModuleFolder + (WS.AppType == 2 ? QStringLiteral("tarvik.ini") : QStringLiteral("vestra.ini"));
}

void ReadModuleIni()
{
    const QString documents = QDir(DocumentsFolder()).filePath(QString()) + QLatin1Char('/');
    // HelpFolder is the folder that contains "help", not "help" itself; without the file in the
    // user's documents it falls back to the module folder.
    WS.HelpFolder = QFile::exists(documents + QStringLiteral("help/heldra.chm")) ? documents : WS.ModuleFolder;
    WS.IniPath = ModuleIniPath();
    // The values are stored one by one, so an exception midway keeps those already read and leaves
    // the later ones as they were; VillageMode alone is reset.
    try {
        const TIniFile ini(WS.IniPath);
        WS.VillageMode = ini.ReadInteger(QStringLiteral("PARAMS"), QStringLiteral("VILLAGE"), 0);
        WS.RegionList = ini.ReadString(QStringLiteral("DBPARAMS"), QStringLiteral("REGIONS"), QString());
        WS.EditAllowed = ini.ReadInteger(QStringLiteral("APPPARAMS"), QStringLiteral("PROJECT"), 0);
        WS.IniType = ini.ReadInteger(QStringLiteral("APPPARAMS"), QStringLiteral("TYPE"), 0);
        WS.ShowLimitQuestion = ini.ReadBool(QStringLiteral("WASTE"), QStringLiteral("SHOW_LIMIT_Q"), true);
        WS.ImageFolder = ini.ReadString(QStringLiteral("FAILURE"), QStringLiteral("IMG_FOLDER"), QString());
        WS.CopyGroro = ini.ReadBool(QStringLiteral("WASTE"), QStringLiteral("Copy_GRORO"), false);
    } catch (...) {
        WS.VillageMode = 0;
    }
}

void ReadUserConfig()
{
    const QString name = WS.AppType == 2 ? QStringLiteral("mossgate.conf") : QStringLiteral("vestra.conf");
    QFile file(QDir(HomeFolder()).filePath(QStringLiteral(".korveco/") + name));
    if (!file.open(QIODevice::ReadOnly))
        return;
    // <app-settings><properties><property key="regions">..</property>..</properties></app-settings>
    QXmlStreamReader xml(&file);
    // Names of the open elements from the root down. An element's key counts only while this is
    // exactly app-settings, properties, so the same key at another depth is ignored.
    QStringList path;
    while (!xml.atEnd()) {
        const auto token = xml.readNext();
        if (token == QXmlStreamReader::EndElement) {
            path.removeLast();
            continue;
        }
        if (token != QXmlStreamReader::StartElement)
            continue;
        const bool inProperties = path == QStringList{QStringLiteral("app-settings"), QStringLiteral("properties")};
        path.append(xml.name().toString());
        if (!inProperties)
            continue;
        const QString key = xml.attributes().value(QStringLiteral("key")).toString();
        if (key == QLatin1String("regions")) {
            // readElementText also consumes the end element, so the loop does not see it and the
            // name must come off here. Otherwise path would stay at three names and the next
            // property would be skipped.
            WS.RegionList = xml.readElementText();
            path.removeLast();
        } else if (key == QLatin1String("okato-regions")) {
            WS.OkatoRegionList = xml.readElementText();
            path.removeLast();
        }
    }
}

void SaveModuleIni()
{
    try {
        // The path is worked out afresh, so saving does not depend on an earlier ReadModuleIni
        // having set WS.IniPath.
        TIniFile ini(ModuleIniPath());
        ini.WriteBool(QStringLiteral("WASTE"), QStringLiteral("SHOW_LIMIT_Q"), WS.ShowLimitQuestion);
    } catch (...) {
        // the setting is kept for the next time the module starts
    }
}

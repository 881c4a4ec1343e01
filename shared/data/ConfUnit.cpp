/*
 * Reads and writes single named settings, each held either in a per-user XML document or in an ini
 * file beside the program. Both files live in the two unique pointers below, which are filled by
 * the open routines and emptied by the close routines. The three typed readers only supply
 * converters to ReadSetting, which picks the source, opens it and closes it through a scope guard.
 * WriteSettingString follows the same choice of source, so a value is written where the same
 * selector would look for it.
 */
#include "shared/data/ConfUnit.h"

#include "shared/data/ModuleSettings.h"

#include "platform/files/FileNames.h"
#include "platform/files/Folders.h"
#include "platform/files/IniFile.h"
#include "platform/text/Convert.h"
#include "platform/xml/XmlDocument.h"

#include <QCoreApplication>
#include <QScopeGuard>

#include <memory>
#include <optional>

namespace {

// Null means closed. There is one slot for each file, so opening again replaces the loaded object,
// and any use must lie between an open and its close.
std::unique_ptr<TXmlDocument> userConfig;
std::unique_ptr<TIniFile> settingsIni;

// The per-user file's setting element; a null element when the section or the setting is missing.
QDomElement UserSetting(const QString& sectionPath, const QString& key)
{
    const QDomElement section = FindChildByPath(userConfig->DocumentElement(), sectionPath);
    return section.isNull() ? QDomElement() : FindChildByAttribute(section, QStringLiteral("key"), key);
}

// Reads from the source the selector allows: FromUserText converts the per-user file's text (the
// setting is there), FromIni reads the ini with the default.
template <typename T, typename FromUserText, typename FromIni>
T ReadSetting(const QString& sectionPath, const QString& key, int source, const T& defaultValue,
              FromUserText fromUserText, FromIni fromIni)
{
    // The call both tests for the file and loads it. Once it succeeds this block returns, so the
    // ini below is reached only with selector 1 or without a per-user file.
    if (source != 1 && OpenUserConfig()) {
        // The guard also closes the document when the conversion of the setting's text raises an
        // error.
        const auto close = qScopeGuard(CloseUserConfig);
        const QDomElement setting = UserSetting(sectionPath, key);
        return setting.isNull() ? defaultValue : fromUserText(setting.text());
    }
    if (source != 2) {
        OpenSettingsIni();
        const auto close = qScopeGuard(CloseSettingsIni);
        return fromIni(*settingsIni);
    }
    // Reached only with selector 2 and no per-user file.
    return defaultValue;
}

}   // namespace

QString GetUserConfigPath()
{
    return HomeFolder() + QStringLiteral(".korveco/") +
           (ProductVariant == 2 ? QStringLiteral("mossgate.conf") : QStringLiteral("vestra.conf"));
}

bool OpenUserConfig()
{
    const QString fileName = GetUserConfigPath();
    if (!FileExists(fileName))
        return false;
    userConfig = std::make_unique<TXmlDocument>();
    userConfig->LoadFromFile(fileName);
    return true;
}

void CloseUserConfig()
{
    userConfig.reset();
}

void SaveUserConfig()
{
    if (userConfig)
        userConfig->SaveToFile(GetUserConfigPath());
}

QString SettingsIniName(const QStringList& commandLine, int productVariant)
{
    // Item 0 is the program's path, which may well contain "ini" (a folder such as "Administrator").
    std::optional<QString> name;
    // The loop runs to the end so that the last match wins: "ini=a.ini" followed by "ini=b.ini"
    // gives b.ini. The comparison is case sensitive.
    for (qsizetype i = 1; i < commandLine.size(); ++i) {
        const QString& item = commandLine[i];
        if (!item.contains(QLatin1String("ini")))
            continue;
        const qsizetype equals = item.indexOf(QLatin1Char('='));
        name = equals < 0 ? item : item.mid(equals + 1);
    }
    if (name)
        return *name;
    // The variants pair up differently here than in GetUserConfigPath: variant 2 has mossgate.conf
    // but tarvik.ini, and a variant other than 1 and 2 has vestra.conf but tarvik.ini.
    return productVariant == 1 ? QStringLiteral("vestra.ini") : QStringLiteral("tarvik.ini");
}

QString GetSettingsIniPath()
{
    return ProgramPath + SettingsIniName(QCoreApplication::arguments(), ProductVariant);
}

void OpenSettingsIni()
{
    settingsIni = std::make_unique<TIniFile>(GetSettingsIniPath());
}

void CloseSettingsIni()
{
    settingsIni.reset();
}

int ReadSettingInteger(const QString& sectionPath, const QString& key, int source, int defaultValue)
{
    return ReadSetting(sectionPath, key, source, defaultValue, StrToInt,
                       [&](const TIniFile& ini) { return ini.ReadInteger(sectionPath, key, defaultValue); });
}

bool ReadSettingBool(const QString& sectionPath, const QString& key, int source, bool defaultValue)
{
    return ReadSetting(sectionPath, key, source, defaultValue, StrToBool,
                       [&](const TIniFile& ini) { return ini.ReadBool(sectionPath, key, defaultValue); });
}

QString ReadSettingString(const QString& sectionPath, const QString& key, int source, const QString& defaultValue)
{
    return ReadSetting(
        sectionPath, key, source, defaultValue, [](const QString& text) { return text; },
        [&](const TIniFile& ini) { return ini.ReadString(sectionPath, key, defaultValue); });
}

void WriteSettingString(const QString& sectionPath, const QString& key, int source, const QString& value)
{
    if (source != 1 && OpenUserConfig()) {
        const auto close = qScopeGuard(CloseUserConfig);
        QDomElement section = FindChildByPath(userConfig->DocumentElement(), sectionPath);
        if (section.isNull())
            return;
        QDomElement setting = FindChildByAttribute(section, QStringLiteral("key"), key);
        if (setting.isNull()) {
            setting = AppendElement(section, QStringLiteral("property"));
            // Without this attribute UserSetting would not find the new element, as it searches by
            // "key".
            setting.setAttribute(QStringLiteral("key"), key);
        }
        SetElementText(setting, value);
        // Must run before the guard closes the document, because SaveUserConfig does nothing when
        // none is loaded.
        SaveUserConfig();
        return;
    }
    // With selector 2 and no per-user file the value is dropped without an error.
    if (source != 2) {
        OpenSettingsIni();
        const auto close = qScopeGuard(CloseSettingsIni);
        settingsIni->WriteString(sectionPath, key, value);
    }
}

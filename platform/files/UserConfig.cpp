#include "platform/files/UserConfig.h"

#include "platform/files/FileNames.h"
#include "platform/files/Folders.h"
#include "platform/text/Convert.h"
#include "platform/text/Format.h"
#include "platform/xml/XmlDocument.h"

#include <QDir>

#include <optional>

QString GetConfFileName()
{
    const QString fileName = UserConfFileName();
    return FileExists(fileName) ? fileName : QString();
}

namespace {

// The text of the setting, or nothing when there is no file or no such element.
std::optional<QString> readConfSetting(const QString& fileName, const QString& sectionPath, const QString& key)
{
    if (fileName.isEmpty() || !FileExists(fileName))
        return std::nullopt;
    TXmlDocument document;
    document.LoadFromFile(fileName);
    const QDomElement section = FindChildByPath(document.DocumentElement(), sectionPath);
    const QDomElement setting =
        section.isNull() ? QDomElement() : FindChildByAttribute(section, QStringLiteral("key"), key);
    if (setting.isNull())
        return std::nullopt;
    return setting.text();
}

}   // namespace

QString ReadConfString(const QString& sectionPath, const QString& key, const QString& defaultValue)
{
    return readConfSetting(GetConfFileName(), sectionPath, key).value_or(defaultValue);
}

QString ReadConfFileString(const QString& fileName, const QString& sectionPath, const QString& key,
                           const QString& defaultValue)
{
    return readConfSetting(fileName, sectionPath, key).value_or(defaultValue);
}

int ReadConfInteger(const QString& sectionPath, const QString& key, int defaultValue)
{
    const std::optional<QString> text = readConfSetting(GetConfFileName(), sectionPath, key);
    return text ? StrToInt(*text) : defaultValue;
}

void WriteConfString(const QString& sectionPath, const QString& key, const QString& value)
{
    // The first write makes the file, so that nothing the user saves is lost.
    const QString fileName = UserConfFileName();
    TXmlDocument document;
    if (FileExists(fileName)) {
        document.LoadFromFile(fileName);
    } else {
        QDir().mkpath(ExtractFilePath(fileName));
        document.LoadFromBytes("<app-settings/>");
    }
    QDomElement section = ForceChildByPath(document.DocumentElement(), sectionPath);
    QDomElement setting = FindChildByAttribute(section, QStringLiteral("key"), key);
    if (setting.isNull()) {
        setting = AppendElement(section, QStringLiteral("property"));
        setting.setAttribute(QStringLiteral("key"), key);
    }
    SetElementText(setting, value);
    document.SaveToFile(fileName);
}

void WriteConfInteger(const QString& sectionPath, const QString& key, int value)
{
    WriteConfString(sectionPath, key, IntToStr(value));
}

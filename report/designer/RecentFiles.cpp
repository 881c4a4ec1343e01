/*
 * Mirrors the file list to numbered keys in one configuration section. Load reads the keys upwards
 * and takes the first empty one as the end, so a shorter list needs no stored count.
 */
#include "report/designer/RecentFiles.h"

#include "platform/files/UserConfig.h"


bool TRecentFiles::Add(const QString& fileName)
{
    if (fileName.isEmpty() || Files.contains(fileName))
        return false;
    Files.prepend(fileName);
    while (Files.size() > MaxCount)
        Files.removeLast();
    return true;
}

QString DesignerConfSection(const QString& name)
{
    return QStringLiteral("repdesigner/") + name;
}

void TRecentFiles::Load()
{
    Files.clear();
    try {
        for (int i = 0; i < MaxCount; ++i) {
            const QString file = ReadConfString(DesignerConfSection(QStringLiteral("Recent")), QString::number(i), {});
            if (file.isEmpty())
                break;
            Files << file;
        }
    } catch (...) {
        Files.clear();
    }
}

void TRecentFiles::Save() const
{
    try {
        // Past the end value(i) gives an empty string, which overwrites entries left by a longer
        // list and marks where Load stops.
        for (int i = 0; i < MaxCount; ++i)
            WriteConfString(DesignerConfSection(QStringLiteral("Recent")), QString::number(i), Files.value(i));
    } catch (...) {
    }
}

// Reads arbitrary bytes as an ini file: every section, key and value is read in every form, then a
// key is written and one erased, and the file read once more. Any input must end in values or the
// callers' defaults, never in a crash or a hang.

#include "platform/files/IniFile.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

void readAll(const TIniFile& ini)
{
    TStringList sections;
    ini.ReadSections(sections);
    for (int i = 0; i < sections.Count(); ++i) {
        const QString section = sections[i];
        TStringList idents;
        ini.ReadSection(section, idents);
        TStringList values;
        ini.ReadSectionValues(section, values);
        (void)ini.SectionExists(section);
        for (int j = 0; j < idents.Count(); ++j) {
            const QString& ident = idents[j];
            (void)ini.ValueExists(section, ident);
            (void)ini.ReadString(section, ident, QString());
            (void)ini.ReadInteger(section, ident, -1);
            (void)ini.ReadBool(section, ident, false);
            (void)ini.ReadFloat(section, ident, 0.5);
            (void)ini.ReadDate(section, ident, 0);
        }
    }
}

}   // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static QTemporaryDir folder;
    const QString fileName = folder.filePath(QStringLiteral("settings.ini"));
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size)) != static_cast<qint64>(size))
        std::abort();
    file.close();

    TIniFile ini(fileName);
    readAll(ini);
    TStringList sections;
    ini.ReadSections(sections);
    const QString first = sections.Count() > 0 ? sections[0] : QStringLiteral("Main");
    try {
        ini.WriteString(first, QStringLiteral("Added"), QStringLiteral("значение"));
        ini.DeleteKey(first, QStringLiteral("Added"));
        if (sections.Count() > 1)
            ini.EraseSection(sections[1]);
    } catch (const EIniFileException&) {
        std::abort();   // the file is ours and writable
    }
    readAll(ini);
    return 0;
}

#include "modules/ecopassport/core/EcoState.h"

#include "shared/data/ModuleSettings.h"

#include "platform/files/IniFile.h"

#include <QFileInfo>

namespace naturecard {

TEcoState ES;

namespace {

const QString Section = QStringLiteral("NATURECARD");

}   // namespace

QString GetModuleIniPath()
{
    const QString name = ES.ProductVariant == 2 ? QStringLiteral("tarvik.ini") : QStringLiteral("vestra.ini");
    const QString inProgramFolder = ProgramPath + name;
    return QFileInfo::exists(inProgramFolder) ? inProgramFolder : SecondPath + name;
}

void ReadModuleSettings()
{
    const int year = QDate::currentDate().year();
    ES.BeginYear = QDate(year, 1, 1);
    ES.EndYear = QDate(year, 12, 31);
    try {
        const TIniFile ini(GetModuleIniPath());
        ES.BeginYear = DateToQt(ini.ReadDate(Section, QStringLiteral("BEGIN_YEAR"), DateFromQt(ES.BeginYear)));
        ES.EndYear = DateToQt(ini.ReadDate(Section, QStringLiteral("END_YEAR"), DateFromQt(ES.EndYear)));
        ES.AllTree = ini.ReadInteger(Section, QStringLiteral("ALL_TREE"), ES.AllTree);
    } catch (const Exception&) {
        // an unreadable file leaves the defaults
    }
}

void WriteModuleSettings()
{
    try {
        TIniFile ini(GetModuleIniPath());
        ini.WriteDate(Section, QStringLiteral("BEGIN_YEAR"), DateFromQt(ES.BeginYear));
        ini.WriteDate(Section, QStringLiteral("END_YEAR"), DateFromQt(ES.EndYear));
    } catch (const Exception&) {
        // the settings stay as they were
    }
}

}   // namespace naturecard

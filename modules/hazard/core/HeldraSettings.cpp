#include "modules/hazard/core/HeldraSettings.h"

#include "modules/hazard/core/HeldraState.h"

#include "shared/data/ModuleSettings.h"

#include "platform/files/IniFile.h"

#include <QFile>
#include <QStandardPaths>

namespace heldra {

namespace {

const QString Section = QStringLiteral("FAILURE");

}   // namespace

QString HeldraIniFileName()
{
    return ProgramPath + (Heldra.ApplicationType == 2 ? QStringLiteral("tarvik.ini") : QStringLiteral("vestra.ini"));
}

void ReadHeldraSettings()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + QLatin1Char('/');
    Heldra.HelpFolder = QFile::exists(documents + QStringLiteral("help/heldra.chm")) ? documents : ProgramPath;
    try {
        const TIniFile ini(HeldraIniFileName());
        Heldra.MapFolder = ini.ReadString(Section, QStringLiteral("IMG_FOLDER"), QString());
        Heldra.LibraryArray = ini.ReadInteger(Section, QStringLiteral("LIBARRAY"), 0) == 1;
    } catch (...) {
        // the defaults stay
    }
}

void WriteHeldraSettings()
{
    try {
        TIniFile ini(HeldraIniFileName());
        ini.WriteString(Section, QStringLiteral("IMG_FOLDER"), Heldra.MapFolder);
        if (ini.ReadInteger(Section, QStringLiteral("LIBARRAY"), 0) == 0)
            ini.WriteInteger(Section, QStringLiteral("LIBARRAY"), 0);
    } catch (...) {
        // a settings file that cannot be written keeps its old values
    }
}

}   // namespace heldra

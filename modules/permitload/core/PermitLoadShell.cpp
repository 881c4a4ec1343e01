/*
 * Reads the host's task string, carries the image folder across a task and lists the tasks and the
 * years with data. Variant selects the ini file, so it must be set before the settings are read or
 * written. The folder stays in a file-level variable between ReadLoaderSettings and
 * WriteLoaderSettings, so writing without reading first would store an empty one.
 */
#include "modules/permitload/core/PermitLoadShell.h"

#include "modules/permitload/core/DM.h"

#include "shared/data/ModuleSettings.h"

#include "platform/files/IniFile.h"
#include "platform/text/Convert.h"
#include "platform/text/TextRoutines.h"

#include <QDate>

namespace permitload {

int Variant = 0;

namespace {

const QString FailureSection = QStringLiteral("FAILURE");
QString ImageFolder;

QString SettingsFileName()
{
    return ProgramPath + (Variant == 2 ? QStringLiteral("tarvik.ini") : QStringLiteral("vestra.ini"));
}

}   // namespace

TLoaderTask ParseLoaderTask(const QString& text)
{
    // The added semicolon closes the last item. "P1001;2" becomes "1001;2;" and gives task 1001
    // and variant 2. The global Variant is not changed here.
    QString closed = text + QLatin1Char(';');
    if (closed.startsWith(QLatin1Char('P'), Qt::CaseInsensitive))
        closed.remove(0, 1);
    TLoaderTask task;
    task.Task = StrToInt(ExtractDelimitedItem(closed, QStringLiteral(";"), 1));
    task.Variant = StrToInt(ExtractDelimitedItem(closed, QStringLiteral(";"), 2));
    return task;
}

void ReadLoaderSettings()
{
    // Cleared first, so that a failed read does not leave the folder of an earlier task.
    ImageFolder.clear();
    try {
        const TIniFile ini(SettingsFileName());
        ImageFolder = ini.ReadString(FailureSection, QStringLiteral("IMG_FOLDER"), QString());
    } catch (...) {
        // an unreadable file leaves the folder empty
    }
}

void WriteLoaderSettings()
{
    try {
        TIniFile ini(SettingsFileName());
        ini.WriteString(FailureSection, QStringLiteral("IMG_FOLDER"), ImageFolder);
        if (ini.ReadInteger(FailureSection, QStringLiteral("LIBARRAY"), 0) == 0)
            ini.WriteInteger(FailureSection, QStringLiteral("LIBARRAY"), 0);
    } catch (...) {
        // a file that cannot be written keeps its old values
    }
}

QString LoaderTaskNumbers()
{
    return QStringLiteral("1000\r\n1001\r\n1002\r\n1003");
}

QString LoaderTaskYears(const QString& region)
{
    QString years;
    // Records without a date give a null year and are skipped, so a region that has only such
    // records also falls back to the current year.
    for (const QVariantList& row : DM->GetRows(
             QStringLiteral("select distinct extract(YEAR from FDATE) YEAR_ from HELDRA_FAILURE where reg starting :pREG"),
             {region}))
        if (!row.value(0).isNull())
            years += row.value(0).toString() + QStringLiteral("\r\n");
    return years.isEmpty() ? QString::number(QDate::currentDate().year()) + QStringLiteral("\r\n") : years;
}

}   // namespace permitload

/*
 * Reads KLREG from a second database and describes how a row of it differs from the own table.
 * Constructing TOtherDatabase opens the connection, ReadOtherKlreg fetches rows through it, and
 * KlregDifferenceLine checks a code and name against the own database through TDM.
 * DifferenceListPath works out where the list file belongs and writes nothing.
 */
#include "modules/journal/core/KlregCompare.h"

#include "modules/journal/core/DM.h"

#include "shared/data/ModuleSettings.h"

#include "platform/files/Folders.h"
#include "platform/files/IniFile.h"

#include <QDir>

namespace tattler {

TOtherDatabase::TOtherDatabase(const QString& path, const QString& user, const QString& password)
{
    MainDB.DatabaseName = path;
    MainDB.UserName = user;
    MainDB.Password = password;
    MainDB.Open();
    MainTR.EnsureStarted();
}

std::vector<QVariantList> ReadOtherKlreg(TOtherDatabase& other, const QString& region, TRegionLimit limit)
{
    QStringList conditions;
    QVariantList params;
    if (!region.isEmpty()) {
        conditions.append(QStringLiteral("KOD starting with ?"));
        params.append(region);
    }
    static const int longest[] = {0, 2, 4, 7};
    // Region "50" with the District limit gives "KOD starting with ? and char_length(KOD) <= 4";
    // None adds no length test.
    if (limit != TRegionLimit::None)
        conditions.append(QStringLiteral("char_length(KOD) <= %1").arg(longest[int(limit)]));
    QString sql = QStringLiteral("select NAME, KOD, TIP, LEV, POSTCODE, OKATO from KLREG");
    if (!conditions.isEmpty())
        sql += QStringLiteral(" where ") + conditions.join(QStringLiteral(" and "));
    return other.GetRows(sql + QStringLiteral(" order by KOD"), params);
}

QString KlregDifferenceLine(TDM& dm, const QString& kod, const QString& name)
{
    if (!KlregHolds(dm, kod))
        return QStringLiteral("нет такого кода ") + kod + QLatin1Char(' ') + name;
    // Reached with a code the own table holds, so a miss here means that the name differs.
    if (!dm.Holds(QStringLiteral("select KOD from KLREG where KOD = ? and NAME = ?"), {kod, name}))
        return QStringLiteral("один код и разные наименования ") + kod + QLatin1Char(' ') + name;
    return QString();
}

QString DifferenceListPath(int appType)
{
    QString folder;
    try {
        const TIniFile suite(ProgramPath + (appType == 2 ? QStringLiteral("tarvik.ini") : QStringLiteral("vestra.ini")));
        folder = suite.ReadString(QStringLiteral("PARAMS"), QStringLiteral("KLADR_LIST_FOLDER"), QString()).trimmed();
    } catch (...) {
        // A failure to read the ini counts as no folder set, so the documents folder is used
        // below.
        folder.clear();
    }
    if (folder.isEmpty())
        folder = DocumentsFolder();
    return QDir(folder).filePath(QStringLiteral("loaded_kladr.sql"));
}

}   // namespace tattler

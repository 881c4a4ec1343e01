#include "modules/water/core/HydroState.h"

#include "shared/data/ConfUnit.h"
#include "shared/data/ModuleSettings.h"

#include "platform/text/Convert.h"
#include "platform/text/NumberText.h"

#include <QDate>

namespace hydrouse {

int TaskNumber = 0;
int TaskVariant = 1;
bool TaskReadOnly = false;
QString TaskRest;
int NoticePort = 30009;

namespace {

constexpr int IniSource = 1;

}   // namespace

void SetHydroParam(const QString& name, const QString& value)
{
    const QString upper = name.toUpper();
    if (upper == QLatin1String("REG"))
        CurRegion = value;
    else if (upper == QLatin1String("YEAR"))
        CurYear = StrToIntDef(value, 0);
}

void ReadHydroSettings()
{
    Village = ReadSettingInteger(QStringLiteral("PARAMS"), QStringLiteral("VILLAGE"), IniSource, 0);
    MaxFetch = ReadSettingInteger(QStringLiteral("PARAMS"), QStringLiteral("MAXFETCH"), IniSource, 5000);
    RegionFilter = ReadSettingString(QStringLiteral("DBPARAMS"), QStringLiteral("REGIONS"), IniSource, QString());
    if (!RegionFilter.isEmpty() && !RegionFilter.endsWith(QLatin1Char(';')))
        RegionFilter += QLatin1Char(';');
    NoticePort = ReadSettingInteger(QStringLiteral("DBPARAMS"), QStringLiteral("PORT"), IniSource, 30009);
}

QString CalendarTaskYears()
{
    const int year = QDate::currentDate().year();
    return QStringLiteral("%1\r\n%2\r\n").arg(year - 1).arg(year);
}

bool IsFullRegion(const QString& region)
{
    return region.size() > 2 || region == QLatin1String("77") || region == QLatin1String("78") ||
           region == QLatin1String("99");
}

QString NumberTextToPoint(const QString& text, const QString& defaultText)
{
    qsizetype end = 0;
    bool digitSeen = false;
    for (; end < text.size(); ++end) {
        const QChar c = text.at(end);
        if (c.isDigit())
            digitSeen = true;
        else if (digitSeen && c.isLetter())
            break;
    }
    return NormalizeNumberTextToPoint(text.left(end), defaultText);
}

}   // namespace hydrouse

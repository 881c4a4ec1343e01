#include "modules/pipes/core/PipesRoutines.h"

#include "modules/pipes/core/PipesState.h"

#include "shared/data/ModuleSettings.h"

#include "platform/files/IniFile.h"
#include "platform/text/Convert.h"
#include "platform/text/DateTime.h"
#include "platform/text/Format.h"
#include "platform/text/NumberText.h"
#include "platform/text/TextRoutines.h"

#include <array>
#include <cmath>

namespace pipes {

namespace {

const QString FailureSection = QStringLiteral("FAILURE");

bool AllDigits(const QString& text)
{
    if (text.isEmpty())
        return false;
    for (const QChar c : text)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

}   // namespace

QString PipesSettingsFileName()
{
    return ProgramPath + (Pipes.TaskVariant == 2 ? QStringLiteral("tarvik.ini") : QStringLiteral("vestra.ini"));
}

void ReadPipesSettings()
{
    try {
        const TIniFile ini(PipesSettingsFileName());
        Pipes.ImageFolder = ini.ReadString(FailureSection, QStringLiteral("IMG_FOLDER"), QString());
    } catch (...) {
        // an unreadable file leaves the folder as it was
    }
}

void WritePipesSettings()
{
    try {
        TIniFile ini(PipesSettingsFileName());
        ini.WriteString(FailureSection, QStringLiteral("IMG_FOLDER"), Pipes.ImageFolder);
        if (ini.ReadInteger(FailureSection, QStringLiteral("LIBARRAY"), 0) == 0)
            ini.WriteInteger(FailureSection, QStringLiteral("LIBARRAY"), 0);
    } catch (...) {
        // a file that cannot be written keeps its old values
    }
}

QString LoadRegionsSetting()
{
    QString regions;
    try {
        const TIniFile ini(ProgramPath + QStringLiteral("vestra.ini"));
        regions = ini.ReadString(QStringLiteral("DBPARAMS"), QStringLiteral("REGIONS"), QString());
    } catch (...) {
        return QString();
    }
    if (!regions.isEmpty() && !regions.endsWith(QLatin1Char(';')))
        regions += QLatin1Char(';');
    return regions;
}

QString BuildStartingCondition(const QString& list, int kind)
{
    if (list.isEmpty() || (kind != 0 && kind != 1))
        return QString();
    const QString closed = list.endsWith(QLatin1Char(';')) ? list : list + QLatin1Char(';');
    const QString column = kind == 0 ? QStringLiteral("reg") : QStringLiteral("kod");
    QString condition;
    const int count = CountCharOccurrences(closed, QStringLiteral(";"));
    for (int i = 1; i <= count; ++i) {
        // the items reach the statement as text: digits only
        const QString item = ExtractDelimitedItem(closed, QStringLiteral(";"), i);
        if (!AllDigits(item))
            continue;
        if (!condition.isEmpty())
            condition += QStringLiteral(" or ");
        condition += QStringLiteral("(%1 starting '%2')").arg(column, item);
    }
    return condition;
}

double ParseNumberText(const QString& text)
{
    TNumberTextOptions options;
    options.ThousandsBlanks = true;
    options.LetterEndsNumber = true;
    return ReadNumberText(text, options);
}

QString NormalizeNumberText(const QString& text)
{
    QString kept;
    for (const QChar c : text) {
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            kept += c;
        else if (c == QLatin1Char('.') || c == QLatin1Char(','))
            kept += QLatin1Char('.');
    }
    return kept;
}

QString FormatPaddedFloat(int width, bool padLeft, const QString& pad, double value)
{
    return PadToLength(FloatToStr(value), pad, width, !padLeft);
}

double HoursBetween(int hour1, int minute1, int hour2, const QDate& date1, const QDate& date2, int minute2)
{
    const TDateTime first = DateFromQt(date1) + EncodeTime(hour1, minute1, 0, 0);
    const TDateTime second = DateFromQt(date2) + EncodeTime(hour2, minute2, 0, 0);
    return std::fabs(double(second - first)) * 24.0;
}

QString GetHoleShapeName(int code)
{
    static const std::array<const char*, 8> names{"Круг", "Эллипс", "Треугольник", "Прямоугольник",
                                                  "Трапеция", "Параллелограм", "Ромб", "Овал"};
    return code >= 0 && code < int(names.size()) ? QString::fromUtf8(names[size_t(code)]) : QStringLiteral("Не указан");
}

QString GetHoleAngleName(int code)
{
    static const std::array<const char*, 9> angles{"0", "0,196", "0,785", "1,177", "1,570",
                                                   "1,962", "2,355", "2,747", "3,140"};
    return code >= 1 && code <= int(angles.size()) ? QStringLiteral("a(рад) = ") + QString::fromLatin1(angles[size_t(code - 1)])
                                                   : QStringLiteral("Не указан");
}

QString JavaReportParams(const QString& regionFullName, const QStringList& variables)
{
    QStringList lines;
    if (!CurRegion.isEmpty())
        for (const char* name : {"_Регион", "_Район", "_РегионРайон"})
            lines << QString::fromUtf8(name) + QLatin1Char('=') + regionFullName;
    const QString year = QString::number(CurYear);
    lines << QStringLiteral("_Предприятие=") + PredprName << QStringLiteral("_Год=") + year << QStringLiteral("KODP=") + CurKODP
          << QStringLiteral("YEAR_=") + year << QStringLiteral("REG=") + CurRegion;
    QString text;
    for (const QString& line : lines + variables)
        text += QLatin1Char('~') + line;
    return text;
}

}   // namespace pipes

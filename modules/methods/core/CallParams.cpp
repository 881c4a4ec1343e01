/*
 * Splits the parameter text of a method call into name=value lines and turns them into the working
 * state of the library. ParseCallParams replaces CallParams, and the one-argument ParamValue,
 * SourceNumberParam and the "-R" functions then read from it, so they reflect the latest parse.
 * MethodNumberOf works on its own text and leaves that state alone.
 */
#include "modules/methods/core/CallParams.h"

#include "modules/methods/core/MDM.h"

#include "shared/data/ModuleSettings.h"

#include "platform/files/IniFile.h"
#include "platform/text/Convert.h"

#include <QRegularExpression>

namespace methodbook {

QStringList CallParams;
MethodResultCallback ResultCallback = nullptr;
bool SendEnabled = false;

namespace {

// Index of the switch's line, -1 when absent.
qsizetype paramLine(const QStringList& lines, const QString& name)
{
    // The first matching line wins, so later duplicates are ignored, and lines without "=" never
    // match.
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const qsizetype equals = lines[i].indexOf(QLatin1Char('='));
        if (equals >= 0 && lines[i].left(equals).compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

int settingsYear()
{
    // The file name is resolved on first need; a missing YEAR gives 0.
    if (SettingsFileName.isEmpty())
        ResolveSettingsFile();
    return TIniFile(SettingsFileName).ReadInteger(QStringLiteral("DEFPARAMS"), QStringLiteral("YEAR"), 0);
}

}   // namespace

QStringList ParamLines(const QString& params)
{
    // The pair \r\n stands first, so a Windows line break counts once and leaves no empty line
    // between.
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
    QStringList lines = params.split(lineBreak);
    // Splitting an empty text yields one empty line, which this loop removes, so the result is an
    // empty list.
    while (!lines.isEmpty() && lines.back().isEmpty())
        lines.pop_back();
    return lines;
}

bool HasParam(const QStringList& lines, const QString& name)
{
    return paramLine(lines, name) >= 0;
}

QString ParamValue(const QStringList& lines, const QString& name)
{
    const qsizetype at = paramLine(lines, name);
    return at < 0 ? QString() : lines[at].mid(lines[at].indexOf(QLatin1Char('=')) + 1);
}

void SetParamValue(QStringList& lines, const QString& name, const QString& value)
{
    const qsizetype at = paramLine(lines, name);
    if (at < 0)
        lines.push_back(name + QLatin1Char('=') + value);
    else
        lines[at] = lines[at].left(lines[at].indexOf(QLatin1Char('=')) + 1) + value;
}

int MethodNumberOf(const QString& params)
{
    const QString value = ParamValue(ParamLines(params), QStringLiteral("-M"));
    return value.isEmpty() ? 0 : StrToInt(value);
}

int SourceNumberParam()
{
    return StrToIntDef(ParamValue(QStringLiteral("-I")), 0);
}

int ParseCallParams(const QString& params)
{
    // Must come first, because the lookups below read CallParams.
    CallParams = ParamLines(params);
    const int method = StrToIntDef(ParamValue(QStringLiteral("-M")), 0);
    // Without "-E" the answer depends on ResultCallback, so the callback has to be stored before
    // the parse.
    SendEnabled = HasParam(CallParams, QStringLiteral("-E"))
                      ? ParamValue(QStringLiteral("-E")).toUpper() == QLatin1String("TRUE")
                      : ResultCallback != nullptr;
    CurKODP = ParamValue(QStringLiteral("-K"));
    CurRegion = ParamValue(QStringLiteral("-REG"));
    const QString year = ParamValue(QStringLiteral("-Y"));
    SetYearPR(year.isEmpty() ? settingsYear() : StrToInt(year));
    EnterpriseInn = ParamValue(QStringLiteral("-INN"));
    if (!CurKODP.isEmpty()) {
        DM->LoadEnterpriseName();
        // A name still empty after loading is taken to mean that the enterprise is not there yet.
        if (PredprName.isEmpty())
            DM->InsertEnterprise(CurKODP, ParamValue(QStringLiteral("-N")), EnterpriseInn);
    }
    return method;
}

bool HasGivenCalculations()
{
    const QString given = ParamValue(QStringLiteral("-R")).trimmed();
    return !given.isEmpty() && given != QLatin1String("0");
}

// An absent "-R" still splits into one empty part, which raises EConvertError, so ask
// HasGivenCalculations first. "12, 15" gives 12 and 15.
std::vector<std::int64_t> GivenCalculationIds()
{
    std::vector<std::int64_t> ids;
    for (const QString& part : ParamValue(QStringLiteral("-R")).split(QLatin1Char(',')))
        ids.push_back(StrToInt64(part.trimmed()));
    return ids;
}

}   // namespace methodbook

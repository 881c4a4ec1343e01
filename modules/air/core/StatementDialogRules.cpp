/*
 * Turns dialog input into values: typed text becomes a threshold and then a template line, and a
 * source and pollutant become starting choices.
 */
#include "modules/air/core/StatementDialogRules.h"

#include "platform/text/Convert.h"
#include "platform/text/Format.h"

double ReadPollutersThreshold(const QString& text, bool* valid)
{
    const QString trimmed = text.trimmed();
    double value = 0;
    const bool number = trimmed.isEmpty() || TryStrToFloat(trimmed, value);
    if (valid)
        *valid = number;
    return number ? value : 0;
}

QString PollutersThresholdVariable(double threshold)
{
    return QStringLiteral("MAXMOG=") + FloatToStr(threshold);
}

// A pollutant is preselected only along with a source: source 0 with pollutant 301 leaves both
// flags false.
WatchpostChoice InitialWatchpostChoice(int sourceNumber, int pollutantCode)
{
    WatchpostChoice choice;
    choice.sourceNumber = sourceNumber;
    choice.pollutantCode = pollutantCode;
    choice.currentSource = sourceNumber > 0;
    choice.currentPollutant = sourceNumber > 0 && pollutantCode > 0;
    return choice;
}

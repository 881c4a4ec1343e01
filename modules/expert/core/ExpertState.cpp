/*
 * Keeps the module's state and its parameters as NAME=value lines in one string list. SetParam and
 * GetParamValue upper-case the name before the shared search, which itself compares
 * case-sensitively.
 */
#include "modules/expert/core/ExpertState.h"

namespace expert {

TExpertState Expert;

namespace {

int ParamIndex(const QString& upperName)
{
    // The equals sign is part of the prefix, so ID does not match a line such as IDT=5.
    const QString prefix = upperName + QLatin1Char('=');
    for (int i = 0; i < Expert.Params.size(); ++i)
        if (Expert.Params.at(i).startsWith(prefix))
            return i;
    return -1;
}

}   // namespace

void SetParam(const QString& name, const QString& value)
{
    const QString upper = name.toUpper();
    const QString line = upper + QLatin1Char('=') + value;
    const int index = ParamIndex(upper);
    if (index < 0)
        Expert.Params.append(line);
    else
        Expert.Params[index] = line;
}

QString GetParamValue(const QString& name)
{
    const QString upper = name.toUpper();
    const int index = ParamIndex(upper);
    // For KODP=12 the name has 4 characters, so the value starts at position 5, giving 12.
    return index < 0 ? QString() : Expert.Params.at(index).mid(upper.size() + 1);
}

QString GetMonthName(int month)
{
    static const char* const names[] = {"Январь", "Февраль", "Март",     "Апрель",  "Май",    "Июнь",
                                        "Июль",   "Август",  "Сентябрь", "Октябрь", "Ноябрь", "Декабрь"};
    return month >= 1 && month <= 12 ? QString::fromUtf8(names[month - 1]) : QStringLiteral("???");
}

}   // namespace expert

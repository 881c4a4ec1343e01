#include "modules/impact/core/ImpactText.h"

#include <QStringList>
#include <cstdlib>

namespace impactreg {

namespace {

bool IsNameEnd(QChar c)
{
    return QStringLiteral(" .,<>=-+*/()';:|").contains(c);
}

}   // namespace

TFilterText ExpandFilterParameters(const QString& text, const QString& factory, const QString& region, int year)
{
    TFilterText result;
    result.Text = text;
    result.Text.replace(QLatin1Char('"'), QLatin1Char('\''));
    QStringList seen;
    for (qsizetype colon = result.Text.indexOf(QLatin1Char(':')); colon >= 0;
         colon = result.Text.indexOf(QLatin1Char(':'), colon + 1)) {
        qsizetype end = colon + 1;
        while (end < result.Text.size() && !IsNameEnd(result.Text.at(end)))
            ++end;
        const QString name = result.Text.mid(colon + 1, end - colon - 1).toUpper();
        QVariant value;
        if (name == QLatin1String("KODP") && !factory.isEmpty())
            value = factory;
        else if (name == QLatin1String("REG") && !region.isEmpty())
            value = region;
        else if (name == QLatin1String("YEAR_") || name == QLatin1String("YEAR"))
            value = year;
        if (!value.isValid()) {
            const bool query = text.left(7).toLower() == QLatin1String("select ");
            result.Error = (query ? QStringLiteral("Ошибка в операторе запроса: ") : QStringLiteral("Ошибка в поле фильтра: "))
                           + result.Text;
            result.Text = QStringLiteral("-");
            result.Params.clear();
            return result;
        }
        if (!seen.contains(name)) {
            seen.append(name);
            result.Params.append(value);
        }
    }
    return result;
}

}   // namespace impactreg

#include "modules/fees/core/FeeText.h"

#include "platform/text/Convert.h"
#include "platform/text/Currency.h"
#include "platform/text/Format.h"
#include "platform/text/Exception.h"
#include "platform/text/TextRoutines.h"

#include <QFile>
#include <QTextStream>

namespace feecalc {

namespace {

QString WithoutChars(QString text, const QString& characters)
{
    text.removeIf([&characters](QChar c) { return characters.contains(c); });
    return text;
}

}   // namespace

QString StripXmlUnsafeChars(const QString& text)
{
    return WithoutChars(text, QStringLiteral("!\"'*/?\\"));
}

QString StripQuotesAndSlashes(const QString& text)
{
    return WithoutChars(text, QStringLiteral("\"/\\"));
}

QString ApostrophesToQuotes(const QString& text)
{
    return QString(text).replace(QLatin1Char('\''), QLatin1Char('"'));
}

QString TextBeforeTag(const QString& text)
{
    const qsizetype at = text.indexOf(QLatin1Char('<'));
    return at < 0 ? QString() : text.left(at);
}

int AddXmlValueElement(QStringList& lines, const QString& tag, const QString& value, bool skipZero)
{
    const QString trimmed = value.trimmed();
    if (trimmed.isEmpty() || (skipZero && IsZeroNumberText(value)))
        return 0;
    lines << QStringLiteral("<%1>%2</%1>").arg(tag, value);
    return 1;
}

int LoadTagValueLines(QStringList* lines, const QString& fileName)
{
    if (!lines)
        return 0;
    lines->clear();
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return 0;
    QTextStream stream(&file);
    int count = 0;
    while (!stream.atEnd()) {
        const QString line = stream.readLine();
        const qsizetype close = line.indexOf(QLatin1Char('>'));
        const QString tag = close < 0 ? line.mid(1) : line.left(close).mid(1);
        const QString rest = close < 0 ? QString() : line.mid(close + 1);
        lines->append(tag + QLatin1Char('=') + rest.section(QLatin1Char('<'), 0, 0));
        ++count;
    }
    return count;
}

QString BuildOkatoKbkFilter(const QString& okatoList, bool quote, const QStringList* conditions)
{
    QStringList prefixes;
    for (const QString& item : (okatoList + QLatin1Char(';')).split(QLatin1Char(';'))) {
        if (item.isEmpty())
            break;
        prefixes << QStringLiteral("(OKATO starting ") + (quote ? SqlTextLiteral(item) : ExtractDigits(item))
                        + QLatin1Char(')');
    }
    QString filter;
    if (!prefixes.isEmpty())
        filter = prefixes.join(QStringLiteral(" or "));
    else
        filter = quote ? QStringLiteral("'(OKATO like '%')'") : QStringLiteral("(OKATO like '%')");
    filter = QLatin1Char('(') + filter + QLatin1Char(')');
    QStringList budgetCodes;
    if (conditions)
        for (const QString& line : *conditions)
            if (line.contains(QLatin1String("KBK")))
                budgetCodes << QLatin1Char('(') + line + QLatin1Char(')');
    if (!budgetCodes.isEmpty())
        filter += QStringLiteral(" and (") + budgetCodes.join(QStringLiteral(" or ")) + QLatin1Char(')');
    return QLatin1Char('(') + filter + QLatin1Char(')');
}

double StrToFloatPointOrComma(const QString& text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return 0;
    QChar separator;
    if (trimmed.contains(QLatin1Char(',')))
        separator = QLatin1Char(',');
    else if (trimmed.contains(QLatin1Char('.')))
        separator = QLatin1Char('.');
    QString number = trimmed;
    if (!separator.isNull())
        number = trimmed.section(separator, 0, 0) + QLatin1Char('.') + trimmed.section(separator, 1, 1);
    bool ok = false;
    const double value = number.toDouble(&ok);
    if (!ok)
        throw EConvertError(NotAValueText(text, TValueKind::Number));
    return value;
}

QString FloatToPointText(int precision, int digits, double value)
{
    return FloatToStrF(value, TFloatFormat::ffFixed, precision, digits).replace(QLatin1Char(','), QLatin1Char('.'));
}

QString SqlNumberOrNull(const QString& text, bool quote)
{
    if (text.isEmpty() || text == QLatin1String(" "))
        return QStringLiteral("null");
    QString result = text;
    const qsizetype comma = result.indexOf(QLatin1Char(','));
    if (comma >= 0)
        result[comma] = QLatin1Char('.');
    if (quote && !result.contains(QLatin1String("null")))
        result = QLatin1Char('\'') + result + QLatin1Char('\'');
    return result;
}

QString MoneyText(Currency value)
{
    return QString::number(value.ToDouble(), 'f', 2);
}

bool IsZeroNumberText(const QString& text)
{
    for (QChar c : text)
        if (c != QLatin1Char('0') && c != QLatin1Char(',') && c != QLatin1Char('.'))
            return false;
    return true;
}

QString IntToBase36(qint64 number)
{
    const QString text = QString::number(number < 0 ? 0 : number, 36).toUpper();
    return text.size() < 2 ? QLatin1Char('0') + text : text;
}

int MapComboCode(int value, int kind)
{
    static const int positions[] = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    static const int appTypes[] = {1, 2, 4, 5, 6, 13, 14, 15, 16};
    switch (kind) {
    case 1:
    case 2: {
        const int* from = kind == 1 ? positions : appTypes;
        const int* to = kind == 1 ? appTypes : positions;
        for (int i = 0; i < 9; ++i)
            if (from[i] == value)
                return to[i];
        return 0;
    }
    case 3: return value;
    case 4: return value >= 0 && value <= 4 ? value : (value == 5 || value == 6 ? 4 : 0);
    // the tax authority's notice (the list's last item) is stored as 9, the code that shows it again
    case 5: return value >= 1 && value <= 6 ? value : (value == 7 ? 9 : 0);
    case 6: return value >= 1 && value <= 6 ? value : (value == 9 ? 7 : 0);
    default: return 0;
    }
}

QString MonthName(int month)
{
    static const char* const names[] = {"Январь", "Февраль", "Март",     "Апрель",  "Май",    "Июнь",
                                        "Июль",   "Август",  "Сентябрь", "Октябрь", "Ноябрь", "Декабрь"};
    return month >= 1 && month <= 12 ? QString::fromUtf8(names[month - 1]) : QStringLiteral("???");
}

QString PlanPeriodText(int period, int year)
{
    static const char* const names[] = {"План на ", "I квартал ", "II квартал ", "III квартал ", "IV квартал "};
    const QString head = period >= 0 && period <= 4 ? QString::fromUtf8(names[period]) : QString();
    return head + QString::number(year) + QStringLiteral(" год");
}

QString FormatXmlDate(int mode, const QDateTime& date)
{
    QString text = date.date().toString(QStringLiteral("yyyy-MM-dd"));
    if (mode == 1)
        text += date.time().toString(QStringLiteral("'T'HH:mm:ss'Z'"));
    return text;
}

QString AddPathDelimiter(const QString& path)
{
    if (path.isEmpty() || path.endsWith(QLatin1Char(':')) || path.endsWith(QLatin1Char('/')))
        return path;
    const QChar first = path[0].toUpper();
    if (path.size() == 1 && first >= QLatin1Char('A') && first <= QLatin1Char('Z'))
        return path + QStringLiteral(":/");
    return path + QLatin1Char('/');
}

}   // namespace feecalc

#include "report/expr/BuiltinFunctions.h"

#include "report/expr/AmountInWords.h"
#include "report/expr/CellAttributeFunctions.h"
#include "report/expr/RepDataIntf.h"
#include "report/template/CellFunctions.h"
#include "report/template/CustomItem.h"

#include "platform/text/Case.h"
#include "platform/text/Convert.h"
#include "platform/text/Format.h"
#include "platform/text/Rounding.h"

#include <cmath>
#include <limits>

namespace {

QString TwoDigits(int number)
{
    return QStringLiteral("%1").arg(number, 2, 10, QLatin1Char('0'));
}

// "Формат даты": the argument text is the format, apostrophes around it removed.
QString DateInFormat(const QString& arguments, TDateTime date)
{
    QString format = arguments;
    if (format.startsWith(QLatin1Char('\'')))
        format = format.mid(1, format.size() - 2);
    // an empty format would make the platform write its default date and time
    return format.isEmpty() ? QString() : FormatDateTime(format, date);
}

// The platform's Copy: from a 1-based index (below 1 counts 1) at most count characters.
QString CopyText(const QString& text, int index, int count)
{
    index = qMax(index, 1);
    if (count <= 0 || index > text.size())
        return {};
    return text.mid(index - 1, count);
}

// "Копировать": index and count; an argument that does not read keeps its default and so do the
// ones after it, and 0 counts as the default.
QString CopyPart(const QString& value, const QString& arguments)
{
    int index = 1;
    int count = std::numeric_limits<int>::max();
    int number = 0;
    if (TryStrToInt(GetArgument(arguments, 1), number)) {
        if (number != 0)
            index = number;
        if (TryStrToInt(GetArgument(arguments, 2), number) && number != 0)
            count = number;
    }
    return CopyText(value, index, count);
}

// "Вставить": the index before the first comma, the text to insert after it, taken unchanged.
QString InsertPart(const QString& value, const QString& arguments)
{
    const qsizetype comma = arguments.indexOf(QLatin1Char(','));
    int index = 1;
    if (comma >= 0 && !TryStrToInt(arguments.left(comma), index))
        return value;
    const QString inserted = comma >= 0 ? arguments.mid(comma + 1) : arguments;
    index = qBound(1, index, static_cast<int>(value.size()) + 1);
    return value.left(index - 1) + inserted + value.mid(index - 1);
}

// "Удалить": the index alone deletes one character; "index,count" deletes count of them.
QString DeletePart(const QString& value, const QString& arguments)
{
    const qsizetype comma = arguments.indexOf(QLatin1Char(','));
    int index = 0;
    int count = 1;
    if (comma < 0 ? !TryStrToInt(arguments, index)
                  : !TryStrToInt(arguments.left(comma), index) || !TryStrToInt(arguments.mid(comma + 1), count))
        return value;
    if (index < 1 || index > value.size() || count <= 0)
        return value;
    QString result = value;
    return result.remove(index - 1, count);
}

// "Дополнить пробелы": length, left (1) or right, and the filling character (a blank when none).
QString PadToLength(const QString& value, const QString& arguments)
{
    const int length = StrToIntDef(GetArgument(arguments, 1), 0);
    const int left = StrToIntDef(GetArgument(arguments, 2), 0);
    const QString character = GetArgument(arguments, 3);
    return PadText(value, length, left == 1, character.isEmpty() ? QLatin1Char(' ') : character[0]);
}

// "Целая часть": towards zero; a number beyond the 64-bit integers cannot be converted.
QString IntegerPart(double number)
{
    constexpr double kInt64Limit = 9223372036854775808.0;   // 2^63
    if (!(std::fabs(number) < kInt64Limit))
        return {};
    return IntToStr(Trunc(number));
}

// "Дробная часть": the value text's digits after its first point, or else its first comma.
QString FractionDigits(const QString& value)
{
    qsizetype separator = value.indexOf(QLatin1Char('.'));
    if (separator < 0)
        separator = value.indexOf(QLatin1Char(','));
    return separator < 0 ? QString() : value.mid(separator + 1, 30);
}

} // namespace

QString ItemValueText(TCustomItem& operand)
{
    const std::optional<QString> value = OperandValueText(operand);
    return value ? ApplyFunction(operand.Func, *value, operand.GetParamsText()) : QString();
}

std::optional<QString> OperandValueText(TCustomItem& operand)
{
    QString value;
    switch (operand.Kind) {
    case ikNone:
    case ikConstant:
        // The operand's own text: its display text would wrap it in the function's name (and, for
        // an expression, add its operator), which no function could read.
        value = operand.Text;
        break;
    case ikVariable:
        value = operand.GetValue();
        break;
    default: {
        IRepField* field = operand.GetField();
        if (!field)
            return std::nullopt;
        field->CopyFieldText(value);
        break;
    }
    }
    return value;
}

QString ApplyFunction(int code, const QString& value, const QString& arguments)
{
    if (code == 0)
        return value;
    if (IsDateFunc(code))
        return ApplyDateFunction(code, value, arguments);
    if (IsStringFunc(code))
        return ApplyTextFunction(code, value, arguments);
    if (IsNumberFunc(code))
        return ApplyNumberFunction(code, value, arguments);
    if (IsTimeFunc(code))
        return ApplyTimeFunction(code, value, arguments);
    if (IsFormatFunc(code))
        return ApplyCellFunction(code, value, arguments);
    // aggregates are computed by the query, accounting figures have no source here
    return {};
}

QString GetArgument(const QString& arguments, int n)
{
    qsizetype start = 0;
    for (int i = 1; i < n; ++i) {
        const qsizetype comma = arguments.indexOf(QLatin1Char(','), start);
        if (comma < 0)
            return {};
        start = comma + 1;
    }
    const qsizetype end = arguments.indexOf(QLatin1Char(','), start);
    QString argument = TrimBlanks(arguments.mid(start, end < 0 ? -1 : end - start));
    if (argument.startsWith(QLatin1Char('\''))) {
        argument.remove(0, 1);
        if (argument.endsWith(QLatin1Char('\'')))
            argument.chop(1);
    }
    return argument;
}

QString TrimBlanks(const QString& text)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text[first] == QLatin1Char(' '))
        ++first;
    while (last > first && text[last - 1] == QLatin1Char(' '))
        --last;
    return text.mid(first, last - first);
}

QString PadText(const QString& text, int length, bool left, QChar character)
{
    if (length == 0)
        length = 10;
    if (text.size() >= length)
        return text;
    const QString padding(length - text.size(), character);
    return left ? padding + text : text + padding;
}

QString ApplyDateFunction(int code, const QString& value, const QString& arguments)
{
    try {
        TDateTime date = 0;
        if (!TryStrToDate(value, date))
            return {};
        int year = 0;
        int month = 0;
        int day = 0;
        DecodeDate(date, year, month, day);
        switch (code) {
        case 6:   // День
            return TwoDigits(day);
        case 7:   // Месяц
            return TwoDigits(month);
        case 8: {   // Год
            const QString text = IntToStr(year);
            return arguments == QLatin1String("2") ? text.mid(2, 2) : text;
        }
        case 9:   // Дата прописью
            return Format(QStringLiteral("%d %s %d г."), {day, MonthNames()[month - 1], year});
        case 10:   // Месяц прописью
            return FormatDateTime(QStringLiteral("mmmm"), date);
        case 11:   // Начало месяца
            return FormatDateTime(QStringLiteral("01/mm/yyyy"), date);
        case 12:   // Начало года
            return Format(QStringLiteral("01.01.%d"), {year});
        case 13:   // Конец месяца
            return FormatDateTime(Format(QStringLiteral("%d/mm/yyyy"), {DaysInAMonth(year, month)}), date);
        case 14:   // Конец года
            return Format(QStringLiteral("31.12.%d"), {year});
        case 28:   // День недели: 1 Sunday .. 7 Saturday
            return IntToStr(DateToQt(date).dayOfWeek() % 7 + 1);
        case 59:   // Формат даты
            return DateInFormat(arguments, date);
        default:
            return {};
        }
    } catch (const std::exception&) {
        return {};
    }
}

QString ApplyTextFunction(int code, const QString& value, const QString& arguments)
{
    switch (code) {
    case 21:   // Прописью
        return AnsiUpperCase(value);
    case 22:   // Строчными
        return AnsiLowerCase(value);
    case 23:   // Длина
        return IntToStr(value.size());
    case 24:   // Слово
        return NthWord(value, StrToIntDef(arguments, 0));
    case 29:   // Копировать
        return CopyPart(value, arguments);
    case 30:   // Вставить
        return InsertPart(value, arguments);
    case 31:   // Удалить
        return DeletePart(value, arguments);
    case 60:   // Дополнить пробелы
        return PadToLength(value, arguments);
    default:
        return value;
    }
}

QString ApplyNumberFunction(int code, const QString& value, const QString& arguments)
{
    try {
        double number = 0;
        if (!TryStrToFloat(value, number))
            return {};
        switch (code) {
        case 16:   // Округлить
            return TrimBlanks(FloatToStrF(number, TFloatFormat::ffFixed, 15, StrToIntDef(arguments, 0)));
        case 17:   // Число прописью
            return NumberInWords(number);
        case 18:   // Сумма прописью
            return AmountInWords(number);
        case 19:   // Целая часть
            return IntegerPart(number);
        case 20:   // Дробная часть
            return FractionDigits(value);
        default:
            return {};
        }
    } catch (const std::exception&) {
        return {};
    }
}

QString ApplyTimeFunction(int code, const QString& value, const QString& /*arguments*/)
{
    TDateTime time = 0;
    if (!TryStrToTime(value, time))
        return {};
    int hour = 0;
    int minute = 0;
    int second = 0;
    int msec = 0;
    DecodeTime(time, hour, minute, second, msec);
    switch (code) {
    case 25:   // Часы
        return TwoDigits(hour);
    case 26:   // Минуты
        return TwoDigits(minute);
    case 27:   // Секунды
        return TwoDigits(second);
    default:
        return {};
    }
}

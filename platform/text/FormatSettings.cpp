#include "platform/text/FormatSettings.h"

// The values a Russian Windows locale gave the platform. Month names are the locale's nominative ones
// ("Январь"): the platform read them without the genitive flag, so "mmmm" prints "Январь" and the long
// date reads "1 Январь 2020 г."; code that needs the genitive ("1 января") keeps its own table.
TFormatSettings TFormatSettings::Russian()
{
    TFormatSettings s;
    s.DecimalSeparator = QLatin1Char(',');
    s.ThousandSeparator = QChar(0x00A0);
    s.DateSeparator = QLatin1Char('.');
    s.TimeSeparator = QLatin1Char(':');
    s.ShortDateFormat = QStringLiteral("dd.mm.yyyy");
    s.LongDateFormat = QStringLiteral("d mmmm yyyy 'г.'");
    s.ShortTimeFormat = QStringLiteral("h:nn");
    s.LongTimeFormat = QStringLiteral("h:nn:ss");
    s.TimeAMString = QString();
    s.TimePMString = QString();
    s.CurrencyString = QStringLiteral("р.");
    s.CurrencyFormat = 3;   // "1 р."
    s.NegCurrFormat = 8;    // "-1 р."
    s.CurrencyDecimals = 2;
    s.ShortMonthNames = {"янв", "фев", "мар", "апр", "май", "июн",
                         "июл", "авг", "сен", "окт", "ноя", "дек"};
    s.LongMonthNames = {"Январь", "Февраль", "Март", "Апрель", "Май", "Июнь",
                        "Июль", "Август", "Сентябрь", "Октябрь", "Ноябрь", "Декабрь"};
    s.ShortDayNames = {"Вс", "Пн", "Вт", "Ср", "Чт", "Пт", "Сб"};
    s.LongDayNames = {"воскресенье", "понедельник", "вторник", "среда", "четверг", "пятница", "суббота"};
    return s;
}

TFormatSettings& FormatSettings()
{
    static TFormatSettings settings = TFormatSettings::Russian();
    return settings;
}

void UseDottedDates()
{
    FormatSettings().DateSeparator = QLatin1Char('.');
    FormatSettings().ShortDateFormat = QStringLiteral("dd.mm.yyyy");
    FormatSettings().LongDateFormat = QStringLiteral("dd.mm.yyyy");
}

#pragma once
// The process-wide format settings record the formatting and conversion routines read.
// Defaults are the Russian ones; some code changes a field for a while (a point as decimal
// separator while writing a file) and puts it back, best through TFormatSettingsScope.

#include <QChar>
#include <QString>
#include <array>

struct TFormatSettings
{
    QChar DecimalSeparator;
    QChar ThousandSeparator;
    QChar DateSeparator;
    QChar TimeSeparator;
    QString ShortDateFormat;
    QString LongDateFormat;
    QString ShortTimeFormat;
    QString LongTimeFormat;
    QString TimeAMString;
    QString TimePMString;
    QString CurrencyString;
    int CurrencyFormat = 0;
    int NegCurrFormat = 0;
    int CurrencyDecimals = 2;
    std::array<QString, 12> ShortMonthNames;
    std::array<QString, 12> LongMonthNames;
    std::array<QString, 7> ShortDayNames;   // Sunday first, as the platform
    std::array<QString, 7> LongDayNames;
    // A two-digit year falls into the hundred years that begin this many years before the current
    // year (0: the current century).
    int TwoDigitYearCenturyWindow = 50;

    static TFormatSettings Russian();
};

// The one global record (initialised to TFormatSettings::Russian()).
TFormatSettings& FormatSettings();

// Dates as the older modules show them: "dd.mm.yyyy", short and long.
void UseDottedDates();

// Saves the global record and restores it when the scope ends.
class TFormatSettingsScope
{
public:
    TFormatSettingsScope() : saved_(FormatSettings()) {}
    ~TFormatSettingsScope() { FormatSettings() = saved_; }
    TFormatSettingsScope(const TFormatSettingsScope&) = delete;
    TFormatSettingsScope& operator=(const TFormatSettingsScope&) = delete;

private:
    TFormatSettings saved_;
};

// FormatDateTime and the date and time texts built on it.
#include "platform/text/Format.h"

#include <algorithm>

namespace dateformat_detail {

// Walks a format string once from left to right and appends to out_. The value is split into date
// and time fields only when a token asks for them. The settings are held by reference, so they
// must outlive the writer, and out_ is not cleared, so one object serves one run.
class DateWriter
{
public:
    DateWriter(TDateTime value, const TFormatSettings& settings) : value_(value), s_(settings) {}

    QString run(const QString& format)
    {
        append(format, 0);
        return out_;
    }

private:
    // Pads with leading zeros up to `digits` but doesn't cut a longer number: number(7, 2) gives
    // "07", number(123, 2) gives "123".
    void number(int value, int digits)
    {
        const QString text = QString::number(value);
        for (qsizetype i = text.size(); i < digits; ++i)
            out_ += QLatin1Char('0');
        out_ += text;
    }

    // Must run before year_, month_ or day_ is read. A value outside the years 1..9999 leaves all
    // three at 0.
    void needDate()
    {
        if (!dateDecoded_)
            DecodeDate(value_, year_, month_, day_);
        dateDecoded_ = true;
    }

    void needTime()
    {
        if (!timeDecoded_)
            DecodeTime(value_, hour_, minute_, second_, msec_);
        timeDecoded_ = true;
    }

    // QDate counts Monday as 1 and Sunday as 7, so the remainder turns Sunday into 0, the index
    // the day name arrays use. An invalid date also gives 0, which keeps the index in range.
    int dayOfWeek()   // 0 = Sunday
    {
        const QDate date = DateToQt(value_);
        return date.isValid() ? date.dayOfWeek() % 7 : 0;
    }

    // True when an am/pm marker follows before the next hour token (outside quotes).
    static bool twelveHourAhead(const QString& f, qsizetype pos)
    {
        bool quoted = false;
        // In "h:nn am/pm" the scan starts after the h, passes ":nn " and stops at the marker, so
        // that hour goes on the 12-hour clock. A further h found first ends the scan, since the
        // marker then belongs to that hour.
        for (; pos < f.size(); ++pos) {
            const QChar c = f[pos];
            if (c == QLatin1Char('\'') || c == QLatin1Char('"'))
                quoted = !quoted;
            else if (quoted)
                continue;
            else if (c == QLatin1Char('h') || c == QLatin1Char('H'))
                return false;
            else if (c == QLatin1Char('a') || c == QLatin1Char('A'))
                return startsWith(f, pos, u"am/pm") || startsWith(f, pos, u"a/p") || startsWith(f, pos, u"ampm");
        }
        return false;
    }

    static bool startsWith(const QString& f, qsizetype pos, QStringView what)
    {
        return QStringView(f).mid(pos).startsWith(what, Qt::CaseInsensitive);
    }

    // Nested formats (c, ddddd, t, ...) go at most two levels deep, as in the platform.
    void append(const QString& f, int level)
    {
        // Stops formats that name each other: if ShortDateFormat itself contained "ddddd", the
        // inner call would arrive here at level 2 and write nothing.
        if (level >= 2)
            return;
        // The last letter token seen in this format. Separators don't change it, which is how an m
        // is still tied to the hour before it in "hh:mm". Each nested format starts afresh.
        QChar lastToken = QLatin1Char(' ');
        bool twelveHour = false;
        qsizetype pos = 0;
        while (pos < f.size()) {
            const QChar starter = f[pos];
            QChar token = starter;
            if (token.unicode() >= 'a' && token.unicode() <= 'z')
                token = QChar(token.unicode() - 32);
            if (token.unicode() >= 'A' && token.unicode() <= 'Z') {
                // In "hh:mm dd.mm" the first mm follows H and becomes minutes, while the second
                // follows D and stays the month.
                if (token == QLatin1Char('M') && lastToken == QLatin1Char('H'))
                    token = QLatin1Char('N');
                lastToken = token;
            }
            qsizetype count = 1;
            // Takes the run of characters equal to the starter, case included, and moves pos past
            // it. Each branch of the switch has to advance pos, or the loop would not end.
            auto takeCount = [&] {
                while (pos + count < f.size() && f[pos + count] == starter)
                    ++count;
                pos += count;
            };
            switch (token.unicode()) {
            case 'Y':
                takeCount();
                needDate();
                if (count <= 2)
                    number(year_ % 100, 2);
                else
                    number(year_, 4);
                break;
            case 'M':
                takeCount();
                needDate();
                if (count <= 2)
                    number(month_, int(count));
                else if (month_ >= 1)
                    out_ += count == 3 ? s_.ShortMonthNames[month_ - 1] : s_.LongMonthNames[month_ - 1];
                break;
            case 'D':
                takeCount();
                if (count <= 2) {
                    needDate();
                    number(day_, int(count));
                } else if (count == 3) {
                    out_ += s_.ShortDayNames[dayOfWeek()];
                } else if (count == 4) {
                    out_ += s_.LongDayNames[dayOfWeek()];
                } else {
                    // Five d's stand for the short date format and six or more for the long one.
                    append(count == 5 ? s_.ShortDateFormat : s_.LongDateFormat, level + 1);
                }
                break;
            case 'H': {
                takeCount();
                needTime();
                // pos is already past this hour's letters, so the search does not meet the same h
                // again. Once set, the flag holds for the later hours of this format.
                twelveHour = twelveHour || twelveHourAhead(f, pos);
                int hour = hour_;
                // Hour 0 prints as 12, 12 stays 12 and 13 becomes 1.
                if (twelveHour)
                    hour = hour == 0 ? 12 : hour > 12 ? hour - 12 : hour;
                number(hour, int(std::min<qsizetype>(count, 2)));
                break;
            }
            case 'N':
            case 'S':
                takeCount();
                needTime();
                number(token == QLatin1Char('N') ? minute_ : second_, int(std::min<qsizetype>(count, 2)));
                break;
            case 'Z':
                takeCount();
                needTime();
                number(msec_, int(std::min<qsizetype>(count, 3)));
                break;
            case 'T':
                takeCount();
                append(count == 1 ? s_.ShortTimeFormat : s_.LongTimeFormat, level + 1);
                break;
            case 'C':
                takeCount();
                append(s_.ShortDateFormat, level + 1);
                needTime();
                // At midnight the time is left out. Milliseconds are not looked at, so
                // 00:00:00.500 prints as a date alone.
                if (hour_ != 0 || minute_ != 0 || second_ != 0) {
                    out_ += QLatin1Char(' ');
                    append(s_.LongTimeFormat, level + 1);
                }
                break;
            case 'A':
                // ampm reads hour_, which may not have been decoded yet when the marker comes
                // before any time token.
                needTime();
                pos += ampm(f, pos, starter, twelveHour);
                break;
            case '/':
                ++pos;
                // A null separator means none is wanted; appending it would put a null character
                // into the text.
                if (!s_.DateSeparator.isNull())
                    out_ += s_.DateSeparator;
                break;
            case ':':
                ++pos;
                if (!s_.TimeSeparator.isNull())
                    out_ += s_.TimeSeparator;
                break;
            case '\'':
            case '"': {
                // Text in quotes is copied without them, and the other kind of quote may stand
                // inside. Without a closing quote the rest of the format is literal.
                const qsizetype end = f.indexOf(starter, pos + 1);
                const qsizetype stop = end < 0 ? f.size() : end;
                out_ += QStringView(f).mid(pos + 1, stop - pos - 1);
                pos = end < 0 ? f.size() : end + 1;
                break;
            }
            default:
                out_ += starter;
                ++pos;
                break;
            }
        }
    }

    // am/pm, a/p (the format's own letters), ampm (the settings' texts), aaaa/aaa (day names);
    // returns the characters used.
    int ampm(const QString& f, qsizetype pos, QChar starter, bool& twelveHour)
    {
        const bool pm = hour_ >= 12;
        if (startsWith(f, pos, u"am/pm")) {
            // The letters come from the format itself, so their case is kept: "AM/PM" gives "PM"
            // from noon on, read at offset 3.
            out_ += QStringView(f).mid(pos + (pm ? 3 : 0), 2);
            twelveHour = true;
            return 5;
        }
        if (startsWith(f, pos, u"a/p")) {
            out_ += f[pos + (pm ? 2 : 0)];
            twelveHour = true;
            return 3;
        }
        if (startsWith(f, pos, u"ampm")) {
            out_ += pm ? s_.TimePMString : s_.TimeAMString;
            twelveHour = true;
            return 4;
        }
        // The four-letter form is tested before "aaa", which would otherwise match its first three
        // letters and leave an a over.
        if (startsWith(f, pos, u"aaaa")) {
            out_ += s_.LongDayNames[dayOfWeek()];
            return 4;
        }
        if (startsWith(f, pos, u"aaa")) {
            out_ += s_.ShortDayNames[dayOfWeek()];
            return 3;
        }
        out_ += starter;
        return 1;
    }

    TDateTime value_;
    const TFormatSettings& s_;
    QString out_;
    // These flags are needed because 0 is a valid decoded result for the time fields.
    bool dateDecoded_ = false;
    bool timeDecoded_ = false;
    int year_ = 0, month_ = 0, day_ = 0;
    int hour_ = 0, minute_ = 0, second_ = 0, msec_ = 0;
};

} // namespace dateformat_detail

QString FormatDateTime(const QString& format, TDateTime value, const TFormatSettings& settings)
{
    // An empty format prints as "c".
    return dateformat_detail::DateWriter(value, settings).run(format.isEmpty() ? QStringLiteral("c") : format);
}

QString FormatDateTime(const QString& format, TDateTime value)
{
    return FormatDateTime(format, value, FormatSettings());
}

// "ddddd" stands for ShortDateFormat, "tt" for LongTimeFormat, and "c" for the date followed by
// the time unless that is midnight.
QString DateToStr(TDateTime value) { return FormatDateTime(QStringLiteral("ddddd"), value); }
QString TimeToStr(TDateTime value) { return FormatDateTime(QStringLiteral("tt"), value); }
QString DateTimeToStr(TDateTime value) { return FormatDateTime(QStringLiteral("c"), value); }

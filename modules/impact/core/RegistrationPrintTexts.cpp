/*
 * Builds the short texts and dates the prints and the permit list show, purely from the values
 * passed in. Nothing here reads the database or keeps state, so the calls need no order. Only the
 * notice's parameter text relies on its neighbours, for the head's initials and the inflected
 * word.
 */
#include "modules/impact/core/RegistrationPrintTexts.h"

#include "platform/text/PeriodCalendar.h"

namespace impactreg {

QString IssueDateText(const QDate& date)
{
    return QStringLiteral("\"%1\" %2 %3 г.").arg(date.day()).arg(MonthNameOf(date.month(), MonthGenitiveLower)).arg(date.year());
}

QStringList InnVariables(const QString& inn)
{
    const QString digits = inn.trimmed();
    QStringList lines;
    for (int i = 0; i < digits.size(); ++i)
        lines << QStringLiteral("ИНН%1=%2").arg(i + 1).arg(digits.at(i));
    return lines;
}

QString NameWithInitials(const QString& fullName)
{
    const QStringList words = fullName.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (words.size() < 2)
        return fullName.trimmed();
    QString name = words.first() + QLatin1Char(' ');
    // Two initials at most, so a fourth word is dropped.
    for (qsizetype i = 1; i < words.size() && i < 3; ++i)
        name += words.at(i).left(1) + QLatin1Char('.');
    return name;
}

QString InstrumentalFirstWord(const QString& text)
{
    const qsizetype blank = text.indexOf(QLatin1Char(' '));
    return blank < 0 ? text : text.left(blank) + QStringLiteral("м") + text.mid(blank);
}

// "12341056(12340056)" gives the part "12341056", whose fifth character is "1", so the result is
// "123411056". Without "(" the whole number is tested.
TCertificateNumber StationaryCertificateNumber(const QString& sregn)
{
    const QString part = sregn.section(QLatin1Char('('), 0, 0);
    if (part.mid(4, 1) != QLatin1String("1"))
        return {};
    return {part.left(4) + QLatin1Char('1') + part.mid(4), QStringLiteral("1")};
}

// "12340056" alone becomes "123400056" with flag "0"; the same part in parentheses becomes
// "123410056" with flag "1".
TCertificateNumber MobileCertificateNumber(const QString& sregn)
{
    const qsizetype open = sregn.indexOf(QLatin1Char('('));
    const bool both = open >= 0;
    const QString part = both ? sregn.mid(open + 1).section(QLatin1Char(')'), 0, 0) : sregn;
    const QString flag = both ? QStringLiteral("1") : QStringLiteral("0");
    if (part.mid(4, 1) != QLatin1String("0"))
        return {};
    return {part.left(4) + flag + part.mid(4), flag};
}

QString IskiNoticeParameters(const TIskiNotice& n)
{
    // The code is cut into pieces of 9, 2 and 6 characters; a shorter code leaves the later pieces
    // short or empty.
    const QStringList items = {
        QStringLiteral("nupr=") + n.Nupr,
        QStringLiteral("nkom=") + n.Nkom,
        QStringLiteral("nkom1=") + InstrumentalFirstWord(n.Nkom),
        QStringLiteral("fio=") + n.Fio,
        QStringLiteral("inn=") + n.Inn,
        QStringLiteral("nameu=") + n.NameU,
        QStringLiteral("namet=") + n.NameT,
        QStringLiteral("adru=") + n.AdrU,
        QStringLiteral("adrt=") + n.AdrT,
        QStringLiteral("s1=") + n.Iski.left(9),
        QStringLiteral("s2=") + n.Iski.mid(9, 2),
        QStringLiteral("s3=") + n.Iski.mid(11, 6),
        QStringLiteral("nach=") + NameWithInitials(n.Head),
        QStringLiteral("d=") + QString::number(n.Date.day()),
        QStringLiteral("m=") + MonthNameOf(n.Date.month(), MonthGenitiveLower),
        QStringLiteral("g=") + QString::number(n.Date.year()),
    };
    return items.join(QLatin1Char('~'));
}

QDate PermitEndDate(const QDate& issued, int year)
{
    const QDate anniversary(year + 1, issued.month(), issued.day());
    // Issued 5 March 2024 with year 2024 ends 4 March 2025. Issued 29 February 2024, the
    // anniversary is invalid and the fallback gives 28 February 2025.
    return anniversary.isValid() ? anniversary.addDays(-1) : QDate(year + 1, issued.month(), 28);
}

}   // namespace impactreg

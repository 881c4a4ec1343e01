/*
 * Builds the headings of a limit's year columns and holds several small rules on locking, capacity
 * classes and printed texts. LimitYearHeadings combines the three title functions: the first day
 * heads the first column, whole years follow, and the last day heads the final one. The remaining
 * functions work independently, and nothing here keeps state between calls.
 */
#include "modules/waste/core/limits/LimitYears.h"

#include "modules/waste/core/WasteUnits.h"
#include "platform/text/DateTime.h"
#include "platform/text/Format.h"

namespace waste {

namespace {

QString ShortDate(const QDate& date)
{
    return DateToStr(DateFromQt(date));
}

}   // namespace

TYearColumnTitle FirstYearTitle(const QDate& start)
{
    // the "c" is Latin, as the printed forms have it
    return {QStringLiteral("c ") + ShortDate(start) + QStringLiteral(", т."), QStringLiteral("Лимит c ") + ShortDate(start) + QStringLiteral(", т.")};
}

TYearColumnTitle WholeYearTitle(int year)
{
    const QString text = QString::number(year);
    return {QStringLiteral("на ") + text + QStringLiteral(" г., т."), QStringLiteral("лимит на ") + text + QStringLiteral(" г., т.")};
}

TYearColumnTitle LastYearTitle(const QDate& end)
{
    return {QStringLiteral("по ") + ShortDate(end) + QStringLiteral(", т."), QStringLiteral("Лимит по ") + ShortDate(end) + QStringLiteral(", т.")};
}

TLimitYearHeadings LimitYearHeadings(const QDate& start, const QDate& end)
{
    TLimitYearHeadings headings;
    // The lists are filled to full length first because put assigns by index, which needs an
    // existing element.
    for (int column = 0; column < LimitYearColumns; ++column) {
        headings.Titles.append(QString());
        headings.LongNames.append(QString());
    }
    if (!start.isValid() || !end.isValid())
        return headings;
    const auto put = [&headings](int column, const TYearColumnTitle& title) {
        headings.Titles[column] = title.Title;
        headings.LongNames[column] = title.LongName;
    };
    put(0, FirstYearTitle(start));
    // A limit from 01.07.2023 to 30.06.2026 gives 3: column 0 has the start, columns 1 and 2 have
    // 2024 and 2025, and column 3 has the end. Within one year the result is 0, so the end title
    // replaces the start title in column 0.
    const int years = start < end ? end.year() - start.year() : 0;
    if (years > LimitYearColumns - 1) {
        headings.TooLong = true;
        return headings;
    }
    for (int k = 1; k < years; ++k)
        put(k, WholeYearTitle(start.year() + k));
    put(years, LastYearTitle(end));
    return headings;
}

bool ElectronicLimitLocked(const QVariant& nolimit, int applicationType)
{
    // Compared as text, so a null or blank NOLIMIT does not lock the limit.
    return nolimit.toString().trimmed() == QString::number(ElectronicLimit) && applicationType != 2;
}

int CapacityClassIndex(int hazardClass, const QString& rkkoCode)
{
    if (hazardClass >= 4 && rkkoCode.trimmed().startsWith(QLatin1String("99")))
        return hazardClass + 2;
    return hazardClass;
}

QString WasteGenerationText(const QVariant& kei, const QVariant& fact)
{
    const QString unit = kei.toString().trimmed();
    if (unit.isEmpty())
        return QString();
    const auto amount = [&fact] { return FloatToStrF(fact.toDouble(), TFloatFormat::ffFixed, 15, 6); };
    switch (unit.toInt()) {
    case TonneUnit:
        return QStringLiteral("---");
    case CubicMetreUnit:
        return amount() + QStringLiteral(" м3");
    case PieceUnit:
        return amount() + QStringLiteral(" шт");
    default:
        return QString();
    }
}

QString BreakableRegisterNumber(const QString& number)
{
    QString result = number;
    return result.replace(QLatin1Char('-'), QStringLiteral("- "));
}

}   // namespace waste

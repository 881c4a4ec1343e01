#pragma once
// The yearly parts of a limit's placement: the headings of the year columns of the placement grids
// over the limit's period of validity, and the rules of the summary limits window that do not need a
// window (the guard of limits loaded electronically, the capacity index of a waste, the generation
// text of a waste in its own unit). Pure functions.

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace waste {

// The most year columns a placement grid has.
constexpr int LimitYearColumns = 8;

// The headings of the year columns 1..8 and their long names; a column without heading lies
// outside the period and is not edited. TooLong: the end year lies more than 7 years after the start
// year, the "Лимит выдан более чем на 7 лет!" warning is due and only the first heading is kept.
struct TLimitYearHeadings
{
    QStringList Titles;      // LimitYearColumns texts, empty past the period
    QStringList LongNames;
    bool TooLong = false;
};
// Dates in the system's short date format; nothing is headed unless both dates are valid.
TLimitYearHeadings LimitYearHeadings(const QDate& start, const QDate& end);

// The heading and long name of one year column of a limit: the part from its first day, a whole
// year between, the part up to its last day.
struct TYearColumnTitle
{
    QString Title;
    QString LongName;
};
TYearColumnTitle FirstYearTitle(const QDate& start);
TYearColumnTitle WholeYearTitle(int year);
TYearColumnTitle LastYearTitle(const QDate& end);
inline const QString LimitTooLongText = QStringLiteral("Лимит выдан более чем на 7 лет!");

// Limits loaded in electronic form (NOLIMIT 2) are edited only in application type 2.
constexpr int ElectronicLimit = 2;
bool ElectronicLimitLocked(const QVariant& nolimit, int applicationType);
inline const QString ElectronicLimitText =
    QStringLiteral("Лимиты, загруженные в электронном виде, редактировать нельзя!");

// The class index of an object's free capacity columns (FLk_1, Vk_1, ...): the hazard class, or the
// class + 2 for a waste of class 4 or 5 whose RKKO code begins with "99".
int CapacityClassIndex(int hazardClass, const QString& rkkoCode);

// VNORM of a waste row: "---" in tonnes, FACT with 6 decimals and " м3" or " шт", else empty.
QString WasteGenerationText(const QVariant& kei, const QVariant& fact);

// A register number with one blank after every hyphen, so that it may break in print.
QString BreakableRegisterNumber(const QString& number);

}   // namespace waste

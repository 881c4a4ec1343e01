#pragma once
// The associated-gas flaring fee without its window: the flag text of a nature user's PNG_MAIN row
// (CHECKED;ISMAINUNION;ISCOMPANY;ISTOTALCALC;ISHAVEP, 2 yes, 1 no, 0 leaves a column), the lines
// of the group's tree, the two indicators' texts and the numbering of new flares.

#include <QList>
#include <QString>

#include <array>

namespace feecalc {

// The five flags in their order; a missing or non-integer item reads 0.
using TFlagText = std::array<int, 5>;
TFlagText ReadFlagText(const QString& text);
QString FlagText(const TFlagText& flags);
// KCOEFF follows ISHAVEP: 1 with measuring instruments (2), else 120.
double KCoeffOf(int isHaveP);

// A line of the group's tree: its level, the nature user's name and code.
struct TGroupLine
{
    int Level = 0;
    QString Name, Code;
};
struct TGroupRow
{
    QString Code, Owner, Name;
};
// The lines of the rows in their order: a row without an owner goes to the top at level 0, a row
// whose owner is a line right below that line one level deeper (siblings so end up reversed), a
// row whose owner is not yet a line at level 0 while the list is empty and dropped otherwise.
QList<TGroupLine> GroupLines(const QList<TGroupRow>& rows);

// "I = C / P = cost / fee = I", I = cost / fee (0 for a fee of 0), numbers with two decimals.
QString CostCoverageText(double projectsCost, double paymentSumm);
// "Z = S / V * 100% = flared / extracted * 100% = Z", Z = flared / extracted x 100 (0 when nothing
// was extracted).
QString BurningText(double flared, double extracted);

// The number of a nature user's new flare in the period: the largest plus one, 1 for the first.
int NextFlareNumber(const QString& kodp, const QString& region, int year, int period);

}   // namespace feecalc

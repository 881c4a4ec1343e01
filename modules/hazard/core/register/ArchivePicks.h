#pragma once
// Taking a value out of an earlier calculation: which calculations a caller's field may take from,
// how the picker's arguments narrow the register, and which value of the chosen calculation
// answers.

#include "modules/hazard/core/KindFilter.h"

#include <QString>

namespace heldra {

// The kinds of calculation a caller's field (its tag) takes from, and the register mode to list
// them in.
struct TArchivePick
{
    QVariantList Kinds;
    int Mode = 1004;
};
TArchivePick ArchivePickOfTag(int tag);

// "(KIND=1007)" or "(KIND=1) or (KIND=5)" as a condition with its values; false for any other
// text.
bool ParseKindConditionText(const QString& text, TKindCondition& condition);

// What the picker lists and the substance preset of the rows made in it.
struct TPickerArguments
{
    TKindFilter Filter;
    QString DeclarationFilter;
    QString Kod, ZvSign;
};
// KindFilter: a kind condition text replaces the copied filter; other text is a declaration
// filter. ExtraFilter: a further kind condition, and "kod=" and "zv_sign=" set the preset.
TPickerArguments PickerArgumentsOf(const TKindFilter& moduleFilter, const QString& kindFilter,
                                   const QString& extraFilter, const QString& kod, const QString& zvSign);

// The value the chosen calculation gives the caller's field; 0 when it has no calculation row or
// is of another kind. Kinds 1100 and 1102 answer their own number and keep the choice in CONST.
double ArchiveValueOf(const QString& chosenId, int tag);

}   // namespace heldra

#pragma once
// What the register's pickers do to an accident header: the declaration scenario with its link, the
// substance and the pipeline section, the enabling of "Выбор" and "Доп. инф." by the grid column,
// and the current-value texts the outside pickers get. Every value reaches SQL as a parameter.

#include "modules/hazard/core/KindFilter.h"
#include "modules/hazard/core/register/AccidentRecords.h"

#include <QString>

namespace heldra {

// Grid columns of the register that have pickers.
enum THeaderColumn { ColumnSignA = 3, ColumnSignS = 4, ColumnSubstance = 5, ColumnPlace = 6 };

// "Выбор": columns 3 to 6 without a declaration filter, only 6 with one.
bool HeaderSelectEnabled(bool declarationFilter, bool gridFocused, int column);

// The header fields "Доп. инф." looks at.
struct THeaderRow
{
    QString Id, IdDecl, Kod, ZvSign, AddId;
    bool IdDeclNull = true, KodNull = true, AddIdNull = true;
};
bool HeaderAddInfoEnabled(int column, const THeaderRow& row);

// A picker's answer up to its first ";".
QString PickedItem(const QString& answer);

// Substance methods (1, 5, 72 and their typical variants) get the substance menu in place of the
// substance reference; the cell's ellipsis does not test 72.
bool SubstanceMenuApplies(const TKindFilter& filter, bool ellipsis);

// The substance as the substance reference's current value: empty without a code, else the sign
// ("*" or a blank) and the code.
QString SubstancePickerPosition(const QString& sign, const QString& kod);
// The substance card's position: "' 12'", or "'*12';'<enterprise>'" for the enterprise's own list.
QString SubstanceCardPosition(const QString& sign, const QString& kod, const QString& enterprise);
// A pipeline section's code: "*15" gives "*" and 15, anything else an empty sign and the whole code.
TSubstanceRef SubstanceOfSectionCode(const QString& code);

// Sets the accident's declaration scenario and the codes and substance the scenario record gives,
// then keeps the accident's links to it in LARNDATR: every other link is rewritten to the record;
// an accident without links gets one.
void StoreDeclaration(const QString& failureId, const QString& declarationId);
void StoreSubstance(const QString& failureId, const TSubstanceRef& substance);
// The pipeline section as the accident's place, with the section's substance.
void StorePipelineSection(const QString& failureId, const QString& sectionId);

}   // namespace heldra

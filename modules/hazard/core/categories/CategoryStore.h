#pragma once
// The hazard categories in the database: the parameters of objects (OBJPARI, OBJPARS, OBJPARF, at
// most one row per ID, NUM and TYP), the substances of a premises or installation, its area and fire
// load row, and the steps of "Расчет" that store a category with its note.

#include "modules/hazard/core/categories/CategoryTexts.h"
#include "modules/hazard/core/categories/HazardCategories.h"

#include <QString>
#include <QVariant>
#include <optional>
#include <vector>

namespace heldra {

enum class TObjectParTable { Integer, Text, Float };   // OBJPARI, OBJPARS, OBJPARF

// The parameter's value (an empty text when there is no row or a null one).
QString ReadObjectPar(TObjectParTable table, const QString& id, int num, int typ);
int ReadObjectInt(const QString& id, int num, int typ);   // 0 when missing or not a number
// Deletes the row and inserts it anew with the value (null for a null value or an empty text).
void WriteObjectPar(TObjectParTable table, const QString& id, int num, int typ, const QVariant& value);
void DeleteObjectPar(TObjectParTable table, const QString& id, int num, int typ);

// Parameter numbers and types of the category rows.
inline constexpr int CategoryNum = 15, NoteNum = 16, ExtinguishingNum = 17, AreaNum = 19;
inline constexpr int PremisesParType = 36, InstallationParType = 106, BuildingParType = 16, AreaParType = 3;

// The caption path of an object and its top ancestor.
struct TObjectPath
{
    QString MainId;    // the top ancestor, the object itself without a parent
    QString Caption;   // "S. W. P. ": names from the top down, each followed by ". "
};
TObjectPath DecodeLevel(const QString& objectId);

// The object whose substances are listed: the rows of FAILURE_CLCPARAMS with its id, narrowed to
// its top ancestor when known and to the calculation number when positive.
struct TCategoryObject
{
    QString Id;
    QString MainId;
    int Number = -1;
    int Type = PremisesObject;
};
std::vector<TCategorySubstance> ReadCategorySubstances(const TCategoryObject& object);

// The object's HELDRA_ADDONS row (S, Q or P(a), q), made when missing; its id.
QString EnsureAddonsRow(const QString& objectId);

// SetCat: the category of the object (0 deletes it) under its own type.
void StoreObjectCategory(const TCategoryObject& object, int category);
// SetNote's storing: the note and the category (when one is chosen) under the parameter type (36 for
// premises and installations alike, 16 for a building).
void StoreCategoryNote(const QString& objectId, int parType, const QString& note, int category);

// "Расчет" of a premises or an installation: the totals into its HELDRA_ADDONS row, then the
// category and note the rule decides. Answers the note written (none when the rule left it).
struct TCategoryRun
{
    int Category = 0;
    std::optional<QString> Note;
    bool Changed = false;   // false: nothing decided and the stored category stays
};
TCategoryRun RunObjectCategory(const TCategoryObject& object);

}   // namespace heldra

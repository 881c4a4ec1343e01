#pragma once
// Rules of the accident register's header rows (HELDRA_FAILURE): method codes, register modes,
// substance references, the list's select and the copy actions. Every value reaches SQL as a
// parameter.

#include "modules/hazard/core/KindFilter.h"

#include <QDate>
#include <QString>
#include <QVariantList>
#include <optional>

namespace heldra {

// HELDRA_METODICS.ID of a row's KIND: KIND + 1 below 1000, else KIND - 999.
int MethodIdOfKind(int kind);
// The code a method window gets for the accident code k: k, or k + 1000 in the project mode.
int MethodCodeOf(int accidentCode, bool project);
// The KIND of a method ID: ID - 1 in the accident mode, ID + 999 in the project mode.
int KindOfMethodId(int methodId, bool project);

// A register mode number: 1000 and more the project mode with section m - 1000, else the accident
// mode with section m; section 0 is all sections.
struct TRegisterMode
{
    bool Project = false;
    int Section = 0;
};
TRegisterMode RegisterModeOf(int mode);

// A substance as KOD and ZV_SIGN; pickers hand it over as one text, sign first.
struct TSubstanceRef
{
    QString Sign;
    QString Kod;
    bool operator==(const TSubstanceRef&) const = default;
};
// "*77" gives "*" and "77"; anything else a blank and the whole text without surrounding blanks; a
// ";" cuts the text first.
TSubstanceRef SubstanceOfPickerText(const QString& text);

// Substance code of a pipeline section: its KLSV_CODE, or the nearest ancestor's; identifiers of 8
// characters or fewer are never looked up.
QString GetZVCode(const QString& sectionId);

// What the register lists.
struct TRegisterSelection
{
    QDate PeriodStart, PeriodEnd;
    TRegisterMode Mode;
    bool AllObjects = false;          // every enterprise, test examples included
    bool TestExamples = false;        // the test examples in place of the enterprise's rows
    bool WithoutCalculation = false;  // rows without detail rows or without a method, either mode
    QString Enterprise, Region;
    const TKindFilter* Filter = nullptr;
    QString DeclarationFilter;
    QString ObjectFilter;
    QString SortField = QStringLiteral("FDATE");
    bool Descending = false;
};

struct TSqlStatement
{
    QString Sql;
    QVariantList Params;
};

// The columns the register reads, in order; the select adds CLC_MODE, the row's method text.
extern const QStringList RegisterColumns;
// The list's select; an unknown sort field sorts by FDATE.
TSqlStatement BuildRegisterSelect(const TRegisterSelection& selection);
// The earliest FDATE of the typical calculations, narrowed to the enterprise (unless AllObjects)
// and the region; invalid when there are none.
QDate EarliestProjectDate(const QString& enterprise, const QString& region, bool allObjects);

// "NAME (NMD)" of the row's method, or "Расчет не выполнен".
QString CalculatedByText(std::optional<int> kind);

// New header row defaults that depend on the filters and presets.
struct TNewRecord
{
    QString Idm, IdDecl, SignA, SignS, Kod, ZvSign, AddId, Place;
    std::optional<int> CountNmb;
};
TNewRecord NewRecordDefaults(const QString& objectFilter, const QString& declarationFilter);

// Copies the calculation for the enterprise through FAILURE_COPY; false with the error text.
bool CopyCalculation(const QString& id, const QString& enterprise, QString& error);
// Stores the row and its detail rows as a test example; answers the new header's ID. Each copied
// detail row gets its own ID.
QString SaveAsTestExample(const QString& id);

inline const QString TestExampleCode = QStringLiteral("TEST_EXAMPLE");

}   // namespace heldra

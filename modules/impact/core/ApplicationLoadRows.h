#pragma once
// What the loader of application documents reads and writes outside the window's data sets: the
// region a document's address lies in, the enterprise a document creates, the rows a section drops
// before it loads with deletion, and the look-ups that turn the document's codes into rows.

#include <QString>
#include <optional>

namespace impactreg {

class TDM;

// The region (klreg code and name) whose OKATO is that of the territory with the municipal code made
// of the first five characters of the document's OKTMO and "000"; none when there is no such region.
struct TDocumentRegion
{
    QString Code;
    QString Name;
};
std::optional<TDocumentRegion> RegionOfDocumentTerritory(TDM& dm, const QString& oktmo);

// A document's enterprise: its code is the INN followed by the postal index.
struct TDocumentEnterprise
{
    QString Code;
    QString Inn;
    QString ShortName;
    QString FullName;
    QString Region;
};
// The short name of the enterprise that has the code, none when none has it.
std::optional<QString> ExistingEnterpriseName(TDM& dm, const QString& code);
// Inserts the enterprise (short name cut to 60 characters, INN to 12), its region list row and its
// application row, then commits retaining. A failing statement is raised.
void CreateDocumentEnterprise(TDM& dm, const TDocumentEnterprise& enterprise);

// The rows that a section drops before it loads with deletion.
enum class TLoadedRows {
    Measures, Products, Technologies, Neutralisers, MeasureTools, Expertise, Points,
    AirPermits, Sources, WaterPermits, Outlets, WasteDocuments, DisposalObjects
};
// Deletes the enterprise's rows of the section and commits retaining; the sources, outlets and
// disposal objects take their pollutants and wastes along, and the sources also clear the start
// year and length of the enterprise's inventory in the region.
void DeleteLoadedRows(TDM& dm, TLoadedRows rows, const QString& code, const QString& region);

// The attribute whose classifier name is the criterion's OCC_ID; none when the tree lacks it.
std::optional<int> CriterionAttribute(TDM& dm, const QString& occId);
// The unit whose letter code is the document's UM_CODE; none when unknown.
std::optional<int> UnitOfLetterCode(TDM& dm, const QString& code);
// The pollutant classifier has the code as the document writes it ("0303").
bool KnownAirPollutant(TDM& dm, const QString& kdzv);
// The enterprise's waste of the catalogue code and hazard class, made from the waste classifier's
// first row of that code (klotx with the catalogue name, and its b1001ot row); returns its id, none
// when the classifier lacks the code.
std::optional<QString> AddDocumentWaste(TDM& dm, const QString& kodp, const QString& ktv786, int klop);

}   // namespace impactreg

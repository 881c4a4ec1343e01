#pragma once
// The production steps of a waste (WASTE_TECHNO rows) built from the enterprise's production
// reference: the codes of a structure element, the raw material used at a piece of equipment, the
// processes a waste comes from (WASTECATPR), the equipment linked to a step, copies and emptied rows,
// and the secondary wastes of the enterprise's technologies of use and neutralisation. Every value
// reaches SQL as a bound parameter; the statements run on the data module's connection.

#include "modules/waste/core/inventory/InventoryScope.h"

#include <QString>
#include <functional>
#include <optional>

class TDataSet;

namespace waste {

// One structure element of the enterprise as GETALLSTRUCDATP lists it.
struct TStructElement
{
    QString Nz;
    QString Kpp;
    QString Ktp;
    QString Kto;
    QString Okpp;
    QString Kod34;
    QString InventoryNumber;
};

// The element of the enterprise with that id; none when the procedure does not list it.
std::optional<TStructElement> ReadStructElement(const QString& kodp, const QString& elementId);

// One answer line of the equipment raw-material picker: an SPRINVPS id (the element is its ID1), or
// "-" followed by a structure element id without raw material.
struct TInventoryChoice
{
    QString ElementId;
    QString RawMaterialId;
};
TInventoryChoice ReadInventoryChoice(const QString& line);

// The columns a production step is built in; emptying the last of them empties the row.
inline constexpr const char* TechnoCodeFields[] = {"NZ", "KP", "KTP", "KTO", "ID_WASTECATPR", "ID_SPRPPR"};
// True when every code column of the current row is empty.
bool TechnoCodesEmpty(TDataSet* rows);

// Builds steps in the technology data set of one waste (its directory id) of the enterprise. Insert
// starts a new row (the window lowers its insert guard meanwhile); by default the set appends.
class TTechnoRowBuilder final
{
public:
    TTechnoRowBuilder(TDataSet* rows, QString kodp, QString wasteDirectoryId);

    std::function<void(TDataSet*)> Insert;

    // Fills the current row (or new rows) from the structure element and the raw material: with an
    // element the row takes its codes (with a raw material, that raw material, posted here; without,
    // the element's product code, posted by the caller); without an element, one posted row per
    // place (TYP 6 element) of the raw material's equipment.
    void AppendWT(const QString& elementId, const QString& rawMaterialId);
    // Links the equipment of the step's structure element once (WASTE_EQUIPMENT from SPRINV).
    void UpdateEquipment(const QString& rowId);
    // A WASTECATPR row for the waste and the process code unless there is one.
    void EnsureProcessLink(const QString& processCode);
    // Sets a column of the current row to a picked value with what follows from it: a raw material
    // (ID_WASTECATPR) brings its unit and standard, a product (ID_SPRPPR) its later product code.
    void SetPickedValue(const QString& field, const QString& value);
    // Copies the standard of the step's product into it; nothing without a product.
    void ChangeGOST(const QString& rowId);

private:
    void startRow();
    void setCodes(const QString& elementId, const TStructElement& element);
    TDataSet* rows_;
    QString kodp_;
    QString wasteDirectoryId_;
};

// Inserts a copy of the step: its waste, shop, process, production, operation, raw material, product
// and enterprise only; the database gives it its id.
void CopyTechnoRow(const QString& rowId);

// Adds the secondary wastes of the technologies that take in the scope's wastes: a missing waste
// (kind 3) is added to the scope, and each secondary waste gets one link row (SECOND_WID) to the
// technology unless it has one. The number of wastes added.
int AddSecondaryWastes(const TInventoryScope& scope);

}   // namespace waste

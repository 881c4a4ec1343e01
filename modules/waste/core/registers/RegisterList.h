#pragma once
// The statements of the register of waste disposal objects (KLGRORO) without widgets: the object
// list under the window's filters, the wastes of an object, the conditions of the filter items and
// the conditions other modules hand the pickers, which are parsed and bound, never pasted.

#include "modules/waste/core/inventory/InventoryScope.h"

#include <QDate>
#include <QString>
#include <array>
#include <optional>

namespace waste {

// The purpose box: no condition, storage (KOR 2), burial (KOR 3).
enum class TGroroPurpose { Any, Storage, Burial };

struct TGroroFilter
{
    QString RegionKey;                // two characters; "00" (or empty) the whole country
    TGroroPurpose Purpose = TGroroPurpose::Any;
    TNamedSql Extra;                  // one filter item's or the caller's condition on alias G
    bool UsedOnly = false;            // "Только используемые" with marks read from WASTE_ORO_LIST
    std::array<bool, 5> Classes{};    // hazard classes I..V
    std::array<bool, 3> Operations{}; // storage, burial, storage and burial
    bool Forbidden = false;           // "В перечне отходов есть запрещенные к размещению"
};

// The object list with the calculated SOKTMO, SONV and SONVTKO, ordered by the field (GRORO when it
// is not a plain column name), descending when asked. The registration-number view adds the empty
// REGNUM01..REGNUM06 (their numbers are kept by the other registers).
TNamedSql GroroListSelect(const TGroroFilter& filter, const QString& orderField, bool descending,
                          bool registrationNumbers = false);
// The wastes of the object :pIDM with ISTKO and YZAP of the catalogue, only the forbidden ones
// when asked, ordered by the field (KTV786 when it is not a plain column name).
TNamedSql GroroWastesSelect(const QString& objectId, bool forbiddenOnly, const QString& orderField, bool descending);

// The conditions of the filter items, on alias G.
TNamedSql WasteCodeCondition(const QString& code);
TNamedSql GroroStartsCondition(const QString& number);
TNamedSql OrderCondition(const QString& number, const QDate& date);
TNamedSql Wastes13Condition();
TNamedSql InvalidTerritoryCondition();
TNamedSql AreaOrCapacityCondition();
TNamedSql WithInnCondition();
TNamedSql ValidityCondition(bool active);

// A picker's condition from another module: "*" and a waste code, or column comparisons joined by
// "and" on the register's columns. None: the text is refused.
std::optional<TNamedSql> ParseGroroCondition(const QString& text);
// The same for the register of negative-impact objects (alias N, its columns).
std::optional<TNamedSql> ParseOnvCondition(const QString& text);

// The field a picker locates its text in: the register number for texts longer than 18 characters.
QString GroroLocateField(const QString& text);
// The negative-impact register: exactly 18 characters are an ID, anything else a code.
QString OnvLocateField(const QString& text);
// The permits: longer than 18 characters a code, else an ID.
QString KerLocateField(const QString& text);

// The territory line of the card: the OKATO name, else the notice with the OKTMO name of the code
// padded to 11 characters, else with ", ОКТМО". Red when the OKATO name is missing.
struct TTerritoryText
{
    QString Text;
    bool Missing = false;
};
TTerritoryText TerritoryText(const QString& okato);

}   // namespace waste

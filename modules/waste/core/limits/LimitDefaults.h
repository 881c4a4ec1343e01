#pragma once
// The defaults of the limit windows per region (LIM_DEF_PARAMS): conditions and note keyed by the
// region's first two characters, signatures by the whole region code. A region has one row per key;
// a column never saved is empty. Values are bound; columns come from a fixed list.

#include <QString>

namespace waste {

// The key of the conditions and the note: the region code's first two characters.
QString ConditionsRegionKey(const QString& region);

// The column's default for the key; empty without a row. Commits.
QString ReadLimitDefault(const QString& column, const QString& key);
// Sets the column of the key's row, inserting the row when there is none. Commits.
void SaveLimitDefault(const QString& column, const QString& key, const QString& value);

// The signature buttons (1 to 8 the four signatures, 9 the place and 10 the body of the order): their
// column of WASTE_PMAIN and LIM_DEF_PARAMS and the journal note of saving a default.
constexpr int SignatureButtonCount = 10;
QString SignatureColumn(int button);
QString SignatureDefaultNote(int button);

}   // namespace waste

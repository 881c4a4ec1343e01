#pragma once
// The selects of the OKTMO classifier window over KLOKTMO: the rows below a tree node, the searches,
// the rows a caller's condition admits, and the codes and node numbers of the tree (a node's number
// is the integer of its code's first eight digits).

#include "modules/waste/core/inventory/InventoryScope.h"

#include <QString>

namespace waste {

// The node's code from its number: with a "0" in front at seven digits, then "000"; "0000" for the root.
QString OktmoNodeCode(int number);
// The region's node number of a code: its first two digits followed by six zeros.
int OktmoRegionNumber(const QString& code);
// The region's row code: the first two characters and nine zeros.
QString OktmoRegionCode(const QString& code);

// The rows listed below the node of that code: the next level of municipal formations, or the
// settlements when there is none (reads the counts it decides by).
TNamedSql OktmoChildrenSelect(const QString& nodeCode);
// Kind 0 by name (a substring search, exact or not), kind 1 by code (exact with a leading "#", else
// a prefix).
TNamedSql OktmoSearchSelect(const QString& text, int kind);
// The rows a caller's condition admits; EFilterConditionError when the condition does not read.
TNamedSql OktmoConditionSelect(const QString& condition);
// The rows of exactly that code.
TNamedSql OktmoCodeSelect(const QString& code);

}   // namespace waste

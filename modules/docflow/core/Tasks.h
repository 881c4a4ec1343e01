#pragma once
// The tasks of the document-flow module's Show and the section of the document flow each opens.

#include <optional>

namespace paperflow {

inline constexpr int TemplateExchangeTask = 951;
// A section value of a picker: the section plus this.
inline constexpr int PickerSectionBase = 100;

// 2001 and 2002 all sections (0), 2003 to 2005 the sections 1 to 3, 2006 section 4; none for any
// other number.
std::optional<int> TaskSection(int task);
// 2002 opens only with an enterprise and a region chosen.
bool TaskNeedsEnterprise(int task);
// 2003 to 2005 open the card directly for a single enterprise.
bool TaskOpensCardForSingleEnterprise(int task);

}   // namespace paperflow

#pragma once
// The sections of the water-management passport as its window's tree shows them, from the top:
// each with its depth in the tree, and the report template that prints it (none for a group) with
// the variable text the template is given.

#include <QString>
#include <vector>

namespace hydrouse {

struct TPassportSection
{
    QString Caption;
    int Depth = 0;        // 0 at the top, 1 in a group, 2 in a sub-group
    QString Template;     // empty for a group
    QString Variable;     // "TITUL=..." for the text sections
};

const std::vector<TPassportSection>& PassportSections();

}   // namespace hydrouse

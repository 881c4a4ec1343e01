#pragma once
// The enterprises of the module's region as a tab-indented outline for the register's tree: one line
// per enterprise, its level in tabs, then its code, "_" and its name.

#include <QString>
#include <QStringList>
#include <QVariantList>
#include <vector>

namespace heldra {

// Rows of SPISOKLEVREG_NEW as (kodp, NAIP, curlevel), in the procedure's order by line_number
// descending. Without a group code the outline starts with "Все предприятия региона".
QStringList EnterpriseTreeLines(const std::vector<QVariantList>& rows);
// The rows for the group code and region of the module state.
std::vector<QVariantList> EnterpriseTreeRows();

}   // namespace heldra

#pragma once
// The pictures of the register's grids and legends, drawn in code.

#include <QPixmap>

namespace expert {

// A positive (1: green plus) or negative (2: red minus) conclusion.
QPixmap ConclusionPicture(int result);
// An article of the estimate with (1: a filled coin) or without (0: an empty ring) payroll charges.
QPixmap PayrollPicture(int useEsn);

}   // namespace expert

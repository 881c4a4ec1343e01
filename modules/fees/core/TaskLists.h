#pragma once
// What the fee module tells the host about its tasks: the task trees, the task numbers it serves and
// its database tree. Lines are separated by CR LF, without one after the last.

#include <QString>

namespace feecalc {

// The root caption the host shows for the module.
inline const QString TaskName = QStringLiteral("9000Плата за негативное воздействие на окружающюю среду");

// Tree 9059 (the classifiers) or 9000 (the module's tasks); empty for any other tree.
QString TaskTreeText(int treeNumber, int appType, bool withEnterprise);
// The numbers for the product variant and whether an enterprise is chosen; with the waste module at
// hand one more (its fee task).
QString TaskNumbersText(int appType, bool withEnterprise, bool withWasteModule);
// Kind 1 and 2 the seven lines of the database tree ("!" or "#" first); "ff" for any other kind.
QString DatabaseTreeText(int kind);
// The years the host offers.
QString TaskYearsText();

}   // namespace feecalc

#pragma once
// The title sheet's action "Контроль": the control protocol of the declaration printed through the
// Java bridge with the template "title_check.jdbr" of the module's templates folder.

#include <QString>

class QWidget;

namespace feecalc {

class TTitleSheet;

// Nothing for years up to 2018; a missing template is an error message and nothing is printed.
void CheckActExecute(QWidget* parent, const TTitleSheet& sheet, const QString& shortName);

}   // namespace feecalc

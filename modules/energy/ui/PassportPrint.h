#pragma once
// Printing a passport form of OBJ_PRINTDOC for an object and a passport variant.

#include <QString>

namespace powerdoc {

// Prints the form's Java report template with the object, the form and the variant as variables
// and the object and its passport values as data sets; a missing template is reported.
void PrintPassportForm(const QString& formId, const QString& objectId, const QString& variant);

}   // namespace powerdoc

#pragma once
// Printing a report template of the library by name: the template's own queries run on the
// library's connection with the working values as their parameters.

#include <QString>

namespace methodbook {

// Prints the template of the templates folder with the standard variables and no others.
void PrintBookTemplate(const QString& templateName);

}   // namespace methodbook

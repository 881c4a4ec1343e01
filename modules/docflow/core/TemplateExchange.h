#pragma once
// The entry of the document templates' package exchange (task 951 of ExportData and ImportData):
// Direction 0 exports, 1 imports the named file; answers the export's result. Unset until the
// template exchange is part of the library, and then ExportData answers 0.

#include <QString>
#include <functional>

namespace paperflow {

extern std::function<int(int direction, const QString& fileName)> TemplateExchange;

}   // namespace paperflow

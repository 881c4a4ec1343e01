#pragma once
// The work behind the document-flow module's exports: each takes the host's arguments as text and
// keeps the module context, the data modules and the bound libraries for its duration.

#include <QString>
#include <optional>

namespace paperflow {

// The window of the task; always 1. An error shows "Ошибка: " and its message under
// "Администрирование документооборота ".
int RunShow(const QString& user, const QString& password, const QString& database, const QString& kodp,
            const QString& year, const QString& region, const QString& task);
// A picker of cases for other modules ("DOCS_MAIN", "DOCS_MAIN_BY_KIND") with Params
// "region;enterprise;section;": the chosen identifier, empty when nothing was chosen.
QString RunShowKl(const QString& user, const QString& password, const QString& database, const QString& table,
                  const QString& params, const QString& current);
// "2001", CR LF, "2002", CR LF, "2003", CR LF, "2004"; stores the connection, context and variant.
QString RunGetTaskNumbers(const QString& user, const QString& password, const QString& database, const QString& kodp,
                          const QString& year, const QString& region, const QString& task);
// The current year followed by CR LF.
QString RunGetTaskYear();
// Task 951 exports the document templates; every task is journalled. 0 for any other task.
int RunExportData(const QString& user, const QString& password, const QString& database, const QString& kodp,
                  const QString& year, const QString& region, const QString& task);
// Task 951 imports the templates of the file in item 2 (none answered); any other task answers an
// empty text.
std::optional<QString> RunImportData(const QString& user, const QString& password, const QString& database,
                                     const QString& kodp, const QString& year, const QString& region,
                                     const QString& task);

}   // namespace paperflow

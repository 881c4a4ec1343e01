#pragma once
// What the document-flow module's prints give the report engine: the standard variables of the
// module's context and report period, and the template queries' parameters.

#include <QString>
#include <functional>

class QWidget;

namespace paperflow {

// Loads the template of the module's templates folder with the variables; "_Предприятие" is
// Enterprise. AddDataSets registers the print's own data sets before the template loads. Errors
// show under "Ошибка...".
void PrintPaperflowTemplate(const QString& templateName, const QString& enterprise,
                            const std::function<void()>& addDataSets);

// True, after "Отсутствует шаблон " and the path under "Ошибка...", when the module's templates
// folder lacks the template.
bool TemplateMissing(QWidget* parent, const QString& templateName);

}   // namespace paperflow

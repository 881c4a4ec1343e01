#pragma once
// The Form 4-OS module's prints: report-engine templates of the templates folder with the module's
// report variables and its answers to the templates' queries, and Java templates through the bridge.

#include "modules/form4/core/FormfourPrint.h"

#include <QString>
#include <QStringList>
#include <cstdint>

namespace formfour {

// With Variables: "_Предприятие" the enterprise's name, "_Год", KODP, YEAR_, REG and the lines;
// without: the enterprise's code as "_Предприятие". ExtraText's lines follow.
void PrintTemplate(const QString& templateName, const QStringList* variables, const QString& extraText = QString());
// The engine's query for a data set of the template being loaded, on the module's connection.
void AnswerTemplateQuery(const char* queryText, std::int32_t linkId, std::int32_t crossTab);
// A print of the editor: the engine's or the bridge's; true when it printed (an engine print counts
// as printed once shown).
bool RunFormPrint(const TFormPrint& print);

}   // namespace formfour

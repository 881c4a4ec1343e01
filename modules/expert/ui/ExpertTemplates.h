#pragma once
// The register's own templates, EXPERT_TEMPLATES, in the shared templates window: marked for the
// print lists of EXPERT_PRINT_LIST, journalled under task 9200.

#include "shared/forms/WordTemplates.h"

namespace expert {

// The register's wait text while a document opens.
inline const QString OpeningTemplateText = QStringLiteral("Подождите, открывается шаблон...");

TTemplatesTable ExpertTemplates();
// The window modally on the register's templates; the print list of the mode is its result.
void ShowTemplatesWindow(int mode);

}   // namespace expert

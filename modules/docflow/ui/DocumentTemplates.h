#pragma once
// «Шаблоны документов» of the document flow: the store's DOCS_TEMPLATES of one section in the shared
// templates window, each marked in MARK for the section's «Документы» menu, journalled under task
// 2002.

#include "shared/forms/WordTemplates.h"

namespace paperflow {

TTemplatesTable DocumentTemplates(int kind);
// The window modally over the section's templates; the caller rebuilds its menu afterwards.
void ShowDocumentTemplatesWindow(int kind);

}   // namespace paperflow

/*
 * Sends each filter to the list its codes come from and returns the picked code. The current code
 * goes along to the picker.
 */
#include "modules/docflow/ui/FilterChoice.h"

#include "modules/docflow/ui/DocumentStatuses.h"
#include "modules/docflow/ui/SiblingLibraries.h"

namespace paperflow {

QString PickFilterCode(TCardFilter filter, const QString& current)
{
    switch (filter) {
    case TCardFilter::Person:
        return PickClassifier(QStringLiteral("DOCS_PERSON"), 0, 1, current);
    case TCardFilter::Department:
        return PickClassifier(QStringLiteral("DOCS_DEPT"), 0, 1, current);
    case TCardFilter::Status:
        return PickSetUpAction(DocumentStatusSetUp(), current);
    // Cases and materials share one list of actions, so both filters pick from it.
    case TCardFilter::CaseAction:
    case TCardFilter::MaterialAction:
        return PickClassifier(QStringLiteral("DOCS_KLWORK"), 1, 1, current);
    }
    // Reached only by a value outside the cases above; it reads as no choice.
    return {};
}

}   // namespace paperflow

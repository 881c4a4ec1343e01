/*
 * Fills in the settings the shared action list needs to edit and pick document statuses; nothing
 * is opened or queried here.
 */
#include "modules/docflow/ui/DocumentStatuses.h"

#include "modules/docflow/core/DM.h"
#include "modules/docflow/core/DocumentHistory.h"

namespace paperflow {

TActionSetUp DocumentStatusSetUp()
{
    TActionSetUp setUp;
    setUp.Table = QStringLiteral("DOCS_ACTIONS");
    setUp.Caption = QStringLiteral("Статус документа");
    setUp.Database = &DM->MainDB;
    setUp.Transaction = &DM->MainTR;
    // Reads DM when it is called, while the two addresses above are taken at once, so DM must
    // already exist.
    setUp.NextCode = [] { return NextStatusCode(*DM); };
    setUp.HelpFile = QStringLiteral("help/docproc.chm");
    setUp.HelpTopic = QStringLiteral("Spr_status.html");
    return setUp;
}

}   // namespace paperflow

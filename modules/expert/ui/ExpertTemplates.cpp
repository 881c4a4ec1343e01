#include "modules/expert/ui/ExpertTemplates.h"

#include "modules/expert/core/DM.h"
#include "modules/expert/core/ExpertDocuments.h"
#include "modules/expert/core/ExpertState.h"
#include "modules/expert/ui/SiblingLibraries.h"

namespace expert {

TTemplatesTable ExpertTemplates()
{
    TTemplatesTable table;
    table.Table = QStringLiteral("EXPERT_TEMPLATES");
    table.Data = DM;
    table.JournalTask = JournalTask;
    table.Legend = QStringLiteral("- присутствует в пункте меню \"Печать\"");
    table.HelpFile = QStringLiteral("help/gosexp.chm");
    table.HelpTopic = QStringLiteral("Dop_1.html");
    table.WriteJournal = [](const QString& note, const QString& task, const QString& tableName, const QString& id, int action) {
        DM->WriteJournalRecord(note, task, tableName, id, action);
    };
    table.ReadPrintList = PrintListTemplates;
    table.WritePrintList = WritePrintList;
    table.EditBookmarkQueries = [] { EditClassifierTable(QStringLiteral("EXPERT_BOOKNARKS")); };
    // A filled copy opened by the tasks window never goes back as a template.
    table.TemplateOpening = [] { FilledDocumentOpen = false; };
    table.MayStoreBack = [] { return !FilledDocumentOpen; };
    return table;
}

void ShowTemplatesWindow(int mode)
{
    ::ShowTemplatesWindow(ExpertTemplates(), mode);
}

}   // namespace expert

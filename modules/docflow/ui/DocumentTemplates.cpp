/*
 * Describes one section's document templates to the shared templates window and opens that window
 * on them. The record carries the table, the section and two callbacks.
 */
#include "modules/docflow/ui/DocumentTemplates.h"

#include "modules/docflow/core/DM.h"
#include "modules/docflow/ui/SiblingLibraries.h"

namespace paperflow {

TTemplatesTable DocumentTemplates(int kind)
{
    TTemplatesTable table;
    table.Table = QStringLiteral("DOCS_TEMPLATES");
    table.Data = DataModuleDocs;
    table.Kind = kind;
    table.JournalTask = QStringLiteral("2002");
    table.Legend = QStringLiteral("- присутствует в пункте меню \"Документы\"");
    table.HelpFile = QStringLiteral("help/docproc.chm");
    table.HelpTopic = QStringLiteral("templates.htm");
    // Both callbacks capture nothing, so they stay valid after this function returns; this one
    // looks up DM at each call.
    table.WriteJournal = [](const QString& note, const QString& task, const QString& tableName, const QString& id, int action) {
        DM->WriteJournalRecord(note, task, tableName, id, action);
    };
    // The picker's result is dropped: it is opened for its list, not for a choice.
    table.EditBookmarkQueries = [] { PickClassifier(QStringLiteral("EXPERT_BOOKNARKS"), 1, 0, QString()); };
    return table;
}

void ShowDocumentTemplatesWindow(int kind)
{
    ShowTemplatesWindow(DocumentTemplates(kind), -1);
}

}   // namespace paperflow

#pragma once
// The register's Word documents on the database side: the stored document of a row, the print lists
// of the menus and the bookmark texts of a case.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

namespace expert {

// The print menus that read EXPERT_PRINT_LIST.
enum TPrintMode {
    OrderPrintMode = 0, TasksPrintMode = 2, ContractPrintMode = 3, ProtocolPrintMode = 9, NoticePrintMode = 10,
    ConclusionPrintMode = 11, FinalDocumentPrintMode = 12
};

// The document last opened by the templates window or the experts' tasks is a filled copy and never
// goes back as a template.
extern bool FilledDocumentOpen;

// The stored archive of column Field of the row of Table (a constant of the program) with that ID;
// empty when the row or its document is missing.
QByteArray StoredDocumentOf(const QString& table, const QString& field, const QString& id);

struct TPrintItem
{
    QString Caption;    // the template's description
    QString TemplateId; // IDREP
};
// The rows of the print list of the mode, ordered by description.
std::vector<TPrintItem> PrintList(int mode);
// The template IDs of the print list of the mode, in the order its rows were written.
QStringList PrintListTemplates(int mode);
// Replaces the print list of the mode by one row per ID, in the list's order, each with a new ID.
void WritePrintList(int mode, const QStringList& templateIds);

// The text of a bookmark of a case document by the register's rule (FIO_2 reads FIO) and by the
// tasks' rule (NAME_001 reads NAME).
QString RegisterBookmarkText(const QString& bookmark, const QString& caseId, const QString& addId);
QString TasksBookmarkText(const QString& bookmark, const QString& caseId, const QString& addId);

}   // namespace expert

/*
 * Reads stored documents, print lists and bookmark texts through DM, which must exist before any
 * of these functions is called. Templates are linked to a print menu by rows of EXPERT_PRINT_LIST,
 * keyed by MODE.
 */
#include "modules/expert/core/ExpertDocuments.h"

#include "modules/expert/core/DM.h"

#include "platform/office/BookmarkKeys.h"

namespace expert {

bool FilledDocumentOpen = false;

QByteArray StoredDocumentOf(const QString& table, const QString& field, const QString& id)
{
    // Identifiers cannot be bound as parameters, so table and field are joined into the statement
    // and must be program constants; only the ID is bound.
    const std::vector<QVariantList> rows =
        DM->GetRows(QStringLiteral("select ") + field + QStringLiteral(" from ") + table + QStringLiteral(" where ID=?"), {id});
    return rows.empty() ? QByteArray() : rows.front().value(0).toByteArray();
}

std::vector<TPrintItem> PrintList(int mode)
{
    std::vector<TPrintItem> items;
    for (const QVariantList& row :
         DM->GetRows(QStringLiteral("select DESCRIPTION, IDREP from EXPERT_PRINT_LIST where MODE=? order by DESCRIPTION"), {mode}))
        items.push_back({row.value(0).toString(), row.value(1).toString()});
    return items;
}

QStringList PrintListTemplates(int mode)
{
    QStringList ids;
    for (const QVariantList& row : DM->GetRows(QStringLiteral("select IDREP from EXPERT_PRINT_LIST where MODE=?"), {mode}))
        ids << row.value(0).toString();
    return ids;
}

void WritePrintList(int mode, const QStringList& templateIds)
{
    // Clearing first means an empty list leaves the mode without rows, while the other modes keep
    // theirs.
    DM->ExecSql(QStringLiteral("delete from EXPERT_PRINT_LIST where MODE=?"), {mode});
    for (const QString& id : templateIds)
        DM->ExecSql(QStringLiteral("insert into EXPERT_PRINT_LIST (ID, IDREP, MODE) values (?, ?, ?)"), {DM->NewId(), id, mode});
}

QString RegisterBookmarkText(const QString& bookmark, const QString& caseId, const QString& addId)
{
    // Only the key rule differs from TasksBookmarkText; both run the same stored query.
    return DM->RunBookmarkQuery(NumberedBookmarkKey(bookmark), caseId, addId);
}

QString TasksBookmarkText(const QString& bookmark, const QString& caseId, const QString& addId)
{
    return DM->RunBookmarkQuery(SuffixBookmarkKey(bookmark), caseId, addId);
}

}   // namespace expert

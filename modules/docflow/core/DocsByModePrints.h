#pragma once
// The rows of the prints of the documents by direction: the register of the listed documents, the
// lists of documents under control (or overdue) grouped by executor or department, and the count
// of incoming and executed documents per executor. A row holds the print table's fields by name.

#include <QDate>
#include <QList>
#include <QVariantMap>

namespace paperflow {

class TDM;
class TDataModuleDocs;

using TPrintRow = QVariantMap;

// A document as the window lists it: ID, IDM, NPP, OUTDATE, SNAME, NOTE, INNUMBER, INDATE, DEAD_LINE.
using TListedDocument = QVariantMap;

// One row a listed document, in the list's order, with the case's RESOL_NAME, PERSON_NAME, EXDATE,
// ORG_NAME and the organisation's address ADDR.
QList<TPrintRow> RegisterRows(TDM& dm, const QList<TListedDocument>& documents);

// The cases accepted from First to Last grouped by executor (or department); a group's listed
// documents with days left (Overdue: below zero) follow its heading, CNT numbering headings and
// documents alike. A group with none taken has no heading.
QList<TPrintRow> ControlListRows(TDM& dm, const QList<TListedDocument>& documents, const QDate& first, const QDate& last,
                                 bool byDepartment, bool overdue);

// Per executor of the cases of the store's incoming documents registered from First to Last: the
// cases (TOTAL_CNT), those under a regulated action with a period (CONTR_CNT) and of them the
// executed ones (CONTR_EXP). Empty without such documents.
QList<TPrintRow> ReceivedAndExecutedRows(TDM& dm, TDataModuleDocs& docs, const QDate& first, const QDate& last);

}   // namespace paperflow

#pragma once
// The printed journal of documents: every case of the card's list followed by its materials grouped
// by kind, one line each, numbered through the whole journal.

#include <QList>
#include <QString>
#include <QVariantMap>
#include <array>
#include <functional>

namespace paperflow {

// A line's fields by name: NMB, LVL (0 case, 1 kind heading, 2 material) and the columns it fills.
using TJournalLine = QVariantMap;
using TFieldValue = std::function<QVariant(const QString&)>;

// "Входящие", "Исходящие", "Прочие" by DOCS_TYPE.
QString MaterialKindCaption(int kind);
// The case's columns, null dates left out.
TJournalLine CaseJournalLine(const TFieldValue& caseField);
// A material's columns in the case's: WORK_NAME as JOB_NAME, INNUMBER as OUTNMB, OUTDATE as ZDATE,
// INDATE as EDATE, with NPP and DOCDESCRIPTOR.
TJournalLine MaterialJournalLine(const TFieldValue& materialField);
// Appends the case's line, then for each kind that has materials its heading and the materials'
// lines; each numbered one after the last line.
void AppendCaseJournal(QList<TJournalLine>& lines, TJournalLine caseLine,
                       const std::array<QList<TJournalLine>, 3>& materialsByKind);

}   // namespace paperflow

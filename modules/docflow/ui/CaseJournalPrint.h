#pragma once
// «Журнал документов» of the document card: its cases with their materials by kind, printed with
// the template docsjornal.dbr.

#include "modules/docflow/core/CaseJournal.h"

namespace paperflow {

class TDocsWnd;

// The journal's lines of the card's cases; the card is back on its current case afterwards, its
// kind selector on «Прочие».
QList<TJournalLine> CollectCaseJournal(TDocsWnd& card);
// Nothing for an empty list; "Отсутствует шаблон " and the path without the template.
void PrintCaseJournal(TDocsWnd& card);

}   // namespace paperflow

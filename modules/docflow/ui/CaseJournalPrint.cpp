/*
 * Builds the journal from the card's own datasets: it walks the cases, sets the kind selector to
 * each of three kinds to read the materials, and copies the resulting lines into a memory table
 * for the report template. Because the walk uses the card's live cursor and selector, their
 * handlers are silenced meanwhile and the current case is found again by ID at the end.
 */
#include "modules/docflow/ui/CaseJournalPrint.h"

#include "modules/docflow/core/DM.h"
#include "modules/docflow/core/PaperflowState.h"
#include "modules/docflow/ui/DocsWnd.h"
#include "modules/docflow/ui/PaperflowReports.h"

#include "shared/data/ModuleSettings.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/data/kvMemoryData.h"
#include "shared/report/ReportBinding.h"

#include <QComboBox>
#include <QSignalBlocker>

namespace paperflow {

namespace {

const QString TemplateName = QStringLiteral("docsjornal.dbr");

TFieldValue FieldsOf(TDataSet& data)
{
    // The reader refers to the dataset and not to a copy of the row, so its values are those of
    // the row current at the moment of the call.
    return [&data](const QString& name) { return data.FieldByName(name)->AsVariant(); };
}

// Each key that a journal line can carry needs a column here, because PrintCaseJournal looks the
// fields up by key.
void MakeJournalTable(TkvMemoryData& table)
{
    table.FieldDefs().Add(QStringLiteral("NMB"), ftInteger);
    table.FieldDefs().Add(QStringLiteral("LVL"), ftInteger);
    for (const auto& [name, size] : {std::pair{"ZNUM", 20}, {"INNMB", 20}, {"JOB_NAME", 250}, {"PERSON_NAME", 300}, {"OUTNMB", 20}})
        table.FieldDefs().Add(QString::fromLatin1(name), ftString, size);
    for (const char* name : {"ZDATE", "BDATE", "EDATE"})
        table.FieldDefs().Add(QString::fromLatin1(name), ftDate);
    table.FieldDefs().Add(QStringLiteral("NPP"), ftInteger);
    table.FieldDefs().Add(QStringLiteral("DOCDESCRIPTOR"), ftString, 200);
}

}   // namespace

QList<TJournalLine> CollectCaseJournal(TDocsWnd& card)
{
    QList<TJournalLine> lines;
    TkvIBDataSet& cases = *card.Cases;
    if (!cases.Active() || cases.IsEmpty())
        return lines;
    const QString current = cases.FieldByName(QStringLiteral("ID"))->AsString();
    const auto following = cases.AfterScroll;
    // Otherwise the card's own scroll handler would run for each case passed.
    cases.AfterScroll = nullptr;
    const QSignalBlocker quiet(card.ModeComboBox);
    for (cases.First(); !cases.Eof(); cases.Next()) {
        std::array<QList<TJournalLine>, 3> materials;
        for (int kind = 0; kind < 3; ++kind) {
            card.ModeComboBox->setCurrentIndex(kind);
            // The selector's signals are blocked, so the materials of the kind just set are
            // connected by hand.
            card.ConnectStorage(false);
            for (card.Materials->First(); !card.Materials->Eof(); card.Materials->Next())
                materials[kind].append(MaterialJournalLine(FieldsOf(*card.Materials)));
        }
        AppendCaseJournal(lines, CaseJournalLine(FieldsOf(cases)), materials);
    }
    // The handler is restored only after this move, so it does not run here either; ConnectStorage
    // below loads the materials instead.
    cases.Locate(QStringLiteral("ID"), current, {});
    cases.AfterScroll = following;
    card.ConnectStorage(false);
    return lines;
}

void PrintCaseJournal(TDocsWnd& card)
{
    const QList<TJournalLine> lines = CollectCaseJournal(card);
    if (lines.isEmpty())
        return;
    if (TemplateMissing(&card, TemplateName))
        return;
    TkvMemoryData table;
    MakeJournalTable(table);
    table.Open();
    for (const TJournalLine& line : lines) {
        table.Append();
        // Columns whose key the line lacks are left unset in the new row.
        for (auto it = line.begin(); it != line.end(); ++it)
            table.FieldByName(it.key())->SetAsVariant(it.value());
        table.Post();
    }
    table.SortOnFields(QStringLiteral("NMB"));
    table.First();
    Paperflow.ReportPeriodStart = card.PeriodFirst;
    Paperflow.ReportPeriodEnd = card.PeriodLast;
    // the name goes to the report only: the module's own name, which its journal rows carry, stays
    const QString enterprise = card.Mode == 1 ? DM->GetRegionFullName(CurRegion)
                                              : DM->GetEnterpriseShortName(card.Cases->FieldByName(QStringLiteral("KODP"))->AsString());
    PrintPaperflowTemplate(TemplateName, enterprise, [&table] { AddReportDataSet(&table, 0, false); });
}

}   // namespace paperflow

// The prints of the documents-by-direction window: one in-memory table, filled by the print and
// read by its template.

#include "modules/docflow/ui/DocsByModeWnd.h"

#include "modules/docflow/core/DM.h"
#include "modules/docflow/core/DocsByModePrints.h"
#include "modules/docflow/core/PaperflowState.h"
#include "modules/docflow/ui/PaperflowReports.h"

#include "shared/data/ModuleSettings.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/data/kvMemoryData.h"
#include "shared/forms/WaitWindow.h"
#include "shared/report/ReportBinding.h"

#include "platform/data/Field.h"
#include "platform/ui/MessageBoxes.h"

#include <QMenu>
#include <QToolBar>
#include <QToolButton>

namespace paperflow {

namespace {

// One layout serves all the prints, and a print fills just the fields its rows carry. showPrint
// looks fields up by the keys of the row maps, so a key produced by a row builder needs a field of
// the same name here. CNT is also the sort field of the control lists.
void MakePrintTable(TkvMemoryData& table)
{
    const auto add = [&table](const char* name, TFieldType type, int size = 0) {
        table.FieldDefs().Add(QString::fromLatin1(name), type, size);
    };
    add("NPP", ftInteger);
    add("OUTDATE", ftDate);
    add("SNAME", ftString, 250);
    add("NOTE", ftString, 500);
    add("RESOL_NAME", ftString, 250);
    add("EXDATE", ftDate);
    add("INNUMBER", ftString, 10);
    add("INDATE", ftDate);
    add("DEAD_LINE", ftInteger);
    add("ADDR", ftString, 250);
    add("ORG_NAME", ftString, 250);
    add("CONTROL", ftInteger);
    add("MAIN_NAME", ftString, 250);
    add("PERSON_NAME", ftString, 250);
    add("CNT", ftInteger);
    add("TOTAL_CNT", ftInteger);
    add("CONTR_CNT", ftInteger);
    add("CONTR_EXP", ftInteger);
}

}   // namespace

void TDocsByModeWnd::buildPrints(QToolBar* bar)
{
    PrintMenu = new QMenu(QStringLiteral("Печать"), this);
    // Pending edits are stored before any print runs, so that rows read from the database agree
    // with what the user sees on screen.
    const auto item = [this](QMenu* menu, const QString& caption, std::function<void()> print) {
        QAction* action = menu->addAction(caption);
        connect(action, &QAction::triggered, this, ShowingErrors(this, [this, print] {
                    SaveAll();
                    print();
                }));
        return action;
    };
    // Kept in a member because retitle switches it off for direction 2, which has no register.
    RegisterPrintAct = item(PrintMenu, QStringLiteral("Реестр документов за выбранный период"), [this] { PrintDicsRegistry(); });
    QMenu* onControl = PrintMenu->addMenu(QStringLiteral("Документы, стоящие на контроле"));
    // The number carries two choices: 1 and 3 group by executor, 2 and 4 by department, and from 3
    // on the list is limited to overdue documents.
    item(onControl, QStringLiteral("По исполнителям"), [this] { PrintDocsOnControl(1); });
    item(onControl, QStringLiteral("По отделам"), [this] { PrintDocsOnControl(2); });
    QMenu* overdue = PrintMenu->addMenu(QStringLiteral("Документы, стоящие на контроле, с истекшим сроком исполнения"));
    item(overdue, QStringLiteral("По исполнителям"), [this] { PrintDocsOnControl(3); });
    item(overdue, QStringLiteral("По отделам"), [this] { PrintDocsOnControl(4); });
    item(PrintMenu, QStringLiteral("Отчет по поступившим и исполненным документам"), [this] { PrintInpReport(); });
    auto* button = new QToolButton(bar);
    button->setText(QStringLiteral("Печать"));
    button->setMenu(PrintMenu);
    button->setPopupMode(QToolButton::InstantPopup);
    bar->addWidget(button);
}

// Copies the rows the list shows now, in their order, so the direction, filters and sorting on
// screen carry over into the print. SNAME and DEAD_LINE are calculated fields and come along with
// the stored ones. A closed list gives no rows.
QList<QVariantMap> TDocsByModeWnd::listedDocuments()
{
    QList<QVariantMap> documents;
    if (!Documents->Active())
        return documents;
    const QString current = documentField("ID");
    // Walking the list moves its cursor, and the handler would open the case of every row passed.
    // It is put back only after Locate has returned to the document the user was on, whose case is
    // still open in the panel.
    const auto following = Documents->AfterScroll;
    Documents->AfterScroll = nullptr;
    for (Documents->First(); !Documents->Eof(); Documents->Next()) {
        QVariantMap document;
        for (const char* field : {"ID", "IDM", "NPP", "OUTDATE", "SNAME", "NOTE", "INNUMBER", "INDATE", "DEAD_LINE"})
            document.insert(QLatin1String(field), Documents->FieldByName(QLatin1String(field))->AsVariant());
        documents.append(document);
    }
    Documents->Locate(QStringLiteral("ID"), current, {});
    Documents->AfterScroll = following;
    return documents;
}

// Copies the rows into the memory table and hands it to the template. A non-empty reportKind does
// two things: it sorts the table by CNT and passes the kind to the template as a variable. The
// register and the received-and-executed report leave it out and keep the order of their rows.
void TDocsByModeWnd::showPrint(const QString& templateName, const QList<QVariantMap>& rows, const QString& reportKind)
{
    if (TemplateMissing(this, templateName))
        return;
    TkvMemoryData table;
    MakePrintTable(table);
    table.Open();
    for (const QVariantMap& row : rows) {
        table.Append();
        // Keys missing from a row simply leave their fields unset in that record.
        for (auto it = row.begin(); it != row.end(); ++it)
            table.FieldByName(it.key())->SetAsVariant(it.value());
        table.Post();
    }
    if (!reportKind.isEmpty())
        table.SortOnFields(QStringLiteral("CNT"));
    table.First();
    // The period goes through the shared Paperflow state, so it has to be set before the template
    // is printed.
    Paperflow.ReportPeriodStart = PeriodStart;
    Paperflow.ReportPeriodEnd = PeriodEnd;
    PrintPaperflowTemplate(templateName, DM->GetEnterpriseShortName(moduleKodp()), [&] {
        if (!reportKind.isEmpty())
            AddReportVariables({QStringLiteral("_ТипОтчета=") + reportKind});
        AddReportDataSet(&table, 0, false);
    });
}

void TDocsByModeWnd::PrintDicsRegistry()
{
    // Directions 0 and 1 each have a register template; for any other direction nothing is
    // printed.
    if (DocsType != 0 && DocsType != 1)
        return;
    showPrint(DocsType == 0 ? QStringLiteral("indocreg.dbr") : QStringLiteral("outdocreg.dbr"), RegisterRows(*DM, listedDocuments()));
}

void TDocsByModeWnd::PrintDocsOnControl(int tag)
{
    // For tag 4 byDepartment is true and tag >= 3 asks for overdue rows, so docsoffcontrol.dbr is
    // printed with «по отделам». Tag 1 gives docsoncontrol.dbr with «по исполнителям».
    const bool byDepartment = tag == 2 || tag == 4;
    const QList<QVariantMap> rows = WithWaitWindow(SearchingDataText, [&] {
        return ControlListRows(*DM, listedDocuments(), PeriodStart, PeriodEnd, byDepartment, tag >= 3);
    });
    // With nothing found the print ends here, without an empty report.
    if (rows.isEmpty())
        return;
    showPrint(tag <= 2 ? QStringLiteral("docsoncontrol.dbr") : QStringLiteral("docsoffcontrol.dbr"), rows,
              byDepartment ? QStringLiteral("по отделам") : QStringLiteral("по исполнителям"));
}

void TDocsByModeWnd::PrintInpReport()
{
    // Unlike the control lists, this one does not start from the listed documents: only the two
    // data modules and the period are passed, so the chosen direction and filters play no part.
    const QList<QVariantMap> rows =
        WithWaitWindow(SearchingDataText, [&] { return ReceivedAndExecutedRows(*DM, *DataModuleDocs, PeriodStart, PeriodEnd); });
    if (rows.isEmpty())
        return;
    showPrint(QStringLiteral("docsinpexp.dbr"), rows);
}

}   // namespace paperflow

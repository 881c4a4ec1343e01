/*
 * Fills the "Печать" menu of the limit window and runs the chosen print. Every print first goes
 * through currentLimit, which refuses an empty limit and posts pending edits, so that reports
 * reading the database see what is on screen. Some reports receive only the limit's ID and start
 * date through the shared WS, others get a memory table filled here, and the summary and regional
 * forms are handed to their own functions. The regional items are rebuilt whenever their setup is
 * edited.
 */
#include "modules/waste/ui/limits/SummaryLimitPrints.h"

#include "modules/waste/core/WasteState.h"
#include "modules/waste/core/limits/LimitPrintTable.h"
#include "modules/waste/ui/WastePrint.h"
#include "modules/waste/ui/limits/LimitRegionalForms.h"
#include "modules/waste/ui/limits/RulesWnd.h"
#include "modules/waste/ui/limits/SummaryLimitWnd.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/data/kvMemoryData.h"
#include "shared/report/ReportBinding.h"

#include "platform/files/FileNames.h"

#include <QMenu>
#include <QMessageBox>
#include <QScopeGuard>
#include <QToolBar>

namespace waste {

namespace {

// Kind selects the template and the rows to read, and also becomes part of the action's object
// name.
struct TDocumentItem
{
    const char* Caption;
    int Kind;
};

// Kinds must stay unique across both arrays, because their actions share the name pattern
// PrintKind%1Act. Those from 5 up appear a second time in the three-decimal submenu.
constexpr TDocumentItem Order50Documents[] = {
    {"Документ об утверждении нормативов образования отходов и лимитов на их размещение", 5},
    {"Документ об утверждении нормативов образования отходов и лимитов на их размещение на бланке", 6},
    {"Документ об утверждении нормативов образования отходов и лимитов на их размещение на бланке (на одном листе)", 7},
    {"Лимит", 2},
    {"Лимит на бланке", 3}};
constexpr TDocumentItem RegulationDocuments[] = {{"Лимит", 0}, {"Лимит на бланке", 1}};

}   // namespace

// The window is also the QObject parent, so it deletes this object and window_ stays valid while
// the menu is in use. ToolBar and Scope must be ready before this runs.
TSummaryLimitPrints::TSummaryLimitPrints(TsNewLimitWnd& window)
    : QObject(&window), window_(window)
{
    Menu = AddMenuButton(&window, window.ToolBar, QStringLiteral("Печать"));
    Menu->setObjectName(QStringLiteral("PrintMenu"));
    // Adds one entry whose print runs inside ShowingErrors with the limit window as parent.
    const auto item = [this](QMenu* menu, const QString& caption, const QString& name, std::function<void()> print) {
        QAction* created = menu->addAction(caption);
        created->setObjectName(name);
        connect(created, &QAction::triggered, this, ShowingErrors(&window_, std::move(print)));
        return created;
    };
    QMenu* order50 = Menu->addMenu(QStringLiteral("Печать (приказ № 50 от 25.02.2010)"));
    item(order50, QStringLiteral("Приказ об утверждении нормативов..."), QStringLiteral("PrintOrderAct"),
         [this] { PrintLimitReport(QStringLiteral("waste_50order.dbr")); });
    // The kind is copied into the handler, since the loop variable is gone by the time the entry
    // is clicked.
    for (const TDocumentItem& document : Order50Documents)
        item(order50, QString::fromUtf8(document.Caption), QStringLiteral("PrintKind%1Act").arg(document.Kind),
             [this, kind = document.Kind] { PrintNewLimit(kind, false); });
    QMenu* order50Short = Menu->addMenu(QStringLiteral("Печать (приказ № 50 от 25.02.2010), 3 знака после запятой"));
    for (const TDocumentItem& document : Order50Documents)
        if (document.Kind >= 5)
            item(order50Short, QString::fromUtf8(document.Caption), QStringLiteral("PrintKind%1ShortAct").arg(document.Kind),
                 [this, kind = document.Kind] { PrintNewLimit(kind, true); });
    QMenu* regulation = Menu->addMenu(QStringLiteral("Печать (адм. регламент, утв. 20.09.07 № 643)"));
    for (const TDocumentItem& document : RegulationDocuments)
        item(regulation, QString::fromUtf8(document.Caption), QStringLiteral("PrintKind%1Act").arg(document.Kind),
             [this, kind = document.Kind] { PrintNewLimit(kind, false); });
    QMenu* reports = Menu->addMenu(QStringLiteral("Печать"));
    item(reports, QStringLiteral("Лимиты на размещение отходов"), QStringLiteral("PrintLimitAct"),
         [this] { PrintLimitReport(QStringLiteral("ЛимРазмN.dbr")); });
    item(reports, QStringLiteral("Лимиты на размещение отходов с учетом поступления"), QStringLiteral("PrintReceiptAct"),
         [this] { PrintLimitReport(QStringLiteral("ЛимРазмNp.dbr")); });
    reports->addSeparator();
    SummaryAct = item(reports, QStringLiteral("Печать суммарного лимита на размещение отходов по выбранным промплощадкам"),
                      QStringLiteral("PrintSummaryAct"), [this] { PrintSummary(false); });
    SummaryReceiptAct =
        item(reports, QStringLiteral("Печать суммарного лимита на размещение отходов по выбранным промплощадкам с учетом поступления"),
             QStringLiteral("PrintSummaryReceiptAct"), [this] { PrintSummary(true); });
    // An ObjectId of "-1" marks a group of sites, the only case in which a summary makes sense. It
    // is tested once, so the two entries keep this state for the life of the menu.
    const bool group = window.Scope.ObjectId == QLatin1String("-1");
    SummaryAct->setEnabled(group);
    SummaryReceiptAct->setEnabled(group);
    SetUpFormsAct = item(Menu, QStringLiteral("Настройка региональных форм лимитов (разрешений)"), QStringLiteral("SetUpFormsAct"),
                         [this] { SetUpRegionalForms(); });
    AddLocalForms();
}

// Must be called at the start of each print; false means there is no limit and nothing should be
// printed.
bool TSummaryLimitPrints::currentLimit()
{
    if (window_.Limit->IsEmpty())
        return false;
    // Comes before the posts, so that whatever it passes to the data sets is posted with the rest.
    window_.FinishEditing();
    for (const auto& set : window_.DataSets())
        PostPendingEdit(set.get());
    return true;
}

// Prints through a memory table built for the given kind. A missing template is reported before
// any rows are read.
void TSummaryLimitPrints::PrintNewLimit(int kind, bool threeDecimals)
{
    if (!currentLimit())
        return;
    const QString name = LimitPrintTemplate(kind, threeDecimals);
    const QString path = WS.ModuleFolder + QStringLiteral("шаблоны/") + name;
    if (!FileExists(path)) {
        QMessageBox::critical(&window_, QStringLiteral("Ошибка..."), QStringLiteral("Отсутствует шаблон ") + path);
        return;
    }
    TkvMemoryData table;
    DefineLimitPrintTable(table);
    table.Open();
    // Closes the table on every way out, including an exception while filling or printing.
    const auto closeTable = qScopeGuard([&table] { table.Close(); });
    FillLimitPrintTable(table, ReadLimitPrintRows(CurrentText(window_.Limit, "ID"), kind));
    WS.ReportId = CurrentText(window_.Limit, "ID");
    ShowEngineReport(name, [&table] {
        // Rewinds the table, so the report begins at the first row wherever filling left the
        // cursor.
        table.First();
        AddReportDataSet(&table, 0, false);
    });
}

// Prints a template that gets no table from here: the start date and limit ID in WS are its input
// and must be set before the report is shown.
void TSummaryLimitPrints::PrintLimitReport(const QString& templateName)
{
    if (!currentLimit())
        return;
    WS.PeriodStart = FieldDate(window_.Limit, "LIMD1");
    WS.ReportId = CurrentText(window_.Limit, "ID");
    ShowEngineReport(templateName);
}

// The receipt flag changes only the template; the limit and its start date are passed the same way
// in both cases.
void TSummaryLimitPrints::PrintSummary(bool withReceipt)
{
    if (!currentLimit())
        return;
    PrintGroupSummary(window_.Limit, FieldDate(window_.Limit, "LIMD1"),
                      withReceipt ? QStringLiteral("ЛимРазмNop.dbr") : QStringLiteral("ЛимРазмNo.dbr"));
}

// Called at construction and again after each setup, on the same menu. A chosen entry hands its
// form number to PrintRegionalForm.
void TSummaryLimitPrints::AddLocalForms()
{
    RebuildRegionalFormItems(Menu, [this](int num) { PrintRegionalForm(num); });
}

// Rebuilds the entries even if nothing was changed in the setup, so the menu follows the current
// forms without reopening the window.
void TSummaryLimitPrints::SetUpRegionalForms()
{
    EditRegionalLimitForms();
    AddLocalForms();
}

// Unlike the other prints, this one also passes the limit's end date.
void TSummaryLimitPrints::PrintRegionalForm(int num)
{
    if (!currentLimit())
        return;
    PrintRegionalLimitForm(num, CurrentText(window_.Limit, "ID"), FieldDate(window_.Limit, "LIMD1"),
                           FieldDate(window_.Limit, "LIMD2"));
}

}   // namespace waste

/*
 * Shows the sections of a passport task as a tree and starts, for the current section, the task
 * that fills it or the task or template that prints it. The navigator object RF drives the window:
 * its callbacks dock it, hand over the chosen enterprise and ask for a filter, so RF must be
 * assigned before Execute. Each choice is copied into the shared TS, which the print path reads.
 * Selecting a node sets up the buttons and, in the filling and printing modes, starts the work at
 * once.
 */
#include "modules/tables/ui/FEconsheetM.h"

#include "modules/tables/core/TablesDM.h"
#include "modules/tables/core/TablesState.h"
#include "modules/tables/ui/FEconsheetFilt.h"
#include "modules/tables/ui/FEconsheetR.h"
#include "modules/tables/ui/TablesUi.h"

#include "shared/data/ModuleSettings.h"
#include "shared/nav/RForm.h"
#include "shared/nav/RFormObj.h"
#include "shared/report/ReportBinding.h"
#include "shared/report/TemplatePrint.h"

#include "platform/ui/MessageBoxes.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QScopeGuard>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace tables {

namespace {

// The roles are consecutive and follow the order of the query's columns from dbr on, since the
// constructor stores them in a loop as DbrRole + i.
enum TNodeRole { DbrRole = Qt::UserRole, DllRole, NfRole, InfRole, NfiRole, PyRole };

// Supplies what the template's query lacks: the module's database, its transaction and the routine
// that fills parameters.
void AnswerTemplateQuery(const char* queryText, std::int32_t dataSetId, std::int32_t kind)
{
    AddTemplateQuery(queryText, dataSetId, kind, &DM->MainDB, &DM->MainTR, FillTemplateParameter);
}

}   // namespace

TFEconsheetM::TFEconsheetM(int task, QWidget* owner) : TVestraForm(owner)
{
    setObjectName(QStringLiteral("FEconsheetM"));
    setWindowTitle(QStringLiteral("Экологический паспорт природопользователя"));
    QVBoxLayout* layout = CreateDocPanel();
    ToolBar = new QToolBar(DocPanel);
    ToolBar->setObjectName(QStringLiteral("ToolBar"));
    ToolBar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    FillButton = new QToolButton(ToolBar);
    FillButton->setObjectName(QStringLiteral("FillButton"));
    FillButton->setText(QStringLiteral("Заполнение"));
    ToolBar->addWidget(FillButton);
    DeveloperAct = ToolBar->addAction(QStringLiteral("Разработчик"));
    DeveloperAct->setObjectName(QStringLiteral("DeveloperAct"));
    DeveloperAct->setVisible(false);
    PrintAct = ToolBar->addAction(QStringLiteral("Печать"));
    PrintAct->setObjectName(QStringLiteral("PrintAct"));
    auto* modeMenu = new QMenu(this);
    // An action group is exclusive by default, so checking one mode unchecks the other two.
    auto* modes = new QActionGroup(this);
    const QString modeNames[] = {QStringLiteral("нормальный"), QStringLiteral("заполнение"), QStringLiteral("печать")};
    for (int mode = 0; mode < 3; ++mode) {
        ModeActs[mode] = modeMenu->addAction(modeNames[mode], this, [this, mode] { Mode = mode; });
        ModeActs[mode]->setCheckable(true);
        modes->addAction(ModeActs[mode]);
    }
    ModeActs[0]->setChecked(true);
    ModeButton = new QToolButton(ToolBar);
    ModeButton->setObjectName(QStringLiteral("ModeButton"));
    ModeButton->setText(QStringLiteral("Режим"));
    ModeButton->setMenu(modeMenu);
    ModeButton->setPopupMode(QToolButton::InstantPopup);
    ToolBar->addWidget(ModeButton);
    layout->addWidget(ToolBar);
    Tr = new QTreeWidget(DocPanel);
    Tr->setObjectName(QStringLiteral("Tr"));
    Tr->setHeaderHidden(true);
    layout->addWidget(Tr, 1);
    fillMenu_ = new QMenu(this);

    // The tree of the task's contents, each row under the nearest row before it one level up.
    QList<QTreeWidgetItem*> levels;
    for (const QVariantList& row : DM->QueryRows(
             QStringLiteral("select lev_, name, dbr, dll, nf, inf, nfi, py from econsheetas where tabl = :TABL order by kod"),
             {task})) {
        // After trimming, the last entry of levels is the parent. For levels 0, 1, 3, 2 the second
        // row hangs under the first, the third under the second with its missing level padded, and
        // the fourth cuts the list back to two entries and also hangs under the second. Null or
        // negative levels count as 0.
        const int level = qMax(0, row.at(0).toInt());
        while (levels.size() > level)
            levels.removeLast();
        QTreeWidgetItem* parent = levels.isEmpty() ? nullptr : levels.last();
        auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(Tr);
        item->setText(0, row.at(1).toString());
        for (int i = 0; i < 6; ++i)
            item->setData(0, DbrRole + i, row.at(2 + i));
        while (levels.size() < level)
            levels << item;   // a row deeper than one below its parent hangs under it
        levels << item;
    }
    // The first node is made current before currentItemChanged is connected, so building the
    // window does not run NodeSelected.
    if (QTreeWidgetItem* first = Tr->topLevelItem(0)) {
        Tr->setCurrentItem(first);
        first->setExpanded(true);
    }

    connect(FillButton, &QToolButton::clicked, this, ShowingErrors(this, [this] { Fill(); }));
    connect(PrintAct, &QAction::triggered, this, ShowingErrors(this, [this] { Print(); }));
    connect(DeveloperAct, &QAction::triggered, this, ShowingErrors(this, [this] { ShowDeveloper(); }));
    connect(Tr, &QTreeWidget::currentItemChanged, this, ShowingErrors(this, [this] { NodeSelected(); }));
    connect(Tr, &QTreeWidget::itemDoubleClicked, this, ShowingErrors(this, [this] {
        // A double click calls the methods directly, so it has to respect the state of the buttons
        // itself. Mode 1 fills; the other two modes print.
        if (Mode == 1 ? FillButton->isEnabled() : PrintAct->isEnabled())
            Mode == 1 ? Fill() : Print();
    }));
    setWindowState(Qt::WindowMaximized);
}

// The dialog is also a child of this window. Deleting it here takes it off the list of children,
// so Qt does not delete it again; null is harmless if no filter was ever asked for.
TFEconsheetM::~TFEconsheetM()
{
    delete FilterDialog;
}

void TFEconsheetM::Execute()
{
    // The callbacks are stored in RF and may be called after the window is gone; the guarded
    // pointer then reads as null.
    QPointer<TFEconsheetM> self = this;
    RF->OnBeforeShow = [self](TRFormObj* sender) {
        if (sender->Window())
            DockIntoNavigator(self, sender->Window()->Panel70);
        HideWaitWindow();
    };
    // The navigator names the panel that holds the window whenever its layout changes.
    RF->OnResizeDockWindow = [self](QWidget* panel) {
        DockIntoNavigator(self, panel);
    };
    RF->OnOpenBase = [self] {
        // ShowingErrors returns a callable, and the trailing parentheses run it at once.
        if (self)
            ShowingErrors(self, [self] { self->RFOpenBase(); })();
    };
    RF->OnSetFilter = [self](const QString&, const QString& factory, bool tooMany) {
        if (!self)
            return;
        if (!self->FilterDialog)
            self->FilterDialog = new TFEconsheetFilt(self);
        // With a MaxFetch of 500 the title of an overfull list begins "Количество
        // предприятий>500".
        self->FilterDialog->setWindowTitle(tooMany ? QStringLiteral("Количество предприятий>") +
                                                         QString::number(self->RF->MaxFetch) +
                                                         QStringLiteral(". Выберите природопользователей")
                                                   : QStringLiteral("Выберите природопользователей"));
        // Accepting with an empty condition counts as cancelling: the navigator keeps its present
        // filter.
        if (self->FilterDialog->exec() != QDialog::Accepted || self->FilterDialog->Condition.isEmpty())
            return;
        // The condition and the enterprise are in place before the filter is switched on.
        self->RF->FilterAll = self->FilterDialog->Condition;
        self->RF->Factory = factory;
        self->RF->SetFilterUse(true);
    };
    RF->Execute();
    // The waste module's choice of a standards project does not outlive the passport's contents.
    DM->ExecQuerySQL(QStringLiteral("delete from const where id = 5514"));
    // Commits the deletion but keeps the transaction context, so data sets on it can stay open.
    DM->MainTR.CommitRetaining();
}

// Copies the navigator's choice into the window and into TS before NodeSelected, which may start a
// task or a report at once. With an empty enterprise code the toolbar is hidden and NodeSelected
// returns without doing anything.
void TFEconsheetM::RFOpenBase()
{
    Kodp = RF->Factory;
    Region = RF->Region;
    TS.Kodp = Kodp;
    TS.Region = Region;
    ToolBar->setVisible(!Kodp.isEmpty());
    NodeSelected();
}

// No item gives empty strings and 0, which the callers treat as nothing to start. Trimming keeps a
// field of blanks from passing as filled.
TContentsNode TFEconsheetM::Node(const QTreeWidgetItem* item) const
{
    TContentsNode node;
    if (!item)
        return node;
    node.Dbr = item->data(0, DbrRole).toString().trimmed();
    node.Dll = item->data(0, DllRole).toString().trimmed();
    node.Nf = item->data(0, NfRole).toInt();
    node.Inf = item->data(0, InfRole).toString().trimmed();
    node.Nfi = item->data(0, NfiRole).toString().trimmed();
    node.Py = item->data(0, PyRole).toString().trimmed();
    return node;
}

void TFEconsheetM::NodeSelected()
{
    if (Kodp.isEmpty())
        return;
    const TContentsNode node = Node(Tr->currentItem());
    FillButton->setEnabled(!node.Inf.isEmpty() && !node.Nfi.isEmpty());
    fillMenu_->clear();
    // A list in Inf holds the library first and then the captions, while Nfi holds just the task
    // numbers, hence k - 1. For "lib;A;B" and "3;4", k = 2 pairs A with 3 and k = 3 pairs B with
    // 4; k = 4 finds no caption and ends the loop. A task that is blank or not a number ends it
    // too, dropping the captions after it.
    if (node.Inf.contains(QLatin1Char(';'))) {
        const QString library = node.Inf.section(QLatin1Char(';'), 0, 0);
        for (int k = 2;; ++k) {
            const QString caption = GetDelimitedItem(node.Inf, QLatin1Char(';'), k);
            const int task = GetDelimitedItem(node.Nfi, QLatin1Char(';'), k - 1).trimmed().toInt();
            if (caption.isEmpty() || task == 0)
                break;
            const QString py = node.Py;
            // Everything is captured by value, because the action runs long after node and the
            // loop's variables are gone.
            fillMenu_->addAction(caption, this, ShowingErrors(this, [this, library, task, py] {
                startWithYear(py, [library, task] { StartModuleTask(library, task); });
            }));
        }
        FillButton->setMenu(fillMenu_);
        FillButton->setPopupMode(QToolButton::InstantPopup);
    } else {
        FillButton->setMenu(nullptr);
    }
    PrintAct->setEnabled(!node.Dbr.isEmpty() || (!node.Dll.isEmpty() && node.Nf != 0));
    // A node with a menu is never filled automatically, since the user has to pick one of its
    // tasks first.
    if (Mode == 1 && FillButton->isEnabled() && !FillButton->menu())
        Fill();
    else if (Mode == 2 && PrintAct->isEnabled())
        Print();
}

// Runs start with the year set to 0 when py is "1", and with the current year otherwise. The guard
// restores both TS.Year and CurYear even if start throws. They are restored as soon as start
// returns, so the year must be read before then.
void TFEconsheetM::startWithYear(const QString& py, const std::function<void()>& start)
{
    const int year = TS.Year;
    const auto restore = qScopeGuard([year] {
        TS.Year = year;
        CurYear = year;
    });
    if (py == QLatin1String("1")) {
        TS.Year = 0;
        CurYear = 0;
    }
    start();
}

void TFEconsheetM::Fill()
{
    // Nodes with several tasks are turned away here, which also covers a double click on them;
    // their tasks start from the menu alone.
    const TContentsNode node = Node(Tr->currentItem());
    if (node.Inf.isEmpty() || node.Nfi.isEmpty() || node.Inf.contains(QLatin1Char(';')))
        return;
    startWithYear(node.Py, [&node] { StartModuleTask(node.Inf, node.Nfi.toInt()); });
}

void TFEconsheetM::Print()
{
    // A nonzero PrintMode lets only the equal Variant print: with PrintMode 2 and Variant 1
    // nothing happens, and 0 lets every variant through.
    if (TS.PrintMode != 0 && TS.PrintMode != TS.Variant)
        return;
    const TContentsNode node = Node(Tr->currentItem());
    startWithYear(node.Py, [&node] {
        // A library task goes before a template when the node has both.
        if (!node.Dll.isEmpty() && node.Nf != 0) {
            StartModuleTask(node.Dll, node.Nf);
            return;
        }
        if (node.Dbr.isEmpty())
            return;
        // The shared report variables are set before the template runs, so that its queries meet
        // the current enterprise and region.
        CurKODP = TS.Kodp;
        CurRegion = TS.Region;
        PrintReportTemplate(node.Dbr, AnswerTemplateQuery, [] { AddContextReportVariables(TS.Kodp, nullptr); });
    });
}

void TFEconsheetM::ShowDeveloper()
{
    if (Kodp.isEmpty())
        return;
    TFEconsheetR developer(Kodp, Region, this);
    developer.exec();
}

}   // namespace tables

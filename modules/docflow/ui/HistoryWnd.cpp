/*
 * Shows the actions recorded for one case or material within a period, in a read-only grid. The
 * constructor sets the period to a whole year and builds the window but loads nothing;
 * UpdateData() must follow to run the query and set the title. Changing the period stores the new
 * dates, moves the module's year and reloads through the same method. CurYear is shared with the
 * rest of the module, so a period chosen here outlives the window.
 */
#include "modules/docflow/ui/HistoryWnd.h"

#include "modules/docflow/core/DM.h"
#include "modules/docflow/core/DocumentHistory.h"
#include "modules/docflow/core/PaperflowState.h"

#include "shared/data/ModuleSettings.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/forms/ColumnStatusBar.h"
#include "shared/forms/FormControls.h"
#include "shared/forms/IntervalDlg.h"
#include "shared/forms/ShowHelp.h"
#include "shared/forms/WaitWindow.h"
#include "shared/grids/GridColumnSpecs.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/DataSource.h"
#include "platform/text/DateTime.h"
#include "platform/ui/MessageBoxes.h"

#include <QLabel>
#include <QMenu>
#include <QResizeEvent>
#include <QToolBar>
#include <QVBoxLayout>

namespace paperflow {

THistorywnd::THistorywnd(const QString& id) : TVestraForm(nullptr), Id(id)
{
    setObjectName(QStringLiteral("Historywnd"));
    setWindowTitle(QStringLiteral("Действия над документом"));
    // The window is still hidden, so Qt holds the resize event until it is shown; resizeEvent()
    // uses KVGrid, which does not exist yet at this point.
    resize(640, 470);
    // If this yields 2024, the period is 01.01.2024 to 31.12.2024.
    const int year = YearOrCurrent(CurYear);
    PeriodStart = QDate(year, 1, 1);
    PeriodEnd = QDate(year, 12, 31);
    Data = std::make_unique<TkvIBDataSet>(&DM->MainDB, &DM->MainTR);
    Data->ForcedRefresh = true;
    DataSource = std::make_unique<TDataSource>(Data.get());

    // Returns the action it connects, so each one can be created, wired and stored in a single
    // statement.
    const auto on = [this](QAction* action, auto slot) {
        connect(action, &QAction::triggered, this, ShowingErrors(this, slot));
        return action;
    };
    PeriodAct = on(AddFormAction(this, "PeriodAct", QStringLiteral("Период")), [this] { PeriodActExecute(); });
    FindAct = on(AddFormAction(this, "FindAct", QStringLiteral("Поиск")),
                 [this] { KVGrid->ShowFindDialog(QStringLiteral("Поиск...")); });
    FindAct->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F));
    CloseAct = on(AddFormAction(this, "CloseAct", QStringLiteral("Назад")), [this] { close(); });
    CloseAct->setShortcut(QKeySequence(Qt::ALT | Qt::Key_F4));
    HelpAct = on(AddFormAction(this, "HelpAct", QStringLiteral("Помощь"), QString(), Qt::Key_F1),
                 [] { OpenHelpFile(ProgramPath + QStringLiteral("help/docproc.chm"), QStringLiteral("1.html#hist")); });

    auto* column = new QVBoxLayout(this);
    auto* top = new QToolBar(this);
    top->setObjectName(QStringLiteral("SmallBar"));
    top->setToolButtonStyle(Qt::ToolButtonTextOnly);
    AddMenuButton(this, top, QStringLiteral("Файл"))->addActions({FindAct, PeriodAct, CloseAct});
    top->addAction(HelpAct);
    column->addWidget(top);
    auto* bar = new QToolBar(this);
    bar->setObjectName(QStringLiteral("ToolBar"));
    bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    bar->addActions({PeriodAct, FindAct, CloseAct});
    column->addWidget(bar);
    TitlePanel = new QLabel(this);
    TitlePanel->setObjectName(QStringLiteral("TitlePanel"));
    column->addWidget(TitlePanel);
    KVGrid = new TKVGrid(this);
    KVGrid->setObjectName(QStringLiteral("KVGrid"));
    KVGrid->ReadOnly = true;
    // The order matters: ActionColumn is the index 1 of CURRENT_VALUE, the column ResizeColumns()
    // stretches. Putting a column before it means changing that constant.
    AddGridColumns(KVGrid, {{"PDATE", "Дата", "Дата изменения", 80},
                            {"CURRENT_VALUE", "Действие", "Суть изменения", 70},
                            {"PUSER", "Пользователь", "Пользователь", 150},
                            {"PCOMPUTER", "Компьютер", "Компьютер", 150}});
    KVGrid->SetDataSource(DataSource.get());
    column->addWidget(KVGrid, 1);
    column->addWidget(NewColumnStatusBar(this, StatusPanel));
}

// With a client width of 600 and the other columns at 80, 150 and 150, the action column gets 600
// - 380 - 16 = 204.
void THistorywnd::ResizeColumns()
{
    StretchColumn(KVGrid, ActionColumn, 16);
}

void THistorywnd::resizeEvent(QResizeEvent* event)
{
    TVestraForm::resizeEvent(event);
    ResizeColumns();
}

// The grid is a child widget and is deleted by the base class after the members DataSource and
// Data are gone, so it has to let go of the source first.
THistorywnd::~THistorywnd()
{
    KVGrid->SetDataSource(nullptr);
}

// The old query is closed before its text is replaced, and the parameters are bound after the text
// that names them and before Open(). The title is read anew with each reload.
void THistorywnd::UpdateData(bool showWait)
{
    WithWaitWindow(showWait ? SearchingDataText : QString(), [this] {
        Data->CloseAndClearSql();
        Data->SelectSQL().SetText(HistorySelectSql);
        Data->Params().ParamByName(QStringLiteral("pIDM")).SetAsString(Id);
        Data->Params().ParamByName(QStringLiteral("pBD")).SetAsDate(DateFromQt(PeriodStart));
        Data->Params().ParamByName(QStringLiteral("pED")).SetAsDate(DateFromQt(PeriodEnd));
        Data->Open();
        TitlePanel->setText(HistoryTitle(*DM, Id));
        ResizeColumns();
    });
}

void THistorywnd::PeriodActExecute()
{
    TDateTime first = DateFromQt(PeriodStart);
    TDateTime last = DateFromQt(PeriodEnd);
    // A nonzero result leaves here before the dates or CurYear are touched, and without a reload.
    if (SelectPeriodWithPresets(first, last) != 0)
        return;
    PeriodStart = DateToQt(first);
    PeriodEnd = DateToQt(last);
    // Only the end counts: a period from 01.11.2023 to 31.01.2024 sets 2024, and the next history
    // window starts from that year.
    CurYear = PeriodEnd.year();
    UpdateData(true);
}

// The wait window covers both the building of the form and the first load, which is why
// UpdateData() is told not to show its own. It is freed before the modal loop starts, or it would
// stay up beside the open form.
void ShowDocumentHistory(const QString& id)
{
    QPointer<QWidget> wait = BuildWaitWindow(SearchingDataText);
    THistorywnd window(id);
    window.UpdateData(false);
    FreeWaitForm(wait);
    window.ShowModal();
}

}   // namespace paperflow

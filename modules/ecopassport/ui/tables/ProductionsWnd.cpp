#include "modules/ecopassport/ui/tables/ProductionsWnd.h"

#include "modules/ecopassport/core/tables/ProductionTables.h"
#include "modules/ecopassport/ui/tables/TableServices.h"
#include "modules/ecopassport/ui/tables/TableStatusBar.h"

#include "shared/data/ModuleSettings.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/forms/FormControls.h"
#include "shared/forms/ModuleDM.h"
#include "shared/grids/GridColumnSpecs.h"
#include "shared/grids/KVGrid.h"
#include "shared/report/ReportBinding.h"

#include "platform/data/Field.h"
#include "platform/data/Params.h"
#include "platform/db/IBTransaction.h"
#include "platform/ui/DBMemo.h"
#include "platform/ui/MessageBoxes.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QLabel>
#include <QMenu>
#include <QResizeEvent>
#include <QToolBar>
#include <QVBoxLayout>

namespace naturecard {

TwT41::TwT41(QWidget* parent) : TPassportListForm(parent)
{
    setObjectName(QStringLiteral("wT41"));
    setWindowTitle(QStringLiteral("Краткая характеристика производств, таблица 4.1"));
    setMinimumSize(500, 300);
    kvDataSet->SetTablename(QStringLiteral("TABLE41"));
    kvDataSet->AutoGen = true;

    ChooseAct = AddFormAction(this, "ChooseAct", QStringLiteral("Выбор"), QStringLiteral("Выбор производства"));
    PrintAct = AddFormAction(this, "PrintAct", QStringLiteral("Печать"), QString(), QKeySequence(Qt::CTRL | Qt::Key_P));
    HelpAct = AddFormAction(this, "HelpAct", QStringLiteral("Помощь"), QString(), Qt::Key_F1);
    HelpAct->setEnabled(false);   // the table has no help of its own
    connect(AddAct, &QAction::triggered, this, ShowingErrors(this, [this] { AddActExecute(); }));
    connect(ChooseAct, &QAction::triggered, this, ShowingErrors(this, [this] { ChooseActExecute(); }));
    connect(PrintAct, &QAction::triggered, this, ShowingErrors(this, [this] { PrintActExecute(); }));
    QMenu* file = AddMenuButton(this, TopToolBar, QStringLiteral("Файл"));
    file->addAction(AddAct);
    file->addAction(ChooseAct);
    file->addAction(DelAct);
    file->addAction(PrintAct);
    file->addAction(CloseAct);
    TopToolBar->addAction(HelpAct);

    ToolBar1->addAction(AddAct);
    ToolBar1->addAction(DelAct);
    ToolBar1->addAction(PrintAct);
    ToolBar1->addAction(CloseAct);

    DBGrid = new TKVGrid(this);
    DBGrid->setObjectName(QStringLiteral("DBGrid"));
    DBGrid->SetOptions(TGridOptions(dgEditing) | dgTitles | dgIndicator | dgTabs);
    DBGrid->SetDataSource(DataSource);
    SetGridColumns(DBGrid, {{"KPP", "Код", "", 60},
                            {"NAME", "Наименование производства", "", 200},
                            {"GOD", "Год ввода", "", 60},
                            {"PROD", "Характеристика выпускаемой продукции", "", 200}});
    DBGrid->Column(0)->SetReadOnly(true);
    DBGrid->Column(1)->SetReadOnly(true);
    DBGrid->OnDblClick = [this](QObject*) {
        const int column = DBGrid->SelectedIndex();
        if ((column == 0 || column == 1) && !kvDataSet->IsEmpty() && kvDataSet->State() == dsBrowse)
            ShowingErrors(this, [this] { ChooseActExecute(); })();
    };

    auto* names = new QWidget(this);
    auto* grid = new QGridLayout(names);
    grid->addWidget(new QLabel(QStringLiteral("Наименование\r\nпроизводства:"), names), 0, 0);
    NameMemo = BoundMemo(names, DataSource, QStringLiteral("NAME"), true, 60);
    grid->addWidget(NameMemo, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Характеристика\r\nвыпускаемой продукции:"), names), 1, 0);
    ProdMemo = BoundMemo(names, DataSource, QStringLiteral("PROD"), true, 60);
    grid->addWidget(ProdMemo, 1, 1);

    AddContent(DBGrid, 1);
    AddContent(names);

    StatusBar->Follow([this] { return kvDataSet; }, false);   // the hint of the focused control alone
    UpdateActionsOnFocusChange();
    FormCreate();
}

TwT41::~TwT41()
{
    DBGrid->SetDataSource(nullptr);
    NameMemo->SetDataSource(nullptr);
    ProdMemo->SetDataSource(nullptr);
}

void TwT41::FormCreate()
{
    open();
    setWindowState(windowState() | Qt::WindowMaximized);
}

void TwT41::open()
{
    OpenPassportList(kvDataSet, Table41Select(summary_), summary_);
    UpdateActions();
}

void TwT41::SetSummaryMode(bool value)
{
    if (value == summary_)
        return;
    summary_ = value;
    open();
}

void TwT41::AddActExecute()
{
    if (!kvDataSet->CanInsert)
        return;
    kvDataSet->Append();
    ChooseActExecute();
}

void TwT41::ChooseActExecute()
{
    if (!kvDataSet->Active() || !kvDataSet->CanEdit)
        return;
    StoreClassifierCode(kvDataSet, QStringLiteral("KPP"), QStringLiteral("klproiz"));
}

void TwT41::PrintActExecute()
{
    PostPending(kvDataSet);
    PrintReportTemplate(QStringLiteral("PASP_T41.dbr"), [this] { AddReportDataSet(kvDataSet, 0, false); });
}

void TwT41::PostPendingRows()
{
    PostPending(kvDataSet, true);
}

// NAME and PROD share what the code, the year and a margin leave.
void TwT41::resizeEvent(QResizeEvent* event)
{
    TPassportListForm::resizeEvent(event);
    const int rest = DBGrid->viewport()->width() - DBGrid->ColumnWidth(0) - DBGrid->ColumnWidth(2) - 17;
    if (rest > 40) {
        DBGrid->Column(1)->SetWidth((rest + 1) / 2);
        DBGrid->Column(3)->SetWidth(rest / 2);
    }
}

}   // namespace naturecard

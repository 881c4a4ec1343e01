#include "modules/ecopassport/ui/tables/ConsumerTableWnd.h"

#include "modules/ecopassport/core/DM.h"
#include "modules/ecopassport/core/tables/EnergyTables.h"
#include "modules/ecopassport/ui/tables/ListWindowParts.h"
#include "modules/ecopassport/ui/tables/TableServices.h"

#include "shared/data/ModuleSettings.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/forms/FormControls.h"
#include "shared/grids/KVGrid.h"

#include "platform/ui/MessageBoxes.h"

#include <QAction>
#include <QMenu>
#include <QToolBar>

namespace naturecard {

TConsumerTableWnd::TConsumerTableWnd(const TConsumerTableSpec& spec, QWidget* parent) : TPassportListForm(parent), spec_(spec)
{
    setObjectName(QLatin1String(spec.ObjectName));
    setWindowTitle(spec.Caption);
    setMinimumSize(500, 300);
    kvDataSet->SetTablename(spec.Table);
    kvDataSet->PostAfterEdit = spec.PostAfterEdit;

    CloseAct->setText(QStringLiteral("Назад"));
    DelAct->disconnect(this);
    connect(AddAct, &QAction::triggered, this, ShowingErrors(this, [this] { AddActExecute(); }));
    connect(DelAct, &QAction::triggered, this, ShowingErrors(this, [this] { DelActExecuteAsking(); }));
    PrintAct = AddFormAction(this, "PrintAct", QStringLiteral("Печать"), QString(), QKeySequence(Qt::CTRL | Qt::Key_P));
    connect(PrintAct, &QAction::triggered, this, ShowingErrors(this, [this] { PrintActExecute(); }));
    HelpAct = SetFileMenu(this, {AddAct, DelAct, PrintAct, CloseAct});
    Action1 = nullptr;
    if (spec.Seeded) {
        Action1 = AddFormAction(this, "Action1", QStringLiteral("номера цехов"));
        connect(Action1, &QAction::triggered, this, ShowingErrors(this, [this] { ActionExecute(); }));
        AddMenuButton(this, ToolBar1, QStringLiteral("Заполнить"))->addAction(Action1);
    }
    for (QAction* action : {AddAct, DelAct, PrintAct, CloseAct})
        ToolBar1->addAction(action);

    DBGrid = new TKVGrid(this);
    DBGrid->setObjectName(QStringLiteral("DBGrid"));
    DBGrid->SetOptions(TGridOptions(dgEditing) | dgTitles | dgIndicator | dgTabs);
    DBGrid->SetDataSource(DataSource);
    StretchColumnsOnResize(DBGrid, spec.Stretch);

    OpenPassportList(kvDataSet, ConsumerSelect(spec.Table), false);
    setWindowState(windowState() | Qt::WindowMaximized);
}

TConsumerTableWnd::~TConsumerTableWnd()
{
    DetachDataControls(this);
}

void TConsumerTableWnd::ActionExecute()
{
    if (!Action1 || !kvDataSet->CanInsert)
        return;
    PostPendingRows();
    RefillAsking(nullptr, kvDataSet, [table = spec_.Table] {
        const QVariantList context{CurKODP, CurRegion, CurYear};
        DM->ExecSql(SeedDeleteStatement(table), context);
        DM->ExecSql(SeedInsertStatement(table), context);
    });
    StretchColumns(DBGrid, spec_.Stretch);
}

void TConsumerTableWnd::AddActExecute()
{
    if (kvDataSet->CanInsert)
        kvDataSet->Append();
}

void TConsumerTableWnd::DelActExecuteAsking()
{
    DeleteCurrentAsking(this, kvDataSet, QStringLiteral("NPOTR"));
}

void TConsumerTableWnd::PrintActExecute()
{
    PostPendingRows();
    PrintReportTemplate(spec_.Report);
}

}   // namespace naturecard

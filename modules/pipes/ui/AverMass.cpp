#include "modules/pipes/ui/AverMass.h"

#include "modules/pipes/core/DM.h"
#include "modules/pipes/ui/FocusHint.h"
#include "modules/pipes/ui/PipeInfoWnd.h"
#include "modules/pipes/ui/WindowEntries.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/forms/FormControls.h"
#include "shared/forms/WaitWindow.h"
#include "shared/grids/GridColumnSpecs.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/DataSource.h"
#include "platform/host/WindowHandle.h"
#include "platform/ui/MessageBoxes.h"

#include <QAction>
#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QSplitter>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace pipes {

TAverMassWnd::TAverMassWnd(const QString& elementId, QWidget* parent) : QDialog(parent), ElementId(elementId)
{
    setObjectName(QStringLiteral("AverMassWnd"));
    setWindowTitle(QStringLiteral("Средняя масса потерь"));
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    RISK_ELEM = std::make_unique<TkvIBDataSet>(&DM->MainDB, &DM->MainTR);
    RISK_ELEM->SetTablename(QStringLiteral("RISK_ELEM"));
    RISK_ELEM->CanEdit = false;
    RISK_ELEM->CanInsert = false;
    RISK_ELEM->CanDelete = false;
    DataSource = std::make_unique<TDataSource>(RISK_ELEM.get());

    GetPIAct = new QAction(QStringLiteral("Хар-ка участка"), this);
    GetPIAct->setObjectName(QStringLiteral("GetPIAct"));
    connect(GetPIAct, &QAction::triggered, this, ShowingErrors(this, [this] { GetPIActExecute(); }));
    CloseAct = new QAction(QStringLiteral("Выход"), this);
    CloseAct->setObjectName(QStringLiteral("CloseAct"));
    connect(CloseAct, &QAction::triggered, this, &QDialog::close);
    HelpAct = new QAction(QStringLiteral("Помощь"), this);
    HelpAct->setShortcut(Qt::Key_F1);
    HelpAct->setEnabled(false);   // the window has no help topic
    addActions({GetPIAct, CloseAct, HelpAct});

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    auto* bars = new QHBoxLayout;
    auto* toolBar2 = new QToolBar(this);
    toolBar2->setObjectName(QStringLiteral("ToolBar2"));
    AddMenuButton(this, toolBar2, QStringLiteral("Файл"))->addAction(CloseAct);
    toolBar2->addAction(HelpAct);
    toolBar2->addAction(CloseAct);
    bars->addWidget(toolBar2);
    ToolBar1 = new QToolBar(this);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    ToolBar1->setToolButtonStyle(Qt::ToolButtonTextOnly);
    GetPIButton = new QToolButton(ToolBar1);
    GetPIButton->setDefaultAction(GetPIAct);
    ToolBar1->addWidget(GetPIButton);
    bars->addWidget(ToolBar1, 1);
    column->addLayout(bars);

    auto* split = new QSplitter(Qt::Vertical, this);
    const auto titled = [split](const QString& caption) {
        auto* holder = new QWidget(split);
        auto* holderColumn = new QVBoxLayout(holder);
        holderColumn->setContentsMargins(0, 0, 0, 0);
        holderColumn->addWidget(new QLabel(caption, holder));
        split->addWidget(holder);
        return holderColumn;
    };
    QVBoxLayout* sections = titled(QStringLiteral("Участки трубопровода"));
    KVGrid = new TKVGrid;
    KVGrid->setObjectName(QStringLiteral("KVGrid"));
    KVGrid->ReadOnly = true;
    KVGrid->SetDataSource(DataSource.get());
    SetGridColumns(KVGrid, {{"NAIM", "Наименование участка", "Наименование участка", 150},
                            {"XAR", "Характеристика", "Характеристика", 150},
                            {"KOL", "Протяженность", "Протяженность участка", 110},
                            {"UVER", "Усл. вероятность", "Условная вероятность утечки", 100}});
    sections->addWidget(KVGrid, 1);
    QVBoxLayout* scenarios = titled(QStringLiteral("Список сценариев"));
    DBGrid = new TKVGrid;
    DBGrid->setObjectName(QStringLiteral("DBGrid"));
    DBGrid->ReadOnly = true;
    SetGridColumns(DBGrid, {{"", "№ сценария", "", 70}});
    scenarios->addWidget(DBGrid, 1);
    column->addWidget(split, 1);

    AddFocusHintStatus(this, column);
    resize(800, 600);
}

TAverMassWnd::~TAverMassWnd()
{
    // the focus moves while the children go: the window no longer follows it
    disconnect(qApp, nullptr, this, nullptr);
    KVGrid->SetDataSource(nullptr);
}

void TAverMassWnd::UpdateTable()
{
    RISK_ELEM->CloseAndClearSql();
    RISK_ELEM->SelectSQL().SetText(
        QStringLiteral("select * from RISK_ELEM where ID1=:ID1 and ID2 is not null and GS(ID2)<>''"));
    RISK_ELEM->Params().ParamByName(QStringLiteral("ID1")).SetAsString(ElementId);
    RISK_ELEM->Open();
    ResizeColumns(0);
}

void TAverMassWnd::GetPIActExecute()
{
    if (!RISK_ELEM->Active() || RISK_ELEM->IsEmpty())
        return;
    ShowPipeSectionCard(ToolBar1->mapToGlobal(QPoint(GetPIButton->x(), GetPIButton->y() + GetPIButton->height())),
                        RISK_ELEM->FieldByName(QStringLiteral("ID2"))->AsString());
}

void TAverMassWnd::ResizeColumns(int grid)
{
    if (grid != 0)
        return;
    const int client = KVGrid->viewport()->width();
    const int kol = KVGrid->Columns()[2]->Width(), uver = KVGrid->Columns()[3]->Width();
    KVGrid->Columns()[0]->SetWidth(std::max(40, (client - kol - uver - 16) / 2));
    KVGrid->Columns()[1]->SetWidth(std::max(40, client - KVGrid->Columns()[0]->Width() - kol - uver - 18));
}

void TAverMassWnd::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    ResizeColumns(0);
}

QString ShowAverMassWindow(QPointer<QWidget>& waitForm, const QString& elementId)
{
    if (elementId.isEmpty()) {
        FreeWaitForm(waitForm);
        return QString();
    }
    TAverMassWnd window(elementId, ApplicationWindow());
    window.setWindowState(window.windowState() | Qt::WindowMaximized);
    window.UpdateTable();
    FreeWaitForm(waitForm);
    window.raise();
    window.exec();
    return window.Result;
}

void RegisterAverMassEntry()
{
    RegisterWindowEntry(QStringLiteral("ShowAverMassWnd"),
                        [](TWindowCall& call) { return ShowAverMassWindow(call.WaitForm, call.RecordId); });
}

}   // namespace pipes

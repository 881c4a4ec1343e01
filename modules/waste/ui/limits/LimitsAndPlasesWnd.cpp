#include "modules/waste/ui/limits/LimitsAndPlasesWnd.h"

#include "modules/waste/core/DM.h"
#include "modules/waste/core/WasteState.h"
#include "modules/waste/core/limits/CapacityRows.h"
#include "modules/waste/ui/inventory/InventoryWnd.h"
#include "modules/waste/ui/limits/CapacityWindowKit.h"
#include "modules/waste/ui/limits/NewLimitWnd.h"
#include "modules/waste/ui/project/ProjectSectionWnd.h"
#include "modules/waste/ui/registers/RegisterCommon.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/forms/MessageForm.h"
#include "shared/forms/ShowHelp.h"
#include "shared/grids/GridColumnSpecs.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/DataSource.h"
#include "platform/ui/DBGridColumns.h"

#include <QLabel>
#include <memory>
#include <QMenuBar>
#include <QToolBar>
#include <QVBoxLayout>

namespace waste {

TLimitsAndPlasesWnd::TLimitsAndPlasesWnd() : TVestraForm(nullptr)
{
    setObjectName(QStringLiteral("LimitsAndPlasesWnd"));
    setWindowTitle(QStringLiteral("Лимиты на размещение отходов"));
    Limits = CreateWasteDataSet(this);
    Limits->Name = QStringLiteral("WASTE_PMAIN");
    Limits->CanEdit = Limits->CanInsert = Limits->CanDelete = false;
    LimitSource = new TDataSource(Limits);

    auto* layout = new QVBoxLayout(this);
    auto* menu = new QMenuBar(this);
    QMenu* fileMenu = menu->addMenu(QStringLiteral("Файл"));
    auto* tools = new QToolBar(this);
    tools->setToolButtonStyle(Qt::ToolButtonTextOnly);
    LimitAct = AddWindowAction(this, QStringLiteral("Лимит"), "LimitAct", QKeySequence(), [this] { ShowLimit(); });
    fileMenu->addAction(LimitAct);
    tools->addAction(LimitAct);
    tools->addAction(AddWindowAction(this, QStringLiteral("Поиск"), "FindAct", QKeySequence(Qt::CTRL | Qt::Key_F),
                                     [this] { LimitGrid->ShowFindDialog(QStringLiteral("Поиск...")); }));
    tools->addAction(AddWindowAction(this, QStringLiteral("Помощь"), "HelpAct", QKeySequence(Qt::Key_F1),
                                     [] { ShowHelp(QStringLiteral("topwaste.chm"), QStringLiteral("rm022.htm")); }));
    QAction* close = AddWindowAction(this, QStringLiteral("Назад"), "CloseAct", QKeySequence(Qt::ALT | Qt::Key_F4), [this] { reject(); });
    fileMenu->addAction(close);
    tools->addAction(close);
    layout->setMenuBar(menu);
    layout->addWidget(tools);
    TitleLabel = new QLabel(this);
    TitleLabel->setObjectName(QStringLiteral("TitleLabel"));
    layout->addWidget(TitleLabel);
    LimitGrid = new TKVGrid(this);
    LimitGrid->setObjectName(QStringLiteral("LimitGrid"));
    LimitGrid->ReadOnly = true;
    AddGridColumns(LimitGrid, {{"NAIP", "Природопользователь", "Наименование природопользователя", 200},
                               {"LIMN", "№ лимита", "№ лимита", 90},
                               {"LIMD3", "Выдан", "Дата выдачи лимита", 80},
                               {"LIMD1", "Действует с", "Дата начала действия лимита", 80},
                               {"LIMD2", "Действует по", "Дата окончания действия лимита", 80}});
    LimitGrid->SetDataSource(LimitSource);
    LimitGrid->OnTitleClick = [this](TColumn* column) {
        if (!column || !column->Field())
            return;
        const QString field = column->Field()->FieldName;
        ShowingErrors(this, [this, field] { UpdateData(true, ToggledOrder(Order, field)); })();
    };
    layout->addWidget(LimitGrid, 1);
}

TLimitsAndPlasesWnd::~TLimitsAndPlasesWnd()
{
    LimitGrid->SetDataSource(nullptr);
    delete LimitSource;
}

void TLimitsAndPlasesWnd::UpdateData(bool showWait, const QString& order)
{
    WithSearchWait(showWait, [&] {
        const QString object =
            DM->GetSqlValue(QStringLiteral("select trim(coalesce(NAME, '') || ' ' || coalesce(NAIP, '')) from POLIGONS where ID = ?"),
                            QVariantList{ObjectId});
        TitleLabel->setText(WorkRegionTitle() + QStringLiteral(", лимиты на размещение отходов на ") + object);
        Order = order;
        OpenNamed(Limits, LimitsOnObjectSelect(ObjectId, order));
        LimitAct->setEnabled(!Limits->IsEmpty());
    });
}

void TLimitsAndPlasesWnd::ResizeColumns()
{
    int others = 0;
    for (int column = 1; column < 5; ++column)
        others += LimitGrid->ColumnWidth(column);
    LimitGrid->Column(0)->SetWidth(std::max(100, LimitGrid->viewport()->width() - others - 16));
}

void TLimitsAndPlasesWnd::resizeEvent(QResizeEvent* event)
{
    TVestraForm::resizeEvent(event);
    ResizeColumns();
}

void TLimitsAndPlasesWnd::ShowLimit()
{
    if (Limits->IsEmpty())
        return;
    const QString kodp = WS.Kodp;
    const int year = WS.Year;
    const bool readOnly = WS.ReadOnly;
    const auto restore = [&] {
        WS.Kodp = kodp;
        WS.Year = year;
        WS.ReadOnly = readOnly;
    };
    WS.Kodp = CurrentText(Limits, "KODP");
    WS.Year = 0;
    WS.ReadOnly = true;
    try {
        ShowNewLimitWnd(CurrentText(Limits, "ID"), QString());
    } catch (...) {
        restore();
        throw;
    }
    restore();
}

void ShowLimitsAndPlasesWnd(const QString& objectId)
{
    if (objectId.isEmpty())
        return;
    ShowMessageWindow(SearchingText);
    ShowModalMaximised<TLimitsAndPlasesWnd>(
        [&] {
            auto window = std::make_unique<TLimitsAndPlasesWnd>();
            window->ObjectId = objectId;
            window->UpdateData(false, QString());
            return window.release();
        },
        [](TLimitsAndPlasesWnd&) { return 0; });
}

}   // namespace waste

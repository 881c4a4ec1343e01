#include "modules/waste/ui/registers/NatureUserPanel.h"

#include "modules/waste/core/WasteState.h"
#include "modules/waste/ui/SiblingLibraries.h"
#include "modules/waste/ui/inventory/InventoryWnd.h"
#include "modules/waste/ui/project/ProjectSectionWnd.h"
#include "modules/waste/ui/registers/RegisterCommon.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/grids/FitGridColumns.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/DataSource.h"
#include "platform/host/PluginExports.h"
#include "platform/text/Encoding.h"
#include "platform/text/TextRoutines.h"

#include <QToolBar>
#include <QVBoxLayout>

namespace waste {

TNatureUserPanel::TNatureUserPanel(TVestraForm* window, QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("NatureUserPanel"));
    Enterprises = CreateWasteDataSet(window);
    Enterprises->Name = QStringLiteral("Enterprises");
    Enterprises->CanEdit = Enterprises->CanInsert = Enterprises->CanDelete = false;
    Source = new TDataSource(Enterprises);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* tools = new QToolBar(this);
    tools->setToolButtonStyle(Qt::ToolButtonTextOnly);
    const auto action = [this, tools](const QString& caption, const char* name, auto slot) {
        QAction* item = AddWindowAction(this, caption, name, QKeySequence(), slot);
        tools->addAction(item);
        return item;
    };
    ByCodeAct = action(QStringLiteral("По коду НВОС"), "ByCodeAct", [this] { SwapPair(); });
    ByInnAct = action(QStringLiteral("По ИНН"), "ByInnAct", [this] { SwapPair(); });
    ByCodeAct->setCheckable(true);
    ByInnAct->setCheckable(true);
    InfoAct = action(QStringLiteral("Информация"), "InfoAct", [this, window] {
        const QString kod = Enterprises->Active() && !Enterprises->IsEmpty() ? FieldText(Enterprises, "KOD") : QString();
        if (kod.isEmpty())
            return;
        unsigned char result[ShortStringSize] = {};
        Siblings.BasicShowKl(result, ToWin1251(WS.DbUser).constData(), ToWin1251(WS.DbPassword).constData(),
                             ToWin1251(WS.DbPath).constData(), "", 1, 1,
                             ToWin1251(QStringLiteral("kod=") + SqlTextLiteral(kod)).constData());
        window->activateWindow();
    });
    InfoAct->setToolTip(QStringLiteral("Информация об объекте НВОС"));
    DeclarationAct = action(QStringLiteral("Декларация"), "DeclarationAct", [this] { ShowFeeTask(FieldText(Enterprises, "KOD"), 5690); });
    DeclarationAct->setToolTip(QStringLiteral("Декларация по плате за НВОС"));
    PaymentsAct = action(QStringLiteral("Админ. платежей"), "PaymentsAct", [this] { ShowFeeTask(FieldText(Enterprises, "KOD"), 5002); });
    layout->addWidget(tools);
    Grid = new TKVGrid(this);
    Grid->setObjectName(QStringLiteral("EnterpriseGrid"));
    Grid->ReadOnly = true;
    AddGridColumns(Grid, {{"INN", "ИНН", "ИНН", 100}, {"PNAZ", "Наименование", "Наименование объекта негативного воздействия", 400}});
    Grid->SetDataSource(Source);
    RefitOnResize(Grid, [this] { FitFieldColumn(Grid, QStringLiteral("PNAZ"), 14); });
    layout->addWidget(Grid, 1);
    Enterprises->AfterScroll = [this](TDataSet*) { updateActions(); };
    SetByCode(true);
}

TNatureUserPanel::~TNatureUserPanel()
{
    Enterprises->AfterScroll = nullptr;
    Grid->SetDataSource(nullptr);
    delete Source;
}

void TNatureUserPanel::SetObject(const QString& regn, const QString& inn)
{
    regn_ = regn;
    inn_ = inn;
    if (isVisible())
        Load();
}

void TNatureUserPanel::SetByCode(bool byCode)
{
    byCode_ = byCode;
    ByCodeAct->setChecked(byCode);
    ByInnAct->setChecked(!byCode);
}

void TNatureUserPanel::SwapPair()
{
    SetByCode(!byCode_);
    Load();
}

void TNatureUserPanel::Load()
{
    TNamedSql sql;
    if (byCode_) {
        sql.Sql = QStringLiteral("select B.KOD, B.INN, B.PNAZ from B0002 B where B.KOD in (select E.KODP from EREN16 E "
                                 "where E.REGN=:pREGN) order by B.KOD");
        sql.Params.append({QStringLiteral("pREGN"), regn_});
    } else {
        sql.Sql = QStringLiteral("select B.KOD, B.INN, B.PNAZ from B0002 B where B.INN=:pINN order by B.KOD");
        sql.Params.append({QStringLiteral("pINN"), inn_});
    }
    OpenNamed(Enterprises, sql);
    updateActions();
}

void TNatureUserPanel::updateActions()
{
    const bool open = Enterprises->Active() && !Enterprises->IsEmpty();
    DeclarationAct->setEnabled(open && !FieldText(Enterprises, "KOD").isEmpty());
    PaymentsAct->setEnabled(open && !FieldText(Enterprises, "INN").isEmpty());
}

}   // namespace waste

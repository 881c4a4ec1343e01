#include "modules/waste/ui/copy/SelectProjectWnd.h"

#include "modules/waste/core/DM.h"
#include "modules/waste/core/WasteState.h"
#include "modules/waste/ui/WasteOpeners.h"
#include "modules/waste/ui/copy/ProjectCopyWnd.h"
#include "modules/waste/ui/project/MainForm.h"
#include "modules/waste/ui/project/ProjectSectionWnd.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/forms/MessageForm.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/DataSource.h"
#include "platform/data/Params.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/DBGridColumns.h"

#include <QAction>
#include <QFormLayout>
#include <QToolBar>
#include <QVBoxLayout>

namespace waste {

namespace {

TSelectProjectWnd* SelectWnd = nullptr;

}   // namespace

TSelectProjectWnd::TSelectProjectWnd(bool noStore) : TVestraForm(nullptr), NoStore(noStore)
{
    SelectWnd = this;
    setObjectName(QStringLiteral("SelectProjectWnd"));
    setWindowTitle(QStringLiteral("Выбор ПНООЛР"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    const auto action = [this](const QString& caption, const char* name, auto slot) {
        return AddWindowAction(this, caption, name, QKeySequence(), slot);
    };
    SelectAct = action(QStringLiteral("Выбор"), "SelectAct", [this] { Select(); });
    SelectAct->setToolTip(QStringLiteral("Выбор ПНООЛР"));
    ShowProjectAct = action(QStringLiteral("ПНООЛР"), "ShowProjectAct", [this] {
        if (LIM_TIT->IsEmpty())
            return;
        ShowMessageWindow(QStringLiteral("Подождите, идет поиск данных..."));
        ShowMainForm(1, LIM_TIT->FieldByName(QStringLiteral("ID"))->AsString());
    });
    ShowProjectAct->setToolTip(QStringLiteral("Открыть проект"));
    CloseAct = action(QStringLiteral("Выход"), "CloseAct", [this] {
        Result.clear();
        close();
    });
    CloseAct->setShortcut(QKeySequence(Qt::ALT | Qt::Key_F4));
    auto* bar = new QToolBar(this);
    bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    for (QAction* tool : {SelectAct, ShowProjectAct, CloseAct})
        bar->addAction(tool);
    column->addWidget(bar);
    KVGrid = new TKVGrid(this);
    KVGrid->setObjectName(QStringLiteral("KVGrid"));
    KVGrid->ReadOnly = true;
    column->addWidget(KVGrid, 1);

    LIM_TIT = CreateWasteDataSet(this);
    LIM_TIT->Name = QStringLiteral("LIM_TIT");
    DataSource = new TDataSource(LIM_TIT);
    AddGridColumns(KVGrid, {
        {"YEAR_", "Начало", "Год разработки проекта", 70},
        {"GOD_END", "Окончание", "Год окончания проекта", 70},
        {"IPNAZ", "Разработчик", "Организация - разработчик", 250},
        {"NOTE", "Примечание", "Примечание", 150},
    });
    KVGrid->SetDataSource(DataSource);
    auto* below = new QFormLayout;
    auto* developer = new TDBEdit(this);
    developer->SetDataSource(DataSource);
    developer->SetDataField(QStringLiteral("IPNAZ"));
    developer->setReadOnly(true);
    below->addRow(QStringLiteral("Разработчик:"), developer);
    column->addLayout(below);

    LIM_TIT->SelectSQL().SetText(
        QStringLiteral("select ID, YEAR_, GOD_END, IPNAZ, NOTE from LIM_TIT where REG starting :pREG and KODP in "
                       "(select KODP from SPISOKALLPRNAME(:pKODP)) and ID_LIMIT is null"));
    LIM_TIT->Params().ParamByName(QStringLiteral("pREG")).SetAsString(WS.Region);
    LIM_TIT->Params().ParamByName(QStringLiteral("pKODP")).SetAsString(WS.Kodp);
    LIM_TIT->Open();
    LIM_TIT->FetchAll();
    ShowProjectAct->setEnabled(!LIM_TIT->IsEmpty());
    resize(700, 450);
}

TSelectProjectWnd::~TSelectProjectWnd()
{
    KVGrid->SetDataSource(nullptr);
    for (TDBEdit* edit : findChildren<TDBEdit*>())
        edit->SetDataSource(nullptr);
    delete DataSource;
    if (SelectWnd == this)
        SelectWnd = nullptr;
}

void TSelectProjectWnd::Select()
{
    if (LIM_TIT->IsEmpty())
        return;
    Result = LIM_TIT->FieldByName(QStringLiteral("ID"))->AsString();
    if (!NoStore) {
        DM->ExecSql(QStringLiteral("delete from CONST where ID = 5514"));
        DM->ExecSql(QStringLiteral("insert into CONST (ID, TEXT, VAL) values (5514, 'ПНООЛР', ?)"), QVariantList{Result});
    }
    close();
}

QString ShowSelectProjectWnd(bool noStore)
{
    auto* window = SelectWnd ? SelectWnd : new TSelectProjectWnd(noStore);
    window->NoStore = noStore;
    FreeMessageWindow();
    window->ShowModal();
    const QString result = window->Result;
    delete window;
    return result;
}

void RegisterCopyWindows()
{
    RegisterOpener(QStringLiteral("ShowSelectProjectWnd"),
                   [](const QVariantList& args) { return ShowSelectProjectWnd(args.value(0).toInt() != 0); });
    RegisterOpener(QStringLiteral("ShowProjectCopyWnd"), [](const QVariantList& args) {
        ShowProjectCopyWnd(args.value(0).toString());
        return QString();
    });
}

}   // namespace waste

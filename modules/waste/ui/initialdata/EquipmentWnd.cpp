#include "modules/waste/ui/initialdata/EquipmentWnd.h"

#include "modules/waste/core/DM.h"
#include "modules/waste/core/WasteState.h"
#include "modules/waste/core/initialdata/InitialDataRules.h"
#include "modules/waste/ui/SiblingLibraries.h"
#include "modules/waste/ui/WasteOpeners.h"
#include "modules/waste/ui/inventory/InventoryWnd.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/forms/MessageForm.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/DataSource.h"
#include "platform/text/Encoding.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/DBGridColumns.h"

#include <QCloseEvent>
#include <QLabel>
#include <QVBoxLayout>
#include <QFormLayout>
#include <QMenu>
#include <QMessageBox>
#include <QToolBar>

#include <algorithm>

namespace waste {

namespace {

// The header of a step: label and the caller's columns shown side by side.
struct THeaderField
{
    const char* Label;
    const char* Fields[2];
};

const THeaderField HeaderFields[] = {
    {"Цех", {"NZ", "PNAME"}},
    {"Производство", {"NKP", nullptr}},
    {"Технологический процесс", {"NKTP", nullptr}},
    {"Технологический операция", {"NKTO", nullptr}},
};

bool UsableId(const QString& id)
{
    return !id.isEmpty() && id != QLatin1String("0") && id != QLatin1String(" ");
}

}   // namespace

TEquipmentWnd::TEquipmentWnd(const QString& ownerId, TDataSource* callerSource)
    : TProjectSectionWnd(nullptr, QString(), QStringLiteral("Перечень используемого оборудования")),
      OwnerId(ownerId),
      WasteId(StepWasteId(ownerId))
{
    setObjectName(QStringLiteral("EquipmentWnd"));
    const bool editable = !WS.ReadOnly;
    List = CreateWasteDataSet(this);
    List->Name = QStringLiteral("WASTE_EQUIPMENT");
    List->SetTablename(QStringLiteral("WASTE_EQUIPMENT"));
    List->OnlyDataField = true;
    List->AutoGen = editable;
    List->CanEdit = List->CanInsert = List->CanDelete = editable;
    List->BeforePost = [this](TDataSet* row) {
        if (!row->FieldByName(QStringLiteral("ID"))->IsNull())
            return;
        row->FieldByName(QStringLiteral("ID"))->SetAsString(DM->NewId());
        row->FieldByName(QStringLiteral("IDM"))->SetAsString(OwnerId);
    };
    List->AfterPost = [this](TDataSet* changed) {
        DM->MainTR.CommitRetaining();
        if (changed->RecordCount() == 2)
            ResizeColumns();
        updateActions();
    };
    List->AfterDelete = [this](TDataSet* changed) {
        DM->MainTR.CommitRetaining();
        if (changed->RecordCount() == 1)
            ResizeColumns();
        updateActions();
    };
    List->AfterScroll = [this](TDataSet*) { updateActions(); };
    ListSource = new TDataSource(List);

    const auto action = [this](const QString& caption, const char* name, const QKeySequence& keys, auto slot) {
        return AddWindowAction(this, caption, name, keys, slot);
    };
    AddAct = action(QStringLiteral("Ввод"), "AddAct", QKeySequence(Qt::Key_Insert), [this] { Add(); });
    AddAct->setToolTip(QStringLiteral("Добавить оборудование"));
    SelectAct = action(QStringLiteral("Выбор"), "SelectAct", QKeySequence(), [this] { Select(); });
    SelectAct->setToolTip(QStringLiteral("Выбор оборудования"));
    RepeatAct = action(QStringLiteral("Повтор"), "RepeatAct", QKeySequence(), [this] { Repeat(); });
    RepeatAct->setToolTip(QStringLiteral("Копировать запись"));
    DelAct = action(QStringLiteral("Удалить"), "DelAct", QKeySequence(Qt::CTRL | Qt::Key_Delete), [this] { DeleteCurrent(); });
    DelAct->setToolTip(QStringLiteral("Удалить запись"));
    FindAct = action(QStringLiteral("Поиск"), "FindAct", QKeySequence(Qt::CTRL | Qt::Key_F),
                     [this] { Grid->ShowFindDialog(QStringLiteral("Поиск...")); });
    CloseAct->setText(QStringLiteral("Назад"));
    CloseAct->setToolTip(QStringLiteral("Закрыть окно"));

    QMenu* fileMenu = AddMenuButton(this, FileToolBar, QStringLiteral("Файл"));
    for (QAction* item : {AddAct, SelectAct, RepeatAct, DelAct, FindAct})
        fileMenu->addAction(item);
    fileMenu->addSeparator();
    fileMenu->addAction(CloseAct);
    FileToolBar->addAction(HelpAct);
    ToolBar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    for (QAction* tool : {AddAct, SelectAct, RepeatAct, DelAct, FindAct, CloseAct})
        ToolBar->addAction(tool);

    if (callerSource && callerSource->DataSet()) {
        auto* header = new QFormLayout;
        for (const THeaderField& row : HeaderFields) {
            auto* line = new QHBoxLayout;
            for (const char* field : row.Fields) {
                if (!field || !callerSource->DataSet()->FindField(QString::fromLatin1(field)))
                    continue;
                auto* edit = new TDBEdit(DocPanel);
                edit->setObjectName(QString::fromLatin1(field) + QStringLiteral("Edit"));
                edit->setReadOnly(true);
                edit->SetDataSource(callerSource);
                edit->SetDataField(QString::fromLatin1(field));
                line->addWidget(edit, field == row.Fields[0] && row.Fields[1] ? 0 : 1);
            }
            header->addRow(QString::fromUtf8(row.Label), line);
        }
        Body->addLayout(header);
    }

    Grid = new TKVGrid(DocPanel);
    Grid->setObjectName(QStringLiteral("Grid"));
    AddGridColumns(Grid, {{"IN_", "Инв. номер", "Инвентарный номер", 80},
                          {"NKOB", "Наименование оборудования", "Наименование оборудования", 170},
                          {"MAR", "Тип, марка", "Тип, марка", 120}});
    Grid->SetDataSource(ListSource);
    Body->addWidget(Grid, 1);

    OpenNamed(List, {QStringLiteral("select * from WASTE_EQUIPMENT where IDM=:pIDM order by IN_"),
                     {{QStringLiteral("pIDM"), OwnerId}}});
    AddAct->setEnabled(editable);
    RepeatAct->setEnabled(editable);
    updateActions();
}

TEquipmentWnd::~TEquipmentWnd()
{
    for (TDBEdit* edit : findChildren<TDBEdit*>())
        edit->SetDataSource(nullptr);
    Grid->SetDataSource(nullptr);
    delete ListSource;
}

void TEquipmentWnd::updateActions()
{
    const bool editable = !WS.ReadOnly;
    const bool rows = List->Active() && !List->IsEmpty();
    SelectAct->setEnabled(editable && rows && !List->FieldByName(QStringLiteral("ID"))->IsNull() && UsableId(WasteId));
    DelAct->setEnabled(editable && rows);
}

void TEquipmentWnd::Add()
{
    List->Append();
    List->Post();
    Grid->setFocus();
}

void TEquipmentWnd::Select()
{
    PostPendingEdit(List);
    if (!UsableId(WasteId))
        return;
    if (Siblings.ProdSetFactory)
        Siblings.ProdSetFactory(ToWin1251(WS.Kodp).constData());
    if (Siblings.ProdSetParam)
        Siblings.ProdSetParam("ID_WASTE", ToWin1251(WasteId).constData());
    const QString number = PickProdrefCode(QStringLiteral("SPRINV"), EquipmentFilter(WS.Kodp, OwnerId), QString());
    if (number.isEmpty())
        return;
    AddInventoryEquipment(OwnerId, WS.Kodp, number);
    DM->MainTR.CommitRetaining();
    List->ReQuery();
    ResizeColumns();
    updateActions();
}

void TEquipmentWnd::Repeat()
{
    PostPendingEdit(List);
    if (List->IsEmpty())
        return;
    RepeatEquipment(List->FieldByName(QStringLiteral("ID"))->AsString());
    DM->MainTR.CommitRetaining();
    List->ReQuery();
    updateActions();
}

void TEquipmentWnd::DeleteCurrent()
{
    if (List->IsEmpty())
        return;
    const QString question = QStringLiteral("Удалить ") + List->FieldByName(QStringLiteral("NKOB"))->AsString() +
                             QStringLiteral(" (") + List->FieldByName(QStringLiteral("IN_"))->AsString() +
                             QStringLiteral(")?");
    if (QMessageBox::question(this, QStringLiteral("Вопрос..."), question,
                              QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel) == QMessageBox::Yes)
        List->Delete();
}

void TEquipmentWnd::ResizeColumns()
{
    const auto& columns = Grid->Columns();
    columns[1]->SetWidth(std::max(170, Grid->viewport()->width() - columns[0]->Width() - columns[2]->Width() - 18));
}

void TEquipmentWnd::resizeEvent(QResizeEvent* event)
{
    TProjectSectionWnd::resizeEvent(event);
    ResizeColumns();
}

void TEquipmentWnd::FinishEditing()
{
    PostPendingEdit(List);
}

void TEquipmentWnd::closeEvent(QCloseEvent* event)
{
    FinishEditing();
    TProjectSectionWnd::closeEvent(event);
}

void ShowEquipmentWnd(const QString& ownerId, TDataSource* callerSource)
{
    ShowMessageWindow(QStringLiteral("Подождите, идет подготовка данных..."));
    TEquipmentWnd window(ownerId, callerSource);
    window.setWindowState(Qt::WindowMaximized);
    FreeMessageWindow();
    window.ShowModal();
}

void RegisterEquipmentWindows()
{
    RegisterOpener(QStringLiteral("ShowEquipmentWnd"), [](const QVariantList& args) {
        // the caller's data source travels as a plain pointer
        ShowEquipmentWnd(args.value(0).toString(), static_cast<TDataSource*>(args.value(1).value<void*>()));
        return QString();
    });
}

}   // namespace waste

#include "modules/waste/ui/initialdata/LocalTechnoWnd.h"

#include "modules/waste/core/DM.h"
#include "modules/waste/core/WasteState.h"
#include "modules/waste/core/initialdata/InitialDataRules.h"
#include "modules/waste/ui/WasteOpeners.h"
#include "modules/waste/ui/WastePrint.h"
#include "modules/waste/ui/host/DockWnd.h"
#include "modules/waste/ui/inventory/InventoryWnd.h"
#include "modules/waste/ui/technology/TechInfoWnd.h"
#include "modules/waste/ui/technology/TechnoListForm.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/forms/MessageForm.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/DataSource.h"
#include "platform/ui/DBGridColumns.h"

#include <QCloseEvent>
#include <QLabel>
#include <QVBoxLayout>
#include <QMenu>
#include <QMessageBox>
#include <QToolBar>

#include <algorithm>

namespace waste {

TLocalTechnoWnd::TLocalTechnoWnd(const QString& wasteId, int technologyType, const QString& projectId)
    : TProjectSectionWnd(nullptr, projectId, QStringLiteral("Справочник технологий")),
      WasteId(wasteId),
      TechnologyType(technologyType)
{
    setObjectName(QStringLiteral("LocalTechWnd"));
    const bool editable = !WS.ReadOnly && !DockWndOpen;
    List = CreateWasteDataSet(this);
    List->Name = QStringLiteral("WASTE_TECHREC");
    List->SetTablename(QStringLiteral("WASTE_TECHREC"));
    List->OnlyDataField = true;
    List->AutoGen = editable;
    List->CanEdit = List->CanInsert = List->CanDelete = editable;
    List->OnNewRecord = [this](TDataSet*) {
        if (GridGuard)
            throw EAbort();
    };
    List->BeforePost = [this](TDataSet* row) {
        if (!row->FieldByName(QStringLiteral("ID"))->IsNull())
            return;
        row->FieldByName(QStringLiteral("ID"))->SetAsString(DM->NewId());
        row->FieldByName(QStringLiteral("ID_WASTE"))->SetAsString(WasteId);
        if (!ProjectId.isEmpty())
            row->FieldByName(QStringLiteral("ID_LIMIT"))->SetAsString(ProjectId);
        row->FieldByName(QStringLiteral("TYPETECHN"))->SetAsInteger(TechnologyType);
    };
    List->AfterPost = [this](TDataSet* row) {
        DM->WriteJournalRecord(journalNote("Добавлена или изменена"), QStringLiteral("5033"),
                               QStringLiteral("WASTE_TECHREC"), FieldText(row, "ID"), 0);
        DM->MainTR.CommitRetaining();
        updateActions();
    };
    List->BeforeDelete = [this](TDataSet* row) {
        DM->WriteJournalRecord(journalNote("Удалена"), QStringLiteral("5033"), QStringLiteral("WASTE_TECHREC"),
                               FieldText(row, "ID"), 1);
    };
    List->AfterDelete = [this](TDataSet*) {
        DM->MainTR.CommitRetaining();
        updateActions();
    };
    List->AfterScroll = [this](TDataSet*) { updateActions(); };
    ListSource = new TDataSource(List);
    Technology = CreateWasteDataSet(this);
    Technology->Name = QStringLiteral("WASTE_TECHNLIST");
    Technology->SetTablename(QStringLiteral("WASTE_TECHNLIST"));
    Technology->OnlyDataField = true;
    Technology->AutoGen = !WS.ReadOnly;
    Technology->CanEdit = Technology->CanInsert = Technology->CanDelete = !WS.ReadOnly;
    Technology->SetDataSource(ListSource);
    TechnologySource = new TDataSource(Technology);

    const auto action = [this](const QString& caption, const char* name, const QKeySequence& keys, auto slot) {
        return AddWindowAction(this, caption, name, keys, slot);
    };
    AddAct = action(QStringLiteral("Ввод"), "AddAct", QKeySequence(Qt::Key_Insert), [this] { Add(); });
    AddAct->setToolTip(QStringLiteral("Добавить строку"));
    DelAct = action(QStringLiteral("Удалить"), "DelAct", QKeySequence(Qt::CTRL | Qt::Key_Delete), [this] { DeleteCurrent(); });
    DelAct->setToolTip(QStringLiteral("Удалить строку"));
    AddInfoAct = action(QStringLiteral("Доп. инф."), "AddInfoAct", QKeySequence(Qt::CTRL | Qt::Key_I), [this] { ShowCard(); });
    AddInfoAct->setToolTip(QStringLiteral("Данные о технологии"));
    FindAct = action(QStringLiteral("Поиск"), "FindAct", QKeySequence(Qt::CTRL | Qt::Key_F),
                     [this] { Grid->ShowFindDialog(QStringLiteral("Поиск...")); });
    CloseAct->setText(QStringLiteral("Назад"));
    HelpTopic = QStringLiteral("um09.htm#b01");

    QMenu* fileMenu = AddMenuButton(this, FileToolBar, QStringLiteral("Файл"));
    for (QAction* item : {AddAct, DelAct, AddInfoAct, FindAct})
        fileMenu->addAction(item);
    fileMenu->addSeparator();
    fileMenu->addAction(CloseAct);
    FileToolBar->addAction(HelpAct);
    ToolBar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    for (QAction* tool : {AddAct, DelAct, AddInfoAct})
        ToolBar->addAction(tool);
    PrintMenu = AddMenuButton(this, ToolBar, QStringLiteral("Печать"));
    QAction* print = PrintMenu->addAction(
        QStringLiteral("8.1 Характеристика объекта использования/обезвреживания отходов (Приказ № 703 от 19.11.07)"));
    print->setObjectName(QStringLiteral("Print1Act"));
    connect(print, &QAction::triggered, this, ShowingErrors(this, [this] { PrintObject(); }));
    ToolBar->addAction(FindAct);
    ToolBar->addAction(CloseAct);
    for (QAction* hidden : {AddAct, DelAct})
        hidden->setVisible(editable);

    QString caption = QStringLiteral("Справочник технологий");
    QString heading = QStringLiteral("Справочник технологий использования отходов");
    QString name = QStringLiteral("Наименование");
    if (TechnologyType == 1) {
        caption = heading = QStringLiteral("Технологий использования отхода");
        name = QStringLiteral("Наименование технологии использования отхода");
    } else if (TechnologyType == 2) {
        caption = heading = QStringLiteral("Технологий обезвреживания отхода");
        name = QStringLiteral("Наименование технологии обезвреживания отхода");
    }
    setWindowTitle(caption);
    StaticText->setText(heading);
    StaticText->show();

    Grid = new TKVGrid(DocPanel);
    Grid->setObjectName(QStringLiteral("Grid"));
    AddGridColumns(Grid, {{"INV", "Инв. номер", "Инвентарный номер", 80},
                          {"NAME", "Наименование", "Наименование технологии", 300}});
    Grid->Columns()[1]->SetTitle(name);
    Grid->Columns()[0]->SetReadOnly(true);
    Grid->SetDataSource(ListSource);
    Body->addWidget(Grid, 1);

    TNamedSql select{QStringLiteral("select * from WASTE_TECHREC where TYPETECHN=:pT and ID_WASTE=:pW and "),
                     {{QStringLiteral("pT"), TechnologyType}, {QStringLiteral("pW"), WasteId}}};
    if (ProjectId.isEmpty()) {
        select.Sql += QStringLiteral("ID_LIMIT is null");
    } else {
        select.Sql += QStringLiteral("ID_LIMIT=:pL");
        select.Params.append({QStringLiteral("pL"), ProjectId});
    }
    select.Sql += QStringLiteral(" order by NAME");
    OpenNamed(List, select);
    OpenNamed(Technology, {QStringLiteral("select * from WASTE_TECHNLIST where ID=:ID_TECHN"), {}});
    updateActions();
}

TLocalTechnoWnd::~TLocalTechnoWnd()
{
    Grid->SetDataSource(nullptr);
    Technology->SetDataSource(nullptr);
    delete TechnologySource;
    delete ListSource;
}

QString TLocalTechnoWnd::journalNote(const char* what) const
{
    return QStringLiteral("Справочник технологий исп. и обезвреж. ") + QString::fromUtf8(what) +
           QStringLiteral(" технология ") + FieldText(List, "NAME") + QStringLiteral(" ID_WASTE=") + WasteId;
}

void TLocalTechnoWnd::updateActions()
{
    const bool editable = !WS.ReadOnly && !DockWndOpen;
    AddAct->setEnabled(editable);
    DelAct->setEnabled(editable && List->Active() && !List->IsEmpty());
    AddInfoAct->setEnabled(List->Active() && !List->IsEmpty());
}

void TLocalTechnoWnd::Add()
{
    PostPendingEdit(List);
    const QString chosen = PickTechnologyForWaste(TechnologyType);
    if (!chosen.isEmpty())
        AddTechnology(chosen);
}

void TLocalTechnoWnd::AddTechnology(const QString& technologyId)
{
    const int number = NextTechnologyNumber(TechnologyType, WasteId);
    AppendWithGuardLowered(List, GridGuard);
    List->FieldByName(QStringLiteral("ID_TECHN"))->SetAsString(technologyId);
    List->FieldByName(QStringLiteral("N"))->SetAsInteger(number);
    List->Post();
    // the database names the row after its technology
    List->ReQueryAndRelocate(QStringLiteral("ID"));
    ResizeColumns();
}

void TLocalTechnoWnd::DeleteCurrent()
{
    if (List->IsEmpty())
        return;
    if (QMessageBox::question(this, QStringLiteral("Вопрос..."),
                              QStringLiteral("Удалить ") + FieldText(List, "NAME") + QStringLiteral("?"),
                              QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel) == QMessageBox::Yes)
        List->Delete();
}

void TLocalTechnoWnd::ShowCard()
{
    PostPendingEdit(List);
    if (List->IsEmpty() || List->FieldByName(QStringLiteral("ID_TECHN"))->IsNull())
        return;
    ShowTechnologyWnd(FieldText(List, "ID_TECHN"), ProjectId, TechnologyType);
    List->ReQueryAndRelocate(QStringLiteral("ID"));
}

void TLocalTechnoWnd::PrintObject()
{
    WS.ReportId = ProjectId;
    WS.ReportMainId = Technology->Active() && !Technology->IsEmpty() ? FieldText(Technology, "ID") : QString();
    ShowEngineReport(QStringLiteral("Лимиты_Объекты703.dbr"));
}

void TLocalTechnoWnd::ResizeColumns()
{
    Grid->Columns()[1]->SetWidth(std::max(60, Grid->viewport()->width() - Grid->Columns()[0]->Width() - 16));
}

void TLocalTechnoWnd::resizeEvent(QResizeEvent* event)
{
    TProjectSectionWnd::resizeEvent(event);
    ResizeColumns();
}

void TLocalTechnoWnd::FinishEditing()
{
    PostPendingEdit(List);
}

void TLocalTechnoWnd::closeEvent(QCloseEvent* event)
{
    FinishEditing();
    TProjectSectionWnd::closeEvent(event);
}

void ShowWasteTechnologies(const QString& wasteId, int technologyType, const QString& projectId)
{
    ShowMessageWindow(QStringLiteral("Подождите, идет подготовка данных..."));
    TLocalTechnoWnd window(wasteId, technologyType, projectId);
    window.setWindowState(Qt::WindowMaximized);
    FreeMessageWindow();
    window.ShowModal();
}

void RegisterLocalTechnologyWindows()
{
    RegisterOpener(QStringLiteral("ShowLocalTechWnd"), [](const QVariantList& args) {
        ShowWasteTechnologies(args.value(0).toString(), args.value(1).toInt(), args.value(2).toString());
        return QString();
    });
}

}   // namespace waste

#include "modules/expert/ui/PersonList.h"

#include "modules/expert/core/DM.h"
#include "modules/expert/core/ExpertState.h"
#include "modules/expert/ui/ExpertWidgets.h"
#include "modules/expert/ui/JournalledList.h"

#include "shared/forms/FormControls.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/forms/WaitWindow.h"
#include "shared/grids/GridColumnSpecs.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/DataSource.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/MessageBoxes.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QResizeEvent>
#include <QToolBar>
#include <QVBoxLayout>

namespace expert {

namespace {

const QString PersonTable = QStringLiteral("EXPERT_PERSON");
const QString Directory = QStringLiteral("Экспертиза, справочник \"Члены ГЭЭ\". ");

QString Name(TDataSet* d)
{
    return d->FieldByName(QStringLiteral("NAME"))->AsString();
}

QString Id(TDataSet* d)
{
    return d->FieldByName(QStringLiteral("ID"))->AsString();
}

void JournalPerson(TDataSet* d, const QString& note, int action)
{
    DM->WriteJournalRecord(Directory + note + Name(d), JournalTask, PersonTable, Id(d), action);
}

}   // namespace

TPersonAddInfoWnd::TPersonAddInfoWnd(const QString& personId, TDataSource* source)
    : TVestraForm(nullptr), Docked(source != nullptr)
{
    setObjectName(QStringLiteral("PersonAddInfoWnd"));
    setWindowTitle(QStringLiteral("Дополнительная информация"));
    setMinimumSize(350, 470);
    Data = std::make_unique<TkvIBDataSet>(&DM->MainDB, &DM->MainTR);
    Data->SetTablename(PersonTable);
    Data->AutoGen = true;
    Data->ForcedRefresh = true;
    if (source) {
        Data->SelectSQL().SetText(QStringLiteral("select * from EXPERT_PERSON where ID=:ID"));
        Data->SetDataSource(source);
    } else {
        Data->SelectSQL().SetText(QStringLiteral("select * from EXPERT_PERSON where ID=:pID"));
        Data->Params().ParamByName(QStringLiteral("pID")).SetAsString(personId);
    }
    Data->OnNewRecord = [](TDataSet* d) { d->FieldByName(QStringLiteral("ID"))->SetAsString(DM->NewId()); };
    Data->AfterPost = [](TDataSet* d) {
        JournalPerson(d, QStringLiteral("Изменена доп. инф. по : "), 0);
        DM->MainTR.CommitRetaining();
    };
    Data->BeforeDelete = [](TDataSet* d) { JournalPerson(d, QStringLiteral("Удален : "), 1); };
    Data->AfterDelete = [](TDataSet*) { DM->MainTR.CommitRetaining(); };
    DataSource = std::make_unique<TDataSource>(Data.get());

    auto* column = new QVBoxLayout(this);
    auto* bar = new QToolBar(this);
    bar->setObjectName(QStringLiteral("ToolBar"));
    CloseAct = AddFormAction(this, "CloseAct", QStringLiteral("Назад"));
    CloseAct->setShortcut(QKeySequence(Qt::ALT | Qt::Key_F4));
    connect(CloseAct, &QAction::triggered, this, &QWidget::close);
    bar->addAction(CloseAct);
    bar->setVisible(!Docked);
    column->addWidget(bar);
    auto* form = new QFormLayout;
    const struct
    {
        const char* field;
        const char* caption;
    } edits[] = {{"NAME", "Ф.И.О."},
                 {"DEPARTMENT", "Место работы"},
                 {"JOB_TITLE", "Занимаемая должность"},
                 {"BDATE", "Дата рождения:"},
                 {"BPLACE", "Место рождения:"},
                 {"PASP_SN", "Серия, номер:"},
                 {"PASP_DATA", "Выдан:"},
                 {"PASP_PLACE", "Кем выдан:"},
                 {"INN", "ИНН:"},
                 {"PFR_NMB", "Номер страхового свидетельства ПФР:"},
                 {"WORK_PHONE", "Рабочий:"},
                 {"HOME_PHONE", "Домашний:"},
                 {"MOBILE_PHONE", "Мобильный:"},
                 {"FAX", "Факс:"},
                 {"HOME_ADDR", "Домашний адрес:"},
                 {"NOTE", "Ученая степень и т.п.:"},
                 {"EMAIL", "e-mail:"}};
    for (const auto& e : edits) {
        const bool fixedName = Docked && QLatin1String(e.field) == QLatin1String("NAME");   // edited in the list
        TDBEdit* edit = BoundEdit(this, DataSource.get(), QString::fromLatin1(e.field), fixedName);
        if (fixedName)
            edit->setBackgroundRole(QPalette::Button);
        form->addRow(QString::fromUtf8(e.caption), edit);
    }
    column->addLayout(form);
    column->addStretch(1);
    Data->Open();
}

TPersonAddInfoWnd::~TPersonAddInfoWnd()
{
    if (Data->State() == dsEdit || Data->State() == dsInsert)
        ShowingErrors(this, [this] { Data->Post(); })();
}

TPersonListWnd::TPersonListWnd() : TVestraForm(nullptr)
{
    setObjectName(QStringLiteral("PersonListWnd"));
    setWindowTitle(QStringLiteral("Члены ГЭЭ и прочие лица"));
    Data = std::make_unique<TkvIBDataSet>(&DM->MainDB, &DM->MainTR);
    Data->ForcedRefresh = true;
    Data->OnNewRecord = [](TDataSet* d) {
        d->FieldByName(QStringLiteral("ID"))->SetAsString(DM->NewId());
        d->FieldByName(QStringLiteral("FKIND"))->SetAsInteger(0);
    };
    SetJournalledListEvents(
        *Data,
        [](TDataSet* d, int action) {
            JournalPerson(d, action ? QStringLiteral("Удален : ") : QStringLiteral("Добавлен или изменен член комиссии: "), action);
        },
        [this] { ResizeColumns(); });
    DataSource = std::make_unique<TDataSource>(Data.get());

    const auto on = [this](QAction* action, auto slot) {
        connect(action, &QAction::triggered, this, ShowingErrors(this, slot));
        return action;
    };
    SelectAct = on(AddFormAction(this, "SelectAct", QStringLiteral("Выбор")), [this] {
        ChosenId = Data->IsEmpty() ? QString() : Id(Data.get());
        close();
    });
    AddAct = on(AddFormAction(this, "AddAct", QStringLiteral("Ввод")), [this] { Data->Append(); });
    AddAct->setShortcut(Qt::Key_Insert);
    FindAct = on(AddFormAction(this, "FindAct", QStringLiteral("Поиск")), [this] { KVGrid->ShowFindDialog(QStringLiteral("Поиск...")); });
    FindAct->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F));
    AddInfoAct = on(AddFormAction(this, "AddInfoAct", QStringLiteral("Доп. инф.")), [this] { AddInfoActExecute(); });
    AddInfoAct->setCheckable(true);
    CloseAct = on(AddFormAction(this, "CloseAct", QStringLiteral("Назад")), [this] {
        if (Data->State() == dsEdit || Data->State() == dsInsert)
            Data->Post();
        ChosenId.clear();
        close();
    });
    CloseAct->setShortcut(QKeySequence(Qt::ALT | Qt::Key_F4));
    DelAct = on(AddFormAction(this, "DelAct", QStringLiteral("Удалить")), [this] {
        if (!Data->IsEmpty() && AskYes(this, QStringLiteral("Удалить ") + Name(Data.get()) + QStringLiteral("?")))
            Data->Delete();
    });
    DelAct->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Delete));
    QAction* helpAct = AddFormAction(this, "HelpAct", QStringLiteral("Помощь"), QString(), Qt::Key_F1);   // no help attached

    auto* column = new QVBoxLayout(this);
    auto* menuBar = new QToolBar(this);
    menuBar->setObjectName(QStringLiteral("MenuBar"));
    AddMenuButton(this, menuBar, QStringLiteral("Файл"))->addActions({AddAct, DelAct, SelectAct, AddInfoAct, FindAct, CloseAct});
    menuBar->addAction(helpAct);
    column->addWidget(menuBar);
    auto* bar = new QToolBar(this);
    bar->setObjectName(QStringLiteral("ToolBar"));
    bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    bar->addActions({SelectAct, AddAct, FindAct, AddInfoAct, CloseAct, DelAct});
    column->addWidget(bar);
    auto* body = new QHBoxLayout;
    KVGrid = new TKVGrid(this);
    KVGrid->setObjectName(QStringLiteral("KVGrid"));
    AddGridColumns(KVGrid, {{"NAME", "Ф.И.О.", "Фамилия, имя, отчество", 200},
                            {"DEPARTMENT", "Место работы", "Место работы", 150},
                            {"JOB_TITLE", "Занимаемая должность", "Занимаемая должность по основному месту работы", 150}});
    KVGrid->SetDataSource(DataSource.get());
    body->addWidget(KVGrid, 1);
    DockPanel = new QWidget(this);
    DockPanel->setObjectName(QStringLiteral("DockPanel"));
    DockPanel->setFixedWidth(600);
    DockPanel->setLayout(new QVBoxLayout);
    DockPanel->layout()->setContentsMargins(0, 0, 0, 0);
    DockPanel->hide();
    body->addWidget(DockPanel);
    column->addLayout(body, 1);
    QLabel* columnName = nullptr;
    column->addLayout(ColumnNameBar(this, columnName));
    ShowColumnNames(KVGrid, columnName);
    UpdateTable(QStringLiteral("order by NAME"));
}

TPersonListWnd::~TPersonListWnd()
{
    delete AddInfo;
    KVGrid->SetDataSource(nullptr);
}

void TPersonListWnd::UpdateTable(const QString& order)
{
    Data->CloseAndClearSql();
    Data->SetTablename(PersonTable);
    Data->AutoGen = true;
    Data->SelectSQL().SetText(QStringLiteral("select * from EXPERT_PERSON where FKIND=0 ") + order);
    Data->Open();
}

void TPersonListWnd::undock()
{
    delete AddInfo;
    DockPanel->hide();
    AddInfoAct->setChecked(false);
}

void TPersonListWnd::AddInfoActExecute()
{
    if (AddInfo && AddInfo->Docked) {
        undock();
        ResizeColumns();
        return;
    }
    if (width() <= 750) {
        AddInfoAct->setChecked(false);
        if (!Data->IsEmpty())
            ShowPersonAddInfo(Id(Data.get()));
        return;
    }
    AddInfoAct->setChecked(true);
    DockPanel->show();
    if (!AddInfo) {
        AddInfo = new TPersonAddInfoWnd(Data->IsEmpty() ? QString() : Id(Data.get()), DataSource.get());
        AddInfo->setWindowFlags(Qt::Widget);
        DockPanel->layout()->addWidget(AddInfo);
        AddInfo->show();
    }
    ResizeColumns();
}

void TPersonListWnd::ResizeColumns()
{
    const int client = KVGrid->viewport()->width();
    TDBGridColumns& columns = KVGrid->Columns();
    if (client < 200) {
        columns[0]->SetWidth(std::max(20, client - 14));
        columns[1]->SetWidth(0);
        columns[2]->SetWidth(0);
        return;
    }
    const int third = (client - 14) / 3;
    columns[0]->SetWidth(third);
    columns[1]->SetWidth(third);
    columns[2]->SetWidth(client - 2 * third - 14);
}

void TPersonListWnd::resizeEvent(QResizeEvent* event)
{
    TVestraForm::resizeEvent(event);
    if (AddInfo && AddInfo->Docked && width() < 750)
        undock();
    ResizeColumns();
}

QString SelectPerson(const QString& personId)
{
    QPointer<QWidget> wait = BuildWaitWindow(SearchingDataText);
    TPersonListWnd window;
    if (!personId.isEmpty())
        window.Data->Locate(QStringLiteral("ID"), personId, {});
    window.setWindowState(Qt::WindowMaximized);
    window.resize(window.screen() ? window.screen()->availableSize() : QSize(1024, 700));
    if (window.width() > 600)
        window.AddInfoActExecute();
    FreeWaitForm(wait);
    window.ShowModal();
    return window.ChosenId;
}

void ShowPersonAddInfo(const QString& personId)
{
    TPersonAddInfoWnd window(personId, nullptr);
    window.ShowModal();
}

}   // namespace expert

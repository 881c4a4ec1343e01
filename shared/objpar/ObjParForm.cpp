/*
 * Builds the settings window and keeps its lists in step. Changes run down a chain: a main task
 * reopens the types and tasks, a type reloads the pages that depend on it, and a task reloads the
 * row and map pages. The data sets' AfterScroll handlers start the chain wherever the user moves,
 * and the pages ask the form for the current task and type when they load. SetTask and SetObjType
 * have to come before OpenLists, which reads both.
 */
#include "shared/objpar/ObjParForm.h"

#include "platform/data/DataSource.h"
#include "platform/data/Field.h"
#include "shared/data/TabUtil.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/grids/KVGrid.h"
#include "shared/objpar/ObjParLinkPage.h"
#include "shared/objpar/ObjParParamPicker.h"
#include "shared/objpar/ObjParPrintPage.h"
#include "shared/objpar/ObjParRefPage.h"
#include "shared/objpar/ObjParSummaryPage.h"
#include "shared/objpar/ObjTypeLinkDialog.h"
#include "shared/objpar/ObjTypeMapPage.h"
#include "shared/objpar/RefDataSets.h"

#include <QHBoxLayout>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

// Gives "0" for a closed or empty list and for an empty TASK, so the queries get a number as text
// in each case.
QString taskOf(const TkvIBDataSet* dataSet)
{
    if (!dataSet->Active() || dataSet->IsEmpty())
        return QStringLiteral("0");
    const QString task = dataSet->FieldByName(QStringLiteral("TASK"))->AsString();
    return task.isEmpty() ? QStringLiteral("0") : task;
}

}   // namespace

TObjParForm::TObjParForm(QObject* caller)
    : TVestraForm(caller),
      mainTasks_(NewRefDataSet(QStringLiteral("SPROBJTASK"))),
      types_(NewRefDataSet(QStringLiteral("SPROBJTYP"))),
      tasks_(NewRefDataSet(QStringLiteral("SPROBJTASK"))),
      mainTasksSource_(std::make_unique<TDataSource>(mainTasks_.get())),
      typesSource_(std::make_unique<TDataSource>(types_.get())),
      tasksSource_(std::make_unique<TDataSource>(tasks_.get()))
{
    setObjectName(QStringLiteral("ObjParForm"));
    setWindowTitle(QStringLiteral("Настройка параметров"));
    resize(888, 742);
    QFont small = font();
    small.setFamily(QStringLiteral("Tahoma"));
    small.setPixelSize(11);
    setFont(small);
    // Inserting is off by default in these two lists: types are added through the link dialog, and
    // the row page turns the tasks' flag on just for its own insert.
    types_->CanInsert = false;
    tasks_->CanInsert = false;

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    PageControl5 = new QTabWidget;
    layout->addWidget(PageControl5);
    auto* tasksPage = new QWidget;
    PageControl5->addTab(tasksPage, QStringLiteral("Задачи"));
    auto* tasksLayout = new QVBoxLayout(tasksPage);

    KVGrid5 = NewRefGrid(mainTasksSource_.get());
    AddGridColumns(KVGrid5, {{"TASK", "Задача", 0}, {"NAME", "Наименование", 704}});
    auto* mainBar = new QToolBar;
    connect(mainBar->addAction(QStringLiteral("Добавить")), &QAction::triggered, this, [this] { mainTasks_->Append(); });
    auto* top = new QWidget;
    top->setFixedHeight(112);
    auto* topLayout = new QVBoxLayout(top);
    topLayout->setContentsMargins(0, 0, 0, 0);
    topLayout->addWidget(mainBar);
    topLayout->addWidget(KVGrid5);
    tasksLayout->addWidget(top);

    auto* lower = new QHBoxLayout;
    tasksLayout->addLayout(lower, 1);
    auto* left = new QWidget;
    left->setFixedWidth(185);
    auto* leftLayout = new QVBoxLayout(left);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    KVGrid3 = NewRefGrid(typesSource_.get());
    AddGridColumns(KVGrid3, {{"ID", "Код", 40}, {"NAME", "Наименование", 106}});
    leftLayout->addWidget(NewAddDeleteBar([this] { addType(); }, [this] { deleteType(); }));
    leftLayout->addWidget(KVGrid3);
    lower->addWidget(left);

    // This grid has to exist before the row page is created, since that page's constructor puts it
    // into its own layout.
    KVGrid15 = NewRefGrid(tasksSource_.get());
    AddGridColumns(KVGrid15, {{"TASK", "Задача", 0}, {"NAME", "Наименование", 450}, {"MAINTASK", "Группа задач", 89},
                          {"ORD", "Порядок", 0}});
    ParamPicker = new TObjParParamPicker(this);
    PageControl1 = new QTabWidget;
    RefPage = new TObjParRefPage(this);
    LinkPage = new TObjParLinkPage(this);
    PrintPage = new TObjParPrintPage(this);
    MapPage = new TObjTypeMapPage(this);
    PageControl1->addTab(RefPage, QStringLiteral("Показатели"));
    PageControl1->addTab(LinkPage, QStringLiteral("Разделы"));
    PageControl1->addTab(PrintPage, QStringLiteral("Печать"));
    PageControl1->addTab(MapPage, QStringLiteral("Элемент карты"));
    lower->addWidget(PageControl1, 1);

    SummaryPage = new TObjParSummaryPage;
    PageControl5->addTab(SummaryPage, QStringLiteral("Сводная"));
    // The summary is opened each time its tab comes to the front, not when the window is built.
    connect(PageControl5, &QTabWidget::currentChanged, this, [this](int index) {
        if (PageControl5->widget(index) == SummaryPage)
            SummaryPage->Open();
    });

    // The handlers are attached last because they call Load on the pages, which must all exist by
    // then.
    mainTasks_->AfterScroll = [this](TDataSet*) { mainTaskChanged(); };
    types_->AfterScroll = [this](TDataSet*) { typeChanged(); };
    tasks_->AfterScroll = [this](TDataSet*) { taskChanged(); };
}

TObjParForm::~TObjParForm()
{
    // The data sets and sources are members and die before the child widgets, which the base class
    // deletes later. Handlers and grids are therefore detached here, while both sides still exist.
    mainTasks_->AfterScroll = nullptr;
    types_->AfterScroll = nullptr;
    tasks_->AfterScroll = nullptr;
    for (TKVGrid* grid : {KVGrid5, KVGrid3, KVGrid15})
        grid->SetDataSource(nullptr);
}

QString TObjParForm::GetCurrentTask() const { return taskOf(tasks_.get()); }
QString TObjParForm::GetMainTask() const { return taskOf(mainTasks_.get()); }

// A null ID counts as no type too; the row page takes a negative result as a sign to stay empty.
int TObjParForm::GetObjTypeID() const
{
    if (!types_->Active() || types_->IsEmpty())
        return -1;
    const TField* id = types_->FieldByName(QStringLiteral("ID"));
    return id->IsNull() ? -1 : id->AsInteger();
}

void TObjParForm::OpenLists()
{
    // While the flag is set, scrolling the main list does not start the chain, so the dependent
    // lists are loaded once, for the final position, and not for each row passed on the way.
    opening_ = true;
    ReopenRefDataSet(*mainTasks_, QStringLiteral("Select * from SPROBJTASK where MainTASK is null"));
    // A subtask is found through its group, a main task by itself: for task 12 with MAINTASK 3 the
    // list goes to 3, while for task 3 with no MAINTASK the query gives nothing and 3 itself is
    // sought.
    const QString group = GetSQL(QStringLiteral("select MAINTASK from SPROBJTASK where TASK = :TASK"), {task_});
    mainTasks_->Locate(QStringLiteral("TASK"), group.isEmpty() ? task_ : group, {});
    opening_ = false;
    mainTaskChanged();
    // These two moves come after mainTaskChanged, which reopens both lists and would lose the
    // positions.
    types_->Locate(QStringLiteral("ID"), objType_, {});
    tasks_->Locate(QStringLiteral("TASK"), task_, {});
}

void TObjParForm::mainTaskChanged()
{
    if (opening_)
        return;
    const QString group = GetMainTask();
    ReopenRefDataSet(*types_, QStringLiteral("Select * from SPROBJTYP where TASK=:Task order by ID"), {group});
    // The group's own task is listed together with its subtasks, so its rows can be edited on the
    // same page.
    ReopenRefDataSet(*tasks_, QStringLiteral("Select * from SPROBJTASK where MainTask=:Task or Task=:Task"), {group});
    // Called once both lists are open, because the pages read the current type and the current
    // task together.
    typeChanged();
}

void TObjParForm::typeChanged()
{
    RefPage->Load();
    PrintPage->Load();
    // The row and map pages are reloaded for a new type as well as for a new task, so this step
    // ends in the task's handler.
    taskChanged();
}

void TObjParForm::taskChanged()
{
    LinkPage->Load();
    MapPage->Load();
}

void TObjParForm::addType()
{
    ShowObjectTypeLink(GetMainTask());
    // The dialog works outside this data set, so the list is read again to show what it added.
    types_->ReQuery();
}

void TObjParForm::deleteType()
{
    if (!types_->IsEmpty() && AskYes(this, QStringLiteral(" Удалить? ")))
        types_->Delete();
}

void ShowObjParSettings(QObject* owner, const QString& task, int objType)
{
    TObjParForm form(owner);
    form.SetTask(task);
    form.SetObjType(objType);
    form.OpenLists();
    form.exec();
}

/*
 * Adds an object type to the task held in task_ by inserting a row into SPROBJTYP, either copied
 * from an existing type or typed in by hand. The task grid drives the type grid: a scroll of
 * tasks_ reopens types_ while FromTask is checked; otherwise types_ lists the types of all tasks.
 * OK runs LinkType, which reads the open tab and passes code and name to insertType. The task must
 * be set before LinkType can run, and SchemaSync fills the lists, as ShowObjectTypeLink does.
 */
#include "shared/objpar/ObjTypeLinkDialog.h"

#include "platform/data/DataSource.h"
#include "platform/data/Field.h"
#include "shared/data/TabUtil.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/grids/KVGrid.h"
#include "shared/objpar/RefDataSets.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

TObjTypeLinkDialog::TObjTypeLinkDialog(QObject* caller)
    : TVestraForm(caller), tasks_(NewRefDataSet(QStringLiteral("SPROBJTASK"))), types_(NewRefDataSet({}, false)),
      tasksSource_(std::make_unique<TDataSource>(tasks_.get())), typesSource_(std::make_unique<TDataSource>(types_.get()))
{
    setWindowTitle(QStringLiteral("Подключение объекта"));
    tasks_->CanInsert = false;
    types_->CanInsert = false;
    auto* layout = new QVBoxLayout(this);
    PageControl = new QTabWidget;
    layout->addWidget(PageControl);

    auto* existing = new QWidget;
    auto* existingLayout = new QVBoxLayout(existing);
    FromTask = new QRadioButton(QStringLiteral("Из задачи"));
    AllObjects = new QRadioButton(QStringLiteral("Все объекты"));
    // Checked before the toggled signal is connected below, so this choice runs no query while the
    // dialog is being built.
    FromTask->setChecked(true);
    existingLayout->addWidget(FromTask);
    existingLayout->addWidget(AllObjects);
    TaskGrid = NewRefGrid(tasksSource_.get());
    TaskGrid->Columns().Add(QStringLiteral("NAME"))->SetTitle(QStringLiteral("Блок"));
    TypeGrid = NewRefGrid(typesSource_.get());
    TypeGrid->Columns().Add(QStringLiteral("ID"))->SetTitle(QStringLiteral("Код"));
    TypeGrid->Columns().Add(QStringLiteral("NAME"))->SetTitle(QStringLiteral("Наименование"));
    existingLayout->addWidget(TaskGrid);
    existingLayout->addWidget(TypeGrid);
    PageControl->addTab(existing, QStringLiteral("Выбор существующего"));

    auto* entered = new QWidget;
    auto* enteredLayout = new QFormLayout(entered);
    CodeEdit = new QLineEdit;
    NameEdit = new QLineEdit;
    enteredLayout->addRow(QStringLiteral("Код"), CodeEdit);
    enteredLayout->addRow(QStringLiteral("Наименование"), NameEdit);
    PageControl->addTab(entered, QStringLiteral("Ввод нового"));

    auto* buttons = new QDialogButtonBox;
    buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole)->setDefault(true);
    buttons->addButton(QStringLiteral("Отмена"), QDialogButtonBox::RejectRole);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, [this] {
        if (LinkType())
            accept();
    });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // One connection serves both radio buttons: they share a parent and exclude each other, so
    // FromTask toggles on either choice.
    connect(FromTask, &QRadioButton::toggled, this, [this] { showTypes(); });
    tasks_->AfterScroll = [this](TDataSet*) {
        if (FromTask->isChecked())
            showTypes();
    };
}

TObjTypeLinkDialog::~TObjTypeLinkDialog()
{
    // The handler captures this, and the grids outlive the data sources, since child widgets are
    // deleted by the base destructor after the members; both ties are cut first.
    tasks_->AfterScroll = nullptr;
    TaskGrid->SetDataSource(nullptr);
    TypeGrid->SetDataSource(nullptr);
}

void TObjTypeLinkDialog::SchemaSync()
{
    ReopenRefDataSet(*tasks_, QStringLiteral("Select * from SPROBJTASK"));
    FromTask->setChecked(true);
    // Called directly because setChecked signals nothing when FromTask is checked already.
    showTypes();
}

void TObjTypeLinkDialog::CloseForm()
{
    types_->Close();
    tasks_->Close();
}

void TObjTypeLinkDialog::showTypes()
{
    TaskGrid->setVisible(FromTask->isChecked());
    if (FromTask->isChecked()) {
        // A group's own row has no main task: it lists nothing (an empty text would not convert).
        const QVariant group = tasks_->IsEmpty() ? QVariant() : tasks_->FieldByName(QStringLiteral("MAINTASK"))->AsVariant();
        // In SQL a null TASK equals nothing, so an empty task list leaves the type grid empty too.
        ReopenRefDataSet(*types_, QStringLiteral("Select * from SPROBJTYP where TASK = :TASK order by ID"), {group});
    } else {
        // A type present in several tasks is listed once, by its row with the smallest TASK: type
        // 5 in tasks 10 and 20 shows the row of task 10.
        ReopenRefDataSet(*types_, QStringLiteral(
            "Select t.* from SPROBJTYP t where t.TASK = (select min(f.TASK) from SPROBJTYP f where f.ID = t.ID) "
            "order by t.ID"));
    }
}

bool TObjTypeLinkDialog::insertType(int code, const QString& name)
{
    // A code is checked within the task, not across tasks, so the same code may be linked to
    // several tasks; choosing a type the task already has ends here.
    if (GetIntSQL(QStringLiteral("select count(*) from SPROBJTYP where TASK = :TASK and ID = :ID"), 0, {task_, code}) > 0) {
        QMessageBox::information(this, QString(), QStringLiteral("Объект с таким кодом уже существует"));
        return false;
    }
    return ExecSQL(QStringLiteral("insert into SPROBJTYP (TASK, ID, NAME) values (:TASK, :ID, :NAME)"), {task_, code, name});
}

bool TObjTypeLinkDialog::LinkType()
{
    if (PageControl->currentIndex() == 0) {
        if (types_->IsEmpty())
            return false;
        return insertType(types_->FieldByName(QStringLiteral("ID"))->AsInteger(),
                          types_->FieldByName(QStringLiteral("NAME"))->AsString());
    }
    bool isNumber = false;
    int code = CodeEdit->text().trimmed().toInt(&isNumber);
    if (!isNumber)
        code = -1;
    // Text such as 12a has become -1 and 0 stays 0, so both get the same message.
    if (code <= 0) {
        QMessageBox::information(this, QString(), QStringLiteral("Некорректный код объекта"));
        return false;
    }
    return insertType(code, NameEdit->text());
}

void ShowObjectTypeLink(const QString& task)
{
    TObjTypeLinkDialog dialog;
    dialog.SetTask(task);
    dialog.SchemaSync();
    dialog.exec();
    dialog.CloseForm();
}

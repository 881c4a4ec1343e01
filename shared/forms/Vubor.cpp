#include "shared/forms/Vubor.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/forms/ErrorMessageBox.h"
#include "shared/forms/ModuleDM.h"

#include "platform/data/Params.h"
#include "platform/db/IBTransaction.h"
#include "platform/ui/DBNavigator.h"
#include "platform/ui/MessageBoxes.h"

#include <QAction>
#include <QPointer>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

QPointer<TListForm> listForm;
const QLatin1String OrderBy("order by ");

}   // namespace

TListForm* ListForm()
{
    return listForm;
}

TListForm::TListForm(QWidget* parent) : TLookupForm(parent)
{
    setObjectName(QStringLiteral("ListForm"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    resize(521, 181);
    setMinimumHeight(100);
    setMaximumHeight(300);

    TModuleDM* dm = ModuleDM();
    ListTR = new TIBTransaction(dm ? dm->MainDB : nullptr);
    ListDS = new TkvIBDataSet(dm ? dm->MainDB : nullptr, ListTR);
    ListDS->Name = QStringLiteral("ListDS");
    ListDS->AfterPost = [this](TDataSet*) { LookupList->StretchLastColumn(); };
    ListDS->AfterDelete = ListDS->AfterPost;
    ListDS->OnPostError = [this](TDataSet* d, EDatabaseError& e, TDataAction& a) { postError(d, e, a); };
    DataSource = new TDataSource(ListDS);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    Panel2 = new QWidget(this);
    layout->addWidget(Panel2);
    auto* panelLayout = new QVBoxLayout(Panel2);
    panelLayout->setContentsMargins(0, 0, 0, 0);
    panelLayout->setSpacing(0);
    LookupList = new TLookupList(Panel2);
    LookupList->setObjectName(QStringLiteral("LookupList"));
    LookupList->ReadOnly = true;
    LookupList->LocEnabled = true;
    LookupList->SetDataSource(DataSource);
    LookupList->OnTitleClick = [this](TColumn* column) { LookupListTitleClick(column); };
    LookupList->OnIncrementLocate = [this](TField* field, const QString& text, TLocateOptions options, bool& find,
                                           bool forward, bool next) {
        find = ListDS->LocateByText(field, text, next, forward, options);
    };
    QPalette face = LookupList->palette();
    face.setColor(QPalette::Base, face.color(QPalette::Button));
    LookupList->setPalette(face);
    panelLayout->addWidget(LookupList, 1);

    ToolBar1 = new QToolBar(Panel2);
    ToolBar1->setToolButtonStyle(Qt::ToolButtonTextOnly);
    OKAct = ToolBar1->addAction(QStringLiteral("Выбор"));
    OKAct->setObjectName(QStringLiteral("OKAct"));
    CancelAct = ToolBar1->addAction(QStringLiteral("Отмена"));
    CancelAct->setObjectName(QStringLiteral("CancelAct"));
    DelAct = ToolBar1->addAction(QStringLiteral("Удалить"));
    DelAct->setVisible(false);
    FindAct = ToolBar1->addAction(QStringLiteral("Поиск"));
    FindAct->setObjectName(QStringLiteral("FindAct"));
    FindAct->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F));
    for (QAction* action : {OKAct, CancelAct, FindAct})
        action->setToolTip(action->text());
    DBNavigator1 = new TDBNavigator(ToolBar1);
    DBNavigator1->SetVisibleButtons({nbFirst, nbPrior, nbNext, nbLast, nbInsert, nbDelete, nbEdit, nbPost, nbCancel});
    DBNavigator1->SetHints({QStringLiteral("Первая запись"), QStringLiteral("Предыдущая запись"),
                            QStringLiteral("Следующая запись"), QStringLiteral("Последняя запись"),
                            QStringLiteral("Вставить запись"), QStringLiteral("Удалить запись"),
                            QStringLiteral("Редактировать запись"), QStringLiteral("Записать"),
                            QStringLiteral("Отмена")});
    DBNavigator1->SetDataSource(DataSource);
    ToolBar1->addWidget(DBNavigator1);
    panelLayout->addWidget(ToolBar1);

    auto guarded = [this](void (TListForm::*handler)()) {
        return ShowingErrors(this, [this, handler] { (this->*handler)(); });
    };
    connect(OKAct, &QAction::triggered, this, guarded(&TListForm::OKActExecute));
    connect(CancelAct, &QAction::triggered, this, guarded(&TListForm::CancelActExecute));
    connect(FindAct, &QAction::triggered, this, guarded(&TListForm::FindActExecute));
    connect(ToolBar1, &QToolBar::actionTriggered, this, [this] { UpdateActions(); });
}

TListForm::~TListForm()
{
    DBNavigator1->SetDataSource(nullptr);
    LookupList->SetDataSource(nullptr);
    delete DataSource;
    delete ListDS;
    delete ListTR;
}

void TListForm::SetEditable(bool value)
{
    if (value == Editable())
        return;
    LookupList->ReadOnly = !value;
    LookupList->SetOptions(value ? LookupList->Options() | dgEditing : LookupList->Options() & ~TGridOptions(dgEditing));
    ListDS->AutoGen = value;
    TLookupForm::SetEditable(value);
}

bool TListForm::OKActUpdate()
{
    const TField* value = LookupList->SourceField();
    const bool enabled = ListDS->Active() && ListDS->RecordCount() > 0 && value && !value->IsNull();
    OKAct->setEnabled(enabled);
    return enabled;
}

void TListForm::OKActExecute()
{
    if (ListDS->State() == dsEdit || ListDS->State() == dsInsert)
        ListDS->Post();
    if (ListTR->InTransaction())
        ListTR->CommitRetaining();
    LookupList->CloseUp(true);
}

void TListForm::CancelActExecute()
{
    if (ListDS->State() == dsEdit || ListDS->State() == dsInsert)
        ListDS->Cancel();
    if (ListTR->InTransaction())
        ListTR->Rollback();
    LookupList->CloseUp(false);
}

bool TListForm::FindActUpdate()
{
    const bool enabled = ListDS->Active() && ListDS->RecordCount() > 1;
    FindAct->setEnabled(enabled);
    return enabled;
}

void TListForm::FindActExecute()
{
    LookupList->ShowFindDialog();
}

void TListForm::UpdateActions()
{
    OKActUpdate();
    FindActUpdate();
}

void TListForm::LookupListTitleClick(TColumn* column)
{
    QString select = ListDS->SelectSQL().Text();
    const qsizetype at = select.indexOf(OrderBy, 0, Qt::CaseInsensitive);
    if (at < 0)
        return;
    int position = 0;
    while (position < LookupList->Columns().Count() && LookupList->Columns()[position] != column)
        ++position;
    select = select.left(at + OrderBy.size()) + QString::number(position + 1);
    const TField* source = LookupList->SourceField();
    const QVariant value = source ? source->AsVariant() : QVariant();
    const QString sourceName = source ? source->FieldName : QString();
    ListDS->Close();
    ListDS->SelectSQL().SetText(select);
    ListDS->Open();
    LookupList->SetDisplayFields(LookupList->DisplayFields());
    if (!sourceName.isEmpty() && value.isValid())
        ListDS->Locate(sourceName, value, {});
    LookupList->StretchLastColumn();
}

void TListForm::ToolButton3Click()
{
    LookupList->ClearValue();
}

void TListForm::resizeEvent(QResizeEvent* event)
{
    TLookupForm::resizeEvent(event);
    LookupList->StretchLastColumn();
}

void TListForm::postError(TDataSet*, EDatabaseError&, TDataAction& action)
{
    ShowDatabaseError(std::current_exception(), this);
    action = daAbort;
}

TLookupList* MakeLookupList(TDataSource* target, const QString& fieldPair, const QString& displayFields,
                            TDataSetNotifyEvent beforePost, const QString& tableName, bool editable,
                            const QString& select, const QString& captions, const QVariantMap& values)
{
    if (select.isEmpty())
        return nullptr;
    if (!listForm)
        listForm = new TListForm();
    TListForm* form = listForm;
    form->SetEditable(editable);
    form->ListDS->Close();
    form->ListDS->SetTablename(tableName);
    form->ListDS->BeforePost = std::move(beforePost);
    form->LookupList->setEnabled(false);
    if (form->ListTR->InTransaction())
        form->ListTR->Commit();
    if (select != form->ListDS->SelectSQL().Text()) {
        form->ListDS->CloseAndClearSql();
        form->ListDS->SelectSQL().SetText(select);
    }
    if (!values.isEmpty()) {
        form->ListTR->EnsureStarted();
        for (auto value = values.begin(); value != values.end(); ++value)
            form->ListDS->Params().ParamByName(value.key()).SetValue(value.value());
    }
    form->ListDS->Open();
    form->LookupList->SetDisplayFields(displayFields);
    form->LookupList->SetTitles(captions);
    form->LookupList->TargetSource = target;
    form->LookupList->FieldPair = fieldPair;
    form->LookupList->setEnabled(true);
    form->UpdateActions();
    return form->LookupList;
}

/*
 * Shows document rows in a grid with bound editors beside it and, below the editors, the
 * amendments of the current row for the selected tab. DataSource links the two: the amendment
 * query takes its key parameters from the current document row, while VID comes from the tab
 * index. One frame serves two windows: the registry binds the shared method table, the additions
 * window binds tables of its own. Each binds its data first and then calls FormCreate;
 * ReleaseShown has to undo this while the bound data set still exists.
 */
#include "modules/methods/ui/Metodics.h"

#include "modules/methods/core/MDM.h"
#include "modules/methods/ui/MethodPrint.h"
#include "modules/methods/ui/ReferenceMenus.h"
#include "modules/methods/ui/SprKl.h"
#include "modules/methods/ui/ZadezText.h"

#include "shared/data/ObFunc.h"
#include "shared/forms/ModuleDM.h"
#include "modules/methods/ui/MethodHelp.h"
#include "shared/grids/FitGridColumns.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/DataSource.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/DBMemo.h"
#include "platform/ui/MessageBoxes.h"

#include <QAction>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QMenu>
#include <QMessageBox>
#include <QSplitter>
#include <QTabBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace methodbook {

namespace {

// Gives the value the query is filtered by. The BeforePost handlers copy it into new rows, so that
// a row added under a filter also satisfies it.
QVariant paramValue(TkvIBDataSet* dataSet, const char* name)
{
    return dataSet->Params().ParamByName(QString::fromLatin1(name)).Value();
}


// The object name is made from the field, so YEARUTV gives "YEARUTVEdit". It is set once and does
// not follow a later SetDataField.
TDBEdit* fieldEdit(QWidget* parent, TDataSource* source, const char* field)
{
    auto* edit = new TDBEdit(parent);
    edit->setObjectName(QStringLiteral("%1Edit").arg(QString::fromLatin1(field)));
    edit->SetDataSource(source);
    edit->SetDataField(QString::fromLatin1(field));
    return edit;
}

TDBMemo* fieldMemo(QWidget* parent, TDataSource* source, const char* field)
{
    auto* memo = new TDBMemo(parent);
    memo->setObjectName(QStringLiteral("%1Memo").arg(QString::fromLatin1(field)));
    memo->SetDataSource(source);
    memo->SetDataField(QString::fromLatin1(field));
    memo->setMaximumHeight(60);
    return memo;
}

}   // namespace

// ---- TMetodicsForm ----

TMetodicsForm::TMetodicsForm(QObject* caller, TAdditions) : TVestraForm(caller)
{
    // Leaves DataSource without a data set and DopDS without SQL. The derived constructor has to
    // supply both before it calls FormCreate.
    build();
}

TMetodicsForm::TMetodicsForm(QObject* caller) : TVestraForm(caller)
{
    build();
    DopDS->SelectSQL().SetText(QStringLiteral("select * from normdokdop\nwhere kod=:KOD and vid=:VID\norder by num"));
    DopDS->SetTablename(QStringLiteral("NORMDOKDOP"));
    // The keys are filled before the numbering because NumberWhenEmpty is given KOD and VID as its
    // key columns. On tab 2 of method 15 a new row gets KOD 15 and VID 2.
    DopDS->BeforePost = [this](TDataSet* dataSet) {
        SetIfNull(dataSet, "KOD", paramValue(DopDS.get(), "KOD"));
        SetIfNull(dataSet, "VID", paramValue(DopDS.get(), "VID"));
        NumberWhenEmpty(dataSet, QStringLiteral("NORMDOKDOP"), {QStringLiteral("KOD"), QStringLiteral("VID")});
    };
    // The binding comes before FormCreate, which opens DopDS: its KOD parameter is taken from the
    // current row behind DataSource.
    DataSource->SetDataSet(&DM->kvDataSet);
    FormCreate(&DM->kvDataSet);
}

// Creates the widgets, actions and data sources for both constructors and runs before any data is
// bound. The additions window later renames, hides or rebinds several of these members, so they
// have to exist when its constructor body starts.
void TMetodicsForm::build()
{
    setWindowTitle(QStringLiteral("Программы расчета выбросов"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    ToolBar1 = new QToolBar(this);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    ToolBar1->setToolButtonStyle(Qt::ToolButtonTextOnly);
    auto action = [this](const char* name, const QString& caption) {
        auto* made = new QAction(caption, this);
        made->setObjectName(QString::fromLatin1(name));
        // Attaching the action to the form lets its shortcut work with the focus elsewhere in the
        // window, whichever toolbar shows the action.
        addAction(made);
        return made;
    };
    HelpAct = action("HelpAct", QStringLiteral("Помощь"));
    VubAct = action("VubAct", QStringLiteral("Выбор"));
    DopAct = action("DopAct", QStringLiteral("Дополнения"));
    ViewAct = action("ViewAct", QStringLiteral("Просмотр"));
    PrintAct = action("PrintAct", QStringLiteral("Печать"));
    CloseAct = action("CloseAct", QStringLiteral("Назад"));
    AddAct = action("AddAct", QStringLiteral("Ввод"));
    DelAct = action("DelAct", QStringLiteral("Удаление"));
    DelAct->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Delete));
    // Printing and closing are added further down to place them after the two menu buttons; AddAct
    // and DelAct go to the separate bar above the amendments.
    for (QAction* shown : {HelpAct, VubAct, DopAct, ViewAct})
        ToolBar1->addAction(shown);
    KlsButton = new QToolButton(ToolBar1);
    KlsButton->setObjectName(QStringLiteral("KlsButton"));
    KlsButton->setText(QStringLiteral("Классификаторы"));
    KlsButton->setPopupMode(QToolButton::InstantPopup);
    if (KlSprDM())
        KlsButton->setMenu(KlSprDM()->GetClassifierMenu());
    ToolBar1->addWidget(KlsButton);
    KlButton = new QToolButton(ToolBar1);
    KlButton->setObjectName(QStringLiteral("KlButton"));
    KlButton->setText(QStringLiteral("Справочники"));
    KlButton->setPopupMode(QToolButton::InstantPopup);
    connect(KlButton, &QToolButton::pressed, this, [this] { RefreshReferenceButton(); });
    ToolBar1->addWidget(KlButton);
    ToolBar1->addAction(PrintAct);
    ToolBar1->addAction(CloseAct);
    layout->addWidget(ToolBar1);

    connect(HelpAct, &QAction::triggered, this, ShowingErrors(this, [] { ShowHelp(QStringLiteral("Main")); }));
    // Accepting makes the current row the choice. The caller reads SelectedCode after exec has
    // returned, so the form has to live until then.
    connect(VubAct, &QAction::triggered, this, &QDialog::accept);
    connect(CloseAct, &QAction::triggered, this, &QDialog::reject);
    connect(DopAct, &QAction::triggered, this, ShowingErrors(this, [this] { DopActExecute(); }));
    connect(ViewAct, &QAction::triggered, this, ShowingErrors(this, [this] { ViewActExecute(); }));
    connect(PrintAct, &QAction::triggered, this, ShowingErrors(this, [this] { PrintActExecute(); }));
    connect(AddAct, &QAction::triggered, this, ShowingErrors(this, [this] { AddActExecute(); }));
    connect(DelAct, &QAction::triggered, this, ShowingErrors(this, [this] { DelActExecute(); }));

    // Created without an owner, so the destructor deletes it by hand.
    DataSource = new TDataSource(nullptr);
    DopDS = NewBookDataSet(QString());
    DopDS->AutoGen = true;
    DopDS->OnlyDataField = true;
    DopDS->SetDataSource(DataSource);
    // Opening starts with VID 0, the index of the tab that a new tab bar shows first.
    DopDS->BeforeOpen = [this](TDataSet*) { DopDS->Params().ParamByName(QStringLiteral("VID")).SetAsInteger(0); };
    DopSource = new TDataSource(DopDS.get());

    auto* split = new QSplitter(Qt::Horizontal, this);
    KVGrid = new TKVGrid(split);
    KVGrid->setObjectName(QStringLiteral("KVGrid"));
    KVGrid->SetIndicatorWidth(11);
    KVGrid->SetDataSource(DataSource);
    KVGrid->Columns().Add(QStringLiteral("NUM"))->SetTitle(QStringLiteral("№ методики"));
    KVGrid->Columns()[0]->SetReadOnly(true);
    KVGrid->Columns()[0]->SetWidth(70);
    KVGrid->Columns().Add(QStringLiteral("NAMEK"))->SetTitle(QStringLiteral("Краткое наименование"));
    // A double click chooses a row only where the choice action is visible. The additions window
    // hides VubAct, so a double click there accepts nothing.
    KVGrid->OnDblClick = [this](QObject*) {
        if (VubAct->isVisible())
            VubAct->trigger();
    };

    auto* documentPanel = new QWidget(split);
    auto* right = new QVBoxLayout(documentPanel);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Полное наименование документа"), fieldMemo(documentPanel, DataSource, "NAME"));
    form->addRow(QStringLiteral("Издательство"), fieldEdit(documentPanel, DataSource, "MESTOIZD"));
    YearEdit = fieldEdit(documentPanel, DataSource, "YEARUTV");
    form->addRow(QStringLiteral("Год издания"), YearEdit);
    form->addRow(QStringLiteral("Разработчик"), fieldEdit(documentPanel, DataSource, "RAZRAB"));
    form->addRow(QStringLiteral("Адрес разработчика"), fieldEdit(documentPanel, DataSource, "ADRRAZRAB"));
    auto* validity = new QHBoxLayout;
    validity->addWidget(fieldEdit(documentPanel, DataSource, "DATEB"));
    validity->addWidget(new QLabel(QStringLiteral("по"), documentPanel));
    validity->addWidget(fieldEdit(documentPanel, DataSource, "DATEE"));
    form->addRow(QStringLiteral("Срок действия документа с "), validity);
    form->addRow(QStringLiteral("Основание для ввода документа (приказ, письмо и т.п.)"),
                 fieldMemo(documentPanel, DataSource, "DOCOPRSROK"));
    right->addLayout(form);

    TabControl1 = new QTabBar(documentPanel);
    TabControl1->setObjectName(QStringLiteral("TabControl1"));
    for (const char* tab : {"Продление    ", "Приостановление", "Возобновление", "Аннулирование"})
        TabControl1->addTab(QString::fromUtf8(tab));
    // Connected after the tabs are added: the first addTab makes a tab current and emits
    // currentChanged, which would otherwise reach tabChanging while DopDS has no SQL yet.
    connect(TabControl1, &QTabBar::currentChanged, this, [this](int index) { tabChanging(index); });
    right->addWidget(TabControl1);
    auto* dopBar = new QToolBar(documentPanel);
    dopBar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    dopBar->addAction(AddAct);
    dopBar->addAction(DelAct);
    right->addWidget(dopBar);
    DopGrid = new TKVGrid(documentPanel);
    DopGrid->setObjectName(QStringLiteral("DopGrid"));
    DopGrid->SetIndicatorWidth(11);
    DopGrid->SetDataSource(DopSource);
    DopGrid->Columns().Add(QStringLiteral("NUM"))->SetTitle(QStringLiteral("№"));
    DopGrid->Columns().Add(QStringLiteral("DATEDOP"))->SetTitle(QStringLiteral("Дата"));
    right->addWidget(DopGrid, 1);
    DescrMemo = fieldMemo(documentPanel, DopSource, "DESCR");
    // Lifts the limit of 60 pixels set by fieldMemo, so that the description shares the free
    // height with the amendment grid.
    DescrMemo->setMaximumHeight(QWIDGETSIZE_MAX);
    right->addWidget(DescrMemo, 1);
    OnResize(KVGrid, [this] { FitGridColumns(KVGrid, {0, 1}); });
    OnResize(DopGrid, [this] { FitGridColumns(DopGrid, {1, 1}); });
    split->setSizes({350, 650});
    layout->addWidget(split, 1);

    // Polls every 200 ms, five times a second, so the buttons follow row changes without a handler
    // for each of them.
    auto* timer = new QTimer(this);
    connect(timer, &QTimer::timeout, this, [this] { UpdateActions(); });
    timer->start(200);
    resize(1000, 650);
}

// Read-only mode is applied to both data sets before DopDS opens. The shown rows may be open
// already, as after RunMethodCall, and are then left as they are; DopDS opens after them because
// its parameters come from their current row.
void TMetodicsForm::FormCreate(TkvIBDataSet* shown)
{
    shown_ = shown;
    ApplyReadOnlyMode(shown);
    ApplyReadOnlyMode(DopDS.get());
    // The handler holds this form, while the registry's data set belongs to the data module and
    // outlives it. ReleaseShown therefore has to clear the handler.
    shown->AfterScroll = [this](TDataSet*) { RefreshReferenceButton(); };
    if (!shown->Active())
        shown->Open();
    DopDS->Open();
    // The call is virtual: from the additions window's constructor it reaches the empty override,
    // so no reference menu is attached there.
    RefreshReferenceButton();
    UpdateActions();
    setWindowState(windowState() | Qt::WindowMaximized);
}

// Works once: shown_ becomes null, and a second call returns at the first check. The additions
// window relies on this, since its own destructor and the base destructor both call it.
void TMetodicsForm::ReleaseShown()
{
    if (!shown_)
        return;
    // Cleared before the post, so that row movement caused by it does not call into a form that is
    // closing.
    shown_->AfterScroll = nullptr;
    PostOrCancel(shown_);
    shown_ = nullptr;
    PostOrCancel(DopDS.get());
    DopDS->Close();
    // Detached last, so that DataSource keeps no pointer to a data set that may be destroyed
    // before it.
    DataSource->SetDataSet(nullptr);
}

TMetodicsForm::~TMetodicsForm()
{
    ReleaseShown();
    // Repeated for the case where ReleaseShown returned early because shown_ was null, for example
    // when the derived constructor threw before FormCreate.
    PostOrCancel(DopDS.get());
    DopDS->Close();
    // DopSource was made for DopDS and is deleted here by hand, before the unique_ptr member
    // destroys that data set.
    delete DopSource;
    delete DataSource;
}

// Yields 0 when no data set is bound, or when it is closed or empty; RunMethodCall takes a value
// below 1 as no choice. In the additions window KOD is the column that holds the parent's code, so
// the result is the parent method's number.
int TMetodicsForm::SelectedCode() const
{
    TDataSet* shown = DataSource->DataSet();
    return shown && shown->Active() && !shown->IsEmpty() ? shown->FieldByName(QStringLiteral("KOD"))->AsInteger() : 0;
}

void TMetodicsForm::RefreshReferenceButton()
{
    // Without a reference module or without a menu for this code the button loses its menu and is
    // disabled.
    QMenu* menu = KlSprDM() ? KlSprDM()->GetReferenceMenu(SelectedCode()) : nullptr;
    KlButton->setMenu(menu);
    KlButton->setEnabled(menu != nullptr);
}

void TMetodicsForm::UpdateActions()
{
    AddAct->setEnabled(SelectedCode() > 0);
    DelAct->setEnabled(DopDS->Active() && !DopDS->IsEmpty());
}

// The signal comes after the bar has switched, so a failed post has to move the bar back. With tab
// 0 shown and tab 2 clicked, a failure returns to tab 0 and leaves VID at 0. The post comes before
// VID changes because BeforePost stamps the row with the current parameter; afterwards it would
// file the amendment under the new tab.
void TMetodicsForm::tabChanging(int index)
{
    if (IsEditing(DopDS.get())) {
        try {
            DopDS->Post();
        } catch (...) {
            ShowErrorBox(QStringLiteral("Неверные данные ! "));
            // Without the blocker, putting the old tab back would emit currentChanged and enter
            // this method again with the same pending row.
            const QSignalBlocker blocker(TabControl1);
            TabControl1->setCurrentIndex(shownTab_);
            return;
        }
    }
    shownTab_ = index;
    DopDS->Params().ParamByName(QStringLiteral("VID")).SetAsInteger(index);
    DopDS->ReQuery();
}

void TMetodicsForm::AddActExecute()
{
    // The enabled state may be up to one timer tick old, so it is worked out again before a row is
    // appended.
    UpdateActions();
    if (AddAct->isEnabled())
        DopDS->Append();
}

void TMetodicsForm::DelActExecute()
{
    if (QMessageBox::question(this, QStringLiteral("Внимание"), QStringLiteral("Удалить запись ?"),
                              QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes)
        DopDS->Delete();
}

void TMetodicsForm::ViewActExecute()
{
    TZadezTextForm text(this, SelectedCode());
    text.exec();
}

void TMetodicsForm::DopActExecute()
{
    TDopMetodicsForm additions(this, SelectedCode());
    additions.exec();
}

void TMetodicsForm::PrintActExecute()
{
    PrintTemplate(QStringLiteral("reestrmet.dbr"), nullptr, QString());
}

void TMetodicsForm::closeEvent(QCloseEvent* event)
{
    // Settles a pending amendment before the base class handles the close; the shown document rows
    // are settled later, in ReleaseShown.
    PostOrCancel(DopDS.get());
    TVestraForm::closeEvent(event);
}

// ---- TDopMetodicsForm ----

TDopMetodicsForm::TDopMetodicsForm(QObject* caller, int parentCode)
    : TMetodicsForm(caller, TAdditions{}), ParentCode(parentCode)
{
    setWindowTitle(QStringLiteral("Дополнения"));
    KVGrid->Columns()[0]->SetTitle(QStringLiteral("№"));
    YearEdit->SetDataField(QStringLiteral("DATEUTV"));
    // DopAct is among the hidden ones, so an additions window cannot open another from itself.
    for (QAction* hidden : {VubAct, ViewAct, PrintAct, DopAct})
        hidden->setVisible(false);
    Add1Act = new QAction(QStringLiteral("Ввод"), this);
    Add1Act->setObjectName(QStringLiteral("Add1Act"));
    Del1Act = new QAction(QStringLiteral("Удалить"), this);
    Del1Act->setObjectName(QStringLiteral("Del1Act"));
    // Each insertion goes before an existing action: first Del1Act before the former first one,
    // then Add1Act before Del1Act. The bar then begins with adding, deleting and help.
    ToolBar1->insertAction(ToolBar1->actions().first(), Del1Act);
    ToolBar1->insertAction(Del1Act, Add1Act);
    connect(Add1Act, &QAction::triggered, this, ShowingErrors(this, [this] { Add1ActExecute(); }));
    connect(Del1Act, &QAction::triggered, this, ShowingErrors(this, [this] { Del1ActExecute(); }));

    kvDataSet = NewBookDataSet(QStringLiteral("select * from normdok1\nwhere kod=:KOD"), QStringLiteral("NORMDOK1"));
    kvDataSet->BeforePost = [this](TDataSet* dataSet) {
        SetIfNull(dataSet, "KOD", ParentCode);
        NumberWhenEmpty(dataSet, QStringLiteral("NORMDOK1"), {QStringLiteral("KOD")});
    };
    DopDS->SelectSQL().SetText(
        QStringLiteral("select * from normdokdop1\nwhere kodpar=:KOD and kod=:NUM and vid=:VID\norder by num"));
    DopDS->SetTablename(QStringLiteral("NORMDOKDOP1"));
    // The names shift by one level here: the KOD parameter fills KODPAR and the NUM parameter
    // fills KOD. For addition 3 of method 12 a new amendment gets KODPAR 12 and KOD 3, which are
    // the values the query filters by.
    DopDS->BeforePost = [this](TDataSet* dataSet) {
        SetIfNull(dataSet, "KODPAR", paramValue(DopDS.get(), "KOD"));
        SetIfNull(dataSet, "KOD", paramValue(DopDS.get(), "NUM"));
        SetIfNull(dataSet, "VID", paramValue(DopDS.get(), "VID"));
        NumberWhenEmpty(dataSet, QStringLiteral("NORMDOKDOP1"),
                        {QStringLiteral("KODPAR"), QStringLiteral("KOD"), QStringLiteral("VID")});
    };
    DataSource->SetDataSet(kvDataSet.get());
    // The parent stays the same for the window's lifetime, so the parameter is set once, before
    // opening. FormCreate then finds the rows active and opens just the amendments.
    kvDataSet->Params().ParamByName(QStringLiteral("KOD")).SetAsInteger(ParentCode);
    kvDataSet->Open();
    FormCreate(kvDataSet.get());
}

TDopMetodicsForm::~TDopMetodicsForm()
{
    // Has to run here: the kvDataSet member is destroyed before the base destructor's body starts,
    // and the base would then post to and unhook a dead object.
    ReleaseShown();
}

void TDopMetodicsForm::Add1ActExecute()
{
    kvDataSet->Append();
}

void TDopMetodicsForm::Del1ActExecute()
{
    // UpdateActions does not manage Del1Act, so the empty case is checked here.
    if (kvDataSet->IsEmpty())
        return;
    if (QMessageBox::question(this, QStringLiteral("Внимание"), QStringLiteral("Удалить запись?"),
                              QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes)
        kvDataSet->Delete();
}

}   // namespace methodbook

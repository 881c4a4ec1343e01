#include "shared/forms/Templ.h"

#include "shared/data/ModuleSettings.h"
#include "shared/data/ObFunc.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/forms/ErrorMessageBox.h"
#include "shared/forms/ModuleDM.h"
#include "shared/forms/ShowHelp.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/DataSet.h"
#include "platform/db/IBError.h"
#include "platform/db/IBTransaction.h"
#include "platform/text/Exception.h"
#include "platform/ui/DBNavigator.h"
#include "platform/ui/MessageBoxes.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int ActionUpdateInterval = 200;   // ms between the idle updates of the actions

// The hourglass until the end of a scope, also when it ends by an error.
struct TWaitCursor
{
    TWaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~TWaitCursor() { QApplication::restoreOverrideCursor(); }
};

QAction* newAction(QWidget* form, const char* name, const QString& caption, const QString& hint,
                   const QKeySequence& shortcut = QKeySequence())
{
    auto* action = new QAction(caption, form);
    action->setObjectName(QString::fromLatin1(name));
    action->setToolTip(hint);
    action->setStatusTip(hint);
    action->setShortcut(shortcut);
    action->setShortcutContext(Qt::WindowShortcut);
    form->addAction(action);
    return action;
}

QLabel* statusPanel(QStatusBar* bar, int width, Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter)
{
    auto* panel = new QLabel(bar);
    panel->setFixedWidth(width);
    panel->setAlignment(alignment);
    panel->setFrameShape(QFrame::StyledPanel);
    bar->addWidget(panel);
    return panel;
}

// An unreadable bookmark of the platform's data sets: nothing to go back to.
bool reusableBookmark(const TBookmark& bookmark)
{
    return !bookmark.isEmpty() && bookmark != QByteArray(4, '\xFF');
}

}   // namespace

TKvForm::TKvForm(QObject* caller) : TVestraForm(caller)
{
    setObjectName(QStringLiteral("KvForm"));
    setMinimumSize(640, 480);
    QVBoxLayout* content = CreateDocPanel();

    kvDataSet = CreateDataSet();
    kvDataSet->Name = QStringLiteral("kvDataSet");
    DataSource = new TDataSource(kvDataSet);

    Panel1 = new QWidget(DocPanel);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    auto* panel1Layout = new QVBoxLayout(Panel1);
    panel1Layout->setContentsMargins(0, 0, 0, 0);
    panel1Layout->setSpacing(0);
    ToolBar2 = new QToolBar(Panel1);
    ToolBar2->setObjectName(QStringLiteral("ToolBar2"));
    ToolBar2->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    ToolButton10 = new QToolButton(ToolBar2);
    ToolButton10->setText(QStringLiteral("Сервис"));
    ToolButton10->setPopupMode(QToolButton::InstantPopup);
    ToolButton11 = new QToolButton(ToolBar2);
    ToolButton11->setText(QStringLiteral("Помощь"));
    ToolButton11->setPopupMode(QToolButton::InstantPopup);
    for (QToolButton* button : {ToolButton10, ToolButton11}) {
        button->setFixedSize(55, 19);
        button->setAutoRaise(true);
        ToolBar2->addWidget(button);
    }
    ToolBar1 = new QToolBar(Panel1);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    DBNavigator = new TDBNavigator(ToolBar1);
    DBNavigator->setObjectName(QStringLiteral("DBNavigator"));
    DBNavigator->SetVisibleButtons({nbFirst, nbPrior, nbNext, nbLast});
    DBNavigator->SetHints({QStringLiteral("Первая запись"), QStringLiteral("Предыдущая запись"),
                           QStringLiteral("Следующая запись"), QStringLiteral("Последняя запись")});
    DBNavigator->ConfirmDelete = false;
    DBNavigator->SetDataSource(DataSource);
    ToolBar1->addWidget(DBNavigator);
    panel1Layout->addWidget(ToolBar2);
    panel1Layout->addWidget(ToolBar1);
    content->addWidget(Panel1);

    YearLabel = new QLabel(DocPanel);
    YearLabel->setObjectName(QStringLiteral("YearLabel"));
    YearLabel->setFixedHeight(20);
    YearLabel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    YearLabel->setAlignment(Qt::AlignCenter);
    content->addWidget(YearLabel);

    DBGrid = new TKVGrid(DocPanel);
    DBGrid->setObjectName(QStringLiteral("DBGrid"));
    DBGrid->SetOptions(TGridOptions(dgEditing) | dgTitles | dgIndicator | dgTabs);
    DBGrid->LocEnabled = false;
    DBGrid->SetIndicatorWidth(11);
    DBGrid->SetShowGlyphs(false);
    DBGrid->SetDataSource(DataSource);
    content->addWidget(DBGrid, 1);

    Panel2 = new QWidget(DocPanel);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    Panel2->setFixedHeight(38);
    content->addWidget(Panel2);

    StatusBar = new QStatusBar(DocPanel);
    StatusBar->setObjectName(QStringLiteral("StatusBar"));
    StatusBar->setSizeGripEnabled(false);
    StatusPanels[0] = statusPanel(StatusBar, 120);
    StatusPanels[1] = statusPanel(StatusBar, 300);
    StatusPanels[1]->setText(QStringLiteral(" "));
    StatusPanels[2] = statusPanel(StatusBar, 100);
    StatusPanels[2]->setText(QStringLiteral("  Всего записей:"));
    StatusPanels[3] = statusPanel(StatusBar, 40, Qt::AlignCenter);
    content->addWidget(StatusBar);

    CountRecAct = newAction(this, "CountRecAct", QString(), QString());
    AddAct = newAction(this, "AddAct", QStringLiteral("  Ввод  "), QStringLiteral("Вставить запись"),
                       QKeySequence(Qt::Key_Insert));
    DelAct = newAction(this, "DelAct", QStringLiteral("Удалить"), QStringLiteral("Удалить запись"),
                       QKeySequence(Qt::CTRL | Qt::Key_Delete));
    CopyAct = newAction(this, "CopyAct", QStringLiteral("Повтор"), QStringLiteral("Копировать запись"),
                        QKeySequence(Qt::SHIFT | Qt::Key_Insert));
    HelpAct = newAction(this, "HelpAct", QStringLiteral("Помощь"), QStringLiteral("Помощь"), QKeySequence(Qt::Key_F1));
    CloseAct = newAction(this, "CloseAct", QStringLiteral("Выход"), QStringLiteral("Выход"),
                         QKeySequence(Qt::ALT | Qt::Key_F4));
    ReturnAct = newAction(this, "ReturnAct", QStringLiteral("Назад"), QStringLiteral("Назад"),
                          QKeySequence(Qt::ALT | Qt::Key_F4));
    ReturnAct->setShortcut(QKeySequence());   // one window shortcut for Alt+F4: CloseAct's
    NormDocAct = newAction(this, "NormDocAct", QStringLiteral("Нормативная документация"), QString());

    MainMenu = new QMenu(this);
    FileItem = MainMenu->addMenu(QStringLiteral("Сервис"));
    FileItem->setObjectName(QStringLiteral("FileItem"));
    FileItem->addAction(AddAct);
    FileItem->addAction(CopyAct);
    FileItem->addAction(DelAct);
    FileItem->addSeparator();
    HelpItem = MainMenu->addMenu(QStringLiteral("Помощь"));
    HelpItem->setObjectName(QStringLiteral("HelpItem"));
    HelpItem->addAction(HelpAct);
    HelpItem->addAction(NormDocAct);
    ToolButton10->setMenu(FileItem);
    ToolButton11->setMenu(HelpItem);

    auto guarded = [this](void (TKvForm::*handler)()) {
        return ShowingErrors(this, [this, handler] { (this->*handler)(); });
    };
    connect(AddAct, &QAction::triggered, this, guarded(&TKvForm::AddActExecute));
    connect(DelAct, &QAction::triggered, this, guarded(&TKvForm::DelActExecute));
    connect(CopyAct, &QAction::triggered, this, guarded(&TKvForm::CopyActExecute));
    connect(HelpAct, &QAction::triggered, this, guarded(&TKvForm::HelpActExecute));
    connect(NormDocAct, &QAction::triggered, this, guarded(&TKvForm::NormDocActExecute));
    connect(CloseAct, &QAction::triggered, this, &QWidget::close);
    connect(ReturnAct, &QAction::triggered, this, &QWidget::close);

    kvDataSet->OnPostError = [this](TDataSet* d, EDatabaseError& e, TDataAction& a) { PostError(d, e, a); };
    kvDataSet->AfterPost = [this](TDataSet* d) { AfterPost(d); };
    kvDataSet->AfterDelete = [this](TDataSet* d) { AfterDelete(d); };
    kvDataSet->BeforeOpen = [this](TDataSet* d) { BeforeOpen(d); };
    kvDataSet->BeforePost = [this](TDataSet* d) { BeforePost(d); };

    auto* idle = new QTimer(this);
    connect(idle, &QTimer::timeout, this, &TKvForm::UpdateActions);
    idle->start(ActionUpdateInterval);
    DBGrid->setFocus();
}

TKvForm::~TKvForm()
{
    DBNavigator->SetDataSource(nullptr);
    DBGrid->SetDataSource(nullptr);
    delete DataSource;
}

// ---- creation and closing ----

void TKvForm::FormCreate()
{
    modified_ = false;
    AutoCommit = true;
    const TWaitCursor wait;
    YearLabel->setText(GetModuleCaption());
    if (ReadOnlyMode) {
        DBGrid->SetOptions(DBGrid->Options() & ~TGridOptions(dgEditing));
        DBGrid->ReadOnly = true;
        ApplyReadOnlyMode(kvDataSet);
    }
    try {
        TDataSet* dataSet = DataSource->DataSet();
        if (!dataSet->OnPostError)
            dataSet->OnPostError = [this](TDataSet* d, EDatabaseError& e, TDataAction& a) { PostError(d, e, a); };
        if (!dataSet->AfterPost)
            dataSet->AfterPost = [this](TDataSet* d) { AfterPost(d); };
        if (!dataSet->BeforePost)
            dataSet->BeforePost = [this](TDataSet* d) { BeforePost(d); };
        if (!dataSet->BeforeOpen)
            dataSet->BeforeOpen = [this](TDataSet* d) { BeforeOpen(d); };
        dataSet->Open();
        if (auto* ib = dynamic_cast<TkvIBDataSet*>(dataSet); ib && ControlTag(StatusBar) == 0)
            ib->FetchAll();
    } catch (const EIBError&) {
        HandleDatabaseError(std::current_exception());
    }
    setWindowState(windowState() | Qt::WindowMaximized);
    UpdateActions();
}

void TKvForm::closeEvent(QCloseEvent* event)
{
    try {
        TDataSet* dataSet = DataSource->DataSet();
        if (dataSet && (dataSet->State() == dsEdit || dataSet->State() == dsInsert))
            dataSet->Post();
    } catch (...) {
        ShowCurrentException(this);
        event->ignore();
        return;
    }
    // A window run by exec belongs to its caller, which often holds it on its stack.
    if (!testAttribute(Qt::WA_ShowModal))
        setAttribute(Qt::WA_DeleteOnClose);
    TVestraForm::closeEvent(event);
}

// ---- context ----

QString TKvForm::GetKODP() const
{
    if (auto* caller = qobject_cast<TKvForm*>(Caller()))
        return caller->GetKODP();
    return CurKODP;
}

QString TKvForm::GetReg() const
{
    if (auto* caller = qobject_cast<TKvForm*>(Caller()))
        return caller->GetReg();
    return CurRegion;
}

void TKvForm::SetContextParam(TkvIBDataSet* dataSet, const QString& name)
{
    const QString upper = name.toUpper();
    if (upper != QLatin1String("KODP") && upper != QLatin1String("REG"))
        return;
    if (TParam* param = FindQueryParam(dataSet, name))
        param->SetAsString(upper == QLatin1String("KODP") ? GetKODP() : GetReg());
}

void TKvForm::SetContextField(TDataSet* dataSet, const QString& name)
{
    const QString upper = name.toUpper();
    if (upper != QLatin1String("KODP") && upper != QLatin1String("REG"))
        return;
    if (TField* field = dataSet->FindField(name))
        field->SetAsString(upper == QLatin1String("KODP") ? GetKODP() : GetReg());
}

void TKvForm::SetCurrentKODP(const QString& code)
{
    CurKODP = code;
    if (TModuleDM* dm = ModuleDM())
        dm->LoadEnterpriseName();
}

void TKvForm::SetRegion(const QString& code)
{
    CurRegion = code;
}

// ---- data set events ----

void TKvForm::BeforeOpen(TDataSet* dataSet)
{
    auto* ib = dynamic_cast<TIBCustomDataSet*>(dataSet);
    if (!ib)
        return;
    if (ib->Transaction() && !ib->Transaction()->InTransaction())
        ib->Transaction()->StartTransaction();
    auto setParam = [ib](const char* name, const auto& assign) {
        try {
            if (TParam* param = FindQueryParam(ib, QString::fromLatin1(name)))
                assign(*param);
        } catch (const Exception&) {
            // A parameter that cannot take the value stays as it is; the data set opens anyway.
        }
    };
    setParam("KODP", [this](TParam& p) { p.SetAsString(GetKODP()); });
    setParam("DATECOR", [](TParam& p) { p.SetAsDateTime(WorkDate); });
    setParam("YEAR_", [](TParam& p) { p.SetAsInteger(CurYear); });
    setParam("REG", [this](TParam& p) { p.SetAsString(GetReg()); });
}

void TKvForm::BeforePost(TDataSet* dataSet)
{
    if (TField* id = dataSet->FindField(QStringLiteral("ID")); id && id->IsNull()) {
        try {
            id->SetAsString(ModuleDM()->NewId());
        } catch (const EIBError&) {
            HandleDatabaseError(std::current_exception());
        }
    }
    auto fill = [dataSet](const char* name, const auto& assign) {
        if (TField* field = dataSet->FindField(QString::fromLatin1(name)); field && field->IsNull())
            assign(*field);
    };
    fill("kodp", [this](TField& f) { f.SetAsString(GetKODP()); });
    fill("year_", [](TField& f) { f.SetAsInteger(CurYear); });
    fill("datecor", [](TField& f) { f.SetAsDateTime(WorkDate); });
    fill("REG", [this](TField& f) { f.SetAsString(GetReg()); });
}

void TKvForm::afterChange(TDataSet* dataSet, int resizeCount)
{
    modified_ = true;
    auto* ib = dynamic_cast<TIBCustomDataSet*>(dataSet);
    if (AutoCommit && ib && ib->Transaction() && ib->Transaction()->InTransaction())
        ib->Transaction()->CommitRetaining();
    if (OnResize && resizeCount)
        OnResize();
}

void TKvForm::AfterPost(TDataSet* dataSet)
{
    afterChange(dataSet, dataSet->RecordCount() == 2);
}

void TKvForm::AfterDelete(TDataSet* dataSet)
{
    afterChange(dataSet, dataSet->RecordCount() < 2);
}

// The values typed into the record that failed come back after the reconnect, so that the retried
// post stores them rather than the record as it was read again.
void TKvForm::PostError(TDataSet* dataSet, EDatabaseError&, TDataAction& action)
{
    const bool inserting = dataSet->State() == dsInsert;
    QVariantList values;
    for (int i = 0; i < dataSet->FieldCount(); ++i)
        values.push_back(dataSet->Fields()[i]->AsVariant());
    if (!HandleDatabaseError(std::current_exception()))
        return;
    if (inserting)
        dataSet->Append();
    else
        dataSet->Edit();
    for (int i = 0; i < dataSet->FieldCount() && i < values.size(); ++i) {
        TField* field = dataSet->Fields()[i];
        if (field->FieldKind == fkData && !field->ReadOnly)
            field->SetAsVariant(values[i]);
    }
    action = daRetry;
}

// ---- lost connection ----

TDataSet* TKvForm::gridDataSet() const
{
    return DBGrid->DataSource() ? DBGrid->DataSource()->DataSet() : nullptr;
}

void TKvForm::reopenAt(TDataSet* dataSet, const TBookmark& bookmark)
{
    dataSet->Open();
    dataSet->Close();
    dataSet->Open();
    if (reusableBookmark(bookmark) && dataSet->BookmarkValid(bookmark))
        dataSet->GotoBookmark(bookmark);
}

bool TKvForm::HandleDatabaseError(std::exception_ptr error)
{
    TDataSet* dataSet = gridDataSet();
    const TBookmark bookmark = dataSet && dataSet->Active() ? dataSet->GetBookmark() : TBookmark();
    ShowDatabaseError(error, this);
    try {
        std::rethrow_exception(error);
    } catch (const EIBError& e) {
        if (!e.IsConnectionLost())
            throw EAbort();
    } catch (...) {
        return false;
    }
    if (!RequestReconnect())
        return false;
    if (dataSet)
        reopenAt(dataSet, bookmark);
    return true;
}

bool TKvForm::RequestReconnect()
{
    if (OwnerForm)
        return OwnerForm->WMReconnect() == 1;
    TModuleDM* dm = ModuleDM();
    return dm && dm->CheckConnection();
}

int TKvForm::WMReconnect()
{
    TDataSet* dataSet = DataSource->DataSet();
    const TBookmark bookmark = dataSet && dataSet->Active() ? dataSet->GetBookmark() : TBookmark();
    if (!RequestReconnect())
        return 0;
    try {
        if (dataSet)
            reopenAt(dataSet, bookmark);
    } catch (...) {
        // The connection is back; this form's data set shows what it can.
    }
    return 1;
}

void TKvForm::WMDockedMode(bool docked)
{
    YearLabel->setVisible(!docked);
    ToolBar2->setVisible(!docked);
    ReturnAct->setVisible(!docked);
}

// ---- actions ----

QWidget* TKvForm::GetActiveDataControl() const
{
    if (DocPanel && DocPanel->window() != this) {
        QWidget* host = DocPanel->window();
        if (QWidget* focused = host->focusWidget())
            return focused;
    }
    return focusWidget();
}

TDBGrid* TKvForm::activeGrid() const
{
    for (QWidget* control = GetActiveDataControl(); control; control = control->parentWidget())
        if (auto* grid = qobject_cast<TDBGrid*>(control))
            return grid;
    return nullptr;
}

void TKvForm::UpdateActions()
{
    CountRecActUpdate();
    AddActUpdate();
    DelActUpdate();
}

void TKvForm::CountRecActUpdate()
{
    QString hint;
    if (const QWidget* control = GetActiveDataControl())
        hint = control->toolTip();
    StatusPanels[1]->setText(QStringLiteral(" ") + hint);
    if (ControlTag(StatusBar) != 0)
        return;
    const TDataSet* dataSet = DataSource->DataSet();
    const QString count = dataSet && dataSet->Active() ? QString::number(dataSet->RecordCount()) : QString();
    if (StatusPanels[3]->text() != count)
        StatusPanels[3]->setText(count);
}

void TKvForm::AddActUpdate()
{
    const TDBGrid* grid = activeGrid();
    const TDataSet* dataSet = grid && grid->DataSource() ? grid->DataSource()->DataSet() : nullptr;
    AddAct->setEnabled(!ReadOnlyMode && dataSet && dataSet->Active() && dataSet->CanModify());
}

void TKvForm::AddActExecute()
{
    if (TDBGrid* grid = activeGrid(); grid && grid->DataSource())
        grid->DataSource()->DataSet()->Append();
}

void TKvForm::DelActUpdate()
{
    const TDBGrid* grid = activeGrid();
    const TDataSet* dataSet = grid && grid->DataSource() ? grid->DataSource()->DataSet() : nullptr;
    const bool enabled = !ReadOnlyMode && dataSet && dataSet->Active() && dataSet->RecordCount() > 0 &&
                         dataSet->CanModify() && !grid->ReadOnly;
    DelAct->setEnabled(enabled);
    CopyAct->setEnabled(enabled);
}

void TKvForm::DelActExecute()
{
    TDBGrid* grid = activeGrid();
    if (!grid || !grid->DataSource())
        return;
    if (QMessageBox::question(this, QStringLiteral("Внимание"), QStringLiteral("Удалить запись?"),
                              QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel) == QMessageBox::Yes)
        grid->DataSource()->DataSet()->Delete();
}

void TKvForm::CopyActExecute()
{
    TDBGrid* grid = activeGrid();
    if (!grid || !grid->DataSource())
        return;
    TDataSet* dataSet = grid->DataSource()->DataSet();
    QStringList names;
    for (int i = 0; i < dataSet->FieldCount(); ++i) {
        const TField* field = dataSet->Fields()[i];
        if (field->FieldKind == fkData && field->FieldName != QLatin1String("ID"))
            names.push_back(field->FieldName);
    }
    DuplicateRecord(dataSet, names.join(QLatin1Char(',')));
}

void TKvForm::HelpActExecute()
{
    ShowHelp(QStringLiteral("empty"), QString());
}

void TKvForm::NormDocActExecute()
{
    ShowHelp(QStringLiteral("air\\airnormdoc"), QString());
}

void TKvForm::StatusBarResize()
{
    StatusPanels[1]->setFixedWidth(std::max(0, width() - 280));
}

void TKvForm::RFResizeDockWindow(QWidget* panel)
{
    resize(panel->contentsRect().width(), panel->contentsRect().height());
}

#include "modules/methods/ui/SprKl.h"

#include "modules/methods/core/MDM.h"
#include "modules/methods/ui/IstInf.h"

#include "shared/forms/ModuleDM.h"
#include "shared/forms/Vubor.h"
#include "shared/grids/FitGridColumns.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/DataSource.h"
#include "platform/db/IBSQL.h"
#include "platform/ui/DBNavigator.h"
#include "platform/ui/MessageBoxes.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace methodbook {

namespace {

constexpr int ActionUpdateInterval = 200;   // ms between the idle updates of the actions
constexpr int DefaultColumnWidth = 75;

// Fits a widget's columns whenever it is shown or resized.
class TResizeHook : public QObject
{
public:
    TResizeHook(QWidget* widget, std::function<void()> fit) : QObject(widget), fit_(std::move(fit)) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Resize || event->type() == QEvent::Show)
            fit_();
        return false;
    }

private:
    std::function<void()> fit_;
};

// A key on a widget (not on its cell editor) runs an action when it applies.
class TKeyHook : public QObject
{
public:
    TKeyHook(QWidget* widget, QList<QKeyCombination> keys, std::function<bool()> applies, std::function<void()> action)
        : QObject(widget), keys_(std::move(keys)), applies_(std::move(applies)), action_(std::move(action))
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != parent() || event->type() != QEvent::KeyPress)
            return false;
        if (!keys_.contains(static_cast<QKeyEvent*>(event)->keyCombination()) || (applies_ && !applies_()))
            return false;
        ShowingErrors(static_cast<QWidget*>(parent()), action_)();
        return true;
    }

private:
    QList<QKeyCombination> keys_;
    std::function<bool()> applies_;
    std::function<void()> action_;
};

}   // namespace

void CreateRowOnFirstPost(TkvIBDataSet* dataSet, std::function<bool(TDataSet*)> isNew)
{
    struct TStatements
    {
        QString Insert, Update;
    };
    auto statements = std::make_shared<TStatements>();
    auto afterOpen = dataSet->AfterOpen;
    dataSet->AfterOpen = [dataSet, statements, afterOpen](TDataSet* opened) {
        if (statements->Insert.isEmpty())
            *statements = {dataSet->InsertSQL().Text(), dataSet->ModifySQL().Text()};
        if (afterOpen)
            afterOpen(opened);
    };
    dataSet->BeforePost = [dataSet, statements, isNew](TDataSet* posted) {
        TkvIBDataSet::SetSqlTextSilently(dataSet->ModifySQL(), isNew(posted) ? statements->Insert : statements->Update);
    };
}

TLookupList* PickerList(TDataSource* target, const QString& fieldPair, const QString& displayFields,
                        const QString& select, const QString& titles, const QVariantMap& params)
{
    TLookupList* list = MakeLookupList(target, fieldPair, displayFields, nullptr, QString(), false, select, titles);
    if (list && !params.isEmpty()) {
        TkvIBDataSet* listData = ListForm()->ListDS;
        listData->Close();
        for (auto param = params.begin(); param != params.end(); ++param)
            listData->Params().ParamByName(param.key()).SetValue(param.value());
        listData->Open();
    }
    return list;
}

TLookupList* PollutantPicker(TDataSource* target)
{
    return PickerList(target, QStringLiteral("KDZV,KDZV"), QStringLiteral("KDZV;NAMEK"),
                      QStringLiteral("select KDZV,NAMEK from klzav order by kdzv"), QStringLiteral("Код,Наименование"));
}

void OnResize(QWidget* widget, std::function<void()> fit)
{
    widget->installEventFilter(new TResizeHook(widget, std::move(fit)));
}

TSprKlForm::TSprKlForm(QWidget* owner) : QDialog(owner)
{
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        for (TKVGrid* grid : grids_)
            if (now && (now == grid || grid->isAncestorOf(now)))
                focusedGrid_ = grid;
    });
    setWindowTitle(QStringLiteral("Справочник"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    CountRecAct = newAction("CountRecAct", QString());
    HelpAct = newAction("HelpAct", QStringLiteral("Помощь"));
    HelpAct->setShortcut(Qt::Key_F1);
    ReturnAct = newAction("ReturnAct", QStringLiteral("Выход"));
    ReturnAct->setShortcut(QKeySequence(Qt::ALT | Qt::Key_F4));
    IstInfAct = newAction("IstInfAct", QStringLiteral("Источники"));
    DelAct = newAction("DelAct", QStringLiteral("Удалить"));
    DelAct->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Delete));
    AddAct = newAction("AddAct", QStringLiteral("Ввод"));
    AddAct->setShortcut(Qt::Key_Insert);
    VubAct = newAction("VubAct", QStringLiteral("Выбор"));
    SortAct = newAction("SortAct", QStringLiteral("По наимен."));
    FindAct = newAction("FindAct", QStringLiteral("Поиск"));
    connect(ReturnAct, &QAction::triggered, this, [this] { ReturnActExecute(); });
    connect(IstInfAct, &QAction::triggered, this, ShowingErrors(this, [this] { IstInfActExecute(); }));
    connect(FindAct, &QAction::triggered, this, ShowingErrors(this, [this] { FindActExecute(); }));
    connect(AddAct, &QAction::triggered, this, ShowingErrors(this, [this] {
        ActionList1Update();
        if (OnAdd && AddAct->isEnabled())
            OnAdd();
    }));
    connect(DelAct, &QAction::triggered, this, ShowingErrors(this, [this] {
        ActionList1Update();
        if (OnDelete && DelAct->isEnabled())
            OnDelete();
    }));
    connect(VubAct, &QAction::triggered, this, ShowingErrors(this, [this] {
        ActionList1Update();
        if (OnChoose && VubAct->isEnabled())
            OnChoose();
    }));

    DataSource = new TDataSource(nullptr);

    ToolBar1 = new QToolBar(this);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    ToolBar1->setToolButtonStyle(Qt::ToolButtonTextOnly);
    DBNavigator1 = new TDBNavigator(ToolBar1);
    DBNavigator1->setObjectName(QStringLiteral("DBNavigator1"));
    DBNavigator1->SetDataSource(DataSource);
    DBNavigator1->SetVisibleButtons({nbFirst, nbPrior, nbNext, nbLast});
    ToolBar1->addWidget(DBNavigator1);
    VubButton = newButton(ToolBar1, "VubButton", QString(), VubAct);
    AddButton = newButton(ToolBar1, "AddButton", QString(), AddAct);
    DopInfButton = newButton(ToolBar1, "DopInfButton", QStringLiteral("Доп.информ."), nullptr);
    CodeButton = newButton(ToolBar1, "CodeButton", QStringLiteral("Коды"), nullptr);
    SortButton = newButton(ToolBar1, "SortButton", QString(), SortAct);
    FindButton = newButton(ToolBar1, "FindButton", QString(), FindAct);
    OsnObButton = newButton(ToolBar1, "OsnObButton", QStringLiteral("Осн. обозначения"), nullptr);
    IstInfButton = newButton(ToolBar1, "IstInfButton", QString(), IstInfAct);

    ToolBar2 = new QToolBar(this);
    ToolBar2->setObjectName(QStringLiteral("ToolBar2"));
    ToolBar2->setToolButtonStyle(Qt::ToolButtonTextOnly);
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    FileItem = PopupMenu1->addMenu(QStringLiteral("Файл"));
    FileItem->setObjectName(QStringLiteral("FileItem"));
    N1 = AddAct;
    FileItem->addAction(N1);
    N2 = FileItem->addAction(QStringLiteral("Дополнительная информация"));
    N2->setObjectName(QStringLiteral("N2"));
    connect(N2, &QAction::triggered, this, [this] {
        if (QAction* info = DopInfButton->defaultAction())
            info->trigger();
    });
    N3 = DelAct;
    FileItem->addAction(N3);
    FileItem->addSeparator();
    N5 = ReturnAct;
    FileItem->addAction(N5);
    FileButton = newButton(ToolBar2, "FileButton", QStringLiteral("Файл"), nullptr);
    FileButton->setMenu(FileItem);
    FileButton->setPopupMode(QToolButton::InstantPopup);
    HelpButton = newButton(ToolBar2, "HelpButton", QString(), HelpAct);
    CloseButton = newButton(ToolBar2, "CloseButton", QString(), ReturnAct);

    auto* bars = new QHBoxLayout;
    bars->setContentsMargins(0, 0, 0, 0);
    bars->addWidget(ToolBar1, 1);
    bars->addWidget(ToolBar2);
    layout->addLayout(bars);
    Content = new QVBoxLayout;
    Content->setContentsMargins(2, 2, 2, 2);
    layout->addLayout(Content, 1);

    StatusBar = new QStatusBar(this);
    StatusBar->setObjectName(QStringLiteral("StatusBar"));
    StatusBar->setSizeGripEnabled(false);
    auto* first = new QLabel(StatusBar);
    first->setFixedWidth(120);
    HintPanel = new QLabel(StatusBar);
    HintPanel->setObjectName(QStringLiteral("HintPanel"));
    auto* total = new QLabel(QStringLiteral("  Всего записей:"), StatusBar);
    total->setMinimumWidth(100);
    CountPanel = new QLabel(StatusBar);
    CountPanel->setObjectName(QStringLiteral("CountPanel"));
    CountPanel->setFixedWidth(40);
    CountPanel->setAlignment(Qt::AlignCenter);
    StatusBar->addWidget(first);
    StatusBar->addWidget(HintPanel, 1);
    StatusBar->addPermanentWidget(total);
    StatusBar->addPermanentWidget(CountPanel);
    layout->addWidget(StatusBar);

    auto* timer = new QTimer(this);
    connect(timer, &QTimer::timeout, this, [this] {
        CountRecActUpdate();
        ActionList1Update();
    });
    timer->start(ActionUpdateInterval);
    resize(900, 600);
    setWindowState(windowState() | Qt::WindowMaximized);
}

TSprKlForm::~TSprKlForm()
{
    // The dialog's own teardown moves the focus, after the grid list here is gone.
    disconnect(qApp, &QApplication::focusChanged, this, nullptr);
    delete DataSource;
    for (TDataSource* source : sources_)
        delete source;
}

QAction* TSprKlForm::newAction(const char* name, const QString& caption)
{
    auto* action = new QAction(caption, this);
    action->setObjectName(QString::fromLatin1(name));
    action->setToolTip(caption);
    addAction(action);
    return action;
}

QToolButton* TSprKlForm::newButton(QToolBar* bar, const char* name, const QString& caption, QAction* action)
{
    auto* button = new QToolButton(bar);
    button->setObjectName(QString::fromLatin1(name));
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    if (action)
        button->setDefaultAction(action);
    else
        button->setText(caption);
    bar->addWidget(button);
    return button;
}

TkvIBDataSet* TSprKlForm::NewDataSet(const QString& select, const QString& table, bool commitOnDelete)
{
    dataSets_.push_back(NewBookDataSet(select, table, commitOnDelete));
    ApplyReadOnlyMode(dataSets_.back().get());
    return dataSets_.back().get();
}

TDataSource* TSprKlForm::NewSource(TDataSet* dataSet)
{
    sources_.push_back(new TDataSource(dataSet));
    return sources_.back();
}

TKVGrid* TSprKlForm::NewGrid(QWidget* parent, const char* name, TDataSource* source,
                             const std::vector<TBookColumn>& columns)
{
    auto* grid = new TKVGrid(parent);
    grid->setObjectName(QString::fromLatin1(name));
    grid->SetIndicatorWidth(11);
    grid->SetDataSource(source);
    for (const TBookColumn& spec : columns) {
        TColumn* column = grid->Columns().Add(spec.Field);
        column->SetTitle(spec.Title);
        column->SetReadOnly(spec.ReadOnly);
        column->SetWidth(DefaultColumnWidth);   // text columns would take their whole length
        static_cast<TkvColumn*>(column)->FullName = spec.FullName.isEmpty() ? spec.Title : spec.FullName;
    }
    grids_.push_back(grid);
    OnResize(grid, [this] { FitColumns(); });
    grid->OnExit = [source](QObject*) {
        if (source->DataSet())
            PostOrCancel(source->DataSet());
    };
    return grid;
}

void TSprKlForm::EditRows(TDataSet* dataSet, const QString& question, bool withCancel, bool append)
{
    OnAdd = [dataSet, append] { append ? dataSet->Append() : dataSet->Insert(); };
    OnDelete = [this, dataSet, question, withCancel] {
        if (AskDelete(question, withCancel))
            dataSet->Delete();
    };
    DelEnabled = [dataSet] { return dataSet->Active() && !dataSet->IsEmpty(); };
}

TKVGrid* TSprKlForm::FocusedGrid() const
{
    if (focusedGrid_)
        return focusedGrid_;
    return grids_.empty() ? nullptr : grids_.front();
}

void TSprKlForm::PickOnEnter(TKVGrid* grid, std::function<bool()> applies)
{
    PickOnEnterKey(grid, std::move(applies));
}

void PickOnEnterKey(TKVGrid* grid, std::function<bool()> applies)
{
    RunOnKeys(grid, {Qt::Key_Return, Qt::Key_Enter, QKeyCombination(Qt::KeypadModifier, Qt::Key_Enter)}, std::move(applies),
              [grid] { grid->ShowLookupList(); });
}

void TSprKlForm::OnKey(QWidget* widget, QList<QKeyCombination> keys, std::function<bool()> applies,
                       std::function<void()> action)
{
    RunOnKeys(widget, std::move(keys), std::move(applies), std::move(action));
}

void RunOnKeys(QWidget* widget, QList<QKeyCombination> keys, std::function<bool()> applies, std::function<void()> action)
{
    widget->installEventFilter(new TKeyHook(widget, std::move(keys), std::move(applies), std::move(action)));
}

bool TSprKlForm::AskDelete(const QString& question, bool withCancel)
{
    const auto buttons = withCancel ? QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel
                                    : QMessageBox::Yes | QMessageBox::No;
    const bool yes = QMessageBox::question(this, QStringLiteral("Внимание"), question, buttons) == QMessageBox::Yes;
    raise();
    return yes;
}

void TSprKlForm::PostPending(const std::vector<TDataSet*>& dataSets)
{
    bool failed = false;
    for (TDataSet* dataSet : dataSets) {
        if (!dataSet || !dataSet->Active() || !IsEditing(dataSet))
            continue;
        if (failed)
            dataSet->Cancel();
        else
            failed = !PostOrCancel(dataSet);
    }
}

std::vector<TDataSet*> TSprKlForm::PendingOnClose()
{
    return {DataSource->DataSet()};
}

void TSprKlForm::FitFirstColumn(TKVGrid* grid)
{
    std::vector<int> weights(static_cast<size_t>(grid->Columns().Count()), 0);
    if (!weights.empty())
        weights[0] = 1;
    FitGridColumns(grid, weights);
}

void TSprKlForm::closeEvent(QCloseEvent* event)
{
    PostPending(PendingOnClose());
    QDialog::closeEvent(event);
}

void TSprKlForm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    CountRecActUpdate();
    ActionList1Update();
    FitColumns();
}

void TSprKlForm::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    FitColumns();
}

void TSprKlForm::ReturnActExecute()
{
    close();
}

void TSprKlForm::IstInfActExecute()
{
    TIstInfForm sources(this, IstInfCode);
    sources.exec();
}

void TSprKlForm::FindActExecute()
{
    if (auto* grid = qobject_cast<TKVGrid*>(QApplication::focusWidget()))
        grid->ShowFindDialog();
}

void TSprKlForm::CountRecActUpdate()
{
    QWidget* focused = QApplication::focusWidget();
    QWidget* host = window();
    if (focused && host && host != this && !host->isAncestorOf(focused))
        focused = nullptr;
    HintPanel->setText(focused ? QLatin1Char(' ') + focused->toolTip() : QString());
    if (StatusBar->property("Tag").toInt() != 0)
        return;
    TDataSet* dataSet = DataSource->DataSet();
    QString count;
    try {
        if (dataSet && dataSet->Active())
            count = QString::number(std::max(dataSet->RecordCount(), 0));
    } catch (...) {
    }
    if (CountPanel->text() != count)
        CountPanel->setText(count);
}

void TSprKlForm::ActionList1Update()
{
    HelpAct->setEnabled(false);
    SortAct->setEnabled(false);
    AddAct->setEnabled(OnAdd && (!AddEnabled || AddEnabled()));
    for (QToolButton* button : {DopInfButton, CodeButton, OsnObButton})
        button->setEnabled(button->defaultAction() != nullptr);
    N2->setEnabled(DopInfButton->isEnabled());
    IstInfButton->setEnabled(true);
    DelAct->setEnabled(OnDelete && (!DelEnabled || DelEnabled()));
    VubAct->setEnabled(OnChoose && (!VubEnabled || VubEnabled()));
}

void FillKindList(QListWidget* list, const QString& select)
{
    DM->MainTR.EnsureStarted();
    TIBSQL query(&DM->MainDB, &DM->MainTR);
    query.SetSQL(select);
    query.ExecQuery();
    for (; !query.Eof(); query.Next()) {
        auto* item = new QListWidgetItem(query.Fields(1).AsString(), list);
        item->setData(Qt::UserRole, query.Fields(0).AsInteger());
    }
    query.Close();
    if (list->count() > 0)
        list->setCurrentRow(0);
}

}   // namespace methodbook

/*
 * Gives the reference table windows their common behaviour: actions, search, sort order, column
 * fitting and the choice of a code. A window supplies its query through SelectText and BindParams,
 * which Load runs, and its column widths through FitColumns. ChooseCurrent stores the key of the
 * current record in Result, and Leave posts what is pending and closes. RunReferencePicker puts
 * the starting value in Result beforehand, so leaving without a choice gives that value back.
 */
#include "modules/pipes/ui/RefTableWnd.h"

#include "modules/pipes/core/DM.h"
#include "modules/pipes/ui/FocusHint.h"
#include "modules/pipes/ui/PickerCalls.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/forms/ModuleDM.h"
#include "shared/forms/WaitWindow.h"
#include "shared/grids/HeaderPanels.h"
#include "shared/grids/KVGrid.h"

#include "platform/ui/MessageBoxes.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QStatusBar>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>

namespace pipes {

namespace {

// The pipelines data module's connection for the shared forms.
class TPipesFormData : public TModuleDM
{
public:
    // The connection pointers are copied from the current DM, so an object made for an earlier
    // data module must not be used after DM has been replaced.
    TPipesFormData()
    {
        MainDB = &DM->MainDB;
        MainTR = &DM->MainTR;
    }
    QString NewId() override { return DM->NewId(); }
    bool CheckConnection() override { return DM->MainDB.Connected(); }
};

}   // namespace

void UsePipesFormData()
{
    static std::unique_ptr<TPipesFormData> data;
    static TDM* bound = nullptr;
    // Rebuilds on first use, when DM is another object than last time, or when some other code has
    // set its own data module for the shared forms. Otherwise repeated calls change nothing.
    if (!data || bound != DM || ModuleDM() != data.get()) {
        data = std::make_unique<TPipesFormData>();
        bound = DM;
        SetModuleDM(data.get());
    }
}

TRefTableWnd::TRefTableWnd(const QString& name, const QString& caption, const QString& keyField, const QString& sourcesTable)
    : TKvForm(nullptr), KeyField(keyField), SourcesTable(sourcesTable)
{
    setObjectName(name);
    setWindowTitle(caption);
    kvDataSet->AutoGen = true;
    kvDataSet->ForcedRefresh = true;
    const auto action = [this](const char* objectName, const QString& text, const QString& hint, const QKeySequence& key,
                               std::function<void()> slot) {
        auto* a = new QAction(text, this);
        a->setObjectName(QString::fromLatin1(objectName));
        a->setToolTip(hint);
        if (!key.isEmpty())
            a->setShortcut(key);
        connect(a, &QAction::triggered, this, ShowingErrors(this, std::move(slot)));
        addAction(a);
        return a;
    };
    OrderAct = action("OrderAct", QStringLiteral("По наимен."), QStringLiteral("Сортировка по наименованию"), QKeySequence(Qt::Key_F5),
                      [this] { OrderActExecute(); });
    // Off by default. A window that can sort both ways must enable it before UseReferenceBars,
    // which gives F5 out according to this state.
    OrderAct->setEnabled(false);
    SelectAct = action("SelectAct", QStringLiteral("Выбор кода"), QStringLiteral("Выбор кода из классификатора"), QKeySequence(),
                       [this] { ChooseCurrent(); });
    SearchAct = action("SearchAct", QStringLiteral("Поиск"), QStringLiteral("Поиск по коду ЗВ"), QKeySequence(Qt::CTRL | Qt::Key_F),
                       [this] { SearchActExecute(); });
    LocateNextAct = action("LocateNextAct", QStringLiteral("Найти далее"), QString(), QKeySequence(),
                           [this] { FindName(FindText); });
    // The helper takes one key, so this action is made without one and gets its two shortcuts
    // here.
    LocateNextAct->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_L), QKeySequence(Qt::Key_F3)});
    InfoAct = action("InfoAct", QStringLiteral("Источники"), QStringLiteral("Источники информации"), QKeySequence(Qt::Key_F9),
                     [this] { InfoActExecute(); });
    CloseAct->setText(QStringLiteral("Выход"));
    CloseAct->setToolTip(QStringLiteral("Выход"));
    WatchGridWidth(DBGrid);
    // Drops the handlers already connected to CloseAct. Otherwise they would run next to Leave,
    // which has to post before the window closes.
    disconnect(CloseAct, &QAction::triggered, nullptr, nullptr);
    connect(CloseAct, &QAction::triggered, this, ShowingErrors(this, [this] { Leave(); }));
    AddAct->setText(QStringLiteral("Ввод"));
    AddAct->setToolTip(QStringLiteral("Ввод"));
    DelAct->setText(QStringLiteral("Удалить"));
    DelAct->setToolTip(QStringLiteral("Удалить"));
    CopyAct->setVisible(false);
    ToolBar1->addActions({SelectAct, SearchAct, LocateNextAct, OrderAct, InfoAct, CloseAct});
    FileItem->addActions({SearchAct, LocateNextAct});
    FileItem->addSeparator();
    FileItem->addActions({OrderAct, InfoAct});

    auto* row = new QHBoxLayout(Panel2);
    row->setContentsMargins(4, 0, 4, 0);
    row->addWidget(new QLabel(QStringLiteral("Наименование графы:"), Panel2));
    ColumnLabel = new QLineEdit(Panel2);
    ColumnLabel->setObjectName(QStringLiteral("ColumnLabel"));
    ColumnLabel->setReadOnly(true);
    row->addWidget(ColumnLabel, 1);
    // The signal covers the whole application. With this window as context the connection ends
    // when the window is destroyed.
    connect(qApp, &QApplication::focusChanged, this, [this] { updateColumnLabel(); });
    DBGrid->OnIncrementLocate = [this](TField* field, const QString& text, TLocateOptions options, bool& find, bool forward, bool next) {
        // LocateByText takes next before forward, the reverse of the handler's own parameters.
        // Both are bool, so a swap would compile unnoticed.
        find = kvDataSet->LocateByText(field, text, next, forward, options);
    };
}

void TRefTableWnd::UseReferenceBars()
{
    // F5 is "По наимен." where the order can switch, else "Выбор кода"
    SelectAct->setShortcut(OrderAct->isEnabled() ? QKeySequence() : QKeySequence(Qt::Key_F5));
    ToolButton10->setText(QStringLiteral("Файл"));
    FileItem->setTitle(QStringLiteral("Файл"));
    // The actions belong to the window and survive the clearing, so they can be added again in the
    // new order; separators owned by the menu are deleted.
    FileItem->clear();
    FileItem->addActions({AddAct, SearchAct, LocateNextAct});
    FileItem->addSeparator();
    FileItem->addAction(DelAct);
    FileItem->addSeparator();
    FileItem->addActions({OrderAct, InfoAct});
    FileItem->addSeparator();
    FileItem->addAction(CloseAct);
    UseCountStatus();
}

// Two panels: the caption, taking all the width but the count's 100 pixels, and the count.
void TRefTableWnd::UseCountStatus()
{
    StatusPanels[0]->hide();
    StatusPanels[1]->hide();
    StatusPanels[2]->setText(QStringLiteral("Всего записей: "));
    StatusPanels[2]->setMinimumWidth(0);
    StatusPanels[2]->setMaximumWidth(QWIDGETSIZE_MAX);
    // Panels are taken out and added again to change their stretch. removeWidget hides a widget
    // without deleting it, which is why both are shown again afterwards.
    StatusBar->removeWidget(StatusPanels[2]);
    StatusBar->removeWidget(StatusPanels[3]);
    StatusBar->addWidget(StatusPanels[2], 1);
    StatusBar->addWidget(StatusPanels[3]);
    StatusPanels[2]->show();
    StatusPanels[3]->show();
    StatusPanels[3]->setFixedWidth(100);
}

void TRefTableWnd::updateColumnLabel()
{
    ColumnLabel->setText(FocusedControlHint(this));
}

// Can be called repeatedly, as the change of order does. The text is set before BindParams, since
// the parameters come from it, and all records are fetched at once.
void TRefTableWnd::Load()
{
    kvDataSet->CloseAndClearSql();
    kvDataSet->SelectSQL().SetText(SelectText());
    BindParams();
    kvDataSet->Open();
    kvDataSet->FetchAll();
}

// With a closed or empty dataset Result keeps its earlier value, and the window closes all the
// same.
void TRefTableWnd::ChooseCurrent()
{
    if (kvDataSet->Active() && !kvDataSet->IsEmpty())
        Result = kvDataSet->FieldByName(KeyField)->AsString();
    Leave();
}

void TRefTableWnd::Leave()
{
    // The post comes before hiding, so if it throws the window stays open with the record still
    // being edited.
    if (kvDataSet->Active() && (kvDataSet->State() == dsEdit || kvDataSet->State() == dsInsert || kvDataSet->Modified()))
        kvDataSet->Post();
    hide();
    done(QDialog::Accepted);
}

void TRefTableWnd::WatchGridWidth(TKVGrid* grid)
{
    grid->viewport()->installEventFilter(this);
}

bool TRefTableWnd::eventFilter(QObject* watched, QEvent* event)
{
    // Handles a resize of any object this filter is installed on, then passes the event on to the
    // base form.
    if (event->type() == QEvent::Resize)
        FitColumns();
    return TKvForm::eventFilter(watched, event);
}

// Gives the column the width left after rest, but at least 20: a client width of 500 with a rest
// of 120 gives 380, and 100 with 120 gives 20. A column the grid does not have is ignored.
void FitNameColumn(TKVGrid* grid, int column, int rest)
{
    if (column < grid->Columns().Count())
        grid->Columns()[column]->SetWidth(std::max(20, ClientWidthOf(grid) - rest));
}

int ColumnWidth(const TKVGrid* grid, int column)
{
    return column < grid->Columns().Count() ? grid->Columns()[column]->Width() : 0;
}

void FitFirstColumn(TKVGrid* grid)
{
    int others = 0, shown = 1;
    for (int i = 1; i < grid->Columns().Count(); ++i)
        if (grid->Columns()[i]->Visible()) {
            others += ColumnWidth(grid, i);
            ++shown;
        }
    // Adds one pixel for each visible column and one more. Other columns of 60 and 80 make 140 + 3
    // + 1 = 144, so a client width of 500 leaves 356 for the first.
    FitNameColumn(grid, 0, others + shown + 1);
}

void TRefTableWnd::ChooseOnDoubleClick()
{
    DBGrid->OnDblClick = [this](QObject*) {
        // The state is read at the double click, so disabling SelectAct later also turns this way
        // of choosing off.
        if (SelectAct->isEnabled())
            ShowingErrors(this, [this] { ChooseCurrent(); })();
    };
}

// Matches the beginning of NAME without regard to case. An empty text or a closed dataset gives
// false and leaves the current record alone.
bool TRefTableWnd::FindName(const QString& text)
{
    if (text.isEmpty() || !kvDataSet->Active())
        return false;
    return kvDataSet->Locate(QStringLiteral("NAME"), text, {loCaseInsensitive, loPartialKey});
}

void TRefTableWnd::SearchActExecute()
{
    bool ok = false;
    const QString text = QInputDialog::getText(this, QStringLiteral("Поиск"), QStringLiteral("Найти:"), QLineEdit::Normal, FindText, &ok);
    // Cancelling keeps the previous search text for the next search.
    if (!ok)
        return;
    FindText = text;
    FindName(text);
}

void TRefTableWnd::OrderActExecute()
{
    // The flag changes before Load so that the new query can follow it. The caption names the
    // order the next press will give, not the present one.
    ByName = !ByName;
    Load();
    OrderAct->setText(ByName ? QStringLiteral("По коду") : QStringLiteral("По наимен."));
}

void TRefTableWnd::InfoActExecute()
{
    PickClassifier(QStringLiteral("klnmd"), 1, 0, SourcesTable, QString());
}

// The wait window is freed just before the modal loop starts. Load is not called here.
QString RunReferencePicker(TRefTableWnd& window, QPointer<QWidget>& waitForm)
{
    window.Result = window.StartResult;
    window.setWindowState(window.windowState() | Qt::WindowMaximized);
    FreeWaitForm(waitForm);
    window.exec();
    return window.Result;
}

}   // namespace pipes

/*
 * Builds two dialogs that list calculations and open the method window for the chosen one. The
 * base constructor creates the data sets, their sources, the common actions and the status bar;
 * each derived constructor then sets the queries, lays out its grids and opens the sets. In
 * TListMetForm the sources in NizDS lead and the calculations in kvDataSet follow the current one,
 * while in TMetListForm kvDataSet leads and NizDS follows. A timer keeps calling UpdateActions,
 * and the actions, closing aside, run through Guarded. Changes posted or deleted in either set are
 * committed at once in the transaction both share.
 */
#include "modules/methods/ui/ListRast.h"

#include "modules/methods/core/CalcList.h"
#include "modules/methods/core/CallParams.h"
#include "modules/methods/core/MDM.h"
#include "modules/methods/ui/LibraryWindows.h"
#include "modules/methods/ui/MethodHelp.h"
#include "modules/methods/ui/MethodWindows.h"
#include "modules/methods/ui/ReferenceMenus.h"
#include "modules/methods/ui/SummaryPrints.h"

#include "shared/data/ModuleSettings.h"
#include "shared/forms/ModuleDM.h"
#include "shared/forms/VestraForm.h"
#include "shared/forms/Vubor.h"
#include "shared/grids/FitGridColumns.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/DataSource.h"
#include "platform/text/Convert.h"
#include "platform/ui/MessageBoxes.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QSplitter>
#include <QStatusBar>
#include <QTimer>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace methodbook {

namespace {

constexpr int ActionUpdateInterval = 200;   // ms between the idle updates of the actions

// Data sets made here work on the same database and transaction, so a commit for one also covers
// the other. With an empty table name no table is set and AutoGen is left as it was; a form that
// stores rows sets both itself.
std::unique_ptr<TkvIBDataSet> newDataSet(const QString& select, const QString& table)
{
    auto dataSet = std::make_unique<TkvIBDataSet>(&DM->MainDB, &DM->MainTR);
    dataSet->SelectSQL().SetText(select);
    if (!table.isEmpty()) {
        dataSet->SetTablename(table);
        dataSet->AutoGen = true;
    }
    return dataSet;
}

// Columns are added in the order given, and that order is a contract: Column(i), the
// FitGridColumns lists, the SelectedIndex tests and drawMark address them by position.
TKVGrid* newGrid(QWidget* parent, const char* name, TDataSource* source,
                 const std::vector<std::pair<QString, QString>>& columns)
{
    auto* grid = new TKVGrid(parent);
    grid->setObjectName(QString::fromLatin1(name));
    grid->SetIndicatorWidth(11);
    grid->SetDataSource(source);
    for (const auto& [field, title] : columns)
        grid->Columns().Add(field)->SetTitle(title);
    return grid;
}

QLabel* newLabel(QWidget* parent, const char* name)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    return label;
}

// The button gets the bar as its parent, which showOnBar relies on. InstantPopup opens the menu on
// a plain click, so the button needs no action of its own.
QToolButton* newMenuButton(QToolBar* bar, const char* name, const QString& caption)
{
    auto* button = new QToolButton(bar);
    button->setObjectName(QString::fromLatin1(name));
    button->setText(caption);
    button->setPopupMode(QToolButton::InstantPopup);
    bar->addWidget(button);
    return button;
}

// A widget on a tool bar shows and hides through the bar's action for it.
void showOnBar(QToolButton* button, bool visible)
{
    // The cast holds for buttons from newMenuButton, whose parent is the bar they were added to.
    // Do not pass a button from another layout.
    auto* bar = static_cast<QToolBar*>(button->parentWidget());
    for (QAction* action : bar->actions())
        if (bar->widgetForAction(action) == button)
            action->setVisible(visible);
}

// In both states the current row holds values not yet posted, so callers post before they read its
// ID or open another window.
bool isEditing(const TDataSet* dataSet)
{
    return dataSet->State() == dsEdit || dataSet->State() == dsInsert;
}

// No, Cancel and closing the box with Esc count alike as a refusal; nothing but Yes lets the
// deletion go on.
bool askDelete(QWidget* parent, const QString& question)
{
    return QMessageBox::question(parent, QStringLiteral("Внимание"), question,
                                 QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel) == QMessageBox::Yes;
}

// The method's words after "Список расчетов".
QString methodSuffix(int method)
{
    // The position in the list is the method number minus 2, so an entry put in the middle would
    // shift the titles of the methods after it.
    static const QStringList suffixes = {
        QStringLiteral(" по факелам"), QStringLiteral(" по резервуарам АЗС"), QStringLiteral(" по сепараторам"),
        QStringLiteral(" по насосам"), QStringLiteral(" по резервуарам НПЗ"), QStringLiteral(" по технологическим печам"),
        QStringLiteral(" по дренажным емкостям"), QStringLiteral(" по неплотностям соединений"),
        QStringLiteral(" по дизельным установкам"), QStringLiteral(" по котлам"), QStringLiteral(" по сварке"),
        QStringLiteral(" по механической обработке металлов"), QStringLiteral(" по резервуарам складов ГСМ"),
        QStringLiteral(" по деревообработке"), QStringLiteral(" по лакокраске"), QStringLiteral(" по сжиганию ТБО"),
        QStringLiteral(" по гальванике"), QStringLiteral(" по кузнечным работам"),
        QStringLiteral(" по неорганизованным источникам"), QStringLiteral(" по автотранспорту"),
        QStringLiteral(" по аккумуляторным работам"), QStringLiteral(" по медницким работам"),
        QStringLiteral(" по резинотехническим работам"), QStringLiteral(" по мойке агрегатов"),
        QStringLiteral(" по обкатке и испытанию двигателей после ремонта"),
        QStringLiteral(" по испытанию и ремонту топливной аппаратуры"),
        QStringLiteral(" по ТО и ТР автомобилей и дорожно-строительной техники"),
        QStringLiteral(" по дорожно-строительной технике"), QStringLiteral(" по контролю токсичности автомобилей"),
        QStringLiteral(" по асфальтно-бетонным заводам"), QStringLiteral(" по транспортным емкостям с нефтепродуктами"),
        QStringLiteral(" по очистным сооружениям"), QStringLiteral(" по блокам оборотного водоснабжения"),
        QStringLiteral(" по дымовым трубам"), QStringLiteral(" по вакуумсоздающим системам"),
        QStringLiteral(" на хлебопекарных предприятиях")};
    // Method 2 gives index 0, " по факелам", and method 37 gives index 35, the last of the 36
    // entries. Numbers outside 2 to 37, such as 0 or 1, give an empty string, and the window title
    // stays without a suffix.
    const int index = method - 2;
    return index >= 0 && index < suffixes.size() ? suffixes[index] : QString();
}

}   // namespace

// ---- TListRastForm ----

TListRastForm::TListRastForm(QWidget* owner) : QDialog(owner)
{
    setWindowTitle(QStringLiteral("Список расчетов"));
    content_ = new QVBoxLayout(this);
    content_->setContentsMargins(0, 0, 0, 0);
    PredprLabel = newLabel(this, "PredprLabel");
    PredprLabel->setFrameShape(QFrame::Panel);
    ToolBar2 = new QToolBar(this);
    ToolBar2->setObjectName(QStringLiteral("ToolBar2"));
    ToolBar2->setToolButtonStyle(Qt::ToolButtonTextOnly);
    content_->addWidget(PredprLabel);
    content_->addWidget(ToolBar2);

    // The bar is filled here but not put into content_; each derived constructor adds it after its
    // grids, which keeps it at the bottom.
    StatusBar = new QStatusBar(this);
    StatusBar->setObjectName(QStringLiteral("StatusBar"));
    StatusBar->setSizeGripEnabled(false);
    auto* first = new QLabel(StatusBar);
    first->setFixedWidth(120);
    auto* second = new QLabel(QStringLiteral(" "), StatusBar);
    second->setFixedWidth(300);
    auto* total = new QLabel(QStringLiteral("  Всего записей:"), StatusBar);
    total->setFixedWidth(100);
    CountLabel = newLabel(StatusBar, "CountLabel");
    CountLabel->setFixedWidth(40);
    CountLabel->setAlignment(Qt::AlignCenter);
    for (QLabel* panel : {first, second, total, CountLabel})
        StatusBar->addWidget(panel);

    // Created without a query, because the two lists select different columns; the derived
    // constructor sets the text before it opens the set.
    kvDataSet = newDataSet(QString(), QString());
    DataSource = new TDataSource(kvDataSet.get());
    // TListMetForm uses this query as it stands and fills :KODP and :KOD itself; TMetListForm
    // replaces the text with one for a single source.
    NizDS = newDataSet(QStringLiteral("select * from nizlist where kodp=:KODP and kod=:KOD\norder by niz"),
                       QStringLiteral("NIZLIST"));
    NizDS->PostAfterEdit = true;
    NizSource = new TDataSource(NizDS.get());
    ApplyReadOnlyMode(kvDataSet.get());
    ApplyReadOnlyMode(NizDS.get());
    // Fetches the rows to the end on opening, so that the record count shown by UpdateActions and
    // tested on showing covers the whole list.
    kvDataSet->AfterOpen = [](TDataSet* dataSet) { static_cast<TkvIBDataSet*>(dataSet)->FetchAll(); };
    // Both sets commit after a post or delete, so changes made in the grids are stored without a
    // separate save step.
    for (TkvIBDataSet* dataSet : {kvDataSet.get(), NizDS.get()}) {
        dataSet->AfterPost = CommitAfterChange;
        dataSet->AfterDelete = CommitAfterChange;
    }

    // Created here but connected in the derived constructors, since each list opens its
    // calculation in its own way.
    VuborAct = NewAction("VuborAct", QStringLiteral("Расчет"));
    CloseAct = NewAction("CloseAct", QStringLiteral("Выход"));
    ExpAct = NewAction("ExpAct", QStringLiteral("Выгрузка данных..."));
    ImpAct = NewAction("ImpAct", QStringLiteral("Загрузка данных..."));
    HelpAct = NewAction("HelpAct", QStringLiteral("Помощь"));
    connect(CloseAct, &QAction::triggered, this, &QWidget::close);
    connect(ExpAct, &QAction::triggered, this, [this] {
        Guarded([this] { ShowExportWindow(this, QStringLiteral("Данные по методикам"), QStringLiteral("0")); });
    });
    connect(ImpAct, &QAction::triggered, this, [this] { Guarded([this] { ShowImportWindow(this); }); });
    // HelpName is read when the action is triggered, not now, so the derived constructor can still
    // set it later.
    connect(HelpAct, &QAction::triggered, this, [this] { Guarded([this] { ShowHelp(HelpName); }); });

    // The timeout comes from the event loop and calls the virtual UpdateActions, which reaches the
    // derived version once construction is over. The timer is a child of the window and ends with
    // it.
    auto* timer = new QTimer(this);
    connect(timer, &QTimer::timeout, this, [this] { UpdateActions(); });
    timer->start(ActionUpdateInterval);
}

// The sources are plain pointers owned by the form. They are deleted here, in the body, because
// the unique_ptr members release the data sets they point to only after it.
TListRastForm::~TListRastForm()
{
    delete DataSource;
    delete NizSource;
}

void TListRastForm::ShowTitle()
{
    // Both values go in with one arg call, so a percent sign with a digit inside the enterprise
    // code is not mistaken for the second placeholder.
    PredprLabel->setText(QStringLiteral("%1  %2").arg(CurKODP, PredprName));
}

void TListRastForm::UpdateActions()
{
    // A closed data set counts as 0, and a negative count is also shown as 0.
    const int count = kvDataSet->Active() ? kvDataSet->RecordCount() : 0;
    CountLabel->setText(QString::number(std::max(count, 0)));
}

// Fits the columns once more on showing, when the layout has given the grids their width. The
// override called here needs its grids, so they must be created before the window is shown.
void TListRastForm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    FitColumns();
}

void TListRastForm::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    FitColumns();
}

// The commit takes in whatever else is pending in the shared transaction, not just this row.
// Retaining keeps the transaction context, so the open lists need not be opened again.
void TListRastForm::CommitAfterChange(TDataSet* dataSet)
{
    static_cast<TkvIBDataSet*>(dataSet)->Transaction()->CommitRetaining();
}

// ShowingErrors wraps the work in a callable, and the second pair of parentheses runs it at once.
void TListRastForm::Guarded(const std::function<void()>& work)
{
    ShowingErrors(this, work)();
}

// The action goes to the end of the tool bar, so creation order is bar order until a form
// rearranges it. It is also added to the window itself and thus stays with it when taken off the
// bar. Without a hint the caption serves as the tooltip.
QAction* TListRastForm::NewAction(const char* name, const QString& caption, const QString& hint)
{
    auto* action = new QAction(caption, this);
    action->setObjectName(QString::fromLatin1(name));
    action->setToolTip(hint.isEmpty() ? caption : hint);
    addAction(action);
    ToolBar2->addAction(action);
    return action;
}

// ---- TListMetForm ----

TListMetForm::TListMetForm(QWidget* owner, int methodNumber, int sourceNumber) : TListRastForm(owner)
{
    MethodNumber = methodNumber;
    SourceNumber = sourceNumber;
    kvDataSet->SelectSQL().SetText(
        QStringLiteral("select * from LISTMETODICS\nwhere kodp=:KODP and kod=:KOD and niz=:NIZ\norder by num"));
    kvDataSet->SetTablename(QStringLiteral("LISTMETODICS"));
    kvDataSet->AutoGen = true;
    kvDataSet->PostAfterEdit = true;
    // Makes the calculations follow the source list: :KODP, :KOD and :NIZ take their values from
    // the fields of the same names in the current NizDS row. That is why they are not set by hand
    // here.
    kvDataSet->SetDataSource(NizSource);

    AddAct = NewAction("AddAct", QStringLiteral("Ввод"), QStringLiteral("Добавить"));
    DelAct = NewAction("DelAct", QStringLiteral("Удалить"));
    CopyAct = NewAction("CopyAct", QStringLiteral("Копировать"), QStringLiteral("Копировать расчет"));
    VubIstAct = NewAction("VubIstAct", QStringLiteral("Выбор"));
    PrnAct = NewAction("PrnAct", QStringLiteral("Печать"));
    HelpName = QStringLiteral("ListMet");
    HelpAct->setEnabled(false);   // the list has no help of its own yet
    // Takes the base's actions off the bar so that they can return in this window's order.
    // VuborAct and CloseAct come back below, ExpAct and ImpAct move to the service menu, and
    // HelpAct stays off the bar.
    for (QAction* action : {VuborAct, CloseAct, ExpAct, ImpAct, HelpAct})
        ToolBar2->removeAction(action);
    ToolBar2->addAction(VuborAct);
    // PrnAct is already on the bar from NewAction; a widget holds an action once, so adding it
    // again moves it behind VuborAct.
    ToolBar2->addAction(PrnAct);
    PrnAct->setVisible(FindSummaryPrint(methodNumber) != nullptr);
    KlButton = newMenuButton(ToolBar2, "KlButton", QStringLiteral("Справочники"));
    KlsButton = newMenuButton(ToolBar2, "KlsButton", QStringLiteral("Классификаторы"));
    ServiceButton = newMenuButton(ToolBar2, "ServiceButton", QStringLiteral("Сервис"));
    auto* service = new QMenu(ServiceButton);
    // The menu holds the same action objects as the bar, so enabling or hiding one in
    // UpdateActions takes effect in both places.
    service->addActions({AddAct, DelAct, CopyAct, VubIstAct, ExpAct, ImpAct, CloseAct});
    ServiceButton->setMenu(service);
    ToolBar2->addAction(CloseAct);
    connect(VubIstAct, &QAction::triggered, this, [this] { Guarded([this] { VubIstActExecute(); }); });
    connect(AddAct, &QAction::triggered, this, [this] { Guarded([this] { AddActExecute(); }); });
    connect(DelAct, &QAction::triggered, this, [this] { Guarded([this] { DelActExecute(); }); });
    connect(CopyAct, &QAction::triggered, this, [this] { Guarded([this] { CopyActExecute(); }); });
    connect(VuborAct, &QAction::triggered, this, [this] { Guarded([this] { VuborActExecute(); }); });
    connect(PrnAct, &QAction::triggered, this, [this] { Guarded([this] { PrnActExecute(); }); });

    ZadezMemo = newLabel(this, "ZadezMemo");
    ZadezMemo->setWordWrap(true);
    ZadezMemo->setFrameShape(QFrame::Panel);
    content_->addWidget(ZadezMemo);

    NizPanel = new QWidget(this);
    NizPanel->setObjectName(QStringLiteral("NizPanel"));
    auto* nizLayout = new QHBoxLayout(NizPanel);
    nizLayout->addWidget(new QLabel(QStringLiteral("Источник выброса"), NizPanel));
    NizLabel = newLabel(NizPanel, "NizLabel");
    nizLayout->addWidget(NizLabel);
    nizLayout->addWidget(new QLabel(QStringLiteral("Источник выделения"), NizPanel));
    NizNameLabel = newLabel(NizPanel, "NizNameLabel");
    nizLayout->addWidget(NizNameLabel, 1);
    TitleText = newLabel(NizPanel, "TitleText");
    nizLayout->addWidget(TitleText, 1);
    content_->addWidget(NizPanel);

    auto* grids = new QSplitter(Qt::Vertical, this);
    NizGrid = newGrid(grids, "NizGrid", NizSource,
                      {{QStringLiteral("NIZ"), QStringLiteral("№ ист.")}, {QStringLiteral("NAME"), QStringLiteral("Наименование ")}});
    NizGrid->Column(0)->FullName = QStringLiteral("№ источника выброса");
    NizGrid->Column(1)->FullName = QStringLiteral("Наименование источника выброса");
    KVGrid = newGrid(grids, "KVGrid", DataSource,
                     {{QStringLiteral("MARK"), QStringLiteral("  ")},
                      {QStringLiteral("NUM"), QStringLiteral("№ расчета")},
                      {QStringLiteral("NAME"), QStringLiteral("Источник выделения")},
                      {QStringLiteral("PRIM"), QStringLiteral("Примечание")}});
    KVGrid->Column(0)->SetWidth(16);
    // The mark is changed by a click through ToggleMark, not by typing into the cell.
    KVGrid->Column(0)->SetReadOnly(true);
    KVGrid->Column(2)->SetWidth(300);
    for (TKVGrid* grid : {NizGrid, KVGrid})
        grid->OnSelectedList = [this](QObject* sender, TLookupList*& list) { list = choiceList(sender); };
    KVGrid->OnDrawColumnCell = [this](QObject*, QPainter& painter, const QRect& rect, int dataCol, TColumn*,
                                      TGridDrawState) { drawMark(painter, rect, dataCol); };
    KVGrid->OnMouseDown = [this](QObject*, Qt::MouseButton button, Qt::KeyboardModifiers, int x, int y) {
        // indexAt expects viewport coordinates, while the handler maps from those of the grid,
        // which also include the header and indicator. The validity test leaves out presses beside
        // the rows.
        const QPoint cell = KVGrid->viewport()->mapFrom(KVGrid, QPoint(x, y));
        if (button == Qt::LeftButton && KVGrid->indexAt(cell).isValid() && KVGrid->SelectedIndex() == 0)
            ToggleMark();
    };
    // A double click bypasses the action and its enabled state, so VuborActExecute checks that
    // state itself.
    KVGrid->OnDblClick = [this](QObject*) { Guarded([this] { VuborActExecute(); }); };
    content_->addWidget(grids, 1);
    content_->addWidget(StatusBar);

    // Completes a source row before it is stored. KODP and KOD are filled only when empty, so
    // stored rows keep their keys.
    NizDS->BeforePost = [this](TDataSet* dataSet) {
        if (dataSet->FieldByName(QStringLiteral("KODP"))->AsString().isEmpty())
            dataSet->FieldByName(QStringLiteral("KODP"))->SetAsString(CurKODP);
        if (dataSet->FieldByName(QStringLiteral("KOD"))->IsNull())
            dataSet->FieldByName(QStringLiteral("KOD"))->SetAsInteger(MethodNumber);
        const int niz = dataSet->FieldByName(QStringLiteral("NIZ"))->AsInteger();
        TField* name = dataSet->FieldByName(QStringLiteral("NAME"));
        // A source given by number alone takes its name from B0302: for NIZ 5 with an empty name,
        // the NKIZ of that enterprise's source 5. A name already typed is kept, and without
        // sourceChoice_ the table is not queried.
        if (niz > 0 && name->AsString().isEmpty() && sourceChoice_)
            name->SetAsString(DM->GetSQL(
                QStringLiteral("select NKIZ from B0302 where YEAR_ = 0 and KODP = :KODP and NIZ = :NIZ"), {CurKODP, niz}));
    };
    kvDataSet->BeforePost = [this](TDataSet* dataSet) {
        // An ID marks a row that is already stored, so editing it changes none of its keys. A row
        // without one is new and gets its ID, enterprise, method and source below.
        if (!dataSet->FieldByName(QStringLiteral("ID"))->IsNull())
            return;
        dataSet->FieldByName(QStringLiteral("ID"))->SetAsString(DM->GetNewId());
        dataSet->FieldByName(QStringLiteral("KODP"))->SetAsString(CurKODP);
        dataSet->FieldByName(QStringLiteral("KOD"))->SetAsInteger(MethodNumber);
        // A new calculation belongs to the source that is current in NizDS at the moment of
        // posting.
        dataSet->FieldByName(QStringLiteral("NIZ"))->SetAsInteger(NizDS->FieldByName(QStringLiteral("NIZ"))->AsInteger());
        if (dataSet->FieldByName(QStringLiteral("NAME"))->AsString().isEmpty())
            dataSet->FieldByName(QStringLiteral("NAME"))->SetAsString(TitleText->text());
    };

    ShowTitle();
    ZadezMemo->setText(DM->GetSQL(QStringLiteral("select NAMEK from NORMDOK where ID = 3 and KOD = :KOD"), {MethodNumber}));
    // Must be set before ensureSourceRow, whose Post runs the BeforePost handler that reads it.
    sourceChoice_ = DM->TableExists(QStringLiteral("B0302")) && !ReadOnlyMode;
    VubIstAct->setVisible(sourceChoice_);
    // There may be no menus object; both buttons are then hidden. The reference button is also
    // hidden when its menu is empty, while the classifier button needs only a menu.
    TReferenceMenus* menus = KlSprDM();
    KlButton->setMenu(menus ? menus->GetReferenceMenu(MethodNumber) : nullptr);
    showOnBar(KlButton, KlButton->menu() && !KlButton->menu()->isEmpty());
    KlsButton->setMenu(menus ? menus->GetClassifierMenu() : nullptr);
    showOnBar(KlsButton, KlsButton->menu() != nullptr);

    // The order matters: NizDS needs its parameters before it opens, and kvDataSet opens after it
    // because it takes its own from the current source row.
    NizDS->Params().ParamByName(QStringLiteral("KODP")).SetAsString(CurKODP);
    NizDS->Params().ParamByName(QStringLiteral("KOD")).SetAsInteger(MethodNumber);
    NizDS->Open();
    kvDataSet->Open();
    NizPanel->setVisible(SourceNumber > 0);
    // With a given source the upper grid is hidden and the panel names the source instead.
    // ensureSourceRow has to run first, since the labels read the row it makes current.
    if (SourceNumber > 0) {
        NizGrid->setVisible(false);
        ensureSourceRow();
        NizLabel->setText(NizDS->FieldByName(QStringLiteral("NIZ"))->AsString());
        NizNameLabel->setText(NizDS->FieldByName(QStringLiteral("NAME"))->AsString());
    }
    UpdateActions();
    resize(900, 600);
}

// The 1 marks the column that takes the remaining width, the last one in each grid: NAME for the
// sources and PRIM for the calculations.
void TListMetForm::FitColumns()
{
    FitGridColumns(NizGrid, {0, 1});
    FitGridColumns(KVGrid, {0, 0, 0, 1});
}

void TListMetForm::ensureSourceRow()
{
    // Drops a row still being inserted and queries again, so that the search below runs over
    // stored rows.
    if (NizDS->State() == dsInsert) {
        NizDS->Cancel();
        NizDS->ReQuery();
    }
    // Locate also makes the found source current, which brings its calculations into kvDataSet.
    if (NizDS->Locate(QStringLiteral("NIZ"), SourceNumber, {}))
        return;
    NizDS->Insert();
    NizDS->FieldByName(QStringLiteral("NIZ"))->SetAsInteger(SourceNumber);
    // When the caller gave no "-IN" name, the BeforePost handler may still fill it from B0302.
    NizDS->FieldByName(QStringLiteral("NAME"))->SetAsString(ParamValue(QStringLiteral("-IN")));
    // Without a method number the row stays unposted: it serves the labels, but no source is
    // stored under method 0.
    if (MethodNumber > 0)
        NizDS->Post();
}

void TListMetForm::ShowTitle()
{
    TListRastForm::ShowTitle();
    setWindowTitle(QStringLiteral("Список расчетов") + methodSuffix(MethodNumber));
}

void TListMetForm::UpdateActions()
{
    TListRastForm::UpdateActions();
    const bool sourceCurrent = NizDS->Active() && !NizDS->IsEmpty();
    const bool calculations = kvDataSet->Active() && !kvDataSet->IsEmpty();
    // Without a current source a calculation would have no NIZ to belong to, so the lower grid is
    // disabled.
    KVGrid->setEnabled(sourceCurrent);
    kvDataSet->CanInsert = MethodNumber > 0 && !ReadOnlyMode;
    AddAct->setEnabled(MethodNumber > 0 && !ReadOnlyMode);
    // The focused grid decides what would be deleted, by the same test as in DelActExecute; keep
    // the two in step.
    DelAct->setEnabled(!ReadOnlyMode && (NizGrid->hasFocus() ? sourceCurrent : calculations));
    CopyAct->setEnabled(calculations && !ReadOnlyMode);
    PrnAct->setEnabled(FindSummaryPrint(MethodNumber) != nullptr);
    // A calculation opens only with both a source and a calculation number above 0, so a row just
    // inserted and not yet numbered cannot be opened.
    VuborAct->setEnabled(calculations && kvDataSet->FieldByName(QStringLiteral("NIZ"))->AsInteger() > 0 &&
                         kvDataSet->FieldByName(QStringLiteral("NUM"))->AsInteger() > 0);
    const bool sourceWithNumber = sourceCurrent && NizDS->FieldByName(QStringLiteral("NIZ"))->AsInteger() > 0;
    // In the calculations grid only column 2, the name, has a choice list, and that list is
    // filtered by source number, hence the need for a number above 0. In the source grid the focus
    // is enough.
    VubIstAct->setEnabled(sourceChoice_ && (NizGrid->hasFocus() ||
                                            (sourceWithNumber && KVGrid->hasFocus() && KVGrid->SelectedIndex() == 2)));
}

void TListMetForm::PrnActExecute()
{
    // A method without a summary print does nothing here. The print gets the NIZ of the current
    // calculation, or 0 when the calculations are not open.
    if (const TSummaryPrint* print = FindSummaryPrint(MethodNumber))
        (*print)(kvDataSet->Active() ? kvDataSet->FieldByName(QStringLiteral("NIZ"))->AsInteger() : 0);
}

void TListMetForm::AddActExecute()
{
    // Adds to the grid that has the focus: a source in the upper one, otherwise a calculation.
    // Neither row is posted here; the BeforePost handlers supply the keys later.
    if (NizGrid->hasFocus()) {
        NizDS->Insert();
        // The number column is selected first so that the choice list opens for NIZ.
        NizGrid->SetSelectedIndex(0);
        if (sourceChoice_)
            NizGrid->ShowLookupList();
        TField* niz = NizDS->FieldByName(QStringLiteral("NIZ"));
        // The next free number is proposed only when the choice left NIZ null, so a chosen source
        // keeps its own number.
        if (niz->IsNull())
            niz->SetAsInteger(NextSourceNumber(CurKODP, MethodNumber));
        return;
    }
    kvDataSet->Insert();
}

void TListMetForm::DelActExecute()
{
    // Read before the question is asked, because the message box takes the focus away and the
    // wrong table could be chosen afterwards.
    const bool source = NizGrid->hasFocus();
    if (askDelete(this, source ? QStringLiteral("Удалить источник?") : QStringLiteral("Удалить расчет?")))
        (source ? NizDS.get() : kvDataSet.get())->Delete();
    raise();
}

void TListMetForm::CopyActExecute()
{
    // Posting first gives a new row its ID through BeforePost and stores pending edits, so the
    // copy starts from a complete calculation.
    if (isEditing(kvDataSet.get()))
        kvDataSet->Post();
    // These values are taken before the cursor moves, since the fields show the current row and
    // would change with Next and Insert.
    const std::int64_t fromId = kvDataSet->FieldByName(QStringLiteral("ID"))->AsLargeInt();
    const int number = NextCalculationNumber(CurKODP, MethodNumber, kvDataSet->FieldByName(QStringLiteral("NIZ"))->AsInteger());
    const QString name = kvDataSet->FieldByName(QStringLiteral("NAME"))->AsString();
    const QVariant note = kvDataSet->FieldByName(QStringLiteral("PRIM"))->AsVariant();
    // Insert places the new row before the current one, so stepping forward first puts the copy
    // behind its original.
    kvDataSet->Next();
    kvDataSet->Insert();
    kvDataSet->FieldByName(QStringLiteral("NAME"))->SetAsString(name);
    kvDataSet->FieldByName(QStringLiteral("PRIM"))->SetAsVariant(note);
    kvDataSet->FieldByName(QStringLiteral("NUM"))->SetAsInteger(number);
    // Must precede CopyMethodData: the copy's ID stays null until BeforePost assigns it, and the
    // method data is copied from fromId to that ID.
    kvDataSet->Post();
    CopyMethodData(MethodNumber, fromId, kvDataSet->FieldByName(QStringLiteral("ID"))->AsLargeInt());
}

TLookupList* TListMetForm::choiceList(QObject* grid)
{
    // Returning nullptr means that the grid has no choice list; this holds for both grids when the
    // sources cannot be chosen.
    if (!sourceChoice_ || !VubIstAct->isVisible())
        return nullptr;
    // Offers the enterprise's sources that this method does not list yet: with 1, 2 and 3 in B0302
    // and 2 in NIZLIST, the user sees 1 and 3. This keeps the choice from adding a source twice.
    if (grid == NizGrid)
        return MakeLookupList(
            NizSource, QStringLiteral("NIZ,NIZ"), QStringLiteral("NIZ;NKIZ"), nullptr, QString(), false,
            QStringLiteral("select NIZ, NKIZ from B0302 b\n"
                           "where b.KODP = :KODP and b.YEAR_ = 0 and not exists\n"
                           "  (select 1 from NIZLIST n where n.KODP = :KODP and n.KOD = :KOD and n.NIZ = b.NIZ)\n"
                           "order by NIZ"),
            QStringLiteral("\"№ ист.\",Наименование"), {{QStringLiteral("KODP"), CurKODP}, {QStringLiteral("KOD"), MethodNumber}});
    if (grid != KVGrid || NizDS->IsEmpty())
        return nullptr;
    // The names come from B0101 for the source current at this moment, so the list has to be made
    // anew when the source changes.
    return MakeLookupList(DataSource, QStringLiteral("NAME,NKOB"), QStringLiteral("NKOB"), nullptr, QString(), false,
                          QStringLiteral("select ID, NKOB from B0101\n"
                                         "where KODP = :KODP and YEAR_ = 0 and NIZ = :NIZ\norder by ID"),
                          QStringLiteral("\"Наименование источника выделения\""),
                          {{QStringLiteral("KODP"), CurKODP},
                           {QStringLiteral("NIZ"), NizDS->FieldByName(QStringLiteral("NIZ"))->AsInteger()}});
}

void TListMetForm::VubIstActExecute()
{
    // The enabled state can be as old as the last timer tick, while focus or row may have changed
    // since; it is brought up to date before it is trusted.
    UpdateActions();
    if (!VubIstAct->isEnabled())
        return;
    (NizGrid->hasFocus() ? NizGrid : KVGrid)->ShowLookupList();
}

void TListMetForm::ToggleMark()
{
    // A row still being inserted is left alone, as marking it would post it half filled.
    if (!kvDataSet->Active() || kvDataSet->IsEmpty() || kvDataSet->State() == dsInsert)
        return;
    kvDataSet->Edit();
    TField* mark = kvDataSet->FieldByName(QStringLiteral("MARK"));
    // An unmarked calculation holds null rather than 0, so a second click restores the original
    // state. The Post below stores the mark at once, together with other edits pending in the row.
    if (mark->AsInteger() == 1)
        mark->Clear();
    else
        mark->SetAsInteger(1);
    kvDataSet->Post();
}

void TListMetForm::drawMark(QPainter& painter, const QRect& rect, int dataCol)
{
    if (dataCol != 0)
        return;
    painter.fillRect(rect, KVGrid->palette().base());   // the mark's own text is never shown
    // Reads the field from the data set, not from the cell, so it relies on the painted row being
    // the data set's current one during the call.
    if (kvDataSet->FieldByName(QStringLiteral("MARK"))->AsInteger() != 1)
        return;
    // Leaves a margin around the tick and centres it: a cell 16 wide and 20 high gives side 14,
    // drawn 1 from the left and 3 from the top.
    const int side = std::min(rect.width(), rect.height()) - 2;
    const QPixmap picture = style()->standardIcon(QStyle::SP_DialogApplyButton).pixmap(side, side);
    painter.drawPixmap(rect.x() + (rect.width() - side) / 2, rect.y() + (rect.height() - side) / 2, picture);
}

void TListMetForm::VuborActExecute()
{
    UpdateActions();
    if (!VuborAct->isEnabled())
        return;
    // Posts before the ID and numbers are read, so the method window works on a stored
    // calculation.
    if (isEditing(kvDataSet.get()))
        kvDataSet->Post();
    // The form keeps the number of the source opened last, replacing the one it was constructed
    // with.
    SourceNumber = kvDataSet->FieldByName(QStringLiteral("NIZ"))->AsInteger();
    OpenMethodWindow(this, MethodNumber, SourceNumber, kvDataSet->FieldByName(QStringLiteral("ID"))->AsLargeInt(),
                     kvDataSet->FieldByName(QStringLiteral("NUM"))->AsInteger());
    raise();
}

// ---- TMetListForm ----

TMetListForm::TMetListForm(QWidget* owner, const QString& params) : TListRastForm(owner)
{
    setWindowTitle(QStringLiteral("Программы расчета выбросов загрязняющих веществ"));
    SetControlTag(this, KeepHiddenTag);
    auto* sourcePanel = new QLabel(this);
    sourcePanel->setObjectName(QStringLiteral("NizPanel"));
    content_->addWidget(sourcePanel);
    KVGrid = newGrid(this, "KVGrid", DataSource,
                     {{QStringLiteral("NUM"), QStringLiteral("№ расчета")},
                      {QStringLiteral("NAME"), QStringLiteral("Источник выделения")},
                      {QStringLiteral("PRIM"), QStringLiteral("Примечание")}});
    KVGrid->Column(1)->FullName = QStringLiteral("Наименование источника выделения");
    KVGrid->Column(1)->SetWidth(300);
    // Rows cannot be edited here, so VuborActExecute has nothing to post before it opens a
    // calculation.
    KVGrid->SetOptions(KVGrid->Options() & ~TGridOptions(dgEditing));
    content_->addWidget(KVGrid, 1);
    NameMetLabel = newLabel(this, "NameMetLabel");
    content_->addWidget(new QLabel(QStringLiteral("Программа расчета"), this));
    content_->addWidget(NameMetLabel);
    content_->addWidget(StatusBar);
    connect(VuborAct, &QAction::triggered, this, [this] { Guarded([this] { VuborActExecute(); }); });
    KVGrid->OnDblClick = [this](QObject*) { Guarded([this] { VuborActExecute(); }); };
    HelpName = QStringLiteral("Main");

    // With an empty text the call parameters already in force are used, and SourceNumber and
    // MethodNumber stay 0.
    if (!params.isEmpty()) {
        // Comes first because the enterprise code, the source number and "-M" read below are
        // results of this parsing. A missing or non-numeric "-M" gives method 0.
        ParseCallParams(params);
        if (!CurKODP.isEmpty())
            DM->LoadEnterpriseName();
        ShowTitle();
        SourceNumber = SourceNumberParam();
        MethodNumber = StrToIntDef(ParamValue(QStringLiteral("-M")), 0);
    }
    // The calculations have to be open before NizDS, which here takes :KODP, :KOD and :NIZ from
    // the current calculation.
    openGiven();
    NizDS->SelectSQL().SetText(QStringLiteral("select * from nizlist where kodp=:KODP and kod=:KOD and niz=:NIZ"));
    NizDS->SetDataSource(DataSource);
    NizDS->Open();
    // The panel is a local pointer, so the lambda captures it by value; the handler outlives the
    // constructor, and the label lives on as a child of the window.
    auto showSource = [this, sourcePanel] {
        sourcePanel->setText(QStringLiteral("Источник выброса  %1  %2")
                                 .arg(NizDS->FieldByName(QStringLiteral("NIZ"))->AsString(),
                                      NizDS->FieldByName(QStringLiteral("NAME"))->AsString()));
        NameMetLabel->setText(kvDataSet->IsEmpty() ? QString()
                                                   : kvDataSet->FieldByName(QStringLiteral("NAMEMET"))->AsString());
    };
    // Refreshes the source and method name as the current calculation changes. The set was opened
    // before this handler was installed, hence the direct call that follows.
    DataSource->OnDataChange = [showSource](TDataSource*, TField*) { showSource(); };
    showSource();
    UpdateActions();
    resize(900, 600);
}

// Opens the calculations named by the caller. Without named ones the condition admits only rows of
// the given source that have no ID.
void TMetListForm::openGiven()
{
    QString condition = QStringLiteral("a.niz=:NIZ and  a.id is null");
    std::vector<std::int64_t> ids;
    if (HasGivenCalculations()) {
        ids = GivenCalculationIds();
        QStringList names;
        for (size_t i = 0; i < ids.size(); ++i)
            names << QStringLiteral(":ID%1").arg(i);
        // Each identifier gets a parameter of its own: two of them make "a.id in (:ID0, :ID1)",
        // with the values bound separately in the same order.
        condition = QStringLiteral("a.id in (%1)").arg(names.join(QStringLiteral(", ")));
    }
    kvDataSet->Close();
    // The left join keeps a calculation whose method has no name in NORMDOK; its namemet is then
    // null. Ordering by kod first groups the calculations of one method.
    kvDataSet->SelectSQL().SetText(
        QStringLiteral("select a.id, a.num, a.kod, a.name, a.prim,a.kodp, a.niz , n.name namemet \n"
                       "from listmetodics a left join normdok n on a.kod=n.kod and n.id=3\n"
                       "where a.kodp=:KODP and \n%1\norder by a.kod, a.num")
            .arg(condition));
    // Shared by the first opening and the reopening below. :NIZ occurs in the text only when no
    // identifiers were given, so it is set only then.
    auto bind = [&] {
        TParams& params = kvDataSet->Params();
        params.ParamByName(QStringLiteral("KODP")).SetAsString(CurKODP);
        if (ids.empty())
            params.ParamByName(QStringLiteral("NIZ")).SetAsInteger(SourceNumber);
        for (size_t i = 0; i < ids.size(); ++i)
            params.ParamByName(QStringLiteral("ID%1").arg(i)).SetAsLargeInt(ids[i]);
    };
    DM->MainTR.EnsureStarted();
    bind();
    kvDataSet->Open();
    kvDataSet->FetchAll();
    // Creation is tried only for a single identifier that found nothing. If it succeeds, the set
    // is closed, bound and opened again to read the new row; otherwise the list stays empty.
    if (ids.size() == 1 && kvDataSet->IsEmpty() && InsertGivenCalculation(ParamValue(QStringLiteral("-R")).trimmed())) {
        kvDataSet->Close();
        bind();
        kvDataSet->Open();
        kvDataSet->FetchAll();
    }
}

void TMetListForm::UpdateActions()
{
    TListRastForm::UpdateActions();
    // Besides a current row, opening needs an enterprise code, which can be missing from the call
    // parameters.
    VuborAct->setEnabled(!CurKODP.isEmpty() && kvDataSet->Active() && !kvDataSet->IsEmpty());
}

void TMetListForm::VuborActExecute()
{
    UpdateActions();
    if (!VuborAct->isEnabled())
        return;
    // The method number comes from the row, because the named calculations may belong to different
    // methods. The source number is the one from the call parameters.
    OpenMethodWindow(this, kvDataSet->FieldByName(QStringLiteral("KOD"))->AsInteger(), SourceNumber,
                     kvDataSet->FieldByName(QStringLiteral("ID"))->AsLargeInt(),
                     kvDataSet->FieldByName(QStringLiteral("NUM"))->AsInteger());
}

void TMetListForm::FitColumns()
{
    FitGridColumns(KVGrid, {0, 0, 1});
}

void TMetListForm::showEvent(QShowEvent* event)
{
    TListRastForm::showEvent(event);
    // A single calculation leaves nothing to choose, so it opens by itself. The zero timer puts
    // this off until the show event has been handled, and it does not fire if the form is
    // destroyed first.
    if (kvDataSet->Active() && kvDataSet->RecordCount() == 1)
        QTimer::singleShot(0, this, [this] {
            Guarded([this] { VuborActExecute(); });
            // Runs after the method window call returns, and also when opening failed, since
            // Guarded has already shown the error.
            close();
        });
}

}   // namespace methodbook

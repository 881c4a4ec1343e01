/*
 * Runs the docked window that follows oil sludge through storage pits month by month. The upper
 * half shows the pits (ambi) and, for the current pit, its kinds of sludge (vtomch); the lower
 * half holds the movement lists. Execute hands RFOpenBase to the navigator; it takes over the
 * selected enterprise and calls openPits, whose scroll handler reopens the kinds and the lists for
 * the current pit. Kodp, Per and the shared TS state decide what is read. Changes to pits go out
 * as direct SQL, and those that affect the grid end in requeryPitsAt, which reopens everything and
 * returns to the same pit.
 */
#include "modules/tables/ui/Fsludgehlam.h"

#include "modules/tables/core/SludgePlaces.h"
#include "modules/tables/core/TablesDM.h"
#include "modules/tables/core/TablesState.h"
#include "modules/tables/ui/SludgeLocation.h"
#include "modules/tables/ui/SludgeListParts.h"
#include "modules/tables/ui/TablesUi.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/grids/GridColumnSpecs.h"
#include "shared/grids/KVGrid.h"
#include "shared/nav/RFormObj.h"

#include "platform/data/DataSource.h"
#include "platform/data/Field.h"
#include "platform/data/FieldClasses.h"
#include "platform/text/Exception.h"
#include "platform/ui/MessageBoxes.h"

#include <QAction>
#include <QActionGroup>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QSplitter>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTextEdit>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace tables {


TFsludgehlam::TFsludgehlam(QWidget* owner) : TVestraForm(owner)
{
    setObjectName(QStringLiteral("Fsludgehlam"));
    setWindowTitle(QStringLiteral("Движение нефтешламов"));
    // The month must be known before buildPits, which ticks the menu item equal to Per.
    Per = SludgeOpeningMonth(SludgeYear(), QDate::currentDate());
    QVBoxLayout* layout = CreateDocPanel();
    CaptionPanel = new QLabel(DocPanel);
    CaptionPanel->setObjectName(QStringLiteral("CaptionPanel"));
    CaptionPanel->setAlignment(Qt::AlignCenter);
    layout->addWidget(CaptionPanel);
    Halves = new QSplitter(Qt::Vertical, DocPanel);
    Halves->setObjectName(QStringLiteral("Halves"));
    upper_ = new QWidget(Halves);
    lower_ = new QWidget(Halves);
    layout->addWidget(Halves, 1);
    Halves->installEventFilter(this);
    buildPits(upper_);
    buildLists(lower_);
    // This switches pages and buttons, so it has to follow the builders. Both halves then stay
    // hidden until RFOpenBase finds an enterprise selected.
    ShowReceipts(true);
    upper_->hide();
    lower_->hide();
}

TFsludgehlam::~TFsludgehlam()
{
    // The scroll handler goes first, so that closing the datasets cannot reopen kinds or movement
    // lists in a window being torn down.
    if (ambi)
        ambi->AfterScroll = nullptr;
    for (TSludgeMovementList* list : Lists) {
        list->Grid->SetDataSource(nullptr);
        list->DS->Close();
        delete list;
    }
    // The grids are child widgets and outlive this class's members: the data sources are destroyed
    // before QWidget deletes its children. Detaching them here keeps the grids from holding
    // pointers to sources that are gone.
    PitsGrid->SetDataSource(nullptr);
    KindsGrid->SetDataSource(nullptr);
    vtomch->Close();
    ambi->Close();
}

// Put together afresh on each call, so a new month in Per reaches the next calculation with
// nothing else to update.
TSludgePeriod TFsludgehlam::Period() const
{
    return TSludgePeriod{SludgeYear(), Per};
}

// Builds the pits on the left and the kinds on the right, at a stretch of 3 to 1, together with
// their datasets. Neither dataset is opened here: openPits and openKinds supply the select text
// and the parameters later.
void TFsludgehlam::buildPits(QWidget* upper)
{
    auto* layout = new QHBoxLayout(upper);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* pits = new QWidget(upper);
    auto* pitsLayout = new QVBoxLayout(pits);
    pitsLayout->setContentsMargins(0, 0, 0, 0);
    PitsBar = new QToolBar(pits);
    PitsBar->setObjectName(QStringLiteral("PitsBar"));
    PitsBar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    InputAct = AddToolAction(this, PitsBar, QStringLiteral("Ввод"), "InputAct", QStringLiteral("Ввод данных об отходе"));
    DeleteAct = AddToolAction(this, PitsBar, QStringLiteral("Удалить"), "DeleteAct");
    InfoButton = new QToolButton(PitsBar);
    InfoButton->setObjectName(QStringLiteral("InfoButton"));
    InfoButton->setText(QStringLiteral("Доп.инф."));
    InfoButton->setToolTip(QStringLiteral("Информация об отходе"));
    InfoButton->setPopupMode(QToolButton::InstantPopup);
    auto* infoMenu = new QMenu(InfoButton);
    ShortInfoAct = infoMenu->addAction(QStringLiteral("Краткая информация об амбаре (как об объекте временного хранения)"));
    DetailedInfoAct = infoMenu->addAction(QStringLiteral("Подробная информация об амбаре (как об объекте размещения)"));
    UnlinkAct = infoMenu->addAction(QStringLiteral("Удалить связь с амбаром как объектом размещения"));
    InfoButton->setMenu(infoMenu);
    PitsBar->addWidget(InfoButton);
    PeriodButton = new QToolButton(PitsBar);
    PeriodButton->setObjectName(QStringLiteral("PeriodButton"));
    PeriodButton->setText(QStringLiteral("Период"));
    PeriodButton->setPopupMode(QToolButton::InstantPopup);
    PeriodMenu = new QMenu(PeriodButton);
    // An action group is exclusive by default, so one month is ticked at a time. Each handler
    // captures its own month by value.
    auto* months = new QActionGroup(PeriodMenu);
    for (int month = 1; month <= 12; ++month) {
        QAction* item = PeriodMenu->addAction(SludgeMonthName(month));
        item->setCheckable(true);
        item->setChecked(month == Per);
        months->addAction(item);
        connect(item, &QAction::triggered, this, ShowingErrors(this, [this, month] { ChooseMonth(month); }));
    }
    PeriodButton->setMenu(PeriodMenu);
    PitsBar->addWidget(PeriodButton);
    PrintAct = AddToolAction(this, PitsBar, QStringLiteral("Печать"), "PrintAct");
    pitsLayout->addWidget(PitsBar);

    ambi = std::make_unique<TkvIBDataSet>(&DM->MainDB, &DM->MainTR);
    ambi->ForcedRefresh = true;
    // Pits are inserted by AddPit with its own statement, not through the grid. Deleting removes
    // the shlama record and leaves the pit's entry in waste_kltempstore.
    ambi->CanInsert = false;
    ambi->CanEdit = !TS.ReadOnly;
    ambi->CanDelete = !TS.ReadOnly;
    ambi->DeleteSQL().SetText(QStringLiteral("delete from shlama where id=:id"));
    // The left join keeps a pit that has no shlamv record for the month; its IDV is then null.
    // EnterWater relies on that to choose between update and insert, so IDV must stay in the
    // result.
    ambi->RefreshSQL().SetText(QStringLiteral(
        "select a.*,b.id idv,b.year_,b.per,b.v from waste_kltempstore a left join shlamv b on a.id=b.id and "
        "b.year_=:year_ and b.per=:per where a.id=:id"));
    for (const char* name : {"OSTN", "OSTK", "SVOB"})
        ambi->AddField<TFloatField>(QLatin1String(name), fkCalculated);
    ambi->AddField<TStringField>(QStringLiteral("SNAM"), fkCalculated)->Size = 500;
    // Runs for each calculated row, with one query for the owner's short name besides the work of
    // SludgePitContent, so anything added here is paid for per row.
    ambi->OnCalcFields = [this](TDataSet* row) {
        const TPitContent content = SludgePitContent(RowText(*row, "ID"), Period());
        row->FieldByName(QStringLiteral("OSTN"))->SetAsFloat(content.Opening);
        row->FieldByName(QStringLiteral("OSTK"))->SetAsFloat(content.Closing);
        const double capacity = row->FieldByName(QStringLiteral("NT"))->AsFloat();
        // Without a capacity in NT the free space stays null instead of becoming a negative
        // number. With NT 100 and a closing amount of 80, SVOB is 20.
        if (capacity != 0)
            row->FieldByName(QStringLiteral("SVOB"))->SetAsFloat(capacity - content.Closing);
        row->FieldByName(QStringLiteral("SNAM"))->SetAsString(
            DM->GetSQL(QStringLiteral("select snaz from b0002 where kod = :KOD"), {RowText(*row, "KODP")}));
    };
    // Only the water cell is edited, and what is typed there goes through EnterWater (the field's
    // OnSetText, set when the pits open); the row itself is never posted. The modify statement lets
    // the grid start editing the cell.
    ambi->ModifySQL().SetText(QStringLiteral("update shlamv set v = :V where id = :ID and year_ = :YEAR_ and per = :PER"));
    ambi->BeforePost = [](TDataSet*) { throw EAbort(); };
    pitsSource_ = std::make_unique<TDataSource>(ambi.get());
    PitsGrid = new TKVGrid(pits);
    PitsGrid->setObjectName(QStringLiteral("PitsGrid"));
    PitsGrid->SetDataSource(pitsSource_.get());
    SetGridColumns(PitsGrid, {{"NOB", "Инв№", "Инвентарный номер", 50},
                              {"NAME", "Наименование", "Наименование амбара", 200},
                              {"SNAM", "Принадлежность", "Принадлежность", 120},
                              {"OSTN", "Ост.на начало,т", "Остаток на начало месяца, т", 90},
                              {"V", "в т.ч. воды,т", "в том числе воды, т", 80},
                              {"OSTK", "Накоплено,т", "Накоплено на конец месяца, т", 80},
                              {"SVOB", "Свободно,т", "Свободно, т", 80}});
    // Columns count from 0, so 4 is V, the water cell. A column added before it means changing
    // this number, and one added before NAME also affects the index 1 that fitColumns and
    // DeletePit pass.
    for (int column = 0; column < PitsGrid->Columns().Count(); ++column)
        PitsGrid->Column(column)->SetReadOnly(column != 4);
    PitsGrid->OnGetCellParams = [this](QObject*, TField*, QFont& font, QColor& fontColor, QColor&, bool) {
        if (!ambi->Active() || ambi->IsEmpty())
            return;
        // Italics mark a pit without a location, which DetailedInfo will refuse. Red marks one
        // with no room left, and also one whose free space is null because it has no capacity.
        if (RowText(*ambi, "REG").isEmpty())
            font.setItalic(true);
        const TField* free = ambi->FieldByName(QStringLiteral("SVOB"));
        if (free->IsNull() || free->AsFloat() <= 0)
            fontColor = Qt::red;
    };
    pitsLayout->addWidget(PitsGrid, 1);
    PitsGrid->installEventFilter(this);
    PitsMemo = new QTextEdit(pits);
    PitsMemo->setObjectName(QStringLiteral("PitsMemo"));
    PitsMemo->setReadOnly(true);
    PitsMemo->setMaximumHeight(50);
    pitsLayout->addWidget(PitsMemo);
    // A click shows the full text of the chosen cell, which may be cut off in the grid. Moving to
    // another pit puts the pit's name back through the scroll handler.
    connect(PitsGrid, &QAbstractItemView::clicked, this, [this] {
        if (TField* field = PitsGrid->SelectedField(); field && ambi->Active() && !ambi->IsEmpty())
            PitsMemo->setPlainText(field->AsString());
    });
    layout->addWidget(pits, 3);

    auto* kinds = new QWidget(upper);
    auto* kindsLayout = new QVBoxLayout(kinds);
    kindsLayout->setContentsMargins(0, 0, 0, 0);
    auto* kindsBar = new QToolBar(kinds);
    kindsBar->setObjectName(QStringLiteral("KindsBar"));
    kindsBar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    KindInfoAct = AddToolAction(this, kindsBar, QStringLiteral("Доп.инф."), "KindInfoAct", QStringLiteral("Информация об отходе"));
    InventoryAct = AddToolAction(this, kindsBar, QStringLiteral("Инвентаризация"), "InventoryAct");
    kindsLayout->addWidget(kindsBar);
    vtomch = std::make_unique<TkvIBDataSet>(&DM->MainDB, &DM->MainTR);
    vtomch->ForcedRefresh = true;
    vtomch->CanEdit = vtomch->CanInsert = vtomch->CanDelete = false;
    vtomch->AddField<TStringField>(QStringLiteral("NAME"), fkCalculated)->Size = 250;
    vtomch->AddField<TFloatField>(QStringLiteral("OSTK"), fkCalculated);
    // The closing amount belongs to a kind within a pit, and the pit is read from ambi's current
    // row. So ambi must already stand on the right pit when vtomch opens. If SludgeKindClosing
    // gives no value, OSTK stays null and the cell is blank, which differs from a zero.
    vtomch->OnCalcFields = [this](TDataSet* row) {
        const QString kind = RowText(*row, "ID1");
        row->FieldByName(QStringLiteral("NAME"))->SetAsString(
            DM->GetSQL(QStringLiteral("select name from klotx where id = :ID"), {kind}));
        if (const auto closing = SludgeKindClosing(kind, PitText("ID"), Period()))
            row->FieldByName(QStringLiteral("OSTK"))->SetAsFloat(*closing);
    };
    vtomch->AfterScroll = [this](TDataSet*) { KindsMemo->setPlainText(CurrentText(vtomch.get(), "NAME")); };
    kindsSource_ = std::make_unique<TDataSource>(vtomch.get());
    KindsGrid = new TKVGrid(kinds);
    KindsGrid->setObjectName(QStringLiteral("KindsGrid"));
    KindsGrid->ReadOnly = true;
    KindsGrid->SetDataSource(kindsSource_.get());
    SetGridColumns(KindsGrid, {{"NAME", "Вид нефтешлама", "Вид нефтешлама", 150}, {"OSTK", "Накоплено,т", "Накоплено, т", 80}});
    kindsLayout->addWidget(KindsGrid, 1);
    KindsGrid->installEventFilter(this);
    KindsMemo = new QTextEdit(kinds);
    KindsMemo->setObjectName(QStringLiteral("KindsMemo"));
    KindsMemo->setReadOnly(true);
    KindsMemo->setMaximumHeight(50);
    kindsLayout->addWidget(KindsMemo);
    layout->addWidget(kinds, 1);

    connect(InputAct, &QAction::triggered, this, ShowingErrors(this, [this] { AddPit(); }));
    connect(DeleteAct, &QAction::triggered, this, ShowingErrors(this, [this] { DeletePit(); }));
    connect(ShortInfoAct, &QAction::triggered, this, ShowingErrors(this, [this] { ShortInfo(); }));
    connect(DetailedInfoAct, &QAction::triggered, this, ShowingErrors(this, [this] { DetailedInfo(); }));
    connect(UnlinkAct, &QAction::triggered, this, ShowingErrors(this, [this] { Unlink(); }));
    connect(PrintAct, &QAction::triggered, this, ShowingErrors(this, [this] { Print(); }));
    connect(KindInfoAct, &QAction::triggered, this, ShowingErrors(this, [this] { KindInfo(); }));
    connect(InventoryAct, &QAction::triggered, this, ShowingErrors(this, [this] { Inventory(); }));
}

// Gives nullptr when there is no list of that kind, so callers have to test the result, as
// fitColumns does.
TSludgeMovementList* TFsludgehlam::List(TSludgeList kind) const
{
    for (TSludgeMovementList* list : Lists)
        if (list->Kind == kind)
            return list;
    return nullptr;
}

QString TFsludgehlam::PitText(const char* field) const
{
    return CurrentText(ambi.get(), field);
}

void TFsludgehlam::Execute()
{
    // The window may be destroyed while it runs docked. The QPointer then turns null, the has-data
    // callback answers false and the closing step after the run is skipped.
    QPointer<TFsludgehlam> self = this;
    // Names the table and fields that hold the ticked enterprises; openPits reads the same three
    // properties back to build its select.
    RF->TableBird = QStringLiteral("waste_factorylist");
    RF->BirdField = QStringLiteral("flag");
    RF->BirdFac = QStringLiteral("kodp");
    RF->OnGetHasData = [self](const QString&, const QString& factory, const QString&, bool& has) {
        has = self && self->RFGetHasData(factory);
    };
    RunDockedInNavigator(this, RF, [self] { self->RFOpenBase(); });
    if (self)
        CloseMovementLists();
}

bool TFsludgehlam::RFGetHasData(const QString& factory) const
{
    return SludgeGroupHasPits(factory);
}

// Reloads the window for the navigator's current selection. The lists close and the scroll handler
// is dropped before the datasets close, so nothing opens for the old enterprise halfway through.
// With no enterprise selected, both halves are hidden and the datasets stay closed.
void TFsludgehlam::RFOpenBase()
{
    CloseMovementLists();
    ambi->AfterScroll = nullptr;
    vtomch->Close();
    ambi->Close();
    Kodp = RF->Factory;
    TS.Kodp = RF->Factory;
    TS.Region = RF->Region;
    const bool showing = !Kodp.isEmpty();
    upper_->setVisible(showing);
    lower_->setVisible(showing);
    if (!showing)
        return;
    applyHalves();
    // Pits can be added just at an enterprise with no subordinates; for a group the pits are shown
    // but the input action is off.
    InputAct->setEnabled(CountChildFactories(Kodp) == 0);
    CaptionPanel->setText(SludgePitsCaption(Period()));
    openPits();
}

void TFsludgehlam::openPits()
{
    ambi->SelectSQL().SetText(SludgePitsSelect(CheckedListTable(RF->TableBird, RF->BirdField, RF->BirdFac)));
    ambi->Params().ParamByName(QStringLiteral("KODP")).SetAsString(Kodp);
    ambi->Params().ParamByName(QStringLiteral("YEAR_")).SetAsInteger(SludgeYear());
    ambi->Params().ParamByName(QStringLiteral("PER")).SetAsInteger(Per);
    ambi->Open();
    // The typed water goes through EnterWater once the grid's editor is done.
    if (TField* water = ambi->FindField(QStringLiteral("V")))
        water->OnSetText = [this](TField*, const QString& text) {
            // The zero timer waits until control is back in the event loop. EnterWater closes and
            // reopens ambi, which would otherwise destroy the field and the editor while this
            // callback is still running in them. With the window as context, the call is dropped
            // if the window goes first.
            QTimer::singleShot(0, this, ShowingErrors(this, [this, text] { EnterWater(text); }));
        };
    openKinds();
    // Assigned after Open, so opening the dataset does not trigger it. The direct call below then
    // loads the memo, the kinds and the lists for the first pit.
    ambi->AfterScroll = [this](TDataSet*) {
        PitsMemo->setPlainText(PitText("NAME"));
        openKinds();
        OpenMovementLists();
    };
    ambi->AfterScroll(ambi.get());
    fitColumns();
}

// Lists the kinds of sludge known for the current pit from six tables. UNION drops duplicates, so
// a kind found in both invobr and waste_calcr appears once. The old result is closed first, which
// leaves the kinds empty when there is no pit.
void TFsludgehlam::openKinds()
{
    vtomch->Close();
    if (!ambi->Active() || ambi->IsEmpty())
        return;
    vtomch->SelectSQL().SetText(QStringLiteral(
        "select id1 from invobr where id_pl = :ID union select id1 from invpost where id_pl = :ID "
        "union select id1 from invper where id_pl = :ID union select id1 from invisp where id_pl = :ID "
        "union select id1 from invobz where id_pl = :ID union select id_waste from waste_calcr where id_pl = :ID order by 1"));
    vtomch->Params().ParamByName(QStringLiteral("ID")).SetAsString(PitText("ID"));
    vtomch->Open();
    KindsMemo->setPlainText(CurrentText(vtomch.get(), "NAME"));
    FitGridColumnToWidth(KindsGrid, 0, 100, 16);
}

// Reopens the pits after a change and goes back to the given one. openPits installs the scroll
// handler anew and loads the first pit; if the wanted pit is found, the handler is called for it.
// If the pit is empty or no longer listed, the first one remains current.
void TFsludgehlam::requeryPitsAt(const QString& pit)
{
    ambi->AfterScroll = nullptr;
    CloseMovementLists();
    ambi->Close();
    openPits();
    if (!pit.isEmpty() && ambi->Locate(QStringLiteral("ID"), pit, {}))
        ambi->AfterScroll(ambi.get());
}

// Reads the current row again through RefreshSQL, without the reopening and repositioning that
// requeryPitsAt does.
void TFsludgehlam::RefreshPit()
{
    if (ambi->Active() && !ambi->IsEmpty())
        ambi->Refresh();
}

void TFsludgehlam::ChooseMonth(int month)
{
    // Per has to change before the reload, because the select, the caption and the calculated
    // amounts all take the month from it. The ticks are set by name here, so the menu is right
    // even when the method is called from code.
    Per = month;
    for (QAction* item : PeriodMenu->actions())
        item->setChecked(item->text() == SludgeMonthName(month));
    RFOpenBase();
}

// Gives spare width to one column of each grid: the pit's name here, and in a movement list the
// field named in the second table, with its least width from the first. A list that does not
// exist, or has no such column, is skipped, so a new kind of list needs an entry in both tables.
void TFsludgehlam::fitColumns()
{
    FitGridColumnToWidth(PitsGrid, 1, 100, 16);
    static const QList<QPair<TSludgeList, int>> minimums{
        {TSludgeList::Formation, 100},       {TSludgeList::OutsideReceipts, 62}, {TSludgeList::BranchReceipts, 62},
        {TSludgeList::BranchTransfers, 69},  {TSludgeList::Use, 69},            {TSludgeList::Neutralisation, 140},
        {TSludgeList::OutsideTransfers, 140}};
    static const QHash<int, QString> stretched{
        {int(TSludgeList::Formation), QStringLiteral("SNAM")},        {int(TSludgeList::OutsideReceipts), QStringLiteral("NAIP")},
        {int(TSludgeList::BranchReceipts), QStringLiteral("NAMEPLOT")}, {int(TSludgeList::BranchTransfers), QStringLiteral("NAMEPLOT")},
        {int(TSludgeList::Use), QStringLiteral("NTEX")},              {int(TSludgeList::Neutralisation), QStringLiteral("NTEX")},
        {int(TSludgeList::OutsideTransfers), QStringLiteral("NAIP")}};
    for (const auto& [kind, minimum] : minimums)
        if (TSludgeMovementList* list = List(kind))
            if (const int column = ColumnIndex(list->Grid, stretched.value(int(kind))); column >= 0)
                FitGridColumnToWidth(list->Grid, column, minimum, 16);
}

void TFsludgehlam::applyHalves()
{
    const int height = Halves->height();
    // The lower half keeps 220 pixels while the panel has them. A height of 600 splits into 300
    // and 300, 400 into 180 and 220, and 200 gives 0 and 200.
    const int upper = height / 2 >= 220 ? height / 2 : std::max(height - 220, 0);
    Halves->setSizes({upper, std::max(height - upper, 0)});
    fitColumns();
}

bool TFsludgehlam::eventFilter(QObject* watched, QEvent* event)
{
    // The window works docked: its panel's size is the one that counts.
    if (event->type() == QEvent::Resize) {
        if (watched == Halves)
            applyHalves();
        else if (watched == KindsGrid)
            FitGridColumnToWidth(KindsGrid, 0, 100, 16);
        else
            fitColumns();   // the pits grid or a list's grid
    }
    // The filter watches resizes without consuming them: each event goes on to the base class, so
    // the widgets still handle it themselves.
    return TVestraForm::eventFilter(watched, event);
}

void TFsludgehlam::closeEvent(QCloseEvent* event)
{
    // Execute closes the lists again when the docked run ends, and RFOpenBase does so before the
    // first load, so CloseMovementLists must accept lists that are already closed.
    CloseMovementLists();
    TVestraForm::closeEvent(event);
}

// Switches the lower half between receipts (page 0) and disposals (page 1) and returns the inner
// tabs to their first page. Both buttons are set each time, since the pressed look is a style
// sheet that must be cleared from the other one.
void TFsludgehlam::ShowReceipts(bool receipts)
{
    OuterPages->setCurrentIndex(receipts ? 0 : 1);
    (receipts ? ReceiptPages : DisposalPages)->setCurrentIndex(0);
    ReceiptButton->setChecked(receipts);
    DisposalButton->setChecked(!receipts);
    const QString pressed = QStringLiteral("background-color: #fff8dc;");
    ReceiptButton->setStyleSheet(receipts ? pressed : QString());
    DisposalButton->setStyleSheet(receipts ? QString() : pressed);
}

// ---- the pits ----

void TFsludgehlam::EnterWater(const QString& text)
{
    // The message box below runs its own event loop, in which another deferred entry could arrive;
    // busy_ turns that one away. The guard resets the flag on each way out, exceptions included.
    if (TS.ReadOnly || busy_ || !ambi->Active() || ambi->IsEmpty())
        return;
    busy_ = true;
    const auto done = qScopeGuard([this] { busy_ = false; });
    // Posting is refused by BeforePost, so the row may still be in edit state here. Cancelling
    // drops the typed value from the dataset before the row is read and the pits are reopened.
    if (ambi->State() == dsEdit)
        ambi->Cancel();
    double water = StrToFloatDefPointOrComma(text, 0);
    const double opening = ambi->FieldByName(QStringLiteral("OSTN"))->AsFloat();
    // Water is part of the opening amount and cannot exceed it. With an opening of 50, typing 70
    // brings the message and stores 50.
    if (water > opening) {
        QMessageBox box(QMessageBox::Warning, windowTitle(), QStringLiteral("Воды не может быть больше общего количества!"),
                        QMessageBox::Ok, this);
        box.exec();
        water = opening;
    }
    const QString pit = PitText("ID");
    if (!PitText("IDV").isEmpty())
        DM->ExecQuerySQL(QStringLiteral("update shlamv set v = :V where id = :ID and year_ = :YEAR_ and per = :PER"),
                         {water, pit, SludgeYear(), Per});
    else
        DM->ExecQuerySQL(QStringLiteral("insert into shlamv (id, year_, per, v) values (:ID, :YEAR_, :PER, :V)"),
                         {pit, SludgeYear(), Per, water});
    // After the commit the pits are read again, which also fills IDV for a record just inserted.
    // The next entry for that month then updates it instead of inserting a second one.
    DM->MainTR.CommitRetaining();
    requeryPitsAt(pit);
}

// Adds a pit in three steps: pick it from the classifier, make sure it has a location, pick the
// disposal site it corresponds to. Giving up at either of the first two inserts nothing. The site
// is optional, and without one id_pol is stored as null.
void TFsludgehlam::AddPit()
{
    const QString chosen = SelectFromClassifier(QStringLiteral("waste_kltempstore"), StoreFilter(Kodp, false, false), QString(),
                                                !TS.ReadOnly, true, false);
    if (chosen.isEmpty())
        return;
    const QString location = EnsureLocation(chosen, TS.Region, 0, this);
    if (location.isEmpty())
        return;
    const QString site = SelectFromModule(QStringLiteral("dumpsites.dll"), QStringLiteral("poligons"),
                                          location + QLatin1Char(';') + Kodp + QLatin1Char(';') + QString::number(Period().First().year()),
                                          QString(), !TS.ReadOnly, !TS.ReadOnly);
    DM->ExecQuerySQL(QStringLiteral("insert into shlama (id, id_pol) values (:ID, :ID_POL)"),
                     {chosen, site.isEmpty() ? QVariant() : QVariant(site)});
    DM->MainTR.CommitRetaining();
    requeryPitsAt(chosen);
    RF->SetHasData(Kodp, true);
}

void TFsludgehlam::DeletePit()
{
    if (TS.ReadOnly || !ambi->Active() || ambi->IsEmpty())
        return;
    // The callback closes the movement lists as part of the deletion, so the scroll handler is
    // called by hand afterwards to open them for the pit now current. When no pit is left, the
    // navigator's mark is removed instead.
    if (!ConfirmAndDeleteRecord(ambi.get(), this, [this] { CloseMovementLists(); }))
        return;
    if (ambi->IsEmpty())
        RF->SetHasData(Kodp, false);
    else
        ambi->AfterScroll(ambi.get());
    FitGridColumnToWidth(PitsGrid, 1, 100, 16);
}

void TFsludgehlam::ShortInfo()
{
    const bool empty = !ambi->Active() || ambi->IsEmpty();
    const bool subordinates = CountChildFactories(Kodp) > 0;
    // With no pit there is still a use for the classifier at a single enterprise, so just a group
    // without pits stops here.
    if (empty && subordinates)
        return;
    const QString pit = PitText("ID");
    // Under a group the pit can belong to a subordinate, so the classifier is opened for the pit's
    // own enterprise and not for the selected one.
    const QString enterprise = empty ? Kodp : PitText("KODP");
    AsEnterprise(enterprise, [&] {
        SelectFromClassifier(QStringLiteral("waste_kltempstore"), StoreFilter(enterprise, true, false), pit,
                             !subordinates && !TS.ReadOnly, false, false);
        if (!pit.isEmpty())
            EnsureLocation(pit, TS.Region, 0, this);
        return 0;
    });
    // The pit's entry may have been edited in the classifier, so the rows are read again. An empty
    // pit leaves the cursor on the first row.
    requeryPitsAt(pit);
}

void TFsludgehlam::DetailedInfo()
{
    if (!ambi->Active() || ambi->IsEmpty())
        return;
    const QString location = PitText("REG");
    if (location.isEmpty()) {
        QMessageBox box(QMessageBox::Warning, windowTitle(), NoPitLocationText, QMessageBox::Ok, this);
        box.exec();
        return;
    }
    const QString pit = PitText("ID");
    // The link is read from the table and not from ambi, because Unlink and this method change it
    // without reopening the pits.
    const QString linked = DM->GetSQL(QStringLiteral("select id_pol from shlama where id = :ID"), {pit});
    const QString site = SelectFromModule(QStringLiteral("dumpsites.dll"), QStringLiteral("poligons"),
                                          location + QLatin1Char(';') + PitText("KODP") + QLatin1Char(';')
                                              + QString::number(Period().First().year()),
                                          linked, !TS.ReadOnly, !TS.ReadOnly);
    // Nothing is written when the choice is cancelled, when the same site is confirmed or in
    // read-only mode.
    if (site.isEmpty() || site == linked || TS.ReadOnly)
        return;
    DM->ExecQuerySQL(QStringLiteral("update shlama set id_pol = :ID_POL where id = :ID"), {site, pit});
    DM->MainTR.CommitRetaining();
}

void TFsludgehlam::Unlink()
{
    if (TS.ReadOnly || !ambi->Active() || ambi->IsEmpty())
        return;
    // Clears the link alone; the pit stays in the list with its movements.
    DM->ExecQuerySQL(QStringLiteral("update shlama set id_pol = null where id = :ID"), {PitText("ID")});
    DM->MainTR.CommitRetaining();
}

void TFsludgehlam::KindInfo()
{
    if (!vtomch->Active() || vtomch->IsEmpty())
        return;
    SelectFromModule(QStringLiteral("wastecat.dll"), QStringLiteral("klotx"), PitText("KODP"), CurrentText(vtomch.get(), "ID1"),
                     false, false);
}

void TFsludgehlam::Inventory()
{
    if (!vtomch->Active() || vtomch->IsEmpty())
        return;
    const QString pit = PitText("ID");
    SelectFromModule(QStringLiteral("dumpsites.dll"), QStringLiteral("poliginv"),
                     PitText("KODP") + QLatin1Char(';') + CurrentText(vtomch.get(), "ID1") + QLatin1Char(';')
                         + Period().First().toString(QStringLiteral("dd.MM.yyyy")),
                     pit, false, false);
    // The pits are read again however the inventory was left, so that amounts changed there appear
    // in the grid.
    requeryPitsAt(pit);
}

void TFsludgehlam::Print()
{
    // Edits still open in the movement lists are stored first, so that the report built below can
    // include them. This happens even for variant 2, which prints nothing.
    PostMovementLists();
    if (TS.Variant == 2)
        return;
    const TSludgeReport report = BuildSludgeReport(Kodp, Period());
    TIndicatorPrint print;
    print.TableCode = QStringLiteral("Нефтешлам");
    print.Variables = report.Variables;
    // Sizes are given for 18 fields: 2000 for fields 2, 4, 5 and 18, and 20 for the rest. The list
    // has to stay in step with the columns of the report lines.
    for (int field = 1; field <= 18; ++field)
        print.FieldSizes << (field == 2 || field == 4 || field == 5 || field == 18 ? 2000 : 20);
    print.TemplateName = QStringLiteral("Нефтешлам.dbr");
    // Both row sources hold the local report by reference, so they can be called just while Print
    // is running; a print that outlives this call would need copies.
    print.Rows = [&report] { return report.Lines; };
    // Round brackets make seven elements of 20; braces would make a list of the two numbers 7 and
    // 20.
    print.TotalsFieldSizes = QList<int>(7, 20);
    print.Totals = [&report] { return TReportRows{report.Totals}; };
    PrintIndicatorTable(print);
}

}   // namespace tables

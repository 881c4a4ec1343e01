// The movement lists of the oil-sludge window: their pages, columns and calculated columns, opening
// and closing with the current pit, the entries, deleting, codes, contracts and transport.

#include "modules/tables/ui/Fsludgehlam.h"

#include "modules/tables/core/TablesDM.h"
#include "modules/tables/core/TablesState.h"
#include "modules/tables/ui/Fsludgehlamm.h"
#include "modules/tables/ui/SludgeListParts.h"
#include "modules/tables/ui/TablesUi.h"

#include "shared/data/KLObj.h"
#include "shared/grids/GridColumnSpecs.h"

#include "platform/data/DataSource.h"
#include "platform/data/FieldClasses.h"
#include "platform/text/TextRoutines.h"
#include "platform/ui/MessageBoxes.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

namespace tables {

namespace {

// Pairs a list with the entry that Enter runs for it, so a new list kind needs a case here as well
// as in setUpListColumns and, where it has names to look up, in calcListRow.
TSludgeEntry EntryOf(TSludgeList kind)
{
    switch (kind) {
    case TSludgeList::Formation: return TSludgeEntry::Formation;
    case TSludgeList::BranchReceipts: return TSludgeEntry::BranchReceipt;
    case TSludgeList::OutsideReceipts: return TSludgeEntry::OutsideReceipt;
    case TSludgeList::Use: return TSludgeEntry::Use;
    case TSludgeList::Neutralisation: return TSludgeEntry::Neutralisation;
    case TSludgeList::BranchTransfers: return TSludgeEntry::BranchTransfer;
    case TSludgeList::OutsideTransfers: return TSludgeEntry::OutsideTransfer;
    }
    // Reached when kind holds a value outside the enumeration; it then counts as Formation.
    return TSludgeEntry::Formation;
}

// The enterprise's short name, after its owner's when the owner is not the module's enterprise.
QString NameUnderOwner(const QString& kodp)
{
    // One query fetches the enterprise's own short name, its owner's code and the owner's short
    // name. A code without a row in b0002 gives an empty string.
    const auto rows = DM->QueryRows(
        QStringLiteral("select b.snaz, b.ownerid, (select o.snaz from b0002 o where o.kod = b.ownerid) from b0002 b where b.kod = :KOD"),
        {kodp});
    if (rows.empty())
        return {};
    const QString own = rows.front().at(0).toString();
    const QString owner = rows.front().at(1).toString();
    // The owner is compared with TS.Kodp, the enterprise the module was opened for. If TS.Kodp is
    // 10, a workshop "Shop" owned by 10 shows as "Shop", while one owned by 20, named "North",
    // shows as "North Shop".
    if (!owner.isEmpty() && owner != TS.Kodp)
        return rows.front().at(2).toString() + QLatin1Char(' ') + own;
    return own;
}

}   // namespace

// Lays out two switch buttons beside a stack of two pages, receipts first and disposals second,
// each with its own tab widget. The tab widgets have to exist before the addList calls, which hang
// their pages in them.
void TFsludgehlam::buildLists(QWidget* lower)
{
    auto* layout = new QHBoxLayout(lower);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* buttons = new QVBoxLayout;
    ReceiptButton = new QPushButton(QStringLiteral("Поступление"), lower);
    ReceiptButton->setObjectName(QStringLiteral("ReceiptButton"));
    DisposalButton = new QPushButton(QStringLiteral("Использование"), lower);
    DisposalButton->setObjectName(QStringLiteral("DisposalButton"));
    for (QPushButton* button : {ReceiptButton, DisposalButton}) {
        button->setCheckable(true);
        buttons->addWidget(button);
    }
    buttons->addStretch();
    layout->addLayout(buttons);
    connect(ReceiptButton, &QPushButton::clicked, this, [this] { ShowReceipts(true); });
    connect(DisposalButton, &QPushButton::clicked, this, [this] { ShowReceipts(false); });

    OuterPages = new QStackedWidget(lower);
    OuterPages->setObjectName(QStringLiteral("OuterPages"));
    auto* receiptPage = new QWidget(OuterPages);
    auto* receiptLayout = new QVBoxLayout(receiptPage);
    receiptLayout->addWidget(new QLabel(QStringLiteral("Поступило нефтешлама"), receiptPage));
    ReceiptPages = new QTabWidget(receiptPage);
    ReceiptPages->setObjectName(QStringLiteral("ReceiptPages"));
    receiptLayout->addWidget(ReceiptPages, 1);
    auto* disposalPage = new QWidget(OuterPages);
    auto* disposalLayout = new QVBoxLayout(disposalPage);
    disposalLayout->addWidget(new QLabel(QStringLiteral("Вывезено (откачено) или использовано нефтешлама"), disposalPage));
    DisposalPages = new QTabWidget(disposalPage);
    DisposalPages->setObjectName(QStringLiteral("DisposalPages"));
    disposalLayout->addWidget(DisposalPages, 1);
    OuterPages->addWidget(receiptPage);
    OuterPages->addWidget(disposalPage);
    layout->addWidget(OuterPages, 1);

    // The order of these calls is the order of the tabs and also of Lists, which the posting,
    // closing and opening loops below walk through.
    addList(ReceiptPages, QStringLiteral("Вновь образованного"), TSludgeList::Formation);
    addList(ReceiptPages, QStringLiteral("Поступило от филиалов  "), TSludgeList::BranchReceipts);
    addList(ReceiptPages, QStringLiteral("Поступило от сторонних предприятий  "), TSludgeList::OutsideReceipts);
    addList(DisposalPages, QStringLiteral("Использовано"), TSludgeList::Use);
    addList(DisposalPages, QStringLiteral("Обезврежено  "), TSludgeList::Neutralisation);
    addList(DisposalPages, QStringLiteral("Передано в другой амбар  "), TSludgeList::BranchTransfers);
    addList(DisposalPages, QStringLiteral("Передано сторонним организациям  "), TSludgeList::OutsideTransfers);
}

// Builds one tab from top to bottom: tool bar, data set, grid, status line, then the connections.
// The hooks and slots capture the raw list pointer, so the list must outlive its data set, its
// grid and its actions.
TSludgeMovementList* TFsludgehlam::addList(QTabWidget* pages, const QString& caption, TSludgeList kind)
{
    auto* list = new TSludgeMovementList{kind, {}, {}};
    Lists << list;
    auto* page = new QWidget(pages);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* bar = new QToolBar(page);
    bar->setObjectName(QStringLiteral("ListBar"));
    bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    list->InputAct = AddToolAction(page, bar, QStringLiteral("Ввод"), "ListInputAct");
    list->DeleteAct = AddToolAction(page, bar, QStringLiteral("Удалить"), "ListDeleteAct");
    // These actions depend on the kind of list, and the pointers stay null in the lists that do
    // without them. That is why the connections further down test each of the three first.
    if (IsOutsideList(kind)) {
        list->KlAct = AddToolAction(page, bar, QStringLiteral("Классификатор"), "ListKlAct");
        list->PartyAct = AddToolAction(page, bar, IsTransferList(kind) ? QStringLiteral("Потребитель") : QStringLiteral("Поставщик"),
                                   "ListPartyAct");
    }
    if (IsOutsideList(kind) || IsGroupList(kind))
        list->TransportAct = AddToolAction(page, bar, QStringLiteral("Трансп.орг."), "ListTransportAct");
    layout->addWidget(bar);

    // The seven lists share the module's database and its one main transaction, so a commit made
    // for one list also commits what is pending in the others.
    list->DS = std::make_unique<TkvIBDataSet>(&DM->MainDB, &DM->MainTR);
    list->DS->ForcedRefresh = true;
    list->DS->SetTablename(SludgeListTable(kind));
    list->DS->AutoGen = true;
    list->DS->PostAfterEdit = true;
    // Records are not inserted in the grid itself; Enter adds them through the entry dialogs.
    // Editing and deleting depend on TS.ReadOnly here and are set again for the current record in
    // AfterScroll.
    list->DS->CanInsert = false;
    list->DS->CanEdit = list->DS->CanDelete = !TS.ReadOnly;
    // These fields are not columns of the table; calcListRow fills them for a record. They are
    // added to all lists, including those whose grid shows just some of them.
    for (const char* name : {"NAME", "SNAM", "NAMEPLOT"})
        list->DS->AddField<TStringField>(QLatin1String(name), fkCalculated)->Size = 500;
    list->DS->AddField<TStringField>(QStringLiteral("NPLOT"), fkCalculated)->Size = 20;
    list->DS->OnCalcFields = [this, list](TDataSet* row) { calcListRow(list, row); };
    // The post is committed before RefreshPit runs. CommitRetaining keeps the transaction going,
    // so the open lists stay open. Deleting follows the same two steps.
    list->DS->AfterPost = [this](TDataSet*) {
        DM->MainTR.CommitRetaining();
        RefreshPit();
    };
    list->DS->AfterDelete = [this](TDataSet*) {
        DM->MainTR.CommitRetaining();
        RefreshPit();
    };
    // A derived record of the group lists cannot be edited or deleted.
    list->DS->AfterScroll = [list](TDataSet* row) {
        // The rights belong to the data set and not to a record, so they are worked out again on
        // scrolling. Without read-only mode, a group-list record with IDSVO 57 switches editing
        // and deleting off, and moving on to one with an empty IDSVO switches them on again.
        const bool derived = IsGroupList(list->Kind) && !row->IsEmpty() && !RowText(*row, "IDSVO").isEmpty();
        list->DS->CanEdit = list->DS->CanDelete = !TS.ReadOnly && !derived;
    };
    list->Source = std::make_unique<TDataSource>(list->DS.get());
    list->Grid = new TKVGrid(page);
    list->Grid->setObjectName(QStringLiteral("ListGrid"));
    list->Grid->SetDataSource(list->Source.get());
    setUpListColumns(list);
    list->Grid->OnGetCellParams = [this, list](QObject*, TField*, QFont&, QColor&, QColor& background, bool) {
        // The same IDSVO test as in AfterScroll, so the records drawn in the button colour are
        // those that cannot be changed. The two tests have to stay alike.
        if (IsGroupList(list->Kind) && list->DS->Active() && !list->DS->IsEmpty() && !RowText(*list->DS, "IDSVO").isEmpty())
            background = palette().color(QPalette::Button);
    };
    // The ellipsis button in a cell and the classifier action both end in ColumnCommand, which
    // goes by the selected column. ShowingErrors returns a callable, hence the extra pair of
    // brackets that runs it at once.
    list->Grid->OnEditButtonClick = [this, list](QObject*) { ShowingErrors(this, [this, list] { ColumnCommand(list); })(); };
    layout->addWidget(list->Grid, 1);
    list->Grid->installEventFilter(this);
    list->Status = new QLineEdit(page);
    list->Status->setObjectName(QStringLiteral("ListStatus"));
    list->Status->setReadOnly(true);
    layout->addWidget(list->Status);
    connect(list->Grid, &QAbstractItemView::clicked, this, [this, list] { ShowCellInStatus(list); });
    connect(list->InputAct, &QAction::triggered, this, ShowingErrors(this, [this, list] { Enter(list); }));
    connect(list->DeleteAct, &QAction::triggered, this, ShowingErrors(this, [this, list] { DeleteRecord(list); }));
    if (list->TransportAct)
        connect(list->TransportAct, &QAction::triggered, this, ShowingErrors(this, [this, list] { ChooseTransport(list); }));
    if (list->KlAct)
        connect(list->KlAct, &QAction::triggered, this, ShowingErrors(this, [this, list] { ColumnCommand(list); }));
    if (list->PartyAct)
        connect(list->PartyAct, &QAction::triggered, this, ShowingErrors(this, [this, list] {
            // ColumnCommand decides by the selected column, so the party column is selected first.
            // Without this the button would open the classifier of whatever column the user had
            // last clicked.
            if (const int party = ColumnIndex(list->Grid, QStringLiteral("NAIP")); party >= 0)
                list->Grid->SetSelectedIndex(party);
            ColumnCommand(list);
        }));
    pages->addTab(page, caption);
    return list;
}

// Shows the full text of the clicked cell, which may be wider than its column. With no selected
// field, a closed list or an empty one, the line is cleared so that no old text remains.
void TFsludgehlam::ShowCellInStatus(TSludgeMovementList* list)
{
    TField* field = list->Grid->SelectedField();
    if (!field || !list->DS->Active() || list->DS->IsEmpty()) {
        list->Status->clear();
        return;
    }
    // The outside lists name their codes there: "КТП" by its name, "КЦП" of the transfers too.
    QString shown = field->FieldName.toUpper();
    // The column keeps the bare code for typing, and the name comes from a sister field, KDO from
    // NKDO and KCP from NKCP. The selects of the outside lists therefore have to supply those
    // fields.
    if (IsOutsideList(list->Kind) && shown == QLatin1String("KDO"))
        shown = QStringLiteral("NKDO");
    else if (IsOutsideList(list->Kind) && IsTransferList(list->Kind) && shown == QLatin1String("KCP"))
        shown = QStringLiteral("NKCP");
    list->Status->setText(list->DS->FieldByName(shown)->AsString());
}

// Gives the grid the columns of its kind, then goes over them once more to set which can be typed
// in and which carry a button. The field names here are the ones ColumnCommand and
// ShowCellInStatus compare with.
void TFsludgehlam::setUpListColumns(TSludgeMovementList* list)
{
    TKVGrid* grid = list->Grid;
    switch (list->Kind) {
    case TSludgeList::Formation:
        SetGridColumns(grid, {{"DATEOTX", "Дата", "Дата", 75}, {"SNAM", "Месторождение, цех", "Месторождение, цех", 150},
                              {"NAME", "Вид нефтешлама", "Вид нефтешлама", 150}, {"KOLT", "Кол-во, т", "Количество в тоннах", 70}});
        break;
    case TSludgeList::BranchReceipts:
        SetGridColumns(grid, {{"DATEOTX", "Дата", "Дата", 75},
                              {"SNAM", "Филиал и его месторождение, цех", "Филиал и его месторождение, цех", 150},
                              {"NPLOT", "Инв.№", "Инвентарный номер амбара", 50},
                              {"NAMEPLOT", "Наименование амбара", "Наименование амбара", 150},
                              {"NKTO", "Транспорт", "Вид транспорта", 100},
                              {"NAME", "Вид нефтешлама", "Вид нефтешлама", 150}, {"KOLT", "Кол-во,т", "Количество в тоннах", 70}});
        break;
    case TSludgeList::OutsideReceipts:
        SetGridColumns(grid, {{"DATEOTX", "Дата", "Дата", 75}, {"KDO", "КТП", "Код территориального признака", 100},
                              {"NAIP", "Поставщик", "Наименование поставщика отхода", 150},
                              {"NKTO", "Транспорт", "Вид транспорта", 100},
                              {"NAME", "Вид нефтешлама", "Вид нефтешлама", 150}, {"KOLT", "Кол-во,т", "Количество в тоннах", 70}});
        break;
    case TSludgeList::Use:
    // Both kinds show the same fields; the title of NTEX is the one difference, naming the place
    // of use for the first and the installation for the second.
    case TSludgeList::Neutralisation:
        SetGridColumns(grid, {{"DATEOTX", "Дата", "Дата", 75},
                              {"NTEX", list->Kind == TSludgeList::Use ? "Где используется" : "Наименование установки",
                               "Технология", 150},
                              {"SNAM", "Месторождение, цех", "Месторождение, цех", 150},
                              {"NAME", "Вид нефтешлама", "Вид нефтешлама", 150}, {"KOLT", "Кол-во,т", "Количество в тоннах", 70}});
        break;
    case TSludgeList::BranchTransfers:
        SetGridColumns(grid, {{"DATEOTX", "Дата", "Дата", 75}, {"NPLOT", "Инв.№", "Инвентарный номер амбара", 50},
                              {"NAMEPLOT", "Наименование амбара", "Наименование амбара", 150},
                              {"NKTO", "Транспорт", "Вид транспорта", 100},
                              {"NAME", "Вид нефтешлама", "Вид нефтешлама", 150}, {"KOLT", "Кол-во,т", "Количество в тоннах", 70}});
        break;
    case TSludgeList::OutsideTransfers:
        SetGridColumns(grid, {{"DATEOTX", "Дата", "Дата", 75}, {"KDO", "КТП", "Код территориального признака", 100},
                              {"KCP", "КЦП", "Код цели передачи", 100},
                              {"NAIP", "Потребитель", "Наименование потребителя отхода", 150},
                              {"NKTO", "Транспорт", "Вид транспорта", 100},
                              {"NAME", "Вид нефтешлама", "Вид нефтешлама", 150}, {"KOLT", "Кол-во,т", "Количество в тоннах", 70}});
        break;
    }
    // Date, quantity and the two codes are typed in the cell. The party and transport names are
    // read-only text: their buttons change the keys behind them, IDP and KTO, and the name follows
    // from the key.
    static const QStringList typed{QStringLiteral("DATEOTX"), QStringLiteral("KOLT"), QStringLiteral("KDO"), QStringLiteral("KCP")};
    static const QStringList buttons{QStringLiteral("KDO"), QStringLiteral("KCP"), QStringLiteral("NAIP"), QStringLiteral("NKTO")};
    for (int i = 0; i < grid->Columns().Count(); ++i) {
        TkvColumn* column = grid->Column(i);
        column->SetReadOnly(!typed.contains(column->FieldName()));
        // Transport gets its button wherever the column appears, the other three in the outside
        // lists. A field added to this set also needs a branch in ColumnCommand, or its button
        // does nothing.
        if (buttons.contains(column->FieldName()) && (IsOutsideList(list->Kind) || column->FieldName() == QLatin1String("NKTO")))
            column->ButtonStyle = cbsEllipsis;
    }
}

// Fills the calculated fields of one record from other tables. It queries the database as it goes:
// a branch record with an IDP takes four queries, for the sludge kind, the partner's code, the
// partner's name and the partner's pit, so added lookups slow down long lists.
void TFsludgehlam::calcListRow(TSludgeMovementList* list, TDataSet* row)
{
    // The row of klotx gives the sludge kind's name and the enterprise it belongs to. If it is
    // missing, NAME is set empty, and the three lists that take SNAM from that enterprise leave
    // SNAM unset.
    const auto kind = DM->QueryRows(QStringLiteral("select name, kodp from klotx where id = :ID"), {RowText(*row, "ID1")});
    row->FieldByName(QStringLiteral("NAME"))->SetAsString(kind.empty() ? QString() : kind.front().at(0).toString());
    switch (list->Kind) {
    case TSludgeList::Formation:
    case TSludgeList::Use:
    case TSludgeList::Neutralisation:
        if (!kind.empty())
            row->FieldByName(QStringLiteral("SNAM"))->SetAsString(NameUnderOwner(kind.front().at(1).toString()));
        return;
    case TSludgeList::BranchReceipts:
    case TSludgeList::BranchTransfers: {
        // In the branch lists SNAM comes from the partner: IDP leads to an invdog row, and its
        // kodpd is the enterprise whose name is shown. An empty IDP leaves the name empty.
        const QString idp = RowText(*row, "IDP");
        QString snam;
        if (!idp.isEmpty())
            snam = NameUnderOwner(DM->GetSQL(QStringLiteral("select kodpd from invdog where id = :ID"), {idp}));
        row->FieldByName(QStringLiteral("SNAM"))->SetAsString(snam);
        const bool receipt = list->Kind == TSludgeList::BranchReceipts;
        // A movement between pits has two records, one in each table, so the partner of a receipt
        // is looked up in invper and that of a transfer in invpost.
        const QString partner = receipt ? QStringLiteral("invper") : QStringLiteral("invpost");
        const QString idsvo = RowText(*row, "IDSVO");
        // The link can be held by either side. A record with ID 40 and IDSVO 12 finds its partner
        // by id 12; with ID 40 and no IDSVO, it is the partner that points here, so the first row
        // with idsvo 40 is taken.
        const auto found = idsvo.isEmpty()
            ? DM->QueryRows(QStringLiteral("select first 1 npl, namepl from %1 where idsvo = :ID").arg(partner), {RowText(*row, "ID")})
            : DM->QueryRows(QStringLiteral("select npl, namepl from %1 where id = :ID").arg(partner), {idsvo});
        // Without a partner record the pit's number and name stay unset, while SNAM has already
        // been filled.
        if (found.empty())
            return;
        row->FieldByName(QStringLiteral("NPLOT"))->SetAsString(found.front().at(0).toString());
        // A transfer shows the pit's name followed by its enterprise, "Pit 3 North" for pit "Pit
        // 3" and enterprise "North". A receipt does so when it is derived; one with an empty IDSVO
        // shows "Pit 3" alone.
        const bool withName = !receipt || !idsvo.isEmpty();
        row->FieldByName(QStringLiteral("NAMEPLOT"))->SetAsString(found.front().at(1).toString()
                                                                  + (withName ? QLatin1Char(' ') + snam : QString()));
        return;
    }
    // The outside lists need no calculated field beyond NAME, which is set above.
    default: return;
    }
}

// Hands the lists over one by one with the flag off, then makes a last call without a data set and
// with the flag on. A list that does post an edit also goes through its own AfterPost, with its
// commit and RefreshPit.
void TFsludgehlam::PostMovementLists()
{
    for (TSludgeMovementList* list : Lists)
        DM->PostAndCommit(list->DS.get(), false);
    DM->PostAndCommit(nullptr, true);
}

void TFsludgehlam::CloseMovementLists()
{
    // Open edits are posted before the first data set closes, so a half-typed row is not dropped
    // when the window moves to another pit.
    PostMovementLists();
    for (TSludgeMovementList* list : Lists)
        list->DS->Close();
}

// Reopens the lists for the current pit and the period of the window. They are closed before the
// pit is looked at, so without a current pit they stay closed and show nothing of the previous
// one.
void TFsludgehlam::OpenMovementLists()
{
    CloseMovementLists();
    const QString pit = PitText("ID");
    if (pit.isEmpty())
        return;
    for (TSludgeMovementList* list : Lists) {
        list->DS->CloseAndClearSql();
        // The parameters come from the text of the select, so the text is set first, the values
        // next, and the list is opened last.
        list->DS->SelectSQL().SetText(SludgeListSelect(list->Kind));
        list->DS->Params().ParamByName(QStringLiteral("PIT")).SetAsString(pit);
        list->DS->Params().ParamByName(QStringLiteral("D1")).SetValue(Period().First());
        list->DS->Params().ParamByName(QStringLiteral("D2")).SetValue(Period().Last());
        // Some of the selects use the enterprise and others do not, so this parameter is set where
        // the text names it. A select that gains :KODP needs no change here.
        if (list->DS->SelectSQL().Text().contains(QLatin1String(":KODP")))
            list->DS->Params().ParamByName(QStringLiteral("KODP")).SetAsString(Kodp);
        list->DS->Open();
        // The status line still holds a cell of the previous pit.
        list->Status->clear();
    }
    fitColumns();
}

// Enters a new record from the list's tab. RunSludgeEntry does the asking and the writing; this
// method lends it the windows as callbacks, then shows the result.
void TFsludgehlam::Enter(TSludgeMovementList* list)
{
    if (!ambi->Active() || ambi->IsEmpty())
        return;
    // The pit is copied before the dialogs open, so the requery below returns to the pit the entry
    // was made for, whatever happens to the current record meanwhile.
    const TSludgePit pit{PitText("ID"), PitText("KODP"), PitText("REG")};
    TSludgeEntryDialogs dialogs;
    dialogs.ChoosePlace = [this](const TSludgePlacePicker& picker, const QString& leftOut, const QString& main) {
        TFsludgehlamm places(this, picker.Mode, leftOut, main);
        if (!picker.Caption.isEmpty())
            places.setWindowTitle(picker.Caption);
        places.exec();
        // The place stays empty when the window closes with neither an enterprise nor a pit
        // chosen. One of them is enough: an enterprise without a pit still counts as a place.
        std::optional<TSludgePlace> place;
        if (!places.ChosenKodp.isEmpty() || !places.ChosenId.isEmpty())
            place = TSludgePlace{places.ChosenKodp, places.ChosenId, places.ChosenRegion};
        return place;
    };
    dialogs.ChooseKind = [](const QString& enterprise) {
        return SelectFromModule(QStringLiteral("wastecat.dll"), QStringLiteral("klotx"), enterprise, QString(), !TS.ReadOnly,
                                !TS.ReadOnly);
    };
    dialogs.Message = [this](const QString& text) {
        QMessageBox box(QMessageBox::Warning, windowTitle(), text, QMessageBox::Ok, this);
        box.exec();
    };
    // Edits still open in the grids are posted first, so none is pending while the entry works and
    // the pits are requeried.
    PostMovementLists();
    const QString primary = RunSludgeEntry(EntryOf(list->Kind), pit, Period().First(), Period().Last(), QDate::currentDate(), dialogs);
    // An empty key stands for no new record, so the pits and lists are left as they are.
    if (primary.isEmpty())
        return;
    // The pits are requeried at the same pit first, and then the new record is sought by its key
    // to become the current one in this list.
    requeryPitsAt(pit.Id);
    list->DS->Locate(QStringLiteral("ID"), primary, {});
}

void TFsludgehlam::DeleteRecord(TSludgeMovementList* list)
{
    if (TS.ReadOnly || !list->DS->Active() || list->DS->IsEmpty())
        return;
    // Repeats the condition of AfterScroll, because the action can be triggered while the data set
    // forbids deleting. A derived record is left alone without a message.
    if (IsGroupList(list->Kind) && !RowText(*list->DS, "IDSVO").isEmpty())
        return;
    ConfirmAndDeleteRecord(list->DS.get(), this);
}

// Asks for the kind of transport and then, unless the kind is 1, for the organisation that carries
// it. Nothing is written until both answers are there, so cancelling either choice leaves the
// record unchanged.
void TFsludgehlam::ChooseTransport(TSludgeMovementList* list)
{
    if (!list->DS->Active() || list->DS->IsEmpty())
        return;
    const QString transport = SelectFromClassifier(QStringLiteral("KLT"), QString(), RowText(*list->DS, "KTO"), false,
                                                   !TS.ReadOnly, false);
    if (transport.isEmpty())
        return;
    QString organisation = RowText(*list->DS, "IDT");
    if (transport != QLatin1String("1")) {
        const QString pitKodp = PitText("KODP");
        organisation = AsEnterprise(pitKodp, [&] {
            // The catalogue is told the same kind of contract, 3, that the filter below selects;
            // the two values have to agree. ColumnCommand uses 1 for suppliers and 2 for consumers
            // in the same way.
            if (TKLObj* catlib = DM->Catlib())
                catlib->Functions.SetParam("VID_INVDOG", "3");
            return SelectFromClassifier(QStringLiteral("invdog"), QStringLiteral("kodp=%1 and vid=3").arg(SqlTextLiteral(pitKodp)),
                                        RowText(*list->DS, "IDT"), !TS.ReadOnly, !TS.ReadOnly, false);
        });
        if (organisation.isEmpty())
            return;
    }
    // The key is read before posting, since AfterPost calls RefreshPit and the current record need
    // not be the same afterwards.
    const QString id = RowText(*list->DS, "ID");
    TModuleData::StartEdit(*list->DS);
    if (transport != QLatin1String("1"))
        list->DS->FieldByName(QStringLiteral("IDT"))->SetAsString(organisation);
    list->DS->FieldByName(QStringLiteral("KTO"))->SetAsString(transport);
    DM->PostAndCommit(list->DS.get(), true);
    // The record on the other side takes over the kind of transport. For a transfer with ID 12 set
    // to kind 3, the rows of invpost with idsvo 12 get kto 3. The organisation is not copied.
    const QString paired = IsTransferList(list->Kind) ? QStringLiteral("invpost") : QStringLiteral("invper");
    if (DM->ExecQuerySQL(QStringLiteral("update %1 set kto = :KTO where idsvo = :ID").arg(paired), {transport, id}))
        DM->MainTR.CommitRetaining();
    // NKTO is not written here, so the record is read again to show the name of the new KTO.
    list->DS->Refresh();
}

// Runs the choice that belongs to the selected column: it picks a classifier, takes a code from it
// and writes that code into the target field.
void TFsludgehlam::ColumnCommand(TSludgeMovementList* list)
{
    if (!list->DS->Active() || list->DS->IsEmpty())
        return;
    TColumn* column = list->Grid->SelectedColumn();
    const QString field = column ? column->FieldName() : QString();
    // Transport comes before the test for outside lists, because the branch lists have that column
    // too.
    if (field == QLatin1String("NKTO")) {
        ChooseTransport(list);
        return;
    }
    if (!IsOutsideList(list->Kind))
        return;
    const bool transfer = IsTransferList(list->Kind);
    QString code;
    QString target;
    if (field == QLatin1String("KDO")) {
        // The direction decides which codes are offered: a transfer may take 12 but not 14, a
        // receipt may take 3 but not 5.
        code = SelectFromClassifier(QStringLiteral("KLTPO"),
                                    transfer ? QStringLiteral("kdo>9 and kdo<>14") : QStringLiteral("kdo<10 and kdo<>5"),
                                    RowText(*list->DS, "KDO"), false, !TS.ReadOnly, false);
        target = QStringLiteral("KDO");
    } else if (field == QLatin1String("KCP") && transfer) {
        code = SelectFromClassifier(QStringLiteral("KLCPO"), QString(), RowText(*list->DS, "KCP"), false, !TS.ReadOnly, false);
        target = QStringLiteral("KCP");
    } else if (field == QLatin1String("NAIP")) {
        const QString pitKodp = PitText("KODP");
        // The contracts offered are those of the pit's enterprise, with kind 2 for consumers and 1
        // for suppliers. The chosen key goes into IDP, although the column shows NAIP.
        const QString vid = transfer ? QStringLiteral("2") : QStringLiteral("1");
        code = AsEnterprise(pitKodp, [&] {
            if (TKLObj* catlib = DM->Catlib())
                catlib->Functions.SetParam("VID_INVDOG", vid.toLatin1().constData());
            return SelectFromClassifier(QStringLiteral("invdog"), QStringLiteral("kodp=%1 and vid=%2").arg(SqlTextLiteral(pitKodp), vid),
                                        RowText(*list->DS, "IDP"), !TS.ReadOnly, !TS.ReadOnly, false);
        });
        target = QStringLiteral("IDP");
    }
    // Empty after a cancelled choice and also for a column without a classifier, where target was
    // not set either. Nothing may be written in both cases.
    if (code.isEmpty())
        return;
    TModuleData::StartEdit(*list->DS);
    list->DS->FieldByName(target)->SetAsString(code);
    DM->PostAndCommit(list->DS.get(), true);
    list->DS->Refresh();
}

}   // namespace tables

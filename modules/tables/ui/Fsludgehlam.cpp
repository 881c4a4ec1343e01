#include "modules/tables/ui/Fsludgehlam.h"

#include "modules/tables/core/SludgePlaces.h"
#include "modules/tables/core/TablesDM.h"
#include "modules/tables/core/TablesState.h"
#include "modules/tables/ui/Fsludgehlamm.h"
#include "modules/tables/ui/SludgeLocation.h"
#include "modules/tables/ui/TablesUi.h"

#include "shared/data/KLObj.h"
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
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QEvent>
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

namespace {

QString RowText(TDataSet& row, const char* field)
{
    return row.FieldByName(QLatin1String(field))->AsString();
}

QString Current(TkvIBDataSet* dataSet, const char* field)
{
    if (!dataSet || !dataSet->Active() || dataSet->IsEmpty())
        return {};
    return RowText(*dataSet, field);
}

int ColumnIndex(TKVGrid* grid, const QString& field)
{
    for (int i = 0; i < grid->Columns().Count(); ++i)
        if (grid->Column(i)->FieldName() == field)
            return i;
    return -1;
}

bool IsOutsideList(TSludgeList kind)
{
    return kind == TSludgeList::OutsideReceipts || kind == TSludgeList::OutsideTransfers;
}

bool IsGroupList(TSludgeList kind)
{
    return kind == TSludgeList::BranchReceipts || kind == TSludgeList::BranchTransfers;
}

bool IsTransferList(TSludgeList kind)
{
    return kind == TSludgeList::BranchTransfers || kind == TSludgeList::OutsideTransfers;
}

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
    return TSludgeEntry::Formation;
}

// The enterprise's short name, after its owner's when the owner is not the module's enterprise.
QString NameUnderOwner(const QString& kodp)
{
    const auto rows = DM->QueryRows(
        QStringLiteral("select b.snaz, b.ownerid, (select o.snaz from b0002 o where o.kod = b.ownerid) from b0002 b where b.kod = :KOD"),
        {kodp});
    if (rows.empty())
        return {};
    const QString own = rows.front().at(0).toString();
    const QString owner = rows.front().at(1).toString();
    if (!owner.isEmpty() && owner != TS.Kodp)
        return rows.front().at(2).toString() + QLatin1Char(' ') + own;
    return own;
}

// The module's enterprise is the code for the call, then restored.
template <class Call>
auto AsEnterprise(const QString& kodp, Call call)
{
    const QString kept = TS.Kodp;
    TS.Kodp = kodp;
    const auto restore = qScopeGuard([kept] { TS.Kodp = kept; });
    return call();
}

}   // namespace

TFsludgehlam::TFsludgehlam(QWidget* owner) : TVestraForm(owner)
{
    setObjectName(QStringLiteral("Fsludgehlam"));
    setWindowTitle(QStringLiteral("Движение нефтешламов"));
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
    ShowReceipts(true);
    upper_->hide();
    lower_->hide();
}

TFsludgehlam::~TFsludgehlam()
{
    if (ambi)
        ambi->AfterScroll = nullptr;
    for (TSludgeMovementList* list : Lists) {
        list->Grid->SetDataSource(nullptr);
        list->DS->Close();
        delete list;
    }
    PitsGrid->SetDataSource(nullptr);
    KindsGrid->SetDataSource(nullptr);
    vtomch->Close();
    ambi->Close();
}

TSludgePeriod TFsludgehlam::Period() const
{
    return TSludgePeriod{SludgeYear(), Per};
}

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
    ambi->CanInsert = false;
    ambi->CanEdit = !TS.ReadOnly;
    ambi->CanDelete = !TS.ReadOnly;
    ambi->DeleteSQL().SetText(QStringLiteral("delete from shlama where id=:id"));
    ambi->RefreshSQL().SetText(QStringLiteral(
        "select a.*,b.id idv,b.year_,b.per,b.v from waste_kltempstore a left join shlamv b on a.id=b.id and "
        "b.year_=:year_ and b.per=:per where a.id=:id"));
    for (const char* name : {"OSTN", "OSTK", "SVOB"})
        ambi->AddField<TFloatField>(QLatin1String(name), fkCalculated);
    ambi->AddField<TStringField>(QStringLiteral("SNAM"), fkCalculated)->Size = 500;
    ambi->OnCalcFields = [this](TDataSet* row) {
        const TPitContent content = SludgePitContent(RowText(*row, "ID"), Period());
        row->FieldByName(QStringLiteral("OSTN"))->SetAsFloat(content.Opening);
        row->FieldByName(QStringLiteral("OSTK"))->SetAsFloat(content.Closing);
        const double capacity = row->FieldByName(QStringLiteral("NT"))->AsFloat();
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
    for (int column = 0; column < PitsGrid->Columns().Count(); ++column)
        PitsGrid->Column(column)->SetReadOnly(column != 4);
    PitsGrid->OnGetCellParams = [this](QObject*, TField*, QFont& font, QColor& fontColor, QColor&, bool) {
        if (!ambi->Active() || ambi->IsEmpty())
            return;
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
    vtomch->OnCalcFields = [this](TDataSet* row) {
        const QString kind = RowText(*row, "ID1");
        row->FieldByName(QStringLiteral("NAME"))->SetAsString(
            DM->GetSQL(QStringLiteral("select name from klotx where id = :ID"), {kind}));
        if (const auto closing = SludgeKindClosing(kind, PitText("ID"), Period()))
            row->FieldByName(QStringLiteral("OSTK"))->SetAsFloat(*closing);
    };
    vtomch->AfterScroll = [this](TDataSet*) { KindsMemo->setPlainText(Current(vtomch.get(), "NAME")); };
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

    addList(ReceiptPages, QStringLiteral("Вновь образованного"), TSludgeList::Formation);
    addList(ReceiptPages, QStringLiteral("Поступило от филиалов  "), TSludgeList::BranchReceipts);
    addList(ReceiptPages, QStringLiteral("Поступило от сторонних предприятий  "), TSludgeList::OutsideReceipts);
    addList(DisposalPages, QStringLiteral("Использовано"), TSludgeList::Use);
    addList(DisposalPages, QStringLiteral("Обезврежено  "), TSludgeList::Neutralisation);
    addList(DisposalPages, QStringLiteral("Передано в другой амбар  "), TSludgeList::BranchTransfers);
    addList(DisposalPages, QStringLiteral("Передано сторонним организациям  "), TSludgeList::OutsideTransfers);
}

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
    if (IsOutsideList(kind)) {
        list->KlAct = AddToolAction(page, bar, QStringLiteral("Классификатор"), "ListKlAct");
        list->PartyAct = AddToolAction(page, bar, IsTransferList(kind) ? QStringLiteral("Потребитель") : QStringLiteral("Поставщик"),
                                   "ListPartyAct");
    }
    if (IsOutsideList(kind) || IsGroupList(kind))
        list->TransportAct = AddToolAction(page, bar, QStringLiteral("Трансп.орг."), "ListTransportAct");
    layout->addWidget(bar);

    list->DS = std::make_unique<TkvIBDataSet>(&DM->MainDB, &DM->MainTR);
    list->DS->ForcedRefresh = true;
    list->DS->SetTablename(SludgeListTable(kind));
    list->DS->AutoGen = true;
    list->DS->PostAfterEdit = true;
    list->DS->CanInsert = false;
    list->DS->CanEdit = list->DS->CanDelete = !TS.ReadOnly;
    for (const char* name : {"NAME", "SNAM", "NAMEPLOT"})
        list->DS->AddField<TStringField>(QLatin1String(name), fkCalculated)->Size = 500;
    list->DS->AddField<TStringField>(QStringLiteral("NPLOT"), fkCalculated)->Size = 20;
    list->DS->OnCalcFields = [this, list](TDataSet* row) { calcListRow(list, row); };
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
        const bool derived = IsGroupList(list->Kind) && !row->IsEmpty() && !RowText(*row, "IDSVO").isEmpty();
        list->DS->CanEdit = list->DS->CanDelete = !TS.ReadOnly && !derived;
    };
    list->Source = std::make_unique<TDataSource>(list->DS.get());
    list->Grid = new TKVGrid(page);
    list->Grid->setObjectName(QStringLiteral("ListGrid"));
    list->Grid->SetDataSource(list->Source.get());
    setUpListColumns(list);
    list->Grid->OnGetCellParams = [this, list](QObject*, TField*, QFont&, QColor&, QColor& background, bool) {
        if (IsGroupList(list->Kind) && list->DS->Active() && !list->DS->IsEmpty() && !RowText(*list->DS, "IDSVO").isEmpty())
            background = palette().color(QPalette::Button);
    };
    list->Grid->OnEditButtonClick = [this, list](QObject*) { ShowingErrors(this, [this, list] { ColumnCommand(list); })(); };
    layout->addWidget(list->Grid, 1);
    list->Grid->installEventFilter(this);
    list->Status = new QLineEdit(page);
    list->Status->setObjectName(QStringLiteral("ListStatus"));
    list->Status->setReadOnly(true);
    layout->addWidget(list->Status);
    connect(list->Grid, &QAbstractItemView::clicked, this, [list] {
        TField* field = list->Grid->SelectedField();
        list->Status->setText(field && list->DS->Active() && !list->DS->IsEmpty() ? field->AsString() : QString());
    });
    connect(list->InputAct, &QAction::triggered, this, ShowingErrors(this, [this, list] { Enter(list); }));
    connect(list->DeleteAct, &QAction::triggered, this, ShowingErrors(this, [this, list] { DeleteRecord(list); }));
    if (list->TransportAct)
        connect(list->TransportAct, &QAction::triggered, this, ShowingErrors(this, [this, list] { ChooseTransport(list); }));
    if (list->KlAct)
        connect(list->KlAct, &QAction::triggered, this, ShowingErrors(this, [this, list] { ColumnCommand(list); }));
    if (list->PartyAct)
        connect(list->PartyAct, &QAction::triggered, this, ShowingErrors(this, [this, list] {
            if (const int party = ColumnIndex(list->Grid, QStringLiteral("NAIP")); party >= 0)
                list->Grid->SetSelectedIndex(party);
            ColumnCommand(list);
        }));
    pages->addTab(page, caption);
    return list;
}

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
    static const QStringList typed{QStringLiteral("DATEOTX"), QStringLiteral("KOLT"), QStringLiteral("KDO"), QStringLiteral("KCP")};
    static const QStringList buttons{QStringLiteral("KDO"), QStringLiteral("KCP"), QStringLiteral("NAIP"), QStringLiteral("NKTO")};
    for (int i = 0; i < grid->Columns().Count(); ++i) {
        TkvColumn* column = grid->Column(i);
        column->SetReadOnly(!typed.contains(column->FieldName()));
        if (buttons.contains(column->FieldName()) && (IsOutsideList(list->Kind) || column->FieldName() == QLatin1String("NKTO")))
            column->ButtonStyle = cbsEllipsis;
    }
}

void TFsludgehlam::calcListRow(TSludgeMovementList* list, TDataSet* row)
{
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
        const QString idp = RowText(*row, "IDP");
        QString snam;
        if (!idp.isEmpty())
            snam = NameUnderOwner(DM->GetSQL(QStringLiteral("select kodpd from invdog where id = :ID"), {idp}));
        row->FieldByName(QStringLiteral("SNAM"))->SetAsString(snam);
        const bool receipt = list->Kind == TSludgeList::BranchReceipts;
        const QString partner = receipt ? QStringLiteral("invper") : QStringLiteral("invpost");
        const QString idsvo = RowText(*row, "IDSVO");
        const auto found = idsvo.isEmpty()
            ? DM->QueryRows(QStringLiteral("select first 1 npl, namepl from %1 where idsvo = :ID").arg(partner), {RowText(*row, "ID")})
            : DM->QueryRows(QStringLiteral("select npl, namepl from %1 where id = :ID").arg(partner), {idsvo});
        if (found.empty())
            return;
        row->FieldByName(QStringLiteral("NPLOT"))->SetAsString(found.front().at(0).toString());
        const bool withName = !receipt || !idsvo.isEmpty();
        row->FieldByName(QStringLiteral("NAMEPLOT"))->SetAsString(found.front().at(1).toString()
                                                                  + (withName ? QLatin1Char(' ') + snam : QString()));
        return;
    }
    default: return;
    }
}

TSludgeMovementList* TFsludgehlam::List(TSludgeList kind) const
{
    for (TSludgeMovementList* list : Lists)
        if (list->Kind == kind)
            return list;
    return nullptr;
}

QString TFsludgehlam::PitText(const char* field) const
{
    return Current(ambi.get(), field);
}

void TFsludgehlam::Execute()
{
    QPointer<TFsludgehlam> self = this;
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
            QTimer::singleShot(0, this, ShowingErrors(this, [this, text] { EnterWater(text); }));
        };
    openKinds();
    ambi->AfterScroll = [this](TDataSet*) {
        PitsMemo->setPlainText(PitText("NAME"));
        openKinds();
        OpenMovementLists();
    };
    ambi->AfterScroll(ambi.get());
    fitColumns();
}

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
    KindsMemo->setPlainText(Current(vtomch.get(), "NAME"));
    FitGridColumnToWidth(KindsGrid, 0, 100, 16);
}

void TFsludgehlam::requeryPitsAt(const QString& pit)
{
    ambi->AfterScroll = nullptr;
    CloseMovementLists();
    ambi->Close();
    openPits();
    if (!pit.isEmpty() && ambi->Locate(QStringLiteral("ID"), pit, {}))
        ambi->AfterScroll(ambi.get());
}

void TFsludgehlam::RefreshPit()
{
    if (ambi->Active() && !ambi->IsEmpty())
        ambi->Refresh();
}

void TFsludgehlam::ChooseMonth(int month)
{
    Per = month;
    for (QAction* item : PeriodMenu->actions())
        item->setChecked(item->text() == SludgeMonthName(month));
    RFOpenBase();
}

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
    return TVestraForm::eventFilter(watched, event);
}

void TFsludgehlam::closeEvent(QCloseEvent* event)
{
    CloseMovementLists();
    TVestraForm::closeEvent(event);
}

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
    if (TS.ReadOnly || busy_ || !ambi->Active() || ambi->IsEmpty())
        return;
    busy_ = true;
    const auto done = qScopeGuard([this] { busy_ = false; });
    if (ambi->State() == dsEdit)
        ambi->Cancel();
    double water = StrToFloatDefPointOrComma(text, 0);
    const double opening = ambi->FieldByName(QStringLiteral("OSTN"))->AsFloat();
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
    DM->MainTR.CommitRetaining();
    requeryPitsAt(pit);
}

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
    QMessageBox box(QMessageBox::Question, QStringLiteral("Запрос на удаление"),
                    QStringLiteral("Вы уверены в удалении данной записи?"), QMessageBox::Ok | QMessageBox::Cancel, this);
    if (box.exec() != QMessageBox::Ok)
        return;
    CloseMovementLists();
    ambi->Delete();
    DM->MainTR.CommitRetaining();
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
    if (empty && subordinates)
        return;
    const QString pit = PitText("ID");
    const QString enterprise = empty ? Kodp : PitText("KODP");
    AsEnterprise(enterprise, [&] {
        SelectFromClassifier(QStringLiteral("waste_kltempstore"), StoreFilter(enterprise, true, false), pit,
                             !subordinates && !TS.ReadOnly, false, false);
        if (!pit.isEmpty())
            EnsureLocation(pit, TS.Region, 0, this);
        return 0;
    });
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
    const QString linked = DM->GetSQL(QStringLiteral("select id_pol from shlama where id = :ID"), {pit});
    const QString site = SelectFromModule(QStringLiteral("dumpsites.dll"), QStringLiteral("poligons"),
                                          location + QLatin1Char(';') + PitText("KODP") + QLatin1Char(';')
                                              + QString::number(Period().First().year()),
                                          linked, !TS.ReadOnly, !TS.ReadOnly);
    if (site.isEmpty() || site == linked || TS.ReadOnly)
        return;
    DM->ExecQuerySQL(QStringLiteral("update shlama set id_pol = :ID_POL where id = :ID"), {site, pit});
    DM->MainTR.CommitRetaining();
}

void TFsludgehlam::Unlink()
{
    if (TS.ReadOnly || !ambi->Active() || ambi->IsEmpty())
        return;
    DM->ExecQuerySQL(QStringLiteral("update shlama set id_pol = null where id = :ID"), {PitText("ID")});
    DM->MainTR.CommitRetaining();
}

void TFsludgehlam::KindInfo()
{
    if (!vtomch->Active() || vtomch->IsEmpty())
        return;
    SelectFromModule(QStringLiteral("wastecat.dll"), QStringLiteral("klotx"), PitText("KODP"), Current(vtomch.get(), "ID1"),
                     false, false);
}

void TFsludgehlam::Inventory()
{
    if (!vtomch->Active() || vtomch->IsEmpty())
        return;
    const QString pit = PitText("ID");
    SelectFromModule(QStringLiteral("dumpsites.dll"), QStringLiteral("poliginv"),
                     PitText("KODP") + QLatin1Char(';') + Current(vtomch.get(), "ID1") + QLatin1Char(';')
                         + Period().First().toString(QStringLiteral("dd.MM.yyyy")),
                     pit, false, false);
    requeryPitsAt(pit);
}

void TFsludgehlam::Print()
{
    PostMovementLists();
    if (TS.Variant == 2)
        return;
    const TSludgeReport report = BuildSludgeReport(Kodp, Period());
    TIndicatorPrint print;
    print.TableCode = QStringLiteral("Нефтешлам");
    print.Variables = report.Variables;
    for (int field = 1; field <= 18; ++field)
        print.FieldSizes << (field == 2 || field == 4 || field == 5 || field == 18 ? 2000 : 20);
    print.TemplateName = QStringLiteral("Нефтешлам.dbr");
    print.Rows = [&report] { return report.Lines; };
    print.TotalsFieldSizes = QList<int>(7, 20);
    print.Totals = [&report] { return TReportRows{report.Totals}; };
    PrintIndicatorTable(print);
}

// ---- the movement lists ----

void TFsludgehlam::PostMovementLists()
{
    for (TSludgeMovementList* list : Lists)
        DM->PostAndCommit(list->DS.get(), false);
    DM->PostAndCommit(nullptr, true);
}

void TFsludgehlam::CloseMovementLists()
{
    PostMovementLists();
    for (TSludgeMovementList* list : Lists)
        list->DS->Close();
}

void TFsludgehlam::OpenMovementLists()
{
    CloseMovementLists();
    const QString pit = PitText("ID");
    if (pit.isEmpty())
        return;
    for (TSludgeMovementList* list : Lists) {
        list->DS->CloseAndClearSql();
        list->DS->SelectSQL().SetText(SludgeListSelect(list->Kind));
        list->DS->Params().ParamByName(QStringLiteral("PIT")).SetAsString(pit);
        list->DS->Params().ParamByName(QStringLiteral("D1")).SetValue(Period().First());
        list->DS->Params().ParamByName(QStringLiteral("D2")).SetValue(Period().Last());
        if (list->DS->SelectSQL().Text().contains(QLatin1String(":KODP")))
            list->DS->Params().ParamByName(QStringLiteral("KODP")).SetAsString(Kodp);
        list->DS->Open();
        // The outside lists show the names of their codes ("КЦП" in the transfers only).
        if (IsOutsideList(list->Kind)) {
            QList<QPair<QString, QString>> named{{QStringLiteral("KDO"), QStringLiteral("NKDO")}};
            if (IsTransferList(list->Kind))
                named << QPair<QString, QString>{QStringLiteral("KCP"), QStringLiteral("NKCP")};
            for (const auto& codeAndName : named)
                if (TField* field = list->DS->FindField(codeAndName.first)) {
                    const QString name = codeAndName.second;
                    field->OnGetText = [name](TField* sender, QString& text, bool displayText) {
                        text = displayText ? sender->DataSet()->FieldByName(name)->AsString() : sender->AsString();
                    };
                }
        }
        list->Status->clear();
    }
    fitColumns();
}

void TFsludgehlam::Enter(TSludgeMovementList* list)
{
    if (!ambi->Active() || ambi->IsEmpty())
        return;
    const TSludgePit pit{PitText("ID"), PitText("KODP"), PitText("REG")};
    TSludgeEntryDialogs dialogs;
    dialogs.ChoosePlace = [this](const TSludgePlacePicker& picker, const QString& leftOut, const QString& main) {
        TFsludgehlamm places(this, picker.Mode, leftOut, main);
        if (!picker.Caption.isEmpty())
            places.setWindowTitle(picker.Caption);
        places.exec();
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
    PostMovementLists();
    const QString primary = RunSludgeEntry(EntryOf(list->Kind), pit, Period().First(), Period().Last(), QDate::currentDate(), dialogs);
    if (primary.isEmpty())
        return;
    requeryPitsAt(pit.Id);
    list->DS->Locate(QStringLiteral("ID"), primary, {});
}

void TFsludgehlam::DeleteRecord(TSludgeMovementList* list)
{
    if (TS.ReadOnly || !list->DS->Active() || list->DS->IsEmpty())
        return;
    if (IsGroupList(list->Kind) && !RowText(*list->DS, "IDSVO").isEmpty())
        return;
    QMessageBox box(QMessageBox::Question, QStringLiteral("Запрос на удаление"),
                    QStringLiteral("Вы уверены в удалении данной записи?"), QMessageBox::Ok | QMessageBox::Cancel, this);
    if (box.exec() != QMessageBox::Ok)
        return;
    list->DS->Delete();
}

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
            if (TKLObj* catlib = DM->Catlib())
                catlib->Functions.SetParam("VID_INVDOG", "3");
            return SelectFromClassifier(QStringLiteral("invdog"), QStringLiteral("kodp='%1' and vid=3").arg(pitKodp),
                                        RowText(*list->DS, "IDT"), !TS.ReadOnly, !TS.ReadOnly, false);
        });
        if (organisation.isEmpty())
            return;
    }
    const QString id = RowText(*list->DS, "ID");
    TModuleData::StartEdit(*list->DS);
    if (transport != QLatin1String("1"))
        list->DS->FieldByName(QStringLiteral("IDT"))->SetAsString(organisation);
    list->DS->FieldByName(QStringLiteral("KTO"))->SetAsString(transport);
    DM->PostAndCommit(list->DS.get(), true);
    const QString paired = IsTransferList(list->Kind) ? QStringLiteral("invpost") : QStringLiteral("invper");
    if (DM->ExecQuerySQL(QStringLiteral("update %1 set kto = :KTO where idsvo = :ID").arg(paired), {transport, id}))
        DM->MainTR.CommitRetaining();
    list->DS->Refresh();
}

void TFsludgehlam::ColumnCommand(TSludgeMovementList* list)
{
    if (!list->DS->Active() || list->DS->IsEmpty())
        return;
    TColumn* column = list->Grid->SelectedColumn();
    const QString field = column ? column->FieldName() : QString();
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
        code = SelectFromClassifier(QStringLiteral("KLTPO"),
                                    transfer ? QStringLiteral("kdo>9 and kdo<>14") : QStringLiteral("kdo<10 and kdo<>5"),
                                    RowText(*list->DS, "KDO"), false, !TS.ReadOnly, false);
        target = QStringLiteral("KDO");
    } else if (field == QLatin1String("KCP") && transfer) {
        code = SelectFromClassifier(QStringLiteral("KLCPO"), QString(), RowText(*list->DS, "KCP"), false, !TS.ReadOnly, false);
        target = QStringLiteral("KCP");
    } else if (field == QLatin1String("NAIP")) {
        const QString pitKodp = PitText("KODP");
        const QString vid = transfer ? QStringLiteral("2") : QStringLiteral("1");
        code = AsEnterprise(pitKodp, [&] {
            if (TKLObj* catlib = DM->Catlib())
                catlib->Functions.SetParam("VID_INVDOG", vid.toLatin1().constData());
            return SelectFromClassifier(QStringLiteral("invdog"), QStringLiteral("kodp='%1' and vid=%2").arg(pitKodp, vid),
                                        RowText(*list->DS, "IDP"), !TS.ReadOnly, !TS.ReadOnly, false);
        });
        target = QStringLiteral("IDP");
    }
    if (code.isEmpty())
        return;
    TModuleData::StartEdit(*list->DS);
    list->DS->FieldByName(target)->SetAsString(code);
    DM->PostAndCommit(list->DS.get(), true);
    list->DS->Refresh();
}

}   // namespace tables

/*
 * Shows and edits the flows of one equipment unit, or of several like units listed as members, as
 * inputs on one side and outputs on the other. The unit's record, raw materials and products are
 * the structure window's own datasets, while parts, energy, emissions, drains and waste are loaded
 * by this window's flow blocks. Clicking a member first moves the structure window's selection to
 * that unit's node and then reloads the blocks. New members are written to the database, added to
 * the structure tree and given copies of the selected member's flows. Pending edits are posted
 * before members are added and when the window is destroyed, so the structure window has to
 * outlive this one.
 */
#include "modules/production/ui/ProdrefStD.h"

#include "modules/production/core/DM.h"
#include "modules/production/core/ProdrefState.h"
#include "modules/production/ui/FlowBlock.h"
#include "modules/production/ui/ProdrefRoutines.h"
#include "modules/production/ui/ProdrefSt.h"
#include "modules/production/ui/ProdrefWt.h"
#include "modules/production/ui/SubstanceLibraries.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/forms/FormControls.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/DataSource.h"
#include "platform/data/Field.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/DBGridColumns.h"
#include "platform/ui/MessageBoxes.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QSpinBox>
#include <QSplitter>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

namespace prodref {

TFProdrefStD::TFProdrefStD(TFProdrefSt& structure, QWidget* owner) : TVestraForm(owner), Structure(structure)
{
    setObjectName(QStringLiteral("FProdrefStD"));
    setWindowTitle(QStringLiteral("Ввод данных о группе однотипного оборудования"));
    // The size to return to when the window is restored, since the constructor ends by maximizing
    // it.
    resize(1300, 800);
    QVBoxLayout* content = CreateDocPanel();
    TopBar = new QToolBar(DocPanel);
    TopBar->setObjectName(QStringLiteral("TopBar"));
    TopBar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    TopBar->addAction(QStringLiteral("Файл"))->setEnabled(false);
    TopBar->addAction(QStringLiteral("Помощь"))->setEnabled(false);
    connect(TopBar->addAction(QStringLiteral("Назад")), &QAction::triggered, this, &QWidget::close);
    content->addWidget(TopBar);

    // The header: the unit's make and name, its kind of equipment, its working time.
    auto* header = new QHBoxLayout;
    // The header is bound to the structure window's equipment dataset, not to a copy, so it
    // follows whichever unit is selected there. Make and name are read-only here because they come
    // with the kind chosen through the "..." button; the working hours and days can be typed
    // unless MS.ReadOnly is set.
    TkvIBDataSet* unit = Structure.Details[nkEquipment];
    auto* unitSource = unitSource_ = new TDataSource(unit);
    header->addWidget(new QLabel(QStringLiteral("Тип,марка"), DocPanel));
    header->addWidget(BoundEdit(DocPanel, unitSource, QStringLiteral("MAR"), true));
    header->addWidget(new QLabel(QStringLiteral("Наименование оборудования"), DocPanel));
    header->addWidget(BoundEdit(DocPanel, unitSource, QStringLiteral("NKOB"), true), 1);
    SpeedButton3 = new QPushButton(QStringLiteral("..."), DocPanel);
    SpeedButton3->setObjectName(QStringLiteral("SpeedButton3"));
    SpeedButton3->setFixedWidth(30);
    connect(SpeedButton3, &QPushButton::clicked, this, ShowingErrors(this, [this] { Structure.SourceClick(); }));
    header->addWidget(SpeedButton3);
    header->addWidget(new QLabel(QStringLiteral("Время работы оборудования: часов в сутки"), DocPanel));
    header->addWidget(BoundEdit(DocPanel, unitSource, QStringLiteral("VRS"), MS.ReadOnly));
    header->addWidget(new QLabel(QStringLiteral("дней в году"), DocPanel));
    header->addWidget(BoundEdit(DocPanel, unitSource, QStringLiteral("VRG"), MS.ReadOnly));
    Button3 = new QPushButton(QStringLiteral("Кратко"), DocPanel);
    Button3->setObjectName(QStringLiteral("Button3"));
    Button3->setVisible(false);
    connect(Button3, &QPushButton::clicked, this, ShowingErrors(this, [this] { Button3Click(); }));
    header->addWidget(Button3);
    content->addLayout(header);
    YearLabel = new QLabel(DocPanel);
    YearLabel->setObjectName(QStringLiteral("YearLabel"));
    showYear();
    content->addWidget(YearLabel);

    auto* body = new QSplitter(DocPanel);
    content->addWidget(body, 1);
    StatusBar = new QStatusBar(DocPanel);
    content->addWidget(StatusBar);

    // The member panel.
    MemberPanel = new QWidget(body);
    MemberPanel->setObjectName(QStringLiteral("MemberPanel"));
    auto* members = new QVBoxLayout(MemberPanel);
    ListBox1 = new QListWidget(MemberPanel);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    members->addWidget(ListBox1, 1);
    // itemClicked comes from the user's clicks and not from setCurrentRow, so code that moves the
    // row must call ListBox1Click itself to get the member loaded, as Button1Click and
    // Button2Click do.
    connect(ListBox1, &QListWidget::itemClicked, this, ShowingErrors(this, [this] { ListBox1Click(); }));
    auto* one = new QGroupBox(QStringLiteral("Добавить инв.№"), MemberPanel);
    auto* oneLayout = new QHBoxLayout(one);
    Edit1 = new QLineEdit(one);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    SpeedButton1 = new QPushButton(QStringLiteral("..."), one);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setFixedWidth(30);
    Button1 = new QPushButton(QStringLiteral("Добавить"), one);
    Button1->setObjectName(QStringLiteral("Button1"));
    oneLayout->addWidget(Edit1, 1);
    oneLayout->addWidget(SpeedButton1);
    oneLayout->addWidget(Button1);
    members->addWidget(one);
    auto* generator = new QGroupBox(QStringLiteral("Сгенерировать инв.№№"), MemberPanel);
    generator->setToolTip(QStringLiteral("#-номер цеха;$-№поз.;*-генерируемый номер"));
    auto* generatorLayout = new QFormLayout(generator);
    ComboBox1 = new QComboBox(generator);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setEditable(true);
    ComboBox1->addItems({QStringLiteral("*"), QStringLiteral("$.*"), QStringLiteral("#.*"), QStringLiteral("#-$.*")});
    auto* patternLabel = new QLabel(QStringLiteral("Шаблон"), generator);
    patternLabel->setToolTip(QStringLiteral("? - для фиксированных позиций номера; * - для позиций неопределенной длины"));
    generatorLayout->addRow(patternLabel, ComboBox1);
    CountEdit = new QSpinBox(generator);
    CountEdit->setObjectName(QStringLiteral("CountEdit"));
    CountEdit->setRange(0, 100000);
    CountEdit->setValue(1);
    generatorLayout->addRow(QStringLiteral("Количество"), CountEdit);
    StartEdit = new QSpinBox(generator);
    StartEdit->setObjectName(QStringLiteral("StartEdit"));
    StartEdit->setRange(0, 100000000);
    generatorLayout->addRow(QStringLiteral("Начальный номер"), StartEdit);
    Button2 = new QPushButton(QStringLiteral("Добавить"), generator);
    Button2->setObjectName(QStringLiteral("Button2"));
    generatorLayout->addRow(Button2);
    members->addWidget(generator);
    Memo1 = new QPlainTextEdit(MemberPanel);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    Memo1->setFixedHeight(80);
    members->addWidget(Memo1);
    connect(Button1, &QPushButton::clicked, this, ShowingErrors(this, [this] { Button1Click(); }));
    connect(Button2, &QPushButton::clicked, this, ShowingErrors(this, [this] { Button2Click(); }));
    connect(SpeedButton1, &QPushButton::clicked, this, ShowingErrors(this, [this] { SpeedButton1Click(); }));

    // A side: the structure window's raw materials (products), two lists, and the tabs.
    rawSource_ = new TDataSource(Structure.sr);
    productSource_ = new TDataSource(Structure.pr);
    // Builds the raw-material or the product strip from one body. The grid and the "Расчет" action
    // go back through the reference parameters into the window's fields, while the slots capture
    // products by value because they run long after this lambda has returned.
    const auto stripBlock = [this](QWidget* owner, bool products, TKVGrid*& grid, QAction*& calc) {
        auto* block = new QWidget(owner);
        auto* layout = new QVBoxLayout(block);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(new QLabel(products ? QStringLiteral("Продукция") : QStringLiteral("Сырье, материалы"), block));
        auto* bar = new QToolBar(block);
        bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
        QAction* enter = bar->addAction(QStringLiteral("Ввод"));
        QAction* remove = bar->addAction(QStringLiteral("Удалить"));
        QAction* classifier = bar->addAction(QStringLiteral("Классификатор"));
        calc = bar->addAction(QStringLiteral("Расчет"));
        enter->setVisible(!MS.ReadOnly);
        remove->setVisible(!MS.ReadOnly);
        // Entry and the classifier are delegated to the structure window, which works on its own
        // selected node. That node must therefore stay in step with the current row of ListBox1,
        // which is what ListBox1Click takes care of.
        connect(enter, &QAction::triggered, this, ShowingErrors(this, [this, products] {
                    products ? Structure.ProductEnterClick() : Structure.RawEnterClick();
                }));
        connect(remove, &QAction::triggered, this, ShowingErrors(this, [this, products] {
                    ConfirmAndDeleteRecordLogged(products ? *Structure.pr : *Structure.sr);
                }));
        connect(classifier, &QAction::triggered, this,
                ShowingErrors(this, [this, products] { Structure.StripClassifierClick(products); }));
        connect(calc, &QAction::triggered, this, ShowingErrors(this, [this, products] { showWeightDialog(products); }));
        layout->addWidget(bar);
        grid = new TKVGrid(block);
        grid->setObjectName(products ? QStringLiteral("ProductGrid") : QStringLiteral("RawGrid"));
        grid->SetDataSource(products ? productSource_ : rawSource_);
        const int year = MS.CalendarYear();
        using TColumn = std::tuple<const char*, const char*, bool>;
        // Each entry is field, title and read-only flag. Both lists keep the two product codes at
        // positions 0 and 1 and NAMEGOST at position 3, because the code after the loop addresses
        // those columns by number for either grid.
        const QList<TColumn> columns =
            products ? QList<TColumn>{{"OKP", "ОКП", true},       {"KOD34", "ОКПД2", true},
                                      {"GOST", "ТУ, ГОСТ", true}, {"NAMEGOST", "Наименование по ТУ, ГОСТ", true},
                                      {"NKEI", "Ед.изм.", true},  {"PRMOSH", "Пр.мощность", true},
                                      {"KOLT", "Факт.выпуск", false}}
                     : QList<TColumn>{{"OKPS", "ОКП сырья", true},   {"KOD34", "ОКПД2 сырья", true},
                                      {"GOST", "ТУ, ГОСТ", true},    {"NAMEGOST", "Наименование по ТУ, ГОСТ", true},
                                      {"NKEI", "Ед.изм.", true},     {"KL_OP", "Кл.оп.", true},
                                      {"KOD_OV", "Код оп.в-ва", true}, {"AGR", "Агр.сост.", false},
                                      {"PRESS", "Давление,МПа", false}, {"TEMPL", "Темп-ра,°С", false},
                                      {"KOLT", "К-во  в произ-ве", false}, {"KOLS", "К-во  на складе", false},
                                      {"KOLTY", "Годовой расход", false}, {"OBOZN", "Продукт,п/ф", true}};
        for (const auto& [field, title, readOnly] : columns) {
            TkvColumn* column = AddGridColumn(grid, QLatin1String(field), QString::fromUtf8(title), QString(), readOnly);
            // QByteArray makes this a comparison of text; comparing the two char pointers directly
            // would test addresses.
            column->SetWidth(QByteArray(field) == "NAMEGOST" ? 200 : 80);
            // Columns that cannot be typed into get an ellipsis button instead, which leads to
            // StripClassifierClick through OnEditButtonClick below.
            if (readOnly)
                column->ButtonStyle = cbsEllipsis;
        }
        // The two code columns overlap for two years: 2013 shows only the first, 2014 and 2015
        // show both, and 2016 shows only the second.
        grid->Column(0)->SetVisible(year <= 2015);
        grid->Column(1)->SetVisible(year >= 2014);
        // OnEditButtonClick is a plain callback and not a signal connection, so the callable that
        // ShowingErrors returns is invoked on the spot by the trailing parentheses.
        grid->OnEditButtonClick = [this, products](QObject*) {
            ShowingErrors(this, [this, products] { Structure.StripClassifierClick(products); })();
        };
        KeepGridColumnFitted(*grid, [] { return 3; }, 100);
        layout->addWidget(grid, 1);
        return block;
    };
    // Stacks one side from top to bottom: the strip, parts, energy, then the tabs. It captures by
    // reference, which is sound only because both calls are made before the constructor returns.
    const auto side = [&](const QString& caption, bool outputs) {
        auto* panel = new QWidget(body);
        panel->setObjectName(outputs ? QStringLiteral("OutputsPanel") : QStringLiteral("InputsPanel"));
        auto* layout = new QVBoxLayout(panel);
        layout->setContentsMargins(0, 0, 0, 0);
        auto* title = new QLabel(caption, panel);
        title->setAlignment(Qt::AlignCenter);
        layout->addWidget(title);
        auto* split = new QSplitter(Qt::Vertical, panel);
        split->addWidget(outputs ? stripBlock(split, true, ProductGrid, ProductCalcAct)
                                 : stripBlock(split, false, RawGrid, RawCalcAct));
        // A block is stored in Blocks under its own list number, so the rest of the class can
        // reach it by constant, as with Blocks[flEmissionsOut]. Slots without a block are
        // possible, hence the null checks wherever Blocks is walked.
        const int parts = outputs ? flPartsOut : flPartsIn, energy = outputs ? flEnergyOut : flEnergyIn;
        split->addWidget(Blocks[parts] = new TFlowBlock(
                             parts, QStringLiteral("Детали, полуфабрикаты, промежуточные продукты"),
                             QStringLiteral("Поступает"), split));
        split->addWidget(Blocks[energy] = new TFlowBlock(energy, QStringLiteral("Энергетические ресурсы"),
                                                         QStringLiteral("Поступает"), split));
        auto* tabs = new QTabWidget(split);
        // The tabs take the numbers first, first + 1 and first + 2, so on each side the constants
        // for emissions, drains and waste must stay consecutive and in the order of the titles.
        const int first = outputs ? flEmissionsOut : flEmissionsIn;
        const char* titles[] = {"Выбросы", "Стоки", "Отходы"};
        for (int tab = 0; tab < 3; ++tab)
            tabs->addTab(Blocks[first + tab] = new TFlowBlock(first + tab, QString(), QStringLiteral("Поступает"), tabs),
                         QString::fromUtf8(titles[tab]));
        split->addWidget(tabs);
        layout->addWidget(split, 1);
    };
    side(QStringLiteral("Вход"), false);
    side(QStringLiteral("Выход"), true);
    // The output emissions: the unit's emission source in the air module, and the transfer of its
    // emissions from the inventory.
    QToolBar* emissionsBar = Blocks[flEmissionsOut]->Bar;
    // These two actions go on the bar of the output emissions block, which exists only once side
    // has been called for the outputs.
    InfoAct = emissionsBar->addAction(QStringLiteral("Доп.инф."));
    InfoAct->setObjectName(QStringLiteral("InfoAct"));
    auto* infoMenu = new QMenu(this);
    connect(infoMenu->addAction(QStringLiteral("из отчетного года")), &QAction::triggered, this,
            ShowingErrors(this, [this] { ShowEmissionSource(QStringLiteral("3061"), MS.Year); }));
    connect(infoMenu->addAction(QStringLiteral("из проектного года")), &QAction::triggered, this,
            ShowingErrors(this, [this] { ShowEmissionSource(QStringLiteral("3030"), 0); }));
    InfoAct->setMenu(infoMenu);
    QAction* transfer = emissionsBar->addAction(QStringLiteral("Перенос"));
    transfer->setObjectName(QStringLiteral("TransferAct"));
    // Does nothing unless the block stands at a unit, editing is allowed and its dataset is open.
    // Year 0 means the project year, as it does for MS.Year.
    const auto fill = [this](int year) {
        TFlowBlock* emissions = Blocks[flEmissionsOut];
        if (emissions->AtUnit() && !MS.ReadOnly && emissions->Data->Active())
            DM->FillEquipmentEmissions(*emissions->Data, emissions->Unit, year);
    };
    auto* transferMenu = new QMenu(this);
    connect(transferMenu->addAction(QStringLiteral("из отчетного года")), &QAction::triggered, this,
            ShowingErrors(this, [fill] { fill(MS.Year); }));
    connect(transferMenu->addAction(QStringLiteral("из проектного года")), &QAction::triggered, this,
            ShowingErrors(this, [fill] { fill(0); }));
    transfer->setMenu(transferMenu);
    // Clicking "Перенос" itself, without opening its menu, does the same as the menu's
    // project-year item.
    connect(transfer, &QAction::triggered, this, ShowingErrors(this, [fill] { fill(0); }));
    for (TFlowBlock* block : Blocks)
        if (block)
            block->ShowStatus = [this](const QString& text) { StatusBar->showMessage(text); };
    // The sizes follow the order in which the panels were created in the splitter: members,
    // inputs, outputs. They add up to the 1300 of the normal window width and are shared out in
    // proportion at other widths, so they are set after both sides exist.
    body->setSizes({250, 525, 525});
    // NodeIndexes holds the structure tree's index for each row of ListBox1. Until SetMember
    // replaces it, row 0 stands for tree item 0.
    NodeIndexes = {0};
    setWindowState(windowState() | Qt::WindowMaximized);
}

// Order matters here: edits are posted while everything is still connected, then this window's
// blocks are closed, the hooks and data sources are taken off, and only then are the sources
// deleted. The child widgets die later, in the base class destructor, and must not point at
// deleted sources by then.
TFProdrefStD::~TFProdrefStD()
{
    try {
        // An exception leaving a destructor would end the program, so a failed post is swallowed
        // and the teardown goes on.
        PostAllFlows();
    } catch (...) {
        // the window goes in any case
    }
    for (TFlowBlock* block : Blocks)
        if (block)
            block->Data->Close();
    // The handlers set by LoadEquipmentFlows hold this window's "Расчет" actions, while the
    // datasets live on in the structure window. Left in place, they would use deleted actions on
    // the next scroll.
    Structure.sr->AfterScroll = Structure.pr->AfterScroll = nullptr;
    RawGrid->SetDataSource(nullptr);
    ProductGrid->SetDataSource(nullptr);
    for (QWidget* edit : findChildren<TDBEdit*>())
        static_cast<TDBEdit*>(edit)->SetDataSource(nullptr);
    delete unitSource_;
    delete rawSource_;
    delete productSource_;
}

// Empty when no row is current, for example after Button3Click has cleared the list.
QString TFProdrefStD::selectedUnit() const
{
    const QListWidgetItem* item = ListBox1->currentItem();
    return item ? item->text() : QString();
}

// Replaces the whole list with a single unit and its tree index. It loads nothing: setCurrentRow
// does not raise itemClicked, so LoadEquipmentFlows has to be called separately.
void TFProdrefStD::SetMember(int itemIndex, const QString& unit)
{
    ListBox1->clear();
    ListBox1->addItem(unit);
    ListBox1->setCurrentRow(0);
    NodeIndexes = {itemIndex};
}

void TFProdrefStD::showYear()
{
    YearLabel->setText(MS.Year == 0 ? QStringLiteral("Данные по фактическому количеству за проектный год")
                                    : QStringLiteral("Данные по фактическому количеству за ") + QString::number(MS.Year) +
                                          QStringLiteral(" год"));
}

// Reloads the flow blocks for the current member and working year. It expects the structure window
// to stand on the same unit already, because the "Расчет" state at the end is read from that
// window's current rows.
void TFProdrefStD::LoadEquipmentFlows()
{
    showYear();   // the working year may have changed in the structure window since the last member
    const int row = ListBox1->currentRow();
    const QString unit = selectedUnit();
    // Both lookups tolerate a missing row: value gives -1 beyond the list, and an index outside
    // the tree yields an empty node id.
    const int item = NodeIndexes.value(row, -1);
    const QString node = item >= 0 && item < Structure.Tree.Count() ? Structure.Tree.Items[item].Id : QString();
    for (TFlowBlock* block : Blocks)
        if (block) {
            // The block's previous data is posted and closed first, so that edits made for the
            // last member are not mixed up with the unit loaded next. The list entry "*" is passed
            // on as an empty unit.
            block->PostAndClose(false);
            block->Load(unit == QLatin1String("*") ? QString() : unit, node, MS.Year, {});
        }
    // This window's "Расчет" follows the structure window's rows while it is the current one.
    for (const auto& [data, calc] : {std::pair{Structure.sr, RawCalcAct}, std::pair{Structure.pr, ProductCalcAct}}) {
        // The init-capture is needed because C++17 does not let a lambda capture a structured
        // binding by name. "Расчет" is enabled only on a row whose VES is present and not zero; a
        // closed or empty dataset disables it.
        data->AfterScroll = [calc = calc](TDataSet* row) {
            const TField* ves = row->Active() && !row->IsEmpty() ? row->FindField(QStringLiteral("VES")) : nullptr;
            calc->setEnabled(ves && ves->AsFloat() != 0);
        };
        // The dataset is already positioned, so the handler is run once by hand; otherwise the
        // action would keep its old state until the next scroll.
        data->AfterScroll(data);
    }
}

void TFProdrefStD::PostAllFlows()
{
    // The destructor also comes through here, and there is nothing to post through once the data
    // module is gone.
    if (!DM)
        return;
    // These three belong to the structure window but are edited through this window's fields and
    // grids, so they are posted here together with the blocks.
    for (TkvIBDataSet* data : {Structure.Details[nkEquipment], Structure.sr, Structure.pr})
        if (data->Active())
            DM->PostAndCommit(*data, false);
    for (TFlowBlock* block : Blocks)
        if (block && block->Data->Active())
            DM->PostAndCommit(*block->Data, block->List == flEnergyOut);
}

void TFProdrefStD::ListBox1Click()
{
    const int row = ListBox1->currentRow();
    if (row < 0)
        return;
    // The selection has to move first: it brings the structure window's equipment record and
    // strips to this member, and LoadEquipmentFlows then reads them. A row without an entry in
    // NodeIndexes falls back to index 0.
    Structure.SelectIndex(NodeIndexes.value(row));
    LoadEquipmentFlows();
}

// Adds one unit to the group and returns false if it was refused, either because it already has a
// place under the group's parent or because its record could not be written. Pending edits are
// posted first so that the copy made further down reads the current quantities. With generated
// set, the first refusal names the number and the second is silent, which keeps a batch going.
bool TFProdrefStD::AddMember(const QString& unit, bool generated)
{
    PostAllFlows();
    if (PlacedUnderGroupParent(*DM, MS.Factory, unit, Place)) {
        ShowInformation(generated ? QStringLiteral("Инв.№ ") + unit + QStringLiteral(" уже описан!")
                                  : QStringLiteral("Данный инв.№ уже описан!"),
                        this);
        return false;
    }
    TkvIBDataSet* member = Structure.Details[nkEquipment];
    // Gives an invalid QVariant when no record is shown or the field is null, so the new unit's
    // kind and working times stay unset instead of becoming zero or empty text.
    const auto value = [member](const char* field) {
        const TField* shown = member->Active() && !member->IsEmpty() ? member->FindField(QLatin1String(field)) : nullptr;
        return shown && !shown->IsNull() ? shown->AsVariant() : QVariant();
    };
    // The flows are copied from the member that is current in the list. Adding items does not move
    // the current row, so a whole batch copies from the same unit.
    const QString from = selectedUnit();
    if (!WriteMemberEquipment(*DM, MS.Factory, unit, Place, value("KOB"), value("VRG"), value("VRS"))) {
        if (!generated)
            ShowInformation(QStringLiteral("Данный инв.№ уже описан!"), this);
        return false;
    }
    // If the group's parent is not found in the tree, the negative index is raised to 0 and the
    // node goes under item 0.
    const int parent = qMax(0, Structure.Tree.IndexOfId(Place.ParentNodeId));
    // The codes are given by position: workshop, section, production, process, site. Swapping two
    // strings would still compile and would write the wrong branch into the unit's record.
    const TBranchCodes codes{Place.Workshop, Place.Section, Place.Production, Place.Process, Place.Site};
    const int index = Structure.AddEquipmentNode(parent, unit, codes);
    // The index is appended at the same position that the unit's row takes in ListBox1 below;
    // ListBox1Click relies on the two matching.
    NodeIndexes << index;
    CopyEquipmentFlows(*DM, MS.Factory, from, unit, Structure.Tree.Items[index].Id, MS.Year);
    // CommitRetaining saves the new unit but keeps the transaction context, so the datasets open
    // on screen stay open.
    DM->MainTR.CommitRetaining();
    ListBox1->addItem(unit);
    return true;
}

// Adds the typed number, with surrounding spaces removed, and shows it. An empty field or a
// refused number leaves the current member as it was.
void TFProdrefStD::Button1Click()
{
    const QString unit = Edit1->text().trimmed();
    if (unit.isEmpty() || !AddMember(unit, false))
        return;
    ListBox1->setCurrentRow(ListBox1->count() - 1);
    ListBox1Click();
}

// Generates numbers from the pattern, the group's workshop and the KOB of the record shown, then
// adds them one by one. A refused number is skipped and the rest are still added; afterwards the
// last row of the list is selected and loaded.
void TFProdrefStD::Button2Click()
{
    PostAllFlows();
    TkvIBDataSet* member = Structure.Details[nkEquipment];
    const TField* kob = member->Active() && !member->IsEmpty() ? member->FindField(QStringLiteral("KOB")) : nullptr;
    const QStringList numbers = GeneratedInventoryNumbers(ComboBox1->currentText(), Place.Workshop,
                                                          kob ? kob->AsString() : QString(), CountEdit->value(),
                                                          StartEdit->value());
    for (const QString& unit : numbers)
        AddMember(unit, true);
    DM->MainTR.CommitRetaining();
    ListBox1->setCurrentRow(ListBox1->count() - 1);
    ListBox1Click();
    // Moves on by the requested count, not by the number of units actually added: start 10 with
    // count 5 leaves 15 here even if two were refused. The spin box caps the value at its maximum
    // of 100000000.
    StartEdit->setValue(StartEdit->value() + CountEdit->value());
}

void TFProdrefStD::SpeedButton1Click()
{
    // Process and site are left empty, so the offer is built from the workshop, section and
    // production alone.
    const TBranchCodes codes{Place.Workshop, Place.Section, Place.Production, QString(), QString()};
    const bool readOnly = MS.ReadOnly;
    MS.ReadOnly = true;   // the list is for looking a number up
    // MS is shared by the whole module, so the guard puts the flag back even if the picker throws.
    const auto restore = qScopeGuard([readOnly] { MS.ReadOnly = readOnly; });
    // One unit at most is asked for. If none comes back, value(0) is an empty string and the field
    // is cleared.
    Edit1->setText(Structure.PickUnits(MemberOffer(*DM, MS.Factory, codes), false, QString(), codes).value(0));
}

// Leaves the docked view for the structure window's first page. With the list emptied,
// selectedUnit returns nothing until SetMember fills it again.
void TFProdrefStD::Button3Click()
{
    Docked = false;
    ListBox1->clear();
    Structure.ShowFirstPage();
}

// Finds the unit's source for the given year, 0 being the project year, and opens the given task
// of the air module on it. Without a selected unit or a matching row nothing opens; if several
// rows match, the first one returned is used.
void TFProdrefStD::ShowEmissionSource(const QString& task, int year)
{
    const QString unit = selectedUnit();
    const std::vector<QVariantList> sources =
        DM->QueryRows(QStringLiteral("select niz from b0101 where kodp=? and year_=? and in_=?"), {MS.Factory, year, unit});
    if (unit.isEmpty() || sources.empty())
        return;
    // The source number leads the parameter string: 17 gives "17;modal=1", and a null gives
    // "0;modal=1".
    const QVariant niz = sources.front().value(0);
    ShowOtherModuleTask(QStringLiteral("airguard.dll"), task,
                        (niz.isNull() ? QStringLiteral("0") : niz.toString()) + QStringLiteral(";modal=1"));
}

// Runs the calculation dialog on the current row of the strip. The dialog is bound to the same
// data source as the grid, so it works on the live row, and the grid is repainted afterwards to
// show the result. A closed or empty dataset is turned away because the caption needs the row's
// NKEI.
void TFProdrefStD::showWeightDialog(bool products)
{
    TkvIBDataSet* data = products ? Structure.pr : Structure.sr;
    if (!data->Active() || data->IsEmpty())
        return;
    TFProdrefWt dialog(this);
    dialog.Label2->setText(QStringLiteral("Количество, ") + data->FieldByName(QStringLiteral("NKEI"))->AsString());
    if (products)
        dialog.SetDataSource(productSource_);
    else
        dialog.SetDataSource(rawSource_, QStringLiteral("kolsy"), QStringLiteral("kolty"));
    dialog.exec();
    (products ? ProductGrid : RawGrid)->viewport()->update();
}

}   // namespace prodref

#include "modules/waste/ui/initialdata/Inv3Wnd.h"

#include "modules/waste/core/DM.h"
#include "modules/waste/core/WasteState.h"
#include "modules/waste/core/initialdata/InitialDataRules.h"
#include "modules/waste/core/initialdata/StepInventory.h"
#include "modules/waste/core/sites/SiteRegister.h"
#include "modules/waste/ui/SiblingLibraries.h"
#include "modules/waste/ui/WasteOpeners.h"
#include "modules/waste/ui/WastePrint.h"
#include "modules/waste/ui/copy/SelectProjectWnd.h"
#include "modules/waste/ui/host/DockWnd.h"
#include "modules/waste/ui/technology/TechInfoWnd.h"
#include "modules/waste/ui/technology/TechnoListForm.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/forms/MessageForm.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/DataSource.h"
#include "platform/data/FieldClasses.h"
#include "platform/text/Encoding.h"
#include "platform/text/TextRoutines.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/DBGridColumns.h"

#include <QCursor>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QSplitter>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <utility>

namespace waste {

namespace {

const QString Title = QStringLiteral("Исходные данные об отходах. Дополнительная информауция");
constexpr int Tonnes = 168;
constexpr int CubicMetres = 113;
constexpr int Pieces = 796;

// The codes of a step: the item of "Ввод", the item that clears it, the column and its picker.
struct TStepColumn
{
    const char* AddItem;
    const char* ClearItem;
    const char* Field;
    const char* Classifier;
    bool Prodref;   // the production reference's picker, else the classifier library's
};

const TStepColumn StepColumns[] = {
    {"Цех", "Очистить номер цеха", "NZ", "b0100", false},
    {"Производство", "Очистить код производства", "KP", "prodref", false},
    {"Тех. процесс", "Очистить код тех. процесса", "KTP", "WASTECATPR", false},
    {"Тех. операция", "Очистить код тех. операции", "KTO", "klto", false},
    {"Сырье", "Очистить код сырья", "ID_WASTECATPR", "sprpsr", true},
    {"Продукция", "Очистить код продукции", "ID_SPRPPR", "SPRPPR", true},
};
constexpr int StepColumnCount = int(std::size(StepColumns));

struct TPrintItem
{
    const char* Caption;
    const char* Template;
};

const TPrintItem PrintItems[] = {
    {"Технологии использования, обезвреживания отхода", "waste_t01.dbr"},
    {"Передача отхода", "waste_t02.dbr"},
    {"Характеристика мест хранения (накопления) отходов...", "waste_t03.dbr"},
};

QString EnterpriseFilter()
{
    return QStringLiteral("KODP=") + SqlTextLiteral(WS.Kodp);
}

QList<int> Codes(TDataSet* set)
{
    QList<int> codes;
    for (const QString& code : ColumnTexts(set, QStringLiteral("KCP")))
        codes.append(code.toInt());
    return codes;
}

}   // namespace

TInv3Wnd::TInv3Wnd(QObject* owner, const QString& projectId, const QString& wasteId)
    : TInventoryWnd(owner, projectId, wasteId, Title, 2)
{
    setObjectName(QStringLiteral("Inv3Wnd"));
    HelpTopic = QStringLiteral("um42.htm");
    Scope.HostMaster = false;
    Wastes = CreateInventoryDataSet(QStringLiteral("Limit_phsv"), QStringLiteral("LIMIT_PHSV"),
                                    [this](TDataSet*) { ResizeColumns(0); });
    WasteSource = new TDataSource(Wastes);
    WASTE_TECHNO = CreateTechnoDataSet(WasteSource);
    TechnoSource = new TDataSource(WASTE_TECHNO);
    WASTE_PURPOSES = CreateInventoryDataSet(QStringLiteral("WASTE_PURPOSES"), QStringLiteral("WASTE_PURPOSES"));
    WASTE_PURPOSES->SetDataSource(TechnoSource);
    WASTE_PURPOSES->BeforePost = [this](TDataSet* row) {
        if (row->FieldByName(QStringLiteral("IDM"))->IsNull())
            row->FieldByName(QStringLiteral("IDM"))->SetAsString(FieldText(WASTE_TECHNO, "ID"));
    };
    PurposeSource = new TDataSource(WASTE_PURPOSES);
    WASTE_TECHREC = CreateInventoryDataSet(QStringLiteral("WASTE_TECHREC"), QStringLiteral("WASTE_TECHREC"));
    WASTE_TECHREC->BeforePost = [this](TDataSet* row) {
        if (!row->FieldByName(QStringLiteral("ID"))->IsNull())
            return;
        row->FieldByName(QStringLiteral("ID"))->SetAsString(DM->NewId());
        row->FieldByName(QStringLiteral("ID_WASTE"))->SetAsString(FieldText(Wastes, "ID_WASTE"));
        if (!ProjectId.isEmpty())
            row->FieldByName(QStringLiteral("ID_LIMIT"))->SetAsString(FieldText(Wastes, "ID_LIMIT"));
        row->FieldByName(QStringLiteral("TYPETECHN"))->SetAsInteger(handlingCode());
    };
    TechRecSource = new TDataSource(WASTE_TECHREC);
    WASTE_SUPPLIERS = CreateInventoryDataSet(QStringLiteral("WASTE_SUPPLIERS"), QStringLiteral("WASTE_SUPPLIERS"));
    WASTE_SUPPLIERS->BeforePost = [this](TDataSet* row) {
        if (!row->FieldByName(QStringLiteral("ID"))->IsNull())
            return;
        StampChildRow(row, FieldText(Wastes, "ID_WASTE"), ProjectId, DM->NewId());
        row->FieldByName(QStringLiteral("YEAR_"))->SetAsInteger(WS.Year);
    };
    SupplierSource = new TDataSource(WASTE_SUPPLIERS);
    WASTE_PURPOSES_SENT = CreateInventoryDataSet(QStringLiteral("WASTE_PURPOSES_SENT"), QStringLiteral("WASTE_PURPOSES"));
    WASTE_PURPOSES_SENT->SetDataSource(SupplierSource);
    WASTE_PURPOSES_SENT->BeforePost = [this](TDataSet* row) {
        if (row->FieldByName(QStringLiteral("IDM"))->IsNull())
            row->FieldByName(QStringLiteral("IDM"))->SetAsString(FieldText(WASTE_SUPPLIERS, "ID"));
    };
    SentSource = new TDataSource(WASTE_PURPOSES_SENT);
    B1001OT = CreateWasteDataSet(this);
    B1001OT->SetDataSource(WasteSource);
    B1001Source = new TDataSource(B1001OT);
    WASTE_TEMPSTORE = CreateInventoryDataSet(QStringLiteral("WASTE_TEMPSTORE"), QStringLiteral("WASTE_TEMPSTORE"),
                                             [this](TDataSet*) {
                                                 WASTE_TEMPSTORE->ReQueryAndRelocate(QStringLiteral("ID"));
                                                 WASTE_WORK->ReQuery();
                                                 ResizeColumns(5);
                                             });
    WASTE_TEMPSTORE->SetDataSource(WasteSource);
    WASTE_TEMPSTORE->BeforePost = [this](TDataSet* row) {
        if (row->FieldByName(QStringLiteral("ID"))->IsNull())
            StampChildRow(row, FieldText(Wastes, "ID_WASTE"), ProjectId, DM->NewId());
        row->FieldByName(QStringLiteral("KEI"))->SetAsString(FieldText(Wastes, "KEI"));
        row->FieldByName(QStringLiteral("KODP"))->SetAsString(WS.Kodp);
        row->FieldByName(QStringLiteral("REG"))->SetAsString(WS.Region);
    };
    StoreSource = new TDataSource(WASTE_TEMPSTORE);
    WASTE_WORK = CreateWasteDataSet(this);
    WASTE_WORK->SetDataSource(WasteSource);
    WorkSource = new TDataSource(WASTE_WORK);
    WASTE_ACCOMODATION =
        CreateInventoryDataSet(QStringLiteral("WASTE_ACCOMODATION"), QStringLiteral("WASTE_ACCOMODATION"));
    WASTE_ACCOMODATION->SetDataSource(WasteSource);
    WASTE_ACCOMODATION->BeforePost = [this](TDataSet* row) {
        if (row->FieldByName(QStringLiteral("ID"))->IsNull()) {
            StampChildRow(row, FieldText(Wastes, "ID_WASTE"), ProjectId, DM->NewId());
            row->FieldByName(QStringLiteral("PLACE"))->SetAsInteger(1);
            row->FieldByName(QStringLiteral("YEAR_"))->SetAsInteger(WS.Year);
        }
        row->FieldByName(QStringLiteral("KEI"))->SetAsString(FieldText(Wastes, "KEI"));
    };
    AccomodationSource = new TDataSource(WASTE_ACCOMODATION);
    buildWindow();
    UpdateData();
    PageControl->setCurrentIndex(HandlingPage);
}

TInv3Wnd::~TInv3Wnd()
{
    for (TKVGrid* grid : {KVGrid, DBGrid, CPGrid, TechGrid, SentGrid, StoreGrid})
        grid->SetDataSource(nullptr);
    for (TDBEdit* edit : findChildren<TDBEdit*>())
        edit->SetDataSource(nullptr);
    for (TDataSet* detail : {static_cast<TDataSet*>(WASTE_ACCOMODATION), static_cast<TDataSet*>(WASTE_WORK),
                             static_cast<TDataSet*>(WASTE_TEMPSTORE), static_cast<TDataSet*>(B1001OT),
                             static_cast<TDataSet*>(WASTE_PURPOSES_SENT), static_cast<TDataSet*>(WASTE_PURPOSES),
                             static_cast<TDataSet*>(WASTE_TECHNO)})
        detail->SetDataSource(nullptr);
    for (TDataSource* source : {AccomodationSource, WorkSource, StoreSource, B1001Source, SentSource, SupplierSource,
                                TechRecSource, PurposeSource, TechnoSource, WasteSource})
        delete source;
}

void TInv3Wnd::buildWindow()
{
    const auto action = [this](const QString& caption, const char* name, const QKeySequence& keys, auto slot) {
        return AddWindowAction(this, caption, name, keys, slot);
    };
    AddAct = action(QStringLiteral("Ввод"), "AddAct", QKeySequence(Qt::Key_Insert), [this] {
        FinishEditing();
        if (activeGrid_ == KVGrid)
            AddWaste();
        else if (activeGrid_ == DBGrid)
            popupUnder(StepAddMenu, AddAct);
        else if (activeGrid_ == CPGrid)
            AddPurposes(0);
        else if (activeGrid_ == TechGrid)
            handlingCode() == 12 ? AddSupplier(0) : AddTechno(0);
        else if (activeGrid_ == SentGrid)
            AddPurposesN(0);
        else if (activeGrid_ == StoreGrid)
            AddStorage(0);
    });
    AddAct->setToolTip(QStringLiteral("Добавить запись"));
    ChangeAct = action(QStringLiteral("Выбор"), "ChangeAct", QKeySequence(Qt::Key_F3), [this] {
        FinishEditing();
        if (activeGrid_ == KVGrid)
            ChooseWaste();
        else if (activeGrid_ == DBGrid)
            popupUnder(StepChangeMenu, ChangeAct);
        else if (activeGrid_ == CPGrid)
            AddPurposes(1);
        else if (activeGrid_ == TechGrid && handlingCode() == 12)
            TechGrid->SelectedIndex() == 0 ? ChangeSupPar() : AddSupplier(1);
        else if (activeGrid_ == TechGrid)
            AddTechno(1);
        else if (activeGrid_ == SentGrid)
            AddPurposesN(1);
        else if (activeGrid_ == StoreGrid)
            AddStorage(1);
    });
    ChangeAct->setToolTip(QStringLiteral("Выбор кода из классификатора/справочника"));
    DelAct = action(QStringLiteral("Удалить"), "DelAct", QKeySequence(Qt::CTRL | Qt::Key_Delete), [this] { DeleteCurrent(); });
    DelAct->setToolTip(QStringLiteral("Удалить запись"));
    AddInfoAct = action(QStringLiteral("Доп. инф."), "AddInfoAct", QKeySequence(Qt::CTRL | Qt::Key_I), [this] { ShowAddInfo(); });
    AddInfoAct->setToolTip(QStringLiteral("Дополнительная информация"));
    FillFromProjectAct = action(QStringLiteral("из ПНООЛР"), "FillFromProjectAct", QKeySequence(), [this] { FillFromProject(); });

    const auto menuItem = [this](QMenu* menu, const QString& caption, std::function<void()> slot) {
        QAction* item = menu->addAction(caption);
        connect(item, &QAction::triggered, this, ShowingErrors(this, std::move(slot)));
        return item;
    };
    StepAddMenu = new QMenu(this);
    StepAddMenu->setObjectName(QStringLiteral("StepAddMenu"));
    menuItem(StepAddMenu, QStringLiteral("Производство, тех. процесс и проч."), [this] { AddShop(0); });
    StepChangeMenu = new QMenu(this);
    StepChangeMenu->setObjectName(QStringLiteral("StepChangeMenu"));
    menuItem(StepChangeMenu, QStringLiteral("Строка целиком"), [this] { AddShop(1); });
    menuItem(StepChangeMenu, QStringLiteral("Значение в столбце"), [this] { ChangeAddPar(DBGrid->SelectedIndex(), 1); });
    StepDeleteMenu = new QMenu(this);
    StepDeleteMenu->setObjectName(QStringLiteral("StepDeleteMenu"));
    StepDeleteMenu->addAction(DelAct);
    for (int column = 0; column < StepColumnCount; ++column) {
        menuItem(StepAddMenu, QString::fromUtf8(StepColumns[column].AddItem), [this, column] { ChangeAddPar(column, 0); });
        menuItem(StepDeleteMenu, QString::fromUtf8(StepColumns[column].ClearItem), [this, column] { ClearStepColumn(column); });
    }

    BuildFileMenu({AddAct, ChangeAct, DelAct, AddInfoAct, FindAct});
    ToolBar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    ToolBar->addAction(AddAct);
    ToolBar->addAction(ChangeAct);
    DeleteTool = ToolBar->addAction(DelAct->text());
    DeleteTool->setObjectName(QStringLiteral("DeleteTool"));
    DeleteTool->setToolTip(DelAct->toolTip());
    connect(DeleteTool, &QAction::triggered, this, ShowingErrors(this, [this] {
        if (activeGrid_ == DBGrid)
            popupUnder(StepDeleteMenu, DeleteTool);
        else
            DelAct->trigger();
    }));
    ToolBar->addAction(AddInfoAct);
    FillMenu = AddMenuButton(this, ToolBar, QStringLiteral("Заполнить"));
    FillMenu->addAction(FillFromProjectAct);
    PrintMenu = AddMenuButton(this, ToolBar, QStringLiteral("Печать"));
    for (int item = 1; item <= int(std::size(PrintItems)); ++item)
        menuItem(PrintMenu, QString::fromUtf8(PrintItems[item - 1].Caption), [this, item] { Print(item); })
            ->setObjectName(QStringLiteral("Print%1Act").arg(item));
    PrintMenu->menuAction()->setEnabled(WS.AppType == 1);
    for (QAction* tool : {PeriodAct, FindAct})
        ToolBar->addAction(tool);
    AddCloseButton();

    auto* splitter = new QSplitter(Qt::Horizontal, DocPanel);
    Body->addWidget(splitter, 1);
    KVGrid = new TKVGrid(splitter);
    KVGrid->setObjectName(QStringLiteral("KVGrid"));
    KVGrid->installEventFilter(this);
    KVGrid->ReadOnly = true;
    AddGridColumns(KVGrid, {{"KTV", "Код отхода", "Код отхода по РККО", 75},
                            {"NKTV", "Наименование", "Наименование отхода по РККО", 200},
                            {"KL_OP", "Кл. оп.", "Класс опасности", 40}});
    KVGrid->SetDataSource(WasteSource);
    PageControl = new QTabWidget(splitter);
    PageControl->setObjectName(QStringLiteral("PageControl"));
    PageControl->addTab(buildHandlingPage(), QStringLiteral("Обращение"));
    PageControl->addTab(new QWidget, QStringLiteral("Размещение"));
    PageControl->addTab(buildStoragePage(), QStringLiteral("Временное хранение"));
    connect(PageControl, &QTabWidget::currentChanged, this, ShowingErrors(this, [this] {
        if (PageControl->currentIndex() == PlacementPage)
            ShowPlacement();
        SetStoreview();
    }));
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({380, 720});

    Wastes->AfterScroll = [this](TDataSet*) {
        SetView();
        for (int grid : {1, 2, 3})
            ResizeColumns(grid);
        SetStoreview();
        UpdateActions();
    };
    WASTE_TECHNO->AfterScroll = [this](TDataSet*) {
        SetView();
        UpdateActions();
    };
    WASTE_PURPOSES->AfterScroll = [this](TDataSet*) {
        SetView();
        UpdateActions();
    };
    WASTE_SUPPLIERS->AfterScroll = [this](TDataSet*) {
        ResizeColumns(7);
        UpdateActions();
    };
    activeGrid_ = KVGrid;
}

QWidget* TInv3Wnd::buildHandlingPage()
{
    auto* page = new QWidget;
    auto* column = new QVBoxLayout(page);
    QToolButton* unitButton = nullptr;
    column->addLayout(AddWasteHeader(page, WasteSource, unitButton, [] {}));
    unitButton->hide();
    const auto grid = [this, page](const char* name) {
        auto* created = new TKVGrid(page);
        created->setObjectName(QString::fromLatin1(name));
        created->installEventFilter(this);
        return created;
    };
    DBGrid = grid("DBGrid");
    DBGrid->ReadOnly = true;
    AddGridColumns(DBGrid, {{"NZ", "№ цеха", "Номер цеха", 60},
                            {"KP", "Код пр-ва", "Код производства", 60},
                            {"KTP", "Код тех.пр.", "Код технологического процесса", 60},
                            {"KTO", "Код тех.оп.", "Код технологической операции", 60},
                            {"KOBS34", "Код сырья", "Код сырья по ОКП", 60},
                            {"VKOBM34", "Код прод-ции", "Код продукции по ОКП", 60}});
    DBGrid->SetDataSource(TechnoSource);
    DBGrid->OnDblClick = [this](QObject*) {
        if (ChangeAct->isEnabled())
            StepChangeMenu->actions().value(1)->trigger();   // "Значение в столбце"
    };
    column->addWidget(DBGrid, 1);
    column->addWidget(new QLabel(QStringLiteral("Операции по обращению с отходом"), page));
    CPGrid = grid("CPGrid");
    CPGrid->ReadOnly = true;
    AddGridColumns(CPGrid, {{"KCP", "Код", "Код цели поступления отходов", 50},
                            {"NKCP", "Обращение с отходом", "Наименование", 250}});
    CPGrid->SetDataSource(PurposeSource);
    CPGrid->OnDblClick = [this](QObject*) { ChangeAct->trigger(); };
    column->addWidget(CPGrid, 1);
    TechPanel = new QWidget(page);
    auto* techColumn = new QVBoxLayout(TechPanel);
    techColumn->setContentsMargins(0, 0, 0, 0);
    TechTitle = new QLabel(QStringLiteral("Технологии"), TechPanel);
    TechTitle->setObjectName(QStringLiteral("TechTitle"));
    techColumn->addWidget(TechTitle);
    TechGrid = grid("TechGrid");
    TechGrid->ReadOnly = true;
    TechGrid->OnDblClick = [this](QObject*) { ChangeAct->trigger(); };
    techColumn->addWidget(TechGrid, 1);
    SentPanel = new QWidget(TechPanel);
    auto* sentColumn = new QVBoxLayout(SentPanel);
    sentColumn->setContentsMargins(0, 0, 0, 0);
    sentColumn->addWidget(new QLabel(QStringLiteral("Цель передачи"), SentPanel));
    SentGrid = grid("SentGrid");
    AddGridColumns(SentGrid, {{"KCP", "Код", "Код цели поступления отходов", 50},
                              {"NKCP", "Цель передачи отхода", "Цель передачи отхода", 200},
                              {"FACT", "Количество, т.", "Количество отходов,поступившее от предприятия, т.", 95},
                              {"KOLOTX", "Количество", "Количество отходов,поступившее от предприятия,", 95}});
    SentGrid->Columns()[0]->SetReadOnly(true);
    SentGrid->Columns()[1]->SetReadOnly(true);
    SentGrid->SetDataSource(SentSource);
    sentColumn->addWidget(SentGrid, 1);
    techColumn->addWidget(SentPanel, 1);
    column->addWidget(TechPanel, 2);
    return page;
}

QWidget* TInv3Wnd::buildStoragePage()
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("StoragePage"));
    auto* column = new QVBoxLayout(page);
    QToolButton* unitButton = nullptr;
    QFormLayout* header = AddWasteHeader(page, WasteSource, unitButton, [] {});
    unitButton->hide();
    const auto edit = [page](TDataSource* source, const char* field, bool readOnly) {
        auto* created = new TDBEdit(page);
        created->setObjectName(QString::fromLatin1(field) + QStringLiteral("StoreEdit"));
        created->SetDataSource(source);
        created->SetDataField(QString::fromLatin1(field));
        created->setReadOnly(readOnly);
        return created;
    };
    const auto button = [this, page](const char* text, const char* name, std::function<void()> slot) {
        auto* created = new QToolButton(page);
        created->setObjectName(QString::fromLatin1(name));
        created->setText(QString::fromUtf8(text));
        created->setEnabled(!WS.ReadOnly);
        connect(created, &QToolButton::clicked, this, ShowingErrors(this, std::move(slot)));
        return created;
    };
    UnitParameter = new QWidget(page);
    auto* parameter = new QHBoxLayout(UnitParameter);
    parameter->setContentsMargins(0, 0, 0, 0);
    UnitParameterLabel = new QLabel(UnitParameter);
    UnitParameterLabel->setObjectName(QStringLiteral("UnitParameterLabel"));
    parameter->addWidget(UnitParameterLabel);
    auto* wp = edit(B1001Source, "WP", true);
    auto* ww = edit(B1001Source, "WW", true);
    parameter->addWidget(wp);
    parameter->addWidget(ww);
    auto* unitName = new QLabel(UnitParameter);
    unitName->setObjectName(QStringLiteral("UnitParameterUnit"));
    parameter->addWidget(unitName);
    header->addRow(UnitParameter);
    auto* operation = new QHBoxLayout;
    operation->addWidget(edit(AccomodationSource, "NKOR", true), 1);
    operation->addWidget(button("...", "StorageOperationButton", [this] { ChooseStorageOperation(); }));
    operation->addWidget(button("X", "StorageOperationClear", [this] { ClearStorageOperation(); }));
    header->addRow(QStringLiteral("Операция по хранению\r\nотхода:"), operation);
    column->addLayout(header);

    StoreGrid = new TKVGrid(page);
    StoreGrid->setObjectName(QStringLiteral("StoreGrid"));
    StoreGrid->installEventFilter(this);
    AddGridColumns(StoreGrid, {{"KOVX", "Код", "Код объекта временного хранения (накопления)", 30},
                               {"NKOVX", "Наименование", "Наименование", 70},
                               {"S1_OB", "Площадь, м2", "Площадь объекта, м2", 75},
                               {"VK_OB", "Вместимость, т", "Вместимость, т", 95},
                               {"V1_OB", "Вместимость, м3", "Вместимость, м3", 95}});
    for (int readOnly : {0, 1, 2})
        StoreGrid->Columns()[readOnly]->SetReadOnly(true);
    StoreGrid->SetDataSource(StoreSource);
    StoreGrid->OnDblClick = [this](QObject*) { ChangeAct->trigger(); };
    column->addWidget(StoreGrid, 1);
    SumsPanel = new QWidget(page);
    SumsPanel->setObjectName(QStringLiteral("SumsPanel"));
    new QLabel(QStringLiteral("Итого:"), SumsPanel);
    const char* const sumFields[] = {"S1_OB", "VK_OB", "V1_OB"};
    for (int index = 0; index < 3; ++index) {
        Sums[index] = edit(WorkSource, sumFields[index], true);
        Sums[index]->setParent(SumsPanel);
        Sums[index]->setObjectName(QStringLiteral("Sum") + QString::number(index + 1));
    }
    SumsPanel->setFixedHeight(Sums[0]->sizeHint().height());
    column->addWidget(SumsPanel);

    auto* details = new QFormLayout;
    auto* objectRow = new QHBoxLayout;
    objectRow->addWidget(edit(StoreSource, "NOB", true));
    objectRow->addWidget(edit(StoreSource, "NKOVX", true), 1);
    details->addRow(QStringLiteral("Инв. № и наиме-\r\nнование объекта:"), objectRow);
    const auto textRow = [&](const char* label, const char* field, const char* classifier, const char* name) {
        auto* row = new QHBoxLayout;
        row->addWidget(edit(StoreSource, field, true), 1);
        const QString picker = QString::fromLatin1(classifier);
        row->addWidget(button("...", name, [this, field, picker] { AppendStoreText(field, picker); }));
        row->addWidget(button("X", (QByteArray(name) + "Clear").constData(), [this, field] { ClearStoreText(field); }));
        details->addRow(QString::fromUtf8(label), row);
    };
    textRow("Вид обустройства:", "NKTPOVX_STR", "KLTPOVX", "EquipmentKindButton");
    textRow("Способ хранения\r\n(тара):", "NKSX_STR", "klcvxo", "ContainerButton");
    details->addRow(QStringLiteral("Количество,шт:"), edit(StoreSource, "KOL_HRAN", false));
    details->addRow(QStringLiteral("Срок хранения, дни, мес, год:"), edit(StoreSource, "TSTORE", false));
    auto* area = new QHBoxLayout;
    area->addWidget(edit(StoreSource, "S1_HRAN", false));
    area->addWidget(edit(StoreSource, "S_HRAN", false));
    details->addRow(QStringLiteral("Площадь, м2 (1 шт. / Всего):"), area);
    auto* capacity = new QHBoxLayout;
    capacity->addWidget(edit(StoreSource, "VK_HRAN", false));
    capacity->addWidget(edit(StoreSource, "VALLK_HRAN", false));
    capacity->addWidget(new QLabel(QStringLiteral("т."), page));
    capacity->addWidget(edit(StoreSource, "V1_HRAN", false));
    capacity->addWidget(edit(StoreSource, "VALL_HRAN", false));
    auto* capacityUnit = new QLabel(page);
    capacityUnit->setObjectName(QStringLiteral("CapacityUnit"));
    capacity->addWidget(capacityUnit);
    details->addRow(QStringLiteral("Вместимость (1 шт. / Всего):"), capacity);
    details->addRow(QStringLiteral("Операция по хранению\r\nотхода:"), edit(StoreSource, "NKOR", true));
    auto* limit = new QHBoxLayout;
    limit->addWidget(edit(StoreSource, "LVALLK_HRAN", false));
    limit->addWidget(new QLabel(QStringLiteral("т."), page));
    limit->addWidget(edit(StoreSource, "LVALL_HRAN", false));
    limit->addWidget(new QLabel(QStringLiteral("шт"), page));
    details->addRow(QStringLiteral("Предельное количество накопления отхода"), limit);
    details->addRow(QStringLiteral("Основание для установления срока хранения:"), edit(StoreSource, "KAT", false));
    column->addLayout(details);
    return page;
}

int TInv3Wnd::handlingCode() const
{
    return CurrentText(WASTE_PURPOSES, "KCP").toInt();
}

void TInv3Wnd::UpdateData()
{
    OpenWasteRows();
    ShowTitle();
    OpenNamed(WASTE_TECHNO, {QStringLiteral("select * from WASTE_TECHNO where IDM=:ID order by NZ"), {}});
    OpenNamed(WASTE_PURPOSES, {QStringLiteral("select * from WASTE_PURPOSES where IDM=:ID"), {}});
    OpenNamed(B1001OT, {QStringLiteral("select * from B1001OT where ID1=:ID_WASTE"), {}});
    openStorage();
    SetView();
    SetStoreview();
    UpdateActions();
}

void TInv3Wnd::openStorage()
{
    if (ProjectId.isEmpty()) {
        const QString scope = QStringLiteral(" where IDM=:ID_WASTE and ID_LIMIT is null and KODP=:KODP and REG starting "
                                             ":pREG and (DATEN is null) and (DATEK is null)");
        const QList<QPair<QString, QVariant>> region{{QStringLiteral("pREG"), WS.Region}};
        OpenNamed(WASTE_TEMPSTORE, {QStringLiteral("select * from WASTE_TEMPSTORE") + scope, region});
        OpenNamed(WASTE_WORK, {QStringLiteral("select sum(S1_OB) S1_OB,sum(VK_OB) VK_OB, sum(V1_OB) V1_OB from "
                                              "WASTE_TEMPSTORE") + scope,
                               region});
        OpenNamed(WASTE_ACCOMODATION, {QStringLiteral("select * from WASTE_ACCOMODATION where IDM=:ID_WASTE and ID_LIMIT "
                                                      "is null and PLACE=1 and YEAR_=:pYEAR"),
                                       {{QStringLiteral("pYEAR"), WS.Year}}});
    } else {
        const QString scope = QStringLiteral(" where IDM=:ID_WASTE and ID_LIMIT=:pID");
        const QList<QPair<QString, QVariant>> project{{QStringLiteral("pID"), ProjectId}};
        OpenNamed(WASTE_TEMPSTORE, {QStringLiteral("select * from WASTE_TEMPSTORE") + scope, project});
        OpenNamed(WASTE_WORK, {QStringLiteral("select sum(S1_OB) S1_OB,sum(VK_OB) VK_OB, sum(V1_OB) V1_OB from "
                                              "WASTE_TEMPSTORE") + scope,
                               project});
        OpenNamed(WASTE_ACCOMODATION, {QStringLiteral("select * from WASTE_ACCOMODATION where IDM=:ID_WASTE and PLACE=1 "
                                                      "and ID_LIMIT=:pID and YEAR_=:pYEAR"),
                                       {{QStringLiteral("pID"), ProjectId}, {QStringLiteral("pYEAR"), WS.Year}}});
    }
}

void TInv3Wnd::SetView()
{
    if (!WASTE_PURPOSES->Active())
        return;
    const int code = handlingCode();
    TechPanel->setVisible(code == 1 || code == 2 || code == 6 || code == 7 || code == 12);
    SentPanel->setVisible(code == 12);
    if (code == 1 || code == 6 || code == 2 || code == 7) {
        TechTitle->setText(code == 1 || code == 6 ? QStringLiteral("Технологии по использованию отхода")
                                                  : QStringLiteral("Технологии по обезвреживанию отхода"));
        TechGrid->SetDataSource(nullptr);
        TechGrid->Columns().Clear();
        AddGridColumns(TechGrid, {{"N", "№", "Порядковый номер", 40}, {"NAME", "Наименование", "Наименование технологии", 300}});
        TechGrid->SetDataSource(TechRecSource);
        ShowTech();
        ResizeColumns(2);
    } else if (code == 12) {
        TechTitle->setText(QStringLiteral("Потребители отхода"));
        TechGrid->SetDataSource(nullptr);
        TechGrid->Columns().Clear();
        AddGridColumns(TechGrid, {{"KDO", "КТП", "Код территориального признака передачи отходов", 40},
                                  {"NAIM", "Наименование", "Наименование потребителя отходов", 300}});
        TechGrid->SetDataSource(SupplierSource);
        ShowSuppliers();
        ResizeColumns(4);
    }
}

void TInv3Wnd::ShowTech()
{
    if (WASTE_PURPOSES->IsEmpty())
        return;
    TNamedSql select{QStringLiteral("select * from WASTE_TECHREC where TYPETECHN=:pT and ID_WASTE=:pW and "),
                     {{QStringLiteral("pT"), handlingCode()}, {QStringLiteral("pW"), CurrentText(Wastes, "ID_WASTE")}}};
    if (ProjectId.isEmpty()) {
        select.Sql += QStringLiteral("ID_LIMIT is null");
    } else {
        select.Sql += QStringLiteral("ID_LIMIT=:pL");
        select.Params.append({QStringLiteral("pL"), ProjectId});
    }
    OpenNamed(WASTE_TECHREC, {select.Sql + QStringLiteral(" order by name"), select.Params});
}

void TInv3Wnd::ShowSuppliers()
{
    // the year is bound, never pasted into the statement
    TNamedSql select{QStringLiteral("select * from WASTE_SUPPLIERS where IDM=:pW and "),
                     {{QStringLiteral("pW"), CurrentText(Wastes, "ID_WASTE")}}};
    if (ProjectId.isEmpty()) {
        select.Sql += QStringLiteral("ID_LIMIT is null and YEAR_=:pYEAR");
        select.Params.append({QStringLiteral("pYEAR"), WS.Year});
    } else {
        select.Sql += QStringLiteral("ID_LIMIT=:pL");
        select.Params.append({QStringLiteral("pL"), ProjectId});
    }
    OpenNamed(WASTE_SUPPLIERS, select);
    OpenNamed(WASTE_PURPOSES_SENT, {QStringLiteral("select * from WASTE_PURPOSES where IDM=:ID"), {}});
    for (const char* field : {"FACT", "KOLOTX"})
        if (auto* quantity = dynamic_cast<TNumericField*>(WASTE_PURPOSES_SENT->FieldByName(QString::fromLatin1(field))))
            quantity->DisplayFormat = QStringLiteral("#0.000000");
    ResizeColumns(7);
}

void TInv3Wnd::AddWaste()
{
    AddWastesFromDirectory([this](const QStringList& ids) {
        QStringList terms;
        for (const QString& id : ids)
            terms.append(QStringLiteral("(klotx.ID=") + SqlTextLiteral(id) + QLatin1Char(')'));
        return QStringLiteral("Исх. данные, доп. инф. Добавлен перечень отходов ") + terms.join(QStringLiteral(" or ")) +
               QStringLiteral(" ПНООЛР ID_LIMIT=") + ProjectId;
    });
    UpdateActions();
}

void TInv3Wnd::AddPurposes(int mode)
{
    if (WASTE_TECHNO->IsEmpty())
        return;
    const QString code = PickClassifierCode(QStringLiteral("KLCPO"), 0, 1, HandlingFilter(Codes(WASTE_PURPOSES)), QString());
    if (code.isEmpty())
        return;
    PostPickedPurpose(WASTE_PURPOSES, mode == 0, code);
    SetView();
    UpdateActions();
}

void TInv3Wnd::AddPurposesN(int mode)
{
    if (WASTE_SUPPLIERS->IsEmpty())
        return;
    const QString code =
        PickClassifierCode(QStringLiteral("KLCPO"), 0, 1, TransferFilter(Codes(WASTE_PURPOSES_SENT)), QString());
    if (code.isEmpty())
        return;
    PostPickedValue(WASTE_PURPOSES_SENT, mode == 0, QStringLiteral("KCP"), code);
    WASTE_PURPOSES_SENT->ReQuery();
    UpdateActions();
}

void TInv3Wnd::AddTechno(int mode)
{
    if (Wastes->IsEmpty() || WASTE_PURPOSES->IsEmpty())
        return;
    const QString chosen = PickTechnologyForWaste(handlingCode());
    if (chosen.isEmpty())
        return;
    const int number = NextTechnologyNumber(handlingCode(), CurrentText(Wastes, "ID_WASTE"));
    if (mode == 0 || WASTE_TECHREC->IsEmpty())
        InsertRow(WASTE_TECHREC);
    else
        EditUnlessEditing(WASTE_TECHREC);
    WASTE_TECHREC->FieldByName(QStringLiteral("ID_TECHN"))->SetAsString(chosen);
    WASTE_TECHREC->FieldByName(QStringLiteral("N"))->SetAsInteger(number);
    WASTE_TECHREC->Post();
    WASTE_TECHREC->ReQueryAndRelocate(QStringLiteral("ID"));
    UpdateActions();
}

void TInv3Wnd::AddSupplier(int mode)
{
    if (Wastes->IsEmpty())
        return;
    if (Siblings.CatSetFactory)
        Siblings.CatSetFactory(ToWin1251(WS.Kodp).constData());
    if (Siblings.CatSetParam)
        Siblings.CatSetParam("VID_INVDOG", "2");
    const QString contract =
        PickClassifierCode(QStringLiteral("INVDOG"), 1, 1,
                           QStringLiteral("kodp starting ") + SqlTextLiteral(WS.Kodp) + QStringLiteral(" and VID<=3"),
                           CurrentText(WASTE_SUPPLIERS, "KOD"));
    if (contract.isEmpty())
        return;
    if (mode == 0 || WASTE_SUPPLIERS->IsEmpty())
        InsertRow(WASTE_SUPPLIERS);
    else
        EditUnlessEditing(WASTE_SUPPLIERS);
    const QStringList party =
        SelectRowTexts(QStringLiteral("select KODPD, REGD from INVDOG where ID=?"), {contract}).value(0);
    WASTE_SUPPLIERS->FieldByName(QStringLiteral("IDDOG"))->SetAsString(contract);
    WASTE_SUPPLIERS->FieldByName(QStringLiteral("KODP_P"))->SetAsString(party.value(0));
    WASTE_SUPPLIERS->FieldByName(QStringLiteral("REG"))->SetAsString(party.value(1));
    WASTE_SUPPLIERS->Post();
    WASTE_SUPPLIERS->ReQueryAndRelocate(QStringLiteral("ID"));
    UpdateActions();
}

void TInv3Wnd::ChangeSupPar()
{
    if (WASTE_SUPPLIERS->IsEmpty())
        return;
    const QString sign = PickClassifierCode(QStringLiteral("kltpo"), 1, 1, QStringLiteral("kdo>=10"),
                                            CurrentText(WASTE_SUPPLIERS, "KDO"));
    if (sign.isEmpty())
        return;
    EditUnlessEditing(WASTE_SUPPLIERS);
    WASTE_SUPPLIERS->FieldByName(QStringLiteral("KDO"))->SetAsString(sign);
    WASTE_SUPPLIERS->Post();
}

void TInv3Wnd::SetStoreview()
{
    if (PageControl->currentIndex() != StoragePage || !Wastes->Active())
        return;
    const int unit = CurrentText(Wastes, "KEI").toInt();
    auto* wp = findChild<TDBEdit*>(QStringLiteral("WPStoreEdit"));
    auto* ww = findChild<TDBEdit*>(QStringLiteral("WWStoreEdit"));
    auto* unitName = findChild<QLabel*>(QStringLiteral("UnitParameterUnit"));
    TColumn* fifth = StoreGrid->Columns()[4];
    UnitParameter->setVisible(unit == CubicMetres || unit == Pieces);
    for (const char* field : {"V1_HRANStoreEdit", "VALL_HRANStoreEdit"})
        findChild<TDBEdit*>(QString::fromLatin1(field))->setVisible(unit == CubicMetres || unit == Pieces);
    auto* capacityUnit = findChild<QLabel*>(QStringLiteral("CapacityUnit"));
    capacityUnit->setVisible(unit == CubicMetres || unit == Pieces);
    capacityUnit->setText(unit == Pieces ? QStringLiteral("шт") : QStringLiteral("м3"));
    if (unit == CubicMetres) {
        fifth->SetTitle(QStringLiteral("Вместимость, м3"));
        UnitParameterLabel->setText(QStringLiteral("Плотность отхода:"));
        unitName->setText(QStringLiteral("т/м3"));
    } else if (unit == Pieces) {
        fifth->SetTitle(QStringLiteral("Вместимость, шт"));
        UnitParameterLabel->setText(QStringLiteral("Вес одной штуки:"));
        unitName->setText(QStringLiteral("т/шт"));
    }
    wp->setVisible(unit == CubicMetres);
    ww->setVisible(unit == Pieces);
    ResizeColumns(5);
    // each sum under its column: the area after the code and the name, the others 2 pixels apart
    const auto& columns = StoreGrid->Columns();
    int left = columns[0]->Width() + columns[1]->Width() + 13;
    for (int index = 0; index < 3; ++index) {
        Sums[index]->setGeometry(left, 0, columns[2 + index]->Width(), SumsPanel->height());
        left += columns[2 + index]->Width() + 2;
    }
    Sums[2]->setVisible(fifth->Visible());
}

void TInv3Wnd::AddStorage(int mode)
{
    if (Wastes->IsEmpty())
        return;
    if (Siblings.CatSetFactory)
        Siblings.CatSetFactory(ToWin1251(WS.Kodp).constData());
    const QString site = PickClassifierCode(QStringLiteral("WASTE_KLTEMPSTORE"), 1, 1,
                                            QStringLiteral("kodp starting ") + SqlTextLiteral(WS.Kodp),
                                            CurrentText(WASTE_TEMPSTORE, "KL_ID"));
    if (site.isEmpty())
        return;
    PostPickedValue(WASTE_TEMPSTORE, mode == 0, QStringLiteral("KL_ID"), site);
    UpdateActions();
}

void TInv3Wnd::AppendStoreText(const char* field, const QString& classifier)
{
    if (CurrentText(WASTE_TEMPSTORE, "ID").isEmpty())
        return;
    const QString code = PickClassifierCode(classifier, 1, 1, QString(), QString());
    if (code.isEmpty())
        return;
    const bool equipment = classifier == QLatin1String("KLTPOVX");
    const QString name = DM->GetSqlValue(equipment ? QStringLiteral("select NAME from KLTPOVX where KTPOVX=?")
                                                   : QStringLiteral("select NAME from KLCVXO where KSX=?"),
                                         {code});
    const QString current = CurrentText(WASTE_TEMPSTORE, field);
    EditUnlessEditing(WASTE_TEMPSTORE);
    WASTE_TEMPSTORE->FieldByName(QString::fromLatin1(field))
        ->SetAsString(current.isEmpty() ? name : current + QStringLiteral(", ") + name);
    WASTE_TEMPSTORE->Post();
}

void TInv3Wnd::ClearStoreText(const char* field)
{
    if (CurrentText(WASTE_TEMPSTORE, "ID").isEmpty())
        return;
    EditUnlessEditing(WASTE_TEMPSTORE);
    WASTE_TEMPSTORE->FieldByName(QString::fromLatin1(field))->Clear();
    WASTE_TEMPSTORE->Post();
}

void TInv3Wnd::ChooseStorageOperation()
{
    if (Wastes->IsEmpty())
        return;
    const QString code = PickClassifierCode(QStringLiteral("KLNO"), 1, 1, QString(), CurrentText(WASTE_ACCOMODATION, "KOR"));
    if (code.isEmpty())
        return;
    if (WASTE_ACCOMODATION->IsEmpty())
        InsertRow(WASTE_ACCOMODATION);
    else
        EditUnlessEditing(WASTE_ACCOMODATION);
    WASTE_ACCOMODATION->FieldByName(QStringLiteral("KOR"))->SetAsString(code);
    WASTE_ACCOMODATION->Post();
    WASTE_ACCOMODATION->ReQuery();
}

void TInv3Wnd::ClearStorageOperation()
{
    if (WASTE_ACCOMODATION->IsEmpty())
        return;
    EditUnlessEditing(WASTE_ACCOMODATION);
    WASTE_ACCOMODATION->FieldByName(QStringLiteral("KOR"))->Clear();
    WASTE_ACCOMODATION->Post();
    WASTE_ACCOMODATION->ReQuery();
}

void TInv3Wnd::ChooseWaste()
{
    ReplaceWasteFromDirectory([this] {
        return QStringLiteral("Исх. данные, доп. инф. Добавлен отход ") + CurrentText(Wastes, "KTV") + QLatin1Char(' ') +
               CurrentText(Wastes, "NKTV") + QStringLiteral(" ID_WASTE=") + CurrentText(Wastes, "ID_WASTE") +
               QStringLiteral(" из ПНООЛР ID_LIMIT=") + ProjectId;
    });
    UpdateActions();
}

void TInv3Wnd::AddShop(int mode)
{
    if (Wastes->IsEmpty() || (mode == 1 && WASTE_TECHNO->IsEmpty()))
        return;
    if (Siblings.ProdSetFactory)
        Siblings.ProdSetFactory(ToWin1251(WS.Kodp).constData());
    if (Siblings.ProdSetParam)
        Siblings.ProdSetParam("ID_WASTE", ToWin1251(CurrentText(Wastes, "ID_WASTE")).constData());
    const QString current = CurrentText(WASTE_TECHNO, "ID_PR");
    const auto fill = [this](const QString& itemId) {
        AppendWT(itemId);
        WASTE_TECHNO->Post();
        CopyStepEquipment(FieldText(WASTE_TECHNO, "ID"), WS.Kodp);
    };
    if (mode == 1) {
        const QString item = PickProdrefCode(QStringLiteral("SPRINVP"), EnterpriseFilter(), current);
        if (item.isEmpty())
            return;
        EditUnlessEditing(WASTE_TECHNO);
        fill(item);
    } else {
        const QStringList items = PickProdrefCodes(QStringLiteral("SPRINVP"), EnterpriseFilter(), current);
        for (const QString& item : items) {
            InsertRow(WASTE_TECHNO);
            fill(item);
        }
        if (items.isEmpty())
            return;
    }
    WASTE_TECHNO->ReQueryAndRelocate(QStringLiteral("ID"));
    ResizeColumns(1);
    UpdateActions();
}

void TInv3Wnd::AppendWT(const QString& itemId)
{
    const TInventoryStep step = InventoryStep(itemId);
    const auto set = [this](const char* field, const QString& value) {
        WASTE_TECHNO->FieldByName(QString::fromLatin1(field))->SetAsString(value);
    };
    set("ID_PR", itemId);
    set("NZ", step.Nz);
    set("KP", step.Kp);
    set("KTP", step.Ktp);
    set("KTO", step.Kto);
    set("KOBS", step.Kobs);
    set("KOBM", step.Kobm);
    EnsureWasteProcess(CurrentText(Wastes, "ID_WASTE"), step.Ktp);
}

void TInv3Wnd::ChangeAddPar(int column, int mode)
{
    if (column < 0 || column >= StepColumnCount || Wastes->IsEmpty() || (mode == 1 && WASTE_TECHNO->IsEmpty()))
        return;
    const TStepColumn& step = StepColumns[column];
    if (Siblings.CatSetFactory)
        Siblings.CatSetFactory(ToWin1251(WS.Kodp).constData());
    const QString current = CurrentText(WASTE_TECHNO, step.Field);
    const QString classifier = QString::fromLatin1(step.Classifier);
    QString code;
    if (step.Prodref) {
        code = PickProdrefCode(classifier, EnterpriseFilter(), current);
    } else if (QLatin1String(step.Field) == QLatin1String("KTP")) {
        const QString wasteId = CurrentText(Wastes, "ID_WASTE");
        if (Siblings.CatSetParam)
            Siblings.CatSetParam("ID1", ToWin1251(wasteId).constData());
        code = PickClassifierCode(classifier, 1, 1, QStringLiteral("ID1=") + SqlTextLiteral(wasteId), current);
    } else {
        code = PickClassifierCode(classifier, 1, 1,
                                  QLatin1String(step.Field) == QLatin1String("KTO") ? QString() : EnterpriseFilter(), current);
    }
    if (code.isEmpty())
        return;
    PostPickedValue(WASTE_TECHNO, mode == 0, QString::fromLatin1(step.Field), code);
    WASTE_TECHNO->ReQueryAndRelocate(QStringLiteral("ID"));
    if (mode == 1 && QLatin1String(step.Field) == QLatin1String("ID_SPRPPR"))
        ChangeGOST();
    ResizeColumns(1);
    UpdateActions();
}

void TInv3Wnd::ChangeGOST()
{
    const QStringList standard = SelectRowTexts(QStringLiteral("select GOST, NAMEGOST from SPRPPR where ID=?"),
                                                {CurrentText(WASTE_TECHNO, "ID_SPRPPR")})
                                     .value(0);
    EditUnlessEditing(WASTE_TECHNO);
    WASTE_TECHNO->FieldByName(QStringLiteral("GOST"))->SetAsString(standard.value(0));
    WASTE_TECHNO->FieldByName(QStringLiteral("NAMEGOST"))->SetAsString(standard.value(1));
    WASTE_TECHNO->Post();
}

void TInv3Wnd::ClearStepColumn(int column)
{
    if (column < 0 || column >= StepColumnCount || WASTE_TECHNO->IsEmpty())
        return;
    EditUnlessEditing(WASTE_TECHNO);
    WASTE_TECHNO->FieldByName(QString::fromLatin1(StepColumns[column].Field))->Clear();
    WASTE_TECHNO->Post();
    for (const TStepColumn& step : StepColumns)
        if (!CurrentText(WASTE_TECHNO, step.Field).trimmed().isEmpty())
            return;
    QMessageBox::information(this, QStringLiteral("Внимание..."), QStringLiteral("Пустая строка будет удалена"));
    Journal(QStringLiteral("Исх. сведения, доп. инф. Удален техпроцесс ") + CurrentText(WASTE_TECHNO, "NKTP") +
                QStringLiteral(" для отхода ") + journalWaste(),
            QStringLiteral("WASTE_TECHNO"), CurrentText(WASTE_TECHNO, "ID"), true);
    WASTE_TECHNO->Delete();
    SetView();
    UpdateActions();
}

QString TInv3Wnd::journalWaste() const
{
    return CurrentText(Wastes, "KTV") + QLatin1Char(' ') + CurrentText(Wastes, "NKTV") + QStringLiteral(" ID_WASTE=") +
           CurrentText(Wastes, "ID_WASTE") + QStringLiteral(" из ПНООЛР ID_LIMIT=") + ProjectId;
}

void TInv3Wnd::DeleteCurrent()
{
    FinishEditing();
    const auto rows = [](TDataSet* set) { return set->Active() && !set->IsEmpty(); };
    const auto quoted = [](const QString& value) { return QStringLiteral("Удалить \"") + value + QStringLiteral("\"?"); };
    TDataSet* set = nullptr;
    QString question;
    QString note;   // a journal row before the delete, where the block keeps one
    QString table;
    QString rowId;
    if (activeGrid_ == KVGrid && rows(Wastes)) {
        set = Wastes;
        question = QStringLiteral("Удалить ") + CurrentText(Wastes, "NKTV") + QStringLiteral(" (") +
                   CurrentText(Wastes, "KTV") + QStringLiteral(")?");
        note = QStringLiteral("Исх. сведения, доп. инф. Удален отход ") + journalWaste();
        table = QStringLiteral("LIMIT_PHSV");
        rowId = CurrentText(Wastes, "ID");
    } else if (activeGrid_ == DBGrid && rows(WASTE_TECHNO)) {
        set = WASTE_TECHNO;
        question = QStringLiteral("Удалить строку?");
        note = QStringLiteral("Исх. сведения, доп. инф. Удален техпроцесс ") + CurrentText(WASTE_TECHNO, "NKTP") +
               QStringLiteral(" для отхода ") + journalWaste();
        table = QStringLiteral("WASTE_TECHNO");
        rowId = CurrentText(WASTE_TECHNO, "ID");
    } else if (activeGrid_ == CPGrid && rows(WASTE_PURPOSES)) {
        set = WASTE_PURPOSES;
        question = quoted(CurrentText(WASTE_PURPOSES, "NKCP"));
        note = QStringLiteral("Исх. сведения, доп. инф. Удалена операция по обращению с отходом к ") +
               CurrentText(WASTE_PURPOSES, "NKCP") + QStringLiteral(" техпроцесс ") + CurrentText(WASTE_TECHNO, "NKTP") +
               QStringLiteral(" для отхода ") + journalWaste();
        table = QStringLiteral("WASTE_PURPOSES");
        rowId = CurrentText(WASTE_PURPOSES, "IDM");
    } else if (activeGrid_ == TechGrid && handlingCode() == 12 && rows(WASTE_SUPPLIERS)) {
        set = WASTE_SUPPLIERS;
        question = quoted(CurrentText(WASTE_SUPPLIERS, "NAIM"));
    } else if (activeGrid_ == TechGrid && handlingCode() != 12 && rows(WASTE_TECHREC)) {
        set = WASTE_TECHREC;
        question = quoted(CurrentText(WASTE_TECHREC, "NAME"));
        note = QStringLiteral("Исх. сведения, доп. инф. Удалена технология исп/обезвр отхода ") +
               CurrentText(WASTE_TECHREC, "NAME") + QStringLiteral(" для отхода ") + journalWaste();
        table = QStringLiteral("WASTE_TECHREC");
        rowId = CurrentText(WASTE_TECHREC, "ID");
    } else if (activeGrid_ == SentGrid && rows(WASTE_PURPOSES_SENT)) {
        set = WASTE_PURPOSES_SENT;
        question = quoted(CurrentText(WASTE_PURPOSES_SENT, "NKCP"));
    } else if (activeGrid_ == StoreGrid && rows(WASTE_TEMPSTORE)) {
        set = WASTE_TEMPSTORE;
        question = quoted(CurrentText(WASTE_TEMPSTORE, "NKOVX"));
    }
    if (!set || Ask(question) != QMessageBox::Yes)
        return;
    if (!note.isEmpty())
        Journal(note, table, rowId, true);
    set->Delete();
    if (set == WASTE_TEMPSTORE)
        WASTE_WORK->ReQuery();
    else if (set != WASTE_PURPOSES_SENT && set != WASTE_TECHREC)
        SetView();   // the waste's consumers leave with its last transfer
    UpdateActions();
}

void TInv3Wnd::ShowAddInfo()
{
    FinishEditing();
    if (activeGrid_ == TechGrid) {
        if (handlingCode() == 12 || !WASTE_TECHREC->Active() || WASTE_TECHREC->IsEmpty())
            return;
        ShowTechnologyWnd(FieldText(WASTE_TECHREC, "ID_TECHN"), ProjectId, handlingCode());
        WASTE_TECHREC->ReQueryAndRelocate(QStringLiteral("ID"));
    } else if (!Wastes->IsEmpty()) {
        ShowDirectoryCard(QStringLiteral("ID"), !WS.Kodp.isEmpty() && !WS.ReadOnly);
    }
}

void TInv3Wnd::FillFromProject()
{
    if (!Wastes->IsEmpty() &&
        Ask(QStringLiteral("Заполнить доп. информацию данными из ПНООЛР?\r\nВся текущая информация будет удалена")) !=
            QMessageBox::Yes)
        return;
    const QList<QStringList> projects = SelectRowTexts(
        QStringLiteral("select first 2 ID from LIM_TIT where KODP=? and REG starting with ?"), {WS.Kodp, WS.Region});
    QString project;
    if (projects.isEmpty()) {
        QMessageBox::information(this, QStringLiteral("Сообщение..."), QStringLiteral("ПНООЛР отсутствуют"));
        return;
    }
    if (projects.size() == 1) {
        project = projects[0].value(0);
    } else {
        ShowMessageWindow(QStringLiteral("Подождите, идет поиск данных..."));
        project = ShowSelectProjectWnd(true);
    }
    if (project.isEmpty())
        return;
    DM->ExecSql(QStringLiteral("execute procedure WASTE_MAKEADDINFO(?, ?, ?, ?, ?)"),
                {WS.Kodp, WS.Region, project, WS.Year, 0});
    DM->MainTR.CommitRetaining();
    UpdateData();
    ResizeAll();
}

void TInv3Wnd::ShowPlacement()
{
    ShowSiblingTask(Siblings.DumpShow, QStringLiteral("51131"), true);
    PageControl->setCurrentIndex(HandlingPage);
}

void TInv3Wnd::Print(int item)
{
    if (item < 1 || item > int(std::size(PrintItems)))
        return;
    FinishEditing();
    WS.ReportId = CurrentText(Wastes, "ID");
    ShowEngineReport(QString::fromUtf8(PrintItems[item - 1].Template));
}

void TInv3Wnd::popupUnder(QMenu* menu, QAction* tool)
{
    menu->popup(PointUnder(ToolBar->widgetForAction(tool)));
}

void TInv3Wnd::ResizeColumns(int grid)
{
    const auto fit = [](TKVGrid* target, int flexible, int margin) {
        const auto& columns = target->Columns();
        if (flexible >= columns.Count())
            return;
        int others = 0;
        for (int column = 0; column < columns.Count(); ++column)
            if (column != flexible)
                others += columns[column]->Width();
        columns[flexible]->SetWidth(std::max(60, target->viewport()->width() - others - margin));
    };
    switch (grid) {
    case 0:
        fit(KVGrid, 1, 17);
        break;
    case 1: {
        const auto& columns = DBGrid->Columns();
        const int client = DBGrid->viewport()->width();
        const int sixth = std::max(30, int(std::lround((client - 20) / 6.0)));
        for (int column = 0; column < 5; ++column)
            columns[column]->SetWidth(sixth);
        columns[5]->SetWidth(std::max(30, client - 5 * sixth - 20));
        break;
    }
    case 2:
    case 4:
        fit(TechGrid, 1, 18);
        break;
    case 3:
        fit(CPGrid, 1, 16);
        break;
    case 5: {
        const bool tonnes = CurrentText(Wastes, "KEI").toInt() == Tonnes;
        const auto& columns = StoreGrid->Columns();
        columns[4]->SetWidth(tonnes ? 0 : 95);
        columns[4]->SetVisible(!tonnes);
        fit(StoreGrid, 1, 22);
        break;
    }
    case 7: {
        const bool tonnes = CurrentText(Wastes, "KEI").toInt() == Tonnes;
        SentGrid->Columns()[2]->SetWidth(tonnes ? 0 : 95);
        SentGrid->Columns()[2]->SetVisible(!tonnes);
        fit(SentGrid, 1, 18);
        break;
    }
    default:
        break;
    }
}

void TInv3Wnd::ResizeAll()
{
    const bool low = height() <= 550;
    CPGrid->setFixedHeight(low ? 60 : 100);
    SentPanel->setFixedHeight(low ? 60 : 100);
    for (int grid : {0, 1, 2, 3, 5, 7})
        ResizeColumns(grid);
    SetStoreview();
}

void TInv3Wnd::UpdateActions()
{
    if (!DeleteTool)   // the tools are still being built
        return;
    const bool editable = !WS.ReadOnly;
    const auto rows = [](TDataSet* set) { return set->Active() && !set->IsEmpty(); };
    bool add = false;
    bool change = false;
    if (activeGrid_ == KVGrid) {
        add = true;
        change = rows(Wastes);
    } else if (activeGrid_ == DBGrid) {
        add = change = rows(Wastes);
    } else if (activeGrid_ == CPGrid) {
        add = rows(WASTE_TECHNO);
        change = rows(Wastes) && rows(WASTE_PURPOSES);
    } else if (activeGrid_ == TechGrid) {
        add = change = rows(WASTE_PURPOSES);
    } else if (activeGrid_ == SentGrid) {
        add = change = rows(WASTE_SUPPLIERS);
    } else if (activeGrid_ == StoreGrid) {
        add = change = rows(Wastes);
    }
    AddAct->setEnabled(editable && add);
    ChangeAct->setEnabled(editable && change);
    DelAct->setEnabled(editable);
    DeleteTool->setEnabled(editable);
    AddInfoAct->setEnabled((activeGrid_ == KVGrid && rows(Wastes)) ||
                           (activeGrid_ == TechGrid && handlingCode() != 12 && rows(WASTE_TECHREC)));
    FillFromProjectAct->setEnabled(editable && ProjectId.isEmpty());
}

void TInv3Wnd::FinishEditing()
{
    for (TDataSet* set : {static_cast<TDataSet*>(Wastes), static_cast<TDataSet*>(WASTE_TECHNO),
                          static_cast<TDataSet*>(WASTE_PURPOSES), static_cast<TDataSet*>(WASTE_TECHREC),
                          static_cast<TDataSet*>(WASTE_SUPPLIERS), static_cast<TDataSet*>(WASTE_PURPOSES_SENT),
                          static_cast<TDataSet*>(WASTE_TEMPSTORE), static_cast<TDataSet*>(WASTE_ACCOMODATION)})
        PostPendingEdit(set);
}

void RegisterInitialDataWindows()
{
    RegisterOpener(QStringLiteral("ShowInv3Wnd"), [](const QVariantList& args) {
        ShowMessageWindow(QStringLiteral("Подождите, идет подготовка данных..."));
        // the enterprise's own data, editable even while the docked host is open; the modal window
        // keeps the host idle until the flag is back
        const bool docked = std::exchange(DockWndOpen, false);
        try {
            ShowInventoryWindow(new TInv3Wnd(nullptr, QString(), args.value(0).toString()), true);
        } catch (...) {
            DockWndOpen = docked;
            throw;
        }
        DockWndOpen = docked;
        return QString();
    });
}

}   // namespace waste

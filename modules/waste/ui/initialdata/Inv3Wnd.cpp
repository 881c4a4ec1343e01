#include "modules/waste/ui/initialdata/Inv3Wnd.h"

#include "modules/waste/core/DM.h"
#include "modules/waste/core/WasteState.h"
#include "modules/waste/core/initialdata/InitialDataRules.h"
#include "modules/waste/ui/SiblingLibraries.h"
#include "modules/waste/ui/WasteOpeners.h"
#include "modules/waste/ui/technology/TechnoListForm.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/forms/MessageForm.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/DataSource.h"
#include "platform/data/FieldClasses.h"
#include "platform/text/Encoding.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/DBGridColumns.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <QLabel>
#include <QSplitter>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>

#include <algorithm>

namespace waste {

namespace {

const QString Title = QStringLiteral("Исходные данные об отходах. Дополнительная информауция");
constexpr int Tonnes = 168;
constexpr int CubicMetres = 113;
constexpr int Pieces = 796;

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
    HelpTopic = QStringLiteral("um09.htm");
    Scope.HostMaster = false;
    Wastes = CreateInventoryDataSet(QStringLiteral("Limit_phsv"), QStringLiteral("LIMIT_PHSV"),
                                    [this](TDataSet*) { ResizeColumns(0); });
    WasteSource = new TDataSource(Wastes);
    WASTE_TECHNO = CreateInventoryDataSet(QStringLiteral("WASTE_TECHNO"), QStringLiteral("WASTE_TECHNO"));
    WASTE_TECHNO->SetDataSource(WasteSource);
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
    PageControl->setCurrentIndex(0);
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
        if (activeGrid_ == CPGrid)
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
    BuildFileMenu({AddAct, ChangeAct, DelAct, FindAct});
    ToolBar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    for (QAction* tool : {AddAct, ChangeAct, DelAct, PeriodAct, FindAct})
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
    PageControl->addTab(buildStoragePage(), QStringLiteral("Временное хранение"));
    connect(PageControl, &QTabWidget::currentChanged, this, [this] { SetStoreview(); });
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({380, 720});

    Wastes->AfterScroll = [this](TDataSet*) {
        SetView();
        SetStoreview();
        UpdateActions();
    };
    WASTE_TECHNO->AfterScroll = [this](TDataSet*) { SetView(); UpdateActions(); };
    WASTE_PURPOSES->AfterScroll = [this](TDataSet*) { SetView(); UpdateActions(); };
    WASTE_SUPPLIERS->AfterScroll = [this](TDataSet*) { UpdateActions(); };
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
    auto* sums = new QHBoxLayout;
    sums->addWidget(new QLabel(QStringLiteral("Итого:"), page));
    const char* const sumFields[] = {"S1_OB", "VK_OB", "V1_OB"};
    for (int index = 0; index < 3; ++index) {
        auto* sum = edit(WorkSource, sumFields[index], true);
        sum->setObjectName(QStringLiteral("Sum") + QString::number(index + 1));
        sums->addWidget(sum);
        SumLabels[index] = nullptr;
    }
    sums->addStretch(1);
    column->addLayout(sums);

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
    } else if (code == 12) {
        TechTitle->setText(QStringLiteral("Потребители отхода"));
        TechGrid->SetDataSource(nullptr);
        TechGrid->Columns().Clear();
        AddGridColumns(TechGrid, {{"KDO", "КТП", "Код территориального признака передачи отходов", 40},
                                  {"NAIM", "Наименование", "Наименование потребителя отходов", 300}});
        TechGrid->SetDataSource(SupplierSource);
        ShowSuppliers();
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
    ResizeColumns(4);
}

void TInv3Wnd::AddWaste()
{
    AddWastesFromDirectory(QStringLiteral("Исх. данные, доп. инф. Добавлен перечень отходов ПНООЛР ID_LIMIT=") + ProjectId);
    UpdateActions();
}

void TInv3Wnd::AddPurposes(int mode)
{
    if (WASTE_TECHNO->IsEmpty())
        return;
    const QString code = PickClassifierCode(QStringLiteral("KLCPO"), 0, 1, HandlingFilter(Codes(WASTE_PURPOSES)), QString());
    if (code.isEmpty())
        return;
    PostPickedValue(WASTE_PURPOSES, mode == 0, QStringLiteral("KCP"), code);
    WASTE_PURPOSES->ReQuery();
    WASTE_PURPOSES->Locate(QStringLiteral("KCP"), code.toInt(), {});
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
                           QStringLiteral("kodp starting ") + FilterLiteral(WS.Kodp) + QStringLiteral(" and VID<=3"),
                           CurrentText(WASTE_SUPPLIERS, "KOD"));
    if (contract.isEmpty())
        return;
    if (mode == 0 || WASTE_SUPPLIERS->IsEmpty())
        InsertRow(WASTE_SUPPLIERS);
    else
        EditUnlessEditing(WASTE_SUPPLIERS);
    WASTE_SUPPLIERS->FieldByName(QStringLiteral("IDDOG"))->SetAsString(contract);
    WASTE_SUPPLIERS->FieldByName(QStringLiteral("REG"))->SetAsString(
        DM->GetSqlValue(QStringLiteral("select REGD from INVDOG where ID=?"), {contract}));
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
    if (PageControl->currentIndex() != 1 || !Wastes->Active())
        return;
    const int unit = CurrentText(Wastes, "KEI").toInt();
    auto* wp = findChild<TDBEdit*>(QStringLiteral("WPStoreEdit"));
    auto* ww = findChild<TDBEdit*>(QStringLiteral("WWStoreEdit"));
    auto* unitName = findChild<QLabel*>(QStringLiteral("UnitParameterUnit"));
    TColumn* fifth = StoreGrid->Columns()[4];
    UnitParameter->setVisible(unit == CubicMetres || unit == Pieces);
    for (const char* field : {"V1_HRANStoreEdit", "VALL_HRANStoreEdit"})
        findChild<TDBEdit*>(QString::fromLatin1(field))->setVisible(unit == CubicMetres || unit == Pieces);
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
    findChild<TDBEdit*>(QStringLiteral("Sum3"))->setVisible(fifth->Visible());
}

void TInv3Wnd::AddStorage(int mode)
{
    if (Wastes->IsEmpty())
        return;
    if (Siblings.CatSetFactory)
        Siblings.CatSetFactory(ToWin1251(WS.Kodp).constData());
    const QString site = PickClassifierCode(QStringLiteral("WASTE_KLTEMPSTORE"), 1, 1,
                                            QStringLiteral("kodp starting ") + FilterLiteral(WS.Kodp),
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

void TInv3Wnd::DeleteCurrent()
{
    FinishEditing();
    TDataSet* set = nullptr;
    QString question;
    if (activeGrid_ == CPGrid && !WASTE_PURPOSES->IsEmpty()) {
        set = WASTE_PURPOSES;
        question = QStringLiteral("Удалить \"") + CurrentText(WASTE_PURPOSES, "NKCP") + QStringLiteral("\"?");
    } else if (activeGrid_ == TechGrid && handlingCode() == 12 && !WASTE_SUPPLIERS->IsEmpty()) {
        set = WASTE_SUPPLIERS;
        question = QStringLiteral("Удалить ") + CurrentText(WASTE_SUPPLIERS, "NAIM") + QStringLiteral("?");
    } else if (activeGrid_ == TechGrid && WASTE_TECHREC->Active() && !WASTE_TECHREC->IsEmpty()) {
        set = WASTE_TECHREC;
        question = QStringLiteral("Удалить ") + CurrentText(WASTE_TECHREC, "NAME") + QStringLiteral("?");
    } else if (activeGrid_ == SentGrid && !WASTE_PURPOSES_SENT->IsEmpty()) {
        set = WASTE_PURPOSES_SENT;
        question = QStringLiteral("Удалить \"") + CurrentText(WASTE_PURPOSES_SENT, "NKCP") + QStringLiteral("\"?");
    } else if (activeGrid_ == StoreGrid && !WASTE_TEMPSTORE->IsEmpty()) {
        set = WASTE_TEMPSTORE;
        question = QStringLiteral("Удалить \"") + CurrentText(WASTE_TEMPSTORE, "NKOVX") + QStringLiteral("\"?");
    }
    if (!set || Ask(question) != QMessageBox::Yes)
        return;
    set->Delete();
    if (set == WASTE_PURPOSES) {
        SetView();
    } else if (set == WASTE_TEMPSTORE) {
        WASTE_WORK->ReQuery();
    }
    UpdateActions();
}

void TInv3Wnd::ResizeColumns(int grid)
{
    if (grid == 4) {
        const bool tonnes = CurrentText(Wastes, "KEI").toInt() == Tonnes;
        SentGrid->Columns()[2]->SetWidth(tonnes ? 0 : 95);
        SentGrid->Columns()[2]->SetVisible(!tonnes);
    } else if (grid == 5) {
        const bool tonnes = CurrentText(Wastes, "KEI").toInt() == Tonnes;
        const auto& columns = StoreGrid->Columns();
        columns[4]->SetWidth(tonnes ? 0 : 95);
        columns[4]->SetVisible(!tonnes);
        columns[1]->SetWidth(std::max(70, StoreGrid->viewport()->width() - columns[0]->Width() - columns[2]->Width() -
                                              columns[3]->Width() - columns[4]->Width() - 22));
    } else if (grid == 0) {
        const auto& columns = KVGrid->Columns();
        columns[1]->SetWidth(std::max(60, KVGrid->viewport()->width() - columns[0]->Width() - columns[2]->Width() - 17));
    }
}

void TInv3Wnd::ResizeAll()
{
    for (int grid : {0, 4, 5})
        ResizeColumns(grid);
    SetStoreview();
}

void TInv3Wnd::UpdateActions()
{
    if (!AddAct)
        return;
    const bool editable = !WS.ReadOnly;
    const auto rows = [](TDataSet* set) { return set->Active() && !set->IsEmpty(); };
    bool add = false;
    if (activeGrid_ == KVGrid)
        add = true;
    else if (activeGrid_ == CPGrid)
        add = rows(WASTE_TECHNO);
    else if (activeGrid_ == TechGrid)
        add = rows(WASTE_PURPOSES);
    else if (activeGrid_ == SentGrid)
        add = rows(WASTE_SUPPLIERS);
    else if (activeGrid_ == StoreGrid)
        add = rows(Wastes);
    AddAct->setEnabled(editable && add);
    ChangeAct->setEnabled(editable && add && activeGrid_ != KVGrid);
    DelAct->setEnabled(editable);
}

void TInv3Wnd::FinishEditing()
{
    for (TDataSet* set : {static_cast<TDataSet*>(WASTE_PURPOSES_SENT), static_cast<TDataSet*>(WASTE_TEMPSTORE),
                          static_cast<TDataSet*>(WASTE_TECHREC)})
        PostPendingEdit(set);
}

void RegisterInitialDataWindows()
{
    RegisterOpener(QStringLiteral("ShowInv3Wnd"), [](const QVariantList& args) {
        ShowMessageWindow(QStringLiteral("Подождите, идет подготовка данных..."));
        ShowInventoryWindow(new TInv3Wnd(nullptr, QString(), args.value(0).toString()), true);
        return QString();
    });
}

}   // namespace waste

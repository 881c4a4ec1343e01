#include "modules/waste/ui/limits/OffersOnQuotaWnd.h"

#include "modules/waste/core/DM.h"
#include "modules/waste/core/WasteState.h"
#include "modules/waste/core/limits/LimitPrintTable.h"
#include "modules/waste/core/limits/LimitRules.h"
#include "modules/waste/ui/SiblingLibraries.h"
#include "modules/waste/ui/WasteOpeners.h"
#include "modules/waste/ui/WastePrint.h"
#include "modules/waste/ui/host/DockWnd.h"
#include "modules/waste/ui/imports/ActionButton.h"
#include "modules/waste/ui/registers/RegisterCommon.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/data/kvMemoryData.h"
#include "shared/forms/MessageForm.h"
#include "shared/grids/HeaderPanels.h"
#include "shared/grids/KVGrid.h"
#include "shared/report/ReportBinding.h"

#include "platform/data/DataSource.h"
#include "platform/files/FileNames.h"
#include "platform/text/Encoding.h"
#include "platform/text/Exception.h"
#include "platform/text/TextRoutines.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/DBGridColumns.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QScopeGuard>
#include <QSplitter>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>

namespace waste {

namespace {

const QString DuplicateWasteText = QStringLiteral(
    "Данный отход с таким составом и кодами РККО и ФККО уже есть в списке.\r\n"
    "При необходимости ввести еще один отход с тем же кодом по РККО и ФККО\r\n"
    "но другим составом или физико-химическими свойствами, продублируйте данный отход в справочнике отходов");
const QString NoUnitText = QStringLiteral("Необходимо указать едуницу измерения отхода");
const QString StorageSiteText = QStringLiteral("Объекты введенные в \"Характеристике мест хранения (накопления) отходов\"\r\n"
                                               "можно удалить только там");

// The amounts: label, the worksheet's field and the project's, in the waste's unit then in tonnes.
struct TAmountRow
{
    const char* Label;
    const char* Worksheet[2];
    const char* Project[2];
};
const TAmountRow AmountRows[] = {
    {"Нормативное образование\r\nотхода:", {"LVALL_HRAN", "LVALLK_HRAN"}, {"AE2", "DE2"}},
    {"Поступление отхода\r\nот других:", {"LVALL_HRAN_SP", "LVALLK_HRAN_SP"}, {"AE3", "DE3"}},
    {"Максимальное хранение\r\nна промплощадках:", {"VALL_HRAN", "VALLK_HRAN"}, {"AE6", "DE6"}},
};

void applyAmountFormat(TDataSet* set)
{
    for (int i = 0; i < set->FieldCount(); ++i)
        if (set->Fields()[i]->DataType() == ftFloat)
            set->Fields()[i]->DisplayFormat = QStringLiteral("#0.000000");
}

}   // namespace

TOffersOnQuotaWnd* TOffersOnQuotaWnd::CreateForProposal(QObject* owner, const QString& projectId)
{
    return new TOffersOnQuotaWnd(owner, projectId);
}

TOffersOnQuotaWnd::TOffersOnQuotaWnd(QObject* owner, const QString& projectId)
    : TInventoryWnd(owner, projectId, QString(), QStringLiteral("Предложения по лимиту размещения отходов"), 2)
{
    setObjectName(QStringLiteral("OffersOnQuotaWnd"));
    setWindowTitle(QStringLiteral("Предложения по лимиту размещения отходов"));
    HelpTopic = QStringLiteral("um19.htm");
    Period = ProposalPeriod(WS.Year, QDate::currentDate());
    // the period belongs to the project: the action stays off
    PeriodAct->setEnabled(false);
    PeriodAct->setVisible(false);
    DataType = ProposalDataType(WS.Kodp);

    Wastes = CreateInventoryDataSet(QStringLiteral("LIMIT_PHSV"), QStringLiteral("LIMIT_PHSV"), {}, true);
    Wastes->AutoGen = false;
    Wastes->CanEdit = Wastes->CanInsert = Wastes->CanDelete = false;
    WasteSource = new TDataSource(Wastes);
    WasteCard = CreateInventoryDataSet(QStringLiteral("B1001OT"), QStringLiteral("B1001OT"), {}, false);
    WasteCard->CanEdit = WasteCard->CanInsert = WasteCard->CanDelete = false;
    WasteCard->SetDataSource(WasteSource);
    CardSource = new TDataSource(WasteCard);
    Amounts = CreateInventoryDataSet(QStringLiteral("WASTE_TEMPSTORE"), QStringLiteral("WASTE_TEMPSTORE"), {}, false);
    Amounts->SetDataSource(WasteSource);
    Amounts->BeforePost = [this](TDataSet* row) {
        if (!row->FieldByName(QStringLiteral("ID"))->IsNull())
            return;
        row->FieldByName(QStringLiteral("ID"))->SetAsString(DM->NewId());
        row->FieldByName(QStringLiteral("IDM"))->SetAsString(wasteText("ID_WASTE"));
        row->FieldByName(QStringLiteral("ID_LIMIT"))->SetAsString(ProjectId);
        row->FieldByName(QStringLiteral("KODP"))->SetAsString(WS.Kodp);
        row->FieldByName(QStringLiteral("REG"))->SetAsString(WS.Region);
        row->FieldByName(QStringLiteral("KSX"))->SetAsInteger(19);
    };
    AmountSource = new TDataSource(Amounts);

    Suppliers = CreateInventoryDataSet(QStringLiteral("WASTE_SUPPLIERS"), QStringLiteral("WASTE_SUPPLIERS"));
    Suppliers->SetDataSource(WasteSource);
    Suppliers->BeforePost = [this](TDataSet* row) {
        if (row->FieldByName(QStringLiteral("ID"))->IsNull()) {
            row->FieldByName(QStringLiteral("ID"))->SetAsString(DM->NewId());
            row->FieldByName(QStringLiteral("IDM"))->SetAsString(wasteText("ID_WASTE"));
            row->FieldByName(QStringLiteral("ID_LIMIT"))->SetAsString(ProjectId);
            row->FieldByName(QStringLiteral("YEAR_"))->SetAsInteger(WS.Year);
        }
        const auto part = [row](const char* field) { return row->FieldByName(QString::fromLatin1(field))->AsString().toLongLong(); };
        const QString registered = RegisteredObjectId(part("RGN0"), part("RGN1"), part("RGN2"), part("NOB"));
        if (!registered.isEmpty())
            row->FieldByName(QStringLiteral("ID_POLIG"))->SetAsString(registered);
    };
    SupplierSource = new TDataSource(Suppliers);
    Purposes = CreateInventoryDataSet(QStringLiteral("WASTE_PURPOSES"), QStringLiteral("WASTE_PURPOSES"));
    Purposes->SetDataSource(SupplierSource);
    Purposes->BeforePost = [this](TDataSet* row) {
        if (row->FieldByName(QStringLiteral("IDM"))->IsNull())
            row->FieldByName(QStringLiteral("IDM"))->SetAsString(CurrentText(Suppliers, "ID"));
    };
    PurposeSource = new TDataSource(Purposes);
    Own = CreateInventoryDataSet(QStringLiteral("WASTE_ACCOMODATION"), QStringLiteral("WASTE_ACCOMODATION"),
                                 [this](TDataSet*) { openAmounts(); });
    Own->AutoGen = false;
    Own->SetDataSource(WasteSource);
    Own->InsertSQL().SetText(OwnObjectInsertSql());
    Own->ModifySQL().SetText(OwnObjectUpdateSql());
    Own->DeleteSQL().SetText(OwnObjectDeleteSql());
    // the storage sites are kept in their own window
    Own->BeforeEdit = [this](TDataSet*) {
        if (storageSiteRow())
            throw EAbort();
    };
    Own->BeforePost = [this](TDataSet* row) {
        if (!row->FieldByName(QStringLiteral("ID"))->IsNull())
            return;
        row->FieldByName(QStringLiteral("ID"))->SetAsString(DM->NewId());
        row->FieldByName(QStringLiteral("IDM"))->SetAsString(wasteText("ID_WASTE"));
        row->FieldByName(QStringLiteral("KEI"))->SetAsString(wasteText("KEI"));
        row->FieldByName(QStringLiteral("PLACE"))->SetAsInteger(2);
        row->FieldByName(QStringLiteral("FACT01"))->SetAsInteger(-1);
        row->FieldByName(QStringLiteral("YEAR_"))->SetAsInteger(WS.Year);
        row->FieldByName(QStringLiteral("ID_LIMIT"))->SetAsString(ProjectId);
    };
    OwnSource = new TDataSource(Own);

    Wastes->AfterScroll = [this](TDataSet*) {
        ShowConv();
        UpdateActions();
    };
    Suppliers->AfterScroll = [this](TDataSet*) { refreshSupplierPanel(); };
    Purposes->AfterScroll = [this](TDataSet*) { refreshSupplierPanel(); };
    Own->AfterScroll = [this](TDataSet*) { refreshOwnPanel(); };
    buildActions();
    buildWindow();
    UpdateData();
}

TOffersOnQuotaWnd::~TOffersOnQuotaWnd()
{
    for (TKVGrid* grid : {WasteGrid, SupplierGrid, PurposeGrid, OwnGrid})
        grid->SetDataSource(nullptr);
    for (TDBEdit* edit : findChildren<TDBEdit*>())
        edit->SetDataSource(nullptr);
    for (TDataSet* set : std::initializer_list<TDataSet*>{Wastes, Suppliers, Purposes, Own})
        set->AfterScroll = nullptr;
    for (TDataSet* detail : std::initializer_list<TDataSet*>{Purposes, Suppliers, Own, Amounts, WasteCard})
        detail->SetDataSource(nullptr);
    for (TDataSource* source : {OwnSource, PurposeSource, SupplierSource, AmountSource, CardSource, WasteSource})
        delete source;
}

QString TOffersOnQuotaWnd::wasteText(const char* field) const
{
    return CurrentText(Wastes, field);
}

bool TOffersOnQuotaWnd::storageSiteRow() const
{
    return CurrentText(Own, "PLACE") == QLatin1String("1");
}

void TOffersOnQuotaWnd::journal(const QString& note, const QString& table, const QString& rowId, int action)
{
    DM->WriteJournalRecord(note, QStringLiteral("5033"), table, rowId, action);
}

void TOffersOnQuotaWnd::buildActions()
{
    const auto action = [this](const QString& caption, const char* name, const QKeySequence& keys, const QString& hint, auto slot) {
        QAction* created = AddWindowAction(this, caption, name, keys, slot);
        created->setToolTip(hint);
        return created;
    };
    AddAct = action(QStringLiteral("Ввод"), "AddAct", QKeySequence(Qt::Key_Insert), QStringLiteral("Добавить запись"), [this] {
        FinishEditing();
        if (ActiveGrid() == WasteGrid)
            AddWaste(0);
        else if (ActiveGrid() == SupplierGrid)
            AddSupplier(0);
        else if (ActiveGrid() == PurposeGrid)
            AddPurposes(0);
        else if (ActiveGrid() == OwnGrid)
            GetPoligon(0);
    });
    SelectAct = action(QStringLiteral("Классификатор"), "SelectAct", QKeySequence(), QStringLiteral("Выбор"), [this] {
        FinishEditing();
        TKVGrid* grid = ActiveGrid();
        const int column = grid ? grid->SelectedIndex() : -1;
        if (grid == WasteGrid)
            AddWaste(1);
        else if (grid == SupplierGrid && column <= 0)
            AddSupplier(1);
        else if (grid == SupplierGrid && column == 1)
            ChangeAddPar(QStringLiteral("KDO"), QStringLiteral("kltpo"), QStringLiteral("kdo>=10"));
        else if (grid == SupplierGrid && column == 2)
            ChangeAddPar(QStringLiteral("REG"), QStringLiteral("KLCITY"), QString());
        else if (grid == PurposeGrid && column <= 1)
            AddPurposes(1);
        else if (grid == OwnGrid && column <= 1)
            GetPoligon(1);
    });
    DelAct = action(QStringLiteral("Удалить"), "DelAct", QKeySequence(Qt::CTRL | Qt::Key_Delete), QStringLiteral("Удалить запись"),
                    [this] { DeleteCurrent(); });
    PrintAct = action(QStringLiteral("Печать"), "PrintAct", QKeySequence(), QStringLiteral("Печать"), [this] {
        QWidget* button = ToolBar->widgetForAction(PrintAct);
        PrintMenu->popup(PointUnder(button));
    });
    KobrAct = action(QStringLiteral("..."), "KobrAct", QKeySequence(), QStringLiteral("Выбор объекта размещения отходов"), [this] {
        if (HasRows(Suppliers))
            ChangeAddPar(QStringLiteral("KOBR"), QStringLiteral("klobro"), QStringLiteral("KVR<=5 or KVR=10 or KVR is null"));
    });
    ClearKobrAct = action(QStringLiteral("X"), "ClearKobrAct", QKeySequence(), QStringLiteral("Очистить значение"), [this] {
        if (!HasRows(Suppliers))
            return;
        EditUnlessEditing(Suppliers);
        Suppliers->FieldByName(QStringLiteral("KOBR"))->Clear();
        Suppliers->Post();
    });
    GroroAct = action(QStringLiteral("..."), "GroroAct", QKeySequence(), QStringLiteral("Выбор объекта из ГРОРО"), [this] {
        if (!HasRows(Suppliers) || WS.ReadOnly || !HasOpener(QStringLiteral("SelectGroroObject")))
            return;
        const QString id = RunOpener(QStringLiteral("SelectGroroObject"), {QString(), 0, true});
        if (id.isEmpty())
            return;
        InsertGuard = false;
        auto guard = qScopeGuard([this] { InsertGuard = true; });
        EditUnlessEditing(Suppliers);
        Suppliers->FieldByName(QStringLiteral("GRORO"))->SetAsString(
            DM->GetSqlValue(QStringLiteral("select GRORO from KLGRORO where ID = ?"), {id}));
        Suppliers->Post();
    });
    KorAct = action(QStringLiteral("..."), "KorAct", QKeySequence(), QStringLiteral("Выбор операции по размещению отхода"),
                    [this] { ChangeAccomodPar(QStringLiteral("KOR"), QStringLiteral("klno"), QStringLiteral("kno<5")); });
    ClearKorAct = action(QStringLiteral("X"), "ClearKorAct", QKeySequence(), QStringLiteral("Очистить значение"), [this] {
        if (WS.ReadOnly || !HasRows(Own) || storageSiteRow())
            return;
        EditUnlessEditing(Own);
        Own->FieldByName(QStringLiteral("KOR"))->Clear();
        Own->Post();
    });
    for (QAction* editing : {KobrAct, ClearKobrAct, ClearKorAct})
        editing->setEnabled(!WS.ReadOnly);
    buildPrintMenu();
}

void TOffersOnQuotaWnd::buildPrintMenu()
{
    PrintMenu = new QMenu(this);
    PrintMenu->setObjectName(QStringLiteral("PrintMenu"));
    const auto engineItem = [this](QMenu* menu, const QString& caption, const QString& name) {
        QAction* item = menu->addAction(caption);
        connect(item, &QAction::triggered, this, ShowingErrors(this, [this, name] { PrintTemplate(name); }));
        return item;
    };
    const auto formItem = [this](QMenu* menu, const QString& caption, int form) {
        QAction* item = menu->addAction(caption);
        item->setObjectName(QStringLiteral("PrintForm%1Act").arg(form));
        connect(item, &QAction::triggered, this, ShowingErrors(this, [this, form] { PrintNewLimit(form); }));
        return item;
    };
    engineItem(PrintMenu,
               QStringLiteral("Планируемое ежегодное размещение отходов, образующихся у хозяйствующего субъектана самостоятельно "
                              "эксплуатируемых (собственных) объектах размещения отходов (Приложение 9 ...)"),
               QStringLiteral("Лимиты_ПредложенияПостT_2020.dbr"));
    engineItem(PrintMenu,
               QStringLiteral("Планируемое ежегодное размещение отходов, принятых от других хозяйствующих субъектов, на самостоятельно "
                              "эксплуатируемых (собственных) объектах размещения отходов (Приложение 10...)"),
               QStringLiteral("Лимиты_ПредложенияПост_2020.dbr"));
    PrintMenu->addSeparator();
    engineItem(PrintMenu, QStringLiteral("Нормативы образования отходов (Приложение 3 к Методическим указаниям...)"),
               QStringLiteral("Лимиты_Предложения_2020.dbr"));
    engineItem(PrintMenu,
               QStringLiteral("Сводные данные о нормативах образования отходов и  максимальном годовом количестве образования отходов "
                              "(Приложение 3 к Методическим указаниям...)"),
               QStringLiteral("Лимиты_ПредложенияСГ_2020.dbr"));
    PrintMenu->addSeparator();
    const bool guide2014 = WS.Guideline2014;
    engineItem(PrintMenu, QStringLiteral("Приложения 12. Нормативы образования отходов, осредненные за год"),
               QStringLiteral("Лимиты_Предложения_2014.dbr"))
        ->setVisible(guide2014);
    engineItem(PrintMenu,
               QStringLiteral("Приложение 13. Ежегодное размещение отходов на самостоятельно эксплуатируемых объектах размещения отходов"),
               QStringLiteral("Лимиты_ПредложенияПостT_2014.dbr"))
        ->setVisible(guide2014);
    const QString order703 = QStringLiteral("Предложения по лимитам размещения отходов (Приказ № 703 от 19.10.2007 г.)");
    QAction* form0 = formItem(PrintMenu, guide2014 ? QStringLiteral("Приложение 14. Предложения по лимитам размещения отходов") : order703, 0);
    form0->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    addAction(form0);
    QMenu* order = PrintMenu->addMenu(QStringLiteral("Приказ № 703 от 19.10.2007 г."));
    order->menuAction()->setVisible(!guide2014);
    formItem(order, order703, 0)->setObjectName(QStringLiteral("PrintForm0SubAct"));
    PrintMenu->addSeparator();
    ProjectPrintItems.append(engineItem(PrintMenu, QStringLiteral("Предложения по лимитам размещения, без учета поступления отходов"),
                                        QStringLiteral("Лимиты_Предложения.dbr")));
    ProjectPrintItems.append(engineItem(PrintMenu, QStringLiteral("Предложения по лимитам размещения, с учетом поступления отходов"),
                                        QStringLiteral("Лимиты_ПредложенияПост.dbr")));
    ProjectPrintItems.append(PrintMenu->addSeparator());
    formItem(PrintMenu, QStringLiteral("Предложения по лимитам размещения отходов (Приказ №50 от 25.02.2010)"), 1);
}

void TOffersOnQuotaWnd::buildWindow()
{
    BuildFileMenu({AddAct, SelectAct, DelAct, FindAct});
    ToolBar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    for (QAction* tool : {AddAct, SelectAct})
        ToolBar->addAction(tool);
    // deleting goes through "Файл" and Ctrl+Del: the tool only shows in a docked window's bar
    DelTool = ToolBar->addWidget(ActionButton(ToolBar, DelAct));
    DelTool->setVisible(false);
    for (QAction* tool : {FindAct, PrintAct, PeriodAct})
        ToolBar->addAction(tool);
    AddCloseButton();
    PrintAct->setEnabled(WS.AppType == 1);

    auto* splitter = new QSplitter(Qt::Vertical, DocPanel);
    auto* top = new QSplitter(Qt::Horizontal, splitter);
    WasteGrid = NewWatchedGrid(top, "WasteGrid", this);
    WasteGrid->ReadOnly = true;
    AddGridColumns(WasteGrid, {{"KTV", "Код отхода", "Код отхода по РККО", 85},
                               {"NKTV", "Наименование", "Наименование отхода по РККО", 200},
                               {"KL_OP", "КО", "Класс опасности", 25},
                               {"NKEI", "Ед. изм.", "Единица измерения", 50}});
    WasteGrid->SetDataSource(WasteSource);
    top->addWidget(buildAmounts(top));
    top->setStretchFactor(0, 1);
    Pages = new QTabWidget(splitter);
    Pages->setObjectName(QStringLiteral("Pages"));
    Pages->addTab(buildSuppliersPage(), QStringLiteral("На объектах общегородских,муниципальных,иных"));
    Pages->addTab(buildOwnPage(), QStringLiteral("На собственных объектах"));
    connect(Pages, &QTabWidget::currentChanged, this, [this](int page) {
        SetActiveGrid(page == 0 ? SupplierGrid : OwnGrid);
        ResizeAll();
    });
    Body->addWidget(splitter, 1);
}

QWidget* TOffersOnQuotaWnd::buildAmounts(QWidget* parent)
{
    auto* panel = new QWidget(parent);
    panel->setObjectName(QStringLiteral("AmountPanel"));
    auto* grid = new QGridLayout(panel);
    auto* names = new QWidget(panel);
    names->setObjectName(QStringLiteral("NamePanel"));
    auto* nameGrid = new QGridLayout(names);
    nameGrid->setContentsMargins(0, 0, 0, 0);
    nameGrid->addWidget(new QLabel(QStringLiteral("Наименование отхода\r\nпо РККО:"), names), 0, 0);
    nameGrid->addWidget(NewFieldEdit(names, WasteSource, "NKTV", true), 0, 1);
    nameGrid->addWidget(new QLabel(QStringLiteral("Код и наименование\r\nотхода по ФККО:"), names), 1, 0);
    nameGrid->addWidget(NewFieldEdit(names, WasteSource, "KTV786", true), 1, 1);
    nameGrid->addWidget(NewFieldEdit(names, WasteSource, "NKTV786", true), 2, 1);
    nameGrid->addWidget(new QLabel(QStringLiteral("Опасные свойства:"), names), 3, 0);
    nameGrid->addWidget(NewFieldEdit(names, CardSource, "NKSO", true), 3, 1);
    grid->addWidget(names, 0, 0, 1, 5);
    int row = 1;
    for (const TAmountRow& amount : AmountRows) {
        grid->addWidget(new QLabel(QString::fromUtf8(amount.Label), panel), row, 0);
        for (int column = 0; column < 2; ++column) {
            TDBEdit* edit = NewFieldEdit(panel, AmountSource, amount.Worksheet[column], true);
            edit->setProperty("tonnes", column == 1);
            AmountEdits.append(edit);
            grid->addWidget(edit, row, 1 + column * 2);
            if (column == 1) {
                auto* unit = new QLabel(QStringLiteral("т"), panel);
                unit->setProperty("tonnes", true);
                grid->addWidget(unit, row, 4);
            }
        }
        ++row;
    }
    DensityLabel = new QLabel(QStringLiteral("Плотность\r\nотхода:"), panel);
    DensityLabel->setObjectName(QStringLiteral("DensityLabel"));
    DensityEdit = NewFieldEdit(panel, CardSource, "WP", true);
    DensityEdit->setObjectName(QStringLiteral("DensityEdit"));
    DensityUnitLabel = new QLabel(QStringLiteral("т/м3"), panel);
    DensityUnitLabel->setObjectName(QStringLiteral("DensityUnitLabel"));
    grid->addWidget(DensityLabel, row, 0);
    grid->addWidget(DensityEdit, row, 1);
    grid->addWidget(DensityUnitLabel, row, 2);
    grid->setRowStretch(row + 1, 1);
    return panel;
}

QWidget* TOffersOnQuotaWnd::buildSuppliersPage()
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    SupplierGrid = NewWatchedGrid(page, "SupplierGrid", this);
    AddGridColumns(SupplierGrid, {{"NAIM", "Организация", "Организация, которой принадлежит объект (по договору)", 200},
                                  {"NKDO", "Терр. признак", "Территориальный признак передачи отхода", 120},
                                  {"REG", "Регион", "Код региона размещения", 60},
                                  {"GRORO", "№ ГРОРО", "Номер объекта в ГРОРО", 90}});
    for (int i : {0, 1, 2})
        SupplierGrid->Column(i)->SetReadOnly(true);
    SupplierGrid->SetDataSource(SupplierSource);
    layout->addWidget(SupplierGrid, 1);
    auto* details = new QGridLayout;
    details->addWidget(new QLabel(QStringLiteral("Регион:"), page), 0, 0);
    RegionEdit = new QLineEdit(page);
    RegionEdit->setObjectName(QStringLiteral("RegionEdit"));
    RegionEdit->setReadOnly(true);
    details->addWidget(RegionEdit, 0, 1, 1, 6);
    details->addWidget(new QLabel(QStringLiteral("Объект размещения\r\nотходов:"), page), 1, 0);
    details->addWidget(NewFieldEdit(page, SupplierSource, "NKOBR", true), 1, 1, 1, 4);
    details->addWidget(ActionButton(page, KobrAct), 1, 5);
    details->addWidget(ActionButton(page, ClearKobrAct), 1, 6);
    details->addWidget(new QLabel(QStringLiteral("Рег. номер:"), page), 2, 0);
    int column = 1;
    for (const char* part : {"RGN0", "RGN1", "RGN2", "NOB"}) {
        details->addWidget(NewFieldEdit(page, SupplierSource, part, WS.ReadOnly), 2, column++);
    }
    details->addWidget(new QLabel(QStringLiteral("№ ГРОРО:"), page), 3, 0);
    details->addWidget(NewFieldEdit(page, SupplierSource, "GRORO", WS.ReadOnly), 3, 1, 1, 4);
    details->addWidget(ActionButton(page, GroroAct), 3, 5);
    layout->addLayout(details);
    layout->addWidget(new QLabel(QStringLiteral("Цель размещения отхода и его количество"), page));
    PurposeGrid = NewWatchedGrid(page, "PurposeGrid", this);
    AddGridColumns(PurposeGrid, {{"KCP", "Код", "Код цели размещения", 40},
                                 {"NKCP", "Цель", "Цель размещения отхода", 150},
                                 {"FACT", "Количество, т", "Количество отхода, т", 95},
                                 {"KOLOTX", "Количество", "Количество отхода в единицах измерения отхода", 95}});
    for (int i : {0, 1})
        PurposeGrid->Column(i)->SetReadOnly(true);
    PurposeGrid->SetDataSource(PurposeSource);
    layout->addWidget(PurposeGrid);
    SupplierNoPrintBox = new QCheckBox(QStringLiteral("не печатать"), page);
    SupplierNoPrintBox->setObjectName(QStringLiteral("SupplierNoPrintBox"));
    layout->addWidget(SupplierNoPrintBox);
    connect(SupplierNoPrintBox, &QCheckBox::clicked, this, ShowingErrors(this, [this] {
        if (!Purposes->CanEdit || CurrentText(Purposes, "KCP").isEmpty())
            return;
        EditUnlessEditing(Purposes);
        Purposes->FieldByName(QStringLiteral("NOPRN"))->SetAsInteger(SupplierNoPrintBox->isChecked() ? 1 : 0);
        Purposes->Post();
    }));
    return page;
}

QWidget* TOffersOnQuotaWnd::buildOwnPage()
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    OwnGrid = NewWatchedGrid(page, "OwnGrid", this);
    AddGridColumns(OwnGrid, {{"KOBRP_CLC", "Код", "Код объекта размещения отхода", 40},
                             {"NAMEP_CLC", "Объект размещения", "Наименование объекта размещения отходов", 150},
                             {"FACT", "Количество, т", "Количество отхода, размещаемого на объекте, т", 95},
                             {"KOLS", "Количество", "Количество отхода в единицах измерения отхода", 95}});
    for (int i : {0, 1})
        OwnGrid->Column(i)->SetReadOnly(true);
    OwnGrid->SetDataSource(OwnSource);
    OwnGrid->OnGetCellParams = [this](QObject*, TField*, QFont&, QColor& font, QColor&, bool) {
        // the storage sites' rows in the selection colour, readable on the grid's background
        font = palette().color(storageSiteRow() ? QPalette::Highlight : QPalette::WindowText);
    };
    layout->addWidget(OwnGrid, 1);
    auto* details = new QGridLayout;
    details->addWidget(new QLabel(QStringLiteral("Принадлежность:"), page), 0, 0);
    details->addWidget(NewFieldEdit(page, OwnSource, "SNAZ", true), 0, 1);
    details->addWidget(new QLabel(QStringLiteral("Операция по\r\nразмещению отхода:"), page), 1, 0);
    details->addWidget(NewFieldEdit(page, OwnSource, "NKOR", true), 1, 1);
    details->addWidget(ActionButton(page, KorAct), 1, 2);
    details->addWidget(ActionButton(page, ClearKorAct), 1, 3);
    layout->addLayout(details);
    OwnNoPrintBox = new QCheckBox(QStringLiteral("не печатать"), page);
    OwnNoPrintBox->setObjectName(QStringLiteral("OwnNoPrintBox"));
    layout->addWidget(OwnNoPrintBox);
    connect(OwnNoPrintBox, &QCheckBox::clicked, this, ShowingErrors(this, [this] {
        if (!Own->CanEdit || CurrentText(Own, "ID").isEmpty() || storageSiteRow())
            return;
        EditUnlessEditing(Own);
        Own->FieldByName(QStringLiteral("NOPRN"))->SetAsInteger(OwnNoPrintBox->isChecked() ? 1 : 0);
        Own->Post();
    }));
    return page;
}

void TOffersOnQuotaWnd::SetWorksheetMode(bool on)
{
    WorksheetMode = on;
    PeriodAct->setVisible(on);
    for (QAction* item : ProjectPrintItems) {
        item->setVisible(!on);
        item->setEnabled(!on);
    }
    openAmounts();
    UpdateActions();
}

void TOffersOnQuotaWnd::UpdateData()
{
    if (DockWndOpen)
        return;
    InsertGuard = true;
    OpenNamed(Wastes, ProposalWastesSelect(ProjectId));
    OpenNamed(WasteCard, {QStringLiteral("select * from B1001OT where ID1 = :ID_WASTE"), {}});
    openAmounts();
    OpenNamed(Suppliers, ProposalSuppliersSelect(ProjectId));
    OpenNamed(Purposes, {ProposalPurposesSql(), {}});
    for (TDataSet* set : std::initializer_list<TDataSet*>{Suppliers, Purposes})
        applyAmountFormat(set);
    Pages->setCurrentIndex(0);
    OpenNamed(Own, OwnObjectsSelect(ProjectId, WS.Year));
    applyAmountFormat(Own);
    ShowConv();
    refreshSupplierPanel();
    refreshOwnPanel();
    UpdateActions();
}

void TOffersOnQuotaWnd::openAmounts()
{
    if (!Wastes->Active())
        return;
    const bool editable = WorksheetMode && !WS.ReadOnly;
    Amounts->Close();
    Amounts->CloseAndClearSql();
    Amounts->AutoGen = WorksheetMode;
    Amounts->PostAfterEdit = WorksheetMode;
    Amounts->CanEdit = Amounts->CanInsert = editable;
    Amounts->CanDelete = false;
    if (WorksheetMode) {
        Amounts->SetTablename(QStringLiteral("WASTE_TEMPSTORE"));
        OpenNamed(Amounts, WorksheetAmountsSelect(ProjectId));
    } else {
        Amounts->SetTablename(QString());
        OpenNamed(Amounts, {QStringLiteral("select AE2, DE2, AE3, DE3, AE6, DE6 from WASTE_SMCALC(:ID_WASTE, :pID, :pKODP, :pREG, "
                                           ":pBD, :pED)"),
                            {{QStringLiteral("pID"), ProjectId},
                             {QStringLiteral("pKODP"), WS.Kodp},
                             {QStringLiteral("pREG"), WS.Region},
                             {QStringLiteral("pBD"), Period.Start},
                             {QStringLiteral("pED"), Period.End}}});
    }
    applyAmountFormat(Amounts);
    for (int i = 0; i < AmountEdits.size(); ++i) {
        const TAmountRow& amount = AmountRows[i / 2];
        TDBEdit* edit = AmountEdits[i];
        edit->SetDataField(QString::fromLatin1(WorksheetMode ? amount.Worksheet[i % 2] : amount.Project[i % 2]));
        edit->setReadOnly(!editable);
        edit->setBackgroundRole(editable ? QPalette::Base : QPalette::Button);
        edit->setAutoFillBackground(true);
    }
}

void TOffersOnQuotaWnd::FinishEditing()
{
    for (TDBEdit* edit : findChildren<TDBEdit*>())
        if (edit->hasFocus())
            edit->UpdateRecord();
    for (TDataSet* set : std::initializer_list<TDataSet*>{Own, Suppliers, Purposes})
        PostPendingEdit(set);
    if (WorksheetMode)
        PostPendingEdit(Amounts);
}

void TOffersOnQuotaWnd::ShowConv()
{
    const QVariant kei = HasRows(Wastes) ? Wastes->FieldByName(QStringLiteral("KEI"))->AsVariant() : QVariant();
    const TLimitUnitView view = LimitUnitView(kei);
    for (QWidget* tonnes : findChildren<QWidget*>())
        if (tonnes->property("tonnes").toBool())
            tonnes->setVisible(view.TonnesShown);
    for (QWidget* density : std::initializer_list<QWidget*>{DensityLabel, DensityEdit, DensityUnitLabel})
        density->setVisible(view.TonnesShown && view.DensityShown);
    if (view.DensityShown) {
        DensityLabel->setText(view.DensityLabel);
        DensityEdit->SetDataField(view.DensityField);
        DensityUnitLabel->setText(view.DensityUnit);
    }
    const int unit = kei.toInt();
    OwnGrid->Column(3)->SetTitle(unit == 113 ? QStringLiteral("Количество, м3") : unit == 796 ? QStringLiteral("Количество, шт")
                                                                                            : QStringLiteral("Количество"));
    OwnGrid->Column(3)->SetWidth(view.TonnesShown ? 95 : 0);
    OwnGrid->Column(3)->SetVisible(view.TonnesShown);
    PurposeGrid->Column(2)->SetWidth(view.TonnesShown ? 95 : 0);
    PurposeGrid->Column(2)->SetVisible(view.TonnesShown);
}

bool TOffersOnQuotaWnd::CheckID_Waste(const QString& wasteId, bool warn)
{
    if (Wastes->Locate(QStringLiteral("ID_WASTE"), wasteId, {})) {
        if (warn)
            QMessageBox::warning(nullptr, QStringLiteral("Предупреждение..."), DuplicateWasteText);
        return warn;
    }
    if (!ProposalWasteHasUnit(wasteId)) {
        QMessageBox::warning(nullptr, QStringLiteral("Предупреждение..."), NoUnitText);
        return true;
    }
    return false;
}

void TOffersOnQuotaWnd::AddWaste(int mode)
{
    if (WS.ReadOnly || !WorksheetMode)
        return;
    if (mode == 0) {
        const QString note = ProposalWorksheetNote() + QStringLiteral(". Добавлен перечень отходов ID_LIMIT=") + ProjectId;
        const auto duplicate = [](const QString&) {
            QMessageBox::warning(nullptr, QStringLiteral("Предупреждение..."), DuplicateWasteText);
        };
        const auto refused = [this](const QString& id) { return CheckID_Waste(id, true); };
        if (AddWastesFromDirectory(note, duplicate, refused))
            ResizeAll();
        return;
    }
    if (!HasRows(Wastes))
        return;
    const QString oldId = wasteText("ID_WASTE");
    const QString chosen = PickDirectoryWaste(oldId);
    if (chosen.isEmpty() || CheckID_Waste(chosen, true))
        return;
    ReplaceProposalWaste(ProjectId, oldId, chosen);
    Wastes->ReQuery();
    Wastes->Locate(QStringLiteral("ID_WASTE"), chosen, {});
    journal(ProposalWorksheetNote() + QStringLiteral(". Изменен отход ") + wasteText("KTV") + QLatin1Char(' ') + wasteText("NKTV") +
                QStringLiteral(" ID_WASTE=") + chosen + QStringLiteral(" из ПНООЛР ID_LIMIT=") + ProjectId,
            QStringLiteral("LIMIT_PHSV"), chosen, 0);
}

void TOffersOnQuotaWnd::AddSupplier(int mode)
{
    if (WS.ReadOnly || !HasRows(Wastes) || (mode == 1 && !HasRows(Suppliers)))
        return;
    if (Siblings.CatSetFactory)
        Siblings.CatSetFactory(ToWin1251(WS.Kodp).constData());
    if (Siblings.CatSetParam)
        Siblings.CatSetParam("VID_INVDOG", "2");
    const QString contract = PickClassifierCode(QStringLiteral("INVDOG"), 1, 1,
                                                QStringLiteral("kodp starting ") + SqlTextLiteral(WS.Kodp) + QStringLiteral(" and VID<=3"),
                                                mode == 1 ? CurrentText(Suppliers, "IDDOG") : QString());
    if (contract.isEmpty())
        return;
    InsertGuard = false;
    auto guard = qScopeGuard([this] { InsertGuard = true; });
    if (mode == 0)
        InsertRow(Suppliers);
    else
        EditUnlessEditing(Suppliers);
    Suppliers->FieldByName(QStringLiteral("KODP_P"))->SetAsString(
        DM->GetSqlValue(QStringLiteral("select KODPD from INVDOG where ID = ?"), {contract}));
    Suppliers->FieldByName(QStringLiteral("REG"))->SetAsString(DM->GetSqlValue(QStringLiteral("select REGD from INVDOG where ID = ?"), {contract}));
    Suppliers->FieldByName(QStringLiteral("IDDOG"))->SetAsString(contract);
    Suppliers->Post();
    Suppliers->ReQueryAndRelocate(QStringLiteral("ID"));
    journal(QStringLiteral("Добавлена запись о размещении на общегородском, муниц. и др. объекте принадлежащем ") +
                CurrentText(Suppliers, "NAIM") + QStringLiteral(" для отхода ") + wasteText("KTV") + QLatin1Char(' ') + wasteText("NKTV"),
            QStringLiteral("WASTE_SUPPLIERS"), CurrentText(Suppliers, "ID"), 0);
}

void TOffersOnQuotaWnd::AddPurposes(int mode)
{
    if (WS.ReadOnly || !HasRows(Suppliers) || (mode == 1 && !HasRows(Purposes)))
        return;
    const QString code = PickClassifierCode(QStringLiteral("KLCPO"), 0, 1, PurposePickerFilter(ColumnTexts(Purposes, QStringLiteral("KCP"))),
                                            QString());
    if (code.isEmpty())
        return;
    InsertGuard = false;
    auto guard = qScopeGuard([this] { InsertGuard = true; });
    if (mode == 0)
        InsertRow(Purposes);
    else
        EditUnlessEditing(Purposes);
    Purposes->FieldByName(QStringLiteral("KCP"))->SetAsString(code);
    Purposes->Post();
    Purposes->ReQuery();
    Purposes->Locate(QStringLiteral("KCP"), code, {});
}

void TOffersOnQuotaWnd::GetPoligon(int mode)
{
    if (WS.ReadOnly || !HasRows(Wastes) || (mode == 1 && (!HasRows(Own) || storageSiteRow())))
        return;
    const QString object = PickDumpsites(QStringLiteral("POLIGONS"), 1, 1, WS.Region + QLatin1Char(';') + WS.Kodp,
                                         mode == 1 ? CurrentText(Own, "ID_POLIG") : QString());
    if (object.isEmpty())
        return;
    InsertGuard = false;
    auto guard = qScopeGuard([this] { InsertGuard = true; });
    if (mode == 0)
        InsertRow(Own);
    else
        EditUnlessEditing(Own);
    Own->FieldByName(QStringLiteral("ID_POLIG"))->SetAsString(object);
    Own->FieldByName(QStringLiteral("KODP_P"))->SetAsString(DM->GetSqlValue(QStringLiteral("select KODP from POLIGONS where ID = ?"), {object}));
    Own->Post();
    Own->ReQueryAndRelocate(QStringLiteral("ID"));
    journal(QStringLiteral("Добавлена запись о размещении собственном объекте ") + CurrentText(Own, "NAMEP") + QStringLiteral(" для отхода ") +
                wasteText("KTV") + QLatin1Char(' ') + wasteText("NKTV"),
            QStringLiteral("WASTE_ACCOMODATION"), CurrentText(Own, "ID"), 0);
}

void TOffersOnQuotaWnd::ChangeAddPar(const QString& field, const QString& classifier, const QString& filter)
{
    if (WS.ReadOnly || !HasRows(Suppliers))
        return;
    const QString value = PickClassifierCode(classifier, 0, 1, filter, CurrentText(Suppliers, field.toLatin1().constData()));
    if (value.isEmpty())
        return;
    EditUnlessEditing(Suppliers);
    Suppliers->FieldByName(field)->SetAsString(value);
    Suppliers->Post();
    Suppliers->ReQueryAndRelocate(QStringLiteral("ID"));
}

void TOffersOnQuotaWnd::ChangeAccomodPar(const QString& field, const QString& classifier, const QString& filter)
{
    if (WS.ReadOnly || !HasRows(Own) || storageSiteRow())
        return;
    const QString value = PickClassifierCode(classifier, 0, 1, filter, CurrentText(Own, field.toLatin1().constData()));
    if (value.isEmpty())
        return;
    EditUnlessEditing(Own);
    Own->FieldByName(field)->SetAsString(value);
    Own->Post();
    Own->ReQueryAndRelocate(QStringLiteral("ID"));
}

void TOffersOnQuotaWnd::DeleteCurrent()
{
    if (WS.ReadOnly)
        return;
    TKVGrid* grid = ActiveGrid();
    if (grid == OwnGrid && HasRows(Own)) {
        if (storageSiteRow()) {
            QMessageBox::information(nullptr, QStringLiteral("Сообщение..."), StorageSiteText);
            return;
        }
        if (Ask(QStringLiteral("Удалить ") + CurrentText(Own, "NKOBR") + QLatin1Char('?')) != QMessageBox::Yes)
            return;
        journal(QStringLiteral("Удалена запись о размещении собственном объекте ") + CurrentText(Own, "NAMEP") +
                    QStringLiteral(" для отхода ") + wasteText("KTV") + QLatin1Char(' ') + wasteText("NKTV"),
                QStringLiteral("WASTE_ACCOMODATION"), CurrentText(Own, "ID"), 1);
        Own->Delete();
    } else if (grid == SupplierGrid && HasRows(Suppliers)) {
        if (Ask(QStringLiteral("Удалить ") + CurrentText(Suppliers, "NAIM") + QLatin1Char('?')) != QMessageBox::Yes)
            return;
        journal(QStringLiteral("Удалена запись о размещении на общегородском, муниц. и др. объекте ") + CurrentText(Suppliers, "NKOBR") +
                    QStringLiteral(" для отхода ") + wasteText("KTV") + QLatin1Char(' ') + wasteText("NKTV"),
                QStringLiteral("WASTE_SUPPLIERS"), CurrentText(Suppliers, "ID"), 1);
        Suppliers->Delete();
    } else if (grid == PurposeGrid && HasRows(Purposes)) {
        if (Ask(QStringLiteral("Удалить ") + CurrentText(Purposes, "NKCP") + QLatin1Char('?')) == QMessageBox::Yes)
            Purposes->Delete();
    } else if (grid == WasteGrid && WorksheetMode && HasRows(Wastes)) {
        if (Ask(QStringLiteral("Удалить ") + wasteText("NKTV") + QLatin1Char('?')) != QMessageBox::Yes)
            return;
        DeleteProposalWaste(ProjectId, wasteText("ID_WASTE"));
        DM->MainTR.CommitRetaining();
        Wastes->ReQuery();
    }
    UpdateActions();
}

void TOffersOnQuotaWnd::setReportState()
{
    WS.ReportType = DataType;
    WS.ReportId = ProjectId;
    WS.PeriodStart = Period.Start;
    WS.PeriodEnd = Period.End;
}

void TOffersOnQuotaWnd::PrintTemplate(const QString& name)
{
    if (DockWndOpen)
        return;
    FinishEditing();
    setReportState();
    ShowEngineReport(name);
}

void TOffersOnQuotaWnd::PrintNewLimit(int form)
{
    if (DockWndOpen)
        return;
    FinishEditing();
    setReportState();
    TkvMemoryData table;
    DefineLimitPrintTable(table);
    table.Open();
    FillLimitPrintTable(table, ReadProposalPrintRows(ProjectId, form));
    const QString name = ProposalFormTemplate(form, WS.Guideline2014);
    const QString path = WS.ModuleFolder + QStringLiteral("шаблоны/") + name;
    if (!FileExists(path)) {
        QMessageBox::critical(nullptr, QStringLiteral("Ошибка..."), QStringLiteral("Отсутствует шаблон ") + path);
        return;
    }
    auto closeTable = qScopeGuard([&table] { table.Close(); });
    ShowEngineReport(name, [&table] {
        table.First();
        AddReportDataSet(&table, 0, false);
    });
}

void TOffersOnQuotaWnd::refreshSupplierPanel()
{
    RegionEdit->setText(HasRows(Suppliers) ? DM->GetRegionFullName(CurrentText(Suppliers, "REG")) : QString());
    const bool storage = CurrentText(Purposes, "KCP") == QLatin1String("4");
    SupplierNoPrintBox->setVisible(storage);
    SupplierNoPrintBox->setChecked(CurrentText(Purposes, "NOPRN") == QLatin1String("1"));
    SupplierNoPrintBox->setEnabled(Purposes->CanEdit);
    UpdateActions();
}

void TOffersOnQuotaWnd::refreshOwnPanel()
{
    OwnNoPrintBox->setChecked(CurrentText(Own, "NOPRN") == QLatin1String("1"));
    OwnNoPrintBox->setEnabled(Own->CanEdit && HasRows(Own) && !storageSiteRow());
    KorAct->setEnabled(!WS.ReadOnly && HasRows(Own) && !storageSiteRow());
    ClearKorAct->setEnabled(KorAct->isEnabled());
    UpdateActions();
}

void TOffersOnQuotaWnd::UpdateActions()
{
    if (!AddAct || !WasteGrid || !Own)
        return;
    const bool editable = !WS.ReadOnly;
    TKVGrid* grid = ActiveGrid();
    const bool wastes = grid == WasteGrid && WorksheetMode;
    AddAct->setEnabled(editable && (wastes || (grid == SupplierGrid && HasRows(Wastes)) || (grid == PurposeGrid && HasRows(Suppliers)) ||
                                    (grid == OwnGrid && HasRows(Wastes))));
    TDataSet* focused = grid == WasteGrid ? (WorksheetMode ? Wastes : nullptr)
                        : grid == SupplierGrid ? Suppliers
                        : grid == PurposeGrid  ? Purposes
                        : grid == OwnGrid      ? Own
                                               : nullptr;
    const bool twoPurposes = grid == PurposeGrid && HasRows(Purposes) && Purposes->RecordCount() >= 2;
    SelectAct->setEnabled(editable && HasRows(focused) && !twoPurposes);
    DelAct->setEnabled(editable && HasRows(focused));
}

void TOffersOnQuotaWnd::DockedModeChanged(bool docked)
{
    TInventoryWnd::DockedModeChanged(docked);
    if (DelTool)
        DelTool->setVisible(docked);
}

void TOffersOnQuotaWnd::ResizeAll()
{
    if (!WasteGrid)
        return;
    // a low window keeps the room for the lists
    const int client = DocPanel->height();
    findChild<QWidget*>(QStringLiteral("NamePanel"))->setVisible(client > 500);
    PurposeGrid->setFixedHeight(client > 680 ? 120 : 60);
    FitColumnToGrid(WasteGrid, 1, 60);
    FitColumnToGrid(SupplierGrid, 0, 60);
    FitColumnToGrid(PurposeGrid, 1, 60);
    FitColumnToGrid(OwnGrid, 1, 60);
}

void TOffersOnQuotaWnd::closeEvent(QCloseEvent* event)
{
    try {
        FinishEditing();
    } catch (...) {
    }
    TInventoryWnd::closeEvent(event);
}

void ShowOffersOnQuotaWnd(const QString& projectId)
{
    const QString id = projectId.isEmpty() ? ProposalWorksheetId(WS.Kodp, WS.Region, QDate::currentDate().year()) : projectId;
    DM->MainTR.CommitRetaining();
    TOffersOnQuotaWnd* window = TOffersOnQuotaWnd::CreateForProposal(nullptr, id);
    window->SetWorksheetMode(true);
    window->UpdateData();
    ShowInventoryWindow(window, true);
}

void RegisterOffersOnQuotaWindows()
{
    RegisterOpener(QStringLiteral("ShowOffersOnQuotaWnd"), [](const QVariantList& args) {
        ShowOffersOnQuotaWnd(args.value(0).toString());
        return QString();
    });
    RegisterWindowFactory(QStringLiteral("TOffersOnQuotaWnd"), [](const QVariantList& args) -> TVestraForm* {
        return TOffersOnQuotaWnd::CreateForProposal(nullptr, args.value(0).toString());
    });
}

}   // namespace waste

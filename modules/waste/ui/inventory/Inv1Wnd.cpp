#include "modules/waste/ui/inventory/Inv1Wnd.h"

#include "modules/waste/core/DM.h"
#include "modules/waste/core/WasteState.h"
#include "modules/waste/ui/SiblingLibraries.h"
#include "modules/waste/ui/WasteOpeners.h"
#include "modules/waste/ui/WastePrint.h"
#include "modules/waste/ui/WasteServices.h"
#include "modules/waste/ui/inventory/ConvValWnd.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/grids/GridColumnSpecs.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/DataSource.h"
#include "platform/text/Encoding.h"
#include "platform/text/TextRoutines.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/DBGridColumns.h"

#include <QFormLayout>
#include <QLabel>
#include <QMenu>
#include <QSplitter>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>

namespace waste {

namespace {

const QString Title = QStringLiteral("Сбор,переработка,обезвреживание,захоронение отходов (от сторонних организаций)");
const QString FillQuestion = QStringLiteral("Заполнить сбор,переработка,обезвреживание,захоронение отходов из ");

struct TPrintItem
{
    const char* Name;
    int Tag;
    const char* Caption;
};

const TPrintItem PrintItems[] = {
    {"Print1Act", 2, "Обезвреживание отходов на предприятии"}, {"Print2Act", 1, "Использование отходов на предприятии"},
    {"Print3Act", 3, "Захоронение отходов"}, {"Print4Act", 4, "Хранение отходов на предприятии"},
    {"Print5Act", 12, "Передача отходов"},
};

}   // namespace

TInv1Wnd::TInv1Wnd(QObject* owner, const QString& projectId, const QString& wasteId)
    : TInventoryWnd(owner, projectId, wasteId, Title, 1)
{
    setObjectName(QStringLiteral("Inv1Wnd"));
    HelpTopic = QStringLiteral("um07.htm");
    Scope.Group = IsGroupCollection(WS.Kodp);
    Wastes = CreateInventoryDataSet(QStringLiteral("Limit_phsv"), QStringLiteral("LIMIT_PHSV"));
    WasteSource = new TDataSource(Wastes);
    WASTE_SUPPLIERS = CreateInventoryDataSet(QStringLiteral("WASTE_SUPPLIERS"), QStringLiteral("WASTE_SUPPLIERS"));
    WASTE_SUPPLIERS->SetDataSource(WasteSource);
    WASTE_SUPPLIERS->BeforePost = [this](TDataSet* row) {
        if (row->FieldByName(QStringLiteral("ID"))->IsNull())
            StampChildRow(row, FieldText(Wastes, "ID"), ProjectId, DM->NewId());
    };
    SupplierSource = new TDataSource(WASTE_SUPPLIERS);
    WASTE_PURPOSES = CreateInventoryDataSet(QStringLiteral("WASTE_PURPOSES"), QStringLiteral("WASTE_PURPOSES"),
                                            [this](TDataSet*) { WASTE_WORK->ReQuery(); });
    WASTE_PURPOSES->SetDataSource(SupplierSource);
    WASTE_PURPOSES->PostAfterEdit = true;
    WASTE_PURPOSES->BeforePost = [this](TDataSet* row) {
        if (row->FieldByName(QStringLiteral("IDM"))->IsNull())
            StampChildRow(row, FieldText(WASTE_SUPPLIERS, "ID"), ProjectId, QString());
    };
    PurposeSource = new TDataSource(WASTE_PURPOSES);
    WASTE_PURPOPERATE = CreateInventoryDataSet(QStringLiteral("WASTE_PURPOPERATE"), QStringLiteral("WASTE_PURPOPERATE"));
    WASTE_PURPOPERATE->SetDataSource(PurposeSource);
    WASTE_PURPOPERATE->BeforePost = [this](TDataSet* row) {
        if (!row->FieldByName(QStringLiteral("ID"))->IsNull())
            return;
        StampChildRow(row, FieldText(WASTE_PURPOSES, "IDM"), ProjectId, DM->NewId());
        row->FieldByName(QStringLiteral("KCP"))->SetAsString(FieldText(WASTE_PURPOSES, "KCP"));
        row->FieldByName(QStringLiteral("OTYPE"))->SetAsInteger(1);
    };
    OperationSource = new TDataSource(WASTE_PURPOPERATE);
    WASTE_WORK = CreateWasteDataSet(this);
    WASTE_WORK->Name = QStringLiteral("WASTE_WORK");
    WASTE_WORK->SetDataSource(WasteSource);
    WorkSource = new TDataSource(WASTE_WORK);
    buildWindow();
    UpdateData();
    PageControl->setCurrentIndex(0);
}

TInv1Wnd::~TInv1Wnd()
{
    for (TKVGrid* grid : {WasteGrid, SupplierGrid, PurposeGrid, OperationGrid})
        grid->SetDataSource(nullptr);
    for (TDBEdit* edit : findChildren<TDBEdit*>())
        edit->SetDataSource(nullptr);
    WASTE_PURPOPERATE->SetDataSource(nullptr);
    WASTE_PURPOSES->SetDataSource(nullptr);
    WASTE_SUPPLIERS->SetDataSource(nullptr);
    WASTE_WORK->SetDataSource(nullptr);
    delete WorkSource;
    delete OperationSource;
    delete PurposeSource;
    delete SupplierSource;
    delete WasteSource;
}

void TInv1Wnd::buildWindow()
{
    const bool single = !Scope.WasteId.isEmpty();
    const auto action = [this](const QString& caption, const char* name, const QKeySequence& keys, auto slot) {
        return AddWindowAction(this, caption, name, keys, slot);
    };
    InsertAct = action(QStringLiteral("Ввод"), "InsertAct", QKeySequence(Qt::Key_Insert), [this] {
        if (activeGrid_ == WasteGrid)
            AddWaste();
        else if (activeGrid_ == SupplierGrid && !Wastes->IsEmpty())
            AddSupplier(0);
        else if (activeGrid_ == PurposeGrid && !WASTE_SUPPLIERS->IsEmpty())
            AddPurposes(0);
        else if (activeGrid_ == OperationGrid && !WASTE_PURPOSES->IsEmpty())
            AddPurpOperation(0);
    });
    DeleteAct = action(QStringLiteral("Удалить"), "DeleteAct", QKeySequence(Qt::CTRL | Qt::Key_Delete),
                       [this] { DeleteCurrent(); });
    DeleteInPeriodAct = action(QStringLiteral("Удалить в текущем периоде"), "DeleteInPeriodAct", QKeySequence(),
                               [this] { DeleteInCurrentPeriod(); });
    ClassifierAct = action(QStringLiteral("Классификатор"), "ClassifierAct", QKeySequence(Qt::Key_F3), [this] {
        if (activeGrid_ == SupplierGrid) {
            const QString field = SupplierGrid->SelectedField() ? SupplierGrid->SelectedField()->FieldName : QString();
            if (field.compare(QLatin1String("KDO"), Qt::CaseInsensitive) == 0)
                ChangeAddPar(QStringLiteral("kdo"), QStringLiteral("kltpo"), QStringLiteral("kdo<10"));
            else if (field.compare(QLatin1String("REG"), Qt::CaseInsensitive) == 0)
                ChangeAddPar(QStringLiteral("reg"), QStringLiteral("KLCITY"), QString());
            else
                AddSupplier(1);
        } else if (activeGrid_ == PurposeGrid) {
            AddPurposes(1);
        } else if (activeGrid_ == OperationGrid) {
            AddPurpOperation(1);
        }
    });
    UseAct = action(QStringLiteral("Использование"), "UseAct", QKeySequence(), [this] {
        RunOpener(QStringLiteral("ShowLocalTechWnd"), {FieldText(Wastes, "ID_WASTE"), FieldText(WASTE_PURPOSES, "KCP"), ProjectId});
    });
    InfoAct = action(QStringLiteral("Доп. инф."), "InfoAct", QKeySequence(), [this] {
        ShowDirectoryCard(QStringLiteral("ID"), !WS.Kodp.isEmpty() && !WS.ReadOnly);
    });
    FillFromHandlingAct = new QAction(QStringLiteral("Из блока \"Обращение с отходами\""), this);
    FillFromHandlingAct->setObjectName(QStringLiteral("FillFromHandlingAct"));
    connect(FillFromHandlingAct, &QAction::triggered, this, ShowingErrors(this, [this] { FillFromHandling(); }));

    BuildFileMenu({InsertAct, DeleteAct, ClassifierAct, FindAct});

    ToolBar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    ToolBar->addAction(InsertAct);
    if (Scope.Mode() == TSelectionMode::Period) {
        QMenu* deleteMenu = AddMenuButton(this, ToolBar, QStringLiteral("Удалить"));
        deleteMenu->addAction(DeleteInPeriodAct);
        deleteMenu->addAction(DeleteAct);
    } else {
        AddDeleteTool(DeleteAct);
    }
    for (QAction* tool : {ClassifierAct, UseAct, InfoAct})
        ToolBar->addAction(tool);
    FillMenu = AddMenuButton(this, ToolBar, QStringLiteral("Заполнить"));
    FillMenu->addAction(FillFromHandlingAct);
    ProjectMenu = FillMenu->addMenu(QStringLiteral("Из другого ПНООЛР"));
    connect(FillMenu, &QMenu::aboutToShow, this, ShowingErrors(this, [this] {
        FillProjectMenu(ProjectMenu, FillQuestion + QStringLiteral("ПНООЛР "), 700);
    }));
    PrintMenu = AddMenuButton(this, ToolBar, QStringLiteral("Печать"));
    for (const TPrintItem& item : PrintItems) {
        const QString caption = QString::fromUtf8(item.Caption);
        QAction* print = PrintMenu->addAction(
            WS.Guideline2014 ? caption : QStringLiteral("4.%1 ").arg(PrintActs.size() + 1) + caption);
        print->setObjectName(QString::fromLatin1(item.Name));
        print->setProperty("Tag", item.Tag);
        connect(print, &QAction::triggered, this, ShowingErrors(this, [this, tag = item.Tag] { Print(tag); }));
        PrintActs.append(print);
    }
    PrintMenu->menuAction()->setEnabled(WS.AppType == 1);
    for (QAction* tool : {PeriodAct, FindAct})
        ToolBar->addAction(tool);
    AddCloseButton();

    auto* splitter = new QSplitter(Qt::Horizontal, DocPanel);
    Body->addWidget(splitter, 1);
    const auto grid = [this](QWidget* parent, const char* name) {
        auto* created = new TKVGrid(parent);
        created->setObjectName(QString::fromLatin1(name));
        created->installEventFilter(this);
        return created;
    };
    WasteGrid = grid(splitter, "WasteGrid");
    WasteGrid->ReadOnly = true;
    AddGridColumns(WasteGrid, {{"KTV", "Код отхода", "Код отхода по РККО", 75},
                               {"NKTV", "Наименование", "Наименование отхода по РККО", 200},
                               {"KL_OP", "Кл. оп.", "Класс опасности", 40}});
    WasteGrid->SetDataSource(WasteSource);
    WasteGrid->setVisible(!single);

    auto* detail = new QWidget(splitter);
    detail->setObjectName(QStringLiteral("DetailPanel"));
    auto* detailColumn = new QVBoxLayout(detail);
    const auto edit = [](QWidget* parent, TDataSource* source, const QString& field) {
        auto* created = new TDBEdit(parent);
        created->setObjectName(field + QStringLiteral("Edit"));
        created->SetDataSource(source);
        created->SetDataField(field);
        created->setReadOnly(true);
        return created;
    };
    auto* wasteForm = AddWasteHeader(detail, WasteSource, UnitButton, [this] { ChangeUnit(); });
    detailColumn->addLayout(wasteForm);

    auto* supplierTitle = new QLabel(QStringLiteral("Поставщики отхода"), detail);
    detailColumn->addWidget(supplierTitle);
    SupplierGrid = grid(detail, "SupplierGrid");
    SupplierGrid->ReadOnly = true;
    AddGridColumns(SupplierGrid, {{"NAIM", "Наименование поставщика", "Наименование поставщика отходов", 200},
                                  {"KDO", "КТП", "Код территориального признака поступления отходов", 36},
                                  {"REG", "Код субъекта РФ", "Код субъекта РФ", 95}});
    SupplierGrid->SetDataSource(SupplierSource);
    SupplierGrid->OnTitleClick = [this](TColumn* column) { SupplierTitleClick(column->FieldName()); };
    SupplierGrid->OnDblClick = [this](QObject*) { ClassifierAct->trigger(); };
    detailColumn->addWidget(SupplierGrid, 1);

    PageControl = new QTabWidget(detail);
    PageControl->setObjectName(QStringLiteral("PageControl"));
    auto* supplierPage = new QWidget(PageControl);
    auto* supplierForm = new QFormLayout(supplierPage);
    supplierForm->addRow(QStringLiteral("Наименование поставщика:"), edit(supplierPage, SupplierSource, QStringLiteral("NAIM")));
    supplierForm->addRow(QStringLiteral("№ договора (при наличии):"), edit(supplierPage, SupplierSource, QStringLiteral("NDOG")));
    supplierForm->addRow(QStringLiteral("Территориальный признак поступления отхода"),
                         edit(supplierPage, SupplierSource, QStringLiteral("NKDO")));
    PageControl->addTab(supplierPage, QStringLiteral("Информация о поставщике"));

    auto* purposePage = new QWidget(PageControl);
    auto* purposeColumn = new QVBoxLayout(purposePage);
    purposeColumn->addWidget(new QLabel(QStringLiteral("Цель поступления отхода и его количество"), purposePage));
    PurposeGrid = grid(purposePage, "PurposeGrid");
    AddGridColumns(PurposeGrid, {{"KCP", "Код", "Код цели поступления отходов", 40},
                                 {"NKCP", "Цель поступления отхода", "", 200},
                                 {"KOLOTX", "Кол-во отхода", "Количество отходов,поступившее от предприятия", 96},
                                 {"FACT", "Кол-во отхода, т", "Количество отходов,поступившее от предприятия, т.", 96}});
    PurposeGrid->SetDataSource(PurposeSource);
    // Only the quantities are typed; code and purpose come from the classifier.
    PurposeGrid->Columns()[0]->SetReadOnly(true);
    PurposeGrid->Columns()[1]->SetReadOnly(true);
    PurposeGrid->OnDblClick = [this](QObject*) { ClassifierAct->trigger(); };
    purposeColumn->addWidget(PurposeGrid, 1);
    // The totals under the quantity columns.
    PurposeTotals = NewGridTotals(purposePage, QStringLiteral("Итого поступило отхода:"), WorkSource, "TOTALT", "TOTAL");
    TotalEdit = PurposeTotals.Units;
    TotalTEdit = PurposeTotals.Tonnes;
    purposeColumn->addWidget(PurposeTotals.Row);
    purposeColumn->addWidget(new QLabel(QStringLiteral("Операции по обращению с отходом"), purposePage));
    OperationGrid = grid(purposePage, "OperationGrid");
    OperationGrid->ReadOnly = true;
    AddGridColumns(OperationGrid, {{"CODE", "Код", "Код операции", 80},
                                   {"NAME", "Наименование", "Наименование операции по обращению с отходом", 200}});
    OperationGrid->SetDataSource(OperationSource);
    purposeColumn->addWidget(OperationGrid, 1);
    PageControl->addTab(purposePage, QStringLiteral("Цель поступления отхода"));
    detailColumn->addWidget(PageControl, 2);
    connect(PageControl, &QTabWidget::currentChanged, this, [this] { ResizeAll(); });
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({380, 720});

    if (single)
        for (QWidget* hidden : std::initializer_list<QWidget*>{UnitButton})
            hidden->hide();
    if (single) {
        InfoAct->setVisible(false);
        FillMenu->menuAction()->setVisible(false);
    }
    if (HostMode()) {
        for (QAction* hidden : {InsertAct, DeleteAct, ClassifierAct}) {
            hidden->setVisible(false);
            hidden->setEnabled(false);
        }
        UnitButton->setEnabled(false);
        MoveToolsToHost({FindAct, InfoAct, PrintMenu->menuAction(), UseAct, PeriodAct});
    }
    Wastes->AfterScroll = [this](TDataSet*) { SetEIView(); UpdateActions(); };
    WASTE_PURPOSES->AfterScroll = [this](TDataSet*) { SetView(); UpdateActions(); };
    activeGrid_ = single ? SupplierGrid : WasteGrid;
}

void TInv1Wnd::UpdateActions()
{
    const bool editable = !WS.ReadOnly && !HostMode();
    const bool hasRows = activeGrid_ && activeGrid_->DataSource() && activeGrid_->DataSource()->DataSet() &&
                         !activeGrid_->DataSource()->DataSet()->IsEmpty();
    InsertAct->setEnabled(editable && (activeGrid_ == WasteGrid || (activeGrid_ == SupplierGrid && !Wastes->IsEmpty()) ||
                                       (activeGrid_ == PurposeGrid && !WASTE_SUPPLIERS->IsEmpty()) ||
                                       (activeGrid_ == OperationGrid && !WASTE_PURPOSES->IsEmpty())));
    DeleteAct->setEnabled(editable && hasRows);
    DeleteInPeriodAct->setEnabled(editable && activeGrid_ == WasteGrid && hasRows &&
                                  Scope.Mode() == TSelectionMode::Period);
    ClassifierAct->setEnabled(editable && hasRows && activeGrid_ != WasteGrid);
    InfoAct->setEnabled(activeGrid_ == WasteGrid && !Wastes->IsEmpty());
    const int purpose = WASTE_PURPOSES->Active() && !WASTE_PURPOSES->IsEmpty()
                            ? WASTE_PURPOSES->FieldByName(QStringLiteral("KCP"))->AsInteger()
                            : 0;
    UseAct->setEnabled(activeGrid_ == PurposeGrid && (purpose == 1 || purpose == 2));
}

void TInv1Wnd::UpdateData()
{
    OpenWasteRows();
    supplierOrder_ = QStringLiteral("NAIM");
    openSupplers(supplierOrder_);
    OpenNamed(WASTE_PURPOSES, {QStringLiteral("select * from WASTE_PURPOSES where IDM=:ID"), {}});
    OpenNamed(WASTE_PURPOPERATE, {QStringLiteral("select * from WASTE_PURPOPERATE where IDM=:IDM and KCP=:KCP order by CODE"), {}});
    OpenNamed(WASTE_WORK, {QStringLiteral("select sum(kolotx) TOTAL, sum(fact) TOTALT  from WASTE_PURPOSES where "
                                          "exists(select ID from WASTE_SUPPLIERS where WASTE_PURPOSES.IDM=WASTE_SUPPLIERS.ID "
                                          "and WASTE_SUPPLIERS.IDM=:ID)"),
                           {}});
    for (const char* field : {"TOTAL", "TOTALT"})
        if (auto* total = dynamic_cast<TNumericField*>(WASTE_WORK->FieldByName(QString::fromLatin1(field))))
            total->DisplayFormat = QStringLiteral("#0.000000");
    WASTE_PURPOSES->First();
    SetView();
    SetEIView();
    UpdateActions();
}

void TInv1Wnd::openSupplers(const QString& field)
{
    QString sql = QStringLiteral("select * from WASTE_SUPPLIERS where IDM=:ID");
    // The order names one of the supplier grid's own fields.
    if (!field.isEmpty() && SupplierGrid->FindColumnByField(field.toUpper()))
        sql += QStringLiteral(" order by ") + field.toUpper() + (supplierDescending_ ? QStringLiteral(" DESC") : QString());
    OpenNamed(WASTE_SUPPLIERS, {sql, {}});
}

void TInv1Wnd::SupplierTitleClick(const QString& field)
{
    if (field.compare(supplierOrder_, Qt::CaseInsensitive) == 0)
        supplierDescending_ = !supplierDescending_;
    else
        supplierDescending_ = false;
    supplierOrder_ = field.toUpper();
    openSupplers(supplierOrder_);
}

void TInv1Wnd::SetView()
{
    const int purpose = WASTE_PURPOSES->Active() && !WASTE_PURPOSES->IsEmpty()
                            ? WASTE_PURPOSES->FieldByName(QStringLiteral("KCP"))->AsInteger()
                            : 0;
    if (purpose == 2) {
        UseAct->setText(QStringLiteral("Обезвреживание"));
        UseAct->setToolTip(QStringLiteral("Обезвреживание отхода"));
    } else {
        UseAct->setText(QStringLiteral("Использование"));
        UseAct->setToolTip(QStringLiteral("Использоавние отхода"));
    }
    OperationGrid->setVisible(!(purpose == 3 || purpose > 4));
}

void TInv1Wnd::SetEIView()
{
    const int unit = Wastes->Active() && !Wastes->IsEmpty() ? Wastes->FieldByName(QStringLiteral("KEI"))->AsInteger() : 0;
    TColumn* quantity = PurposeGrid->Columns()[2];
    quantity->SetTitle(unit == 113 ? QStringLiteral("Кол-во отхода, м3")
                                   : unit == 796 ? QStringLiteral("Кол-во отхода, шт") : QStringLiteral("Кол-во отхода, т"));
    TColumn* tonnes = PurposeGrid->Columns()[3];
    const bool inTonnes = unit == 168;
    tonnes->SetWidth(inTonnes ? 0 : 96);
    tonnes->SetVisible(!inTonnes);
    PlaceGridTotals(PurposeTotals, PurposeGrid, 3, 2);
}

void TInv1Wnd::ResizeAll()
{
    if (!WasteGrid)
        return;
    const auto fit = [](TKVGrid* grid, int column, int others) {
        grid->Columns()[column]->SetWidth(std::max(40, grid->viewport()->width() - others));
    };
    fit(WasteGrid, 1, WasteGrid->Columns()[0]->Width() + WasteGrid->Columns()[2]->Width() + 17);
    fit(SupplierGrid, 0, SupplierGrid->Columns()[1]->Width() + SupplierGrid->Columns()[2]->Width() + 16);
    fit(PurposeGrid, 1, PurposeGrid->Columns()[0]->Width() + PurposeGrid->Columns()[2]->Width() +
                            PurposeGrid->Columns()[3]->Width() + 18);
    fit(OperationGrid, 1, OperationGrid->Columns()[0]->Width() + 14);
    PlaceGridTotals(PurposeTotals, PurposeGrid, 3, 2);
}

QString TInv1Wnd::wastePart() const
{
    return FieldText(Wastes, "KTV") + QLatin1Char(' ') + FieldText(Wastes, "NKTV") + QStringLiteral(" ID_WASTE=") +
           FieldText(Wastes, "ID_WASTE");
}

QString TInv1Wnd::supplierNote(const QString& head) const
{
    return head + QStringLiteral(", поставщик ") + FieldText(WASTE_SUPPLIERS, "NAIM") + QStringLiteral(" для отхода ") +
           wastePart();
}

void TInv1Wnd::AddWaste()
{
    AddWastesFromDirectory(QStringLiteral("Сбор, переработка. Добавлен перечень отходов ПНООЛР ID_LIMIT=") + ProjectId);
    ResizeAll();
    UpdateActions();
}

void TInv1Wnd::AddSupplier(int mode)
{
    Siblings.CatSetFactory(ToWin1251(WS.Kodp).constData());
    Siblings.CatSetParam("VID_INVDOG", "1");
    const QString current = mode == 1 ? FieldText(WASTE_SUPPLIERS, "IDDOG") : QString();
    const QString contract = PickClassifierCode(
        QStringLiteral("INVDOG"), 1, 1, QStringLiteral("kodp starting with ") + SqlTextLiteral(WS.Kodp) + QStringLiteral(" and VID<=3"),
        current);
    Siblings.CatCloseKl();
    SetToTop();
    if (contract.isEmpty())
        return;
    if (mode == 0)
        InsertRow(WASTE_SUPPLIERS);
    else if (WASTE_SUPPLIERS->State() == dsBrowse)
        WASTE_SUPPLIERS->Edit();
    WASTE_SUPPLIERS->FieldByName(QStringLiteral("IDDOG"))->SetAsString(contract);
    WASTE_SUPPLIERS->FieldByName(QStringLiteral("REG"))->SetAsString(
        DM->GetSqlValue(QStringLiteral("select REGD from INVDOG where ID=?"), {contract}));
    WASTE_SUPPLIERS->Post();
    WASTE_SUPPLIERS->ReQueryAndRelocate(QStringLiteral("ID"));
    Journal(QStringLiteral("Сбор, переработка. Добавлен поставщик отхода ") + FieldText(WASTE_SUPPLIERS, "NAIM") +
                QStringLiteral(" для отхода ") + wastePart() + QStringLiteral(" ПНООЛР ID_LIMIT=") + ProjectId,
            QStringLiteral("WASTE_SUPPLIERS"), FieldText(WASTE_SUPPLIERS, "ID"), false);
    UpdateActions();
}

void TInv1Wnd::AddPurposes(int mode)
{
    const QString code = PickAbsentPurpose(WASTE_PURPOSES);
    if (code.isEmpty())
        return;
    if (mode == 0)
        InsertRow(WASTE_PURPOSES);
    else if (WASTE_PURPOSES->State() == dsBrowse)
        WASTE_PURPOSES->Edit();
    WASTE_PURPOSES->FieldByName(QStringLiteral("KCP"))->SetAsString(code);
    WASTE_PURPOSES->Post();
    WASTE_PURPOSES->ReQuery();
    WASTE_PURPOSES->Locate(QStringLiteral("KCP"), code.toInt(), {});
    Journal(supplierNote(QStringLiteral("Сбор, переработка. Добавлена цель поступления отхода ") +
                         FieldText(WASTE_PURPOSES, "NKCP")) +
                QStringLiteral(" ПНООЛР ID_LIMIT=") + ProjectId,
            QStringLiteral("WASTE_PURPOSES"), FieldText(WASTE_PURPOSES, "IDM"), false);
    SetView();
    UpdateActions();
}

void TInv1Wnd::AddPurpOperation(int mode)
{
    if (!PickPurposeOperation(WASTE_PURPOSES, WASTE_PURPOPERATE, mode == 0))
        return;
    const QString name = FieldText(WASTE_PURPOPERATE, "NAME");
    Journal(QStringLiteral("Сбор, переработка. Добавлена операция по обращению с отходом ") + name +
                QStringLiteral(" цель - ") + supplierNote(FieldText(WASTE_PURPOSES, "NKCP")) +
                QStringLiteral(" ПНООЛР ID_LIMIT=") + ProjectId,
            QStringLiteral("WASTE_PURPOPERATE"), FieldText(WASTE_PURPOPERATE, "ID"), false);
    UpdateActions();
}

void TInv1Wnd::ChangeAddPar(const QString& column, const QString& classifier, const QString& filter)
{
    const QString code = PickClassifierCode(classifier, 0, 1, filter, WASTE_SUPPLIERS->FieldByName(column)->AsString());
    if (code.isEmpty())
        return;
    WASTE_SUPPLIERS->Edit();
    WASTE_SUPPLIERS->FieldByName(column)->SetAsString(code);
    WASTE_SUPPLIERS->Post();
    WASTE_SUPPLIERS->ReQueryAndRelocate(QStringLiteral("ID"));
}

void TInv1Wnd::DeleteCurrent()
{
    if (!activeGrid_ || !activeGrid_->DataSource() || activeGrid_->DataSource()->DataSet()->IsEmpty())
        return;
    QString question;
    QString note;
    QString table;
    QString rowId;
    TDataSet* set = activeGrid_->DataSource()->DataSet();
    if (activeGrid_ == WasteGrid) {
        question = QStringLiteral("Удалить ") + FieldText(Wastes, "NKTV") + QStringLiteral(" (") + FieldText(Wastes, "KTV") + QStringLiteral(")?");
        note = QStringLiteral("Сбор, переработка. Удален отход ") + wastePart();
        table = QStringLiteral("LIMIT_PHSV");
        rowId = FieldText(Wastes, "ID");
    } else if (activeGrid_ == SupplierGrid) {
        question = QStringLiteral("Удалить ") + FieldText(WASTE_SUPPLIERS, "NAIM") + QStringLiteral("?");
        note = QStringLiteral("Сбор, переработка. Удален поставщик отхода ") + FieldText(WASTE_SUPPLIERS, "NAIM") +
               QStringLiteral(" для отхода ") + wastePart();
        table = QStringLiteral("WASTE_SUPPLIERS");
        rowId = FieldText(WASTE_SUPPLIERS, "ID");
    } else if (activeGrid_ == PurposeGrid) {
        question = QStringLiteral("Удалить \"") + FieldText(WASTE_PURPOSES, "NKCP") + QStringLiteral("\"?");
        note = supplierNote(QStringLiteral("Сбор, переработка. Удалена цель поступления отхода ") + FieldText(WASTE_PURPOSES, "NKCP"));
        table = QStringLiteral("WASTE_PURPOSES");
        rowId = FieldText(WASTE_PURPOSES, "IDM");
    } else {
        question = QStringLiteral("Удалить \"") + FieldText(WASTE_PURPOPERATE, "NAME") + QStringLiteral("\"?");
        note = QStringLiteral("Сбор, переработка. Удалена операция по обращению с отходом ") + FieldText(WASTE_PURPOPERATE, "NAME") +
               QStringLiteral(" цель - ") + supplierNote(FieldText(WASTE_PURPOSES, "NKCP"));
        table = QStringLiteral("WASTE_PURPOPERATE");
        rowId = FieldText(WASTE_PURPOPERATE, "ID");
    }
    if (Ask(question) != QMessageBox::Yes)
        return;
    Journal(note + QStringLiteral(" из ПНООЛР ID_LIMIT=") + ProjectId, table, rowId, true);
    set->Delete();
    WASTE_WORK->ReQuery();
    UpdateActions();
}

void TInv1Wnd::ChangeUnit()
{
    if (Wastes->IsEmpty())
        return;
    const QString waste = FieldText(Wastes, "ID_WASTE");
    const int unit = SelectWasteUnit(waste, QStringLiteral("KEI"), QStringLiteral("kleik"),
                                     QStringLiteral("kei=113 or kei=168 or kei=796"), FieldText(Wastes, "KEI"));
    Wastes->ReQueryAndRelocate(QStringLiteral("ID"));
    SetEIView();
    if (unit != 0 && unit != 168)
        ShowUnitConversionWnd(waste, unit);
}

void TInv1Wnd::FillFromHandling()
{
    if (Ask(FillQuestion + QStringLiteral("блока \"Обращение с отходами\"?\r\nРанее занесенные данные будут утеряны")) !=
        QMessageBox::Yes)
        return;
    if (!AskPeriod())
        return;
    DM->GetSqlValue(QStringLiteral("select RESULT from WASTE_MAKESTLIST(?, ?, ?, ?, ?, 5)"),
                    {WS.Kodp, WS.Region, Scope.PeriodStart, Scope.PeriodEnd, ProjectId});
    UpdateData();
    ResizeAll();
}

void TInv1Wnd::Print(int reportType)
{
    FinishEditing();
    WS.ReportType = reportType;
    WS.ReportId = ProjectId;
    WS.PeriodStart = Scope.PeriodStart;
    WS.PeriodEnd = Scope.PeriodEnd;
    const bool noEnterprise = WS.Kodp.isEmpty();
    if (noEnterprise && !Wastes->IsEmpty())
        WS.Kodp = FieldText(Wastes, "KODP");
    ShowEngineReport(Scope.Mode() == TSelectionMode::Project ? QStringLiteral("Лимиты_Обезвр.dbr")
                                                             : QStringLiteral("Лимиты_ОбезврПер.dbr"));
    if (noEnterprise)
        WS.Kodp.clear();
}

void TInv1Wnd::FinishEditing()
{
    for (TDataSet* set : std::initializer_list<TDataSet*>{Wastes, WASTE_SUPPLIERS, WASTE_PURPOSES, WASTE_PURPOPERATE})
        PostPendingEdit(set);
}

void RegisterInventoryWindows()
{
    RegisterOpener(QStringLiteral("ShowInv1WndForLimit"), [](const QVariantList& args) {
        ShowInventoryWindow(new TInv1Wnd(nullptr, args.value(0).toString(), QString()), true);
        return QString();
    });
    RegisterOpener(QStringLiteral("ShowInv1WndForWaste"), [](const QVariantList& args) {
        const QString waste = args.value(0).toString();
        auto* window = new TInv1Wnd(nullptr, QString(), waste);
        if (!waste.isEmpty())
            window->resize(window->width(), 580);
        ShowInventoryWindow(window, false);
        return QString();
    });
    RegisterWindowFactory(QStringLiteral("TInv1Wnd"), [](const QVariantList& args) -> TVestraForm* {
        return new TInv1Wnd(nullptr, args.value(0).toString(), QString());
    });
}

}   // namespace waste

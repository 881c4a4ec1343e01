#include "modules/ecopassport/ui/tables/ProductionStructureWnd.h"

#include "modules/ecopassport/core/DM.h"
#include "modules/ecopassport/core/tables/ProductionTables.h"
#include "modules/ecopassport/ui/tables/ListWindowParts.h"
#include "modules/ecopassport/ui/tables/TableServices.h"

#include "shared/data/ModuleSettings.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/forms/FormControls.h"
#include "shared/forms/ModuleDM.h"
#include "shared/grids/GridColumnSpecs.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/Field.h"
#include "platform/data/FieldClasses.h"
#include "platform/data/Params.h"
#include "platform/db/IBTransaction.h"
#include "platform/text/TextRoutines.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/DBMemo.h"
#include "platform/ui/MessageBoxes.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QResizeEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QSplitter>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace naturecard {

namespace {

// The name a row is asked to be deleted by.
QString RowName(const TDataSet* dataSet)
{
    for (const char* name : {"NNZ", "NKP", "NKTP", "NKTO", "NKOB"})
        if (const TField* field = dataSet->FindField(QString::fromLatin1(name)))
            return field->AsString();
    return QString();
}

}   // namespace

TwT42::TwT42(QWidget* parent) : TPassportListForm(parent)
{
    setObjectName(QStringLiteral("wT42"));
    setWindowTitle(QStringLiteral("Производство,  технологический  процесс,  оборудование, таблица 4.2"));
    setMinimumSize(630, 470);
    kvDataSet->SetTablename(QStringLiteral("TABLE42"));

    details_[0] = MakeDetailList(QStringLiteral("TABLE42L1"), DataSource,
                                 QStringLiteral("select * from TABLE42L1 where ID42=:ID order by KP"), QStringLiteral("ID42"));
    TABLE42L1 = details_[0].get();
    Source1 = new TDataSource(TABLE42L1);
    details_[1] = MakeDetailList(QStringLiteral("TABLE42L2"), Source1,
                                 QStringLiteral("select * from TABLE42L2 where ID42=:ID order by KTP"), QStringLiteral("ID42"));
    TABLE42L2 = details_[1].get();
    Source2 = new TDataSource(TABLE42L2);
    details_[2] = MakeDetailList(QStringLiteral("TABLE42L3"), Source2,
                                 QStringLiteral("select * from TABLE42L3 where ID42=:ID order by NTO"), QStringLiteral("ID42"));
    TABLE42L3 = details_[2].get();
    Source3 = new TDataSource(TABLE42L3);
    details_[3] = MakeDetailList(QStringLiteral("TABLE42L4"), Source2, QString(), QStringLiteral("ID42"));
    TABLE42L4 = details_[3].get();
    Source4 = new TDataSource(TABLE42L4);
    TABLE42L4->AddField<TStringField>(QStringLiteral("NKOB"), fkCalculated)->Size = 60;
    TABLE42L4->OnCalcFields = [](TDataSet* d) {
        const TField* kob = d->FieldByName(QStringLiteral("KOB"));
        d->FieldByName(QStringLiteral("NKOB"))->SetAsString(
            kob->IsNull() || !DM ? QString()
                                 : DM->PeekSqlValue(QStringLiteral("select name from klobob where kodp=:KODP and kob=:KOB"),
                                                    {CurKODP, kob->AsInteger()}));
    };
    TABLE42L4->BeforePost = [this](TDataSet* d) {
        if (TField* id = d->FieldByName(QStringLiteral("ID")); id->IsNull()) {
            id->SetAsString(ModuleDM()->NewId());
            TkvIBDataSet* parent = EquipmentUnderOperations(kvDataSet->FieldByName(QStringLiteral("INCL_TO"))->AsVariant())
                                       ? TABLE42L3 : TABLE42L2;
            d->FieldByName(QStringLiteral("ID42"))->SetAsVariant(parent->FieldByName(QStringLiteral("ID"))->AsVariant());
        }
    };
    TABLE42L4->AfterScroll = [this](TDataSet*) { showFlags(); };
    TABLE42L4->AfterOpen = [this](TDataSet*) { showFlags(); };

    AddAct->setToolTip(QStringLiteral("Добавить производство"));
    AddAct->setShortcut(QKeySequence(Qt::Key_Insert));
    DelAct->setToolTip(QStringLiteral("Удалить производство"));
    DelAct->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Delete));
    DelAct->disconnect(this);
    connect(AddAct, &QAction::triggered, this, ShowingErrors(this, [this] { AddActExecute(); }));
    connect(DelAct, &QAction::triggered, this, ShowingErrors(this, [this] { DelActExecuteOnFocus(); }));
    PrintGostAct = AddFormAction(this, "PrintGostAct", QStringLiteral("по ГОСТ Р 17.0.0.06 - 2000"), QString(),
                                 QKeySequence(Qt::CTRL | Qt::Key_P));
    PrintModifiedAct = AddFormAction(this, "PrintModifiedAct", QStringLiteral("измененная форма"));
    OperationAct = AddFormAction(this, "OperationAct", QStringLiteral("Техн. оп."), QStringLiteral("Технологическая операция"));
    OperationAct->setCheckable(true);
    connect(PrintGostAct, &QAction::triggered, this, ShowingErrors(this, [this] { Print(false); }));
    connect(PrintModifiedAct, &QAction::triggered, this, ShowingErrors(this, [this] { Print(true); }));
    connect(OperationAct, &QAction::triggered, this, ShowingErrors(this, [this] { OperationActExecute(); }));
    TopToolBar->clear();
    QMenu* file = AddMenuButton(this, TopToolBar, QStringLiteral("Файл"));
    file->addAction(AddAct);
    file->addAction(DelAct);
    file->addAction(CloseAct);

    ToolBar1->addAction(AddAct);
    ToolBar1->addAction(DelAct);
    QMenu* print = AddMenuButton(this, ToolBar1, QStringLiteral("Печать"));
    print->addAction(PrintGostAct);
    print->addAction(PrintModifiedAct);
    ToolBar1->addAction(OperationAct);
    ToolBar1->addAction(CloseAct);

    auto* halves = new QSplitter(this);
    auto* left = new QWidget(halves);
    auto* leftLayout = new QVBoxLayout(left);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    ShopsGrid = ListGrid("ShopsGrid", DataSource, left, {});
    SetGridColumns(ShopsGrid, {{"NZ", "Номер", "Номер цеха", 60}, {"NNZ", "Наименование", "Наименование цеха", 200}});
    ProductionsGrid = ListGrid("ProductionsGrid", Source1, left, {});
    SetGridColumns(ProductionsGrid, {{"KP", "Код", "Код по ОКП", 60}, {"NKP", "Наименование", "Наименование производства", 200}});
    ProductionsGrid->ReadOnly = true;
    ProcessesGrid = ListGrid("ProcessesGrid", Source2, left, {});
    SetGridColumns(ProcessesGrid,
                   {{"KTP", "Код", "Код по ОКП", 60}, {"NKTP", "Наименование", "Наименование технологического процесса", 200}});
    ProcessesGrid->ReadOnly = true;
    leftLayout->addWidget(ListCaption(QStringLiteral("Цех"), left));
    leftLayout->addWidget(ShopsGrid, 1);
    leftLayout->addWidget(ListCaption(QStringLiteral("Производство"), left));
    leftLayout->addWidget(ProductionsGrid, 1);
    leftLayout->addWidget(ListCaption(QStringLiteral("Технологический   процесс"), left));
    leftLayout->addWidget(ProcessesGrid, 1);

    auto* right = new QWidget(halves);
    auto* rightLayout = new QVBoxLayout(right);
    rightLayout->setContentsMargins(0, 0, 0, 0);
    OperationPanel = new QWidget(right);
    OperationPanel->setObjectName(QStringLiteral("OperationPanel"));
    auto* operationLayout = new QVBoxLayout(OperationPanel);
    operationLayout->setContentsMargins(0, 0, 0, 0);
    OperationsGrid = ListGrid("OperationsGrid", Source3, OperationPanel, {});
    SetGridColumns(OperationsGrid, {{"NTO", "Номер", "Порядковый номер технологической операции", 50},
                                    {"KTO", "Код", "Код по ОКП", 60},
                                    {"NKTO", "Наименование", "Наименование технологической операции", 200}});
    OperationsGrid->Column(1)->SetReadOnly(true);
    OperationsGrid->Column(2)->SetReadOnly(true);
    operationLayout->addWidget(ListCaption(QStringLiteral("Технологическая операция"), OperationPanel));
    operationLayout->addWidget(OperationsGrid, 1);
    rightLayout->addWidget(OperationPanel, 1);
    EquipmentGrid = ListGrid("EquipmentGrid", Source4, right, {});
    SetGridColumns(EquipmentGrid, {{"IN_", "Инв. номер", "Инвентарный номер или номер позиции по  планировке", 70},
                                   {"NKOB", "Наименование", "Наименование по технической документации на оборудование", 200}});
    EquipmentGrid->Column(1)->SetReadOnly(true);
    rightLayout->addWidget(ListCaption(QStringLiteral("Оборудование"), right));
    rightLayout->addWidget(EquipmentGrid, 1);

    auto* details = new QWidget(right);
    details->setObjectName(QStringLiteral("EquipmentDetails"));
    auto* detailLayout = new QGridLayout(details);
    detailLayout->addWidget(new QLabel(QStringLiteral("Тип, модель, марка:"), details), 0, 0);
    MarMemo = new TDBMemo(details);
    MarMemo->setObjectName(QStringLiteral("MAR1"));
    MarMemo->SetDataSource(Source4);
    MarMemo->SetDataField(QStringLiteral("MAR1"));
    MarMemo->setMaximumHeight(48);
    detailLayout->addWidget(MarMemo, 0, 1, 1, 3);
    detailLayout->addWidget(new QLabel(QStringLiteral("Наименование\r\nгруппировки\r\nоборудования по ОКП:"), details), 1, 0);
    OkpMemo = new TDBMemo(details);
    OkpMemo->setObjectName(QStringLiteral("NOKP"));
    OkpMemo->SetDataSource(Source4);
    OkpMemo->SetDataField(QStringLiteral("NOKP"));
    OkpMemo->setReadOnly(true);
    OkpMemo->setMaximumHeight(48);
    detailLayout->addWidget(OkpMemo, 1, 1, 1, 2);
    OkpButton = new QToolButton(details);
    OkpButton->setObjectName(QStringLiteral("OkpButton"));
    OkpButton->setText(QStringLiteral("..."));
    detailLayout->addWidget(OkpButton, 1, 3);
    auto* flags = new QGroupBox(QStringLiteral("Признак поступления ЗВ"), details);
    auto* flagLayout = new QGridLayout(flags);
    AtBox = new QCheckBox(QStringLiteral("Воздух"), flags);
    BoBox = new QCheckBox(QStringLiteral("Вода"), flags);
    TvBox = new QCheckBox(QStringLiteral("Отходы"), flags);
    flagLayout->addWidget(AtBox, 0, 0);
    flagLayout->addWidget(BoBox, 0, 1);
    flagLayout->addWidget(TvBox, 0, 2);
    flagLayout->addWidget(new QLabel(QStringLiteral("Номер\r\nисточника:"), flags), 1, 0);
    NizEdit = BoundEdit(flags, Source4, QStringLiteral("NIZ"), false);
    flagLayout->addWidget(NizEdit, 1, 1, 1, 2);
    detailLayout->addWidget(flags, 2, 0, 1, 2);
    auto* hours = new QGroupBox(QStringLiteral("Время работы:"), details);
    auto* hourLayout = new QGridLayout(hours);
    hourLayout->addWidget(new QLabel(QStringLiteral("ч/сут:"), hours), 0, 0);
    VrsEdit = BoundEdit(hours, Source4, QStringLiteral("VRS"), false);
    hourLayout->addWidget(VrsEdit, 0, 1);
    hourLayout->addWidget(new QLabel(QStringLiteral("дн/год:"), hours), 1, 0);
    VrgEdit = BoundEdit(hours, Source4, QStringLiteral("VRG"), false);
    hourLayout->addWidget(VrgEdit, 1, 1);
    detailLayout->addWidget(hours, 2, 2, 1, 2);
    rightLayout->addWidget(details);
    halves->addWidget(left);
    halves->addWidget(right);

    AddContent(halves, 1);


    connect(OkpButton, &QToolButton::clicked, this, ShowingErrors(this, [this] { PickGrouping(); }));
    const std::pair<QCheckBox*, const char*> boxes[] = {{AtBox, "AT_"}, {BoBox, "BO"}, {TvBox, "TV"}};
    for (const auto& [box, field] : boxes)
        connect(box, &QCheckBox::clicked, this,
                ShowingErrors(this, [this, box = box, field = QString::fromLatin1(field)] { FlagClicked(box, field); }));
    ProductionsGrid->OnDblClick = [this](QObject*) { ShowingErrors(this, [this] { PickProduction(); })(); };
    ProcessesGrid->OnDblClick = [this](QObject*) { ShowingErrors(this, [this] { PickProcess(); })(); };
    OperationsGrid->OnDblClick = [this](QObject*) {
        if (OperationsGrid->SelectedIndex() >= 1)
            ShowingErrors(this, [this] { PickOperation(); })();
    };
    EquipmentGrid->OnDblClick = [this](QObject*) {
        if (EquipmentGrid->SelectedIndex() == 1)
            ShowingErrors(this, [this] { PickEquipment(); })();
    };
    UpdateActionsOnFocusChange();

    openShops();
    setWindowState(windowState() | Qt::WindowMaximized);
}

TwT42::~TwT42()
{
    for (TKVGrid* grid : {ShopsGrid, ProductionsGrid, ProcessesGrid, OperationsGrid, EquipmentGrid})
        grid->SetDataSource(nullptr);
    for (TDBMemo* memo : {MarMemo, OkpMemo})
        memo->SetDataSource(nullptr);
    for (TDBEdit* edit : {NizEdit, VrsEdit, VrgEdit})
        edit->SetDataSource(nullptr);
    for (auto& detail : details_)
        detail->SetDataSource(nullptr);
    for (TDataSource* source : {Source4, Source3, Source2, Source1})
        delete source;
}

void TwT42::openShops()
{
    for (TkvIBDataSet* detail : {TABLE42L4, TABLE42L3, TABLE42L2, TABLE42L1})
        detail->Close();
    ShopsGrid->ReadOnly = summary_ || ReadOnlyMode;
    OpenPassportList(kvDataSet, Table42Select(summary_), summary_);
    for (TkvIBDataSet* detail : {TABLE42L1, TABLE42L2, TABLE42L3})
        detail->Open();
    applyMode();
    UpdateActions();
}

void TwT42::applyMode()
{
    TABLE42L4->CloseAndClearSql();
    const bool underOperations = kvDataSet->Active() && !kvDataSet->IsEmpty() &&
                                 EquipmentUnderOperations(kvDataSet->FieldByName(QStringLiteral("INCL_TO"))->AsVariant());
    TABLE42L4->SetDataSource(underOperations ? Source3 : Source2);
    OperationPanel->setVisible(underOperations);
    OperationAct->setChecked(underOperations);
    TABLE42L4->SelectSQL().SetText(QStringLiteral("select * from TABLE42L4 where ID42=:ID order by KOKP,MAR1,IN_"));
    TABLE42L4->Open();
}

void TwT42::SetSummaryMode(bool value)
{
    if (value == summary_)
        return;
    summary_ = value;
    openShops();
}

TkvIBDataSet* TwT42::focusedList() const
{
    TkvIBDataSet* const lists[] = {kvDataSet, TABLE42L1, TABLE42L2, TABLE42L3, TABLE42L4};
    const int focused = FocusedControl({ShopsGrid, ProductionsGrid, ProcessesGrid, OperationsGrid, EquipmentGrid});
    return focused < 0 ? nullptr : lists[focused];
}

void TwT42::AddActExecute()
{
    if (summary_)
        return;
    TkvIBDataSet* list = focusedList();
    if (!list || !list->Active())
        return;
    if (list == kvDataSet) {
        if (kvDataSet->CanInsert)
            kvDataSet->Append();
        return;
    }
    TkvIBDataSet* parent = list == TABLE42L1   ? kvDataSet
                           : list == TABLE42L2 ? TABLE42L1
                           : list == TABLE42L3 ? TABLE42L2
                                               : static_cast<TkvIBDataSet*>(TABLE42L4->DataSource()->DataSet());
    if (RowSaved(parent))
        list->Append();
}

void TwT42::DelActExecuteOnFocus()
{
    if (summary_)
        return;
    TkvIBDataSet* list = focusedList();
    if (!list || !list->Active() || list->IsEmpty() || !list->CanDelete)
        return;
    if (AskToDelete(this, RowName(list)))
        list->Delete();
}

void TwT42::OperationActExecute()
{
    const QVariant current = kvDataSet->Active() && !kvDataSet->IsEmpty()
        ? kvDataSet->FieldByName(QStringLiteral("INCL_TO"))->AsVariant()
        : QVariant();
    TABLE42L4->Close();
    DM->ExecSql(QStringLiteral("update TABLE42 set INCL_TO=:pINCL_TO where KODP=:pKODP AND REG starting :pREG and YEAR_=:pYEAR"),
                {SwitchedInclTo(current), CurKODP, CurRegion, CurYear});
    kvDataSet->ReQuery();
    kvDataSet->FetchAll();
    applyMode();
}

bool TwT42::shopSaved()
{
    if (kvDataSet->Active() && kvDataSet->State() == dsInsert)
        kvDataSet->Post();
    return RowSaved(kvDataSet);
}

void TwT42::PickProduction()
{
    if (shopSaved())
        StoreClassifierCode(TABLE42L1, QStringLiteral("KP"), QStringLiteral("klproiz"));
}

void TwT42::PickProcess()
{
    if (shopSaved() && RowSaved(TABLE42L1))
        StoreClassifierCode(TABLE42L2, QStringLiteral("KTP"), QStringLiteral("klto"));
}

void TwT42::PickOperation()
{
    if (shopSaved() && RowSaved(TABLE42L2))
        StoreClassifierCode(TABLE42L3, QStringLiteral("KTO"), QStringLiteral("klto"));
}

void TwT42::PickEquipment()
{
    auto* parent = static_cast<TkvIBDataSet*>(TABLE42L4->DataSource()->DataSet());
    if (shopSaved() && RowSaved(parent))
        StoreClassifierCode(TABLE42L4, QStringLiteral("KOB"), QStringLiteral("klobob"), 1, QStringLiteral("KODP=") + SqlTextLiteral(CurKODP));
}

void TwT42::PickGrouping()
{
    auto* parent = static_cast<TkvIBDataSet*>(TABLE42L4->DataSource()->DataSet());
    if (shopSaved() && RowSaved(parent))
        StoreClassifierCode(TABLE42L4, QStringLiteral("KOKP"), QStringLiteral("okp_ogl"));
}

void TwT42::FlagClicked(QCheckBox* box, const QString& field)
{
    if (!RowSaved(TABLE42L4) || ReadOnlyMode) {
        showFlags();
        return;
    }
    if (TABLE42L4->State() == dsBrowse)
        TABLE42L4->Edit();
    TABLE42L4->FieldByName(field)->SetAsInteger(box->isChecked() ? 1 : 0);
    TABLE42L4->Post();
}

void TwT42::showFlags()
{
    const std::pair<QCheckBox*, const char*> boxes[] = {{AtBox, "AT_"}, {BoBox, "BO"}, {TvBox, "TV"}};
    for (const auto& [box, field] : boxes) {
        const TField* value = TABLE42L4->Active() && !TABLE42L4->IsEmpty() ? TABLE42L4->FieldByName(QString::fromLatin1(field)) : nullptr;
        box->setChecked(value && !value->IsNull() && value->AsInteger() == 1);
    }
}

void TwT42::PostPendingRows()
{
    PostPending(kvDataSet);
    for (TkvIBDataSet* detail : {TABLE42L1, TABLE42L2, TABLE42L3, TABLE42L4})
        PostPending(detail, true);
}

void TwT42::Print(bool modified)
{
    PostPendingRows();
    PrintReportTemplate(modified ? QStringLiteral("PASP_T42M.dbr") : QStringLiteral("PASP_T42.dbr"));
}

void TwT42::showEvent(QShowEvent* event)
{
    TPassportListForm::showEvent(event);
    fitNameColumns();
}

void TwT42::resizeEvent(QResizeEvent* event)
{
    TPassportListForm::resizeEvent(event);
    fitNameColumns();
}

void TwT42::fitNameColumns()
{
    for (TKVGrid* grid : {ShopsGrid, ProductionsGrid, ProcessesGrid, OperationsGrid, EquipmentGrid}) {
        const int last = grid->Columns().Count() - 1;
        int rest = grid->viewport()->width() - 20;
        for (int column = 0; column < last; ++column)
            rest -= grid->ColumnWidth(column);
        if (rest > 40)
            grid->Column(last)->SetWidth(rest);
    }
}

}   // namespace naturecard

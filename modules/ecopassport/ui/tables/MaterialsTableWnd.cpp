#include "modules/ecopassport/ui/tables/MaterialsTableWnd.h"

#include "modules/ecopassport/core/DM.h"
#include "modules/ecopassport/core/tables/ProductionTables.h"
#include "modules/ecopassport/ui/tables/ListWindowParts.h"
#include "modules/ecopassport/ui/tables/TableServices.h"

#include "shared/data/ModuleSettings.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/forms/FormControls.h"
#include "shared/forms/ModuleDM.h"
#include "shared/grids/GridColumnSpecs.h"
#include "shared/grids/HeaderPanels.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/Field.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/DBMemo.h"
#include "platform/ui/MessageBoxes.h"

#include <QCloseEvent>
#include <QColor>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QResizeEvent>
#include <QSplitter>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace naturecard {

namespace {

// The name columns take what the other columns of their grids leave.
const QList<TStretchRule> ProductionNameColumn{{2, {0, 1}, 19}};
const QList<TStretchRule> MaterialNameColumn{{2, {0, 1, 3}, 19}};
const QList<TStretchRule> ComponentNameColumn{{0, {1}, 19}};

QStringList HazardClasses()
{
    return {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("5")};
}

}   // namespace

TwT45::TwT45(QWidget* parent) : TPassportListForm(parent)
{
    setObjectName(QStringLiteral("wT45"));
    setWindowTitle(QStringLiteral("Применяемость сырья  и  материалов в технологических  процессах и производствах, таблица 4.5"));
    setMinimumSize(630, 470);
    kvDataSet->SetTablename(QStringLiteral("TABLE45"));
    materials_ = MakeDetailList(QStringLiteral("TABLE45L1"), DataSource,
                                QStringLiteral("select * from TABLE45L1 where ID45=:ID order by KOB,NAMEGOST"), QStringLiteral("ID45"));
    TABLE45L1 = materials_.get();
    TABLE45L1->PostAfterEdit = true;
    MaterialsSource = new TDataSource(TABLE45L1);
    composition_ = MakeDetailList(QStringLiteral("TABLE45L2"), MaterialsSource,
                                  QStringLiteral("select * from TABLE45L2 where ID45=:ID order by NAM"), QStringLiteral("ID45"));
    TABLE45L2 = composition_.get();
    CompositionSource = new TDataSource(TABLE45L2);

    AddAct->setShortcut(QKeySequence(Qt::Key_Insert));
    DelAct->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Delete));
    DelAct->disconnect(this);
    connect(AddAct, &QAction::triggered, this, ShowingErrors(this, [this] { AddActExecute(); }));
    connect(DelAct, &QAction::triggered, this, ShowingErrors(this, [this] { DelActExecuteOnFocus(); }));
    FillAct = AddFormAction(this, "FillAct", QStringLiteral("цеха и производства из т. 4.2"));
    CopyAct = AddFormAction(this, "CopyAct", QStringLiteral("Копировать"), QString(), QKeySequence(Qt::CTRL | Qt::Key_Insert));
    PrintGostAct = AddFormAction(this, "PrintGostAct", QStringLiteral("по ГОСТ Р 17.0.0.06 - 2000"), QString(),
                                 QKeySequence(Qt::CTRL | Qt::Key_P));
    PrintModifiedAct = AddFormAction(this, "PrintModifiedAct", QStringLiteral("измененная форма"));
    connect(FillAct, &QAction::triggered, this, ShowingErrors(this, [this] { FillActExecute(); }));
    connect(CopyAct, &QAction::triggered, this, ShowingErrors(this, [this] { CopyActExecute(); }));
    connect(PrintGostAct, &QAction::triggered, this, ShowingErrors(this, [this] { Print(false); }));
    connect(PrintModifiedAct, &QAction::triggered, this, ShowingErrors(this, [this] { Print(true); }));
    TopToolBar->clear();
    QMenu* file = AddMenuButton(this, TopToolBar, QStringLiteral("Файл"));
    for (QAction* action : {AddAct, CopyAct, DelAct, CloseAct})
        file->addAction(action);
    AddMenuButton(this, ToolBar1, QStringLiteral("Заполнить"))->addAction(FillAct);
    for (QAction* action : {AddAct, CopyAct, DelAct})
        ToolBar1->addAction(action);
    QMenu* print = AddMenuButton(this, ToolBar1, QStringLiteral("Печать"));
    print->addAction(PrintGostAct);
    print->addAction(PrintModifiedAct);
    ToolBar1->addAction(CloseAct);

    auto* halves = new QSplitter(this);
    auto* left = new QWidget(halves);
    auto* leftLayout = new QVBoxLayout(left);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    leftLayout->setSpacing(0);
    ProductionsHeader = NewGroupedHeader(left, {QStringLiteral("Номер цеха"), QStringLiteral("Код произ- водства"),
                                                QStringLiteral("Наименование производства")},
                                         {});
    ProductionsHeader->setObjectName(QStringLiteral("ProductionsHeader"));
    leftLayout->addWidget(ProductionsHeader);
    DBGrid = ListGrid("DBGrid", DataSource, left,
                      {{"NZ", "Номер цеха", "Номер цеха", 60},
                       {"KP", "Код произ- водства", "Код производства", 70},
                       {"NKP", "Наименование производства", "Наименование производства", 200}});
    leftLayout->addWidget(DBGrid, 1);
    DBGrid->Column(1)->SetReadOnly(true);
    DBGrid->Column(2)->SetReadOnly(true);
    DBGrid->OnDblClick = [this](QObject*) {
        if (DBGrid->SelectedIndex() >= 1)
            ShowingErrors(this, [this] { PickProduction(); })();
    };

    auto* right = new QWidget(halves);
    auto* rightLayout = new QGridLayout(right);
    rightLayout->setVerticalSpacing(0);
    rightLayout->addWidget(new QLabel(QStringLiteral("Наименование\r\nпроизводства:"), right), 0, 0);
    NameMemo = new TDBMemo(right);
    NameMemo->setObjectName(QStringLiteral("NKP"));
    NameMemo->SetDataSource(DataSource);
    NameMemo->SetDataField(QStringLiteral("NKP"));
    NameMemo->setReadOnly(true);
    NameMemo->setMaximumHeight(44);
    rightLayout->addWidget(NameMemo, 0, 1, 1, 5);
    MaterialsHeader = NewGroupedHeader(right, {QStringLiteral("Код по\r\nОКП"), QStringLiteral("Обозначение нормативного документа"),
                                               QStringLiteral("Наименование материала"), QStringLiteral("Класс опас- ности")},
                                       {});
    MaterialsHeader->setObjectName(QStringLiteral("MaterialsHeader"));
    rightLayout->addWidget(MaterialsHeader, 1, 0, 1, 6);
    MaterialsGrid = ListGrid("MaterialsGrid", MaterialsSource, right,
                             {{"KOB", "Код по\r\nОКП", "Код материала по ОКП", 70},
                              {"GOST", "Обозначение нормативного документа", "Обозначение нормативного документа", 150},
                              {"NAMEGOST", "Наименование материала", "Наименование материала", 200},
                              {"KL_OP", "Класс опас- ности", "Класс опастности", 50}});
    MaterialsGrid->Column(0)->SetReadOnly(true);
    MaterialsGrid->Column(3)->PickList = HazardClasses();
    MaterialsGrid->OnDblClick = [this](QObject*) {
        if (MaterialsGrid->SelectedIndex() == 0)
            ShowingErrors(this, [this] { PickMaterial(); })();
    };
    rightLayout->addWidget(MaterialsGrid, 2, 0, 1, 6);
    rightLayout->setRowStretch(2, 1);

    MaterialPanel = new QWidget(right);
    MaterialPanel->setObjectName(QStringLiteral("MaterialPanel"));
    auto* bottomLayout = new QGridLayout(MaterialPanel);
    bottomLayout->addWidget(new QLabel(QStringLiteral("Наименование\r\nматериала\r\nпо ОКП:"), MaterialPanel), 0, 0);
    bottomLayout->addWidget(BoundEdit(MaterialPanel, MaterialsSource, QStringLiteral("NKOB")), 0, 1, 1, 5);
    auto* movement = new QGroupBox(QStringLiteral("Движение материала"), MaterialPanel);
    auto* movementLayout = new QGridLayout(movement);
    const std::pair<const char*, const char*> figures[] = {{"Остаток на\r\nнач. года:", "OST"}, {"Поступило", "POST"},
                                                           {"Израсходо-\r\nвано:", "IZRAS"}, {"Остаток на\r\nконец года:", "OSTATOK"},
                                                           {"Ед. изм.:", "NKEI"}};
    int column = 0;
    for (const auto& [label, field] : figures) {
        movementLayout->addWidget(new QLabel(QString::fromUtf8(label), movement), 0, column);
        const bool entered = column < 3;
        TDBEdit* edit = BoundEdit(movement, MaterialsSource, QString::fromLatin1(field), !entered);
        movementLayout->addWidget(edit, 1, column++);
        if (entered)
            MovementEdits << edit;
        else if (qstrcmp(field, "OSTATOK") == 0)
            SetBaseColour(edit, QColor(0, 255, 0));   // the closing balance is the database's result
    }
    UnitButton = new QToolButton(movement);
    UnitButton->setObjectName(QStringLiteral("UnitButton"));
    UnitButton->setText(QStringLiteral("..."));
    UnitButton->setToolTip(QStringLiteral("Выбор единицы измерения"));
    movementLayout->addWidget(UnitButton, 1, column);
    connect(UnitButton, &QToolButton::clicked, this, ShowingErrors(this, [this] { PickUnit(); }));
    bottomLayout->addWidget(movement, 1, 0, 1, 6);
    bottomLayout->addWidget(new QLabel(QStringLiteral("Химический состав"), MaterialPanel), 2, 0, 1, 6);
    CompositionGrid = ListGrid("CompositionGrid", CompositionSource, MaterialPanel,
                               {{"NAM", "Наименование компонента", "Наименование компонента", 220},
                                {"PROC", "Содержание, %", "Содержание, %", 90}});
    bottomLayout->addWidget(CompositionGrid, 3, 0, 1, 6);
    bottomLayout->setRowStretch(3, 1);
    rightLayout->addWidget(MaterialPanel, 3, 0, 1, 6);
    halves->addWidget(left);
    halves->addWidget(right);
    halves->setStretchFactor(1, 1);
    // the grids under header panels have no title row of their own
    for (TKVGrid* grid : {DBGrid, MaterialsGrid})
        grid->SetOptions(TGridOptions(dgEditing) | dgIndicator | dgTabs);
    ShowHandOverColumns(DBGrid, {1, 2});
    ShowHandOverColumns(MaterialsGrid, {0, 3});
    StretchColumnsOnResize(DBGrid, ProductionNameColumn, ProductionsHeader);
    StretchColumnsOnResize(MaterialsGrid, MaterialNameColumn, MaterialsHeader);
    StretchColumnsOnResize(CompositionGrid, ComponentNameColumn);

    AddContent(halves, 1);
    UpdateActionsOnFocusChange();
    EnableWithSavedRow({CopyAct}, kvDataSet, [this] { return !summary_; });
    openAll();
    setWindowState(windowState() | Qt::WindowMaximized);
}

TwT45::~TwT45()
{
    DetachDataControls(this);
    for (TKVGrid* grid : {DBGrid, MaterialsGrid, CompositionGrid})
        grid->SetDataSource(nullptr);
    NameMemo->SetDataSource(nullptr);
    TABLE45L2->SetDataSource(nullptr);
    TABLE45L1->SetDataSource(nullptr);
    delete CompositionSource;
    delete MaterialsSource;
}

void TwT45::openAll()
{
    const bool editable = !summary_ && !ReadOnlyMode;
    for (TKVGrid* grid : {DBGrid, MaterialsGrid, CompositionGrid})
        grid->ReadOnly = !editable;
    const QString selects[2] = {TABLE45L1->SelectSQL().Text(), TABLE45L2->SelectSQL().Text()};
    for (TkvIBDataSet* detail : {TABLE45L2, TABLE45L1})
        detail->CloseAndClearSql();
    OpenPassportList(kvDataSet, Table45Select(summary_), summary_);
    TkvIBDataSet* details[2] = {TABLE45L1, TABLE45L2};
    for (int i = 0; i < 2; ++i) {
        details[i]->SelectSQL().SetText(selects[i]);
        details[i]->AutoGen = editable;
        details[i]->CanInsert = details[i]->CanEdit = details[i]->CanDelete = editable;
        details[i]->Open();
    }
    for (QWidget* control : {static_cast<QWidget*>(UnitButton)})
        control->setEnabled(editable);
    FillAct->setEnabled(editable);
    UpdateActions();
}

void TwT45::SetSummaryMode(bool value)
{
    if (value == summary_)
        return;
    summary_ = value;
    openAll();
}

int TwT45::focusedGrid() const
{
    return FocusedControl({DBGrid, MaterialsGrid, CompositionGrid});
}

void TwT45::FillActExecute()
{
    if (summary_ || ReadOnlyMode)
        return;
    if (RefillAsking(this, kvDataSet, [] {
            DM->ExecSql(QStringLiteral("execute procedure COPY42_45(:pKODP,:pREG,:pYEAR,1)"), {CurKODP, CurRegion, CurYear});
        }))
        fitColumns();
}

void TwT45::AddActExecute()
{
    if (summary_ || ReadOnlyMode)
        return;
    switch (focusedGrid()) {
    case 0: kvDataSet->Append(); break;
    case 1: if (RowSaved(kvDataSet)) TABLE45L1->Append(); break;
    case 2: if (RowSaved(TABLE45L1)) TABLE45L2->Append(); break;
    default: break;
    }
}

void TwT45::CopyActExecute()
{
    if (summary_ || ReadOnlyMode || !RowSaved(kvDataSet))
        return;
    const int grid = focusedGrid();
    if (grid == 0) {
        const QString shop = kvDataSet->FieldByName(QStringLiteral("NZ"))->AsString();
        const QString production = kvDataSet->FieldByName(QStringLiteral("KP"))->AsString();
        kvDataSet->Append();
        kvDataSet->FieldByName(QStringLiteral("NZ"))->SetAsString(shop);
        kvDataSet->FieldByName(QStringLiteral("KP"))->SetAsString(production);
    } else if (grid == 1 && RowSaved(TABLE45L1)) {
        CopyRowAndShow(TABLE45L1, CopyMaterialStatement());
    }
}

void TwT45::DelActExecuteOnFocus()
{
    const int grid = focusedGrid();
    TkvIBDataSet* lists[3] = {kvDataSet, TABLE45L1, TABLE45L2};
    const char* names[3] = {"NKP", "NAMEGOST", "NAM"};
    if (grid >= 0)
        DeleteCurrentAsking(this, lists[grid], QString::fromLatin1(names[grid]));
}

void TwT45::pick(TkvIBDataSet* target, const QString& classifier, const QString& field)
{
    if (summary_ || ReadOnlyMode)
        return;
    StoreClassifierCode(target, field, classifier);
}

void TwT45::PickProduction()
{
    pick(kvDataSet, QStringLiteral("klproiz"), QStringLiteral("KP"));
}

void TwT45::PickMaterial()
{
    if (RowSaved(kvDataSet))
        pick(TABLE45L1, QStringLiteral("okp_pol"), QStringLiteral("KOB"));
}

void TwT45::PickUnit()
{
    if (RowSaved(kvDataSet))
        pick(TABLE45L1, QStringLiteral("kleik"), QStringLiteral("KEI"));
}

void TwT45::fitColumns()
{
    StretchColumns(DBGrid, ProductionNameColumn);
    LayOutGroupedHeader(ProductionsHeader, DBGrid);
    StretchColumns(MaterialsGrid, MaterialNameColumn);
    LayOutGroupedHeader(MaterialsHeader, MaterialsGrid);
    StretchColumns(CompositionGrid, ComponentNameColumn);
}

void TwT45::resizeEvent(QResizeEvent* event)
{
    TPassportListForm::resizeEvent(event);
    MaterialPanel->setFixedHeight(MaterialPanelHeight(height()));
}

void TwT45::PostPendingRows()
{
    PostPending(kvDataSet);
    PostPending(TABLE45L1, true);
    PostPending(TABLE45L2, true);
}

void TwT45::Print(bool modified)
{
    PostPendingRows();
    PrintReportTemplate(modified ? QStringLiteral("PASP_T45M.dbr") : QStringLiteral("PASP_T45.dbr"));
}

}   // namespace naturecard

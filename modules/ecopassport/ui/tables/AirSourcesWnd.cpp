/*
 * Two list windows edit the same table, TABLE642. TwT642 shows it as a chain of three lists: the
 * current source selects the equipment rows, and the current equipment row selects the pollutant
 * rows. Grid cells that show classifier names are filled by a double click, which stores a value
 * in the list's dataset. Bulk fills and copies run as database work, after which the main list is
 * queried again. TwT643 lays out the parameters of one source beside a single list and takes the
 * kind of source from a popup menu. Both windows post pending rows before they print.
 */
#include "modules/ecopassport/ui/tables/AirSourcesWnd.h"

#include "modules/ecopassport/core/DM.h"
#include "modules/ecopassport/core/tables/AirTables.h"
#include "modules/ecopassport/core/tables/ProductionTables.h"
#include "modules/ecopassport/ui/tables/ListWindowParts.h"
#include "modules/ecopassport/ui/tables/TableServices.h"

#include "shared/data/ModuleSettings.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/forms/FormControls.h"
#include "shared/forms/ModuleDM.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/Field.h"
#include "platform/data/FieldClasses.h"
#include "platform/text/TextRoutines.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/MessageBoxes.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QSplitter>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

namespace naturecard {

TwT642::TwT642(QWidget* parent) : TPassportListForm(parent)
{
    setObjectName(QStringLiteral("wT642"));
    setWindowTitle(QStringLiteral("Привязка  оборудования к источникам выбросов и ГОУ, таблица 6.4.2"));
    setMinimumSize(630, 470);
    kvDataSet->SetTablename(QStringLiteral("TABLE642"));
    // The lists form a chain, so each has to exist before the data source over it, and that source
    // before the next list. The unique_ptr members own the lists; TABLE642L1 and TABLE642L2 are
    // plain pointers to the same objects.
    equipment_ = MakeDetailList(QStringLiteral("TABLE642L1"), DataSource,
                                QStringLiteral("select * from TABLE642L1 where ID642=:ID order by KOB"), QStringLiteral("ID642"));
    TABLE642L1 = equipment_.get();
    EquipmentSource = new TDataSource(TABLE642L1);
    // The master here is EquipmentSource, so :ID is the ID of an equipment row. The ID642 column
    // of TABLE642L2 therefore points to TABLE642L1 and not to TABLE642, in spite of its name.
    pollutants_ = MakeDetailList(QStringLiteral("TABLE642L2"), EquipmentSource,
                                 QStringLiteral("select * from TABLE642L2 where ID642=:ID order by KDZV"), QStringLiteral("ID642"));
    TABLE642L2 = pollutants_.get();
    PollutantSource = new TDataSource(TABLE642L2);
    TModuleDM* dm = ModuleDM();
    boolean_ = std::make_unique<TkvIBDataSet>(dm->MainDB, dm->MainTR);
    BooleanRows = boolean_.get();
    // The quotes make BOOLEAN a delimited identifier, so that the server reads it as a table name
    // and not as the SQL type.
    BooleanRows->SelectSQL().SetText(QStringLiteral("select * from \"BOOLEAN\" order by ID"));
    // The handler uses SourceGrid and BooleanRows, so it may be set here but must not run before
    // both are ready. The main list is therefore opened at the end of the constructor.
    kvDataSet->AfterOpen = [this](TDataSet*) { showGasCleaningNames(); };

    BindRowActions(this, [this] { AddActExecute(); }, [this] { DelActExecuteOnFocus(); });
    FillInventoryAct = AddFormAction(this, "FillInventoryAct", QStringLiteral("из инвентаризации"));
    Fill42Act = AddFormAction(this, "Fill42Act", QStringLiteral("номера цехов и инв. номера оборудования из т. 4.2"));
    CopyAct = AddFormAction(this, "CopyAct", QStringLiteral("Копировать"), QString(), QKeySequence(Qt::CTRL | Qt::Key_Insert));
    connect(FillInventoryAct, &QAction::triggered, this, ShowingErrors(this, [this] { FillFromInventory(); }));
    connect(Fill42Act, &QAction::triggered, this, ShowingErrors(this, [this] { FillFromTable42(); }));
    connect(CopyAct, &QAction::triggered, this, ShowingErrors(this, [this] { CopyActExecute(); }));
    SetFileMenu(this, {AddAct, CopyAct, DelAct, CloseAct});
    QMenu* fill = AddMenuButton(this, ToolBar1, QStringLiteral("Заполнить"));
    fill->addAction(FillInventoryAct);
    fill->addAction(Fill42Act);
    for (QAction* action : {AddAct, CopyAct, DelAct})
        ToolBar1->addAction(action);
    // One callback serves both print actions; its flag selects the template in Print.
    std::tie(PrintGostAct, PrintModifiedAct) =
        AddPrintMenu(this, ToolBar1, QStringLiteral("измененная форма"), [this](bool modified) { Print(modified); });
    ToolBar1->addAction(CloseAct);

    auto* vertical = new QSplitter(Qt::Vertical, this);
    auto* halves = new QSplitter(vertical);
    halves->setChildrenCollapsible(false);
    // The column positions are used as bare numbers below: 0 and 3 in the double-click handler, 4
    // for the pick list and 0 for the fitted width. Moving a column means changing those places
    // too.
    SourceGrid = ListGrid("SourceGrid", DataSource, halves,
                          {{"NKP", "Производство", "Наименование производства", 160},
                           {"NZ", "Цех", "Номер цеха", 50},
                           {"NIZ", "№ ист. выброса", "Номер источника выброса", 60},
                           {"NKIZ", "Наименование источника выброса", "Наименование источника выброса", 160},
                           {"OG", "Оснащенность ГОУ", "Оснащенность ГОУ", 60}});
    // The production name can't be typed, because the row stores a code in KP, which
    // PickProduction sets. The source name in column 3 stays editable, since NKIZ itself is the
    // stored field.
    SourceGrid->Column(0)->SetReadOnly(true);
    ShowHandOverColumns(SourceGrid, {0, 3});
    DropDownOnColEnter(SourceGrid, {4});
    auto* right = new QWidget(halves);
    auto* rightLayout = new QGridLayout(right);
    rightLayout->setContentsMargins(0, 0, 0, 0);
    rightLayout->addWidget(ListCaption(QStringLiteral("Источники выделения"), right), 0, 0, 1, 4);
    EquipmentGrid = ListGrid("EquipmentGrid", EquipmentSource, right,
                             {{"KOB", "№ ист. выделения", "Номер источника выделения", 60},
                              {"NKOB", "Наименование", "Наименование источника выделения", 160},
                              {"IN_", "Инв. номер", "Инвентарный номер или номер позиции по планировке", 70},
                              {"KZ", "Коэф. загрузки", "Коэффициент загрузки", 60},
                              {"KOR", "Коэф. одновремен. работы", "Коэффициент одновременности работы", 60}});
    // The equipment name is shown for the code in KKOB, so it changes only through PickEquipment.
    EquipmentGrid->Column(1)->SetReadOnly(true);
    ShowHandOverColumns(EquipmentGrid, {1});
    rightLayout->addWidget(EquipmentGrid, 1, 0, 1, 4);
    AddFieldRow(rightLayout, 2, 0, QStringLiteral("Наименование выпускаемой продукции:"), EquipmentSource, QStringLiteral("NAMP"));
    AddFieldRow(rightLayout, 3, 0, QStringLiteral("Время работы источника выделения, часов в сутки:"), EquipmentSource,
                QStringLiteral("TS"));
    AddFieldRow(rightLayout, 3, 2, QStringLiteral("за год:"), EquipmentSource, QStringLiteral("TG"));
    auto* bottom = new QWidget(vertical);
    auto* bottomLayout = new QVBoxLayout(bottom);
    bottomLayout->setContentsMargins(0, 0, 0, 0);
    bottomLayout->addWidget(ListCaption(QStringLiteral("Загрязняющие вещества"), bottom));
    PollutantGrid = ListGrid("PollutantGrid", PollutantSource, bottom,
                             {{"KDZV", "Код", "Код загрязняющего вещества", 60},
                              {"NZV", "Наименование", "Наименование загрязняющего вещества", 200},
                              {"KOL", "Количество, т/год",
                               "Количество загрязняющего вещества отходящего от источника выделения, т/год", 90}});
    // Code and name both follow from the KDZV chosen in PickPollutant, which leaves the quantity
    // as the one column to type in.
    PollutantGrid->Column(0)->SetReadOnly(true);
    PollutantGrid->Column(1)->SetReadOnly(true);
    ShowHandOverColumns(PollutantGrid, {0, 1});
    bottomLayout->addWidget(PollutantGrid);
    halves->setSizes({500, 500});
    AddContent(vertical, 1);

    // ShowingErrors returns a callable, and the trailing parentheses run it at once. Without them
    // a double click would do nothing.
    SourceGrid->OnDblClick = [this](QObject*) {
        if (SourceGrid->SelectedIndex() == 0)
            ShowingErrors(this, [this] { PickProduction(); })();
        else if (SourceGrid->SelectedIndex() == 3)
            ShowingErrors(this, [this] { PickSourceName(); })();
    };
    EquipmentGrid->OnDblClick = [this](QObject*) {
        if (EquipmentGrid->SelectedIndex() == 1)
            ShowingErrors(this, [this] { PickEquipment(); })();
    };
    PollutantGrid->OnDblClick = [this](QObject*) {
        if (PollutantGrid->SelectedIndex() != 2)
            ShowingErrors(this, [this] { PickPollutant(); })();
    };

    // The names must be loaded before the main list opens, because its AfterOpen handler walks
    // through BooleanRows to build the pick list.
    BooleanRows->Open();
    BooleanRows->FetchAll();
    // The master is opened before its details, so that the equipment query has a source row to
    // take :ID from, and the pollutant query an equipment row.
    OpenPassportList(kvDataSet, AirSourcesSelect(QStringLiteral("NKP, NZ, NIZ")), false);
    TABLE642L1->Open();
    TABLE642L2->Open();
    EnableWithSavedRow({CopyAct, DelAct}, kvDataSet);
    setWindowState(windowState() | Qt::WindowMaximized);
}

// The order matters: controls and detail lists let go of the data sources before these are
// deleted. The lists themselves are still alive here, since the unique_ptr members are destroyed
// only after this body has run.
TwT642::~TwT642()
{
    DetachDataControls(this);
    TABLE642L2->SetDataSource(nullptr);
    TABLE642L1->SetDataSource(nullptr);
    delete PollutantSource;
    delete EquipmentSource;
}

// Runs after each opening of the main list. It puts the names into the pick list and sets two
// handlers that translate between the stored code and the displayed name.
void TwT642::showGasCleaningNames()
{
    // "Оснащенность ГОУ" shows and takes the names of "BOOLEAN" for the OG codes.
    QStringList names;
    for (BooleanRows->First(); !BooleanRows->Eof(); BooleanRows->Next())
        names << BooleanRows->FieldByName(QStringLiteral("NAME"))->AsString();
    SourceGrid->Column(4)->PickList = names;
    TField* og = kvDataSet->FieldByName(QStringLiteral("OG"));
    // A null code gives empty text without a lookup, so it is never searched for as a number. A
    // code with no row in BOOLEAN also comes out as empty text.
    og->OnGetText = [this](TField* field, QString& text, bool) {
        text = field->IsNull() ? QString() : BooleanRows->Lookup(QStringLiteral("ID"), field->AsInteger(), QStringLiteral("NAME")).toString();
    };
    og->OnSetText = [this](TField* field, const QString& text) {
        // The way back from name to code. Text that matches no NAME clears OG, so the earlier code
        // isn't kept.
        const QVariant id = BooleanRows->Lookup(QStringLiteral("NAME"), text, QStringLiteral("ID"));
        if (id.isNull() || !id.isValid())
            field->Clear();
        else
            field->SetAsInteger(id.toInt());
    };
}

void TwT642::FillFromInventory()
{
    if (ReadOnlyMode)
        return;
    // The values are bound in the order year, KODP, region, which differs from the order used for
    // the table 6.4.1 fill. A swap would select the wrong rows.
    DM->ExecSql(QStringLiteral("execute procedure copy_642(:pYEAR,:pKODP,:pREG)"), {CurYear, CurKODP, CurRegion});
    // The procedure's result is committed before the requery, and the message appears only after
    // all the rows have been read again.
    CommitRetaining(kvDataSet);
    kvDataSet->ReQuery();
    kvDataSet->FetchAll();
    ShowInformation(QStringLiteral("Формирование закончено"), this);
}

void TwT642::FillFromTable42()
{
    // The read-only test comes first, so the refill isn't even started in that mode. The widths
    // are fitted again only when the refill returns true.
    if (!ReadOnlyMode && RefillFromTable42(this, kvDataSet, 3))
        fitNameColumns();
}

// Describes the chain for adding and deleting in the focused list: grid, its rows, the parent list
// and a column name. The sources have no parent, the equipment hangs from the sources and the
// pollutants hang from the equipment. A wrong parent here would attach new rows to the wrong
// level.
std::vector<TListLevel> TwT642::lists() const
{
    return {{SourceGrid, kvDataSet, nullptr, "NNIZ"}, {EquipmentGrid, TABLE642L1, kvDataSet, "NKOB"},
            {PollutantGrid, TABLE642L2, TABLE642L1, "NZV"}};
}

void TwT642::AddActExecute()
{
    InsertIntoFocusedList(lists());
}

void TwT642::CopyActExecute()
{
    // The copy is made by an SQL statement that gets only the row's ID, so a row not yet saved
    // can't serve as its origin.
    if (ReadOnlyMode || !RowSaved(kvDataSet))
        return;
    DM->ExecSql(CopySourceStatement(), {kvDataSet->FieldByName(QStringLiteral("ID"))->AsInteger()});
    CommitRetaining(kvDataSet);
    // The statement inserts behind the dataset's back, so the new source appears only after the
    // requery.
    kvDataSet->ReQuery();
    kvDataSet->FetchAll();
}

void TwT642::DelActExecuteOnFocus()
{
    DeleteFromFocusedList(this, lists(), kvDataSet);
}

void TwT642::PickProduction()
{
    // The code goes into KP, while the grid shows the production name in NKP.
    if (!ReadOnlyMode)
        StoreClassifierCode(kvDataSet, QStringLiteral("KP"), QStringLiteral("klproiz"));
}

void TwT642::PickSourceName()
{
    if (!ReadOnlyMode)
        StoreClassifierCode(kvDataSet, QStringLiteral("NKIZ"), QStringLiteral("kliv"), 1);
}

void TwT642::PickEquipment()
{
    // The condition narrows the choice to the klobob rows of the current KODP, whose value goes in
    // as a text literal. The chosen code lands in KKOB of the equipment row, under the current
    // source.
    PickChildCode(kvDataSet, TABLE642L1, QStringLiteral("KKOB"), QStringLiteral("klobob"), 1, QStringLiteral("KODP=") + SqlTextLiteral(CurKODP));
}

void TwT642::PickPollutant()
{
    // The parent is the equipment list and not the main one, since a pollutant belongs to a piece
    // of equipment.
    PickChildCode(TABLE642L1, TABLE642L2, QStringLiteral("KDZV"), QStringLiteral("klzav"));
}

void TwT642::PostPendingRows()
{
    // Parents are posted before children: an equipment row refers to the ID of its source, and a
    // pollutant row to the ID of its equipment.
    PostPending(kvDataSet);
    PostPending(TABLE642L1, true);
    PostPending(TABLE642L2, true);
}

void TwT642::Print(bool modified)
{
    // The report gets a template name and no rows, so edits still pending in the grids are posted
    // first.
    PostPendingRows();
    PrintReportTemplate(modified ? QStringLiteral("PASP_T642M.dbr") : QStringLiteral("PASP_T642.dbr"));
}

// The timer has this window as its context, so Qt drops the delayed call if the window is
// destroyed before it runs.
void TwT642::resizeEvent(QResizeEvent* event)
{
    TPassportListForm::resizeEvent(event);
    // The grids take their new widths once the layout has run.
    QTimer::singleShot(0, this, [this] { fitNameColumns(); });
}

// The number is the position of the name column in each grid: NKP is 0, NKOB is 1 and NZV is 1.
void TwT642::fitNameColumns()
{
    FitNameColumn(SourceGrid, 0);
    FitNameColumn(EquipmentGrid, 1);
    FitNameColumn(PollutantGrid, 1);
}

TwT643::TwT643(QWidget* parent) : TPassportListForm(parent)
{
    setObjectName(QStringLiteral("wT643"));
    setWindowTitle(QStringLiteral("Характеристика источников выбросов, таблица 6.4.3"));
    setMinimumSize(500, 300);
    // This is the same table that TwT642 edits, so a source added or deleted here is added or
    // deleted for table 6.4.2 as well.
    kvDataSet->SetTablename(QStringLiteral("TABLE642"));
    // SVID exists only in memory: it is worked out from VID for each row and never stored. A
    // change of kind must therefore be written to VID, as SetKind does.
    kvDataSet->AddField<TStringField>(QStringLiteral("SVID"), fkCalculated)->Size = 20;
    kvDataSet->OnCalcFields = [](TDataSet* d) {
        d->FieldByName(QStringLiteral("SVID"))->SetAsString(SourceKindText(d->FieldByName(QStringLiteral("VID"))->AsVariant()));
    };

    BindRowActions(this, [this] { AddActExecute(); }, [this] { DelActExecuteAsking(); });
    SetFileMenu(this, {AddAct, DelAct, CloseAct});
    ToolBar1->addAction(AddAct);
    ToolBar1->addAction(DelAct);
    std::tie(PrintGostAct, PrintModifiedAct) =
        AddPrintMenu(this, ToolBar1, QStringLiteral("измененная форма"), [this](bool modified) { Print(modified); });
    ToolBar1->addAction(CloseAct);

    KindMenu = new QMenu(this);
    KindMenu->setObjectName(QStringLiteral("KindMenu"));
    const QStringList kinds = SourceKinds();
    // The position in the menu is the stored value: the third entry has vid 2, and choosing it
    // writes 2 to VID. The order of SourceKinds is thus tied to the data. The lambda copies vid,
    // so each entry keeps its own number.
    for (int vid = 0; vid < kinds.size(); ++vid)
        connect(KindMenu->addAction(kinds[vid]), &QAction::triggered, this, ShowingErrors(this, [this, vid] { SetKind(vid); }));

    auto* halves = new QSplitter(this);
    auto* left = new QWidget(halves);
    auto* leftLayout = new QVBoxLayout(left);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    leftLayout->addWidget(ListCaption(QStringLiteral("Источник выброса ЗВ в атмосферу"), left));
    // The handlers below refer to these columns by position: 1 is the name, 2 the type and 3 the
    // kind.
    SourceGrid = ListGrid("SourceGrid", DataSource, left,
                          {{"NIZ", "Номер", "Номер источника выброса", 60},
                           {"NKIZ", "Наименование", "Наименование источника выброса", 200},
                           {"NTIZ", "Тип", "Тип источника выброса", 80},
                           {"SVID", "Вид", "Вид источника выброса", 110}});
    // The type name stands for the code in TIZ and is changed through PickType. The kind gets a
    // button instead, which opens KindMenu.
    SourceGrid->Column(2)->SetReadOnly(true);
    SourceGrid->Column(3)->ButtonStyle = cbsEllipsis;
    ShowHandOverColumns(SourceGrid, {1, 2});
    leftLayout->addWidget(SourceGrid);
    auto* right = new QWidget(halves);
    auto* rightLayout = new QVBoxLayout(right);
    auto* parameters = new QGroupBox(QStringLiteral("Параметры источника выброса"), right);
    auto* parameterLayout = new QGridLayout(parameters);
    AddFieldRow(parameterLayout, 0, 0, QStringLiteral("Время, ч/год, проект:"), DataSource, QStringLiteral("VR"));
    AddFieldRow(parameterLayout, 0, 2, QStringLiteral("факт:"), DataSource, QStringLiteral("VRF"));
    AddFieldRow(parameterLayout, 1, 0, QStringLiteral("Высота, м:"), DataSource, QStringLiteral("VS"));
    AddFieldRow(parameterLayout, 2, 0, QStringLiteral("Диаметр или размер\r\nсечения устья, м:"), DataSource, QStringLiteral("DI"));
    rightLayout->addWidget(parameters);
    rightLayout->addWidget(ListCaption(QStringLiteral("Параметры газовоздушной смеси на выходе из источника выброса"), right));
    auto* mixture = new QWidget(right);
    auto* mixtureLayout = new QGridLayout(mixture);
    AddFieldRow(mixtureLayout, 0, 0, QStringLiteral("Скорость, м/с:"), DataSource, QStringLiteral("SK"));
    AddFieldRow(mixtureLayout, 1, 0, QStringLiteral("Объемный расход,\r\nм3/с, проект:"), DataSource, QStringLiteral("OB"));
    AddFieldRow(mixtureLayout, 1, 2, QStringLiteral("факт:"), DataSource, QStringLiteral("OBF"));
    AddFieldRow(mixtureLayout, 2, 0, QStringLiteral("Температура, °С:"), DataSource, QStringLiteral("TE"));
    rightLayout->addWidget(mixture);
    auto* coordinates = new QGroupBox(QStringLiteral("Координаты источника на карте-схеме, м"), right);
    auto* coordinateLayout = new QGridLayout(coordinates);
    AddFieldRow(coordinateLayout, 0, 0, QStringLiteral("начала, X1:"), DataSource, QStringLiteral("KN1"));
    AddFieldRow(coordinateLayout, 0, 2, QStringLiteral("Y1:"), DataSource, QStringLiteral("KN2"));
    AddFieldRow(coordinateLayout, 1, 0, QStringLiteral("конца, X2:"), DataSource, QStringLiteral("KK1"));
    AddFieldRow(coordinateLayout, 1, 2, QStringLiteral("Y2:"), DataSource, QStringLiteral("KK2"));
    rightLayout->addWidget(coordinates);
    auto* width = new QWidget(right);
    auto* widthLayout = new QGridLayout(width);
    AddFieldRow(widthLayout, 0, 0, QStringLiteral("Ширина площадного\r\nисточника, м:"), DataSource, QStringLiteral("PL"));
    rightLayout->addWidget(width);
    rightLayout->addStretch(1);
    FitNameColumnOnResize(SourceGrid, 1);
    AddContent(halves, 1);

    SourceGrid->OnDblClick = [this](QObject*) {
        if (SourceGrid->SelectedIndex() == 1)
            ShowingErrors(this, [this] { PickSourceName(); })();
        else if (SourceGrid->SelectedIndex() == 2)
            ShowingErrors(this, [this] { PickType(); })();
    };
    SourceGrid->OnEditButtonClick = [this](QObject*) {
        // The grid row is the title offset plus the position of the record among the visible ones.
        // With one title row, the third visible record has ActiveRecord 2 and lies in grid row 3.
        const QRect cell = SourceGrid->CellRect(SourceGrid->Col(), SourceGrid->TitleOffset() + SourceGrid->DataLink().ActiveRecord());
        KindMenu->popup(SourceGrid->mapToGlobal(cell.bottomLeft()));
    };
    // A right click on "Вид" offers the same menu under the cell.
    SourceGrid->viewport()->setContextMenuPolicy(Qt::CustomContextMenu);
    // The point arrives in viewport coordinates, and the menu opens right at it. A click beyond
    // the last column gives column -1, and then no menu appears.
    connect(SourceGrid->viewport(), &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        if (SourceGrid->columnAt(at.x()) == 3)
            KindMenu->popup(SourceGrid->viewport()->mapToGlobal(at));
    });

    OpenPassportList(kvDataSet, AirSourcesSelect(QStringLiteral("NIZ")), false);
    setWindowState(windowState() | Qt::WindowMaximized);
}

TwT643::~TwT643()
{
    // The controls are child widgets and are destroyed later, by the QObject base, so they are
    // detached from the data here.
    DetachDataControls(this);
}

void TwT643::AddActExecute()
{
    if (kvDataSet->CanInsert)
        kvDataSet->Append();
}

void TwT643::DelActExecuteAsking()
{
    DeleteCurrentAsking(this, kvDataSet, QStringLiteral("NKIZ"));
}

void TwT643::PickSourceName()
{
    if (!ReadOnlyMode)
        StoreClassifierCode(kvDataSet, QStringLiteral("NKIZ"), QStringLiteral("kliv"));
}

void TwT643::PickType()
{
    // TIZ takes the code; the grid shows the name in NTIZ.
    if (!ReadOnlyMode)
        StoreClassifierCode(kvDataSet, QStringLiteral("TIZ"), QStringLiteral("kltiz"));
}

void TwT643::SetKind(int vid)
{
    // The menu can be opened while the list has no rows, and then there is no current source to
    // store the kind in.
    if (ReadOnlyMode || !kvDataSet->Active() || kvDataSet->IsEmpty())
        return;
    StoreRowValue(kvDataSet, QStringLiteral("VID"), vid);
}

void TwT643::Print(bool modified)
{
    // TwT643 doesn't override PostPendingRows, so the base class version runs here, unlike in
    // TwT642.
    PostPendingRows();
    PrintReportTemplate(modified ? QStringLiteral("PASP_T643M.dbr") : QStringLiteral("PASP_T643.dbr"));
}

}   // namespace naturecard

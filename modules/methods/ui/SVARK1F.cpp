/*
 * Shows and edits the welding data of one calculation, runs the calculation and prints its report.
 * The rows form a chain of tables, TABSV2 to TABSV5: scrolling a process reloads its materials,
 * and scrolling a material reloads its compositions or cutting details. The fields technology_,
 * process_ and mode_ steer the queries, the visible panels and the calculation, so they must be
 * current before a detail is opened. Follow-up rows after a pick are queued until the picker has
 * stored its own row, and pending edits are posted before a calculation starts.
 */
#include "modules/methods/ui/SVARK1F.h"

#include "modules/methods/core/BookData.h"
#include "modules/methods/core/CallParams.h"
#include "modules/methods/core/MDM.h"
#include "modules/methods/core/WeldingCalc.h"
#include "modules/methods/ui/OlderGrid.h"
#include "modules/methods/ui/ReportInterface.h"
#include "modules/methods/ui/SprKl.h"
#include "modules/methods/ui/WeldingBooks.h"

#include "shared/data/ModuleSettings.h"
#include "shared/grids/KVGrid.h"
#include "shared/grids/LookupGrid.h"

#include "platform/data/DataSource.h"
#include "platform/text/Encoding.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/DBGridColumns.h"
#include "platform/ui/MessageBoxes.h"

#include "report/repcore/RepcoreExports.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolBar>
#include <QToolButton>

namespace methodbook {

namespace {

// The method number handed to the base form. It is not the technology 12 that technology_ is
// compared with below; that one is an IDT value.
constexpr int WeldingMethod = 12;

// The layout is installed by constructing it on the panel. It must stay a QVBoxLayout, because
// callers cast panel->layout() to that type to add rows.
QGroupBox* newPanel(QWidget* parent, const char* name, const QString& caption)
{
    auto* panel = new QGroupBox(caption, parent);
    panel->setObjectName(QLatin1String(name));
    new QVBoxLayout(panel);
    return panel;
}

// The edit is named after its field, so "VR", used on several panels, gives several edits named
// VREdit. Search for one inside its panel, not in the whole window. Edits of one field share the
// data source and so show the same row.
void addEdit(QGroupBox* panel, const QString& caption, TDataSource* source, const char* field)
{
    auto* edit = new TDBEdit(panel);
    edit->setObjectName(QLatin1String(field) + QStringLiteral("Edit"));
    edit->SetDataSource(source);
    edit->SetDataField(QLatin1String(field));
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(caption, panel));
    row->addWidget(edit);
    static_cast<QVBoxLayout*>(panel->layout())->addLayout(row);
}

}   // namespace

// The window is created without an owner, so no parent widget will delete it.
QDialog* OpenWeldingWindow(int sourceNumber, int calculationNumber)
{
    return new TSVARK1F(nullptr, sourceNumber, calculationNumber);
}

// Builds in a fixed order: data sets and their handlers, then panels and grids, and the opening of
// the rows last. Opening a data set can run the scroll handlers, which touch grids, panels and
// actions, so nothing may be opened before those exist.
TSVARK1F::TSVARK1F(QWidget* owner, int sourceNumber, int calculationNumber)
    : TOlderMethodForm(owner, WeldingMethod, sourceNumber, calculationNumber, QStringLiteral("svarka"))
{
    setObjectName(QStringLiteral("SVARK1F"));
    setWindowTitle(QStringLiteral("Расчет выбросов загрязняющих веществ в атмосферу при сварочных работах "));
    ToolBar1->hide();
    Totals.PEC_IT.SelectSQL().SetText(WeldingTotalsSelect);
    AddReferenceItem(this, QStringLiteral("Удельные выбросы "), [] { ShowWeldingEmissionFactors(); });

    // The first of four linked data sets. TABSV2 holds the technology of the calculation, TABSV3
    // the processes of that technology, TABSV4 the materials of a process, and TABSV5 the
    // compositions or cutting details of one material row.
    TechDS = NewBookDataSet(QStringLiteral("select * from TABSV2 WHERE KODP=:KODP AND NIZ=:NIZ AND NUM=:NUM"),
                            QStringLiteral("TABSV2"));
    kvDataSet = NewBookDataSet(QStringLiteral("select * from TABSV3 WHERE KODP=:KODP  AND NIZ=:NIZ AND NUM=:NUM "
                                              "AND IDT=:IDT order by NAMTP"),
                               QStringLiteral("TABSV3"));
    TAB_MAT = NewBookDataSet(QStringLiteral("select * from TABSV4 WHERE KODP=:KODP  AND NIZ=:NIZ AND IDT=:IDT "
                                            "AND IDTP=:IDTP AND NUM=:NUM order by IDTP,NAMEM"),
                             QStringLiteral("TABSV4"));
    // Unlike the others, this query does not use the calculation key. It finds its rows by the ID
    // of the current TABSV4 row, which openDetail passes as :ID.
    TAB_SOST = NewBookDataSet(QStringLiteral("select *  from TABSV5 WHERE IDM=:ID order by SOST"), QStringLiteral("TABSV5"));
    TechSource = new TDataSource(TechDS.get());
    ProcSource = new TDataSource(kvDataSet.get());
    MatSource = new TDataSource(TAB_MAT.get());
    SostSource = new TDataSource(TAB_SOST.get());

    // Only empty key fields are filled, so editing a stored row keeps its key. The lambda is local
    // to the constructor, so the handlers below hold copies of it; it captures nothing but the
    // window.
    auto setKey = [this](TDataSet* dataSet) {
        SetIfNull(dataSet, "KODP", CurKODP);
        SetIfNull(dataSet, "NIZ", SourceNumber);
        SetIfNull(dataSet, "NUM", CalculationNumber);
    };
    TechDS->BeforePost = [setKey](TDataSet* dataSet) {
        setKey(dataSet);
        SetIfNull(dataSet, "KOL", 1);
    };
    kvDataSet->BeforePost = [this, setKey](TDataSet* dataSet) {
        setKey(dataSet);
        SetIfNull(dataSet, "IDT", technology_);
    };
    // The new ID is what TABSV5 rows refer to through IDM, so a material row has to be posted
    // before composition rows can be attached to it.
    TAB_MAT->BeforePost = [this, setKey](TDataSet* dataSet) {
        SetIfNull(dataSet, "ID", DM->GetNewId().toLongLong());
        setKey(dataSet);
        SetIfNull(dataSet, "IDT", technology_);
        SetIfNull(dataSet, "IDTP", process_);
    };
    // The parent values come from the row TAB_MAT stands on at the moment of posting. Moving
    // TAB_MAT before a new composition row is posted would attach that row to another material.
    TAB_SOST->BeforePost = [this](TDataSet* dataSet) {
        SetIfNull(dataSet, "ID", DM->GetNewId().toLongLong());
        SetIfNull(dataSet, "IDM", TAB_MAT->FieldByName(QStringLiteral("ID"))->AsVariant());
        SetIfNull(dataSet, "IDTP", TAB_MAT->FieldByName(QStringLiteral("IDTP"))->AsVariant());
        SetIfNull(dataSet, "IDMA", TAB_MAT->FieldByName(QStringLiteral("IDMA"))->AsVariant());
    };
    kvDataSet->AfterScroll = [this](TDataSet*) { kvDataSetAfterScroll(); };
    TAB_MAT->AfterScroll = [this](TDataSet*) { TAB_MATAfterScroll(); };
    // The field handlers are set after each opening, when the fields can be looked up. An IDTP
    // change reaches processChosen while the process row is still being edited, not after it is
    // posted.
    kvDataSet->AfterOpen = [this](TDataSet* dataSet) {
        for (const char* name : {"PROC1", "PROC2", "PROC3"})
            dataSet->FieldByName(QLatin1String(name))->OnChange = [this](TField*) { kvDataSetPROC1Change(); };
        dataSet->FieldByName(QStringLiteral("IDTP"))->OnChange = [this](TField*) { processChosen(); };
    };
    TAB_MAT->AfterOpen = [this](TDataSet* dataSet) {
        dataSet->FieldByName(QStringLiteral("IDMA"))->OnChange = [this](TField*) { materialChosen(); };
    };

    // Panels.
    TechPanel = newPanel(this, "TechPanel", QString());
    auto* techRow = new QHBoxLayout;
    techRow->addWidget(new QLabel(QStringLiteral("Технология"), TechPanel));
    DBComboBox1 = new QComboBox(TechPanel);
    DBComboBox1->setObjectName(QStringLiteral("DBComboBox1"));
    techRow->addWidget(DBComboBox1, 1);
    static_cast<QVBoxLayout*>(TechPanel->layout())->addLayout(techRow);
    addEdit(TechPanel, QStringLiteral("Количество источников выделения, шт. "), TechSource, "KOL");
    addEdit(TechPanel, QStringLiteral("Степень очистки воздуха в аппарате,%"), TechSource, "STEP");
    Content->addWidget(TechPanel);

    ProcPanel = newPanel(this, "ProcPanel", QStringLiteral("Технологический процесс, операция"));
    ProcGrid = NewOlderGrid(ProcPanel, "ProcGrid", ProcSource, {{"NAMTP", QStringLiteral("Наименование техпроцесса ")}});
    ProcPanel->layout()->addWidget(ProcGrid);
    Content->addWidget(ProcPanel);

    // Four alternative panels edit the same current process row. setComponentVisible and the
    // process handlers decide which of them is seen.
    PowerPanel = newPanel(this, "PowerPanel", QString());
    addEdit(PowerPanel, QStringLiteral("Мощность установлечного оборудования, квт"), ProcSource, "MOKV");
    addEdit(PowerPanel, QStringLiteral("Общее время работы оборудования, ч/год"), ProcSource, "VR");
    FrictionPanel = newPanel(this, "FrictionPanel", QString());
    addEdit(FrictionPanel, QStringLiteral("Общее время работы оборудования, ч/год"), ProcSource, "VR");
    // MOKV holds the joint area on this panel, while PowerPanel uses the same column for the
    // equipment power. Which meaning applies depends on the process: for technology 12, process 44
    // shows this panel.
    addEdit(FrictionPanel, QStringLiteral("Площадь сварки (стыка) трением, см2"), ProcSource, "MOKV");
    addEdit(FrictionPanel, QStringLiteral("Количество сварок (стыков) в час, шт"), ProcSource, "KSV");
    SteelPanel =
        newPanel(this, "SteelPanel", QStringLiteral("Содержание следующих металлов в высоколегированной стали, % :"));
    addEdit(SteelPanel, QStringLiteral("Общее время работы оборудования, ч/год"), ProcSource, "VR");
    // Editing any of the three percentages recalculates PROC4 through kvDataSetPROC1Change. PROC4
    // itself has no edit here.
    addEdit(SteelPanel, QStringLiteral("Марганца"), ProcSource, "PROC1");
    addEdit(SteelPanel, QStringLiteral("Никеля"), ProcSource, "PROC2");
    addEdit(SteelPanel, QStringLiteral("Хрома"), ProcSource, "PROC3");
    HoursPanel = newPanel(this, "HoursPanel", QString());
    addEdit(HoursPanel, QStringLiteral("Общее время раблты оборудования, \nч/год"), ProcSource, "VR");
    for (QGroupBox* panel : {PowerPanel, FrictionPanel, SteelPanel, HoursPanel})
        Content->addWidget(panel);

    MatGroup = newPanel(this, "MatGroup", QStringLiteral("Используемый материал и его марка"));
    MatGrid = NewOlderGrid(MatGroup, "MatGrid", MatSource,
                      {{"NAMEM", QStringLiteral("Наименование материала и его марка")},
                       {"RA1", QStringLiteral("Расход, кг/час")},
                       {"RA2", QStringLiteral("Расход, кг/год ")}});
    MatGroup->layout()->addWidget(MatGrid);
    NaplPanel = newPanel(MatGroup, "NaplPanel", QStringLiteral("Наплавка на металл "));
    NaplEdit = new TLookupEdit(NaplPanel);
    NaplEdit->setObjectName(QStringLiteral("NaplEdit"));
    NaplEdit->SetDataSource(MatSource);
    NaplEdit->SetDataField(QStringLiteral("NAPL_NAM"));
    // Both ranges leave out their ends: a KDZV of 299 or 3101 is offered, 300 or 3100 is not.
    NaplEdit->OnSelectedList = [this](QObject*, TLookupList*& list) {
        list = PickerList(MatSource, QStringLiteral("NAPL,KDZV"), QStringLiteral("NAMEK"),
                          QStringLiteral("select KDZV,NAMEK from KLZAV where ((KDZV>100 and KDZV<300)or"
                                         "(KDZV>3100 and KDZV<3200)) order by namek"),
                          QStringLiteral("Наименование загрязняющих веществ"));
    };
    NaplPanel->layout()->addWidget(NaplEdit);
    MatGroup->layout()->addWidget(NaplPanel);
    SostPanel = newPanel(MatGroup, "SostPanel",
                         QStringLiteral("Состав газовой среды, режим работы сварочного оборудования"));
    SostGrid = NewOlderGrid(SostPanel, "SostGrid", SostSource,
                       {{"NAM_SOST", QStringLiteral("Состав газовой среды, режим работы оборудования")},
                        {"RA1", QStringLiteral("Расход материала, кг/час")},
                        {"RA2", QStringLiteral("Расход материала, кг/год")}});
    SostPanel->layout()->addWidget(SostGrid);
    MatGroup->layout()->addWidget(SostPanel);
    Content->addWidget(MatGroup, 1);

    // Technology 20 uses this panel in place of ProcPanel and MatGroup. MetalGrid shows the same
    // TABSV4 rows as MatGrid, and the process is chosen in a combo box instead of a grid.
    Tech20Panel = newPanel(this, "Tech20Panel", QStringLiteral("Металл"));
    MetalGrid = NewOlderGrid(Tech20Panel, "MetalGrid", MatSource, {{"NAMEM", QStringLiteral("Наименование металла")}});
    Tech20Panel->layout()->addWidget(MetalGrid);
    auto* processRow = new QHBoxLayout;
    processRow->addWidget(new QLabel(QStringLiteral("Технологический процесс, операция"), Tech20Panel));
    DBComboBox3 = new QComboBox(Tech20Panel);
    DBComboBox3->setObjectName(QStringLiteral("DBComboBox3"));
    processRow->addWidget(DBComboBox3, 1);
    static_cast<QVBoxLayout*>(Tech20Panel->layout())->addLayout(processRow);
    ElectrodeLabel = new QLabel(QStringLiteral("Расход угольных электродов"), Tech20Panel);
    Tech20Panel->layout()->addWidget(ElectrodeLabel);
    const QString thickness = QStringLiteral("Толщина разрезаемых листов, мм");
    // The three cutting grids show the same TABSV5 rows with different columns. showCuttingDetails
    // leaves exactly one of them visible for the current process.
    ElectrodeGrid = NewOlderGrid(Tech20Panel, "ElectrodeGrid", SostSource,
                                 {{"NAM_TOLS", thickness},
                                  {"RA1", QStringLiteral("Расход угольных электродов, кг/ч")},
                                  {"RA2", QStringLiteral("Расход угольных электродов, кг/год")}});
    CutHoursGrid = NewOlderGrid(Tech20Panel, "CutHoursGrid", SostSource,
                                {{"NAM_TOLS", thickness}, {"VR", QStringLiteral("Время работы оборудования, ч/год")}});
    CutLengthGrid = NewOlderGrid(Tech20Panel, "CutLengthGrid", SostSource,
                                 {{"NAM_TOLS", thickness},
                                  {"DL", QStringLiteral("Длина реза, м/ч (скорость реза)")},
                                  {"DLG", QStringLiteral("Суммарная длина реза за год,м")}});
    for (TKVGrid* grid : {ElectrodeGrid, CutHoursGrid, CutLengthGrid}) {
        Tech20Panel->layout()->addWidget(grid);
        // The parameters are read each time the list is requested, so they follow the current
        // process and material row. A thickness already entered for this material row is left out,
        // which prevents picking it twice.
        grid->OnSelectedList = [this](QObject*, TLookupList*& list) {
            list = PickerList(SostSource, QStringLiteral("SOST,ID"), QStringLiteral("NAME"),
                              QStringLiteral("select t.ID, t.NAME from METSVAR_TOL t where t.IDTP=:IDTP and t.IDMA=:IDMA "
                                             "and not exists (select * from TABSV5 c where c.IDM=:IDM and c.SOST=t.ID) "
                                             "order by t.ID"),
                              QStringLiteral("Толщина разрезаемых листов, мм"),
                              {{QStringLiteral("IDTP"), process_},
                               {QStringLiteral("IDMA"), TAB_MAT->FieldByName(QStringLiteral("IDMA"))->AsVariant()},
                               {QStringLiteral("IDM"), TAB_MAT->FieldByName(QStringLiteral("ID"))->AsVariant()}});
        };
    }
    // MatGrid's handler is assigned further down. That works because it is looked up when the list
    // is requested, not when this lambda is made.
    MetalGrid->OnSelectedList = [this](QObject* sender, TLookupList*& list) { MatGrid->OnSelectedList(sender, list); };
    Action13 = new QAction(QStringLiteral("Выбрать"), this);
    Action14 = new QAction(QStringLiteral("Выбрать"), this);
    connect(Action13, &QAction::triggered, this, ShowingErrors(this, [this] { pick(MetalGrid); }));
    // The choice of grid must match showCuttingDetails, or the picker would open on a hidden grid.
    // Process 76 gives ElectrodeGrid, 73 gives CutHoursGrid and 72 would give CutLengthGrid.
    connect(Action14, &QAction::triggered, this, ShowingErrors(this, [this] {
        pick(process_ == 76 ? ElectrodeGrid : process_ == 71 || process_ == 73 ? CutHoursGrid : CutLengthGrid);
    }));
    addGridButtons(Tech20Panel, MetalGrid, Action13);
    auto* cutButton = new QToolButton(Tech20Panel);
    cutButton->setDefaultAction(Action14);
    Tech20Panel->layout()->addWidget(cutButton);
    Content->addWidget(Tech20Panel, 1);
    // The item data holds the process ID from METSVAR_TP, so the ID is passed on and not the
    // position in the box.
    connect(DBComboBox3, &QComboBox::activated, this, ShowingErrors(this, [this] {
        DBComboBox3Click(DBComboBox3->currentData().toInt());
    }));
    connect(DelAct, &QAction::triggered, this, [this] {
        TKVGrid* grid = MatGrid->hasFocus() ? MatGrid : SostGrid->hasFocus() ? SostGrid : ProcGrid;
        DeleteRow(grid->DataSource()->DataSet());
    });
    InputRows = kvDataSet.get();

    SelTechProcAct = new QAction(QStringLiteral("Выбрать"), this);
    SelMatAct = new QAction(QStringLiteral("Выбрать"), this);
    Action12 = new QAction(QStringLiteral("Выбрать"), this);
    Action10 = new QAction(QStringLiteral("Выбрать"), this);
    connect(SelTechProcAct, &QAction::triggered, this, ShowingErrors(this, [this] { SelTechProcActExecute(); }));
    connect(SelMatAct, &QAction::triggered, this, ShowingErrors(this, [this] { SelMatActExecute(); }));
    connect(Action12, &QAction::triggered, this, ShowingErrors(this, [this] { Action12Execute(); }));
    connect(Action10, &QAction::triggered, this, ShowingErrors(this, [this] { Action10Execute(); }));
    addGridButtons(ProcPanel, ProcGrid, SelTechProcAct);
    addGridButtons(MatGroup, MatGrid, SelMatAct);
    addGridButtons(SostPanel, SostGrid, Action12);
    auto* naplButton = new QToolButton(NaplPanel);
    naplButton->setDefaultAction(Action10);
    NaplPanel->layout()->addWidget(naplButton);

    // Processes already entered for this calculation are left out of the list, so a process can be
    // picked only once.
    ProcGrid->OnSelectedList = [this](QObject*, TLookupList*& list) {
        list = PickerList(ProcSource, QStringLiteral("IDTP,ID"), QStringLiteral("NAME"),
                          QStringLiteral("select t.ID, t.NAME from METSVAR_TP t where t.IDT=:IDT and not exists "
                                         "(select * from TABSV3 p where p.KODP=:KODP and p.NIZ=:NIZ and p.NUM=:NUM "
                                         "and p.IDTP=t.ID) order by t.ID"),
                          QStringLiteral("Наименование техпроцесса"),
                          {{QStringLiteral("KODP"), CurKODP},
                           {QStringLiteral("NIZ"), SourceNumber},
                           {QStringLiteral("NUM"), CalculationNumber},
                           {QStringLiteral("IDT"), technology_}});
    };
    // The subquery also compares IDTP, so a material disappears from the list only under the
    // process where it was entered and can still be picked under another one.
    MatGrid->OnSelectedList = [this](QObject*, TLookupList*& list) {
        list = PickerList(MatSource, QStringLiteral("IDMA,ID"), QStringLiteral("NAME"),
                          QStringLiteral("select m.ID, m.NAME from METSVAR_MA m where m.IDTP=:IDTP and not exists "
                                         "(select * from TABSV4 r where r.KODP=:KODP and r.NIZ=:NIZ and r.NUM=:NUM "
                                         "and r.IDT=:IDT and r.IDTP=m.IDTP and r.IDMA=m.ID) order by m.NAME"),
                          QStringLiteral("Наименование материала"),
                          {{QStringLiteral("KODP"), CurKODP},
                           {QStringLiteral("NIZ"), SourceNumber},
                           {QStringLiteral("NUM"), CalculationNumber},
                           {QStringLiteral("IDT"), technology_},
                           {QStringLiteral("IDTP"), process_}});
    };
    // Both the reference rows and the rows already used depend on the current material row, so the
    // list is meaningful only while TAB_MAT stands on the intended material.
    SostGrid->OnSelectedList = [this](QObject*, TLookupList*& list) {
        list = PickerList(SostSource, QStringLiteral("SOST,ID"), QStringLiteral("NAME"),
                          QStringLiteral("select s.ID, s.NAME from METSVAR_SOST s where s.IDTP=:IDTP and s.IDMA=:IDMA "
                                         "and not exists (select * from TABSV5 c where c.IDM=:IDM and c.SOST=s.ID) "
                                         "order by s.ID"),
                          QStringLiteral("Наименование состава газовой среды"),
                          {{QStringLiteral("IDTP"), process_},
                           {QStringLiteral("IDMA"), TAB_MAT->FieldByName(QStringLiteral("IDMA"))->AsVariant()},
                           {QStringLiteral("IDM"), TAB_MAT->FieldByName(QStringLiteral("ID"))->AsVariant()}});
    };

    // Opening: the technology row, inserted when there is none; then the rows it leads to.
    openDetail(TechDS.get());
    // A calculation without a technology row gets a new one in insert state. It has no IDT yet,
    // and 0 in technology_ stands for "not chosen" in the rest of the class.
    if (TechDS->IsEmpty())
        TechDS->Insert();
    // Both fields start equal, so DBComboBox1Click can tell a real change from choosing the same
    // technology again.
    technology_ = previousTechnology_ = TechDS->FieldByName(QStringLiteral("IDT"))->AsInteger();
    technologyName_ = TechDS->FieldByName(QStringLiteral("NAMTEX"))->AsString();
    // Opened only now because the query takes IDT from technology_. The process is then read from
    // its first row and feeds the mode and the later detail queries.
    openDetail(kvDataSet.get());
    process_ = kvDataSet->FieldByName(QStringLiteral("IDTP"))->AsInteger();
    mode_ = WeldingMode(technology_, process_);

    TkvIBDataSet technologies(&DM->MainDB, &DM->MainTR);
    technologies.SelectSQL().SetText(QStringLiteral("select ID, NAME from METSVAR_TEX order by ID"));
    technologies.Open();
    for (; !technologies.Eof(); technologies.Next())
        DBComboBox1->addItem(technologies.FieldByName(QStringLiteral("NAME"))->AsString(),
                             technologies.FieldByName(QStringLiteral("ID"))->AsInteger());
    // findData returns -1 when no technology is stored, which leaves the box without a selection.
    DBComboBox1->setCurrentIndex(DBComboBox1->findData(technology_));
    connect(DBComboBox1, &QComboBox::activated, this, [this](int index) {
        DBComboBox1Click(DBComboBox1->itemData(index).toInt());
    });
    // Comes last because it reads technology_ and process_ and for some technologies also writes
    // rows.
    setComponentVisible();
    DBComboBox1->setFocus();
    resize(820, 640);
}

// The data sources are plain pointers created in the constructor, so they are deleted by hand,
// after the data sets are closed. The data sets are closed from the deepest level upwards.
TSVARK1F::~TSVARK1F()
{
    for (auto* dataSet : {TAB_SOST.get(), TAB_MAT.get(), kvDataSet.get(), TechDS.get()})
        dataSet->Close();
    delete SostSource;
    delete MatSource;
    delete ProcSource;
    delete TechSource;
}

// Passes one common set of values to any of the queries, each of which names only those it needs:
// TABSV2 uses the three key values, TABSV5 only ID. Set technology_ and process_ before calling,
// and open TAB_MAT before TAB_SOST, because ID is read from the current material row. Until
// TAB_MAT is open, ID is 0.
void TSVARK1F::openDetail(TkvIBDataSet* dataSet)
{
    OpenWithParams(dataSet, {{QStringLiteral("KODP"), CurKODP},
                             {QStringLiteral("NIZ"), SourceNumber},
                             {QStringLiteral("NUM"), CalculationNumber},
                             {QStringLiteral("IDT"), technology_},
                             {QStringLiteral("IDTP"), process_},
                             {QStringLiteral("ID"), TAB_MAT->Active() ? TAB_MAT->FieldByName(QStringLiteral("ID"))->AsVariant()
                                                                      : QVariant(0)}});
}

// Adds a bar with the given choose action and new insert and delete actions for the grid. Only
// insert and delete are kept in rowActions_ for AllowRows; the visibility of the choose action is
// managed separately. The data set is looked up once here, so the grid must keep its data source
// afterwards.
void TSVARK1F::addGridButtons(QGroupBox* panel, TKVGrid* grid, QAction* choose)
{
    auto* bar = new QToolBar(panel);
    bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    bar->addAction(choose);
    TDataSet* rows = grid->DataSource()->DataSet();
    QAction* insert =
        bar->addAction(QStringLiteral("Вставить запись"), this, ShowingErrors(this, [this, grid] { AddRow(grid); }));
    QAction* remove = bar->addAction(QStringLiteral("Удалить запись"), this, ShowingErrors(this, [this, grid, rows] {
        grid->setFocus();
        DeleteRow(rows);
    }));
    rowActions_[grid] = {insert, remove};
    panel->layout()->addWidget(bar);
}

// Insert and delete are switched together, which is why RowsAllowed needs to ask only one of them.
void TSVARK1F::AllowRows(TKVGrid* grid, bool allowed)
{
    const auto found = rowActions_.find(grid);
    if (found == rowActions_.end())
        return;   // still being built
    found->second.first->setEnabled(allowed);
    found->second.second->setEnabled(allowed);
}

// at throws for a grid that was not passed to addGridButtons, whereas AllowRows ignores such a
// grid.
bool TSVARK1F::RowsAllowed(TKVGrid* grid) const
{
    return rowActions_.at(grid).first->isEnabled();
}

// Reloads the compositions of the row just reached. In technology 11 the user may add them only
// for process 36 with material 1; for process 37, and for 36 with a higher material,
// materialChosen enters the single composition itself.
void TSVARK1F::TAB_MATAfterScroll()
{
    openDetail(TAB_SOST.get());
    const int material = TAB_MAT->FieldByName(QStringLiteral("IDMA"))->AsInteger();
    if (technology_ == 11)
        AllowRows(SostGrid, process_ == 36 && material == 1);
    // For process 76 the choose button disappears for materials 1 and 2 and shows for the rest:
    // material 2 fails both tests, material 3 passes the first.
    if (process_ == 76)
        Action14->setVisible(material > 2 || material <= 0);
}

void TSVARK1F::SelTechProcActExecute()
{
    pick(ProcGrid);
}

// Called from the change of IDTP, before the process row is posted. It brings process_ up to date
// at once, because the pickers and detail queries read it, and then shows the panel that fits the
// process.
void TSVARK1F::processChosen()
{
    process_ = kvDataSet->FieldByName(QStringLiteral("IDTP"))->AsInteger();
    for (QGroupBox* panel : {PowerPanel, SteelPanel, FrictionPanel})
        panel->hide();
    if (technology_ == 10)
        mode_ = 1;
    if (technology_ == 12) {
        SteelPanel->setVisible(process_ == 43);
        FrictionPanel->setVisible(process_ == 44);
        PowerPanel->setVisible(process_ != 0 && process_ != 43 && process_ != 44);
    }
    // Technologies 12 and 14 take material 1 of the process by themselves, once the picker has
    // stored the process row (and while that row is still the current one).
    if ((technology_ == 12 || technology_ == 14) && process_ != 0)
        QMetaObject::invokeMethod(this, [this, process = process_] {
            // The captured process is compared with the current row. If the user has moved on or
            // the row cannot be posted, nothing is added, so material 1 never lands under another
            // process.
            if (kvDataSet->FieldByName(QStringLiteral("IDTP"))->AsInteger() != process ||
                !PostOrCancel(kvDataSet.get()))
                return;
            openDetail(TAB_MAT.get());
            // A process that already has materials keeps them; material 1 is added only to an
            // empty list.
            if (TAB_MAT->IsEmpty())
                ensureRow(TAB_MAT.get(), "IDMA", 1);
        }, Qt::QueuedConnection);
}

// Clears the box first because setComponentVisible can call this repeatedly. Filling the box and
// setting its index do not emit activated, so the stored process is shown without being written
// again.
void TSVARK1F::fillProcessesOf20()
{
    DBComboBox3->clear();
    TkvIBDataSet processes(&DM->MainDB, &DM->MainTR);
    processes.SelectSQL().SetText(QStringLiteral("select ID, NAME from METSVAR_TP where IDT=:IDT order by ID"));
    OpenWithParams(&processes, {{QStringLiteral("IDT"), technology_}});
    for (; !processes.Eof(); processes.Next())
        DBComboBox3->addItem(processes.FieldByName(QStringLiteral("NAME"))->AsString(),
                             processes.FieldByName(QStringLiteral("ID"))->AsInteger());
    DBComboBox3->setCurrentIndex(DBComboBox3->findData(process_));
}

// Writes the process into the current TABSV3 row, adding one only when there is none, so picking
// another process changes the row instead of adding a second. The materials are reloaded before
// the cutting details, since the details need the ID of the material row.
void TSVARK1F::DBComboBox3Click(int process)
{
    if (kvDataSet->IsEmpty() && !IsEditing(kvDataSet.get()))
        kvDataSet->Append();
    else if (!IsEditing(kvDataSet.get()))
        kvDataSet->Edit();
    kvDataSet->FieldByName(QStringLiteral("IDTP"))->SetAsInteger(process);
    // When the post is refused, the method stops before reloading the materials and cutting
    // details.
    if (!PostOrCancel(kvDataSet.get()))
        return;
    process_ = process;
    openDetail(TAB_MAT.get());
    openDetail(TAB_SOST.get());
    showCuttingDetails();
}

void TSVARK1F::showCuttingDetails()
{
    ElectrodeLabel->setVisible(process_ == 76);
    ElectrodeGrid->setVisible(process_ == 76);
    CutHoursGrid->setVisible(process_ == 71 || process_ == 73);
    CutLengthGrid->setVisible(process_ != 76 && process_ != 71 && process_ != 73);
}

void TSVARK1F::SelMatActExecute()
{
    pick(MatGrid);
}

// Called from the change of IDMA while the material row is still being edited. The rows that
// depend on it need a posted parent, so both branches queue their work and check later that the
// same material is still current.
void TSVARK1F::materialChosen()
{
    const int material = TAB_MAT->FieldByName(QStringLiteral("IDMA"))->AsInteger();
    if (technology_ == 20) {
        // A metal starts with one row of cutting details.
        QMetaObject::invokeMethod(this, [this, material] {
            if (TAB_MAT->FieldByName(QStringLiteral("IDMA"))->AsInteger() != material || !PostOrCancel(TAB_MAT.get()))
                return;
            openDetail(TAB_SOST.get());
            // Existing cutting details are kept; only an empty list receives a row with SOST 1.
            if (TAB_SOST->IsEmpty())
                ensureRow(TAB_SOST.get(), "SOST", 1);
        }, Qt::QueuedConnection);
        return;
    }
    // These materials have exactly one gas composition: the first of the process and material.
    if (technology_ != 11 || !(process_ == 37 || (process_ == 36 && material > 1)))
        return;
    QMetaObject::invokeMethod(this, [this, material] {
        if (TAB_MAT->FieldByName(QStringLiteral("IDMA"))->AsInteger() != material || !PostOrCancel(TAB_MAT.get()))
            return;
        openDetail(TAB_SOST.get());
        const QString first = DM->GetSQL(
            QStringLiteral("select first 1 ID from METSVAR_SOST where IDTP=:IDTP and IDMA=:IDMA order by ID"),
            {process_, material});
        // An existing composition row is overwritten here, unlike in technology 20. Changing the
        // material keeps the ID of its row and so its old composition, which has to be replaced by
        // the one that belongs to the new material. When the reference list has none, nothing is
        // written.
        if (!first.isEmpty())
            ensureRow(TAB_SOST.get(), "SOST", first.toInt());
    }, Qt::QueuedConnection);
}

void TSVARK1F::Action12Execute()
{
    pick(SostGrid);
}

// The picked value is stored in the material row, so without such a row there is nothing to open
// the list for.
void TSVARK1F::Action10Execute()
{
    if (!TAB_MAT->IsEmpty())
        NaplEdit->ShowLookupList();
}

// Takes the focus first, then appends. pick then finds the data set in edit state and does not
// append a second row.
void TSVARK1F::AddRow(TKVGrid* grid)
{
    grid->setFocus();
    grid->DataSource()->DataSet()->Append();
    pick(grid);
}

// On an empty list a row is appended to receive the choice. Otherwise the picker works on the
// current row, so this replaces a value, while AddRow adds one.
void TSVARK1F::pick(TKVGrid* grid)
{
    TDataSet* rows = grid->DataSource()->DataSet();
    grid->setFocus();   // before a row is appended: a grid taking the focus drops an untouched new row
    if (rows->IsEmpty() && !IsEditing(rows))
        rows->Append();
    // The picker opens on column 0, so the picked name has to stay the first column in each grid
    // passed here.
    grid->SetSelectedIndex(0);
    grid->ShowLookupList();
}

// Stores one value in the current row, or in a new one when the data set is empty, and posts it at
// once. Posting runs BeforePost, which fills the key fields, so the caller supplies only the
// identifying column. Setting IDTP or IDMA also runs their change handlers.
void TSVARK1F::ensureRow(TkvIBDataSet* dataSet, const char* field, int value)
{
    if (dataSet->IsEmpty())
        dataSet->Append();
    else
        dataSet->Edit();
    dataSet->FieldByName(QLatin1String(field))->SetAsInteger(value);
    dataSet->Post();
}

// Stores the chosen technology and then rebuilds everything below it. technology_ has to change
// before kvDataSet is opened, because both the query and the scroll handler read it.
void TSVARK1F::DBComboBox1Click(int technology)
{
    TechDS->Edit();
    TechDS->FieldByName(QStringLiteral("IDT"))->SetAsInteger(technology);
    TechDS->Post();
    technology_ = technology;
    technologyName_ = TechDS->FieldByName(QStringLiteral("NAMTEX"))->AsString();
    // setComponentVisible sets the mode again for technologies 10, 11 and 12; after a change to
    // 14, 15, 16 or 20 it stays 0.
    mode_ = 0;
    // Choosing the same technology again deletes nothing. Going from 0 to 11 only opens the
    // process list, while going from 11 to 12 deletes the TABSV3 rows of this calculation, opens
    // the now empty list and starts a new row.
    if (technology != previousTechnology_) {
        const bool replaced = previousTechnology_ != 0;
        if (replaced)
            DM->ExecSQL(QStringLiteral("delete from TABSV3 where KODP=:KODP and NIZ=:NIZ and NUM=:NUM"),
                        {CurKODP, SourceNumber, CalculationNumber});
        previousTechnology_ = technology;
        openDetail(kvDataSet.get());
        if (replaced)
            kvDataSet->Append();
    }
    setComponentVisible();
}

// Sets panels, pickers and row permissions for the current technology. It is more than a display
// update: technologies 15 and 16 also get their fixed process row written here, and 15 a material
// row as well.
void TSVARK1F::setComponentVisible()
{
    const int t = technology_;
    // Materials show for technologies below 12, including 0 when none is chosen, and for 14 and
    // 16. Technology 20 lists its metals in Tech20Panel instead.
    MatGroup->setVisible(t < 12 || t == 14 || t == 16);
    // All optional panels are hidden first, so each case below has to show only its own and
    // nothing remains from the previous technology.
    for (QGroupBox* panel : {PowerPanel, FrictionPanel, SteelPanel, NaplPanel, SostPanel, HoursPanel})
        panel->hide();
    ProcPanel->setVisible(t != 20);
    Tech20Panel->setVisible(t == 20);
    // Which rows the user may add and delete, and which pickers show.
    AllowRows(ProcGrid, t != 12 && t != 14 && t != 15 && t != 16);
    SelTechProcAct->setVisible(t != 14 && t != 15);
    AllowRows(MatGrid, t != 14);
    SelMatAct->setVisible(t != 14 || process_ == 0);
    // Columns 1 and 2 are RA1 and RA2. Technology 11 enters consumption per composition in
    // SostGrid, which has its own RA1 and RA2 columns.
    MatGrid->Columns()[1]->SetVisible(t != 11);
    MatGrid->Columns()[2]->SetVisible(t != 11);
    switch (t) {
    case 10:
        mode_ = 1;
        NaplPanel->show();
        break;
    case 11:
        mode_ = 2;
        SostPanel->show();
        break;
    // kvDataSetAfterScroll, called at the end, sets these panels again unless a new process row is
    // being inserted.
    case 12:
        mode_ = 3;
        MatGroup->hide();
        FrictionPanel->setVisible(process_ == 44);
        SteelPanel->setVisible(process_ == 43);
        PowerPanel->setVisible(process_ == 41 || process_ == 42);
        break;
    case 20:
        fillProcessesOf20();
        showCuttingDetails();
        break;
    case 15:
    case 16:
        // These technologies have one fixed process, 55 for 15 and 60 for 16, so the row is
        // written without asking the user.
        ensureRow(kvDataSet.get(), "IDTP", t == 15 ? 55 : 60);
        process_ = t == 15 ? 55 : 60;   // the appended row scrolled in while its process was empty
        // Technology 15 also has one fixed material. Its row must exist, but the user sees only
        // the working hours, so the material group is hidden.
        if (t == 15) {
            openDetail(TAB_MAT.get());
            if (TAB_MAT->IsEmpty())
                ensureRow(TAB_MAT.get(), "IDMA", 1);
            MatGroup->hide();
            HoursPanel->show();
        }
        break;
    default:
        break;
    }
    // A row being inserted has no process yet. Running the handler on it would reset process_ from
    // the empty field and reload the details for it.
    if (kvDataSet->State() != dsInsert)
        kvDataSetAfterScroll();
}

// Runs when another process row becomes current. process_ is read first because the panel choice
// and both detail queries depend on it.
void TSVARK1F::kvDataSetAfterScroll()
{
    process_ = kvDataSet->FieldByName(QStringLiteral("IDTP"))->AsInteger();
    if (technology_ == 12) {
        MatGroup->hide();
        FrictionPanel->setVisible(process_ == 44);
        SteelPanel->setVisible(process_ == 43);
        PowerPanel->setVisible(process_ != 43 && process_ != 44);
    } else if (technology_ == 14) {
        // In technology 14, process 55 asks for hours and other processes ask for materials, so
        // exactly one of the two panels shows.
        HoursPanel->setVisible(process_ == 55);
        MatGroup->setVisible(process_ != 55);
    }
    // The order matters: the composition query takes the ID of the material row that has just been
    // loaded.
    openDetail(TAB_MAT.get());
    openDetail(TAB_SOST.get());
}

// Derives PROC4 from the three entered percentages through SteelRest. Changes outside editing are
// ignored, since PROC4 could not be written then.
void TSVARK1F::kvDataSetPROC1Change()
{
    if (!IsEditing(kvDataSet.get()))
        return;
    auto value = [this](const char* name) { return kvDataSet->FieldByName(QLatin1String(name))->AsFloat(); };
    TField* rest = kvDataSet->FieldByName(QStringLiteral("PROC4"));
    const double computed = SteelRest(value("PROC1"), value("PROC2"), value("PROC3"));
    // An empty PROC4 is written even if it would read as the computed number. An equal value is
    // not written again, which spares a needless field change.
    if (rest->IsNull() || rest->AsFloat() != computed)
        rest->SetAsFloat(computed);
}

// Posts from the technology down to the compositions, so that a parent is stored before its
// children. A row whose process or material is still empty is left unposted, and without a chosen
// technology the TABSV2 row is not stored either.
void TSVARK1F::postPending()
{
    if (!TechDS->FieldByName(QStringLiteral("IDT"))->IsNull())
        PostOrCancel(TechDS.get());
    if (IsEditing(kvDataSet.get()) && !kvDataSet->FieldByName(QStringLiteral("IDTP"))->IsNull())
        PostOrCancel(kvDataSet.get());
    if (IsEditing(TAB_MAT.get()) && !TAB_MAT->FieldByName(QStringLiteral("IDMA"))->IsNull())
        PostOrCancel(TAB_MAT.get());
    if (IsEditing(TAB_SOST.get()) && !TAB_SOST->FieldByName(QStringLiteral("IDM"))->IsNull())
        PostOrCancel(TAB_SOST.get());
}

// The calculation is given the database, the key and the technology, not the grids, so pending
// edits must be posted first. The row count and last process are kept because PrintReport chooses
// its templates by them.
void TSVARK1F::Action7Execute()
{
    postPending();
    TWeldingCalc calc(&DM->MainDB, &DM->MainTR, {CurKODP, SourceNumber, CalculationNumber}, technology_);
    calc.Mode = mode_;
    calc.Run();
    rowCounter_ = calc.RowCounter;
    lastProcess_ = calc.LastProcess;
}

// Returns false after a warning when the surfacing metal is not filled in; otherwise it
// calculates, opens the totals and returns true. Edits are posted before the check so that it
// takes the latest input into account.
bool TSVARK1F::Rastet()
{
    postPending();
    TWeldingCalc check(&DM->MainDB, &DM->MainTR, {CurKODP, SourceNumber, CalculationNumber}, technology_);
    check.Mode = mode_;
    if (!check.SurfacingComplete()) {
        ShowInputWarning(
            QStringLiteral("Заполните графу \"Наплавка на металл\" по всем материалам,потом проводите расчет"));
        return false;
    }
    Action7Execute();
    OpenTotals();
    return true;
}

// The totals query needs the technology as TEXN in addition to the calculation key.
void TSVARK1F::OpenTotals()
{
    QVariantMap params = KeyParams();
    params.insert(QStringLiteral("TEXN"), technology_);
    Totals.Open(params);
}

// Calculates first, so the report and the choice of templates rest on current results, and stops
// if the input is incomplete. The report pointer and the rows are declared outside the try block:
// the report is dropped after an error too, and the rows are destroyed only after that.
void TSVARK1F::PrintReport()
{
    if (!Rastet())
        return;
    IReportWindow* report = nullptr;
    TkvIBDataSet rows(&DM->MainDB, &DM->MainTR);
    try {
        report = OpenReportInterface();
        const TWeldingTemplates names = WeldingReportTemplates(technology_, mode_, lastProcess_, rowCounter_);
        const QString folder = GetTemplatesFolder();
        // The converted text is a temporary that lives until AddVar returns, so its pointer must
        // not be kept beyond this call.
        auto var = [report](const char* name, const QString& value) {
            report->AddVar(name, ToWin1251(value).constData());
        };
        var("TEXN", technologyName_);
        var("NIZ", LIST2.FieldByName(QStringLiteral("NIZ"))->AsString());
        var("NTEXPR", LIST2.FieldByName(QStringLiteral("NAME"))->AsString());
        var("NVID", LIST1.FieldByName(QStringLiteral("NAME"))->AsString());
        rows.SelectSQL().SetText(QStringLiteral("select *  from TABSV6 WHERE KODP=:KODP  AND NIZ=:NIZ   AND NUM=:NUM "
                                                "AND IDT=:IDT order by IDTP,NAMEM,SOST,KDZV"));
        // openDetail serves this local data set as well; its query takes the key and the
        // technology from the common values.
        openDetail(&rows);
        // Changes only the displayed text: a zero MOG prints as blanks and a zero STEP as a dash,
        // while the stored numbers stay as they are.
        rows.FieldByName(QStringLiteral("MOG"))->OnGetText = [](TField* field, QString& text, bool) {
            text = field->AsFloat() == 0 ? QStringLiteral("   ") : field->AsString();
        };
        rows.FieldByName(QStringLiteral("STEP"))->OnGetText = [](TField* field, QString& text, bool) {
            text = field->AsFloat() == 0 ? QStringLiteral("-") : field->AsString();
        };
        AddReportDataSet(*report, &rows);
        bool loaded = false;
        // Either name may be empty. The first one present is loaded and a later one is added to
        // it, so with only Second given, Second is loaded as the main file.
        for (const QString& name : {names.First, names.Second}) {
            if (name.isEmpty())
                continue;
            const QByteArray file = ToWin1251(folder + name);
            if (loaded)
                report->AddFile(file.constData());
            else
                report->LoadFile(file.constData(), -1);
            loaded = true;
        }
        // The detail rows are finished with before the totals part. The list of data sets is
        // cleared so that the last template is added with only the totals registered.
        rows.Close();
        report->ClearDataSetList();
        OpenTotals();
        AddReportDataSet(*report, &Totals.PEC_IT);
        report->AddFile(ToWin1251(folder + QStringLiteral("SVARKA_4.dbr")).constData());
        report->ShowModal();
    } catch (...) {
        // a failed welding report ends without a message
    }
    // Reached after success and after an error alike, because the catch block lets control
    // continue to here.
    DropReportInterface(report);
}

// Stores pending edits and refreshes the results before the window goes. With no technology, or
// with surfacing data incomplete, the calculation is skipped without the warning Rastet gives. The
// event is accepted in every case, so a failed post or calculation cannot keep the window open.
void TSVARK1F::closeEvent(QCloseEvent* event)
{
    try {
        postPending();
        TWeldingCalc check(&DM->MainDB, &DM->MainTR, {CurKODP, SourceNumber, CalculationNumber}, technology_);
        check.Mode = mode_;
        if (technology_ != 0 && check.SurfacingComplete())
            Action7Execute();
    } catch (...) {
        // closing never shows an error
    }
    event->accept();
}

}   // namespace methodbook

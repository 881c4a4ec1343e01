/*
 * Runs the window in which an enterprise's fire-service staffing calculations are listed, edited
 * and printed. Edits go to the database first; rowsChanged then has RecalcStaffing work out the
 * results from the stored rows and reloads the grids and fields, so widgets hold no results of
 * their own. Moving to another calculation goes through calcChanged, which reopens the lists under
 * its ID without recalculating. CurrentCalc is the key for nearly all statements, and an empty one
 * means there is nothing to work on. SetWorkContext has to come before SchemaSync, which uses KODP
 * to select the list.
 */
#include "modules/brigades/ui/FDepoCalc.h"

#include "modules/brigades/core/StaffingCalcStore.h"
#include "modules/brigades/core/StaffingParams.h"
#include "modules/brigades/core/StaffingPrint.h"
#include "modules/brigades/ui/AskDeletion.h"
#include "modules/brigades/ui/PlanWindowParts.h"
#include "modules/brigades/ui/StaffingFormulaPages.h"
#include "modules/brigades/ui/StaffingFormulaPanel.h"
#include "modules/brigades/ui/StaffingRowsGrid.h"

#include "shared/data/MDM.h"
#include "shared/data/ModuleSettings.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/forms/FormControls.h"
#include "shared/forms/ShowHelp.h"
#include "shared/forms/WaitWindow.h"
#include "shared/grids/FitGridColumns.h"
#include "shared/grids/HeaderPanels.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/DataSource.h"
#include "platform/data/Field.h"
#include "platform/data/Params.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace brigadeplan {

namespace {

// Guards against a second window. The pointer clears itself when the window is destroyed, so the
// next call can open one again.
QPointer<TFDepoCalcWnd> OpenWindow;

// An answer of an input box; a cancelled question answers its default.
QString Ask(QWidget* parent, const QString& caption, const QString& question, const QString& defaultText)
{
    // Tells a cancelled box from one confirmed with empty text, which is returned as it is.
    bool ok = false;
    const QString text = QInputDialog::getText(parent, caption, question, QLineEdit::Normal, defaultText, &ok);
    return ok ? text : defaultText;
}

// The rows of a reference kind, common and the enterprise's own: ID and name.
QList<QPair<QVariant, QString>> ReferenceCodes(const QString& kodp, int kind)
{
    // Rows under KODP '0' are common to the enterprises. The kinds used in this window are 1 room
    // types, 2 work types, 3 СПЗ units, 4 territory types and 5 the choices of PathChoice.
    // Ordering by ID keeps the lists stable between reloads.
    QList<QPair<QVariant, QString>> codes;
    for (const QVariantList& row : mdm::DM->QueryRows(
             QStringLiteral("select ID, NAME from KL_OBJ_PAR where KL_ID = ? and (KODP = '0' or KODP = ?) order by ID"), {kind, kodp}))
        codes << qMakePair(row[0], row[1].toString());
    return codes;
}

// A count typed in a type row stays through the recalculations (the control units' is always counted).
void KeepTypedCount(TkvIBDataSet* rows)
{
    // Runs before the row is written, so the mark is saved in the same post as the count.
    // Comparing new with old keeps an edit of q or P alone from marking the count as typed:
    // changing M from 3 to 5 sets M_TYPED, changing Q does not.
    rows->BeforePost = [](TDataSet* set) {
        TField* count = set->FieldByName(QStringLiteral("M"));
        if (count->NewValue() != count->OldValue())
            set->FieldByName(QStringLiteral("M_TYPED"))->SetAsInteger(1);
    };
}

}   // namespace

// Formulas has to exist before buildLayout, which takes pages and panels from it, and the grids
// have to exist before the loop that hooks their Changed handlers. The two callbacks route a value
// entered on a formula page to the calculation's row or to the current agent's row.
TFDepoCalcWnd::TFDepoCalcWnd(QObject* caller) : TVestraForm(caller)
{
    setObjectName(QStringLiteral("FDepoCalcWnd"));
    setWindowTitle(QStringLiteral("Свод правил СП 232.1311500.2015 \"Пожарная охрана предприятий. Общие требования\" "));
    Formulas = new TStaffingFormulaPages(
        this, [this](const QString& column, const QVariant& value) { storeColumn(column, value); },
        [this](const QString& column, const QVariant& value) { storeAgentColumn(column, value); });
    buildLayout();
    for (TStaffingRowsGrid* rows : {Buildings, Floors, Rooms, Works, Shifts, Agents, TypeRows[0], TypeRows[1], TypeRows[2],
                                   TypeAreas, PreventionTypeRows[0], PreventionTypeRows[1], PreventionTypeRows[2]})
        rows->Changed = [this] { rowsChanged(); };
    CalcList = CreateDataSet();
    CalcList->Name = QStringLiteral("CalcList");
    CalcList->SetTablename(QStringLiteral("FDEPO_LIST"));
    // New calculations come from NewCalc, which also gives them their type rows; a row inserted in
    // the grid would lack them.
    CalcList->CanInsert = false;
    // An edit made in the list itself is committed before the recalculation. CommitRetaining ends
    // the changes but keeps the transaction context open, so the open lists can go on.
    CalcList->AfterPost = [this](TDataSet*) {
        mdm::DM->MainTR.CommitRetaining();
        RecalcStaffing(*mdm::DM, CurrentCalc());
    };
    calcSource_ = new TDataSource(CalcList);
    CalcGrid->SetDataSource(calcSource_);
    AddGridColumn(CalcGrid, QStringLiteral("NUM"), QStringLiteral("Расчет"));
    AddGridColumn(CalcGrid, QStringLiteral("AUTOR"), QStringLiteral("Разработчик"))->SetWidth(180);
    AddGridColumn(CalcGrid, QStringLiteral("REM"), QStringLiteral("Описание"))->SetWidth(300);
    RefitOnResize(CalcGrid, [this] { FitColumnToGrid(CalcGrid, 0, 120); });
}

TFDepoCalcWnd::~TFDepoCalcWnd()
{
    delete DocPanel.data();   // the grid goes before its data source
    delete calcSource_;
}

// Builds the toolbar, the list of calculations and the four tabs. It runs before CalcList is
// created, so the handlers connected here may use CurrentCalc when they fire, but nothing in this
// method may call it directly.
void TFDepoCalcWnd::buildLayout()
{
    QVBoxLayout* layout = CreateDocPanel();
    auto* top = new QToolBar(DocPanel);
    top->setObjectName(QStringLiteral("ToolBar1"));
    AddBarButton(top, "ServiceButton", QStringLiteral("Сервис"))->setEnabled(false);
    AddBrigadeHelpButton(top, this, QStringLiteral("p341.1.htm"), QStringLiteral("NormDoc\\p341.htm"));
    PrintButton = AddBarButton(top, "PrintButton", QStringLiteral("Печать"));
    connect(PrintButton, &QToolButton::clicked, this, [this] { Print(); });
    connect(AddBarButton(top, "ExitButton", QStringLiteral("Выход")), &QToolButton::clicked, this, [this] { close(); });
    layout->addWidget(top);

    layout->addWidget(new QLabel(QStringLiteral("Перечень расчетов"), DocPanel));
    auto* listButtons = new QHBoxLayout;
    InsCalcButton = new QPushButton(QStringLiteral("Ввод"), DocPanel);
    InsCalcButton->setObjectName(QStringLiteral("InsCalcButton"));
    DelCalcButton = new QPushButton(QStringLiteral("Удаление"), DocPanel);
    DelCalcButton->setObjectName(QStringLiteral("DelCalcButton"));
    connect(InsCalcButton, &QPushButton::clicked, this, [this] { NewCalc(); });
    connect(DelCalcButton, &QPushButton::clicked, this, [this] { DeleteCalc(); });
    listButtons->addWidget(InsCalcButton);
    listButtons->addWidget(DelCalcButton);
    listButtons->addStretch(1);
    layout->addLayout(listButtons);
    CalcGrid = new TKVGrid(DocPanel);
    CalcGrid->setObjectName(QStringLiteral("CalcGrid"));
    layout->addWidget(CalcGrid);

    PageControl1 = new QTabWidget(DocPanel);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    layout->addWidget(PageControl1, 1);

    auto* sourcePages = new QTabWidget(PageControl1);
    sourcePages->setObjectName(QStringLiteral("SourcePages"));
    auto* source = new QWidget(sourcePages);
    auto* sourceLayout = new QVBoxLayout(source);
    auto* premises = new QHBoxLayout;
    // The column order matters to the calls that follow: header groups refer to columns by
    // position from zero, and the weights list one number per column. Adding or moving a column
    // means changing both.
    Buildings = new TStaffingRowsGrid(this, source, QStringLiteral("Перечень объектов"), QStringLiteral("FDEPO_BUILD"),
                                      {{"NUM", QStringLiteral("Номер")}, {"NAME", QStringLiteral("Наименование")},
                                       {"SQ_CHK", QStringLiteral("Обслуживаемая"), true},
                                       {"SQ_NONCHK", QStringLiteral("Необслуживаемая"), true}, {"SQ_P", QStringLiteral("по плану")}});
    Buildings->SetHeaderGroups({{QStringLiteral("Площадь, м2"), 2, 3}});
    Buildings->SetColumnWeights({0, 3, 1, 1, 1});
    Floors = new TStaffingRowsGrid(this, source, QStringLiteral("Перечень этажей"), QStringLiteral("FDEPO_FLOOR"),
                                   {{"NUM", QStringLiteral("Номер")}, {"SQ_CHK", QStringLiteral("Обслуживаемая"), true},
                                    {"SQ_NONCHK", QStringLiteral("Необслуживаемая"), true}});
    Floors->SetHeaderGroups({{QStringLiteral("Площадь, м2"), 1, 2}});
    Floors->SetColumnWeights({0, 1, 1});
    premises->addWidget(Floors, 1);
    premises->addWidget(Buildings, 2);   // the storeys take a third of the width
    sourceLayout->addLayout(premises, 1);
    Rooms = new TStaffingRowsGrid(this, source, QStringLiteral("Перечень помещений"), QStringLiteral("FDEPO_ROOM"),
                                  {{"NUM", QStringLiteral("Номер")}, {"NAME", QStringLiteral("Наименование")},
                                   {"SQ", QStringLiteral("Площадь, м2")},
                                   {"CHK", QStringLiteral("Обслуживаемое"), false, {{0, QStringLiteral("Нет")}, {1, QStringLiteral("Да")}}},
                                   {"TYP", QStringLiteral("Тип помещения")}, {"CPZ", QStringLiteral("Узел СПЗ")}});
    Rooms->SetColumnWeights({0, 1, 0, 0, 1, 1});
    sourceLayout->addWidget(Rooms, 1);
    // Buildings, floors and rooms form a chain: a new current building opens its floors, and a new
    // current floor opens its rooms. calcChanged opens just the buildings and relies on these two
    // handlers for the rest.
    Buildings->Scrolled = [this] { Floors->Open(Buildings->CurrentID()); };
    Floors->Scrolled = [this] { Rooms->Open(Floors->CurrentID()); };
    // The setter receives 1 for automatic and 0 for manual. The same numbers are stored in the
    // mode column and read back by showValues.
    addAreaChoice(sourceLayout,
                  QStringLiteral("Площадь застройки предприятия в плане, с учетом площади открытых технологических \r\n"
                                 "установок в пределах защитных стенок, отбортовок и обвалований"),
                  SZasAuto, SZasManual, SZasEdit, "SZasEdit", "S_ZAS", [this](int tag) { SetBuiltAreaMode(tag); });
    addAreaChoice(sourceLayout,
                  QStringLiteral("Площадь помещений, не обслуживаемая при осуществлении \r\nпожарно-профилактической работы"),
                  SNonChkAuto, SNonChkManual, SNonChkEdit, "SNonChkEdit", "S_NONCHK", [this](int tag) { SetNonServedMode(tag); });
    auto* territory = new QHBoxLayout;
    territory->addWidget(new QLabel(QStringLiteral("Тип территории"), source));
    TerTypeCombo = new QComboBox(source);
    TerTypeCombo->setObjectName(QStringLiteral("TerTypeCombo"));
    // The activated signal comes from a choice by the user, not from setCurrentIndex, so
    // showValues can set the combo without writing the type back to the database.
    connect(TerTypeCombo, &QComboBox::activated, this, [this](int index) {
        if (CurrentCalc().isEmpty())
            return;
        mdm::DM->ExecSQL(QStringLiteral("update FDEPO_LIST set TER_TYPE = ? where ID = ?"), {TerTypeCombo->itemData(index), CurrentCalc()});
        rowsChanged();
    });
    territory->addWidget(TerTypeCombo, 1);
    AddTerTypeButton = new QToolButton(source);
    AddTerTypeButton->setObjectName(QStringLiteral("AddTerTypeButton"));
    AddTerTypeButton->setText(QStringLiteral("+"));
    connect(AddTerTypeButton, &QToolButton::clicked, this, [this] { NewTerritoryType(); });
    territory->addWidget(AddTerTypeButton);
    sourceLayout->addLayout(territory);
    sourcePages->addTab(source, QStringLiteral("Помещения"));
    Works = new TStaffingRowsGrid(this, sourcePages, QStringLiteral("Перечень пожароопасных работ проводимых на предприятии"),
                                  QStringLiteral("FDEPO_WORK"), {{"TYP", QStringLiteral("Тип работ")}, {"NAME", QStringLiteral("Наименование")}});
    Works->SetColumnWeights({1, 1});
    sourcePages->addTab(Works, QStringLiteral("Пожароопасные работы"));
    auto* typePages = new QTabWidget(sourcePages);
    // One row of titles per kind, covering the columns Q, P and M that follow the name column.
    const QStringList formulaTitles[3] = {{QStringLiteral("q_пбk"), QStringLiteral("P_пбk"), QStringLiteral("m_пбk")},
                                          {QStringLiteral("q_opk"), QStringLiteral("P_opk"), QStringLiteral("m_opk")},
                                          {QStringLiteral("q_ak"), QStringLiteral("P_ak"), QStringLiteral("m_ak")}};
    const std::pair<const char*, QString> typeLists[3] = {{"PARAM = 1", QStringLiteral("Помещения")},
                                                          {"PARAM = 2", QStringLiteral("Работы")},
                                                          {"PARAM = 3", QStringLiteral("Узлы СПЗ")}};
    // The index here is one less than the PARAM value and the reference kind: index 1 is the
    // works, with the filter "PARAM = 2" and, in fillReferenceCodes, the names of kind 2.
    for (int kind = 0; kind < 3; ++kind) {
        TypeRows[kind] = new TStaffingRowsGrid(
            this, typePages, QStringLiteral("q — число контролируемых признаков, P — периодичность контроля в смену"),
            QStringLiteral("FDEPO_ROOM_TYPE"),
            {{"TYP", QStringLiteral("Наименование"), true}, {"Q", QStringLiteral("q")}, {"P", QStringLiteral("P")},
             {"M", QStringLiteral("Кол-во"), kind == 2}},
            QLatin1String(typeLists[kind].first), false);
        TypeRows[kind]->SetColumnWeights({3, 1, 1, 1});
        TypeRows[kind]->SetFormulaHeader(formulaTitles[kind]);
        KeepTypedCount(TypeRows[kind]->Rows);
        // A type of no count is grey throughout; otherwise only its count is.
        TkvIBDataSet* rows = TypeRows[kind]->Rows;
        // The colour is worked out from the current values whenever a cell is drawn, so a changed
        // count recolours its row without further bookkeeping.
        TypeRows[kind]->Grid->OnGetCellParams = [rows](QObject*, TField* field, QFont&, QColor&, QColor& background, bool highlight) {
            // A highlighted cell keeps its selection colour, and without a field or rows there is
            // no count to read.
            if (highlight || !field || rows->IsEmpty())
                return;
            const bool counted = rows->FieldByName(QStringLiteral("M"))->AsFloat() > 0;
            const bool count = field->FieldName.compare(QLatin1String("M"), Qt::CaseInsensitive) == 0;
            // The condition groups as (!counted || count). With M = 0 the whole row is grey; with
            // M = 4 the M cell is grey and the name, Q and P cells are white.
            background = !counted || count ? DerivedBackground() : QColor(Qt::white);
        };
        typePages->addTab(TypeRows[kind], typeLists[kind].second);
    }
    sourcePages->addTab(typePages, QStringLiteral("Прочие параметры"));
    PageControl1->addTab(sourcePages, QStringLiteral("Исходные данные"));
    auto* prevention = new QScrollArea(PageControl1);
    prevention->setWidgetResizable(true);
    // The page is built first because the grids below are placed in its TypeListPanels and
    // ShiftPanel.
    prevention->setWidget(Formulas->BuildPreventionPage(prevention));
    QWidget* areaPanel = Formulas->TypeListPanels[0];
    // Reads the same FDEPO_ROOM_TYPE rows, PARAM = 1, as TypeRows[0] and PreventionTypeRows[0].
    // These are three views of one set of rows, so an edit in one shows in the others after
    // rowsChanged refreshes them.
    TypeAreas = new TStaffingRowsGrid(this, areaPanel, QString(), QStringLiteral("FDEPO_ROOM_TYPE"),
                                      {{"TYP", QStringLiteral("Типы"), true}, {"SQ", QStringLiteral("Площадь, Sk"), true}},
                                      QStringLiteral("PARAM = 1"), false);
    TypeAreas->SetColumnWeights({3, 1});
    areaPanel->layout()->addWidget(TypeAreas);
    // The cast is unchecked: the layout of this panel has to be a QVBoxLayout.
    TypeRooms = AddRowsTable(static_cast<QVBoxLayout*>(areaPanel->layout()), "TypeRooms",
                             {QStringLiteral("Объект"), QStringLiteral("Площадь, Sjk")});
    ShareTableColumns(TypeRooms, {4, 1});
    TypeAreas->Scrolled = [this] { showTypeRooms(); };
    const QList<TRowsColumn> preventionColumns[3] = {
        {{"TYP", QStringLiteral("Объект"), true}, {"SQ", QStringLiteral("Площадь, Sk"), true}, {"Q", QStringLiteral("qпбк")},
         {"P", QStringLiteral("Pпбк")}, {"M", QStringLiteral("mпбк")}},
        {{"TYP", QStringLiteral("Тип работ"), true}, {"Q", QStringLiteral("qopk")}, {"P", QStringLiteral("Popk")}, {"M", QStringLiteral("mopk")}},
        {{"TYP", QStringLiteral("Узел СПЗ"), true}, {"Q", QStringLiteral("qak")}, {"P", QStringLiteral("Pak")}, {"M", QStringLiteral("mak"), true}}};
    for (int kind = 0; kind < 3; ++kind) {
        // Panel 0 holds the type areas, so the grid of kind 0 goes to panel 1, kind 1 to panel 2
        // and kind 2 to panel 3. The filter is shifted by one in the same way.
        PreventionTypeRows[kind] = new TStaffingRowsGrid(this, Formulas->TypeListPanels[kind + 1], QString(), QStringLiteral("FDEPO_ROOM_TYPE"),
                                                         preventionColumns[kind], QStringLiteral("PARAM = %1").arg(kind + 1), false);
        PreventionTypeRows[kind]->SetColumnWeights(kind == 0 ? std::vector<int>{3, 1, 1, 1, 1} : std::vector<int>{3, 1, 1, 1});
        Formulas->TypeListPanels[kind + 1]->layout()->addWidget(PreventionTypeRows[kind]);
        // These grids have data sets of their own, so the hook set on TypeRows does not cover a
        // count typed here.
        KeepTypedCount(PreventionTypeRows[kind]->Rows);
    }
    Shifts = new TStaffingRowsGrid(this, Formulas->ShiftPanel, QStringLiteral("Смены"), QStringLiteral("FDEPO_WORKSHIFT"),
                                   {{"K", QStringLiteral("Смена")}, {"P_CMK", QStringLiteral("Pсмk")}, {"T_PRED", QStringLiteral("Tпред,k")},
                                    {"T_PROF", QStringLiteral("Tпроф,k")}, {"T_CMK", QStringLiteral("tсмk")},
                                    {"K_CMK", QStringLiteral("Kсмk"), true}, {"N_K", QStringLiteral("Nk"), true}});
    Shifts->SetColumnWeights({1, 1, 1, 1, 1, 1, 1});
    // Six titles for seven columns: they belong, in order, to the columns after the shift number
    // K, from P_CMK to N_K.
    Shifts->SetFormulaHeader({QStringLiteral("P_смk"), QStringLiteral("T_String(пред,k)"), QStringLiteral("T_String(проф,k)"),
                              QStringLiteral("t_смk"), QStringLiteral("K_смk"), QStringLiteral("N_k")});
    Formulas->ShiftPanel->layout()->addWidget(Shifts);
    // Proposes the highest shift number of this calculation plus one. Shifts 1, 2 and 5 give 6, so
    // a gap left by a deleted shift is not filled; a result below 1 becomes 1.
    Shifts->NewRow = [this] {
        const int next = mdm::DM->GetIntSQL(QStringLiteral("select GNV(max(K)) + 1 from FDEPO_WORKSHIFT where ID1 = ?"), 1, {CurrentCalc()});
        return QList<QPair<QString, QVariant>>{{QStringLiteral("K"), next > 0 ? next : 1}};
    };
    // Has to remain the second tab, since the currentChanged handler at the end of this method
    // knows it by index 1.
    PageControl1->addTab(prevention, QStringLiteral("Профилактические работы"));

    auto* fighting = new QWidget(PageControl1);
    auto* fightingLayout = new QVBoxLayout(fighting);
    fightingLayout->addWidget(Formulas->BuildFightingFormulas(fighting));
    Agents = new TStaffingRowsGrid(this, fighting, QStringLiteral("Расчеты требуемого числа личного состава и техники для тушения пожара"),
                                   QStringLiteral("FDEPO_OV"),
                                   {{"N", QStringLiteral("N п/п")},
                                    {"TYP_OV", QStringLiteral("Огнетушащее вещество"), false,
                                     {{0, QStringLiteral("Вода")}, {1, QStringLiteral("Раствор пенообразователя")}, {2, QStringLiteral("Порошковый состав")}}},
                                    {"N_LCT", QStringLiteral("Численность \r\n состава"), true},
                                    {"N_PA", QStringLiteral("кол-во пож.\r\nавтомобилей"), true}});
    Agents->SetColumnWeights({0, 1, 1, 1});
    Agents->SetHeaderGroups({});
    fightingLayout->addWidget(Agents);
    // Numbered like the shifts, from the highest N among the agents of this calculation, so the
    // first agent gets 1.
    Agents->NewRow = [this] {
        const int next = mdm::DM->GetIntSQL(QStringLiteral("select GNV(max(N)) + 1 from FDEPO_OV where ID1 = ?"), 1, {CurrentCalc()});
        return QList<QPair<QString, QVariant>>{{QStringLiteral("N"), next > 0 ? next : 1}};
    };
    Agents->Scrolled = [this] { showAgent(); };
    // The stack holds one page for water and foam and one for the rest; showAgent picks the page
    // when the current agent changes.
    AgentPages = new QStackedWidget(fighting);
    AgentPages->setObjectName(QStringLiteral("AgentPages"));
    WaterPage = new QWidget(AgentPages);
    WaterPage->setObjectName(QStringLiteral("WaterPage"));
    PowderPage = new QWidget(AgentPages);
    PowderPage->setObjectName(QStringLiteral("PowderPage"));
    AgentPages->addWidget(WaterPage);
    AgentPages->addWidget(PowderPage);
    Formulas->BuildAgentPages(WaterPage, PowderPage);
    fightingLayout->addWidget(AgentPages, 1);
    fightingLayout->addWidget(Formulas->BuildFightingTotal(fighting));
    PageControl1->addTab(fighting, QStringLiteral("Организация тушения пожаров"));

    auto* total = new QWidget(PageControl1);
    auto* totalLayout = new QVBoxLayout(total);
    TotalLabel = new QLabel(total);
    TotalLabel->setObjectName(QStringLiteral("TotalLabel"));
    totalLayout->addWidget(Formulas->BuildTotalPage(total));
    totalLayout->addWidget(TotalLabel);
    totalLayout->addStretch(1);
    PageControl1->addTab(total, QStringLiteral("Численность пожарной охраны"));
    // Entering the prevention page gives the calculation the rows of reference types added since.
    connect(PageControl1, &QTabWidget::currentChanged, this, [this](int page) {
        if (page == 1 && !CurrentCalc().isEmpty()) {
            // The missing rows are added before rowsChanged, so the same pass recalculates with
            // them and the refreshed grids show them.
            FillTypeRows(*mdm::DM, CurrentCalc(), KODP());
            rowsChanged();
        }
    });
}

// Gives an empty string while the list is closed or has no rows. The methods that write test for
// this first, so no statement runs with an empty ID.
QString TFDepoCalcWnd::CurrentCalc() const
{
    if (!CalcList->Active() || CalcList->IsEmpty())
        return {};
    return CalcList->FieldByName(QStringLiteral("ID"))->AsString();
}

// Loads the window for the enterprise of the work context. The list is closed before its SQL and
// parameter change, and the enterprise's staffing is recalculated before the list opens, so the
// rows are read with fresh results.
void TFDepoCalcWnd::SchemaSync()
{
    CalcList->Close();
    CalcList->SelectSQL().SetText(QStringLiteral("select * from FDEPO_LIST where KODP = :KODP order by ID"));
    CalcList->Params().ParamByName(QStringLiteral("KODP")).SetAsString(KODP());
    RecalcEnterpriseStaffing(*mdm::DM, KODP());
    // Opening the list moves its cursor. The scroll handler is off meanwhile, so calcChanged does
    // not run before the reference lists are there; it runs once, at the end.
    CalcList->AfterScroll = nullptr;
    CalcList->Open();
    CalcList->AfterScroll = [this](TDataSet*) { calcChanged(); };
    // Has to precede calcChanged: showValues looks the stored territory type up among the combo's
    // items and would find nothing in an empty combo.
    fillTerritoryTypes();
    fillReferenceCodes();
    calcChanged();
}

// Rereads the list after a calculation was inserted or deleted and puts the cursor on the given
// one. With an empty ID the cursor stays where opening left it.
void TFDepoCalcWnd::reopenList(const QString& id)
{
    // Without this, opening and locating could each reopen the dependent grids; the single
    // calcChanged below replaces those runs.
    CalcList->AfterScroll = nullptr;
    CalcList->Close();
    CalcList->Open();
    if (!id.isEmpty())
        CalcList->Locate(QStringLiteral("ID"), id, {});
    CalcList->AfterScroll = [this](TDataSet*) { calcChanged(); };
    calcChanged();
}

// Gives the grids the names behind their codes. A call of codes() is a query of its own, so a type
// added to the reference tables shows up after this has run again.
void TFDepoCalcWnd::fillReferenceCodes()
{
    const auto codes = [this](int kind) { return ReferenceCodes(KODP(), kind); };
    Rooms->SetCodes("TYP", codes(1));
    Rooms->SetCodes("CPZ", codes(3));
    Works->SetCodes("TYP", codes(2));
    for (int kind = 1; kind <= 3; ++kind) {
        TypeRows[kind - 1]->SetCodes("TYP", codes(kind));
        PreventionTypeRows[kind - 1]->SetCodes("TYP", codes(kind));
    }
    TypeAreas->SetCodes("TYP", codes(1));
    Formulas->PathChoice->clear();
    // The ID goes in as item data, so a choice can be stored and found by its code and not by its
    // position.
    for (const auto& [id, name] : codes(5))
        Formulas->PathChoice->addItem(name, id);
}

// Refilling loses the selection, and the first item added to an empty combo becomes current by
// itself. The callers therefore set the territory type again afterwards.
void TFDepoCalcWnd::fillTerritoryTypes()
{
    TerTypeCombo->clear();
    for (const auto& [id, name] : ReferenceCodes(KODP(), 4))
        TerTypeCombo->addItem(name, id);
}

// Shows another calculation as it is stored, without recalculating. Floors and Rooms are missing
// from the list because they hang on the current building and floor, not on the calculation. With
// no calculation the ID is empty and showValues blanks the fields.
void TFDepoCalcWnd::calcChanged()
{
    const QString id = CurrentCalc();
    for (TStaffingRowsGrid* rows : {Buildings, Works, Shifts, Agents, TypeRows[0], TypeRows[1], TypeRows[2], TypeAreas,
                                    PreventionTypeRows[0], PreventionTypeRows[1], PreventionTypeRows[2]})
        rows->Open(id);
    showValues();
}

// The common end of an edit in this window: recalculate from the stored rows, then reload what
// depends on them. The data has to be in the database before this is called, because the fields
// are overwritten from there.
void TFDepoCalcWnd::rowsChanged()
{
    const QString id = CurrentCalc();
    if (id.isEmpty())
        return;
    RecalcStaffing(*mdm::DM, id);
    // The lists with derived columns, parents before the lists below them.
    for (TStaffingRowsGrid* rows : {Buildings, Floors, Rooms, Shifts, Agents, TypeRows[0], TypeRows[1], TypeRows[2], TypeAreas,
                                    PreventionTypeRows[0], PreventionTypeRows[1], PreventionTypeRows[2]})
        rows->Refresh();
    // Called directly because the rooms or their areas may have changed while the current type
    // stayed the same, in which case no scroll need occur.
    showTypeRooms();
    showValues();
}

// Lists the rooms behind the area of the current type. With no type rows there is no TYP to ask
// for, and the empty list clears the table.
void TFDepoCalcWnd::showTypeRooms()
{
    QList<QStringList> rows;
    if (TypeAreas->RowCount() > 0)
        for (const TRoomOfType& room : CalcRoomsOfType(*mdm::DM, CurrentCalc(), TypeAreas->Rows->FieldByName(QStringLiteral("TYP"))->AsVariant()))
            rows << QStringList{room.Name, QString::number(room.Area)};
    FillRowsTable(TypeRooms, rows);
}

// Fills the fields outside the grids from the stored row. Setting checks and text from code emits
// neither clicked nor editingFinished, so showing a value does not store it again.
void TFDepoCalcWnd::showValues()
{
    const QString id = CurrentCalc();
    const auto rows = id.isEmpty() ? std::vector<QVariantList>{}
                                   : mdm::DM->QueryRows(QStringLiteral("select M_SZAS, S_ZAS, TER_TYPE, N_LCP, M_S_NONCHK, S_NONCHK "
                                                                       "from FDEPO_LIST where ID = ?"),
                                                        {id});
    // Six null values stand in for the row when there is no calculation, so the indexes 0 to 5
    // below hold in both cases. They follow the select: 0 M_SZAS, 1 S_ZAS, 2 TER_TYPE, 3 N_LCP, 4
    // M_S_NONCHK, 5 S_NONCHK.
    const QVariantList row = rows.empty() ? QVariantList(6) : rows.front();
    // A null mode converts to 0 and so counts as manual.
    const bool automatic = row[0].toInt() == 1;
    SZasAuto->setChecked(automatic);
    SZasManual->setChecked(!automatic);
    SZasEdit->setReadOnly(automatic);
    // A null area shows as an empty field, which keeps "not given" apart from a stored 0.
    SZasEdit->setText(row[1].isNull() ? QString() : QString::number(row[1].toDouble()));
    const bool automaticNonServed = row[4].toInt() == 1;
    SNonChkAuto->setChecked(automaticNonServed);
    SNonChkManual->setChecked(!automaticNonServed);
    SNonChkEdit->setReadOnly(automaticNonServed);
    SNonChkEdit->setText(row[5].isNull() ? QString() : QString::number(row[5].toDouble()));
    // findData gives -1 for a type that is not among the items, and the combo then shows no
    // selection.
    TerTypeCombo->setCurrentIndex(TerTypeCombo->findData(row[2]));
    Formulas->Show(id);
    showAgent();
    TotalLabel->setText(QStringLiteral("N_ИЛС = %1").arg(row[3].isNull() ? QString() : QString::number(row[3].toDouble())));
    SetState();
}

void TFDepoCalcWnd::showAgent()
{
    // Water and foam solution have their page; any other agent, and no agent at all, the powder page.
    const TField* kind = Agents->RowCount() > 0 ? Agents->Rows->FindField(QStringLiteral("TYP_OV")) : nullptr;
    // Codes 0 and 1 are water and foam solution, 2 is powder, as in the list of the Agents grid.
    // The null test sends a row whose agent is not chosen yet to the powder page.
    const bool water = kind && !kind->IsNull() && (kind->AsInteger() == 0 || kind->AsInteger() == 1);
    AgentPages->setCurrentWidget(water ? WaterPage : PowderPage);
    Formulas->ShowAgent(Agents->CurrentID());
}

// Without a calculation the tabs, deletion and printing are disabled. The insert button is left
// alone, as it is the way to the first calculation.
void TFDepoCalcWnd::SetState()
{
    const bool any = !CurrentCalc().isEmpty();
    DelCalcButton->setEnabled(any);
    PrintButton->setEnabled(any);
    PageControl1->setEnabled(any);
}

// The calculation's row goes in first, since the type rows are filled in under its ID. Reopening
// the list with that ID makes the new calculation the current one.
void TFDepoCalcWnd::NewCalc()
{
    const QString id = mdm::DM->GetNewId();
    mdm::DM->ExecSQL(QStringLiteral("insert into FDEPO_LIST (ID, KODP) values (?, ?)"), {id, KODP()});
    FillTypeRows(*mdm::DM, id, KODP());
    reopenList(id);
}

void TFDepoCalcWnd::DeleteCalc()
{
    const QString id = CurrentCalc();
    if (id.isEmpty())
        return;
    if (!AskRecordDeletion(this))
        return;
    mdm::DM->ExecSQL(QStringLiteral("delete from FDEPO_LIST where ID = ?"), {id});
    // The deleted ID can no longer be located, so the list is reopened without one. If that was
    // the last calculation, calcChanged empties the fields and SetState disables the tabs.
    reopenList({});
    activateWindow();
}

// Tag 1 takes the built area from the buildings, any other tag leaves it to the user.
void TFDepoCalcWnd::SetBuiltAreaMode(int tag)
{
    const QString id = CurrentCalc();
    if (id.isEmpty())
        return;
    if (tag == 1) {
        const std::optional<double> area = BuildingsPlanArea(*mdm::DM, id);
        // The mode and the area are written together. When the buildings give no area, null is
        // stored and the field shows empty instead of keeping an earlier figure.
        mdm::DM->ExecSQL(QStringLiteral("update FDEPO_LIST set M_SZAS = 1, S_ZAS = ? where ID = ?"),
                         {area ? QVariant(*area) : QVariant(), id});
    } else {
        // S_ZAS is left as it is, so typing starts from the last figure: after an automatic 1200
        // the field still shows 1200, now open for editing.
        mdm::DM->ExecSQL(QStringLiteral("update FDEPO_LIST set M_SZAS = 0 where ID = ?"), {id});
    }
    rowsChanged();
}

// Creates the three widgets and hands them back through the reference parameters, so the members
// passed in are set when this returns. The column name is kept as a bare pointer by the connection
// and has to outlive it; the callers pass string literals.
void TFDepoCalcWnd::addAreaChoice(QVBoxLayout* layout, const QString& caption, QRadioButton*& automatic, QRadioButton*& manual,
                                  QLineEdit*& edit, const char* editName, const char* column, const std::function<void(int)>& setMode)
{
    // The layout has to be installed on a widget already, as that widget becomes the parent of
    // everything created here.
    QWidget* page = layout->parentWidget();
    layout->addWidget(new QLabel(caption, page));
    auto* row = new QHBoxLayout;
    automatic = new QRadioButton(QStringLiteral("автоматически"), page);
    manual = new QRadioButton(QStringLiteral("вручную"), page);
    edit = new QLineEdit(page);
    edit->setObjectName(QLatin1String(editName));
    connect(automatic, &QRadioButton::clicked, this, [setMode] { setMode(1); });
    connect(manual, &QRadioButton::clicked, this, [setMode] { setMode(0); });
    QLineEdit* typed = edit;
    connect(edit, &QLineEdit::editingFinished, this, [this, typed, column] { storeTypedArea(typed, column); });
    row->addWidget(automatic);
    row->addWidget(manual);
    row->addWidget(edit);
    layout->addLayout(row);
}

// The read-only state set by showValues marks the automatic mode. Leaving the field can end an
// edit too, and without the test a calculated area could be stored as a typed one.
void TFDepoCalcWnd::storeTypedArea(QLineEdit* edit, const char* column)
{
    if (!edit->isReadOnly())
        storeColumn(QLatin1String(column), TypedNumber(edit->text()));
}

// Stores one value of the current calculation and recalculates. It serves the two area fields and,
// through the callback given to Formulas, the formula pages; a column outside both lists is
// ignored silently.
void TFDepoCalcWnd::storeColumn(const QString& column, const QVariant& value)
{
    const QString id = CurrentCalc();
    static const QStringList choices{QStringLiteral("S_ZAS"), QStringLiteral("S_NONCHK"), QStringLiteral("WORK_MODE"),
                                     QStringLiteral("FIRE_SHEMA"), QStringLiteral("PATH_TYPE")};
    // Only the window's own fixed column names reach the statement.
    if (id.isEmpty() || !(choices.contains(column) || Formulas->Columns().contains(column)))
        return;
    // A column name cannot be bound as a parameter, so it is put into the text, which is why it is
    // checked above. The value and the ID are bound.
    mdm::DM->ExecSQL(QStringLiteral("update FDEPO_LIST set %1 = ? where ID = ?").arg(column), {value, id});
    rowsChanged();
}

// The counterpart of storeColumn for the current row of the Agents grid. It is keyed by the
// agent's own ID, while the recalculation in rowsChanged still covers the whole calculation.
void TFDepoCalcWnd::storeAgentColumn(const QString& column, const QVariant& value)
{
    const QString agent = Agents->CurrentID();
    // Only the pages' own fixed column names reach the statement.
    if (agent.isEmpty() || !(column == QLatin1String("KLASS_POJ") || Formulas->AgentColumns().contains(column)))
        return;
    mdm::DM->ExecSQL(QStringLiteral("update FDEPO_OV set %1 = ? where ID = ?").arg(column), {value, agent});
    rowsChanged();
}

// Stores just the mode; unlike SetBuiltAreaMode, no area is worked out in this method. The
// recalculation and reload follow in rowsChanged.
void TFDepoCalcWnd::SetNonServedMode(int tag)
{
    const QString id = CurrentCalc();
    if (id.isEmpty())
        return;
    mdm::DM->ExecSQL(QStringLiteral("update FDEPO_LIST set M_S_NONCHK = ? where ID = ?"), {tag, id});
    rowsChanged();
}

void TFDepoCalcWnd::NewTerritoryType()
{
    const QString id = CurrentCalc();
    if (id.isEmpty())
        return;
    const QString caption = QStringLiteral("Ввод дополнений в перечень типов территории предприятия");
    const QString name = Ask(this, caption, QStringLiteral("Наименование нового типа территории"), QString());
    QString count = QStringLiteral("0");
    // A rejected entry comes back as the default of the next question, so it can be corrected
    // instead of typed anew. The check also ensures that toInt below gets a plain integer.
    do
        count = Ask(this, caption, QStringLiteral("Число контролируемых признаков"), count);
    while (!IsPlainInteger(count));
    // The returned code is what the combo holds as item data. The combo is refilled before the
    // lookup, because the new type is not among the old items; rowsChanged then sets it once more
    // from the stored TER_TYPE.
    const int type = AddTerritoryType(*mdm::DM, id, KODP(), name, count.toInt());
    fillTerritoryTypes();
    TerTypeCombo->setCurrentIndex(TerTypeCombo->findData(type));
    rowsChanged();
}

// Prepares the rows of the current calculation and passes them to the report list. The wait window
// covers the query alone and is closed before the report list is called.
void TFDepoCalcWnd::Print()
{
    const QString id = CurrentCalc();
    if (id.isEmpty())
        return;
    const int wait = ShowWaitWindow(QStringLiteral("Подождите, идет подготовка данных..."));
    const TPrintRows rows = StaffingPrintRows();
    // Created at the first print and reused later. As a member it outlives this call, and it is
    // closed before its SQL and parameter are replaced.
    if (!printRows_)
        printRows_ = CreateDataSet();
    printRows_->Close();
    printRows_->SelectSQL().SetText(rows.SQL);
    printRows_->Params().ParamByName(QStringLiteral("CALCID")).SetAsString(id);
    printRows_->Open();
    FreeWaitWindow(wait);
    // The first entry carries the calculation's ID as text and has no data set; the second passes
    // the opened rows under the name that StaffingPrintRows gave them.
    mdm::JReportShowList(GetTemplatesFolder() + StaffingPrintTemplate,
                         {{QStringLiteral("CalcID=") + id, nullptr}, {rows.Name, printRows_}});
}

// Opens the window modally and returns when it is closed; a call while one is open does nothing.
// The window lives on the stack, so it is destroyed on return and OpenWindow becomes null again.
void ShowFDepoCalcWindow(const QString& kodp, const QString& region, int year)
{
    if (OpenWindow)
        return;
    TFDepoCalcWnd window;
    OpenWindow = &window;
    // The context supplies the KODP that SchemaSync puts into the list's query, so the two calls
    // cannot be swapped.
    window.SetWorkContext(kodp, region, year);
    window.SchemaSync();
    window.ShowModal();
}

}   // namespace brigadeplan

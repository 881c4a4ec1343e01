/*
 * Shows the raw materials of an enterprise with their yearly receipts and consumption and their
 * composition, and prints four reports from them. The set sr is the master, while sry (years) and
 * DS (composition) are its details: each move in sr runs srAfterScroll, which reopens them for the
 * new row. Leaf decides between two modes, editable rows of a single enterprise or read-only rows
 * summed up over a group. RFOpenBase and OpenForFactory both lead to openRawMaterials, which must
 * run before there is any data. Because posting sr also reopens the details, pending detail rows
 * have to be posted before it.
 */
#include "modules/production/ui/ProdrefSr.h"

#include "modules/production/core/DM.h"
#include "modules/production/core/ProdrefState.h"
#include "modules/production/core/RawMaterials.h"
#include "modules/production/core/SubstanceReports.h"
#include "modules/production/ui/ProdrefRoutines.h"
#include "modules/production/ui/ProdrefS.h"
#include "modules/production/ui/ReferenceDispatch.h"
#include "modules/production/ui/SubstanceLibraries.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/forms/FormControls.h"
#include "shared/grids/KVGrid.h"
#include "shared/nav/RFormObj.h"

#include "platform/data/DataSource.h"
#include "platform/data/Field.h"
#include "platform/data/FieldClasses.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/DBMemo.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace prodref {

namespace {

// These are positions in KVGrid1 and must follow the order of the columns array in the
// constructor: RawNkei is 6 because NKEI is the seventh entry. Moving an entry without its
// counterpart would make the wrong column read-only or open the classifier from the wrong cell.
enum TRawColumn {
    RawNameGost = 0, RawGost, RawOkp, RawKod34, RawTnved, RawKei, RawNkei, RawKlOp, RawKodOv, RawNameOv, RawVes };
// Positions in KVGrid3, tied in the same way to the parts array.
enum TCompositionColumn { PartCode = 0, PartName, PartContent };

// The caller owns the returned set; here that is the window, whose destructor deletes all three.
// Without a data module the set is built with no database or transaction.
TkvIBDataSet* NewDataSet(const char* name, const char* table)
{
    auto* data = new TkvIBDataSet(DM ? &DM->MainDB : nullptr, DM ? &DM->MainTR : nullptr);
    data->Name = QString::fromLatin1(name);
    data->SetTablename(QString::fromLatin1(table));
    return data;
}

QToolBar* NewBar(QWidget* parent, const char* name)
{
    auto* bar = new QToolBar(parent);
    bar->setObjectName(QString::fromLatin1(name));
    bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    return bar;
}

}   // namespace

// Only builds and binds the controls; no set is opened here. The order matters in places: the sets
// exist before their data sources, and the grids have their columns before any of them is
// addressed by index.
TFProdrefSr::TFProdrefSr(QWidget* owner) : TReferenceForm(owner)
{
    setObjectName(QStringLiteral("FProdrefSr"));
    setWindowTitle(QStringLiteral("Справочник сырья и материалов"));
    resize(1100, 700);
    QVBoxLayout* content = CreateDocPanel();
    BuildBars(content);
    EnterAct = AddOwnAction("EnterAct", QStringLiteral("Ввод"));
    DeleteAct = AddOwnAction("DeleteAct", QStringLiteral("Удалить"));
    ClassifierAct = AddOwnAction("ClassifierAct", QStringLiteral("Классификатор"));
    InfoAct = AddOwnAction("InfoAct", QStringLiteral("Доп.инф."));
    CompositionAct = AddOwnAction("CompositionAct", QStringLiteral("Состав"));
    CompositionAct->setVisible(false);
    PrintMenu = new QMenu(this);
    // Each caption is paired with its handler, so a report is added as one line.
    // RunRawMaterialsPrint calls the same four handlers directly for tasks 4051 to 4054.
    const std::pair<const char*, void (TFProdrefSr::*)()> prints[] = {
        {"Применяемость сырья  и  материалов в технологических  процессах и производствах", &TFProdrefSr::ToolButton9Click},
        {"Данные о количестве опасных материалов, которые обращаются на предприятии", &TFProdrefSr::N3Click},
        {"Сведения об использовании опасных веществ в производстве", &TFProdrefSr::N4Click},
        {"Данные о распределении опасных веществ по предприятию", &TFProdrefSr::N2Click}};
    for (const auto& [caption, handler] : prints)
        connect(PrintMenu->addAction(QString::fromUtf8(caption)), &QAction::triggered, this, handler);
    SetPrintMenu(PrintMenu);

    sr = NewDataSet("sr", "sprpsr");
    sr->OnlyDataField = true;   // the names beside the codes are the database's
    // A new material is given to the enterprise in MS.Factory, the same value the leaf query
    // filters kodp by, so the row is found again after reopening.
    sr->OnNewRecord = [](TDataSet* data) {
        data->FieldByName(QStringLiteral("id"))->SetAsString(DM->NewId());
        data->FieldByName(QStringLiteral("kodp"))->SetAsString(MS.Factory);
    };
    DSRaw = new TDataSource(sr);
    sry = NewDataSet("sry", "sprpsry");
    // OSTN and OSTK are calculated fields rather than columns read by the query. They are added
    // before the set is opened and get their values row by row in calcBalances.
    for (const char* name : {"OSTN", "OSTK"})
        sry->AddField<TFloatField>(QLatin1String(name), fkCalculated)->DisplayFormat = QStringLiteral("#######0.######");
    sry->OnCalcFields = [this](TDataSet* row) { calcBalances(row); };
    sry->OnNewRecord = [this](TDataSet* data) {
        data->FieldByName(QStringLiteral("id"))->SetAsString(DM->NewId());
        data->FieldByName(QStringLiteral("id1"))->SetAsString(CurrentId());
    };
    // One row per year is a rule the window depends on: SpeedButton2Click and applicabilityTexts
    // look a row up by YEAR_ alone and could not tell two rows of the same year apart.
    sry->BeforePost = [this](TDataSet* data) { RefuseRepeatedYear(*data, QStringLiteral("sprpsry"), true); };
    DSYear = new TDataSource(sry);
    DS = NewDataSet("DS", "sprpsrs");
    // Composition rows hang on the current material through id1. CurrentId must not be empty at
    // this point, which ToolButton40Click checks before adding.
    DS->OnNewRecord = [this](TDataSet* data) {
        data->FieldByName(QStringLiteral("id"))->SetAsString(DM->NewId());
        data->FieldByName(QStringLiteral("id1"))->SetAsString(CurrentId());
    };
    DSComposition = new TDataSource(DS);

    DataPanel = new QWidget(DocPanel);
    DataPanel->setObjectName(QStringLiteral("DataPanel"));
    auto* data = new QHBoxLayout(DataPanel);
    data->setContentsMargins(0, 0, 0, 0);
    auto* left = new QVBoxLayout;
    KVGrid1 = new TKVGrid(DataPanel);
    KVGrid1->setObjectName(QStringLiteral("KVGrid1"));
    const std::tuple<const char*, const char*, int, bool> columns[] = {
        {"NAMEGOST", "Наименование по ТУ, ГОСТ", 200, false},
        {"GOST", "ТУ, ГОСТ", 105, false},
        {"OKP", "ОКП", 61, true},
        {"KOD34", "ОКПД2", 104, true},
        {"KODTNVED", "Код ТН ВЭД", 77, true},
        {"KEI", "Код ЕИ", 50, true},
        {"NKEI", "Ед.изм.", 75, true},
        {"KL_OP", "Кл.оп.", 45, false},
        {"KOD_OV", "Код оп.в-ва", 75, true},
        {"NAME_OV", "Наименование по справочнику опасных веществ", 200, false},
        {"VES", "Вес единицы,т", 82, false}};
    for (const auto& [field, title, width, ellipsis] : columns) {
        TkvColumn* column = AddGridColumn(KVGrid1, QString::fromLatin1(field), QString::fromUtf8(title));
        column->SetWidth(width);
        // The ellipsis button in these cells raises OnEditButtonClick, which leads to the
        // classifier in ToolButton17Click.
        if (ellipsis)
            column->ButtonStyle = cbsEllipsis;
    }
    // The substance code and name come from writeSubstance, which stores PRIZ_OV along with them;
    // typing over one of them would break that match. KOD_OV still has its button, so it can be
    // changed through the classifier.
    for (const int readOnly : {int(RawNkei), int(RawKodOv), int(RawNameOv)})
        KVGrid1->Column(readOnly)->SetReadOnly(true);
    KVGrid1->SetDataSource(DSRaw);
    KeepGridColumnFitted(*KVGrid1, [] { return int(RawNameGost); }, 100);
    // The colour follows the record sr stands on when the grid asks for a cell, so a marked
    // material is drawn in red. A change of marks alone does not redraw anything; RepaintMarks
    // does that.
    KVGrid1->OnGetCellParams = [this](QObject*, TField*, QFont&, QColor& fontColor, QColor&, bool) {
        if (sr->Active() && !sr->IsEmpty() && IndexOfMarked(CurrentId()) >= 0)
            fontColor = Qt::red;
    };
    KVGrid1->OnDblClick = [this](QObject*) {
        ListDoubleClick([this] { ToolButton14Click(); }, [this] { ToolButton10Click(); }, [this] { ToolButton17Click(); });
    };
    KVGrid1->OnEditButtonClick = [this](QObject*) { ToolButton17Click(); };
    left->addWidget(KVGrid1, 1);
    // Creates a caption with a read-only memo under it and hands the label back through the
    // reference. Both memos are bound to DSRaw and so show the full names for the current row of
    // sr.
    const auto memo = [&](QLabel*& label, const QString& caption, const QString& field) {
        label = new QLabel(caption, DataPanel);
        left->addWidget(label);
        auto* edit = new TDBMemo(DataPanel);
        edit->SetDataSource(DSRaw);
        edit->SetDataField(field);
        edit->setReadOnly(true);
        edit->setFixedHeight(52);
        left->addWidget(edit);
        return edit;
    };
    Memo1 = memo(Memo1Label, QStringLiteral("Наименование по ОКП"), QStringLiteral("NKOB"));
    Memo2 = memo(Memo2Label, QStringLiteral("Наименование по ОКПД2"), QStringLiteral("NAME34"));
    data->addLayout(left, 3);

    auto* right = new QVBoxLayout;
    right->addWidget(new QLabel(QStringLiteral("Поступление и расход по годам"), DataPanel));
    YearBar = NewBar(DataPanel, "ToolBar3");
    YearEnterAct = AddFormAction(this, "YearEnterAct", QStringLiteral("Ввод"));
    YearDeleteAct = AddFormAction(this, "YearDeleteAct", QStringLiteral("Удалить"));
    YearBar->addActions({YearEnterAct, YearDeleteAct});
    right->addWidget(YearBar);
    KVGrid2 = new TKVGrid(DataPanel);
    KVGrid2->setObjectName(QStringLiteral("KVGrid2"));
    const std::tuple<const char*, const char*, int> years[] = {
        {"YEAR_", "Год", 42}, {"POST", "Поступило", 90}, {"RASX", "Израсходовано", 90}};
    for (const auto& [field, title, width] : years)
        AddGridColumn(KVGrid2, QString::fromLatin1(field), QString::fromUtf8(title))->SetWidth(width);
    KVGrid2->SetDataSource(DSYear);
    right->addWidget(KVGrid2, 1);
    // Returns the row's layout so that the two balance buttons can be placed beside the opening
    // balance; the closing balance has no buttons and ignores it.
    const auto balanceRow = [&](QLabel*& label, TDBEdit*& edit, const QString& field) {
        label = new QLabel(DataPanel);
        right->addWidget(label);
        auto* row = new QHBoxLayout;
        edit = BoundEdit(DataPanel, DSYear, field);
        row->addWidget(edit, 1);
        right->addLayout(row);
        return row;
    };
    QHBoxLayout* startRow = balanceRow(StartLabel, StartEdit, QStringLiteral("OSTN"));
    SpeedButton1 = new QToolButton(DataPanel);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setText(QStringLiteral("Задать"));
    SpeedButton2 = new QToolButton(DataPanel);
    SpeedButton2->setObjectName(QStringLiteral("SpeedButton2"));
    SpeedButton2->setText(QStringLiteral("Сохранить"));
    startRow->addWidget(SpeedButton1);
    startRow->addWidget(SpeedButton2);
    balanceRow(EndLabel, EndEdit, QStringLiteral("OSTK"));
    data->addLayout(right, 2);
    content->addWidget(DataPanel, 2);

    CompositionPanel = new QWidget(DocPanel);
    CompositionPanel->setObjectName(QStringLiteral("CompositionPanel"));
    auto* composition = new QVBoxLayout(CompositionPanel);
    composition->setContentsMargins(0, 0, 0, 0);
    composition->addWidget(new QLabel(QStringLiteral("Состав сырья"), CompositionPanel));
    QToolBar* compositionBar = NewBar(CompositionPanel, "ToolBar4");
    CompEnterAct = AddFormAction(this, "CompEnterAct", QStringLiteral("Ввод"));
    CompDeleteAct = AddFormAction(this, "CompDeleteAct", QStringLiteral("Удалить"));
    CompClassifierAct = AddFormAction(this, "CompClassifierAct", QStringLiteral("Классификатор"));
    CompInfoAct = AddFormAction(this, "CompInfoAct", QStringLiteral("Доп.инф"));
    compositionBar->addActions({CompEnterAct, CompDeleteAct, CompClassifierAct, CompInfoAct});
    composition->addWidget(compositionBar);
    KVGrid3 = new TKVGrid(CompositionPanel);
    KVGrid3->setObjectName(QStringLiteral("KVGrid3"));
    const std::tuple<const char*, const char*, int> parts[] = {
        {"KOD_KOM", "Код в-ва", 70}, {"NAME", "Наименование вещества", 300}, {"PROC", "Содержание,%", 90}};
    for (const auto& [field, title, width] : parts)
        AddGridColumn(KVGrid3, QString::fromLatin1(field), QString::fromUtf8(title))->SetWidth(width);
    for (const int readOnly : {int(PartCode), int(PartName)})
        KVGrid3->Column(readOnly)->SetReadOnly(true);
    KVGrid3->SetDataSource(DSComposition);
    KeepGridColumnFitted(*KVGrid3, [] { return int(PartName); }, 100);
    composition->addWidget(KVGrid3, 1);
    content->addWidget(CompositionPanel, 1);

    // This covers only the read-only setting, which is fixed for the window's life here.
    // openRawMaterials narrows things further for a group, whose rows cannot be edited whatever
    // the setting.
    const bool editable = !MS.ReadOnly;
    for (QAction* action : {EnterAct, DeleteAct, YearEnterAct, YearDeleteAct, CompEnterAct, CompDeleteAct})
        action->setVisible(editable);
    for (TkvIBDataSet* set : {sr, sry, DS})
        set->CanInsert = set->CanEdit = set->CanDelete = editable;
    // Needs the grid's columns, labels and memos to exist already. The smaller height for 2014 and
    // 2015 comes afterwards so that it replaces the 52 set when the memo was made.
    LayOutCodesByYear(*KVGrid1, RawOkp, RawKod34, *Memo1Label, *Memo1, *Memo2Label, *Memo2);
    if (const int year = MS.CalendarYear(); year == 2014 || year == 2015)
        Memo1->setFixedHeight(25);
    ShowPickerBars();
    HelpAct->setEnabled(MS.CanSelect);
    setWindowState(Qt::WindowMaximized);

    connect(SelectAct, &QAction::triggered, this, &TFProdrefSr::ToolButton10Click);
    connect(MarkAct, &QAction::triggered, this, &TFProdrefSr::ToolButton14Click);
    connect(BackAct, &QAction::triggered, this, &TFProdrefSr::ToolButton18Click);
    connect(TopBackAct, &QAction::triggered, this, &TFProdrefSr::ToolButton18Click);
    connect(EnterAct, &QAction::triggered, this, &TFProdrefSr::ToolButton15Click);
    connect(DeleteAct, &QAction::triggered, this, &TFProdrefSr::ToolButton16Click);
    connect(ClassifierAct, &QAction::triggered, this, &TFProdrefSr::ToolButton17Click);
    connect(InfoAct, &QAction::triggered, this, &TFProdrefSr::ToolButton2Click);
    connect(CompositionAct, &QAction::triggered, this, &TFProdrefSr::ToolButton19Click);
    connect(YearEnterAct, &QAction::triggered, this, &TFProdrefSr::ToolButton22Click);
    connect(YearDeleteAct, &QAction::triggered, this, &TFProdrefSr::ToolButton23Click);
    connect(CompEnterAct, &QAction::triggered, this, &TFProdrefSr::ToolButton40Click);
    connect(CompDeleteAct, &QAction::triggered, this, &TFProdrefSr::ToolButton41Click);
    connect(CompClassifierAct, &QAction::triggered, this, &TFProdrefSr::ToolButton3Click);
    connect(CompInfoAct, &QAction::triggered, this, &TFProdrefSr::ToolButton6Click);
    connect(SpeedButton1, &QToolButton::clicked, this, &TFProdrefSr::SpeedButton1Click);
    connect(SpeedButton2, &QToolButton::clicked, this, &TFProdrefSr::SpeedButton2Click);
}

TFProdrefSr::~TFProdrefSr()
{
    // Posting comes first, while the callbacks are still in place, so that a pending year row
    // still passes the check in BeforePost. Nothing may leave the destructor as an exception.
    try {
        postAll();
    } catch (...) {
        // the window goes in any case
    }
    // These callbacks hold the window and reach into its labels and other sets. They are cleared
    // before the sets close, so that closing cannot call back into a window being taken apart.
    sr->AfterScroll = nullptr;
    sr->AfterPost = nullptr;
    sry->AfterScroll = nullptr;
    sry->OnCalcFields = nullptr;
    sry->BeforePost = nullptr;
    for (TKVGrid* grid : {KVGrid1, KVGrid2, KVGrid3})
        grid->SetDataSource(nullptr);
    for (TDBMemo* memo : {Memo1, Memo2})
        memo->SetDataSource(nullptr);
    for (TDBEdit* edit : {StartEdit, EndEdit})
        edit->SetDataSource(nullptr);
    // Details close before their master, and the data sources are deleted before the sets they
    // refer to.
    for (TkvIBDataSet* set : {DS, sry, sr})
        set->Close();
    delete DSComposition;
    delete DSYear;
    delete DSRaw;
    delete DS;
    delete sry;
    delete sr;
}

// An empty result means there is no single material to act on: nothing is open, the list is empty,
// or a group is shown, whose rows merge several materials and carry no id. The handlers use it as
// their test before acting on the current row.
QString TFProdrefSr::CurrentId() const
{
    if (!sr->Active() || sr->IsEmpty() || !Leaf)
        return QString();
    return sr->FieldByName(QStringLiteral("id"))->AsString();
}

// The order must stay: posting sr fires AfterPost, and srAfterScroll then closes both detail sets,
// which would take their unposted rows along. A throw from one post also keeps the later ones from
// being tried.
void TFProdrefSr::postAll()
{
    DM->PostAndCommit(*DS, false);
    DM->PostAndCommit(*sry, false);
    DM->PostAndCommit(*sr, true);
}

void TFProdrefSr::openRawMaterials()
{
    // The handlers of sr are taken off while the queries are replaced, otherwise srAfterScroll
    // could run between the old data and the new. They return once sr is open.
    sr->AfterScroll = nullptr;
    sr->AfterPost = nullptr;
    DS->CloseAndClearSql();
    sry->CloseAndClearSql();
    sr->CloseAndClearSql();
    SettingBalance = false;
    Leaf = DM->CurrentEnterpriseIsLeaf();
    DM->MainTR.EnsureStarted();
    // A single enterprise gets its full rows, which can be edited. A group gets only the distinct
    // descriptive columns: if two of its enterprises list a material with identical descriptions,
    // it appears once. Such a row stands for no one record, so generated updates are switched off.
    if (Leaf) {
        sr->AutoGen = true;
        sr->SelectSQL().SetText(QStringLiteral("select * from sprpsr where kodp=:kodp order by id"));
        sr->Params().ParamByName(QStringLiteral("kodp")).SetAsString(MS.Factory);
    } else {
        sr->AutoGen = false;
        QVariantMap params;
        // GroupEnterprises returns the condition for the alias s and puts its values into params,
        // so the same map has to be applied to the set afterwards.
        const QString where = GroupEnterprises(params, QStringLiteral("s"));
        sr->SelectSQL().SetText(QStringLiteral("select distinct ") + DescriptiveColumns.join(QLatin1Char(',')) +
                                QStringLiteral(" from sprpsr s where ") + where + QStringLiteral(" order by kod34"));
        SetDataSetParams(*sr, params);
    }
    const bool editable = Leaf && !MS.ReadOnly;
    EnterAct->setEnabled(editable);
    DeleteAct->setEnabled(editable);
    // The classifier depends on Leaf alone and stays available in read-only mode; the editing
    // right is passed on to it as a separate argument.
    ClassifierAct->setEnabled(Leaf);
    SpeedButton1->setEnabled(editable);
    SpeedButton2->setEnabled(editable);
    YearBar->setVisible(Leaf);
    CompositionPanel->setVisible(Leaf);
    KVGrid1->ReadOnly = KVGrid2->ReadOnly = !editable;
    // Leaf need not be tested for this grid, since its whole panel is hidden for a group.
    KVGrid3->ReadOnly = MS.ReadOnly;
    sr->Open();
    sr->AfterScroll = [this](TDataSet*) { srAfterScroll(); };
    sr->AfterPost = [this](TDataSet*) { srAfterScroll(); };
    sry->AfterScroll = [this](TDataSet*) { sryAfterScroll(); };
    // Only the leaf query returns an ID column to search in, so the initial code is ignored for a
    // group.
    if (!InitialCode.isEmpty() && Leaf)
        sr->Locate(QStringLiteral("ID"), InitialCode, {});
    // Called outright because an empty list, or one where the position did not change, might not
    // raise a scroll, and the details and captions would keep their old state.
    srAfterScroll();
    fitColumns();
}

// Brings the window in line with the current material: the info button, the years and, for a
// single enterprise, the composition. It also runs after sr is posted, so the details are read
// anew then too.
void TFProdrefSr::srAfterScroll()
{
    // The information button is offered only when the material carries a substance code to look
    // up.
    InfoAct->setVisible(Leaf && sr->Active() && !sr->IsEmpty() &&
                        !sr->FieldByName(QStringLiteral("KOD_OV"))->AsString().isEmpty());
    sry->CloseAndClearSql();
    DS->CloseAndClearSql();
    if (!sr->Active() || sr->IsEmpty()) {
        // With no material both details stay closed, but the balance captions still have to lose
        // the year of the previous row.
        sryAfterScroll();
        return;
    }
    if (Leaf) {
        sry->AutoGen = true;
        sry->SelectSQL().SetText(QStringLiteral("select * from sprpsry where id1=:id1 order by year_"));
        sry->Params().ParamByName(QStringLiteral("id1")).SetAsString(CurrentId());
        DS->AutoGen = true;
        DS->SelectSQL().SetText(QStringLiteral("select * from sprpsrs where id1=:id1 order by id"));
        DS->Params().ParamByName(QStringLiteral("id1")).SetAsString(CurrentId());
        DS->Open();
    } else {
        // For a group, the yearly figures are added up over all its materials with the same
        // description as the current row: receipts of 5 and 7 in one year show as 12. The
        // composition set stays closed in this branch.
        sry->AutoGen = false;
        QVariantMap params;
        const QString where = GroupEnterprises(params, QStringLiteral("s")) + QStringLiteral(" and ") +
                              SameDescription(*sr, params);
        sry->SelectSQL().SetText(QStringLiteral("select y.year_,sum(y.post) post,sum(y.rasx) rasx from sprpsry y "
                                                "join sprpsr s on s.id=y.id1 where ") +
                                 where + QStringLiteral(" group by y.year_ order by y.year_"));
        SetDataSetParams(*sry, params);
    }
    sry->Open();
    sryAfterScroll();
}

// Moving to another year while the opening balance is being set finishes that input first.
// SpeedButton2Click clears SettingBalance at its start, so when it comes back here through
// srAfterScroll it does not start again.
void TFProdrefSr::sryAfterScroll()
{
    if (SettingBalance)
        SpeedButton2Click();
    const QString year = sry->Active() && !sry->IsEmpty() ? sry->FieldByName(QStringLiteral("YEAR_"))->AsString() : QString();
    StartLabel->setText(QStringLiteral("Остаток на начало ") + year + QStringLiteral(" года"));
    EndLabel->setText(QStringLiteral("Остаток на конец ") + year + QStringLiteral(" года"));
}

// The opening balance is worked out for the material, or for all materials of the group with the
// same description, up to the row's year. The closing one is opening plus received minus consumed:
// 10 + 5 - 3 gives 12. The balance is looked up separately for each calculated row. With no
// current material both fields are left unset.
void TFProdrefSr::calcBalances(TDataSet* row)
{
    if (!sr->Active() || sr->IsEmpty())
        return;
    const int year = row->FieldByName(QStringLiteral("YEAR_"))->AsInteger();
    QVariantMap params;
    QString condition;
    if (Leaf) {
        condition = QStringLiteral("s.id=:id");
        params.insert(QStringLiteral("id"), CurrentId());
    } else {
        condition = GroupEnterprises(params, QStringLiteral("s")) + QStringLiteral(" and ") + SameDescription(*sr, params);
    }
    const double start = BalanceOfRawMaterials(*DM, condition, params, year);
    row->FieldByName(QStringLiteral("OSTN"))->SetAsFloat(start);
    row->FieldByName(QStringLiteral("OSTK"))->SetAsFloat(start + row->FieldByName(QStringLiteral("POST"))->AsFloat() -
                                                         row->FieldByName(QStringLiteral("RASX"))->AsFloat());
}

// Opens the data for the enterprise already in MS.Factory, without a navigator. The direct print
// tasks use it on a window they never show, and clearing InNavigator makes the closing handlers
// act on the window itself.
void TFProdrefSr::OpenForFactory()
{
    InNavigator = false;
    openRawMaterials();
}

// Called when the navigator moves to another enterprise. Pending rows are posted and the sets
// closed before MS.Factory changes, since new rows and queries take their enterprise from it. With
// no enterprise chosen both panels are hidden and nothing is opened.
void TFProdrefSr::RFOpenBase()
{
    try {
        postAll();
    } catch (...) {
        // what does not post stays behind; the next enterprise opens all the same
    }
    for (TkvIBDataSet* set : {DS, sry, sr})
        set->Close();
    MS.Factory = RF->Factory;
    DataPanel->setVisible(!MS.Factory.isEmpty());
    CompositionPanel->setVisible(!MS.Factory.isEmpty());
    if (!MS.Factory.isEmpty())
        openRawMaterials();
}

bool TFProdrefSr::HasData(const QString& factory)
{
    // One row is enough to answer the question, so the query stops at the first. Without a data
    // module the answer is no.
    return DM && !DM->GetSQL(QStringLiteral("select first 1 id from sprpsr where kodp=:kodp"), {factory}).isEmpty();
}

void TFProdrefSr::ToolButton10Click()
{
    // Posting first makes sure a material just entered is stored before its id is handed to the
    // caller.
    DM->PostAndCommit(*sr, true);
    // Marked rows take precedence; the current row is chosen only when nothing is marked. For a
    // group CurrentId is empty and Choices stays empty.
    if (Choices.isEmpty() && !CurrentId().isEmpty())
        Choices << CurrentId();
    CloseWindowOrNavigator(InNavigator);
}

void TFProdrefSr::ToolButton14Click()
{
    if (!CurrentId().isEmpty())
        ToggleMark(CurrentId());
}

void TFProdrefSr::ToolButton18Click()
{
    // Marks already made must not count when the user goes back, because RunPicker reads Choices
    // after the window closes.
    Choices.clear();
    CloseWindowOrNavigator(InNavigator);
}

void TFProdrefSr::ToolButton15Click()
{
    sr->Append();
    fitColumns();
    RF->SetHasData(MS.Factory, true);
}

void TFProdrefSr::ToolButton16Click()
{
    DeleteRowMarkingData(*sr, [this] { fitColumns(); });
}

// The selected column decides what is picked. WriteCodeOfSelectedColumn goes first, and a true
// result ends the click; after that only the substance code column leads to the substance
// classifier. For a group nothing happens, as there is no record to write to.
void TFProdrefSr::ToolButton17Click()
{
    if (CurrentId().isEmpty() || WriteCodeOfSelectedColumn(*sr, *KVGrid1))
        return;
    if (KVGrid1->SelectedIndex() != RawKodOv)
        return;
    writeSubstance(false, SelectFromClassifier(QStringLiteral("klsv_"), QString(), substanceRefOf(false), !MS.ReadOnly,
                                               !MS.ReadOnly, true));
}

// Serves both places where a substance is stored: the composition row (KOD_KOM, NAME, PROC_VV) or
// the material itself (KOD_OV, NAME_OV, PRIZ_OV). All three fields change in one edit, so code,
// name and origin cannot drift apart. A choice that cannot be read leaves the row alone.
void TFProdrefSr::writeSubstance(bool composition, const QString& chosen)
{
    const auto substance = ReadChosenSubstance(chosen);
    if (!substance)
        return;
    TkvIBDataSet& data = composition ? *DS : *sr;
    DM->StartEdit(data);
    data.FieldByName(composition ? QStringLiteral("KOD_KOM") : QStringLiteral("KOD_OV"))->SetAsString(substance->Code);
    data.FieldByName(composition ? QStringLiteral("NAME") : QStringLiteral("NAME_OV"))
        ->SetAsString(SubstanceName(*DM, *substance, MS.Factory));
    // The flag is 0 for an own substance and 1 otherwise, and substanceRefOf compares it with 1
    // when reading it back.
    data.FieldByName(composition ? QStringLiteral("PROC_VV") : QStringLiteral("PRIZ_OV"))->SetAsInteger(substance->Own ? 0 : 1);
    DM->PostAndCommit(data, true);
}

// The counterpart of writeSubstance: it turns the stored code and flag back into a reference,
// which the classifier and the information window take as the substance in question. The chosen
// set must be open.
QString TFProdrefSr::substanceRefOf(bool composition) const
{
    const TkvIBDataSet& data = composition ? *DS : *sr;
    return SubstanceRef(data.FieldByName(composition ? QStringLiteral("KOD_KOM") : QStringLiteral("KOD_OV"))->AsString(),
                        data.FieldByName(composition ? QStringLiteral("PROC_VV") : QStringLiteral("PRIZ_OV"))->AsInteger() == 1,
                        MS.Factory);
}

void TFProdrefSr::ToolButton2Click()
{
    if (!CurrentId().isEmpty())
        ShowSubstanceInfo(substanceRefOf(false));
}

void TFProdrefSr::ToolButton19Click()
{
    // An empty CurrentId needs no test here, because ShowComposition returns at once for it.
    ShowComposition(CurrentId(), sr->Active() ? sr->FieldByName(QStringLiteral("NAMEGOST"))->AsString() : QString());
}

void TFProdrefSr::ToolButton22Click()
{
    // A year row needs a material for its id1, so nothing is added to an empty list or a group.
    if (!CurrentId().isEmpty())
        sry->Append();
}

void TFProdrefSr::ToolButton23Click()
{
    ConfirmAndDeleteRecordLogged(*sry);
}

void TFProdrefSr::ToolButton40Click()
{
    // Without a current material the new composition rows would have no parent to refer to.
    if (CurrentId().isEmpty())
        return;
    AddChosenSubstances(*DS, *this, !MS.ReadOnly, MS.Factory);
    fitColumns();
}

void TFProdrefSr::ToolButton41Click()
{
    ConfirmAndDeleteRecordLogged(*DS);
    if (DS->RecordCount() == 1)
        fitColumns();
}

void TFProdrefSr::ToolButton3Click()
{
    if (!DS->Active() || DS->IsEmpty())
        return;
    writeSubstance(true, SelectFromClassifier(QStringLiteral("KLSV_"), QString(), substanceRefOf(true), !MS.ReadOnly,
                                              !MS.ReadOnly, true));
}

void TFProdrefSr::ToolButton6Click()
{
    if (DS->Active() && !DS->IsEmpty())
        ShowSubstanceInfo(substanceRefOf(true));
}

// Starts setting the opening balance by hand. StartEdit normally shows the calculated OSTN of the
// year row; here it is switched to the stored OST of the material, together with the year it
// applies to. SpeedButton2Click, or a move to another year, ends the mode.
void TFProdrefSr::SpeedButton1Click()
{
    if (SettingBalance || CurrentId().isEmpty() || !sry->Active() || sry->IsEmpty() || MS.ReadOnly)
        return;
    // The calculated figure serves as the starting value: on a 2020 row with an opening balance of
    // 12, the material receives OST 12 and YEAR_ 2020, and the user corrects the 12.
    const double start = sry->FieldByName(QStringLiteral("OSTN"))->AsFloat();
    const int year = sry->FieldByName(QStringLiteral("YEAR_"))->AsInteger();
    SettingBalance = true;
    // A post of sr in this mode must not run srAfterScroll: reopening the years would reach
    // sryAfterScroll, which would end the input before the user is done.
    sr->AfterPost = nullptr;
    DM->StartEdit(*sr);
    sr->FieldByName(QStringLiteral("OST"))->SetAsFloat(start);
    sr->FieldByName(QStringLiteral("YEAR_"))->SetAsInteger(year);
    StartEdit->SetDataSource(DSRaw);
    StartEdit->SetDataField(QStringLiteral("OST"));
    StartEdit->setReadOnly(false);
    StartEdit->setStyleSheet(QString());
}

// Ends the mode begun by SpeedButton1Click and does nothing outside it. The flag is cleared before
// anything else, since the refresh below passes through sryAfterScroll, which would otherwise call
// this method again.
void TFProdrefSr::SpeedButton2Click()
{
    if (!SettingBalance)
        return;
    SettingBalance = false;
    StartEdit->SetDataSource(DSYear);
    StartEdit->SetDataField(QStringLiteral("OSTN"));
    StartEdit->setReadOnly(true);
    DM->PostAndCommit(*sr, true);
    // The handler comes back only after the post, so the details are refreshed once, by the
    // explicit call below, rather than twice.
    sr->AfterPost = [this](TDataSet*) { srAfterScroll(); };
    // The refresh reopens the years and starts at the first one, so the current year is remembered
    // and found again. If the mode ended because the user moved to another year, that new year is
    // the one kept.
    const QVariant year = sry->Active() && !sry->IsEmpty() ? sry->FieldByName(QStringLiteral("YEAR_"))->AsVariant()
                                                           : QVariant();
    srAfterScroll();
    if (year.isValid())
        sry->Locate(QStringLiteral("YEAR_"), year, {});
}

// Collects the ten texts describing the current material in the fixed order the report rows
// expect: code, standard, name, hazard class, four figures of the year, unit code and unit name.
// It relies on sry already holding the years of this material and moves it to the calendar year.
QStringList TFProdrefSr::applicabilityTexts()
{
    const auto text = [](TDataSet& data, const char* name) { return data.FieldByName(QLatin1String(name))->AsString(); };
    // The code column changes with the year: 2014 still prints OKP, 2015 and later KOD34.
    QStringList texts{text(*sr, MS.CalendarYear() > 2014 ? "KOD34" : "OKP"), text(*sr, "GOST"), text(*sr, "NAMEGOST"),
                      text(*sr, "KL_OP")};
    const bool hasYear = sry->Active() && sry->Locate(QStringLiteral("YEAR_"), MS.CalendarYear(), {});
    // A material without a row for the year contributes four blanks, which keeps the unit texts in
    // their places.
    for (const char* name : {"OSTN", "POST", "RASX", "OSTK"})
        texts << (hasYear ? text(*sry, name) : QString());
    // a group's summary lists its descriptions without the unit's code
    const TField* unit = sr->FindField(QStringLiteral("KEI"));
    texts << (unit ? unit->AsString() : QString()) << text(*sr, "NKEI");
    return texts;
}

void TFProdrefSr::ToolButton9Click()
{
    if (MS.AppType == 2)
        return;
    // The years go first because posting sr reopens them.
    DM->PostAndCommit(*sry, false);
    DM->PostAndCommit(*sr, true);
    QList<QStringList> rows;
    if (sr->Active()) {
        const TBookmark place = sr->GetBookmark();
        setEnabled(false);
        // Moving through sr itself is essential: each step runs srAfterScroll, which loads the
        // years that applicabilityTexts reads. The window is disabled meanwhile so that no input
        // can shift the row, and the bookmark brings the user back to the starting one.
        for (sr->First(); !sr->Eof(); sr->Next())
            rows << ApplicabilityRows(*DM, MS.Factory, CurrentId(), applicabilityTexts());
        if (!place.isEmpty())
            sr->GotoBookmark(place);
        setEnabled(true);
    }
    PrintRowsReport(TemplatePath(QStringLiteral("EP_T45.jdbr")), 15, {3, 6, 14}, rows, QString(), TMissingTemplate::IsSaid);
}

void TFProdrefSr::N3Click()
{
    if (MS.AppType == 2)
        return;
    // This report and the one in N4Click draw on the same function; the last argument and the
    // template make the difference.
    const THandledMaterials handled = HandledMaterials(*DM, MS.Factory, MS.CalendarYear(), false);
    PrintRowsReport(TemplatePath(QStringLiteral("XP_T67.jdbr")), 15, {2, 5}, handled.Rows, handled.Parameters(), TMissingTemplate::IsSaid);
}

void TFProdrefSr::N4Click()
{
    if (MS.AppType == 2)
        return;
    const THandledMaterials handled = HandledMaterials(*DM, MS.Factory, MS.CalendarYear(), true);
    PrintRowsReport(TemplatePath(QStringLiteral("XP_T68.jdbr")), 16, {2, 4, 7}, handled.Rows, handled.Parameters(), TMissingTemplate::IsSaid);
}

void TFProdrefSr::N2Click()
{
    if (MS.AppType == 2)
        return;
    // The rows are read for the whole enterprise and year, so the report does not depend on the
    // row selected in the grid.
    PrintRowsReport(TemplatePath(QStringLiteral("XP_T611.jdbr")), 5, {1, 3, 5},
                    DistributionRows(*DM, MS.Factory, MS.CalendarYear()), QString(), TMissingTemplate::IsSaid);
}

void TFProdrefSr::fitColumns()
{
    FitGridColumnToWidth(*KVGrid1, RawNameGost, 100);
    FitGridColumnToWidth(*KVGrid3, PartName, 100);
}

void TFProdrefSr::RepaintMarks()
{
    // A grid draws its cells on the viewport, so that is the widget to refresh. The repaint asks
    // OnGetCellParams for the colours again without reading any data.
    KVGrid1->viewport()->update();
}

// Enters the window under the name SPRPSR, so it can be opened by table name without the caller
// knowing its class. Make creates a fresh window without an owner for each request, and whoever
// asked for it has to free it, as EndWindowRun does.
void RegisterRawMaterialsWindow()
{
    TReferenceWindow window;
    window.Caption = QStringLiteral("Справочник сырья и материалов");
    window.HelpTopic = QStringLiteral("mat.htm");
    window.MarkSettings = true;
    window.Make = [](const QString&) { return new TFProdrefSr; };
    RegisterReferenceWindow(QStringLiteral("SPRPSR"), window);
}

}   // namespace prodref

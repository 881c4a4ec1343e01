/*
 * Edits one battery works calculation, then calculates and prints its emissions. The input row
 * holds the kind of work, the process and the figures, while the charged batteries are rows of
 * TAB2 tied to it by IDS. kind_ and process_ mirror the chosen kind and process, and they pick the
 * visible group, the list of processes and the report template. Changing the kind of a stored row,
 * or picking a process for one, drops its results. Edits must be posted before a calculation,
 * because TBatteryCalc is handed only the database, the transaction and the row's id.
 */
#include "modules/methods/ui/BATTARYF.h"

#include "modules/methods/core/BatteryCalc.h"
#include "modules/methods/core/BookData.h"
#include "modules/methods/core/CallParams.h"
#include "modules/methods/core/MDM.h"
#include "modules/methods/ui/BatteryBooks.h"
#include "modules/methods/ui/MethodReport.h"
#include "modules/methods/ui/OlderBookForm.h"
#include "modules/methods/ui/OlderGrid.h"

#include "shared/data/ModuleSettings.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/DataSource.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/MessageBoxes.h"

#include <QAction>
#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QToolBar>
#include <QVBoxLayout>

namespace methodbook {

// The window is created without a parent, so no parent will free it.
QDialog* OpenBatteryWorksWindow(int sourceNumber, int calculationNumber)
{
    return new TBATTARYF(nullptr, sourceNumber, calculationNumber);
}

TBATTARYF::TBATTARYF(QWidget* owner, int sourceNumber, int calculationNumber)
    : TOlderInputForm(owner, BatteryMethod, sourceNumber, calculationNumber, QStringLiteral("akkum"),
                      QStringLiteral("TABBAT1"), QStringLiteral("TABBAT3"), QString())
{
    setObjectName(QStringLiteral("BATTARYF"));
    setWindowTitle(QStringLiteral("Расчет выбросов ЗВ в атмосферу при аккумуляторных работах"));
    // ProcessClick posts the row to get values that the database supplies, so the row has to be
    // read again after a post.
    kvDataSet->ForcedRefresh = true;
    // UDKL is part of the grouping, so a substance stored with two UDKL values gives two total
    // rows. Two rows alike in KDZV, NAMEZV and UDKL with MOG 2 and 3 give one row with 5.
    Totals.PEC_IT.SelectSQL().SetText(
        QStringLiteral("select KDZV,NAMEZV,UDKL,sum(MOS) MOS,sum(MOG) MOG  from TABBAT3 where ID=:ID "
                       "group by KDZV,NAMEZV,UDKL order by KDZV"));
    Totals.LeftOut = QStringList{QStringLiteral("UDKL")};
    AddReferenceItem(this, QStringLiteral("Удельные показатели выделения ЗВ "), [] { ShowBatteryEmissionFactors(); });

    TAB2 = NewBookDataSet(QStringLiteral("select *  from TABBAT21 WHERE  IDS=:IDS ORDER BY NOM"), QStringLiteral("TABBAT21"));
    BatterySource = new TDataSource(TAB2.get());
    // IDS is filled first because NOM is numbered within it; a battery row that already has both
    // keeps them.
    TAB2->BeforePost = [this](TDataSet* row) {
        SetIfNull(row, "IDS", Ids());
        NumberKeyWhenEmpty(row, QStringLiteral("TABBAT21"), QStringLiteral("NOM"), {QStringLiteral("IDS")});
    };
    // The input row is refreshed only while nobody is editing it, so values typed but not yet
    // posted are left alone.
    TAB2->AfterPost = [this](TDataSet* row) {
        CommitRetaining(row);
        if (!IsEditing(kvDataSet.get()))
            kvDataSet->Refresh();
    };
    TOlderBookForm::MapDuplicateKey(TAB2.get());

    auto* choice = new QFormLayout;
    KindCombo = NewOlderCombo(this, "KindCombo", [this](int v) { KindClick(v); });
    ProcessCombo = NewOlderCombo(this, "ProcessCombo", [this](int v) { ProcessClick(v); });
    choice->addRow(QStringLiteral("Вид работы"), KindCombo);
    choice->addRow(QStringLiteral("Технологический процесс"), ProcessCombo);
    Content->addLayout(choice);

    ChargingGroup = new QGroupBox(this);
    ChargingGroup->setObjectName(QStringLiteral("ChargingGroup"));
    auto* charging = new QVBoxLayout(ChargingGroup);
    auto* chargingForm = new QFormLayout;
    KolEdit = AddOlderEdit(chargingForm,
                           QStringLiteral("Максимальное количество батарей, которые можно одновременно\nподсоединять к "
                                          "зарядному устройству, шт."),
                           InputSource, "KOL");
    CiklEdit = AddOlderEdit(chargingForm, QStringLiteral("Цикл проведения зарядки в день, час"), InputSource, "CIKL");
    charging->addLayout(chargingForm);
    BatteryGrid = NewOlderGrid(ChargingGroup, "BatteryGrid", BatterySource,
                               {{QStringLiteral("NOM"), QStringLiteral("N п/п")},
                                {QStringLiteral("EMK"), QStringLiteral("Номинальная емкость каждого типа аккумуляторных "
                                                                       "батарей, имеющихся в предприятии, А*ч ")},
                                {QStringLiteral("KOL"), QStringLiteral("Количество проведенных зарядок батарей "
                                                                       "соответствующей емкости за год, шт. ")}});
    charging->addWidget(BatteryGrid, 1);
    auto* bar = new QToolBar(ChargingGroup);
    bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // The focus leaves any edit box before the input row is posted, and the row is posted before
    // the append, so the new battery refers to a stored calculation.
    AddAct = bar->addAction(QStringLiteral("  Ввод  "), this, ShowingErrors(this, [this] {
        BatteryGrid->setFocus();
        PostInput();
        TAB2->Append();
    }));
    AddAct->setShortcut(Qt::Key_Insert);
    DelBatteryAct = bar->addAction(QStringLiteral("Удалить"), this, ShowingErrors(this, [this] {
        BatteryGrid->setFocus();
        DeleteRow(TAB2.get());
    }));
    DelBatteryAct->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Delete));
    charging->addWidget(bar);
    Content->addWidget(ChargingGroup, 1);

    MeltingGroup = new QGroupBox(this);
    MeltingGroup->setObjectName(QStringLiteral("MeltingGroup"));
    auto* melting = new QFormLayout(MeltingGroup);
    Name2Edit = AddOlderEdit(melting, QStringLiteral("Применяемые материалы "), InputSource, "NAME2");
    Name3Edit = AddOlderEdit(melting, QStringLiteral("Температура, °С"), InputSource, "NAME3");
    // Both values belong to the chosen process and come from the database, so they are shown but
    // not typed.
    Name2Edit->setReadOnly(true);
    Name3Edit->setReadOnly(true);
    Kol2Edit = AddOlderEdit(melting, QStringLiteral("Количество разогревов тигля в год"), InputSource, "KOL2");
    PlEdit = AddOlderEdit(melting,
                          QStringLiteral("Площадь зеркала тигля, в котором плавится свинец (битумная мастика), м2"),
                          InputSource, "PL");
    VrEdit = AddOlderEdit(melting,
                          QStringLiteral("Время нахождения свинца (мастики) в расплавленном виде в тигле при одном "
                                         "разогреве, с"),
                          InputSource, "VR");
    Content->addWidget(MeltingGroup, 1);

    OpenInput();
    if (kvDataSet->State() == dsInsert)
        kvDataSet->Post();   // a new calculation is stored at once
    // Both fields start from the stored kind, so choosing that same kind again does not count as a
    // change. Zero means that no kind has been chosen yet.
    kind_ = previousKind_ = inputInt("IDTP");
    process_ = inputInt("IDTO");
    OpenWithParams(TAB2.get(), {{QStringLiteral("IDS"), Ids()}});
    FillOlderCombo(KindCombo, QStringLiteral("select ID, NAME from METBAT_TP order by ID"), {}, kind_);
    fillProcesses();
    showInputs();
    resize(860, 560);
}

// BatterySource is a raw pointer and is deleted here, while TAB2 is closed first and freed by its
// unique_ptr after this body.
TBATTARYF::~TBATTARYF()
{
    TAB2->Close();
    delete BatterySource;
}

int TBATTARYF::inputInt(const char* name) const
{
    return Input(name)->AsInteger();
}

// The list is read for kind_ and process_ is the entry to select, so both must be up to date
// before the call.
void TBATTARYF::fillProcesses()
{
    FillOlderCombo(ProcessCombo, QStringLiteral("select IDTO, NAME from METBAT_TO where ID=:ID order by IDTO"),
                   {{QStringLiteral("ID"), kind_}}, process_);
}

// Kind 1 is charging; every other value, including 0 for no choice yet, shows the melting inputs.
void TBATTARYF::showInputs()
{
    ChargingGroup->setVisible(kind_ == 1);
    MeltingGroup->setVisible(kind_ != 1);
}

// Only null columns are filled, so stored values win. A cycle that KindClick has cleared becomes
// 10 again when this runs.
void TBATTARYF::FillInputRow(TDataSet* row)
{
    SetIfNull(row, "IDTP", kind_);
    SetIfNull(row, "IDTO", process_);
    SetIfNull(row, "CIKL", 10);
}

// Only a real change on a row with an ID clears anything: going from kind 1 to 2 deletes the
// results, empties the inputs and posts, while a first choice, from 0 to 1, just sets IDTP.
void TBATTARYF::KindClick(int kind)
{
    kind_ = kind;
    if (kind != previousKind_ && previousKind_ > 0 && !Input("ID")->IsNull()) {
        DeleteResults();
        // The battery list stays: it belongs to charging and comes back with it.
        SetInput("IDTP", kind);
        // Processes are numbered within a kind, so the old IDTO would point to a different process
        // or to none under the new kind.
        for (const char* name : {"IDTO", "KOL", "KOL2", "CIKL", "PL", "VR"})
            Input(name)->Clear();
        // FillInputRow writes process_ into an empty IDTO, so the old process must be forgotten
        // before the post or it could come back.
        process_ = 0;
        PostInput();
    } else {
        SetInput("IDTP", kind);
    }
    process_ = 0;
    fillProcesses();
    showInputs();
    // Updated last, since the test above compares the new kind with the old one.
    previousKind_ = kind;
}

// Results are dropped for any process picked on a row with an ID, since they were worked out for
// the earlier choice.
void TBATTARYF::ProcessClick(int process)
{
    process_ = process;
    SetInput("IDTO", process);
    if (kind_ == 2)
        PostInput();   // the process's materials and temperature come from the database
    fillProcesses();
    if (!Input("ID")->IsNull())
        DeleteResults();
}

bool TBATTARYF::OpActUpdate()
{
    const bool ready = kind_ == 1 ? inputInt("CIKL") > 0 && inputInt("KOL") > 0 && TAB2->Active() && !TAB2->IsEmpty()
                                  : Input("PL")->AsFloat() > 0 && Input("KOL2")->AsFloat() > 0 &&
                                        Input("VR")->AsFloat() > 0;
    PrintAct->setEnabled(ready);
    DelBatteryAct->setEnabled(!ReadOnlyMode && TAB2->Active() && !TAB2->IsEmpty());
    return ready;
}


// A row without a kind is not posted. This override returns true whenever it reaches its end, so a
// failure can leave it only as an exception.
bool TBATTARYF::Calculate()
{
    if (!Input("IDTP")->IsNull())
        PostInput();
    if (IsEditing(TAB2.get()))
        PostOrCancel(TAB2.get());
    // The calculation runs in the same transaction as the posts above, so it sees them before they
    // are committed. The commit follows, and the totals are opened last to read the new results.
    TBatteryCalc(&DM->MainDB, &DM->MainTR, Ids()).Run();
    CommitRetaining(kvDataSet.get());
    OpenTotals();
    return true;
}

void TBATTARYF::PrintReport()
{
    if (!CalculateForReport())
        return;
    TkvIBDataSet results(&DM->MainDB, &DM->MainTR);
    results.SelectSQL().SetText(QStringLiteral("select *  from TABBAT3 WHERE IDS=:IDS order by KDZV"));
    // An aggregate without grouping returns one row even when there are no batteries, with a null
    // EMK.
    TkvIBDataSet largest(&DM->MainDB, &DM->MainTR);
    largest.SelectSQL().SetText(QStringLiteral("select  max(EMK) EMK  from TABBAT21 WHERE  IDS=:IDS "));
    // The lambda captures the local data sets by reference, so it may run only while this function
    // is active.
    PrintMethodReport([&](TMethodReport& report) {
        report.Var(QStringLiteral("NIZ"), LIST2.FieldByName(QStringLiteral("NIZ"))->AsString());
        report.Var(QStringLiteral("NTEXPR"), LIST2.FieldByName(QStringLiteral("NAME"))->AsString());
        report.Var(QStringLiteral("NVID"), LIST1.FieldByName(QStringLiteral("NAME"))->AsString());
        const QVariantMap ids{{QStringLiteral("IDS"), Ids()}};
        report.AddDataSet(kvDataSet.get(), 1);
        // TAB2 also feeds the grid and stands wherever the user left it, so it is moved to the
        // first battery before being handed over.
        TAB2->First();
        report.AddDataSet(TAB2.get(), 2);
        OpenWithParams(&results, ids);
        report.AddDataSet(&results, 3);
        OpenWithParams(&largest, ids);
        report.AddDataSet(&largest, 4);
        OpenTotals();
        report.AddDataSet(&Totals.PEC_IT, 5);
        report.Template(BatteryReportTemplate(kind_, process_));
    });
}

}   // namespace methodbook

/*
 * Runs the editable vehicle card of one enterprise, with its prints, the call to the fee library
 * and the transfer of a year. Codes are typed in the grid or picked through the chooser, and both
 * ways end in a post of kvDataSet. BeforePost completes the row's region, kind and group;
 * AfterPost compares the codes with editStart_, taken when the edit began, and rebuilds the
 * pollutants if they differ. The region combo sets cardRegion_, which new rows and the totals
 * query use, and a timer keeps the actions in step with focus, row and kind.
 */
#include "modules/air/ui/B401NOVF.h"

#include "modules/air/core/AirShell.h"
#include "modules/air/core/DM.h"
#include "modules/air/core/VehicleRows.h"
#include "modules/air/ui/AirColumns.h"
#include "modules/air/ui/ModuleCalls.h"
#include "modules/air/ui/VehicleChooser.h"

#include "shared/data/ModuleSettings.h"
#include "shared/data/ObFunc.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/forms/ModuleDM.h"
#include "shared/forms/ShowHelp.h"
#include "shared/grids/KVGrid.h"
#include "shared/report/RepProcVestra.h"

#include "platform/data/Field.h"
#include "platform/host/Library.h"
#include "platform/text/Encoding.h"
#include "platform/text/Exception.h"
#include "platform/ui/MessageBoxes.h"

#include <QComboBox>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>
#include <QTabBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// PlatformLibraryName() turns this into the platform's file name for the existence test in the
// constructor, while CallModuleShow() is given the name as it stands.
const QString FeeLibrary = QStringLiteral("emissionfee.dll");

}   // namespace

TB401NOVF::TB401NOVF(QObject* caller, int period) : TVehicleCardForm(caller, false), period_(period)
{
    setObjectName(QStringLiteral("B401NOVF"));

    RnDS = CreateDataSet();
    RnDS->Name = QStringLiteral("RnDS");
    RnDS->SelectSQL().SetText(QStringLiteral("select * from getregla(:KODP)  WHERE REG STARTING :REG"));
    auto* regionPanel = new QWidget(DocPanel);
    regionPanel->setObjectName(QStringLiteral("RegionPanel"));
    auto* regionRow = new QHBoxLayout(regionPanel);
    regionRow->setContentsMargins(4, 2, 4, 2);
    regionRow->addWidget(new QLabel(QStringLiteral("Субъект РФ "), regionPanel));
    RnBox = new QComboBox(regionPanel);
    RnBox->setObjectName(QStringLiteral("RnBox"));
    RnBox->setToolTip(QStringLiteral("Субъект Российской Федерации "));
    regionRow->addWidget(RnBox, 1);
    auto* layout = static_cast<QVBoxLayout*>(DocPanel->layout());
    layout->insertWidget(layout->indexOf(YearLabel) + 1, regionPanel);

    // TABPEC1 and B416 run the same query but must be separate datasets: PrintCalculation() puts
    // both into one report section, under numbers 2 and 3.
    TABPEC1 = CreateDataSet();
    TABPEC1->Name = QStringLiteral("TABPEC1");
    TABPEC1->SelectSQL().SetText(QStringLiteral("select * from TAB4014ZV(:ID)"));
    B416 = CreateDataSet();
    B416->Name = QStringLiteral("B416");
    B416->SelectSQL().SetText(QStringLiteral("select * from TAB4014ZV(:ID)"));
    // The handlers are attached after opening, when the fields can be looked up. FindField()
    // returns null for a column the query lacks, which is then passed over.
    for (TkvIBDataSet* emissions : {TABPEC1, B416})
        emissions->AfterOpen = [](TDataSet* d) {
            for (const char* name : {"KP", "PROB1", "PROB2"})
                if (TField* field = d->FindField(QLatin1String(name)))
                    field->OnGetText = [](TField* sender, QString& text, bool) {
                        // Zero and null both show as a dash; any other value shows as usual.
                        text = sender->IsNull() || sender->AsFloat() == 0 ? QStringLiteral("-") : sender->AsString();
                    };
        };
    PEC_IT = CreateDataSet();
    PEC_IT->Name = QStringLiteral("PEC_IT");
    PEC_IT->SelectSQL().SetText(QStringLiteral("select * from TAB4015ZV(:YEAR_,:KODP,:REG,:TIPAV)\n order by KDZV"));
    YEA1 = CreateDataSet();
    YEA1->Name = QStringLiteral("YEA1");
    for (TkvIBDataSet* readOnly : {TABPEC1, B416})
        ApplyReadOnlyMode(readOnly);

    // The snapshot has to be taken before the edit changes a code, because vehiclePosted()
    // compares against it.
    kvDataSet->BeforeEdit = [this](TDataSet*) { vehicleEditStarts(); };
    // A new row starts from blank codes; otherwise it would be compared with the row edited before
    // it and might get no pollutants.
    kvDataSet->BeforeInsert = [this](TDataSet*) { editStart_ = VehicleCodes(); };
    // Completes the row in a fixed order: region, the base form's own work, the kind of the open
    // tab, then the group. The group comes last because it is worked out from the codes the
    // earlier steps leave.
    kvDataSet->BeforePost = [this](TDataSet* d) {
        // Only a missing region is filled, so a row that already has one keeps it.
        if (TField* region = d->FieldByName(QStringLiteral("REG")); region->IsNull())
            region->SetAsString(cardRegion_);
        BeforePost(d);
        d->FieldByName(QStringLiteral("TIPAV"))->SetAsInteger(Kind());
        VehicleCodes row = VehicleCodesOf(d);
        const int group = VehicleGroupCode(row);
        // The stored group gives way to the computed one. The null test covers a computed group
        // that equals whatever a null KODG is read as, so that the column still gets a value.
        if (group != row.kodg || d->FieldByName(QStringLiteral("KODG"))->IsNull())
            d->FieldByName(QStringLiteral("KODG"))->SetAsInteger(group);
    };
    kvDataSet->AfterPost = [this](TDataSet* d) {
        AfterPost(d);
        vehiclePosted();
    };

    Chooser = new TVehicleChooser(DocPanel);
    AddAct->setText(QStringLiteral("Ввод  "));
    AddAct->setToolTip(QStringLiteral("Ввод новой записи"));
    AddAct->setShortcut(QKeySequence(Qt::Key_F2));
    CopyAct->setObjectName(QStringLiteral("CopyAct2"));
    CopyAct->setText(QStringLiteral("Повтор "));
    CopyAct->setToolTip(QStringLiteral("Копировать запись "));
    // Removes the connections the action already has to this form; otherwise one click would run
    // an earlier handler as well as CopyVehicle().
    disconnect(CopyAct, &QAction::triggered, this, nullptr);
    connect(CopyAct, &QAction::triggered, this, ShowingErrors(this, [this] { CopyVehicle(); }));
    Action2 = AddFormAction(this, "Action2", QStringLiteral("Выбор "));
    Action6 = AddFormAction(this, "Action6", QStringLiteral("..."), QStringLiteral("Выбор топлива"));
    Action5 = AddFormAction(this, "Action5", QStringLiteral("Расчет"));
    PaymentAct = AddFormAction(this, "PaymentAct", QStringLiteral("Плата"), QStringLiteral("Расчет платы"));
    N8 = AddFormAction(this, "N8", QStringLiteral("Выбросы транспортных средств"));
    Action10 = AddFormAction(this, "Action10", QStringLiteral("Перенос даных из отчетного года в проект  "));
    connect(Action2, &QAction::triggered, this, ShowingErrors(this, [this] { ChooseCode(); }));
    connect(Action6, &QAction::triggered, this, ShowingErrors(this, [this] { ChooseFuel(); }));
    connect(Action5, &QAction::triggered, this, [this] { PrintCalculation(); });
    connect(PaymentAct, &QAction::triggered, this, [this] { CallEmissionFee(); });
    connect(N8, &QAction::triggered, this, [this] { ShowForm3320(); });
    connect(Action10, &QAction::triggered, this, [this] { TransferYear(); });
    FuelButton = new QToolButton(NameTopEdit->parentWidget());
    FuelButton->setObjectName(QStringLiteral("FuelButton"));
    FuelButton->setDefaultAction(Action6);
    FuelButton->setToolButtonStyle(Qt::ToolButtonTextOnly);
    static_cast<QGridLayout*>(NameTopEdit->parentWidget()->layout())->addWidget(FuelButton, 1, 4);
    // Triggering a disabled action does nothing, so Enter in the name box opens the fuel list only
    // while UpdateCardActions() allows it.
    connect(NameTopEdit, &QLineEdit::returnPressed, Action6, &QAction::trigger);

    for (QAction* action : {AddAct, CopyAct, Action2, Action5, PaymentAct})
        ToolBar2->addAction(action);
    ToolBar2->addWidget(PrintButton);
    PrintMenu->addAction(N8);
    FileItem->clear();
    for (QAction* action : {AddAct, CopyAct, DelAct})
        FileItem->addAction(action);
    auto* printItem = FileItem->addMenu(QStringLiteral("Печать"));
    printItem->addAction(Action9);
    printItem->addAction(Action8);
    FileItem->addSeparator();
    FileItem->addAction(Action10);
    NormDocAct->setObjectName(QStringLiteral("N13"));
    Action10->setVisible(!ReadOnlyMode);
    // Shown only with a year, an enterprise and the fee library's file on disk. Whether the
    // visible action is enabled depends on the period, in UpdateCardActions().
    PaymentAct->setVisible(CurYear > 0 && !CurKODP.isEmpty() &&
                           QFile::exists(PlatformLibraryName(ProgramPath + FeeLibrary)));
    ZVGrid->OnDblClick = nullptr;

    // Focus, row and column change in many places, so the state of the actions is polled five
    // times a second instead of being updated at each of them.
    auto* idle = new QTimer(this);
    connect(idle, &QTimer::timeout, this, &TB401NOVF::UpdateCardActions);
    idle->start(200);

    // Opening: the combo's regions of the enterprise under the module's region, on the module's.
    cardRegion_ = CurRegion;
    RnDS->Params().ParamByName(QStringLiteral("KODP")).SetAsString(GetKODP());
    RnDS->Params().ParamByName(QStringLiteral("REG")).SetAsString(CurRegion);
    RnDS->Open();
    RnDS->FetchAll();
    int current = 0;
    for (RnDS->First(); !RnDS->Eof(); RnDS->Next()) {
        const QString code = RnDS->FieldByName(QStringLiteral("REG"))->AsString();
        // The count before adding is the index the item is about to get: for the third region it
        // is 2. If none matches, the first item stays current.
        if (!CurRegion.isEmpty() && code == CurRegion)
            current = RnBox->count();
        RnBox->addItem(RnDS->FieldByName(QStringLiteral("NAME"))->AsString(), code);
    }
    // activated is emitted for the user's choices only, so the setCurrentIndex() below does not
    // reload the vehicles.
    connect(RnBox, &QComboBox::activated, this,
            [this](int index) { ShowingErrors(this, [this, index] { SetCardRegion(index); })(); });
    // The region is settled before FormCreate() and SetKind() run. An enterprise without listed
    // regions leaves it empty.
    cardRegion_ = RnBox->count() > 0 ? RnBox->itemData(current).toString() : QString();
    RnBox->setCurrentIndex(current);
    FormCreate();
    SetKind(1);
    showMaximized();
    DBGrid->setFocus();
}

TB401NOVF::~TB401NOVF() = default;

QString TB401NOVF::VehicleEnterprise() const
{
    return GetKODP();
}

// The combo has index -1 while it is empty, and the name is then empty too.
QString TB401NOVF::VehicleRegionName() const
{
    return RnBox->currentIndex() >= 0 ? RnBox->currentText() : QString();
}

// The code comes from the item's data, where the constructor put it beside the name. It must be
// stored before the vehicles are reopened.
void TB401NOVF::SetCardRegion(int index)
{
    cardRegion_ = RnBox->itemData(index).toString();
    B4011->Close();
    ReopenVehicles();
}

// Works out what the focused grid and current row allow. The methods behind the actions test their
// conditions again, since this state can lag by up to 200 ms.
void TB401NOVF::UpdateCardActions()
{
    // While a cell is being edited the focus may be in a child of the grid, which still counts as
    // the grid.
    const bool vehicleGrid = DBGrid->hasFocus() || (focusWidget() && DBGrid->isAncestorOf(focusWidget()));
    const bool pollutantGrid = ZVGrid->hasFocus() && Kind() == 4;
    bool choosable = false;
    if (vehicleGrid && kvDataSet->Active() && kvDataSet->RecordCount() > 0 && DBGrid->SelectedField()) {
        VehicleColumn column{};
        VehicleCodes row = VehicleCodesOf(kvDataSet);
        // The open tab decides the kind, whatever the row itself holds.
        row.tipav = Kind();
        // The order matters: the first call fills column, which the second one reads.
        choosable = VehicleColumnOfField(DBGrid->SelectedField()->FieldName, column) && VehicleColumnChoosable(row, column);
    }
    Action2->setEnabled(!ReadOnlyMode && (choosable || pollutantGrid));
    AddAct->setEnabled(!ReadOnlyMode && (vehicleGrid || pollutantGrid));
    CopyAct->setEnabled(!ReadOnlyMode && vehicleGrid && kvDataSet->Active() && kvDataSet->RecordCount() > 0);
    const int tipd = kvDataSet->Active() && kvDataSet->RecordCount() > 0 ? VehicleCodesOf(kvDataSet).tipd : 0;
    // The same two values of tipd that ChooseFuel() accepts.
    Action6->setEnabled(!ReadOnlyMode && (tipd == 2 || tipd == 3));
    Action5->setEnabled(Kind() != 4);
    PaymentAct->setEnabled(period_ >= 1 && period_ <= 4);
}

void TB401NOVF::vehicleEditStarts()
{
    editStart_ = VehicleCodesOf(kvDataSet);
}

// Rebuilds the pollutants only when a column they depend on was changed, so editing another column
// leaves them as they were. Kind 4 is left out: its pollutants are chosen by the user.
void TB401NOVF::vehiclePosted()
{
    VehicleCodes row = VehicleCodesOf(kvDataSet);
    const bool changed = VehiclePollutantColumnsDiffer(editStart_, row);
    // The stored row becomes the new starting point. If a code went from 3 to 4, a further post
    // with 4 finds no difference and rebuilds nothing.
    editStart_ = row;
    UpdatePanel();
    if (Kind() == 4 || !changed || !DM)
        return;
    // The rebuild writes past B415, so the dataset must be reopened to show the new rows. A false
    // result leaves it as it is.
    if (RebuildVehiclePollutants(*DM, kvDataSet->FieldByName(QStringLiteral("ID"))->AsVariant(), row)) {
        B415->Close();
        B415->Open();
        B415->FetchAll();
    }
}

// Stores a picked code and posts at once, so the group and the pollutants follow through
// BeforePost and AfterPost. An edit already under way is continued and posted together with what
// was typed in it.
void TB401NOVF::storeChoice(VehicleColumn column, int code)
{
    if (kvDataSet->State() != dsEdit && kvDataSet->State() != dsInsert)
        kvDataSet->Edit();
    VehicleCodes row = VehicleCodesOf(kvDataSet);
    row.tipav = Kind();
    ApplyVehicleChoice(row, column, code);
    // All the codes go back, not just the picked column, so whatever ApplyVehicleChoice() adjusts
    // in the row is stored too.
    StoreVehicleCodes(kvDataSet, row);
    if (kvDataSet->State() == dsEdit || kvDataSet->State() == dsInsert)
        kvDataSet->Post();
}

// Offers the codes for the selected cell. In kind 4 with the pollutant grid focused it hands over
// to ChoosePollutant(); a column without a list ends the call quietly.
void TB401NOVF::ChooseCode()
{
    if (ReadOnlyMode)
        return;
    if (Kind() == 4 && (ZVGrid->hasFocus() || (focusWidget() && ZVGrid->isAncestorOf(focusWidget())))) {
        ChoosePollutant();
        return;
    }
    TField* field = DBGrid->SelectedField();
    VehicleColumn column{};
    if (!field || !kvDataSet->Active() || kvDataSet->RecordCount() == 0 || !VehicleColumnOfField(field->FieldName, column))
        return;
    VehicleCodes row = VehicleCodesOf(kvDataSet);
    row.tipav = Kind();
    if (!VehicleColumnChoosable(row, column))
        return;
    const QList<VehicleChoice> choices = VehicleChoices(row, column);
    // A null cell is passed on as code 0.
    const int current = field->IsNull() ? 0 : static_cast<int>(field->AsFloat());
    // The chooser is shared with ChooseFuel(), so the handler is set before each opening. The
    // column is captured by value because the handler may run after this method has returned.
    Chooser->OnChoose = [this, column](int code) { ShowingErrors(this, [this, column, code] { storeChoice(column, code); })(); };
    Chooser->Open(DBGrid, choices, current, Kind() == 4 && column == VehicleColumn::KOD ? 2 : static_cast<int>(choices.size()));
}

// Offers two fuels that depend on tipd: codes 4 and 5 for tipd 2, codes 3 and 6 for tipd 3. The
// pick is stored in KOD by storeChoice(), like any other code.
void TB401NOVF::ChooseFuel()
{
    const VehicleCodes row = VehicleCodesOf(kvDataSet);
    if (ReadOnlyMode || (row.tipd != 2 && row.tipd != 3) || !DM)
        return;
    const int first = row.tipd == 2 ? 4 : 3;
    const int second = row.tipd == 2 ? 5 : 6;
    const QStringList fuels = DM->GetMSQL(QStringLiteral("select KD || '=' || NAME from B0402 where ID = 1 and KD in (:A, :B) order by KD"),
                                          {QStringLiteral("\n"), QString()}, {first, second})
                                  .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QList<VehicleChoice> choices;
    for (const QString& fuel : fuels)
        choices.push_back({fuel.section(QLatin1Char('='), 0, 0).toInt(), fuel.section(QLatin1Char('='), 1)});
    Chooser->OnChoose = [this](int code) { ShowingErrors(this, [this, code] { storeChoice(VehicleColumn::KOD, code); })(); };
    Chooser->OpenUnder(NameTopEdit, DBGrid, choices, row.kod, static_cast<int>(choices.size()));
}

// Copies the fields that VehicleCopyFields() names for this kind. The post then sends the copy
// through the same handlers as a typed row, so it gets its own group.
void TB401NOVF::CopyVehicle()
{
    if (ReadOnlyMode || !kvDataSet->Active() || kvDataSet->RecordCount() == 0)
        return;
    VehicleCodes row = VehicleCodesOf(kvDataSet);
    row.tipav = Kind();
    DuplicateRecord(kvDataSet, VehicleCopyFields(row));
    kvDataSet->Post();
}

// Builds one report from a head, a section per vehicle and the totals. For kind 2 these are
// METAVT2.dbr, METAVT21.dbr once per row, and METAVT_IT.dbr; kind 3 has its own totals,
// METAVT_IT3.dbr.
void TB401NOVF::PrintCalculation()
{
    if (Kind() == 4)
        return;
    IReportWindow* report = nullptr;
    // Runs on every way out, errors included. It stands before the try block and captures by
    // reference, so it sees the report assigned later. The loop leaves the dataset at its end,
    // hence the return to the first row.
    const auto release = qScopeGuard([&] {
        DropReportIntf(report);
        DBGrid->setEnabled(true);
        if (kvDataSet->Active())
            kvDataSet->First();
    });
    const QString folder = GetTemplatesFolder();
    // The converted name is a temporary that lives until the end of the calling statement, so its
    // constData() must be used within that statement and not kept.
    const auto file = [&folder](const QString& name) { return ToWin1251(folder + name); };
    try {
        report = OpenReportIntf();
        report->LoadFile(file(QStringLiteral("METAVT%1.dbr").arg(Kind())).constData(), -1);
        // The loop moves the dataset the grid shows, so the user must not move or edit it
        // meanwhile.
        DBGrid->setEnabled(false);
        for (kvDataSet->First(); !kvDataSet->Eof(); kvDataSet->Next()) {
            // Each vehicle uses the dataset numbers 1 to 3 again, so the previous vehicle's must
            // be dropped first.
            report->ClearDataSetList();
            AddCoverDataSetToReport(*report, kvDataSet, 1, false);
            for (TkvIBDataSet* emissions : {TABPEC1, B416}) {
                emissions->Close();
                emissions->Params().ParamByName(QStringLiteral("ID")).SetValue(kvDataSet->FieldByName(QStringLiteral("ID"))->AsVariant());
                emissions->Open();
            }
            AddCoverDataSetToReport(*report, TABPEC1, 2, false);
            AddCoverDataSetToReport(*report, B416, 3, false);
            if (Kind() == 3)
                report->AddVar("PROBE", ToWin1251(VehicleCodesOf(kvDataSet).grr == 2 ? QStringLiteral(" L2ks, км/год")
                                                                                     : QStringLiteral(" L3ks, км/год"))
                                            .constData());
            report->AddFile(file(QStringLiteral("METAVT") + QString::number(Kind()) + QStringLiteral("1.dbr")).constData());
        }
        TABPEC1->Close();
        B416->Close();
        // The totals take number 1, which the last vehicle still holds.
        report->ClearDataSetList();
        PEC_IT->Close();
        PEC_IT->Params().ParamByName(QStringLiteral("YEAR_")).SetAsInteger(CurYear);
        PEC_IT->Params().ParamByName(QStringLiteral("KODP")).SetAsString(VehicleEnterprise());
        // The totals are for the region chosen in the combo, which may differ from the module's.
        PEC_IT->Params().ParamByName(QStringLiteral("REG")).SetAsString(cardRegion_);
        PEC_IT->Params().ParamByName(QStringLiteral("TIPAV")).SetAsInteger(Kind());
        PEC_IT->Open();
        AddCoverDataSetToReport(*report, PEC_IT, 1, false);
        report->AddFile(file(Kind() == 3 ? QStringLiteral("METAVT_IT3.dbr") : QStringLiteral("METAVT_IT.dbr")).constData());
        report->ShowModal();
    } catch (const EAbort&) {
    } catch (...) {
        // EAbort is caught separately ahead of this, so a cancelled print ends without a message.
        ShowErrorBox(ExceptionMessage(std::current_exception()));
    }
}

// The period is joined to the task number and the last item is the read-only flag. With period 2,
// an item 2 starting with 7 and read-only mode, the task is 3202;7;1.
void TB401NOVF::CallEmissionFee()
{
    const QString task = QStringLiteral("320%1;%2;%3")
                             .arg(period_)
                             .arg(TaskItem(TaskText, 2).left(1), ReadOnlyMode ? QStringLiteral("1") : QStringLiteral("0"));
    CallModuleShow(FeeLibrary, task);
}

void TB401NOVF::ShowForm3320()
{
    ShowJavaTaskForm(CurKODP, CurRegion, CurYear, QStringLiteral("3320;") + TaskItem(TaskText, 2).left(1) + QStringLiteral(";0"));
}

// With a year set, that year is copied at once. With year 0 the user picks from the years above 0
// that have rows for this enterprise and region.
void TB401NOVF::TransferYear()
{
    if (ReadOnlyMode)
        return;
    if (CurYear != 0) {
        CopyYear(CurYear);
        return;
    }
    YEA1->Close();
    YEA1->SelectSQL().SetText(
        QStringLiteral("select distinct YEAR_ from b0401 WHERE KODP=:KODP AND REG=:REG AND YEAR_>0 ORDER BY YEAR_"));
    YEA1->Params().ParamByName(QStringLiteral("KODP")).SetAsString(CurKODP);
    YEA1->Params().ParamByName(QStringLiteral("REG")).SetAsString(CurRegion);
    YEA1->Open();
    QList<int> years;
    for (YEA1->First(); !YEA1->Eof(); YEA1->Next())
        years << YEA1->FieldByName(QStringLiteral("YEAR_"))->AsInteger();
    YEA1->Close();
    TB401_VIBGF dialog(this, years);
    // With no years to offer, ChosenYear() is 0, so accepting the empty list copies nothing.
    if (dialog.exec() == QDialog::Accepted && dialog.ChosenYear() > 0)
        CopyYear(dialog.ChosenYear());
}

// The copying itself is done by the stored procedure. The retaining commit and rollback keep the
// transaction context, so the form's datasets can go on working in it.
void TB401NOVF::CopyYear(int year)
{
    if (!DM)
        return;
    try {
        DM->ExecQuerySQL(QStringLiteral("execute procedure COPY_YEAR401(:YEAR_, :KODP, :REG)"), {year, CurKODP, CurRegion});
        DM->MainTR.CommitRetaining();
        ReopenVehicles();
    } catch (...) {
        // The text is taken before the rollback, so that the user sees the error that stopped the
        // copy.
        const QString message = ExceptionMessage(std::current_exception());
        DM->MainTR.RollbackRetaining();
        ShowErrorBox(message);
    }
}

// Only asks for a year and changes no data; the caller copies after an accepted dialog. Each year
// is kept as item data beside its text.
TB401_VIBGF::TB401_VIBGF(QWidget* parent, const QList<int>& years) : QDialog(parent)
{
    setObjectName(QStringLiteral("B401_VIBGF"));
    setWindowTitle(QStringLiteral("Выбор года "));
    YearBox = new QComboBox(this);
    YearBox->setObjectName(QStringLiteral("YearBox"));
    YearBox->setMaxVisibleItems(14);
    for (int year : years)
        YearBox->addItem(QString::number(year), year);
    TransferButton = new QPushButton(QStringLiteral("Перенос года"), this);
    TransferButton->setObjectName(QStringLiteral("TransferButton"));
    CancelButton = new QPushButton(QStringLiteral("Отмена"), this);
    CancelButton->setObjectName(QStringLiteral("CancelButton"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(YearBox);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(TransferButton);
    buttons->addWidget(CancelButton);
    layout->addLayout(buttons);
    connect(TransferButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

// Returns 0 when nothing is selected, which the caller treats as no choice.
int TB401_VIBGF::ChosenYear() const
{
    return YearBox->currentIndex() >= 0 ? YearBox->currentData().toInt() : 0;
}

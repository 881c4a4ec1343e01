/*
 * Runs the two windows that read a control schedule from an Excel file into staging grids and then
 * write it to the database. The base constructor builds the common controls; a derived constructor
 * adds its grids and calls AddGridsAndFooter, which creates the buttons that start LoadFile and
 * WriteToDatabase. LoadFile fills in-memory tables and the grids show copies of them;
 * WriteToDatabase passes on those tables, not the grids. The nature user and region sit in the
 * globals CurKODP and CurRegion, so a choice made here outlasts the window.
 */
#include "modules/journal/ui/ScheduleLoaderWindows.h"

#include "modules/journal/core/ControlScheduleCommon.h"
#include "modules/journal/core/DM.h"
#include "modules/journal/ui/ClassifierLoaderWnd.h"
#include "modules/journal/ui/LoaderFooter.h"
#include "modules/journal/ui/RulesWnd.h"
#include "modules/journal/ui/SiblingLibraries.h"
#include "modules/journal/ui/StagingGrid.h"

#include "shared/data/ModuleQueries.h"
#include "shared/data/ModuleSettings.h"
#include "shared/data/SiblingCalls.h"
#include "shared/forms/ShowHelp.h"
#include "shared/grids/KVGrid.h"

#include "platform/ui/MessageBoxes.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QSplitter>
#include <QVBoxLayout>

namespace tattler {

namespace {

const QString NotChosen = QStringLiteral("Не выбран");

// Both schedules' first grid: the emission sources by number and name.
std::unique_ptr<TStagingGrid> EmissionSourceGrid(QWidget* owner)
{
    // The fields are filled by position, so their order here must match the list EmissionSourceRow
    // returns. NIZ is also the link field both windows pass to FollowMaster.
    return std::make_unique<TStagingGrid>(
        owner, "EmissionGrid", "kvmdB0302", std::initializer_list<TStagingField>{{"NIZ", 0, 'I'}, {"NKIZ", 300}},
        std::initializer_list<TGridColumnSpec>{{"NIZ", "№ ист.", "Номер источника выбросов", 50},
                                               {"NKIZ", "Источник выброса", "Наименование источника выбросов", 250}},
        "NKIZ", 16);
}

QVariantList EmissionSourceRow(const TEmissionSource& source)
{
    return {source.Niz, source.Nkiz};
}

QPushButton* PickButton(QWidget* owner, const char* name)
{
    auto* button = new QPushButton(QStringLiteral("..."), owner);
    button->setObjectName(QString::fromLatin1(name));
    return button;
}

QHBoxLayout* Row(QWidget* field, QWidget* button)
{
    auto* row = new QHBoxLayout;
    row->addWidget(field, 1);
    row->addWidget(button);
    return row;
}

}   // namespace

// Leaves StateLabel, ProgressBar and the three footer buttons unset; they exist only after the
// derived constructor has called AddGridsAndFooter, so nothing before that call may touch them.
TScheduleLoaderWnd::TScheduleLoaderWnd(const QString& caption, const QString& header, TFormatKind kind, int formatConst)
    : TVestraForm(nullptr), kind_(kind)
{
    setWindowTitle(caption);
    resize(860, 640);
    Column = new QVBoxLayout(this);
    Column->addWidget(new QLabel(header, this));
    Form = new QFormLayout;
    FileEdit = new QLineEdit(this);
    FileEdit->setObjectName(QStringLiteral("FileEdit"));
    auto* fileButton = PickButton(this, "SelectButton");
    Form->addRow(QStringLiteral("Файл:"), Row(FileEdit, fileButton));
    NatureUserLabel = new QLabel(this);
    NatureUserLabel->setObjectName(QStringLiteral("NatureUserLabel"));
    NatureUserButton = PickButton(this, "NatureUserButton");
    Form->addRow(QStringLiteral("Природопользователь:"), Row(NatureUserLabel, NatureUserButton));
    RegionLabel = new QLabel(this);
    RegionLabel->setObjectName(QStringLiteral("RegionLabel"));
    RegionButton = PickButton(this, "RegionButton");
    Form->addRow(QStringLiteral("Субъект РФ:"), Row(RegionLabel, RegionButton));
    FormatLabel = new QLabel(this);
    FormatLabel->setObjectName(QStringLiteral("FormatLabel"));
    FormatButton = PickButton(this, "FormatButton");
    FormatButton->setToolTip(QStringLiteral("Выбор формата загрузки"));
    Form->addRow(QStringLiteral("Формат загрузки:"), Row(FormatLabel, FormatButton));
    // Form can still grow after it is placed: TPDVPlanLoaderWnd adds its laboratory row later, and
    // the row still appears above UnionBox.
    Column->addLayout(Form);
    UnionBox = new QCheckBox(QStringLiteral("По объединению вцелом"), this);
    UnionBox->setObjectName(QStringLiteral("UnionBox"));
    // Ticked at the start only for a set nature user with more than one child factory: a count of
    // 1 leaves it off, 2 turns it on. The && keeps the count from being queried with an unset
    // code.
    UnionBox->setChecked(CodeIsSet(CurKODP) && CountChildFactories(DM->ExecQuery, CurKODP) > 1);
    Column->addWidget(UnionBox);

    FormatId = GetPrevFormat(*DM, formatConst);
    showFormat();
    ShowNatureUser();
    ShowRegion();

    connect(fileButton, &QPushButton::clicked, this, [this] {
        const QString name = QFileDialog::getOpenFileName(this, QStringLiteral("Выберите файл"), FileEdit->text(),
                                                          QStringLiteral("xls-файлы (*.xls);;xlsx-файлы (*.xlsx)"));
        if (!name.isEmpty())
            FileEdit->setText(name);
    });
    connect(RegionButton, &QPushButton::clicked, this, ShowingErrors(this, [this] {
                // The picker's answer goes straight into CurRegion, which Context reads later, so
                // the label is refreshed at once to keep code and name in step.
                CurRegion = PickClassifier(QStringLiteral("KLCITY"), 0, 0, CurRegion);
                ShowRegion();
            }));
    connect(FormatButton, &QPushButton::clicked, this, ShowingErrors(this, [this] {
                // "-1" means the window was left without a choice, and the former format stays.
                // The label is rewritten even then, because formats can be renamed or deleted in
                // that window.
                const QString chosen = ChooseLoadFormat(FormatId, kind_);
                if (!chosen.isEmpty() && chosen != QLatin1String("-1"))
                    FormatId = chosen;
                showFormat();
            }));
}

TScheduleContext TScheduleLoaderWnd::Context() const
{
    // Built anew at each call, so a load and a later write each see the nature user, region and
    // union switch as they stand at that moment. The region name is taken from the label, which is
    // why ShowRegion must follow every change of CurRegion.
    return {CurKODP, CurRegion, UnionBox->isChecked(), RegionLabel->text()};
}

void TScheduleLoaderWnd::showFormat()
{
    // An ID of "-1" skips the lookup. The style sheet is set in both cases, since otherwise the
    // red of an earlier prompt would stay on a format chosen afterwards.
    const QString name = FormatId == QLatin1String("-1") ? QString() : LoadFormatName(*DM, FormatId);
    FormatLabel->setText(name.isEmpty() ? QStringLiteral("Выберите формат загрузки") : name);
    FormatLabel->setStyleSheet(name.isEmpty() ? QStringLiteral("color: red") : QString());
}

void TScheduleLoaderWnd::ShowNatureUser()
{
    NatureUserLabel->setText(CodeIsSet(CurKODP) ? GetEnterpriseShortName(DM->ExecQuery, CurKODP) : NotChosen);
}

void TScheduleLoaderWnd::ShowRegion()
{
    const QString name = CodeIsSet(CurRegion) ? DM->GetRegionFullName(CurRegion) : QString();
    RegionLabel->setText(name.isEmpty() ? NotChosen : name);
}

// Called once by each derived constructor, after its own form rows and grids are made. It appends
// to Column, so whatever is added there later would land under the footer, and it sets the footer
// members that ReportLoad, ReportWrite and the load methods use.
void TScheduleLoaderWnd::AddGridsAndFooter(QWidget* grids, bool withHelp)
{
    Column->addWidget(grids, 1);
    const TLoaderFooter footer(this, Column);
    StateLabel = footer.StateLabel;
    ProgressBar = footer.ProgressBar;
    Progress = footer.Progress();
    LoadFileButton = footer.AddButton("LoadFileButton", QStringLiteral("Загрузить файл"));
    WriteButton = footer.AddButton("WriteButton", QStringLiteral("Загрузить в базу"));
    if (withHelp) {
        auto* help = footer.AddButton("HelpButton", QStringLiteral("Помощь"));
        help->setShortcut(QKeySequence(Qt::Key_F1));
        connect(help, &QPushButton::clicked, this,
                [] { ShowHelp(QStringLiteral("zarodad.chm"), QStringLiteral("permitload.htm")); });
    }
    CloseButton = footer.AddButton("CloseButton", QStringLiteral("Выход"));
    // The lambdas call the virtual methods at click time, when the derived object is complete, so
    // the override of the actual window runs.
    connect(LoadFileButton, &QPushButton::clicked, this, ShowingErrors(this, [this] { LoadFile(); }));
    connect(WriteButton, &QPushButton::clicked, this, ShowingErrors(this, [this] { WriteToDatabase(); }));
    connect(CloseButton, &QPushButton::clicked, this, [this] { close(); });
}

// Decides whether the caller refreshes its grids. FileMissing, NoFormat and Refused show a warning
// and answer false, so the grids keep their former rows; Read and Failed show nothing here and
// answer true, so the grids are refilled from whatever the tables now hold.
bool TScheduleLoaderWnd::ReportLoad(TFormatLoadOutcome outcome)
{
    ProgressBar->setValue(0);
    switch (outcome) {
    case TFormatLoadOutcome::FileMissing: ShowLoaderWarning(this, QStringLiteral("Файл не найден")); return false;
    case TFormatLoadOutcome::NoFormat: ShowLoaderWarning(this, QStringLiteral("Не выбран формат загрузки")); return false;
    case TFormatLoadOutcome::Refused:
        ShowLoaderWarning(this, QStringLiteral("Первыми загружаются источники выбросов"));
        return false;
    case TFormatLoadOutcome::Read:
    case TFormatLoadOutcome::Failed: break;
    }
    return true;
}

void TScheduleLoaderWnd::ReportWrite(TAirWriteOutcome outcome)
{
    ProgressBar->setValue(0);
    // Closed is the one outcome that also ends the window, and it does so after the box has been
    // dismissed, since exec blocks until then. For the rest AirWriteMessage picks the text, and an
    // empty text means no box.
    if (outcome == TAirWriteOutcome::Closed) {
        QMessageBox box(QMessageBox::Information, QStringLiteral("Вопрос..."), NoEmissionSourcesText, QMessageBox::Ok, this);
        box.exec();
        close();
    } else if (const QString message = AirWriteMessage(outcome); !message.isEmpty()) {
        QMessageBox box(QMessageBox::Information, QStringLiteral("Предупреждение..."), message, QMessageBox::Ok, this);
        box.exec();
    }
}

// ---- air control schedule ----

TPermitloadPGWnd::~TPermitloadPGWnd() = default;

TPermitloadPGWnd::TPermitloadPGWnd()
    : TScheduleLoaderWnd(QStringLiteral("Загрузка плана-графика контроля по воздуху из Excel"),
                         QStringLiteral("Загрузка плана-графика контроля из Excel"), TFormatKind::AirSchedule,
                         AirScheduleFormatConst)
{
    setObjectName(QStringLiteral("PermitloadPGWnd"));
    // The nature user can't be picked in this window; the schedule is loaded for the CurKODP
    // already set.
    NatureUserButton->setEnabled(false);
    auto* grids = new QSplitter(Qt::Vertical, this);
    EmissionGrid = EmissionSourceGrid(grids);
    // ID has no column: it serves to tie the pollutants to their release source. NIZ is shown and
    // also ties the row to its emission source.
    ReleaseGrid = std::make_unique<TStagingGrid>(
        grids, "ReleaseGrid", "kvmdB0101",
        std::initializer_list<TStagingField>{{"ID", 18}, {"IN_", 22}, {"NKOB", 60}, {"NIZ", 0, 'I'}, {"KODR", 0, 'I'}},
        std::initializer_list<TGridColumnSpec>{
            {"IN_", "Номер источника", "Номер источника выделения", 90},
            {"NKOB", "Наименование источника выделения", "Наименование источника выделения", 250},
            {"NIZ", "№ ист.", "Номер источника выбросов", 50},
            {"KODR", "Код методики", "Код методики контроля", 80}},
        "NKOB", 18);
    PollutantGrid = std::make_unique<TStagingGrid>(
        grids, "PollutantGrid", "kvmdB03011",
        std::initializer_list<TStagingField>{{"ID", 18}, {"KDZV", 0, 'I'}, {"NZV", 250}, {"CONTROLPERIODN", 0, 'I'},
                                             {"PERIOD", 100}},
        std::initializer_list<TGridColumnSpec>{{"KDZV", "Код", "Код загрязняющего вещества", 50},
                                               {"NZV", "Наименование", "Наименование загрязняющего вещества", 250},
                                               {"CONTROLPERIODN", "Периодичность", "Количество проб за период", 90},
                                               {"PERIOD", "контроля", "Периодичность контроля", 100}},
        "NZV", 19);
    // A chain of two links: standing on emission source 12 shows the release sources with NIZ 12,
    // and the first of those, say with ID 7, shows the pollutants with ID 7. The masters are
    // declared before their details in the class, so they are destroyed after them, and the
    // references held by the filters stay valid.
    ReleaseGrid->FollowMaster(*EmissionGrid, "NIZ", "NIZ");
    PollutantGrid->FollowMaster(*ReleaseGrid, "ID", "ID");
    for (TStagingGrid* grid : {EmissionGrid.get(), ReleaseGrid.get(), PollutantGrid.get()})
        grids->addWidget(grid->Grid);
    AddGridsAndFooter(grids, true);
    // Has to come after AddGridsAndFooter, which creates the button. It stays off until a load
    // leaves tables that CanWrite accepts.
    WriteButton->setEnabled(false);
}

void TPermitloadPGWnd::LoadFile()
{
    if (!ReportLoad(LoadAirScheduleFile(*DM, FileEdit->text(), FormatId, Context(), Tables, Progress)))
        return;
    // Details are filled before their masters. When EmissionGrid finally moves to its first row,
    // the release sources and pollutants it refilters are already the new ones; in the opposite
    // order that refilter would run over the rows of the previous load.
    PollutantGrid->Fill(int(Tables.Pollutants.size()), [this](int r) {
        const TReleasePollutant& p = Tables.Pollutants[r];
        return QVariantList{p.Id, p.Kdzv, p.Nzv, p.ControlPeriodN, p.Period};
    });
    ReleaseGrid->Fill(int(Tables.Release.size()), [this](int r) {
        const TReleaseSource& s = Tables.Release[r];
        return QVariantList{s.Id, s.In, s.Nkob, s.Niz, s.Kodr};
    });
    EmissionGrid->Fill(int(Tables.Emission.size()), [this](int r) { return EmissionSourceRow(Tables.Emission[r]); });
    WriteButton->setEnabled(Tables.CanWrite());
}

void TPermitloadPGWnd::WriteToDatabase()
{
    ReportWrite(WriteAirSchedule(*DM, Tables, Context(), Progress));
}

// ---- permissible-emission control schedule ----

TPDVPlanLoaderWnd::~TPDVPlanLoaderWnd() = default;

TPDVPlanLoaderWnd::TPDVPlanLoaderWnd()
    : TScheduleLoaderWnd(QStringLiteral("Загрузка плана-графика контроля за соблюдением нормативов ПДВ"),
                         QStringLiteral("Загрузка плана-графика контроля за соблюдением нормативов ПДВ"),
                         TFormatKind::EmissionSchedule, EmissionScheduleFormatConst)
{
    setObjectName(QStringLiteral("PDVPlanLoaderWnd"));
    LaboratoryLabel = new QLabel(this);
    LaboratoryLabel->setObjectName(QStringLiteral("LaboratoryLabel"));
    LaboratoryButton = PickButton(this, "LaboratoryButton");
    Form->addRow(QStringLiteral("Лаборатория:"), Row(LaboratoryLabel, LaboratoryButton));
    Laboratory = GetPrevLaboratory(*DM);
    showLaboratory(false);
    auto* grids = new QSplitter(Qt::Vertical, this);
    EmissionGrid = EmissionSourceGrid(grids);
    ControlGrid = std::make_unique<TStagingGrid>(
        grids, "ControlGrid", "kvmdB03011",
        std::initializer_list<TStagingField>{{"NIZ", 0, 'I'}, {"KDZV", 0, 'I'}, {"NZV", 250}, {"CONTROLPERIODN", 0, 'I'},
                                             {"PERIOD", 100}, {"METHOD", 250}, {"VOL", 0, 'F'}},
        std::initializer_list<TGridColumnSpec>{{"KDZV", "Код", "Код загрязняющего вещества", 50},
                                               {"NZV", "Наименование", "Наименование загрязняющего вещества", 250},
                                               {"CONTROLPERIODN", "Периодичность", "Количество проб за период", 90},
                                               {"PERIOD", "контроля", "Периодичность контроля", 100},
                                               {"METHOD", "Методика контроля", "Методика проведения контроля", 150},
                                               {"VOL", "Объем ГВС, м3/с", "Объем ГВС, м3/с", 90}},
        "NZV", 22);
    ControlGrid->FollowMaster(*EmissionGrid, "NIZ", "NIZ");
    grids->addWidget(EmissionGrid->Grid);
    grids->addWidget(ControlGrid->Grid);
    AddGridsAndFooter(grids, false);
    connect(NatureUserButton, &QPushButton::clicked, this, ShowingErrors(this, [this] {
                CurKODP = PickClassifier(QStringLiteral("spisok"), 0, 0, CurKODP);
                ShowNatureUser();
            }));
    connect(LaboratoryButton, &QPushButton::clicked, this, ShowingErrors(this, [this] {
                const QString chosen = PickWithShowKl(Libraries.WatchShowKl, QStringLiteral("SPRLAB"), 0, 0, QString(),
                                                      Laboratory)
                                           .trimmed();
                // "-1" is this window's mark for no laboratory, so an empty answer, blanks
                // included, is turned into it before the label and the later load and write read
                // it.
                Laboratory = chosen.isEmpty() ? QStringLiteral("-1") : chosen;
                showLaboratory(true);
            }));
}

// Tells a laboratory not yet asked for from one declined. With "-1" and chosen false the label is
// a red request to choose; with "-1" and chosen true it is a plain "Не выбрана"; a found name is
// shown plainly in both cases.
void TPDVPlanLoaderWnd::showLaboratory(bool chosen)
{
    const QString name = Laboratory == QLatin1String("-1") ? QString() : LaboratoryName(*DM, Laboratory);
    const bool none = name.isEmpty();
    LaboratoryLabel->setText(!none ? name : chosen ? QStringLiteral("Не выбрана") : QStringLiteral("Выберите лабораторию"));
    LaboratoryLabel->setStyleSheet(none && !chosen ? QStringLiteral("color: red") : QString());
}

void TPDVPlanLoaderWnd::LoadFile()
{
    if (!ReportLoad(LoadEmissionScheduleFile(*DM, FileEdit->text(), FormatId, Laboratory, Context(), Schedule, Progress)))
        return;
    ControlGrid->Fill(int(Schedule.Controls.size()), [this](int r) {
        const TEmissionControl& c = Schedule.Controls[r];
        return QVariantList{c.Niz, c.Kdzv, c.Nzv, c.ControlPeriodN, c.Period, c.Method, c.Vol};
    });
    EmissionGrid->Fill(int(Schedule.Emission.size()), [this](int r) { return EmissionSourceRow(Schedule.Emission[r]); });
}

void TPDVPlanLoaderWnd::WriteToDatabase()
{
    // Laboratory and Context are read again here, so a laboratory picked after the load is the one
    // handed to the write.
    ReportWrite(WriteEmissionSchedule(*DM, Schedule, Laboratory, Context(), Progress));
}

void ShowControlScheduleLoader(QPointer<QWidget>& wait)
{
    TPermitloadPGWnd window;
    RunLoaderWindow(window, wait);
}

void ShowPdvPlanLoader(QPointer<QWidget>& wait)
{
    TPDVPlanLoaderWnd window;
    RunLoaderWindow(window, wait);
}

}   // namespace tattler

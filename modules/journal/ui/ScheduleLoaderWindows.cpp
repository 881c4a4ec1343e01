#include "modules/journal/ui/ScheduleLoaderWindows.h"

#include "modules/journal/core/ControlScheduleCommon.h"
#include "modules/journal/core/DM.h"
#include "modules/journal/ui/ClassifierLoaderWnd.h"
#include "modules/journal/ui/LoaderFooter.h"
#include "modules/journal/ui/RulesWnd.h"
#include "modules/journal/ui/SiblingLibraries.h"

#include "shared/data/ModuleQueries.h"
#include "shared/data/ModuleSettings.h"
#include "shared/data/SiblingCalls.h"
#include "shared/forms/ShowHelp.h"

#include "platform/text/Format.h"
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
#include <QTableWidget>
#include <QVBoxLayout>

namespace tattler {

namespace {

const QString NotChosen = QStringLiteral("Не выбран");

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
    Column->addLayout(Form);
    UnionBox = new QCheckBox(QStringLiteral("По объединению вцелом"), this);
    UnionBox->setObjectName(QStringLiteral("UnionBox"));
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
                CurRegion = PickClassifier(QStringLiteral("KLCITY"), 0, 0, CurRegion);
                ShowRegion();
            }));
    connect(FormatButton, &QPushButton::clicked, this, ShowingErrors(this, [this] {
                const QString chosen = ChooseLoadFormat(FormatId, kind_);
                if (!chosen.isEmpty() && chosen != QLatin1String("-1"))
                    FormatId = chosen;
                showFormat();
            }));
}

TScheduleContext TScheduleLoaderWnd::Context() const
{
    return {CurKODP, CurRegion, UnionBox->isChecked(), RegionLabel->text()};
}

void TScheduleLoaderWnd::showFormat()
{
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
    connect(LoadFileButton, &QPushButton::clicked, this, ShowingErrors(this, [this] { LoadFile(); }));
    connect(WriteButton, &QPushButton::clicked, this, ShowingErrors(this, [this] { WriteToDatabase(); }));
    connect(CloseButton, &QPushButton::clicked, this, [this] { close(); });
}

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

TPermitloadPGWnd::TPermitloadPGWnd()
    : TScheduleLoaderWnd(QStringLiteral("Загрузка плана-графика контроля по воздуху из Excel"),
                         QStringLiteral("Загрузка плана-графика контроля из Excel"), TFormatKind::AirSchedule,
                         AirScheduleFormatConst)
{
    setObjectName(QStringLiteral("PermitloadPGWnd"));
    NatureUserButton->setEnabled(false);
    auto* grids = new QSplitter(Qt::Vertical, this);
    EmissionGrid = MakeLoaderGrid(grids, "EmissionGrid", {QStringLiteral("№ ист."), QStringLiteral("Источник выброса")});
    ReleaseGrid = MakeLoaderGrid(grids, "ReleaseGrid", {QStringLiteral("Номер источника"),
                                                        QStringLiteral("Наименование источника выделения"),
                                                        QStringLiteral("№ ист."), QStringLiteral("Код методики")});
    PollutantGrid = MakeLoaderGrid(grids, "PollutantGrid", {QStringLiteral("Код"), QStringLiteral("Наименование"),
                                                            QStringLiteral("Периодичность"), QStringLiteral("контроля")});
    AddGridsAndFooter(grids, true);
    WriteButton->setEnabled(false);
}

void TPermitloadPGWnd::LoadFile()
{
    if (!ReportLoad(LoadAirScheduleFile(*DM, FileEdit->text(), FormatId, Context(), Tables, Progress)))
        return;
    EmissionGrid->setRowCount(int(Tables.Emission.size()));
    for (int r = 0; r < Tables.Emission.size(); ++r)
        SetLoaderGridRow(EmissionGrid, r, {QString::number(Tables.Emission[r].Niz), Tables.Emission[r].Nkiz});
    ReleaseGrid->setRowCount(int(Tables.Release.size()));
    for (int r = 0; r < Tables.Release.size(); ++r) {
        const TReleaseSource& s = Tables.Release[r];
        SetLoaderGridRow(ReleaseGrid, r, {s.In, s.Nkob, QString::number(s.Niz), QString::number(s.Kodr)});
    }
    PollutantGrid->setRowCount(int(Tables.Pollutants.size()));
    for (int r = 0; r < Tables.Pollutants.size(); ++r) {
        const TReleasePollutant& p = Tables.Pollutants[r];
        SetLoaderGridRow(PollutantGrid, r, {QString::number(p.Kdzv), p.Nzv, QString::number(p.ControlPeriodN), p.Period});
    }
    WriteButton->setEnabled(Tables.CanWrite());
}

void TPermitloadPGWnd::WriteToDatabase()
{
    ReportWrite(WriteAirSchedule(*DM, Tables, Context(), Progress));
}

// ---- permissible-emission control schedule ----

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
    EmissionGrid = MakeLoaderGrid(grids, "EmissionGrid", {QStringLiteral("№ ист."), QStringLiteral("Источник выброса")});
    ControlGrid = MakeLoaderGrid(grids, "ControlGrid", {QStringLiteral("Код"), QStringLiteral("Наименование"),
                                                        QStringLiteral("Периодичность"), QStringLiteral("контроля"),
                                                        QStringLiteral("Методика контроля"), QStringLiteral("Объем ГВС, м3/с")});
    AddGridsAndFooter(grids, false);
    connect(NatureUserButton, &QPushButton::clicked, this, ShowingErrors(this, [this] {
                CurKODP = PickClassifier(QStringLiteral("spisok"), 0, 0, CurKODP);
                ShowNatureUser();
            }));
    connect(LaboratoryButton, &QPushButton::clicked, this, ShowingErrors(this, [this] {
                const QString chosen = PickWithShowKl(Libraries.WatchShowKl, QStringLiteral("SPRLAB"), 0, 0, QString(),
                                                      Laboratory)
                                           .trimmed();
                Laboratory = chosen.isEmpty() ? QStringLiteral("-1") : chosen;
                showLaboratory(true);
            }));
}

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
    EmissionGrid->setRowCount(int(Schedule.Emission.size()));
    for (int r = 0; r < Schedule.Emission.size(); ++r)
        SetLoaderGridRow(EmissionGrid, r, {QString::number(Schedule.Emission[r].Niz), Schedule.Emission[r].Nkiz});
    ControlGrid->setRowCount(int(Schedule.Controls.size()));
    for (int r = 0; r < Schedule.Controls.size(); ++r) {
        const TEmissionControl& c = Schedule.Controls[r];
        SetLoaderGridRow(ControlGrid, r, {QString::number(c.Kdzv), c.Nzv, QString::number(c.ControlPeriodN), c.Period,
                                          c.Method, FloatToStr(c.Vol)});
    }
}

void TPDVPlanLoaderWnd::WriteToDatabase()
{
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

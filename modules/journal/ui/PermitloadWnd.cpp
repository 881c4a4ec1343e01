/*
 * Reads emission sources, release sources and pollutants from an Excel file into Tables, shows
 * them in three linked grids and writes them to the database. The constructor takes the nature
 * user and the region from the global CurKODP and CurRegion and picks up the previous format.
 * LoadFile then fills Tables and lets Tables.CanWrite decide whether the write button is enabled.
 * WriteToDatabase passes on Tables itself, not the grids' rows. The project check boxes and the
 * chosen period affect both the reading of the file and the writing.
 */
#include "modules/journal/ui/PermitloadWnd.h"

#include "modules/journal/core/AirSourcesReading.h"
#include "modules/journal/core/DM.h"
#include "modules/journal/core/LoadFormats.h"
#include "modules/journal/ui/ClassifierLoaderWnd.h"
#include "modules/journal/ui/LoaderFooter.h"
#include "modules/journal/ui/RulesWnd.h"
#include "modules/journal/ui/StagingGrid.h"

#include "shared/data/ModuleQueries.h"
#include "shared/data/ModuleSettings.h"
#include "shared/forms/ShowHelp.h"
#include "shared/grids/KVGrid.h"

#include "platform/ui/MessageBoxes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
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
constexpr int NameMargin = 20;   // what the name columns leave of the grids' width

}   // namespace

TPermitloadWnd::TPermitloadWnd() : TVestraForm(nullptr)
{
    setObjectName(QStringLiteral("PermitloadWnd"));
    setWindowTitle(QStringLiteral("Загрузка источников по воздуху из Excel"));
    resize(900, 680);
    auto* column = new QVBoxLayout(this);
    column->addWidget(new QLabel(QStringLiteral("Загрузка источников выбросов и выделения из Excel"), this));
    auto* form = new QFormLayout;
    auto* fileRow = new QHBoxLayout;
    FileEdit = new QLineEdit(this);
    FileEdit->setObjectName(QStringLiteral("FileEdit"));
    fileRow->addWidget(FileEdit, 1);
    SelectButton = new QPushButton(QStringLiteral("..."), this);
    SelectButton->setObjectName(QStringLiteral("SelectButton"));
    fileRow->addWidget(SelectButton);
    form->addRow(QStringLiteral("Файл:"), fileRow);
    NatureUserLabel = new QLabel(this);
    NatureUserLabel->setObjectName(QStringLiteral("NatureUserLabel"));
    form->addRow(QStringLiteral("Природопользователь:"), NatureUserLabel);
    RegionLabel = new QLabel(this);
    RegionLabel->setObjectName(QStringLiteral("RegionLabel"));
    form->addRow(QStringLiteral("Субъект РФ:"), RegionLabel);
    auto* formatRow = new QHBoxLayout;
    FormatLabel = new QLabel(this);
    FormatLabel->setObjectName(QStringLiteral("FormatLabel"));
    formatRow->addWidget(FormatLabel, 1);
    FormatButton = new QPushButton(QStringLiteral("..."), this);
    FormatButton->setObjectName(QStringLiteral("FormatButton"));
    FormatButton->setToolTip(QStringLiteral("Выбор формата загрузки"));
    formatRow->addWidget(FormatButton);
    form->addRow(QStringLiteral("Формат загрузки:"), formatRow);
    column->addLayout(form);

    auto* projectRow = new QHBoxLayout;
    ExtendedBox = new QCheckBox(QStringLiteral("Расширенный проект"), this);
    ExtendedBox->setObjectName(QStringLiteral("ExtendedBox"));
    projectRow->addWidget(ExtendedBox);
    StartYearLabel = new QLabel(QStringLiteral("Начальный год:"), this);
    projectRow->addWidget(StartYearLabel);
    StartYearEdit = new QLineEdit(this);
    StartYearEdit->setObjectName(QStringLiteral("StartYearEdit"));
    StartYearEdit->setReadOnly(true);
    projectRow->addWidget(StartYearEdit);
    PeriodBox = new QComboBox(this);
    PeriodBox->setObjectName(QStringLiteral("PeriodBox"));
    projectRow->addWidget(PeriodBox, 1);
    ProjectYearBox = new QCheckBox(QStringLiteral("Проектный год"), this);
    ProjectYearBox->setObjectName(QStringLiteral("ProjectYearBox"));
    projectRow->addWidget(ProjectYearBox);
    LoadToLabel = new QLabel(QStringLiteral("Загрузить в:"), this);
    projectRow->addWidget(LoadToLabel);
    YearEdit = new QLineEdit(QString::number(QDate::currentDate().year()), this);
    YearEdit->setObjectName(QStringLiteral("YearEdit"));
    projectRow->addWidget(YearEdit);
    column->addLayout(projectRow);
    ClearBox = new QCheckBox(QStringLiteral("Очищать перечень источников ВЫБРОСОВ и ВЫДЕЛЕНИЯ перед загрузкой"), this);
    ClearBox->setObjectName(QStringLiteral("ClearBox"));
    column->addWidget(ClearBox);
    UpdateBox = new QCheckBox(QStringLiteral("Обновлять существующие источники ВЫБРОСОВ (если не установлен, то "
                                             "существующие в базе источники не загружаются и не изменяются)"),
                              this);
    UpdateBox->setObjectName(QStringLiteral("UpdateBox"));
    column->addWidget(UpdateBox);

    auto* grids = new QSplitter(Qt::Vertical, this);
    // showTables supplies each row as a bare list of values, so the order of the fields here and
    // the order there must change together. The column list is separate and may leave fields out.
    EmissionGrid = std::make_unique<TStagingGrid>(
        grids, "EmissionGrid", "kvmdB0302",
        std::initializer_list<TStagingField>{{"NIZ", 0, 'I'}, {"NKIZ", 300}, {"FULLTIZ", 100}, {"NZ", 22}, {"NNZ", 250},
                                             {"KN1", 0, 'F'}, {"KN2", 0, 'F'}, {"KK1", 0, 'F'}, {"KK2", 0, 'F'}},
        std::initializer_list<TGridColumnSpec>{{"NIZ", "№ ист.", "Номер источника выбросов", 50},
                                               {"NKIZ", "Источник выброса", "Наименование источника выбросов", 200},
                                               {"FULLTIZ", "Тип", "Тип источника", 120},
                                               {"NZ", "№ цеха", "Номер цеха", 60},
                                               {"NNZ", "Наим. цеха", "Наименование цеха", 150},
                                               {"KN1", "X1", "Координата X1", 60},
                                               {"KN2", "Y1", "Координата Y1", 60},
                                               {"KK1", "X2", "Координата X2", 60},
                                               {"KK2", "Y2", "Координата Y2", 60}},
        "NKIZ", NameMargin);
    // ID has no column: it is kept in the rows only so that the pollutants can be linked to their
    // release source.
    ReleaseGrid = std::make_unique<TStagingGrid>(
        grids, "ReleaseGrid", "kvmdB0101",
        std::initializer_list<TStagingField>{{"ID", 18}, {"IN_", 22}, {"NKOB", 60}, {"NIZ", 0, 'I'}, {"VRS", 0, 'F'},
                                             {"VRG", 0, 'I'}},
        std::initializer_list<TGridColumnSpec>{
            {"IN_", "Номер источника", "Номер источника выделения", 90},
            {"NKOB", "Наименование источника выделения", "Наименование источника выделения", 250},
            {"NIZ", "№ ист.", "Номер источника выбросов", 50},
            {"VRS", "Час. в сут.", "Время работы, часов в сутки", 70},
            {"VRG", "Дн. в год", "Время работы, дней в году", 70}},
        "NKOB", NameMargin);
    PollutantGrid = std::make_unique<TStagingGrid>(
        grids, "PollutantGrid", "kvmdB03011",
        std::initializer_list<TStagingField>{{"ID", 18}, {"KDZV", 0, 'I'}, {"NZV", 250}, {"MOS", 0, 'F'}, {"MOG", 0, 'F'},
                                             {"KONC", 0, 'F'}},
        std::initializer_list<TGridColumnSpec>{{"KDZV", "Код", "Код загрязняющего вещества", 50},
                                               {"NZV", "Наименование", "Наименование загрязняющего вещества", 250},
                                               {"MOS", "Количество ЗВ, г/с", "Количество ЗВ, г/с", 110},
                                               {"MOG", "Количество ЗВ, т/год", "Количество ЗВ, т/год", 120},
                                               {"KONC", "Концентрация", "Концентрация", 90}},
        "NZV", NameMargin);
    // A chain of two links: with the emission source NIZ 12 current, the middle grid shows the
    // release sources whose NIZ is 12, and the lower grid the pollutants carrying the current
    // release source's ID.
    ReleaseGrid->FollowMaster(*EmissionGrid, "NIZ", "NIZ");
    PollutantGrid->FollowMaster(*ReleaseGrid, "ID", "ID");
    for (TStagingGrid* grid : {EmissionGrid.get(), ReleaseGrid.get(), PollutantGrid.get()})
        grids->addWidget(grid->Grid);
    column->addWidget(grids, 1);
    // The footer is a local that ends with the constructor, so its widgets and the progress
    // callback are copied into members; both stay valid because the widgets belong to this window.
    const TLoaderFooter footer(this, column);
    StateLabel = footer.StateLabel;
    ProgressBar = footer.ProgressBar;
    progress_ = footer.Progress();
    LoadFileButton = footer.AddButton("LoadFileButton", QStringLiteral("Загрузить файл"));
    WriteButton = footer.AddButton("WriteButton", QStringLiteral("Загрузить в базу"));
    HelpButton = footer.AddButton("HelpButton", QStringLiteral("Помощь"));
    HelpButton->setShortcut(QKeySequence(Qt::Key_F1));
    CloseButton = footer.AddButton("CloseButton", QStringLiteral("Выход"));

    // The entry state: the nature user's own region when it has one.
    Kodp = CurKODP;
    // The starting value, kept when the nature user is not set or has no region of its own in
    // SPISOKKR.
    Region = CurRegion;
    if (CodeIsSet(Kodp)) {
        NatureUserLabel->setText(GetEnterpriseShortName(DM->ExecQuery, Kodp));
        const QString own = DM->GetSqlValue(QStringLiteral("select first 1 NGDU from SPISOKKR where KODP = ?"), {Kodp});
        // The nature user's region also replaces the global CurRegion, so the change is still
        // there after this window has closed.
        if (CodeIsSet(own))
            Region = CurRegion = own;
    } else {
        NatureUserLabel->setText(NotChosen);
    }
    // An unset region and a region without a name both end up as the "Не выбран" text.
    const QString regionName = CodeIsSet(Region) ? DM->GetRegionFullName(Region) : QString();
    RegionLabel->setText(regionName.isEmpty() ? NotChosen : regionName);
    FormatId = GetPrevFormat(*DM, AirSourcesFormatConst);
    showFormat();
    // These ticks are only defaults and must come before SetYearEditVisible, which corrects them.
    // Without a project length it unticks ExtendedBox and leaves ClearBox ticked; with a length of
    // 5 it keeps ExtendedBox, unticks ClearBox and ticks UpdateBox.
    ClearBox->setChecked(true);
    ExtendedBox->setChecked(true);
    ProjectYearBox->setChecked(true);
    SetLoadYearVisible();
    SetYearEditVisible();
    LoadFileButton->setEnabled(false);
    WriteButton->setEnabled(false);

    // Only an empty path is ruled out here; a file that does not exist is reported by LoadFile.
    connect(FileEdit, &QLineEdit::textChanged, this, [this] { LoadFileButton->setEnabled(!FileEdit->text().isEmpty()); });
    connect(SelectButton, &QPushButton::clicked, this, [this] {
        const QString name = QFileDialog::getOpenFileName(this, QStringLiteral("Выберите файл"), FileEdit->text(),
                                                          QStringLiteral("xls-файлы (*.xls);;xlsx-файлы (*.xlsx)"));
        if (!name.isEmpty())
            FileEdit->setText(name);
    });
    connect(FormatButton, &QPushButton::clicked, this, ShowingErrors(this, [this] {
                const QString chosen = ChooseLoadFormat(FormatId, TFormatKind::AirSources);
                // An empty answer or "-1" means nothing was chosen, and the former format stays.
                if (!chosen.isEmpty() && chosen != QLatin1String("-1"))
                    FormatId = chosen;
                showFormat();
            }));
    // The clicked signal comes from the user's click and not from setChecked, so
    // SetYearEditVisible can untick this box without calling itself again.
    connect(ExtendedBox, &QCheckBox::clicked, this, ShowingErrors(this, [this] { SetYearEditVisible(); }));
    connect(ProjectYearBox, &QCheckBox::clicked, this, [this] { SetLoadYearVisible(); });
    connect(LoadFileButton, &QPushButton::clicked, this, ShowingErrors(this, [this] { LoadFile(); }));
    connect(WriteButton, &QPushButton::clicked, this, ShowingErrors(this, [this] { WriteToDatabase(); }));
    connect(HelpButton, &QPushButton::clicked, this, [] { ShowHelp(QStringLiteral("zarodad.chm"), QStringLiteral("permitload.htm")); });
    connect(CloseButton, &QPushButton::clicked, this, [this] { close(); });
}

// Defined here, where TStagingGrid is a complete type, which unique_ptr needs to delete the grids.
TPermitloadWnd::~TPermitloadWnd() = default;

// The id "-1" stands for no format and is not looked up. That case and an id whose name comes back
// empty both give the red prompt instead of a name.
void TPermitloadWnd::showFormat()
{
    const QString name = FormatId == QLatin1String("-1") ? QString() : LoadFormatName(*DM, FormatId);
    FormatLabel->setText(name.isEmpty() ? QStringLiteral("Выберите формат загрузки") : name);
    FormatLabel->setStyleSheet(name.isEmpty() ? QStringLiteral("color: red") : QString());
}

// Reads the project's start year and length from the INVENTORY row with YEAR_ = 0 and fits the
// controls to them; no such row counts as 0 for both. It runs at the start and on each click of
// ExtendedBox, so the query is repeated and the period goes back to the first year each time.
void TPermitloadWnd::SetYearEditVisible()
{
    const auto rows = DM->GetRows(QStringLiteral("select STARTYEAR, PROJLENGTH from INVENTORY where NUCODE = ? and "
                                                 "REGION = ? and YEAR_ = 0"),
                                  {Kodp, Region});
    StartYear = rows.empty() ? 0 : rows.front()[0].toInt();
    ProjLength = rows.empty() ? 0 : rows.front()[1].toInt();
    StartYearEdit->setText(QString::number(StartYear));
    PeriodBox->clear();
    // The first project year is the start year itself: StartYear 2020 with ProjLength 3 gives "1
    // год проекта (2020)" to "3 год проекта (2022)".
    for (int n = 1; n <= ProjLength; ++n)
        PeriodBox->addItem(QStringLiteral("%1 год проекта (%2)").arg(n).arg(StartYear + n - 1));
    // The index is the zero-based project year that LoadFile and WriteToDatabase read later; -1
    // means there is no project.
    PeriodBox->setCurrentIndex(ProjLength > 0 ? 0 : -1);
    // Without a project the extended mode is impossible, so the box is unticked and locked. This
    // has to happen before its state is read into extended below.
    if (ProjLength == 0)
        ExtendedBox->setChecked(false);
    ExtendedBox->setEnabled(ProjLength > 0);
    const bool extended = ExtendedBox->isChecked();
    for (QWidget* w : {static_cast<QWidget*>(StartYearLabel), static_cast<QWidget*>(StartYearEdit),
                       static_cast<QWidget*>(PeriodBox)})
        w->setVisible(extended);
    // An extended project excludes clearing, so the box is unticked and then locked. Leaving the
    // extended mode only unlocks it: the tick does not come back by itself.
    if (extended)
        ClearBox->setChecked(false);
    ClearBox->setEnabled(!extended);
    // Follows the extended mode on every call, replacing what the user had set, but the box stays
    // enabled and can be changed afterwards.
    UpdateBox->setChecked(extended);
}

// The year to load into matters only while ProjectYearBox is unticked; WriteToDatabase uses year 0
// otherwise. The hidden edit keeps its text.
void TPermitloadWnd::SetLoadYearVisible()
{
    LoadToLabel->setVisible(!ProjectYearBox->isChecked());
    YearEdit->setVisible(!ProjectYearBox->isChecked());
}

void TPermitloadWnd::LoadFile()
{
    // The second value is true only for a project year after the first: index 2 in an extended
    // project gives true, index 0 or -1 gives false. The check box has to be tested too, because
    // PeriodBox is filled even when the extended mode is off. The region is passed as the label's
    // text, so a change of the label's wording also changes what the reading gets.
    const TAirSourcesReading reading{Kodp, ExtendedBox->isChecked() && PeriodBox->currentIndex() > 0, RegionLabel->text()};
    // The first three outcomes only warn and return, so the grids and the write button stay as the
    // previous load left them.
    switch (LoadAirSourcesFile(*DM, FileEdit->text(), FormatId, reading, Tables, progress_)) {
    case TFormatLoadOutcome::FileMissing: ShowLoaderWarning(this, QStringLiteral("Файл не найден")); return;
    case TFormatLoadOutcome::NoFormat: ShowLoaderWarning(this, QStringLiteral("Не выбран формат загрузки")); return;
    case TFormatLoadOutcome::Refused: ShowLoaderWarning(this, QStringLiteral("Первыми загружаются источники выбросов")); return;
    // A failed reading goes the same way as a complete one: whatever Tables holds is shown, and
    // CanWrite alone decides about the write button.
    case TFormatLoadOutcome::Read:
    case TFormatLoadOutcome::Failed: break;
    }
    ProgressBar->setValue(0);
    showTables();
    WriteButton->setEnabled(Tables.CanWrite());
}

// Gathers the window's settings into one TAirWriting and leaves the work to WriteAirSources, which
// also gets the question about clearing as a callback.
void TPermitloadWnd::WriteToDatabase()
{
    TAirWriting writing;
    writing.Kodp = Kodp;
    writing.Region = Region;
    // Year 0 marks the project itself, as in the INVENTORY query of SetYearEditVisible.
    writing.Year = ProjectYearBox->isChecked() ? 0 : YearEdit->text().trimmed().toInt();
    writing.Clear = ClearBox->isChecked();
    writing.Update = UpdateBox->isChecked();
    writing.Extended = ExtendedBox->isChecked();
    // Zero-based: the third year of the project is passed as 2, and -1 is passed when there is no
    // project.
    writing.ProjectYear = PeriodBox->currentIndex();
    // Passed as a function so that WriteAirSources can put the question at the point where it
    // needs the answer. Closing the box or pressing Esc counts as Cancel, since the box has a
    // Cancel button.
    const auto ask = [this] {
        QMessageBox box(QMessageBox::Question, QStringLiteral("Вопрос..."), ClearSourcesQuestion,
                        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, this);
        const int answer = box.exec();
        return answer == QMessageBox::Yes ? TClearAnswer::Yes : answer == QMessageBox::No ? TClearAnswer::No
                                                                                           : TClearAnswer::Cancel;
    };
    const TAirWriteOutcome outcome = WriteAirSources(*DM, Tables, writing, ask, progress_);
    ProgressBar->setValue(0);
    // Closed ends the window without a message. For the other outcomes an empty text from
    // AirWriteMessage means there is nothing to tell, and the window stays open.
    if (outcome == TAirWriteOutcome::Closed) {
        close();
    } else if (const QString message = AirWriteMessage(outcome); !message.isEmpty()) {
        QMessageBox box(QMessageBox::Information, QStringLiteral("Предупреждение..."), message, QMessageBox::Ok, this);
        box.exec();
    }
}

// Copies Tables into the grids. Fill takes the number of rows and a function giving the values of
// row r, in the order of the fields declared in the constructor.
void TPermitloadWnd::showTables()
{
    // the details first, so that the emission sources' first row filters what is there
    PollutantGrid->Fill(int(Tables.Pollutants.size()), [this](int r) {
        const TReleasePollutant& p = Tables.Pollutants[r];
        return QVariantList{p.Id, p.Kdzv, p.Nzv, p.Mos, p.Mog, p.Konc};
    });
    ReleaseGrid->Fill(int(Tables.Release.size()), [this](int r) {
        const TReleaseSource& s = Tables.Release[r];
        return QVariantList{s.Id, s.In, s.Nkob, s.Niz, s.Vrs, s.Vrg};
    });
    EmissionGrid->Fill(int(Tables.Emission.size()), [this](int r) {
        const TEmissionSource& s = Tables.Emission[r];
        return QVariantList{s.Niz, s.Nkiz, s.FullTiz, s.Nz, s.Nnz, s.Kn1, s.Kn2, s.Kk1, s.Kk2};
    });
}

// The window is a local, so it and its Tables last only for this call, and each opening starts
// from the entry state again.
void ShowAirSourcesLoader(QPointer<QWidget>& wait)
{
    TPermitloadWnd window;
    RunLoaderWindow(window, wait);
}

}   // namespace tattler

/*
 * Loads 2-тп(отходы) reports from files into staging tables, shows them for checking and transfers
 * them to the database. Mode 0 reads csv files in steps, titles, then wastes, then lines; mode 1
 * reads one xls workbook that supplies titles and lines together. Each completed load sets a flag
 * and updateActions turns the flags into enabled actions, so the transfer waits for the lines. The
 * upper grid leads: moving in it reopens the lower query for that report's FACTORY_CODE. Staging
 * is emptied when the window is built, so a session starts with no rows from an earlier one.
 */
#include "modules/waste/ui/loaders/LoadFromPTKWnd.h"

#include "modules/waste/core/DM.h"
#include "modules/waste/core/WasteState.h"
#include "modules/waste/core/loaders/PtkStaging.h"
#include "modules/waste/ui/WasteOpeners.h"
#include "modules/waste/ui/form2tp/F2tpForm.h"
#include "modules/waste/ui/form2tp/F2tpPickers.h"
#include "modules/waste/ui/form2tp/ListStatusBar.h"
#include "modules/waste/ui/inventory/InventoryWnd.h"
#include "modules/waste/ui/project/ProjectSectionWnd.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/forms/MessageForm.h"
#include "shared/forms/ShowHelp.h"
#include "shared/grids/GridColumnSpecs.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/DataSource.h"
#include "platform/data/Field.h"
#include "platform/ui/MessageBoxes.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QScopeGuard>
#include <QSplitter>
#include <QStatusBar>
#include <QToolBar>
#include <QVBoxLayout>

namespace waste {

namespace {

// The csv steps in the order they must run: LoadStep refuses wastes before titles and lines before
// wastes.
enum TStep { TitlesStep, WastesStep, LinesStep };

// Columns allowed in the order by clause. The blanks at both ends let SortTitles match whole
// names: " YEAR_ " is found, " YEAR " is not.
const QString OrderFields = QStringLiteral(" INN OKPO OKATO_FACTORY OKOH1 SNAZ YEAR_ OKATO ID ");

}   // namespace

// The order of the calls at the end matters: buildWindow creates the grids, labels and actions
// that openTitles and updateActions use, and staging is emptied before openTitles reads it.
TLoadFromPTKWnd::TLoadFromPTKWnd(int mode) : TVestraForm(nullptr), Mode(mode)
{
    setObjectName(QStringLiteral("LoadFromPTKWnd"));
    setWindowTitle(QStringLiteral("Загрузка отчетов 2-тп(отходы) из ПТК \"Госконтроль\""));
    Titles = CreateWasteDataSet(this);
    Titles->SetTablename(QStringLiteral("O2TPR_TITLETMP"));
    Lines = CreateWasteDataSet(this);
    Lines->SetTablename(QStringLiteral("O2TPR_2TPTMP"));
    // pFC is bound by openLines each time the current title changes.
    Lines->SelectSQL().SetText(QStringLiteral("select * from O2TPR_2TPTMP where FACTORY_CODE = :pFC order by ID"));
    for (TkvIBDataSet* set : {Titles, Lines}) {
        // Rows posted without an ID get a new one here; openTitles later relies on ID to find its
        // row again.
        set->BeforePost = [](TDataSet* rows) {
            if (rows->FieldByName(QStringLiteral("ID"))->IsNull())
                rows->FieldByName(QStringLiteral("ID"))->SetAsString(DM->NewId());
        };
        // Each post or delete in either grid is committed at once. The retaining commit keeps the
        // transaction context, so the open data sets can go on being read.
        set->AfterPost = set->AfterDelete = [](TDataSet*) { DM->MainTR.CommitRetaining(); };
    }
    titleSource_ = new TDataSource(Titles);
    lineSource_ = new TDataSource(Lines);
    // All loading methods ask for their file through this member. A cancelled dialog gives an
    // empty string, which every caller treats as no file.
    ChooseFile = [this] {
        const bool csv = Mode == 0;
        QFileDialog dialog(this, QStringLiteral("Укажите файл"));
        dialog.setNameFilter(csv ? QStringLiteral("csv-files (*.csv)") : QStringLiteral("xls-files (*.xls)"));
        dialog.setDefaultSuffix(csv ? QStringLiteral("csv") : QStringLiteral("xls"));
        return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
    };
    buildWindow();
    EmptyPtkStaging();
    openTitles();
    updateActions();
}

// The focus handler and AfterScroll both reach into labels and data sets, so they are cut off
// before anything is torn down. The grids then let go of their sources before those are deleted.
TLoadFromPTKWnd::~TLoadFromPTKWnd()
{
    disconnect(qApp, nullptr, this, nullptr);
    Titles->AfterScroll = nullptr;
    TitleGrid->SetDataSource(nullptr);
    LineGrid->SetDataSource(nullptr);
    delete titleSource_;
    delete lineSource_;
}

void TLoadFromPTKWnd::buildWindow()
{
    const auto action = [this](const QString& caption, const char* name, const QKeySequence& keys, auto slot) {
        return AddWindowAction(this, caption, name, keys, slot);
    };
    LoadTitlesAct = action(QStringLiteral("Загрузить титульные листы"), "LoadTitlesAct", QKeySequence(),
                           [this] { LoadStep(TitlesStep); });
    LoadWastesAct = action(QStringLiteral("Загрузить перечень отходов"), "LoadWastesAct", QKeySequence(),
                           [this] { LoadStep(WastesStep); });
    LoadLinesAct = action(QStringLiteral("Загрузить отчеты 2-тп(отходы)"), "LoadLinesAct", QKeySequence(),
                          [this] { LoadStep(LinesStep); });
    LoadOkatoAct = action(QStringLiteral("Загрузить Справочник перекодировки ОКАТО для ПТК"), "LoadOkatoAct",
                          QKeySequence(), [this] { LoadOkatoCodes(); });
    LoadExcelAct = action(QStringLiteral("Загрузить"), "LoadExcelAct", QKeySequence(), [this] { LoadWorkbook(); });
    LoadExcelAct->setToolTip(QStringLiteral("Загрузить из Excel"));
    UploadAct = action(QStringLiteral("Принять"), "UploadAct", QKeySequence(), [this] { Upload(); });
    UploadAct->setToolTip(QStringLiteral("Загрузить отчеты в базу"));
    Show2tpAct = action(QStringLiteral("2-тп(отходы)"), "Show2tpAct", QKeySequence(), [this] { Show2tp(); });
    Show2tpAct->setToolTip(QStringLiteral("Открыть загруженный ранее отчет"));
    // Works only while the ОКВЭД column is selected. The picker starts from the current code, and
    // an empty answer leaves the row untouched; a chosen code is posted, which also commits it.
    SelectAct = action(QStringLiteral("Выбор"), "SelectAct", QKeySequence(), [this] {
        if (Titles->IsEmpty() || !TitleGrid->SelectedField() || TitleGrid->SelectedField()->FieldName != QLatin1String("OKOH1"))
            return;
        const QString code = PickClassifierCode(QStringLiteral("KLOKVED"), 0, 1, QString(),
                                                Titles->FieldByName(QStringLiteral("OKOH1"))->AsString());
        if (code.isEmpty())
            return;
        Titles->Edit();
        Titles->FieldByName(QStringLiteral("OKOH1"))->SetAsString(code);
        Titles->Post();
    });
    // The slot is empty because the action is only a switch: Upload reads its checked state and
    // passes it to the transfer.
    ReloadAct = action(QStringLiteral("Перезагружать ранее загруженные отчеты"), "ReloadAct", QKeySequence(), [] {});
    ReloadAct->setCheckable(true);
    DelAct = action(QStringLiteral("Удалить"), "DelAct", QKeySequence(Qt::CTRL | Qt::Key_Delete), [this] { DeleteCurrent(); });
    // Searches the lines when their grid has the focus, otherwise the titles.
    FindAct = action(QStringLiteral("Поиск"), "FindAct", QKeySequence(Qt::CTRL | Qt::Key_F), [this] {
        (LineGrid->hasFocus() ? LineGrid : TitleGrid)->ShowFindDialog(QStringLiteral("Поиск..."));
    });
    HelpAct = action(QStringLiteral("Помощь"), "HelpAct", QKeySequence(Qt::Key_F1),
                     [] { ShowHelp(QStringLiteral("topwaste.chm"), QStringLiteral("rm025.htm")); });
    // Clears the staging tables before closing; the constructor clears them too, so leaving the
    // window another way does not bring old rows back.
    CloseAct = action(QStringLiteral("Выход"), "CloseAct", QKeySequence(Qt::ALT | Qt::Key_F4), [this] {
        EmptyPtkStaging();
        close();
    });
    // The four csv actions belong to mode 0 and the workbook action to mode 1. They are disabled
    // as well as hidden, and updateActions repeats the mode test so that it does not enable them
    // again.
    for (QAction* text : {LoadTitlesAct, LoadWastesAct, LoadLinesAct, LoadOkatoAct}) {
        text->setVisible(Mode == 0);
        text->setEnabled(Mode == 0);
    }
    LoadExcelAct->setVisible(Mode == 1);
    LoadExcelAct->setEnabled(Mode == 1);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* toolBar = new QToolBar(this);
    toolBar->setObjectName(QStringLiteral("ToolBar"));
    toolBar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    toolBar->addActions({LoadTitlesAct, LoadWastesAct, LoadLinesAct, LoadOkatoAct, LoadExcelAct, UploadAct, Show2tpAct,
                         SelectAct, ReloadAct, DelAct, FindAct, HelpAct, CloseAct});
    column->addWidget(toolBar);

    auto* splitter = new QSplitter(Qt::Vertical, this);
    auto* upper = new QWidget(splitter);
    auto* upperColumn = new QVBoxLayout(upper);
    upperColumn->setContentsMargins(2, 2, 2, 2);
    upperColumn->addWidget(new QLabel(QStringLiteral("Список природопользователей"), upper));
    TitleGrid = new TKVGrid(upper);
    TitleGrid->setObjectName(QStringLiteral("TitleGrid"));
    TitleGrid->ReadOnly = true;
    AddGridColumns(TitleGrid, {{"INN", "ИНН", "ИНН природопользователя", 100},
                               {"OKPO", "ОКПО", "ОКПО", 90},
                               {"OKATO_FACTORY", "ОКАТО", "ОКАТО", 100},
                               {"OKOH1", "ОКВЭД", "ОКВЭД", 70},
                               {"SNAZ", "Краткое наименование", "Краткое наименование", 320},
                               {"YEAR_", "Год отчета", "Год отчета", 70},
                               {"OKATO", "ОКАТО отчета", "ОКАТО отчета", 100}});
    TitleGrid->SetDataSource(titleSource_);
    // Green marks a report with IS2TP above zero, the same shade as the LegendStored label.
    // Highlighted cells are left alone so that the selection keeps its own text colour.
    TitleGrid->OnGetCellParams = [this](QObject*, TField*, QFont&, QColor& font, QColor&, bool highlight) {
        if (!Titles->IsEmpty() && !highlight && Titles->FieldByName(QStringLiteral("IS2TP"))->AsInteger() > 0)
            font = QColor(0, 128, 0);
    };
    // A click on a heading reaches SortTitles with the column's field name, which is checked there
    // before it enters the SQL.
    TitleGrid->OnTitleClick = [this](TColumn* title) { SortTitles(title->FieldName()); };
    upperColumn->addWidget(TitleGrid, 1);
    PnazLabel = new QLabel(QStringLiteral("Полное наименование:"), upper);
    PnazLabel->setObjectName(QStringLiteral("PnazLabel"));
    upperColumn->addWidget(PnazLabel);

    LineGrid = new TKVGrid(splitter);
    LineGrid->setObjectName(QStringLiteral("LineGrid"));
    const bool csv = Mode == 0;
    // The two sources fill different fields for the waste code and name, so the first two columns
    // are bound by mode; the remaining columns are common to both.
    AddGridColumns(LineGrid, {{csv ? "KTV786" : "WASTE_ID", "Код ФККО", "Код отхода по ФККО", 100},
                              {csv ? "NKTV" : "NAMEKTV", "Наименование", "Наименование отхода", 320},
                              {"KL_OP", "Кл. оп.", "Класс опасности", 50},
                              {"NUM01", "Нал. на нач. года", "Наличие отходов на начало отчетного года", 110},
                              {"NUM02", "Обр. за отч. год", "Образование отходов за отчетный год", 110},
                              {"NUM15", "Нал. на кон. года", "Наличие на предприятии на конец отчетного года", 110}});
    LineGrid->SetDataSource(lineSource_);
    splitter->addWidget(upper);
    splitter->addWidget(LineGrid);
    splitter->setStretchFactor(0, 3);
    splitter->setStretchFactor(1, 2);
    column->addWidget(splitter, 1);

    auto* lower = new QWidget(this);
    auto* lowerColumn = new QVBoxLayout(lower);
    lowerColumn->setContentsMargins(4, 2, 4, 2);
    CounterLabel = new QLabel(QStringLiteral("Легенда: "), lower);
    CounterLabel->setObjectName(QStringLiteral("CounterLabel"));
    ResultLabel = new QLabel(lower);
    ResultLabel->setObjectName(QStringLiteral("ResultLabel"));
    LegendStored = new QLabel(QStringLiteral("Отчет 2-тп(отходы) есть в базе"), lower);
    LegendStored->setStyleSheet(QStringLiteral("color: green"));
    LegendNew = new QLabel(QStringLiteral("Отчет 2-тп(отходы) не загружался в базу"), lower);
    Progress = new QProgressBar(lower);
    Progress->setObjectName(QStringLiteral("Progress"));
    for (QWidget* widget : std::initializer_list<QWidget*>{CounterLabel, LegendStored, LegendNew, Progress, ResultLabel})
        lowerColumn->addWidget(widget);
    column->addWidget(lower);
    StatusBar = CreateListStatusBar(this, StatusPanels, QStringLiteral("  Всего записей:"));
    column->addWidget(StatusBar);
    showProgress(false);
    // Focus may move between the two grids without any scrolling, so the status is also refreshed
    // on focus changes. The signal comes from the application object, which outlives this window.
    connect(qApp, &QApplication::focusChanged, this, [this] { updateStatus(); });
    // Keeps the lower grid, the full name and the status in step with the current title; an empty
    // list shows the caption without a name.
    Titles->AfterScroll = [this](TDataSet*) {
        openLines();
        PnazLabel->setText(QStringLiteral("Полное наименование: ") +
                           (Titles->IsEmpty() ? QString() : Titles->FieldByName(QStringLiteral("PNAZ"))->AsString()));
        updateStatus();
    };
}

// Rereads the titles in the current sort order and returns to the row that was current, found by
// ID. If that row is gone, or the list was closed or empty, the position is whatever opening
// gives.
void TLoadFromPTKWnd::openTitles()
{
    const QString key = Titles->Active() && !Titles->IsEmpty() ? Titles->FieldByName(QStringLiteral("ID"))->AsString()
                                                               : QString();
    Titles->Close();
    Titles->SelectSQL().SetText(QStringLiteral("select * from O2TPR_TITLETMP order by ") + sortField_ +
                                (sortDescending_ ? QStringLiteral(" desc") : QString()));
    Titles->Open();
    if (!key.isEmpty())
        Titles->Locate(QStringLiteral("ID"), key, {});
    openLines();
    updateStatus();
}

// The query is closed first so that reopening runs it with the new parameter. Without a current
// title an empty code is bound.
void TLoadFromPTKWnd::openLines()
{
    Lines->Close();
    Lines->Params().ParamByName(QStringLiteral("pFC"))
        .SetAsString(Titles->IsEmpty() ? QString() : Titles->FieldByName(QStringLiteral("FACTORY_CODE"))->AsString());
    Lines->Open();
}

void TLoadFromPTKWnd::SortTitles(const QString& field)
{
    if (!OrderFields.contains(QLatin1Char(' ') + field + QLatin1Char(' ')))
        return;   // only the grid's own columns enter the statement
    // A second click on the same column reverses the order; another column starts ascending. From
    // INN ascending, clicking SNAZ gives SNAZ ascending, clicking it again gives descending, and a
    // third click ascending.
    sortDescending_ = field == sortField_ && !sortDescending_;
    sortField_ = field;
    openTitles();
}

// Must be called after a loading flag changes, since the actions do not watch the flags
// themselves. Transfer needs lines, opening a stored report needs titles, and each later csv step
// needs the one before it.
void TLoadFromPTKWnd::updateActions()
{
    UploadAct->setEnabled(LinesLoaded);
    Show2tpAct->setEnabled(TitlesLoaded);
    LoadWastesAct->setEnabled(Mode == 0 && TitlesLoaded);
    LoadLinesAct->setEnabled(Mode == 0 && WastesLoaded);
}

void TLoadFromPTKWnd::updateStatus()
{
    ShowListStatus(this, StatusPanels);
}

// The legend and the progress bar take turns in the same area. CounterLabel serves both, so its
// legend caption is put back once progress is over.
void TLoadFromPTKWnd::showProgress(bool shown)
{
    LegendStored->setVisible(!shown);
    LegendNew->setVisible(!shown);
    Progress->setVisible(shown);
    if (!shown)
        CounterLabel->setText(QStringLiteral("Легенда:"));
}

// Only Yes gives true. No, Cancel and closing the box all count as a refusal, so withCancel
// changes the buttons but not the result.
bool TLoadFromPTKWnd::ask(const QString& text, bool withCancel)
{
    QMessageBox box(QMessageBox::Question, QStringLiteral("Вопрос..."), text,
                    withCancel ? QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel
                               : QMessageBox::Yes | QMessageBox::No,
                    this);
    return box.exec() == QMessageBox::Yes;
}

void TLoadFromPTKWnd::warn(const QString& text)
{
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Предупреждение..."), text, QMessageBox::Ok, this);
    box.exec();
}

// Runs one csv step: check the order, confirm the replacement, empty the step's staging table, ask
// for the file, read it, then set the step's flag.
void TLoadFromPTKWnd::LoadStep(int step)
{
    if (step == WastesStep && !TitlesLoaded)
        return;
    if (step == LinesStep && !WastesLoaded)
        return;
    // Lines holds only the rows of the current title, so existing lines are counted in the whole
    // table instead. Titles are not filtered, so their open data set is enough.
    const bool staged = step == TitlesStep ? !Titles->IsEmpty()
                                           : DM->GetSqlValue(QStringLiteral("select count(*) from O2TPR_2TPTMP")).toInt() > 0;
    // The waste list is replaced without a question; the other two steps ask only when there is
    // something to replace.
    if (step != WastesStep && staged &&
        !ask(step == TitlesStep ? QStringLiteral("Вы уверены, что хотите перезагрузить титульные листы?")
                                : QStringLiteral("Вы уверены, что хотите перезагрузить отходы по предприятиям?"),
             true))
        return;
    if (step == TitlesStep)
        EmptyPtkTitles();
    else if (step == LinesStep)
        EmptyPtkLines();
    else
        DM->ExecSql(QStringLiteral("delete from O2TPR_WASTETMP"));
    // The table is already empty here, so the exit without a file still reopens the titles to show
    // the present contents.
    const QString file = ChooseFile();
    if (file.isEmpty() || !QFileInfo::exists(file)) {
        openTitles();
        return;
    }
    showProgress(true);
    // Runs on every way out, including an exception from a reader. The flags are set before it
    // fires, so updateActions sees the finished step.
    auto restored = qScopeGuard([this] {
        showProgress(false);
        openTitles();
        updateActions();
    });
    const auto progress = [this](int position, int count) {
        CounterLabel->setText(QStringLiteral("%1 из %2").arg(position).arg(count));
        Progress->setMaximum(count);
        Progress->setValue(position);
        // Lets the window repaint during a long read while holding back clicks and keys, so the
        // user cannot start another command halfway through.
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    };
    if (step == TitlesStep) {
        ReadPtkTitles(file, progress);
        ResultLabel->setText(QStringLiteral("Загрузка титульных листов завершена"));
        // Set only after the reader returns; if it throws, the flag keeps its earlier value.
        TitlesLoaded = true;
    } else if (step == WastesStep) {
        ReadPtkWasteList(file, progress);
        ResultLabel->setText(QStringLiteral("Загрузка справочника отходов завершена"));
        WastesLoaded = true;
    } else {
        ReadPtkLines(file, progress);
        ResultLabel->setText(QStringLiteral("Загрузка отходов по предприятиям завершена"));
        LinesLoaded = true;
    }
}

// Independent of the three steps: it needs no titles, sets no flag and leaves the grids as they
// are, so the guard only has to hide the progress.
void TLoadFromPTKWnd::LoadOkatoCodes()
{
    if (!ask(QStringLiteral("Вы уверены, что хотите перезагрузить служебный справочник перекодировки ОКАТО?"), false))
        return;
    const QString file = ChooseFile();
    if (file.isEmpty() || !QFileInfo::exists(file))
        return;
    showProgress(true);
    auto restored = qScopeGuard([this] { showProgress(false); });
    ReadPtkOkatoCodes(file, [this](int position, int count) {
        CounterLabel->setText(QStringLiteral("%1 из %2").arg(position).arg(count));
        Progress->setMaximum(count);
        Progress->setValue(position);
    });
    ResultLabel->setText(QStringLiteral("Загрузка служебного справочника перекодировки ОКАТО завершена"));
}

void TLoadFromPTKWnd::LoadWorkbook()
{
    const QString file = ChooseFile();
    if (file.isEmpty())
        return;
    if (!QFileInfo::exists(file)) {
        warn(QStringLiteral("Файл не найден"));
        return;
    }
    // Asked after the file is known to exist, so a cancelled or missing file leaves the table on
    // screen without a question.
    if (!Titles->IsEmpty() && !ask(QStringLiteral("Загрузить данные из другого файла? Текущая таблица будет очищена"), false))
        return;
    const QString check = QStringLiteral("\r\nУбедитесь в правильности выбранного файла.");
    ShowMessageWindow(QStringLiteral("Подождите, идет загрузка данных..."));
    // Closes the wait message and refreshes the window on success, on both refusals and on an
    // exception alike.
    auto restored = qScopeGuard([this] {
        FreeMessageWindow();
        showProgress(false);
        openTitles();
        updateActions();
    });
    showProgress(true);
    ResultLabel->setText(QStringLiteral("Загрузка их Excel..."));
    bool recognised = false;
    // There are two kinds of failure: an exception means the contents could not be read in the
    // expected layout, while false means the file was not recognised as this report. Both return
    // before the flags are set.
    try {
        recognised = ReadPtkWorkbook(file, [this](int position, int count) {
            CounterLabel->setText(QStringLiteral("%1 из %2").arg(position).arg(count));
            Progress->setMaximum(count);
            Progress->setValue(position);
        });
    } catch (const std::exception&) {
        ResultLabel->clear();
        // The wait message is taken down before the warning, which stays open until the user
        // answers; the guard would do it only afterwards.
        FreeMessageWindow();
        warn(QStringLiteral("Файл не соответсвует оговоренному формату") + check);
        return;
    }
    if (!recognised) {
        ResultLabel->clear();
        FreeMessageWindow();
        warn(QStringLiteral("Загружаемый файл не опознан как отчет 2-тп(отходы).") + check);
        return;
    }
    ResultLabel->setText(QStringLiteral("Загрузка 2-тп(отходы) из Excel завершена"));
    // One workbook supplies both parts, so transfer and the stored report become available
    // together, without the waste list step.
    TitlesLoaded = LinesLoaded = true;
}

// Transfers the staged reports, with ReloadAct deciding whether those loaded earlier are loaded
// again. The titles are reread afterwards, even on failure, so the grid shows the staging rows as
// the transfer left them.
void TLoadFromPTKWnd::Upload()
{
    if (!ask(QStringLiteral("Загрузить отчеты 2-тп(отходы) в базу данных?"), false))
        return;
    showProgress(true);
    auto restored = qScopeGuard([this] {
        showProgress(false);
        openTitles();
    });
    try {
        TransferPtkReports(Mode, ReloadAct->isChecked(), [this](int position, int count) {
            CounterLabel->setText(QStringLiteral("%1 из %2").arg(position).arg(count));
            Progress->setMaximum(count);
            Progress->setValue(position);
            QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        });
    } catch (const std::exception&) {
        // Called inside the handler, while the exception is still current. The return then skips
        // the completion text.
        ShowCurrentException(this);
        return;
    }
    ResultLabel->setText(QStringLiteral("Перенос отчетов в базу завершен"));
}

// Opens the stored report for the current title. A title without KODP has no enterprise to look
// up, so nothing happens.
void TLoadFromPTKWnd::Show2tp()
{
    if (Titles->IsEmpty())
        return;
    const QString kodp = Titles->FieldByName(QStringLiteral("KODP"))->AsString();
    if (kodp.isEmpty())
        return;
    const int year = Titles->FieldByName(QStringLiteral("YEAR_"))->AsInteger();
    // Takes the region from the stored report of that enterprise and year, using one row whose PQ
    // is zero or null.
    const QString region = DM->GetSqlValue(QStringLiteral("select first 1 REG from O2TPR1 where KODP = ? and YEAR_ = ? "
                                                          "and (PQ = 0 or PQ is null)"),
                                           {kodp, year});
    const QString workRegion = WS.Region;
    WS.Kodp = kodp;
    WS.Year = year;
    WS.Region = region;
    // The form works from WS, so the report's region is set only for this call and the former one
    // returns even on an exception. Kodp and Year keep the report's values.
    auto restored = qScopeGuard([workRegion] { WS.Region = workRegion; });
    ShowMessageWindow(QStringLiteral("Подождите, идет поиск данных..."));
    ShowF2tpForm(0);
}

void TLoadFromPTKWnd::DeleteCurrent()
{
    // Chosen before the question opens, because the box takes the focus away from the grid.
    // Anything but the line grid means the titles.
    TkvIBDataSet* set = LineGrid->hasFocus() ? Lines : Titles;
    if (set->IsEmpty())
        return;
    QMessageBox box(QMessageBox::Question, QStringLiteral("Запрос на удаление"), QStringLiteral("Удалить запись?"),
                    QMessageBox::Yes | QMessageBox::No, this);
    if (box.exec() != QMessageBox::Yes)
        return;
    set->Delete();
    // Another title may now be current, or none, so the lines are requeried for it.
    if (set == Titles)
        openLines();
}

// Shows the window modally and returns when it closes. A wait message put up earlier is removed
// once the window has been built, before it appears.
void ShowLoadFromPtkWnd(int mode)
{
    TLoadFromPTKWnd window(mode);
    window.setWindowState(Qt::WindowMaximized);
    FreeMessageWindow();
    window.exec();
}

void RegisterLoadFromPtkWindows()
{
    RegisterOpener(QStringLiteral("ShowLoadFromPtkWnd"), [](const QVariantList& args) {
        // A missing first argument becomes 0, which opens the csv mode. The opener has no result
        // to give, so it returns an empty string.
        ShowLoadFromPtkWnd(args.value(0).toInt());
        return QString();
    });
}

}   // namespace waste

/*
 * Lists the payment orders stored in PAYMENT_PREPAID for a period, lets the user edit, copy,
 * filter, print and import them from an Excel sheet, and edits the rules that tell the import
 * where its data lies. The period, the filters and the sort order are members of the list window;
 * updateData turns them into one query, so a change to them shows after the next call of it. The
 * import needs a format id whose rule can be read; that id is picked in the format window and
 * remembered in the CONST table. The format window shows the rule of the current format and writes
 * it back on each change of a box. The filter dialog exchanges its values with the list as one
 * string of parts separated by semicolons.
 */
#include "modules/fees/ui/declaration/PrepaidWnd.h"
#include "modules/fees/ui/declaration/ValuesSelectorWnd.h"

#include "modules/fees/core/DM.h"
#include "modules/fees/core/FeeState.h"
#include "modules/fees/core/declaration/Prepaid.h"
#include "modules/fees/ui/FeeDataSets.h"
#include "modules/fees/ui/FeeMessages.h"
#include "modules/fees/ui/FeePrint.h"
#include "modules/fees/ui/FeeWait.h"
#include "modules/fees/ui/SiblingLibraries.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/forms/FormControls.h"
#include "shared/forms/IntervalDlg.h"
#include "shared/forms/OpenerTable.h"
#include "shared/forms/ShowHelp.h"
#include "shared/grids/EnterPostsRow.h"
#include "shared/grids/FitGridColumns.h"
#include "shared/grids/GridColumnSpecs.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/DataSource.h"
#include "platform/data/Field.h"
#include "platform/sheet/Workbook.h"
#include "platform/text/DateTime.h"
#include "platform/text/TextRoutines.h"
#include "platform/ui/MessageBoxes.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace feecalc {

namespace {

// A column name is glued into ORDER BY as text, since SQL takes no parameter there. updateData
// accepts the names listed here and sorts by DPP for anything else, so a new sortable grid column
// has to be added here too.
const QStringList OrderColumns = {QStringLiteral("NPP"),  QStringLiteral("DPP"),  QStringLiteral("OKTMO"),
                                  QStringLiteral("KBK"),  QStringLiteral("SUMM"), QStringLiteral("KODP"),
                                  QStringLiteral("NAME")};

const QString NoFormatText = QStringLiteral("Не настроен или не выбран формат загрузки файла. Воспользуйтесь пунктом "
                                            "меню \"Файл\"-\"Настройка формата загрузки\"");

}   // namespace

// Builds the controls and handlers but runs no query for the list; the opener calls updateData
// afterwards. The year sets the first period: 2023 gives 01.01.2023 to 31.12.2023, both kept in
// Start and End.
TPrepaidWnd::TPrepaidWnd(QWidget* owner, int year) : TVestraForm(owner)
{
    setObjectName(QStringLiteral("PrepaidWnd"));
    setWindowTitle(QStringLiteral("Сведения об авансовых платежах"));
    Start = QDate(year, 1, 1);
    End = QDate(year, 12, 31);
    // The load format used last time, kept as a row of CONST. LoadFromExcelExecute writes the same
    // row, so the two ids must stay equal.
    FormatId = DM->QueryFirstValue(QStringLiteral("select VAL from CONST where ID = 57571"));
    // ShowingErrors returns a callable and does not run the body itself. It can therefore be
    // passed to connect as it is, while places that need the body at once add a pair of brackets
    // after it.
    const auto guarded = [this](auto body) { return ShowingErrors(this, body); };

    List = FeeTableSet(this, "PAYMENT_PREPAID");
    // Keeps the AfterPost handler that came with the data set, because the assignment below
    // replaces it. The new handler calls it first and then refreshes the row count; the same chain
    // also serves deletion.
    const auto counted = List->AfterPost;
    List->AfterOpen = [this](TDataSet*) { RowCount->setText(QString::number(List->RecordCount())); };
    List->AfterPost = List->AfterDelete = [this, counted](TDataSet* set) {
        counted(set);
        RowCount->setText(QString::number(List->RecordCount()));
    };
    ListSource = new TDataSource(List);

    auto* layout = new QVBoxLayout(this);
    auto* bar = new QToolBar(this);
    bar->setObjectName(QStringLiteral("ToolBar"));
    bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    layout->addWidget(bar);
    QMenu* file = AddMenuButton(this, bar, QStringLiteral("Файл"));
    // One QAction goes to both the tool bar and the file menu, so enabling or disabling it later
    // changes both places together.
    const auto action = [&](const char* name, const QString& caption, const QString& hint = {},
                            const QKeySequence& key = {}) {
        QAction* made = AddFormAction(this, name, caption, hint, key);
        bar->addAction(made);
        file->addAction(made);
        return made;
    };
    AddAct = action("AddAct", QStringLiteral("Ввод"), {}, QKeySequence(Qt::Key_Insert));
    CopyAct = action("CopyAct", QStringLiteral("Копировать"));
    SelectAct = action("SelectAct", QStringLiteral("Выбор"), QStringLiteral("Выбор плательщика"));
    LoadFromExcelAct = action("LoadFromExcelAct", QStringLiteral("Загрузить"));
    QAction* findAct = action("FindAct", QStringLiteral("Поиск"), {}, QKeySequence(Qt::CTRL | Qt::Key_F));
    PeriodAct = action("PeriodAct", QStringLiteral("Период"));
    QMenu* filters = AddMenuButton(this, bar, QStringLiteral("Отбор"));
    FilterAct = filters->addAction(QStringLiteral("Отбор"));
    NoFilterAct = filters->addAction(QStringLiteral("Отключить отбор"));
    QMenu* payers = AddMenuButton(this, bar, QStringLiteral("Установить плательщика"));
    SetKODPact = payers->addAction(QStringLiteral("Все предприятия"));
    FilteredKODOAct = payers->addAction(QStringLiteral("Подразделения входящие в структуру ") +
                                        DM->GetFactoryShortName(FS.Kodp));
    // Made without the helper above, so it appears in the file menu and not on the tool bar.
    SetUpFormatAct = AddFormAction(this, "SetUpFormatAct", QStringLiteral("Настройка формата загрузки"));
    file->addAction(SetUpFormatAct);
    DelAct = action("DelAct", QStringLiteral("Удалить"), {}, QKeySequence(Qt::CTRL | Qt::Key_Delete));
    PrintAct = action("PrintAct", QStringLiteral("Печать"), {}, QKeySequence(Qt::CTRL | Qt::Key_P));
    QAction* helpAct = action("HelpAct", QStringLiteral("Помощь"), {}, QKeySequence(Qt::Key_F1));
    CloseAct = action("CloseAct", QStringLiteral("Выход"), {}, QKeySequence(Qt::ALT | Qt::Key_F4));

    Grid = new TKVGrid(this);
    Grid->setObjectName(QStringLiteral("Grid"));
    AddGridColumns(Grid, {
        {"NPP", "№ п/п", "Номер платежного поручения", 70},
        {"DPP", "Дата", "Дата платежного поручения", 90},
        {"OKTMO", "ОКТМО", "Код по ОКТМО", 100},
        {"KBK", "КБК", "КБК", 150},
        {"SUMM", "Сумма, с НДС, руб.", "Сумма, с НДС, руб.", 120},
        {"KODP", "Код", "Код плательщика", 150},
        {"NAME", "Плательщик", "Наименование предприятия, промплощадки", 250},
    });
    Grid->Column(6)->SetReadOnly(true);
    Grid->SetDataSource(ListSource);
    // A click on the column already sorted by flips the direction, a click on another one starts
    // ascending. From DPP ascending: DPP gives descending, DPP again ascending, SUMM then
    // ascending. The direction is worked out before updateData, because that call overwrites
    // order_.
    Grid->OnTitleClick = [this](TColumn* column) {
        ShowingErrors(this, [this, column] {
            const QString field = column->FieldName().toUpper();
            descending_ = field == order_ && !descending_;
            updateData(false, field);
        })();
    };
    // the payer's name takes the width the other columns leave
    RefitOnResize(Grid, [this] { FitFieldColumn(Grid, QStringLiteral("NAME"), 4); });
    layout->addWidget(Grid, 1);

    auto* status = new QStatusBar(this);
    status->setSizeGripEnabled(false);
    auto* caption = new QLabel(QStringLiteral("Наименование графы:"), status);
    caption->setObjectName(QStringLiteral("CaptionPanel"));
    caption->setMinimumWidth(150);
    auto* columnName = new QLineEdit(status);
    columnName->setReadOnly(true);
    auto* total = new QLabel(QStringLiteral("  Всего записей:"), status);
    total->setMinimumWidth(120);
    RowCount = new QLabel(status);
    RowCount->setObjectName(QStringLiteral("RowCount"));
    RowCount->setMinimumWidth(40);
    RowCount->setAlignment(Qt::AlignCenter);
    status->addWidget(caption);
    status->addWidget(columnName, 1);
    status->addWidget(total);
    status->addWidget(RowCount);
    Grid->SetColumnLabel(columnName);
    layout->addWidget(status);

    connect(AddAct, &QAction::triggered, this, guarded([this] { List->Insert(); }));
    connect(CopyAct, &QAction::triggered, this, guarded([this] { CopyExecute(); }));
    // An empty code means that nothing was picked and the row keeps its payer. The classifier is
    // closed in both cases, before the row is written.
    connect(SelectAct, &QAction::triggered, this, guarded([this] {
        const QString code = PickFromClassifier(QStringLiteral("spisok"), {}, {}, 1, 1);
        CloseClassifier();
        if (!code.isEmpty())
            SetPayer(code, false);
    }));
    connect(LoadFromExcelAct, &QAction::triggered, this, guarded([this] { LoadFromExcelExecute(); }));
    connect(findAct, &QAction::triggered, this, [this] { Grid->ShowFindDialog(QStringLiteral("Поиск...")); });
    // A nonzero result leaves the period as it was. Otherwise the shared FS.Year follows the end
    // of the period, not its start: 01.10.2022 to 31.03.2023 makes it 2023. The sort column is
    // kept.
    connect(PeriodAct, &QAction::triggered, this, guarded([this] {
        TDateTime start = DateFromQt(Start), end = DateFromQt(End);
        if (SelectPeriodWithPresets(start, end) != 0)
            return;
        Start = DateToQt(start);
        End = DateToQt(end);
        FS.Year = QString::number(End.year());
        updateData(true, order_);
    }));
    connect(FilterAct, &QAction::triggered, this, guarded([this] { FilterExecute(false); }));
    connect(NoFilterAct, &QAction::triggered, this, guarded([this] { FilterExecute(true); }));
    // Sets one payer on all rows of the opened list, that is, on those that match the current
    // period and filters. With structure set, the classifier is opened for the enterprise in
    // FS.Kodp; without it, unrestricted.
    const auto payerForAll = [this](bool structure) {
        if (!AskYes(this, QStringLiteral("Установить одного плательщика на все выбранные платежи?")))
            return;
        // The function pointer is tested first because it may be unset. The Latin-1 bytes are a
        // temporary that dies at the end of this statement, so the pointer is valid only during
        // the call.
        if (structure && Siblings.CatSetFactory)
            Siblings.CatSetFactory(FS.Kodp.toLatin1().constData());
        const QString code = PickFromClassifier(QStringLiteral("spisok"), structure ? FS.Kodp : QString(), {}, 1, 1);
        CloseClassifier();
        if (!code.isEmpty())
            SetPayer(code, true);
    };
    connect(SetKODPact, &QAction::triggered, this, guarded([payerForAll] { payerForAll(false); }));
    connect(FilteredKODOAct, &QAction::triggered, this, guarded([payerForAll] { payerForAll(true); }));
    // The choice is held in FormatId for now; CONST receives it when LoadFromExcelExecute gets as
    // far as a chosen file.
    connect(SetUpFormatAct, &QAction::triggered, this, guarded([this] { FormatId = SelectExcelLoadFormat(FormatId); }));
    connect(DelAct, &QAction::triggered, this, guarded([this] {
        if (List->IsEmpty())
            return;
        const QString text = QStringLiteral("Удалить п/п № ") + List->FieldByName(QStringLiteral("NPP"))->AsString() +
                             QStringLiteral(" от ") + List->FieldByName(QStringLiteral("DPP"))->AsString() + QLatin1Char('?');
        if (AskYes(this, text, QStringLiteral("Внимание")))
            List->Delete();
    }));
    connect(PrintAct, &QAction::triggered, this, guarded([this] { print(); }));
    connect(helpAct, &QAction::triggered, this, [] {
        OpenHelpFile(FS.ModuleFolder + QStringLiteral("help/waste_payment.chm"), QStringLiteral("prepaid.htm"));
    });
    connect(CloseAct, &QAction::triggered, this, &QWidget::close);
    // the actions that need a row or the payer column
    const auto enable = [this] {
        const bool rows = List->Active() && !List->IsEmpty();
        // Copying reads the row from the table by its ID, so a row that has no ID yet offers
        // nothing to copy.
        CopyAct->setEnabled(rows && !List->FieldByName(QStringLiteral("ID"))->AsString().isEmpty());
        // The payer can be picked while the cursor stands in the KODP column; SelectedColumn may
        // be null and is tested before use.
        SelectAct->setEnabled(rows && Grid->SelectedColumn() &&
                              Grid->SelectedColumn()->FieldName().compare(QLatin1String("KODP"), Qt::CaseInsensitive) == 0);
    };
    List->AfterScroll = [enable](TDataSet*) { enable(); };
    // Scrolling alone would not catch a change of column or focus, so the state of the actions is
    // also worked out whenever the focus moves in the application.
    connect(qApp, &QApplication::focusChanged, this, enable);
}

// The order matters. Destroying child widgets can move the focus and closing the data can scroll
// it, and either would run the enabling handler on objects half gone, so both triggers are cut
// first. The grid then lets go of the source before the source is deleted.
TPrepaidWnd::~TPrepaidWnd()
{
    disconnect(qApp, nullptr, this, nullptr);
    List->AfterScroll = nullptr;
    Grid->SetDataSource(nullptr);
    delete ListSource;
}

// Rebuilds and reopens the list from Start, End, the three filters and the sort order. The field
// name is compared in upper case: "summ" with descending_ set ends the query with "order by SUMM
// desc". The name is stored in order_, which other methods pass back to keep the current sorting.
void TPrepaidWnd::updateData(bool showWait, const QString& orderField)
{
    if (showWait)
        ShowWaitWindow();
    order_ = OrderColumns.contains(orderField.toUpper()) ? orderField.toUpper() : QStringLiteral("DPP");
    QVariantList params;
    // Where returns the condition text and fills params as it goes, so it has to run before the
    // values are bound below.
    const QString where = TPrepaidFilter{Start, End, KbkFilter, OktmoFilter, KodpFilter}.Where(params);
    List->CloseAndClearSql();
    List->SelectSQL().SetText(QStringLiteral("select * from PAYMENT_PREPAID where ") + where +
                              QStringLiteral(" order by ") + order_ + (descending_ ? QStringLiteral(" desc") : QString()));
    // Values are bound by position, so their order in params must match the order of the
    // placeholders in the condition.
    for (int i = 0; i < params.size(); ++i)
        List->Params()[i].SetValue(params[i]);
    DM->MainTR.EnsureStarted();
    List->Open();
    // Fetches the rest of the rows, so that the count shown next covers the whole result and not
    // just the rows read so far.
    List->FetchAll();
    RowCount->setText(QString::number(List->RecordCount()));
    if (showWait)
        HideWaitWindow();
}

// Hands over the same five conditions that updateData queries by, so what is emptied matches what
// the list shows. The list is not reopened here; the caller does that.
void TPrepaidWnd::EmptyCurrent()
{
    EmptyPrepaid({Start, End, KbkFilter, OktmoFilter, KodpFilter});
}

// Returns true when no exception came and at least one row was loaded. A sheet that yields no rows
// gives false without a message, and so does a format without a readable rule. The list is read
// again even after a failure.
bool TPrepaidWnd::LoadFromExel(const QString& fileName)
{
    if (!QFileInfo::exists(fileName)) {
        Show(this, QMessageBox::Warning, QStringLiteral("Предупреждение..."), QStringLiteral("Файл не найден"));
        return false;
    }
    const auto rule = ReadPrepaidRule(FormatId);
    if (!rule)
        return false;
    // The status bar doubles as the progress display: the caption and the column name box are
    // borrowed for the import and given back after it.
    auto* status = findChild<QStatusBar*>();
    auto* columnName = status->findChild<QLineEdit*>();
    auto* caption = status->findChild<QLabel*>(QStringLiteral("CaptionPanel"));
    caption->setText(QStringLiteral("Загрузка..."));
    columnName->clear();
    ShowWaitWindow();
    int loaded = 0;
    QString failure;
    // Errors are caught here and not left to the calling handler, because the caption must be
    // restored and the wait window hidden before the message is shown. The text is kept in
    // failure, and loaded stays 0.
    try {
        TWorkbook book;
        book.Open(fileName);
        // The callback receives the current and the last row. The import runs in the interface
        // thread, so events are processed here to keep the window drawn, and repaint puts the new
        // text on screen at once.
        loaded = ImportPrepaid(book.Worksheets(rule->Worksheet), *rule, [&](int row, int last) {
            QApplication::processEvents();
            columnName->setText(QStringLiteral("Чтение листа %1 строка %2 из %3").arg(rule->Worksheet).arg(row).arg(last));
            columnName->repaint();
        });
    } catch (const std::exception& error) {
        failure = QString::fromUtf8(error.what());
    }
    caption->setText(QStringLiteral("Наименование графы:"));
    columnName->clear();
    HideWaitWindow();
    updateData(false, order_);
    if (!failure.isEmpty())
        Show(this, QMessageBox::Warning, QStringLiteral("Предупреждение..."),
             QStringLiteral("Платежные поручения не загружены:\n") + failure);
    return failure.isEmpty() && loaded > 0;
}

// Checks the format before anything is asked or emptied, so a missing rule cannot cost the user
// the current list. Then comes the choice between adding and reloading, then the file, then the
// load itself.
void TPrepaidWnd::LoadFromExcelExecute()
{
    const auto ask = [this] {
        QMessageBox box(QMessageBox::Question, QStringLiteral("Вопрос..."), NoFormatText,
                        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, this);
        box.exec();
    };
    if (FormatId.isEmpty() || !ReadPrepaidRule(FormatId)) {
        ask();
        return;
    }
    if (List->Active() && !List->IsEmpty()) {
        QMessageBox box(QMessageBox::Question, QStringLiteral("Вопрос..."),
                        QStringLiteral("Добавить платежные поручения из таблицы Excel (Да) или очистить текущий список "
                                       "и загрузить заново (Нет)?"),
                        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, this);
        // Escape counts as Cancel in a message box with that button, so it also leaves the list
        // untouched. Yes falls through and adds to the rows already there.
        const int answer = box.exec();
        if (answer == QMessageBox::Cancel)
            return;
        if (answer == QMessageBox::No)
            EmptyCurrent();
    }
    const QString fileName = QFileDialog::getOpenFileName(this, QStringLiteral("Выберите файл для загрузки платежей"),
                                                          QString(),
                                                          QStringLiteral("Таблицы MS Excel (*.xls *.xlsx)"));
    if (fileName.isEmpty()) {
        // The list may have been emptied just before the file dialog was cancelled, so it is read
        // again to show what the table holds now.
        updateData(false, order_);
        return;
    }
    LoadFromExel(fileName);
    // Deleting before inserting leaves one row with the current format whether or not there was
    // one before. This runs whatever the load returned, so the choice is remembered even if no
    // order was loaded.
    DM->ExecSqlText(QStringLiteral("delete from CONST where ID = 57571"));
    DM->ExecSqlText(QStringLiteral("insert into CONST (ID, VAL, TEXT) values (57571, :pVAL, 'Формат загрузки из Excel')"),
                    {FormatId});
    raise();
}

// The copy is made inside the database, so it takes the stored values and gets a new ID. It has
// the same date, KBK, OKTMO and payer as its source and so matches the current filters, which
// makes it appear once the list is queried again.
void TPrepaidWnd::CopyExecute()
{
    if (List->IsEmpty())
        return;
    const QString id = List->FieldByName(QStringLiteral("ID"))->AsString();
    DM->ExecSqlText(QStringLiteral("insert into PAYMENT_PREPAID (ID, NPP, DPP, SUMM, KBK, OKTMO, KODP) select :pNEW, NPP, "
                                   "DPP, SUMM, KBK, OKTMO, KODP from PAYMENT_PREPAID where ID = :pID"),
                    {DM->NewId(), id});
    List->ReQueryAndRelocate(QStringLiteral("ID"));
    List->FetchAll();
}

// Splits the answer of the dialog into the three filters: "A;;C;" gives KBK A, no OKTMO and payer
// C. An empty answer, from the clear command or from the Cancel button, drops all three. Sorting
// goes back to DPP, while the direction stays as it was.
void TPrepaidWnd::FilterExecute(bool clear)
{
    const QString answer = clear ? QString() : SelectPaymentFilter(KbkFilter, OktmoFilter, KodpFilter);
    KbkFilter = OktmoFilter = KodpFilter = QString();
    if (!answer.isEmpty()) {
        KbkFilter = answer.section(QLatin1Char(';'), 0, 0);
        OktmoFilter = answer.section(QLatin1Char(';'), 1, 1);
        KodpFilter = answer.section(QLatin1Char(';'), 2, 2);
    }
    updateData(true, QStringLiteral("DPP"));
}

// Writes the payer into the current row or into all rows of the opened list, each with an edit and
// a post of its own, so the posting handlers run for each row. With no rows it does nothing.
void TPrepaidWnd::SetPayer(const QString& code, bool everyRow)
{
    if (!List->Active() || List->IsEmpty())
        return;
    const auto write = [&] {
        List->Edit();
        List->FieldByName(QStringLiteral("KODP"))->SetAsString(code);
        List->Post();
    };
    if (!everyRow) {
        write();
        return;
    }
    // Without this the grid would follow the cursor and redraw at each row of the loop. The loop
    // leaves the cursor at the end of the list.
    List->DisableControls();
    for (List->First(); !List->Eof(); List->Next())
        write();
    List->EnableControls();
}

// The template receives the period, as dates like 31.12.2023; the filters and the sort order of
// the list are not passed to it.
void TPrepaidWnd::print()
{
    PrintJavaTemplateOrSay(this, QStringLiteral("Prepaid.jdbr"),
                           {QStringLiteral("bDate=") + Start.toString(QStringLiteral("dd.MM.yyyy")),
                            QStringLiteral("eDate=") + End.toString(QStringLiteral("dd.MM.yyyy"))});
}

// A row still being edited is settled before the window closes. An error from that is shown, and
// the base class then handles the event as usual.
void TPrepaidWnd::closeEvent(QCloseEvent* event)
{
    ShowingErrors(this, [this] {
        if (List->Active())
            List->CheckBrowseMode();
    })();
    TVestraForm::closeEvent(event);
}

// The upper grid lists the formats and the number boxes below show the rule of the current one.
// Moving through the grid calls showRule to fill the boxes; changing a box calls SaveRule.
TSetUpFormatWnd::TSetUpFormatWnd(QWidget* owner) : TVestraForm(owner)
{
    setObjectName(QStringLiteral("SetUpFormatWnd"));
    setWindowTitle(QStringLiteral("Настройка формата загрузки авансовых платежей"));
    const auto guarded = [this](auto body) { return ShowingErrors(this, body); };
    Formats = FeeTableSet(this, "PAYMENT_XLS_FORMATS", false);
    Formats->AfterScroll = [this](TDataSet*) { showRule(); };
    FormatSource = new TDataSource(Formats);

    auto* layout = new QVBoxLayout(this);
    auto* bar = new QToolBar(this);
    bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    layout->addWidget(bar);
    QAction* addAct = AddFormAction(this, "AddAct", QStringLiteral("Ввод"), {}, QKeySequence(Qt::Key_Insert));
    QAction* delAct = AddFormAction(this, "DelAct", QStringLiteral("Удалить"), {}, QKeySequence(Qt::CTRL | Qt::Key_Delete));
    QAction* chooseAct = AddFormAction(this, "ChooseAct", QStringLiteral("Выбор"));
    QAction* helpAct = AddFormAction(this, "HelpAct", QStringLiteral("Помощь"), {}, QKeySequence(Qt::Key_F1));
    QAction* backAct = AddFormAction(this, "BackAct", QStringLiteral("Назад"), {}, QKeySequence(Qt::ALT | Qt::Key_F4));
    for (QAction* each : {addAct, delAct, chooseAct, helpAct, backAct})
        bar->addAction(each);
    layout->addWidget(new QLabel(QStringLiteral("Форматы загружаемых XLS файлов авансовых платежей"), this));
    Grid = new TKVGrid(this);
    Grid->setObjectName(QStringLiteral("Grid"));
    AddGridColumns(Grid, {{"NAME", "Наименование", "Наименование формата", 300}});
    Grid->SetDataSource(FormatSource);
    PostRowOnEnter(Grid);   // Enter elsewhere moves to the next field
    layout->addWidget(Grid, 1);
    auto* rule = new QFormLayout;
    // The order of these labels is a contract: the boxes are matched by index with the values in
    // showRule and with parameters p1 to p8 in SaveRule. A box added or moved here must be changed
    // in both.
    for (const char* label : {"Расположены на листе:", "Данные начинаются со строки:", "№ п/п:", "Дата оплаты:",
                              "Сумма с НДС:", "Код бюджетной классификации:", "Код ОКТМО:", "Код подразделения:"}) {
        auto* edit = new QSpinBox(this);
        // A spin box ends at 99 by default and setValue clamps to the range, so a first row of 120
        // would show as 99 and be stored so at the next edit.
        edit->setRange(0, 1048576);
        RuleEdits << edit;
        rule->addRow(QString::fromUtf8(label), edit);
        // Fires for changes made by code as well as by the user; showing_ tells the two apart, so
        // filling the boxes does not write to the database.
        connect(edit, &QSpinBox::valueChanged, this, [this] {
            if (!showing_)
                ShowingErrors(this, [this] { SaveRule(); })();
        });
    }
    layout->addLayout(rule);

    connect(addAct, &QAction::triggered, this, guarded([this] { AddFormat(); }));
    connect(delAct, &QAction::triggered, this, guarded([this] {
        if (Formats->IsEmpty())
            return;
        if (AskYes(this, QStringLiteral("Удалить ") + Formats->FieldByName(QStringLiteral("NAME"))->AsString())) {
            // The rule goes first, while the current row can still give its ID; after the delete
            // below the cursor stands on another format.
            DM->ExecSqlText(QStringLiteral("delete from PAYMENT_XLS_RULES where IDM = :pIDM"),
                            {Formats->FieldByName(QStringLiteral("ID"))->AsInteger()});
            Formats->Delete();
        }
    }));
    // A name still being typed is posted before the ID is read. Among the handlers here this is
    // the one that sets ChosenId; the Back button closes without touching it.
    connect(chooseAct, &QAction::triggered, this, guarded([this] {
        Formats->CheckBrowseMode();
        if (!Formats->IsEmpty())
            ChosenId = Formats->FieldByName(QStringLiteral("ID"))->AsString();
        close();
    }));
    connect(helpAct, &QAction::triggered, this, [] {
        OpenHelpFile(FS.ModuleFolder + QStringLiteral("help/waste_payment.chm"), QStringLiteral("prepaid.htm#p001"));
    });
    connect(backAct, &QAction::triggered, this, guarded([this] {
        Formats->CheckBrowseMode();
        close();
    }));
}

// The scroll handler is removed first, since a late scroll would call showRule, which reads and
// may write the database. The grid is then detached before its source is deleted.
TSetUpFormatWnd::~TSetUpFormatWnd()
{
    Formats->AfterScroll = nullptr;
    Grid->SetDataSource(nullptr);
    delete FormatSource;
}

// Opens the formats numbered 3000 to 3999, the range reserved for prepaid loads, and moves to
// currentId if one is given. It can be called again on an open table, as AddFormat does.
void TSetUpFormatWnd::OpenTable(const QString& currentId)
{
    const auto open = [this] {
        Formats->CloseAndClearSql();
        Formats->SelectSQL().SetText(
            QStringLiteral("select * from PAYMENT_XLS_FORMATS where ID between 3000 and 3999 order by ID"));
        DM->MainTR.EnsureStarted();
        Formats->Open();
    };
    open();
    // The table must offer at least one format. The default one is inserted by a separate
    // statement that the open data set does not see, hence the second open.
    if (Formats->IsEmpty()) {
        DM->ExecSqlText(QStringLiteral("insert into PAYMENT_XLS_FORMATS (ID, NAME) values (:pID, 'Загрузка авансовых "
                                       "платежей')"),
                        {DefaultPrepaidFormat});
        open();
    }
    if (!currentId.isEmpty())
        Formats->Locate(QStringLiteral("ID"), currentId, {});
    // Called directly so that the boxes are filled even if nothing above caused a scroll.
    showRule();
}

// Returns false when no number between 3000 and 3999 is left. No rule is inserted here: reopening
// the table on the new format leads to showRule, which creates the missing rule.
bool TSetUpFormatWnd::AddFormat()
{
    const auto id = NewPrepaidFormatId();
    if (!id) {
        Show(this, QMessageBox::Warning, QStringLiteral("Предупреждение..."),
             QStringLiteral("Номера форматов загрузки авансовых платежей (3000 - 3999) исчерпаны"));
        return false;
    }
    DM->ExecSqlText(QStringLiteral("insert into PAYMENT_XLS_FORMATS (ID, NAME) values (:pID, 'Укажите наименование "
                                   "формата')"),
                    {*id});
    OpenTable(QString::number(*id));
    return true;
}

// Fills the boxes from the rule of the current format and creates that rule if it cannot be read.
// The defaults are sheet 1, data from row 2, and columns 1 to 6 for number, date, sum, KBK, OKTMO
// and payer.
void TSetUpFormatWnd::showRule()
{
    if (Formats->IsEmpty())
        return;
    const int format = Formats->FieldByName(QStringLiteral("ID"))->AsInteger();
    if (!ReadPrepaidRule(QString::number(format)))
        DM->ExecSqlText(QStringLiteral("insert into PAYMENT_XLS_RULES (ID, IDM, \"MODE\", WORKSHEET, COL, COL01, COL02, "
                                       "COL03, COL04, COL05, COL06) values (55, :pIDM, 0, 1, 2, 1, 2, 3, 4, 5, 6)"),
                        {format});
    // The dereference relies on the insert above having made the rule readable.
    const TPrepaidRule rule = *ReadPrepaidRule(QString::number(format));
    const int values[] = {rule.Worksheet, rule.FirstRow, rule.Number, rule.Date, rule.Sum, rule.Kbk, rule.Oktmo, rule.Payer};
    // Without the flag the first setValue would trigger SaveRule, which stores all eight boxes:
    // the new format would get its own sheet number together with seven values left over from the
    // previous one.
    showing_ = true;
    for (int i = 0; i < RuleEdits.size(); ++i)
        RuleEdits[i]->setValue(values[i]);
    showing_ = false;
}

// Stores all eight boxes at once, whichever of them changed. It is an update, so it needs the row
// that showRule creates; the ID of 55 must be the same in both statements.
void TSetUpFormatWnd::SaveRule()
{
    if (Formats->IsEmpty())
        return;
    QVariantList values;
    for (QSpinBox* edit : RuleEdits)
        values << edit->value();
    // The format ID goes last because pIDM is the last parameter, after the eight box values.
    values << Formats->FieldByName(QStringLiteral("ID"))->AsInteger();
    DM->ExecSqlText(QStringLiteral("update PAYMENT_XLS_RULES set WORKSHEET = :p1, COL = :p2, COL01 = :p3, COL02 = :p4, "
                                   "COL03 = :p5, COL04 = :p6, COL05 = :p7, COL06 = :p8 where IDM = :pIDM and ID = 55"),
                    values);
}

// Opens the list modally for one year and returns 0 in all cases. The data is read before the
// window is shown.
int ShowPrepaidWindow(int year)
{
    TPrepaidWnd window(nullptr, year);
    window.updateData(true);
    window.setWindowState(Qt::WindowMaximized);
    window.exec();
    return 0;
}

// Runs the format window modally, placed on currentId, and hands back its ChosenId. The value is
// read after exec, while the window object still exists.
QString SelectExcelLoadFormat(const QString& currentId)
{
    TSetUpFormatWnd window(nullptr);
    window.OpenTable(currentId);
    window.exec();
    return window.ChosenId;
}

// Lets the user edit the three filters and returns them as "kbk;oktmo;kodp;". Ok gives the edited
// values, Cancel an empty string. A kodp of "-1" hides the payer row, and Ok then returns an empty
// third part.
QString SelectPaymentFilter(const QString& kbk, const QString& oktmo, const QString& kodp)
{
    QDialog dialog;
    dialog.setObjectName(QStringLiteral("PrepaidSelectorWnd"));
    dialog.setWindowTitle(QStringLiteral("Отбор"));
    auto* form = new QFormLayout(&dialog);
    // Builds one row: an edit that can be typed into and a button that calls pick with the current
    // text. An empty result from pick leaves the text alone, so backing out of the classifier
    // loses nothing.
    const auto line = [&](const char* name, const QString& label, const QString& value, auto pick) {
        auto* row = new QHBoxLayout;
        auto* edit = new QLineEdit(value, &dialog);
        edit->setObjectName(QLatin1String(name));
        auto* button = new QToolButton(&dialog);
        button->setText(QStringLiteral("..."));
        row->addWidget(edit, 1);
        row->addWidget(button);
        form->addRow(label, row);
        QObject::connect(button, &QToolButton::clicked, &dialog, ShowingErrors(&dialog, [edit, pick] {
                             const QString chosen = pick(edit->text());
                             CloseClassifier();
                             if (!chosen.isEmpty())
                                 edit->setText(chosen);
                         }));
        return edit;
    };
    // The classifier returns the ID of a row, while the filter needs the KBK itself, so it is
    // looked up; an empty choice skips the query.
    QLineEdit* kbkEdit = line("KbkEdit", QStringLiteral("КБК:"), kbk, [](const QString&) {
        const QString id = PickFromClassifier(QStringLiteral("klkbk"), {}, {}, 0, 1);
        return id.isEmpty() ? id : DM->QueryFirstValue(QStringLiteral("select KBK from KLKBK where ID = :pID"), {id});
    });
    QLineEdit* oktmoEdit = line("OktmoEdit", QStringLiteral("ОКТМО:"), oktmo, [](const QString&) {
        // a region without an OKATO code of its own offers every code
        const QString okato = FS.Region.isEmpty() ? QString()
                              : DM->QueryFirstValue(QStringLiteral("select OKATO from KLREG where KOD = :pKOD"),
                                                    {FS.Region.left(2)}).trimmed().left(2);
        // The first two characters of FS.Region find the region, and the first two of its OKATO
        // narrow the classifier: an OKATO of 45000 gives "kod starting 45".
        const QString filter = okato.isEmpty() ? QString() : QStringLiteral("kod starting ") + okato;
        const QString code = PickFromClassifier(QStringLiteral("klokato"), filter, {}, 0, 1);
        // The classifier works with OKATO codes, so the choice is translated to its OKTMO. The
        // query takes the first row in case several share the code.
        return code.isEmpty() ? code
                              : DM->QueryFirstValue(QStringLiteral("select first 1 OKTMO from KLOKATO where KOD = :pKOD"),
                                                    {code});
    });
    const bool payer = kodp != QLatin1String("-1");
    QLineEdit* kodpEdit = line("KodpEdit", QStringLiteral("Код плательщика:"), payer ? kodp : QString(),
                                       [](const QString& current) { return SelectGroupFactoryCode(0, current); });
    // Rows count from zero in the order they were added, so 2 is the payer. A row put before it
    // would shift this number.
    form->setRowVisible(2, payer);
    auto* buttons = new QHBoxLayout;
    auto* ok = new QPushButton(QStringLiteral("Ok"), &dialog);
    ok->setObjectName(QStringLiteral("OkButton"));
    auto* cancel = new QPushButton(QStringLiteral("Отмена"), &dialog);
    cancel->setObjectName(QStringLiteral("CancelButton"));
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    form->addRow(buttons);
    const auto result = [](const QString& a, const QString& b, const QString& c) {
        return a + QLatin1Char(';') + b + QLatin1Char(';') + c + QLatin1Char(';');
    };
    QString answer = result(kbk, oktmo, kodp);   // closing by the title bar keeps them
    QObject::connect(ok, &QPushButton::clicked, &dialog, [&] {
        answer = result(kbkEdit->text(), oktmoEdit->text(), kodpEdit->text());
        dialog.accept();
    });
    // An empty string differs from ";;;", which Ok returns when all fields are blank, though
    // FilterExecute ends up with no filters in both cases.
    QObject::connect(cancel, &QPushButton::clicked, &dialog, [&] {
        answer.clear();
        dialog.reject();
    });
    dialog.exec();
    return answer;
}

// Makes the window available by name to callers that pass a list of arguments, the first being the
// year. Reading it with value gives 0 for an empty list where direct indexing would go out of
// range.
void RegisterPrepaidWindow(TOpenerTable& openers)
{
    openers.Register(QStringLiteral("ShowPrepaidWindow"),
                     [](const QVariantList& args) { return QVariant(ShowPrepaidWindow(args.value(0).toInt())); });
}

}   // namespace feecalc

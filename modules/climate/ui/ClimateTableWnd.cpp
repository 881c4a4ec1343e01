/*
 * Runs the common life of a climate table window. The constructor makes the dataset and the
 * actions, Build wires the dataset events and lays out the widgets, and ReadRows composes the
 * query from the window's fields and opens it. Commands that change data first post pending edits
 * and then read again. BeforePost fills in the key of a new row, and AfterPost and AfterDelete
 * commit. Guard tells row operations started by the window's code from those started in the grid.
 */
#include "modules/climate/ui/ClimateTableWnd.h"

#include "modules/climate/core/ClimateState.h"
#include "modules/climate/core/ClimateTables.h"
#include "modules/climate/core/DM.h"
#include "modules/climate/ui/ClimatePrint.h"
#include "modules/climate/ui/ClimateStatusBar.h"
#include "modules/climate/ui/SiblingLibraries.h"

#include "shared/data/ModuleSettings.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/forms/FormControls.h"
#include "shared/forms/IntervalDlg.h"
#include "shared/forms/ShowHelp.h"
#include "shared/grids/HeaderPanels.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/DataSource.h"
#include "platform/text/DateTime.h"
#include "platform/text/PeriodCalendar.h"
#include "platform/ui/ControlTag.h"
#include "platform/ui/DBDateEdit.h"
#include "platform/ui/MessageBoxes.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QToolBar>
#include <QToolButton>
#include <QScopeGuard>
#include <QVBoxLayout>

#include <algorithm>

namespace climate {

// Starts with the whole of CurYear, or of the current year while CurYear is 0: 2023 gives 1
// January to 31 December 2023. Nothing is read yet; that waits for the derived class to call Build
// and ReadRows.
TClimateTableWnd::TClimateTableWnd(QWidget* owner, const QString& title, const QString& variant)
    : TVestraForm(owner), Variant(variant)
{
    setWindowTitle(title);
    const int year = CurYear != 0 ? CurYear : QDate::currentDate().year();
    PeriodStart = QDate(year, 1, 1);
    PeriodEnd = QDate(year, 12, 31);
    Data = std::make_unique<TkvIBDataSet>(&DM->MainDB, &DM->MainTR);
    Data->OnlyDataField = true;   // computed and calculated columns are read, never written
    Data->ForcedRefresh = true;
    Source = std::make_unique<TDataSource>(Data.get());
    buildActions();
}

// Source and Data are destroyed before QWidget deletes the child widgets, so the grid and the
// edits must let go of Source first. The application's focus signal is cut off before that,
// because a focus change during teardown could still call updateStatus.
TClimateTableWnd::~TClimateTableWnd()
{
    disconnect(qApp, nullptr, this, nullptr);
    if (KVGrid)
        KVGrid->SetDataSource(nullptr);
    for (TKVDBEdit* edit : findChildren<TKVDBEdit*>())
        edit->SetDataSource(nullptr);
    for (TDBDateEdit* edit : findChildren<TDBDateEdit*>())
        edit->SetDataSource(nullptr);
}

// With YearZero the rows are kept under year 0. ReadRows and BeforePost make the same
// substitution, and all three must agree or new rows would not be found.
TTableKey TClimateTableWnd::Key() const
{
    return {CurKODP, CurRegion, YearZero ? 0 : TableYear()};
}

int TClimateTableWnd::RowCount() const
{
    return Data->Active() ? Data->RecordCount() : 0;
}

bool TClimateTableWnd::HasRows() const
{
    return Data->Active() && !Data->IsEmpty();
}

void TClimateTableWnd::buildActions()
{
    const auto action = [this](const QString& caption, const char* name) {
        auto* a = new QAction(caption, this);
        a->setObjectName(QString::fromLatin1(name));
        addAction(a);
        return a;
    };
    InsertAct = action(QStringLiteral("Ввод"), "InsertAct");
    InsertAct->setShortcut(Qt::Key_Insert);
    SelectAct = action(QStringLiteral("Выбор"), "SelectAct");
    DeleteAct = action(QStringLiteral("Удалить"), "DeleteAct");
    DeleteAct->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Delete));
    FillAct = action(QStringLiteral("Заполнить"), "FillAct");
    PeriodAct = action(QStringLiteral("Период"), "PeriodAct");
    FindAct = action(QStringLiteral("Поиск"), "FindAct");
    FindAct->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F));
    PrintAct = action(QStringLiteral("Печать"), "PrintAct");
    PrintAct->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    CloseAct = action(QStringLiteral("Выход"), "CloseAct");
    CloseAct->setShortcut(QKeySequence(Qt::ALT | Qt::Key_F4));
    HelpAct = action(QStringLiteral("Помощь"), "HelpAct");
    HelpAct->setShortcut(Qt::Key_F1);
    const auto on = [this](QAction* a, auto slot) { connect(a, &QAction::triggered, this, ShowingErrors(this, slot)); };
    on(DeleteAct, [this] {
        // The shortcut works across the window, so a press while another control has the focus
        // must not delete a row. A cell editor inside the grid counts as the grid. A window
        // without a grid only needs a row.
        if (!HasRows() || (KVGrid && !KVGrid->hasFocus() && !KVGrid->isAncestorOf(QApplication::focusWidget())))
            return;
        DeleteRow();
    });
    on(FillAct, [this] { FillTable(); });
    on(PeriodAct, [this] { ChoosePeriod(); });
    on(FindAct, [this] {
        if (KVGrid && KVGrid->hasFocus())
            KVGrid->ShowFindDialog(QStringLiteral("Поиск..."));
    });
    on(PrintAct, [this] { Print(); });
    on(HelpAct, [] { OpenHelpFile(ProgramPath + QStringLiteral("help/climate.chm"), QStringLiteral("um01.htm")); });
    on(CloseAct, [this] { close(); });
}

// Needs Table to be set, and must come before ReadRows. The tools go into both the File menu and
// the toolbar, and dockedOnly names the one whose toolbar button appears only in docked mode. An
// empty column list gives a bare FormPanel in place of the grid.
void TClimateTableWnd::Build(std::initializer_list<QAction*> tools, QAction* dockedOnly,
                             std::initializer_list<TClimateColumn> columns,
                             std::initializer_list<TClimateHeaderGroup> groups, int fitColumn)
{
    fitColumn_ = fitColumn;
    Data->SetTablename(Table);
    Data->AutoGen = true;
    Data->PostAfterEdit = true;
    Data->BeforePost = [this](TDataSet* d) {
        // A row that has its ID is an ordinary edit and keeps its key.
        if (!d->FieldByName(QStringLiteral("ID"))->AsString().isEmpty())
            return;
        d->FieldByName(QStringLiteral("ID"))->SetAsString(DM->NewId());
        d->FieldByName(QStringLiteral("KODP"))->SetAsString(CurKODP);
        d->FieldByName(QStringLiteral("REG"))->SetAsString(CurRegion);
        TField* year = d->FieldByName(QStringLiteral("YEAR_"));
        // In a YearRange window a year set beforehand survives: AddNextYear writes 2024 and it
        // stays 2024, while a null year becomes TableYear(). In a single-year window the year is
        // overwritten either way.
        if (!YearRange || year->IsNull())
            year->SetAsInteger(YearZero ? 0 : TableYear());
        if (Mode != 0)
            d->FieldByName(QStringLiteral("MODE"))->SetAsInteger(Mode);
        PrepareNewRow();
    };
    Data->AfterPost = [this](TDataSet*) {
        // A retaining commit saves the change but keeps the transaction context, so the open
        // dataset can go on working.
        DM->MainTR.CommitRetaining();
        DeleteAct->setEnabled(true);
    };
    Data->AfterDelete = [this](TDataSet*) {
        DM->MainTR.CommitRetaining();
        DeleteAct->setEnabled(HasRows());
    };
    Data->BeforeInsert = [this](TDataSet*) {
        // Stops rows that the grid starts by itself; the window's own inserts go through
        // Unguarded, which lowers Guard for the moment.
        if (Guarded && Guard && KVGrid)
            throw EAbort();
    };
    Data->BeforeDelete = [this](TDataSet*) {
        if (Guarded && Guard)
            throw EAbort();
    };
    Data->AfterScroll = [this](TDataSet*) { updateStatus(); };

    QVBoxLayout* content = CreateDocPanel();
    FileToolBar = new QToolBar(DocPanel);
    FileToolBar->setObjectName(QStringLiteral("FileToolBar"));
    auto* fileMenu = new QMenu(this);
    for (QAction* tool : tools)
        fileMenu->addAction(tool);
    auto* fileButton = new QToolButton(FileToolBar);
    fileButton->setObjectName(QStringLiteral("FileButton"));
    fileButton->setText(QStringLiteral("Файл"));
    fileButton->setMenu(fileMenu);
    fileButton->setPopupMode(QToolButton::InstantPopup);
    FileToolBar->addWidget(fileButton);
    FileToolBar->addAction(HelpAct);
    FileToolBar->addAction(CloseAct);
    content->addWidget(FileToolBar);

    ToolBar = new QToolBar(DocPanel);
    ToolBar->setObjectName(QStringLiteral("ToolBar"));
    ToolBar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // The dockedOnly button is kept by pointer so that it can be hidden alone; hiding the action
    // would remove it from the File menu as well.
    for (QAction* tool : tools)
        if (tool == dockedOnly)
            dockedOnlyButton_ = AddActionButton(ToolBar, tool);
        else
            ToolBar->addAction(tool);
    closeButton_ = AddActionButton(ToolBar, CloseAct);
    content->addWidget(ToolBar);
    // Qt disables a hidden action together with its shortcut, so the Insert key does not trigger
    // InsertAct in a window that does not list it.
    for (QAction* each : {InsertAct, SelectAct, DeleteAct, FillAct, PeriodAct, FindAct, PrintAct})
        if (std::find(tools.begin(), tools.end(), each) == tools.end())
            each->setVisible(false);

    TitleLabel = new QLabel(DocPanel);
    TitleLabel->setObjectName(QStringLiteral("TitleLabel"));
    TitleLabel->setAlignment(Qt::AlignCenter);
    TitleLabel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    content->addWidget(TitleLabel);

    if (columns.size() > 0) {
        buildGrid(columns, groups);
        content->addWidget(HeaderPanel);
        content->addWidget(KVGrid, 1);
    } else {
        FormPanel = new QWidget(DocPanel);
        FormPanel->setObjectName(QStringLiteral("FormPanel"));
        content->addWidget(FormPanel, 1);
    }

    const TColumnStatusBar status = NewColumnStatusBar(DocPanel);
    StatusBar = status.Bar;
    StatusColumn = status.Column;
    StatusCount = status.Count;
    content->addWidget(StatusBar);
    connect(qApp, &QApplication::focusChanged, this, [this] { updateStatus(); });
    DockedModeChanged(false);
    resize(900, 560);
}

void TClimateTableWnd::buildGrid(std::initializer_list<TClimateColumn> columns,
                                 std::initializer_list<TClimateHeaderGroup> groups)
{
    KVGrid = new TKVGrid(DocPanel);
    KVGrid->setObjectName(QStringLiteral("KVGrid"));
    KVGrid->SetDataSource(Source.get());
    KVGrid->viewport()->installEventFilter(this);   // the client width is known once the viewport has it
    KVGrid->Columns().Clear();
    for (const TClimateColumn& spec : columns) {
        auto* column = static_cast<TkvColumn*>(KVGrid->Columns().Add(QString::fromLatin1(spec.Field)));
        column->SetTitle(QString::fromUtf8(spec.Title));
        column->FullName = QString::fromUtf8(spec.FullName);
        column->SetWidth(spec.Width);
        column->SetReadOnly(spec.ReadOnly);
        if (spec.ReadOnly)
            column->SetColor(palette().color(QPalette::Button));
    }
    // the panels above the grid: a group's caption over its columns' titles, a lone column's title
    QStringList titles;
    for (const TClimateColumn& spec : columns)
        titles << QString::fromUtf8(spec.Title);
    std::vector<THeaderGroup> spans;
    for (const TClimateHeaderGroup& group : groups)
        spans.push_back({QString::fromUtf8(group.Caption), group.First, group.Count});
    HeaderPanel = NewGroupedHeader(DocPanel, titles, spans);
    HeaderPanel->setObjectName(QStringLiteral("HeaderPanel"));
    // The header panel already shows the titles, so the grid's own title row is turned off.
    KVGrid->SetOptions(KVGrid->Options() & ~TGridOptions(dgTitles));
}

// Resize events also arrive before Build and in form windows, where there is no grid. The header
// is laid out last because it follows the grid's columns.
void TClimateTableWnd::fitColumns()
{
    if (!KVGrid || KVGrid->Columns().Count() == 0)
        return;
    FitColumnToGrid(KVGrid, fitColumn_, 60);
    LayOutGroupedHeader(HeaderPanel, KVGrid);
}

// For monthly observations the text ends in "and T.YEAR_ = :pYEAR and T.MONTHNMB < 13 order by
// T.MONTHNMB". Table, CalculatedColumns, ExtraCondition and Order enter as raw SQL, so they must
// hold fixed text and not user input; values go in as parameters.
void TClimateTableWnd::ReadRows()
{
    Data->CloseAndClearSql();
    QString sql = QStringLiteral("select T.*");
    if (!CalculatedColumns.isEmpty())
        sql += QStringLiteral(", ") + CalculatedColumns;
    // Regions match by prefix: "12" also brings in the rows of "1203". The arg call covers this
    // piece alone, so a percent sign in CalculatedColumns is not taken for a place marker.
    sql += QStringLiteral(" from %1 T where T.KODP = :pKODP and T.REG starting with :pREG").arg(Table);
    sql += YearRange ? QStringLiteral(" and T.YEAR_ between :pFROM and :pTO") : QStringLiteral(" and T.YEAR_ = :pYEAR");
    if (Mode != 0)
        sql += QStringLiteral(" and T.MODE = :pMODE");
    if (!ExtraCondition.isEmpty())
        sql += QStringLiteral(" and ") + ExtraCondition;
    if (!Order.isEmpty())
        sql += QStringLiteral(" order by ") + Order;
    Data->SelectSQL().SetText(sql);
    Data->Params().ParamByName(QStringLiteral("pKODP")).SetValue(CurKODP);
    Data->Params().ParamByName(QStringLiteral("pREG")).SetValue(CurRegion);
    // These tests must mirror the ones above, so that a parameter is set only when its clause is
    // in the text.
    if (YearRange) {
        Data->Params().ParamByName(QStringLiteral("pFROM")).SetValue(PeriodStart.year());
        Data->Params().ParamByName(QStringLiteral("pTO")).SetValue(PeriodEnd.year());
    } else {
        Data->Params().ParamByName(QStringLiteral("pYEAR")).SetValue(YearZero ? 0 : TableYear());
    }
    if (Mode != 0)
        Data->Params().ParamByName(QStringLiteral("pMODE")).SetValue(Mode);
    Data->Open();
    // AfterRead may compare RowCount() with the rows it expects, so they are fetched before it. It
    // may also run the query again, hence the second fetch after it.
    FetchAll();
    AfterRead();
    FetchAll();
    TitleLabel->setText(CaptionLine());
    DeleteAct->setEnabled(HasRows());
    fitColumns();
    updateStatus();
}

void TClimateTableWnd::FetchAll()
{
    Data->Last();
    Data->First();
}

QString TClimateTableWnd::CaptionLine() const
{
    return CaptionText + DescribePeriodInWords(DateFromQt(PeriodStart), DateFromQt(PeriodEnd));
}

void TClimateTableWnd::ChoosePeriod()
{
    SaveAll();
    TDateTime start = DateFromQt(PeriodStart), end = DateFromQt(PeriodEnd);
    if (SelectPeriodWithPresets(start, end) != 0)
        return;
    PeriodStart = DateToQt(start);
    PeriodEnd = DateToQt(end);
    // Follows the end of the period, not its start: April 2022 to March 2023 gives 2023. The
    // constructor takes its starting year from the same variable.
    CurYear = PeriodEnd.year();
    ReadRows();
}

void TClimateTableWnd::FillTable()
{
    SaveAll();
    if (!Ask(FillQuestion(FillPhrase, TableYear(), HasRows())))
        return;
    // One procedure serves all the windows, and FillKind tells it what to fill. The grid shows the
    // result only after ReadRows.
    DM->ExecSql(QStringLiteral("execute procedure CLIMATE_FILLIT(?, ?, ?, ?)"), {CurKODP, CurRegion, TableYear(), FillKind});
    ReadRows();
}

void TClimateTableWnd::Print()
{
    SaveAll();
    // The report period is handed over through the shared Climate state, so it is set before
    // ShowEngineReport. The end is the last millisecond of its day, which keeps times on the final
    // day inside the period.
    Climate.PeriodStart = QDateTime(PeriodStart, QTime(0, 0));
    Climate.PeriodEnd = QDateTime(PeriodEnd, QTime(23, 59, 59, 999));
    if (YearRange)
        Climate.ReportYear = PeriodStart.year();
    ShowEngineReport(Template);
}

void TClimateTableWnd::AddNextYear()
{
    SaveAll();
    const int year = NextTableYear(*DM, Table, Key(), TableYear());
    Unguarded([&] {
        Data->Append();
        // Set before Post, because BeforePost puts TableYear() into a year that is still null.
        Data->FieldByName(QStringLiteral("YEAR_"))->SetAsInteger(year);
        Data->Post();
    });
}

// No, Cancel and closing the box all count as a refusal.
bool TClimateTableWnd::Ask(const QString& text)
{
    QMessageBox box(QMessageBox::Question, QStringLiteral("Вопрос..."), text,
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, this);
    return box.exec() == QMessageBox::Yes;
}

// Does nothing unless a row is being edited or inserted. An exception from Post passes to the
// caller, so the command that asked for the save does not go on.
void TClimateTableWnd::SaveAll()
{
    if (Data->Active() && (Data->State() == dsEdit || Data->State() == dsInsert))
        Data->Post();
}

// Removes the row for good, with AfterDelete committing it; windows with a fixed set of rows
// override this and clear the values.
void TClimateTableWnd::DeleteRow()
{
    if (!Ask(DeleteQuestion()))
        return;
    Unguarded([this] { Data->Delete(); });
    updateStatus();
}

// Guard goes up again even if the action throws, for instance when Post fails. It is set to true
// and not to its earlier value, so calls must not be nested: the inner one would raise it for the
// rest of the outer.
void TClimateTableWnd::Unguarded(const std::function<void()>& action)
{
    Guard = false;
    const auto restore = qScopeGuard([this] { Guard = true; });
    action();
}

// "D1, D2, DAYCOUNT" becomes "D1 = null, D2 = null, DAYCOUNT = null". The names enter as SQL text
// and must be columns of Table. The ID is read first because the re-query and FetchAll move the
// cursor, and the final Locate uses it to return to the row.
void TClimateTableWnd::ClearRowValues(const QString& columns)
{
    QStringList assignments;
    for (const QString& column : columns.split(QLatin1Char(',')))
        assignments << column.trimmed() + QStringLiteral(" = null");
    const QString id = Data->FieldByName(QStringLiteral("ID"))->AsString();
    DM->ExecSql(QStringLiteral("update %1 set %2 where ID = ?").arg(Table, assignments.join(QStringLiteral(", "))), {id});
    Data->ReQuery();
    FetchAll();
    AfterRead();
    FetchAll();
    Data->Locate(QStringLiteral("ID"), id, {});
}

void TClimateTableWnd::PickPoint(bool adding)
{
    SaveAll();
    const QString current = HasRows() ? Data->FieldByName(QStringLiteral("POINT_ID"))->AsString() : QString();
    const QString chosen = PickObservationPoint(current);
    if (chosen.isEmpty())
        return;
    const QString bookmark = HasRows() ? Data->FieldByName(QStringLiteral("ID"))->AsString() : QString();
    // Doubles as the duplicate test, since a point may have one row among those loaded. On a hit
    // the cursor stays on the row that was found.
    if (Data->Locate(QStringLiteral("POINT_ID"), chosen, {})) {
        const QString name = Data->FieldByName(QStringLiteral("POINT_NAME"))->AsString();
        QMessageBox box(QMessageBox::Warning, QStringLiteral("Предупреждение..."),
                        QStringLiteral("По ") + name + QStringLiteral(" уже есть запись"), QMessageBox::Ok, this);
        box.exec();
        return;
    }
    // Returns to the row being re-pointed, so the edit cannot land on another one.
    if (!adding && !bookmark.isEmpty())
        Data->Locate(QStringLiteral("ID"), bookmark, {});
    Unguarded([&] {
        if (adding)
            Data->Append();
        else if (Data->State() != dsEdit && Data->State() != dsInsert)
            Data->Edit();
        Data->FieldByName(QStringLiteral("POINT_ID"))->SetAsString(chosen);
        Data->Post();
    });
    // Only POINT_ID was written; the point's name arrives with this re-query. The rows may be
    // sorted by that name, so the row is found again by ID.
    Data->ReQueryAndRelocate(QStringLiteral("ID"));
    DeleteAct->setEnabled(HasRows());
    updateStatus();
}

// With the focus in the grid it shows the current column's long name and the row count; elsewhere
// it shows the focused control's tooltip. A grid window then keeps its last count, while a form
// window clears it.
void TClimateTableWnd::updateStatus()
{
    if (!StatusCount)
        return;
    QWidget* focused = QApplication::focusWidget();
    if (KVGrid && (focused == KVGrid || (focused && KVGrid->isAncestorOf(focused)))) {
        const int index = KVGrid->SelectedIndex();
        StatusColumn->setText(index >= 0 && index < KVGrid->Columns().Count() ? KVGrid->Column(index)->FullName : QString());
        StatusCount->setText(QString::number(RowCount()));
    } else {
        StatusColumn->setText(focused ? focused->toolTip() : QString());
        if (!KVGrid)
            StatusCount->clear();
    }
}

// Docking hides the File toolbar with its Close button, so the main toolbar shows one of its own.
// Before Build there is nothing to switch, and the call returns at once.
void TClimateTableWnd::DockedModeChanged(bool docked)
{
    if (!FileToolBar)
        return;
    FileToolBar->setVisible(!docked);
    StatusBar->setVisible(!docked);
    CloseAct->setText(docked ? QStringLiteral("Назад") : QStringLiteral("Выход"));
    closeButton_->setVisible(docked);
    if (dockedOnlyButton_)
        dockedOnlyButton_->setVisible(docked);
}

void TClimateTableWnd::resizeEvent(QResizeEvent* event)
{
    TVestraForm::resizeEvent(event);
    fitColumns();
}

void TClimateTableWnd::closeEvent(QCloseEvent* event)
{
    // The save is tried on the first close event only. If it fails, the error is shown and the
    // event still goes on to the base class.
    if (!closed_) {
        closed_ = true;
        try {
            SaveAll();
        } catch (...) {
            ShowCurrentException(this);
        }
    }
    TVestraForm::closeEvent(event);
}

// The viewport can get its width after the window's own resizeEvent, so the columns are fitted
// here too. The event is passed on, not consumed.
bool TClimateTableWnd::eventFilter(QObject* watched, QEvent* event)
{
    if (KVGrid && watched == KVGrid->viewport() && event->type() == QEvent::Resize)
        fitColumns();
    return TVestraForm::eventFilter(watched, event);
}

}   // namespace climate

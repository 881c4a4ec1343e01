/*
 * Builds and runs the window that lists expertise cases and shows the current one on tabs beneath.
 * The constructor creates the data sets, then the actions, then the widgets that use both, and has
 * the colours and filter ready before the first query. Period, filter and title-click commands
 * change the shared settings and then go through UpdateData, which rebuilds the SQL and reopens
 * the list. Row commands find their data set from the grid that has the focus. Moving to another
 * case runs caseMoved, which brings the card and the dependent actions into step.
 */
#include "modules/expert/ui/MainForm.h"

#include "modules/expert/core/CaseRegister.h"
#include "modules/expert/core/DM.h"
#include "modules/expert/core/ExpertColors.h"
#include "modules/expert/core/ExpertDocuments.h"
#include "modules/expert/core/ExpertState.h"
#include "modules/expert/ui/CaseTables.h"
#include "modules/expert/ui/CostEstimate.h"
#include "modules/expert/ui/ExpertPictures.h"
#include "modules/expert/ui/ExpertTemplates.h"
#include "modules/expert/ui/ExpertWidgets.h"
#include "modules/expert/ui/MainFilter.h"
#include "modules/expert/ui/PersonList.h"
#include "modules/expert/ui/SiblingLibraries.h"

#include "shared/forms/FormControls.h"
#include "shared/data/ModuleSettings.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/forms/ColorSetupWnd.h"
#include "shared/forms/IntervalDlg.h"
#include "shared/forms/ShowHelp.h"
#include "shared/forms/WaitWindow.h"
#include "shared/grids/GridColumnSpecs.h"
#include "shared/grids/HandColumns.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/DataSource.h"
#include "platform/office/DocumentHandOver.h"
#include "platform/text/DateTime.h"
#include "platform/text/PeriodCalendar.h"
#include "platform/ui/MessageBoxes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QSplitter>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace expert {

// The order of the calls matters: buildWindow binds the grid to CasesSource and puts the actions
// into menus and toolbars, and UpdateData ends in caseMoved, which enables and disables those
// actions.
TMainForm::TMainForm() : TVestraForm(nullptr)
{
    setObjectName(QStringLiteral("MainForm"));
    setWindowTitle(QStringLiteral("Государственная экологическая экспертиза"));
    const QString kodp = GetParamValue(QStringLiteral("KODP"));
    // An empty setting leaves CurKODP as it was; a filled one narrows the list and becomes the
    // default KODP of new cases.
    if (!kodp.isEmpty())
        CurKODP = kodp;
    // With no region, or region "0", RegionOkato stays empty and new cases get no default OKATO.
    if (!CurRegion.isEmpty() && CurRegion != QLatin1String("0"))
        RegionOkato = DM->GetSqlValue(QStringLiteral("select OKATO from KLREG where KOD=?"), {CurRegion}).trimmed();
    if (CurYear <= 0)   // no year chosen: the current one, as in the suite's other modules
        CurYear = QDate::currentDate().year();
    // The first period is the whole year: CurYear 2024 gives 1 January to 31 December 2024.
    PeriodFirst = QDate(CurYear, 1, 1);
    PeriodLast = QDate(CurYear, 12, 31);
    setUpCases();
    setUpDetails();
    buildDocumentActions();
    buildPrintActions();
    buildActions();
    buildWindow();
    CreateColorList();
    ColorCriterion = expert::LoadColorSettings(ColorSettingsId);
    // Reads both the colour list and ColorCriterion, so it comes after they are set up.
    PaintLegend();
    // CurrentFilter lives outside the window, so rules left in it would otherwise narrow the first
    // list.
    ClearFilter();
    // No wait window is asked for here: ShowRegisterWindow frees its own one only after this
    // constructor has returned.
    UpdateData(QStringLiteral("NMB"), false);
}

// Runs before the members and the child widgets go. The data sets are members and are destroyed
// first, while the grids are children deleted later by the base class, so every link between them
// has to be cut here.
TMainForm::~TMainForm()
{
    disconnect(focusWatch_);
    // Ends the hand-over while the data sets still exist, since a saved document goes back to the
    // database.
    CloseWord();
    CaseGrid->SetDataSource(nullptr);
    FinalDocumentsGrid->SetDataSource(nullptr);
    for (TKVGrid* grid : DetailGrids)
        if (grid)
            grid->SetDataSource(nullptr);
    FreeColorList();
}

// An empty string means there is no current case, either because the list is closed or because it
// has no rows; callers test for that before they work on details.
QString TMainForm::caseId() const
{
    return Cases->Active() && !Cases->IsEmpty() ? Cases->FieldByName(QStringLiteral("ID"))->AsString() : QString();
}

// Sets up the editable case list with its event handlers and the read-only customer record that
// follows it. The queries are not opened here; UpdateData does that.
void TMainForm::setUpCases()
{
    Cases = std::make_unique<TkvIBDataSet>(&DM->MainDB, &DM->MainTR);
    Cases->SetTablename(QStringLiteral("EXPERT_OBJECT"));
    Cases->AutoGen = true;
    Cases->OnlyDataField = true;   // the names the database computes are read, never written
    Cases->Tag = CasesTag;
    // Fills the defaults of a new case as soon as it is appended. The ID is given here, before the
    // post, so that journalCase can read it afterwards.
    Cases->OnNewRecord = [this](TDataSet* d) {
        d->FieldByName(QStringLiteral("ID"))->SetAsString(DM->NewId());
        if (!RegionOkato.isEmpty())
            d->FieldByName(QStringLiteral("OKATO"))->SetAsString(RegionOkato);
        if (!CurKODP.isEmpty())
            d->FieldByName(QStringLiteral("KODP"))->SetAsString(CurKODP);
        d->FieldByName(QStringLiteral("BDATE"))->SetAsVariant(QDate::currentDate());
    };
    Cases->AfterPost = [this](TDataSet* d) { journalCase(d, false); };
    // The journal entry is written before the delete because it needs the number and ID of the
    // row, which is no longer current afterwards.
    Cases->BeforeDelete = [this](TDataSet* d) { journalCase(d, true); };
    // Commits once the row is really gone; journalCase runs too early to do it for a delete.
    Cases->AfterDelete = [](TDataSet*) { DM->MainTR.CommitRetaining(); };
    Cases->AfterScroll = [this](TDataSet*) { caseMoved(); };
    // The card shows the dates beside "от", "с" and "по": messages name them in full.
    Cases->AfterOpen = [](TDataSet* d) {
        // A field that the query does not return is skipped. The labels are narrow UTF-8 literals,
        // hence fromUtf8.
        for (const auto& [name, label] : {std::pair{"EXP_DATA_ORDER", "Дата приказа о проведении ГЭЭ"},
                                          std::pair{"EXP_BDATE", "Начало проведения ГЭЭ"},
                                          std::pair{"EXP_EDATE", "Окончание проведения ГЭЭ"},
                                          std::pair{"EXP_DATA_CONCL", "Дата заключения"}})
            if (TField* field = d->FindField(QLatin1String(name)))
                field->SetDisplayLabel(QString::fromUtf8(label));
    };
    CasesSource = std::make_unique<TDataSource>(Cases.get());

    // The :KODP parameter is taken from the current case through CasesSource, so this set holds
    // the customer of that case and is only for reading.
    Customer = std::make_unique<TkvIBDataSet>(&DM->MainDB, &DM->MainTR);
    Customer->SelectSQL().SetText(QStringLiteral("select KOD,INN,KPP,SNAZ,OKPO from b0002 where KOD=:KODP"));
    Customer->CanEdit = Customer->CanInsert = Customer->CanDelete = false;
    Customer->SetDataSource(CasesSource.get());
    CustomerSource = std::make_unique<TDataSource>(Customer.get());
}

// Logs a change or a deletion of a case with its number and ID; the last argument is 1 for a
// deletion and 0 otherwise.
void TMainForm::journalCase(TDataSet* d, bool deleting)
{
    DM->WriteJournalRecord((deleting ? QStringLiteral("Экспертиза. Удалено дело: ")
                                     : QStringLiteral("Экспертиза. Изменено или добавлено дело: ")) +
                               FieldText(d, "NMB"),
                           JournalTask, QStringLiteral("EXPERT_OBJECT"), FieldText(d, "ID"), deleting ? 1 : 0);
    // After a post the change and its journal entry can be committed at once. For a deletion the
    // row still exists at this point, so the commit is left to AfterDelete.
    if (!deleting)
        DM->MainTR.CommitRetaining();
}

void TMainForm::buildActions()
{
    // Wraps a command in ShowingErrors before connecting it and returns the action, so that each
    // action is created, wired and stored in one statement.
    const auto on = [this](QAction* action, auto slot) {
        connect(action, &QAction::triggered, this, ShowingErrors(this, slot));
        return action;
    };
    InsertAct = on(AddFormAction(this, "InsertAct", QStringLiteral("Ввод")), [this] { InsertRow(); });
    InsertAct->setShortcut(Qt::Key_Insert);
    DeleteAct = on(AddFormAction(this, "DeleteAct", QStringLiteral("Удалить")), [this] { DeleteRow(); });
    DeleteAct->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Delete));
    FindAct = on(AddFormAction(this, "FindAct", QStringLiteral("Поиск")), [this] {
        // Search serves the case list, payments, materials and missing items; with the focus
        // anywhere else the command does nothing.
        const int tag = FocusedTag();
        if (tag == CasesTag)
            CaseGrid->ShowFindDialog(QStringLiteral("Поиск..."));
        else if (tag == PaymentsTag || tag == MaterialsTag || tag == MissingTag)
            DetailGrids[tag]->ShowFindDialog(QStringLiteral("Поиск..."));
    });
    FindAct->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F));
    SelectAct = on(AddFormAction(this, "SelectAct", QStringLiteral("Выбор")), [this] { SelectForRow(); });
    FilterOnAct = on(AddFormAction(this, "FilterOnAct", QStringLiteral("Включить отбор")), [this] { FilterOn(); });
    FilterOffAct = on(AddFormAction(this, "FilterOffAct", QStringLiteral("Отключить отбор")), [this] { FilterOff(); });
    PeriodBDateAct = on(AddFormAction(this, "PeriodBDateAct", QStringLiteral("Выбор периода поступления документов")),
                        [this] { ChoosePeriod(0); });
    PeriodEDateAct = on(AddFormAction(this, "PeriodEDateAct", QStringLiteral("Выбор периода утверждения ГЭЭ")),
                        [this] { ChoosePeriod(1); });
    ColorSetupAct = on(AddFormAction(this, "ColorSetupAct", QStringLiteral("Настройка цветового выделения")),
                       [this] { SetUpColors(); });
    ColorClearAct = on(AddFormAction(this, "ColorClearAct", QStringLiteral("Очистить цветовое выделение")),
                       [this] { ClearColors(); });
    CostAct = on(AddFormAction(this, "CostAct", QStringLiteral("Смета")), [this] { ShowCostEstimate(); });
    PlanFromSampleAct = on(AddFormAction(this, "PlanFromSampleAct", QStringLiteral("Заполнить, используя образец")),
                           [this] { FillPlanFromSample(); });
    PlanAsSampleAct = on(AddFormAction(this, "PlanAsSampleAct", QStringLiteral("Сохранить как образец")),
                         [this] { SavePlanAsSample(); });
    // Reads KODP from the current row without a check of its own; caseMoved keeps the action
    // disabled when there is no row or the code is empty. The designer's action below relies on
    // the same rule with PKODP.
    CustomerInfoAct = on(AddFormAction(this, "CustomerInfoAct", QStringLiteral("Общие сведения о заказчике ГЭЭ")),
                         [this] { ShowNatureUser(Cases->FieldByName(QStringLiteral("KODP"))->AsString()); });
    DesignerInfoAct = on(AddFormAction(this, "DesignerInfoAct", QStringLiteral("Общие сведения о проектной организации")),
                         [this] { ShowNatureUser(Cases->FieldByName(QStringLiteral("PKODP"))->AsString()); });
    TemplatesAct = on(AddFormAction(this, "TemplatesAct", QStringLiteral("Настройка шаблонов документов")),
                      [] { ShowTemplatesWindow(-1); });
    TemplatesAct->setEnabled(false);
    ExitAct = on(AddFormAction(this, "ExitAct", QStringLiteral("Выход")), [this] { Exit(); });
    ExitAct->setShortcut(QKeySequence(Qt::ALT | Qt::Key_F4));
    HelpAct = on(AddFormAction(this, "HelpAct", QStringLiteral("Помощь")), [this] {
        static const char* const topics[] = {"Zakl1.html", "Zakl2.html", "Zakl3.html", "Zakl4.html", "Zakl5.html", "Zakl6.html"};
        const int tab = PageControl->currentIndex();
        // While firstHelp is true the main page opens whatever the tab. Otherwise tabs 0 to 5 have
        // their own page, so tab 2 opens Zakl3.html, and the legend at index 6 has none, so
        // nothing opens.
        const QString topic = property("firstHelp").toBool() ? QStringLiteral("main.html")
                              : tab >= 0 && tab < 6           ? QString::fromLatin1(topics[tab])
                                                              : QString();
        if (!topic.isEmpty())
            OpenHelpFile(ProgramPath + QStringLiteral("help/gosexp.chm"), topic);
    });
    HelpAct->setShortcut(Qt::Key_F1);
    setProperty("firstHelp", true);
}

// Lays out, from top to bottom, the file bar, the command bar, the caption, the splitter with the
// list and the tabs, and the bar for column names. The actions must exist already, as their
// pointers are put into the menus here.
void TMainForm::buildWindow()
{
    auto* content = new QVBoxLayout(this);
    content->setContentsMargins(0, 0, 0, 0);
    auto* fileBar = new QToolBar(this);
    fileBar->setObjectName(QStringLiteral("FileToolBar"));
    auto* fileMenu = new QMenu(this);
    fileMenu->addActions({InsertAct, DeleteAct, FindAct});
    fileMenu->addSeparator();
    fileMenu->addAction(TemplatesAct);
    fileMenu->addSeparator();
    fileMenu->addAction(ExitAct);
    auto* fileButton = new QToolButton(fileBar);
    fileButton->setText(QStringLiteral("Файл"));
    fileButton->setMenu(fileMenu);
    fileButton->setPopupMode(QToolButton::InstantPopup);
    fileBar->addWidget(fileButton);
    auto* helpMenu = new QMenu(this);
    helpMenu->addAction(HelpAct);
    connect(helpMenu->addAction(QStringLiteral("Нормативная документация")), &QAction::triggered, this,
            [] { OpenHelpFile(ProgramPath + QStringLiteral("help/waste.chm"), QStringLiteral("848.htm")); });
    auto* helpButton = new QToolButton(fileBar);
    helpButton->setText(QStringLiteral("Помощь"));
    helpButton->setMenu(helpMenu);
    helpButton->setPopupMode(QToolButton::InstantPopup);
    fileBar->addWidget(helpButton);
    fileBar->addAction(ExitAct);
    content->addWidget(fileBar);

    auto* toolBar = new QToolBar(this);
    toolBar->setObjectName(QStringLiteral("ToolBar"));
    toolBar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    toolBar->addActions({InsertAct, SelectAct});
    // Makes a toolbar button that opens a fixed menu on a press. The actions are shared with other
    // places, so disabling one greys it out here too.
    const auto menuButton = [this, toolBar](const QString& caption, const char* name, QList<QAction*> actions) {
        auto* menu = new QMenu(this);
        menu->addActions(actions);
        auto* button = new QToolButton(toolBar);
        button->setObjectName(QString::fromLatin1(name));
        button->setText(caption);
        button->setMenu(menu);
        button->setPopupMode(QToolButton::InstantPopup);
        toolBar->addWidget(button);
    };
    menuButton(QStringLiteral("Отбор"), "FilterButton", {FilterOnAct, FilterOffAct});
    menuButton(QStringLiteral("Период"), "PeriodButton", {PeriodBDateAct, PeriodEDateAct});
    toolBar->addAction(FindAct);
    menuButton(QStringLiteral("Общ. сведения"), "InfoButton", {CustomerInfoAct, DesignerInfoAct});
    menuButton(QStringLiteral("Вид"), "ViewButton", {ColorSetupAct, ColorClearAct});
    toolBar->addActions({OpenDocAct, FillDocAct, PrintAct});
    content->addWidget(toolBar);

    CaptionPanel = new QLabel(this);
    CaptionPanel->setObjectName(QStringLiteral("CaptionPanel"));
    content->addWidget(CaptionPanel);

    auto* splitter = new QSplitter(Qt::Vertical, this);
    CaseGrid = new TKVGrid(splitter);
    CaseGrid->setObjectName(QStringLiteral("CaseGrid"));
    // Column positions are used as numbers further down: 0 is the picture column without a field,
    // 6 is PSUMM and 7 is LPDATE. Moving or inserting a column means changing those numbers as
    // well.
    AddGridColumns(CaseGrid, {{"", "", "Текущее состояние", 20},
                              {"NMB", "№ дела", "Номер дела", 70},
                              {"NAME", "Наименование", "Наименование проекта ГЭЭ", 200},
                              {"BDATE", "Получено", "Дата получения материалов", 80},
                              {"EDATE", "Утверждено", "Дата утверждения ГЭЭ", 80},
                              {"TSUMM", "Сумма, руб.", "Сумма ГЭЭ", 80},
                              {"PSUMM", "Оплачено, руб.", "Оплачено", 80},
                              {"LPDATE", "Дата оплаты", "Дата последнего поступления денег за оплату ГЭЭ", 80}});
    CaseGrid->Columns()[6]->SetReadOnly(true);
    CaseGrid->SetDataSource(CasesSource.get());
    ShowHandOverColumns(CaseGrid, {7});   // a double click there opens the materials
    // The handler receives a column, while SortByColumn needs its index, so the index is looked
    // up. The picture column has no field name to order by and is passed over.
    CaseGrid->OnTitleClick = [this](TColumn* column) {
        for (int i = 0; i < CaseGrid->Columns().Count(); ++i)
            if (CaseGrid->Columns()[i] == column && !column->FieldName().isEmpty())
                ShowingErrors(this, [this, i] { SortByColumn(i); })();
    };
    // Colours a row by the state of its materials. The selected cell keeps its highlight, and
    // without a criterion, a colour list or rows the default colours stay.
    CaseGrid->OnGetCellParams = [this](QObject*, TField*, QFont&, QColor& font, QColor& background, bool highlight) {
        if (highlight || ColorCriterion <= 0 || !ColorList() || ColorList()->isEmpty() || Cases->IsEmpty())
            return;
        const QString category = CaseColorCategory(ColorCriterion, Cases->FieldByName(QStringLiteral("COMPL_FLAG"))->AsVariant(),
                                                   Cases->FieldByName(QStringLiteral("NOTICEN_DATE"))->AsVariant());
        const QString value = ColorValue(*ColorList(), category);
        // Font and background are set separately, so a category with only one of them leaves the
        // other at its default.
        if (FontColorOf(value).isValid())
            font = FontColorOf(value);
        if (BackgroundColorOf(value).isValid())
            background = BackgroundColorOf(value);
    };
    CaseGrid->OnDrawColumnCell = [this](QObject*, QPainter& painter, const QRect& rect, int dataCol, TColumn*, TGridDrawState) {
        // Column 0 has no data of its own; it shows a picture for conclusion 1 or 2 and stays
        // blank for other values.
        if (dataCol != 0 || Cases->IsEmpty())
            return;
        const int conclusion = Cases->FieldByName(QStringLiteral("CONCLUSION"))->AsInteger();
        if (conclusion == 1 || conclusion == 2)
            painter.drawPixmap(rect.left() + 2, rect.top() + 1, ConclusionPicture(conclusion));
    };

    CaseGrid->OnDblClick = [this](QObject*) {
        if (CaseGrid->SelectedColumn() == CaseGrid->Columns()[7])
            PageControl->setCurrentIndex(1);
    };

    PageControl = new QTabWidget(splitter);
    PageControl->setObjectName(QStringLiteral("PageControl"));
    // The tab positions are fixed numbers for other code: 1 in the double click above, 5 in
    // InsertRow and DeleteRow, and 0 to 5 in the help topics. Keep the order when adding a tab.
    PageControl->addTab(buildCard(), QStringLiteral("ГЭЭ"));
    PageControl->addTab(buildDetailTab(1), QStringLiteral("Материалы"));
    PageControl->addTab(buildDetailTab(2), QStringLiteral("Оплата"));
    PageControl->addTab(buildDetailTab(3), QStringLiteral("Комиссия"));
    PageControl->addTab(buildDetailTab(4), QStringLiteral("Проведение"));
    PageControl->addTab(buildDetailTab(5), QStringLiteral("Заключение"));
    PageControl->addTab(buildDetailTab(6), QStringLiteral("Легенда"));
    // Connected after the tabs are added, because QTabWidget reports a change of the current tab
    // when it gets its first one, and OpenTab would then run on a half-built window.
    connect(PageControl, &QTabWidget::currentChanged, this, [this](int tab) { ShowingErrors(this, [this, tab] { OpenTab(tab); })(); });
    splitter->addWidget(CaseGrid);
    splitter->addWidget(PageControl);
    content->addWidget(splitter, 1);

    content->addLayout(ColumnNameBar(this, ColumnNamePanel));
    // The vector is indexed by tag and may have empty places, so each entry is tested.
    for (TKVGrid* grid : DetailGrids)
        if (grid)
            ShowColumnNames(grid, ColumnNamePanel);
    ShowColumnNames(CaseGrid, ColumnNamePanel);
    resize(1100, 760);
}

// The stretched columns depend on the width of the grids, so they are fitted again after the base
// class has handled the new size.
void TMainForm::resizeEvent(QResizeEvent* event)
{
    TVestraForm::resizeEvent(event);
    fitColumns();
}

void TMainForm::keyPressEvent(QKeyEvent* event)
{
    // Enter posts the pending edit of the grid with the focus
    const int tag = FocusedTag();
    // Enter is consumed whenever a grid has the focus, even with nothing to post, so the base form
    // does not act on it.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && tag >= 0) {
        TDataSet* d = tag == CasesTag ? static_cast<TDataSet*>(Cases.get()) : Details[tag].get();
        if (d->State() == dsEdit || d->State() == dsInsert)
            ShowingErrors(this, [d] { d->Post(); })();
        return;
    }
    TVestraForm::keyPressEvent(event);
}

void TMainForm::closeEvent(QCloseEvent* event)
{
    CloseWord();
    TVestraForm::closeEvent(event);
}

// Gives the spare width to one column per grid: NAME in the case list, StretchField in the
// details. Detail sets that are closed are left out.
void TMainForm::fitColumns()
{
    StretchColumn(CaseGrid, QStringLiteral("NAME"), DetailSpecs[CasesTag].Margin);
    for (int tag = PaymentsTag; tag <= ConclusionsTag; ++tag)
        if (DetailGrids[tag] && Details[tag]->Active())
            StretchColumn(DetailGrids[tag], QString::fromLatin1(DetailSpecs[tag].StretchField), DetailSpecs[tag].Margin);
}

int TMainForm::FocusedTag() const
{
    if (CaseGrid->hasFocus())
        return CasesTag;
    // This grid shares the tag of the materials grid; callers that must tell the two apart look at
    // whether tab 5 is current.
    if (FinalDocumentsGrid && FinalDocumentsGrid->hasFocus())
        return MaterialsTag;
    for (int tag = PaymentsTag; tag <= ConclusionsTag; ++tag)
        if (DetailGrids[tag] && DetailGrids[tag]->hasFocus())
            return tag;
    // With the focus outside the grids there is no target, and callers treat -1 as nothing to do.
    return -1;
}

void TMainForm::UpdateSelectAction()
{
    if (!PageControl)   // focus may move before the window is built
        return;
    const int tag = FocusedTag();
    const auto current = [this](int detail) { return Details[detail]->Active() && !Details[detail]->IsEmpty(); };
    SelectAct->setEnabled(((tag == MaterialsTag || tag == ConclusionsTag) && current(tag)) ||
                          (tag == MembersTag && !caseId().isEmpty()));
}

// Sorting, period and filter are all applied by the database: the whole query is built again from
// the current settings, so pending edits should be posted before the call.
void TMainForm::UpdateData(const QString& orderField, bool showWait)
{
    WithWaitWindow(showWait ? SearchingDataText : QString(), [&] {
        Cases->Close();
        Cases->CloseAndClearSql();
        // The last value asks for descending order and comes from the sign of SortColumn: 3 sorts
        // ascending, -3 descending.
        TCaseListRequest request{PeriodFirst, PeriodLast, PeriodMode, CurrentFilter, CurKODP, orderField,
                                 CaseGrid->SortColumn < 0};
        const TStatement statement = CaseListStatement(request);
        Cases->SelectSQL().SetText(statement.Sql);
        // Names and Params run in parallel, so the value at position i belongs to the name at
        // position i.
        for (int i = 0; i < statement.Params.size(); ++i)
            Cases->Params().ParamByName(statement.Names.at(i)).SetValue(statement.Params.at(i));
        Cases->Open();
        // The formats belong to the fields of the opened set, so they are applied after Open, on
        // each reload.
        for (const char* field : {"BDATE", "EDATE"}) {
            TField* f = Cases->FieldByName(QString::fromLatin1(field));
            f->DisplayFormat = QStringLiteral("dd.MM.yyyy");
            f->EditMask = QStringLiteral("00/00/0000;1; ");
        }
        for (const char* field : {"TSUMM", "PSUMM"})
            Cases->FieldByName(QString::fromLatin1(field))->DisplayFormat = QStringLiteral("#0.00");
        Customer->Close();
        Customer->Open();
        CaptionPanel->setText(DM->GetRegionFullName(CurRegion) +
                              (PeriodMode == 0 ? QStringLiteral(", период получения материалов ")
                                               : QStringLiteral(", период утверждения ГЭЭ ")) +
                              DescribePeriodInWords(DateFromQt(PeriodFirst), DateFromQt(PeriodLast)));
        // Brings the card into step with the new list, including an empty one, where the
        // conclusion is cleared, the completeness box unchecked and the case actions disabled.
        caseMoved();
    });
}

void TMainForm::SortByColumn(int index)
{
    // SortColumn holds the column number counted from 1, with a minus for descending; counting
    // from 0 would leave the first column without a sign. For index 2 the first click gives 3, the
    // second -3 and the third 3 again.
    CaseGrid->SortColumn = CaseGrid->SortColumn == index + 1 ? qint16(-(index + 1)) : qint16(index + 1);
    UpdateData(CaseGrid->Columns()[index]->FieldName(), true);
}

// Runs on each scroll of the list and after each reload. It must cope with an empty list, so every
// field is read only after IsEmpty has been checked.
void TMainForm::caseMoved()
{
    if (!Cases->Active())
        return;
    const QVariant conclusion = Cases->IsEmpty() ? QVariant() : Cases->FieldByName(QStringLiteral("CONCLUSION"))->AsVariant();
    // The box counts from 0 and CONCLUSION from 1: value 1 selects item 0, value 2 item 1, and a
    // null gives -1, which selects nothing.
    if (ConclusionBox)
        ConclusionBox->setCurrentIndex(conclusion.isNull() ? -1 : conclusion.toInt() - 1);
    if (ComplFlagBox)
        ComplFlagBox->setChecked(!Cases->IsEmpty() && Cases->FieldByName(QStringLiteral("COMPL_FLAG"))->AsInteger() == 1);
    // The estimate and the customer's details both need the customer code, so they share one
    // condition.
    CostAct->setEnabled(!Cases->IsEmpty() && !Cases->FieldByName(QStringLiteral("KODP"))->AsString().isEmpty());
    CustomerInfoAct->setEnabled(CostAct->isEnabled());
    DesignerInfoAct->setEnabled(!Cases->IsEmpty() && !Cases->FieldByName(QStringLiteral("PKODP"))->AsString().isEmpty());
    fitColumns();
}

// What is added depends on the focused grid: a blank row, a person picked from a list, or a
// document chosen from a popup menu.
void TMainForm::InsertRow()
{
    const int tag = FocusedTag();
    if (tag == CasesTag) {
        // The new row stays in the insert state until Enter or one of the commands that call
        // postAll posts it.
        Cases->Append();
        return;
    }
    if (tag == MembersTag) {
        if (caseId().isEmpty())
            return;
        const QString person = SelectPerson(QString());
        // An empty code means that nobody was picked, so no row is appended.
        if (person.isEmpty())
            return;
        TkvIBDataSet& members = *Details[MembersTag];
        members.Append();
        members.FieldByName(QStringLiteral("SOTR_KOD"))->SetAsString(person);
        members.Post();
        // Reads the members again and returns to the same row by its ID.
        members.ReQueryAndRelocate(QStringLiteral("ID"));
        return;
    }
    if (tag == MaterialsTag && !caseId().isEmpty()) {
        // Both material grids arrive here with the same tag; on tab 5 the menu offers the final
        // documents, elsewhere the material templates.
        QMenu* menu = PageControl->currentIndex() == 5 ? PrintListMenu(FinalDocumentPrintMode) : AddMaterialMenu();
        menu->popup(QCursor::pos());
        return;
    }
    if (tag == ConclusionsTag && !caseId().isEmpty()) {
        PrintListMenu(ConclusionPrintMode)->popup(QCursor::pos());
        return;
    }
    // The comparison also rules out -1, so the vector is not indexed without a focused grid.
    if (tag > CasesTag && Details[tag]->Active())
        Details[tag]->Append();
}

// Asks with a text that names the row, then deletes it. The wording is chosen by tag, and the
// row's own fields are shown so that the user can see which one is meant.
void TMainForm::DeleteRow()
{
    const int tag = FocusedTag();
    if (tag < 0)
        return;
    TDataSet* d = tag == CasesTag ? static_cast<TDataSet*>(Cases.get()) : Details[tag].get();
    if (!d->Active() || d->IsEmpty())
        return;
    QString question;
    switch (tag) {
    case CasesTag:
        question = QStringLiteral("Удалить дело № ") + FieldText(d, "NMB") + QStringLiteral(" по ") + FieldText(d, "NAME") + QStringLiteral("?");
        break;
    case PaymentsTag:
        question = QStringLiteral("Удалить поступление от ") + FieldText(d, "PDATE") + QStringLiteral(" на сумму ") + FieldText(d, "AMOUNT") +
                   QStringLiteral("?");
        break;
    case OrdersTag:
        question = QStringLiteral("Удалить приказ № ") + FieldText(d, "NMB") + QStringLiteral(" от ") + FieldText(d, "PDATE") + QStringLiteral("?");
        break;
    case MembersTag:
        question = QStringLiteral("Удалить из состава комиссии ") + FieldText(d, "FIO") + QStringLiteral("?");
        break;
    case PlanTag:
        question = QStringLiteral("Удалить мероприятие ") + FieldText(d, "NAME") + QStringLiteral("?");
        break;
    case ConclusionsTag:
        question = QStringLiteral("Удалить заключение ") + FieldText(d, "EXPERT_FIO") + QStringLiteral("?");
        break;
    // Materials and missing items come here; both are named by DESCRIPTION, and on tab 5 the
    // question speaks of a document.
    default:
        question = (PageControl->currentIndex() == 5 ? QStringLiteral("Удалить документ ") : QStringLiteral("Удалить ")) +
                   FieldText(d, "DESCRIPTION") + QStringLiteral("?");
    }
    if (AskYes(this, question))
        d->Delete();
}

void TMainForm::ChoosePeriod(int mode)
{
    // Posts pending edits first, because the reload closes the list they belong to.
    postAll();
    PeriodMode = mode;
    TDateTime first = DateFromQt(PeriodFirst);
    TDateTime last = DateFromQt(PeriodLast);
    // Any result but 0 leaves the dates and the list as they are.
    if (SelectPeriodWithPresets(first, last) != 0)
        return;
    PeriodFirst = DateToQt(first);
    PeriodLast = DateToQt(last);
    // The year follows the end of the period: November 2023 to January 2024 gives 2024.
    CurYear = PeriodLast.year();
    UpdateData(QStringLiteral("NMB"), true);
}

void TMainForm::FilterOn()
{
    postAll();
    // A result of 1 stands for «Ok»; the reload then reads the rules from CurrentFilter.
    if (ShowFilterWindow(0) == 1)
        UpdateData(QStringLiteral("NMB"), true);
}

void TMainForm::FilterOff()
{
    postAll();
    ClearFilter();
    UpdateData(QStringLiteral("NMB"), true);
}

void TMainForm::SetUpColors()
{
    ColorCriterion = ShowColorSetup(ExpertColorDivisions(), 0);
    PaintLegend();
    // Colours are looked up while cells are painted and do not affect the query, so a repaint is
    // enough.
    CaseGrid->viewport()->update();
}

void TMainForm::ClearColors()
{
    // ColorCriterion is not changed here, so with criterion 1 the legend goes on showing its
    // category names.
    ClearColorSettings(ColorSettingsId);
    PaintLegend();
    CaseGrid->viewport()->update();
}

// Shows the categories in the legend labels when criterion 1 is active. Labels beyond the number
// of categories, or under another criterion, are emptied.
void TMainForm::PaintLegend()
{
    const QList<TColorCategory> categories = ExpertColorDivisions().front().Categories;
    for (int i = 0; i < LegendLabels.size(); ++i) {
        QLabel* label = LegendLabels[i];
        const bool shown = ColorCriterion == 1 && i < categories.size();
        label->setText(shown ? categories[i].Name : QString());
        // Each label starts from the form's own palette, so colours from an earlier setting do not
        // linger.
        QPalette palette = this->palette();
        if (shown && ColorList()) {
            const QString value = ColorValue(*ColorList(), categories[i].Code);
            if (FontColorOf(value).isValid())
                palette.setColor(QPalette::WindowText, FontColorOf(value));
            if (BackgroundColorOf(value).isValid())
                palette.setColor(QPalette::Window, BackgroundColorOf(value));
        }
        label->setPalette(palette);
    }
}

void TMainForm::postCase()
{
    if (Cases->State() == dsEdit || Cases->State() == dsInsert)
        Cases->Post();
}

// Posts the case before its details, so that rows belonging to a new case do not reach the
// database ahead of it. A data set must exist for every detail tag, as none is tested for null.
void TMainForm::postAll()
{
    postCase();
    for (int tag = PaymentsTag; tag <= ConclusionsTag; ++tag)
        if (Details[tag]->State() == dsEdit || Details[tag]->State() == dsInsert)
            Details[tag]->Post();
}

void TMainForm::Exit()
{
    // The criterion stored here is the one the constructor loads when the register is next opened.
    expert::SaveColorSettings(ColorSettingsId, ColorCriterion);
    postAll();
    close();
}

void ShowRegisterWindow(QPointer<QWidget>& wait)
{
    TMainForm window;
    FreeWaitForm(wait);
    window.setWindowState(Qt::WindowMaximized);
    // Returns when the register is closed; the window is a local object, so its destructor then
    // ends any document hand-over and detaches the grids.
    window.ShowModal();
}

}   // namespace expert

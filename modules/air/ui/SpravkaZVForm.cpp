/*
 * Shows an enterprise's planned and actual emissions by month with totals since the start of the
 * year, lets them be edited and prints them. HeaderDS and MonthsDS hold the stored rows;
 * buildMonthTable turns the latter into MonthData, the in-memory table behind the grid. An edit
 * posted there goes through StoreMonth back to MonthsDS, and the totals are then rewritten from
 * that month on. filling_ marks the program's own writes so they are not stored as edits. The
 * summed variant reads sums over subdivisions, cannot edit months and prints from PrintData.
 */
#include "modules/air/ui/SpravkaZVForm.h"

#include "modules/air/core/DM.h"
#include "modules/air/ui/AirColumns.h"
#include "modules/air/ui/FigureFields.h"
#include "modules/air/ui/NavigatorDocking.h"
#include "modules/air/ui/StatementPrint.h"

#include "shared/data/ModuleSettings.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/data/kvMemoryData.h"
#include "shared/forms/ModuleDM.h"
#include "shared/forms/ShowHelp.h"
#include "shared/grids/KVGrid.h"
#include "shared/nav/RFormObj.h"

#include "platform/data/DataSource.h"
#include "platform/data/Field.h"
#include "platform/db/IBSQL.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/MessageBoxes.h"

#include <QCloseEvent>
#include <QScopeGuard>
#include <QGridLayout>
#include <QLabel>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

void AddMonthFields(TkvMemoryData* data)
{
    data->FieldDefs().Add(QStringLiteral("MONTH"), ftInteger);
    for (const char* name : {"VBRPLAN", "VBRFACT", "SUMVBRPLAN", "SUMVBRFACT"})
        data->FieldDefs().Add(QLatin1String(name), ftFloat);
}

}   // namespace

TSpravkaZVForm::TSpravkaZVForm(QObject* caller) : TSpravkaZVForm(caller, false) {}

// Serves both variants, with summed choosing the query, title and editing rights. The statement is
// loaded at the end of this constructor, before the derived constructor's body has created
// PrintData, so loading must not depend on PrintData.
TSpravkaZVForm::TSpravkaZVForm(QObject* caller, bool summed) : TVestraForm(caller)
{
    setObjectName(summed ? QStringLiteral("SumSpravkaZVForm") : QStringLiteral("SpravkaZVForm"));
    setWindowTitle(summed ? QStringLiteral("Справка по выбросам ЗВ в атмосферу (суммарная по подразделениям)")
                          : QStringLiteral("Справка по выбросам ЗВ в атмосферу"));
    QVBoxLayout* layout = CreateDocPanel();
    ToolBar2 = new QToolBar(DocPanel);
    ToolBar2->setObjectName(QStringLiteral("ToolBar2"));
    ToolBar2->setToolButtonStyle(Qt::ToolButtonTextOnly);
    PrintAct = AddFormAction(this, "PrintAct", QStringLiteral("Печать"));
    SumAct = AddFormAction(this, "SumAct", QStringLiteral("Суммировать"), QStringLiteral("Сводная форма по подразделениям"));
    HelpAct = AddFormAction(this, "HelpAct", QStringLiteral("Помощь"), QString(), QKeySequence(Qt::Key_F1));
    NormDocAct = AddFormAction(this, "NormDocAct", QStringLiteral("Нормативная документация"));
    CloseAct = AddFormAction(this, "CloseAct", QStringLiteral("Выход"));
    ToolBar2->addAction(PrintAct);
    ToolBar2->addAction(SumAct);
    AddMenuButton(ToolBar2, "HelpButton", QStringLiteral("Помощь"), {HelpAct, NormDocAct});
    ToolBar2->addAction(CloseAct);
    layout->addWidget(ToolBar2);
    YearLabel = new QLabel(DocPanel);
    YearLabel->setObjectName(QStringLiteral("YearLabel"));
    layout->addWidget(YearLabel);

    HeaderDS = CreateDataSet();
    HeaderDS->Name = QStringLiteral("HeaderDS");
    HeaderDS->SetTablename(QStringLiteral("SPRAVKAVBR"));
    HeaderDS->AutoGen = true;
    HeaderDS->SelectSQL().SetText(
        QStringLiteral("select * from spravkavbr where year_=:YEAR_ and kodp=:KODP and reg=:REG"));
    // The three key fields are filled at post time from the same globals that the select is bound
    // to, so the new row is found again at the next open.
    HeaderDS->BeforePost = [](TDataSet* d) {
        d->FieldByName(QStringLiteral("YEAR_"))->SetAsInteger(CurYear);
        d->FieldByName(QStringLiteral("KODP"))->SetAsString(CurKODP);
        d->FieldByName(QStringLiteral("REG"))->SetAsString(CurRegion);
    };
    MonthsDS = CreateDataSet();
    MonthsDS->Name = QStringLiteral("MonthsDS");
    if (summed) {
        // The aliases repeat the column names of the plain table, so storedMonths reads either
        // variant. SUM skips nulls and gives null only when all the month's values are null. A
        // grouped row stands for several stored ones, so it cannot be edited.
        MonthsDS->SelectSQL().SetText(QStringLiteral(
            "select m, sum(vbrplan) vbrplan, sum(vbrfact) vbrfact from spravkavbr_zv where year_=:YEAR_ and reg=:REG and "
            "kodp in (select kodp from spisokallprname(:KODP)) group by m order by m"));
        MonthsDS->CanEdit = false;
    } else {
        MonthsDS->SetTablename(QStringLiteral("SPRAVKAVBR_ZV"));
        MonthsDS->AutoGen = true;
        MonthsDS->SelectSQL().SetText(
            QStringLiteral("select * from spravkavbr_zv where year_=:YEAR_ and kodp=:KODP and reg=:REG order by m"));
    }
    // Makes sure a header row exists before any month row is stored. The state is tested as well
    // as emptiness because a header already being inserted must not be appended twice; a header in
    // edit or insert is then posted, with its own BeforePost supplying the keys.
    MonthsDS->BeforePost = [this](TDataSet* d) {
        if (HeaderDS->IsEmpty() && HeaderDS->State() != dsInsert)
            HeaderDS->Append();
        if (HeaderDS->State() == dsEdit || HeaderDS->State() == dsInsert)
            HeaderDS->Post();
        d->FieldByName(QStringLiteral("YEAR_"))->SetAsInteger(CurYear);
        d->FieldByName(QStringLiteral("KODP"))->SetAsString(CurKODP);
        d->FieldByName(QStringLiteral("REG"))->SetAsString(CurRegion);
    };
    for (TkvIBDataSet* data : {HeaderDS, MonthsDS}) {
        // Parameters are taken from the globals at every open, so switching the enterprise needs
        // only a new CurKODP and a reopen.
        data->BeforeOpen = [data](TDataSet*) {
            data->Params().ParamByName(QStringLiteral("YEAR_")).SetAsInteger(CurYear);
            data->Params().ParamByName(QStringLiteral("KODP")).SetAsString(CurKODP);
            data->Params().ParamByName(QStringLiteral("REG")).SetAsString(CurRegion);
        };
        // Each post is committed at once, so closing the window has no stored figures to undo. The
        // retaining form keeps the transaction going for the open datasets.
        data->AfterPost = [](TDataSet*) { DM->MainTR.CommitRetaining(); };
    }
    headerSource_ = new TDataSource(HeaderDS);

    MonthData = new TkvMemoryData;
    MonthData->Name = QStringLiteral("MonthData");
    AddMonthFields(MonthData);
    // The user edits a fixed set of month rows; buildMonthTable lifts this ban while it fills the
    // table.
    MonthData->CanInsert = false;
    MonthData->CanDelete = false;
    MonthData->PostAfterEdit = true;
    MonthData->AfterOpen = [](TDataSet* d) {
        d->FieldByName(QStringLiteral("MONTH"))->OnGetText = [](TField* field, QString& text, bool) {
            text = StatementMonthName(field->AsInteger());
        };
    };
    // Posts made by buildMonthTable and writeTotals also arrive here. Without the filling_ test,
    // writeTotals would start StoreMonth again for each row it rewrites.
    MonthData->AfterPost = [this](TDataSet*) {
        if (!filling_)
            ShowingErrors(this, [this] { StoreMonth(); })();
    };
    monthSource_ = new TDataSource(MonthData);

    auto* fields = new QGridLayout;
    RegionLabel = new QLabel(DocPanel);
    RegionLabel->setObjectName(QStringLiteral("RegionLabel"));
    HeadLabel = new QLabel(DocPanel);
    HeadLabel->setObjectName(QStringLiteral("HeadLabel"));
    fields->addWidget(new QLabel(QStringLiteral("Субъект РФ"), DocPanel), 0, 0);
    fields->addWidget(RegionLabel, 0, 1);
    fields->addWidget(new QLabel(QStringLiteral("Руководитель"), DocPanel), 1, 0);
    fields->addWidget(HeadLabel, 1, 1);
    fields->addWidget(new QLabel(QStringLiteral("Исполнитель"), DocPanel), 2, 0);
    fields->addWidget(BoundEdit(DocPanel, headerSource_, QStringLiteral("PERFORMER"), summed), 2, 1);
    fields->addWidget(new QLabel(QStringLiteral("телефон"), DocPanel), 3, 0);
    fields->addWidget(BoundEdit(DocPanel, headerSource_, QStringLiteral("PHONE"), summed), 3, 1);
    fields->setColumnStretch(1, 1);
    layout->addLayout(fields);

    MonthGrid = new TKVGrid(DocPanel);
    MonthGrid->setObjectName(QStringLiteral("MonthGrid"));
    MonthGrid->SetDataSource(monthSource_);
    AddGridColumn(MonthGrid, QStringLiteral("MONTH"), QStringLiteral("Месяц"), QString(), true)->SetWidth(140);
    AddGridColumn(MonthGrid, QStringLiteral("VBRPLAN"), QStringLiteral("План (ПДВ) за месяц"))->SetWidth(120);
    AddGridColumn(MonthGrid, QStringLiteral("VBRFACT"), QStringLiteral("Факт за месяц"))->SetWidth(120);
    AddGridColumn(MonthGrid, QStringLiteral("SUMVBRPLAN"), QStringLiteral("План (ПДВ) с начала года"), QString(), true)
        ->SetWidth(140);
    AddGridColumn(MonthGrid, QStringLiteral("SUMVBRFACT"), QStringLiteral("Факт с начала года"), QString(), true)->SetWidth(140);
    layout->addWidget(MonthGrid, 1);
    // Both locks are set for the months, on the grid and on the table. buildMonthTable lifts the
    // table's lock to fill it and puts it back.
    if (summed || ReadOnlyMode) {
        MonthGrid->ReadOnly = true;
        MonthData->CanEdit = false;
    }
    if (ReadOnlyMode)
        ApplyReadOnlyMode(HeaderDS);
    SumAct->setVisible(!summed);

    connect(PrintAct, &QAction::triggered, this, [this] { PrintActExecute(); });
    connect(SumAct, &QAction::triggered, this, ShowingErrors(this, [this] { SumActExecute(); }));
    connect(HelpAct, &QAction::triggered, this, [] { ShowHelp(QStringLiteral("air\\sprvbr"), QString()); });
    connect(NormDocAct, &QAction::triggered, this, [] { ShowHelp(QStringLiteral("air\\airnormdoc"), QString()); });
    connect(CloseAct, &QAction::triggered, this, &QWidget::close);

    // Comes after all the widgets and datasets exist, because it writes to the labels and fills
    // MonthData.
    OpenStatement();
    setWindowState(windowState() | Qt::WindowMaximized);
}

// Controls are detached first, then the sources go, and last the memory table that monthSource_
// was built on.
TSpravkaZVForm::~TSpravkaZVForm()
{
    DetachDataControls(this);
    delete monthSource_;
    delete headerSource_;
    delete MonthData;
}

// Loads everything for the current year, enterprise and region. The datasets are closed first so
// that opening them binds the parameters anew, and the month table is built last because it reads
// MonthsDS.
void TSpravkaZVForm::OpenStatement()
{
    YearLabel->setText(GetModuleCaption());
    RegionLabel->setText(CurRegionName);
    QString head;
    DM->GetQuerySQL(QStringLiteral("select first 1 fio from sprdolj where kodp=:KODP and kodd=1"), head, {CurKODP});
    HeadLabel->setText(head);
    HeaderDS->Close();
    HeaderDS->Open();
    MonthsDS->Close();
    MonthsDS->Open();
    buildMonthTable();
}

// CurKODP is set before anything is loaded, since both the name and the statement depend on it. It
// is a global, so the new enterprise remains current after this window is done.
void TSpravkaZVForm::OpenEnterprise(const QString& code)
{
    CurKODP = code;
    DM->LoadEnterpriseName();
    OpenStatement();
}

// Walks MonthsDS to its end, so callers cannot count on its current row afterwards. A month
// without a stored row is missing from the map, and if a month occurred twice the later row would
// win.
std::map<int, TMonthFigures> TSpravkaZVForm::storedMonths()
{
    std::map<int, TMonthFigures> stored;
    for (MonthsDS->First(); !MonthsDS->Eof(); MonthsDS->Next())
        stored[MonthsDS->FieldByName(QStringLiteral("M"))->AsInteger()] = {
            FieldFigure(MonthsDS->FieldByName(QStringLiteral("VBRPLAN"))), FieldFigure(MonthsDS->FieldByName(QStringLiteral("VBRFACT")))};
    return stored;
}

void TSpravkaZVForm::buildMonthTable()
{
    filling_ = true;
    // Clears the flag on every way out, including an exception; left set, it would stop later
    // edits from being stored.
    const auto done = qScopeGuard([this] { filling_ = false; });
    if (MonthData->Active())
        MonthData->EmptyTable();
    else
        MonthData->Open();
    // Filling needs insert and edit rights that the table normally lacks. The edit right is
    // remembered and restored: in the summed window it goes from false to true and back to false.
    const bool editable = MonthData->CanEdit;
    MonthData->CanInsert = true;
    MonthData->CanEdit = true;
    for (const TMonthRow& row : BuildMonthTable(storedMonths())) {
        MonthData->Append();
        MonthData->FieldByName(QStringLiteral("MONTH"))->SetAsInteger(row.month);
        SetFieldFigure(MonthData->FieldByName(QStringLiteral("VBRPLAN")), row.plan);
        SetFieldFigure(MonthData->FieldByName(QStringLiteral("VBRFACT")), row.fact);
        MonthData->FieldByName(QStringLiteral("SUMVBRPLAN"))->SetAsFloat(row.sumPlan);
        MonthData->FieldByName(QStringLiteral("SUMVBRFACT"))->SetAsFloat(row.sumFact);
        MonthData->Post();
    }
    MonthData->CanInsert = false;
    MonthData->CanEdit = editable;
    // Leaves the first month current; printing takes its month from the current row.
    MonthData->First();
}

// Copies the totals from month "from" onwards into the grid's table. It expects table to hold
// month n at index n - 1 and MONTH to lie between 1 and 12. With from = 3, January and February
// are skipped and March takes its totals from table[2].
void TSpravkaZVForm::writeTotals(const std::vector<TMonthRow>& table, int from)
{
    filling_ = true;
    const auto done = qScopeGuard([this] { filling_ = false; });
    const TBookmark current = MonthData->GetBookmark();
    for (MonthData->First(); !MonthData->Eof(); MonthData->Next()) {
        const int month = MonthData->FieldByName(QStringLiteral("MONTH"))->AsInteger();
        if (month < from)
            continue;
        MonthData->Edit();
        MonthData->FieldByName(QStringLiteral("SUMVBRPLAN"))->SetAsFloat(table[month - 1].sumPlan);
        MonthData->FieldByName(QStringLiteral("SUMVBRFACT"))->SetAsFloat(table[month - 1].sumFact);
        MonthData->Post();
    }
    // The loop ends past the last row, so the bookmark brings the user back to the month just
    // edited.
    MonthData->GotoBookmark(current);
}

// Runs after the user posts a row of MonthData: stores its two figures, then renews the totals.
// The month is read first because the loops below move the cursor. The stored row is posted before
// storedMonths is called, so the recalculation sees the new figures.
void TSpravkaZVForm::StoreMonth()
{
    const int month = MonthData->FieldByName(QStringLiteral("MONTH"))->AsInteger();
    // An existing month row is edited; otherwise one is appended with its number. The remaining
    // keys come from the BeforePost handler of MonthsDS.
    if (MonthsDS->Locate(QStringLiteral("M"), month, {})) {
        MonthsDS->Edit();
    } else {
        MonthsDS->Append();
        MonthsDS->FieldByName(QStringLiteral("M"))->SetAsInteger(month);
    }
    for (const char* name : {"VBRPLAN", "VBRFACT"})
        SetFieldFigure(MonthsDS->FieldByName(QLatin1String(name)), FieldFigure(MonthData->FieldByName(QLatin1String(name))));
    MonthsDS->Post();
    // Rows are placed by their month number, not by their order in the grid: May goes to index 4.
    // The totals of months before the edited one are not copied back, since writeTotals skips
    // them.
    std::vector<TMonthRow> table(12);
    for (MonthData->First(); !MonthData->Eof(); MonthData->Next()) {
        TMonthRow& row = table[MonthData->FieldByName(QStringLiteral("MONTH"))->AsInteger() - 1];
        row.month = MonthData->FieldByName(QStringLiteral("MONTH"))->AsInteger();
        row.plan = FieldFigure(MonthData->FieldByName(QStringLiteral("VBRPLAN")));
        row.fact = FieldFigure(MonthData->FieldByName(QStringLiteral("VBRFACT")));
    }
    // Has to come before writeTotals, which bookmarks the current row; after the loop the cursor
    // stands past the end.
    MonthData->Locate(QStringLiteral("MONTH"), month, {});
    RecomputeRunningTotals(table, month, storedMonths());
    writeTotals(table, month);
}

// Stores a performer or phone still being edited. In any other state there is nothing to post.
void TSpravkaZVForm::postHeader()
{
    try {
        if (HeaderDS->State() == dsEdit || HeaderDS->State() == dsInsert)
            HeaderDS->Post();
    } catch (...) {
        // a header that cannot be stored does not stop the print or the closing
    }
}

// The month named on the print is that of the current grid row, so the user picks it by standing
// on it. The rows differ between the variants, while the header always comes from HeaderDS.
void TSpravkaZVForm::printWith(const QString& templateName, TDataSet* rows)
{
    const QString month = StatementMonthName(MonthData->FieldByName(QStringLiteral("MONTH"))->AsInteger());
    PrintStatement(templateName, {{rows, 2}, {HeaderDS, 4}}, {QStringLiteral("MONTHNAME=") + month});
}

void TSpravkaZVForm::print()
{
    printWith(QStringLiteral("spravkavbr.dbr"), MonthData);
}

// The header is posted first so that a performer or phone just typed is stored before the print
// reads HeaderDS.
void TSpravkaZVForm::PrintActExecute()
{
    postHeader();
    print();
}

void TSpravkaZVForm::SumActExecute()
{
    {
        // The inner block destroys the summed window before the header is read again. Only the
        // header is reopened, because the months cannot be edited in that window.
        TSumSpravkaZVForm summed(this);
        summed.exec();
    }
    HeaderDS->Close();
    HeaderDS->Open();
}

// Header edits are not stored on every change, so the last ones are posted here before the window
// goes.
void TSpravkaZVForm::closeEvent(QCloseEvent* event)
{
    postHeader();
    TVestraForm::closeEvent(event);
}

void TSpravkaZVForm::DockedModeChanged(bool docked)
{
    YearLabel->setVisible(!docked);
}

// ---- summed over the subdivisions ----

TSumSpravkaZVForm::TSumSpravkaZVForm(QObject* caller) : TSpravkaZVForm(caller, true)
{
    // Holds one line per subdivision for the print. OWNERID carries the code of the unit a line
    // belongs to, which ties nested subdivisions to their parent line.
    PrintData = new TkvMemoryData;
    PrintData->Name = QStringLiteral("PrintData");
    PrintData->FieldDefs().Add(QStringLiteral("NAME"), ftString, 250);
    PrintData->FieldDefs().Add(QStringLiteral("KODP"), ftString, 18);
    PrintData->FieldDefs().Add(QStringLiteral("OWNERID"), ftString, 18);
    for (const char* name : {"VBRPLAN", "VBRFACT", "SUMVBRPLAN", "SUMVBRFACT"})
        PrintData->FieldDefs().Add(QLatin1String(name), ftFloat);
}

TSumSpravkaZVForm::~TSumSpravkaZVForm()
{
    delete PrintData;
}

// Adds one print line for a subdivision, summing over the codes that spisokallprname returns for
// it. Only months up to the given one are read: for month 3 the query yields at most January,
// February and March.
void TSumSpravkaZVForm::addSubdivision(const QString& code, const QString& owner, int month)
{
    TIBSQL sums(&DM->MainDB, &DM->MainTR);
    sums.SetSQL(QStringLiteral(
        "select m, sum(vbrplan), sum(vbrfact) from spravkavbr_zv where year_=:YEAR_ and reg=:REG and m<=:M and kodp in "
        "(select kodp from spisokallprname(:KODP)) group by m order by m"));
    sums.ParamByName(QStringLiteral("YEAR_")).SetAsInteger(CurYear);
    sums.ParamByName(QStringLiteral("REG")).SetAsString(CurRegion);
    sums.ParamByName(QStringLiteral("M")).SetAsInteger(month);
    sums.ParamByName(QStringLiteral("KODP")).SetAsString(code);
    sums.ExecQuery();
    std::map<int, TMonthFigures> months;
    // A null sum becomes an empty optional and not 0, so a month without figures stays distinct
    // from one with zero emissions.
    for (; !sums.Eof(); sums.Next())
        months[sums.Fields(0).AsInteger()] = {sums.Fields(1).IsNull() ? std::nullopt : std::optional<double>(sums.Fields(1).AsDouble()),
                                              sums.Fields(2).IsNull() ? std::nullopt : std::optional<double>(sums.Fields(2).AsDouble())};
    sums.Close();
    const TSubdivisionTotals totals = SubdivisionTotals(months, month);
    // Leaving before Append means such a subdivision gets no line at all, not an empty one.
    if (!totals.printed)
        return;
    PrintData->Append();
    PrintData->FieldByName(QStringLiteral("NAME"))->SetAsString(DM->GetSQL(QStringLiteral("select snaz from b0002 where kod=:KOD"), {code}));
    PrintData->FieldByName(QStringLiteral("KODP"))->SetAsString(code);
    PrintData->FieldByName(QStringLiteral("OWNERID"))->SetAsString(owner);
    PrintData->FieldByName(QStringLiteral("SUMVBRPLAN"))->SetAsFloat(totals.sumPlan);
    PrintData->FieldByName(QStringLiteral("SUMVBRFACT"))->SetAsFloat(totals.sumFact);
    SetFieldFigure(PrintData->FieldByName(QStringLiteral("VBRPLAN")), totals.plan);
    SetFieldFigure(PrintData->FieldByName(QStringLiteral("VBRFACT")), totals.fact);
    PrintData->Post();
}

// Refills PrintData and returns the template that suits its depth. Suppose A owns B and B owns B1.
// If A has no owner, the lines are B under A and B1 under B; if A has an owner itself, only B is
// listed and the other template is used.
QString TSumSpravkaZVForm::FillPrintData(int month)
{
    if (PrintData->Active())
        PrintData->EmptyTable();
    else
        PrintData->Open();
    const QString subdivisions = QStringLiteral("select kod from b0002 where ownerid=:KOD order by kod");
    // The codes arrive as one text joined by line breaks. Skipping empty parts makes an enterprise
    // without subdivisions give an empty list instead of one blank code.
    const QStringList direct = DM->GetMSQL(subdivisions, {QStringLiteral("\n"), QString()}, {CurKODP}).split(
        QLatin1Char('\n'), Qt::SkipEmptyParts);
    // A null or blank owner means the enterprise stands at the top, and only then are nested
    // subdivisions listed.
    const bool hasParent = !DM->GetSQL(QStringLiteral("select ownerid from b0002 where kod=:KOD"), {CurKODP}).trimmed().isEmpty();
    for (const QString& code : direct) {
        addSubdivision(code.trimmed(), CurKODP, month);
        if (hasParent)
            continue;
        const QStringList nested = DM->GetMSQL(subdivisions, {QStringLiteral("\n"), QString()}, {code.trimmed()})
                                       .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        for (const QString& child : nested)
            addSubdivision(child.trimmed(), code.trimmed(), month);
    }
    PrintData->First();
    return hasParent ? QStringLiteral("spravkavbr_pr2.dbr") : QStringLiteral("spravkavbr_pr.dbr");
}

// Takes the month from the same current row that printWith names, so the figures and the month's
// name agree.
void TSumSpravkaZVForm::print()
{
    const QString templateName = FillPrintData(MonthData->FieldByName(QStringLiteral("MONTH"))->AsInteger());
    printWith(templateName, PrintData);
}

// The navigator's choice is passed on to OpenEnterprise, which reloads the statement. An empty
// Factory is ignored, leaving the enterprise already shown.
void ShowEmissionStatementWindow()
{
    auto* statement = new TSpravkaZVForm(nullptr);
    statement->YearLabel->hide();
    RunWindowDockedInNavigator(statement, nullptr, [statement](TRFormObj& navigator) {
        if (!navigator.Factory.isEmpty())
            statement->OpenEnterprise(navigator.Factory);
    });
}

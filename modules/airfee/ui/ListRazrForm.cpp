/*
 * Shows the emission permits of the current KODP and region, with the pollutants of the selected
 * permit below on two tabs. Scrolling the permits reopens the pollutant query, and both tabs are
 * views of that one dataset, so they share the current row. Each yearly amount is spread into
 * shares over the permit's period; changing an amount respreads its row, and changing a period
 * date respreads all rows. Posts and deletions are committed at once, and the period titles are
 * then rebuilt from the saved data. A timer keeps the actions in step with the grid last used.
 */
#include "modules/airfee/ui/ListRazrForm.h"

#include "modules/airfee/core/DM.h"
#include "modules/airfee/ui/DuplicatePollutant.h"
#include "modules/airfee/ui/FeeFormHelpers.h"
#include "modules/airfee/ui/FeeWindows.h"

#include "shared/calc/PermitSpreading.h"
#include "shared/data/PostAfterEdit.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/forms/FormControls.h"
#include "shared/grids/KVGrid.h"
#include "shared/grids/LookupList.h"

#include "platform/data/DataSource.h"
#include "platform/data/FieldClasses.h"
#include "platform/text/Exception.h"
#include "platform/text/NumberText.h"
#include "platform/ui/MessageBoxes.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QScopeGuard>
#include <QSplitter>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>

namespace emissionfee {

namespace {

// An empty field gives an invalid QDate, which callers test with isValid or hand on as an unknown
// bound.
QDate DateField(TDataSet* data, const char* name)
{
    const TField* field = data->FieldByName(QLatin1String(name));
    return field->IsNull() ? QDate() : field->AsVariant().toDate();
}

}   // namespace

QString HazardClassText(const QString& kop)
{
    static const QStringList numerals = {QStringLiteral("I"), QStringLiteral("II"), QStringLiteral("III"),
                                         QStringLiteral("IV")};
    // Text that is not a number reads as 0 and, like 5 or more, gives an empty string; \"3\" takes
    // index 2, which is III.
    const int value = kop.trimmed().toInt();
    return value >= 1 && value <= 4 ? numerals[value - 1] : QString();
}

TListRazrForm::TListRazrForm(QObject* caller) : TVestraForm(caller)
{
    setObjectName(QStringLiteral("ListRazrForm"));
    setWindowTitle(QStringLiteral("Разрешения на выброс"));
    setMinimumSize(640, 480);
    QVBoxLayout* content = CreateDocPanel();

    auto* toolBar = new QToolBar(DocPanel);
    toolBar->setObjectName(QStringLiteral("ToolBar1"));
    toolBar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    AddAct = AddFormAction(this, "AddAct", QStringLiteral("Ввод"), QString(), QKeySequence(Qt::Key_Insert));
    VubAct = AddFormAction(this, "VubAct", QStringLiteral("Выбор"), QStringLiteral("Выбор ЗВ"));
    DelAct = AddFormAction(this, "DelAct", QStringLiteral("Удалить"), QString(), QKeySequence(Qt::CTRL | Qt::Key_Delete));
    LoadAct = AddFormAction(this, "LoadAct", QStringLiteral("Загрузить..."), QStringLiteral("Загрузить разрешение из файла"));
    UnloadAct = AddFormAction(this, "UnloadAct", QStringLiteral("Выгрузить..."), QStringLiteral("Выгрузка разрешения"));
    ReturnAct = AddFormAction(this, "ReturnAct", QStringLiteral("Назад"));
    toolBar->addActions({AddAct, VubAct, DelAct, LoadAct, UnloadAct, ReturnAct});
    content->addWidget(toolBar);
    HeaderLabel = new QLabel(DocPanel);
    HeaderLabel->setObjectName(QStringLiteral("HeaderLabel"));
    HeaderLabel->setAlignment(Qt::AlignCenter);
    HeaderLabel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    content->addWidget(HeaderLabel);

    Permits = CreateDataSet();
    Permits->Name = QStringLiteral("RazrVbr");
    Permits->SetTablename(QStringLiteral("RAZRVBR"));
    Permits->SelectSQL().SetText(QStringLiteral("select * from razrvbr where kodp=:KODP and reg=:REG\norder by datev, numreg"));
    Permits->AutoGen = true;
    Permits->PostAfterEdit = true;
    // The parameters are set at each opening, so closing and reopening the list follows the
    // current KODP and region.
    Permits->BeforeOpen = [](TDataSet* d) {
        auto* data = static_cast<TkvIBDataSet*>(d);
        data->Params().ParamByName(QStringLiteral("KODP")).SetAsString(CurKODP);
        data->Params().ParamByName(QStringLiteral("REG")).SetAsString(CurRegion);
    };
    Permits->BeforePost = [](TDataSet* d) {
        // A new permit gets its ID only here, at its first post, which is why openPollutants
        // leaves the lower list closed while the permit is being inserted.
        if (TField* id = d->FieldByName(QStringLiteral("ID")); id->IsNull())
            id->SetAsString(DM->NewId());
        if (TField* kodp = d->FieldByName(QStringLiteral("KODP")); kodp->IsNull())
            kodp->SetAsString(CurKODP);
        if (TField* reg = d->FieldByName(QStringLiteral("REG")); reg->IsNull())
            reg->SetAsString(CurRegion);
        // An end before the begin (or none) becomes the end of the begin's year.
        const QDate begin = DateField(d, "DATEBEGIN");
        const QDate end = DateField(d, "DATEEND");
        // For example, a begin of 10 March with an end of 1 February of the same year is saved
        // with 31 December of that year. Without a begin date the end is left as entered.
        if (begin.isValid() && (!end.isValid() || begin > end))
            d->FieldByName(QStringLiteral("DATEEND"))->SetAsVariant(QDate(begin.year(), 12, 31));
    };
    Permits->AfterPost = [this](TDataSet*) {
        DM->MainTR.CommitRetaining();
        UpdatePeriodHeaders();
    };
    Permits->AfterDelete = [](TDataSet*) { DM->MainTR.CommitRetaining(); };
    Permits->AfterScroll = [this](TDataSet*) { openPollutants(); };
    // The handlers are attached after every opening, so they are in place again when the list is
    // reopened after a load.
    Permits->AfterOpen = [this](TDataSet*) {
        for (const char* name : {"DATEBEGIN", "DATEEND"})
            Permits->FieldByName(QLatin1String(name))->OnSetText = [this](TField* field, const QString& text) {
                // Leaving a cell with its text unchanged must not post the permit or rewrite the
                // shares of all its pollutants.
                if (text == field->Text())
                    return;
                // The post has to come before the recalculation: BeforePost may move the end date,
                // and the shares are computed from the dates then in the permit row.
                Permits->SetFieldTextAndPost(field, text);
                RecalcAllPollutants();
                UpdatePeriodHeaders();
            };
    };
    LockDataSetIfReadOnly(Permits);
    PermitsSource = new TDataSource(Permits);

    Pollutants = CreateDataSet();
    Pollutants->Name = QStringLiteral("ZVDS");
    Pollutants->SetTablename(QStringLiteral("VSV"));
    Pollutants->SelectSQL().SetText(QStringLiteral("select * from vsv where id=:ID\norder by sost desc, nzv"));
    Pollutants->AutoGen = true;
    Pollutants->PostAfterEdit = true;
    Pollutants->AddField<TIntegerField>(QStringLiteral("N"), fkCalculated);
    Pollutants->AddField<TStringField>(QStringLiteral("KOP"), fkCalculated)->Size = 4;
    Pollutants->OnCalcFields = [](TDataSet* d) {
        // The number is the row's place in the list, not a stored value; RecNo can be 0 or less
        // when there is no numbered row, and N then stays empty.
        if (const int number = d->RecNo(); number > 0)
            d->FieldByName(QStringLiteral("N"))->SetAsInteger(number);
        const int code = d->FieldByName(QStringLiteral("KDZV"))->AsInteger();
        // The hazard class is looked up by code for each calculated row. Both sides are compared
        // as integers, so zero padding in a text code makes no difference.
        if (code > 0)
            d->FieldByName(QStringLiteral("KOP"))
                ->SetAsString(HazardClassText(DM->GetSQL(QStringLiteral("select kop from klzav where cast(kdzv as integer)=:KDZV"), {code})));
    };
    // The permit's ID is the only link between the two tables; a pollutant row without it would
    // drop out of the list at the next opening.
    Pollutants->OnNewRecord = [this](TDataSet* d) {
        d->FieldByName(QStringLiteral("ID"))->SetAsVariant(Permits->FieldByName(QStringLiteral("ID"))->AsVariant());
    };
    Pollutants->AfterOpen = [this](TDataSet*) {
        Pollutants->FieldByName(QStringLiteral("PDG"))->OnSetText = [this](TField* f, const QString& t) { SetAmountText(f, t, true); };
        Pollutants->FieldByName(QStringLiteral("VSG"))->OnSetText = [this](TField* f, const QString& t) { SetAmountText(f, t, false); };
    };
    // Runs after the row is saved or gone, because the titles depend on a sum that is queried from
    // the table.
    const auto afterChange = [this](TDataSet*) {
        DM->MainTR.CommitRetaining();
        UpdatePeriodHeaders();
    };
    Pollutants->AfterPost = afterChange;
    Pollutants->AfterDelete = afterChange;
    Pollutants->OnPostError = DuplicatePollutantHandler(this, Pollutants);
    LockDataSetIfReadOnly(Pollutants);
    PollutantsSource = new TDataSource(Pollutants);

    auto* splitter = new QSplitter(Qt::Vertical, DocPanel);
    PermitGrid = new TKVGrid(splitter);
    PermitGrid->setObjectName(QStringLiteral("PermitGrid"));
    PermitGrid->SetDataSource(PermitsSource);
    AddGridColumn(PermitGrid, QStringLiteral("NUMREG"), QStringLiteral("№ разрешения"))->SetWidth(160);
    AddGridColumn(PermitGrid, QStringLiteral("DATEV"), QStringLiteral("Дата выдачи"))->SetWidth(100);
    AddGridColumn(PermitGrid, QStringLiteral("DATEBEGIN"), QStringLiteral("Дата начала"))->SetWidth(100);
    AddGridColumn(PermitGrid, QStringLiteral("DATEEND"), QStringLiteral("Дата окончания"))->SetWidth(100);
    PageControl = new QTabWidget(splitter);
    PageControl->setObjectName(QStringLiteral("PageControl"));
    // Both grids get the same data source and differ only in their columns.
    for (bool pdv : {true, false}) {
        auto* page = new QWidget(PageControl);
        (pdv ? PdvGrid : VsvGrid) = makePollutantGrid(page, pdv);
        PageControl->addTab(page, pdv ? QStringLiteral("ПДВ") : QStringLiteral("ВСВ"));
    }
    content->addWidget(splitter, 1);
    // One lookup list serves both grids; each grid hands it out through its OnSelectedList
    // handler.
    pollutantList_ = MakeLookupList(this, PollutantsSource, QStringLiteral("select kdzv,namek from klzav order by kdzv"),
                                    QStringLiteral("KDZV,KDZV"), QStringLiteral("Код,Наименование"),
                                    QStringLiteral("KDZV;NAMEK"));

    StatusBar = new QStatusBar(DocPanel);
    StatusBar->setSizeGripEnabled(false);
    const int widths[] = {120, 300, 100, 40};
    for (int i = 0; i < 4; ++i) {
        StatusPanels[i] = new QLabel(StatusBar);
        StatusPanels[i]->setFixedWidth(widths[i]);
        StatusPanels[i]->setFrameShape(QFrame::StyledPanel);
        StatusBar->addWidget(StatusPanels[i]);
    }
    StatusPanels[2]->setText(QStringLiteral("  Всего записей:"));
    StatusPanels[3]->setAlignment(Qt::AlignCenter);
    content->addWidget(StatusBar);

    const auto guarded = [this](auto body) { return ShowingErrors(this, body); };
    connect(AddAct, &QAction::triggered, this, guarded([this] {
                TKVGrid* grid = ActiveGrid();
                if (grid == PermitGrid)
                    Permits->Append();
                else if (grid)
                    Pollutants->Append();
            }));
    connect(VubAct, &QAction::triggered, this, guarded([this] {
                if (TKVGrid* grid = ActiveGrid(); grid && grid != PermitGrid)
                    grid->ShowLookupList();
            }));
    connect(DelAct, &QAction::triggered, this, guarded([this] { deleteCurrent(); }));
    connect(LoadAct, &QAction::triggered, this, guarded([this] {
                // The factory may return no window; the cast then gives null and the dialog is
                // skipped. The unique_ptr frees the window, as the caller of CreateFeeWindow must.
                std::unique_ptr<QWidget> window(CreateFeeWindow(QStringLiteral("TImpRazrForm")));
                if (auto* dialog = qobject_cast<QDialog*>(window.get()))
                    dialog->exec();
                // Reopening runs the query again, so permits loaded into the table appear in the
                // list; the pollutants follow through the permits' scroll handler.
                Permits->Close();
                Permits->Open();
            }));
    connect(UnloadAct, &QAction::triggered, this, guarded([this] {
                std::unique_ptr<QWidget> window(
                    CreateFeeWindow(QStringLiteral("TExpRazrForm"), {Permits->FieldByName(QStringLiteral("ID"))->AsString()}));
                if (auto* dialog = qobject_cast<QDialog*>(window.get()))
                    dialog->exec();
            }));
    connect(ReturnAct, &QAction::triggered, this, &QWidget::close);
    // Focus and column changes are not connected to anything, so the actions are polled five times
    // a second.
    auto* idle = new QTimer(this);
    connect(idle, &QTimer::timeout, this, &TListRazrForm::UpdateActions);
    idle->start(200);

    PageControl->setCurrentIndex(0);
    DM->LoadReportNames();
    HeaderLabel->setText(CurKODP + QStringLiteral("  ") + PredprName + QLatin1Char(' ') + CurRegionName);
    // Opening comes after the grids are built, because openPollutants also writes the year and
    // quarter labels that makePollutantGrid creates.
    Permits->Open();
    openPollutants();
    // Gives ActiveGrid an answer before any grid has had the focus.
    lastGrid_ = PermitGrid;
    UpdatePeriodHeaders();
    UpdateActions();
    setWindowState(windowState() | Qt::WindowMaximized);
}

TListRazrForm::~TListRazrForm()
{
    // The grids are children and outlive this destructor's body, so they are detached before their
    // sources are deleted.
    for (TKVGrid* grid : {PermitGrid, PdvGrid, VsvGrid})
        grid->SetDataSource(nullptr);
    delete PollutantsSource;
    delete PermitsSource;
}

// Builds one tab: the column names go into two parallel lists, the fixed ones with texts and the
// period ones without. Labels past the end of the texts are collected for UpdatePeriodHeaders to
// fill.
TKVGrid* TListRazrForm::makePollutantGrid(QWidget* page, bool pdv)
{
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* grid = new TKVGrid(page);
    grid->setObjectName(pdv ? QStringLiteral("PdvGrid") : QStringLiteral("VsvGrid"));
    grid->SetDataSource(PollutantsSource);
    QStringList fields = {QStringLiteral("N"), QStringLiteral("KDZV"), QStringLiteral("NZV"), QStringLiteral("KOP")};
    QStringList texts = {QStringLiteral("№ п/п"), QStringLiteral("Код ЗВ"), QStringLiteral("Наименование ЗВ"),
                         QStringLiteral("Класс опас.")};
    if (pdv) {
        fields << QStringLiteral("PDS") << QStringLiteral("PDG");
        texts << QStringLiteral("ПДВ, г/с") << QStringLiteral("ПДВ, т/год");
        // Six calendar years here and five quarters below match the share counts in spreadRow; the
        // ПДВ tab thus has 12 columns, of which the last 6 have titles that depend on the period.
        for (int i = 1; i <= 6; ++i)
            fields << QStringLiteral("YEAR%1").arg(i);
    } else {
        fields << QStringLiteral("VSS") << QStringLiteral("VSG");
        texts << QStringLiteral("ВСВ, г/с") << QStringLiteral("ВСВ, т/год");
        for (int i = 1; i <= 5; ++i)
            fields << QStringLiteral("KV%1").arg(i);
    }
    // The grid's titles number the columns; the labels above carry the texts.
    auto* header = new QWidget(page);
    auto* headerLayout = new QHBoxLayout(header);
    headerLayout->setContentsMargins(13, 0, 0, 0);
    headerLayout->setSpacing(0);
    for (int i = 0; i < fields.size(); ++i) {
        const bool computed = i == 0 || i == 1 || i == 3;
        const int width = i == 2 ? 220 : 80;
        AddGridColumn(grid, fields[i], QString::number(i + 1), QString(), computed)->SetWidth(width);
        auto* label = new QLabel(i < texts.size() ? texts[i] : QString(), header);
        label->setWordWrap(true);
        label->setFrameShape(QFrame::StyledPanel);
        headerLayout->addWidget(label);
        if (i >= texts.size())
            (pdv ? YearLabels : QuarterLabels) << label;
    }
    headerLayout->addStretch(1);
    // Remembered by grid, so that alignHeaders can match each strip of labels with the columns
    // under it.
    headers_[grid] = header;
    layout->addWidget(header);
    layout->addWidget(grid, 1);
    // Leaving the list untouched means no lookup for this cell. The two columns accepted here are
    // the same ones for which UpdateActions enables the choice action.
    grid->OnSelectedList = [this, grid](QObject*, TLookupList*& list) {
        if (ReadOnlyMode || !grid->SelectedColumn())
            return;
        const QString field = grid->SelectedColumn()->FieldName();
        if (field != QLatin1String("KDZV") && field != QLatin1String("NZV"))
            return;
        auto* data = static_cast<TkvIBDataSet*>(pollutantList_->DataSource()->DataSet());
        // The pollutant directory is read only when it is first asked for.
        if (!data->Active())
            data->Open();
        list = pollutantList_;
    };
    grid->OnDblClick = [this, grid](QObject*) {
        // Set before the trigger, because the action works on ActiveGrid. A disabled action
        // ignores the trigger, so a double click elsewhere or in read-only mode does nothing.
        lastGrid_ = grid;
        VubAct->trigger();
    };
    return grid;
}

// Closes first in every case, so with no permit, or one still being inserted, the lower list is
// closed and does not show the previous permit's rows.
void TListRazrForm::openPollutants()
{
    Pollutants->Close();
    if (!Permits->Active() || Permits->IsEmpty() || Permits->State() == dsInsert)
        return;
    Pollutants->Params().ParamByName(QStringLiteral("ID")).SetValue(Permits->FieldByName(QStringLiteral("ID"))->AsVariant());
    Pollutants->Open();
    UpdatePeriodHeaders();
}

TKVGrid* TListRazrForm::ActiveGrid() const
{
    for (TKVGrid* grid : {PermitGrid, PdvGrid, VsvGrid})
        if (grid->hasFocus())
            return grid;
    // When a button, a cell editor or a tab holds the focus, the grid used before it still counts
    // as the active one.
    return lastGrid_;
}

void TListRazrForm::UpdateActions()
{
    // Notes the focused grid on each tick, so that a later click on the toolbar still acts on the
    // grid the user came from.
    if (QWidget* focus = QApplication::focusWidget())
        for (TKVGrid* grid : {PermitGrid, PdvGrid, VsvGrid})
            if (focus == grid)
                lastGrid_ = grid;
    TKVGrid* grid = ActiveGrid();
    TDataSet* data = grid == PermitGrid ? static_cast<TDataSet*>(Permits) : static_cast<TDataSet*>(Pollutants);
    AddAct->setEnabled(!ReadOnlyMode && grid);
    const QString column = grid && grid->SelectedColumn() ? grid->SelectedColumn()->FieldName() : QString();
    VubAct->setEnabled(!ReadOnlyMode && grid && grid != PermitGrid &&
                       (column == QLatin1String("KDZV") || column == QLatin1String("NZV")));
    DelAct->setEnabled(!ReadOnlyMode && grid && data->Active() && !data->IsEmpty());
    LoadAct->setEnabled(!ReadOnlyMode);
    // Export needs a saved permit, since the ID is what gets passed to the export window.
    UnloadAct->setEnabled(Permits->Active() && !Permits->IsEmpty() &&
                          !Permits->FieldByName(QStringLiteral("ID"))->AsString().isEmpty());
    // The count is that of the permits, whichever grid is active.
    if (Permits->Active())
        StatusPanels[3]->setText(QString::number(Permits->RecordCount()));
}

void TListRazrForm::deleteCurrent()
{
    TKVGrid* grid = ActiveGrid();
    if (!grid)
        return;
    const bool permit = grid == PermitGrid;
    // No, Cancel and closing the box all leave the row in place.
    if (QMessageBox::question(this, QStringLiteral("Внимание"),
                              permit ? QStringLiteral("Удалить разрешение?") : QStringLiteral("Удалить вещество?"),
                              QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel) != QMessageBox::Yes)
        return;
    (permit ? static_cast<TDataSet*>(Permits) : static_cast<TDataSet*>(Pollutants))->Delete();
}

void TListRazrForm::alignHeaders()
{
    // Each label as wide as the column under it, starting where the data columns start.
    for (auto [grid, header] : headers_) {
        const QList<QLabel*> labels = header->findChildren<QLabel*>(Qt::FindDirectChildrenOnly);
        QHeaderView* titles = grid->horizontalHeader();
        // The grid may have leading sections of its own before the data columns. With 13 sections
        // and 12 labels, first is 1, so the strip is indented by section 0 and label 0 takes the
        // width of section 1.
        const int first = titles->count() - int(labels.size());
        // Fewer sections than labels means the columns cannot be matched, and the strip keeps its
        // widths.
        if (first < 0)
            continue;
        int left = grid->frameWidth() + (grid->verticalHeader()->isVisible() ? grid->verticalHeader()->width() : 0);
        for (int section = 0; section < first; ++section)
            left += titles->sectionSize(section);
        header->layout()->setContentsMargins(left, 0, 0, 0);
        for (int i = 0; i < labels.size(); ++i)
            labels[i]->setFixedWidth(titles->sectionSize(first + i));
    }
}

void TListRazrForm::resizeEvent(QResizeEvent* event)
{
    TVestraForm::resizeEvent(event);
    alignHeaders();
}

void TListRazrForm::UpdatePeriodHeaders()
{
    // With no permit the labels are still rebuilt, from invalid dates and a zero sum, so nothing
    // of the previous permit remains.
    const bool any = Permits->Active() && !Permits->IsEmpty();
    const QDate begin = any ? DateField(Permits, "DATEBEGIN") : QDate();
    const QDate end = any ? DateField(Permits, "DATEEND") : QDate();
    // The sum over no rows, or over empty amounts only, is NULL and counts as 0.
    const double vsvSum =
        any ? DM->GetFloatSQL(QStringLiteral("select  sum(a.vsg) vsg\nfrom vsv a\nwhere a.id=:ID"),
                              {Permits->FieldByName(QStringLiteral("ID"))->AsVariant()})
                  .value_or(0)
            : 0;
    const TPeriodLabels labels = PeriodLabels(begin, end, vsvSum);
    // value returns an empty string past the end of the list, so labels beyond the period are
    // cleared.
    for (int i = 0; i < YearLabels.size(); ++i)
        YearLabels[i]->setText(labels.Years.value(i));
    for (int i = 0; i < QuarterLabels.size(); ++i)
        QuarterLabels[i]->setText(labels.Quarters.value(i));
}

// Writes the shares of one amount into the current pollutant row, using the dates of the current
// permit. The row must already be in editing, and posting is left to the caller. A period without
// a share is stored as NULL rather than 0, which also clears shares left from a longer period.
void TListRazrForm::spreadRow(bool pdv, double amount)
{
    const QDate begin = DateField(Permits, "DATEBEGIN");
    const QDate end = DateField(Permits, "DATEEND");
    if (pdv) {
        const TYearShares shares = SpreadPdvOverYears(amount, begin, end);
        for (int i = 0; i < 6; ++i)
            Pollutants->FieldByName(QStringLiteral("YEAR%1").arg(i + 1))->SetAsVariant(shares[i] ? QVariant(*shares[i]) : QVariant());
    } else {
        const TQuarterShares shares = SpreadVsvOverQuarters(amount, begin, end);
        for (int i = 0; i < 5; ++i)
            Pollutants->FieldByName(QStringLiteral("KV%1").arg(i + 1))->SetAsVariant(shares[i] ? QVariant(*shares[i]) : QVariant());
    }
}

// Takes the text typed into an amount cell; pdv tells which set of shares goes with it. Empty text
// counts as 0.
void TListRazrForm::SetAmountText(TField* field, const QString& text, bool pdv)
{
    const QString cleaned = RemoveMaskBlanks(field, text).trimmed();
    double amount = 0;
    // Raised before any field is touched, so a mistyped number leaves the amount and its shares as
    // they were.
    if (!cleaned.isEmpty() && !TryReadNumberText(cleaned, PointOrCommaNumberOptions(0), amount))
        throw EConvertError(QStringLiteral("\"%1\" не является числом").arg(cleaned));
    const double present = field->IsNull() ? 0 : field->AsFloat();
    // Respread only on a real change: confirming 12 over a stored 12 keeps the shares in the row,
    // while 15 over 12 replaces them all. Empty text in an empty field compares 0 with 0 and
    // changes nothing.
    if (amount != present)
        spreadRow(pdv, amount);
    // Zero is stored as an empty field, so an entered 0 and a cleared cell look the same.
    if (amount == 0)
        field->Clear();
    else
        field->SetAsFloat(amount);
    // Comes last, so that the amount and its shares are saved by the same post.
    if (Pollutants->PostAfterEdit && Editing(Pollutants))
        PostAndEditAgain(*Pollutants, Pollutants->PostAfterEdit);
}

// Runs after a period date has changed: the amounts stay, and both sets of shares are rebuilt in
// every row, with an empty amount taken as 0.
void TListRazrForm::RecalcAllPollutants()
{
    if (!Pollutants->Active() || Pollutants->IsEmpty())
        return;
    const TBookmark bookmark = Pollutants->GetBookmark();
    Pollutants->DisableControls();
    // Runs on an exception too. The cursor goes back before the controls are enabled, so the grids
    // repaint on the user's row and do not follow the loop.
    const auto restore = qScopeGuard([&] {
        Pollutants->GotoBookmark(bookmark);
        Pollutants->EnableControls();
    });
    for (Pollutants->First(); !Pollutants->Eof(); Pollutants->Next()) {
        Pollutants->Edit();
        const TField* pdg = Pollutants->FieldByName(QStringLiteral("PDG"));
        const TField* vsg = Pollutants->FieldByName(QStringLiteral("VSG"));
        spreadRow(true, pdg->IsNull() ? 0 : pdg->AsFloat());
        spreadRow(false, vsg->IsNull() ? 0 : vsg->AsFloat());
        // Each post also passes through AfterPost and is committed there, so rows handled before a
        // failing one keep their new shares.
        Pollutants->Post();
    }
}

void TListRazrForm::closeEvent(QCloseEvent* event)
{
    // Saves rows still being edited, the permit before its pollutant. A row that cannot be posted
    // is given up without a message, so it does not keep the window from closing.
    for (TDataSet* data : {static_cast<TDataSet*>(Permits), static_cast<TDataSet*>(Pollutants)})
        try {
            if (Editing(data))
                data->Post();
        } catch (...) {
        }
    TVestraForm::closeEvent(event);
}

}   // namespace emissionfee

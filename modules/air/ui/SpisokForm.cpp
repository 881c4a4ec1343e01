/*
 * Lets the user mark enterprises and motorways on two pages and then either keep the marks or drop
 * them. Each page is a read-only grid over its own dataset, and a mark changes only through
 * ToggleMark or MarkAll, which post PRIZN row by row. Posts stay uncommitted in the main
 * transaction and set changed_. VubExecute commits them and runs the exchange, while closing the
 * window without that choice rolls them back. A docked window refuses to close, and its host
 * follows the changes through Changed and ClearChanged.
 */
#include "modules/air/ui/SpisokForm.h"

#include "modules/air/core/DM.h"
#include "modules/air/ui/AirColumns.h"
#include "modules/air/ui/AkologForm.h"

#include "shared/data/ModuleSettings.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/Field.h"
#include "platform/ui/MessageBoxes.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// Changes only the displayed text: 1 shows as a tick and any other value as blank, while the field
// keeps its number.
void ShowMark(TDataSet* data)
{
    data->FieldByName(QStringLiteral("PRIZN"))->OnGetText = [](TField* field, QString& text, bool) {
        text = field->AsInteger() == 1 ? QStringLiteral("✓") : QString();
    };
}

}   // namespace

TSpisokForm::TSpisokForm(QWidget* owner) : TVestraForm(owner)
{
    setObjectName(QStringLiteral("SpisokForm"));
    setWindowTitle(QStringLiteral("Выбор объектов"));
    auto* layout = CreateDocPanel();
    kvDataSet = CreateDataSet();
    kvDataSet->Name = QStringLiteral("kvDataSet");
    kvDataSet->CanInsert = false;
    kvDataSet->CanDelete = false;
    kvDataSet->ModifySQL().SetText(QStringLiteral("update spisokcheck set prizn=:PRIZN where kodp=:KODP"));
    // The left join on spisokcheck keeps enterprises that have no mark row yet; their PRIZN and
    // CHECKKODP come back null. DISTINCT folds an enterprise's many sources into one line.
    // "starting" matches by prefix, so region 77 also takes in 7701.
    kvDataSet->SelectSQL().SetText(QStringLiteral(
        "select distinct a.kodp, c.snaz name, b.prizn, b.kodp checkkodp from (b0302 a left join b0002 c on a.kodp=c.kod) "
        "left join spisokcheck b on a.kodp=b.kodp where a.year_=:YEAR_ and a.reg starting :REG order by c.snaz"));
    // A mark never stored before makes its row; CHECKKODP tells which it is.
    kvDataSet->BeforePost = [](TDataSet* d) {
        auto* data = static_cast<TkvIBDataSet*>(d);
        TField* stored = d->FieldByName(QStringLiteral("CHECKKODP"));
        data->ModifySQL().SetText(stored->IsNull() ? QStringLiteral("insert into spisokcheck(kodp, prizn) values(:KODP, :PRIZN)")
                                                   : QStringLiteral("update spisokcheck set prizn=:PRIZN where kodp=:KODP"));
        // Filling CHECKKODP after the test makes the next post of this row an update. A first
        // toggle finds null and inserts; a second finds the code and updates, where another insert
        // would add a second row for the same enterprise.
        stored->SetAsVariant(d->FieldByName(QStringLiteral("KODP"))->AsVariant());
    };
    AvtoDS = CreateDataSet();
    AvtoDS->Name = QStringLiteral("AvtoDS");
    AvtoDS->CanInsert = false;
    AvtoDS->CanDelete = false;
    AvtoDS->SelectSQL().SetText(
        QStringLiteral("select id, prizn, name from b0412 WHERE  YEAR_=:YEAR_  AND REG starting :REG ORDER BY NIZ"));
    AvtoDS->ModifySQL().SetText(QStringLiteral("update b0412 set prizn=:PRIZN where id=:ID"));
    for (TkvIBDataSet* data : {kvDataSet, AvtoDS}) {
        data->AfterPost = [this](TDataSet*) { changed_ = true; };
        data->AfterOpen = [](TDataSet* d) { ShowMark(d); };
    }

    PageControl = new QTabWidget(DocPanel);
    PageControl->setObjectName(QStringLiteral("PageControl"));
    auto* users = new QWidget(PageControl);
    PrGrid = markGrid(kvDataSet, prSource_, users);
    AddGridColumn(PrGrid, QStringLiteral("KODP"), QStringLiteral("Код"), QString(), true)->SetWidth(90);
    AddGridColumn(PrGrid, QStringLiteral("NAME"), QStringLiteral("Наименование"), QString(), true)->SetWidth(360);
    PageControl->addTab(users, QStringLiteral("Природопользователи"));
    auto* roads = new QWidget(PageControl);
    AvtoGrid = markGrid(AvtoDS, avtoSource_, roads);
    AddGridColumn(AvtoGrid, QStringLiteral("NAME"), QStringLiteral("Наименование"), QString(), true)->SetWidth(360);
    PageControl->addTab(roads, QStringLiteral("Автомагистрали"));
    layout->addWidget(PageControl, 1);

    auto* buttons = new QHBoxLayout;
    CheckAllButton = new QPushButton(QStringLiteral("Отметить все"), DocPanel);
    UncheckButton = new QPushButton(QStringLiteral("Снять отметки"), DocPanel);
    FindButton = new QPushButton(QStringLiteral("Поиск"), DocPanel);
    VubButton = new QPushButton(QStringLiteral("Выбор"), DocPanel);
    VubButton->setObjectName(QStringLiteral("VubButton"));
    CancelButton = new QPushButton(QStringLiteral("Отмена"), DocPanel);
    CancelButton->setObjectName(QStringLiteral("CancelButton"));
    for (QPushButton* button : {CheckAllButton, UncheckButton, FindButton, VubButton, CancelButton})
        buttons->addWidget(button);
    layout->addLayout(buttons);
    connect(CheckAllButton, &QPushButton::clicked, this, ShowingErrors(this, [this] { MarkAll(1); }));
    connect(UncheckButton, &QPushButton::clicked, this, ShowingErrors(this, [this] { MarkAll(0); }));
    connect(FindButton, &QPushButton::clicked, this, ShowingErrors(this, [this] { activeGrid()->ShowFindDialog(); }));
    connect(VubButton, &QPushButton::clicked, this, ShowingErrors(this, [this] { VubExecute(); }));
    connect(CancelButton, &QPushButton::clicked, this, &QWidget::close);

    // Both lists are bound to the year and region current at construction; nothing here binds them
    // again later.
    for (TkvIBDataSet* data : {kvDataSet, AvtoDS}) {
        data->Params().ParamByName(QStringLiteral("YEAR_")).SetAsInteger(CurYear);
        data->Params().ParamByName(QStringLiteral("REG")).SetAsString(CurRegion);
        DM->MainTR.EnsureStarted();
        data->Open();
    }
    setWindowState(Qt::WindowMaximized);
}

// The grids must let go of their sources before the sources are deleted.
TSpisokForm::~TSpisokForm()
{
    DetachDataControls(this);
    delete prSource_;
    delete avtoSource_;
}

// Stores the new source in the caller's member through the reference, which is how the destructor
// finds it. The grid is read-only, so a double click goes through ToggleMark instead of opening an
// editor.
TKVGrid* TSpisokForm::markGrid(TkvIBDataSet* data, TDataSource*& source, QWidget* page)
{
    source = new TDataSource(data);
    auto* grid = new TKVGrid(page);
    grid->SetOptions(TGridOptions(dgTitles) | dgIndicator | dgRowSelect);
    grid->SetDataSource(source);
    grid->ReadOnly = true;
    AddGridColumn(grid, QStringLiteral("PRIZN"), QStringLiteral(" "), QString(), true)->SetWidth(24);
    grid->OnDblClick = [this, grid](QObject*) { ShowingErrors(this, [this, grid] { ToggleMark(grid); })(); };
    (new QVBoxLayout(page))->addWidget(grid);
    return grid;
}

// Relies on the enterprises' page being added first, at index 0.
TKVGrid* TSpisokForm::activeGrid() const
{
    return PageControl->currentIndex() == 0 ? PrGrid : AvtoGrid;
}

void TSpisokForm::ToggleMark(TKVGrid* grid)
{
    TDataSet* data = grid->DataSource()->DataSet();
    if (data->IsEmpty())
        return;
    TField* mark = data->FieldByName(QStringLiteral("PRIZN"));
    // Anything but 1 counts as unmarked: 1 becomes 0, and 0 becomes 1.
    const int next = mark->AsInteger() == 1 ? 0 : 1;
    data->Edit();
    mark->SetAsInteger(next);
    data->Post();
}

// Posts every row separately, so each one passes through the dataset's own BeforePost and gets its
// insert or update. Controls are disabled so the grid does not follow the cursor through the list.
void TSpisokForm::MarkAll(int mark)
{
    TDataSet* data = activeGrid()->DataSource()->DataSet();
    const TBookmark here = data->GetBookmark();
    data->DisableControls();
    for (data->First(); !data->Eof(); data->Next()) {
        data->Edit();
        data->FieldByName(QStringLiteral("PRIZN"))->SetAsInteger(mark);
        data->Post();
    }
    // On an empty list there may be no row to return to, hence the check.
    if (data->BookmarkValid(here))
        data->GotoBookmark(here);
    data->EnableControls();
}

// The commit comes first, so the marks are already stored when the exchange starts and closeEvent
// can no longer undo them. If it throws, the flags are untouched and the window stays open with
// its marks still pending.
void TSpisokForm::VubExecute()
{
    DM->MainTR.CommitRetaining();
    changed_ = false;
    chosen_ = true;
    hide();
    TAkologForm exchange(nullptr, true);
    exchange.exec();
    accept();
}

void TSpisokForm::closeEvent(QCloseEvent* event)
{
    if (Docked()) {
        event->ignore();
        return;
    }
    // The rollback covers everything uncommitted in the shared main transaction, not just the
    // marks. Clearing changed_ keeps a repeated close from rolling back again.
    if (changed_ && !chosen_) {
        DM->MainTR.RollbackRetaining();
        changed_ = false;
    }
    TVestraForm::closeEvent(event);
}

// Both buttons end the window, which closeEvent does not allow while it is docked.
void TSpisokForm::DockedModeChanged(bool docked)
{
    VubButton->setVisible(!docked);
    CancelButton->setVisible(!docked);
}

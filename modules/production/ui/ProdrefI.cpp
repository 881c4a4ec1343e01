/*
 * Lists the production places of an enterprise in KVGrid1 over pr and the raw materials of the
 * current place in KVGrid2 over sr. RFOpenBase posts what is pending, switches the enterprise and
 * calls OpenList; from then on prAfterScroll fills the decodings and reopens sr at each move, with
 * editable rows for an equipment unit and sums elsewhere. Layout holds the order, titles and
 * widths of the columns; applyLayout puts it on the grid, and changes go to MS and the ini file.
 * As a picker the window leaves its result in Choices, which marking fills and going back empties.
 */
#include "modules/production/ui/ProdrefI.h"

#include "modules/production/core/DM.h"
#include "modules/production/core/ProdrefState.h"
#include "modules/production/core/Table42.h"
#include "modules/production/ui/ProdrefO.h"
#include "modules/production/ui/ProdrefP.h"
#include "modules/production/ui/ProdrefRoutines.h"
#include "modules/production/ui/ProdrefSr.h"
#include "modules/production/ui/ReferenceDispatch.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/forms/FormControls.h"
#include "shared/grids/KVGrid.h"
#include "shared/nav/RFormObj.h"

#include "platform/data/DataSource.h"
#include "platform/data/Field.h"
#include "platform/files/IniFile.h"
#include "platform/ui/DBGridColumns.h"
#include "platform/ui/MessageBoxes.h"

#include <QDate>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QResizeEvent>
#include <QScopeGuard>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <memory>

namespace prodref {

namespace {

// Loops up to this count index Layout.Columns directly, so a layout must have at least seven
// columns.
constexpr int DecodingCount = 7;   // the positions 0 to 6 have a decoding

// Gives an empty string for a closed set, an unknown field and a null alike, so callers can ask
// without testing first but cannot tell these cases apart.
QString FieldText(const TDataSet& data, const QString& field)
{
    const TField* found = data.Active() ? data.FindField(field) : nullptr;
    return found && !found->IsNull() ? found->AsString() : QString();
}

}   // namespace

// The layout is worked out from the settings before the grid is built, because the grid gets one
// column per layout column. Geometry comes last, when all panels exist.
TFProdrefI::TFProdrefI(const QString& tableName, QWidget* owner) : TReferenceForm(owner), TableName(tableName.toUpper())
{
    setObjectName(QStringLiteral("FProdrefI"));
    setWindowTitle(QStringLiteral("Производства, техпроцессы, оборудование"));
    resize(1200, 760);
    QVBoxLayout* content = CreateDocPanel();
    BuildBars(content);
    MarkAllAct = AddOwnAction("MarkAllAct", QStringLiteral("Отметить все"));
    InfoAct = AddOwnAction("InfoAct", QStringLiteral("Доп.инф."));
    FindAct = AddOwnAction("FindAct", QStringLiteral("Поиск"));
    FilterAct = AddOwnAction("FilterAct", QStringLiteral("Фильтр"));
    FilterAct->setCheckable(true);
    UnfilterAct = AddOwnAction("UnfilterAct", QStringLiteral("Снять фильтр"));
    PackAct = AddOwnAction("PackAct", QStringLiteral("Свернуть"));
    ServiceMenu = new QMenu(QStringLiteral("Сервис"), this);
    StructureAct = ServiceMenu->addAction(QStringLiteral("Показать структуру"));
    StructureAct->setObjectName(QStringLiteral("StructureAct"));
    RF->DropDownMenu = ServiceMenu;
    RF->MenuCaption = QStringLiteral("Сервис");
    MarkAct->setVisible(MS.MultiSelect);
    MarkAllAct->setVisible(MS.MultiSelect);
    PrintMenu = new QMenu(this);
    connect(PrintMenu->addAction(QStringLiteral("Таблица 4.2 по ГОСТ Р 17.0.0.06 - 2000")), &QAction::triggered, this,
            ShowingErrors(this, [this] { N4217000620001Click(); }));
    connect(PrintMenu->addAction(QStringLiteral("Таблица 4.2 (измененная форма)")), &QAction::triggered, this,
            ShowingErrors(this, [this] { N421Click(); }));
    SetPrintMenu(PrintMenu);

    // Only "2" selects the second naming; an empty or unknown setting falls back to the first.
    Variant = MS.ProdrefVariant == QLatin1String("2") ? 2 : 1;
    // DefaultLayout is never changed afterwards. What a column means is looked up in it by field
    // name, which still works after the user has moved columns, and SpeedButton2Click returns to
    // it.
    DefaultLayout = DefaultPlaceLayout(MS.CalendarYear(), MS.ProdrefSection, 1);
    Layout = DefaultLayout;
    SetPlaceNameVariant(Layout, Variant);
    // The stored order and widths go on last, over a layout that already carries the chosen
    // naming.
    Layout = StoredPlaceLayout(Layout, MS.ProdrefFields, MS.ProdrefWidths);
    // Anything but "0", an empty setting included, puts the decodings below the list.
    DecodingBelow = MS.ProdrefDecoding != QLatin1String("0");

    // The window can be built without a data module, but OpenList and prAfterScroll use DM
    // untested and need one.
    pr = new TkvIBDataSet(DM ? &DM->MainDB : nullptr, DM ? &DM->MainTR : nullptr);
    pr->Name = QStringLiteral("pr");
    pr->CanInsert = pr->CanEdit = pr->CanDelete = false;   // the places are the structure's
    // Reads ColumnFilter and ShowAll when a row is tested, not when the handler is set. A change
    // to either therefore shows only after the filter is applied again.
    pr->SetOnFilterRecord([this](TDataSet* row, bool& accept) {
        accept = PlacePassesFilter(ColumnFilter, ShowAll, [row](const QString& field) { return FieldText(*row, field); });
    });
    DSPlaces = new TDataSource(pr);
    sr = new TkvIBDataSet(DM ? &DM->MainDB : nullptr, DM ? &DM->MainTR : nullptr);
    sr->Name = QStringLiteral("sr");
    // A new raw-material row gets its key here, so the code that appends rows does not set ID.
    sr->OnNewRecord = [](TDataSet* row) { row->FieldByName(QStringLiteral("ID"))->SetAsString(DM->NewId()); };
    DSRaw = new TDataSource(sr);

    auto* layoutBar = new QToolBar(DocPanel);
    layoutBar->setObjectName(QStringLiteral("LayoutBar"));
    const auto button = [&](QToolButton*& target, const char* name, const char* text, const char* hint) {
        target = new QToolButton(layoutBar);
        target->setObjectName(QLatin1String(name));
        target->setText(QString::fromUtf8(text));
        target->setToolTip(QString::fromUtf8(hint));
        layoutBar->addWidget(target);
    };
    button(SpeedButton1, "SpeedButton1", "◄", "Сдвиг поля влево");
    button(SpeedButton4, "SpeedButton4", "►", "Сдвиг поля вправо");
    button(SpeedButton2, "SpeedButton2", "↺", "Восстановить порядок по умолчанию");
    button(SpeedButton3, "SpeedButton3", "⇥", "Расшифровка кодов справа");
    button(SpeedButton5, "SpeedButton5", "⤓", "Расшифровка кодов внизу");
    content->addWidget(layoutBar);

    auto* area = new QWidget(DocPanel);
    area->setObjectName(QStringLiteral("Panel1"));
    content->addWidget(area, 1);
    KVGrid1 = new TKVGrid(area);
    KVGrid1->setObjectName(QStringLiteral("KVGrid1"));
    KVGrid1->ReadOnly = true;
    // Grid column i stands for Layout.Columns[i] from here on; applyLayout depends on this match
    // and adds no columns.
    for (const TPlaceColumn& column : Layout.Columns)
        AddGridColumn(KVGrid1, column.Field, column.Title, QString(), true);
    KVGrid1->SetDataSource(DSPlaces);
    // The colour is worked out from Choices while painting, so a change of marks needs a repaint
    // and no change of data.
    KVGrid1->OnGetCellParams = [this](QObject*, TField*, QFont&, QColor& fontColor, QColor&, bool) {
        if (pr->Active() && !pr->IsEmpty() && IndexOfMarked(CurrentId()) >= 0)
            fontColor = Qt::red;
    };
    KVGrid1->OnDblClick = [this](QObject*) {
        ListDoubleClick([this] { ToolButton3Click(); }, [this] { ToolButton2Click(); }, [this] { ToolButton8Click(); });
    };
    KVGrid1->OnEditButtonClick = [this](QObject*) { ToolButton8Click(); };
    // The grid hands over a column object while TitleClick wants its position, hence the search.
    KVGrid1->OnTitleClick = [this](TColumn* column) {
        for (int i = 0; i < KVGrid1->Columns().Count(); ++i)
            if (KVGrid1->Columns()[i] == column)
                TitleClick(i);
    };
    Panel6 = new QWidget(area);
    Panel6->setObjectName(QStringLiteral("Panel6"));
    for (int i = 0; i < DecodingCount; ++i) {
        DecodingLabels[i] = new QLabel(Panel6);
        DecodingEdits[i] = new QLineEdit(Panel6);
        DecodingEdits[i]->setReadOnly(true);
    }
    ScrollBox1 = new QWidget(area);
    ScrollBox1->setObjectName(QStringLiteral("ScrollBox1"));
    auto* strip = new QVBoxLayout(ScrollBox1);
    strip->setContentsMargins(0, 0, 0, 0);
    strip->addWidget(new QLabel(QStringLiteral("Сырье, материалы, используемые в тех.процессе"), ScrollBox1));
    RawBar = new QToolBar(ScrollBox1);
    RawBar->setObjectName(QStringLiteral("RawBar"));
    RawBar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    RawEnterAct = RawBar->addAction(QStringLiteral("Ввод"));
    RawDeleteAct = RawBar->addAction(QStringLiteral("Удалить"));
    RawClassifierAct = RawBar->addAction(QStringLiteral("Классификатор"));
    RawFindAct = RawBar->addAction(QStringLiteral("Поиск"));
    RawMarkAct = RawBar->addAction(QStringLiteral("Отметить"));
    RawMarkAllAct = RawBar->addAction(QStringLiteral("Отметить все"));
    // Raw rows can be marked only when the window was opened for raw materials and several may be
    // chosen; for other tables the result consists of places.
    const bool rawMarks = TableName == QLatin1String("SPRINVPS") && MS.MultiSelect;
    RawMarkAct->setVisible(rawMarks);
    RawMarkAllAct->setVisible(rawMarks);
    strip->addWidget(RawBar);
    KVGrid2 = new TKVGrid(ScrollBox1);
    KVGrid2->setObjectName(QStringLiteral("KVGrid2"));
    AddGridColumn(KVGrid2, QStringLiteral("OKPS"), QStringLiteral("ОКП сырья"), QString(), true)->SetWidth(80);
    AddGridColumn(KVGrid2, QStringLiteral("NKOBS"), QStringLiteral("Наименование по ОКП"), QString(), true)->SetWidth(220);
    // The OKPD2 pair appears from 2015 on: 2014 gives two columns, 2015 gives four. The OKP name
    // keeps index 1 either way, which the fitting in prAfterScroll counts on.
    if (MS.CalendarYear() >= 2015) {
        AddGridColumn(KVGrid2, QStringLiteral("KOD34"), QStringLiteral("ОКПД2 сырья"), QString(), true)->SetWidth(80);
        AddGridColumn(KVGrid2, QStringLiteral("NAME34"), QStringLiteral("Наименование по ОКПД2"), QString(), true)
            ->SetWidth(220);
    }
    KVGrid2->SetDataSource(DSRaw);
    KVGrid2->OnGetCellParams = [this](QObject*, TField*, QFont&, QColor& fontColor, QColor&, bool) {
        if (sr->Active() && !sr->IsEmpty() && IndexOfMarked(FieldText(*sr, QStringLiteral("ID"))) >= 0)
            fontColor = Qt::red;
    };
    strip->addWidget(KVGrid2, 1);

    connect(SelectAct, &QAction::triggered, this, ShowingErrors(this, [this] { ToolButton2Click(); }));
    connect(MarkAct, &QAction::triggered, this, [this] { ToolButton3Click(); });
    connect(MarkAllAct, &QAction::triggered, this, [this] { ToolButton15Click(); });
    connect(InfoAct, &QAction::triggered, this, ShowingErrors(this, [this] { ToolButton8Click(); }));
    connect(FindAct, &QAction::triggered, this, [this] {
        if (!pr->Active())
            return;
        // With a column selected the search is bound to its field and named after its title; with
        // none the grid's general search opens.
        const int column = KVGrid1->SelectedIndex();
        if (column >= 0 && column < Layout.Columns.size())
            KVGrid1->ShowFindDialog(QStringLiteral("Поиск ") + Layout.Columns[column].Title, Layout.Columns[column].Field);
        else
            KVGrid1->ShowFindDialog();
    });
    connect(FilterAct, &QAction::triggered, this, [this] { ToolButton14Click(); });
    connect(UnfilterAct, &QAction::triggered, this, [this] { ToolButton16Click(); });
    connect(PackAct, &QAction::triggered, this, ShowingErrors(this, [this] { ToolButton21Click(); }));
    connect(StructureAct, &QAction::triggered, this, ShowingErrors(this, [this] { N9Click(); }));
    connect(BackAct, &QAction::triggered, this, [this] { ToolButton10Click(); });
    connect(TopBackAct, &QAction::triggered, this, [this] { ToolButton10Click(); });
    connect(RawEnterAct, &QAction::triggered, this, ShowingErrors(this, [this] { ToolButton20Click(); }));
    connect(RawDeleteAct, &QAction::triggered, this, ShowingErrors(this, [this] { ToolButton22Click(); }));
    connect(RawClassifierAct, &QAction::triggered, this, ShowingErrors(this, [this] { ToolButton23Click(); }));
    connect(RawFindAct, &QAction::triggered, this, [this] {
        if (sr->Active())
            KVGrid2->ShowFindDialog();
    });
    connect(RawMarkAct, &QAction::triggered, this, [this] { ToolButton18Click(); });
    connect(RawMarkAllAct, &QAction::triggered, this, [this] { ToolButton19Click(); });
    connect(SpeedButton1, &QToolButton::clicked, this, ShowingErrors(this, [this] { SpeedButton1Click(); }));
    connect(SpeedButton4, &QToolButton::clicked, this, ShowingErrors(this, [this] { SpeedButton4Click(); }));
    connect(SpeedButton2, &QToolButton::clicked, this, ShowingErrors(this, [this] { SpeedButton2Click(); }));
    connect(SpeedButton3, &QToolButton::clicked, this, [this] { SpeedButton3Click(); });
    connect(SpeedButton5, &QToolButton::clicked, this, [this] { SpeedButton5Click(); });

    ShowPickerBars();
    // Adds the waste to the caption in brackets: code 12 and name abc give "(12 abc)". A waste
    // that is not found leaves the caption alone.
    if (MS.CanSelect && DM && !MS.IdWaste.isEmpty()) {   // the waste whose places are picked
        const auto waste = DM->QueryRows(QStringLiteral("select ktv, name from klotx where id=?"), {MS.IdWaste});
        if (!waste.empty())
            NamePanel->setText(NamePanel->text() + QLatin1Char('(') + waste[0].value(0).toString() + QLatin1Char(' ') +
                               waste[0].value(1).toString() + QLatin1Char(')'));
    }
    if (MS.TableFromStructure) {   // the structure window's own menu stays the navigator's
        RF->MenuCaption.clear();
        RF->DropDownMenu = nullptr;
        FileAct->setVisible(false);
    }
    applyLayout();
    // Also sets the buttons and the geometry. An empty stored setting differs from "1", so the
    // first opening writes "1" to the settings.
    SetDecodingBelow(DecodingBelow);
    setWindowState(windowState() | Qt::WindowMaximized);
}

TFProdrefI::~TFProdrefI()
{
    // An exception leaving a destructor would end the program, so a failed post or commit must
    // stop here.
    try {
        postOpenSets();
    } catch (...) {
        // the window goes in any case
    }
    // Taken off first, so that nothing the sets do while they go can call prAfterScroll on
    // half-destroyed parts.
    pr->AfterScroll = nullptr;
    // The order runs from the user to the used: the grids let go of their sources, then the
    // sources are deleted, and the data sets they point to go last.
    KVGrid1->SetDataSource(nullptr);
    KVGrid2->SetDataSource(nullptr);
    delete DSRaw;
    delete DSPlaces;
    delete sr;
    delete pr;
}

// Ends editing in both sets and then commits, the raw materials first. CommitRetaining keeps the
// transaction's context, so open lists remain usable. Without a running transaction nothing is
// committed.
void TFProdrefI::postOpenSets()
{
    for (TkvIBDataSet* data : {sr, pr})
        if (data->Active())
            data->CheckBrowseMode();
    if (DM && DM->MainTR.InTransaction())
        DM->MainTR.CommitRetaining();
}

// An empty string stands for no current place, and callers use it as that test.
QString TFProdrefI::CurrentId() const
{
    return pr->Active() && !pr->IsEmpty() ? FieldText(*pr, QStringLiteral("ID")) : QString();
}

// Moving a column never moves a grid column: the grid's columns stay where they are, and field,
// title, width and button are written into them anew from Layout.
void TFProdrefI::applyLayout()
{
    for (int i = 0; i < Layout.Columns.size(); ++i) {
        const TPlaceColumn& column = Layout.Columns[i];
        TkvColumn* shown = KVGrid1->Column(i);
        shown->SetFieldName(column.Field.toUpper());
        shown->SetTitle(column.Title);
        shown->SetWidth(column.Width);
        shown->ButtonStyle = column.Ellipsis ? cbsEllipsis : cbsNone;
        shown->SetReadOnly(true);
    }
    // A position without a decoding field hides its label and edit but keeps its slot, as the
    // geometry goes by index.
    for (int i = 0; i < DecodingCount; ++i) {
        DecodingLabels[i]->setText(Layout.Columns[i].Label);
        DecodingLabels[i]->setVisible(!Layout.Columns[i].Decoding.isEmpty());
        DecodingEdits[i]->setVisible(!Layout.Columns[i].Decoding.isEmpty());
    }
    // The name and model columns show only while the decodings are below and the list has the full
    // width; beside the decodings the list is at most 640 wide.
    KVGrid1->Column(Layout.NameColumn)->SetVisible(DecodingBelow);
    KVGrid1->Column(Layout.ModelColumn)->SetVisible(DecodingBelow);
}

// Reopens the places and ends with exactly one current place whose raw materials are loaded. DM
// must exist; pending changes should be posted before, as postOpenSets does, because both sets are
// closed here.
void TFProdrefI::OpenList()
{
    // Off during the reopening, so that sr is not queried for positions passed on the way.
    pr->AfterScroll = nullptr;
    sr->Close();
    pr->Close();
    DM->MainTR.EnsureStarted();
    pr->SelectSQL().SetText(Packed ? QStringLiteral("select * from getpackedstrucdatp(:kodp) order by id")
                                   : QStringLiteral("select * from getprodstrucdatp(:kodp) order by id"));
    pr->Params().ParamByName(QStringLiteral("kodp")).SetAsString(MS.Factory);
    // Once the dispatcher's filter was "*", ShowAll stays set for later openings too.
    ShowAll = ShowAll || DispatchFilter == QLatin1String("*");
    // The filter runs for ShowAll as well, because the filter function receives it as an argument.
    pr->SetFiltered(ShowAll || !ColumnFilter.isEmpty());
    pr->Open();
    pr->AfterScroll = [this](TDataSet*) { prAfterScroll(); };
    QString rawRow;
    QString place = InitialCode;
    // For raw materials the code may name a row of sprinvps whose id1 is the place. Code R5 with
    // id1 P2 gives place P2 and then row R5; if no owner is found, the code is taken as a place
    // itself.
    if (!InitialCode.isEmpty() && TableName == QLatin1String("SPRINVPS")) {
        const QString owner = DM->GetSQL(QStringLiteral("select id1 from sprinvps where id=?"), {InitialCode});
        if (!owner.isEmpty()) {
            place = owner;
            rawRow = InitialCode;
        }
    }
    // A Locate that succeeds is relied on to fire the scroll handler. With no code or no match
    // nothing has moved, so the handler is called by hand to load the raw materials.
    if (place.isEmpty() || !pr->Locate(QStringLiteral("ID"), place, {}))
        prAfterScroll();
    // Possible only now, since sr was opened by the scroll handler for the place just found.
    if (!rawRow.isEmpty() && sr->Active())
        sr->Locate(QStringLiteral("ID"), rawRow, {});
    // The code serves one opening; kept, it would pull later openings back to the same place.
    InitialCode.clear();
    if (DecodingBelow)
        FitGridColumnToWidth(*KVGrid1, Layout.NameColumn, 100);
}

// Brings everything that depends on the current place up to date. It is also called directly after
// a filter change, when the row may differ without any scroll.
void TFProdrefI::prAfterScroll()
{
    sr->CloseAndClearSql();   // a unit's statements go with its rows
    for (int i = 0; i < DecodingCount; ++i)
        DecodingEdits[i]->setText(Layout.Columns[i].Decoding.isEmpty() ? QString()
                                                                        : FieldText(*pr, Layout.Columns[i].Decoding));
    // With no place sr stays closed and the flag is cleared, so the raw-material actions, which
    // test it, do nothing.
    if (!pr->Active() || pr->IsEmpty()) {
        equipmentRow_ = false;
        RawBar->setVisible(false);
        return;
    }
    const QString id = CurrentId();
    // The type is read from sprstruc by the place's id, and only type 6 gets raw rows of its own.
    // The entering, deleting and replacing methods all rely on this flag.
    equipmentRow_ = DM->GetSQL(QStringLiteral("select typ from sprstruc where id=?"), {id}) == QLatin1String("6");
    if (equipmentRow_) {
        sr->SelectSQL().SetText(QStringLiteral("select * from sprinvps where in_=:in_ and kodp=:kodp order by id"));
        sr->Params().ParamByName(QStringLiteral("in_")).SetAsString(FieldText(*pr, QStringLiteral("IN_")));
        sr->Params().ParamByName(QStringLiteral("kodp")).SetAsString(MS.Factory);
        sr->SetTablename(QStringLiteral("sprinvps"));
        sr->AutoGen = true;
        // Own rows can be edited unless the whole module is read-only.
        sr->CanInsert = sr->CanEdit = sr->CanDelete = !MS.ReadOnly;
    } else {
        // Above the units the rows are sums for the workshop, section and process codes of the
        // place, not records of a table, so generating statements and all editing are switched
        // off.
        const TBoundSql sums = PlaceRawMaterialSums(MS.Factory, FieldText(*pr, QStringLiteral("KPP")),
                                                    FieldText(*pr, QStringLiteral("NZ")), FieldText(*pr, QStringLiteral("KOBJ")));
        sr->SelectSQL().SetText(sums.Text);
        SetDataSetParams(*sr, sums.Params());
        sr->AutoGen = false;
        sr->CanInsert = sr->CanEdit = sr->CanDelete = false;
    }
    // The bar and the grid follow the same condition, an equipment unit in a writable session, so
    // neither offers what the data set refuses.
    RawBar->setVisible(equipmentRow_ && !MS.ReadOnly);
    KVGrid2->ReadOnly = !equipmentRow_ || MS.ReadOnly;
    sr->Open();
    FitGridColumnToWidth(*KVGrid2, 1, 100);
}

// Posting comes before MS.Factory changes, so pending rows are saved while the old enterprise is
// still set. For an enterprise that is not a leaf the panel is hidden and both sets stay closed.
void TFProdrefI::RFOpenBase()
{
    postOpenSets();
    sr->Close();
    pr->Close();
    MS.Factory = RF->Factory;
    const bool leaf = DM->CurrentEnterpriseIsLeaf();
    DocPanel->setVisible(leaf);
    if (leaf)
        OpenList();
}

// One row is enough for the answer, and it is asked of the unpacked list whatever Packed says.
// Without a data module the answer is no.
bool TFProdrefI::HasData(const QString& factory)
{
    return DM && !DM->GetSQL(QStringLiteral("select first 1 id from getprodstrucdatp(?)"), {factory}).isEmpty();
}

// Marks win over the current row: if anything is in Choices, it is returned as it is.
void TFProdrefI::ToolButton2Click()
{
    if (Choices.isEmpty()) {
        // For raw materials the result is the id of the raw row or, when there is none, the place
        // with a minus in front: place 17 gives "-17". A caller must read the sign to know which
        // of the two it got.
        if (TableName == QLatin1String("SPRINVPS"))
            // the summed rows above the units are no raw-material rows of their own
            Choices << (equipmentRow_ && sr->Active() && !sr->IsEmpty() ? FieldText(*sr, QStringLiteral("ID"))
                                                        : QStringLiteral("-") + CurrentId());
        else if (!CurrentId().isEmpty())
            Choices << CurrentId();
    }
    close();
}

void TFProdrefI::ToolButton3Click()
{
    if (!CurrentId().isEmpty())
        ToggleMark(CurrentId());
}

void TFProdrefI::ToolButton15Click()
{
    if (!pr->Active())
        return;
    // Marks made before are dropped, those of raw rows included, as both kinds share Choices.
    Choices.clear();
    MarkAllRows(*pr, [this] { return CurrentId(); });
}

// The raw row's id goes into the same Choices as the places' ids, so a result can hold both.
void TFProdrefI::ToolButton18Click()
{
    if (sr->Active() && !sr->IsEmpty())
        ToggleMark(FieldText(*sr, QStringLiteral("ID")));
}

void TFProdrefI::ToolButton19Click()
{
    if (!sr->Active())
        return;
    // The earlier marks are set aside before all rows are marked and then joined with the new
    // ones: A and B kept with B and C marked give A, B, C.
    QStringList kept = Choices;
    MarkAllRows(*sr, [this] { return FieldText(*sr, QStringLiteral("ID")); });
    for (const QString& id : Choices)   // the marks of the list stay, each row once
        if (!kept.contains(id))
            kept << id;
    Choices = kept;
    RepaintMarks();
}

void TFProdrefI::ToolButton10Click()
{
    // Emptied so that a caller finds no choice after going back, even if rows had been marked.
    Choices.clear();
    close();
}

// Gives -1 when no column is selected or the index lies beyond the layout, so a result of 0 or
// more can index Layout.Columns directly.
int TFProdrefI::selectedPosition() const
{
    const int column = KVGrid1->SelectedIndex();
    return column >= 0 && column < Layout.Columns.size() ? column : -1;
}

void TFProdrefI::ToolButton8Click()
{
    const int position = selectedPosition();
    if (position < 0 || !pr->Active() || pr->IsEmpty())
        return;
    // The switch goes by meaning and not by position, so a column the user has moved still opens
    // its own classifier.
    const int meaning = PlaceColumnMeaning(DefaultLayout, Layout.Columns[position].Field);
    const auto value = [this](const char* field) { return FieldText(*pr, QLatin1String(field)); };
    const QString enterprise = EnterpriseFilter();
    switch (meaning) {
    case 0: SelectFromClassifier(QStringLiteral("b0100"), enterprise, value("NZ"), false, false, true); break;
    case 1: SelectFromClassifier(QStringLiteral("klobj"), enterprise, value("KOBJ"), false, false, true); break;
    case 2: SelectFromClassifier(QStringLiteral("prodref"), enterprise, value("KPP"), false, false, true); break;
    case 3:
        // With no waste given the process comes from the general classifier; with one, the choice
        // is narrowed to the processes of that waste.
        if (MS.IdWaste.isEmpty()) {
            SelectFromClassifier(QStringLiteral("klto"), QString(), value("KTP"), false, false, true);
            break;
        }
        SetClassifierParam("ID1", MS.IdWaste);
        SelectFromClassifier(QStringLiteral("isxpr"), WasteProcessFilter(), value("KTP"), false, false, false);
        // The parameter is shared by classifier calls, so it is emptied again before another one
        // could inherit the waste.
        SetClassifierParam("ID1", QString());
        CloseClassifier();
        break;
    case 4: SelectFromClassifier(QStringLiteral("klto"), QString(), value("KTO"), false, false, true); break;
    // From here on the value lies in a window of this module: meaning 5 opens the products, 6 to 8
    // the equipment.
    case 5:
    case 6:
    case 7:
    case 8: lookUpInWindow(meaning == 5); break;
    default: break;   // the working time looks nothing up
    }
    if (DecodingBelow)
        FitGridColumnToWidth(*KVGrid1, Layout.NameColumn, 100);
}

// Shows the product or equipment of the current place for viewing only. The window is modal and is
// destroyed when this method returns.
void TFProdrefI::lookUpInWindow(bool product)
{
    // Windows take their rights from MS, which all of them share. The guard puts the three flags
    // back on every way out, an exception included, so this list keeps its own mode.
    const bool readOnly = MS.ReadOnly, canSelect = MS.CanSelect, multiSelect = MS.MultiSelect;
    MS.ReadOnly = true;
    MS.CanSelect = MS.MultiSelect = false;
    const auto restore = qScopeGuard([&] {
        MS.ReadOnly = readOnly, MS.CanSelect = canSelect, MS.MultiSelect = multiSelect;
    });
    std::unique_ptr<TReferenceForm> window;
    if (product) {
        window = std::make_unique<TFProdrefP>();
        window->InitialCode = FieldText(*pr, QStringLiteral("IDP"));
        window->OpenForFactory();
    } else {
        auto equipment = std::make_unique<TFProdrefO>();
        equipment->InitialCode = FieldText(*pr, QStringLiteral("IN_"));
        QStringList terms;
        QVariantMap params;
        // Only the codes the place has narrow the list: NZ alone gives "NZ=:NZ", both give "NZ=:NZ
        // and KOBJ=:KOBJ", and neither leaves the filter text empty. The parameters get the same
        // names as the fields.
        for (const char* field : {"NZ", "KOBJ"})
            if (const QString value = FieldText(*pr, QLatin1String(field)); !value.isEmpty()) {
                terms << QLatin1String(field) + QStringLiteral("=:") + QLatin1String(field);
                params.insert(QLatin1String(field), value);
            }
        equipment->OpenEquipmentList(terms.join(QStringLiteral(" and ")), params);
        window = std::move(equipment);
    }
    window->SetPickerButtons(false, false);
    window->exec();
}

// Adds the current row's value in the selected column to the filter, so repeated use narrows the
// list further. A column without a filter field, or an empty value, adds nothing.
void TFProdrefI::ToolButton14Click()
{
    const int position = selectedPosition();
    const QString field =
        position < 0 ? QString() : PlaceFilterField(PlaceColumnMeaning(DefaultLayout, Layout.Columns[position].Field));
    const QString value = field.isEmpty() ? QString() : FieldText(*pr, field);
    // The click has already toggled the checkable action, so the mark is first set back to what
    // the filter really is; the return below would otherwise leave it wrong.
    FilterAct->setChecked(!ColumnFilter.isEmpty());
    if (value.isEmpty())
        return;
    ColumnFilter << TPlaceFilterPair{field, value};
    FilterAct->setChecked(true);
    // Switched off and on because the filter may already be running, and setting true over true
    // need not test the rows again.
    pr->SetFiltered(false);
    pr->SetFiltered(true);
    prAfterScroll();
}

void TFProdrefI::ToolButton16Click()
{
    if (ColumnFilter.isEmpty())
        return;
    ColumnFilter.clear();
    FilterAct->setChecked(false);
    // Removing the column filter must not end the filtering that ShowAll asks for.
    pr->SetFiltered(ShowAll);
    prAfterScroll();
}

// Posts before reopening, as OpenList closes both sets, and the new value of Packed decides which
// procedure it reads. The button names the opposite state, the one the next click leads to.
void TFProdrefI::ToolButton21Click()
{
    postOpenSets();
    Packed = !Packed;
    PackAct->setText(Packed ? QStringLiteral("Развернуть") : QStringLiteral("Свернуть"));
    OpenList();
}

void TFProdrefI::N4217000620001Click()
{
    PrintTable42(MS.Factory, true);
}

void TFProdrefI::N421Click()
{
    PrintTable42(MS.Factory, false);
}

// Shows the structure at the current place with choosing off and the table hidden. Both flags in
// MS are put back afterwards, and the returned window is owned and deleted here.
void TFProdrefI::N9Click()
{
    const bool canSelect = MS.CanSelect;
    const bool hideTable = MS.HideStructureTable;
    MS.CanSelect = false;
    MS.HideStructureTable = true;
    delete OpenReferenceForm(QStringLiteral("SPRSTRUC"), QString(), CurrentId(), false, false);
    MS.CanSelect = canSelect;
    MS.HideStructureTable = hideTable;
    KVGrid1->viewport()->update();
}

void TFProdrefI::writeSetting(const char* name, const QString& value)
{
    // Without an ini file the change lives only in MS, until the session ends.
    if (!MS.IniFileName.isEmpty())
        TIniFile(MS.IniFileName).WriteString(QStringLiteral("PARAMS"), QLatin1String(name), value);
}

void TFProdrefI::shiftColumn(int step)
{
    const int position = selectedPosition();
    // When the shift is refused, nothing is redrawn, saved or reopened.
    if (!ShiftPlaceColumn(Layout, position, step))
        return;
    // Read before the list is reopened, so that OpenList can come back to the same place through
    // InitialCode.
    const QString id = CurrentId();
    applyLayout();
    // The selection follows the moved column: position 3 with step 1 selects 4, so repeated clicks
    // carry the same column on.
    KVGrid1->SetSelectedIndex(position + step);
    MS.ProdrefFields = PlaceFieldsSetting(Layout);
    MS.ProdrefWidths = PlaceWidthsSetting(Layout);
    writeSetting("PRODREF", MS.ProdrefFields);
    writeSetting("PRODREF_6", MS.ProdrefWidths);
    InitialCode = id;
    OpenList();
}

void TFProdrefI::SpeedButton2Click()
{
    Variant = 1;
    Layout = DefaultLayout;
    // Turned off only if it is on. The call stores its own setting, so the decoding is not among
    // those written below.
    if (DecodingBelow)
        SetDecodingBelow(false);
    applyLayout();
    MS.ProdrefFields = PlaceFieldsSetting(Layout);
    MS.ProdrefVariant = QStringLiteral("1");
    MS.ProdrefWidths = PlaceWidthsSetting(Layout);
    writeSetting("PRODREF", MS.ProdrefFields);
    writeSetting("PRODREF_3", MS.ProdrefVariant);
    writeSetting("PRODREF_6", MS.ProdrefWidths);
}

// What a click on a title does depends on the column's meaning: 1 asks for new names, 2 and 3
// choose naming variant 2, and 6 chooses variant 1. The variants change only while the name column
// is visible; other clicks do nothing.
void TFProdrefI::TitleClick(int column)
{
    if (column < 0 || column >= Layout.Columns.size())
        return;
    const int meaning = PlaceColumnMeaning(DefaultLayout, Layout.Columns[column].Field);
    const bool nameShown = KVGrid1->Column(Layout.NameColumn)->Visible();
    if (meaning == 1) {
        const std::optional<QString> text =
            AskText(this, QStringLiteral("Введите через точку с запятой:"),
                    QStringLiteral("Название колонки таблицы;название в правой панели"),
                    Layout.Columns[column].Title + QLatin1Char(';') + Layout.Columns[column].Label);
        // No value means the question was cancelled; the names and the setting stay as they were.
        if (!text)
            return;
        // A layout is built only to split the text the way the settings are split at opening. Its
        // column 1 holds the title and label in default order, and they go to wherever the user
        // has moved that column.
        const TPlaceLayout named = DefaultPlaceLayout(MS.CalendarYear(), *text, 1);
        Layout.Columns[column].Title = named.Columns[1].Title;
        Layout.Columns[column].Label = named.Columns[1].Label;
        MS.ProdrefSection = *text;
        writeSetting("PRODREF_1", *text);
    } else if ((meaning == 2 || meaning == 3 || meaning == 6) && nameShown) {
        Variant = meaning == 6 ? 1 : 2;
        SetPlaceNameVariant(Layout, Variant);
        MS.ProdrefVariant = QString::number(Variant);
        writeSetting("PRODREF_3", MS.ProdrefVariant);
    } else {
        return;
    }
    applyLayout();
    FitGridColumnToWidth(*KVGrid1, Layout.NameColumn, 100);
}

// Only the button leading to the other arrangement is shown. applyLayout runs again because the
// visibility of the name and model columns depends on the flag, and the geometry follows.
void TFProdrefI::SetDecodingBelow(bool below)
{
    DecodingBelow = below;
    SpeedButton3->setVisible(below);
    SpeedButton5->setVisible(!below);
    // Written only on a real change, so the constructor's call does not touch the ini file when
    // the setting already agrees.
    if (const QString setting = below ? QStringLiteral("1") : QStringLiteral("0"); setting != MS.ProdrefDecoding) {
        MS.ProdrefDecoding = setting;
        writeSetting("PRODREF_2", setting);
    }
    applyLayout();
    layOutPanels();
    if (below)
        FitGridColumnToWidth(*KVGrid1, Layout.NameColumn, 100);
}

// Places the three parts by hand from the size of their common parent, so it must run after each
// resize and each change of arrangement.
void TFProdrefI::layOutPanels()
{
    const QRect area = KVGrid1->parentWidget()->rect();
    if (DecodingBelow) {
        // The lower strip is 240 high: an area of 1000 by 700 gives the list 460 and each lower
        // panel a width of 500. In a lower area the list shrinks first, down to 0.
        const int panelTop = std::max(0, area.height() - 240);
        KVGrid1->setGeometry(0, 0, area.width(), panelTop);
        Panel6->setGeometry(0, panelTop, area.width() / 2, 240);
        // Takes the remainder and not another half, so an odd width loses no pixel: 1001 gives 500
        // and 501.
        ScrollBox1->setGeometry(area.width() / 2, panelTop, area.width() - area.width() / 2, 240);
        for (int i = 0; i < DecodingCount; ++i) {
            DecodingLabels[i]->setGeometry(16, 8 + 24 * i, 145, 20);
            DecodingEdits[i]->setGeometry(165, 8 + 24 * i, std::max(40, Panel6->width() - 165 - 16), 20);
        }
    } else {
        const int listWidth = std::min(640, area.width());
        // The decodings get their 375 first: at height 700 the strip has its full 215, at 500 it
        // has 125, and at 375 or less none. The seventh edit ends at 32 + 48 * 6 + 20 = 340, which
        // fits.
        const int stripHeight = std::min(215, std::max(0, area.height() - 375));
        KVGrid1->setGeometry(0, 0, listWidth, area.height());
        Panel6->setGeometry(listWidth, 0, area.width() - listWidth, area.height() - stripHeight);
        ScrollBox1->setGeometry(listWidth, area.height() - stripHeight, area.width() - listWidth, stripHeight);
        for (int i = 0; i < DecodingCount; ++i) {
            DecodingLabels[i]->setGeometry(16, 8 + 48 * i, std::max(40, Panel6->width() - 32), 20);
            DecodingEdits[i]->setGeometry(16, 32 + 48 * i, std::max(40, Panel6->width() - 32), 20);
        }
    }
}

void TFProdrefI::resizeEvent(QResizeEvent* event)
{
    TReferenceForm::resizeEvent(event);
    layOutPanels();
}

void TFProdrefI::RepaintMarks()
{
    KVGrid1->viewport()->update();
    KVGrid2->viewport()->update();
}

// Adds a raw-material row to the current equipment unit for each material picked; an empty pick
// adds nothing.
void TFProdrefI::ToolButton20Click()
{
    if (!equipmentRow_ || MS.ReadOnly)
        return;
    const QStringList materials = PickInReferenceWindow([] { return new TFProdrefSr; }, true, QString());
    for (const QString& material : materials) {
        sr->Append();
        sr->FieldByName(QStringLiteral("KODP"))->SetAsString(MS.Factory);
        sr->FieldByName(QStringLiteral("IN_"))->SetAsString(FieldText(*pr, QStringLiteral("IN_")));
        // Ties the row to its place. OpenList reads this id1 to find the place again when it is
        // opened with a raw row's code.
        sr->FieldByName(QStringLiteral("ID1"))->SetAsString(CurrentId());
        sr->FieldByName(QStringLiteral("IDS"))->SetAsString(material);
        sr->Post();
        // Committed row by row, so those already entered stay if a later one fails.
        DM->MainTR.CommitRetaining();
    }
}

void TFProdrefI::ToolButton22Click()
{
    // The sums above the units are not records, so deletion needs an equipment unit as well as a
    // current row and write access.
    if (equipmentRow_ && sr->Active() && !sr->IsEmpty() && !MS.ReadOnly)
        ConfirmAndDeleteRecordLogged(*sr);
}

// Replaces the material of the current row; the row keeps its own ID and place, so marks on it
// remain valid.
void TFProdrefI::ToolButton23Click()
{
    if (!equipmentRow_ || !sr->Active() || sr->IsEmpty() || MS.ReadOnly)
        return;
    // A single pick: value(0) gives an empty string for an empty list, and the row is then left
    // unchanged.
    const QString material =
        PickInReferenceWindow([] { return new TFProdrefSr; }, false, FieldText(*sr, QStringLiteral("IDS"))).value(0);
    if (material.isEmpty())
        return;
    sr->Edit();
    sr->FieldByName(QStringLiteral("IDS"))->SetAsString(material);
    sr->Post();
    DM->MainTR.CommitRetaining();
}

void PrintTable42(const QString& enterprise, bool gost)
{
    // Nothing is printed without a data module or in application type 2.
    if (MS.AppType == 2 || !DM)
        return;
    const QString templatePath = TemplatePath(gost ? QStringLiteral("EP_T42.jdbr") : QStringLiteral("EP_T42M.jdbr"));
    QList<QStringList> rows;
    try {
        // All rows are gathered before the report starts. The year of the session and today's year
        // are passed separately, as they can differ.
        rows = Table42Rows(*DM, enterprise, gost, MS.Year, QDate::currentDate().year());
    } catch (...) {
        SayTemplateMissing(templatePath);
        return;
    }
    PrintRowsReport(templatePath, Table42FieldCount, Table42WideFields, rows, QString(), TMissingTemplate::GoesToTheBridge);
}

void RegisterPlacesWindow()
{
    TReferenceWindow window;
    window.Caption = QStringLiteral("Производства, техпроцессы, оборудование");
    window.HelpTopic = QStringLiteral("tastruc.htm");
    window.PickerModal = true;
    // The table name goes through to the constructor, which tells the choice of raw materials,
    // "SPRINVPS", from that of places by it.
    window.Make = [](const QString& tableName) { return new TFProdrefI(tableName); };
    RegisterReferenceWindow(QStringLiteral("SPRINVP"), window);
}

}   // namespace prodref

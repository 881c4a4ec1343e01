/*
 * Builds and runs a window that calculates how much of each waste an enterprise produces, source
 * by source and by a method chosen for each source. The data hangs on a master-detail chain: the
 * waste row drives its sources, totals and conversion factor, and the source row drives its
 * calculation result, household objects and storage places. Scrolling a waste or a source ends in
 * RowChanged(), which shows the page of that source's method and refreshes the actions. The
 * datasets must exist before the widgets bind to them, and UpdateData() opens them once both are
 * ready.
 */
#include "modules/waste/ui/standards/SuperCalcWnd.h"

#include "modules/waste/core/DM.h"
#include "modules/waste/core/WasteState.h"
#include "modules/waste/core/inventory/ColorSettings.h"
#include "modules/waste/core/sites/SiteCondition.h"
#include "modules/waste/core/sites/StorageSql.h"
#include "modules/waste/core/standards/StandardsRules.h"
#include "modules/waste/core/standards/WasteMethods.h"
#include "modules/waste/ui/SiblingLibraries.h"
#include "modules/waste/ui/WasteOpeners.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/forms/MessageForm.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/DataSource.h"
#include "platform/text/DateTime.h"
#include "platform/text/Encoding.h"
#include "platform/text/Exception.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/DBGridColumns.h"

#include <QApplication>
#include <QComboBox>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QPixmap>
#include <QSplitter>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>

#include <algorithm>
#include <cmath>

namespace waste {

namespace {

const QString StandardsTitle = QStringLiteral("Расчет нормативов и количества образования отходов производства и потребления");

// A field of a method's page: its label, its unit name and the action (SelEI tag) that picks the
// unit; computed fields are read-only.
struct TPageField
{
    const char* Field;
    const char* Label;
    const char* UnitField;   // the unit's name beside the value; none when empty
    // Tags count from 1 while SelEIActs counts from 0, so methodPage() takes SelEIActs[UnitTag -
    // 1]; tag 3 gives the action at index 2.
    int UnitTag;             // 0: no unit button
    bool Computed;
};

struct TMethodPage
{
    int Method;
    // The list only refers to its backing array. That array lives as long as the program because
    // MethodPages is a namespace-scope table; a TMethodPage filled in from a local list and kept
    // would point at dead storage.
    std::initializer_list<TPageField> Fields;
};

// methodPage() dereferences the matching entry without a test, so each method number it is called
// with needs a row here. Number 9 has none. The field order is the order on the form, not the
// numeric order of the columns: the result N3 closes each page, after the inputs and intermediate
// values it follows from.
const TMethodPage MethodPages[] = {
    {1, {{"N1", "Qпр - количество продукции, техники, транспорта, оборудования, стоков:", "NKEI1", 1, false},
         {"N2", "Ho - удельный норматив образования отхода:", "NKEI2", 2, false},
         {"NMD1", "Нормативно-методическая документация:", "", 0, false},
         {"N3", "Количество образования отхода:", "NKEI3", 3, true}}},
    {2, {{"N1", "Qс - количество используемого сырья:", "NKEI1", 1, false},
         {"N2", "Ho - удельный норматив образования отхода на единицу сырья:", "NKEI2", 2, false},
         {"NMD1", "Нормативно-методическая документация:", "", 0, false},
         {"N3", "Количество образования отхода:", "NKEI3", 3, true}}},
    {3, {{"N1", "qi - объем производимой продукции:", "NKEI1", 1, false},
         {"N2", "N - норма расхода сырья:", "", 0, false},
         {"N4", "P - чистый расход сырья:", "", 0, false},
         {"N5", "Hп - неустранимые потери:", "", 0, false},
         {"N6", "Kп - коэффициент потерь:", "", 0, true},
         {"N7", "Ho - норматив образования отхода:", "", 0, true},
         {"N3", "Количество образования отхода:", "NKEI3", 3, true}}},
    {4, {{"N1", "Qc - количество перерабатываемого сырья:", "NKEI1", 1, false},
         {"N2", "N - норма расхода сырья:", "", 0, false},
         {"N4", "P - чистый расход сырья:", "", 0, false},
         {"N5", "Hп - неустранимые потери:", "", 0, false},
         {"N6", "Kп - коэффициент потерь:", "", 0, true},
         {"N7", "Kисп - коэффициент использования сырья:", "", 0, true},
         {"N8", "Ho - норматив образования отхода:", "", 0, true},
         {"N9", "Ho' - норматив образования отхода, %:", "", 0, true},
         {"N3", "Количество образования отхода:", "NKEI3", 3, true}}},
    {5, {{"N1", "Qпр - объем продукции для расчета норматива:", "", 0, false},
         {"N2", "Масса сырья и материалов:", "", 0, false},
         {"N4", "Мпп - масса извлеченного полезного продукта:", "", 0, false},
         {"N8", "Qпр.пл. - планируемый объем продукции:", "", 0, false},
         {"N5", "Спп - содержание полезного продукта, %:", "", 0, true},
         {"N6", "Vо - объем образования отхода:", "", 0, true},
         {"N7", "H'' - норматив образования отхода:", "", 0, true},
         {"N3", "Количество образования отхода:", "NKEI3", 3, true}}},
    {6, {{"N1", "Qпр - объем продукции:", "", 0, false},
         {"N2", "Vоп - масса образовавшегося отхода:", "", 0, false},
         {"N4", "Nп - масса изделий в эксплуатации:", "NKEI4", 4, false},
         {"N5", "Kм - коэффициент перевода единиц в массу:", "NKEI5", 5, false},
         {"N6", "H'' - норматив образования отхода:", "", 0, true},
         {"N3", "Количество образования отхода:", "NKEI3", 3, true}}},
    {7, {{"N1", "Qc - масса перерабатываемого сырья и материалов:", "NKEI1", 1, false},
         {"N2", "Vo - фактическое количество отхода:", "", 0, false},
         {"N5", "Qc.пл. - планируемое количество сырья:", "", 0, false},
         {"N4", "Ho''' - норматив образования отхода:", "", 0, true},
         {"N3", "Количество образования отхода:", "NKEI3", 3, true}}},
    {8, {{"NAME", "Методика расчета:", "", 0, true},
         {"N3", "Количество образования отхода:", "NKEI3", 0, true}}},
    {10, {{"YEAR1", "Первый год:", "", 0, false},
          {"N1", "Образовано отхода:", "", 0, false},
          {"N2", "т.", "", 0, true},
          {"YEAR2", "Второй год:", "", 0, false},
          {"N4", "Образовано отхода:", "", 0, false},
          {"N5", "т.", "", 0, true},
          {"YEAR3", "Третий год:", "", 0, false},
          {"N6", "Образовано отхода:", "", 0, false},
          {"N7", "т.", "", 0, true},
          {"N3", "Среднее количество образования отхода:", "NKEI3", 0, true}}},
    {11, {{"N1", "ΣN - поступило сырья и материалов, т/год:", "", 0, false},
          {"N2", "ΣP - перешло в продукцию, т/год:", "", 0, false},
          {"N4", "ΣHп - потери, т/год:", "", 0, false},
          {"N5", "ΣB - выбросы в атмосферу, т/год:", "", 0, false},
          {"N6", "ΣC - сбросы, т/год:", "", 0, false},
          {"N3", "ΣO - количество образования отхода:", "NKEI3", 0, true}}},
    {12, {{"N1", "ΣN - поступило сырья и материалов, т/год:", "", 0, false},
          {"N2", "Σq - выпуск продукции, т/год:", "", 0, false},
          {"N4", "ΣHп - потери, т/год:", "", 0, false},
          {"N5", "ΣB - выбросы в атмосферу, т/год:", "", 0, false},
          {"N6", "ΣC - сбросы, т/год:", "", 0, false},
          {"N3", "ΣO - количество образования отхода:", "NKEI3", 0, true}}},
    {13, {{"N1", "Mi - вес материалов, признанных отходом, т:", "", 0, false},
          {"N4", "T - срок службы:", "", 0, false},
          {"N3", "ПНо - количество образования отхода:", "NKEI3", 0, true}}},
    {14, {{"N1", "O - количество отхода в единицу времени, т:", "", 0, false},
          {"N4", "q - количество продукции в единицу времени:", "", 0, false},
          {"N3", "Ho - норматив образования отхода:", "NKEI3", 0, true}}},
};

// The index is the ATTRIB value: buildPages() puts text i beside BelongingPicture(i). The texts
// and the colours there must therefore keep the same order and the same count.
const char* const AttributeTexts[] = {
    "- принадлежность не определена",
    "- принадлежность к очистным сооружениям вод и водоподготовки, \r\ncбрасываемых в поверхностные водные объекты",
    "- принадлежность к пылегазоочистным устройствам",
    "- принадлежность к сооружениям по очистке вод, сбрасываемых в канализацию",
    "- принадлежность к вторичной переработке отхода",
    "- принадлежность к передаче отхода на переработку или уничтожение",
};

// The picture of a source's belonging (ATTRIB 1 to 5; 0 for any other value): a coloured mark.
QPixmap BelongingPicture(int attribute)
{
    static const QColor colours[] = {Qt::lightGray, QColor(30, 110, 200), QColor(140, 110, 70), QColor(0, 160, 170),
                                     QColor(40, 150, 40), QColor(220, 120, 0)};
    QPixmap picture(14, 14);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(colours[attribute >= 1 && attribute <= 5 ? attribute : 0]);
    painter.setPen(Qt::darkGray);
    // The circle spans 1.5 to 12.5, and its outline adds half a pixel on either side, so it covers
    // 1 to 13 of the 14-pixel picture and is not cut off at the edge.
    painter.drawEllipse(QRectF(1.5, 1.5, 11, 11));
    return picture;
}

// The totals of the amounts view: field and caption.
const std::pair<const char*, const char*> SummaryRows[] = {
    {"R1", "Справочные материалы удельных нормативов образования отходов\r\nпо продукции:"},
    {"R2", "Справочные материалы удельных нормативов образования отходов\r\nпо сырью:"},
    {"R3", "Расчетно-аналитический метод на единицу производимой продукции:"},
    {"R4", "Расчетно-аналитический метод на единицу используемого сырья:"},
    {"R5", "Экспериментальный метод"},
    {"R6", "Статистический метод на единицу используемой продукции:"},
    {"R7", "Статистический метод на единицу используемого сырья:"},
    {"R9", "Расчет объемов образования отхода на основании методик:"},
    {"R13", "Статистический метод (за последние 3 года):"},
    {"R10", "Справочные материалы удельных показателей для бытовых отходов, т:"},
    {"R11", "Справочные материалы удельных показателей для бытовых отходов, м3:"},
    {"R12", "Суммарное количество (объем) образования отхода:"},
};

// Names the dataset does not have are skipped, so one list can serve a query that lacks some of
// the columns.
void SetFormats(TDataSet* set, const QStringList& fields, const QString& format)
{
    for (const QString& name : fields)
        if (TField* field = set->FindField(name))
            field->DisplayFormat = format;
}

}   // namespace

// Only an id of six or more characters goes to the base window as a project; a shorter one, such
// as the "1" the openers use by default, is passed on as an empty string. LimitId keeps the id as
// given, and the queries and new rows use that. The steps below depend on their order: scope,
// datasets, widgets, colours, then the first load.
TSuperCalcWnd::TSuperCalcWnd(QObject* owner, const QString& limitId)
    : TInventoryWnd(owner, limitId.size() >= 6 ? limitId : QString(), QString(), StandardsTitle, 2), LimitId(limitId)
{
    setObjectName(QStringLiteral("SuperCalcWnd"));
    HelpTopic = QStringLiteral("um11.htm");
    ShowMessageWindow(QStringLiteral("Подождите, идет поиск данных..."));
    // The guard removes the waiting message at the end of the constructor, and also when a query
    // or a widget step throws.
    auto waited = qScopeGuard([] { FreeMessageWindow(); });
    const QString outsideSetting = DM->GetSqlValue(QStringLiteral("select VAL from CONST where ID = 50340")).trimmed();
    // An absent or blank value and "0" both switch the outside methods off; anything else, such as
    // "1", switches them on. UpdateActions() reads the flag for MetAct and SelNorm1Act.
    OutsideMethods = !outsideSetting.isEmpty() && outsideSetting != QLatin1String("0");
    Scope.FixedMode = StandardsMode(LimitId, WS.Year);
    DataCollection = DataCollectionKind(WS.Kodp);
    Scope.Group = DataCollection == 1;
    Scope.HostMaster = HostMode();
    // In the host the region is matched exactly, except for data collection kind 1, which is the
    // kind that also sets Scope.Group.
    Scope.ExactRegion = HostMode() && DataCollection != 1;
    const bool period = Scope.Mode() == TSelectionMode::Period;
    PeriodAct->setEnabled(period);
    PeriodAct->setVisible(period);
    createDataSets();
    buildWindow();
    CreateColorList();
    LoadColorSettings(ColorSettingsId);
    if (HostMode())
        readOnlyDocked();
    UpdateData();
    ColourLegend();
    // SetViewActExecute() flips the flag, so setting it to true here makes the window open in the
    // calculation view, with the main print menu attached and the summary panel hidden.
    AmountsView = true;
    SetViewActExecute();
    RowChanged();
}

// Everything that points at a data source is detached before the sources are deleted. The grids,
// edits and datasets may outlive this body, since child objects are destroyed later by the base
// classes, and would otherwise hold pointers to freed sources.
TSuperCalcWnd::~TSuperCalcWnd()
{
    if (ColorList())
        FreeColorList();
    for (TKVGrid* grid : {KVGrid, DBGrid, TBOGrid, PlaceGrid})
        grid->SetDataSource(nullptr);
    for (TDBEdit* edit : findChildren<TDBEdit*>())
        edit->SetDataSource(nullptr);
    // Details are unhooked before their masters: the sets hanging on Sources go before Sources
    // itself, and Wastes follows last.
    for (TkvIBDataSet* set : {Placement, Conversion, Household, Totals, Results, Sources})
        set->SetDataSource(nullptr);
    if (Wastes)
        Wastes->SetDataSource(nullptr);
    for (TDataSource* source : {PlacementSource, ConversionSource, HouseholdSource, TotalSource, ResultSource,
                                SourceSource, WasteSource})
        delete source;
}

// Creates the datasets and joins them into the chain without opening them. Wastes feeds Sources,
// Totals and Conversion; Sources feeds Results, Household and Placement. The SQL in UpdateData()
// relies on these links: its parameters :ID, :ID_WASTE and :WA_ID are named after fields of the
// master row. The handlers below fill in the key fields of new rows, so that a posted row matches
// the query that has to find it again.
void TSuperCalcWnd::createDataSets()
{
    Wastes = CreateInventoryDataSet(QStringLiteral("Limit_phsv"), QStringLiteral("LIMIT_PHSV"));
    Wastes->AfterScroll = [this](TDataSet*) { RowChanged(); };
    WasteSource = new TDataSource(Wastes);

    Sources = CreateWasteDataSet(this);
    Sources->Name = QStringLiteral("WASTE_TECHNO");
    // The rows come from a join of two tables and are for display and navigation; editing goes to
    // the detail sets.
    Sources->CanEdit = Sources->CanInsert = Sources->CanDelete = false;
    Sources->SetDataSource(WasteSource);
    Sources->AfterScroll = [this](TDataSet*) { RowChanged(); };
    SourceSource = new TDataSource(Sources);

    Results = CreateInventoryDataSet(QStringLiteral("waste_calcresult"), QStringLiteral("WASTE_CALCRESULT"), {}, false);
    // Refuses a new row unless code has cleared Idle for a deliberate append, and also when the
    // source has no WA_ID, because the row would then have no key to be stored under.
    Results->OnNewRecord = [this](TDataSet*) {
        if (Idle || CurrentText(Sources, "WA_ID").isEmpty())
            throw EAbort();
    };
    Results->BeforePost = [this](TDataSet* row) {
        // An empty ID marks a new row. It takes the source's WA_ID as its own ID, so a result is
        // identified by WA_ID, project and year together, the same three values the query in
        // UpdateData() filters on.
        if (row->FieldByName(QStringLiteral("ID"))->IsNull()) {
            row->FieldByName(QStringLiteral("ID"))->SetAsString(CurrentText(Sources, "WA_ID"));
            row->FieldByName(QStringLiteral("ID_LIMIT"))->SetAsString(LimitId);
            row->FieldByName(QStringLiteral("YEAR_"))->SetAsInteger(WS.Year);
        }
        // The three-year method has no unit button for its result, so KEI3 follows the waste's own
        // unit at each post. A waste without a unit gives 0, and KEI3 is then left as it was.
        if (currentMethod() == StatisticalYearsMethod && wasteUnit() != 0)
            row->FieldByName(QStringLiteral("KEI3"))->SetAsInteger(wasteUnit());
    };
    Results->SetDataSource(SourceSource);
    ResultSource = new TDataSource(Results);

    Totals = CreateWasteDataSet(this);
    Totals->Name = QStringLiteral("Totals");
    Totals->CanEdit = Totals->CanInsert = Totals->CanDelete = false;
    Totals->SetDataSource(WasteSource);
    TotalSource = new TDataSource(Totals);

    Household = CreateInventoryDataSet(QStringLiteral("WASTE_TBO"), QStringLiteral("WASTE_TBO"), {}, false);
    Household->OnNewRecord = [this](TDataSet*) {
        if (Idle || CurrentText(Sources, "WA_ID").isEmpty())
            throw EAbort();
    };
    // Rows that already have an ID pass unchanged, so editing an object never moves it to another
    // source, year or region. A new row gets a fresh ID and is tied to the source through IDM, the
    // column its query filters on.
    Household->BeforePost = [this](TDataSet* row) {
        if (!row->FieldByName(QStringLiteral("ID"))->IsNull())
            return;
        row->FieldByName(QStringLiteral("ID"))->SetAsString(DM->NewId());
        row->FieldByName(QStringLiteral("IDM"))->SetAsString(CurrentText(Sources, "WA_ID"));
        row->FieldByName(QStringLiteral("YEAR_"))->SetAsInteger(WS.Year);
        row->FieldByName(QStringLiteral("REG"))->SetAsString(WS.Region);
    };
    // The commit comes first, so the queries that follow read the stored state. The requery then
    // returns to the same object by ID, so the user keeps their place in the grid. Results and
    // Conversion are reloaded before CalcActExecute(), which thus starts from current rows.
    Household->AfterPost = [this](TDataSet*) {
        DM->MainTR.CommitRetaining();
        Household->ReQueryAndRelocate(QStringLiteral("ID"));
        Results->ReQuery();
        Conversion->ReQuery();
        CalcActExecute();
    };
    Household->AfterDelete = [this](TDataSet*) {
        DM->MainTR.CommitRetaining();
        Results->ReQuery();
    };
    Household->SetDataSource(SourceSource);
    HouseholdSource = new TDataSource(Household);

    // One factor row belongs to the waste itself rather than to a source, so a change made while
    // one source is current shows for the waste's other sources too.
    Conversion = CreateInventoryDataSet(QStringLiteral("B1001OT"), QStringLiteral("B1001OT"));
    Conversion->CanDelete = false;
    Conversion->BeforePost = [this](TDataSet* row) {
        if (row->FieldByName(QStringLiteral("ID"))->IsNull())
            row->FieldByName(QStringLiteral("ID"))->SetAsString(DM->NewId());
        // ID1 is the column the query compares with the waste's ID_WASTE; a row posted without it
        // would vanish at the next load.
        if (row->FieldByName(QStringLiteral("ID1"))->IsNull())
            row->FieldByName(QStringLiteral("ID1"))->SetAsString(CurrentText(Wastes, "ID_WASTE"));
    };
    Conversion->SetDataSource(WasteSource);
    ConversionSource = new TDataSource(Conversion);

    Placement = CreateInventoryDataSet(QStringLiteral("WASTE_TEMPSTORE"), QStringLiteral("WASTE_TEMPSTORE"), {}, false);
    // The places stay editable even where the rest of the window is read-only.
    Placement->CanEdit = Placement->CanInsert = Placement->CanDelete = true;
    Placement->AutoGen = true;
    // AddPlacement() clears Idle around its append; an append coming from elsewhere, such as the
    // grid, is refused here.
    Placement->OnNewRecord = [this](TDataSet*) {
        if (Idle)
            throw EAbort();
    };
    // These fields are computed in memory and are not columns of WASTE_TEMPSTORE. They are added
    // before the set is opened, so that OnCalcFields can fill them.
    for (const char* name : {"NR", "CVK_OB_KO", "CV1_OB_KO", "REALM_S", "REALV_S"})
        Placement->AddField<TFloatField>(QString::fromLatin1(name), fkCalculated);
    // The figures depend on the hazard class of the current waste as well as on the site, so the
    // same site can show different numbers under another waste. With no waste row or no class, the
    // cells stay empty.
    Placement->OnCalcFields = [this](TDataSet* row) {
        const QVariant hazard = Wastes->IsEmpty() ? QVariant() : Wastes->FieldByName(QStringLiteral("KL_OP"))->AsVariant();
        if (hazard.toString().isEmpty())
            return;
        const TSiteFigures figures =
            SiteRowFigures(LimitId, WS.Year, row->FieldByName(QStringLiteral("KL_ID"))->AsString(), hazard, QString());
        // A figure that could not be determined leaves its cell null, which keeps "unknown" apart
        // from a real zero.
        if (figures.PlannedForClass.isValid())
            row->FieldByName(QStringLiteral("NR"))->SetAsFloat(figures.PlannedForClass.toDouble());
        if (figures.CapacityForClass.isValid())
            row->FieldByName(QStringLiteral("CVK_OB_KO"))->SetAsFloat(figures.CapacityForClass.toDouble());
    };
    Placement->SetDataSource(SourceSource);
    PlacementSource = new TDataSource(Placement);
}

// Placement is absent from the list, so it keeps the rights createDataSets() gave it. This must
// run after createDataSets(), which sets up the sets it changes.
void TSuperCalcWnd::readOnlyDocked()
{
    for (TkvIBDataSet* set : {Wastes, Sources, Totals, Results, Household, Conversion})
        set->CanEdit = set->CanInsert = set->CanDelete = false;
}

// The general test for changing calculations, read by UpdateActions() and SetViewActExecute(). The
// storage places have their own exception in UpdateActions().
bool TSuperCalcWnd::editable() const
{
    return !WS.ReadOnly && !HostMode();
}

// An empty or non-numeric CALCMETOD converts to 0, which RowChanged() treats as "no method
// chosen".
int TSuperCalcWnd::currentMethod() const
{
    return CurrentText(Sources, "CALCMETOD").toInt();
}

int TSuperCalcWnd::wasteUnit() const
{
    return CurrentText(Wastes, "KEI").toInt();
}

// The actions are created before the panels, because the pages take them by index or pointer for
// their buttons: methodPage() needs SelEIActs, SelNMD1Act, SelNorm1Act and MetAct. The print menus
// are built here but attached to the button later, in SetViewActExecute().
void TSuperCalcWnd::buildWindow()
{
    const auto action = [this](const QString& caption, const char* name, const QKeySequence& keys, auto slot) {
        return AddWindowAction(this, caption, name, keys, slot);
    };
    CloseAct->setToolTip(QStringLiteral("Закрыть окно"));
    SetViewAct = action(QStringLiteral("Количество"), "SetViewAct", QKeySequence(), [this] { SetViewActExecute(); });
    // One action serves two grids, and the open page decides which kind of row is added. The else
    // branch covers all other pages, but UpdateActions() enables the action only with the
    // household or the places grid active.
    AddAct = action(QStringLiteral("Ввод"), "AddAct", QKeySequence(Qt::Key_Insert), [this] {
        if (PageControl->currentIndex() == HouseholdPage)
            AddHouseholdObject();
        else
            AddPlacement();
    });
    AddAct->setToolTip(QStringLiteral("Ввод объекта накопления ТБО"));
    DelAct = action(QStringLiteral("Удалить"), "DelAct", QKeySequence(Qt::CTRL | Qt::Key_Delete), [this] { DeleteCurrent(); });
    DelAct->setToolTip(QStringLiteral("Удалить объект накопления ТБО"));
    FillInAct = action(QStringLiteral("Заполнить"), "FillInAct", QKeySequence(), [this] { FillInActExecute(); });
    CalcGrNormAct = action(QStringLiteral("Гр. норматив"), "CalcGrNormAct", QKeySequence(), [this] { CalcGrNormActExecute(); });
    CalcGrNormAct->setToolTip(QStringLiteral("Расчет группового норматива"));
    CalcGrNormAct->setCheckable(true);
    CalcAct = action(QStringLiteral("Расчет"), "CalcAct", QKeySequence(), [this] { CalcActExecute(); });
    CalcAct->setToolTip(QStringLiteral("Расчитать количество (объем) образования отхода"));
    // Runs the same calculation as CalcAct. It is a separate action because UpdateActions()
    // enables it under a stricter condition, the setting for outside methods.
    MetAct = action(QStringLiteral("Методика расчета"), "MetAct", QKeySequence(), [this] { CalcActExecute(); });
    MetAct->setToolTip(QStringLiteral("Расчет объема образования отхода по методике"));
    ClearCalcAct = action(QStringLiteral("Очистить"), "ClearCalcAct", QKeySequence(), [this] { ClearCalcActExecute(); });
    ClearCalcAct->setToolTip(QStringLiteral("Очистить расчет"));
    CalcGrAct = action(QStringLiteral("Расчет"), "CalcGrAct", QKeySequence(), [this] { CalcGrActExecute(); });
    SelNMD1Act = action(QStringLiteral("..."), "SelNMD1Act", QKeySequence(), [this] { SelNMDActExecute(); });
    SelNMD1Act->setToolTip(QStringLiteral("Нормативно-методическая документация"));
    SelNorm1Act = action(QStringLiteral("Выбор норматива образования отхода"), "SelNorm1Act", QKeySequence(),
                         [this] { SelNormActExecute(); });
    SelectEIAct = action(QStringLiteral("Единица измерения"), "SelectEIAct", QKeySequence(), [this] { SelectEIActExecute(); });
    // Tag n lands at index n - 1. Tags 7 and 8 go to a different handler from 1 to 6, so the tag
    // is captured by value in each slot.
    for (int tag = 1; tag <= 8; ++tag) {
        const QByteArray name = "SelEI" + QByteArray::number(tag) + "Act";
        QAction* unit = action(QStringLiteral("..."), name.constData(), QKeySequence(), [this, tag] {
            if (tag >= 7)
                SelEExtActExecute(tag);
            else
                SelEIActExecute(tag);
        });
        SelEIActs.append(unit);
    }
    // Tag 2 is also an entry of the popup menus on the pages of methods 1 and 2. RowChanged()
    // gives it a readable caption there and an empty one elsewhere.
    SelEIActs[1]->setText(QString());

    BuildFileMenu({});
    ToolBar->addAction(SetViewAct);
    ToolBar->addAction(PeriodAct);
    ToolBar->addAction(FindAct);
    ToolBar->addAction(AddAct);
    ToolBar->addAction(DelAct);
    ToolBar->addAction(FillInAct);
    ToolBar->addAction(CalcGrNormAct);
    PrintButton = new QToolButton(ToolBar);
    PrintButton->setObjectName(QStringLiteral("PrintButton"));
    PrintButton->setText(QStringLiteral("Печать"));
    PrintButton->setPopupMode(QToolButton::InstantPopup);
    QAction* printTool = ToolBar->addWidget(PrintButton);
    printTool->setObjectName(QStringLiteral("PrintTool"));
    PrintButton->setEnabled(WS.AppType == 1);
    buildPrintMenus();
    AddCloseButton();
    FillMenu = new QMenu(this);
    FillMenu->setObjectName(QStringLiteral("FillMenu"));

    auto* splitter = new QSplitter(Qt::Horizontal, this);
    auto* left = new QWidget(splitter);
    auto* leftColumn = new QVBoxLayout(left);
    leftColumn->setContentsMargins(0, 0, 0, 0);
    KVGrid = NewWatchedGrid(left, "KVGrid", this);
    KVGrid->ReadOnly = true;
    AddGridColumns(KVGrid, {{"KTV", "Код отхода", "Код отхода по РККО", 75},
                            {"NKTV", "Наименование", "Наименование отхода по РККО", 200},
                            {"KL_OP", "Кл. оп.", "Класс опасности", 40}});
    KVGrid->SetDataSource(WasteSource);
    // Highlighted cells keep the grid's own colours, so the selected row stays visible whatever
    // kind of waste it holds.
    KVGrid->OnGetCellParams = [this](QObject*, TField*, QFont&, QColor& font, QColor& background, bool highlight) {
        if (!highlight)
            KindColours(Wastes, font, background);
    };
    leftColumn->addWidget(KVGrid, 1);
    const auto legend = [left, leftColumn](const char* text, const char* name) {
        auto* label = new QLabel(QString::fromUtf8(text), left);
        label->setObjectName(QString::fromLatin1(name));
        // Without this the label would not paint its own background, and the colour set by
        // ColourLegend() would not show.
        label->setAutoFillBackground(true);
        label->setMargin(3);
        leftColumn->addWidget(label);
        return label;
    };
    SecondLegend = legend("Вторичные отходы", "SecondLegend");
    HouseholdLegend = legend("Твердые бытовые отходы", "HouseholdLegend");
    OtherLegend = legend("Прочие отходы", "OtherLegend");

    // The creation order fixes the splitter's indexes: the waste list is 0, the sources 1 and the
    // summary 2. The last two get equal stretch because SetViewActExecute() shows one of them at a
    // time in the same place.
    RightPanel = buildSources(splitter);
    SummaryPanel = buildSummary(splitter);
    splitter->setStretchFactor(0, 2);
    splitter->setStretchFactor(1, 5);
    splitter->setStretchFactor(2, 5);
    splitter->setSizes({340, 900, 900});
    Body->addWidget(splitter, 1);
    // In the host these tools are moved to the host's bar. Adding and deleting are hidden here,
    // and UpdateActions() keeps them disabled, since its condition excludes host mode.
    if (HostMode()) {
        MoveToolsToHost({SetViewAct, PeriodAct, FindAct, printTool});
        for (QAction* hidden : {AddAct, DelAct}) {
            hidden->setVisible(false);
            hidden->setEnabled(false);
        }
    }
}

// Stacks the source grid, the method chooser, the method pages and the conversion line. CalcBox
// has to exist before RowChanged() first runs, and so does PageControl, whose pages are built at
// once.
QWidget* TSuperCalcWnd::buildSources(QWidget* parent)
{
    auto* panel = new QWidget(parent);
    panel->setObjectName(QStringLiteral("RightPanel"));
    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(0, 0, 0, 0);
    DBGrid = NewWatchedGrid(panel, "DBGrid", this);
    DBGrid->ReadOnly = true;
    // The raw material column is bound to one of two code fields, decided once when the window is
    // built; a later change of Guideline2014 does not switch it.
    AddGridColumns(DBGrid, {{"NZ", "№ цеха", "Номер цеха", 45},
                            {"KP", "Код пр-ва", "Код производства", 60},
                            {"KTP", "Код тех.пр.", "Код технологического процесса", 60},
                            {"KTO", "Код тех.оп.", "Код технологической операции", 60},
                            {WS.Guideline2014 ? "KOBS34" : "KOBS", "Код сырья", "Код сырья по ОКДП 2", 60},
                            {"KOBM34", "Код прод-ции", "Код продукции по ОКДП 2", 60},
                            {"nimage", "", "Принадлежность", 20}});
    DBGrid->SetDataSource(SourceSource);
    DBGrid->OnDrawColumnCell = [this](QObject*, QPainter& painter, const QRect& rect, int dataCol, TColumn*, TGridDrawState) {
        // Column 6 is the last one, "nimage". Moving or inserting columns above means changing
        // this number, or the marks are painted over another field.
        if (dataCol != 6 || !Sources->Active() || Sources->IsEmpty())
            return;
        // The fill covers any text in the cell, as NIMAGE holds a digit. The mark is then centred
        // vertically: a row 20 pixels high gives an offset of (20 - 14) / 2 = 3, and a row lower
        // than the picture gives 0.
        painter.fillRect(rect, palette().base());
        painter.drawPixmap(rect.topLeft() + QPoint(3, std::max(0, (rect.height() - 14) / 2)),
                           BelongingPicture(CurrentText(Sources, "ATTRIB").toInt()));
    };
    column->addWidget(DBGrid, 1);

    auto* methodRow = new QHBoxLayout;
    methodRow->addWidget(new QLabel(QStringLiteral("Метод расчета:"), panel));
    CalcBox = new QComboBox(panel);
    CalcBox->setObjectName(QStringLiteral("CalcBox"));
    CalcBox->addItems(MethodNames());
    CalcBox->setCurrentIndex(-1);
    // Qt emits activated for the user's choice and not for setCurrentIndex(), so showing a
    // source's stored method in RowChanged() does not count as changing it.
    connect(CalcBox, &QComboBox::activated, this, [this](int index) { ShowingErrors(this, [this, index] { CalcBoxChange(index); })(); });
    methodRow->addWidget(CalcBox, 1);
    for (QAction* tool : {CalcAct, ClearCalcAct}) {
        auto* button = new QToolButton(panel);
        button->setDefaultAction(tool);
        methodRow->addWidget(button);
    }
    column->addLayout(methodRow);

    PageControl = new QTabWidget(panel);
    PageControl->setObjectName(QStringLiteral("PageControl"));
    column->addWidget(PageControl, 1);
    buildPages();

    ConversionPanel = new QWidget(panel);
    ConversionPanel->setObjectName(QStringLiteral("ConversionPanel"));
    auto* conversion = new QHBoxLayout(ConversionPanel);
    ConversionLabel = new QLabel(ConversionPanel);
    ConversionLabel->setObjectName(QStringLiteral("ConversionLabel"));
    FactorEdit = NewFieldEdit(ConversionPanel, ConversionSource, "WP", false);
    FactorEdit->setObjectName(QStringLiteral("FactorEdit"));
    FactorUnit = new QLabel(ConversionPanel);
    conversion->addWidget(ConversionLabel);
    conversion->addWidget(FactorEdit);
    conversion->addWidget(FactorUnit);
    conversion->addSpacing(20);
    conversion->addWidget(new QLabel(QStringLiteral("Количество:"), ConversionPanel));
    TonnesEdit = NewFieldEdit(ConversionPanel, ResultSource, "NT", true);
    TonnesEdit->setObjectName(QStringLiteral("TonnesEdit"));
    conversion->addWidget(TonnesEdit);
    // A second tonnes field in the same place, bound to the waste row instead of the result row.
    // It starts hidden, so the line first shows the amount of the current source.
    GroupTonnesEdit = NewFieldEdit(ConversionPanel, WasteSource, "NT", true);
    GroupTonnesEdit->setObjectName(QStringLiteral("GroupTonnesEdit"));
    GroupTonnesEdit->hide();
    conversion->addWidget(GroupTonnesEdit);
    conversion->addWidget(new QLabel(QStringLiteral("т."), ConversionPanel));
    conversion->addStretch(1);
    column->addWidget(ConversionPanel);
    return panel;
}

// The tab order is a contract: 0 is the information page, tab n is method n, and the group and
// places pages come last. RowChanged() and ChangeAP() turn method numbers into tab indexes on that
// basis, so a tab inserted anywhere before the end would shift them.
void TSuperCalcWnd::buildPages()
{
    auto* info = new QWidget(PageControl);
    auto* infoForm = new QFormLayout(info);
    const std::pair<const char*, const char*> infoFields[] = {
        {"PNAME", "Цех:"}, {"NKP", "Производство:"}, {"NKTP", "Тех. процесс:"}, {"NKTO", "Тех. операция:"},
        {"NAME34", "Сырье:"}, {"NKOBM", "Продукция:"}};
    for (const auto& [field, label] : infoFields)
        infoForm->addRow(QString::fromUtf8(label), NewFieldEdit(info, SourceSource, field, true));
    for (int attribute = 0; attribute < static_cast<int>(std::size(AttributeTexts)); ++attribute) {
        auto* picture = new QLabel(info);
        picture->setPixmap(BelongingPicture(attribute));
        infoForm->addRow(picture, new QLabel(QString::fromUtf8(AttributeTexts[attribute]), info));
    }
    PageControl->addTab(info, QStringLiteral("Информация"));
    for (int method = 1; method <= MethodCount; ++method)
        PageControl->addTab(method == HouseholdMethod ? householdPage() : methodPage(method), QStringLiteral("Расчет"));
    PageControl->addTab(groupPage(), QStringLiteral("Расчет"));
    PageControl->addTab(placesPage(), QStringLiteral("Места накопления"));
    // Connected after the tabs are in place, so that adding them does not run UpdateActions() on a
    // half-built set of pages.
    connect(PageControl, &QTabWidget::currentChanged, this, [this] { UpdateActions(); });
}

// Turns one MethodPages entry into a form whose edits are bound to the current result row. Several
// methods reuse the same columns under different labels, so all pages look at the same record and
// only the page of the row's method gives its values the right meaning.
QWidget* TSuperCalcWnd::methodPage(int method)
{
    auto* page = new QWidget(PageControl);
    page->setObjectName(QStringLiteral("Page%1").arg(method));
    auto* form = new QFormLayout(page);
    form->addRow(new QLabel(QStringLiteral("<b>") + MethodName(method) + QStringLiteral("</b>"), page));
    const TMethodPage* spec = std::find_if(std::begin(MethodPages), std::end(MethodPages),
                                           [method](const TMethodPage& candidate) { return candidate.Method == method; });
    for (const TPageField& field : spec->Fields) {
        auto* row = new QHBoxLayout;
        TDBEdit* edit = NewFieldEdit(page, ResultSource, field.Field, field.Computed);
        row->addWidget(edit, 1);
        if (*field.UnitField)
            row->addWidget(NewFieldEdit(page, ResultSource, field.UnitField, true), 1);
        if (field.UnitTag) {
            auto* button = new QToolButton(page);
            button->setDefaultAction(SelEIActs[field.UnitTag - 1]);
            row->addWidget(button);
        }
        if (QLatin1String(field.Field) == QLatin1String("NMD1")) {
            auto* button = new QToolButton(page);
            button->setDefaultAction(SelNMD1Act);
            row->addWidget(button);
        }
        auto* label = new QLabel(QString::fromUtf8(field.Label), page);
        // The unit cells of the three-year page are recognised by their label text, so changing
        // "т." in MethodPages means changing it here as well. YearTonnes receives the label and
        // then its edit for each match.
        if (method == StatisticalYearsMethod && QString::fromUtf8(field.Label) == QStringLiteral("т.")) {
            YearTonnes << label << edit;
        }
        form->addRow(label, row);
    }
    if (method == StatisticalYearsMethod) {
        const char* extra[] = {"NRM1", "NRM2", "NRM3", "NP1", "NP2", "NP3"};
        for (const char* field : extra) {
            // The second letter tells the two groups apart: "NRM1" has R and is labelled as raw
            // material, "NP1" has P and is labelled as products.
            const bool rawMaterial = field[1] == 'R';
            auto* label = new QLabel(rawMaterial ? QStringLiteral("исп. сырья") : QStringLiteral("вып. продукции"), page);
            TDBEdit* edit = NewFieldEdit(page, ResultSource, field, false);
            // The widgets are created in either case and hidden when the 2014 guideline is not in
            // force, so the choice is fixed for the life of the window.
            label->setVisible(WS.Guideline2014);
            edit->setVisible(WS.Guideline2014);
            form->addRow(label, edit);
        }
    }
    auto* buttons = new QHBoxLayout;
    // The pages of methods 1 and 2 get a popup holding the unit picker with tag 2 and the norm
    // picker, the second of which needs the outside methods.
    if (method == 1 || method == 2) {
        auto* choose = new QToolButton(page);
        choose->setText(QStringLiteral("Выбор"));
        auto* menu = new QMenu(choose);
        menu->addAction(SelEIActs[1]);
        menu->addAction(SelNorm1Act);
        connect(choose, &QToolButton::clicked, this, [choose, menu] { menu->popup(choose->mapToGlobal(choose->rect().bottomRight())); });
        buttons->addWidget(choose);
    }
    auto* print = new QToolButton(page);
    // This page's button starts the calculation through MetAct instead of printing. The other
    // pages get an action of their own, whose tag selects the template in PrintCMActExecute().
    if (method == OutsideMethod) {
        print->setDefaultAction(MetAct);
    } else {
        const int tag = CalculationPrintTag(method);
        QAction* pageAct = AddWindowAction(this, QStringLiteral("Печать"),
                                           QByteArray("Print" + QByteArray::number(tag - 55) + "Act").constData(),
                                           QKeySequence(), [this, tag] { PrintCMActExecute(tag); });
        pageAct->setData(tag);
        PageActs.append(pageAct);
        print->setDefaultAction(pageAct);
    }
    buttons->addWidget(print);
    buttons->addStretch(1);
    form->addRow(buttons);
    return page;
}

// The top line shows the result for the source as a whole, read from Results and Conversion, while
// the grid and the form below it show single household objects. Posting an object recalculates the
// whole, through the AfterPost handler in createDataSets().
QWidget* TSuperCalcWnd::householdPage()
{
    auto* page = new QWidget(PageControl);
    page->setObjectName(QStringLiteral("Page9"));
    auto* column = new QVBoxLayout(page);
    auto* totals = new QHBoxLayout;
    totals->addWidget(new QLabel(QStringLiteral("<b>") + MethodName(HouseholdMethod) + QStringLiteral("</b>"), page));
    totals->addWidget(NewFieldEdit(page, ResultSource, "N3", true));
    totals->addWidget(new QLabel(QStringLiteral("м3"), page));
    totals->addWidget(NewFieldEdit(page, ResultSource, "NT", true));
    totals->addWidget(new QLabel(QStringLiteral("т"), page));
    totals->addWidget(NewFieldEdit(page, ConversionSource, "WP", true));
    totals->addWidget(new QLabel(QStringLiteral("т/м3"), page));
    column->addLayout(totals);
    TBOGrid = NewWatchedGrid(page, "TBOGrid", this);
    AddGridColumns(TBOGrid, {{"KON", "Код объекта", "Код объекта", 70},
                             {"NKON", "Наименование", "Наименование объекта накопления бытовых отходов", 200},
                             {"DI", "Местонахождение объекта", "Местонахождение объекта", 150}});
    // The code and name come from the classifier pick in AddHouseholdObject(), so the grid locks
    // them; the location can be typed in directly.
    TBOGrid->Column(0)->SetReadOnly(true);
    TBOGrid->Column(1)->SetReadOnly(true);
    TBOGrid->SetDataSource(HouseholdSource);
    column->addWidget(TBOGrid, 1);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Количество единиц измерения:"), NewFieldEdit(page, HouseholdSource, "KOL", false));
    auto* norm = new QHBoxLayout;
    norm->addWidget(NewFieldEdit(page, HouseholdSource, "NAMER", true));
    norm->addWidget(NewFieldEdit(page, HouseholdSource, "NNRE1", true));
    norm->addWidget(new QLabel(QStringLiteral("т"), page));
    norm->addWidget(NewFieldEdit(page, HouseholdSource, "NNRE2", true));
    norm->addWidget(new QLabel(QStringLiteral("м3"), page));
    form->addRow(QStringLiteral("Норма накопления на расчетную единицу:"), norm);
    form->addRow(QStringLiteral("коэффициент:"), NewFieldEdit(page, HouseholdSource, "KOEFF", false));
    auto* amount = new QHBoxLayout;
    amount->addWidget(NewFieldEdit(page, HouseholdSource, "OB_OTX1", true));
    amount->addWidget(new QLabel(QStringLiteral("т"), page));
    amount->addWidget(NewFieldEdit(page, HouseholdSource, "OB_OTX2", true));
    amount->addWidget(new QLabel(QStringLiteral("м3"), page));
    form->addRow(QStringLiteral("Объем образования отхода:"), amount);
    column->addLayout(form);
    const int tag = CalculationPrintTag(HouseholdMethod);
    QAction* pageAct = AddWindowAction(this, QStringLiteral("Печать"), "Print33Act", QKeySequence(),
                                       [this, tag] { PrintCMActExecute(tag); });
    pageAct->setData(tag);
    PageActs.append(pageAct);
    auto* print = new QToolButton(page);
    print->setDefaultAction(pageAct);
    column->addWidget(print, 0, Qt::AlignLeft);
    return page;
}

// All fields are bound to the waste row, not to a source, because a group norm covers the waste
// across its sources. ChangeAP() shows this page in place of a method page while the group norm is
// switched on.
QWidget* TSuperCalcWnd::groupPage()
{
    auto* page = new QWidget(PageControl);
    page->setObjectName(QStringLiteral("GroupPage"));
    auto* form = new QFormLayout(page);
    form->addRow(new QLabel(QStringLiteral("<b>Групповой норматив образования отходов</b>"), page));
    auto* norm = new QHBoxLayout;
    norm->addWidget(NewFieldEdit(page, WasteSource, "NORM", true));
    norm->addWidget(NewFieldEdit(page, WasteSource, "NKEI1", true));
    form->addRow(QStringLiteral("Норматив:"), norm);
    auto* fact = new QHBoxLayout;
    fact->addWidget(NewFieldEdit(page, WasteSource, "FACT", true));
    fact->addWidget(NewFieldEdit(page, WasteSource, "NKEI", true));
    form->addRow(QStringLiteral("Количество:"), fact);
    auto* calc = new QToolButton(page);
    calc->setDefaultAction(CalcGrAct);
    form->addRow(calc);
    return page;
}

// Shows the result's N3, the amount to be placed, above the sites chosen for the source, so the
// planned figures can be compared with it.
QWidget* TSuperCalcWnd::placesPage()
{
    auto* page = new QWidget(PageControl);
    page->setObjectName(QStringLiteral("PlacesPage"));
    auto* column = new QVBoxLayout(page);
    auto* planned = new QHBoxLayout;
    planned->addWidget(new QLabel(QStringLiteral("Предполагается к накоплению, т:"), page));
    planned->addWidget(NewFieldEdit(page, ResultSource, "N3", true));
    planned->addStretch(1);
    column->addLayout(planned);
    PlaceGrid = NewWatchedGrid(page, "PlaceGrid", this);
    AddGridColumns(PlaceGrid, {{"KOVX", "Код", "Код объекта временного хранения (накопления)", 60},
                               {"NKOVX", "Наименование", "Наименование объекта", 200},
                               {"CVK_OB_KO", "Вместимость, т", "Вместимость с учетом класса опасности, т", 90},
                               {"NR", "Использовано, т", "Использовано, т", 90},
                               {"LVALLK_HRAN_SP", "Планируется, т",
                                "Планируется к размещению с учетом класса опасности, т", 90}});
    // The first four columns are picked or computed values. The last, LVALLK_HRAN_SP, is the one
    // the user fills in.
    for (int i = 0; i < 4; ++i)
        PlaceGrid->Column(i)->SetReadOnly(true);
    PlaceGrid->SetDataSource(PlacementSource);
    column->addWidget(PlaceGrid, 1);
    return page;
}

// The rows are read-only because they come from the WASTE_CALCRES procedure through Totals, which
// is itself closed to editing.
QWidget* TSuperCalcWnd::buildSummary(QWidget* parent)
{
    auto* panel = new QWidget(parent);
    panel->setObjectName(QStringLiteral("SummaryPanel"));
    auto* form = new QFormLayout(panel);
    form->addRow(new QLabel(QStringLiteral("<b>Способы расчета количества (объема) образования отхода</b>"), panel));
    for (const auto& [field, caption] : SummaryRows)
        form->addRow(QString::fromUtf8(caption), NewFieldEdit(panel, TotalSource, field, true));
    return panel;
}

// Reloads everything for the current year and project. Details are closed before the masters they
// depend on and opened after them, so each query finds the master row that supplies its
// parameters. The year is read from WS again on each call, which makes this the method to call
// after the year changes.
void TSuperCalcWnd::UpdateData()
{
    Scope.Year = WS.Year;
    const int year = WS.Year;
    for (TkvIBDataSet* set : {Placement, Conversion, Household, Totals, Results, Sources})
        set->Close();
    // Opening the sets moves their cursors and fires AfterScroll. The flag makes RowChanged()
    // return at once meanwhile; otherwise it would work with details that are still closed. One
    // explicit call at the end does the work for the final position.
    Scrolling = true;
    OpenWasteRows(QStringLiteral("WKIND in (2,3,4)"), QStringLiteral("WKIND in (2,3,4)"));
    // The left join keeps sources that have no WASTE_ATTRIBUTE row; their WA_ID is null, and the
    // new-record handlers refuse results and household objects for them. A source with several
    // attribute rows appears once for each, which is why the result key is WA_ID and not the
    // source's ID.
    OpenNamed(Sources, {QStringLiteral(
                            "select W.ID, W.IDM, W.NZ, W.KP, W.KTP, W.KTO, W.KOBS, W.KOBM, W.KODP, W.PNAME, W.NKP, W.NKTP, "
                            "W.NKTO, (select S.NAMEGOST from SPRPSR S where S.ID = W.ID_WASTECATPR) as NKOBS, W.NKOBM, "
                            "W.GOST, W.NAMEGOST, W.NAME, W.OBJ, W.KCP, W.CODE, W.SECOND_WID, W.NORM, W.FACT, W.KEI, "
                            "W.NKEI, W.KOLS, W.KOBS34, W.KOBM34, W.NAME34, A.ID as WA_ID, A.ATTRIB, A.CALCMETOD, "
                            "cast(case A.ATTRIB when 1 then '1' when 2 then '2' when 3 then '3' when 4 then '4' "
                            "when 5 then '5' else '0' end as varchar(10)) as NIMAGE "
                            "from WASTE_TECHNO W left join WASTE_ATTRIBUTE A on A.IDM = W.ID "
                            "where W.IDM = :ID order by W.NZ, A.ID"),
                        {}});
    // WA_ID comes from the current source row through the master link, while the project and year
    // are fixed for this load.
    OpenNamed(Results, {QStringLiteral("select * from WASTE_CALCRESULT where ID = :WA_ID and ID_LIMIT = :pLIMIT and "
                                       "YEAR_ = :pYEAR"),
                        {{QStringLiteral("pLIMIT"), LimitId}, {QStringLiteral("pYEAR"), year}}});
    OpenNamed(Totals, {QStringLiteral("select * from WASTE_CALCRES(:ID, :pLIMIT, :pYEAR)"),
                       {{QStringLiteral("pLIMIT"), LimitId}, {QStringLiteral("pYEAR"), year}}});
    // Filtered by source and year, not by project, so household objects entered under one project
    // also appear under another for the same source and year.
    OpenNamed(Household, {QStringLiteral("select * from WASTE_TBO where IDM = :WA_ID and YEAR_ = :pYEAR order by KON"),
                          {{QStringLiteral("pYEAR"), year}}});
    OpenNamed(Conversion, {QStringLiteral("select * from B1001OT where ID1 = :ID_WASTE"), {}});
    // Tied to the source's own ID rather than WA_ID, and to the project but not the year. Rows of
    // one source that differ in their attribute therefore share the same places.
    OpenNamed(Placement, {QStringLiteral("select * from WASTE_TEMPSTORE where ID_NZ = :ID and ID_LIMIT = :pLIMIT"),
                          {{QStringLiteral("pLIMIT"), LimitId}}});
    // Working values show three decimals, and tonnes, norms and totals six: 0.5 appears as 0.500
    // among the inputs and as 0.500000 in NT.
    SetFormats(Results, {QStringLiteral("N1"), QStringLiteral("N2"), QStringLiteral("N3"), QStringLiteral("N4"),
                         QStringLiteral("N5"), QStringLiteral("N6"), QStringLiteral("NRM1"), QStringLiteral("NRM2"),
                         QStringLiteral("NRM3"), QStringLiteral("NP1"), QStringLiteral("NP2"), QStringLiteral("NP3")},
               QStringLiteral("#0.000"));
    SetFormats(Results, {QStringLiteral("NT")}, QStringLiteral("#0.000000"));
    SetFormats(Wastes, {QStringLiteral("NORM"), QStringLiteral("FACT")}, QStringLiteral("#0.000000"));
    SetFormats(Totals, {QStringLiteral("R1"), QStringLiteral("R2"), QStringLiteral("R3"), QStringLiteral("R4"),
                        QStringLiteral("R5"), QStringLiteral("R6"), QStringLiteral("R7"), QStringLiteral("R9"),
                        QStringLiteral("R10"), QStringLiteral("R11"), QStringLiteral("R12"), QStringLiteral("R13")},
               QStringLiteral("#0.000000"));
    SetFormats(Placement, {QStringLiteral("NR"), QStringLiteral("CV1_OB_KO"), QStringLiteral("CVK_OB_KO")},
               QStringLiteral("#0.000000"));
    Scrolling = false;
    ShowTitle();
    RowChanged();
}

// Runs after each move in Wastes or Sources and brings the lower half into line with the new row.
// The guard also covers calls that come before Sources is open. In the amounts view the method
// page is left alone, as it is hidden; SetViewActExecute() calls this again on the way back.
void TSuperCalcWnd::RowChanged()
{
    if (Scrolling || !Sources || !Sources->Active())
        return;
    for (int grid = 1; grid <= 3; ++grid)
        ResizeColumns(grid);
    if (!AmountsView) {
        CheckGroupNorm();
        const int method = currentMethod();
        const QSignalBlocker blocker(CalcBox);
        // Method numbers start at 1 and box indexes at 0, so method 10 selects item 9. No method
        // clears the box, and a number above MethodCount falls back to the first item.
        CalcBox->setCurrentIndex(method <= 0 ? -1 : method > MethodCount ? 0 : method - 1);
        // Goes back from the box index to the tab: method 3 gives index 2 and page 3. An empty box
        // leads to the information page.
        ChangeAP(CalcBox->currentIndex() < 0 ? InfoPage : CalcBox->currentIndex() + 1);
    }
    const int page = PageControl->currentIndex();
    SelEIActs[1]->setText(page == 1 || page == 2 ? QStringLiteral("Выбор единицы измерения") : QString());
    UpdateActions();
}

// Hides every tab except the first and the last, the information and places pages, and then
// reveals the one that applies. A checked group norm takes precedence over the page asked for, so
// callers need not test for it. A page number out of range leaves just the two permanent tabs to
// choose from.
void TSuperCalcWnd::ChangeAP(int page)
{
    const int count = PageControl->count();
    for (int i = 1; i <= count - 2; ++i)
        PageControl->setTabVisible(i, false);
    // Checked alone is not enough: a group norm action that has been disabled for this row while
    // still checked must not bring up the group page.
    if (CalcGrNormAct->isEnabled() && CalcGrNormAct->isChecked()) {
        PageControl->setTabVisible(GroupPage, true);
        PageControl->setCurrentIndex(GroupPage);
    } else if (page >= 0 && page <= count - 1) {
        PageControl->setTabVisible(page, true);
        PageControl->setCurrentIndex(page);
    }
    CheckConversion();
}

// Switches between calculation and amounts. The button's caption names the view a click would lead
// to, not the one on screen. Filling in from a project belongs to the calculation view, and each
// view has its own print menu.
void TSuperCalcWnd::SetViewActExecute()
{
    AmountsView = !AmountsView;
    RightPanel->setVisible(!AmountsView);
    SummaryPanel->setVisible(AmountsView);
    if (AmountsView) {
        SetViewAct->setText(QStringLiteral("Расчет"));
        SetViewAct->setToolTip(StandardsTitle);
        FillInAct->setEnabled(false);
        PrintButton->setMenu(ShortPrintMenu);
    } else {
        SetViewAct->setText(QStringLiteral("Количество"));
        SetViewAct->setToolTip(QStringLiteral("Количество образования отходов"));
        FillInAct->setEnabled(editable());
        PrintButton->setMenu(MainPrintMenu);
        // Row changes made in the amounts view did not update the method page, so it is brought up
        // to date on return.
        RowChanged();
    }
    PrintButton->setEnabled(WS.AppType == 1);
    ResizeColumns(0);
}

// Lets the user pick an object from the classifier and appends it to the current source. Only KON
// is set here: BeforePost adds the keys, and AfterPost commits and recalculates. A source without
// WA_ID is turned away before the picker opens.
void TSuperCalcWnd::AddHouseholdObject()
{
    if (CurrentText(Sources, "WA_ID").isEmpty())
        return;
    const THouseholdFilter filter = HouseholdObjectFilter(WS.Region);
    // The region is handed to the catalogue library for this pick and reset after it. The function
    // pointer is tested because the library may not be available.
    if (!filter.Region.isEmpty() && Siblings.CatSetParam)
        Siblings.CatSetParam("REG", ToWin1251(filter.Region).constData());
    const QString code = PickClassifierCode(QStringLiteral("klobo"), filter.EditFlag, 1, filter.Filter, QString());
    if (!filter.Region.isEmpty() && Siblings.CatSetParam)
        Siblings.CatSetParam("REG", "");
    if (code.isEmpty())
        return;
    // Opens the way past the OnNewRecord check for this one append. The guard sets Idle again even
    // if the append or post throws, so the grid cannot add rows afterwards.
    Idle = false;
    auto idleAgain = qScopeGuard([this] { Idle = true; });
    Household->Append();
    Household->FieldByName(QStringLiteral("KON"))->SetAsString(code);
    Household->Post();
}

// Asks for a storage site and appends a row for it under the current source. The row is tied by
// ID_NZ and ID_LIMIT, the two columns the Placement query filters on, and also carries the waste,
// its unit and the enterprise.
void TSuperCalcWnd::AddPlacement()
{
    if (CurrentText(Sources, "ID").isEmpty())
        return;
    if (Siblings.CatSetFactory)
        Siblings.CatSetFactory(ToWin1251(WS.Kodp).constData());
    const QString site = RunOpener(QStringLiteral("SelectStorageSite"),
                                   {CurrentText(Placement, "KL_ID"), SiteEnterpriseCondition(WS.Kodp), LimitId, 1, 1});
    SetToTop();
    if (site.isEmpty())
        return;
    Idle = false;
    auto idleAgain = qScopeGuard([this] { Idle = true; });
    Placement->Append();
    // Empty values are skipped, so those columns stay null instead of receiving an empty string.
    const auto set = [this](const char* field, const QString& value) {
        if (!value.isEmpty())
            Placement->FieldByName(QString::fromLatin1(field))->SetAsString(value);
    };
    set("ID", DM->NewId());
    set("IDM", CurrentText(Wastes, "ID_WASTE"));
    set("ID_LIMIT", LimitId);
    set("KEI", CurrentText(Wastes, "KEI"));
    set("KODP", WS.Kodp);
    set("REG", WS.Region);
    Placement->FieldByName(QStringLiteral("DATEN"))->SetAsDateTime(DateFromQt(Scope.PeriodStart));
    set("ID_NZ", CurrentText(Sources, "ID"));
    set("KL_ID", site);
    Placement->Post();
}

// Works on Household from the household page and on Placement from any other. Deletion is
// confirmed by the row's name, and an empty or closed set ends the call before the question.
void TSuperCalcWnd::DeleteCurrent()
{
    const bool household = PageControl->currentIndex() == HouseholdPage;
    TkvIBDataSet* set = household ? Household : Placement;
    if (!set->Active() || set->IsEmpty())
        return;
    if (Ask(QStringLiteral("Удалить ") + CurrentText(set, household ? "NKON" : "NKOVX") + QStringLiteral("?")) !=
        QMessageBox::Yes)
        return;
    set->Delete();
}

void TSuperCalcWnd::FillInActExecute()
{
    // The menu is filled again on each click, and ProjectIds is replaced along with it, so the ids
    // belong to the menu now on screen.
    ProjectIds = FillProjectMenu(FillMenu, QStringLiteral("Заполнить расчеты из ПНООЛР "), 900);
    FillMenu->popup(QCursor::pos());
}

// Triggers a menu entry by position, as if the user had clicked it; a position outside the menu is
// ignored. FillInActExecute() must have filled the menu first.
void TSuperCalcWnd::MenuProjectClick(int index)
{
    const QList<QAction*> items = FillMenu->actions();
    if (index >= 0 && index < items.size())
        items[index]->trigger();
}

void TSuperCalcWnd::ColourLegend()
{
    ColourKindLegend(OtherLegend, SecondLegend, HouseholdLegend);
}

// Gives the stretching columns of one grid the width that the fixed ones leave, with a minimum so
// that a narrow window does not collapse them. For the waste list, a viewport of 340 with columns
// of 75 and 40 leaves 340 - 75 - 40 - 17 = 208 for the name.
void TSuperCalcWnd::ResizeColumns(int grid)
{
    const auto width = [](TKVGrid* target) { return target->viewport()->width(); };
    switch (grid) {
    case 0:
        KVGrid->Columns()[1]->SetWidth(std::max(40, width(KVGrid) - KVGrid->Columns()[0]->Width() -
                                                       KVGrid->Columns()[2]->Width() - 17));
        break;
    case 1: {
        // 45 and 20 are the widths given to the first and last columns in buildSources() and must
        // change with them. At a width of 600, 518 remain: four columns get 518 / 5 = 103 and the
        // fifth takes the rest, 518 - 412 = 106, so the rounding loses no pixels.
        const int fifth = std::max(30, (width(DBGrid) - 45 - 20 - 17) / 5);
        for (int column = 1; column <= 4; ++column)
            DBGrid->Columns()[column]->SetWidth(fifth);
        DBGrid->Columns()[5]->SetWidth(std::max(30, width(DBGrid) - 45 - 20 - 17 - 4 * fifth));
        break;
    }
    case 2: TBOGrid->Columns()[1]->SetWidth(std::max(40, width(TBOGrid) - 70 - TBOGrid->Columns()[2]->Width() - 17)); break;
    case 3: {
        // With the initial widths the others take 17 + 60 + 3 * 90 = 347, so a viewport of 900
        // leaves 553 for the name.
        int others = 17;
        for (int column : {0, 2, 3, 4})
            others += PlaceGrid->Columns()[column]->Width();
        PlaceGrid->Columns()[1]->SetWidth(std::max(40, width(PlaceGrid) - others));
        break;
    }
    default: break;
    }
}

void TSuperCalcWnd::ResizeAll()
{
    // PlaceGrid is the last of the four grids to be created, so once it is set the others exist
    // too; a resize during construction stops here.
    if (!PlaceGrid)
        return;
    for (int grid = 0; grid <= 3; ++grid)
        ResizeColumns(grid);
}

// The one place that decides which editing actions are enabled, run after a row or tab change.
// Handlers such as DeleteCurrent() do not test the editing rights again, so a new action that
// changes data needs its condition here.
void TSuperCalcWnd::UpdateActions()
{
    if (!PageControl)
        return;
    const int page = PageControl->currentIndex();
    const bool hasSources = Sources->Active() && !Sources->IsEmpty();
    // The right page is not enough: its grid must be the active one, so that Insert and
    // Ctrl+Delete act on rows the user is working with.
    const bool onGrid = (page == HouseholdPage && activeGrid_ == TBOGrid) || (page == PlacesPage && activeGrid_ == PlaceGrid);
    const bool placesEditable = page == PlacesPage;   // the places stay editable when the rest is read-only
    // With WS.ReadOnly set, the places page still allows adding and deleting while the household
    // page does not. In the host neither does, whatever the page.
    const bool allowed = (editable() || placesEditable) && !HostMode();
    AddAct->setEnabled(allowed && hasSources && onGrid);
    DelAct->setEnabled(allowed && onGrid);
    const bool calc = editable();
    for (QAction* action : {CalcAct, CalcGrAct, ClearCalcAct, SelNMD1Act, SelectEIAct})
        action->setEnabled(calc);
    // The outside methods library's functions also need the installation's setting.
    MetAct->setEnabled(calc && OutsideMethods);
    SelNorm1Act->setEnabled(calc && OutsideMethods);
    for (int i = 0; i < SelEIActs.size(); ++i)
        SelEIActs[i]->setEnabled(calc);
    CalcBox->setEnabled(calc);
}

// Posts edits still open in these sets, so that printing and closing do not leave typed values
// behind. A set not yet created is skipped.
void TSuperCalcWnd::FinishEditing()
{
    for (TkvIBDataSet* set : {Wastes, Sources, Results, Household})
        if (set)
            PostPendingEdit(set);
}

void TSuperCalcWnd::showEvent(QShowEvent* event)
{
    TInventoryWnd::showEvent(event);
    FileToolBar->setVisible(!Docked());
    StatusBar->setVisible(!Docked());
    // The other captions are set once in buildPrintMenus(); these two are taken again at each
    // showing, so they follow the current guideline setting.
    PrintActs[12]->setText(StandardsPrintCaption(12, WS.Guideline2014));
    PrintActs[13]->setText(StandardsPrintCaption(13, WS.Guideline2014));
}

// Pending edits are posted before the base class handles the close. The colours are saved here
// while the list exists; the destructor frees it later.
void TSuperCalcWnd::closeEvent(QCloseEvent* event)
{
    FinishEditing();
    if (ColorList())
        SaveColorSettings(ColorSettingsId, 1);
    TInventoryWnd::closeEvent(event);
}

// Enter in a data field posts the record being edited and goes no further. If the field's set is
// not in edit mode, the key passes to the base window like any other.
void TSuperCalcWnd::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        if (auto* edit = qobject_cast<TDBEdit*>(focusWidget()); edit && edit->DataSource() &&
                                                               edit->DataSource()->DataSet() &&
                                                               IsEditing(edit->DataSource()->DataSet())) {
            // Runs through ShowingErrors so that a failed post is reported here rather than thrown
            // out of a Qt event handler. In a household field the post also sets off the
            // recalculation.
            ShowingErrors(this, [edit] { edit->DataSource()->DataSet()->Post(); })();
            return;
        }
    TInventoryWnd::keyPressEvent(event);
}

void ShowSuperCalcWnd(const QString& limitId)
{
    ShowInventoryWindow(new TSuperCalcWnd(nullptr, limitId), true);
}

// Registers the window under two names: an opener that shows it and a factory that returns it
// unshown for the caller to place. Both replace an empty project with "1", which the constructor
// regards as too short to be a project id for the base window but keeps as LimitId.
void RegisterStandardsWindows()
{
    RegisterOpener(QStringLiteral("ShowSuperCalcWnd"), [](const QVariantList& args) {
        const QString project = args.value(0).toString();
        ShowSuperCalcWnd(project.isEmpty() ? QStringLiteral("1") : project);
        return QString();
    });
    RegisterWindowFactory(QStringLiteral("TSuperCalcWnd"), [](const QVariantList& args) -> TVestraForm* {
        const QString project = args.value(0).toString();
        return new TSuperCalcWnd(nullptr, project.isEmpty() ? QStringLiteral("1") : project);
    });
}

}   // namespace waste

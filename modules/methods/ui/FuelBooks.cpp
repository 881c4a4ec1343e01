/*
 * Builds the windows that show and edit the reference tables on boilers, fuels, fuel compositions
 * and burners, on top of TSprKlForm. A constructor creates the data sets and grids, places them in
 * Content, sets the handlers its book needs and then loads the data. Where a fuel type or kind is
 * chosen beside the grid, the choice becomes an SQL parameter, so the query is closed and opened
 * again for it. Books with editable rows settle a pending edit before that.
 */
#include "modules/methods/ui/FuelBooks.h"

#include "modules/methods/core/MDM.h"

#include "shared/grids/FitGridColumns.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/DataSource.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QSplitter>
#include <QTabWidget>

namespace methodbook {

namespace {

// Counted from zero in the column list of THarToplForm: NAME 0, MAR 1, KLASS 2, NAMETYPE 3. The
// picker of fuel kinds hangs on this position, so a column added or moved in front of it needs
// this number changed too.
constexpr int NameTypeColumn = 3;   // NAMETYPE among the fuel columns

// Puts a captioned list of fuel types into the layout and fills it from the select. The forms
// connect to the list only after this returns, so filling it does not start their handlers, and
// they make the first load themselves. They read the type number from Qt::UserRole of the current
// item.
QListWidget* typeList(QWidget* parent, QBoxLayout* layout, const QString& select)
{
    auto* box = new QWidget(parent);
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(new QLabel(QStringLiteral("Тип топлива"), box));
    auto* list = new QListWidget(box);
    list->setObjectName(QStringLiteral("TipBox"));
    column->addWidget(list);
    box->setMaximumWidth(170);
    layout->addWidget(box);
    FillKindList(list, select);
    return list;
}


// TYPETOPL is three things in this query: the table of fuel kinds, its column with the fuel type,
// and the parameter the column is compared with.
QString fuelKindsOfType()
{
    return QStringLiteral("select ID, NAME from TYPETOPL where TYPETOPL = :TYPETOPL order by NAME");
}

}   // namespace

// ---- THarTopForm ----

THarTopForm::THarTopForm(QWidget* owner) : TSprKlForm(owner)
{
    setWindowTitle(QStringLiteral("Характеристики топок котлов малой мощности"));
    IstInfCode = 4;
    kvDataSet = NewDataSet(QStringLiteral("select * from BOILER order by ID"), QStringLiteral("BOILER"));
    DataSource->SetDataSet(kvDataSet);
    ToplDS = NewDataSet(QStringLiteral("select * from KFKOT where ID_BOILER = :ID"), QStringLiteral("KFKOT"));
    // Makes the fuel rows a detail of the boiler grid: :ID is taken from the current row of
    // BOILER, so the lower grid follows the upper one.
    ToplDS->SetDataSource(DataSource);
    ToplDS->PostAfterEdit = true;
    ToplDS->ForcedRefresh = true;
    // A new fuel row does not know its boiler, so the current boiler's ID is put in just before
    // posting. Without it the row would not meet the condition ID_BOILER = :ID and would be
    // missing from the grid at the next reading. A value already there is kept.
    ToplDS->BeforePost = [this](TDataSet* dataSet) {
        SetIfNull(dataSet, "ID_BOILER", kvDataSet->FieldByName(QStringLiteral("ID"))->AsVariant());
    };
    ToplSource = NewSource(ToplDS);

    auto* split = new QSplitter(Qt::Vertical, this);
    KVGrid = NewGrid(split, "KVGrid", DataSource,
                     {{QStringLiteral("ID"), QStringLiteral("Код")}, {QStringLiteral("NAME"), QStringLiteral("Вид топок и котлов")}});
    ToplGrid = NewGrid(
        split, "ToplGrid", ToplSource,
        {{QStringLiteral("NAMETOPL"), QStringLiteral("Вид топлива")},
         {QStringLiteral("Q3"), QStringLiteral("q3, %"), QStringLiteral("Потери тепла вследствии химической неполноты сгорания топлива, %")},
         {QStringLiteral("Q4"), QStringLiteral("q4, %"),
          QStringLiteral("Потери тепла вследствии механической неполноты сгорания топлива, %")},
         {QStringLiteral("AUN"), QStringLiteral("a ун"), QStringLiteral("Доля золы, уносимой газами из котла")},
         {QStringLiteral("X"), QStringLiteral("x"), QStringLiteral("Безразмерный коэффициент x")}});
    // The picker belongs to the fuel name in column 0, so that column is selected first, wherever
    // the cursor stood. The query leaves out the kinds this boiler already has: with rows for
    // kinds 1 and 3, neither is offered again, which keeps the picker from entering a fuel twice.
    // The boiler's ID is read each time the list is asked for, so it fits the boiler current at
    // that moment.
    ToplGrid->OnSelectedList = [this](QObject*, TLookupList*& list) {
        ToplGrid->SetSelectedIndex(0);
        list = PickerList(ToplSource, QStringLiteral("ID_TYPE,ID"), QStringLiteral("NAME"),
                          QStringLiteral("select t.ID, t.NAME from TYPETOPL t\n"
                                         "where not exists (select * from KFKOT k where k.ID_BOILER = :BOILER and k.ID_TYPE = t.ID)\n"
                                         "order by t.NAME"),
                          QStringLiteral("Наименование"),
                          {{QStringLiteral("BOILER"), kvDataSet->FieldByName(QStringLiteral("ID"))->AsVariant()}});
    };
    PickOnEnter(ToplGrid);
    Content->addWidget(split);

    // One add command serves both grids, and the focused grid decides which table gets the row. A
    // new fuel row goes straight on to the picker, because it means nothing without a fuel kind.
    OnAdd = [this] {
        if (FocusedGrid() == ToplGrid) {
            ToplDS->Insert();
            ShowFuelKinds();
        } else {
            kvDataSet->Append();
        }
    };
    // A fuel row takes its ID_BOILER from the boiler, so adding one is barred while the boiler has
    // no ID, as in a new boiler row not yet numbered. Boilers themselves can be added at any time.
    AddEnabled = [this] { return FocusedGrid() != ToplGrid || BoilerHasId(); };
    OnDelete = [this] {
        // The data set is settled before the question is asked, since the message box takes the
        // focus away from the grid.
        TDataSet* dataSet = FocusedGrid() == ToplGrid ? static_cast<TDataSet*>(ToplDS) : kvDataSet;
        if (AskDelete(QStringLiteral("Удалить запись?"), true))
            dataSet->Delete();
    };
    DelEnabled = [this] {
        TDataSet* dataSet = FocusedGrid() == ToplGrid ? static_cast<TDataSet*>(ToplDS) : kvDataSet;
        return dataSet->Active() && !dataSet->IsEmpty();
    };
    OnChoose = [this] { ShowFuelKinds(); };
    // Only the fuel grid has a picker, and its query needs the boiler's ID.
    VubEnabled = [this] { return FocusedGrid() == ToplGrid && BoilerHasId(); };

    // The boilers are opened first, so that a current boiler exists to supply :ID when the fuel
    // rows open.
    kvDataSet->Open();
    ToplDS->Open();
}

// The Active test stands first so that no field is looked up in a closed data set. An empty ID
// counts as no boiler.
bool THarTopForm::BoilerHasId() const
{
    return kvDataSet->Active() && !kvDataSet->FieldByName(QStringLiteral("ID"))->IsNull();
}

void THarTopForm::ShowFuelKinds()
{
    // The command may come from a button, so the grid gets the focus back before its list drops
    // down. The column is chosen in OnSelectedList.
    ToplGrid->setFocus();
    ToplGrid->ShowLookupList();
}

// The boiler stands before its fuel rows, which refer to it through ID_BOILER.
std::vector<TDataSet*> THarTopForm::PendingOnClose()
{
    return {kvDataSet, ToplDS};
}

void THarTopForm::FitColumns()
{
    // One weight for each column, in order: ID has 0 and NAME has 1, so the name is the column
    // that stretches.
    FitGridColumns(KVGrid, {0, 1});
    FitFirstColumn(ToplGrid);
}

// ---- THarToplForm and its variants ----

THarToplForm::THarToplForm(QWidget* owner)
    : THarToplForm(owner, QStringLiteral("select ID, NAME from TIPTOPL order by ID"))
{
}

// Shared by the plain book and its variants, which differ in the types offered and in the columns.
// The select must return ID and NAME. The data is already open when a variant's own constructor
// body runs, so the variants only adjust the finished grid.
THarToplForm::THarToplForm(QWidget* owner, const QString& typeSelect) : TSprKlForm(owner)
{
    setWindowTitle(QStringLiteral("Характеристика топлива"));
    IstInfCode = 5;
    auto* row = new QHBoxLayout;
    TipBox = typeList(this, row, typeSelect);
    kvDataSet = NewDataSet(QStringLiteral("select * from MARTOPL where TYPETOPL = :TYPETOPL order by NAME"),
                           QStringLiteral("MARTOPL"));
    kvDataSet->ForcedRefresh = true;
    kvDataSet->BeforePost = [this](TDataSet* dataSet) {
        SetIfNull(dataSet, "TYPETOPL", ChosenType());
        // A new fuel takes its number from the MARTOPLID sequence just before posting. A fuel that
        // has an ID keeps it, because other tables refer to the fuel by it: the composition tables
        // are joined on the same number.
        if (dataSet->FieldByName(QStringLiteral("ID"))->IsNull())
            dataSet->FieldByName(QStringLiteral("ID"))->SetAsInteger(
                DM->GetIntSQL(QStringLiteral("select next value for MARTOPLID from RDB$DATABASE"), 0));
    };
    DataSource->SetDataSet(kvDataSet);
    KVGrid = NewGrid(this, "KVGrid", DataSource,
                     {{QStringLiteral("NAME"), QStringLiteral("Наименование")},
                      {QStringLiteral("MAR"), QStringLiteral("Марка")},
                      {QStringLiteral("KLASS"), QStringLiteral("Класс")},
                      {QStringLiteral("NAMETYPE"), QStringLiteral("Вид топлива")},
                      {QStringLiteral("QR"), QStringLiteral("Q, МДж/кг"), QStringLiteral("Низшая теплота сгорания, МДж/кг")},
                      {QStringLiteral("SR"), QStringLiteral("Sr, %"), QStringLiteral("Содержание серы, %")},
                      {QStringLiteral("AR"), QStringLiteral("Ar, %"), QStringLiteral("Зольность топлива, %")},
                      {QStringLiteral("KDZV"), QStringLiteral("Код ЗВ"),
                       QStringLiteral("Код твердого вещества выделяющего при сгорании топлива")}});
    // Offers the kinds of the type chosen in the list at the moment the picker opens, so a fuel
    // cannot be given a kind of another type through it.
    KVGrid->OnSelectedList = [this](QObject*, TLookupList*& list) {
        list = PickerList(DataSource, QStringLiteral("ID_TYPE,ID"), QStringLiteral("NAME"), fuelKindsOfType(),
                          QStringLiteral("Наименование"), {{QStringLiteral("TYPETOPL"), ChosenType()}});
    };
    // Limits Enter as a way into the picker to the NAMETYPE column, the one column here whose
    // value is picked from a list.
    PickOnEnter(KVGrid, [this] { return KVGrid->SelectedIndex() == NameTypeColumn; });
    row->addWidget(KVGrid, 1);
    Content->addLayout(row);
    connect(TipBox, &QListWidget::currentRowChanged, this, [this](int index) { ChooseType(index); });

    EditRows(kvDataSet, QStringLiteral("Удалить запись?"), true);
    OnChoose = [this] { ShowFuelKinds(); };
    VubEnabled = [this] { return KVGrid->SelectedIndex() == NameTypeColumn; };
    // The list got its current row before the signal was connected, so the first load is made by
    // hand. The argument is ignored: ChooseType asks the list itself.
    ChooseType(TipBox->currentRow());
}

// Gives 0 when no type is current. The query then looks for fuels of type 0 instead of failing on
// an unset parameter.
int THarToplForm::ChosenType() const
{
    const QListWidgetItem* item = TipBox->currentItem();
    return item ? item->data(Qt::UserRole).toInt() : 0;
}

void THarToplForm::ChooseType(int)
{
    // The order matters: a pending edit must be settled while its rows are still open, and the new
    // parameter value takes effect only when the query is opened again.
    PostOrCancel(kvDataSet);
    kvDataSet->Close();
    kvDataSet->Params().ParamByName(QStringLiteral("TYPETOPL")).SetAsInteger(ChosenType());
    kvDataSet->Open();
}

void THarToplForm::ShowFuelKinds()
{
    // The picker works on the selected column, so NAMETYPE is selected before the list is shown,
    // whatever cell the user was in.
    KVGrid->setFocus();
    KVGrid->SetSelectedIndex(NameTypeColumn);
    KVGrid->ShowLookupList();
}

void THarToplForm::FitColumns()
{
    FitFirstColumn(KVGrid);
}

THarToplKuznForm::THarToplKuznForm(QWidget* owner) : THarToplForm(owner)
{
    setWindowTitle(QStringLiteral("Характеристика топлив"));
    // G3 comes between AR and KDZV.
    TColumn* kdzv = KVGrid->Columns()[7];
    // Position 7 is KDZV as the base constructor leaves it: NAME 0, MAR 1, KLASS 2, NAMETYPE 3, QR
    // 4, SR 5, AR 6, KDZV 7. That column is turned into G3 and KDZV is added anew at the end as
    // column 8. A change to the base column list must be matched here; NameTypeColumn stays right
    // because nothing moves in front of it.
    kdzv->SetFieldName(QStringLiteral("G3"));
    kdzv->SetTitle(QStringLiteral("Уд.выд.NOx"));
    // The cast is not checked at run time, so it relies on the grid making its columns as
    // TkvColumn, including the one added below.
    static_cast<TkvColumn*>(kdzv)->FullName =
        QStringLiteral("Удельные выделения азота оксида при сжигании топлива в кузнечном горне, кг/т, кг/тыс.м3");
    TColumn* code = KVGrid->Columns().Add(QStringLiteral("KDZV"));
    code->SetTitle(QStringLiteral("Код ЗВ"));
    static_cast<TkvColumn*>(code)->FullName = QStringLiteral("Код твердого вещества выделяющегося при сжигании топлива");
}

// Offers only types 2 and 3, which the composition book below shows as gas and liquid fuel. The
// unneeded columns are hidden and not removed, so NAMETYPE keeps index 3 and the picker inherited
// from the base still finds it, although two columns before it are out of sight.
THarToplAbzForm::THarToplAbzForm(QWidget* owner)
    : THarToplForm(owner, QStringLiteral("select ID, NAME from TIPTOPL where ID in (2, 3) order by ID"))
{
    for (const char* hidden : {"MAR", "KLASS", "KDZV"})
        KVGrid->FindColumnByField(QString::fromLatin1(hidden))->SetVisible(false);
}

// ---- TVidToplForm ----

TVidToplForm::TVidToplForm(QWidget* owner) : TSprKlForm(owner)
{
    setWindowTitle(QStringLiteral("Виды топлива"));
    IstInfCode = 6;
    auto* row = new QHBoxLayout;
    TipBox = typeList(this, row, QStringLiteral("select ID, NAME from TIPTOPL order by ID"));
    kvDataSet = NewDataSet(QStringLiteral("select * from TYPETOPL where TYPETOPL = :TYPETOPL order by NAME"),
                           QStringLiteral("TYPETOPL"));
    // The kinds are a fixed list: the data set itself refuses new and deleted rows, whichever
    // command asks for them.
    kvDataSet->CanInsert = false;
    kvDataSet->CanDelete = false;
    kvDataSet->BeforePost = [this](TDataSet* dataSet) {
        // The type comes from the query parameter and not from the list. When the user moves to
        // another type, the edited row is posted while the list already shows the new one; the
        // parameter still holds the type the row was shown under.
        SetIfNull(dataSet, "TYPETOPL", kvDataSet->Params().ParamByName(QStringLiteral("TYPETOPL")).Value());
    };
    DataSource->SetDataSet(kvDataSet);
    KVGrid = NewGrid(this, "KVGrid", DataSource,
                     {{QStringLiteral("NAME"), QStringLiteral("Наименование")},
                      {QStringLiteral("KTOPL"), QStringLiteral("Коэффициент"),
                       QStringLiteral("Коэффициент, учитывающий характер топлива")}});
    row->addWidget(KVGrid, 1);
    Content->addLayout(row);
    connect(TipBox, &QListWidget::currentRowChanged, this, [this](int index) { ChooseType(index); });
    // Refused silently by the data set: only existing kinds change here.
    EditRows(kvDataSet, QStringLiteral("Удалить запись?"), true);
    DelEnabled = nullptr;
    ChooseType(TipBox->currentRow());
}

void TVidToplForm::ChooseType(int)
{
    // Must come before the parameter is changed, because BeforePost reads the type from it.
    PostOrCancel(kvDataSet);
    const QListWidgetItem* item = TipBox->currentItem();
    kvDataSet->Close();
    // With no current item the query runs for type 0.
    kvDataSet->Params().ParamByName(QStringLiteral("TYPETOPL")).SetAsInteger(item ? item->data(Qt::UserRole).toInt() : 0);
    kvDataSet->Open();
}

void TVidToplForm::FitColumns()
{
    FitFirstColumn(KVGrid);
}

// ---- THimHarToplForm ----

THimHarToplForm::THimHarToplForm(QWidget* owner) : TSprKlForm(owner)
{
    setWindowTitle(QStringLiteral("Расчетные характеристики топлива"));
    IstInfCode = 7;
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));

    // One line per fuel of the types, joined to its composition row when it has one.
    auto page = [this](const QString& table, const QString& types, const QString& order) {
        // The left join keeps a line for a fuel that has no composition yet. IDR is the fuel's own
        // ID and is filled on every line, while ID comes from c.* and is null until the
        // composition row exists. The difference between the two is what the first post below goes
        // by.
        const QString select = QStringLiteral("select m.ID IDR, m.NAME, m.MAR, m.KLASS, c.*\n"
                                              "from MARTOPL m left join %1 c on c.ID = m.ID\n"
                                              "where m.TYPETOPL in (%2)")
                                   .arg(table, types);
        // The order is added apart from the select because the refresh query reuses the same text
        // and continues its where clause with a further condition.
        TkvIBDataSet* dataSet = NewDataSet(select + QStringLiteral("\norder by ") + order, table);
        // The lines stand for fuels of MARTOPL, so they are neither added nor deleted in this
        // book; only their compositions change.
        dataSet->CanInsert = false;
        dataSet->CanDelete = false;
        dataSet->PostAfterEdit = true;
        dataSet->ForcedRefresh = true;
        dataSet->RefreshSQL().SetText(select + QStringLiteral(" and m.ID = :IDR"));
        // Tells whether the line still lacks its row in the composition table. Fuel 12 without one
        // has IDR 12 and ID null: ID becomes 12 and the answer is true. Once the row exists, ID is
        // already 12 and the answer is false, so the row is not created a second time.
        CreateRowOnFirstPost(dataSet, [](TDataSet* line) {
            TField* id = line->FieldByName(QStringLiteral("ID"));
            if (!id->IsNull())
                return false;
            id->SetAsVariant(line->FieldByName(QStringLiteral("IDR"))->AsVariant());
            return true;
        });
        return dataSet;
    };
    GasDS = page(QStringLiteral("GASHAR"), QStringLiteral("2"), QStringLiteral("m.NAME"));
    // Solid and liquid fuels share the table TVHAR and are told apart by the type of the fuel
    // alone. The two type lists do not overlap, so a fuel appears on one page only.
    TvDS = page(QStringLiteral("TVHAR"), QStringLiteral("1, 4, 5, 6"), QStringLiteral("m.TYPETOPL, m.NAME"));
    WDS = page(QStringLiteral("TVHAR"), QStringLiteral("3"), QStringLiteral("m.TYPETOPL, m.NAME"));

    // The columns flagged true here and in the next list are those read from MARTOPL. The others
    // belong to the composition table, the one that is written.
    std::vector<TBookColumn> gas = {{QStringLiteral("NAME"), QStringLiteral("Наименование, газопровод"), {}, true}};
    for (const char* component : {"CO2", "CO", "H2", "H2S", "N2", "O2", "CH4", "C2H6", "C3H8", "C4H10", "C5H12", "D"})
        gas.push_back({QString::fromLatin1(component), QString::fromLatin1(component)});
    const std::vector<TBookColumn> mass = {{QStringLiteral("NAME"), QStringLiteral("Наименование"), {}, true},
                                           {QStringLiteral("MAR"), QStringLiteral("Марка"), {}, true},
                                           {QStringLiteral("KLASS"), QStringLiteral("Класс"), {}, true},
                                           {QStringLiteral("CR"), QStringLiteral("Cr")},
                                           {QStringLiteral("SR"), QStringLiteral("Sr")},
                                           {QStringLiteral("HR"), QStringLiteral("Hr")},
                                           {QStringLiteral("OP"), QStringLiteral("Or")},
                                           {QStringLiteral("NR"), QStringLiteral("Nr")},
                                           {QStringLiteral("WR"), QStringLiteral("Wr")}};
    KVGrid = NewGrid(PageControl1, "KVGrid", NewSource(GasDS), gas);
    TvGrid = NewGrid(PageControl1, "TvGrid", NewSource(TvDS), mass);
    WGrid = NewGrid(PageControl1, "WGrid", NewSource(WDS), mass);
    PageControl1->addTab(KVGrid, QStringLiteral("Газ"));
    PageControl1->addTab(TvGrid, QStringLiteral("Твердое"));
    PageControl1->addTab(WGrid, QStringLiteral("Жидкое"));
    Content->addWidget(PageControl1);
    DataSource->SetDataSet(GasDS);
    // Keeps the base form's data source on the data set of the visible page. The numbers follow
    // the order of the tabs above: 1 is solid, 2 liquid, anything else gas. It is connected after
    // the tabs are added, because adding the first tab already emits currentChanged.
    connect(PageControl1, &QTabWidget::currentChanged, this, [this](int page) {
        DataSource->SetDataSet(page == 1 ? TvDS : page == 2 ? WDS : GasDS);
        FitColumns();
    });
    for (TkvIBDataSet* dataSet : {GasDS, TvDS, WDS})
        dataSet->Open();
}

// An edit may be waiting on a page that is not in front, so all three data sets are given, not
// just the visible one.
std::vector<TDataSet*> THimHarToplForm::PendingOnClose()
{
    return {GasDS, TvDS, WDS};
}

void THimHarToplForm::FitColumns()
{
    for (TKVGrid* grid : {KVGrid, TvGrid, WGrid})
        FitFirstColumn(grid);
}

// ---- TGorForm ----

TGorForm::TGorForm(QWidget* owner) : TSprKlForm(owner)
{
    setWindowTitle(QStringLiteral("Горелки"));
    IstInfCode = 8;
    kvDataSet = NewDataSet(QStringLiteral("select * from SPRTIPG order by KOD"), QStringLiteral("SPRTIPG"));
    DataSource->SetDataSet(kvDataSet);
    // The coefficient names need care: FA1, FB1 and FC together are a, b and c for gas with liquid
    // fuel, while FA and FB are a and b for gas alone.
    KVGrid = NewGrid(
        this, "KVGrid", DataSource,
        {{QStringLiteral("KOD"), QStringLiteral("Код")},
         {QStringLiteral("TIP"), QStringLiteral("Тип горелки")},
         {QStringLiteral("MBT"), QStringLiteral("Qr, МВт"), QStringLiteral("Мощность горелки, МВт")},
         {QStringLiteral("KOMP"), QStringLiteral("Компоновка горелки")},
         {QStringLiteral("FA1"), QStringLiteral("a г+ж"), QStringLiteral("Коэффициент - а, при сжигании газа и жидкого топлива")},
         {QStringLiteral("FB1"), QStringLiteral("b г+ж"), QStringLiteral("Коэффициент - b, при сжигании газа и жидкого топлива")},
         {QStringLiteral("FC"), QStringLiteral("c г+ж"), QStringLiteral("Коэффициент - с, при сжигании газа и жидкого топлива")},
         {QStringLiteral("FA"), QStringLiteral("a г"), QStringLiteral("Коэффициент - а, при сжигании газа")},
         {QStringLiteral("FB"), QStringLiteral("b г"), QStringLiteral("Коэффициент - b, при сжигании газа")}});
    Content->addWidget(KVGrid);
    EditRows(kvDataSet, QStringLiteral("Удалить запись?"), true, true);
    kvDataSet->Open();
}

void TGorForm::FitColumns()
{
    // One weight for each of the nine columns above; a column added there needs one here. Only
    // column 1, the burner type, has a weight other than 0.
    std::vector<int> weights(9, 0);
    weights[1] = 1;
    FitGridColumns(KVGrid, weights);
}

// ---- TTrubPToplForm ----

TTrubPToplForm::TTrubPToplForm(QWidget* owner) : TSprKlForm(owner)
{
    setWindowTitle(QStringLiteral("Виды топлив"));
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(QStringLiteral("Вид топлива"), this));
    VidBox = new QComboBox(this);
    VidBox->setObjectName(QStringLiteral("VidBox"));
    // The order is part of the data: the index goes unchanged into :VID, so gas must stay 0 and
    // liquid 1.
    VidBox->addItems({QStringLiteral("Газообразное"), QStringLiteral("Жидкое")});
    row->addWidget(VidBox);
    row->addStretch(1);
    Content->addLayout(row);
    kvDataSet = NewDataSet(QStringLiteral("select * from SPRTOPL2 where VID = :VID order by KOD"));
    DataSource->SetDataSet(kvDataSet);
    KVGrid = NewGrid(this, "KVGrid", DataSource,
                     {{QStringLiteral("NAME"), QStringLiteral("Наименование")},
                      {QStringLiteral("AKV"), QStringLiteral("Энергетический коэффициент")}});
    Content->addWidget(KVGrid);
    connect(VidBox, &QComboBox::currentIndexChanged, this, [this](int index) { ChooseKind(index); });
    // The combo already stands on its first item when the signal is connected, so the first load
    // is made by hand. The grid must exist by now, since ChooseKind also fits its columns.
    ChooseKind(0);
}

void TTrubPToplForm::ChooseKind(int index)
{
    // No pending edit is settled first, unlike in the books above, because this one is only read.
    kvDataSet->Close();
    kvDataSet->Params().ParamByName(QStringLiteral("VID")).SetAsInteger(index);
    kvDataSet->Open();
    FitColumns();
}

void TTrubPToplForm::FitColumns()
{
    FitFirstColumn(KVGrid);
}

}   // namespace methodbook

/*
 * Builds the reference book windows for oil products, gases and liquids: properties, compositions,
 * coefficients and concentrations. A constructor creates the data sets, places the grids and opens
 * the sets; in the two-level books the detail set takes its :ID from the current master row, so
 * the master is opened first. Books filtered by boxes or a list close their set, set the
 * parameters and open it again on a change of choice. BeforePost handlers fill in the keys that
 * the user does not type. PendingOnClose hands over the editable sets with the master ahead of its
 * detail.
 */
#include "modules/methods/ui/OilBooks.h"

#include "modules/methods/core/MDM.h"
#include "modules/methods/ui/MethodPrint.h"

#include "shared/grids/FitGridColumns.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/DataSource.h"
#include "platform/data/DatabaseError.h"
#include "platform/db/IBSQL.h"
#include "platform/ui/MessageBoxes.h"

#include <QAction>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QSplitter>

namespace methodbook {

namespace {


// A new row's ID from the identifier generator.
void newIdWhenEmpty(TDataSet* dataSet)
{
    // This runs from BeforePost, so a new row has no ID until it is posted. Code that needs the ID
    // of a master has to wait for that post.
    SetIfNull(dataSet, "ID", DM->GetNewId());
}

// A detail row's link column from its master's current ID.
TDataSetNotifyEvent linkToMaster(TDataSet* master)
{
    // The master is captured as a pointer and its ID is read when the detail row is posted, not
    // when the handler is made. The detail therefore gets the master row that is current at that
    // moment, and the master set must live as long as the handler.
    return [master](TDataSet* dataSet) { SetIfNull(dataSet, "ID", master->FieldByName(QStringLiteral("ID"))->AsVariant()); };
}

// The items are in place before the caller can connect a handler, so filling the box does not
// start a query. The caption is handed out only on request, for a caller that enables and disables
// it together with the box.
QComboBox* newCombo(QWidget* parent, QBoxLayout* row, const char* name, const QString& label, const QStringList& items,
                    QLabel** labelOut = nullptr)
{
    auto* caption = new QLabel(label, parent);
    row->addWidget(caption);
    auto* box = new QComboBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->addItems(items);
    row->addWidget(box);
    if (labelOut)
        *labelOut = caption;
    return box;
}

// Gives null when there is no grid or the grid has no source. hasRows accepts that null, so the
// two can be chained.
TDataSet* focusedData(TKVGrid* grid)
{
    return grid && grid->DataSource() ? grid->DataSource()->DataSet() : nullptr;
}

// The open state is tested before IsEmpty, so a closed set is never asked about its rows.
bool hasRows(TDataSet* dataSet)
{
    return dataSet && dataSet->Active() && !dataSet->IsEmpty();
}

// The pollutant picker opens from the grid's code or name column.
void pollutantLookup(TKVGrid* grid, TDataSource* source)
{
    grid->OnSelectedList = [grid, source](QObject*, TLookupList*& list) {
        grid->SetSelectedIndex(0);
        list = PollutantPicker(source);
    };
}

}   // namespace

// ---- TFizHimForm ----

TFizHimForm::TFizHimForm(QWidget* owner) : TSprKlForm(owner)
{
    setWindowTitle(QStringLiteral("Физико-химические свойства газов и жидкостей"));
    IstInfCode = 2;
    kvDataSet = NewDataSet(QStringLiteral("select * from METSPR7 order by ID"), QStringLiteral("METSPR7"));
    // The two checks give separate messages: one for a code left empty, one for a code that is
    // zero or negative. The ID is worked out only after both have passed.
    kvDataSet->BeforePost = [](TDataSet* dataSet) {
        TField* code = dataSet->FieldByName(QStringLiteral("KDZV"));
        if (code->IsNull())
            DatabaseError(QStringLiteral("Поле 'Код ЗВ' должно иметь значение"));
        if (code->AsInteger() <= 0)
            DatabaseError(QStringLiteral("Не определен код ЗВ "));
        if (dataSet->FieldByName(QStringLiteral("ID"))->IsNull()) {
            QString last;
            // The new ID is one above the highest in the table, so 41 is followed by 42. With no
            // rows the maximum is null; an empty text converts to 0 and the first row gets 1.
            DM->GetQuerySQL(QStringLiteral("select max(ID) from METSPR7"), last);
            dataSet->FieldByName(QStringLiteral("ID"))->SetAsInteger(last.toInt() + 1);
        }
    };
    DataSource->SetDataSet(kvDataSet);
    AnDS = NewDataSet(QStringLiteral("select * from METSPR8 where ID = :ID order by TEMIN"), QStringLiteral("METSPR8"));
    // The :ID of the query is taken from the current row of the gas and liquid grid, so the
    // Antoine constants change as the user moves through the substances.
    AnDS->SetDataSource(DataSource);
    AnDS->BeforePost = linkToMaster(kvDataSet);

    auto* split = new QSplitter(Qt::Vertical, this);
    DBGrid = NewGrid(split, "DBGrid", DataSource,
                     {{QStringLiteral("NZV"), QStringLiteral("Наименование ")},
                      {QStringLiteral("PL"), QStringLiteral("Плотность, т/м3 "), QStringLiteral("Плотность жидкости, т/м3 ")},
                      {QStringLiteral("MOLM"), QStringLiteral("Молек. масса"), QStringLiteral("Молекулярная масса")},
                      {QStringLiteral("KDZV"), QStringLiteral("Код ЗВ"), QStringLiteral("Код вещества по классификатору")}});
    DBGrid->OnSelectedList = [this](QObject*, TLookupList*& list) { list = PollutantPicker(DataSource); };
    // Column 3 is KDZV, the only one here filled from the picker. The index follows the column
    // list above and has to change with it.
    PickOnEnter(DBGrid, [this] { return DBGrid->SelectedIndex() == 3; });
    auto* lower = new QWidget(split);
    auto* lowerLayout = new QVBoxLayout(lower);
    lowerLayout->setContentsMargins(0, 0, 0, 0);
    lowerLayout->addWidget(new QLabel(QStringLiteral("Константы уравнения Антуана"), lower));
    AnGrid = NewGrid(lower, "AnGrid", NewSource(AnDS),
                     {{QStringLiteral("TEMIN"), QStringLiteral("Мин. температура, °С"),
                       QStringLiteral("Минимальная температура интервала, °С")},
                      {QStringLiteral("TEMAX"), QStringLiteral("Макс. температура, °С"),
                       QStringLiteral("Максимальная температура интервала, °С")},
                      {QStringLiteral("A"), QStringLiteral("A"), QStringLiteral("Константа А")},
                      {QStringLiteral("B"), QStringLiteral("B"), QStringLiteral("Константа В")},
                      {QStringLiteral("C"), QStringLiteral("C"), QStringLiteral("Константа С")}});
    lowerLayout->addWidget(AnGrid);
    Content->addWidget(split);

    // The grid with the focus decides which set gets the row. Anything other than the constants
    // grid, including no grid at all, counts as the upper one.
    OnAdd = [this] { (FocusedGrid() == AnGrid ? AnDS : kvDataSet)->Append(); };
    OnDelete = [this] {
        if (AskDelete(QStringLiteral("Удалить запись?"), false))
            focusedData(FocusedGrid())->Delete();
    };
    // False when no grid has the focus, or when its set is closed or empty. OnDelete uses the data
    // set without a null test, so it relies on this condition.
    DelEnabled = [this] { return hasRows(focusedData(FocusedGrid())); };
    // The master is opened first so that the detail query has a current ID to work with.
    kvDataSet->Open();
    kvDataSet->FieldByName(QStringLiteral("KDZV"))->SetDisplayLabel(QStringLiteral("Код ЗВ"));
    AnDS->Open();
}

std::vector<TDataSet*> TFizHimForm::PendingOnClose()
{
    return {kvDataSet, AnDS};
}

void TFizHimForm::FitColumns()
{
    FitFirstColumn(DBGrid);
    FitGridColumns(AnGrid, {1, 1, 1, 1, 1});
}

// ---- TSostSludgeForm ----

TSostSludgeForm::TSostSludgeForm(QWidget* owner, qint16 kat, qint16 kat2) : TSprKlForm(owner), Kat(kat), Kat2(kat2)
{
    // The two numbers together choose the title: 0 and 0 give crude oils, 0 and 2 products other
    // than petrol, 1 and 0 petrol. Every other pair, such as 1 and 1, gets the general title.
    if (kat == 0 && kat2 == 0)
        setWindowTitle(QStringLiteral("Состав нефтей"));
    else if (kat == 0 && kat2 == 2)
        setWindowTitle(QStringLiteral("Состав нефтепродуктов (кроме бензинов)"));
    else if (kat == 1 && kat2 == 0)
        setWindowTitle(QStringLiteral("Состав бензинов"));
    else
        setWindowTitle(QStringLiteral("Состав нефтепродуктов"));
    IstInfCode = 3;
    // A deletion here waits for the connection's next commit.
    kvDataSet = NewDataSet(QStringLiteral("select * from METSPRAZS2 where KAT = :KAT and KAT2 = :KAT2 order by ID"),
                           QStringLiteral("METSPRAZS2"), false);
    // A new product takes the two category numbers the window was opened with. Without them it
    // would fall outside the query's own filter: a row added in the window for 1 and 0 is stored
    // with KAT 1 and KAT2 0 and so is found there again.
    kvDataSet->BeforePost = [this](TDataSet* dataSet) {
        newIdWhenEmpty(dataSet);
        SetIfNull(dataSet, "KAT", Kat);
        SetIfNull(dataSet, "KAT2", Kat2);
    };
    DataSource->SetDataSet(kvDataSet);
    AnDS = NewDataSet(QStringLiteral("select * from METSPRAZS3 where ID = :ID order by KDZV"), QStringLiteral("METSPRAZS3"),
                      false);
    AnDS->SetDataSource(DataSource);
    AnDS->BeforePost = linkToMaster(kvDataSet);
    AnDS->ForcedRefresh = true;
    TDataSource* anSource = NewSource(AnDS);

    auto* split = new QSplitter(Qt::Vertical, this);
    DBGrid = NewGrid(split, "DBGrid", DataSource, {{QStringLiteral("NAME"), QStringLiteral("Наименование ")}});
    auto* lower = new QWidget(split);
    auto* lowerLayout = new QVBoxLayout(lower);
    lowerLayout->setContentsMargins(0, 0, 0, 0);
    lowerLayout->addWidget(new QLabel(QStringLiteral("Процентный состав продукта"), lower));
    AnGrid = NewGrid(lower, "AnGrid", anSource,
                     {{QStringLiteral("KDZV"), QStringLiteral("Код ЗВ"), QStringLiteral("Код ЗВ по классификатору")},
                      {QStringLiteral("NZV"), QStringLiteral("Наименование ЗВ"), {}, true},
                      {QStringLiteral("KONC"), QStringLiteral("Состав, %"), QStringLiteral("Процентный состав")}});
    pollutantLookup(AnGrid, anSource);
    // Columns 0 and 1 are the code and the name, which both describe the pollutant; the percentage
    // in column 2 is typed by hand.
    PickOnEnter(AnGrid, [this] { return AnGrid->SelectedIndex() <= 1; });
    lowerLayout->addWidget(AnGrid);
    Content->addWidget(split);

    // Components belong to a product: without one the composition is read only.
    auto compositionReadOnly = [this] { return !hasRows(kvDataSet) || kvDataSet->State() == dsInsert; };
    OnAdd = [this] { (FocusedGrid() == AnGrid ? AnDS : kvDataSet)->Append(); };
    // A component cannot be added while its product is still being inserted. The product gets its
    // ID only when it is posted, so linkToMaster would have nothing to copy into the component.
    // Editing a product that is already stored does not block this.
    AddEnabled = [this, compositionReadOnly] { return FocusedGrid() != AnGrid || !compositionReadOnly(); };
    OnDelete = [this] {
        if (AskDelete(QStringLiteral("Удалить запись?"), false))
            focusedData(FocusedGrid())->Delete();
    };
    // Deleting a component needs a stored product as well as a component row. Deleting a product
    // also depends on the CanDelete flag of its set.
    DelEnabled = [this, compositionReadOnly] {
        if (FocusedGrid() == AnGrid)
            return hasRows(AnDS) && !compositionReadOnly();
        return hasRows(kvDataSet) && kvDataSet->CanDelete;
    };
    // Both parameters must be set before the first Open, because the query filters on them.
    kvDataSet->Params().ParamByName(QStringLiteral("KAT")).SetAsInteger(kat);
    kvDataSet->Params().ParamByName(QStringLiteral("KAT2")).SetAsInteger(kat2);
    kvDataSet->Open();
    AnDS->Open();
}

std::vector<TDataSet*> TSostSludgeForm::PendingOnClose()
{
    return {kvDataSet, AnDS};
}

void TSostSludgeForm::FitColumns()
{
    FitFirstColumn(DBGrid);
    FitGridColumns(AnGrid, {0, 1, 0});
}

// ---- the read-only coefficient tables ----

TSprTehRezForm::TSprTehRezForm(QWidget* owner, const QString& caption, int istInfCode, const QString& select,
                               const std::vector<TBookColumn>& columns,
                               const std::vector<std::pair<QString, int>>& kinds)
    : TSprKlForm(owner)
{
    setWindowTitle(caption);
    IstInfCode = istInfCode;
    kvDataSet = NewDataSet(select);
    DataSource->SetDataSet(kvDataSet);
    // An empty list of kinds means no box and no parameter, so the select passed in must then have
    // no :KAT. With kinds given, the select must contain it.
    if (!kinds.empty()) {
        auto* row = new QHBoxLayout;
        ComboBox1 = new QComboBox(this);
        ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
        // The KAT value travels with the item as its data, because position and value can differ:
        // in the Kt book the second item stands at position 1 but has KAT 2.
        for (const auto& [text, kat] : kinds)
            ComboBox1->addItem(text, kat);
        row->addWidget(ComboBox1);
        row->addStretch(1);
        Content->addLayout(row);
        // The first kind is what the box shows at the start, so its value is set here for the Open
        // at the end. The handler is connected later and does not run for this first selection.
        kvDataSet->Params().ParamByName(QStringLiteral("KAT")).SetAsInteger(kinds.front().second);
        // A new parameter value takes effect only when the query is run again, hence the close and
        // reopen around it.
        connect(ComboBox1, &QComboBox::currentIndexChanged, this, [this](int) {
            kvDataSet->Close();
            kvDataSet->Params().ParamByName(QStringLiteral("KAT")).SetAsInteger(ComboBox1->currentData().toInt());
            kvDataSet->Open();
        });
    }
    KVGrid = NewGrid(this, "KVGrid", DataSource, columns);
    Content->addWidget(KVGrid);
    kvDataSet->Open();
}

void TSprTehRezForm::FindActExecute()
{
    KVGrid->ShowFindDialog();
}

void TSprTehRezForm::FitColumns()
{
    // There are two weights because each table built on this class has two columns. A table with
    // another number of columns needs its own FitColumns.
    FitGridColumns(KVGrid, {1, 1});
}

// Supplies only the texts, the query and the kinds; the base constructor does the rest. The kinds
// map to KAT 0 for oil vapours and KAT 1 for petrol vapours.
TSprTehRez3Form::TSprTehRez3Form(QWidget* owner)
    : TSprTehRezForm(owner, QStringLiteral("Значения молекулярной массы паров нефтей и бензинов"), 16,
                     QStringLiteral("select * from METSPR3 where KAT = :KAT order by TE"),
                     {{QStringLiteral("TE"), QStringLiteral("Температура")},
                      {QStringLiteral("MOLM"), QStringLiteral("Молекулярная масса")}},
                     {{QStringLiteral("Пары нефтей и ловушечных продуктов"), 0},
                      {QStringLiteral("Пары бензинов и бензиновых фракций"), 1}})
{
}

// The same window over METSPR4. Its kinds are KAT 0 and 2, with no 1 between them, so the position
// in the box cannot serve as the value.
TSprTehRez7Form::TSprTehRez7Form(QWidget* owner)
    : TSprTehRezForm(owner, QStringLiteral("Значения опытных коэффициентов Kt"), 19,
                     QStringLiteral("select * from METSPR4 where KAT = :KAT order by TE"),
                     {{QStringLiteral("TE"), QStringLiteral("Температура")},
                      {QStringLiteral("KT"), QStringLiteral("Коэффициент Kt")}},
                     {{QStringLiteral("Нефти и бензины"), 0}, {QStringLiteral("Нефтепродукты (кроме бензина)"), 2}})
{
}

// This table has no kinds, so the list is empty, the select has no :KAT and ComboBox1 is not
// created.
TSprTehRez9Form::TSprTehRez9Form(QWidget* owner)
    : TSprTehRezForm(owner, QStringLiteral("Значения опытных коэффициентов Kв"), 20,
                     QStringLiteral("select * from METSPR5 order by ATD"),
                     {{QStringLiteral("ATD"), QStringLiteral("Давление Pt, мм.рт.ст.")},
                      {QStringLiteral("KB"), QStringLiteral("Коэффициент Kв")}},
                     {})
{
}

// ---- TSprTehRez13Form ----

TSprTehRez13Form::TSprTehRez13Form(QWidget* owner) : TSprKlForm(owner)
{
    setWindowTitle(QStringLiteral("Количество выделяющихся паров бензинов при хранении в одном резервуаре"));
    IstInfCode = 21;
    auto* row = new QHBoxLayout;
    VidBox = newCombo(this, row, "VidBox", QStringLiteral("Вид резервуара"),
                      {QStringLiteral("Наземный"), QStringLiteral("Заглубленный"), QStringLiteral("Горизонтальный")});
    ZonaBox = newCombo(this, row, "ZonaBox", QStringLiteral("Климатическая зона"),
                       {QStringLiteral("1-я"), QStringLiteral("2-я"), QStringLiteral("3-я")});
    SSVBox = newCombo(this, row, "SSVBox", QStringLiteral("Средства сокращения выброса"),
                      {QStringLiteral("отсутств."), QStringLiteral("понтон"), QStringLiteral("пл. крыша"), QStringLiteral("ГОР")},
                      &SSVLabel);
    row->addStretch(1);
    Content->addLayout(row);
    // The positions in the three boxes are themselves the stored codes, so the order of their
    // items must not change. Rows with no volume or a volume of zero are left out.
    kvDataSet = NewDataSet(QStringLiteral("select * from METSPRNB3\n"
                                          "where VP > 0 and ZONA = :ZONA and VID = :VID and SSV = :SSV\n"
                                          "order by VP"));
    DataSource->SetDataSet(kvDataSet);
    KVGrid = NewGrid(this, "KVGrid", DataSource,
                     {{QStringLiteral("VP"), QStringLiteral("Объем резервуара Vp, м3")},
                      {QStringLiteral("COUNTP"), QStringLiteral("Кол-во паров Gхр, т/год"),
                       QStringLiteral("Кол-во выделяющихся паров бензинов автомобильных Gхр, т/год")}});
    Content->addWidget(KVGrid);
    // The means of reducing emissions apply to above-ground tanks only. For the other two kinds
    // the box is cleared and disabled together with its caption; on the way back to above-ground
    // it gets its first item again if it has none. Changing that box runs its own handler too, so
    // the query may run twice, with the last run using the final state of all boxes.
    connect(VidBox, &QComboBox::currentIndexChanged, this, [this](int index) {
        const bool aboveGround = index == 0;
        SSVBox->setEnabled(aboveGround);
        SSVLabel->setEnabled(aboveGround);
        if (!aboveGround)
            SSVBox->setCurrentIndex(-1);
        else if (SSVBox->currentIndex() < 0)
            SSVBox->setCurrentIndex(0);
        Requery();
    });
    connect(ZonaBox, &QComboBox::currentIndexChanged, this, [this](int) { Requery(); });
    connect(SSVBox, &QComboBox::currentIndexChanged, this, [this](int) { Requery(); });
    Requery();
}

void TSprTehRez13Form::Requery()
{
    // An index of -1, meaning nothing selected, is treated as the first item.
    const int vid = std::max(VidBox->currentIndex(), 0);
    kvDataSet->Close();
    kvDataSet->Params().ParamByName(QStringLiteral("VID")).SetAsInteger(vid);
    kvDataSet->Params().ParamByName(QStringLiteral("ZONA")).SetAsInteger(std::max(ZonaBox->currentIndex(), 0));
    // SSV counts only for kind 0. With a horizontal tank in the first zone the query gets VID 2,
    // ZONA 0 and SSV 0; with an above-ground tank in the second zone and a pontoon it gets VID 0,
    // ZONA 1 and SSV 1.
    kvDataSet->Params().ParamByName(QStringLiteral("SSV")).SetAsInteger(vid == 0 ? std::max(SSVBox->currentIndex(), 0) : 0);
    kvDataSet->Open();
}

void TSprTehRez13Form::FindActExecute()
{
    KVGrid->ShowFindDialog();
}

void TSprTehRez13Form::FitColumns()
{
    FitGridColumns(KVGrid, {1, 1});
}

// ---- TKoncNPRForm and the transport tanks' variant ----

TKoncNPRForm::TKoncNPRForm(QWidget* owner) : TKoncNPRForm(owner, QStringLiteral("METSPRAZS2"), QStringLiteral("METSPRAZS3"))
{
}

// Shared by two windows that differ only in their tables. Any pair passed in needs the same
// columns: ID and NAME for the products, and ID, KDZV, NZV and KONC for the composition.
TKoncNPRForm::TKoncNPRForm(QWidget* owner, const QString& productTable, const QString& compositionTable)
    : TSprKlForm(owner)
{
    setWindowTitle(QStringLiteral("Концентрация загрязняющих веществ в парах нефтепродуктов"));
    IstInfCode = 9;
    // A table name cannot be bound as a query parameter, so it is put into the text. Products are
    // listed without a KAT filter, unlike in TSostSludgeForm, which reads the same table as the
    // default pair here.
    kvDataSet = NewDataSet(QStringLiteral("select * from %1 order by NAME").arg(productTable), productTable);
    kvDataSet->PostAfterEdit = true;
    kvDataSet->BeforePost = newIdWhenEmpty;
    DataSource->SetDataSet(kvDataSet);
    ZVDS = NewDataSet(QStringLiteral("select * from %1 where ID = :ID order by KDZV").arg(compositionTable),
                      compositionTable);
    ZVDS->SetDataSource(DataSource);
    // Composition rows can only be edited here, not added or removed. The grid fits this by
    // leaving only the concentration column open for input.
    ZVDS->CanInsert = false;
    ZVDS->CanDelete = false;
    ZVDS->PostAfterEdit = true;

    auto* split = new QSplitter(Qt::Vertical, this);
    KVGrid = NewGrid(split, "KVGrid", DataSource, {{QStringLiteral("NAME"), QStringLiteral("Наименование")}});
    ZVGrid = NewGrid(split, "ZVGrid", NewSource(ZVDS),
                     {{QStringLiteral("KDZV"), QStringLiteral("Код ЗВ"), {}, true},
                      {QStringLiteral("NZV"), QStringLiteral("Наименование ЗВ"), {}, true},
                      {QStringLiteral("KONC"), QStringLiteral("Концентрация, %")}});
    Content->addWidget(split);
    EditRows(kvDataSet, QStringLiteral("Удалить нефтепродукт?"), false);
    kvDataSet->Open();
    ZVDS->Open();
}

std::vector<TDataSet*> TKoncNPRForm::PendingOnClose()
{
    return {kvDataSet, ZVDS};
}

void TKoncNPRForm::FitColumns()
{
    FitFirstColumn(KVGrid);
    FitGridColumns(ZVGrid, {0, 1, 0});
}

// The same window over the tables of the transport tanks; the title and the behaviour come from
// the base class.
TTrEmkKoncNPRForm::TTrEmkKoncNPRForm(QWidget* owner)
    : TKoncNPRForm(owner, QStringLiteral("TREMKSPR"), QStringLiteral("TREMKSPRZV"))
{
}

// ---- TKoncNPRVbrForm ----

TKoncNPRVbrForm::TKoncNPRVbrForm(QWidget* owner) : TSprKlForm(owner)
{
    setWindowTitle(QStringLiteral("Концентрация паров нефтепродуктов в выбросах паровоздушной смеси"));
    IstInfCode = 10;
    auto* row = new QHBoxLayout;
    auto* kinds = new QVBoxLayout;
    kinds->addWidget(new QLabel(QStringLiteral("Вид нефтепродукта"), this));
    VidBox = new QListWidget(this);
    VidBox->setObjectName(QStringLiteral("VidBox"));
    VidBox->setMaximumWidth(260);
    kinds->addWidget(VidBox);
    row->addLayout(kinds);
    // The query below is run directly and not through a data set, so the transaction has to be
    // active before it executes.
    DM->MainTR.EnsureStarted();
    TIBSQL query(&DM->MainDB, &DM->MainTR);
    query.SetSQL(QStringLiteral("select ID, NAME from METSPRAZS1 order by ID"));
    query.ExecQuery();
    // The ID is stored with the item because Requery needs it as a parameter and the row position
    // need not equal it.
    for (; !query.Eof(); query.Next())
        (new QListWidgetItem(query.Fields(1).AsString(), VidBox))->setData(Qt::UserRole, query.Fields(0).AsInteger());
    query.Close();
    // The first row is selected while no handler is connected. If the connection were made
    // earlier, Requery would run here before kvDataSet exists.
    if (VidBox->count() > 0)
        VidBox->setCurrentRow(0);

    auto* right = new QVBoxLayout;
    auto* zoneRow = new QHBoxLayout;
    KlimatBox = newCombo(this, zoneRow, "KlimatBox", QStringLiteral("Климатическая зона"),
                         {QStringLiteral("1-ая"), QStringLiteral("2-ая"), QStringLiteral("3-ая")});
    zoneRow->addStretch(1);
    right->addLayout(zoneRow);
    kvDataSet = NewDataSet(QStringLiteral("select * from METSPRAZS4 where ID = :ID and ZONA = :ZONA order by VID"));
    // Only the three concentrations can change. The row is found by its key values as they were
    // read, which the OLD_ parameters carry.
    kvDataSet->ModifySQL().SetText(QStringLiteral("update METSPRAZS4 set KONCNAZ = :KONCNAZ, KONCZAGL = :KONCZAGL, "
                                                  "KONCBAK = :KONCBAK\n"
                                                  "where ID = :OLD_ID and ZONA = :OLD_ZONA and VID = :OLD_VID"));
    kvDataSet->CanInsert = false;
    kvDataSet->CanDelete = false;
    // The text handler is attached after each opening, since every Requery closes and reopens the
    // set.
    kvDataSet->AfterOpen = [](TDataSet* dataSet) {
        dataSet->FieldByName(QStringLiteral("VID"))->OnGetText = [](TField* field, QString& text, bool) {
            static const QStringList kinds = {QStringLiteral("Максимальный выброс"), QStringLiteral("В осенне-зимний период"),
                                              QStringLiteral("В весенне-летний период")};
            const int vid = field->AsInteger();
            // The stored number is an index into the three texts: 0 shows the maximum emission, 2
            // the spring and summer period. A null or a number outside 0 to 2 shows as empty text.
            text = !field->IsNull() && vid >= 0 && vid < kinds.size() ? kinds[vid] : QString();
        };
    };
    DataSource->SetDataSet(kvDataSet);
    KVGrid = NewGrid(
        this, "KVGrid", DataSource,
        {{QStringLiteral("VID"), QStringLiteral("Вид выброса"), {}, true},
         {QStringLiteral("KONCNAZ"), QStringLiteral("Наземный, г/м3"), QStringLiteral("Концентрация при наземной конструкции резервуара, г/м3")},
         {QStringLiteral("KONCZAGL"), QStringLiteral("Заглубленный, г/м3"),
          QStringLiteral("Концентрация при заглубленной конструкции резервуара, г/м3")},
         {QStringLiteral("KONCBAK"), QStringLiteral("Бак а/м, г/м3"), QStringLiteral("Концентрация при заполнении бака а/м, г/м3")}});
    right->addWidget(KVGrid, 1);
    row->addLayout(right, 1);
    Content->addLayout(row);
    connect(VidBox, &QListWidget::currentRowChanged, this, [this](int) { Requery(); });
    connect(KlimatBox, &QComboBox::currentIndexChanged, this, [this](int) { Requery(); });
    Requery();
}

void TKoncNPRVbrForm::Requery()
{
    // An edit in progress belongs to the kind and zone shown so far, so it has to be settled
    // before the set is closed and the parameters change.
    PostOrCancel(kvDataSet);
    const QListWidgetItem* kind = VidBox->currentItem();
    kvDataSet->Close();
    // When no kind is selected, as with an empty list, the query is run with ID 0.
    kvDataSet->Params().ParamByName(QStringLiteral("ID")).SetAsInteger(kind ? kind->data(Qt::UserRole).toInt() : 0);
    kvDataSet->Params().ParamByName(QStringLiteral("ZONA")).SetAsInteger(std::max(KlimatBox->currentIndex(), 0));
    kvDataSet->Open();
}

void TKoncNPRVbrForm::FitColumns()
{
    FitGridColumns(KVGrid, {1, 1, 1, 1});
}

// ---- TKoncUdVbrForm ----

TKoncUdVbrForm::TKoncUdVbrForm(QWidget* owner) : TSprKlForm(owner)
{
    setWindowTitle(QStringLiteral("Значения концентрации паров в резервуаре, удельных выбросов и коэффициентов"));
    IstInfCode = 11;
    kvDataSet = NewDataSet(QStringLiteral("select * from METSPRNB1 order by NAME"), QStringLiteral("METSPRNB1"));
    kvDataSet->PostAfterEdit = true;
    kvDataSet->BeforePost = newIdWhenEmpty;
    DataSource->SetDataSet(kvDataSet);

    // One line per climate zone, with the product's row of that zone when it has one.
    ZVDS = NewDataSet(QStringLiteral("select s.VAL ZONA, s.NAME, n.ID, n.C1, n.Y2, n.Y3\n"
                                     "from SPR01 s left join METSPRNB2 n on n.ZONA = s.VAL and n.ID = :ID\n"
                                     "where s.ID = 26\n"
                                     "order by s.VAL"));
    ZVDS->InsertSQL().SetText(
        QStringLiteral("insert into METSPRNB2 (ID, ZONA, C1, Y2, Y3) values (:ID, :ZONA, :C1, :Y2, :Y3)"));
    ZVDS->ModifySQL().SetText(
        QStringLiteral("update METSPRNB2 set C1 = :C1, Y2 = :Y2, Y3 = :Y3 where ID = :ID and ZONA = :ZONA"));
    ZVDS->SetDataSource(DataSource);
    // The user cannot add lines, since the zones themselves fix how many there are. The insert
    // statement above serves only lines whose METSPRNB2 row does not exist yet.
    ZVDS->CanInsert = false;
    ZVDS->CanDelete = false;
    ZVDS->PostAfterEdit = true;
    // The result says whether the post has to insert. For a zone without a row the ID is null, so
    // the line takes the product's ID and true is returned. At the next edit of that line the ID
    // is present, false is returned and the update statement applies.
    CreateRowOnFirstPost(ZVDS, [this](TDataSet* line) {
        TField* id = line->FieldByName(QStringLiteral("ID"));
        if (!id->IsNull())
            return false;
        id->SetAsVariant(kvDataSet->FieldByName(QStringLiteral("ID"))->AsVariant());
        return true;
    });

    auto* split = new QSplitter(Qt::Vertical, this);
    KVGrid = NewGrid(split, "KVGrid", DataSource,
                     {{QStringLiteral("NAME"), QStringLiteral("Наименование")},
                      {QStringLiteral("KNP"), QStringLiteral("К, нп")},
                      {QStringLiteral("KDZV"), QStringLiteral("Код ЗВ")}});
    pollutantLookup(KVGrid, DataSource);
    // Column 2 is KDZV, so Enter opens the picker there and leaves the name and the coefficient
    // for typing.
    PickOnEnter(KVGrid, [this] { return KVGrid->SelectedIndex() == 2; });
    ZVGrid = NewGrid(split, "ZVGrid", NewSource(ZVDS),
                     {{QStringLiteral("NAME"), QStringLiteral("Климатическая зона"), {}, true},
                      {QStringLiteral("C1"), QStringLiteral("С1, г/м3")},
                      {QStringLiteral("Y2"), QStringLiteral("Y2, г/т")},
                      {QStringLiteral("Y3"), QStringLiteral("Y3,  г/т")}});
    Content->addWidget(split);
    EditRows(kvDataSet, QStringLiteral("Удалить нефтепродукт?"), false);
    kvDataSet->Open();
    ZVDS->Open();
}

std::vector<TDataSet*> TKoncUdVbrForm::PendingOnClose()
{
    return {kvDataSet, ZVDS};
}

void TKoncUdVbrForm::FitColumns()
{
    FitFirstColumn(KVGrid);
    FitFirstColumn(ZVGrid);
}

// ---- TSeparSprForm ----

TSeparSprForm::TSeparSprForm(QWidget* owner) : TSprKlForm(owner)
{
    setWindowTitle(QStringLiteral("Физико-химические константы газов и жидкостей"));
    kvDataSet = NewDataSet(QStringLiteral("select * from METSPRSEPAR order by NZV"), QStringLiteral("METSPRSEPAR"));
    kvDataSet->PostAfterEdit = true;
    DataSource->SetDataSet(kvDataSet);
    DBGrid = NewGrid(this, "DBGrid", DataSource,
                     {{QStringLiteral("KDZV"), QStringLiteral("Код ЗВ"), QStringLiteral("Код загрязняющего вещества")},
                      {QStringLiteral("NZV"), QStringLiteral("Наименование ЗВ"), QStringLiteral("Наименование загрязняющего вещества")},
                      {QStringLiteral("MOLM"), QStringLiteral("Мол. масса"), QStringLiteral("Молекулярная масса")},
                      {QStringLiteral("P"), QStringLiteral("Давление")},
                      {QStringLiteral("T"), QStringLiteral("Температура, К")},
                      {QStringLiteral("D0"), QStringLiteral("Коэф. диф., см2/c"), QStringLiteral("Коэффициент диффузии D0,  см2/с")}});
    pollutantLookup(DBGrid, DataSource);
    // Code and name are columns 0 and 1; the physical constants after them are typed in.
    PickOnEnter(DBGrid, [this] { return DBGrid->SelectedIndex() <= 1; });
    // Rows are added and deleted with the grid's own keys.
    OnKey(DBGrid, {Qt::Key_Insert}, {}, [this] { kvDataSet->Insert(); });
    // Ctrl+Delete works only while there is a row to delete, and it still asks first.
    OnKey(DBGrid, {QKeyCombination(Qt::ControlModifier, Qt::Key_Delete)}, [this] { return hasRows(kvDataSet); }, [this] {
        if (AskDelete(QStringLiteral("Удалить запись?"), false))
            kvDataSet->Delete();
    });
    Content->addWidget(DBGrid);

    PrintAct = new QAction(QStringLiteral("Печать"), this);
    PrintAct->setObjectName(QStringLiteral("PrintAct"));
    // Finds the menu entry that follows the delete action, as the place to insert before. This
    // needs DelAct to be in the File menu with at least one entry after it.
    QAction* afterDelete = FileItem->actions().at(FileItem->actions().indexOf(DelAct) + 1);
    FileItem->insertAction(afterDelete, PrintAct);
    // Both insertions go before the same entry, so the order becomes delete, print, separator and
    // then the former next entry.
    FileItem->insertSeparator(afterDelete);
    connect(PrintAct, &QAction::triggered, this, ShowingErrors(this, [this] { PrintActExecute(); }));
    kvDataSet->Open();
}

void TSeparSprForm::PrintActExecute()
{
    // The template is given no calculation data from this window, just its name with a null and an
    // empty text.
    PrintTemplate(QStringLiteral("fizhimprop.dbr"), nullptr, QString());
}

void TSeparSprForm::FindActExecute()
{
    DBGrid->ShowFindDialog();
}

void TSeparSprForm::FitColumns()
{
    FitGridColumns(DBGrid, {0, 1, 0, 0, 0, 0});
}

}   // namespace methodbook

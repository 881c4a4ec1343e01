/*
 * Builds reference-book windows in which grids are bound to data sets as soon as the window is
 * constructed. The one-table books only hand a caption, query, grid name and column list to the
 * TPlantTableForm constructor, which does all the wiring. Three windows pair a master grid with a
 * detail grid: the detail query takes parameters from the current master row through the shared
 * DataSource, and the columns are fitted again after each detail read. In two of these a list on
 * the left chooses the cleaning system or kind, which reads the master or the detail query again.
 */
#include "modules/methods/ui/PlantBooks.h"

#include "modules/methods/core/MDM.h"

#include "shared/grids/FitGridColumns.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/DataSource.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QSplitter>

namespace methodbook {

namespace {

// Blocks changes at the data set itself, so the ban does not rest on the grid's ReadOnly alone.
// The mixing-plant book is the one window here whose data set does not pass through it.
void showOnly(TkvIBDataSet* dataSet)
{
    dataSet->CanEdit = false;
    dataSet->CanInsert = false;
    dataSet->CanDelete = false;
}

// The list "Система очистки" with its fixed entries, the first chosen, left of the grids.
QListWidget* systemList(QWidget* parent, QHBoxLayout* row, const QStringList& entries)
{
    auto* box = new QWidget(parent);
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(new QLabel(QStringLiteral("Система очистки"), box));
    auto* list = new QListWidget(box);
    list->setObjectName(QStringLiteral("TipBox"));
    // The position in this list is itself the code used in the queries: the callers pass the row
    // number on as TIP or VID. Reordering the entries would show one system's rows under the name
    // of another.
    list->addItems(entries);
    // Chosen before the caller connects currentRowChanged, so this selection triggers no read.
    // Each window therefore opens its data for code 0 itself.
    list->setCurrentRow(0);
    column->addWidget(list);
    box->setMaximumWidth(180);
    row->addWidget(box);
    return list;
}

// Shared by the detail grids of both concentration windows, so FILTRKONCSPR and WATEROBKONCSPR
// must both deliver these three columns.
const std::vector<TBookColumn> ConcentrationColumns = {
    {QStringLiteral("KDZV"), QStringLiteral("Код ЗВ")},
    {QStringLiteral("NZV"), QStringLiteral("Наименование ЗВ")},
    {QStringLiteral("KONC"), QStringLiteral("Концентрация, %")}};

}   // namespace

// ---- TPlantTableForm ----

TPlantTableForm::TPlantTableForm(QWidget* owner, const QString& caption, const QString& select, const char* gridName,
                                 const std::vector<TBookColumn>& columns)
    : TSprKlForm(owner)
{
    // The data set is locked and bound to the source and the grid before it opens. The derived
    // one-table books have empty constructor bodies, so the window is complete when this
    // constructor ends.
    setWindowTitle(caption);
    kvDataSet = NewDataSet(select);
    showOnly(kvDataSet);
    DataSource->SetDataSet(kvDataSet);
    KVGrid = NewGrid(this, gridName, DataSource, columns);
    KVGrid->ReadOnly = true;
    Content->addWidget(KVGrid);
    kvDataSet->Open();
}

void TPlantTableForm::FitColumns()
{
    FitFirstColumn(KVGrid);
}

// ---- TAbzNormUbForm ----

TAbzNormUbForm::TAbzNormUbForm(QWidget* owner) : TSprKlForm(owner)
{
    setWindowTitle(QStringLiteral("Нормативы естественной убыли (потерь) дорожно-строительных материалов, % "));
    kvDataSet = NewDataSet(QStringLiteral("select * from ABZMATSPR order by VID"));
    showOnly(kvDataSet);
    DataSource->SetDataSet(kvDataSet);
    // The parameter carries the name of the master's column, not of MAT, because the data source
    // fills it from the current ABZMATSPR row. With the cursor on the material whose VID is 3, the
    // grid below shows the rows with MAT = 3.
    NormDS = NewDataSet(QStringLiteral("select * from ABZVIDHRSPR where MAT = :VID order by VID"));
    showOnly(NormDS);
    NormDS->SetDataSource(DataSource);
    // Runs after each opening of the detail and touches both grids, so neither data set may be
    // opened before both grids exist.
    NormDS->AfterOpen = [this](TDataSet*) { FitColumns(); };
    auto* split = new QSplitter(Qt::Vertical, this);
    KVGrid = NewGrid(split, "KVGrid", DataSource, {{QStringLiteral("NAME"), QStringLiteral("Материал")}});
    NormGrid = NewGrid(split, "NormGrid", NewSource(NormDS),
                       {{QStringLiteral("NAME"), QStringLiteral("Вид хранения и укладка")},
                        {QStringLiteral("NORMHR"), QStringLiteral("При хранении"), QStringLiteral("При складском хранении")},
                        {QStringLiteral("NORMP"), QStringLiteral("При погрузке")},
                        {QStringLiteral("NORMR"), QStringLiteral("При разгрузке")}});
    for (TKVGrid* grid : {KVGrid, NormGrid})
        grid->ReadOnly = true;
    Content->addWidget(split);
    // The master opens first, so that the detail finds a current row to take VID from.
    kvDataSet->Open();
    NormDS->Open();
}

void TAbzNormUbForm::FitColumns()
{
    FitFirstColumn(KVGrid);
    FitFirstColumn(NormGrid);
}

// ---- TAbzObSprForm ----

TAbzObSprForm::TAbzObSprForm(QWidget* owner) : TSprKlForm(owner)
{
    setWindowTitle(QStringLiteral("Техническая характеристика асфальтосмесительных установок"));
    // Rows come and go only through the grid's own keys; a removal waits for the next commit.
    kvDataSet = NewDataSet(QStringLiteral("select * from ABZOBSPR order by TIP"), QStringLiteral("ABZOBSPR"), false);
    // A new row gets its key only when it is posted: with 7 as the largest TIP in the table it
    // becomes 8. A result that does not read as a number counts as 0, which makes the first key 1.
    // A TIP that is already filled is kept, so editing an existing row does not renumber it.
    kvDataSet->BeforePost = [](TDataSet* dataSet) {
        if (dataSet->FieldByName(QStringLiteral("TIP"))->IsNull()) {
            QString last;
            DM->GetQuerySQL(QStringLiteral("select max(TIP) from ABZOBSPR"), last);
            dataSet->FieldByName(QStringLiteral("TIP"))->SetAsInteger(last.toInt() + 1);
        }
    };
    DataSource->SetDataSet(kvDataSet);
    KVGrid = NewGrid(this, "KVGrid", DataSource,
                     {{QStringLiteral("NAME"), QStringLiteral("Тип асфальтосмесительных установок")},
                      {QStringLiteral("PR"), QStringLiteral("Произв., т/ч"), QStringLiteral("Производительность номинальная, т/ч")},
                      {QStringLiteral("EFFECT"), QStringLiteral("Эффективн., %"),
                       QStringLiteral("Общая средняя эффективность системы пылеулавливания, %")},
                      {QStringLiteral("OB"), QStringLiteral("Объем, м3/с"),
                       QStringLiteral("Объем газовоздушной смеси на выходе из источника, м3/с")},
                      {QStringLiteral("KONC"), QStringLiteral("Концентрация, г/м3"),
                       QStringLiteral("Концентрация пыли, поступающей на очистку, г/м3")}});
    Content->addWidget(KVGrid);
    kvDataSet->Open();
}

void TAbzObSprForm::FitColumns()
{
    FitFirstColumn(KVGrid);
}

// ---- the one-table books ----

TAbzVlSprForm::TAbzVlSprForm(QWidget* owner)
    : TPlantTableForm(owner, QStringLiteral("Зависимость K1w от влажности материала"),
                      QStringLiteral("select * from ABZVLSPR order by KF desc"), "KVGrid",
                      {{QStringLiteral("NAME"), QStringLiteral("Влажность материала, %")}, {QStringLiteral("KF"), QStringLiteral("K1w")}})
{
}

// Goes through the constructor that TAbzVlSprForm inherits from TPlantTableForm, not through its
// one-argument constructor. The moisture query is therefore never run for this window; only the
// class relation is shared.
TAbzMUSprForm::TAbzMUSprForm(QWidget* owner)
    : TAbzVlSprForm(owner, QStringLiteral("Зависимость K2x от местных условий"),
                    QStringLiteral("select * from ABZMUSPR order by KF desc"), "KVGrid",
                    {{QStringLiteral("NAME"), QStringLiteral("Склады, хранилища открытые")}, {QStringLiteral("KF"), QStringLiteral("K2x")}})
{
}

// Both dust concentrations, for igneous and for carbonate rock, stand in the one row of the plant,
// so no detail grid is needed. The second text of a column is the short heading, the third the
// full wording with the unit.
TAbzDrobSprForm::TAbzDrobSprForm(QWidget* owner)
    : TPlantTableForm(owner, QStringLiteral("Дробильно-сортировочные установки"),
                      QStringLiteral("select * from ABZDROBOBSPR order by KOD"), "KVGrid1",
                      {{QStringLiteral("NAME"), QStringLiteral("Наименование установки")},
                       {QStringLiteral("V"), QStringLiteral("Объем, м3/ч "), QStringLiteral("Объем загрязненного воздуха, м3/ч ")},
                       {QStringLiteral("KONC1"), QStringLiteral("С изв., г/м3"),
                        QStringLiteral("Концентрация пыли (изверженные породы) (С), г/м3")},
                       {QStringLiteral("KONC2"), QStringLiteral("С карб., г/м3"),
                        QStringLiteral("Концентрация пыли (карбонатные породы) (С), г/м3")}})
{
}

// Sorted by the percentage of cover, so that K1 can be read off along rising PR.
TFiltrK1SprForm::TFiltrK1SprForm(QWidget* owner)
    : TPlantTableForm(owner, QStringLiteral("Значение коэффициента K1"), QStringLiteral("select * from FILTRK1SPR order by PR"),
                      "KVGrid1", {{QStringLiteral("PR"), QStringLiteral("Процент укрытия")}, {QStringLiteral("K1"), QStringLiteral("K1")}})
{
}

// One row holds the four specific emissions of a plant. Their unit, kg per tonne of reference
// fuel, appears only in the third text of each column, not in the short heading.
TSmokeUstSprForm::TSmokeUstSprForm(QWidget* owner)
    : TPlantTableForm(owner, QStringLiteral("Удельные выбросы вредных веществ в атмосферу "),
                      QStringLiteral("select * from SMOKESTACKUST order by UST"), "KVGrid",
                      {{QStringLiteral("NAME"), QStringLiteral("Наименование установки")},
                       {QStringLiteral("UDCH4"), QStringLiteral("Метан"), QStringLiteral("Удельные выбросы метана, кг/т усл. топлива")},
                       {QStringLiteral("UDCO"), QStringLiteral("Оксид углерода"),
                        QStringLiteral("Удельные выбросы оксида углерода, кг/т усл. топлива")},
                       {QStringLiteral("UDNO"), QStringLiteral("Оксид азота"),
                        QStringLiteral("Удельные выбросы оксида азота, кг/т усл. топлива")},
                       {QStringLiteral("UDNO2"), QStringLiteral("Диоксид азота"),
                        QStringLiteral("Удельные выбросы диоксида азота, кг/т усл. топлива")}})
{
}

TSmokeEkvSprForm::TSmokeEkvSprForm(QWidget* owner)
    : TPlantTableForm(owner, QStringLiteral("Средние величины калорийных эквивалентов жидких и газообразных топлив"),
                      QStringLiteral("select * from SMOKESTACKEKV order by ID"), "KVGrid",
                      {{QStringLiteral("NAME"), QStringLiteral("Наименование топлива")},
                       {QStringLiteral("EKV"), QStringLiteral("Калорийный эквивалент")}})
{
}

TVakuumGrpSprForm::TVakuumGrpSprForm(QWidget* owner)
    : TPlantTableForm(owner, QStringLiteral("Значения qi и коэффициента Ks для расчета выбросов из вакуумсоздающих систем"),
                      QStringLiteral("select * from VAKUUMGRP order by GRP"), "DBGrid",
                      {{QStringLiteral("NAME"), QStringLiteral("Наименование группы")},
                       {QStringLiteral("QI"), QStringLiteral("qi, кг/т"), QStringLiteral("Удельный выброс углеводородов, кг/т ")},
                       {QStringLiteral("KS"), QStringLiteral("Кs"), QStringLiteral("Поправочный коэффициент")}})
{
}

// ---- TFiltrKoncSprForm ----

TFiltrKoncSprForm::TFiltrKoncSprForm(QWidget* owner) : TSprKlForm(owner)
{
    setWindowTitle(QStringLiteral("Концентрация индивидуальных веществ"));
    // TIP of this query is set from the list by OpenWithParams, while the detail query below takes
    // both TIP and ID from the current object. For object 4 of system 1 it selects TIP = 1 and OBJ
    // = 4.
    ObjDS = NewDataSet(QStringLiteral("select * from FILTROBJSPR where TIP = :TIP order by ID"));
    showOnly(ObjDS);
    DataSource->SetDataSet(ObjDS);
    KoncDS = NewDataSet(QStringLiteral("select * from FILTRKONCSPR where TIP = :TIP and OBJ = :ID order by KDZV"));
    showOnly(KoncDS);
    KoncDS->SetDataSource(DataSource);
    KoncDS->AfterOpen = [this](TDataSet*) { FitColumns(); };

    auto* row = new QHBoxLayout;
    TipBox = systemList(this, row, {QStringLiteral("  I система"), QStringLiteral(" II система")});
    auto* split = new QSplitter(Qt::Vertical, this);
    ObjGrid = NewGrid(split, "ObjGrid", DataSource,
                      {{QStringLiteral("NAME"), QStringLiteral("Объекты")}, {QStringLiteral("K3"), QStringLiteral("K3")}});
    ZVGrid = NewGrid(split, "ZVGrid", NewSource(KoncDS), ConcentrationColumns);
    for (TKVGrid* grid : {ObjGrid, ZVGrid})
        grid->ReadOnly = true;
    row->addWidget(split, 1);
    Content->addLayout(row);

    // Opens system 0, which matches the entry preselected in the list; the two must stay in step.
    OpenWithParams(ObjDS, {{QStringLiteral("TIP"), 0}});
    KoncDS->Open();
    connect(TipBox, &QListWidget::currentRowChanged, this, [this](int index) { ChooseSystem(index); });
}

void TFiltrKoncSprForm::ChooseSystem(int index)
{
    // Qt reports row -1 when the list has no current entry. The query parameter doubles as the
    // record of the system now shown, so choosing the same one again reads nothing.
    if (index < 0 || ObjDS->Params().ParamByName(QStringLiteral("TIP")).AsInteger() == index)
        return;
    OpenWithParams(ObjDS, {{QStringLiteral("TIP"), index}});
    // The AfterOpen handler hangs on the detail only, so after the master has been replaced the
    // columns are fitted here explicitly.
    FitColumns();
}

void TFiltrKoncSprForm::FitColumns()
{
    FitFirstColumn(ObjGrid);
    FitGridColumns(ZVGrid, {0, 1, 0});
}

// ---- TWaterObKoncSprForm ----

TWaterObKoncSprForm::TWaterObKoncSprForm(QWidget* owner) : TSprKlForm(owner)
{
    setWindowTitle(QStringLiteral("Концентрация индивидуальных веществ"));
    ObjDS = NewDataSet(QStringLiteral("select * from WATEROBUDSPR order by TIP"));
    showOnly(ObjDS);
    DataSource->SetDataSet(ObjDS);
    // TIP follows the current system through the data source, whereas VID comes from the list and
    // is set in readConcentrations.
    KoncDS = NewDataSet(QStringLiteral("select * from WATEROBKONCSPR where TIP = :TIP and VID = :VID order by KDZV"));
    showOnly(KoncDS);
    KoncDS->SetDataSource(DataSource);
    KoncDS->AfterOpen = [this](TDataSet*) { FitColumns(); };

    auto* row = new QHBoxLayout;
    TipBox = systemList(this, row, {QStringLiteral("Нефтеотделители"), QStringLiteral("Градирни")});
    auto* split = new QSplitter(Qt::Vertical, this);
    // The second column starts on Q1, the field for kind 0, in agreement with the initial vid_ and
    // the preselected entry. ChooseKind addresses this column by its index 1, so it must keep its
    // place.
    ObjGrid = NewGrid(split, "ObjGrid", DataSource,
                      {{QStringLiteral("NAME"), QStringLiteral("Системы")},
                       {QStringLiteral("Q1"), QStringLiteral("qi"), QStringLiteral("Удельные выбросы вредных веществ")}});
    ZVGrid = NewGrid(split, "ZVGrid", NewSource(KoncDS), ConcentrationColumns);
    for (TKVGrid* grid : {ObjGrid, ZVGrid})
        grid->ReadOnly = true;
    row->addWidget(split, 1);
    Content->addLayout(row);

    // The systems are opened first, because the concentrations need the TIP of the current one.
    ObjDS->Open();
    readConcentrations();
    connect(TipBox, &QListWidget::currentRowChanged, this, [this](int index) { ChooseKind(index); });
}

void TWaterObKoncSprForm::ChooseKind(int index)
{
    if (index < 0 || index == vid_)
        return;
    // Each system row holds the specific emissions of both kinds, Q1 and Q2. A change of kind
    // therefore only points the column at the other field; the systems are not read again, and
    // only the concentrations are.
    ObjGrid->Columns()[1]->SetFieldName(index == 1 ? QStringLiteral("Q2") : QStringLiteral("Q1"));
    // Must be set before the read, which takes VID from it.
    vid_ = index;
    readConcentrations();
}

void TWaterObKoncSprForm::readConcentrations()
{
    // The query is closed and opened again so that it runs with the new VID. The opening also
    // fires AfterOpen, which fits the columns.
    KoncDS->Close();
    KoncDS->Params().ParamByName(QStringLiteral("VID")).SetAsInteger(vid_);
    KoncDS->Open();
}

void TWaterObKoncSprForm::FitColumns()
{
    FitFirstColumn(ObjGrid);
    FitGridColumns(ZVGrid, {0, 1, 0});
}

}   // namespace methodbook

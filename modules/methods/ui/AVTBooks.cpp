/*
 * Shows two modal reference books for motor transport: specific emissions by kind of vehicle, and
 * monthly air temperatures of settlements. In the emissions book five combo boxes narrow the data:
 * a change of category refills the engines, which refill the years, and each path ends in
 * reopenCombinations(). That opens the combination rows for the chosen keys, then the emissions of
 * the current row, then the title. Leaving through ReturnAct runs a stored procedure and commits.
 * The settlements book edits a single table with twelve temperature columns.
 */
#include "modules/methods/ui/AVTBooks.h"

#include "modules/methods/core/MDM.h"
#include "modules/methods/ui/MethodRowForm.h"
#include "modules/methods/ui/SprKl.h"

#include "shared/grids/KVGrid.h"
#include "shared/grids/LookupList.h"

#include "platform/data/DataSource.h"
#include "platform/db/IBTransaction.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QStackedWidget>
#include <QToolBar>
#include <QToolButton>

namespace methodbook {

namespace {

// Refills a box from a query that returns ID and NAME, and selects the first entry, or nothing
// when there are no rows. Its signals are blocked meanwhile, so the caller has to trigger whatever
// depends on the new selection.
void fill(QComboBox* box, const QString& sql, const QVariantList& params = {})
{
    const QSignalBlocker block(box);
    box->clear();
    for (const QVariantMap& row : TMethodRowForm::QueryRows(sql, params))
        box->addItem(row.value(QStringLiteral("NAME")).toString(), row.value(QStringLiteral("ID")));
    box->setCurrentIndex(box->count() > 0 ? 0 : -1);
}

// The long names of the grid's columns in order, shown as its hint.
void fullNames(TKVGrid* grid, std::initializer_list<const char*> names)
{
    // Names are matched to columns by position, so the list must follow the order given to NewGrid
    // and must not be longer than the columns.
    int index = 0;
    for (const char* name : names)
        grid->Column(index++)->FullName = QString::fromUtf8(name);
}

// An ID that is not in the box makes findData return -1, which clears the selection; Selected()
// then reads it as 0.
void choose(QComboBox* box, int id)
{
    const QSignalBlocker block(box);
    box->setCurrentIndex(box->findData(id));
}

}   // namespace

// ---- specific emissions ----

TAVT_SPUDF::TAVT_SPUDF(QWidget* owner)
    : TOlderBookForm(owner, QStringLiteral("Удельные выбросы ЗВ в атмосферу для автотранспортных предприятий"), 210)
{
    setObjectName(QStringLiteral("AVT_SPUDF"));
    auto* selectors = new QGridLayout;
    // Builds one column of the selector row, a caption above its box. The label is handed back for
    // petrol because it has to be hidden along with its box.
    const auto selector = [this, selectors](int column, const QString& caption, const QString& hint, const char* name,
                                            QLabel** label = nullptr) {
        auto* text = new QLabel(caption, this);
        auto* box = new QComboBox(this);
        box->setObjectName(QLatin1String(name));
        box->setToolTip(hint);
        selectors->addWidget(text, 0, column);
        selectors->addWidget(box, 1, column);
        if (label)
            *label = text;
        return box;
    };
    CategoryBox = selector(0, QStringLiteral("Категория автомобиля"), QStringLiteral("Категория автомобиля"), "CategoryBox");
    EngineBox = selector(1, QStringLiteral("Тип ДВС"), QStringLiteral("Тип ДВС"), "EngineBox");
    YearBox = selector(2, QStringLiteral("Год, место выпуска автомобиля"), QStringLiteral("Год, место выпуска автомобиля"),
                       "YearBox");
    PetrolBox = selector(3, QStringLiteral("Бензин "), QStringLiteral("Вид, марка бензина "), "PetrolBox", &PetrolLabel);
    KindBox = selector(4, QStringLiteral("Удельные выбросы"), QStringLiteral("Удельные выбросы"), "KindBox");
    Content->addLayout(selectors);

    // The kind of emission is not among the parameters: one emission row holds the values of the
    // three kinds in different columns, and the kind just decides which grid shows them.
    Combinations = NewDataSet(QStringLiteral("select * from METAVT_UDV1 where IDK=:IDK and IDBC=:IDBC and IDBE=:IDBE "
                                             "and IDGOD=:IDGOD order by IDCHAR"),
                              QStringLiteral("METAVT_UDV1"));
    Emissions = NewDataSet(QStringLiteral("select * from METAVT_UDV2 where ID=:ID order by KDZV"), QStringLiteral("METAVT_UDV2"));
    CombinationSource = NewSource(Combinations);
    DataSource = CombinationSource;
    NumberRows(Combinations, QStringLiteral("METAVT_UDV1"), QStringLiteral("ID"), {}, [this](TDataSet* row) {
        // Keys that are still empty come from the selectors, so a new row belongs to the
        // combination on screen and is found again when the query reopens. Values already present
        // are kept.
        const auto setIfNull = [row](const char* column, const QVariant& value) {
            if (row->FieldByName(QLatin1String(column))->IsNull())
                row->FieldByName(QLatin1String(column))->SetAsVariant(value);
        };
        setIfNull("IDK", Selected(CategoryBox));
        setIfNull("IDBC", Selected(EngineBox));
        setIfNull("IDBE", Petrol());
        setIfNull("IDGOD", Selected(YearBox));
        // Engines above 2 have no choice of petrol and are stored under 1. Petrol() uses the same
        // number for the query, and the two must agree or the row would drop out of the grid.
        if (row->FieldByName(QStringLiteral("IDBC"))->AsInteger() > 2)
            row->FieldByName(QStringLiteral("IDBE"))->SetAsInteger(1);
        setIfNull("IDS", 11111);
    });
    // Ties a new emission to the current combination; without this ID the query of Emissions would
    // not return it.
    Emissions->BeforePost = [this](TDataSet* row) {
        if (row->FieldByName(QStringLiteral("ID"))->IsNull())
            row->FieldByName(QStringLiteral("ID"))->SetAsVariant(Combinations->FieldByName(QStringLiteral("ID"))->AsVariant());
        if (row->FieldByName(QStringLiteral("IDS"))->IsNull())
            row->FieldByName(QStringLiteral("IDS"))->SetAsString(QStringLiteral("11111"));
    };
    // Moving to another combination opens its emissions.
    Combinations->AfterScroll = [this](TDataSet*) {
        OpenWith(Emissions, {{"ID", Combinations->FieldByName(QStringLiteral("ID"))->AsVariant()}});
    };

    CharGrid = NewGrid(this, "CharGrid", CombinationSource, {{"NAMECHAR", QStringLiteral("Рабочий объем ДВС,л")}});
    fullNames(CharGrid, {"Характеристика автомобиля "});
    Content->addWidget(CharGrid, 1);
    TitleLabel = new QLabel(this);
    TitleLabel->setObjectName(QStringLiteral("TitleLabel"));
    Content->addWidget(TitleLabel);
    // The pages are added in the order of the kinds, so kind 1 is page 0. SelectKind() relies on
    // this offset.
    KindPanels = new QStackedWidget(this);
    // The three grids share one source, so they stand on the same emission row and differ in their
    // columns.
    TDataSource* emissions = NewSource(Emissions);
    KindGrid[0] = NewGrid(KindPanels, "Kind1Grid", emissions,
                          {{"KDZV", QStringLiteral("Код ЗВ")}, {"NAMEZV", QStringLiteral("Наименование ЗВ")},
                           {"KL1", QStringLiteral("Т")}, {"KFP", QStringLiteral("Коэф")}, {"KL3", QStringLiteral("Х БП ")},
                           {"KL4", QStringLiteral("Х СП")}});
    KindGrid[1] = NewGrid(KindPanels, "Kind2Grid", emissions,
                          {{"KDZV", QStringLiteral("Код ЗВ")}, {"NAMEZV", QStringLiteral("Наименование ЗВ")},
                           {"KL11", QStringLiteral("Т")}, {"KFP2", QStringLiteral("Коэффициент")}, {"KL13", QStringLiteral("Х")}});
    KindGrid[2] = NewGrid(KindPanels, "Kind3Grid", emissions,
                          {{"KDZV", QStringLiteral("Код ЗВ")}, {"NAMEZV", QStringLiteral("Наименование ЗВ")},
                           {"KL21", QStringLiteral("Удельные выбросы, г/мин ")}});
    fullNames(KindGrid[0], {"Код ЗВ по классификатору ", "Наименование ЗВ", "Удельные выбросы, г/мин в теплый период",
                            "Коэффициент для переходного периода от значений холодного периода ",
                            "Удельные выбросы в холодный период, г/мин - стоянка без подогрева",
                            "Удельные выбросы в холодный период, г/мин - стоянка  с подогревом"});
    fullNames(KindGrid[1], {"Код ЗВ по классификатору ", "Наименование ЗВ", "Удельные выбросы, г/км в теплый период ",
                            "Коэффициент для переходного периода от значений холодного периода  ",
                            "Удельные выбросы, г/км в холодный период"});
    fullNames(KindGrid[2], {"Код ЗВ по классификатору ", "Наименование ЗВ", "Удельные выбросы, г/мин"});
    for (TKVGrid* grid : KindGrid)
        KindPanels->addWidget(grid);
    Content->addWidget(KindPanels, 1);

    // The book has a grid for characteristics and one for emissions, so the focus decides where a
    // row is added.
    OnAdd = [this] { AppendToFocusedGrid(); };
    VubButton->setEnabled(false);
    connect(VubButton, &QToolButton::clicked, this, [this] { Pick(); });
    // Drops the handlers already attached to the action, so that Leave() replaces them and does
    // not run beside them. It has to come before the connect below, which it would otherwise undo.
    ReturnAct->disconnect();
    connect(ReturnAct, &QAction::triggered, this, [this] { Leave(); });
    // The pick button serves the characteristics and is enabled while CharGrid has the focus.
    // Passing this as the context ends the connection together with the book.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { VubButton->setEnabled(now == CharGrid); });

    // QComboBox emits activated when the user chooses, not when code sets the index, so the Select
    // methods can set the boxes without calling themselves again.
    connect(CategoryBox, &QComboBox::activated, this, [this](int i) { SelectCategory(CategoryBox->itemData(i).toInt()); });
    connect(EngineBox, &QComboBox::activated, this, [this](int i) { SelectEngine(EngineBox->itemData(i).toInt()); });
    connect(PetrolBox, &QComboBox::activated, this, [this](int i) { SelectPetrol(PetrolBox->itemData(i).toInt()); });
    connect(YearBox, &QComboBox::activated, this, [this](int i) { SelectYear(YearBox->itemData(i).toInt()); });
    connect(KindBox, &QComboBox::activated, this, [this](int i) { SelectKind(KindBox->itemData(i).toInt()); });
    fill(CategoryBox, QStringLiteral("select ID, NAME from METAVT_KAT order by ID"));
    // Petrol kinds sit in the same table as the engines, under IDK 4, and do not depend on the
    // category, so they are filled once.
    fill(PetrolBox, QStringLiteral("select ID, NAME from METAVT_DBC where IDK = 4 order by ID"));
    fill(KindBox, QStringLiteral("select ID, NAME from METAVT_VID order by ID"));
    // Petrol and kind are filled before this call because the query and the title already read
    // them. SelectKind() follows to bring up the matching page.
    SelectCategory(Selected(CategoryBox));
    SelectKind(Selected(KindBox));
}

// An empty box counts as 0.
int TAVT_SPUDF::Selected(const QComboBox* box) const
{
    return box->currentIndex() < 0 ? 0 : box->currentData().toInt();
}

// The petrol box counts for engines below 3. With engine 2 and petrol 3 the result is 3; with
// engine 3 it is 1, whatever the hidden box still holds.
int TAVT_SPUDF::Petrol() const
{
    return Selected(EngineBox) < 3 ? Selected(PetrolBox) : 1;
}

// The one grid column means something different for trucks, buses and cars, so its title follows
// the category. The engines depend on the category, and the first of them is then selected, which
// carries the change on to the years.
void TAVT_SPUDF::SelectCategory(int id)
{
    choose(CategoryBox, id);
    CharGrid->Columns()[0]->SetTitle(id == 2   ? QStringLiteral("Грузоподъемность, т")
                                     : id == 3 ? QStringLiteral("Габариты автобуса, м")
                                               : QStringLiteral("Рабочий объем ДВС,л"));
    fill(EngineBox, QStringLiteral("select ID, NAME from METAVT_DBC where IDK = :IDK order by ID"), {id});
    SelectEngine(Selected(EngineBox));
}

// The years depend on category and engine together, so the category has to be set before this is
// called.
void TAVT_SPUDF::SelectEngine(int id)
{
    choose(EngineBox, id);
    PetrolBox->setVisible(id < 3);
    PetrolLabel->setVisible(id < 3);
    fill(YearBox, QStringLiteral("select ID, NAME from METAVT_GOD where IDK = :IDK and IDBC = :IDBC order by ID"),
         {Selected(CategoryBox), id});
    reopenCombinations();
}

void TAVT_SPUDF::SelectPetrol(int id)
{
    choose(PetrolBox, id);
    reopenCombinations();
}

// The combinations are reopened before the bus case below, which edits the rows just loaded.
void TAVT_SPUDF::SelectYear(int id)
{
    choose(YearBox, id);
    reopenCombinations();
    // For category 3 and year 3 the characteristic is fixed at 5. An empty result gets a new row,
    // whose other keys come from the numbering callback; otherwise the current row is changed.
    // Pick() refuses the same pair, so the fixed value is not replaced through the list.
    if (Selected(CategoryBox) == 3 && id == 3) {
        // Buses of this year have one characteristic for every size.
        if (Combinations->IsEmpty())
            Combinations->Append();
        else
            Combinations->Edit();
        Combinations->FieldByName(QStringLiteral("IDCHAR"))->SetAsInteger(5);
        Combinations->Post();
    }
    SelectKind(Selected(KindBox));
}

// Kind 2 shows page 1. A value outside 1 to 3, such as the 0 of an empty box, leaves the page as
// it is.
void TAVT_SPUDF::SelectKind(int id)
{
    choose(KindBox, id);
    if (id >= 1 && id <= 3)
        KindPanels->setCurrentIndex(id - 1);
    reopenCombinations();
}

// Combinations must be open first, because the emissions are looked up by the ID of its current
// row.
void TAVT_SPUDF::reopenCombinations()
{
    OpenWith(Combinations,
             {{"IDK", Selected(CategoryBox)}, {"IDBC", Selected(EngineBox)}, {"IDBE", Petrol()}, {"IDGOD", Selected(YearBox)}});
    OpenWith(Emissions, {{"ID", Combinations->FieldByName(QStringLiteral("ID"))->AsVariant()}});
    showTitle();
}

// The title depends on category, kind and year, not on engine or petrol. It is blank when the
// table has no matching row, so the text of an earlier choice does not linger.
void TAVT_SPUDF::showTitle()
{
    const auto rows = TMethodRowForm::QueryRows(
        QStringLiteral("select NAME from METAVT_TBL where IDK = :IDK and IDVID = :IDVID and IDGOD = :IDGOD"),
        {Selected(CategoryBox), Selected(KindBox), Selected(YearBox)});
    TitleLabel->setText(rows.empty() ? QString() : rows.front().value(QStringLiteral("NAME")).toString());
}

// Offers the characteristics of the category that are not yet taken for the chosen engine, petrol,
// kind and year. The check reads METAVT_UD1, which also tells the kinds apart, and not
// METAVT_UDV1, which the grid edits.
QString TAVT_SPUDF::PickerSelect() const
{
    return QStringLiteral("select ID, NAME from METAVT_CHAR c where c.IDK = :IDK and not exists (select 1 from METAVT_UD1 u "
                          "where u.IDK = :IDK and u.IDBC = :IDBC and u.IDBE = :IDBE and u.IDVID = :IDVID and u.IDGOD = :IDGOD "
                          "and u.IDCHAR = c.ID) order by ID");
}

// The keys must match the parameter names of PickerSelect(); IDK is given once although the query
// uses it twice.
QVariantMap TAVT_SPUDF::PickerParams() const
{
    return {{QStringLiteral("IDK"), Selected(CategoryBox)}, {QStringLiteral("IDBC"), Selected(EngineBox)},
            {QStringLiteral("IDBE"), Petrol()},           {QStringLiteral("IDVID"), Selected(KindBox)},
            {QStringLiteral("IDGOD"), Selected(YearBox)}};
}

void TAVT_SPUDF::Pick()
{
    if (Selected(CategoryBox) == 3 && Selected(YearBox) == 3)
        return;
    CharGrid->SetSelectedIndex(0);
    // The list drops down when PickerList returns one; otherwise the row stays unchanged.
    if (TLookupList* list = PickerList(CombinationSource, QStringLiteral("IDCHAR,ID"), QStringLiteral("NAME"), PickerSelect(),
                                       QStringLiteral("\"Характеристика автомобиля\""), PickerParams()))
        list->DropDown(CharGrid, Combinations->FieldByName(QStringLiteral("IDCHAR")), QString());
}

// The procedure and the commit form one step: an exception in either rolls the transaction back.
// The window closes in both cases, and the retaining forms keep the transaction open for further
// use.
void TAVT_SPUDF::Leave()
{
    try {
        DM->ExecQuerySQL(QStringLiteral("execute procedure METAVT"));
        DM->MainTR.CommitRetaining();
    } catch (...) {
        DM->MainTR.RollbackRetaining();
    }
    close();
}

// ---- settlements ----

TAVT_GORF::TAVT_GORF(QWidget* owner)
    : TOlderBookForm(owner, QStringLiteral("Населенные пункты и их среднемесячные температуры воздуха "), 211)
{
    setObjectName(QStringLiteral("AVT_GORF"));
    Settlements = NewDataSet(QStringLiteral("select * from METAVT_GOR order by NAME"), QStringLiteral("METAVT_GOR"));
    DataSource = NewSource(Settlements);
    NumberRows(Settlements, QStringLiteral("METAVT_GOR"), QStringLiteral("ID"), {});
    const char* const months[] = {"Январь", "Февраль", "Март",     "Апрель",  "Май",    "Июнь",
                                  "Июль",   "Август ", "Сентябрь", "Октябрь", "Ноябрь", "Декабрь"};
    std::vector<std::pair<QString, QString>> columns = {{QStringLiteral("NAME"), QStringLiteral("Город")}};
    // The column names run from TE1 to TE12, so the month at index 0 belongs to TE1. The month
    // names must stay in calendar order.
    for (int i = 0; i < 12; ++i)
        columns.emplace_back(QStringLiteral("TE%1").arg(i + 1), QString::fromUtf8(months[i]));
    Grid = NewGrid(this, "Grid", DataSource, columns);
    const char* const genitive[] = {"января", "февраля", "марта",    "апреля",  "мая",    "июня",
                                    "июля",   "августа", "сентября", "октября", "ноября", "декабря"};
    Grid->Column(0)->FullName = QStringLiteral("Наименование населенного пункта");
    // Column 0 is the settlement, which shifts the months by one: index 0 describes column 1.
    for (int i = 0; i < 12; ++i)
        Grid->Column(i + 1)->FullName = QStringLiteral("Среднемесячная температура %1").arg(QString::fromUtf8(genitive[i]));
    // Overwrites the text that the loop gave to January, so it has to stay after the loop.
    Grid->Column(1)->FullName = QStringLiteral("Среднемесячная температура  января");
    Content->addWidget(Grid, 1);
    OnAdd = [this] { Settlements->Append(); };
    AddNeedsFocusedGrid = DeleteNeedsFocusedRows = true;
    // Its lower bar holds "  Ввод  ", "Удалить", "Поиск" and "Источники" only.
    AddAct2->setText(QStringLiteral("  Ввод  "));
    // The position is counted while CopyAct is still in the bar. If there were no second action,
    // value(1) would give null and DelAct would go to the end.
    ToolBar2->insertAction(ToolBar2->actions().value(1), DelAct);
    ToolBar2->removeAction(CopyAct);
    // A widget in a QToolBar is shown and hidden through its action, so the loop looks up the
    // action of each unwanted button instead of hiding the button.
    for (QAction* action : ToolBar2->actions())
        for (QToolButton* button : {DopInfButton, CodeButton, SortButton, OsnObButton, VubButton})
            if (ToolBar2->widgetForAction(action) == button)
                action->setVisible(false);
    connect(FindButton, &QToolButton::clicked, this, [this] { Grid->ShowFindDialog(); });
    OpenWith(Settlements, {});
}

// exec() returns when the user closes the book, and the local object is destroyed after that.
void ShowCarParkEmissionFactors()
{
    TAVT_SPUDF book(nullptr);
    book.exec();
}

void ShowSettlementTemperatures()
{
    TAVT_GORF book(nullptr);
    // Set before exec() so that the window opens maximized; the other state flags are kept.
    book.setWindowState(book.windowState() | Qt::WindowMaximized);
    book.exec();
}

}   // namespace methodbook

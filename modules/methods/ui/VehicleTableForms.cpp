/*
 * Shows one slice of the specific emission table TOTRZVSPR in a read-only grid. VehicleTables
 * lists the slices by table number and category range, and FindVehicleTable picks one by its item
 * name. From that entry the window derives its caption, its query and its columns. Two of the road
 * machine slices also get a period box, which points the emission columns at another set of fields
 * without querying again.
 */
#include "modules/methods/ui/VehicleTableForms.h"

#include "shared/grids/FitGridColumns.h"
#include "shared/grids/KVGrid.h"

#include <QAction>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>

namespace methodbook {

namespace {

// These are field names as well as titles, so they stay in Latin letters; the order is that of the
// grid columns.
const char* const Substances[] = {"CO", "CH", "NO2", "C", "SO2"};

// Only the first category of the slice is tested, so a slice must not cross 21 or 31. The slice 26
// to 30, for example, is titled by load capacity.
QString SizeTitle(int firstCategory)
{
    if (firstCategory < 21)
        return QStringLiteral("Рабочий объем ДВС, л");
    if (firstCategory < 31)
        return QStringLiteral("Грузоподъемность, т");
    return QStringLiteral("Класс автобуса (габаритная длина, м)");
}

// Puts two describing columns first and the emissions after them. PeriodBoxClick and FitColumns
// count on this layout.
std::vector<TBookColumn> Columns(const TVehicleTable& table)
{
    std::vector<TBookColumn> columns;
    const bool machines = table.LastCategory < 10;
    if (machines) {
        columns.push_back({QStringLiteral("CAT"), QStringLiteral("Категория"), QStringLiteral("Категория машин")});
        columns.push_back({QStringLiteral("POWER"), QStringLiteral("Мощность, кВт"),
                           QStringLiteral("Номинальная мощность дизельного двигателя, кВт")});
    } else {
        columns.push_back({QStringLiteral("POWERK"), SizeTitle(table.FirstCategory), SizeTitle(table.FirstCategory)});
        columns.push_back({QStringLiteral("NTIPDV"), QStringLiteral("Тип ДВС"), QStringLiteral("Тип ДВС")});
    }
    // Table 2 means grams per kilometre for vehicles only; the road machines' table 2 is their
    // warm-up, in grams per minute.
    const bool run = !machines && table.TableNum == 2;
    // Road machines lack soot in table 1 only, vehicles only in the slice that starts at category
    // 10. The slice from 16 therefore has the column.
    const bool withSoot = machines ? table.TableNum != 1 : table.FirstCategory != 10;
    // This slice's caption already names the unit, so its columns are headed by the bare
    // substance.
    const bool untitled = machines && table.TableNum == 4;
    for (const char* substance : Substances) {
        const QString name = QLatin1String(substance);
        if (name == QStringLiteral("C") && !withSoot)
            continue;
        // soot: the Cyrillic letter in the road machines' titles and the vehicles' long captions
        const QString cyrillic = name == QStringLiteral("C") ? QStringLiteral("С") : name;
        // Only the wording changes here; the column's field keeps the Latin name.
        const QString title = machines ? cyrillic : name;
        const QString longName = untitled ? name : cyrillic;
        if (run)
            columns.push_back({name, QStringLiteral("Выброс %1, г/км").arg(name), QStringLiteral("Пробеговый выброс %1, г/км").arg(name)});
        else
            columns.push_back({name, untitled ? name : QStringLiteral("Выброс %1, г/мин").arg(title),
                               QStringLiteral("Удельный выброс %1, г/мин").arg(longName)});
    }
    for (TBookColumn& column : columns)
        column.ReadOnly = true;
    return columns;
}

}   // namespace

// The list is built on the first call and kept until the program ends, so pointers and references
// to its entries stay valid.
const std::vector<TVehicleTable>& VehicleTables()
{
    static const std::vector<TVehicleTable> tables = {
        {"ToTrSpr1Item", "Удельные выбросы ЗВ пусковыми двигателями при пуске дизельных двигателей на ДМ", 1, 0, 9},
        {"ToTrSpr2Item", "Удельные выбросы ЗВ ДМ в процессе прогрева", 2, 0, 9},
        {"ToTrSpr3Item", "Удельные выбросы ЗВ ДМ в процессе движения по территории предприятия", 3, 0, 9},
        {"ToTrSpr21Item", "Удельные выбросы ЗВ при прогреве двигателя легковыми автомобилями выпуска до 01.01.94 г.", 1, 10, 15},
        {"ToTrSpr22Item", "Пробеговые выбросы легковыми автомобилями выпуска до 01.01.94 г.", 2, 10, 15},
        {"ToTrSpr24Item", "Удельные выбросы ЗВ при прогреве двигателя легковыми а/м выпуска после 01.01.94 г.", 1, 16, 20},
        {"ToTrSpr25Item", "Пробеговые выбросы легковыми автомобилями выпуска после 01.01.94 г.", 2, 16, 20},
        {"ToTrSpr27Item", "Удельные выбросы ЗВ при прогреве двигателя грузовыми а/м, произведенными в странах СНГ", 1, 21, 25},
        {"ToTrSpr28Item", "Пробеговые выбросы грузовыми автомобилями, произведенными в странах СНГ", 2, 21, 25},
        {"ToTrSpr210Item", "Удельные выбросы ЗВ при прогреве двигателя иностранными грузовыми а/м, выпуска после 01.01.94 г.", 1,
         26, 30},
        {"ToTrSpr211Item", "Пробеговые выбросы иностранными грузовыми автомобилями выпуска после 01.01.94 г.", 2, 26, 30},
        {"ToTrSpr213Item", "Удельные выбросы ЗВ при прогреве двигателя автобусами произведенными в странах СНГ", 1, 31, 35},
        {"ToTrSpr214Item", "Пробеговые выбросы автобусами, произведенными в странах СНГ", 2, 31, 35},
        {"ToTrSpr216Item", "Удельные выбросы ЗВ при прогреве двигателя иностранными автобусами выпуска после 01.01.94 г.", 1, 36,
         40},
        {"ToTrSpr217Item", "Пробеговые выбросы иностранными автобусами выпуска после 01.01.94 г.", 2, 36, 40},
        {"DorMItem4", "Удельные выбросы ЗВ при работе дизельного двигателя на холостом ходу, г/мин", 4, 0, 9},
        {"ToksItem2", "Удельные выбросы ЗВ на холостом ходу легковыми автомобилями выпуска до 01.01.94 г.", 4, 10, 15},
        {"ToksItem4", "Удельные выбросы ЗВ на холостом ходу легковыми а/м выпуска после 01.01.94 г.", 4, 16, 20},
        {"ToksItem6", "Удельные выбросы ЗВ на холостом ходу грузовыми а/м, произведенными в странах СНГ", 4, 21, 25},
        {"ToksItem8", "Удельные выбросы ЗВ на холостом ходу иностранными грузовыми а/м, выпуска после 01.01.94 г.", 4, 26, 30},
        {"ToksItem10", "Удельные выбросы ЗВ на холостом ходу автобусами произведенными в странах СНГ", 4, 31, 35},
        {"ToksItem12", "Удельные выбросы ЗВ на холостом ходу иностранными автобусами выпуска после 01.01.94 г.", 4, 36, 40}};
    return tables;
}

// The item name must match exactly; an unknown one gives null, which the caller has to check.
const TVehicleTable* FindVehicleTable(const QString& item)
{
    for (const TVehicleTable& table : VehicleTables())
        if (item == QLatin1String(table.Item))
            return &table;
    return nullptr;
}

TToTrSprForm::TToTrSprForm(QWidget* owner, const TVehicleTable& table) : TSprKlForm(owner), table_(table)
{
    setObjectName(QStringLiteral("ToTrSprForm"));
    setWindowTitle(QString::fromUtf8(table.Caption));
    // The data set below refuses changes, so the editing actions are hidden, along with sorting
    // and searching.
    for (QAction* hidden : {DelAct, AddAct, VubAct, SortAct, FindAct})
        hidden->setVisible(false);
    IstInfCode = 0;
    // The slice's numbers are the window's own constants.
    QString select;
    // The left joins keep emission rows that have no matching category or engine type. For
    // ToTrSpr24Item the second query becomes table number 1 with categories 16 to 20, sorted by
    // category and engine type; the slice from 10 is sorted by category alone.
    if (Machines())
        select = QStringLiteral("select a.*, b.power from totrzvspr a left join totrspr b on a.cat=b.cat where a.tablenum=%1 "
                                "and a.tipdv=0 and a.cat<10 order by a.cat")
                     .arg(table.TableNum);
    else
        select = QStringLiteral("select a.*, b.powerk, c.name as ntipdv from totrzvspr a left join totrspr b on a.cat=b.cat "
                                "left join totrdvspr c on c.tipdv=a.tipdv where a.tablenum=%1 and a.cat between %2 and %3 "
                                "order by a.cat%4")
                     .arg(table.TableNum)
                     .arg(table.FirstCategory)
                     .arg(table.LastCategory)
                     .arg(table.FirstCategory == 10 ? QString() : QStringLiteral(", a.tipdv"));
    kvDataSet = NewDataSet(select);
    kvDataSet->CanEdit = kvDataSet->CanInsert = kvDataSet->CanDelete = false;
    // Only the road machines' warm-up and driving tables have a period choice. PeriodBoxClick
    // tests the pointer for the other slices.
    if (Machines() && (table.TableNum == 2 || table.TableNum == 3)) {
        auto* top = new QHBoxLayout;
        top->addWidget(new QLabel(QStringLiteral("Период"), this));
        PeriodBox = new QComboBox(this);
        PeriodBox->setObjectName(QStringLiteral("PeriodBox"));
        PeriodBox->addItems({QStringLiteral("Теплый"), QStringLiteral("Холодный")});
        top->addWidget(PeriodBox);
        top->addStretch(1);
        Content->addLayout(top);
        // The activated signal comes only from the user's choice, so setting the index inside
        // PeriodBoxClick does not call it again.
        connect(PeriodBox, &QComboBox::activated, this, [this](int period) { PeriodBoxClick(period); });
    }
    DataSource->SetDataSet(kvDataSet);
    KVGrid = NewGrid(this, "KVGrid", DataSource, Columns(table));
    Content->addWidget(KVGrid, 1);
    kvDataSet->Open();
}

// Index 1, the cold period, selects the fields ending in _X; other values select the plain ones.
// The query takes a.*, so those fields have to exist in the table itself.
void TToTrSprForm::PeriodBoxClick(int period)
{
    if (PeriodBox)
        PeriodBox->setCurrentIndex(period);
    const QString suffix = period == 1 ? QStringLiteral("_X") : QString();
    // Starts at 2 to leave the category and power columns alone.
    for (int i = 2; i < KVGrid->Columns().Count(); ++i) {
        const QString field = KVGrid->Column(i)->FieldName();
        // The name is cut at the underscore before the suffix is added, so repeated choices do not
        // pile up: CO becomes CO_X, stays CO_X when cold is chosen again, and returns to CO.
        KVGrid->Column(i)->SetFieldName(field.section(QLatin1Char('_'), 0, 0) + suffix);
    }
}

void TToTrSprForm::FitColumns()
{
    std::vector<int> weights(static_cast<size_t>(KVGrid->Columns().Count()), 0);
    // The one nonzero weight goes to the power column of the road machines, or to the size column,
    // which comes first, for vehicles.
    weights[Machines() ? 1 : 0] = 1;
    FitGridColumns(KVGrid, weights);
}

}   // namespace methodbook

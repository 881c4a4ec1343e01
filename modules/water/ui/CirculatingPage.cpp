/*
 * Shows the circulating water system on the dataset's current record and writes back what the user
 * types. ShowSystem reads capacities into secondary_ and loss lines into losses_, and both grids
 * are drawn from these and the record's fields. An entry runs the other way: a changed cell
 * reaches an Enter method, which stores the value, rereads secondary_ and redraws. Drawing raises
 * itemChanged too, so filling_ is true meanwhile to keep the grids from storing their own output.
 * The dataset must stay on the system ShowSystem last read, since id and fields are fetched from
 * it afresh.
 */
#include "modules/water/ui/CirculatingPage.h"

#include "modules/water/ui/WaterRecords.h"

#include "shared/data/MDM.h"
#include "shared/data/kvIBDataSet.h"

#include "platform/data/Field.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace hydrouse {

namespace {

// The order is shared by Weights, the header labels and the cells of CapacityGridRows. In the grid
// each of these columns stands one further right, because grid column 0 holds the row title: MSS
// is 0 here and 1 there.
enum ECapacityColumn { MSS, MSG, PSS, PSG, PSP, VRG, SPS, SPG, SPP, US, UG };
constexpr int Weights[CapacityColumnCount] = {9, 12, 9, 12, 8, 9, 9, 12, 8, 9, 12};
constexpr int TitleWeight = 20;

// Takes a decimal comma or dot: "12,5" and " 12.5 " both give 12.5. Empty text, words and a second
// separator, as in "1,234,5", give nullopt, and the caller decides whether that means zero or no
// value.
std::optional<double> NumberOf(const QString& text)
{
    QString normal = text.trimmed();
    normal.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double value = normal.toDouble(&ok);
    return ok ? std::optional<double>(value) : std::nullopt;
}

// QString::number keeps six significant digits by default, so 12345.67 appears as 12345.7. A
// missing value becomes an empty cell, distinct from a stored 0.
QString NumberText(const std::optional<double>& value)
{
    return value ? QString::number(*value) : QString();
}

// The item has no owner until setItem hands it to a table, which then deletes it when it is
// replaced. White marks a cell open for typing, gray a fixed one.
QTableWidgetItem* Cell(const QString& text, bool editable)
{
    auto* item = new QTableWidgetItem(text);
    if (!editable)
        item->setFlags(item->flags() & ~Qt::ItemIsEditable);
    item->setBackground(editable ? QColor(Qt::white) : QColor(0xF0, 0xF0, 0xF0));
    return item;
}

}   // namespace

// Builds the widgets without data; the grids get their values when ShowSystem is first called.
// year_ is kept as a function and is not called here.
TCirculatingPage::TCirculatingPage(TkvIBDataSet* systems, std::function<int()> year, QWidget* parent)
    : QWidget(parent), systems_(systems), year_(std::move(year))
{
    setObjectName(QStringLiteral("CirculatingPage"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* choiceRow = new QHBoxLayout;
    choiceRow->addWidget(new QLabel(QStringLiteral("Расчет процентов потерь"), this));
    PercentChoice = new QComboBox(this);
    PercentChoice->setObjectName(QStringLiteral("PercentChoice"));
    // byVolumes relies on this order: index 1 is the choice by volumes.
    PercentChoice->addItems({QStringLiteral("По расходам"), QStringLiteral("По объемам")});
    choiceRow->addWidget(PercentChoice);
    choiceRow->addStretch(1);
    layout->addLayout(choiceRow);

    CapacityGrid = new QTableWidget(2, CapacityColumnCount + 1, this);
    CapacityGrid->setObjectName(QStringLiteral("CapacityGrid"));
    CapacityGrid->setHorizontalHeaderLabels(
        {QString(), QStringLiteral("Мощность системы\nм3/сут"), QStringLiteral("Мощность системы\nтыс.м3/год"),
         QStringLiteral("Подпитка\nм3/сут"), QStringLiteral("Подпитка\nтыс.м3/год"), QStringLiteral("Подпитка\n%"),
         QStringLiteral("Время работы\nдн/год"), QStringLiteral("Суммарные потери\nм3/сут"),
         QStringLiteral("Суммарные потери\nтыс.м3/год"), QStringLiteral("Суммарные потери\n%"),
         QStringLiteral("Утечки\nм3/сут"), QStringLiteral("Утечки\nтыс.м3/год")});
    CapacityGrid->verticalHeader()->hide();
    CapacityGrid->setFixedHeight(CapacityGrid->horizontalHeader()->sizeHint().height() * 2 + 2 * 24);
    layout->addWidget(CapacityGrid);

    SubPages = new QTabWidget(this);
    SubPages->setObjectName(QStringLiteral("CirculatingSubPages"));
    Consumers = new QTableWidget(0, 6, SubPages);
    Consumers->setObjectName(QStringLiteral("CirculatingConsumers"));
    Consumers->setHorizontalHeaderLabels({QStringLiteral("Цех"), QStringLiteral("Наименование\nоборудования\n(потребителя)"),
                                          QStringLiteral("Факт\nм3/сут"), QStringLiteral("Факт\nтыс.м3/год"),
                                          QStringLiteral("Проект\nм3/сут"), QStringLiteral("Проект\nтыс.м3/год")});
    Consumers->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Consumers->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    SubPages->addTab(Consumers, QStringLiteral("Потребители"));
    EquipHost = new QWidget(SubPages);
    EquipHost->setObjectName(QStringLiteral("EquipHost1"));
    auto* equipLayout = new QVBoxLayout(EquipHost);
    equipLayout->setContentsMargins(0, 0, 0, 0);
    SubPages->addTab(EquipHost, QStringLiteral("Технологическое оборудование"));
    auto* lossPage = new QWidget(SubPages);
    auto* lossLayout = new QHBoxLayout(lossPage);
    LossGrid = new QTableWidget(0, 4, lossPage);
    LossGrid->setObjectName(QStringLiteral("LossGrid"));
    LossGrid->setHorizontalHeaderLabels(
        {QStringLiteral("Показатель"), QStringLiteral("м3/сут"), QStringLiteral("тыс.м3/год"), QStringLiteral("%")});
    LossGrid->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    LossGrid->verticalHeader()->hide();
    // Without this policy the grid would not emit customContextMenuRequested, and LossMenu would
    // not open.
    LossGrid->setContextMenuPolicy(Qt::CustomContextMenu);
    lossLayout->addWidget(LossGrid, 3);
    ConsumerLosses = new QLabel(lossPage);
    ConsumerLosses->setObjectName(QStringLiteral("ConsumerLosses"));
    ConsumerLosses->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    lossLayout->addWidget(ConsumerLosses, 1);
    SubPages->addTab(lossPage, QStringLiteral("Потери"));
    layout->addWidget(SubPages, 1);

    LossMenu = new QMenu(LossGrid);
    LossMenu->addAction(QStringLiteral("Пересчитать годовые объемы"), this, [this] { Recalculate(true); });
    LossMenu->addAction(QStringLiteral("Пересчитать суточные объемы"), this, [this] { Recalculate(false); });
    // A scroll area reports the point in viewport coordinates, so it is mapped through the
    // viewport and not through the grid, which would shift the menu by the header height.
    connect(LossGrid, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { LossMenu->popup(LossGrid->viewport()->mapToGlobal(at)); });
    // Connected after the items were added: the first item moves the index from -1 to 0, and the
    // handler would then draw into grids not yet created. Percentages are worked out while
    // drawing, so a redraw is enough and nothing is read again.
    connect(PercentChoice, &QComboBox::currentIndexChanged, this, [this] {
        showCapacityGrid();
        showLosses();
    });
    // The title column is skipped and the index shifted by one to match ECapacityColumn.
    // EnterCapacityCell refills the grid and so deletes this item; row, column and text are taken
    // out before the call, and the item must not be used after it.
    connect(CapacityGrid, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        if (!filling_ && item->column() > 0)
            EnterCapacityCell(item->row(), item->column() - 1, item->text());
    });
    // Daily and yearly values can be entered; the name and the percentage are derived or fixed.
    connect(LossGrid, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        if (!filling_ && (item->column() == 1 || item->column() == 2))
            EnterLossValue(item->row(), item->column(), item->text());
    });
}

bool TCirculatingPage::byVolumes() const
{
    return PercentChoice->currentIndex() == 1;
}

// An empty id stands for "no system", both for a closed dataset and for one without records. The
// other methods test for it before they read or store.
QString TCirculatingPage::systemId() const
{
    if (!systems_->Active() || systems_->IsEmpty())
        return {};
    return systems_->FieldByName(QStringLiteral("ID"))->AsString();
}

// Gives 0 when there is no system, so the capacity grid can be drawn without a separate case.
double TCirculatingPage::systemValue(const char* field) const
{
    return systemId().isEmpty() ? 0 : systems_->FieldByName(QLatin1String(field))->AsFloat();
}

// Both reads come before the drawing, because showLosses compares the loss lines with the limits
// in secondary_. Without a system the members are reset to empty values, which clears the previous
// system's figures from the page.
void TCirculatingPage::ShowSystem()
{
    const QString id = systemId();
    secondary_ = id.isEmpty() ? TCapacity{} : ReadCapacity(id, year_(), SecondaryCapacity);
    losses_ = id.isEmpty() ? QList<TLossLine>{} : ReadLossTable(id, 1);
    showCapacityGrid();
    showLosses();
    showConsumers();
}

void TCirculatingPage::showCapacityGrid()
{
    // Leaks and working days come from the dataset at each draw, while the capacities come from
    // secondary_. A caller that changed the capacities has to refresh secondary_ first.
    const TLeaks leaks{systemValue("VRS"), systemValue("UFS"), systemValue("UFG")};
    const auto rows = CapacityGridRows(secondary_, leaks, systemValue("VRG"), byVolumes());
    filling_ = true;
    const QString titles[2] = {QStringLiteral("Фактические"), QStringLiteral("Разрешенные")};
    for (int row = 0; row < 2; ++row) {
        CapacityGrid->setItem(row, 0, Cell(titles[row], false));
        for (int column = 0; column < CapacityColumnCount; ++column) {
            // Working days can be typed in both rows, leaks in the actual row alone. So row 0
            // opens VRG, US and UG, and row 1 opens VRG.
            const bool editable = column == VRG || (row == 0 && (column == US || column == UG));
            CapacityGrid->setItem(row, column + 1, Cell(rows[row][column], editable));
        }
    }
    filling_ = false;
    fitCapacityGrid();
}

// Stores a typed cell in the dataset record and redraws the whole grid, as the other figures may
// depend on it. Text that is not a number counts as 0 here, unlike in the loss table, where it
// clears the value.
void TCirculatingPage::EnterCapacityCell(int row, int column, const QString& text)
{
    if (systemId().isEmpty())
        return;
    const std::optional<double> value = NumberOf(text);
    TLeaks leaks{systemValue("VRS"), systemValue("UFS"), systemValue("UFG")};
    StartEdit(*systems_);
    // Each row has its own working days: the permitted row writes the field VRG, the actual row's
    // days go through TLeaks into VRS.
    if (row == 1 && column == VRG) {
        systems_->FieldByName(QStringLiteral("VRG"))->SetAsFloat(value.value_or(0));
    } else if (row == 0 && (column == VRG || column == US || column == UG)) {
        if (column == VRG)
            EnterWorkingDays(leaks, value.value_or(0));
        else if (column == US)
            EnterDailyLeaks(leaks, value.value_or(0));
        else
            EnterYearlyLeaks(leaks, value.value_or(0));
        // The Enter functions work on the whole TLeaks, so its three fields are stored together
        // and stay consistent with one another.
        systems_->FieldByName(QStringLiteral("VRS"))->SetAsFloat(leaks.Vrs);
        systems_->FieldByName(QStringLiteral("UFS"))->SetAsFloat(leaks.Ufs);
        systems_->FieldByName(QStringLiteral("UFG"))->SetAsFloat(leaks.Ufg);
    }
    systems_->Post();
    secondary_ = ReadCapacity(systemId(), year_(), SecondaryCapacity);
    showCapacityGrid();
}

// Draws losses_ row by row, then the consumers' totals beside it. Table row and list index are the
// same, which EnterLossValue relies on.
void TCirculatingPage::showLosses()
{
    filling_ = true;
    LossGrid->setRowCount(int(losses_.size()));
    for (int row = 0; row < int(losses_.size()); ++row) {
        const TLossLine& line = losses_.at(row);
        const int kind = LossRowKind(line.Ind);
        const bool heading = line.Ind > 2 && line.Ind % 10 == 0;
        LossGrid->setItem(row, 0, Cell(line.Name, false));
        if (heading) {
            LossGrid->setSpan(row, 0, 1, 4);
            continue;
        }
        // Spans outlive a refill. A row that was a heading for the previous system would otherwise
        // keep hiding its value cells; the test avoids Qt's warning about setting a span of a
        // single cell.
        if (LossGrid->columnSpan(row, 0) > 1)
            LossGrid->setSpan(row, 0, 1, 1);
        const bool editable = kind != 0;
        const QColor white(Qt::white);
        auto* vals = Cell(NumberText(line.Vals), editable);
        auto* valg = Cell(NumberText(line.Valg), editable);
        // Such cells turn gray but still accept typing, since the edit flag follows LossRowKind
        // and not line.Editable.
        if (editable && !line.Editable) {
            vals->setBackground(QColor(0xF0, 0xF0, 0xF0));
            valg->setBackground(QColor(0xF0, 0xF0, 0xF0));
        }
        // the sums turn red above what the consumers report
        if (line.Ind == 1 || line.Ind == 2) {
            const double daily = line.Ind == 1 ? secondary_.Upfs : secondary_.Upns;
            const double yearly = line.Ind == 1 ? secondary_.Upfg : secondary_.Upng;
            if (line.Vals.value_or(0) > daily)
                vals->setForeground(Qt::red);
            if (line.Valg.value_or(0) > yearly)
                valg->setForeground(Qt::red);
        }
        LossGrid->setItem(row, 1, vals);
        LossGrid->setItem(row, 2, valg);
        const std::optional<double> percent = LossPercent(line, secondary_, byVolumes());
        LossGrid->setItem(row, 3, Cell(percent ? QString::number(*percent, 'g', 5) : QString(), false));
    }
    filling_ = false;
    const bool volumes = byVolumes();
    // By volumes the percentage rests on the yearly figures, by flows on the daily ones; the
    // system capacity is the base in both cases.
    const double actual = volumes ? PercentOf(secondary_.Pfg, secondary_.Upfg) : PercentOf(secondary_.Pfs, secondary_.Upfs);
    const double permitted =
        volumes ? PercentOf(secondary_.Pfg, secondary_.Upng) : PercentOf(secondary_.Pfs, secondary_.Upns);
    ConsumerLosses->setText(QStringLiteral("Потери с потребителей\nФактические: %1 м3/сут, %2 тыс.м3/год, %3 %\n"
                                           "Разрешенные: %4 м3/сут, %5 тыс.м3/год, %6 %")
                                .arg(QString::number(secondary_.Upfs), QString::number(secondary_.Upfg),
                                     QString::number(actual, 'f', 3), QString::number(secondary_.Upns),
                                     QString::number(secondary_.Upng), QString::number(permitted, 'f', 3)));
}

// Stores one loss value and brings the sums, the capacities and both grids up to date. Lines of
// kind 0 are refused, as are rows outside the list.
void TCirculatingPage::EnterLossValue(int row, int column, const QString& text)
{
    if (row < 0 || row >= losses_.size() || LossRowKind(losses_.at(row).Ind) == 0 || systemId().isEmpty())
        return;
    TLossLine& line = losses_[row];
    // Blank or unreadable text stores "no value" instead of 0.
    const std::optional<double> value = text.trimmed().isEmpty() ? std::nullopt : NumberOf(text);
    (column == 1 ? line.Vals : line.Valg) = value;
    // The order matters: line refers into losses_, so the list already holds the new value when
    // the sums are formed from it. After the commit the capacities are reread, because showLosses
    // needs them for its limits and percentages.
    StoreLossValues(systemId(), line);
    StoreLossSums(systemId(), losses_);
    mdm::DM->MainTR.CommitRetaining();
    secondary_ = ReadCapacity(systemId(), year_(), SecondaryCapacity);
    showLosses();
    showCapacityGrid();
    LossGrid->setCurrentCell(row, column);
}

// Derives yearly values when yearly is true and daily ones otherwise, using the working days of
// both rows. losses_ is not read from the database again, so the redraw shows the list as
// RecalculateLosses leaves it.
void TCirculatingPage::Recalculate(bool yearly)
{
    if (systemId().isEmpty())
        return;
    RecalculateLosses(systemId(), losses_, systemValue("VRS"), systemValue("VRG"), yearly);
    mdm::DM->MainTR.CommitRetaining();
    secondary_ = ReadCapacity(systemId(), year_(), SecondaryCapacity);
    showLosses();
    showCapacityGrid();
}

void TCirculatingPage::showConsumers()
{
    const QString id = systemId();
    // The selected columns fill the table from left to right, and the parameters follow the order
    // KODP, YEAR_, OID; change either side together with its counterpart. Without a system the
    // list is empty and the table loses its rows.
    const std::vector<QVariantList> rows =
        id.isEmpty() ? std::vector<QVariantList>{}
                     : mdm::DM->QueryRows(QStringLiteral("select NZ, NOB, OFACT, OGFACT, ONORM, OGNORM from WP_POTR "
                                                         "where KODP = :KODP and YEAR_ = :YEAR_ and OID = :OID and "
                                                         "TIP = 3 order by NZ, NOB"),
                                          {systems_->FieldByName(QStringLiteral("KODP"))->AsString(), year_(), id});
    Consumers->setRowCount(int(rows.size()));
    for (int row = 0; row < int(rows.size()); ++row)
        for (int column = 0; column < 6; ++column)
            Consumers->setItem(row, column, new QTableWidgetItem(rows[row].value(column).toString()));
}

void TCirculatingPage::fitCapacityGrid()
{
    const int client = CapacityGrid->viewport()->width();
    // 129 is the sum of Weights, 109, plus TitleWeight, 20. A width of 1290 gives k = 10: the
    // columns take 1090 and the title the remaining 200 less 12, so 188.
    const int k = client / 129;
    for (int column = 0; column < CapacityColumnCount; ++column)
        CapacityGrid->setColumnWidth(column + 1, (k > 4 ? k : 5) * Weights[column]);
    int used = 0;
    for (int column = 1; column <= CapacityColumnCount; ++column)
        used += CapacityGrid->columnWidth(column);
    // Below 645 pixels k is under 5. The columns then keep the factor 5, 545 pixels together, with
    // 100 for the title, and the grid scrolls instead of shrinking further.
    CapacityGrid->setColumnWidth(0, k > 4 ? qMax(TitleWeight, client - used - 12) : 100);
}

void TCirculatingPage::resizeEvent(QResizeEvent* event)
{
    // The widths are fixed pixel counts, so they have to be worked out again whenever the page
    // changes size.
    QWidget::resizeEvent(event);
    fitCapacityGrid();
}

}   // namespace hydrouse

/*
 * Shows the yearly figures of a system with its primary and secondary consumers, and stores the
 * purpose typed for a consumer. ShowSystem reads both capacities, derives the losses from the
 * primary one and refills all three tables. A typed target reaches EnterTarget through
 * itemChanged, which updates and commits that one record. The flag filling_ separates the two
 * directions: while it is set, cell changes come from the program and are not written.
 */
#include "modules/water/ui/RepeatedUsePage.h"

#include "modules/water/core/SystemCapacity.h"

#include "shared/data/MDM.h"

#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

namespace hydrouse {

namespace {

QTableWidget* ConsumerList(QWidget* parent, const char* name)
{
    auto* list = new QTableWidget(0, 3, parent);
    list->setObjectName(QLatin1String(name));
    list->setHorizontalHeaderLabels(
        {QStringLiteral("№ цеха"), QStringLiteral("Наименование потребителя"), QStringLiteral("Цель использования")});
    list->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    list->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);
    list->verticalHeader()->hide();
    return list;
}

// The 'f' format never switches to an exponent: 12.5 with 5 decimals gives 12.50000.
QString Fixed(double value, int decimals)
{
    return QString::number(value, 'f', decimals);
}

}   // namespace

// The year is asked for anew at each reading, so the page takes up a changed year at the next
// ShowSystem.
TRepeatedUsePage::TRepeatedUsePage(std::function<int()> year, QWidget* parent) : QWidget(parent), year_(std::move(year))
{
    setObjectName(QStringLiteral("RepeatedUsePage"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new QLabel(QStringLiteral("Показатели работы системы"), this));
    Figures = new QTableWidget(8, 3, this);
    Figures->setObjectName(QStringLiteral("RepeatedFigures"));
    Figures->setHorizontalHeaderLabels({QStringLiteral("м3/сут"), QStringLiteral("тыс.м3/год"), QStringLiteral("%")});
    Figures->setVerticalHeaderLabels(
        {QStringLiteral("Мощность системы. Первичная. Фактическая"), QStringLiteral("Мощность системы. Первичная. Разрешенная"),
         QStringLiteral("Мощность системы. Вторичная. Фактическая"), QStringLiteral("Мощность системы. Вторичная. Разрешенная"),
         QStringLiteral("Водоотведение. Фактическое"), QStringLiteral("Водоотведение. Разрешенное"),
         QStringLiteral("Потери в системе. Фактические"), QStringLiteral("Потери в системе. Разрешенные")});
    Figures->setEditTriggers(QAbstractItemView::NoEditTriggers);
    layout->addWidget(Figures);
    layout->addWidget(new QLabel(QStringLiteral("Перечень первичных потребителей"), this));
    Primary = ConsumerList(this, "PrimaryConsumers");
    layout->addWidget(Primary, 1);
    layout->addWidget(new QLabel(QStringLiteral("Перечень вторичных потребителей"), this));
    Secondary = ConsumerList(this, "SecondaryConsumers");
    layout->addWidget(Secondary, 1);
    // Both lists share one handler; the captured list tells EnterTarget which table the row
    // belongs to.
    for (QTableWidget* list : {Primary, Secondary})
        connect(list, &QTableWidget::itemChanged, this, [this, list](QTableWidgetItem* item) {
            if (!filling_ && item->column() == 2)
                EnterTarget(list == Primary, item->row(), item->text());
        });
}

void TRepeatedUsePage::ShowSystem(const QString& systemId, const QString& kodp)
{
    const TCapacity primary = ReadCapacity(systemId, year_(), PrimaryCapacity);
    const TCapacity secondary = ReadCapacity(systemId, year_(), SecondaryCapacity);
    // The losses come from the primary row's capacity and discharge, actual values before
    // permitted ones in each group; the secondary row takes no part.
    const TRepeatedUseLosses losses = RepeatedUseLosses(
        {primary.Pfs, primary.Pfg, primary.Pns, primary.Png, primary.Ofs, primary.Ofg, primary.Ons, primary.Ong});
    // The rows must keep the order of the vertical headers. P1, P3 and P5 fill the actual losses,
    // P2, P4 and P6 the permitted ones, with the percentages at 2 decimals.
    const QString cells[8][3] = {
        {Fixed(primary.Pfs, 5), Fixed(primary.Pfg, 5), QString()},
        {Fixed(primary.Pns, 5), Fixed(primary.Png, 5), QString()},
        {Fixed(secondary.Pfs, 5), Fixed(secondary.Pfg, 5), QString()},
        {Fixed(secondary.Pns, 5), Fixed(secondary.Png, 5), QString()},
        {Fixed(primary.Ofs, 5), Fixed(primary.Ofg, 5), QString()},
        {Fixed(primary.Ons, 5), Fixed(primary.Ong, 5), QString()},
        {Fixed(losses.P1, 5), Fixed(losses.P3, 5), Fixed(losses.P5, 2)},
        {Fixed(losses.P2, 5), Fixed(losses.P4, 5), Fixed(losses.P6, 2)}};
    // setItem deletes the item it replaces, so repeated calls do not pile up items.
    for (int row = 0; row < 8; ++row)
        for (int column = 0; column < 3; ++column)
            Figures->setItem(row, column, new QTableWidgetItem(cells[row][column]));
    fillConsumers(Primary, systemId, kodp, true);
    fillConsumers(Secondary, systemId, kodp, false);
}

void TRepeatedUsePage::fillConsumers(QTableWidget* list, const QString& systemId, const QString& kodp, bool primary)
{
    // the consumer's name by its kind: the workshop, the record's name, or the equipment (products
    // of the secondary list by their reference name)
    const QString name = primary
        ? QStringLiteral("case when p.TIP = 0 then p.NNZ when p.TIP in (1, 2) then p.NAME else p.NOB end")
        : QStringLiteral("case when p.TIP = 0 then p.NNZ when p.TIP in (1, 2) then p.NAME when p.TIP between 3 and 5 "
                         "then p.NOB when p.TIP = 6 then (select first 1 s.NAMEGOST from SPRPPR s "
                         "where cast(s.ID as varchar(20)) = p.IDI) end");
    // OID ties a primary consumer to the system, PID a secondary one. The 3 in the order clause is
    // the third selected column, so rows are sorted by NZ and then by the name worked out above.
    const std::vector<QVariantList> rows = mdm::DM->QueryRows(
        QStringLiteral("select p.ID, p.NZ, %1 CNAME, p.TARGET from WP_POTR p where p.KODP = :KODP and p.YEAR_ = :YEAR_ "
                       "and p.%2 = :ID order by p.NZ, 3")
            .arg(name, primary ? QStringLiteral("OID") : QStringLiteral("PID")),
        {kodp, year_(), systemId});
    // Placing items raises itemChanged; without the flag each filled target would be written
    // straight back to the database.
    filling_ = true;
    list->setRowCount(int(rows.size()));
    for (int row = 0; row < int(rows.size()); ++row)
        for (int column = 0; column < 3; ++column) {
            // Value 0 of the row is the ID, so the cells are shifted by one: the target in column
            // 2 is value 3.
            auto* item = new QTableWidgetItem(rows[row].value(column + 1).toString());
            // EnterTarget takes the record's ID from here, so it needs no copy of the query's
            // rows.
            item->setData(Qt::UserRole, rows[row].value(0));
            // Only the target can be edited; the other cells also get the button colour to show
            // it.
            if (column != 2)
                item->setFlags(item->flags() & ~Qt::ItemIsEditable);
            item->setBackground(column == 2 ? QColor(Qt::white) : list->palette().color(QPalette::Button));
            list->setItem(row, column, item);
        }
    filling_ = false;
}

void TRepeatedUsePage::EnterTarget(bool primary, int row, const QString& text)
{
    QTableWidgetItem* item = (primary ? Primary : Secondary)->item(row, 2);
    if (!item)
        return;
    // An emptied cell is stored as null, not as an empty string.
    mdm::DM->ExecSQL(QStringLiteral("update WP_POTR set TARGET = :TARGET where ID = :ID"),
                     {text.isEmpty() ? QVariant() : QVariant(text), item->data(Qt::UserRole)});
    mdm::DM->MainTR.CommitRetaining();
}

}   // namespace hydrouse

/*
 * Shows reference rows in a table whose last columns take typed numbers. FillValues lays out the
 * cells and stores each row's key in its value cells; the constructor's itemChanged handler turns
 * an edit into a callback with that key. The flag filling_ is shared by the handler, FillValues
 * and Lock, so that changes made by the code are not reported as typed ones.
 */
#include "modules/methods/ui/ValueTable.h"

#include <QApplication>
#include <QHeaderView>

namespace methodbook {

TValueTable::TValueTable(const QStringList& headers, QWidget* parent) : QTableWidget(0, static_cast<int>(headers.size()), parent)
{
    setHorizontalHeaderLabels(headers);
    horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    verticalHeader()->hide();
    connect(this, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        // With two shown and two value columns, table column 3 gives index 1, the second value; a
        // shown column gives a negative index and is skipped.
        const int value = item->column() - firstValue_;
        if (filling_ || value < 0 || value >= values_.size())
            return;
        QString text = item->text().trimmed();
        // Both decimal signs are accepted, "1,5" giving 1.5; text that is not a number is reported
        // as 0.
        const double number = text.replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
        const QVariant key = KeyOf(item->row());
        if (OnColumnValue)
            OnColumnValue(key, values_[value], number);
        else if (OnValue && value == values_.size() - 1)
            OnValue(key, number);
    });
}

void TValueTable::Fill(const std::vector<QVariantMap>& rows, const QString& key, const QStringList& shown,
                       const QString& value)
{
    FillValues(rows, key, shown, {value});
}

void TValueTable::FillValues(const std::vector<QVariantMap>& rows, const QString& key, const QStringList& shown,
                             const QStringList& values)
{
    filling_ = true;
    firstValue_ = static_cast<int>(shown.size());
    values_ = values;
    setRowCount(static_cast<int>(rows.size()));
    for (int line = 0; line < static_cast<int>(rows.size()); ++line) {
        const QVariantMap& row = rows[line];
        for (int column = 0; column < shown.size(); ++column) {
            auto* item = new QTableWidgetItem(row.value(shown[column]).toString());
            item->setFlags(item->flags() & ~Qt::ItemIsEditable);
            setItem(line, column, item);
        }
        for (int column = 0; column < values.size(); ++column) {
            auto* entered = new QTableWidgetItem(row.value(values[column]).toString());
            entered->setData(Qt::UserRole, row.value(key));
            setItem(line, firstValue_ + column, entered);
        }
    }
    filling_ = false;
}

int TValueTable::ColumnOf(const QString& value) const
{
    const int index = static_cast<int>(values_.indexOf(value));
    return index < 0 ? -1 : firstValue_ + index;
}

void TValueTable::Enter(int line, const QString& text, const QString& column)
{
    // Setting the text raises itemChanged, so the callbacks run before Enter returns. The line and
    // column must exist.
    item(line, column.isEmpty() ? firstValue_ + static_cast<int>(values_.size()) - 1 : ColumnOf(column))->setText(text);
}

QVariant TValueTable::KeyOf(int line) const
{
    // The key lives in value cells only, so the table needs at least one value column.
    return item(line, firstValue_)->data(Qt::UserRole);
}

void TValueTable::Lock(int line, const QString& column, bool locked)
{
    QTableWidgetItem* cell = item(line, ColumnOf(column));
    // Changing flags or background also raises itemChanged.
    filling_ = true;
    cell->setFlags(locked ? cell->flags() & ~Qt::ItemIsEditable : cell->flags() | Qt::ItemIsEditable);
    cell->setBackground(locked ? QApplication::palette().color(QPalette::Midlight) : QApplication::palette().color(QPalette::Base));
    filling_ = false;
}

bool TValueTable::IsLocked(int line, const QString& column) const
{
    return !(item(line, ColumnOf(column))->flags() & Qt::ItemIsEditable);
}

}   // namespace methodbook

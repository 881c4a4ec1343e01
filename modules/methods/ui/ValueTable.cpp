#include "modules/methods/ui/ValueTable.h"

#include <QHeaderView>

namespace methodbook {

TValueTable::TValueTable(const QStringList& headers, QWidget* parent) : QTableWidget(0, static_cast<int>(headers.size()), parent)
{
    setHorizontalHeaderLabels(headers);
    horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    verticalHeader()->hide();
    connect(this, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        if (filling_ || item->column() != columnCount() - 1 || !OnValue)
            return;
        QString text = item->text().trimmed();
        OnValue(item->data(Qt::UserRole), text.replace(QLatin1Char(','), QLatin1Char('.')).toDouble());
    });
}

void TValueTable::Fill(const std::vector<QVariantMap>& rows, const QString& key, const QStringList& shown,
                       const QString& value)
{
    filling_ = true;
    setRowCount(static_cast<int>(rows.size()));
    for (int line = 0; line < static_cast<int>(rows.size()); ++line) {
        const QVariantMap& row = rows[line];
        for (int column = 0; column < shown.size(); ++column) {
            auto* item = new QTableWidgetItem(row.value(shown[column]).toString());
            item->setFlags(item->flags() & ~Qt::ItemIsEditable);
            setItem(line, column, item);
        }
        auto* entered = new QTableWidgetItem(row.value(value).toString());
        entered->setData(Qt::UserRole, row.value(key));
        setItem(line, static_cast<int>(shown.size()), entered);
    }
    filling_ = false;
}

void TValueTable::Enter(int line, const QString& text)
{
    item(line, columnCount() - 1)->setText(text);
}

QVariant TValueTable::KeyOf(int line) const
{
    return item(line, columnCount() - 1)->data(Qt::UserRole);
}

}   // namespace methodbook

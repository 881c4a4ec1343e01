/*
 * Builds the formula rows and plain tables of the staffing windows and reads typed numbers. The
 * functions keep no state. New widgets become children of the widget that owns the given layout,
 * so the layout must already be installed on one. ShareTableColumns replaces the column sizing
 * that AddRowsTable sets, so it is called after it.
 */
#include "modules/brigades/ui/StaffingFormulaPanel.h"

#include "shared/formula/ui/MLabel.h"
#include "shared/grids/FitGridColumns.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QTableWidget>
#include <QVBoxLayout>

namespace brigadeplan {

// The edit parameter is output only: its old value is overwritten, and the panel owns the new
// edit. Pass derived as false for an edit the user may type in.
QWidget* AddFormulaPanel(QVBoxLayout* layout, const QString& caption, QLineEdit*& edit, const char* editName, bool derived)
{
    auto* panel = new QWidget(layout->parentWidget());
    auto* row = new QHBoxLayout(panel);
    row->setContentsMargins(4, 2, 4, 2);
    auto* formula = new TMLabel(panel);
    formula->setText(caption);
    row->addWidget(formula, 1);
    edit = new QLineEdit(panel);
    edit->setObjectName(QLatin1String(editName));
    edit->setFixedWidth(120);
    if (derived) {
        edit->setReadOnly(true);
        QPalette look = edit->palette();
        look.setColor(QPalette::Base, DerivedBackground());
        edit->setPalette(look);
    }
    row->addWidget(edit);
    layout->addWidget(panel);
    return panel;
}

QTableWidget* AddRowsTable(QVBoxLayout* layout, const char* name, const QStringList& titles)
{
    auto* table = new QTableWidget(0, int(titles.size()), layout->parentWidget());
    table->setObjectName(QLatin1String(name));
    table->setHorizontalHeaderLabels(titles);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->verticalHeader()->hide();
    // The first column takes the free width.
    table->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    table->setMinimumHeight(110);
    layout->addWidget(table);
    return table;
}

void ShareTableColumns(QTableWidget* table, std::vector<int> weights)
{
    // A stretched section ignores setColumnWidth, so the first column's stretch has to be lifted
    // before widths are set.
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    RefitOnResize(table, [table, weights = std::move(weights)] {
        const int width = table->viewport()->width();
        int total = 0;
        for (int weight : weights)
            total += weight;
        if (total <= 0 || width <= 0)
            return;
        // With width 503 and weights 2, 1, 1 the unit is 125: the last two columns get 125 each
        // and the first 503 - 250 = 253.
        const int unit = width / total;
        for (int column = 1; column < int(weights.size()) && column < table->columnCount(); ++column)
            table->setColumnWidth(column, unit * weights[column]);
        table->setColumnWidth(0, width - unit * (total - weights[0]));
    });
}

QVariant TypedNumber(const QString& text)
{
    bool ok = false;
    // " 1,15 " gives 1.15; "1.000,5" becomes "1.000.5", which is no number, so the result is null.
    const double value = QString(text).trimmed().replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    return ok ? QVariant(value) : QVariant();
}

void FillRowsTable(QTableWidget* table, const QList<QStringList>& rows)
{
    table->setRowCount(int(rows.size()));
    for (int r = 0; r < rows.size(); ++r)
        for (int c = 0; c < rows[r].size() && c < table->columnCount(); ++c)
            table->setItem(r, c, new QTableWidgetItem(rows[r][c]));
}

}   // namespace brigadeplan

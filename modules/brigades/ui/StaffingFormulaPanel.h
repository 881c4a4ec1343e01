#pragma once
// One quantity of the staffing windows: its formula drawn by a formula label, then the edit of its
// value; a derived value's edit is read-only on a light-grey background.

#include <QColor>
#include <QString>
#include <QVariant>

#include <vector>

class QLineEdit;
class QTableWidget;
class QWidget;
class QVBoxLayout;

namespace brigadeplan {

// The background of a value the calculation derives.
inline QColor DerivedBackground() { return QColor(0xE3, 0xE3, 0xE3); }

// A panel of the equation's formula and value edit (named EditName), added to the layout.
QWidget* AddFormulaPanel(QVBoxLayout* layout, const QString& caption, QLineEdit*& edit, const char* editName,
                         bool derived = true);
// A read-only table of the columns' titles, added to the layout.
QTableWidget* AddRowsTable(QVBoxLayout* layout, const char* name, const QStringList& titles);
// The table's columns share its width by their weights, again on every resize; the first column
// takes what rounding leaves.
void ShareTableColumns(QTableWidget* table, std::vector<int> weights);
// A typed number (either decimal separator, blanks around it), null for a blank or any other text.
QVariant TypedNumber(const QString& text);
// Replaces the table's rows.
void FillRowsTable(QTableWidget* table, const QList<QStringList>& rows);

}   // namespace brigadeplan

#pragma once
// The picker window of the classifier library: the classifier's rows in a grid, narrowed by a
// search text, the caller's start row current.

#include "outside/catlib/ClassifierPicker.h"

#include <QDialog>

class QLineEdit;
class QPushButton;
class QSortFilterProxyModel;
class QStandardItemModel;
class QTableView;

class TClassifierDialog : public QDialog
{
    Q_OBJECT

public:
    TClassifierDialog(const TClassifierRows& classifier, bool many, QWidget* parent = nullptr);

    // Shows only the rows with the text in one of their columns (letter case ignored).
    void SetFilterText(const QString& text);
    void SetCurrentRow(int row);
    // Selects these rows as well (a window of many choices).
    void SelectRows(const QList<int>& rows);
    // The selected rows of the classifier, in its order.
    QList<int> ChosenRows() const;

    QLineEdit* FilterEdit;
    QTableView* Grid;
    QPushButton* OkButton;
    QPushButton* CancelButton;

private:
    QStandardItemModel* model_;
    QSortFilterProxyModel* rows_;
};

// The chooser that asks the user in a TClassifierDialog over the library's owner window; none when
// the process has no windows (no widget application).
TClassifierPicker::TChooser InteractiveChooser();

// Shows a failure of the library: in an error box when windows can be shown, else as a warning.
void ShowClassifierError(const QString& text);

#pragma once
// The reference table windows of the damage assessment: one table in the module grid of the
// table-editing form, each also a picker that answers the chosen row's key. The base adds choosing
// ("Выбор кода"), finding by the name's beginning ("Поиск", "Найти далее"), the order by name or
// code, the normative documents of the table ("Источники") and the full name of the selected
// column under the grid; leaving without a choice answers the start result.

#include "shared/forms/Templ.h"

class QLineEdit;
class TKVGrid;

namespace pipes {

class TRefTableWnd : public TKvForm
{
    Q_OBJECT

public:
    // Loads the rows: the member's statement, then all rows fetched.
    virtual void Load();
    // The key of the current row becomes the result and the window closes.
    virtual void ChooseCurrent();
    // Posts a pending row and closes.
    void Leave();
    // The first row whose NAME begins with Text (any case); false keeps the row.
    bool FindName(const QString& text);
    void SearchActExecute();
    // Switches the order between the name and the code.
    void OrderActExecute();
    void InfoActExecute();

    QString Result;
    QString StartResult;
    QString FindText;
    QString KeyField;
    QString SourcesTable;   // the table the normative documents are filtered by
    QString CodeOrder;       // the order by code
    bool ByName = false;
    QAction *SelectAct = nullptr, *SearchAct = nullptr, *LocateNextAct = nullptr, *OrderAct = nullptr, *InfoAct = nullptr;
    QLineEdit* ColumnLabel = nullptr;

protected:
    TRefTableWnd(const QString& name, const QString& caption, const QString& keyField, const QString& sourcesTable);
    // The select statement of the member in its current order.
    virtual QString SelectText() const = 0;
    virtual void BindParams() {}
    void ChooseOnDoubleClick();
    // The tool bar, "Файл" menu and status bar of the reference windows: F5 chooses unless the
    // order can switch, the menu in the reference windows' order, the count's caption taking the
    // width the count's 100 pixels leave. A member calls it once its actions are set.
    void UseReferenceBars();
    // The status bar alone: "Всего записей: " over the width the count's 100 pixels leave.
    void UseCountStatus();
    // The columns' widths for the grids' client widths: the name column takes what the others
    // leave. Runs on every resize of a watched grid's client area (DBGrid's from the start).
    virtual void FitColumns() {}
    void WatchGridWidth(TKVGrid* grid);
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void updateColumnLabel();
};

// The grid's column Column takes its client width less Rest pixels (at least 20).
void FitNameColumn(TKVGrid* grid, int column, int rest);
// A column's width in pixels.
int ColumnWidth(const TKVGrid* grid, int column);
// The first column takes what the other shown columns and the grid lines leave.
void FitFirstColumn(TKVGrid* grid);

// The module's data module as the table-editing forms reach it; registered on first use.
void UsePipesFormData();

// Runs a picker window modally (the wait window freed first) and answers its result.
QString RunReferencePicker(TRefTableWnd& window, QPointer<QWidget>& waitForm);

}   // namespace pipes

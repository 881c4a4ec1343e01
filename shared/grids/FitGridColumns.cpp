/*
 * Three functions divide a grid's client width: each adds up what the columns that keep their size
 * take, then sets the others from the remainder. They work once, on the widths and visibility
 * found at the call; RefitOnResize is what repeats such a calculation when the client area
 * changes.
 */
#include "shared/grids/FitGridColumns.h"

#include "shared/grids/DBLocateGrid.h"
#include "shared/grids/HeaderPanels.h"

#include <QAbstractScrollArea>
#include <QString>

#include <algorithm>
#include <QEvent>

namespace {

// Belongs to the watched widget and goes with it, together with whatever the stored function
// captured. It returns false so that the resize still reaches the widget.
class TRefitOnResize : public QObject
{
public:
    TRefitOnResize(QObject* grid, std::function<void()> fit) : QObject(grid), fit_(std::move(fit)) {}

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Resize)
            fit_();
        return false;
    }

private:
    std::function<void()> fit_;
};

}   // namespace

void FitFieldColumn(TDBLocateGrid* grid, const QString& field, int margin, int minimum)
{
    int others = 0;
    TColumn* flexible = nullptr;
    const TDBGridColumns& columns = grid->Columns();
    for (int i = 0; i < columns.Count(); ++i) {
        if (columns[i]->FieldName().compare(field, Qt::CaseInsensitive) == 0)
            flexible = columns[i];
        else if (columns[i]->Visible())
            others += columns[i]->Width();
    }
    // With a viewport of 500, others of 380 and a margin of 4 the column gets 116; with others of
    // 480 the 16 left is raised to the minimum of 60.
    if (flexible)
        flexible->SetWidth(std::max(minimum, grid->viewport()->width() - others - margin));
}

void RefitOnResize(QWidget* grid, std::function<void()> fit)
{
    // the viewport's size is the one the columns share, set after the grid's own
    auto* area = qobject_cast<QAbstractScrollArea*>(grid);
    QWidget* watched = area ? area->viewport() : grid;
    // Each call adds another filter, so a second call for the same grid runs both functions on
    // every resize.
    watched->installEventFilter(new TRefitOnResize(watched, std::move(fit)));
}


void FitGridColumns(TDBLocateGrid* grid, const std::vector<int>& weights, QWidget* headerPanel)
{
    const TDBGridColumns& columns = grid->Columns();
    const int indicator = IndicatorWidthOf(grid);
    const int clientWidth = ClientWidthOf(grid);
    auto weightOf = [&weights](int index) { return index < int(weights.size()) ? weights[index] : 0; };
    int fixed = 0;
    int total = 0;
    int weighted = 0;
    int first = -1;
    for (int i = 0; i < columns.Count(); ++i) {
        if (!columns[i]->Visible())
            continue;
        const int weight = weightOf(i);
        if (weight <= 0) {
            fixed += grid->ColumnWidth(i);
            continue;
        }
        total += weight;
        ++weighted;
        if (first < 0)
            first = i;
    }
    // A positive total also means that first holds a valid index and that the division is defined.
    if (total > 0) {
        // Client width 412, indicator 11, weights 1, 2, 0 and a third column of 99 give (412 - 11
        // - 2 - 99) / 3 = 100, so the second column becomes 200.
        const int unit = (clientWidth - indicator - weighted - fixed) / total;
        int others = 0;
        for (int i = 0; i < columns.Count() && i < int(weights.size()); ++i) {
            if (!columns[i]->Visible())
                continue;
            if (weightOf(i) > 0)
                columns[i]->SetWidth(unit * weightOf(i));
            if (i != first)
                others += grid->ColumnWidth(i) + 1;
        }
        // Comes last because it needs the final widths of the others, and replaces the width the
        // loop gave this column. In the example above, others is 201 + 100 = 301 and the first
        // column gets 412 - 11 - 301 - 1 = 99.
        columns[first]->SetWidth(clientWidth - indicator - others - 1);
    }
    if (headerPanel)
        AlignHeaderPanels(headerPanel, grid);
}

void ShareGridColumns(TDBLocateGrid* grid, const std::vector<int>& indexes, QWidget* headerPanel)
{
    const TDBGridColumns& columns = grid->Columns();
    // Flags rather than the list itself are used below, so an index given twice still counts as
    // one share.
    std::vector<bool> listed(std::size_t(columns.Count()), false);
    for (int index : indexes)
        if (index >= 0 && index < columns.Count())
            listed[std::size_t(index)] = true;
    int rest = ClientWidthOf(grid) - IndicatorWidthOf(grid) - 1;
    int shares = 0;
    for (int i = 0; i < columns.Count(); ++i) {
        if (!columns[i]->Visible())
            continue;
        if (listed[std::size_t(i)]) {
            rest -= 2;
            ++shares;
        } else {
            rest -= grid->ColumnWidth(i) + 1;
        }
    }
    // Avoids dividing by zero; the header panels are not realigned in this case either.
    if (shares == 0)
        return;
    // Client width 412 and indicator 11 leave 400; an unlisted column of 99 takes 100 and two
    // listed ones 4, so each listed column gets 296 / 2 = 148.
    for (int i = 0; i < columns.Count(); ++i)
        if (listed[std::size_t(i)] && columns[i]->Visible())
            columns[i]->SetWidth(rest / shares);
    if (headerPanel)
        AlignHeaderPanels(headerPanel, grid);
}

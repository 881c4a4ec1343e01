#pragma once
// Column headers built from panels above a grid: a panel whose Tag is a column index heads that
// column, a panel with a negative Tag (other than -1) groups the panels inside it and spans their
// columns; a Tag -1 panel (a filler over the indicator) stays as it is. The panels follow the
// columns' widths whenever the caller lays them out again.

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class QLabel;
class QWidget;
class TDBLocateGrid;

// One panel of the header and the panels it holds.
class TPanels
{
public:
    // Mirrors Control and, below it, every child control with a Tag other than -1.
    TPanels(QWidget* control, TPanels* parent);

    QWidget* Control;
    TPanels* Parent;
    std::vector<std::unique_ptr<TPanels>> Children;

    // The Tag of a column header; for a group the smallest index among its children (99 when empty).
    int ColumnIndex() const;
    // The control's width; a group first takes the sum of its children's widths.
    int NodeWidth();
    // Places the children side by side from Left in column order (a group lays its own out from 0).
    void LayOut(int left);
    // The node below this one that heads the column, none when no control has that Tag.
    TPanels* FindColumn(int index);
};

// The grid's indicator column width (0 without one), and its client width in the platform's sense,
// which takes in the indicator column that the view keeps apart.
int IndicatorWidthOf(const TDBLocateGrid* grid);
int ClientWidthOf(const TDBLocateGrid* grid);

// Gives each column header its column's width + 1 and lays the panels of Container out over the
// grid's columns. When Container's first control has Tag -1 it becomes the filler over the
// indicator (indicator width + 3); otherwise the header of column 0 is that much wider.
void AlignHeaderPanels(QWidget* container, TDBLocateGrid* grid);
// The column gets what the other visible columns leave of the client width (but at least
// MinWidth); the header follows when one is given.
void FitColumnToGrid(TDBLocateGrid* grid, int columnIndex, int minWidth, QWidget* headerContainer = nullptr);
// Centres the label in its parent's client area.
void CenterFormulaLabel(QWidget* label);

// A caption over the titles of Count columns from First.
struct THeaderGroup
{
    QString Caption;
    int First;
    int Count;
};

// A raised, centred, wrapping label of the header with the Tag given.
QLabel* NewHeaderLabel(QWidget* parent, const QString& text, int tag);
// A header of panels for a grid without titles: a filler over the indicator, Titles[i] over column i
// and each group's caption over its columns' titles; two rows of RowHeight, three with groups. An
// outer group spans whole groups and single columns with a caption of its own above theirs (four rows).
QWidget* NewGroupedHeader(QWidget* parent, const QStringList& titles, const std::vector<THeaderGroup>& groups,
                          int rowHeight = 22, const std::vector<THeaderGroup>& outer = {});
// Lays the grouped header out over the grid's columns, each group's caption across its columns.
void LayOutGroupedHeader(QWidget* header, TDBLocateGrid* grid);
// The caption panels of the grouped header's groups, in the order of their columns (an outer group
// before the groups it holds).
QList<QLabel*> GroupCaptionsOf(QWidget* header);
// A grouped header in the grid's parent over the grid's columns, its titles the columns' own (the
// grid's titles are hidden), laid out again whenever the grid changes size; the stretched column
// (none when negative) takes the free width first, at least MinWidth.
QWidget* NewGroupedHeaderOver(TDBLocateGrid* grid, const std::vector<THeaderGroup>& groups, int stretched = -1,
                              int minWidth = 100, int rowHeight = 22, const std::vector<THeaderGroup>& outer = {});
// After the grid's columns changed their titles or visibility: each column's title shows its text
// while the column is shown and takes no room while it is hidden, a group's caption shows while one
// of its columns does; then the header is laid out again.
void RefreshHeaderColumns(QWidget* header, TDBLocateGrid* grid);

#pragma once
// The column titles of a grid without its title row, on panels above it: the first heads the name
// column, which takes the width the others leave, the others follow their columns' widths.

#include <QStringList>
#include <QWidget>

#include <vector>

class QLabel;
class TKVGrid;

class TColumnTitlePanels : public QWidget
{
public:
    // Hides the grid's title row; Others is how many columns as wide as column 1 the name column
    // leaves room for. The layout follows every resize of the grid's client area.
    TColumnTitlePanels(TKVGrid* grid, const QStringList& titles, int others, QWidget* parent);

    // Column 0 = the grid's client width − Others × column 1's width − 16; the first panel is 14
    // pixels wider than column 0, each next one starts 1 pixel after the previous and is as wide
    // as its column.
    void LayOut();

    std::vector<QLabel*> Panels;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TKVGrid* grid_;
    int others_;
};

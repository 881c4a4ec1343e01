#pragma once
// The title row and the indicator column of a data grid. Their sections are drawn through the
// grid's DrawCell, and the mouse on them reaches the grid as on its fixed cells.

#include <QHeaderView>

class TDBGrid;

class TDBGridHeader : public QHeaderView
{
    Q_OBJECT

public:
    TDBGridHeader(Qt::Orientation orientation, TDBGrid* grid);

    // The header's own drawing of a section, at a rect in the painter's coordinates.
    void PaintDefault(QPainter* painter, const QRect& rect, int section) const;

protected:
    void paintSection(QPainter* painter, const QRect& rect, int section) const override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    TDBGrid* grid_;
};

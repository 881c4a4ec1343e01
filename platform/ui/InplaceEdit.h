#pragma once
// The editor a data grid opens over its current cell. Keys that move between cells and rows go to
// the grid, every typed character passes the grid's KeyPress first, and nothing changes the text
// until the grid lets the cell be modified (which puts the data set into edit state).

#include "platform/ui/MaskEdit.h"

class TDBGrid;

class TInplaceEdit : public TMaskEdit
{
    Q_OBJECT

public:
    TInplaceEdit(TDBGrid* grid, QWidget* parent);

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void handleKey(QKeyEvent* event);

    TDBGrid* grid_;
};

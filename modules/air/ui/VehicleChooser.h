#pragma once
// The vehicle card's chooser: a one-column list of a coded column's entries shown directly under
// the grid's focused cell, on the row's current code. Enter or a click takes the entry, Esc or
// leaving the list closes it unchanged; either way the focus goes back to the grid.

#include "modules/air/core/VehicleRules.h"

#include <QListWidget>
#include <functional>

class TDBLocateGrid;

class TVehicleChooser final : public QListWidget
{
    Q_OBJECT

public:
    explicit TVehicleChooser(QWidget* window);

    // Called with the code of the entry taken.
    std::function<void(int code)> OnChoose;

    // Opens under the grid's selected cell of the current row; VisibleRows bounds its height.
    void Open(TDBLocateGrid* grid, const QList<VehicleChoice>& choices, int currentCode, int visibleRows);
    // Opens under the control; the focus returns to Back.
    void OpenUnder(QWidget* control, QWidget* back, const QList<VehicleChoice>& choices, int currentCode, int visibleRows);
    void Take();
    void CloseUnchanged();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void finish();
    void openAt(const QRect& above, const QList<VehicleChoice>& choices, int currentCode, int visibleRows);

    QWidget* back_ = nullptr;
    bool closing_ = false;
};

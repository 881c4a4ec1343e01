#pragma once
// The status bar of the passport's table windows: "Наименование графы:", the text panel,
// "  Всего записей:" and the record count. While the window is idle it follows the focused control:
// a list table names the current column of a focused grid (its long name) or the selected node of a
// focused tree, else the control's hint; the count is that of the rows the window counts.

#include <QStatusBar>

#include <functional>

class QLabel;
class QTimer;
class TDataSet;

namespace naturecard {

class TTableStatusBar : public QStatusBar
{
    Q_OBJECT

public:
    explicit TTableStatusBar(QWidget* window);

    QLabel* Panels[4];

    // Follows the window's focused control every 200 ms; ColumnNames false shows the hint alone. A
    // later call changes what is followed.
    // Counted gives the data set whose rows are counted (none: no count).
    void Follow(std::function<const TDataSet*()> counted, bool columnNames = true);
    // Panel 1 and the count now; a failure empties both.
    void Update();
    QString Text() const;

private:
    QWidget* window_;
    std::function<const TDataSet*()> counted_;
    bool columnNames_ = true;
    QTimer* idle_ = nullptr;
};

// What panel 1 shows for the focused control.
QString StatusTextOf(const QWidget* focused, bool columnNames);

}   // namespace naturecard

#pragma once
// "Возможность построения индивидуальных зон размещения пожарного депо": at the end of stage 1, for
// every object on the plan and depot the goal distances, the depot's minimum distance and whether
// the object's zone can be built.

#include "modules/brigades/core/ZoneResults.h"

#include <QDialog>

class QLabel;
class QTableWidget;

namespace brigadeplan {

class TCalcZoneResultWnd : public QDialog
{
    Q_OBJECT

public:
    TCalcZoneResultWnd(const std::vector<TZoneResultRow>& rows, QWidget* parent);

    QTableWidget* Grid;
    QLabel* NameHeader;
    QLabel* TevHeader;
    QLabel* MinLHeader;
    QLabel* GoalsHeader;

    enum TColumn
    {
        NameColumn,
        TevColumn,
        MinLColumn,
        L1Column,
        L2Column,
        L3Column,
        ResultColumn,
    };

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void resizeColumns();

    bool evacuation_ = false;   // some row counts goal 3: the evacuation time shows
};

// Shows the window of the task's rows modally.
void ShowZoneResults(const QString& task, QWidget* parent);

}   // namespace brigadeplan

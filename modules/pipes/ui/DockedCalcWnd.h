#pragma once
// The calculation windows that the sections window and the emergency summary window dock into a
// panel of theirs, one at a time: the oil outflow (1117), the land pollution payment (28), the
// specific damage (24), the natural recovery period (175) and the damage assessment (10).

#include <QString>

class QWidget;

namespace pipes {

inline constexpr int DockedOutflow = 1117, DockedLandPayment = 28, DockedSpecificDamage = 24, DockedRecovery = 175,
                     DockedDamage = 10;

// What the docked window works on.
struct TDockTarget
{
    QString RecordId;     // the accident record
    QString ParamRowId;   // the row the method window keeps its inputs in
    QString CardId;       // the accident card (b3002)
};

// The window of the code made, filling the panel and shown; its tag property is the code.
QWidget* CreateDockedWnd(int code, QWidget* panel, const TDockTarget& target);
// The window docked in the panel, or none.
QWidget* DockedWnd(QWidget* panel);
// The code the docked window was made with; 0 for none.
int DockedCode(QWidget* panel);
// Closes the docked window, saving what it holds.
void FreeDockPanel(QWidget* panel);
// The smallest panel the window of the code needs (none for the recovery window).
QSize DockedMinimumSize(int code);

}   // namespace pipes

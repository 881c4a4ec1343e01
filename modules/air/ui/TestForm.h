#pragma once
// The window of task 3949 for trying out services of the suite: the hazard module's calculation
// picker and a few popup menus. It carries fixed test data and has no part in the module's work.

#include "shared/forms/VestraForm.h"

class QLabel;
class QMenu;
class QToolButton;
class QAction;

extern QString TestKODP;
extern QString TestRegion;

// The test enterprise and region the picker items use: the demo enterprise.
inline const QString TestFormEnterprise = QStringLiteral("0000001");
inline const QString TestFormRegion = QStringLiteral("50");

class TTestForm : public TVestraForm
{
    Q_OBJECT

public:
    explicit TTestForm(QWidget* parent = nullptr);

    QToolButton* ToolButton4;
    QToolButton* ToolButton11;
    QToolButton* ToolButton1;
    QToolButton* ToolButton7;
    QToolButton* ToolButton2;
    QToolButton* ToolButton3;
    QAction* Action1;
    QMenu* PopupMenu2;
    QMenu* AddPopupMenu;
    QLabel* Label1;

    // What the last picker item chose (its calculation identifier), for a look after the pick.
    QString LastCalcId;

private:
    void showWindowHandle();
    void pickCalculation(int methodId, int kind);
};

// Opens the test window for the enterprise and region, with the year as ShowYear, modally.
void OpenTestWindow(const QString& kodp, const QString& region, int year);

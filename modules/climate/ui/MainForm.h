#pragma once
// "Климатическая характеристика района расположения предприятия", the window of task 2001: the tree
// of the climate block's sections (table CLIMATE_SOD) and a dock panel holding the window of the
// selected section, found by its command in the section table.

#include "shared/forms/VestraForm.h"

#include <QPointer>
#include <functional>

class QAction;
class QLabel;
class QTreeWidget;
class QTreeWidgetItem;

namespace climate {

// Makes the window of a section command; Param is the section's parameter ("1", "2" or empty).
using TSectionWindowFactory = std::function<TVestraForm*(QWidget* owner, const QString& param)>;
void RegisterSectionWindow(int cmd, TSectionWindowFactory factory);

class TMainForm : public TVestraForm
{
    Q_OBJECT

public:
    explicit TMainForm(QWidget* owner, const QString& param = QString());
    ~TMainForm() override;

    QLabel* EnterpriseLabel = nullptr;
    QTreeWidget* TreeView = nullptr;
    QWidget* DockPanel = nullptr;
    QLabel* EmptyHint = nullptr;   // in the dock panel while no section is open there
    QLabel* StatusItem = nullptr;
    QAction* CloseAct = nullptr;
    QAction* HelpAct = nullptr;
    QAction* NMDAct = nullptr;
    QAction* AboutAct = nullptr;

    bool Armed = false;   // selection changes open their section
    QString Param;
    QPointer<TVestraForm> Docked;

    void SetCaption();
    void SetTaskTree(int sectionCmd);
    void FreeDockPanel();
    // Opens the section of the node (when armed); a node without a window opens nothing.
    void TreeViewChange(QTreeWidgetItem* node);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void updateStatus();
};

// Task 2001: the window with the section of SectionCmd open (nothing for 0); 0.
int ShowClimateMainWindow(int sectionCmd);

// The registration of task 2001's opener.
void RegisterClimateMainWindow();

}   // namespace climate

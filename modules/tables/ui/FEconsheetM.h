#pragma once
// The contents of an ecological passport task: the tree of its sections (econsheetas), from whose
// nodes the user starts the module that fills a section or prints it (another module library's task
// or a report template), in one of three modes; "Разработчик" opens the passport developer's data.

#include "shared/forms/VestraForm.h"

class QAction;
class QMenu;
class QToolBar;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;
class TRFormObj;

namespace tables {

class TFEconsheetFilt;

// What a contents node starts.
struct TContentsNode
{
    QString Dbr, Dll, Inf, Nfi, Py;
    int Nf = 0;
};

class TFEconsheetM : public TVestraForm
{
    Q_OBJECT

public:
    TFEconsheetM(int task, QWidget* owner);
    ~TFEconsheetM() override;

    QToolBar* ToolBar = nullptr;
    QToolButton* FillButton = nullptr;      // "Заполнение"
    QAction* DeveloperAct = nullptr;        // "Разработчик"
    QAction* PrintAct = nullptr;            // "Печать"
    QToolButton* ModeButton = nullptr;      // "Режим"
    QAction* ModeActs[3] = {};
    QTreeWidget* Tr = nullptr;
    TRFormObj* RF = nullptr;
    TFEconsheetFilt* FilterDialog = nullptr;
    int Mode = 0;
    QString Kodp, Region;

    void Execute();
    void RFOpenBase();
    TContentsNode Node(const QTreeWidgetItem* item) const;
    void NodeSelected();
    void Fill();
    void Print();
    void ShowDeveloper();

private:
    void startWithYear(const QString& py, const std::function<void()>& start);
    QMenu* fillMenu_ = nullptr;
};

}   // namespace tables

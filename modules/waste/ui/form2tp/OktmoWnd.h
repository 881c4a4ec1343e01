#pragma once
// The OKTMO classifier: the territories as a tree on the left, the territories below the chosen
// node (or found by a search, or admitted by a caller's condition) in a list on the right, the
// current territory's values below. As a picker it answers the code of the list row chosen with
// "Выбор"; as a viewer "Выбор" is hidden.

#include "shared/forms/VestraForm.h"

#include <QDialog>

class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QStatusBar;
class QToolBar;
class QTreeWidgetItem;
class TDataSource;
class TDataTree;
class TKVGrid;
class TkvIBDataSet;

namespace waste {

struct TNamedSql;

class TOKTMOWnd final : public TVestraForm
{
    Q_OBJECT

public:
    explicit TOKTMOWnd(QObject* owner);
    ~TOKTMOWnd() override;

    QString Result;                 // the chosen code; empty until "Выбор"
    TkvIBDataSet* KLOKTMO;          // the list
    TDataSource* ListSource;
    TDataTree* Tree;
    TKVGrid* Grid;
    QLineEdit* KodEdit;
    QLineEdit* NameEdit;
    QLineEdit* CentrumEdit;
    QLineEdit* OkatoEdit;
    QStatusBar* StatusBar;
    QLabel* StatusPanels[4];
    QAction* ExpandAct;
    QAction* CollapseAct;
    QAction* SelectAct;
    QAction* FindAct;
    QAction* FindCodeAct;
    QAction* FindNameAct;
    QAction* ExitAct;
    // Answers the search text ("#" in front for an exact one; empty: no search); a dialog by default.
    std::function<QString()> AskFindText;

    // Fills the tree and positions the window on the caller's code within its condition.
    void UpdateData(const QString& currentCode, const QString& condition);
    // The node record and the list below the node of that code.
    void GetInfoByKOD(const QString& code);
    // Kind 0 by name, 1 by code.
    void FindFrom(const QString& text, int kind);
    // Selects and expands the first node of that number; nothing when none has it.
    void findNodeByTer(int number);
    // Tree selection changes reload the list from now on.
    void SwitchChangeHandlingOn() { handleChanges_ = true; }

private:
    void buildWindow();
    void openList(const TNamedSql& select);
    void readNodeRecord(const QString& code);
    void positionOnRegion();
    void showNodeRecord();
    void showListRow();
    void updateStatus();
    void nodeChanged(QTreeWidgetItem* node);

    bool handleChanges_ = false;
    QString nodeValues_[4];   // KOD, NAME, CENTRUM, OKATO of the node record
};

// The small search dialog "Поиск...": "Найти:" and "полное соответствие".
class TGetStringForFindWnd final : public QDialog
{
    Q_OBJECT

public:
    explicit TGetStringForFindWnd(QWidget* parent = nullptr);

    QLineEdit* FindEdit;
    QCheckBox* ExactBox;
    // The field's text, "#" in front when exact; empty on "Отмена".
    QString Answer() const;
};

// The picker: the code chosen, empty when the window was left without "Выбор".
QString SelectOktmo(const QString& currentCode, const QString& condition, int flag, bool maximise);

void RegisterOktmoWindows();

}   // namespace waste

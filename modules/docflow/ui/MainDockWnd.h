#pragma once
// The document flow by enterprise: the tree of the region's enterprises (with their subdivisions)
// on the left, and on the right the document card docked under an optional list of enterprises,
// following the chosen one. From here the user switches to the interface by document kinds.

#include "shared/forms/VestraForm.h"

#include <QDate>
#include <memory>

class QAction;
class QLabel;
class QMenu;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;
class TDataSource;
class TKVGrid;
class TkvIBDataSet;

namespace paperflow {

class TDocsWnd;

class TMainDockWnd : public TVestraForm
{
    Q_OBJECT

public:
    TMainDockWnd(int section, int treeMode);
    ~TMainDockWnd() override;

    int Section = 0;            // 0 all sections, else a DOCS_KINDS ID
    int Result = 0;             // 0 stay, 1 switch to the interface by document kinds
    bool HasSubdivisions = false;
    QDate PeriodFirst, PeriodLast;

    std::unique_ptr<TkvIBDataSet> spisok;   // the enterprises; the docked card's master
    std::unique_ptr<TDataSource> spisokSource;
    QWidget *LeftPanel, *ListPanel, *DockPanel;
    QTreeWidget* Tree;
    TKVGrid* ListGrid;
    QLabel *TitlePanel, *StatusPanel;
    TDocsWnd* Card = nullptr;
    QMenu *FileMenu, *KindsMenu;
    QToolButton* FileButton;
    QAction *ExpandAct, *CollapseAct, *KindsAct, *FindAct, *InfoAct, *HideTreeAct, *SwitchAct, *BySubjectAct,
        *AboutAct, *HelpAct, *ExitAct;

    // Reloads the list for the enterprise Code (the region's top-level enterprises without one) and
    // tells the docked card.
    void UpdateSpisok(const QString& code, const QString& order, bool showWait);
    // The tree node's enterprise becomes the module's; the list and the card follow.
    void ChooseNode(QTreeWidgetItem* node);
    // A section of «Вид документов» (0 all), keeping the list's enterprise.
    void ChooseSection(int section);
    // «Документооборот по субъекту РФ» and back: the list panel hidden or shown.
    void ToggleBySubject();
    // «Переключить на интерфейс …»: on «Да» the result is 1 and the window closes.
    void SwitchInterface();
    // The enterprise of the node (empty for the root).
    QString NodeCode(const QTreeWidgetItem* node) const;

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildActions();
    void buildWindow();
    void fillTree();
    void dockCard();
    void updateLeftPanel();
    bool treeAttached_ = false;
    bool treeHidden_ = false;
};

// The window modally; the view the user asked for on leaving (0 this one, 1 documents by kind).
int ShowEnterpriseMainWindow(QPointer<QWidget>& wait, int section, int treeMode);

}   // namespace paperflow

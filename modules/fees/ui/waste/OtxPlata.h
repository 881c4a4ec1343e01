#pragma once
// "Расчет размера платы за размещение отходов" over a production structure or a set of regions: the
// regions, the list of nature users or the structure tree on the left, and docked on the right the
// waste fee window or (mode 3) the declaration's title sheet of the chosen subdivision. Leaves of the
// structure are marked per host user (waste_factorylist); the title sheet sums the marked
// subdivisions and the head enterprise's XML document lists them.

#include "shared/forms/VestraForm.h"

#include <QStringList>

class QAction;
class QCheckBox;
class QLabel;
class QMenu;
class QProgressBar;
class QSplitter;
class QStatusBar;
class QToolButton;
class QTreeWidgetItem;
class TDataSource;
class TDataTree;
class TKVGrid;
class TkvIBDataSet;
class TOpenerTable;

namespace feecalc {

class TPaymentForm;
class TPaymentTitleWnd;

class TOtxPlata : public TVestraForm
{
    Q_OBJECT

public:
    // Mode 1 by regions and nature users, 2 by production structure, 3 the declaration of a
    // multi-level enterprise.
    explicit TOtxPlata(int mode);
    ~TOtxPlata() override;

    const int Mode;
    QStringList RegionCodes;
    QStringList StructureCodes;
    QStringList MarkedCodes;
    QString ListParent;
    bool Expanded = false;
    bool RegionTreeFilled = false;
    bool MarkingChildren = false;
    bool NatureUserView = true;

    TkvIBDataSet* spisok;
    TDataSource* SpisokSource;
    // mode 3: the codes of the head enterprise's group with data of the year
    QStringList waste_list, air_list, png_list, water_list;

    QLabel* NamePanel;
    QSplitter* Splitter;
    QWidget* TreeHeader;
    QToolButton* HideLeftButton;
    QToolButton* ShowLeftButton;   // stands on the right while the left panel is hidden
    QToolButton* InfoButton;       // "Информация", the menu of the two views
    QWidget* RightPanel;
    QWidget* ListStrip;            // the list above the docked window in the wide layouts
    TDataTree* SubjView;
    TKVGrid* DBGrid;
    TDataTree* FactoryTreeView;
    QWidget* Legend;
    QList<QCheckBox*> LegendBoxes;   // air, APG, water, waste
    QWidget* PDVPanel;
    QLabel* EmptyDockLabel;
    QWidget* ProgressStrip;
    QLabel* ProgressLabel;
    QProgressBar* ProgressBar;
    QStatusBar* StatusBar;
    QLabel* StatusText;   // the second panel: a name, a hint, or the step of an export
    QToolButton* ExportButton;
    QMenu* ExportMenu;
    QAction* ExportDescribedItem;   // the first item
    QAction* ExportInvertedItem;    // "(инверсия 130 и 150 строк)"
    QToolButton* CollectButton;
    QMenu* SummationMenu;
    QAction* SummationByOktmo;      // tag 0
    QAction* SummationBySubdivisions;   // tag 1
    QAction* ExpandAct;
    QAction* CollapceAct;
    QAction* GetVasteAct;
    QAction* CheckSelectedAct;
    QAction* NormsAct;
    QAction* HelpAct;
    QAction* CloseAct;
    QAction* ByUsersAct;
    QAction* ByRegionsAct;

    TPaymentForm* FeeWindow = nullptr;
    TPaymentTitleWnd* TitleWindow = nullptr;

    void DockFeeWindow();
    void UpdateSpisok(const QString& code, QTreeWidgetItem* node);
    void SubjViewChange(QTreeWidgetItem* node);
    void SetChecked();
    // The marked leaves of Node and, with a Depth above 0, of the branches that follow it.
    void GetChecked(QStringList& list, QTreeWidgetItem* node, int depth) const;
    void SummPayment(const QStringList& list, int kind);
    void SaveAsOneActExecute(int itemTag);
    // The declaration export's step in the status bar and, with a Count above 0, its position on the
    // progress bar; the window comes to the front, repainted.
    void ShowProgress(const QString& text, int position, int count);
    void CollectFee();
    void PrepareBases();
    void CheckSelected();
    // The double click on the structure tree's node.
    void ToggleMark(QTreeWidgetItem* node);
    void KindActExecute(int tag);
    void FormResize();
    // The name column takes the grid's width beside the picture column.
    void ResizeColumns();
    void SetLeftPanelShown(bool shown);
    // The nature-user view keeps the list on the right above the docked window.
    bool WideLayout() const;
    QString NodeCode(const QTreeWidgetItem* node) const;
    // KODP of the list's current row; empty while the list is empty.
    QString ListCode() const;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void storeMark(const QString& code, bool marked);
    void paintNodes();
    void rowChanged();
    // "Собрать плату" wants a branch of the structure selected.
    void updateCollecting();
    void setMarked(QTreeWidgetItem* node, bool marked);
    void placeList(QWidget* area);
    void setLeftWidth(int left);
    bool changingNodes_ = false;
};

// Opens the window modally in the mode; 1 when it closes (also when it refuses to open).
int ShowOtxPlataWindow(int mode);
// The window while one is open; none otherwise.
TOtxPlata* OtxPlataWindow();

void RegisterOtxPlataWindow(TOpenerTable& openers);

}   // namespace feecalc

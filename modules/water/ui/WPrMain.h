#pragma once
// The enterprise structure with its water consumers: the tree of the production structure and the
// module's consumer groups and population needs, the objects of the selected node with their
// actual and permitted water consumption and discharge, and below them the water-use records of
// the children of the current object by page, with their recalculation.

#include "modules/water/core/WaterStructure.h"

#include "shared/forms/VestraForm.h"

#include <QHash>

class QLabel;
class QListWidget;
class QMenu;
class QTabBar;
class QTabWidget;
class QToolButton;
class QTreeWidgetItem;
class TDataSource;
class TDataTree;
class TKVGrid;
class TkvIBDataSet;
class TkvMemoryData;

namespace hydrouse {

class TWPrMain : public TVestraForm
{
    Q_OBJECT

public:
    explicit TWPrMain(QObject* caller = nullptr);
    ~TWPrMain() override;

    // Rebuilds the tree, keeping the selected node when it is still there.
    void SchemaSync() override;
    // The structure of the enterprise chosen in the navigator the window is docked in.
    void OpenEnterprise(const QString& kodp, const QString& region);
    void FillPtrTree();
    // The ID in the selected node's record (empty for the root); unchanged without a selection.
    void GetPbjID(QString& id) const;
    // Lists the objects of the selected node and the path down to it.
    void PRChange();
    // Switches the amount columns between annual and daily values.
    void ToggleAnnual();
    // A consumer object of the type under the selected node; "Ввод" makes a group under a workshop
    // and a consumer under a group.
    void AddObject(int type, const QString& name);
    void InsertClick();
    // The object-list row changed: page counts, visible pages, the records of the active page.
    void ObjListAfterScroll();
    void TabControl1Change();
    // The recalculation of the current record by menu tag into the permitted (Target 1) or actual
    // values; the fills copy one side into the other.
    void Recalculate(int tag);
    void FillActualFromPermitted();
    void FillPermittedFromActual();
    // "Ввод" of the records: a child of the current object, of its type plus 1.
    void InsertChildClick();
    void ObjGridDblClick();
    // The selection buttons of the descriptions: kind of use, unit, supply and discharge system.
    void ObjTabEditButtonClick();

    TDataTree* PR;
    QListWidget* PathList;
    TKVGrid* ObjGrid;
    QWidget* ObjGridHeader;   // the object grid's title panels
    TkvMemoryData* ObjList;
    QToolButton* InsertButton;
    QToolButton* AnnualButton;
    QAction* GroupAction;
    QAction* PopulationAction;
    QTabBar* TabControl1;
    TKVGrid* ObjTab;
    TKVGrid* NormGrid;
    TKVGrid* FactGrid;
    // The header of panels over each of the two grids.
    QHash<TKVGrid*, QWidget*> ValueHeaders;
    TkvIBDataSet* WP_POTR;
    QLabel* StatusText;
    QMenu* NormMenu;
    int Target = 1;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    TStructNode nodeRecord(const QTreeWidgetItem* node) const;
    QTreeWidgetItem* selectedNode() const;
    void fillObjList();
    void updateActions();
    void bindEvents();
    void showAmountColumns();
    void wpAfterScroll();
    void wpBeforeEdit();
    void bindRecordFields();
    void showStatus();
    void setColumnVisibility();
    void ResizeColumns();
    QString rowText(const char* field) const;
    bool annual_ = true;
    int page_ = 0;
    bool ensuring_ = false;
    QHash<QString, QString> names_;
    TDataSource* objSource_;
    TDataSource* recordSource_;
};

// Task 5: the window docked in the enterprise navigator.
void ShowPrMain(const QString& enterprise, const QString& region, int year);

}   // namespace hydrouse

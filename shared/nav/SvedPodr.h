#pragma once
// "Общие сведения о подразделениях": the region tree at the left, the module's enterprise and its
// subdivisions in the middle, and a module's data form docked at the right, which follows the
// enterprise chosen in the list. The user descends into subdivisions and back, and narrows the
// list in the filter window.

#include "shared/forms/VestraForm.h"
#include "shared/nav/NavCodes.h"

#include <QStringList>
#include <vector>

class QLabel;
class QLineEdit;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;
class TDataSource;
class TFiltrForm;
class TKVGrid;
class TkvIBDataSet;

// One level of the way back.
struct TFactBack
{
    TBoundCondition Select;
    QString Code;   // the enterprise descended into, and the row to return to
    QString Name;
};

class TSvedPodrForm : public TVestraForm
{
    Q_OBJECT

public:
    TSvedPodrForm(QObject* caller, bool withList);
    ~TSvedPodrForm() override;

    QLabel* YearLabel = nullptr;
    QTreeWidget* RegTreeView = nullptr;
    QWidget* ListPanel = nullptr;
    QToolButton* PodrButton = nullptr;
    QToolButton* UpPredprButton = nullptr;
    QToolButton* FiltrButton = nullptr;
    TKVGrid* KVGrid1 = nullptr;
    QLabel* CountPrPanel = nullptr;
    QLineEdit* PrPanel = nullptr;
    QWidget* PDVPanel = nullptr;
    TkvIBDataSet* kvDataSet = nullptr;
    TDataSource* DataSource = nullptr;

    void DockDataForm(TVestraForm* form);
    bool HasSubdivisions() const;
    TFiltrForm* FilterForm();
    const std::vector<TFactBack>& BackStack() const { return back_; }

    void PodrActExecute();
    void UpPredprActExecute();
    void FiltrActionExecute();
    void RegTreeViewChange(QTreeWidgetItem* node);

protected:
    virtual TBoundCondition BuildListSelect(const QString& code, bool itself);
    virtual TFiltrForm* CreateFilterForm();

private:
    void openList(const TBoundCondition& select);
    void showCount(int count);
    void afterScroll();
    void updateActions();

    bool withList_;
    QString rootCode_;
    QString rootRegion_;
    std::vector<TFactBack> back_;
    TBoundCondition currentSelect_;
    QStringList regionCodes_;
    TFiltrForm* filter_ = nullptr;
    bool hasSubdivisions_ = false;
};

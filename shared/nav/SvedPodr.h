#pragma once
// "Общие сведения о подразделениях": the region tree at the left, the module's enterprise and its
// subdivisions in the middle, and a module's data form docked at the right, which follows the
// enterprise chosen in the list. The user descends into subdivisions and back, and narrows the
// list in the filter window.

#include "shared/forms/VestraForm.h"
#include "shared/nav/NavCodes.h"

#include <QPointer>
#include <QStringList>
#include <functional>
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
    QToolButton* FindButton = nullptr;
    QToolButton* SummButton = nullptr;   // checked while the summary runs
    QToolButton* HelpButton = nullptr;
    QToolButton* CloseButton = nullptr;
    TKVGrid* KVGrid1 = nullptr;
    QLabel* CountPrPanel = nullptr;
    QLineEdit* PrPanel = nullptr;
    QWidget* PDVPanel = nullptr;
    TkvIBDataSet* kvDataSet = nullptr;
    TDataSource* DataSource = nullptr;

    // Docks the form at the right; the window owns it from then on.
    void DockDataForm(TVestraForm* form);
    bool HasSubdivisions() const;
    TFiltrForm* FilterForm();
    const std::vector<TFactBack>& BackStack() const { return back_; }
    // The module's summary over the whole enterprise; the summary button is enabled while it is set.
    void SetCallSumAct(std::function<void()> handler);
    // The form docked at the right, if any.
    TVestraForm* DockedForm() const;

    void PodrActExecute();
    void UpPredprActExecute();
    void FiltrActionExecute();
    void RegTreeViewChange(QTreeWidgetItem* node);
    void SummActExecute();
    void FindActExecute();
    void HelpActExecute();
    void NormDocItemClick();

protected:
    // The docked form is asked first; the window stays open when it refuses to close.
    void closeEvent(QCloseEvent* event) override;
    virtual TBoundCondition BuildListSelect(const QString& code, bool itself);
    virtual TFiltrForm* CreateFilterForm();
    // The list has moved to another row (its enterprise is the module's now); a module docks its
    // form for it here.
    virtual void ListRowChanged() {}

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
    std::function<void()> callSumAct_;
    QPointer<TVestraForm> docked_;
};

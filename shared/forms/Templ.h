#pragma once
// The base window of the modules' table-editing forms: one main data set in a module grid, a tool
// bar with record navigation, a service menu with insert, copy and delete, and a status bar with
// the record count. It opens its data set with the current enterprise, region, year and
// correction date as parameters, fills the keys of new records, commits after every change, comes
// back from a lost connection at the same record, honours the module's read-only mode and hides
// its own header while docked into a host.
//
// A descendant builds its grid columns and sets kvDataSet's statements in its constructor, then
// calls FormCreate.

#include "shared/forms/VestraForm.h"

#include "platform/data/DataSet.h"
#include "platform/data/DataSource.h"

#include <QPointer>
#include <exception>

class QAction;
class QLabel;
class QMenu;
class QStatusBar;
class QToolBar;
class QToolButton;
class TDBGrid;
class TDBNavigator;
class TKVGrid;
class TkvIBDataSet;

class TKvForm : public TVestraForm
{
    Q_OBJECT

public:
    explicit TKvForm(QObject* caller = nullptr);
    ~TKvForm() override;

    QWidget* Panel1;
    QToolBar* ToolBar2;
    QToolButton* ToolButton10;   // "Сервис"
    QToolButton* ToolButton11;   // "Помощь"
    QToolBar* ToolBar1;
    TDBNavigator* DBNavigator;
    QLabel* YearLabel;
    TKVGrid* DBGrid;
    QWidget* Panel2;
    QStatusBar* StatusBar;
    QLabel* StatusPanels[4];
    QMenu* MainMenu;
    QMenu* FileItem;
    QMenu* HelpItem;
    QAction* CountRecAct;
    QAction* AddAct;
    QAction* DelAct;
    QAction* CopyAct;
    QAction* HelpAct;
    QAction* CloseAct;
    QAction* ReturnAct;
    QAction* NormDocAct;
    TDataSource* DataSource;
    TkvIBDataSet* kvDataSet;

    // The owning form, asked first when the connection is lost (a form docked or owned by another).
    QPointer<TKvForm> OwnerForm;
    // Called when the grid grows past or shrinks below one row (the navigator's dock panel size).
    std::function<void()> OnResize;

    bool Modified() const { return modified_; }
    bool AutoCommit = true;

    // ---- handlers ----
    void FormCreate();
    void StatusBarResize();
    void CountRecActUpdate();
    void AddActExecute();
    void AddActUpdate();
    void DelActExecute();
    void DelActUpdate();
    void CopyActExecute();
    void HelpActExecute();
    void NormDocActExecute();
    void PostError(TDataSet* dataSet, EDatabaseError& error, TDataAction& action);
    void BeforeOpen(TDataSet* dataSet);
    void BeforePost(TDataSet* dataSet);
    void AfterPost(TDataSet* dataSet);
    void AfterDelete(TDataSet* dataSet);
    void RFResizeDockWindow(QWidget* panel);
    // Runs every action's update handler, as the platform does when the window is idle.
    void UpdateActions();

    // ---- operations ----
    QWidget* GetActiveDataControl() const;
    QString GetKODP() const;
    QString GetReg() const;
    void SetContextParam(TkvIBDataSet* dataSet, const QString& name);
    void SetContextField(TDataSet* dataSet, const QString& name);
    void SetCurrentKODP(const QString& code);
    void SetRegion(const QString& code);
    // Shows the error; for a lost connection asks to reconnect and re-opens the grid's data set at
    // the same record (true). Any other database error ends the operation silently.
    bool HandleDatabaseError(std::exception_ptr error);
    bool RequestReconnect();
    // The reconnect request of an owned form: 1 when the connection is back (this form's data set
    // re-opened at its record), else 0.
    int WMReconnect();
    // A host docks the form (true) or undocks it: the header and "Назад" show only undocked.
    void WMDockedMode(bool docked);

protected:
    void closeEvent(QCloseEvent* event) override;
    void DockedModeChanged(bool docked) override { WMDockedMode(docked); }

private:
    TDataSet* gridDataSet() const;
    TDBGrid* activeGrid() const;
    void reopenAt(TDataSet* dataSet, const TBookmark& bookmark);
    void afterChange(TDataSet* dataSet, int resizeCount);

    bool modified_ = false;
};

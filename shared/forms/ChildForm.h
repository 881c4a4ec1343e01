#pragma once
// The base of the table windows that can show the sum over an enterprise and its subdivisions: a
// top tool bar, the main data set, "Ввод" and "Удалить", freed on close. A window that offers the
// sum answers IsSummaryMode and SetSummaryMode; in summary mode it takes no new or deleted rows.

#include "platform/data/DataSource.h"

#include <QWidget>

class QAction;
class QToolBar;
class TkvIBDataSet;

class TChildForm : public QWidget
{
    Q_OBJECT

public:
    explicit TChildForm(QWidget* parent = nullptr);
    ~TChildForm() override;

    QToolBar* TopToolBar;
    TkvIBDataSet* kvDataSet;
    TDataSource* DataSource;
    QAction* AddAct;
    QAction* DelAct;

    virtual bool IsSummaryMode() const { return false; }
    virtual void SetSummaryMode(bool value) {}
    void ToggleSummaryMode() { SetSummaryMode(!IsSummaryMode()); }
    void UpdateSummaryAction(QAction* action) const { action->setChecked(IsSummaryMode()); }

    void AddActUpdate();
    void DelActUpdate();
    // Asks "Удалить <NAME>?" and deletes the current row on Yes.
    void DelActExecute();
    void UpdateActions();
    // Updates the actions whenever the focus moves (until the window starts being destroyed).
    void UpdateActionsOnFocusChange();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    std::unique_ptr<TkvIBDataSet> dataSet_;
    QMetaObject::Connection focusUpdates_;
};

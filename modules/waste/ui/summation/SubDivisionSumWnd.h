#pragma once
// The subdivision projects of a head enterprise's group: the user ticks the projects whose data go
// into the head project, and the wastes that several ticked projects hold and the head enterprise's
// waste list lacks (shown red) are copied into that list at once.

#include "shared/forms/VestraForm.h"

#include <QList>

class QAction;
class TDBEdit;
class QLabel;
class QStatusBar;
class QToolBar;
class TDataSource;
class TKVGrid;
class TkvIBDataSet;

namespace waste {

class TSubDivisionSumWnd final : public TVestraForm
{
    Q_OBJECT

public:
    explicit TSubDivisionSumWnd(const QString& headProjectId);
    ~TSubDivisionSumWnd() override;

    QString HeadProjectId;
    QToolBar* FileToolBar;
    QToolBar* ToolBar;
    TKVGrid* KVGrid;
    TKVGrid* DBGrid;
    QList<TDBEdit*> ProjectEdits;   // the name and the note of the project under the cursor
    QStatusBar* StatusBar;
    TkvIBDataSet* WorkTable;
    TkvIBDataSet* WASTE_SELECTOR;   // the wastes of the project under the cursor
    TDataSource* DataSource;
    TDataSource* DataSourceL;
    QAction* ChectOneAct;
    QAction* CheckAllAct;
    QAction* GetWasteAct;
    QAction* FindAct;
    QAction* HelpAct;
    QAction* CloseAct;

    // Opens the projects, their wastes and the duplicate set.
    void OpenData();
    // Removes every tick of the head project; flag 0 then ticks every listed project.
    void CheckForAll(int flag);
    void CheckOne();
    // Copies the wastes of the duplicate set into the head enterprise's waste list (no question).
    void TransferWastes();
    bool IsTicked(const QString& projectId) const;
    bool IsRed() const;   // the waste row under the cursor of DBGrid
    void UpdateActions();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void tick(const QString& projectId);
    void ticksChanged();
    // 0: the project name takes the projects grid's free width; 1: the two waste names share the
    // wastes grid's.
    void resizeColumns(int which);
};

int ShowSubDivisionSumWnd(const QString& headProjectId);

void RegisterSummationWindows();

}   // namespace waste

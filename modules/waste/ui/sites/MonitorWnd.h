#pragma once
// The environmental control at a storage row of a waste or at a disposal object: the laboratories
// and, per medium, the controlled substances with periodicity, control points and exceedances; and
// the list of the enterprise's storage places from which the disposal-object library's monitoring
// of a place opens.

#include "modules/waste/ui/project/ProjectSectionWnd.h"

class QButtonGroup;
class QLineEdit;

namespace waste {

class TMonitorWnd final : public TProjectSectionWnd
{
    Q_OBJECT

public:
    // Kind 0: a storage row (WASTE_TEMPSTORE), 1: a disposal object (POLIGONS).
    TMonitorWnd(QObject* owner, int kind, const QString& objectId);
    ~TMonitorWnd() override;

    int Kind;
    QString ObjectId;
    int Medium = 0;   // index into MonitorMedia()
    TkvIBDataSet* Labs;
    TkvIBDataSet* Substances;
    TDataSource* LabSource;
    TDataSource* SubstanceSource;
    TKVGrid* LabGrid;
    TKVGrid* SubstanceGrid;
    QButtonGroup* MediumButtons;
    QList<QLineEdit*> Header;   // number, code, area, name
    QAction* InsertAct;
    QAction* SelectAct;
    QAction* DeleteAct;
    QAction* FindAct;
    QList<QAction*> PrintActs;

    void ChooseMedium(int medium);
    void AddRow(bool change);
    void DeleteRow();
    void Print(int entry);
    void FinishEditing() override;
    TKVGrid* FocusedList() const { return focusedList_; }
    void SetFocusedList(TKVGrid* grid);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildWindow();
    void load();
    void updateActions();
    TKVGrid* focusedList_ = nullptr;
    bool insertGuard_ = true;
};

class TMonitorTSWnd final : public TProjectSectionWnd
{
    Q_OBJECT

public:
    explicit TMonitorTSWnd(QObject* owner);
    ~TMonitorTSWnd() override;

    int CollectKind = -1;
    TkvIBDataSet* Places;
    TDataSource* PlaceSource;
    TKVGrid* Grid;
    QAction* MonitorAct;
    QAction* PrintAct;
    QAction* FindAct;

    void RunLibrary(bool print);
};

void RegisterMonitorWindows();

}   // namespace waste

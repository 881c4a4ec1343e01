#pragma once
// The annotation of a project of waste-generation standards and disposal limits: its two texts
// (LIM_ANN) beside the project's wastes with their amounts for one waste operation, summed over the
// subdivisions' projects for an enterprise whose data are collected from its subdivisions.

#include "modules/waste/ui/project/ProjectSectionWnd.h"

#include <QDate>

class QToolButton;
class TDBMemo;
class TKVGrid;

namespace waste {

class TAbstractWnd final : public TProjectSectionWnd
{
    Q_OBJECT

public:
    static TAbstractWnd* CreateForProject(QObject* owner, const QString& projectId);
    TAbstractWnd(QObject* owner, const QString& projectId);
    ~TAbstractWnd() override;

    TkvIBDataSet* LIM_ANN;
    TkvIBDataSet* WasteTable;
    TDataSource *AnnSource, *WasteSource;
    TDBMemo *Ann1Memo, *Ann2Memo;
    TKVGrid* KVGrid;
    QToolBar* SelToolBar;
    QToolButton* DataButton;
    QAction *Mode0Item, *Mode1Item;
    QAction *FindAct, *DefaultTextAct, *Print1Act, *Print2Act, *Print4Act;
    QList<QAction*> SelActs;   // the operations, mode 0 to 6

    int DataMode = -1;   // 1 summed from subdivisions, 0 entered on each level, -1 no subdivisions
    QDate PeriodStart, PeriodEnd;

    int Operation() const;
    void SelectOperation(int mode);
    void LoadData();
    void ApplyDefaultTexts();
    // Stores the enterprise's data mode and reloads when there is something to show for it.
    void ChooseDataMode(int mode);
    void Print(const QString& templateName);
    void FinishEditing() override;

protected:
    // Docked, the close action leads back ("Назад"); on its own it leaves ("Выход").
    void DockedModeChanged(bool docked) override;
};

// The annotation shown over the other windows for the project.
void ShowAbstractWnd(const QString& projectId);

}   // namespace waste

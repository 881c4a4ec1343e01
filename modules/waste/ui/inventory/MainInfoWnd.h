#pragma once
// The general part of a project's source data: the enterprise's industrial sites, its structural
// subdivisions and productions, and its production figures. For an enterprise whose data are
// collected from its subdivisions it shows their projects' rows and sums and allows no editing.

#include "modules/waste/core/inventory/MainInfoSql.h"
#include "modules/waste/ui/inventory/InventoryWnd.h"

class QLabel;
class QTabWidget;

namespace waste {

class TMainInfoWnd final : public TInventoryWnd
{
    Q_OBJECT

public:
    TMainInfoWnd(QObject* owner, const QString& projectId);
    ~TMainInfoWnd() override;

    TMainInfoScope Info;
    TkvIBDataSet* LIM_PROM;
    TkvIBDataSet* SPISOK;
    TkvIBDataSet* WASTE_TECHNO;
    TkvIBDataSet* WASTE_PRODFACT;
    TkvIBDataSet* LIM_TIT;
    TDataSource* SiteSource;
    TDataSource* SubdivisionSource;
    TDataSource* TechnoSource;
    TDataSource* FigureSource;
    TDataSource* ProjectSource;
    QTabWidget* PageControl;
    TKVGrid* SiteGrid;
    TKVGrid* SubdivisionGrid;
    TKVGrid* TechnoGrid;
    QLabel* SiteCount;
    QAction* InsertAct;
    QAction* DeleteAct;
    QAction* ClassifierAct;
    QAction* MainTechnoAct;      // "Основные производства"
    QAction* AuxTechnoAct;       // "Вспомогательные производства"
    QAction* CollectedAct;       // "Данные собираются с уровня подразделений"
    QAction* SeparateAct;        // "Данные заносятся на каждом уровне отдельно"
    QMenu* DataMenu;
    QList<QAction*> PrintActs;   // Print4Act, Print1Act, Print2Act

    void UpdateData() override { ReCreate(); }
    void ReCreate();
    void SetTechno(int kind);
    void SaveAll();
    void AddSite();
    void AddFromLimProm();
    void ChangeAddPar(int mode, const QString& filter);
    void SetCollectionMode(int mode);
    void DeleteCurrent();
    void Print(int reportType);
    void FinishEditing() override { SaveAll(); }

protected:
    void ResizeAll() override;
    // Unlike the other inventory windows the title shows only while docked.
    void DockedModeChanged(bool docked) override;

private:
    void buildWindow();
    void setEditable(bool editable);
    QString projectNote() const;
    int technoKind_ = 99;
};

int ShowMainInfoWnd(const QString& projectId);

void RegisterMainInfoWindows();

}   // namespace waste

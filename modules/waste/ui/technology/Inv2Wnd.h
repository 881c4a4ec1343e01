#pragma once
// "Характеристика технологии производства и технологического оборудования": for each waste the
// production steps that generate it (built from the enterprise's production reference), the
// facilities each step belongs to, the purposes of handling the waste with their operations, whether
// it is solid household waste, and the secondary wastes of the enterprise's technologies of use and
// neutralisation. The waste list is coloured by kind with a legend under it.

#include "modules/waste/ui/inventory/InventoryWnd.h"

#include <QPointer>

class QLabel;
class QTabWidget;
class QToolButton;

namespace waste {

class TTechnoRowBuilder;

class TInv2Wnd final : public TInventoryWnd
{
    Q_OBJECT

public:
    TInv2Wnd(QObject* owner, const QString& projectId, const QString& wasteId);
    ~TInv2Wnd() override;

    int DataCollection = -1;      // SPISOK.OTX of an enterprise with subdivisions, -1 without
    QStringList ProjectIds;       // the projects behind the fill menu's items, in order
    TkvIBDataSet* WASTE_TECHNO;
    TkvIBDataSet* waste_attribute;
    TkvIBDataSet* WASTE_PURPOSES;
    TkvIBDataSet* WASTE_PURPOPERATE;
    TDataSource* WasteSource;
    TDataSource* TechnoSource;
    TDataSource* AttributeSource;
    TDataSource* PurposeSource;
    TDataSource* OperationSource;
    TKVGrid* KVGrid;    // wastes
    TKVGrid* DBGrid;    // production steps
    TKVGrid* AddGrid;   // facilities
    TKVGrid* CPGrid;    // purposes
    TKVGrid* OpGrid;    // operations
    QTabWidget* PageControl;
    QWidget* LegendPanel;
    QLabel* SecondLegend;
    QLabel* HouseholdLegend;
    QLabel* OtherLegend;
    QLabel* OperationsTitle;
    QToolButton* UnitButton;
    QToolButton* SourceUnitButton;
    QAction* AddAct;
    QAction* ChangeAct;
    QAction* DelAct;
    QAction* DelPeriodAct;
    QAction* CopyAct;
    QAction* TBOAct;
    QAction* AssSecondWasteAct;
    QAction* AddInfAct;
    QAction* CharAct;
    QAction* EquipmentAct;
    QAction* RecycleAct;
    QAction* SetColorAct;
    QMenu* InputMenu;        // "Ввод" on the steps: whole rows or one column
    QMenu* ClassifierMenu;   // "Классификатор" on the steps
    QMenu* DeleteMenu;
    QMenu* FillMenu;
    QMenu* AttributeMenu;
    QMenu* PrintMenu;
    QList<QAction*> ClearActs;   // "Очистить ..." in the order of the code columns
    QList<QAction*> PrintActs;   // by tag 2 to 8

    void UpdateData() override;
    void ResizeColumns(int grid);

    // Production steps from the production reference and the classifiers.
    void AddShop(int mode);
    void AppendWT(const QString& elementId, const QString& rawMaterialId);
    void UpdateEquipment(const QString& rowId);
    void ChangeAddPar(const QString& field, const QString& classifier, int mode, const QString& filter);
    // The column item of the step grid's column (0 to 5) in the mode.
    void ChangeColumn(int column, int mode);
    void ChangeGOST(const QString& rowId);
    void ClearFieldVal(int column);
    void CopyActExecute();
    void UpdateSecondList();
    // Fills the fill menu with its items; the projects' ids go to ProjectIds.
    void FillInPNOOLRExecute();
    void MenuProjectClick(int index);
    void MenuCurrentYearClick(int item);   // 1 the reporting year, 2 the handling block

    void AddWaste();
    // True when the directory id is on another row of the list (the list stays there); warns when asked.
    bool CheckID_Waste(const QString& wasteId, bool warn);
    void ToggleTBO();
    void AddAttribute();
    void SetAttribute(int attribute);
    void AddPurposes(int mode);
    void AddPurpOperation(int mode);
    void SetView();
    void SetAttributeView();
    void DeleteCurrent();
    void ChangeUnit();
    void ChangeSourceUnit();
    void ChooseColours();
    void ColourLegend();
    void Print(int tag);
    void FinishEditing() override;

protected:
    void ResizeAll() override;
    void UpdateActions() override;

private:
    void buildWindow();
    void buildGrids(QWidget* parent);
    void buildPages(QWidget* parent);
    void buildMenus();
    void updateTboPicture();
    void reopenDetails();
    QString wastePart() const;
    TTechnoRowBuilder builder();
    void deleteTechnoRow();

};

void RegisterTechnologyWindows();

}   // namespace waste

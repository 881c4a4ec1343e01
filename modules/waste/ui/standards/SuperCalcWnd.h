#pragma once
// "Расчет нормативов и количества образования отходов производства и потребления": an enterprise's
// wastes of a draft project, a period or a year with their technological sources; for the current
// source the page of its calculation method, its household-waste objects and the places where the
// waste is to be accumulated; the amounts of the waste by method; the copy of another project's
// calculations and the standards prints. The calculations themselves are core/standards.

#include "modules/waste/ui/inventory/InventoryWnd.h"

#include <QPointer>

class QComboBox;
class QLabel;
class QTabWidget;
class QToolButton;

namespace waste {

class TSuperCalcWnd final : public TInventoryWnd
{
    Q_OBJECT

public:
    // The window of the project identifier P (a LIM_TIT.ID, or "1" for the enterprise's own data).
    TSuperCalcWnd(QObject* owner, const QString& limitId);
    ~TSuperCalcWnd() override;

    enum TPage { InfoPage = 0, HouseholdPage = 9, GroupPage = 15, PlacesPage = 16 };

    QString LimitId;               // P as the window was opened with
    int DataCollection = -1;       // SPISOK.OTX of an enterprise with subdivisions, -1 without
    bool Idle = true;              // clear while an operation creates or edits a result row
    bool Scrolling = false;        // set while an operation walks rows: no row-change handling
    bool AmountsView = false;
    bool OutsideMethods = false;   // CONST 50340: the outside methods library's functions are offered
    QStringList ProjectIds;        // the projects behind the fill menu's items

    TkvIBDataSet* Sources;
    TkvIBDataSet* Results;
    TkvIBDataSet* Totals;
    TkvIBDataSet* Household;
    TkvIBDataSet* Conversion;
    TkvIBDataSet* Placement;
    TDataSource* WasteSource;
    TDataSource* SourceSource;
    TDataSource* ResultSource;
    TDataSource* TotalSource;
    TDataSource* HouseholdSource;
    TDataSource* ConversionSource;
    TDataSource* PlacementSource;
    TKVGrid* KVGrid;      // wastes
    TKVGrid* DBGrid;      // sources
    TKVGrid* TBOGrid;     // household objects
    TKVGrid* PlaceGrid;   // places of accumulation
    QTabWidget* PageControl;
    QComboBox* CalcBox;
    QWidget* RightPanel;
    QWidget* SummaryPanel;
    QWidget* ConversionPanel;
    QLabel* ConversionLabel;
    TDBEdit* FactorEdit;
    QLabel* FactorUnit;
    TDBEdit* TonnesEdit;        // the result row's t
    TDBEdit* GroupTonnesEdit;   // the waste row's t of the group standard
    QList<QWidget*> YearTonnes;   // N2, N5, N7 of method 10 with their labels
    QLabel* SecondLegend;
    QLabel* HouseholdLegend;
    QLabel* OtherLegend;
    QToolButton* PrintButton;
    QMenu* MainPrintMenu;
    QMenu* ShortPrintMenu;
    QMenu* FillMenu;
    QAction* SetViewAct;
    QAction* AddAct;
    QAction* DelAct;
    QAction* FillInAct;
    QAction* CalcGrNormAct;
    QAction* CalcAct;
    QAction* MetAct;
    QAction* ClearCalcAct;
    QAction* CalcGrAct;
    QAction* SelNMD1Act;
    QAction* SelNorm1Act;
    QAction* SelectEIAct;
    QList<QAction*> SelEIActs;   // tags 1 to 8
    QList<QAction*> PrintActs;   // tags 0 to 24
    QList<QAction*> PageActs;    // tags 81 to 93

    void UpdateData() override;
    void ResizeColumns(int grid);
    void FinishEditing() override;

    // Methods and results of the current source.
    void CalcBoxChange(int index);
    void SetCalcZadez(int number);
    void CalcActExecute();
    void ClearCalcActExecute();
    void SelNormActExecute();
    void CheckGroupNorm();
    void CalcGrNormActExecute();
    void CalcGrActExecute();
    void SelEIActExecute(int tag);
    void SelectEIActExecute();
    void SelEExtActExecute(int tag);
    void SelNMDActExecute();
    void CheckConversion();
    void SetNames(int unit, int pageIndex);
    void ChangeAP(int page);
    void RowChanged();

    void SetViewActExecute();
    void AddHouseholdObject();
    void AddPlacement();
    void DeleteCurrent();
    void FillInActExecute();
    void MenuProjectClick(int index);
    void PrintActExecute(int tag);
    void PrintCMActExecute(int tag);
    void ColourLegend();

protected:
    void ResizeAll() override;
    void UpdateActions() override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void createDataSets();
    void buildWindow();
    QWidget* buildSources(QWidget* parent);
    void buildPages();
    QWidget* methodPage(int method);
    QWidget* householdPage();
    QWidget* groupPage();
    QWidget* placesPage();
    QWidget* buildSummary(QWidget* parent);
    void buildPrintMenus();
    bool editable() const;
    int currentMethod() const;
    int wasteUnit() const;
    bool runOutsideMethod(double& amount, bool& tonnesReady);
    void writeFactor(int unit, double factor);
    void editResult();
    void readOnlyDocked();
};

// Shows the window of the project identifier modal and maximised, then frees it.
void ShowSuperCalcWnd(const QString& limitId);
void RegisterStandardsWindows();

}   // namespace waste

#pragma once
// The entry window of one enterprise's 2-TP (air) for the module's year and region: the five
// sections and the supplement to section 2 in grids over the form's data module (TDM2, which must
// exist before the window is made), filling from the inventory, carrying into the next year,
// moving to another region, the control report, the validation and the prints.

#include "modules/air/core/F2tpChecks.h"

#include "shared/forms/VestraForm.h"

#include <QPointer>

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QTabWidget;
class QToolBar;
class QToolButton;
class TDBMemo;
class TDataSource;
class TDataSet;
class TKVGrid;
class TkvIBDataSet;

class TF2tpForm : public TVestraForm
{
    Q_OBJECT

public:
    explicit TF2tpForm(QObject* caller = nullptr) : TF2tpForm(caller, true) {}
    ~TF2tpForm() override;

    QWidget* Panel3;          // region and year
    QLineEdit* RnEdit;
    QToolButton* RegButton;
    QLineEdit* YearEdit;
    QLabel* YearLabel;
    QToolBar* ToolBar1;
    QToolBar* ToolBar2;
    QToolButton* PrintButton;
    QToolButton* ServiceButton;
    QToolButton* HelpButton;
    QTabWidget* PageControl1;
    TKVGrid* KVGrid1;
    TKVGrid* KVGrid2;
    TKVGrid* KVGrid3;
    TKVGrid* KVGrid4;
    TKVGrid* KVGrid5;
    TKVGrid* KVGrid6;         // the supplement to section 2
    TDBMemo* MemoCC;          // section 4's measure
    TDataSource* R1Source;
    TDataSource* R2Source;
    TDataSource* R3Source;
    TDataSource* R4Source;
    TDataSource* R5Source;

    QAction* VubAct;
    QAction* DelAct;
    QAction* FormAct;
    QAction* NewYearAct;
    QAction* RegAct;
    QAction* SumAct;
    QAction* ObSvAct;
    QAction* ContrAct;
    QAction* PrintAct;
    QAction* PrintAct2;
    QAction* PrintDop1Act;
    QAction* Vubr5yearAct;
    QAction* PrintKlOpAct;
    QAction* HelpAct;
    QAction* NormDocAct;
    QAction* CloseAct;

    // The window's enterprise and region: the module's.
    QString WindowKODP() const;
    QString WindowReg() const;

    // Points the sources of sections 1, 2, 3 and 5 at the statistics edition.
    virtual void UseStatisticsSources();
    // Opens the sections for the year in YearEdit (their fixed rows made when empty).
    virtual void ReloadSections();

    // Raises T2tpException for the first failed check; near misses are shown as warnings.
    void Validate();
    void ShowControlReport();
    // Validates, prepares nitrogen oxide for the statistics edition (Kind 1) and prints.
    virtual void PrintActExecute(int kind);
    void PrintForm(int kind);
    // False when the user dropped the nitrogen-oxide dialog.
    bool PrepareNitrogenOxide();

    void VubActExecute();
    void DelActExecute();
    void FormActExecute();
    void NewYearActExecute();
    void RegActExecute();
    void SumActExecute();
    // Validates and applies the year typed into YearEdit; false (and "Неверный год") when refused.
    bool YearEditExit();
    // Moves the form to Region: its rows of every section get the region.
    void MoveToRegion(const QString& region);

    // Runs every action's update handler, as the platform does when the window is idle.
    virtual void UpdateActions();

protected:
    // Start: opens the sections for the module's year; a descendant starts itself.
    TF2tpForm(QObject* caller, bool start);
    // Adds a page to PageControl1 with its heading and note (either may be empty).
    QWidget* addPage(const QString& caption, const QString& heading, const QString& note);
    void showRegionName();
    // The grids' sources as the checks and prints read them.
    TF2tpSections checkSections();
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildGrids();
    void buildActions();
    void openSection(TkvIBDataSet& dataSet, int number, int rowCount);
    bool currentRowHasSubdivisions();

    QString subdivisionsCode_;    // the code the cached answer belongs to
    bool hasSubdivisions_ = false;
    bool yearEdited_ = false;
};

// The window's region from spisokkr for the module's enterprise: the exact region, else one below
// it (which becomes the module's region). False when the enterprise has neither.
bool FindF2tpRegion();
// Opens the entry window of the module's enterprise modally (task 313 and the source card).
void ShowF2tpAirWindow();
// Deletes the enterprise's form of the module's year and region.
void DeleteF2tpAirData();
// Whether the module's enterprise has a valid form; a failed one is reported with its control report.
bool CheckF2tpAirForExport();

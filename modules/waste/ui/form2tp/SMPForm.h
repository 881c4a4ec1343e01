#pragma once
// The small and medium business waste report (report kind 7): its wastes with lines 0 to 11, the
// four tables of organisations that received a waste (lines 7 to 10), the check sheet and the
// prints. The report is the module's enterprise, region and year.

#include "shared/forms/VestraForm.h"

#include <QHash>

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QStatusBar;
class QTabWidget;
class QToolBar;
class QToolButton;
class TDataSet;
class TDataSource;
class TDBEdit;
class TKVGrid;
class TkvIBDataSet;

namespace waste {

class TSMPForm final : public TVestraForm
{
    Q_OBJECT

public:
    TSMPForm(QObject* owner, int mode);
    ~TSMPForm() override;

    const int Mode;
    bool DigitLimit = false;
    bool NewLineGuard = true;
    bool ErrorFlag = false;
    QString CardCode;

    TkvIBDataSet* Lines;          // O2TPR1 of kind 7
    TkvIBDataSet* Header;         // O2TPR2 of kind 7
    TkvIBDataSet* Card;           // B0002
    TkvIBDataSet* Transfers[4];   // O2TPR4 of lines 7 to 10
    TDataSource* LinesSource;
    TDataSource* HeaderSource;
    TDataSource* TransferSources[4];

    QComboBox* YearBox;
    QLineEdit* RegionEdit;
    QLineEdit* RpnEdit;
    QToolButton* RpnButton;
    QLabel* Heading;
    TKVGrid* KVGrid;
    TKVGrid* TransferGrids[4];
    QLineEdit* HazardClassEdit;
    QLineEdit* PreviousYearEdit;    // the previous year's end balance, under line 0
    TDBEdit* KlOpEdit;
    QToolButton* FkkoButton;
    QTabWidget* Pages;
    QStatusBar* StatusBar;
    QLabel* StatusPanels[4];
    QHash<QString, TDBEdit*> AmountEdits;
    QMenu* PrintMenu;

    QAction* AddAct;              // "из ФККО"
    QAction* InsAct;              // "из справочника отходов"
    QAction* SelBtnAct;           // "Выбор"
    QAction* DelAct;
    QAction* InfoAct;
    QAction* AcceptorsAct;        // "Передача отходов"
    QAction* CheckAct;
    QAction* SumAct;
    QAction* FindAct;
    QAction* PrintAct;
    QAction* MoveRegionAct;
    QAction* CopyYearAct;
    QAction* DigitLimitAct;
    QAction* PrevYearCodeAct;
    QAction* PrevYearNameAct;
    QAction* ClearFormAct;
    QAction* CloseAct;
    QAction* Sel1Act;             // "Группа опасных свойств"
    QAction* Clear1Act;
    QAction* TransferInsActs[4];
    QAction* TransferSelActs[4];  // lines 9 and 10 only
    QAction* TransferDelActs[4];

    void LoadReport(const QString& sortField);
    void SaveAll();
    // Fills the open check sheet (the writes do nothing without one); true when nothing failed.
    bool CheckReport();
    void CheckActExecute();
    void PrintActExecute();
    void AddFromFKKO();
    void AddWaste();
    void AddFromFKKO_One();
    void DeleteWaste();
    void AddTransfer(int table);
    void ChooseTransfer(int table);
    void DeleteTransfer(int table);
    void MoveToRegion();
    void CopyFromEarlierYear();
    void ClearForm();
    void SumGroup();
    // The previous year's end balance of the current waste, by the chosen matching (0 without one).
    double PreviousYearBalance() const;

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // In a table Enter saves; elsewhere Up goes to the previous control, Down and Enter to the next.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void buildWindow();
    QWidget* buildWastePanel();
    void addAmount(QWidget* page, const QString& field, const QString& caption);
    TKVGrid* addTransferTable(QWidget* page, int table, const QString& caption);
    void hookDataSets();
    void currentWasteChanged();
    void applyNumberFormats();
    void updateCommands();
    void updateStatus();
    void resizeColumns();
    void journal(const QString& note, const QString& rowId, int actionType);
    bool loading_ = false;
};

// Creates the form, frees the caller's wait window, shows it modally and frees it.
void ShowSMPForm(int mode);

void RegisterSMPWindows();

}   // namespace waste

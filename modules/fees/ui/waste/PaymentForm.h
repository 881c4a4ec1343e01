#pragma once
// "Расчет размера платы за размещение отходов": the permits of the period, the wastes of the current
// permit with their rates and limits, the movement and fee of the current waste, and the totals of
// the nature user or of the permit. Every change recalculates through TPaymentCalc.

#include "modules/fees/core/waste/PaymentCalc.h"

#include "shared/forms/VestraForm.h"

#include <QMap>

#include <QList>

class QAction;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QTabWidget;
class QStatusBar;
class QToolBar;
class QToolButton;
class TDataSource;
class TLookupList;
class TDBEdit;
class TKVGrid;
class TkvIBDataSet;

class TOpenerTable;

namespace feecalc {

class TPaymentForm : public TVestraForm
{
    Q_OBJECT

public:
    // Mode 0 the calculation, 1 its correction, 2 the calculation for the declaration, 3 its
    // correction; PeriodIndex preselects the period.
    TPaymentForm(QWidget* owner, int mode, int periodIndex);
    ~TPaymentForm() override;

    const int Mode;
    TPaymentCalc Calc;

    QComboBox* RegionBox;
    QStringList RegionCodes;
    QLineEdit* YearEdit;
    QComboBox* PeriodBox;
    QLabel* RegLabel;
    QLabel* OkatoLabel;
    QGroupBox* PeriodPanel;
    TKVGrid* PermitGrid;
    TKVGrid* WasteGrid;
    QGroupBox* MovementBox;
    QWidget* OrderPanel;       // orders № 182 and № 204: modes 0 and 1
    QList<QWidget*> MonthsFields;   // "в т.ч. свыше/меньше 11 мес.": mode 2
    TDBEdit* BeginEdit;
    TDBEdit* AccumulSumEdit;
    QGroupBox* LimitBox;
    QList<TDBEdit*> LimitEdits;   // formation, burial on common and own sites, storage on own and common
    QToolButton* RemaindersButton;
    bool RemaindersView = false;
    QLabel* BeginLabel;
    QLabel* KotLabel;
    TDBEdit* KotEdit;
    QToolButton* KotButton;
    QList<QLabel*> OverLimitBoxes;
    QList<QToolButton*> KstButtons;   // the stimulating coefficients of burial and storage   // "5" before 2020, "25" from 2020
    QTabWidget* TotalsTabs;
    QList<QLineEdit*> WasteTotals;
    QList<QLineEdit*> FactoryTotals;
    QLabel* TotalsHeading;

    TkvIBDataSet* Permits;
    TkvIBDataSet* Payments;
    TkvIBDataSet* Facts;
    TDataSource* PermitSource;
    TDataSource* PaymentSource;
    TDataSource* FactSource;

    QAction* AddAct;
    QAction* DelAct;
    QAction* ChooseAct;
    QAction* OroAct;
    QAction* NormsAct;
    QAction* PermitsAct;
    QAction* CalcAct;
    QAction* PropCalcAct;
    QAction* PrintAct;
    QAction* Create2tpAct;
    QAction* SetupAct;
    QAction* ExemptionsAct;
    QAction* HelpAct;
    QAction* DocsAct;
    QAction* CloseAct;
    QAction* YearAsPlanAct;
    QAction* CorrectionCopyAct;
    QAction* MoveToPermitAct;
    QAction* CarryOverAct;
    QAction* YearSumFillAct;
    QAction* FindAct;
    QAction* GroupListAct;      // on: the wastes of the whole group in the waste classifier
    QAction* TechReportAct;
    QList<QAction*> ClearActs;  // the period, the year; the waste for the year, for the period
    QToolBar* TopBar;           // "Файл" and "Помощь" of the stand-alone window
    QMenu* FileMenu;
    QMenu* HelpMenu;
    QStatusBar* StatusBar;
    QLabel* StatusCaption;
    QLabel* StatusText;
    QLabel* StatusCount;
    QToolButton* FillButton;
    QToolButton* TransferButton;
    QMenu* FillMenu;

    // Part 1 reopens the permits (closing the gaps), part 0 the calculation rows and their movement
    // in the order of the given column of WASTE_PAYMENT (another name keeps the order KTV786); both
    // reopen the totals. The docked use calls it when the structure's row changes.
    void OpenBase(int part, const QString& orderColumn = QStringLiteral("KTV786"));
    // The totals of the nature user (types 0, 1000, 2000) or, with -1, of the current permit.
    void OpenWastePay(int totalsType);
    void SetYearLabels();
    void PeriodChanged();
    void RegionChanged();
    void YearChanged();
    // Recalculates (all wastes, proportional, or the current row) and shows the result.
    void Recalculate(bool allWastes, bool proportional = false);
    void ChooseWastes(bool adding);
    // The placement object's territory of the current row: the territory classifier in modes 0 and
    // 1, the placement objects in modes 2 and 3.
    void ChooseTerritory();
    // The extra values editor of the kind over the row of the source, at the screen position.
    void ShowExtraValues(int kind, int left, int top, TDataSource* source);
    void DeleteWaste();
    // "Выбор" and the double click by the selected column: the wastes on the code and name, the
    // territory on the placement object and OKTMO, the kind menu on a class V row's kind, the solid
    // municipal waste mark (classes III to V), the rate menu on a class IV row's rate from 2018.
    void ChooseInColumn();
    // "Выбор" is available on the grid over a column that chooses.
    bool CanChooseInColumn() const;
    // A title click while the code, name, class or placement object column is selected orders the
    // rows by the title's column, the next click on the same title the other way round.
    void SortByTitle(const QString& fieldName);
    // The status bar (the column's long name or the waste's, the number of rows) and the actions
    // that follow the focus; run while the window idles.
    void UpdateStatus();
    // By the window's width: the waste name's caption, the kind column (above 900 pixels), and the
    // permits' note and the waste name taking the width the other columns leave.
    void FormResize();
    // The limits (LIMIT*) or the remainders carried over (PLIMIT*, the start balance PBEGIN) in
    // the limits panel.
    void SetRemaindersView(bool remainders);
    QString SelectedField() const;
    static QStringList WasteKindCaptions();
    static QStringList ClassFourRateCaptions();
    // The kind of the class V row (0 mining, 1 processing, 2 other) with its rate and journal row.
    void SetWasteKind(int kind);
    void ToggleSolidMunicipal();
    // The class IV rate of the year, or with Municipal the decree's rate of solid municipal waste.
    void SetClassFourRate(bool municipal);
    // The clearing items: 0 the period, 1 the year, 2 the current waste for the year, 3 for the period.
    void ClearCalculation(int kind);

    // ---- the print menu ----
    // ---- the docked use in the window over a production structure ----
    bool Docked = false;
    QWidget* TopPanel;                  // region, year and period: hidden when docked
    TkvIBDataSet* RegionKoef = nullptr;   // docked: the region's coefficients, Kot among them
    // Places the window in the panel: the top bar and "Выход" hidden, the tool bar's own "Файл" and
    // "Помощь", only the module's region, period index 0, Kot of the region's year.
    void Dock(QWidget* panel);
    // Docked, the nature user of the structure window's current list row (the module's while the
    // list is empty).
    QString HostNatureUser() const;

    QMenu* PrintMenu = nullptr;
    TLookupList* KotList = nullptr;   // the economic regions' coefficients before 2016
    QAction* DetailAct = nullptr;
    QMap<int, QAction*> PrintItems;     // by tag
    QMap<int, QMenu*> PrintSubMenus;    // the territories' sub-items of the tags 5, 7, 8 and 9
    // The territory items of the current permit's calculation rows.
    void RebuildPrintMenu();
    // "Печать": the rebuilt menu below the print button.
    void PrintActExecute();
    // The report of the item's tag, limited to the territory when the hint is an OKTMO code.
    void PrintItemClick(int tag, const QString& hint);
    // Section 3 (kind 1) or 3.1 (kind 2) of the fee declaration through the Java bridge.
    void PrintPaymentProject(int kind, const QString& territory);
    // The variable lines of those sections for the territory.
    QStringList PaymentProjectVariables(const QString& territory);
    // The detail of the current waste's fee.
    void PrintWasteDetail();
    // The stimulating coefficients of a place kind of the current waste, stored as their products.
    void EditCoefficients(int placeKind);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildWindow();
    void buildPrintMenu();
    TkvIBDataSet* feeDataSet(const QString& name);
    QWidget* buildMovementPanel();
    void fillRegions();
    void permitChanged();
    void paymentChanged();
    void showWasteTotals();
    void syncContext();
    // Docked: the host's nature user and the module's region, both of which the host changes.
    void followHost();
    void postPending();
    void updateActions();
    // The index of the item chosen from a menu at the mouse, -1 without a choice.
    int popupChoice(const QStringList& captions);
    int totalsType_ = 0;
    double totalFee_ = 0;   // TPLATA of the totals shown
    bool opening_ = false;
    QString orderColumn_ = QStringLiteral("KTV786");
    bool orderDescending_ = false;
};

// The fee window docked into the panel (mode 0 or 2), owned by it.
TPaymentForm* CreateDockedPaymentWindow(QWidget* panel, int mode, int periodIndex);

// Opens the window (41, 42, 43: mode 2 with the quarter 1, 2, 3; any other value the mode with the
// year), modal and maximised.
void ShowPaymentWindow(int argument);

void RegisterPaymentWindow(TOpenerTable& openers);

}   // namespace feecalc

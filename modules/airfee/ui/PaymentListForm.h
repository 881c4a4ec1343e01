#pragma once
// "Расчеты платы за загрязнение атмосферного воздуха": the fee for the stationary sources of one
// enterprise in one region for a year or quarter. The period has one calculation per emission
// permit valid in it and one per stretch without permit (made by the window itself); the
// pollutants of a calculation are chosen by hand or filled from the permit, the emission inventory
// or another period, and each row's fee follows from its norm and coefficients.

#include "modules/airfee/core/FeeRules.h"

#include "shared/forms/Templ.h"

#include <map>
#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TDBEdit;

namespace emissionfee {

class TStationaryFee;
struct TPermitTerm;

class TPaymentListForm : public TKvForm
{
    Q_OBJECT

public:
    // Editable when asked for and the task is not read-only; Period 0 the year, 1 to 4 the quarter.
    TPaymentListForm(QObject* caller, bool editable, int period);
    ~TPaymentListForm() override;

    QWidget* OblPanel;         // the region bar, hidden when docked into a summary
    QLineEdit* RegionEdit;
    QWidget* CalcPanel;
    TDBEdit* KFEdit;
    QPushButton* KfButton;
    QComboBox* PeriodBox;
    QLineEdit* YearEdit;
    QLineEdit* RegEdit;
    QLineEdit* OkatoEdit;
    TKVGrid* KVGrid1;          // the calculations of the period
    QWidget* TotalsPanel;
    QLabel* Rsg1SText;
    QLabel* Rsg2SText;
    QLabel* LimgSText;
    QLabel* AllSText;
    QLabel* SumRazrLgotText;
    QLabel* Rsg1TextL;
    QLabel* Rsg2TextL;
    QLabel* LimgTextL;
    QLabel* AllTextL;

    TkvIBDataSet* ZVDS;        // the pollutant rows of the current calculation
    TkvIBDataSet* BKF;         // the coefficient row of the year, enterprise and region
    TkvIBDataSet* VsvDS;       // the pollutants of the current calculation's permit
    TDataSource* ZVSource;
    TDataSource* BKFSource;

    QAction* VubAct;
    QAction* ImportFromRazrAct;
    QAction* FormAct;
    QAction* CopyZVAct;
    QAction* CalcAction;
    QAction* RazrAct;
    QAction* NormAct;
    QAction* PrintNAct;
    QAction* PrintAct;
    QMenu* FillItem;    // "Заполнить"
    QMenu* NormItem;    // "Нормативы"
    QMenu* PrintItem;   // "Печать"

    bool Editable() const { return editable_; }
    int Period() const { return period_; }
    int Year() const { return year_; }
    // The permit of the current calculation (its caption, term and part of the period).
    const TRazrVbr& CurrentPermit() const { return permit_; }

    void ChangePeriod(int period, int year);
    // Re-reads the coefficient row, the permits and the calculations (a summary's docked window).
    void RefreshCalculations();
    void VubActExecute();
    void ImportFromRazr();
    // Asks first; Confirmed skips the question.
    void FormFromInventory(bool confirmed = false);
    // From the period and year chosen in the dialog.
    void CopyFromPeriod(int period, int year);
    void CopyZVActExecute();
    void RecalculatePollutants();
    void DeleteCurrent();
    void KfButtonClick();
    void Print(const QString& templateName);
    void ShowFeeTotals();
    // "KV=…", "ID=…", "IDR=…" and "REG2=…" of the current calculation, one a line.
    QString PrintVariables() const;
    void HideRegionBar();

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildPanels();
    void buildActions();
    void buildPollutants();
    void openCoefficients();
    void loadPermits();
    void rebuildCalculations();
    void calculationChanged();
    void calcCalculation(TDataSet* d);
    void calcPollutant(TDataSet* d);
    void completePollutant(TDataSet* d);
    void markFormed();
    void clearFormed();
    void appendPollutant(int code, const QVariantList& values = {});
    void deleteAllPollutants();
    void showCaption();
    void resizeColumns();
    void updateActions();
    qint64 calculationId() const;
    qint64 permitId() const;

    bool editable_ = false;
    int period_ = 0;
    int year_ = 0;
    TRazrVbr permit_;
    std::unique_ptr<TStationaryFee> fee_;
    std::map<qint64, TPermitTerm> permits_;   // the permits of the enterprise and region
};

}   // namespace emissionfee

#pragma once
// "Расчет платы за выбросы ЗВ транспортными средствами": the fuel burnt by the mobile sources of
// the enterprise and its subdivisions in a year and period, with the fee of each fuel from its norm,
// the indexation coefficient and the enterprise's increasing coefficient, and the totals.

#include "modules/airfee/ui/Kv2Form.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TDBEdit;
class TLookupList;

namespace emissionfee {

class TMobileFee;

class TB501Form : public TKv2Form
{
    Q_OBJECT

public:
    // Editable when asked for, the task is not read-only and a region and an enterprise are set;
    // a period outside 0 to 4 starts as the year.
    TB501Form(QObject* caller, bool editable, int period);
    ~TB501Form() override;

    QWidget* OblPanel;
    QLineEdit* RegionEdit;
    QWidget* Panel3;
    QComboBox* PeriodBox;
    QLineEdit* YearEdit;
    TDBEdit* KFEdit;
    QPushButton* KfButton;
    QLabel* RegLabel;
    QLineEdit* RegEdit;
    QLineEdit* OkatoEdit;
    QLabel* PlataPerText;
    QLabel* LgotaPerText;
    QLabel* PlataPerLText;

    TkvIBDataSet* BKF;   // the coefficient row of the year, enterprise and region
    TDataSource* BKFSource;

    QAction* VubAct;
    QAction* PrintNPAct;
    QAction* PrintAct;
    QAction* NormToplAction;
    QAction* CatAction;
    QMenu* SprItem;    // "Справочники"
    QMenu* PrintItem;  // "Печать"

    bool Editable() const { return editable_; }
    int Period() const { return period_; }
    int Year() const { return year_; }

    void ShowTotals();
    void ChangePeriod(int period, int year);
    void KfButtonClick();
    void VubActExecute();
    // "Выбор" over a picker column of a focused grid of an editable window; the prints over an open list.
    void UpdateFuelActions();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildPanels();
    void buildActions();
    void openData();
    void calcFields(TDataSet* dataSet);
    void beforePost(TDataSet* dataSet);
    void afterOpen();
    TLookupList* listOfSelectedColumn();

    bool editable_ = false;
    int period_ = 0;
    int year_ = 0;
    std::unique_ptr<TMobileFee> fee_;
    TLookupList* fuelList_;
    TLookupList* regNumList_;
    TLookupList* catList_;
    TLookupList* klassList_;
};

}   // namespace emissionfee

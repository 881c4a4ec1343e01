#pragma once
// The technological and rinsing baths of an enterprise's workshops for a year: the workshops, the
// baths of the current workshop with their structure, treatment or rinsing method, and the measured
// indicators of the current bath; printed as table 4.4 of the ecological passport.

#include "shared/forms/VestraForm.h"

class QComboBox;
class QFormLayout;
class QLabel;
class QToolButton;
class TDataSource;
class TKVGrid;
class TkvIBDataSet;

namespace hydrouse {

class TFWPrV : public TVestraForm
{
    Q_OBJECT

public:
    explicit TFWPrV(QObject* caller = nullptr);
    ~TFWPrV() override;

    // The navigator chose an enterprise: its workshops of the window's year.
    void OpenEnterprise(const QString& kodp, const QString& region);
    void CloseData();
    void InsertWorkshop();
    void InsertBaths();
    void ChangeBathObject();
    void InsertIndicators();
    void ChangeIndicator();
    // "Перенос": the baths of the latest earlier year, with their indicators.
    void Transfer();
    // Table 4.4 (EP_T44.dbr); nothing in variant 2 of the task string.
    void Print();
    // The method lists by the current bath's type.
    void ApplyBathLists();

    TkvIBDataSet* Workshops;
    TkvIBDataSet* Baths;
    TkvIBDataSet* Indicators;
    TKVGrid* WorkshopGrid;
    TKVGrid* BathGrid;
    TKVGrid* IndicatorGrid;
    QToolButton* WorkshopInsertButton;
    QToolButton* BathInsertButton;
    QComboBox* NameBox;
    QComboBox* Name1Box;
    QComboBox* Name2Box;
    QLabel* NameLabel;
    QLabel* SiteText;
    QLabel* ProductionText;
    QLabel* ProcessText;
    QLabel* BathText;

private:
    void openBaths();
    void openIndicators();
    void storeList(QComboBox* box, const char* field);
    QFormLayout* details_;
    QString region_;
    bool choosingType_ = false;
    TDataSource* workshopSource_;
    TDataSource* bathSource_;
    TDataSource* indicatorSource_;
};

// Tasks 404, 4040, 4042: the window docked in the enterprise navigator; 4041 prints it.
void ShowBaths(int task);

}   // namespace hydrouse

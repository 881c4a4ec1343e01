#pragma once
// The emission norms summed per pollutant over the enterprise and region, with the quantities sent
// to cleaning, caught, utilised and above the limit; the utilised quantity is entered here.

#include "shared/forms/Templ.h"

#include <vector>

class QComboBox;
class QLabel;
class TDBEdit;

class TB3052Form final : public TKvForm
{
    Q_OBJECT

public:
    TB3052Form(QObject* caller, int period);
    ~TB3052Form() override;

    QComboBox* RnBox;
    TkvIBDataSet* RegionDS;
    TkvIBDataSet* KLTDataSet;   // the B0305 row of the current pollutant
    TDBEdit* KLTEdit;
    std::vector<QLabel*> TotalLabels;   // RSS1, RSG1, RSS2, RSG2, MOS, MOG

    QString Region() const { return region_; }
    void SetWindowRegion(const QString& region);
    void UpdateTotals();
    // Clears the utilised quantity of the current pollutant and stores it (the Delete key).
    void ClearKLT();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool kltEditable() const;

    TDataSource* kltSource_;
    int kv_;
    QString region_;
};

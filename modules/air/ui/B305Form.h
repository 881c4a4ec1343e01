#pragma once
// The emission norms and limits of an enterprise beside its actual emissions, browsed by emission
// source or by pollutant, with totals under the columns, the rows above their norms in red, the
// forming of the norms and their two prints.

#include "shared/forms/Templ.h"

#include <QStringList>
#include <vector>

class QComboBox;
class QLabel;
class TDBEdit;
class TKVGrid;

class TB305Form final : public TKvForm
{
    Q_OBJECT

public:
    // Period: -1 the plan, 0 the year, 1 to 4 a quarter.
    TB305Form(QObject* caller, int period);
    ~TB305Form() override;

    QComboBox* RnBox;
    TKVGrid* IstGrid;
    TkvIBDataSet* IstDS;
    TkvIBDataSet* RegionDS;
    QAction* IstAct;
    QAction* ZVAct;
    QAction* SvodAct;
    QAction* FormAct;
    QAction* PrintAct1;
    QAction* PrintAct2;
    TDBEdit* GodPdvEdit;
    // The totals under the columns KONC to MOG, in that order.
    std::vector<QLabel*> TotalLabels;

    int KV() const { return kv_; }
    bool BySource() const { return bySource_; }
    void SetSelector(bool bySource);
    void UpdateTotals();
    void UpdateGodPdv();
    void FormActExecute();
    // The navigator opened another enterprise: its regions, selector and norms are read anew.
    void OpenEnterprise(const QString& code);

protected:
    void DockedModeChanged(bool docked) override;

private:
    void selectorMoved();
    void openRegions();

    TDataSource* istSource_;
    QWidget* formButton_;
    int kv_;
    bool bySource_ = true;
};

// The norms window of the task, docked in the enterprise navigator with the module's enterprise,
// region and year.
void ShowEmissionNorms();

#pragma once
// "Метеорологические характеристики и фоновые концентрации": the background concentrations of the
// enterprise's pollutants, in mg/m3 and in fractions of the permissible concentration kept in step,
// and the meteorological characteristics of the site.

#include "shared/forms/Templ.h"

#include <map>

class TDBEdit;

class TF304FonForm final : public TKvForm
{
    Q_OBJECT

public:
    explicit TF304FonForm(QObject* caller);
    ~TF304FonForm() override;

    TkvIBDataSet* MetrDS;
    TkvIBDataSet* KlzavDS;
    std::map<QString, TDBEdit*> MetrEdits;   // KFSTR, KFREL, TEMAX, TEMIN, VETS ... VETSZ, SKV
    QAction *VubAct, *PrintMetrAct;

    // The permissible concentration of the current row's pollutant.
    double RowPdk();
    void VubActExecute();

private:
    void setConcentration(TField* field, const QString& text);

    TDataSource* metrSource_;
};

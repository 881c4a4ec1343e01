#pragma once
// The air fee of a region, a group of enterprises or one enterprise: the subdivisions window with
// either a panel of the totals of the selection or, for one enterprise registered in a region of
// at least 4 characters and without subdivisions, its calculation window docked at the right.
// TSumPlataForm for stationary sources, TSumPerPlataForm for mobile ones.

#include "modules/airfee/core/FeeRules.h"
#include "modules/airfee/ui/Kv2Form.h"

#include "shared/nav/SvedPodr.h"

#include <map>
#include <vector>

class QComboBox;
class QLabel;

namespace emissionfee {

// The totals panel of a summary: a display of one row of sums under "Расчетный период".
class TFeeSummaryPanel : public TKv2Form
{
    Q_OBJECT

public:
    // One line of the panel: its caption and the fields shown after it (empty: no cell).
    struct TLine
    {
        QString Caption;
        bool Quantity;
        QStringList Fields;
    };

    TFeeSummaryPanel(QObject* caller, int period, const QString& title, const QString& tab, const QString& select,
                     const QStringList& headings, const std::vector<TLine>& lines);

    QComboBox* PeriodBox;
    // The shown value of a field ("MOG", "SUMALL", ...) and the caption of line N with its unit.
    QString ValueText(const QString& field) const;
    QString LineCaption(int line) const;
    const TSummaryScale& Scale() const { return scale_; }
    int Period() const { return period_; }
    // The enterprise list's current enterprise is the panel's (the master parameter); none sums
    // the whole region.
    bool RegionMode = false;

    // Closes and opens the data set and shows the values in their units.
    void Refresh();
    void ChangePeriod(int period);

private:
    void showValues();

    int period_ = 0;
    std::vector<TLine> lines_;
    std::vector<QLabel*> captions_;
    std::map<QString, QLabel*> values_;
    TSummaryScale scale_;
};

class TSumPaymentForm : public TFeeSummaryPanel
{
    Q_OBJECT

public:
    TSumPaymentForm(QObject* caller, int period);
};

class TSum501Form : public TFeeSummaryPanel
{
    Q_OBJECT

public:
    TSum501Form(QObject* caller, int period);
};

class TSumPlataForm : public TSvedPodrForm
{
    Q_OBJECT

public:
    // WithList: an enterprise was given, its list shows; Period the period of the docked forms.
    TSumPlataForm(QObject* caller, bool withList, int period);

    bool SummarySwitch() const { return summary_; }
    void ShowRegionSummary();
    void ShowSelectedEnterprise();
    // The summary button: turns the summary switch over.
    void CallSumAct();

protected:
    // Start false leaves the first showing to a descendant's constructor.
    TSumPlataForm(QObject* caller, bool withList, int period, bool start);
    void ListRowChanged() override;
    virtual TFeeSummaryPanel* CreateSummary();
    virtual TVestraForm* CreateCalculation();
    virtual bool IsCalculation(TVestraForm* form) const;
    virtual void RefreshCalculation(TVestraForm* form);
    void start();

    int period_ = 0;
    bool withList_ = false;

private:
    void dock(TVestraForm* form);

    bool summary_ = false;
};

class TSumPerPlataForm : public TSumPlataForm
{
    Q_OBJECT

public:
    TSumPerPlataForm(QObject* caller, bool withList, int period);

protected:
    TFeeSummaryPanel* CreateSummary() override;
    TVestraForm* CreateCalculation() override;
    bool IsCalculation(TVestraForm* form) const override;
    void RefreshCalculation(TVestraForm* form) override;
};

}   // namespace emissionfee

#pragma once
// Tables 6.4.5 and 6.4.6 of the passport: the emission sources of the passport year and, per
// source, its pollutants with their emission power (6.4.5, which takes the cleaning efficiency
// from the source's gas-cleaning units) or their emission norms and what was captured (6.4.6).

#include "modules/ecopassport/ui/tables/ListWindowParts.h"
#include "modules/ecopassport/ui/tables/PassportListForm.h"

#include <memory>

class QGridLayout;
class TKVGrid;

namespace naturecard {

class TSourcePollutantsForm : public TPassportListForm
{
    Q_OBJECT

public:
    ~TSourcePollutantsForm() override;

    TkvIBDataSet* TABLE645;
    TDataSource* PollutantSource;
    TKVGrid *SourceGrid, *PollutantGrid;
    QAction* PrintGostAct;

    void AddActExecute();
    void DelActExecuteOnFocus();
    void PickSourceName();
    // The pollutant code for the current pollutant row (a new one when the source has none).
    void PickPollutant();
    void PrintGost();

protected:
    TSourcePollutantsForm(const char* name, const QString& caption, const QString& gostTemplate, QWidget* parent);
    // The fields under the source grid and beside the pollutant grid.
    QGridLayout* SourceFields;
    QGridLayout* PollutantFields;
    // What follows the choice of a pollutant code.
    virtual void PollutantPicked() {}

    void PostPendingRows() override;

private:
    std::vector<TListLevel> lists() const;

    std::unique_ptr<TkvIBDataSet> pollutants_;
    QString gostTemplate_;
};

class TwT645 : public TSourcePollutantsForm
{
    Q_OBJECT

public:
    explicit TwT645(QWidget* parent = nullptr);

    QAction* PrintModifiedAct;

protected:
    // The summed actual efficiency of the units cleaning the chosen pollutant, when there is one.
    void PollutantPicked() override;
};

class TwT646 : public TSourcePollutantsForm
{
    Q_OBJECT

public:
    explicit TwT646(QWidget* parent = nullptr);
};

}   // namespace naturecard

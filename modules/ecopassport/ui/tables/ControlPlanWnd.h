#pragma once
// Tables 6.4.9 and 6.4.10 of the passport: the plan of control of the emission norms on the
// sources (per source number its pollutants from table 6.4.5) and at the control points around the
// site, each pollutant with how often, by whom and how it is checked.

#include "modules/ecopassport/ui/tables/ListWindowParts.h"
#include "modules/ecopassport/ui/tables/PassportListForm.h"

#include <memory>

class QGridLayout;
class QToolButton;
class TKVGrid;

namespace naturecard {

// What both windows share: a master list, its pollutants with the control fields and the period
// picker, "Ввод" and "Удалить" by the focused list, and the print.
class TControlPlanForm : public TPassportListForm
{
    Q_OBJECT

public:
    ~TControlPlanForm() override;

    TkvIBDataSet* Pollutants;
    TDataSource* PollutantSource;
    TKVGrid *MasterGrid, *PollutantGrid;
    QToolButton* PeriodButton;
    QAction* PrintAct;

    // The period of the current pollutant from KLPERIODICITY.
    void PickPeriod();
    void PrintActExecute();

protected:
    TControlPlanForm(const char* name, const QString& caption, const QString& printTemplate, const QString& table,
                     const QString& pollutantTable, const QString& pollutantSelect, const QString& link, QWidget* parent);
    // The fields of the control schedule from the layout's row on.
    void AddScheduleFields(QGridLayout* layout, int row);
    virtual std::vector<TListLevel> lists() const = 0;
    void PostPendingRows() override;

private:
    std::unique_ptr<TkvIBDataSet> pollutants_;
    QString printTemplate_;
};

class TwT649 : public TControlPlanForm
{
    Q_OBJECT

public:
    explicit TwT649(QWidget* parent = nullptr);

protected:
    std::vector<TListLevel> lists() const override;
};

class TwT6410 : public TControlPlanForm
{
    Q_OBJECT

public:
    explicit TwT6410(QWidget* parent = nullptr);

    void PickPollutant();

protected:
    std::vector<TListLevel> lists() const override;
};

}   // namespace naturecard

#pragma once
// "Квоты по выбросам ЗВ в атмосферу": the share of the permissible concentration the enterprise's
// emission of each pollutant, and of each group of summation, may take in its city; and the print
// of the list of pollutants (table 3.1) with the groups of summation after it.

#include "shared/forms/Templ.h"

// Table 3.1 through TemplateName, followed by "TA32.dbr" over the groups of summation when the
// enterprise has any; a failure ends the print silently.
void PrintPollutantList(const QString& templateName);

class QLabel;

class TB307F final : public TKvForm
{
    Q_OBJECT

public:
    explicit TB307F(QObject* caller = nullptr);
    ~TB307F() override;

    TkvIBDataSet* B3071;   // the groups of summation with their quotas
    TKVGrid* GroupGrid;
    QLabel* RegionPanel;
    QAction* PrintAct;     // "Печать"

    void PrintActExecute();

protected:
    void DockedModeChanged(bool docked) override;

private:
    TDataSource* groupSource_;
};

#pragma once
// "Разрешающие документы на размещение отходов и льготы": the permit periods of the nature user in a
// region, the wastes of the current permit with their limits and, in mode 1, the territory codes of
// the places of placement. Periods may not overlap; closing fills the gaps between them.

#include "modules/fees/core/waste/PermitPeriods.h"

#include "shared/forms/VestraForm.h"

class QAction;
class QGroupBox;
class TDataSource;
class TKVGrid;
class TkvIBDataSet;
class TOpenerTable;

namespace feecalc {

class TPermissionsWnd : public TVestraForm
{
    Q_OBJECT

public:
    TPermissionsWnd(QWidget* owner, const QString& region, int year, int mode, const QString& limitId);

    const int Mode;
    TPermitScope Scope;

    TkvIBDataSet* Permits;
    TkvIBDataSet* Wastes;
    TkvIBDataSet* Okatos;
    TDataSource* PermitSource;
    TDataSource* WasteSource;
    TDataSource* OkatoSource;
    TKVGrid* PermitGrid;
    TKVGrid* WasteGrid;
    TKVGrid* OkatoGrid;
    QGroupBox* OkatoPanel;
    QAction* AddAct;
    QAction* DelAct;
    QAction* NoLimitAct;
    QAction* BackAct;
    QAction* HelpAct;

    // A new permit from the day after the latest period for 1825 days.
    void AddPermit();
    // Marks the current period as one without permit documents, or clears the mark.
    void ToggleNoLimit();
    void DeletePermit();
    void ShowWaste();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void beforePost();
    void reopen(const QString& id);
};

void ShowPermissionsWindow(const QString& region, int year, int mode, const QString& limitId);

void RegisterPermissionsWindow(TOpenerTable& openers);

}   // namespace feecalc

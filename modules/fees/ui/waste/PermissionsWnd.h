#pragma once
// "Разрешающие документы на размещение отходов и льготы": the permit periods of the nature user in a
// region, the wastes of the current permit with their limits and, in mode 1, the territory codes of
// the places of placement. Periods may not overlap; closing fills the gaps between them.

#include "modules/fees/core/waste/PermitPeriods.h"

#include "shared/forms/VestraForm.h"

class QAction;
class QGroupBox;
class QLabel;
class QToolButton;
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
    QAction* FindAct;
    QAction* DocumentAct;    // "Разр. док.": the permit document in the waste module
    QToolButton* FilterButton;   // "Отбор", mode 1
    // "Показывать все отходы данного лимита", "... по выбранному ОКАТО", "... и без ОКАТО места размещения"
    QList<QAction*> FilterItems;
    QLabel* Legend;
    QLabel* YearPanel;
    QLabel* StatusText;    // the focused grid's column by its long name, another control's hint
    QLabel* StatusCount;   // the focused grid's rows

    // A new permit from the day after the latest period for 1825 days.
    void AddPermit();
    // Marks the current period as one without permit documents, or clears the mark.
    void ToggleNoLimit();
    // With the OKATO grid focused the place's code from the territory classifier, else a permit.
    void AddActExecute();
    // The permit, or with the OKATO grid focused the place's code, after a question.
    void DeleteActExecute();
    void DeletePermit();
    void ShowWaste();
    // Ticks the filter item alone and reads the wastes again.
    void SetWasteFilter(int item);
    int WasteFilter() const;
    // The focused grid's number of rows and the actions that follow the focus; run while the
    // window idles.
    void UpdateStatus();
    void ResizeColumns();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void beforePost();
    void reopen(const QString& id);
    void addOkato();
    void openDocument();
};

void ShowPermissionsWindow(const QString& region, int year, int mode, const QString& limitId);

void RegisterPermissionsWindow(TOpenerTable& openers);

}   // namespace feecalc

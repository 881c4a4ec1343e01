#pragma once
// The summary limits window: the list of limits in its opening mode with the header of the current
// limit, its wastes, the creation and numbering of limits, removing members of a group limit, the
// yearly split and the movement of a waste. Limits loaded electronically are kept from edits
// outside application type 2.

#include "modules/waste/core/limits/SummaryLimitRows.h"
#include "modules/waste/ui/inventory/InventoryWnd.h"

class QLineEdit;

namespace waste {

class TSummaryLimitPrints;
class TSummaryPlacement;

class TsNewLimitWnd final : public TInventoryWnd
{
    Q_OBJECT

public:
    TsNewLimitWnd(const QString& limitId, const QString& objectId);
    ~TsNewLimitWnd() override;

    const TSummaryLimitScope Scope;
    TkvIBDataSet* Limit = nullptr;   // WASTE_PMAIN
    TDataSource* LimitSource = nullptr;
    TDataSource* WasteSource = nullptr;
    TKVGrid* LimitGrid = nullptr;
    TKVGrid* WasteGrid = nullptr;
    // the placement pages of the current waste
    TSummaryPlacement* Placement = nullptr;
    QLineEdit* OrganizationEdit = nullptr;

    QAction* AddAct = nullptr;
    QAction* DelAct = nullptr;
    QAction* ReCountAct = nullptr;
    QAction* MovingAct = nullptr;
    QAction* FillWastesAct = nullptr;
    TSummaryLimitPrints* Prints = nullptr;   // the print menu

    void UpdateData() override;
    void AddNewLimit();
    void DeleteCurrent();
    void SplitByYears();
    // The headings of the year columns over the current limit's period; a column without one is
    // not edited. Warns of a limit of more than 7 years.
    void ShowCaptions();
    // The waste list from the source data of the enterprise and its group, replacing the list only
    // when the user agrees to clear it.
    void FillWastes();
    // Shows the electronic-limit message and answers true when the current limit is locked.
    bool RefuseElectronic();

protected:
    void UpdateActions() override;

private:
    QString limitText(const char* field) const;
    bool groupOpened() const;
};

void ShowSummaryLimitWnd(const QString& limitId, const QString& objectId);
void RegisterSummaryLimitWindows();

}   // namespace waste

#pragma once
// The placement of a limit's wastes on the region's disposal objects by their free capacity for the
// waste's hazard class. Rows typed here are kept by "Выбор" (which drops the limit's other
// placement) and thrown away by "Назад".

#include "modules/waste/core/limits/PlacementStore.h"

#include "shared/forms/VestraForm.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class TDataSet;
class TDataSource;
class TKVGrid;
class TkvIBDataSet;

namespace waste {

class TStoreWasteWnd final : public TVestraForm
{
    Q_OBJECT

public:
    TStoreWasteWnd(const QString& limitId, const QString& wasteId, const QString& objectId);
    ~TStoreWasteWnd() override;

    const QString LimitId;
    const QString WasteId;
    QString ObjectId;
    QString ProjectId;   // empty: the quantities to place are unknown
    int Result = 0;

    TkvIBDataSet* Limit;
    TkvIBDataSet* Wastes;
    TkvIBDataSet* Objects;
    TDataSource* LimitSource;
    TDataSource* WasteSource;
    TDataSource* ObjectSource;
    TKVGrid* WasteGrid;
    TKVGrid* ObjectGrid;
    QLineEdit* OrganizationEdit;
    QRadioButton* AllObjectsRadio;
    QRadioButton* OwnerRadio;
    QLineEdit* OwnerEdit;
    QComboBox* FilterBox;
    QAction* SelectAct;
    QAction* ShowAddInfoAct;
    QAction* ShowObjectAct;
    QAction* ClearAllAct;
    QAction* CloseAct;
    QAction* SelectOwnerAct;

    void UpdateData();
    void LoadObjects();
    // "Выбор": Yes keeps the session's rows, No drops them; Cancel keeps the dialog open.
    void Confirm();
    void Discard();
    void ClearAll();
    void SetOwnerMode(bool byOwner);
    void SelectOwner();

private:
    void buildWindow();
    QString wasteText(const char* field) const;
};

// 1 after a confirmed placement, else 0; an empty limit id shows nothing.
int ShowStoreWasteWnd(const QString& limitId, const QString& wasteId, const QString& objectId);

}   // namespace waste

#pragma once
// The register of negative-impact objects (KLNVOS), read-only: a viewer opened with a registration
// code or without one, and the picker other modules choose an object in (SelectOnvObject). Below the
// list it can show the enterprises of the database that belong to the object.

#include "modules/waste/core/inventory/InventoryScope.h"
#include "modules/waste/ui/project/ProjectSectionWnd.h"
#include "modules/waste/ui/registers/RegisterCommon.h"

class QCheckBox;
class QComboBox;
class QLabel;

namespace waste {

class TNatureUserPanel;

class TRegONVWnd final : public TProjectSectionWnd
{
    Q_OBJECT

public:
    TRegONVWnd();
    ~TRegONVWnd() override;

    int Mode = 0;            // the picker returns ID (0) or REGN (1)
    QString Result;
    QString LocateText;
    QStringList RegionKeys;
    TNamedSql CodeRestriction;   // REGN like the code the viewer was opened with
    TNamedSql Extra;             // a filter item's or the caller's condition on alias N
    bool ConditionRefused = false;

    TkvIBDataSet* Objects;
    TDataSource* Source;
    TKVGrid* Grid;
    QComboBox* RegionBox;
    QCheckBox* ShowEnterprisesBox;
    TNatureUserPanel* EnterprisePanel;
    QLabel* CountLabel;
    QAction* SelectAct;
    QAction* FindAct;
    QAction* KerAct;
    QAction* RegistryAct;
    QAction* GroroAct;
    QAction* OnvDataAct;

    // Positions the region box for the current region or the code; a code of 1 to 17 characters
    // also restricts the list to it.
    void PositionRegion(const QString& code);
    void SetCondition(const QString& condition);
    void LoadObjects();
    void ApplyExtra(const TNamedSql& condition);
    void ShowEnterprises(bool shown);
    void OpenPermits();
    void OpenGroro();
    QString Text(const char* field) const;

private:
    void buildWindow();
    QString orderField_;
    bool orderDescending_ = false;
    bool located_ = false;
    TOpenRegisterWindow openMark_;
};

// The viewer on the code (empty: the current region).
void ShowRegOnvWnd(const QString& code);
void RegisterOnvWindows();

}   // namespace waste

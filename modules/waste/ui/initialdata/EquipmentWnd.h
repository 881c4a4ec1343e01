#pragma once
// "Перечень используемого оборудования": the equipment of one owner row, a production step or a
// treatment source, typed in, chosen from the enterprise's inventory in the production reference
// (for a step's waste only) or repeated from the current row.

#include "modules/waste/ui/project/ProjectSectionWnd.h"

namespace waste {

class TEquipmentWnd final : public TProjectSectionWnd
{
    Q_OBJECT

public:
    // The caller's data source, when given, shows the step's shop, production, process and operation.
    TEquipmentWnd(const QString& ownerId, TDataSource* callerSource);
    ~TEquipmentWnd() override;

    QString OwnerId;
    QString WasteId;   // the directory id of the step's waste; empty for a treatment source
    TkvIBDataSet* List;
    TDataSource* ListSource;
    TKVGrid* Grid;
    QAction* AddAct;
    QAction* SelectAct;
    QAction* RepeatAct;
    QAction* DelAct;
    QAction* FindAct;

    void Add();
    void Select();
    void Repeat();
    void DeleteCurrent();
    void ResizeColumns();
    void FinishEditing() override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void updateActions();
};

// The window for the owner row, modal, then freed.
void ShowEquipmentWnd(const QString& ownerId, TDataSource* callerSource);

void RegisterEquipmentWindows();

}   // namespace waste

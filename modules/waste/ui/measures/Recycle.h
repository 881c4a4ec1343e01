#pragma once
// The recycling plants: for the wastes that are used or neutralised, the technologies of use or of
// neutralisation assigned to each waste, with the technology card and the prints of their
// characteristic; an enterprise without projects may add wastes by hand.

#include "modules/waste/ui/inventory/InventoryWnd.h"

namespace waste {

class TRecycleWnd final : public TInventoryWnd
{
    Q_OBJECT

public:
    TRecycleWnd(QObject* owner, const QString& projectId);
    ~TRecycleWnd() override;

    TDataSource* WasteSource;
    TkvIBDataSet* WASTE_TECHREC;
    TDataSource* TechnoSource;
    TKVGrid* WasteGrid;
    TKVGrid* TechnoGrid;
    QToolButton* UseButton;
    QToolButton* NeutralButton;
    QLabel* TechnoHeading;
    QAction* InsertAct;
    QAction* DeleteAct;
    QAction* InfoAct;
    QAction* Print1Act;
    QAction* Print2Act;
    int TechnologyKind = 1;   // 1 use, 2 neutralisation
    bool HandEntry = false;

    // Checks the kind's button and reloads.
    void ChooseKind(int kind);
    void UpdateData() override;
    void Insert();
    void DeleteCurrent();
    void ShowCard();
    void Print(const QString& templateName);

protected:
    void ResizeAll() override;
    void UpdateActions() override;

private:
    void addHandEnteredWastes();
};

}   // namespace waste

#pragma once
// The enterprise's technology reference of one type (1 use, 2 neutralisation, or another purpose
// code): the list of technologies to add, rename, delete and choose from, with the technology card
// docked beside it when the window is wide enough. Pickers of other windows open it by type.

#include "modules/waste/ui/project/ProjectSectionWnd.h"

namespace waste {

class TTechInfoWnd;

class TTechnoListForm final : public TProjectSectionWnd
{
    Q_OBJECT

public:
    TTechnoListForm();
    ~TTechnoListForm() override;

    int TechnologyType = 0;
    QString Result;           // the chosen technology's ID; empty until "Выбор"
    bool CardShown = false;   // "Доп. инф." is on: the card is docked in the panel
    TkvIBDataSet* List;
    TDataSource* ListSource;
    TKVGrid* Grid;
    QWidget* CardPanel;       // the right-hand dock panel, 500 pixels wide
    QAction* SelectAct;
    QAction* AddAct;
    QAction* DelAct;
    QAction* AddInfoAct;
    QAction* FindAct;
    QMenu* PrintMenu;

    // The type's captions, the rights of the module's mode, and the enterprise's technologies of the
    // type (only the given one when an id is given), ordered by name.
    void Open(int technologyType, const QString& technologyId, bool selectable);
    void Choose();
    // "Доп. инф.": docks the card for the current row, opens it free in a narrow window, or frees it.
    void ToggleCard();
    void DeleteCurrent();
    void PrintObject();
    void ResizeColumns();
    void FinishEditing() override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void updateActions();
    void freeCard();
};

// Runs the picker for the type (only the given technology when an id is given); "Выбор" shows when
// selectable. Answers the chosen ID, empty when none.
QString SelectWasteTechnology(int technologyType, const QString& technologyId, bool selectable);

// The picker in the module's edit and select mode, for assigning a technology of the type to a waste;
// the edit mode is restored afterwards. Answers the chosen ID, empty when none.
QString PickTechnologyForWaste(int technologyType);

// The openers "SelectWasteTechnology" (type, id[, selectable]) and "ShowTechnologyWnd" (id, project,
// type).
void RegisterTechnologyPickers();

}   // namespace waste

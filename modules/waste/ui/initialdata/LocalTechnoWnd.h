#pragma once
// The technologies of use or neutralisation assigned to one waste, in a project or in the
// enterprise's current data: chosen from the technology reference, removed, printed, and shown with
// the technology's card.

#include "modules/waste/ui/project/ProjectSectionWnd.h"

namespace waste {

class TLocalTechnoWnd final : public TProjectSectionWnd
{
    Q_OBJECT

public:
    TLocalTechnoWnd(const QString& wasteId, int technologyType, const QString& projectId);
    ~TLocalTechnoWnd() override;

    QString WasteId;
    int TechnologyType;
    bool GridGuard = true;   // raised: a row the grid starts by itself is cancelled
    TkvIBDataSet* List;
    TkvIBDataSet* Technology;   // the reference row of the current technology
    TDataSource* ListSource;
    TDataSource* TechnologySource;
    TKVGrid* Grid;
    QAction* AddAct;
    QAction* DelAct;
    QAction* AddInfoAct;
    QAction* FindAct;
    QMenu* PrintMenu;

    // Assigns a technology chosen in the reference picker; nothing when the picker is cancelled.
    void Add();
    void AddTechnology(const QString& technologyId);
    void DeleteCurrent();
    void ShowCard();
    void PrintObject();
    void ResizeColumns();
    void FinishEditing() override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void updateActions();
    QString journalNote(const char* what) const;
};

void ShowWasteTechnologies(const QString& wasteId, int technologyType, const QString& projectId);

void RegisterLocalTechnologyWindows();

}   // namespace waste

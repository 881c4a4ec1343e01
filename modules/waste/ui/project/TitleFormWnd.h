#pragma once
// The title page of a project of waste-generation standards and disposal limits (the title-page
// columns of its LIM_TIT row), its filling from the enterprise's register card and its printing
// under the three orders on such projects.

#include "modules/waste/ui/project/ProjectSectionWnd.h"

#include <memory>

namespace waste {

class TTitleFormWnd final : public TProjectSectionWnd
{
    Q_OBJECT

public:
    static TTitleFormWnd* CreateForProject(QObject* owner, const QString& projectId);
    TTitleFormWnd(QObject* owner, const QString& projectId);
    ~TTitleFormWnd() override;

    TkvIBDataSet* LIM_TIT;
    TDataSource* DataSource;
    QAction *FillInAct, *PrintAct, *NewPrintAct, *Print2014Act;

    // OKPO from the enterprise's card; the head from its official of code 1 when named, else from
    // the card.
    void FillIn();
    // The region prints in full only where KOMDATAD asks for it; the module's region is kept.
    void Print(const QString& templateName);
    void FinishEditing() override;
};

}   // namespace waste

#pragma once
// The executor of a project of waste-generation standards and disposal limits: the organisation
// that develops it and its responsible people (the executor columns of the project's LIM_TIT row).

#include "modules/waste/ui/project/ProjectSectionWnd.h"

namespace waste {

class TSvedWnd final : public TProjectSectionWnd
{
    Q_OBJECT

public:
    static TSvedWnd* CreateForProject(QObject* owner, const QString& projectId);
    TSvedWnd(QObject* owner, const QString& projectId);
    ~TSvedWnd() override;

    TkvIBDataSet* LIM_TIT;
    TDataSource* DataSource;
    QAction* PrintAct;

    void FinishEditing() override;
};

}   // namespace waste

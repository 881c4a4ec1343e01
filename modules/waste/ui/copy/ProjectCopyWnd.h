#pragma once
// Copying another project's data into the current project, whole or by sections, through the
// database's WASTE_COPYPROJECT; the list also deletes projects.

#include "shared/forms/VestraForm.h"

#include <QMap>

class QAction;
class QCheckBox;
class QLabel;
class QTabWidget;
class TDataSource;
class TKVGrid;
class TkvIBDataSet;

namespace waste {

class TProjectCopyWnd final : public TVestraForm
{
    Q_OBJECT

public:
    explicit TProjectCopyWnd(const QString& targetProjectId);
    ~TProjectCopyWnd() override;

    QString TargetProjectId;
    QTabWidget* PageControl;
    TKVGrid* KVGrid;
    TkvIBDataSet* LIM_TIT;
    TDataSource* DataSource;
    QLabel* SectionsLabel;
    QMap<int, QCheckBox*> SectionBoxes;   // by section code
    QAction* CopyAllAct;
    QAction* CopySectionsAct;
    QAction* DelAct;
    QAction* InfoAct;
    QAction* FindAct;
    QAction* HelpAct;
    QAction* CloseAct;

    void OpenList();
    // Copies the current row's project into the target: every section, or the ticked ones.
    void CopyProject(bool whole);
    void DeleteProject();
    // The sections in the order they are copied.
    QList<int> SectionsToCopy(bool whole) const;

private:
    QString rowText() const;
    void sectionClicked(int code);
};

int ShowProjectCopyWnd(const QString& targetProjectId);

}   // namespace waste

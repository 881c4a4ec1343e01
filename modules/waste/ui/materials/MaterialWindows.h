#pragma once
// The justification materials of a project: the printing of their sections and their title page.

#include "shared/forms/VestraForm.h"

class TDataSource;
class TkvIBDataSet;

namespace waste {

// Made for a project without being shown, to print its sections.
class TMainMaterialWnd final : public TVestraForm
{
    Q_OBJECT

public:
    explicit TMainMaterialWnd(const QString& projectId);

    QString ProjectId;
    TkvIBDataSet* LIM_TIT;   // the materials title row

    void ShowMaterialRep(int sectionCode, const QString& projectId);
};

class TMaterialTitleForm final : public TVestraForm
{
    Q_OBJECT

public:
    explicit TMaterialTitleForm(const QString& projectId);
    ~TMaterialTitleForm() override;

    QString ProjectId;
    TkvIBDataSet* LIM_TIT;
    TDataSource* DataSource;

protected:
    void closeEvent(QCloseEvent* event) override;
};

void ShowMainMaterialReport(int reportCode);
void ShowMaterialTitleForm(const QString& projectId);

void RegisterMaterialWindows();

}   // namespace waste

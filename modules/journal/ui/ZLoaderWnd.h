#pragma once
// "Загрузка сведений о природопользователе из "Заявки о постановке объекта..."" (task 6019): the
// registration applications of a folder read into a table of applicants, and the nature users the
// register lacks added under the current region.

#include "modules/journal/core/ApplicationsLoading.h"

#include "shared/forms/VestraForm.h"

#include <QPointer>
#include <memory>

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

namespace tattler {

class TStagingGrid;

class TZLoaderWnd : public TVestraForm
{
    Q_OBJECT

public:
    TZLoaderWnd();
    ~TZLoaderWnd() override;

    QLineEdit* FolderEdit;
    QPushButton *FolderButton, *RegionButton;
    QLabel *RegionLabel, *StateLabel;
    std::unique_ptr<TStagingGrid> Grid;   // kvmdB0002: the applicants read
    QProgressBar* ProgressBar;
    QPushButton *ReadButton, *WriteButton, *HelpButton, *CloseButton;
    QList<TApplicant> Applicants;

    void ReadFiles();
    void WriteToDatabase();

private:
    void showRegion();
    void showApplicants();
    TLoaderProgress progress_;
};

void ShowNatureUserLoader(QPointer<QWidget>& wait);

}   // namespace tattler

#pragma once
// The control-schedule loaders: "Загрузка плана-графика контроля по воздуху из Excel" (task 6020)
// and "Загрузка плана-графика контроля за соблюдением нормативов ПДВ" (task 6021), each reading a
// workbook through its load format for the nature user or its whole union.

#include "modules/journal/core/AirScheduleLoading.h"
#include "modules/journal/core/EmissionScheduleLoading.h"

#include "shared/forms/VestraForm.h"

#include <QPointer>
#include <memory>

class QCheckBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QFormLayout;
class QVBoxLayout;

namespace tattler {

class TStagingGrid;

// What both windows hold: the file, the nature user, the region, the format of their kind, the
// union switch, the grids' place and the footer.
class TScheduleLoaderWnd : public TVestraForm
{
    Q_OBJECT

public:
    TScheduleLoaderWnd(const QString& caption, const QString& header, TFormatKind kind, int formatConst);

    QLineEdit* FileEdit;
    QLabel *NatureUserLabel, *RegionLabel, *FormatLabel, *StateLabel;
    QPushButton *NatureUserButton, *RegionButton, *FormatButton;
    QCheckBox* UnionBox;   // "По объединению вцелом"
    QProgressBar* ProgressBar;
    QPushButton *LoadFileButton, *WriteButton, *CloseButton;
    QString FormatId;

    TScheduleContext Context() const;
    virtual void LoadFile() = 0;
    virtual void WriteToDatabase() = 0;

protected:
    // The grids below the controls, then the state line, the progress bar and the buttons.
    void AddGridsAndFooter(QWidget* grids, bool withHelp);
    // The outcome of a file load told to the user; true when the file was read.
    bool ReportLoad(TFormatLoadOutcome outcome);
    // Closed: the box of no emission sources and the window closes; the refusals in a box.
    void ReportWrite(TAirWriteOutcome outcome);
    void ShowNatureUser();
    void ShowRegion();
    QVBoxLayout* Column;
    QFormLayout* Form;
    TLoaderProgress Progress;

private:
    void showFormat();
    TFormatKind kind_;
};

class TPermitloadPGWnd : public TScheduleLoaderWnd
{
    Q_OBJECT

public:
    TPermitloadPGWnd();
    ~TPermitloadPGWnd() override;

    // the emission sources, the release sources of the current one, the pollutants of the current
    // release source
    std::unique_ptr<TStagingGrid> EmissionGrid, ReleaseGrid, PollutantGrid;
    TAirSourceTables Tables;

    void LoadFile() override;
    void WriteToDatabase() override;
};

class TPDVPlanLoaderWnd : public TScheduleLoaderWnd
{
    Q_OBJECT

public:
    TPDVPlanLoaderWnd();
    ~TPDVPlanLoaderWnd() override;

    QLabel* LaboratoryLabel;
    QPushButton* LaboratoryButton;
    QString Laboratory = QStringLiteral("-1");
    // the emission sources and the pollutants controlled at the current one
    std::unique_ptr<TStagingGrid> EmissionGrid, ControlGrid;
    TEmissionSchedule Schedule;

    void LoadFile() override;
    void WriteToDatabase() override;

private:
    void showLaboratory(bool chosen);
};

void ShowControlScheduleLoader(QPointer<QWidget>& wait);
void ShowPdvPlanLoader(QPointer<QWidget>& wait);

}   // namespace tattler

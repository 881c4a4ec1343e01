#pragma once
// "Загрузка источников по воздуху из Excel" (task 6018): a nature user's emission sources, release
// sources and their pollutants read from workbooks through a load format of the air-sources kind
// into three linked grids, and written into its air inventory.

#include "modules/journal/core/AirSourceTables.h"
#include "modules/journal/core/AirSourcesWriting.h"

#include "shared/forms/VestraForm.h"

#include <QPointer>
#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

namespace tattler {

class TStagingGrid;

class TPermitloadWnd : public TVestraForm
{
    Q_OBJECT

public:
    TPermitloadWnd();
    ~TPermitloadWnd() override;

    QLineEdit* FileEdit;
    QPushButton* SelectButton;
    QLabel *NatureUserLabel, *RegionLabel, *FormatLabel, *StateLabel;
    QPushButton* FormatButton;   // "Выбор формата загрузки"
    QCheckBox *ExtendedBox, *ProjectYearBox, *ClearBox, *UpdateBox;
    QLabel* StartYearLabel;
    QLineEdit* StartYearEdit;
    QComboBox* PeriodBox;
    QLabel* LoadToLabel;
    QLineEdit* YearEdit;
    QProgressBar* ProgressBar;
    // kvmdB0302, kvmdB0101 and kvmdB03011: the emission sources, the release sources of the current
    // one and the pollutants of the current release source
    std::unique_ptr<TStagingGrid> EmissionGrid, ReleaseGrid, PollutantGrid;
    QPushButton *LoadFileButton, *WriteButton, *HelpButton, *CloseButton;

    TAirSourceTables Tables;
    QString FormatId = QStringLiteral("-1");
    QString Kodp, Region;
    int StartYear = 0, ProjLength = 0;

    void LoadFile();
    void WriteToDatabase();
    void SetYearEditVisible();
    void SetLoadYearVisible();

private:
    void showFormat();
    void showTables();
    TLoaderProgress progress_;
};

void ShowAirSourcesLoader(QPointer<QWidget>& wait);

}   // namespace tattler

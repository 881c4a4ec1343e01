#pragma once
// "Обработка результатов климатического мониторинга": the processing of the journal's observations
// into one row per time interval, by hand from the journal or unattended as task 2003.

#include "shared/forms/VestraForm.h"

#include <QDate>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

namespace climate {

class TProcessMonitoringWnd : public TVestraForm
{
    Q_OBJECT

public:
    explicit TProcessMonitoringWnd(QWidget* owner);

    QLineEdit* PointEdit = nullptr;
    QPushButton* PointButton = nullptr;
    QCheckBox* WholeEnterpriseBox = nullptr;
    QLineEdit* PeriodEdit = nullptr;
    QPushButton* PeriodButton = nullptr;
    QLineEdit* StartEdit = nullptr;
    QLineEdit* EndEdit = nullptr;
    QLineEdit* IntervalEdit = nullptr;
    QComboBox* ModeBox = nullptr;
    QLabel* ModeText = nullptr;
    QProgressBar* Progress = nullptr;
    QCheckBox* KeepBox = nullptr;
    QLabel* DayLabel = nullptr;
    QPushButton* OkButton = nullptr;
    QPushButton* CancelButton = nullptr;

    QDate PeriodStart, PeriodEnd;
    QString PointId;
    int Result = 0;

    // 1 when done, -1 when no interval is given.
    int StartProcess(const QString& pointId);
    void ShowProcessMode();
    void OkClick();
    // The period in words.
    void ShowPeriod();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// 1 after processing or "Отмена", 2 after processing that kept the observations, -1 without an
// interval, 0 when "Ок" found nothing to process.
int ShowProcessingWindow(QWidget* owner, const QString& pointId, bool autoRun, const QDate& end, const QDate& start);
// Task 2003 with its parameter text "start;days;point;interval;mode".
int RunBatchProcessing(const QString& params);

// The registration of task 2003's opener.
void RegisterBatchProcessing();

}   // namespace climate

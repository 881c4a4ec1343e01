#pragma once
// The window of the monitoring library's tasks: the monitoring results the library keeps for an
// enterprise and year (MONTPOKREZ), read-only, under the caption of the task: the programme of
// production environmental control (21), the monitoring of the enterprise (5319) or of one of its
// treatment plants (5327, the plant's number as the task's fourth item).

#include <QDialog>

class QTableWidget;
class TIBDatabase;

// The caption of a task the window serves; empty for any other task.
QString MonitoringCaption(int task, const QString& plant);

class TMonitoringWindow : public QDialog
{
    Q_OBJECT

public:
    TMonitoringWindow(const QString& caption, QWidget* owner = nullptr);

    // Reads the results of the enterprise in the year, by medium, period, point and substance.
    void ReadResults(TIBDatabase& database, const QString& kodp, int year);

    QTableWidget* ResultGrid;
};

#pragma once
// The monitoring journal's two small dialogs: the enterprise's measurement times of the weather
// report (CLIMATE_TIMESTEP) and the time-of-day range that filters the journal.

#include "shared/forms/VestraForm.h"

#include <memory>

class QLineEdit;
class QLabel;
class TDataSource;
class TKVGrid;
class TkvIBDataSet;

namespace climate {

class TSelectPrintTimeForm : public TVestraForm
{
    Q_OBJECT

public:
    explicit TSelectPrintTimeForm(QWidget* owner);
    ~TSelectPrintTimeForm() override;

    std::unique_ptr<TkvIBDataSet> Times;
    std::unique_ptr<TDataSource> Source;
    TKVGrid* Grid = nullptr;
    int Result = 0;

    void FitColumn();

protected:
    void resizeEvent(QResizeEvent* event) override;
};

class TTimeIntervalDlgWnd : public TVestraForm
{
    Q_OBJECT

public:
    explicit TTimeIntervalDlgWnd(QWidget* owner);

    QLabel* CaptionPanel = nullptr;
    QLineEdit* FromEdit = nullptr;
    QLineEdit* ToEdit = nullptr;
    int Result = 0;

    void SetTimeCaption(const QString& from, const QString& to);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// 0 means print. Seeds the eight standard times for an enterprise without any, also when cancelled.
int SelectPrintTimes(QWidget* owner);
// The result (0 "ОК", 1 "Отмена", 2 after "Помощь"); the fields' texts come back in From and To
// whatever closed the dialog.
int SelectTimeInterval(QWidget* owner, QString& from, QString& to);

}   // namespace climate

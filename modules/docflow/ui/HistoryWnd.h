#pragma once
// The history of one case or material («Действия над документом»): the actions and statuses
// assigned to it within a period, with the case's number and date as the title.

#include "shared/forms/VestraForm.h"

#include <QDate>
#include <memory>

class QAction;
class QLabel;
class TDataSource;
class TKVGrid;
class TkvIBDataSet;

namespace paperflow {

class THistorywnd : public TVestraForm
{
    Q_OBJECT

public:
    explicit THistorywnd(const QString& id);
    ~THistorywnd() override;

    std::unique_ptr<TkvIBDataSet> Data;
    std::unique_ptr<TDataSource> DataSource;
    TKVGrid* KVGrid;
    QLabel *TitlePanel, *StatusPanel;
    QAction *PeriodAct, *FindAct, *CloseAct, *HelpAct;
    QString Id;
    QDate PeriodStart, PeriodEnd;

    void UpdateData(bool showWait);
    // «Период»: a cancelled dialog changes nothing; else the module's year follows the period's end.
    void PeriodActExecute();
    // «Действие» takes the client width less the other three columns and 16.
    void ResizeColumns();

    static constexpr int ActionColumn = 1;

protected:
    void resizeEvent(QResizeEvent* event) override;
};

// The history of the case or material Id over the module's year.
void ShowDocumentHistory(const QString& id);

}   // namespace paperflow

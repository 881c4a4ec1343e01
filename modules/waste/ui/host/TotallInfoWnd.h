#pragma once
// Which data the database holds on one nature user for one year (water use, air, wastes): counts
// of sources, amounts by the statistical forms and by the waste project, and the fee by quarters.
// Alone for one nature user, or docked in the navigator window following its enterprise.

#include "shared/forms/VestraForm.h"

#include <QMap>

class QAction;
class QLabel;
class QLineEdit;
class QToolBar;
class TDataSource;
class TkvIBDataSet;

namespace waste {

class TTotallInfoWnd final : public TVestraForm
{
    Q_OBJECT

public:
    TTotallInfoWnd();
    ~TTotallInfoWnd() override;

    QWidget* InfoPanel;
    QLineEdit* YearEdit;
    QToolBar* FileToolBar;
    QToolBar* ToolBar;
    QAction* OpenTreeAct;
    QAction* AddInfoAct;
    QAction* Print01Act;
    QAction* Print02Act;
    QAction* CloseAct;
    QAction* HelpAct;
    TkvIBDataSet* B0002;
    TkvIBDataSet* work_table;
    TDataSource* B0002Source;
    QMap<QString, QLineEdit*> Values;   // by column: COL04 ... and the sums COL10, SCOL12 ... SCOL16

    void LoadData();
    // The year edit's number becomes the module's year; the data reload.
    void YearChanged();
    void PrintSelected();

public slots:
    void HostRowChanged();

private:
    void showValues();
    QString shownEnterprise() const;
};

void RegisterTotallInfoWindows();

}   // namespace waste

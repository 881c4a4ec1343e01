#pragma once
// The subdivisions of a head enterprise with 2-TP (waste) reports of the working year and region:
// their check ("Контроль", the federal check), ticks, and the head's report replaced by the sums of
// the ticked reports ("Суммировать"). Beside it the small dialog that chooses the year of a report
// to copy.

#include "shared/forms/VestraForm.h"

#include <QHash>
#include <QStringList>

class QAction;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QStatusBar;
class TDataSource;
class TKVGrid;
class TkvIBDataSet;

namespace waste {

class TF2tpFormsWnd final : public TVestraForm
{
    Q_OBJECT

public:
    TF2tpFormsWnd(QObject* owner, const QString& headCode, int mode);
    ~TF2tpFormsWnd() override;

    const QString HeadCode;
    const int Mode;                // 1: only the enterprises ticked in the enterprise tree
    QStringList InvalidList;
    QStringList TickList;
    QHash<QString, QString> CheckResults;

    TkvIBDataSet* spisok;
    TDataSource* ListSource;
    TKVGrid* Grid;
    QLabel* CaptionPanel;
    QPlainTextEdit* ErrorsMemo;
    QStatusBar* StatusBar;
    QLabel* StatusPanels[4];
    QAction* CloseAct;
    QAction* CheckAct;
    QAction* SelectOneAct;
    QAction* SelectAllAct;
    QAction* ShowCommonInfoAct;
    QAction* FindAct;
    QAction* SummAllAct;

    void UpdateTable(bool showWait);
    void CheckActExecute();
    void SelectOneActExecute();
    void SelectAllActExecute();
    void SummAllActExecute();
    QString CurrentCode() const;

private:
    void buildWindow();
    void updateCommands();
    void updateStatus();
    int selectAllTag_ = 0;
};

// Creates the window for the head, ticks every row, frees the caller's wait window and shows it.
void ShowF2tpFormsWnd(const QString& headCode, int mode);

// The year whose report to copy, out of the enterprise's report years without ExceptYear; 0 for
// none.
int SelectReportYear(const QString& code, int exceptYear);

void RegisterF2tpFormsWindows();

}   // namespace waste

#pragma once
// The journal of user actions: the rows of RIZOZUR_UVURE of a period with the action's picture,
// narrowed by the filter dialog or by a calling module's condition, sorted by any column, printed
// through "Журнал.dbr" and cleared for the period.

#include "modules/journal/core/JournalQuery.h"

#include "shared/forms/VestraForm.h"

#include <QDate>
#include <QList>
#include <QPixmap>
#include <QPointer>
#include <memory>
#include <utility>

class QAction;
class QLabel;
class TDataSource;
class TKVGrid;
class TkvIBDataSet;

namespace tattler {

class TMainWnd : public TVestraForm
{
    Q_OBJECT

public:
    TMainWnd();
    ~TMainWnd() override;

    QDate PeriodStart, PeriodEnd;
    TJournalFilter Filter;
    QList<std::pair<QString, QPixmap>> ActionImages;   // by the action code as text
    QString ExtraCondition;                             // replaces the filter while set

    std::unique_ptr<TkvIBDataSet> RIZOZUR_UVURE;
    std::unique_ptr<TDataSource> DataSource;
    TKVGrid* KVGrid;
    QLabel* StaticText;
    QLabel *StatusPanel, *CountPanel;
    QAction *CloseAct, *HelpAct, *FindAct, *PeriodAct, *AboutAct, *PrintAct, *EditListTNAct, *FilterAct,
        *ClearFilterAct, *SetUpActionsAct, *ClearJornalAct;

    // Reads the period's rows again, ordered by SortField (descending while the sort marker is
    // negative). A calling module's condition that does not read shows no rows and says so on the
    // title line.
    void UpdateData(bool showWait, const QString& sortField);
    void ClearFilter();
    void ResizeColumns();
    // A click on the title of the grid's column (0 the picture column).
    void KVGridTitleClick(int column);

    void PeriodActExecute();
    // "Отбор" (ask true) and "Отключить отбор" (false): both drop a calling module's condition.
    void FilterActExecute(bool ask);
    void ClearJornalActExecute();
    void PrintActExecute();
    void EditListTNActExecute();
    // The action types' names and pictures, edited in their list; the pictures are read anew.
    void SetUpActionsActExecute();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildWindow();
    void readActionImages();
};

// Opens the window on the current month of the module's year (the current year without one) with the calling module's condition
// (none: the whole journal under the module's variant), takes over the wait window and runs modal.
void ShowJournalWindow(QPointer<QWidget>& wait, const QString& condition);

}   // namespace tattler

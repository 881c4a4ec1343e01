#pragma once
// The regional authority's window for the federal level: the nature users with 2-TP (waste) reports
// of a year, the check of every listed report ("Контроль"), ticks, and the export of the ticked
// reports into the federal DBF files ("Выгрузка", allowed once "Контроль" has run).

#include "shared/forms/VestraForm.h"

#include <QHash>
#include <QStringList>

#include <functional>

class QAction;
class QDateEdit;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QStatusBar;
class QToolBar;
class TDataSource;
class TKVGrid;
class TkvIBDataSet;

namespace waste {

class TExportWnd final : public TVestraForm
{
    Q_OBJECT

public:
    explicit TExportWnd(QObject* owner);
    ~TExportWnd() override;

    QStringList InvalidList;     // codes whose report failed the last control
    QStringList TickList;        // codes chosen for export
    bool ExportAllowed = false;
    int SortState = 0;           // column + 1, negative for descending; 0 none yet
    QHash<QString, QString> CheckResults;   // kodp -> errors of the last control

    TkvIBDataSet* spisok;
    TDataSource* ListSource;
    TKVGrid* Grid;
    QLineEdit* OkatoEdit;        // eleven digits, blanks read as "0"
    QLineEdit* YearEdit;
    QDateEdit* ExportDate;
    QLabel* CaptionPanel;
    QPlainTextEdit* ErrorsMemo;
    QStatusBar* StatusBar;
    QLabel* StatusPanels[4];
    QAction* CloseAct;
    QAction* HelpAct;
    QAction* CheckAct;
    QAction* ControlAct;
    QAction* Show2tpAct;
    QAction* FindAct;
    QAction* ExportAct;
    QAction* SelOKATOAct;
    QAction* InfoAct;
    QAction* SumINNAct;
    QAction* PrintAct;           // drops down PrintMenu
    QMenu* PrintMenu;
    // Asks for the folder of the files; a dialog by default.
    std::function<QString()> ChooseFolder;

    // The OKATO field's text with blanks as "0".
    QString OkatoText() const;
    // Reloads the list ordered by the field (empty: as the database returns it).
    void openBase(const QString& orderField);
    QString GetLocalName() const;
    // Checks the list's current report and keeps its errors; true when there are none.
    bool Test2TP();
    void ControlActExecute();
    void ExportActExecute();
    void CheckActExecute();
    // A double click: the row's tick, unless its report failed.
    void ToggleTick();
    // A click on a column title.
    void SortByColumn(int column);
    // The year field left after a change.
    void YearChanged();
    // The print menu's entry: 0 the list of nature users, 1 the summary.
    void PrintClick(int tag);

protected:
    void closeEvent(QCloseEvent* event) override;
    // Outside the grid Up goes to the previous control, Down and Enter to the next.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void buildWindow();
    QString currentCode() const;
    void updateStatus();
    void showErrors();
    int checkTag_ = 0;
};

void RegisterFederalExportWindows();

}   // namespace waste

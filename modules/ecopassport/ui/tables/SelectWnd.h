#pragma once
// The picker of the passport's water supply sources (table 6.5.2) for the tables that refer to a
// source: the sources of the passport year by number or by name, a search by number then by the
// beginning of the name, and the choice.

#include "shared/forms/VestraForm.h"

#include <memory>

class TDataSource;
class TKVGrid;
class TkvIBDataSet;

namespace naturecard {

class TTableStatusBar;

class TSprSelectorWnd : public TVestraForm
{
    Q_OBJECT

public:
    TSprSelectorWnd();
    ~TSprSelectorWnd() override;

    TkvIBDataSet* TABLE652;
    TDataSource* DataSource;
    TKVGrid* DBGrid;
    QAction *GetItAct, *OrderAct, *SearchAct, *LocateNextAct, *CloseAct, *HelpAct;
    TTableStatusBar* StatusBar;
    int OrderFlag = 0;   // 0 by number, 1 by name
    QString ChosenID;

    void OpenBase();
    void GetItActExecute();
    void OrderActExecute();
    // Asks for the text and finds it.
    void SearchActExecute();
    void LocateNextActExecute();
    // Finds the source numbered Text, else the first named beginning with it, from the current row
    // on (after it for Next); false when there is none.
    bool FindSource(const QString& text, bool next);

private:
    std::unique_ptr<TkvIBDataSet> rows_;
    QString searched_;
};

// Shows the picker over the passport's sources with the source CurrentID current, freeing the
// wait window the caller shows (ShowMessageWindow) just before; the chosen source's ID, or empty.
QString SelectWaterSource(const QString& currentId);
// The wait window the source pickers' callers show while the sources are read.
void ShowSourceSearchWindow();

}   // namespace naturecard

#pragma once
// The picker of a project of the current enterprise group and region; the choice can be kept as
// the module's chosen project (CONST row 5514).

#include "shared/forms/VestraForm.h"

class QAction;
class TDataSource;
class TKVGrid;
class TkvIBDataSet;

namespace waste {

class TSelectProjectWnd final : public TVestraForm
{
    Q_OBJECT

public:
    explicit TSelectProjectWnd(bool noStore);
    ~TSelectProjectWnd() override;

    bool NoStore;
    QString Result;
    TKVGrid* KVGrid;
    TkvIBDataSet* LIM_TIT;
    TDataSource* DataSource;
    QAction* SelectAct;
    QAction* ShowProjectAct;
    QAction* CloseAct;

    void Select();
};

// The chosen project's id, empty when the user left with "Выход".
QString ShowSelectProjectWnd(bool noStore);

void RegisterCopyWindows();

}   // namespace waste

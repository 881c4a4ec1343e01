#pragma once
// The statuses of documents (DOCS_ACTIONS, «Статус документа»): the list where statuses are added,
// deleted and, in picker mode, one is chosen.

#include "shared/forms/VestraForm.h"

#include <memory>

class QAction;
class QLabel;
class TDataSource;
class TKVGrid;
class TkvIBDataSet;

namespace paperflow {

class TSetUpActionsWnd : public TVestraForm
{
    Q_OBJECT

public:
    TSetUpActionsWnd();
    ~TSetUpActionsWnd() override;

    std::unique_ptr<TkvIBDataSet> Data;
    std::unique_ptr<TDataSource> DataSource;
    TKVGrid* KVGrid;
    QLabel *ColumnPanel, *CountPanel;
    QString ChosenCode;
    QAction *SelectAct, *AddAct, *DelAct, *PictureAct, *FindAct, *CloseAct;

    // «Изображение»: the picture file into the current status's IMAGE; a file that is no picture is
    // refused with a message.
    void SetPicture(const QString& fileName);
};

// The list to edit; 0.
int ShowSetUpActions();
// The list as a picker on CurrentCode: the chosen ID, empty when closed without a choice.
QString PickSetUpAction(const QString& currentCode);

}   // namespace paperflow

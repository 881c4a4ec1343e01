#pragma once
// A module's table of actions with their codes, names and pictures: the document statuses of the
// document flow (DOCS_ACTIONS) and the journal's action types (ZARODAD_ACTIONS). The list where they
// are added, deleted and given pictures and, where the module offers it, one is chosen.

#include "shared/forms/VestraForm.h"

#include <functional>
#include <memory>

class QAction;
class QLabel;
class TDataSource;
class TIBDatabase;
class TIBTransaction;
class TKVGrid;
class TkvIBDataSet;

// What a module's variant of the list is.
struct TActionSetUp
{
    QString Table;     // DOCS_ACTIONS or ZARODAD_ACTIONS
    QString Caption;
    bool Picker = true;       // "Выбор" and the double click choose a code
    bool TitledCode = true;   // the code column titled "Код", else by its field name
    TIBDatabase* Database = nullptr;   // the module's connection and transaction
    TIBTransaction* Transaction = nullptr;
    std::function<int()> NextCode;     // the code a new row proposes
    QString HelpFile, HelpTopic;       // under the program folder; none: «Помощь» does nothing
};

class TSetUpActionsWnd : public TVestraForm
{
    Q_OBJECT

public:
    explicit TSetUpActionsWnd(const TActionSetUp& setUp);
    ~TSetUpActionsWnd() override;

    std::unique_ptr<TkvIBDataSet> Data;
    std::unique_ptr<TDataSource> DataSource;
    TKVGrid* KVGrid = nullptr;
    QLabel *ColumnPanel, *CountPanel;
    QString ChosenCode;
    QAction *SelectAct, *AddAct, *DelAct, *PictureAct, *FindAct, *CloseAct, *HelpAct;

    // «Изображение»: the picture file into the current status's IMAGE; a file that is no picture is
    // refused with a message.
    void SetPicture(const QString& fileName);
    // The name column takes the client width less the picture and code columns and 14.
    void ResizeColumns();

    static constexpr int NameColumn = 2;

protected:
    void resizeEvent(QResizeEvent* event) override;
};

// The list to edit; 0.
int ShowSetUpActions(const TActionSetUp& setUp);
// The list as a picker on CurrentCode: the chosen ID, empty when closed without a choice.
QString PickSetUpAction(const TActionSetUp& setUp, const QString& currentCode);

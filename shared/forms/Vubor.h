#pragma once
// The module's one drop-down picker: a borderless window with a list of the rows of a reference
// table, from which the user takes a value into a field of the edited record. Its data set has a
// transaction of its own, so rows added or changed in the picker are committed on "Выбор" and
// rolled back on "Отмена", apart from the edited record.

#include "shared/grids/LookupList.h"

#include "platform/data/DataSet.h"

#include <QVariantMap>

class QAction;
class QToolBar;
class TDBNavigator;
class TIBTransaction;
class TkvIBDataSet;

class TListForm : public TLookupForm
{
    Q_OBJECT

public:
    explicit TListForm(QWidget* parent = nullptr);
    ~TListForm() override;

    QWidget* Panel2;
    TLookupList* LookupList;
    QToolBar* ToolBar1;
    TDBNavigator* DBNavigator1;
    QAction* OKAct;
    QAction* CancelAct;
    QAction* DelAct;
    QAction* FindAct;
    TIBTransaction* ListTR;
    TkvIBDataSet* ListDS;
    TDataSource* DataSource;

    // Editable: the list can be edited and ListDS writes its statements from its table name.
    void SetEditable(bool value) override;

    void OKActExecute();
    bool OKActUpdate();
    void CancelActExecute();
    void FindActExecute();
    bool FindActUpdate();
    // Sorts by the clicked column when the statement has an "order by".
    void LookupListTitleClick(TColumn* column);
    // Writes NULL into the edited field (and its key, unless read-only) and posts the record.
    void ToolButton3Click();
    void UpdateActions();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void postError(TDataSet* dataSet, EDatabaseError& error, TDataAction& action);
};

// Prepares the picker for a lookup control: Target's field of FieldPair ("TARGET,SOURCE") takes the
// list's SOURCE value; DisplayFields (";") are shown under Captions (","). An empty select gives
// none. The statements of the list are rebuilt only when the select changes. Values gives the
// select's parameters by name, so that values of the data never become text of the statement.
TLookupList* MakeLookupList(TDataSource* target, const QString& fieldPair, const QString& displayFields,
                            TDataSetNotifyEvent beforePost, const QString& tableName, bool editable,
                            const QString& select, const QString& captions, const QVariantMap& values = {});
// The module's picker, made on the first call and kept for the next ones; none before.
TListForm* ListForm();

#pragma once
// The window of an indicator table, docked in the enterprise navigator: the toolbar, the grid over
// the table's rows joined with the enterprise's values, the cell rules after every scroll, the post
// of a changed cell with its format checks, and deleting own rows. The plan reports (TFsludget) and
// the passport tables (TFEconsheetT) add their periods, fills and prints.

#include "modules/tables/core/IndicatorEngine.h"

#include "shared/forms/VestraForm.h"

#include <QPointer>
#include <memory>

class QAction;
class QToolBar;
class TDataSource;
class TKVGrid;
class TRFormObj;

namespace tables {

class TIndicatorWindow : public TVestraForm
{
    Q_OBJECT

public:
    TIndicatorWindow(TIndicatorKind kind, QWidget* owner);
    ~TIndicatorWindow() override;

    TIndicatorKind Kind;
    QString TableCode;
    QString Kodp, Region;         // the navigator's choice
    QToolBar* ToolBar = nullptr;
    QAction* InputAct = nullptr;      // "Ввод"
    QAction* DeleteAct = nullptr;     // "Удалить"
    QAction* KlAct = nullptr;         // "Классификатор"
    QAction* FillAct = nullptr;       // "Заполнить"
    QAction* PrintAct = nullptr;      // "Печать"
    TKVGrid* KVGrid1 = nullptr;
    std::unique_ptr<TkvIBDataSet> DS;
    std::unique_ptr<TDataSource> DataSource;
    TRFormObj* RF = nullptr;

    // Runs the navigator with this window docked; returns when the navigator closes.
    void Execute();
    // The navigator's choice changed: post and commit, then open the table for it (no enterprise:
    // the grid and the toolbar hide).
    void RFOpenBase();
    // The keys of the current choice and the period code values are kept under.
    TKeyValues Keys() const;
    virtual int Per() const { return 0; }

    // Deletes the current own row after "Вы уверены в удалении данной записи?".
    void DeleteRow();
    // Takes the row's code (and name) from the classifier of its reference.
    void TakeFromClassifier();
    // The rows' cell rules for the current row (also every scroll).
    void ApplyCellRules();
    // Re-opens the data set and goes to the row (section, row).
    void ReopenAt(int section, int row);

protected:
    virtual void Opened() {}
    virtual void Scrolled() {}
    virtual void AfterRowPost() {}
    virtual void AfterRowDeleted() {}
    // The value columns of the grid (grey and read-only together).
    virtual QStringList ValueFields() const { return {QStringLiteral("ZN")}; }
    void closeEvent(QCloseEvent* event) override;
    // The name column fills the grid whenever the grid changes size.
    bool eventFilter(QObject* watched, QEvent* event) override;
    int NameMinimum = 150;

    bool Showing = true;   // the table is open for an enterprise
};

}   // namespace tables

#pragma once
// The query builder: the lists of a data set's query block edited in a value grid (the select
// list, the condition, the sort and group keys) with the operator buttons, the cell functions and
// the table box. It works on a copy and gives it back only when applied.

#include "report/designer/ExprGrid.h"

#include <QDialog>
#include <memory>

class QAction;
class QComboBox;
class QLabel;
class QPushButton;
class QTabBar;
class QToolBar;
class QToolButton;
class TCustomItem;
class TCustomItemCollection;
class TDestExpr;
class TExprList;
class TBlockShema;
class TDesRepForm;
class QScrollArea;
class IDocFormOwner;

// Mode bits of the callers (block statuses and list kinds).
constexpr quint32 BuilderMode(int status) { return 1u << status; }


class TBuildForm : public QDialog
{
    Q_OBJECT

public:
    // blocks is the caller's list; owner resolves the items' variables and fields.
    TBuildForm(TExprList& blocks, quint32 modes, const QString& title, IDocFormOwner* owner,
               QWidget* parent = nullptr);
    ~TBuildForm() override;

    QScrollArea* ShemaBox;
    TBlockShema* Shema;
    QToolButton* ValueBlockButton;
    QToolButton* CondBlockButton;
    QToolButton* ReportBlockButton;
    QToolButton* SelectBlockButton;   // "Выборка набора данных"
    QToolButton* ArrowButton;         // down while no block waits to be added
    QToolButton* DelBlockButton;
    QAction* ShowDocAct;
    QToolButton* VarButton;
    QTabBar* TabSet;
    QComboBox* TableBox;
    QLabel* TableLabel;
    TExprGrid* ValueGrid;
    QToolBar* OperBar;
    QToolButton* FuncButton;
    QLabel* FuncLabel;
    QLabel* KindLabel;
    QAction* FieldAct;
    QAction* ParamsAct;
    QPushButton* OkButton;
    QPushButton* CancelButton;

    bool Modified = false;

    // The block being edited: the one selected in the scheme.
    TDestExpr* Block() const;
    // Stores the grid and shows the lists of the block at that index.
    void ShowBlock(int index);
    void DeleteBlock();
    // The selected block, or the whole list, through the clipboard as a template fragment; pasting
    // takes only a fragment of its own kind. A pasted block goes where the scheme was clicked.
    void CopyBlock();
    void CutBlock();
    bool PasteBlock(int y);
    void CopyExpression();
    bool PasteExpression();
    // Stores the grid and gives the working copy to the caller's list; false on an error before
    // the caller's list changed.
    bool Apply();
    // Stores the grid into the list shown.
    void StoreGrid();
    // The current item cell becomes a query field, or a constant when it is one.
    void ToggleField();
    // Puts the operator into the current operator cell (from an item column, the cell to its right).
    void PutOperator(const QString& caption);
    void ChooseFunction();
    // "РЕЗУЛЬТАТ" into the current item cell (the second when an operator cell is current), "=" beside it.
    void PutResult();
    // The parameters of the current item's function in the grid, and back to where they were asked.
    void ToggleParams();

protected:
    void done(int result) override;

private:
    enum TListKind { lkValue, lkWhere, lkOrder, lkGroup, lkParams };

    void BuildTabs();
    void ShowList(TListKind kind);
    TCustomItemCollection* ListOf(TListKind kind) const;
    int ModeOf(TListKind kind) const;
    void StoreOperandLayout();
    void StoreListLayout();
    void StoreVariableLayout();
    bool QueryOnly() const;
    void ShowShemaMenu(const QPoint& point);
    // The designer window that opened the builder, through any windows between; none outside it.
    TDesRepForm* Designer() const;
    TCustomItem* EnsureItemAt(int row, int col);
    void CellChanged();
    void Dropped(int row, int col);

    TExprList& blocks_;
    std::unique_ptr<TExprList> working_;
    quint32 modes_;
    std::vector<TListKind> tabKinds_;
    TListKind shown_ = lkValue;
    int selected_ = 0;
    // While the parameters are shown: their item, and the list and cell to go back to.
    TCustomItem* paramsItem_ = nullptr;
    TListKind paramsFrom_ = lkValue;
    int paramsRow_ = 0;
    int paramsCol_ = 0;
    bool filling_ = false;
};

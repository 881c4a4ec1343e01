#pragma once
// One list of a unit's flows as the material balance and the group of like equipment show it: its
// caption, its bar ("Ввод", "Удалить", "Доп.инф." or "Классификатор", "Расчет"), its grid and data
// set, and what the bar's commands do: entering rows from the pickers, changing a row's codes by
// the selected column, its receiving unit, what it is spent on ("Продукт,п/ф"), the energy kind
// and fuel, the weight from the unit weight, and deleting.

#include "modules/production/core/MaterialFlows.h"

#include <QWidget>
#include <functional>

class QAction;
class QLabel;
class QMenu;
class QToolBar;
class TDataSource;
class TKVGrid;
class TkvIBDataSet;

namespace prodref {

class TFlowBlock : public QWidget
{
    Q_OBJECT

public:
    // ReceiverTitle: the title of the in_to column.
    TFlowBlock(int list, const QString& caption, const QString& receiverTitle, QWidget* parent);
    ~TFlowBlock() override;

    const int List;
    TkvIBDataSet* Data;
    TDataSource* Source;
    QLabel* Caption;
    QToolBar* Bar;
    TKVGrid* Grid;
    QAction* EnterAct;
    QAction* DeleteAct;
    QAction* ClassifierAct;   // "Доп.инф." off a unit, "Классификатор" at one
    QAction* CalcAct = nullptr;   // "Расчет" where rows have a unit weight
    QMenu* ProductMenu;       // "Продукт,п/ф"

    // The unit the block lists (its inventory number and structure node), empty off a unit.
    QString Unit, UnitNode;
    // The year's quantities the lists show and write.
    int Year = 0;
    // The text of a clicked cell for the status line.
    std::function<void(const QString&)> ShowStatus;

    // Opens the unit's rows, or the sums below the filter when Unit is empty.
    void Load(const QString& unit, const QString& unitNode, int year, const QList<TFilterTerm>& filter);
    // Posts a pending edit (committing retaining with Commit) and closes.
    void PostAndClose(bool commit);
    bool AtUnit() const { return !Unit.isEmpty(); }
    // Whether the current row may be changed or deleted.
    bool RowEditable() const;

    void EnterClick();
    void DeleteClick();
    // The selected column decides what is changed.
    void ClassifierClick();
    void CalcClick();
    // The row is spent on the product (Typp 0) or part (1) Idp; Typp -1 clears both.
    void SetProductOrPart(int typp, const QString& idp);
    // The receiving unit the user picks in the structure; none when cancelled, not equipment
    // (after the message) or gone.
    std::optional<QString> PickReceivingUnit(const QString& caption, bool canSelect);

private:
    bool applyingKind_ = false;   // an energy kind is being written

    void updateControls();
    void setField(const char* field, const QVariant& value);
    QString classifierOfList() const;
    QString fieldOfSelectedColumn() const;
    QString receiverCaption() const;
};

}   // namespace prodref

#pragma once
// The units picker of the parameter reference: a panel over the window listing the base units, or
// the units that convert into one base unit, with a toggle between the two lists.

#include <QFrame>

#include <functional>
#include <memory>

class QAction;
class TDataSource;
class TKVGrid;
class TkvIBDataSet;

class TObjParUnitPicker : public QFrame
{
    Q_OBJECT

public:
    explicit TObjParUnitPicker(QWidget* parent);
    ~TObjParUnitPicker() override;

    // Lists the units of the unit's base (the base units when the code is empty) and shows the
    // panel under the cell, kept inside the area's right edge.
    void ShowFor(const QString& unitCode, const QRect& cell, int rightEdge);
    // Switches between the base units and the units of the chosen unit's base.
    void Toggle();
    void Select();
    bool ListsBaseUnits() const { return baseUnits_; }

    TkvIBDataSet* KLEI() const { return units_.get(); }
    TKVGrid* KVGrid2;
    QAction* SelectAction;
    QAction* ToggleAction;
    QAction* CloseAction;
    std::function<void(int code)> OnSelect;

private:
    void listBaseUnits();
    void listUnitsOfBase(const QVariant& unitCode);

    std::unique_ptr<TkvIBDataSet> units_;
    std::unique_ptr<TDataSource> source_;
    bool baseUnits_ = true;
};

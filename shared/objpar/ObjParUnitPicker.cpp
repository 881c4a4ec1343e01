/*
 * Lets the user pick a unit from the KLEI table in a panel that floats over its parent widget.
 * ShowFor chooses the first list and places the panel, Toggle swaps the two lists, and Select
 * hands the chosen code to OnSelect. Both list methods reopen the same data set and set
 * baseUnits_, which tells Toggle which list comes next.
 */
#include "shared/objpar/ObjParUnitPicker.h"

#include "platform/data/DataSource.h"
#include "platform/data/Field.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/grids/KVGrid.h"
#include "shared/objpar/RefDataSets.h"

#include <QToolBar>
#include <QVBoxLayout>

TObjParUnitPicker::TObjParUnitPicker(QWidget* parent)
    : QFrame(parent), units_(NewRefDataSet({}, false)), source_(std::make_unique<TDataSource>(units_.get()))
{
    units_->CanInsert = false;
    setFrameShape(QFrame::Panel);
    setAutoFillBackground(true);
    resize(320, 240);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(1, 1, 1, 1);
    auto* bar = new QToolBar;
    SelectAction = bar->addAction(QStringLiteral("Выбрать"));
    ToggleAction = bar->addAction(QStringLiteral("Базовые единицы"));
    CloseAction = bar->addAction(QStringLiteral("Закрыть"));
    layout->addWidget(bar);
    KVGrid2 = NewRefGrid(source_.get());
    KVGrid2->ReadOnly = true;
    AddGridColumns(KVGrid2, {{"KOD", "Код", 0}, {"NAME", "Наименование", 218}});
    layout->addWidget(KVGrid2);
    connect(SelectAction, &QAction::triggered, this, [this] { Select(); });
    connect(ToggleAction, &QAction::triggered, this, [this] { Toggle(); });
    connect(CloseAction, &QAction::triggered, this, &QWidget::hide);
    hide();
}

TObjParUnitPicker::~TObjParUnitPicker()
{
    // The grid is a child widget, deleted by the base destructor after source_ and units_ are
    // gone, so it lets go of them here.
    KVGrid2->SetDataSource(nullptr);
}

void TObjParUnitPicker::listBaseUnits()
{
    baseUnits_ = true;
    ToggleAction->setText(QStringLiteral("Базовые единицы"));
    ReopenRefDataSet(*units_, QStringLiteral("Select * from KLEI where KOD=BASEKOD"));
}

void TObjParUnitPicker::listUnitsOfBase(const QVariant& unitCode)
{
    baseUnits_ = false;
    ToggleAction->setText(QStringLiteral("Единицы базовой"));
    ReopenRefDataSet(*units_, QStringLiteral("Select * from KLEI where BASEKOD = (select BASEKOD from KLEI where KOD = :KOD)"),
                     {unitCode});
}

void TObjParUnitPicker::ShowFor(const QString& unitCode, const QRect& cell, int rightEdge)
{
    if (unitCode.trimmed().isEmpty())
        listBaseUnits();
    else
        listUnitsOfBase(unitCode.trimmed().toInt());
    int left = cell.left();
    // For a cell from 400 to 499 with the edge at 600, 400 + 320 passes 600, so the panel starts
    // at 180 and ends flush with the cell.
    if (left + width() > rightEdge)
        left = cell.right() + 1 - width();
    move(left, cell.bottom() + 1);
    raise();
    show();
}

void TObjParUnitPicker::Toggle()
{
    if (!baseUnits_) {
        listBaseUnits();
        return;
    }
    // Read before the reopening replaces the rows; a null code matches no unit and gives an empty
    // list.
    const QVariant chosen = units_->IsEmpty() ? QVariant() : units_->FieldByName(QStringLiteral("KOD"))->AsVariant();
    listUnitsOfBase(chosen);
}

void TObjParUnitPicker::Select()
{
    if (units_->IsEmpty())
        return;
    const int code = units_->FieldByName(QStringLiteral("KOD"))->AsInteger();
    // Hidden first, so the handler runs with the panel already out of the way.
    hide();
    if (OnSelect)
        OnSelect(code);
}

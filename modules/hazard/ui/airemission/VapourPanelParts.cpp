#include "modules/hazard/ui/airemission/VapourPanelParts.h"

#include "modules/hazard/core/airemission/RowAccess.h"
#include "modules/hazard/ui/airemission/ApparatusCalculators.h"
#include "modules/hazard/ui/airemission/TankCalculators.h"
#include "modules/hazard/ui/airemission/WindowActions.h"

#include "shared/grids/KVGrid.h"

#include <QAction>
#include <QGridLayout>
#include <QLabel>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>

namespace heldra {

namespace {

QToolButton* NewDotsButton(QWidget* panel, int row)
{
    auto* button = new QToolButton(panel);
    button->setText(QStringLiteral("..."));
    static_cast<QGridLayout*>(panel->layout())->addWidget(button, row, 2);
    return button;
}

// Writes Value into the current pollutant's Field unless it is 0.
void SetPollutantUnlessZero(TAirEmissionWnd& window, const char* field, double value)
{
    if (value == 0)
        return;
    TkvIBDataSet& rows = window.Records.Pollutants;
    if (!Editing(rows))
        rows.Edit();
    Field(rows, field)->SetAsFloat(value);
    rows.Post();
}

}   // namespace

TInputRow AddInputRow(TAirEmissionWnd& window, QWidget* panel, const char* field)
{
    QGridLayout* grid = window.InputsLayout;
    TInputRow row;
    row.Row = grid->rowCount();
    row.Label = new QLabel(panel);
    grid->addWidget(row.Label, row.Row, 0);
    row.Edit = window.NewMainEdit(QString::fromLatin1(field));
    row.Edit->setParent(panel);
    grid->addWidget(row.Edit, row.Row, 1);
    return row;
}

QToolButton* AddPickButton(TAirEmissionWnd& window, QWidget* panel, int row, std::function<void()> work)
{
    QToolButton* button = NewDotsButton(panel, row);
    QObject::connect(button, &QToolButton::clicked, panel,
                     [&window, work = std::move(work)] { RunGuarded(&window, work); });
    return button;
}

QToolButton* AddMenuPickButton(TAirEmissionWnd&, QWidget* panel, int row, QMenu* menu)
{
    QToolButton* button = NewDotsButton(panel, row);
    button->setMenu(menu);
    button->setPopupMode(QToolButton::InstantPopup);
    return button;
}

QMenu* NewChoiceMenu(TAirEmissionWnd& window, QWidget* panel, const TChoices& choices, const char* field)
{
    auto* menu = new QMenu(panel);
    for (const auto& choice : choices)
        QObject::connect(menu->addAction(choice.first), &QAction::triggered, panel, [&window, field, value = choice.second] {
            RunGuarded(&window, [&window, field, value] { window.Records.SetMainValue(field, value); });
        });
    return menu;
}

const TFieldMap& LeakCoefficientFields()
{
    static const TFieldMap fields{{QStringLiteral("Before"), QStringLiteral("G1")},
                                  {QStringLiteral("After"), QStringLiteral("G2")}};
    return fields;
}

QMenu* NewLeakCoefficientMenu(TAirEmissionWnd& window, QWidget* panel, const char* field)
{
    QMenu* menu = NewChoiceMenu(
        window, panel,
        {{QStringLiteral("0,05 - для аппаратов и цеховых трубопроводов с вредными веществами 1, 2, 3 класса опасности, "
                         "сжиженными газами, ВОТ и фреонами"),
          0.05},
         {QStringLiteral("0,10 - для оборудования с прочими вредными и горючими веществами "), 0.10}},
        field);
    QObject::connect(menu->addAction(QStringLiteral("Расчитать")), &QAction::triggered, panel, [&window, field] {
        RunGuarded(&window, [&window, field] {
            SetMainUnlessZero(window, field, ShowLeakCoefficientCalc(&window.Records.MainSource, LeakCoefficientFields()));
        });
    });
    return menu;
}

QAction* AddToolAction(TAirEmissionWnd& window, const char* name, const QString& caption, std::function<void()> work)
{
    QAction* action = NewWindowAction(&window, name, caption, std::move(work));
    window.ToolBar->insertAction(window.CalcAct, action);
    return action;
}

void SetGridColumns(TAirEmissionWnd& window, const std::vector<TGridColumn>& columns)
{
    window.KVGrid->Columns().Clear();
    for (const TGridColumn& column : columns)
        AddGridColumn(window.KVGrid, column.Field, column.Title, column.Width, column.LongName);
}

void SetColumnVisible(TAirEmissionWnd& window, const char* field, bool visible)
{
    if (TkvColumn* column = window.KVGrid->FindColumnByField(QString::fromLatin1(field)))
        column->SetVisible(visible);
}

void CalculateEquilibriumConstant(TAirEmissionWnd& window)
{
    if (!window.Records.HasPollutants())
        return;
    SetPollutantUnlessZero(window, "K2", ShowEquilibriumConstantCalc(&window.Records.PollutantsSource));
}

void CalculateVapourPhaseFraction(TAirEmissionWnd& window, const TFieldMap& fields)
{
    if (!window.Records.HasPollutants())
        return;
    SetPollutantUnlessZero(
        window, "K1", ShowVapourPhaseCompositionCalc(&window.Records.MainSource, &window.Records.PollutantsSource, fields));
}

void SetMainUnlessZero(TAirEmissionWnd& window, const char* field, double value)
{
    if (value != 0)
        window.Records.SetMainValue(field, value);
}

}   // namespace heldra

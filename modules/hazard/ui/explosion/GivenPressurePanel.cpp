/*
 * Builds a panel in which the user edits a list of given overpressures, and stores the colour
 * picked for a row. The grid and the buttons work on the same caller-owned data set: the buttons
 * append, delete or recolour its current row, and the grid paints the stored colour into the first
 * column. The panel calculates nothing itself.
 */
#include "modules/hazard/ui/explosion/GivenPressurePanel.h"

#include "modules/hazard/ui/HelpTopics.h"
#include "modules/hazard/ui/register/ColourLabel.h"

#include "shared/grids/KVGrid.h"

#include "platform/data/DataSet.h"
#include "platform/data/DataSource.h"

#include <QColorDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>
#include <array>
#include <functional>

namespace heldra {

// The panel and its children belong to parent through Qt. The handlers keep the raw data pointer,
// so the data set has to outlive the panel.
QWidget* BuildGivenPressurePanel(QWidget* parent, const QString& name, TDataSource* source, TDataSet* data,
                                 std::initializer_list<TGridColumnSpec> columns, TIsolineColourColumns colours,
                                 TKVGrid*& grid)
{
    auto* panel = new QWidget(parent);
    panel->setObjectName(name);
    auto* layout = new QHBoxLayout(panel);
    layout->setContentsMargins(2, 2, 2, 2);
    grid = new TKVGrid(panel);
    grid->setObjectName(QStringLiteral("DPGrid"));
    grid->SetDataSource(source);
    SetGridColumns(grid, columns);
    const QString colour = QLatin1String(colours.Colour);
    grid->OnDrawColumnCell = [data, colour](QObject*, QPainter& painter, const QRect& rect, int dataCol, TColumn*,
                                            TGridDrawState) {
        // Only the first column is painted, and only with a row to read from. The inset of one
        // pixel on each side leaves the cell's border visible.
        if (dataCol == 0 && data->Active() && !data->IsEmpty())
            painter.fillRect(rect.adjusted(1, 1, -1, -1), ColourOfLabel(data->FieldByName(colour)->AsInteger()));
    };
    grid->setMaximumHeight(140);
    layout->addWidget(grid, 1);
    auto* buttons = new QVBoxLayout;
    const std::array<std::pair<const char*, std::function<void()>>, 4> actions{{
        {"Ввод", [data] { data->Append(); }},
        {"Удалить", [data] { if (!data->IsEmpty()) data->Delete(); }},
        {"Цвет", [panel, data, colours] { SetIsolineColour(panel, data, colours); }},
        {"Помощь", [] { OpenModuleHelp(QStringLiteral("heldra_um"), QStringLiteral("isolines.htm")); }},
    }};
    for (const auto& [text, run] : actions) {
        auto* button = new QPushButton(QString::fromUtf8(text), panel);
        // With the panel as context, the connection ends together with it.
        QObject::connect(button, &QPushButton::clicked, panel, run);
        buttons->addWidget(button);
    }
    layout->addLayout(buttons);
    auto* hint = new QLabel(QStringLiteral("Произвести расчет расстояний на которых значение избыточного давления будет равно "
                                           "заданному. Укажите значения избыточного давления и нажмите кнопку \"Расчет\""),
                            panel);
    hint->setObjectName(QStringLiteral("IsolineHint"));
    hint->setWordWrap(true);
    layout->addWidget(hint, 1);
    return panel;
}

void SetIsolineColour(QWidget* parent, TDataSet* data, TIsolineColourColumns colours)
{
    if (data->IsEmpty())
        return;
    // A cancelled dialog answers an invalid colour, which leaves the row untouched.
    const QColor chosen = QColorDialog::getColor(Qt::red, parent);
    if (!chosen.isValid())
        return;
    // Both colour fields change in one edit, so they are posted together.
    data->Edit();
    data->FieldByName(QLatin1String(colours.Colour))->SetAsInteger(LabelOfColour(chosen));
    // The second field holds the same colour with red and blue exchanged: (255, 128, 0) is stored
    // here as (0, 128, 255). The two must be changed together.
    data->FieldByName(QLatin1String(colours.Swapped))
        ->SetAsInteger(LabelOfColour(QColor(chosen.blue(), chosen.green(), chosen.red())));
    data->Post();
}

}   // namespace heldra

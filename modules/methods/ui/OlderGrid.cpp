#include "modules/methods/ui/OlderGrid.h"

#include "modules/methods/ui/SprKl.h"

#include "shared/grids/FitGridColumns.h"
#include "shared/grids/KVGrid.h"

#include "platform/ui/DBGridColumns.h"

#include <QLabel>
#include <QVBoxLayout>

namespace methodbook {

namespace {

constexpr int ValueColumnWidth = 110;

}   // namespace

TKVGrid* NewOlderGrid(QWidget* parent, const char* name, TDataSource* source,
                      const std::vector<std::pair<QString, QString>>& columns)
{
    auto* grid = new TKVGrid(parent);
    grid->setObjectName(QLatin1String(name));
    grid->SetDataSource(source);
    for (const auto& [field, title] : columns) {
        TColumn* column = grid->Columns().Add(field);
        column->SetTitle(title);
        column->SetWidth(ValueColumnWidth);
    }
    OnResize(grid, [grid] {
        std::vector<int> weights(static_cast<size_t>(grid->Columns().Count()), 0);
        if (!weights.empty())
            weights[0] = 1;
        FitGridColumns(grid, weights);
    });
    return grid;
}

QWidget* CaptionedPanel(QWidget* parent, const QString& caption, QWidget* body)
{
    auto* box = new QWidget(parent);
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new QLabel(caption, box));
    body->setParent(box);
    layout->addWidget(body, 1);
    return box;
}

}   // namespace methodbook

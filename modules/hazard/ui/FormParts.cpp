#include "modules/hazard/ui/FormParts.h"

#include "shared/grids/KVGrid.h"

#include <QAction>
#include <QPushButton>

namespace heldra {

void SetGridColumns(TKVGrid* grid, std::initializer_list<TGridColumnSpec> columns)
{
    grid->Columns().Clear();
    for (const TGridColumnSpec& spec : columns) {
        auto* added = static_cast<TkvColumn*>(grid->Columns().Add(QString::fromUtf8(spec.Field)));
        added->SetTitle(QString::fromUtf8(spec.Title));
        added->FullName = QString::fromUtf8(spec.LongTitle);
        added->SetWidth(spec.Width);
    }
}

QPushButton* ActionButton(QAction* action, QWidget* parent)
{
    auto* button = new QPushButton(action->text(), parent);
    QObject::connect(button, &QPushButton::clicked, action, &QAction::trigger);
    QObject::connect(action, &QAction::changed, button, [button, action] {
        button->setEnabled(action->isEnabled());
        button->setText(action->text());
    });
    return button;
}

}   // namespace heldra

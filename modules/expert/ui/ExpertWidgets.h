#pragma once
// Small pieces the register's windows share: their questions (question icon, Yes, No and Cancel
// under "Вопрос..."; only Yes agrees), their failure box and the status bar's column name.

#include "shared/forms/QuestionBoxes.h"
#include "shared/grids/KVGrid.h"

#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>

namespace expert {

using ::AskYes;
using ::ShowFailure;

// The panel shows the long name of the grid's focused column.
inline void ShowColumnNames(TKVGrid* grid, QLabel* panel)
{
    QObject::connect(grid->selectionModel(), &QItemSelectionModel::currentChanged, panel, [grid, panel] {
        auto* column = static_cast<TkvColumn*>(grid->SelectedColumn());
        panel->setText(column ? column->FullName : QString());
    });
}

// The status bar line «Наименование графы:» with the panel of the column name.
inline QHBoxLayout* ColumnNameBar(QWidget* owner, QLabel*& panel)
{
    auto* status = new QHBoxLayout;
    status->addWidget(new QLabel(QStringLiteral("Наименование графы:"), owner));
    panel = new QLabel(owner);
    panel->setObjectName(QStringLiteral("ColumnNamePanel"));
    status->addWidget(panel, 1);
    return status;
}

}   // namespace expert

#pragma once
// Small pieces the register's windows share: their questions (question icon, Yes, No and Cancel
// under "Вопрос..."; only Yes agrees), their failure box and the status bar's column name.

#include "shared/grids/KVGrid.h"

#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QMessageBox>

namespace expert {

inline bool AskYes(QWidget* parent, const QString& text)
{
    QMessageBox box(QMessageBox::Question, QStringLiteral("Вопрос..."), text,
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, parent);
    return box.exec() == QMessageBox::Yes;
}

// A failure the window reports: the error icon under "Ошибка...".
inline void ShowFailure(QWidget* parent, const QString& text)
{
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Ошибка..."), text, QMessageBox::Ok, parent);
    box.exec();
}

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

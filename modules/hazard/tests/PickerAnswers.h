#pragma once
// Answers to the pickers a window opens: the accident register's, answering an id, and the
// classifier library's picker window, choosing the row of a code as a user does.

#include "modules/hazard/ui/WindowEntries.h"

#include "platform/ui/testing/ModalWindows.h"

#include <QAbstractItemView>
#include <QPushButton>
#include <gtest/gtest.h>

// The register picker answers the id (until the entry is unregistered).
inline void RegisterPickerAnswers(const QString& id)
{
    heldra::RegisterWindowEntry(heldra::AccidentRegisterPickerEntry, [id](heldra::TWindowCall&) { return id; });
}

// The classifier library's next picker window chooses the row of the code.
inline void ClassifierChooses(const QString& code)
{
    WhenModal([code](QWidget* window) {
        auto* grid = window->findChild<QAbstractItemView*>(QStringLiteral("Grid"));
        ASSERT_NE(grid, nullptr) << window->metaObject()->className();
        const QModelIndexList found = grid->model()->match(grid->model()->index(0, 0), Qt::DisplayRole, code, 1, Qt::MatchExactly);
        if (found.isEmpty()) {   // the picker is closed, chosen nothing
            QStringList codes;
            for (int row = 0; row < std::min(grid->model()->rowCount(), 10); ++row)
                codes << grid->model()->index(row, 0).data().toString();
            ADD_FAILURE() << code.toStdString() << " is not among " << codes.join(QLatin1Char(' ')).toStdString();
            window->close();
            return;
        }
        grid->setCurrentIndex(found.front());
        grid->selectionModel()->select(found.front(), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        window->findChild<QPushButton*>(QStringLiteral("OkButton"))->click();
    });
}

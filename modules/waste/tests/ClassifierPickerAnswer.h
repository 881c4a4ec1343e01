#pragma once
// Answers the next picker of the classifier stand-ins: chooses the rows of the codes (their first
// column) and confirms; Offered, when given, receives every code the picker listed.

#include <QApplication>
#include <QPushButton>
#include <QTableView>
#include <QTimer>

#include <gtest/gtest.h>

inline void AnswerClassifierPicker(const QStringList& codes, QStringList* offered = nullptr)
{
    QTimer::singleShot(0, [codes, offered] {
        QWidget* window = QApplication::activeModalWidget();
        ASSERT_NE(window, nullptr);
        auto* grid = window->findChild<QTableView*>(QStringLiteral("Grid"));
        auto* ok = window->findChild<QPushButton*>(QStringLiteral("OkButton"));
        ASSERT_TRUE(grid && ok);
        QAbstractItemModel* model = grid->model();
        grid->selectionModel()->clear();
        for (int row = 0; row < model->rowCount(); ++row) {
            const QString code = model->index(row, 0).data().toString();
            if (offered)
                offered->append(code);
            if (codes.contains(code))
                grid->selectionModel()->select(model->index(row, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
        }
        ok->click();
    });
}

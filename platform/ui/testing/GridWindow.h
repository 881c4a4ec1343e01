#pragma once
// The window the grid tests type into: a grid of the tested class over a data source and an edit
// beside it that can take the focus away, shown and active with the grid focused, as a user meets it.

#include "platform/data/DataSource.h"

#include <QLineEdit>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>

// A test fixture base: the window goes before the test's own members (its data set and source), since
// the grid must never outlive what it shows.
template <class Grid>
class TGridWindowTest : public ::testing::Test
{
public:
    void TearDown() override { form.reset(); }

    std::unique_ptr<QWidget> form;
    Grid* grid = nullptr;
    QLineEdit* other = nullptr;

    // Builds the window anew over source; false when it never became active.
    bool ShowGridWindow(TDataSource* source, QSize formSize, QRect gridPlace, QRect otherPlace)
    {
        form.reset();
        form = std::make_unique<QWidget>();
        form->resize(formSize);
        grid = new Grid(form.get());
        grid->setGeometry(gridPlace);
        other = new QLineEdit(form.get());
        other->setGeometry(otherPlace);
        grid->SetDataSource(source);
        form->show();
        form->activateWindow();
        if (!QTest::qWaitForWindowActive(form.get()))
            return false;
        grid->setFocus();
        return true;
    }
};

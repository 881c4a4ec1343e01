#pragma once
// A window with a searching grid over a small in-memory table of people, and the user's keys.

#include "shared/data/tests/TestSupport.h"
#include "shared/grids/DBLocateGrid.h"

#include "platform/data/DataSource.h"
#include "platform/ui/testing/GridWindow.h"
#include "platform/ui/testing/TypeText.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

class GridFixture : public TGridWindowTest<TDBLocateGrid>
{
public:
    // N, NAME, CITY, SUM; NAME is column 1.
    void SetUp() override
    {
        open(MakeTable({{"N", ftInteger}, {"NAME", ftString, 20}, {"CITY", ftString, 20}, {"SUM", ftFloat}},
                       {{1, "Андреев", "Москва", 10.5},
                        {2, "Борисов", "Тверь", 20},
                        {3, "Иванов", "Омск", 30},
                        {4, "иванова", "Казань", 40},
                        {5, "Ивашин", "Москва", 50},
                        {6, "Петров", "Тула", 60},
                        {7, "Сидоров", "Москва", 70}}));
    }

    void open(std::unique_ptr<TkvMemoryData> data)
    {
        form.reset();
        table = std::move(data);
        source = std::make_unique<TDataSource>(table.get());
        ASSERT_TRUE(ShowGridWindow(source.get(), {640, 400}, {10, 10, 560, 300}, {10, 360, 100, 24}));
    }

    static void key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), modifiers);
    }
    static void type(const char* text) { TypeText(QApplication::focusWidget(), QString::fromUtf8(text)); }

    int current() const { return table->FieldByName("N")->AsInteger(); }
    void moveTo(int n)
    {
        table->First();
        while (!table->Eof() && current() != n)
            table->Next();
    }
    // The grid's own search edit on the window, when it made one.
    QLineEdit* searchEdit() const { return form->findChild<QLineEdit*>(QStringLiteral("LocateEdit")); }
    bool searchShown() const { return searchEdit() && searchEdit()->isVisible(); }

    std::unique_ptr<TkvMemoryData> table;
    std::unique_ptr<TDataSource> source;
};

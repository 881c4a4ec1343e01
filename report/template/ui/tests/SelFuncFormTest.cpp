/*
 * Drives the function picker without its modal loop: the form is shown, clicked or signalled, and
 * its result and stored code are read directly. The placement rule is a static function, so it is
 * tested with made-up screens and no window.
 */
#include "report/template/ui/SelFuncForm.h"

#include "report/template/CellFunctions.h"

#include <QListWidget>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// visualItemRect gives viewport coordinates, so the click goes to the viewport and not to the list
// itself. The form must be shown first, so that the rows are laid out.
void ClickRow(TSelFuncForm& form, int row)
{
    const QRect rect = form.FuncList->visualItemRect(form.FuncList->item(row));
    QTest::mouseClick(form.FuncList->viewport(), Qt::LeftButton, {}, rect.center());
}

} // namespace

TEST(SelFuncForm, ListsThePickerFunctionsInOrder)
{
    TSelFuncForm form;
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Выбор функции"));
    EXPECT_TRUE(form.windowFlags() & Qt::FramelessWindowHint);
    // Stops the test on a wrong count, as row 36 below might not exist.
    ASSERT_EQ(form.FuncList->count(), 37);
    EXPECT_EQ(form.FuncList->item(0)->text(), QStringLiteral("Нет"));
    EXPECT_EQ(form.FuncList->item(1)->text(), QStringLiteral("Копировать"));
    EXPECT_EQ(form.FuncList->item(36)->text(), QStringLiteral("Рисунок"));
}

TEST(SelFuncForm, ClickEnterAndCancel)
{
    {
        TSelFuncForm form;
        form.show();
        ClickRow(form, 5);   // "Округлить"
        EXPECT_EQ(form.result(), QDialog::Accepted);
        EXPECT_EQ(form.SelectedCode, 16);
    }
    {
        TSelFuncForm form;
        // Starts from another code, so that the 0 expected below can only come from the pick.
        form.SelectedCode = 16;
        form.show();
        form.FuncList->setCurrentRow(0);
        emit form.FuncList->itemActivated(form.FuncList->currentItem());   // Enter on "Нет"
        EXPECT_EQ(form.result(), QDialog::Accepted);
        EXPECT_EQ(form.SelectedCode, 0);
    }
    {
        TSelFuncForm form;
        form.show();
        form.CancelButton->click();
        EXPECT_EQ(form.result(), QDialog::Rejected);
    }
}

TEST(SelFuncForm, OpensAtTheMouseKeptOnTheScreen)
{
    const QRect screen(0, 0, 1920, 1080);
    const QSize window(200, 300);
    EXPECT_EQ(TSelFuncForm::PickerPosition({100, 100}, window, screen), QPoint(100, 100));
    // near the bottom right corner: 20 pixels above the bottom edge, flush with the right edge
    EXPECT_EQ(TSelFuncForm::PickerPosition({1900, 1070}, window, screen), QPoint(1720, 760));
}

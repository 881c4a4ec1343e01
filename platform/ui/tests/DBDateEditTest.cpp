// The data-aware date editor: an empty date shows blank, a chosen date starts the edit and is
// written when the focus moves on or the record posts, Delete empties the date, and a date that
// cannot change shows its value again; the calendar button has a hint of its own.

#include "GridTestSupport.h"

#include "platform/data/DataSource.h"
#include "platform/ui/DBDateEdit.h"

#include <QApplication>
#include <QHelpEvent>
#include <QLineEdit>
#include <QTest>
#include <QToolTip>
#include <gtest/gtest.h>

namespace {

class DBDateEditTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        table = numberedTable(2);
        source = std::make_unique<TDataSource>(table.get());
        window = std::make_unique<QWidget>();
        edit = new TDBDateEdit(window.get());
        edit->SetDataSource(source.get());
        edit->SetDataField(QStringLiteral("BORN"));
        edit->setGeometry(10, 10, 160, 24);
        other = new QLineEdit(window.get());
        other->setGeometry(10, 50, 100, 24);
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        edit->setFocus();
    }
    QVariant born() const { return table->FieldByName("BORN")->AsVariant(); }

    std::unique_ptr<TTestDataSet> table;
    std::unique_ptr<TDataSource> source;
    std::unique_ptr<QWidget> window;
    TDBDateEdit* edit = nullptr;
    QLineEdit* other = nullptr;
};

TEST_F(DBDateEditTest, AnEmptyDateIsBlankAndAChosenOneIsWrittenOnLeaving)
{
    EXPECT_TRUE(edit->IsEmpty());
    EXPECT_EQ(edit->text().trimmed(), QString());
    edit->setDate(QDate(2024, 3, 15));
    EXPECT_EQ(table->State(), dsEdit);
    EXPECT_FALSE(born().isValid());   // not yet written
    other->setFocus();
    EXPECT_EQ(born().toDate(), QDate(2024, 3, 15));
    table->Post();

    table->Next();
    EXPECT_TRUE(edit->IsEmpty());
    table->Prior();
    EXPECT_EQ(edit->date(), QDate(2024, 3, 15));
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_Delete);
    table->Post();   // a post asks for the pending date
    EXPECT_FALSE(born().isValid());
}

TEST_F(DBDateEditTest, ADateThatCannotChangeShowsItsValueAgain)
{
    table->FieldByName("BORN")->ReadOnly = true;
    edit->setDate(QDate(2024, 3, 15));
    EXPECT_TRUE(edit->IsEmpty());
    EXPECT_EQ(table->State(), dsBrowse);
}

TEST_F(DBDateEditTest, TheCalendarButtonShowsItsOwnHintAndTheTextTheEditorsHint)
{
    edit->setToolTip(QStringLiteral("Дата выдачи"));
    edit->ButtonHint = QStringLiteral("Календарь");
    const QRect button = edit->ButtonRect();
    ASSERT_FALSE(button.isEmpty());
    EXPECT_GT(button.left(), edit->width() / 2);   // the drop-down button, not the text
    const auto hintAt = [&](QPoint pos) {
        QToolTip::hideText();
        QHelpEvent help(QEvent::ToolTip, pos, edit->mapToGlobal(pos));
        QApplication::sendEvent(edit, &help);
        return QToolTip::text();
    };
    EXPECT_EQ(hintAt(button.center()), QStringLiteral("Календарь"));
    EXPECT_EQ(hintAt(QPoint(5, edit->height() / 2)), QStringLiteral("Дата выдачи"));
    edit->ButtonHint.clear();
    EXPECT_EQ(hintAt(button.center()), QStringLiteral("Дата выдачи"));
}

}   // namespace

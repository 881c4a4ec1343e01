// The data-aware edit and memo: they follow the current record, typing starts the edit, leaving for
// another control writes, Escape gives the typing up, and a field that cannot change refuses keys.
// The edit shows a memo field's text, not the field's "(Memo)" label.

#include "GridTestSupport.h"

#include "platform/data/DataSource.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/DBMemo.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QToolTip>
#include <gtest/gtest.h>

namespace {

// One case runs for the edit and for the memo through these.
struct Control
{
    const char* what;
    std::function<QWidget*(QWidget* parent, TDataSource* source)> make;
    std::function<QString(QWidget*)> text;
};

const Control controls[] = {
    {"edit",
     [](QWidget* parent, TDataSource* source) {
         auto* edit = new TDBEdit(parent);
         edit->SetDataSource(source);
         edit->SetDataField(QStringLiteral("NAME"));
         return static_cast<QWidget*>(edit);
     },
     [](QWidget* w) { return static_cast<TDBEdit*>(w)->text(); }},
    {"memo",
     [](QWidget* parent, TDataSource* source) {
         auto* memo = new TDBMemo(parent);
         memo->SetDataSource(source);
         memo->SetDataField(QStringLiteral("NAME"));
         return static_cast<QWidget*>(memo);
     },
     [](QWidget* w) { return static_cast<TDBMemo*>(w)->toPlainText(); }},
};

class DBEditTest : public ::testing::Test
{
public:
    void make(const Control& control)
    {
        window.reset();
        table = numberedTable(3);
        source = std::make_unique<TDataSource>(table.get());
        window = std::make_unique<QWidget>();
        widget = control.make(window.get(), source.get());
        widget->setGeometry(10, 10, 200, 60);
        other = new QLineEdit(window.get());
        other->setGeometry(10, 100, 100, 24);
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        widget->setFocus();
    }
    QString name() const { return table->FieldByName("NAME")->AsString(); }

    std::unique_ptr<TTestDataSet> table;
    std::unique_ptr<TDataSource> source;
    std::unique_ptr<QWidget> window;
    QWidget* widget = nullptr;
    QLineEdit* other = nullptr;
};

TEST_F(DBEditTest, FollowsTheRecordAndWritesWhenTheFocusMovesOn)
{
    for (const Control& control : controls) {
        SCOPED_TRACE(control.what);
        make(control);
        EXPECT_EQ(control.text(widget), "Имя 1");
        table->Next();
        EXPECT_EQ(control.text(widget), "Имя 2");

        QTest::keyClick(widget, Qt::Key_End);
        QTest::keyClicks(widget, QStringLiteral("a"));
        EXPECT_EQ(table->State(), dsEdit);
        EXPECT_EQ(name(), "Имя 2");   // not yet written
        other->setFocus();
        EXPECT_EQ(name(), "Имя 2a");

        widget->setFocus();
        QTest::keyClicks(widget, QStringLiteral("b"));
        table->Post();   // a post asks for the pending text
        EXPECT_EQ(table->Stored(1, "NAME"), "Имя 2ab");
    }
}

TEST_F(DBEditTest, EscapeGivesTheTypingUp)
{
    for (const Control& control : controls) {
        SCOPED_TRACE(control.what);
        make(control);
        QTest::keyClicks(widget, QStringLiteral("x"));
        QTest::keyClick(widget, Qt::Key_Escape);
        EXPECT_EQ(control.text(widget), "Имя 1");
        other->setFocus();
        EXPECT_EQ(name(), "Имя 1");
    }
}

// NAME holds 20 characters: the 21st is not taken, so no longer text ever reaches the database.
TEST_F(DBEditTest, AStringFieldsEditTakesNoMoreCharactersThanTheFieldHolds)
{
    make(controls[0]);
    auto* edit = static_cast<TDBEdit*>(widget);
    QTest::keyClicks(edit, QString(21, QLatin1Char('x')));
    EXPECT_EQ(edit->text(), QStringLiteral("Имя 1") + QString(15, QLatin1Char('x')));
}

TEST_F(DBEditTest, AFieldThatCannotChangeRefusesTyping)
{
    for (const Control& control : controls) {
        SCOPED_TRACE(control.what);
        make(control);
        table->FieldByName("NAME")->ReadOnly = true;
        QTest::keyClicks(widget, QStringLiteral("x"));
        QTest::keyClick(widget, Qt::Key_Backspace);
        EXPECT_EQ(control.text(widget), "Имя 1");
        EXPECT_EQ(table->State(), dsBrowse);
    }
}

// Letters typed into a number's edit are refused at once, with the platform's message.
TEST_F(DBEditTest, ANumbersEditRefusesLettersAsTheyAreTyped)
{
    make(controls[0]);
    auto* edit = static_cast<TDBEdit*>(widget);
    edit->SetDataField(QStringLiteral("N"));
    QTest::keyClick(edit, Qt::Key_End);
    QTest::keyClicks(edit, QStringLiteral("9x5"));
    EXPECT_EQ(edit->text(), "195");
    EXPECT_EQ(QToolTip::text(), "«19x» не является целым числом");
    other->setFocus();
    EXPECT_EQ(table->FieldByName("N")->AsInteger(), 195);
}

TEST_F(DBEditTest, AMemoFieldShowsAndTakesItsText)
{
    table = std::make_unique<TTestDataSet>(std::vector<TTestDataSet::Column>{{"NOTE", ftMemo}},
                                           std::vector<QVariantList>{{QStringLiteral("Разрыв трубы")}, {QVariant()}});
    table->Open();
    source = std::make_unique<TDataSource>(table.get());
    window = std::make_unique<QWidget>();
    auto* edit = new TDBEdit(window.get());
    edit->SetDataSource(source.get());
    edit->SetDataField(QStringLiteral("NOTE"));
    other = new QLineEdit(window.get());
    other->move(0, 40);
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    EXPECT_EQ(edit->text(), QStringLiteral("Разрыв трубы"));
    table->Next();
    EXPECT_EQ(edit->text(), QString());
    edit->setFocus();
    QTest::keyClicks(edit, QStringLiteral("N 2"));
    other->setFocus();
    EXPECT_EQ(table->FieldByName("NOTE")->AsString(), QStringLiteral("N 2"));
}

}   // namespace

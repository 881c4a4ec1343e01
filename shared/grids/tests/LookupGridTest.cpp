// The lookup controls and their drop-down list: finding the current value, taking and clearing a
// value, the list's size and place, and the edit's Enter, validation and colours.

#include "shared/data/tests/TestSupport.h"
#include "shared/grids/LookupGrid.h"

#include "platform/data/DataSet.h"
#include "platform/data/DataSource.h"
#include "platform/ui/InplaceEdit.h"
#include "platform/ui/testing/ModalWindows.h"

#include <QApplication>
#include <QHeaderView>
#include <QScreen>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

std::vector<QVariantList> regions(int count)
{
    std::vector<QVariantList> rows = {{"0101", "Москва"}, {"01", "Московская обл."}, {"0102", "Тверь"},
                                      {"02", "Омск"},     {"03", "Тула"}};
    for (int i = static_cast<int>(rows.size()); i < count; ++i)
        rows.push_back({QStringLiteral("9%1").arg(i, 3, 10, QLatin1Char('0')), QStringLiteral("Край %1").arg(i)});
    rows.resize(count);
    return rows;
}

class LookupFixture : public ::testing::Test
{
public:
    void SetUp() override { make(5); }

    void make(int regionCount)
    {
        window.reset();
        picker.reset();
        refs = MakeTable({{"KOD", ftString, 10}, {"NAME", ftString, 40}}, regions(regionCount));
        refSource = std::make_unique<TDataSource>(refs.get());
        target = MakeTable({{"ID", ftInteger}, {"REG", ftString, 10}, {"REGNAME", ftString, 40}, {"D", ftDate}},
                           {{1, "01", "Московская обл.", QVariant()}});
        targetSource = std::make_unique<TDataSource>(target.get());

        picker = std::make_unique<TLookupForm>();
        picker->resize(300, 200);
        list = new TLookupList(picker.get());
        auto* layout = new QVBoxLayout(picker.get());
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(list);
        list->ReadOnly = true;
        list->LocEnabled = true;
        list->SetLocNameFields(QStringLiteral("NAME"));
        list->SetDataSource(refSource.get());
        list->FieldPair = QStringLiteral("REG,KOD");
        list->TargetSource = targetSource.get();

        window = std::make_unique<QWidget>();
        window->resize(400, 300);
        edit = new TLookupEdit(window.get());
        edit->setGeometry(10, 10, 200, 24);
        edit->SetDataSource(targetSource.get());
        edit->SetDataField(QStringLiteral("REGNAME"));
        edit->OnSelectedList = [this](QObject* sender, TLookupList*& chosen) {
            ++asked;
            EXPECT_EQ(sender, edit);
            chosen = list;
        };
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        edit->setFocus();
    }

    QString refKod() const { return refs->FieldByName("KOD")->AsString(); }
    QVariant reg() const { return target->FieldByName("REG")->AsVariant(); }
    void moveRefsTo(const QString& kod)
    {
        refs->First();
        while (!refs->Eof() && refKod() != kod)
            refs->Next();
    }
    // Opens the list from the edit, runs inside while it shows, and closes it unless inside did.
    void whileShown(const std::function<void()>& inside, const QString& startText = QString())
    {
        WhenModal([&](QWidget*) {
            inside();
            if (picker->isVisible())
                list->CloseUp(false);
        });
        edit->ShowLookupList(startText);
    }
    void clickRow(const QString& kod)
    {
        moveRefsTo(kod);
        const int row = list->DataLink().ActiveRecord();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(list->model()->index(row, 0)).center());
    }

    std::unique_ptr<TkvMemoryData> refs;
    std::unique_ptr<TDataSource> refSource;
    std::unique_ptr<TkvMemoryData> target;
    std::unique_ptr<TDataSource> targetSource;
    std::unique_ptr<TLookupForm> picker;
    TLookupList* list = nullptr;
    std::unique_ptr<QWidget> window;
    TLookupEdit* edit = nullptr;
    int asked = 0;
};

TEST_F(LookupFixture, OpensOnTheFirstRowThatBeginsWithTheCurrentValue)
{
    struct Case
    {
        const char* what;
        QVariant value;
        const char* expected;
    };
    const Case cases[] = {
        {"a prefix of several codes: the first, not the exact match further down", "01", "0101"},
        {"another case of letters", "0102", "0102"},
        {"no code begins with it: the position stays", "77", "03"},
        {"an empty value finds nothing", QVariant(), "03"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        target->Edit();
        target->FieldByName("REG")->SetAsVariant(c.value);
        target->Post();
        moveRefsTo(QStringLiteral("03"));
        QString seen;
        whileShown([&] {
            seen = refKod();
            EXPECT_EQ(list->CallingEdit(), edit);
            EXPECT_EQ(list->DisplayField(), target->FieldByName("REGNAME"));
            EXPECT_EQ(list->TargetField(), target->FieldByName("REG"));
            EXPECT_EQ(list->SourceField(), refs->FieldByName("KOD"));
        });
        EXPECT_EQ(seen, QString::fromUtf8(c.expected));
        EXPECT_EQ(reg(), c.value);   // closed without taking
        EXPECT_FALSE(list->isVisible());
    }
}

TEST_F(LookupFixture, EnterOrAClickTakesTheRowEscapeDoesNot)
{
    struct Case
    {
        const char* what;
        std::function<void(LookupFixture&)> act;
        const char* expected;
    };
    const Case cases[] = {
        {"Enter", [](LookupFixture& f) { f.moveRefsTo("02"); QTest::keyClick(f.list, Qt::Key_Return); }, "02"},
        {"Escape", [](LookupFixture& f) { f.moveRefsTo("02"); QTest::keyClick(f.list, Qt::Key_Escape); }, "01"},
        {"a click on a row", [](LookupFixture& f) { f.clickRow("03"); }, "03"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        whileShown([&] { c.act(*this); });
        EXPECT_EQ(reg().toString(), QString::fromUtf8(c.expected));
        EXPECT_EQ(target->State(), dsBrowse);   // posted
        EXPECT_EQ(picker->result(), c.expected == QStringLiteral("01") ? QDialog::Rejected : QDialog::Accepted);
    }
}

TEST_F(LookupFixture, TypedStartTextContinuesInTheListAndTheEditShowsTheDisplayText)
{
    edit->setText(QStringLiteral("тв"));
    QString seen;
    whileShown([&] {
        seen = refKod();
        EXPECT_EQ(list->StartText(), "тв");
        QTest::keyClick(list, Qt::Key_Return);
    }, QStringLiteral("тв"));
    EXPECT_EQ(seen, "0102");
    EXPECT_EQ(reg().toString(), "0102");
    EXPECT_EQ(edit->text(), "Московская обл.");
    EXPECT_TRUE(edit->isModified());
}

TEST_F(LookupFixture, ClearValueWritesNullAndLeavesAReadOnlyDisplayField)
{
    for (const bool readOnly : {false, true}) {
        SCOPED_TRACE(readOnly ? "read-only display field" : "display field");
        SetUp();
        target->FieldByName("REGNAME")->ReadOnly = readOnly;
        whileShown([&] { list->ClearValue(); });
        EXPECT_TRUE(target->FieldByName("REG")->IsNull());
        EXPECT_EQ(target->FieldByName("REGNAME")->IsNull(), !readOnly);
        EXPECT_EQ(target->State(), dsBrowse);
        EXPECT_FALSE(picker->isVisible());
        EXPECT_EQ(edit->text(), readOnly ? "Московская обл." : "");   // the field's text once posted
    }
}

TEST_F(LookupFixture, AFailedOrImpossibleTakeLeavesTheRecord)
{
    struct Case
    {
        const char* what;
        const char* pair;
        bool failPost;
    };
    const Case cases[] = {
        {"no such target field", "NOPE,KOD", false},
        {"only a target named", "REG", false},
        {"the post fails", "REG,KOD", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        list->FieldPair = QString::fromUtf8(c.pair);
        if (c.failPost)
            target->BeforePost = [](TDataSet*) { throw Exception(QStringLiteral("отказ")); };
        whileShown([&] {
            moveRefsTo(QStringLiteral("02"));
            QTest::keyClick(list, Qt::Key_Return);
        });
        EXPECT_EQ(reg().toString(), "01");
        EXPECT_EQ(target->State(), dsBrowse);
    }
}

TEST_F(LookupFixture, AShortListShrinksToItsRowsALongOneKeeps400Pixels)
{
    int shortHeight = 0;
    whileShown([&] { shortHeight = picker->height(); });
    EXPECT_LT(shortHeight, 400);
    const int rows = list->horizontalHeader()->sizeHint().height() + 5 * list->verticalHeader()->defaultSectionSize();
    EXPECT_EQ(list->contentsRect().height(), rows);

    make(100);
    int longHeight = 0;
    whileShown([&] { longHeight = picker->height(); });
    EXPECT_EQ(longHeight, 400);
}

TEST_F(LookupFixture, TheListOpensUnderTheEditOrAboveItNearTheScreensBottom)
{
    const QRect screen = edit->screen()->geometry();
    struct Case
    {
        const char* what;
        QPoint editAt;   // where the edit's window goes
        bool above;
    };
    const Case cases[] = {
        {"top of the screen", QPoint(screen.left(), screen.top()), false},
        {"bottom of the screen", QPoint(screen.left(), screen.bottom() - 60), true},
        {"right edge", QPoint(screen.right() - 100, screen.top()), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        window->move(c.editAt);
        QRect placed;
        whileShown([&] { placed = picker->frameGeometry(); });
        const QRect control(edit->mapToGlobal(QPoint(0, 0)), edit->size());
        if (c.above)
            EXPECT_LE(placed.bottom(), control.top());
        else
            EXPECT_EQ(placed.top(), control.bottom() + 1);
        EXPECT_LE(placed.right(), screen.right());
        EXPECT_GE(placed.left(), screen.left());
    }
}

// The list goes above the edit once its bottom would come within 20 pixels of the screen's bottom.
TEST_F(LookupFixture, TheListKeepsTwentyPixelsFromTheScreensBottom)
{
    const QRect screen = edit->screen()->geometry();
    window->move(screen.topLeft());
    QRect placed;
    whileShown([&] { placed = picker->frameGeometry(); });
    const int room = screen.bottom() + 1 - 20 - (placed.top() + placed.height());
    for (const auto& [shift, above] : {std::pair{room, false}, std::pair{room + 1, true}}) {
        SCOPED_TRACE(shift);
        window->move(screen.left(), screen.top() + shift);
        whileShown([&] { placed = picker->frameGeometry(); });
        const QRect control(edit->mapToGlobal(QPoint(0, 0)), edit->size());
        if (above)
            EXPECT_LE(placed.bottom(), control.top());
        else
            EXPECT_EQ(placed.top(), control.bottom() + 1);
    }
}

TEST_F(LookupFixture, EnterInTheEditOnlyOpensTheListOnce)
{
    WhenModal([&](QWidget*) {
        edit->ShowLookupList();   // the list already shows: ignored
        list->CloseUp(false);
    });
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(edit->text(), "Московская обл.");
    EXPECT_EQ(window->focusWidget(), edit);

    // A handler that fails or gives no list opens nothing.
    edit->OnSelectedList = [](QObject*, TLookupList*&) { throw Exception(QStringLiteral("нет")); };
    EXPECT_NO_THROW(edit->ShowLookupList());
    edit->OnSelectedList = [](QObject*, TLookupList*& chosen) { chosen = nullptr; };
    EXPECT_NO_THROW(edit->ShowLookupList());
}

TEST_F(LookupFixture, TheGridOpensTheListInItsCellEditorAndAClickReturnsTheFocus)
{
    auto* grid = new TLookupGrid(window.get());
    grid->setGeometry(10, 50, 380, 200);
    grid->SetDataSource(targetSource.get());
    grid->show();
    grid->SetSelectedIndex(1);
    grid->setFocus();
    grid->OnSelectedList = [this](QObject*, TLookupList*& chosen) { chosen = list; };
    QWidget* calling = nullptr;
    TField* display = nullptr;
    WhenModal([&](QWidget*) {
        calling = list->CallingEdit();
        display = list->DisplayField();
        clickRow(QStringLiteral("0102"));
    });
    grid->ShowLookupList();
    ASSERT_NE(grid->InplaceEditor(), nullptr);
    EXPECT_EQ(calling, grid->InplaceEditor());
    EXPECT_EQ(display, target->FieldByName("REG"));
    EXPECT_EQ(reg().toString(), "0102");
    EXPECT_EQ(window->focusWidget(), grid);
}

// Enter (and Ctrl+Space where asked) outside the cell editor opens the grid's list; a grid not set
// for it, or a column with no list, keeps Enter's usual meaning.
TEST_F(LookupFixture, AGridSetToPickByKeyOpensItsListOnEnterOrCtrlSpace)
{
    auto* grid = new TLookupGrid(window.get());
    grid->setGeometry(10, 50, 380, 200);
    grid->SetDataSource(targetSource.get());
    grid->show();
    grid->SetSelectedIndex(1);
    grid->setFocus();
    int offered = 0;
    bool hasList = true;
    grid->OnSelectedList = [&](QObject*, TLookupList*& chosen) {
        ++offered;
        chosen = hasList ? list : nullptr;
    };
    const auto press = [&](Qt::Key key, Qt::KeyboardModifiers modifiers) {
        grid->SetEditorMode(false);
        grid->setFocus();
        int shown = 0;
        WhenModal([&](QWidget*) { ++shown; QTest::keyClick(list, Qt::Key_Escape); });
        QTest::keyClick(grid, key, modifiers);
        ForgetModalWatches();
        return shown;
    };
    EXPECT_EQ(press(Qt::Key_Return, Qt::NoModifier), 0);
    EXPECT_EQ(offered, 0);
    grid->ListOnEnter = true;
    EXPECT_EQ(press(Qt::Key_Return, Qt::NoModifier), 1);
    EXPECT_EQ(press(Qt::Key_Space, Qt::ControlModifier), 0);
    grid->ListOnCtrlSpace = true;
    EXPECT_EQ(press(Qt::Key_Space, Qt::ControlModifier), 1);
    EXPECT_EQ(target->FieldByName("REGNAME")->AsString(), QStringLiteral("Московская обл."));   // no space typed
    hasList = false;
    offered = 0;
    EXPECT_EQ(press(Qt::Key_Return, Qt::NoModifier), 0);
    EXPECT_EQ(offered, 1);
}

TEST_F(LookupFixture, EnterInTheMemoOpensTheListWithoutANewLine)
{
    auto* memo = new TLookupDBMemo(window.get());
    memo->setGeometry(10, 50, 200, 80);
    memo->SetDataSource(targetSource.get());
    memo->SetDataField(QStringLiteral("REGNAME"));
    memo->show();
    memo->setFocus();
    QObject* sender = nullptr;
    memo->OnSelectedList = [&](QObject* from, TLookupList*& chosen) {
        sender = from;
        chosen = list;
    };
    WhenModal([&](QWidget*) {
        moveRefsTo(QStringLiteral("03"));
        QTest::keyClick(list, Qt::Key_Return);
    });
    QTest::keyClick(memo, Qt::Key_Return);
    EXPECT_EQ(sender, memo);
    EXPECT_EQ(reg().toString(), "03");
    EXPECT_EQ(memo->toPlainText(), "Московская обл.");
}

TEST_F(LookupFixture, DisplayFieldsAndTitlesMakeTheColumns)
{
    list->SetDisplayFields(QStringLiteral("NAME;NOPE;KOD"));
    ASSERT_EQ(list->Columns().Count(), 2);
    EXPECT_EQ(list->Columns()[0]->FieldName(), "NAME");
    EXPECT_EQ(list->Columns()[1]->FieldName(), "KOD");
    list->SetTitles(QStringLiteral("\"Название региона\""));
    EXPECT_EQ(list->Columns()[0]->Title(), "Название региона");
    EXPECT_EQ(list->Columns()[0]->TitleAlignment(), taCenter);
    EXPECT_EQ(list->Columns()[1]->Title(), "KOD");   // no item: keeps its title
    list->SetTitles(QString());
    EXPECT_EQ(list->Columns()[0]->Title(), " ");
    EXPECT_EQ(list->Columns()[1]->Title(), " ");
}

TEST_F(LookupFixture, AnUntouchedDateMaskIsValidAndLeavesTheDateEmpty)
{
    target->FieldByName("D")->EditMask = QStringLiteral("!99/99/0000;1; ");
    edit->SetDataField(QStringLiteral("D"));
    struct Case
    {
        const char* what;
        const char* typed;
        const char* error;   // empty: written
        const char* date;
    };
    const Case cases[] = {
        {"typed and erased", "", "", ""},
        {"a whole date", "12032024", "", "12.03.2024"},
        {"half a date", "120", "Неверно введено значение. Нажмите Esc, чтобы отменить изменения", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        target->Cancel();
        edit->setFocus();
        edit->home(false);
        QTest::keyClicks(edit, QStringLiteral("1"));
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, QString::fromUtf8(c.typed));
        EXPECT_EQ(ErrorOf([&] { edit->UpdateRecord(); }), QString::fromUtf8(c.error));
        EXPECT_EQ(target->FieldByName("D")->AsString(), QString::fromUtf8(c.date));
        QTest::keyClick(edit, Qt::Key_Escape);
    }
}

TEST_F(LookupFixture, TheEditTakesTheButtonFaceWhenReadOnlyOrDisabled)
{
    const QColor window = QApplication::palette().color(QPalette::Base);
    const QColor face = QApplication::palette().color(QPalette::Button);
    auto* readOnly = new TLookupEdit(this->window.get());
    readOnly->setReadOnly(true);
    readOnly->show();   // first show: the window has set it up
    EXPECT_EQ(readOnly->palette().color(QPalette::Base), face);

    EXPECT_EQ(edit->palette().color(QPalette::Base), window);
    edit->setEnabled(false);
    EXPECT_EQ(edit->palette().color(QPalette::Base), face);
    edit->setEnabled(true);
    EXPECT_EQ(edit->palette().color(QPalette::Base), window);
}

}   // namespace

// The register of issued limits offscreen against the test database: Ввод, marks, the picker and
// the prints' period, with a double of the summary limits window recording how it is opened.
// The picture of the register:
//   VESTRA_SCREENSHOTS=docs QT_QPA_PLATFORM=offscreen build/bin/limit_limits_tests --gtest_filter='*RegisterPicture*'

#include "EngineReportCapture.h"
#include "MessageBoxWatch.h"
#include "WasteFixture.h"

#include "modules/waste/ui/SiblingLibraries.h"
#include "modules/waste/ui/WasteOpeners.h"
#include "modules/waste/ui/limits/ListLimitWnd.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/forms/DTree.h"
#include "shared/grids/KVGrid.h"

#include "platform/text/Encoding.h"
#include "platform/ui/testing/TypeText.h"

#include <QAction>
#include <QApplication>
#include <QToolButton>
#include <QMenu>
#include <QTest>
#include <QTimer>

using namespace waste;

namespace {

// Drives the register window through its actions and public members, with no user at hand, and
// checks the window's own state, the database and the texts of the boxes it shows. The suite
// inserts two limits of two enterprises once, and the tests build their windows over these rows.
// The opener double appends to this list, which is emptied before each test, so a test can read
// how often the summary window was asked for and with what arguments. WS is state shared between
// the tests and the window: a test sets the enterprise, the user or the read-only flag there, and
// a print leaves its period in it.
QStringList SummaryCalls;

class ListLimitWindowsTest : public WasteFixture
{
public:
    // The rows go in once for all the tests here, so a test that needs more rows of its own adds
    // them and deletes them at its end. Limit 9300 has the full chain below it: waste 9302,
    // supplier row 9303 for 2025 and an amount of 1.5. Limit 9301 has none of these.
    static void SetUpTestSuite()
    {
        WasteFixture::SetUpTestSuite();
        // The statements run in this order because the later rows refer to the earlier ones by ID:
        // 9302 and 9303 to limit 9300, and the purpose row to 9303 through IDM.
        for (const char* statement : {
                 "insert into WASTE_PMAIN (ID, KODP, REG, NOLIMIT, LIMN, LIMD1, LIMD2, LIMD3) values (9300, '0000001', '46', 0, "
                 "'Л-1', '2024-01-01', '2026-12-31', '2024-02-10')",
                 "insert into WASTE_PMAIN (ID, KODP, REG, NOLIMIT, LIMN, LIMD1, LIMD2, LIMD3) values (9301, '0000002', '46', 0, "
                 "'Л-2', '2023-01-01', '2023-12-31', '2024-05-15')",
                 "insert into LIMIT_PHSV (ID, ID_LIMIT, YEAR_, WKIND, ID_WASTE, KTV, NKTV, NORML) values (9302, 9300, 3, 1, 72, "
                 "'40211001624', 'Спецодежда', 4)",
                 "insert into WASTE_SUPPLIERS (ID, IDM, ID_LIMIT, YEAR_, ID_POLIG) values (9303, 72, 9300, 2025, 81)",
                 "insert into WASTE_PURPOSES (IDM, KCP, FACT) values (9303, 3, 1.5)",
             })
            Database->Exec(QString::fromUtf8(statement));
        // Without the commit the rows would stay inside this transaction, and work done in another
        // one could not see them.
        Database->Transaction().Commit();
    }

protected:
    void SetUp() override
    {
        UseHeadEnterprise();
        // The enterprise starts out empty, which the first half of the Add test depends on; a test
        // that needs one sets it itself.
        WS.Kodp.clear();
        SummaryCalls.clear();
        // The double joins its first two arguments with a bar. QVariantList::value gives an
        // invalid variant for a missing index, so "|" stands for two empty arguments as well as
        // for none at all. It answers with an empty string.
        RegisterOpener(QStringLiteral("ShowSummaryLimitWnd"), [](const QVariantList& args) {
            SummaryCalls << args.value(0).toString() + QLatin1Char('|') + args.value(1).toString();
            return QString();
        });
    }
    void TearDown() override
    {
        // The opener is registered by name outside the fixture, so it has to be taken back here or
        // it would outlast the test.
        UnregisterOpener(QStringLiteral("ShowSummaryLimitWnd"));
        FreeDataModule();
    }
};

// The same action is triggered twice, and only WS.Kodp differs. With it empty the double is not
// called; with 0000001 it is called once, and the enterprise is still 0000001 afterwards.
TEST_F(ListLimitWindowsTest, AddOpensTheSummaryWindowOnlyWithAnEnterprise)
{
    TListLimitWnd window(nullptr, 0);
    window.AddAct->trigger();
    EXPECT_TRUE(SummaryCalls.isEmpty());

    WS.Kodp = QStringLiteral("0000001");
    window.AddAct->trigger();
    EXPECT_EQ(SummaryCalls, QStringList{QStringLiteral("|")});
    EXPECT_EQ(WS.Kodp, QStringLiteral("0000001"));
}

// Goes through three outcomes of ToggleMark in turn: a first mark is taken silently, a row of
// another enterprise raises a question, and a row without a limit is refused with a message. Marks
// must hold just 9300 after each of them.
TEST_F(ListLimitWindowsTest, MarksAskForUnrelatedEnterprisesAndNeedALimit)
{
    TListLimitWnd window(nullptr, 0);
    ASSERT_TRUE(window.List->Locate(QStringLiteral("ID"), QStringLiteral("9300"), {}));
    window.ToggleMark();
    EXPECT_EQ(window.Marks, QStringList{QStringLiteral("9300")});
    {
        // The answer No must leave the second limit unmarked. The block ends this watch before the
        // next one is set up, so the two do not overlap.
        MessageBoxWatch watch(QMessageBox::No);
        ASSERT_TRUE(window.List->Locate(QStringLiteral("ID"), QStringLiteral("9301"), {}));
        window.ToggleMark();
        EXPECT_EQ(watch.Boxes.size(), 1);
        // value(0) gives an empty string if no box came up, so the check fails instead of reading
        // past the end of the list.
        EXPECT_TRUE(watch.Boxes.value(0).startsWith(QStringLiteral("Вопрос...|Выбранное предприятие не является")));
    }
    EXPECT_EQ(window.Marks, QStringList{QStringLiteral("9300")});

    // Widening the selection brings in enterprises that have no limit, such as 0000001001, which
    // the third step needs. The mark on 9300 has to survive this change of the list.
    window.ChooseSelection(TRegisterSelection::AllEnterprises);
    MessageBoxWatch watch;
    ASSERT_TRUE(window.List->Locate(QStringLiteral("KODP"), QStringLiteral("0000001001"), {}));
    window.ToggleMark();
    EXPECT_EQ(watch.Boxes, QStringList{QStringLiteral("Сообщение...|Нет лимита на размещение отходов для Цех аммиака")});
    EXPECT_EQ(window.Marks, QStringList{QStringLiteral("9300")});
}

// Moving to a limit must refill the wastes grid and rename its yearly columns from the dates of
// that limit, with no call in between.
TEST_F(ListLimitWindowsTest, WastesAndYearlyTitlesFollowTheRow)
{
    TListLimitWnd window(nullptr, 0);
    ASSERT_TRUE(window.List->Locate(QStringLiteral("ID"), QStringLiteral("9300"), {}));
    // The term runs from 2024 to 2026, three years: column 7 names its first day and column 9 its
    // last.
    EXPECT_EQ(window.WasteGrid->Column(7)->Title(), QStringLiteral("c 01.01.2024, т."));
    EXPECT_EQ(window.WasteGrid->Column(9)->Title(), QStringLiteral("по 31.12.2026, т."));
    // The supplier row is for 2025, the second year of a term that starts in 2024, so its 1.5
    // comes out in SFACT02.
    EXPECT_DOUBLE_EQ(window.Wastes->FieldByName(QStringLiteral("SFACT02"))->AsFloat(), 1.5);
    // Buttons count from zero, so the third one sets kind 3. The only waste of the limit has WKIND
    // 1 and drops out, which is why SFACT then reads 0.
    window.KindButtons[2]->click();
    EXPECT_EQ(window.WasteKind, 3);
    EXPECT_DOUBLE_EQ(window.Wastes->FieldByName(QStringLiteral("SFACT"))->AsFloat(), 0);
    EXPECT_TRUE(window.GetNameCaption().endsWith(QStringLiteral(", все лимиты")));
}

TEST_F(ListLimitWindowsTest, PickerWithoutSelectionHidesSelectAndAnswersNothing)
{
    // Starts as true so that the test also fails when the timer never meets the window and the
    // value is never written.
    bool selectShown = true;
    QTimer closer;
    closer.setInterval(20);
    // The timer repeats, so ticks that come before the register is visible do no harm; a later one
    // finds it among the top-level widgets, notes the state of the action and closes it.
    QObject::connect(&closer, &QTimer::timeout, [&] {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* register_ = qobject_cast<TListLimitWnd*>(top); register_ && register_->isVisible()) {
                selectShown = register_->SelectAct->isVisible();
                register_->close();
            }
    });
    // It must be running before the picker is called, because the window is closed from inside
    // that call, when its event loop delivers the timeout.
    closer.start();
    EXPECT_TRUE(SelectIssuedLimit(QStringLiteral("9300"), true, false).isEmpty());
    EXPECT_FALSE(selectShown);
}

TEST_F(ListLimitWindowsTest, TitleClicksSortAndReverseTypingSearches)
{
    TListLimitWnd window(nullptr, 0);
    // Clicks a title and returns the name in the first row after it. It goes back to the first row
    // itself, so the answer does not depend on where the sort left the cursor.
    const auto firstName = [&window](int column) {
        window.ListGrid->OnTitleClick(window.ListGrid->Columns()[column]);
        window.List->First();
        return window.List->FieldByName(QStringLiteral("SNAZ"))->AsString();
    };
    EXPECT_EQ(firstName(4), QStringLiteral("АО \"Демохимзавод\""));
    EXPECT_EQ(firstName(4), QStringLiteral("ООО \"Полигон\""));   // the second click reverses
    EXPECT_EQ(firstName(4), QStringLiteral("АО \"Демохимзавод\""));
    EXPECT_EQ(firstName(1), QStringLiteral("АО \"Демохимзавод\""));   // image columns do not sort

    // The search works on the selected column, so the name column is chosen first. The list stands
    // on its first row, the АО, so typing has to move it; lower-case letters find the upper-case
    // ООО.
    window.ListGrid->SetSelectedIndex(4);
    TypeText(window.ListGrid, QStringLiteral("ооо"));
    EXPECT_EQ(window.List->FieldByName(QStringLiteral("SNAZ"))->AsString(), QStringLiteral("ООО \"Полигон\""));
}

// Each action is tried against its partner's double, and the document action first without any
// partner, when it may only show a message.
TEST_F(ListLimitWindowsTest, DocumentAndExcelActionsWithoutAndWithTheirPartners)
{
    TListLimitWnd window(nullptr, 0);
    ASSERT_TRUE(window.List->Locate(QStringLiteral("ID"), QStringLiteral("9300"), {}));
    {
        MessageBoxWatch watch;
        window.DocumentAct->trigger();   // no document flow library
        EXPECT_EQ(watch.Boxes, QStringList{QStringLiteral("Сообщение...|Модуль документооборота отсутствует или поврежден")});
    }
    // the document picker chooses document 77 for the enterprise of the row in the module's region
    static QString pickerFilter;
    // The double takes the place of the library function. It hands its choice back through the
    // buffer in the first argument, and it can write pickerFilter without a capture because that
    // variable is static.
    Siblings.PaperShowKl = [](unsigned char* result, const char*, const char*, const char*, const char* name, std::uint8_t,
                              std::uint8_t, const char* filter, const unsigned char*) {
        pickerFilter = QString::fromLatin1(name) + QLatin1Char('|') + QString::fromLatin1(filter);
        ToShortString(u"77", result);
    };
    window.DocumentAct->trigger();
    // Siblings outlives the test, so the pointer is cleared before the checks and later tests find
    // no picker again.
    Siblings.PaperShowKl = nullptr;
    // The filter begins with region 46 and enterprise 0000001, both taken from the row of limit
    // 9300.
    EXPECT_EQ(pickerFilter, QStringLiteral("DOCS_MAIN|46;0000001;4;"));
    EXPECT_EQ(DM->GetSqlValue(QStringLiteral("select ID_DOCS from WASTE_PMAIN where ID = 9300")), QStringLiteral("77"));
    // Storing the document must not move the list away from the limit it was chosen for.
    EXPECT_EQ(window.List->FieldByName(QStringLiteral("ID"))->AsString(), QStringLiteral("9300"));

    // The loader double answers "1" and loads nothing. That answer leads to the question, and Yes
    // to the question leads to one call of the summary double.
    RegisterOpener(QStringLiteral("ShowExcelLimitLoader"), [](const QVariantList&) { return QStringLiteral("1"); });
    {
        MessageBoxWatch watch(QMessageBox::Yes);
        window.ExcelLoadAct->trigger();
        EXPECT_EQ(watch.Boxes, QStringList{QStringLiteral("Вопрос...|Создать лимит для загруженного предприятия?")});
    }
    UnregisterOpener(QStringLiteral("ShowExcelLimitLoader"));
    EXPECT_EQ(SummaryCalls, QStringList{QStringLiteral("|")});
}

// The user is given access to 0000002 alone, so limit 9300 of 0000001 must hide the wastes and
// disable the limit action, while 9301 shows both.
TEST_F(ListLimitWindowsTest, WastesShowOnlyForEnterprisesTheUserMaySee)
{
    WS.HostUser = QStringLiteral("инспектор");
    DM->ExecSql(QStringLiteral("insert into USER_FACTORY_ACCESS (NAME, KODP) values ('инспектор', '0000002')"));
    TListLimitWnd window(nullptr, 0);
    for (const auto& [id, shown] : {std::pair{"9300", false}, std::pair{"9301", true}}) {
        ASSERT_TRUE(window.List->Locate(QStringLiteral("ID"), QString::fromLatin1(id), {}));
        // isHidden is asked because the window is never shown: isVisible would be false for the
        // grid in both cases.
        EXPECT_EQ(!window.WasteGrid->isHidden(), shown) << id;
        EXPECT_EQ(window.LimitAct->isEnabled(), shown) << id;
    }
    DM->ExecSql(QStringLiteral("delete from USER_FACTORY_ACCESS"));
}

TEST_F(ListLimitWindowsTest, EnterpriseFiltersAskNarrowAndClear)
{
    for (const char* kodp : {"0000001", "0000001001", "0000002"})
        DM->ExecSql(QStringLiteral("insert into WASTE_FACTORYLIST (KODP, FLAG, COMPUTER) values (?, 1, 'другой')"), {QString::fromLatin1(kodp)});
    TListLimitWnd window(nullptr, 0);
    ASSERT_TRUE(window.FilterButton->isEnabled());
    window.ChooseSelection(TRegisterSelection::AllEnterprises);
    struct Case { bool byInn; QMessageBox::StandardButton answer; const char* question; const char* name; };
    // The order of the cases matters. No comes first, while no filter is set, so the name must
    // stay empty and 0000002 must still be found. The third case starts from the list narrowed by
    // the second, and the INN must replace the enterprise name.
    for (const Case& c : {Case{false, QMessageBox::No, "Показать только лимиты для АО \"Демохимзавод\"\r\n и его подразделений?", ""},
                          Case{false, QMessageBox::Yes, "Показать только лимиты для АО \"Демохимзавод\"\r\n и его подразделений?",
                               "АО \"Демохимзавод\""},
                          Case{true, QMessageBox::Yes, "Показать только лимиты для ИНН 7701000001?", "7701000001"}}) {
        ASSERT_TRUE(window.List->Locate(QStringLiteral("KODP"), QStringLiteral("0000001"), {}));
        MessageBoxWatch watch(c.answer);
        window.FilterByRow(c.byInn);
        EXPECT_EQ(watch.Boxes, QStringList{QStringLiteral("Вопрос...|") + QString::fromUtf8(c.question)});
        EXPECT_EQ(window.FilterName->text(), QString::fromUtf8(c.name));
        // a narrowed list holds the enterprise and its sub-unit (one INN), never the other enterprise
        EXPECT_EQ(window.List->Locate(QStringLiteral("KODP"), QStringLiteral("0000002"), {}), c.answer == QMessageBox::No);
    }
    // Clearing must undo both effects of the filter: the enterprise in WS and the narrowed list.
    window.ClearFilter();
    EXPECT_TRUE(WS.Kodp.isEmpty());
    EXPECT_TRUE(window.List->Locate(QStringLiteral("KODP"), QStringLiteral("0000002"), {}));
    DM->ExecSql(QStringLiteral("delete from WASTE_FACTORYLIST"));
}

// The window is built anew in each pass, after the flag is set, so the state of the actions is
// that of a fresh window. ToggleMark is called directly, past the actions, and must still leave
// Marks empty when the flag is on.
TEST_F(ListLimitWindowsTest, ReadOnlyLocksTheChanges)
{
    for (const bool readOnly : {false, true}) {
        WS.ReadOnly = readOnly;
        TListLimitWnd window(nullptr, 0);
        for (QAction* act : {window.AddAct, window.CopyAct, window.DelAct, window.ClearMarcAct})
            EXPECT_EQ(act->isEnabled(), !readOnly) << act->objectName().toStdString();
        ASSERT_TRUE(window.List->Locate(QStringLiteral("ID"), QStringLiteral("9300"), {}));
        window.ToggleMark();
        EXPECT_EQ(window.Marks.isEmpty(), readOnly);
    }
}

TEST_F(ListLimitWindowsTest, PrintMenuPrintsTheRegisterAndYearToDate)
{
    TListLimitWnd window(nullptr, 0);
    // Finds a menu item by its caption, triggers it and joins what was printed into one text. If
    // no item matches, the text says so and holds no limit number, so the checks for Л-1 and Л-2
    // fail with a readable message.
    const auto printed = [&window](const QString& caption) {
        for (QAction* item : window.PrintMenu->actions())
            if (item->text() == caption)
                return PrintedByModule([item] { item->trigger(); }).join(QLatin1Char(' '));
        return QStringLiteral("no item ") + caption;
    };
    const QString register_ = printed(QStringLiteral("Учет выдачи лимитов на размещение отходов"));
    EXPECT_TRUE(register_.contains(QStringLiteral("Учет выдачи лимитов на размещение отходов"))) << register_.toStdString();
    EXPECT_TRUE(register_.contains(QStringLiteral("Л-1")));
    EXPECT_FALSE(register_.contains(QStringLiteral("Л-2")));

    // Л-1 issued on 10.02.2024: outside April to June, inside the year to date; Л-2 on 15.05.2024
    window.PeriodStart = QDate(2024, 4, 1);
    window.PeriodEnd = QDate(2024, 6, 30);
    const QString issues = QStringLiteral("Сведения по выдаче документа об утверждении нормативов образования отходов ");
    const QString period = printed(issues + QStringLiteral("за период"));
    EXPECT_TRUE(period.contains(QStringLiteral("Л-2"))) << period.toStdString();
    EXPECT_FALSE(period.contains(QStringLiteral("Л-1")));
    const QString yearToDate = printed(issues + QStringLiteral("нарастающим итогом с начала года"));
    EXPECT_TRUE(yearToDate.contains(QStringLiteral("Л-1")) && yearToDate.contains(QStringLiteral("Л-2"))) << yearToDate.toStdString();
    // The year-to-date print takes the end of the period as it is and moves the start to 1 January
    // of that year: 01.04.2024 becomes 01.01.2024, and 30.06.2024 stays.
    EXPECT_EQ(WS.PeriodStart, QDate(2024, 1, 1));
    EXPECT_EQ(WS.PeriodEnd, QDate(2024, 6, 30));

    MessageBoxWatch watch;
    window.Print(QStringLiteral("нет такого.dbr"), false);
    // An assertion, because the next line indexes the first box and must not run on an empty list.
    ASSERT_EQ(watch.Boxes.size(), 1);
    EXPECT_TRUE(watch.Boxes[0].startsWith(QStringLiteral("Ошибка...|Отсутствует шаблон "))) << watch.Boxes[0].toStdString();
}

// The layout checks run on every pass; only saving the picture depends on the environment
// variable.
TEST_F(ListLimitWindowsTest, RegisterPicture)
{
    TListLimitWnd window(nullptr, 0);
    window.resize(1300, 800);
    window.show();
    window.List->Locate(QStringLiteral("ID"), QStringLiteral("9300"), {});
    // Lets pending events run, so that the layout and painting are done before the picture is
    // taken and the sizes are compared.
    QTest::qWait(20);
    if (const QString shots = qEnvironmentVariable("VESTRA_SCREENSHOTS"); !shots.isEmpty())
        window.grab().save(shots + QStringLiteral("/waste-limit-register.png"));
    EXPECT_GT(window.SubjView->topLevelItemCount(), 0);
    EXPECT_GT(window.FactoryTree->topLevelItemCount(), 0);
    EXPECT_TRUE(window.Legend->isVisible());
    // the enterprise tree reaches from the placement-kind buttons to the bottom of the wastes grid
    EXPECT_EQ(window.FactoryTree->height(),
              window.WasteGrid->geometry().bottom() - window.KindButtons.first()->geometry().top() + 1);
}

}   // namespace

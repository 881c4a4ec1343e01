// Show and its tasks in the module's code: the context a task sets, tasks without an entry, prints
// of templates built into a PDF, calls of other modules, the pickers and the hazard module's
// calculations.
//
// The picture docs/air-test-window.png comes from this test:
//   VESTRA_SCREENSHOTS=docs QT_QPA_PLATFORM=offscreen build/bin/airguard_tests --gtest_filter='*TestWindow*'

#include "AirFixture.h"

#include "modules/air/core/AirShell.h"
#include "modules/air/core/ClassifierPickers.h"
#include "modules/air/core/DM.h"
#include "modules/air/core/HeldraMet.h"
#include "modules/air/core/MethodLibrary.h"
#include "modules/air/ui/AirModuleData.h"
#include "modules/air/ui/AirShow.h"
#include "modules/air/ui/NoticeWindow.h"
#include "modules/air/ui/TemplatePrint.h"
#include "modules/air/ui/TestForm.h"

#include "shared/data/ModuleSettings.h"
#include "shared/report/ReportBinding.h"

#include "report/form/DocRepForm.h"

#include "platform/text/Encoding.h"
#include "platform/ui/testing/ModalWindows.h"

#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QToolButton>
#include <QProcess>

namespace {

using RecordedCallsFunc = const char* (*)();
using ClearRecordedCallsFunc = void (*)();

// Each test gets a temporary module folder filled with linked libraries, the demo database in the
// connection globals and a handle to a library that records the calls made to it. A test starts a
// task through show or a core function directly, then checks the result, the windows and message
// boxes, the recorded text and ModuleDataUseCount. Task windows and reports block their caller, so
// whatever has to act on them is queued before the call that opens them.
class ShowTasksTest : public AirFixture
{
protected:
    void SetUp() override
    {
        LinkModuleFolder(folder.path(), {QStringLiteral("heldra.so"), QStringLiteral("emissionfee.so"),
                                         QStringLiteral("prodref.so")});
        qputenv("VESTRA_MODULE_FOLDER", QFile::encodeName(folder.path()));
        SetModuleFolder();
        InstallAirModuleData();
        recording = LoadLibraryFile(folder.filePath(QStringLiteral("heldra.so")));
        ASSERT_NE(recording, nullptr);
        // Some tests compare the whole record or its beginning, so it has to be empty when the
        // test body starts.
        LibraryFunction<ClearRecordedCallsFunc>(recording, "ClearRecordedCalls")();
        // These globals are what show passes on as the connection. Tests that call SetConnection
        // themselves use them too, so both ways reach the same fixture database.
        DBName = Database->Path();
        DBUser = Database->Database().UserName;
        DBPassword = Database->Database().Password;
        CurYear = 2010;
    }
    void TearDown() override
    {
        FreeLibraryHandle(recording);
        // The environment belongs to the whole process, so a pick or folder left set here would
        // steer the picker calls of the next test.
        qunsetenv("VESTRA_MODULE_FOLDER");
        qunsetenv("VESTRA_TEST_PICK");
        qunsetenv("VESTRA_TEST_PICKS");
        // The global may still name a second folder that was temporary to one test and no longer
        // exists.
        SecondPath.clear();
    }

    // The record is one growing text with a line per call, the function name and its arguments
    // separated by "|". Checks made later in a test therefore still see the earlier calls, which
    // is why some of them count entries or look only at the end.
    QString calls() const { return QString::fromUtf8(LibraryFunction<RecordedCallsFunc>(recording, "RecordedCalls")()); }

    // The region is passed empty here. A test that needs a certain region in RunShow's own
    // arguments has to call RunShow itself.
    int show(const QString& kodp, const QString& year, const QString& task)
    {
        return RunShow(DBUser, DBPassword, DBName, kodp, year, QString(), task);
    }

    // Runs Print; the report window it opens is saved as report text, which is returned, and closed
    // (after WhileOpen ran).
    QString printedReport(const std::function<void()>& print, std::function<void()> whileOpen = {})
    {
        const QString file = folder.filePath(QStringLiteral("report.xml"));
        // A report left by an earlier call in the same test must not be read as the result of this
        // one. If no report window appears, the file stays absent and the result is an empty
        // string.
        QFile::remove(file);
        this->whileOpen = std::move(whileOpen);
        // The timer has to be queued before print runs, because print returns only after the
        // report window is closed, and saveReport is what closes it from inside the window's event
        // loop.
        QTimer::singleShot(0, [this, file] { saveReport(file, 200); });
        print();
        QFile saved(file);
        // The report text is stored in Windows-1251, so it must be decoded before it is compared
        // with Cyrillic literals.
        return saved.open(QIODevice::ReadOnly) ? FromWin1251(saved.readAll()) : QString();
    }

    QTemporaryDir folder;
    LibraryHandle recording = nullptr;
    std::function<void()> whileOpen;

private:
    void saveReport(const QString& file, int triesLeft)
    {
        // The report window is recognised by its DocRepGrid child, not by title or class, and must
        // already be visible.
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window->isVisible() && window->findChild<QWidget*>(QStringLiteral("DocRepGrid"))) {
                // The callback runs before saving and closing, so it sees the state in the middle
                // of the task, with the report still open.
                if (whileOpen)
                    whileOpen();
                // The text comes from the global Repcore and not from the window, so it has to be
                // written while this report is the current one.
                Repcore.SaveToFile(ToWin1251(file).constData());
                // Closing the window lets the blocked print call return to printedReport, which
                // then reads the saved file.
                window->close();
                return;
            }
        // Queries may delay the window, so the search repeats every 20 ms. Starting from 200
        // tries, it gives up after about 4 seconds of waiting, and the file is then never written.
        if (triesLeft > 0)
            QTimer::singleShot(20, [this, file, triesLeft] { saveReport(file, triesLeft - 1); });
    }
};

TEST_F(ShowTasksTest, TaskWithoutAnEntryShowsNothingAndGivesOne)
{
    // Only the part before the semicolon becomes TaskNumber, so "33401;2" gives 33401. The use
    // count of 0 shows that the data module is not held after the call.
    EXPECT_EQ(show(QString(), QStringLiteral("2010"), QStringLiteral("33401;2")), 1);
    EXPECT_EQ(TaskNumber, 33401);
    EXPECT_EQ(ModuleDataUseCount, 0);
    EXPECT_EQ(show(QString(), QString(), QStringLiteral("0")), 0);
}

// The five-digit statement tasks of the second variant open the windows of their four-digit tasks.
TEST_F(ShowTasksTest, FiveDigitStatementTasksOpenTheirStatements)
{
    const auto shownBy = [this](const QString& task) {
        QString title;
        // The watch is set before show because the statement window blocks it. If no window opens,
        // title stays empty.
        WhenModal([&title](QWidget* window) {
            title = window->windowTitle();
            window->close();
        });
        EXPECT_EQ(show(DemoEnterprise, QStringLiteral("2010"), task), 1);
        return title;
    };
    for (const auto& [fourDigits, fiveDigits] : {std::pair{"3441;2", "34401;2"}, {"3481;2", "34801;2"}, {"3491;2", "34901;2"}}) {
        const QString title = shownBy(QString::fromLatin1(fourDigits));
        // Without this check, two tasks that both open nothing would give two equal empty titles
        // and pass the comparison below.
        EXPECT_FALSE(title.isEmpty()) << fourDigits;
        EXPECT_EQ(shownBy(QString::fromLatin1(fiveDigits)), title) << fiveDigits;
    }
}

TEST_F(ShowTasksTest, ProjectYearMissingIsReported)
{
    QString box;
    OnMessageBox(box);
    // A year of "0" counts as no project year. The task ends with the message and still gives 1.
    EXPECT_EQ(show(DemoEnterprise, QStringLiteral("0"), QStringLiteral("3141;2")), 1);
    EXPECT_EQ(box, QStringLiteral("Не установлен год разработки ПДВ"));
}

TEST_F(ShowTasksTest, AFailedConnectionIsShownOnceAndGivesOne)
{
    QString box;
    OnMessageBox(box);
    // The path points into the temporary folder, where no such database exists, so the connection
    // is certain to fail. A failed attempt must not leave a use of the data module counted.
    EXPECT_EQ(RunShow(DBUser, DBPassword, folder.filePath(QStringLiteral("missing.fdb")), DemoEnterprise,
                      QStringLiteral("2010"), QString(), QStringLiteral("3252;2")),
              1);
    EXPECT_FALSE(box.isEmpty());
    EXPECT_EQ(ModuleDataUseCount, 0);
}

// The quarter of the task reaches the template's query: quarter 2 holds ammonia only, the year
// (variant 7) methane only.
TEST_F(ShowTasksTest, VariantTemplatesPrintTheQuarterOfTheTask)
{
    // The last digit of the task number selects the variant: 3252 prints quarter 2 and 3257 the
    // year. Since each period holds a different substance, one present and one absent name prove
    // that the filter worked.
    const QString second = printedReport([this] { show(DemoEnterprise, QStringLiteral("2010"), QStringLiteral("3252;2")); });
    EXPECT_TRUE(second.contains(QStringLiteral("Аммиак"))) << qPrintable(second);
    EXPECT_FALSE(second.contains(QStringLiteral("Метан")));
    const QString year = printedReport([this] { show(DemoEnterprise, QStringLiteral("2010"), QStringLiteral("3257;2")); });
    EXPECT_TRUE(year.contains(QStringLiteral("Метан")));
    EXPECT_FALSE(year.contains(QStringLiteral("Аммиак")));
    EXPECT_EQ(ModuleDataUseCount, 0);
}

// A GetTaskYear while the report of a Show is open uses the same connection and leaves it open.
TEST_F(ShowTasksTest, NestedExportKeepsTheConnectionOfShow)
{
    QString years;
    int usesAfter = 0;
    // The returned text is not needed here. The report serves only to keep Show running while the
    // callback makes the nested call.
    printedReport([this] { show(DemoEnterprise, QStringLiteral("2010"), QStringLiteral("3252;2")); },
                  [&] {
                      RunGetTaskYear(DemoEnterprise, QString(), 3000, years);
                      // The value -1 marks a lost data module or connection, so the expected 1
                      // proves two things at once: the connection is still open, and the nested
                      // call has given back its own use while Show keeps its one.
                      usesAfter = DM && DM->MainDB.Connected() ? ModuleDataUseCount : -1;
                  });
    EXPECT_EQ(usesAfter, 1);
    EXPECT_EQ(years, QStringLiteral("2005\r\n2006\r\n2007\r\n2008\r\n2009\r\n2010\r\n"));
    // Once Show has returned, no use remains and the data module itself is gone.
    EXPECT_EQ(DM, nullptr);
}

// The template's queries take the enterprise, year and region of the context and the report
// variables; the built report prints into a PDF with them.
TEST_F(ShowTasksTest, TemplatePrintFillsTheQueriesFromTheContext)
{
    // No Show runs in this test, so it sets by hand the context that the template reads:
    // connection, enterprise, region and enterprise name. CloseModuleData below ends what
    // SetConnection began.
    SetConnection(DBUser, DBPassword, DBName);
    CurKODP = DemoEnterprise;
    SetCurrentRegion(QStringLiteral("50"));
    PredprName = QStringLiteral("АО \"Демохимзавод\"");
    const QString report = printedReport([] { PrintTemplate(QStringLiteral("B304K_1.dbr"), nullptr, QStringLiteral("KV=3")); });
    CloseModuleData();
    ASSERT_FALSE(report.isEmpty());

    // This is the same file that printedReport saved, now loaded back into a separate form.
    const QString reportFile = folder.filePath(QStringLiteral("report.xml"));
    TDocRepForm form;
    ASSERT_TRUE(form.LoadFile(reportFile, -1));
    // The output file must be set before PrintAll, which then writes the PDF there.
    form.PrintOutputFile = folder.filePath(QStringLiteral("report.pdf"));
    form.PrintAll();
    QProcess pdfToText;
    // The test needs the pdftotext program on the search path. The last argument "-" sends the
    // text to standard output, where it is read below.
    pdfToText.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), form.PrintOutputFile, QStringLiteral("-")});
    ASSERT_TRUE(pdfToText.waitForFinished(30000));
    // The layout option pads columns with runs of spaces and line breaks. Collapsing them to
    // single spaces lets texts of several words match.
    const QString printed = QString::fromUtf8(pdfToText.readAllStandardOutput()).simplified();
    for (const char* text : {"Выбросы загрязняющих веществ по источникам", "АО \"Демохимзавод\"", "2010",
                             "Период (квартал, 0 - год): 3", "Московская область", "Котельная", "Хлор", "Цех синтеза",
                             "Бутан", "5,75"})
        EXPECT_TRUE(printed.contains(QString::fromUtf8(text))) << text << "\n" << qPrintable(printed);
    // Ammonia belongs to quarter 2, so its absence shows that KV=3 reached the query and not just
    // the heading.
    EXPECT_FALSE(printed.contains(QStringLiteral("Аммиак")));
}

// Each task of a plain template opens the template the module ships, with its queries run; a
// template missing from the build would open an empty report over the missing file instead.
TEST_F(ShowTasksTest, PlainTemplateTasksPrintTheirTemplates)
{
    const struct { const char* Task; const char* Title; } cases[] = {
        {"5201", "Мероприятия по сокращению выбросов: предприятие"},
        {"5211", "Мероприятия по сокращению выбросов: регион"},
        {"5221", "Мероприятия по сокращению выбросов по видам деятельности"},
        {"5231", "Мероприятия по сокращению выбросов: территориальный орган"},
        {"5241", "Мероприятия по сокращению выбросов"},
        {"5301", "Мероприятия на период НМУ: предприятие"},
        {"5311", "Мероприятия на период НМУ: регион"},
        {"5321", "Мероприятия на период НМУ по видам деятельности"},
        {"5331", "Мероприятия на период НМУ: территориальный орган"},
        {"5341", "Мероприятия на период НМУ"},
        {"5701", "Форма 2-тп (воздух), раздел 5: предприятие"},
        {"5711", "Форма 2-тп (воздух), раздел 5: регион"},
        {"5721", "Форма 2-тп (воздух), раздел 5 по видам деятельности"},
        {"5731", "Форма 2-тп (воздух), раздел 5: территориальный орган"},
        {"5741", "Форма 2-тп (воздух), раздел 5"},
    };
    // Each task runs once with the demo enterprise and once without one, so a template must also
    // open when its enterprise is empty.
    for (const auto& c : cases)
        for (const QString& kodp : {DemoEnterprise, QString()}) {
            TMessageBoxSeen box;
            WhenMessageBox(box);
            const QString report = printedReport([&] { show(kodp, QStringLiteral("2010"), QString::fromLatin1(c.Task)); });
            // The closing "<" makes this a match of the whole title. Without it, the title
            // expected for 5241 would also be found at the start of the longer title of 5201.
            EXPECT_TRUE(report.contains(QStringLiteral("<ReportTitle>") + QString::fromUtf8(c.Title) + QStringLiteral("<")))
                << c.Task << " " << qPrintable(kodp);
            EXPECT_TRUE(box.Text.isEmpty()) << c.Task << ": " << qPrintable(box.Text);
            // The box lives for one turn of the loop, so a watch that has not fired must be
            // dropped before the next turn creates another.
            ForgetModalWatches();
        }
}

TEST_F(ShowTasksTest, EmptyTemplateNameMakesNoReport)
{
    // With no template name the call has to return by itself, as nothing here is queued to close a
    // window.
    PrintTemplate(QString(), nullptr, QStringLiteral("KV=3"));
    for (QWidget* window : QApplication::topLevelWidgets())
        EXPECT_FALSE(window->isVisible() && window->findChild<QWidget*>(QStringLiteral("DocRepGrid")));
}

TEST_F(ShowTasksTest, OtherModulesGetTheSevenArguments)
{
    // The hazard module's tasks run without the data module: the connection is the module's own.
    DBUser = QStringLiteral("U");
    DBPassword = QStringLiteral("P");
    DBName = QStringLiteral("/db.fdb");
    // The connection arguments X, Y and /other.fdb differ from the globals on purpose. The record
    // must show U, P and /db.fdb, which proves that the globals are passed on and these arguments
    // are not.
    EXPECT_EQ(RunShow(QStringLiteral("X"), QStringLiteral("Y"), QStringLiteral("/other.fdb"), DemoEnterprise,
                      QStringLiteral("2010"), QStringLiteral("50"), QStringLiteral("2800;2")),
              0);
    EXPECT_EQ(calls(), QStringLiteral("Show|U|P|/db.fdb|0000001|2010|50|2800;2\n"));
    EXPECT_EQ(ModuleDataUseCount, 0);

    QTemporaryDir empty;
    // Changing the variable is enough to redirect the search: the expected message names the new
    // empty folder. It also names the library with the .dll ending, although the linked files end
    // in .so.
    qputenv("VESTRA_MODULE_FOLDER", QFile::encodeName(empty.path()));
    QString box;
    OnMessageBox(box);
    EXPECT_EQ(show(DemoEnterprise, QStringLiteral("2010"), QStringLiteral("2801;2")), 0);
    EXPECT_EQ(box, QStringLiteral("Не найдена библиотека - ") + empty.filePath(QStringLiteral("heldra.dll")));
}

TEST_F(ShowTasksTest, JavaTasksGoToTheBridgeWithoutTheDataModule)
{
    // The link and the build path lead to the same file, so the call that Show makes through the
    // module folder can be read back through the handle loaded below.
    QFile::link(BuildPath(QStringLiteral("bin/jbridge.so")), folder.filePath(QStringLiteral("jbridge.so")));
    const LibraryHandle bridge = LoadLibraryFile(BuildPath(QStringLiteral("bin/jbridge.so")));
    ASSERT_NE(bridge, nullptr);
    QString box;
    OnMessageBox(box);   // the stand-in says the form is the Java host's
    EXPECT_EQ(RunShow(DBUser, DBPassword, DBName, DemoEnterprise, QStringLiteral("2010"), QStringLiteral("50"),
                      QStringLiteral("3020;2;0;7")),
              0);
    // The bridge receives region before year, the reverse of RunShow's order: 50 and then 2010.
    EXPECT_EQ(QString::fromUtf8(LibraryFunction<RecordedCallsFunc>(bridge, "LastCall")()),
              QStringLiteral("ShowJavaForm|0000001|50|2010|3020;2;0;7|0"));
    EXPECT_FALSE(box.isEmpty());
    EXPECT_EQ(ModuleDataUseCount, 0);
    FreeLibraryHandle(bridge);
}

// The test window of task 3949 opens without the data module; its picker items ask the hazard
// module for a calculation of the test enterprise.
TEST_F(ShowTasksTest, TestWindowPicksAHazardCalculation)
{
    qputenv("VESTRA_TEST_PICK", "77");
    QString calcId;
    QString label;
    // The start value -1 can't be mistaken for a real count, so the later check for 0 also fails
    // if the queued code never reached the form.
    int usesWhileOpen = -1;
    QTimer::singleShot(0, [&] {
        auto* form = qobject_cast<TTestForm*>(QApplication::activeModalWidget());
        if (!form)
            return;
        usesWhileOpen = ModuleDataUseCount;
        form->ToolButton4->click();
        // The label is read between the click and the menu choice, so it shows the state before a
        // calculation was picked.
        label = form->Label1->text();
        form->PopupMenu2->findChild<QAction*>(QStringLiteral("MenuItem2"))->trigger();
        calcId = form->LastCalcId;
        // The picture is saved only when the variable names a folder. This local folder hides the
        // fixture's temporary one.
        if (const QString folder = qEnvironmentVariable("VESTRA_SCREENSHOTS"); !folder.isEmpty())
            form->grab().save(folder + QStringLiteral("/air-test-window.png"));
        // Rejecting the form ends its modal loop, and only then does show return.
        form->reject();
    });
    EXPECT_EQ(show(DemoEnterprise, QStringLiteral("2010"), QStringLiteral("3949;2")), 0);
    EXPECT_EQ(usesWhileOpen, 0);
    EXPECT_EQ(calcId, QStringLiteral("77"));
    EXPECT_TRUE(label.endsWith(QStringLiteral("    0")));
    EXPECT_TRUE(calls().contains(QStringLiteral("ShowKl|2800|0000001;50;0;;kod=0")));
    EXPECT_EQ(TestKODP, DemoEnterprise);
}

TEST_F(ShowTasksTest, FeeTaskGoesToTheFeeModule)
{
    // The fee task gives 1, while the hazard and Java tasks in the tests above give 0.
    EXPECT_EQ(show(DemoEnterprise, QStringLiteral("2010"), QStringLiteral("3111;2;0")), 1);
    EXPECT_TRUE(calls().startsWith(QStringLiteral("Show|")));
    // The region arrives as 43 although show passes none, so it is filled in on the way. The
    // connection part in the middle is skipped because it depends on the test database.
    EXPECT_TRUE(calls().endsWith(QStringLiteral("|0000001|2010|43|3111;2;0\n")));
}

TEST_F(ShowTasksTest, PickersPassTheEnterpriseOnlyWhenThereIsOne)
{
    CurKODP.clear();
    qputenv("VESTRA_TEST_PICK", "0303");
    // The classifier library is the recording library under another name, so its calls appear in
    // the same record.
    QFile::link(BuildPath(QStringLiteral("modules/air/tests/recording.so")), folder.filePath(QStringLiteral("catlib.so")));
    QString code;
    // The current code 0349 is handed to the library as the start value, and the pick 0303 from
    // the environment replaces it.
    SelectFromClassifier(QStringLiteral("KLZAV"), QStringLiteral("0349"), 0, code, 1, QStringLiteral("f"));
    EXPECT_EQ(code, QStringLiteral("0303"));
    EXPECT_FALSE(calls().contains(QStringLiteral("SetFactory")));
    EXPECT_TRUE(calls().contains(QStringLiteral("ShowKl|KLZAV|f|0349\n")));
    EXPECT_TRUE(calls().endsWith(QStringLiteral("CloseKl\n")));

    CurKODP = DemoEnterprise;
    QStringList lines{QStringLiteral("старое")};
    // No picks are set yet, so the call reports that nothing was chosen. It still empties the
    // list, and the old line is lost.
    EXPECT_FALSE(SelectManyFromProdref(lines, QStringLiteral("SPRINVP"), QString(), 0, QString(), 0));
    EXPECT_TRUE(lines.isEmpty());
    // Several picks are separated by "|", and each becomes a line of its own.
    qputenv("VESTRA_TEST_PICKS", "11|12");
    EXPECT_TRUE(SelectManyFromProdref(lines, QStringLiteral("SPRINVP"), QString(), 0, QString(), 0));
    EXPECT_EQ(lines, QStringList({QStringLiteral("11"), QStringLiteral("12")}));
    EXPECT_TRUE(calls().contains(QStringLiteral("SetFactory|0000001\n")));
}

TEST_F(ShowTasksTest, ClassifierLibraryFromTheSecondFolder)
{
    QTemporaryDir second;
    // The library is linked only here and not into the module folder, so it can be found only
    // through SecondPath.
    QFile::link(BuildPath(QStringLiteral("modules/air/tests/recording.so")), second.filePath(QStringLiteral("catlib.so")));
    SecondPath = second.path() + QLatin1Char('/');
    qputenv("VESTRA_TEST_PICK", "7");
    QString code;
    QString box;
    OnMessageBox(box);
    SelectWithShowIST(QStringLiteral("NORMDOK"), 1, code);
    EXPECT_EQ(code, QString());   // the recording library has no ShowIST: nothing chosen
    EXPECT_EQ(box, QStringLiteral("Ошибка при вызове классификатора"));
    SelectFromClassifier(QStringLiteral("NORMDOK"), QString(), 0, code, 1, QString());
    EXPECT_EQ(code, QStringLiteral("7"));

    SecondPath.clear();
    box.clear();
    OnMessageBox(box);
    // Now neither folder holds the library. The code still had 7 from the pick above, so the empty
    // result shows that a failed call clears it.
    SelectFromClassifier(QStringLiteral("NORMDOK"), QString(), 0, code, 1, QString());
    EXPECT_EQ(code, QString());
    EXPECT_EQ(box, QStringLiteral("Ошибка при вызове классификатора"));
}

TEST_F(ShowTasksTest, HazardCalculationValuesFillTheFieldLines)
{
    SetConnection(DBUser, DBPassword, DBName);
    qputenv("VESTRA_TEST_PICK", "77");
    // Only RADIUS receives a value. VICTIMS comes back unchanged, and so does the third line,
    // which is not a plain field name.
    QStringList fields{QStringLiteral("RADIUS"), QStringLiteral("VICTIMS"), QStringLiteral("NAME; drop table B0302")};
    QString calcId;
    // The number 3 and the text ";x" are joined into the last argument of the recorded call,
    // giving "kod=3;x".
    EXPECT_TRUE(getHeldraMet(DemoEnterprise, QStringLiteral("50"), 3, 140, 7801, fields, QStringLiteral(";x"), calcId));
    EXPECT_EQ(calcId, QStringLiteral("77"));
    EXPECT_EQ(fields, QStringList({QStringLiteral("RADIUS=250"), QStringLiteral("VICTIMS"),
                                   QStringLiteral("NAME; drop table B0302")}));
    EXPECT_TRUE(calls().contains(QStringLiteral("SetParam|REG|50\n")));
    EXPECT_TRUE(calls().contains(QStringLiteral("ShowKl|7801|0000001;50;0;;kod=3;x")));

    // An empty pick stands for a closed picker: the call gives false and the calculation number
    // stays empty.
    qputenv("VESTRA_TEST_PICK", "");
    calcId.clear();
    EXPECT_FALSE(getHeldraMet(DemoEnterprise, QStringLiteral("50"), 0, 140, 7801, fields, QString(), calcId));
    EXPECT_TRUE(calcId.isEmpty());
    CloseModuleData();
}

TEST_F(ShowTasksTest, NoticeWindowIsReplacedByTheNextOne)
{
    ShowNoticeWindow(QStringLiteral("Данные перенесены"));
    // QPointer turns null when its window is destroyed, so the check after the second call proves
    // that the first window was deleted and not merely hidden.
    QPointer<QWidget> first = NoticeWindow();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->findChild<QLabel*>(QStringLiteral("NoticeText"))->text(), QStringLiteral("Данные перенесены"));
    // An empty text selects the standard waiting message.
    ShowNoticeWindow(QString());
    EXPECT_TRUE(first.isNull());
    EXPECT_EQ(NoticeWindow()->findChild<QLabel*>(QStringLiteral("NoticeText"))->text(),
              QStringLiteral("Подождите, идет чтение данных..."));
    CloseNoticeWindow();
    EXPECT_EQ(NoticeWindow(), nullptr);
    // Two windows were shown but only one close was made, so no override cursor may be left over
    // from the replaced window.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// The method library stays bound for the module's life and is told its owner window.
TEST_F(ShowTasksTest, MethodLibraryIsLoadedOnceAndReleased)
{
    QString methodFolder;
    LoadMethodLibrary(methodFolder);
    // The folder is filled in even when the library could not be loaded.
    EXPECT_EQ(methodFolder, ProgramPath);
    EXPECT_EQ(MethodLibraryHandle, nullptr);   // none in the folder: the next call tries again
    QFile::link(BuildPath(QStringLiteral("modules/air/tests/recording.so")), folder.filePath(QStringLiteral("methodbook.so")));
    LoadMethodLibrary(methodFolder);
    const LibraryHandle loaded = MethodLibraryHandle;
    EXPECT_NE(loaded, nullptr);
    LoadMethodLibrary(methodFolder);
    EXPECT_EQ(MethodLibraryHandle, loaded);
    FreeMethodLibrary();
    EXPECT_EQ(MethodLibraryHandle, nullptr);
    // Equal handles alone would not rule out a second binding. The count does: one SetHandle on
    // loading and one with null on release, with none from the repeated load.
    EXPECT_EQ(calls().count(QStringLiteral("SetHandle(")), 2);
    EXPECT_TRUE(calls().endsWith(QStringLiteral("SetHandle(null)\n")));
}

}   // namespace

// The register of negative-impact objects on the demo database as a user works it: docked in the
// navigator with all four orders, opened down to units and back under a filter, sorted by titles,
// and the unified register's dialogs filled in.
//   VESTRA_SCREENSHOTS=docs QT_QPA_PLATFORM=offscreen build/bin/impactreg_tests --gtest_filter='DemoRegister*Docked*'

#include "ImpactDemoTest.h"

#include "modules/impact/ui/ImpactShow.h"
#include "modules/impact/ui/ImpactregGnd.h"
#include "modules/impact/ui/ImpactregReg16.h"
#include "modules/impact/ui/RegisterPrints.h"

#include "shared/data/ModuleSettings.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/forms/Gradusnik.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/Field.h"
#include "platform/host/Library.h"
#include "platform/text/Encoding.h"
#include "platform/ui/testing/ModalWindows.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>

namespace {

// Drives the register window by clicks on its buttons, cells and titles, and checks predp, the
// data set behind the grid, between the steps. A click that opens a modal dialog returns only
// after the dialog closes, so the handler that works the dialog is queued with WhenModal before
// that click. openMode() gives a window opened on one order's select, while the docked test builds
// its own and runs it inside the navigator. Steps within a test build on each other: the row
// located before a click is the one the dialog works on.
class DemoRegister : public ImpactDemoTest
{
protected:
    static QString text(TFImpactregGnd& window, const char* field) { return window.CurrentText(field); }
    static void click(TFImpactregGnd& window, QAction* action)
    {
        // Clicks the button the toolbar made for the action instead of triggering the action, so
        // the press takes the same way as a user's.
        QTest::mouseClick(window.ToolBar1->widgetForAction(action), Qt::LeftButton);
    }
    // A click on the cell of the data column in the current row.
    static void clickCell(TFImpactregGnd& window, int column)
    {
        TKVGrid* grid = window.Grid;
        // Grid cells count the indicator columns and title rows too, so both offsets are added:
        // with one indicator column, data column 3 is cell column 4. The row is the current
        // record's place in the grid.
        const QRect cell =
            grid->GetCellRect(grid->IndicatorOffset() + column, grid->TitleOffset() + grid->DataLink().ActiveRecord());
        // The cell's rectangle is in the grid's coordinates but the click goes to its viewport,
        // hence the mapping. Events are then processed so that the caller finds the new column
        // already current.
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->viewport()->mapFrom(grid, cell.center()));
        QApplication::processEvents();
    }
    static void clickTitle(TFImpactregGnd& window, int column)
    {
        TKVGrid* grid = window.Grid;
        QWidget* titles = grid->horizontalHeader()->viewport();
        const QRect cell = grid->GetCellRect(grid->IndicatorOffset() + column, 0);
        // The titles live in the header's own viewport. Only the horizontal position comes from
        // the cell; the vertical one is the middle of the header.
        QTest::mouseClick(titles, Qt::LeftButton, {}, QPoint(titles->mapFrom(grid, cell.center()).x(), titles->height() / 2));
    }
    static std::unique_ptr<TFImpactregGnd> openMode(TRegisterMode mode, const char* select)
    {
        // The window is sized and shown before the register opens, since later clicks need buttons
        // and cells with a real place on screen. The caller owns it, and it goes with the
        // unique_ptr.
        auto window = std::make_unique<TFImpactregGnd>(mode, QString::fromUtf8(select), false);
        window->resize(1200, 600);
        window->show();
        window->OpenRegister();
        return window;
    }
};

// The text starts at the column list, without "select". The left join keeps enterprises that have
// no row in eren16, with null in regn, dater and prich; the filter test relies on such rows being
// there to drop.
const char* const Select553 = "b0002.kod kodp,b0002.snaz naip,b0002.inn,'' mesto,b.regn,b.dater,b.prich from b0002 left "
                              "join eren16 b on b0002.kod=b.kodp";

TEST_F(DemoRegister, AllOrdersShowDockedInTheNavigator)
{
    // The place column joins the addresses with id 0 and id 2 by a slash. first(1) is needed in
    // the iski subselect because a subselect used as a value may return one row at most, and an
    // object may have several rows in eren.
    const QString select = QStringLiteral(
        "b0002.kod kodp,b0002.snaz naip,b0002.inn,gs((select address from addresses where nucode=b0002.kod and id=0))||'/'||"
        "gs((select address from addresses where nucode=b0002.kod and id=2)) mesto,b.sregn reg867,b.reg,c.sreginn reg545,"
        "gs((select first(1) d.iski from eren d where b0002.kod=d.kodp and d.reg starting substr(:reg,1,2))) iski,e.regn "
        "reg553 from b0002 left join genreg867(b0002.kod,:reg) b on b0002.kod=b.kodp left join genreg545(b0002.kod,:reg) c "
        "on b0002.kod=c.kodp left join eren16 e on b0002.kod=e.kodp");
    TFImpactregGnd window(ModeAll, select, false);
    TImpactTask task;
    task.Task = ModeAll;
    task.Caption = QStringLiteral("Реестр объектов негативного воздействия");
    task.Navigator.Factory = IR.Factory;
    task.Navigator.Region = IR.Region;
    // The checks below live in the handler and would be skipped silently if no modal window came
    // up; the flag turns that into a failure.
    bool visited = false;
    WhenModal([&](QWidget* navigator) {
        visited = true;
        QApplication::processEvents();
        EXPECT_TRUE(navigator->isAncestorOf(window.Grid));
        ASSERT_TRUE(window.predp->Active());
        EXPECT_EQ(text(window, "KODP"), QStringLiteral("0000001"));
        EXPECT_FALSE(window.PrintButtonAct->isVisible());
        // Goes one level down, from the enterprise 0000001 to its shops, where 0000001001 can be
        // located.
        click(window, window.OpenAct);
        ASSERT_TRUE(window.predp->Locate(QStringLiteral("KODP"), QStringLiteral("0000001001"), {}));
        EXPECT_EQ(text(window, "REG867"), QStringLiteral("71101000012"));
        EXPECT_EQ(text(window, "ISKI"), QStringLiteral("4600В000101000000"));
        EXPECT_EQ(text(window, "REG553"), QStringLiteral("50-0150-000001-П"));
        // the name column chosen: registration only reads the register again
        clickCell(window, 3);
        click(window, window.RegisterAct);
        EXPECT_EQ(text(window, "KODP"), QStringLiteral("0000001001"));
        // Runs only when the variable names a folder. The window state is reset first, because a
        // maximised window would not keep the fixed size, and events are processed so that the
        // layout settles before the picture is taken.
        if (const QString shots = qEnvironmentVariable("VESTRA_SCREENSHOTS"); !shots.isEmpty()) {
            navigator->setWindowState(Qt::WindowNoState);
            navigator->resize(1280, 720);
            QApplication::processEvents();
            window.Grid->horizontalScrollBar()->setValue(0);
            QApplication::processEvents();
            navigator->grab().save(shots + QStringLiteral("/impact-register-window.png"));
        }
        // Back at the top level there is nothing above to return to, so the button has to vanish.
        click(window, window.BackAct);
        EXPECT_EQ(text(window, "KODP"), QStringLiteral("0000001"));
        EXPECT_FALSE(window.BackAct->isVisible());
        // Ends ExecuteDocked, which holds the test until the navigator is closed; hence this is
        // the handler's last step.
        navigator->close();
    });
    window.ExecuteDocked(task);
    EXPECT_TRUE(visited);
}

TEST_F(DemoRegister, UnitsOpenUnfilteredAndBackRestoresTheFilter)
{
    // Adds a third level, a unit owned by the shop 0000001001, so that the register can be opened
    // down twice. The rows stay uncommitted and go with the rollback at the end.
    DM->ExecQuerySQL(QStringLiteral("insert into b0002 (kod,snaz,ownerid) values ('0000001001001','Участок','0000001001')"));
    DM->ExecQuerySQL(QStringLiteral("insert into spisokkr (kodp,ngdu) values ('0000001001001','5020101')"));
    auto window = openMode(Mode553, Select553);
    EXPECT_EQ(window->predp->RecordCount(), 3);   // the demo enterprise and its two neighbours
    WhenModal([](QWidget* dialog) {
        auto* filter = qobject_cast<TFImpactregGndF*>(dialog);
        ASSERT_NE(filter, nullptr);
        // Choosing a state is what enables the period; the dates are left as the dialog presets
        // them.
        filter->StateBox->setCurrentIndex(1);
        EXPECT_TRUE(filter->FromEdit->isEnabled());
        QTest::mouseClick(filter->AcceptButton, Qt::LeftButton);
    });
    click(*window, window->FilterAct);
    EXPECT_TRUE(window->FilterAct->isChecked());
    // the neighbours have no entry; the enterprise has units and stays
    EXPECT_EQ(window->predp->RecordCount(), 1);
    // Opening a level down drops the filter: the mark goes off and the shops show in full.
    click(*window, window->OpenAct);
    EXPECT_FALSE(window->FilterAct->isChecked());
    EXPECT_EQ(window->predp->RecordCount(), 2);   // both shops, the removed one too
    ASSERT_TRUE(window->predp->Locate(QStringLiteral("KODP"), QStringLiteral("0000001001"), {}));
    click(*window, window->OpenAct);
    EXPECT_EQ(text(*window, "KODP"), QStringLiteral("0000001001001"));
    // Returns to the shop that was opened, still without a filter, because the filter was set one
    // level higher. The next step back reaches that level and brings back the mark, the enterprise
    // row and the single-row result.
    click(*window, window->BackAct);
    EXPECT_EQ(text(*window, "KODP"), QStringLiteral("0000001001"));
    EXPECT_FALSE(window->FilterAct->isChecked());
    click(*window, window->BackAct);
    EXPECT_EQ(text(*window, "KODP"), QStringLiteral("0000001"));
    EXPECT_TRUE(window->FilterAct->isChecked());
    EXPECT_EQ(window->predp->RecordCount(), 1);
    EXPECT_FALSE(window->BackAct->isVisible());

    // Clears the filter and reads the register again, so that the sorting below has all three rows
    // to order.
    window->FilterCondition = {};
    window->OpenRegister();
    QList<int> marks;
    for (int i = 0; i < 3; ++i) {
        // The sign of SortColumn is the direction: the clicks give 4, -4 and 4 for data column 3.
        // Three clicks end ascending, which the first and last names below depend on; two would
        // swap them.
        clickTitle(*window, 3);
        marks << window->Grid->SortColumn;
    }
    EXPECT_EQ(marks, (QList<int>{4, -4, 4}));
    window->predp->First();
    EXPECT_EQ(text(*window, "NAIP"), QStringLiteral("АО \"Демохимзавод\""));
    window->predp->Last();
    EXPECT_EQ(text(*window, "NAIP"), QStringLiteral("ООО \"Стеклозавод\""));
    DM->MainTR.Rollback();
}

TEST_F(DemoRegister, UnifiedRegisterDialogs)
{
    auto window = openMode(Mode553, Select553);
    // Works one level down, on the two shops: 0000001001 has an entry, 0000001002 had its entry
    // removed for conservation.
    click(*window, window->OpenAct);

    // the registered shop's removal opens on conservation, applied yesterday
    ASSERT_TRUE(window->predp->Locate(QStringLiteral("KODP"), QStringLiteral("0000001001"), {}));
    WhenModal([](QWidget* dialog) {
        auto* removal = qobject_cast<TFImpactregUReg16*>(dialog);
        ASSERT_NE(removal, nullptr);
        EXPECT_EQ(removal->ReasonBox->currentText(), QStringLiteral("консервацией"));
        EXPECT_EQ(removal->ActGroup->title(), QStringLiteral("Реквизиты акта на консервацию"));
        EXPECT_EQ(removal->AppDateEdit->date(), QDate::currentDate().addDays(-1));
        // Leaves without removing, so the first shop keeps its entry and its number
        // 50-0150-000001-П is still taken when it is asked for below.
        QTest::mouseClick(removal->ExitButton, Qt::LeftButton);
    });
    click(*window, window->CancelAct);

    // the conserved shop is registered again
    ASSERT_TRUE(window->predp->Locate(QStringLiteral("KODP"), QStringLiteral("0000001002"), {}));
    EXPECT_EQ(text(*window, "PRICH"), QStringLiteral("консервацией"));
    WhenModal([](QWidget* dialog) {
        auto* removal = qobject_cast<TFImpactregUReg16*>(dialog);
        ASSERT_NE(removal, nullptr);
        QTest::mouseClick(removal->UndoButton, Qt::LeftButton);
    });
    // The same action serves both ways: on a shop already removed its dialog is used to undo the
    // removal, after which the reason is empty.
    click(*window, window->CancelAct);
    EXPECT_EQ(text(*window, "KODP"), QStringLiteral("0000001002"));
    EXPECT_EQ(text(*window, "PRICH"), QString());

    // a new kind and number; then the first shop's number, asked about and given
    WhenModal([](QWidget* dialog) {
        auto* registration = qobject_cast<TFImpactregReg16*>(dialog);
        ASSERT_NE(registration, nullptr);
        EXPECT_EQ(registration->NumberEdit->text(), QStringLiteral("50-0150-000002-Т"));
        // The kind decides the letter at the end and the button takes the next free number: with
        // 000001 and 000002 taken, 50-0150-000002-Т becomes 50-0150-000003-П.
        registration->KindBox->setCurrentIndex(1);
        QTest::mouseClick(registration->AutoButton, Qt::LeftButton);
        EXPECT_EQ(registration->NumberEdit->text(), QStringLiteral("50-0150-000003-П"));
        // The apostrophes would end a string literal if the text were pasted into SQL; reading it
        // back in the next dialog shows that it is stored whole.
        registration->DopsMemo->setPlainText(QStringLiteral("Цех 'Б'"));
        QTest::mouseClick(registration->RegisterButton, Qt::LeftButton);
        // A refused registration leaves the dialog open, and the click that opened it would then
        // never return; rejecting lets the test go on and fail on its checks.
        if (registration->isVisible())
            registration->reject();
    });
    click(*window, window->RegisterAct);
    EXPECT_EQ(text(*window, "REGN"), QStringLiteral("50-0150-000003-П"));
    QString asked;
    WhenModal([&asked](QWidget* dialog) {
        auto* registration = qobject_cast<TFImpactregReg16*>(dialog);
        ASSERT_NE(registration, nullptr);
        EXPECT_EQ(registration->DopsMemo->toPlainText(), QStringLiteral("Цех 'Б'"));
        // Selecting everything first makes the typed digits replace the old ones. Return ends the
        // editing, and the full number is built anew with the kind kept: 000001 gives
        // 50-0150-000001-П.
        registration->OrderEdit->setFocus();
        registration->OrderEdit->selectAll();
        QTest::keyClicks(registration->OrderEdit, QStringLiteral("000001"));
        QTest::keyClick(registration->OrderEdit, Qt::Key_Return);
        EXPECT_EQ(registration->NumberEdit->text(), QStringLiteral("50-0150-000001-П"));
        // The question comes up during the click below, inside the outer handler, so its own
        // handler is queued here, after the outer dialog is already being worked. The title is
        // kept for the check that the question was asked at all.
        WhenModal([&asked](QWidget* box) {
            asked = box->windowTitle();
            static_cast<QMessageBox*>(box)->button(QMessageBox::Ok)->click();
        });
        QTest::mouseClick(registration->RegisterButton, Qt::LeftButton);
        if (registration->isVisible())
            registration->reject();
    });
    click(*window, window->RegisterAct);
    EXPECT_EQ(asked, QStringLiteral("Запрос на дополнительную регистрацию"));
    EXPECT_EQ(text(*window, "REGN"), QStringLiteral("50-0150-000001-П"));
    // After the user agrees, both shops hold the same number, so a repeat is allowed and the first
    // shop's entry is left in place.
    EXPECT_EQ(DM->GetSQL(QStringLiteral("select count(*) from eren16 where regn='50-0150-000001-П'")), QStringLiteral("2"));

    // the actualisation answers the entry's column only
    clickCell(*window, 8);
    // Stops here if the action is off: no dialog would open, and the queued handler would be left
    // waiting for a later window.
    ASSERT_TRUE(window->ActualAct->isEnabled());
    WhenModal([](QWidget* dialog) {
        auto* actualisation = qobject_cast<TFImpactregAReg16*>(dialog);
        ASSERT_NE(actualisation, nullptr);
        QTest::keyClicks(actualisation->NumberEdit, QStringLiteral("17-2"));
        actualisation->ListMemo->setPlainText(QStringLiteral("адрес"));
        QTest::mouseClick(actualisation->ActualiseButton, Qt::LeftButton);
    });
    click(*window, window->ActualAct);
    // The memo's single line is stored with a carriage return and line feed after it.
    EXPECT_EQ(DM->GetSQL(QStringLiteral("select naktu||'|'||aktu from eren16 where kodp='0000001002'")),
              QStringLiteral("17-2|адрес\r\n"));
}

// The unified register's list of the period goes to the Java bridge with the rows built before
// "Прервать"; a certificate of an enterprise without an entry goes as the blank-form registration.
TEST_F(DemoRegister, UnifiedRegisterPrintsReachTheBridge)
{
    QTemporaryDir folder;
    // The templates are reached through a link in a temporary module folder, so the path expected
    // in the bridge call below is known exactly.
    QFile::link(SourcePath(QStringLiteral("modules/impact/templates")), folder.filePath(QStringLiteral("шаблоны")));
    IR.ModuleFolder = folder.path();
    ProgramPath = QFileInfo(BuildPath(QStringLiteral("bin/jbridge.so"))).absolutePath() + QLatin1Char('/');
    auto window = openMode(Mode553, Select553);
    click(*window, window->OpenAct);
    window->PeriodBegin = QDate::currentDate().addYears(-2);
    window->PeriodEnd = QDate::currentDate();
    // The zero-interval timer looks for the progress window whenever events are processed and
    // presses its button as soon as that is visible. It stops before the click, so the button is
    // pressed once. The report then holds the row with 000001 but not the one with 000002.
    QTimer cancel;
    QObject::connect(&cancel, &QTimer::timeout, [&cancel] {
        for (QWidget* shown : QApplication::topLevelWidgets())
            if (auto* progress = qobject_cast<TFGradusnik*>(shown);
                progress && progress->isVisible() && progress->CancelButton->isVisible()) {
                cancel.stop();
                QTest::mouseClick(progress->CancelButton, Qt::LeftButton);
            }
    });
    cancel.start(0);
    PrintShownReportInto(folder.filePath(QStringLiteral("register.pdf")));
    PrintRegister553(*window, true);
    StopPrintingShownReports();
    ASSERT_NE(JbridgeHandle, nullptr);
    // Both functions are looked up by name in the loaded bridge and return Windows-1251 text,
    // which has to be decoded before it is compared with Cyrillic literals.
    const auto lastReport = LibraryFunction<const char* (*)()>(JbridgeHandle, "LastReport");
    const auto lastCall = LibraryFunction<const char* (*)()>(JbridgeHandle, "LastCall");
    ASSERT_TRUE(lastReport && lastCall);
    const QString report = FromWin1251(lastReport());
    EXPECT_TRUE(report.contains(QStringLiteral("~Период=зарегистрированных за период с ")))
        << qPrintable(report);
    EXPECT_TRUE(report.contains(QStringLiteral("50-0150-000001-П"))) << qPrintable(report);
    EXPECT_FALSE(report.contains(QStringLiteral("50-0150-000002-Т"))) << qPrintable(report);

    ASSERT_TRUE(window->predp->Locate(QStringLiteral("KODP"), QStringLiteral("0000001001"), {}));
    // The entry is deleted without opening the register again, yet the certificate must come out
    // as for an enterprise without one: the template is s553b.jdbr and the call carries no regn
    // value.
    DM->ExecQuerySQL(QStringLiteral("delete from eren16 where kodp='0000001001'"));
    PrintShownReportInto(folder.filePath(QStringLiteral("certificate.pdf")));
    PrintCertificate553(*window, 2);
    StopPrintingShownReports();
    const QString call = FromWin1251(lastCall());
    EXPECT_TRUE(call.startsWith(QStringLiteral("print|") + folder.path() + QStringLiteral("/шаблоны/s553b.jdbr|dolj="
                                                                                          "Руководитель департамента~")))
        << qPrintable(call);
    EXPECT_FALSE(call.contains(QStringLiteral("~regn="))) << qPrintable(call);
    // Brings back the deleted entry for the tests that follow.
    DM->MainTR.Rollback();
}

}   // namespace

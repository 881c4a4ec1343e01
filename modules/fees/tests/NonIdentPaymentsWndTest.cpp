// The unidentified payments window offscreen: request files loaded twice from a folder, a notice
// refused and written with its transfer, the status filter, the four prints into PDF and the demo
// region's requests (the picture for docs/); and the four small dialogs of the notices.

#include "FeeFixture.h"

#include "modules/fees/core/payments/NoticeTransfer.h"
#include "modules/fees/core/payments/PaymentSelection.h"
#include "modules/fees/ui/payments/CatSelectorWnd.h"
#include "modules/fees/ui/payments/NonIdentPaymentsWnd.h"
#include "modules/fees/ui/payments/NoticeSettingsWnd.h"
#include "modules/waste/tests/MessageBoxWatch.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/data/kvMemoryData.h"
#include "shared/report/ReportBinding.h"

#include "platform/data/Field.h"
#include "platform/testing/PdfText.h"
#include "platform/text/Encoding.h"
#include "platform/ui/testing/ModalWindows.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

using namespace feecalc;

namespace {

// Drives the payments window and its dialogs without a user, then checks the outcome in the
// datasets, the database, the written files and the PDF text. A modal dialog blocks its caller, so
// each handler is registered through OnWindow before the call that opens the dialog; message boxes
// are gathered by a MessageBoxWatch that lives for one block. The fixture empties the payment
// tables and sets the region, year and module folder in the shared FS before each test. Window
// tests insert their rows first, since MarchWindow loads the list before returning it.
template <class Window>
void OnWindow(std::function<void(Window*)> handle)
{
    // The static_cast is not checked at run time: Window must be the real type of the dialog that
    // opens next, or the handler works on the wrong object.
    WhenModal([handle](QWidget* shown) { handle(static_cast<Window*>(shown)); });
}

// GoogleTest builds a new fixture object for each test, so files written by one test are not seen
// by the next.
class NonIdentPaymentsWndTest : public FeeFixture
{
protected:
    void SetUp() override
    {
        OpenData();
        FS.Region = QStringLiteral("46");
        FS.Year = QStringLiteral("2014");
        // The trailing slash matters, because file names are appended to this string directly, as
        // in FS.ModuleFolder + "print.pdf".
        FS.ModuleFolder = folder_.path() + QLatin1Char('/');
        // Exact expectations depend on empty tables, such as a count label of "1" after one file
        // or a first notice number of 1.
        for (const char* table : {"PAYMENT_ARRIVAL", "PAYMENT_NONIDENT", "PAYMENT_ADDREQ"})
            DM->ExecSqlText(QStringLiteral("delete from ") + QString::fromLatin1(table));
        // Without this row the first test starts with no requisites, which is what its refused
        // notice relies on; it inserts the row itself later.
        DM->ExecSqlText(QStringLiteral("delete from CONST where ID = 5007"));
    }
    // The selection and the modal handlers are kept outside the window, so they are dropped here
    // rather than carried into the next test.
    void TearDown() override
    {
        ClearPaymentSelection();
        ForgetModalWatches();
    }

    // Returns a window already loaded for March 2014 and ordered by INN. The period is set after
    // Prepare and before UpdateData, so the load uses these dates; rows added afterwards need
    // another UpdateData.
    std::unique_ptr<TNonIdentPaymentsWnd> MarchWindow()
    {
        auto window = std::make_unique<TNonIdentPaymentsWnd>();
        window->Prepare();
        window->PeriodStart = QDate(2014, 3, 1);
        window->PeriodEnd = QDate(2014, 3, 31);
        // A fixed day keeps results that depend on the current date the same whenever the tests
        // run.
        window->Today = [] { return QDate(2014, 3, 31); };
        window->UpdateData(QStringLiteral("INN"), 0);
        return window;
    }
    QString Subfolder(const QString& name)
    {
        QDir(folder_.path()).mkdir(name);
        return folder_.filePath(name);
    }
    // ASSERT_TRUE returns from the enclosing function, which therefore has to be void. A failure
    // here ends only this helper; the calling test goes on.
    void WriteRequestFile(const QString& folder)
    {
        // Fields are found by position, so all 41 places (0 to 40) exist and the unset ones stay
        // empty between their separators.
        QStringList order(41);
        order[0] = QStringLiteral("ZF_PP");
        order[1] = QStringLiteral("512");
        order[2] = QStringLiteral("10.03.2014");
        order[3] = QStringLiteral("1500.50");
        order[8] = QStringLiteral("7701000077");
        order[9] = QStringLiteral("770101077");
        order[10] = QStringLiteral("ООО \"Вторресурс\"");
        order[27] = QStringLiteral("46204000000");
        order[29] = QStringLiteral("КВ.01.2014");
        order[40] = QStringLiteral("ZF-1");
        QFile file(QDir(folder).filePath(QStringLiteral("00000001.ZF1")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // A header line and one request line, in Windows-1251 with CRLF ends. The file is closed
        // when the local QFile is destroyed on return, so the content is on disk before LoadFolder
        // reads it.
        file.write(ToWin1251(QStringLiteral("ZF||77|15.03.2014|\r\n") + order.join(QLatin1Char('|')) +
                             QStringLiteral("|\r\n")));
    }

    QTemporaryDir folder_;
};

// The stages build on each other: the loaded request is refused, completed, written to a file and
// then transferred, so a failure early on usually brings down the later checks.
TEST_F(NonIdentPaymentsWndTest, RequestFilesLoadOnceAndANoticeIsRefusedThenWrittenAndTransferred)
{
    const QString in = Subfolder(QStringLiteral("in"));
    WriteRequestFile(in);
    auto window = MarchWindow();
    {
        MessageBoxWatch watch(QMessageBox::Ok, true);
        window->LoadFolder(0, in);
        EXPECT_EQ(window->CountLabel->text(), QStringLiteral("1"));
        EXPECT_TRUE(watch.Boxes.contains(QStringLiteral("window|Результаты импорта данных"))) << qPrintable(watch.Boxes.join('\n'));
        // Cleared so that the next check can only be met by a box from the second load.
        watch.Boxes.clear();
        // Loading the same file again adds nothing: the count stays at 1 and the message says that
        // no requests were loaded.
        window->LoadFolder(0, in);
        EXPECT_EQ(window->CountLabel->text(), QStringLiteral("1"));
        EXPECT_TRUE(watch.Boxes.contains(QStringLiteral("Сообщение...|") + NoRequestsLoaded)) << qPrintable(watch.Boxes.join('\n'));
    }
    EXPECT_FALSE(window->Loading);

    // no requisites yet: the reasons, and the request turns red
    {
        MessageBoxWatch watch;
        // Exactly one box is expected. Only its beginning is compared, so further reasons after
        // the requisites do not fail the test.
        window->UnloadAct->trigger();
        ASSERT_EQ(watch.Boxes.size(), 1);
        EXPECT_TRUE(watch.Boxes[0].startsWith(QStringLiteral("Предупреждение...|") + DownloadRefused +
                                              QStringLiteral("\n- реквизиты отправителя и получателя.")));
    }
    EXPECT_EQ(window->PaymentNonIdent->FieldByName(QStringLiteral("FPAG_01"))->AsInteger(), 1);

    // the requisites of CONST 5007 with a folder, a number of the day and a clarified KBK
    DM->ExecSqlText(QStringLiteral("insert into CONST (ID, TEXT, VAL) values (5007, 'ОКАТО', '46000000')"));
    // Called once to get a requisites row to fill in, and again after the SQL update, because that
    // update bypasses the open dataset.
    window->GetAddInfo();
    ASSERT_FALSE(window->AddReq->IsEmpty());
    // There is no where clause: the table was emptied in SetUp, so only the row made by this test
    // is touched.
    DM->ExecSqlText(QStringLiteral("update PAYMENT_ADDREQ set BUDG_LEVEL = 1, KOD_UBP = '04801', NAME_UBP = 'УБП', "
                                   "LS_UBP = '1', NAME_GRS = 'ГРС', GLAVA_GRS = '048', NAME_UBP_FO = 'ФО', DOL_ISP = 'И', "
                                   "NAME_ISP = 'И', TEL_ISP = '1', DOL_RUK = 'Р', NAME_RUK = 'Р', KOD_TOFK = '4800', "
                                   "NAME_TOFK = 'УФК', FOLDER = ?"),
                    {Subfolder(QStringLiteral("out"))});
    window->GetAddInfo();
    window->NumberAct->trigger();
    EXPECT_EQ(window->PaymentNonIdent->FieldByName(QStringLiteral("NOM_UF"))->AsInteger(), 1);
    // The clarified KBK is posted before the notice is written, so the unload works with a stored
    // value and not with a pending edit.
    window->PaymentNonIdent->Edit();
    window->PaymentNonIdent->FieldByName(QStringLiteral("KBK_NEW"))->SetAsString(QStringLiteral("04811201041016000120"));
    window->PaymentNonIdent->Post();
    FS.AutoCreateVTSettings = 1;
    {
        MessageBoxWatch watch;
        // The same action that was refused above now passes, and the empty box list shows that
        // nothing was asked or reported.
        window->UnloadAct->trigger();
        EXPECT_TRUE(watch.Boxes.isEmpty()) << qPrintable(watch.Boxes.join('\n'));
    }
    EXPECT_EQ(window->PaymentNonIdent->FieldByName(QStringLiteral("DOWNLOADED_TO"))->AsString(),
              QStringLiteral("04801V01.UF3"));
    EXPECT_TRUE(QFile::exists(folder_.filePath(QStringLiteral("out/04801V01.UF3"))));
    // INQ_VT of the request holds the INQ_ID of the arrival created during the unload, with
    // AutoCreateVTSettings at 1; exactly one such row must exist.
    EXPECT_EQ(DM->QueryFirstValue(QStringLiteral("select count(*) from PAYMENT_ARRIVAL where INQ_ID = ?"),
                                  {window->PaymentNonIdent->FieldByName(QStringLiteral("INQ_VT"))->AsString()}),
              QStringLiteral("1"));
    {
        MessageBoxWatch watch(QMessageBox::Yes);
        window->TransferAct->trigger();
        // Only the last box is compared, so questions answered with Yes before it are left open.
        EXPECT_EQ(watch.Boxes.last(), QStringLiteral("Сообщение...|") + CreateVTMessage(2));
    }

    // the status filter "Не выгруженные уведомления" leaves nothing
    window->StatusFilter = 5;
    // Setting StatusFilter alone does not refresh the list; the reload applies it, and the only
    // request has already been written out.
    window->UpdateData(QStringLiteral("INN"), 0);
    EXPECT_EQ(window->CountLabel->text(), QStringLiteral("0"));
    // FS outlives the test, so the setting is put back for those that follow.
    FS.AutoCreateVTSettings = 0;
}

TEST_F(NonIdentPaymentsWndTest, TitleClicksOrderTheListAndTheKindSetsItsKbk)
{
    // The two rows sort in opposite ways: R1 has the lower INN and R2 the lower KPP (770101001
    // against 770101002). The first record therefore tells which column is in force.
    for (const char* row : {"'R1', '7701000001', '770101002'", "'R2', '7701000002', '770101001'"})
        DM->ExecSqlText(QStringLiteral("insert into PAYMENT_NONIDENT (ID, INN, KPP, PDATE, AMOUNT, DTURNS) values (") +
                        QString::fromUtf8(row) + QStringLiteral(", '2014-03-10', 1, 2)"));
    auto window = MarchWindow();
    // Reads the current record, so the checks also require the cursor to stand on the top row
    // after each sort.
    const auto first = [&window] { return window->PaymentNonIdent->FieldByName(QStringLiteral("ID"))->AsString(); };
    // Repeated clicks on one title alternate between ascending and descending: R1, R2, then R1
    // again.
    window->TitleClick(1);
    EXPECT_EQ(first(), QStringLiteral("R1"));
    window->TitleClick(1);
    EXPECT_EQ(first(), QStringLiteral("R2"));
    window->TitleClick(1);
    EXPECT_EQ(first(), QStringLiteral("R1"));
    window->TitleClick(2);   // another title: ascending
    EXPECT_EQ(first(), QStringLiteral("R2"));

    window->ChooseKind(1);
    EXPECT_EQ(window->PaymentNonIdent->FieldByName(QStringLiteral("KBK"))->AsString(),
              QStringLiteral("04811201000012000120"));
    // This kind clears what the previous choice filled in: APPTYPE becomes null and the KBK empty.
    window->ChooseKind(3);   // "прочие платежи"
    EXPECT_TRUE(window->PaymentNonIdent->FieldByName(QStringLiteral("APPTYPE"))->IsNull());
    EXPECT_TRUE(window->PaymentNonIdent->FieldByName(QStringLiteral("KBK"))->AsString().isEmpty());
    EXPECT_TRUE(window->Modified);
}

TEST_F(NonIdentPaymentsWndTest, TheFourPrintsBuildIntoPdf)
{
    DM->ExecSqlText(QStringLiteral("insert into PAYMENT_NONIDENT (ID, INN, KPP, NAME, OKATO, PDATE, AMOUNT, DTURNS, "
                                   "NMB_PAYORDER, KBK, NOM_UF, DATE_UF, RETNMB) values ('R1', '7701000077', "
                                   "'770101077', 'ООО \"Вторресурс\"', '46204000000', '2014-03-10', 1500.5, 2, '512', "
                                   "'04811201041016000120', 3, '2014-03-31', '77')"));
    // Its KBK differs from the one on the request itself, so finding it in the first print proves
    // that the additional lines are printed.
    DM->ExecSqlText(QStringLiteral("insert into PAYMENT_NIADDITIONAL (ID, IDM, KBK, AMOUNT) values ('L1', 'R1', "
                                   "'04811201010016000120', 1000.25)"));
    DM->ExecSqlText(QStringLiteral("insert into PAYMENT_ARRIVAL (ID, INN, KPP, NAME, NMB_PAYORDER, PDATE, AMOUNT, DTURNS, "
                                   "OKATO) values ('A1', '7701000077', '770101077', 'ООО \"Вторресурс\"', '512', "
                                   "'2014-03-31', 1500.5, 2, '46204000000')"));
    auto window = MarchWindow();
    // The module folder is a temporary one, so the built report library and its templates are
    // linked into it before LoadReportLibrary looks there.
    QFile::link(BuildPath(QStringLiteral("bin/repcore.so")), FS.ModuleFolder + QStringLiteral("repcore.so"));
    QFile::link(BuildPath(QStringLiteral("bin/шаблоны")), FS.ModuleFolder + QStringLiteral("шаблоны"));
    LoadReportLibrary(FS.ModuleFolder);
    struct Print
    {
        QAction* Act;
        const char* Expected;
    };
    for (const Print& print : {Print{window->Print1Act, "04811201010016000120"},
                               Print{window->Print2Act, "ООО \"Вторресурс\""},
                               Print{window->Print3Act, "Разбивка по КБК"},
                               Print{window->Print4Act, "с 01.03.2014 по 31.03.2014"}}) {
        const QString pdf = FS.ModuleFolder + QStringLiteral("print.pdf");
        // All four prints share one file name; removing the old file keeps a failed print from
        // passing on the text of the one before.
        QFile::remove(pdf);
        MessageBoxWatch watch;
        // The redirection must be in place before the action is triggered, and is lifted straight
        // after so that it covers this print alone.
        PrintShownReportInto(pdf);
        print.Act->trigger();
        StopPrintingShownReports();
        EXPECT_TRUE(watch.Boxes.isEmpty()) << qPrintable(watch.Boxes.join('\n'));
        // Lines are joined with spaces, so an expected phrase is still found when the page breaks
        // it between words.
        const QString text = PdfTextLines(pdf).join(QLatin1Char(' '));
        EXPECT_TRUE(text.contains(QString::fromUtf8(print.Expected))) << qPrintable(print.Act->text() + ": " + text);
    }
    UnloadReportLibrary();
}

// The demo region's requests on the demo database (and the picture for docs/).
TEST_F(NonIdentPaymentsWndTest, DemoRegionRequestsShow)
{
    OnDemoDatabase([] {
        FS.Region = QStringLiteral("50");
        // The current year is used here, and the window keeps the period that Prepare gives it
        // instead of the fixed March.
        FS.Year = QString::number(QDate::currentDate().year());
        TNonIdentPaymentsWnd window;
        window.Prepare();
        window.UpdateData(QStringLiteral("INN"), 0);
        window.GetAddInfo();
        EXPECT_EQ(window.CountLabel->text(), QStringLiteral("4"));
        EXPECT_FALSE(window.AddReq->IsEmpty());
        // The picture is saved only when the variable names a folder; an ordinary run skips this
        // block.
        if (const QString shots = qEnvironmentVariable("VESTRA_SCREENSHOTS"); !shots.isEmpty()) {
            window.resize(1280, 760);
            window.show();
            window.ResizeColumns();
            // Lets the pending layout and paint events run, so the grabbed image shows the resized
            // columns.
            QApplication::processEvents();
            window.grab().save(shots + QStringLiteral("/fees-unidentified-payments.png"));
            window.hide();
        }
    });
}

TEST_F(NonIdentPaymentsWndTest, CategoryFilterDialog)
{
    // A starting value that no dialog returns, so the first check proves that the result was
    // really written.
    QString result = QStringLiteral("unchanged");
    OnWindow<TCatSelectorWnd>([](TCatSelectorWnd* window) {
        EXPECT_TRUE(window->kvMemoryData->IsEmpty());
        EXPECT_FALSE(window->ExceptBox->isChecked());
        window->OkButton->click();
    });
    SelectCategoryFilter(QString(), result);
    EXPECT_EQ(result, QStringLiteral(";"));

    // In the filter text a leading "-" ticks the except box and each category is followed by ";".
    // "-;3;7;" thus gives two rows and a ticked box, and with both rows deleted "-;" remains.
    OnWindow<TCatSelectorWnd>([](TCatSelectorWnd* window) {
        EXPECT_EQ(window->kvMemoryData->RecordCount(), 2);
        EXPECT_TRUE(window->ExceptBox->isChecked());
        window->kvMemoryData->Delete();
        window->kvMemoryData->Delete();
        window->OkButton->click();
    });
    SelectCategoryFilter(QStringLiteral("-;3;7;"), result);
    EXPECT_EQ(result, QStringLiteral("-;"));

    OnWindow<TCatSelectorWnd>([](TCatSelectorWnd* window) { window->CancelButton->click(); });
    SelectCategoryFilter(QStringLiteral(";3;"), result);
    // Cancelling gives an empty string, which differs from the ";" of an accepted filter without
    // categories. QString compares null and empty as equal, so the check does not tell those two
    // apart.
    EXPECT_EQ(result, QString());
}

TEST_F(NonIdentPaymentsWndTest, NoticeDialogsHandBackTheirValues)
{
    // The settings are a sum of bits, one for each box: 3 is 1 + 2, and unticking the first box
    // leaves 2.
    OnWindow<TAutoCreateSetWnd>([](TAutoCreateSetWnd* window) {
        EXPECT_TRUE(window->FlagBoxes[1]->isChecked());
        EXPECT_TRUE(window->FlagBoxes[2]->isHidden());
        window->FlagBoxes[0]->setChecked(false);
        window->OkButton->click();
    });
    EXPECT_EQ(EditAutoCreateSettings(3), 2);
    OnWindow<TAutoCreateSetWnd>([](TAutoCreateSetWnd* window) { window->OkButton->click(); });
    // 6 is 2 + 4, and accepting it unchanged must keep both bits.
    EXPECT_EQ(EditAutoCreateSettings(6), 6);
    OnWindow<TAutoCreateSetWnd>([](TAutoCreateSetWnd* window) { window->CancelButton->click(); });
    // Cancelling returns -1, not the value passed in, so a caller has to test for it before
    // storing the result.
    EXPECT_EQ(EditAutoCreateSettings(6), -1);

    OnWindow<TStSelectorWnd>([](TStSelectorWnd* window) {
        EXPECT_TRUE(window->StatusBoxes[0]->isChecked());
        EXPECT_FALSE(window->StatusBoxes[0]->isEnabled());
        window->OkButton->click();
    });
    EXPECT_EQ(SelectByStatus(0), 0);
    // The boxes act as a single choice: ticking 3 unticks the initial 5, and the result is the
    // index of the ticked box.
    OnWindow<TStSelectorWnd>([](TStSelectorWnd* window) {
        window->StatusBoxes[3]->click();
        window->StatusBoxes[3]->click();   // a click on the ticked box leaves it ticked
        EXPECT_TRUE(window->StatusBoxes[3]->isChecked());
        EXPECT_FALSE(window->StatusBoxes[5]->isChecked());
        window->OkButton->click();
    });
    EXPECT_EQ(SelectByStatus(5), 3);
    OnWindow<TStSelectorWnd>([](TStSelectorWnd* window) { window->CancelButton->click(); });
    EXPECT_EQ(SelectByStatus(5), -1);

    TSetRes rules;
    rules.DefaultKbk = QStringLiteral("04811201041016000120");
    OnWindow<TSetUpFillWnd>([](TSetUpFillWnd* window) {
        EXPECT_EQ(window->KbkEdit->text(), QStringLiteral("04811201041016000120"));
        window->KppBox->setChecked(false);
        window->OkButton->click();
    });
    // Only the KPP check was switched off in the dialog; the total check keeps its default of
    // true.
    TSetRes result = EditNoticeFillSettings(rules);
    EXPECT_FALSE(result.Cancelled);
    EXPECT_FALSE(result.CheckKpp);
    EXPECT_TRUE(result.CheckTotal);
    OnWindow<TSetUpFillWnd>([](TSetUpFillWnd* window) { window->CancelButton->click(); });
    // After a cancel the other fields do not carry the rules passed in: the default KBK comes back
    // empty. Cancelled has to be checked before any of them is used.
    result = EditNoticeFillSettings(rules);
    EXPECT_TRUE(result.Cancelled);
    EXPECT_FALSE(result.CheckOkato);
    EXPECT_TRUE(result.DefaultKbk.isEmpty());
}

}   // namespace

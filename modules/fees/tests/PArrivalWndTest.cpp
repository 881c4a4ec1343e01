// The payment arrivals window offscreen on the fixture database: the territory of a region given as
// OKATO, the OKATO control, the title sort, the export's period rule, the notices of another copy;
// the editing commands (date of a new row, the payment kind, the distribution, the personal
// account of an unknown payer, clearing a view); the registration certificate printed; the window
// on the demo database (its picture for docs/); the statement import and the certificates loaded
// through their windows.

#include "FeeFixture.h"

#include "modules/fees/ui/payments/AdminWRWnd.h"
#include "modules/fees/ui/payments/CertifWnd.h"
#include "modules/fees/ui/payments/ExelImportWnd.h"
#include "modules/fees/ui/payments/PArrivalWnd.h"
#include "modules/waste/tests/MessageBoxWatch.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/data/kvMemoryData.h"
#include "shared/forms/KVInformer.h"
#include "shared/report/ReportBinding.h"

#include "platform/data/Field.h"
#include "platform/sheet/testing/TestWorkbook.h"
#include "platform/testing/PdfText.h"
#include "platform/ui/testing/ModalWindows.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QUdpSocket>

using namespace feecalc;

namespace {

// The suite's rows are inserted once and shared, so a test that changes W1 or adds rows of May
// 2020 has to put the register back before it ends. The tests drive the window through its actions
// and public methods, then check the open dataset, the labels and the stored rows.
class PArrivalWndTest : public FeeFixture
{
protected:
    // The four payers differ in how their OKATO meets region 46: W1 lies in a known district, W2
    // has the region's two digits but no known territory, W3 has no OKATO and W4 belongs to region
    // 45. Amounts and dates rise in different orders (W2 is earlier than W3 but larger), so a sort
    // by amount can be told from one by date.
    static void SetUpTestSuite()
    {
        FeeFixture::SetUpTestSuite();
        for (const char* row : {
                 "'W1', '7701000001', 'ООО \"Первый\"', '46204000000', 100, '2020-05-10'",
                 "'W2', '7706000002', 'ООО \"Второй\"', '46999000000', 300, '2020-05-11'",
                 "'W3', '7706000003', 'ООО \"Третий\"', null, 200, '2020-05-12'",
                 "'W4', '7706000004', 'ООО \"Столичный\"', '45000000000', 400, '2020-05-13'",
             })
            Database->Exec(QStringLiteral("insert into PAYMENT_ARRIVAL (ID, INN, NAME, OKATO, AMOUNT, PDATE, DTURNS, "
                                          "APPTYPE, PQ, PYEAR, KBK) values (") +
                           QString::fromUtf8(row) + QStringLiteral(", 2, 1, 1, 2020, '04811201010016000120')"));
        // Committing here makes the rows permanent, so no test depends on the transaction that
        // inserted them.
        Database->Transaction().Commit();
    }
    void SetUp() override
    {
        OpenData();
        FS.Region = QStringLiteral("46");
        FS.Year = QStringLiteral("2020");
        // Binding to port 0 makes the system pick a free UDP port. The probe closes when SetUp
        // returns, which leaves the port free for the informers of the test. A fixed port would
        // let notices of other running programs into the window.
        QUdpSocket probe;
        ASSERT_TRUE(probe.bind(QHostAddress::AnyIPv4, 0));
        FS.NotifyPort = probe.localPort();
    }

    // The window over May 2020, its rows read.
    static std::unique_ptr<TPArrivalWnd> MayWindow()
    {
        auto window = std::make_unique<TPArrivalWnd>();
        window->Prepare();
        // The period is set after Prepare and takes effect with UpdateData; a change of these
        // fields alone does not re-read the rows.
        window->PeriodStart = QDate(2020, 5, 1);
        window->PeriodEnd = QDate(2020, 5, 31);
        window->UpdateData();
        return window;
    }
    static QStringList Ids(TPArrivalWnd& window)
    {
        QStringList ids;
        // Walks the window's own dataset, so the result shows the order the user would see. The
        // cursor moves on the way and is put back on the first row, because commands such as
        // Distribute and ChooseKind work on the current row.
        TkvIBDataSet* rows = window.PaymentArrival;
        for (rows->First(); !rows->Eof(); rows->Next())
            ids << rows->FieldByName(QStringLiteral("ID"))->AsString();
        rows->First();
        return ids;
    }
};

TEST_F(PArrivalWndTest, ARegionGivenAsOkatoNamesItsTerritoryAndFillsNewRows)
{
    // A five-digit territory replaces the region "46" of SetUp. It has to be in place before the
    // window is built, because the caption and WindowOkato are derived from it.
    FS.Region = QStringLiteral("46204");
    FS.RegionFromOkato = true;
    auto window = MayWindow();
    EXPECT_TRUE(window->TerritoryCaption->text().startsWith(QStringLiteral("Балашихинский район, поступление платежей за ")))
        << qPrintable(window->TerritoryCaption->text());
    EXPECT_EQ(window->WindowOkato, QStringLiteral("46204"));
    // AddPayment leaves the new row unposted in the insert state, so its defaults can be read from
    // the dataset without anything being stored.
    window->AddPayment();
    ASSERT_EQ(window->PaymentArrival->State(), dsInsert);
    EXPECT_EQ(window->PaymentArrival->FieldByName(QStringLiteral("OKATO"))->AsString(), QStringLiteral("46204"));
    // May 2020 is long gone: the new row takes the month's first day
    EXPECT_EQ(window->PaymentArrival->FieldByName(QStringLiteral("PDATE"))->AsVariant().toDate(), QDate(2020, 5, 1));
    // The same DTURNS value as the suite's payment rows; accrual rows such as A1 below carry 1.
    EXPECT_EQ(window->PaymentArrival->FieldByName(QStringLiteral("DTURNS"))->AsInteger(), 2);
    // Dropping the unposted row keeps it out of the register that the other tests count.
    window->PaymentArrival->Cancel();
}

TEST_F(PArrivalWndTest, OkatoControlTitleSortAndTheExportsPeriod)
{
    auto window = MayWindow();
    // With the OKATO control on, W1 alone passes: 46999 is no known territory, W3 has no OKATO,
    // and W4 is of another region.
    EXPECT_EQ(Ids(*window), QStringList{"W1"});
    // Switching the control off compares just the region's two digits and lets in rows without
    // OKATO. W2 and W3 appear, while W4 with its 45 stays out. The total is 100 + 300 + 200 = 600.
    window->OkatoControlAct->trigger();
    EXPECT_EQ(Ids(*window), (QStringList{"W1", "W2", "W3"}));
    EXPECT_EQ(window->CountLabel->text(), QStringLiteral("3"));
    EXPECT_EQ(window->SumLabel->text(), QStringLiteral("600.00"));
    window->TitleClick(8);   // "Сумма"
    // Ascending by amount: 100, 200, 300. A second click on the same column reverses the order.
    EXPECT_EQ(Ids(*window), (QStringList{"W1", "W3", "W2"}));
    window->TitleClick(8);
    EXPECT_EQ(Ids(*window), (QStringList{"W2", "W3", "W1"}));
    window->TitleClick(7);   // another column sorts ascending again
    // The indicator is not the raw index given to TitleClick: after an ascending click on column 7
    // it reads 8.
    EXPECT_EQ(window->SortIndicator, 8);
    EXPECT_EQ(Ids(*window), (QStringList{"W1", "W2", "W3"}));

    // The export is disabled for the whole of May and becomes available once the period is a
    // single day.
    EXPECT_FALSE(window->ExportAct->isEnabled());
    window->PeriodStart = window->PeriodEnd = QDate(2020, 5, 11);
    window->UpdateData();
    // Both ends of the period are inclusive, so a start and end on 11 May still find W2 of that
    // day. The OKATO control is still off here; with it on, W2 would not be listed.
    EXPECT_EQ(Ids(*window), QStringList{"W2"});
    EXPECT_TRUE(window->ExportAct->isEnabled());
}

TEST_F(PArrivalWndTest, ReadOnlyModeChangesNothing)
{
    // The mode is set before the window is built, since the state of the actions and the dataset's
    // permissions are checked as soon as it is ready.
    FS.ReadOnly = true;
    auto window = MayWindow();
    for (QAction* change : {window->AddAct, window->SelectAct, window->Ch1Act, window->Ch3Act, window->ClearAllAct,
                            window->FillCustomerListAct, window->ExcelAct, window->DelAct, window->CopyAct})
        EXPECT_FALSE(change->isEnabled()) << qPrintable(change->text());
    EXPECT_FALSE(window->PaymentArrival->CanEdit || window->PaymentArrival->CanInsert || window->PaymentArrival->CanDelete);
    // The methods are called directly, past the disabled actions, so this checks that they refuse
    // by themselves and do not rely on the user being unable to reach them.
    window->AddPayment();
    window->SetStatus(2);
    EXPECT_EQ(window->PaymentArrival->State(), dsBrowse);
    // W1 was inserted without RETREC, so an empty value proves that SetStatus stored nothing.
    EXPECT_EQ(DM->QueryFirstValue(QStringLiteral("select GS(RETREC) from PAYMENT_ARRIVAL where ID = 'W1'")), QString());
}

TEST_F(PArrivalWndTest, ANoticeOfAnotherCopyReReadsExceptDuringAnEdit)
{
    auto window = MayWindow();
    // The second informer plays another running copy of the program. It uses the same port as the
    // window, and both send to the loopback broadcast address, which keeps the notices on this
    // machine.
    TKVInformer other;
    other.Port = FS.NotifyPort;
    other.NoticeAddress = QHostAddress(QStringLiteral("127.255.255.255"));
    other.StartListener();
    window->Informer->NoticeAddress = other.NoticeAddress;
    // Stores a row behind the window's back, announces it, then runs the event loop for the full
    // 700 ms. There is no early exit because one of the two calls expects nothing to happen, and
    // that can be shown only by waiting. The row's date and OKATO fit the window's filter, so a
    // re-read must bring it in.
    const auto noticeAfter = [&](const char* id) {
        DM->ExecSqlText(QStringLiteral("insert into PAYMENT_ARRIVAL (ID, INN, OKATO, AMOUNT, PDATE, DTURNS) values "
                                       "(:pID, '7706000009', '46204000000', 5, '2020-05-20', 2)"),
                        {QString::fromLatin1(id)});
        other.SendEvent(QStringLiteral("payment_arrival_2"));
        const QDeadlineTimer deadline(700);
        while (!deadline.hasExpired())
            QApplication::processEvents(QEventLoop::AllEvents, 20);
    };
    // While the dataset is in the edit state a notice must not re-read it, or the user's unsaved
    // changes would be lost.
    window->PaymentArrival->Edit();
    noticeAfter("N1");
    // The label is read instead of calling Ids, which would move the cursor during the edit.
    EXPECT_EQ(window->CountLabel->text(), QStringLiteral("1"));
    window->PaymentArrival->Cancel();
    // The second notice arrives in the browse state. Its re-read brings in N2 and also N1, whose
    // own notice was passed over.
    noticeAfter("N2");
    QStringList ids = Ids(*window);
    // Sorted here because the test is about which rows arrive, not their order.
    ids.sort();
    EXPECT_EQ(ids, (QStringList{"N1", "N2", "W1"}));
    EXPECT_EQ(window->CountLabel->text(), QStringLiteral("3"));
    // The later tests expect W1 to be the one row under the OKATO control.
    DM->ExecSqlText(QStringLiteral("delete from PAYMENT_ARRIVAL where ID in ('N1', 'N2')"));
}

TEST_F(PArrivalWndTest, KindDistributionAndTheAccountOfAnUnknownPayer)
{
    // The classifier row gives the KBK that ChooseKind is expected to find for a fine.
    DM->ExecSqlText(QStringLiteral("insert into KLKBK (ID, KBK, PKIND) values (9, '04811625050016000140', 3)"));
    // A1 is the payer's accrual for the first quarter of 2020, with DTURNS 1 and the same INN,
    // OKATO, APPTYPE and quarter as W1. Its six sums add up to 50 + 10 + 20 + 10 + 10 + 0 = 100,
    // so each sum is also its percentage.
    DM->ExecSqlText(QStringLiteral("insert into PAYMENT_ARRIVAL (ID, INN, OKATO, PDATE, DTURNS, APPTYPE, PQ, PYEAR, "
                                   "AN1, AS1, AN2, AS2, AL3, AS3) values ('A1', '7701000001', '46204000000', "
                                   "'2020-04-20', 1, 1, 1, 2020, 50, 10, 20, 10, 10, 0)"));
    // Changed before the window opens, because Distribute works from the amount the window has
    // read.
    DM->ExecSqlText(QStringLiteral("update PAYMENT_ARRIVAL set AMOUNT = 1000 where ID = 'W1'"));
    auto window = MayWindow();
    window->Distribute();
    const auto value = [&window](const char* field) {
        return window->PaymentArrival->FieldByName(QString::fromLatin1(field))->AsFloat();
    };
    // The payment of 1000 is split in the accrual's proportions: 50 of 100 gives 500, 10 gives
    // 100, 20 gives 200, and the zero sum stays zero.
    EXPECT_EQ((std::vector<double>{value("AN1"), value("AS1"), value("AN2"), value("AS2"), value("AL3"), value("AS3")}),
              (std::vector<double>{500, 100, 200, 100, 100, 0}));
    window->ChooseKind(2);   // "штраф": the fine's KBK
    EXPECT_EQ(window->PaymentArrival->FieldByName(QStringLiteral("KBK"))->AsString(), QStringLiteral("04811625050016000140"));
    window->ChooseKind(3);   // "прочие платежи"
    EXPECT_TRUE(window->PaymentArrival->FieldByName(QStringLiteral("APPTYPE"))->IsNull());
    EXPECT_TRUE(window->PaymentArrival->FieldByName(QStringLiteral("KBK"))->IsNull());
    // Read from the database to show that the change was stored, not merely set in the dataset. GS
    // turns null into empty text; without it, joining a null with "||" would make the whole
    // expression null.
    EXPECT_EQ(DM->QueryFirstValue(QStringLiteral("select GS(KBK) || '/' || GS(APPTYPE) from PAYMENT_ARRIVAL where ID = 'W1'")),
              QStringLiteral("/"));
    // The journal entry is found by the payment's identifier in WID, newest first. The KPP is
    // blank because W1 has none, and the amount is the 1000 set above.
    EXPECT_TRUE(DM->QueryFirstValue(QStringLiteral("select first 1 NOTE from RIZOZUR_UVURE where WID = 'W1' order by "
                                                   "PDATE desc, PTIME desc"))
                    .startsWith(QStringLiteral("Добавлена или изменена запись о поступленни платежа ИНН=7701000001 КПП= "
                                               "ООО \"Первый\" от 10.05.2020 на сумму 1000")));

    // W3 has no OKATO, so the control must be off before Locate can find it.
    window->OkatoControlAct->trigger();
    window->PaymentArrival->Locate(QStringLiteral("ID"), QStringLiteral("W3"), TLocateOptions());
    TMessageBoxSeen seen;
    // The handler is armed before the call, because the message box blocks OpenPersonalAccount
    // until it is answered.
    WhenMessageBox(seen);
    window->OpenPersonalAccount();
    EXPECT_EQ(seen.Caption, QStringLiteral("Внимание..."));
    EXPECT_EQ(seen.Text, QStringLiteral("ООО \"Третий\" нет в списке природопользователей.\nЛицевой счет "
                                        "природопользователя отсутствует."));
    // Puts back the values W1 had at the start of the suite, including the six sums that were
    // null.
    DM->ExecSqlText(QStringLiteral("update PAYMENT_ARRIVAL set AMOUNT = 100, KBK = '04811201010016000120', APPTYPE = 1, "
                                   "AN1 = null, AS1 = null, AN2 = null, AS2 = null, AL3 = null, AS3 = null where ID = 'W1'"));
    DM->ExecSqlText(QStringLiteral("delete from PAYMENT_ARRIVAL where ID = 'A1'"));
    DM->ExecSqlText(QStringLiteral("delete from KLKBK where ID = 9"));
}

TEST_F(PArrivalWndTest, ClearingAViewDeletesWhatItShowsAndNotesTheView)
{
    // RETREC 1 is what puts C1 into view 2. W1 has no RETREC and so is not shown there.
    DM->ExecSqlText(QStringLiteral("insert into PAYMENT_ARRIVAL (ID, INN, OKATO, AMOUNT, PDATE, DTURNS, RETREC) values "
                                   "('C1', '7706000010', '46204000000', 7, '2020-05-21', 2, 1)"));
    auto window = MayWindow();
    window->RegistryView = 2;
    window->UpdateData();
    EXPECT_EQ(Ids(*window), QStringList{"C1"});
    // Answers the confirmation that ClearList asks before it deletes.
    MessageBoxWatch yes(QMessageBox::Yes);
    window->ClearList();
    EXPECT_EQ(window->PaymentArrival->RecordCount(), 0);
    // Of the two rows W1 must survive: clearing deletes what the current view shows, not the whole
    // period.
    EXPECT_EQ(DM->QueryFirstValue(QStringLiteral("select count(*) from PAYMENT_ARRIVAL where ID in ('C1', 'W1')")),
              QStringLiteral("1"));
    // The note ends with the name of the view, so the journal tells which part of the register was
    // cleared.
    EXPECT_TRUE(DM->QueryFirstValue(QStringLiteral("select first 1 NOTE from RIZOZUR_UVURE where NOTE starting 'Удалены "
                                                   "все' order by PDATE desc, PTIME desc"))
                    .endsWith(QStringLiteral(", реестр платежей подлежащих возврату")));
    EXPECT_TRUE(window->Writer->Modified);
}

TEST_F(PArrivalWndTest, ARegistrationCertificatePrintsToPdf)
{
    QTemporaryDir folder;
    // The report library and the templates are linked into a temporary module folder, so the PDF
    // and the links vanish together with it.
    FS.ModuleFolder = folder.path() + QLatin1Char('/');
    QFile::link(BuildPath(QStringLiteral("bin/repcore.so")), folder.filePath(QStringLiteral("repcore.so")));
    QFile::link(BuildPath(QStringLiteral("bin/шаблоны")), folder.filePath(QStringLiteral("шаблоны")));
    DM->ExecSqlText(QStringLiteral("update B0002 set PNAZ = 'ООО \"Полигон\"', SCERTIF = 'МО', NCERTIF = '000123', "
                                   "CERTIFDATE = '2020-02-03' where KOD = '0000002'"));
    // NGDU is the region itself, not one of its districts. The list below is limited to the
    // region, so a payer registered in a district would not be found.
    DM->ExecSqlText(QStringLiteral("insert into SPISOKKR (KODP, NGDU) values ('0000002', '46')"));
    TCertifWnd window;
    window.SetYear(2020);
    window.OnlyRegionAct->setChecked(true);
    window.ReadList();
    // The print action takes the current row, so without this position another payer's certificate
    // would be printed.
    ASSERT_TRUE(window.Certificates->Locate(QStringLiteral("KOD"), QStringLiteral("0000002"), TLocateOptions()));
    // The order matters: the library has to be loaded and the output redirected before the action
    // shows the report. The redirection is ended before the library is unloaded, so neither stays
    // in force for later tests.
    LoadReportLibrary(FS.ModuleFolder);
    const QString pdf = folder.filePath(QStringLiteral("certificate.pdf"));
    PrintShownReportInto(pdf);
    window.PrintCertificateAct->trigger();
    StopPrintingShownReports();
    UnloadReportLibrary();
    // The lines are joined with spaces so that a title broken across lines is still found.
    const QString text = PdfTextLines(pdf).join(QLatin1Char(' '));
    EXPECT_TRUE(text.contains(QStringLiteral("Свидетельство о постановке на учет"))) << qPrintable(text);
    EXPECT_TRUE(text.contains(QStringLiteral("000123"))) << qPrintable(text);
    EXPECT_EQ(FS.Kodp, QStringLiteral("0"));   // the enterprise comes back
}

// The demo region's payments of this year on the demo database (and the picture for docs/).
TEST_F(PArrivalWndTest, DemoRegionArrivalsShow)
{
    OnDemoDatabase([] {
        FS.Region = QStringLiteral("50");
        FS.Year = QString::number(QDate::currentDate().year());
        TPArrivalWnd window;
        window.Prepare();
        // The period runs from 1 January of last year to today, so it covers at least a year
        // whatever the day of the run.
        window.PeriodStart = QDate(QDate::currentDate().year() - 1, 1, 1);
        window.PeriodEnd = QDate::currentDate();
        window.UpdateData();
        EXPECT_GT(window.CountLabel->text().toInt(), 2);
        // The picture is taken just when the variable names a folder. The folder must already
        // exist, because saving a pixmap does not create it.
        if (const QString shots = qEnvironmentVariable("VESTRA_SCREENSHOTS"); !shots.isEmpty()) {
            window.resize(1280, 720);
            window.show();
            window.ResizeColumns();
            // Lets the pending layout and paint events run, so the picture shows the window in its
            // final size.
            QApplication::processEvents();
            window.grab().save(shots + QStringLiteral("/fees-payment-arrivals.png"));
            window.hide();
        }
    });
}

}   // namespace

namespace {

TEST_F(PArrivalWndTest, TheStatementWindowReadsMarksAndImportsAndTellsWhyABookFails)
{
    QTemporaryDir folder;
    // The statement is recognised by the code in the thirteenth cell of the second row. The
    // payment line uses the same column positions: KBK in the tenth cell and the amount in the
    // thirteenth.
    QStringList header(13);
    header[12] = QStringLiteral("0512088");
    const QStringList line{QStringLiteral("Платежное поручение"), QStringLiteral("16.06.2020"), QStringLiteral("21"),
                           QStringLiteral("7707000001"), QStringLiteral("770701001"), QStringLiteral("ООО \"Невыясненный\""),
                           QString(), QString(), QStringLiteral("46204000000"), QStringLiteral("10011701010010000180"),
                           QString(), QString(), QStringLiteral("250")};
    const QString book = folder.filePath(QStringLiteral("statement.xlsx"));
    ASSERT_TRUE(WriteTestWorkbook(book, {QStringList{QStringLiteral("Выписка")}, header, line}));
    QFile bad(folder.filePath(QStringLiteral("bad.xls")));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("not a workbook");
    // Closing writes the text to disk before the window tries to read it.
    bad.close();

    TExelImportWnd window(nullptr, 0);
    // The field starts with the KBK that the line above carries, so the line passes the filter
    // without any input.
    EXPECT_EQ(window.KbkEdit->text(), QStringLiteral("10011701010010000180"));
    window.FileEdit->setText(bad.fileName());
    {
        // The inner block limits this watch to the failing load, so it is gone before the one that
        // answers Yes is created.
        MessageBoxWatch watch;
        window.LoadFile();
        ASSERT_EQ(watch.Boxes.size(), 1);
        EXPECT_TRUE(watch.Boxes[0].startsWith(QStringLiteral("Предупреждение...|Не удалось прочитать книгу: ")))
            << qPrintable(watch.Boxes[0]);
    }
    window.FileEdit->setText(book);
    // The same window must be able to load a good book after a failed one.
    window.LoadFile();
    ASSERT_EQ(window.Lines->RecordCount(), 1);
    window.ToggleMarkAll();
    // With the lines marked, the action offers the opposite step, removing the marks.
    EXPECT_EQ(window.MarkAllAct->text(), QStringLiteral("Снять все отм."));
    MessageBoxWatch yes(QMessageBox::Yes);
    window.Import();
    EXPECT_EQ(window.Imported, 1);
    // The line's KBK begins with "100", so the payment is stored with RETREC 2, to be clarified.
    EXPECT_EQ(DM->QueryFirstValue(QStringLiteral("select RETREC from PAYMENT_ARRIVAL where INN = '7707000001'")),
              QStringLiteral("2"));

    // ShowImportResult runs modally, so the check is scheduled first and has to close the window
    // itself. The single line break in the text gives two blocks.
    WhenModal([](QWidget* shown) {
        EXPECT_EQ(shown->windowTitle(), QStringLiteral("Результаты импорта данных"));
        EXPECT_EQ(shown->findChild<QPlainTextEdit*>(QStringLiteral("Memo"))->document()->blockCount(), 2);
        shown->close();
    });
    ShowImportResult(QStringLiteral("Загружено: 1\nПропущено: 0"));
}

TEST_F(PArrivalWndTest, TheCertificateWindowLoadsAFolderAndAsksBeforeAReload)
{
    QTemporaryDir folder;
    QFile file(folder.filePath(QStringLiteral("00000009.WR1")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The text is plain ASCII, so it needs no conversion to the Windows code page. The header line
    // carries the identifier and the dates, and the WR1 line one certificate.
    file.write("WR|W-9|15.05.2020|16.05.2020|\r\nWR1|7705000000|770501001|46204000000|1|04811201010016000120||10|\r\n");
    file.close();
    TAdminWRwnd window;
    window.PeriodStart = QDate(2020, 5, 1);
    window.PeriodEnd = QDate(2020, 5, 31);
    // The first load runs without a message box watch, since an identifier not yet loaded for that
    // year raises no question.
    window.LoadFromFolder(folder.path());
    EXPECT_EQ(window.CountLabel->text(), QStringLiteral("1"));
    MessageBoxWatch no(QMessageBox::No);
    window.LoadFromFolder(folder.path());
    // Declining gives two boxes in this order: the question about the file, then the message that
    // nothing was loaded. The count of 1 below shows that the earlier load was kept.
    EXPECT_EQ(no.Boxes, (QStringList{QStringLiteral("Вопрос...|Файл 00000009.WR1 уже был загружен. Перезагрузить? "
                                                    "Результат предыдущей загрузки будет удален."),
                                     QStringLiteral("Сообщение...|Выбранные файлы не содержат информации которую можно "
                                                    "загрузить или были загружены ранее")}));
    EXPECT_EQ(window.CountLabel->text(), QStringLiteral("1"));
}

}   // namespace

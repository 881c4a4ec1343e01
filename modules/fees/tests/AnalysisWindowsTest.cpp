// The analysis of accruals and arrivals, the distribution between budgets and the payer lists
// offscreen on the fixture database: the territory presets, ticks and sorting of the analysis, its
// prints into PDF (the KBK rows handed to the templates, the region of a print, appendix 9's year),
// the distribution's region rules, its one-day unloading and the notices of another copy, the
// registers of payers; the windows on the demo database (their pictures for docs/).

#include "FeeFixture.h"

#include "modules/fees/ui/FeeOpeners.h"
#include "modules/fees/ui/FeeTrees.h"
#include "modules/fees/ui/GetCalcIntervalWnd.h"
#include "modules/fees/ui/analysis/APayWnd.h"
#include "modules/fees/ui/analysis/PayerListWnds.h"
#include "modules/fees/ui/analysis/RPayForm.h"
#include "modules/fees/ui/payments/FTypeWnd.h"
#include "modules/fees/ui/payments/PaymentWindowParts.h"
#include "modules/waste/tests/MessageBoxWatch.h"

#include "shared/data/ModuleSettings.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/forms/KVInformer.h"
#include "shared/grids/KVGrid.h"
#include "shared/report/ReportBinding.h"

#include "platform/data/Field.h"
#include "platform/host/Library.h"
#include "platform/text/Encoding.h"
#include "platform/testing/PdfText.h"
#include "platform/ui/testing/ModalWindows.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QUdpSocket>

using namespace feecalc;

namespace {

// Fixture for the tests below. SetUp leaves an empty ledger and distribution table for region 46
// and the year 2020, Ledger adds the rows a test needs, MayAnalysis opens a window over them, and
// Column reads the result back. Because the tables start empty, the tests can compare exact counts
// and sums.
class AnalysisWindowsTest : public FeeFixture
{
protected:
    void SetUp() override
    {
        OpenData();
        FS.Region = QStringLiteral("46");
        FS.Year = QStringLiteral("2020");
        // Binding to port 0 makes the system pick a free UDP port. The probe socket closes at the
        // end of SetUp, and its number stays in FS.NotifyPort for the informers, so notices do not
        // go over a fixed port that another process may be using.
        QUdpSocket probe;
        ASSERT_TRUE(probe.bind(QHostAddress::AnyIPv4, 0));
        FS.NotifyPort = probe.localPort();
        // Rows left by an earlier test would change the counts and totals expected here.
        for (const char* table : {"PAYMENT_ARRIVAL", "PAYMENT_SHARING"})
            DM->ExecSqlText(QStringLiteral("delete from ") + QString::fromLatin1(table));
        // Row 500401 changes the preset of the territory field, and rows with the text 777555 hold
        // the KBK handed to a print. Both would carry over from one test to the next.
        DM->ExecSqlText(QStringLiteral("delete from CONST where ID = 500401 or TEXT = '777555'"));
    }
    // Adds one ledger row. Rows with dturns 1 appear in the accrual register and rows with 2 among
    // the arrivals by KBK. The KPP, name, region, quarter 2 and year 2020 are fixed, so another
    // date does not move the row to another reporting period.
    static void Ledger(const char* id, const char* inn, const char* okato, const char* kbk, double amount, int dturns,
                       const char* date = "2020-05-10", const char* order = "1")
    {
        // The values are listed in the order the placeholders appear in the text. The date
        // therefore stands before dturns, although the parameters of this function have them the
        // other way round.
        DM->ExecSqlText(QStringLiteral("insert into PAYMENT_ARRIVAL (ID, INN, KPP, NAME, OKATO, REG, KBK, AMOUNT, PDATE, "
                                       "DTURNS, APPTYPE, PQ, PYEAR, RETREC, NMB_PAYORDER) values (:pID, :pINN, '770101001', "
                                       "'Плательщик', :pOKATO, '46', :pKBK, :pAMOUNT, :pDATE, :pTURNS, 1, 2, 2020, 0, "
                                       ":pORDER)"),
                        {QString::fromLatin1(id), QString::fromLatin1(inn), QString::fromLatin1(okato),
                         QString::fromLatin1(kbk), amount, QDate::fromString(QString::fromLatin1(date), Qt::ISODate),
                         dturns, QString::fromLatin1(order)});
    }
    // The analysis over May 2020 in the view.
    static std::unique_ptr<TAPayWnd> MayAnalysis(int view)
    {
        auto window = std::make_unique<TAPayWnd>();
        window->PeriodStart = QDate(2020, 5, 1);
        window->PeriodEnd = QDate(2020, 5, 31);
        window->RegionOkato = RegionOkatoText(FS.Region);
        window->SetUpParameters();
        // SetUpParameters writes its own preset into the field, so the short code goes in after
        // it, and before TypeInfoClick loads the view. As the beginning of a code, 46 takes in
        // both 46000000000 and 46204000000.
        window->OKATOEdit->setText(QStringLiteral("46"));
        window->TypeInfoClick(view);
        return window;
    }
    // Walks the dataset from the first row to the end and returns an empty list when there are no
    // rows. The dataset is left at its end, so a caller that needs the first row as the current
    // one has to call First() again.
    static QStringList Column(TkvIBDataSet* rows, const char* field)
    {
        QStringList values;
        for (rows->First(); !rows->Eof(); rows->Next())
            values << rows->FieldByName(QString::fromLatin1(field))->AsString();
        return values;
    }
};

TEST_F(AnalysisWindowsTest, TheTerritoryIsPresetByTheSettingAndEveryReloadClearsTheTicks)
{
    auto window = MayAnalysis(ArrivalsByKbkView);
    // The second call replaces the 46 written by MayAnalysis with the preset, which is the full
    // eleven-digit code as long as row 500401 is absent.
    window->SetUpParameters();
    EXPECT_EQ(window->OKATOEdit->text(), QStringLiteral("46000000000"));
    DM->ExecSqlText(QStringLiteral("insert into CONST (ID, VAL) values (500401, '3')"));
    window->SetUpParameters();
    EXPECT_EQ(window->OKATOEdit->text(), QStringLiteral("4600"));
    // The preset 4600 would not match the rows below, whose territory begins with 46204, so the
    // field goes back to 46.
    window->OKATOEdit->setText(QStringLiteral("46"));

    // Two payers share the first KBK and the third row has another one. The INN filter 7701 keeps
    // A1 and A3, which gives two KBK rows with 100 and 7.
    Ledger("A1", "7701000001", "46204000000", "04811201000011000120", 100, 2);
    Ledger("A2", "7702000002", "46204000000", "04811201000011000120", 30, 2);
    Ledger("A3", "7701000001", "46204000000", "04811201000012000120", 7, 2);
    window->INNEdit->setText(QStringLiteral("7701"));
    window->UpdateSpisok(QStringLiteral("KBK"), false);
    EXPECT_EQ(Column(window->PaymentArrivalBD, "KBK"),
              (QStringList{"04811201000011000120", "04811201000012000120"}));
    EXPECT_EQ(Column(window->PaymentArrivalBD, "AMOUNT").first().toDouble(), 100.0);
    // The total is 100 + 30 + 7 = 137. It includes the 30 of A2, whose INN begins with 7702, so
    // the INN field narrows the list but not this total.
    EXPECT_TRUE(window->KbkTotal->text().endsWith(QStringLiteral("137"))) << qPrintable(window->KbkTotal->text());
    // Column has run the KBK list to its end. Going back to the first row makes AdditionPA show
    // the payers of that KBK, and the filter leaves one of the two.
    window->PaymentArrivalBD->First();
    EXPECT_EQ(Column(window->AdditionPA, "INN"), QStringList{"7701000001"});
    // Ledger writes another name into its rows, so this one does not come from the ledger row.
    EXPECT_EQ(window->AdditionPA->FieldByName(QStringLiteral("NAME"))->AsString(), QStringLiteral("АО \"Демохимзавод\""));
    window->PaymentArrivalBD->First();
    EXPECT_TRUE(window->DLabel->text().endsWith(QStringLiteral("Нет в классификаторе")));
    // One trigger ticks both KBK rows and turns the caption into the clearing one. The reload that
    // follows has to empty Ticked, so that a print cannot use ticks from an earlier list.
    window->CheckAllAct->trigger();
    EXPECT_EQ(window->Ticked.size(), 2);
    EXPECT_EQ(window->CheckAllAct->text(), QStringLiteral("Очистить"));
    window->UpdateSpisok(QStringLiteral("KBK"), false);
    EXPECT_TRUE(window->Ticked.isEmpty());
}

TEST_F(AnalysisWindowsTest, ASecondTitleClickSortsDescendingAndTheRegisterPaintsBadSplitsRed)
{
    Ledger("R1", "7701000001", "46204000000", "", 100, 1, "2020-05-10");
    Ledger("R2", "7702000002", "46204000000", "", 60, 1, "2020-05-12");
    // The two parts add up to 99.99 against the amount of 100, a difference of one hundredth.
    DM->ExecSqlText(QStringLiteral("update PAYMENT_ARRIVAL set AN4 = 60, AN5 = 39.99 where ID = 'R1'"));
    auto window = MayAnalysis(AccrualRegisterView);
    TColumn* inn = window->AnalysisGrid->Columns()[3];
    window->AnalysisGrid->OnTitleClick(inn);
    EXPECT_EQ(Column(window->PaymentArrival, "ID"), (QStringList{"R1", "R2"}));
    // The first click on a title sorts upwards and gives R1, R2 by INN. The second click on the
    // same title turns the order round.
    window->AnalysisGrid->OnTitleClick(inn);
    EXPECT_EQ(Column(window->PaymentArrival, "ID"), (QStringList{"R2", "R1"}));
    // The sort is kept as the column's position counted from 1, with a minus for descending order:
    // index 3 becomes 4 and then -4. Counting from 1 lets the first column carry a sign too.
    EXPECT_EQ(window->AnalysisSort, -4);
    // the date view sorts the same way
    window->TypeInfoClick(ByDateView);
    TColumn* date = window->DateGrid->Columns()[0];
    window->DateGrid->OnTitleClick(date);
    window->DateGrid->OnTitleClick(date);
    EXPECT_EQ(Column(window->PaymentArrivalBD, "PDATE").size(), 2);
    // Column has stopped after the last row, and the dataset still reads that row. In descending
    // order the last date is the earlier one, 10 May, behind 12 May.
    EXPECT_EQ(window->PaymentArrivalBD->FieldByName(QStringLiteral("PDATE"))->AsString(), QStringLiteral("10.05.2020"));
    // The sum of both rows, 100 + 60, which fall on two different days.
    EXPECT_EQ(window->DateTotals[4]->text().toDouble(), 160.0);
    EXPECT_EQ(window->DaysLabel->text(), QStringLiteral("2"));
}

TEST_F(AnalysisWindowsTest, TheKbkPrintsHandTheirTicksToTheTemplatesAndThePrintsKeepTheRegion)
{
    // The folder stands in for the module's own folder: it gets links to the built report library
    // and the templates, and the PDF files are written there too. It is declared before the unload
    // guard, so the library is released before the folder is deleted.
    QTemporaryDir folder;
    FS.ModuleFolder = folder.path() + QLatin1Char('/');
    QFile::link(BuildPath(QStringLiteral("bin/repcore.so")), folder.filePath(QStringLiteral("repcore.so")));
    QFile::link(BuildPath(QStringLiteral("bin/шаблоны")), folder.filePath(QStringLiteral("шаблоны")));
    LoadReportLibrary(FS.ModuleFolder);
    const auto unload = qScopeGuard([] { UnloadReportLibrary(); });
    // The two rows differ in KBK and in territory, so the later prints can show which of them was
    // taken.
    Ledger("P1", "7701000001", "46204000000", "04811201000011000120", 100, 2);
    Ledger("P2", "7702000002", "46000000000", "04811201000013000120", 30, 2);
    auto window = MayAnalysis(ArrivalsByKbkView);
    {
        MessageBoxWatch boxes;
        // With nothing ticked, the print has to stop at a message. The watch records a box as its
        // title and text joined by a bar, and the comparison covers the whole string.
        window->PrnAct[5]->trigger();
        EXPECT_EQ(boxes.Boxes, QStringList{"Пердупреждение...|КБК не выбраны"});
    }
    // Sends the next report to a PDF file, triggers the action and returns the text. The lines are
    // joined with spaces so that a phrase broken over two lines can still be found. The
    // redirection ends before the file is read.
    const auto printed = [&folder](QAction* act, const char* name) {
        const QString pdf = folder.filePath(QString::fromLatin1(name));
        PrintShownReportInto(pdf);
        act->trigger();
        StopPrintingShownReports();
        return PdfTextLines(pdf).join(QLatin1Char(' '));
    };
    // The first print hands over both KBK. After a reload, which clears the ticks, a single row is
    // ticked and printed again. CONST must then hold that one KBK under 5506, which shows that the
    // rows of the first print were replaced and not added to.
    window->CheckAllAct->trigger();
    printed(window->PrnAct[5], "act1.pdf");
    window->PaymentArrivalBD->First();
    window->UpdateSpisok(QStringLiteral("KBK"), false);
    window->CheckAct->trigger();
    const QString act = printed(window->PrnAct[5], "act2.pdf");
    EXPECT_EQ(DM->QueryFirstValue(QStringLiteral("select list(ID || '=' || VAL) from CONST where TEXT = '777555'")),
              QStringLiteral("5506=04811201000011000120"));
    EXPECT_TRUE(act.contains(QStringLiteral("Акт сверки расчетов с УФК"))) << qPrintable(act);
    EXPECT_TRUE(act.contains(QStringLiteral("04811201000011000120"))) << qPrintable(act);

    // the plan report prints for the field's territory, and the region comes back afterwards
    window->TypeInfoClick(ByDateView);
    // The print works for the territory in the field, 46204, while FS.Region has to read 46 again
    // once it is done.
    window->OKATOEdit->setText(QStringLiteral("46204"));
    const QString plan = printed(window->PrnAct[2], "plan.pdf");
    EXPECT_TRUE(plan.contains(QStringLiteral("Отчет о выполнении плановых показателей"))) << qPrintable(plan);
    EXPECT_EQ(FS.Region, QStringLiteral("46"));

    // appendix 9 leaves the year answered
    FeeOpeners().Register(QStringLiteral("AskCalcInterval"), [](const QVariantList&) { return QVariant(QStringLiteral("2;2019;")); });
    const auto restore = qScopeGuard([] { RegisterCalcIntervalDialog(FeeOpeners()); });
    printed(window->Print64Act[2], "p6409.pdf");
    // Unlike the region in the print before, the year is not put back: FS.Year moves from 2020 to
    // the answered 2019.
    EXPECT_EQ(FS.Year, QStringLiteral("2019"));
    EXPECT_EQ(FS.Print.Quarter, 2);

    // a Java appendix: the bridge gets the lines and prints the rows the window registers
    ProgramPath = QFileInfo(BuildPath(QStringLiteral("bin/jbridge.so"))).absolutePath() + QLatin1Char('/');
    // The handle is a global filled when the bridge is loaded, so the guard reads it at the end of
    // the test. Setting it to null keeps later code from using a library that has been freed.
    const auto bridge = qScopeGuard([] {
        FreeLibraryHandle(JbridgeHandle);
        JbridgeHandle = nullptr;
        ProgramPath.clear();
    });
    // P1 becomes an accrual of 100. P2 stays an arrival on territory 46000000000, outside the
    // 46204 still in the field, so its INN must be missing from the appendix.
    DM->ExecSqlText(QStringLiteral("update PAYMENT_ARRIVAL set DTURNS = 1, AN1 = 100 where ID = 'P1'"));
    const QString appendix = printed(window->JavaAct[0], "order01.pdf");
    EXPECT_TRUE(appendix.contains(QStringLiteral("7701000001"))) << qPrintable(appendix);
    EXPECT_FALSE(appendix.contains(QStringLiteral("7702000002"))) << qPrintable(appendix);
    const auto lastCall = LibraryFunction<const char* (*)()>(JbridgeHandle, "LastCall");
    ASSERT_NE(lastCall, nullptr);
    // The bridge returns its text in Windows-1251, which has to be converted before Russian words
    // can be compared. The text names the May period and the territory from the field.
    EXPECT_TRUE(FromWin1251(lastCall()).contains(QStringLiteral("_Наименование=за период с 01.05.2020 по 31.05.2020 по 46204")))
        << qPrintable(FromWin1251(lastCall()));
}

TEST_F(AnalysisWindowsTest, TheDistributionNeedsARegionAndOneDayAndHearsOtherCopiesOutsideAnEdit)
{
    // Region 0 means that no region is chosen. The list then stays empty, and a new row is refused
    // with a message followed by an exception, so both are checked.
    FS.Region = QStringLiteral("0");
    TRPayForm window;
    window.PeriodStart = QDate(2020, 5, 1);
    window.PeriodEnd = QDate(2020, 5, 31);
    window.UpdateData(QStringLiteral("PDATE"));
    EXPECT_EQ(window.CountLabel->text(), QStringLiteral("0"));
    {
        MessageBoxWatch boxes;
        EXPECT_ANY_THROW(window.PaymentSharing->Insert());
        EXPECT_EQ(boxes.Boxes, QStringList{"Предупреждение...|Необходимо выбрать субъект РФ"});
    }
    FS.Region = QStringLiteral("46");
    DM->ExecSqlText(QStringLiteral("insert into PAYMENT_SHARING (ID, INQ_ID, INN, REG, OKATO, KBK, AMOUNT, PDATE, APPTYPE, "
                                   "DTYPE2) values ('S1', '77', '7701000001', '46', '46204000000', '04811201000011000120', 10, '2020-05-14', "
                                   "1, 9)"));
    window.UpdateData(QStringLiteral("PDATE"));
    EXPECT_EQ(window.CountLabel->text(), QStringLiteral("1"));
    EXPECT_EQ(window.DType2Box->currentText(), QStringLiteral("уведомление налогового органа"));
    // Unloading is offered for a single day, and the period is still the whole of May. With both
    // ends on 14 May, the day of S1, the next UpdateData enables it.
    EXPECT_FALSE(window.UnLoadAct->isEnabled());
    window.PeriodStart = window.PeriodEnd = QDate(2020, 5, 14);
    window.UpdateData(QStringLiteral("PDATE"));
    EXPECT_TRUE(window.UnLoadAct->isEnabled());
    QTemporaryDir folder;
    const QString file = window.UnloadInto(folder.path());
    EXPECT_TRUE(QFileInfo(file).fileName().startsWith(QStringLiteral("01")));
    // The period goes back to the whole month because the rows added below are dated 20 May and
    // would not be counted within 14 May.
    window.PeriodStart = QDate(2020, 5, 1);
    window.PeriodEnd = QDate(2020, 5, 31);
    window.UpdateData(QStringLiteral("PDATE"));

    // Plays the second copy of the program. Both informers use the same port and the loopback
    // broadcast address, so a notice reaches the window without leaving the machine.
    TKVInformer other;
    other.Port = FS.NotifyPort;
    other.NoticeAddress = QHostAddress(QStringLiteral("127.255.255.255"));
    other.StartListener();
    window.Informer->NoticeAddress = other.NoticeAddress;
    // Adds a row behind the window's back, announces it and runs the event loop for 700
    // milliseconds, since the notice is delivered through that loop. The full time is spent in any
    // case: the first call expects no change, so there is no event it could wait for.
    const auto noticeAfter = [&](const char* id) {
        DM->ExecSqlText(QStringLiteral("insert into PAYMENT_SHARING (ID, REG, AMOUNT, PDATE) values (:pID, '46', 5, "
                                       "'2020-05-20')"),
                        {QString::fromLatin1(id)});
        other.SendEvent(QStringLiteral("payment_sharing"));
        const QDeadlineTimer deadline(700);
        while (!deadline.hasExpired())
            QApplication::processEvents(QEventLoop::AllEvents, 20);
    };
    // While a row is being edited the notice must not reload the list, which would disturb the
    // edit. The count stays at 1, although N1 is already in the table.
    window.PaymentSharing->Edit();
    noticeAfter("N1");
    EXPECT_EQ(window.CountLabel->text(), QStringLiteral("1"));
    window.PaymentSharing->Cancel();
    noticeAfter("N2");
    // S1, N1 and N2: the reload after the second notice also brings in the row that was passed
    // over during the edit.
    EXPECT_EQ(window.CountLabel->text(), QStringLiteral("3"));
    // a file of the day loads back into the same list without twins
    DM->ExecSqlText(QStringLiteral("delete from PAYMENT_SHARING where ID in ('N1', 'N2')"));
    window.UpdateData(QStringLiteral("PDATE"));
    {
        MessageBoxWatch boxes;
        // The folder holds the file unloaded above, whose payment S1 is still in the table. The
        // load therefore finds nothing to add and says so, and the count stays at 1.
        window.LoadFolder(folder.path());
        ASSERT_EQ(boxes.Boxes.size(), 1);
        EXPECT_TRUE(boxes.Boxes.first().startsWith(QStringLiteral("Сообщение...|В указанной папке нет платежей")));
    }
    EXPECT_EQ(window.CountLabel->text(), QStringLiteral("1"));
    window.Changed = false;
}

TEST_F(AnalysisWindowsTest, TwinOrdersAreListedAndADeleteCountsBothAgain)
{
    // T1 and T2 agree in payer, amount, date and order number and differ in KBK, so the KBK does
    // not keep orders from being twins. T3 has the same order number but a date one day later, and
    // is left out.
    Ledger("T1", "7701000001", "46204000000", "04811201000011000120", 100, 2, "2020-05-10", "15");
    Ledger("T2", "7701000001", "46204000000", "04811201000012000120", 100, 2, "2020-05-10", "15");
    Ledger("T3", "7701000001", "46204000000", "04811201000011000120", 100, 2, "2020-05-11", "15");
    TPaymentAnalizerWnd window;
    window.PeriodStart = QDate(2020, 5, 1);
    window.PeriodEnd = QDate(2020, 5, 31);
    window.FillList(false);
    EXPECT_EQ(Column(window.List, "ID"), (QStringList{"T1", "T2"}));
    window.List->First();
    {
        MessageBoxWatch boxes(QMessageBox::Yes);
        window.DelAct->trigger();
    }
    // With T1 deleted, T2 has no twin any more and the count drops from 2 to 0. T2 itself stays in
    // the list, which still has one record.
    EXPECT_EQ(window.CountLabel->text(), QStringLiteral("0"));
    EXPECT_EQ(window.List->RecordCount(), 1);
}

TEST_F(AnalysisWindowsTest, ThePayerListsFollowTheirSelection)
{
    TRegisterPayersWnd payers;
    payers.FillList(QStringLiteral("INN"), false);
    EXPECT_EQ(payers.CountLabel->text(), QStringLiteral("1"));
    // The window opens with the list narrowed to the region. Triggering the action lifts that, and
    // the count grows from 1 to 2.
    payers.OnlyRegionAct->trigger();
    EXPECT_EQ(payers.CountLabel->text(), QStringLiteral("2"));

    Ledger("L1", "7701000002", "46204000000", "", 100, 2);
    QStringList marked;
    // The global points at a list local to this test. The guard sets it back to null before that
    // list is destroyed, because locals go in reverse order of their declaration.
    MarkedCategories = &marked;
    const auto forget = qScopeGuard([] { MarkedCategories = nullptr; });
    TPaymentListWnd list;
    list.Query.Start = QDate(2020, 1, 1);
    list.Query.End = QDate(2020, 12, 31);
    list.FillList(QStringLiteral("INN"), false);
    EXPECT_EQ(Column(list.List, "KOD"), QStringList{"0000002"});
    // The payment is dated 10 May, and SUMM01 has to come as a real zero. The null check stands
    // apart because a null could also read as 0.0.
    EXPECT_FALSE(list.List->FieldByName(QStringLiteral("SUMM01"))->IsNull());
    EXPECT_EQ(list.List->FieldByName(QStringLiteral("SUMM01"))->AsFloat(), 0.0);
    {
        // Switching to the non-payers asks first. After the answer No both the kind and the rows
        // must be as they were.
        MessageBoxWatch boxes(QMessageBox::No);
        list.NonPayersAct->trigger();
    }
    EXPECT_EQ(list.Query.Kind, 0);
    EXPECT_EQ(Column(list.List, "KOD"), QStringList{"0000002"});
}

// Each window through its opener, shown and closed again (the selection fields lose the focus as
// the analysis goes).
TEST_F(AnalysisWindowsTest, EveryOpenerShowsItsWindowAndClosesCleanly)
{
    for (const char* opener : {"ShowAPayWindow", "ShowRPayWindow", "ShowRegisterPayersWindow", "ShowPaymentAnalizerWindow",
                               "ShowPaymentListWindow"}) {
        // The watch is set before the opener runs, because the opener does not return until its
        // window is closed. With the second argument true it also records windows, as entries
        // beginning with window and a bar. Exactly one entry means that the window came up and no
        // message box joined it.
        MessageBoxWatch watch(QMessageBox::Ok, true);
        EXPECT_EQ(RunFeeOpener(QString::fromLatin1(opener)), 1) << opener;
        ASSERT_EQ(watch.Boxes.size(), 1) << opener << qPrintable(watch.Boxes.join(QLatin1Char('|')));
        EXPECT_TRUE(watch.Boxes.first().startsWith(QStringLiteral("window|"))) << qPrintable(watch.Boxes.first());
    }
}

// The demo region's analysis and distribution on the demo database (and their pictures for docs/).
TEST_F(AnalysisWindowsTest, DemoRegionAnalysisAndDistributionShow)
{
    OnDemoDatabase([] {
        FS.Region = QStringLiteral("50");
        FS.Year = QString::number(QDate::currentDate().year());
        // The variable names the folder for the pictures. When it is empty, picture returns at
        // once and the test checks the record counts alone.
        const QString shots = qEnvironmentVariable("VESTRA_SCREENSHOTS");
        const auto picture = [&shots](QWidget& window, const char* name, const std::function<void()>& fit) {
            if (shots.isEmpty())
                return;
            window.resize(1280, 720);
            window.show();
            QApplication::processEvents();
            // The columns are fitted after the window is shown and its events are handled, when it
            // has its final size. The second round of events lets the new widths be painted before
            // the grab.
            fit();
            QApplication::processEvents();
            window.grab().save(shots + QLatin1Char('/') + QString::fromLatin1(name));
            window.hide();
        };
        {
            TAPayWnd analysis;
            // from the first of January of the year of the latest payment up to today
            analysis.PeriodStart = QDate(DemoPaymentYear(), 1, 1);
            analysis.PeriodEnd = QDate::currentDate();
            FillTerritoryTree(analysis.RegionTree, analysis.TreeCodes);
            analysis.RegionOkato = RegionOkatoText(FS.Region);
            analysis.SetUpParameters();
            analysis.TypeInfoClick(ArrivalsByKbkView);
            EXPECT_GT(analysis.PaymentArrivalBD->RecordCount(), 0);
            analysis.PaymentArrivalBD->First();
            picture(analysis, "fees-accrual-analysis.png", [&analysis] { analysis.ResizeColumns(); });
        }
        TRPayForm distribution;
        CurrentMonthOfModuleYear(distribution.PeriodStart, distribution.PeriodEnd);
        // The territory is set before UpdateData, which builds the list. The expected count of 3
        // relies on the demo database holding three such rows for the month in which the test
        // runs.
        distribution.TerritoryOkato = QStringLiteral("46409000000");
        distribution.UpdateData(QStringLiteral("PDATE"));
        EXPECT_EQ(distribution.CountLabel->text(), QStringLiteral("3"));
        picture(distribution, "fees-budget-distribution.png", [&distribution] { distribution.ResizeColumns(); });
    });
}

}   // namespace

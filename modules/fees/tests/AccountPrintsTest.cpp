// The personal account's prints on a small ledger: every engine form builds its PDF from the window's
// context, rows or balances by KBK; the card over the window's rows prints only plain rows and gives
// the rows back; the Java forms hand the bridge their variables (the 2019 act's debts by kind); acts
// are recorded in the journal when the user keeps one.

#include "AccountTestSupport.h"
#include "FeeFixture.h"

#include "modules/fees/core/payments/AccountPrintData.h"
#include "modules/fees/ui/payments/AccountPrints.h"
#include "modules/waste/tests/MessageBoxWatch.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/report/ReportBinding.h"

#include "platform/host/Library.h"
#include "platform/testing/PdfText.h"
#include "platform/testing/TestPaths.h"
#include "platform/text/Encoding.h"
#include "platform/ui/testing/ModalWindows.h"

#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <memory>

using namespace feecalc;

namespace {

constexpr const char* PayerInn = "7701000003";

class AccountPrintsTest : public FeeFixture
{
protected:
    QTemporaryDir folder;

    static void SetUpTestSuite()
    {
        FeeFixture::SetUpTestSuite();
        Database->Exec(QStringLiteral("update B0002 set SNAZ = 'ООО \"Пеня\"', KPP = '770101001', OKPO = '12345678' "
                                      "where KOD = '0000003'"));
        Database->Exec(QStringLiteral("insert into KLKBK (ID, KBK, NAME, PKIND) values (1, '04811201010016000120', "
                                      "'Плата за выбросы', 1)"));
        // last year an overpaid fee and a penalty; this year accruals, a payment and one row of each
        // status (statuses other than 0 and none are left out of the card over the window's rows)
        struct TRow
        {
            const char *Id, *Date;
            int Dturns;
            const char* Amount;
            const char* Retrec;
            int AppType;
        };
        const TRow rows[] = {
            {"P1", "2019-06-01", 2, "400", "0", 1},   {"P2", "2019-07-01", 1, "150", "null", 2},
            {"R0", "2020-02-01", 1, "111.00", "0", 1}, {"RN", "2020-03-01", 1, "222.00", "null", 1},
            {"RP", "2020-04-01", 2, "333.00", "0", 1},
        };
        for (const TRow& row : rows)
            Database->Exec(QStringLiteral("insert into PAYMENT_ARRIVAL (ID, PDATE, DTURNS, AMOUNT, RETREC, APPTYPE, PQ, "
                                          "PYEAR, OKATO, INN, KPP, KBK, APPOINTMENT) values ('%1', '%2', %3, %4, %5, %6, "
                                          "1, 2020, '46204000000', '7701000003', '770101001', '04811201010016000120', "
                                          "'Плата за выбросы')")
                               .arg(QLatin1String(row.Id), QLatin1String(row.Date), QString::number(row.Dturns),
                                    QLatin1String(row.Amount), QLatin1String(row.Retrec),
                                    QString::number(row.AppType)));
        for (int status = 1; status <= 13; ++status)
            if (status != 10)
                Database->Exec(QStringLiteral("insert into PAYMENT_ARRIVAL (ID, PDATE, DTURNS, AMOUNT, RETREC, APPTYPE, "
                                              "PQ, PYEAR, OKATO, INN, KPP) values ('S%1', '2020-05-01', 1, %2, %1, 1, 2, "
                                              "2020, '46204000000', '7701000003', '770101001')")
                                   .arg(status)
                                   .arg(9000 + status));
        Database->Transaction().Commit();
    }
    void SetUp() override
    {
        OpenData();
        UseAccountPayer();
        FS.WinUser = QStringLiteral("printer");
        FS.ModuleFolder = folder.path() + QLatin1Char('/');
        QFile::link(BuildPath(QStringLiteral("bin/repcore.so")), folder.filePath(QStringLiteral("repcore.so")));
        QFile::link(BuildPath(QStringLiteral("bin/шаблоны")), folder.filePath(QStringLiteral("шаблоны")));
        DM->ExecSqlText(QStringLiteral("delete from PAYMENT_JORNAL"));
        DM->ExecSqlText(QStringLiteral("delete from WASTE_SELECTOR where MODE = 11"));
        LoadReportLibrary(FS.ModuleFolder);
    }
    void TearDown() override { UnloadReportLibrary(); }

    static std::unique_ptr<TPersonalAccountWnd> Account() { return OpenedAccount(2020); }
    // The text of the PDF the print shows.
    QString Printed(TPersonalAccountWnd& window, int number)
    {
        const QString pdf = folder.filePath(QStringLiteral("print%1.pdf").arg(number));
        PrintShownReportInto(pdf);
        PrintAccountForm(window, number);
        StopPrintingShownReports();
        return PdfTextLines(pdf).join(QLatin1Char(' '));
    }
    // What the bridge was handed by the print; its report is printed into a PDF and closed.
    QString BridgeCall(TPersonalAccountWnd& window, int number)
    {
        ProgramPath = QFileInfo(BuildPath(QStringLiteral("bin/jbridge.so"))).absolutePath() + QLatin1Char('/');
        const QString pdf = folder.filePath(QStringLiteral("bridge%1.pdf").arg(number));
        PrintShownReportInto(pdf);
        PrintAccountForm(window, number);
        StopPrintingShownReports();
        const auto lastCall = LibraryFunction<const char* (*)()>(JbridgeHandle, "LastCall");
        const QString call = lastCall ? FromWin1251(lastCall()) : QString();
        FreeLibraryHandle(JbridgeHandle);
        JbridgeHandle = nullptr;
        ProgramPath.clear();
        return call;
    }
};

}   // namespace

TEST_F(AccountPrintsTest, EveryEngineFormPrintsThePayersAccount)
{
    const auto window = Account();
    struct TCase
    {
        int Number;
        const char* Expected;   // a text of the printed PDF
    };
    const TCase cases[] = {
        {3, "Оборотно-сальдовая ведомость"},
        {3, "04811201010016000120"},
        {4, "Карточка счета"},
        {4, "9013,00"},
        {5, "Акт сверки взаимных расчетов"},
        {11, "Акт сверки расчетов (бухгалтерская форма)"},
        {8, "Акт сверки расчетов плательщика"},
        {10, "111,00"},
        {12, "Плата за выбросы"},
        {18, "Карточка счета с разбивкой по КБК"},
    };
    for (const TCase& test : cases)
        EXPECT_TRUE(Printed(*window, test.Number).contains(QString::fromUtf8(test.Expected)))
            << test.Number << " " << test.Expected;
    // the notices print the current row
    window->PaymentArrival->Locate(QStringLiteral("ID"), QStringLiteral("RP"), TLocateOptions());
    for (int notice : {6, 7})
        EXPECT_TRUE(Printed(*window, notice).contains(QStringLiteral("333,00"))) << notice;
}

TEST_F(AccountPrintsTest, CardOverTheWindowsRowsPrintsPlainRowsAndGivesTheRowsBack)
{
    const auto window = Account();
    ASSERT_EQ(window->PaymentArrival->RecordCount(), 15);
    window->PaymentArrival->Locate(QStringLiteral("ID"), QStringLiteral("S4"), TLocateOptions());
    const TAccountTotals before = window->Totals;
    const QString printed = Printed(*window, 9);
    for (const char* plain : {"111,00", "222,00", "333,00", "без отбора", "Итого 333,00 333,00"})
        EXPECT_TRUE(printed.contains(QString::fromUtf8(plain))) << plain;
    EXPECT_TRUE(printed.contains(QStringLiteral("Сальдо на начало периода: -250.00")));   // the overpayment at the start
    for (int status = 1; status <= 13; ++status)
        EXPECT_FALSE(printed.contains(QString::number(9000 + status))) << status;
    // the window's current row, totals and rows come back
    EXPECT_EQ(window->PaymentArrival->FieldByName(QStringLiteral("ID"))->AsString(), QStringLiteral("S4"));
    EXPECT_EQ(window->Totals.Debit, before.Debit);
    EXPECT_EQ(window->Totals.Credit, before.Credit);
    window->PaymentArrival->Last();
    EXPECT_EQ(window->PaymentArrival->RecordCount(), 15);
}

TEST_F(AccountPrintsTest, TheActByThe2019OrderPassesDebtsByKind)
{
    const auto window = Account();
    const QString call = BridgeCall(*window, 19);
    EXPECT_TRUE(call.contains(QStringLiteral("шаблоны/feecalcactRTN.jdbr|"))) << qPrintable(call);
    for (const char* line : {"~_ЗадолженностьПлата=0~", "~_ЗадолженностьПени=150.00~", "~_ЗадолженностьВсего=150.00~",
                             "~_ПереплатаПлата=400.00~", "~_ПереплатаПени=0~", "~INN=7701000003~",
                             "~KPP=770101001~", "~BDATE=01.01.2020~"})
        EXPECT_TRUE(call.contains(QString::fromUtf8(line))) << line;
}

TEST_F(AccountPrintsTest, TheClaimListsTheTickedPeriodsAfterItsQuestion)
{
    const auto window = Account();
    window->PaymentArrival->Locate(QStringLiteral("ID"), QStringLiteral("S2"), TLocateOptions());
    window->TickAct->trigger();
    EXPECT_EQ(window->TickAct->text(), QStringLiteral("Снять отметку"));
    window->PaymentArrival->Locate(QStringLiteral("ID"), QStringLiteral("R0"), TLocateOptions());
    window->TickAct->trigger();
    QString call;
    {
        MessageBoxWatch watch(QMessageBox::Yes);
        call = BridgeCall(*window, 13);
        EXPECT_TRUE(watch.Boxes.value(0).startsWith(QStringLiteral("Вопрос...|Претензия о задолженности будет "
                                                                   "сформирована на 31.12.2020")));
    }
    EXPECT_TRUE(call.contains(QStringLiteral("за 2 кв. 2020 г., 1 кв. 2020 г. в размере - "))) << qPrintable(call);
    EXPECT_TRUE(call.contains(QStringLiteral("~KODP=0000003~")));
    EXPECT_EQ(window->PaymentArrival->FieldByName(QStringLiteral("ID"))->AsString(), QStringLiteral("R0"));
}

TEST_F(AccountPrintsTest, AnActIsRecordedOnlyWithTheJournalSwitchOn)
{
    const auto window = Account();
    Printed(*window, 5);
    EXPECT_EQ(DM->QueryFirstValue(QStringLiteral("select count(*) from PAYMENT_JORNAL")), QStringLiteral("0"));
    window->ActJournalAct->trigger();
    EXPECT_TRUE(ActJournalOn(QStringLiteral("printer")));
    Printed(*window, 5);
    Printed(*window, 4);   // a card is no act
    const std::vector<QVariantList> rows =
        DM->QueryRows(QStringLiteral("select KODP, REG, PUSER, NOTE, PBEGINDATE, PENDDATE, PDATE from PAYMENT_JORNAL"));
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].value(0).toString(), QStringLiteral("0000003"));
    EXPECT_EQ(rows[0].value(1).toString(), QStringLiteral("46"));
    EXPECT_EQ(rows[0].value(2).toString(), QStringLiteral("printer"));
    EXPECT_EQ(rows[0].value(3).toString(), QStringLiteral("2020 год"));
    EXPECT_EQ(rows[0].value(4).toDate(), QDate(2020, 1, 1));
    EXPECT_EQ(rows[0].value(6).toDate(), QDate::currentDate());
    window->ActJournalAct->trigger();
    EXPECT_FALSE(ActJournalOn(QStringLiteral("printer")));
}

TEST_F(AccountPrintsTest, AMissingTemplateOrAnEmptyPeriodPrintsNothing)
{
    const auto window = Account();
    FS.ModuleFolder = folder.filePath(QStringLiteral("elsewhere/"));
    {
        MessageBoxWatch watch;
        PrintAccountForm(*window, 4);
        ASSERT_EQ(watch.Boxes.size(), 1);
        EXPECT_EQ(watch.Boxes[0], QStringLiteral("Ошибка...|Отсутствует шаблон ") + FS.ModuleFolder +
                                      QStringLiteral("шаблоны/feecalccard.dbr"));
    }
    FS.ModuleFolder = folder.path() + QLatin1Char('/');
    window->SetYearPeriod(2015);
    window->UpdateData();
    MessageBoxWatch watch;
    PrintAccountForm(*window, 12);
    EXPECT_EQ(watch.Boxes.value(0),
              QStringLiteral("Предупреждение...|За выбранный период начисления и поступления отсутствуют"));
}

TEST(AccountPrintData, BalanceTextsAndAmountsAsThePrintsPassThem)
{
    EXPECT_EQ(SignedBalanceText(Currency::FromInt(-250), QStringLiteral("250.00")), QStringLiteral("-250.00"));
    EXPECT_EQ(SignedBalanceText(Currency(), QStringLiteral("0.00")), QStringLiteral("0.00"));
    EXPECT_EQ(ActBalanceText(BalanceCaption(QDate(2020, 1, 1), Currency())), QStringLiteral("-0.00"));
    EXPECT_EQ(ActBalanceText(BalanceCaption(QDate(2020, 1, 1), Currency::FromInt(5))), QStringLiteral("5.00"));
    EXPECT_EQ(AmountVariable(QStringLiteral("_X"), Currency::FromDouble(-1)), QStringLiteral("_X=0"));
    EXPECT_EQ(AmountVariable(QStringLiteral("_X"), Currency::FromDouble(12.5)), QStringLiteral("_X=12.50"));
    EXPECT_EQ(PrintKpp(true, QStringLiteral(" 7701 "), true, QStringLiteral("770101001")), QStringLiteral("7701"));
    EXPECT_EQ(PrintKpp(false, QString(), true, QString()), QStringLiteral("0"));
    EXPECT_EQ(PrintKpp(false, QString(), false, QStringLiteral("770101001")), QStringLiteral("0"));
    // the claim with no ticked rows has an empty list of periods
    EXPECT_EQ(TickedPeriods({}, {{QStringLiteral("A"), 1, 2020, QString()}}, false), QString());
    EXPECT_EQ(TickedPeriods({QStringLiteral("B"), QStringLiteral("A")},
                            {{QStringLiteral("A"), 1, 2020, QStringLiteral("плата")},
                             {QStringLiteral("B"), 3, 2019, QStringLiteral("пени")}},
                            true),
              QStringLiteral("3 кв. 2019 г. пени, 1 кв. 2020 г. плата"));
}

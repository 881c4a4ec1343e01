// The personal account window offscreen on a small ledger of one payer: the year it opens on, the
// territory derived from the region by the settings, the balance by status filter and the quarter
// mode, the picker's result, the entries and operations, and the demo enterprise's account.

#include "FeeFixture.h"

#include "modules/fees/core/payments/AccountPrintData.h"
#include "modules/fees/core/payments/PaymentLedger.h"
#include "modules/fees/ui/payments/AccountDetails.h"
#include "modules/fees/ui/payments/PersonalAccountWnd.h"
#include "modules/fees/ui/payments/MoveSelPayWnd.h"
#include "modules/fees/ui/payments/RedemptionWnd.h"
#include "modules/fees/ui/payments/SaldoManagerWnd.h"

#include "modules/waste/tests/MessageBoxWatch.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/grids/KVGrid.h"

#include "platform/db/DatabaseSetup.h"
#include "platform/testing/TestPaths.h"
#include "platform/ui/testing/ModalWindows.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

using namespace feecalc;

namespace {

class PersonalAccountTest : public FeeFixture
{
protected:
    static void SetUpTestSuite()
    {
        FeeFixture::SetUpTestSuite();
        // the payer 0000002: a debt of last year, this year's accruals, a payment and arrears in the
        // Balashikha district, and one accrual in Moscow
        for (const char* row : {
                 "'A', '2019-12-10', 1, 500, null, 4, 2019, '46204000000'",
                 "'B', '2020-03-01', 1, 1000, 0, 1, 2020, '46204000000'",
                 "'C', '2020-04-01', 2, 300, 0, 1, 2020, '46204000000'",
                 "'D', '2020-05-01', 1, 200, 0, 5, 2020, '45000000000'",
                 "'E', '2020-06-01', 1, 700, 4, 5, 2020, '46204000000'",
             })
            Database->Exec(QStringLiteral("insert into PAYMENT_ARRIVAL (ID, PDATE, DTURNS, AMOUNT, RETREC, PQ, PYEAR, "
                                          "OKATO, INN, APPTYPE) values (") +
                           QString::fromUtf8(row) + QStringLiteral(", '7701000002', 1)"));
        Database->Transaction().Commit();
    }
    void SetUp() override
    {
        OpenData();
        FS.Kodp = QStringLiteral("0000002");
        FS.Year = QStringLiteral("2020");
        DM->ExecSqlText(QStringLiteral("delete from CONST where ID in (500201, 500202, 500203, 500204)"));
    }
    static void SetOkatoMode(int mode)
    {
        DM->ExecSqlText(QStringLiteral("insert into CONST (ID, VAL) values (500201, :pVAL)"), {mode});
    }

    // Opens the account (under the opener's condition) and hands the window to Look before closing
    // it with "Выход".
    static QString OpenAccount(std::function<void(TPersonalAccountWnd*)> look, bool selectMode = false,
                               const QString& condition = {})
    {
        WhenModal([look](QWidget* shown) {
            auto* window = static_cast<TPersonalAccountWnd*>(shown);
            look(window);
            if (window->isVisible())
                window->ExitAct->trigger();
        });
        return ShowPersonalAccountWindow(QString(), condition, selectMode, QString());
    }
};

}   // namespace

TEST_F(PersonalAccountTest, WithoutAYearTheCurrentYearBecomesTheModules)
{
    FS.Year = QStringLiteral("-1");
    const int year = QDate::currentDate().year();
    OpenAccount([year](TPersonalAccountWnd* window) {
        EXPECT_EQ(window->PeriodStart, QDate(year, 1, 1));
        EXPECT_EQ(window->PeriodEnd, QDate(year, 12, 31));
        EXPECT_FALSE(window->QuarterMode);
    });
    EXPECT_EQ(FS.Year, QString::number(year));
}

TEST_F(PersonalAccountTest, OkatoRegionWithModeZeroShowsTheWholeCodeAndBalancesByIt)
{
    FS.Region = QStringLiteral("46204");
    FS.RegionFromOkato = true;
    SetOkatoMode(0);
    OpenAccount([](TPersonalAccountWnd* window) {
        EXPECT_EQ(window->OKATOEdit->text(), QStringLiteral("46204000000"));
        EXPECT_TRUE(window->TerritoryCaption->text().startsWith(QStringLiteral("Балашихинский район, поступление "
                                                                               "платежей за 2020 год")));
        EXPECT_EQ(BalanceTerritory(window->Filter().Territory, FS.Region).Mode, 1);
        EXPECT_EQ(window->PaymentArrival->RecordCount(), 3);   // B, C, E
        EXPECT_EQ(window->Balance.Opening, Currency::FromInt(500));
        EXPECT_EQ(window->Balance.Closing, Currency::FromInt(1900));
        EXPECT_EQ(window->BeginCaption->text(), QStringLiteral("По состоянию на 01.01.2020\nзадолженность, руб.:"));
        EXPECT_EQ(window->EndAmount->text(), QStringLiteral("1900.00"));
        EXPECT_EQ(window->Totals.Debit, Currency::FromInt(1700));
        EXPECT_EQ(window->Totals.Credit, Currency::FromInt(300));
        EXPECT_EQ(window->CountLabel->text(), QStringLiteral("3"));
        const TField* amount = window->PaymentArrival->FieldByName(QStringLiteral("AMOUNT"));
        const TField* date = window->PaymentArrival->FieldByName(QStringLiteral("PDATE"));
        EXPECT_EQ(amount->DisplayFormat + QLatin1Char('|') + date->DisplayFormat + QLatin1Char('|') + date->EditMask,
                  QStringLiteral("### ### ###.00|dd.MM.yyyy|00/00/0000;1; "));
    });
}

TEST_F(PersonalAccountTest, ModeFiveDropsTheTerritoryAndBalancesByTheRegionCode)
{
    FS.Region = QStringLiteral("46");
    SetOkatoMode(5);
    OpenAccount([](TPersonalAccountWnd* window) {
        EXPECT_TRUE(window->OKATOEdit->text().isEmpty());
        EXPECT_EQ(window->PaymentArrival->RecordCount(), 4);   // Moscow's accrual too
        EXPECT_EQ(window->Balance.Closing, Currency::FromInt(1900));   // ... but not in the region's balance
        EXPECT_TRUE(window->TerritoryCaption->text().startsWith(QStringLiteral("Московская область")));
    });
}

TEST_F(PersonalAccountTest, ArrearsFilterShowsTheArrearsBalanceAndQuarterYearSelectsPqFive)
{
    FS.Region = QStringLiteral("46");
    SetOkatoMode(5);
    OpenAccount([](TPersonalAccountWnd* window) {
        window->SetStatusFilter(ArrearsFilter);
        EXPECT_EQ(window->FilterCaption->text(), QStringLiteral("Отбор: недоимки прошлих периодов"));
        EXPECT_EQ(window->PaymentArrival->RecordCount(), 1);
        EXPECT_EQ(window->Balance.Opening, Currency());
        EXPECT_EQ(window->BeginCaption->text(), QStringLiteral("По состоянию на 01.01.2020\nпереплата, руб.:"));
        EXPECT_EQ(window->BeginAmount->text(), QStringLiteral("0.00"));
        EXPECT_EQ(window->Balance.Closing, Currency::FromInt(700));

        window->SetStatusFilter(AllPayments);
        window->SetQuarterPeriod(5, 2020);
        window->UpdateData();
        EXPECT_EQ(window->PeriodStart, QDate(2020, 1, 1));
        EXPECT_EQ(window->PeriodEnd, QDate(2020, 12, 31));
        EXPECT_EQ(window->PaymentArrival->RecordCount(), 2);   // D and E by PQ 5, not B and C of the dates
    });
}

TEST_F(PersonalAccountTest, TheOpenersConditionNarrowsTheFirstReadingOnly)
{
    FS.Region = QStringLiteral("46");
    SetOkatoMode(5);
    OpenAccount(
        [](TPersonalAccountWnd* window) {
            EXPECT_EQ(window->PaymentArrival->RecordCount(), 1);   // the payment C of B, C, D and E
            EXPECT_EQ(window->PaymentArrival->FieldByName(QStringLiteral("ID"))->AsString(), QStringLiteral("C"));
            EXPECT_EQ(window->CountLabel->text(), QStringLiteral("1"));
            window->UpdateData();
            EXPECT_EQ(window->PaymentArrival->RecordCount(), 4);
        },
        false, QStringLiteral("DTURNS=2 and AMOUNT>100"));
    // a condition on what the ledger does not hold opens nothing
    EXPECT_THROW(ShowPersonalAccountWindow(QString(), QStringLiteral("NOSUCHCOLUMN=1"), false, QString()),
                 EFilterConditionError);
}

TEST_F(PersonalAccountTest, ActionsFollowTheRowsTheRegionAndUnsavedChanges)
{
    struct TCase
    {
        const char* Region;
        const char* Condition;
        bool Rows;
        bool Entries;
    };
    SetOkatoMode(5);
    for (const TCase& test : {TCase{"46", "", true, true}, TCase{"46", "DTURNS=3", false, true},
                              TCase{"0", "", true, false}}) {
        FS.Region = QString::fromUtf8(test.Region);
        OpenAccount(
            [&test](TPersonalAccountWnd* window) {
                EXPECT_EQ(window->DeleteAct->isEnabled(), test.Rows) << test.Region << test.Condition;
                EXPECT_EQ(window->StornoAct->isEnabled(), test.Rows);
                EXPECT_EQ(window->StatusMenu->menuAction()->isEnabled(), test.Rows);
                EXPECT_EQ(window->EntryMenu->actions().value(0)->isEnabled(), test.Entries);
                EXPECT_FALSE(window->SaveAct->isEnabled());
            },
            false, QString::fromUtf8(test.Condition));
    }
    FS.Region = QStringLiteral("46");
    OpenAccount([](TPersonalAccountWnd* window) {
        window->PaymentArrival->Locate(QStringLiteral("ID"), QStringLiteral("C"), TLocateOptions());
        TMessageBoxSeen seen;
        WhenMessageBox(seen);
        window->CopyRow();
        EXPECT_TRUE(window->SaveAct->isEnabled());   // the copy waits for "Сохранить"
        window->SaveAct->trigger();
        EXPECT_FALSE(window->SaveAct->isEnabled());
    });
    DM->ExecSqlText(QStringLiteral("delete from PAYMENT_ARRIVAL where AMOUNT = 300 and ID <> 'C'"));
}

TEST_F(PersonalAccountTest, TheFilterShowsItsSecondImageAndTheStatusBarNamesTheColumn)
{
    FS.Region = QStringLiteral("46");
    SetOkatoMode(5);
    OpenAccount([](TPersonalAccountWnd* window) {
        EXPECT_EQ(window->FilterAct->data().toInt(), 0);
        window->SetStatusFilter(3);
        EXPECT_EQ(window->FilterAct->data().toInt(), 1);
        window->SetStatusFilter(AllPayments);
        EXPECT_EQ(window->FilterAct->data().toInt(), 0);
        window->KindFilter = 2;
        window->UpdateData();
        EXPECT_EQ(window->FilterAct->data().toInt(), 1);

        window->Grid->SetSelectedIndex(9);   // "Дебет" after the icons' column
        EXPECT_EQ(window->ColumnName->text(),
                  QStringLiteral("Начислено платы за негативное воздействие, пери, штрафов"));
    });
}

TEST_F(PersonalAccountTest, PickerGivesTheChosenRowAndNothingAfterExit)
{
    FS.Region = QStringLiteral("46");
    SetOkatoMode(5);
    EXPECT_EQ(OpenAccount([](TPersonalAccountWnd* window) { EXPECT_TRUE(window->ChooseAct->isVisible()); }, true),
              QString());
    EXPECT_EQ(OpenAccount(
                  [](TPersonalAccountWnd* window) {
                      window->PaymentArrival->Locate(QStringLiteral("ID"), QStringLiteral("C"), TLocateOptions());
                      window->ChooseAct->trigger();
                  },
                  true),
              QStringLiteral("C"));
    EXPECT_EQ(OpenAccount([](TPersonalAccountWnd* window) { EXPECT_FALSE(window->ChooseAct->isVisible()); }), QString());
}

TEST_F(PersonalAccountTest, NoNatureUserOrNoInnOpensNothing)
{
    FS.Kodp = QStringLiteral("0");
    EXPECT_EQ(ShowPersonalAccountWindow(QString(), QString(), true, QString()), QString());
    DM->ExecSqlText(QStringLiteral("insert into B0002 (KOD, SNAZ) values ('0000009', 'Без ИНН')"));
    FS.Kodp = QStringLiteral("0000009");
    TMessageBoxSeen seen;
    WhenMessageBox(seen);
    EXPECT_EQ(ShowPersonalAccountWindow(QString(), QString(), true, QString()), QString());
    EXPECT_EQ(seen.Text, QStringLiteral("Заполните поля ИНН в блоке \"Данные о природопользователе\""));
    DM->ExecSqlText(QStringLiteral("delete from B0002 where KOD = '0000009'"));
}

TEST_F(PersonalAccountTest, EntryWritesOneJournalNoteAtItsFirstCompletedPost)
{
    FS.Region = QStringLiteral("46");
    SetOkatoMode(5);
    DM->ExecSqlText(QStringLiteral("delete from RIZOZUR_UVURE"));
    OpenAccount([](TPersonalAccountWnd* window) {
        window->KppAnalysisAct->trigger();   // the card has no KPP
        window->AddEntry(TEntryKind::Payment);
        EXPECT_TRUE(window->InfoAct->isChecked());   // the details pages show the new row
        EXPECT_FALSE(window->Details->isHidden());
        const QString id = window->PaymentArrival->FieldByName(QStringLiteral("ID"))->AsString();
        EXPECT_EQ(DM->QueryFirstValue(QStringLiteral("select DTURNS || '/' || APPTYPE || '/' || RETREC || '/' || KBK "
                                                     "from PAYMENT_ARRIVAL where ID = :pID"),
                                      {id}),
                  QStringLiteral("2/1/0/04811201000010000120"));
        EXPECT_EQ(DM->QueryFirstValue(QStringLiteral("select count(*) from RIZOZUR_UVURE")), QStringLiteral("0"));
        for (int amount : {150, 160}) {
            window->PaymentArrival->Edit();
            window->PaymentArrival->FieldByName(QStringLiteral("AMOUNT"))->SetAsFloat(amount);
            window->PaymentArrival->Post();
        }
        EXPECT_EQ(DM->QueryFirstValue(QStringLiteral("select count(*) from RIZOZUR_UVURE")), QStringLiteral("1"));
        EXPECT_TRUE(DM->QueryFirstValue(QStringLiteral("select NOTE from RIZOZUR_UVURE"))
                        .startsWith(QStringLiteral("Добавлен платеж по 0000002")));
        WhenModal([](QWidget* question) { static_cast<QMessageBox*>(question)->button(QMessageBox::Yes)->click(); });
        window->DeleteRow();
        EXPECT_EQ(DM->QueryFirstValue(QStringLiteral("select count(*) from PAYMENT_ARRIVAL where ID = :pID"), {id}),
                  QStringLiteral("0"));
        WhenModal([](QWidget* question) { static_cast<QMessageBox*>(question)->button(QMessageBox::Yes)->click(); });
    });
}

// The amount of a new row is typed into "Сумма:" of its details: a click into the blank edit
// leaves the caret past its mask's blanks, and the digits still go in. The row being typed is a
// change: "Сохранить" posts it, and "Выход" asks about it and, on "Да", posts it too.
TEST_F(PersonalAccountTest, AnEntrysAmountIsTypedIntoItsDetailsAndSaved)
{
    FS.Region = QStringLiteral("46");
    SetOkatoMode(5);
    const auto typeAmount = [](TPersonalAccountWnd* window, const QString& digits) {
        window->AddEntry(TEntryKind::Penalty);
        auto* amount = window->Details->findChild<QLineEdit*>(QStringLiteral("AMOUNTEdit"));
        EXPECT_FALSE(amount->isReadOnly());
        QTest::mouseClick(amount, Qt::LeftButton, {}, QPoint(amount->width() - 4, amount->height() / 2));
        amount->setCursorPosition(amount->text().size());
        QTest::keyClicks(amount, digits);
        return window->PaymentArrival->FieldByName(QStringLiteral("ID"))->AsString();
    };
    QString saved, exited;
    QString question;
    OpenAccount([&](TPersonalAccountWnd* window) {
        window->KppAnalysisAct->trigger();   // the card has no KPP
        saved = typeAmount(window, QStringLiteral("1234"));
        EXPECT_TRUE(window->SaveAct->isEnabled());
        window->SaveAct->trigger();
        EXPECT_FALSE(window->SaveAct->isEnabled());
        exited = typeAmount(window, QStringLiteral("56"));
        WhenModal([&question](QWidget* shown) {
            auto* box = static_cast<QMessageBox*>(shown);
            question = box->text();
            box->button(QMessageBox::Yes)->click();
        });
        window->ExitAct->trigger();
    });
    EXPECT_EQ(question, QStringLiteral("Данные были изменены, сохранить?"));
    for (const auto& [id, amount] : {std::pair{saved, "1234"}, std::pair{exited, "56"}})
        EXPECT_EQ(DM->QueryFirstValue(QStringLiteral("select AMOUNT from PAYMENT_ARRIVAL where ID = :pID"), {id}),
                  QString::fromLatin1(amount));
    DM->ExecSqlText(QStringLiteral("delete from PAYMENT_ARRIVAL where ID in (:pA, :pB)"), {saved, exited});
}

TEST_F(PersonalAccountTest, EntriesNeedARegionAndStatusesTheirRows)
{
    FS.Region = QStringLiteral("0");
    OpenAccount([](TPersonalAccountWnd* window) {
        window->KppAnalysisAct->trigger();
        TMessageBoxSeen seen;
        WhenMessageBox(seen);
        window->AddEntry(TEntryKind::Accrual);
        EXPECT_EQ(seen.Text, QStringLiteral("Необходимо выбрать субъект РФ"));

        // "Уточнить платеж" on the accrual B is refused, on the payment C it is set
        const TStatusItem clarify = StatusItems().value(1);
        window->PaymentArrival->Locate(QStringLiteral("ID"), QStringLiteral("B"), TLocateOptions());
        WhenMessageBox(seen);
        window->SetRowStatus(clarify);
        EXPECT_EQ(seen.Text, QStringLiteral("Данный статус применим только к поступившим платежам или к переплате"));
        EXPECT_EQ(DM->QueryFirstValue(QStringLiteral("select RETREC from PAYMENT_ARRIVAL where ID = 'B'")),
                  QStringLiteral("0"));
        window->PaymentArrival->Locate(QStringLiteral("ID"), QStringLiteral("C"), TLocateOptions());
        window->SetRowStatus(clarify);
        EXPECT_EQ(DM->QueryFirstValue(QStringLiteral("select RETREC from PAYMENT_ARRIVAL where ID = 'C'")),
                  QStringLiteral("2"));
        window->SetRowStatus(StatusItems().value(0));
        EXPECT_EQ(DM->QueryFirstValue(QStringLiteral("select coalesce(RETREC, -1) from PAYMENT_ARRIVAL where ID = 'C'")),
                  QStringLiteral("-1"));
        DM->ExecSqlText(QStringLiteral("update PAYMENT_ARRIVAL set RETREC = 0 where ID = 'C'"));
    });
}

TEST_F(PersonalAccountTest, CopyWarnsOfTheRepeatedPayment)
{
    FS.Region = QStringLiteral("46");
    SetOkatoMode(5);
    OpenAccount([](TPersonalAccountWnd* window) {
        window->PaymentArrival->Locate(QStringLiteral("ID"), QStringLiteral("C"), TLocateOptions());
        TMessageBoxSeen seen;
        WhenMessageBox(seen);
        window->CopyRow();
        EXPECT_EQ(seen.Text, QStringLiteral("Такой платеж, возможно, уже есть"));
        EXPECT_TRUE(window->Unsaved);
        // "Выход" asks; "Нет" rolls the copy back
        WhenModal([](QWidget* question) { static_cast<QMessageBox*>(question)->button(QMessageBox::No)->click(); });
        window->Exit();
    });
    EXPECT_EQ(DM->QueryFirstValue(QStringLiteral("select count(*) from PAYMENT_ARRIVAL where AMOUNT = 300")),
              QStringLiteral("1"));
}

// The demo enterprise's account of its latest year of payments on the demo database (and its picture
// for docs/).
TEST_F(PersonalAccountTest, DemoEnterpriseAccountShows)
{
    OnDemoDatabase([] {
        FS.Kodp = QStringLiteral("0000001");
        FS.Region = QStringLiteral("50");
        FS.Year = QString::number(DemoPaymentYear());
        OpenAccount([](TPersonalAccountWnd* window) {
            EXPECT_EQ(window->OKATOEdit->text(), QStringLiteral("46"));
            EXPECT_GT(window->PaymentArrival->RecordCount(), 4);
            EXPECT_TRUE(window->Totals.Debit > Currency());
            EXPECT_TRUE(window->Totals.Credit > Currency());
            // the act by the 2019 order names the region's authority and its official
            TAccountPrintInput act;
            act.Region = FS.Region;
            act.Inn = window->Card.Inn;
            act.Start = window->PeriodStart;
            act.End = window->PeriodEnd;
            const QStringList lines = Act2019Variables(act);
            EXPECT_TRUE(lines.contains(QStringLiteral("_ДолдностноеЛицо=Руководитель департамента Смирнов Алексей Викторович")));
            EXPECT_TRUE(lines.contains(QStringLiteral("_РПН=Департамент Росприроднадзора по Центральному федеральному округу")));
            if (const QString shots = qEnvironmentVariable("VESTRA_SCREENSHOTS"); !shots.isEmpty()) {
                window->setWindowState(Qt::WindowNoState);
                window->resize(1280, 720);
                QApplication::processEvents();
                window->grab().save(shots + QStringLiteral("/fees-personal-account.png"));
            }
        });
    });
}

TEST_F(PersonalAccountTest, ScheduleDatesNewRowsInThePeriodAndKeepsActualRepaymentsReadOnly)
{
    FS.Region = QStringLiteral("46");
    EXPECT_EQ(ScheduleEntryDate(QDate(2020, 5, 5), QDate(2020, 1, 1), QDate(2020, 12, 31)), QDate(2020, 5, 5));
    DM->ExecSqlText(QStringLiteral("insert into PAYMENT_ARRIVAL (ID, INN, PDATE, AMOUNT, DTURNS, APPTYPE, RETREC, OKATO) "
                                   "values ('S7', '7701000002', '2020-08-01', 50, 2, 1, 7, '46204000000')"));
    {
        TRedemptionWnd window(nullptr, QStringLiteral("0000002"), QStringLiteral("46204000000"), false, StatusSchedule);
        window.ReadData();
        EXPECT_EQ(window.Schedule->RecordCount(), 0);   // planned rows only
        window.AddPlanned();   // today lies after 2020: the row is dated at the period's end
        EXPECT_EQ(window.Schedule->State(), dsInsert);   // left for the user to type the amount
        window.Schedule->FieldByName(QStringLiteral("AMOUNT"))->SetAsFloat(120);
        window.Schedule->Post();
        EXPECT_EQ(DM->QueryFirstValue(QStringLiteral("select PDATE from PAYMENT_ARRIVAL where RETREC = 10")),
                  QStringLiteral("31.12.2020"));
        // the rows are read again and the planned row stays current
        EXPECT_EQ(window.Schedule->FieldByName(QStringLiteral("AMOUNT"))->AsFloat(), 120);
        EXPECT_EQ(window.Schedule->FieldByName(QStringLiteral("AMOUNT"))->DisplayFormat, QStringLiteral("### ### ###.00"));
        EXPECT_TRUE(window.DeleteAct->isEnabled());

        window.HideActualAct->trigger();   // the actual repayments join in date order
        window.Schedule->Last();   // the data set counts what it has fetched
        ASSERT_EQ(window.Schedule->RecordCount(), 2);
        window.Schedule->First();
        EXPECT_EQ(window.Schedule->FieldByName(QStringLiteral("ID"))->AsString(), QStringLiteral("S7"));
        EXPECT_FALSE(window.DeleteAct->isEnabled());
        EXPECT_TRUE(window.Grid->ReadOnly);
        EXPECT_THROW(window.Schedule->Edit(), EAbort);
        window.DeletePlanned();   // refused without asking
        EXPECT_EQ(DM->QueryFirstValue(QStringLiteral("select count(*) from PAYMENT_ARRIVAL where ID = 'S7'")),
                  QStringLiteral("1"));
    }
    DM->ExecSqlText(QStringLiteral("delete from PAYMENT_ARRIVAL where ID = 'S7' or RETREC = 10"));
}

// The payer's restructured debt: 900 accrued in 2019 (KPP 770101001), 250 repaid in February 2020
// with that KPP and 100 in March with another one.
TEST_F(PersonalAccountTest, ScheduleBalanceFollowsTheKppFlagAndItsDeletesAreJournalled)
{
    FS.Region = QStringLiteral("46");
    FS.RegionFromOkato = false;
    DM->ExecSqlText(QStringLiteral("delete from RIZOZUR_UVURE"));
    DM->ExecSqlText(QStringLiteral("update B0002 set KPP = '770101001' where KOD = '0000002'"));
    for (const char* row : {"'R1', '2019-11-01', 1, 900, '770101001'", "'R2', '2020-02-01', 2, 250, '770101001'",
                            "'R3', '2020-03-01', 2, 100, '770101002'"})
        DM->ExecSqlText(QStringLiteral("insert into PAYMENT_ARRIVAL (ID, PDATE, DTURNS, AMOUNT, KPP, INN, APPTYPE, RETREC, "
                                       "OKATO) values (") +
                        QString::fromUtf8(row) + QStringLiteral(", '7701000002', 1, 7, '46204000000')"));
    struct TCase
    {
        bool KppFlag;
        const char* Closing;   // 900 less the repayments of the KPP (flag 1) or of the whole INN (0)
        int ActualRows;
    };
    for (const TCase& test : {TCase{true, "650.00", 1}, TCase{false, "550.00", 2}}) {
        TRedemptionWnd window(nullptr, QStringLiteral("0000002"), QStringLiteral("46204000000"), test.KppFlag,
                              StatusSchedule);
        window.ReadData();
        EXPECT_TRUE(window.TitleLabel->text().endsWith(
            QStringLiteral(", график погашения реструктурированной задолженности за 2020 год")))
            << qPrintable(window.TitleLabel->text());
        EXPECT_TRUE(window.TitleLabel->text().startsWith(QStringLiteral("Московская область")));
        EXPECT_EQ(window.BeginCaption->text(), QStringLiteral("По состоянию на 01.01.2020\nзадолженность, руб.:"));
        EXPECT_TRUE(window.BeginCaption->styleSheet().contains(QStringLiteral("red")));
        EXPECT_EQ(window.BeginAmount->text(), QStringLiteral("900.00"));
        EXPECT_EQ(window.EndCaption->text(), QStringLiteral("По состоянию на 31.12.2020\nзадолженность, руб.:"));
        EXPECT_EQ(window.EndAmount->text(), QString::fromUtf8(test.Closing));
        window.HideActualAct->trigger();
        window.Schedule->Last();
        EXPECT_EQ(window.Schedule->RecordCount(), test.ActualRows);
        EXPECT_EQ(window.Grid->Columns()[0]->Width(), 16);   // the markers' column
    }

    TRedemptionWnd window(nullptr, QStringLiteral("0000002"), QStringLiteral("46204000000"), true, StatusSchedule);
    window.ReadData();
    window.AddPlanned();
    window.Schedule->FieldByName(QStringLiteral("AMOUNT"))->SetAsFloat(300);
    window.Schedule->Post();
    const QString id = window.Schedule->FieldByName(QStringLiteral("ID"))->AsString();
    EXPECT_EQ(window.EndAmount->text(), QStringLiteral("650.00"));   // a plan does not repay
    WhenModal([](QWidget* question) { static_cast<QMessageBox*>(question)->button(QMessageBox::Yes)->click(); });
    window.DeletePlanned();
    EXPECT_EQ(DM->QueryFirstValue(QStringLiteral("select NOTE || '/' || TASK || '/' || TABLE_NAME || '/' || WID || '/' || "
                                                 "ACTION_TYPE from RIZOZUR_UVURE")),
              QStringLiteral("Удалена дата планируемого погашения реструктурированной задолженности 31.12.2020/5002/"
                             "PAYMENT_ARRIVAL/") +
                  id + QStringLiteral("/1"));
    EXPECT_EQ(DM->QueryFirstValue(QStringLiteral("select count(*) from PAYMENT_ARRIVAL where RETREC = 10")),
              QStringLiteral("0"));
    DM->ExecSqlText(QStringLiteral("delete from PAYMENT_ARRIVAL where ID in ('R1', 'R2', 'R3')"));
    DM->ExecSqlText(QStringLiteral("update B0002 set KPP = null where KOD = '0000002'"));
}

TEST_F(PersonalAccountTest, MoveToolMarksAccrualsByNameAndReplacesTheirPayer)
{
    FS.Region = QStringLiteral("46");
    SetOkatoMode(5);
    DM->ExecSqlText(QStringLiteral("update PAYMENT_ARRIVAL set NAME = 'ООО Полигон' where ID in ('B', 'C')"));
    OpenAccount([](TPersonalAccountWnd* window) {
        WhenModal([](QWidget* shown) {
            auto* tool = static_cast<TMoveSelPayWnd*>(shown);
            tool->ValueEdit->setText(QStringLiteral("Полигон"));
            tool->KindBox->setCurrentIndex(1);   // "Начислений"
            tool->MarkButton->click();
            EXPECT_EQ(tool->Marks, QStringList{QStringLiteral("B")});
            tool->NameBox->setChecked(true);
            tool->NameEdit->setText(QStringLiteral("ООО Полигон-2"));
            TMessageBoxSeen seen;
            WhenMessageBox(seen);
            tool->ReplaceButton->click();
            EXPECT_EQ(seen.Text, QStringLiteral("Обработка завершена"));
            tool->ExitButton->click();
        });
        EXPECT_EQ(ShowMoveSelectedPayments(window->PaymentSource), 1);
    });
    EXPECT_EQ(DM->QueryFirstValue(QStringLiteral("select NAME from PAYMENT_ARRIVAL where ID = 'B'")),
              QStringLiteral("ООО Полигон-2"));
    EXPECT_EQ(DM->QueryFirstValue(QStringLiteral("select NAME from PAYMENT_ARRIVAL where ID = 'C'")),
              QStringLiteral("ООО Полигон"));
    DM->ExecSqlText(QStringLiteral("update PAYMENT_ARRIVAL set NAME = null"));
}

TEST_F(PersonalAccountTest, BalanceManagerCopiesTheSourceAndPaintsAMismatch)
{
    FS.Region = QStringLiteral("46");
    TSaldoManagerWnd window(nullptr, QStringLiteral("7701000002"), QString(), QString(), QDate(2021, 1, 1));
    window.ReadBalances();
    int district = -1;
    for (int row = 0; row < window.Moves.size(); ++row)
        if (window.Moves[row].Source.Okato == QLatin1String("46204000000"))
            district = row;
    ASSERT_GE(district, 0);
    window.BalanceGrid->setCurrentCell(district, 0);
    EXPECT_EQ(window.Moves[district].Source.Debet - window.Moves[district].Source.Credit, Currency::FromInt(1900));

    window.AddTarget(QStringLiteral("04811201000012000120"));
    window.AddTarget(QStringLiteral("04811201000013000120"));
    window.CopyButton->click();   // two targets become the source itself
    ASSERT_EQ(window.Moves[district].Targets.size(), 1);
    EXPECT_EQ(window.RedistributionGrid->item(0, 2)->text(), QStringLiteral("2200.00"));

    window.RedistributionGrid->setCurrentCell(0, 0);
    window.DeleteTarget();
    window.AddTarget(QStringLiteral("04811201000010000120"));
    window.RedistributionGrid->item(0, 2)->setText(QStringLiteral("1900,02"));
    EXPECT_TRUE(window.RedistributionTotal->styleSheet().contains(QStringLiteral("fuchsia")));
    EXPECT_EQ(window.RedistributionTotal->text(), QStringLiteral("1900.02"));

    // "Выбор" replaces the target's territory (by its OKTMO) and its KBK
    window.RedistributionGrid->setCurrentCell(0, 1);
    window.SetTargetTerritory(QStringLiteral("46204501000"), true);
    window.SetTargetKbk(QStringLiteral("04811201000012000120"));
    EXPECT_EQ(window.Moves[district].Targets[0].Okato, QStringLiteral("46704501"));
    EXPECT_EQ(window.RedistributionGrid->item(0, 0)->text(), QStringLiteral("04811201000012000120"));
    EXPECT_EQ(window.RedistributionGrid->item(0, 1)->text(), QStringLiteral("46704501"));

    // "Выполнить" still runs with the mismatch and reads the balances again: the district's balance
    // now stands on the target (its rows the reorganisation's own, SaldoReorganisationTest)
    const auto ledgerIds = [] {
        QStringList ids;
        for (const QVariantList& row : DM->QueryRows(QStringLiteral("select ID from PAYMENT_ARRIVAL")))
            ids << row.value(0).toString();
        return ids;
    };
    const QStringList rowsBefore = ledgerIds();
    {
        MessageBoxWatch watch(QMessageBox::Yes);
        window.ExecuteButton->click();
        EXPECT_TRUE(watch.Boxes.contains(QStringLiteral(
            "Сообщение...|Реорганизация начального сальдо по КБК, ОКАТО/ОКТМО выполнена")));
    }
    bool moved = false;
    for (const TRedistribution& move : window.Moves)
        if (move.Source.Kbk == QLatin1String("04811201000012000120") && move.Source.Okato == QLatin1String("46704501"))
            moved = move.Source.Debet - move.Source.Credit == Currency::FromDouble(1900.02);
    EXPECT_TRUE(moved);
    for (const QString& id : ledgerIds())
        if (!rowsBefore.contains(id))
            DM->ExecSqlText(QStringLiteral("delete from PAYMENT_ARRIVAL where ID = :pID"), {id});
}

// The personal account window offscreen on a small ledger of one payer: the year it opens on, the
// territory derived from the region by the settings, the balance by status filter and the quarter
// mode, and the picker's result.

#include "FeeFixture.h"

#include "modules/fees/ui/payments/PersonalAccountWnd.h"

#include "shared/data/kvIBDataSet.h"

#include "platform/ui/testing/ModalWindows.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>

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

    // Opens the account and hands the window to Look before closing it with "Выход".
    static QString OpenAccount(std::function<void(TPersonalAccountWnd*)> look, bool selectMode = false)
    {
        WhenModal([look](QWidget* shown) {
            auto* window = static_cast<TPersonalAccountWnd*>(shown);
            look(window);
            if (window->isVisible())
                window->ExitAct->trigger();
        });
        return ShowPersonalAccountWindow(QString(), selectMode, QString());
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
        EXPECT_EQ(window->CountLabel->text(), QStringLiteral("  Всего записей: 3"));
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
    EXPECT_EQ(ShowPersonalAccountWindow(QString(), true, QString()), QString());
    DM->ExecSqlText(QStringLiteral("insert into B0002 (KOD, SNAZ) values ('0000009', 'Без ИНН')"));
    FS.Kodp = QStringLiteral("0000009");
    TMessageBoxSeen seen;
    WhenMessageBox(seen);
    EXPECT_EQ(ShowPersonalAccountWindow(QString(), true, QString()), QString());
    EXPECT_EQ(seen.Text, QStringLiteral("Заполните поля ИНН в блоке \"Данные о природопользователе\""));
    DM->ExecSqlText(QStringLiteral("delete from B0002 where KOD = '0000009'"));
}

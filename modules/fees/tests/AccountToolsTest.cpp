// The personal account's further operations offscreen: the set-up of the act by the 2019 order, the
// transfers to a successor, the accrual from the nature user's fee calculation, the fine calculator
// on a penalty row, the additional information, the territory picker, the change notices, the
// colours and legend, and the links to other libraries.

#include "AccountTestSupport.h"
#include "FeeFixture.h"

#include "modules/fees/core/payments/AccountColors.h"
#include "modules/fees/core/payments/AccountOperations.h"
#include "modules/fees/ui/SiblingLibraries.h"
#include "modules/fees/ui/payments/AccountDetails.h"
#include "modules/fees/ui/payments/CalcFineWnd.h"
#include "modules/fees/ui/waste/AddFieldsWnd.h"
#include "modules/waste/tests/MessageBoxWatch.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/forms/ColorSetupWnd.h"
#include "shared/forms/KVInformer.h"
#include "shared/grids/KVGrid.h"
#include "shared/grids/LookupList.h"

#include "platform/ui/DBEdit.h"

#include "platform/text/Encoding.h"
#include "platform/ui/testing/ModalWindows.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <memory>

using namespace feecalc;

namespace {

// Three PAYMENT_ARRIVAL rows, written once for the suite, are the ledger the tests open: A, a fee
// accrual of 1000 (DTURNS 1, APPTYPE 1); B, a penalty accrual of 40 (APPTYPE 2); and C, a fee
// payment of 300 (DTURNS 2). A test usually opens the account window on them, triggers an action
// or moves to a row, and then checks the table through Value or the window's own widgets. The rows
// outlive a single test, so a test that changes them or adds others must put the ledger back, or
// later totals and record counts will be off.
class AccountToolsTest : public FeeFixture
{
protected:
    // Runs once, after the base fixture has made its data. The card 0000001 gets a name and a KPP
    // here so that the transfer test has a successor whose KPP can be recognised on a moved row.
    static void SetUpTestSuite()
    {
        FeeFixture::SetUpTestSuite();
        Database->Exec(QStringLiteral("update B0002 set SNAZ = 'ООО \"Преемник\"', KPP = '770101009' where KOD = '0000001'"));
        for (const char* row : {"'A', 1, 1000, 1", "'B', 1, 40, 2", "'C', 2, 300, 1"})
            Database->Exec(QStringLiteral("insert into PAYMENT_ARRIVAL (ID, DTURNS, AMOUNT, APPTYPE, PDATE, PQ, PYEAR, "
                                          "OKATO, INN) values (") +
                           QString::fromUtf8(row) + QStringLiteral(", '2020-03-01', 1, 2020, '46204000000', '7701000003')"));
        // Committed so that the rows are seen outside this transaction too, whichever one the
        // window and DM read through.
        Database->Transaction().Commit();
    }
    // The data is opened before the payer is set. The picker hook then makes the window's pickers
    // answer with PickedCode, so a test sets that string before it triggers an action that picks
    // something.
    void SetUp() override
    {
        OpenData();
        UseAccountPayer();
        Siblings.CatShowKl = AnswerPick;
    }
    // Siblings is shared beyond this fixture, so the hook is taken out after every test. Only
    // CatShowKl is reset here; a test that replaces another entry has to put that one back itself.
    void TearDown() override { Siblings.CatShowKl = nullptr; }

    // The year has to be 2020: the shared rows are dated 2020-03-01, and the window reads the
    // period it is given.
    static std::unique_ptr<TPersonalAccountWnd> Account() { return OpenedAccount(2020); }
    // Gives the first value as text, so the expectations compare strings such as "40"; queries
    // that may meet a null use coalesce to tell it from 0.
    static QString Value(const QString& sql) { return DM->QueryFirstValue(sql); }
};

}   // namespace

// Walks NOTINCLUDE through one row out, all rows out and all rows in, and reads the act's debt
// from PAYMENT_NEWACT before and after. It ends with all rows included, which is the state the
// other tests start from.
TEST_F(AccountToolsTest, TheActSetUpIncludesAndExcludesRowsAndTheActCountsOnlyIncludedOnes)
{
    const auto window = Account();
    EXPECT_FALSE(window->IncludeAllAct->isVisible());
    // Triggering turns the set-up mode on, which shows the include and exclude actions and gives
    // TickAct another meaning until the mode is left.
    window->ActSetUpAct->trigger();
    EXPECT_TRUE(window->IncludeAllAct->isVisible());
    window->PaymentArrival->Locate(QStringLiteral("ID"), QStringLiteral("A"), TLocateOptions());
    window->TickAct->trigger();   // while the set-up is on "Отметить" leaves the row out of the act
    EXPECT_EQ(Value(QStringLiteral("select NOTINCLUDE from PAYMENT_ARRIVAL where ID = 'A'")), QStringLiteral("1"));
    // The tick went to the database column and not into the window's own list of ticked rows.
    EXPECT_TRUE(window->TickedIds.isEmpty());
    const QString act = QStringLiteral("select sum(EDEBET) from PAYMENT_NEWACT('7701000003', '', '2020-01-01', "
                                       "'2020-12-31', -1)");
    EXPECT_EQ(Value(act), QStringLiteral("40"));   // the penalty; the fee's 1000 left out, its payment overpays
    window->ExcludeAllAct->trigger();
    EXPECT_EQ(Value(QStringLiteral("select count(*) from PAYMENT_ARRIVAL where NOTINCLUDE = 1")), QStringLiteral("3"));
    window->IncludeAllAct->trigger();
    EXPECT_EQ(Value(QStringLiteral("select count(*) from PAYMENT_ARRIVAL where NOTINCLUDE = 1")), QStringLiteral("0"));
    // With every row included the fee leaves 1000 - 300 = 700 and the penalty adds 40. The two are
    // counted apart: with A out, C's 300 did not reduce the penalty's 40.
    EXPECT_EQ(Value(act), QStringLiteral("740"));
}

// Moves first a single extra payment M and then all four rows of the account, each time trying the
// refusals before the transfer that succeeds. M is added so that the single-row transfer does not
// touch A, B or C.
TEST_F(AccountToolsTest, ARowOrTheWholeAccountMovesToASuccessorWithAnInn)
{
    DM->ExecSqlText(QStringLiteral("insert into PAYMENT_ARRIVAL (ID, DTURNS, AMOUNT, PDATE, INN) values ('M', 2, 5, "
                                   "'2020-02-01', '7701000003')"));
    const auto window = Account();
    window->PaymentArrival->Locate(QStringLiteral("ID"), QStringLiteral("M"), TLocateOptions());
    {
        // The watch answers Yes to the boxes and keeps their texts in order. The three runs below
        // leave five boxes: two for each refused pick and one, the question, for the accepted
        // pick. The indexes 1, 3 and 4 depend on that order.
        MessageBoxWatch watch(QMessageBox::Yes);
        PickedCode = QStringLiteral("0");
        window->RowSuccessorAct->trigger();
        PickedCode = QStringLiteral("0000009");   // no such card
        window->RowSuccessorAct->trigger();
        EXPECT_EQ(watch.Boxes.value(1), QStringLiteral("Внимание...|Для необходимо выбрать правопереемника"));
        EXPECT_EQ(watch.Boxes.value(3), QStringLiteral("Предупреждение...|Поле ИНН не заполнено"));
        PickedCode = QStringLiteral("0000001");
        window->RowSuccessorAct->trigger();
        EXPECT_TRUE(watch.Boxes.value(4).startsWith(QStringLiteral("Вопрос...|Перенести выбранный платеж")));
        EXPECT_EQ(watch.Boxes.size(), 5);
    }
    // The moved row takes both identifiers from the successor's card; the KPP is the one set in
    // SetUpTestSuite.
    EXPECT_EQ(Value(QStringLiteral("select INN || '/' || KPP from PAYMENT_ARRIVAL where ID = 'M'")),
              QStringLiteral("7701000001/770101009"));
    // The open window no longer holds M although the test did not re-read it: the transfer itself
    // refreshes the rows, and M now belongs to another INN.
    EXPECT_EQ(window->PaymentArrival->Locate(QStringLiteral("ID"), QStringLiteral("M"), TLocateOptions()), false);

    // the whole account: the card 0000001 without INN takes nothing, with one everything
    DM->ExecSqlText(QStringLiteral("update PAYMENT_ARRIVAL set INN = '7701000003', KPP = null where ID = 'M'"));
    // PickedCode is still 0000001 from the block above, so clearing this card's INN is what makes
    // the next transfer stop.
    DM->ExecSqlText(QStringLiteral("update B0002 set INN = null where KOD = '0000001'"));
    {
        MessageBoxWatch watch(QMessageBox::Yes);
        window->SuccessorAct->trigger();
        EXPECT_EQ(watch.Boxes.value(1), QStringLiteral("Предупреждение...|У выбранного предприятия не заполнено поле ИНН"));
    }
    // A, B, C and M are all still with the old payer, so the refusal came before any row was
    // changed.
    EXPECT_EQ(Value(QStringLiteral("select count(*) from PAYMENT_ARRIVAL where INN = '7701000003'")), QStringLiteral("4"));
    DM->ExecSqlText(QStringLiteral("update B0002 set INN = '7701000001' where KOD = '0000001'"));
    {
        MessageBoxWatch watch(QMessageBox::Yes);
        window->SuccessorAct->trigger();
        EXPECT_EQ(watch.Boxes.size(), 1);
    }
    EXPECT_EQ(Value(QStringLiteral("select count(*) from PAYMENT_ARRIVAL where INN = '7701000001'")), QStringLiteral("4"));
    // Has no condition and so resets the whole table, giving the ledger back to the payer. KPP
    // must be null again because the typed KPP test counts on rows without one.
    DM->ExecSqlText(QStringLiteral("update PAYMENT_ARRIVAL set INN = '7701000003', KPP = null, NAME = null"));
    DM->ExecSqlText(QStringLiteral("delete from PAYMENT_ARRIVAL where ID = 'M'"));
}

// Feeds three waste calculations of the second quarter, two on one territory and one on another,
// and expects one accrual for each territory with the sums split into AL3 (within the limit) and
// AS3 (over it).
TEST_F(AccountToolsTest, TheAccrualWritesTheCalculatedFeeOncePerTerritory)
{
    // The note is read below with "first 1" and no order, so older entries must be gone for it to
    // be the accrual's own.
    DM->ExecSqlText(QStringLiteral("delete from RIZOZUR_UVURE"));
    for (const char* row : {"71, '46204000000', 100, 60, 40", "72, '46204000000', 50, 50, 0", "73, '45000000000', 7, 7, 0"}) {
        const QStringList values = QString::fromUtf8(row).split(QStringLiteral(", "));
        // The territory still has its SQL quotes after the split, and mid(1, 11) cuts out the
        // eleven digits between them. It goes in as a parameter, where quotes would become part of
        // the value.
        DM->ExecSqlText(QStringLiteral("insert into WASTE_PAYMENT (ID, KODP, REG, YEAR_, OKATO) values (:pID, '0000003', "
                                       "'46', 2020, :pOKATO)"),
                        {values[0].toInt(), values[1].mid(1, 11)});
        DM->ExecSqlText(QStringLiteral("insert into WASTE_FACT (IDM, PQ, ALLPLATA, LIMPLATA, SVLIMPLATA) values "
                                       "(:pIDM, 2, :pALL, :pLIM, :pOVER)"),
                        {values[0].toInt(), values[2].toDouble(), values[3].toDouble(), values[4].toDouble()});
    }
    // The second run must replace or skip what the first one wrote: two rows are still expected,
    // and 150 rather than 300 on the shared territory.
    for (int run = 0; run < 2; ++run)
        AccrueFeeFromCalculations(QStringLiteral("0000003"), QStringLiteral("46"), 2, 2020);
    const std::vector<QVariantList> rows = DM->QueryRows(QStringLiteral(
        "select OKATO, AMOUNT, AL3, AS3, PDATE, DTURNS, APPTYPE, INN from PAYMENT_ARRIVAL where KODP = '0000003' "
        "order by OKATO"));
    ASSERT_EQ(rows.size(), 2u);
    // Sorted by OKATO, the territory starting with 45 comes first, so rows[1] is the one that
    // joins calculations 71 and 72: 100 + 50 = 150 in all, 60 + 50 = 110 within the limit and 40 +
    // 0 = 40 over it.
    EXPECT_EQ(rows[0].value(0).toString(), QStringLiteral("45000000000"));
    EXPECT_EQ(rows[1].value(1).toDouble(), 150);
    EXPECT_EQ(rows[1].value(2).toDouble(), 110);
    EXPECT_EQ(rows[1].value(3).toDouble(), 40);
    // The accrual is dated by the last day of its quarter, here the second.
    EXPECT_EQ(rows[1].value(4).toDate(), QDate(2020, 6, 30));
    // Checks two columns in one number: 1 * 10 + 1 = 11 stands for DTURNS 1 and APPTYPE 1, a fee
    // accrual like row A.
    EXPECT_EQ(rows[1].value(5).toInt() * 10 + rows[1].value(6).toInt(), 11);
    EXPECT_EQ(rows[1].value(7).toString(), QStringLiteral("7701000003"));
    EXPECT_EQ(Value(QStringLiteral("select first 1 NOTE from RIZOZUR_UVURE")),
              QStringLiteral("Начислена плата за негативное воздействие на окружающую среду по данным природопользователя "
                             "за 2 кв. 2020 г."));
    // The shared rows were inserted without KODP, so this condition removes only what the accrual
    // wrote.
    DM->ExecSqlText(QStringLiteral("delete from PAYMENT_ARRIVAL where KODP = '0000003'"));
}

// Combines two air calculations, one for quarter 2 and one for the whole year (KV 0), with a water
// calculation for quarter 2. The quarter's accrual must take the first and the last and join them
// in a single row.
TEST_F(AccountToolsTest, TheAccrualAddsTheAirAndWaterFeesOnThePayersTerritoryWithTheirSplit)
{
    for (const char* statement : {
             "delete from WASTE_FACT", "delete from WASTE_PAYMENT",   // the waste fee has a test of its own
             "insert into PAYMENT_AIR (ID, KODP, REG, YEAR_, KV) values (81, '0000003', '46', 2020, 2)",
             "insert into PAYMENT_AIR (ID, KODP, REG, YEAR_, KV) values (82, '0000003', '46', 2020, 0)",
             "insert into PAYMENT_AIR_POLL (ID, CODE, SUM_PDV, SUM_VSV, SUM_SLIM) values (81, 301, 10, 5, 1)",
             "insert into PAYMENT_AIR_POLL (ID, CODE, SUM_PDV) values (81, 337, 2)",
             "insert into PAYMENT_AIR_POLL (ID, CODE, SUM_PDV) values (82, 301, 7)",
             "insert into PLATA_WATER_SUM (ID, KODP, REG, YEAR_, QUART, PDC, WSS) values (91, '0000003', '46', 2020, 2, "
             "20, 3)",
         })
        DM->ExecSqlText(QString::fromUtf8(statement));
    AccrueFeeFromCalculations(QStringLiteral("0000003"), QStringLiteral("46"), 2, 2020);
    // no territory on the card: the region's
    const std::vector<QVariantList> rows = DM->QueryRows(QStringLiteral(
        "select OKATO, AMOUNT, AN1, AN4, AL1, AS1, AS4, AN2, AL2, AS2 from PAYMENT_ARRIVAL where KODP = '0000003'"));
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].value(0).toString(), QStringLiteral("46000000000"));
    // In column order from AMOUNT on. Air gives 10 + 2 = 12 for SUM_PDV (AN1), 5 for SUM_VSV (AL1)
    // and 1 for SUM_SLIM (AS1); water gives 20 (AN2) and 3 (AL2). The amount is 12 + 5 + 1 + 20 +
    // 3 = 41. AN4 and AS4 repeat the air figures and are not added to it again.
    const double expected[] = {41, 12, 12, 5, 1, 1, 20, 3, 0};
    // Shifted by one because column 0 is the territory; the index is printed so that a failure
    // names its column.
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(rows[0].value(i + 1).toDouble(), expected[i]) << i;
    // the year takes the air calculations of the whole year (KV 0) only
    EXPECT_EQ(
        Value(QStringLiteral("select sum(AMOUNT) from PAYMENT_DEBET('0000003', '46', 2020, 5, '2020-12-31', 0)")).toDouble(),
        7);
    for (const char* statement : {"delete from PAYMENT_ARRIVAL where KODP = '0000003'", "delete from PAYMENT_AIR",
                                  "delete from PLATA_WATER_SUM"})
        DM->ExecSqlText(QString::fromUtf8(statement));
}

// The calculator is offered for the penalty row B only, not for the fee row A. It is run twice on
// B, first cancelled and then accepted.
TEST_F(AccountToolsTest, TheFineCalculatorSetsThePenaltyAndACancelLeavesIt)
{
    const auto window = Account();
    window->PaymentArrival->Locate(QStringLiteral("ID"), QStringLiteral("A"), TLocateOptions());
    window->UpdateData();
    EXPECT_FALSE(window->FineAct->isEnabled());   // a fee accrual
    window->PaymentArrival->Locate(QStringLiteral("ID"), QStringLiteral("B"), TLocateOptions());
    // Moving to the row is enough to switch the action; no explicit update is called here.
    EXPECT_TRUE(window->FineAct->isEnabled());
    // Must be set before the trigger, because the modal window holds the trigger until it is
    // closed. The handler serves one window, so it is set again for the second run.
    WhenModal([](QWidget* shown) { static_cast<TCalcFineWnd*>(shown)->CancelButton->click(); });
    window->FineAct->trigger();
    EXPECT_EQ(Value(QStringLiteral("select AMOUNT from PAYMENT_ARRIVAL where ID = 'B'")), QStringLiteral("40"));
    WhenModal([](QWidget* shown) {
        auto* calculator = static_cast<TCalcFineWnd*>(shown);
        calculator->FineEdit->setText(QStringLiteral("0"));
        calculator->OkButton->click();
    });
    window->FineAct->trigger();
    // The calculator's figure replaces the row's amount and is not added to it: 40 becomes 0.
    EXPECT_EQ(Value(QStringLiteral("select AMOUNT from PAYMENT_ARRIVAL where ID = 'B'")), QStringLiteral("0"));
    // The act's totals of 40 and 740 rest on this amount.
    DM->ExecSqlText(QStringLiteral("update PAYMENT_ARRIVAL set AMOUNT = 40 where ID = 'B'"));
}

// Saves the text through one window, lets that window be destroyed, and reads it back through a
// second one, so the value can only have come from the table.
TEST_F(AccountToolsTest, AdditionalInformationIsKeptPerPayer)
{
    {
        const auto window = Account();
        window->InfoAct->trigger();
        // The window is never shown, so isVisible would be false for any child; isVisibleTo asks
        // whether the memo would appear together with its window.
        EXPECT_TRUE(window->AddInfoMemo->isVisibleTo(window.get()));
        window->AddInfoMemo->setPlainText(QStringLiteral("Звонить главному бухгалтеру"));
        // Setting the text from code leaves the document unmodified. The flag is set by hand to
        // stand for a user's typing, which the window must not overwrite when it re-reads.
        window->AddInfoMemo->document()->setModified(true);
        window->UpdateData();   // a re-read keeps the change
        EXPECT_EQ(window->AddInfoMemo->toPlainText(), QStringLiteral("Звонить главному бухгалтеру"));
        window->AddInfoMemo->setPlainText(QStringLiteral("Звонить директору"));
        window->AddInfoMemo->document()->setModified(true);
        window->SaveAddInfo();
    }
    EXPECT_EQ(Value(QStringLiteral("select count(*) from PAYMENT_ADDINFO where INN = '7701000003'")), QStringLiteral("1"));
    const auto window = Account();
    EXPECT_EQ(window->AddInfoMemo->toPlainText(), QStringLiteral("Звонить директору"));
}

// The picker answers with the same OKATO code each time; which menu entry was used decides whether
// the field gets it as it is or turned into OKTMO.
TEST_F(AccountToolsTest, TheTerritoryPickerPutsOktmoCodesAndNoticesReReadTheRows)
{
    const auto window = Account();
    PickedCode = QStringLiteral("46204000000");
    const QList<QAction*> pickers = window->TerritoryButton->menu()->actions();
    ASSERT_EQ(pickers.size(), 4);
    // The picked 46204000000 becomes the eight-digit 46704000, so the conversion is made on the
    // window's side and not by the library.
    pickers[2]->trigger();   // "ОКТМО - одиночный выбор"
    EXPECT_EQ(window->OKATOEdit->text(), QStringLiteral("46704000"));
    pickers[0]->trigger();
    EXPECT_EQ(window->OKATOEdit->text(), QStringLiteral("46204000000"));
    // The three shared rows all lie in the chosen territory, so filtering by it loses none.
    EXPECT_EQ(window->PaymentArrival->RecordCount(), 3);

    DM->ExecSqlText(QStringLiteral("insert into PAYMENT_ARRIVAL (ID, DTURNS, AMOUNT, PDATE, OKATO, INN) values ('N', 2, "
                                   "5, '2020-02-01', '46204000000', '7701000003')"));
    // Stands for the database's notice about changed payments. Row N was written past the window
    // and is in the chosen territory, so only a re-read can raise the count from 3 to 4.
    window->Informer->OnEventAlert(QStringLiteral("PAYMENT_ARRIVAL_1"));
    window->PaymentArrival->Last();
    EXPECT_EQ(window->PaymentArrival->RecordCount(), 4);
    DM->ExecSqlText(QStringLiteral("delete from PAYMENT_ARRIVAL where ID = 'N'"));
}

// Follows one colour scheme from its CONST record to the legend, through the set-up dialog, and
// back to the table. The mode names what rows are coloured by: 1 the status, 2 debit or credit, 3
// the purpose of the payment.
TEST_F(AccountToolsTest, ColoursComeFromTheSchemeOfTheModeAndAreSavedOrCleared)
{
    DM->ExecSqlText(QStringLiteral("delete from CONST where ID = 5002"));
    // The mode 2 is taken from the name in TEXT. VAL holds key 1 with its text and background
    // colours as numbers with red in the lowest byte: 255 is #ff0000 and 65280 is #00ff00, as the
    // legend check expects.
    DM->ExecSqlText(QStringLiteral("insert into CONST (ID, TEXT, VAL) values (5002, 'Лицевой счет 2', '1=255|65280|')"));
    const auto window = Account();
    window->resize(1000, 700);
    window->LoadColors();
    EXPECT_EQ(window->ColorMode, 2);
    EXPECT_TRUE(window->LegendLabel->text().contains(QStringLiteral("дебет (начисления)")));
    EXPECT_TRUE(window->LegendLabel->text().contains(QStringLiteral("color:#ff0000; background-color:#00ff00")));
    // In mode 2 the key is the row's debit or credit side, here 1, which is the key the stored
    // scheme gives colours to.
    EXPECT_EQ(AccountColorKey(2, QVariant(), 1, QString()), QStringLiteral("1"));
    EXPECT_EQ(AccountColorKey(1, QVariant(), 1, QString()), QString());   // a row without status has no kind
    // In mode 3 the key is the purpose code without the blanks around it; with them it would not
    // match a stored key.
    EXPECT_EQ(AccountColorKey(3, 0, 1, QStringLiteral(" 04811201000012000120 ")), QStringLiteral("04811201000012000120"));
    window->resize(600, 700);
    // The legend's text is built while the colours are loaded, so they are loaded again after the
    // window has changed its width.
    window->LoadColors();
    EXPECT_FALSE(window->LegendLabel->text().contains(QStringLiteral("дебет (начисления)")));   // too narrow

    // the payment grids' dialog of mode 2, on the current criterion
    QStringList criteria;
    WhenModal([&criteria](QWidget* shown) {
        auto* dialog = qobject_cast<TColorSetupWnd*>(shown);
        ASSERT_NE(dialog, nullptr);
        for (int i = 0; i < dialog->DivisionBox->count(); ++i)
            criteria << dialog->DivisionBox->itemText(i);
        // The list counts from 0 and the modes from 1: index 1 is the current mode 2, and choosing
        // index 2 gives mode 3.
        EXPECT_EQ(dialog->DivisionBox->currentIndex(), 1);
        dialog->DivisionBox->setCurrentIndex(2);
        dialog->Apply();
    });
    window->SetUpColors();
    EXPECT_EQ(criteria, (QStringList{QStringLiteral("Статус платежа"), QStringLiteral("Дебет/кредит"),
                                     QStringLiteral("Назначение платежа")}));
    EXPECT_EQ(window->ColorMode, 3);
    window->SaveColors();
    // Saving writes the new mode into the same record 5002, in place of the scheme inserted at the
    // start.
    EXPECT_EQ(Value(QStringLiteral("select TEXT from CONST where ID = 5002")),
              QStringLiteral("Color settings for Personal Account, mode=3"));
    window->ClearColors();
    EXPECT_EQ(Value(QStringLiteral("select count(*) from CONST where ID = 5002")), QStringLiteral("0"));
    window->LegendAct->trigger();
    EXPECT_EQ(window->LegendLabel->height(), 82);
    EXPECT_EQ(window->LegendAct->text(), QStringLiteral("Показать легенду"));
}

namespace {

QString LibraryCall;   // what a stand-in library was asked

// Takes the place of the history library. It keeps the table name and the filter it was asked
// with, decoded from Windows-1251, and leaves the result buffer alone.
void AnswerHistory(unsigned char*, const char*, const char*, const char*, const char* name, std::uint8_t, std::uint8_t,
                   const char* filter, const unsigned char*)
{
    LibraryCall = FromWin1251(name) + QLatin1Char('|') + FromWin1251(filter);
}

// Takes the place of the card library and behaves like a user who renames the enterprise while the
// card is open. It also keeps the editable flag, to show that the card was opened for changes.
void EditCard(unsigned char*, const char*, const char*, const char*, const char*, std::uint8_t editable, std::uint8_t,
              const char* filter, const unsigned char*)
{
    LibraryCall = FromWin1251(filter) + QLatin1Char('|') + QString::number(editable);
    DM->ExecSqlText(QStringLiteral("update B0002 set SNAZ = 'ООО \"Новое имя\"' where KOD = '0000003'"));
}

}   // namespace

// Goes through the links one by one with their library absent or replaced. An absent document
// library is reported in a box, while an absent history library leaves the action silent.
TEST_F(AccountToolsTest, LinksReachTheirLibrariesAndTellWhatIsMissing)
{
    const auto window = Account();
    // The actions are found by object name, so renaming one in the window breaks the test here.
    const auto act = [&window](const char* name) {
        return window->findChild<QAction*>(QString::fromLatin1(name));
    };
    Siblings.PaperShowKl = nullptr;
    {
        MessageBoxWatch watch;
        act("DocumentsAct")->trigger();
        EXPECT_EQ(watch.Boxes.value(0), QStringLiteral("Сообщение...|Модуль документооборота отсутствует или поврежден"));
    }
    Siblings.TattlerShowKl = nullptr;
    LibraryCall.clear();
    act("HistoryAct")->trigger();   // nothing without the library
    EXPECT_TRUE(LibraryCall.isEmpty());
    Siblings.TattlerShowKl = AnswerHistory;
    act("HistoryAct")->trigger();
    // The history is narrowed to this module's task number and to the current payer's code.
    EXPECT_EQ(LibraryCall, QStringLiteral("rizozur_uvure|and TASK=5002 and KODP starting '0000003'"));
    Siblings.TattlerShowKl = nullptr;

    // Kept and put back after the call, since TearDown restores only the classifier hook.
    const ShowKlFunc basic = Siblings.BasicSelectKl;
    Siblings.BasicSelectKl = EditCard;
    // Opened on the same connection and transaction as DM, so anything in the card's handling that
    // closes the transaction's datasets would show here.
    TkvIBDataSet callerList(&DM->MainDB, &DM->MainTR);   // the list of the window the account was opened from
    callerList.SelectSQL().SetText(QStringLiteral("select KOD from B0002"));
    callerList.Open();
    act("GeneralAct")->trigger();
    Siblings.BasicSelectKl = basic;
    EXPECT_EQ(LibraryCall, QStringLiteral("kod='0000003'|1"));
    // The label shows the name written during the call, so the window reads the card again once
    // the library returns.
    EXPECT_EQ(window->NameLabel->text(), QStringLiteral("ООО \"Новое имя\""));
    EXPECT_TRUE(callerList.Active());   // its print still reads it
    DM->ExecSqlText(QStringLiteral("update B0002 set SNAZ = null where KOD = '0000003'"));

    QString search;
    WhenModal([&search](QWidget* shown) {
        search = shown->windowTitle();
        shown->close();
    });
    act("FindAct")->trigger();
    EXPECT_EQ(search, QStringLiteral("Поиск..."));
}

// Here the window is really shown, because isVisible and the grid's viewport width mean something
// only then. Events are processed after each resize so that the layout has taken the new size
// before it is checked.
TEST_F(AccountToolsTest, ANarrowWindowHidesTheTerritoryAndTwoColumnsShareTheFreeWidth)
{
    const auto window = Account();
    window->show();
    window->resize(600, 600);
    QApplication::processEvents();
    EXPECT_FALSE(window->OKATOEdit->isVisible());
    EXPECT_FALSE(window->TerritoryButton->isVisible());
    window->resize(1300, 700);
    QApplication::processEvents();
    EXPECT_TRUE(window->OKATOEdit->isVisible());
    int purpose = 0, payer = 0, others = 0;
    for (int i = 0; i < window->Grid->Columns().Count(); ++i) {
        // The conditional picks which of the three sums the column's width is added to: PTYPE,
        // NAME or all the rest.
        TColumn* column = window->Grid->Columns()[i];
        (column->FieldName() == QLatin1String("PTYPE")  ? purpose
         : column->FieldName() == QLatin1String("NAME") ? payer
                                                        : others) += column->Width();
    }
    EXPECT_EQ(purpose, payer);
    // The columns and 26 more pixels fill the viewport. The tolerance of 1 covers the pixel left
    // over when an odd free width is split into two equal columns.
    EXPECT_NEAR(purpose + payer + others + 26, window->Grid->viewport()->width(), 1);
    window->hide();
}

// Moves between penalty B and payment C, checks which pages and fields each one offers, then edits
// C through the details and looks for every change in the table. It ends on an empty list, where
// the editors must be disabled.
TEST_F(AccountToolsTest, TheDetailsPagesFollowTheRowAndWriteWhatTheUserChanges)
{
    const auto window = Account();
    window->InfoAct->trigger();
    TAccountDetails* details = window->Details;
    window->PaymentArrival->Locate(QStringLiteral("ID"), QStringLiteral("B"), TLocateOptions());
    EXPECT_EQ(details->PurposeLabel->text(), QStringLiteral("Основание для начисления пени:"));
    EXPECT_EQ(details->KindBox->currentText(), QStringLiteral("пеня"));
    EXPECT_FALSE(details->isTabVisible(1));   // "Реквизиты" only on payments
    EXPECT_FALSE(details->OffsetBox->isVisibleTo(details));
    // an accrual's number is its read-only "Рег. номер:" on "Назначение"
    EXPECT_TRUE(details->RegNumberEdit->isVisibleTo(details->widget(0)));
    EXPECT_TRUE(details->RegNumberEdit->isReadOnly());

    window->PaymentArrival->Locate(QStringLiteral("ID"), QStringLiteral("C"), TLocateOptions());
    EXPECT_TRUE(details->isTabVisible(1));
    EXPECT_EQ(details->OrderLabel->text(), QStringLiteral("№ платежного поручения:"));
    // a payment's order number is typed on "Реквизиты"
    EXPECT_FALSE(details->RegNumberEdit->isVisibleTo(details->widget(0)));
    EXPECT_FALSE(details->widget(1)->findChild<QLineEdit*>(QStringLiteral("NMB_PAYORDEREdit"))->isReadOnly());

    // the payer status is chosen from the list of KLSNP by code and name
    DM->ExecSqlText(QStringLiteral("insert into KLSNP (ID, NAME) values (8, 'плательщик - юридическое лицо')"));
    QString titles;
    // Chooses status 8 in the list the way a user would: the handler moves the list's dataset to
    // the row and closes it with acceptance, after which PSTATUS is already in the table.
    WhenModal([&titles](QWidget* picker) {
        auto* list = picker->findChild<TLookupList*>();
        titles = list->Columns()[0]->Title() + QLatin1Char('/') + list->Columns()[1]->Title();
        list->DataSource()->DataSet()->Locate(QStringLiteral("ID"), 8, TLocateOptions());
        list->CloseUp(true);
    });
    details->PayerStatusButton->click();
    EXPECT_EQ(titles, QStringLiteral("Код/Наименование"));
    EXPECT_EQ(Value(QStringLiteral("select PSTATUS from PAYMENT_ARRIVAL where ID = 'C'")), QStringLiteral("8"));
    DM->ExecSqlText(QStringLiteral("update PAYMENT_ARRIVAL set PSTATUS = null where ID = 'C'"));
    DM->ExecSqlText(QStringLiteral("delete from KLSNP where ID = 8"));
    details->QuarterBox->setCurrentIndex(4);
    // Changing the index from code does not send activated, which comes only from a user's choice,
    // so it is sent by hand. Index 4 is the fifth entry and is stored as PQ 5.
    emit details->QuarterBox->activated(4);
    details->OffsetBox->click();
    EXPECT_EQ(Value(QStringLiteral("select PQ || '/' || RETREC from PAYMENT_ARRIVAL where ID = 'C'")), QStringLiteral("5/5"));

    details->ClearStatusButton->click();   // "Снять все отметки"
    // The column is null again and not 0; coalesce turns a null into -1 so that the two can be
    // told apart.
    EXPECT_EQ(Value(QStringLiteral("select coalesce(RETREC, -1) from PAYMENT_ARRIVAL where ID = 'C'")), QStringLiteral("-1"));

    // a split that does not add up to the amount paints it red
    EXPECT_TRUE(details->SplitAddsUp());
    DM->ExecSqlText(QStringLiteral("update PAYMENT_ARRIVAL set AL1 = 200 where ID = 'C'"));
    // The table was changed past the window, so it has to re-read before the check sees 200 split
    // against an amount of 300.
    window->UpdateData();
    EXPECT_FALSE(details->SplitAddsUp());
    EXPECT_TRUE(details->SplitAmount->styleSheet().contains(QStringLiteral("red")));
    EXPECT_EQ(details->SplitTotal->text(), QStringLiteral("200.00"));
    DM->ExecSqlText(QStringLiteral("update PAYMENT_ARRIVAL set AL1 = null, PQ = 1 where ID = 'C'"));

    // without rows (no returned payments) nothing is there to change
    window->SetStatusFilter(5);
    ASSERT_TRUE(window->PaymentArrival->IsEmpty());
    for (QWidget* editor : std::initializer_list<QWidget*>{details->KindBox, details->QuarterBox, details->OffsetBox,
                                                           details->NoticeBox, details->PayerStatusButton,
                                                           details->ClearStatusButton, details->KbkButton})
        EXPECT_FALSE(editor->isEnabled()) << qPrintable(editor->objectName());
    EXPECT_FALSE(details->findChild<QToolButton*>(QStringLiteral("WithinNormsDetails"))->isEnabled());
    window->SetStatusFilter(AllPayments);
    // The editors must come back with the rows; having been disabled on an empty list is not
    // final.
    EXPECT_TRUE(details->KindBox->isEnabled());
    EXPECT_TRUE(details->findChild<QToolButton*>(QStringLiteral("WithinNormsDetails"))->isEnabled());
}

// Uses payment C with two parts of the split filled in: AN3 is cleared by its button and AN4 is
// shown in the window of details.
TEST_F(AccountToolsTest, TheSplitPageClearsAn3AndOpensTheAirFeeDetails)
{
    DM->ExecSqlText(QStringLiteral("update PAYMENT_ARRIVAL set AN3 = 12, AN4 = 3 where ID = 'C'"));
    const auto window = Account();
    window->PaymentArrival->Locate(QStringLiteral("ID"), QStringLiteral("C"), TLocateOptions());
    window->Details->findChild<QToolButton*>(QStringLiteral("ClearAn3Button"))->click();
    EXPECT_EQ(Value(QStringLiteral("select coalesce(AN3, -1) from PAYMENT_ARRIVAL where ID = 'C'")), QStringLiteral("-1"));
    QString shown;
    WhenModal([&shown](QWidget* editor) {
        shown = static_cast<TAddFieldsWnd*>(editor)->Edits[0]->text();
        editor->close();
    });
    window->Details->findChild<QToolButton*>(QStringLiteral("WithinNormsDetails"))->click();
    EXPECT_EQ(shown.replace(QLatin1Char(','), QLatin1Char('.')).toDouble(), 3) << qPrintable(shown);
    DM->ExecSqlText(QStringLiteral("update PAYMENT_ARRIVAL set AN4 = null where ID = 'C'"));
}

// The first click turns on reading by the typed KPP and the second turns it off, which brings all
// three rows back although the text stays in the field.
TEST_F(AccountToolsTest, EnterInTheTypedKppReadsTheRowsByIt)
{
    const auto window = Account();
    EXPECT_EQ(window->PaymentArrival->RecordCount(), 3);
    window->KppModeButton->click();
    window->KPPEdit->setText(QStringLiteral("7701"));   // the rows have no KPP
    // Setting the text does not press Enter, so the signal is sent by hand.
    emit window->KPPEdit->returnPressed();
    EXPECT_TRUE(window->PaymentArrival->IsEmpty());
    window->KppModeButton->click();
    EXPECT_EQ(window->PaymentArrival->RecordCount(), 3);
}

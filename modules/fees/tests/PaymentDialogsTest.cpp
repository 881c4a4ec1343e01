// The payment administration's small dialogs offscreen: account settings, loading rules, the fine
// calculator, the payment filter and the selection of treasury payments.

#include "AccountTestSupport.h"
#include "FeeFixture.h"

#include "modules/fees/core/payments/FineCalc.h"
#include "modules/fees/core/payments/PaymentSelection.h"
#include "modules/fees/ui/SiblingLibraries.h"
#include "modules/fees/ui/payments/CalcFineWnd.h"
#include "modules/fees/ui/payments/FTypeWnd.h"
#include "modules/fees/ui/payments/SelectorPAWnd.h"
#include "modules/fees/ui/payments/SetUpPAWnd.h"

#include "platform/text/Encoding.h"
#include "platform/ui/testing/ModalWindows.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

using namespace feecalc;

namespace {

// Runs the payment dialogs through the functions that open them and checks what comes back: a
// return value, a filter or record passed along, or rows in CONST. An opening call returns only
// once its window is closed, so a test first arms a handler with OnWindow or WhenModal; the
// handler checks the widgets, changes some and clicks a button, and the expectations after the
// call look at the outcome. The dialogs share FS, SelectorRec, Siblings and the database, which
// SetUp and TearDown put into a known state.
class PaymentDialogsTest : public FeeFixture
{
protected:
    void SetUp() override
    {
        OpenData();
        FS.Year = QStringLiteral("2020");
        // These are the settings the tests write or read back; a row left from an earlier run
        // would change the defaults the dialogs open with and the row count checked below.
        DM->ExecSqlText(QStringLiteral("delete from CONST where ID in (7561, 500201, 500202, 500203, 500204, 500301)"));
        DM->ExecSqlText(QStringLiteral("delete from PAYMENT_KIND"));
        DM->ExecSqlText(QStringLiteral("insert into PAYMENT_KIND (ID, NAME) values (3, 'Бюджетные')"));
        DM->ExecSqlText(QStringLiteral("delete from KLKBK"));
        // ID 12 is the code the tests put into PickedCode; the dialogs have to turn it into the
        // KBK of this row.
        DM->ExecSqlText(QStringLiteral("insert into KLKBK (ID, KBK, PKIND) values (12, '04811201000012000120', 2)"));
        // SelectorRec outlives a single test, so it is emptied here before the selection test
        // fills in its own values.
        ClearPaymentSelection();
    }
    // Some tests hook AnswerPick into Siblings; resetting the whole structure keeps that hook from
    // reaching the next test.
    void TearDown() override { Siblings = TFeeSiblings{}; }

    // The cast is unchecked, so Window has to be the type that the next opening call really shows.
    // The handler also has to end by closing the window, otherwise the opening call doesn't
    // return.
    template <class Window>
    static void OnWindow(std::function<void(Window*)> handle)
    {
        WhenModal([handle](QWidget* shown) { handle(static_cast<Window*>(shown)); });
    }
};

TEST_F(PaymentDialogsTest, AccountSettingsOpenClearAndSaveOnlyWhatIsTicked)
{
    OnWindow<TSetUpPAWnd>([](TSetUpPAWnd* window) {
        EXPECT_EQ(window->windowTitle(), QStringLiteral("Настройка лицевого счета"));
        EXPECT_EQ(window->OkatoGroup->checkedId(), 0);   // "полный"
        EXPECT_FALSE(window->KppBox->isChecked() || window->AddInfoBox->isChecked() || window->LegendBox->isChecked());
        window->OkButton->click();
    });
    EXPECT_EQ(ShowPersonalAccountSettings(0), 0);
    // Casting ID to text makes "5002" a prefix, which takes in 500201 to 500204 but not 500301.
    // One row after OK means that the three unticked boxes wrote nothing and only the OKATO choice
    // was stored.
    EXPECT_EQ(DM->QueryFirstValue(QStringLiteral("select count(*) from CONST where cast(ID as varchar(11)) starting "
                                                 "with '5002'")),
              QStringLiteral("1"));
    EXPECT_EQ(DM->QueryFirstValue(QStringLiteral("select VAL from CONST where ID = 500201")), QStringLiteral("0"));

    OnWindow<TSetUpPAWnd>([](TSetUpPAWnd* window) {
        window->OkatoGroup->button(3)->setChecked(true);
        window->LegendBox->setChecked(true);
        window->OkButton->click();
    });
    EXPECT_EQ(ShowPersonalAccountSettings(0), 0);
    // 500204 belongs to LegendBox, the only switch ticked above, and a ticked switch is stored as
    // "1".
    EXPECT_EQ(DM->QueryFirstValue(QStringLiteral("select VAL from CONST where ID = 500204")), QStringLiteral("1"));

    // "Отмена" keeps what was stored; the analyses' dialog has no switches
    OnWindow<TSetUpPAWnd>([](TSetUpPAWnd* window) {
        EXPECT_EQ(window->OkatoGroup->checkedId(), 3);
        EXPECT_TRUE(window->LegendBox->isChecked());
        window->OkatoGroup->button(5)->setChecked(true);
        window->CancelButton->click();
    });
    // The result is 0 after OK and 1 after Cancel, so it must not be read as a success flag.
    EXPECT_EQ(ShowPersonalAccountSettings(0), 1);
    // Button 5 was checked before Cancel, yet the 3 from the previous OK is still stored.
    EXPECT_EQ(DM->QueryFirstValue(QStringLiteral("select VAL from CONST where ID = 500201")), QStringLiteral("3"));
    OnWindow<TSetUpPAWnd>([](TSetUpPAWnd* window) {
        EXPECT_EQ(window->windowTitle(), QStringLiteral("Настройка отбора по ОКАТО"));
        EXPECT_TRUE(window->KppBox->isHidden());
        window->OkatoGroup->button(4)->setChecked(true);
        window->OkButton->click();
    });
    // Argument 1 opens the variant without switches, and its choice goes to 500301, apart from the
    // 500201 of the account settings.
    EXPECT_EQ(ShowPersonalAccountSettings(1), 0);
    EXPECT_EQ(DM->QueryFirstValue(QStringLiteral("select VAL from CONST where ID = 500301")), QStringLiteral("4"));
}

TEST_F(PaymentDialogsTest, LoadingRulesHandBackTheTickedBitsOnlyAfterOk)
{
    // Box i stands for bit 1 << i: the argument 1 | 8 is 9, which ticks boxes 0 and 3 and leaves
    // box 1 clear.
    OnWindow<TLoadingSetUpWnd>([](TLoadingSetUpWnd* window) {
        EXPECT_TRUE(window->RuleBoxes[0]->isChecked());
        EXPECT_FALSE(window->RuleBoxes[1]->isChecked());
        EXPECT_TRUE(window->RuleBoxes[3]->isChecked());
        window->CancelButton->click();
    });
    // Cancel gives 0, not the mask that was passed in, so a caller can't take the result as the
    // rules still in force.
    EXPECT_EQ(ShowLoadingRules(1 | 8), 0);
    OnWindow<TLoadingSetUpWnd>([](TLoadingSetUpWnd* window) {
        window->RuleBoxes[0]->setChecked(false);
        window->RuleBoxes[2]->setChecked(true);
        window->OkButton->click();
    });
    // Starting from 9, clearing box 0 takes away 1 and ticking box 2 adds 4, which leaves 12, that
    // is 4 | 8.
    EXPECT_EQ(ShowLoadingRules(1 | 8), 4 | 8);
    OnWindow<TLoadingSetUpWnd>([](TLoadingSetUpWnd* window) { window->close(); });
    EXPECT_EQ(ShowLoadingRules(15), 0);
}

TEST_F(PaymentDialogsTest, FineCalculatorRefusesAReversedPeriodAndCancelGivesZero)
{
    OnWindow<TCalcFineWnd>([](TCalcFineWnd* window) {
        // The expected start depends on today's date, so it is worked out with the same
        // FineStartDate and the year set in SetUp instead of a fixed date.
        EXPECT_EQ(window->StartEdit->date(), FineStartDate(QDate::currentDate(), 2020));
        EXPECT_EQ(window->RateEdit->text(), QStringLiteral("3"));
        window->DebtEdit->setText(QStringLiteral("1000"));
        window->StartEdit->setDate(QDate(2020, 4, 1));
        window->EndEdit->setDate(QDate(2020, 4, 30));
        window->CalcButton->click();
        EXPECT_EQ(window->FineEdit->text(), QStringLiteral("3"));
        // Only the end moves, to the day before the start of 1 April, which is enough to reverse
        // the period.
        window->EndEdit->setDate(QDate(2020, 3, 31));
        TMessageBoxSeen refused;
        // The box opens inside the click and blocks it, so its handler has to be armed here, while
        // the calculator's own handler is still running.
        WhenMessageBox(refused);
        window->CalcButton->click();
        EXPECT_EQ(refused.Caption, QStringLiteral("Сообщение..."));
        EXPECT_EQ(refused.Text, QStringLiteral("Дата начала периода должна быть меньше чем дата окончания периода"));
        // A refused calculation leaves the earlier result standing; the field is not cleared.
        EXPECT_EQ(window->FineEdit->text(), QStringLiteral("3"));
        // OK returns what the field holds, not the last calculated fine: the typed "2,5" replaces
        // the 3 and comes back as 2.5, decimal comma included.
        window->FineEdit->setText(QStringLiteral("2,5"));
        window->OkButton->click();
    });
    EXPECT_DOUBLE_EQ(ShowFineCalculator(0), 2.5);

    OnWindow<TCalcFineWnd>([](TCalcFineWnd* window) {
        window->DebtEdit->setText(QStringLiteral("1000"));
        window->CalcButton->click();
        window->CancelButton->click();
    });
    EXPECT_EQ(ShowFineCalculator(0), 0);
    OnWindow<TCalcFineWnd>([](TCalcFineWnd* window) {
        // Text that is not a number gives 0 after OK, the same result as Cancel.
        window->FineEdit->setText(QStringLiteral("много"));
        window->OkButton->click();
    });
    EXPECT_EQ(ShowFineCalculator(0), 0);
}

TEST_F(PaymentDialogsTest, PaymentFilterWritesBackOnlyAfterOk)
{
    // The checks below tell the positions apart: 3 is the Status and "7701" the Kpp.
    TPaymentFilter filter{2, 3, QStringLiteral("048"), QStringLiteral("7701")};
    OnWindow<TSuperSelectWnd>([](TSuperSelectWnd* window) {
        window->StatusBox->setCurrentIndex(1);
        window->CancelButton->click();
    });
    EXPECT_FALSE(ShowPaymentFilter(filter));
    EXPECT_EQ(filter.Status, 3);

    // AnswerPick takes the place of the reference book, so KbkButton gets the code in PickedCode
    // without a further window to handle.
    Siblings.CatShowKl = AnswerPick;
    PickedCode = QStringLiteral("12");
    OnWindow<TSuperSelectWnd>([](TSuperSelectWnd* window) {
        EXPECT_EQ(window->PurposeBox->currentText(), QStringLiteral("пеня"));
        window->KbkButton->click();
        window->StatusBox->setCurrentIndex(13);
        window->OkButton->click();
    });
    EXPECT_TRUE(ShowPaymentFilter(filter));
    // The status is the index of the list entry itself, so the order of the entries in StatusBox
    // is part of the stored meaning.
    EXPECT_EQ(filter.Status, 13);
    EXPECT_EQ(filter.Kbk, QStringLiteral("04811201000012000120"));
    // Kpp was not touched in the window and has to survive OK unchanged.
    EXPECT_EQ(filter.Kpp, QStringLiteral("7701"));
}

TEST_F(PaymentDialogsTest, SelectionDialogKeepsCategoryQuarterAndEmptyCodes)
{
    SelectorRec.Category = 3;
    SelectorRec.Quarter = 5;
    // "-1" marks a search for an empty code. The window shows it as a ticked box with a disabled
    // edit, and OK has to turn that back into "-1".
    SelectorRec.KBK = QStringLiteral("-1");
    SelectorRec.INN = QStringLiteral("7701");
    SelectorRec.OrderNumber = QStringLiteral("15");
    OnWindow<TSelectorPAWnd>([](TSelectorPAWnd* window) {
        EXPECT_EQ(window->QuarterBox->currentText(), QStringLiteral("год"));
        EXPECT_EQ(window->CategoryEdit->text(), QStringLiteral("Бюджетные"));
        EXPECT_TRUE(window->KBKEmptyBox->isChecked());
        EXPECT_FALSE(window->KBKEdit->isEnabled());
        EXPECT_TRUE(window->OrderEdit->text().isEmpty());
        EXPECT_FALSE(window->NotListedBox->isHidden());   // the arrivals' kind
        EXPECT_TRUE(window->NoticesBox->isHidden());
        window->OkButton->click();
    });
    EXPECT_TRUE(ShowPaymentSelection(0));
    EXPECT_EQ(SelectorRec.Category, 3);
    EXPECT_EQ(SelectorRec.Quarter, 5);
    EXPECT_EQ(SelectorRec.KBK, QStringLiteral("-1"));

    // "Отмена" leaves the record; "Сохранить" stores the default and stays open
    Siblings.CatShowKl = AnswerPick;
    PickedCode = QStringLiteral("12");
    OnWindow<TSelectorPAWnd>([](TSelectorPAWnd* window) {
        EXPECT_TRUE(window->CategoryEdit->isHidden());   // certificates: no category, no quarter
        // The record still holds "-1" from the first part, so the box opens ticked and is cleared
        // before a code is picked.
        window->KBKEmptyBox->setChecked(false);
        window->KBKButton->click();
        EXPECT_EQ(window->KBKEdit->text(), QStringLiteral("04811201000012000120"));
        window->INNEdit->setText(QStringLiteral("7702"));
        // Saving asks for confirmation, so the answer has to be armed just before SaveButton is
        // clicked.
        WhenModal([](QWidget* box) { static_cast<QMessageBox*>(box)->button(QMessageBox::Yes)->click(); });
        window->SaveButton->click();
        // Saving doesn't close the window; without the Cancel that follows, ShowPaymentSelection
        // would not return.
        EXPECT_TRUE(window->isVisible());
        window->CancelButton->click();
    });
    EXPECT_FALSE(ShowPaymentSelection(3));
    EXPECT_EQ(SelectorRec.INN, QStringLiteral("7701"));
    // The default is one string parted by "|": the INN comes first, the KBK third, and category 3
    // and quarter 5 last. Those two are kept although this kind of window hides their fields.
    EXPECT_EQ(DM->QueryFirstValue(QStringLiteral("select VAL from CONST where ID = 7561")),
              QStringLiteral("7702||04811201000012000120|||-1|3|5"));

    // the category picked in the reference book; "-1" of the reference book changes nothing
    TSelectorPAWnd window(nullptr, 1);
    // This window is never run modally; Preset, PickCategory and Values are called on it directly.
    window.Preset(SelectorRec);
    EXPECT_FALSE(window.NoticesBox->isHidden());
    EXPECT_EQ(window.NoticesBox->currentIndex(), -1);
    WhenModal([](QWidget* shown) { static_cast<TFTypeWnd*>(shown)->CloseAct->trigger(); });
    window.PickCategory();
    EXPECT_EQ(window.ChosenCategory, 3);
    window.NoticesBox->setCurrentIndex(4);
    EXPECT_EQ(window.Values().Notices, 4);
}

}   // namespace

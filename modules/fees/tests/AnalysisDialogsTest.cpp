// The analyses' selection dialogs offscreen: payers by category, OKVED and KBK, and the conditions on
// payment records of the distribution between budgets.

#include "FeeFixture.h"

#include "modules/fees/ui/SiblingLibraries.h"
#include "modules/fees/ui/analysis/SelectPayers.h"
#include "modules/fees/ui/analysis/SetSelector.h"

#include "platform/text/Encoding.h"
#include "platform/ui/testing/ModalWindows.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>

using namespace feecalc;

namespace {

void AnswerOkved(unsigned char* result, const char*, const char*, const char*, const char*, std::uint8_t, std::uint8_t,
                 const char*, const unsigned char*)
{
    ToShortString(QStringLiteral(" 20.1 (химия)"), result);
}

class AnalysisDialogsTest : public FeeFixture
{
protected:
    void SetUp() override
    {
        OpenData();
        DM->ExecSqlText(QStringLiteral("delete from PAYMENT_KIND"));
        DM->ExecSqlText(QStringLiteral("insert into PAYMENT_KIND (ID, NAME) values (1, 'Крупные')"));
        DM->ExecSqlText(QStringLiteral("insert into PAYMENT_KIND (ID, NAME) values (3, 'Бюджетные')"));
        DM->ExecSqlText(QStringLiteral("delete from PAYMENT_ARRIVAL"));
        DM->ExecSqlText(QStringLiteral("insert into PAYMENT_ARRIVAL (INN, KBK) values ('1', '04811201000011000120')"));
        DM->ExecSqlText(QStringLiteral("insert into PAYMENT_ARRIVAL (INN, KBK) values ('2', null)"));
    }
    void TearDown() override { Siblings = TFeeSiblings{}; }

    // Moves the available value of that name to the chosen ones.
    static void Choose(TSelectPayersWnd* window, const QString& name)
    {
        const QList<QListWidgetItem*> found = window->KVGrid1->findItems(name, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << name.toStdString();
        window->KVGrid1->setCurrentItem(found[0]);
        window->MoveButtons[0]->click();
    }
};

TEST_F(AnalysisDialogsTest, CategoriesAndNoStatusMakeOneCondition)
{
    QList<TPayerCondition> conditions;
    WhenModal([](QWidget* shown) {
        auto* window = static_cast<TSelectPayersWnd*>(shown);
        EXPECT_EQ(window->KVGrid1->count(), 3);   // two categories and "Без статуса"
        Choose(window, QStringLiteral("Бюджетные"));
        Choose(window, QStringLiteral("Без статуса"));
        window->OkButton->click();
    });
    EXPECT_EQ(ShowSelectPayersWindow(conditions), 0);
    ASSERT_EQ(conditions.size(), 1);
    EXPECT_EQ(conditions[0].Filter(), QStringLiteral("(PKIND=3) or (PKIND=0)"));
    const TBoundCondition bound = BoundCondition(conditions, QStringLiteral("p"));
    EXPECT_EQ(bound.Text, QStringLiteral("(GNV(PKIND) = :p0 or GNV(PKIND) = :p1)"));
    EXPECT_EQ(bound.Values[1].second, QVariant(0));
}

TEST_F(AnalysisDialogsTest, KbkThenCategoriesKeepTheirOrderAndSwitchedOffConditionsStayBehind)
{
    QList<TPayerCondition> conditions{TPayerCondition{}};
    WhenModal([](QWidget* shown) {
        auto* window = static_cast<TSelectPayersWnd*>(shown);
        window->ComboBox->setCurrentIndex(2);
        EXPECT_EQ(window->KVGrid1->count(), 1);   // the codes of the ledger, without an empty one
        window->MoveButtons[2]->click();          // ">>"
        window->ComboBox->setCurrentIndex(0);
        EXPECT_EQ(window->KVGrid2->count(), 0);   // a new kind starts with no chosen values
        Choose(window, QStringLiteral("Крупные"));
        // OKVED codes come from the classifier, digits and points only
        Siblings.CatShowKl = AnswerOkved;
        window->ComboBox->setCurrentIndex(1);
        EXPECT_TRUE(window->KVGrid1->isHidden());
        window->AddButton->click();
        ASSERT_EQ(window->Conditions.Rows().size(), 3);
        EXPECT_EQ(window->Conditions.Rows()[2].Values[0].Code, QStringLiteral("20.1"));
        window->KVGrid3DblClick(2);               // switched off
        window->OkButton->click();
    });
    EXPECT_EQ(ShowSelectPayersWindow(conditions), 0);
    ASSERT_EQ(conditions.size(), 2);
    EXPECT_EQ(conditions[0].Kind, TPayerSelectionKind::Kbk);
    EXPECT_EQ(conditions[1].Kind, TPayerSelectionKind::Categories);
    EXPECT_EQ(BoundCondition(conditions, QStringLiteral("p")).Text,
              QStringLiteral("(KBK = :p0) and (GNV(PKIND) = :p1)"));

    // "Отмена" and an "Ok" without conditions leave the caller's list
    WhenModal([](QWidget* shown) { static_cast<TSelectPayersWnd*>(shown)->CancelButton->click(); });
    EXPECT_EQ(ShowSelectPayersWindow(conditions), 1);
    WhenModal([](QWidget* shown) { static_cast<TSelectPayersWnd*>(shown)->OkButton->click(); });
    EXPECT_EQ(ShowSelectPayersWindow(conditions), 0);
    EXPECT_EQ(conditions.size(), 2);
}

TEST_F(AnalysisDialogsTest, OperationAndBudgetTypesGiveTheirCodes)
{
    WhenModal([](QWidget* shown) {
        auto* window = static_cast<TSetSelWnd*>(shown);
        EXPECT_FALSE(window->OperationList->isEnabled());
        window->OperationBox->setChecked(true);
        EXPECT_TRUE(window->OperationList->isEnabled());
        window->OperationList->setCurrentText(QStringLiteral("возврат со счета 8100000"));
        window->BudgetBox->setChecked(true);
        window->BudgetList->setCurrentText(QStringLiteral("местные бюджеты"));
        window->KbkBox->setChecked(true);
        window->KbkEdit->setText(QStringLiteral("048 1120' 1000"));
        window->OkButton->click();
    });
    const TOperationSelection chosen = ShowSetSelWindow();
    EXPECT_EQ(chosen.AppType, 13);
    EXPECT_EQ(chosen.BudgetType, 4);
    EXPECT_EQ(chosen.Kbk, QStringLiteral("04811201000"));

    WhenModal([](QWidget* shown) { static_cast<TSetSelWnd*>(shown)->OkButton->click(); });
    EXPECT_TRUE(ShowSetSelWindow().IsEmpty());
    WhenModal([](QWidget* shown) {
        auto* window = static_cast<TSetSelWnd*>(shown);
        window->OperationBox->setChecked(true);
        window->CancelButton->click();
    });
    EXPECT_TRUE(ShowSetSelWindow().IsEmpty());
}

}   // namespace

// The advance payment calculation: the methods and base amounts of a nature user without a row, the
// one waste total before 2019, and the calculations behind the quarters' buttons.

#include "FeeFixture.h"

#include "modules/fees/ui/declaration/AdvancePaymentCalcWnd.h"
#include "modules/fees/ui/waste/PaymentForm.h"

#include "platform/host/Library.h"
#include "platform/testing/TestPaths.h"
#include "platform/ui/testing/ModalWindows.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QToolButton>

using namespace feecalc;

namespace {

class AdvancePaymentCalcWndTest : public FeeFixture
{
protected:
    QTemporaryDir folder;

    void SetUp() override
    {
        OpenData();
        for (const char* table : {"PAYMENT_ADVANCE", "WASTE_PAY"})
            DM->ExecSqlText(QStringLiteral("delete from ") + QLatin1String(table));
        FS.Kodp = QStringLiteral("0000002");
        FS.Region = QStringLiteral("46");
        FS.Year = QStringLiteral("2024");
        FS.AppType = 1;
        FS.ModuleFolder = folder.path() + QLatin1Char('/');
    }
    static void Pay(int year, int type, int pq, double sum)
    {
        DM->ExecSqlText(QStringLiteral("insert into WASTE_PAY (KODP, REG, YEAR_, PQ, ISTKO, LTPLATA) values ('0000002', "
                                       "'46', :pYEAR, :pPQ, :pTYPE, :pSUM)"),
                        {year, pq, type, sum});
    }
    static std::unique_ptr<TAdvancePaymentCalcWnd> Open()
    {
        auto window = std::make_unique<TAdvancePaymentCalcWnd>(nullptr);
        window->YearEdit->setText(FS.Year);
        window->UpdateData();
        return window;
    }
};

TEST_F(AdvancePaymentCalcWndTest, WithoutARowEveryKindShowsTheSecondMethodAndItsBase)
{
    Pay(2024, 2000, 2017, 70);
    Pay(2024, 1000, 1017, 30);
    const auto window = Open();
    for (QComboBox* box : window->MethodBoxes)
        EXPECT_EQ(box->currentIndex(), 1);
    EXPECT_EQ(window->BaseEdits[3][2]->text(), QStringLiteral("70.00"));
    EXPECT_EQ(window->BaseEdits[4][0]->text(), QStringLiteral("30.00"));
    for (int kind = 0; kind < 3; ++kind)
        EXPECT_EQ(window->BaseEdits[kind][1]->text(), QStringLiteral("0.00"));
    EXPECT_EQ(DM->QueryFirstValue(QStringLiteral("select count(*) from PAYMENT_ADVANCE")), QStringLiteral("0"));

    FS.Year = QStringLiteral("2018");
    Pay(2018, 0, 17, 55);
    const auto older = Open();
    EXPECT_EQ(older->BaseEdits[3][0]->text(), QStringLiteral("55.00"));
    EXPECT_EQ(older->BaseEdits[4][0]->text(), QStringLiteral("55.00"));
}

TEST_F(AdvancePaymentCalcWndTest, TheStatusBarNamesTheFocusedControl)
{
    const auto window = Open();
    window->show();
    QApplication::setActiveWindow(window.get());
    window->CalcButtons[4]->setFocus();
    QApplication::processEvents();
    const auto* hint = window->findChild<QLabel*>(QStringLiteral("HintLabel"));
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(hint->text(), QStringLiteral("Расчет"));
}

TEST_F(AdvancePaymentCalcWndTest, TheQuartersButtonsOpenTheCalculationOfTheMethod)
{
    ASSERT_TRUE(QFile::link(BuildPath(QStringLiteral("modules/air/tests/recording.so")),
                            folder.filePath(QStringLiteral("emissionfee.so"))));
    LibraryHandle emission = LoadLibraryFile(folder.filePath(QStringLiteral("emissionfee.so")));
    ASSERT_NE(emission, nullptr);
    const auto window = Open();
    window->MethodBoxes[0]->setCurrentIndex(2);
    EXPECT_EQ(DM->QueryFirstValue(QStringLiteral("select VAL01 from PAYMENT_ADVANCE where KODP = '0000002' and YEAR_ = "
                                                 "'2024'")),
              QStringLiteral("1"));
    window->findChild<QToolButton*>(QStringLiteral("CalcButton12"))->click();
    const QString calls =
        QString::fromUtf8(LibraryFunction<const char* (*)()>(emission, "RecordedCalls")());
    EXPECT_TRUE(calls.contains(QStringLiteral("31952;1"))) << qPrintable(calls);
    FreeLibraryHandle(emission);

    window->MethodBoxes[3]->setCurrentIndex(2);
    int period = -1;
    WhenModal([&period](QWidget* shown) {
        if (auto* fee = qobject_cast<TPaymentForm*>(shown))
            period = fee->PeriodBox->currentIndex();
        shown->close();
    });
    window->findChild<QToolButton*>(QStringLiteral("CalcButton42"))->click();
    EXPECT_EQ(period, 2);
}

}   // namespace

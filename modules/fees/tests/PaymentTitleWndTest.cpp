// The declaration's title sheet window: its pages by year, the sections it opens in the other
// modules, the panels of a low window, the measures editor and its prints.

#include "FeeFixture.h"

#include "modules/fees/ui/declaration/PaymentTitleWnd.h"
#include "modules/waste/tests/MessageBoxWatch.h"

#include "shared/data/ModuleSettings.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/report/ReportBinding.h"

#include "platform/data/Field.h"
#include "platform/host/Library.h"
#include "platform/testing/PdfText.h"
#include "platform/testing/TestPaths.h"
#include "platform/text/Encoding.h"
#include "platform/ui/testing/ModalWindows.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>

using namespace feecalc;

namespace {

using RecordedCallsFunc = const char* (*)();

class PaymentTitleWndTest : public FeeFixture
{
protected:
    QTemporaryDir folder;

    void SetUp() override
    {
        OpenData();
        for (const char* table : {"PAYMENT_TITLE", "WASTE_PAY", "WASTE_PAYMENT", "ADDRESSES"})
            DM->ExecSqlText(QStringLiteral("delete from ") + QLatin1String(table));
        FS.Kodp = QStringLiteral("0000002");
        FS.Region = QStringLiteral("46");
        FS.Year = QStringLiteral("2019");
        FS.AppType = 1;
        FS.ModuleFolder = folder.path() + QLatin1Char('/');
    }
    void TearDown() override
    {
        while (DM)
            CloseFeeData();
    }
    // The window as its opener fills it, for the year period.
    std::unique_ptr<TPaymentTitleWnd> open(int mode)
    {
        auto window = std::make_unique<TPaymentTitleWnd>(nullptr, mode);
        window->PeriodBox->setCurrentIndex(5);
        window->PrepareData(FS.Kodp, {});
        window->UpdateData(FS.Kodp);
        return window;
    }
    static QStringList VisibleTabs(const TPaymentTitleWnd& window)
    {
        QStringList tabs;
        for (int i = 0; i < window.PageControl->count(); ++i)
            if (window.PageControl->isTabVisible(i))
                tabs << window.PageControl->tabText(i);
        return tabs;
    }
    void link(const char* target, const char* name)
    {
        ASSERT_TRUE(QFile::link(BuildPath(QString::fromUtf8(target)), folder.filePath(QString::fromUtf8(name))));
    }
};

TEST_F(PaymentTitleWndTest, PagesFollowTheYear)
{
    const auto from2019 = open(1);
    EXPECT_EQ(VisibleTabs(*from2019),
              (QStringList{QStringLiteral("Страница 1"), QStringLiteral("Страница 2"), QStringLiteral("Страница 3"),
                           QStringLiteral("Страница 4"), QStringLiteral("Итоги"), QStringLiteral("Инф. об авансовых платежах"),
                           QStringLiteral("Информация о суммах платы, подлежащих внесению в бюджет")}));
    EXPECT_TRUE(from2019->LineEdits.contains(QStringLiteral("025")));
    EXPECT_TRUE(from2019->LineEdits.contains(QStringLiteral("195")));
    EXPECT_TRUE(from2019->Page3b->isAncestorOf(from2019->LineEdits.value(QStringLiteral("175"))));

    FS.Year = QStringLiteral("2018");
    const auto before2019 = open(1);
    EXPECT_EQ(VisibleTabs(*before2019),
              (QStringList{QStringLiteral("Страница 1"), QStringLiteral("Страница 2"), QStringLiteral("Страница 3"),
                           QStringLiteral("Итоги"), QStringLiteral("Информация о суммах платы, подлежащих внесению в бюджет")}));
    EXPECT_FALSE(before2019->LineEdits.contains(QStringLiteral("025")));
    EXPECT_TRUE(before2019->Page2->isAncestorOf(before2019->LineEdits.value(QStringLiteral("124"))));   // corrected fee
    EXPECT_TRUE(before2019->Page3b->isAncestorOf(before2019->LineEdits.value(QStringLiteral("134"))));  // payable

    const auto calculation = open(0);
    EXPECT_EQ(VisibleTabs(*calculation), QStringList{QStringLiteral("Расчет суммы платежа, подлежащей уплате в бюджет")});
}

TEST_F(PaymentTitleWndTest, ACorrectiveDocumentDisablesTheAirMobileAndStormSections)
{
    link("modules/air/tests/recording.so", "emissionfee.so");
    link("modules/air/tests/recording.so", "water.so");
    const auto window = open(0);
    for (int tag : {1, 2, 3, 4, 5, 6, 7})
        EXPECT_TRUE(window->ChapterActs.value(tag)->isEnabled()) << tag;
    window->CorrectiveRadio->click();
    for (int tag : {1, 2, 5, 6, 7})
        EXPECT_FALSE(window->ChapterActs.value(tag)->isEnabled()) << tag;
    EXPECT_TRUE(window->ChapterActs.value(3)->isEnabled());
    EXPECT_TRUE(window->ChapterActs.value(4)->isEnabled());
    EXPECT_EQ(DM->QueryFirstValue(QStringLiteral("select FORMTYPE from PAYMENT_TITLE where KODP = '0000002' and YEAR_ = 2019 "
                                                 "and PQ = 5")),
              QStringLiteral("1"));
}

TEST_F(PaymentTitleWndTest, TheGasSectionSendsItsPeriodAndTheSheetRecomputes)
{
    link("modules/air/tests/recording.so", "emissionfee.so");
    LibraryHandle emission = LoadLibraryFile(folder.filePath(QStringLiteral("emissionfee.so")));   // keeps its record
    ASSERT_NE(emission, nullptr);
    const auto window = open(1);
    window->Sheet.Lines[QStringLiteral("020")] = QStringLiteral("999,00");
    window->ShowLines();
    DM->ExecSqlText(QStringLiteral("insert into WASTE_PAY (KODP, REG, YEAR_, PQ, ISTKO, LTPLATA) values ('0000002', '46', "
                                   "2019, 2017, 2000, 70)"));
    window->ChapterActExecute(8);
    const QString calls = QString::fromUtf8(LibraryFunction<RecordedCallsFunc>(emission, "RecordedCalls")());
    EXPECT_TRUE(calls.contains(QStringLiteral("|0000002|2019|46|31965;1\n"))) << qPrintable(calls);
    EXPECT_EQ(window->LineEdits.value(QStringLiteral("020"))->text(), QStringLiteral("70,00"));
    FreeLibraryHandle(emission);
}

TEST_F(PaymentTitleWndTest, ALowWindowShowsTheCheckedPanelOnly)
{
    const auto window = open(1);
    window->resize(900, 500);
    window->ArrangePanels();
    EXPECT_FALSE(window->InfoButton->isHidden());
    EXPECT_FALSE(window->HeaderPanel->isHidden());
    EXPECT_TRUE(window->PagesPanel->isHidden());
    window->ViewCalcAct->trigger();
    EXPECT_TRUE(window->HeaderPanel->isHidden());
    EXPECT_FALSE(window->PagesPanel->isHidden());
    window->resize(900, 700);
    window->ArrangePanels();
    EXPECT_TRUE(window->InfoButton->isHidden());
    EXPECT_FALSE(window->HeaderPanel->isHidden());
    EXPECT_FALSE(window->PagesPanel->isHidden());
}

TEST_F(PaymentTitleWndTest, TheMeasuresEditorSetsTheirSum)
{
    const auto window = open(0);
    WhenModal([&window](QWidget* editor) {
        for (int kind = 1; kind <= 4; ++kind)
            window->PaymentTitle->FieldByName(QStringLiteral("VAL050_%1").arg(kind))->SetAsFloat(kind * 10);
        editor->close();
    });
    window->MeasuresButton->click();
    EXPECT_EQ(DM->QueryFirstValue(QStringLiteral("select VAL050 from PAYMENT_TITLE where KODP = '0000002'")).toDouble(), 100);
    EXPECT_EQ(window->LineEdits.value(QStringLiteral("040"))->text(), QStringLiteral("100,00"));
}

TEST_F(PaymentTitleWndTest, TheAdvanceLinesFillFromThePaymentsOfTheOktmo)
{
    DM->ExecSqlText(QStringLiteral("delete from PAYMENT_PREPAID"));
    DM->ExecSqlText(QStringLiteral("insert into ADDRESSES (NUCODE, ID, OKTMO) values ('0000002', 2, '46704000')"));
    for (const char* row : {"'0000002', '2019-04-30', 10", "'0000002', '2019-05-01', 20", "'0000002', '2019-10-31', 30",
                            "'0000002', '2019-11-01', 40", "'0000003', '2019-02-01', 5"})
        DM->ExecSqlText(QStringLiteral("insert into PAYMENT_PREPAID (KODP, DPP, SUMM, OKTMO, KBK) values (") +
                        QString::fromUtf8(row) + QStringLiteral(", '46704000', '04811201010016000120')"));
    const auto window = open(1);
    ASSERT_EQ(window->OktmoBox->currentText(), QStringLiteral("46704000"));
    const auto stored = [] {
        return DM->QueryFirstValue(QStringLiteral("select VAL141_1 || '/' || VAL141_2 || '/' || VAL141_3 from "
                                                  "PAYMENT_TITLE where KODP = '0000002'"));
    };
    window->FillPrepaid(1, QStringLiteral("0000002"));
    EXPECT_EQ(stored(), QStringLiteral("10.00/20.00/30.00"));
    window->FillPrepaid(0, QStringLiteral("0000002"));   // every payer of the OKTMO
    EXPECT_EQ(stored(), QStringLiteral("15.00/20.00/30.00"));
    DM->ExecSqlText(QStringLiteral("delete from PAYMENT_PREPAID"));
}

TEST_F(PaymentTitleWndTest, WithoutTerritoriesTheFormPrintsForTheAddressOktmo)
{
    link("bin/repcore.so", "repcore.so");
    link("bin/шаблоны", "шаблоны");
    DM->ExecSqlText(QStringLiteral("insert into ADDRESSES (NUCODE, ID, OKTMO) values ('0000002', 2, '46704000')"));
    DM->ExecSqlText(QStringLiteral("insert into WASTE_PAY (KODP, REG, YEAR_, PQ, LTPLATA, KLIMPLATA) values ('0000002', "
                                   "'46', 2019, 5, 1234.5, 1000)"));
    const auto window = open(0);
    LoadReportLibrary(FS.ModuleFolder);
    const QString pdf = folder.filePath(QStringLiteral("summ.pdf"));
    PrintShownReportInto(pdf);
    {
        MessageBoxWatch watch;
        window->PrintItems.value(2)->trigger();
        EXPECT_EQ(watch.Boxes, QStringList());
    }
    StopPrintingShownReports();
    UnloadReportLibrary();
    EXPECT_EQ(FS.Print.Okato, QStringLiteral("46704000"));
    const QString text = PdfTextLines(pdf).join(QLatin1Char(' '));
    EXPECT_TRUE(text.contains(QStringLiteral("форма по приказу № 204"))) << qPrintable(text);
    EXPECT_TRUE(text.contains(QStringLiteral("46704000"))) << qPrintable(text);
    EXPECT_TRUE(text.contains(QStringLiteral("1234"))) << qPrintable(text);
}

TEST_F(PaymentTitleWndTest, TheDeclarationsTitleGoesToTheJavaBridgeWithItsLines)
{
    link("bin/шаблоны", "шаблоны");
    ProgramPath = QFileInfo(BuildPath(QStringLiteral("bin/jbridge.so"))).absolutePath() + QLatin1Char('/');
    const auto window = open(1);
    {
        MessageBoxWatch watch(QMessageBox::Ok, true);
        window->PrintItems.value(100)->trigger();
    }
    const auto lastCall = LibraryFunction<const char* (*)()>(JbridgeHandle, "LastCall");
    ASSERT_NE(lastCall, nullptr);
    const QString call = FromWin1251(lastCall());
    EXPECT_TRUE(call.contains(QStringLiteral("шаблоны/title_proj2019.jdbr|"))) << qPrintable(call);
    EXPECT_TRUE(call.contains(QStringLiteral("~_Первичный=V~"))) << qPrintable(call);
    EXPECT_TRUE(call.contains(QStringLiteral("~st020=        0,00~"))) << qPrintable(call);
    FreeLibraryHandle(JbridgeHandle);
    JbridgeHandle = nullptr;
    ProgramPath.clear();
}

}   // namespace

// The prints of the financial-economic analysis through their PDF on the fixture ledger: every item
// enabled in a view prints without an error and gives the region back, the report of the plan holds
// the panel's figures, the largest payers sum an INN of two KPP once, and item 15 takes the year.

#include "FinEcoFixture.h"

#include "modules/fees/ui/GetCalcIntervalWnd.h"
#include "modules/fees/ui/analysis/FinMon.h"
#include "modules/waste/tests/MessageBoxWatch.h"

#include "shared/data/JavaReport.h"
#include "shared/report/ReportBinding.h"

#include "platform/host/Library.h"
#include "platform/testing/PdfText.h"
#include "platform/testing/TestPaths.h"
#include "platform/ui/testing/ModalWindows.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

using namespace feecalc;

namespace {

class FinEcoPrintsTest : public FeeFixture
{
protected:
    void SetUp() override
    {
        OpenData();
        FillFinEcoLedger();
        DM->ExecSqlText(QStringLiteral("insert into CONST (ID, VAL) values (500301, '1')"));
        FS.ModuleFolder = folder.path() + QLatin1Char('/');
        QFile::link(BuildPath(QStringLiteral("bin/repcore.so")), folder.filePath(QStringLiteral("repcore.so")));
        QFile::link(BuildPath(QStringLiteral("bin/шаблоны")), folder.filePath(QStringLiteral("шаблоны")));
        LoadReportLibrary(FS.ModuleFolder);
        ProgramPath = QFileInfo(BuildPath(QStringLiteral("bin/jbridge.so"))).absolutePath() + QLatin1Char('/');
    }
    void TearDown() override
    {
        UnloadReportLibrary();
        if (JbridgeHandle) {
            FreeLibraryHandle(JbridgeHandle);
            JbridgeHandle = nullptr;
        }
        ProgramPath.clear();
    }
    static void FirstQuarter(TFinEcoWnd& window)
    {
        window.Prepare();
        window.PeriodBox->setCurrentIndex(1);
        window.YearEdit->setText(QStringLiteral("2020"));
        window.PeriodChanged();
    }
    static QAction* Item(TFinEcoWnd& window, int tag)
    {
        return window.findChild<QAction*>(QStringLiteral("PrintItem%1").arg(tag));
    }
    // The PDF text of the item's print.
    QString Printed(QAction* item)
    {
        const QString pdf = folder.filePath(QStringLiteral("print.pdf"));
        QFile::remove(pdf);
        PrintShownReportInto(pdf);
        item->trigger();
        StopPrintingShownReports();
        return PdfTextLines(pdf).join(QLatin1Char(' '));
    }
    static void AnswerReporting(int period, const QString& year)
    {
        WhenModal([period, year](QWidget* window) {
            auto* dialog = qobject_cast<TGetCalcIntervalWnd*>(window);
            ASSERT_NE(dialog, nullptr);
            dialog->PeriodBox->setCurrentIndex(period);
            dialog->YearEdit->setText(year);
            dialog->OkButton->click();
        });
    }
    QTemporaryDir folder;
};

TEST_F(FinEcoPrintsTest, EveryEnabledItemPrintsAndGivesTheRegionBack)
{
    TFinEcoWnd window;
    FirstQuarter(window);
    struct TView
    {
        int View;
        int Reporting;   // the reporting period answered, 0 for none
    };
    for (const TView view : {TView{0, 0}, TView{2, 0}, TView{6, 0}, TView{10, 0}, TView{8, 0}, TView{4, 1}, TView{14, 1}}) {
        if (view.Reporting)
            AnswerReporting(view.Reporting, QStringLiteral("2020"));
        window.ChangeInfo(view.View);
        ASSERT_EQ(window.View, view.View);
        int printed = 0;
        for (QAction* item : window.PrintActs) {
            if (!item->isEnabled())
                continue;
            MessageBoxWatch watch;
            const QString text = Printed(item);
            EXPECT_TRUE(watch.Boxes.isEmpty()) << view.View << " " << qPrintable(item->text() + ": " + watch.Boxes.join('\n'));
            EXPECT_FALSE(text.isEmpty()) << view.View << " " << qPrintable(item->text());
            EXPECT_EQ(FS.Region, QStringLiteral("46")) << qPrintable(item->text());
            ++printed;
        }
        EXPECT_GT(printed, 10) << view.View;
    }
    // the debtors' list is enabled in view 1 only
    window.ChangeInfo(0);
    EXPECT_FALSE(Item(window, 3)->isEnabled());
    EXPECT_TRUE(Item(window, 1)->isEnabled());
}

TEST_F(FinEcoPrintsTest, ThePlanReportHoldsThePanelsFigures)
{
    TFinEcoWnd window;
    FirstQuarter(window);
    const QString text = Printed(Item(window, 1));
    for (const QString& figure : {window.FigureEdits[0]->text(), window.FigureEdits[1]->text()})
        EXPECT_TRUE(text.contains(figure.left(figure.size() - 1))) << qPrintable(figure + " in " + text);
    EXPECT_TRUE(text.contains(QStringLiteral("тыс. руб."))) << qPrintable(text);
}

TEST_F(FinEcoPrintsTest, TheLargestPayersListAnInnOnceWithAllItsAccruals)
{
    TFinEcoWnd window;
    FirstQuarter(window);
    window.FromEdit->setText(QStringLiteral("0"));
    window.ToEdit->setText(QStringLiteral("100000"));
    window.ChangeInfo(6);
    ASSERT_EQ(window.PaymentInfo->RecordCount(), 3);   // the two KPP of 7701000001 and the stranger
    const QString text = Printed(Item(window, 11));
    EXPECT_EQ(text.count(QStringLiteral("7701000001")), 1) << qPrintable(text);
    EXPECT_TRUE(text.contains(QStringLiteral("1400"))) << qPrintable(text);
}

TEST_F(FinEcoPrintsTest, TheReportOfAYearPassesPeriodFiveAndTakesTheYear)
{
    TFinEcoWnd window;
    FirstQuarter(window);
    AnswerReporting(5, QStringLiteral("2019"));
    window.ChangeInfo(4);
    ASSERT_EQ(window.View, 4);
    FS.Year = QStringLiteral("2021");
    Printed(Item(window, 15));
    EXPECT_EQ(FS.Print.Quarter, 5);
    EXPECT_EQ(FS.Year, QStringLiteral("2019"));
    EXPECT_EQ(FS.Region, QStringLiteral("46"));
}

}   // namespace

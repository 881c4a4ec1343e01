// The balance for a period, the analysis by periods, the statute of limitations and the federal DBF
// export windows offscreen on the fixture database: their modes, filters, marks, prints and files
// (and the balance window's picture for docs/).
//   VESTRA_SCREENSHOTS=docs QT_QPA_PLATFORM=offscreen build/bin/feecalc_balance_tests --gtest_filter='*Balance*'

#include "FeeFixture.h"

#include "modules/fees/core/analysis/BalanceWorkbook.h"
#include "modules/fees/ui/analysis/DebetListWnd.h"
#include "modules/fees/ui/analysis/DownloadToDBFWnd.h"
#include "modules/fees/ui/analysis/OldTimerWnd.h"
#include "modules/fees/ui/analysis/PayPeriodicWnd.h"
#include "modules/waste/tests/MessageBoxWatch.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/data/kvMemoryData.h"
#include "shared/grids/KVGrid.h"
#include "shared/report/ReportBinding.h"

#include "platform/data/Field.h"
#include "platform/dbf/DbfTable.h"
#include "platform/ui/DBEdit.h"
#include "platform/sheet/Workbook.h"
#include "platform/testing/PdfText.h"
#include "platform/ui/testing/ModalWindows.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>

using namespace feecalc;

namespace {

class BalanceWindowsTest : public FeeFixture
{
protected:
    void SetUp() override
    {
        OpenData();
        FS.Region = QStringLiteral("46");
        FS.Year = QStringLiteral("2020");
        DM->ExecSqlText(QStringLiteral("delete from PAYMENT_ARRIVAL"));
        for (const char* row : {
                 "'7701000001', '770101001', '46204000000', '04811201000011000120', '2019-12-10', 1000, 1, 1",
                 "'7701000001', '770101001', '46204000000', '04811201000011000120', '2020-05-15', 400, 2, 1",
                 "'7701000001', '770101001', '46204000000', '04811201000012000120', '2020-06-01', 50, 1, 2",
                 "'7701000002', '770201001', '46204000000', '04811201000011000120', '2020-02-01', 200, 2, 1",
             })
            DM->ExecSqlText(QStringLiteral("insert into PAYMENT_ARRIVAL (INN, KPP, OKATO, KBK, PDATE, AMOUNT, DTURNS, "
                                           "APPTYPE) values (") +
                            QLatin1String(row) + QLatin1Char(')'));
    }

    // The report engine and the templates beside a module folder of the test's own.
    void UseReportEngine()
    {
        FS.ModuleFolder = Folder.path() + QLatin1Char('/');
        QFile::link(BuildPath(QStringLiteral("bin/repcore.so")), Folder.filePath(QStringLiteral("repcore.so")));
        QFile::link(BuildPath(QStringLiteral("bin/шаблоны")), Folder.filePath(QStringLiteral("шаблоны")));
        LoadReportLibrary(FS.ModuleFolder);
    }
    QString PrintedText(QAction* act)
    {
        const QString pdf = Folder.filePath(QStringLiteral("print.pdf"));
        QFile::remove(pdf);
        PrintShownReportInto(pdf);
        act->trigger();
        StopPrintingShownReports();
        return PdfTextLines(pdf).join(QLatin1Char(' '));
    }

    QTemporaryDir Folder;
};

TEST_F(BalanceWindowsTest, BalanceModesFiltersPrintsAndWorkbook)
{
    TDebetListWnd window;
    EXPECT_EQ(window.OKATOEdit->text(), QStringLiteral("46000000000"));
    window.OKATOEdit->setText(QStringLiteral("46"));
    window.UpdateData(false);
    window.PAYMENT_ARRIVAL->FetchAll();
    ASSERT_EQ(window.PAYMENT_ARRIVAL->RecordCount(), 3);
    window.PAYMENT_ARRIVAL->First();   // two payers and the total
    EXPECT_EQ(window.CountLabel->text(), QStringLiteral("2"));
    EXPECT_EQ(window.PAYMENT_ARRIVAL->FieldByName(QStringLiteral("SNAME"))->AsString(), QStringLiteral("АО \"Демохимзавод\""));
    EXPECT_EQ(window.PAYMENT_ARRIVAL->FieldByName(QStringLiteral("SKT"))->DisplayText().remove(QLatin1Char(' ')), QStringLiteral("-650,00"));
    EXPECT_TRUE(window.PanelName->text().contains(QStringLiteral(". Сальдо за период ")));
    EXPECT_EQ(window.Grid->Columns().Count(), 12);
    window.Type2Item->trigger();
    EXPECT_EQ(window.PAYMENT_ARRIVAL->FieldByName(QStringLiteral("SKT"))->AsFloat(), -50);
    EXPECT_EQ(window.CountLabel->text(), QStringLiteral("2"));
    window.Type2Item->trigger();

    UseReportEngine();
    QString text = PrintedText(window.PrintAct);
    EXPECT_TRUE(text.contains(QStringLiteral("Сальдо за период"))) << qPrintable(text);
    EXPECT_TRUE(text.contains(QStringLiteral("7701000002"))) << qPrintable(text);
    text = PrintedText(window.OSV_Act);
    EXPECT_TRUE(text.contains(QStringLiteral("Оборотно-сальдовая ведомость"))) << qPrintable(text);

    // the workbook of the view's payers
    const QString book = Folder.filePath(BalanceWorkbookName);
    ASSERT_TRUE(window.DownloadToExcel(book));
    TWorkbook workbook;
    workbook.Open(book);
    EXPECT_EQ(workbook.Worksheets(1).CellText(5, 2), QStringLiteral("7701000001"));
    EXPECT_EQ(workbook.Worksheets(1).CellText(7, 2), QStringLiteral("7701000002"));
    EXPECT_TRUE(workbook.Worksheets(1).Cell(8, 2).IsEmpty());   // the total row has no INN

    // the debt by years, with one column a year, printed with the years of the period only
    window.BeginDate = QDate(2019, 1, 1);
    window.InfoO2->trigger();
    EXPECT_EQ(window.WorkMD->RecordCount(), 1);   // the second payer has paid more than owed
    EXPECT_EQ(window.Grid->Columns().Count(), 6);
    EXPECT_EQ(window.WorkMD->FieldByName(QStringLiteral("Y2019"))->AsFloat(), 1000);
    EXPECT_EQ(window.WorkMD->FieldByName(QStringLiteral("Y2020"))->AsFloat(), 650);
    EXPECT_TRUE(window.KPPAct->isVisible());
    EXPECT_TRUE(window.KPPAct->isEnabled());
    EXPECT_FALSE(window.TypeMenuAct->isVisible());
    text = PrintedText(window.PrintAct);
    EXPECT_TRUE(text.contains(QStringLiteral("2019 г."))) << qPrintable(text);
    EXPECT_TRUE(text.contains(QStringLiteral("2020 г."))) << qPrintable(text);
    EXPECT_FALSE(text.contains(QStringLiteral("2021 г."))) << qPrintable(text);
    window.InfoO3->trigger();
    EXPECT_EQ(window.WorkMD->RecordCount(), 1);
    EXPECT_TRUE(window.WorkMD->FieldByName(QStringLiteral("Y2020"))->IsNull());
    UnloadReportLibrary();

    // a payer the register does not know
    window.InfoO1->trigger();
    window.PAYMENT_ARRIVAL->Last();
    window.PAYMENT_ARRIVAL->Prior();
    DM->ExecSqlText(QStringLiteral("update B0002 set INN = '7701000099' where KOD = '0000002'"));
    MessageBoxWatch watch;
    window.PersAccAct->trigger();
    DM->ExecSqlText(QStringLiteral("update B0002 set INN = '7701000002' where KOD = '0000002'"));
    ASSERT_EQ(watch.Boxes.size(), 1);
    EXPECT_TRUE(watch.Boxes[0].startsWith(QStringLiteral("Внимание...|")));
    EXPECT_TRUE(watch.Boxes[0].contains(QStringLiteral(" нет в списке природопользователей.")));
}

TEST_F(BalanceWindowsTest, StatuteSignIsSetOnTheMarkedAndTakenBack)
{
    FS.Year = QStringLiteral("2022");
    DM->ExecSqlText(QStringLiteral("delete from RIZOZUR_UVURE"));
    TOldTimerWnd window;
    window.OKATOEdit->setText(QStringLiteral("46"));
    window.UpdateData(false);
    // the accrual of 2019 is old enough, the fee of 2020 is not (and is covered by nothing else)
    window.PAYMENT_ARRIVAL->FetchAll();
    ASSERT_EQ(window.PAYMENT_ARRIVAL->RecordCount(), 1);
    EXPECT_EQ(window.CountLabel->text(), QStringLiteral("1"));
    EXPECT_EQ(window.PAYMENT_ARRIVAL->FieldByName(QStringLiteral("PNAME"))->AsString(), QStringLiteral("год"));
    {
        MessageBoxWatch watch;
        window.ProcessAct->trigger();
        EXPECT_EQ(watch.Boxes, QStringList{QStringLiteral("Предуапеждение...|Необходимо отметить хотя бы одно начисление")});
    }
    window.CheckAllAct->trigger();
    EXPECT_EQ(window.Marks.size(), 1);
    EXPECT_EQ(window.CheckAllAct->text(), QStringLiteral("Снять все отм."));
    {
        MessageBoxWatch yes(QMessageBox::Yes);
        window.ProcessAct->trigger();
    }
    EXPECT_EQ(DM->QueryFirstValue(QStringLiteral("select RETREC from PAYMENT_ARRIVAL where PDATE = '2019-12-10'")),
              QStringLiteral("18"));
    EXPECT_EQ(DM->QueryFirstValue(QStringLiteral("select ACTION_TYPE || ' ' || KODP from RIZOZUR_UVURE")),
              QStringLiteral("7 0000001"));
    EXPECT_TRUE(window.CanselAct->isEnabled());
    EXPECT_TRUE(window.PrintProcessedAct->isEnabled());

    UseReportEngine();
    QString text = PrintedText(window.PrintListAct);
    EXPECT_TRUE(text.contains(QStringLiteral("7701000001"))) << qPrintable(text);
    text = PrintedText(window.PrintProcessedAct);
    EXPECT_TRUE(text.contains(QStringLiteral("Истек срок исковой давности"))) << qPrintable(text);
    EXPECT_TRUE(text.contains(QStringLiteral("7701000001"))) << qPrintable(text);
    UnloadReportLibrary();

    {
        MessageBoxWatch yes(QMessageBox::Yes);
        window.CanselAct->trigger();
    }
    EXPECT_EQ(DM->QueryFirstValue(QStringLiteral("select RETREC from PAYMENT_ARRIVAL where PDATE = '2019-12-10'")),
              QStringLiteral("0"));
    EXPECT_EQ(DM->QueryFirstValue(QStringLiteral("select count(*) from RIZOZUR_UVURE where ACTION_TYPE = 8")), QStringLiteral("1"));
    EXPECT_FALSE(window.CanselAct->isEnabled());
    EXPECT_TRUE(window.Processed.isEmpty());
    window.YearEdit->setText(QString());
    window.TakeYears();
    EXPECT_EQ(window.YearEdit->text(), QStringLiteral("3"));
}

TEST_F(BalanceWindowsTest, PeriodsShowQuartersSplitAndPrint)
{
    DM->ExecSqlText(QStringLiteral("update PAYMENT_ARRIVAL set PYEAR = extract(year from PDATE), PQ = (extract(month from PDATE) "
                                   "+ 2) / 3"));
    // the arrival of May is split by less than it holds
    DM->ExecSqlText(QStringLiteral("update PAYMENT_ARRIVAL set AN4 = 399.99 where PDATE = '2020-05-15'"));
    TPayPeriodicWnd window;
    EXPECT_EQ(window.QuarterBox->currentText(), QStringLiteral("год"));
    EXPECT_EQ(window.YearEdit->text(), QStringLiteral("2020"));
    window.OKATOEdit->setText(QStringLiteral("46"));
    window.GetAllAct->trigger();
    EXPECT_EQ(window.HeaderLabels.front()->text(), QStringLiteral("Сальдо на 31.12.2019 г."));
    ASSERT_TRUE(window.PAYMENT_PERIODS->Locate(QStringLiteral("INN"), QStringLiteral("7701000001"), {}));
    EXPECT_EQ(window.PAYMENT_PERIODS->FieldByName(QStringLiteral("SND"))->AsFloat(), 1000);
    EXPECT_EQ(window.PAYMENT_PERIODS->FieldByName(QStringLiteral("KO2"))->AsFloat(), 400);
    EXPECT_EQ(window.PAYMENT_PERIODS->FieldByName(QStringLiteral("ISERROR"))->AsInteger(), 1);
    EXPECT_EQ(window.PAYMENT_PERIODS->FieldByName(QStringLiteral("CTOTALL"))->AsFloat(), 400);
    window.QuarterBox->setCurrentIndex(1);
    EXPECT_EQ(window.SplitEdits[5]->text().remove(QLatin1Char(' ')), QStringLiteral("400,00"));
    ASSERT_TRUE(window.PAYMENT_PERIODS->Locate(QStringLiteral("INN"), QStringLiteral("7701000002"), {}));
    EXPECT_EQ(window.PAYMENT_PERIODS->FieldByName(QStringLiteral("ISERROR"))->AsInteger(), 0);
    EXPECT_EQ(window.PAYMENT_PERIODS->FieldByName(QStringLiteral("SKK"))->AsFloat(), 200);

    UseReportEngine();
    QString text = PrintedText(window.PrintAct);
    EXPECT_TRUE(text.contains(QStringLiteral("Анализ начислений и поступлений по периодам"))) << qPrintable(text);
    EXPECT_TRUE(text.contains(QStringLiteral("7701000002"))) << qPrintable(text);
    text = PrintedText(window.PrintSplitAct);
    EXPECT_TRUE(text.contains(QStringLiteral("с разбивкой по средам"))) << qPrintable(text);
    UnloadReportLibrary();
    window.resize(300, 400);
    window.ResizeColumns();
    EXPECT_GE(window.DBGrid->Column(0)->Width(), 70);
}

TEST_F(BalanceWindowsTest, DbfExportOfMarkedAndAvailableAccruals)
{
    DM->ExecSqlText(QStringLiteral("update PAYMENT_ARRIVAL set KODP = '0000001', PQ = 2, PYEAR = 2020 where APPTYPE = 1"));
    DM->ExecSqlText(QStringLiteral("update PAYMENT_ARRIVAL set KODP = null where INN = '7701000002'"));
    DM->ExecSqlText(QStringLiteral("update PAYMENT_ARRIVAL set DTURNS = 1 where INN = '7701000002'"));
    FS.ModuleFolder = Folder.path() + QLatin1Char('/');
    CreateDbfTemplates(Folder.path());
    QTemporaryDir output;
    TDownloadToDBFWnd window;
    window.QBox->setCurrentIndex(2);
    window.YearEdit->setText(QStringLiteral("2020"));
    window.OKATOEdit->setText(QStringLiteral("46"));
    window.AccrualsItem->trigger();
    window.PAYMENT_ARRIVAL->FetchAll();
    ASSERT_EQ(window.PAYMENT_ARRIVAL->RecordCount(), 2);   // the arrival of May is no accrual
    EXPECT_EQ(window.CountLabel->text(), QStringLiteral("2"));
    EXPECT_EQ(window.PanelName->text(), QStringLiteral("Выгрузка за II квартал 2020 год , начисления"));
    // the nature user without a legal address takes no mark until the control is off
    window.CheckAllAct->trigger();
    EXPECT_TRUE(window.Marks.isEmpty());
    window.CheckAllAct->trigger();
    window.nonAddrControlAct->trigger();
    window.CheckAllAct->trigger();
    EXPECT_EQ(window.Marks.size(), 1);
    ASSERT_TRUE(window.MakeDownload(false, output.path()));
    TDbfTable amounts;
    amounts.Open(QDir(output.path()).filePath(QStringLiteral("CPTOTOKATO.dbf")), true);
    EXPECT_EQ(amounts.RecordCount(), 1);
    EXPECT_EQ(amounts.AsString(QStringLiteral("KBK")), QStringLiteral("04811201000011000120"));
    amounts.Close();
    // "Все доступные" never takes the payer outside the register
    ASSERT_TRUE(window.MakeDownload(true, output.path()));
    amounts.Open(QDir(output.path()).filePath(QStringLiteral("CPTOTOKATO.dbf")), true);
    EXPECT_EQ(amounts.RecordCount(), 1);
    amounts.Close();
    window.ArrivalsItem->trigger();
    window.PAYMENT_ARRIVAL->FetchAll();
    EXPECT_EQ(window.PAYMENT_ARRIVAL->RecordCount(), 1);
    QFile::remove(QDir(Folder.path()).filePath(QStringLiteral("p2table.DBF")));
    MessageBoxWatch watch;
    EXPECT_FALSE(window.MakeDownload(true, output.path()));
    EXPECT_EQ(watch.Boxes, QStringList{QStringLiteral("Ошибка...|Отсутствуют шаблоны выгрузки")});
}

// The four windows on the demo database: the demo enterprise's balance, its old accrual, its
// quarters and its accruals for the federal files (and the balance window's picture for docs/).
TEST_F(BalanceWindowsTest, DemoEnterpriseShowsInTheFourWindows)
{
    OnDemoDatabase([] {
        FS.Region = QStringLiteral("50");
        const int year = QDate::currentDate().year();
        FS.Year = QString::number(year);
        {
            TDebetListWnd window;
            window.BeginDate = QDate(year - 1, 1, 1);
            window.UpdateData(false);
            EXPECT_GE(window.CountLabel->text().toInt(), 1);
            if (const QString shots = qEnvironmentVariable("VESTRA_SCREENSHOTS"); !shots.isEmpty()) {
                window.resize(1200, 700);
                window.show();
                QApplication::processEvents();
                window.ResizeColumns();
                QApplication::processEvents();
                window.grab().save(shots + QStringLiteral("/fees-balance-for-a-period.png"));
                window.hide();
            }
            window.InfoO2->trigger();
            EXPECT_GE(window.WorkMD->RecordCount(), 1);
        }
        {
            TOldTimerWnd window;
            EXPECT_GE(window.CountLabel->text().toInt(), 1);
        }
        {
            TPayPeriodicWnd window;
            window.YearEdit->setText(QString::number(year - 1));
            window.GetAllAct->trigger();
            EXPECT_FALSE(window.PAYMENT_PERIODS->IsEmpty());
            EXPECT_EQ(window.PAYMENT_PERIODS->FieldByName(QStringLiteral("ISERROR"))->AsInteger(), 0);
        }
        {
            TDownloadToDBFWnd window;
            window.QBox->setCurrentIndex(2);
            window.YearEdit->setText(QString::number(year - 4));
            window.AccrualsItem->trigger();
            EXPECT_EQ(window.CountLabel->text(), QStringLiteral("1"));
        }
    });
}

}   // namespace

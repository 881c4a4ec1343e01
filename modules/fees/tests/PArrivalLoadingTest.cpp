// The payment arrivals window's treasury commands offscreen: a folder of statements loaded with its
// result shown and the payers' registration asked, a folder without refund files, the listed
// payments exported, and the register of nature users printed with its register type and selection.

#include "FeeFixture.h"

#include "modules/fees/core/payments/PaymentSelection.h"
#include "modules/fees/ui/payments/PArrivalWnd.h"
#include "modules/waste/tests/MessageBoxWatch.h"

#include "shared/report/ReportBinding.h"

#include "platform/testing/PdfText.h"
#include "platform/text/Encoding.h"
#include "platform/ui/testing/ModalWindows.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>

using namespace feecalc;

namespace {

class PArrivalLoadingTest : public FeeFixture
{
protected:
    void SetUp() override
    {
        OpenData();
        FS.Region = QStringLiteral("46");
        FS.Year = QStringLiteral("2020");
        FS.ModuleFolder = folder_.path() + QLatin1Char('/');
        DM->ExecSqlText(QStringLiteral("delete from PAYMENT_ARRIVAL"));
    }
    void TearDown() override { ClearPaymentSelection(); }

    static std::unique_ptr<TPArrivalWnd> JuneWindow()
    {
        auto window = std::make_unique<TPArrivalWnd>();
        window->Prepare();
        window->PeriodStart = QDate(2020, 6, 1);
        window->PeriodEnd = QDate(2020, 6, 30);
        window->UpdateData();
        return window;
    }
    QString Subfolder(const QString& name)
    {
        QDir(folder_.path()).mkdir(name);
        return folder_.filePath(name);
    }

private:
    QTemporaryDir folder_;
};

// The CSV register loads after "ОК" on one day; a cancel or an interval refuses.
TEST(PArrivalCsvDay, OnlyOneDayConfirmedLoads)
{
    const QDate day(2020, 6, 10);
    EXPECT_EQ(CsvLoadDayRefusal(0, day, day), QString());
    EXPECT_EQ(CsvLoadDayRefusal(-1, day, day), QStringLiteral("Данные не загружены"));
    EXPECT_EQ(CsvLoadDayRefusal(0, day, day.addDays(1)), QStringLiteral("Необходимо выбрать день, а не интервал"));
}

TEST_F(PArrivalLoadingTest, AFolderOfStatementsLoadsAndShowsItsResult)
{
    const QString files = Subfolder(QStringLiteral("in"));
    QFile statement(QDir(files).filePath(QStringLiteral("00000001.BD1")));
    ASSERT_TRUE(statement.open(QIODevice::WriteOnly));
    QStringList items(42);
    items[0] = QStringLiteral("BDPD");
    items[1] = QStringLiteral("7");
    items[2] = QStringLiteral("10.06.2020");
    items[3] = QStringLiteral("150");
    items[8] = QStringLiteral("7701000001");
    items[28] = QStringLiteral("46204000000");
    items[41] = QStringLiteral("W100");
    statement.write(ToWin1251(QStringLiteral("BD|||||1|150|\r\n") + items.join(QLatin1Char('|')) +
                              QStringLiteral("|\r\n")));
    statement.close();
    QFile(QDir(files).filePath(QStringLiteral("notes.txt"))).open(QIODevice::WriteOnly);

    auto window = JuneWindow();
    MessageBoxWatch watch(QMessageBox::No, true);
    window->LoadFolder(44, files);
    EXPECT_EQ(window->CountLabel->text(), QStringLiteral("1"));
    EXPECT_TRUE(watch.Boxes.contains(QStringLiteral("window|Результаты импорта данных"))) << qPrintable(watch.Boxes.join('\n'));
    EXPECT_TRUE(watch.Boxes.contains(
        QStringLiteral("Внимание|Обновить справочник природопользователей на основании информации о плательщиках?")));
    EXPECT_TRUE(window->LoadInfo->text().isEmpty());
    EXPECT_FALSE(window->Writer->LoadInProgress);
    window->LoadFolder(44, files);
    EXPECT_EQ(window->CountLabel->text(), QStringLiteral("1"));
}

TEST_F(PArrivalLoadingTest, AFolderWithoutRefundFilesSaysSo)
{
    auto window = JuneWindow();
    MessageBoxWatch watch;
    window->LoadRFolder(0, Subfolder(QStringLiteral("empty")));
    EXPECT_EQ(watch.Boxes, QStringList{QStringLiteral("Сообщение...|В указанной папке нет файлов указанного вида")});
    EXPECT_EQ(window->LoadedCount, -1);
}

TEST_F(PArrivalLoadingTest, TheListedPaymentsExportAndTheRegisterPrints)
{
    for (const char* row : {"'X1', '7701000001', 'ООО \"Первый\"', 120.5", "'X2', '7706000002', 'ООО \"Второй\"', 80"})
        DM->ExecSqlText(QStringLiteral("insert into PAYMENT_ARRIVAL (ID, INN, NAME, AMOUNT, PDATE, DTURNS, OKATO, REG) "
                                       "values (") +
                        QString::fromUtf8(row) + QStringLiteral(", '2020-06-10', 2, '46204000000', '46')"));
    auto window = JuneWindow();
    ASSERT_EQ(window->CountLabel->text(), QStringLiteral("2"));
    QFile exported(window->UnloadInto(Subfolder(QStringLiteral("out"))));
    ASSERT_TRUE(exported.open(QIODevice::ReadOnly));
    EXPECT_TRUE(exported.readAll().endsWith(ToCp866(QStringLiteral("СТР   2")) + "\r\n"));

    QFile::link(BuildPath(QStringLiteral("bin/repcore.so")), FS.ModuleFolder + QStringLiteral("repcore.so"));
    QFile::link(BuildPath(QStringLiteral("bin/шаблоны")), FS.ModuleFolder + QStringLiteral("шаблоны"));
    SelectorRec.INN = QStringLiteral("7701");
    window->SelectionActive = true;
    window->UpdateData();
    LoadReportLibrary(FS.ModuleFolder);
    const QString pdf = FS.ModuleFolder + QStringLiteral("register.pdf");
    PrintShownReportInto(pdf);
    window->Print1Act->trigger();
    const QString text = PdfTextLines(pdf).join(QLatin1Char(' '));
    EXPECT_TRUE(text.contains(QStringLiteral("Полный реестр платежей ИНН: 7701."))) << qPrintable(text);
    EXPECT_TRUE(text.contains(QStringLiteral("ООО \"Первый\""))) << qPrintable(text);
    EXPECT_FALSE(text.contains(QStringLiteral("ООО \"Второй\""))) << qPrintable(text);

    // by dates without the OKATO control: the region's two digits, for this print only
    window->OkatoControlAct->setChecked(true);
    window->SelectionActive = false;
    const QString byDates = FS.ModuleFolder + QStringLiteral("dates.pdf");
    PrintShownReportInto(byDates);
    window->Print2Act->trigger();
    StopPrintingShownReports();
    UnloadReportLibrary();
    EXPECT_EQ(FS.Print.Okato, QStringLiteral("46"));
    EXPECT_EQ(FS.Print.OrderType, 2);
    EXPECT_EQ(FS.Region, QStringLiteral("46"));
    const QString dates = PdfTextLines(byDates).join(QLatin1Char(' '));
    EXPECT_TRUE(dates.contains(QStringLiteral("Поступление платежей за период по датам"))) << qPrintable(dates);
}

}   // namespace

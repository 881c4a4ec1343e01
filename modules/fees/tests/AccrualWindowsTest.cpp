// The accrual, debtor register, calculation-sheet format and calculation-sheet loader windows
// offscreen on the fixture database: marking and accruing twice, a loaded workbook and the warning
// of a missing layout; the debtor file, inversion, clearing and the print; the formats' numbers,
// filling and protection; a calculation sheet loaded, refused and imported twice (and the loader's
// picture for docs/).
//   VESTRA_SCREENSHOTS=docs QT_QPA_PLATFORM=offscreen build/bin/feecalc_accrual_tests --gtest_filter='*SheetLoader*'

#include "AccrualFixture.h"
#include "CalcSheetSample.h"

#include "modules/fees/core/analysis/ListFields.h"
#include "modules/fees/ui/analysis/PacketXLSLoasSettingsWnd.h"
#include "modules/fees/ui/analysis/PaymentAddingWnd.h"
#include "modules/fees/ui/analysis/RollDebtorWnd.h"
#include "modules/fees/ui/analysis/SetUpXLSFormatWnd.h"
#include "modules/fees/ui/analysis/XLSPaymentLoaderWnd.h"
#include "modules/waste/tests/MessageBoxWatch.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/data/kvMemoryData.h"
#include "shared/grids/KVGrid.h"
#include "shared/report/ReportBinding.h"

#include "platform/data/Field.h"
#include "platform/text/Encoding.h"
#include "platform/text/Exception.h"
#include "platform/testing/PdfText.h"
#include "platform/ui/testing/ModalWindows.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTemporaryDir>
#include <QUdpSocket>

using namespace feecalc;

namespace {

class AccrualWindowsTest : public AccrualFixture
{
protected:
    void SetUp() override
    {
        OpenData();
        FS.Region = QStringLiteral("46");
        FS.Year = QStringLiteral("2020");
        QUdpSocket probe;
        ASSERT_TRUE(probe.bind(QHostAddress::AnyIPv4, 0));
        FS.NotifyPort = probe.localPort();
        DM->ExecSqlText(QStringLiteral("delete from PAYMENT_ARRIVAL"));
    }
    static int Count(const QString& where)
    {
        return DM->QueryFirstValue(QStringLiteral("select count(*) from PAYMENT_ARRIVAL where ") + where).toInt();
    }
    QTemporaryDir Folder;
};

TEST_F(AccrualWindowsTest, MarkedNatureUsersAreAccruedOnceHoweverOftenThePressComes)
{
    TPaymentAddingWnd window;
    window.PeriodBox->setCurrentIndex(2);
    window.CollectAct->trigger();
    ASSERT_EQ(window.List->RecordCount(), 5);
    EXPECT_FALSE(window.LoadXlsAct->isEnabled());
    EXPECT_EQ(window.CountLabel->text(), QStringLiteral("5"));
    // the red row without a KPP takes no mark
    ASSERT_TRUE(window.List->Locate(QStringLiteral("KODP"), QStringLiteral("A02"), {}));
    window.ToggleMark();
    EXPECT_TRUE(window.Marked.isEmpty());
    window.MarkAllAct->trigger();
    EXPECT_EQ(window.Marked, (QSet<QString>{QStringLiteral("A03"), QStringLiteral("A04"), QStringLiteral("A05")}));
    EXPECT_EQ(window.MarkAllAct->text(), QStringLiteral("Искл. все"));
    window.AccrueAct->trigger();
    window.AccrueAct->trigger();
    EXPECT_EQ(Count(QStringLiteral("KODP = 'A03'")), 2);
    EXPECT_EQ(DM->QueryFirstValue(QStringLiteral("select count(*) from RIZOZUR_UVURE where KODP = 'A03' and TASK = "
                                                 "'5013'")),
              QStringLiteral("1"));
    // the refill finds both territories accrued
    ASSERT_TRUE(window.List->Locate(QStringLiteral("KODP"), QStringLiteral("A03"), {}));
    EXPECT_GT(FieldAmount(window.List.get(), "OLD_AMOUNT"), 0);
    window.OnlyNewAct->trigger();
    EXPECT_EQ(window.List->RecordCount(), 1);
}

TEST_F(AccrualWindowsTest, AWorkbookLoadsByTheLayoutAndAMissingLayoutIsTold)
{
    const QString path = Folder.filePath(QStringLiteral("accruals.xls"));
    ASSERT_TRUE(WriteTestWorkbook(path, {{"ИНН"},
                                         {"7709000011", "770901001", "ООО \"Первый\"", "46204000000", "", "1", "2020",
                                          "10.04.2020", "100", "0", "60", "40"},
                                         {"7709000012", "", "ООО \"Без КПП\"", "46204000000", "", "1", "2020",
                                          "10.04.2020", "50"}}));
    TPaymentAddingWnd window;
    ASSERT_TRUE(window.LoadFromExel(path));
    EXPECT_EQ(window.List->RecordCount(), 2);
    window.Marked = {QStringLiteral("1"), QStringLiteral("2")};
    window.CollectAct->setEnabled(false);   // what a load through the command leaves
    window.Accrue();
    EXPECT_EQ(DM->QueryFirstValue(QStringLiteral("select AN1 from PAYMENT_ARRIVAL where INN = '7709000011'")).toDouble(),
              100);
    ASSERT_EQ(window.List->RecordCount(), 1);
    EXPECT_EQ(FieldText(window.List.get(), "INN"), QStringLiteral("7709000012"));

    DM->ExecSqlText(QStringLiteral("update PAYMENT_XLS_RULES set ID = -ID where IDM = 100 and ID > 0"));
    MessageBoxWatch watch;
    EXPECT_FALSE(window.LoadFromExel(path));
    ASSERT_EQ(watch.Boxes.size(), 1);
    EXPECT_TRUE(watch.Boxes[0].startsWith(QStringLiteral("Предупреждение...|Отсутствует описание формата занрузки")));
    DM->ExecSqlText(QStringLiteral("update PAYMENT_XLS_RULES set ID = -ID where IDM = 100 and ID < 0"));
}

TEST_F(AccrualWindowsTest, TheLoaderLayoutNumbersNewRulesAfterTheOthers)
{
    ShowExcelLoadSettingsWindow(99);   // no window below loader 100
    TPacketXLSLoasSettingsWnd window(100);
    EXPECT_EQ(window.MainRow->FieldByName(QStringLiteral("COL"))->AsInteger(), 2);
    const int rules =
        DM->QueryFirstValue(QStringLiteral("select count(*) from PAYMENT_XLS_RULES where IDM = 100 and ID > 0")).toInt();
    window.InsertAct->trigger();
    window.Rules->FieldByName(QStringLiteral("ROW"))->SetAsInteger(20);
    window.Rules->FieldByName(QStringLiteral("FIELD"))->SetAsString(QStringLiteral("NOTE"));
    window.Back();
    EXPECT_EQ(DM->QueryFirstValue(QStringLiteral("select ID from PAYMENT_XLS_RULES where IDM = 100 and FIELD = 'NOTE'")),
              QString::number(rules + 1));
}

TEST_F(AccrualWindowsTest, TheDebtorRegisterLoadsInvertsClearsAndPrints)
{
    const QString csv = Folder.filePath(QStringLiteral("debtors.csv"));
    QFile file(csv);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(ToWin1251(QStringLiteral("ИНН;КПП;ОКАТО;Имя\n7701000001;770101001;46204000000;ООО \"Должник\";01.06.2020;"
                                        "-12 345,67\n")));
    file.close();
    // an entry of another territory of the region's code: not listed, left by the clearing
    DM->ExecSqlText(QStringLiteral("insert into PAYMENT_ARRIVAL (ID, OKATO, REG, PDATE, AMOUNT, DTURNS, RETREC) values "
                                   "('U1', '99000000000', '46', '2020-05-01', 5, 1, 4)"));
    TRollDebtorWnd window;
    {
        MessageBoxWatch yes(QMessageBox::Yes);
        EXPECT_TRUE(window.AskLoad());
        EXPECT_TRUE(yes.Boxes.value(0).contains(QStringLiteral("будет использована дата 31.12.2019")));
    }
    window.LoadFile(csv);
    EXPECT_EQ(window.CountLabel->text(), QStringLiteral("1"));   // the header line's OKATO is no region's
    EXPECT_EQ(DM->QueryFirstValue(QStringLiteral("select list(GS(NAME) || ':' || AMOUNT || ':' || PDATE, '|') from "
                                                 "(select * from PAYMENT_ARRIVAL where RETREC = 4 and ID <> 'U1' order by "
                                                 "AMOUNT)")),
              QStringLiteral("ООО \"Должник\":-12345.67:2020-06-01|:0.00:2019-12-31"));
    {
        MessageBoxWatch yes(QMessageBox::Yes);
        window.InvertPeriod();
        window.InvertPeriod();
    }
    EXPECT_EQ(Count(QStringLiteral("AMOUNT = -12345.67")), 1);

    FS.ModuleFolder = Folder.path() + QLatin1Char('/');
    QFile::link(BuildPath(QStringLiteral("bin/repcore.so")), Folder.filePath(QStringLiteral("repcore.so")));
    QFile::link(BuildPath(QStringLiteral("bin/шаблоны")), Folder.filePath(QStringLiteral("шаблоны")));
    LoadReportLibrary(FS.ModuleFolder);
    const QString pdf = Folder.filePath(QStringLiteral("debtors.pdf"));
    PrintShownReportInto(pdf);
    window.PrintAct->trigger();
    StopPrintingShownReports();
    UnloadReportLibrary();
    const QString text = PdfTextLines(pdf).join(QLatin1Char(' '));
    EXPECT_TRUE(text.contains(QStringLiteral("Недоимки по платежам"))) << qPrintable(text);
    EXPECT_TRUE(text.contains(QStringLiteral("7701000001"))) << qPrintable(text);

    {
        MessageBoxWatch yes(QMessageBox::Yes);
        window.ClearPeriod();
    }
    EXPECT_EQ(window.CountLabel->text(), QStringLiteral("0"));
    EXPECT_EQ(Count(QStringLiteral("RETREC = 4")), 2);   // the unlisted entry and the header line stay
    EXPECT_FALSE(window.findChild<QAction*>(QStringLiteral("UnloadAct")));
}

TEST_F(AccrualWindowsTest, FormatsTakeTheNextNumberAskBeforeRefillingAndProtectTheShippedOnes)
{
    for (int id : {3, 4})
        DM->ExecSqlText(QStringLiteral("insert into PAYMENT_XLS_FORMATS (ID, NAME) values (:pID, 'Ф')"), {id});
    TSetUpXLSFormatWnd window;
    EXPECT_EQ(window.CurrentFormat(), 1);
    window.SetActiveGrid(window.RulesGrid);
    EXPECT_FALSE(window.LoadDefaultAct->isEnabled());
    EXPECT_FALSE(window.DelAct->isEnabled());
    EXPECT_TRUE(window.RulesGrid->ReadOnly);
    ASSERT_TRUE(window.Formats->Locate(QStringLiteral("ID"), 3, {}));
    EXPECT_TRUE(window.LoadDefaultAct->isEnabled());
    window.LoadDefault();   // no rules yet: no question
    EXPECT_EQ(DM->QueryFirstValue(QStringLiteral("select count(*) from PAYMENT_XLS_RULES where IDM = 3")),
              DM->QueryFirstValue(QStringLiteral("select count(*) from PAYMENT_XLS_RULES where IDM = 0")));
    window.Rules->Edit();
    window.Rules->FieldByName(QStringLiteral("COL"))->SetAsInteger(9);
    window.Rules->Post();
    {
        MessageBoxWatch no(QMessageBox::No);
        window.LoadDefault();
        EXPECT_EQ(no.Boxes.size(), 1);
    }
    EXPECT_EQ(DM->QueryFirstValue(QStringLiteral("select count(*) from PAYMENT_XLS_RULES where IDM = 3 and COL = 9")),
              QStringLiteral("1"));
    window.SetActiveGrid(window.FormatsGrid);
    {
        MessageBoxWatch yes(QMessageBox::Yes);
        window.DeleteCurrent();
    }
    EXPECT_EQ(DM->QueryFirstValue(QStringLiteral("select count(*) from PAYMENT_XLS_RULES where IDM = 3")),
              QStringLiteral("0"));
    window.AddFormat();
    EXPECT_EQ(window.Formats->FieldByName(QStringLiteral("ID"))->AsInteger(), 5);
    window.Formats->Cancel();
    // no rule is begun by hand, and no format past 99
    EXPECT_THROW(window.Rules->Append(), EAbort);
    DM->ExecSqlText(QStringLiteral("insert into PAYMENT_XLS_FORMATS (ID, NAME) values (99, 'Ф')"));
    {
        MessageBoxWatch watch;
        EXPECT_THROW(window.AddFormat(), EAbort);
        EXPECT_EQ(watch.Boxes.size(), 1);
    }
    EXPECT_EQ(window.Formats->State(), dsBrowse);
}

TEST_F(AccrualWindowsTest, ASheetLoaderReadsChecksAndImportsAskingForASecondAccrual)
{
    const QString path = Folder.filePath(QStringLiteral("calc.xlsx"));
    ASSERT_TRUE(TCalcSample{}.Write(path));
    TXLSPaymentLoaderWnd window;
    {
        MessageBoxWatch watch;
        window.Import();   // nothing loaded: refused
        EXPECT_EQ(watch.Boxes, QStringList{QStringLiteral("Предупреждение...|Расчет заполнен неверно, в импорте отказано")});
    }
    window.RebuildFormatMenu();
    ASSERT_GE(window.FormatMenu->actions().size(), 2);
    EXPECT_EQ(window.FormatMenu->actions()[1]->text(), QStringLiteral("Расчет платы (значения в отдельных ячейках)"));
    window.FileEdit->setText(path);
    window.LoadFromExel(1);
    EXPECT_EQ(window.QuarterBox->currentIndex(), 2);
    EXPECT_EQ(window.CheckWidgets[QStringLiteral("Line030")]->styleSheet(), QString());
    EXPECT_EQ(FieldText(window.Header.get(), "MAIN_SNAZ"), QStringLiteral("неизвестное предприятие"));
    if (const QString shots = qEnvironmentVariable("VESTRA_SCREENSHOTS"); !shots.isEmpty()) {
        window.resize(1100, 820);
        window.show();
        QApplication::processEvents();
        window.grab().save(shots + QStringLiteral("/fees-calculation-sheet-loader.png"));
        window.hide();
    }
    {
        MessageBoxWatch ok;
        window.Import();
        EXPECT_EQ(ok.Boxes, QStringList{QStringLiteral("Сообщение...|Импорт завершен успешно...")});
    }
    EXPECT_FALSE(window.ImportAct->isEnabled());
    EXPECT_EQ(Count(QStringLiteral("INN = '7702000010'")), 1);
    {
        MessageBoxWatch no(QMessageBox::No);
        window.Import();
        EXPECT_EQ(no.Boxes, QStringList{QStringLiteral("Вопрос...|За 2 кв. 2020 г. уже существует начисленная плата. "
                                                       "Добавить еще одно начисление?")});
    }
    EXPECT_EQ(Count(QStringLiteral("INN = '7702000010'")), 1);
    {
        MessageBoxWatch yes(QMessageBox::Yes);
        window.Import();
    }
    EXPECT_EQ(Count(QStringLiteral("INN = '7702000010'")), 2);
    EXPECT_EQ(DM->QueryFirstValue(QStringLiteral("select count(*) from RIZOZUR_UVURE where NOTE starting 'Добавлен "
                                                 "дополнительный расчет' and TASK = '5002'")),
              QStringLiteral("1"));
    // a line off by two kopecks colours 030 and refuses
    window.Lines->Edit();
    window.Lines->FieldByName(QStringLiteral("AN4"))->SetAsFloat(100.02);
    window.Lines->Post();
    {
        MessageBoxWatch watch;
        window.Import();
    }
    EXPECT_EQ(window.CheckWidgets[QStringLiteral("Line030")]->styleSheet(), QStringLiteral("color: red"));
    EXPECT_EQ(Count(QStringLiteral("INN = '7702000010'")), 2);
}

}   // namespace

// The prints of the journals window on an embedded database: the current journal's rows, header and
// template, its PDF through the report engine, and the quarterly forms through the Java path.

#include "modules/water/core/HydroState.h"
#include "modules/water/tests/SystemsFixture.h"
#include "modules/water/ui/JournalPrints.h"
#include "modules/water/ui/WPrJUW.h"

#include "shared/data/JbridgeFunc.h"
#include "shared/data/ModuleSettings.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/forms/IntervalDlg.h"
#include "shared/report/ReportBinding.h"

#include "platform/data/Field.h"
#include "platform/host/Library.h"
#include "platform/testing/PdfText.h"
#include "platform/text/PeriodCalendar.h"
#include "platform/testing/TestPaths.h"
#include "platform/ui/testing/ModalWindows.h"

#include <QFile>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>

using namespace hydrouse;

namespace {

struct TRecordedPrint
{
    QString Template;
    QStringList Rows, Lines;
    bool Printed = false;
};

class JournalPrintsWindow : public SystemsWindow
{
protected:
    void SetUp() override
    {
        SystemsWindow::SetUp();
        fill({"POD11POK", "POD11", "POD11_M", "B0002", "KLEI"},
             {"insert into KLEI (KOD, NAME, BASEKOD) values (113, 'м3', 113)",
              "insert into KLEI (KOD, NAME, BASEKOD) values (114, 'тыс.м3', 113)",
              "insert into KLEI (KOD, NAME, BASEKOD) values (596, 'м3/сут', 596)",
              "insert into B0002 (KOD, PNAZ) values ('0000077', 'АО \"Водоканал\"')",
              "insert into WP_SYS (ID, TIP, NUM, KODP, NAME) values ('S', 0, '1', '0000077', 'Сист')",
              "insert into WP_SYS11 (ID, ID1, NIZ) values ('W', 'S', '7')",
              "insert into WATER_OBJ (KODP, ID, NAIM) values ('0000077', 70, 'Река Ока')",
              "insert into POD11_M (ID, KODP, REG, TIP, IDO, NAME) values ('P1', '0000077', '5001', 10, 'W', 'Скважина')",
              ("insert into POD11 (ID, ID1, DATEJ, KODP, REG, TIP, VIKV) "
               "values ('J', 'P1', '2024-05-01', '0000077', '5001', 10, 11)"),
              "insert into POD11POK (ID, ID1, POK) values ('R0', 'J', 10)",
              "insert into POD11POK (ID, ID1, DATIZM, POK, REZ, VREMR, REM) values ('R1', 'J', '2024-05-10', 10.5, 0.5, 1, 0)",
              "insert into POD11POK (ID, ID1, DATIZM, POK, REZ, VREMR, REM) values ('R2', 'J', '2024-06-10', 10.9, 0.4, 1, 0)",
              "insert into POD11POK (ID, ID1, DATIZM, POK, REZ, VREMR, REM) values ('R3', 'J', '2024-07-10', 11.2, 0.3, 1, 0)"});
        ReportPrint() = [this](const QString& name, TDataSet* rows, const QStringList& lines) {
            recorded.Template = name;
            recorded.Lines = lines;
            recorded.Printed = true;
            if (rows)
                for (rows->First(); !rows->Eof(); rows->Next())
                    recorded.Rows << rows->FieldByName(QStringLiteral("P1"))->AsString().replace(QLatin1Char('\n'), QLatin1Char('|')) +
                                         QLatin1Char('=') + rows->FieldByName(QStringLiteral("P4"))->AsString();
        };
        TaskVariant = 1;
    }
    void TearDown() override
    {
        ResetReportPrint();
        TaskVariant = 1;
        journals.reset();
        SystemsWindow::TearDown();
    }
    TFWPrJUW& open(int task, int year = 2024)
    {
        journals = std::make_unique<TFWPrJUW>();
        journals->SetWorkContext(kodp, QStringLiteral("5001"), year);
        journals->ApplyTask(task, QString());
        journals->OpenEnterprise(kodp, QStringLiteral("5001"));
        journals->ReadingStart = EncodeDate(2024, 1, 1);
        journals->ReadingEnd = EncodeDate(2024, 12, 31);
        return *journals;
    }
    QString line(const QString& name) const
    {
        for (const QString& text : recorded.Lines)
            if (text.startsWith(name + QLatin1Char('=')))
                return text.mid(name.size() + 1);
        return QStringLiteral("<none>");
    }

    std::unique_ptr<TFWPrJUW> journals;
    TRecordedPrint recorded;
};

TEST_F(JournalPrintsWindow, TheJournalPrintsItsSubtotalsHeaderAndTemplate)
{
    TFWPrJUW& w = open(11);
    PrintJournal(w);
    EXPECT_EQ(recorded.Template, QStringLiteral("POD11.dbr"));
    EXPECT_EQ(recorded.Rows, (QStringList{"10.05.2024=0,500 тыс.м3", "Итого по |5 месяцу=0,771", "10.06.2024=0,400 тыс.м3",
                                          "Итого по |6 месяцу=0,329", "Итого по |2 кварталу=1,100",
                                          "10.07.2024=0,300 тыс.м3", "Итого по |7 месяцу=0,100",
                                          "Итого по |3 кварталу=0,100", "Итого по |2024 году=1,200"}));
    EXPECT_EQ(line(QStringLiteral("ID")), QStringLiteral("J"));
    EXPECT_EQ(line(QStringLiteral("BD")), QStringLiteral("\"1\"  января  2024 г."));
    EXPECT_EQ(line(QStringLiteral("predp")), QStringLiteral("АО \"Водоканал\""));
    EXPECT_EQ(line(QStringLiteral("cex")), QStringLiteral("Не указан"));
    EXPECT_EQ(line(QStringLiteral("ist")), QStringLiteral("Источник водоснабжения Река Ока"));
    EXPECT_EQ(line(QStringLiteral("punct")), QStringLiteral("Скважина,    "));

    // "Все записи": from the journal's start to the last date of the count
    w.SetRecordView(ERecordView::All);
    PrintJournal(w);
    EXPECT_EQ(line(QStringLiteral("BD")), QStringLiteral("\"1\"  мая  2024 г."));
    EXPECT_EQ(line(QStringLiteral("ED")), QStringLiteral("\"13\"  октября  2173 г."));

    // the forms of the order by the window's year; variant 2 prints nothing
    const std::pair<int, const char*> years[] = {{2020, "POD205-1.1-2.dbr"}, {2021, "POD903-1.1-2.dbr"}};
    for (const auto& [year, name] : years) {
        mdm::DM->ExecSQL(QStringLiteral("update POD11 set DATEJ = :D"), {QDate(year, 5, 1)});
        open(500, year);
        journals->JournalSet->Locate(QStringLiteral("ID"), QStringLiteral("J"), {});
        recorded = {};
        PrintJournal(*journals);
        EXPECT_EQ(recorded.Template, QString::fromLatin1(name)) << year;
    }
    TaskVariant = 2;
    recorded = {};
    PrintJournal(*journals);
    EXPECT_FALSE(recorded.Printed);
}

TEST_F(JournalPrintsWindow, ThePrintMenuFollowsTheModeTabAndKind)
{
    TFWPrJUW& w = open(500);
    w.JournalSet->Locate(QStringLiteral("ID"), QStringLiteral("J"), {});
    w.UpdatePrintMenu();
    QStringList shown, enabled;
    for (QAction* item : w.PrintMenu->actions()) {
        if (item->isVisible())
            shown << item->text().left(9);
        if (item->isVisible() && item->isEnabled())
            enabled << item->text().left(9);
    }
    EXPECT_EQ(shown, (QStringList{"Формы 1.1", "Формы 1.3", "Формы 1.5", "Форма 3.1", "Форма 3.2"}));
    EXPECT_EQ(enabled, (QStringList{"Формы 1.1", "Форма 3.1"}));   // a meter's journal on the water-use tab
}

// The engine prints POD11.dbr with the rows as its data set.
TEST_F(JournalPrintsWindow, ThePdfOfTheJournalHoldsItsSubtotals)
{
    QFile::link(BuildPath(QStringLiteral("bin/repcore.so")), folder.filePath(QStringLiteral("repcore.so")));
    QFile::link(SourcePath(QStringLiteral("modules/water/templates")), folder.filePath(QStringLiteral("шаблоны")));
    ResetReportPrint();
    TFWPrJUW& w = open(11);
    const QString pdf = folder.filePath(QStringLiteral("journal.pdf"));
    PrintShownReportInto(pdf);
    PrintJournal(w);
    StopPrintingShownReports();
    UnloadReportLibrary();
    const QString text = PdfTextLines(pdf).join(QLatin1Char(' '));
    for (const char* expected : {"0,771", "0,329", "1,100", "1,200", "АО \"Водоканал\"", "Не указан", "ПОД-11"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected << "\n" << qPrintable(text);
}

TEST_F(JournalPrintsWindow, QuarterFormsPassTheQuarterAndCheckTheirData)
{
    const auto chooseQuarter = [](int year, int quarter, QString* checkText) {
        WhenModal([=](QWidget* window) {
            auto* dialog = qobject_cast<TIntervalDlgWnd*>(window);
            ASSERT_NE(dialog, nullptr);
            dialog->SetInterval(EncodeDate(year, quarter * 3 - 2, 1), EndOfQuarterOf(EncodeDate(year, quarter * 3, 1)));
            if (checkText)
                *checkText = dialog->CheckText->toPlainText();
            dialog->OkButton->click();
        });
    };
    QString check;
    chooseQuarter(2024, 2, &check);
    PrintForm31(kodp, QStringLiteral("5001"));
    EXPECT_EQ(recorded.Template, QStringLiteral("Water_Form3.1.jdbr"));
    EXPECT_EQ(recorded.Lines, (QStringList{"KODP=0000077", "REG=5001", "QUART=2", "YEAR=2024", "BD1=01.04.2024",
                                           "ED1=30.04.2024", "BD2=01.05.2024", "ED2=31.05.2024", "BD3=01.06.2024",
                                           "ED3=30.06.2024"}));
    EXPECT_EQ(check, QStringLiteral("В заданном периоде данные обнаружены"));

    // an enterprise with discharge journals only has no water-use data
    mdm::DM->ExecSQL(QStringLiteral("update POD11_M set TIP = 20"));
    chooseQuarter(2024, 2, &check);
    PrintForm31(kodp, QStringLiteral("5001"));
    EXPECT_EQ(check, QStringLiteral("В заданном периоде нет данных"));

    // order No. 903: an empty line after each pair
    chooseQuarter(2024, 3, nullptr);
    PrintForm31Order903(kodp, QStringLiteral("5001"));
    EXPECT_EQ(recorded.Template, QStringLiteral("JUW903_3.1.jdbr"));
    EXPECT_EQ(recorded.Lines.mid(8, 12), (QStringList{"BD1=01.07.2024", "", "ED1=31.07.2024", "", "BD2=01.08.2024", "",
                                                      "ED2=31.08.2024", "", "BD3=01.09.2024", "", "ED3=30.09.2024", ""}));

    // Cancel prints nothing
    recorded = {};
    WhenModal([](QWidget* window) { qobject_cast<TIntervalDlgWnd*>(window)->CancelButton->click(); });
    PrintForm32(kodp, QStringLiteral("5001"));
    EXPECT_FALSE(recorded.Printed);
}

// The Java bridge stand-in lays form 3.2 of order No. 903 out from its lines, the empty ones left out.
TEST_F(JournalPrintsWindow, TheBridgeStandInReceivesTheLines)
{
    QFile::copy(BuildPath(QStringLiteral(TEST_JBRIDGE)), folder.filePath(QStringLiteral("jbridge.so")));
    QFile::link(BuildPath(QStringLiteral("bin/шаблоны")), folder.filePath(QStringLiteral("шаблоны")));
    ResetReportPrint();
    BindJavaBridge();
    const QString pdf = folder.filePath(QStringLiteral("form.pdf"));
    WhenModal([](QWidget* window) {
        auto* dialog = qobject_cast<TIntervalDlgWnd*>(window);
        ASSERT_NE(dialog, nullptr);
        dialog->SetInterval(EncodeDate(2024, 7, 1), EncodeDate(2024, 9, 30));
        dialog->OkButton->click();
    });
    PrintShownReportInto(pdf);
    PrintForm32Order903(kodp, QStringLiteral("5001"));
    StopPrintingShownReports();
    FreeLibraryHandle(JbridgeHandle);
    JbridgeHandle = nullptr;
    const QString text = PdfTextLines(pdf).join(QLatin1Char(' '));
    for (const char* expected : {"QUART 3", "YEAR 2024", "BD 01.07.2024", "ED 30.09.2024", "KODP 0000077"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected << "\n" << qPrintable(text);
}

}   // namespace

// The 2-TP (air) entry window under the offscreen platform, its prints built into PDF files, the
// control report and the check before the host's export.
//
// The picture docs/air-2tp-entry-window.png comes from this test:
//   VESTRA_SCREENSHOTS=docs QT_QPA_PLATFORM=offscreen build/bin/airguard_tests --gtest_filter='*EntryWindowPicture*'

#include "F2tpFixture.h"

#include "modules/air/ui/AirShow.h"
#include "modules/air/ui/F2tpForm.h"
#include "modules/air/ui/F2tpPrint.h"

#include "shared/grids/KVGrid.h"
#include "shared/grids/LookupList.h"
#include "shared/report/ReportBinding.h"

#include "report/form/DocRepForm.h"

#include "platform/testing/PdfText.h"
#include "platform/text/Encoding.h"
#include "platform/ui/testing/ModalWindows.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QTabWidget>

namespace {

class F2tpWindowTest : public F2tpFixture
{
protected:
    // Runs Print; the report window it opens is saved and closed, then printed into a PDF whose
    // pages' texts are returned (lines with their spaces simplified).
    QStringList printedPages(const std::function<void()>& print)
    {
        const QString file = folder.filePath(QStringLiteral("report.xml"));
        QFile::remove(file);
        WhileReportShown(print, [&] { Repcore.SaveToFile(ToWin1251(file).constData()); });
        if (!QFile::exists(file))
            return {};
        TDocRepForm form;
        if (!form.LoadFile(file, -1))
            return {};
        form.PrintOutputFile = folder.filePath(QStringLiteral("report.pdf"));
        form.PrintAll();

        QProcess pdfToText;
        pdfToText.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), form.PrintOutputFile, QStringLiteral("-")});
        if (!pdfToText.waitForFinished(30000))
            return {};
        QStringList pages = QString::fromUtf8(pdfToText.readAllStandardOutput()).split(QLatin1Char('\f'));
        if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
            pages.removeLast();
        for (QString& page : pages) {
            QStringList lines = page.split(QLatin1Char('\n'));
            for (QString& line : lines)
                line = line.simplified();
            lines.removeAll(QString());
            page = lines.join(QLatin1Char('\n'));
        }
        return pages;
    }
    // The rows of the report window's first sheet, cells joined by "|", as the engine holds them.
    QStringList reportRows(const std::function<void()>& print)
    {
        QStringList rows;
        WhileReportShown(print, [&] {
            for (int row = 1; row < 40; ++row) {
                QStringList cells;
                for (int col = 1; col <= 5; ++col)
                    cells << FromWin1251(Repcore.GetText(col, row));
                rows << cells.join(QLatin1Char('|'));
            }
        });
        return rows;
    }

    // Section 2 of the zero form with Others further substances after the three fixed rows, the
    // fixed codes stored last.
    static void Section2WithOthers(int others)
    {
        DM->ExecSQL(QStringLiteral("delete from F2TPR2"));
        for (int i = 0; i < others; ++i)
            SetSection2Row(201 + i, 1001 + i, 0);
        const int fixed[] = {410, 322, 703};
        for (int i = 0; i < 3; ++i)
            SetSection2Row(201 + others + i, fixed[i], 0);
    }

};

TEST_F(F2tpWindowTest, ReadOnlyWindowMakesNoRowsAndOffersNoChanges)
{
    dm2.reset();
    ReadOnlyMode = true;
    dm2 = std::make_unique<TDM2>();
    TF2tpForm window;
    window.PageControl1->setCurrentIndex(1);
    window.UpdateActions();
    EXPECT_TRUE(dm2->R1Table.Active());
    EXPECT_TRUE(dm2->R1Table.IsEmpty());
    EXPECT_TRUE(dm2->R2Table.IsEmpty());
    for (QAction* action : {window.FormAct, window.NewYearAct, window.DelAct, window.VubAct})
        EXPECT_FALSE(action->isEnabled()) << qPrintable(action->objectName());
    EXPECT_FALSE(window.RegAct->isVisible());
}

TEST_F(F2tpWindowTest, NewFormGetsItsFixedRows)
{
    TF2tpForm window;
    window.PageControl1->setCurrentIndex(1);
    window.UpdateActions();
    const int rows[] = {9, 3, 3, 5, 5};
    for (int section = 1; section <= 5; ++section) {
        TDataSet& table = dm2->Section(section);
        table.Last();
        EXPECT_EQ(table.RecNo(), rows[section - 1]) << section;
        EXPECT_EQ(table.FieldByName(QStringLiteral("CA"))->AsInteger(), section * 100 + rows[section - 1]);
    }
    EXPECT_EQ(Value(dm2->R2Table, 202, "C1"), 322);
    EXPECT_TRUE(window.VubAct->isEnabled());
    EXPECT_FALSE(window.DelAct->isEnabled());   // the fixed rows stay
    EXPECT_TRUE(window.RegAct->isVisible());
}

TEST_F(F2tpWindowTest, EnterInTheCodeOrNameColumnOfSection2OpensThePollutantPicker)
{
    TF2tpForm window;
    window.show();
    bool shown = false;
    const auto watch = [&shown] {
        shown = false;
        WhenModal([&shown](QWidget* picker) {
            shown = !picker->findChildren<TLookupList*>().isEmpty();
            picker->close();
        });
    };
    const auto enter = [&window](int page, TKVGrid* grid, int column) {
        window.PageControl1->setCurrentIndex(page);
        grid->SetSelectedIndex(column);
        QKeyEvent key(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(grid, &key);
    };
    watch();
    enter(1, window.KVGrid2, 3);   // the emission column opens nothing: the watch waits for the next
    EXPECT_FALSE(shown);
    enter(1, window.KVGrid2, 1);   // code
    EXPECT_TRUE(shown);
    watch();
    enter(1, window.KVGrid2, 2);   // name
    EXPECT_TRUE(shown);
    watch();
    enter(5, window.KVGrid6, 1);   // the supplement's name
    EXPECT_TRUE(shown);
}

TEST_F(F2tpWindowTest, YearOutsideTheReportingYearsIsRefused)
{
    TF2tpForm window;
    for (const QString& year : {QStringLiteral("1999"), QString::number(QDate::currentDate().year() + 1),
                                QStringLiteral("20x0")}) {
        QString box;
        OnMessageBox(box);
        window.YearEdit->setText(year);
        EXPECT_FALSE(window.YearEditExit());
        EXPECT_EQ(box, QStringLiteral("Неверный год"));
        EXPECT_EQ(CurYear, 2010);
    }
    window.YearEdit->setText(QStringLiteral("2009"));
    EXPECT_TRUE(window.YearEditExit());
    EXPECT_EQ(CurYear, 2009);
}

TEST_F(F2tpWindowTest, RegionOfTheWindowFromTheEnterpriseRegions)
{
    DM->ExecSQL(QStringLiteral("insert into SPISOKKR (KODP, NGDU) values ('0000078', '1204')"));
    CurKODP = QStringLiteral("0000078");
    SetCurrentRegion(QStringLiteral("12"));
    EXPECT_TRUE(FindF2tpRegion());
    EXPECT_EQ(CurRegion, QStringLiteral("1204"));

    // An enterprise registered nowhere gets no window.
    CurKODP = QStringLiteral("0000079");
    bool windowShown = false;
    QTimer::singleShot(0, [&] {
        if (auto* form = qobject_cast<TF2tpForm*>(QApplication::activeModalWidget())) {
            windowShown = true;
            form->close();
        }
    });
    ShowF2tpAirWindow();
    EXPECT_FALSE(windowShown);
}

// The form on its page: the column headers wrapped in their boxes, each word whole; section 2's
// codes as the classifier writes them, the fixed rows with their substances' names. The picture
// docs/air-2tp-print.png of the first page comes from this test:
//   VESTRA_SCREENSHOTS=docs QT_QPA_PLATFORM=offscreen build/bin/airguard_tests --gtest_filter='*PrintsItsHeadersApart*'
TEST_F(F2tpWindowTest, PrintsItsHeadersApartAndTheFixedRowsWithCodesAndNames)
{
    for (const char* statement :
         {"update or insert into KLZAV (KDZV, NAMEK, SOST) values ('0703', 'Бенз/а/пирен', 2) matching (KDZV)",
          "update or insert into KLZAV (KDZV, NAMEK, SOST) values ('0322', 'Серная кислота (по молекуле H2SO4)', 1) "
          "matching (KDZV)"})
        DM->ExecSQL(QString::fromUtf8(statement));
    FillFromInventory();
    TF2tpForm window;
    const QStringList pages = printedPages([&] { window.PrintForm(0); });
    ASSERT_FALSE(pages.isEmpty());
    const QString first = pages.first();
    EXPECT_TRUE(first.contains(QStringLiteral("201 0703 Бенз/а/пирен"))) << qPrintable(first);
    EXPECT_TRUE(first.contains(QStringLiteral("202 0322 Серная кислота")));
    EXPECT_TRUE(first.contains(QStringLiteral("203 0410 Метан 12")));
    const QStringList words = first.split(QRegularExpression(QStringLiteral("\\s+")));
    for (const char* word : {"Без", "очистки", "Уловлено", "Утилизир.", "Выброшено", "Справочно", "ПДВ", "ВСВ",
                             "Загрязняющие", "вещества", "Наименование", "отчитывающейся", "организации:"})
        EXPECT_TRUE(words.contains(QString::fromUtf8(word))) << word;
    const QString pictures = qEnvironmentVariable("VESTRA_SCREENSHOTS");
    if (!pictures.isEmpty())
        EXPECT_TRUE(SavePdfFirstPage(folder.filePath(QStringLiteral("report.pdf")), pictures + QStringLiteral("/air-2tp-print.png")));
}

// The first page has lines for the three fixed and 17 further substances; the 18th goes to a
// continuation page, as its first line.
TEST_F(F2tpWindowTest, Section2BeyondItsLinesContinuesOnAPageOfItsOwn)
{
    ZeroForm();
    Section2WithOthers(17);
    {
        TF2tpForm window;
        const QStringList pages = printedPages([&] { window.PrintForm(0); });
        ASSERT_FALSE(pages.isEmpty());
        EXPECT_FALSE(pages.join(QLatin1Char('\n')).contains(QStringLiteral("(дополнение)")));
        const QString first = pages.first();
        EXPECT_TRUE(first.contains(QStringLiteral("201 0703"))) << qPrintable(first);
        EXPECT_TRUE(first.contains(QStringLiteral("202 0322")));
        EXPECT_TRUE(first.contains(QStringLiteral("203 0410")));
        EXPECT_TRUE(first.contains(QStringLiteral("220 1017")));
    }
    Section2WithOthers(18);
    TF2tpForm window;
    const QStringList pages = printedPages([&] { window.PrintForm(0); });
    ASSERT_GE(pages.size(), 2);
    EXPECT_TRUE(pages.first().contains(QStringLiteral("220 1017")));
    EXPECT_FALSE(pages.first().contains(QStringLiteral("1018")));
    const QString last = pages.last();
    EXPECT_TRUE(last.contains(QStringLiteral("Раздел 2. Выброс в атмосферу специфических загрязняющих веществ (дополнение)")))
        << qPrintable(last);
    EXPECT_TRUE(last.contains(QStringLiteral("218 1018")));
    EXPECT_EQ(last.count(QStringLiteral("1018")), 1);
    EXPECT_FALSE(last.contains(QStringLiteral("Раздел 5")));   // a page of its own
    EXPECT_FALSE(pages.first().contains(QStringLiteral("Раздел 3")));
}

// The figures filled from the inventory reach their cells of the printed form.
TEST_F(F2tpWindowTest, PrintedFormCarriesTheFiguresOfTheForm)
{
    FillFromInventory();
    TF2tpForm window;
    const QStringList pages = printedPages([&] { window.PrintActExecute(0); });
    ASSERT_FALSE(pages.isEmpty());
    const QString printed = pages.join(QLatin1Char('\n'));
    for (const char* text : {"ООО \"Северный котельный завод\" (ООО \"Севкотел\")", "за 2010 г.", "00000077",
                             "101 Всего 25,623 25,623 10 8,5 0 27,123", "104 0330 из них: диоксид серы 3,123",
                             "203 0410 Метан 12", "204 0303 Аммиак 2,75 3", "301 Количество источников"})
        EXPECT_TRUE(printed.contains(QString::fromUtf8(text))) << text << "\n" << qPrintable(printed);
}

TEST_F(F2tpWindowTest, ControlReportListsTheMissingCardFieldsAboveTheRelations)
{
    FillFromInventory();
    DM->ExecSQL(QStringLiteral("update B0002 set INN = null, PNAZ = null where KOD = '0000077'"));
    TF2tpForm window;
    const QStringList rows = reportRows([&] { window.ShowControlReport(); });
    DM->ExecSQL(QStringLiteral("update B0002 set INN = '5000000077', PNAZ = 'ООО \"Северный котельный завод\"' "
                               "where KOD = '0000077'"));
    const int name = rows.indexOf(QStringLiteral("Не заполнено наименование предприятия||||"));
    const int inn = rows.indexOf(QStringLiteral("Не заполнен ИНН||||"));
    EXPECT_EQ(name, 5) << qPrintable(rows.join(QLatin1Char('\n')));
    EXPECT_EQ(inn, 6);
    EXPECT_TRUE(rows.contains(QStringLiteral("|27,123|=|27,123|")));
    EXPECT_TRUE(rows.contains(QStringLiteral("Графа 7 строка 101 раздел 1 = Графа 4 строка 301 раздел 3||||")));
}

TEST_F(F2tpWindowTest, ExportStopsOnAnInvalidFormAndPassesAValidOne)
{
    FillFromInventory();
    EXPECT_EQ(RunExportData(DBUser, DBPassword, DBName, QStringLiteral("35;export")), 0);

    DM->ExecSQL(QStringLiteral("update F2TPR1 set C7 = C7 + 1 where CA = 105"));
    QString box;
    OnMessageBox(box);
    const QStringList rows = reportRows(
        [&] { EXPECT_EQ(RunExportData(DBUser, DBPassword, DBName, QStringLiteral("35;export")), 1); });
    EXPECT_EQ(box, QStringLiteral("Графа 7 раздел 1 <> Графа 4 раздел 1 - графа 5 раздел 1 + графа 2 раздел 1 по строке 105"));
    EXPECT_TRUE(rows.join(QLatin1Char('\n')).contains(QStringLiteral("Условие не выполняется")));
}

// The shell's tasks: the form printed without a window (its full name alone), then deleted.
TEST_F(F2tpWindowTest, ShellPrintsAndDeletesTheForm)
{
    FillFromInventory();
    auto show = [](const char* task) {
        return RunShow(DBUser, DBPassword, DBName, FormEnterprise, QStringLiteral("2010"), QStringLiteral("50"),
                       QString::fromLatin1(task));
    };
    const QString printed = printedPages([&] { EXPECT_EQ(show("3321;1;0"), 1); }).join(QLatin1Char('\n'));
    EXPECT_TRUE(printed.contains(QStringLiteral("ООО \"Северный котельный завод\"\n"))) << qPrintable(printed);
    EXPECT_TRUE(printed.contains(QStringLiteral("203 0410 Метан 12")));
    EXPECT_EQ(show("3181;1;0"), 1);
    EXPECT_EQ(DM->GetSQL(QStringLiteral("select count(*) from F2TPR1 where KODP = '0000077'")), QStringLiteral("0"));
}

TEST_F(F2tpWindowTest, EntryWindowPicture)
{
    FillFromInventory();
    TF2tpForm window;
    window.resize(1100, 560);
    window.setWindowState(Qt::WindowNoState);
    window.show();
    QApplication::processEvents();
    EXPECT_EQ(window.RnEdit->text(), QStringLiteral("Московская область"));
    EXPECT_EQ(window.YearEdit->text(), QStringLiteral("2010"));
    if (const QString folder = qEnvironmentVariable("VESTRA_SCREENSHOTS"); !folder.isEmpty())
        window.grab().save(folder + QStringLiteral("/air-2tp-entry-window.png"));
}

}   // namespace

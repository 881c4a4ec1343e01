// The federal export window offscreen: the list, "Контроль" with its red rows and errors, ticks,
// "Выгрузка" into the three files, and the two prints.
//   VESTRA_SCREENSHOTS=docs QT_QPA_PLATFORM=offscreen build/bin/limit_tests --gtest_filter='FederalExportWndTest.*'

#include "EngineReportCapture.h"
#include "MessageBoxWatch.h"
#include "WasteFixture.h"

#include "modules/waste/core/form2tp/FederalExport.h"
#include "modules/waste/ui/form2tp/FederalExportWnd.h"

#include "shared/data/kvIBDataSet.h"

#include "platform/dbf/DbfTable.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>

namespace {

class FederalExportWndTest : public WasteFixture
{
public:
    static void SetUpTestSuite()
    {
        WasteFixture::SetUpTestSuite();
        for (const char* statement : {
                 "update B0002 set PNAZ = 'ООО \"Полигон\"', ADR = 'г. Балашиха', OKCM = '46204000000', COOG = '0012345', "
                 "KOPF = '12300', KFS = '16', OKOH1 = '38.21' where KOD = '0000002'",
                 "insert into O2TPR1 (ID, KODP, REG, YEAR_, KTV, NKTV, KL_OP, FACTOB, ENDOTX) values "
                 "(101, '0000002', '46', 2024, '73310001724', 'мусор', 4, 3, 3)",
                 "insert into O2TPR2 (ID, KODP, REG, YEAR_, KOLOB, KOLOBNO, PLOB, REG_NMB) values "
                 "(102, '0000002', '46', 2024, 2, 1, 1.5, '46-0001')",
                 // the head enterprise's card lacks most codes and its only line hands over too little
                 "insert into O2TPR1 (ID, KODP, REG, YEAR_, KTV, NKTV, KL_OP, DRPRED, DRPREDISP) values "
                 "(103, '0000001', '46203', 2024, '40211001624', 'спецодежда', 4, 1, 2)",
                 // kept back from the export: out of the list while grouped by INN
                 "insert into O2TPR1 (ID, KODP, REG, YEAR_, KTV, FLAGEXPORT) values (104, '0000001001', '46', 2024, "
                 "'1', 1)",
             })
            Database->Exec(QString::fromUtf8(statement));
        Database->Transaction().Commit();
    }

    void SetUp() override { UseHeadEnterprise(); }
    void TearDown() override { FreeDataModule(); }
};

TEST_F(FederalExportWndTest, ControlMarksFailedReportsAndExportWritesTheTickedOnes)
{
    QTemporaryDir templates, out;
    CreateFederalTemplates(templates.path());
    WS.ModuleFolder = templates.path() + QLatin1Char('/');
    WS.Region = QStringLiteral("46");
    TExportWnd window(nullptr);
    window.YearEdit->setText(QStringLiteral("2024"));
    window.OkatoEdit->setText(QStringLiteral("46000000000"));
    window.SumINNAct->setChecked(true);
    window.openBase(QStringLiteral("SNAZ"));
    window.resize(1100, 600);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    ASSERT_EQ(window.spisok->RecordCount(), 2);
    EXPECT_FALSE(window.ExportAct->isEnabled());

    window.ControlAct->trigger();
    EXPECT_TRUE(window.ExportAct->isEnabled());
    EXPECT_EQ(window.InvalidList, QStringList(QStringLiteral("0000001")));
    EXPECT_EQ(window.TickList, QStringList(QStringLiteral("0000002")));
    EXPECT_EQ(window.CheckAct->text(), QStringLiteral("Исключить"));
    ASSERT_TRUE(window.spisok->Locate(QStringLiteral("KODP"), QStringLiteral("0000001"), {}));
    EXPECT_TRUE(window.ErrorsMemo->toPlainText().contains(
        QStringLiteral("графа 7 должна быть равна сумме граф 8,9,10,11; значение в графе 7")));
    window.ToggleTick();   // a failed report takes no tick
    EXPECT_EQ(window.TickList, QStringList(QStringLiteral("0000002")));

    if (const QString folder = qEnvironmentVariable("VESTRA_SCREENSHOTS"); !folder.isEmpty()) {
        QTest::qWait(50);
        window.grab().save(folder + QStringLiteral("/waste-2tp-federal-export.png"));
    }

    window.ChooseFolder = [&] { return out.path(); };
    window.ExportAct->trigger();
    TDbfTable xp;
    xp.Open(out.filePath(QStringLiteral("XP4600_2024.dbf")), true);
    ASSERT_EQ(xp.RecordCount(), 1);
    xp.First();
    EXPECT_EQ(xp.AsString(QStringLiteral("OKPO")), QStringLiteral("0000002"));
    EXPECT_EQ(xp.AsInteger(QStringLiteral("OB1")), 2);
    EXPECT_EQ(DM->GetSqlValue(QStringLiteral("select count(*) from O2TPR1 where KODP = '0000002'")), QStringLiteral("1"));

    // a blank OKATO stops before the templates are looked for
    window.OkatoEdit->clear();
    MessageBoxWatch watch;
    window.ExportAct->trigger();
    EXPECT_EQ(watch.Boxes, QStringList(QStringLiteral("Ошибка...|Укажите код ОКАТО субъекта РФ")));
}

}   // namespace

TEST_F(FederalExportWndTest, PrintsTheListAndTheSummaryWithTheYearAndOkatoOfTheWindow)
{
    WS.Region = QStringLiteral("46");
    WS.Year = 2024;
    TExportWnd window(nullptr);
    window.YearEdit->setText(QStringLiteral("2024"));
    window.OkatoEdit->setText(QStringLiteral("46010000001"));
    window.SumINNAct->setChecked(true);
    window.openBase(QStringLiteral("SNAZ"));
    EXPECT_EQ(window.OkatoText(), QStringLiteral("46010000001"));   // zeros inside the code are kept
    ASSERT_EQ(window.PrintMenu->actions().size(), 2);

    const QString list = PrintedByModule([&] { window.PrintMenu->actions()[0]->trigger(); }).join(QLatin1Char('\n'));
    EXPECT_TRUE(list.contains(QStringLiteral("Список природопользователей предоставивших отчеты 2-тп(отходы)"))) << qPrintable(list);
    EXPECT_TRUE(list.contains(QStringLiteral("46010000001"))) << qPrintable(list);
    EXPECT_TRUE(list.contains(QStringLiteral("ООО \"Полигон\""))) << qPrintable(list);
    const QString summary = PrintedByModule([&] { window.PrintClick(1); }).join(QLatin1Char('\n'));
    EXPECT_TRUE(summary.contains(QStringLiteral("73310001724"))) << qPrintable(summary);
    EXPECT_TRUE(summary.contains(QStringLiteral("2024"))) << qPrintable(summary);
    EXPECT_NE(WS.Okato, QStringLiteral("46010000001"));   // the module's OKATO is given back

    QTemporaryDir empty;
    WS.ModuleFolder = empty.path() + QLatin1Char('/');
    MessageBoxWatch watch;
    window.PrintClick(0);
    ASSERT_EQ(watch.Boxes.size(), 1);
    EXPECT_TRUE(watch.Boxes[0].startsWith(QStringLiteral("Ошибка...|Отсутствует шаблон "))) << qPrintable(watch.Boxes[0]);
}

// The small business loader and the processing complex's loader offscreen: reading folders and
// files, the list's recoding and ticks, "Список отчетов", and writing with the state and result
// labels. The pictures of both:
//   VESTRA_SCREENSHOTS=docs QT_QPA_PLATFORM=offscreen build/bin/limit_loaders_tests --gtest_filter='LoaderWindowsTest.*'

#include "MessageBoxWatch.h"
#include "SmpFiles.h"
#include "WasteFixture.h"

#include "modules/waste/ui/loaders/LoadFromPTKWnd.h"
#include "modules/waste/ui/loaders/LoaderSMPWnd.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/Field.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

namespace {

class LoaderWindowsTest : public SmpFolderFixture
{
public:
    static void appendRow(TkvMemoryData& list, const QString& inn, int checked)
    {
        list.Append();
        SetFieldText(list, "INN", inn);
        list.FieldByName(QStringLiteral("CHECKED"))->SetAsInteger(checked);
        list.Post();
    }
};

TEST_F(LoaderWindowsTest, SmallBusinessFolderIsReadProcessedAndWritten)
{
    WriteSmpWorkbook(path("a.xls"),
                     {SmpWasteRow(QStringLiteral("7708000001"), QStringLiteral("73310001724"), QStringLiteral("4"), QStringLiteral("1,5")),
                      SmpWasteRow(QStringLiteral("7708000002"), QStringLiteral("40211001624"), QStringLiteral("IV"), QStringLiteral("2"))},
                     {SmpTransferRow(QStringLiteral("7708000001"), QStringLiteral("5000000008"), QStringLiteral("73310001724"),
                                     QStringLiteral("1"))});
    WriteTextFile(path("b.xml"), SmpPacket(QStringLiteral("7708000003"),
                                           {SmpReporter(QStringLiteral("7708000003"), SmpFact(QStringLiteral("73310001724")))}));
    WriteTextFile(path("c.xml"), QStringLiteral("<DATA_PACKET_NI"));
    TLoaderSMPWnd window(2);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Загрузка отчетов субъектов малого и среднего предпринимательства из Excel"));
    window.resize(1200, 760);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    window.LoadAllFromFolder(folder.path(), false);
    EXPECT_EQ(window.List->RecordCount(), 2);
    EXPECT_EQ(window.StateLabel->text(), QStringLiteral("Файлы загружены"));
    {
        // appended to the list; the broken file ends the run with the parser's message
        MessageBoxWatch watch(QMessageBox::No);
        window.LoadAllFromFolder(folder.path(), true);
        ASSERT_EQ(watch.Boxes.size(), 2);
        EXPECT_TRUE(watch.Boxes[1].contains(QStringLiteral("c.xml"))) << watch.Boxes[1].toStdString();
    }
    EXPECT_EQ(window.List->RecordCount(), 3);
    EXPECT_EQ(window.StateLabel->text(), QStringLiteral("Файлы загружены"));
    EXPECT_EQ(FieldText(*window.List, "INN"), QStringLiteral("7708000001"));   // sorted by INN

    // recoding three rows of one INN from "001", twice
    for (int i = 0; i < 3; ++i)
        appendRow(*window.List, QStringLiteral("7708000009"), 0);
    window.InnEdit->setText(QStringLiteral("7708000009"));
    for (int run = 0; run < 2; ++run) {
        window.Recode();
        for (const char* code : {"7708000009001", "7708000009002", "7708000009003"})
            EXPECT_EQ(count(*window.List, "KODP", QString::fromLatin1(code)), 1) << code << run;
    }
    EXPECT_EQ(window.RecodeStartEdit->text(), QStringLiteral("001"));
    window.DeleteRows(0);
    EXPECT_EQ(window.List->RecordCount(), 3);
    // unticking with an empty INN unticks the rows without INN
    appendRow(*window.List, QString(), 1);
    window.InnEdit->clear();
    window.MarkRows(0, 0);
    EXPECT_EQ(count(*window.List, "CHECKED", QStringLiteral("1")), 0);
    window.DeleteRows(0);

    // "Список отчетов" (for a nature user with a card) makes the row's code, region and year the module's
    DM->ExecSql(QStringLiteral("insert into B0002 (KOD, SNAZ) values ('7708000001', 'Карточка')"));
    window.List->First();
    window.List->Edit();
    SetFieldText(*window.List, "KODP", QStringLiteral("0000002"));
    window.List->Post();
    {
        MessageBoxWatch watch(QMessageBox::Ok, true);
        ASSERT_TRUE(window.ShowListAct->isEnabled());
        window.ShowListAct->trigger();
    }
    EXPECT_EQ(WS.Kodp, QStringLiteral("0000002"));
    EXPECT_EQ(WS.Region, QStringLiteral("46203"));
    EXPECT_EQ(WS.Year, 2024);
    window.List->Edit();
    SetFieldText(*window.List, "KODP", QString());
    window.List->Post();

    window.CheckAll();
    {
        MessageBoxWatch watch(QMessageBox::Yes);
        window.GetAll();
    }
    EXPECT_EQ(window.StateLabel->text(), QStringLiteral("Загрузка отчетов в базу данных окончена. Загружено 3 отчетов"));
    EXPECT_TRUE(window.List->IsEmpty());
    EXPECT_EQ(DM->GetSqlValue(QStringLiteral("select count(*) from O2TPR1 where PQ = 7 and KODP starting with '770800000'")),
              QStringLiteral("3"));
    EXPECT_EQ(DM->GetSqlValue(QStringLiteral("select count(*) from O2TPR4 where KODP = '7708000001'")), QStringLiteral("1"));

    if (const QString shots = qEnvironmentVariable("VESTRA_SCREENSHOTS"); !shots.isEmpty()) {
        DM->ExecSql(QStringLiteral("delete from B0002 where KOD = '7708000002'"));
        window.LoadAllFromFolder(folder.path(), false);
        window.List->First();
        window.ToggleChecked();
        window.InnEdit->setText(QStringLiteral("7708000001"));
        window.ShowProcessingPage(0);
        QTest::qWait(50);
        window.grab().save(shots + QStringLiteral("/waste-smp-loader.png"));
    }
}

TEST_F(LoaderWindowsTest, ProcessingComplexFilesAreStagedAndTransferred)
{
    const auto write = [this](const char* name, const QString& text) {
        WriteTextFile(path(name), text);
        return path(name);
    };
    const QString titles = write("t.csv", QStringLiteral("h\nH1;2;2024;;;38.11;P;x;ООО Полное;ООО Н1;7709900001;;;;;;;1;0;0;\n"));
    const QString wastes = write("w.csv", QStringLiteral("h\nW1;Мусор;73310001724;\n"));
    const QString lines = write("l.csv", QStringLiteral("h\n1;H1;x;W1;4;0;2;") + QStringLiteral("0;").repeated(12) +
                                             QStringLiteral("x;x;Отход;3\n"));
    QStringList files{titles, wastes, lines};
    TLoadFromPTKWnd window(0);
    window.ChooseFile = [&files] { return files.takeFirst(); };
    EXPECT_FALSE(window.LoadExcelAct->isVisible());
    EXPECT_FALSE(window.UploadAct->isEnabled());
    window.LoadStep(0);
    EXPECT_EQ(window.ResultLabel->text(), QStringLiteral("Загрузка титульных листов завершена"));
    window.LoadStep(1);
    window.LoadStep(2);
    EXPECT_EQ(window.ResultLabel->text(), QStringLiteral("Загрузка отходов по предприятиям завершена"));
    EXPECT_EQ(window.CounterLabel->text(), QStringLiteral("Легенда:"));
    // the titles sort by a column of the grid, descending on the second click; other names are ignored
    window.SortTitles(QStringLiteral("SNAZ"));
    window.SortTitles(QStringLiteral("SNAZ"));
    window.SortTitles(QStringLiteral("ID; drop table B0002"));
    EXPECT_TRUE(window.Titles->SelectSQL().Text().endsWith(QStringLiteral("order by SNAZ desc")))
        << window.Titles->SelectSQL().Text().toStdString();
    ASSERT_EQ(window.Titles->RecordCount(), 1);
    EXPECT_EQ(window.Lines->RecordCount(), 1);
    EXPECT_EQ(window.Lines->FieldByName(QStringLiteral("KTV786"))->AsString(), QStringLiteral("73310001724"));
    ASSERT_TRUE(window.UploadAct->isEnabled());
    {
        MessageBoxWatch watch(QMessageBox::Yes);
        window.Upload();
        EXPECT_EQ(watch.Boxes, QStringList{QStringLiteral("Вопрос...|Загрузить отчеты 2-тп(отходы) в базу данных?")});
    }
    EXPECT_EQ(window.ResultLabel->text(), QStringLiteral("Перенос отчетов в базу завершен"));
    EXPECT_EQ(window.Titles->FieldByName(QStringLiteral("IS2TP"))->AsInteger(), 1);   // now drawn green
    EXPECT_EQ(DM->GetSqlValue(QStringLiteral("select count(*) from O2TPR2 where KODP = '7709900001'")), QStringLiteral("1"));
    if (const QString shots = qEnvironmentVariable("VESTRA_SCREENSHOTS"); !shots.isEmpty()) {
        window.resize(1100, 640);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        QTest::qWait(50);
        window.grab().save(shots + QStringLiteral("/waste-ptk-loader.png"));
    }

    // the workbook mode warns about a file of another kind
    TLoadFromPTKWnd workbook(1);
    const QString other = path("other.xls");
    WriteSmpWorkbook(other, {}, {});
    workbook.ChooseFile = [other] { return other; };
    MessageBoxWatch watch;
    workbook.LoadWorkbook();
    EXPECT_EQ(watch.Boxes, QStringList{QStringLiteral("Предупреждение...|Загружаемый файл не опознан как отчет 2-тп(отходы).\r\n"
                                                      "Убедитесь в правильности выбранного файла.")});
    EXPECT_FALSE(workbook.UploadAct->isEnabled());
}

}   // namespace

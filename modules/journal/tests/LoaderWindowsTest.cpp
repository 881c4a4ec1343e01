// The loader windows on the test database: files read into the staging grid and loaded, the
// comparison list of another database, and the region manager's drag.

#include "TattlerFixture.h"

#include "modules/journal/ui/GroroLoaderWnd.h"
#include "modules/journal/ui/KladrWindows.h"
#include "modules/journal/ui/PermitloadWnd.h"
#include "modules/journal/ui/RegManageWnd.h"
#include "modules/journal/ui/RulesWnd.h"
#include "modules/journal/ui/ScheduleLoaderWindows.h"
#include "modules/journal/ui/StagingGrid.h"
#include "modules/journal/ui/TattlerModuleData.h"
#include "modules/journal/ui/TerritoryLoaderWindows.h"
#include "modules/journal/ui/ZLoaderWnd.h"
#include "modules/journal/ui/WorkbookLoaderWindows.h"
#include "modules/waste/tests/MessageBoxWatch.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/data/kvMemoryData.h"
#include "shared/forms/TreeNodes.h"

#include "platform/data/Field.h"
#include "platform/host/Library.h"
#include "platform/sheet/XlsxWriter.h"
#include "platform/sheet/testing/TestWorkbook.h"
#include "platform/testing/TestPaths.h"
#include "platform/text/Encoding.h"
#include "platform/text/StringList.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

namespace tattler {

namespace {

// The return type is void because ASSERT_TRUE leaves the function with a plain return. The file is
// closed by QFile's destructor, so its contents are complete for the reader once the call is over.
void WriteWin1251(const QString& path, const QString& text)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(ToWin1251(text));
}

// The field's values of the rows a staging grid shows.
QStringList Shown(TStagingGrid& grid, const char* field)
{
    QStringList values;
    // The position is kept because the staging grids are linked and a test may step on from the
    // current row. Controls are off during the walk so the views do not follow it, and come back
    // on after the row is restored.
    const TBookmark here = grid.Data->GetBookmark();
    grid.Data->DisableControls();
    for (grid.Data->First(); !grid.Data->Eof(); grid.Data->Next())
        values << grid.Data->FieldByName(QString::fromLatin1(field))->AsString();
    grid.Data->GotoBookmark(here);
    grid.Data->EnableControls();
    return values;
}

// A workbook member of the frame: column 1 the code, column 2 the name.
class TWorkbookMember : public TClassifierLoaderWnd
{
public:
    TWorkbookMember()
        : TClassifierLoaderWnd(QStringLiteral("Книга"), QString(), QStringLiteral("xls-файлы (*.xls)"), {{"KOD", 10}, {"NAME", 50}})
    {
    }
    // Picks the status text for a workbook that cannot be opened: the error's own message after
    // "Ошибка: ", or one fixed line about the connection to Excel.
    TWorkbookErrorLine ErrorLine = TWorkbookErrorLine::Message;
    bool Read(const QString& fileName)
    {
        // The 6 is the run of rows with an empty key that ends the sheet. The callback appends a
        // row each time it runs, so rows without a key must not reach it, or the record count in
        // the test would be higher.
        return LoadFromExcel(fileName, {{1}, 1, 1, 6}, ErrorLine, [this](const TWorksheet& sheet, int row) {
            Staging->Append();
            Staging->FieldByName(QStringLiteral("KOD"))->SetAsString(sheet.CellText(row, 1));
            Staging->FieldByName(QStringLiteral("NAME"))->SetAsString(sheet.CellText(row, 2));
            Staging->Post();
        });
    }

protected:
    // The frame's hook has no result to return, so the tests call Read directly when they need to
    // know whether the file was taken.
    void ReadFile(const QString& fileName) override { Read(fileName); }
    void WriteRows() override {}
};

// Works like the journal's fixture, with a temporary folder added. GoogleTest builds a new fixture
// object for each test, so files written by one test are not there for the next and are removed
// when it ends.
class LoaderWindowsTest : public TattlerFixture
{
protected:
    static void SetUpTestSuite()
    {
        // Module data first, then the base set-up, which has to be called by name because this
        // function hides it.
        InstallTattlerModuleData();
        TattlerFixture::SetUpTestSuite();
    }
    QTemporaryDir folder;
};

}   // namespace

TEST_F(LoaderWindowsTest, OkatoFileIsReadShownByDifferenceAndLoadedOnce)
{
    const QString path = folder.filePath(QStringLiteral("okato.csv"));
    // The name may stand in the second or the third field, as the first two lines show. The third
    // line's code is just "03" and is not staged, so three lines give two records.
    WriteWin1251(path, QStringLiteral("\"03000000000\";\"Краснодарский край\";\n"
                                      "\"03401000000\";;\"Краснодар\"\n"
                                      "\"03\";\"Раздел\";\n"));
    // This code is already stored under the same name, which leaves Краснодар as the one row that
    // differs from the database.
    Exec({"insert into KLOKATO (KOD, NAME) values ('03000000000', 'Краснодарский край')"});
    TLoadOKATOWnd window;
    window.FileEdit->setText(folder.filePath(QStringLiteral("нет.csv")));
    {
        MessageBoxWatch watch;
        window.OpenFileButton->click();
        EXPECT_EQ(watch.Boxes, QStringList{QStringLiteral("Внимание...|Файл не найден")});
    }
    window.FileEdit->setText(path);
    window.OpenFileButton->click();
    EXPECT_EQ(window.Staging->RecordCount(), 2);
    window.DifferencesBox->setChecked(true);
    QStringList shown;
    for (window.Staging->First(); !window.Staging->Eof(); window.Staging->Next())
        shown.append(window.Staging->FieldByName(QStringLiteral("NAME"))->AsString());
    EXPECT_EQ(shown, QStringList{QStringLiteral("Краснодар")});
    // The box is cleared so that both staged rows are in view again before the load.
    window.DifferencesBox->setChecked(false);
    window.LoadButton->click();
    EXPECT_EQ(Count("select count(*) from KLOKATO where KOD starting '03'"), 2);
    // A repeated load must not double the rows: the count stays at 2, one stored beforehand and
    // one added by the first load.
    window.LoadButton->click();
    EXPECT_EQ(Count("select count(*) from KLOKATO where KOD starting '03'"), 2);
}

TEST_F(LoaderWindowsTest, WorkbookSheetEndsAtItsRunOfEmptyRows)
{
    const QString path = folder.filePath(QStringLiteral("book.xlsx"));
    {
        TXlsxWriter writer(path);
        writer.AddSheet(QStringLiteral("Лист1"));
        // Row 3 is left out on purpose: a single empty row is shorter than the run that ends the
        // sheet, so row 4 is still read.
        for (int row : {1, 2, 4})
            writer.WriteText(row, 1, QStringLiteral("К%1").arg(row));
        // A name without a code still counts as empty, because only the key column is looked at.
        // The run therefore starts at row 5 and not at row 6.
        writer.WriteText(5, 2, QStringLiteral("без кода"));
        writer.WriteText(11, 1, QStringLiteral("за пустыми"));
        writer.Close();
    }
    TWorkbookMember window;
    EXPECT_TRUE(window.Read(path));
    EXPECT_EQ(window.Staging->RecordCount(), 3);   // rows 5 to 10 are six empty keys: row 11 is not read
    EXPECT_EQ(window.StateLabel->text(), QStringLiteral("Чтение файла завершено"));
    {
        // Reading over staged rows asks first. With No the call returns false and the three rows
        // stay.
        MessageBoxWatch watch(QMessageBox::No);
        EXPECT_FALSE(window.Read(path));
        EXPECT_EQ(watch.Boxes, QStringList{QStringLiteral("Вопрос...|Загрузить данные заново? Текущая таблица будет очищена")});
    }
    EXPECT_EQ(window.Staging->RecordCount(), 3);

    const QString broken = folder.filePath(QStringLiteral("broken.xls"));
    WriteWin1251(broken, QStringLiteral("не книга"));
    // The table is emptied so that the question about reloading does not come up and the broken
    // file is really opened.
    window.Staging->EmptyTable();
    EXPECT_FALSE(window.Read(broken));
    EXPECT_TRUE(window.StateLabel->text().startsWith(QStringLiteral("Ошибка: "))) << qPrintable(window.StateLabel->text());
    window.ErrorLine = TWorkbookErrorLine::ExcelConnection;
    EXPECT_FALSE(window.Read(broken));
    EXPECT_EQ(window.StateLabel->text(), QStringLiteral("Ошибка подключения к Excel"));
    // A missing file is reported in a message box, unlike a broken one, which is reported in the
    // state label.
    MessageBoxWatch watch;
    EXPECT_FALSE(window.Read(folder.filePath(QStringLiteral("нет.xls"))));
    EXPECT_EQ(watch.Boxes, QStringList{QStringLiteral("Предупреждение...|Файл не найден")});
}

TEST_F(LoaderWindowsTest, TnvedGroupsFileLoadsItsEntries)
{
    const QString path = folder.filePath(QStringLiteral("TNVED2.TXT"));
    // The heading line is not staged. The stored code is the group padded with zeros to ten
    // digits, 05 giving 0500000000, and the capitals of the name are lowered after the first
    // letter.
    WriteWin1251(path, QStringLiteral("RAZDEL|GRUPPA|NAME|PRIM|\n"
                                      "02|05|ПРОДУКТЫ ЖИВОТНОГО ПРОИСХОЖДЕНИЯ||\n"
                                      "02|06|ДЕРЕВЬЯ|прим|\n"));
    TTNVEDLoaderWnd window(TTnvedKind::Groups);
    window.FileEdit->setText(path);
    window.OpenFileButton->click();
    EXPECT_EQ(window.Staging->RecordCount(), 2);
    window.LoadButton->click();
    EXPECT_EQ(window.StateLabel->text(), QStringLiteral("Загрузка классификатора завершена"));
    EXPECT_EQ(DM->GetSqlValue(QStringLiteral("select NAME from KLTNVED where KOD = '0500000000'")),
              QStringLiteral("Продукты животного происхождения"));
}

TEST_F(LoaderWindowsTest, OktmoWindowAppendsAGenerationPerLoad)
{
    const QString path = folder.filePath(QStringLiteral("oktmo.csv"));
    WriteWin1251(path, QStringLiteral("03;000;000;;;1;Краснодарский край;;;;;;\n"));
    TOKTMOLoaderWnd window;
    window.FileEdit->setText(path);
    window.OpenFileButton->click();
    EXPECT_EQ(window.StateLabel->text(), QStringLiteral("Чтение файла завершено"));
    window.LoadButton->click();
    // Here a second load adds rows instead of matching the stored ones, the opposite of the OKATO
    // window. The new generation is found by ORDER_NMB = 2.
    window.LoadButton->click();
    EXPECT_EQ(Count("select count(*) from KLOKTMO where KOD = '03000000'"), 2);
    EXPECT_EQ(DM->GetSqlValue(QStringLiteral("select OKATO from KLOKTMO where KOD = '03000000' and ORDER_NMB = 2")),
              QStringLiteral("0"));
}

TEST_F(LoaderWindowsTest, ComparisonListNamesMissingCodesAndOtherNames)
{
    TempDatabase other;
    // Three cases against the test database: 77 agrees, 50 has another name and 5002 is not there.
    // The list below therefore has two lines and none for 77.
    other.Exec(QStringLiteral("insert into KLREG (KOD, NAME, TIP, LEV) values ('77', 'г. Москва', 2, 0)"));
    other.Exec(QStringLiteral("insert into KLREG (KOD, NAME, TIP, LEV) values ('50', 'Подмосковье', 2, 0)"));
    other.Exec(QStringLiteral("insert into KLREG (KOD, NAME, TIP, LEV) values ('5002', 'Новый район', 4, 1)"));
    // The window opens this database by its path, so the rows have to be committed before it can
    // see them.
    other.Transaction().Commit();
    TxmlKLADRWnd window;
    window.FileEdit->setText(other.Path());
    window.RegionBox->setCurrentIndex(-1);
    window.OpenFile();
    EXPECT_EQ(window.TotalEdit->text(), QStringLiteral("3"));
    // This box shows 1 although WriteList returns 2, so the two figures do not count the same
    // thing.
    EXPECT_EQ(window.DifferencesEdit->text(), QStringLiteral("1"));
    const QString list = folder.filePath(QStringLiteral("loaded_kladr.sql"));
    EXPECT_EQ(window.WriteList(list), 2);
    TStringList lines;
    ASSERT_TRUE(lines.LoadFromFile(list));
    EXPECT_EQ(lines.ToQStringList(), (QStringList{QStringLiteral("один код и разные наименования 50 Подмосковье"),
                                                  QStringLiteral("нет такого кода 5002 Новый район")}));
    // With this limit and region 50 the total falls from 3 to 2: codes 50 and 5002 belong to the
    // region, 77 does not.
    window.LimitBox->setCurrentIndex(2);
    window.SelectRegion(QStringLiteral("50"));
    EXPECT_EQ(window.TotalEdit->text(), QStringLiteral("2"));
}

TEST_F(LoaderWindowsTest, RegionManagerMovesADraggedNode)
{
    // Other tests set this shared state, CurKODP among them, so it is cleared before the window is
    // built.
    CurRegion.clear();
    CurKODP.clear();
    TRegManageWnd window;
    window.FillTree();
    ASSERT_EQ(window.SubjView->topLevelItemCount(), 1);
    QTreeWidgetItem* root = window.SubjView->topLevelItem(0);
    EXPECT_EQ(root->text(0), QStringLiteral("Российская Федерация"));
    QTreeWidgetItem* moscow = nullptr;
    QTreeWidgetItem* region = nullptr;
    // The nodes are looked up by their text, so the test does not depend on the order of the
    // regions. Neither search word occurs in the other name.
    for (int i = 0; i < root->childCount(); ++i) {
        if (root->child(i)->text(0).contains(QStringLiteral("Москва")))
            moscow = root->child(i);
        if (root->child(i)->text(0).contains(QStringLiteral("Московская")))
            region = root->child(i);
    }
    ASSERT_TRUE(moscow && region);
    // Counted before the move, since the children leave the view with it. The last check on this
    // number shows that there was something to lose. After the move the node is reached through
    // moscow, not through the old pointer.
    const int before = region->childCount();
    window.MoveNode(region, moscow);
    ASSERT_EQ(moscow->childCount(), 1);
    EXPECT_TRUE(moscow->child(0)->text(0).contains(QStringLiteral("Московская")));
    EXPECT_EQ(moscow->child(0)->childCount(), 0);   // its children go from the view
    EXPECT_GT(before, 0);
    EXPECT_EQ(moscow->data(0, NodeImageIndexRole).toInt(), 43);
}

TEST_F(LoaderWindowsTest, WasteCatalogueWindowStagesLoadsAndBuildsTheRegionalCatalogue)
{
    const QString path = folder.filePath(QStringLiteral("fkko.xlsx"));
    // One code is typed with blanks and one without; both have to end up as eleven digits, 4 62
    // 200 01 51 5 becoming 46220001515. The other two sheets are empty and add nothing.
    ASSERT_TRUE(WriteTestWorkbook(path, {{"1", {{"4 62 200 01 51 5", "Лом меди"}, {"46220002515", "Лом латуни"}}},
                                         {"2", {}},
                                         {"3", {}}}));
    TLoadFKKOWnd window;
    EXPECT_TRUE(window.OnlyMissingBox->isChecked());
    window.FileEdit->setText(path);
    window.OpenFileButton->click();
    ASSERT_EQ(window.Staging->RecordCount(), 2);
    window.LoadButton->click();
    EXPECT_EQ(window.StateLabel->text(), QStringLiteral("Загрузка классификатора завершена"));
    EXPECT_EQ(Count("select count(*) from KLO786 where KTV in ('46220001515', '46220002515') and ISNEW = 1"), 2);
    // The blanks around the number are trimmed. Numbering of the regional catalogue runs from it:
    // 5000 is the heading row and the second staged waste lands on 5002.
    window.StartEdit->setText(QStringLiteral(" 5000 "));
    window.DoRKKOButton->click();
    EXPECT_EQ(window.StartEdit->text(), QStringLiteral("5000"));
    EXPECT_EQ(DM->GetSqlValue(QStringLiteral("select NAME from KLOR where KTV = '5000'")), QStringLiteral("NKTVName"));
    EXPECT_EQ(DM->GetSqlValue(QStringLiteral("select KTV786 from KLOR where KTV = '5002'")), QStringLiteral("46220002515"));
    {
        MessageBoxWatch watch;
        // Under the current ProgramPath there is no template, so printing ends in an error box and
        // no report.
        window.PrintButton->click();
        ASSERT_EQ(watch.Boxes.size(), 1);
        EXPECT_TRUE(watch.Boxes[0].startsWith(QStringLiteral("Ошибка...|Отсутствует шаблон "))) << qPrintable(watch.Boxes[0]);
    }
    // Beside the built module's templates and the bridge the staged list is printed.
    const QString programPath = ProgramPath;
    ProgramPath = QFileInfo(BuildPath(QStringLiteral("bin/jbridge.so"))).absolutePath() + QLatin1Char('/');
    {
        // With the second argument the watch also records windows, entered as "window|" and the
        // title. The short wait after the click lets the event loop bring the report up.
        MessageBoxWatch watch(QMessageBox::Ok, true);
        window.PrintButton->click();
        QTest::qWait(50);
        // the bridge shows the report under the template's title
        EXPECT_EQ(watch.Boxes, QStringList{QStringLiteral("window|Федеральный классификационный каталог отходов")});
    }
    // The handle is checked with ASSERT because the next line calls a function through it.
    // LastCall returns Windows-1251 text, which has to be decoded before comparing.
    ASSERT_NE(JbridgeHandle, nullptr);
    const QString call = FromWin1251(LibraryFunction<const char* (*)()>(JbridgeHandle, "LastCall")());
    EXPECT_TRUE(call.startsWith(QStringLiteral("print|") + ProgramPath + QStringLiteral("шаблоны/fkko.jdbr|"))) << qPrintable(call);
    ProgramPath = programPath;
}

TEST_F(LoaderWindowsTest, CommodityAndRecodingWindowsReadTheirModes)
{
    const QString path = folder.filePath(QStringLiteral("ok.xlsx"));
    // The group code is the part before the first dot, so 200.10.10 is stored with BKOD 200.
    ASSERT_TRUE(WriteTestWorkbook(path, TXlsSheetRows{{"Изделия", "200.10.10", "Прим."}}));
    TLoadOKDP2Wnd window(TCommodityClassifier::Ok0132014);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Загрузка ОК 013-2014 "));
    window.FileEdit->setText(path);
    window.OpenFileButton->click();
    window.LoadButton->click();
    EXPECT_EQ(DM->GetSqlValue(QStringLiteral("select BKOD from OK0132014 where KOD = '200.10.10'")), QStringLiteral("200"));

    const QString table = folder.filePath(QStringLiteral("conv.xlsx"));
    ASSERT_TRUE(WriteTestWorkbook(table, TXlsSheetRows{{"ОКПД 2", "", "ТН ВЭД"}, {"27.11", "Двигатели", "8501 10"}}));
    // The table names 27.11 while the stored code is the longer 27.11.10: the load has to reach
    // codes below the one given. The blank in "8501 10" is dropped on the way.
    Exec({"insert into KLOK034 (KOD, NAME) values ('27.11.10', 'Двигатели')"});
    TLoadConvWnd conv;
    conv.DirectionBox->setCurrentIndex(1);
    conv.FileEdit->setText(table);
    conv.OpenFileButton->click();
    ASSERT_EQ(conv.Staging->RecordCount(), 1);
    conv.LoadButton->click();
    EXPECT_EQ(DM->GetSqlValue(QStringLiteral("select KOD_TNVED from KLOK034 where KOD = '27.11.10'")), QStringLiteral("850110"));
}

TEST_F(LoaderWindowsTest, DisposalObjectWindowShowsObjectsAndLinksAndWritesThem)
{
    const QString path = folder.filePath(QStringLiteral("groro.xlsx"));
    // The second row leaves the object columns empty and so continues the object above it: one
    // object, two linked wastes. The state label counts the objects, hence 1.
    ASSERT_TRUE(WriteTestWorkbook(path, TXlsSheetRows{{"63-00010-Х-00100-010120", "Полигон ТКО", "хранение",
                                                       "7 33 100 01 72 4 Мусор"},
                                                      {"", "", "", "4 05 122 02 60 5 Бумага"}}));
    TGROROLoaderWnd window;
    window.FileEdit->setText(path);
    window.OpenFileButton->click();
    EXPECT_EQ(window.Staging->RecordCount(), 1);
    EXPECT_EQ(window.LinkStaging->RecordCount(), 2);
    EXPECT_EQ(window.StateLabel->text(), QStringLiteral("Загружено 1 строк"));
    window.KindBox->setCurrentIndex(2);
    window.LoadButton->click();
    EXPECT_EQ(window.StateLabel->text(), QStringLiteral("Загрузка классификатора отходоп по ГРОРО завершена"));
    EXPECT_EQ(Count("select count(*) from KLGRORO_WASTES where GRORO = '63-00010-Х-00100-010120'"), 2);
    EXPECT_EQ(DM->GetSqlValue(QStringLiteral("select KOR from KLGRORO where GRORO = '63-00010-Х-00100-010120'")),
              QStringLiteral("8"));
}

TEST_F(LoaderWindowsTest, RulesWindowCreatesFormatsOfItsKindAndStoresTheirColumns)
{
    // Numbering depends on the formats already stored, so the table is emptied first. This kind
    // then starts at 5000 and the second insert gives 5001, which becomes the current row.
    Exec({"delete from PAYMENT_XLS_FORMATS"});
    TRulesWnd window(TFormatKind::AirSources, QStringLiteral("-1"));
    EXPECT_FALSE(window.ModeBox->isHidden());
    window.InsertButton->click();
    window.InsertButton->click();
    ASSERT_EQ(window.Formats->RecordCount(), 2);
    EXPECT_EQ(window.CurrentFormat(), 5001);
    // MODE 0: the release-source page alone, without tabs.
    EXPECT_TRUE(window.Pages->isTabVisible(0));
    EXPECT_FALSE(window.Pages->isTabVisible(1));
    EXPECT_TRUE(window.Pages->tabBar()->isHidden());
    window.FieldEdit(0, QStringLiteral("COL07"))->setValue(7);
    window.Formats->Edit();   // renamed in the grid: stored on Enter
    window.Formats->FieldByName(QStringLiteral("NAME"))->SetAsString(QStringLiteral("Инвентаризация"));
    // The window must be shown, or the grid cannot take the focus that the key press needs.
    window.show();
    window.FormatGrid->setFocus();
    QTest::keyClick(window.FormatGrid, Qt::Key_Return);
    EXPECT_EQ(window.Formats->State(), dsBrowse);
    window.ModeBox->setCurrentIndex(0);
    // QComboBox emits activated only for a user's choice, not for setCurrentIndex, so the test
    // sends the signal itself. Index 0 stands for MODE 1, as the rules read below confirm.
    emit window.ModeBox->activated(0);
    EXPECT_TRUE(window.Pages->isTabVisible(1));
    EXPECT_FALSE(window.Pages->tabBar()->isHidden());
    // The rules are read back from the database, not from the window, which shows that the edits
    // were stored without a separate save.
    const std::optional<TLoadRules> rules = ReadLoadRules(*DM, QStringLiteral("5001"));
    ASSERT_TRUE(rules);
    EXPECT_EQ(rules->Column(7), 7);
    EXPECT_EQ(rules->Mode, 1);
    EXPECT_EQ(LoadFormatName(*DM, QStringLiteral("5001")), QStringLiteral("Инвентаризация"));
    window.ChooseButton->click();
    EXPECT_EQ(window.ChosenId, QStringLiteral("5001"));

    // The two formats of the other kind are still in the table, yet this window lists none: each
    // kind sees its own and numbers from its own start, here 4000.
    TRulesWnd schedules(TFormatKind::EmissionSchedule, QString());
    EXPECT_TRUE(schedules.ModeBox->isHidden());
    EXPECT_EQ(schedules.Formats->RecordCount(), 0);
    schedules.InsertButton->click();
    EXPECT_EQ(schedules.CurrentFormat(), 4000);
    EXPECT_TRUE(schedules.Pages->isTabVisible(4));
    {
        MessageBoxWatch watch(QMessageBox::Yes);
        schedules.DeleteButton->click();
        EXPECT_EQ(watch.Boxes, QStringList{QStringLiteral("Вопрос...|Удалить Укажите наименование формата")});
    }
    // Deleting a format has to take its column rules along, or they would be left without an
    // owner.
    EXPECT_EQ(Count("select count(*) from PAYMENT_XLS_RULES where IDM = 4000"), 0);
    // Leaving without a choice gives "-1", even though the window was opened with an empty id.
    schedules.BackButton->click();
    EXPECT_EQ(schedules.ChosenId, QStringLiteral("-1"));
}

TEST_F(LoaderWindowsTest, AirSourcesWindowReadsThroughItsFormatAndWritesTheInventory)
{
    const int format = CreateLoadFormat(*DM, TFormatKind::AirSources, QStringLiteral("Инвентаризация"));
    // Each COL field holds the number of a sheet column. COL07 = 3 therefore takes the pollutant
    // from the third cell of the release sheet, "0301", which is staged as 301. ROW is quoted
    // because it is an SQL keyword.
    DM->ExecSql(QStringLiteral("update PAYMENT_XLS_RULES set MODE = 1, WORKSHEET = 1, \"ROW\" = 1, CNT = 2, COL = 1, "
                               "COL11 = 1, COL12 = 2, COL03 = 1, COL04 = 2, COL07 = 3, COL09 = 4, COL26 = 5 where IDM = ?"),
                {format});
    const QString path = folder.filePath(QStringLiteral("sources.xlsx"));
    ASSERT_TRUE(WriteTestWorkbook(path, {{"Выделение", {{"0001", "Котел", "0301", "2", "1"}, {"0002", "Печь", "0337", "1", "2"}}},
                                         {"Выбросы", {{"1", "Труба"}, {"2", "Дефлектор"}}}}));
    TPermitloadWnd window;
    EXPECT_EQ(window.NatureUserLabel->text(), QStringLiteral("АО \"Демохимзавод\""));
    EXPECT_FALSE(window.ExtendedBox->isEnabled());   // no extended project
    EXPECT_TRUE(window.ClearBox->isChecked());
    EXPECT_FALSE(window.WriteButton->isEnabled());
    window.FormatId = QString::number(format);
    window.FileEdit->setText(path);
    window.LoadFileButton->click();
    EXPECT_EQ(window.EmissionGrid->Data->RecordCount(), 2);
    // RecordCount covers all staged rows, while the walks below meet only those linked to the
    // current source: 2 here, one at a time there.
    EXPECT_EQ(window.ReleaseGrid->Data->RecordCount(), 2);
    // linked: the first source's release source and its pollutant, then the second's
    EXPECT_EQ(Shown(*window.ReleaseGrid, "IN_"), QStringList{QStringLiteral("0001")});
    EXPECT_EQ(Shown(*window.PollutantGrid, "KDZV"), QStringList{QStringLiteral("301")});
    // Moving the source row alone must change both dependent grids.
    window.EmissionGrid->Data->Next();
    EXPECT_EQ(Shown(*window.ReleaseGrid, "IN_"), QStringList{QStringLiteral("0002")});
    EXPECT_EQ(Shown(*window.PollutantGrid, "KDZV"), QStringList{QStringLiteral("337")});
    EXPECT_EQ(window.StateLabel->text(), QStringLiteral("Загружено окончена"));
    ASSERT_TRUE(window.WriteButton->isEnabled());
    window.WriteButton->click();
    EXPECT_EQ(window.StateLabel->text(), QStringLiteral("Загрузка данных в базу завершена"));
    EXPECT_EQ(Count("select count(*) from B0302 where KODP = '0000001' and YEAR_ = 0"), 2);
    EXPECT_EQ(Count("select count(*) from B03011 where KODP = '0000001'"), 2);
    // The section now holds data, so a second write asks first; answering No leaves the two rows
    // as they were.
    MessageBoxWatch watch(QMessageBox::No);
    window.WriteButton->click();
    ASSERT_EQ(watch.Boxes.size(), 1);
    EXPECT_TRUE(watch.Boxes[0].startsWith(QStringLiteral("Вопрос...|У природопользователя уже заполнен раздел")));
    EXPECT_EQ(Count("select count(*) from B0302 where KODP = '0000001' and YEAR_ = 0"), 2);
}

TEST_F(LoaderWindowsTest, ApplicationsWindowReadsAFolderAndAddsTheNatureUsers)
{
    // A folder of its own, because the window reads a whole folder and this one must hold nothing
    // but the single application.
    QTemporaryDir applications;
    // The form is just large enough for the two cells used. Indexes count from zero, so [9][5] is
    // cell F10 and [18][20] is cell U19.
    TXlsSheetRows form(19, QStringList(21));
    form[9][5] = QStringLiteral("ООО \"Заявитель\"");
    form[18][20] = QStringLiteral("7710000009");
    ASSERT_TRUE(WriteTestWorkbook(applications.filePath(QStringLiteral("1.xlsx")), form));
    TZLoaderWnd window;
    EXPECT_EQ(window.RegionLabel->text(), QStringLiteral("г. Москва"));
    EXPECT_FALSE(window.ReadButton->isEnabled());
    // Entering any text enables the button, which is needed here: click does nothing on a disabled
    // button.
    window.FolderEdit->setText(applications.filePath(QStringLiteral("нет")));
    {
        MessageBoxWatch watch;
        window.ReadButton->click();
        EXPECT_EQ(watch.Boxes, QStringList{QStringLiteral("Внимание...|Файл не найден")});
    }
    window.FolderEdit->setText(applications.path());
    window.ReadButton->click();
    EXPECT_EQ(Shown(*window.Grid, "SNAZ"), QStringList{QStringLiteral("ООО \"Заявитель\"")});
    ASSERT_TRUE(window.WriteButton->isEnabled());
    window.WriteButton->click();
    EXPECT_EQ(window.StateLabel->text(), QStringLiteral("Загрузка данных в базу завершена"));
    EXPECT_EQ(Count("select count(*) from SPISOKKR where KODP = '7710000009' and NGDU = '77'"), 1);
}

TEST_F(LoaderWindowsTest, ScheduleWindowsWriteTheScheduleOfTheStoredSources)
{
    // The schedule is written onto sources that already exist: source 1 with release source 0001
    // and pollutant 301. The workbook row below names the same three.
    Exec({"insert into B0002 (KOD, SNAZ) values ('0000031', 'Котельная 31')",
          "insert into B0302 (KODP, YEAR_, NIZ, REG) values ('0000031', 0, 1, '77')",
          "insert into B0101 (ID, KODP, YEAR_, NIZ, IN_) values (93101, '0000031', 0, 1, '0001')",
          "insert into B03011 (KODP, ID, KV, KDZV) values ('0000031', 93101, -1, '301')"});
    // Set before the windows are built, because they show this nature user's name from the start.
    CurKODP = QStringLiteral("0000031");
    // A: source, B: its name, C: release source, D: method, E: pollutant, F: periodicity.
    const QString book = folder.filePath(QStringLiteral("schedule.xlsx"));
    ASSERT_TRUE(WriteTestWorkbook(book, TXlsSheetRows{{"1", "Труба", "0001", "12", "0301", "раз в год"}}));

    const int airFormat = CreateLoadFormat(*DM, TFormatKind::AirSchedule, QStringLiteral("График"));
    DM->ExecSql(QStringLiteral("update PAYMENT_XLS_RULES set WORKSHEET = 1, COL = 1, COL11 = 1, COL12 = 2, COL03 = 3, "
                               "COL02 = 4, COL07 = 5, COL01 = 6 where IDM = ?"),
                {airFormat});
    TPermitloadPGWnd air;
    EXPECT_EQ(air.NatureUserLabel->text(), QStringLiteral("Котельная 31"));
    EXPECT_FALSE(air.UnionBox->isChecked());
    air.FormatId = QString::number(airFormat);
    air.FileEdit->setText(book);
    air.LoadFileButton->click();
    EXPECT_EQ(Shown(*air.ReleaseGrid, "KODR"), QStringList{QStringLiteral("12")});
    ASSERT_TRUE(air.WriteButton->isEnabled());
    air.WriteButton->click();
    EXPECT_EQ(DM->GetSqlValue(QStringLiteral("select KOD || '/' || KODR from B0101 where ID = 93101")), QStringLiteral("4/12"));

    const int pdvFormat = CreateLoadFormat(*DM, TFormatKind::EmissionSchedule, QStringLiteral("ПДВ"));
    // The same workbook is read through another column map. COL03 is not set here, unlike in the
    // format above, since this schedule is checked by source and pollutant.
    DM->ExecSql(QStringLiteral("update PAYMENT_XLS_RULES set WORKSHEET = 1, COL = 1, COL11 = 1, COL12 = 2, COL02 = 4, "
                               "COL07 = 5, COL01 = 6 where IDM = ?"),
                {pdvFormat});
    TPDVPlanLoaderWnd pdv;
    EXPECT_EQ(pdv.LaboratoryLabel->text(), QStringLiteral("Выберите лабораторию"));
    pdv.Laboratory = QStringLiteral("7");
    pdv.FormatId = QString::number(pdvFormat);
    pdv.FileEdit->setText(book);
    pdv.LoadFileButton->click();
    EXPECT_EQ(Shown(*pdv.ControlGrid, "KDZV"), QStringList{QStringLiteral("301")});
    pdv.WriteButton->click();
    EXPECT_EQ(Count("select count(*) from MONTLAB where KODP = '0000031' and NSVID = 7"), 1);
    // This query returns the value of KHA and not a number of rows, so the 1 is the stored field
    // itself.
    EXPECT_EQ(Count("select KHA from B0302 where KODP = '0000031' and NIZ = 1"), 1);
    EXPECT_EQ(GetPrevLaboratory(*DM), QStringLiteral("7"));

    // No sources were stored for this code in the test. The schedule is copied from the other
    // window so that writing can be tried without reading a file.
    CurKODP = QStringLiteral("0000039");
    TPDVPlanLoaderWnd stranger;
    // Shown first, so that the last check means the window closed itself and not that it was never
    // open.
    stranger.show();
    stranger.Schedule = pdv.Schedule;
    MessageBoxWatch watch;
    stranger.WriteButton->click();
    ASSERT_EQ(watch.Boxes.size(), 1);
    EXPECT_TRUE(watch.Boxes[0].startsWith(QStringLiteral("Вопрос...|У природопользователя не заполнен раздел")));
    EXPECT_FALSE(stranger.isVisible());
}

TEST_F(LoaderWindowsTest, RulesWindowNamesTheFocusedColumnAndEnterMovesToTheNextField)
{
    Exec({"delete from PAYMENT_XLS_FORMATS"});
    TRulesWnd window(TFormatKind::AirSchedule, QString());
    window.InsertButton->click();
    window.show();
    window.FormatGrid->setFocus();
    // The wait must outlast the idle update of the status bar; checking at once could still find
    // the earlier text.
    QTest::qWait(400);   // the status bar follows the focus as the window idles
    EXPECT_EQ(window.StatusPanel->text(), QStringLiteral("Наименование формата"));
    QTest::keyClick(window.FormatGrid, Qt::Key_Insert);   // a second format, by the grid's key
    EXPECT_EQ(window.Formats->RecordCount(), 2);
    QSpinBox* sheet = window.FieldEdit(2, QStringLiteral("WORKSHEET"));
    sheet->setFocus();
    QTest::qWait(400);
    EXPECT_EQ(window.StatusPanel->text(), QStringLiteral("Лист:"));
    // Enter in a field passes the focus on to COL, the next one, whereas in the format grid it
    // stores the row.
    QTest::keyClick(sheet, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), window.FieldEdit(2, QStringLiteral("COL")));
}

}   // namespace tattler

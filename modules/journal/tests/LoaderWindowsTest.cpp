// The loader windows on the test database: files read into the staging grid and loaded, the
// comparison list of another database, and the region manager's drag.

#include "TattlerFixture.h"

#include "modules/journal/ui/KladrWindows.h"
#include "modules/journal/ui/RegManageWnd.h"
#include "modules/journal/ui/TattlerModuleData.h"
#include "modules/journal/ui/TerritoryLoaderWindows.h"
#include "modules/waste/tests/MessageBoxWatch.h"

#include "shared/data/kvMemoryData.h"
#include "shared/forms/TreeNodes.h"

#include "platform/sheet/XlsxWriter.h"
#include "platform/text/Encoding.h"
#include "platform/text/StringList.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeWidget>

namespace tattler {

namespace {

void WriteWin1251(const QString& path, const QString& text)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(ToWin1251(text));
}

// A workbook member of the frame: column 1 the code, column 2 the name.
class TWorkbookMember : public TClassifierLoaderWnd
{
public:
    TWorkbookMember()
        : TClassifierLoaderWnd(QStringLiteral("Книга"), QString(), QStringLiteral("xls-файлы (*.xls)"), {{"KOD", 10}, {"NAME", 50}})
    {
    }
    TWorkbookErrorLine ErrorLine = TWorkbookErrorLine::Message;
    bool Read(const QString& fileName)
    {
        return LoadFromExcel(fileName, {{1}, 1, 1, 6}, ErrorLine, [this](const TWorksheet& sheet, int row) {
            Staging->Append();
            Staging->FieldByName(QStringLiteral("KOD"))->SetAsString(sheet.CellText(row, 1));
            Staging->FieldByName(QStringLiteral("NAME"))->SetAsString(sheet.CellText(row, 2));
            Staging->Post();
        });
    }

protected:
    void ReadFile(const QString& fileName) override { Read(fileName); }
    void WriteRows() override {}
};

class LoaderWindowsTest : public TattlerFixture
{
protected:
    static void SetUpTestSuite()
    {
        InstallTattlerModuleData();
        TattlerFixture::SetUpTestSuite();
    }
    QTemporaryDir folder;
};

}   // namespace

TEST_F(LoaderWindowsTest, OkatoFileIsReadShownByDifferenceAndLoadedOnce)
{
    const QString path = folder.filePath(QStringLiteral("okato.csv"));
    WriteWin1251(path, QStringLiteral("\"03000000000\";\"Краснодарский край\";\n"
                                      "\"03401000000\";;\"Краснодар\"\n"
                                      "\"03\";\"Раздел\";\n"));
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
    window.DifferencesBox->setChecked(false);
    window.LoadButton->click();
    EXPECT_EQ(Count("select count(*) from KLOKATO where KOD starting '03'"), 2);
    window.LoadButton->click();
    EXPECT_EQ(Count("select count(*) from KLOKATO where KOD starting '03'"), 2);
}

TEST_F(LoaderWindowsTest, WorkbookSheetEndsAtItsRunOfEmptyRows)
{
    const QString path = folder.filePath(QStringLiteral("book.xlsx"));
    {
        TXlsxWriter writer(path);
        writer.AddSheet(QStringLiteral("Лист1"));
        for (int row : {1, 2, 4})
            writer.WriteText(row, 1, QStringLiteral("К%1").arg(row));
        writer.WriteText(5, 2, QStringLiteral("без кода"));
        writer.WriteText(11, 1, QStringLiteral("за пустыми"));
        writer.Close();
    }
    TWorkbookMember window;
    EXPECT_TRUE(window.Read(path));
    EXPECT_EQ(window.Staging->RecordCount(), 3);   // rows 5 to 10 are six empty keys: row 11 is not read
    EXPECT_EQ(window.StateLabel->text(), QStringLiteral("Чтение файла завершено"));
    {
        MessageBoxWatch watch(QMessageBox::No);
        EXPECT_FALSE(window.Read(path));
        EXPECT_EQ(watch.Boxes, QStringList{QStringLiteral("Вопрос...|Загрузить данные заново? Текущая таблица будет очищена")});
    }
    EXPECT_EQ(window.Staging->RecordCount(), 3);

    const QString broken = folder.filePath(QStringLiteral("broken.xls"));
    WriteWin1251(broken, QStringLiteral("не книга"));
    window.Staging->EmptyTable();
    EXPECT_FALSE(window.Read(broken));
    EXPECT_TRUE(window.StateLabel->text().startsWith(QStringLiteral("Ошибка: "))) << qPrintable(window.StateLabel->text());
    window.ErrorLine = TWorkbookErrorLine::ExcelConnection;
    EXPECT_FALSE(window.Read(broken));
    EXPECT_EQ(window.StateLabel->text(), QStringLiteral("Ошибка подключения к Excel"));
    MessageBoxWatch watch;
    EXPECT_FALSE(window.Read(folder.filePath(QStringLiteral("нет.xls"))));
    EXPECT_EQ(watch.Boxes, QStringList{QStringLiteral("Предупреждение...|Файл не найден")});
}

TEST_F(LoaderWindowsTest, TnvedGroupsFileLoadsItsEntries)
{
    const QString path = folder.filePath(QStringLiteral("TNVED2.TXT"));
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
    window.LoadButton->click();
    EXPECT_EQ(Count("select count(*) from KLOKTMO where KOD = '03000000'"), 2);
    EXPECT_EQ(DM->GetSqlValue(QStringLiteral("select OKATO from KLOKTMO where KOD = '03000000' and ORDER_NMB = 2")),
              QStringLiteral("0"));
}

TEST_F(LoaderWindowsTest, ComparisonListNamesMissingCodesAndOtherNames)
{
    TempDatabase other;
    other.Exec(QStringLiteral("insert into KLREG (KOD, NAME, TIP, LEV) values ('77', 'г. Москва', 2, 0)"));
    other.Exec(QStringLiteral("insert into KLREG (KOD, NAME, TIP, LEV) values ('50', 'Подмосковье', 2, 0)"));
    other.Exec(QStringLiteral("insert into KLREG (KOD, NAME, TIP, LEV) values ('5002', 'Новый район', 4, 1)"));
    other.Transaction().Commit();
    TxmlKLADRWnd window;
    window.FileEdit->setText(other.Path());
    window.RegionBox->setCurrentIndex(-1);
    window.OpenFile();
    EXPECT_EQ(window.TotalEdit->text(), QStringLiteral("3"));
    EXPECT_EQ(window.DifferencesEdit->text(), QStringLiteral("1"));
    const QString list = folder.filePath(QStringLiteral("loaded_kladr.sql"));
    EXPECT_EQ(window.WriteList(list), 2);
    TStringList lines;
    ASSERT_TRUE(lines.LoadFromFile(list));
    EXPECT_EQ(lines.ToQStringList(), (QStringList{QStringLiteral("один код и разные наименования 50 Подмосковье"),
                                                  QStringLiteral("нет такого кода 5002 Новый район")}));
    window.LimitBox->setCurrentIndex(2);
    window.SelectRegion(QStringLiteral("50"));
    EXPECT_EQ(window.TotalEdit->text(), QStringLiteral("2"));
}

TEST_F(LoaderWindowsTest, RegionManagerMovesADraggedNode)
{
    CurRegion.clear();
    CurKODP.clear();
    TRegManageWnd window;
    window.FillTree();
    ASSERT_EQ(window.SubjView->topLevelItemCount(), 1);
    QTreeWidgetItem* root = window.SubjView->topLevelItem(0);
    EXPECT_EQ(root->text(0), QStringLiteral("Российская Федерация"));
    QTreeWidgetItem* moscow = nullptr;
    QTreeWidgetItem* region = nullptr;
    for (int i = 0; i < root->childCount(); ++i) {
        if (root->child(i)->text(0).contains(QStringLiteral("Москва")))
            moscow = root->child(i);
        if (root->child(i)->text(0).contains(QStringLiteral("Московская")))
            region = root->child(i);
    }
    ASSERT_TRUE(moscow && region);
    const int before = region->childCount();
    window.MoveNode(region, moscow);
    ASSERT_EQ(moscow->childCount(), 1);
    EXPECT_TRUE(moscow->child(0)->text(0).contains(QStringLiteral("Московская")));
    EXPECT_EQ(moscow->child(0)->childCount(), 0);   // its children go from the view
    EXPECT_GT(before, 0);
    EXPECT_EQ(moscow->data(0, NodeImageIndexRole).toInt(), 43);
}

}   // namespace tattler

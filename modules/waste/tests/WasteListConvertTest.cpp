// The conversion of a package's waste list: pairs and their numbering, the rewriting of the
// package's tables, the deletion of its files, and the window's rules of analysis.
//   QT_QPA_PLATFORM=offscreen build/bin/limit_imports_tests --gtest_filter='WasteListConvert*'

#include "MessageBoxWatch.h"
#include "Packages2tp.h"
#include "WasteFixture.h"

#include "modules/waste/core/imports/WasteListConvert.h"
#include "modules/waste/ui/imports/WasteListConvertWnd.h"

#include "shared/data/DSToXML.h"
#include "shared/data/kvMemoryData.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/Field.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

TEST(WasteListConvertTest, PairsKeepTheirNumbersAndRefuseAPairedWaste)
{
    TWastePairs pairs;
    EXPECT_TRUE(pairs.Pair("a", "x"));
    EXPECT_FALSE(pairs.Pair("a", "y"));
    EXPECT_FALSE(pairs.Pair("b", "x"));
    EXPECT_TRUE(pairs.Pair("b", "y"));
    EXPECT_EQ(pairs.OfExisting("y"), 2);
    EXPECT_TRUE(pairs.Unpair("a"));
    EXPECT_EQ(pairs.OfExisting("x"), 0);
    // after every pair is removed the numbering goes on
    pairs.Clear();
    EXPECT_TRUE(pairs.IsEmpty());
    EXPECT_TRUE(pairs.Pair("c", "z"));
    EXPECT_EQ(pairs.OfIncoming("c"), 3);
    // equal identifiers pair up, skipping wastes paired already
    PairEqualIdentifiers(pairs, {"c", "d", "e"}, {"c", "d"});
    EXPECT_EQ(pairs.ExistingOf("c"), "z");
    EXPECT_EQ(pairs.OfIncoming("d"), 4);
    EXPECT_EQ(pairs.OfIncoming("e"), 0);
    EXPECT_EQ(pairs.Replacements(), (QHash<QString, QString>{{"c", "z"}}));
}

void Write(const QString& path, const QString& text)
{
    QFile out(path);
    out.open(QIODevice::WriteOnly);
    out.write(ToWin1251(text));
}

QStringList Column(const QString& path, const char* field)
{
    TDataPacket packet(path);
    packet.Open();
    QStringList values;
    while (packet.NextRow())
        values << packet.GetFieldValue(QLatin1String(field));
    return values;
}

class WasteListConvertWndTest : public WasteFixture
{
public:
    void SetUp() override
    {
        UseHeadEnterprise();
        ASSERT_TRUE(folder.isValid());
        DM->ExecSql("update or insert into KLOTX (ID, KODP, KTV, NAME) values (73, '0000001', '1', 'Лом') matching (ID)");
        path = folder.path() + QLatin1Char('/');
        Write(path + "TableList.inf",
              "Code=56\r\nTables=4\r\nTable1=klotx.xml\r\nTable2=lim_phsv.xml\r\nTable3=missing.xml\r\nTable4=../outside.xml\r\n");
        Write(path + "klotx.xml",
              TestPacket({"ID", "KODP", "KTV", "NAME"}, {"ID=\"72\" KODP=\"0000001\" KTV=\"40211001624\" NAME=\"Спецодежда\"",
                                                         "ID=\"5555\" KODP=\"0000001\" KTV=\"2\" NAME=\"Лом черных металлов\""}));
        Write(path + "lim_phsv.xml", TestPacket({"ID", "ID_WASTE", "NAME"}, {"ID=\"1\" ID_WASTE=\"5555\" NAME=\"Цех\"",
                                                                            "ID=\"2\" ID_WASTE=\"72\" NAME=\"Склад\""}));
        Write(folder.path() + "/../outside.xml", "keep");
    }
    void TearDown() override
    {
        QFile::remove(folder.path() + "/../outside.xml");
        FreeDataModule();
    }

    static int Rows(TkvMemoryData* list) { return list->RecordCount(); }

    QTemporaryDir folder;
    QString path;
};

TEST_F(WasteListConvertWndTest, RulesPairsAndConversionRewriteThePackage)
{
    TWasteListConvertWnd window(path);
    window.LoadLists(0);
    // rule 0: the incoming waste the database lacks beside the enterprise's wastes the package lacks
    EXPECT_EQ(Rows(window.Loaded), 1);
    EXPECT_EQ(window.Loaded->FieldByName("ID")->AsString(), "5555");
    EXPECT_EQ(Rows(window.Existing), 1);
    window.CheckAct->trigger();
    EXPECT_EQ(window.PairEdit->text(), "1");
    window.Loaded->First();
    EXPECT_EQ(window.Loaded->FieldByName("MARK")->AsString(), "1");

    {
        MessageBoxWatch no(QMessageBox::No);
        window.Rules[1]->click();
        EXPECT_EQ(no.Boxes, QStringList{"Вопрос...|Вы действительно хотите перезагрузить справочник отходов для анализа?"});
    }
    EXPECT_TRUE(window.Rules[0]->isChecked());
    EXPECT_EQ(Rows(window.Loaded), 1);
    {
        MessageBoxWatch yes(QMessageBox::Yes);
        window.Rules[1]->click();
    }
    // rule 1 pairs the equal identifier under the next number and keeps the pair made by hand
    EXPECT_EQ(Rows(window.Loaded), 2);
    EXPECT_EQ(window.Pairs.OfIncoming("72"), 2);
    EXPECT_EQ(window.Pairs.ExistingOf("5555"), "73");
    {
        MessageBoxWatch warning;
        window.Loaded->First();
        window.CheckAct->trigger();
        EXPECT_EQ(warning.Boxes, QStringList{"Внимание!|Уже сгруппированные отходы повторно отмечать нельзя"});
    }

    MessageBoxWatch yes(QMessageBox::Yes);
    window.ConvertAct->trigger();
    EXPECT_TRUE(window.Converted);
    EXPECT_EQ(Column(path + "lim_phsv.xml", "ID_WASTE"), (QStringList{"73", "72"}));
    EXPECT_EQ(Column(path + "lim_phsv.xml", "NAME"), (QStringList{"Цех", "Склад"}));
    QFile written(path + "klotx.xml");
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const QByteArray bytes = written.readAll();
    EXPECT_TRUE(bytes.contains("windows-1251"));
    EXPECT_TRUE(bytes.contains(ToWin1251(QStringLiteral("Лом черных металлов"))));
}

TEST_F(WasteListConvertWndTest, CancelDeletesThePackageFilesInsideItsFolder)
{
    TWasteListConvertWnd window(path);
    window.LoadLists(0);
    window.CancelAct->trigger();
    EXPECT_FALSE(window.Converted);
    for (const char* file : {"TableList.inf", "klotx.xml", "lim_phsv.xml"})
        EXPECT_FALSE(QFile::exists(path + file)) << file;
    EXPECT_TRUE(QFile::exists(folder.path() + "/../outside.xml"));
}

TEST_F(WasteListConvertWndTest, ListsShareTheWidthAndTheStatusNamesTheColumn)
{
    TWasteListConvertWnd window(path);
    window.LoadLists(0);
    window.resize(1101, 700);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // (1101 - 100) / 2 to the nearest pixel, the name column taking what the others leave
    for (QWidget* list : window.Halves)
        EXPECT_NEAR(list->width(), 500.5, 0.5);
    TKVGrid* grid = window.LoadedGrid;
    int others = 0;
    for (int column = 0; column < grid->Columns().Count(); ++column)
        if (column != 4)
            others += grid->ColumnWidth(column);
    EXPECT_NEAR(others + grid->ColumnWidth(4), grid->viewport()->width(), 12);

    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    grid->setFocus();
    grid->SetSelectedIndex(1);
    QTest::qWait(10);
    EXPECT_EQ(window.StatusPanels[0]->text(), QStringLiteral("Наименование графы:"));
    EXPECT_EQ(window.StatusPanels[1]->text(), QStringLiteral("Код отхода по РККО"));
}

}   // namespace

// The navigator window, the summation of subdivision projects, project copying and picking, the
// justification materials, the data summary and the fee package comparison, offscreen against the
// test database.

#include "EngineReportCapture.h"
#include "MessageBoxWatch.h"
#include "WasteFixture.h"

#include "modules/waste/ui/copy/ProjectCopyWnd.h"
#include "modules/waste/ui/copy/SelectProjectWnd.h"
#include "modules/waste/ui/host/ComparisonWnd.h"
#include "modules/waste/ui/host/DockWnd.h"
#include "modules/waste/ui/host/PackageExchange.h"
#include "modules/waste/ui/host/TotallInfoWnd.h"
#include "modules/waste/ui/materials/MaterialWindows.h"
#include "modules/waste/ui/project/AbstractWnd.h"
#include "modules/waste/ui/summation/SubDivisionSumWnd.h"
#include "modules/waste/ui/WasteTrees.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/forms/DTree.h"
#include "shared/forms/TreeNodes.h"
#include "shared/grids/KVGrid.h"

#include "platform/testing/TestPaths.h"
#include "platform/text/Encoding.h"
#include "platform/zip/ZLIBArchive.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidgetItemIterator>

using namespace waste;

namespace {

class HostWindowsTest : public WasteFixture
{
public:
    static void SetUpTestSuite()
    {
        WasteFixture::SetUpTestSuite();
        for (const char* statement : {
                 "insert into KLREG (KOD, NAME, TIP, OKATO) values ('46245', 'Ногинский район', 3, '46239000000')",
                 "insert into LIM_TIT (ID, KODP, REG, YEAR_, GOD_END, PNAZ, FIOR, REGION, NOTE) values "
                 "(30, '0000001', '46', 2023, 2027, 'АО \"Демохимзавод\"', 'Петров П.П.', 'г. Балашиха', 'сводный')",
                 "insert into LIM_TIT (ID, KODP, REG, YEAR_, GOD_END, PNAZ) values (31, '0000001001', '46203', 2022, 2026, 'Цех аммиака')",
                 "insert into LIMIT_PHSV (ID, KODP, REG, ID_LIMIT, KTV, KTV786, KL_OP, NKTV) values "
                 "(41, '0000001001', '46203', 31, '91920401603', '91920401603', 3, 'Ветошь')",
                 "insert into LIMIT_PHSV (ID, KODP, REG, ID_LIMIT, KTV, KTV786, KL_OP, NKTV) values "
                 "(42, '0000001001', '46203', 31, '91920401603', '91920401603', 3, 'Ветошь')",
                 "insert into LIMIT_PHSV (ID, KODP, REG, ID_LIMIT, KTV, KTV786, KL_OP, NKTV) values "
                 "(43, '0000001001', '46203', 31, '73310001724', '73310001724', 4, 'Мусор')",
                 "insert into LIMIT_PHSV (ID, KODP, REG, ID_LIMIT, KTV, KTV786, NKTV) values "
                 "(44, '0000001001', '46203', 31, '40000000000', '40000000000', 'Без класса')",
                 "insert into LIMIT_PHSV (ID, KODP, REG, ID_LIMIT, KTV, KTV786, NKTV) values "
                 "(45, '0000001001', '46203', 31, '40000000000', '40000000000', 'Без класса')",
             })
            Database->Exec(QString::fromUtf8(statement));
        Database->Transaction().Commit();
    }

protected:
    void SetUp() override
    {
        UseHeadEnterprise();
        WS.HostUser = QStringLiteral("эколог");
    }
    void TearDown() override { FreeDataModule(); }

    static QString value(const QString& sql) { return DM->GetSqlValue(sql); }

    static QTreeWidgetItem* nodeWithText(QTreeWidget* tree, const QString& text)
    {
        for (QTreeWidgetItemIterator it(tree); *it; ++it)
            if ((*it)->text(0) == text)
                return *it;
        return nullptr;
    }
    static void click(QTreeWidget* tree, QTreeWidgetItem* node, bool twice = false)
    {
        tree->scrollToItem(node);
        const QPoint centre = tree->visualItemRect(node).center();
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, centre);
        if (twice)
            QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, centre);
        QTest::qWait(10);
    }
};


TEST_F(HostWindowsTest, NavigatorFollowsItsTreesAndTicksEnterprises)
{
    auto window = std::make_unique<TDockWnd>(11, 1);
    EXPECT_TRUE(DockWndOpen);
    window->setWindowState(Qt::WindowNoState);
    window->resize(1200, 800);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    window->HookTrees();
    window->PrepareShow();
    ASSERT_NE(window->DockedWindow, nullptr);
    EXPECT_EQ(window->DockedWindow->objectName(), QStringLiteral("TotallInfoWnd"));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Сводная таблица о наличии данных"));
    EXPECT_TRUE(window->PanelName->text().endsWith(QStringLiteral(", данные за 2024 г.")) ||
                window->PanelName->text().contains(QStringLiteral("2024")))
        << qPrintable(window->PanelName->text());

    // the current region's enterprises fill the tree and the first becomes current
    EXPECT_EQ(WS.Region, QStringLiteral("46"));
    EXPECT_EQ(WS.Kodp, QStringLiteral("0000001"));
    QTreeWidgetItem* polygon = nodeWithText(window->FactoryTree, QStringLiteral("ООО \"Полигон\""));
    QStringList shownTree;
    for (QTreeWidgetItemIterator it(window->FactoryTree); *it; ++it)
        shownTree.append((*it)->text(0));
    ASSERT_NE(polygon, nullptr) << qPrintable(shownTree.join('|'));

    if (const QString folder = qEnvironmentVariable("VESTRA_SCREENSHOTS"); !folder.isEmpty()) {
        window->FactoryTree->expandAll();
        window->grab().save(folder + QStringLiteral("/waste-docked-host.png"));
    }

    // a double click ticks the enterprise for this user, a second one unticks it
    click(window->FactoryTree, polygon, true);
    EXPECT_EQ(TDataTree::ImageIndex(polygon), static_cast<int>(CheckedImage));
    EXPECT_EQ(value(QStringLiteral("select FLAG from WASTE_FACTORYLIST where KODP = '0000002' and COMPUTER = 'эколог'")),
              QStringLiteral("1"));
    EXPECT_TRUE(window->CheckedEnterprises.contains(QStringLiteral("0000002")));
    click(window->FactoryTree, polygon, true);
    EXPECT_EQ(value(QStringLiteral("select count(*) from WASTE_FACTORYLIST where COMPUTER = 'эколог'")), QStringLiteral("0"));

    // another region: the enterprise tree follows it
    window->TopExpandAct->trigger();
    click(window->SubjView, nodeWithText(window->SubjView, QStringLiteral("Балашихинский район")));
    EXPECT_EQ(WS.Region, QStringLiteral("46203"));
    EXPECT_EQ(nodeWithText(window->FactoryTree, QStringLiteral("ООО \"Полигон\"")), nullptr);

    // a region without enterprises: the current enterprise is cleared and the list has no code
    click(window->SubjView, nodeWithText(window->SubjView, QStringLiteral("Ногинский район")));
    EXPECT_EQ(WS.Region, QStringLiteral("46245"));
    EXPECT_EQ(WS.Kodp, QString());
    EXPECT_TRUE(window->spisok->IsEmpty());

    // the left panel only while the window is wider than 770 pixels
    window->resize(770, 600);
    QTest::qWait(20);
    EXPECT_FALSE(window->LeftPanel->isVisible());
    window->resize(900, 600);
    QTest::qWait(20);
    EXPECT_TRUE(window->LeftPanel->isVisible());

    window.reset();
    EXPECT_FALSE(DockWndOpen);
    EXPECT_EQ(DockWnd, nullptr);
}

TEST_F(HostWindowsTest, NavigatorListDrillsIntoSubdivisionsAndBack)
{
    WS.Kodp.clear();
    TDockWnd window(13, 0);
    const auto listed = [&window] {
        QStringList codes;
        for (window.spisok->First(); !window.spisok->Eof(); window.spisok->Next())
            codes.append(window.spisok->FieldByName(QStringLiteral("KODP"))->AsString());
        return codes.join(QLatin1Char(' '));
    };
    EXPECT_EQ(listed(), QStringLiteral("0000001 0000002"));
    ASSERT_TRUE(window.spisok->Locate(QStringLiteral("KODP"), QStringLiteral("0000002"), {}));
    EXPECT_FALSE(window.ExpandAct->isEnabled());   // no subdivisions
    ASSERT_TRUE(window.spisok->Locate(QStringLiteral("KODP"), QStringLiteral("0000001"), {}));
    ASSERT_TRUE(window.ExpandAct->isEnabled());
    window.ExpandAct->trigger();
    EXPECT_EQ(listed(), QStringLiteral("0000001001"));
    EXPECT_EQ(window.ListOwner, QStringLiteral("0000001"));
    window.CollapceAct->trigger();
    EXPECT_EQ(listed(), QStringLiteral("0000001 0000002"));

    // the annotation does not load inside the navigator
    TAbstractWnd annotation(nullptr, QStringLiteral("30"));
    EXPECT_FALSE(annotation.LIM_ANN->Active());
}

TEST_F(HostWindowsTest, SummationTicksProjectsAndTransfersTheirRepeatedWastes)
{
    DM->ExecSql(QStringLiteral("delete from WASTE_SELECTOR"));
    TSubDivisionSumWnd window(QStringLiteral("30"));
    window.OpenData();
    EXPECT_EQ(window.WorkTable->RecordCount(), 2);
    EXPECT_FALSE(window.GetWasteAct->isEnabled());   // nothing ticked: nothing red

    window.CheckAllAct->trigger();
    EXPECT_EQ(window.CheckAllAct->text(), QStringLiteral("Искл. все"));
    EXPECT_EQ(value(QStringLiteral("select count(*) from WASTE_SELECTOR where MODE = 9 and VAL1 = '30'")), QStringLiteral("2"));
    EXPECT_TRUE(window.GetWasteAct->isEnabled());
    // two rows of one ticked project count as repeated; a null key never shows red
    ASSERT_TRUE(window.WorkTable->Locate(QStringLiteral("ID"), QStringLiteral("31"), {}));
    ASSERT_TRUE(window.WASTE_SELECTOR->Locate(QStringLiteral("KTV"), QStringLiteral("91920401603"), {}));
    EXPECT_TRUE(window.IsRed());
    ASSERT_TRUE(window.WASTE_SELECTOR->Locate(QStringLiteral("KTV"), QStringLiteral("73310001724"), {}));
    EXPECT_FALSE(window.IsRed());

    {
        MessageBoxWatch watch(QMessageBox::Yes);
        window.GetWasteAct->trigger();
        EXPECT_EQ(watch.Boxes.size(), 1);
    }
    EXPECT_EQ(value(QStringLiteral("select count(*) from KLOTX where KODP = '0000001' and KTV = '91920401603' and "
                                   "NAME = 'Ветошь' and PRIM = 'Перенесено из подразделения'")),
              QStringLiteral("1"));
    ASSERT_TRUE(window.WASTE_SELECTOR->Locate(QStringLiteral("KTV"), QStringLiteral("91920401603"), {}));
    EXPECT_FALSE(window.IsRed());
    // the waste without a class is copied once too, though it never shows red
    EXPECT_EQ(value(QStringLiteral("select count(*) from KLOTX where KODP = '0000001' and NAME = 'Без класса'")),
              QStringLiteral("1"));
    EXPECT_FALSE(window.GetWasteAct->isEnabled());

    window.CheckAllAct->trigger();
    EXPECT_EQ(window.CheckAllAct->text(), QStringLiteral("Вкл. все"));
    EXPECT_EQ(value(QStringLiteral("select count(*) from WASTE_SELECTOR where VAL1 = '30'")), QStringLiteral("0"));

    window.ChectOneAct->trigger();
    EXPECT_EQ(value(QStringLiteral("select count(*) from WASTE_SELECTOR where VAL1 = '30'")), QStringLiteral("1"));
    window.ChectOneAct->trigger();
    EXPECT_EQ(value(QStringLiteral("select count(*) from WASTE_SELECTOR where VAL1 = '30'")), QStringLiteral("0"));
    DM->ExecSql(QStringLiteral("delete from KLOTX where KODP = '0000001' and PRIM is not null"));
}

TEST_F(HostWindowsTest, SummationIsReadOnlyWhenTheTaskIs)
{
    WS.ReadOnly = true;
    TSubDivisionSumWnd window(QStringLiteral("30"));
    window.OpenData();
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_FALSE(window.ChectOneAct->isEnabled());
    EXPECT_FALSE(window.CheckAllAct->isEnabled());
    window.ChectOneAct->trigger();
    window.KVGrid->OnDblClick(window.KVGrid);
    window.CheckAllAct->trigger();
    EXPECT_EQ(value(QStringLiteral("select count(*) from WASTE_SELECTOR where VAL1 = '30'")), QStringLiteral("0"));
    EXPECT_FALSE(window.GetWasteAct->isEnabled());
}

TEST_F(HostWindowsTest, CopyBySectionsAndWhole)
{
    WS.Kodp = QStringLiteral("0000001001");
    DM->ExecSql(QStringLiteral("insert into LIM_TIT (ID, KODP, REG, PNAZ) values (50, '0000001001', '46203', 'цель')"));
    TProjectCopyWnd window(QStringLiteral("50"));
    window.OpenList();
    QStringList listed;
    for (window.LIM_TIT->First(); !window.LIM_TIT->Eof(); window.LIM_TIT->Next())
        listed.append(window.LIM_TIT->FieldByName(QStringLiteral("ID"))->AsString());
    EXPECT_FALSE(listed.contains(QStringLiteral("50")));   // never the target itself
    ASSERT_TRUE(window.LIM_TIT->Locate(QStringLiteral("ID"), QStringLiteral("30"), {}));

    {   // nothing ticked: no section copied, yet success and a journal row; no waste warning here
        MessageBoxWatch watch(QMessageBox::Yes);
        window.CopySectionsAct->trigger();
        ASSERT_EQ(watch.Boxes.size(), 2);
        EXPECT_FALSE(watch.Boxes[0].contains(QStringLiteral("Внимание!")));
        EXPECT_EQ(watch.Boxes[1], QStringLiteral("Сообщение|Данные успешно скопироавны"));
    }
    EXPECT_EQ(value(QStringLiteral("select count(*) from RIZOZUR_UVURE where TASK = '5033' and ACTION_TYPE = 4 and "
                                   "WID = '50' and NOTE = 'Скопирован ПНООЛР ID=30'")),
              QStringLiteral("1"));
    EXPECT_EQ(value(QStringLiteral("select PNAZ from LIM_TIT where ID = 50")), QStringLiteral("цель"));

    // the section boxes and their order
    EXPECT_FALSE(window.SectionBoxes[1600]->isEnabled());
    window.SectionBoxes[900]->click();
    EXPECT_TRUE(window.SectionBoxes[800]->isChecked());
    EXPECT_TRUE(window.SectionBoxes[1600]->isEnabled());
    window.SectionBoxes[800]->click();
    EXPECT_FALSE(window.SectionBoxes[900]->isChecked());
    EXPECT_FALSE(window.SectionBoxes[1600]->isEnabled());
    for (QCheckBox* box : window.SectionBoxes) {
        box->setEnabled(true);
        box->setChecked(true);
    }
    EXPECT_EQ(window.SectionsToCopy(false), (QList<int>{700, 800, 900, 1100, 1200, 1600, 1700, 2600, 200, 100, 650}));
    EXPECT_EQ(window.SectionsToCopy(true), (QList<int>{100, 200, 650, 700, 800, 900, 1100, 1200, 1600, 1700, 2600}));

    // the enterprise has wastes: the question warns; the title page is copied
    DM->ExecSql(QStringLiteral("insert into KLOTX (ID, KODP, NAME) values (90, '0000001001', 'Ветошь')"));
    {
        MessageBoxWatch watch(QMessageBox::Yes);
        window.CopySectionsAct->trigger();
        ASSERT_GE(watch.Boxes.size(), 1);
        EXPECT_TRUE(watch.Boxes[0].contains(QStringLiteral("Внимание! В процессе копирования"))) << qPrintable(watch.Boxes[0]);
    }
    EXPECT_EQ(value(QStringLiteral("select FIOR from LIM_TIT where ID = 50")), QStringLiteral("Петров П.П."));
    DM->ExecSql(QStringLiteral("delete from KLOTX where ID = 90"));
    DM->ExecSql(QStringLiteral("delete from LIM_TIT where ID = 50"));
}

TEST_F(HostWindowsTest, PickerStoresTheChoiceUnlessLeft)
{
    TSelectProjectWnd left(false);
    EXPECT_EQ(left.LIM_TIT->RecordCount(), 2);
    left.CloseAct->trigger();
    EXPECT_EQ(left.Result, QString());
    EXPECT_EQ(value(QStringLiteral("select VAL from CONST where ID = 5514")), QStringLiteral("0"));

    TSelectProjectWnd chosen(false);
    ASSERT_TRUE(chosen.LIM_TIT->Locate(QStringLiteral("ID"), QStringLiteral("31"), {}));
    chosen.SelectAct->trigger();
    EXPECT_EQ(chosen.Result, QStringLiteral("31"));
    EXPECT_EQ(value(QStringLiteral("select VAL from CONST where ID = 5514")), QStringLiteral("31"));
    DM->ExecSql(QStringLiteral("update CONST set VAL = '0' where ID = 5514"));
}

TEST_F(HostWindowsTest, MaterialsMakeTheirTitleRowAndPrint)
{
    TMainMaterialWnd materials(QStringLiteral("30"));
    EXPECT_EQ(value(QStringLiteral("select FIOR || '/' || REGION || '/' || YEAR_ || '/' || NOTE from LIM_TIT "
                                   "where ID_LIMIT = 30")),
              QStringLiteral("Петров П.П./г. Балашиха/2023/сводный"));
    TMainMaterialWnd again(QStringLiteral("30"));
    EXPECT_EQ(value(QStringLiteral("select count(*) from LIM_TIT where ID_LIMIT = 30")), QStringLiteral("1"));
    {
        MessageBoxWatch watch;
        materials.ShowMaterialRep(5350, QStringLiteral("30"));
        EXPECT_EQ(watch.Boxes, QStringList{QStringLiteral("Сообщение|Данный раздел формируется вручную")});
    }
    const QStringList lines = PrintedByModule([&] { materials.ShowMaterialRep(5620, QStringLiteral("31")); });
    EXPECT_TRUE(lines.contains(QStringLiteral("Перечень опасных отходов"))) << qPrintable(lines.join('\n'));
    EXPECT_TRUE(lines.filter(QStringLiteral("Ветошь")).size() >= 1) << qPrintable(lines.join('\n'));

    TMaterialTitleForm title(QStringLiteral("30"));
    EXPECT_EQ(title.LIM_TIT->FieldByName(QStringLiteral("FIOR"))->AsString(), QStringLiteral("Петров П.П."));
    DM->ExecSql(QStringLiteral("delete from LIM_TIT where ID_LIMIT = 30"));
}

TEST_F(HostWindowsTest, DataSummaryShowsAndPrintsTheEnterprise)
{
    TTotallInfoWnd window;
    EXPECT_FALSE(window.OpenTreeAct->isVisible());
    EXPECT_EQ(window.Values[QStringLiteral("SNAZ")]->text(), QStringLiteral("АО \"Демохимзавод\""));
    EXPECT_TRUE(window.Print02Act->isEnabled());   // the enterprise has subdivisions
    window.YearEdit->setText(QStringLiteral("2020"));
    window.YearChanged();
    EXPECT_EQ(WS.Year, 2020);

    WS.Kodp = QStringLiteral("0000001");
    const QStringList lines = PrintedByModule([&] { window.Print01Act->trigger(); });
    EXPECT_TRUE(lines.contains(QStringLiteral("Сведения о наличии данных по выбранному природопользователю")))
        << qPrintable(lines.join('\n'));
    EXPECT_TRUE(lines.filter(QStringLiteral("Демохимзавод")).size() >= 1) << qPrintable(lines.join('\n'));
    EXPECT_EQ(WS.Kodp, QStringLiteral("0000001"));

    WS.Kodp = QStringLiteral("0000002");
    TTotallInfoWnd single;
    EXPECT_FALSE(single.Print02Act->isEnabled());
}

// A fee package: its index, the enterprise and the amounts of two quarters.
QString FeePackage(const QString& folder, const QString& kodp)
{
    const QString source = folder + QStringLiteral("/fee/");
    QDir().mkpath(source);
    const auto write = [&](const char* name, const QString& text) {
        QFile file(source + QLatin1String(name));
        file.open(QIODevice::WriteOnly);
        file.write(ToWin1251(text));
        return file.fileName();
    };
    const auto packet = [](const QString& fields, const QString& rows) {
        return QStringLiteral("<?xml version=\"1.0\" encoding=\"windows-1251\" standalone=\"yes\"?><DATAPACKET Version=\"2.0\">"
                              "<METADATA><FIELDS>")
               + fields + QStringLiteral("</FIELDS><PARAMS/></METADATA><ROWDATA>") + rows
               + QStringLiteral("</ROWDATA></DATAPACKET>");
    };
    QStringList files{
        write("TableList.inf", QStringLiteral("YEAR=2024\r\nKODP=%1\r\nREG=46\r\n").arg(kodp)),
        write("b0002.xml", packet(QStringLiteral("<FIELD attrname=\"KOD\" fieldtype=\"string\" WIDTH=\"18\"/>"
                                                 "<FIELD attrname=\"INN\" fieldtype=\"string\" WIDTH=\"12\"/>"
                                                 "<FIELD attrname=\"KPP\" fieldtype=\"string\" WIDTH=\"9\"/>"
                                                 "<FIELD attrname=\"SNAZ\" fieldtype=\"string\" WIDTH=\"60\"/>"),
                                  QStringLiteral("<ROW KOD=\"%1\" INN=\"7701000002\" KPP=\"770101001\" SNAZ=\"Полигон\"/>").arg(kodp))),
        write("waste_payment.xml", packet(QStringLiteral("<FIELD attrname=\"ID\" fieldtype=\"string\" WIDTH=\"40\"/>"
                                                         "<FIELD attrname=\"YEAR_\" fieldtype=\"i4\"/>"
                                                         "<FIELD attrname=\"REG\" fieldtype=\"string\" WIDTH=\"15\"/>"),
                                          QStringLiteral("<ROW ID=\"1\" YEAR_=\"2024\" REG=\"46\"/><ROW ID=\"2\" YEAR_=\"2024\" REG=\"46\"/>"))),
        write("waste_fact.xml", packet(QStringLiteral("<FIELD attrname=\"IDM\" fieldtype=\"string\" WIDTH=\"40\"/>"
                                                      "<FIELD attrname=\"PQ\" fieldtype=\"i4\"/>"
                                                      "<FIELD attrname=\"RAZM\" fieldtype=\"r8\"/>"
                                                      "<FIELD attrname=\"RAZM_CP\" fieldtype=\"r8\"/>"
                                                      "<FIELD attrname=\"ACCUMUL\" fieldtype=\"r8\"/>"
                                                      "<FIELD attrname=\"ACCUMUL_CP\" fieldtype=\"r8\"/>"),
                                       QStringLiteral("<ROW IDM=\"1\" PQ=\"1\" RAZM=\"1.5\" RAZM_CP=\"2\" ACCUMUL=\"3\" ACCUMUL_CP=\"4\"/>"
                                                      "<ROW IDM=\"2\" PQ=\"1\" RAZM=\"0.5\" RAZM_CP=\"0\" ACCUMUL=\"1\" ACCUMUL_CP=\"0\"/>"
                                                      "<ROW IDM=\"1\" PQ=\"2\" RAZM=\"100\" RAZM_CP=\"100\" ACCUMUL=\"100\" ACCUMUL_CP=\"100\"/>"))),
    };
    static int made = 0;
    const QString package = folder + QStringLiteral("/fee-%1-%2.vestra").arg(kodp).arg(++made);
    TZLBArchive archive;
    archive.CreateArchive(package);
    archive.AddFiles(files);
    archive.CloseArchive();
    return package;
}

TEST_F(HostWindowsTest, ComparisonSumsTheFirstQuarterOfThePackage)
{
    QTemporaryDir folder;
    TComparisonWnd known(FeePackage(folder.path(), QStringLiteral("0000002")));
    known.Prepare();
    EXPECT_EQ(known.Quarter, 1);
    const QStringList sums{QStringLiteral("2.000000"), QStringLiteral("2.000000"), QStringLiteral("4.000000"),
                           QStringLiteral("4.000000")};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(known.Edits[QStringLiteral("P%1").arg(i + 1)]->text(), sums[i]) << i;
        EXPECT_EQ(known.Edits[QStringLiteral("T%1").arg(i + 1)]->text(), sums[i]) << i;   // quarter 1: the same
        EXPECT_EQ(known.Edits[QStringLiteral("R%1").arg(i + 1)]->text(), QStringLiteral("0.000000"));
    }
    EXPECT_EQ(known.Edits[QStringLiteral("SNAZ")]->text(), QStringLiteral("Полигон"));
    EXPECT_EQ(known.QuarterLabel->text(), QStringLiteral("Загружается расчет платы за: 1 квартал 2024 года"));
    EXPECT_EQ(known.ReportGroup->title(), QStringLiteral("2-тп(отходы) за 2023"));

    TComparisonWnd unknown(FeePackage(folder.path(), QStringLiteral("9999999")));
    unknown.Prepare();
    EXPECT_EQ(unknown.Edits[QStringLiteral("P1")]->text(), QStringLiteral("2.000000"));
    for (const char* name : {"T1", "T4", "R1", "R4"})
        EXPECT_EQ(unknown.Edits[QString::fromLatin1(name)]->text(), QStringLiteral("---")) << name;
    EXPECT_EQ(unknown.ReportCountLabel->text(), QStringLiteral("Количество отходов: ---"));

    EXPECT_TRUE(ConfirmFeePackageImport(folder.filePath(QStringLiteral("missing.vestra"))));
    {
        MessageBoxWatch watch(QMessageBox::Ok, true);
        EXPECT_FALSE(ConfirmFeePackageImport(FeePackage(folder.path(), QStringLiteral("0000002"))));   // closed: refused
    }
}

}   // namespace

// The fee module's services inside the process: the stand-bys of missing libraries, the Java
// bridge's parameters, printing a template through the report engine and the export's period row.

#include "FeeFixture.h"

#include "modules/fees/ui/FeeOpeners.h"
#include "modules/fees/ui/FeePrint.h"
#include "modules/fees/ui/FeeShow.h"
#include "modules/fees/ui/FeeTrees.h"
#include "modules/fees/ui/FeeWait.h"
#include "modules/fees/ui/SiblingLibraries.h"

#include "modules/waste/tests/MessageBoxWatch.h"

#include "shared/data/ModuleSettings.h"
#include "shared/forms/DTree.h"
#include "shared/forms/WaitWindow.h"
#include "shared/forms/TreeNodes.h"
#include "shared/report/ReportBinding.h"

#include "platform/host/Library.h"
#include "platform/testing/PdfText.h"
#include "platform/testing/TestPaths.h"
#include "platform/ui/testing/ModalWindows.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QTemporaryDir>

using namespace feecalc;

namespace {

class FeeServicesTest : public FeeFixture
{
protected:
    void SetUp() override
    {
        OpenData();
        FS.ModuleFolder = folder.path() + QLatin1Char('/');
    }
    void TearDown() override
    {
        FeeOpeners().Unregister(QStringLiteral("AskCalcInterval"));
        while (DM)
            CloseFeeData();
    }

    QTemporaryDir folder;
};

TEST_F(FeeServicesTest, MissingClassifierLibraryAnswersWithItsStandBy)
{
    LoadSiblingLibraries();
    unsigned char result[256] = {5, 'a', 'b', 'c', 'd', 'e'};
    TMessageBoxSeen seen;
    WhenMessageBox(seen);
    Siblings.CatShowKl(result, "", "", "", "klor", 0, 0, "", nullptr);
    EXPECT_EQ(seen.Caption, QStringLiteral("Ошибка..."));
    EXPECT_EQ(seen.Text, QStringLiteral("Библиотека работы с классификаторами catlib.dll отсутствует или повреждена"));
    EXPECT_EQ(result[0], 0);   // an empty choice
    EXPECT_FALSE(Siblings.CatCloseKl);
    EXPECT_EQ(MPXml(QStringLiteral("KODP=0000001")), QString());
    FreeSiblingLibraries();
}

TEST_F(FeeServicesTest, JavaBridgeReceivesTheParametersWithoutEmptyValues)
{
    FS.Region = QStringLiteral("46");
    FS.Kodp.clear();
    FS.Year = QStringLiteral("2020");
    ProgramPath = QFileInfo(BuildPath(QStringLiteral("bin/jbridge.so"))).absolutePath() + QLatin1Char('/');
    const QStringList extra{QStringLiteral("_Период=II квартал")};
    {
        MessageBoxWatch watch;   // the bridge tells that it has no such report
        EXPECT_FALSE(JavaPrintTemplate(QStringLiteral("нет_шаблона.jdbr"), &extra, false));
    }
    const auto lastCall = LibraryFunction<const char* (*)()>(JbridgeHandle, "LastCall");
    ASSERT_NE(lastCall, nullptr);
    EXPECT_EQ(FromWin1251(lastCall()),
              QStringLiteral("print|нет_шаблона.jdbr|~_Регион=Московская область~_Район=Московская область"
                             "~_РегионРайон=Московская область~_Год=2020~YEAR_=2020~REG=46~_Период=II квартал|0"));
    FreeLibraryHandle(JbridgeHandle);
    JbridgeHandle = nullptr;
    ProgramPath.clear();
}

TEST_F(FeeServicesTest, TemplatePrintsTheContextsValuesAndQueries)
{
    QFile::link(BuildPath(QStringLiteral("bin/repcore.so")), folder.filePath(QStringLiteral("repcore.so")));
    QFile::link(SourcePath(QStringLiteral("modules/fees/tests/templates")), folder.filePath(QStringLiteral("шаблоны")));
    FS.Kodp = QStringLiteral("0000001");
    FS.Year = QStringLiteral("2020");
    FS.Print.Quarter = 2;
    FS.Print.MaxValue = 1234.5;
    LoadReportLibrary(FS.ModuleFolder);
    const QString pdf = folder.filePath(QStringLiteral("report.pdf"));
    PrintShownReportInto(pdf);
    PrintReportTemplate(QStringLiteral("feecheck.dbr"));
    StopPrintingShownReports();
    UnloadReportLibrary();
    const QString text = PdfTextLines(pdf).join(QLatin1Char(' '));
    EXPECT_TRUE(text.contains(QStringLiteral("Максимум: 1,2E3"))) << qPrintable(text);   // two digits kept
    EXPECT_TRUE(text.contains(QStringLiteral("0000001 2020 2"))) << qPrintable(text);
}

TEST_F(FeeServicesTest, ExportOfTheWasteFeePeriodWritesItsSettingsRow)
{
    FeeOpeners().Register(QStringLiteral("AskCalcInterval"), [](const QVariantList& args) {
        EXPECT_EQ(args.value(0).toString(), QStringLiteral("Выберите отчетный период..."));
        return QVariant(QStringLiteral("2;2020;"));
    });
    EXPECT_EQ(RunFeeExportData(DBUser, DBPassword, DBName, QStringLiteral("0000002"), QStringLiteral("0"),
                               QStringLiteral("46"), QStringLiteral("55;")),
              0);
    OpenFeeData();
    EXPECT_EQ(DM->QueryFirstValue(QStringLiteral("select OUT || '|' || TEXT || '|' || VAL from CONST where ID = 5134")),
              QStringLiteral("2|2020|0000002 ООО Полигон Отходы, расчет платы 2 кв. 2020 г."));

    FeeOpeners().Register(QStringLiteral("AskCalcInterval"), [](const QVariantList&) { return QVariant(QString()); });
    EXPECT_EQ(RunFeeExportData(DBUser, DBPassword, DBName, QStringLiteral("0000002"), QStringLiteral("2020"),
                               QStringLiteral("46"), QStringLiteral("55;")),
              1);   // cancelled: the row stays
    EXPECT_EQ(DM->QueryFirstValue(QStringLiteral("select count(*) from CONST where ID = 5134")), QStringLiteral("1"));
}

TEST_F(FeeServicesTest, ExportOfAPeriodWritesItsDatesOnlyWhenConfirmed)
{
    const auto exportPeriod = [](const char* button) {
        WhenModal([button](QWidget* dialog) { dialog->findChild<QPushButton*>(QLatin1String(button))->click(); });
        return RunFeeExportData(DBUser, DBPassword, DBName, QStringLiteral("0000001"), QStringLiteral("2020"),
                                QStringLiteral("46"), QStringLiteral("29;"));
    };
    EXPECT_EQ(exportPeriod("CancelButton"), 0);
    EXPECT_EQ(DM->QueryFirstValue(QStringLiteral("select count(*) from CONST where ID = 5133")), QStringLiteral("0"));
    EXPECT_EQ(exportPeriod("OkButton"), 0);
    EXPECT_EQ(DM->QueryFirstValue(QStringLiteral("select VAL || '|' || TEXT from CONST where ID = 5133")),
              QStringLiteral("01.01.2020|31.12.2020"));
}

TEST_F(FeeServicesTest, ATaskStartedWhileAnotherRunsLeavesItsDataModule)
{
    const QString database = DBName;
    TDM* outer = DM;
    FeeOpeners().Register(QStringLiteral("AskCalcInterval"), [&](const QVariantList&) {
        // the host starts another task while this one's window is open
        TMessageBoxSeen seen;
        WhenMessageBox(seen);
        RunFeeShow(QStringLiteral("SYSDBA"), QStringLiteral("masterkey"), database, QStringLiteral("0"),
                   QStringLiteral("2020"), QStringLiteral("46"), QStringLiteral("1234;1"));
        EXPECT_EQ(seen.Text, QStringLiteral("Не найдена программа."));
        EXPECT_EQ(DM, outer);
        return QVariant(QStringLiteral("5;2020;"));
    });
    EXPECT_EQ(RunFeeExportData(QStringLiteral("SYSDBA"), QStringLiteral("masterkey"), database,
                               QStringLiteral("0000002"), QStringLiteral("2020"), QStringLiteral("46"),
                               QStringLiteral("55;")),
              0);
    EXPECT_EQ(DM, outer);   // the fixture's own use
    EXPECT_EQ(DM->QueryFirstValue(QStringLiteral("select OUT || '|' || TEXT from CONST where ID = 5134")),
              QStringLiteral("5|2020"));
}

TEST_F(FeeServicesTest, RegionTreeViewLinksItsNodesToTheCodes)
{
    FS.RegionList = QStringLiteral("45;46*;");
    TDataTree tree;
    QStringList codes;
    FillRegionTreeView(&tree, codes);
    ASSERT_EQ(tree.topLevelItemCount(), 1);
    QTreeWidgetItem* root = tree.topLevelItem(0);
    EXPECT_EQ(root->text(0), QStringLiteral("Российская Федерация"));
    EXPECT_EQ(TDataTree::StateIndex(root), -1);   // the root has no code
    EXPECT_EQ(tree.currentItem(), root);
    EXPECT_TRUE(root->isExpanded());
    ASSERT_EQ(root->childCount(), 2);
    QTreeWidgetItem* moscowRegion = root->child(1);
    EXPECT_EQ(moscowRegion->text(0), QStringLiteral("Московская область"));
    EXPECT_EQ(codes.value(TDataTree::StateIndex(moscowRegion)), QStringLiteral("46"));
    EXPECT_EQ(TDataTree::ImageIndex(moscowRegion), 43);
    QTreeWidgetItem* settlement = moscowRegion->child(0)->child(0);
    EXPECT_EQ(codes.value(TDataTree::StateIndex(settlement)), QStringLiteral("4620301"));
    EXPECT_EQ(TDataTree::ImageIndex(settlement), 111);   // depth 3
}

TEST_F(FeeServicesTest, OneWaitWindowAtATime)
{
    feecalc::ShowWaitWindow();
    feecalc::ShowWaitWindow();   // replaces the one shown
    ASSERT_NE(WaitWindow(1), nullptr);
    EXPECT_EQ(WaitWindow(2), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    HideWaitWindow();
    EXPECT_EQ(WaitWindow(1), nullptr);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    HideWaitWindow();   // none shown: nothing happens
}

}   // namespace

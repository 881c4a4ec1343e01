// The water-management passport window on an embedded database: its one title row per enterprise
// and region, and the section the tree's node prints, after the typed data are saved.

#include "modules/water/tests/SystemsFixture.h"
#include "modules/water/ui/WPrP.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/report/ReportBinding.h"

#include "platform/data/Field.h"
#include "platform/testing/PdfText.h"
#include "platform/ui/DBDateEdit.h"
#include "platform/testing/TestPaths.h"
#include "platform/ui/testing/ModalWindows.h"

#include <QFile>
#include <QTabWidget>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

using namespace hydrouse;

namespace {

class PassportWindow : public SystemsWindow
{
protected:
    void SetUp() override
    {
        SystemsWindow::SetUp();
        fill({"WP_TIT"}, {});
        PassportSectionPrint() = [this](const QString& templateName, const QString& variable) {
            printed << templateName + QLatin1Char('|') + variable;
            contract = value("select NDOG from WP_TIT where KODP = '0000077' and REG = '5001'");
        };
    }
    void TearDown() override
    {
        passport.reset();
        PassportSectionPrint() = nullptr;
        SystemsWindow::TearDown();
    }
    TFWPrP& open(const QString& kodp = QStringLiteral("0000077"), const QString& region = QStringLiteral("5001"))
    {
        passport = std::make_unique<TFWPrP>();
        passport->SetWorkContext(kodp, region, 2024);
        passport->OpenEnterprise(kodp, region);
        return *passport;
    }
    // Prints the node with the absolute index, as a double click does.
    void printNode(int index)
    {
        QTreeWidgetItemIterator it(passport->Sections);
        for (int i = 0; i < index; ++i)
            ++it;
        passport->Sections->setCurrentItem(*it);
        passport->actPrintExecute();
    }
    std::unique_ptr<TFWPrP> passport;
    QStringList printed;
    QString contract;
};

TEST_F(PassportWindow, OneTitleRowPerEnterpriseAndRegion)
{
    open();
    EXPECT_EQ(value("select count(*) from WP_TIT"), QStringLiteral("1"));
    EXPECT_EQ(value("select coalesce(NDOG, '') || coalesce(PNAZ_ISP, '') || KODP || REG from WP_TIT"),
              QStringLiteral("00000775001"));
    open();
    open(QStringLiteral("0000077"), QStringLiteral("5002"));
    EXPECT_EQ(value("select count(*) from WP_TIT where KODP = '0000077'"), QStringLiteral("2"));

    TFWPrP& none = open(QString(), QStringLiteral("5001"));
    EXPECT_FALSE(none.PageControl1->isEnabled());
    EXPECT_FALSE(none.Title->Active());
    EXPECT_EQ(value("select count(*) from WP_TIT"), QStringLiteral("2"));
}

TEST_F(PassportWindow, TheNodePrintsItsSectionAfterSaving)
{
    TFWPrP& w = open();
    EXPECT_EQ(w.Sections->topLevelItemCount(), 9);
    printNode(5);    // the group "Водопотребление"
    EXPECT_TRUE(printed.isEmpty());
    printNode(17);
    EXPECT_EQ(printed, QStringList{QStringLiteral("Pvx_46.dbr|")});
    printNode(25);
    EXPECT_EQ(printed.last(), QStringLiteral("Pvx_Text.dbr|TITUL=Литература"));

    w.Title->FieldByName(QStringLiteral("NDOG"))->SetText(QStringLiteral("17/24"));
    // the contract's date is chosen in its date editor, blank while there is none
    auto* contractDate = w.findChild<TDBDateEdit*>(QStringLiteral("DATA_ZAKEdit"));
    ASSERT_TRUE(contractDate);
    EXPECT_TRUE(contractDate->IsEmpty());
    contractDate->setDate(QDate(2024, 5, 20));
    printNode(0);
    EXPECT_EQ(printed.last(), QStringLiteral("Pvx_Titl.dbr|"));
    EXPECT_EQ(contract, QStringLiteral("17/24"));
    EXPECT_EQ(value("select DATA_ZAK from WP_TIT where KODP = '0000077' and REG = '5001'"), QStringLiteral("20.05.2024"));
}

// Every node of the tree, groups included, prints its section's template; the named routines are
// the ones the nodes run.
TEST_F(PassportWindow, EveryNodePrintsItsTemplate)
{
    open();
    const QStringList expected{
        "Pvx_Titl.dbr|", "Pvx_Text.dbr|TITUL=Содержание", "pvx_isp.dbr|", "pvx_sved.dbr|", "Pvx_Ist.dbr|", "Pvx_31.dbr|",
        "Pvx_321.dbr|", "Pvx_322.dbr|", "Pvx_33.dbr|", "Pvx_34.dbr|", "Pvx_42.dbr|", "Pvx_43.dbr|", "Pvx_44.dbr|",
        "Pvx_45.dbr|", "Pvx_46.dbr|", "Pvx_471.dbr|", "Pvx_472.dbr|", "Pvx_51.dbr|", "Pvx_521.dbr|", "Pvx_522.dbr|",
        "Pvx_Text.dbr|TITUL=Литература"};
    for (int index = 0; index < 26; ++index)
        printNode(index);
    EXPECT_EQ(printed, expected);

    printed.clear();
    for (const TSectionPrintRoutine routine :
         {PrintPassportContents, PrintPassportSources, PrintPassportWaterUse, PrintPassportCirculationSystem,
          PrintPassportCirculationEquipment, PrintPassportRepeatedSupply, PrintPassportWaterInProducts,
          PrintPassportSewerage, PrintPassportOutletDischarge, PrintPassportWastewaterAnalyses,
          PrintPassportProcessBaths, PrintPassportRinsingBaths, PrintPassportTreatmentPlants,
          PrintPassportTreatmentComposition, PrintPassportTreatmentEfficiency, PrintPassportLiterature})
        routine();
    EXPECT_EQ(printed, (QStringList{"Pvx_Text.dbr|TITUL=Содержание", "Pvx_Ist.dbr|", "Pvx_31.dbr|", "Pvx_321.dbr|",
                                    "Pvx_322.dbr|", "Pvx_33.dbr|", "Pvx_34.dbr|", "Pvx_42.dbr|", "Pvx_43.dbr|",
                                    "Pvx_44.dbr|", "Pvx_471.dbr|", "Pvx_472.dbr|", "Pvx_51.dbr|", "Pvx_521.dbr|",
                                    "Pvx_522.dbr|", "Pvx_Text.dbr|TITUL=Литература"}));
}

TEST_F(PassportWindow, TheTitlePageReadsTheSavedRow)
{
    QFile::link(BuildPath(QStringLiteral("bin/repcore.so")), folder.filePath(QStringLiteral("repcore.so")));
    QFile::link(SourcePath(QStringLiteral("modules/water/templates")), folder.filePath(QStringLiteral("шаблоны")));
    PassportSectionPrint() = nullptr;
    TFWPrP& w = open();
    CurYear = 2024;
    w.Title->FieldByName(QStringLiteral("NDOG"))->SetText(QStringLiteral("17/24"));
    const QString pdf = folder.filePath(QStringLiteral("title.pdf"));
    PrintShownReportInto(pdf);
    printNode(0);
    StopPrintingShownReports();
    UnloadReportLibrary();
    EXPECT_TRUE(PdfTextLines(pdf).join(QLatin1Char(' ')).contains(QStringLiteral("17/24")))
        << qPrintable(PdfTextLines(pdf).join(QLatin1Char('\n')));
}

}   // namespace

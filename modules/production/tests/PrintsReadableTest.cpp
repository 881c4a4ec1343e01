// The production reference's prints as the structure window's "Печать" menu and the balance window
// print them, for the demo enterprise on the demo database in the current year, checked as a reader
// sees the PDF.
// Pictures: VESTRA_SCREENSHOTS=docs QT_QPA_PLATFORM=offscreen build/bin/prodref_print_tests --gtest_filter='ProdrefPrints*'

#include "modules/production/core/DM.h"
#include "modules/production/core/ProdrefState.h"
#include "modules/production/ui/ProdrefB.h"
#include "modules/production/ui/ProdrefSt.h"
#include "modules/production/ui/ProdrefSr.h"
#include "modules/production/ui/ProdrefStR.h"
#include "modules/production/ui/SubstanceLibraries.h"

#include "shared/data/testing/DemoConnection.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/report/testing/ReadablePrint.h"

#include "platform/host/Library.h"
#include "platform/testing/TestPaths.h"

#include <QAction>
#include <QDate>
#include <QDir>
#include <QMenu>
#include <QTemporaryDir>
#include <functional>
#include <map>

using namespace prodref;

namespace {

class ProdrefPrints : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_EQ(ConnectToDemoCopy(folder), QString());
        // the bridge runs the templates' own selects on the host's database: a demo copy of its own
        ASSERT_EQ(CopyDemoAsHostDatabase(folder.path()), QString());
        MS = TModuleState();
        MS.Factory = QStringLiteral("0000001001");   // the demo's ammonia shop, where its productions are
        MS.Region = QStringLiteral("50");
        MS.Year = QDate::currentDate().year();
        MS.ProgramFolder = BuildPath(QStringLiteral("bin"));
        ProgramPath = MS.ProgramFolder + QLatin1Char('/');
        AcquireDataModule([](TDM& dm) { dm.ConnectAs(DBUser, QStringLiteral("masterkey"), DBName); });
    }
    void TearDown() override
    {
        qunsetenv("XDG_DATA_HOME");   // the host demo copy goes with the folder
        if (JbridgeHandle) {
            FreeLibraryHandle(JbridgeHandle);
            JbridgeHandle = nullptr;
        }
        while (DM)
            ReleaseDataModule();
        ProgramPath.clear();
    }
    QStringList faults(const char* templateName, const std::function<void()>& print, const QString& picture = {})
    {
        const QString file = templateName ? SourcePath(QStringLiteral("modules/production/templates/")) + QString::fromUtf8(templateName)
                                          : QString();
        return ReadablePrintFaults(folder.filePath(QStringLiteral("print.pdf")), file, print, picture);
    }

    QTemporaryDir folder;
};

TEST_F(ProdrefPrints, EveryPrintOfTheStructureAndTheBalanceIsReadable)
{
    TFProdrefSt structure;
    structure.OpenForFactory();
    // The structure window's menu after its chart, in the menu's order; the picture is the products'.
    const char* const tables[] = {"EP_T42.dbr",  "EP_T42M.dbr", "EP_T41.dbr",  "XP_T61.dbr",  "EP_T31.dbr",
                                  "EP_T45.dbr",  "XP_T67.dbr",  "XP_T611.dbr", "XP_T68.dbr",  "EP_T43.dbr",
                                  "XP_T69.dbr",  "XP_T610.dbr"};
    // Tables whose columns the demo leaves empty: their rows print, their values are not checked.
    const std::map<QString, const char*> emptyOnTheDemo = {
        {QStringLiteral("EP_T31.dbr"), "the demo's products have figures for three of the print's five years"},
        {QStringLiteral("XP_T67.dbr"), "the demo's hazardous material has no substances or properties"},
        {QStringLiteral("XP_T68.dbr"), "the demo's hazardous material has no substances or properties"},
        {QStringLiteral("XP_T611.dbr"), "the demo holds no hazardous substance in its objects"},
    };
    const QList<QAction*> menu = structure.PrintMenu->actions();
    ASSERT_EQ(menu.size(), 1 + static_cast<int>(std::size(tables)));
    for (size_t i = 0; i < std::size(tables); ++i) {
        QAction* print = menu[static_cast<int>(i) + 1];
        const bool empty = emptyOnTheDemo.count(QLatin1String(tables[i])) > 0;
        // The ammonia shop keeps its structure in the waste technology's numbering of the node kinds;
        // table 4.2 reads the production reference's, which the acid shop's structure is kept in.
        const bool table42 = i < 2;
        const QString factory = MS.Factory;
        if (table42)
            MS.Factory = QStringLiteral("0000001002");
        EXPECT_TRUE(Readable(faults(empty ? nullptr : tables[i], [print] { print->trigger(); },
                                    i == 4 ? QStringLiteral("print-prodref-products.png") : QString())))
            << tables[i] << ' ' << qPrintable(print->text());
        MS.Factory = factory;
    }
    {   // the plant with its shops prints the applicability of the raw materials its summary lists;
        // a summary row stands for no one raw material, so its places and composition stay empty
        const QString factory = MS.Factory;
        MS.Factory = QStringLiteral("0000001");
        TFProdrefSr group;
        group.OpenForFactory();
        EXPECT_TRUE(Readable(faults(nullptr, [&group] { EXPECT_NO_THROW(group.ToolButton9Click()); })));
        MS.Factory = factory;
    }
    // the pictures printed whole: the slicer's dialog of sheets is left out
    const auto loader = LoadSubstanceLibrary;
    LoadSubstanceLibrary = [](const QString&) { return TSubstanceLibrary{}; };
    TFProdrefStR chart(structure.Tree, 0, QString());
    chart.ComboBox1->setCurrentIndex(chart.ComboBox1->count() - 1);
    EXPECT_TRUE(Readable(faults("Risk_DS1.dbr", [&chart] { chart.ToolButton1Click(); })));

    TFProdrefB balance;
    balance.OpenForFactory();
    for (const bool plain : {true, false})
        EXPECT_TRUE(Readable(faults("Схема материального баланса.dbr", [&balance, plain] { balance.PrintBalanceScheme(plain); })))
            << plain;
    LoadSubstanceLibrary = loader;
}

}   // namespace

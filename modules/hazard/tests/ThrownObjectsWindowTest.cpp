// The thrown-objects window offscreen with the classifier library: a full calculation through the
// nomograms, the range circle and the report lines, the change of method and both prints.
#include "MapWindowFixture.h"

#include "modules/hazard/ui/SiblingLibraries.h"
#include "modules/hazard/ui/shockwave/ThrownObjectsWnd.h"

#include "shared/data/ModuleSettings.h"
#include "shared/data/kvIBDataSet.h"

#include "platform/testing/PdfText.h"
#include "platform/testing/TestPaths.h"
#include "platform/ui/testing/ModalWindows.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QMessageBox>
#include <QTabWidget>
#include <QTemporaryDir>

using namespace heldra;

// Adds nothing to the fixture; it gives the suite its own name.
class HeldraThrownObjectsWindow : public MapWindowFixture
{
};

TEST_F(HeldraThrownObjectsWindow, CalculationMethodChangeAndPrints)
{
    plan(QStringLiteral("T-1"), QSize(600, 480));
    // SIGNS names the plan created above, which ties calculation T1 to it.
    ExecAndCommit({"insert into HELDRA_FAILURE (ID, KODP, REG, SIGNS) values ('T1', '0000001', '50', 'T-1')"});
    QTemporaryDir folder;
    ASSERT_TRUE(QFile::copy(BuildPath(QStringLiteral(TEST_CATLIB)), folder.filePath(QStringLiteral("catlib.so"))));
    const QString templates = BuildPath(QStringLiteral("bin")) + QLatin1Char('/');
    // The library is looked up under ProgramPath, so the path has to be set, with its closing
    // slash, before the binding.
    ProgramPath = folder.path() + QLatin1Char('/');
    BindSiblingLibraries();
    const QString vesselPdf = folder.filePath(QStringLiteral("vessel.pdf"));
    const QString secondaryPdf = folder.filePath(QStringLiteral("secondary.pdf"));
    // Registered before the window opens, because ShowThrownObjectsCalc blocks until it closes.
    // The body therefore runs inside that call, and capturing the locals by reference is valid.
    WhenModal([&](QWidget* window) {
        auto* w = qobject_cast<TRGB05039Form04Wnd*>(window);
        // A failed assertion leaves only this lambda, not the test.
        ASSERT_NE(w, nullptr);
        w->PixelsPerInch = 96;
        for (const auto& [column, number] : {std::pair{"METEO_PPA", 101.325}, {"KATM", 2.0}, {"CL01", 1.0}, {"CL02", 1.0}, {"K5", 340.0}})
            EXPECT_EQ(w->Value(QLatin1String(column)), number) << column;
        EXPECT_TRUE(w->InputPages->isTabVisible(w->InputPages->indexOf(w->SpeedPage1)));
        EXPECT_FALSE(w->InputPages->isTabVisible(w->InputPages->indexOf(w->SpeedPage2)));

        // LEFT_ and TOP_ put the object in the middle of the 600 by 480 plan. METEO_PPA, KATM and
        // K5 keep the defaults checked above.
        for (const auto& [column, number] : {std::pair{"K2", 29.0}, {"K3", 1.4}, {"T", 300.0}, {"P", 1000.0}, {"V", 1.0}, {"M", 100.0},
                                             {"Z1", 0.5}, {"Z2", 0.1}, {"ZI", 0.6}, {"XI", 0.15}, {"ZJ", 0.1}, {"XJ", 1.15},
                                             {"K8", 1.2}, {"N", 50.0}, {"LEFT_", 300.0}, {"TOP_", 240.0}})
            w->SetValue(QLatin1String(column), number);
        w->FullCalcItem->trigger();
        EXPECT_GT(w->Value(QStringLiteral("K4")), 0);
        // The ordinate comes from the real nomograms, so the test checks its sign and the relation
        // QE2 = K4 · K1 instead of fixed figures.
        EXPECT_NEAR(w->Value(QStringLiteral("QE2")), w->Value(QStringLiteral("K4")) * w->Value(QStringLiteral("K1")), 1e-9);
        EXPECT_GT(w->Value(QStringLiteral("GN")), 0);
        EXPECT_FALSE(value(QStringLiteral("select VAL from HELDRA_DESCR where IDM='T1' and ID=2")).isEmpty());
        // The calculation is done with the library folder; printing needs the path of the
        // templates under bin.
        ProgramPath = templates;
        // Set up before the action, since the trigger itself produces the report.
        PrintShownReportInto(vesselPdf);
        w->PrintAct->trigger();

        // The other method after "Yes": the speed inputs go, page 3 stays.
        WhenModal([](QWidget* box) { static_cast<QMessageBox*>(box)->button(QMessageBox::Yes)->click(); });
        // Index 1 of the combo box is method 2 in CL02. The answer to the question box is prepared
        // first, because this call waits for it.
        w->ComboBoxChange(1);
        EXPECT_EQ(w->Value(QStringLiteral("CL02")), 2);
        // The cleared pressure is 101, not the 101.325 a new calculation starts with.
        EXPECT_EQ(w->Value(QStringLiteral("METEO_PPA")), 101);
        EXPECT_EQ(w->Value(QStringLiteral("K5")), 0);
        EXPECT_EQ(w->Value(QStringLiteral("Z1")), 0.5);
        EXPECT_TRUE(w->InputPages->isTabVisible(w->InputPages->indexOf(w->SpeedPage2)));
        EXPECT_EQ(w->InputPages->currentWidget(), w->SpeedPage2);
        PrintShownReportInto(secondaryPdf);
        w->PrintAct->trigger();
        // Ends the modal loop and lets ShowThrownObjectsCalc return.
        w->CloseAct->trigger();
    });
    ShowThrownObjectsCalc(nullptr, 128, QStringLiteral("T1"), QString());
    FreeSiblingLibraries();
    // Each print must carry the wording of its own method. The files are read here while the
    // temporary folder still exists, as it is removed with its object.
    EXPECT_TRUE(PdfTextLines(vesselPdf).join(QLatin1Char('\n')).contains(QStringLiteral("разрушающегося сосуда")));
    EXPECT_TRUE(PdfTextLines(secondaryPdf).join(QLatin1Char('\n')).contains(QStringLiteral("вторичного осколка")));
}

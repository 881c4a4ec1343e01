// Every template of the land-use module printed as its windows' "Печать" prints it, for the demo
// enterprise on the demo database in the current year, checked as a reader sees the PDF: the main
// window's summary reports through «Сервис» > «Печать», its project mode's plan reports, the farm
// window's tables in both modes, the forest window's table and the 2-TP window's form, each sheet of a print.
// Pictures: VESTRA_SCREENSHOTS=docs QT_QPA_PLATFORM=offscreen build/bin/landuse_report_tests --gtest_filter='LandusePrints*'

#include "modules/landuse/core/LanduseDM.h"
#include "modules/landuse/core/LanduseProject.h"
#include "modules/landuse/core/LanduseState.h"
#include "modules/landuse/nav/LandRFormObj.h"
#include "modules/landuse/ui/Landuse2tp.h"
#include "modules/landuse/ui/LanduseLs.h"
#include "modules/landuse/ui/LanduseMn.h"
#include "modules/landuse/ui/LanduseSx.h"
#include "modules/landuse/ui/LandReportPrint.h"
#include "modules/landuse/ui/ZemPer.h"

#include "shared/data/testing/DemoConnection.h"
#include "shared/report/testing/ReadablePrint.h"

#include "platform/testing/TestPaths.h"
#include "platform/ui/testing/ModalWindows.h"

#include <QAction>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <map>
#include <set>

using namespace landuse;

namespace {

// The demo's land-management project.
class TDemoProject : public ILanduseProject
{
public:
    qlonglong ProjectId() const override { return 909001; }
    QString ProjectNumber() const override { return QStringLiteral("1"); }
};

// Templates whose columns the demo leaves partly empty: their rows print, their values are not all checked.
const std::map<QString, const char*> PartlyEmptyOnTheDemo = {
    {QStringLiteral("LANDUSE_T1Y.dbr"), "a column per year with records: the demo's two years leave three empty"},
    {QStringLiteral("LANDUSE_T2Y.dbr"), "a column per year with records: the demo's two years leave three empty"},
    {QStringLiteral("LANDUSE_T7Y.dbr"), "a column per year with records: the demo's two years leave three empty"},
    {QStringLiteral("LANDUSE_T4.dbr"), "the demo's quarry plot is not yet reclaimed: no acceptance act"},
    {QStringLiteral("LANDUSE_PT8.dbr"), "the demo's planned field figures hold no soil, pesticide or irrigation"},
};

class LandusePrints : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_EQ(ConnectToDemoCopy(folder), QString());
        QFile::link(BuildPath(QStringLiteral("bin/repcore.so")), folder.filePath(QStringLiteral("repcore.so")));
        QFile::link(SourcePath(QStringLiteral("modules/landuse/templates")), folder.filePath(QStringLiteral("шаблоны")));
        LS = TLanduseState();
        LS.ModuleFolder = folder.path();
        LS.DataFolder = folder.path();
        LS.IniFileName = folder.filePath(QStringLiteral("landuse.ini"));
        savedProgramPath = ProgramPath;
        ProgramPath = folder.path() + QLatin1Char('/');
        CurKODP = QStringLiteral("0000001");
        CurRegion = QStringLiteral("50");
        CurYear = QDate::currentDate().year();
        AcquireDataModule([](TDM& dm) { dm.ConnectAs(DBUser, QStringLiteral("masterkey"), DBName); });
    }
    void TearDown() override
    {
        ForgetModalWatches();
        while (DM)
            ReleaseDataModule();
        ProgramPath = savedProgramPath;
    }

    // Prints through the action and checks the PDF; the template printed joins Printed. The columns
    // of a template the demo leaves partly empty are not checked for values.
    void check(QAction* action, const QString& picture = {})
    {
        QString file;
        QStringList faults =
            ShownPrintFaults(folder.filePath(QStringLiteral("print.pdf")), [action] { action->trigger(); }, file, picture);
        if (PartlyEmptyOnTheDemo.count(QFileInfo(file).fileName()))
            faults = faults.filter(QRegularExpression(QStringLiteral("^(?!.*nothing is printed under the heading)")));
        EXPECT_TRUE(Readable(faults)) << qPrintable(action->text()) << ' ' << qPrintable(file);
        EXPECT_FALSE(file.isEmpty()) << qPrintable(action->text()) << ": no report shown";
        printed.insert(QFileInfo(file).fileName());
    }
    // Each item of the menu and its submenus, the first one's page saved as Picture.
    void checkMenu(QMenu* menu, QString picture = {})
    {
        for (QAction* action : menu->actions()) {
            if (action->menu()) {
                checkMenu(action->menu(), picture);
            } else if (!action->isSeparator()) {
                if (action->objectName() == QLatin1String("N11"))   // the allotment over a period asks for it
                    WhenModal([](QWidget* dialog) {
                        auto* period = qobject_cast<TFZemPer*>(dialog);
                        ASSERT_NE(period, nullptr);
                        period->Button1->click();   // the five years to the current one
                    });
                check(action, picture);
            }
            picture.clear();
        }
    }
    template <typename Window>
    void openOnTheDemo(Window& window)
    {
        auto* navigator = new landuse::TRFormObj(&window);
        navigator->Factory = CurKODP;
        navigator->Region = CurRegion;
        navigator->Year = QString::number(CurYear);
        window.RF = navigator;
        window.RFOpenBase();
    }

    QTemporaryDir folder;
    QString savedProgramPath;
    std::set<QString> printed;
};

TEST_F(LandusePrints, EveryTemplateOfTheModulePrintsReadable)
{
    TDemoProject project;
    {
        TFLanduseMn window(nullptr, 1, false);
        window.KODP = CurKODP;
        window.REG = CurRegion;
        window.Y = CurYear;
        checkMenu(window.ServicePrintItem->menu(), QStringLiteral("print-landuse-use.png"));
    }
    {
        TFLanduseMn window(nullptr, ProjectTask, false);
        window.Project = &project;
        window.KODP = CurKODP;
        window.REG = CurRegion;
        window.Y = CurYear;
        checkMenu(window.Prints->ShownMenu());
    }
    for (ILanduseProject* mode : {static_cast<ILanduseProject*>(nullptr), static_cast<ILanduseProject*>(&project)}) {
        TFLanduseSx farm(nullptr, false, mode);
        openOnTheDemo(farm);
        checkMenu(farm.PrintAct->menu());
    }
    {
        TFLanduseLs forest(nullptr, false);
        openOnTheDemo(forest);
        check(forest.PrintAct);
    }
    {
        TFLanduse2tp form(nullptr, false);
        openOnTheDemo(form);
        check(form.ToolButton38);
    }
    std::set<QString> shipped;
    for (const QString& name : QDir(SourcePath(QStringLiteral("modules/landuse/templates"))).entryList(QDir::Files))
        shipped.insert(name);
    EXPECT_EQ(printed, shipped);
}

}   // namespace

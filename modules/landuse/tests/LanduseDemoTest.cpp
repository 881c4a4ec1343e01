// The demo database as the program opens it (its enterprise, region and year by default, and the
// year before): every task of the main window shows land records in the navigator's data panel.

#include "modules/landuse/core/ReclamationData.h"
#include "modules/landuse/ui/LandAllotmentPage.h"
#include "modules/landuse/ui/LandContaminationPage.h"
#include "modules/landuse/ui/LandPlanPage.h"
#include "modules/landuse/ui/LandReclamationPage.h"
#include "modules/landuse/ui/LanduseMn.h"
#include "modules/landuse/ui/LanduseShow.h"

#include "shared/data/kvIBDataSet.h"

#include "platform/db/testing/TestDatabases.h"
#include "platform/ui/testing/ModalWindows.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDate>
#include <QTemporaryDir>
#include <QWidget>



namespace {

// The rows the task's page shows.
int ShownRows(landuse::TFLanduseMn& window, int task)
{
    switch (task) {
    case 1: return window.Genplan->Sheets->RecordCount();
    case 3: return window.Allotment->suchi->RecordCount();
    case 4: return window.Construction->Sheets->RecordCount();
    case 5: return window.Contamination->uchzag->RecordCount();
    default: return window.Reclamation->Data->uchri->RecordCount();
    }
}

}   // namespace

TEST(LanduseDemo, EveryTaskShowsRecordsOfTheDefaultEnterpriseInBothYears)
{
    QTemporaryDir dir;
    const QString database = dir.filePath(QStringLiteral("demo.fdb"));
    ASSERT_EQ(CopyDemoDatabase(database), QString());
    const int thisYear = QDate::currentDate().year();
    for (const int year : {thisYear, thisYear - 1})
        for (const int task : {1, 3, 4, 5, 6}) {
            int rows = -1;
            int panelWidth = -1;
            WhenModal([&](QWidget* navigator) {
                for (QWidget* widget : QApplication::topLevelWidgets())   // the docked window keeps its own
                    if (auto* window = dynamic_cast<landuse::TFLanduseMn*>(widget))
                        rows = ShownRows(*window, task);
                if (auto* panel = navigator->findChild<QWidget*>(QStringLiteral("DocPanel")))
                    panelWidth = panel->width();
                navigator->close();
            });
            landuse::RunShow({QStringLiteral("SYSDBA"), QString(), database, QStringLiteral("0000001"), QString::number(year),
                     QStringLiteral("50"), QStringLiteral("%1;1;0").arg(task)});
            EXPECT_GE(rows, 1) << "task " << task << ", " << year;
            EXPECT_GT(panelWidth, 100) << "task " << task << ", " << year;
        }
}

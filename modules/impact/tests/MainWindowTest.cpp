// The registration main window on the demo database as a user works it: docked in the navigator it
// lists the demo enterprise's objects with their numbers and switches its columns by order; an
// object is registered, its registration cancelled and a permit of its own entered.
//   VESTRA_SCREENSHOTS=docs QT_QPA_PLATFORM=offscreen build/bin/impactreg_tests --gtest_filter='DemoMainWindow*'

#include "ImpactDemoTest.h"

#include "modules/impact/core/DM.h"
#include "modules/impact/core/ImpactState.h"
#include "modules/impact/core/RegistrationPrintTexts.h"
#include "modules/impact/core/Registrations.h"
#include "modules/impact/ui/ImpactregIst.h"
#include "modules/impact/ui/ImpactregM.h"
#include "modules/impact/ui/ImpactregReg.h"
#include "modules/impact/ui/RegistrationPrints.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/forms/Gradusnik.h"
#include "shared/grids/KVGrid.h"
#include "shared/report/ReportBinding.h"

#include "platform/data/Field.h"
#include "platform/db/DatabaseSetup.h"
#include "platform/testing/PdfText.h"
#include "platform/testing/TestPaths.h"
#include "platform/ui/testing/ModalWindows.h"

#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>

#include <gtest/gtest.h>

using namespace impactreg;

namespace {

class DemoMainWindow : public ImpactDemoTest
{
public:
    static QString text(TFImpactregM& window, const char* field)
    {
        return window.DS->FieldByName(QString::fromLatin1(field))->AsString();
    }
    static bool shown(TFImpactregM& window, const char* field)
    {
        return window.Grid->FindColumnByField(QString::fromLatin1(field))->Visible();
    }
    static void click(QToolBar* bar, QAction* action)
    {
        QTest::mouseClick(bar->widgetForAction(action), Qt::LeftButton);
    }
};

TEST_F(DemoMainWindow, ObjectsShowDockedInTheNavigatorByOrder)
{
    TFImpactregM window;
    TImpactTask task;
    task.Task = 2;
    task.Caption = QStringLiteral("Регистрация объектов негативного воздействия на окружающую среду");
    task.Navigator.Factory = IR.Factory;
    task.Navigator.Region = IR.Region;
    bool visited = false;
    WhenModal([&](QWidget* navigator) {
        visited = true;
        QApplication::processEvents();
        EXPECT_TRUE(navigator->isAncestorOf(window.Grid));
        ASSERT_EQ(window.DS->RecordCount(), 2);
        window.DS->First();
        EXPECT_EQ(text(window, "KODP"), QStringLiteral("0000001001"));
        EXPECT_EQ(text(window, "SREGN"), QStringLiteral("71101000012"));
        EXPECT_EQ(text(window, "NAMEREG"), QStringLiteral("г. Дзержинский"));
        EXPECT_EQ(window.raz->RecordCount(), 4);   // its own permit and the application's air, water and waste ones
        EXPECT_EQ(window.StatusPanels[8]->text(), QStringLiteral("2"));
        EXPECT_TRUE(shown(window, "SREGN") && !shown(window, "SREGNINN") && !shown(window, "ISKI"));
        click(window.ToolBar3, window.Order545Act);
        EXPECT_TRUE(!shown(window, "SREGN") && shown(window, "SREGNINN"));
        click(window.ToolBar3, window.Order863Act);
        EXPECT_TRUE(shown(window, "SREGN") && shown(window, "ISKI") && !shown(window, "SREGNINN"));
        EXPECT_FALSE(window.Grid->ReadOnly);
        click(window.ToolBar3, window.Order867Act);
        EXPECT_TRUE(window.Grid->ReadOnly);
        if (const QString shots = qEnvironmentVariable("VESTRA_SCREENSHOTS"); !shots.isEmpty()) {
            navigator->setWindowState(Qt::WindowNoState);
            navigator->resize(1280, 720);
            QApplication::processEvents();
            QApplication::processEvents();
            navigator->grab().save(shots + QStringLiteral("/impact-registration-window.png"));
        }
        navigator->close();
    });
    window.ExecuteDocked(task);
    EXPECT_TRUE(visited);
}

TEST_F(DemoMainWindow, RegistersCancelsAndEntersAPermit)
{
    TFImpactregM window;
    window.show();
    window.RFOpenBase();
    ASSERT_TRUE(window.DS->Locate(QStringLiteral("KODP"), QStringLiteral("0000001002"), {}));
    EXPECT_EQ(text(window, "SREGN"), QString());
    const int next = NextObjectNumber(*DM, IR.RegionPrefix);

    WhenModal([](QWidget* dialog) {
        auto* registration = qobject_cast<TFImpactregReg*>(dialog);
        ASSERT_NE(registration, nullptr);
        QTest::mouseClick(registration->AutoButton, Qt::LeftButton);
        QTest::mouseClick(registration->RegisterButton, Qt::LeftButton);
    });
    click(window.ToolBar1, window.RegisterAct);
    EXPECT_EQ(text(window, "KODP"), QStringLiteral("0000001002"));
    EXPECT_EQ(text(window, "SREGN"), QStringLiteral("46001%1").arg(next, 6, 10, QLatin1Char('0')));

    WhenModal([](QWidget* box) { static_cast<QMessageBox*>(box)->button(QMessageBox::Ok)->click(); });
    click(window.ToolBar1, window.CancelAct);
    EXPECT_EQ(text(window, "SREGN"), QString());
    EXPECT_EQ(DM->GetSQL(QStringLiteral("select count(*) from eren where kodp='0000001002'")), QStringLiteral("0"));

    const QDate ends = PermitEndDate(QDate::currentDate(), IR.Year);
    WhenModal([ends](QWidget* dialog) {
        auto* permits = qobject_cast<TFImpactregRaz*>(dialog);
        ASSERT_NE(permits, nullptr);
        click(permits->ToolBar1, permits->AddAct);
        permits->Data->FieldByName(QStringLiteral("NAMDOK"))->SetAsString(QStringLiteral("Лицензия"));
        permits->Data->FieldByName(QStringLiteral("NUMREG"))->SetAsString(QStringLiteral("Л-1"));
        EXPECT_EQ(permits->Data->FieldByName(QStringLiteral("DATEEND"))->AsVariant().toDate(), ends);
        click(permits->ToolBar1, permits->BackAct);
    });
    click(window.ToolBar2, window.OtherAct);
    EXPECT_EQ(DM->GetSQL(QStringLiteral("select numreg from drrazr where kodp='0000001002'")), QStringLiteral("Л-1"));
    EXPECT_EQ(window.raz->RecordCount(), 1);

    IR.ReadOnly = true;
    TFImpactregRaz readOnly(nullptr, QString());
    EXPECT_FALSE(readOnly.AddAct->isVisible());
    EXPECT_FALSE(readOnly.DeleteAct->isVisible());
}

TEST_F(DemoMainWindow, ExtractPrintsThePayersRegisteredObjects)
{
    QTemporaryDir folder;
    QFile::link(BuildPath(QStringLiteral("bin/repcore.so")), folder.filePath(QStringLiteral("repcore.so")));
    QFile::link(SourcePath(QStringLiteral("modules/impact/templates")), folder.filePath(QStringLiteral("шаблоны")));
    IR.ModuleFolder = folder.path();
    ASSERT_NE(LoadReportLibrary(IR.ModuleFolder + QLatin1Char('/')), nullptr);
    TFImpactregM window;
    window.RFOpenBase();
    IR.Factory = QStringLiteral("0000001");   // the payer the navigator shows, not its unit
    const QString pdf = folder.filePath(QStringLiteral("report.pdf"));
    PrintShownReportInto(pdf);
    PrintRegisterExtract(window);
    StopPrintingShownReports();
    UnloadReportLibrary();
    const QString printed = PdfDrawnText(pdf);
    EXPECT_TRUE(printed.contains(QStringLiteral("место нахождения стационарного объекта негативного воздействия")))
        << qPrintable(printed);
    EXPECT_TRUE(printed.contains(IssueDateText(QDate::currentDate()))) << qPrintable(printed);
    EXPECT_TRUE(printed.contains(QStringLiteral("Департамент Росприроднадзора"))) << qPrintable(printed);
    // The window is back on the enterprise's list.
    EXPECT_FALSE(window.InnMode());
    EXPECT_TRUE(window.DS->Locate(QStringLiteral("KODP"), QStringLiteral("0000001002"), {}));
}

// The payer's INN list marks each object by its own INN: its own INN keeps the grid's colour, none
// is aqua, another fuchsia, another in two regions red. The rows are added for this test only.
TEST_F(DemoMainWindow, InnListColoursObjectsByTheirOwnInn)
{
    const QString payer = DM->GetSQL(QStringLiteral("select inn from b0002 where kod='0000001'")).trimmed();
    for (const char* statement : {
             "update b0002 set inn=(select inn from b0002 where kod='0000001') where kod='0000001001'",
             "insert into b0002 (kod,snaz,ownerid,inn) values ('0000001003','Склад','0000001','5000000999')",
             "insert into b0002 (kod,snaz,ownerid,inn) values ('0000001004','Гараж','0000001','5000000888')",
             "insert into spisokkr (kodp,ngdu) values ('0000001003','5020101')",
             "insert into spisokkr (kodp,ngdu) values ('0000001004','5020101')",
             "insert into spisokkr (kodp,ngdu) values ('0000001004','46')"})
        DM->ExecQuerySQL(QString::fromUtf8(statement));
    TFImpactregM window;
    window.SetInnMode(payer);
    window.RFOpenBase();
    window.resize(1200, 600);
    window.show();
    window.DS->Last();   // no highlighted row among the first ones
    QApplication::processEvents();
    const QImage shot = window.Grid->grab().toImage();
    QStringList colours;
    for (int row = 0; row < 4; ++row) {
        ASSERT_TRUE(window.DS->Locate(QStringLiteral("KODP"), QStringLiteral("000000100%1").arg(row + 1), {}));
        const QRect cell = window.Grid->GetCellRect(window.Grid->IndicatorOffset() + 2, window.Grid->TitleOffset() + row);
        colours << shot.pixelColor(cell.center() + QPoint(cell.width() / 3, 0)).name();
    }
    const QString plain = window.Grid->palette().color(QPalette::Base).name();
    EXPECT_EQ(colours, (QStringList{plain, QColor(Qt::cyan).name(), QColor(Qt::magenta).name(), QColor(Qt::red).name()}));
    EXPECT_TRUE(window.LegendPanel->isVisibleTo(&window));
    DM->MainTR.Rollback();
}

// "Прервать" pressed while the list is built stops after the object being done; what was built
// is printed.
TEST_F(DemoMainWindow, CancelledListPrintsTheObjectsDone)
{
    DM->ExecQuerySQL(QStringLiteral("insert into eren (id,kodp,reg,regn,dater,typ,pipec) values ('T1','0000001002','50',"
                                    "13,current_date,1,'7110')"));
    QTemporaryDir folder;
    QFile::link(BuildPath(QStringLiteral("bin/repcore.so")), folder.filePath(QStringLiteral("repcore.so")));
    QFile::link(SourcePath(QStringLiteral("modules/impact/templates")), folder.filePath(QStringLiteral("шаблоны")));
    IR.ModuleFolder = folder.path();
    ASSERT_NE(LoadReportLibrary(IR.ModuleFolder + QLatin1Char('/')), nullptr);
    TFImpactregM window;
    window.RFOpenBase();
    window.ReportBegin = QDate::currentDate().addYears(-2);
    window.ReportEnd = QDate::currentDate();
    QTimer cancel;
    int clicks = 0;
    QObject::connect(&cancel, &QTimer::timeout, [&clicks] {
        for (QWidget* shown : QApplication::topLevelWidgets())
            if (auto* progress = qobject_cast<TFGradusnik*>(shown);
                progress && progress->isVisible() && progress->CancelButton->isVisible() && clicks == 0) {
                ++clicks;
                QTest::mouseClick(progress->CancelButton, Qt::LeftButton);
            }
    });
    cancel.start(0);
    const QString pdf = folder.filePath(QStringLiteral("report.pdf"));
    PrintShownReportInto(pdf);
    PrintRegisterList(window, ListObjects, false);
    StopPrintingShownReports();
    cancel.stop();
    UnloadReportLibrary();
    DM->MainTR.Rollback();
    EXPECT_EQ(clicks, 1);
    const QString printed = PdfTextLines(pdf).join(QLatin1Char(' '));
    EXPECT_TRUE(printed.contains(QStringLiteral("71101000012"))) << qPrintable(printed);
    EXPECT_FALSE(printed.contains(QStringLiteral("71101000013"))) << qPrintable(printed);
}

}   // namespace

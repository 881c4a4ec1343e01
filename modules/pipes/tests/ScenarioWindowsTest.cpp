// The scenario spill run through ShowKl with its cancel, and the natural recovery window of method 71
// as a calculation and as a picker.
// With VESTRA_SCREENSHOTS set to a folder, the recovery window is saved there:
//   VESTRA_SCREENSHOTS=docs QT_QPA_PLATFORM=offscreen build/bin/pipes_scenario_tests --gtest_filter='*Picture*'

#include "ScenarioFixture.h"

#include "modules/pipes/ui/CalcByLines.h"
#include "modules/pipes/ui/GroundWaterWnd.h"
#include "modules/pipes/ui/PipesShow.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/grids/KVGrid.h"

#include "platform/ui/testing/ModalWindows.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QTest>
#include <QToolBar>

using namespace pipes;

namespace {

class ScenarioWindows : public ScenarioFixture
{
protected:
    static void SetUpTestSuite()
    {
        ScenarioFixture::SetUpTestSuite();
        RegisterCalcByLinesEntry();
        RegisterGroundWaterEntry();
    }
    void TearDown() override
    {
        ForgetModalWatches();
        CreateDM();
    }
    // The entry frees the data module; the test goes on with a new one.
    static QString showKl(const char* kind, const QString& current)
    {
        const QString answer = RunShowKl(QStringLiteral("SYSDBA"), QString(), Database->Path(), QString::fromLatin1(kind), 0, 1,
                                         QStringLiteral("'0000001';'0';2024;"), current);
        CreateDM();
        return answer;
    }
    static void Record(const char* id)
    {
        DM->ExecSql(QStringLiteral("insert into HELDRA_FAILURE (ID, KODP, FDATE, COUNT_NMB) values (?, '0000001', CURRENT_DATE, 7)"),
                    {QString::fromLatin1(id)});
    }
    static QString Descriptors(const char* record)
    {
        return SqlValue(QStringLiteral("select list(ID || '=' || VAL, '|') from (select ID, VAL from HELDRA_DESCR where IDM=? order by ID)"),
                        {QString::fromLatin1(record)});
    }
    static QString Zone(const char* record)
    {
        return SqlValue(QStringLiteral("select CL01 from HELDRA_INFO where IDM=? and PKIND in (71, 1071)"), {QString::fromLatin1(record)});
    }
    // Clicks the first map label of that text.
    static void click(QWidget* window, const char* text)
    {
        for (QLabel* label : window->findChildren<QLabel*>())
            if (label->text() == QString::fromUtf8(text) && label->property("tag").isValid()) {
                QTest::mouseClick(label, Qt::LeftButton);
                return;
            }
        ADD_FAILURE() << text;
    }
};

}   // namespace

TEST_F(ScenarioWindows, SpillRunThroughShowKlAndItsCancel)
{
    ResetScenario(0.85, 0.001);
    EXPECT_EQ(showKl("1028", QString()), QStringLiteral("0"));
    EXPECT_EQ(showKl("1028", QStringLiteral("AV1")), QStringLiteral("1"));
    EXPECT_GT(Value(QStringLiteral("select V1 from USLUDGE12 where IDAV = 'AV1' and ID = 'SPG3' and NPP = '123'")), 0);

    // "Отмена" before the first hole row: the pressures posted so far stay, no volume is stored
    ResetScenario(0.85, 0.001);
    QTimer::singleShot(0, [] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("CalcByLinesWnd") && w->isVisible())
                w->findChild<QPushButton*>(QStringLiteral("Button1"))->click();
    });
    EXPECT_EQ(showKl("1028", QStringLiteral("AV1")), QStringLiteral("0"));
    EXPECT_EQ(Value(QStringLiteral("select P1 from USLUDGE where IDAV = 'AV1' and ID = 'SPG1'")), 5);
    EXPECT_EQ(SqlValue(QStringLiteral("select count(*) from USLUDGE12 where IDAV = 'AV1' and V1 is not null")), QStringLiteral("0"));

    // a negative pressure ends the run quietly
    ResetScenario(0.85, 0.001, -2);
    EXPECT_EQ(showKl("1028", QStringLiteral("AV1")), QStringLiteral("0"));
}

TEST_F(ScenarioWindows, RecoveryPickerAnswersTheClickedZone)
{
    Record("R71");
    DM->ExecSql(QStringLiteral("insert into HELDRA_INFO (ID, IDM, PKIND, CL01) values ('I71', 'R71', 1071, 9)"));
    // the stored zone shows, the answer is empty when nothing is clicked
    QString shown;
    WhenModal([&](QWidget* w) {
        auto* window = static_cast<TGroundWaterWnd*>(w);
        shown = window->Edit1->text() + QLatin1Char('/') + window->Edit2->text() + QLatin1Char('/')
                + window->TimeLabel->text() + QLatin1Char('/') + window->TimeEdit->text();
        EXPECT_TRUE(window->SelectBar->isVisibleTo(window));
        window->close();
    });
    EXPECT_EQ(showKl("1023", QStringLiteral("R71")), QString());
    EXPECT_EQ(shown, QStringLiteral("25,0/12/№ расч./7"));

    // "Выбор" answers the zone and saves nothing
    DM->ExecSql(QStringLiteral("update HELDRA_INFO set CL01 = 4 where ID = 'I71'"));
    WhenModal([&](QWidget* w) {
        click(w, "1Б");
        w->findChild<QAction*>(QStringLiteral("SelectAct"))->trigger();
    });
    EXPECT_EQ(showKl("1023", QStringLiteral("R71")), QStringLiteral("1Б"));
    EXPECT_EQ(Zone("R71"), QStringLiteral("4"));
    EXPECT_EQ(Descriptors("R71"), QString());

    // "Сургут" and "Назад": the zone stored, both periods written as shown
    WhenModal([&](QWidget* w) {
        click(w, "Сургут");
        w->findChild<QAction*>(QStringLiteral("CloseAct"))->trigger();
    });
    EXPECT_EQ(showKl("1023", QStringLiteral("R71")), QStringLiteral("5В"));
    EXPECT_EQ(Zone("R71"), QStringLiteral("9"));
    EXPECT_EQ(Descriptors("R71"), QStringLiteral("1=25,0|2=12"));
    EXPECT_EQ(showKl("1023", QStringLiteral("0")), QString());
}

TEST_F(ScenarioWindows, RecoveryWithoutAZoneWritesDashes)
{
    Record("R72");
    TGroundWaterWnd window(71, QStringLiteral("R72"), QString());
    window.OpenData();
    EXPECT_EQ(window.Edit1->text(), QString());
    EXPECT_EQ(window.TimeLabel->text(), QStringLiteral("Время"));
    EXPECT_FALSE(window.SelectBar->isVisibleTo(&window));
    window.CloseActExecute();
    EXPECT_EQ(Zone("R72"), QStringLiteral("0"));
    EXPECT_EQ(Descriptors("R72"), QStringLiteral("1=-|2=-"));
    EXPECT_EQ(SqlValue(QStringLiteral("select KIND from HELDRA_FAILURE where ID = 'R72'")), QStringLiteral("71"));
}

TEST_F(ScenarioWindows, Picture)
{
    const QString shots = qEnvironmentVariable("VESTRA_SCREENSHOTS");
    if (shots.isEmpty())
        GTEST_SKIP() << "VESTRA_SCREENSHOTS names no folder";
    Record("R73");
    TGroundWaterWnd window(71, QStringLiteral("R73"), QString());
    window.OpenData();
    window.SetVal(9);
    window.resize(1200, 560);
    window.show();
    QApplication::processEvents();
    EXPECT_TRUE(window.grab().save(shots + QStringLiteral("/pipes-recovery.png")));
}

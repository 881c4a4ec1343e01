// The risk-field window's "Расчет" over a fixture site: the check's errors in the message and the
// error lists, and the grid of P(a) stored and shown.
#include "RiskFieldFixture.h"

#include "modules/hazard/core/HeldraState.h"
#include "modules/hazard/ui/riskfield/RiskFieldsWnd.h"

#include "shared/data/ModuleSettings.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/grids/KVGrid.h"

#include "platform/ui/testing/ModalWindows.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>

#include <cmath>

using namespace heldra;

class HeldraRiskCalcWindow : public RiskFieldFixture
{
protected:
    void SetUp() override
    {
        clearSite();
        CurRegion = QStringLiteral("50");
        RegisterRiskFieldEntries();
        DM->ExecSql(QStringLiteral("insert into HELDRA_FAILURE (ID, IDM, KIND, COUNT_NMB, VAL01) values ('W', '700', 7777, 1, 1e-4)"));
        // A fireball of 10 t at the tank: certain death within its radius of about 54 m.
        DM->ExecSql(QStringLiteral("insert into HELDRA_INFO (ID, IDM, FLAGS, PKIND, WIND_DEGREE, K3, V, S2, GMIN, CP) "
                                   "values ('W1', 'W', '701', 1025, 1, 10000, 350, 60, 30, 1)"));
    }
    // Opening makes the scenarios of the site's declarations; the tests keep only their own.
    static void keepOwnScenario(TRiskFieldsWnd& w)
    {
        DM->ExecSql(QStringLiteral("delete from HELDRA_INFO where IDM in (select ID from HELDRA_FAILURE where KIND=7777 and ID<>'W')"));
        DM->ExecSql(QStringLiteral("delete from HELDRA_FAILURE where KIND=7777 and ID<>'W'"));
        w.RereadScenarios();
    }
    static void settings(double step)
    {
        DM->ExecSql(QStringLiteral("update or insert into HELDRA_ADDONS (ID, IDM, VAR3, VAR8, VAR9, VAR10, VAR11) "
                                   "values ('700', 'A700', ?, 100, 80, 404, 308) matching (ID)"),
                    {step});
    }
};

TEST_F(HeldraRiskCalcWindow, CalculationFillsTheGrid)
{
    settings(20);
    TRiskFieldsWnd w(ParseRiskObjectList(QStringLiteral("700")), 0, -1);
    w.UpdateData();
    keepOwnScenario(w);
    w.show();
    // The ball covers the whole area: the field is constant and gets no levels.
    TMessageBoxSeen seen;
    WhenMessageBox(seen);
    w.CalcAct->trigger();
    EXPECT_TRUE(seen.Text.startsWith(QStringLiteral("Построение изолиний невозможно"))) << seen.Text.toStdString();
    EXPECT_EQ(w.CalcAct->text(), QStringLiteral("Расчет"));
    EXPECT_FALSE(w.Busy);
    EXPECT_TRUE(w.ErrorTexts.isEmpty());
    // A step of 76 pixels over 304 x 228: five columns of four rows.
    EXPECT_EQ(number(QStringLiteral("select count(*) from FAILURE_FIELDS where IDM='700'")), 20);
    EXPECT_NEAR(number(QStringLiteral("select PA from FAILURE_FIELDS where X=176 and Y=156")), 1e-4, 1e-12);   // inside the ball
    EXPECT_LE(number(QStringLiteral("select max(PA) from FAILURE_FIELDS")), 1e-4 * (1 + 1e-12));
    EXPECT_NEAR(number(QStringLiteral("select S1 from HELDRA_INFO where ID='W1'")), 5.33 * std::pow(10000, 0.327), 1e-6);
    EXPECT_TRUE(w.InstructionLabel->text().isEmpty());
}

TEST_F(HeldraRiskCalcWindow, CheckErrorsAreShownTogetherAndNothingIsComputed)
{
    settings(0);
    DM->ExecSql(QStringLiteral("update HELDRA_INFO set V=0 where ID='W1'"));
    TRiskFieldsWnd w(ParseRiskObjectList(QStringLiteral("700")), 0, -1);
    w.UpdateData();
    keepOwnScenario(w);
    w.show();
    TMessageBoxSeen seen;
    WhenMessageBox(seen);
    w.CalcAct->trigger();
    EXPECT_EQ(seen.Caption, QStringLiteral("Расчет не выполнен..."));
    const QStringList expected{QStringLiteral("- не задан шаг расчета"),
                               QStringLiteral("Сценарий 1 Резервуар РВС-5000 - не указана среднеповерхностная плотность теплового излучения пламени (Ef)")};
    EXPECT_EQ(w.ErrorTexts, expected);
    EXPECT_TRUE(seen.Text.endsWith(expected.join(QLatin1Char('\n')))) << seen.Text.toStdString();
    EXPECT_TRUE(w.ErrorSourceIds.contains(QStringLiteral("W1")));
    EXPECT_EQ(number(QStringLiteral("select count(*) from FAILURE_FIELDS")), 0);
    EXPECT_EQ(w.CalcAct->text(), QStringLiteral("Расчет"));
}

TEST_F(HeldraRiskCalcWindow, PointModeComputesOnlyTheChosenPoints)
{
    settings(20);
    DM->ExecSql(QStringLiteral("update HELDRA_ADDONS set VAR10=520 where ID='700'"));
    DM->ExecSql(QStringLiteral("delete from POJRISK"));
    TRiskFieldsWnd w(ParseRiskObjectList(QStringLiteral("700")), 1, -1);
    w.UpdateData();
    keepOwnScenario(w);
    ASSERT_EQ(w.LocalPoints.size(), 3);   // the control room at (500, 120) and the two installations
    w.show();
    w.CalcAct->trigger();
    EXPECT_TRUE(w.ErrorTexts.isEmpty());
    EXPECT_EQ(number(QStringLiteral("select count(*) from FAILURE_FIELDS")), 0);
    EXPECT_GT(number(QStringLiteral("select R from POJRISK where IDROOM='703'")), 0);
    // The tank itself stands at distance 0, where the factors give nothing.
    EXPECT_EQ(number(QStringLiteral("select count(*) from POJRISK where IDROOM='701' and R=0")), 1);
    EXPECT_EQ(number(QStringLiteral("select count(*) from FAILURE_PROBABILITY where IDM='703' and IDSC='W' and IDS='700'")), 1);

    // The result grid shows the points' risk in their order, without the positive-only filter.
    w.ComboBoxPoints->setCurrentIndex(1);
    w.PrepareFGrid();
    EXPECT_FALSE(w.CheckBox1->isEnabled());
    w.POJRISK->Last();
    EXPECT_EQ(w.POJRISK->RecordCount(), number(QStringLiteral("select count(*) from POJRISK where IDROOM in ('701', '703', '704')")));
    EXPECT_EQ(w.FGrid->DataSource(), w.DataSourcePoints.get());
    w.ComboBoxPoints->setCurrentIndex(0);
    w.PrepareFGrid();
    EXPECT_TRUE(w.CheckBox1->isEnabled());
    EXPECT_EQ(w.FGrid->DataSource(), w.DataSourceFields.get());
}

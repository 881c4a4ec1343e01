// The water-use window on an embedded database: opening an enterprise, the regions that allow
// input, the recalculation menu of the consumer pages and its items, and the carry-over.

#include "modules/water/tests/SystemsFixture.h"
#include "modules/water/ui/WPrM.h"
#include "modules/water/ui/WprM1.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/Field.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/testing/ModalWindows.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMenu>
#include <QMessageBox>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

using namespace hydrouse;

namespace {

class WaterUseWindow : public SystemsWindow
{
protected:
    void TearDown() override
    {
        use.reset();
        SystemsWindow::TearDown();
    }
    TFWPrM& openUse(const QString& region = QStringLiteral("5001"))
    {
        use = std::make_unique<TFWPrM>();
        use->SetWorkContext(kodp, region, 2024);
        use->RFOpenBase(kodp, region);
        return *use;
    }
    // The captions of the recalculation menu after a mouse-up on the page's norm grid, submenus'
    // items after their titles.
    QStringList menuOn(int page)
    {
        use->PageControl1->setCurrentIndex(page);
        use->T3NormGridMouseUp(use->Pages[page].NormGrid, Qt::LeftButton, {});
        QStringList captions;
        for (QAction* action : use->CalcMenu->actions()) {
            captions << action->text();
            if (action->menu())
                for (QAction* item : action->menu()->actions())
                    captions << QStringLiteral("  ") + item->text();
        }
        return captions;
    }
    double number(TkvIBDataSet* dataSet, const char* field)
    {
        return dataSet->FieldByName(QLatin1String(field))->AsFloat();
    }
    std::unique_ptr<TFWPrM> use;
};

TEST_F(WaterUseWindow, OpeningMakesTheEnterpriseShopOnce)
{
    openUse();
    EXPECT_EQ(use->cx->RecordCount(), 1);
    EXPECT_EQ(use->cx->FieldByName(QStringLiteral("NZ"))->AsString(), QStringLiteral("0"));
    openUse();
    EXPECT_EQ(use->cx->RecordCount(), 1);
    for (const auto& [region, enabled] : {std::pair{"77", true}, {"45", false}, {"5001", true}}) {
        openUse(QString::fromLatin1(region));
        EXPECT_EQ(use->ShopInput->isEnabled(), enabled) << region;
        EXPECT_EQ(use->RunoffInput->isEnabled(), enabled) << region;
    }
}

TEST_F(WaterUseWindow, TheEquipmentRowIsRecalculatedInEdit)
{
    openUse();
    const QString shop = use->cx->FieldByName(QStringLiteral("ID"))->AsString();
    mdm::DM->ExecSQL(QStringLiteral("insert into WP_POTR (ID, IDM, KODP, YEAR_, TIP, NORM, VRSNORM, VRGNORM, FACT) "
                                    "values ('e1', :S, :KODP, 2024, 3, 500, 8, 250, 100)"),
                     {shop, kodp});
    openUse();
    ASSERT_EQ(use->ob->RecordCount(), 1);
    use->PageControl1->setCurrentIndex(WaterUseEquipment);
    use->T3NormGridMouseUp(use->Pages[WaterUseEquipment].NormGrid, Qt::LeftButton, {});
    use->CalcClick(RecalcFromHourly);
    EXPECT_EQ(use->ob->State(), dsEdit);
    EXPECT_DOUBLE_EQ(number(use->ob, "PNORM"), 4);
    EXPECT_DOUBLE_EQ(number(use->ob, "PGNORM"), 1);
    EXPECT_TRUE(use->ob->FieldByName(QStringLiteral("PFACT"))->IsNull());   // no hours
    use->P3Click();
    EXPECT_EQ(use->ob->State(), dsBrowse);
    EXPECT_EQ(value(QStringLiteral("select cast(PFACT as integer) || ' ' || cast(VRG as integer) from WP_POTR where "
                                   "ID = 'e1'")),
              QStringLiteral("4 250"));
}

TEST_F(WaterUseWindow, TheDialogRecalculatesTheActualValuesOfTheEquipment)
{
    openUse();
    mdm::DM->ExecSQL(QStringLiteral("insert into WP_POTR (ID, IDM, KODP, YEAR_, TIP, NORM, VRSNORM, FACT, VRS, VRG, PNORM) "
                                    "values ('e1', :S, :KODP, 2024, 3, 500, 8, 250, 8, 200, 9)"),
                     {use->cx->FieldByName(QStringLiteral("ID"))->AsString(), kodp});
    openUse();
    TWprM1 dialog(use->Pages[WaterUseEquipment].FactGrid->DataSource(), use.get());
    dialog.Recalculate(RecalcFromHourly);
    EXPECT_EQ(use->ob->State(), dsEdit);
    EXPECT_DOUBLE_EQ(number(use->ob, "PFACT"), 2);
    EXPECT_DOUBLE_EQ(number(use->ob, "PGFACT"), 0.4);
    EXPECT_DOUBLE_EQ(number(use->ob, "PNORM"), 9);   // the permitted side stays
    dialog.OFact->selectAll();
    QTest::keyClicks(dialog.OFact, QStringLiteral("5"));
    dialog.Recalculate(RecalcDischargeFromDaily);
    EXPECT_DOUBLE_EQ(number(use->ob, "OGFACT"), 1);
    dialog.PGFact->selectAll();
    QTest::keyClicks(dialog.PGFact, QStringLiteral("2"));
    dialog.Recalculate(RecalcFromAnnual);
    EXPECT_DOUBLE_EQ(number(use->ob, "PFACT"), 10);
    EXPECT_DOUBLE_EQ(number(use->ob, "FACT"), 1250);
}

TEST_F(WaterUseWindow, AnOrganisationReportingIn2TPLosesItsDischargeSystem)
{
    openUse();
    const QString shop = use->cx->FieldByName(QStringLiteral("ID"))->AsString();
    for (const char* id : {"o1", "o2"})
        mdm::DM->ExecSQL(QStringLiteral("insert into WP_POTR (ID, IDM, KODP, YEAR_, TIP, OID) values (:ID, :S, :KODP, 2024, 10, "
                                        "'out')"),
                         {QLatin1String(id), shop, kodp});
    openUse();
    use->DrOrg->FetchAll();
    for (const auto& [id, answer] : {std::pair{"o1", "да"}, {"o2", "Нет"}}) {
        ASSERT_TRUE(use->DrOrg->Locate(QStringLiteral("ID"), QLatin1String(id), {}));
        use->DrOrg->Edit();
        use->DrOrg->FieldByName(QStringLiteral("NAME2"))->SetAsString(QString::fromUtf8(answer));
        use->DrOrg->Post();
    }
    EXPECT_EQ(value(QStringLiteral("select list(ID || '=' || coalesce(OID, '-')) from (select ID, OID from WP_POTR where "
                                   "TIP = 10 order by ID)")),
              QStringLiteral("o1=-,o2=out"));
}

TEST_F(WaterUseWindow, EachPageOffersItsMenu)
{
    openUse();
    EXPECT_EQ(menuOn(WaterUseBaths),
              QStringList({"Пересчет водопотребления", "  Пересчет от количествов сливов в сутки",
                           "  Пересчет от количествов сливов в год", "Пересчет водоотведения",
                           "  Пересчет от суточного водоотведения", "  Пересчет от годового водоотведения",
                           "Заполнить фактические из разрешенных"}));
    EXPECT_EQ(menuOn(WaterUseEquipment).mid(0, 2),
              QStringList({"Пересчет водопотребления", "  Пересчет от расхода (л/ч)"}));
    EXPECT_EQ(menuOn(WaterUseOrganisations), QStringList({"Заполнить фактические из разрешенных"}));
    EXPECT_EQ(menuOn(WaterUseProducts),
              QStringList({"Пересчет водопотребления", "Заполнить фактические из разрешенных"}));
}

TEST_F(WaterUseWindow, TheCarryOverDeletesOnlyAfterOk)
{
    openUse();
    TMessageBoxSeen none;
    WhenMessageBox(none);
    use->N1Click();
    EXPECT_EQ(none.Text, QStringLiteral("Нет данных за прошлый период!"));
    mdm::DM->ExecSQL(QStringLiteral("insert into WP_POTR (ID, KODP, YEAR_, TIP, NZ) values ('p', :KODP, 2022, 0, '5')"),
                     {kodp});
    TMessageBoxSeen cancelled;
    WhenMessageBox(cancelled);
    use->N1Click();
    EXPECT_EQ(cancelled.Caption, QStringLiteral("Запрос на удаление"));
    EXPECT_EQ(use->cx->RecordCount(), 1);
    WhenModal([](QWidget* window) {
        auto* box = qobject_cast<QMessageBox*>(window);
        ASSERT_TRUE(box);
        box->button(QMessageBox::Ok)->click();
    });
    use->N1Click();
    EXPECT_EQ(value(QStringLiteral("select list(NZ) from WP_POTR where YEAR_ = 2024")), QStringLiteral("5"));
    EXPECT_EQ(use->cx->FieldByName(QStringLiteral("NZ"))->AsString(), QStringLiteral("5"));
}

// The picture of the window (docs/water-use.png with VESTRA_SCREENSHOTS=docs) on an enterprise
// with two shops and the equipment of one.
TEST_F(WaterUseWindow, TheFixtureEnterpriseIsShown)
{
    fill({"B0100"}, {"insert into B0100 (KODP, NZ, NAMEK, NAME) values ('0000077', '0.00', 'Предприятие', 'по "
                     "предприятию в целом')",
                     "insert into B0100 (KODP, NZ, NAMEK, NAME) values ('0000077', '3', 'Цех 3', 'Гальванический цех')"});
    openUse();
    mdm::DM->ExecSQL(QStringLiteral("insert into WP_POTR (ID, KODP, REG, YEAR_, TIP, NZ, NNZ, VRG, PFACT, PNORM, OFACT, "
                                    "ONORM) values ('s3', :KODP, '5001', 2024, 0, '3', 'Гальванический цех', 250, 6, 8, "
                                    "5, 7)"),
                     {kodp});
    for (const char* row : {"('e1', 'Моечная машина', 'М-1', 500, 8, 250, 400, 8, 250)",
                            "('e2', 'Компрессор', 'К-2', 250, 24, 300, 200, 20, 300)"})
        mdm::DM->ExecSQL(QStringLiteral("insert into WP_POTR (ID, NAME, IN_, NORM, VRSNORM, VRGNORM, FACT, VRS, VRG, IDM, "
                                        "KODP, YEAR_, TIP) values ") +
                             QString::fromUtf8(row).chopped(1) + QStringLiteral(", 's3', :KODP, 2024, 3)"),
                         {kodp});
    openUse();
    use->cx->Locate(QStringLiteral("ID"), QStringLiteral("s3"), {});
    use->ob->FetchAll();
    ASSERT_EQ(use->ob->RecordCount(), 2);
    for (use->ob->First(); !use->ob->Eof(); use->ob->Next()) {
        use->T3NormGridMouseUp(use->Pages[WaterUseEquipment].NormGrid, Qt::LeftButton, {});
        use->CalcClick(RecalcFromHourly);
        use->ob->Post();
    }
    EXPECT_EQ(value(QStringLiteral("select cast(sum(PGNORM) * 1000 as integer) from WP_POTR where TIP = 3")),
              QStringLiteral("2800"));
    if (const QString shots = qEnvironmentVariable("VESTRA_SCREENSHOTS"); !shots.isEmpty()) {
        use->showNormal();
        use->resize(1280, 720);
        QApplication::processEvents();
        use->grab().save(shots + QStringLiteral("/water-use.png"));
    }
}

}   // namespace

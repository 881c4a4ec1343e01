// The enterprise structure window on an embedded database: the tree and its names, the object list
// of a node with the annual and daily columns, the consumer objects added by year, and the water-use
// records of the children with their limits and recalculation.

#include "modules/water/core/StructureRecords.h"
#include "modules/water/core/WaterStructure.h"
#include "modules/water/tests/SystemsFixture.h"
#include "modules/water/ui/WPrMain.h"
#include "modules/water/ui/WaterNavigator.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/data/kvMemoryData.h"
#include "shared/forms/DTree.h"
#include "shared/grids/HeaderPanels.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/Field.h"

#include <QLabel>
#include <QAction>
#include <QListWidget>
#include <QTabBar>
#include <QToolButton>
#include <QTreeWidgetItemIterator>

using namespace hydrouse;

namespace {

class StructureWindow : public SystemsWindow
{
protected:
    void SetUp() override
    {
        SystemsWindow::SetUp();
        fill({"WATER_POTR_POTR", "SPRSTRUC", "SPRINV", "SPRPPRS"},
             {"delete from B0100 where KODP = '0000077'",
              "insert into B0100 (NZ, KODP, NAME) values ('0', '0000077', 'Предприятие в целом')",
              "insert into B0100 (NZ, KODP, NAME) values ('5', '0000077', 'Гальванический цех')"});
    }
    void TearDown() override
    {
        structure.reset();
        SystemsWindow::TearDown();
    }
    void fillStructure()
    {
        fill({}, {"insert into SPRSTRUC (ID, KODP, IDP, TYP, KOD, NUM) values (701, '0000077', null, 3, '0', 1)",
                  "insert into SPRSTRUC (ID, KODP, IDP, TYP, KOD, NUM) values (702, '0000077', null, 3, '5', 2)",
                  "insert into SPRSTRUC (ID, KODP, IDP, TYP, KOD, NUM) values (703, '0000077', 702, 6, 'П-1', 1)",
                  "insert into SPRSTRUC (ID, KODP, IDP, TYP, KOD, NUM) values (704, '0000077', 702, 6, 'П-2', 2)",
                  "insert into SPRINV (KODP, IN_, NKOB, MAR) values ('0000077', 'П-2', 'Насос', 'К-8')"});
    }
    TWPrMain& open(int year = 2024)
    {
        structure = std::make_unique<TWPrMain>();
        structure->SetWorkContext(kodp, QStringLiteral("50"), year);
        structure->SchemaSync();
        return *structure;
    }
    // Selects the tree node of the ID (the root when empty).
    void select(const QString& id)
    {
        for (QTreeWidgetItemIterator it(structure->PR); *it; ++it)
            if (StructNodeOfData(TDataTree::NodeData(*it)).Id == id && ((*it)->parent() || id.isEmpty())) {
                structure->PR->setCurrentItem(*it);
                return;
            }
        FAIL() << "no node " << id.toStdString();
    }
    QStringList listed(const char* field = "ObjName")
    {
        QStringList values;
        for (structure->ObjList->First(); !structure->ObjList->Eof(); structure->ObjList->Next())
            values << structure->ObjList->FieldByName(QString::fromLatin1(field))->AsString();
        structure->ObjList->First();
        return values;
    }
    std::unique_ptr<TWPrMain> structure;
};

TEST_F(StructureWindow, WithoutStructureOnlyTheRootShows)
{
    TWPrMain& w = open();
    ASSERT_EQ(w.PR->topLevelItemCount(), 1);
    EXPECT_EQ(w.PR->topLevelItem(0)->childCount(), 0);
    EXPECT_EQ(w.ObjList->RecordCount(), 0);

    // the whole-enterprise workshop brings the enterprise's own row into the root's list
    fill({}, {"insert into SPRSTRUC (ID, KODP, IDP, TYP, KOD, NUM) values (701, '0000077', null, 3, '0', 1)"});
    TWPrMain& again = open();
    EXPECT_EQ(listed("TypeName"), (QStringList{"Предприятие", "Цех"}));
    EXPECT_EQ(again.PathList->item(0)->text().section(QLatin1Char(':'), 0, 0), QStringLiteral("Предприятие"));
}

// Docked in the navigator, the window shows the structure of the enterprise chosen there.
TEST_F(StructureWindow, DockedTheStructureFollowsTheNavigatorsEnterprise)
{
    fillStructure();
    fill({}, {"insert into SPRSTRUC (ID, KODP, IDP, TYP, KOD, NUM) values (801, '0000078', null, 3, '0', 1)"});
    TWPrMain& w = open();
    TRFormObj& navigator = DockingNavigator(&w);
    ASSERT_EQ(w.PR->topLevelItem(0)->childCount(), 2);
    select(QStringLiteral("702"));
    for (const auto& [enterprise, shops] : {std::pair{"0000078", 1}, {"0000077", 2}}) {
        navigator.Factory = QString::fromLatin1(enterprise);
        navigator.OnOpenBase();
        EXPECT_EQ(w.KODP(), navigator.Factory);
        EXPECT_EQ(w.PR->topLevelItem(0)->childCount(), shops) << enterprise;
        EXPECT_EQ(w.PR->currentItem(), w.PR->topLevelItem(0)) << enterprise;
    }
}

TEST_F(StructureWindow, EquipmentIsNamedWithItsInventoryNumber)
{
    fillStructure();
    EXPECT_EQ(StructureObjectName(kodp, QStringLiteral("703"), true), QStringLiteral("Неописанное оборудование Инв №П-1"));
    EXPECT_EQ(StructureObjectName(kodp, QStringLiteral("703"), false), QStringLiteral("Неописанное оборудование"));
    EXPECT_EQ(StructureObjectName(kodp, QStringLiteral("704"), true), QStringLiteral("Насос К-8 Инв №П-2"));
    EXPECT_EQ(StructureObjectName(kodp, QStringLiteral("702"), true), QStringLiteral("Гальванический цех"));

    TWPrMain& w = open();
    const QTreeWidgetItem* root = w.PR->topLevelItem(0);
    ASSERT_EQ(root->childCount(), 2);
    EXPECT_EQ(root->child(1)->text(0), QStringLiteral("Гальванический цех"));
    ASSERT_EQ(root->child(1)->childCount(), 2);
    EXPECT_EQ(root->child(1)->child(0)->text(0), QStringLiteral("Неописанное оборудование Инв №П-1"));
    select(QStringLiteral("702"));
    // the node itself first, its children indented; the path from the enterprise down
    EXPECT_EQ(listed(), (QStringList{"Гальванический цех", "  Неописанное оборудование Инв №П-1", "  Насос К-8 Инв №П-2"}));
    ASSERT_EQ(w.PathList->count(), 2);
    EXPECT_EQ(w.PathList->item(1)->text(), QStringLiteral("Цех:Гальванический цех"));
}

TEST_F(StructureWindow, AnnualTwiceRestoresTheAnnualColumns)
{
    TWPrMain& w = open();
    w.AnnualButton->click();
    EXPECT_EQ(w.AnnualButton->text(), QStringLiteral("Суточное"));
    EXPECT_EQ(w.ObjGrid->Columns()[2]->FieldName(), QStringLiteral("WPFactS"));
    const QList<QLabel*> groups = GroupCaptionsOf(w.ObjGridHeader);
    ASSERT_EQ(groups.size(), 2);
    EXPECT_EQ(groups[0]->text(), QStringLiteral("Водопотребление, м3/сут"));
    EXPECT_EQ(groups[1]->text(), QStringLiteral("Водоотведение, м3/сут"));
    w.AnnualButton->click();
    EXPECT_EQ(w.AnnualButton->text(), QStringLiteral("Годовое"));
    const char* annual[] = {"WPFactG", "WPNormG", "WOFactG", "WONormG"};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(w.ObjGrid->Columns()[i + 2]->FieldName(), QLatin1String(annual[i]));
    EXPECT_EQ(groups[0]->text(), QStringLiteral("Водопотребление, тыс.м3/год"));
    EXPECT_EQ(groups[1]->text(), QStringLiteral("Водоотведение, тыс.м3/год"));
}

TEST_F(StructureWindow, AGroupOfAnotherYearIsListedButNotInTheTree)
{
    fillStructure();
    TWPrMain& w = open(2023);
    select(QStringLiteral("701"));
    EXPECT_TRUE(w.InsertButton->isEnabled());   // the whole-enterprise workshop
    EXPECT_TRUE(w.PopulationAction->isEnabled());
    w.InsertClick();
    QTreeWidgetItem* workshop = w.PR->currentItem();
    ASSERT_EQ(workshop->childCount(), 1);
    EXPECT_EQ(workshop->child(0)->text(0), QStringLiteral("Группа потребителей"));
    EXPECT_EQ(listed("TypeName"), (QStringList{"Цех", "Группа потребителей"}));
    EXPECT_EQ(value("select YEAR_ || ' ' || TYP || ' ' || ID1 from WATER_POTR_POTR"), QStringLiteral("2023 10 701"));

    open(2024);
    select(QStringLiteral("701"));
    EXPECT_EQ(structure->PR->currentItem()->childCount(), 0);
    EXPECT_EQ(listed("TypeName"), (QStringList{"Цех", "Группа потребителей"}));
    select(QStringLiteral("702"));
    EXPECT_FALSE(structure->InsertButton->isEnabled());   // a workshop of its own
}

class StructureRecords : public StructureWindow
{
protected:
    // The equipment page of workshop 5, on the row of equipment 703.
    TWPrMain& equipment()
    {
        fillStructure();
        TWPrMain& w = open();
        select(QStringLiteral("702"));
        EXPECT_EQ(w.TabControl1->currentIndex(), UnitsPage);
        w.TabControl1->setCurrentIndex(EquipmentPage);
        EXPECT_EQ(w.WP_POTR->RecordCount(), 2);
        w.WP_POTR->Locate(QStringLiteral("ID"), QStringLiteral("703"), {});
        return w;
    }
    void set(const char* field, double number)
    {
        structure->WP_POTR->FieldByName(QString::fromLatin1(field))->SetAsFloat(number);
    }
    QString stored(const char* column)
    {
        return value(QStringLiteral("select %1 from WP_POTR where IDSTRUC = '703' and YEAR_ = 2024").arg(QLatin1String(column)));
    }
};

TEST_F(StructureRecords, EditingAChildWithoutARecordCreatesItFirst)
{
    TWPrMain& w = equipment();
    EXPECT_TRUE(w.WP_POTR->FieldByName(QStringLiteral("WPID"))->AsString().isEmpty());
    w.WP_POTR->Edit();
    EXPECT_FALSE(w.WP_POTR->FieldByName(QStringLiteral("WPID"))->AsString().isEmpty());
    set("VRSNORM", 30);
    set("VRGNORM", -5);
    set("VRSFACT", -1);
    w.WP_POTR->Post();
    EXPECT_EQ(value("select count(*) from WP_POTR where IDSTRUC = '703'"), QStringLiteral("1"));
    EXPECT_EQ(stored("VRSNORM"), QStringLiteral("24"));
    EXPECT_EQ(stored("VRGNORM"), QStringLiteral("0"));
    EXPECT_EQ(stored("VRS"), QStringLiteral("0"));
    EXPECT_EQ(w.TabControl1->tabText(EquipmentPage), QStringLiteral("Оборудование (0)"));
    w.ObjListAfterScroll();   // the page counts the children with a record
    EXPECT_EQ(w.TabControl1->tabText(EquipmentPage), QStringLiteral("Оборудование (1)"));
}

TEST_F(StructureRecords, FromHourlyGivesTheDailyAndAnnualVolumes)
{
    TWPrMain& w = equipment();
    w.WP_POTR->Edit();
    set("VRSNORM", 8);
    set("WPNORMCH", 500);
    set("VRGNORM", 250);
    w.Recalculate(RecalcFromHourly);
    w.WP_POTR->Post();
    EXPECT_EQ(stored("PNORM"), QStringLiteral("4"));
    EXPECT_EQ(stored("PGNORM"), QStringLiteral("1"));
    EXPECT_EQ(stored("WPNORMCH"), QStringLiteral("500"));

    w.WP_POTR->Edit();
    set("WONORMG", 2);
    w.Recalculate(RecalcDischargeFromAnnual);
    w.FillActualFromPermitted();
    EXPECT_EQ(stored("ONORM"), QStringLiteral("8"));
    EXPECT_EQ(stored("PFACT"), QStringLiteral("4"));
    EXPECT_EQ(stored("OGFACT"), QStringLiteral("2"));
}

// The permitted grid's header shows the titles of the page's columns only, each group while one of
// its columns shows, and the products' own titles on their page.
TEST_F(StructureRecords, TheHeaderFollowsThePagesColumns)
{
    TWPrMain& w = equipment();
    QWidget* header = w.ValueHeaders[w.NormGrid];
    const auto shown = [header](const QString& text) {
        for (const QLabel* label : header->findChildren<QLabel*>())
            if (label->text() == text)
                return !label->isHidden() && !label->parentWidget()->isHidden();
        return false;
    };
    EXPECT_TRUE(shown(QStringLiteral("количество сливов")));
    EXPECT_TRUE(shown(QStringLiteral("час/сут")));
    EXPECT_TRUE(shown(QStringLiteral("л/час")));
    w.TabControl1->setCurrentIndex(ProductsPage);
    EXPECT_FALSE(shown(QStringLiteral("количество сливов")));
    EXPECT_FALSE(shown(QStringLiteral("час/сут")));
    EXPECT_FALSE(shown(QStringLiteral("Водоотведение")));
    EXPECT_TRUE(shown(QStringLiteral("Выпуск\nед/сут")));
    EXPECT_TRUE(shown(QStringLiteral("Расход\r\nм3/ед.")));
    EXPECT_TRUE(shown(QStringLiteral("Время работы")));   // over the days of the year
}

TEST_F(StructureRecords, ACancelledRecordIsHidden)
{
    fillStructure();
    fill({}, {"insert into WP_POTR (ID, KODP, YEAR_, IDSTRUC, CANED) values ('R3', '0000077', 2024, '703', 1)",
              "insert into WP_POTR (ID, KODP, YEAR_, IDSTRUC, CANED) values ('R4', '0000077', 2024, '704', 0)"});
    TWPrMain& w = open();
    select(QStringLiteral("702"));
    w.TabControl1->setCurrentIndex(EquipmentPage);
    EXPECT_EQ(w.TabControl1->tabText(EquipmentPage), QStringLiteral("Оборудование (1)"));
    ASSERT_EQ(w.WP_POTR->RecordCount(), 1);
    EXPECT_EQ(w.WP_POTR->FieldByName(QStringLiteral("ID"))->AsString(), QStringLiteral("704"));
    EXPECT_EQ(w.WP_POTR->FieldByName(QStringLiteral("OBJNAME"))->DisplayText(), QStringLiteral("Насос К-8 Инв №П-2"));
    EXPECT_EQ(w.WP_POTR->FieldByName(QStringLiteral("TYPOBOR"))->DisplayText(), QStringLiteral("Производственное"));
}

TEST(StructureDerivations, AZeroDivisorOrAMissingOperandClears)
{
    TWaterUseFigures daily{8.0, 0.0, 1.0, 4.0, 9.0};
    DeriveFromDaily(daily);
    EXPECT_DOUBLE_EQ(*daily.PerHour, 500);
    EXPECT_DOUBLE_EQ(*daily.PerYear, 0);
    TWaterUseFigures annual{std::nullopt, 0.0, 1.0, 4.0, 9.0};
    DeriveFromAnnual(annual);
    EXPECT_FALSE(annual.PerDay);
    EXPECT_FALSE(annual.PerHour);
    EXPECT_EQ(ClampedHours(std::nullopt), std::nullopt);
    EXPECT_EQ(*ClampedDays(400.0), 400);
}

}   // namespace

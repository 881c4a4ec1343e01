// The plan of measures and the sources on perspective under the offscreen platform: the costs of a
// measure, the planned emissions written beside the project ones, the planned year of a source
// reaching its pollutants, the types of change a source may take, and their prints.

#include "AirFixture.h"
#include "GridKeys.h"

#include "modules/air/ui/B309Form.h"
#include "modules/air/ui/B310Form.h"
#include "modules/air/ui/PlannedState.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/grids/LookupList.h"

#include "platform/data/Field.h"
#include "platform/text/FormatSettings.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/testing/ModalWindows.h"

#include <QLabel>
#include <QTabWidget>

namespace {

class PlannedChangesTest : public AirFixture
{
protected:
    static void SetUpTestSuite()
    {
        AirFixture::SetUpTestSuite();
        for (const char* statement : {
                 "insert into SPR01 (ID, VAL, NAME) values (13, 1, 'изменение')",
                 "insert into SPR01 (ID, VAL, NAME) values (13, 2, 'новый')",
                 "insert into SPR01 (ID, VAL, NAME) values (13, 3, 'ликвидация')",
                 "insert into SPR01 (ID, VAL, NAME) values (14, 4, 'Установка фильтров')",
                 "insert into B0302 (KODP, YEAR_, NIZ, REG, NKIZ, VS) values ('0000001', 0, 61, '50', 'Печь обжига', 30)",
                 "insert into B0304 (KODP, YEAR_, NIZ, KV, KDZV, NZV, MOS, MOG) values ('0000001', 0, 61, -1, '0303', "
                 "'Аммиак', 1, 10)",
                 "insert into B0304 (KODP, YEAR_, NIZ, KV, KDZV, NZV, MOS, MOG) values ('0000001', 0, 61, -1, '0410', "
                 "'Метан', 2, 20)",
                 "insert into B0309 (ID, KODP, YEAR_, NIZ, NAME, KOD, DTN, DTK) values (900, '0000001', 0, 61, "
                 "'Замена горелок', 4, '2012-01-10', '2012-11-15')",
                 "insert into B0309G (ID, GOD, SUMMA) values (900, 2012, 1000)",
                 "insert into B0309G (ID, GOD, SUMMA) values (900, 2013, 2500.5)",
                 "insert into B0302P (KODP, NIZ, NKIZ, REG, OB, IZM) values ('0000001', 61, 'Печь обжига', '50', 2, 1)",
                 "insert into B0310 (ID, KODP, NIZ) values (901, '0000001', 62)",
                 "insert into B0302P (KODP, NIZ, NKIZ, REG, OB, IZM, GOD) values ('0000001', 62, 'Новая печь', '50', 2, "
                 "2, 2014)",
                 "insert into B0304P (KODP, NIZ, KDZV, NZV, GOD, MOS, MOG) values ('0000001', 62, '0303', 'Аммиак', "
                 "2014, 0.123456789, 1)",
                 "insert into B0304P (KODP, NIZ, KDZV, NZV, GOD, MOS, MOG) values ('0000001', 62, '0349', 'Хлор', 2014, "
                 "0.5, 2)",
             })
            Database->Exec(QString::fromUtf8(statement));
        Database->Transaction().Commit();
    }
    void SetUp() override { OpenModuleInFolder(folder.path(), {}); }
    void TearDown() override { CloseModule(); }

    QTemporaryDir folder;
};

TEST_F(PlannedChangesTest, MeasureTotalsItsCostsAndWritesThePlannedEmissions)
{
    const TFormatSettingsScope scope;
    FormatSettings().ThousandSeparator = QLatin1Char(' ');
    FormatSettings().DecimalSeparator = QLatin1Char(',');
    TB309Form plan;
    plan.show();
    ASSERT_EQ(plan.kvDataSet->FieldByName(QStringLiteral("ID"))->AsInteger(), 900);
    EXPECT_TRUE(plan.Pages->isEnabled());
    EXPECT_EQ(plan.CostTotal(), QStringLiteral("3 500,50"));
    EXPECT_EQ(plan.Planned->B302p->FieldByName(QStringLiteral("NKIZ"))->AsString(), QStringLiteral("Печь обжига"));

    plan.Pages->setCurrentIndex(1);
    ASSERT_TRUE(plan.B3091->Active());
    ASSERT_EQ(plan.B3091->RecordCount(), 2);   // the project's pollutants, none planned yet
    const QString planned = QStringLiteral("select count(*) || ';' || max(MOS) from B0304P where KODP='0000001' and NIZ=61");
    plan.B3091->Edit();
    plan.B3091->FieldByName(QStringLiteral("MOS"))->SetAsFloat(0.5);
    plan.B3091->Post();
    EXPECT_EQ(DM->GetSQL(planned), QStringLiteral("1;0.5000000000000000"));
    plan.B3091->Edit();
    plan.B3091->FieldByName(QStringLiteral("MOS"))->SetAsFloat(0.25);
    plan.B3091->Post();
    EXPECT_EQ(DM->GetSQL(planned), QStringLiteral("1;0.2500000000000000"));

    // The planned row takes the year after the measure's end.
    plan.Planned->B302p->Edit();
    plan.Planned->B302p->FieldByName(QStringLiteral("VR"))->SetAsInteger(4000);
    plan.Planned->B302p->Post();
    EXPECT_EQ(plan.Planned->B302p->FieldByName(QStringLiteral("GOD"))->AsInteger(), 2013);
}

// Enter in the measure list opens its picker of the project sources.
TEST_F(PlannedChangesTest, EnterInTheMeasureListOpensTheSourcePicker)
{
    TB309Form plan;
    plan.show();
    EXPECT_EQ(ListShownByKey(plan.DBGrid, QString()), plan.SourceList);
}

TEST_F(PlannedChangesTest, PerspectiveYearReachesThePollutantsAndNewSourcesTakeOnlyTypeTwo)
{
    TB310Form perspective;
    perspective.show();
    ASSERT_EQ(perspective.kvDataSet->FieldByName(QStringLiteral("NIZ"))->AsInteger(), 62);
    ASSERT_EQ(perspective.B3101->RecordCount(), 2);
    EXPECT_NEAR(perspective.B3101->FieldByName(QStringLiteral("KONC"))->AsFloat(), 61.72839, 1e-9);
    EXPECT_EQ(perspective.ChangeType(), 2);
    EXPECT_TRUE(perspective.Planned->WasCaption->isHidden());
    EXPECT_FALSE(perspective.Planned->BecomesCaption->isHidden());

    perspective.Planned->B302p->Edit();
    perspective.Planned->B302p->FieldByName(QStringLiteral("GOD"))->SetAsInteger(2015);
    perspective.Planned->B302p->Post();
    EXPECT_EQ(DM->GetSQL(QStringLiteral("select list(distinct GOD) from B0304P where KODP='0000001' and NIZ=62")),
              QStringLiteral("2015"));

    // Each measure of the source page is bound to its own field, in both columns.
    QStringList bound;
    for (const TDBEdit* edit : perspective.Planned->SourcePage->findChildren<TDBEdit*>())
        bound << edit->DataField();
    for (const char* field : {"VR", "SH", "DL", "VS", "DI", "OB", "SK", "TE", "KN1", "KN2", "KK1", "KK2", "PL"})
        EXPECT_EQ(bound.count(QLatin1String(field)), 2) << field;

    QStringList offered;
    WhenModal([&](QWidget*) {
        TDataSet* types = perspective.ChangeList->DataSource()->DataSet();
        for (types->First(); !types->Eof(); types->Next())
            offered << types->FieldByName(QStringLiteral("VAL"))->AsString();
        perspective.ChangeList->CloseUp(false);
    });
    perspective.PickChangeType();
    EXPECT_EQ(offered, QStringList{QStringLiteral("2")});
}

TEST_F(PlannedChangesTest, PlansPrintThroughTheirTemplates)
{
    TB309Form plan;
    const QString text = PrintedText(folder, [&] { plan.PrintPlan(false); });
    EXPECT_TRUE(text.contains(QStringLiteral("Замена горелок"))) << text.toStdString();
    TB310Form perspective;
    const QString planned = PrintedText(folder, [&] { perspective.Print2Act->trigger(); });
    EXPECT_TRUE(planned.contains(QStringLiteral("Хлор"))) << planned.toStdString();
}

}   // namespace

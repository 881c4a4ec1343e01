// The export block 820 over a fresh database: the report's name and the five rows' selects for all
// objects and for one building, written twice into one set of rows; and the settings window's
// options by what the enterprise has.

#include "PowerdocDatabaseTest.h"

#include "modules/energy/core/PassportExport.h"
#include "modules/energy/ui/PowerShow.h"
#include "modules/energy/ui/SetExportWin.h"

#include "shared/data/MDM.h"

#include "platform/ui/testing/ModalWindows.h"

#include <QComboBox>
#include <QGroupBox>
#include <QRadioButton>

#include <gtest/gtest.h>

using namespace powerdoc;

namespace {

// Enterprise 7000001 has a root with two buildings: 10 holds just its operational row (variant 0),
// while 11 also has passport 102, variant 1, for the year 2024. Enterprise 7000002 has no objects.
// The window's options are checked against these differences.
class PassportExport : public PowerdocDatabaseTest
{
protected:
    QStringList seed() const override
    {
        return {
            QStringLiteral("insert into B0002 (KOD, SNAZ) values ('7000001', 'Демохимзавод')"),
            QStringLiteral("insert into B0002 (KOD, SNAZ) values ('7000002', 'Без объектов')"),
            QStringLiteral("insert into OBJSTR (ID, TYP, NAME, KODP) values (1, 0, 'Демохимзавод', '7000001')"),
            QStringLiteral("insert into OBJSTR (ID, ID1, TYP, NAME, KODP) values (10, 1, 1, 'Корпус А', '7000001')"),
            QStringLiteral("insert into OBJSTR (ID, ID1, TYP, NAME, KODP) values (11, 1, 1, 'Корпус Б', '7000001')"),
            QStringLiteral("insert into EN_PASP_BUILD (ID, KODP, BUILDID, VARIANT) values (100, '7000001', 10, 0)"),
            QStringLiteral("insert into EN_PASP_BUILD (ID, KODP, BUILDID, VARIANT) values (101, '7000001', 11, 0)"),
            QStringLiteral("insert into EN_PASP_BUILD (ID, KODP, BUILDID, VARIANT, DATEB, DATEE) values (102, '7000001', 11, 1, "
                           "'2024-01-01', '2024-12-31')")};
    }

};

}   // namespace

// The name and the selects are built from the arguments, so no database fixture is needed here.
TEST(PassportExportRows, AllObjectsSelectByTheEnterpriseOneByItsLayers)
{
    TPassportExportChoice all{QStringLiteral("7000001"), QStringLiteral("Демохимзавод")};
    EXPECT_EQ(ExportReportName(all), QStringLiteral("Энергопаспорт объектов Демохимзавод "));
    const QList<TExportRow> rows = ExportRows(all, QString());
    ASSERT_EQ(rows.size(), 5);
    EXPECT_EQ(rows[0].Query, QStringLiteral("Select * from EN_PASP_BUILD where KODP='7000001'"));
    EXPECT_EQ(rows[1].Query, QStringLiteral("Select a.* from OBJSTR a where a.KODP='7000001' and (Typ in (select ID from SPROBJTYP where TASK=1820))"));
    EXPECT_EQ(rows[4].Update, QStringLiteral("1,ID,PARID,TYP,VARIANT,BLKNUM"));

    TPassportExportChoice one = all;
    one.Object = QStringLiteral("11");
    one.ObjectName = QStringLiteral("Корпус Б");
    one.Passport = QStringLiteral("101");
    one.PeriodWords = QStringLiteral("эксплуатационный");
    EXPECT_EQ(ExportReportName(one), QStringLiteral("Энергопаспорт объекта Корпус Б эксплуатационный"));
    const QList<TExportRow> chosen = ExportRows(one, QString());
    // Each filled field narrows the select: the object adds BuildID and the passport adds ID. With
    // an object and no passport it stops after BuildID, as WrittenTwiceTheRowsAreUpdated shows.
    EXPECT_EQ(chosen[0].Query, QStringLiteral("Select * from EN_PASP_BUILD where KODP='7000001' and BuildID='11' and ID='101'"));
    EXPECT_EQ(chosen[3].Query, QStringLiteral("Select a.* from OBJKOOR a, Get_Obj_Layers(1820,11,11,0) b where a.ID=b.ID"));
    // With a second argument the objects come from OBJSTR_STORE and the layers are asked for 55
    // and 31; with an empty one, as above, the call for object 11 carries 11 and 11.
    EXPECT_EQ(ExportRows(one, QStringLiteral("55"))[2].Query,
              QStringLiteral("Select a.* from OBJSTR_STORE a, Get_Obj_Layers(1820,55,31,0) b where a.ID=b.ID"));
}

TEST_F(PassportExport, WrittenTwiceTheRowsAreUpdated)
{
    TPassportExportChoice choice{QStringLiteral("7000001"), QStringLiteral("Демохимзавод")};
    WritePassportExport(choice);
    choice.Object = QStringLiteral("10");
    choice.ObjectName = QStringLiteral("Корпус А");
    // The second write has to overwrite the rows of the first. Five rows remain, not ten, and both
    // the select and the report's name now speak of building 10.
    WritePassportExport(choice);
    EXPECT_EQ(mdm::DM->GetSQL(QStringLiteral("select count(*) from EXPORTDATA where BLOCK = 820")), QStringLiteral("5"));
    // NUM 3 holds the EN_PASP_BUILD select, the first entry ExportRows returns.
    EXPECT_EQ(mdm::DM->GetSQL(QStringLiteral("select QUERY from EXPORTDATA where BLOCK = 820 and NUM = 3")),
              QStringLiteral("Select * from EN_PASP_BUILD where KODP='7000001' and BuildID='10'"));
    EXPECT_EQ(mdm::DM->GetSQL(QStringLiteral("select VAL from CONST where ID = 820010")), QStringLiteral("Энергопаспорт объекта Корпус А "));
}

TEST_F(PassportExport, TheWindowOffersWhatTheEnterpriseHas)
{
    {
        TSetExportWin w(QStringLiteral("7000002"));
        EXPECT_FALSE(w.OneObject->isEnabled());
        EXPECT_TRUE(w.AllObjects->isChecked());
        EXPECT_FALSE(w.Periods->isEnabled());
    }
    TSetExportWin w(QStringLiteral("7000001"));
    w.OneObject->click();
    EXPECT_TRUE(w.Periods->isEnabled());
    // Корпус А has its operational row only: no period to choose.
    EXPECT_FALSE(w.OnePeriod->isEnabled());
    // Index 1 is Корпус Б, whose variant 1 gives the period option something to offer.
    w.ObjectBox->setCurrentIndex(1);
    EXPECT_TRUE(w.OnePeriod->isEnabled());
    w.OnePeriod->click();
    w.Confirm();
    EXPECT_EQ(w.Choice.Object, QStringLiteral("11"));
    // The chosen period leads to the dated passport 102, not to the building's operational row
    // 101.
    EXPECT_EQ(w.Choice.Passport, QStringLiteral("102"));
    // The words bring their own leading blank, and the stored 2024-01-01 is written as 01.01.2024.
    EXPECT_EQ(w.Choice.PeriodWords, QStringLiteral(" c 01.01.2024 по 31.12.2024"));

    WhenModal([](QWidget* window) { static_cast<QDialog*>(window)->reject(); });
    EXPECT_FALSE(PrepareEnergyPassportExport(QStringLiteral("7000001")));
    // A rejected window makes the call return false with no row written. The zero count also shows
    // that Confirm above filled the Choice and left EXPORTDATA alone.
    EXPECT_EQ(mdm::DM->GetSQL(QStringLiteral("select count(*) from EXPORTDATA")), QStringLiteral("0"));
}

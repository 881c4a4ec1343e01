// The water systems window on an embedded database: the register of systems, the links of
// treatment plants, the picker, and the demo enterprise's systems.

#include "modules/water/core/SystemRegister.h"
#include "modules/water/core/SystemSources.h"
#include "modules/water/tests/SystemsFixture.h"
#include "modules/water/ui/HydroShow.h"
#include "modules/water/ui/WPrS.h"

#include "shared/data/MDM.h"
#include "shared/data/ModuleSettings.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/Field.h"

#include <QComboBox>
#include <QLabel>
#include <QStackedWidget>
#include <QToolButton>

using namespace hydrouse;

namespace {

// Seeds the register tables with SQL, drives the core functions and an open TFWPrS, and reads the
// tables back with value(), so that stored rows are checked as well as widgets. Code that may
// raise a message box runs inside answering(), after which Boxes holds the boxes as caption and
// text joined by a bar. Rows inserted by hand carry the enterprise code '0000077', the one the
// window's own rows get. SQL run behind an open window does not reach it by itself:
// sysAfterScroll() has to be called before its totals and panel are checked.
TEST_F(SystemsWindow, RegisterNumbersAndChecks)
{
    TFWPrS& w = open();
    choose(QStringLiteral("Водооборотные систем"));
    answering([&] {
        // Both calls ask for kind 1, so the second has to count past the row the first one stored
        // and take number 2.
        w.InsertSystem(1);
        w.InsertSystem(1);
        return 0;
    });
    // The derived table sorts first, because list() joins the rows in the order it receives them.
    EXPECT_EQ(value("select list(NUM, ',') from (select NUM from WP_SYS where TIP = 1 order by NUM)"), "1,2");
    EXPECT_EQ(w.sys->RecordCount(), 2);
    EXPECT_EQ(value("select NAME from WP_SYS where TIP = 1 and NUM = '2'"), QStringLiteral("ВС 2"));

    // the same kind and number again
    answering([&] {
        w.sys->Edit();
        // The current row has to be number 2 here, since setting 1 on the system that already is 1
        // would be no duplicate. Post refuses by throwing, and Cancel then drops the pending edit.
        w.sys->FieldByName(QStringLiteral("NUM"))->SetAsString(QStringLiteral("1"));
        EXPECT_ANY_THROW(w.sys->Post());
        w.sys->Cancel();
        return 0;
    });
    EXPECT_EQ(Boxes, QStringList{QStringLiteral("|Данная система уже описана!")});
    // An empty string means that the check has no objection. For kind 4 the number must belong to
    // a WATER_OBJ row of the enterprise; kind 5 passes without a number.
    EXPECT_EQ(SystemCheckMessage(QStringLiteral("x"), kodp, 4, QStringLiteral("7")), QStringLiteral("Данный выпуск не описан!"));
    // With ID 71 and NUM 7, only a lookup by number can find this row.
    mdm::DM->ExecSQL(QStringLiteral("insert into WATER_OBJ (KODP, ID, NUM, KLASS) values ('0000077', 71, 7, 1)"));
    EXPECT_EQ(SystemCheckMessage(QStringLiteral("x"), kodp, 4, QStringLiteral("7")), QString());
    EXPECT_EQ(SystemCheckMessage(QStringLiteral("x"), kodp, 5, QString()), QString());
}

TEST_F(SystemsWindow, LossesSystemIsFoundOnceAndCloses)
{
    // The second pass opens a new window over the row left by the first and has to choose that row
    // instead of adding another.
    for (int pass = 0; pass < 2; ++pass) {
        TFWPrS& w = open(QStringLiteral("3,1,2,4,5"));
        choose(QStringLiteral("Безвозвратные потери"));
        EXPECT_FALSE(w.ChosenSystemId.isEmpty());
    }
    EXPECT_EQ(value("select count(*) from WP_SYS where TIP = 5 and KODP = '0000077'"), "1");
}

TEST_F(SystemsWindow, TreatmentPlantServesOneSystem)
{
    // The replace puts the enterprise code in as a fourth value: "('A', 1, '1')" becomes "('A', 1,
    // '1', '0000077')". It relies on the quote and bracket standing together only at the end of
    // the statement.
    for (const char* row : {"('A', 1, '1')", "('B', 2, '1')", "('L', 3, '1')"})
        mdm::DM->ExecSQL(QStringLiteral("insert into WP_SYS (ID, TIP, NUM, KODP) values %1").arg(QLatin1String(row))
                             .replace(QStringLiteral("')"), QStringLiteral("', '0000077')")));
    // A link is kept at both ends: LID of the served system names the plant, OID of the plant
    // names the system.
    LinkTreatmentPlant(QStringLiteral("A"), QStringLiteral("L"));
    EXPECT_EQ(value("select LID from WP_SYS where ID = 'A'"), "L");
    // Giving plant L to B takes it from A, so LID of A has to become null, read here as "-".
    LinkTreatmentPlant(QStringLiteral("B"), QStringLiteral("L"));
    EXPECT_EQ(value("select coalesce(LID, '-') from WP_SYS where ID = 'A'"), "-");
    EXPECT_EQ(value("select LID from WP_SYS where ID = 'B'"), "L");
    EXPECT_EQ(value("select OID from WP_SYS where ID = 'L'"), "B");
    // Unlinking is asked for by the served system and has to clear both ends, hence one dash for
    // LID and one for OID.
    UnlinkTreatmentPlant(QStringLiteral("B"));
    EXPECT_EQ(value("select coalesce(LID, '-') || coalesce((select OID from WP_SYS where ID = 'L'), '-') "
                    "from WP_SYS where ID = 'B'"),
              "--");
}

TEST_F(SystemsWindow, SourcesAndTheirYearlyVolumes)
{
    mdm::DM->ExecSQL(QStringLiteral("insert into WP_SYS (ID, TIP, NUM, KODP) values ('S', 0, '1', '0000077')"));
    mdm::DM->ExecSQL(QStringLiteral("insert into WATER_OBJ (KODP, ID, NUM, KLASS) values ('0000077', 30, 3, 0)"));
    // The device belongs to well 5 of object 30 through ID and IDSKV; its NUM, 'D1', is the third
    // part of the source key used below.
    mdm::DM->ExecSQL(QStringLiteral("insert into WATER_OBJ_EQUIP (KODP, ID, KLASS, IDSKV, NUM, EQUIPVIEW, EQUIPTYPE, "
                                    "NUMBEROF) values ('0000077', 30, 4, 5, 'D1', 'Счетчик', 'СВК-50', '2')"));
    mdm::DM->ExecSQL(QStringLiteral("insert into WATER_OBJ_VOLUME (KODP, ID, YEAR_, MONTHID, N_STAT, FACT) "
                                    "values ('0000077', 30, 2024, 0, 0, 1500)"));
    // The key is object, well and device joined by semicolons. Missing parts count as empty, so
    // "30" names the same source as "30;;" and is refused with a message; an added source returns
    // its Id.
    EXPECT_FALSE(AddSystemSource(QStringLiteral("S"), kodp, QStringLiteral("30;;")).Id.isEmpty());
    EXPECT_EQ(AddSystemSource(QStringLiteral("S"), kodp, QStringLiteral("30")).Message,
              QStringLiteral("Данная система уже описана!"));
    const TAddedSource well = AddSystemSource(QStringLiteral("S"), kodp, QStringLiteral("30;5;D1"));
    ASSERT_FALSE(well.Id.isEmpty());
    EXPECT_FALSE(AddSystemSource(QStringLiteral("S"), kodp, QStringLiteral("30;6;")).Id.isEmpty());
    EXPECT_EQ(value("select count(*) from WP_SYS11 where ID1 = 'S'"), "3");
    // The texts are copied from the register: object number 3 and well 5 make "3 скв. 5", and the
    // device's EQUIPVIEW and EQUIPTYPE become NAMEIZM and MARIZM.
    EXPECT_EQ(value(QStringLiteral("select NIZ || '|' || NAMEIZ || '|' || NAMEIZM || '|' || MARIZM from WP_SYS11 "
                                   "where ID = '%1'").arg(well.Id)),
              QStringLiteral("3|3 скв. 5|Счетчик|СВК-50"));
    // The equipment row takes the device's type and NUMBEROF 2, which read together as "СВК-502".
    EXPECT_EQ(value(QStringLiteral("select MARKA || NUM from WP_SYS_EQUIP where ID1 = '%1'").arg(well.Id)),
              QStringLiteral("СВК-502"));

    StoreUsedVolume(well.Id, 2024, QStringLiteral("1,5 тыс"));
    // Storing the same source and year again replaces the figure in the one row. The comma is the
    // decimal sign, so the text "2,25" is kept as 2.25.
    StoreUsedVolume(well.Id, 2024, QStringLiteral("2,25"));
    EXPECT_EQ(value("select count(*) || '|' || cast(max(VOLUSE) as numeric(9, 2)) from WP_SYS11YEAR"), "1|2.25");
    EXPECT_DOUBLE_EQ(UsedVolumeTotal(QStringLiteral("S"), 2024), 2.25);
    // The register's 1500 comes out as 1.5, in thousands. The three sources share object 30, and
    // its volume is counted once, not three times.
    EXPECT_DOUBLE_EQ(TakenVolumeTotal(QStringLiteral("S"), kodp, 2024), 1.5);

    // the used total is red above the system's actual yearly capacity (none here)
    TFWPrS& w = open(QStringLiteral("0"));
    EXPECT_TRUE(w.UsedTotalExceeds);
    int sources = 0;
    for (w.sources->First(); !w.sources->Eof(); w.sources->Next())
        ++sources;
    EXPECT_EQ(sources, 3);
    // A total of 0 is not above a capacity of 0, so the comparison is strict and the flag goes
    // off.
    StoreUsedVolume(well.Id, 2024, QStringLiteral("0"));
    w.sysAfterScroll();
    EXPECT_FALSE(w.UsedTotalExceeds);

    // the grid's row: the water object's name and intake; the used volume typed goes to the year's row;
    // the panel shows the water object of the source current when the system became current
    mdm::DM->ExecSQL(QStringLiteral("update WATER_OBJ set NAIM = 'Река', NAKIW = 'Поверхностный', SOB = 'В-12', "
                                    "NAKKW = 'Питьевая' where ID = 30"));
    w.sysAfterScroll();
    EXPECT_EQ(w.WaterObjectKind->text() + QLatin1Char('|') + w.WaterObjectCode->text() + QLatin1Char('|') +
                  w.WaterObjectQuality->text(),
              QStringLiteral("Поверхностный|В-12|Питьевая"));
    ASSERT_TRUE(w.sources->Locate(QStringLiteral("ID"), well.Id, {}));
    EXPECT_EQ(w.sources->FieldByName(QStringLiteral("NAME3"))->AsString(), QStringLiteral("Река"));
    EXPECT_DOUBLE_EQ(w.sources->FieldByName(QStringLiteral("VOLGET"))->AsFloat(), 1.5);
    w.sources->Edit();
    // VOLUSE is typed into the joined row but lands in WP_SYS11YEAR, and Post also renews
    // UsedTotalExceeds without a call of sysAfterScroll().
    w.sources->FieldByName(QStringLiteral("VOLUSE"))->SetAsString(QStringLiteral("3,5"));
    w.sources->Post();
    EXPECT_DOUBLE_EQ(mdm::DM->GetFSQL(QStringLiteral("select VOLUSE from WP_SYS11YEAR where ID = :ID"), {well.Id}), 3.5);
    EXPECT_TRUE(w.UsedTotalExceeds);

    // the intake's record in the register: by the well and its device when the source has them
    installRecording(QStringLiteral(TEST_RECORDING), QStringLiteral("catlib.so"));
    w.ShowIntakeInformation();
    EXPECT_TRUE(recorded().contains(QStringLiteral("SetParam|REESTRMODE|3331\nShowKl|water_obj_ist||30;5;D1\nCloseKl")))
        << qPrintable(recorded());
    // A source added without a well holds -1 in IDSKV. For it the register is opened in another
    // mode and with the object's number alone as the key.
    ASSERT_TRUE(w.sources->Locate(QStringLiteral("IDSKV"), QStringLiteral("-1"), {}));
    w.ShowIntakeInformation();
    EXPECT_TRUE(recorded().contains(QStringLiteral("SetParam|REESTRMODE|3231\nShowKl|water_obj_ist||30\nCloseKl")))
        << qPrintable(recorded());
}

TEST_F(SystemsWindow, PickerKindsPositionAndBack)
{
    for (const char* row : {"('S', 0, '1')", "('C', 1, '1')", "('C2', 1, '2')"})
        mdm::DM->ExecSQL(QStringLiteral("insert into WP_SYS (ID, TIP, NUM, KODP) values %1").arg(QLatin1String(row))
                             .replace(QStringLiteral("')"), QStringLiteral("', '0000077')")));
    // "Все" heads the list when several kinds are offered; with a single kind, as below, the
    // picker has one entry.
    open(QStringLiteral("0,1,2"));
    QStringList kinds;
    for (int i = 0; i < window->CB1->count(); ++i)
        kinds << window->CB1->itemText(i);
    EXPECT_EQ(kinds, (QStringList{"Все", "Системы водоснабжения", "Водооборотные систем", "Повторные системы"}));
    open(QStringLiteral("1"));
    EXPECT_EQ(window->CB1->count(), 1);

    // a supply system without a source cannot be chosen as a source
    window->PickerMode = true;
    window->PickSourceRow = true;
    window->KindList.clear();
    // System S has no row in WP_SYS11, so with PickSourceRow set there is nothing for
    // ChooseClick() to hand back, and it warns.
    window->ShowSystemKinds(QStringLiteral("0"));
    answering([&] {
        window->ChooseClick();
        return 0;
    });
    EXPECT_EQ(Boxes, QStringList{QStringLiteral("Предупреждение|Нет выбранного объекта")});

    // ChooseSystem: opened on the caller's circulating system; "Назад" changes nothing
    mdm::DM->ExecSQL(QStringLiteral("delete from WP_POTR"));
    // PID names C2, the second of the two circulating systems, so a picker that merely stopped on
    // its first row would be told apart.
    mdm::DM->ExecSQL(QStringLiteral("insert into WP_POTR (ID, KODP, YEAR_, TIP, PID, PNAME) "
                                    "values ('P1', '0000077', 2024, 3, 'C2', 'ВС 2')"));
    TkvIBDataSet caller(&mdm::DM->MainDB, &mdm::DM->MainTR);
    caller.SelectSQL().SetText(QStringLiteral("select ID, PID, PNAME from WP_POTR where ID = 'P1'"));
    caller.SetTablename(QStringLiteral("WP_POTR"));
    caller.AutoGen = true;
    caller.Open();
    QString positioned;
    // ChooseSystem() does not return until its window is closed, so the check and the click are
    // queued beforehand and run inside its event loop.
    QTimer::singleShot(50, [&] {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* picker = qobject_cast<TFWPrS*>(top); picker && picker->isVisible()) {
                positioned = picker->sys->FieldByName(QStringLiteral("ID"))->AsString();
                picker->BackButton->click();
            }
    });
    // False tells the caller that nothing was picked, and PID of its row keeps the old value.
    EXPECT_FALSE(ChooseSystem(&caller, QStringLiteral("PID"), QStringLiteral("PNAME"), QString(),
                              QStringLiteral("0,1,2")));
    EXPECT_EQ(positioned, QStringLiteral("C2"));
    EXPECT_EQ(caller.FieldByName(QStringLiteral("PID"))->AsString(), QStringLiteral("C2"));
}

}   // namespace

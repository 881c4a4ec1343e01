// The water accounting journals on an embedded database: new readings and their volumes, the
// summary of a point, and the coordinates of a point.

#include "modules/water/core/JournalReadings.h"
#include "modules/water/tests/SystemsFixture.h"

#include "shared/forms/GKInputUnit.h"

#include "platform/text/DateTime.h"

#include <QDoubleSpinBox>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>

using namespace hydrouse;

namespace {

// Checks the volume, summary and coordinate functions directly on database rows, without opening
// the journals window. Each test starts from one point P without journals, adds journals through
// journal(), and then either lets InsertNewReading make rows or writes them through reading().
// Volumes are computed on demand: after a direct change to a reading, RecalcReading has to run
// before its stored result is compared. Because a volume depends on the reading before it,
// readings are added in date order within a journal.
class Journals : public SystemsWindow
{
protected:
    void SetUp() override
    {
        SystemsWindow::SetUp();
        // Emptied from the readings through the journals to the points, so that rows go before the
        // ones they refer to.
        for (const char* table : {"POD11POK", "POD11", "POD11_M"})
            mdm::DM->ExecSQL(QStringLiteral("delete from ") + QLatin1String(table));
        mdm::DM->ExecSQL(QStringLiteral("insert into POD11_M (ID, KODP, REG, TIP) values ('P', '0000077', '50', 10)"));
    }
    // Adds a journal of the given kind to point P, starting on the given ISO date. It has no start
    // value until StoreStartValue is called.
    QString journal(const char* id, int kind, const char* start)
    {
        mdm::DM->ExecSQL(QStringLiteral("insert into POD11 (ID, ID1, KODP, REG, TIP, DATEJ, VIKV) "
                                        "values (:ID, 'P', '0000077', '50', 10, :D, :K)"),
                         {QLatin1String(id), QLatin1String(start), kind});
        return QLatin1String(id);
    }
    // Stores a dated reading and computes its volume at once, so the start value and the earlier
    // readings of the journal must already be there. A rem of DeviceInRepair makes the
    // recalculation clear the reading.
    QString reading(const QString& journalId, const char* date, double pok, int rem = 0)
    {
        const QString id = mdm::DM->NewId();
        mdm::DM->ExecSQL(QStringLiteral("insert into POD11POK (ID, ID1, DATIZM, POK, VREMR, REM) "
                                        "values (:ID, :ID1, :D, :POK, 1, :REM)"),
                         {id, journalId, QLatin1String(date), pok, rem});
        RecalcReading(id);
        return id;
    }
    double number(const QString& select) { return mdm::DM->GetFSQL(select); }
};

TEST_F(Journals, NewReadingsAndTheirVolumes)
{
    const QString j = journal("J", 11, "2024-05-01");
    const QString start = InsertNewReading(j);
    EXPECT_EQ(value(QStringLiteral("select coalesce(DATIZM, 'нет') || '|' || cast(POK as integer) from POD11POK "
                                   "where ID = '%1'").arg(start)),
              QStringLiteral("нет|0"));
    // The first insertion into an empty journal makes the undated start row with the value 0. The
    // second makes the first real reading, dated the journal's own start.
    const QString first = InsertNewReading(j);
    EXPECT_EQ(value(QStringLiteral("select DATIZM from POD11POK where ID = '%1'").arg(first)), QStringLiteral("01.05.2024"));

    StoreStartValue(j, 120.5);
    mdm::DM->ExecSQL(QStringLiteral("update POD11POK set POK = 130.75 where ID = :ID"), {first});
    RecalcReading(first);
    // The volume is the reading less the start value: 130.75 - 120.5 = 10.25.
    EXPECT_DOUBLE_EQ(number(QStringLiteral("select REZ from POD11POK where ID = '%1'").arg(first)), 10.25);

    // a repair goes on into the next reading; after "Показания после ремонта" the next is current
    mdm::DM->ExecSQL(QStringLiteral("update POD11POK set REM = 1 where ID = :ID"), {first});
    RecalcReading(first);
    EXPECT_EQ(value(QStringLiteral("select coalesce(POK, 'нет') || coalesce(REZ, 'нет') from POD11POK where ID = '%1'")
                        .arg(first)),
              QStringLiteral("нетнет"));
    // The new row is dated the next day, 2 May, and takes over the repair mark 1. A mark of 2 is
    // not carried on: the row after it starts with 0.
    const QString second = InsertNewReading(j);
    EXPECT_EQ(value(QStringLiteral("select extract(day from DATIZM) || '|' || REM from POD11POK where ID = '%1'")
                        .arg(second)),
              QStringLiteral("2|1"));
    mdm::DM->ExecSQL(QStringLiteral("update POD11POK set REM = 2 where ID = :ID"), {second});
    EXPECT_EQ(value(QStringLiteral("select REM from POD11POK where ID = '%1'").arg(InsertNewReading(j))), "0");

    // a reading below the previous one stays negative
    const QString k = journal("K", 11, "2024-06-01");
    // No reading was inserted into this journal before, so storing a start value must work without
    // an existing start row. The volume below is 40 - 50 = -10.
    StoreStartValue(k, 50);
    const QString lower = reading(k, "2024-06-03", 40);
    EXPECT_DOUBLE_EQ(number(QStringLiteral("select REZ from POD11POK where ID = '%1'").arg(lower)), -10);
}

TEST_F(Journals, KindsWithHoursAndRates)
{
    const QString j = journal("J13", 13, "2024-05-01");
    StoreStartValue(j, 480);
    const QString id = reading(j, "2024-05-01", 500);
    mdm::DM->ExecSQL(QStringLiteral("update POD11POK set VRCH = 8 where ID = :ID"), {id});
    // The first calculation, inside reading(), ran without working hours, so it has to be repeated
    // once they are known: the volume is 500 - 480 = 20 and the hourly rate 20 / 8 = 2.5.
    RecalcReading(id);
    EXPECT_EQ(value(QStringLiteral("select RASX || '|' || REZ from POD11POK where ID = '%1'").arg(id)),
              QStringLiteral("2.500000000000000|20.00000000000000"));

    // kinds 41 to 43 carry the rate into the next reading
    const QString pump = journal("J41", 41, "2024-05-01");
    InsertNewReading(pump);
    const QString hours = InsertNewReading(pump);
    mdm::DM->ExecSQL(QStringLiteral("update POD11POK set VRCH = 8, RASX = 50 where ID = :ID"), {hours});
    RecalcReading(hours);
    // For this kind the volume comes from hours and rate, not from a difference: 8 * 50 = 400 m3,
    // which is 0.4 in thousands.
    EXPECT_DOUBLE_EQ(number(QStringLiteral("select REZ from POD11POK where ID = '%1'").arg(hours)), 0.4);
    EXPECT_DOUBLE_EQ(number(QStringLiteral("select RASX from POD11POK where ID = '%1'").arg(InsertNewReading(pump))), 50);
}

TEST_F(Journals, SummaryOfThePoint)
{
    const TDateTime may1 = EncodeDate(2024, 5, 1), may31 = EncodeDate(2024, 5, 31);
    // A point without readings gives no rows at all, not even the two that bound the period, and a
    // sum of 0.
    EXPECT_TRUE(BuildSummary(kodp, QStringLiteral("50"), QStringLiteral("P"), may1, may31, false).isEmpty());
    EXPECT_EQ(SummedVolume(kodp, QStringLiteral("50"), QStringLiteral("P"), 0, may1, may31), 0);

    const QString a = journal("A", 11, "2024-04-01");
    const QString b = journal("B", 11, "2024-04-01");
    StoreStartValue(a, 10);
    StoreStartValue(b, 20);
    reading(a, "2024-05-10", 10.5);
    reading(b, "2024-05-20", 20.25);
    reading(b, "2024-05-25", 99, DeviceInRepair);
    reading(a, "2024-06-02", 11);   // against 10.5 of its own journal, not its start value
    const QList<TSummaryRow> rows = BuildSummary(kodp, QStringLiteral("50"), QStringLiteral("P"), may1, may31, false);
    // Two readings and the two bounds make four rows. The reading of 25 May has its device in
    // repair and adds none, and the one of 2 June lies past the period.
    ASSERT_EQ(rows.size(), 4);
    EXPECT_EQ(rows[0].Name, QStringLiteral("Начало периода"));
    EXPECT_EQ(rows[0].SumVol, 0);
    // The summary is in m3 while readings are in thousands: 10.5 - 10 = 0.5 gives 500, then 20.25
    // - 20 = 0.25 gives 250 and a running sum of 750.
    EXPECT_DOUBLE_EQ(rows[1].Rez, 500);
    EXPECT_DOUBLE_EQ(rows[1].SumVol, 500);
    EXPECT_DOUBLE_EQ(rows[2].Rez, 250);
    EXPECT_DOUBLE_EQ(rows[2].SumVol, 750);
    EXPECT_EQ(rows[3].Name, QStringLiteral("Конец периода"));
    EXPECT_DOUBLE_EQ(rows[3].SumVol, 750);
    // The fourth argument tells what the id means: 1 takes the single journal A, 0 the whole point
    // P. Up to the end of June the point's sum is 0.5 + 0.25 + 0.5 = 1.25.
    EXPECT_DOUBLE_EQ(SummedVolume(kodp, QStringLiteral("50"), QStringLiteral("A"), 1, may1, may31), 0.5);
    EXPECT_DOUBLE_EQ(SummedVolume(kodp, QStringLiteral("50"), QStringLiteral("P"), 0, may1, EncodeDate(2024, 6, 30)), 1.25);
}

TEST_F(Journals, CoordinatesOfAPoint)
{
    // The fraction is 59 minutes and 59.99964 seconds. The seconds round up to 60 and must carry
    // through the minutes into the degrees, never leaving 60 in a field.
    EXPECT_EQ(DecimalToDms(55.9999999).Degrees, 56);
    EXPECT_EQ(DecimalToDms(55.9999999).Minutes, 0);
    EXPECT_EQ(DecimalToDms(55.9999999).Seconds, 0);
    EXPECT_NEAR(DmsToDecimal({55, 45, 21}), 55.75583333, 1e-8);

    mdm::DM->ExecSQL(QStringLiteral("update POD11_M set SH = -33.5, DL = 37.25 where ID = 'P'"));
    TInputCoordinat dialog;
    dialog.SetTarget(QStringLiteral("POD11_M"), QStringLiteral("SH"), QStringLiteral("DL"), QStringLiteral("ID"),
                     QStringLiteral("P"), QStringLiteral("GKMODE"));
    dialog.LoadCoordinates();
    // The sign is kept in the hemisphere buttons of both pages and the edits hold the absolute
    // value, so -33.5 shows as south, 33 degrees and 30 minutes.
    EXPECT_TRUE(dialog.South[0]->isChecked());
    EXPECT_TRUE(dialog.South[1]->isChecked());
    EXPECT_EQ(dialog.LatDecimal->value(), 33.5);
    EXPECT_EQ(dialog.LatDegrees->value(), 33);
    EXPECT_EQ(dialog.LatMinutes->value(), 30);
    EXPECT_EQ(dialog.LatSeconds->value(), 0);

    dialog.LatDegrees->setValue(55);
    dialog.LatMinutes->setValue(45);
    dialog.LatSeconds->setValue(21);
    dialog.North[1]->setChecked(true);
    // Brings the typed degrees, minutes and seconds over to the decimal edit: 55 + 45/60 + 21/3600
    // = 55.755833. Saving then writes both the number and its text.
    dialog.DmsToDecimalEdits();
    EXPECT_NEAR(dialog.LatDecimal->value(), 55.75583333, 1e-8);
    dialog.SaveCoordinates();
    EXPECT_EQ(value("select GKMODE || '|' || SHSTR || '|' || DLSTR from POD11_M where ID = 'P'"),
              QStringLiteral("0|55° 45' 21.00\" с.ш.|37° 15' 0.00\" в.д."));
    EXPECT_NEAR(mdm::DM->GetFSQL(QStringLiteral("select SH from POD11_M where ID = 'P'")), 55.75583333, 1e-8);
    // The page open at the time of saving is what GKMODE records, so it changes from 0 to 1, and
    // the west button of that page now decides the longitude's letters.
    dialog.Pages->setCurrentIndex(1);
    dialog.West[1]->setChecked(true);
    dialog.SaveCoordinates();
    EXPECT_EQ(value("select GKMODE || '|' || DLSTR from POD11_M where ID = 'P'"), QStringLiteral("1|37° 15' 0.00\" з.д."));

    // names the table does not have are refused before anything reaches a statement
    EXPECT_FALSE(EditCoordinates(QStringLiteral("POD11_M"), QStringLiteral("SH; drop table X"), QStringLiteral("DL"),
                                 QStringLiteral("ID"), QStringLiteral("P"), QStringLiteral("GKMODE")));
}

TEST_F(Journals, JournalNamesAndCaptions)
{
    // STRPOV and NVIKV are not written here; the table supplies these texts from the stored codes,
    // while SUDPOK has to be filled by the caller.
    journal("N", 42, "2024-01-01");
    mdm::DM->ExecSQL(QStringLiteral("update POD11 set NPERIOD = 1, PERIOD = 14, SUDPOK = :S where ID = 'N'"),
                     {RateCaption(42)});
    EXPECT_EQ(value("select VIKV205 || '|' || NVIKV || '|' || STRPOV || '|' || SUDPOK from POD11 where ID = 'N'"),
              QStringLiteral("42|По расходу электроэнергии|через 1 год|Удельный расход электроэнергии, кВт/м3"));
    EXPECT_EQ(value("select count(*) from KLIKW_JU"), QStringLiteral("13"));
}

}   // namespace

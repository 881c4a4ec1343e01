// The meter windows over a fresh database: the next verification by the period, deleting the last
// verification, the latest reading kept on closing, the two fixed windows' captions, and the new
// passport window.

#include "PowerdocDatabaseTest.h"

#include "modules/energy/ui/EquipmentWindows.h"
#include "modules/energy/ui/MeterWindows.h"
#include "modules/energy/ui/NewPaspForm.h"
#include "modules/energy/ui/PowerShow.h"

#include "shared/data/MDM.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/forms/PovDateUnit.h"

#include "platform/data/Field.h"
#include "platform/ui/testing/ModalWindows.h"

#include <QComboBox>
#include <QInputDialog>
#include <QLabel>
#include <QToolButton>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace powerdoc;

namespace {

// Each test starts from one object, 900 of type 3, and the windows reach it by the key "900|0|1".
// The helpers touch the object's parameters in the database directly, past the windows: 10 and 11
// hold the verification count and its unit, 4 the next verification date, 5 the latest reading.
class MeterWindows : public PowerdocDatabaseTest
{
protected:
    QStringList seed() const override
    {
        return {QStringLiteral("insert into OBJSTR (ID, TYP, NAME) values (900, 3, 'Счетчик тепла')")};
    }
    static void setParameter(int id, const QString& value)
    {
        TOBj_ParList(QStringLiteral("900"), 0).SetText(id, 1, value);
    }
    static QString parameter(int id) { return TOBj_ParList(QStringLiteral("900"), 0).GetText(id, 1); }
    // The date dialog confirms the planned date.
    static void confirmPlannedDate()
    {
        // The handler must be queued before the call that opens the dialog, because a modal dialog
        // holds its caller until it closes. The cast is unchecked, so the next modal window has to
        // be a TPovDateForm.
        WhenModal([](QWidget* dialog) { static_cast<TPovDateForm*>(dialog)->OkButton->click(); });
    }
    static void answer(QMessageBox::StandardButton button)
    {
        // The box has to carry the asked button, since QMessageBox::button returns null for one it
        // was not given.
        WhenModal([button](QWidget* box) { static_cast<QMessageBox*>(box)->button(button)->click(); });
    }

};

}   // namespace

TEST_F(MeterWindows, TheNextVerificationFollowsThePeriodAndGoesWithTheLastOne)
{
    // Unit 12 steps by months and unit 4 divides the year: 365 / 4 = 91.25, taken as 91 whole
    // days, which leads from 01.01.2025 to 02.04.2025.
    const struct
    {
        const char *Count, *Unit, *Planned, *Next;
    } cases[] = {
        {"2", "12", "15.01.2025", "15.03.2025"},   // every 2 months
        {"4", "4", "01.01.2025", "02.04.2025"},    // 4 times a year: 91,25 days on
        {"0", "12", "01.01.2025", ""},             // no count, no next date
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Count);
        // The previous case's verification goes first, or the count of one row below would fail
        // from the second case on.
        mdm::DM->ExecSQL(QStringLiteral("delete from EQUIP_POVDATE"));
        setParameter(10, QLatin1String(c.Count));
        setParameter(11, QLatin1String(c.Unit));
        setParameter(4, QLatin1String(c.Planned));
        TCounterEquipInfo w(TMeterDevice::Parse(QStringLiteral("900|0|1")));
        EXPECT_EQ(w.DeviceName->text(), QStringLiteral("Счетчик тепла"));
        EXPECT_EQ(w.NextDateEdit->text(), QLatin1String(c.Planned));
        confirmPlannedDate();
        w.InsertVerification();
        EXPECT_EQ(w.NextDateEdit->text(), QLatin1String(c.Next));
        EXPECT_EQ(w.Rows->RecordCount(), 1);
        // The row records the date that was planned before the insert, while the edit has already
        // moved on to the following one.
        EXPECT_EQ(w.Rows->FieldByName(QStringLiteral("POVDATE"))->AsString(), QLatin1String(c.Planned));
    }
    // Deleting the last verification clears the next date; No keeps it.
    TCounterEquipInfo w(TMeterDevice::Parse(QStringLiteral("900|0|1")));
    // The last case left its single verification in the table and, with a count of 0, an empty
    // next date. A date is put back so that the deletion has something to clear.
    setParameter(4, QStringLiteral("01.06.2025"));
    answer(QMessageBox::No);
    w.DeleteVerification();
    EXPECT_EQ(w.Rows->RecordCount(), 1);
    answer(QMessageBox::Yes);
    w.DeleteVerification();
    EXPECT_EQ(w.Rows->RecordCount(), 0);
    EXPECT_EQ(parameter(4), QString());
    EXPECT_EQ(w.NextDateEdit->text(), QString());
}

TEST_F(MeterWindows, ClosingTheReadingsKeepsTheLatest)
{
    {
        TEquipPok w(TMeterDevice::Parse(QStringLiteral("900|0|1")));
        w.CloseButton->click();
    }
    EXPECT_EQ(parameter(5), QString());
    {
        TEquipPok w(TMeterDevice::Parse(QStringLiteral("900|0|1")));
        w.InsertReading();
        w.Rows->Edit();
        // The first reading is dated back so that the second, which keeps the date InsertReading
        // gives it, counts as the later one.
        w.Rows->FieldByName(QStringLiteral("CDATE"))->SetAsString(QStringLiteral("01.01.2025 10:00:00"));
        w.Rows->FieldByName(QStringLiteral("POK"))->SetAsFloat(120);
        w.Rows->Post();
        w.InsertReading();
        w.Rows->Edit();
        w.Rows->FieldByName(QStringLiteral("POK"))->SetAsFloat(135);
        w.CloseButton->click();   // posts the pending reading first
    }
    EXPECT_EQ(parameter(5), QStringLiteral("135"));
}

TEST_F(MeterWindows, TheFixedWindowsNameTheirContent)
{
    EXPECT_EQ(TForm4(QStringLiteral("254"), QStringLiteral("254;")).windowTitle(), QStringLiteral("Технологическое оборудование"));
    EXPECT_EQ(TForm4(QStringLiteral("256"), QStringLiteral("256;")).windowTitle(), QStringLiteral("Бытовое оборудование"));
    TCalcTE sheet(QStringLiteral("10;"));
    EXPECT_EQ(sheet.windowTitle(), QStringLiteral("Расход тепловой энергии"));
    // QSize::isEmpty is true when either side is zero or less, so the formula widget must ask for
    // a real area.
    EXPECT_FALSE(sheet.findChild<QWidget*>(QStringLiteral("Formula"))->sizeHint().isEmpty());
}

TEST_F(MeterWindows, NewPassportMakesTheRootTheBuildingAndTheFirstVariant)
{
    // The enterprise is in B0002 but has no OBJSTR row yet, so adding its first building has to
    // make the root as well.
    mdm::DM->ExecSQL(QStringLiteral("insert into B0002 (KOD, SNAZ) values ('7000001', 'Демохимзавод')"));
    TNewPaspForm w(nullptr, QStringLiteral("1820"), QString(), QStringLiteral("50"));
    EXPECT_FALSE(w.BuildingBox->isEnabled());
    EXPECT_FALSE(w.NewBuildingButton->isEnabled());
    EXPECT_FALSE(w.CreateButton->isEnabled());
    w.Enterprise = QStringLiteral("7000001");
    WhenModal([](QWidget* dialog) {
        auto* ask = static_cast<QInputDialog*>(dialog);
        ask->setTextValue(QStringLiteral("Котельная"));
        ask->accept();
    });
    w.NewBuilding();
    ASSERT_FALSE(w.Building.isEmpty());
    EXPECT_EQ(w.BuildingBox->currentText(), QStringLiteral("Котельная"));
    EXPECT_EQ(mdm::DM->GetSQL(QStringLiteral("select NAME from OBJSTR where TYP = 0 and KODP = '7000001'")),
              QStringLiteral("Демохимзавод"));
    EXPECT_TRUE(w.CreateButton->isEnabled());
    // The building's operational row is variant 0: the first passport is 1.
    mdm::DM->ExecSQL(QStringLiteral("insert into EN_PASP_BUILD (ID, KODP, BUILDID, VARIANT) values (1, '7000001', ?, 0)"), {w.Building});
    w.CreatePassport();
    EXPECT_EQ(w.result(), QDialog::Accepted);
    // The variant is one past the existing 0, and the task is the 1820 handed to the constructor.
    EXPECT_EQ(mdm::DM->GetSQL(QStringLiteral("select VARIANT || '|' || TASK from EN_PASP_BUILD where ID = ?"), {w.PassportId}),
              QStringLiteral("1|1820"));
}

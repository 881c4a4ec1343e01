// The classification of vehicle rows and their pollutant lists, the database's vehicle procedures,
// the calculations of the accounting journals and what the statements' small dialogs read.

#include "AirFixture.h"

#include "modules/air/core/AccountingJournals.h"
#include "modules/air/core/StatementDialogRules.h"
#include "modules/air/core/VehicleRules.h"
#include "modules/air/ui/Pod3Form.h"
#include "modules/air/ui/StatementDialogs.h"

#include "shared/data/ErrorMessage.h"
#include "shared/data/ModuleSettings.h"
#include "shared/data/kvIBDataSet.h"

#include "platform/text/Convert.h"

#include <QComboBox>
#include <QScopeGuard>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

VehicleCodes Row(VehicleKind kind)
{
    VehicleCodes row;
    row.tipav = static_cast<int>(kind);
    return row;
}

TEST(VehicleRules, GroupCodeByKindAndEngine)
{
    struct Case { VehicleKind kind; int tipd; int grr; int kodg; int expected; };
    const Case cases[] = {
        {VehicleKind::Car, 1, 0, 0, 1},   {VehicleKind::Car, 2, 0, 0, 3},   {VehicleKind::Car, 3, 0, 0, 1},
        {VehicleKind::Truck, 1, 0, 0, 2}, {VehicleKind::Truck, 2, 0, 0, 3}, {VehicleKind::Truck, 3, 0, 0, 4},
        {VehicleKind::Bus, 3, 0, 0, 4},   {VehicleKind::Bus, 0, 0, 7, 0},   {VehicleKind::Other, 0, 11, 0, 15},
        {VehicleKind::Other, 0, 0, 9, 9},
    };
    for (const Case& c : cases) {
        VehicleCodes row = Row(c.kind);
        row.tipd = c.tipd;
        row.grr = c.grr;
        row.kodg = c.kodg;
        EXPECT_EQ(VehicleGroupCode(row), c.expected) << static_cast<int>(c.kind) << " " << c.tipd << " " << c.grr;
    }
}

TEST(VehicleRules, ChoicesDeriveCodes)
{
    struct Case { VehicleKind kind; VehicleColumn column; int code; int tipd; int kod; };
    const Case engines[] = {
        {VehicleKind::Car, VehicleColumn::TIPD, 1, 1, 2},    {VehicleKind::Car, VehicleColumn::TIPD, 2, 2, 4},
        {VehicleKind::Car, VehicleColumn::TIPD, 3, 3, 3},    {VehicleKind::Truck, VehicleColumn::TIPD, 2, 2, 4},
        {VehicleKind::Truck, VehicleColumn::TIPD, 3, 3, 3},  {VehicleKind::Truck, VehicleColumn::GRUZ, 1, 1, 2},
        {VehicleKind::Truck, VehicleColumn::GRUZ, 5, 3, 3},  {VehicleKind::Bus, VehicleColumn::TIPD, 3, 3, 3},
        {VehicleKind::Bus, VehicleColumn::GABAR, 1, 1, 2},   {VehicleKind::Bus, VehicleColumn::GABAR, 2, 1, 2},
        {VehicleKind::Bus, VehicleColumn::GABAR, 5, 3, 3},   {VehicleKind::Other, VehicleColumn::TIPD, 2, 2, 4},
    };
    for (const Case& c : engines) {
        VehicleCodes row = Row(c.kind);
        ApplyVehicleChoice(row, c.column, c.code);
        EXPECT_EQ(row.tipd, c.tipd) << static_cast<int>(c.kind) << " " << static_cast<int>(c.column) << " " << c.code;
        EXPECT_EQ(row.kod, c.kod) << static_cast<int>(c.kind) << " " << static_cast<int>(c.column) << " " << c.code;
    }

    // Middle load and size classes leave the engine as it was.
    VehicleCodes truck = Row(VehicleKind::Truck);
    ApplyVehicleChoice(truck, VehicleColumn::TIPD, 3);
    ApplyVehicleChoice(truck, VehicleColumn::GRUZ, 3);
    EXPECT_EQ(truck.tipd, 3);
    // A town's settlement gives the utilisation classes their defaults only while they are empty.
    truck.kf2 = 6;
    ApplyVehicleChoice(truck, VehicleColumn::TIPUN, 3);
    EXPECT_EQ(truck.kf1, 4);
    EXPECT_EQ(truck.kf2, 6);
    VehicleCodes bigCity = Row(VehicleKind::Truck);
    ApplyVehicleChoice(bigCity, VehicleColumn::TIPUN, 1);
    EXPECT_EQ(bigCity.kf1, 0);
}

TEST(VehicleRules, BusCarriageFollowsSettlementAndGroup)
{
    struct Case { int tipun; int grr; int vidp; int expected; };
    const Case cases[] = {{4, 1, 2, 6}, {4, 2, 0, 6}, {2, 2, 1, 5}, {2, 1, 6, 0}, {3, 1, 3, 3}};
    for (const Case& c : cases) {
        for (VehicleColumn chosen : {VehicleColumn::TIPUN, VehicleColumn::GRR}) {
            VehicleCodes bus = Row(VehicleKind::Bus);
            bus.tipun = c.tipun;
            bus.grr = c.grr;
            bus.vidp = c.vidp;
            ApplyVehicleChoice(bus, chosen, chosen == VehicleColumn::TIPUN ? c.tipun : c.grr);
            EXPECT_EQ(bus.vidp, c.expected) << c.tipun << " " << c.grr << " " << c.vidp;
        }
    }
}

TEST(VehicleRules, FuelClassOfARow)
{
    struct Case { VehicleKind kind; int tipd; int kod; int expected; };
    const Case cases[] = {
        {VehicleKind::Car, 1, 2, 2},   {VehicleKind::Car, 3, 3, 5},   {VehicleKind::Truck, 3, 3, 3}, {VehicleKind::Bus, 3, 6, 3},
        {VehicleKind::Truck, 2, 4, 4}, {VehicleKind::Car, 2, 5, 6},   {VehicleKind::Bus, 2, 3, 0},   {VehicleKind::Car, 0, 2, 0},
    };
    for (const Case& c : cases) {
        VehicleCodes row = Row(c.kind);
        row.tipd = c.tipd;
        row.kod = c.kod;
        EXPECT_EQ(VehicleFuelClass(row), c.expected) << static_cast<int>(c.kind) << " " << c.tipd << " " << c.kod;
    }
}

TEST(VehicleRules, CodeTexts)
{
    EXPECT_EQ(VehicleCodeText(VehicleColumn::TIPD, VehicleKind::Car, 3), QStringLiteral("Д-Дизельный"));
    EXPECT_EQ(VehicleCodeText(VehicleColumn::TIPD, VehicleKind::Car, 3, true), QStringLiteral("Д"));
    EXPECT_EQ(VehicleCodeText(VehicleColumn::TIPUN, VehicleKind::Bus, 4, true), QStringLiteral("Прочие нас.пункты"));
    EXPECT_EQ(VehicleCodeText(VehicleColumn::KF2, VehicleKind::Truck, 2), QStringLiteral("O,5"));
    EXPECT_EQ(VehicleCodeText(VehicleColumn::GRR, VehicleKind::Bus, 2), QStringLiteral("Маршрутный городской автобус"));
    EXPECT_EQ(VehicleCodeText(VehicleColumn::GRR, VehicleKind::Other, 11), QStringLiteral("Авиационный транспорт"));
    EXPECT_EQ(VehicleCodeText(VehicleColumn::KOD, VehicleKind::Other, 6), QStringLiteral("Керосин"));
    // Outside its list: empty, the bare number for the group and fuel of other vehicles.
    EXPECT_EQ(VehicleCodeText(VehicleColumn::OBDV, VehicleKind::Car, 4), QString());
    EXPECT_EQ(VehicleCodeText(VehicleColumn::GRR, VehicleKind::Bus, 3), QString());
    EXPECT_EQ(VehicleCodeText(VehicleColumn::GRR, VehicleKind::Other, 12), QStringLiteral("12"));
    EXPECT_EQ(VehicleCodeText(VehicleColumn::KOD, VehicleKind::Other, 7), QStringLiteral("7"));
    EXPECT_EQ(VehicleCodeText(VehicleColumn::KOD, VehicleKind::Other, 0), QString());
}

TEST(AccountingJournals, SampleEmissions)
{
    const SampleEmissions oneGram = SamplePollutantEmissions(3600, 10, 5, 1);
    EXPECT_DOUBLE_EQ(oneGram.mos, 1);
    EXPECT_DOUBLE_EQ(oneGram.mog, 0.036);
    EXPECT_DOUBLE_EQ(oneGram.post, 0.18);
    EXPECT_DOUBLE_EQ(oneGram.ulov, 0.144);
    EXPECT_DOUBLE_EQ(SamplePollutantEmissions(3600, 10, 1, 5).ulov, 0);
}

TEST(AccountingJournals, HoursAndDates)
{
    for (double hours : {0.0, 24.0, 24.5, 12.3})
        EXPECT_TRUE(JournalHoursValid(hours)) << hours;
    for (double hours : {25.0, -1.0})
        EXPECT_FALSE(JournalHoursValid(hours)) << hours;

    EXPECT_EQ(JournalDateInYear(QDate(2009, 3, 14), 2010), QDate(2010, 3, 14));
    EXPECT_EQ(JournalDateInYear(QDate(2010, 3, 14), 2010), QDate(2010, 3, 14));
    EXPECT_EQ(JournalDateInYear(QDate(2008, 2, 29), 2010), QDate(2010, 2, 28));
    EXPECT_FALSE(JournalDateInYear(QDate(), 2010).isValid());
}

TEST(StatementDialogs, ThresholdAndMonitoringChoices)
{
    bool valid = true;
    EXPECT_EQ(ReadPollutersThreshold(QStringLiteral("abc"), &valid), 0);
    EXPECT_FALSE(valid);
    EXPECT_EQ(PollutersThresholdVariable(ReadPollutersThreshold(QStringLiteral("abc"))), QStringLiteral("MAXMOG=0"));
    EXPECT_EQ(ReadPollutersThreshold(QStringLiteral("  "), &valid), 0);
    EXPECT_TRUE(valid);

    const WatchpostChoice sourceOnly = InitialWatchpostChoice(12, 0);
    EXPECT_TRUE(sourceOnly.SourceGroupEnabled());
    EXPECT_FALSE(sourceOnly.PollutantGroupEnabled());
    EXPECT_EQ(sourceOnly.SelectedSource(), 12);
    EXPECT_EQ(sourceOnly.SelectedPollutant(), 0);

    WatchpostChoice both = InitialWatchpostChoice(12, 303);
    EXPECT_EQ(both.SelectedPollutant(), 303);
    both.currentSource = false;  // all sources: the pollutant group closes
    EXPECT_FALSE(both.PollutantGroupEnabled());
    EXPECT_EQ(both.SelectedPollutant(), 0);
    EXPECT_EQ(InitialWatchpostChoice(0, 303).SelectedSource(), 0);
}

class VehicleDataTest : public AirFixture
{
protected:
    static void SetUpTestSuite()
    {
        AirFixture::SetUpTestSuite();
        for (const char* statement : {
                 "insert into B0405 (ID, KDZV) values (5, '0410')",
                 "insert into B0405 (ID, KDZV) values (5, '0303')",
                 "insert into B0405 (ID, KDZV) values (2, '0402')",
                 "insert into B0406 (KODG, KDZV, MJ, MJN, KTIS) values (1, '0410', 2, 1, 1.5)",
                 "insert into B0401 (ID, KODP, YEAR_, REG, TIPAV, KODG, TIPD, KOD, TIPUN, PRIN, OBDV, KOLL, PROBG) "
                 "values (901, '0000001', 2010, '50', 1, 1, 3, 3, 1, 1, 1, 4, 100000)",
                 "insert into B0401 (ID, KODP, YEAR_, REG, TIPAV, KODG, GRR) values (902, '0000001', 2010, '50', 4, 5, 1)",
                 "insert into B04011 (ID, KDZV, MOGP) values (902, '0303', 0.75)",
                 "insert into B0303 (ID, KODP, YEAR_, NIZ, NGOU) values (950, '0000001', 2010, 1, 'Циклон')",
             })
            Database->Exec(QString::fromUtf8(statement));
        Database->Transaction().Commit();
    }

    void SetUp() override
    {
        OpenModuleInFolder(folder.path(), {});
        ASSERT_NE(DM, nullptr);
    }
    void TearDown() override { CloseModule(); }

    // A number the database returns as text in the local format.
    static double Number(const QString& sql) { return StrToFloat(DM->GetSQL(sql)); }

    QTemporaryDir folder;

    static VehicleCodes DieselCar()
    {
        VehicleCodes car = Row(VehicleKind::Car);
        car.tipd = 3;
        car.kod = 3;
        car.tipun = car.prin = car.obdv = 1;
        car.koll = 4;
        car.probg = 100000;
        return car;
    }
};

TEST_F(VehicleDataTest, PollutantListFollowsACompleteRow)
{
    VehicleCodes car = DieselCar();
    ASSERT_TRUE(RebuildVehiclePollutants(*DM, 901, car));
    EXPECT_EQ(DM->GetMSQL(QStringLiteral("select KDZV || ' ' || NAMEZV from B04011 where ID = 901 order by KDZV"), {QStringLiteral(", "), QString()}),
              QStringLiteral("0303 Аммиак, 0410 Метан"));

    // An incomplete row keeps its list; a gas row of another fuel loses it and gains none.
    car.koll = 0;
    EXPECT_FALSE(RebuildVehiclePollutants(*DM, 901, car));
    EXPECT_EQ(DM->GetIntSQL(QStringLiteral("select count(*) from B04011 where ID = 901"), -1), 2);
    car = DieselCar();
    car.tipd = 2;
    car.kod = 3;
    EXPECT_TRUE(RebuildVehiclePollutants(*DM, 901, car));
    EXPECT_EQ(DM->GetIntSQL(QStringLiteral("select count(*) from B04011 where ID = 901"), -1), 0);
    EXPECT_FALSE(RebuildVehiclePollutants(*DM, QVariant(), DieselCar()));
}

TEST_F(VehicleDataTest, ProceduresComputeAndCopy)
{
    RebuildVehiclePollutants(*DM, 901, DieselCar());
    // 2 g/km over 100000 km with the technical state 1.5: 0.3 t.
    EXPECT_EQ(Number(QStringLiteral("select MOG from TAB4014ZV(901) where KDZV = '0410'")), 0.3);
    EXPECT_EQ(Number(QStringLiteral("select MOG from TAB4014ZV(902)")), 0.75);
    EXPECT_EQ(Number(QStringLiteral("select MOG from TAB4015ZV(2010, '0000001', '50', 1) where KDZV = '0410'")), 0.3);

    for (int run = 0; run < 2; ++run)
        DM->ExecSQL(QStringLiteral("execute procedure COPY_YEAR401(2010, '0000001', '50')"));
    EXPECT_EQ(DM->GetIntSQL(QStringLiteral("select count(*) from B0401 where YEAR_ = 0 and KODP = '0000001'"), -1), 2);
    EXPECT_EQ(Number(QStringLiteral("select MOGP from B04011 Z join B0401 V on V.ID = Z.ID where V.YEAR_ = 0 and V.TIPAV = 4")), 0.75);
}

TEST_F(VehicleDataTest, StatementDialogs)
{
    TListOsnPrForm list(nullptr, QStringLiteral("ListPr.dbr"));
    list.ThresholdEdit->setText(QStringLiteral("много"));
    EXPECT_EQ(list.Threshold(), 0);
    EXPECT_EQ(list.ThresholdEdit->text(), QStringLiteral("0"));

    // "Отмена" gives -1 even after a year was chosen.
    QTimer::singleShot(0, [] {
        for (QWidget* window : QApplication::topLevelWidgets())
            if (auto* years = qobject_cast<TVubYearForm*>(window)) {
                EXPECT_EQ(years->YearBox->currentText(), QStringLiteral("2010"));
                years->YearBox->setCurrentIndex(0);
                years->CancelButton->click();
            }
    });
    EXPECT_EQ(SelectYear(QStringLiteral("select distinct YEAR_ from B0302 where KODP=:KODP and REG=:REG order by 1")), -1);

    TWatchpostForm watch(nullptr, QString(), 0, 12);
    EXPECT_TRUE(watch.CurrentSourceButton->isChecked());
    EXPECT_EQ(watch.CurrentSourceButton->text(), QStringLiteral("По источнику №12"));
    EXPECT_FALSE(watch.PollutantGroup->isEnabled());
    EXPECT_EQ(watch.SelectedSource(), 12);
    TWatchpostForm pollutant(nullptr, QStringLiteral("Аммиак"), 303, 12);
    EXPECT_EQ(pollutant.CurrentPollutantButton->text(), QStringLiteral("По веществу 303 Аммиак"));
    pollutant.AllSourcesButton->setChecked(true);
    EXPECT_FALSE(pollutant.PollutantGroup->isEnabled());
    EXPECT_EQ(pollutant.SelectedPollutant(), 0);
}

TEST_F(VehicleDataTest, TextOfMeasuresCreatesTheSharedRow)
{
    TMerMetodicForm form;
    form.RichEdit->setPlainText(QStringLiteral("Снижение выбросов"));
    form.close();
    EXPECT_EQ(DM->GetSQL(QStringLiteral("select TEXT from TEXT where KODP = '99999999' and YEAR_ = 0 and ID = 10")),
              QStringLiteral("Снижение выбросов"));
}

TEST_F(VehicleDataTest, GasCleaningJournalChecksHoursAndDates)
{
    QStringList shown;
    SetErrorMessageHandler([&shown](const QString& text, const QString&) { shown << text; });
    auto restore = qScopeGuard([] { SetErrorMessageHandler({}); });
    TPod3Form journal;
    ASSERT_EQ(journal.kvDataSet->RecordCount(), 1);
    EXPECT_FALSE(journal.kvDataSet->CanModify() && journal.kvDataSet->CanInsert);

    TDataSet* lines = journal.kvDataSetVR;
    lines->Append();
    lines->FieldByName(QStringLiteral("DATEP"))->SetText(QStringLiteral("14.03.2009"));
    lines->FieldByName(QStringLiteral("VRRG"))->SetText(QStringLiteral("24"));
    for (const char* refused : {"25", "-1"}) {
        lines->FieldByName(QStringLiteral("VRRO"))->SetText(QString::fromLatin1(refused));
        EXPECT_TRUE(lines->FieldByName(QStringLiteral("VRRO"))->IsNull()) << refused;
    }
    EXPECT_EQ(shown, QStringList({JournalHoursErrorText, JournalHoursErrorText}));
    lines->Post();
    EXPECT_EQ(DM->GetSQL(QStringLiteral("select DATEP || ' ' || VRRG from POD3VR where ID = 950")),
              QStringLiteral("2010-03-14 24.0"));
}

}  // namespace

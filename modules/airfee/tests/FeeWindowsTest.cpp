// The module's windows on a test database: the mobile fee with its fuel rows and coefficient
// dialog, the base window in read-only mode, the norms with their preselected regulation and the
// pollutant picker.

#include "modules/airfee/core/DM.h"
#include "modules/airfee/ui/B306Form.h"
#include "modules/airfee/ui/B501Form.h"
#include "modules/airfee/ui/FeePrint.h"
#include "modules/airfee/ui/KecForm.h"
#include "modules/airfee/ui/ListRazrForm.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/data/ModuleSettings.h"

#include "platform/data/Field.h"
#include "platform/db/testing/TempDatabase.h"
#include "platform/testing/TestPaths.h"
#include "platform/text/Format.h"
#include "platform/text/FormatSettings.h"
#include "platform/ui/testing/ModalWindows.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <gtest/gtest.h>

using namespace emissionfee;

namespace {

class FeeWindowsTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        database = new TempDatabase;
        for (const char* statement : {
                 "insert into B0002 (KOD, PNAZ, SNAZ) values ('0000001', 'АО \"Демохимзавод\"', 'Демохимзавод')",
                 "insert into B0002 (KOD, PNAZ, SNAZ) values ('0000002', 'МУП \"Теплосеть\"', 'Теплосеть')",
                 "insert into KLREG (KOD, NAME, OKATO) values ('50', 'Московская область', '46000000000')",
                 "insert into KINDDOC (IDNMD, DOC, DI, UPD) values (1020400000, 'N 344', '2003-06-12', 0)",
                 "insert into KINDDOC (IDNMD, DOC, DI, UPD) values (1020400100, 'N 410', '2005-07-01', 1)",
                 "insert into KINDDOC (IDNMD, DOC, DI, UPD) values (1020400110, 'N 913', '2016-01-01', 0)",
                 "insert into B0306 (ID, NUM, KDZV, NAMEZV, PDV) values (1020400000, 1, 303, 'Аммиак', 52)",
                 "insert into B0306 (ID, NUM, KDZV, NAMEZV, PDV) values (1020400110, 1, 303, 'Аммиак', 2.4)",
                 "insert into B0402 (ID, KD, NAME, EDIZM, NPLT) values (1020400000, 3, 'Дизельное топливо', 'т', 1.3)",
                 "insert into B0402 (ID, KD, NAME, EDIZM, NPLT) values (1020400100, 3, 'Дизельное топливо', 'т', 2.5)",
                 "insert into KIND (DOCID, YEAR_, KIND) values (1020400100, 2010, 1.5)",
                 "insert into BKF (YEAR_, KODP, REG, KEC1, KECP, KECP2, KECP3) values (2010, '0000001', '50', 1.1, 1, "
                 "1.2, 2)",
                 "insert into EREN (ID, KODP, REG, REGN, DATER, TYP) values ('1', '0000002', '50', 145, '2003-01-01', 2)",
                 "insert into B0501 (ID, KODP, REG, YEAR_, KV, KOD, IDNORM, RASX) values (1, '0000001', '50', 2004, 0, "
                 "3, 1020400100, 100)",
                 "insert into B0501 (ID, KODP, REG, YEAR_, KV, KOD, IDNORM, RASX) values (2, '0000001', '50', 2010, 0, "
                 "3, 1020400100, 100)",
             })
            database->Exec(QString::fromUtf8(statement));
        database->Transaction().Commit();
    }
    static void TearDownTestSuite()
    {
        delete database;
        database = nullptr;
    }
    void SetUp() override
    {
        qputenv("VESTRA_MODULE_FOLDER", QFile::encodeName(folder.path()));
        SetModuleFolder();
        InstallFeeModuleData();
        CurKODP = QStringLiteral("0000001");
        CurRegion = QStringLiteral("50");
        CurYear = 2010;
        ReadOnlyMode = false;
        OpenModuleConnection(database->Database().UserName, database->Database().Password, database->Path());
    }
    void TearDown() override
    {
        ReadOnlyMode = false;
        DM->MainTR.RollbackRetaining();
        CloseModuleConnection();
        qunsetenv("VESTRA_MODULE_FOLDER");
    }

    static QString text(TDataSet* data, const char* field)
    {
        return data->FieldByName(QLatin1String(field))->DisplayText();
    }

    static TempDatabase* database;
    QTemporaryDir folder;
};

TempDatabase* FeeWindowsTest::database = nullptr;

TEST_F(FeeWindowsTest, MobileFeeOfTheFuelRows)
{
    CurYear = 2004;
    auto window = std::make_unique<TB501Form>(nullptr, true, 0);
    TkvIBDataSet* rows = window->kvDataSet;
    ASSERT_EQ(rows->RecordCount(), 1);
    // 2004 takes the 2003 document's norm whatever the row's own.
    EXPECT_EQ(rows->FieldByName(QStringLiteral("NPLT"))->AsFloat(), 1.3);
    EXPECT_EQ(window->PlataPerText->text(), FormatFloat(QStringLiteral("0.00"), 130));

    rows->Edit();
    rows->FieldByName(QStringLiteral("LGOTA"))->SetText(QStringLiteral("150"));
    EXPECT_EQ(rows->FieldByName(QStringLiteral("LGOTA"))->AsFloat(), 100);
    EXPECT_EQ(window->PlataPerLText->text(), FormatFloat(QStringLiteral("0.00"), 0));

    rows->FieldByName(QStringLiteral("REGNUM"))->SetText(QStringLiteral("46000"));
    EXPECT_EQ(rows->FieldByName(QStringLiteral("KODP"))->AsString(), QStringLiteral("0000001"));
    rows->FieldByName(QStringLiteral("REGNUM"))->SetText(QStringLiteral("460000145"));
    EXPECT_EQ(rows->FieldByName(QStringLiteral("KODP"))->AsString(), QStringLiteral("0000002"));
}

// The fee of the 2010 row, 100 t at 2.5 roubles with KIND 1.5, follows the increasing coefficient
// typed into the coefficient row; one below 1 counts 1.
TEST_F(FeeWindowsTest, MobileFeeFollowsTheIncreasingCoefficient)
{
    auto window = std::make_unique<TB501Form>(nullptr, true, 0);
    const struct { double kecp, fee; } cases[] = {
        {2, 750},          // 100 x 2.5 x 2 x 1.5
        {1.37, 513.75},    // 100 x 2.5 x 1.37 x 1.5
        {0.8, 375},        // K = 1
        {1, 375},          // as the suite's row stores it
    };
    for (const auto& c : cases) {
        window->BKF->Edit();
        window->BKF->FieldByName(QStringLiteral("KECP"))->SetAsFloat(c.kecp);
        window->BKF->Post();
        EXPECT_EQ(window->kvDataSet->FieldByName(QStringLiteral("PLATAK"))->AsFloat(), c.fee) << c.kecp;
        EXPECT_EQ(window->PlataPerText->text(), FormatFloat(QStringLiteral("0.00"), c.fee)) << c.kecp;
    }
}

TEST_F(FeeWindowsTest, MobileFeeWithTheCoefficientsOfTheYear)
{
    auto window = std::make_unique<TB501Form>(nullptr, true, 0);
    EXPECT_EQ(window->kvDataSet->FieldByName(QStringLiteral("KIND"))->AsFloat(), 1.5);
    EXPECT_EQ(window->PlataPerText->text(), FormatFloat(QStringLiteral("0.00"), 375));
    EXPECT_TRUE(window->KfButton->isVisibleTo(window.get()));

    // Before 2016 both boxes start ticked for the stored factors: 1.1 x 1.2 x 2.
    auto* dialog = new TKecForm(window.get(), window->BKF, true, 2010);
    EXPECT_TRUE(dialog->Kec2Check->isChecked());
    EXPECT_TRUE(dialog->Kec3Check->isChecked());
    EXPECT_NEAR(window->BKF->FieldByName(QStringLiteral("KECP"))->AsFloat(), 2.64, 1e-12);
    window->BKF->FieldByName(QStringLiteral("KEC1"))->Clear();
    dialog->Kec2Check->click();
    dialog->Kec3Check->click();
    EXPECT_EQ(window->BKF->FieldByName(QStringLiteral("KEC1"))->AsFloat(), 1);
    EXPECT_EQ(window->BKF->FieldByName(QStringLiteral("KECP"))->AsFloat(), 1);
    EXPECT_TRUE(window->BKF->FieldByName(QStringLiteral("KECP2"))->IsNull());
    dialog->close();
}

// The picture of the window under docs/ (VESTRA_SCREENSHOTS names the folder).
TEST_F(FeeWindowsTest, MobileFeePicture)
{
    DM->ExecSQL(QStringLiteral("insert into B0402 (ID, KD, NAME, EDIZM, NPLT) values (1020400100, 2, "
                               "'Бензин неэтилированный', 'т', 1.3)"));
    DM->ExecSQL(QStringLiteral("insert into B0501 (ID, KODP, REG, YEAR_, KV, KOD, IDNORM, RASX, LGOTA, CAT, KLASS) "
                               "values (3, '0000001', '50', 2010, 0, 2, 1020400100, 48.6, 5, 'B', '5')"));
    CurRegionName = QStringLiteral("Московская область");
    TB501Form window(nullptr, true, 0);
    window.showNormal();
    window.resize(1000, 560);
    QApplication::processEvents();
    EXPECT_EQ(window.kvDataSet->RecordCount(), 2);
    EXPECT_EQ(window.RegionEdit->text(), QStringLiteral("Московская область"));
    if (const QString shots = qEnvironmentVariable("VESTRA_SCREENSHOTS"); !shots.isEmpty())
        window.grab().save(shots + QStringLiteral("/airfee-mobile-fee.png"));
}

// "Выбор" serves the fuel column, and the next three once a fuel is chosen, of the focused grid of
// an editable window; the prints need the list and are not of variant 2.
TEST_F(FeeWindowsTest, MobileFeeSelectionFollowsTheGridAndPrintsTheVariant)
{
    TB501Form window(nullptr, true, 0);
    window.show();
    window.DBGrid->setFocus();
    const struct { int column; bool enabled; } cases[] = {{0, true}, {1, true}, {3, true}, {4, false}, {6, false}};
    for (const auto& c : cases) {
        window.DBGrid->SetSelectedIndex(c.column);
        window.UpdateFuelActions();
        EXPECT_EQ(window.VubAct->isEnabled(), c.enabled) << c.column;
    }
    window.kvDataSet->Append();
    window.DBGrid->SetSelectedIndex(1);
    window.UpdateFuelActions();
    EXPECT_FALSE(window.VubAct->isEnabled());
    window.DBGrid->SetSelectedIndex(0);
    window.UpdateFuelActions();
    EXPECT_TRUE(window.VubAct->isEnabled());
    window.kvDataSet->Cancel();
    window.YearEdit->setFocus();
    window.UpdateFuelActions();
    EXPECT_FALSE(window.VubAct->isEnabled());
    EXPECT_TRUE(window.PrintAct->isEnabled());
    EXPECT_TRUE(window.PrintNPAct->isEnabled());

    const auto variant = Variant;
    const auto restore = qScopeGuard([variant] { Variant = variant; });
    Variant = 2;
    window.UpdateFuelActions();
    EXPECT_FALSE(window.PrintAct->isEnabled());
    EXPECT_FALSE(window.PrintNPAct->isEnabled());

    TB501Form shown(nullptr, false, 0);
    shown.DBGrid->setFocus();
    shown.DBGrid->SetSelectedIndex(0);
    shown.UpdateFuelActions();
    EXPECT_FALSE(shown.VubAct->isEnabled());
}

TEST_F(FeeWindowsTest, ReadOnlyBaseWindowOffersNoChanges)
{
    ReadOnlyMode = true;
    auto window = std::make_unique<TB501Form>(nullptr, true, 0);
    window->UpdateActions();
    for (QAction* action : {window->AddAct, window->DelAct, window->CopyAct})
        EXPECT_FALSE(action->isEnabled()) << action->objectName().toStdString();
    EXPECT_FALSE(window->KfButton->isVisibleTo(window.get()));
}

TEST_F(FeeWindowsTest, NormsPreselectTheRegulationOfTheYear)
{
    const struct { int year, period; int regulation; } cases[] = {
        {2016, 0, 1020400110}, {2005, 2, 1020400000}, {2005, 0, 1020400100}, {2019, 0, 1020400000},
    };
    for (const auto& c : cases) {
        CurYear = c.year;
        TB306Form norms(nullptr, c.period);
        EXPECT_EQ(norms.Document(), c.regulation) << c.year << '/' << c.period;
    }
    // The norm of the highest regulation shows, whichever is chosen.
    CurYear = 2005;
    TB306Form norms(nullptr, 2);
    ASSERT_FALSE(norms.kvDataSet->IsEmpty());
    EXPECT_EQ(text(norms.kvDataSet, "PDV") + QLatin1Char(' ') + text(norms.kvDataSet, "VSV") + QLatin1Char(' ') +
                  text(norms.kvDataSet, "SVERX"),
              QStringList({FormatFloat(QStringLiteral("0.00"), 2.4), FormatFloat(QStringLiteral("0.00"), 12),
                           FormatFloat(QStringLiteral("0.00"), 60)})
                  .join(QLatin1Char(' ')));
    norms.SortByColumn(QStringLiteral("PDV"));   // computed: the list stays as it is
    EXPECT_TRUE(norms.kvDataSet->Active());
}

TEST_F(FeeWindowsTest, PickerListsTheChainOfAnAmendingRegulation)
{
    database->Exec(QStringLiteral("insert into KLZAV (KDZV, NAMEK) values ('0303', 'Аммиак')"));
    database->Transaction().Commit();
    TSelectZVForm picker(nullptr, 1020400100);
    ASSERT_EQ(picker.kvDataSet->RecordCount(), 1);
    EXPECT_EQ(text(picker.kvDataSet, "ID"), QStringLiteral("1020400000"));
    picker.VubActExecute();
    EXPECT_EQ(picker.ChosenCode, 303);
    EXPECT_EQ(picker.ChosenNum, 1);
}

TEST_F(FeeWindowsTest, PermitsRegister)
{
    database->Exec(QStringLiteral("insert into KLZAV (KDZV, NAMEK, KOP) values ('0301', 'Азота диоксид', 3)"));
    database->Exec(QStringLiteral("insert into RAZRVBR (ID, KODP, REG, NUMREG, DATEV, DATEBEGIN, DATEEND) values "
                                  "(80, '0000001', '50', '7/Р', '2010-03-01', '2010-03-15', '2012-12-31')"));
    database->Transaction().Commit();
    TListRazrForm permits(nullptr);
    ASSERT_EQ(permits.Permits->RecordCount(), 1);
    EXPECT_EQ(permits.YearLabels.first()->text(), QStringLiteral("2010 г. c ") +
                                                       FormatDateTime(FormatSettings().ShortDateFormat,
                                                                      DateFromQt(QDate(2010, 3, 15))) +
                                                       QStringLiteral("г."));

    // A typed PDG spreads over the years; a second row of the pollutant is refused.
    TkvIBDataSet* rows = permits.Pollutants;
    rows->Append();
    rows->FieldByName(QStringLiteral("KDZV"))->SetAsInteger(301);
    rows->FieldByName(QStringLiteral("PDG"))->SetText(QStringLiteral("100"));
    EXPECT_DOUBLE_EQ(rows->FieldByName(QStringLiteral("YEAR1"))->AsFloat(), 100.0 / 365 * 292);
    EXPECT_EQ(text(rows, "KOP"), QStringLiteral("III"));
    rows->CheckBrowseMode();
    TMessageBoxSeen seen;
    WhenMessageBox(seen);
    rows->Append();
    rows->FieldByName(QStringLiteral("KDZV"))->SetAsInteger(301);
    EXPECT_ANY_THROW(rows->Post());
    EXPECT_EQ(seen.Text, QStringLiteral("Такое вещество уже выбрано"));
    rows->Cancel();
    permits.showNormal();
    permits.resize(1400, 560);
    QApplication::processEvents();
    if (const QString shots = qEnvironmentVariable("VESTRA_SCREENSHOTS"); !shots.isEmpty())
        permits.grab().save(shots + QStringLiteral("/airfee-permits.png"));

    // An end before the begin becomes the end of the begin's year.
    permits.Permits->Append();
    permits.Permits->FieldByName(QStringLiteral("DATEBEGIN"))->SetAsVariant(QDate(2014, 5, 1));
    permits.Permits->FieldByName(QStringLiteral("DATEEND"))->SetAsVariant(QDate(2013, 1, 1));
    permits.Permits->Post();
    EXPECT_EQ(permits.Permits->FieldByName(QStringLiteral("DATEEND"))->AsVariant().toDate(), QDate(2014, 12, 31));

}

TEST_F(FeeWindowsTest, PermitsRegisterReadOnlyOnlyExports)
{
    database->Exec(QStringLiteral("insert into RAZRVBR (ID, KODP, REG, NUMREG) values (81, '0000001', '50', '8/Р')"));
    database->Transaction().Commit();
    ReadOnlyMode = true;
    TListRazrForm permits(nullptr);
    permits.UpdateActions();
    for (QAction* action : {permits.AddAct, permits.VubAct, permits.DelAct, permits.LoadAct})
        EXPECT_FALSE(action->isEnabled()) << action->objectName().toStdString();
    EXPECT_TRUE(permits.UnloadAct->isEnabled());
}

}   // namespace

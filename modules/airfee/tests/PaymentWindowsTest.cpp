// The stationary fee's windows on a test database: the calculation window with its calculations per
// permit, its fills and its prints, and the summaries with their units and docked windows.

#include "modules/airfee/core/DM.h"
#include "modules/airfee/ui/FeePrint.h"
#include "modules/airfee/ui/FeeWindows.h"
#include "modules/airfee/ui/PaymentListForm.h"
#include "modules/airfee/ui/SumPlata.h"

#include "shared/data/ModuleSettings.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/grids/KVGrid.h"
#include "shared/report/ReportBinding.h"

#include "platform/data/Field.h"
#include "platform/db/testing/TempDatabase.h"
#include "platform/testing/PdfText.h"
#include "platform/text/Format.h"
#include "platform/testing/TestPaths.h"
#include "platform/ui/testing/ModalWindows.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace emissionfee;

namespace {

class PaymentWindowsTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        database = new TempDatabase;
        for (const char* statement : {
                 "insert into B0002 (KOD, PNAZ, SNAZ) values ('0000001', 'АО \"Демохимзавод\"', 'Демохимзавод')",
                 "insert into B0002 (KOD, PNAZ, SNAZ, OWNERID) values ('0000001001', 'Цех аммиака', 'Цех', '0000001')",
                 "insert into B0002 (KOD, PNAZ, SNAZ) values ('0000002', 'МУП \"Теплосеть\"', 'Теплосеть')",
                 "insert into SPISOKKR (KODP, NGDU) values ('0000001', '50')",
                 "insert into SPISOKKR (KODP, NGDU) values ('0000001001', '5020101')",
                 "insert into SPISOKKR (KODP, NGDU) values ('0000002', '5020101')",
                 "insert into SPISOKKR (KODP, NGDU) values ('0000001', '5020101')",
                 "insert into B0002 (KOD, PNAZ, SNAZ) values ('0000003', 'ООО \"Стеклозавод\"', 'Стеклозавод')",
                 "insert into SPISOKKR (KODP, NGDU) values ('0000003', '502010101')",
                 "insert into KLREG (KOD, NAME) values ('50', 'Московская область')",
                 "insert into KLREG (KOD, NAME) values ('5020101', 'г. Дзержинский')",
                 "insert into KLZAV (KDZV, NAMEK) values ('0303', 'Аммиак')",
                 "insert into KLZAV (KDZV, NAMEK) values ('0301', 'Азота диоксид')",
                 "insert into KINDDOC (IDNMD, DOC, UPD) values (1020400112, 'N 913', 0)",
                 "insert into B0306 (ID, NUM, KDZV, NAMEZV, PDV) values (1020400112, 1, 303, 'Аммиак', 100)",
                 "insert into B0306 (ID, NUM, KDZV, NAMEZV, PDV) values (1020400112, 2, 301, 'Азота диоксид', 50)",
                 "insert into RAZRVBR (ID, KODP, REG, NUMREG, DATEV, DATEBEGIN, DATEEND) values (70, '0000002', "
                 "'5020101', '7/Р', '2020-05-01', '2020-05-15', '2022-12-31')",
                 "insert into VSV (ID, KDZV, YEAR1, PDG) values (70, 303, 200, 365)",
                 "insert into B0302 (KODP, YEAR_, NIZ, REG) values ('0000002', 2020, 1, '5020101')",
                 "insert into B0304K (YEAR_, KODP, NIZ, KV, KDZV, MOG) values (2020, '0000002', 1, 2, '0303', 1.5)",
                 "insert into B0304K (YEAR_, KODP, NIZ, KV, KDZV, MOG) values (2020, '0000002', 1, 2, '0301', 2.25)",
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
        CurKODP = QStringLiteral("0000002");
        CurRegion = QStringLiteral("5020101");
        CurYear = 2020;
        ReadOnlyMode = false;
        OpenModuleConnection(database->Database().UserName, database->Database().Password, database->Path());
    }
    void TearDown() override
    {
        DM->MainTR.RollbackRetaining();
        CloseModuleConnection();
        qunsetenv("VESTRA_MODULE_FOLDER");
    }

    static QString numbers(TDataSet* list)
    {
        QStringList texts;
        for (list->First(); !list->Eof(); list->Next())
            texts << list->FieldByName(QStringLiteral("NUMREG"))->AsString();
        list->First();
        return texts.join(QStringLiteral(", "));
    }

    static TempDatabase* database;
    QTemporaryDir folder;
};

TempDatabase* PaymentWindowsTest::database = nullptr;

TEST_F(PaymentWindowsTest, CalculationsOfTheQuarterPerPermit)
{
    {
        TPaymentListForm window(nullptr, true, 2);
        EXPECT_EQ(numbers(window.kvDataSet), QStringLiteral("Без разрешения, 7/Р"));
        EXPECT_EQ(window.kvDataSet->FieldByName(QStringLiteral("DATEE"))->AsVariant().toDate(), QDate(2020, 5, 14));
        EXPECT_TRUE(window.CurrentPermit().WithoutPermit);
    }
    // Opened again: nothing more.
    TPaymentListForm window(nullptr, true, 2);
    EXPECT_EQ(window.kvDataSet->RecordCount(), 2);
    window.kvDataSet->Last();
    EXPECT_EQ(window.CurrentPermit().Caption, QStringLiteral("№7/Р от 01.05.2020"));
    EXPECT_EQ(window.kvDataSet->FieldByName(QStringLiteral("RAZRDATEE"))->AsVariant().toDate(), QDate(2022, 12, 31));

    // The permit's pollutants with their share of the quarter (47 of 366 days of 200 t), then the
    // inventory's emission.
    window.ImportFromRazr();
    ASSERT_EQ(window.ZVDS->RecordCount(), 1);
    EXPECT_NEAR(window.ZVDS->FieldByName(QStringLiteral("PDV"))->AsFloat(), 47 * 200.0 / 231, 1e-9);
    window.FormFromInventory(true);
    ASSERT_EQ(window.ZVDS->RecordCount(), 2);
    window.ZVDS->Locate(QStringLiteral("CODE"), 303, {});
    EXPECT_EQ(window.ZVDS->FieldByName(QStringLiteral("EMISS_FACT"))->AsFloat(), 1.5);
    EXPECT_EQ(window.ZVDS->FieldByName(QStringLiteral("NAMEZV"))->AsString(), QStringLiteral("Аммиак"));
    window.ZVDS->Locate(QStringLiteral("CODE"), 301, {});
    EXPECT_EQ(window.ZVDS->FieldByName(QStringLiteral("EMISS_FACT"))->AsFloat(), 2.25);
    // Without permit the whole emission is over the limit, from 2020 at 100 x the norm: 100 x 50 x 2.25.
    EXPECT_DOUBLE_EQ(window.ZVDS->FieldByName(QStringLiteral("SUM_SLIM"))->AsFloat(), 11250);
    EXPECT_EQ(window.kvDataSet->FieldByName(QStringLiteral("FORM_KIND"))->AsInteger(), 2);

    // A second row of a pollutant is refused and dropped.
    TMessageBoxSeen seen;
    WhenMessageBox(seen);
    window.ZVDS->Append();
    window.ZVDS->FieldByName(QStringLiteral("CODE"))->SetAsInteger(303);
    EXPECT_ANY_THROW(window.ZVDS->Post());
    EXPECT_EQ(seen.Text, QStringLiteral("Такое вещество уже выбрано"));
    QApplication::processEvents();
    EXPECT_EQ(window.ZVDS->RecordCount(), 2);
}

TEST_F(PaymentWindowsTest, CopyFromAnotherPeriod)
{
    TPaymentListForm window(nullptr, true, 2);
    TMessageBoxSeen seen;
    WhenMessageBox(seen);
    window.CopyFromPeriod(2, 2020);
    EXPECT_EQ(seen.Text, QStringLiteral("Нельзя копировать в тот же период."));

    // The first quarter has only a calculation without permit: none for the permit's.
    window.ChangePeriod(1, 2020);
    window.ZVDS->Append();
    window.ZVDS->FieldByName(QStringLiteral("CODE"))->SetAsInteger(303);
    window.ZVDS->FieldByName(QStringLiteral("EMISS_FACT"))->SetAsFloat(4);
    window.ZVDS->Post();
    window.ChangePeriod(2, 2020);
    window.kvDataSet->Last();
    WhenMessageBox(seen);
    window.CopyFromPeriod(1, 2020);
    EXPECT_EQ(seen.Text, QStringLiteral("Нет веществ в выбранном периоде!"));
    window.kvDataSet->First();
    WhenMessageBox(seen);
    window.CopyFromPeriod(1, 2020);
    EXPECT_EQ(seen.Text, QStringLiteral("Перенос веществ закончен!"));
    ASSERT_EQ(window.ZVDS->RecordCount(), 1);
    EXPECT_EQ(window.ZVDS->FieldByName(QStringLiteral("EMISS_FACT"))->AsFloat(), 4);
}

TEST_F(PaymentWindowsTest, PrintsTheCalculationWithItsVariables)
{
    QFile::link(BuildPath(QStringLiteral("bin/repcore.so")), folder.filePath(QStringLiteral("repcore.so")));
    QFile::link(SourcePath(QStringLiteral("modules/airfee/templates")), folder.filePath(QStringLiteral("шаблоны")));
    TPaymentListForm window(nullptr, true, 2);
    window.kvDataSet->Last();
    const QString id = window.kvDataSet->FieldByName(QStringLiteral("ID"))->AsString();
    EXPECT_EQ(window.PrintVariables(), QStringLiteral("KV=2\r\nID=%1\r\nIDR=70\r\nREG2=50").arg(id));
    for (const char* name : {"payment_air.dbr", "payment_air182.dbr"}) {
        const QString pdf = folder.filePath(QStringLiteral("payment.pdf"));
        QFile::remove(pdf);
        PrintShownReportInto(pdf);
        window.Print(QLatin1String(name));
        StopPrintingShownReports();
        const QString printed = PdfTextLines(pdf).join(QLatin1Char(' '));
        EXPECT_TRUE(printed.contains(QStringLiteral("стационарными источниками"))) << name << printed.toStdString();
        EXPECT_TRUE(printed.contains(id)) << name << printed.toStdString();
    }
    UnloadReportLibrary();
}

// The permit's ammonia in the second quarter: 47 of its 231 days of 2020 of 200 t, PDV 9400 / 231 =
// 40.692641 t at 100 roubles (KIND and K 1). Of an actual 50 t, 9.307359 t are over the limit
// (no agreed emission) at 100 times the rate from 2020, 10000 roubles; 10 t with privileges.
TEST_F(PaymentWindowsTest, CalculationShowsItsTotals)
{
    TPaymentListForm window(nullptr, true, 2);
    window.kvDataSet->Last();
    window.ImportFromRazr();
    ASSERT_EQ(window.ZVDS->RecordCount(), 1);
    window.ZVDS->Edit();
    window.ZVDS->FieldByName(QStringLiteral("EMISS_FACT"))->SetAsFloat(50);
    window.ZVDS->FieldByName(QStringLiteral("EMISS_PRIV"))->SetAsFloat(10);
    window.ZVDS->Post();
    const auto money = [](double value) { return FormatFloat(QStringLiteral("0.00"), value); };
    EXPECT_EQ(window.Rsg1SText->text(), money(4069.26));     // 100 x 40.692641
    EXPECT_EQ(window.Rsg2SText->text(), money(0));
    EXPECT_EQ(window.LimgSText->text(), money(93073.59));    // 10000 x 9.307359
    EXPECT_EQ(window.AllSText->text(), money(97142.85));
    EXPECT_EQ(window.SumRazrLgotText->text(), money(1000));  // 100 x 10
    EXPECT_EQ(window.Rsg1TextL->text(), money(3069.26));
    EXPECT_EQ(window.LimgTextL->text(), money(93073.59));
    EXPECT_EQ(window.AllTextL->text(), money(96142.85));
    window.showNormal();
    window.resize(1200, 700);
    QApplication::processEvents();
    if (const QString shots = qEnvironmentVariable("VESTRA_SCREENSHOTS"); !shots.isEmpty())
        window.grab().save(shots + QStringLiteral("/airfee-calculation.png"));
}

TEST_F(PaymentWindowsTest, SummaryUnits)
{
    const struct
    {
        const char* region;
        const char* kodp;
        const char* unit;
    } cases[] = {{"", "", "млн.т"}, {"50", "", "тыс.т"}, {"50", "0000001", "т"}};
    for (const auto& c : cases) {
        CurRegion = QLatin1String(c.region);
        CurKODP = QLatin1String(c.kodp);
        TSumPaymentForm panel(nullptr, 0);
        EXPECT_TRUE(panel.LineCaption(0).endsWith(QLatin1Char(' ') + QString::fromUtf8(c.unit)))
            << c.region << '/' << c.kodp << ' ' << panel.LineCaption(0).toStdString();
    }
}

TEST_F(PaymentWindowsTest, SummaryDocksTheCalculationOfAnEnterpriseInItsTown)
{
    // Registered in the town, no subdivisions: its calculation; the switch swaps it for the summary.
    TSumPlataForm summary(nullptr, true, 0);
    EXPECT_TRUE(qobject_cast<TPaymentListForm*>(summary.DockedForm()));
    summary.CallSumAct();
    EXPECT_TRUE(qobject_cast<TSumPaymentForm*>(summary.DockedForm()));
    summary.CallSumAct();
    EXPECT_TRUE(qobject_cast<TPaymentListForm*>(summary.DockedForm()));

    const struct
    {
        const char* region;
        const char* kodp;
    } summaries[] = {
        {"50", "0000002"},            // a region of two characters
        {"5020101", "0000001"},       // an enterprise with subdivisions
        {"5020101", "0000003"},       // registered in a town of the district only
    };
    for (const auto& c : summaries) {
        CurRegion = QLatin1String(c.region);
        CurKODP = QLatin1String(c.kodp);
        TSumPlataForm other(nullptr, true, 0);
        EXPECT_TRUE(qobject_cast<TSumPaymentForm*>(other.DockedForm())) << c.region << '/' << c.kodp;
    }
}

}   // namespace

namespace {

// The module's dispatch makes the windows it registers: period 5 of a task means the year.
TEST_F(PaymentWindowsTest, DispatchMakesTheRegisteredWindows)
{
    std::unique_ptr<QWidget> calculation(CreateFeeWindow(QStringLiteral("TPaymentListForm"), {true, 5}));
    ASSERT_TRUE(qobject_cast<TPaymentListForm*>(calculation.get()));
    EXPECT_EQ(static_cast<TPaymentListForm*>(calculation.get())->Period(), 0);
    calculation.reset();
    for (const char* name : {"TSumPlataForm", "TSumPerPlataForm"}) {
        std::unique_ptr<QWidget> summary(CreateFeeWindow(QLatin1String(name), {true, 0}));
        EXPECT_TRUE(qobject_cast<TSumPlataForm*>(summary.get())) << name;
    }
}

TEST_F(PaymentWindowsTest, MobileSummaryOfTheRegion)
{
    CurKODP = QStringLiteral("0000001");
    CurRegion = QStringLiteral("50");
    TSumPerPlataForm summary(nullptr, true, 0);
    auto* panel = qobject_cast<TSum501Form*>(summary.DockedForm());
    ASSERT_TRUE(panel);
    EXPECT_TRUE(panel->LineCaption(0).endsWith(QStringLiteral(" руб")));
    summary.show();
    QApplication::processEvents();
    EXPECT_TRUE(summary.close());
}

}   // namespace

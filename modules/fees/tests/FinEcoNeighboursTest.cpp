// The analysis window's neighbours offscreen on the fixture database: the payment dynamics chart
// (its bars, decimals and print), the reconciliation acts journal, the plan figures and the
// order-459 print direction.

#include "FinEcoFixture.h"

#include "modules/fees/core/payments/RegistrationCertificates.h"
#include "modules/fees/ui/FeePrint.h"
#include "modules/fees/ui/analysis/ActJornal.h"
#include "modules/fees/ui/analysis/Charter3.h"
#include "modules/fees/ui/analysis/PlaneWnd.h"
#include "modules/fees/ui/analysis/SetUp459Wnd.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/grids/StringGrid.h"
#include "shared/report/ReportBinding.h"

#include "platform/chart/DBChart.h"
#include "platform/data/Field.h"
#include "platform/text/Format.h"
#include "platform/testing/PdfText.h"
#include "platform/testing/TestPaths.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/testing/ModalWindows.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

using namespace feecalc;

namespace {

QString Fixed(double value, int decimals)
{
    return FloatToStrF(value, TFloatFormat::ffFixed, 15, decimals);
}

class FinEcoNeighboursTest : public FeeFixture
{
protected:
    void SetUp() override
    {
        OpenData();
        FillFinEcoLedger();
        FS.ModuleFolder = folder.path() + QLatin1Char('/');
        QFile::link(BuildPath(QStringLiteral("bin/repcore.so")), folder.filePath(QStringLiteral("repcore.so")));
        QFile::link(BuildPath(QStringLiteral("bin/шаблоны")), folder.filePath(QStringLiteral("шаблоны")));
    }
    QString PrintedBy(const std::function<void()>& print)
    {
        LoadReportLibrary(FS.ModuleFolder);
        const QString pdf = folder.filePath(QStringLiteral("print.pdf"));
        QFile::remove(pdf);
        PrintShownReportInto(pdf);
        print();
        StopPrintingShownReports();
        UnloadReportLibrary();
        return PdfTextLines(pdf).join(QLatin1Char(' '));
    }
    static int Count(const QString& sql)
    {
        return DM->QueryFirstValue(sql).toInt();
    }
    QTemporaryDir folder;
};

TEST_F(FinEcoNeighboursTest, TheChartDrawsThreeBarsAndPrintsTheirFigures)
{
    TChart3Wnd window;
    window.Prepare(1, QString(), QDate(2020, 3, 31), QDate(2020, 1, 1));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Московская область. Динамика платежей"));
    for (TBarSeries* series : {window.PlanSeries, window.AccruedSeries, window.PaidSeries})
        EXPECT_EQ(series->Count(), 1);
    EXPECT_EQ(window.Grid->Cells(2, 1), Fixed(1500, 3));
    EXPECT_EQ(window.Grid->Cells(2, 2), Fixed(1.47, 3));
    const QImage picture = QImage::fromData(window.Chart->ToPng(TChart3Wnd::PictureSize()), "PNG");
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(picture.size(), TChart3Wnd::PictureSize());
    window.UnitBox->setCurrentIndex(0);
    window.EdBoxChange();
    EXPECT_EQ(window.Grid->Cells(2, 3), Fixed(650, 2));
    EXPECT_EQ(PaymentFigures.Paid, 650);
    const QString text = PrintedBy([&window] { window.PrintChart(); });
    EXPECT_TRUE(text.contains(QStringLiteral("Плановые показатели, руб."))) << qPrintable(text);
    EXPECT_TRUE(text.contains(Fixed(1500000, 2))) << qPrintable(text);
    EXPECT_TRUE(text.contains(Fixed(650, 2))) << qPrintable(text);
    // the whole federation: no region, millions
    FS.Region = QStringLiteral("0");
    TChart3Wnd federation;
    federation.Prepare(5, QString(), QDate(2020, 12, 31), QDate(2020, 1, 1));
    EXPECT_EQ(federation.UnitText, QStringLiteral("млн. руб."));
    EXPECT_EQ(federation.Grid->Cells(2, 2), Fixed(0.00147, 3));
}

TEST_F(FinEcoNeighboursTest, TheJournalListsTheRegionsActsAndTakesNewRows)
{
    DM->ExecSqlText(QStringLiteral("delete from PAYMENT_JORNAL"));
    for (const char* row : {"'J1', '0000001', '0', '2020-03-02', '10:00:00'", "'J2', '9999999', '01', '2020-03-05', '11:00:00'",
                            "'J3', '0000002', '46', '2020-03-06', '12:00:00'", "'J4', '0000001', '0', '2020-04-01', '09:00:00'"})
        DM->ExecSqlText(QStringLiteral("insert into PAYMENT_JORNAL (ID, KODP, REG, PDATE, PTIME, PBEGINDATE, PENDDATE) "
                                       "values (") +
                        QLatin1String(row) + QStringLiteral(", '2020-01-01', '2020-03-31')"));
    FS.Region = QStringLiteral("0");
    FS.Kodp = QStringLiteral("0000001");
    TActJornalWnd window;
    window.RangeStart = QDate(2020, 3, 1);
    window.RangeEnd = QDate(2020, 3, 31);
    window.UpdateData(false);
    EXPECT_EQ(window.HeadingLabel->text(), QStringLiteral("Российская федерация за Март 2020 года"));
    EXPECT_EQ(window.CountLabel->text(), QStringLiteral("2"));
    TkvIBDataSet* rows = window.Jornal;
    ASSERT_TRUE(rows->Locate(QStringLiteral("ID"), QStringLiteral("J2"), {}));
    EXPECT_TRUE(rows->FieldByName(QStringLiteral("SNAZ"))->AsString().isEmpty());
    EXPECT_EQ(rows->FieldByName(QStringLiteral("PERIOD_STR"))->AsString(), QStringLiteral("I квартал 2020 года"));
    EXPECT_EQ(rows->FieldByName(QStringLiteral("PDATE"))->EditMask, QStringLiteral("00/00/\\2\\0\\2\\0;1; "));
    EXPECT_EQ(rows->FieldByName(QStringLiteral("PDATE"))->EditMask, CertificateDateMask(2020));
    rows->Append();
    rows->FieldByName(QStringLiteral("NOTE"))->SetAsString(QStringLiteral("вручную"));
    rows->Post();
    const std::vector<QVariantList> added =
        DM->QueryRows(QStringLiteral("select ID, REG, KODP, PDATE from PAYMENT_JORNAL where NOTE = 'вручную'"));
    ASSERT_EQ(added.size(), 1u);
    EXPECT_FALSE(added[0][0].toString().isEmpty());
    EXPECT_EQ(added[0][1].toString(), QStringLiteral("0"));
    EXPECT_EQ(added[0][2].toString(), QStringLiteral("0000001"));
    EXPECT_EQ(added[0][3].toDate(), QDate::currentDate());
    // the print names the month
    const QString text = PrintedBy([&window] { window.PrintActExecute(); });
    EXPECT_TRUE(text.contains(QStringLiteral("Март 2020 года"))) << qPrintable(text);
}

TEST_F(FinEcoNeighboursTest, ThePlansFirstPostKeepsItsTerritory)
{
    DM->ExecSqlText(QStringLiteral("delete from PAYMENT_PLANE"));
    DM->ExecSqlText(QStringLiteral("delete from RIZOZUR_UVURE"));
    {
        TPlaneWnd window;
        window.OkatoEdit->setText(QStringLiteral("46000000000"));
        window.UpdateSpisok();
        EXPECT_EQ(window.NamePanel->text(), QStringLiteral("Московская область   План на 2020 год"));
        window.PaymentPlane->Edit();
        window.PaymentPlane->FieldByName(QStringLiteral("TOTAL0"))->SetAsFloat(7.5);
        window.PaymentPlane->Post();
        window.OkatoEdit->setText(QStringLiteral("45000000000"));
        window.PaymentPlane->Edit();
        window.PaymentPlane->FieldByName(QStringLiteral("TOTAL1"))->SetAsFloat(2);
        window.PaymentPlane->Post();
    }
    const std::vector<QVariantList> rows = DM->QueryRows(QStringLiteral("select REG, YEAR_, OKATO, TOTAL0, TOTAL1 from PAYMENT_PLANE"));
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0][0].toString(), QStringLiteral("46"));
    EXPECT_EQ(rows[0][1].toInt(), 2020);
    EXPECT_EQ(rows[0][2].toString(), QStringLiteral("46000000000"));
    EXPECT_EQ(rows[0][4].toDouble(), 2);
    EXPECT_EQ(Count(QStringLiteral("select count(*) from RIZOZUR_UVURE where TASK = '5008' and NOTE = 'Добавлены или "
                                   "изменены плановые показатели по субъекту РФ 46'")),
              2);
    // read-only: nothing can be typed
    FS.ReadOnly = true;
    TPlaneWnd readOnly;
    readOnly.UpdateSpisok();
    EXPECT_TRUE(readOnly.Edits[0]->isReadOnly());
    EXPECT_FALSE(readOnly.PaymentPlane->CanEdit);
}

TEST_F(FinEcoNeighboursTest, TheOrder459SettingKeepsOneRowOrNone)
{
    // no row checks the first box, and "Ok" leaves none
    WhenModal([](QWidget* window) {
        auto* setting = qobject_cast<TSetUp459Wnd*>(window);
        ASSERT_NE(setting, nullptr);
        EXPECT_TRUE(setting->LeftBox->isChecked());
        EXPECT_FALSE(setting->RightBox->isChecked());
        setting->findChild<QPushButton*>(QStringLiteral("OkButton"))->click();
    });
    ShowSetUp459Window();
    EXPECT_EQ(Count(QStringLiteral("select count(*) from CONST where ID = 459")), 0);
    TSetUp459Wnd window;
    window.LeftBox->setChecked(true);
    window.RightBox->click();
    EXPECT_FALSE(window.LeftBox->isChecked());
    window.Save();
    window.Save();
    EXPECT_EQ(Count(QStringLiteral("select count(*) from CONST where ID = 459 and VAL = '1'")), 1);
    // the forms of the order read the setting
    const QString text = PrintedBy([] { PrintReportTemplate(QStringLiteral("Title459.dbr")); });
    EXPECT_TRUE(text.contains(QStringLiteral("Направление (459): 1"))) << qPrintable(text);
}

}   // namespace

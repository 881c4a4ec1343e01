// The fee report tasks: which template each prints, what it asks first and what a cancel leaves;
// every template they name builds; the list of objects of negative impact.

#include "FeeFixture.h"

#include "modules/fees/ui/FeePrint.h"
#include "modules/fees/ui/waste/FeeReports.h"
#include "modules/fees/ui/waste/ONVListWnd.h"
#include "modules/waste/tests/MessageBoxWatch.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/report/ReportBinding.h"

#include "platform/data/Field.h"
#include "platform/testing/PdfText.h"
#include "platform/testing/TestPaths.h"
#include "platform/ui/testing/ModalWindows.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>

using namespace feecalc;

namespace {

class FeeReportsTest : public FeeFixture
{
protected:
    QTemporaryDir folder;

    void SetUp() override
    {
        OpenData();
        FS.Kodp = QStringLiteral("0");
        FS.Region = QStringLiteral("46");
        FS.Year = QStringLiteral("2019");
        FS.ModuleFolder = folder.path() + QLatin1Char('/');
        QFile::link(BuildPath(QStringLiteral("bin/repcore.so")), folder.filePath(QStringLiteral("repcore.so")));
        QFile::link(BuildPath(QStringLiteral("bin/шаблоны")), folder.filePath(QStringLiteral("шаблоны")));
        LoadReportLibrary(FS.ModuleFolder);
    }
    void TearDown() override
    {
        UnloadReportLibrary();
        while (DM)
            CloseFeeData();
    }
    // The text of the report the call shows, empty when it shows none; the boxes it raised.
    QString printed(const std::function<void()>& print, QStringList* boxes = nullptr)
    {
        const QString pdf = folder.filePath(QStringLiteral("report%1.pdf").arg(++reports_));
        PrintShownReportInto(pdf);
        {
            MessageBoxWatch watch(QMessageBox::Cancel);
            print();
            if (boxes)
                *boxes = watch.Boxes;
        }
        StopPrintingShownReports();
        return QFile::exists(pdf) ? PdfTextLines(pdf).join(QLatin1Char(' ')) : QString();
    }

private:
    int reports_ = 0;
};

TEST_F(FeeReportsTest, RegionalAndEnterpriseReports)
{
    QStringList boxes;
    EXPECT_TRUE(printed([] { PrintFeeCalcReport(0); }, &boxes).contains(QStringLiteral("по субъекту РФ")));
    EXPECT_EQ(boxes, QStringList());   // no question without a nature user
    EXPECT_EQ(printed([] { PrintDeductionsReport(1); }, &boxes), QString());
    EXPECT_EQ(boxes, QStringList());

    FS.Kodp = QStringLiteral("0000002");
    EXPECT_EQ(printed([] { PrintFeeCalcReport(2); }, &boxes), QString());   // the question cancelled
    EXPECT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes.value(0).startsWith(QStringLiteral("Вопрос...|Печатать с учетом льгот")));
    EXPECT_EQ(FS.Print.PeriodText, QStringLiteral("за 2 квартал 2019 года"));
    EXPECT_EQ(FS.Print.EndDate, QDate(2019, 6, 30));
}

TEST_F(FeeReportsTest, Order459Forms)
{
    FS.Kodp = QStringLiteral("0000002");
    EXPECT_TRUE(printed([] { PrintOrder459Report(6); }).contains(QStringLiteral("Заявление о постановке на учет")));
    EXPECT_EQ(FS.Print.Quarter, 5);

    FS.Year = QStringLiteral("2020");
    WhenModal([](QWidget* dialog) { dialog->findChild<QPushButton*>(QStringLiteral("CancelButton"))->click(); });
    EXPECT_EQ(printed([] { PrintOrder459Report(0); }), QString());
    EXPECT_EQ(FS.Year, QStringLiteral("2020"));   // the end date's year
}

TEST_F(FeeReportsTest, EveryTemplateTheTasksNameBuilds)
{
    FS.Kodp = QStringLiteral("0000002");
    FS.Print.StartDate = QDate(2019, 1, 1);
    FS.Print.EndDate = QDate(2019, 12, 31);
    for (const char* name : {"Title459n.dbr", "Title459.dbr", "Title182.dbr", "Summ459.dbr", "Summ459n.dbr", "Summ459no.dbr",
                             "Summ459nw.dbr", "Summ182n.dbr", "Summ182no.dbr", "Summ182nw.dbr", "plprvsL.dbr", "plprvs.dbr",
                             "plprvslReg.dbr", "plprocprl.dbr", "plprocpr.dbr", "plprocfL.dbr", "plprocf.dbr",
                             "PlaneCalc.dbr", "PlaneCalcReg.dbr", "Таблица 2.4.dbr", "Таблица 2.5.dbr", "zaivl.dbr",
                             "anketa.dbr", "svedhoz.dbr", "paymentplane.dbr", "PaymentDetail.dbr",
                             "PaymentRedemption.dbr", "Форма_УТЭ_АПЛ.dbr", "Форма_УТЭ_ОС.dbr"}) {
        QStringList boxes;
        const QString text = printed([name] { PrintReportTemplate(QString::fromUtf8(name)); }, &boxes);
        EXPECT_FALSE(text.isEmpty()) << name;
        EXPECT_EQ(boxes, QStringList()) << name << qPrintable(boxes.join('|'));
    }
}

TEST_F(FeeReportsTest, TheObjectListSortsAndReturnsTheChoice)
{
    DM->ExecSqlText(QStringLiteral("delete from NVOS_OBJECTS_LIST"));
    for (const auto& [id, code, oktmo] : {std::tuple{1, "Б-2", "46704000"}, std::tuple{2, "А-1", "46000000"},
                                          std::tuple{3, "В-3", "45000000"}})
        DM->ExecSqlText(QStringLiteral("insert into NVOS_OBJECTS_LIST (ID, NVOS_CODE, OKTMO) values (:pID, :pCODE, :pOKTMO)"),
                        {id, QString::fromUtf8(code), QLatin1String(oktmo)});
    TONVListWnd window(nullptr);
    window.UpdateData(QStringLiteral("NVOS_CODE"));
    const auto first = [&window](const char* field) {
        window.List->First();
        return window.List->FieldByName(QLatin1String(field))->AsString();
    };
    EXPECT_EQ(first("NVOS_CODE"), QStringLiteral("А-1"));
    window.TitleClick(2);
    EXPECT_EQ(first("OKTMO"), QStringLiteral("45000000"));
    window.TitleClick(2);
    EXPECT_EQ(first("OKTMO"), QStringLiteral("46704000"));
    window.TitleClick(2);
    EXPECT_EQ(first("OKTMO"), QStringLiteral("45000000"));
    window.CloseAct->trigger();
    EXPECT_EQ(window.ChosenId, QString());

    window.List->Append();   // a new row takes its identifier at once
    EXPECT_FALSE(window.List->FieldByName(QStringLiteral("ID"))->AsString().isEmpty());
    window.List->Cancel();
    window.List->First();
    window.ChooseAct->trigger();
    EXPECT_EQ(window.ChosenId, QStringLiteral("3"));
}

}   // namespace

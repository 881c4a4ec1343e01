// The fee window's print menu: its territory items, the reports they print and the declaration's
// sections handed to the Java bridge.

#include "FeeFixture.h"

#include "modules/fees/ui/FeePrint.h"
#include "modules/fees/ui/waste/PaymentForm.h"
#include "modules/waste/tests/MessageBoxWatch.h"

#include "shared/data/ModuleSettings.h"
#include "shared/report/ReportBinding.h"

#include "platform/host/Library.h"
#include "platform/testing/PdfText.h"
#include "platform/testing/TestPaths.h"
#include "platform/text/Encoding.h"
#include "platform/ui/testing/ModalWindows.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QTemporaryDir>

using namespace feecalc;

namespace {

class PaymentPrintTest : public FeeFixture
{
protected:
    QTemporaryDir folder;

    void SetUp() override
    {
        OpenData();
        for (const char* table : {"WASTE_FACT", "WASTE_PAYMENT", "WASTE_PMAIN"})
            DM->ExecSqlText(QStringLiteral("delete from ") + QLatin1String(table));
        FS.Kodp = QStringLiteral("0000002");
        FS.Region = QStringLiteral("46");
        FS.Year = QStringLiteral("2019");
        FS.AppType = 1;
        FS.ModuleFolder = folder.path() + QLatin1Char('/');
        QFile::link(BuildPath(QStringLiteral("bin/repcore.so")), folder.filePath(QStringLiteral("repcore.so")));
        QFile::link(BuildPath(QStringLiteral("bin/шаблоны")), folder.filePath(QStringLiteral("шаблоны")));
        DM->ExecSqlText(QStringLiteral("insert into WASTE_PMAIN (ID, KODP, REG, YEAR_, LIMN, LIMD1, LIMD2, IDPOL, KECW) "
                                       "values (500, '0000002', '46', 2019, '46-1', '2019-01-01', '2019-12-31', -1, 1)"));
    }
    // A calculation row of the permit with its fee in the year (period code 5 of mode 0).
    static void AddRow(int id, const char* okato, double fee)
    {
        DM->ExecSqlText(QStringLiteral("insert into WASTE_PAYMENT (ID, IDM, KODP, REG, YEAR_, KL_OP, NKTV, KTV786, OKATO) "
                                       "values (:pID, 500, '0000002', '46', 2019, 4, 'Шлам', '73310001724', :pOKATO)"),
                        {id, okato ? QVariant(QLatin1String(okato)) : QVariant()});
        DM->ExecSqlText(QStringLiteral("insert into WASTE_FACT (IDM, PQ, RAZM, ALLPLATA, LIMPLATA) values (:pIDM, 5, 10, "
                                       ":pFEE, :pFEE)"),
                        {id, fee});
    }
};

TEST_F(PaymentPrintTest, OneTerritoryPrintsItsOwnReport)
{
    AddRow(71, "46704000", 0);
    TPaymentForm form(nullptr, 0, 5);
    // the fee as the recalculation would have left it (the test has no rates)
    DM->ExecSqlText(QStringLiteral("update WASTE_FACT set ALLPLATA = 5305.6 where IDM = 71"));
    form.RebuildPrintMenu();
    QAction* order182 = form.PrintItems.value(7);
    ASSERT_TRUE(order182->isVisible());
    EXPECT_EQ(order182->data().toString(), QStringLiteral("46704000"));
    EXPECT_FALSE(form.PrintSubMenus.value(7)->menuAction()->isVisible());

    LoadReportLibrary(FS.ModuleFolder);
    const QString pdf = folder.filePath(QStringLiteral("182o.pdf"));
    PrintShownReportInto(pdf);
    order182->trigger();
    StopPrintingShownReports();
    UnloadReportLibrary();
    EXPECT_EQ(FS.Print.Okato, QStringLiteral("46704000"));
    const QString text = PdfTextLines(pdf).join(QLatin1Char(' '));
    EXPECT_TRUE(text.contains(QStringLiteral("46704000"))) << qPrintable(text);
    EXPECT_TRUE(text.contains(QStringLiteral("5305"))) << qPrintable(text);
    EXPECT_TRUE(text.contains(QStringLiteral("приказу № 182"))) << qPrintable(text);
}

TEST_F(PaymentPrintTest, SeveralTerritoriesBecomeSubItems)
{
    AddRow(71, "46704000", 1);
    AddRow(72, "46704501", 2);
    AddRow(73, "45000000", 3);
    // the calculation prints the orders' forms and the detail, the declaration its sections, named
    // after the order of the module's year
    const struct
    {
        int Mode;
        const char* Year;
        const char* Section;
    } cases[] = {{0, "2019", nullptr}, {2, "2019", "Раздел 3 Приказа № 3 от 09.01.2017."},
                 {3, "2021", "Раздел 3 Приказа № 1043 от 10.12.2020."}};
    for (const auto& c : cases) {
        FS.Year = QLatin1String(c.Year);
        TPaymentForm form(nullptr, c.Mode, 5);
        form.RebuildPrintMenu();
        EXPECT_EQ(form.DetailAct->isVisible(), c.Mode <= 1) << c.Mode;
        if (c.Section)
            EXPECT_TRUE(form.PrintItems.value(8)->text().startsWith(QString::fromUtf8(c.Section)))
                << qPrintable(form.PrintItems.value(8)->text());
        if (form.Calc.Year != 2019)
            continue;   // the permit's rows are of 2019
        for (const int tag : {5, 7, 8, 9}) {
            const bool declarationSection = tag >= 8;
            EXPECT_FALSE(form.PrintItems.value(tag)->isVisible()) << tag;
            QMenu* sub = form.PrintSubMenus.value(tag);
            EXPECT_EQ(sub->menuAction()->isVisible(), declarationSection == (c.Mode >= 2)) << c.Mode << " " << tag;
            ASSERT_EQ(sub->actions().size(), 3) << tag;
            EXPECT_TRUE(sub->actions().front()->text().startsWith(QStringLiteral("Код ОКТМО: "))) << tag;
        }
        EXPECT_EQ(form.PrintSubMenus.value(8)->title(), form.PrintItems.value(8)->text());
    }
}

TEST_F(PaymentPrintTest, WithoutRowsNothingIsPrinted)
{
    TPaymentForm form(nullptr, 0, 5);
    TMessageBoxSeen seen;
    WhenMessageBox(seen);
    form.PrintItemClick(7, QString());
    EXPECT_EQ(seen.Text, QStringLiteral("Не выполнен расчет платы!"));
    EXPECT_EQ(seen.Caption, QStringLiteral("Внимание!"));
}

TEST_F(PaymentPrintTest, TheCorrectionsSecondQuarterIsPeriodEight)
{
    AddRow(71, nullptr, 1);
    TPaymentForm form(nullptr, 1, 2);
    LoadReportLibrary(FS.ModuleFolder);
    PrintShownReportInto(folder.filePath(QStringLiteral("459n.pdf")));
    form.PrintItemClick(5, QString());
    StopPrintingShownReports();
    UnloadReportLibrary();
    EXPECT_EQ(FS.Print.Quarter, 8);
    EXPECT_TRUE(FS.Print.Okato.isEmpty());
    EXPECT_EQ(FS.Print.PeriodText, QStringLiteral("за 2 квартал 2019 года"));
}

TEST_F(PaymentPrintTest, TheDeclarationsSectionGoesToTheJavaBridge)
{
    AddRow(71, "46704000", 1);
    ProgramPath = QFileInfo(BuildPath(QStringLiteral("bin/jbridge.so"))).absolutePath() + QLatin1Char('/');
    TPaymentForm form(nullptr, 2, 5);
    {
        MessageBoxWatch watch(QMessageBox::Ok, true);
        form.PrintItemClick(8, QStringLiteral("46704000"));
    }
    const auto lastCall = LibraryFunction<const char* (*)()>(JbridgeHandle, "LastCall");
    ASSERT_NE(lastCall, nullptr);
    const QString call = FromWin1251(lastCall());
    EXPECT_TRUE(call.contains(QStringLiteral("шаблоны/waste_payment2019.jdbr|"))) << qPrintable(call);
    EXPECT_TRUE(call.contains(QStringLiteral("~Ksl=5~"))) << qPrintable(call);
    EXPECT_TRUE(call.contains(QStringLiteral("~OKATO=46704000~"))) << qPrintable(call);
    FreeLibraryHandle(JbridgeHandle);
    JbridgeHandle = nullptr;
    ProgramPath.clear();
}

TEST_F(PaymentPrintTest, EveryTemplateOfTheMenuBuilds)
{
    AddRow(71, "46704000", 1);
    DM->ExecSqlText(QStringLiteral("update WASTE_PAYMENT set ISTKO = 1"));   // the municipal waste sections list it too
    TPaymentForm form(nullptr, 0, 5);
    FS.Print.AddId = QStringLiteral("500");
    FS.Print.WasteId = QStringLiteral("71");
    FS.Print.Okato = QStringLiteral("46704000");
    LoadReportLibrary(FS.ModuleFolder);
    // the waste fee's templates (the declaration's control protocol and the payment account's are not the menu's,
    // nor the analysis's unloading form of waste)
    QStringList templates = QDir(SourcePath(QStringLiteral("modules/fees/templates"))).entryList({"waste_*.dbr"});
    templates.removeAll(QStringLiteral("waste_excel.dbr"));
    ASSERT_EQ(templates.size(), 17);
    for (const QString& name : templates) {
        const QString pdf = folder.filePath(name + QStringLiteral(".pdf"));
        PrintShownReportInto(pdf);
        PrintReportTemplate(name);
        StopPrintingShownReports();
        EXPECT_TRUE(PdfTextLines(pdf).join(QLatin1Char(' ')).contains(QStringLiteral("73310001724"))) << qPrintable(name);
    }
    UnloadReportLibrary();
}

}   // namespace

// The method library's prints as their "Печать" prints them: the registry, the calculations of the
// demo enterprise in their windows, the list's summary, the reference books and the charts of the tank
// windows' tools, on the demo database, checked as a reader sees the PDF.
// Pictures: VESTRA_SCREENSHOTS=docs QT_QPA_PLATFORM=offscreen build/bin/methodbook_print_tests

#include "modules/methods/core/MDM.h"
#include "modules/methods/ui/AVTF.h"
#include "modules/methods/ui/ListRast.h"
#include "modules/methods/ui/MEXAN2F.h"
#include "modules/methods/ui/MethodPrint.h"
#include "modules/methods/ui/Metodics.h"
#include "modules/methods/ui/OilBooks.h"
#include "modules/methods/ui/ModuleHooks.h"
#include "modules/methods/ui/ParFakelForm.h"
#include "modules/methods/ui/RastKotForm.h"
#include "modules/methods/ui/SVARK1F.h"
#include "modules/methods/ui/WeldingBooks.h"

#include "shared/data/testing/DemoConnection.h"
#include "shared/report/ReportBinding.h"
#include "shared/report/testing/ReadablePrint.h"

#include "platform/testing/PdfText.h"
#include "platform/testing/TestPaths.h"
#include "platform/ui/testing/ModalWindows.h"

#include <QAction>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

using namespace methodbook;

namespace {

struct TMethodPrint
{
    const char* Template;   // the print's first template
    std::function<void()> Print;
};

// Opens Window and prints it as its "Печать" does.
template <typename TWindow>
std::function<void()> Printed(std::function<TWindow*()> open, QAction* TWindow::*print)
{
    return [open, print] {
        std::unique_ptr<TWindow> window(open());
        (window.get()->*print)->trigger();
    };
}

class MethodPrints : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_EQ(ConnectToDemoCopy(folder), QString());
        QFile::link(BuildPath(QStringLiteral("bin/repcore.so")), folder.filePath(QStringLiteral("repcore.so")));
        QFile::link(SourcePath(QStringLiteral("modules/methods/templates")), folder.filePath(QStringLiteral("шаблоны")));
        qputenv("VESTRA_MODULE_FOLDER", QFile::encodeName(folder.path()));
        ProgramPath = folder.path() + QLatin1Char('/');
        CurKODP = QStringLiteral("0000001");
        InstallModuleHooks();
        OpenModuleData();
    }
    void TearDown() override
    {
        while (ModuleDataUseCount > 0)
            CloseModuleData();
        ModuleDataHooks = {};
        ProgramPath.clear();
        qunsetenv("VESTRA_MODULE_FOLDER");
    }

    QTemporaryDir folder;
};

TEST_F(MethodPrints, EveryPrintIsReadable)
{
    const TMethodPrint prints[] = {
        {"reestrmet.dbr", [] { TMetodicsForm(nullptr).PrintActExecute(); }},
        {"RastKot.dbr", Printed<TRastKotForm>([] { return new TRastKotForm(nullptr, 95001); }, &TRastKotForm::OpAct)},
        {"RastFakel.dbr", Printed<TParFakelForm>([] { return new TParFakelForm(nullptr, 95003); }, &TParFakelForm::OpAct)},
        {"SVARKA_F2N.dbr", Printed<TSVARK1F>([] { return new TSVARK1F(nullptr, 2, 1); }, &TSVARK1F::PrintAct)},
        {"AVTP1.dbr", [] {
             TListMetForm list(nullptr, 21, 0);
             Printed<TAVTF>([&list] { return new TAVTF(&list, 95006); }, &TAVTF::OpAct)();
         }},
        {"MEXANP6N7.dbr", Printed<TMEXAN2F>([] { return new TMEXAN2F(nullptr, 2, 1); }, &TMEXAN2F::PrintAct)},
        // the lists' summaries of their marked calculations
        {"MEXAN_ZV.dbr", Printed<TListMetForm>([] { return new TListMetForm(nullptr, 13, 0); }, &TListMetForm::PrnAct)},
        {"DEREV_ZV.dbr", Printed<TListMetForm>([] { return new TListMetForm(nullptr, 15, 0); }, &TListMetForm::PrnAct)},
        {"GALV_ZV.dbr", Printed<TListMetForm>([] { return new TListMetForm(nullptr, 18, 0); }, &TListMetForm::PrnAct)},
        {"NEIST_ZV.dbr", Printed<TListMetForm>([] { return new TListMetForm(nullptr, 20, 0); }, &TListMetForm::PrnAct)},
        // the reference books' prints
        {"fizhimprop.dbr", Printed<TSeparSprForm>([] { return new TSeparSprForm(nullptr); }, &TSeparSprForm::PrintAct)},
        {"SVARKA_SPR.dbr", [] { TSVARK2F(nullptr).PrintTechnology(); }},
        // the charts the tank windows' tools print
        {"TrEmkGr.dbr", [] { PrintTemplate(QStringLiteral("TrEmkGr.dbr"), nullptr, QString()); }},
        {"RastetSeparZ.dbr", [] { PrintTemplate(QStringLiteral("RastetSeparZ.dbr"), nullptr, QString()); }},
        {"RastetSeparPi.dbr", [] { PrintTemplate(QStringLiteral("RastetSeparPi.dbr"), nullptr, QString()); }},
    };
    for (const TMethodPrint& print : prints) {
        const QString name = QLatin1String(print.Template);
        const QStringList faults =
            ReadablePrintFaults(folder.filePath(QStringLiteral("print.pdf")),
                                SourcePath(QStringLiteral("modules/methods/templates/")) + name, print.Print,
                                name == QLatin1String("RastKot.dbr") ? QStringLiteral("print-methods-boiler.png") : QString());
        EXPECT_TRUE(Readable(faults)) << print.Template;
    }
}

// The codes under 1000 print with their leading zeros and find their names: the welding book names
// each process, material and pollutant (the demo's 123 is the classifier's "0123"), and the galvanic
// summary's sulphuric acid (322) is "0322" by its name, and the car park's totals list 0301 and 0337
// with the nitrogen oxides in a table of their own after them.
TEST_F(MethodPrints, CodesPrintWithTheirLeadingZerosAndNames)
{
    const struct
    {
        std::function<void()> print;
        std::vector<const char*> texts;
    } cases[] = {
        {[] { TSVARK2F(nullptr).PrintTechnology(); }, {"Сварка сталей", "УОНИ-13/45", "0123", "0143"}},
        {[] { TListMetForm(nullptr, 18, 0).PrnAct->trigger(); }, {"0322", "Серная кислота"}},
        {[] {
             TListMetForm list(nullptr, 21, 0);
             TAVTF(&list, 95006).OpAct->trigger();
         },
         {"0301", "0337", "В том числе оксиды азота\n0301"}},
    };
    for (const auto& c : cases) {
        const QString pdf = folder.filePath(QStringLiteral("print.pdf"));
        QFile::remove(pdf);
        PrintShownReportInto(pdf);
        c.print();
        StopPrintingShownReports();
        UnloadReportLibrary();
        const QString printed = PdfTextLines(pdf).join(QLatin1Char('\n'));
        for (const char* text : c.texts)
            EXPECT_TRUE(printed.contains(QString::fromUtf8(text))) << text << '\n' << printed.toStdString();
    }
}

}   // namespace

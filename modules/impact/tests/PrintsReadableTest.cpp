// The prints of the impact register as their windows' "Печать" prints them, for the demo enterprise on
// the demo database in the current year, checked as a reader sees the PDF: the permit application's
// print menu, the application for registration, the declaration, the registration main window's
// extract, lists, certificate and notices, and the unified register's certificates, list and extract.
// Pictures: VESTRA_SCREENSHOTS=docs QT_QPA_PLATFORM=offscreen build/bin/impactreg_print_tests

#include "ApplicationWindowFixture.h"

#include "modules/impact/core/ApplicationParagraphs.h"
#include "modules/impact/ui/ImpactregD.h"
#include "modules/impact/ui/ImpactregGnd.h"
#include "modules/impact/ui/ImpactregM.h"
#include "modules/impact/ui/ImpactregZk.h"
#include "modules/impact/ui/RegisterPrints.h"
#include "modules/impact/ui/RegistrationPrints.h"

#include "shared/data/ModuleSettings.h"
#include "shared/report/ReportBinding.h"
#include "shared/report/testing/ReadablePrint.h"

#include "platform/host/Library.h"

#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QTemporaryDir>
#include <functional>
#include <map>

namespace {

// Prints whose layout is not fitted yet, by what the test names them, with what still fails: they are
// printed, and must give pages, but their layout is not checked.
const std::map<QString, const char*> NotYetFitted = {
    {QStringLiteral("Заявка"), "the application's flowing paragraphs print over each other"},
    {QStringLiteral("DeclVozOS.dbr"), "the declaration's later tables keep the first table's columns: their values run together"},
    {QStringLiteral("Реестр553.dbr of the shop"), "the shop's entry was neither actualised nor removed"},
    {QStringLiteral("U553b.dbr"), "the demo's shops have no KPP of their own"},
    {QStringLiteral("Список_ОНВ.dbr"), "the demo's objects leave most of the register's columns empty (OKVED, KPP, the object's address, most sources)"},
    {QStringLiteral("Единый_реестр_867.dbr"), "the demo's objects leave most of the register's columns empty (OKVED, KPP, the object's address, most sources)"},
    {QStringLiteral("Ер_список.dbr"), "the demo's objects leave most of the register's columns empty (OKVED, KPP, the object's address, most sources)"},
};

class ImpactPrints : public DemoApplication
{
protected:
    void SetUp() override
    {
        DemoApplication::SetUp();
        QFile::link(BuildPath(QStringLiteral("bin/repcore.so")), folder.filePath(QStringLiteral("repcore.so")));
        QFile::link(SourcePath(QStringLiteral("modules/impact/templates")), folder.filePath(QStringLiteral("шаблоны")));
        IR.ModuleFolder = folder.path();
        ProgramPath = QFileInfo(BuildPath(QStringLiteral("bin/jbridge.so"))).absolutePath() + QLatin1Char('/');
    }
    void TearDown() override
    {
        if (JbridgeHandle) {
            FreeLibraryHandle(JbridgeHandle);
            JbridgeHandle = nullptr;
        }
        ProgramPath.clear();
        DemoApplication::TearDown();
    }
    // The faults of the print, the template's headings checked (none for an empty name).
    QStringList faults(const char* templateName, const std::function<void()>& print, const QString& picture = {})
    {
        const QString file = templateName && *templateName
                                 ? SourcePath(QStringLiteral("modules/impact/templates/")) + QString::fromUtf8(templateName)
                                 : QString();
        return ReadablePrintFaults(folder.filePath(QStringLiteral("print.pdf")), file, print, picture);
    }
    // The print items of the menu and its sub-menus (those marked as prints), in the menu's order.
    static QList<QAction*> printItems(QMenu* menu)
    {
        QList<QAction*> items;
        for (QAction* action : menu->actions())
            if (action->menu())
                items += printItems(action->menu());
            else if (action->data().toBool())
                items << action;
        return items;
    }

    QTemporaryDir folder;
};

TEST_F(ImpactPrints, ThePermitApplicationsPrintMenuIsReadable)
{
    TFImpactregZk window;
    window.show();
    window.RFOpenBase();
    QMenu* print = nullptr;
    for (QAction* action : window.PopupMenu1->actions())
        if (action->menu() && action->text() == QStringLiteral("Печать"))
            print = action->menu();
    ASSERT_NE(print, nullptr);
    const QList<QAction*> items = printItems(print);
    EXPECT_GT(items.size(), 20);
    for (QAction* item : items)
        EXPECT_TRUE(ReadableUnlessListed(item->text().section(QLatin1Char(' '), 0, 0).chopped(1), NotYetFitted,
                            faults(nullptr, [item] { item->trigger(); })))
            << qPrintable(item->text());
}

TEST_F(ImpactPrints, TheApplicationAndTheDeclarationAreReadable)
{
    {
        TFImpactregZ application;
        application.RFOpenBase();
        EXPECT_TRUE(ReadableUnlessListed(QStringLiteral("Заявка"), NotYetFitted, faults(nullptr, [&application] { application.N3Click(WholeApplication); })));
    }
    TFImpactregD declaration;
    declaration.RFOpenBase();
    EXPECT_TRUE(ReadableUnlessListed(QStringLiteral("DeclVozOS.dbr"), NotYetFitted, faults("DeclVozOS.dbr", [&declaration] { declaration.ToolButton7Click(); })));
}

TEST_F(ImpactPrints, TheRegistrationPrintsAreReadable)
{
    ASSERT_NE(LoadReportLibrary(IR.ModuleFolder + QLatin1Char('/')), nullptr);
    TFImpactregM window;
    window.RFOpenBase();
    IR.Factory = QStringLiteral("0000001");   // the payer the navigator shows
    const struct
    {
        const char* templateName;
        std::function<void()> print;
    } prints[] = {
        {"Выписка_единого_реестра.dbr", [&window] { PrintRegisterExtract(window); }},
        {"Список_ОНВ.dbr", [&window] { PrintRegisterList(window, ListObjects, true); }},
        {"Единый_реестр_867.dbr", [&window] { PrintRegisterList(window, ListRegister867, true); }},
        {"Ер_список.dbr", [&window] { PrintRegisterList(window, ListSources, true); }},
        {"S545.dbr", [&window] { PrintCertificate545(window, false); }},
        {"U863.dbr", [&window] { PrintIskiNotice(window, false); }},
        {"U863b.dbr", [&window] { PrintIskiNotice(window, true); }},
    };
    for (const auto& [templateName, print] : prints) {
        if (!ReportLibraryHandle)
            LoadReportLibrary(IR.ModuleFolder + QLatin1Char('/'));
        EXPECT_TRUE(ReadableUnlessListed(QString::fromUtf8(templateName), NotYetFitted, faults(templateName, print))) << templateName;
    }
}

TEST_F(ImpactPrints, TheUnifiedRegistersPrintsAreReadable)
{
    IR.Factory = QStringLiteral("0000001");
    TFImpactregGnd window(Mode553,
                          QStringLiteral("b0002.kod kodp,b0002.snaz naip,b0002.inn,'' mesto,b.regn,b.dater,b.prich from b0002 "
                                         "left join eren16 b on b0002.kod=b.kodp"),
                          false);
    window.resize(1200, 600);
    window.show();
    window.OpenRegister();
    window.PeriodBegin = QDate::currentDate().addYears(-5);
    window.PeriodEnd = QDate::currentDate();
    // the enterprise opened, its ammonia shop has its entry in the register: each layout prints its own
    // certificate
    window.OpenAct->trigger();
    ASSERT_TRUE(window.predp->Locate(QStringLiteral("KODP"), QStringLiteral("0000001001"), {}));
    for (int layout = 0; layout <= 4; ++layout)
        EXPECT_TRUE(ReadableUnlessListed(QStringLiteral("s553"), NotYetFitted, faults(nullptr, [&window, layout] { PrintCertificate553(window, layout); },
                                                layout == 0 ? QStringLiteral("print-impact-certificate.png") : QString())))
            << layout;
    EXPECT_TRUE(Readable(faults("Реестр553.dbr", [&window] { PrintRegister553(window, true); })));
    EXPECT_TRUE(ReadableUnlessListed(QStringLiteral("Реестр553.dbr of the shop"), NotYetFitted,
                                     faults("Реестр553.dbr", [&window] { PrintRegister553(window, false); })));
    EXPECT_TRUE(ReadableUnlessListed(QStringLiteral("U553b.dbr"), NotYetFitted, faults("U553b.dbr", [&window] { PrintExtract553(window); })));
}

}   // namespace

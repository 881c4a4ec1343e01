// The passport's table prints as a section's "Печать" prints them, for the demo enterprise on the demo
// database in the current year, checked as a reader sees the PDF.
// Pictures: VESTRA_SCREENSHOTS=docs QT_QPA_PLATFORM=offscreen build/bin/naturecard_tests --gtest_filter='PassportPrints*'

#include "PassportFixture.h"

#include "modules/ecopassport/ui/EcoShow.h"
#include "modules/ecopassport/ui/SectionWindows.h"

#include "shared/report/testing/ReadablePrint.h"

#include "platform/db/testing/TestDatabases.h"
#include "platform/testing/TestPaths.h"

#include <QAction>
#include <QDate>
#include <QFile>
#include <QTemporaryDir>
#include <memory>

namespace {

class PassportPrints : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_EQ(CopyDemoDatabase(folder.filePath(QStringLiteral("demo.fdb"))), QString());
        FreeDataModule();
        ES = TEcoState{};
        DBName = folder.filePath(QStringLiteral("demo.fdb"));
        CurKODP = QStringLiteral("0000001");
        CurRegion = QStringLiteral("50");
        CurYear = QDate::currentDate().year();
        EnsureDataModule().ConnectDatabase();
        DM->LoadSpisokName();
        AttachDataModuleView();
        ProgramPath = folder.path() + QLatin1Char('/');
        QFile::link(BuildPath(QStringLiteral("bin/repcore.so")), folder.filePath(QStringLiteral("repcore.so")));
        QFile::link(SourcePath(QStringLiteral("modules/ecopassport/templates")), folder.filePath(QStringLiteral("шаблоны")));
        RegisterPassportWindows();
    }
    void TearDown() override
    {
        FreeDataModule();
        ProgramPath.clear();
    }

    QTemporaryDir folder;
};

TEST_F(PassportPrints, EverySectionPrintsReadable)
{
    const struct
    {
        int Section;
        const char* Template;
        const char* Picture;
        const char* Action = "PrintAct";
    } prints[] = {
        {401, "PASP_T41.dbr", "print-passport-table-4-1.png"},
        {301, "PASP_T31.dbr", nullptr},
        {403, "PASP_T43.dbr", nullptr},
        {404, "PASP_T44.dbr", nullptr},
        {406, "PASP_T46.dbr", nullptr},
        {407, "PASP_T47.dbr", nullptr},
        {801, "PASP_T81.dbr", nullptr},
        {901, "PASP_T91.dbr", nullptr},
        {60481, "PASP_T648M1.dbr", nullptr},
        {6049, "PASP_T649.dbr", nullptr},
        {60410, "PASP_T6410.dbr", nullptr},
        {60411, "PASP_T6411.dbr", nullptr},
        {6052, "PASP_T652.dbr", nullptr},
        {6053, "PASP_T653.dbr", nullptr},
        {6054, "PASP_T654.dbr", nullptr},
        {402, "PASP_T42.dbr", nullptr, "PrintGostAct"},
        {402, "PASP_T42M.dbr", nullptr, "PrintModifiedAct"},
        {405, "PASP_T45.dbr", nullptr, "PrintGostAct"},
        {405, "PASP_T45M.dbr", nullptr, "PrintModifiedAct"},
        {6042, "PASP_T642.dbr", nullptr, "PrintGostAct"},
        {6042, "PASP_T642M.dbr", nullptr, "PrintModifiedAct"},
        {6043, "PASP_T643.dbr", nullptr, "PrintGostAct"},
        {6043, "PASP_T643M.dbr", nullptr, "PrintModifiedAct"},
        {6044, "PASP_T644.dbr", nullptr, "PrintGostAct"},
        {6044, "PASP_T644M.dbr", nullptr, "PrintModifiedAct"},
        {6045, "PASP_T645.dbr", nullptr, "PrintGostAct"},
        {6045, "PASP_T645M.dbr", nullptr, "PrintModifiedAct"},
        {6046, "PASP_T646.dbr", nullptr, "PrintGostAct"},
        {6047, "PASP_T647.dbr", nullptr, "PrintGostAct"},
        {6047, "PASP_T647M.dbr", nullptr, "PrintModifiedAct"},
        {60482, "PASP_T648.dbr", nullptr, "PrintGostAct"},
        {60482, "PASP_T648M2.dbr", nullptr, "PrintModifiedAct"},
    };
    for (const auto& print : prints) {
        const std::unique_ptr<QWidget> window(CreateSectionWindow(print.Section));
        ASSERT_NE(window, nullptr) << print.Section;
        auto* act = window->findChild<QAction*>(QLatin1String(print.Action));
        if (!act) {
            ADD_FAILURE() << print.Section << " has no " << print.Action;
            continue;
        }
        EXPECT_TRUE(Readable(ReadablePrintFaults(folder.filePath(QStringLiteral("print.pdf")),
                                                 SourcePath(QStringLiteral("modules/ecopassport/templates/")) +
                                                     QLatin1String(print.Template),
                                                 [act] { act->trigger(); }, print.Picture ? QLatin1String(print.Picture) : QString())))
            << print.Template;
    }
}

}   // namespace

// The library's reports and services beside its windows: the standard variables a template gets,
// Java reports from a list of items, lines into the host's log and the paths of help files.

#include "MethodsFixture.h"

#include "modules/methods/core/MethodReports.h"
#include "modules/methods/ui/MethodHelp.h"
#include "modules/methods/ui/MethodPrint.h"

#include "shared/report/ReportBinding.h"

#include "platform/host/Library.h"
#include "platform/testing/TestPaths.h"
#include "platform/text/Encoding.h"
#include "platform/ui/testing/ModalWindows.h"

#include <QFileInfo>

namespace methods_reports {

using ReportsTest = MethodsDatabase;

// Reads a variable back from the report library, which takes and returns Windows-1251 while the
// names here are UTF-8. The temporary byte array lives until the whole expression ends, so its
// pointer stays valid during the call.
QString reportVariable(const char* name)
{
    return FromWin1251(Repcore.GetVar(ToWin1251(QString::fromUtf8(name)).constData()));
}

TEST_F(ReportsTest, TemplatesNameTheEnterpriseByItsCodeUnlessVariablesAreGiven)
{
    CurKODP = QStringLiteral("7");
    PredprName = QStringLiteral("Завод");
    SetYearPR(2024);
    ASSERT_NE(LoadReportLibrary(QString()), nullptr);
    // The form needs the loaded library and the variables need the form, hence this order and the
    // reverse one at the end.
    ASSERT_NE(NewReportForm(), 0);
    SetReportVariablesText(QString());
    // With an empty variables text the enterprise is given by CurKODP, that is 7; once a text is
    // given, the same variable holds PredprName.
    EXPECT_EQ(reportVariable("_Предприятие"), "7");
    EXPECT_EQ(reportVariable("YEAR_"), "2024");
    SetReportVariablesText(QStringLiteral("KV=3\r\nN=1"));
    EXPECT_EQ(reportVariable("_Предприятие"), "Завод");
    EXPECT_EQ(reportVariable("KV"), "3");
    ReleaseReportForm(true);
    UnloadReportLibrary();
}

TEST_F(ReportsTest, JavaReportListsAndLogLinesReachTheBridge)
{
    // The test opens the same bridge file that lies in the program folder. A process keeps one
    // image of a library file, so LastReport and LastCall can see what the reporting code passed.
    ProgramPath = QFileInfo(BuildPath(QStringLiteral(TEST_JBRIDGE))).absolutePath() + QLatin1Char('/');
    const LibraryHandle bridge = LoadLibraryFile(BuildPath(QStringLiteral(TEST_JBRIDGE)));
    const auto lastCall = LibraryFunction<const char* (*)()>(bridge, "LastCall");
    const auto lastReport = LibraryFunction<const char* (*)()>(bridge, "LastReport");
    ASSERT_NE(lastReport, nullptr);
    CurKODP = QStringLiteral("7");
    PredprName = QStringLiteral("Завод");

    TkvIBDataSet methods(&DM->MainDB, &DM->MainTR);
    methods.SelectSQL().SetText(QStringLiteral("select KOD, NUM from NORMDOK where ID = 3 and KOD = 11"));
    TMessageBoxSeen seen;
    WhenMessageBox(seen);   // the stand-in has no such template
    // An item without a dataset is a line of variables and joins the ~ separated list; one with a
    // dataset becomes a [METHODS] section, so its name must not appear among the variables.
    JReportShowList(QStringLiteral("boilers.jrxml"), {{QStringLiteral("A=1"), nullptr}, {QStringLiteral("METHODS"), &methods}});
    const QString report = FromWin1251(lastReport());
    EXPECT_TRUE(report.contains("\n~A=1~_Предприятие=Завод~")) << qPrintable(report);
    EXPECT_FALSE(report.contains("~METHODS")) << qPrintable(report);
    EXPECT_TRUE(report.contains("[METHODS]\n")) << qPrintable(report);

    LogInfo(QStringLiteral("Расчет сохранен"));
    EXPECT_EQ(FromWin1251(lastCall()), "WriteKorvecoLog|info|Расчет сохранен");
    FreeLibraryHandle(bridge);
}

TEST_F(ReportsTest, HelpFilesLieInTheHelpFolderOfTheProgram)
{
    ProgramPath = QStringLiteral("/opt/vestra/");
    const struct
    {
        const char* name;
        const char* path;
    } cases[] = {
        {"Main", "/opt/vestra/help/main.chm"},
        {"ListMet.chm", "/opt/vestra/help/listmet.chm"},
        {"Help\\Boilers", "/opt/vestra/help/boilers.chm"},
        {"\\help\\boilers.chm", "/opt/vestra/help/boilers.chm"},
    };
    // The cases cover lower-casing, a missing extension, backslashes and a help folder already in
    // the name: Help\Boilers gives help/boilers.chm, with neither the folder nor the extension
    // doubled.
    for (const auto& item : cases)
        EXPECT_EQ(MethodHelpPath(QString::fromUtf8(item.name)), QString::fromUtf8(item.path)) << item.name;
}

}   // namespace methods_reports
